// skingen: writes the skin pack's pictures and sounds from the manifests into a folder,
// with a .qrc listing them, which rcc then turns into the binary resource file resource.dll.
//
//   skingen <manifest folder> <output folder> [--flat] [--version a.b.c.d]
//
// --flat makes the debug skin: every picture one solid colour (FlatSkinColour) at its exact
// size, for geometry tests; its sounds are short silences. --version gives the pack's file
// version (four numbers), the build's own; without it the pack carries 0.0.0.0.
#include "Recipes.h"
#include "platform/SafeWrite.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <sndfile.h>

#include <cmath>
#include <cstdio>

namespace {

// The four numbers of a version text, each 0..65535 as a file version holds them.
bool isFileVersion(const QString &text)
{
    // Accepts only exactly four dot-separated parts that each parse as an integer in range. For
    // example, "1.2.3" fails on the count, "1.2.3.70000" fails on the range, and "1..3.4" fails
    // because an empty part does not parse.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        bool ok = false;
        const int n = part.toInt(&ok);
        if (!ok || n < 0 || n > 65535)
            return false;
    }
    return true;
}

// Writes mono 16-bit PCM at SoundRate, with libsndfile converting the floats. The data goes to a
// ".part" file first and only then replaces the target.
bool writeWav(const QString &path, const std::vector<float> &samples)
{
    SF_INFO info{};
    info.samplerate = SoundRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const QString tmp = path + QStringLiteral(".part");
    SNDFILE *f = sf_open(QFile::encodeName(tmp).constData(), SFM_WRITE, &info);
    if (!f)
        return false;
    const sf_count_t n = sf_write_float(f, samples.data(), sf_count_t(samples.size()));
    // Closed before the count check, so a short write still releases the handle.
    sf_close(f);
    if (n != sf_count_t(samples.size()))
        return false;
    // QFile::rename does not overwrite an existing file, so the old output is removed first.
    QFile::remove(path);
    return QFile::rename(tmp, path);
}

// Leaves the file untouched when its bytes already match, so unchanged outputs keep their
// modification time. A missing or unreadable file falls through to a fresh write.
bool writeIfChanged(const QString &path, const QByteArray &bytes)
{
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes)
        return true;
    // Closed before the atomic write replaces this same path.
    old.close();
    return platform::writeFileAtomically(path, bytes).ok;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts, so fewer than two real arguments means usage error, exit code 2.
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: skingen <manifest folder> <output folder> [--flat] [--version a.b.c.d]\n");
        return 2;
    }
    const bool flat = args.contains(QStringLiteral("--flat"));
    QString version = QStringLiteral("0.0.0.0");
    const qsizetype versionAt = args.indexOf(QStringLiteral("--version"));
    if (versionAt >= 0) {
        // If "--version" is the last argument, value() yields an empty string. That string splits
        // into a single part, so it is rejected as well.
        version = args.value(versionAt + 1);
        if (!isFileVersion(version)) {
            std::fprintf(stderr, "skingen: --version wants four numbers a.b.c.d, not \"%s\"\n", qPrintable(version));
            return 2;
        }
    }
    QList<SkinManifestEntry> entries;
    QString error;
    // Any failure from here on exits with code 1 at the first bad entry. Files already written
    // stay in the output folder.
    if (!ReadSkinManifests(args[1], entries, &error)) {
        std::fprintf(stderr, "skingen: %s\n", qPrintable(error));
        return 1;
    }
    QDir out(args[2]);
    if (!out.mkpath(QStringLiteral("png")) || !out.mkpath(QStringLiteral("wav"))) {
        std::fprintf(stderr, "skingen: cannot create %s\n", qPrintable(args[2]));
        return 1;
    }
    QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const SkinManifestEntry &e : entries) {
        const QString where = QStringLiteral("%1:%2").arg(e.file).arg(e.line);
        if (e.sound) {
            // The recipe is looked up even for flat builds, so an unknown recipe name fails the
            // flat skin too.
            const SoundRecipe *recipe = FindSoundRecipe(e.recipe);
            if (!recipe) {
                std::fprintf(stderr, "%s: unknown sound recipe %s\n", qPrintable(where), qPrintable(e.recipe));
                return 1;
            }
            // A flat sound lasts a twentieth of a second; at a rate of 48000 that would be 2400
            // zero samples.
            std::vector<float> samples = flat ? std::vector<float>(SoundRate / 20, 0.0f) : (*recipe)(e);
            const QString rel = QStringLiteral("wav/%1.wav").arg(e.name);
            if (!writeWav(out.filePath(rel), samples)) {
                std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(where), qPrintable(rel));
                return 1;
            }
            // The alias equals the path relative to the output folder, where skin.qrc itself is
            // written, so rcc finds the file and the resource keeps the same name.
            qrc += "  <file alias=\"" + rel.toUtf8() + "\">" + rel.toUtf8() + "</file>\n";
            continue;
        }
        const PictureRecipe *recipe = FindPictureRecipe(e.recipe);
        if (!recipe) {
            std::fprintf(stderr, "%s: unknown picture recipe %s\n", qPrintable(where), qPrintable(e.recipe));
            return 1;
        }
        QImage img;
        if (flat) {
            img = QImage(e.size, QImage::Format_RGB32);
            img.fill(FlatSkinColour(e.name));
        } else {
            img = (*recipe)(e);
        }
        // Catches recipes whose drawing disagrees with the manifest. Flat images are made at
        // e.size, so they always pass.
        if (img.size() != e.size) {
            std::fprintf(stderr, "%s: recipe %s drew %dx%d for %s, manifest says %dx%d\n",
                         qPrintable(where), qPrintable(e.recipe), img.width(), img.height(),
                         qPrintable(e.name), e.size.width(), e.size.height());
            return 1;
        }
        const QString rel = QStringLiteral("png/%1.png").arg(e.name);
        QByteArray png;
        {
            QBuffer buf(&png);
            buf.open(QIODevice::WriteOnly);
            img.save(&buf, "PNG");
        }
        if (!writeIfChanged(out.filePath(rel), png)) {
            std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(where), qPrintable(rel));
            return 1;
        }
        qrc += "  <file alias=\"" + rel.toUtf8() + "\">" + rel.toUtf8() + "</file>\n";
    }
    // The pack's file version (major.minor.release.build), shown by the settings dialog.
    if (!writeIfChanged(out.filePath(QStringLiteral("version.txt")), version.toLatin1() + '\n')) {
        std::fprintf(stderr, "skingen: cannot write version.txt\n");
        return 1;
    }
    qrc += "  <file alias=\"version.txt\">version.txt</file>\n";
    qrc += "</qresource>\n</RCC>\n";
    // skin.qrc is written last, after every file it lists exists.
    if (!writeIfChanged(out.filePath(QStringLiteral("skin.qrc")), qrc)) {
        std::fprintf(stderr, "skingen: cannot write skin.qrc\n");
        return 1;
    }
    // Exit code 0 means every entry, version.txt and skin.qrc were written or already up to date.
    return 0;
}
