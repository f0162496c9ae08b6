#pragma once
// A throw-away base folder for the word-base tools: BaseDir inside a TempInstall, the user
// code range of a sample course, empty tables and the default thematic groups, messages kept.
#include "RecordingMessages.h"
#include "TempInstall.h"

#include "core/DatabaseParams.h"
#include "core/Paths.h"
#include "core/ThematicGroups.h"
#include "core/UnitFiles.h"
#include "core/UserMessages.h"
#include "core/WordBase.h"

#include <QDir>

namespace wbtest {

struct BaseFolder
{
    TempInstall install;
    testsupport::RecordingMessages messages;
    core::UserMessages *previous = nullptr;

    BaseFolder()
    {
        previous = core::setMessages(&messages);
        QDir().mkpath(install.path() + QStringLiteral("db/kurs"));
        QDir().mkpath(install.path() + QStringLiteral("user"));
        paths::ExeDir = install.path();
        paths::SetBaseAndUser(QStringLiteral("kurs"), install.path() + QStringLiteral("user/"));
        dbparams::UserCodeFrom = 40000;
        dbparams::UserCodeTo = 99000;
        dbparams::ForeignLanguage = 2;
        wordbase::ClearWordBase();
        wordbase::NextUserItemCode = 40000;
        wordbase::InvalidateItemIndex();
        wordbase::LoadThematicGroups();
    }
    ~BaseFolder()
    {
        wordbase::ClearWordBase();
        wordbase::InvalidateItemIndex();
        core::setMessages(previous);
        paths::SetBaseAndUser(QString(), QString());
        paths::ExeDir.clear();
    }
    QString base() const { return paths::BaseDir; }
};

// Puts a course unit with `code` at the end of the tables.
inline int addCourseUnit(int code, const QString &text, int type = wordbase::TypeWord)
{
    using namespace wordbase;
    const int i = ++ItemCount;
    ClearItem(i);
    ItemCode[i] = code;
    ItemText[i] = text;
    ItemMeaning[i] = text + QStringLiteral(" (pl)");
    ItemType[i] = type;
    ItemLevel[i] = 1;
    ItemPartOfSpeech[i] = 1;
    ItemSoundKind[i] = 0;
    InvalidateItemIndex();
    return i;
}

} // namespace wbtest
