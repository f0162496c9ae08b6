// The results table "<BaseId>" in the learner's folder (208-byte records). A save drops empty
// records and puts own exercises last, so the table written once is written again unchanged
// after it is read back.
#include "FuzzSupport.h"

#include "core/Results.h"

#include <QFile>

using namespace results;

namespace {
QByteArray saved(const QString &path)
{
    FUZZ_CHECK(SaveProfile(QStringLiteral("fz")).ok);
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::SetUp();
    const QString path = fuzz::WriteFile(QStringLiteral("1/fz"), fuzz::Bytes(data, size));
    LoadProfile(false);
    const QByteArray first = saved(path);
    LoadProfile(false);
    FUZZ_CHECK(saved(path) == first);
    return 0;
}
