// The skin pack loader: whatever file it is given, a pack it takes can be walked whole by Qt
// (every folder listed, every entry read) and a pack it refuses never reaches Qt.
#include "FuzzSupport.h"

#include "controls/ResourcePackCheck.h"
#include "controls/SkinModule.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::SetUp();
    static int argc = 1;
    static char name[] = "fuzz_skin_pack";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Damaged packs are reported on every run; the log would only slow the fuzzing down.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return new QGuiApplication(argc, argv);
    }();
    Q_UNUSED(app);

    const QByteArray bytes = fuzz::Bytes(data, size);
    const QString path = fuzz::WriteFile(QStringLiteral("resource.dll"), bytes);
    TSkinModule module;
    LoadSkinModule(path, module);
    if (!skinpack::IsWholeResourcePack(bytes)) {
        FUZZ_CHECK(module.Handle == 0);
        return 0;
    }
    SkinPackVersion(path);
    if (module.Handle != 0) {
        for (const QString &picture : skin::PictureNames(module.Handle))
            skin::Picture(module.Handle, picture);
        for (const QString &sound : skin::SoundNames(module.Handle))
            skin::Sound(module.Handle, sound);
        FreeSkinModule(nullptr, module);
    }
    return 0;
}
