// The feedback panel drawn ahead of the verdict: what it shows later must be exactly what it
// would have drawn then.
#include "learning/FeedbackPanel.h"

#include "core/DatabaseParams.h"
#include "learning/FeedbackMarkup.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage shown(FeedbackPanel &panel)
{
    QImage canvas(panel.size(), QImage::Format_RGB32);
    canvas.fill(QColor(40, 90, 160));  // the window's background under the translucent panel
    panel.render(&canvas, QPoint(), QRegion(), QWidget::RenderFlags());
    return canvas;
}

QImage freshlyShown(const QString &markup)
{
    FeedbackPanel panel;
    panel.resize(610, 130);
    panel.setMarkup(markup);
    return shown(panel);
}

const QString kMarkup = QStringLiteral("dom<br>das Haus, die Häuser<br><charset><b>Ich habe Hunger.</b><polski>");

class FeedbackPanelTest : public ::testing::Test
{
protected:
    void SetUp() override { dbparams::FontName = QStringLiteral("Arial"); }
    void TearDown() override { dbparams::FontName.clear(); }
};

} // namespace

TEST_F(FeedbackPanelTest, WhatWasDrawnAheadIsWhatShowsAndOnlyForItsOwnCase)
{
    struct Case {
        const char *name;
        QString ahead;
        std::function<void(FeedbackPanel &)> change;  // between the drawing ahead and the showing
        QString shownMarkup;
    };
    const QString other = QStringLiteral("kot<br>die Katze");
    const Case cases[] = {
        {"the same markup", kMarkup, nullptr, kMarkup},
        {"another markup", kMarkup, nullptr, other},
        {"the course's script changed", kMarkup, [](FeedbackPanel &) { dbparams::FontName = QStringLiteral("Courier New"); }, kMarkup},
        {"the panel's font changed", kMarkup, [](FeedbackPanel &p) { p.setFont(QFont(QStringLiteral("Courier New"), 12)); }, kMarkup},
        {"the panel was resized", kMarkup, [](FeedbackPanel &p) { p.resize(400, 90); }, kMarkup},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dbparams::FontName = QStringLiteral("Arial");
        FeedbackPanel panel;
        panel.resize(610, 130);
        panel.drawAhead(c.ahead);
        EXPECT_EQ(panel.drawnMarkup(), c.ahead);
        if (c.change)
            c.change(panel);
        panel.setMarkup(c.shownMarkup);
        const QImage got = shown(panel);

        FeedbackPanel fresh;
        fresh.setFont(panel.font());
        fresh.resize(panel.size());
        fresh.setMarkup(c.shownMarkup);
        EXPECT_TRUE(got == shown(fresh));
    }
}

TEST_F(FeedbackPanelTest, ScrollingDrawsFromTheNewFirstLine)
{
    FeedbackPanel panel;
    panel.resize(610, 130);
    panel.drawAhead(kMarkup);
    panel.setMarkup(kMarkup);
    const QImage top = shown(panel);
    panel.scrollBy(1);
    EXPECT_FALSE(shown(panel) == top);
    panel.scrollBy(-1);
    EXPECT_TRUE(shown(panel) == freshlyShown(kMarkup));
}

// Lines of the markup broken at the panel's width: between words, inside a word only when it
// alone is wider than a line, the styles kept.
TEST(FeedbackWrapping, BreaksLinesBetweenWordsAndKeepsTheirStyles)
{
    using exercise::FeedbackRun;
    // 10 pixels a character; bold ones 12.
    const auto measure = [](const FeedbackRun &r, const QString &text) { return int(text.size()) * (r.bold ? 12 : 10); };
    const auto plain = [](const QList<QList<FeedbackRun>> &lines) {
        QStringList out;
        for (const auto &line : lines) {
            QString s;
            for (const FeedbackRun &r : line)
                s += (r.bold ? QStringLiteral("*") : QString()) + r.text;
            out << s;
        }
        return out;
    };
    struct Case {
        const char *name;
        QString markup;
        int width;
        QStringList expected;
    };
    const Case cases[] = {
        {"a short line stays", QStringLiteral("dom<br>das Haus"), 200, {"dom", "das Haus"}},
        {"broken between words", QStringLiteral("ala ma kota i psa"), 100, {"ala ma", "kota i psa"}},
        {"a word wider than a line", QStringLiteral("przypuszczalnie tak"), 60, {"przypu", "szczal", "nie", "tak"}},
        {"styles kept across the break", QStringLiteral("ala <b>ma kota</b> i psa"), 110, {"ala *ma", "*kota i psa"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = exercise::WrapFeedbackLines(exercise::ParseFeedbackMarkup(c.markup), c.width, measure);
        EXPECT_EQ(plain(lines), c.expected);
        for (const auto &line : lines) {
            int w = 0;
            for (const FeedbackRun &r : line)
                w += measure(r, r.text);
            EXPECT_LE(w, c.width + 10);  // a space may hang past the edge, never a letter
        }
    }
}

// A comment as long as a real dictionary's (420 characters) wraps in the panel: it takes
// several lines, none of its ink runs to the right edge, and scrolling reaches its end.
TEST_F(FeedbackPanelTest, ALongCommentWrapsAtThePanelsWidth)
{
    QString comment;
    while (comment.size() < 420)
        comment += QStringLiteral("używane głównie w mowie potocznej, rzadziej w piśmie; ");
    FeedbackPanel panel;
    panel.resize(610, 130);
    panel.setMarkup(QStringLiteral("dom<br>") + comment.left(420));
    EXPECT_GE(panel.lineCount(), 5);
    const QImage img = shown(panel);
    const QColor background = img.pixelColor(img.width() - 4, img.height() / 2);
    // The frame is at the edge; the 6 pixels inside it stay clear of text.
    for (int x = img.width() - 7; x < img.width() - 1; ++x)
        for (int y = 1; y < img.height() - 1; ++y)
            ASSERT_EQ(img.pixelColor(x, y), background) << x << "," << y;
    for (int i = 0; i < panel.lineCount() + 3; ++i)
        panel.scrollBy(1);
    EXPECT_EQ(panel.firstLine(), panel.lineCount() - 1);
}
