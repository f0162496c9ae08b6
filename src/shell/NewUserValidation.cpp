#include "shell/NewUserValidation.h"

#include "shell/UserList.h"

#include "platform/Cp1250.h"

namespace shell {
namespace {

// The first character the user list's code page cannot hold (a surrogate pair whole); empty
// when there is none. Such a character would come back from the list as "?".
QString firstCharacterOutsideCodePage(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (platform::unicodeToCp1250(text[i].unicode()) >= 0)
            continue;
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        return text.mid(i, pair ? 2 : 1).toString();
    }
    return {};
}

} // namespace

NewUserVerdict ValidateNewUser(const NewUserInput &input, const UserList &users)
{
    NewUserVerdict v;
    const QString name = input.name.trimmed();
    if (name.isEmpty()) {
        v.ok = false;
        v.message = QStringLiteral("Wprowadź nazwę użytkownika!");
        v.focus = NewUserField::Name;
        return v;
    }
    if (const QString odd = firstCharacterOutsideCodePage(name); !odd.isEmpty()) {
        v.ok = false;
        v.message = QStringLiteral("Nazwa użytkownika nie może zawierać znaku „%1”. Użyj liter alfabetu "
                                   "łacińskiego (także polskich), cyfr lub znaków interpunkcyjnych.")
                        .arg(odd);
        v.focus = NewUserField::Name;
        v.selectName = true;
        return v;
    }
    if (users.nameExists(name, input.editIndex)) {
        v.ok = false;
        v.message = QStringLiteral("Wybrany login istnieje! Prosze wprowadzić inny!");
        v.focus = NewUserField::Name;
        v.selectName = true;
        return v;
    }
    if (!input.passwordWanted)
        return v;

    const QString password = input.password.trimmed();
    const QString confirmation = input.confirmation.trimmed();
    // A stored password is never shown back, so an edit that leaves both fields empty keeps it.
    if (input.editIndex >= 0 && input.hasStoredPassword && password.isEmpty() && confirmation.isEmpty()) {
        v.keepStoredPassword = true;
        return v;
    }
    if (password.size() < 3) {
        v.ok = false;
        v.message = QStringLiteral("Hasło powinno zawierać przynajmniej 3 znaki!");
        v.focus = NewUserField::Password;
        return v;
    }
    // A password is never shown back, so the message does not quote the character either.
    if (!firstCharacterOutsideCodePage(password).isEmpty()) {
        v.ok = false;
        v.message = QStringLiteral("Hasło może zawierać tylko litery alfabetu łacińskiego (także polskie), cyfry "
                                   "i znaki interpunkcyjne.");
        v.focus = NewUserField::Password;
        return v;
    }
    if (password != confirmation) {
        v.ok = false;
        v.message = QStringLiteral("Błędne potwierdzenie hasła!");
        v.focus = NewUserField::Confirmation;
        v.clearConfirmation = true;
        return v;
    }
    return v;
}

} // namespace shell
