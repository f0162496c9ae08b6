/*
 * Builds and plays a word-search grid indexed 1..GridSize in both directions. build draws eligible
 * pool entries and hands them to buildFromWords. buildFromWords places each word across or down
 * within RunLimit, letting crossings share only matching letters, then fills the other cells from
 * the course's alphabet. Five parallel arrays share the state: placed letters, shown letters, the
 * 1-based word index, the drawn face and the found flag. Play alternates two presses with one
 * evaluate, which matches the straight run between them against unfound words. reveal ends the
 * round.
 */
#include "games/WordSearchBoard.h"

#include "core/Random.h"
#include "core/WordBase.h"

namespace games {
namespace {

constexpr QChar FreeMark = QChar(0);
constexpr int Spanish = 4, Italian = 5, Russian = 6;

bool inGrid(int column, int row)
{
    return column >= 1 && column <= GridSize && row >= 1 && row <= GridSize;
}

} // namespace

// QChar::toUpper maps each unit to exactly one unit, unlike QString::toUpper, which can lengthen a
// string. Surrogates are skipped, so the length, and with it the number of grid cells, is kept.
QString UpperCaseKeepingLength(const QString &text)
{
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (!out[i].isSurrogate())
            out[i] = out[i].toUpper();
    return out;
}

// Uppercases the word and strips one leading article for Spanish or Italian, e.g. "il gatto"
// becomes "GATTO" and "l'acqua" becomes "ACQUA". Other languages keep the whole text.
QString HiddenWord(const QString &text, int language)
{
    QString w = UpperCaseKeepingLength(text);
    QStringList articles;
    if (language == Spanish)
        articles = {"LA ", "EL ", "LAS ", "LOS "};
    else if (language == Italian)
        articles = {"LA ", "IL ", "LO ", "L'", "LE ", "GLI ", "I "};
    for (const QString &a : articles)
        if (w.startsWith(a))
            w = w.mid(a.size());
    return w;
}

void WordSearchBoard::build(GamesPool &pool, int language)
{
    // Only entries that are usable and long enough can be picked; drawing from that list
    // (instead of retrying the whole pool) ends however small the pool is.
    QVector<int> eligible;
    // Pool positions run from 1 to Count, and only entries marked Usable with at least 4
    // characters qualify.
    for (int k = 1; k <= pool.Count; ++k)
        if (pool.Marks[k] == Usable && wordbase::ItemText[pool.Entries[k]].size() >= 4)
            eligible.append(k);
    // At most MaxHiddenWords are drawn, and never more than the eligible entries.
    const int n = qMin(qMin(pool.Usable, MaxHiddenWords), int(eligible.size()));
    QVector<HiddenWordEntry> picked;
    for (int i = 0; i < n; ++i) {
        // takeAt removes the drawn position, so no entry is picked twice.
        const int k = eligible.takeAt(core::randomInt(int(eligible.size())));
        HiddenWordEntry e;
        e.item = pool.Entries[k];
        e.poolPosition = k;
        e.word = wordbase::ItemText[e.item];
        e.meaning = wordbase::ItemMeaning[e.item];
        picked.append(e);
    }
    buildFromWords(picked, language);
    // Only words that were actually placed are taken from the pool; words that were left out stay
    // available.
    for (const HiddenWordEntry &e : m_words)
        TakeEntry(pool, e.poolPosition);
}

void WordSearchBoard::buildFromWords(const QVector<HiddenWordEntry> &candidates, int language)
{
    m_words.clear();
    m_foundCount = m_misses = m_attempts = 0;
    m_finished = m_pending = false;
    clearSelection();
    // Index 0 is cleared too, though play only uses 1..GridSize.
    for (int c = 0; c <= GridSize; ++c)
        for (int r = 0; r <= GridSize; ++r) {
            m_place[c][r] = FreeMark;
            m_letters[c][r] = QChar(u' ');
            m_word[c][r] = 0;
            m_face[c][r] = FaceNormal;
            m_found[c][r] = false;
        }

    for (const HiddenWordEntry &candidate : candidates) {
        const QString word = HiddenWord(candidate.word, language);
        // A word that would not fit the run (or is empty once its article is gone) is left out.
        if (word.isEmpty() || word.size() > RunLimit)
            continue;
        HiddenWordEntry e = candidate;
        e.word = word;
        e.found = false;
        e.down = core::randomInt(2) + 1 == 2;
        // The index counts from the words already placed, so a word that fails every try leaves no
        // gap in m_word, where 0 marks a free cell.
        const int index = int(m_words.size()) + 1;
        for (int t = 0; t < PlacementTries; ++t) {
            if (tryPlace(index, e)) {
                m_words.append(e);
                break;
            }
        }
    }

    // The filler comes from the alphabet of the course's script, so the hidden words do not
    // stand out; one value in the range leaves a hole.
    const bool cyrillic = language == Russian;
    const int letters = cyrillic ? 32 : 26;
    for (int c = 1; c <= GridSize; ++c)
        for (int r = 1; r <= GridSize; ++r) {
            if (m_place[c][r] != FreeMark) {
                m_letters[c][r] = m_place[c][r];
                continue;
            }
            const int v = core::randomInt(letters + 1);
            m_letters[c][r] = v == letters ? QChar(u' ') : QChar((cyrillic ? 0x0410 : u'A') + v);
        }
}

bool WordSearchBoard::tryPlace(int index, HiddenWordEntry &probe)
{
    const QString &word = probe.word;
    const int length = int(word.size());
    // The start is one plus a random draw bounded by the spare room, so the word ends within
    // RunLimit cells; the line is any of the GridSize rows or columns.
    const int room = qMax(0, RunLimit - length);
    const int line = core::randomInt(GridSize) + 1;
    const int start = core::randomInt(room) + 1;
    probe.column = probe.down ? line : start;
    probe.row = probe.down ? start : line;
    // Every letter is checked before any is written, so a failed try leaves the grid untouched. A
    // cell already holding the same letter may be shared.
    for (int i = 0; i < length; ++i) {
        const QPoint p = probe.cell(i);
        const QChar here = m_place[p.x()][p.y()];
        if (here != FreeMark && here != word[i])
            return false;
    }
    for (int i = 0; i < length; ++i) {
        const QPoint p = probe.cell(i);
        // On a shared cell m_word takes the later word's index.
        m_place[p.x()][p.y()] = word[i];
        m_word[p.x()][p.y()] = index;
    }
    return true;
}

void WordSearchBoard::clearSelection()
{
    m_start = m_end = QPoint(-1, -1);
}

WordSearchBoard::Press WordSearchBoard::press(int column, int row)
{
    if (m_finished || m_pending || !inGrid(column, row))
        return Press::Ignored;
    // Without a start this press opens the selection; otherwise it closes it.
    if (m_start.x() < 0) {
        m_start = QPoint(column, row);
        if (!m_found[column][row])
            m_face[column][row] = FacePressed;
        return Press::First;
    }
    m_end = QPoint(column, row);
    // Found cells keep FaceFound.
    if (!m_found[column][row])
        m_face[column][row] = FacePressed;
    ++m_attempts;
    // pending blocks further presses until evaluate runs.
    m_pending = true;
    return Press::Second;
}

WordSearchBoard::MarkResult WordSearchBoard::evaluate()
{
    MarkResult result;
    if (!m_pending)
        return result;
    m_pending = false;
    const QPoint a = m_start, b = m_end;
    QVector<QPoint> run;
    // Only a straight run of two or more cells is read, left to right or top to bottom whatever
    // the press order, so the ends can be picked either way. A diagonal or a repeated cell gives
    // an empty run and counts as a miss.
    if (a != b && (a.x() == b.x() || a.y() == b.y())) {
        const bool down = a.x() == b.x();
        const int from = down ? qMin(a.y(), b.y()) : qMin(a.x(), b.x());
        const int to = down ? qMax(a.y(), b.y()) : qMax(a.x(), b.x());
        for (int i = from; i <= to; ++i)
            run.append(down ? QPoint(a.x(), i) : QPoint(i, a.y()));
    }
    QString letters;
    for (const QPoint &p : run)
        letters += m_letters[p.x()][p.y()];
    // The first unfound word with the same letters takes the run, even where that run is not where
    // the word was placed.
    for (int w = 0; w < m_words.size() && !run.isEmpty(); ++w) {
        if (m_words[w].found || m_words[w].word != letters)
            continue;
        m_words[w].found = true;
        ++m_foundCount;
        for (const QPoint &p : run) {
            m_found[p.x()][p.y()] = true;
            m_face[p.x()][p.y()] = FaceFound;
        }
        result.word = w;
        result.cells = run;
        break;
    }
    if (result.word < 0) {
        // On a miss only the two ends return to normal, unless they are already found.
        for (const QPoint &p : {a, b})
            if (!m_found[p.x()][p.y()])
                m_face[p.x()][p.y()] = FaceNormal;
        ++m_misses;
    }
    clearSelection();
    // placedCount() > 0 keeps an empty board from finishing at once.
    if (placedCount() > 0 && m_foundCount == placedCount()) {
        m_finished = true;
        result.roundFinished = true;
    }
    return result;
}

void WordSearchBoard::reveal()
{
    m_finished = true;
    m_pending = false;
    clearSelection();
    for (int c = 1; c <= GridSize; ++c)
        for (int r = 1; r <= GridSize; ++r)
            if (!m_found[c][r])
                m_face[c][r] = m_word[c][r] ? FaceWrong : FaceFiller;
}

int WordSearchBoard::wordOfCell(int column, int row) const
{
    // Returns the first word, 0-based, that covers the cell, so on a shared cell the earlier word
    // wins; -1 for filler.
    for (int w = 0; w < m_words.size(); ++w)
        for (int i = 0; i < m_words[w].length(); ++i)
            if (m_words[w].cell(i) == QPoint(column, row))
                return w;
    return -1;
}

QString WordSearchBoard::closingMessage(int usableLeft) const
{
    // Every evaluate ends in either a find or a miss, so t counts the checked selections. With 8
    // words, t of 8 or less gets the top message, 9 or 10 the middle one, and 11 or more the last.
    const int t = m_foundCount + m_misses;
    const int p = placedCount();
    QString text = t <= p       ? QStringLiteral("Gratulacje! Świetny wynik!")
                   : t < p + 3 ? QStringLiteral("Całkiem nieźle!")
                               : QStringLiteral("Następnym razem będzie lepiej.");
    // The new-set suggestion appears only while at least 20 usable entries remain.
    if (usableLeft >= 20)
        text += QStringLiteral(" Wybierz przycisk \"losuj\" i spróbuj z nowym zestawem słów!");
    return text;
}

} // namespace games
