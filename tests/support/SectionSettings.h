// A window's settings section in memory, as the window framework hands it to a palette: keys in
// the order they were first written, a missing key answering the fallback.
#pragma once

#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class SectionSettings : public ZTWConfig {
public:
    int32_t GetSections(ZTWStrArr &) override { return 0; }
    int32_t GetEntries(const ZTWString &, ZTWStrArr &, ZTWStrArr &) override { return 0; }
    int32_t GetKeys(const ZTWString &, ZTWStrArr &) override { return 0; }
    int32_t GetString(const ZTWString &key, ZTWString &out, const char16_t *fallback) override {
        for (const auto &[k, v] : values)
            if (k == std::u16string(key.GetText())) {
                out = ZTWString(v.c_str());
                return 1;
            }
        out = ZTWString(fallback ? fallback : u"");
        return 0;
    }
    int32_t SetString(const ZTWString &key, const ZTWString &value) override {
        for (auto &[k, v] : values)
            if (k == std::u16string(key.GetText())) {
                v = value.GetText();
                return 0;
            }
        values.emplace_back(key.GetText(), value.GetText());
        // The raw write answers 0 when it took the value.
        return 0;
    }
    using ZTWConfig::GetString;
    std::u16string Value(const char16_t *key) const {
        for (const auto &[k, v] : values)
            if (k == key)
                return v;
        return u"";
    }
    std::vector<std::pair<std::u16string, std::u16string>> values;
};

} // namespace testsupport
