/*
 * Builds a complete synthetic word base and learner folder on disk from a BaseSpec. The shared
 * wordbase item arrays are filled with words, the learner's own items and sentences. They are then
 * written out with derived data: connections, changed units, comments, pop-ups, packages, results,
 * repetition records, one recording, a user-list entry and settings. One seeded Lcg makes every
 * random choice, so the order of its calls fixes the output. File writes go through a Writer that
 * keeps the first error and skips every write after it, and the shared word base is cleared at the
 * start and again at the end.
 */
#include "BaseGenerator.h"

#include "core/Connections.h"
#include "core/AnsiTextFile.h"
#include "core/Paths.h"
#include "core/RepetitionRecords.h"
#include "core/Results.h"
#include "core/Scramble.h"
#include "core/TextRoutines.h"
#include "core/UnitLine.h"
#include "core/UserSettings.h"
#include "core/Utf16File.h"
#include "core/WordBase.h"
#include "platform/SafeWrite.h"
#include "shell/UserList.h"
#include "sound/WavFile.h"

#include <QDir>

namespace basegen {

BaseSpec fullSpec()
{
    return BaseSpec();
}

// Reduced counts for quick runs; every field not set here, such as the seed, the base id and
// longTexts, keeps its default.
BaseSpec smallSpec()
{
    BaseSpec s;
    s.words = 30;
    s.userItems = 5;
    s.sentences = 20;
    s.groups = 5;
    s.connections = 40;
    s.packages = 6;
    s.ownExercises = 2;
    s.resultRecords = 30;
    s.changedItems = 6;
    s.comments = 5;
    return s;
}

namespace {

// A small generator of our own, so the same seed gives the same base on every machine.
class Lcg
{
public:
    explicit Lcg(quint32 seed) : m_state(seed) {}
    quint32 next()
    {
        // The multiply and add wrap modulo 2^32 through unsigned overflow; the shift drops the low
        // 8 bits, whose period is short in this kind of generator, leaving a 24-bit result.
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }
    // Returns a value in 0..n-1, or 0 without drawing for n <= 0; for example, next() = 12 with n
    // = 5 gives 2.
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<quint32>(n)); }

private:
    quint32 m_state;
};

// After the first failure, error keeps that path and message, and later writes return false
// without touching the disk.
struct Writer
{
    QString error;
    bool write(const QString &path, const QByteArray &bytes)
    {
        if (!error.isEmpty())
            return false;
        const platform::WriteResult r = platform::writeFileAtomically(path, bytes);
        if (!r)
            error = path + QStringLiteral(": ") + r.error;
        return r.ok;
    }
};

const char16_t *const kNouns[] = {u"house", u"dog", u"tree", u"river", u"window", u"bread", u"garden", u"school"};
// Has ten entries against the eight nouns, so meanings are indexed by code % 10 and nouns by code
// % 8.
const char16_t *const kMeanings[] = {u"dom", u"pies", u"drzewo", u"rzeka", u"okno", u"chleb", u"ogród", u"szkoła",
                                     u"żółw", u"źdźbło"};

const char16_t *const kLongWords[] = {u"przypuszczalny", u"domniemany", u"prawdopodobny", u"rzekomy", u"ewentualny",
                                      u"hipotetyczny", u"zakładany", u"spodziewany", u"oczekiwany", u"możliwy"};

// Dictionary-like text of exactly `length` characters (a word may be cut at the end): words
// taken in turn from `start`, a comma between them and a semicolon after every fourth.
QString dictionaryText(int length, int start)
{
    QString s;
    // A "; " goes before words 5, 9 and so on. For length 20 and start 0, "przypuszczalny,
    // domniemany" is cut to "przypuszczalny, domn"; trimmed() removes a space the cut may leave at
    // the end.
    for (int k = start; s.size() < length; ++k) {
        if (!s.isEmpty())
            s += (k - start) % 4 == 0 ? QStringLiteral("; ") : QStringLiteral(", ");
        s += QString::fromUtf16(kLongWords[k % 10]);
    }
    return s.left(length).trimmed();
}

// Every sixth word of a kind gets a long meaning, a long comment, an entry of several words
// or a long single word; the lengths vary with the code up to the dictionary's longest.
void lengthenTexts(int i, int code)
{
    using namespace wordbase;
    // Codes with remainder 0 or 5 keep their texts. For code 7 (7 % 6 = 1), the meaning becomes
    // 307 characters of dictionary text. Case 3 replaces ItemText even on question-answer items.
    switch (code % 6) {
    case 1: ItemMeaning[i] = dictionaryText(300 + code % 151, code); break;
    case 2: ItemComment[i] = QStringLiteral("uwaga: ") + dictionaryText(290 + code % 124, code); break;
    case 3: ItemText[i] = QStringLiteral("to take something into account %1 when deciding").arg(code); break;
    case 4: ItemMeaning[i] = QStringLiteral("przypuszczalnie"); break;
    default: break;
    }
}

void fillWord(int i, int code, Lcg &rng, const BaseSpec &spec, quint8 soundKind, bool updateFile)
{
    using namespace wordbase;
    // Clearing first keeps fields from an earlier fill of the same slot from leaking into this
    // one.
    ClearItem(i);
    // Each word uses exactly one draw, so the number and order of filled items shape every later
    // random value.
    ItemGroup[i] = rng.below(spec.groups);
    ItemSoundKind[i] = soundKind;
    ItemCode[i] = code;
    ItemLevel[i] = 1 + code % 4;
    static const int kPos[] = {1, 2, 3, 4, 6, 1};
    ItemPartOfSpeech[i] = kPos[code % 6];
    const QString noun = QString::fromUtf16(kNouns[code % 8]);
    ItemText[i] = noun + QString::number(code);
    ItemMeaning[i] = QString::fromUtf16(kMeanings[code % 10]) + QLatin1Char(' ') + QString::number(code);
    // Only part of speech 1 gets a plural, which happens when code % 6 is 0 or 5.
    ItemPlural[i] = ItemPartOfSpeech[i] == 1 ? noun + QStringLiteral("s") + QString::number(code) : QString();
    if (code % 3 == 0)
        ItemSynonyms[i] = QStringLiteral("syn") + QString::number(code);
    if (code % 7 == 0)
        ItemComment[i] = QStringLiteral("uwaga, ćwicz ") + QString::number(code);
    // Kinds 3 and 1 name an .ogg file; the other kinds store the bare code as the sound.
    ItemSound[i] = soundKind == 3 || soundKind == 1 ? QStringLiteral("w%1.ogg").arg(code) : QString::number(code);
    if (code % 11 == 0)
        ItemHintR[i] = QStringLiteral("podp ") + QString::number(code % 97);
    if (code % 13 == 0)
        ItemMeaning2[i] = QStringLiteral("drugie ") + QString::number(code);
    if (updateFile && code % 5 == 0)
        ItemHintW[i] = QStringLiteral("hw") + QString::number(code);
    // Codes ending in 3 become question-answer items. Code 3 or 53 (code % 50 == 3) sets the qs
    // flag and keeps any noun plural. Code 13 instead gets plural and sentence synonyms "alt13".
    if (code % 10 == 3) {
        ItemType[i] = TypeQuestionAnswer;
        if (code % 50 == 3) {
            ItemIsQs[i] = 1; // "qs": field 2 stays only in the plural
        } else {
            ItemPlural[i] = QStringLiteral("alt") + QString::number(code);
            ItemSentSynonyms[i] = ItemPlural[i];
        }
        ItemSound2[i] = QStringLiteral("a%1.ogg").arg(code);
    } else {
        ItemType[i] = TypeWord;
    }
    if (spec.longTexts)
        lengthenTexts(i, code);
}

void fillSentence(int i, int code, Lcg &rng, const BaseSpec &spec, bool updateFile)
{
    using namespace wordbase;
    ClearItem(i);
    ItemGroup[i] = rng.below(spec.groups);
    ItemSoundKind[i] = 2;
    ItemCode[i] = code;
    ItemLevel[i] = 1 + code % 4;
    ItemPartOfSpeech[i] = 5;
    const QString noun = QString::fromUtf16(kNouns[code % 8]);
    // For code 60001, the nouns are kNouns[1] = "dog" and kNouns[7500 % 8 = 4] = "window". This
    // gives "The <dog> is near the window number 60001", with meaning "Ten pies jest blisko,
    // zdanie 60001".
    ItemText[i] = QStringLiteral("The <%1> is near the %2 number %3").arg(noun, QString::fromUtf16(kNouns[(code / 8) % 8])).arg(code);
    ItemMeaning[i] = QStringLiteral("Ten %1 jest blisko, zdanie %2").arg(QString::fromUtf16(kMeanings[code % 10])).arg(code);
    if (code % 4 == 0) {
        ItemSentSynonyms[i] = QStringLiteral("A %1 is near").arg(noun);
        ItemPlural[i] = ItemSentSynonyms[i];
    }
    if (code % 6 == 0) {
        ItemSentHint[i] = QStringLiteral("zdanie");
        ItemHintR[i] = ItemSentHint[i];
    }
    ItemSound[i] = QString::number(code);
    if (code % 9 == 0)
        ItemMeaning2[i] = QStringLiteral("inaczej ") + QString::number(code);
    if (updateFile && code % 5 == 0)
        ItemHintW[i] = QStringLiteral("hz") + QString::number(code);
    ItemType[i] = TypeSentence;
}

// Writes a BOM, then one changed-items line for each item from..to inclusive; when from > to, only
// the BOM is written. Only the main word file is scrambled, with BaseFileKey.
QByteArray unitFileBytes(int from, int to, bool scrambleBase)
{
    QByteArray bytes;
    text::AppendUnicodeBom(bytes);
    for (int i = from; i <= to; ++i) {
        const QString line = wordbase::FormatUnitLine(i, wordbase::UnitLineTarget::ChangedItems);
        text::AppendUnicodeLine(bytes, scrambleBase ? wordbase::ScrambleText(line, wordbase::BaseFileKey, true) : line);
    }
    return bytes;
}

// Writes the learner's own items unscrambled, in the user-items line format.
QByteArray userItemBytes(int from, int to)
{
    QByteArray bytes;
    text::AppendUnicodeBom(bytes);
    for (int i = from; i <= to; ++i)
        text::AppendUnicodeLine(bytes, wordbase::FormatUnitLine(i, wordbase::UnitLineTarget::UserItems));
    return bytes;
}

} // namespace

bool Generate(const QString &programFolder, const BaseSpec &spec, QString *error)
{
    using namespace wordbase;
    Writer out;
    const QString root = QDir(programFolder).absolutePath() + QLatin1Char('/');
    const QString baseDir = root + QStringLiteral("db/") + spec.baseId + QLatin1Char('/');
    const QString userDir = root + spec.userFolder + QLatin1Char('/');
    // The folders are created before the counts are checked, so a rejected spec can still leave
    // empty folders behind.
    if (!QDir().mkpath(baseDir) || !QDir().mkpath(userDir)) {
        if (error)
            *error = QStringLiteral("cannot create the folders under ") + root;
        return false;
    }
    // The learner's own items may be zero, but at least one word and one sentence are required.
    if (spec.units() > MaxItems || spec.words < 1 || spec.sentences < 1) {
        if (error)
            *error = QStringLiteral("the base must hold 1..27000 units");
        return false;
    }
    Lcg rng(spec.seed);
    // Clearing here ensures that no items left by an earlier run or caller are counted or written.
    ClearWordBase();

    // Base parameters: English, user codes 80000..99000.
    const QStringList params = {QStringLiteral("Syntetyczna baza %1").arg(spec.units()), "1", "1", "syntetyczna", "0", "1", "",
                                spec.baseId, "", "basegen", "", "7", "1", "80000", "99000", "1", "0", "0", "0"};
    out.write(baseDir + "skol_s.txt", text::AnsiFileBytes(params));

    QStringList groups;
    for (int g = 0; g < spec.groups; ++g)
        groups << QStringLiteral("%1 = 1 = Group %1 = Grupa tematyczna %1 = x =").arg(g);
    out.write(baseDir + "gt_s.txt", text::AnsiFileBytes(groups));

    // Units, in the order the loader reads them.
    const int updateWords = qMax(1, spec.words / 15);
    const int baseWords = spec.words - updateWords;
    const int updateSentences = qMax(1, spec.sentences / 24);
    const int baseSentences = spec.sentences - updateSentences;
    int i = 0;
    for (int k = 1; k <= spec.words; ++k) {
        ++i;
        // k % 3 gives sound kind 0, 2 or 3 in turn; kind 1 marks the learner's own items further
        // down.
        const quint8 kind = static_cast<quint8>(k % 3 == 0 ? 3 : (k % 3 == 1 ? 0 : 2));
        fillWord(i, k, rng, spec, kind, k > baseWords);
    }
    const int firstUser = i + 1;
    for (int k = 1; k <= spec.userItems; ++k) {
        ++i;
        fillWord(i, 80000 + k, rng, spec, 1, true);
    }
    const int wordCount = i;
    for (int k = 1; k <= spec.sentences; ++k) {
        ++i;
        fillSentence(i, 60000 + k, rng, spec, k > baseSentences);
    }
    ItemCount = i;

    // The five unit files follow the item layout above. With a single word, baseWords is 0 and the
    // scrambled file holds only its BOM.
    out.write(baseDir + "b_sba_50.txtde", unitFileBytes(1, baseWords, true));
    out.write(baseDir + "b_sb_u1.txt", unitFileBytes(baseWords + 1, spec.words, false));
    out.write(baseDir + "sbusr_u.txt", userItemBytes(firstUser, wordCount));
    out.write(baseDir + "b_zda_50.txt", unitFileBytes(wordCount + 1, wordCount + baseSentences, false));
    out.write(baseDir + "b_zd_u1.txt", unitFileBytes(wordCount + baseSentences + 1, ItemCount, false));

    // Connections: each word to sentences, spread over the base.
    QStringList connections;
    for (int k = 0; k < spec.connections; ++k) {
        // Word codes equal their item numbers here. For k = 1, word 8 is tied to sentence 60014
        // with flag 0; every third connection (k % 3 == 0) gets flag 1.
        const int word = 1 + (k * 7) % spec.words;
        const int sentence = 60001 + (k * 13) % spec.sentences;
        connections << QStringLiteral("%1=%2=%3=").arg(text::ZeroPad(5, word), text::ZeroPad(5, sentence)).arg(k % 3 == 0 ? 1 : 0);
    }
    out.write(baseDir + "con_a.txt", text::AnsiFileBytes(connections));

    // The learner's changed units: a few of every kind, in item order.
    QByteArray changed;
    text::AppendUnicodeBom(changed);
    // With smallSpec, the step is 55 / 6 = 9, so items 3, 12, 21, 30, 39 and 48 are visited.
    // isChanged has ItemCount + 1 entries because items are numbered from 1.
    const int changedStep = qMax(1, ItemCount / qMax(1, spec.changedItems));
    QList<bool> isChanged(ItemCount + 1, false);
    // When changedItems is 0, the loop never runs and the file holds only its BOM.
    for (int n = 3; n <= ItemCount && spec.changedItems > 0; n += changedStep) {
        // The learner's own units are saved in their own file, never as changed ones.
        if (ItemSoundKind[n] == 1)
            continue;
        isChanged[n] = true;
        ItemComment[n] = QStringLiteral("mój komentarz %1").arg(n);
        ItemHintW[n] = QStringLiteral("zmiana");
        ItemChanged[n] = 1;
        text::AppendUnicodeLine(changed, ScrambleLine(FormatUnitLine(n, UnitLineTarget::ChangedItems), true));
    }
    out.write(userDir + QStringLiteral("sb_z_u.") + spec.baseId + QStringLiteral("de"), changed);

    // Comments; a few question-answer marks on words that are not changed.
    QStringList comments;
    const int commentStep = qMax(1, ItemCount / qMax(1, spec.comments));
    for (int n = 2; n <= ItemCount && spec.comments > 0; n += commentStep) {
        // Mark 3 goes only to unchanged question-free words that are not the learner's own and
        // have an even number. With smallSpec, the step is 11: item 2 and item 24 get 3, while
        // sentence 46 gets 0.
        const int type = (!isChanged[n] && ItemSoundKind[n] != 1 && ItemType[n] == TypeWord && n % 2 == 0) ? 3 : 0;
        comments << QStringLiteral("%1 = komentarz ucznia %2 = %3 =").arg(ItemCode[n]).arg(n).arg(type);
    }
    out.write(userDir + spec.baseId + QStringLiteral("kom.txt"), text::AnsiFileBytes(comments));

    // Pop-ups.
    out.write(baseDir + "b1.txt", text::AnsiFileBytes({"Zdania", "zd1", "zd1.txt", "5"}));
    out.write(baseDir + "b2.txt", text::AnsiFileBytes({"Czy wiesz", "wiesz", "fakty.txt", "7"}));
    out.write(baseDir + "b3.txt", text::AnsiFileBytes({"Sentencje", "sent1", "sent.txt", "9"}));
    QStringList zd1, facts, sent;
    for (int k = 1; k <= 300; ++k)
        zd1 << QStringLiteral("Sentence %1=x=y=Zdanie %1=").arg(k);
    for (int k = 1; k <= 200; ++k) {
        facts << QStringLiteral("Czy wiesz, że fakt %1 jest prawdziwy?").arg(k);
        sent << QStringLiteral("Maxim %1=Sentencja %1=Autor %1=Opis %1=").arg(k);
    }
    out.write(baseDir + "zd1.txt", text::AnsiFileBytes(zd1));
    out.write(baseDir + "fakty.txt", text::AnsiFileBytes(facts));
    out.write(baseDir + "sent.txt", text::AnsiFileBytes(sent));

    // The course list and the learner's own exercises.
    QStringList packages;
    QStringList packageNames;
    for (int p = 1; p <= spec.packages; ++p) {
        // The first digit alternates 7 for odd packages and 8 for even ones, followed by two
        // digits of p % 100. p = 1 gives "701_pakiet1" and p = 2 gives "802_pakiet2".
        const QString name = QStringLiteral("%1%2_pakiet%3").arg(p % 2 ? 7 : 8).arg(text::ZeroPad(2, p % 100)).arg(p);
        packageNames << name;
        packages << QStringLiteral("%1=%2=Pakiet ćwiczeń %3=").arg(p % 2 ? 7 : 8).arg(name).arg(p);
    }
    out.write(baseDir + "cwa_s.txt", text::AnsiFileBytes(packages));
    QStringList own;
    for (int e = 1; e <= spec.ownExercises; ++e) {
        QString line = QStringLiteral("9=2ex-%1=Ćwiczenie własne %2").arg(text::ZeroPad(4, e)).arg(e);
        for (int k = 0; k < 20; ++k)
            line += QLatin1Char('=') + text::ZeroPad(5, 1 + (e * 31 + k * 17) % spec.words);
        own << line;
    }
    out.write(baseDir + "cwa_su_u.txt", text::UnicodeFileBytes(own));

    // Results: every package's list entry followed by its results, own exercises last.
    const platform::TDateTime day = 46000.0;
    QByteArray resultBytes;
    // Each package gets at least one record, which is its list entry. With smallSpec, 30 - 2 = 28
    // records are spread as 5, 5, 5, 5, 4, 4, since the first 28 % 6 = 4 packages get one extra.
    const int courseRecords = qMax(spec.packages, spec.resultRecords - spec.ownExercises);
    for (int p = 0; p < spec.packages; ++p) {
        const int records = courseRecords / spec.packages + (p < courseRecords % spec.packages ? 1 : 0);
        results::TCwInfo entry;
        entry.Name = packageNames[p].toLower();
        entry.Title = QStringLiteral("Pakiet ćwiczeń %1").arg(p + 1);
        entry.Kind = p % 2 ? 81 : 80;
        entry.Digit = static_cast<quint8>(text::StrToIntOrZero(packageNames[p].mid(4, 1)));
        entry.ResultDate = day;
        // For "701_pakiet1", this gives "01".
        entry.ShortText = packageNames[p].mid(1, 2);
        resultBytes += results::EncodeCwInfo(entry);
        for (int r = 1; r < records; ++r) {
            results::TCwInfo result = entry;
            // Result kinds cycle through 1..18, and the level rises by one after each 18 results.
            result.Kind = static_cast<quint8>(1 + (r - 1) % 18);
            result.Level = static_cast<quint8>((r - 1) / 18);
            result.ResultDate = day + rng.below(300) + 0.5;
            result.Score = static_cast<quint8>(rng.below(101));
            result.TimesDone = 1 + rng.below(9);
            result.Completed = static_cast<quint8>(rng.below(2));
            resultBytes += results::EncodeCwInfo(result);
        }
    }
    // Own exercises get a list entry of kind 82 and no results.
    for (int e = 1; e <= spec.ownExercises; ++e) {
        results::TCwInfo entry;
        entry.Name = QStringLiteral("2ex-%1").arg(text::ZeroPad(4, e));
        entry.Title = QStringLiteral("Ćwiczenie własne %1").arg(e);
        entry.Kind = 82;
        entry.Digit = 0;
        entry.ResultDate = day;
        entry.ShortText = QStringLiteral("ex");
        resultBytes += results::EncodeCwInfo(entry);
    }
    out.write(userDir + spec.baseId, resultBytes);

    // A repetition record for every unit, in item order, answer flags folded in.
    QByteArray repetitionBytes;
    repetitionBytes.reserve(ItemCount * repetitions::kRecordSize);
    // Records are drawn in item order, and each one takes many draws, so adding a field here
    // changes every later random value.
    for (int n = 1; n <= ItemCount; ++n) {
        repetitions::TRepetitionRec rec;
        rec.Code = ItemCode[n];
        rec.FirstDate = day - 400 + rng.below(300);
        rec.LastDate = rec.FirstDate + rng.below(90) + 0.25;
        rec.RepetitionNo = rng.below(12);
        rec.Interval = 1 + rng.below(120);
        rec.PrevInterval = rng.below(60);
        rec.Factor = 1.3 + rng.below(170) / 100.0;
        // KindState is filled at indexes 1..18. Each value is 0..2, with kFlagOffset added on
        // about a quarter of draws.
        for (int j = 1; j <= 18; ++j)
            rec.KindState[j] = static_cast<std::uint8_t>(rng.below(3) + (rng.below(4) == 0 ? repetitions::kFlagOffset : 0));
        rec.Known() = n % 97 == 0 ? 1 : 0;
        rec.InTrash() = n % 89 == 0 ? 1 : 0;
        rec.WrongAnswers = static_cast<std::uint8_t>(rng.below(6));
        repetitionBytes += repetitions::EncodeRecord(rec);
    }
    out.write(userDir + spec.baseId + QStringLiteral(".p"), repetitionBytes);

    // The recording of unit 1, which the login looks for to tell whether the recordings are
    // there: a tenth of a second of silence.
    {
        sound::PcmFormat format;
        format.channels = 1;
        format.sampleRate = 22050;
        // Item 1 is word code 1 with sound kind 0, so its sound is "1". The padded code then
        // supplies the folder parts and the file name.
        const QString d = text::ZeroPad(5, ItemSound[1].toInt());
        const QString folder = baseDir + QStringLiteral("bonus/wav/D_%1/dd_%2/").arg(d.left(2), d.left(3));
        if (QDir().mkpath(folder))
            out.write(folder + d + QStringLiteral(".wav"), sound::EncodeWav16(QByteArray(2205 * 2, '\0'), format));
        else
            out.error = QStringLiteral("cannot create ") + folder;
    }

    // The learner's profile in the user list, unless the list already has one for the folder.
    if (const int id = shell::parseUserId(spec.userFolder); id > 0) {
        const QString listFile = root + QStringLiteral("usr_v2.t");
        shell::UserList users;
        bool listed = false;
        if (!users.load(listFile)) {
            out.error = listFile + QStringLiteral(": cannot be read");
        } else {
            // Only a valid entry with the same id counts as already listed.
            for (const shell::UserEntry &e : users.entries())
                listed = listed || (e.valid && e.id == id);
            if (!listed) {
                shell::UserEntry learner;
                learner.id = id;
                learner.name = spec.learnerName;
                users.append(learner);
                if (!users.save(listFile))
                    out.error = listFile + QStringLiteral(": cannot be written");
            }
        }
    }

    // Settings: the defaults at the fourth login, so the next save moves the five-step backups.
    settings::ResetUserSettings();
    settings::SessionCounter = 4;
    settings::HintF1Shown = true;
    settings::LastRepetitionCount = ItemCount;
    out.write(userDir + spec.baseId + QStringLiteral(".ustaw"), text::AnsiFileBytes(settings::UserSettingsLines()));
    // The second reset leaves the shared settings at their defaults for whatever runs after the
    // generator.
    settings::ResetUserSettings();

    // Every step above runs even after a failure, though writes after the first failure are
    // skipped; only the first recorded error is reported.
    ClearWordBase();
    if (!out.error.isEmpty()) {
        if (error)
            *error = out.error;
        return false;
    }
    return true;
}

} // namespace basegen
