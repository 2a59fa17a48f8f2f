#include "app/hoofdvenster.h"
#include "platform/dialogs.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The window closes only through the quit button.
    app.setQuitOnLastWindowClosed(false);
    platform::loadDutchTranslation();
    Hoofdvenster window;
    window.Form_Load();
    return app.exec();
}
