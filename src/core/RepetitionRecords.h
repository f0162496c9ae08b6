#pragma once
// The repetition record of an item: when it was first and last repeated, how often, its
// interval and ease factor, and its state per exercise kind in the current lesson. Stored as
// 72 bytes, little-endian, field by field; the reserved bytes travel with the record.
#include <QByteArray>
#include <array>
#include <cstdint>

#include "core/WordBase.h"

namespace repetitions {

constexpr int kRecordSize = 72;
constexpr int kCapacity = wordbase::MaxItems;
constexpr int kKindStates = 20; // 1..18 exercise kinds, 19 known, 20 in trash
constexpr int kFlagOffset = 100; // added in the file to a kind state whose answer flag is set

struct TRepetitionRec
{
    std::int32_t Code = 0;                       // item code; > 0 = record in use
    std::array<std::uint8_t, 4> Reserved4{};     // offset 4
    double FirstDate = 0.0;                      // TDateTime
    double LastDate = 0.0;                       // TDateTime
    std::int32_t RepetitionNo = 0;
    std::int32_t Interval = 0;                   // days from LastDate to the next repetition
    std::int32_t PrevInterval = 0;
    std::array<std::uint8_t, 4> Reserved36{};    // offset 36
    double Factor = 0.0;                         // ease factor
    std::array<std::uint8_t, kKindStates + 1> KindState{}; // 1-based; index 0 unused
    std::uint8_t WrongAnswers = 0;
    std::array<std::uint8_t, 3> Reserved69{};    // offset 69

    std::uint8_t &Known() { return KindState[19]; }
    std::uint8_t Known() const { return KindState[19]; }
    std::uint8_t &InTrash() { return KindState[20]; }
    std::uint8_t InTrash() const { return KindState[20]; }

    bool operator==(const TRepetitionRec &) const = default;
};

// The 72 bytes of a record, and back. `bytes` must hold at least kRecordSize bytes.
void EncodeRecord(const TRepetitionRec &rec, char *bytes);
QByteArray EncodeRecord(const TRepetitionRec &rec);
TRepetitionRec DecodeRecord(const char *bytes);

// 1-based tables parallel to the word base.
extern std::array<TRepetitionRec, kCapacity + 1> Repetitions;
// Answer flag per exercise kind 1..18 (bytes 19 and 20 unused).
extern std::array<std::array<std::uint8_t, kKindStates + 1>, kCapacity + 1> RepetitionFlags;
// The highest item number holding a record after loading; ItemCount after saving.
extern int RepetitionMax;

// Every record and flag cleared (a new login starts from nothing).
void ClearRepetitions();

// A record as a file holds it (a kind state above 99 carries the answer flag) becomes the
// record of item i whole, with its flags taken apart into RepetitionFlags[i].
void StoreFileRecord(int i, const TRepetitionRec &fileRecord);

} // namespace repetitions
