/*
 * Declares the box's properties, whose caption, check and Korekta setters resize the control to
 * picture width plus caption width plus spacing plus Korekta, and its hover and press handling
 * that leads to Click().
 */
#pragma once
// TKVCheckBox: a picture check box with an anti-aliased caption; with RadioStyle it acts as
// a radio button among the boxes of its window that share its RadioGroup number.
#include "controls/MeasuredWidth.h"

#include <QImage>
#include <QWidget>

class TKVCheckBox : public QWidget
{
    Q_OBJECT
public:
    explicit TKVCheckBox(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &v);
    bool Checked() const { return m_checked; }
    void setChecked(bool v);
    bool RadioStyle() const { return m_radioStyle; }
    void setRadioStyle(bool v) { m_radioStyle = v; }
    int RadioGroup() const { return m_radioGroup; }
    // The group is stored in 8 bits, so numbers wrap modulo 256: a group of 256 joins group 0.
    void setRadioGroup(int v) { m_radioGroup = quint8(v); }
    QImage GfxChecked() const { return m_gfxChecked; }
    void setGfxChecked(const QImage &v);
    QImage GfxUnChecked() const { return m_gfxUnChecked; }
    void setGfxUnChecked(const QImage &v);
    QImage GfxHotChecked() const { return m_gfxHotChecked; }
    void setGfxHotChecked(const QImage &v);
    QImage GfxHotUnChecked() const { return m_gfxHotUnChecked; }
    void setGfxHotUnChecked(const QImage &v);
    int Spacing() const { return m_spacing; }
    void setSpacing(int v);
    int Korekta() const { return m_korekta; }
    void setKorekta(int v);
    int KorektaY() const { return m_korektaY; }
    void setKorektaY(int v);
    QColor FontColor() const { return m_fontColor; }
    void setFontColor(const QColor &v) { m_fontColor = v; update(); }

    // The click of the box (what a mouse click does), for owners and tests.
    void Click();
    bool Hot() const { return m_hot; }

signals:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    void setPicture(QImage &slot, const QImage &v);
    int captionWidth() const;

    QString m_caption = QStringLiteral("KvCheckBox");
    // A new box starts out checked.
    bool m_checked = true;
    bool m_radioStyle = false;
    quint8 m_radioGroup = 0;
    QImage m_gfxChecked, m_gfxUnChecked, m_gfxHotChecked, m_gfxHotUnChecked;
    // This is the gap in pixels between the picture and the caption. setSpacing narrows it to 8
    // bits and repaints without resizing the control.
    int m_spacing = 6;
    // This is extra width added to the control; setting it resizes the control through setCaption.
    int m_korekta = 0;
    // This is a vertical nudge in pixels, added to the caption's computed top.
    int m_korektaY = 0;
    QColor m_fontColor = Qt::black;
    // True while the mouse is over the box; it selects the hot picture when one is set.
    bool m_hot = false;
    // Set by a left press, so a release clicks only after a press that began on this box.
    bool m_pressed = false;
    // Mutable because the const captionWidth() calls its of(font, caption).
    mutable controls::MeasuredWidth m_captionWidth;
};
