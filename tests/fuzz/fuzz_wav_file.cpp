// Opening WAV files (recordings, skin sounds) with the reader of the sound layer, and reading
// them to the end as 16-bit samples.
#include "FuzzSupport.h"

#include "sound/SndFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    sound::SndFileReader reader;
    if (!reader.openBytes(fuzz::Bytes(data, size)))
        return 0;
    char buffer[4096];
    for (int rounds = 0; rounds < 256 && reader.read16(buffer, sizeof buffer) > 0; ++rounds) {
    }
    reader.rewind();
    reader.read16(buffer, sizeof buffer);
    return 0;
}
