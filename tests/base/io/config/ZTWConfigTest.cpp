/*
 * Checks the typed reads and writes of ZTWConfig over an in-memory store. MapConfig supplies the
 * raw string access: values sit in a map under section and key, and the last key and default it
 * was handed are kept for the tests to inspect. The fixture selects section S, tests put raw texts
 * there, and the typed getters must turn them into switches, numbers, enums or 8-bit strings,
 * through narrow and wide keys. The setters are checked the other way round, by the text they
 * leave in the map.
 */
#include "base/io/config/ZTWConfig.h"

#include "base/core/container/LBArray.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTCodePage.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace ztw_config_test {

using testsupport::U;

using testsupport::S;

// The typed layer over a plain map of (section, key) to value; the raw read reports the value's
// length like the database form does, and records the default it was handed.
class MapConfig : public ZTWConfig {
public:
    using ZTWConfig::GetString;

    int32_t GetSections(ZTWStrArr &) override { return 0; }
    int32_t GetEntries(const ZTWString &, ZTWStrArr &, ZTWStrArr &) override { return 0; }
    int32_t GetKeys(const ZTWString &, ZTWStrArr &) override { return 0; }
    int32_t GetString(const ZTWString &key, ZTWString &out, const char16_t *fallback) override {
        lastKey = U(key);
        lastDefault = fallback ? std::u16string(fallback) : u"(null)";
        auto it = values.find({U(m_section), U(key)});
        // An empty value counts as no entry and gives way to the default; with a null default the
        // output is emptied, so the returned length is 0.
        if (it != values.end() && !it->second.empty())
            out = ZTWString(it->second.c_str(), static_cast<int32_t>(it->second.size()));
        else if (fallback)
            out = fallback;
        else
            out.Empty();
        return out.GetLength();
    }
    int32_t SetString(const ZTWString &key, const ZTWString &value) override {
        values[{U(m_section), U(key)}] = U(value);
        return 1;
    }

    std::map<std::pair<std::u16string, std::u16string>, std::u16string> values;
    std::u16string lastKey;
    std::u16string lastDefault;
};

class ZTWConfigTest : public ::testing::Test {
protected:
    void SetUp() override { config.SetSection(ZTWString(u"S")); }
    // Writes under S whatever section is selected, so it matches reads only while SetUp's section
    // is in force.
    void Put(const char16_t *key, const char16_t *value) { config.values[{u"S", key}] = value; }

    MapConfig config;
};

TEST_F(ZTWConfigTest, SwitchesReadTheFirstLetterAndKeepTheDefaultOtherwise) {
    // The first character decides: y, j and 1 switch on, n and 0 off. Another one, even a leading
    // blank, counts as found but yields the default, which is why " y" gives 5.
    struct Case {
        const char16_t *value; // null: no entry
        int32_t fallback;
        int32_t expected;
        bool found;
    } cases[] = {
        {u"y", 0, 1, true}, {u"Yes", 0, 1, true},   {u"j", 0, 1, true},  {u"1", 0, 1, true},
        {u"n", 1, 0, true}, {u"No", 1, 0, true},    {u"0", 1, 0, true},  {u"maybe", 7, 7, true},
        {u"", 7, 7, false}, {nullptr, 3, 3, false}, {u" y", 5, 5, true},
    };
    for (const Case &c : cases) {
        config.values.clear();
        if (c.value)
            Put(u"Flag", c.value);
        // -1 is no expected result, so an output left untouched shows up.
        int32_t narrow = -1;
        int32_t wide = -1;
        const int32_t foundNarrow = config.GetBool("Flag", narrow, c.fallback);
        const int32_t foundWide = config.GetBool(ZTWString(u"Flag"), wide, c.fallback);
        const std::string label = c.value ? std::string(c.value, c.value + std::char_traits<char16_t>::length(c.value))
                                          : std::string("(none)");
        EXPECT_EQ(narrow, c.expected) << label;
        EXPECT_EQ(wide, c.expected) << label;
        EXPECT_EQ(foundNarrow != 0, c.found) << label;
        EXPECT_EQ(foundWide != 0, c.found) << label;
    }
}

// The number is first held to 32 bits, then cut to the short. 70000 - 65536 is 4464; 2147483647 is
// 0x7FFFFFFF, whose low 16 bits read as -1, and the lowest long, 0x80000000, leaves 0.
TEST_F(ZTWConfigTest, NumbersAreReadLikeAtolAndCutToTheirWidth) {
    struct Case {
        const char16_t *value;
        int16_t shortValue;
        int32_t longValue;
    } cases[] = {
        {u"42", 42, 42},
        {u"  -17 apples", -17, -17},
        {u"70000", 4464, 70000}, // 70000 cut to 16 bits
        {u"abc", 0, 0},          // found, but no digits
        {u"99999999999", -1, 2147483647},
        {u"-99999999999", 0, -2147483647 - 1},
    };
    for (const Case &c : cases) {
        config.values.clear();
        Put(u"N", c.value);
        // The start value 5 and the default 9 both differ from the expected numbers, so neither
        // can pass for a parsed one.
        int16_t s1 = 5, s2 = 5;
        int32_t l1 = 5, l2 = 5;
        EXPECT_NE(config.GetShort("N", s1, 9), 0);
        EXPECT_NE(config.GetShort(ZTWString(u"N"), s2, 9), 0);
        EXPECT_NE(config.GetLong("N", l1, 9), 0);
        EXPECT_NE(config.GetLong(ZTWString(u"N"), l2, 9), 0);
        EXPECT_EQ(s1, c.shortValue);
        EXPECT_EQ(s2, c.shortValue);
        EXPECT_EQ(l1, c.longValue);
        EXPECT_EQ(l2, c.longValue);
    }
    config.values.clear();
    int16_t s = 0;
    int32_t l = 0;
    EXPECT_EQ(config.GetShort("N", s, -3), 0);
    EXPECT_EQ(config.GetLong(ZTWString(u"N"), l, 123456), 0);
    EXPECT_EQ(s, -3);
    EXPECT_EQ(l, 123456);
}

TEST_F(ZTWConfigTest, EnumsMatchTheEntryTextIgnoringCase) {
    LBArray narrowTable;
    narrowTable.Add(ZTString("Left"), 10);
    narrowTable.Add(ZTString("Right"), 20);
    // Differs from the entry before it only in case: "right" matches both, and the first must win
    // with 20.
    narrowTable.Add(ZTString("RIGHT"), 30);
    LBArray2 wideTable;
    wideTable.Add(ZTWString(u"Left"), 10);
    wideTable.Add(ZTWString(u"Right"), 20);
    wideTable.Add(ZTWString(u"RIGHT"), 30);
    struct Case {
        const char16_t *value;
        int32_t expected;
    } cases[] = {{u"right", 20}, {u"LEFT", 10}, {u"centre", -1}};
    for (const Case &c : cases) {
        config.values.clear();
        Put(u"Align", c.value);
        int32_t narrow = 0;
        int32_t wide = 0;
        // Even "centre", which matches nothing, reports an entry as found; the default -1 only
        // replaces the value.
        EXPECT_NE(config.GetEnum("Align", narrow, narrowTable, -1), 0);
        EXPECT_NE(config.GetEnum(ZTWString(u"Align"), wide, wideTable, -1), 0);
        EXPECT_EQ(narrow, c.expected);
        EXPECT_EQ(wide, c.expected);
    }
    config.values.clear();
    int32_t out = 0;
    EXPECT_EQ(config.GetEnum("Align", out, narrowTable, 99), 0);
    EXPECT_EQ(out, 99);
}

TEST_F(ZTWConfigTest, EightBitFormsConvertKeysDefaultsAndValuesInTheirCodePage) {
    Put(u"Gr\u00fc\u00dfe", u"\u00c4rger");
    ZTString value;
    // Split in two because a hex escape takes in the hex digits that follow it, and would swallow
    // the e.
    const char key[] = "Gr\xfc\xdf"
                       "e";
    EXPECT_EQ(config.GetStringA(key, value, ZTCodePageWestern, "x"), 5);
    EXPECT_EQ(S(value), "\xc4rger");
    EXPECT_EQ(config.lastKey, u"Gr\u00fc\u00dfe");
    EXPECT_EQ(config.lastDefault, u"x");

    // The default makes the trip both ways: widened for the raw read, then narrowed into the
    // result, three characters each time.
    EXPECT_EQ(config.GetStringA(ZTWString(u"missing"), value, ZTCodePageWestern, "\xe9t\xe9"), 3);
    EXPECT_EQ(S(value), "\xe9t\xe9");
    EXPECT_EQ(config.lastDefault, u"\u00e9t\u00e9");
    // A null default must reach the raw read as null, not as an empty text.
    EXPECT_EQ(config.GetStringA("missing", value, ZTCodePageWestern, nullptr), 0);
    EXPECT_EQ(config.lastDefault, u"(null)");
    EXPECT_TRUE(value.IsEmpty());

    ZTWString wide;
    EXPECT_EQ(config.GetString(key, wide, u"d"), 5);
    EXPECT_EQ(U(wide), u"\u00c4rger");
}

TEST_F(ZTWConfigTest, SettersStoreTheirTextForms) {
    EXPECT_EQ(config.SetShort(ZTWString(u"s"), int16_t(-12)), 1);
    EXPECT_EQ(config.SetLong(ZTWString(u"l"), -2147483647 - 1), 1);
    // Switches are normalised: a non-zero value such as 5 is stored as y.
    EXPECT_EQ(config.SetBool(ZTWString(u"b1"), 5), 1);
    EXPECT_EQ(config.SetBool(ZTWString(u"b0"), 0), 1);
    EXPECT_EQ(config.SetStringA(ZTWString(u"t"), ZTString("\xe4"), ZTCodePageWestern), 1);
    EXPECT_EQ((config.values[{u"S", u"s"}]), u"-12");
    EXPECT_EQ((config.values[{u"S", u"l"}]), u"-2147483648");
    EXPECT_EQ((config.values[{u"S", u"b1"}]), u"y");
    EXPECT_EQ((config.values[{u"S", u"b0"}]), u"n");
    EXPECT_EQ((config.values[{u"S", u"t"}]), u"\u00e4");
}

TEST_F(ZTWConfigTest, SectionsAreSetAndReadBack) {
    EXPECT_EQ(U(config.GetSection()), u"S");
    EXPECT_EQ(config.SetSectionA("Ab\xe7", ZTCodePageWestern), 0);
    EXPECT_EQ(U(config.GetSection()), u"Ab\u00e7");
    // Goes to the section just set, since the map key is built from the current section at each
    // write.
    config.SetString(ZTWString(u"k"), ZTWString(u"v"));
    EXPECT_EQ((config.values[{u"Ab\u00e7", u"k"}]), u"v");
}

} // namespace ztw_config_test
