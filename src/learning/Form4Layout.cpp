// The exercise window's layout: every control at its place, and what its clicks run.
#include "Form4.h"

#include "ExerciseFonts.h"
#include "LessonRoadHooks.h"
#include "GapSentenceFrame.h"
#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/KvCheckBox.h"
#include "controls/KvGroupFrame.h"
#include "controls/KvKlawiaturka.h"
#include "controls/KvOdpList.h"
#include "controls/KvProgress.h"
#include "controls/KvResButton.h"
#include "controls/KvZeszytStatystyki.h"
#include "controls/NationalLetterFilter.h"
#include "controls/SkinButton.h"
#include "controls/StretchedPicture.h"
#include "controls/UniLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

// The window's fixed size; every geometry below is in this 1024x768 space.
constexpr int W = 1024, H = 768;

// Makes a skin button at x, y with width w. The rect carries height 0, and the look's size class
// (roz32 unless given) goes with it to NewSkinButton.
TKvResButton *makeButton(QWidget *parent, const QString &caption, int x, int y, int w,
                         TKvResButton::TRozmiar size = TKvResButton::roz32)
{
    controls::ButtonLook look;
    look.size = size;
    return controls::NewSkinButton(parent, caption, QRect(x, y, w, 0), look);
}

} // namespace

// Creates every control with absolute geometry, hides those that belong to one state only,
// installs the event filters and connects each click. The order matters: filters are installed
// only after the fields exist, and the final loop that connects focusAnswerField runs after every
// button is made. Qt calls slots in the order they were connected, so that slot fires after each
// button's own handler.
TForm4::TForm4(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form4"));
    // Frameless, so the window's own minimise and close buttons are made further down.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(W, H);
    setWindowTitle(QStringLiteral("Skolitor 6.0 - Vokabarium"));
    setFont(SkinFont(QStringLiteral("Tahoma"), 8));
    // The window takes the focus only when told to (no answer field up): a click on a
    // button or the background must leave the typing in the answer field.
    setFocusPolicy(Qt::TabFocus);

    // The background picture is created first; Qt stacks later siblings above earlier ones, so
    // every other control lies over it.
    Image_tlo = new StretchedPicture(this);
    Image_tlo->setGeometry(0, 0, W, H);

    L_caption = new QLabel(this);
    L_caption->setGeometry(16, 10, 760, 28);
    L_caption->setFont(SkinFont(QStringLiteral("Tahoma"), 12, true));
    L_caption->setStyleSheet(QStringLiteral("color: #1f4e79;"));

    L_polecenie = new TAALabel(this);
    L_polecenie->setGeometry(60, 70, 640, 30);
    L_polecenie->setFont(SkinFont(QStringLiteral("Verdana"), 13, true));
    L_polecenie->setAlignment(TAALabel::taCenter);
    L_podpowiedz = new TAALabel(this);
    L_podpowiedz->setGeometry(60, 100, 640, 22);
    L_podpowiedz->setFont(SkinFont(QStringLiteral("Verdana"), 9));
    L_podpowiedz->setAlignment(TAALabel::taCenter);

    L_main = new QLabel(this);
    L_main->setGeometry(60, 126, 640, 96);
    L_main->setAlignment(Qt::AlignCenter);
    L_main->setWordWrap(true);
    L_main->setTextFormat(Qt::RichText);

    // "Słuchaj" runs TransparentButton1Click, the same handler as the PlayItem key.
    TransparentButton1 = makeButton(this, QStringLiteral("Słuchaj"), 710, 140, 90);

    ListaODP = new TKvOdpList(this);
    ListaODP->setGeometry(110, 240, 540, 250);
    ListaODP->setFont(exercise::MainTextFont(12));
    // Answers close together, so that long ones have the room.
    ListaODP->setInterlinia(10);
    // With this filter, eventFilter turns a left release inside an answer's box into
    // ListaODPClick.
    ListaODP->installEventFilter(this);

    E_Wpisana = new QLineEdit(this);
    E_Wpisana->setObjectName(QStringLiteral("E_Wpisana"));
    // The typed-answer field lies inside the answer list's rectangle (110,240 540x250).
    E_Wpisana->setGeometry(160, 250, 440, 34);
    E_Wpisana->setFont(exercise::MainTextFont(13));

    // The gap frame has the same left, top and width as L_main, but is 150 tall instead of 96.
    DXRamka2 = new GapSentenceFrame(this);
    DXRamka2->setGeometry(60, 126, 640, 150);
    // The frame's fields are aliased so the filter and national-letter setup below reach them;
    // slot 0 of E_Wpis is unused.
    E_Wpis1 = DXRamka2->E_Wpis[1];
    E_Wpis2 = DXRamka2->E_Wpis[2];
    E_Wpis3 = DXRamka2->E_Wpis[3];

    // The expected answer may be a meaning of several hundred characters: it has the room down
    // to the example panel (set below; the correction panel, when shown, takes its lower part),
    // and is made smaller or cut to fit it.
    l_Poprawna = new TUniLabel(this);
    // The height 40 is provisional; it is replaced once the feedback area's place is known.
    l_Poprawna->setGeometry(60, 290, 640, 40);
    l_Poprawna->setFont(exercise::MainTextFont(13));
    l_Poprawna->setTextAlignH(TUniLabel::alCenter);
    l_Poprawna->setWordWrap(true);
    l_Poprawna->setFitToSize(true);
    l_Poprawna->setFontColor(QColor(0x1F, 0x4E, 0x79));

    Klawiaturka = new TKvKlawiaturka(this);
    // Placed at 160,292, just under the typed-answer field's bottom edge at 284, and hidden until
    // btnKlawiaturkaClick shows it.
    Klawiaturka->move(160, 292);
    Klawiaturka->hide();

    Panel_Kor = new QWidget(this);
    Panel_Kor->setGeometry(60, 380, 640, 120);
    Panel_Kor->setAutoFillBackground(true);
    CH_Kor_Tylko_zd = new TKVCheckBox(Panel_Kor);
    CH_Kor_Tylko_zd->setCaption(QStringLiteral("Tylko zdania"));
    CH_Kor_Tylko_zd->setGeometry(8, 6, 150, 20);
    Ch_kor_dodac_zd = new TKVCheckBox(Panel_Kor);
    Ch_kor_dodac_zd->setCaption(QStringLiteral("Dodać zdania"));
    Ch_kor_dodac_zd->setGeometry(165, 6, 150, 20);
    Ch_Kor_Wywalic = new TKVCheckBox(Panel_Kor);
    Ch_Kor_Wywalic->setCaption(QStringLiteral("Wyrzucić"));
    Ch_Kor_Wywalic->setGeometry(322, 6, 150, 20);
    CH_Kor_Zmienic_gr = new TKVCheckBox(Panel_Kor);
    CH_Kor_Zmienic_gr->setCaption(QStringLiteral("Zmienić grupę"));
    CH_Kor_Zmienic_gr->setGeometry(479, 6, 150, 20);
    // The two note fields get special routing in eventFilter: only Esc and the function keys go to
    // the window.
    Edit_Kor = new QLineEdit(Panel_Kor);
    Edit_Kor->setGeometry(8, 34, 624, 26);
    Edit_Kor_podp = new QLineEdit(Panel_Kor);
    Edit_Kor_podp->setGeometry(8, 68, 624, 26);
    Panel_Kor->hide();

    // The example panel and its buttons come and go together, as one area (60,510 640x156)
    // shown at once: controls that appear one by one under the pointer each ask the display
    // server where the pointer is, and the verdict would wait for every answer.
    m_feedbackArea = new QWidget(this);
    m_feedbackArea->setGeometry(60, 510, 640, 156);
    m_feedbackArea->hide();
    // Stretches the expected answer down to the feedback area: 510 - kAnswerRoomGap - 290, that is
    // 220 px less the gap. This must follow the area's setGeometry.
    l_Poprawna->resize(l_Poprawna->width(), m_feedbackArea->y() - kAnswerRoomGap - l_Poprawna->y());
    L_przyklad_pb = new FeedbackPanel(m_feedbackArea);
    L_przyklad_pb->setGeometry(0, 0, 610, 130);
    // The scroll pair sits at the area's right edge (614 + 26 = 640), beside the 610-wide panel.
    btn_up_ = makeButton(m_feedbackArea, QStringLiteral("▲"), 614, 0, 26, TKvResButton::roz22);
    btn_dn_ = makeButton(m_feedbackArea, QStringLiteral("▼"), 614, 108, 26, TKvResButton::roz22);
    k_tlum = makeButton(m_feedbackArea, QStringLiteral("po polsku"), 0, 134, 110, TKvResButton::roz22);
    k_graj = makeButton(m_feedbackArea, QStringLiteral(" wysluchaj"), 116, 134, 110, TKvResButton::roz22);
    // Parented to the window rather than the area, so it is shown and hidden on its own. At y 644
    // it lies on the same row as k_tlum and k_graj (510 + 134).
    k_tlum_zdanie = makeButton(this, QStringLiteral("Pełne tłumaczenie "), 292, 644, 150, TKvResButton::roz22);

    // The answer row. "Sprawdź" stands where "OK" does: the button that takes the learner on
    // (Enter) is always on the right, and the two never show together. The pronunciation
    // exercise shows "Sprawdź" beside "Umiem" and "Nie umiem", so it must not lie over them.
    K_Zaakceptuj = makeButton(this, QStringLiteral("Zaakceptuj"), 60, 680, 130);
    B_Umiesz = makeButton(this, QStringLiteral("Umiem "), 230, 680, 130);
    B_Nie_umiesz = makeButton(this, QStringLiteral("Nie umiem "), 400, 680, 130);
    B_Sprawdz = makeButton(this, QStringLiteral("Sprawdź "), 570, 680, 130);
    B_OK = makeButton(this, QStringLiteral("OK"), 570, 680, 130);

    Image_zeszyt = new QLabel(this);
    Image_zeszyt->setGeometry(840, 48, 155, 200);
    Image_zeszyt->setScaledContents(true);
    Statystyka = new TKvZeszytStatystyki(this);
    // The statistics control has exactly the notebook picture's rectangle and is created after it,
    // so it is drawn over the picture.
    Statystyka->setGeometry(840, 48, 155, 200);

    // Only the top-left is set; the progress panel keeps its own size and starts hidden.
    Panel_wynik = new TKvProgress(this);
    Panel_wynik->move(250, 250);
    Panel_wynik->hide();

    L_pokaz_id = new QLabel(this);
    // These two labels are switched by the ToggleId and ToggleCategory keys.
    L_pokaz_id->setGeometry(60, 740, 120, 18);
    L_grupa_tem = new QLabel(this);
    L_grupa_tem->setGeometry(190, 740, 300, 18);

    Grupa = new TKvGroupFrame(this);
    Grupa->setGeometry(820, 262, 190, 420);
    Grupa->setCaption(QStringLiteral("Funkcje zaawansowane"));
    Grupa->setShowCaption(true);
    btnCollapse = makeButton(Grupa, QStringLiteral("-"), 160, 4, 22, TKvResButton::roz22);
    // The expand button takes Grupa's top-left corner; collapsing hides the frame and shows this
    // button in its place, and expanding does the reverse.
    btnExpand = makeButton(this, QStringLiteral("+ Funkcje zaawansowane"), 820, 262, 190, TKvResButton::roz22);
    btnExpand->hide();
    int y = 30;
    // Each tool button goes 29 px below the one before. The twelve buttons start at y 30, so the
    // last one's top is at 30 + 11 * 29 = 349, inside the frame's height of 420.
    auto tool = [this, &y](const QString &caption) {
        TKvResButton *b = makeButton(Grupa, caption, 10, y, 170, TKvResButton::roz22);
        y += 29;
        return b;
    };
    KDoKosza_GRUPA = tool(QStringLiteral("Do kosza"));
    Kzapomnij_GRUPA = tool(QStringLiteral("Zapomnij"));
    Kumiem_GRUPA = tool(QStringLiteral("Umiem"));
    kdodajkomentarz_GRUPA = tool(QStringLiteral("Komentarz"));
    LParametry_GRUPA = tool(QStringLiteral("Rodzaje"));
    KEdytuj_GRUPA = tool(QStringLiteral("Edytuj"));
    KZmienna_GRUPA = tool(QStringLiteral("Zmień na QA"));
    KZdania_GRUPA = tool(QStringLiteral("Zdania"));
    inne_zdania = tool(QStringLiteral("inne zdania"));
    K_nagraj = tool(QStringLiteral("Nagraj"));
    // "Nagraj" works by hold-down through the filter: press starts a take and release ends it. Its
    // only click connection is the focus one at the end.
    K_nagraj->installEventFilter(this);
    k_play_nagrane = tool(QStringLiteral("Odtwórz "));
    btnKlawiaturka = tool(QStringLiteral("Klawiaturka"));

    KvResButton4 = makeButton(this, QStringLiteral("Przerwij ćwiczenie"), 820, 690, 190);
    KvResButton6 = makeButton(this, QStringLiteral("Pomoc"), 820, 728, 190, TKvResButton::roz22);
    KvResButton8 = controls::NewMinimiseButton(this);
    KvResButton7 = controls::NewCloseButton(this, controls::WindowBand::FullScreen);

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    // Single-shot, so a take held past MaxLengthMs is ended by Timer1Timer exactly as a release
    // would end it.
    Timer1->setInterval(exercise::OwnRecordingTake::MaxLengthMs);
    connect(Timer1, &QTimer::timeout, this, &TForm4::Timer1Timer);

    // All six fields pass through eventFilter, so window shortcuts reach FormKeyDown whichever
    // field has focus.
    for (QLineEdit *e : {E_Wpisana, E_Wpis1, E_Wpis2, E_Wpis3, Edit_Kor, Edit_Kor_podp})
        e->installEventFilter(this);
    // The answers are typed in the course language; the correction notes keep the usual keys.
    for (QLineEdit *e : {E_Wpisana, E_Wpis1, E_Wpis2, E_Wpis3})
        controls::TakeNationalLetters(e);

    connect(B_OK, &TKvResButton::clicked, this, &TForm4::B_OKClick);
    connect(B_Sprawdz, &TKvResButton::clicked, this, &TForm4::B_SprawdzClick);
    connect(B_Umiesz, &TKvResButton::clicked, this, &TForm4::B_UmieszClick);
    connect(B_Nie_umiesz, &TKvResButton::clicked, this, &TForm4::B_Nie_umieszClick);
    connect(K_Zaakceptuj, &TKvResButton::clicked, this, &TForm4::K_ZaakceptujClick);
    connect(TransparentButton1, &TKvResButton::clicked, this, &TForm4::TransparentButton1Click);
    connect(KDoKosza_GRUPA, &TKvResButton::clicked, this, &TForm4::KDoKosza_GRUPAClick);
    connect(Kzapomnij_GRUPA, &TKvResButton::clicked, this, &TForm4::Kzapomnij_GRUPAClick);
    connect(Kumiem_GRUPA, &TKvResButton::clicked, this, &TForm4::Kumiem_GRUPAClick);
    connect(kdodajkomentarz_GRUPA, &TKvResButton::clicked, this, &TForm4::kdodajkomentarz_GRUPAClick);
    connect(LParametry_GRUPA, &TKvResButton::clicked, this, &TForm4::LParametry_GRUPAClick);
    connect(KEdytuj_GRUPA, &TKvResButton::clicked, this, &TForm4::KEdytuj_GRUPAClick);
    connect(KZmienna_GRUPA, &TKvResButton::clicked, this, &TForm4::K_zmien_na_Click);
    // "Zdania" and "inne zdania" share L_PrzykladyClick and differ only in the others flag.
    connect(KZdania_GRUPA, &TKvResButton::clicked, this, [this] { L_PrzykladyClick(false); });
    connect(inne_zdania, &TKvResButton::clicked, this, [this] { L_PrzykladyClick(true); });
    connect(k_tlum, &TKvResButton::clicked, this, &TForm4::K_tlumClick);
    connect(k_tlum_zdanie, &TKvResButton::clicked, this, &TForm4::k_tlum_zdanieClick);
    connect(k_graj, &TKvResButton::clicked, this, &TForm4::K_grajClick);
    connect(k_play_nagrane, &TKvResButton::clicked, this, &TForm4::K_Play_NagraneClick);
    connect(btnKlawiaturka, &TKvResButton::clicked, this, &TForm4::btnKlawiaturkaClick);
    connect(Klawiaturka, &TKvKlawiaturka::buttonClick, this, &TForm4::KlawiaturkaButtonClick);
    // Connected only when the keyboard offers a close button. Closing clears m_keyboardWanted as
    // well as hiding, the same state btnKlawiaturkaClick sets when it hides the keyboard.
    if (TKvResButton *closeKeys = Klawiaturka->CloseButton())
        connect(closeKeys, &TKvResButton::clicked, this, [this] {
            m_keyboardWanted = false;
            Klawiaturka->hide();
        });
    connect(KvResButton4, &TKvResButton::clicked, this, &TForm4::K_KoniecClick);
    connect(KvResButton6, &TKvResButton::clicked, this, [this] {
        ShowLearningHelp(QStringLiteral("jak.html"));
    });
    connect(KvResButton8, &TKvResButton::clicked, this, [this] {
        // Minimising is done only through the hook; without one the button does nothing.
        if (hooks.minimise)
            hooks.minimise();
    });
    connect(KvResButton7, &TKvResButton::clicked, this, &TForm4::KvResButton7Click);
    connect(L_polecenie, &TAALabel::clicked, this, [this] {
        // Clicking the instruction opens the answer window only once an answer has been given; a
        // reveal alone does not count here.
        if (m_session && m_session->answerGiven())
            showAnswerWindow();
    });
    connect(btn_up_, &TKvResButton::clicked, this, [this] { L_przyklad_pb->scrollBy(-1); });
    connect(btn_dn_, &TKvResButton::clicked, this, [this] { L_przyklad_pb->scrollBy(1); });
    connect(btnCollapse, &TKvResButton::clicked, this, [this] {
        Grupa->hide();
        btnExpand->show();
    });
    connect(btnExpand, &TKvResButton::clicked, this, [this] {
        btnExpand->hide();
        Grupa->show();
    });
    // After each button's own handler: whatever it opened or hid, the learner types on.
    for (TKvResButton *b : findChildren<TKvResButton *>())
        connect(b, &TKvResButton::clicked, this, &TForm4::focusAnswerField);
}

TForm4::~TForm4()
{
    // Clears the global pointer only if it names this instance, so another registered window is
    // left alone.
    if (Form4 == this)
        Form4 = nullptr;
}
