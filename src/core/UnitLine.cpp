/*
 * Converts between one line of a unit file and one entry of the word base tables. ParseUnitLine
 * reads the fixed-column header and the "="-separated fields into a UnitFields, StoreUnitFields
 * moves those into the Item* tables at an index, and ReadUnitLine does both in turn. In the other
 * direction, UnitHeaderFits checks that an entry's header numbers fit their columns, and
 * FormatUnitLine builds the line with a marker chosen from the entry's type. The reader's marker
 * cases and the writer's marker choice must stay matched, or plurals and alternatives trade
 * places.
 */
#include "core/UnitLine.h"

#include "core/FieldSplit.h"
#include "core/TextRoutines.h"
#include "core/WordBase.h"

namespace wordbase {

namespace {

bool isBlank(QChar c)
{
    // Every code point up to 32, the space and the control characters, counts as blank.
    return c.unicode() <= 32;
}

// A whole number as the header needs it: optional blanks in front, optional sign, digits.
bool parseInt(QStringView s, int &value)
{
    // Only leading blanks are skipped; the rest goes whole to text::ToInt. If nothing is left or
    // the conversion fails, the result is false and value is left untouched, so the caller's 0
    // stays.
    qsizetype i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    s = s.mid(i);
    if (s.isEmpty())
        return false;
    bool ok = false;
    const int v = text::ToInt(s, &ok);
    if (!ok)
        return false;
    value = v;
    return true;
}

// Tolerant conversion: blank gives 0.
bool parseIntOrZero(QStringView s, int &value)
{
    // Here a blank column is valid and means 0: a level column holding a space gives 0, which
    // ParseUnitLine then turns into 2 for all but the earlier version's lines.
    s = text::TrimmedView(s);
    if (s.isEmpty()) {
        value = 0;
        return true;
    }
    return parseInt(s, value);
}

constexpr int fieldsOf(UnitLineFormat f)
{
    return f == UnitLineFormat::Base ? 10 : f == UnitLineFormat::Update ? 11 : 9;
}

} // namespace

int UnitLineCode(QStringView line)
{
    // Reads the code from characters 5 to 9: "00042" in "03 100042 25 Haus = ..." gives 42. A
    // damaged code gives 0, the same as a line without a code.
    int code = 0;
    if (!parseInt(line.mid(4, 5), code))
        return 0;
    return code;
}

bool ParseUnitLine(QStringView line, UnitLineFormat format, UnitFields &f)
{
    // Field k lies between the k-th and the next "="; one not closed is empty.
    const text::FieldSplit fields(line, u'=', fieldsOf(format));
    // Split field 1 is the header and text, so field k of the line is split field k+1, trimmed.
    auto fieldView = [&](int k) { return text::TrimmedView(fields.field(k + 1).closedText()); };
    auto field = [&](int k) { return fieldView(k).toString(); };

    bool ok = true;
    int group = 0;
    if (!parseInt(text::TrimmedView(line.mid(0, 2)), group))
        ok = false;
    int soundKind = 0;
    if (!parseIntOrZero(line.mid(3, 1), soundKind))
        ok = false;
    int code = 0;
    if (!parseInt(line.mid(4, 5), code))
        ok = false;
    int level = 0;
    if (!parseIntOrZero(line.mid(10, 1), level))
        ok = false;
    int pos = 0;
    if (!parseInt(line.mid(11, 1), pos))
        ok = false;
    // A level or part of speech of 0, whether blank or written, becomes 2 or 4 for base, update
    // and changed lines; the earlier version's lines keep 0.
    if (format != UnitLineFormat::Old) {
        if (level == 0)
            level = 2;
        if (pos == 0)
            pos = 4;
    }

    f.group = group;
    f.soundKind = static_cast<quint8>(soundKind);
    f.code = code;
    f.level = level;
    f.partOfSpeech = pos;

    // The text runs from character 14 to two characters before the first "=".
    const text::TextField head = fields.field(1);
    // In "03 100042 25 Haus = house =...", the part before the first "=" is 18 characters, so 4
    // are taken from character 13, giving "Haus". With no "=" at all, or nothing past the header,
    // the text is empty.
    const qsizetype textLength = head.text.size() - 14;
    f.text = head.closed && textLength > 0 ? text::Trim(line.mid(13, textLength)) : QString();

    f.meaning = field(1);
    f.plural = field(2);
    f.synonyms = field(3);
    f.comment = field(4);
    // The sound and the marker are looked at before anything is kept of them.
    const QStringView sound = fieldView(5);
    // For sound kinds 0 and 2, a number 0 in the sound field, such as "0" or "00", means no
    // recording; with any other kind, "0" is kept as a file name.
    bool noSound = sound.isEmpty();
    if (!noSound && (soundKind == 0 || soundKind == 2)) {
        int n = 0;
        noSound = parseIntOrZero(sound, n) && n == 0;
    }
    f.sound = noSound ? QString() : sound.toString();
    f.sound2 = field(6);
    f.hintR = field(7);
    const QStringView marker = fieldView(8);

    // Only some markers fill these, so they are cleared first, and a UnitFields reused for the
    // next line carries nothing over.
    f.sentSynonyms.clear();
    f.sentHint.clear();
    f.meaning2.clear();
    f.hintW.clear();
    f.isQs = 0;
    if (format == UnitLineFormat::Old) {
        if (marker == QLatin1String("s")) {
            f.type = TypeQuestionAnswer;
            f.isQs = 1;
        } else {
            f.type = TypeWord;
        }
    } else {
        if (marker == QLatin1String("qs")) {
            f.type = TypeQuestionAnswer;
            f.isQs = 1;
        } else if (marker == QLatin1String("n")) {
            f.type = TypeWord;
        } else if (marker == QLatin1String("z")) {
            f.type = TypeSentence;
            f.sentSynonyms = f.plural;
            f.sentHint = f.hintR;
        } else if (marker == QLatin1String("q")) {
            f.type = TypeQuestionAnswer;
            // Field 2 lands in both the plural and the alternatives while isQs stays 0; the
            // non-empty alternatives make FormatUnitLine write it as "q" again.
            f.sentSynonyms = f.plural;
        } else {
            f.type = TypeWord;
        }
        f.meaning2 = field(9);
        if (format == UnitLineFormat::Update)
            f.hintW = field(10);
    }
    return ok;
}

void StoreUnitFields(UnitFields &&f, int i, UnitLineFormat format)
{
    ItemGroup[i] = f.group;
    ItemSoundKind[i] = f.soundKind;
    ItemCode[i] = f.code;
    ItemLevel[i] = f.level;
    ItemPartOfSpeech[i] = f.partOfSpeech;
    ItemText[i] = std::move(f.text);
    ItemMeaning[i] = std::move(f.meaning);
    ItemPlural[i] = std::move(f.plural);
    ItemSynonyms[i] = std::move(f.synonyms);
    ItemComment[i] = std::move(f.comment);
    ItemSound[i] = std::move(f.sound);
    ItemSound2[i] = std::move(f.sound2);
    ItemHintR[i] = std::move(f.hintR);
    ItemType[i] = f.type;
    ItemIsQs[i] = f.isQs;
    ItemSentSynonyms[i] = std::move(f.sentSynonyms);
    ItemMeaning2[i] = std::move(f.meaning2);
    ItemHintW[i] = std::move(f.hintW);
    if (format != UnitLineFormat::Old) {
        ItemSentHint[i] = std::move(f.sentHint);
        ItemSearchKey[i].clear();
    }
    ItemUserComment[i].clear();
    ItemUserCommentType[i] = 0;
    ItemChanged[i] = 0;
    // NextUserItemCode only ever grows here: after codes 42 and then 17 it is at least 42.
    if (f.code > NextUserItemCode)
        NextUserItemCode = f.code;
}

bool ReadUnitLine(QStringView line, int i, UnitLineFormat format)
{
    UnitFields fields;
    const bool ok = ParseUnitLine(line, format, fields);
    StoreUnitFields(std::move(fields), i, format);
    return ok;
}

bool UnitHeaderFits(int i, UnitLineTarget target)
{
    // The user file always writes sound kind "1", so that is the kind that must fit there,
    // whatever the entry holds.
    const int kind = target == UnitLineTarget::UserItems ? 1 : ItemSoundKind[i];
    return text::ZeroPad(2, ItemGroup[i]).size() == 2 && text::ZeroPad(1, kind).size() == 1
        && ItemCode[i] >= 1 && ItemCode[i] <= 99999 && ItemLevel[i] >= 0 && ItemLevel[i] <= 9
        && ItemPartOfSpeech[i] >= 0 && ItemPartOfSpeech[i] <= 9;
}

QString FormatUnitLine(int i, UnitLineTarget target)
{
    const bool changedFile = target == UnitLineTarget::ChangedItems;
    QString line;
    line.reserve(64 + ItemText[i].size() + ItemMeaning[i].size() + ItemComment[i].size());
    line += text::ZeroPad(2, ItemGroup[i]);
    line += QLatin1Char(' ');
    line += changedFile ? text::ZeroPad(1, ItemSoundKind[i]) : QStringLiteral("1");
    line += text::ZeroPad(5, ItemCode[i]);
    line += QLatin1Char(' ');
    // Level and part of speech are written unpadded, so each takes one column only while
    // UnitHeaderFits holds; a level of 12 would move the text and every field after it one column
    // right.
    line += QString::number(ItemLevel[i]);
    line += QString::number(ItemPartOfSpeech[i]);
    line += QLatin1Char(' ');
    line += ItemText[i];
    // The single space before "=" is the one character ParseUnitLine drops after the text when it
    // subtracts 14.
    line += QLatin1String(" = ");
    line += ItemMeaning[i];
    line += QLatin1String(" =");

    const int type = ItemType[i];
    // Field 2 carries the plural of a word and the alternatives of a sentence or question.
    // A question-answer item without alternatives of its own keeps its plural there under the
    // "qs" marker, so a word switched to question-answer and back still has it. A "q" item read
    // from a file has its alternatives in both tables; it must stay "q", or the reader would
    // take them for a plural and the learner would lose them.
    QString marker;
    QString field2;
    QString hint;
    if (type == TypeSentence) {
        field2 = ItemSentSynonyms[i];
        hint = ItemSentHint[i];
        marker = QStringLiteral("z");
    } else if (type == TypeQuestionAnswer) {
        hint = ItemHintR[i];
        const bool hasAlternatives = !ItemSentSynonyms[i].isEmpty();
        // A question-answer item with plural "Häuser", no alternatives and isQs 0 is written as
        // "qs" with "Häuser" in field 2, and ParseUnitLine reads it back with isQs 1.
        if (!hasAlternatives && (ItemIsQs[i] == 1 || !ItemPlural[i].isEmpty())) {
            field2 = ItemPlural[i];
            marker = QStringLiteral("qs");
        } else {
            field2 = ItemSentSynonyms[i];
            marker = QStringLiteral("q");
        }
    } else {
        field2 = ItemPlural[i];
        hint = ItemHintR[i];
        marker = QStringLiteral("n");
    }
    line += field2;
    line += QLatin1String("= ");
    line += ItemSynonyms[i];
    line += QLatin1String("= ");
    line += ItemComment[i];
    line += QLatin1String(" =");
    line += ItemSound[i];
    line += QLatin1String(" =");
    line += ItemSound2[i];
    line += QLatin1String(" =");
    line += hint;

    const QString &meaning2 = ItemMeaning2[i];
    if (marker == QLatin1String("n")) {
        // Words keep their second translation too; an empty one gives the usual form.
        line += QLatin1String("= n = ");
        if (!meaning2.isEmpty()) {
            line += meaning2;
            line += QLatin1Char(' ');
        }
        // In the changed-items file, "abc" gives "= n = abc =" and an empty second translation
        // gives "= n = ="; the user file gives "= n = abc = " and "= n = = ", with a space before
        // hint W.
        line += changedFile && meaning2.isEmpty() ? QLatin1String("=") : QLatin1String("= ");
        if (changedFile && !meaning2.isEmpty())
            line.chop(1);
    } else if (marker == QLatin1String("z")) {
        line += QLatin1String("= z = ");
        line += meaning2;
        line += QLatin1String(" =");
    } else {
        line += QLatin1String("= ");
        line += marker;
        line += QLatin1String(" =");
        line += meaning2;
        line += QLatin1String(" =");
    }
    line += ItemHintW[i];
    line += QLatin1Char('=');
    return line;
}

} // namespace wordbase
