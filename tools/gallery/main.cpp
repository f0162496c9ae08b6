// gallery: every skinned control in each of its states and looks, drawn
// from the real skin pack into PNG files, plus a sheet of every picture of the pack.
//
//   gallery <output folder> [path of resource.dll]
#include "Gallery_Controls2.h"
#include "GalleryOutput.h"
#include "controls/AALabel.h"
#include "controls/AlignLabel.h"
#include "controls/FontFaces.h"
#include "controls/KvBelka.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvGroupFrame.h"
#include "controls/KvMsgBoxWindow.h"
#include "controls/KvResButton.h"
#include "controls/SkinModule.h"
#include "controls/UniLabel.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cstdio>

namespace {

// Output folder used by every drawing function; main sets it before any of them runs.
QString outDir;
// Skin pack used for all pictures. main loads it first and frees it after the last picture, so
// drawing functions may only run between those two points.
TSkinModule skinModule;
// Number of files actually saved. Each function adds one only when its save call reports success,
// and main adds the count that GalleryControls2 returns.
int written = 0;

// The two backdrop colours: button families flagged dark go on Dark, everything else on Light.
const QColor Light(233, 238, 242), Dark(30, 37, 45);

// A host of the given colour with the control on it, a margin around.
QWidget *host(const QSize &inner, const QColor &bg, int margin = 12)
{
    return NewGalleryHost(inner, bg, margin);
}

// Grabs the host and its child controls into a PNG called name in outDir. A failed save is skipped
// silently and only lowers the count.
void save(QWidget *w, const QString &name)
{
    if (SaveGalleryGrab(w, skinModule, outDir, name))
        ++written;
}

// Sets a button's look by sending it the events a user would. The string "normal", or any unknown
// string, leaves the button as it is.
void setState(TKvResButton *b, const QString &state)
{
    // Hover and pressed both start with an enter event at (5, 5), so a pressed button is also
    // hovered, as it would be under a real mouse.
    if (state == QLatin1String("hover") || state == QLatin1String("pressed")) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(b, &enter);
    }
    // No release follows the press, so the button stays held down while the host is grabbed.
    if (state == QLatin1String("pressed")) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b, &press);
    }
    if (state == QLatin1String("disabled"))
        b->setEnabled(false);
}

// Draws a 16×16 tick in colour c on a transparent background, anti-aliased, with round caps and
// joins. buttons() gives it to the roz32 and roz50 families as their glyph.
QImage glyph(const QColor &c)
{
    QImage g(16, 16, QImage::Format_ARGB32_Premultiplied);
    g.fill(Qt::transparent);
    QPainter p(&g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4.5)}));
    return g;
}

void buttons()
{
    // One button family: its size, its element kind, a width (0 means the button's own width),
    // whether it sits on the dark backdrop, and a caption (empty means no caption is shown).
    struct Fam
    {
        const char *name;
        TKvResButton::TRozmiar roz;
        TKvResButton::TElementy el;
        int width;
        bool dark;
        const char *caption;
    };
    const Fam fams[] = {
        {"roz22_el3", TKvResButton::roz22, TKvResButton::el3, 120, false, "Dalej"},
        {"roz22_el9", TKvResButton::roz22, TKvResButton::el9, 120, false, "Dalej"},
        {"roz32", TKvResButton::roz32, TKvResButton::el3, 160, false, "Sprawdź"},
        {"roz50", TKvResButton::roz50, TKvResButton::el9, 200, false, "Powtórki dnia"},
        {"roz64", TKvResButton::roz64, TKvResButton::el3, 220, false, "Nowy materiał"},
        {"roz70", TKvResButton::roz70, TKvResButton::el3, 220, false, "Ćwiczenia"},
        {"roz80", TKvResButton::roz80, TKvResButton::el9, 220, false, "Postępy"},
        {"roz100", TKvResButton::roz100, TKvResButton::el3, 240, false, "Gry językowe"},
        {"rozBelka", TKvResButton::rozBelka, TKvResButton::el3, 110, true, "Pomoc"},
        {"rozTabka", TKvResButton::rozTabka, TKvResButton::el3, 110, false, "Słówka"},
        {"rozTabka_Rozum", TKvResButton::rozTabka_Rozum, TKvResButton::el3, 0, false, ""},
        {"rozPaczkaNaviPrev", TKvResButton::rozPaczkaNaviPrev, TKvResButton::el3, 0, false, ""},
        {"rozPaczkaNaviNext", TKvResButton::rozPaczkaNaviNext, TKvResButton::el3, 0, false, ""},
        {"rozPaczkaNaviZawartosc", TKvResButton::rozPaczkaNaviZawartosc, TKvResButton::el3, 0, false, ""},
        {"rozTabka_DuzyKurs", TKvResButton::rozTabka_DuzyKurs, TKvResButton::el3, 0, false, ""},
        {"rozWyborJezyka", TKvResButton::rozWyborJezyka, TKvResButton::el3, 250, false, "Angielski"},
    };
    // Each family is drawn once per state, so 16 families × 4 states give 64 pictures, each in its
    // own file.
    const char *const states[] = {"normal", "hover", "pressed", "disabled"};
    for (const Fam &f : fams) {
        for (const char *st : states) {
            // A throwaway button used only to read the height that setRozmiar gives this size, and
            // the width too when f.width is 0.
            TKvResButton probe;
            probe.setRozmiar(f.roz);
            // For example, rozBelka keeps its listed width of 110 with the probe's height, while
            // rozTabka_Rozum has 0, so both sides come from the probe.
            const QSize size(f.width > 0 ? f.width : probe.width(), probe.height());
            QWidget *h = host(size, f.dark ? Dark : Light);
            auto *b = new TKvResButton(h);
            b->setRozmiar(f.roz);
            b->setSkladowe(f.el);
            // The button sits inside the 12-pixel margin that host leaves around size.
            b->setGeometry(12, 12, size.width(), size.height());
            b->setCaption(QString::fromUtf8(f.caption));
            // An empty caption, as in the width-0 variants, switches the caption off instead of
            // drawing an empty one.
            b->setShowCaption(*f.caption != 0);
            b->setTag(3);
            b->setFontColor(f.dark ? QColor(230, 234, 238) : QColor(40, 48, 56));
            // Only the roz32 and roz50 families get the drawn tick as a glyph.
            if (f.roz == TKvResButton::roz32 || f.roz == TKvResButton::roz50)
                b->setGlyph(glyph(QColor(52, 160, 90)));
            // This is a range test on enum values: it covers every size declared between roz50 and
            // roz100, so it depends on the declaration order of TRozmiar.
            if (f.roz >= TKvResButton::roz50 && f.roz <= TKvResButton::roz100)
                b->setFont(SkinFont(QStringLiteral("Tahoma"), 12, true));
            // The skin is applied once the button is fully set up, and before the state events are
            // sent.
            ApplySkinModule(h, skinModule);
            setState(b, QString::fromLatin1(st));
            // File names join the family and the state, for example button_roz32_hover.
            save(h, QStringLiteral("button_%1_%2").arg(QLatin1String(f.name), QLatin1String(st)));
            // Deleting the host also deletes its child button (Qt parent ownership), so each
            // picture starts from fresh widgets.
            delete h;
        }
    }
    // The six picture sets side by side, in every state.
    for (const char *st : states) {
        // An inner width of 770 holds six 120-wide buttons spaced 130 apart. The last one starts
        // at 12 + 5 × 130 = 662 and ends at 782, which is exactly 12 + 770.
        QWidget *h = host(QSize(6 * 130 - 10, 32), Light);
        for (int set = 1; set <= 6; ++set) {
            auto *b = new TKvResButton(h);
            b->setRozmiar(TKvResButton::roz32);
            // Each button uses picture set 1 to 6, matching its position.
            b->setGrafikaIndex(set);
            b->setGeometry(12 + (set - 1) * 130, 12, 120, 32);
            b->setCaption(QStringLiteral("Zestaw %1").arg(set));
            b->setFontColor(QColor(40, 48, 56));
            // The skin is applied after each new button and before that button's state events. The
            // host is saved only once all six are in place.
            ApplySkinModule(h, skinModule);
            setState(b, QString::fromLatin1(st));
        }
        // One file per state, for example button_sets_pressed.
        save(h, QStringLiteral("button_sets_%1").arg(QLatin1String(st)));
        delete h;
    }
}

void dialogs()
{
    // One dialog picture: file name, colour style, title bar size, and an icon index passed
    // unchanged to setIconIndex.
    struct D
    {
        const char *name;
        TKvDialogWindow::TDialogStyle style;
        TKvDialogWindow::TBelkaSize size;
        int icon;
    };
    const D ds[] = {{"dialog_blue_bs40", TKvDialogWindow::dsBlue, TKvDialogWindow::bs40, -1},
                    {"dialog_blue_bs40_icon", TKvDialogWindow::dsBlue, TKvDialogWindow::bs40, 2},
                    {"dialog_blue_bs60_icon", TKvDialogWindow::dsBlue, TKvDialogWindow::bs60, 3},
                    {"dialog_white_bs40_icon", TKvDialogWindow::dsWhite, TKvDialogWindow::bs40, 6},
                    {"dialog_white_bs60", TKvDialogWindow::dsWhite, TKvDialogWindow::bs60, -1}};
    // Each dialog sits on a plain form widget of the host's inner size. The OK button is a sibling
    // of the dialog window on that form, not its child.
    for (const D &d : ds) {
        QWidget *h = host(QSize(420, 260), Light);
        auto *form = new QWidget(h);
        form->setGeometry(12, 12, 420, 260);
        auto *dw = new TKvDialogWindow(form);
        dw->setDialogStyle(d.style);
        dw->setBelkaSize(d.size);
        dw->setIconIndex(d.icon);
        dw->setCaption(QStringLiteral("Ustawienia programu"));
        auto *ok = new TKvResButton(form);
        ok->setRozmiar(TKvResButton::roz32);
        ok->setCaption(QStringLiteral("OK"));
        // OK lands at (280, 210): 20 pixels from the form's right edge and 18 from its bottom.
        ok->setGeometry(420 - 140, 260 - 50, 120, 32);
        save(h, QString::fromLatin1(d.name));
        delete h;
    }
    // Each message box as the program shows it: a caption, a message and buttons that fit
    // its icon.
    struct Box
    {
        const char *name;
        const char *caption;
        const char *text;
        // When question is set the box gets Tak and Nie buttons; otherwise it gets a single OK.
        bool question;
    };
    const Box boxes[] = {
        {"error", "Błąd", "Nie udało się zapisać pliku z wynikami. Sprawdź, czy dysk nie jest pełny.", false},
        {"question", "Pytanie", "Czy na pewno chcesz zakończyć pracę z programem?", true},
        {"information", "Informacja", "Lekcja została zapisana. Do zobaczenia jutro!", false},
        {"exclamation", "Uwaga", "Nie wybrano żadnego słówka do nauki.", false},
    };
    // i is cast to the icon type at setIcon, so the order of boxes must follow the order of
    // TKvMsgBoxWindow::TIconType. bs 0 selects the bs40 title bar and 1 the bs60 one, giving 8
    // pictures in all.
    for (int i = 0; i < 4; ++i) {
        for (int bs = 0; bs < 2; ++bs) {
            // The bs60 title bar gets a box 30 pixels taller (230 against 200).
            const int W = 440, H = bs ? 230 : 200;
            QWidget *h = host(QSize(W, H), Light);
            auto *form = new QWidget(h);
            form->setGeometry(12, 12, W, H);
            auto *mb = new TKvMsgBoxWindow(form);
            mb->setIcon(TKvMsgBoxWindow::TIconType(i));
            mb->setBelkaSize(bs ? TKvDialogWindow::bs60 : TKvDialogWindow::bs40);
            mb->setCaption(QString::fromUtf8(boxes[i].caption));
            auto *text = new TAALabel(form);
            // The message rectangle is read only after the icon and title bar size are set, and
            // the label is placed 8 pixels below its top.
            const QRect r = mb->MessageRect();
            text->setGeometry(r.left(), r.top() + 8, r.width(), 40);
            text->setFont(SkinFont(QStringLiteral("Tahoma"), 10));
            text->setFontColor(QColor(60, 66, 72));
            text->setWordWrap(true);
            text->setAutoSize(true);
            text->setCaption(QString::fromUtf8(boxes[i].text));
            const int count = boxes[i].question ? 2 : 1;
            for (int k = 0; k < count; ++k) {
                auto *b = new TKvResButton(form);
                b->setRozmiar(TKvResButton::roz32);
                // Buttons are right-aligned, 115 apart. With W = 440 and two buttons, Tak lands at
                // x 190 and Nie at 305; a single OK also lands at 305.
                b->setGeometry(W - 25 - (count - k) * 115 + 5, H - 46, 110, 32);
                b->setFontColor(QColor(40, 48, 56));
                if (boxes[i].question) {
                    b->setCaption(k ? QStringLiteral("Nie") : QStringLiteral("Tak"));
                    // These glyphs come from the skin pack by name, unlike the drawn tick used in
                    // buttons().
                    b->setGlyph(skin::Picture(skinModule.Handle, k ? QStringLiteral("GLYPH_CLOSE") : QStringLiteral("GLYPH_CHECK")));
                } else {
                    b->setCaption(QStringLiteral("OK"));
                    b->setGlyph(skin::Picture(skinModule.Handle, QStringLiteral("GLYPH_OK")));
                }
            }
            // For example msgbox_question_bs60.
            save(h, QStringLiteral("msgbox_%1_%2").arg(QLatin1String(boxes[i].name), bs ? QStringLiteral("bs60") : QStringLiteral("bs40")));
            delete h;
        }
    }
}

void belki()
{
    // Builds one 1024×50 title bar on a host with no margin, sets a default logged-in name that
    // setup may override, and saves it under name.
    auto bar = [](const QString &name, auto setup) {
        QWidget *h = host(QSize(1024, 50), Light, 0);
        auto *b = new TKvBelka(h);
        b->setZalogowany(QStringLiteral("Agnieszka Żółkiewska"));
        setup(b);
        save(h, name);
        delete h;
    };
    // Six figure indexes each for 'K' and 'M'. The 'M' bars replace the default logged-in name
    // with a shorter one.
    for (int n = 1; n <= 6; ++n) {
        bar(QStringLiteral("belka_classic_K_%1").arg(n), [n](TKvBelka *b) { b->setPlec(QLatin1Char('K')); b->setLudzikIndex(n); });
        bar(QStringLiteral("belka_classic_M_%1").arg(n), [n](TKvBelka *b) {
            b->setPlec(QLatin1Char('M')); b->setLudzikIndex(n); b->setZalogowany(QStringLiteral("Tomasz"));
        });
    }
    // A null QChar is passed as the sex here.
    bar(QStringLiteral("belka_classic_nofigure"), [](TKvBelka *b) { b->setPlec(QChar()); });
    // Styles 0 to 5 are drawn in both the default and the new look. In the new look, odd styles
    // get 'K' and even ones 'M', with figure index s + 1, so indexes run from 1 to 6.
    for (int s = 0; s <= 5; ++s) {
        bar(QStringLiteral("belka_style_%1").arg(s), [s](TKvBelka *b) { b->setStylBelki(s); });
        bar(QStringLiteral("belka_newstyle_%1").arg(s), [s](TKvBelka *b) {
            b->setStylBelki(s); b->setNowyStyl(true); b->setPlec(QLatin1Char(s % 2 ? 'K' : 'M')); b->setLudzikIndex(s + 1);
        });
    }
}

void frames()
{
    struct F
    {
        const char *name;
        TKvGroupFrame::TFrameType type;
    };
    const F fs[] = {{"frame_blue", TKvGroupFrame::ftFrame_Blue},
                    {"frame_white", TKvGroupFrame::ftFrame_White},
                    {"frame_background", TKvGroupFrame::ftBackground},
                    {"frame_tablica", TKvGroupFrame::ftTablica}};
    for (const F &f : fs) {
        QWidget *h = host(QSize(320, 180), Light);
        auto *g = new TKvGroupFrame(h);
        g->setGeometry(12, 12, 320, 180);
        g->setFrameType(f.type);
        g->setShowCaption(true);
        g->setCaption(QStringLiteral("Grupa ustawień"));
        // The ftTablica frame gets its caption lower (y 26 instead of 8) and in a light colour;
        // all other types use the dark one.
        g->setCaptionPositionY(f.type == TKvGroupFrame::ftTablica ? 26 : 8);
        g->setFontColor(f.type == TKvGroupFrame::ftTablica ? QColor(240, 240, 230) : QColor(40, 48, 56));
        save(h, QString::fromLatin1(f.name));
        delete h;
    }
    // Puzzle frames at three widths. Each keeps the height it has after setFrameType, is then
    // given four rows, and sits on a host 4 × 40 + 60 = 220 pixels high.
    for (int w : {558, 400, 271}) {
        QWidget *h = host(QSize(w, 4 * 40 + 60), Light);
        auto *g = new TKvGroupFrame(h);
        g->move(12, 12);
        g->setFrameType(TKvGroupFrame::ftPuzzle);
        g->resize(w, g->height());
        g->setPuzzleWiersze(4);
        save(h, QStringLiteral("frame_puzzle_%1").arg(w));
        delete h;
    }
}

void labels()
{
    QWidget *h = host(QSize(520, 250), Light);
    // Adds a 500×20 label at x 12 and the given y, with a dark default text colour. setup can then
    // override any of this, and the label is returned for later changes.
    auto add = [h](int y, auto setup) {
        auto *l = new TAALabel(h);
        l->setGeometry(12, y, 500, 20);
        l->setFontColor(QColor(40, 48, 56));
        setup(l);
        return l;
    };
    add(12, [](TAALabel *l) { l->setCaption(QStringLiteral("Anti-aliased: Zażółć gęślą jaźń")); l->setFont(SkinFont(QStringLiteral("Tahoma"), 12)); });
    add(40, [](TAALabel *l) { l->setCaption(QStringLiteral("Plain: Zażółć gęślą jaźń")); l->setUseAntiAlias(false); l->setFont(SkinFont(QStringLiteral("Tahoma"), 12)); });
    add(68, [](TAALabel *l) { l->setCaption(QStringLiteral("Do prawej — Съешь же ещё этих мягких")); l->setAlignment(TAALabel::taRightJustify); });
    // With transparency off, the label paints its white background behind the centred text.
    add(90, [](TAALabel *l) { l->setCaption(QStringLiteral("Wyśrodkowany: ¿Qué tal? Ça va très bien, grazie.")); l->setAlignment(TAALabel::taCenter); l->setTransparent(false); l->setColor(QColor(255, 255, 255)); });
    auto *wrap = add(116, [](TAALabel *l) {
        l->setWordWrap(true); l->setAutoSize(true); l->setFont(SkinFont(QStringLiteral("Verdana"), 10));
        l->setCaption(QStringLiteral("Długi tekst zawijany w wielu wierszach, z automatyczną wysokością etykiety, "
                                     "tak jak w opisach ćwiczeń i podpowiedziach."));
    });
    // The label is narrowed after its caption is set, keeping the height it already has, so the
    // TUniLabel fits to its right at x 330.
    wrap->resize(300, wrap->height());
    auto *uni = new TUniLabel(h);
    uni->setGeometry(330, 116, 180, 60);
    uni->setWordWrap(true);
    uni->setTextAlignH(TUniLabel::alCenter);
    uni->setCaption(QStringLiteral("UniLabel: das Mädchen, la niña, il ragazzo, девочка"));
    // Two 118×82 TAlignLabel cards side by side, one with a long phrase and one with a short one,
    // both set through SetText.
    auto *card = new TAlignLabel(h);
    card->setGeometry(12, 170, 118, 82);
    card->SetText(QStringLiteral("to make friends with somebody quickly"));
    auto *card2 = new TAlignLabel(h);
    card2->setGeometry(140, 170, 118, 82);
    card2->SetText(QStringLiteral("zaprzyjaźnić się"));
    save(h, QStringLiteral("labels"));
    delete h;
}

// A whole screen made of the controls: title bar, frames, buttons, labels, a dialog.
void screenMock()
{
    // The host is the full 1024×768 screen with no margin, so children of screen are placed in
    // screen coordinates.
    QWidget *screen = host(QSize(1024, 768), QColor(236, 241, 245), 0);
    auto *bar = new TKvBelka(screen);
    bar->setPlec(QLatin1Char('K'));
    bar->setLudzikIndex(2);
    bar->setZalogowany(QStringLiteral("Agnieszka"));
    // close and help are children of the bar, so their x values of 904 and 784 are measured from
    // the bar's left edge.
    auto *close = new TKvResButton(bar);
    close->setRozmiar(TKvResButton::rozBelka);
    close->setGeometry(1024 - 120, 1, 110, 48);
    close->setCaption(QStringLiteral("Zakończ"));
    close->setFontColor(QColor(230, 234, 238));
    auto *help = new TKvResButton(bar);
    help->setRozmiar(TKvResButton::rozBelka);
    help->setGeometry(1024 - 240, 1, 110, 48);
    help->setCaption(QStringLiteral("Pomoc"));
    help->setFontColor(QColor(230, 234, 238));
    auto *title = new TAALabel(screen);
    title->setGeometry(40, 70, 600, 34);
    title->setFont(SkinFont(QStringLiteral("Tahoma"), 20));
    title->setFontColor(QColor(11, 114, 178));
    title->setCaption(QStringLiteral("Co chcesz dziś robić?"));
    const char *const menu[] = {"Powtórki dnia", "Nowy materiał", "Ćwiczenia dodatkowe", "Przeglądaj bazę", "Postępy", "Gry językowe"};
    // Two columns 250 apart and three rows 70 apart: item 3 lands at (290, 200). Each button takes
    // picture set i + 1.
    for (int i = 0; i < 6; ++i) {
        auto *b = new TKvResButton(screen);
        b->setRozmiar(TKvResButton::roz50);
        b->setSkladowe(TKvResButton::el9);
        b->setGrafikaIndex(i + 1);
        b->setGeometry(40 + (i % 2) * 250, 130 + (i / 2) * 70, 230, 50);
        b->setFont(SkinFont(QStringLiteral("Tahoma"), 11, true));
        b->setFontColor(QColor(40, 48, 56));
        b->setCaption(QString::fromUtf8(menu[i]));
    }
    auto *frame = new TKvGroupFrame(screen);
    frame->setGeometry(560, 120, 420, 220);
    frame->setShowCaption(true);
    frame->setCaption(QStringLiteral("Dzisiejsze powtórki"));
    frame->setCaptionPositionY(10);
    frame->setFont(SkinFont(QStringLiteral("Tahoma"), 10, true));
    frame->setFontColor(QColor(11, 114, 178));
    // info and start are children of the frame and use its coordinates. start ends 20 pixels from
    // the frame's right edge and 20 from its bottom.
    auto *info = new TAALabel(frame);
    info->setGeometry(20, 40, 380, 100);
    info->setWordWrap(true);
    info->setFont(SkinFont(QStringLiteral("Verdana"), 10));
    info->setFontColor(QColor(60, 66, 72));
    info->setCaption(QStringLiteral("Masz dziś 42 słówka do powtórzenia. Regularne powtórki utrwalają słownictwo na długo."));
    auto *start = new TKvResButton(frame);
    start->setRozmiar(TKvResButton::roz32);
    start->setGeometry(420 - 170, 220 - 52, 150, 32);
    start->setCaption(QStringLiteral("Zaczynamy"));
    start->setFontColor(QColor(40, 48, 56));
    auto *board = new TKvGroupFrame(screen);
    board->setFrameType(TKvGroupFrame::ftTablica);
    board->setGeometry(40, 360, 460, 250);
    board->setShowCaption(true);
    board->setCaption(QStringLiteral("the apple — jabłko"));
    board->setFont(SkinFont(QStringLiteral("Georgia"), 18));
    board->setFontColor(QColor(244, 244, 232));
    board->setCaptionPositionX(60);
    board->setCaptionPositionY(100);
    // As in dialogs(), a plain form carries the message box, the label and the buttons as
    // siblings.
    auto *form = new QWidget(screen);
    form->setGeometry(560, 370, 420, 220);
    auto *dlg = new TKvMsgBoxWindow(form);
    dlg->setIcon(TKvMsgBoxWindow::icoQuestion);
    dlg->setCaption(QStringLiteral("Pytanie"));
    auto *q = new TAALabel(form);
    const QRect r = dlg->MessageRect();
    q->setGeometry(r.left(), r.top() + 10, r.width(), 40);
    q->setWordWrap(true);
    q->setFont(SkinFont(QStringLiteral("Tahoma"), 10));
    q->setFontColor(QColor(60, 66, 72));
    q->setCaption(QStringLiteral("Czy zakończyć dzisiejszą lekcję?"));
    for (int i = 0; i < 2; ++i) {
        auto *b = new TKvResButton(form);
        b->setRozmiar(TKvResButton::roz32);
        // Tak lands at x 170 and Nie at 295 on the form.
        b->setGeometry(420 - 250 + i * 125, 220 - 50, 110, 32);
        b->setCaption(i ? QStringLiteral("Nie") : QStringLiteral("Tak"));
        b->setFontColor(QColor(40, 48, 56));
        b->setGlyph(i ? skin::Picture(skinModule.Handle, QStringLiteral("GLYPH_CLOSE"))
                      : skin::Picture(skinModule.Handle, QStringLiteral("GLYPH_CHECK")));
    }
    auto *tabs = new QWidget(screen);
    tabs->setGeometry(40, 640, 600, 23);
    const char *const tabNames[] = {"Słówka", "Zdania", "Pytania"};
    for (int i = 0; i < 3; ++i) {
        auto *t = new TKvResButton(tabs);
        t->setRozmiar(TKvResButton::rozTabka);
        t->setGeometry(i * 112, 0, 110, 23);
        t->setCaption(QString::fromUtf8(tabNames[i]));
        // Only the first tab is shown pressed down.
        t->setDown(i == 0);
        t->setFontColor(QColor(40, 48, 56));
    }
    save(screen, QStringLiteral("screen_mock"));
    delete screen;
}

// The button glyphs in their three tones, at their size and three times larger.
void glyphs()
{
    // Only base glyph names are kept. The _H and _D tones are fetched below by appending the
    // suffix to each base name.
    QStringList names;
    for (const QString &n : skin::PictureNames(skinModule.Handle))
        if (n.startsWith(QLatin1String("GLYPH_")) && !n.endsWith(QLatin1String("_H")) && !n.endsWith(QLatin1String("_D")))
            names << n;
    // Three 90-wide columns, one per tone, and 56 pixels per row, plus 10 around the edges: with 5
    // glyphs the sheet is 290×300.
    QImage img(20 + 3 * 90, 20 + int(names.size()) * 56, QImage::Format_RGB32);
    img.fill(QColor(246, 248, 250));
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < names.size(); ++i) {
        int x = 10;
        for (const QString &suffix : {QString(), QStringLiteral("_H"), QStringLiteral("_D")}) {
            const QImage g = skin::Picture(skinModule.Handle, names[i] + suffix);
            // Each glyph is drawn at its own size 16 pixels down in its row, then scaled into a
            // 48×48 square 24 pixels to the right, with smooth scaling on.
            p.drawImage(x, 10 + i * 56 + 16, g);
            p.drawImage(QRect(x + 24, 10 + i * 56, 48, 48), g);
            x += 90;
        }
    }
    p.end();
    if (SaveGalleryImage(img, outDir, QStringLiteral("glyphs")))
        ++written;
}

// Every picture of the pack on a checkerboard, named, in rows.
void sheet()
{
    // Two passes: the first lays out every picture and the second paints, because the image height
    // is known only once the layout is done.
    const QStringList names = skin::PictureNames(skinModule.Handle);
    const int colW = 260;
    QList<QPair<QString, QImage>> items;
    for (const QString &n : names)
        items << qMakePair(n, skin::Picture(skinModule.Handle, n));
    int x = 0, y = 0, rowH = 0, width = 1400;
    QList<QPoint> at;
    for (const auto &it : items) {
        // A cell is at least 260 wide, and its picture part is capped at the sheet width. A 300×50
        // picture takes a 308×70 cell; a 100×200 one takes 260×140, since the height is capped at
        // 120 plus 20 for the name.
        const int w = qMax(colW, qMin(it.second.width(), width) + 8);
        const int hgt = qMin(it.second.height(), 120) + 20;
        // A cell that would pass the 1400 width starts a new row, which moves down by the height
        // of the tallest cell in the row before.
        if (x + w > width) {
            x = 0;
            y += rowH;
            rowH = 0;
        }
        at << QPoint(x, y);
        x += w;
        rowH = qMax(rowH, hgt);
    }
    // Adding the last row's height gives the total height of the sheet.
    QImage img(width, y + rowH, QImage::Format_RGB32);
    img.fill(QColor(255, 255, 255));
    QPainter p(&img);
    QFont f = SkinFont(QStringLiteral("Tahoma"), 7);
    p.setFont(f);
    for (int i = 0; i < items.size(); ++i) {
        const QImage &pic = items[i].second;
        // The picture area starts 14 pixels below the cell top, under the name line, and its
        // checkerboard is limited to 120 pixels high.
        const QRect r(at[i] + QPoint(2, 14), pic.size().boundedTo(QSize(width, 120)));
        // The 6-pixel squares alternate by the parity of (x + y) / 6, and the squares at the edges
        // are clipped to r.
        for (int yy = r.top(); yy < r.bottom(); yy += 6)
            for (int xx = r.left(); xx < r.right(); xx += 6)
                p.fillRect(QRect(xx, yy, 6, 6).intersected(r), ((xx + yy) / 6) % 2 ? QColor(220, 220, 220) : QColor(250, 250, 250));
        p.drawImage(r.topLeft(), pic);
        p.setPen(QColor(60, 60, 60));
        // Each picture is labelled with its name and size, for example the name followed by
        // 300x50.
        p.drawText(at[i] + QPoint(2, 11), QStringLiteral("%1 %2x%3").arg(items[i].first).arg(pic.width()).arg(pic.height()));
    }
    p.end();
    if (SaveGalleryImage(img, outDir, QStringLiteral("all_pictures")))
        ++written;
}

} // namespace

int main(int argc, char **argv)
{
    // The application object must exist first, because every control drawn is a widget.
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exit code 2 means wrong usage; 1 means the folder or the pack failed.
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: gallery <output folder> [resource.dll]\n");
        return 2;
    }
    outDir = args[1];
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "gallery: cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    // Without a second argument, the pack is resource.dll in the folder given by the
    // SKOLITOR_APP_DIR macro at build time.
    const QString pack = args.size() > 2 ? args[2] : QStringLiteral(SKOLITOR_APP_DIR "/resource.dll");
    LoadSkinModule(pack, skinModule);
    // A zero handle means the pack was not loaded, and nothing is drawn.
    if (skinModule.Handle == 0) {
        std::fprintf(stderr, "gallery: no skin pack at %s\n", qPrintable(pack));
        return 1;
    }
    // These functions read the globals set above, so they must run after them and before the pack
    // is freed.
    buttons();
    dialogs();
    belki();
    frames();
    labels();
    screenMock();
    glyphs();
    sheet();
    // GalleryControls2 gets the same folder and pack, and its returned count is added to the
    // total.
    written += GalleryControls2(outDir, skinModule);
    FreeSkinModule(nullptr, skinModule);
    std::printf("gallery: %d pictures in %s\n", written, qPrintable(outDir));
    // Returns 0 even when no file was saved.
    return 0;
}
