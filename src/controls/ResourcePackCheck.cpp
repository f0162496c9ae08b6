/*
 * Validates a whole Qt binary resource file before Qt reads it. Reader provides bounds checks and
 * big-endian reads over the bytes. IsWholeResourcePack checks the header, then walks the tree
 * breadth first from node 0. For each node it checks the record, the name and the flags. For a
 * folder it checks the range of its children; for a file it checks the data block and, when
 * compressed, the declared unpacked size. Each failure returns false through refuse, which fills
 * the optional reason.
 */
#include "controls/ResourcePackCheck.h"

#include <QSet>

#include <deque>

namespace skinpack {
namespace {

// Flags of a tree node, and of the whole file from version 3 on.
constexpr quint16 Compressed = 0x01;
constexpr quint16 Directory = 0x02;
constexpr quint16 CompressedZstd = 0x04;

class Reader
{
public:
    explicit Reader(const QByteArray &bytes)
        : m_data(reinterpret_cast<const uchar *>(bytes.constData())), m_size(quint64(bytes.size()))
    {
    }
    quint64 size() const { return m_size; }
    // Checking at <= size first and then comparing count with size - at means the sum at + count
    // is never formed and cannot wrap.
    bool has(quint64 at, quint64 count) const { return at <= m_size && count <= m_size - at; }
    quint32 u32(quint64 at) const
    {
        // Big-endian and unchecked: callers must have passed has() for these bytes first.
        return quint32(m_data[at]) << 24 | quint32(m_data[at + 1]) << 16 | quint32(m_data[at + 2]) << 8
            | quint32(m_data[at + 3]);
    }
    quint16 u16(quint64 at) const { return quint16(m_data[at] << 8 | m_data[at + 1]); }

private:
    const uchar *m_data;
    quint64 m_size;
};

bool refuse(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return false;
}

} // namespace

bool IsWholeResourcePack(const QByteArray &pack, QString *why)
{
    const Reader in(pack);
    if (in.size() > quint64(MaxPackBytes))
        return refuse(why, QStringLiteral("the pack is larger than %1 bytes").arg(MaxPackBytes));
    // The 20 bytes are the four-byte signature and four 32-bit words: version, then the tree, data
    // and names offsets.
    if (!in.has(0, 20) || !pack.startsWith("qres"))
        return refuse(why, QStringLiteral("no resource pack signature"));
    const quint32 version = in.u32(4);
    if (version < 1 || version > 3)
        return refuse(why, QStringLiteral("unknown version %1").arg(version));
    const quint64 tree = in.u32(8);
    const quint64 data = in.u32(12);
    const quint64 names = in.u32(16);
    // From version 3 the header holds a fifth word at offset 20 with file-wide flags, of which
    // only Compressed is accepted.
    if (version >= 3) {
        if (!in.has(0, 24))
            return refuse(why, QStringLiteral("the header is cut short"));
        // zstd entries are never written by skingen, and their sizes cannot be bounded here.
        if (in.u32(20) & ~quint32(Compressed))
            return refuse(why, QStringLiteral("unsupported pack flags"));
    }
    // Section offsets are only a first check; every offset computed from them is checked again
    // with has().
    if (tree >= in.size() || data >= in.size() || names >= in.size())
        return refuse(why, QStringLiteral("a section lies outside the file"));

    // A node record holds a name offset (4 bytes), flags (2), and two words at offsets 6 and 10;
    // version 2 and later add eight more bytes.
    const quint64 nodeSize = version >= 2 ? 22 : 14;
    // The node index is at most 32 bits and nodeSize at most 22, so the product cannot overflow
    // the 64-bit offset.
    auto nodeAt = [&](quint64 node) { return tree + node * nodeSize; };

    // Every node reachable from the root, each exactly once (a tree, no cycles).
    QSet<quint32> seen{0};
    // Both start with the root; a child index already seen means a shared or cyclic node and is
    // refused, so the walk visits each index at most once.
    std::deque<quint32> queue{0};
    while (!queue.empty()) {
        const quint32 node = queue.front();
        queue.pop_front();
        const quint64 at = nodeAt(node);
        if (!in.has(at, nodeSize))
            return refuse(why, QStringLiteral("node %1 lies outside the file").arg(node));

        // A name is a six-byte head whose first two bytes give its length in UTF-16 units,
        // followed by those units, two bytes each.
        const quint64 name = names + in.u32(at);
        if (!in.has(name, 6))
            return refuse(why, QStringLiteral("the name of node %1 lies outside the file").arg(node));
        if (!in.has(name + 6, quint64(in.u16(name)) * 2))
            return refuse(why, QStringLiteral("the name of node %1 runs past the end").arg(node));

        const quint16 flags = in.u16(at + 4);
        if (flags & ~(Compressed | Directory | CompressedZstd))
            return refuse(why, QStringLiteral("node %1 has unknown flags").arg(node));
        // Only the root must be a folder; a nested folder or file passes this test.
        if (node == 0 && !(flags & Directory))
            return refuse(why, QStringLiteral("the root is no folder"));

        if (flags & Directory) {
            const quint64 count = in.u32(at + 6);
            const quint64 first = in.u32(at + 10);
            // An empty folder's first-child word is never used, so it is not checked.
            if (count == 0)
                continue;
            // The whole run of children is checked at once: in version 2, count 3 and first 5 must
            // fit from tree + 110 to tree + 176.
            if (!in.has(nodeAt(first), count * nodeSize))
                return refuse(why, QStringLiteral("the children of node %1 lie outside the file").arg(node));
            for (quint64 child = first; child < first + count; ++child) {
                if (seen.contains(quint32(child)))
                    return refuse(why, QStringLiteral("node %1 is reached twice").arg(child));
                seen.insert(quint32(child));
                queue.push_back(quint32(child));
            }
            continue;
        }

        // zstd entries are refused here because their unpacked size cannot be bounded.
        if (flags & CompressedZstd)
            return refuse(why, QStringLiteral("entry %1 is zstd-compressed").arg(node));
        // For a file, the word at offset 10 is relative to the data section, and the entry starts
        // with a four-byte length.
        const quint64 entry = data + in.u32(at + 10);
        if (!in.has(entry, 4))
            return refuse(why, QStringLiteral("the data of entry %1 lies outside the file").arg(node));
        const quint64 size = in.u32(entry);
        if (!in.has(entry + 4, size))
            return refuse(why, QStringLiteral("entry %1 claims %2 bytes past the end of the file").arg(node).arg(size));
        if (flags & Compressed) {
            // Qt allocates what the first four bytes announce before it inflates anything;
            // zlib cannot grow data more than about 1032 times.
            if (size < 4)
                return refuse(why, QStringLiteral("compressed entry %1 is too short").arg(node));
            const quint64 unpacked = in.u32(entry + 4);
            // A compressed entry's first four data bytes give the unpacked size. With size 104, at
            // most (104 - 4) * 1032 + 64 = 103264 bytes may be claimed, and never more than
            // MaxEntryBytes.
            if (unpacked > quint64(MaxEntryBytes) || unpacked > (size - 4) * 1032 + 64)
                return refuse(why, QStringLiteral("compressed entry %1 claims %2 bytes").arg(node).arg(unpacked));
        }
    }
    // Only the reachable nodes have been examined; bytes that no node points to are not looked at.
    return true;
}

} // namespace skinpack
