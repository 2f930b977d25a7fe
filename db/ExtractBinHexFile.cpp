#include "db/ExtractBinHexFile.h"

#include "base/core/string/ZTMapError.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBinHex.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/FileStream.h"
#include "platform/sys/FileSystem.h"

#include <climits>
#include <cstring>
#include <string>

namespace {

// What the two decoder callbacks share for one extraction.
struct Extraction {
    psys::LocalFile source;
    ZTWString target; // Windows text; empty: the header's name in the source's folder
    ZTWPath folder;   // the source's folder
    int32_t readFailed = 0;
    int32_t refused = 0;
};

std::u16string Units(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

int32_t ReadSource(uint8_t *buffer, int32_t *count, void *user) {
    Extraction &x = *static_cast<Extraction *>(user);
    const size_t wanted = *count > 0 ? static_cast<size_t>(*count) : 0;
    *count = static_cast<int32_t>(x.source.Read(buffer, wanted));
    if (x.source.HasError()) {
        // The decoder's status is only 16 bits wide: the code is kept here.
        x.readFailed = 1;
        return ZTErr::FILE_IOERR;
    }
    return 0;
}

// One name that stays inside its folder: no separators, no drive, no "." or "..".
bool IsPlainName(const ZTWString &name) {
    if (name.GetLength() == 0 || name.EqualsText(u".") || name.EqualsText(u".."))
        return false;
    for (int32_t i = 0; i < name.GetLength(); ++i) {
        const char16_t unit = name.GetAt(i);
        if (unit < 0x20 || unit == 0x7F)
            return false;
        if (unit < 0x80 && std::strchr("/\\:*?\"<>|", static_cast<char>(unit)))
            return false;
    }
    return true;
}

int32_t Refuse(Extraction &x) {
    x.refused = 1;
    return static_cast<int32_t>(psys::fserr::kInvalidName);
}

// Puts the output path into the decoder's name buffer, which holds the header's name as a
// length byte and the characters when called.
int32_t NameTarget(char *nameBuffer, uint16_t *out16, uint32_t *out32, void *user) {
    Extraction &x = *static_cast<Extraction *>(user);
    ZTWString path = x.target;
    if (path.GetLength() == 0) {
        // The download never picks its own folder: the stored name only names the file.
        const auto length = static_cast<uint8_t>(nameBuffer[0]);
        ZTWString name = ZTStringToWide(ZTString(nameBuffer + 1, length), ZTCodePageWestern);
        name.TrimRight(u' ');
        if (!IsPlainName(name))
            return Refuse(x);
        ZTWPath file(x.folder);
        file.InsertPart(name, INT_MAX);
        path = file.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    }
    // The decoder reads the buffer back as Western text; a path that does not come back the
    // same would be written under another name.
    const ZTString text = ZTWideToString(path, ZTCodePageMerged);
    if (text.GetLength() >= ZTBINHEX_NAME_BUFFER || !(ZTStringToWide(text, ZTCodePageWestern) == path))
        return Refuse(x);
    std::memcpy(nameBuffer, text.GetText(), text.GetLength());
    nameBuffer[text.GetLength()] = '\0';
    *out16 = 0;
    *out32 = 0;
    return 0;
}

} // namespace

int32_t ExtractBinHexFile(const ZTWPath &source, const ZTWPath &target) {
    Extraction x;
    x.target = target.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    source.CopyParentTo(x.folder, INT_MAX);
    if (x.source.Open(Units(source.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)), "rb") != 0)
        return ZTErr::FILE_NOOPEN;
    const int16_t status = ZTBinHexDecode(ReadSource, NameTarget, 1, 1, &x);
    x.source.Close();
    if (x.refused)
        return ZTErr::FILE_INVALID;
    if (x.readFailed)
        return ZTErr::FILE_IOERR;
    return ZTMapErrno(status);
}
