// Whether the document check runs before save and after open, by the central configuration's
// "DocumentCheck"/"ShowWhenOpenOrSave", and the rule configuration's names of the modes.
#include "app/core/DocumentCheck.h"

#include "base/core/string/ZTWString.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/io/config/ZTWConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace document_check_test {

// A central configuration held in memory: section and key to value.
class MemoryConfig : public ZTWConfig {
public:
    void Put(const std::u16string &section, const std::u16string &key, const std::u16string &value) {
        m_values[{section, key}] = value;
    }
    int32_t GetSections(ZTWStrArr &) override { return 0; }
    int32_t GetEntries(const ZTWString &, ZTWStrArr &, ZTWStrArr &) override { return 0; }
    int32_t GetKeys(const ZTWString &, ZTWStrArr &) override { return 0; }
    using ZTWConfig::GetString;
    int32_t GetString(const ZTWString &key, ZTWString &out, const char16_t *fallback) override {
        const auto found = m_values.find({Text(m_section), Text(key)});
        if (found == m_values.end()) {
            out = fallback ? ZTWString(fallback) : ZTWString();
            return 0;
        }
        out = ZTWString(found->second.c_str());
        return 1;
    }
    int32_t SetString(const ZTWString &key, const ZTWString &value) override {
        m_values[{Text(m_section), Text(key)}] = Text(value);
        return 0;
    }

private:
    static std::u16string Text(const ZTWString &text) {
        return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
    }
    std::map<std::pair<std::u16string, std::u16string>, std::u16string> m_values;
};

struct Case {
    const char *name;
    std::optional<std::u16string> value; // none: the key is missing
    int32_t beforeSave;
    int32_t afterOpen;
};

// Saving is checked only on a yes value; opening unless the value says no. The values compare
// without regard to case.
const Case kCases[] = {
    {"yes_letter", u"y", 1, 1}, {"s_letter", u"s", 1, 1},
    {"yes_upper", u"Y", 1, 1},  {"zero", u"0", 0, 0},
    {"no_letter", u"n", 0, 0},  {"no_word", u"no", 0, 0},
    {"nein", u"nein", 0, 0},    {"nein_mixed_case", u"NeIn", 0, 0},
    {"one", u"1", 0, 1},        {"yes_word", u"yes", 0, 1},
    {"empty", u"", 0, 1},       {"missing", std::nullopt, 0, 1},
};

class ShowWhenOpenOrSave : public ::testing::TestWithParam<Case> {};

TEST_P(ShowWhenOpenOrSave, DecidesEachMode) {
    const Case &c = GetParam();
    MemoryConfig central;
    central.Put(u"Other", u"ShowWhenOpenOrSave", u"y");
    if (c.value)
        central.Put(u"DocumentCheck", u"ShowWhenOpenOrSave", *c.value);
    EXPECT_EQ(DocumentCheck::IsWanted(central, DocumentCheck::kBeforeSave), c.beforeSave);
    EXPECT_EQ(DocumentCheck::IsWanted(central, DocumentCheck::kAfterOpen), c.afterOpen);
    // The check on demand never asks the configuration.
    EXPECT_EQ(DocumentCheck::IsWanted(central, DocumentCheck::kOnDemand), 1);
}

INSTANTIATE_TEST_SUITE_P(Values, ShowWhenOpenOrSave, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(DocumentCheckModes, NameEachModeForTheRuleConfiguration) {
    EXPECT_EQ(std::u16string(DocumentCheck::ModeName(DocumentCheck::kOnDemand)), u"DocumentCheckModeOnDemand");
    EXPECT_EQ(std::u16string(DocumentCheck::ModeName(DocumentCheck::kBeforeSave)), u"DocumentCheckModeBeforeSave");
    EXPECT_EQ(std::u16string(DocumentCheck::ModeName(DocumentCheck::kAfterOpen)), u"DocumentCheckModeAfterOpen");
    EXPECT_EQ(DocumentCheck::ModeName(3), nullptr);
}

} // namespace document_check_test
