#include "wordbase/QaImport.h"

#include "core/TextRoutines.h"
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

// The information box holds four short lines: a refused line is quoted, and a file named, by
// its beginning when it is long.
constexpr int QuotedLineLength = 20;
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
            if (body.startsWith(QChar(0xFEFF)))
                body.remove(0, 1);
        } else {
            out.encoding = Encoding::Cp1250;
            body = platform::fromCp1250(bytes);
        }
    }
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

ImportReport ImportQaLines(const QStringList &lines, int groupCode)
{
    using namespace wordbase;
    ImportReport report;
    const auto refuse = [&report](const QaLine &line, const QStringList &why) {
        if (++report.refused == 1) {
            report.firstRefusedNumber = line.number;
            report.firstRefusedLine = line.text;
            report.firstRefusedWhy = why;
        }
    };
    const int countBefore = ItemCount;
    itemeditor::EditorSession session;
    for (const QaLine &line : ParseQaLines(lines)) {
        if (!line.separated) {
            refuse(line, {QStringLiteral("Brak znaku oddzielającego pytanie od odpowiedzi (tabulator lub „=”).")});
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
        if (stored.result != itemeditor::StoreResult::Stored) {
            refuse(line, stored.messages);
            continue;
        }
        report.addedItems.append(stored.index);
    }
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

QString ReportMessage(const ImportReport &r)
{
    if (!r.saved)
        return QStringLiteral("Nie udało się zapisać jednostek na dysku. Nie dodano żadnej jednostki.");
    QString text = QStringLiteral("Dodano jednostek: %1, odrzucono wierszy: %2.").arg(r.added).arg(r.refused);
    if (r.refused > 0) {
        // The first reason is enough to mend the line; the box has no room for more.
        text += QStringLiteral("\nPierwszy odrzucony wiersz %1: „%2”\n%3")
                    .arg(r.firstRefusedNumber)
                    .arg(beginningOf(r.firstRefusedLine.trimmed(), QuotedLineLength), r.firstRefusedWhy.value(0));
    }
    return text;
}

} // namespace qaimport
