#pragma once
// TKvBelka: the 50-pixel title bar across the top of full screens: the screen's picture strip
// ("BELKA_BODY_STYLE_<n>" / "BELKA_BODY_NEW_STYLE_<n>") or the classic bar ("BELKA_BODY",
// "BELKA_BODY2", "BELKA_FALA"), with the figure of the logged-in learner
// ("BELKA_LUDZIK_<Plec>_<LudzikIndex>") and their name.
#include <QWidget>

class TKvBelka : public QWidget
{
    Q_OBJECT
public:
    explicit TKvBelka(QWidget *parent = nullptr);

    QString TekstBelki() const { return m_tekstBelki; }
    void setTekstBelki(const QString &v);
    QString Zalogowany() const { return m_zalogowany; }
    void setZalogowany(const QString &v);
    bool PokazZalogowanie() const { return m_pokazZalogowanie; }
    void setPokazZalogowanie(bool v);
    // Sex letter of the figure ('M' or 'K'); QChar() = no figure.
    QChar Plec() const { return m_plec; }
    void setPlec(QChar v);
    int LudzikIndex() const { return m_ludzikIndex; }
    void setLudzikIndex(int v);
    int StylBelki() const { return m_stylBelki; }
    void setStylBelki(int v);
    bool NowyStyl() const { return m_nowyStyl; }
    void setNowyStyl(bool v);

    quint32 SkinHandle() const { return m_skin; }
    Q_INVOKABLE void setSkinHandle(quint32 handle) { m_skin = handle; }

    // The x of the user texts after the last paint (tests).
    int TextX() const { return m_textX; }

protected:
    void paintEvent(QPaintEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paintUser(QPainter &p, int figureX, int textOffset);

    QString m_tekstBelki = QStringLiteral("Jesteś zalogowany jako:");
    QString m_zalogowany;
    bool m_pokazZalogowanie = true;
    QChar m_plec = QLatin1Char('M');
    int m_ludzikIndex = 1;
    int m_stylBelki = -1;
    bool m_nowyStyl = false;
    quint32 m_skin = 0;
    int m_textX = -1;
};
