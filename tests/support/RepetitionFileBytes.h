#pragma once
// The bytes of a repetition file holding these records, in this order (the tests' sources).
#include "core/RepetitionRecords.h"

#include <QByteArray>
#include <QList>

namespace testsupport {

inline QByteArray RepetitionFileBytes(const QList<repetitions::TRepetitionRec> &records)
{
    QByteArray out;
    for (const repetitions::TRepetitionRec &r : records)
        out += repetitions::EncodeRecord(r);
    return out;
}

} // namespace testsupport
