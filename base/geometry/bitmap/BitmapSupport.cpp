/*
 * Wraps ImageMagick decoding in format, resource and time limits, and reads image files into
 * memory. Both decoding calls go through ReadAllowed, which matches the signature against
 * kSignatures, makes sure BitmapMagickStart has run, and hooks a DecodeClock on its stack to
 * ImageMagick's progress callback. BitmapDecode and BitmapPing differ only in the flag they pass
 * to it. The other functions derive density and depth from an image, and open or load files after
 * mapping their path text.
 */
#include "base/geometry/bitmap/BitmapSupport.h"

#include "base/core/object/ZTSessionSettings.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Memory.h"
#include "platform/sys/Settings.h"

#include <Magick++.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sys/stat.h>

namespace {

// A positive number from a setting, else the fallback.
MagickCore::MagickSizeType SettingNumber(const char *name, MagickCore::MagickSizeType fallback) {
    const std::string text = psys::GetSetting(name);
    if (text.empty())
        return fallback;
    char *end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    // The whole text must be a number, so 256 is accepted while 256MB, like 0, gives the fallback.
    if (end == text.c_str() || *end != '\0' || value == 0)
        return fallback;
    return static_cast<MagickCore::MagickSizeType>(value);
}

// Never raises a limit above what the system's own policy allows.
void Limit(MagickCore::ResourceType type, MagickCore::MagickSizeType value) {
    const MagickCore::MagickSizeType current = MagickCore::GetMagickResourceLimit(type);
    // With a current limit of 128 MiB a value of 256 MiB changes nothing, and one of 64 MiB is
    // applied.
    if (current == 0 || value < current)
        MagickCore::SetMagickResourceLimit(type, value);
}

// Seconds one decode may take (ZTSessionSettings::decodeTimeLimit); 0 for no limit.
// ImageMagick's own time resource counts from the first image of the process and then ends the
// process, which suits a command but not a client that runs all day, so the limit is kept in the
// session's settings and checked per decode.

struct DecodeClock {
    std::chrono::steady_clock::time_point deadline;
    // Tells a stop by the clock apart from a read that ended by itself.
    bool expired = false;
};

MagickCore::MagickBooleanType CheckDecodeClock(const char *, const MagickCore::MagickOffsetType,
                                               const MagickCore::MagickSizeType, void *data) {
    auto *clock = static_cast<DecodeClock *>(data);
    // Runs only when a coder reports progress, so a decode can pass its deadline until the next
    // report. Returning MagickFalse asks the coder to stop.
    if (std::chrono::steady_clock::now() >= clock->deadline) {
        clock->expired = true;
        return MagickCore::MagickFalse;
    }
    return MagickCore::MagickTrue;
}

// A limit in seconds from a setting, else the fallback.
double SettingSeconds(const char *name, double fallback) {
    const std::string text = psys::GetSetting(name);
    if (text.empty())
        return fallback;
    char *end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod also accepts nan and inf; the negated comparison rejects nan, and isfinite rejects
    // infinity.
    if (end == text.c_str() || *end != '\0' || !(value > 0.0) || !std::isfinite(value))
        return fallback;
    return value;
}

struct Signature {
    const char *format;
    const char *bytes;
    // Stored because some signatures contain a zero byte, where strlen would stop short.
    std::size_t length;
};

// The formats the system reads through ImageMagick. PostScript, PDF and everything else stay
// with the system's own readers and fallbacks.
const Signature kSignatures[] = {
    {"JPEG", "\xFF\xD8\xFF", 3},
    {"PNG", "\x89PNG\r\n\x1A\n", 8},
    {"GIF", "GIF87a", 6},
    {"GIF", "GIF89a", 6},
    {"BMP", "BM", 2},
    {"TIFF", "II*\0", 4},
    {"TIFF", "MM\0*", 4},
    {"PSD", "8BPS", 4},
};

} // namespace

void BitmapMagickStart() {
    static std::once_flag once;
    // Concurrent first callers wait here until the limits are in place. If the block throws, the
    // flag stays unset and the next call tries again.
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        using namespace MagickCore;
        Limit(MemoryResource, SettingNumber("IMAGE_LIMIT_MEMORY", 256ull << 20));
        Limit(MapResource, SettingNumber("IMAGE_LIMIT_MAP", 512ull << 20));
        Limit(DiskResource, SettingNumber("IMAGE_LIMIT_DISK", 1ull << 30));
        Limit(WidthResource, SettingNumber("IMAGE_LIMIT_WIDTH", 16384));
        Limit(HeightResource, SettingNumber("IMAGE_LIMIT_HEIGHT", 16384));
        Limit(AreaResource, SettingNumber("IMAGE_LIMIT_AREA", 128000000ull));
        Limit(ListLengthResource, SettingNumber("IMAGE_LIMIT_FRAMES", 64));
        // This overwrites decodeTimeLimit, so a value given to BitmapSetDecodeTimeLimit before the
        // first start is replaced.
        BitmapSetDecodeTimeLimit(SettingSeconds("IMAGE_LIMIT_TIME", 60.0));
        // Set directly rather than through Limit; 0 can only be the fallback here and leaves
        // ImageMagick's own thread count.
        const MagickSizeType threads = SettingNumber("IMAGE_LIMIT_THREADS", 0);
        if (threads != 0)
            SetMagickResourceLimit(ThreadResource, threads);
    });
}

void BitmapSetDecodeTimeLimit(double seconds) {
    ZTSettings().decodeTimeLimit = seconds > 0.0 && std::isfinite(seconds) ? seconds : 0.0;
}

double BitmapDecodeTimeLimit() {
    return ZTSettings().decodeTimeLimit;
}

const char *BitmapAllowedFormat(const void *bytes, std::size_t length) {
    if (!bytes)
        return nullptr;
    // The length test comes first, so memcmp does not read past the end of a short input.
    for (const Signature &s : kSignatures)
        if (length >= s.length && std::memcmp(bytes, s.bytes, s.length) == 0)
            return s.format;
    return nullptr;
}

namespace {

bool ReadAllowed(Magick::Image &image, const void *bytes, std::size_t length, bool headerOnly) {
    const char *format = BitmapAllowedFormat(bytes, length);
    if (!format)
        return false;
    BitmapMagickStart();
    Magick::Image decoded;
    // The format is named, so ImageMagick does not look for another coder in the bytes; only
    // the first frame (a PSD's merged image) is decoded.
    decoded.magick(format);
    decoded.subImage(0);
    decoded.subRange(1);
    decoded.quiet(true);
    DecodeClock clock;
    // Read after BitmapMagickStart, which stores the starting limit on its first run.
    const double limit = ZTSettings().decodeTimeLimit;
    if (limit > 0.0) {
        clock.deadline = std::chrono::steady_clock::now() +
                         std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                             std::chrono::duration<double>(limit));
        MagickCore::SetImageInfoProgressMonitor(decoded.imageInfo(), CheckDecodeClock, &clock);
    }
    // The clock lives on this stack: neither the options nor the image keep it.
    struct Unhook {
        Magick::Image &image;
        // Runs before clock and decoded are destroyed, also when the read throws. Copies of a
        // Magick::Image share the underlying image, so the callback comes off the caller's copy as
        // well; otherwise it would keep a pointer to a dead clock.
        ~Unhook() {
            MagickCore::SetImageInfoProgressMonitor(image.imageInfo(), nullptr, nullptr);
            if (image.isValid())
                MagickCore::SetImageProgressMonitor(image.image(), nullptr, nullptr);
        }
    } unhook{decoded};
    if (headerOnly)
        decoded.ping(Magick::Blob(bytes, length));
    else
        decoded.read(Magick::Blob(bytes, length));
    // A coder stopped by the clock may hand back what it read so far.
    if (clock.expired)
        throw Magick::ErrorResourceLimit("time limit exceeded");
    // Assigned last, so a read that throws leaves the caller's image as it was.
    image = decoded;
    return true;
}

} // namespace

bool BitmapDecode(Magick::Image &image, const void *bytes, std::size_t length) {
    return ReadAllowed(image, bytes, length, false);
}

bool BitmapPing(Magick::Image &image, const void *bytes, std::size_t length) {
    return ReadAllowed(image, bytes, length, true);
}

namespace {

int32_t DotsPerInch(double density, MagickCore::ResolutionType units) {
    // 28.35 per centimetre becomes 72.009 and rounds to 72. Other units, undefined ones included,
    // are taken as per inch.
    if (units == MagickCore::PixelsPerCentimeterResolution)
        density *= 2.54;
    // Written negated so that NaN also yields 72.
    if (!(density > 0.0))
        return 72;
    // Capped before rounding, so the result fits int32_t.
    if (density >= 1000000.0)
        return 1000000;
    const auto dpi = static_cast<int32_t>(std::lround(density));
    // A density such as 0.3 rounds to 0 and is treated like a missing one.
    return dpi == 0 ? 72 : dpi;
}

} // namespace

void BitmapImageDensity(const Magick::Image &image, int32_t &x, int32_t &y) {
    const MagickCore::Image *core = image.constImage();
    x = DotsPerInch(core->x_resolution, core->units);
    y = DotsPerInch(core->y_resolution, core->units);
}

int16_t BitmapImageBitsPerPixel(const Magick::Image &image) {
    int32_t channels = 3;
    switch (image.colorSpace()) {
    case MagickCore::GRAYColorspace:
        channels = 1;
        break;
    case MagickCore::CMYKColorspace:
    case MagickCore::TransparentColorspace:
        channels = 4;
        break;
    default:
        break;
    }
    // Capped at 64, so the product is at most 256. An 8-bit CMYK image gives 32, an 8-bit grey one
    // 8.
    const auto depth = static_cast<int32_t>(std::min<std::size_t>(image.depth(), 64));
    return static_cast<int16_t>(channels * depth);
}

bool BitmapLocalPath(const char *path, std::string &local) {
    if (!path || !*path)
        return false;
    const ZTWString wide = ZTWStringFromUTF8(ZTString(path));
    const std::u16string text(wide.GetText(), static_cast<std::size_t>(wide.GetLength()));
    return psys::MapToLocalPath(text, local) == psys::fserr::kNone;
}

std::FILE *BitmapOpenFile(const char *path, const char *mode) {
    std::string local;
    if (!BitmapLocalPath(path, local))
        return nullptr;
    std::FILE *file = std::fopen(local.c_str(), mode);
    // A folder opens here, but it is no file to read an image from.
    struct stat status {};
    // Asked of the open handle, so the answer concerns the very file that will be read.
    if (file && (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode))) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

int64_t BitmapMaxFileBytes() {
    const MagickCore::MagickSizeType value = SettingNumber("IMAGE_MAX_FILE_BYTES", 1ull << 30);
    // Capped because BitmapReadOpenFile hands its length back as int32_t.
    return value > static_cast<MagickCore::MagickSizeType>(INT32_MAX) ? INT32_MAX : static_cast<int64_t>(value);
}

int32_t BitmapReadOpenFile(std::FILE *file, uint8_t *&bytes, int32_t &length) {
    // Cleared first, so each failure leaves a null block and length 0. On success the caller owns
    // the block and releases it with psys::Free.
    bytes = nullptr;
    length = 0;
    const long start = std::ftell(file);
    if (start < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return ZTErr::FILE_IOERR;
    const long end = std::ftell(file);
    if (end < 0 || std::fseek(file, start, SEEK_SET) != 0)
        return ZTErr::FILE_IOERR;
    // Counts from the current position: a 500-byte file already read up to 100 yields the 400
    // bytes left.
    const int64_t size = static_cast<int64_t>(end) - start;
    if (size <= 0 || size > BitmapMaxFileBytes())
        return ZTErr::FILE_IOERR;
    auto *block = static_cast<uint8_t *>(psys::Alloc(static_cast<std::size_t>(size)));
    if (!block)
        return ZTErr::ALLOCERR;
    // A short read, for instance when the file shrank after it was measured, counts as failure.
    if (std::fread(block, 1, static_cast<std::size_t>(size), file) != static_cast<std::size_t>(size)) {
        psys::Free(block);
        return ZTErr::FILE_IOERR;
    }
    bytes = block;
    length = static_cast<int32_t>(size);
    return 0;
}

void BitmapLog(const ZTWString &text) {
    if (SubErrHand *handler = SubErrHand::GetInstance())
        handler->WriteLog(text);
}
