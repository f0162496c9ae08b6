#pragma once
// A throw-away program folder for tests: a QTemporaryDir that fixture files are copied into,
// so no test ever writes into the real build/app folder.
#include <QString>
#include <QTemporaryDir>

class TempInstall
{
public:
    TempInstall();
    bool isValid() const { return m_dir.isValid(); }
    // Folder with a trailing '/', the way the program keeps its folders.
    QString path() const;
    // Copies a file or a whole folder from tests/fixtures/<fixtureRelPath> to <path()><destRelPath>.
    bool copyFixture(const QString &fixtureRelPath, const QString &destRelPath);
    // Copies a file or a whole folder from anywhere (the sample installation under data/, say)
    // to <path()><destRelPath>; hidden files come along, copies are writable by the owner.
    bool copyFrom(const QString &sourcePath, const QString &destRelPath);
    // Writes raw bytes to <path()><relPath>, creating folders on the way.
    bool writeFile(const QString &relPath, const QByteArray &bytes);
    QByteArray readFile(const QString &relPath) const;

private:
    QTemporaryDir m_dir;
};

QString fixturePath(const QString &relPath);
// The bytes of a file anywhere; empty when it cannot be read.
QByteArray readFileBytes(const QString &path);
