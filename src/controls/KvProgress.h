#pragma once
// TKvProgress: the result gauge of the result screens, a dial picture chosen by the score in
// steps of five with the score in per cent beside it. Fixed at 259 x 90.
#include <QString>
#include <QWidget>

class TKvProgress : public QWidget
{
    Q_OBJECT
public:
    explicit TKvProgress(QWidget *parent = nullptr);

    int Wynik() const { return m_wynik; }
    // A score above 100 is ignored.
    void setWynik(int v);
    QString Tekst() const { return m_tekst; }
    void setTekst(const QString &v) { m_tekst = v; update(); }

    quint32 SkinHandle() const { return m_skin; }
    Q_INVOKABLE void setSkinHandle(quint32 handle) { m_skin = handle; }

    // "WYKRES_00" .. "WYKRES_95", "WYKRES_100"; scores 1 to 4 show "WYKRES_05".
    static QString DialPictureName(int wynik);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_wynik = 0;
    QString m_tekst = QStringLiteral("Twój wynik:");
    quint32 m_skin = 0;
};
