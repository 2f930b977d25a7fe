// The session's settings of the base libraries, below the framework's (IxSessionSettings): how
// records and bitmaps are streamed and how long one image decode may take. There is one per
// session, read and written through ZTSettings(); the named operations (ZTTagStreamSetCompactMode,
// SetBlobCompression, BitmapSetDecodeTimeLimit ...) write it here and keep nothing of their own.
#pragma once

#include <atomic>
#include <cstdint>

struct ZTSessionSettings {
    // Tagged streams: compact member headers, doubles written as 16.16 fixed values.
    int32_t tagStreamCompact = 0;
    int32_t tagStreamFixedDoubles = 0;
    // WriteObjectToBlob compresses; off until the application sets it at login.
    int32_t blobCompression = 0;
    // The blob compaction switch; off until the application sets it at login.
    int32_t blobCompact = 0;
    // Bitmaps stream as JPEG (format 3), else as PNG (format 5).
    int32_t bitmapJpegOnly = 0;
    // Upper bound of the quality a bitmap is streamed with.
    int16_t bitmapMaxQuality = 100;
    // Seconds one image decode may take; 0 for no limit. Read by every decode, which may run off
    // the main thread.
    std::atomic<double> decodeTimeLimit{0.0};
};

// The session's settings of the base libraries.
ZTSessionSettings &ZTSettings();
