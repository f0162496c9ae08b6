// The user list usr_v2.t: read, saved and read again it holds the same learners, and a
// damaged line is kept as it was.
#include "FuzzSupport.h"

#include "shell/UserList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::SetUp();
    const QString path = fuzz::WriteFile(QStringLiteral("usr_v2.t"), fuzz::Bytes(data, size));
    shell::UserList first;
    if (!first.load(path))
        return 0;
    FUZZ_CHECK(first.save(path));
    shell::UserList second;
    FUZZ_CHECK(second.load(path));
    FUZZ_CHECK(second.count() == first.count());
    for (int i = 0; i < first.count(); ++i) {
        const shell::UserEntry &a = first.at(i);
        const shell::UserEntry &b = second.at(i);
        FUZZ_CHECK(a.valid == b.valid);
        if (a.valid) {
            FUZZ_CHECK(a.id == b.id && a.name == b.name && a.sex == b.sex && a.colour == b.colour);
            FUZZ_CHECK(a.hasPassword == b.hasPassword && a.password == b.password);
        }
    }
    first.nameExists(QStringLiteral("Ala"), -1);
    first.nextId(QString());
    return 0;
}
