#include "core/LoginAhead.h"

#include "core/Connections.h"
#include "core/Corrections.h"
#include "core/RepetitionRecords.h"
#include "core/Results.h"
#include "core/Scramble.h"
#include "core/WordBase.h"
#include "platform/FilePath.h"
#include "platform/Prefault.h"

#include <QThreadPool>

#include <future>
#include <memory>
#include <unordered_map>

namespace wordbase {
namespace {

// Readings under way or done, by the file name LoadDatabase asks for.
std::unordered_map<QString, std::future<CourseFile>> &readings()
{
    static std::unordered_map<QString, std::future<CourseFile>> table;
    return table;
}

// One reader: the words are wanted first, and two threads touching fresh memory at once only
// slow each other down.
QThreadPool &reader()
{
    static QThreadPool pool;
    pool.setMaxThreadCount(1);
    return pool;
}

// Every login writes each entry of these tables; their pages are made present meanwhile, so
// that the first login does not stop at each of them (some four thousand) on its way.
void prefaultLoginTables()
{
    const auto prefault = [](const auto &table) { platform::PrefaultWritable(&table, sizeof(table)); };
    for (const auto *table : {&ItemText, &ItemMeaning, &ItemPlural, &ItemSentSynonyms, &ItemSynonyms, &ItemComment,
                              &ItemSound, &ItemSound2, &ItemHintR, &ItemSentHint, &ItemMeaning2, &ItemHintW})
        prefault(*table);
    // These are only looked at by most logins (an empty entry is left as it is): their pages
    // are made present for reading, which takes no memory.
    for (const auto *table : {&ItemSearchKey, &ItemUserComment, &ItemCorrectionText, &ItemCorrectionHint})
        platform::PrefaultReadable(table, sizeof(*table));
    for (const auto *table : {&ItemGroup, &ItemCode, &ItemLevel, &ItemPartOfSpeech, &ItemType, &ItemIsQs,
                              &ItemChanged, &ItemUserCommentType, &ConnectionFrom, &ConnectionTo})
        prefault(*table);
    prefault(ItemSoundKind);
    prefault(ItemHasCorrection);
    prefault(ItemCorrectionMarks);
    prefault(ConnectionFlag);
    prefault(results::cw_info);
    prefault(repetitions::Repetitions);
    prefault(repetitions::RepetitionFlags);
}

} // namespace

void PrepareLoginAhead(const QString &baseDir)
{
    if (baseDir.isEmpty())
        return;
    const QString names[] = {platform::joinPath(baseDir, u"b_sba_50.txt"), platform::joinPath(baseDir, u"b_zda_50.txt")};
    std::erase_if(readings(), [&](const auto &entry) { return entry.first != names[0] && entry.first != names[1]; });
    bool started = false;
    for (const QString &name : names) {
        if (readings().count(name) > 0)
            continue;
        auto promise = std::make_shared<std::promise<CourseFile>>();
        readings().emplace(name, promise->get_future());
        // The key is copied here: the shell may set it at start, never while this runs.
        reader().start([promise, name, key = BaseFileKey] {
            try {
                promise->set_value(ReadCourseFile(name, key));
            } catch (...) {
                promise->set_exception(std::current_exception()); // the login reads the file itself
            }
        });
        started = true;
    }
    if (started)
        reader().start(prefaultLoginTables);
}

void ForgetPlacedReading(CourseFile &&file)
{
    reader().start([placed = std::make_shared<CourseFile>(std::move(file))]() mutable { placed.reset(); });
}

std::optional<CourseFile> TakeCourseFileReadAhead(const QString &fileName)
{
    const auto it = readings().find(fileName);
    if (it == readings().end())
        return std::nullopt;
    std::future<CourseFile> reading = std::move(it->second);
    readings().erase(it);
    try {
        CourseFile file = reading.get();
        if (CourseFileIsCurrent(file))
            return file;
    } catch (...) {
        // Out of memory on the reader: the login reads the file as if nothing was read ahead.
    }
    return std::nullopt;
}

} // namespace wordbase
