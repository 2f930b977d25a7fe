// A configuration reader held in memory for the pictures tests: section and key to value, a
// missing key answering its default.
#pragma once

#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "tests/support/TestText.h"

#include <map>
#include <string>
#include <utility>

namespace picturestest {

// Answers configuration reads from a map keyed by section and key, both held as narrow text. Put
// fills any section directly, while GetString and SetString work on the section currently set in
// the base class.
class MemoryConfig : public ZTWConfig {
public:
    void Put(const std::string &section, const std::string &key, const std::string &value) {
        m_values[{section, key}] = value;
    }
    // The listing calls report 0 and leave the arrays as they are, so code that enumerates
    // sections or keys finds nothing here.
    int32_t GetSections(ZTWStrArr &) override { return 0; }
    int32_t GetEntries(const ZTWString &, ZTWStrArr &, ZTWStrArr &) override { return 0; }
    int32_t GetKeys(const ZTWString &, ZTWStrArr &) override { return 0; }
    using ZTWConfig::GetString;
    int32_t GetString(const ZTWString &key, ZTWString &out, const char16_t *fallback) override {
        const auto found = m_values.find({testsupport::Narrow(m_section), testsupport::Narrow(key)});
        if (found == m_values.end()) {
            // A null fallback gives an empty text. The result 0 tells a default from a stored
            // value, which answers 1 even when it is empty.
            out = fallback ? ZTWString(fallback) : ZTWString();
            return 0;
        }
        out = testsupport::W(found->second);
        return 1;
    }
    int32_t SetString(const ZTWString &key, const ZTWString &value) override {
        m_values[{testsupport::Narrow(m_section), testsupport::Narrow(key)}] = testsupport::Narrow(value);
        return 0;
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> m_values;
};

} // namespace picturestest
