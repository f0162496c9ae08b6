#include "controls/AnswerListLayout.h"

#include "DictionaryText.h"
#include "controls/FontFaces.h"
#include "controls/GdiText.h"
#include "controls/KvOdpList.h"
#include "controls/TextFit.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace controls;

namespace {

// Each answer is one 16-pixel line per 100 characters of width it needs (10 px a character).
int fakeHeight(const QString &text, int width)
{
    const int perLine = std::max(1, width / 10);
    return 16 * ((int(text.size()) + perLine - 1) / perLine);
}

AnswerListParams exerciseWindowParams()
{
    AnswerListParams p;
    p.margines = 8;
    p.marginesImage = 20;
    p.interlinia = 10;
    p.highLightCorrect = false;
    p.iconSize = QSize(16, 16);
    return p;
}

const QRect kClient(0, 0, 400, 300);

} // namespace

TEST(AnswerList, LaysAnswersOutOneUnderTheOther)
{
    const AnswerListParams p = exerciseWindowParams();
    const auto laid = layoutAnswers({"one", "two", "three", "four"}, kClient, p, fakeHeight);
    ASSERT_EQ(laid.size(), 4);
    // Text box: top 0 + 10 + 2, left 16 + 20 + 8, right 400 - 8; box from 12 + 3 - 10.
    EXPECT_EQ(laid[0].textBox, QRect(QPoint(44, 12), QPoint(391, 27)));
    EXPECT_EQ(laid[0].box, QRect(QPoint(8, 5), QPoint(391, 34)));
    EXPECT_EQ(laid[1].textBox.top(), 35 + 12);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(laid[i].icon, AnswerIcon::Normal);
        EXPECT_EQ(laid[i].iconPos, QPoint(20, laid[i].textBox.top() - 3));
        EXPECT_EQ(laid[i].background, AnswerBackground::None);
    }
}

TEST(AnswerList, EmptyAnswerTakesNoRoomAndIsNeverHit)
{
    const AnswerListParams p = exerciseWindowParams();
    const auto full = layoutAnswers({"one", "two", "three", "four"}, kClient, p, fakeHeight);
    const auto gap = layoutAnswers({"one", "two", "", "four"}, kClient, p, fakeHeight);
    EXPECT_FALSE(gap[2].shown);
    EXPECT_EQ(gap[3].box, full[2].box); // the fourth directly under the second
    // A click where the third answer used to be chooses the fourth, where nothing is now
    // chooses nothing - never the empty answer.
    EXPECT_EQ(answerAt(gap, full[2].box.center()), 4);
    EXPECT_EQ(answerAt(gap, full[3].box.center()), -1);
    EXPECT_EQ(answerAt(gap, QPoint(2, 2)), -1);
    EXPECT_EQ(answerAt(gap, full[0].box.center()), 1);
}

TEST(AnswerList, MarksAfterTheChoice)
{
    AnswerListParams p = exerciseWindowParams();
    p.selectedItem = 2;
    p.correct = 3;
    auto laid = layoutAnswers({"a", "b", "c", "d"}, kClient, p, fakeHeight);
    EXPECT_EQ(laid[0].icon, AnswerIcon::None);
    EXPECT_EQ(laid[1].icon, AnswerIcon::Wrong);
    EXPECT_EQ(laid[1].iconPos.y(), laid[1].textBox.top() - 1);
    EXPECT_EQ(laid[1].background, AnswerBackground::Grey);
    EXPECT_EQ(laid[2].icon, AnswerIcon::Ok);
    EXPECT_EQ(laid[2].background, AnswerBackground::None); // highlight off in the exercise
    EXPECT_EQ(laid[3].icon, AnswerIcon::None);

    p.highLightCorrect = true;
    laid = layoutAnswers({"a", "b", "c", "d"}, kClient, p, fakeHeight);
    EXPECT_EQ(laid[2].background, AnswerBackground::Green);

    // Right choice: the chosen answer is the right one and gets the OK icon on grey.
    p.selectedItem = 3;
    laid = layoutAnswers({"a", "b", "c", "d"}, kClient, p, fakeHeight);
    EXPECT_EQ(laid[2].icon, AnswerIcon::Ok);
    EXPECT_EQ(laid[2].background, AnswerBackground::Grey);

    // Chosen but not yet revealed: the choice loses the icons, no wrong mark yet.
    p.correct = -1;
    p.selectedItem = 1;
    laid = layoutAnswers({"a", "b", "c", "d"}, kClient, p, fakeHeight);
    EXPECT_EQ(laid[0].icon, AnswerIcon::None);
    EXPECT_EQ(laid[0].background, AnswerBackground::Grey);
}

TEST(AnswerList, HotItemIsGreyAndTallIconsSetTheHeight)
{
    AnswerListParams p = exerciseWindowParams();
    p.hotItem = 4;
    p.iconSize = QSize(16, 40);
    const auto laid = layoutAnswers({"a", QString(100, QLatin1Char('x')), "c", "d"}, kClient, p,
                                     fakeHeight);
    EXPECT_EQ(laid[3].background, AnswerBackground::Grey);
    EXPECT_EQ(laid[0].textBox.height(), 40);      // one line, icon taller
    EXPECT_EQ(laid[1].textBox.height(), 48);      // 100 chars in 34-char lines: three lines
}

// The list keeps the heights it measured: a new text, a narrower list or a larger font must
// still give the new wrapping.
TEST(AnswerList, TheWidgetMeasuresAgainWhatChanged)
{
    TKvOdpList list;
    list.resize(300, 400);
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(12);
    list.setFont(small);
    const QString longText = QStringLiteral("zażółć gęślą jaźń, a potem jeszcze raz to samo, aż zabraknie miejsca w linii");
    list.SetOdpowiedzi(QStringLiteral("krótka"), QStringLiteral("druga"), QStringLiteral("trzecia"), QStringLiteral("czwarta"));
    const int oneLine = list.Layout()[0].textBox.height();

    list.setOdp1(longText);
    const int wrapped = list.Layout()[0].textBox.height();
    EXPECT_GT(wrapped, oneLine);

    list.resize(150, 400);
    EXPECT_GT(list.Layout()[0].textBox.height(), wrapped);

    list.resize(300, 400);
    QFont large = small;
    large.setPixelSize(24);
    list.setFont(large);
    EXPECT_GT(list.Layout()[0].textBox.height(), wrapped);
    list.setFont(small);
    EXPECT_EQ(list.Layout()[0].textBox.height(), wrapped);
}

// Long answers, as a real dictionary's meanings are: every answer shows and can be chosen,
// laid out in one font for all of them, stepped down only as far as they need and never below
// a readable size; cut, with a mark, only when even that size cannot hold them.
TEST(AnswerList, LongAnswersAllShowInTheListsRoom)
{
    const auto meaning = [](int length) {
        return testsupport::DictionaryText(QStringLiteral("przypuszczalny, domniemany, prawdopodobny; "), length);
    };
    struct Case {
        const char *name;
        QVector<QString> answers;
        bool smaller;
        bool cut;
    };
    const Case cases[] = {
        {"short answers keep the list's font", {"dom", "pies", "kot", "okno"}, false, false},
        {"one 450-character answer", {"dom", meaning(450), "kot", "okno"}, true, false},
        {"two long answers", {meaning(300), "pies", meaning(300), "okno"}, true, false},
        {"four 450-character answers", {meaning(450), meaning(450), meaning(450), meaning(450)}, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TKvOdpList list;
        list.resize(540, 250);  // as in the exercise window
        list.setFont(SkinFont(QStringLiteral("Tahoma"), 12, true));
        list.setInterlinia(10);
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        list.setIcon(icon);
        list.SetOdpowiedzi(c.answers[0], c.answers[1], c.answers[2], c.answers[3]);
        const auto laid = list.Layout();
        const int textWidth = answerTextWidth(list.rect(), AnswerListParams{8, 20, 10, icon.size()});
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i + 1);
            ASSERT_TRUE(laid[i].shown);
            EXPECT_LE(laid[i].box.bottom(), list.rect().bottom());
            EXPECT_LE(laid[i].textBox.bottom() + 2, list.rect().bottom());
            EXPECT_EQ(answerAt(laid, laid[i].box.center()), i + 1);
            const QString shown = list.FittedTexts()[i];
            EXPECT_LE(WideCalcTextRect(list.FittedFont(), QRect(0, 0, textWidth, 0), shown, DT_WORDBREAK).width(),
                      textWidth);
            // Cut answers are marked; short ones are never touched.
            if (shown != c.answers[i]) {
                EXPECT_TRUE(shown.endsWith(QStringLiteral("…")));
            }
            if (c.answers[i].size() < 10) {
                EXPECT_EQ(shown, c.answers[i]);
            }
        }
        EXPECT_EQ(list.FittedFont().pixelSize() < list.font().pixelSize(), c.smaller);
        EXPECT_GE(list.FittedFont().pixelSize(), controls::ReadablePixels);
        EXPECT_EQ(list.FittedTexts() != c.answers, c.cut);
    }
}
