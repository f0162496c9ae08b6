/*
 * Tracks one recording take with three flags: Begin starts it, StartEnding lets only one of the
 * two end triggers claim the end, and Finish clears both flags and judges the measured length.
 * WavLengthMs supplies that length by reading the RIFF chunks of the recorded bytes.
 */
#include "OwnRecordingTake.h"

#include <QtEndian>

namespace exercise {

OwnRecordingTake OwnRecordingTake::ForExerciseWindow()
{
    return OwnRecordingTake(480, QStringLiteral("W trakcie nagrywania, trzymaj cały czas wciśnięty lewy przycisk myszki!"));
}

OwnRecordingTake OwnRecordingTake::ForPronunciationPopup()
{
    return OwnRecordingTake(200, QStringLiteral("W trakcie nagrywania trzymaj cały czas wciśnięty lewy przycisk myszki!"));
}

OwnRecordingTake::OwnRecordingTake(int minLengthMs, QString tooShortMessage)
    : m_minLengthMs(minLengthMs), m_tooShortMessage(std::move(tooShortMessage))
{
}

bool OwnRecordingTake::Begin()
{
    // A press during a running take is refused and leaves every flag as it is.
    if (m_running)
        return false;
    m_running = true;
    m_ending = false;
    m_usable = false;
    return true;
}

bool OwnRecordingTake::StartEnding()
{
    if (!m_running || m_ending)
        return false;
    m_ending = true;
    return true;
}

// For example, the exercise window's minimum of 480 ms makes 479 ms TooShort and 480 ms Usable.
// Finish does not need StartEnding to have been called first.
OwnRecordingTake::End OwnRecordingTake::Finish(int lengthMs)
{
    if (!m_running)
        return End::NotRunning;
    m_running = false;
    m_ending = false;
    m_usable = lengthMs >= m_minLengthMs;
    return m_usable ? End::Usable : End::TooShort;
}

int WavLengthMs(const QByteArray &wav)
{
    // Anything shorter than the 12-byte RIFF/WAVE header gives 0.
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return 0;
    const auto *b = reinterpret_cast<const uchar *>(wav.constData());
    qint64 pos = 12;
    quint32 byteRate = 0;
    while (pos + 8 <= wav.size()) {
        const QByteArray id = wav.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(b + pos + 4);
        const qint64 body = pos + 8;
        if (id == "fmt " && body + 16 <= wav.size())
            byteRate = qFromLittleEndian<quint32>(b + body + 8);
        if (id == "data") {
            if (byteRate == 0)
                return 0;
            // The data size is capped at the bytes actually present. For example, 88200 bytes at a
            // byte rate of 44100 give 88200 × 1000 / 44100 = 2000 ms.
            const qint64 available = std::min<qint64>(size, wav.size() - body);
            return int(available * 1000 / byteRate);
        }
        // Chunks of odd size carry one pad byte, so the next chunk starts at the even offset.
        pos = body + size + (size & 1);
    }
    return 0;
}

} // namespace exercise
