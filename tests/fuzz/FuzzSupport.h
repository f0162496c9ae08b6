#pragma once
// Shared pieces of the fuzz targets: a throw-away installation with one base ("fz", folder
// db/fz/) and one learner folder, set as the login sets them, messages that show
// nothing (the data core's default), and the input written where the reader under test looks
// for it.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Makes the folders and sets the paths once per process; later calls do nothing.
void SetUp();
// The input as bytes.
QByteArray Bytes(const uint8_t *data, size_t size);
// Writes `bytes` to <installation>/<relPath>; returns the full path.
QString WriteFile(const QString &relPath, const QByteArray &bytes);
// Removes <installation>/<relPath> when it exists.
void RemoveFile(const QString &relPath);
// A word base of `count` items with codes 1..count (every other table cleared).
void SmallWordBase(int count);

} // namespace fuzz

// Stops the run with a crash report when a save and a reload do not give back what was read.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            fuzz::Fail(#condition, __FILE__, __LINE__);                                            \
    } while (0)

namespace fuzz {
[[noreturn]] void Fail(const char *what, const char *file, int line);
}
