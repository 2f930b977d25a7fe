/*
 * Treats a name clash as success when both files hold the same bytes, so that parallel fetches of
 * one image do not fail each other. RenameTo and CopyTo try the file operation first and compare
 * contents only after it reports FILE_EXISTS.
 */
#include "modules/pictures/FetchedFile.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/FileSystem.h"

#include <climits>
#include <fstream>
#include <iterator>
#include <string>

namespace fetched_file {

namespace {

// False when the path cannot be mapped or the file cannot be opened, so SameContent does not take
// two unopenable files for equal.
bool ReadWhole(const ZTWPath &path, std::string &bytes) {
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    if (psys::MapToLocalPath(std::u16string(text.GetText() ? text.GetText() : u"",
                                            static_cast<size_t>(text.GetLength())),
                             local) != 0)
        return false;
    std::ifstream in(local, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

bool SameContent(const ZTWPath &a, const ZTWPath &b) {
    std::string first, second;
    return ReadWhole(a, first) && ReadWhole(b, second) && first == second;
}

int32_t RenameTo(ZTWPath &path, const ZTWString &newName) {
    const int32_t rc = path.RenameTo(newName);
    if (rc != ZTErr::FILE_EXISTS)
        return rc;
    // A file that another fetch has written only in part differs from this one, so the clash is
    // then returned.
    ZTWPath other(path);
    other.SetPartText(newName, INT_MAX, 1);
    if (!SameContent(path, other))
        return rc;
    // The fetched copy stays where it is: another reader may hold it already.
    path = other;
    return 0;
}

int32_t CopyTo(const ZTWPath &source, const ZTWPath &target) {
    const int32_t rc = source.CopyFile(target, 0);
    if (rc == ZTErr::FILE_EXISTS && SameContent(source, target))
        return 0;
    return rc;
}

} // namespace fetched_file
