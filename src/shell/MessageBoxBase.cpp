#include "shell/MessageBoxBase.h"

#include "controls/AALabel.h"
#include "controls/SkinButton.h"
#include "controls/FontFaces.h"
#include "controls/GdiText.h"
#include "controls/KvResButton.h"
#include "controls/KvMsgBoxWindow.h"
#include "controls/ScreenPlacement.h"
#include "controls/TextFit.h"
#include "shell/ShellControls.h"

#include <algorithm>

namespace {
// The message icons are square pictures of this side.
constexpr int MessageIconSize = 48;
} // namespace


MessageBoxBase::MessageBoxBase(const QSize &size, const QString &caption, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setFixedSize(size);
    setModal(true);
    setWindowTitle(caption);
    frame = new TKvMsgBoxWindow(this);
    frame->setGeometry(0, 0, size.width(), size.height());
    frame->setCaption(caption);
    Label1 = new TAALabel(this);
    Label1->setGeometry(frame->MessageRect());
    Label1->setTransparent(true);
    Label1->setWordWrap(true);
    // A message may quote a file: a long line of it, or a name without blanks, stays inside
    // the box.
    Label1->setFitToSize(true);
    Label1->setFont(textFont());
    Label1->setFontColor(QColor(0x1c, 0x2b, 0x39));
}

void MessageBoxBase::setFrameCaption(const QString &caption)
{
    frame->setCaption(caption);
    setWindowTitle(caption);
}

QString MessageBoxBase::frameCaption() const
{
    return frame->Caption();
}

QFont MessageBoxBase::textFont()
{
    return SkinFont(QStringLiteral("Tahoma"), 10);
}

void MessageBoxBase::placeText()
{
    using controls::TextMargin;
    // The text begins where the frame's message area does, right of the icon, and runs to the
    // dialogs' side margin; it keeps the margin under the band and above the buttons (the
    // frame's own area ended 6 pixels over them).
    constexpr int RightMargin = 20;
    const int left = frame->MessageRect().left();
    const int top = frame->BandHeight() + 1 + TextMargin;
    int bottom = height() - TextMargin;
    for (const TKvResButton *b : findChildren<TKvResButton *>(Qt::FindDirectChildrenOnly))
        if (!b->isHidden() && b->y() > top)
            bottom = std::min(bottom, b->y() - TextMargin);
    const QRect area(left, top, width() - RightMargin - left, bottom - top);
    Label1->setGeometry(area);
    // A short text stands level with the icon; a long one takes the whole area.
    const controls::FittedText shown = Label1->Shown();
    int h = WideCalcTextRect(shown.font, QRect(0, 0, area.width(), area.height()), shown.text,
                             DT_WORDBREAK | DT_CALCRECT)
                .height();
    if (h >= area.height() || !controls::FitsWrapped(shown.font, shown.text, QSize(area.width(), h)))
        return;
    const int iconMiddle = frame->MessageIconPos().y() + MessageIconSize / 2;
    Label1->setGeometry(area.left(), std::clamp(iconMiddle - h / 2, area.top(), area.bottom() + 1 - h), area.width(), h);
}

void MessageBoxBase::showEvent(QShowEvent *event)
{
    placeText();
    controls::CentreOnScreen(this);
    QDialog::showEvent(event);
}

TKvResButton *MessageBoxBase::makeCloseButton()
{
    return controls::NewCloseButton(this, controls::WindowBand::Dialog);
}

TKvResButton *MessageBoxBase::makeButton(const QString &caption, int x, int y, int w)
{
    return MakeButton(this, caption, QRect(x, y, w, 32));
}
