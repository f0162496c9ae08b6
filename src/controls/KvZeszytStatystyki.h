#pragma once
// TKvZeszytStatystyki: the statistics of the current item in the exercise window - correct
// and wrong answers, a third figure, and the number and date of repetitions.
#include <QString>
#include <QWidget>

class TKvZeszytStatystyki : public QWidget
{
    Q_OBJECT
public:
    explicit TKvZeszytStatystyki(QWidget *parent = nullptr);

    int Poprawnie() const { return m_poprawnie; }
    void setPoprawnie(int v) { m_poprawnie = v; update(FigureArea(PoprawnieY)); }
    int Blednie() const { return m_blednie; }
    void setBlednie(int v) { m_blednie = v; update(FigureArea(BlednieY)); }
    int XFactor() const { return m_xFactor; }
    void setXFactor(int v) { m_xFactor = v; update(FigureArea(XFactorY)); }
    int Powtorki() const { return m_powtorki; }
    void setPowtorki(int v) { m_powtorki = v; update(); }
    QString OstataniaPowtorka() const { return m_ostatnia; }
    void setOstataniaPowtorka(const QString &v) { m_ostatnia = v; update(); }
    bool ShowPowtorki() const { return m_showPowtorki; }
    void setShowPowtorki(bool v) { m_showPowtorki = v; update(); }
    QString TextPoprawnie() const { return m_textPoprawnie; }
    void setTextPoprawnie(const QString &v) { m_textPoprawnie = v; }
    QString TextBlednie() const { return m_textBlednie; }
    void setTextBlednie(const QString &v) { m_textBlednie = v; }
    QString TextOgolnie() const { return m_textOgolnie; }
    void setTextOgolnie(const QString &v) { m_textOgolnie = v; }
    QString TextStatystyka() const { return m_textStatystyka; }
    void setTextStatystyka(const QString &v) { m_textStatystyka = v; }

    quint32 SkinHandle() const { return m_skin; }
    Q_INVOKABLE void setSkinHandle(quint32 handle) { m_skin = handle; }

    // x of a figure right-aligned by its digit count; -1 for a figure outside 0 .. 1000,
    // which is not drawn.
    static int NumberX(int value);
    // Where the figure drawn at the height y can be: from the left edge to the captions, whose
    // icons a wide figure may touch. A new figure repaints only there.
    static QRect FigureArea(int y) { return QRect(0, y - 2, 77, 30); }
    static constexpr int PoprawnieY = 33, BlednieY = 62, XFactorY = 91;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_poprawnie = 0;
    int m_blednie = 0;
    int m_xFactor = 0;
    int m_powtorki = 0;
    QString m_ostatnia;
    bool m_showPowtorki = false;
    QString m_textPoprawnie = QStringLiteral("poprawnie");
    QString m_textBlednie = QStringLiteral("błędnie");
    QString m_textOgolnie = QStringLiteral("ogólnie");
    QString m_textStatystyka = QStringLiteral(" STATYSTYKA");
    quint32 m_skin = 0;
};
