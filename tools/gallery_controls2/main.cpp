// gallery_controls2 <output folder> [path of resource.dll]
#include "Gallery_Controls2.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: gallery_controls2 <output folder> [resource.dll]\n");
        return 2;
    }
    // Same arguments and defaults as the gallery tool, but the pack is a local object passed to
    // GalleryControls2 rather than a global.
    const QString outDir = args[1];
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "gallery_controls2: cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    const QString pack = args.size() > 2 ? args[2] : QStringLiteral(SKOLITOR_APP_DIR "/resource.dll");
    TSkinModule skin;
    LoadSkinModule(pack, skin);
    if (skin.Handle == 0) {
        std::fprintf(stderr, "gallery_controls2: no skin pack at %s\n", qPrintable(pack));
        return 1;
    }
    const int written = GalleryControls2(outDir, skin);
    FreeSkinModule(nullptr, skin);
    std::printf("gallery_controls2: %d pictures in %s\n", written, qPrintable(outDir));
    // Exit code 1 also when no picture was saved, so a run that wrote nothing counts as failed.
    return written > 0 ? 0 : 1;
}
