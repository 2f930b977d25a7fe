// Helpers shared by the path tests: a recording error handler, a temporary folder mapped as a
// drive, and scoped environment changes.
#pragma once

#include "base/core/object/SubErrHand.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/Settings.h"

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

class RecordingHandler : public SubErrHand {
public:
    int32_t LookupText(int32_t, ZTString &out) override {
        out.Empty();
        return 1;
    }
    int32_t WriteLog(const ZTWString &) override { return 0; }
    int32_t WriteLogA(const ZTString &) override { return 0; }

    // The detail text of a code, "" when another code was set last.
    std::string Detail(int32_t code) {
        ZTString out;
        GetErrorText(code, out);
        return out.GetText();
    }
};

inline std::u16string U(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<std::size_t>(text.GetLength()));
}

inline int RemoveEntry(const char *path, const struct stat *, int, struct FTW *) {
    return ::remove(path);
}

// A temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        char pattern[] = "/tmp/vesk-path-XXXXXX";
        if (mkdtemp(pattern))
            m_path = pattern;
    }
    ~TempFolder() {
        if (!m_path.empty())
            nftw(m_path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::string &Path() const { return m_path; }
    std::string Local(const std::string &rel) const { return m_path + "/" + rel; }
    void Write(const std::string &rel, const std::string &content) const {
        std::ofstream(Local(rel), std::ios::binary) << content;
    }
    bool Exists(const std::string &rel) const {
        struct stat st;
        return lstat(Local(rel).c_str(), &st) == 0;
    }
    bool IsFolder(const std::string &rel) const {
        struct stat st;
        return stat(Local(rel).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }

private:
    std::string m_path;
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
