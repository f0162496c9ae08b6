/*
 * Turns an exercise kind number and a unit into what the exercise window shows: caption,
 * instruction, hint line, main text, answer mode, expected answer and sound policy. DescribeKind
 * starts from the KindDisplay defaults and overrides only the fields each kind needs. The unit's
 * texts and the text helpers fill the main and expected texts. PartOfSpeechWord and HasGap choose
 * the instruction wording for kinds 16 to 18. A kind outside 1 to 19 gets only a caption.
 */
#include "ExerciseKinds.h"

#include "ChoiceBuilders.h"
#include "core/TextRoutines.h"

namespace exercise {

namespace {
// This prefix starts the caption of every kind from 2 to 19.
const QString prefix = QStringLiteral("Skolitor 6.0 - ");

QString withHint(const QString &hint)
{
    // An empty hint gives an empty line rather than a bare label, so no hint line is shown.
    return hint.isEmpty() ? QString() : QStringLiteral("Podpowiedź: ") + hint;
}
} // namespace

QString PartOfSpeechWord(int pos)
{
    // Only parts of speech 1, 2, 3 and 6 have a word. For any other value, kinds 16 and 17 use the
    // instruction without the bracketed word.
    switch (pos) {
    case 1: return QStringLiteral("rzeczownik");
    case 2: return QStringLiteral("przymiotnik");
    case 3: return QStringLiteral("czasownik");
    case 6: return QStringLiteral("przysłówek");
    default: return QString();
    }
}

bool HasGap(const lesson::ItemView &item)
{
    // Any "<" in the text counts as a gap mark, whether or not a ">" follows.
    return item.text.contains(QLatin1Char('<'));
}

KindDisplay DescribeKind(int kind, const lesson::ItemView &it)
{
    // The defaults are SelfAssessed and AtOnce. Kinds that set no mode (3, 9, 11, 13 to 19) are
    // therefore self-assessed, and their sound plays at once unless they set a policy.
    KindDisplay d;
    switch (kind) {
    // Kind 1 shows no main text: the unit is only heard, and the answer is chosen among foreign
    // texts.
    case 1:
        d.caption = QStringLiteral("Skolitor - Rozpoznawanie ze słuchu");
        d.instruction = QStringLiteral("Co usłyszałeś?");
        d.mode = AnswerMode::Choice;
        d.expected = it.text;
        break;
    case 2:
        d.caption = prefix + QStringLiteral("Rozumienie tekstu");
        d.instruction = QStringLiteral("Co oznacza?");
        d.mainText = it.text;
        d.mode = AnswerMode::Choice;
        d.expected = it.meaning;
        break;
    case 3:
        d.caption = prefix + QStringLiteral("Rozumienie ze słuchu");
        d.instruction = QStringLiteral("Co oznacza? ");
        d.hintLine = withHint(it.hintR);
        d.expected = it.meaning;
        break;
    case 4:
        d.caption = prefix + QStringLiteral("Wybór tłumaczenia");
        d.instruction = QStringLiteral("Wybierz tłumaczenie:");
        d.mainText = it.meaning;
        d.mode = AnswerMode::Choice;
        d.expected = it.text;
        d.sound = SoundPolicy::AfterAnswer;
        break;
    case 5:
        d.caption = prefix + QStringLiteral("Dyktando");
        d.instruction = QStringLiteral("Wpisz usłyszane słowa:");
        d.hintLine = withHint(it.hintR);
        d.mode = AnswerMode::Typed;
        d.expected = it.text;
        break;
    case 6:
        d.caption = prefix + QStringLiteral("Wpisywanie tłumaczenia");
        d.instruction = QStringLiteral("Wpisz tłumaczenie:");
        d.hintLine = withHint(it.hintW);
        d.mainText = it.meaning;
        d.mode = AnswerMode::Typed;
        d.expected = it.text;
        d.sound = SoundPolicy::AfterAnswer;
        break;
    case 7:
        d.caption = prefix + QStringLiteral("Wybór rodzajnika");
        d.instruction = QStringLiteral("Jaki rodzajnik?");
        // The shown text drops the article, and the expected answer is the first three characters
        // of the text in lower case.
        d.mainText = WithoutArticle(it.text);
        d.mode = AnswerMode::Article;
        d.expected = it.text.left(3).toLower();
        d.sound = SoundPolicy::AfterAnswer;
        break;
    case 8:
        d.caption = prefix + QStringLiteral("Wpisywanie liczby mnogiej");
        d.instruction = QStringLiteral("Wpisz liczbę mnogą rzeczownika:");
        d.mainText = it.text;
        d.mode = AnswerMode::Typed;
        d.expected = it.plural;
        d.sound = SoundPolicy::OnRequest;
        break;
    case 9:
        d.caption = prefix + QStringLiteral("Nauka wymowy");
        // With no space inside the trimmed text, the unit is one word. Otherwise part of speech 5
        // marks a sentence, and anything else counts as several words.
        if (!it.text.trimmed().contains(QLatin1Char(' ')))
            d.instruction = QStringLiteral("Nagraj usłyszane słowo.");
        else if (it.partOfSpeech == 5)
            d.instruction = QStringLiteral("Nagraj usłyszane zdanie.");
        else
            d.instruction = QStringLiteral("Nagraj usłyszane słowa.");
        // Kind 9 expects exactly the search-key form it shows.
        d.mainText = text::SearchKey(it.text);
        d.expected = d.mainText;
        break;
    case 10: {
        d.caption = prefix + QStringLiteral("Zdanie - wybór");
        d.instruction = QStringLiteral("Wybierz:");
        // The sentence and its expected answer both come from SentenceGaps, applied to the unit's
        // text.
        const SentenceChoice sc = SentenceGaps(it.text);
        d.mainText = sc.sentence;
        d.expected = sc.expected;
        d.mode = AnswerMode::SentenceChoice;
        d.sound = SoundPolicy::AfterAnswer;
        break;
    }
    case 11:
        d.caption = prefix + QStringLiteral("Zdania - rozumienie");
        d.instruction = QStringLiteral("Co oznacza wyróżnione wyrażenie?");
        // The gap marks are turned into italics, and the expected answer is the meaning.
        d.mainText = text::MarkGapsItalic(it.text);
        d.expected = it.meaning;
        break;
    case 12:
        d.caption = prefix + QStringLiteral("Zdania - wpisywanie");
        d.instruction = QStringLiteral("Uzupełnij zdanie: ");
        d.mainText = it.text;
        d.mode = AnswerMode::Gaps;
        d.expected = it.text;
        d.sound = SoundPolicy::AfterAnswer;
        break;
    case 13:
        d.caption = prefix + QStringLiteral("Zdania - tłumaczenie");
        d.instruction = QStringLiteral("Przetłumacz...");
        d.mainText = text::SearchKey(it.text);
        // Kind 13 shows the foreign sentence and expects its synonyms. Kind 14 below swaps the
        // two.
        d.expected = it.sentSynonyms;
        break;
    case 14:
        d.caption = prefix + QStringLiteral("Zdania - tłumaczenie pl->en");
        d.instruction = QStringLiteral("Przetłumacz...");
        d.mainText = it.sentSynonyms;
        d.expected = text::SearchKey(it.text);
        d.sound = SoundPolicy::AfterAnswer;
        break;
    case 15:
        d.caption = prefix + QStringLiteral("Zdania - rozumienie ze słuchu");
        d.instruction = QStringLiteral("Posłuchaj i przetłumacz...");
        d.expected = it.sentSynonyms;
        break;
    case 16:
    // Kinds 16 and 17 share one display.
    case 17: {
        d.caption = prefix + QStringLiteral("Ćwiczenie samoocena");
        const QString word = PartOfSpeechWord(it.partOfSpeech);
        d.instruction = word.isEmpty() ? QStringLiteral("Podaj tłumaczenie:")
                                       : QStringLiteral("Podaj tłumaczenie (") + word + QStringLiteral("):");
        d.mainText = it.text;
        d.expected = it.meaning;
        break;
    }
    case 18:
        d.caption = prefix + QStringLiteral("Ćwiczenie Pytanie-Odpowiedź");
        // With a gap, the unit is shown masked and its full text is expected, with the meaning as
        // the hint. Without one, it is a sentence translation like kind 13.
        if (HasGap(it)) {
            d.instruction = it.meaning.isEmpty() ? QStringLiteral("Uzupełnij.")
                                                 : QStringLiteral("Uzupełnij, podpowiedź: ") + it.meaning;
            d.mainText = text::MaskGaps(it.text);
            d.expected = it.text;
            d.sound = SoundPolicy::AfterAnswer;
        } else {
            d.instruction = QStringLiteral("Przetłumacz...");
            d.mainText = text::SearchKey(it.text);
            d.expected = it.sentSynonyms;
        }
        break;
    case 19:
        d.caption = prefix + QStringLiteral("Ćwiczenie Pytanie-Odpowiedź");
        d.instruction = QStringLiteral("Podaj tłumaczenie:");
        d.mainText = it.meaning;
        d.expected = it.text;
        d.sound = SoundPolicy::AfterAnswer;
        break;
    default:
        // An unknown kind keeps the default mode, sound and empty texts, and shows only the bare
        // caption.
        d.caption = QStringLiteral("Skolitor 6.0");
        break;
    }
    return d;
}

} // namespace exercise
