#pragma once
// The bytes of a repetition file holding these records, in this order (the tests' sources),
// and random bytes that pass as such a file.
#include "core/RepetitionRecords.h"
#include "core/RepetitionSource.h"

#include <QByteArray>
#include <QList>

#include <random>

namespace testsupport {

inline QByteArray RepetitionFileBytes(const QList<repetitions::TRepetitionRec> &records)
{
    QByteArray out;
    for (const repetitions::TRepetitionRec &r : records)
        out += repetitions::EncodeRecord(r);
    return out;
}

// `records` records of random bytes that pass as a repetition file (at least half of them a
// code above 0 and two dates a calendar can hold: about one record in eight is).
inline QByteArray RandomBytesPassingAsRecords(std::mt19937 &gen, int records)
{
    for (;;) {
        QByteArray bytes(qsizetype(records) * repetitions::kRecordSize, '\0');
        for (char &c : bytes)
            c = char(gen() & 0xff);
        if (!repetitions::IsDamagedRepetitionData(bytes))
            return bytes;
    }
}

} // namespace testsupport
