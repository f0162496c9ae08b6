/*
 * Runs one memory round on its own: start() draws the pairs and shuffles their cards over the
 * places of the mode, turn() records each click, and resolve() settles the two turned cards. After
 * a second card, turn() sets the busy flag, and every later click is ignored until resolve()
 * clears it. The per-place vectors have 31 slots indexed by place, with slot 0 unused.
 */
#include "games/MemoryBoard.h"

#include "core/Random.h"
#include "core/WordBase.h"

namespace games {

int MemoryBoard::CardsOfMode(int mode)
{
    // Any mode other than 1 or 2 gives 30 cards.
    return mode == 1 ? 16 : mode == 2 ? 20 : 30;
}

QVector<int> MemoryBoard::PlacesOfMode(int mode)
{
    // A place is r * 6 + c with c from 1, so the places stay 1-based and row-major whatever the
    // mode. For example, mode 1 gives 1..4, 7..10, 13..16 and 19..22. A mode other than 1..3 gets
    // four rows of six.
    const int rows = mode == 3 ? 5 : 4;
    const int columns = mode == 1 ? 4 : mode == 2 ? 5 : 6;
    QVector<int> places;
    for (int r = 0; r < rows; ++r)
        for (int c = 1; c <= columns; ++c)
            places.append(r * MemoryColumns + c);
    return places;
}

QString MemoryBoard::ClosingMessage(int mode, int moves, bool longText)
{
    int best, good;
    // Only modes 1 and 3 have thresholds. For example, in mode 1, 20 moves is over 15 but within
    // 25, so the middle message is chosen.
    if (mode == 1) {
        best = 15;
        good = 25;
    } else if (mode == 3) {
        best = 35;
        good = 45;
    } else {
        return {};
    }
    QString text = moves <= best   ? QStringLiteral("Gratulacje! Świetny wynik!")
                   : moves <= good ? QStringLiteral("Całkiem nieźle!")
                                   : QStringLiteral("Następnym razem będzie lepiej.");
    if (longText)
        text += QStringLiteral(" Wybierz przycisk \"losuj\" i spróbuj z nowym zestawem słów!");
    return text;
}

bool MemoryBoard::start(GamesPool &pool, int mode, int language)
{
    m_mode = mode;
    m_first = m_second = m_moves = m_found = 0;
    m_busy = m_finished = false;
    m_textAt = QVector<int>(MemoryPlaces + 1, 0);
    m_faceUp = QVector<bool>(MemoryPlaces + 1, false);
    m_taken = QVector<bool>(MemoryPlaces + 1, false);

    // Drawing from the list of entries that can be taken ends however small the pool is.
    QVector<int> eligible;
    // Pool entries are read from 1 to Count, and only usable ones whose word has at most 17
    // characters qualify.
    for (int k = 1; k <= pool.Count; ++k)
        if (pool.Marks[k] == Usable && wordbase::ItemText[pool.Entries[k]].size() <= 17)
            eligible.append(k);
    // For example, mode 2 with only 6 eligible entries gives 6 pairs, so 12 cards.
    m_pairs = qMin(CardsOfMode(mode) / 2, int(eligible.size()));
    m_texts = QVector<QString>(2 * m_pairs + 1);
    m_items = QVector<int>(m_pairs + 1, 0);
    for (int p = 1; p <= m_pairs; ++p) {
        // takeAt removes the drawn entry, so no entry gives two pairs.
        const int k = eligible.takeAt(core::randomInt(int(eligible.size())));
        TakeEntry(pool, k);
        const int item = pool.Entries[k];
        m_items[p] = item;
        QString word = wordbase::ItemText[item];
        // Only for language 1 is a part-of-speech marker added, and only for part-of-speech codes
        // 1..3.
        if (language == 1) {
            switch (wordbase::ItemPartOfSpeech[item]) {
            case 1: word += QStringLiteral(" (n)"); break;
            case 2: word += QStringLiteral(" (a)"); break;
            case 3: word += QStringLiteral(" (v)"); break;
            default: break;
            }
        }
        m_texts[p] = word;
        m_texts[p + m_pairs] = wordbase::ItemMeaning[item];
    }

    // With fewer pairs than the mode holds, only the first 2n places in board order are used, and
    // the rest keep text index 0.
    m_places = PlacesOfMode(mode).mid(0, 2 * m_pairs);
    QVector<int> free;
    for (int t = 1; t <= 2 * m_pairs; ++t)
        free.append(t);
    for (int place : m_places)
        m_textAt[place] = free.takeAt(core::randomInt(int(free.size())));
    return m_pairs > 0;
}

int MemoryBoard::pairOf(int place) const
{
    const int t = textAt(place);
    // A meaning index n+k maps back to pair k.
    return t > m_pairs ? t - m_pairs : t;
}

MemoryBoard::Turn MemoryBoard::turn(int place)
{
    // A text index of 0 marks a place not in use this round.
    if (m_busy || m_finished || textAt(place) == 0 || m_taken[place] || m_faceUp[place])
        return Turn::Ignored;
    m_faceUp[place] = true;
    if (m_first == 0) {
        m_first = place;
        return Turn::First;
    }
    m_second = place;
    ++m_moves;
    // Busy blocks further turns until resolve(), and it is also what lets resolve() act at all.
    m_busy = true;
    // The pair counts at once; its cards leave the board after the pause.
    if (turnedArePair())
        ++m_found;
    return Turn::Second;
}

bool MemoryBoard::turnedArePair() const
{
    if (m_first == 0 || m_second == 0)
        return false;
    // Only a word t and its meaning t+n differ by exactly n, since any two words or any two
    // meanings differ by less. For example, with n = 8, cards 3 and 11 match.
    return qAbs(textAt(m_first) - textAt(m_second)) == m_pairs;
}

MemoryBoard::Resolution MemoryBoard::resolve()
{
    Resolution r;
    // Called without two turned cards, it returns the defaults and changes nothing.
    if (!m_busy)
        return r;
    r.first = m_first;
    r.second = m_second;
    r.pair = turnedArePair();
    if (r.pair) {
        m_taken[m_first] = m_taken[m_second] = true;
        r.pairIndex = pairOf(m_first);
    }
    // Both cards leave the face-up state even when taken. The window then hides taken cards
    // instead.
    m_faceUp[m_first] = m_faceUp[m_second] = false;
    m_first = m_second = 0;
    m_busy = false;
    // m_found was already counted in turn(), so the last pair ends the round here, after its
    // pause.
    if (m_found == m_pairs) {
        m_finished = true;
        r.finished = true;
    }
    return r;
}

} // namespace games
