// Shared helpers of the file tests: a temporary folder mapped as drive T: (so that Windows
// path text reaches it), helpers to build trees in it, and a recording error handler.
#pragma once

#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/Settings.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <ftw.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace filetest {

class RecordingHandler : public testsupport::ErrorRecorder {};

using testsupport::U;

using testsupport::W;

// A temporary folder that Windows text reaches as drive T:, removed with everything in it.
class TempDrive : public testsupport::TempFolder {
public:
    TempDrive() : testsupport::TempFolder("vesk-files") { psys::SetSettingOverride("DRIVES", "C:=/;T:=" + Path()); }
    ~TempDrive() { psys::ClearSettingOverride("DRIVES"); }

    // Windows text of a relative local path ("a/b" gives "T:\a\b").
    ZTWString Text(const std::string &rel) const {
        std::string t = "T:\\" + rel;
        for (char &c : t)
            if (c == '/')
                c = '\\';
        return W(t);
    }

    void Folder(const std::string &rel) const { mkdir(Local(rel).c_str(), 0777); }
    void ReadOnly(const std::string &rel) const {
        struct stat st;
        if (stat(Local(rel).c_str(), &st) == 0)
            chmod(Local(rel).c_str(), st.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH));
    }
    void Link(const std::string &target, const std::string &rel) const {
        if (symlink(target.c_str(), Local(rel).c_str()) != 0)
            ADD_FAILURE() << "symlink " << rel;
    }
    void SetTime(const std::string &rel, time_t seconds) const {
        struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
        utimensat(AT_FDCWD, Local(rel).c_str(), times, 0);
    }
    bool Exists(const std::string &rel) const {
        struct stat st;
        return lstat(Local(rel).c_str(), &st) == 0;
    }
    bool IsFolder(const std::string &rel) const {
        struct stat st;
        return lstat(Local(rel).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
};

// The always-full device, when this machine has it.
inline bool HaveFullDevice() {
    struct stat st;
    return stat("/dev/full", &st) == 0 && S_ISCHR(st.st_mode);
}

template <class Arr> std::set<std::u16string> NameSet(const Arr &arr) {
    std::set<std::u16string> names;
    for (int32_t i = 0; i < arr.GetCount(); ++i)
        names.insert(U(arr.GetAt(i)));
    return names;
}

} // namespace filetest
