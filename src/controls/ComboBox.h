#pragma once
// The drop-down list of every window. A plain QComboBox builds its whole pop-up (a list view
// with scroll bars and a frame) the moment its font changes, and every window sets fonts on
// its lists while it is made at start; this one passes a font change on to the pop-up only
// when something needs it: the pop-up opening, or a layout asking for the list's size.
#include <QComboBox>

namespace controls {

class ComboBox : public QComboBox
{
public:
    explicit ComboBox(QWidget *parent = nullptr);

    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    // Hands a font change held back so far to QComboBox.
    void passOnFontChange() const;

    mutable bool m_fontChangeHeld = false;
};

} // namespace controls
