// The host's snapshots: page items drawn at a scale and resolution into pixels, which go out as a
// JPEG into a stream. The item form draws the item at once; the rectangle form starts white and
// draws what Draw is given (and the item, when one is named). Its graphics port draws into the
// snapshot in pasteboard points.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/PMMatrix.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/UIDRef.h"

class IGraphicsPort;
class IPMStream;

namespace hostsim {
class SnapshotPixels;
}

class SnapshotUtils {
public:
    // The item's pasteboard bounds at (xScale, yScale) and the desired resolution (dpi; never below
    // the minimum). The flags and values after the drawing flags are kept as given.
    SnapshotUtils(const UIDRef &item, double xScale, double yScale, double desiredResolution, double minimumResolution,
                  double extendRange, int32_t drawingFlags, bool16 flagA, bool16 flagB, bool16 flagC,
                  int32_t transparency, double value, bool16 flagD, bool16 flagE);
    // The rectangle (through the matrix into the pasteboard) of the item's database; an item with a
    // valid UID is drawn at once.
    SnapshotUtils(const PMRect &rect, const PMMatrix &matrix, const UIDRef &item, double xScale, double yScale,
                  double desiredResolution, double minimumResolution, double extendRange, int32_t drawingFlags,
                  bool16 flagA, bool16 flagB, bool16 flagC, int32_t transparency, double value, bool16 flagD,
                  bool16 flagE);
    ~SnapshotUtils();
    SnapshotUtils(const SnapshotUtils &) = delete;
    SnapshotUtils &operator=(const SnapshotUtils &) = delete;

    // Draws the item (with its descendants) into the snapshot; false for an item of another
    // database or none.
    bool16 Draw(const UIDRef &item);
    // The port that draws into the snapshot (uncounted; lives as long as the snapshot).
    IGraphicsPort *GetGraphicsPort();
    // The pixels as a JPEG (encoding 0 baseline, 1 progressive; quality 0 low to 3 maximum), the
    // bytes written to the stream; kFailure when there are no pixels or the encoder fails.
    [[nodiscard]] ErrorCode ExportImageToJPEG(IPMStream *stream, int32_t encoding, int32_t quality);

private:
    hostsim::SnapshotPixels *fPixels;
};
