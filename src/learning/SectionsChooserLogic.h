#pragma once
// What the sections and packages chooser counts, without its window: the figures of each
// section, the known-units statistics (also read by the progress screen), the packages of a
// section with their average scores, and the learning panel's pool and draw range.
#include <QList>
#include <QString>

#include <array>

namespace sections {

struct SectionRow
{
    int group = 0;      // group code
    QString name;
    int percent = 0;
    QString text;
};

// Every group of the base, figures left at 0 (the package view).
QList<SectionRow> SectionList();
// The started view ("<started> z <all> w grupie: <name>") or, with `mastered`, the mastered
// view ("Umiesz <known> z <all> jednostek.", known: interval above `masteredDays`). Units in
// the trash count as neither.
QList<SectionRow> SectionStats(bool mastered, int masteredDays);

struct CountPair
{
    int all = 0;
    int known = 0;
};

struct KnownStats
{
    int KnownTotal = 0;
    int UnitTotal = 0;
    std::array<CountPair, 5> byLevel{};         // 1..4
    std::array<CountPair, 7> byPartOfSpeech{};  // 1..6
    std::array<CountPair, 4> byType{};          // 1..3
};
// Every unit counts in its level, part of speech and type (each brought into its table's
// range); it is known when its record is in use and, with `mastered`, its interval is above
// `masteredDays`.
KnownStats CountKnown(bool mastered, int masteredDays);

// The lines of the statistics panel, each with the percent of its bar (-1 for none).
struct StatLine
{
    QString text;
    int percent = -1;
};
QList<StatLine> StatisticsLines(const KnownStats &stats);

struct PackageRow
{
    int record = 0;   // the last cw_info record of the exercise's run
    int average = 0;  // mean score of the run's real results, rounded; 0 when never done
    int timesDone = 0;
};
// The exercises of the section `groupCode` in table order.
QList<PackageRow> PackagesOf(int groupCode);

// The learning panel of a section.
struct SectionMaterial
{
    int all = 0;
    int learning = 0;
    int inTrash = 0;
    std::array<int, 5> levelCounts{};  // 1..4: units still to learn
    QList<int> candidates;             // levels 1..4 joined, at most MaxCandidates
};
constexpr int MaxLevelList = 1500;
constexpr int MaxCandidates = 1500;
SectionMaterial CountSectionMaterial(int groupCode);
// "Elementów w grupie: ..." with the learning and trash counts.
QString SectionMaterialText(const SectionMaterial &m);

struct PanelPool
{
    QList<int> pool;
    bool includeSentences = false;
};
// Mode 0 all candidates, mode 2 those that are not sentences, mode 1 (the filter) none.
PanelPool FilterPool(const SectionMaterial &m, int learningMode);
// "Wybrano <n> elementów do nauki."
QString ChosenText(int requested, int poolSize);
// The part of the pool the draw picks from: in mode 0 the lower levels while they hold enough,
// else the whole pool; never beyond the pool.
int DrawRange(const SectionMaterial &m, int poolSize, int requested, int learningMode);

} // namespace sections
