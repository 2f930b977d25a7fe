#include "base/core/misc/ZTDiscard.h"
#include "ix/utils/IxDocHostRoutines.h"
#include "ix/utils/IxDocUtils.h"

#include "platform/sys/FileStream.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

namespace ix_doc_utils_file_format {

// The header bytes the classification looks at; a shorter file reads as zeros beyond its end.
constexpr std::size_t HEADER_SIZE = 33;
// The first 16 bytes of an SQLite file.
constexpr uint8_t kSqliteHeader[] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', 0};

int32_t HostDocumentVersion(const std::array<uint8_t, HEADER_SIZE> &header) {
    uint8_t version = 0;
    if (header[24] == 1)
        version = header[29];
    else if (header[24] == 2)
        version = header[32];
    else
        return 0;
    // Version bytes 3 to 11; byte 8 is the eighth release, which skips 6 in the numbering.
    static constexpr int32_t VERSIONS[] = {1, 2, 3, 4, 5, 7, 8, 9, 10};
    if (version < 3 || version > 11)
        return 0;
    return VERSIONS[version - 3];
}

int32_t LayoutDocumentVersion(const std::array<uint8_t, HEADER_SIZE> &header) {
    uint8_t letter = 0;
    if (header[2] == 0x49 && header[3] == 0x49)
        letter = header[8];
    else if (header[2] == 0x4D && header[3] == 0x4D)
        letter = header[9];
    else
        return 0;
    return letter >= 0x41 && letter <= 0x45 ? 11 + (letter - 0x41) : 0;
}

} // namespace ix_doc_utils_file_format

int32_t IxDocUtils::GetFileFormatVersion(const ZTWPath &path) {
    using namespace ix_doc_utils_file_format;
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    psys::LocalFile file;
    if (file.Open(std::u16string(text.GetText(), static_cast<std::size_t>(text.GetLength())), "rb") != 0)
        return 0;
    std::array<uint8_t, HEADER_SIZE> header{};
    ZTDiscard(file.Read(header.data(), header.size()), "a short read leaves zeros, which match no known header");
    ZTDiscard(file.Close(), "a file opened for reading has nothing to lose on close");
    if (header[0] == 6 && header[1] == 6)
        return HostDocumentVersion(header);
    // The host's own saved files are SQLite files: the host says which release wrote one.
    if (std::equal(std::begin(kSqliteHeader), std::end(kSqliteHeader), header.begin())) {
        const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
        return host.savedFileFormat ? host.savedFileFormat(path) : 0;
    }
    if (header[4] == 0x58 && header[5] == 0x50 && header[6] == 0x52 && header[7] == 0x33)
        return LayoutDocumentVersion(header);
    return 0;
}
