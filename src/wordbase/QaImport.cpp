#include "wordbase/QaImport.h"

#include "core/TextRoutines.h"
#include "core/TypedTextChecks.h"
#include "core/UserMessages.h"
#include "core/UnitFiles.h"
#include "core/Utf16File.h"
#include "core/WordBase.h"
#include "platform/Cp1250.h"
#include "wordbase/ItemEditorLogic.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace qaimport {

namespace {

// A file is named by its beginning when it is long.
constexpr int ShownNameLength = 40;

QString beginningOf(QString text, int length)
{
    text.replace(u'\t', u' ');
    return text::QuotedExcerpt(text, length, u"…");
}

QStringList splitLines(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    // The line end of the last line ends no further line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool holdsOnlyText(const QString &text)
{
    if (!QStringView(text).isValidUtf16())
        return false;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n')
            return false;
    }
    return true;
}

QString notText(const QString &fileName)
{
    return QStringLiteral("Plik %1 nie jest plikiem tekstowym.").arg(beginningOf(fileName, ShownNameLength));
}

} // namespace

DecodedFile DecodeQaText(const QByteArray &bytes, const QString &fileName)
{
    DecodedFile out;
    QString body;
    if (bytes.startsWith("\xFF\xFE")) {
        out.encoding = Encoding::Utf16LE;
        // The program's own UTF-16 reader; it ends lines at CR only, so a line may still hold
        // an LF that the split below honours.
        body = text::ReadUnicodeLines(bytes).join(u'\r');
    } else if (bytes.startsWith("\xFE\xFF")) {
        out.encoding = Encoding::Utf16BE;
        QStringDecoder decoder(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
        body = decoder(bytes);
        if (decoder.hasError()) {
            out.error = notText(fileName);
            return out;
        }
    } else {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        body = decoder(bytes);
        if (!decoder.hasError()) {
            out.encoding = Encoding::Utf8;
        } else {
            out.encoding = Encoding::Cp1250;
            body = platform::fromCp1250(bytes);
        }
    }
    // A mark at the start, or inside where files were glued together: the units' file would
    // lose it at the next read.
    text::DropByteOrderMarks(body);
    if (!holdsOnlyText(body)) {
        out.error = notText(fileName);
        return out;
    }
    out.lines = splitLines(body);
    out.ok = true;
    return out;
}

QList<QaLine> ParseQaLines(const QStringList &lines)
{
    QList<QaLine> out;
    for (int k = 0; k < lines.size(); ++k) {
        const QString trimmed = lines[k].trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        QaLine line;
        line.number = k + 1;
        line.text = lines[k];
        const QString &raw = lines[k];
        qsizetype cut = -1;
        for (qsizetype p = 0; p < raw.size() && cut < 0; ++p)
            if (raw[p] == u'\t' || raw[p] == u'=')
                cut = p;
        if (cut >= 0) {
            line.separated = true;
            line.question = raw.left(cut);
            line.answer = raw.mid(cut + 1);
        }
        out.append(line);
    }
    return out;
}

namespace {

// Which check of the editor refused the line, asked in the order the editor makes them.
Refusal refusalOf(const itemeditor::StoreOutcome &stored, const QaLine &line)
{
    if (stored.result == itemeditor::StoreResult::BaseFull)
        return Refusal::BaseFull;
    if (stored.result == itemeditor::StoreResult::NoFreeCode)
        return Refusal::NoFreeCode;
    const QString question = line.question.trimmed();
    const QString answer = line.answer.trimmed();
    if (!text::SeparatorRefusal(answer).isEmpty())
        return Refusal::SecondSeparator;
    if (question.isEmpty())
        return Refusal::NoQuestion;
    if (answer.isEmpty())
        return Refusal::NoAnswer;
    if (question.size() > LongestQuestion)
        return Refusal::QuestionTooLong;
    if (answer.size() > LongestAnswer)
        return Refusal::AnswerTooLong;
    return Refusal::Other;
}

// Lines are quoted in the list by a beginning long enough to find them in the file.
constexpr int ListedLineLength = 40;

} // namespace

QString RefusalText(Refusal why)
{
    switch (why) {
    case Refusal::NoSeparator: return QStringLiteral("Brak tabulatora lub „=”!");
    case Refusal::SecondSeparator: return text::SeparatorRefusal(u"=");
    case Refusal::NoQuestion: return itemeditor::NoForeignTextMessage(wordbase::TypeQuestionAnswer);
    case Refusal::NoAnswer: return itemeditor::NoMeaningMessage();
    case Refusal::QuestionTooLong: return QStringLiteral("Pytanie ponad %1 znaków!").arg(LongestQuestion);
    case Refusal::AnswerTooLong: return QStringLiteral("Odpowiedź ponad %1 znaków!").arg(LongestAnswer);
    case Refusal::BaseFull: return itemeditor::BaseFullMessage();
    case Refusal::NoFreeCode: return itemeditor::NoFreeCodeMessage();
    case Refusal::Other: break;
    }
    return QStringLiteral("Inny błąd!");
}

ImportReport ImportQaLines(const QStringList &lines, int groupCode)
{
    using namespace wordbase;
    ImportReport report;
    const QList<QaLine> unitLines = ParseQaLines(lines);
    // The editor's message is told only for a reason the import has no name of its own for.
    const auto told = [](Refusal why, const itemeditor::StoreOutcome &stored) {
        const QString text = RefusalText(why);
        return why == Refusal::Other && !stored.messages.isEmpty() ? text + u' ' + stored.messages.first() : text;
    };
    const auto refuse = [&report](const QaLine &line, Refusal why, const QString &message) {
        ++report.refused;
        ++report.refusedFor[size_t(why)];
        if (report.refusedLines.size() < MaxListedLines)
            report.refusedLines.append({line.number, line.number, beginningOf(line.text.trimmed(), ListedLineLength), message});
        else
            ++report.unlisted;
    };
    const int countBefore = ItemCount;
    core::UserMessages &ui = core::messages();
    ui.startProgress(QStringLiteral("Importuję pytania..."), int(lines.size()));
    itemeditor::EditorSession session;
    session.meaningLimit = LongestAnswer;
    for (qsizetype k = 0; k < unitLines.size(); ++k) {
        const QaLine &line = unitLines[k];
        ui.setProgress(line.number);
        if (!line.separated) {
            refuse(line, Refusal::NoSeparator, RefusalText(Refusal::NoSeparator));
            continue;
        }
        // What the editor's form holds for a new question typed into it: its level, part of
        // speech and every other field as the form opens.
        itemeditor::EditorFields f;
        f.kind = TypeQuestionAnswer;
        f.ang = line.question;
        f.pol = line.answer;
        f.groupCode = groupCode;
        // The store routine takes the next free code itself, as for a form prepared afresh.
        const itemeditor::StoreOutcome stored = itemeditor::StoreEditedItem(session, f);
        if (stored.result == itemeditor::StoreResult::Stored) {
            report.addedItems.append(stored.index);
            continue;
        }
        const Refusal why = refusalOf(stored, line);
        const QString message = told(why, stored);
        if (why != Refusal::BaseFull && why != Refusal::NoFreeCode) {
            refuse(line, why, message);
            continue;
        }
        // No later line can get a unit either: the rest are refused for the same reason
        // untried, listed as one run.
        const int rest = int(unitLines.size() - k);
        report.refused += rest;
        report.refusedFor[size_t(why)] += rest;
        report.refusedLines.append({line.number, unitLines.last().number,
                                    beginningOf(line.text.trimmed(), ListedLineLength), message});
        break;
    }
    ui.endProgress();
    report.added = int(report.addedItems.size());
    if (report.added == 0)
        return report;
    if (!SaveUserItems().ok) {
        // The new units never reached the file: they leave the tables again rather than stand in
        // memory until a later save, and the learner is told nothing was added (the saver has
        // already named the file it could not write).
        for (int i = countBefore + 1; i <= ItemCount; ++i)
            ClearItem(i);
        ItemCount = countBefore;
        InvalidateItemIndex();
        report.saved = false;
        report.added = 0;
        report.addedItems.clear();
    }
    return report;
}

DecodedFile ReadQaFile(const QString &path)
{
    DecodedFile out;
    const QString name = QFileInfo(path).fileName();
    const QString shownName = beginningOf(name, ShownNameLength);
    const QString tooLarge =
        QStringLiteral("Plik %1 jest za duży (najwyżej %2 MB).").arg(shownName).arg(MaxFileBytes >> 20);
    QFile file(path);
    if (file.size() > MaxFileBytes) {
        out.error = tooLarge;
        return out;
    }
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(MaxFileBytes + 1);
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        out.error = QStringLiteral("Nie mogę odczytać pliku: ") + shownName;
        return out;
    }
    // The file may have grown since its size was asked.
    if (bytes.size() > MaxFileBytes) {
        out.error = tooLarge;
        return out;
    }
    return DecodeQaText(bytes, name);
}

QString UnreadableMessage(const DecodedFile &file)
{
    return file.error + QStringLiteral(" Nie dodano żadnej jednostki.");
}

namespace {

// "Brak pytania! (2); Odpowiedź ponad 450 znaków! (50)."
QString countsOfReasons(const ImportReport &r)
{
    QStringList parts;
    for (int k = 0; k < RefusalKinds; ++k)
        if (r.refusedFor[size_t(k)] > 0)
            parts.append(QStringLiteral("%1 (%2)").arg(RefusalText(Refusal(k))).arg(r.refusedFor[size_t(k)]));
    return parts.join(QStringLiteral("; ")) + u'.';
}

} // namespace

QString ReportMessage(const ImportReport &r)
{
    if (!r.saved)
        return QStringLiteral("Nie udało się zapisać jednostek na dysku. Nie dodano żadnej jednostki.");
    const QString text = QStringLiteral("Dodano jednostek: %1, odrzucono wierszy: %2.").arg(r.added).arg(r.refused);
    if (!OffersRefusedList(r))
        return text;
    return text + u' ' + countsOfReasons(r) + QStringLiteral("\nSkopiować ich listę do schowka?");
}

bool OffersRefusedList(const ImportReport &r)
{
    return r.saved && r.refused > 0;
}

QString RefusedList(const ImportReport &r)
{
    QStringList out;
    out.append(QStringLiteral("Odrzucone wiersze: %1. %2").arg(r.refused).arg(countsOfReasons(r)));
    out.append(QString());
    bool unlistedTold = false;
    for (const RefusedLine &line : r.refusedLines) {
        // The run of lines refused untried comes last, after the lines left out.
        if (line.lastNumber > line.number && r.unlisted > 0) {
            out.append(QStringLiteral("… i %1 dalszych odrzuconych wierszy.").arg(r.unlisted));
            unlistedTold = true;
        }
        if (line.lastNumber > line.number)
            out.append(QStringLiteral("Wiersze %1–%2: %3").arg(line.number).arg(line.lastNumber).arg(line.why));
        else
            out.append(QStringLiteral("Wiersz %1: „%2” – %3").arg(line.number).arg(line.beginning, line.why));
    }
    if (r.unlisted > 0 && !unlistedTold)
        out.append(QStringLiteral("… i %1 dalszych odrzuconych wierszy.").arg(r.unlisted));
    return out.join(u'\n') + u'\n';
}

} // namespace qaimport
