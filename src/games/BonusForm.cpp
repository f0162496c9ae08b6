/*
 * Connects the bonus exercises to the rest of the program through one global form. The constructor
 * puts the four Run* methods behind the choosers' launch hooks, and the destructor clears them, so
 * the hooks reach only a live form. Each Run* turns a results-table entry into a call on the
 * matching exercise window, and does nothing while that window is null. All sound goes through one
 * player. PlayBonusSound and PlayBonusWav reopen it for each file. ReadWordsAloud starts word 1,
 * and MediaPlayer1Notify, run at each playback end, moves on through the remaining words while
 * BonusPlayMode is "Wyrazy".
 */
#include "games/BonusForm.h"

#include "controls/TakingInput.h"
#include "learning/ExerciseLauncher.h"

#include "core/DatabaseParams.h"
#include "core/Paths.h"
#include "core/Results.h"
#include "core/UserMessages.h"
#include "games/ArrangingWindow.h"
#include "games/BonusFiles.h"
#include "games/BonusSpecialChars.h"
#include "games/BonusWindowHooks.h"
#include "games/DefinitionsWindow.h"
#include "games/PresentationWindow.h"
#include "games/TableExerciseWindow.h"
#include "learning/ExerciseLauncher.h"
#include "platform/FilePath.h"
#include "sound/SoundErrors.h"

#include <QFileInfo>

TBonusForm *BonusForm = nullptr;

TBonusForm::TBonusForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BonusForm"));
    // The player is a child of the form, and its notify callback drives the word-by-word reading.
    MediaPlayer1 = new sound::TMciPlayer(this);
    MediaPlayer1->OnNotify = [this](sound::TMciPlayer *) { MediaPlayer1Notify(); };
    exchoice::LaunchHooks.runPresentation = [this](const QString &entry) { RunPresentation(entry); };
    exchoice::LaunchHooks.runTable = [this](const QString &entry) { RunTable(entry); };
    exchoice::LaunchHooks.runArranging = [this](const QString &entry) { RunArranging(entry); };
    exchoice::LaunchHooks.runDefinitions = [this](const QString &entry) { RunDefinitions(entry); };
}

TBonusForm::~TBonusForm()
{
    // The global is cleared only when it points at this form, so a newer form's registration is
    // left alone.
    if (BonusForm == this)
        BonusForm = nullptr;
    exchoice::LaunchHooks.runPresentation = nullptr;
    exchoice::LaunchHooks.runTable = nullptr;
    exchoice::LaunchHooks.runArranging = nullptr;
    exchoice::LaunchHooks.runDefinitions = nullptr;
}

QString TBonusForm::DecodeSpecialChars(const QString &Text) const
{
    return bonus::DecodeSpecialChars(Text, dbparams::ForeignLanguage);
}

void TBonusForm::CreateBonusProfile()
{
    bonus::CreateBonusProfile();
}

void TBonusForm::RunPresentation(const QString &EntryName)
{
    // mid(4) drops the four-character prefix of the entry name, so "pre_dom.pre" gives "dom.pre";
    // the full entry name is passed along too.
    if (Prezentacje_Form)
        Prezentacje_Form->LoadPresentation(EntryName.mid(4), EntryName);
}

void TBonusForm::RunTable(const QString &EntryName)
{
    const QString path = bonus::FileOfEntry(bonus::BonusKind::Table, EntryName);
    if (path.isEmpty()) {
        // No resolved path exists here, so the message builds one from the table folder and the
        // entry name without its prefix.
        const QString shown = platform::joinPath(bonus::BonusFolderPath(bonus::BonusKind::Table), EntryName.mid(4));
        bonus::ShowErrorBox(QStringLiteral("Nie można odnaleźć pliku: \"") + shown + QLatin1Char('"'));
        // The table window is emptied and hidden so that a table loaded earlier does not stay on
        // screen.
        if (frmTabelka) {
            frmTabelka->ClearTable();
            frmTabelka->hide();
        }
        return;
    }
    if (frmTabelka)
        frmTabelka->LoadTable(path);
}

void TBonusForm::RunArranging(const QString &EntryName)
{
    // The window is handed to ShowTakingInput only when LoadArranging reported success.
    if (UstawianieForm && UstawianieForm->LoadArranging(EntryName))
        controls::ShowTakingInput(UstawianieForm);
}

void TBonusForm::RunDefinitions(const QString &EntryName)
{
    if (C_DefForm && C_DefForm->LoadDefinitions(EntryName))
        controls::ShowTakingInput(C_DefForm);
}

bool TBonusForm::PlayBonusSound(const QString &Name)
{
    const QString folder = platform::joinFolder(paths::BaseDir, u"bonus\\wav");
    // The first character of Name is dropped, so "xdom" looks for "dom.wav" and then "dom.ogg".
    const QString name = Name.mid(1);
    // An empty confined path counts as no file, just like a path that is not a regular file.
    const QString wav = platform::confinedPath(folder, name + QStringLiteral(".wav"));
    const QString ogg = platform::confinedPath(folder, name + QStringLiteral(".ogg"));
    QString path;
    if (!wav.isEmpty() && QFileInfo(wav).isFile())
        path = wav;
    else if (!ogg.isEmpty() && QFileInfo(ogg).isFile())
        path = ogg;
    if (path.isEmpty()) {
        // When the .ogg path came back empty, the message joins folder and name by hand instead.
        core::messages().info(QStringLiteral("Nie ma pliku: ") + (ogg.isEmpty() ? folder + name + QStringLiteral(".ogg") : ogg));
        return false;
    }
    try {
        MediaPlayer1->Close();
        MediaPlayer1->FileName = path;
        MediaPlayer1->Wait = false;
        // Play runs only when Open succeeded, and the result is true only when both succeeded.
        return MediaPlayer1->Open() && MediaPlayer1->Play();
    } catch (...) {
        // Any exception from the sound layer is reported and counted as nothing played.
        sound::reportCurrentException(QStringLiteral("Unknown error of the sound layer"));
        return false;
    }
}

void TBonusForm::PlayBonusWav(const QString &Name)
{
    // Unlike PlayBonusSound, the name is used whole and only .wav is tried. Nothing checks that
    // the file exists, and an empty path returns silently.
    const QString path = platform::confinedPath(platform::joinFolder(paths::BaseDir, u"bonus\\Wav"), Name + QStringLiteral(".wav"));
    if (path.isEmpty())
        return;
    try {
        MediaPlayer1->Close();
        MediaPlayer1->FileName = path;
        MediaPlayer1->Wait = false;
        if (MediaPlayer1->Open())
            MediaPlayer1->Play();
    } catch (...) {
        sound::reportCurrentException(QStringLiteral("Unknown error of the sound layer"));
    }
}

void TBonusForm::StopBonusSound()
{
    // The mode is cleared before closing, so MediaPlayer1Notify ignores any notify that arrives
    // afterwards.
    BonusPlayMode.clear();
    MediaPlayer1->Close();
}

void TBonusForm::ReadWordsAloud(int count)
{
    StopBonusSound();
    WordCount = count;
    // The counters are reset even when count is below 1; that case then ends here with no mode
    // set.
    WordCounter = 1;
    if (count < 1)
        return;
    // The mode is set before the first playback so that the end of that playback moves the reading
    // on.
    BonusPlayMode = QStringLiteral("Wyrazy");
    if (ColourWord)
        ColourWord(1, Qt::blue);
    if (!WordSoundName || !PlayBonusSound(WordSoundName(1))) {
        // A word without its sound ends the reading: nothing would ever report its end.
        if (ColourWord)
            ColourWord(1, Qt::black);
        BonusPlayMode.clear();
    }
}

void TBonusForm::MediaPlayer1Notify()
{
    if (BonusPlayMode != QLatin1String("Wyrazy"))
        return;
    // Trace for count 3: word 1 plays. The first end makes the counter 2, turns word 1 black and
    // word 2 blue. The third end makes it 4 and turns word 3 black, and since 4 > 3 the mode is
    // cleared.
    ++WordCounter;
    if (ColourWord && WordCounter - 1 >= 1)
        ColourWord(WordCounter - 1, Qt::black);
    if (WordCounter <= WordCount && WordSoundName) {
        if (ColourWord)
            ColourWord(WordCounter, Qt::blue);
        // The same rule as for word 1 in ReadWordsAloud applies: a playback that fails ends the
        // reading.
        if (!PlayBonusSound(WordSoundName(WordCounter))) {
            if (ColourWord)
                ColourWord(WordCounter, Qt::black);
            BonusPlayMode.clear();
        }
    } else {
        BonusPlayMode.clear();
    }
}
