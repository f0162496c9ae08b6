// Handing the skin to the controls of a window and taking it back.
#include "controls/KvBelka.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvGroupFrame.h"
#include "controls/KvResButton.h"

#include "SkinTestSupport.h"

#include <gtest/gtest.h>

// A control of a class name the loader knows but this program does not build: it receives
// the handle by name alone.
class TKvDymek : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    Q_INVOKABLE void setSkinHandle(quint32 h) { handle = h; }
    quint32 handle = 99;
};

TEST(ApplySkinModule, HandsTheSkinToEverySkinnedControlAndFreeTakesItBack)
{
    LoadedSkin skin(RealSkinPack);
    ASSERT_NE(skin.module.Handle, 0u);
    QWidget window;
    auto *panel = new QWidget(&window);
    auto *button = new TKvResButton(panel);             // inside a plain panel
    auto *undefinedButton = new TKvResButton(&window);
    undefinedButton->setRozmiar(TKvResButton::rozUndefined);
    undefinedButton->setSkinHandle(7);
    auto *bar = new TKvBelka(&window);
    auto *frame = new TKvGroupFrame(&window);
    auto *buttonOnFrame = new TKvResButton(frame);
    auto *dialogForm = new QWidget(&window);
    auto *dialog = new TKvDialogWindow(dialogForm);
    auto *dymek = new TKvDymek(&window);
    auto *other = new QWidget(nullptr);                 // another window: left alone
    auto *otherButton = new TKvResButton(other);

    ApplySkinModule(&window, skin.module);
    EXPECT_EQ(button->SkinHandle(), skin.module.Handle);
    EXPECT_EQ(undefinedButton->SkinHandle(), 7u);
    EXPECT_EQ(bar->SkinHandle(), skin.module.Handle);
    EXPECT_EQ(frame->SkinHandle(), skin.module.Handle);
    EXPECT_EQ(buttonOnFrame->SkinHandle(), skin.module.Handle);
    EXPECT_EQ(dialog->SkinModule().Handle, skin.module.Handle);
    EXPECT_EQ(dialog->SkinModule().Dial07Width, skin.module.Dial07Width);
    EXPECT_EQ(dymek->handle, skin.module.Handle);
    EXPECT_EQ(otherButton->SkinHandle(), 0u);

    const TSkinModule before = skin.module;
    FreeSkinModule(&window, skin.module);
    EXPECT_EQ(skin.module.Handle, before.Handle);        // the caller's record is unchanged
    EXPECT_EQ(button->SkinHandle(), 0u);
    EXPECT_EQ(bar->SkinHandle(), 0u);
    EXPECT_EQ(dialog->SkinModule().Handle, 0u);
    EXPECT_EQ(dymek->handle, 0u);
    EXPECT_EQ(undefinedButton->SkinHandle(), 7u);
    EXPECT_TRUE(skin::Picture(before.Handle, "DIAL01_B").isNull());   // released
    skin.module.Handle = 0;                               // already freed
    delete other;
}

TEST(FreeSkinModule, WithHandleZeroDoesNothing)
{
    QWidget window;
    auto *button = new TKvResButton(&window);
    button->setSkinHandle(5);
    TSkinModule none;
    FreeSkinModule(&window, none);
    EXPECT_EQ(button->SkinHandle(), 5u);
}

#include "ApplySkin_test.moc"
