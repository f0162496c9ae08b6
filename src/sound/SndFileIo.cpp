/*
 * Maps libsndfile's five virtual I/O callbacks onto a QIODevice passed as the user pointer.
 */
#include "sound/SndFileIo.h"

#include <QIODevice>
#include <cstdio>

namespace sound {

namespace {

sf_count_t vioLength(void *user)
{
    return static_cast<QIODevice *>(user)->size();
}

sf_count_t vioSeek(sf_count_t offset, int whence, void *user)
{
    auto *d = static_cast<QIODevice *>(user);
    qint64 target;
    switch (whence) {
    case SEEK_SET: target = offset; break;
    case SEEK_CUR: target = d->pos() + offset; break;
    case SEEK_END: target = d->size() + offset; break;
    default: return -1;
    }
    if (target < 0)
        return -1;
    // A buffer open for writing grows when the writer seeks past its end.
    if (!d->seek(target))
        return -1;
    // libsndfile expects the resulting position here, not a status.
    return d->pos();
}

sf_count_t vioRead(void *ptr, sf_count_t count, void *user)
{
    const qint64 got = static_cast<QIODevice *>(user)->read(static_cast<char *>(ptr), count);
    // Errors are reported as 0 bytes, the same as the end of data.
    return got < 0 ? 0 : got;
}

sf_count_t vioWrite(const void *ptr, sf_count_t count, void *user)
{
    const qint64 put = static_cast<QIODevice *>(user)->write(static_cast<const char *>(ptr), count);
    return put < 0 ? 0 : put;
}

sf_count_t vioTell(void *user)
{
    return static_cast<QIODevice *>(user)->pos();
}

} // namespace

SF_VIRTUAL_IO &qiodeviceVirtualIo()
{
    // One static table serves every open file, since the device travels in the user pointer, not
    // in the table.
    static SF_VIRTUAL_IO io = {vioLength, vioSeek, vioRead, vioWrite, vioTell};
    return io;
}

} // namespace sound
