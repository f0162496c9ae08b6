#include "Form4.h"

#include "AnswerDialog.h"
#include "CommentDialog.h"
#include "EditItemDialog.h"
#include "ExamplesBrowser.h"
#include "ExamplesMarkup.h"
#include "KindsDialog.h"
#include "LessonPlanWindow.h"
#include "LessonRoad.h"
#include "LessonRoadHooks.h"
#include "PopupsWindows.h"

#include "ExampleSentences.h"
#include "ExerciseFonts.h"
#include "ExerciseClosing.h"
#include "ExerciseTable.h"
#include "GapSentenceLayout.h"
#include "ItemRecording.h"
#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/InsertAtCaret.h"
#include "controls/KvCheckBox.h"
#include "controls/KvGroupFrame.h"
#include "controls/KvKlawiaturka.h"
#include "controls/KvOdpList.h"
#include "controls/KvProgress.h"
#include "controls/KvResButton.h"
#include "controls/SkinButton.h"
#include "controls/KvZeszytStatystyki.h"
#include "controls/NationalLetterFilter.h"
#include "controls/NationalLetters.h"
#include "controls/SkinModule.h"
#include "controls/UniLabel.h"
#include "core/Clock.h"
#include "core/Corrections.h"
#include "core/DatabaseParams.h"
#include "core/DelayMs.h"
#include "core/LessonLists.h"
#include "core/Paths.h"
#include "core/TextRoutines.h"
#include "core/UserMessages.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"
#include "platform/FilePath.h"
#include "platform/TDateTime.h"
#include "sound/MciRecorder.h"
#include "sound/SkinSound.h"
#include "sound/WordSound.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

TForm4 *Form4 = nullptr;

using exercise::WindowKey;

namespace {

constexpr int W = 1024, H = 768;

TKvResButton *makeButton(QWidget *parent, const QString &caption, int x, int y, int w,
                         TKvResButton::TRozmiar size = TKvResButton::roz32)
{
    controls::ButtonLook look;
    look.size = size;
    return controls::NewSkinButton(parent, caption, QRect(x, y, w, 0), look);
}

double todayDay()
{
    return platform::toTDateTime(core::today());
}

QColor verdictColour(exercise::VerdictColour c)
{
    switch (c) {
    case exercise::VerdictColour::Green: return QColor(0x00, 0x99, 0x00);
    case exercise::VerdictColour::Red: return QColor(0xCC, 0x00, 0x00);
    default: return QColor(0xAA, 0xAA, 0xAA);
    }
}

controls::TZestaw letterSet(int language)
{
    switch (language) {
    case 2: return controls::TZestaw::zNiemiecki;
    case 3: return controls::TZestaw::zFrancuski;
    case 4: return controls::TZestaw::zHiszpanski;
    case 5: return controls::TZestaw::zWloski;
    default: return controls::TZestaw::zInny;
    }
}


} // namespace

// ---------------------------------------------------------------------------------------
TForm4::TForm4(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(W, H);
    setWindowTitle(QStringLiteral("Skolitor 6.0 - Vokabarium"));
    setFont(SkinFont(QStringLiteral("Tahoma"), 8));
    // The window takes the focus only when told to (no answer field up): a click on a
    // button or the background must leave the typing in the answer field.
    setFocusPolicy(Qt::TabFocus);
    controls::installNationalLetterInput();

    Image_tlo = new QLabel(this);
    Image_tlo->setGeometry(0, 0, W, H);
    Image_tlo->setScaledContents(true);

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

    TransparentButton1 = makeButton(this, QStringLiteral("Słuchaj"), 710, 140, 90);

    ListaODP = new TKvOdpList(this);
    ListaODP->setGeometry(110, 240, 540, 250);
    ListaODP->setFont(exercise::MainTextFont(12));
    ListaODP->installEventFilter(this);

    E_Wpisana = new QLineEdit(this);
    E_Wpisana->setObjectName(QStringLiteral("E_Wpisana"));
    E_Wpisana->setGeometry(160, 250, 440, 34);
    E_Wpisana->setFont(exercise::MainTextFont(13));

    DXRamka2 = new GapSentenceFrame(this);
    DXRamka2->setGeometry(60, 126, 640, 150);
    E_Wpis1 = DXRamka2->E_Wpis[1];
    E_Wpis2 = DXRamka2->E_Wpis[2];
    E_Wpis3 = DXRamka2->E_Wpis[3];

    l_Poprawna = new TUniLabel(this);
    l_Poprawna->setGeometry(60, 290, 640, 40);
    l_Poprawna->setFont(exercise::MainTextFont(13));
    l_Poprawna->setTextAlignH(TUniLabel::alCenter);
    l_Poprawna->setWordWrap(true);
    l_Poprawna->setFontColor(QColor(0x1F, 0x4E, 0x79));

    Klawiaturka = new TKvKlawiaturka(this);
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
    Edit_Kor = new QLineEdit(Panel_Kor);
    Edit_Kor->setGeometry(8, 34, 624, 26);
    Edit_Kor_podp = new QLineEdit(Panel_Kor);
    Edit_Kor_podp->setGeometry(8, 68, 624, 26);
    Panel_Kor->hide();

    L_przyklad_pb = new FeedbackPanel(this);
    L_przyklad_pb->setGeometry(60, 510, 610, 130);
    btn_up_ = makeButton(this, QStringLiteral("▲"), 674, 510, 26, TKvResButton::roz22);
    btn_dn_ = makeButton(this, QStringLiteral("▼"), 674, 618, 26, TKvResButton::roz22);
    k_tlum = makeButton(this, QStringLiteral("po polsku"), 60, 644, 110, TKvResButton::roz22);
    k_graj = makeButton(this, QStringLiteral(" wysluchaj"), 176, 644, 110, TKvResButton::roz22);
    k_tlum_zdanie = makeButton(this, QStringLiteral("Pełne tłumaczenie "), 292, 644, 150, TKvResButton::roz22);

    K_Zaakceptuj = makeButton(this, QStringLiteral("Zaakceptuj"), 60, 680, 130);
    B_Umiesz = makeButton(this, QStringLiteral("Umiem "), 230, 680, 130);
    B_Nie_umiesz = makeButton(this, QStringLiteral("Nie umiem "), 400, 680, 130);
    B_Sprawdz = makeButton(this, QStringLiteral("Sprawdź "), 315, 680, 130);
    B_OK = makeButton(this, QStringLiteral("OK"), 570, 680, 130);

    Image_zeszyt = new QLabel(this);
    Image_zeszyt->setGeometry(840, 48, 155, 200);
    Image_zeszyt->setScaledContents(true);
    Statystyka = new TKvZeszytStatystyki(this);
    Statystyka->setGeometry(840, 48, 155, 200);

    Panel_wynik = new TKvProgress(this);
    Panel_wynik->move(250, 250);
    Panel_wynik->hide();

    L_pokaz_id = new QLabel(this);
    L_pokaz_id->setGeometry(60, 740, 120, 18);
    L_grupa_tem = new QLabel(this);
    L_grupa_tem->setGeometry(190, 740, 300, 18);

    Grupa = new TKvGroupFrame(this);
    Grupa->setGeometry(820, 262, 190, 420);
    Grupa->setCaption(QStringLiteral("Funkcje zaawansowane"));
    Grupa->setShowCaption(true);
    btnCollapse = makeButton(Grupa, QStringLiteral("-"), 160, 4, 22, TKvResButton::roz22);
    btnExpand = makeButton(this, QStringLiteral("+ Funkcje zaawansowane"), 820, 262, 190, TKvResButton::roz22);
    btnExpand->hide();
    int y = 30;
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
    K_nagraj->installEventFilter(this);
    k_play_nagrane = tool(QStringLiteral("Odtwórz "));
    btnKlawiaturka = tool(QStringLiteral("Klawiaturka"));

    KvResButton4 = makeButton(this, QStringLiteral("Przerwij ćwiczenie"), 820, 690, 190);
    KvResButton6 = makeButton(this, QStringLiteral("Pomoc"), 820, 728, 190, TKvResButton::roz22);
    KvResButton8 = makeButton(this, QStringLiteral("_"), 960, 10, 24, TKvResButton::roz22);
    KvResButton7 = makeButton(this, QStringLiteral("X"), 988, 10, 24, TKvResButton::roz22);

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(exercise::OwnRecordingTake::MaxLengthMs);
    connect(Timer1, &QTimer::timeout, this, &TForm4::Timer1Timer);

    for (QLineEdit *e : {E_Wpisana, E_Wpis1, E_Wpis2, E_Wpis3, Edit_Kor, Edit_Kor_podp})
        e->installEventFilter(this);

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
    connect(KZdania_GRUPA, &TKvResButton::clicked, this, [this] { L_PrzykladyClick(false); });
    connect(inne_zdania, &TKvResButton::clicked, this, [this] { L_PrzykladyClick(true); });
    connect(k_tlum, &TKvResButton::clicked, this, &TForm4::K_tlumClick);
    connect(k_tlum_zdanie, &TKvResButton::clicked, this, &TForm4::k_tlum_zdanieClick);
    connect(k_graj, &TKvResButton::clicked, this, &TForm4::K_grajClick);
    connect(k_play_nagrane, &TKvResButton::clicked, this, &TForm4::K_Play_NagraneClick);
    connect(btnKlawiaturka, &TKvResButton::clicked, this, &TForm4::btnKlawiaturkaClick);
    connect(Klawiaturka, &TKvKlawiaturka::buttonClick, this, &TForm4::KlawiaturkaButtonClick);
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
        if (hooks.minimise)
            hooks.minimise();
        else
            showMinimized();
    });
    connect(KvResButton7, &TKvResButton::clicked, this, &TForm4::KvResButton7Click);
    connect(L_polecenie, &TAALabel::clicked, this, [this] {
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
    if (Form4 == this)
        Form4 = nullptr;
}

lesson::ItemView TForm4::currentItemView() const
{
    return m_session ? m_store.item(m_session->currentItem()) : lesson::ItemView{};
}

bool TForm4::endScreen() const
{
    return m_session && m_session->finished();
}

int TForm4::mainTextPointSize() const
{
    return L_main->font().pointSize();
}

void TForm4::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_running)
        FormShow();
}

void TForm4::playSound(const QString &file, bool wait)
{
    if (file.isEmpty())
        return;
    QString path = file;
    if (file == QLatin1String("zla.wav"))
        path = platform::joinPath(paths::ExeDir, file);
    // A waited sound after an answer (the wrong-answer sound) comes after the verdict: the
    // learner sees the verdict and the marked answers while it plays, not a second later.
    if (wait && m_session && m_session->answerGiven() && !endScreen())
        refresh();
    if (hooks.playSound)
        hooks.playSound(path, wait);
    else
        sound::PlaySoundFile(path, wait);
}

void TForm4::FormShow()
{
    m_running = true;
    m_lastClose = {};
    KvResButton4->setCaption(QStringLiteral("Przerwij ćwiczenie"));
    m_options = lesson::CurrentLessonOptions();
    m_popups = lesson::CurrentPopupRotation();

    exercise::SessionCallbacks cb;
    cb.soundPath = [this](int item) { return ItemRecordingPath(item, hooks.soundPath); };
    cb.playSound = [this](const QString &file, bool wait) { playSound(file, wait); };
    cb.playResource = [this](const QString &name) { playResource(name); };
    cb.info = [](const QString &text) { core::messages().info(text); };
    cb.showPopup = [this](const exercise::PopupChoice &c) {
        if (hooks.showPopup)
            hooks.showPopup(c);
        else
            ShowPopupWindow(c);
    };
    // The panel's notes belong to the unit being left, whichever way it is left.
    cb.leavingItem = [this](int) { storeCorrection(); };
    lesson::BindResultsTable(cb);
    m_session = std::make_unique<exercise::ExerciseSession>(m_store, m_options, m_popups, lesson::AnswersSincePopup,
                                                            std::move(cb));
    m_session->setHintF5Shown(settings::HintF5Shown);

    // Notebook and keyboard.
    const bool newMaterial = lessonlists::NewMaterialMode;
    Image_zeszyt->setPixmap(QPixmap(platform::joinPath(
        paths::ExeDir, newMaterial ? QStringLiteral("gfx\\bg_zeszyt1.png") : QStringLiteral("gfx\\bg_zeszyt2.png"))));
    Statystyka->setPoprawnie(0);
    Statystyka->setBlednie(0);
    Statystyka->setXFactor(0);
    // The list's marks come from the skin the notebook was given.
    const quint32 skinHandle = Statystyka->SkinHandle();
    const QImage ok = skin::Picture(skinHandle, QStringLiteral("ZESZYT_OK"));
    ListaODP->setIconOK(ok);
    // An empty mark of the same size keeps room for the marks in front of every answer.
    QImage room(ok.isNull() ? QSize(18, 18) : ok.size(), QImage::Format_ARGB32);
    room.fill(Qt::transparent);
    ListaODP->setIcon(room);
    ListaODP->setIconWrong(skin::Picture(skinHandle, QStringLiteral("ZESZYT_BAD")));
    Klawiaturka->setZestawZnakow(letterSet(dbparams::ForeignLanguage));
    Klawiaturka->hide();
    m_keyboardWanted = false;
    btnKlawiaturka->setEnabled(dbparams::ForeignLanguage >= 2 && dbparams::ForeignLanguage <= 5);
    controls::setForeignLanguageSource([] { return dbparams::ForeignLanguage; });
    Panel_Kor->setVisible(wordbase::CorrectionMode);

    m_session->Start(lesson::LessonKindIndex);
    takeBackground();
    afterSessionStep();
}

void TForm4::takeBackground()
{
    const QStringList names = exercise::BackgroundPictureList();
    const int index = m_background.Pick(m_session ? m_session->currentKind() : 0, names);
    const QString file = exercise::BackgroundPictureFile(index >= 0 ? names[index] : QString());
    QImageReader reader(file);
    if (file.contains(QStringLiteral(".jpg"), Qt::CaseInsensitive))
        reader.setFormat("jpeg");
    const QImage img = reader.read();
    Image_tlo->setPixmap(QPixmap::fromImage(img));
}

// The engine has moved on (new item, verdict, end): bring the screen up to date.
void TForm4::afterSessionStep()
{
    if (!m_session)
        return;
    const int item = m_session->currentItem();
    if (item >= 1 && !m_session->answerGiven() && !m_session->revealed() && !endScreen())
        ShowItem();
    refresh();
}

void TForm4::ShowItem()
{
    // Per-item part of the display that the engine does not hold.
    m_exampleTranslated = false;
    m_fullTranslation = false;
    E_Wpisana->clear();
    for (QLineEdit *e : {E_Wpis1, E_Wpis2, E_Wpis3})
        e->clear();
    const lesson::ItemView it = currentItemView();
    m_examples = exercise::ExampleSentences(m_session->currentItem(), m_options.foreignLanguage);
    if (m_session->display().mode == exercise::AnswerMode::Gaps)
        DXRamka2->setSentence(m_session->gaps(), it.meaning);
    const auto &c = m_session->choice();
    ListaODP->SetOdpowiedzi(c.answers[1], c.answers[2], c.answers[3], c.answers[4]);
    ListaODP->setSelectedItem(-1);
    ListaODP->setCorrect(-1);
    ListaODP->HotItem = -1;
    L_pokaz_id->setText(QStringLiteral("Id: ") + QString::number(it.code));
    L_grupa_tem->setText(wordbase::ItemCategoryText(m_session->currentItem(), 30));
    loadCorrection();
    updateTools();
}

void TForm4::setMainText(const QString &html)
{
    L_main->setVisible(!html.isEmpty());
    if (html == L_main->text() && !html.isEmpty())
        return;
    L_main->setText(html);
    QFont f = exercise::MainTextFont(14);
    const QFontMetrics fm(f);
    const int textWidth = fm.horizontalAdvance(QString(html).remove(QRegularExpression(QStringLiteral("<[^>]*>"))));
    const int size = exercise::FitMainTextSize(textWidth, L_main->width(), fm.lineSpacing(), L_main->height());
    f.setPointSize(size);
    L_main->setFont(f);
}

void TForm4::refresh()
{
    if (!m_session)
        return;
    const lesson::ItemView it = currentItemView();
    m_view = exercise::DescribeScreen(*m_session, it, m_options.foreignLanguage);
    const exercise::ScreenView &v = m_view;
    const bool end = endScreen();
    setWindowTitle(v.caption);
    L_caption->setText(v.caption);
    L_polecenie->setCaption(v.instruction);
    L_polecenie->setFontColor(verdictColour(v.instructionColour));
    L_polecenie->setVisible(v.instructionShown && !v.instruction.isEmpty());
    L_podpowiedz->setCaption(v.hintLine);
    L_podpowiedz->setVisible(!v.hintLine.isEmpty());
    setMainText(end ? QString() : v.mainText);
    l_Poprawna->setCaption(v.correctText);
    l_Poprawna->setVisible(v.correctShown);

    ListaODP->setVisible(v.listShown);
    if (v.listMarked && m_session->answerGiven()) {
        ListaODP->setCorrect(m_session->choice().correct);
        if (ListaODP->SelectedItem() < 1)
            ListaODP->setSelectedItem(m_session->choice().correct);
        // The list only stores the right answer; after a wrong choice it was last painted
        // while "zla.wav" played, before the right answer was known, so it must paint again.
        ListaODP->update();
    }
    E_Wpisana->setVisible(v.typedFieldShown);
    DXRamka2->setVisible(v.gapFieldsShown);
    B_OK->setVisible(v.okShown);
    B_Sprawdz->setVisible(v.checkShown);
    B_Umiesz->setVisible(v.assessShown);
    B_Nie_umiesz->setVisible(v.assessShown);
    K_Zaakceptuj->setVisible(v.acceptShown);
    TransparentButton1->setVisible(v.listenShown && !end);
    k_tlum_zdanie->setVisible(v.fullTranslationShown);
    updateStatistics();
    Panel_wynik->setVisible(v.gaugeShown);
    if (v.gaugeShown)
        Panel_wynik->setWynik(Statystyka->XFactor());
    Grupa->setVisible(!end && !btnExpand->isVisible());
    if (end)
        btnExpand->hide();
    L_pokaz_id->setVisible(!end && m_showId);
    L_grupa_tem->setVisible(!end && m_showCategory);
    Panel_Kor->setVisible(!end && wordbase::CorrectionMode);
    // The keyboard sits under the answer field; with no field up it would only cover the
    // expected answer, and its keys would have nowhere to type.
    Klawiaturka->setVisible(m_keyboardWanted && !end && (v.typedFieldShown || v.gapFieldsShown));
    if (Klawiaturka->isVisibleTo(this))
        Klawiaturka->raise();
    updateFeedback();

    if (QLineEdit *field = answerFieldWaiting()) {
        if (!field->hasFocus())
            field->setFocus();
    } else {
        setFocus();
    }
}

QLineEdit *TForm4::answerFieldWaiting() const
{
    if (!m_session || !isVisible() || endScreen() || m_session->answerGiven())
        return nullptr;
    if (m_view.typedFieldShown)
        return E_Wpisana;
    if (m_view.gapFieldsShown) {
        // The gap the learner is in, else the first one.
        for (QLineEdit *e : {E_Wpis1, E_Wpis2, E_Wpis3})
            if (e->hasFocus())
                return e;
        for (QLineEdit *e : {E_Wpis1, E_Wpis2, E_Wpis3})
            if (!e->isHidden())
                return e;
    }
    return nullptr;
}

void TForm4::focusAnswerField()
{
    if (QLineEdit *field = answerFieldWaiting())
        field->setFocus();
}

void TForm4::updateFeedback()
{
    const bool shown = m_view.feedbackShown && !endScreen();
    QString markup;
    bool example = false;
    bool translatable = false;
    if (shown) {
        const lesson::ItemView it = currentItemView();
        markup = m_session->feedbackText();
        if (m_fullTranslation && !it.sentSynonyms.isEmpty())
            markup += QStringLiteral("<br><i>") + text::SearchKey(it.sentSynonyms) + QStringLiteral("</i>");
        const bool wantExamples = (m_options.foreignLanguage == 1 && it.partOfSpeech != 5) || m_options.foreignLanguage >= 2;
        if (wantExamples && !m_examples.isEmpty()) {
            const int s = m_examples.first();
            // Sentences come from the base: their gap marks are dropped so they cannot open a tag.
            markup += QStringLiteral("<br><charset><b>") + text::SearchKey(wordbase::ItemText[s])
                      + QStringLiteral("</b><polski>");
            if (m_exampleTranslated)
                markup += QStringLiteral("<br>") + text::SearchKey(examples::SentenceTranslation(s));
            example = true;
            translatable = !examples::SentenceTranslation(s).isEmpty();
        }
    }
    if (markup != L_przyklad_pb->markup())
        L_przyklad_pb->setMarkup(markup);
    L_przyklad_pb->setVisible(shown && !markup.isEmpty());
    btn_up_->setVisible(L_przyklad_pb->isVisibleTo(this));
    btn_dn_->setVisible(L_przyklad_pb->isVisibleTo(this));
    k_tlum->setVisible(translatable && !m_exampleTranslated);
    k_graj->setVisible(example);
}

void TForm4::updateStatistics()
{
    Statystyka->setPoprawnie(m_session->correctCount());
    Statystyka->setBlednie(m_session->wrongCount());
    Statystyka->setXFactor(m_session->progress());
    const lesson::RepetitionState r = m_store.record(m_session->currentItem());
    const bool repeated = r.repetitionNo > 0 && r.code > 0;
    Statystyka->setShowPowtorki(repeated);
    Statystyka->setPowtorki(lessonlists::NewMaterialMode ? 0 : r.repetitionNo);
    const QDate last = platform::dateFromTDateTime(r.lastDate);
    Statystyka->setOstataniaPowtorka(repeated && last.isValid() ? QLocale(QLocale::Polish, QLocale::Poland).toString(last, QLocale::ShortFormat)
                                                                : QString());
}

void TForm4::updateTools()
{
    const exercise::ToolState t = m_session->tools();
    Kzapomnij_GRUPA->setEnabled(t.forgetEnabled);
    KZmienna_GRUPA->setCaption(t.switchCaption);
    KZmienna_GRUPA->setEnabled(t.switchEnabled);
    LParametry_GRUPA->setEnabled(t.kindsEnabled);
    k_play_nagrane->setVisible(m_take.usable());
    K_nagraj->setEnabled(true);
}

void TForm4::loadCorrection()
{
    if (!wordbase::CorrectionMode)
        return;
    const lesson::CorrectionNotes n = lesson::LoadCorrectionNotes(m_session->currentItem());
    CH_Kor_Tylko_zd->setChecked(n.marks[1]);
    Ch_kor_dodac_zd->setChecked(n.marks[2]);
    Ch_Kor_Wywalic->setChecked(n.marks[3]);
    CH_Kor_Zmienic_gr->setChecked(n.marks[4]);
    Edit_Kor->setText(n.text);
    Edit_Kor_podp->setText(n.hint);
    m_correctionLoaded = true;
}

void TForm4::storeCorrection()
{
    if (!wordbase::CorrectionMode || !m_correctionLoaded || !m_session)
        return;
    lesson::CorrectionNotes n;
    n.marks = {false, CH_Kor_Tylko_zd->Checked(), Ch_kor_dodac_zd->Checked(), Ch_Kor_Wywalic->Checked(),
               CH_Kor_Zmienic_gr->Checked()};
    n.text = Edit_Kor->text();
    n.hint = Edit_Kor_podp->text();
    lesson::StoreCorrectionNotes(m_session->currentItem(), n);
}

// ---- answers ------------------------------------------------------------------------------

void TForm4::ListaODPClick(int index)
{
    if (!m_session || endScreen() || m_session->answerGiven() || !ListaODP->isVisible())
        return;
    if (index < 1 || index > 4 || m_session->choice().answers[index].isEmpty())
        return;
    ListaODP->setSelectedItem(index);
    m_session->CheckChoiceAnswer(index);
    afterSessionStep();
}

void TForm4::B_OKClick()
{
    if (!m_session)
        return;
    if (endScreen()) {
        close();
        return;
    }
    if (!m_session->answerGiven()) {
        if (m_session->display().mode == exercise::AnswerMode::Typed) {
            const QString typed = E_Wpisana->text();
            E_Wpisana->clear();
            m_session->CheckTypedAnswer(typed);
        } else if (m_session->display().mode == exercise::AnswerMode::Gaps) {
            m_session->CheckGapAnswers({QString(), E_Wpis1->text().trimmed(), E_Wpis2->text().trimmed(),
                                        E_Wpis3->text().trimmed()});
        }
        afterSessionStep();
        return;
    }
    m_session->Confirm();
    afterSessionStep();
}

void TForm4::B_SprawdzClick()
{
    if (!m_session || endScreen())
        return;
    m_session->RevealAnswer();
    refresh();
}

void TForm4::B_UmieszClick()
{
    if (!m_session || endScreen())
        return;
    m_session->SelfAssessAnswer(true);
    afterSessionStep();
}

void TForm4::B_Nie_umieszClick()
{
    if (!m_session || endScreen())
        return;
    m_session->SelfAssessAnswer(false);
    afterSessionStep();
}

void TForm4::K_ZaakceptujClick()
{
    if (!m_session || endScreen())
        return;
    m_session->AcceptQAAnswer();
    refresh();
}

void TForm4::TransparentButton1Click()
{
    if (!m_session)
        return;
    const bool after = m_session->answerGiven() || m_session->revealed();
    playSound(after || m_session->questionSound().isEmpty() ? m_session->answerSound() : m_session->questionSound(),
              false);
}

// ---- tools --------------------------------------------------------------------------------

void TForm4::KDoKosza_GRUPAClick()
{
    if (!m_session || endScreen() || !KDoKosza_GRUPA->isEnabled())
        return;
    if (!core::messages().yesNo(exercise::ExerciseSession::TrashQuestion()))
        return;
    m_session->PutInTrash(todayDay());
    afterSessionStep();
}

void TForm4::Kzapomnij_GRUPAClick()
{
    if (!m_session || endScreen() || !Kzapomnij_GRUPA->isEnabled())
        return;
    if (!core::messages().yesNo(exercise::ExerciseSession::ForgetQuestion()))
        return;
    m_session->ForgetItem();
    afterSessionStep();
}

void TForm4::Kumiem_GRUPAClick()
{
    if (!m_session || endScreen())
        return;
    if (!core::messages().yesNo(exercise::ExerciseSession::KnownQuestion(m_options.knowIntervalDays)))
        return;
    m_session->DeclareKnown(todayDay());
    afterSessionStep();
}

void TForm4::showAnswerWindow()
{
    const QString given = m_session ? m_session->givenAnswer() : QString();
    if (hooks.showAnswer) {
        hooks.showAnswer(given);
    } else if (Form6) {
        Form6->l_odp->setCaption(given);
        Form6->exec();
    }
}

void TForm4::kdodajkomentarz_GRUPAClick()
{
    if (!m_session || endScreen())
        return;
    QString shown = currentItemView().comment;
    shown.replace(QLatin1Char('='), QLatin1Char('#'));
    if (hooks.editComment) {
        if (!hooks.editComment(shown))
            return;
    } else if (Form27) {
        CommentText = shown;
        Form27->setHeading(QString());
        Form27->setMaxLength(80);
        Form27->exec();
        shown = CommentText;
    } else {
        return;
    }
    shown.replace(QLatin1Char('#'), QLatin1Char('='));
    if (m_session->SetComment(shown))
        wordbase::CommentsChanged = 1;
    refresh();
}

void TForm4::LParametry_GRUPAClick()
{
    if (!m_session || endScreen())
        return;
    if (currentItemView().type != 1) {
        core::messages().info(QStringLiteral("Opcja dostępna tylko dla słówek."));
        return;
    }
    if (hooks.editKinds) {
        hooks.editKinds(m_session->currentItem());
    } else if (Form30) {
        KindsDialogItem = m_session->currentItem();
        Form30->exec();
    }
}

void TForm4::KEdytuj_GRUPAClick()
{
    if (!m_session || endScreen())
        return;
    const int item = m_session->currentItem();
    if (hooks.editItem) {
        hooks.editItem(item);
        return;
    }
    // Course units open the item dialog; the learner's own units belong to the own-items
    // editor, which is wired in through the hook.
    if (Form36 && item >= 1 && item <= wordbase::MaxItems && wordbase::ItemSoundKind[item] != 1) {
        EditedItemIndex = item;
        Form36->exec();
        refresh();
    }
}

void TForm4::K_zmien_na_Click()
{
    if (!m_session || endScreen())
        return;
    const int type = currentItemView().type;
    if (type != 1 && type != 3) {
        core::messages().info(exercise::ExerciseSession::SwitchQuestion(type));
        return;
    }
    if (!core::messages().yesNo(exercise::ExerciseSession::SwitchQuestion(type)))
        return;
    if (m_session->SwitchItemMode()) {
        KZmienna_GRUPA->setEnabled(false);
        wordbase::CommentsChanged = 1;
    }
}

void TForm4::L_PrzykladyClick(bool others)
{
    if (!m_session || endScreen())
        return;
    if (hooks.showExamples) {
        hooks.showExamples(m_examples, m_session->currentItem(), others);
    } else if (InformacjaForm) {
        QString page;
        for (int i : m_examples)
            page += examples::ExamplePageEntry(i, true);
        InformacjaForm->Label1->setCaption(page);
        InformacjaForm->exec();
    }
}

void TForm4::K_tlumClick()
{
    m_exampleTranslated = true;
    updateFeedback();
}

void TForm4::k_tlum_zdanieClick()
{
    m_fullTranslation = true;
    updateFeedback();
}

void TForm4::K_grajClick()
{
    if (m_examples.isEmpty())
        return;
    playSound(ItemRecordingPath(m_examples.first(), hooks.soundPath), false);
}

void TForm4::K_nagrajMouseDown()
{
    if (!m_session || !m_take.Begin())
        return;
    const bool after = m_session->answerGiven() || m_session->revealed();
    m_pronunciationFile = after ? m_session->answerSound() : m_session->questionSound();
    k_play_nagrane->hide();
    if (hooks.startRecording)
        hooks.startRecording();
    else
        sound::StartMciRecording();
    Timer1->start();
}

void TForm4::K_nagrajMouseUp()
{
    finishTake();
}

void TForm4::Timer1Timer()
{
    finishTake();
}

void TForm4::finishTake()
{
    if (!m_take.StartEnding())
        return;
    Timer1->stop();
    text::DelayMs(20);
    int length = 0;
    if (hooks.stopRecording) {
        length = hooks.stopRecording();
    } else {
        const QString file = sound::TempRecordingPath();
        sound::StopMciRecording(file);
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            length = exercise::WavLengthMs(f.readAll());
    }
    if (m_take.Finish(length) == exercise::OwnRecordingTake::End::Usable) {
        k_play_nagrane->show();
        K_Play_NagraneClick();
    } else {
        k_play_nagrane->hide();
        core::messages().info(m_take.tooShortMessage());
    }
}

void TForm4::K_Play_NagraneClick()
{
    if (!m_take.usable() || m_take.running())
        return;
    K_nagraj->setEnabled(false);
    QPointer<TForm4> guard(this);
    playSound(sound::TempRecordingPath(), true);
    if (!guard)
        return;
    playSound(m_pronunciationFile, false);
    K_nagraj->setEnabled(true);
}

void TForm4::KlawiaturkaButtonClick(int symbolIndex)
{
    const QString symbols = Klawiaturka->Symbole();
    if (symbolIndex < 1 || symbolIndex > symbols.size())
        return;
    if (QLineEdit *e = answerFieldWaiting()) {
        text::InsertAtCaret(QString(symbols.at(symbolIndex - 1)), e);
        e->setFocus();
    }
}

void TForm4::btnKlawiaturkaClick()
{
    m_keyboardWanted = !Klawiaturka->isVisibleTo(this);
    if (!m_keyboardWanted) {
        Klawiaturka->hide();
        return;
    }
    if (m_view.typedFieldShown || m_view.gapFieldsShown) {
        Klawiaturka->show();
        Klawiaturka->raise();
    }
}

void TForm4::playResource(const QString &name)
{
    if (hooks.playResource)
        hooks.playResource(name);
    else
        sound::PlayWavAsync(skin::Sound(Statystyka->SkinHandle(), name));
}

void TForm4::K_KoniecClick()
{
    if (!m_session)
        return;
    if (endScreen()) {
        close();
        return;
    }
    storeCorrection();
    m_session->EndEarly();
    refresh();
    KvResButton4->setCaption(QStringLiteral("Wróć"));
}

void TForm4::KvResButton7Click()
{
    const std::function<void()> quit = hooks.quitProgram ? hooks.quitProgram : [] { QCoreApplication::quit(); };
    LeaveProgramFromLesson(this, hooks.askExit, quit);
}

void TForm4::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TForm4::FormClose()
{
    if (!m_running || !m_session)
        return;
    m_running = false;
    if (m_take.running())
        finishTake();
    storeCorrection();
    exercise::ClosingHooks ch;
    ch.refreshPlan = hooks.refreshPlan;
    ch.refreshSections = hooks.refreshSections;
    const exercise::ClosingReport report = exercise::CloseExercise(*m_session, m_popups, ch);
    m_lastClose = report.result;
    if (wordbase::CorrectionMode)
        wordbase::SaveCorrections();
    L_grupa_tem->hide();
    Klawiaturka->hide();
}

// ---- keys ---------------------------------------------------------------------------------

exercise::KeyConditions TForm4::keyConditions() const
{
    exercise::KeyConditions c;
    if (!m_session)
        return c;
    c.listShown = ListaODP->isVisibleTo(this);
    c.answerGiven = m_session->answerGiven() || m_session->revealed();
    for (int i = 1; i <= 4; ++i)
        c.answers[i] = m_session->choice().answers[i];
    c.knowShown = B_Umiesz->isVisibleTo(this);
    c.dontKnowShown = B_Nie_umiesz->isVisibleTo(this);
    c.okShown = B_OK->isVisibleTo(this);
    c.checkShown = B_Sprawdz->isVisibleTo(this);
    c.acceptShown = K_Zaakceptuj->isVisibleTo(this);
    c.playExampleShown = k_graj->isVisibleTo(this);
    c.fullTranslationShown = k_tlum_zdanie->isVisibleTo(this);
    c.inPolishShown = k_tlum->isVisibleTo(this);
    c.kindsEnabled = LParametry_GRUPA->isEnabled() && !endScreen();
    c.trashEnabled = KDoKosza_GRUPA->isEnabled() && !endScreen();
    c.forgetEnabled = Kzapomnij_GRUPA->isEnabled() && !endScreen();
    c.foreignLanguage = m_options.foreignLanguage;
    return c;
}

bool TForm4::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    const exercise::KeyDecision d = exercise::DecideWindowKey(key, modifiers, keyConditions());
    switch (d.action) {
    case WindowKey::None: return false;
    case WindowKey::Choose: ListaODPClick(d.index); break;
    case WindowKey::Know: B_UmieszClick(); break;
    case WindowKey::DontKnow: B_Nie_umieszClick(); break;
    case WindowKey::Close: close(); break;
    case WindowKey::PlayItem: TransparentButton1Click(); break;
    case WindowKey::PlayExample: K_grajClick(); break;
    case WindowKey::Confirm: B_OKClick(); break;
    case WindowKey::Reveal: B_SprawdzClick(); break;
    case WindowKey::Accept: K_ZaakceptujClick(); break;
    case WindowKey::Help:
        ShowLearningHelp(QStringLiteral("jak.html"));
        break;
    case WindowKey::ToggleCategory:
        m_showCategory = !m_showCategory;
        L_grupa_tem->setVisible(m_showCategory && !endScreen());
        break;
    case WindowKey::NewBackground: takeBackground(); break;
    case WindowKey::ShowAnswer:
        showAnswerWindow();
        break;
    case WindowKey::ToggleId:
        m_showId = !m_showId;
        L_pokaz_id->setVisible(m_showId && !endScreen());
        break;
    case WindowKey::Kinds: LParametry_GRUPAClick(); break;
    case WindowKey::FullTranslation: k_tlum_zdanieClick(); break;
    case WindowKey::InPolish: K_tlumClick(); break;
    case WindowKey::Comment: kdodajkomentarz_GRUPAClick(); break;
    case WindowKey::Trash: KDoKosza_GRUPAClick(); break;
    case WindowKey::Forget: Kzapomnij_GRUPAClick(); break;
    case WindowKey::Known: Kumiem_GRUPAClick(); break;
    }
    return true;
}

void TForm4::keyPressEvent(QKeyEvent *event)
{
    if (FormKeyDown(event->key(), event->modifiers()))
        event->accept();
    else if (event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

bool TForm4::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListaODP && event->type() == QEvent::MouseButtonRelease) {
        auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() == Qt::LeftButton) {
            const QPoint pos = m->position().toPoint();
            const auto laid = ListaODP->Layout();
            for (int i = 0; i < laid.size() && i < 4; ++i)
                if (laid[i].shown && laid[i].box.contains(pos)) {
                    ListaODPClick(i + 1);
                    return true;
                }
        }
        return false;
    }
    if (watched == K_nagraj) {
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && K_nagraj->isEnabled()) {
            K_nagrajMouseDown();
        } else if (event->type() == QEvent::MouseButtonRelease
                   && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            K_nagrajMouseUp();
        }
        return false;
    }
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (!field)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        auto *k = static_cast<QKeyEvent *>(event);
        // The field must not claim the window's combinations for its own editing commands.
        if (exercise::IsWindowCtrlShortcut(k->key(), k->modifiers())) {
            event->accept();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *k = static_cast<QKeyEvent *>(event);
    if (exercise::IsWindowCtrlShortcut(k->key(), k->modifiers())) {
        FormKeyDown(k->key(), k->modifiers());
        return true;  // never cut, undo or anything else in the field
    }
    if (field == Edit_Kor || field == Edit_Kor_podp) {
        // Correction notes take every key but the window's function keys and Esc.
        if (k->key() == Qt::Key_Escape || (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F12))
            return FormKeyDown(k->key(), k->modifiers());
        return false;
    }
    return FormKeyDown(k->key(), k->modifiers());
}
