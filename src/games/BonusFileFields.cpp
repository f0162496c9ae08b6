/*
 * Small readers for the bonus file parsers. Each label width is clamped to the line's length, so a
 * short line gives an empty value instead of reading past its end.
 */
#include "games/BonusFileFields.h"

#include "core/TextRoutines.h"

#include <QFileInfo>

namespace bonus {

QString ValueAfterLabel(const QString &line, int labelWidth)
{
    return text::Trim(QStringView(line).mid(qMin<qsizetype>(labelWidth, line.size())));
}

QString InstructionAfterLabel(const QString &line, int labelWidth)
{
    const QString rest = line.mid(qMin<qsizetype>(labelWidth, line.size()));
    const qsizetype eq = rest.indexOf(QLatin1Char('='));
    return text::Trim(eq < 0 ? QStringView(rest) : QStringView(rest).left(eq));
}

std::optional<int> FileNumber(const QString &value)
{
    bool ok = false;
    const int n = text::Trim(value).toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

QStringList FieldsUntilEmpty(const QString &line, int firstField, int cap)
{
    const QStringList parts = line.split(QLatin1Char('='));
    QStringList out;
    // firstField counts from 1: with "A=x=y==z" and firstField 2 the result is ["x", "y"], because
    // the empty field stops the read.
    for (qsizetype i = firstField - 1; i < parts.size() && out.size() < cap; ++i) {
        if (parts[i].isEmpty())
            break;
        out.append(parts[i]);
    }
    return out;
}

QString DamagedFileMessage(const QString &fileName)
{
    return QStringLiteral("Błąd w pliku ćwiczenia: ") + QFileInfo(fileName).fileName();
}

} // namespace bonus
