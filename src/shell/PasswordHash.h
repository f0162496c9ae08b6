#pragma once
// Passwords of the learner profiles. New passwords are kept as libsodium Argon2id hash texts;
// lists written by older versions hold the password shifted with the password key, which is
// still accepted and replaced by a hash at the next successful login.
#include <QByteArray>
#include <QString>

namespace shell {

struct UserEntry;

enum class PasswordCheck {
    Wrong,
    Right,
    RightButOldForm, // right, and the stored form should be replaced by a fresh hash
};

// True when the stored form is one of our hash texts.
bool isPasswordHash(const QByteArray &stored);

// A salted hash text of the password (UTF-8); empty when libsodium failed.
QByteArray hashPassword(const QString &password);

// Checks a typed password against a profile exactly (letter case counts). A profile without a
// password accepts anything.
PasswordCheck checkPassword(const UserEntry &entry, const QString &typed, const QByteArray &passwordKey);

// The form older lists stored: the password in code page 1250 shifted with the password key.
QByteArray oldFormPassword(const QString &password, const QByteArray &passwordKey);

// The cheapest hash parameters libsodium allows, for tests that hash many passwords.
void usePasswordHashMinimumCostForTests(bool minimum);

} // namespace shell
