/*
 * Draws the game's pictures and sounds and saves them under a given folder, stopping at the first
 * failure. Both entry points build a small writer that joins relative names to the root folder and
 * records the path that failed. Folders are created before the files inside them, since saving a
 * file does not create its folder.
 */
#include "tools/installed_data.h"

#include "tools/board_picture.h"
#include "tools/cards.h"
#include "tools/dice.h"
#include "tools/gif_writer.h"
#include "tools/pieces.h"
#include "tools/sounds.h"
#include "tools/window_pictures.h"

#include <QDir>

namespace art {
namespace {

// Holds the caller's failed pointer without owning it, and the pointer may be null. Names passed
// in are relative to root.
struct Writer {
    QDir root;
    QString* failed;

    bool gif(const QString& name, const QImage& image) const { return check(name, writeGif(image, root.filePath(name))); }
    bool png(const QString& name, const QImage& image) const { return check(name, image.save(root.filePath(name), "PNG")); }
    bool bmp(const QString& name, const QImage& image) const
    {
        // The conversion drops the alpha channel, so the board is saved as plain 24-bit colour.
        return check(name, image.convertToFormat(QImage::Format_RGB888).save(root.filePath(name), "BMP"));
    }
    bool wav(const QString& name, const Wave& wave) const { return check(name, writeWav(wave, root.filePath(name))); }
    bool folder(const QString& name) const { return check(name, root.mkpath(name)); }

    // Hands ok back unchanged, so calls can be chained with && or tested with an early return.
    // Because callers stop on false, failed keeps the first path that went wrong.
    bool check(const QString& name, bool ok) const
    {
        if (!ok && failed)
            *failed = root.filePath(name);
        return ok;
    }
};

// One army view's picture folder: every piece of both armies as that view shows it.
bool writeArmyFolder(const Writer& w, int view, const BoardPictures& boards)
{
    const QString folder = view == 1 ? QStringLiteral("groen_leger/") : QStringLiteral("bruin_leger/");
    if (!w.folder(folder))
        return false;
    // View and army are independent: each view's folder holds the pieces of both armies, with the
    // army number in the names of the company and mine files.
    for (int army = 1; army <= 2; ++army) {
        for (const NamedLook& look : allVehicleLooks(army))
            if (!w.gif(folder + look.name + QStringLiteral(".gif"), drawVehicle(look.look, view)))
                return false;
        const QString n = QString::number(army);
        if (!w.gif(folder + QStringLiteral("compagnie_%1.gif").arg(n), drawCompany(army))
            || !w.gif(folder + QStringLiteral("mijn_%1_top.gif").arg(n), drawDepotMine(army)))
            return false;
        for (char style : {'u', 'l', 'r'})
            if (!w.gif(folder + QStringLiteral("mijn_%1_%2.gif").arg(n).arg(QLatin1Char(style)), drawLaidMine(army, style, view)))
                return false;
    }
    // The board's number follows the view, so groen_leger gets yambo_1.bmp and bruin_leger gets
    // yambo_2.bmp.
    return w.bmp(folder + QStringLiteral("yambo_%1.bmp").arg(view), view == 1 ? boards.green : boards.brown);
}

} // namespace

bool writeInstalledData(const QString& folder, QString* failed)
{
    const Writer w{QDir(folder), failed};
    // The boards are drawn once and shared by both army folders.
    const BoardPictures boards = drawBoards();
    // Creating "." makes the program folder itself, along with missing parents, before anything is
    // put in it.
    if (!w.folder(QStringLiteral(".")) || !writeArmyFolder(w, 1, boards) || !writeArmyFolder(w, 2, boards) || !w.folder(QStringLiteral("kompas")))
        return false;
    for (int n = 1; n <= 32; ++n)
        if (!w.gif(cardFile(n), drawCard(n)))
            return false;
    for (int face = 1; face <= 6; ++face)
        if (!w.gif(QStringLiteral("dice%1.gif").arg(face), drawDie(face)))
            return false;
    // The && chain runs from left to right, so the help folder exists before bord.png is saved
    // into it.
    return w.wav(QStringLiteral("intro.wav"), introFanfare()) && w.wav(QStringLiteral("rolldice.wav"), diceRattle())
        && w.wav(QStringLiteral("message.wav"), messageChime()) && w.folder(QStringLiteral("help"))
        && w.png(QStringLiteral("help/bord.png"), drawRulesBoard());
}

bool writeWindowPictures(const QString& folder, QString* failed)
{
    const Writer w{QDir(folder), failed};
    if (!w.folder(QStringLiteral(".")))
        return false;
    // Each picture's name is used as it stands, with no extension added, unlike the vehicle names
    // above.
    for (const NamedPicture& picture : windowPictures())
        if (!w.png(picture.name, picture.image))
            return false;
    return true;
}

} // namespace art
