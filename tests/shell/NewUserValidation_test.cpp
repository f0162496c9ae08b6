// The checks of the new-user wizard as a table.
#include "shell/NewUserValidation.h"
#include "shell/UserList.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

// Ania is appended first and Bartek second, so an edit index of 0 in the table below refers to
// Ania's entry.
UserList existing()
{
    UserList list;
    for (auto [id, name] : {std::pair{1, "Ania"}, std::pair{2, "Bartek"}}) {
        UserEntry e;
        e.id = id;
        e.name = name;
        list.append(e);
    }
    return list;
}

// keepStored defaults to false, so only the row that expects the stored password kept has to list
// it; `what` labels each failing expectation.
struct Case
{
    const char *what;
    NewUserInput input;
    bool ok;
    const char *message;
    NewUserField focus;
    bool keepStored = false;
};

} // namespace

TEST(ValidateNewUser, Table)
{
    const UserList users = existing();
    // Names are trimmed and compared without regard to case: " ANIA " becomes "ANIA" and clashes
    // with "Ania". With edit index 0 the same name passes, because Ania's own entry is not
    // counted, while "bartek" still clashes. Password checks run only when the second field is
    // true: "ab"/"xy" passes without it. With it, "  ab  " trims to 2 characters, below the
    // minimum of 3, and " abc" matches "abc " once both are trimmed. An empty password with the
    // last field true passes only when editing (index 0); a new profile (-1) must type one.
    const Case cases[] = {
        {"empty name", {"   ", false, "", "", -1, false}, false, "Wprowadź nazwę użytkownika!", NewUserField::Name},
        {"free name", {"Celina", false, "", "", -1, false}, true, "", NewUserField::None},
        {"same name other case", {"ania", false, "", "", -1, false}, false,
         "Wybrany login istnieje! Prosze wprowadzić inny!", NewUserField::Name},
        {"same name in capitals", {" ANIA ", false, "", "", -1, false}, false,
         "Wybrany login istnieje! Prosze wprowadzić inny!", NewUserField::Name},
        {"own name while editing", {"ANIA", false, "", "", 0, false}, true, "", NewUserField::None},
        {"other's name while editing", {"bartek", false, "", "", 0, false}, false,
         "Wybrany login istnieje! Prosze wprowadzić inny!", NewUserField::Name},
        {"short password ignored without tick", {"Celina", false, "ab", "xy", -1, false}, true, "",
         NewUserField::None},
        {"short password", {"Celina", true, "ab", "ab", -1, false}, false,
         "Hasło powinno zawierać przynajmniej 3 znaki!", NewUserField::Password},
        {"blank password", {"Celina", true, "  ab  ", "ab", -1, false}, false,
         "Hasło powinno zawierać przynajmniej 3 znaki!", NewUserField::Password},
        {"mismatch", {"Celina", true, "abc", "abd", -1, false}, false, "Błędne potwierdzenie hasła!",
         NewUserField::Confirmation},
        {"match after trimming", {"Celina", true, " abc", "abc ", -1, false}, true, "", NewUserField::None},
        {"edit keeps stored password", {"Ania", true, "", "", 0, true}, true, "", NewUserField::None, true},
        {"new profile must type one", {"Celina", true, "", "", -1, true}, false,
         "Hasło powinno zawierać przynajmniej 3 znaki!", NewUserField::Password},
        {"edit without stored password", {"Ania", true, "", "", 0, false}, false,
         "Hasło powinno zawierać przynajmniej 3 znaki!", NewUserField::Password},
        // The user list holds code page 1250: Polish, Czech or German letters fit, Cyrillic does not.
        {"Polish and Czech letters", {"Żaneta Čapek", true, "źdźbło", "źdźbło", -1, false}, true, "",
         NewUserField::None},
        {"Cyrillic name", {"Наташа", false, "", "", -1, false}, false,
         "Nazwa użytkownika nie może zawierać znaku „Н”. Użyj liter alfabetu łacińskiego (także polskich), "
         "cyfr lub znaków interpunkcyjnych.", NewUserField::Name},
        {"emoji in the name", {"Ola😀", false, "", "", -1, false}, false,
         "Nazwa użytkownika nie może zawierać znaku „😀”. Użyj liter alfabetu łacińskiego (także polskich), "
         "cyfr lub znaków interpunkcyjnych.", NewUserField::Name},
        {"pasted line break in the name", {"Ola\nKot", false, "", "", -1, false}, false,
         "Nazwa użytkownika nie może zawierać znaku „U+000A”. Użyj liter alfabetu łacińskiego (także polskich), "
         "cyfr lub znaków interpunkcyjnych.", NewUserField::Name},
        {"Cyrillic password", {"Celina", true, "пароль", "пароль", -1, false}, false,
         "Hasło może zawierać tylko litery alfabetu łacińskiego (także polskie), cyfry i znaki interpunkcyjne.",
         NewUserField::Password},
    };
    // All four verdict fields are checked for every row, so a row cannot pass with the right
    // message but the wrong focus or stored-password flag.
    for (const Case &c : cases) {
        const NewUserVerdict v = ValidateNewUser(c.input, users);
        EXPECT_EQ(v.ok, c.ok) << c.what;
        EXPECT_EQ(v.message, QString::fromUtf8(c.message)) << c.what;
        EXPECT_EQ(v.focus, c.focus) << c.what;
        EXPECT_EQ(v.keepStoredPassword, c.keepStored) << c.what;
    }
}

// clearConfirmation and selectName are not in the table. A mismatch asks for the confirmation to
// be emptied, and a duplicate name asks for the name to be selected.
TEST(ValidateNewUser, MismatchEmptiesTheConfirmationAndDuplicateSelectsTheName)
{
    const UserList users = existing();
    EXPECT_TRUE(ValidateNewUser({"Celina", true, "abc", "abd", -1, false}, users).clearConfirmation);
    EXPECT_TRUE(ValidateNewUser({"ANIA", false, "", "", -1, false}, users).selectName);
}
