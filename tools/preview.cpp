// Renders what a player sees, for looking at the pictures by eye:
//   tarvelon_preview <program folder> <output folder>
// writes pieces.png (a sample of pieces, three times enlarged, both views) and, for both views,
// board_groen.png / board_bruin.png: the board picture with every piece at its start place and
// a few vehicles and mines on road squares.

#include "tools/preview_scene.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: tarvelon_preview <program folder> <output folder>\n");
        return 2;
    }
    QString failed;
    if (!art::writePreviews(args[1], args[2], &failed)) {
        std::fprintf(stderr, "tarvelon_preview: %s\n", qPrintable(failed));
        return 1;
    }
    return 0;
}
