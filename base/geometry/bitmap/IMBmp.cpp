/*
 * Keeps a current image and the copy taken when it was loaded, and measures, encodes, scales,
 * edits and copies them through Magick++. A load or copy fills the current image and then passes
 * through TakeLoadedImage, which fills the caches and takes the second copy that Resize starts
 * from. Pixel edits drop the prepared pixel blocks and raise m_modified, and that flag makes
 * GetDataLength encode again instead of answering from its cache. Magick++ reports errors by
 * exception, which the operations turn into ZTErr codes or an emptied image. Work on an empty
 * bitmap mostly does nothing and returns 0.
 */
#include "base/geometry/bitmap/IMBmp.h"

#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/BitmapSupport.h"
#include "base/geometry/bitmap/ByteStream.h"
#include "base/geometry/bitmap/IMBmpImages.h"
#include "base/geometry/bitmap/IRBList.h"
#include "base/geometry/bitmap/ImageResource.h"
#include "base/geometry/bitmap/PlainPng.h"
#include "base/geometry/bitmap/ZTDrawableBitmap.h"
#include "base/geometry/bitmap/ZTDrawableBitmapWin.h"
#include "platform/sys/BitmapHandle.h"
#include "platform/sys/Memory.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

// --- IZentBitmap ----------------------------------------------------------------------------

IZentBitmap::~IZentBitmap() = default;

// Because this is noexcept, a null block makes the new expression yield null without running the
// constructor.
void *IZentBitmap::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

// Blocks from the operator new above go back to the same allocator. The destructor is virtual, so
// deleting through the interface pointer also ends up here.
void IZentBitmap::operator delete(void *block) noexcept {
    psys::Free(block);
}

// --- helpers --------------------------------------------------------------------------------

namespace {

using Magick::Image;

// An empty image in place of whatever the variable held.
void MakeEmpty(Image &image) {
    try {
        // Only this variable's share of the old pixels is given up; another Image sharing them
        // keeps them.
        image = Image();
    } catch (...) {
        // Keeping the old image is all that is left when even an empty one cannot be made.
    }
}

// A default-made Image has no columns and no rows, and that state stands for "no image" in this
// class.
bool HasPixels(const Image &image) {
    return image.columns() != 0 && image.rows() != 0;
}

// The unit is set together with the numbers, because an image may count in pixels per centimetre,
// where 300 would mean 762 dpi.
void SetImageDensity(Image &image, int32_t x, int32_t y) {
    image.density(Magick::Geometry(static_cast<std::size_t>(x), static_cast<std::size_t>(y)));
    image.resolutionUnits(MagickCore::PixelsPerInchResolution);
}

// Matches the whole name, case included. It does not fully reverse FormatName: id 1 is written as
// BMP and reads back as 0, and ids 7 to 10 are written as TIFF and read back as 6.
int32_t FormatIdOf(const std::string &name) {
    static const struct {
        const char *name;
        int32_t id;
    } kIds[] = {{"BMP", 0},  {"GIF", 2},  {"JPG", 3},   {"JPEG", 3},  {"PICT", 4},   {"PNG", 5},
                {"TIFF", 6}, {"EPS", 11}, {"RGBA", 14}, {"PNG8", 15}, {"PNG24", 16}, {"PNG32", 17}};
    for (const auto &entry : kIds)
        if (name == entry.name)
            return entry.id;
    return -1;
}

// The attributes of the current image that a rescale from the loaded image must keep.
struct ImageAttributes {
    std::string magick;
    double xResolution = 0;
    double yResolution = 0;
    MagickCore::ResolutionType units = MagickCore::UndefinedResolution;
    std::size_t quality = 0;

    // constImage reads the fields without giving the image a private copy of shared pixels.
    explicit ImageAttributes(const Image &image)
        : magick(image.magick()), xResolution(image.constImage()->x_resolution),
          yResolution(image.constImage()->y_resolution), units(image.constImage()->units), quality(image.quality()) {}

    void ApplyTo(Image &image) const {
        if (!magick.empty() && image.magick() != magick)
            image.magick(magick);
        // These fields are written straight into the core image, past Magick++'s copy-on-write.
        // The caller must have made the image private first, or an image sharing it would change
        // too.
        MagickCore::Image *core = image.image();
        core->x_resolution = xResolution;
        core->y_resolution = yResolution;
        core->units = units;
        // 0 means that no quality was set, so there is nothing to carry over.
        if (quality != 0)
            image.quality(quality);
    }
};

// Bytes the resources take once spliced into a JPEG: APP13 segments of up to 32000 bytes,
// each with 18 bytes of marker, length and identifier.
int64_t SplicedResourceBytes(int64_t resourceBytes) {
    // The division rounds up: 40000 bytes need (40000 + 31999) / 32000 = 2 segments and take 40036
    // bytes, while 0 bytes need no segment.
    return resourceBytes + 18 * ((resourceBytes + 31999) / 32000);
}

} // namespace

// --- construction ---------------------------------------------------------------------------

void IMBmp::InitFields() {
    // The pointers are overwritten, not freed, so whatever they own must be released before this
    // runs. m_images is left out because the holder lives as long as the bitmap.
    m_resources = nullptr;
    m_format.Empty();
    m_resolutionX = 0;
    m_resolutionY = 0;
    m_quality = 100;
    m_bitsPerPixel = 0;
    m_conversionActive = 0;
    m_creator.Empty();
    m_modified = 0;
    m_dataLength = 0;
    m_drawable = nullptr;
    m_loadDepth = 0;
}

// BitmapMagickStart runs before the holder is made, as the holder contains Magick++ images. A
// failed allocation and an exception from the images' constructors both end in a null m_images,
// for which IsValid answers false.
IMBmp::IMBmp() : m_images(nullptr) {
    InitFields();
    BitmapMagickStart();
    try {
        m_images = new (std::nothrow) IMBmpImages;
    } catch (...) {
        m_images = nullptr;
    }
}

// Delegating first gives CopyFrom initialised pointers, which its Clear needs. The result code of
// the copy is not passed on.
IMBmp::IMBmp(IZentBitmap *source) : IMBmp() {
    CopyFrom(source);
}

// A width or height of zero or less leaves the bitmap empty.
IMBmp::IMBmp(int32_t width, int32_t height, int32_t red, int32_t green, int32_t blue) : IMBmp() {
    if (!m_images || width <= 0 || height <= 0)
        return;
    // Clamped before the cast, so that 70000 becomes 65535 and -1 becomes 0 instead of wrapping
    // round in an unsigned type.
    auto quantum = [](int32_t v) { return static_cast<MagickCore::Quantum>(std::clamp(v, 0, 65535)); };
    try {
        m_images->image = Image(Magick::Geometry(static_cast<std::size_t>(width), static_cast<std::size_t>(height)),
                                Magick::Color(quantum(red), quantum(green), quantum(blue)));
        m_format = ZTString("XC");
        // A canvas has no source data whose size could be reported, so the flag makes
        // GetDataLength encode it. The loaded image stays empty, and Resize then scales the canvas
        // itself.
        m_modified = 1;
    } catch (...) {
        MakeEmpty(m_images->image);
    }
}

IMBmp::~IMBmp() {
    // The images go with their holder: empty ones made in their place would be thrown away.
    ReleaseResources();
    // The drawable was made with a pointer to this bitmap, so it goes while the images still
    // exist.
    psys::Delete(m_drawable);
    m_drawable = nullptr;
    delete m_images;
}

// --- state ----------------------------------------------------------------------------------

void IMBmp::ResetAll(bool keepConversionFlag) {
    ReleaseResources();
    m_rgbPixels.Clear();
    m_argbPixels.Clear();
    psys::Delete(m_drawable);
    m_drawable = nullptr;
    if (m_images) {
        MakeEmpty(m_images->image);
        MakeEmpty(m_images->loadedImage);
    }
    // InitFields zeroes both values, so they are set aside here. The depth is put back in every
    // case, because a reset can happen inside a nested load that is still being counted.
    const int32_t conversion = m_conversionActive;
    const int32_t depth = m_loadDepth;
    InitFields();
    m_loadDepth = depth;
    if (keepConversionFlag)
        m_conversionActive = conversion;
}

int32_t IMBmp::Clear() {
    ResetAll(false);
    return 0;
}

// A null holder and an image without area both count as no bitmap, so callers need no separate
// null test of m_images after this.
bool IMBmp::IsValid() {
    return m_images && HasPixels(m_images->image);
}

void IMBmp::ReleaseResources() {
    if (m_resources) {
        m_resources->ReleaseAll();
        psys::Delete(m_resources);
        // Back to null, so that a later call, such as the destructor's after a Clear, finds
        // nothing to free.
        m_resources = nullptr;
    }
}

// Only the length decides: of two texts equally long, the one set first stays.
void IMBmp::SetCreator(const ZTWString &creator) {
    if (creator.GetLength() > m_creator.GetLength())
        m_creator = creator;
}

// The bitmap keeps ownership, so a pointer handed out here is dead after the next Clear. When
// creation gives null, the next call tries again.
ZTDrawableBitmapWin *IMBmp::GetDrawable() {
    if (!m_drawable)
        m_drawable = psys::New<ZTDrawableBitmapWin>(this);
    return m_drawable;
}

// The result is never null and needs no freeing. Ids without a case of their own, such as 5, 12 or
// -1, give PNG.
const char *IMBmp::FormatName(int32_t format) {
    switch (format) {
    case 0:
    case 1:
        return "BMP";
    case 2:
        return "GIF";
    case 3:
        return "JPEG";
    case 4:
        return "PICT";
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        return "TIFF";
    case 11:
        return "EPS";
    case 14:
        return "RGBA";
    case 15:
        return "PNG8";
    case 16:
        return "PNG24";
    case 17:
        return "PNG32";
    default:
        return "PNG";
    }
}

void IMBmp::TakeLoadedImage(bool measure) {
    // Without a usable image nothing of the earlier state may remain, so caches, resources and the
    // conversion flag go as well.
    if (!IsValid()) {
        ResetAll(false);
        return;
    }
    Image &image = m_images->image;
    try {
        image.modifyImage();
        m_format = ZTString(image.magick().c_str());
    } catch (...) {
        m_format.Empty();
    }
    // The getters read the image itself, so the caches describe the new content from here on.
    GetResolution(m_resolutionX, m_resolutionY);
    GetQuality(m_quality);
    GetBitsPerPixel(m_bitsPerPixel);
    // XC is the name of a plain colour canvas, not of encoded data, so its length has to come from
    // an encoding.
    if (m_format.EqualsText("XC"))
        m_modified = 1;
    // The path for copies: the zero length and the set flag make the first GetDataLength do the
    // encoding that is skipped here.
    if (!measure) {
        m_images->loadedImage = image;
        m_dataLength = 0;
        m_modified = 1;
        return;
    }
    // With m_modified still clear this takes the size of the data that was read; with it set, as
    // for a canvas or a converted handle, it encodes the image.
    GetDataLength();
    // Both images share their pixels until one of them is changed, so the second copy costs little
    // at this point.
    m_images->loadedImage = image;
    m_modified = 0;
}

// --- size and attributes --------------------------------------------------------------------

int32_t IMBmp::GetSize(int32_t &width, int32_t &height) {
    // Zeroed first, so an empty bitmap reports 0 x 0 along with the result 0.
    width = 0;
    height = 0;
    if (IsValid()) {
        width = static_cast<int32_t>(m_images->image.columns());
        height = static_cast<int32_t>(m_images->image.rows());
    }
    return 0;
}

int32_t IMBmp::GetSizeMM(double &width, double &height) {
    width = 0;
    height = 0;
    if (IsValid()) {
        int32_t w = 0, h = 0, x = 72, y = 72;
        GetSize(w, h);
        GetResolution(x, y);
        // Pixels divided by dots per inch give inches of 25.4 mm: 600 pixels at 300 dpi are 2
        // inches, or 50.8 mm.
        width = static_cast<double>(w) / x * 25.4;
        height = static_cast<double>(h) / y * 25.4;
    }
    return 0;
}

// An empty bitmap leaves the argument as it was passed, so callers should hand in an initialised
// value. GetResolution and GetQuality behave the same way.
int32_t IMBmp::GetBitsPerPixel(int16_t &bitsPerPixel) {
    if (IsValid())
        bitsPerPixel = BitmapImageBitsPerPixel(m_images->image);
    return 0;
}

// -1 stands both for an empty bitmap and for a name outside the table, such as the XC of a colour
// canvas.
int32_t IMBmp::GetFormat(int32_t &format) {
    format = IsValid() ? FormatIdOf(m_images->image.magick()) : -1;
    return 0;
}

// Only the name that selects the next encoder changes; no pixel is converted here. m_format
// follows when GetDataLength or Encode next refreshes the caches. Setting the same format again
// keeps the measured length valid.
int32_t IMBmp::SetFormat(int32_t format) {
    if (!IsValid())
        return 0;
    try {
        const char *name = FormatName(format);
        if (m_images->image.magick() != name) {
            m_images->image.magick(name);
            m_modified = 1;
        }
    } catch (...) {
        return ZTErr::ALLOCERR;
    }
    return 0;
}

int32_t IMBmp::GetResolution(int32_t &x, int32_t &y) {
    if (IsValid())
        BitmapImageDensity(m_images->image, x, y);
    return 0;
}

int32_t IMBmp::SetResolution(int32_t x, int32_t y) {
    // A negative resolution means nothing to the image library either.
    if (!IsValid() || x <= 0 || y <= 0 || (x == m_resolutionX && y == m_resolutionY))
        return 0;
    try {
        SetImageDensity(m_images->image, x, y);
    } catch (...) {
        return ZTErr::ALLOCERR;
    }
    // Stored after the image has taken the density, so an exception leaves the cached values
    // unchanged.
    m_resolutionX = x;
    m_resolutionY = y;
    m_modified = 1;
    return 0;
}

int32_t IMBmp::GetQuality(int16_t &quality) {
    if (IsValid()) {
        const std::size_t q = m_images->image.quality();
        // The image library uses 0 for "not set", which is reported as 100, as is anything above
        // 100; 85 stays 85.
        quality = q == 0 || q > 100 ? 100 : static_cast<int16_t>(q);
    }
    return 0;
}

// Zero and negative values are ignored and still return 0, since 0 would mean "not set" to the
// image.
int32_t IMBmp::SetQuality(int16_t quality) {
    if (!IsValid() || quality <= 0 || quality == m_quality)
        return 0;
    try {
        m_images->image.quality(static_cast<std::size_t>(quality));
    } catch (...) {
        return ZTErr::ALLOCERR;
    }
    m_quality = quality;
    m_modified = 1;
    return 0;
}

// --- encoded length and encoding ------------------------------------------------------------

int32_t IMBmp::GetDataLength() {
    // Encoding is costly, so it happens only after a change or while no length is known; otherwise
    // the cached number is returned.
    if (IsValid() && (m_modified || m_dataLength == 0)) {
        Image &image = m_images->image;
        try {
            // The values are gathered in locals and stored together once the length is known, so
            // that a throwing encoder does not leave half of the caches updated.
            int32_t x = m_resolutionX, y = m_resolutionY;
            int16_t bits = m_bitsPerPixel;
            GetResolution(x, y);
            GetBitsPerPixel(bits);
            int32_t length = 0;
            if (m_modified) {
                // Measured as the encoding below makes it.
                std::vector<unsigned char> plain;
                Magick::Blob blob;
                // EncodePlainPng gets the first try at a PNG, and the library writes the image
                // when it declines. Encode tries it as well, so changing the choice in one place
                // would make measured and written lengths differ.
                const bool direct = image.magick() == "PNG" && EncodePlainPng(image, plain);
                if (!direct)
                    image.write(&blob);
                length = static_cast<int32_t>(std::min<std::size_t>(direct ? plain.size() : blob.length(), INT32_MAX));
            } else {
                // The size of the data the image was read from.
                const auto size = static_cast<int64_t>(image.fileSize());
                length = static_cast<int32_t>(std::clamp<int64_t>(size, 0, INT32_MAX));
            }
            const std::string name = image.magick();
            m_resolutionX = x;
            m_resolutionY = y;
            m_bitsPerPixel = bits;
            m_dataLength = length;
            m_format = ZTString(name.c_str());
            // From now on the cached length is returned until an edit raises the flag again.
            m_modified = 0;
        } catch (...) {
            // The cache stays as it was.
        }
    }
    return m_dataLength;
}

int32_t IMBmp::TakeFormatAndResolution(int32_t format, int32_t resolution) {
    // The image is used without a check, so callers must have made sure that the bitmap is valid.
    Image &image = m_images->image;
    const char *name = FormatName(format);
    if (image.magick() != name) {
        image.magick(name);
        m_modified = 1;
    }
    int32_t x = 0, y = 0;
    GetResolution(x, y);
    // A resolution of 0 keeps what the image has. Differing on one axis is enough to set both.
    if (resolution != 0 && (resolution != x || resolution != y)) {
        if (int32_t rc = SetResolution(resolution, resolution))
            return rc;
        m_modified = 1;
    }
    return 0;
}

// More than a query: the bitmap itself takes on the format, the resolution and, for JPEG, the
// quality it is measured with, and keeps them afterwards.
int32_t IMBmp::GetEncodedSize(int32_t &length, int32_t format, int32_t resolution, int32_t quality) {
    length = 0;
    if (!IsValid())
        return 0;
    try {
        if (int32_t rc = TakeFormatAndResolution(format, resolution))
            return rc;
        if (format == ZENTBITMAP_FORMAT_JPEG && static_cast<int16_t>(quality) != m_quality) {
            if (int32_t rc = SetQuality(static_cast<int16_t>(quality)))
                return rc;
            m_modified = 1;
        }
        // Summed in 64 bits, so that adding the resource segments cannot overflow before the
        // result is capped at INT32_MAX.
        int64_t total = GetDataLength();
        if (format == ZENTBITMAP_FORMAT_JPEG && m_resources && m_resources->GetCount() > 0) {
            total += SplicedResourceBytes(m_resources->GetTotalLength());
        }
        length = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
    } catch (...) {
        return ZTErr::ALLOCERR;
    }
    return 0;
}

int32_t IMBmp::Encode(void *buffer, int32_t capacity, int32_t format, int32_t &written, int32_t resolution) {
    if (resolution == 0)
        resolution = 72;
    written = 0;
    if (!IsValid())
        return 0;
    Image &image = m_images->image;
    const bool withResources = format == ZENTBITMAP_FORMAT_JPEG && m_resources && m_resources->GetCount() > 0;
    try {
        if (int32_t rc = TakeFormatAndResolution(format, resolution))
            return rc;
        // The length comes from the encoding below; measuring first would encode twice.
        if (withResources)
            written = GetDataLength();
    } catch (...) {
        return ZTErr::ALLOCERR;
    }
    if (withResources)
        return EncodeJpegWithResources(buffer, capacity, resolution, written);
    try {
        int32_t x = m_resolutionX, y = m_resolutionY;
        int16_t bits = m_bitsPerPixel;
        GetResolution(x, y);
        GetBitsPerPixel(bits);
        Magick::Blob blob;
        std::vector<unsigned char> plain;
        const bool direct = format == ZENTBITMAP_FORMAT_PNG && EncodePlainPng(image, plain);
        if (!direct)
            image.write(&blob);
        const void *bytes = direct ? static_cast<const void *>(plain.data()) : blob.data();
        // The length of what was encoded now: an image that was not changed reports the size
        // of the data it was read from, which another encoder may have made.
        written = static_cast<int32_t>(std::min<std::size_t>(direct ? plain.size() : blob.length(), INT32_MAX));
        // A short buffer gets the first part only, while written keeps the full length: with room
        // for 1000 of 5000 bytes, 1000 are copied and written is 5000. A null buffer thus asks for
        // the length alone.
        if (buffer && capacity > 0)
            std::memcpy(buffer, bytes, static_cast<std::size_t>(std::min(capacity, written)));
        // What the length measure would have taken of this state.
        m_resolutionX = x;
        m_resolutionY = y;
        m_bitsPerPixel = bits;
        // Storing the length and clearing the flag spares the next GetDataLength a second encoding
        // of the same state.
        m_dataLength = written;
        m_format = ZTString(image.magick().c_str());
        m_modified = 0;
    } catch (...) {
        return ZTErr::ALLOCERR;
    }
    return 0;
}

int32_t IMBmp::EncodeJpegWithResources(void *buffer, int32_t capacity, int32_t resolution, int32_t &written) {
    int32_t total = 0;
    // Measured at quality 100, which the bitmap keeps from now on.
    int32_t rc = GetEncodedSize(total, ZENTBITMAP_FORMAT_JPEG, resolution, 100);
    // Set before the result is tested, so the caller gets a defined length on failure too.
    written = total;
    if (rc != 0)
        return rc;
    try {
        Magick::Blob blob;
        m_images->image.write(&blob);
        const int64_t needed =
            static_cast<int64_t>(blob.length()) + SplicedResourceBytes(m_resources->GetTotalLength());
        written = static_cast<int32_t>(std::min<int64_t>(needed, INT32_MAX));
        // Unlike the plain path, nothing is copied into a buffer that is too small. The result is
        // still 0, so the caller has to compare written with its capacity.
        if (!buffer || capacity < needed)
            return 0;
        ByteStream source(blob.data(), static_cast<int32_t>(blob.length()));
        ByteStream target(buffer, capacity);
        rc = InsertPhotoshopResources(source, target);
        // The real end of the spliced data replaces the computed length.
        if (rc == 0)
            written = target.position;
    } catch (...) {
        return ZTErr::ALLOCERR;
    }
    return rc;
}

// Uses the format, resolution and quality the image has now, and leaves the cached length and
// m_modified alone.
int32_t IMBmp::EncodeToBinary(ZTBinary &out) {
    out.Clear();
    if (!IsValid())
        return 0;
    try {
        Magick::Blob blob;
        m_images->image.write(&blob);
        // Larger results are refused, not cut short, since part of an encoded image would be of no
        // use.
        if (blob.length() > INT32_MAX)
            return ZTErr::ALLOCERR;
        return out.SetData(blob.data(), static_cast<uint32_t>(blob.length()));
    } catch (...) {
        return ZTErr::ALLOCERR;
    }
}

int32_t IMBmp::LoadBinary(const ZTBinary &in) {
    return LoadMemory(in.GetData(), static_cast<int32_t>(in.GetSize()));
}

int32_t IMBmp::SaveFile(const char *path, int32_t format, int32_t resolution) {
    if (resolution == 0)
        resolution = 72;
    if (!IsValid())
        return 0;
    Image &image = m_images->image;
    Magick::Blob blob;
    try {
        const char *name = FormatName(format);
        if (image.magick() != name)
            image.magick(name);
        int32_t x = 0, y = 0;
        BitmapImageDensity(image, x, y);
        if (x != resolution || y != resolution)
            SetImageDensity(image, resolution, resolution);
        // Always the bytes of this encoding: an image that never came from a file (a copy, a
        // converted handle) has no size of its own to go by.
        image.write(&blob);
    } catch (...) {
        return ZTErr::ALLOCERR;
    }
    if (blob.length() == 0)
        return 0;
    // Opened only once the encoding has succeeded, because "wb" empties an existing file at once.
    std::FILE *file = BitmapOpenFile(path, "wb");
    if (!file)
        return ZTErr::FILE_NOOPEN;
    const bool wrote = std::fwrite(blob.data(), 1, blob.length(), file) == blob.length();
    // fclose stands first so that the file is closed even after a short write. It also flushes
    // buffered bytes, so a full disk may show only here.
    if (std::fclose(file) != 0 || !wrote)
        return ZTErr::FILE_IOERR;
    // The splice works on the finished file by its path, so it has to come after the close.
    if (format == ZENTBITMAP_FORMAT_JPEG && m_resources && m_resources->GetCount() > 0)
        return InsertPhotoshopResourcesInFile(path);
    return 0;
}

// --- pixels ---------------------------------------------------------------------------------

int32_t IMBmp::GetPixels(ZTBinary &out, bool withAlpha) {
    out.Clear();
    if (!IsValid())
        return 0;
    // Each layout has its own block, filled on the first request and reused until an edit or a
    // reset clears it.
    ZTBinary &target = withAlpha ? m_argbPixels : m_rgbPixels;
    if (target.IsEmpty()) {
        int32_t w = 0, h = 0;
        GetSize(w, h);
        // Computed in 64 bits: 20000 x 20000 with alpha gives 1600000000 bytes and passes, while
        // 40000 x 40000 gives 6400000000 and is refused instead of wrapping to a small block.
        const uint64_t bytes = static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * (withAlpha ? 4u : 3u);
        if (bytes > UINT32_MAX)
            return ZTErr::ALLOCERR;
        if (int32_t rc = target.SetLength(static_cast<uint32_t>(bytes)))
            return rc;
        std::memset(target.GetData(), 0, bytes);
        try {
            // A private copy in an RGB colour space, as the host side's drawing expects.
            Image copy = m_images->image;
            copy.modifyImage();
            const MagickCore::ColorspaceType space = copy.colorSpace();
            // RGB and grey images are exported as they are; others, such as CMYK, are converted
            // first, because their channels do not hold red, green and blue.
            if (space != MagickCore::sRGBColorspace && space != MagickCore::RGBColorspace &&
                space != MagickCore::GRAYColorspace)
                copy.colorSpace(MagickCore::sRGBColorspace);
            // One byte per channel, rows packed without padding, which is exactly the size
            // reserved above.
            copy.write(0, 0, static_cast<std::size_t>(w), static_cast<std::size_t>(h), withAlpha ? "ARGB" : "RGB",
                       MagickCore::CharPixel, target.GetData());
        } catch (...) {
            // Only emptiness is tested on the next call, so a partly filled block left here would
            // pass for a finished one.
            target.Clear();
            return ZTErr::ALLOCERR;
        }
    }
    out.Assign(&target);
    return 0;
}

bool IMBmp::HasAlpha() {
    if (!IsValid())
        return false;
    // As long as no pixel block exists, the image's own alpha flag answers; afterwards the
    // presence of the ARGB block does.
    if (m_rgbPixels.IsEmpty() && m_argbPixels.IsEmpty())
        return m_images->image.matte();
    return !m_argbPixels.IsEmpty();
}

// --- scaling and other changes --------------------------------------------------------------

int32_t IMBmp::Resize(int32_t width, int32_t height) {
    if (!IsValid())
        return 0;
    int32_t w = 0, h = 0;
    GetSize(w, h);
    // A box without area has no size to fit into.
    if ((width == w && height == h) || width <= 0 || height <= 0)
        return 0;
    Image &image = m_images->image;
    try {
        if (HasPixels(m_images->loadedImage)) {
            // Start from the loaded pixels, keeping what was set on the image since.
            const ImageAttributes attributes(image);
            image = m_images->loadedImage;
            // The assignment only shares the loaded pixels. The image must become private before
            // ApplyTo writes into its core fields, or the loaded copy would be altered too.
            image.modifyImage();
            attributes.ApplyTo(image);
            // The ratio below needs the size of the loaded image, which may differ from that of
            // the image it replaced.
            GetSize(w, h);
        }
        // The larger ratio wins, so both sides fit the box and the proportions stay: 2000 x 1000
        // into 500 x 500 gives m = 4 and a result of 500 x 250.
        const double m = std::max(static_cast<double>(w) / width, static_cast<double>(h) / height);
        // A difference of up to two percent is not worth resampling: a width of 1010 for a box of
        // 1000 gives 1.01 and stays 1010.
        if (m < 0.98 || m > 1.02) {
            // Adding 0.5 rounds to the nearest pixel, and the lower bound keeps thin images alive:
            // 1000 x 1 into 100 x 100 would otherwise get a height of 0.
            const auto boxW = std::max<int64_t>(1, static_cast<int64_t>(w / m + 0.5));
            const auto boxH = std::max<int64_t>(1, static_cast<int64_t>(h / m + 0.5));
            image.resize(Magick::Geometry(static_cast<std::size_t>(boxW), static_cast<std::size_t>(boxH)));
        }
    } catch (...) {
        // The image may already have been replaced by the loaded one, so the cached length no
        // longer describes it.
        m_modified = 1;
        return ZTErr::ALLOCERR;
    }
    MarkChanged();
    return 0;
}

void IMBmp::MarkChanged() {
    // m_dataLength keeps its old number, which GetDataLength disregards while m_modified is set.
    m_rgbPixels.Clear();
    m_argbPixels.Clear();
    m_modified = 1;
}

template <typename Change> int32_t IMBmp::ChangeImage(Change &&change) {
    if (!IsValid())
        return 0;
    try {
        // Only the current image is passed in. Magick++ detaches shared pixels before changing
        // them, so the loaded copy stays as it was.
        change(m_images->image);
    } catch (...) {
        return ZTErr::ALLOCERR;
    }
    MarkChanged();
    return 0;
}

// 65446 and -90 share their low 16 bits and therefore turn the image the same way.
int32_t IMBmp::Rotate(int32_t angle) {
    // Signed, so that -90 turns back by a quarter rather than by 286 degrees.
    return ChangeImage([angle](Image &image) { image.rotate(static_cast<double>(static_cast<int16_t>(angle))); });
}

int32_t IMBmp::Mirror(int32_t flag) {
    return ChangeImage([flag](Image &image) {
        if (flag)
            image.flip();
        else
            image.flop();
    });
}

int32_t IMBmp::Crop(int32_t x, int32_t y, int32_t width, int32_t height) {
    if (!IsValid())
        return 0;
    int32_t w = 0, h = 0;
    GetSize(w, h);
    // The unsigned comparison also catches negative values: -1 becomes 4294967295, exceeds the
    // width and so selects the full width.
    if (static_cast<uint32_t>(width) > static_cast<uint32_t>(w))
        width = w;
    if (static_cast<uint32_t>(height) > static_cast<uint32_t>(h))
        height = h;
    // An offset outside the image is the image library's error too.
    if (x < 0 || y < 0 || x >= w || y >= h || width == 0 || height == 0)
        return ZTErr::ALLOCERR;
    return ChangeImage([=](Image &image) {
        // A rectangle reaching past the edge is cut to the overlap: x = 80 and width 50 on an
        // image 100 pixels wide leave 20 columns.
        image.crop(Magick::Geometry(static_cast<std::size_t>(width), static_cast<std::size_t>(height), x, y));
        // A crop keeps the old canvas size and the offset in the page geometry. Resetting it makes
        // the cut piece an image of its own that starts at 0, 0.
        image.page(Magick::Geometry(0, 0, 0, 0));
    });
}

int32_t IMBmp::MakeTransparent(int32_t red, int32_t green, int32_t blue) {
    auto quantum = [](int32_t v) { return static_cast<MagickCore::Quantum>(std::clamp(v, 0, 65535)); };
    return ChangeImage(
        [&](Image &image) { image.transparent(Magick::Color(quantum(red), quantum(green), quantum(blue))); });
}

// --- copying --------------------------------------------------------------------------------

int32_t IMBmp::CopyFrom(IZentBitmap *source) {
    // Copying a bitmap onto itself would empty it first.
    if (source == this)
        return 0;
    int32_t result = Clear();
    m_conversionActive = 0;
    // A null source, or one of another class, gives a null pointer here; the bitmap then stays
    // emptied and the result is 0.
    auto *from = dynamic_cast<IMBmp *>(source);
    if (result != 0 || !from)
        return result;
    if (!m_images)
        return ZTErr::ALLOCERR;
    bool copyFailed = false;
    try {
        // Clear has left the image empty.
        if (from->IsValid()) {
            try {
                m_images->image = from->m_images->image;
                // The assignment shares the source's pixels; this gives the copy its own.
                m_images->image.modifyImage();
                m_modified = 1;
            } catch (...) {
                MakeEmpty(m_images->image);
                copyFailed = true;
            }
            // Also called after a failed copy, when the empty image makes it reset the whole
            // state.
            TakeLoadedImage(false);
        }
        // Creator and resources follow TakeLoadedImage, because its reset after a failed copy
        // would wipe them. A source without an image still hands both on.
        m_creator = from->m_creator;
        if (from->m_resources && from->m_resources->GetCount() > 0) {
            m_resources = psys::New<IRBList>();
            // A partly filled list stays in m_resources, where ReleaseResources frees it later.
            if (!m_resources || m_resources->AppendCopies(*from->m_resources) != 0)
                return ZTErr::FILE_NOOPEN;
        }
    } catch (...) {
        return ZTErr::FILE_NOOPEN;
    }
    return copyFailed ? ZTErr::ALLOCERR : 0;
}

int32_t IMBmp::FromHBITMAP(const psys::BitmapHandle *handle) {
    const int32_t result = Clear();
    psys::BitmapInfo info;
    // A handle that cannot be read leaves an emptied bitmap and the result 0, not an error.
    if (!psys::GetBitmapInfo(handle, info) || !m_images)
        return result;
    try {
        const std::size_t w = static_cast<std::size_t>(info.width);
        const std::size_t h = static_cast<std::size_t>(info.height);
        ZTBinary section;
        if (section.SetLength(static_cast<uint32_t>(w * h * 4)) != 0 ||
            !psys::CopyBitmapPixels(handle, section.GetData()))
            return ZTErr::DATA_FORMUNSUPP;
        Image &image = m_images->image;
        // The white canvas supplies the size and the pixel storage; the import below overwrites
        // its colour.
        image = Image(Magick::Geometry(w, h), Magick::Color(65535, 65535, 65535));
        image.magick("BMP");
        // The pixels come in as 8-bit samples, whatever depth the handle reports.
        image.depth(8);
        SetImageDensity(image, 72, 72);
        // ImportImagePixels writes into the core image directly, so the image must not share its
        // pixels at that point.
        image.modifyImage();
        if (!MagickCore::ImportImagePixels(image.image(), 0, 0, w, h, "BGRA", MagickCore::CharPixel,
                                           section.GetData())) {
            Clear();
            return ZTErr::DATA_FORMUNSUPP;
        }
        // No encoded source exists, so the flag makes TakeLoadedImage measure by encoding instead
        // of asking for a file size.
        m_modified = 1;
        TakeLoadedImage();
    } catch (...) {
        Clear();
        return ZTErr::DATA_FORMUNSUPP;
    }
    return result;
}

void IMBmp::MakeEmptyImage() {
    // Unlike Clear, this leaves caches, resources and creator in place, though IsValid turns false
    // at once.
    if (m_images)
        MakeEmpty(m_images->image);
}
