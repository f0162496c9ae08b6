// Opening Ogg Vorbis recordings through the player's stream callbacks, as the player does,
// and decoding them the way its wave output asks for data.
#include "FuzzSupport.h"

#include "sound/OggPlayer.h"

#include <QBuffer>
#include <vorbis/vorbisfile.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto *stream = new QBuffer;
    stream->setData(fuzz::Bytes(data, size));
    stream->open(QIODevice::ReadOnly);
    OggVorbis_File vf{};
    if (ov_open_callbacks(stream, &vf, nullptr, 0, sound::OggStreamCallbacks) != 0) {
        delete stream;
        return 0;
    }
    ov_info(&vf, -1);
    ov_time_total(&vf, -1);
    char buffer[4096];
    int bitstream = 0;
    for (int rounds = 0; rounds < 512; ++rounds) {
        const long got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &bitstream);
        if (got <= 0)
            break;
    }
    ov_clear(&vf); // closes the stream through the callbacks
    return 0;
}
