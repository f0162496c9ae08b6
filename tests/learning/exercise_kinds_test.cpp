/*
 * Checks DescribeKind, which maps an exercise kind number and a lesson item to what the exercise
 * shows: caption, instruction, main text, answer mode, expected answer and sound policy. The first
 * test compares a table of cases over items of the fixture store field by field. The second test
 * edits the hint fields of a built word to see which kinds add a hint line and which hint each one
 * uses.
 */
#include "FixtureLesson.h"
#include "learning/engine/ExerciseKinds.h"

#include <gtest/gtest.h>

using namespace exercise;

TEST(ExerciseKinds, EachKindShowsExpectsAndSoundsAsItsTableSays)
{
    // The store must be filled from the fixture before the loop, since each case looks up
    // store.item(c.item) by a fixture item number.
    lesson::MemoryLessonStore store;
    fixture::fill(store);
    using S = SoundPolicy;
    using M = AnswerMode;
    // One row per kind and item; a kind can appear with several items because the item changes the
    // wording, as kind 9 gives different instructions for gehen, das Haus and the sentence.
    struct Case { int kind; int item; const char *caption; const char *instruction; const char *main; M mode;
                  const char *expected; S sound; };
    // Every row with an empty main text (kinds 1, 3, 5 and 15) plays its sound AtOnce, so the
    // question comes only from the recording.
    const Case cases[] = {
        {1, fixture::Haus, "Skolitor - Rozpoznawanie ze słuchu", "Co usłyszałeś?", "", M::Choice, "das Haus", S::AtOnce},
        {2, fixture::Haus, "Skolitor 6.0 - Rozumienie tekstu", "Co oznacza?", "das Haus", M::Choice, "dom", S::AtOnce},
        {3, fixture::Haus, "Skolitor 6.0 - Rozumienie ze słuchu", "Co oznacza? ", "", M::SelfAssessed, "dom", S::AtOnce},
        {4, fixture::Haus, "Skolitor 6.0 - Wybór tłumaczenia", "Wybierz tłumaczenie:", "dom", M::Choice, "das Haus", S::AfterAnswer},
        {5, fixture::Haus, "Skolitor 6.0 - Dyktando", "Wpisz usłyszane słowa:", "", M::Typed, "das Haus", S::AtOnce},
        {6, fixture::Haus, "Skolitor 6.0 - Wpisywanie tłumaczenia", "Wpisz tłumaczenie:", "dom", M::Typed, "das Haus", S::AfterAnswer},
        {7, fixture::Katze, "Skolitor 6.0 - Wybór rodzajnika", "Jaki rodzajnik?", "Katze", M::Article, "die", S::AfterAnswer},
        {8, fixture::Haus, "Skolitor 6.0 - Wpisywanie liczby mnogiej", "Wpisz liczbę mnogą rzeczownika:", "das Haus", M::Typed, "Häuser", S::OnRequest},
        {9, fixture::Gehen, "Skolitor 6.0 - Nauka wymowy", "Nagraj usłyszane słowo.", "gehen", M::SelfAssessed, "gehen", S::AtOnce},
        {9, fixture::Haus, "Skolitor 6.0 - Nauka wymowy", "Nagraj usłyszane słowa.", "das Haus", M::SelfAssessed, "das Haus", S::AtOnce},
        {9, fixture::HabeHunger, "Skolitor 6.0 - Nauka wymowy", "Nagraj usłyszane zdanie.", "Ich habe Hunger.", M::SelfAssessed, "Ich habe Hunger.", S::AtOnce},
        {10, fixture::NachHause, "Skolitor 6.0 - Zdanie - wybór", "Wybierz:", "Er ist  ...   ...  gegangen.", M::SentenceChoice, "nach ... Hause", S::AfterAnswer},
        {11, fixture::HabeHunger, "Skolitor 6.0 - Zdania - rozumienie", "Co oznacza wyróżnione wyrażenie?", "Ich ^habe</i> Hunger.", M::SelfAssessed, "Jestem głodny.", S::AtOnce},
        {12, fixture::HabeHunger, "Skolitor 6.0 - Zdania - wpisywanie", "Uzupełnij zdanie: ", "Ich <habe> Hunger.", M::Gaps, "Ich <habe> Hunger.", S::AfterAnswer},
        {13, fixture::HabeHunger, "Skolitor 6.0 - Zdania - tłumaczenie", "Przetłumacz...", "Ich habe Hunger.", M::SelfAssessed, "Jestem głodny.", S::AtOnce},
        {14, fixture::HabeHunger, "Skolitor 6.0 - Zdania - tłumaczenie pl->en", "Przetłumacz...", "Jestem głodny.", M::SelfAssessed, "Ich habe Hunger.", S::AfterAnswer},
        {15, fixture::HabeHunger, "Skolitor 6.0 - Zdania - rozumienie ze słuchu", "Posłuchaj i przetłumacz...", "", M::SelfAssessed, "Jestem głodny.", S::AtOnce},
        {16, fixture::Haus, "Skolitor 6.0 - Ćwiczenie samoocena", "Podaj tłumaczenie (rzeczownik):", "das Haus", M::SelfAssessed, "dom", S::AtOnce},
        {16, fixture::Dienst, "Skolitor 6.0 - Ćwiczenie samoocena", "Podaj tłumaczenie (rzeczownik):", "Dienst", M::SelfAssessed, "służba", S::AtOnce},
        {17, fixture::WieHeisst, "Skolitor 6.0 - Ćwiczenie samoocena", "Podaj tłumaczenie:", "Wie heißt du?", M::SelfAssessed, "Ich heiße Anna.", S::AtOnce},
        {18, fixture::GutenMorgen, "Skolitor 6.0 - Ćwiczenie Pytanie-Odpowiedź", "Przetłumacz...", "Guten Morgen!", M::SelfAssessed, "Dzień dobry!", S::AtOnce},
        {18, fixture::HabeHunger, "Skolitor 6.0 - Ćwiczenie Pytanie-Odpowiedź", "Uzupełnij, podpowiedź: Jestem głodny.", "Ich  <...>  Hunger.", M::SelfAssessed, "Ich <habe> Hunger.", S::AfterAnswer},
        {19, fixture::Haus, "Skolitor 6.0 - Ćwiczenie Pytanie-Odpowiedź", "Podaj tłumaczenie:", "dom", M::SelfAssessed, "das Haus", S::AfterAnswer},
    };
    for (const Case &c : cases) {
        // SCOPED_TRACE tags every failure in this iteration with kind and item, which is needed
        // because kinds 9, 16 and 18 each appear in more than one row.
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " item " << c.item);
        // The expected values are UTF-8 literals with Polish letters, so each one goes through
        // QString::fromUtf8 before it is compared with the returned QString fields.
        const KindDisplay d = DescribeKind(c.kind, store.item(c.item));
        EXPECT_EQ(d.caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(d.instruction, QString::fromUtf8(c.instruction));
        EXPECT_EQ(d.mainText, QString::fromUtf8(c.main));
        EXPECT_EQ(d.mode, c.mode);
        EXPECT_EQ(d.expected, QString::fromUtf8(c.expected));
        EXPECT_EQ(d.sound, c.sound);
    }
}

// A freshly built word has no hint, so kind 5 shows none; once hintR and hintW are set, kinds 3
// and 5 show hintR and kind 6 shows hintW, each after the same prefix.
TEST(ExerciseKinds, HintLinesOnlyWhenTheUnitHasAHint)
{
    // fixture::word builds the view directly without a store; under kind 16 this word gets a
    // different bracketed word class in its instruction than das Haus in the table above.
    lesson::ItemView v = fixture::word(1, "go", "iść", 3, "1");
    EXPECT_TRUE(DescribeKind(5, v).hintLine.isEmpty());
    v.hintR = QStringLiteral("g...");
    v.hintW = QStringLiteral("to ...");
    EXPECT_EQ(DescribeKind(3, v).hintLine, QStringLiteral("Podpowiedź: g..."));
    EXPECT_EQ(DescribeKind(5, v).hintLine, QStringLiteral("Podpowiedź: g..."));
    EXPECT_EQ(DescribeKind(6, v).hintLine, QStringLiteral("Podpowiedź: to ..."));
    EXPECT_EQ(DescribeKind(16, v).instruction, QStringLiteral("Podaj tłumaczenie (czasownik):"));
}
