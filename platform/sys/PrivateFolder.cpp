/*
 * Picks a folder path from a setting or the environment, creates the last folder of that path if
 * needed, and accepts it only after checking what is there.
 */
#include "platform/sys/PrivateFolder.h"

#include "platform/sys/Settings.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace psys {

bool PrivateFolder(const std::string &setting, const std::string &name, std::string &folder) {
    folder = GetSetting(setting);
    if (folder.empty()) {
        const char *runtime = std::getenv("XDG_RUNTIME_DIR");
        if (runtime && *runtime) {
            folder = std::string(runtime) + "/" + name;
        } else {
            const char *tmp = std::getenv("TMPDIR");
            folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + name + "-" + std::to_string(::geteuid());
        }
    }
    // EEXIST says only that something has this name, so the checks below decide; an existing
    // folder of mode 0750 is refused, not corrected.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

} // namespace psys
