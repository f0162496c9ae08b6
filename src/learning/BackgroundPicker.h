#pragma once
// Which background picture the exercise window takes when an exercise starts and on F4:
// entries of the background list each carry a used mark, so pictures do not repeat until
// every one has been shown; the self-assessment kind walks through the calm "k_" pictures
// in turn.
#include <QList>
#include <QString>
#include <QStringList>

namespace exercise {

class BackgroundPicker
{
public:
    // Returns the index (0-based) into `names` of the picture for `kind`; -1 for an empty list.
    // Random draws go through core::randomInt.
    int Pick(int kind, const QStringList &names);
    bool used(int index) const { return index >= 0 && index < m_used.size() && m_used[index]; }
    int current() const { return m_current; }

private:
    QList<bool> m_used;
    int m_current = -1;
};

// Fills popups::BackgroundPictures from the program folder's "gfx/nauka_bg/" when the list is
// empty and returns it; names are relative to the program folder ("gfx\nauka_bg\x.png").
QStringList BackgroundPictureList();

// The file of entry `name`, or the program folder's "cw_tla_s/c0.bmp" when it does not exist
// (or the name would leave the program folder).
QString BackgroundPictureFile(const QString &name);

} // namespace exercise
