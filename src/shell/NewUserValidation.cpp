#include "shell/NewUserValidation.h"

#include "shell/UserList.h"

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
