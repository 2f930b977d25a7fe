/*
 * Renders page items into a white cairo image and encodes that image as a JPEG into a stream,
 * while keeping a record of each snapshot. SnapshotUtils is a thin shell: its constructors work
 * out the bounds, gather the arguments into a record and hand both to SnapshotPixels, which owns
 * the cairo objects and does the drawing and exporting. The records and the one-time export fault
 * live in a single shared state that is reset when the runtime stops. A snapshot finds its record
 * by index, so the list must not be shortened while snapshots are alive.
 */
#include "platform/hostsim/io/Snapshots.h"

#include <cairo.h>
// FILE first: libjpeg's header names it without declaring it.
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <utility>
#include <vector>

#include "platform/hostsim/io/CairoGraphicsPort.h"
#include "platform/hostsim/io/PageRenderer.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/HostStreams.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/SnapshotUtils.h"

namespace hostsim {

namespace snapshots {

// The hooked flag belongs to the state, so a reset clears it too and the next use registers a new
// stop handler.
struct State {
    std::vector<SnapshotRecord> records;
    bool failNext = false;
    bool hooked = false;
};

State &TheState() {
    static State state;
    if (!state.hooked) {
        // Set before registering, so that a call from inside the handler finds it set and does not
        // register again.
        state.hooked = true;
        HostRuntime::Get().OnStop([] { TheState() = State{}; });
    }
    return state;
}

// No snapshot is larger than this many pixels a side.
constexpr int32_t kMaxSide = 16384;

// Rounds up to whole pixels: 100 points at scale 1 and 150 dpi are 208.33, so 209. The small
// subtraction keeps a product such as 72.0000000001 at 72 instead of 73. A negative scale counts
// by its size, and the result stays within 1 and kMaxSide.
int32_t Pixels(double points, double scale, double resolution) {
    const double n = std::ceil(std::abs(points * scale) * resolution / 72.0 - 1e-6);
    return static_cast<int32_t>(std::clamp(n, 1.0, static_cast<double>(kMaxSide)));
}

// libjpeg reports a failure by a long jump back into the encoder.
struct JpegFailure {
    // Must stay the first member: JpegFailed gets only a pointer to the manager and casts it back
    // to the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

// libjpeg requires that error_exit does not return; the jump lands in the setjmp branch of
// EncodeJpeg.
[[noreturn]] void JpegFailed(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegFailure *>(info->err)->back, 1);
}

// Takes the whole buffer and resets both destination fields, as libjpeg expects when its buffer is
// full; free_in_buffer is not meaningful at that moment.
void JpegAppend(jpeg_compress_struct *info, std::vector<unsigned char> &out, JOCTET *buffer, size_t size) {
    out.insert(out.end(), buffer, buffer + size);
    info->dest->next_output_byte = buffer;
    info->dest->free_in_buffer = size;
}

// The JPEG of cairo's pixels (one native 32-bit word each, red, green and blue from its value) as
// the image library writes it: grey in one channel where every pixel is grey; at the four
// qualities, the library's tables, chroma sampling and transform, so that the picture decodes to
// the same pixels; a progressive file when asked; the resolution as dots per inch.
bool EncodeJpeg(const unsigned char *data, int32_t w, int32_t h, int32_t stride, int32_t quality, bool progressive,
                unsigned dpi, std::vector<unsigned char> &out) {
    static constexpr int kQualities[] = {25, 50, 75, 95};
    // Out-of-range qualities go to the nearest end: 7 uses index 3, so 95.
    const int q = kQualities[std::clamp(quality, 0, 3)];
    auto pixel = [&](int32_t x, int32_t y) {
        // The row offset is in bytes, as the stride may include padding; only then is the row read
        // as 32-bit words.
        return reinterpret_cast<const uint32_t *>(data + static_cast<ptrdiff_t>(y) * stride)[x];
    };
    // Stops at the first coloured pixel. The top byte is masked out since cairo leaves it
    // undefined in this format.
    bool grey = true;
    for (int32_t y = 0; grey && y < h; ++y)
        for (int32_t x = 0; grey && x < w; ++x) {
            const uint32_t p = pixel(x, y);
            grey = ((p >> 16) & 0xFF) == ((p >> 8) & 0xFF) && (p & 0xFF) == ((p >> 8) & 0xFF);
        }
    const int channels = grey ? 1 : 3;
    // The row and the buffer are made before setjmp, because a long jump past a destructor is
    // undefined behaviour.
    std::vector<unsigned char> row(static_cast<size_t>(w) * static_cast<size_t>(channels));
    std::vector<JOCTET> buffer(16384);
    out.clear();

    jpeg_compress_struct info{};
    JpegFailure failure{};
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = &JpegFailed;
    jpeg_destination_mgr destination{};
    struct Sink {
        std::vector<unsigned char> *out;
        std::vector<JOCTET> *buffer;
    } sink{&out, &buffer};
    // The callbacks are captureless lambdas, as C function pointers demand, so they reach the
    // output through client_data.
    info.client_data = &sink;
    destination.init_destination = [](j_compress_ptr c) {
        auto *k = static_cast<Sink *>(c->client_data);
        c->dest->next_output_byte = k->buffer->data();
        c->dest->free_in_buffer = k->buffer->size();
    };
    destination.empty_output_buffer = [](j_compress_ptr c) -> boolean {
        auto *k = static_cast<Sink *>(c->client_data);
        JpegAppend(c, *k->out, k->buffer->data(), k->buffer->size());
        return TRUE;
    };
    // Appends only the used part of the last buffer: with 6384 of 16384 bytes free, 10000 are
    // added.
    destination.term_destination = [](j_compress_ptr c) {
        auto *k = static_cast<Sink *>(c->client_data);
        k->out->insert(k->out->end(), k->buffer->data(),
                       k->buffer->data() + (k->buffer->size() - c->dest->free_in_buffer));
    };
    // Nothing with a destructor is made between here and the last long jump.
    if (setjmp(failure.back)) {
        // Every libjpeg error after this point arrives here. Bytes already appended are dropped,
        // so the caller gets an empty output with the false.
        jpeg_destroy_compress(&info);
        out.clear();
        return false;
    }
    jpeg_create_compress(&info);
    // Set after jpeg_create_compress, which zeroes the struct apart from err and client_data.
    info.dest = &destination;
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = channels;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // Needs the input colour space set above, from which it chooses the JPEG's own. It also resets
    // the other parameters, so every adjustment has to follow it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, q, TRUE);
    // The library's writer: the fast transform below quality 90, full chroma from 90 up. A
    // snapshot is decoded at once and only its pixels are kept, which Huffman tables made for the
    // picture would not change: the standard tables spare the pass that measures it (a
    // progressive encoding makes its own all the same).
    info.dct_method = q < 90 ? JDCT_IFAST : JDCT_ISLOW;
    // The defaults halve the chroma in both directions for colour; factors of 1 everywhere keep it
    // whole. Of the four qualities only 95 gets here.
    if (q >= 90)
        for (int i = 0; i < info.num_components; ++i) {
            info.comp_info[i].h_samp_factor = 1;
            info.comp_info[i].v_samp_factor = 1;
        }
    info.optimize_coding = FALSE;
    info.write_JFIF_header = TRUE;
    info.density_unit = 1;
    // The JFIF density field has 16 bits, so larger values are capped instead of wrapping.
    info.X_density = static_cast<UINT16>(std::min(dpi, 65535u));
    info.Y_density = info.X_density;
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    // next_scanline is advanced by jpeg_write_scanlines, which makes it the loop's counter.
    while (info.next_scanline < info.image_height) {
        const auto y = static_cast<int32_t>(info.next_scanline);
        for (int32_t x = 0; x < w; ++x) {
            const uint32_t p = pixel(x, y);
            if (grey) {
                // All three colour bytes are equal in a grey picture, so the lowest one will do:
                // 0x808080 gives 0x80.
                row[static_cast<size_t>(x)] = static_cast<unsigned char>(p);
            } else {
                unsigned char *o = &row[static_cast<size_t>(x) * 3];
                o[0] = static_cast<unsigned char>(p >> 16);
                o[1] = static_cast<unsigned char>(p >> 8);
                o[2] = static_cast<unsigned char>(p);
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace snapshots

// The pixels of one snapshot (white at first) and the record the tests read.
class SnapshotPixels {
public:
    // Takes the record by value, completes it with bounds and pixel size, and moves it into the
    // shared list. The index is the list's size before the push, hence the new record's place.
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
        // Scales by the rounded pixel size, not by the resolution, so the bounds fill the image
        // exactly: 100 points on 209 pixels give 2.09, not 2.0833. The translation then puts the
        // top left corner of the bounds at pixel 0, 0.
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
    // Refuses an item of another database, a null database or an invalid UID, and records only
    // items that were passed to the renderer.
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
        // The exchange clears the fault as it reads it, so it hits one export only. A null stream
        // or a failed cairo context returns earlier and leaves the fault pending.
        if (std::exchange(snapshots::TheState().failNext, false))
            return kFailure;
        // Counts attempts that reach the encoder, including those that fail there or in the
        // stream.
        ++Record().jpegExports;
        // cairo requires a flush before the pixels are read directly.
        cairo_surface_flush(fSurface);
        const int32_t w = cairo_image_surface_get_width(fSurface), h = cairo_image_surface_get_height(fSurface);
        std::vector<unsigned char> encoded;
        if (!snapshots::EncodeJpeg(cairo_image_surface_get_data(fSurface), w, h,
                                   cairo_image_surface_get_stride(fSurface), quality, encoding == 1,
                                   static_cast<unsigned>(std::lround(fResolution)), encoded))
            return kFailure;
        WriteStreamBytes(stream, encoded.data(), encoded.size());
        stream->Flush();
        // A write error shows only in the stream's state, so it is read after the flush.
        return stream->GetStreamState() == IXferBytes::kStreamStateFailure ? kFailure : kSuccess;
    }

private:
    // Looked up anew each time, since another snapshot's push may move the records in memory.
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

bool Snapshots::EncodeJpeg(const unsigned char *pixels, int32_t width, int32_t height, int32_t stride, int32_t quality,
                           bool progressive, unsigned dpi, std::vector<unsigned char> &out) {
    // The same encoder that an export runs, without a snapshot or a stream.
    return snapshots::EncodeJpeg(pixels, width, height, stride, quality, progressive, dpi, out);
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
    // Keeps the sides above zero, because SnapshotPixels divides by them. At 72 dpi and scale 1, a
    // side of 0.001 rounds up to one pixel. A right edge left of the left edge is corrected the
    // same way.
    return PMRect(r.Left(), r.Top(), std::max(r.Right(), r.Left() + 1e-3), std::max(r.Bottom(), r.Top() + 1e-3));
}

} // namespace snapshot_utils

// Takes the bounds from the item itself. For an invalid item they start from a default rectangle,
// Draw refuses, and the result is a small white image whose record lists nothing drawn.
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
    // The item may carry only a database: with kInvalidUID the image starts blank, and later Draw
    // calls can still add items of that database.
    if (item.GetUID() != kInvalidUID)
        (void)fPixels->Draw(item);
}

SnapshotUtils::~SnapshotUtils() {
    // Only the pixels go; the record stays in the shared list.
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
