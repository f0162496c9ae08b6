/*
 * Runs a small frameless popup with three buttons: play the lector's file named by
 * PronunciationFile, hold to record, and play the learner's take. Pressing the record button calls
 * StartTake; releasing it, the single-shot Timer1 firing, or Escape calls EndTake. m_take decides
 * which of these calls really begin and end a take. EndTake saves the recording, measures it, caps
 * its length by how long the button was held, and lets m_take judge it; a usable take sets
 * NewRecordingMade and is played back through Compare, the take first and then the lector. Showing
 * the dialog resets this state, and losing activation closes it unless a take is running or
 * playback is busy.
 */
#include "PronunciationPopup.h"

#include "controls/FontFaces.h"
#include "controls/KvResButton.h"
#include "controls/SkinButton.h"
#include "core/DelayMs.h"
#include "core/UserMessages.h"
#include "sound/MciPlayer.h"
#include "sound/MciRecorder.h"
#include "sound/WordSound.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

// Set by the caller before the popup is shown; when empty, reset hides the lector button and
// neither the button's lambda nor Compare plays a lector file.
QString PronunciationFile;
// Becomes 1 only when EndTake gets a usable take, and goes back to 0 on each show and each new
// take.
quint8 NewRecordingMade = 0;
TForm7 *Form7 = nullptr;

namespace {

// Height of the caption band painted at the top; the caption text is drawn inside it and the
// buttons sit 6 px below it.
constexpr int BandHeight = 20;

// 20 x 20 glyphs: the lector (a loudspeaker), recording (a red dot), the take (play).
QImage glyph(int which)
{
    // Premultiplied ARGB filled with transparent, so only the painted shape covers the button
    // face.
    QImage img(20, 20, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (which == 0) {
        const QColor ink(0x1f, 0x5f, 0x9a);
        p.setBrush(ink);
        QPainterPath s;
        s.moveTo(3, 7.5);
        s.lineTo(7, 7.5);
        s.lineTo(11.5, 3.5);
        s.lineTo(11.5, 16.5);
        s.lineTo(7, 12.5);
        s.lineTo(3, 12.5);
        s.closeSubpath();
        p.drawPath(s);
        p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt measures arc angles in sixteenths of a degree from 3 o'clock; a start of -60 and a
        // span of 120 give an arc from -60° to +60°, a sound wave opening to the right.
        p.drawArc(QRectF(9, 6, 6, 8), -60 * 16, 120 * 16);
        p.drawArc(QRectF(9, 3, 9, 14), -60 * 16, 120 * 16);
    } else if (which == 1) {
        QRadialGradient g(8, 8, 9);
        g.setColorAt(0, QColor(0xff, 0x8a, 0x80));
        g.setColorAt(1, QColor(0xc6, 0x1f, 0x1f));
        p.setBrush(g);
        p.drawEllipse(QRectF(3, 3, 14, 14));
    } else {
        p.setBrush(QColor(0x3c, 0xa0, 0x3c));
        QPainterPath t;
        t.moveTo(5, 3.5);
        t.lineTo(16.5, 10);
        t.lineTo(5, 16.5);
        t.closeSubpath();
        p.drawPath(t);
    }
    return img;
}

TKvResButton *toolButton(QWidget *parent, int which, int x)
{
    // Each button is 44 x 32 with its top at 26 (BandHeight + 6); the callers' x values 4, 50 and
    // 96 leave 2 px between buttons and 4 px at each edge of the 144 px width.
    TKvResButton *b = controls::NewSkinButton(parent, QString(), QRect(x, BandHeight + 6, 44, 32));
    b->setShowCaption(false);
    b->setGlyph(glyph(which));
    return b;
}

} // namespace

TForm7::TForm7(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form7"));
    setFixedSize(144, 64);
    setWindowTitle(QStringLiteral("Nagrywanie"));
    m_caption = QStringLiteral("Nagrywanie");
    K_Play_Lektor = toolButton(this, 0, 4);
    K_Nagraj = toolButton(this, 1, 50);
    K_Play_nagrane = toolButton(this, 2, 96);
    K_Play_Lektor->setToolTip(QStringLiteral("Lektor"));
    K_Nagraj->setToolTip(QStringLiteral("Nagraj"));
    K_Play_nagrane->setToolTip(QStringLiteral("Odtwórz"));
    // The filter takes press and release on the record button itself, so a take runs exactly while
    // the button is held rather than on a click.
    K_Nagraj->installEventFilter(this);
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    // If the button is still held after MaxLengthMs, the timeout calls EndTake and cuts the take
    // there.
    Timer1->setInterval(exercise::OwnRecordingTake::MaxLengthMs);
    connect(Timer1, &QTimer::timeout, this, &TForm7::EndTake);
    connect(K_Play_Lektor, &TKvResButton::clicked, this, [] {
        if (!PronunciationFile.isEmpty())
            sound::PlaySoundFile(PronunciationFile, false);
    });
    connect(K_Play_nagrane, &TKvResButton::clicked, this, &TForm7::Compare);
    // Sets button visibility from PronunciationFile before the first show; showEvent runs reset
    // again each time.
    reset();
}

// Clears only the previous result and the caption; it does not touch m_take.
void TForm7::reset()
{
    NewRecordingMade = 0;
    K_Play_nagrane->hide();
    K_Play_Lektor->setVisible(!PronunciationFile.isEmpty());
    K_Nagraj->setEnabled(true);
    setCaption(QStringLiteral("Nagrywanie"));
}

void TForm7::showEvent(QShowEvent *event)
{
    reset();
    QDialog::showEvent(event);
}

void TForm7::setCaption(const QString &text)
{
    m_caption = text;
    setWindowTitle(text);
    update();
}

void TForm7::StartTake()
{
    // When m_take refuses to begin, nothing changes: no caption, no recording, no timer.
    if (!m_take.Begin())
        return;
    K_Nagraj->setDown(true);
    NewRecordingMade = 0;
    setCaption(QStringLiteral("NAGRYWAM..."));
    sound::MediaPlayer1().Close();
    sound::StartMciRecording();
    Timer1->start();
    // m_held starts after StartMciRecording returns, so the held time leaves out the recorder's
    // start-up.
    m_held.start();
}

void TForm7::EndTake()
{
    // StartEnding lets only one of the two endings through; every step below runs once per take.
    if (!m_take.StartEnding())
        return;  // the release after the timer, or the timer after the release
    // Read before the 300 ms delay and the saving, so it covers only the time the button was down
    // or until the timer fired.
    const qint64 held = m_held.elapsed();
    K_Nagraj->setDown(false);
    setCaption(QStringLiteral("Zakończono nagrywanie!"));
    Timer1->stop();
    text::DelayMs(300);
    const QString take = sound::TempRecordingPath();
    bool saved = false;
    // Only a recording that is open is stopped and saved; otherwise saved stays false and the take
    // has no file.
    if (sound::MciRecordingOpen) {
        sound::MediaPlayer1().Close();
        saved = sound::MciRecorder().StopRecording(take);
        sound::MciRecordingOpen = false;
    }
    qint64 length = 0;
    // The length comes from opening the saved file in MediaPlayer1; if it fails to open, length
    // stays 0.
    if (saved) {
        sound::TMciPlayer &player = sound::MediaPlayer1();
        player.FileName = take;
        if (player.Open())
            length = player.Length();
    }
    // A take that could not be saved counts as none: the earlier file is never played as it.
    // The file also holds the pause after the release; what the learner said is what they held.
    length = std::min(length, held);
    // The cap at 1 << 30 keeps the value inside int. Example: held 1800 ms and a 2100 ms file give
    // 1800; an unsaved take passes 0.
    const auto end = m_take.Finish(saved ? int(std::min<qint64>(length, 1 << 30)) : 0);
    if (end == exercise::OwnRecordingTake::End::Usable) {
        NewRecordingMade = 1;
        K_Play_nagrane->show();
        Compare();
    } else {
        NewRecordingMade = 0;
        K_Play_nagrane->hide();
        // The too-short hint appears only for a saved take; a take with no file ends without a
        // message.
        if (saved)
            core::messages().info(m_take.tooShortMessage());
    }
}

void TForm7::Compare()
{
    // m_busy stops a second playback from starting inside the first, and it also keeps event()
    // from closing the popup during playback.
    if (m_busy || !m_take.usable())
        return;
    m_busy = true;
    // Disabled during playback, so the event filter cannot start a take while files are playing.
    K_Nagraj->setEnabled(false);
    sound::PlaySoundFile(sound::TempRecordingPath(), true);
    if (!PronunciationFile.isEmpty())
        sound::PlaySoundFile(PronunciationFile, false);
    K_Nagraj->setEnabled(true);
    m_busy = false;
}

bool TForm7::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == K_Nagraj) {
        if (event->type() == QEvent::MouseButtonPress) {
            // A press with another mouse button, or while the button is disabled, is still
            // swallowed, so the button never reacts to it.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && K_Nagraj->isEnabled())
                StartTake();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            // Any release is passed on; EndTake depends on m_take.StartEnding to ignore a release
            // that ends no take.
            EndTake();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm7::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x2a, 0x5d, 0x8f));
    g.setColorAt(1, QColor(0x14, 0x33, 0x55));
    p.fillRect(rect(), g);
    p.fillRect(QRect(0, 0, width(), BandHeight), QColor(0x0e, 0x24, 0x3d));
    p.setPen(QColor(0x4d, 0x86, 0xbd));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // The caption turns a light red while a take is running.
    p.setPen(m_take.running() ? QColor(0xff, 0x9a, 0x8a) : Qt::white);
    const QFont f = SkinFont(QStringLiteral("Tahoma"), 7, true);
    p.setFont(f);
    const QRect band(5, 0, width() - 10, BandHeight);
    // The caption is elided at the right to fit the band, which leaves 5 px of margin at each
    // side.
    p.drawText(band, Qt::AlignVCenter | Qt::AlignLeft, QFontMetrics(f).elidedText(m_caption, Qt::ElideRight, band.width()));
}

void TForm7::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape first ends a running take, so the take is saved and judged before the dialog
        // closes.
        EndTake();
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TForm7::event(QEvent *event)
{
    // The popup closes when it loses activation, but not during a take or a playback.
    if (event->type() == QEvent::WindowDeactivate && isVisible() && !m_take.running() && !m_busy)
        reject();
    return QDialog::event(event);
}
