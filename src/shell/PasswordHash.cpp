/*
 * Hashes and checks learner profile passwords as libsodium Argon2id texts, and still recognises
 * the older shifted form. Every libsodium use first passes through the one-time initialisation,
 * and a failed initialisation makes hashing return empty and makes hash checks answer Wrong. The
 * cost flag changes only new hashes.
 */
#include "shell/PasswordHash.h"

#include "platform/Cp1250.h"
#include "shell/UserList.h"

#include <sodium.h>

namespace shell {
namespace {

// Read by opsLimit and memLimit on each hash; verification takes its parameters from the stored
// text, so hashes made under either setting still check.
bool g_minimumCost = false;

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

unsigned long long opsLimit()
{
    return g_minimumCost ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
}

size_t memLimit()
{
    return g_minimumCost ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
}

} // namespace

bool isPasswordHash(const QByteArray &stored)
{
    return stored.startsWith("$argon2");
}

QByteArray hashPassword(const QString &password)
{
    if (!sodiumReady())
        return {};
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()), opsLimit(),
                          memLimit())
        != 0)
        return {};
    return QByteArray(out);
}

PasswordCheck checkPassword(const UserEntry &entry, const QString &typed, const QByteArray &passwordKey)
{
    if (!entry.hasPassword)
        return PasswordCheck::Right;
    if (isPasswordHash(entry.password)) {
        if (!sodiumReady())
            return PasswordCheck::Wrong;
        // Cuts the stored text to the longest a hash text can be: the buffer size minus its
        // terminating zero.
        const QByteArray stored = entry.password.left(crypto_pwhash_STRBYTES - 1);
        const QByteArray utf8 = typed.toUtf8();
        if (crypto_pwhash_str_verify(stored.constData(), utf8.constData(),
                                     static_cast<unsigned long long>(utf8.size()))
            != 0)
            return PasswordCheck::Wrong;
        return PasswordCheck::Right;
    }
    // Older form: compare the shifted bytes exactly.
    if (oldFormPassword(typed, passwordKey) == entry.password)
        return PasswordCheck::RightButOldForm;
    return PasswordCheck::Wrong;
}

// The password is converted to code page 1250 before shifting, so only text that page can hold
// round-trips exactly.
QByteArray oldFormPassword(const QString &password, const QByteArray &passwordKey)
{
    return scrambleUserBytes(platform::toCp1250(password), passwordKey, true);
}

void usePasswordHashMinimumCostForTests(bool minimum)
{
    g_minimumCost = minimum;
}

} // namespace shell
