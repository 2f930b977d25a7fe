// Helpers shared by the path tests: a recording error handler, a temporary folder mapped as a
// drive, and scoped environment changes.
#pragma once

#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/Settings.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ftw.h>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace pathtest {

class RecordingHandler : public testsupport::ErrorRecorder {};

using testsupport::U;

// A temporary folder, removed with everything in it at the end.
class TempFolder : public testsupport::TempFolder {
public:
    TempFolder() : testsupport::TempFolder("vesk-path") {}

    bool Exists(const std::string &rel) const {
        struct stat st;
        return lstat(Local(rel).c_str(), &st) == 0;
    }
    bool IsFolder(const std::string &rel) const {
        struct stat st;
        return stat(Local(rel).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
};

// Environment variables changed for one test and restored afterwards.
class ScopedEnv {
public:
    ~ScopedEnv() {
        for (auto &[name, value] : m_saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    void Set(const std::string &name, const char *value) {
        if (!m_saved.count(name)) {
            const char *old = std::getenv(name.c_str());
            m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }
    void Set(const std::string &name, const std::string &value) { Set(name, value.c_str()); }

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};

} // namespace pathtest
