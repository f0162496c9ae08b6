// The feedback panel drawn ahead of the verdict: what it shows later must be exactly what it
// would have drawn then.
#include "learning/FeedbackPanel.h"

#include "core/DatabaseParams.h"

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
