// The drop-down list that holds font changes back from its pop-up until they are needed.
#include "controls/ComboBox.h"

#include <QAbstractItemView>
#include <gtest/gtest.h>

namespace {

QFont sized(int points)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(points);
    return f;
}

} // namespace

TEST(ComboBoxTest, ThePopupOpensInTheFontTheListHasThen)
{
    QWidget window;
    auto *box = new controls::ComboBox(&window);
    box->addItems({QStringLiteral("pierwsza"), QStringLiteral("druga")});
    box->setFont(sized(8));
    box->setFont(sized(15));
    window.show();
    box->showPopup();
    EXPECT_EQ(box->view()->font().pointSize(), 15);
    box->hidePopup();
    // A change after the first opening reaches the pop-up too.
    box->setFont(sized(11));
    box->showPopup();
    EXPECT_EQ(box->view()->font().pointSize(), 11);
    box->hidePopup();
}

// A list in a layout is sized for the font it has, also when it was measured before.
TEST(ComboBoxTest, TheSizeFollowsTheFont)
{
    controls::ComboBox plain;
    plain.addItem(QStringLiteral("zażółć gęślą jaźń"));
    plain.setFont(sized(8));
    const QSize small = plain.sizeHint();
    plain.setFont(sized(20));
    EXPECT_GT(plain.sizeHint().width(), small.width());
    EXPECT_GT(plain.minimumSizeHint().height(), small.height() - 1);

    QComboBox reference;
    reference.addItem(QStringLiteral("zażółć gęślą jaźń"));
    reference.setFont(sized(20));
    EXPECT_EQ(plain.sizeHint(), reference.sizeHint());
}
