/*
 * Shows one TMyImageList entry as a button and keeps its size (and, with tbs_DefPos, its position)
 * equal to that entry's. Mouse events move Stan between 0 (normal), 1 (highlighted) and 2
 * (pressed), as the style flags allow, and emit the matching signals. Each Stan change repaints
 * with the frame chosen in paintEvent.
 */
#include "controls/TransparentButton.h"

#include "controls/MyImageList.h"

#include <QMouseEvent>
#include <QPainter>

TTransparentButton::TTransparentButton(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    // With no list yet, the button takes the size for a missing entry.
    takeGeometry();
}

void TTransparentButton::takeGeometry()
{
    // An empty or missing list answers 33 for every entry.
    auto *list = m_imageList.data();
    const int w = list ? list->GetImageWidth(m_bitmapNormal) : TMyImageList::MissingSize;
    const int h = list ? list->GetImageHeight(m_bitmapNormal) : TMyImageList::MissingSize;
    if (m_style.testFlag(tbs_DefPos) && list)
        move(list->GetImageLeft(m_bitmapNormal), list->GetImageTop(m_bitmapNormal));
    resize(w, h);
}

void TTransparentButton::setImageList(TMyImageList *v)
{
    m_imageList = v;
    takeGeometry();
    update();
}

void TTransparentButton::setBitmapNormal(int v)
{
    m_bitmapNormal = v;
    // Without a list the size stays as it is until setImageList.
    if (m_imageList)
        takeGeometry();
    update();
}

void TTransparentButton::setStan(int v)
{
    m_stan = v;
    update();
}

void TTransparentButton::setStyle(TStyl v)
{
    m_style = v;
    takeGeometry();
    update();
}

void TTransparentButton::paintEvent(QPaintEvent *e)
{
    if (!m_imageList)
        return;
    // With HideNormal, the button is invisible while at rest.
    if (m_hideNormal && m_stan == 0)
        return;
    int frame = m_stan;
    // Without tbs_Highlighted, a pressed button shows frame 1.
    if (m_stan == 2 && !m_style.testFlag(tbs_Highlighted))
        frame = 1;
    QPainter p(this);
    m_imageList->Draw(p, m_bitmapNormal, frame, e->rect());
}

void TTransparentButton::enterEvent(QEnterEvent *)
{
    if (!isEnabled())
        return;
    if (m_style.testFlag(tbs_Highlighted))
        setStan(1);
    emit mouseEntered();
}

void TTransparentButton::leaveEvent(QEvent *)
{
    // This is not checked against isEnabled, so a button disabled while hovered still drops back
    // to frame 0.
    if (m_style.testFlag(tbs_Highlighted))
        setStan(0);
    emit mouseLeft();
}

void TTransparentButton::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    if (m_style.testFlag(tbs_Pressed))
        setStan(2);
    emit mouseDown();
}

void TTransparentButton::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    if (m_style.testFlag(tbs_Pressed))
        setStan(0);
    emit mouseUp();
    // A click needs the press to start on this button and the release to land inside it. Dragging
    // off before letting go gives mouseUp but no clicked.
    const bool click = m_pressed && rect().contains(e->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

void TTransparentButton::mouseMoveEvent(QMouseEvent *)
{
    emit mouseMoved();
}
