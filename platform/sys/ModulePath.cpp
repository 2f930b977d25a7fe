#include "platform/sys/ModulePath.h"

#include "platform/sys/FileSystem.h"

#include <cstdlib>
#include <dlfcn.h>

namespace psys {

bool GetOwnModuleFile(std::u16string &text) {
    text.clear();
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&GetOwnModuleFile), &info) || !info.dli_fname || !*info.dli_fname)
        return false;
    // The loader may report the name as it was given; the drive map needs an absolute path.
    char *real = realpath(info.dli_fname, nullptr);
    if (!real)
        return false;
    const std::string local = real;
    std::free(real);
    return MapToWindowsPath(local, text);
}

} // namespace psys
