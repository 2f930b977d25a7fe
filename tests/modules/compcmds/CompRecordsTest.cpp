// The creation defaults and the last-used general properties of components on an INI in memory.
#include "base/core/misc/ZTConfig.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/komData.h"
#include "modules/components/CompPropertySetting.h"
#include "modules/compcmds/ComponentDefaults.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace comp_records_test {

class MemoryIni : public ZTConfig {
public:
    int32_t GetString(const char *key, ZTString &out, const char *fallback) override {
        auto &section = sections[m_section.GetText()];
        auto it = section.find(key);
        out = ZTString(it != section.end() ? it->second.c_str() : fallback ? fallback : "");
        return it != section.end() ? static_cast<int32_t>(it->second.size()) : 0;
    }
    int32_t SetString(const char *key, const char *value) override {
        sections[m_section.GetText()][key] = value ? value : "";
        return 1;
    }
    int32_t Save() override { return 0; }

    std::map<std::string, std::map<std::string, std::string>> sections;
};

std::string Narrow(const ZTWString &text) {
    return ZTWideToString(text, 0).GetText();
}

TEST(ComponentDefaultsTest, GlobalDefaultsOnlyForAssetComponents) {
    for (int32_t kind = 1; kind <= 5; ++kind) {
        const ComponentDefaults defaults(ktyKeyObj(7), kind);
        EXPECT_EQ(defaults.global, kind == 3 ? 1 : 0) << "kind " << kind;
        EXPECT_EQ(defaults.print, 1);
        EXPECT_EQ(defaults.internet, 0);
        EXPECT_EQ(defaults.category, 0);
        EXPECT_EQ(defaults.docTemplate, 0);
    }
}

TEST(ComponentDefaultsTest, SaveWritesFiveKeysUnderProjectTypeAndKindAndLoadReadsThemBack) {
    MemoryIni ini;
    ini.m_section = "Other";
    ComponentDefaults saved(ktyKeyObj(12), 2);
    saved.category = 44;
    saved.docTemplate = 9;
    saved.print = 0;
    saved.internet = 1;
    saved.global = 1;
    EXPECT_EQ(saved.Save(ini), 1);
    const std::map<std::string, std::string> expected = {{"12_2_Category", "44"},
                                                         {"12_2_Template", "9"},
                                                         {"12_2_Print", "n"},
                                                         {"12_2_Internet", "y"},
                                                         {"12_2_Global", "y"}};
    EXPECT_EQ(ini.sections["CmpDefaults"], expected);
    EXPECT_EQ(std::string(ini.m_section.GetText()), "Other") << "the caller's section is kept";

    ComponentDefaults loaded(ktyKeyObj(12), 2);
    EXPECT_EQ(loaded.Load(ini), 1);
    EXPECT_EQ(loaded.category, 44);
    EXPECT_EQ(loaded.docTemplate, 9);
    EXPECT_EQ(loaded.print, 0);
    EXPECT_EQ(loaded.internet, 1);
    EXPECT_EQ(loaded.global, 1);

    // Another kind of the same project type has no keys.
    ComponentDefaults otherKind(ktyKeyObj(12), 3);
    EXPECT_EQ(otherKind.Load(ini), 0);
    EXPECT_EQ(otherKind.global, 1);
}

TEST(ComponentDefaultsTest, LoadChangesNothingUnlessAllFiveKeysAreThere) {
    struct Case {
        const char *name;
        const char *key;
        const char *value; // null: the key is taken out
    };
    const Case cases[] = {
        {"no print key", "5_1_Print", nullptr},       {"no global key", "5_1_Global", nullptr},
        {"no category key", "5_1_Category", nullptr}, {"category -1", "5_1_Category", "-1"},
        {"template -1", "5_1_Template", "-1"},        {"internet not a flag", "5_1_Internet", "x"},
    };
    for (const Case &c : cases) {
        MemoryIni ini;
        ini.sections["Section"] = {{"5_1_Category", "3"},
                                   {"5_1_Template", "4"},
                                   {"5_1_Print", "n"},
                                   {"5_1_Internet", "y"},
                                   {"5_1_Global", "y"}};
        if (c.value)
            ini.sections["Section"][c.key] = c.value;
        else
            ini.sections["Section"].erase(c.key);
        ComponentDefaults defaults(ktyKeyObj(5), 1);
        EXPECT_EQ(defaults.Load(ini, "Section"), 0) << c.name;
        EXPECT_EQ(defaults.category, 0) << c.name;
        EXPECT_EQ(defaults.docTemplate, 0) << c.name;
        EXPECT_EQ(defaults.print, 1) << c.name;
        EXPECT_EQ(defaults.internet, 0) << c.name;
        EXPECT_EQ(defaults.global, 0) << c.name;
    }
}

TEST(CompPropertySettingTest, KeyIsTheModePrefixAndTheKindsPropertyName) {
    struct Case {
        int32_t mode;
        int32_t kindIndex;
        const char *key;
    };
    const Case cases[] = {
        {CompPropertySetting::ModeNew, 0, "Create_Property_Text"},
        {CompPropertySetting::ModeNew, 1, "Create_Property_TextWithBox"},
        {CompPropertySetting::ModeNewFromTemplate, 2, "TempProperty_Layout"},
        {CompPropertySetting::ModeReadFromDocument, 4, "Ele_LT_Property_FTextBox"},
        {CompPropertySetting::ModeCopiedFromElement, 3, "Ele_LT_Property_Pict"},
        {CompPropertySetting::ModeNew, 5, "Create_Property_Logo"},
        {CompPropertySetting::ModeNew, 6, "Create_"},
        {CompPropertySetting::ModeReadFromDocument, -1, "Ele_LT_"},
    };
    for (const Case &c : cases) {
        CompPropertySetting setting(c.mode);
        setting.SetKey(c.kindIndex);
        EXPECT_EQ(std::string(setting.key.GetText()), c.key) << c.mode << " " << c.kindIndex;
    }
}

TEST(CompPropertySettingTest, LoadSplitsTheStoredTextAndMissingFieldsGiveZero) {
    struct Case {
        const char *stored;
        const char *name;
        int32_t values[6]; // category, template, channel, local, create, place
        int32_t valid;     // all seven fields were stored
    };
    const Case cases[] = {
        {"Flyer box:12:7", "Flyer box", {12, 7, 0, 0, 0, 0}, 0},
        {"A:1:2:3:1:0:1", "A", {1, 2, 3, 1, 0, 1}, 1},
        {"", "", {0, 0, 0, 0, 0, 0}, 0},
        {":-1:-1:-1:0:1:0", "", {-1, -1, -1, 0, 1, 0}, 1},
    };
    for (const Case &c : cases) {
        MemoryIni ini;
        ini.sections["PalEditCompGeneralProp"]["Create_Property_Layout"] = c.stored;
        CompPropertySetting setting(CompPropertySetting::ModeNew);
        setting.SetKey(2);
        setting.Load(ini);
        EXPECT_EQ(Narrow(setting.name), c.name) << c.stored;
        const int32_t got[6] = {setting.category, setting.docTemplate,         setting.channel,
                                setting.local,    setting.createInAllVariants, setting.placeInAllVariants};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(got[i], c.values[i]) << c.stored << " field " << i + 1;
        EXPECT_EQ(setting.valid, c.valid) << c.stored;
    }
}

TEST(CompPropertySettingTest, SaveWritesTheColonTextThatLoadReadsBack) {
    MemoryIni ini;
    CompPropertySetting saved(CompPropertySetting::ModeReadFromDocument);
    saved.SetKey(4);
    saved.name = u"Copy box";
    saved.category = 31;
    saved.docTemplate = -1;
    saved.channel = 2;
    saved.local = 1;
    saved.SetCreateInAllVariants(1);
    saved.Save(ini);
    EXPECT_EQ(ini.sections["PalEditCompGeneralProp"]["Ele_LT_Property_FTextBox"], "Copy box:31:-1:2:1:1:0");

    CompPropertySetting loaded(CompPropertySetting::ModeReadFromDocument);
    loaded.SetKey(4);
    loaded.Load(ini);
    EXPECT_EQ(Narrow(loaded.name), "Copy box");
    EXPECT_EQ(loaded.category, 31);
    EXPECT_EQ(loaded.docTemplate, -1);
    EXPECT_EQ(loaded.channel, 2);
    EXPECT_EQ(loaded.local, 1);
    EXPECT_EQ(loaded.createInAllVariants, 1);
    EXPECT_EQ(loaded.placeInAllVariants, 0);
}

TEST(CompPropertySettingTest, WithoutKeyNothingIsReadOrWritten) {
    MemoryIni ini;
    ini.sections["PalEditCompGeneralProp"][""] = "X:1:1:1:1:1:1";
    CompPropertySetting setting;
    setting.name = u"kept";
    setting.Save(ini);
    setting.Load(ini);
    EXPECT_EQ(Narrow(setting.name), "kept");
    EXPECT_EQ(setting.category, -1);
    EXPECT_EQ(ini.sections["PalEditCompGeneralProp"].size(), 1u);
}

TEST(CompPropertySettingTest, LoadForComponentChoosesTheKindFromTheRow) {
    MemoryIni ini;
    auto &section = ini.sections["PalEditCompGeneralProp"];
    section["Create_Property_Text"] = "copy text:1:0:0:0:0:0";
    section["Create_Property_TextWithBox"] = "boxed text:2:0:0:0:0:0";
    section["Create_Property_Pict"] = "picture:3:0:0:0:0:0";
    section["Create_Property_Logo"] = "logo:5:0:0:0:0:0";
    struct Case {
        int16_t kind;
        int32_t lf1;
        int32_t category;
    };
    const Case cases[] = {{1, 0, 1}, {1, 8, 2}, {3, 0, 3}, {5, 0, 5}};
    for (const Case &c : cases) {
        komData row;
        row.komtyps = c.kind;
        row.komlf1i = c.lf1;
        CompPropertySetting setting(CompPropertySetting::ModeNew);
        EXPECT_EQ(setting.LoadForComponent(ini, row), 1);
        EXPECT_EQ(setting.category, c.category) << "kind " << c.kind << " lf1 " << c.lf1;
    }
    // An unknown kind keeps the key it had.
    komData unknown;
    unknown.komtyps = 9;
    CompPropertySetting setting(CompPropertySetting::ModeNew);
    setting.SetKey(3);
    EXPECT_EQ(setting.LoadForComponent(ini, unknown), 1);
    EXPECT_EQ(std::string(setting.key.GetText()), "Create_Property_Pict");
    EXPECT_EQ(setting.category, 3);
}

} // namespace comp_records_test

namespace comp_records_test_defaults {

// The remembered properties a new row takes: the channel gives both output flags, the scope the
// project variant; the other columns of the row stay.
TEST(CompPropertySettingTest, ApplyToGivesTheRowTheRememberedChannelCategoryTemplateAndScope) {
    struct Case {
        int32_t channel, local;
        int16_t print, internet;
        int32_t variant;
    };
    const Case cases[] = {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 101}, {2, 0, 0, 1, 0}, {-1, 1, 0, 0, 101}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.channel);
        CompPropertySetting setting;
        setting.channel = c.channel;
        setting.local = c.local;
        setting.category = 31;
        setting.docTemplate = 7;
        komData row;
        row.komtyps = 3;
        row.komlf1i = 900;
        row.kompfls = 5;
        row.komkavkeyi = 55;
        setting.ApplyTo(row, 101);
        EXPECT_EQ(row.kompfls, c.print);
        EXPECT_EQ(row.komifls, c.internet);
        EXPECT_EQ(row.komkavkeyi, c.variant);
        EXPECT_EQ(row.komrakkeyi, 31);
        EXPECT_EQ(row.komkypkeyi, 7);
        EXPECT_EQ(row.komtyps, 3);
        EXPECT_EQ(row.komlf1i, 900);
    }
    // Remembered as none: the row names no category and no template.
    CompPropertySetting none;
    none.category = -1;
    none.docTemplate = -1;
    komData row;
    row.komrakkeyi = 4;
    row.komkypkeyi = 4;
    none.ApplyTo(row, 101);
    EXPECT_EQ(row.komrakkeyi, 0);
    EXPECT_EQ(row.komkypkeyi, 0);
}

} // namespace comp_records_test_defaults
