#include "shell/NewUserValidation.h"

#include "shell/UserList.h"

#include "core/TypedTextChecks.h"
#include "platform/Cp1250.h"

namespace shell {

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
    // The user list is an ANSI file: a character it cannot hold would come back as "?".
    if (const QString refusal = text::CodePageRefusal(QStringLiteral("Nazwa użytkownika"), name); !refusal.isEmpty()) {
        v.ok = false;
        v.message = refusal;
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
    if (!platform::firstCharacterOutsideCp1250(password).isEmpty()) {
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
