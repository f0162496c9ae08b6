#pragma once
// The learner's repetition table as it stood before an operation that replaces it (a restore,
// an import), so that a save which fails can put it back: what the learner sees in memory
// never runs ahead of a file that could not be written.
#include <memory>

namespace repetitions {

class RepetitionTableSnapshot
{
public:
    RepetitionTableSnapshot(); // takes Repetitions, RepetitionFlags, RepetitionMax, LastRepetitionCount
    ~RepetitionTableSnapshot();
    RepetitionTableSnapshot(const RepetitionTableSnapshot &) = delete;
    RepetitionTableSnapshot &operator=(const RepetitionTableSnapshot &) = delete;

    // Puts every record, flag and count back as they were taken.
    void restore() const;

private:
    struct Tables;
    std::unique_ptr<Tables> m_tables;
};

} // namespace repetitions
