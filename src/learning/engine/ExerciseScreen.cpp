/*
 * Builds the exercise window's screen state (which widgets show, with which texts and colours)
 * from the session, the current unit and the foreign language, and maps key presses to window
 * actions. DescribeScreen handles five cases: finished, self-assessed before reveal, self-assessed
 * after reveal, unanswered, and answered. answeredMainText gives the kind-specific main text after
 * answering. ItemTextHtml escapes texts and turns gap marks into italics, and FitMainTextSize
 * shrinks the font of a long main text. DecideWindowKey reads only the KeyConditions it is given.
 */
#include "ExerciseScreen.h"

#include "core/TextRoutines.h"

namespace exercise {

namespace {

bool isSentence(const lesson::ItemView &item)
{
    // Either part of speech 5 or type 2 marks a sentence, and only sentences can get the
    // full-translation button.
    return item.partOfSpeech == 5 || item.type == 2;
}

bool isChoiceMode(AnswerMode m)
{
    // These modes are answered by picking from a list, so the list is shown and then marked.
    return m == AnswerMode::Choice || m == AnswerMode::Article || m == AnswerMode::SentenceChoice;
}

QString plainHtml(const QString &text)
{
    return text.toHtmlEscaped();
}

// Main text after answering or revealing, where the kind changes it; empty QString() when
// the kind keeps its main text.
bool answeredMainText(int kind, const lesson::ItemView &item, int foreignLanguage, bool choiceOrTyped,
                      QString &html, QString &correct, bool &correctSet)
{
    // The flag starts false, so the caller keeps the session's expected answer unless a kind sets
    // its own.
    correctSet = false;
    switch (kind) {
    case 3:
    case 9:
        html = plainHtml(item.text);
        return true;
    case 10:
    case 12:
        // Kinds 10 and 12 change the main text only after a choice or typed answer, not after a
        // reveal.
        if (!choiceOrTyped)
            return false;
        // An empty correct text that is still marked as set makes the caller hide the
        // correct-answer line.
        correct.clear();
        correctSet = true;
        html = ItemTextHtml(item.text, true);
        // The meaning is added in brackets only for foreign-language values below 3.
        if (foreignLanguage < 3)
            html += QStringLiteral(" (") + plainHtml(item.meaning) + QLatin1Char(')');
        return true;
    case 15:
        html = plainHtml(text::SearchKey(item.text));
        return true;
    case 16:
    case 18:
        // Without a gap, kinds 16 and 18 keep their main text and expected answer.
        if (!HasGap(item))
            return false;
        html = ItemTextHtml(item.text, true);
        correct = item.meaning;
        correctSet = true;
        return true;
    default:
        return false;
    }
}

} // namespace

QString ItemTextHtml(const QString &text, bool emphasiseGaps)
{
    QString out;
    int pos = 0;
    // Each "<...>" pair becomes its escaped inner text, in italics when emphasised. From an
    // unmatched "<" on, the rest is escaped as it is. For example, "a<b>c" becomes "a<i>b</i>c".
    while (pos < text.size()) {
        const int open = text.indexOf(QLatin1Char('<'), pos);
        const int close = open < 0 ? -1 : text.indexOf(QLatin1Char('>'), open + 1);
        if (open < 0 || close < 0) {
            out += text.mid(pos).toHtmlEscaped();
            break;
        }
        out += text.mid(pos, open - pos).toHtmlEscaped();
        const QString gap = text.mid(open + 1, close - open - 1).toHtmlEscaped();
        out += emphasiseGaps ? QStringLiteral("<i>") + gap + QStringLiteral("</i>") : gap;
        pos = close + 1;
    }
    return out;
}

int FitMainTextSize(int textWidthAt14, int labelWidth, int lineHeightAt14, int labelHeight)
{
    constexpr int base = 14;
    // Without usable measurements, the size stays at the base of 14.
    if (labelWidth <= 0 || lineHeightAt14 <= 0 || textWidthAt14 <= 0)
        return base;
    const int needed = (textWidthAt14 + labelWidth - 1) / labelWidth;
    const int available = std::max(1, labelHeight / lineHeightAt14);
    if (needed <= available)
        return base;
    return base * available / needed + 1;
}

ScreenView DescribeScreen(const ExerciseSession &s, const lesson::ItemView &item, int foreignLanguage)
{
    ScreenView v;
    const KindDisplay &d = s.display();
    // A kind with an empty caption still gets the bare window caption.
    v.caption = d.caption.isEmpty() ? QStringLiteral("Skolitor 6.0") : d.caption;
    // A finished session shows only OK and the gauge, with no instruction.
    if (s.finished()) {
        v.caption = QStringLiteral("Skolitor 6.0");
        v.instructionShown = false;
        v.okShown = true;
        v.gaugeShown = true;
        return v;
    }
    const int kind = s.currentKind();
    v.instruction = d.instruction;
    v.hintLine = d.hintLine;
    // Kind 11 is drawn from the unit's raw text with its gaps emphasised, not from the display's
    // main text.
    if (kind == 11)
        v.mainText = ItemTextHtml(item.text, true);
    else if (d.mode == AnswerMode::Gaps)
        v.mainText.clear();  // the sentence is drawn with its fields
    else
        v.mainText = plainHtml(d.mainText);
    v.listenShown = !s.questionSound().isEmpty();

    const bool choice = isChoiceMode(d.mode);
    const bool typed = d.mode == AnswerMode::Typed;
    const bool gaps = d.mode == AnswerMode::Gaps;

    if (d.mode == AnswerMode::SelfAssessed) {
        // Before the reveal, only the check button shows. Kind 9 also offers the assessment
        // buttons at once.
        if (!s.revealed()) {
            v.checkShown = true;
            v.assessShown = kind == 9;
            return v;
        }
        // Revealed: the answer, the feedback and the two assessment buttons.
        v.instruction.clear();
        v.hintLine.clear();
        v.correctText = s.expectedAnswer();
        v.correctShown = true;
        QString html, correct;
        bool correctSet = false;
        // With choiceOrTyped false, kinds 10 and 12 keep their main text here.
        if (answeredMainText(kind, item, foreignLanguage, false, html, correct, correctSet))
            v.mainText = html;
        if (correctSet)
            v.correctText = correct;
        v.assessShown = true;
        v.feedbackShown = true;
        v.listenShown = !s.answerSound().isEmpty();
        return v;
    }

    // Before an answer, the input for the mode is shown. OK appears only for typed and gap
    // answers, because choices are answered by picking.
    if (!s.answerGiven()) {
        v.listShown = choice;
        v.typedFieldShown = typed;
        v.gapFieldsShown = gaps;
        v.okShown = typed || gaps;
        return v;
    }

    // Answered (choice, typed or gaps): the verdict in place of the instruction.
    v.hintLine.clear();
    v.instruction = s.verdictText();
    v.instructionColour = s.lastAnswerCorrect() ? VerdictColour::Green : VerdictColour::Red;
    v.correctText = s.expectedAnswer();
    // For the choice kinds the list itself marks the right entry, so the correct-answer line stays
    // hidden.
    v.correctShown = !(kind == 1 || kind == 2 || kind == 4 || kind == 7 || kind == 10);
    QString html, correct;
    bool correctSet = false;
    if (answeredMainText(kind, item, foreignLanguage, true, html, correct, correctSet))
        v.mainText = html;
    if (correctSet) {
        v.correctText = correct;
        if (correct.isEmpty())
            v.correctShown = false;
    }
    // The listening kinds show the meaning as the main text's second line.
    if ((kind == 1 || kind == 5) && !item.meaning.isEmpty())
        v.mainText = v.mainText.isEmpty() ? plainHtml(item.meaning)
                                          : v.mainText + QStringLiteral("<br>") + plainHtml(item.meaning);
    v.listShown = choice;
    v.listMarked = choice;
    v.okShown = true;
    v.acceptShown = s.acceptButtonVisible();
    // Full translation is offered for sentences with synonyms, except in kinds 13 to 15, whose
    // expected answer already is the synonyms.
    v.fullTranslationShown = isSentence(item) && !item.sentSynonyms.isEmpty() && !(kind >= 13 && kind <= 15);
    v.feedbackShown = true;
    v.listenShown = !s.answerSound().isEmpty();
    return v;
}

bool IsWindowCtrlShortcut(int key, Qt::KeyboardModifiers m)
{
    // Ctrl is needed and Alt rules a shortcut out. Shift does not matter here.
    if (!(m & Qt::ControlModifier) || (m & Qt::AltModifier))
        return false;
    switch (key) {
    case Qt::Key_G: case Qt::Key_W: case Qt::Key_X: case Qt::Key_K: case Qt::Key_T: case Qt::Key_Z:
    case Qt::Key_J:
        return true;
    default:
        return false;
    }
}

KeyDecision DecideWindowKey(int key, Qt::KeyboardModifiers m, const KeyConditions &c)
{
    const bool ctrl = m & Qt::ControlModifier;
    // G, W and X work with Ctrl plus any other modifier. K, T, Z and J need Ctrl alone.
    const bool ctrlOnly = (m & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier;
    if (ctrl) {
        switch (key) {
        case Qt::Key_G:
            return {WindowKey::PlayItem};
        case Qt::Key_W:
            return c.foreignLanguage < 3 ? KeyDecision{WindowKey::PlayItem} : KeyDecision{};
        case Qt::Key_X:
            return c.playExampleShown ? KeyDecision{WindowKey::PlayExample} : KeyDecision{};
        default:
            break;
        }
        if (!ctrlOnly)
            return {};
        switch (key) {
        case Qt::Key_K: return {WindowKey::Comment};
        case Qt::Key_T: return c.trashEnabled ? KeyDecision{WindowKey::Trash} : KeyDecision{};
        case Qt::Key_Z: return c.forgetEnabled ? KeyDecision{WindowKey::Forget} : KeyDecision{};
        case Qt::Key_J: return {WindowKey::Known};
        default: return {};
        }
    }
    switch (key) {
    case Qt::Key_1: case Qt::Key_2: case Qt::Key_3: case Qt::Key_4: {
        const int n = key - Qt::Key_0;
        // While an unanswered list with a first answer is open, digits 1 to 4 pick an answer, and
        // an empty slot does nothing. Otherwise 1 means accept or know, and 2 means don't know.
        if (c.listShown && !c.answerGiven && !c.answers[1].isEmpty()) {
            if (!c.answers[n].isEmpty())
                return {WindowKey::Choose, n};
            return {};
        }
        if (n == 1 && c.acceptShown)
            return {WindowKey::Accept};
        if (n == 1 && c.knowShown)
            return {WindowKey::Know};
        if (n == 2 && c.dontKnowShown)
            return {WindowKey::DontKnow};
        return {};
    }
    case Qt::Key_Escape:
        return {WindowKey::Close};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // When both could apply, confirming an answer takes priority over revealing.
        if (c.okShown)
            return {WindowKey::Confirm};
        if (c.checkShown)
            return {WindowKey::Reveal};
        return {};
    case Qt::Key_F1: return {WindowKey::Help};
    case Qt::Key_F2: return {WindowKey::ToggleCategory};
    case Qt::Key_F3: return c.acceptShown ? KeyDecision{WindowKey::Accept} : KeyDecision{};
    case Qt::Key_F4: return {WindowKey::NewBackground};
    case Qt::Key_F5: return c.answerGiven ? KeyDecision{WindowKey::ShowAnswer} : KeyDecision{};
    case Qt::Key_F6: return {WindowKey::ToggleId};
    case Qt::Key_F8: return c.kindsEnabled ? KeyDecision{WindowKey::Kinds} : KeyDecision{};
    case Qt::Key_F9:
    // F9 and Space do the same, and full translation goes before the Polish version.
    case Qt::Key_Space:
        if (c.fullTranslationShown)
            return {WindowKey::FullTranslation};
        if (c.inPolishShown)
            return {WindowKey::InPolish};
        return {};
    default:
        return {};
    }
}

} // namespace exercise
