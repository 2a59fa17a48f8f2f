/*
 * Creates the main window's widgets and three timers and stores the pointers in Controls. The
 * helpers each create one kind of control under its Qt parent, which also deletes it, and pass
 * widgets through nameControl for their object and accessible names. createControls calls them in
 * stacking order. It sets no positions, connects no signals and starts no timer, so that is left
 * to its caller.
 */
#include "widgets/controls.h"

#include "widgets/message_board_view.h"
#include "widgets/picture.h"
#include "platform/clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Returns the widget in its own type, so a control can be created, named and stored in one
// expression.
template <typename W>
W* named(W* widget, const QString& layoutName, bool captionIsName = false)
{
    nameControl(widget, layoutName, captionIsName);
    return widget;
}

// The name "Voertuig_1" with index 3 gives "Voertuig_1(3)".
QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// N comes from the array in Controls, so its size alone decides how many pictures are made. They
// are created in ascending order, so where two overlap the higher index lies on top.
template <std::size_t N>
void makePictures(std::array<Picture*, N>& pictures, QWidget* parent, const char* name)
{
    for (std::size_t i = 0; i < N; ++i)
        pictures[i] = named(new Picture(parent), indexed(name, static_cast<int>(i)));
}

// Passing true leaves the accessible name unset, and Qt then offers the button's caption in its
// place.
QPushButton* button(QWidget* parent, const QString& caption, const char* name)
{
    return named(new QPushButton(caption, parent), QLatin1String(name), true);
}

QCheckBox* checkBox(QWidget* parent, const QString& caption, const char* name)
{
    return named(new QCheckBox(caption, parent), QLatin1String(name), true);
}

// Unlike a button, a group box gets its layout name as accessible name: the one titled "Arsenaal"
// is announced as "Stock".
QGroupBox* frame(QWidget* parent, const QString& caption, const char* name)
{
    return named(new QGroupBox(caption, parent), QLatin1String(name));
}

QFrame* box(QWidget* parent, const QString& name)
{
    return named(new QFrame(parent), name);
}

// A timer with its game interval (scaled by the clock's time scale), not yet started.
QTimer* timer(QObject* parent, const char* name, double intervalMs)
{
    auto* t = new QTimer(parent);
    // A QTimer is not a widget and has no accessible names, so it bypasses nameControl.
    t->setObjectName(QLatin1String(name));
    t->setInterval(platform::scaledInterval(intervalMs));
    return t;
}

// The red and blue frames lie over the pieces but let every click through.
QFrame* outline(QWidget* parent, const char* name, const QColor& colour)
{
    QFrame* f = box(parent, QLatin1String(name));
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    // colour.name() gives a form the style sheet accepts, such as #ff0000 for Qt::red. The
    // transparent background keeps the piece under the frame visible.
    f->setStyleSheet(QStringLiteral("QFrame { border: 2px solid %1; background: transparent; }").arg(colour.name()));
    // A child hidden explicitly stays hidden when its window is shown, so the frame appears only
    // once it is shown itself.
    f->hide();
    return f;
}

} // namespace

void nameControl(QWidget* widget, const QString& layoutName, bool captionIsName)
{
    widget->setObjectName(layoutName);
    // A name set here would take precedence over the caption.
    if (!captionIsName)
        widget->setAccessibleName(layoutName);
    // Set in both cases, so a control known by its caption can still be found by its layout name.
    widget->setAccessibleDescription(layoutName);
}

// Siblings stack in order of creation, so moving a line can change what covers what and which
// widget gets a click. A container must be created before its contents, which read its pointer as
// their parent. A second call would add a second set of widgets to w and overwrite the pointers to
// the first.
void createControls(QWidget* w, Controls& c)
{
    // Bottom to top: the board, the pieces, the marking frames, the message board, the
    // counters, the panels and the card boxes.
    c.Speelveld = named(new Picture(w), QStringLiteral("Speelveld"));
    // The mines come before the vehicles, so a vehicle placed over a mine covers it and receives
    // the click.
    makePictures(c.Mijn_1, w, "Mijn_1");
    makePictures(c.Mijn_1_2, w, "Mijn_1_2");
    makePictures(c.Mijn_2, w, "Mijn_2");
    makePictures(c.Mijn_2_1, w, "Mijn_2_1");
    makePictures(c.Voertuig_1, w, "Voertuig_1");
    makePictures(c.Voertuig_2, w, "Voertuig_2");
    c.Kader = outline(w, "Kader", Qt::red);
    c.Kader2 = outline(w, "Kader2", Qt::blue);
    c.msgBoard = named(new MessageBoardLabel(w), QStringLiteral("msgBoard"));

    // The index is one lower than the suffix of the pictures inside: box 0 holds KmpCmp_1, box 1
    // holds KmpCmp_2.
    c.KampComp[0] = box(w, indexed("KampComp", 0));
    c.KampComp[1] = box(w, indexed("KampComp", 1));
    makePictures(c.KmpCmp_1, c.KampComp[0], "KmpCmp_1");
    makePictures(c.KmpCmp_2, c.KampComp[1], "KmpCmp_2");
    c.Gevang_1 = box(w, QStringLiteral("Gevang_1"));
    makePictures(c.GV1, c.Gevang_1, "GV1");
    c.Gevang_2 = box(w, QStringLiteral("Gevang_2"));
    makePictures(c.GV2, c.Gevang_2, "GV2");
    c.Vlagdekking_1 = box(w, QStringLiteral("Vlagdekking_1"));
    c.Vlagdekking_2 = box(w, QStringLiteral("Vlagdekking_2"));

    c.Stock = frame(w, QStringLiteral("Arsenaal"), "Stock");
    c.Homers = frame(w, QStringLiteral("Komp."), "Homers");
    makePictures(c.Image2, c.Homers, "Image2");

    c.frLokaal = frame(w, QStringLiteral("Lokale Speler"), "frLokaal");
    c.cmdDisconnect = button(c.frLokaal, QStringLiteral("Verbreken"), "cmdDisconnect");
    c.ShareStatus = checkBox(c.frLokaal, QStringLiteral("Aanwezig"), "ShareStatus");
    c.User_Name = named(new QLineEdit(c.frLokaal), QStringLiteral("User_Name"));

    c.frExtern = frame(w, QStringLiteral("Externe Speler"), "frExtern");
    c.cmdRequestToPlay = button(c.frExtern, QStringLiteral("Uitnodigen"), "cmdRequestToPlay");
    c.Combo_ExternUsers = named(new QComboBox(c.frExtern), QStringLiteral("Combo_ExternUsers"));
    c.Check1 = checkBox(c.frExtern, QStringLiteral("Verbonden"), "Check1");
    c.Cmd_RemoveFolder = button(c.frExtern, QStringLiteral("Map verwijderen..."), "Cmd_RemoveFolder");
    c.Cmd_AddFolder = button(c.frExtern, QStringLiteral("Map toevoegen..."), "Cmd_AddFolder");

    c.frmGameControl = frame(w, QStringLiteral("Spel Controle"), "frmGameControl");
    c.Cmd_HowTo = button(c.frmGameControl, QStringLiteral("Hoe verbinden?"), "Cmd_HowTo");
    c.cmdSluiten = button(c.frmGameControl, QStringLiteral("Afsluiten"), "cmdSluiten");
    c.cmdStop = button(c.frmGameControl, QStringLiteral("Spel Stoppen"), "cmdStop");
    c.cmdStart = button(c.frmGameControl, QStringLiteral("Spel Starten"), "cmdStart");
    c.cmdRules = button(c.frmGameControl, QStringLiteral("Spelregels..."), "cmdRules");

    // The controls created in this frame are the ones for which insideDicePanel returns true, and
    // they are hidden or disabled along with it. Moving a control into or out of the frame needs
    // the same change there.
    c.frDices = frame(w, QStringLiteral("Actie Commando"), "frDices");
    c.Dices = named(new Picture(c.frDices), QStringLiteral("Dices"));
    c.Dice_1 = named(new Picture(c.frDices), QStringLiteral("Dice_1"));
    c.Dice_2 = named(new Picture(c.frDices), QStringLiteral("Dice_2"));
    c.MiniDice_1 = named(new Picture(c.frDices), QStringLiteral("MiniDice_1"));
    c.MiniDice_2 = named(new Picture(c.frDices), QStringLiteral("MiniDice_2"));
    c.KK1 = named(new Picture(c.frDices), QStringLiteral("KK1"));
    c.KK2 = named(new Picture(c.frDices), QStringLiteral("KK2"));
    c.KK3 = named(new Picture(c.frDices), QStringLiteral("KK3"));
    c.DiceKader = box(c.frDices, QStringLiteral("DiceKader"));
    // The frame is created after the dice and lies over the one it marks; without this attribute
    // it would catch the double-click meant for that die.
    c.DiceKader->setAttribute(Qt::WA_TransparentForMouseEvents);
    c.cmdEindeBeurt = button(c.frDices, QStringLiteral("Einde Beurt"), "cmdEindeBeurt");
    c.cmdGooi = button(c.frDices, QStringLiteral("Gooien"), "cmdGooi");
    c.cmdKompasGebruik = button(c.frDices, QStringLiteral("Gebruik"), "cmdKompasGebruik");
    c.cmdKompasSluit = button(c.frDices, QStringLiteral("Sluit"), "cmdKompasSluit");

    // The card boxes are the last widgets placed on w, so they start above the panels, with
    // Personnel above RadioYambo.
    c.RadioYambo = box(w, QStringLiteral("RadioYambo"));
    c.imgRadioYambo = named(new Picture(c.RadioYambo), QStringLiteral("imgRadioYambo"));
    c.imgRaYaTekst = named(new Picture(c.RadioYambo), QStringLiteral("imgRaYaTekst"));
    c.Personnel = box(w, QStringLiteral("Personnel"));
    c.imgPersonnel = named(new Picture(c.Personnel), QStringLiteral("imgPersonnel"));
    c.imgPersTekst = named(new Picture(c.Personnel), QStringLiteral("imgPersTekst"));
    c.cmd_Info = button(c.Personnel, QStringLiteral("Meer Info..."), "cmd_Info");

    // None of the timers is made single-shot here. connectTimer does that for the timer it is
    // given; a QTimer left as created repeats until stopped.
    c.VehDblClickTimer = timer(w, "VehDblClickTimer", 600); // set from the system at start-up
    c.Action_Timer = timer(w, "Action_Timer", 250);
    c.Scroll_Timer = timer(w, "Scroll_Timer", 40);
}
