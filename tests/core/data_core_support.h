#pragma once
// Shared pieces of the data-core tests: a message recorder and a temporary installation with
// one base ("tb") and one learner folder ("1"), the folders set as the login sets them.
#include "core/Paths.h"
#include "core/UserMessages.h"
#include "core/Utf16File.h"
#include "platform/Cp1250.h"

#include "RecordingMessages.h"
#include "TempInstall.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace datatest {

using MessageRecorder = testsupport::RecordingMessages;

class DataCoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous = core::setMessages(&messages);
        paths::ExeDir = inst.path();
        paths::BaseId = QStringLiteral("tb");
        paths::BaseDir = inst.path() + QStringLiteral("db/tb/");
        paths::UserDir = inst.path() + QStringLiteral("1/");
        inst.writeFile(QStringLiteral("db/tb/.keep"), QByteArray());
        inst.writeFile(QStringLiteral("1/.keep"), QByteArray());
    }
    void TearDown() override { core::setMessages(previous); }

    // A UTF-16LE file with byte-order mark and CR LF lines.
    void writeUnicode(const QString &rel, const QStringList &lines) { inst.writeFile(rel, text::UnicodeFileBytes(lines)); }
    void writeAnsi(const QString &rel, const QStringList &lines)
    {
        QByteArray bytes;
        for (const QString &l : lines)
            bytes += platform::toCp1250(l) + "\r\n";
        inst.writeFile(rel, bytes);
    }
    QStringList readUnicode(const QString &rel) const { return text::ReadUnicodeLines(inst.readFile(rel)); }

    TempInstall inst;
    MessageRecorder messages;
    core::UserMessages *previous = nullptr;
};

} // namespace datatest
