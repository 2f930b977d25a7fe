#include "platform/hostsim/io/Snapshots.h"

#include <Magick++.h>
#include <cairo.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <mutex>
#include <utility>

#include "platform/hostsim/io/CairoGraphicsPort.h"
#include "platform/hostsim/io/PageRenderer.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/SnapshotUtils.h"

namespace hostsim {

namespace snapshots {

struct State {
    std::vector<SnapshotRecord> records;
    bool failNext = false;
    bool hooked = false;
};

State &TheState() {
    static State state;
    if (!state.hooked) {
        state.hooked = true;
        HostRuntime::Get().OnStop([] { TheState() = State{}; });
    }
    return state;
}

// No snapshot is larger than this many pixels a side.
constexpr int32_t kMaxSide = 16384;

int32_t Pixels(double points, double scale, double resolution) {
    const double n = std::ceil(std::abs(points * scale) * resolution / 72.0 - 1e-6);
    return static_cast<int32_t>(std::clamp(n, 1.0, static_cast<double>(kMaxSide)));
}

} // namespace snapshots

// The pixels of one snapshot (white at first) and the record the tests read.
class SnapshotPixels {
public:
    SnapshotPixels(IDataBase *db, const PMRect &bounds, SnapshotRecord record) : fDb(db), fIndex(0) {
        const double resolution = std::max(record.desiredResolution, record.minimumResolution);
        record.width = snapshots::Pixels(bounds.Width(), record.xScale, resolution);
        record.height = snapshots::Pixels(bounds.Height(), record.yScale, resolution);
        record.bounds = bounds;
        fResolution = resolution;
        fSurface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, record.width, record.height);
        fCairo = cairo_create(fSurface);
        cairo_set_source_rgb(fCairo, 1, 1, 1);
        cairo_paint(fCairo);
        cairo_scale(fCairo, record.width / bounds.Width(), record.height / bounds.Height());
        cairo_translate(fCairo, -bounds.Left(), -bounds.Top());
        fPort = std::make_unique<CairoGraphicsPort>(fCairo);
        auto &records = snapshots::TheState().records;
        fIndex = records.size();
        records.push_back(std::move(record));
    }
    ~SnapshotPixels() {
        cairo_destroy(fCairo);
        cairo_surface_destroy(fSurface);
    }
    bool Draw(const UIDRef &item) {
        if (item.GetDataBase() != fDb || !fDb || !fDb->IsValidUID(item.GetUID()))
            return false;
        PageRenderer::RenderItems(fCairo, fDb, {item.GetUID()}, false);
        Record().drawn.push_back(item.GetUID());
        return true;
    }
    IGraphicsPort *Port() { return fPort.get(); }
    ErrorCode ExportJPEG(IPMStream *stream, int32_t encoding, int32_t quality) {
        if (!stream || cairo_status(fCairo) != CAIRO_STATUS_SUCCESS)
            return kFailure;
        if (std::exchange(snapshots::TheState().failNext, false))
            return kFailure;
        ++Record().jpegExports;
        cairo_surface_flush(fSurface);
        const int32_t w = cairo_image_surface_get_width(fSurface), h = cairo_image_surface_get_height(fSurface);
        const int32_t stride = cairo_image_surface_get_stride(fSurface);
        const unsigned char *data = cairo_image_surface_get_data(fSurface);
        // Cairo keeps a pixel as one native 32-bit word: the bytes are taken from its value, not
        // from their order in memory. On a little-endian machine with rows packed, that order is
        // blue, green, red and a byte the encoder skips, read as it lies.
        const bool packed = std::endian::native == std::endian::little && stride == w * 4;
        std::vector<unsigned char> rgb(packed ? 0 : static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
        for (int32_t y = 0; !packed && y < h; ++y) {
            const auto *row = reinterpret_cast<const uint32_t *>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int32_t x = 0; x < w; ++x) {
                const uint32_t p = row[x];
                unsigned char *out =
                    &rgb[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3];
                out[0] = static_cast<unsigned char>(p >> 16);
                out[1] = static_cast<unsigned char>(p >> 8);
                out[2] = static_cast<unsigned char>(p);
            }
        }
        static constexpr size_t kQualities[] = {25, 50, 75, 95};
        Magick::Blob blob;
        try {
            static std::once_flag once;
            std::call_once(once, [] { Magick::InitializeMagick(nullptr); });
            Magick::Image image(static_cast<size_t>(w), static_cast<size_t>(h), packed ? "BGRP" : "RGB",
                                Magick::CharPixel, packed ? static_cast<const void *>(data) : rgb.data());
            image.magick("JPEG");
            image.quality(kQualities[std::clamp(quality, 0, 3)]);
            image.interlaceType(encoding == 1 ? Magick::PlaneInterlace : Magick::NoInterlace);
            image.resolutionUnits(Magick::PixelsPerInchResolution);
            image.density(Magick::Geometry(static_cast<size_t>(std::lround(fResolution)),
                                           static_cast<size_t>(std::lround(fResolution))));
            image.write(&blob);
        } catch (const Magick::Exception &) {
            return kFailure;
        }
        const auto *bytes = static_cast<const uint8_t *>(blob.data());
        for (size_t i = 0; i < blob.length(); ++i) {
            uint8_t b = bytes[i];
            stream->XferByte(b);
        }
        stream->Flush();
        return stream->GetStreamState() == IXferBytes::kStreamStateFailure ? kFailure : kSuccess;
    }

private:
    SnapshotRecord &Record() { return snapshots::TheState().records.at(fIndex); }

    IDataBase *fDb;
    size_t fIndex;
    double fResolution = 72;
    cairo_surface_t *fSurface = nullptr;
    cairo_t *fCairo = nullptr;
    std::unique_ptr<CairoGraphicsPort> fPort;
};

std::vector<SnapshotRecord> &Snapshots::Records() {
    return snapshots::TheState().records;
}

bool &Snapshots::NextExportFails() {
    return snapshots::TheState().failNext;
}

} // namespace hostsim

namespace snapshot_utils {

hostsim::SnapshotRecord Values(bool itemForm, double xScale, double yScale, double desired, double minimum,
                               double extend, int32_t flags, bool16 a, bool16 b, bool16 c, int32_t transparency,
                               double value, bool16 d, bool16 e) {
    hostsim::SnapshotRecord r;
    r.itemForm = itemForm;
    r.xScale = xScale;
    r.yScale = yScale;
    r.desiredResolution = desired;
    r.minimumResolution = minimum;
    r.extendRange = extend;
    r.drawingFlags = flags;
    r.flagA = a;
    r.flagB = b;
    r.flagC = c;
    r.transparency = transparency;
    r.value = value;
    r.flagD = d;
    r.flagE = e;
    return r;
}

// A rectangle without area still makes one pixel.
PMRect AtLeastAPoint(const PMRect &r) {
    return PMRect(r.Left(), r.Top(), std::max(r.Right(), r.Left() + 1e-3), std::max(r.Bottom(), r.Top() + 1e-3));
}

} // namespace snapshot_utils

SnapshotUtils::SnapshotUtils(const UIDRef &item, double xScale, double yScale, double desiredResolution,
                             double minimumResolution, double extendRange, int32_t drawingFlags, bool16 flagA,
                             bool16 flagB, bool16 flagC, int32_t transparency, double value, bool16 flagD, bool16 flagE)
    : fPixels(nullptr) {
    IDataBase *db = item.GetDataBase();
    const PMRect bounds =
        db && db->IsValidUID(item.GetUID()) ? hostsim::HostLayout::GetPasteboardBounds(db, item.GetUID()) : PMRect();
    fPixels = new hostsim::SnapshotPixels(db, snapshot_utils::AtLeastAPoint(bounds),
                                          snapshot_utils::Values(true, xScale, yScale, desiredResolution,
                                                                 minimumResolution, extendRange, drawingFlags, flagA,
                                                                 flagB, flagC, transparency, value, flagD, flagE));
    (void)fPixels->Draw(item);
}

SnapshotUtils::SnapshotUtils(const PMRect &rect, const PMMatrix &matrix, const UIDRef &item, double xScale,
                             double yScale, double desiredResolution, double minimumResolution, double extendRange,
                             int32_t drawingFlags, bool16 flagA, bool16 flagB, bool16 flagC, int32_t transparency,
                             double value, bool16 flagD, bool16 flagE)
    : fPixels(new hostsim::SnapshotPixels(item.GetDataBase(), snapshot_utils::AtLeastAPoint(matrix.Transform(rect)),
                                          snapshot_utils::Values(false, xScale, yScale, desiredResolution,
                                                                 minimumResolution, extendRange, drawingFlags, flagA,
                                                                 flagB, flagC, transparency, value, flagD, flagE))) {
    if (item.GetUID() != kInvalidUID)
        (void)fPixels->Draw(item);
}

SnapshotUtils::~SnapshotUtils() {
    delete fPixels;
}

bool16 SnapshotUtils::Draw(const UIDRef &item) {
    return fPixels->Draw(item) ? 1 : 0;
}

IGraphicsPort *SnapshotUtils::GetGraphicsPort() {
    return fPixels->Port();
}

ErrorCode SnapshotUtils::ExportImageToJPEG(IPMStream *stream, int32_t encoding, int32_t quality) {
    return fPixels->ExportJPEG(stream, encoding, quality);
}
