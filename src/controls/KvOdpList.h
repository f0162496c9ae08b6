#pragma once
// TKvOdpList: the answers of the choice exercises - up to four word-wrapped texts one under
// the other, an icon in front of each, a hover highlight, and after the choice the marks of
// the right and the wrong answer. The owner reads HotItem in its clicked() handler.
#include "controls/AnswerListLayout.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPair>
#include <QStringList>
#include <QWidget>

class TKvOdpList : public QWidget
{
    Q_OBJECT
public:
    explicit TKvOdpList(QWidget *parent = nullptr);

    QString Odp1() const { return m_odp[0]; }
    void setOdp1(const QString &v) { setOdp(0, v); }
    QString Odp2() const { return m_odp[1]; }
    void setOdp2(const QString &v) { setOdp(1, v); }
    QString Odp3() const { return m_odp[2]; }
    void setOdp3(const QString &v) { setOdp(2, v); }
    QString Odp4() const { return m_odp[3]; }
    void setOdp4(const QString &v) { setOdp(3, v); }
    void SetOdpowiedzi(const QString &a1, const QString &a2, const QString &a3, const QString &a4);

    bool czyZmiennaLiczbaOdpowiedzi() const { return m_variable; }
    void setczyZmiennaLiczbaOdpowiedzi(bool v) { m_variable = v; update(); }
    int IleOdpowiedzi() const { return int(m_entries.size()); }
    void setIleOdpowiedzi(int v);
    // Texts of the variable mode, 1-based.
    QString Odpowiedz(int i) const;
    void setOdpowiedz(int i, const QString &text);

    QImage Icon() const { return m_icon; }
    void setIcon(const QImage &v) { m_icon = v; update(); }
    QImage IconOK() const { return m_iconOk; }
    void setIconOK(const QImage &v) { m_iconOk = v; update(); }
    QImage IconWrong() const { return m_iconWrong; }
    void setIconWrong(const QImage &v) { m_iconWrong = v; update(); }
    int SelectedItem() const { return m_selected; }
    void setSelectedItem(int v) { m_selected = v; updateChangedAnswers(); }
    int Correct() const { return m_correct; }
    void setCorrect(int v) { m_correct = v; updateChangedAnswers(); }
    bool HighLightCorrect() const { return m_highLightCorrect; }
    void setHighLightCorrect(bool v) { m_highLightCorrect = v; updateChangedAnswers(); }
    int Margines() const { return m_margines; }
    void setMargines(int v) { m_margines = v; update(); }
    int MarginesImage() const { return m_marginesImage; }
    void setMarginesImage(int v) { m_marginesImage = v; update(); }
    int Interlinia() const { return m_interlinia; }
    void setInterlinia(int v) { m_interlinia = v; update(); }
    QColor FontColor() const { return m_fontColor; }
    void setFontColor(const QColor &v) { m_fontColor = v; update(); }

    // The answer under the mouse, 1-based; -1 when none.
    int HotItem = -1;

    // The answers as laid out now (slot i-1 is answer i).
    QVector<controls::AnswerSlot> Layout() const;
    // The font and the texts the answers are drawn in: the list's font when every answer fits
    // whole, else the largest smaller readable size at which they do; only when even that
    // leaves too little room are the longest answers cut, each marked with "…".
    QFont FittedFont() const { return fitted().font; }
    QVector<QString> FittedTexts() const { return fitted().texts; }

signals:
    void clicked();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    struct Fitted
    {
        QFont font;
        QVector<QString> texts;
        // What the fitting was made for.
        QVector<QString> answers;
        QSize size, iconSize;
        QFont listFont;
        int margines = -1, marginesImage = -1, interlinia = -1;
    };
    void setOdp(int i, const QString &v);
    controls::AnswerListParams params() const;
    const Fitted &fitted() const;
    QVector<QString> texts() const;
    // Marks, and draws again, only the answers that would look different from the last paint:
    // a choice changes two of them, a hover one or two.
    void updateChangedAnswers();

    QString m_odp[4];
    bool m_variable = false;
    QStringList m_entries;
    QImage m_icon, m_iconOk, m_iconWrong;
    int m_selected = -1;
    int m_correct = -1;
    bool m_highLightCorrect = true;
    int m_margines = 8;
    int m_marginesImage = 20;
    int m_interlinia = 20;
    QColor m_fontColor = Qt::black;
    bool m_pressed = false;
    mutable Fitted m_fitted;
    // Heights of wrapped answers by text and width, for the font they were measured in.
    mutable QHash<QPair<QString, int>, int> m_measuredHeights;
    mutable QFont m_measuredFont;
    // The answers as the last paint laid them out.
    QVector<controls::AnswerSlot> m_painted;
};
