// What the tests see of the host's snapshots (SnapshotUtils): the arguments each one was made
// with, its size in pixels and the items drawn into it, in order; and a fault for the next export.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/UIDRef.h"

namespace hostsim {

struct SnapshotRecord {
    bool itemForm = false;
    PMRect bounds; // pasteboard
    double xScale = 1, yScale = 1;
    double desiredResolution = 72, minimumResolution = 72, extendRange = 0;
    int32_t drawingFlags = 0;
    bool16 flagA = 0, flagB = 0, flagC = 0;
    int32_t transparency = 0;
    double value = 0;
    bool16 flagD = 0, flagE = 0;
    int32_t width = 0, height = 0; // pixels
    std::vector<UID> drawn;
    int32_t jpegExports = 0;
};

class Snapshots {
public:
    static std::vector<SnapshotRecord> &Records();
    // A test's fault: the next JPEG export fails (nothing is written).
    static bool &NextExportFails();
    // The JPEG an export writes of cairo's pixels (one native 32-bit word each, rows stride bytes
    // apart) at quality 0 to 3, progressive or not, with the resolution in dots per inch; false
    // (and nothing written) when the encoder fails.
    static bool EncodeJpeg(const unsigned char *pixels, int32_t width, int32_t height, int32_t stride, int32_t quality,
                           bool progressive, unsigned dpi, std::vector<unsigned char> &out);
};

} // namespace hostsim
