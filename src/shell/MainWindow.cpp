/*
 * Builds the main menu window: eight numbered entry areas in two rows of four, the header-bar
 * buttons and a hover frame, and sends each entry number to its screen. The window owns the loaded
 * skin module and the optional recorder, and clears the global Form1 when destroyed. Showing picks
 * the base's own menu background, else the program's, else a gradient, and leaves FormActivate to
 * the event loop. Log-out and close save the learner data only while g_userLoggedIn holds, and
 * exit passes through the confirmation box, QuitProgram and a termination request.
 */
#include "shell/MainWindow.h"

#include "controls/KeptPicture.h"
#include "controls/SkinButton.h"

#include "core/DatabaseParams.h"
#include "core/Paths.h"
#include "core/TextRoutines.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"
#include "games/GamesLauncher.h"
#include "learning/ExerciseChoice.h"
#include "learning/LessonRoad.h"
#include "learning/ProgressScreen.h"
#include "learning/SavedSelectionWindow.h"
#include "learning/SectionsChooser.h"
#include "platform/FilePath.h"
#include "shell/BaseLogo.h"
#include "shell/ExitBox.h"
#include "shell/HeaderBar.h"
#include "shell/HelpViewer.h"
#include "shell/LearnerData.h"
#include "shell/LoginScreen.h"
#include "shell/MenuEntryArea.h"
#include "shell/ProgramWindowGroup.h"
#include "shell/SettingsDialog.h"
#include "wordbase/ItemEditor.h"
#include "shell/ShellMessages.h"
#include "controls/KvBelka.h"
#include "controls/KvGroupFrame.h"
#include "controls/KvResButton.h"
#include "shell/ShellControls.h"
#include "sound/SoundRecorder.h"
#include "wordbase/Browser.h"
#include "wordbase/FlashcardChoice.h"
#include "sound/WordSound.h"

#include "controls/KvCheckBox.h"
#include "controls/ScreenPlacement.h"
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

TForm1 *Form1 = nullptr;

namespace {

struct EntryText
{
    const char *caption;
    const char *description;
};
// Index 0 is blank, so entry numbers 1 to 8 index the table directly, as they do PaintBox.
const EntryText entryTexts[9] = {
    {"", ""},
    {"Powtórki", "Powtórz słówka, których termin powtórki przypada na dziś."},
    {"Nowy materiał", "Wylosuj nowe słówka i zdania do nauki."},
    {"Ćwiczenia dodatkowe", "Wybierz ćwiczenie z listy lub z działów kursu."},
    {"Gry językowe", "Wykreślanka i memory ze słówkami kursu."},
    {"Flashcards", "Przygotuj i wydrukuj fiszki ze słówkami."},
    {"Dodaj słówko", "Wpisz własne słówko lub zdanie do bazy."},
    {"Postępy w nauce", "Zobacz swoje wyniki, statystyki i kalendarz powtórek."},
    {"Przeglądaj bazę", "Przeglądaj, szukaj i poprawiaj jednostki bazy."},
};

// After a log-out the last learner's name and base are still held, but the data was saved at
// the log-out: saving it again (the program ended from the login) would turn the repetition
// backups over once more and leave both of them holding the same records.
bool g_userLoggedIn()
{
    // With no login dialog, a held name and base count as logged in.
    return Form1 && !Form1->UserName.isEmpty() && !paths::BaseId.isEmpty()
        && (!frmLogowanie || frmLogowanie->LoggedIn);
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(1024, 768);
    // The skin is loaded first, and the end of the constructor applies it only if it loaded.
    LoadSkinModule(paths::ExeDir + QStringLiteral("resource.dll"), SkinModule);

    Image1 = new QLabel(this);
    Image1->setGeometry(0, 50, 1024, 718);
    Image1->setScaledContents(true);

    Logo_skol = new QLabel(this);
    Logo_skol->setGeometry(40, 66, 944, 100);
    Logo_skol->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    logo_kavena = new QLabel(this);
    logo_kavena->setGeometry(1024 - 220, 768 - 50, 200, 40);
    logo_kavena->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetCaptionText(logo_kavena, QStringLiteral("Skolitor 6.0"), 11, QColor(0x5a, 0x72, 0x88));

    Belka = new TKvBelka(this);
    Belka->setGeometry(0, 0, 1024, 50);

    // The eight entries in two rows of four.
    constexpr int w = 222, h = 230, gap = 12;
    // The left margin centres the grid: (1024 − 888 − 36) / 2 = 50, so the columns start at 50,
    // 284, 518 and 752, and the rows at 190 and 432.
    const int left = (1024 - 4 * w - 3 * gap) / 2;
    for (int i = 1; i <= 8; ++i) {
        const int col = (i - 1) % 4, row = (i - 1) / 4;
        auto *area = new MenuEntryArea(i, QString::fromUtf8(entryTexts[i].caption),
                                       QString::fromUtf8(entryTexts[i].description), this);
        area->setGeometry(left + col * (w + gap), 190 + row * (h + gap), w, h);
        connect(area, &MenuEntryArea::entered, this, [this](MenuEntryArea *a) { entryHovered(a, true); });
        connect(area, &MenuEntryArea::left, this, [this](MenuEntryArea *a) { entryHovered(a, false); });
        connect(area, &MenuEntryArea::clicked, this, &TForm1::runMenuEntry);
        PaintBox[i] = area;
    }
    Ramka = new TKvGroupFrame(this);
    Ramka->setObjectName(QStringLiteral("Ramka"));
    Ramka->setFrameType(TKvGroupFrame::ftFrame_Blue);
    // The frame ignores the mouse, so hovers and clicks still reach the entry under it.
    Ramka->setAttribute(Qt::WA_TransparentForMouseEvents);
    Ramka->hide();

    KvResButton5 = MakeBarButton(this, QStringLiteral("Pomoc"), QRect(1024 - 430, 9, 100, 32));
    KvResButton4 = MakeBarButton(this, QStringLiteral("Ustawienia"), QRect(1024 - 320, 9, 110, 32));
    KvResButton2 = MakeBarButton(this, QStringLiteral("Wyloguj"), QRect(1024 - 200, 9, 100, 32));
    KvResButton3 = controls::NewMinimiseButton(this);
    B_Zamknij = controls::NewCloseButton(this, controls::WindowBand::FullScreen);
    KvResButton1 = MakeButton(this, QStringLiteral("Wyjście"), QRect(30, 768 - 50, 120, 32));

    // Hidden. Its state decides how entry 3 opens and whether hovering entry 3 decodes ahead.
    ch1 = MakeCheckBox(this, QString(), QRect(0, 0, 20, 20));
    ch1->hide();

    connect(KvResButton5, &TKvResButton::clicked, this, &TForm1::btn_pomocClick);
    connect(KvResButton4, &TKvResButton::clicked, this, &TForm1::btn_ustawieniaClick);
    connect(KvResButton2, &TKvResButton::clicked, this, &TForm1::KvResButton2Click);
    connect(KvResButton3, &TKvResButton::clicked, this, [] { shell::MinimizeApplication(); });
    connect(B_Zamknij, &TKvResButton::clicked, this, &TForm1::B_ZamknijClick);
    // The exit button and the close button run the same handler.
    connect(KvResButton1, &TKvResButton::clicked, this, &TForm1::B_ZamknijClick);

    if (skinLoaded())
        ApplySkinModule(this, SkinModule);
}

void TForm1::OpenRecorder()
{
    // The recorder is made only once and only with a loaded skin. A construction that throws
    // leaves it empty, so a later call tries again.
    if (Recorder || !skinLoaded())
        return;
    try {
        Recorder = std::make_unique<sound::TNagrywanie>();
    } catch (const std::exception &) {
        Recorder.reset(); // no input device: recording is simply unavailable
    }
}

TForm1::~TForm1()
{
    FreeSkinModule(this, SkinModule);
    Recorder.reset();
    // Cleared only while the global still points to this window.
    if (Form1 == this)
        Form1 = nullptr;
}

namespace {

// A base may bring its own menu background (with the title drawn in); otherwise the
// program's own is shown under the title.
QString baseMenuBackground()
{
    return platform::joinPath(paths::BaseDir, u"start_bg.png");
}

QString programMenuBackground()
{
    return platform::joinPath(paths::ExeDir, u"gfx/start_bg.png");
}

} // namespace

void DrawMenuEntriesAhead()
{
    // Does nothing before the main window exists. Otherwise each entry area is prepared.
    if (!Form1)
        return;
    for (int i = 1; i <= 8; ++i)
        if (Form1->PaintBox[i])
            Form1->PaintBox[i]->prepare();
}

void DecodeMenuPicturesAhead()
{
    // Decodes the base's background when the base has that file, else the program's, in the same
    // order showEvent tries them.
    if (!paths::BaseDir.isEmpty() && QFileInfo(baseMenuBackground()).isFile())
        controls::DecodePictureAhead(baseMenuBackground());
    else
        controls::DecodePictureAhead(programMenuBackground());
    controls::DecodePictureAhead(BaseLogoPath());
}

QString MainWindowCaption(const QString &baseName, const QString &extra)
{
    const QString name = text::Trim(baseName);
    const QString more = text::Trim(extra);
    // Both parts are trimmed and joined with " - " only when both are non-empty, e.g. "A" and "B"
    // give "A - B", and "" and "B" give "B".
    if (more.isEmpty() || name.isEmpty())
        return name.isEmpty() ? more : name;
    return name + QStringLiteral(" - ") + more;
}

void TForm1::showEvent(QShowEvent *event)
{
    controls::MoveToScreenTopLeft(this);
    setWindowTitle(MainWindowCaption(dbparams::BaseName, dbparams::BaseExtra4));
    FillHeaderBar(Belka);
    const QString startSound = platform::joinPath(paths::ExeDir, u"start.wav");
    // The start sound plays only if the file exists.
    if (QFileInfo(startSound).isFile())
        sound::PlaySoundFile(startSound, false);

    Logo_skol->show();
    logo_kavena->show();
    QPixmap background;
    if (!paths::BaseDir.isEmpty())
        background = controls::KeptPicture(baseMenuBackground());
    // A base background has the title drawn in, so the logo and caption are hidden. With the
    // program's background they stay.
    if (!background.isNull()) {
        Logo_skol->hide();
        logo_kavena->hide();
    } else {
        background = controls::KeptPicture(programMenuBackground());
    }
    // With neither picture, a gradient style sheet fills the label.
    if (background.isNull()) {
        Image1->setPixmap(QPixmap());
        Image1->setStyleSheet(QStringLiteral("background:qlineargradient(x1:0,y1:0,x2:0,y2:1,"
                                             "stop:0 #e9f2f9,stop:1 #b9d3e8);"));
    } else {
        Image1->setPixmap(background);
    }
    const QPixmap logo = LoadBaseLogo();
    if (!logo.isNull())
        Logo_skol->setPixmap(logo);
    else
        SetCaptionText(Logo_skol, dbparams::BaseName, 26, QColor(0x0f, 0x55, 0x92));
    QWidget::showEvent(event);
    // Deferred to the event loop so that it runs after the window is shown. FormActivate checks
    // visibility again.
    QTimer::singleShot(0, this, &TForm1::FormActivate);
}

void TForm1::FormActivate()
{
    if (!isVisible())
        return;
    OfferSavedSelection(WordListOffered);
    // The F1 hint is shown once, because the flag is set after the message.
    if (!settings::HintF1Shown) {
        shell::ShowInfo(QStringLiteral("Wybierając klawisz F1 wywołasz pomoc do programu."));
        settings::HintF1Shown = true;
    }
}

void TForm1::entryHovered(MenuEntryArea *area, bool inside)
{
    if (inside) {
        // The pointer rests on an entry before it clicks: the background of the screen the
        // entry opens is decoded meanwhile on a worker, and the screen shows it at once.
        if (area->number() == 3 && !ch1->Checked())
            DecodeExerciseListAhead();
        else if (area->number() == 7)
            DecodeProgressScreenAhead();
        // Under the entry: the frame's filled middle would hide the entry's icon and texts,
        // which draw over it on their translucent card.
        Ramka->setGeometry(area->geometry());
        Ramka->stackUnder(area);
        Ramka->show();
    } else {
        Ramka->hide();
    }
}

void TForm1::runMenuEntry(int entry)
{
    // Numbers outside 1 to 8 do nothing.
    switch (entry) {
    case 1: AALabel3Click(); break;
    case 2: btn_cwiczeniaClick(); break;
    case 3: K_cwiczeniaClick(); break;
    case 4: k_gry_Click(); break;
    case 5: PaintBox5Click(); break;
    case 6: k_nowe_slowko_Click(); break;
    case 7: btn_wyniki_Click(); break;
    case 8: btn_generator_Click(); break;
    default: break;
    }
}

void TForm1::AALabel3Click()
{
    OpenRepetitionsOfTheDay();
}

// Entries whose screens have not landed yet do nothing.

void TForm1::btn_cwiczeniaClick()
{
    // Counts the non-sentence items among indexes 1 to ItemCount, stopping at MaxItems. Fewer than
    // ten stops here, e.g. 12 items of which 4 are sentences give 8.
    int learnable = 0;
    for (int i = 1; i <= wordbase::ItemCount && i <= wordbase::MaxItems; ++i)
        if (wordbase::ItemType[i] != wordbase::TypeSentence)
            ++learnable;
    if (learnable < 10) {
        shell::ShowInfo(
            QStringLiteral("Uruchomienie nauki nie jest możliwe (wprowadzono mniej niż 10 jednostek)!"));
        return;
    }
    OpenMaterialChoice();
}

void TForm1::K_cwiczeniaClick()
{
    OpenAdditionalExercises(ch1->Checked());
}

void TForm1::k_gry_Click()
{
    OpenGamesLauncher();
}

void TForm1::PaintBox5Click()
{
    ShowFlashcardChoice();
}
void TForm1::k_nowe_slowko_Click()
{
    // Set to 0 before the editor opens; the items count from 1.
    EditedItemIndex = 0;
    if (Form13)
        Form13->exec();
}
void TForm1::btn_wyniki_Click()
{
    ShowProgressScreen();
}
void TForm1::btn_generator_Click()
{
    ShowWordBaseBrowser();
}
void TForm1::btn_ustawieniaClick()
{
    if (Form12)
        Form12->exec();
}

void TForm1::btn_pomocClick()
{
    ShowHelpViewer(QString());
}

void TForm1::KvResButton2Click()
{
    // Saves while LoggedIn still holds. The login's showEvent then clears LoggedIn, so a later
    // close does not save the same data again.
    SaveUserData(this);
    hide();
    if (frmLogowanie)
        frmLogowanie->exec();
}

void TForm1::B_ZamknijClick()
{
    RunExitBox();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Saves before the close goes on, however the window was closed.
    SaveUserData(this);
    QWidget::closeEvent(event);
    // Closing the main window ends the program, however it was closed.
    if (!shell::TerminateRequested())
        shell::RequestTerminate();
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelpViewer(QString());
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SaveUserData(TForm1 *form)
{
    // True when there is nothing to save.
    if (!form || !g_userLoggedIn())
        return true;
    return shell::SaveLearnerData();
}

bool AskExitBox()
{
    // Reset so that only the box setting 1 confirms. Without Form24 the answer is no.
    ExitDialogResult = 0;
    if (Form24)
        Form24->exec();
    return ExitDialogResult == 1;
}

void QuitProgram()
{
    if (Form1)
        Form1->close();
    // Termination is requested even when Form1 is null.
    shell::RequestTerminate();
}

bool RunExitBox()
{
    // Returns whether the program is ending.
    if (!AskExitBox())
        return false;
    QuitProgram();
    return true;
}
