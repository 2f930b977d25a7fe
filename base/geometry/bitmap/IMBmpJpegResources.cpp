// The bitmap's Photoshop resources (clipping paths) inserted into JPEG output as APP13
// segments, in memory and in a file that has just been written.
#include "base/geometry/bitmap/IMBmp.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "base/core/string/ZTMapError.h"
#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/BitmapSupport.h"
#include "base/geometry/bitmap/ByteStream.h"
#include "base/geometry/bitmap/IRBList.h"
#include "base/geometry/bitmap/ImageResource.h"

namespace {

constexpr int32_t kCopyPiece = 4096;
constexpr int64_t kSegmentChunk = 32000;
// "Photoshop 3.0" with its terminating zero.
constexpr char kPhotoshopId[] = "Photoshop 3.0";
constexpr int32_t kPhotoshopIdSize = sizeof kPhotoshopId;

bool IsAppSegment(const uint8_t *marker) {
    return marker[0] == 0xFF && marker[1] >= 0xE0 && marker[1] <= 0xEF;
}

bool CopyRest(ByteStream &source, ByteStream &target) {
    uint8_t piece[kCopyPiece];
    int32_t got;
    while ((got = source.ReadBytes(piece, kCopyPiece)) > 0)
        if (!target.WriteBytes(piece, got))
            return false;
    return true;
}

bool WriteSegments(const IRBList *resources, ByteStream &target) {
    const int64_t total = resources ? resources->GetTotalLength() : 0;
    int64_t index = 0;
    for (int32_t i = 0; resources && i < resources->GetCount(); ++i) {
        const ImageResource *r = resources->GetAt(i);
        if (!r || !r->block || r->totalLength <= 0)
            continue;
        const uint8_t *p = r->block;
        int64_t left = r->totalLength;
        while (left > 0) {
            if (index % kSegmentChunk == 0) {
                const int64_t chunk = total - index < kSegmentChunk ? total - index : kSegmentChunk;
                const uint8_t head[4] = {0xFF, 0xED, static_cast<uint8_t>((chunk + 16) >> 8),
                                         static_cast<uint8_t>((chunk + 16) & 255)};
                if (!target.WriteBytes(head, 4) || !target.WriteBytes(kPhotoshopId, kPhotoshopIdSize))
                    return false;
            }
            const int64_t room = kSegmentChunk - index % kSegmentChunk;
            const int32_t n = static_cast<int32_t>(left < room ? left : room);
            if (!target.WriteBytes(p, n))
                return false;
            p += n;
            left -= n;
            index += n;
        }
    }
    return true;
}

// Removes the private folder of a splice and what is left in it.
struct SpliceFolder {
    std::string folder;
    std::string temp;
    ~SpliceFolder() {
        if (!temp.empty())
            ::unlink(temp.c_str());
        if (!folder.empty())
            ::rmdir(folder.c_str());
    }
};

} // namespace

int32_t IMBmp::InsertPhotoshopResources(ByteStream &source, ByteStream &target) {
    uint8_t soi[2];
    if (source.ReadBytes(soi, 2) != 2 || soi[0] != 0xFF || soi[1] != 0xD8 || !target.WriteBytes(soi, 2))
        return ZTErr::FILE_NOOPEN;

    // The segments go behind the JFIF header when there is one. A JPEG without it (CMYK
    // output starts with an Adobe segment, other writers with Exif) gets them behind its
    // leading application segments, never inside one.
    uint8_t marker[4];
    int32_t pending = 0;
    uint8_t payload[65536];
    for (bool first = true;; first = false) {
        pending = source.ReadBytes(marker, 4);
        if (pending < 4 || !IsAppSegment(marker))
            break;
        const int32_t length = (marker[2] << 8) | marker[3];
        if (length < 2)
            return ZTErr::FILE_NOOPEN;
        if (source.ReadBytes(payload, length - 2) != length - 2)
            return ZTErr::FILE_NOOPEN;
        if (!target.WriteBytes(marker, 4) || !target.WriteBytes(payload, length - 2))
            return ZTErr::FILE_NOOPEN;
        pending = 0;
        if (first && marker[1] == 0xE0 && length - 2 >= 5 && std::memcmp(payload, "JFIF", 5) == 0)
            break;
    }

    if (!WriteSegments(m_resources, target))
        return ZTErr::FILE_NOOPEN;
    if (pending > 0 && !target.WriteBytes(marker, pending))
        return ZTErr::FILE_NOOPEN;
    return CopyRest(source, target) ? 0 : ZTErr::FILE_NOOPEN;
}

int32_t IMBmp::InsertPhotoshopResourcesInFile(const char *path) {
    std::string local;
    if (!BitmapLocalPath(path, local))
        return ZTErr::FILE_NOOPEN;
    struct stat written {};
    if (::stat(local.c_str(), &written) != 0 || !S_ISREG(written.st_mode))
        return ZTErr::FILE_NOOPEN;

    // The new file is made in a private folder beside the written one, so that nobody can
    // plant or read it there and one rename on the same file system replaces the old file:
    // whatever fails, the written JPEG stays as it was.
    const size_t slash = local.find_last_of('/');
    SpliceFolder splice;
    std::string pattern = (slash == std::string::npos ? std::string(".") : local.substr(0, slash)) + "/irbxferXXXXXX";
    if (!::mkdtemp(pattern.data()))
        return ZTErr::FILE_NOOPEN;
    splice.folder = pattern;

    int fd = -1;
    for (int counter = 0; fd < 0 && counter < 1000; ++counter) {
        splice.temp = splice.folder + "/irbxfer" + std::to_string(counter);
        fd = ::open(splice.temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        splice.temp.clear();
        return ZTErr::FILE_NOOPEN;
    }
    std::FILE *out = ::fdopen(fd, "wb");
    if (!out) {
        ::close(fd);
        return ZTErr::FILE_NOOPEN;
    }
    std::FILE *in = std::fopen(local.c_str(), "rb");
    if (!in) {
        std::fclose(out);
        return ZTErr::FILE_NOOPEN;
    }

    ByteStream source(in);
    ByteStream target(out);
    int32_t rc = InsertPhotoshopResources(source, target);
    std::fclose(in);
    if (std::fflush(out) != 0 || ::fsync(::fileno(out)) != 0)
        rc = rc ? rc : ZTErr::FILE_NOOPEN;
    if (::fchmod(::fileno(out), written.st_mode & 07777) != 0)
        rc = rc ? rc : ZTErr::FILE_NOOPEN;
    if (std::fclose(out) != 0)
        rc = rc ? rc : ZTErr::FILE_NOOPEN;
    if (rc != 0)
        return rc;

    if (::rename(splice.temp.c_str(), local.c_str()) != 0) {
        const int32_t mapped = ZTMapErrno(errno);
        return mapped ? mapped : ZTErr::FILE_NOOPEN;
    }
    splice.temp.clear();
    return 0;
}
