#include "platform/sys/FolderScan.h"

#include "platform/sys/FileSystem.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <string>

namespace psys {

bool IsSymbolicLink(const std::u16string &text) {
    std::string local;
    if (MapToLocalPath(text, local) != 0)
        return false;
    struct stat st;
    return lstat(local.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool IsRegularFile(const std::u16string &text) {
    std::string local;
    if (MapToLocalPath(text, local) != 0)
        return false;
    struct stat st;
    return lstat(local.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// The real path of an existing local path.
bool RealPath(const std::string &local, std::string &out) {
    char *resolved = realpath(local.c_str(), nullptr);
    if (!resolved)
        return false;
    out = resolved;
    std::free(resolved);
    return true;
}

// The real path of the longest existing ancestor, with the missing rest appended as written.
bool RealPathOfPlace(const std::string &local, std::string &out) {
    std::string head = local;
    std::string tail;
    while (!RealPath(head, out)) {
        const std::size_t slash = head.find_last_of('/');
        if (slash == std::string::npos || head == "/")
            return false;
        tail = head.substr(slash) + tail;
        head = slash == 0 ? "/" : head.substr(0, slash);
    }
    if (out == "/" && !tail.empty())
        out.clear();
    out += tail;
    return true;
}

} // namespace

bool IsSameOrInside(const std::u16string &inner, const std::u16string &outer) {
    std::string innerLocal;
    std::string outerLocal;
    if (MapToLocalPath(inner, innerLocal) != 0 || MapToLocalPath(outer, outerLocal) != 0)
        return false;
    std::string innerReal;
    std::string outerReal;
    if (!RealPath(outerLocal, outerReal) || !RealPathOfPlace(innerLocal, innerReal))
        return false;
    if (innerReal == outerReal)
        return true;
    const std::string prefix = outerReal == "/" ? outerReal : outerReal + "/";
    return innerReal.compare(0, prefix.size(), prefix) == 0;
}

} // namespace psys
