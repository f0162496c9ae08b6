#pragma once
// A write to a file that the user's folder shows from the installation must never go through
// the link into the installation (read-only when installed, shared by every user, and lost
// with the build): the link is taken away before the write, so the write makes the user's own
// file, and it is put back when the write does not succeed, so the learner still sees the
// installed file.
#include <QString>

namespace platform {

class InstalledLinkDetach
{
public:
    explicit InstalledLinkDetach(const QString &path);
    ~InstalledLinkDetach();
    InstalledLinkDetach(const InstalledLinkDetach &) = delete;
    InstalledLinkDetach &operator=(const InstalledLinkDetach &) = delete;

    // False when `path` is a link that could not be taken away: the write must not go on.
    bool ready() const { return m_ready; }
    // The write succeeded; the link stays away.
    void done() { m_done = true; }

private:
    QString m_path;
    QString m_target; // empty when `path` was no link
    bool m_ready = true;
    bool m_done = false;
};

} // namespace platform
