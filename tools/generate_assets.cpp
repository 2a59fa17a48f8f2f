// Writes every picture and sound of the game: the installed data beside the program and the
// pictures that the main window compiles in. Runs headless during the build:
//   tarvelon_assetgen <program folder> <window picture folder>

#include "tools/fonts.h"
#include "tools/installed_data.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: tarvelon_assetgen <program folder> <window picture folder>\n");
        return 2;
    }
    if (!art::loadFonts()) {
        std::fprintf(stderr, "tarvelon_assetgen: the Liberation fonts (fonts-liberation2) are missing\n");
        return 1;
    }
    QString failed;
    if (!art::writeInstalledData(args[1], &failed) || !art::writeWindowPictures(args[2], &failed)) {
        std::fprintf(stderr, "tarvelon_assetgen: cannot write %s\n", qPrintable(failed));
        return 1;
    }
    return 0;
}
