/*
 * Converts repetition records to and from their 72-byte little-endian form and holds the shared
 * 1-based record and flag tables. EncodeRecord and DecodeRecord mirror each other offset by
 * offset. StoreFileRecord turns a decoded file record into a table entry by splitting off its
 * answer flags, and a writer adds those flags back before encoding.
 */
#include "core/RepetitionRecords.h"

#include <QtEndian>
#include <cstring>

namespace repetitions {

std::array<TRepetitionRec, kCapacity + 1> Repetitions;
std::array<std::array<std::uint8_t, kKindStates + 1>, kCapacity + 1> RepetitionFlags;
int RepetitionMax = 0;

namespace {

void putI32(char *p, std::int32_t v)
{
    qToLittleEndian<std::int32_t>(v, p);
}

// The double is stored as its bit pattern copied with memcpy, so getF64 gives back a value with
// exactly the same bits.
void putF64(char *p, double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    qToLittleEndian<std::uint64_t>(bits, p);
}

std::int32_t getI32(const char *p)
{
    return qFromLittleEndian<std::int32_t>(p);
}

double getF64(const char *p)
{
    const std::uint64_t bits = qFromLittleEndian<std::uint64_t>(p);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

} // namespace

void EncodeRecord(const TRepetitionRec &rec, char *b)
{
    putI32(b + 0, rec.Code);
    std::memcpy(b + 4, rec.Reserved4.data(), 4);
    putF64(b + 8, rec.FirstDate);
    putF64(b + 16, rec.LastDate);
    putI32(b + 24, rec.RepetitionNo);
    putI32(b + 28, rec.Interval);
    putI32(b + 32, rec.PrevInterval);
    std::memcpy(b + 36, rec.Reserved36.data(), 4);
    putF64(b + 40, rec.Factor);
    // Only kind states 1..20 are stored, in bytes 48..67, and index 0 of KindState is never
    // written or read.
    std::memcpy(b + 48, rec.KindState.data() + 1, kKindStates);
    b[68] = char(rec.WrongAnswers);
    std::memcpy(b + 69, rec.Reserved69.data(), 3);
}

QByteArray EncodeRecord(const TRepetitionRec &rec)
{
    QByteArray out(kRecordSize, '\0');
    EncodeRecord(rec, out.data());
    return out;
}

TRepetitionRec DecodeRecord(const char *b)
{
    TRepetitionRec rec;
    rec.Code = getI32(b + 0);
    std::memcpy(rec.Reserved4.data(), b + 4, 4);
    rec.FirstDate = getF64(b + 8);
    rec.LastDate = getF64(b + 16);
    rec.RepetitionNo = getI32(b + 24);
    rec.Interval = getI32(b + 28);
    rec.PrevInterval = getI32(b + 32);
    std::memcpy(rec.Reserved36.data(), b + 36, 4);
    rec.Factor = getF64(b + 40);
    std::memcpy(rec.KindState.data() + 1, b + 48, kKindStates);
    rec.WrongAnswers = std::uint8_t(b[68]);
    std::memcpy(rec.Reserved69.data(), b + 69, 3);
    return rec;
}

void ClearRepetitions()
{
    Repetitions.fill(TRepetitionRec{});
    for (auto &f : RepetitionFlags)
        f.fill(0);
    RepetitionMax = 0;
}

void StoreFileRecord(int i, const TRepetitionRec &fileRecord)
{
    if (i < 1 || i > kCapacity)
        return;
    Repetitions[i] = fileRecord;
    for (int j = 1; j <= 18; ++j) {
        // A state above 99 carries the answer flag, so 103 becomes state 3 with flag 1. Only kinds
        // 1..18 are split; states 19 and 20 (known, in trash) are kept as read.
        if (Repetitions[i].KindState[j] > 99) {
            Repetitions[i].KindState[j] -= kFlagOffset;
            RepetitionFlags[i][j] = 1;
        } else {
            RepetitionFlags[i][j] = 0;
        }
    }
}

} // namespace repetitions
