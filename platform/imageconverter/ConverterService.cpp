/*
 * Turns DDE requests into image conversions and keeps one result status per conversation.
 * AcceptTopic lets a conversation open; Execute hands its block to ConvertBlock, which checks the
 * size, maps both paths, builds the Settings and passes them to Convert. Convert reads, scales and
 * encodes wholly in memory, so the target is not touched until the finished image is written. The
 * status lands in m_status, where Request reads it until the next execute replaces it or
 * Disconnected erases it. The calls also set m_activity and m_quit, which the program's main loop
 * polls to decide when to end.
 */
#include "platform/imageconverter/ConverterService.h"

#include "platform/sys/Dde.h"
#include "platform/sys/Desktop.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"

#include <Magick++.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace imageconverter {
namespace {

constexpr std::size_t kPathField = 300;
constexpr std::size_t kTextField = 1024;
constexpr std::size_t kConvertBlock = 2 * kPathField;
constexpr std::size_t kRequestBlock = 2 * kPathField + kTextField;
// 512 MiB; the shift is done in off_t so that it compares directly with st_size.
constexpr off_t kMaxSourceBytes = off_t(512) << 20;

// The text of a field up to its zero; none when a path field has no zero.
std::optional<std::string> FieldText(const std::vector<uint8_t> &block, std::size_t offset, std::size_t size,
                                     bool needsZero) {
    // No bounds check here: the caller must already have matched the block's size to its topic, or
    // this reads past the end.
    const uint8_t *begin = block.data() + offset;
    const uint8_t *end = std::find(begin, begin + size, 0);
    if (end == begin + size && needsZero)
        return std::nullopt;
    return std::string(begin, end);
}

// None for an empty text or one that MapToLocalPath refuses; ConvertBlock reports both as
// kStatusParam.
std::optional<std::string> LocalPath(const std::string &windowsText) {
    if (windowsText.empty())
        return std::nullopt;
    const std::u16string text = psys::Cp1252ToUtf16(windowsText);
    std::string local;
    if (psys::MapToLocalPath(text, local) != 0)
        return std::nullopt;
    return local;
}

// The coder of the allowed formats, from the file's first bytes.
const char *SniffFormat(const std::string &bytes) {
    // The length is passed explicitly because the TIFF marks contain a zero byte, at which a
    // string compare would stop. A file shorter than the mark does not match.
    auto starts = [&bytes](const char *magic, std::size_t n) {
        return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
    };
    if (starts("\xFF\xD8\xFF", 3))
        return "JPEG";
    if (starts("\x89PNG\r\n\x1A\n", 8))
        return "PNG";
    if (starts("GIF87a", 6) || starts("GIF89a", 6))
        return "GIF";
    if (starts("II*\0", 4) || starts("MM\0*", 4))
        return "TIFF";
    if (starts("8BPS", 4))
        return "PSD";
    if (starts("BM", 2))
        return "BMP";
    return nullptr;
}

const char *FormatOfNumber(int n) {
    static const char *const kFormats[] = {"JPEG", "TIFF", "PNG", "PSD", "GIF", "BMP"};
    return n >= 1 && n <= 6 ? kFormats[n - 1] : nullptr;
}

const char *FormatOfExtension(const std::string &path) {
    std::size_t dot = path.find_last_of('.');
    std::size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder: "/a.b/file" has no extension and gives
    // null.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return nullptr;
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    static const struct {
        const char *ext;
        const char *format;
    } kTable[] = {{"jpg", "JPEG"},  {"jpeg", "JPEG"}, {"png", "PNG"}, {"tif", "TIFF"},
                  {"tiff", "TIFF"}, {"gif", "GIF"},   {"bmp", "BMP"}, {"psd", "PSD"}};
    for (const auto &e : kTable)
        if (ext == e.ext)
            return e.format;
    return nullptr;
}

// Reads the whole regular file or fails. An empty file succeeds with no bytes and is then turned
// away by SniffFormat.
bool ReadSource(const std::string &path, std::string &bytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxSourceBytes;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        while (ok && done < bytes.size()) {
            ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            // A read of 0 bytes before the expected size means the file shrank after fstat; that
            // counts as failure, so no zero-filled tail reaches the decoder.
            ok = n > 0;
            if (ok)
                done += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return ok;
}

// Writes the target itself, never through a link planted in its place.
bool WriteTarget(const std::string &path, const Magick::Blob &blob) {
    // O_TRUNC drops the old content at once, so a later failure cannot bring the previous target
    // back.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const auto *data = static_cast<const char *>(blob.data());
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < blob.length()) {
        ssize_t n = ::write(fd, data + done, blob.length() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += static_cast<std::size_t>(n);
    }
    // close comes first in the expression so that it runs even after a failed write; its own error
    // also fails the whole write, and the partial file is then removed.
    ok = (::close(fd) == 0) && ok;
    if (!ok)
        ::unlink(path.c_str());
    return ok;
}

// The defaults hold for whatever a request leaves out, and for the topic "Convert", which sets
// only the format. A maxsize of 0 means no limit; scales run in the order given.
struct Settings {
    int res = 72;
    const char *format = "JPEG";
    int quality = 100;
    long maxsize = 0;
    struct Scale {
        long width, height, keepRatio;
    };
    std::vector<Scale> scales;
};

// The whole token must be a number in range: "12x", "+5" and an overflowing value fail, while "-5"
// parses and is left to the callers' range checks.
bool ParseNumber(const std::string &text, long &value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at spaces, where runs of spaces count as one, then reads groups of keyword, argument
// count and arguments. A repeated keyword overrides the earlier value, except "scale", which adds
// a step.
uint32_t ParseRequest(const std::string &text, Settings &settings) {
    std::vector<std::string> tokens;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find(' ', pos);
        if (end == std::string::npos)
            end = text.size();
        if (end > pos)
            tokens.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    for (std::size_t i = 0; i < tokens.size();) {
        const std::string &keyword = tokens[i];
        long count = 0;
        // The first test guarantees at least i + 2 tokens, so the unsigned subtraction in the last
        // one cannot wrap. For "scale 3 800 600 1" at i = 0 there are 5 tokens, 5 - 0 - 2 = 3
        // arguments remain and the count of 3 just fits.
        if (i + 1 >= tokens.size() || !ParseNumber(tokens[i + 1], count) || count < 0 ||
            static_cast<std::size_t>(count) > tokens.size() - i - 2)
            return kStatusParam;
        std::vector<long> numbers;
        bool numeric = true;
        for (long k = 0; k < count; ++k) {
            long v = 0;
            // A non-numeric argument only clears the flag here, because unknown keywords and
            // "action" may carry text; known keywords refuse it below.
            numeric = numeric && ParseNumber(tokens[i + 2 + k], v);
            numbers.push_back(v);
        }
        auto one = [&](long lo, long hi, long &out) {
            if (count != 1 || !numeric || numbers[0] < lo || numbers[0] > hi)
                return false;
            out = numbers[0];
            return true;
        };
        long v = 0;
        if (keyword == "res") {
            if (!one(1, 10000, v))
                return kStatusParam;
            settings.res = static_cast<int>(v);
        } else if (keyword == "format") {
            if (!one(1, 6, v))
                return kStatusParam;
            settings.format = FormatOfNumber(static_cast<int>(v));
        } else if (keyword == "quality") {
            if (!one(1, 100, v))
                return kStatusParam;
            settings.quality = static_cast<int>(v);
        } else if (keyword == "maxsize") {
            if (!one(0, 100000, v))
                return kStatusParam;
            settings.maxsize = v;
        } else if (keyword == "scale") {
            if (count != 3 || !numeric)
                return kStatusParam;
            settings.scales.push_back({numbers[0], numbers[1], numbers[2]});
        }
        // "action" and unknown keywords: their arguments are skipped.
        i += 2 + static_cast<std::size_t>(count);
    }
    return kStatusOk;
}

// Each stage has its own status: reading and decoding give kStatusRead, changing the pixels
// kStatusProcess, encoding and saving kStatusWrite.
uint32_t Convert(const std::string &source, const std::string &target, const Settings &settings) {
    std::string bytes;
    if (!ReadSource(source, bytes))
        return kStatusRead;
    const char *inFormat = SniffFormat(bytes);
    if (!inFormat)
        return kStatusRead;
    Magick::Image image;
    try {
        // Keeps Magick++ from throwing on mere warnings, which would otherwise end in kStatusRead.
        image.quiet(true);
        image.subRange(1); // the composite of a layered file, not every layer
        // Names the coder found by SniffFormat, both here and as the file name's prefix, so the
        // source's extension plays no part.
        image.magick(inFormat);
        image.fileName(std::string(inFormat) + ":");
        image.read(Magick::Blob(bytes.data(), bytes.size()));
    } catch (const Magick::Exception &) {
        return kStatusRead;
    }
    try {
        for (const auto &s : settings.scales) {
            // Checked per step and before the casts, since a negative long would become a huge
            // size_t. Earlier steps have changed only the image in memory.
            if (s.width <= 0 || s.height <= 0 || s.width > 100000 || s.height > 100000)
                return kStatusProcess;
            Magick::Geometry g(static_cast<size_t>(s.width), static_cast<size_t>(s.height));
            // In Magick++ a true aspect means the ratio is ignored. A 400x200 image scaled to
            // 100x100 becomes 100x50 with keepRatio 1 and exactly 100x100 with 0.
            g.aspect(s.keepRatio == 0);
            image.resize(g);
        }
        // Runs after the scale steps and only shrinks: with maxsize 1000, 4000x3000 becomes
        // 1000x750, while 800x600 stays as it is.
        if (settings.maxsize > 0 && std::max(image.columns(), image.rows()) > size_t(settings.maxsize)) {
            Magick::Geometry g(static_cast<size_t>(settings.maxsize), static_cast<size_t>(settings.maxsize));
            image.resize(g);
        }
        std::string out = settings.format;
        // PNG, GIF and BMP cannot hold CMYK, so the pixels are converted for them; the other three
        // keep it.
        if (image.colorSpace() == MagickCore::CMYKColorspace && out != "JPEG" && out != "TIFF" && out != "PSD")
            image.colorSpace(MagickCore::sRGBColorspace);
        // JPEG has no transparency, so the image is laid over white.
        if (out == "JPEG" && image.matte()) {
            Magick::Image flat(Magick::Geometry(image.columns(), image.rows()), Magick::Color("white"));
            flat.composite(image, 0, 0, MagickCore::OverCompositeOp);
            image = flat;
        }
        // Resolution, quality and format are set after the flattening, because the assignment
        // above replaces the image along with its attributes.
        image.resolutionUnits(MagickCore::PixelsPerInchResolution);
        image.density(Magick::Geometry(static_cast<size_t>(settings.res), static_cast<size_t>(settings.res)));
        image.quality(static_cast<size_t>(settings.quality));
        image.magick(out);
    } catch (const Magick::Exception &) {
        return kStatusProcess;
    }
    Magick::Blob blob;
    try {
        image.write(&blob);
    } catch (const Magick::Exception &) {
        return kStatusWrite;
    }
    return WriteTarget(target, blob) ? kStatusOk : kStatusWrite;
}

} // namespace

uint32_t ConvertBlock(const std::string &topic, const std::vector<uint8_t> &block) {
    bool convert = topic == "Convert";
    // FieldText relies on this exact match. Any topic other than "Convert" is measured as a
    // request block.
    if (block.size() != (convert ? kConvertBlock : kRequestBlock))
        return kStatusParam;
    auto sourceText = FieldText(block, 0, kPathField, true);
    auto targetText = FieldText(block, kPathField, kPathField, true);
    if (!sourceText || !targetText)
        return kStatusParam;
    auto source = LocalPath(*sourceText);
    auto target = LocalPath(*targetText);
    if (!source || !target)
        return kStatusParam;
    Settings settings;
    if (convert) {
        settings.format = FormatOfExtension(*target);
        // Without a known extension on the target there is no format to write, hence the write
        // status and not kStatusParam.
        if (!settings.format)
            return kStatusWrite;
    } else if (uint32_t status = ParseRequest(*FieldText(block, 2 * kPathField, kTextField, false), settings)) {
        return status;
    }
    return Convert(*source, *target, settings);
}

bool ConverterService::AcceptTopic(uint64_t, const std::string &topic) {
    m_activity = true;
    if (topic == "Quit") {
        m_quit = true;
        return true;
    }
    return topic == "Convert" || topic == "Process" || topic == "CreateFPO";
}

bool ConverterService::Execute(uint64_t conversation, const std::string &topic, const std::vector<uint8_t> &data,
                               uint32_t) {
    m_activity = true;
    if (topic == "Quit")
        return false;
    // The desktop program comes to the front while it works, as it does when it is started.
    psys::BringToForeground(psys::OwnMainWindow());
    // Runs the conversion to its end before returning. A failed conversion still returns true; the
    // client learns of it by requesting the status.
    m_status[conversation] = ConvertBlock(topic, data);
    return true;
}

// Answers only after an execute in this conversation, and reading does not clear the status.
// kStatusParam goes out as the bytes 5, 0, 0, 0.
std::optional<std::vector<uint8_t>> ConverterService::Request(uint64_t conversation, const std::string &topic,
                                                              const std::string &item, uint32_t format) {
    m_activity = true;
    auto it = m_status.find(conversation);
    if (item != topic || format != psys::kDdeFormatText || it == m_status.end())
        return std::nullopt;
    uint32_t s = it->second;
    return std::vector<uint8_t>{uint8_t(s), uint8_t(s >> 8), uint8_t(s >> 16), uint8_t(s >> 24)};
}

void ConverterService::Disconnected(uint64_t conversation, const std::string &) {
    m_activity = true;
    m_status.erase(conversation);
}

// Clears the flag as it reads it, so each activity restarts the idle time once.
bool ConverterService::TakeActivity() {
    bool was = m_activity;
    m_activity = false;
    return was;
}

} // namespace imageconverter
