/*
 * Renders a set of skinned controls into PNG files. Each page function builds a control on a
 * throwaway host, puts it in one state and saves the grab through a shared Gallery record. The
 * record holds the output folder, the skin whose named pictures feed the controls, and a count of
 * files written. GalleryControls2 calls every page in turn and returns that count. Hover looks
 * come from synthetic enter or move events sent just before the grab, and the line sheet is drawn
 * straight into an image instead of being grabbed.
 */
#include "Gallery_Controls2.h"
#include "GalleryOutput.h"

#include "controls/ALScrollBar.h"
#include "controls/EZLines.h"
#include "controls/FCSImage1.h"
#include "controls/FOM_pb.h"
#include "controls/FontFaces.h"
#include "controls/KvCheckBox.h"
#include "controls/KvKalendarz.h"
#include "controls/KvKlawiaturka.h"
#include "controls/KvKostkaPrezentacja.h"
#include "controls/KvOdpList.h"
#include "controls/KvProgress.h"
#include "controls/KvZeszytStatystyki.h"
#include "controls/MyImageList.h"
#include "controls/Panel1.h"
#include "controls/RW_Hint.h"
#include "controls/TransparentButton.h"
#include "controls/WOwnrScrllBar.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cstdio>
#include <memory>

namespace {

struct Gallery
{
    // written counts only the files that were actually saved, so a failed write lowers the number
    // that GalleryControls2 returns.
    QString dir;
    TSkinModule skin;
    int written = 0;

    QImage pic(const char *name) const { return skin::Picture(skin.Handle, QLatin1String(name)); }

    // The host is returned as a unique_ptr. When it goes out of scope at the end of a loop pass,
    // it and every control parented to it are deleted, so each look starts fresh.
    std::unique_ptr<QWidget> host(QSize inner, QColor bg = QColor(233, 238, 242), int margin = 12)
    {
        return std::unique_ptr<QWidget>(NewGalleryHost(inner, bg, margin));
    }

    void save(QWidget *w, const QString &name)
    {
        if (SaveGalleryGrab(w, skin, dir, name))
            ++written;
    }

    void saveImage(const QImage &img, const QString &name)
    {
        if (SaveGalleryImage(img, dir, name))
            ++written;
    }
};

void enter(QWidget *w, QPoint at = QPoint(5, 5))
{
    // Delivers an enter event straight to w at the local point `at`, with the global point mapped
    // from it, as if the pointer had come in there. The check boxes use it for their hot looks.
    QEnterEvent e(at, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
}

void move(QWidget *w, QPoint at)
{
    // A pointer move with no buttons held, giving the same point as local and scene position.
    QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void scrollBars(Gallery &g)
{
    // Three positions become three files: scrollbar_owner_top, scrollbar_owner_middle and
    // scrollbar_owner_bottom.
    for (const auto &[state, pos] : {std::pair{"top", 1}, {"middle", 50}, {"bottom", 100}}) {
        auto h = g.host({20, 200});
        auto *bar = new TWOwnrScrllBar(h.get());
        // The control sits at (12, 12), the host's default margin. A 20 x 200 bar on a 44 x 224
        // host therefore leaves a 12-pixel border on every side.
        bar->setGeometry(12, 12, 20, 200);
        bar->setDrawStyle(TWOwnrScrllBar::osbOwnerDraw);
        bar->setCtrl3D(false);
        bar->setIMG_BKG(g.pic("SB_BKG"));
        bar->setIMG_UP(g.pic("SB_UP"));
        bar->setIMG_DOWN(g.pic("SB_DOWN"));
        bar->setIMG_SUWAK(g.pic("SB_SUWAK"));
        bar->setIMG_RYNNA1(g.pic("SB_RYNNA1"));
        bar->setIMG_RYNNA2(g.pic("SB_RYNNA2"));
        bar->setIMG_RYNNA3(g.pic("SB_RYNNA3"));
        bar->setPosition(pos);
        g.save(h.get(), QStringLiteral("scrollbar_owner_%1").arg(QLatin1String(state)));
    }
    // The same bar with no pictures set, once enabled and once disabled.
    for (bool enabled : {true, false}) {
        auto h = g.host({20, 200});
        auto *bar = new TWOwnrScrllBar(h.get());
        bar->setGeometry(12, 12, 20, 200);
        bar->setPosition(30);
        bar->setEnabled(enabled);
        g.save(h.get(), enabled ? QStringLiteral("scrollbar_standard") : QStringLiteral("scrollbar_standard_disabled"));
    }
    // The slider of the settings, with and without arrows, and disabled.
    struct Slider { const char *name; int buttons; bool enabled; int pos; };
    // buttons is passed as the button width; 0 stands for no arrows, and arrow pictures are loaded
    // only when it is non-zero.
    for (const Slider &s : {Slider{"slider", 0, true, 35}, Slider{"slider_arrows", 18, true, 70},
                            Slider{"slider_disabled", 0, false, 35}}) {
        auto h = g.host({150, 18});
        auto *bar = new TALScrollBar(h.get());
        bar->setGeometry(12, 12, 150, 18);
        bar->setButtonWidth(s.buttons);
        bar->setIMG_BKG(g.pic("SL_BKG"));
        bar->setIMG_SUWAK(g.pic("SL_SUWAK"));
        bar->setIMG_RYNNA1(g.pic("SL_RYNNA1"));
        bar->setIMG_RYNNA2(g.pic("SL_RYNNA2"));
        bar->setIMG_RYNNA3(g.pic("SL_RYNNA3"));
        bar->setRynna1_Size(6);
        bar->setRynna3_Size(6);
        if (s.buttons) {
            bar->setIMG_UP(g.pic("SL_LEFT"));
            bar->setIMG_DOWN(g.pic("SL_RIGHT"));
        }
        bar->setPosition(s.pos);
        bar->setEnabled(s.enabled);
        g.save(h.get(), QStringLiteral("alscrollbar_%1").arg(QLatin1String(s.name)));
    }
    // A vertical bar without any pictures, for comparison with the skinned horizontal ones.
    auto h = g.host({18, 160});
    auto *bar = new TALScrollBar(h.get());
    bar->setKind(TALScrollBar::sbVertical);
    bar->setGeometry(12, 12, 18, 160);
    bar->setPosition(40);
    g.save(h.get(), QStringLiteral("alscrollbar_vertical_plain"));
}

void checkBoxes(Gallery &g)
{
    struct Box { const char *name; bool radio; bool checked; bool hot; };
    for (const Box &b : {Box{"check_on", false, true, false}, Box{"check_off", false, false, false},
                         Box{"check_on_hot", false, true, true}, Box{"check_off_hot", false, false, true},
                         Box{"radio_on", true, true, false}, Box{"radio_off", true, false, false},
                         Box{"radio_on_hot", true, true, true}}) {
        auto h = g.host({170, 25});
        auto *box = new TKVCheckBox(h.get());
        box->move(12, 12);
        box->setFont(SkinFont(QStringLiteral("Tahoma"), 9));
        // The picture names are the prefix plus a suffix. A radio box in its hot checked state
        // uses RADIO_ON_H, and a plain box uses CHK_ON, CHK_OFF and so on.
        const QString base = b.radio ? QStringLiteral("RADIO_") : QStringLiteral("CHK_");
        box->setGfxChecked(skin::Picture(g.skin.Handle, base + QStringLiteral("ON")));
        box->setGfxUnChecked(skin::Picture(g.skin.Handle, base + QStringLiteral("OFF")));
        box->setGfxHotChecked(skin::Picture(g.skin.Handle, base + QStringLiteral("ON_H")));
        box->setGfxHotUnChecked(skin::Picture(g.skin.Handle, base + QStringLiteral("OFF_H")));
        box->setRadioStyle(b.radio);
        box->setCaption(b.radio ? QStringLiteral("Codziennie") : QStringLiteral("Zapamiętaj wybór"));
        box->setChecked(b.checked);
        if (b.hot)
            enter(box);
        g.save(h.get(), QStringLiteral("checkbox_%1").arg(QLatin1String(b.name)));
    }
}

void imageButtons(Gallery &g)
{
    // An image-list entry made of the arrow's normal, highlighted and pressed frames.
    const QImage n = g.pic("STRZALKA_R"), hot = g.pic("STRZALKA_R_H");
    // A strip three frames wide. The pressed copy is drawn one pixel right and down, so its top
    // row and left column stay magenta and its last column and row are clipped at the strip's
    // edge. The same magenta is passed to Add.
    QImage strip(n.width() * 3, n.height(), QImage::Format_ARGB32);
    strip.fill(Qt::magenta);
    {
        QPainter p(&strip);
        p.drawImage(0, 0, n);
        p.drawImage(n.width(), 0, hot);
        p.drawImage(2 * n.width() + 1, 1, n); // pressed: moved by a pixel
    }
    TMyImageList list;
    // Each frame is n.width() wide, which is the width given to Add.
    list.Add(strip, n.width(), Qt::magenta);
    for (int stan : {0, 1, 2}) {
        auto h = g.host({32, 32});
        auto *b = new TTransparentButton(h.get());
        b->setStyle(TTransparentButton::tbs_Highlighted | TTransparentButton::tbs_Pressed);
        // The list lives on imageButtons' stack and outlives these buttons, because each host,
        // together with its button, is deleted at the end of its loop pass.
        b->setImageList(&list);
        b->move(12, 12);
        b->setStan(stan);
        g.save(h.get(), QStringLiteral("transparentbutton_stan%1").arg(stan));
    }
    {
        auto h = g.host({33, 33});
        auto *b = new TTransparentButton(h.get()); // no list: 33 x 33, nothing drawn
        b->move(12, 12);
        g.save(h.get(), QStringLiteral("transparentbutton_empty_list"));
    }
    for (const char *name : {"STRZALKA_L", "STRZALKA_L_H"}) {
        auto h = g.host({32, 32});
        auto *img = new TFCSImage1(h.get());
        img->setGeometry(12, 12, 32, 32);
        img->setPicture(g.pic(name));
        // The file names are lowercased: repeatimage_strzalka_l and repeatimage_strzalka_l_h.
        g.save(h.get(), QStringLiteral("repeatimage_%1").arg(QString::fromLatin1(name).toLower()));
    }
    auto h = g.host({120, 40});
    auto *pb = new TFresh_Pb(h.get());
    pb->setGeometry(12, 12, 120, 40);
    // The box is shrunk by one pixel before drawRect because a one-pixel outline of the full rect
    // would fall past the right and bottom edges.
    pb->OnPaint = [](TFresh_Pb *self, QPainter &p) {
        p.fillRect(self->rect(), QColor(255, 255, 255));
        p.setPen(QColor(150, 163, 176));
        p.drawRect(self->rect().adjusted(0, 0, -1, -1));
        p.drawText(self->rect(), Qt::AlignCenter, QStringLiteral("TFresh_Pb"));
    };
    g.save(h.get(), QStringLiteral("paintbox_fresh_pb"));
}

void gauges(Gallery &g)
{
    for (int score : {0, 3, 55, 88, 100}) {
        auto h = g.host({259, 90});
        auto *gauge = new TKvProgress(h.get());
        gauge->move(12, 12);
        gauge->setWynik(score);
        // Scores are padded to three digits, gauge_000 up to gauge_100, so the files sort in score
        // order.
        g.save(h.get(), QStringLiteral("gauge_%1").arg(score, 3, 10, QLatin1Char('0')));
    }
    for (bool repetitions : {false, true}) {
        auto h = g.host({155, 200}, QColor(255, 255, 255));
        auto *st = new TKvZeszytStatystyki(h.get());
        st->move(12, 12);
        st->setPoprawnie(7);
        st->setBlednie(12);
        st->setXFactor(340);
        st->setPowtorki(4);
        st->setOstataniaPowtorka(QStringLiteral("05-03-2026"));
        st->setShowPowtorki(repetitions);
        g.save(h.get(), repetitions ? QStringLiteral("statistics_with_repetitions") : QStringLiteral("statistics"));
    }
    // Each tile kind is paired with the suffix of its file name.
    const std::pair<TKvKostkaPrezentacja::TKostkaTyp, const char *> kinds[] = {
        {TKvKostkaPrezentacja::ktZnakZapytania, "znak_zapytania"},
        {TKvKostkaPrezentacja::ktZnakZapytaniaWpis, "znak_zapytania_wpis"},
        {TKvKostkaPrezentacja::ktKostkaIn, "kostka_in"},
        {TKvKostkaPrezentacja::ktKostkaOut, "kostka_out"},
        {TKvKostkaPrezentacja::ktSlowko, "slowko"},
        {TKvKostkaPrezentacja::ktKostkaInDuzyKurs, "kostka_duzy_kurs"}};
    for (const auto &[kind, name] : kinds) {
        auto h = g.host({160, 40}, QColor(255, 255, 255));
        auto *tile = new TKvKostkaPrezentacja(h.get());
        tile->move(12, 12);
        tile->setFont(SkinFont(QStringLiteral("Tahoma"), 9, true));
        tile->setTypKostki(kind);
        tile->setCaption(QStringLiteral("la maison"));
        g.save(h.get(), QStringLiteral("tile_%1").arg(QLatin1String(name)));
    }
    for (int score : {0, 50, 100}) {
        auto h = g.host({200, 34});
        auto *panel = new TPanel1(h.get());
        panel->setGeometry(12, 12, 200, 34);
        panel->setTlo(g.pic("PANEL_TLO"));
        panel->setTorcik(g.pic("TORCIK"));
        panel->setWynik(score);
        g.save(h.get(), QStringLiteral("panel1_%1").arg(score, 3, 10, QLatin1Char('0')));
    }
}

void keyboards(Gallery &g)
{
    const std::pair<controls::TZestaw, const char *> sets[] = {
        {controls::TZestaw::zNiemiecki, "german"}, {controls::TZestaw::zWloski, "italian"},
        {controls::TZestaw::zHiszpanski, "spanish"}, {controls::TZestaw::zFrancuski, "french"}};
    for (const auto &[set, name] : sets) {
        auto h = g.host({150, 164});
        auto *kb = new TKvKlawiaturka(h.get());
        kb->move(12, 12);
        kb->setFont(SkinFont(QStringLiteral("Tahoma"), 9));
        kb->setZestawZnakow(set);
        g.save(h.get(), QStringLiteral("keyboard_%1").arg(QLatin1String(name)));
    }
}

void answers(Gallery &g)
{
    struct Look { const char *name; int selected; int correct; int hot; };
    for (const Look &l : {Look{"before", -1, -1, -1}, Look{"hover", -1, -1, 2}, Look{"wrong_choice", 2, 3, -1},
                          Look{"right_choice", 3, 3, -1}}) {
        auto h = g.host({420, 210}, QColor(255, 255, 255));
        auto *list = new TKvOdpList(h.get());
        list->setGeometry(12, 12, 420, 210);
        list->setFont(SkinFont(QStringLiteral("Verdana"), 10));
        list->setIcon(g.pic("ODP_ICON"));
        list->setIconOK(g.pic("ODP_OK"));
        list->setIconWrong(g.pic("ODP_WRONG"));
        list->setHighLightCorrect(false);
        list->setInterlinia(10);
        list->SetOdpowiedzi(QStringLiteral("dom"), QStringLiteral("ogród, w którym rosną drzewa owocowe i krzewy"),
                            QStringLiteral("ogród"), QStringLiteral("okno"));
        // hot is a 1-based item number, and 0 or less means no hover; hot 2 sends the move to the
        // centre of Layout()[1]'s box. Only the hover look shows the host, and the host is hidden
        // again once the grab is saved.
        if (l.hot > 0) {
            h->show();
            move(list, list->Layout()[l.hot - 1].box.center());
        }
        // before and hover leave both values at -1. wrong_choice selects item 2 while 3 is
        // correct, and right_choice selects the correct item.
        list->setSelectedItem(l.selected);
        list->setCorrect(l.correct);
        g.save(h.get(), QStringLiteral("answerlist_%1").arg(QLatin1String(l.name)));
        h->hide();
    }
}

// Cycles five colours, e.g. i = 7 gives the third one. It is called here only with 0 to 4.
QColor lineColour(int i)
{
    static const QColor c[] = {QColor(30, 37, 45), QColor(46, 139, 230), QColor(52, 178, 102), QColor(229, 72, 110),
                               QColor(142, 91, 217)};
    return c[i % 5];
}

void lines(Gallery &g)
{
    // The matching exercise's lines (3 pixels, black and red) and every pen style and mode.
    QImage img(360, 300, QImage::Format_RGB888);
    img.fill(Qt::white);
    TEZLine line;
    line.SetStyle(Qt::black, true, 3.0, 1.0, 0.0, true, TPenStyle::psSolid, TPenMode::pmCopy);
    line.Draw(10, 10, 170, 60, &img);
    line.SetStyle(QColor(220, 30, 30), true, 3.0, 1.0, 0.0, true, TPenStyle::psSolid, TPenMode::pmCopy);
    line.Draw(10, 60, 170, 10, &img);
    const TPenStyle styles[] = {TPenStyle::psSolid, TPenStyle::psDash, TPenStyle::psDot, TPenStyle::psDashDot,
                                TPenStyle::psDashDotDot};
    for (int i = 0; i < 5; ++i) {
        line.SetStyle(lineColour(i), true, 2.0, 1.0, 0.0, true, styles[i], TPenMode::pmCopy);
        line.Draw(190, 12 + 11 * i, 350, 12 + 11 * i, &img);
    }
    // Sixteen modes over a striped background.
    for (int y = 80; y < 300; ++y)
        for (int x = 0; x < 360; ++x)
            if ((x / 12) % 2)
                img.setPixelColor(x, y, QColor(70, 130, 200));
    for (int m = 0; m < 16; ++m) {
        // Each of the sixteen values 0–15 is cast to a pen mode. The lines are 13 pixels apart,
        // the last at y = 90 + 13 × 15 = 285, inside the 300-pixel image.
        line.SetStyle(QColor(240, 160, 40), true, 5.0, 1.0, 0.0, true, TPenStyle::psSolid, TPenMode(m));
        const int y = 90 + 13 * m;
        line.Draw(10, y, 350, y, &img);
    }
    g.saveImage(img, QStringLiteral("ezlines"));
}

void calendar(Gallery &g)
{
    auto h = g.host({350, 300}, QColor(30, 90, 150));
    auto *cal = new TKvKalendarz(h.get());
    cal->setGeometry(12, 12, 350, 300);
    cal->setFont(SkinFont(QStringLiteral("Tahoma"), 8));
    // The current date is used, so the picture differs from day to day.
    cal->SetData(QDate::currentDate());
    cal->setPodsumowanie(QStringLiteral("Powtórek w tym miesiącu: 42"));
    // Marks only days divisible by 3, writing a number in the cell's bottom-right corner; day 9
    // shows 9 % 7 + 1 = 3.
    cal->OnDrawDataCell = [](TKvKalendarz *, QPainter &p, const QRect &r, const QDate &d) {
        if (d.day() % 3)
            return;
        p.setPen(QColor(46, 139, 230));
        p.drawText(r, Qt::AlignRight | Qt::AlignBottom, QString::number(d.day() % 7 + 1));
    };
    g.save(h.get(), QStringLiteral("calendar"));

    // The markup text goes into the global controls::HintTextW while the hint is activated with a
    // single space as its text. The global is cleared after the grab so the text does not stay
    // behind for later code.
    controls::HintTextW = QStringLiteral("<B>Wskazówka:</B> kliknij słowo, aby <BR> usłyszeć jego wymowę");
    TMyHint hint;
    hint.ActivateHint(QRect(0, 0, 8, 20), QStringLiteral(" "));
    // The hint window is grabbed on its own, without a host or a skin, and counted into written as
    // saveImage would count it.
    if (SaveGalleryImage(hint.grab().toImage(), g.dir, QStringLiteral("hint_window")))
        ++g.written;
    hint.hide();
    controls::HintTextW.clear();
}

} // namespace

int GalleryControls2(const QString &outDir, const TSkinModule &skin)
{
    // The pages run in a fixed order and all write into the same folder; the result is the number
    // of files saved.
    Gallery g{outDir, skin};
    scrollBars(g);
    checkBoxes(g);
    imageButtons(g);
    gauges(g);
    keyboards(g);
    answers(g);
    lines(g);
    calendar(g);
    return g.written;
}
