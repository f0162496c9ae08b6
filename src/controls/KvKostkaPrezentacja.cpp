/*
 * Draws one presentation tile in one of six kinds. Each kind has a fixed size from KindSize, and
 * setTypKostki resizes the widget to that size. paintEvent draws either a single skin picture or a
 * picture stretched between two end caps. Only the ktKostkaOut and ktSlowko kinds draw the
 * caption. Without a skin handle only an outline is drawn.
 */
#include "controls/KvKostkaPrezentacja.h"

#include "controls/AntiAliasText.h"
#include "controls/GdiText.h"
#include "controls/SkinModule.h"

#include <QPainter>

TKvKostkaPrezentacja::TKvKostkaPrezentacja(QWidget *parent) : QWidget(parent)
{
    resize(KindSize(m_typ));
}

QSize TKvKostkaPrezentacja::KindSize(TKostkaTyp kind)
{
    switch (kind) {
    case ktZnakZapytania: return {133, 32};
    case ktZnakZapytaniaWpis: return {115, 33};
    case ktKostkaIn:
    case ktKostkaOut: return {125, 26};
    case ktSlowko: return {155, 34};
    case ktKostkaInDuzyKurs: return {39, 39};
    }
    // Reached only for a value outside the enum; it falls back to the question-mark size.
    return {133, 32};
}

void TKvKostkaPrezentacja::setTypKostki(TKostkaTyp v)
{
    m_typ = v;
    resize(KindSize(v));
    // Changing the kind overwrites any colour set earlier, so setFontColor has to be called after
    // setTypKostki.
    m_fontColor = v == ktKostkaOut ? QColor(Qt::white) : QColor(Qt::black);
    update();
}

void TKvKostkaPrezentacja::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_skin == 0) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    p.setFont(font());
    p.setPen(m_fontColor);
    const int W = width();
    const int H = height();
    // Draws the left cap at x 0, stretches the middle picture from midFrom to W - 6, and draws the
    // right cap at x W - 6.
    auto three = [&](const QString &a, const QString &b, const QString &c, int midFrom) {
        skin::Draw(p, m_skin, a, 0, 0);
        skin::Stretch(p, m_skin, b, midFrom, 0, W - 6, H);
        skin::Draw(p, m_skin, c, W - 6, 0);
    };
    const int tw = WideTextWidth(font(), m_caption);
    const int th = WideTextHeight(font(), m_caption);
    switch (m_typ) {
    case ktZnakZapytania: skin::Draw(p, m_skin, QStringLiteral("PREZ_ZNAK_ZAPYTANIA"), 0, 0); break;
    case ktZnakZapytaniaWpis:
        skin::Draw(p, m_skin, QStringLiteral("PREZ_ZNAK_ZAP_WPISAC"), 0, 0);
        break;
    case ktKostkaIn:
    case ktKostkaOut:
        three(QStringLiteral("PREZ_KOSTKA1_01_VAR"), QStringLiteral("PREZ_KOSTKA1_02_VAR"),
              QStringLiteral("PREZ_KOSTKA1_03_VAR"), 6);
        if (m_typ == ktKostkaOut)
            DrawAntiAliasText(p, W / 2 - tw / 2, H / 2 - th / 2 - 1, m_caption);
        break;
    case ktSlowko:
        three(QStringLiteral("PREZ_RAMKA_WPISANY_01"), QStringLiteral("PREZ_RAMKA_WPISANY_02"),
              QStringLiteral("PREZ_RAMKA_WPISANY_03"), 24);
        // The caption is centred on the width without the 6-pixel right cap, then moved 10 pixels
        // right and 4 pixels down: with W 155 and a 40-pixel width, x is 74 - 20 + 10 = 64.
        DrawAntiAliasText(p, (W - 6) / 2 - tw / 2 + 10, H / 2 + 4 - th / 2, m_caption);
        break;
    case ktKostkaInDuzyKurs: skin::Draw(p, m_skin, QStringLiteral("PREZ_KOSTKA1_04"), 0, 0); break;
    }
}
