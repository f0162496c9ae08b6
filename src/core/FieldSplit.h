#pragma once
// The fields of a separated line ("code=text=kind="), found in one pass. The data files differ
// in what a missing separator means, so each field tells whether it was reached at all
// (enough separators before it) and whether its closing separator is there; a field that is
// not closed runs to the end of the line.
#include <QChar>
#include <QStringView>
#include <array>

namespace text {

struct TextField
{
    QStringView text;     // not trimmed; empty when the field was not reached
    qsizetype start = 0;  // position of the field's first character in the line
    bool found = false;   // the line has the separators in front of it
    bool closed = false;  // its own separator follows it

    // The text when the field is closed, else nothing.
    QStringView closedText() const { return closed ? text : QStringView(); }
};

class FieldSplit
{
public:
    static constexpr int MaxSeparators = 16;

    // Looks at the first `separators` separators of s only (at most MaxSeparators), so
    // field separators + 1 runs to the end of the line whatever it holds.
    FieldSplit(QStringView s, QChar sep, int separators = MaxSeparators);

    // Field k, counted from 1; not found for k < 1 or beyond the separators looked at + 1.
    // Inline: a unit line asks for a dozen fields.
    TextField field(int k) const
    {
        TextField f;
        if (k < 1 || k - 1 > m_count)
            return f;
        f.found = true;
        f.start = m_at[k - 1] + 1;
        f.closed = k <= m_count;
        const qsizetype end = f.closed ? m_at[k] : m_s.size();
        f.text = QStringView(m_s.utf16() + f.start, end - f.start);
        return f;
    }
    // How many separators were found (at most the number looked at).
    int separators() const { return m_count; }

private:
    QStringView m_s;
    int m_limit = 0;
    int m_count = 0;
    std::array<qsizetype, MaxSeparators + 1> m_at{}; // m_at[k]: position of separator k
};

} // namespace text
