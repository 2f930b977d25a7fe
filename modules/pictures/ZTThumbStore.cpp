/*
 * Keeps the thumbnail index of one base folder in memory. SetFolder comes first: it fixes the base
 * folder and zeroes the counter. ReadIndex then builds its path from that folder, takes the
 * counter from the header and turns the remaining lines into groups of three texts. The helpers
 * convert between the string types and vet the names found in the index.
 */
#include "modules/pictures/ZTThumbStore.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"

#include <cctype>
#include <climits>
#include <fstream>
#include <new>
#include <string>

namespace zt_thumb_store {

std::u16string Units(const ZTWString &text) {
    return std::u16string(text.GetText() ? text.GetText() : u"", static_cast<size_t>(text.GetLength()));
}

ZTWString Text(const std::u16string &units) {
    return ZTWString(units.c_str(), static_cast<int32_t>(units.size()));
}

ZTWPath Below(const ZTWPath &folder, const char16_t *part) {
    ZTWPath path(folder);
    path.InsertPart(ZTWString(part), INT_MAX);
    return path;
}

// A name directly inside the store's folder: a name that climbs out or into a sub-folder would
// let the index point the store at files that are not its own.
bool IsPlainName(const std::u16string &name) {
    return !name.empty() && name != u"." && name != u".." && name.find_first_of(u"/\\:") == std::u16string::npos;
}

// The index is read in binary, so a line ended by CR LF still carries its CR after getline; left
// on, it would end up in the last field.
void DropLineEnd(std::string &line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
}

// The leading digits of the line; none give 0.
int32_t LeadingNumber(const std::string &line) {
    // The value is at most INT32_MAX before each step, so the 64-bit sum cannot overflow: "12ab"
    // gives 12, "99999999999" gives INT32_MAX.
    int64_t value = 0;
    for (const char c : line) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        value = value * 10 + (c - '0');
        if (value > INT32_MAX)
            return INT32_MAX;
    }
    return static_cast<int32_t>(value);
}

} // namespace zt_thumb_store

int32_t ZTThumbStore::SetFolder(const ZTWPath &folder) {
    m_folder = folder;
    m_counter = 0;
    if (folder.GetPartCount() == 0)
        return ZTErr::FILE_DIRNOTF;
    const ZTWPath store = zt_thumb_store::Below(folder, u"ZTThumbs");
    return store.Exists() ? 0 : store.CreateFolders();
}

int32_t ZTThumbStore::ReadIndex() {
    m_index.SetSize(0);
    const ZTWPath store = zt_thumb_store::Below(m_folder, u"ZTThumbs");
    std::string local;
    if (psys::MapToLocalPath(
            zt_thumb_store::Units(
                zt_thumb_store::Below(store, u"ZTThumbs.dir").GetPathText(ZTWPath::PLATFORM_PATH_TYPE)),
            local) != 0)
        return ZTErr::FILE_INVALID;
    std::ifstream in(local, std::ios::binary);
    if (!in)
        return 0;
    std::string line;
    // The count is tested before the read, so the first thumbnail line is not swallowed. With
    // fewer than three lines the counter keeps its value and the loop below ends at once.
    for (int header = 1; header <= 3 && std::getline(in, line); ++header) {
        zt_thumb_store::DropLineEnd(line);
        if (header == 3)
            m_counter = zt_thumb_store::LeadingNumber(line);
    }
    while (std::getline(in, line)) {
        zt_thumb_store::DropLineEnd(line);
        const std::u16string text = psys::Utf8ToUtf16(line);
        // A line without a comma is a file name with an empty key and no options.
        const size_t first = text.find(u',');
        // Only the first two commas separate, so the options may hold more of them. In
        // "a.jpg,17,rot=90;" the commas stand at 5 and 8, which gives the name "a.jpg", the key
        // "17" and the options "rot=90;".
        const size_t second = first == std::u16string::npos ? first : text.find(u',', first + 1);
        const std::u16string name = text.substr(0, first);
        if (!zt_thumb_store::IsPlainName(name))
            continue;
        const std::u16string key = first == std::u16string::npos    ? std::u16string()
                                   : second == std::u16string::npos ? text.substr(first + 1)
                                                                    : text.substr(first + 1, second - first - 1);
        const std::u16string options = second == std::u16string::npos ? std::u16string() : text.substr(second + 1);
        const ZTWString path = zt_thumb_store::Below(store, name.c_str()).GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
        // Readers rely on this order of key, options and path. A failed Add can leave a group
        // incomplete, so the array counts only when the method returns 0.
        if (m_index.Add(zt_thumb_store::Text(key)) != 0 || m_index.Add(zt_thumb_store::Text(options)) != 0 ||
            m_index.Add(path) != 0)
            return ZTErr::ALLOCERR;
    }
    // The ordinary end of the file also fails getline; bad() singles out a real read error.
    return in.bad() ? ZTErr::SYSTEM_ERR : 0;
}

IThumbStore *MakeThumbStore() {
    return new (std::nothrow) ZTThumbStore;
}
