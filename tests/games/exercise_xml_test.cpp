// The matching exercise file read into its typed tree: instruction by id, pairs in file order,
// and what survives a broken, hostile or differently encoded file.
#include "games/ExerciseXml.h"
#include "platform/Cp1250.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace exercisexml;

namespace {

// Wraps bodyInner in a whole exercise document: the given head (a UTF-8 declaration unless another
// is passed), a fixed config block whose values the first test checks, and an empty html element
// ahead of the caller's body content, so each case writes only what it tests.
QByteArray doc(const QByteArray &bodyInner, const QByteArray &head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")
{
    return head + "<cwiczenie><config><ID>7</ID><multimedia>film.avi</multimedia><nazwa id=\"0\">Zwroty</nazwa>"
                  "<grupa>19</grupa><poziom>2</poziom><typ_cw>99</typ_cw><param1>a</param1><param2>b</param2>"
                  "</config><body><html></html>" +
           bodyInner + "</body></cwiczenie>\n";
}

// Collects the text of each pair in the tree's order; pary is indexed from 0 to Count() - 1, and
// an empty list gives an empty QStringList.
QStringList pairTexts(const TXMLCwiczenieType &c)
{
    QStringList out;
    for (int i = 0; i < c.body.pary.Count(); ++i)
        out << c.body.pary[i].text;
    return out;
}

} // namespace

// The instruction with id 1 comes first, yet Instruction returns the one with id 0. A pair's text
// is kept whole, so "dog=pies=hound", with two separators, stays one entry.
TEST(ExerciseXml, ReadsConfigInstructionAndPairsInOrder)
{
    TXMLCwiczenieType c;
    QString error;
    ASSERT_TRUE(ParseCwiczenie(doc("<polecenie id=\"1\">inne</polecenie><polecenie id=\"0\">Połącz w pary.</polecenie>"
                                   "<pary><para id=\"1\">cat=kot</para><para id=\"2\">dog=pies=hound</para></pary>"),
                               c, &error))
        << error.toStdString();
    EXPECT_EQ(c.config.ID, 7);
    EXPECT_EQ(c.config.multimedia, u"film.avi");
    ASSERT_EQ(c.config.nazwa.Count(), 1);
    EXPECT_EQ(c.config.nazwa[0].text, u"Zwroty");
    EXPECT_EQ(c.config.grupa, 19);
    EXPECT_EQ(c.config.poziom, 2);
    EXPECT_EQ(c.config.typ_cw, 99);
    EXPECT_EQ(c.config.param1, u"a");
    EXPECT_EQ(Instruction(c), u"Połącz w pary.");
    EXPECT_EQ(pairTexts(c), (QStringList{"cat=kot", "dog=pies=hound"}));
}

// The instruction scan and the pair list as the matching exercise sees them.
TEST(ExerciseXml, InstructionAndPairEdgeCases)
{
    // Each case names itself in its failure messages; an empty instruction means no polecenie with
    // id 0 was found.
    struct Case
    {
        const char *name;
        QByteArray body;
        QString instruction;
        QStringList pairs;
    } cases[] = {
        {"last id 0 wins", "<polecenie id=\"0\">pierwsze</polecenie><polecenie id=\"0\">drugie</polecenie><pary/>",
         "drugie", {}},
        {"no id 0", "<polecenie id=\"2\">x</polecenie><pary><para id=\"1\">a=b</para></pary>", "", {"a=b"}},
        {"repeated ids are read all the same",
         "<pary><para id=\"1\">a=b</para><para id=\"1\">c=d</para><para id=\"1\">e=f</para></pary>", "",
         {"a=b", "c=d", "e=f"}},
        {"empty pary", "<polecenie id=\"0\">p</polecenie><pary></pary>", "p", {}},
        {"predefined entities", "<pary><para id=\"1\">rock &amp; roll=&lt;rock&gt;</para></pary>", "",
         {"rock & roll=<rock>"}},
        {"names match case", "<PARY><para>x=y</para></PARY><pary><Para>u=v</Para><para>a=b</para></pary>", "", {"a=b"}},
    };
    // Every case must parse. In the last one, elements spelt in another case (PARY, Para) are
    // passed over rather than failing the file, so only "a=b" is read.
    for (const Case &k : cases) {
        TXMLCwiczenieType c;
        EXPECT_TRUE(ParseCwiczenie(doc(k.body), c)) << k.name;
        EXPECT_EQ(Instruction(c), k.instruction) << k.name;
        EXPECT_EQ(pairTexts(c), k.pairs) << k.name;
    }
}

TEST(ExerciseXml, BrokenAfterTheThirdPairKeepsWhatCameBefore)
{
    // The fourth pair closes with a mismatched tag, so reading stops there: config, instruction
    // and the three pairs before it are kept, and the fifth pair is never reached.
    QByteArray bytes = doc("<polecenie id=\"0\">Połącz</polecenie><pary><para id=\"1\">a=1</para><para id=\"2\">b=2</para>"
                           "<para id=\"3\">c=3</para><para id=\"4\">d=4</parra><para id=\"5\">e=5</para></pary>");
    TXMLCwiczenieType c;
    QString error;
    EXPECT_FALSE(ParseCwiczenie(bytes, c, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(c.config.multimedia, u"film.avi");
    EXPECT_EQ(Instruction(c), u"Połącz");
    EXPECT_EQ(pairTexts(c), (QStringList{"a=1", "b=2", "c=3"}));

    // Cut short in the middle of a pair: the unfinished pair is not taken.
    const QByteArray whole = doc("<pary><para>a=1</para><para>b=2</para><para>c=3</para><para>d=4</para></pary>");
    // indexOf finds the "d" of "d=4", and + 2 ends the input just after "d=", inside the fourth
    // pair; the return value is ignored and only the tree is checked.
    ParseCwiczenie(whole.left(whole.indexOf("d=4") + 2), c);
    EXPECT_EQ(pairTexts(c), (QStringList{"a=1", "b=2", "c=3"}));
}

TEST(ExerciseXml, RefusesOtherRootsAndNonNumericInstructionIds)
{
    TXMLCwiczenieType c;
    // A root other than cwiczenie, an empty input and text that is not XML are each refused.
    EXPECT_FALSE(ParseCwiczenie("<?xml version=\"1.0\"?><tabela><body/></tabela>", c));
    EXPECT_FALSE(ParseCwiczenie("", c));
    EXPECT_FALSE(ParseCwiczenie("nie xml", c));
    // An instruction id that is no number stops the reading; the pairs after it are not read.
    EXPECT_FALSE(ParseCwiczenie(doc("<polecenie id=\"x\">p</polecenie><pary><para>a=b</para></pary>"), c));
    // The config, read before the bad id, stays; no pair after it is added.
    EXPECT_EQ(c.body.pary.Count(), 0);
    EXPECT_EQ(c.config.multimedia, u"film.avi");
}

TEST(ExerciseXml, DeclaredEntitiesAreRefusedUnexpanded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile secret(dir.path() + "/secret.txt");
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("TAJNE");
    secret.close();

    const QByteArray external = "<?xml version=\"1.0\"?>\n<!DOCTYPE cwiczenie [<!ENTITY x SYSTEM \"file://" +
                                dir.path().toUtf8() +
                                "/secret.txt\">]>\n<cwiczenie><config/><body><pary><para>&x;=b</para></pary></body></cwiczenie>";
    // Each entity l(i) holds three references to l(i-1), so l1 stands for 6 characters and l30 for
    // 2 × 3^30, about 4.1 × 10^14; the case checks that the file is refused without that expansion
    // reaching the tree.
    QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE cwiczenie [<!ENTITY l0 \"ha\">";
    for (int i = 1; i <= 30; ++i)
        laughs += "<!ENTITY l" + QByteArray::number(i) + " \"&l" + QByteArray::number(i - 1) + ";&l" +
                  QByteArray::number(i - 1) + ";&l" + QByteArray::number(i - 1) + ";\">";
    laughs += "]>\n<cwiczenie><config/><body><polecenie id=\"0\">&l30;</polecenie><pary><para>&l30;=b</para></pary></body></cwiczenie>";
    // nbsp is not one of XML's five predefined entities, and this document declares none, so the
    // reference has nothing to resolve to.
    const QByteArray undeclared = doc("<pary><para>&nbsp;=b</para></pary>");

    // Refused at the declarations, before any reference to them is read: nothing of the file
    // or of the secret reaches the tree or the message. How long that takes is measured by
    // bench_games_exercise_xml, not here.
    struct Case { const char *what; QByteArray bytes; QString error; };
    const Case cases[] = {
        {"external", external, QStringLiteral("Plik deklaruje własne encje")},
        {"billion laughs", laughs, QStringLiteral("Plik deklaruje własne encje")},
        {"undeclared", undeclared, QStringLiteral("nbsp")}, // the reader's own message names it
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        TXMLCwiczenieType c;
        QString error;
        EXPECT_FALSE(ParseCwiczenie(k.bytes, c, &error));
        EXPECT_TRUE(error.contains(k.error)) << error.toStdString();
        // Neither the secret's content nor any expansion of the laughs ("haha") may appear in the
        // message.
        EXPECT_FALSE(error.contains(u"TAJNE") || error.contains(u"haha"));
        EXPECT_EQ(c.body.pary.Count(), 0);
        EXPECT_TRUE(Instruction(c).isEmpty());
    }
}

TEST(ExerciseXml, ReadsTheEncodingTheDeclarationNames)
{
    const QString instruction = QStringLiteral("Połącz słówka z ich znaczeniem (żółć)");
    const QString pair = QStringLiteral("źdźbło=blade of grass");
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<cwiczenie><config/><body>"
                                        "<polecenie id=\"0\">%1</polecenie><pary><para id=\"1\">%2</para></pary></body></cwiczenie>")
                             .arg(instruction, pair);
    TXMLCwiczenieType c;
    QString error;
    // toCp1250 produces windows-1250 bytes, matching the encoding the declaration names, so the
    // Polish letters read back only if that declaration is honoured.
    ASSERT_TRUE(ParseCwiczenie(platform::toCp1250(text), c, &error)) << error.toStdString();
    EXPECT_EQ(Instruction(c), instruction);
    EXPECT_EQ(pairTexts(c), QStringList{pair});

    // UTF-16 with its byte-order mark, and UTF-8 without a declaration.
    QByteArray utf16("\xFF\xFE", 2);
    // FF FE is the little-endian byte-order mark; the string's UTF-16 code units follow as raw
    // bytes, two per character, and the declaration is renamed so it agrees with them.
    const QString t16 = QString(text).replace(QStringLiteral("windows-1250"), QStringLiteral("UTF-16"));
    utf16.append(reinterpret_cast<const char *>(t16.utf16()), t16.size() * 2);
    ASSERT_TRUE(ParseCwiczenie(utf16, c, &error)) << error.toStdString();
    EXPECT_EQ(pairTexts(c), QStringList{pair});
    // Cutting at the first newline drops the declaration, so these UTF-8 bytes must be read
    // without one.
    ASSERT_TRUE(ParseCwiczenie(text.mid(text.indexOf('\n') + 1).toUtf8(), c));
    EXPECT_EQ(Instruction(c), instruction);

    // An encoding the program cannot read is refused rather than read wrong.
    EXPECT_FALSE(ParseCwiczenie("<?xml version=\"1.0\" encoding=\"koi8-u\"?><cwiczenie/>", c, &error));
}

TEST(ExerciseXml, FilesMissingOrOversizedAreRefused)
{
    TXMLCwiczenieType c;
    QString error;
    // A path that does not exist is refused through the file entry point.
    EXPECT_FALSE(Getcwiczenie(QStringLiteral("/nie/ma/takiego.xml"), c, &error));
    QTemporaryDir dir;
    QFile big(dir.path() + "/big.xml");
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(doc("<pary><para>a=b</para></pary>"));
    // The file holds a sound document followed by MaxFileBytes spaces, so it is over the cap by
    // the document's own length; it is refused and none of its pairs are read.
    big.write(QByteArray(MaxFileBytes, ' '));
    big.close();
    EXPECT_FALSE(Getcwiczenie(big.fileName(), c, &error));
    EXPECT_EQ(c.body.pary.Count(), 0);
}

// The matching files of the sample courses read whole, each with its instruction and pairs
// that have a left and a right text.
TEST(ExerciseXml, SampleCoursesMatchingFilesReadWhole)
{
    int files = 0;
    for (const char *course : {"angielski", "niemiecki", "rosyjski"}) {
        // SKOLITOR_SOURCE_DIR is a string macro that is joined to the data path; each course's
        // bonus/ustaw folder is searched for XML files.
        const QDir dir(QStringLiteral(SKOLITOR_SOURCE_DIR "/data/app/db/") + course + "/bonus/ustaw");
        for (const QString &name : dir.entryList({"*.xml"}, QDir::Files)) {
            TXMLCwiczenieType c;
            QString error;
            EXPECT_TRUE(Getcwiczenie(dir.filePath(name), c, &error)) << name.toStdString() << error.toStdString();
            EXPECT_FALSE(Instruction(c).isEmpty()) << name.toStdString();
            EXPECT_GE(c.body.pary.Count(), 4) << name.toStdString();
            for (int i = 0; i < c.body.pary.Count(); ++i) {
                // A pair splits on '=' into at least a left text and a right text, and each must
                // hold something besides spaces; further '=' signs are allowed.
                const QStringList f = c.body.pary[i].text.split(u'=');
                EXPECT_GE(f.size(), 2) << name.toStdString();
                EXPECT_FALSE(f.value(0).trimmed().isEmpty());
                EXPECT_FALSE(f.value(1).trimmed().isEmpty());
            }
            ++files;
        }
    }
    // At least three files in total across the courses, so an empty or moved data folder cannot
    // pass with no checks run.
    EXPECT_GE(files, 3);
}
