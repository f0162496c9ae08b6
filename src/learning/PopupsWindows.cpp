/*
 * Shows the three modal pop-ups between exercises. ShowPopupWindow stores the pop-up slot in
 * settings::PopupKindIndex and the entry in PopupEntryIndex, then runs the window for the kind.
 * Each window's showEvent reads those globals, clamps the entry, fills its labels and plays the
 * shared chime. Form16 shows a full-screen picture with a caption, Form18 a sentence with a hidden
 * translation and a recording, and Form38 a single fact text.
 */
#include "PopupsWindows.h"

#include "ItemDialogsFrame.h"
#include "PopupsContent.h"

#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/KvResButton.h"
#include "core/Paths.h"
#include "core/Popups.h"
#include "core/UserSettings.h"
#include "sound/WordSound.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

// Stays 1 until ShowPopupWindow sets it. Each window clamps it against its own entry count.
int PopupEntryIndex = 1;
TForm16 *Form16 = nullptr;
TForm18 *Form18 = nullptr;
TForm38 *Form38 = nullptr;

namespace {

void playChime()
{
    sound::PlaySoundFile(popups::PopupChimePath(paths::BaseDir), false);
}

QRect screenRect()
{
    if (QScreen *s = QGuiApplication::primaryScreen())
        return s->geometry();
    // Without a primary screen, a 1024×768 rectangle is used.
    return QRect(0, 0, 1024, 768);
}

// The pop-ups are made at start with the other screens; without them there is no pause.
void showModal(QDialog *popup)
{
    if (popup)
        popup->exec();
}

} // namespace

void ShowPopupWindow(const exercise::PopupChoice &choice)
{
    // A slot outside 1..MaxPopups returns before any global is touched. An unknown kind sets the
    // globals but shows nothing.
    if (choice.popup < 1 || choice.popup > popups::MaxPopups)
        return;
    settings::PopupKindIndex = choice.popup;
    PopupEntryIndex = choice.entry;
    switch (choice.kind) {
    case popups::KindSent1: showModal(Form18); break;
    case popups::KindZd1:
    case popups::KindZd2: showModal(Form16); break;
    case popups::KindWiesz: showModal(Form38); break;
    default: break;
    }
}

// ---- TForm16: the picture pop-up -------------------------------------------------------

TForm16::TForm16(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form16"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x0b, 0x16, 0x24));
    setPalette(pal);
    const QRect screen = screenRect();
    setGeometry(screen);
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setScaledContents(true);
    Image2->installEventFilter(this);
    L_Opis = new TAALabel(this);
    L_Opis->setTransparent(false);
    L_Opis->setColor(QColor(0x0b, 0x16, 0x24));
    L_Opis->setExtraWidth(16);
    L_Opis->setAlignment(TAALabel::taCenter);
    L_Opis->setFont(SkinFont(QStringLiteral("Tahoma"), 11, true));
    L_Opis->setFontColor(Qt::white);
    L_Opis->setGeometry(0, screen.height() - 18 - 20, screen.width(), 20);
    L_Opis->setAutoSize(true);
    L_Opis->setCaption(QString());
}

void TForm16::showEvent(QShowEvent *event)
{
    const QRect screen = screenRect();
    setGeometry(screen);
    // The kind is looked up again from the slot, not taken from the choice. An out-of-range slot
    // gives 0, which is read as the first picture set.
    const int kind = settings::PopupKindIndex >= 1 && settings::PopupKindIndex <= popups::MaxPopups
                         ? popups::PopupKind[settings::PopupKindIndex]
                         : 0;
    const bool second = kind == popups::KindZd2;
    const int count = second ? popups::PopupZd2Count : popups::PopupZd1Count;
    const int e = popups::ClampPopupEntry(PopupEntryIndex, count);
    const QString a = second ? popups::PopupZd2A[e] : popups::PopupZd1A[e];
    // The caption sits on a dark strip of its own, so it stays readable over any picture.
    L_Opis->setCaption(second ? popups::PopupZd2B[e] : popups::PopupZd1B[e]);
    // The caption label sizes itself, so it is centred only after its text is set. Its bottom
    // stays 18 pixels above the screen's bottom.
    L_Opis->move((screen.width() - L_Opis->width()) / 2, screen.height() - 18 - L_Opis->height());

    m_file = popups::PopupPicturePath(paths::BaseDir, a);
    QImage picture;
    // A rejected path, a missing file or an unreadable image hides the picture and clears m_file.
    // setAutoTransform makes the image follow its orientation metadata.
    if (!m_file.isEmpty() && QFileInfo(m_file).isFile()) {
        QImageReader reader(m_file);
        reader.setAutoTransform(true);
        picture = reader.read();
    }
    if (picture.isNull()) {
        m_file.clear();
        Image2->clear();
        Image2->hide();
    } else {
        // The picture is fitted to the screen margins and then centred on both axes.
        const QSize size = popups::FitPopupPicture(picture.size(), screen.size());
        Image2->setPixmap(QPixmap::fromImage(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        Image2->setGeometry((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2, size.width(),
                            size.height());
        Image2->show();
    }
    // Raising the caption keeps it above a picture that reaches into the bottom strip.
    L_Opis->raise();
    playChime();
    QDialog::showEvent(event);
}

void TForm16::keyPressEvent(QKeyEvent *event)
{
    // Keys that itemdialogs::AcceptOnEnterOrEscape does not handle go on to QDialog.
    if (!itemdialogs::AcceptOnEnterOrEscape(this, event))
        QDialog::keyPressEvent(event);
}

void TForm16::mousePressEvent(QMouseEvent *)
{
    // A click anywhere on the dialog closes it as accepted.
    accept();
}

bool TForm16::eventFilter(QObject *watched, QEvent *event)
{
    // Clicks that land on the picture label are caught here and accepted, so the picture closes
    // the window like the background does.
    if (watched == Image2 && event->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- TForm18: "Sentencje" ---------------------------------------------------------------

TForm18::TForm18(QWidget *parent)
    : TExDialog(QSize(598, 227), QStringLiteral("Sentencja"), QStringLiteral("Sentencje"), parent)
{
    setObjectName(QStringLiteral("Form18"));
    L_Ang = itemdialogs::MakeDialogLabel(this, QString(), QRect(24, 50, 550, 58), 13, true);
    L_Ang->setWordWrap(true);
    L_Ang->setCursor(Qt::PointingHandCursor);
    L_Pol = itemdialogs::MakeDialogLabel(this, QString(), QRect(24, 110, 550, 36), 10, false, QColor(0x1f, 0x5f, 0x9a));
    L_Pol->setWordWrap(true);
    L_Opis = itemdialogs::MakeDialogLabel(this, QString(), QRect(24, 148, 550, 30), 8, false, QColor(0x4a, 0x5a, 0x6a));
    L_Opis->setWordWrap(true);
    k_tlum = itemdialogs::MakeDialogButton(this, QStringLiteral("Tłumaczenie"), 24, 182, 120);
    K_graj = itemdialogs::MakeDialogButton(this, QStringLiteral("Słuchaj"), 152, 182, 100);
    connect(k_tlum, &TKvResButton::clicked, this, &TForm18::showTranslation);
    connect(K_graj, &TKvResButton::clicked, this, &TForm18::play);
    connect(L_Ang, &TAALabel::clicked, this, &TForm18::play);
}

void TForm18::showEvent(QShowEvent *event)
{
    // The translation stays hidden until Space or its button is used. Each button appears only
    // when its column has text, and the recording plays right after the chime.
    const int e = popups::ClampPopupEntry(PopupEntryIndex, popups::PopupSentCount);
    L_Ang->setCaption(popups::PopupSentA[e]);
    L_Opis->setCaption(popups::PopupSentD[e]);
    L_Pol->setCaption(popups::PopupSentC[e]);
    L_Pol->hide();
    k_tlum->setVisible(!popups::PopupSentC[e].isEmpty());
    K_graj->setVisible(!popups::PopupSentB[e].isEmpty());
    // An entry without a recording name, or with a name that SentenceRecordingPath rejects, leaves
    // m_recording empty.
    m_recording = popups::PopupSentB[e].isEmpty() ? QString()
                                                  : popups::SentenceRecordingPath(paths::BaseDir, popups::PopupSentB[e]);
    playChime();
    play();
    TExDialog::showEvent(event);
}

void TForm18::showTranslation()
{
    L_Pol->show();
    k_tlum->hide();
}

void TForm18::play()
{
    // Clicks on the label or the button do nothing when m_recording is empty.
    if (!m_recording.isEmpty())
        sound::PlaySoundFile(m_recording, false);
}

bool TForm18::previewKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        // Space shows the translation only while its button is visible, and the key is always
        // consumed.
        if (k_tlum->isVisible())
            showTranslation();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return true;
    default:
        return TExDialog::previewKey(event);
    }
}

// ---- TForm38: "Czy wiesz, że..." --------------------------------------------------------

TForm38::TForm38(QWidget *parent)
    : TExDialog(QSize(540, 129), QStringLiteral("Czy wiesz, że..."), QStringLiteral("Czy wiesz"), parent)
{
    setObjectName(QStringLiteral("Form38"));
    L_Ang = itemdialogs::MakeDialogLabel(this, QString(), QRect(24, 48, 492, 68), 11, true);
    L_Ang->setWordWrap(true);
    L_Opis = itemdialogs::MakeDialogLabel(this, QString(), QRect(24, 100, 300, 16), 8);
    L_Pol = itemdialogs::MakeDialogLabel(this, QString(), QRect(24, 84, 300, 16), 8);
    K_Graj = itemdialogs::MakeDialogButton(this, QStringLiteral("Słuchaj"), 330, 90, 90);
    K_Tlum = itemdialogs::MakeDialogButton(this, QStringLiteral("Tłumaczenie"), 426, 90, 100);
}

void TForm38::showEvent(QShowEvent *event)
{
    // Only the fact text is shown. The other labels and both buttons are cleared and hidden each
    // time the window opens.
    const int e = popups::ClampPopupEntry(PopupEntryIndex, popups::PopupFactCount);
    L_Ang->setCaption(popups::PopupFactA[e]);
    for (TAALabel *l : {L_Opis, L_Pol}) {
        l->setCaption(QString());
        l->hide();
    }
    K_Graj->hide();
    K_Tlum->hide();
    playChime();
    TExDialog::showEvent(event);
}

bool TForm38::previewKey(QKeyEvent *event)
{
    // Enter or Return accepts; any other key goes to TExDialog::previewKey.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return true;
    }
    return TExDialog::previewKey(event);
}
