#pragma once
// One attempt at a picture presentation without its window: the mode, the counts of right,
// wrong and done answers, which words are answered, the typing and recognition cursors, and
// the score. Words are numbered from 1.
#include <QVector>

namespace bonus {

enum PresentationMode { ModeNone = 0, ModePresentation = 1, ModeMatching = 2, ModeTyping = 3, ModeRecognition = 4 };

class PresentationAttempt
{
public:
    void start(int mode, int wordCount);

    int mode() const { return m_mode; }
    int wordCount() const { return m_count; }
    int right() const { return m_right; }
    int wrong() const { return m_wrong; }
    int done() const { return m_done; }
    bool answered(int word) const { return word >= 1 && word <= m_count && m_answered[word]; }
    bool finished() const { return m_finished; }
    bool scored() const { return m_scored; }
    bool touched() const { return m_touched; }
    void touch() { m_touched = true; }

    // A right answer for word (counted once per word); true when it was new.
    bool answerRight(int word);
    void answerWrong() { ++m_wrong; m_touched = true; }
    // True once every word is answered.
    bool allDone() const { return m_count > 0 && m_done >= m_count; }

    // Typing: the next word not yet answered after `from`, wrapping; 0 when none is left.
    int nextOpenWord(int from) const;

    // Recognition: the order of the words and its cursor.
    void setOrder(const QVector<int> &order) { m_order = order; m_cursor = 1; }
    int currentWord() const { return m_cursor >= 1 && m_cursor < m_order.size() ? m_order[m_cursor] : 0; }
    // Moves the cursor to the next word not yet answered (wrapping); false when none is left.
    bool advance();

    // Ends the attempt; score as the window shows and records it. Mode 1 has no score.
    int finish();
    // The score so far: right / (words + wrong).
    int score() const;

private:
    int m_mode = ModeNone;
    int m_count = 0;
    int m_right = 0, m_wrong = 0, m_done = 0;
    QVector<bool> m_answered;
    QVector<int> m_order;
    int m_cursor = 1;
    bool m_finished = false, m_scored = false, m_touched = false;
};

} // namespace bonus
