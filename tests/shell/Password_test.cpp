// Passwords: hashes for new ones, the older shifted form still accepted.
#include "shell/PasswordHash.h"
#include "shell/UserList.h"

#include "TempInstall.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

// Lowers the hash cost for the lifetime of the object and restores it in the destructor, so the
// cost is restored even when an ASSERT leaves the test early.
struct MinimumCost
{
    MinimumCost() { usePasswordHashMinimumCostForTests(true); }
    ~MinimumCost() { usePasswordHashMinimumCostForTests(false); }
};

} // namespace

TEST(Passwords, HashedPasswordIsCheckedExactly)
{
    MinimumCost cheap;
    UserEntry e;
    e.id = 1;
    e.hasPassword = true;
    // The hash must not contain the plain text. An exact match is required: a change of case, a
    // trailing space or an empty input is Wrong.
    e.password = hashPassword("Żółw=1");
    ASSERT_TRUE(isPasswordHash(e.password));
    EXPECT_FALSE(e.password.contains("Żółw"));
    EXPECT_EQ(checkPassword(e, "Żółw=1", "093"), PasswordCheck::Right);
    EXPECT_EQ(checkPassword(e, "żółw=1", "093"), PasswordCheck::Wrong);
    EXPECT_EQ(checkPassword(e, "Żółw=1 ", "093"), PasswordCheck::Wrong);
    EXPECT_EQ(checkPassword(e, "", "093"), PasswordCheck::Wrong);
    // Two hashes of one password differ (salted).
    EXPECT_NE(hashPassword("Żółw=1"), e.password);
}

// No hashPassword call is made here, so no MinimumCost guard is needed.
TEST(Passwords, OlderShiftedPasswordIsAcceptedAndAskedToBeReplaced)
{
    UserEntry e;
    e.id = 1;
    e.hasPassword = true;
    e.password = oldFormPassword("Abc", "093");
    // The older form is exactly scrambleUserBytes with the same key and true. A match is reported
    // as RightButOldForm rather than Right, so the caller can tell the two forms apart.
    EXPECT_EQ(e.password, scrambleUserBytes("Abc", "093", true));
    EXPECT_EQ(checkPassword(e, "Abc", "093"), PasswordCheck::RightButOldForm);
    EXPECT_EQ(checkPassword(e, "abc", "093"), PasswordCheck::Wrong);
    EXPECT_EQ(checkPassword(e, "Abcd", "093"), PasswordCheck::Wrong);
}

// With hasPassword false the stored password is never compared, and any input, the empty one
// included, is Right.
TEST(Passwords, ProfileWithoutPasswordTakesAnything)
{
    UserEntry e;
    e.id = 1;
    e.hasPassword = false;
    EXPECT_EQ(checkPassword(e, "whatever", "093"), PasswordCheck::Right);
    EXPECT_EQ(checkPassword(e, "", "093"), PasswordCheck::Right);
}

// A list with both kinds of password goes through the file and keeps both checkable.
TEST(Passwords, ListWithHashedAndOlderPasswordsSurvivesTheFile)
{
    MinimumCost cheap;
    TempInstall dir;
    UserList list;
    UserEntry hashed;
    hashed.id = 1;
    hashed.name = "Ela";
    hashed.hasPassword = true;
    hashed.password = hashPassword("sekret");
    UserEntry older;
    older.id = 2;
    older.name = "Olek";
    older.hasPassword = true;
    // The user list lines elsewhere are '='-separated, so the '=' in "stare=haslo" checks that the
    // field survives the save and load whole. The shorter "stare" must then be Wrong.
    older.password = oldFormPassword("stare=haslo", "093");
    list.append(hashed);
    list.append(older);
    ASSERT_TRUE(list.save(dir.path() + "usr_v2.t"));

    UserList back;
    ASSERT_TRUE(back.load(dir.path() + "usr_v2.t"));
    // Entries come back in the order they were appended: the hashed one at 0, the older one at 1.
    ASSERT_EQ(back.count(), 2);
    EXPECT_EQ(checkPassword(back.at(0), "sekret", "093"), PasswordCheck::Right);
    EXPECT_EQ(checkPassword(back.at(1), "stare=haslo", "093"), PasswordCheck::RightButOldForm);
    EXPECT_EQ(checkPassword(back.at(1), "stare", "093"), PasswordCheck::Wrong);
}
