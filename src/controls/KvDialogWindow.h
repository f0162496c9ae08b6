#pragma once
// TKvDialogWindow: the frame of a borderless dialog. It fills its parent window, paints a
// nine-piece frame ("DIAL01_B".."DIAL09_B" or the "_W" set), a title band ("DIAL_BELKA_B/_W")
// with an optional icon ("DIAL_ICO_<n>") and the anti-aliased caption, and lets the learner
// drag the window by the band.
#include "controls/SkinModule.h"

#include <QWidget>

class TKvDialogWindow : public QWidget
{
    Q_OBJECT
public:
    enum TBelkaSize { bs40, bs60 };
    Q_ENUM(TBelkaSize)
    enum TDialogStyle { dsBlue, dsWhite };
    Q_ENUM(TDialogStyle)

    explicit TKvDialogWindow(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &v);
    TBelkaSize BelkaSize() const { return m_belkaSize; }
    void setBelkaSize(TBelkaSize v);
    int IconIndex() const { return m_iconIndex; }
    void setIconIndex(int v);
    TDialogStyle DialogStyle() const { return m_dialogStyle; }
    void setDialogStyle(TDialogStyle v);
    bool AllowMoveWindow() const { return m_allowMoveWindow; }
    void setAllowMoveWindow(bool v) { m_allowMoveWindow = v; }

    const TSkinModule &SkinModule() const { return m_module; }
    void setSkinModule(const TSkinModule &module) { m_module = module; }
    Q_INVOKABLE void setSkinModuleWords(const QByteArray &words);

    // Where the caption and the icon go (tests and screens that place text next to them).
    int CaptionX() const;
    int CaptionY() const;
    QPoint IconPos() const;
    int BandHeight() const { return m_belkaSize == bs60 ? 59 : 39; }
    bool Dragging() const { return m_dragging; }

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Draws what the message box adds over the frame.
    virtual void paintExtra(QPainter &) {}
    QString styleSuffix() const { return m_dialogStyle == dsWhite ? QStringLiteral("_W") : QStringLiteral("_B"); }

private:
    QFont captionFont() const;

    QString m_caption;
    TBelkaSize m_belkaSize = bs40;
    int m_iconIndex = -1;
    TDialogStyle m_dialogStyle = dsBlue;
    bool m_allowMoveWindow = true;
    TSkinModule m_module;
    bool m_dragging = false;
    QPoint m_grab;
};
