#pragma once
// TPanel1: a result panel - a background, one pie frame (22 x 22) out of a strip by the score,
// and the score in per cent in an inner label.
#include <QImage>
#include <QWidget>

class QLabel;

class TPanel1 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int FrameSize = 22;

    explicit TPanel1(QWidget *parent = nullptr);

    int Wynik() const { return m_wynik; }
    void setWynik(int v);
    QImage Tlo() const { return m_tlo; }
    void setTlo(const QImage &v) { m_tlo = v; }
    QImage Torcik() const { return m_torcik; }
    void setTorcik(const QImage &v) { m_torcik = v; }
    QLabel *Label() const { return m_label; }

    // Pie frame of a score: Wynik / 8 rounded halves to even, the score held to 0 .. 100.
    static int PieFrame(int wynik);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_wynik = 0;
    QImage m_tlo;
    QImage m_torcik;
    QLabel *m_label;
};
