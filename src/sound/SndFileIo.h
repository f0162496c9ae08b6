#pragma once
// libsndfile's virtual I/O over a QIODevice, so sound files are read from files, memory or
// resources and written into memory first (then saved all at once).
#include <sndfile.h>

namespace sound {

// The user-data pointer handed to sf_open_virtual is the QIODevice.
SF_VIRTUAL_IO &qiodeviceVirtualIo();

} // namespace sound
