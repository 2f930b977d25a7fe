#include "base/geometry/bitmap/ZTBitMap.h"

#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/string/ZTUtf8.h"
#include "base/geometry/bitmap/BitmapSupport.h"
#include "base/geometry/bitmap/IZentBitmap.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Memory.h"

#include <algorithm>
#include <cstdio>

// --- ZTBitMap -------------------------------------------------------------------------------

void *ZTBitMap::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void ZTBitMap::operator delete(void *block) noexcept {
    psys::Free(block);
}

int32_t ZTBitMap::DefaultStreamFormat() {
    return ZTSettings().bitmapJpegOnly ? 3 : 5;
}

ZTBitMap::ZTBitMap() : m_image(BitmapCreateImage()), m_refCount(0), m_streamFormat(DefaultStreamFormat()) {}

ZTBitMap::~ZTBitMap() {
    delete m_image;
}

int32_t ZTBitMap::Clear() {
    m_streamFormat = DefaultStreamFormat();
    if (m_image)
        m_image->Clear();
    return 0;
}

bool ZTBitMap::IsEmpty() const {
    if (!m_image || !m_image->IsValid())
        return true;
    int32_t w = 0, h = 0;
    m_image->GetSize(w, h);
    return w == 0 || h == 0;
}

int32_t ZTBitMap::GetLength() {
    if (m_error != 0)
        return 0;
    if (m_image)
        return m_image->GetDataLength() + 12;
    return ZTBlob::GetLength();
}

namespace {
// The largest block a lossless image is encoded into without measuring it first.
constexpr int64_t kDirectEncodingLimit = 16 << 20;

// The block a lossless encoding of the image stays within (no quality, the raw pixels and a
// header per row); 0 where the image is JPEG-streamed, empty or too large to take it at once.
int64_t LosslessBound(IZentBitmap &image, int32_t streamFormat) {
    if (streamFormat == ZENTBITMAP_FORMAT_JPEG)
        return 0;
    int32_t width = 0, height = 0;
    int16_t bits = 0;
    image.GetSize(width, height);
    image.GetBitsPerPixel(bits);
    const int64_t bound = static_cast<int64_t>(width) * height * std::max<int16_t>(bits, 64) / 8 +
                          static_cast<int64_t>(height) * 8 + 65536;
    return width > 0 && height > 0 && bound <= kDirectEncodingLimit ? bound : 0;
}
} // namespace

int32_t ZTBitMap::GetWriteCapacity() {
    if (m_error != 0 || !m_image || IsEmpty())
        return GetLength();
    // The stream format WriteValues takes; the tags around the image fit in the slack.
    const int64_t bound = LosslessBound(*m_image, DefaultStreamFormat());
    return bound > 0 ? static_cast<int32_t>(bound) + 256 : GetLength();
}

int32_t ZTBitMap::WriteValues(ZTTagWriter &writer) {
    m_error = 0;
    m_streamFormat = DefaultStreamFormat();
    if (IsEmpty())
        return 0;

    int32_t x = 0, y = 0;
    m_image->GetResolution(x, y);
    int16_t quality = ZTSettings().bitmapMaxQuality;
    m_image->GetQuality(quality);
    if (quality > ZTSettings().bitmapMaxQuality)
        quality = ZTSettings().bitmapMaxQuality;
    const int32_t resolution = static_cast<int32_t>(std::max(static_cast<uint32_t>(x), static_cast<uint32_t>(y)));
    // A lossless encoding is made into a block of its bound at once instead of measuring first,
    // which encodes the image twice.
    int64_t capacity = LosslessBound(*m_image, m_streamFormat);
    if (capacity == 0) {
        int32_t length = 0;
        m_error = m_image->GetEncodedSize(length, m_streamFormat, resolution, quality);
        if (m_error != 0 || length <= 0)
            return m_error;
        capacity = static_cast<int64_t>(length) + 12;
    }

    auto *buffer = static_cast<uint8_t *>(psys::Alloc(static_cast<std::size_t>(capacity)));
    if (!buffer)
        return m_error = ZTErr::ALLOCERR;
    int32_t written = 0;
    int32_t rc = m_image->Encode(buffer, static_cast<int32_t>(capacity), m_streamFormat, written, resolution);
    if (rc == 0 && written > capacity) {
        // The encoding came out longer than measured (a JPEG with path resources is measured
        // again at full quality): encode once more into a block of its real size.
        auto *larger = static_cast<uint8_t *>(psys::Realloc(buffer, static_cast<std::size_t>(written)));
        if (!larger) {
            psys::Free(buffer);
            return m_error = ZTErr::ALLOCERR;
        }
        buffer = larger;
        capacity = written;
        rc = m_image->Encode(buffer, static_cast<int32_t>(capacity), m_streamFormat, written, resolution);
    }
    // Only bytes the encoder really put into the block go into the stream.
    if (rc != 0)
        m_error = rc;
    else if (written > capacity)
        m_error = ZTErr::SQL_BLTOBIG;
    else if (written > 0)
        m_error = writer.WriteBytes(ZTBITMAP_IMAGE_MEMBER, buffer, static_cast<uint32_t>(written));
    psys::Free(buffer);
    return m_error;
}

int32_t ZTBitMap::ReadValues(ZTTagReader &reader) {
    m_error = 0;
    Clear();
    // The image is the one member: any other id is a malformed stream.
    m_error = ZTMemberLoop::Loop(reader, [&](int16_t id) -> int32_t {
        if (id != static_cast<int16_t>(ZTBITMAP_IMAGE_MEMBER))
            return ZTErr::SQL_BLSTRUCT;
        const uint32_t n = reader.GetBinaryLength();
        if (n == 0)
            return reader.SkipValue();
        // A length beyond anything the loaders take is not worth allocating.
        if (n > static_cast<uint64_t>(BitmapMaxFileBytes()))
            return ZTErr::ALLOCERR;
        auto *buffer = static_cast<uint8_t *>(psys::Alloc(n));
        if (!buffer)
            return ZTErr::ALLOCERR;
        int32_t rc = 0;
        if (reader.ReadBytes(buffer, n) == 0) {
            rc = LoadMemory(buffer, static_cast<int32_t>(n));
            if (rc == 0 && n > 4) {
                if (buffer[0] == 0x89 && buffer[1] == 0x50 && buffer[2] == 0x4E && buffer[3] == 0x47)
                    m_streamFormat = 5;
                else if (buffer[0] == 0xFF && buffer[1] == 0xD8 && buffer[2] == 0xFF && buffer[3] == 0xE0)
                    m_streamFormat = 3;
            }
        }
        psys::Free(buffer);
        return rc;
    });
    return m_error;
}

int32_t ZTBitMap::LoadFile(const ZTWPath &path, int32_t /*unused*/, int32_t wholeFile) {
    m_error = 0;
    Clear();
    if (!m_image)
        return m_error = ZTErr::ALLOCERR;
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    if (!wholeFile)
        return m_error = m_image->LoadFile(ZTWStringToUTF8(text).GetText(), false);

    const std::u16string wide(text.GetText(), static_cast<std::size_t>(text.GetLength()));
    psys::FileStatus status;
    if (psys::ReadFileStatus(wide, status) != 0 || status.folder)
        return m_error = ZTErr::FILE_NOTFOUND;
    if (status.size > static_cast<uint64_t>(BitmapMaxFileBytes()))
        return m_error = ZTErr::ALLOCERR;
    const auto size = static_cast<std::size_t>(status.size);
    auto *buffer = static_cast<uint8_t *>(psys::Alloc(size));
    if (!buffer)
        return m_error = ZTErr::ALLOCERR;
    std::string local;
    std::FILE *file = nullptr;
    if (psys::MapToLocalPath(wide, local) == psys::fserr::kNone)
        file = std::fopen(local.c_str(), "rb");
    if (!file)
        m_error = ZTErr::FILE_NOOPEN;
    else if (size == 0 || std::fread(buffer, 1, size, file) != size)
        m_error = ZTErr::FILE_IOERR;
    else
        m_error = m_image->LoadMemory(buffer, static_cast<int32_t>(size));
    if (file)
        std::fclose(file);
    psys::Free(buffer);
    return m_error;
}

int32_t ZTBitMap::LoadMemory(const void *bytes, int32_t length) {
    m_error = 0;
    // The image clears itself before it loads.
    m_streamFormat = DefaultStreamFormat();
    if (!m_image)
        return m_error = ZTErr::ALLOCERR;
    return m_error = m_image->LoadMemory(bytes, length);
}

int32_t ZTBitMap::GetStreamFormat() {
    return m_streamFormat;
}

int32_t ZTBitMap::GetImageFormat(int32_t &format) {
    if (!m_image) {
        format = -1;
        return 0;
    }
    return m_image->GetFormat(format);
}

int32_t ZTBitMap::SetImageFormat(int32_t format) {
    return m_image ? m_image->SetFormat(format) : 0;
}

int32_t ZTBitMap::CopyImage(IZentBitmap *source) {
    return m_image ? m_image->CopyFrom(source) : ZTErr::ALLOCERR;
}

int32_t ZTBitMap::GetSize(int32_t &width, int32_t &height) const {
    width = 0;
    height = 0;
    return m_image ? m_image->GetSize(width, height) : 0;
}

void ReleaseBitMapRef(ZTBitMapRef *ref) {
    if (!ref)
        return;
    ref->Release();
    ref->Detach();
    delete ref;
}

void ReleaseBitMapRefs(ZTPtrArr &refs, int32_t newSize) {
    for (int32_t i = 0; i < refs.GetCount(); ++i)
        ReleaseBitMapRef(static_cast<ZTBitMapRef *>(refs.GetAt(i)));
    refs.SetSize(newSize);
}
