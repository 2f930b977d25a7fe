// A dialog's settings section in memory, as the window framework hands it over: key to value, a
// missing key answering the fallback.
#pragma once

#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

class MemorySettings : public ZTWConfig {
public:
    int32_t GetSections(ZTWStrArr &) override { return 0; }
    int32_t GetEntries(const ZTWString &, ZTWStrArr &, ZTWStrArr &) override { return 0; }
    int32_t GetKeys(const ZTWString &, ZTWStrArr &) override { return 0; }
    int32_t GetString(const ZTWString &key, ZTWString &out, const char16_t *fallback) override {
        const auto found = values.find(key.GetText());
        out = ZTWString(found != values.end() ? found->second.c_str() : fallback ? fallback : u"");
        return found != values.end() ? 1 : 0;
    }
    int32_t SetString(const ZTWString &key, const ZTWString &value) override {
        values[key.GetText()] = value.GetText();
        written.push_back(key.GetText());
        return 0;
    }
    using ZTWConfig::GetString;
    std::map<std::u16string, std::u16string> values;
    // The keys in the order they were written.
    std::vector<std::u16string> written;
};

} // namespace testsupport
