#pragma once
// The checks of the new-user wizard, in their order; the first failure stops with its message.
#include <QString>

namespace shell {

class UserList;

struct NewUserInput
{
    QString name;
    bool passwordWanted = false; // "Hasło do logowania:" ticked
    QString password;
    QString confirmation;
    int editIndex = -1;          // -1 for a new profile, else the list line being edited
    // Editing a profile that has a password: both password fields left empty keep it.
    bool hasStoredPassword = false;
};

enum class NewUserField { None, Name, Password, Confirmation };

struct NewUserVerdict
{
    bool ok = true;
    QString message;                         // for the information box
    NewUserField focus = NewUserField::None; // the field that gets the focus
    bool selectName = false;                 // the name is selected as well
    bool clearConfirmation = false;
    bool keepStoredPassword = false;         // ok, and the stored password stays as it is
};

NewUserVerdict ValidateNewUser(const NewUserInput &input, const UserList &users);

} // namespace shell
