/*
 * Starts the program: the message boxes and the fatal error handler are set up before the window
 * is built and loaded, so an error reported during loading can already be shown in a box.
 */
#include "app/hoofdvenster.h"
#include "base/fatal_error.h"
#include "platform/dialogs.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The window closes only through the quit button.
    app.setQuitOnLastWindowClosed(false);
    platform::loadDutchTranslation();
    platform::useWidgetMessageBoxes();
    fatal_error::setHandler([](const QString& what) {
        fatal_error::endProgram(what, [](const QString& title, const QString& text) {
            platform::MsgBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Critical, title);
        });
    });
    Hoofdvenster window;
    window.Form_Load();
    return app.exec();
}
