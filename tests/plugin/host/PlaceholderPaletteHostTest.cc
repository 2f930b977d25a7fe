// The placeholder palette of the built plug-in in the headless host, the administrator logged in
// to a copy of the demo database with the weekly flyer opened from the desktop in its pagination:
// the element group of the tree as the element-type filter narrows it, the fields of an image
// group, and a page-reference placeholder put at the caret through the working-page dialog and
// updated from the palette.
// Only what the host and its widgets hold is looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ix/storage/IxMarkType.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/StoryMarkReader.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"

namespace placeholder_palette_host_test {

const char *const kUser = "EDITOR";
const char *const kPassword = "Editor-Pass2";
constexpr uint64_t kIdleStep = 500;
// The placeholder palette: its put and update buttons, its element-type popup and its tree.
constexpr WidgetID kPalette = 709842, kPut = 709909, kUpdate = 709915, kElementTypes = 709923, kTree = 709928;
// The working-page dialog's number.
constexpr WidgetID kPageNumber = 0xAD515;
// The weekly flyer: document, layout variant, variant file, project variant, its pagination; the
// fruit stand with its component.
constexpr int32_t kFlyer = 18900400, kFlyerLayout = 18900500, kFlyerFile = 18900600, kVariant = 18900200,
                  kPagination = 18900300, kFruitStand = 18901000, kComponent = 18905001;

class PlaceholderPaletteHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_database = folder.Local("demo.db");
        ASSERT_NO_FATAL_FAILURE(plugintest::StartDeskWithPlugIn(
            folder, s_standin, m_database, kUser, kPassword, VESK_PLUGIN_MODULE, m_env, host,
            [](const std::string &database) {
                // The flyer's own page numbering names its pages with a prefix.
                testsupport::RunSql(database, "UPDATE pag SET pagprec = 'p. ' WHERE pagdokkeyi = 18900400;"
                                              "UPDATE kav SET kavkvtkeyi = 19100010 WHERE kavkeyi = 18900200;");
            }));
        for (int i = 0; i < 4; ++i)
            host->RunIdle(kIdleStep);
    }
    void TearDown() override { plugintest::EndDeskSession(host, db, m_env); }

    // The flyer of four pages opened from the desktop in its pagination, with a text frame on its
    // first page inside the fruit stand's component; the text tool at the caret after "See ".
    void OpenFlyer() {
        IDataBase *built = host->NewDocument("Weekly flyer");
        ASSERT_NE(built, nullptr);
        const std::vector<UID> spreads = host->Spreads(built);
        ASSERT_FALSE(spreads.empty());
        ASSERT_TRUE(host->AddPages(built, spreads[0], 1, 3));
        plugintest::AddDocumentRecord(
            built, plugintest::Record(20).Int(kFlyer).Int(kFlyerLayout).Int(kFlyerFile).Int(kVariant).Short(1));
        ASSERT_NO_FATAL_FAILURE(plugintest::OpenFromDesktop(*host, folder, s_standin, built, kFlyerFile, kFlyerLayout,
                                                            kVariant, db, kPagination));
        ASSERT_NE(db, nullptr) << "the flyer did not open";
        const UID frame = host->TextFrame(db, host->LayerOf(db), PMRect(0, 0, 300, 100));
        story = host->StoryOf(db, frame);
        ASSERT_TRUE(host->SetStoryText(db, story, u"See ."));
        plugintest::MarkStory(
            db, story, plugintest::Record(IxMarkType::KomMark).Int(kComponent).Int(kFruitStand).Int(kVariant).Short(1),
            IxMarkType::KomMark, 0, 5);
        hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x1D303);
        hostsim::ui::SelectText(UIDRef(db, story), 4, 4);
        host->ShowPanel(kPalette);
        host->RunIdle(kIdleStep);
    }
    std::vector<std::string> Tree() {
        std::vector<std::string> texts;
        for (const std::u16string &text : host->DrawnTextsInPanel(kPalette, kTree))
            texts.push_back(psys::Utf16ToUtf8(text));
        return texts;
    }
    std::vector<std::string> Entries(WidgetID id) {
        std::vector<std::string> names;
        InterfacePtr<IStringListControlData> items(host->PanelWidget(kPalette, id),
                                                   IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            names.push_back(psys::Utf16ToUtf8(items->GetString(i).GetUTF16()));
        return names;
    }

    testsupport::TempFolder folder{"vesk-placeholder-palette-host"};
    std::string m_database;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
};

// The flyer's element type "Market stand" defines only its first element field: with it chosen in
// the filter, the element group offers that field and its name, not the ten fields a type
// without definitions would have.
TEST_F(PlaceholderPaletteHostTest, TheElementTypeOfTheFilterNarrowsTheElementFields) {
    ASSERT_NO_FATAL_FAILURE(OpenFlyer());
    ASSERT_EQ(Entries(kElementTypes), std::vector<std::string>{"Market stand"});
    ASSERT_TRUE(host->ClickExpanderInPanel(kPalette, kTree, u"Element")) << ::testing::PrintToString(Tree());
    host->RunIdle(kIdleStep);
    const std::vector<std::string> tree = Tree();
    // The rows below the open group as far as the palette shows them.
    const auto element = std::find(tree.begin(), tree.end(), "Element");
    ASSERT_NE(element, tree.end());
    std::vector<std::string> userFields;
    for (auto at = element + 1; at != tree.end(); ++at)
        if (at->rfind("Element field ", 0) == 0)
            userFields.push_back(*at);
    EXPECT_EQ(userFields, (std::vector<std::string>{"Element field 1", "Element field 1 field name"}))
        << ::testing::PrintToString(tree);
    plugintest::FailOnAlerts(*host, "the element group");
}

// The image group offers one field per image property type that gives placeholder text, named
// by the property type, over the image types in key order and each type's property types in
// their order: the style demo photo's photographer, then the photo's credit and hidden note; the
// photo's usage gives no text and is left out, and no image type is offered by its own name.
TEST_F(PlaceholderPaletteHostTest, TheImageGroupOffersThePropertyTypesThatGiveText) {
    ASSERT_NO_FATAL_FAILURE(OpenFlyer());
    ASSERT_TRUE(host->ClickExpanderInPanel(kPalette, kTree, u"Asset properties")) << ::testing::PrintToString(Tree());
    host->RunIdle(kIdleStep);
    // The open group's rows lie below the palette's fold.
    ASSERT_TRUE(host->TurnWheelInPanel(kPalette, kTree, u"Project", -9));
    host->RunIdle(kIdleStep);
    const std::vector<std::string> tree = Tree();
    const auto group = std::find(tree.begin(), tree.end(), "Asset properties");
    const auto next = std::find(tree.begin(), tree.end(), "Asset properties (Context)");
    ASSERT_NE(group, tree.end()) << ::testing::PrintToString(tree);
    ASSERT_NE(next, tree.end()) << ::testing::PrintToString(tree);
    ASSERT_LT(group, next) << ::testing::PrintToString(tree);
    EXPECT_EQ(std::vector<std::string>(group + 1, next), (std::vector<std::string>{"Photographer", "Credit", "Hidden"}))
        << ::testing::PrintToString(tree);
    plugintest::FailOnAlerts(*host, "the image group");
}

// "Folio reference" put at the caret asks for the working page; page 3 of the flyer is its third
// page, which the flyer's pagination numbers 3 with its prefix: the text goes in under the
// reference's mark. The palette's update at the caret inside it computes it again and keeps it.
TEST_F(PlaceholderPaletteHostTest, AFolioReferenceIsPutThroughTheWorkingPageAndUpdated) {
    ASSERT_NO_FATAL_FAILURE(OpenFlyer());
    ASSERT_TRUE(host->ClickExpanderInPanel(kPalette, kTree, u"Document")) << ::testing::PrintToString(Tree());
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Folio reference")) << ::testing::PrintToString(Tree());
    host->RunIdle(kIdleStep);
    hostsim::ui::SelectText(UIDRef(db, story), 4, 4);
    host->RunIdle(kIdleStep);
    bool asked = false;
    host->ScriptDo([&asked](IWindow *dialog) {
        asked = hostsim::user::Find(dialog, kPageNumber) != nullptr;
        hostsim::user::Type(dialog, kPageNumber, u"3");
        hostsim::user::PressDefault(dialog);
    });
    ASSERT_TRUE(host->ClickInPanel(kPalette, kPut));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the working page was not asked for";
    EXPECT_TRUE(asked);
    plugintest::FailOnAlerts(*host, "the put");
    EXPECT_EQ(plugintest::StoryText(db, story), u"See p. 3.");
    EXPECT_EQ(plugintest::StoryMarks(db, story, IxMarkType::PlhMark), (std::vector<plugintest::Range>{{4, 8}}));
    // The mark names the flyer and the offset of its third page from its first.
    const std::vector<std::vector<uint8_t>> records = plugintest::StoryMarkRecords(db, story, IxMarkType::PlhMark);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], plugintest::Record(IxMarkType::PlhMark).Char('6').Char('A').Int(kFlyer).Short(2).Bytes());

    hostsim::ui::SelectText(UIDRef(db, story), 6, 6);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kPalette, kUpdate));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the update");
    EXPECT_EQ(plugintest::StoryText(db, story), u"See p. 3.");
    EXPECT_EQ(plugintest::StoryMarks(db, story, IxMarkType::PlhMark), (std::vector<plugintest::Range>{{4, 8}}));
}

} // namespace placeholder_palette_host_test
