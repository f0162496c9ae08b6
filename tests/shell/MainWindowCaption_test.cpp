// The main window's caption from the base's name and its line 4: a base without that line
// leaves no dash hanging at the end.
#include "shell/MainWindow.h"

#include <gtest/gtest.h>

TEST(MainWindowCaption, NameAndLineFourJoinedOnlyWhenBothAreThere)
{
    struct Case
    {
        const char *name, *extra, *caption;
    };
    const Case cases[] = {
        {"Angielski test", "kurs testowy", "Angielski test - kurs testowy"},
        {"Niemiecki – pierwsze kroki", "", "Niemiecki – pierwsze kroki"},
        {"Niemiecki – pierwsze kroki", "   ", "Niemiecki – pierwsze kroki"},
        {"Rosyjski ", " na start", "Rosyjski - na start"},
        {"", "kurs testowy", "kurs testowy"},
        {"", "", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MainWindowCaption(QString::fromUtf8(c.name), QString::fromUtf8(c.extra)), QString::fromUtf8(c.caption))
            << c.name << "|" << c.extra;
}
