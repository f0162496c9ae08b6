// The main menu's entries are drawn once and copied at each paint: what shows must follow the
// entry's size, however early the picture was drawn.
#include "shell/MenuEntryArea.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

QImage shown(MenuEntryArea &entry)
{
    return entry.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

TEST(MenuEntryArea, APictureDrawnAheadOrAtAnotherSizeShowsAsOneDrawnAtTheShowing)
{
    const QString caption = QStringLiteral("Powtórki");
    const QString description = QStringLiteral("Słówka, których termin powtórki właśnie mija");
    MenuEntryArea fresh(1, caption, description, nullptr);
    fresh.resize(222, 230);
    const QImage reference = shown(fresh);

    MenuEntryArea ahead(1, caption, description, nullptr);
    ahead.resize(222, 230);
    ahead.prepare();
    EXPECT_EQ(shown(ahead), reference);

    MenuEntryArea resized(1, caption, description, nullptr);
    resized.resize(300, 180);
    resized.prepare();
    const QImage before = shown(resized);
    resized.resize(222, 230);
    EXPECT_EQ(shown(resized), reference);
    EXPECT_NE(before.size(), reference.size());

    // Another entry has a picture of its own.
    MenuEntryArea other(2, QStringLiteral("Nowy materiał"), description, nullptr);
    other.resize(222, 230);
    EXPECT_NE(shown(other), reference);
}
