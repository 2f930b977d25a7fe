#include "host/document/documents/output/InPrintUtils.h"

#include <fstream>
#include <string>
#include <vector>

#include "host/document/documents/common/InDocUtils.h"
#include "ix/objects/IxPsExportSettings.h"
#include "platform/hostsim/io/HostPrintCommands.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/host/HostCommandFixture.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"

namespace in_print_utils_test {

struct PresetSettings {
    std::string name;
    bool toFile = false;
    bool allPages = true;
    int32_t selection = 0;
    std::u16string range;
    bool operator==(const PresetSettings &) const = default;
};

// A session with the host's fixed preset and two of the user's.
struct Fixture {
    Fixture() {
        hostsim::HostPrintCommands::Reset();
        EXPECT_EQ(List()->AddFixedPreset(PMString(u"[Default]", PMString::kNoTranslate)), 0);
        EXPECT_TRUE(hostsim::HostPrintCommands::AddPreset(u"Old"));
        EXPECT_TRUE(hostsim::HostPrintCommands::AddPreset(u"Proof"));
    }
    static InterfacePtr<IPrintPresetRoster> List() {
        return InterfacePtr<IPrintPresetRoster>(hostsim::HostRuntime::Get().Session(), IPrintPresetRoster::kDefaultIID);
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        InterfacePtr<IPrintPresetRoster> list = List();
        for (int32_t i = 0; list && i < list->GetNumPresets(); ++i) {
            PMString name;
            EXPECT_EQ(list->GetNthPresetName(i, name), 0);
            names.push_back(name.GetUTF8String());
        }
        return names;
    }
    static PresetSettings Settings(int32_t index) {
        InterfacePtr<IPrintPresetRoster> list = List();
        const UIDRef ref = list->GetNthPresetRef(index);
        InterfacePtr<IPrintJobSettings> data(static_cast<IPrintJobSettings *>(
            ref.GetDataBase()->Instantiate(ref.GetUID(), IPrintJobSettings::kDefaultIID)));
        PMString name;
        (void)list->GetNthPresetName(index, name);
        if (!data)
            return {};
        return {name.GetUTF8String(), data->GetPrintToFile() != 0, data->GetAllPages() != 0, data->GetPageSelection(),
                data->GetPageRangeText().GetUTF16()};
    }
    ZTWPath Write(const std::string &text) {
        const std::string file = folder.Local("presets.ini");
        std::ofstream(file, std::ios::binary) << text;
        return testsupport::PathOf(file);
    }

    testsupport::TempFolder folder{"printpresets"};
    hosttest::CommandHost host;
};

TEST(InPrintUtilsTest, ImportedPresetsReplaceTheUsersAndTheFixedOnesStay) {
    Fixture f;
    testsupport::HexErrorRecorder log;
    const ZTWPath file = f.Write("; presets of the press room\r\n"
                                 "[Proof]\r\n"
                                 "PageSelection = 1\r\n"
                                 "AllPages=0\r\n"
                                 "PageRange=2-4\r\n"
                                 "\r\n"
                                 "[Press \xC3\xBC]\n"
                                 "# all pages into a file\n"
                                 "PrintToFile=1\n");
    ASSERT_EQ(InPrintUtils::ImportPrintPresets(file), 0) << log.All();
    EXPECT_EQ(Fixture::Names(), (std::vector<std::string>{"[Default]", "Proof", "Press \xC3\xBC"}));
    EXPECT_EQ(Fixture::Settings(1), (PresetSettings{"Proof", false, false, 1, u"2-4"}));
    EXPECT_EQ(Fixture::Settings(2), (PresetSettings{"Press \xC3\xBC", true, true, 0, u""}));
    EXPECT_EQ(Fixture::List()->IsPresetRemovable(0), 0);
    EXPECT_EQ(Fixture::List()->IsPresetRemovable(1), 1);

    // Importing again keeps the list as the file has it, without doubles.
    ASSERT_EQ(InPrintUtils::ImportPrintPresets(file), 0) << log.All();
    EXPECT_EQ(Fixture::Names(), (std::vector<std::string>{"[Default]", "Proof", "Press \xC3\xBC"}));
}

TEST(InPrintUtilsTest, AFailedImportKeepsEveryPreset) {
    struct Case {
        const char *what;
        const char *text;
        const char *because;
    };
    const Case cases[] = {
        {"setting before a preset", "PrintToFile=1\n[A]\n", "line 1: a setting before the first preset"},
        {"unknown setting", "[A]\nColour=red\n", "line 2: an unknown setting"},
        {"switch not 0 or 1", "[A]\n\nAllPages=yes\n", "line 3: a switch that is neither 0 nor 1"},
        {"unclosed section", "[A\n", "line 1: a section without its closing bracket"},
        {"nameless preset", "[ ]\n", "line 1: a preset without a name"},
        {"preset named twice", "[A]\n[A]\n", "line 2: a preset named twice"},
        {"plain text", "[A]\nhello\n", "line 2: neither a section nor a setting"},
        {"no preset", "; nothing\n", "no preset in the file"},
        {"a fixed preset's name", "[B]\n[[Default]]\n", "a fixed preset cannot be replaced: [Default]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        testsupport::HexErrorRecorder log;
        EXPECT_EQ(InPrintUtils::ImportPrintPresets(f.Write(c.text)), 0xA0022);
        EXPECT_EQ(Fixture::Names(), (std::vector<std::string>{"[Default]", "Old", "Proof"}));
        EXPECT_NE(log.Detail(0xA0022).find(c.because), std::string::npos) << log.Detail(0xA0022);
    }
}

TEST(InPrintUtilsTest, AMissingFileIsNotFoundAndRemovesNothing) {
    Fixture f;
    testsupport::HexErrorRecorder log;
    EXPECT_EQ(InPrintUtils::ImportPrintPresets(testsupport::PathOf(f.folder.Local("gone.ini"))), 0x7000D);
    EXPECT_EQ(log.Detail(0x7000D), "message A0022");
    EXPECT_EQ(Fixture::Names(), (std::vector<std::string>{"[Default]", "Old", "Proof"}));
}

TEST(InPrintUtilsTest, TheLastPostScriptSettingIsThePresetThePostScriptOutputUsed) {
    Fixture f;
    IDataBase *doc = f.host.driver.NewDocument("ps");
    ASSERT_EQ(InPrintUtils::ImportPrintPresets(f.Write("[Press]\n")), 0);
    IxPsExportSettings settings;
    settings.path = testsupport::PathOf(f.folder.Local("out.ps"));
    settings.presetName = ZTWString(u"Press");
    settings.bySpreads = 1;
    ASSERT_EQ(InDocUtils::WritePostScriptFile(hosttest::CommandHost::Handle(doc), settings), 0);
    EXPECT_EQ(InPrintUtils::GetLastPostScriptSetting(), ZTWString(u"Press"));
    EXPECT_EQ(testsupport::FileBytes(f.folder.Local("out.ps")).rfind("%!PS", 0), 0u);
}

} // namespace in_print_utils_test
