// The customer edition's search data: what marks it modified, the one attribute condition, and
// the settings each search type reads.
#include "modules/pictures/connectors/DunkaSearchData.h"
#include "tests/modules/pictures/MemoryConfig.h"

#include <gtest/gtest.h>

#include <string>

namespace dunka_search_data_test {

// Drives DunkaSearchData through its setters and ReadSettings, with a MemoryConfig in place of
// stored settings and no connector or database. A setter marks the data modified when the value
// differs from the held one, and ReadSettings clears that mark again. The search type must be set
// before the read, because it decides which settings are taken over.
TEST(DunkaSearchData, OnlyADifferingValueMarksItModified) {
    DunkaSearchData data;
    EXPECT_EQ(data.GetIgnoreCase(), 1);
    EXPECT_EQ(data.GetStartsWith(), 0);
    EXPECT_EQ(data.GetSearchType(), 1);
    EXPECT_EQ(data.GetVL(), 0);
    EXPECT_FALSE(data.IsModified());
    EXPECT_EQ(data.GetAttrAndValues(), nullptr);

    // Each case starts from the settings' values, unmodified.
    picturestest::MemoryConfig settings;
    // Only the name is stored, so the read leaves the other values at the defaults checked above.
    // The "same" cases rely on that: 1 for ignore-case and search type, 0 for starts-with and VL.
    settings.Put("", "Name", "Kettle");
    const struct {
        const char *name;
        void (*set)(DunkaSearchData &);
        bool modified;
    } cases[] = {
        {"the same name", [](DunkaSearchData &d) { d.SetName(ZTString("Kettle")); }, false},
        {"the same name in wide text", [](DunkaSearchData &d) { d.SetName(ZTWString(u"Kettle")); }, false},
        {"only the case differs", [](DunkaSearchData &d) { d.SetName(ZTString("KETTLE")); }, true},
        {"another name", [](DunkaSearchData &d) { d.SetName(ZTWString(u"Teapot")); }, true},
        {"an article number", [](DunkaSearchData &d) { d.SetArticleNo(ZTWString(u"4711")); }, true},
        {"the same starts-with", [](DunkaSearchData &d) { d.SetStartsWith(0); }, false},
        {"starts-with on", [](DunkaSearchData &d) { d.SetStartsWith(1); }, true},
        {"the same ignore-case", [](DunkaSearchData &d) { d.SetIgnoreCase(1); }, false},
        {"the same search type", [](DunkaSearchData &d) { d.SetSearchType(1); }, false},
        {"another search type", [](DunkaSearchData &d) { d.SetSearchType(2); }, true},
        {"the same VL", [](DunkaSearchData &d) { d.SetVL(0); }, false},
        {"a VL", [](DunkaSearchData &d) { d.SetVL(12); }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DunkaSearchData fresh;
        // Modified on purpose before the read, so that the check after it proves ReadSettings
        // clears the mark.
        fresh.SetName(ZTString("x"));
        ASSERT_TRUE(fresh.IsModified());
        fresh.ReadSettings(settings);
        ASSERT_FALSE(fresh.IsModified());
        ASSERT_EQ(std::string(fresh.GetName().GetText()), "Kettle");
        c.set(fresh);
        EXPECT_EQ(fresh.IsModified(), c.modified);
    }
}

TEST(DunkaSearchData, TheAttributeConditionIsOneEntryOrNone) {
    DunkaSearchData data;
    // Made-up addresses serve as identities and are only compared. Code that looked through the
    // type pointer in this test would crash.
    auto *colour = reinterpret_cast<_AttrType *>(0x1000);
    auto *size = reinterpret_cast<_AttrType *>(0x2000);
    ASSERT_EQ(data.SetAttribute(colour, ZTString("red")), 0);
    // The second condition replaces the first instead of joining it: the count stays 1 and the
    // entry's type is the later one.
    ASSERT_EQ(data.SetAttribute(size, ZTWString(u"XL")), 0);
    AttrAndValuesArr *conditions = data.GetAttrAndValues();
    ASSERT_NE(conditions, nullptr);
    ASSERT_EQ(conditions->GetCount(), 1);
    EXPECT_EQ(conditions->GetEntry(0)->type, size);
    for (const ZTString &value : conditions->GetEntry(0)->values)
        EXPECT_EQ(std::string(value.GetText()), "XL");
    // Attribute conditions do not take part in the modified mark, unlike the name or the VL.
    EXPECT_FALSE(data.IsModified());
    // A null type removes the condition whatever the value says, and the getter then gives null
    // rather than an empty array.
    ASSERT_EQ(data.SetAttribute(nullptr, ZTString("ignored")), 0);
    EXPECT_EQ(data.GetAttrAndValues(), nullptr);
}

TEST(DunkaSearchData, EachSearchTypeReadsItsOwnSettings) {
    // Each stored value differs from its default, so a setting that is not read shows. Type 3
    // takes only the VL: ignore-case stays 1 although "0" is stored.
    const struct {
        int32_t type;
        const char *article;
        const char *name;
        int32_t ignoreCase, startsWith, vl;
    } cases[] = {
        {0, "4711", "Kettle", 0, 1, 7},
        {1, "", "Kettle", 0, 1, 7},
        {2, "", "Kettle", 0, 1, 7},
        {3, "", "", 1, 0, 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        picturestest::MemoryConfig settings;
        settings.Put("", "ArticleNo", "4711");
        settings.Put("", "Name", "Kettle");
        settings.Put("", "IgnoreCase", "0");
        settings.Put("", "StartsWith", "1");
        settings.Put("", "VL", "7");
        DunkaSearchData data;
        // Must come before the read, which goes by the type.
        data.SetSearchType(c.type);
        data.ReadSettings(settings);
        EXPECT_EQ(std::string(data.GetArticleNo().GetText()), c.article);
        EXPECT_EQ(std::string(data.GetName().GetText()), c.name);
        EXPECT_EQ(data.GetIgnoreCase(), c.ignoreCase);
        EXPECT_EQ(data.GetStartsWith(), c.startsWith);
        EXPECT_EQ(data.GetVL(), c.vl);
        EXPECT_FALSE(data.IsModified());
    }
}

} // namespace dunka_search_data_test
