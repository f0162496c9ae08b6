/*
 * Two recording dialogs. `TForm19` shows the recording of the unit at `EditedItemIndex` and closes
 * with Accepted (OK) or Rejected ("Bez nagrania"). `TForm34` browses mounted volumes, folders and
 * files: `showEvent` fills the drives and opens `WavPickDir`, `openFolder` relists both lists for
 * `m_folder`, selecting a file toggles "Odtwórz", and `ok` confirms. `Tag` is shared with the
 * caller: -2 limits the listing to WAV files, and `ok` sets it to 1. `WavPickDir` outlives the
 * dialog, so each showing starts in the folder of the last chosen file.
 */
#include "wordbase/RecordingDialogs.h"

#include "controls/AALabel.h"
#include "controls/ComboBox.h"
#include "controls/FontFaces.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvResButton.h"
#include "controls/TextRows.h"
#include "core/Paths.h"
#include "core/WordBase.h"
#include "learning/EditItemDialog.h"
#include "platform/FilePath.h"
#include "sound/WordSound.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStorageInfo>

TForm19 *Form19 = nullptr;
TForm34 *Form34 = nullptr;
QString WavPickDir;

TForm19::TForm19(QWidget *parent)
    : TExDialog(QSize(340, 170), QStringLiteral("Nagranie:"), QStringLiteral("Nagranie:"), parent)
{
    setObjectName(QStringLiteral("Form19"));
    L_Wybrano = itemdialogs::MakeDialogLabel(this, QString(), QRect(20, 52, 210, 18));
    K_Odtworz = itemdialogs::MakeDialogButton(this, QStringLiteral("Odtwórz"), 236, 46, 84);
    K_Wybierz = itemdialogs::MakeDialogButton(this, QStringLiteral("Wybierz (z pliku)"), 20, 84, 140);
    K_Bez_nagrania = itemdialogs::MakeDialogButton(this, QStringLiteral("Bez nagrania"), 166, 84, 110);
    K_OK = itemdialogs::MakeDialogButton(this, QStringLiteral("OK"), 20, 124, 80);
    connect(K_Odtworz, &TKvResButton::clicked, this, [this] { sound::PlaySoundFile(recordingPath(), false); });
    connect(K_Bez_nagrania, &TKvResButton::clicked, this, &QDialog::reject);
    connect(K_OK, &TKvResButton::clicked, this, &QDialog::accept);
}

QString TForm19::recordingPath() const
{
    // Unit indices run from 1 to `ItemCount`; any other index, or a unit with no sound name, gives
    // an empty path.
    const int e = EditedItemIndex;
    if (e < 1 || e > wordbase::ItemCount || wordbase::ItemSound[e].isEmpty())
        return QString();
    // The unit's own recordings are in the base's "wav" folder; a name from the tables never
    // leaves it.
    return platform::confinedPath(platform::joinFolder(paths::BaseDir, u"wav"), wordbase::ItemSound[e]);
}

void TForm19::showEvent(QShowEvent *event)
{
    const int e = EditedItemIndex;
    // Outside that range the name label and the play button are hidden rather than showing a stale
    // unit.
    const bool edited = e >= 1 && e <= wordbase::ItemCount;
    L_Wybrano->setCaption(edited ? QStringLiteral("Wybrano: ") + wordbase::ItemSound[e] : QString());
    L_Wybrano->setVisible(edited);
    K_Odtworz->setVisible(edited);
    // OK is hidden at each showing, so the visible ways out are "Bez nagrania" and the window's
    // own close.
    K_OK->hide();
    TExDialog::showEvent(event);
}

TForm34::TForm34(QWidget *parent)
    : TExDialog(QSize(420, 380), QStringLiteral("Wybierz nagranie"), QStringLiteral("Wybierz nagranie"), parent)
{
    setObjectName(QStringLiteral("Form34"));
    DriveComboBox1 = new controls::ComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setFont(SkinFont(QStringLiteral("Tahoma"), 9));
    DriveComboBox1->setGeometry(20, 48, 180, 24);
    L_Katalog = itemdialogs::MakeDialogLabel(this, QString(), QRect(20, 76, 380, 16));
    DirectoryListBox1 = new QListWidget(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setGeometry(20, 96, 180, 220);
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setGeometry(210, 96, 190, 220);
    controls::FitRowsToText(DirectoryListBox1);
    controls::FitRowsToText(FileListBox1);
    L_Plik = itemdialogs::MakeDialogLabel(this, QString(), QRect(20, 322, 200, 16));
    K_Odtworz = itemdialogs::MakeDialogButton(this, QStringLiteral("Odtwórz"), 226, 332, 84);
    K_OK = itemdialogs::MakeDialogButton(this, QStringLiteral("OK"), 316, 332, 84);
    // Each drive item carries its root path as data, the same text it shows.
    connect(DriveComboBox1, &QComboBox::activated, this,
            [this](int index) { openFolder(DriveComboBox1->itemData(index).toString()); });
    connect(DirectoryListBox1, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        // Entries are names relative to `m_folder`; ".." resolves to the parent because
        // `openFolder` takes the cleaned absolute path.
        openFolder(QDir(m_folder).absoluteFilePath(item->text()));
    });
    // Moving the selection only updates the play button; activating a file (double click or Enter)
    // confirms it like OK.
    connect(FileListBox1, &QListWidget::currentRowChanged, this, &TForm34::fileChosen);
    connect(FileListBox1, &QListWidget::itemActivated, this, &TForm34::ok);
    connect(K_Odtworz, &TKvResButton::clicked, this, [this] {
        if (FileListBox1->currentItem())
            sound::PlaySoundFile(QDir(m_folder).absoluteFilePath(FileListBox1->currentItem()->text()), false);
    });
    connect(K_OK, &TKvResButton::clicked, this, &TForm34::ok);
}

void TForm34::showEvent(QShowEvent *event)
{
    DriveComboBox1->clear();
    // Only valid, ready volumes are listed, so an empty drive slot does not appear.
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            DriveComboBox1->addItem(volume.rootPath(), volume.rootPath());
    // The first showing starts in the program folder; if that is empty too, the home folder is
    // used.
    if (WavPickDir.isEmpty())
        WavPickDir = paths::ExeDir;
    openFolder(WavPickDir.isEmpty() ? QDir::homePath() : WavPickDir);
    TExDialog::showEvent(event);
}

void TForm34::openFolder(const QString &folder)
{
    QDir dir(folder);
    // A folder that does not exist leaves `m_folder` and both lists as they were.
    if (!dir.exists())
        return;
    m_folder = dir.absolutePath();
    L_Katalog->setCaption(QDir::toNativeSeparators(m_folder));
    DirectoryListBox1->clear();
    // ".." is left out at a drive root, so the browser cannot climb above it.
    if (!dir.isRoot())
        DirectoryListBox1->addItem(QStringLiteral(".."));
    DirectoryListBox1->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    FileListBox1->clear();
    // Only a tag of -2 limits the listing to "*.wav"; any other tag, including 1 after a confirmed
    // pick, lists every file.
    const QStringList mask = Tag == -2 ? QStringList{QStringLiteral("*.wav")} : QStringList{QStringLiteral("*")};
    dir.setNameFilters(mask);
    FileListBox1->addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
    // The file list was just cleared, so there is no current item and the play button is hidden.
    fileChosen();
}

void TForm34::fileChosen()
{
    const QListWidgetItem *item = FileListBox1->currentItem();
    // Only names ending in ".wav" in any letter case can be played, e.g. "A.WAV" yes, "a.mp3" no.
    K_Odtworz->setVisible(item && item->text().endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive));
}

void TForm34::ok()
{
    const QListWidgetItem *item = FileListBox1->currentItem();
    if (!item)
        return;
    // Tag 1 tells the caller a file was chosen; it also means later listings are no longer limited
    // to WAV files.
    Tag = 1;
    L_Plik->setCaption(item->text());
    // Stored with a trailing slash so the next showing reopens this folder.
    WavPickDir = platform::withTrailingSlash(m_folder);
    accept();
}
