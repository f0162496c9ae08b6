#pragma once
// The list of learner profiles, usr_v2.t in the program folder.
//
// Each line is one profile "id=name=sex=hasPassword=password=colour", scrambled as a whole
// with the list key. The plain scrambled bytes of older lists can hold CR, LF or NUL (an "ł"
// shifted by "W" is LF), so our lines go to disk marked and escaped; older lines, written
// without the mark, are still read as they are. Inside our lines "=" and "\" in a field are
// escaped too, so a name or password holding "=" never shifts the fields.
#include <QByteArray>
#include <QString>
#include <QVector>

namespace shell {

struct UserEntry
{
    int id = 0;           // number of the learner's folder under the program folder
    QString name;
    QChar sex = u'M';     // 'K' or 'M'
    bool hasPassword = false;
    // Stored form of the password: a libsodium hash text ("$argon2id$...") or, from older
    // lists, the password shifted with the password key (see PasswordHash.h).
    QByteArray password;
    int colour = 0;       // 0..5; the main window keeps colour + 1

    // A line that could not be read as a profile is kept as it was and written back
    // untouched, so a damaged line is never lost; it is not offered as a profile.
    bool valid = true;
    QByteArray rawLine;
};

struct UserListKeys
{
    QByteArray listKey = "QWZRT";
    QByteArray passwordKey = "093";
};

class UserList
{
public:
    explicit UserList(UserListKeys keys = {});

    // Reads the file; a missing file gives an empty list and is created empty.
    // False when the file exists but cannot be read or is far too large for a user list; the
    // list is then empty and refuses to be saved, so the file on disk is never overwritten.
    bool load(const QString &fileName);
    // Writes the whole list all or nothing; false when the file could not be replaced (or the
    // list could not be read in the first place).
    bool save(const QString &fileName) const;
    bool loadFailed() const { return m_loadFailed; }

    int count() const { return int(m_entries.size()); }
    const UserEntry &at(int index) const { return m_entries[index]; }
    UserEntry &operator[](int index) { return m_entries[index]; }
    const QVector<UserEntry> &entries() const { return m_entries; }

    void append(const UserEntry &entry) { m_entries.append(entry); }
    void replace(int index, const UserEntry &entry) { m_entries[index] = entry; }
    void removeAt(int index) { m_entries.removeAt(index); }

    // Indexes of the lines that are profiles, in list order (the tiles of the login screen).
    QVector<int> validIndexes() const;

    // The name is already taken by another profile: names are compared trimmed and without
    // regard to letter case; the line `exceptIndex` (the profile being edited) is skipped.
    bool nameExists(const QString &name, int exceptIndex = -1) const;

    // The id for a new profile: above every id in the list, every numbered folder of the
    // program folder and every id handed out before (kept in usr_v2.id), so a new learner
    // never inherits the folder of a deleted one. 0 when every id has been used.
    int nextId(const QString &programDir) const;
    // Remembers an id handed out; false when the side file could not be written.
    static bool rememberIssuedId(const QString &programDir, int id);

    const UserListKeys &keys() const { return m_keys; }

    // One line as stored in the file (without the line end) and back.
    QByteArray encodeLine(const UserEntry &entry) const;
    UserEntry decodeLine(const QByteArray &storedLine) const;

    // The plain text of a line: "id=name=sex=hasPassword=password=colour" in the form the
    // original wrote it (fields unescaped), for readers that only want the fields.
    QString plainLine(int index) const;

    static constexpr int MaxId = 999999;
    static constexpr int MaxNameLength = 15;
    // A user list is a few hundred bytes a profile; anything this large is not one.
    static constexpr qint64 MaxFileSize = 8 * 1024 * 1024;

private:
    UserListKeys m_keys;
    QVector<UserEntry> m_entries;
    bool m_loadFailed = false;
};

// The keyed byte shift of the user list (the data core's ScrambleText): with L the key length,
// byte i (1-based) is shifted by key byte (i mod L) and every L-th byte is left alone. Encode
// adds, decode subtracts (mod 256).
QByteArray scrambleUserBytes(const QByteArray &text, const QByteArray &key, bool encode);

// A user id read from a file: a whole decimal number 1..UserList::MaxId, digits only; 0 when
// the text is anything else (a path, a sign, blanks, too long).
int parseUserId(QStringView text);

// The learner's folder for an id: <programDir><id>/.
QString userFolder(const QString &programDir, int id);

} // namespace shell
