// INI files: arbitrary bytes as the file, read through the profile functions (section list,
// key lists, values, small buffers that cut) and the configuration's typed accessors; then one
// value written into the first section, which must read back as written and leave the other
// sections where they were.
#include "base/core/misc/ConfigW.h"
#include "base/core/string/ZTString.h"
#include "fuzz/fuzz_support.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/IniProfile.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using fuzzsupport::Require;

struct Files {
    std::string local;
    std::u16string windows;
    std::string windows8;
};

const Files &TheFile() {
    static const Files files = [] {
        Files f;
        const std::string dir = "/tmp/vesk_ini_fuzz_" + std::to_string(getpid());
        std::filesystem::create_directories(dir);
        f.local = dir + "/settings.ini";
        Require(psys::MapToWindowsPath(f.local, f.windows));
        for (char16_t u : f.windows)
            f.windows8 += static_cast<char>(u);
        return f;
    }();
    return files;
}

// Names of a 0-separated list with a final 0.
std::vector<std::string> Names(const char *buffer, uint32_t n) {
    std::vector<std::string> out;
    for (uint32_t pos = 0; pos < n;) {
        const size_t len = std::strlen(buffer + pos);
        out.emplace_back(buffer + pos, len);
        pos += static_cast<uint32_t>(len) + 1;
    }
    return out;
}

std::vector<std::string> Sections() {
    std::vector<char> buffer(8192);
    const uint32_t n = psys::ReadIniText(nullptr, nullptr, "", buffer.data(), buffer.size(), TheFile().windows);
    Require(n < buffer.size());
    return Names(buffer.data(), n);
}

void ReadSection(const std::string &section, uint32_t small) {
    const std::u16string &file = TheFile().windows;
    std::vector<char> buffer(8192);
    const uint32_t n = psys::ReadIniText(section.c_str(), nullptr, "", buffer.data(), buffer.size(), file);
    Require(n < buffer.size());
    ConfigW config(TheFile().windows8.c_str());
    config.m_section = section.c_str();
    int count = 0;
    for (const std::string &key : Names(buffer.data(), n)) {
        if (++count > 8)
            break;
        char value[600];
        const uint32_t got = psys::ReadIniText(section.c_str(), key.c_str(), "fallback", value, sizeof value, file);
        Require(got < sizeof value && value[got] == 0);
        // A small buffer takes the start of the same value.
        std::vector<char> cut(small);
        const uint32_t part = psys::ReadIniText(section.c_str(), key.c_str(), "fallback", cut.data(), small, file);
        Require(part < small && cut[part] == 0 && std::strncmp(cut.data(), value, part) == 0);
        int32_t number = 0;
        config.GetLong(key.c_str(), number, 7);
        config.GetBool(key.c_str(), number, 1);
        ZTString text;
        config.GetString(key.c_str(), text, nullptr);
    }
    ZTString keys;
    config.GetString(nullptr, keys, nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0 || size > 16384)
        return 0;
    fuzzsupport::Input input(data, size);
    const uint32_t small = 1 + input.Byte() % 16;
    const Files &files = TheFile();
    FILE *f = std::fopen(files.local.c_str(), "wb");
    Require(f != nullptr);
    std::fwrite(input.Data(), 1, input.Size(), f);
    std::fclose(f);

    const std::vector<std::string> sections = Sections();
    int count = 0;
    for (const std::string &section : sections) {
        if (++count > 4)
            break;
        ReadSection(section, small);
    }

    // A plain value written into the first section reads back, and no section comes or goes.
    // A 0 byte inside a section name cuts the name in the list, and the cut name then names
    // no section; such files are left out here.
    if (sections.empty() || std::memchr(input.Data(), 0, input.Size()))
        return 0;
    const std::string &section = sections.front();
    std::string value;
    for (size_t i = 0; i < input.Size() && value.size() < 40; ++i) {
        const char c = static_cast<char>(input.Data()[i]);
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            value += c;
    }
    if (value.empty())
        value = "v";
    if (!psys::WriteIniText(section.c_str(), "fuzzkey", value.c_str(), files.windows))
        return 0;
    char back[100];
    const uint32_t got = psys::ReadIniText(section.c_str(), "fuzzkey", "", back, sizeof back, files.windows);
    Require(std::string(back, got) == value);
    Require(Sections() == sections);
    return 0;
}
