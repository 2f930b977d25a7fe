// The check configurations of the document check in the INI file: the service's encoded entry
// list, the special configurations created or taken over from older names, saving, deleting and
// listing under the display texts of the current language.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTTextHandler.h"
#include "managers/domain/checks/DocumentCheckConfigMgrImpl.h"
#include "managers/config/DocumentCheckConfig.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace document_check_config_test {

using testsupport::U;

// The display texts of the two special configurations in German, English and French.
class Texts : public ZTTextHandler {
public:
    Texts() {
        static const ZTTextHandlerEntry kTable[] = {
            {0x5011E, 2, "Standard"},           {0x5011E, 3, "Default"},         {0x5011E, 4, "Par defaut"},
            {0x5011F, 2, "Dokument geoeffnet"}, {0x5011F, 3, "Document opened"}, {0x5011F, 4, "Document ouvert"},
        };
        AttachTable(kTable, 6);
    }
};

struct Entry {
    int32_t index;
    std::u16string name, label, third;
    bool operator==(const Entry &o) const {
        return index == o.index && name == o.name && label == o.label && third == o.third;
    }
};

std::vector<Entry> EntriesOf(const ZTObjArr &entries) {
    std::vector<Entry> out;
    for (int32_t i = 0; i < entries.GetCount(); ++i) {
        const auto *e = dynamic_cast<const DocumentCheckEntry *>(entries.GetAt(i));
        if (e)
            out.push_back({e->GetNumber(), U(e->GetName()), U(e->GetSecondText()), U(e->GetThirdText())});
    }
    return out;
}

struct Encoded {
    const char *what;
    const char16_t *text;
    std::vector<Entry> entries;
};

class ParseEntries : public ::testing::TestWithParam<Encoded> {};

TEST_P(ParseEntries, FieldsAreSplitUnescapedAndNumberedByPlace) {
    ZTObjArr entries;
    ASSERT_EQ(DocumentCheckConfigMgrImpl::ParseEntries(ZTWString(GetParam().text), entries), 0);
    EXPECT_EQ(EntriesOf(entries), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseEntries,
    ::testing::Values(Encoded{"empty", u"", {}},
                      // An escaped comma in the label, escaped brackets in the third text, an empty field,
                      // a field of two parts and a valid entry with a fourth field.
                      Encoded{"skips",
                              u"First,Label\\c one,Less \\( more \\);;Two,parts;Last,L,T,ignored",
                              {{0, u"First", u"Label, one", u"Less < more >"}, {3, u"Last", u"L", u"T"}}},
                      // Every escape, applied in order: a backslash made by "\/" is not read again; the name
                      // keeps its escapes.
                      Encoded{"escapes", u"N\\c,a\\sb\\/c\\hd\\ge,\\/s", {{0, u"N\\c", u"a;b\\c'd\"e", u"\\s"}}}),
    [](const auto &info) { return std::string(info.param.what); });

class Configurations : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.Ok());
        m_path = m_folder.Path() + "/VeskCS.ini";
        ZTSetApplicationTextHandler(&texts);
        texts.SetLanguage(3);
    }
    void TearDown() override { ZTSetApplicationTextHandler(nullptr); }

    void WriteIni(const std::string &text) { std::ofstream(m_path) << text; }
    std::string ReadIni() {
        std::ifstream in(m_path);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // The keys of the section, in file order, as "key=value".
    std::vector<std::string> Section() {
        ConfigW ini(m_path.c_str());
        ini.m_section = ZTString(DocumentCheckConfigMgrImpl::kIniSection);
        ZTString keys;
        ini.GetString(nullptr, keys, "");
        std::vector<std::string> out;
        std::stringstream list(std::string(keys.GetText(), keys.GetLength()));
        for (std::string key; std::getline(list, key, '\t');) {
            if (key.empty())
                continue;
            ZTString value;
            ini.GetString(key.c_str(), value, "");
            out.push_back(key + "=" + std::string(value.GetText(), value.GetLength()));
        }
        return out;
    }
    std::vector<std::pair<std::u16string, int32_t>> List() {
        LBArray2 list;
        manager.GetConfigurationList(list);
        std::vector<std::pair<std::u16string, int32_t>> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.emplace_back(U(*list.GetTextAt(i)), list.GetKeyAt(i));
        return out;
    }
    int32_t Load() {
        ConfigW ini(m_path.c_str());
        return manager.LoadConfigurations(&ini, &texts);
    }

    testsupport::TempFolder m_folder{"vesk-checks"};
    std::string m_path;
    Texts texts;
    DocumentCheckConfigMgrImpl manager{nullptr};
};

using Keys = std::vector<std::string>;
using Listed = std::vector<std::pair<std::u16string, int32_t>>;

TEST_F(Configurations, AFreshFileGetsBothSpecialConfigurationsWithoutEntries) {
    ASSERT_EQ(Load(), 0);
    EXPECT_EQ(Section(), (Keys{"Config1_Name=DEFAULTCONFIG", "Config2_Name=DOCOPENCONFIG"}));
    EXPECT_EQ(List(), (Listed{{u"Default", 1}, {u"Document opened", 2}}));
    EXPECT_TRUE(U(manager.GetSettingsText(ZTWString(u"Default"))).empty());
    // Without a file nothing is kept.
    EXPECT_EQ(manager.LoadConfigurations(nullptr, &texts), 0);
    EXPECT_TRUE(List().empty());
}

TEST_F(Configurations, OlderNamesInAnotherLanguageAreTakenOverAndRemoved) {
    WriteIni("[DocumentCheckConfigurations]\n"
             "Config1_Name=Standard\n"
             "Config3_Name=Mine\n"
             "Config4_Name=Document ouvert\n"
             "Config_Name=Zero\n"
             "ConfigX_Name=Letters\n"
             "Config5_Names=Suffix\n"
             "Config6_Name=\n"
             "[Other]\n"
             "Config7_Name=Elsewhere\n");
    ASSERT_EQ(Load(), 0);
    // "Standard" and "Document ouvert" live on under the special names, under the next free
    // numbers, and leave table and file; keys off the pattern are not configurations.
    EXPECT_EQ(List(), (Listed{{u"Default", 2}, {u"Document opened", 5}, {u"Mine", 3}, {u"Zero", 0}}));
    const Keys keys = Section();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "Config2_Name=DEFAULTCONFIG"), 1);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "Config5_Name=DOCOPENCONFIG"), 1);
    for (const char *gone : {"Config1_Name=Standard", "Config4_Name=Document ouvert"})
        EXPECT_EQ(std::count(keys.begin(), keys.end(), gone), 0) << gone;
    EXPECT_NE(ReadIni().find("Config7_Name=Elsewhere"), std::string::npos);
}

TEST_F(Configurations, TheLastOfTwoDefaultConfigurationsIsTakenAndTheOtherStays) {
    WriteIni("[DocumentCheckConfigurations]\n"
             "Config1_Name=DEFAULTCONFIG\n"
             "Config2_Name=DOCOPENCONFIG\n"
             "Config5_Name=DEFAULTCONFIG\n");
    ASSERT_EQ(Load(), 0);
    // Both are shown as "Default"; equal texts keep no particular order.
    Listed listed = List();
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (Listed{{u"Default", 1}, {u"Default", 5}, {u"Document opened", 2}}));
    EXPECT_EQ(Section().size(), 3u);
}

TEST_F(Configurations, SavingUnderTheDisplayTextUpdatesTheSpecialConfiguration) {
    ASSERT_EQ(Load(), 0);
    ConfigW ini(m_path.c_str());
    ZTObjArr entries;
    ASSERT_EQ(entries.Add(DocumentCheckEntry(0, ZTWString(u"PageRange"), ZTWString(u"P"), ZTWString(u""))), 0);
    ASSERT_EQ(entries.Add(DocumentCheckEntry(2, ZTWString(u"Overlap"), ZTWString(u"O"), ZTWString(u""))), 0);
    ASSERT_EQ(manager.SaveConfiguration(ZTWString(u"Default"), entries, &ini), 0);
    ASSERT_EQ(manager.SaveConfiguration(ZTWString(u"Mine"), entries, &ini), 0);
    EXPECT_EQ(Section(),
              (Keys{"Config1_Name=DEFAULTCONFIG", "Config2_Name=DOCOPENCONFIG", "Config1_Settings=PageRange,Overlap",
                    "Config3_Name=Mine", "Config3_Settings=PageRange,Overlap"}));
    EXPECT_EQ(U(manager.GetSettingsText(ZTWString(u"DEFAULTCONFIG"))), u"PageRange,Overlap");
    ZTObjArr copies;
    manager.GetConfigurationEntries(ZTWString(u"Default"), copies);
    EXPECT_EQ(EntriesOf(copies).size(), 2u);
    // An empty name saves nothing; an empty selection removes the settings key.
    ASSERT_EQ(manager.SaveConfiguration(ZTWString(), entries, &ini), 0);
    ASSERT_EQ(manager.SaveConfiguration(ZTWString(u"Mine"), ZTObjArr(), &ini), 0);
    EXPECT_EQ(Section().size(), 4u);
    EXPECT_EQ(List().size(), 3u);
}

TEST_F(Configurations, DeletingLeavesKeysThatWereEditedToAnotherName) {
    ASSERT_EQ(Load(), 0);
    ConfigW ini(m_path.c_str());
    ASSERT_EQ(manager.SaveConfiguration(ZTWString(u"Mine"), ZTObjArr(), &ini), 0);
    ASSERT_EQ(manager.SaveConfiguration(ZTWString(u"Edited"), ZTObjArr(), &ini), 0);
    ini.m_section = ZTString(DocumentCheckConfigMgrImpl::kIniSection);
    ini.SetString("Config4_Name", "By hand");
    EXPECT_EQ(manager.DeleteConfiguration(ZTWString(u"Mine"), &ini), 0);
    EXPECT_EQ(manager.DeleteConfiguration(ZTWString(u"Edited"), &ini), 0);
    EXPECT_EQ(manager.DeleteConfiguration(ZTWString(u"Unknown"), &ini), 0);
    EXPECT_EQ(Section(), (Keys{"Config1_Name=DEFAULTCONFIG", "Config2_Name=DOCOPENCONFIG", "Config4_Name=By hand"}));
    EXPECT_EQ(List(), (Listed{{u"Default", 1}, {u"Document opened", 2}}));
    // The special ones go like any other and come back with the next load.
    EXPECT_EQ(manager.DeleteConfiguration(ZTWString(u"Document opened"), &ini), 0);
    EXPECT_EQ(List().size(), 1u);
    ASSERT_EQ(Load(), 0);
    EXPECT_EQ(List(), (Listed{{u"By hand", 4}, {u"Default", 1}, {u"Document opened", 2}}));
}

} // namespace document_check_config_test
