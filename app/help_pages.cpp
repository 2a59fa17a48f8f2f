#include "app/help_pages.h"

#include "base/global.h"
#include "base/logboek.h"
#include "base/game_sounds.h"
#include "platform/browser.h"
#include "platform/dialogs.h"

#include <QWidget>

using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// Opens a page of the program folder once the desktop has told whether it has a browser; the
// window goes on meanwhile. No browser at all is told without a sound; a browser that cannot
// open the page is told after the message chime.
void openHelpPage(const QString& page, GameSounds& sound, QWidget* window)
{
    platform::findBrowser(window, [page, &sound, window](bool found) {
        if (!found) {
            Logboek(QStringLiteral("No browser found for %1 at ").arg(page));
            MsgBox(QStringLiteral("Kon geen Browser vinden"), MsgButtons::Ok, MsgIcon::Exclamation,
                   QStringLiteral("Browser niet gevonden"), window);
            return;
        }
        if (platform::openInBrowser(global().AppPath + page))
            return;
        Logboek(QStringLiteral("Could not open %1 at ").arg(page));
        sound.Speel(2);
        MsgBox(QStringLiteral("Pagina kon niet geopend worden"), MsgButtons::Ok, MsgIcon::Exclamation,
               QStringLiteral("Openen gefaald"), window);
    });
}

} // namespace

void cmdRules_Click(GameSounds& sound, QWidget* window)
{
    openHelpPage(QStringLiteral("help/rules.html"), sound, window);
}

void Cmd_HowTo_Click(GameSounds& sound, QWidget* window)
{
    openHelpPage(QStringLiteral("help/sharebox.html"), sound, window);
}
