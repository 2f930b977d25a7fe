// The copy dialog's choices: a stored configuration's properties scanned with the form's edge
// cases, the always-cleared fields added behind them, the destinations by copy mode, and the
// configurations the login user may choose from on a copy of the demo database.
#include "modules/browser/ElementCopyChoices.h"

#include "app/core/AppTxtHand.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/katData.h"
#include "managers/registry/DataModelFactory.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace element_copy_choices_test {

std::u16string Property(const std::u16string &name, const std::u16string &value) {
    return u"<property><name><![CDATA[" + name + u"]]></name>" +
           (value.empty() ? std::u16string(u"<value/>") : u"<value><![CDATA[" + value + u"]]></value>") +
           u"</property>";
}

std::u16string Config(const std::u16string &properties) {
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><propertyConfig>" + properties + u"</propertyConfig>";
}

std::vector<int32_t> Keys(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

// components, unplace, article assignments, missing articles, prices, reset working pages.
std::vector<int32_t> Flags(const ElementCopyChoices &c) {
    return {c.copyComponents,           c.unplaceComponents, c.copyArticleAssignments,
            c.createMissingArticleVariants, c.copyPrices,    c.resetWorkingPages};
}

TEST(ElementCopyConfigScanTest, ThePropertiesAreAppliedUntilTheFirstThatBreaksTheForm) {
    const struct {
        const char *what;
        std::u16string text;
        std::vector<int32_t> flags, fields;
    } cases[] = {
        {"components, prices and two fields",
         Config(Property(u"COPY_COMPONENTS", u"true") + Property(u"COPY_PRICES", u"true") +
                Property(u"DEL_FIELDS", u"13,27")),
         {1, 0, 0, 0, 1, 0}, {13, 27}},
        {"every option, other properties skipped, blanks between the tags",
         Config(Property(u"UNPLACE_COMPONENTS", u"true") + u"\n  " + Property(u"COPY_AEZ", u"true") +
                Property(u"COPY_GROUPS", u"true") + Property(u"COPY_MISSING_ARTICLES", u"true") + u" " +
                Property(u"RESET_WP", u"true")),
         {0, 1, 1, 1, 0, 1}, {}},
        {"an empty field list, then a value",
         Config(Property(u"DEL_FIELDS", u"") + Property(u"COPY_PRICES", u"true")), {0, 0, 0, 0, 1, 0}, {}},
        {"a name outside CDATA ends the scan",
         Config(Property(u"COPY_PRICES", u"true") + u"<property><name>COPY_COMPONENTS</name><value><![CDATA[true]]>"
                                                    u"</value></property>" +
                Property(u"RESET_WP", u"true")),
         {0, 0, 0, 0, 1, 0}, {}},
        {"blanks around the numbers, one twice", Config(Property(u"DEL_FIELDS", u" 27 , 5,27 ")), {0, 0, 0, 0, 0, 0},
         {27, 5}},
        {"minus one is left out, a word reads as 0", Config(Property(u"DEL_FIELDS", u"-1,word,12x")),
         {0, 0, 0, 0, 0, 0}, {0, 12}},
        {"only true is on", Config(Property(u"COPY_COMPONENTS", u"True") + Property(u"COPY_PRICES", u"1")),
         {0, 0, 0, 0, 0, 0}, {}},
        {"no closing tag: nothing", u"<propertyConfig>" + Property(u"COPY_PRICES", u"true"), {0, 0, 0, 0, 0, 0}, {}},
        {"a value without its end tag ends the scan",
         Config(Property(u"COPY_AEZ", u"true") + u"<property><name><![CDATA[COPY_PRICES]]></name><value>"
                                                 u"<![CDATA[true]]></property>"),
         {0, 0, 1, 0, 0, 0}, {}},
    };
    for (const auto &c : cases) {
        ElementCopyChoices choices;
        ASSERT_EQ(choices.deleteFields.Add(99), 0);
        ApplyPropertyConfig(c.text, choices);
        EXPECT_EQ(Flags(choices), c.flags) << c.what;
        EXPECT_EQ(Keys(choices.deleteFields), c.fields) << c.what;
    }
    // A flag whose property is absent keeps its value.
    ElementCopyChoices kept;
    kept.copyPrices = 1;
    ApplyPropertyConfig(Config(Property(u"COPY_COMPONENTS", u"true")), kept);
    EXPECT_EQ(Flags(kept), (std::vector<int32_t>{1, 0, 0, 0, 1, 0}));
}

// The configurations of the dialog: the editor's own, one of no user, one of the administrator,
// one of a user who is gone, one with an empty field list; a project with variants of the north
// type and of a type the component market lacks; in this copy only.
constexpr const char kRows[] =
    "INSERT INTO xcg (xcgkeyi, xcgtypc, xcgbezc, xcgusrc, xcgobjc, xcgxmlb) VALUES"
    " (13520001, 'dialogConfig', 'Mine', 'EDITOR', 'CopyElementDialog', CAST('<propertyConfig><property><name>"
    "<![CDATA[DEL_FIELDS]]></name><value><![CDATA[13, 27]]></value></property></propertyConfig>' AS BLOB)),"
    " (13520002, 'dialogConfig', 'Shared', NULL, 'CopyElementDialog', CAST('<propertyConfig><property><name>"
    "<![CDATA[DEL_FIELDS]]></name><value/></property><property><name><![CDATA[COPY_PRICES]]></name><value>"
    "<![CDATA[true]]></value></property></propertyConfig>' AS BLOB)),"
    " (13520003, 'dialogConfig', 'Admin''s', 'ADMIN', 'CopyElementDialog', NULL),"
    " (13520004, 'dialogConfig', 'Left', 'GONE', 'CopyElementDialog', NULL),"
    " (13520005, 'dialogConfig', 'Sync', 'EDITOR', 'SynchronizeSettingsDialog', NULL);"
    "INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (13520010, 7700001, 0, 0, 'Far');"
    "INSERT INTO kat (katkeyi, katktykeyi, katcltkeyi, katbezc, katspes, katpavkeyi, katflgi) VALUES"
    " (13520020, 7700001, 0, 'Market copy source', 0, 0, 0);"
    "INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES"
    " (13520030, 13520020, 19100011, 0, 'Source south'), (13520031, 13520020, 13520010, 0, 'Source far'),"
    " (13520032, 13520020, 19100010, 0, 'Source north');";

class ElementCopyChoicesTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql(kRows);
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ZTSetApplicationTextHandler(&texts);
    }
    void TearDown() override {
        ZTSetApplicationTextHandler(nullptr);
        EditorSession::TearDown();
    }
    AppTxtHand texts;
};

TEST_F(ElementCopyChoicesTest, TheUserChoosesHisOwnAndSharedConfigurationsWhichAddTheFixedFields) {
    LBArray2 configs;
    ASSERT_EQ(GetCopyConfigList(*factory, ZTWString(u"EDITOR"), configs), 0) << log.All();
    std::vector<std::pair<int32_t, std::u16string>> listed;
    for (int32_t i = 0; i < configs.GetCount(); ++i)
        listed.emplace_back(configs.GetKeyAt(i), configs.GetTextAt(i)->GetText());
    std::sort(listed.begin(), listed.end());
    // A shared configuration and the one of a user who is gone carry the mark " (all users)" in
    // the user's language; another existing user's stays his.
    const ZTWString mark = GetTextById((5 << 16) | 316);
    ASSERT_GT(mark.GetLength(), 0);
    EXPECT_EQ(listed, (std::vector<std::pair<int32_t, std::u16string>>{
                          {13520001, u"Mine"},
                          {13520002, u"Shared" + std::u16string(mark.GetText())},
                          {13520004, u"Left" + std::u16string(mark.GetText())},
                          {13710104, u"Left behind" + std::u16string(mark.GetText())}}));

    ZTKeyArr defaults;
    ASSERT_EQ(defaults.Add(27), 0);
    ASSERT_EQ(defaults.Add(4), 0);
    ElementCopyChoices choices;
    ApplyCopyConfiguration(*factory, 13520001, defaults, choices);
    EXPECT_EQ(Keys(choices.deleteFields), (std::vector<int32_t>{13, 27, 4}));
    // An empty field list, then prices: only the fixed fields.
    ApplyCopyConfiguration(*factory, 13520002, defaults, choices);
    EXPECT_EQ(Keys(choices.deleteFields), (std::vector<int32_t>{27, 4}));
    EXPECT_EQ(choices.copyPrices, 1);
    // A configuration that is gone: the fixed fields, the options kept.
    EXPECT_NE(ReadCopyConfiguration(*factory, 13529999, choices), 0);
    EXPECT_TRUE(Keys(choices.deleteFields).empty());
    ApplyCopyConfiguration(*factory, 13529999, defaults, choices);
    EXPECT_EQ(Keys(choices.deleteFields), (std::vector<int32_t>{27, 4}));
    EXPECT_EQ(choices.copyPrices, 1);
}

TEST_F(ElementCopyChoicesTest, TheDestinationsFollowTheCopyMode) {
    const katKeyObj market(19100100);
    ZTKeyArr sources, document;
    for (int32_t key : {13520030, 13520031, 13520032})
        ASSERT_EQ(sources.Add(key), 0);
    ASSERT_EQ(document.Add(19100201), 0);
    using namespace element_copy_choices;
    const struct {
        int32_t mode;
        std::vector<int32_t> destinations;
    } cases[] = {
        // South and north have their variants in the market; far has none.
        {kStraight, {19100201, 19100200}},
        {kDuplicate, {19100201}},
        {kStraightPreferred, {19100201}},
        {0, {7}},
    };
    for (const auto &c : cases) {
        ElementCopyChoices choices;
        ASSERT_EQ(choices.destinations.Add(7), 0);
        choices.copyMode = c.mode;
        EXPECT_EQ(ComputeDestinationVariants(*factory, market, sources, document, choices), 0) << c.mode;
        EXPECT_EQ(Keys(choices.destinations), c.destinations) << c.mode;
    }
    // Without a source variant of a type the market has, nothing can be copied there.
    ZTKeyArr far;
    ASSERT_EQ(far.Add(13520031), 0);
    ElementCopyChoices straight;
    straight.copyMode = kStraight;
    EXPECT_EQ(ComputeDestinationVariants(*factory, market, far, document, straight), 0);
    EXPECT_TRUE(Keys(straight.destinations).empty());
    // Duplicating without a front database document has no destinations either.
    ElementCopyChoices duplicate;
    duplicate.copyMode = kDuplicate;
    EXPECT_EQ(ComputeDestinationVariants(*factory, market, sources, ZTKeyArr(), duplicate), 0);
    EXPECT_TRUE(Keys(duplicate.destinations).empty());
    // A source variant that cannot be read keeps the earlier destinations.
    ZTKeyArr unknown;
    ASSERT_EQ(unknown.Add(13529999), 0);
    ElementCopyChoices failed;
    failed.copyMode = kStraight;
    ASSERT_EQ(failed.destinations.Add(19100200), 0);
    EXPECT_NE(ComputeDestinationVariants(*factory, market, unknown, document, failed), 0);
    EXPECT_EQ(Keys(failed.destinations), (std::vector<int32_t>{19100200}));
}

} // namespace element_copy_choices_test

namespace element_copy_choices_test {

TEST(ElementCopySettingsTest, TheEnforcedWordsChooseTheOfferedModesInTheirFixedOrder) {
    using namespace element_copy_choices;
    const struct {
        std::u16string setting;
        std::vector<int32_t> modes;
    } cases[] = {
        {u" straight | duplicate ", {kDuplicate, kStraight}},
        {u"STRAIGHT_PREFERRED", {kStraightPreferred}},
        {u"copy|move", {kDuplicate, kStraightPreferred, kStraight}},
        {u"", {kDuplicate, kStraightPreferred, kStraight}},
        {u"Straight|straight", {kStraight}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OfferedCopyModes(c.setting), c.modes) << std::string(c.setting.begin(), c.setting.end());
}

TEST(ElementCopySettingsTest, TheAlwaysClearedColumnsBecomeFieldIdsEachOnce) {
    const struct {
        std::u16string setting;
        std::vector<int32_t> fields;
    } cases[] = {
        {u"proinfc; PROVF1C", {13, 27}},
        {u"proinfc, probezc ,prorfns", {13, 37}},
        // With a comma, semicolons are part of the names.
        {u"proinfc;provf1c,prosnei", {15}},
        {u"provf10c,provf10c, prorafkeyi", {36, 5}},
        {u"", {}},
    };
    for (const auto &c : cases) {
        ZTKeyArr fields;
        AddDefaultDeleteFields(c.setting, fields);
        EXPECT_EQ(Keys(fields), c.fields) << std::string(c.setting.begin(), c.setting.end());
    }
    EXPECT_EQ(FieldIdFromName(u"propnrs"), 18);
    EXPECT_EQ(FieldIdFromName(u"PROPNRS"), -1);
    EXPECT_EQ(FieldIdFromName(u"prokeyi"), -1);
}

} // namespace element_copy_choices_test
