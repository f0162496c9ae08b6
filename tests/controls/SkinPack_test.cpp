// The built skin packs against the manifests, and the loader's failure cases.
#include "controls/ResourcePackCheck.h"
#include "controls/SkinManifest.h"
#include "controls/SkinModule.h"
#include "platform/ProgramVersion.h"

#include "TempInstall.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <thread>

namespace {

// The manifests that list every picture and sound name are read from the source tree, and the
// packs from the build tree.
const QString ManifestDir = QStringLiteral(SKOLITOR_SOURCE_DIR "/tools/skingen");
const QString RealPack = QStringLiteral(SKOLITOR_BINARY_DIR "/app/resource.dll");
const QString FlatPack = QStringLiteral(SKOLITOR_BINARY_DIR "/skin_flat/resource.dll");

// All manifests in ManifestDir are read; a failed read becomes a test failure carrying its
// message, and whatever was read is still returned.
QList<SkinManifestEntry> manifest()
{
    QList<SkinManifestEntry> entries;
    QString error;
    EXPECT_TRUE(ReadSkinManifests(ManifestDir, entries, &error)) << error.toStdString();
    return entries;
}

// PackGuard loads a pack for one scope and frees it when the scope ends, so the module is released
// even when an ASSERT leaves the test early.
class PackGuard
{
public:
    // The load result is not checked here; the tests look at module.Handle instead, which stays 0
    // when the load fails.
    explicit PackGuard(const QString &path) { LoadSkinModule(path, module); }
    ~PackGuard() { FreeSkinModule(nullptr, module); }
    TSkinModule module;
};

} // namespace

TEST(SkinManifest, ExpandsBraceGroupsAndRanges)
{
    // Each brace group multiplies the names, and the first group varies slowest: 1 with N and H,
    // then 3 with N and H.
    EXPECT_EQ(ExpandSkinName(QStringLiteral("G0{1,3}_{N,H}")),
              (QStringList{"G01_N", "G01_H", "G03_N", "G03_H"}));
    // A range "a..b" expands to every number from a to b, both ends included.
    EXPECT_EQ(ExpandSkinName(QStringLiteral("COLOR{1..3}")), (QStringList{"COLOR1", "COLOR2", "COLOR3"}));
    // A name without braces becomes a single entry.
    EXPECT_EQ(ExpandSkinName(QStringLiteral("PLAIN")), QStringList{"PLAIN"});
}

TEST(SkinManifest, RejectsBadLinesAndDuplicates)
{
    TempInstall dir;
    QList<SkinManifestEntry> out;
    QString error;
    ASSERT_TRUE(dir.writeFile("bad/manifest.txt", "A 10x10 solid\nB tenbyten solid\n"));
    EXPECT_FALSE(ReadSkinManifests(dir.path() + "bad", out, &error));
    EXPECT_TRUE(error.contains(":2:")) << error.toStdString();
    out.clear();
    // Two manifest files in one folder name "A" and "a"; these count as the same name, so the read
    // fails and reports it as given twice.
    ASSERT_TRUE(dir.writeFile("dup/manifest.txt", "A 10x10 solid\n"));
    ASSERT_TRUE(dir.writeFile("dup/manifest_more.txt", "a 4x4 solid\n"));
    EXPECT_FALSE(ReadSkinManifests(dir.path() + "dup", out, &error));
    EXPECT_TRUE(error.contains("twice")) << error.toStdString();
}

// Every name of every manifest is in both packs, at the manifest's size.
TEST(SkinPack, HoldsEveryManifestEntryAtItsSize)
{
    const QList<SkinManifestEntry> entries = manifest();
    // The loop below would pass with nothing checked if the manifest list were empty.
    ASSERT_FALSE(entries.isEmpty());
    for (const QString &path : {RealPack, FlatPack}) {
        PackGuard pack(path);
        ASSERT_NE(pack.module.Handle, 0u) << path.toStdString();
        for (const SkinManifestEntry &e : entries) {
            // A sound entry has no picture size, so it is checked to be a RIFF file with "WAVE" at
            // byte 8.
            if (e.sound) {
                const QByteArray wav = skin::Sound(pack.module.Handle, e.name);
                EXPECT_TRUE(wav.startsWith("RIFF") && wav.mid(8, 4) == "WAVE") << e.name.toStdString();
                continue;
            }
            const QImage img = skin::Picture(pack.module.Handle, e.name);
            EXPECT_EQ(img.size(), e.size) << e.name.toStdString() << " in " << path.toStdString();
        }
        // Every name looked up above was found, so the pack must have reported no missing picture.
        EXPECT_EQ(skin::MissingReports(pack.module.Handle), 0);
    }
}

TEST(SkinPack, FlatSkinIsSolidInTheNamedColour)
{
    PackGuard pack(FlatPack);
    ASSERT_NE(pack.module.Handle, 0u);
    // In the flat pack each picture is one solid colour derived from its name, so the two opposite
    // corners are compared with that colour.
    const QImage img = skin::Picture(pack.module.Handle, QStringLiteral("DIAL05_B"));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.pixelColor(0, 0), FlatSkinColour("DIAL05_B"));
    EXPECT_EQ(img.pixelColor(img.width() - 1, img.height() - 1), FlatSkinColour("DIAL05_B"));
}

TEST(SkinModuleLoader, MeasuresTheFourCornersAndIgnoresLetterCase)
{
    PackGuard pack(RealPack);
    ASSERT_NE(pack.module.Handle, 0u);
    // While loading, the loader records the corner pictures' sizes in the module: DIAL01_B gives
    // Dial01Width and Dial01Height.
    const QSize c1 = skin::PictureSize(pack.module.Handle, "DIAL01_B");
    EXPECT_EQ(pack.module.Dial01Width, quint32(c1.width()));
    EXPECT_EQ(pack.module.Dial01Height, quint32(c1.height()));
    // Picture names are looked up without regard to letter case, both when the loader measures a
    // corner and when a picture is fetched.
    EXPECT_EQ(pack.module.Dial09Width, quint32(skin::PictureSize(pack.module.Handle, "dial09_b").width()));
    EXPECT_TRUE(skin::HasPicture(pack.module.Handle, "Dial05_b"));
    EXPECT_FALSE(skin::Picture(pack.module.Handle, "dial05_B").isNull());
}

TEST(SkinModuleLoader, FailureCasesGiveHandleZero)
{
    TempInstall dir;
    TSkinModule m;
    // The reserved slot is marked so the test can show that failed loads leave it untouched.
    m.Reserved[3] = 77;
    // A missing file, a folder and a short file that is not a pack each leave Handle at 0.
    LoadSkinModule(dir.path() + "resource.dll", m);          // no pack at all
    EXPECT_EQ(m.Handle, 0u);
    LoadSkinModule(dir.path(), m);                           // a folder
    EXPECT_EQ(m.Handle, 0u);
    // An executable-looking or random file is never taken as a pack.
    ASSERT_TRUE(dir.writeFile("junk.dll", QByteArray("MZ\x90\x00 this is no resource pack", 30)));
    LoadSkinModule(dir.path() + "junk.dll", m);
    EXPECT_EQ(m.Handle, 0u);
    EXPECT_EQ(m.Reserved[3], 77u);
}

// The start prepares the pack on another thread; the loader takes it only for the same file,
// tries again itself when it failed ahead (the file came meanwhile), and is not stopped by a
// job that never ran.
TEST(SkinModuleLoader, APackPreparedAheadIsTakenForItsOwnFileOnly)
{
    // The pack is copied into a temporary install, so its path differs from RealPack.
    TempInstall dir;
    ASSERT_TRUE(QFile::copy(RealPack, dir.path() + "resource.dll"));
    {
        // SkinPackAhead builds a job; when it runs on a thread and is joined, the pack for this
        // path is ready before any load starts.
        std::thread ahead(SkinPackAhead(dir.path() + "resource.dll"));
        ahead.join();
        // A load of a different path must not take the pack prepared for this path.
        PackGuard other(RealPack);            // another file: loaded on its own
        ASSERT_NE(other.module.Handle, 0u);
        // Whichever of these two loads takes the prepared pack, both must agree on the corner
        // sizes and the pictures.
        PackGuard pack(dir.path() + "resource.dll");
        ASSERT_NE(pack.module.Handle, 0u);
        PackGuard plain(dir.path() + "resource.dll");
        EXPECT_EQ(pack.module.Dial01Width, plain.module.Dial01Width);
        EXPECT_EQ(pack.module.Dial09Height, plain.module.Dial09Height);
        EXPECT_EQ(skin::Picture(pack.module.Handle, "dial05_b"), skin::Picture(plain.module.Handle, "DIAL05_B"));
        EXPECT_TRUE(skin::HasPicture(pack.module.Handle, "Dial05_b"));
    }
    {
        // The job runs while later.dll does not exist yet, so it fails; the file is copied in
        // afterwards, and the loader must then read it itself.
        std::thread ahead(SkinPackAhead(dir.path() + "later.dll"));
        ahead.join();
        ASSERT_TRUE(QFile::copy(RealPack, dir.path() + "later.dll"));
        PackGuard pack(dir.path() + "later.dll");
        EXPECT_NE(pack.module.Handle, 0u);
    }
    {
        // The job is built but never run, and the load after it must still succeed.
        SkinPackAhead(dir.path() + "resource.dll"); // the job is dropped unrun
        PackGuard pack(dir.path() + "resource.dll");
        EXPECT_NE(pack.module.Handle, 0u);
    }
}

// The start reads the pack ahead through the user's folder while the folder walk may still
// move the link there to another installation: a pack read from where the link no longer
// leads is read again.
TEST(SkinModuleLoader, APackReadAheadThroughALinkMovedSinceIsReadAgain)
{
    // Both packs are loaded first, to get the flat DIAL05_B and to make sure it differs from the
    // real one.
    PackGuard real(RealPack);
    PackGuard flat(FlatPack);
    ASSERT_NE(real.module.Handle, 0u);
    ASSERT_NE(flat.module.Handle, 0u);
    const QImage flatPicture = skin::Picture(flat.module.Handle, "DIAL05_B");
    ASSERT_NE(skin::Picture(real.module.Handle, "DIAL05_B"), flatPicture);

    TempInstall dir;
    const QString shown = dir.path() + "resource.dll";
    // The shown path is a symbolic link to the real pack while the job reads ahead through it.
    ASSERT_TRUE(QFile::link(RealPack, shown));
    std::thread ahead(SkinPackAhead(shown));
    ahead.join();
    // The link is then moved to the flat pack, so the load must notice the change, read the pack
    // again and give the flat picture.
    ASSERT_TRUE(QFile::remove(shown));
    ASSERT_TRUE(QFile::link(FlatPack, shown));
    PackGuard pack(shown);
    ASSERT_NE(pack.module.Handle, 0u);
    EXPECT_EQ(skin::Picture(pack.module.Handle, "DIAL05_B"), flatPicture);
}

// At the start the pack is read while the application object is being made: the job asks,
// once the pack is read, whether the application object is made, and waits for the answer
// before it decodes a picture. A start that never makes one leaves the pictures to the loader,
// which measures the corners all the same.
TEST(SkinModuleLoader, APackReadAheadWaitsForTheApplicationBeforeItsPictures)
{
    TempInstall dir;
    ASSERT_TRUE(QFile::copy(RealPack, dir.path() + "resource.dll"));
    PackGuard plain(RealPack);
    ASSERT_NE(plain.module.Handle, 0u);
    // The test runs once with the application made and once with it never made.
    for (bool made : {true, false}) {
        SCOPED_TRACE(made ? "application made" : "never made");
        // application carries the answer to the job, and asked tells the test that the job is
        // waiting for that answer.
        std::promise<bool> application;
        std::promise<void> asked;
        // The callback first signals that it was asked and then blocks until the test answers.
        std::thread ahead(SkinPackAhead(dir.path() + "resource.dll", [&] {
            asked.set_value();
            return application.get_future().get();
        }));
        asked.get_future().wait(); // the job waits now, its pack read
        // The answer is given only after the job has asked; if it were set earlier, the job would
        // find it ready and never wait.
        application.set_value(made);
        ahead.join();
        PackGuard pack(dir.path() + "resource.dll");
        ASSERT_NE(pack.module.Handle, 0u);
        // Whatever the answer was, the corner sizes must match those of a pack loaded in place.
        EXPECT_EQ(pack.module.Dial01Width, plain.module.Dial01Width);
        EXPECT_EQ(pack.module.Dial09Height, plain.module.Dial09Height);
    }
}

TEST(SkinModuleLoader, MissingCornerGivesHandleZeroAndKeepsEarlierSizes)
{
    // A pack with only the first corner: built from the real one's picture.
    PackGuard real(RealPack);
    ASSERT_NE(real.module.Handle, 0u);
    TempInstall dir;
    // The real pack's first corner is saved as a PNG, from which a pack holding only that one
    // picture is built.
    const QImage corner = skin::Picture(real.module.Handle, "DIAL01_B");
    ASSERT_TRUE(corner.save(dir.path() + "DIAL01_B.png"));
    // The resource description places the PNG under png/DIAL01_B.png with the root prefix.
    ASSERT_TRUE(dir.writeFile("p.qrc", "<RCC><qresource prefix=\"/\"><file alias=\"png/DIAL01_B.png\">"
                                       "DIAL01_B.png</file></qresource></RCC>"));
    // The rcc tool at this fixed path builds the binary pack; when the tool is absent, the test is
    // skipped.
    const QString rcc = QStringLiteral("/usr/lib/qt6/libexec/rcc");
    if (!QFile::exists(rcc))
        GTEST_SKIP() << "rcc not found";
    // execute returns the tool's exit code, and 0 means one.dll was written.
    ASSERT_EQ(QProcess::execute(rcc, {"--binary", dir.path() + "p.qrc", "-o", dir.path() + "one.dll"}), 0);
    // Read in place, and read ahead on a thread as the start does (the corners decoded there).
    for (bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "read ahead" : "read in place");
        // In the second round a job first reads one.dll ahead on a thread, and the corners are
        // decoded there.
        if (ahead)
            std::thread(SkinPackAhead(dir.path() + "one.dll")).join();
        TSkinModule m;
        LoadSkinModule(dir.path() + "one.dll", m);
        // The load fails because corners are missing, yet the DIAL01_B size measured before the
        // failure stays in the module, and the later corner's width stays 0.
        EXPECT_EQ(m.Handle, 0u);
        EXPECT_EQ(m.Dial01Width, quint32(corner.width()));
        EXPECT_EQ(m.Dial03Width, 0u);
    }
}

TEST(SkinModuleLoader, APackReadAheadMeasuresAndDrawsAsOneReadInPlace)
{
    // For each built pack there is a load in place, then a job run ahead, then a second load that
    // can use what the job prepared.
    for (const QString &path : {RealPack, FlatPack}) {
        SCOPED_TRACE(path.toStdString());
        PackGuard inPlace(path);
        ASSERT_NE(inPlace.module.Handle, 0u);
        std::thread(SkinPackAhead(path)).join();
        PackGuard ahead(path);
        ASSERT_NE(ahead.module.Handle, 0u);
        // The different handles show that the two loads are separate modules.
        EXPECT_NE(ahead.module.Handle, inPlace.module.Handle);
        // Pointers to members let one loop cover all eight corner sizes; each must be nonzero and
        // equal to its size from the load in place.
        for (auto size : {&TSkinModule::Dial01Width, &TSkinModule::Dial01Height, &TSkinModule::Dial03Width,
                          &TSkinModule::Dial03Height, &TSkinModule::Dial07Width, &TSkinModule::Dial07Height,
                          &TSkinModule::Dial09Width, &TSkinModule::Dial09Height}) {
            EXPECT_GT(ahead.module.*size, 0u);
            EXPECT_EQ(ahead.module.*size, inPlace.module.*size);
        }
        for (const char *name : {"DIAL01_B", "DIAL09_B", "DIAL05_B"})
            EXPECT_EQ(skin::Picture(ahead.module.Handle, name), skin::Picture(inPlace.module.Handle, name)) << name;
        EXPECT_EQ(skin::MissingReports(ahead.module.Handle), 0);
    }
}

TEST(SkinModuleLoader, MissingPictureDrawsNothingAndIsReportedOnce)
{
    PackGuard pack(RealPack);
    ASSERT_NE(pack.module.Handle, 0u);
    // A white 20 x 20 canvas: a missing picture must leave it white.
    QImage canvas(20, 20, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    // For an unknown name, Draw and Stretch both return an empty result.
    EXPECT_TRUE(skin::Draw(p, pack.module.Handle, "NO_SUCH_PICTURE", 0, 0).isEmpty());
    EXPECT_TRUE(skin::Stretch(p, pack.module.Handle, "no_such_picture", 0, 0, 20, 20).isEmpty());
    p.end();
    // The same unknown name, asked for twice in different letter case, is reported once.
    EXPECT_EQ(skin::MissingReports(pack.module.Handle), 1);
    EXPECT_EQ(canvas.pixelColor(10, 10), QColor(Qt::white));
}

TEST(SkinPackVersion, FourNumbersOrZeros)
{
    // Both packs of the build carry the program's own version.
    const QList<int> numbers = platform::ProgramVersionNumbers();
    // The expected version is the program's four numbers written in decimal and joined with no
    // separator.
    ASSERT_EQ(numbers.size(), 4);
    QString version;
    for (int n : numbers)
        version += QString::number(n);
    EXPECT_EQ(SkinPackVersion(RealPack), version);
    EXPECT_EQ(SkinPackVersion(FlatPack), version);
    TempInstall dir;
    // A missing file, or a file that is not a pack, gives "0000".
    EXPECT_EQ(SkinPackVersion(dir.path() + "none.dll"), "0000");
    ASSERT_TRUE(dir.writeFile("junk.dll", "not a pack"));
    EXPECT_EQ(SkinPackVersion(dir.path() + "junk.dll"), "0000");
}

// Pictures drawn at their natural size have the size their control or screen gives them.
TEST(SkinPack, FixedSizePicturesFitTheirControls)
{
    PackGuard pack(RealPack);
    ASSERT_NE(pack.module.Handle, 0u);
    const quint32 h = pack.module.Handle;
    // Each Want pairs a picture name with the exact size it must have in the real pack.
    struct Want
    {
        const char *name;
        QSize size;
    };
    const Want wants[] = {
        {"TAB_ROZUM_N", {59, 42}},           {"TAB_ROZUM_P_3", {70, 50}},
        {"PACZKA_NAVI_PREV_H", {32, 32}},    {"PACZKA_NAVI_ZAWARTOSC_D", {32, 32}},
        {"BELKA_BODY_STYLE_5", {1024, 50}},  {"BELKA_BODY_NEW_STYLE_0", {1024, 50}},
        {"MSG_ICON_QUESTION", {48, 48}},     {"DIAL_ICO_0", {32, 32}},
        {"ICO_CFG1", {10, 11}},              {"ICO_TRA1", {10, 11}},
        {"RAMKA1_01", {10, 10}},             {"RAMKA6_09", {7, 7}},
        {"RAMKA2_03", {9, 9}},               {"RAMKA3_01", {40, 20}},
        {"RAMKA3_07", {40, 35}},             {"RAMKA4_01", {188, 30}},
        {"RAMKA4_03", {53, 30}},             {"RAMKA4_09", {53, 40}},
        {"RAMKA4_05_S", {14, 40}},           {"TAB_H_01", {11, 23}},
        {"BB01_P", {4, 48}},                 {"G01_N_9_1", {4, 4}},
        {"G04_D_9_6", {4, 14}},              {"BLUE_ARROW", {40, 70}},
        {"DIAL01_B", {2, 2}},                {"DIAL09_W", {2, 2}},
        {"WYKRES_BG", {259, 90}},            {"WYKRES_00", {70, 86}},
        {"WYKRES_100", {70, 86}},            {"ZESZYT_SEP", {150, 4}},
        {"ZESZYT_OK", {18, 18}},             {"ZESZYT_XFA", {18, 18}},
        {"PREZ_ZNAK_ZAPYTANIA", {133, 32}},  {"PREZ_ZNAK_ZAP_WPISAC", {115, 33}},
        {"PREZ_KOSTKA1_01_VAR", {6, 26}},    {"PREZ_KOSTKA1_03_VAR", {6, 26}},
        {"PREZ_RAMKA_WPISANY_01", {24, 34}}, {"PREZ_RAMKA_WPISANY_03", {6, 34}},
        {"PREZ_KOSTKA1_04", {39, 39}},       {"KLAW_01", {12, 23}},
        {"KLAW_09", {12, 8}},                {"KLAW_X_H", {26, 14}},
    };
    // Every listed picture must have exactly its wanted size.
    for (const Want &w : wants)
        EXPECT_EQ(skin::PictureSize(h, QLatin1String(w.name)), w.size) << w.name;
    // Nine-slice button families never stretch vertically: 2c + m is the height.
    EXPECT_EQ(2 * skin::PictureSize(h, "G01_N_9_1").height() + skin::PictureSize(h, "G04_N_9_1").height(), 22);
    // The title bar's figure sits inside the 50-pixel bar at (15, 5).
    EXPECT_LE(skin::PictureSize(h, "BELKA_LUDZIK_K_6").height() + 5, 50);
    // The title bar body is exactly 50 pixels high, the bar height the figure above must fit
    // inside.
    EXPECT_EQ(skin::PictureSize(h, "BELKA_BODY").height(), 50);
    // A key face fits its 22 x 23 cell; the pie strip holds the frames 0..12 of 22 x 22.
    EXPECT_LE(skin::PictureSize(h, "KLAW_B_N").width(), 22);
    EXPECT_LE(skin::PictureSize(h, "KLAW_B_N").height(), 23);
    // The pie strip holds frames 0..12, which is 13 frames of 22 pixels, so it must be at least 13
    // * 22 = 286 pixels wide.
    EXPECT_EQ(skin::PictureSize(h, "TORCIK").height(), 22);
    EXPECT_GE(skin::PictureSize(h, "TORCIK").width(), 13 * 22);
}

// Damaged packs never reach Qt's resource reader: they are refused whole, as a missing one is.
namespace {

// An unreadable pack gives an empty array, which each test that uses it checks before going on.
QByteArray realPackBytes()
{
    QFile f(RealPack);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The four bytes at at are read as a big-endian unsigned value; each byte is cast to uchar first
// so high bytes are not sign-extended.
quint32 be32(const QByteArray &b, qint64 at)
{
    return quint32(uchar(b[at])) << 24 | quint32(uchar(b[at + 1])) << 16 | quint32(uchar(b[at + 2])) << 8
        | quint32(uchar(b[at + 3]));
}

// v is written at at, most significant byte first, so be32 reads back the same value.
void putBe32(QByteArray &b, qint64 at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (24 - 8 * i));
}

// Where the pack's parts are: the tree, the root node, and the first file entry below it.
struct PackLayout
{
    // tree, data and names are byte offsets from the start of the pack, and nodeSize is the length
    // of one tree node.
    qint64 tree = 0, data = 0, names = 0, nodeSize = 22;
    // Nodes are stored back to back, so node n starts n node lengths after the tree offset.
    qint64 node(quint32 n) const { return tree + n * nodeSize; }
};

// The header is read for the three section offsets, at bytes 8, 12 and 16, and the format version
// at byte 4.
PackLayout layoutOf(const QByteArray &b)
{
    PackLayout l;
    l.tree = be32(b, 8);
    l.data = be32(b, 12);
    l.names = be32(b, 16);
    // Version 1 means 14-byte nodes, and version 2 or higher means 22-byte nodes.
    l.nodeSize = be32(b, 4) >= 2 ? 22 : 14;
    return l;
}

// The first file node, going down the first child of each folder.
quint32 firstFileNode(const QByteArray &b, const PackLayout &l)
{
    quint32 n = 0;
    // The byte at offset 5 of a node holds its flags, and bit 0x02 marks a folder, whose first
    // child's number is at offset 10; the walk stops at the first node without that bit.
    while (uchar(b[l.node(n) + 5]) & 0x02)
        n = be32(b, l.node(n) + 10);
    return n;
}

// The bytes are written as a pack into a fresh install and loaded, and the function reports
// whether a handle was given.
bool loads(const QByteArray &bytes)
{
    TempInstall dir;
    if (!dir.writeFile("resource.dll", bytes))
        return false;
    TSkinModule m;
    LoadSkinModule(dir.path() + "resource.dll", m);
    const bool loaded = m.Handle != 0;
    FreeSkinModule(nullptr, m);
    // The version reader must agree with the loader: a pack that loads has a version other than
    // "0000", and a refused one gives "0000".
    EXPECT_EQ(SkinPackVersion(dir.path() + "resource.dll") != "0000", loaded);
    return loaded;
}

} // namespace

TEST(SkinPackCheck, BuiltPacksPassWhole)
{
    for (const QString &path : {RealPack, FlatPack}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        QString why;
        // Each built pack must pass the whole-pack check, and why gives the reason when it does
        // not.
        EXPECT_TRUE(skinpack::IsWholeResourcePack(f.readAll(), &why)) << why.toStdString();
    }
    EXPECT_TRUE(loads(realPackBytes()));
}

TEST(SkinPackCheck, TruncatedRealPackIsRefused)
{
    const QByteArray real = realPackBytes();
    ASSERT_FALSE(real.isEmpty());
    // Cuts range from empty to one byte short of the whole pack, and each must be refused by both
    // the check and the loader.
    for (qint64 size : {qint64(0), qint64(19), qint64(3994), real.size() / 2, real.size() - 1}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(skinpack::IsWholeResourcePack(real.left(size)));
        EXPECT_FALSE(loads(real.left(size)));
    }
}

TEST(SkinPackCheck, DamagedTreesAndEntriesAreRefused)
{
    const QByteArray real = realPackBytes();
    ASSERT_FALSE(real.isEmpty());
    // The offsets of the real pack's parts are found once and used to aim each damage.
    const PackLayout l = layoutOf(real);
    const quint32 file = firstFileNode(real, l);
    // Node 0 is the root, so the first file node must come after it.
    ASSERT_GT(file, 0u);

    struct Damage
    {
        const char *what;
        std::function<void(QByteArray &)> apply;
    };
    // Each damage edits one place: the header's tree offset, the root's child count at node offset
    // 6 or its first child at offset 10, or the file node's name offset, data offset or flags.
    const Damage damages[] = {
        {"tree section past the end", [&](QByteArray &b) { putBe32(b, 8, quint32(b.size() + 10)); }},
        {"root's children outside the file", [&](QByteArray &b) { putBe32(b, l.node(0) + 10, 0x00FFFFFF); }},
        {"root claims a billion children", [&](QByteArray &b) { putBe32(b, l.node(0) + 6, 1000000000); }},
        {"a child that is the root again", [&](QByteArray &b) { putBe32(b, l.node(0) + 10, 0); }},
        {"name outside the file", [&](QByteArray &b) { putBe32(b, l.node(file), 0x7FFFFFF0); }},
        {"name longer than the file", [&](QByteArray &b) {
             // The first two bytes of the file's name are set to 0xFF, so the name claims more
             // bytes than the file holds.
             const qint64 name = l.names + be32(b, l.node(file));
             b[name] = char(0xFF);
             b[name + 1] = char(0xFF);
         }},
        {"data offset outside the file", [&](QByteArray &b) { putBe32(b, l.node(file) + 10, 0x7FFFFFF0); }},
        {"entry claiming 4 GB", [&](QByteArray &b) { putBe32(b, l.data + be32(b, l.node(file) + 10), 0xFFFFFFF0); }},
        {"compressed entry claiming 4 GB", [&](QByteArray &b) {
             // The compressed flag 0x01 is set on the file node, and four bytes past the start of
             // its data, after the entry's length, its unpacked size is set to nearly 4 GB.
             b[l.node(file) + 5] = char(uchar(b[l.node(file) + 5]) | 0x01);
             putBe32(b, l.data + be32(b, l.node(file) + 10) + 4, 0xFFFFFFF0);
         }},
        {"zstd entry", [&](QByteArray &b) { b[l.node(file) + 5] = char(uchar(b[l.node(file) + 5]) | 0x04); }},
        {"unknown version", [&](QByteArray &b) { putBe32(b, 4, 9); }},
    };
    // Each damage is applied to a fresh copy, so damages never add up; the check must refuse with
    // a reason, and the loader must refuse as well.
    for (const Damage &d : damages) {
        SCOPED_TRACE(d.what);
        QByteArray bytes = real;
        d.apply(bytes);
        QString why;
        EXPECT_FALSE(skinpack::IsWholeResourcePack(bytes, &why));
        EXPECT_FALSE(why.isEmpty());
        EXPECT_FALSE(loads(bytes));
    }
}

// A stretched piece is scaled once and then copied: what lands on the screen is exactly what
// stretching it in place draws, the first time and every time after, over any background.
TEST(SkinModuleLoader, StretchedPiecesLookTheSameFromTheKeptCopy)
{
    PackGuard pack(RealPack);
    ASSERT_NE(pack.module.Handle, 0u);
    // The first 12 picture names are enough for the comparison.
    const QStringList names = skin::PictureNames(pack.module.Handle).mid(0, 12);
    ASSERT_FALSE(names.isEmpty());
    for (const QString &name : names) {
        const QImage piece = skin::Picture(pack.module.Handle, name);
        // There are three targets: a wide one, a tall one, and one just over twice the piece's
        // size in both directions.
        for (const QSize size : {QSize(37, 19), QSize(3, 61), piece.size() * 2 + QSize(1, 1)}) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2x%3").arg(name).arg(size.width()).arg(size.height())));
            // The target sits at (5, 7) inside a blue margin on every side, so any pixel drawn
            // outside it would show.
            const QRect target(QPoint(5, 7), size);
            QImage expected(size + QSize(12, 14), QImage::Format_ARGB32_Premultiplied);
            expected.fill(QColor(40, 120, 200));
            {
                QPainter p(&expected);
                p.setRenderHint(QPainter::SmoothPixmapTransform, true);
                // The expected image is the piece drawn straight into the target by QPainter with
                // smooth scaling.
                p.drawImage(target, piece);
            }
            // Two drawings follow: the first from nothing kept yet, the second after the first has
            // run; both must equal the expected image pixel for pixel.
            for (int time = 0; time < 2; ++time) {
                QImage drawn(expected.size(), QImage::Format_ARGB32_Premultiplied);
                drawn.fill(QColor(40, 120, 200));
                QPainter p(&drawn);
                // Stretch takes the right and bottom edges as exclusive, so right() + 1 is left
                // plus width; for a 37 x 19 target this gives 5, 7, 42 and 26.
                skin::Stretch(p, pack.module.Handle, name, target.left(), target.top(), target.right() + 1,
                              target.bottom() + 1);
                p.end();
                ASSERT_EQ(drawn, expected) << "drawing " << time + 1;
            }
        }
    }
}
