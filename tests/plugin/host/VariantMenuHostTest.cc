// The application menu's lists that follow the front database document, with the built plug-in
// in the headless host and the administrator logged in to a copy of the demo database: the
// tableware leaflet, stored in its two project variants on the file server, opened through the
// command file, and switched to its other variant from the menu as the user does it; the asset
// keys of its picture shown and hidden again from the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/ui/DlgError.h"
#include "ix/storage/IxMarkType.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/hostsim/cmd/Alerts.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostTransforms.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/sdk/VirtualKeyState.h"
#include "platform/hostsim/ui/HostCursor.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "platform/hostsim/ui/HostQueries.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/PostedMessageLog.h"
#include "tests/plugin/host/PropertyListCells.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/StoryMarkReader.h"
#include "tests/plugin/host/UnattendedHostEnv.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestProfile.h"

namespace variant_menu_host_test {

using plugintest::Record;
using testsupport::ScopedEnv;

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;
// The command file is read five seconds after the first idle.
constexpr uint64_t kCommandPoll = 5000;

// The leaflet: document and layout variant, its files in the project variants "Coast" and
// "alpine" with their current versions.
constexpr int32_t kCover = 22700100, kCoverLayout = 22700200;
struct CoverFile {
    int32_t dvf;
    int32_t kav;
    int32_t version;
};
constexpr CoverFile kBaseFile{22700300, 22700011, 1}, kNorthFile{22700301, 22700012, 1};

// The user's list of recent documents holds the leaflet's main file.
const std::string kRecentEntry =
    "$(" + std::to_string(kBaseFile.dvf) + ")$(0)$(" + std::to_string(kBaseFile.kav) + ")$(0)$(Leaflet)";

// The leaflet's lamp, an element in both project variants, and its global tag.
constexpr int32_t kLamp = 22700500, kLampTag = 22700600;
// The spell-check palette, its check button and the spell mark's kind.
constexpr WidgetID kSpellPalette = 709975, kSpellCheck = 709911, kSpellReplace = 709912, kSpellAddWord = 709914,
                   kSpellDeleteWord = 709915,
                   kSpellReplacement = 709918;
constexpr int32_t kSpellMark = 9;

const std::u16string kRoot = u"Main:0xAD200kVeskLayoutCatalogMenuItemKey";
const std::u16string kSwitch = kRoot + u":Switch project variant";
// The storage types of a picture's image record and of an asset-key info box's record.
constexpr int32_t kImageSlug = 1, kImageKeySlug = 30;

class VariantMenuHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        m_database = folder.Local("demo.db");
        s_standin->CopyDemoDatabase(m_database);
        BeforeLogin();
        host = plugintest::StartDeskHost(folder, m_env);
        std::vector<testsupport::ProfileIniValue> ini{{"RecentFilesCS1demo", "RecentFile0", kRecentEntry}};
        ini.insert(ini.end(), m_profileValues.begin(), m_profileValues.end());
        plugintest::WriteDeskProfile(folder, m_database, s_standin, kUser, kPassword, ini);
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        host->RunIdle(kIdleStep);
    }
    // Changes of the database copy that the login reads, and of the profile (m_profileValues).
    virtual void BeforeLogin() {}
    void TearDown() override {
        for (IDataBase *open : m_opened)
            if (host && host->IsOpen(open))
                host->CloseDocument(open);
        host.reset();
        m_env.clear();
        testsupport::CloseSqlFile();
    }

    std::string Query(const std::string &sql) { return testsupport::QueryText(m_database, sql); }

    // The leaflet's file of one project variant with its document slug, stored at its current
    // version on the file server; one frame tells the files apart.
    // With a tag, the leaflet's global lamp tag is placed on it as well.
    void StoreCover(const CoverFile &file, const std::u16string &text, const PMRect *tag = nullptr) {
        IDataBase *built = host->NewDocument("Leaflet");
        ASSERT_NE(built, nullptr);
        plugintest::AddDocumentRecord(
            built, Record(20).Int(kCover).Int(kCoverLayout).Int(file.dvf).Int(file.kav).Short(int16_t(file.version)));
        const UID frame = host->TextFrame(built, host->LayerOf(built), PMRect(0, 0, 300, 300));
        ASSERT_TRUE(host->SetStoryText(built, host->StoryOf(built, frame), text));
        if (tag) {
            const UID placed = host->Frame(built, host->LayerOf(built), *tag);
            plugintest::AddRecord(built, placed, Record(21).Int(kLampTag).Int(kLamp).Int(0).Int(0).Short(2).Short(1));
        }
        if (m_decorate)
            m_decorate(built, file);
        if (file.dvf == kBaseFile.dvf)
            for (const PlacedItem &item : m_basePlaced) {
                const UID placed = host->Frame(built, host->LayerOf(built), item.bounds);
                plugintest::AddRecord(built, placed,
                                      Record(21).Int(item.component).Int(kLamp).Int(kBaseFile.kav).Int(0).Short(item.kind).Short(1));
            }
        const std::string files = s_standin.Folder() + "/store/doc/" + std::to_string(file.dvf);
        std::filesystem::create_directories(files);
        ASSERT_TRUE(host->SaveACopy(built, files + "/v" + std::to_string(file.version)));
        host->CloseDocument(built);
    }
    // The user's open of the leaflet in its main variant, through the command file.
    void OpenCover(const PMRect *tag = nullptr) {
        StoreCover(kBaseFile, u"Coast leaflet", tag);
        StoreCover(kNorthFile, u"Alpine leaflet");
        ASSERT_FALSE(HasFatalFailure());
        std::filesystem::create_directories(folder.Local("home/zentavia"));
        std::ofstream(folder.Local("home/zentavia/zent-layout-app-cmd.txt"))
            << "cmd=OpenDoc&dvakey=" << kCoverLayout << "&kavkey=" << kBaseFile.kav << "\r\n";
        host->RunIdle(kIdleStep);
        host->RunIdle(kCommandPoll);
        for (int i = 0; i < 4; ++i)
            host->RunIdle(kIdleStep);
        ASSERT_NE(host->FrontDocument(), nullptr) << "the leaflet did not open";
        ASSERT_EQ(Locker(kBaseFile), kUser);
    }
    // The leaflet opened and kept for closing, the element list shown with the lamp chosen.
    void OpenLampInElementList(WidgetID list, WidgetID tree, const PMRect *tag = nullptr) {
        OpenCover(tag);
        ASSERT_FALSE(HasFatalFailure());
        m_opened.push_back(host->FrontDocument());
        host->ShowPanel(list);
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(list, tree, u"-, Lamp"));
        host->RunIdle(kIdleStep);
    }
    void ClickRow(WidgetID panel, WidgetID list, const std::u16string &text) {
        ASSERT_TRUE(host->ClickDrawnTextInPanel(panel, list, text)) << psys::Utf16ToUtf8(text);
        host->RunIdle(kIdleStep);
    }
    bool ButtonEnabled(WidgetID panel, WidgetID id) {
        IControlView *button = host->PanelWidget(panel, id);
        return button && button->IsEnabled();
    }
    // The text of the document's first frame, which tells the two files apart.
    std::string FrameText(IDataBase *document) {
        for (UID spread : host->Spreads(document))
            for (UID layer : hostsim::HostLayout::GetSpreadLayers(document, spread))
                for (UID item : hostsim::HostLayout::GetChildren(document, layer))
                    if (UID story = host->StoryOf(document, item); story != kInvalidUID)
                        return psys::Utf16ToUtf8(plugintest::StoryText(document, story));
        return std::string();
    }
    // The items whose record of the type starts with the key.
    static std::vector<UID> ItemsWithRecord(IDataBase *db, int32_t type, int32_t key) {
        std::vector<UID> out;
        std::function<void(UID)> walk = [&](UID uid) {
            for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(db, uid)) {
                const auto read = [&record](size_t at) { return int32_t(plugintest::RecordValue(record, at, 4)); };
                if (record.size() >= 8 && read(0) == type && read(4) == key)
                    out.push_back(uid);
            }
            for (UID child : hostsim::HostLayout::GetChildren(db, uid))
                walk(child);
        };
        for (UID spread : hostsim::HostLayout::GetSpreads(db))
            walk(spread);
        return out;
    }
    std::string FrameText(IDataBase *document, UID frame) {
        const UID story = host->StoryOf(document, frame);
        return story == kInvalidUID ? std::string() : psys::Utf16ToUtf8(plugintest::StoryText(document, story));
    }
    // The pasteboard bounds of the items carrying the lamp tag's component slug.
    static std::vector<PMRect> TagFrames(IDataBase *db) {
        std::vector<PMRect> out;
        std::function<void(UID)> walk = [&](UID uid) {
            for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(db, uid)) {
                const auto read = [&record](size_t at) { return int32_t(plugintest::RecordValue(record, at, 4)); };
                if (record.size() >= 24 && read(0) == 21 && read(4) == kLampTag)
                    out.push_back(hostsim::HostLayout::GetPasteboardBounds(db, uid));
            }
            for (UID child : hostsim::HostLayout::GetChildren(db, uid))
                walk(child);
        };
        for (UID spread : hostsim::HostLayout::GetSpreads(db))
            walk(spread);
        return out;
    }
    std::string IniText() {
        std::ifstream in(testsupport::TestProfile(folder.Local("profile")).IniFile());
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string Locker(const CoverFile &file) {
        return Query("SELECT dvfbenc FROM dvf WHERE dvfkeyi = " + std::to_string(file.dvf));
    }
    // A local lamp text with a row and a stored layout in both project variants: the coast's is
    // Strawberry week's layout component, the alpine one's that of the given component; the alpine
    // row counts as placed when asked.
    void AddLampText(int32_t northLayoutOf, int32_t northPlaced) {
        for (const CoverFile *file : {&kBaseFile, &kNorthFile}) {
            const bool north = file == &kNorthFile;
            const std::string variant = std::to_string(file->kav);
            testsupport::RunSql(m_database,
                                "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, "
                                "proetykeyi, proptys) VALUES (22700500, " + variant + ", 22700010, 'Lamp', 1, 1, 1, 0, 0)");
            testsupport::RunSql(m_database,
                                "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                                "komlf1i, komplas, komordi, kompoxi, kompoyi, komwidi, komheii, komchki) SELECT 22700601, " +
                                    variant + ", 22700500, 22700100, 'Lamp text', 1, 2, 0, " +
                                    std::to_string(north ? northPlaced : 0) +
                                    ", 1, 0, 0, 0, 0, komchki FROM kom WHERE komkeyi = 19101001");
            testsupport::RunSql(m_database, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 22700601, "
                                            "2, " + variant + ", bloblob FROM blo WHERE bloobjkeyi = " +
                                                std::to_string(north ? northLayoutOf : 19101001));
        }
    }
    // The lines of a submenu as ListMenuBar shows them, without the indent.
    std::vector<std::string> SubmenuLines(const std::string &submenu) {
        host->RebuildMenus();
        const std::string bar = host->ListMenuBar();
        std::vector<std::string> lines;
        const size_t head = bar.find("> " + submenu + "\n");
        if (head == std::string::npos)
            return lines;
        const size_t lineStart = bar.rfind('\n', head);
        const size_t indent = head - (lineStart == std::string::npos ? 0 : lineStart + 1) + 2;
        for (size_t at = bar.find('\n', head) + 1; at < bar.size();) {
            const size_t end = bar.find('\n', at);
            const std::string line = bar.substr(at, end - at);
            if (line.size() <= indent || line.compare(0, indent, std::string(indent, ' ')) != 0)
                break;
            lines.push_back(line.substr(indent));
            at = end + 1;
        }
        return lines;
    }

    // Items of the lamp's local coast components the coast file is stored with.
    struct PlacedItem {
        int32_t component;
        int16_t kind;
        PMRect bounds;
    };
    std::vector<PlacedItem> m_basePlaced;
    // Items the test adds to each stored file before it is saved.
    std::function<void(IDataBase *, const CoverFile &)> m_decorate;
    // More keys of the user's INI file, written before the start.
    std::vector<testsupport::ProfileIniValue> m_profileValues;
    testsupport::TempFolder folder{"vesk-variant-menu-host"};
    std::string m_database;
    std::vector<std::unique_ptr<ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    std::vector<IDataBase *> m_opened;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
};

// The list names the leaflet's project variants sorted by name regardless of case, the shown one
// disabled; choosing the other opens the leaflet's file of that variant in front, and the list
// follows it.
TEST_F(VariantMenuHostTest, TheProjectVariantListOfTheFrontDocumentSwitchesToTheChosenVariant) {
    EXPECT_TRUE(SubmenuLines("Switch project variant").empty()) << "no document in front";
    OpenCover();
    ASSERT_FALSE(HasFatalFailure());
    IDataBase *base = host->FrontDocument();
    m_opened.push_back(base);
    EXPECT_EQ(SubmenuLines("Switch project variant"), (std::vector<std::string>{"alpine", "Coast (disabled)"}))
        << host->ListMenuBar();
    // The leaflet's layout variant serves only its own project variant: no content variant to switch to.
    EXPECT_TRUE(SubmenuLines("Switch content project variant").empty()) << host->ListMenuBar();
    // The e-proof list: the file's own layout variant, a separator, then the document's other
    // layout variants in the shown content variant.
    EXPECT_EQ(SubmenuLines("Request e-proof"), (std::vector<std::string>{"Leaflet main", "-", "leaflet B"}))
        << host->ListMenuBar();

    EXPECT_FALSE(host->ChooseMenuItem(kSwitch + u":Coast")) << "the shown variant is no choice";
    ASSERT_TRUE(host->ChooseMenuItem(kSwitch + u":alpine")) << host->ListMenuBar();
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    IDataBase *north = host->FrontDocument();
    ASSERT_NE(north, nullptr);
    m_opened.push_back(north);
    EXPECT_NE(north, base);
    EXPECT_EQ(FrameText(north), "Alpine leaflet");
    EXPECT_EQ(FrameText(base), "Coast leaflet");
    EXPECT_EQ(SubmenuLines("Switch project variant"), (std::vector<std::string>{"alpine (disabled)", "Coast"}))
        << host->ListMenuBar();

    // The asset keys of the front leaflet: a picture of the kettle (asset 4101) is given an info
    // box naming its key with the check digit, on the picture's corner; the item then offers to
    // hide them, which takes the box away and leaves the picture.
    const UID picture = host->Frame(north, host->LayerOf(north), PMRect(100, 200, 300, 350));
    ASSERT_NE(picture, kInvalidUID);
    plugintest::AddRecord(north, picture, plugintest::Record(kImageSlug).Int(4101).Short(2).Short(1).Int(0).Int(0).Int(0));
    const std::vector<std::string> assets = SubmenuLines("Asset functions");
    EXPECT_NE(std::find(assets.begin(), assets.end(), "Show asset keys"), assets.end()) << host->ListMenuBar();
    ASSERT_TRUE(host->ChooseMenuItem(kRoot + u":Asset functions:Show asset keys")) << host->ListMenuBar();
    std::vector<UID> infos = ItemsWithRecord(north, kImageKeySlug, 4101);
    ASSERT_EQ(infos.size(), 1u);
    // The key line only: the database record lists the fields its connector's configuration
    // names, and the demo names none.
    EXPECT_EQ(FrameText(north, infos[0]), "I-ID: 41010");
    const PMRect info = hostsim::HostLayout::GetPasteboardBounds(north, infos[0]);
    const PMRect shown = hostsim::HostLayout::GetPasteboardBounds(north, picture);
    EXPECT_DOUBLE_EQ(info.Left(), shown.Left() + 5);
    EXPECT_DOUBLE_EQ(info.Top(), shown.Top() + 5);
    // The item's text follows at the menu's next build.
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(kRoot + u":Asset functions:Hide asset keys")) << host->ListMenuBar();
    EXPECT_TRUE(ItemsWithRecord(north, kImageKeySlug, 4101).empty());
    EXPECT_EQ(ItemsWithRecord(north, kImageSlug, 4101), std::vector<UID>{picture});
    // Shown again, the boxes do not go into the saved file: the save's preparation takes them away,
    // and once saved the shown keys are drawn again without marking the document modified.
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(kRoot + u":Asset functions:Show asset keys")) << host->ListMenuBar();
    ASSERT_EQ(ItemsWithRecord(north, kImageKeySlug, 4101).size(), 1u);
    ASSERT_TRUE(host->Save(north));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(ItemsWithRecord(north, kImageKeySlug, 4101).size(), 1u) << "drawn again after the save";
    EXPECT_FALSE(host->IsModified(north));
    EXPECT_EQ(ItemsWithRecord(north, kImageSlug, 4101), std::vector<UID>{picture});
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(kRoot + u":Asset functions:Hide asset keys")) << host->ListMenuBar();
    host->RebuildMenus();
    EXPECT_NE(host->ListMenuBar().find("  Show asset keys\n"), std::string::npos) << host->ListMenuBar();
}

// The lamp tag, global, placed only in the coast file: opening the alpine file by the switch
// aligns it with the coast file, which brings the tag's frame over at the same place with its
// component slug.
TEST_F(VariantMenuHostTest, SwitchingToTheOtherVariantBringsTheGlobalComponentsPlacementAlong) {
    testsupport::RunSql(m_database,
                        "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, "
                        "proetykeyi, proptys) VALUES (22700500, 22700011, 22700010, 'Lamp', 1, 1, 1, 0, 0)");
    testsupport::RunSql(m_database,
                        "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, "
                        "proetykeyi, proptys) VALUES (22700500, 22700012, 22700010, 'Lamp', 1, 1, 1, 0, 0)");
    testsupport::RunSql(m_database,
                        "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                        "komlf1i, komplas, komordi) VALUES (22700600, 0, 22700500, 22700100, 'Lamp tag', 1, 2, 0, 1, 1)");
    const PMRect tag(100, 120, 180, 160);
    OpenCover(&tag);
    ASSERT_FALSE(HasFatalFailure());
    IDataBase *base = host->FrontDocument();
    m_opened.push_back(base);
    const std::vector<PMRect> placed = TagFrames(base);
    ASSERT_EQ(placed.size(), 1u);

    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(kSwitch + u":alpine")) << host->ListMenuBar();
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    IDataBase *north = host->FrontDocument();
    ASSERT_NE(north, nullptr);
    m_opened.push_back(north);
    ASSERT_NE(north, base);
    EXPECT_EQ(FrameText(north), "Alpine leaflet");
    const std::vector<PMRect> brought = TagFrames(north);
    ASSERT_EQ(brought.size(), 1u) << hostsim::HostLayout::Dump(north);
    EXPECT_EQ(brought[0].Left(), placed[0].Left());
    EXPECT_EQ(brought[0].Top(), placed[0].Top());
    EXPECT_EQ(brought[0].Right(), placed[0].Right());
    EXPECT_EQ(brought[0].Bottom(), placed[0].Bottom());
    EXPECT_EQ(TagFrames(base).size(), 1u) << "the source keeps its own";
}

// A local lamp component with a row and a stored layout in both project variants, put into the
// coast file only from the element list palette: "Adapt variants" asks first (Yes is preset) and
// runs the adaptation as one undo step, the user's settings carrying the position into the alpine
// row; "Switch component" asks (No is preset) and, answered Yes,
// makes the component global, one row for both variants, which undo splits into the two rows
// again.
TEST_F(VariantMenuHostTest, TheElementListAdaptsALocalComponentIntoTheOtherVariantAndMakesItGlobal) {
    constexpr int32_t kLampText = 22700601;
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557,
                       kPutIntoDocument = 0xAD544, kSwitchScope = 0xAD548, kAdaptVariants = 0xAD54B;
    AddLampText(19101001, 1);
    // The alpine row somewhere else than the coast placement will be.
    testsupport::RunSql(m_database, "UPDATE kom SET kompoxi = 5 * 65536, kompoyi = 7 * 65536 WHERE komkeyi = 22700601 "
                                    "AND komkavkeyi = " + std::to_string(kNorthFile.kav));
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    IDataBase *base = m_opened.back();
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp text"));
    const auto enabled = [&](WidgetID id) { return ButtonEnabled(kElementList, id); };
    const auto position = [&](const CoverFile &file) {
        return Query("SELECT kompoxi || ',' || kompoyi || ' ' || ifnull(komsnrs, '-') FROM kom WHERE komkeyi = 22700601 AND "
                     "komkavkeyi = " + std::to_string(file.kav));
    };
    const std::string alpineBefore = position(kNorthFile);
    // The plug-in's message box: its text, Yes (its OK button) and No.
    constexpr WidgetID kMessageText = 0xAD516, kYes = 0x602, kNo = 0xAD518;
    std::vector<std::string> asked;
    const auto answer = [&](WidgetID button) {
        host->ScriptDo([&asked, button](IWindow *dialog) {
            asked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText)));
            hostsim::user::Click(dialog, button);
        });
    };
    // Placed in the coast file only.
    answer(kNo);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(asked, std::vector<std::string>{"Do you want to place the component in the other project variants too?"});
    const auto undoName = [&] {
        return psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(base).GetUTF16());
    };
    EXPECT_EQ(undoName(), "Place component");
    plugintest::FailOnAlerts(*host);

    const std::string question = "This operation could cause changes in other project variants. Do you want to continue?";
    EXPECT_TRUE(enabled(kAdaptVariants)) << "a local component of a document of two variants";
    EXPECT_FALSE(enabled(0xAD551)) << "\"Get predecessor info\" waits for its central switch";
    asked.clear();
    ASSERT_NO_FATAL_FAILURE(
        plugintest::ClickAnsweringDefault(*host, kElementList, kAdaptVariants, kMessageText, asked, kIdleStep));
    EXPECT_EQ(asked, std::vector<std::string>{question}) << "Yes preset";
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(undoName(), "Adapt components in other project variants");
    // The user's settings adapt the position: saved, the alpine row stands where the coast
    // placement does.
    ASSERT_TRUE(host->Save(base));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_NE(position(kBaseFile), alpineBefore);
    EXPECT_EQ(position(kNorthFile), position(kBaseFile));

    EXPECT_TRUE(enabled(kSwitchScope));
    asked.clear();
    answer(kYes);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kSwitchScope));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(asked, std::vector<std::string>{question});
    plugintest::FailOnAlerts(*host);
    const std::string rows = "SELECT group_concat(komkavkeyi) FROM (SELECT komkavkeyi FROM kom WHERE komkeyi = " +
                             std::to_string(kLampText) + " ORDER BY komkavkeyi)";
    EXPECT_EQ(Query(rows), "0") << "global";
    EXPECT_EQ(undoName(), "Make component global");
    ASSERT_TRUE(host->Undo(base));
    EXPECT_EQ(Query(rows), std::to_string(kBaseFile.kav) + "," + std::to_string(kNorthFile.kav))
        << "the local rows back";
}

// With the alpine file open as well, "Adapt variants" from the coast file brings the alpine
// document up to date under the application's progress display, and leaves the coast file to be
// saved again.
TEST_F(VariantMenuHostTest, AdaptingShowsItsProgressWhileTheOtherVariantsDocumentIsUpdated) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557, kPutIntoDocument = 0xAD544,
                       kAdaptVariants = 0xAD54B, kMessageText = 0xAD516, kNo = 0xAD518;
    AddLampText(19101001, 1);
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    IDataBase *base = m_opened.back();
    // The alpine file opened from the desktop too; the coast file in front again.
    std::ofstream(folder.Local("home/zentavia/zent-layout-app-cmd.txt"))
        << "cmd=OpenDoc&dvakey=" << kCoverLayout << "&kavkey=" << kNorthFile.kav << "\r\n";
    host->RunIdle(kIdleStep);
    host->RunIdle(kCommandPoll);
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    IDataBase *alpine = host->FrontDocument();
    ASSERT_NE(alpine, nullptr);
    ASSERT_NE(alpine, base) << "the alpine file did not open";
    m_opened.push_back(alpine);
    host->FrontDocument(base);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"-, Lamp"));
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp text"));
    host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kNo); });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    ASSERT_TRUE(host->Save(base));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);

    hostsim::HostAlerts &progress = hostsim::HostAlerts::Get();
    const size_t since = progress.Bars().size();
    std::vector<std::string> asked;
    ASSERT_NO_FATAL_FAILURE(
        plugintest::ClickAnsweringDefault(*host, kElementList, kAdaptVariants, kMessageText, asked, kIdleStep));
    plugintest::FailOnAlerts(*host);
    ASSERT_EQ(asked.size(), 1u);
    std::vector<std::string> tasks;
    for (size_t b = since; b < progress.Bars().size(); ++b)
        for (const std::string &task : progress.Bars()[b].tasks)
            tasks.push_back(task);
    EXPECT_NE(std::find_if(tasks.begin(), tasks.end(),
                           [](const std::string &task) { return task.find("Lamp text") != std::string::npos; }),
              tasks.end())
        << ::testing::PrintToString(tasks);
    EXPECT_TRUE(host->IsModified(base));
}

// "Switch component" follows the variant types the document's template offers, not the number
// of the catalogue's variants: with both of the leaflet's types it is offered for the lamp's
// local text; with the alpine type moved out of the template's catalogue type it is not, though
// the catalogue still has its two variants.
class OneVariantTypeHostTest : public VariantMenuHostTest {
protected:
    void BeforeLogin() override {
        testsupport::RunSql(m_database, "UPDATE kvt SET kvtktykeyi = 0 WHERE kvtkeyi = 16570031");
    }
};

TEST_F(VariantMenuHostTest, SwitchComponentIsOfferedWithTheTemplatesTwoVariantTypes) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557, kSwitchScope = 0xAD548;
    AddLampText(19101001, 1);
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp text"));
    EXPECT_TRUE(ButtonEnabled(kElementList, kSwitchScope));
}

TEST_F(OneVariantTypeHostTest, SwitchComponentIsNotOfferedWhenTheTemplateHasOneVariantType) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557, kSwitchScope = 0xAD548;
    AddLampText(19101001, 1);
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp text"));
    EXPECT_FALSE(ButtonEnabled(kElementList, kSwitchScope));
}

// Control held on "Adapt variants" adapts position and geometry: each other variant takes the placed
// frames and keeps its own stories. The alpine row's stored layout (in this copy another component's,
// with other stories) cannot be paired with them: the alpine variant is listed with its error in the selection
// dialog afterwards, and after the save its row and layout are as they were.
TEST_F(VariantMenuHostTest, AVariantWhoseLayoutCannotTakeTheAdaptedContentIsListedAndKeptAsItWas) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557,
                       kPutIntoDocument = 0xAD544, kAdaptVariants = 0xAD54B, kSelectList = 0xAD517;
    constexpr WidgetID kMessageText = 0xAD516, kYes = 0x602, kNo = 0xAD518;
    AddLampText(19101006, 1);
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp text"));
    host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kNo); });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    const auto stored = [&](const CoverFile &file) {
        return Query("SELECT komvnrs || '/' || kompoxi || '/' || kompoyi || '/' || komwidi || '/' || komheii || '/' || "
                     "komchki || '/' || hex(bloblob) FROM kom, blo WHERE komkeyi = 22700601 "
                     "AND komkavkeyi = " + std::to_string(file.kav) +
                     " AND bloobjkeyi = komkeyi AND blokavkeyi = komkavkeyi AND blotyps = 2");
    };
    const std::string alpineBefore = stored(kNorthFile);
    ASSERT_FALSE(alpineBefore.empty());

    std::string question, listed;
    WidgetID listedIn = 0;
    host->ScriptDo([&](IWindow *dialog) {
        question = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText));
        hostsim::user::Click(dialog, kYes);
    });
    host->ScriptDo([&](IWindow *dialog) {
        IControlView *panel = dialog ? dialog->GetDialogPanel() : nullptr;
        listedIn = panel ? panel->GetWidgetID() : 0;
        for (const std::u16string &text : hostsim::user::DrawnTexts(panel, kSelectList))
            listed += psys::Utf16ToUtf8(text) + " | ";
        hostsim::user::Click(dialog, kYes);
    });
    host->HoldModifierKeys(false, false, true);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kAdaptVariants));
    host->HoldModifierKeys(false, false, false);
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the question and the list of failed variants";
    EXPECT_EQ(question, "This operation could cause changes in other project variants. Do you want to continue?");
    EXPECT_EQ(listedIn, 0xAD30F) << "the selection dialog";
    EXPECT_NE(listed.find("lpine"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("oast"), std::string::npos) << listed;
    // The adapted rows are stored with the document.
    ASSERT_TRUE(host->Save(m_opened.back()));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(stored(kNorthFile), alpineBefore) << "the failed variant keeps its row and layout";
    plugintest::FailOnAlerts(*host);
}

// The user's component settings adapt the content (type 1): the other variants' stored layouts
// take the texts of the placed frames.
class ContentAdaptHostTest : public VariantMenuHostTest {
protected:
    static constexpr int32_t kLampText = 22700601, kHarbour = 22700013;
    void BeforeLogin() override { m_profileValues.push_back({"General", "AdaptComponentType", "1"}); }
    // A third project variant of the leaflet, its lamp, and a lamp text row whose stored layout is
    // that of the given component.
    void AddHarbourRow(int32_t layoutOf) {
        testsupport::RunSql(m_database, "INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, "
                                        "kavpavkeyi) VALUES (22700013, 22700010, 16500031, 22700011, 'Harbour', 0)");
        testsupport::RunSql(m_database, "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, "
                                        "provnrs, proetykeyi, proptys) VALUES (22700500, 22700013, 22700010, 'Lamp', "
                                        "1, 1, 1, 0, 0)");
        testsupport::RunSql(m_database,
                            "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                            "komlf1i, komplas, komordi, kompoxi, kompoyi, komwidi, komheii, komchki) SELECT 22700601, "
                            "22700013, 22700500, 22700100, 'Lamp text', 1, 2, 0, 1, 1, 0, 0, 0, 0, komchki FROM kom "
                            "WHERE komkeyi = 19101001");
        testsupport::RunSql(m_database, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 22700601, "
                                        "2, 22700013, bloblob FROM blo WHERE bloobjkeyi = " + std::to_string(layoutOf));
    }
    std::string StoredLayout(int32_t variant) {
        return Query("SELECT hex(bloblob) FROM blo WHERE bloobjkeyi = 22700601 AND blotyps = 2 AND blokavkeyi = " +
                     std::to_string(variant));
    }
    std::string Checksum(int32_t variant) {
        return Query("SELECT komchki FROM kom WHERE komkeyi = 22700601 AND komkavkeyi = " + std::to_string(variant));
    }
    // The stories of the text frames that carry the lamp text's component slug.
    std::vector<UID> LampStories(IDataBase *db) {
        std::vector<UID> out;
        std::function<void(UID)> walk = [&](UID uid) {
            for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(db, uid))
                if (record.size() >= 24 && int32_t(plugintest::RecordValue(record, 0, 4)) == 21 &&
                    int32_t(plugintest::RecordValue(record, 4, 4)) == kLampText)
                    if (const UID story = host->StoryOf(db, uid); story != kInvalidUID)
                        out.push_back(story);
            for (UID child : hostsim::HostLayout::GetChildren(db, uid))
                walk(child);
        };
        for (UID spread : hostsim::HostLayout::GetSpreads(db))
            walk(spread);
        return out;
    }
    std::vector<std::string> LampTexts(IDataBase *db) {
        std::vector<std::string> out;
        for (UID story : LampStories(db))
            out.push_back(psys::Utf16ToUtf8(plugintest::StoryText(db, story)));
        return out;
    }
};

// The UTF-16 big-endian bytes of a text in hex, as a stored layout keeps its story texts.
std::string StoredTextHex(const std::string &text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text)
        out += std::string("00") + digits[(c >> 4) & 0xF] + digits[c & 0xF];
    return out;
}

// The lamp text placed in both open files of the leaflet and its text edited in the coast file:
// "Adapt variants" writes the edited text into every other variant's stored layout that can take
// it, and the alpine file, open in the host, shows it at once. The harbour row's stored layout
// (another component's) cannot take it: its variant is listed afterwards by the project's name for
// it and, after the save, its row and layout are as they were, while the alpine row holds the new
// text and check number.
TEST_F(ContentAdaptHostTest, TheEditedTextReachesTheOtherVariantsAndAFailingOneIsListed) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557,
                       kPutIntoDocument = 0xAD544, kAdaptVariants = 0xAD54B, kSelectList = 0xAD517;
    constexpr WidgetID kMessageText = 0xAD516, kYes = 0x602;
    AddLampText(19101001, 1);
    AddHarbourRow(19101006);
    OpenCover();
    ASSERT_FALSE(HasFatalFailure());
    IDataBase *base = host->FrontDocument();
    m_opened.push_back(base);
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(kSwitch + u":alpine")) << host->ListMenuBar();
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    IDataBase *north = host->FrontDocument();
    ASSERT_NE(north, base);
    m_opened.push_back(north);
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(kSwitch + u":Coast")) << host->ListMenuBar();
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    ASSERT_EQ(host->FrontDocument(), base);
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"-, Lamp"));
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp text"));
    // Placed in the other variant's open file too.
    host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kYes); });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    const std::vector<std::string> stored{"Fresh strawberries from the region"};
    ASSERT_EQ(LampTexts(base), stored) << hostsim::HostLayout::Dump(base);
    ASSERT_EQ(LampTexts(north), stored) << hostsim::HostLayout::Dump(north);

    ASSERT_TRUE(host->SetStoryText(base, LampStories(base).front(), u"Lamps from the valley"));
    const std::string alpineSum = Checksum(kNorthFile.kav), harbourLayout = StoredLayout(kHarbour),
                      harbourSum = Checksum(kHarbour);
    std::string question, listed;
    host->ScriptDo([&](IWindow *dialog) {
        question = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText));
        hostsim::user::Click(dialog, kYes);
    });
    host->ScriptDo([&](IWindow *dialog) {
        IControlView *panel = dialog ? dialog->GetDialogPanel() : nullptr;
        for (const std::u16string &text : hostsim::user::DrawnTexts(panel, kSelectList))
            listed += psys::Utf16ToUtf8(text) + " | ";
        hostsim::user::Click(dialog, kYes);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kAdaptVariants));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the question and the list of failed variants";
    EXPECT_EQ(question, "This operation could cause changes in other project variants. Do you want to continue?");
    EXPECT_NE(listed.find("Variant Harbour: "), std::string::npos) << listed;
    EXPECT_EQ(listed.find("lpine"), std::string::npos) << listed;
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(LampTexts(north), std::vector<std::string>{"Lamps from the valley"}) << "the open alpine file updated";
    EXPECT_EQ(LampTexts(base), std::vector<std::string>{"Lamps from the valley"});

    // The adapted rows are stored with the document.
    ASSERT_TRUE(host->Save(base));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    const std::string alpine = StoredLayout(kNorthFile.kav);
    EXPECT_NE(alpine.find(StoredTextHex("alley")), std::string::npos) << "the alpine layout took the text";
    EXPECT_EQ(alpine.find(StoredTextHex("Fresh strawberries")), std::string::npos);
    EXPECT_NE(Checksum(kNorthFile.kav), alpineSum) << "with the check number of what was written";
    EXPECT_EQ(StoredLayout(kHarbour), harbourLayout) << "the failed variant keeps its layout";
    EXPECT_EQ(Checksum(kHarbour), harbourSum);

    // Control held adapts position and geometry: the alpine row takes the coast frame's place and
    // size and keeps its own text, also in its open file; the harbour variant is listed again.
    const auto position = [&](int32_t variant) {
        return Query("SELECT kompoxi || ',' || kompoyi || ' ' || komwidi || 'x' || komheii FROM kom WHERE komkeyi = "
                     "22700601 AND komkavkeyi = " + std::to_string(variant));
    };
    const std::string alpinePlace = position(kNorthFile.kav);
    ASSERT_TRUE(host->SetStoryText(base, LampStories(base).front(), u"Coast only"));
    listed.clear();
    host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kYes); });
    host->ScriptDo([&](IWindow *dialog) {
        IControlView *panel = dialog ? dialog->GetDialogPanel() : nullptr;
        for (const std::u16string &text : hostsim::user::DrawnTexts(panel, kSelectList))
            listed += psys::Utf16ToUtf8(text) + " | ";
        hostsim::user::Click(dialog, kYes);
    });
    host->HoldModifierKeys(false, false, true);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kAdaptVariants));
    host->HoldModifierKeys(false, false, false);
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_NE(listed.find("Variant Harbour: "), std::string::npos) << listed;
    ASSERT_TRUE(host->Save(base));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(position(kNorthFile.kav), position(kBaseFile.kav));
    EXPECT_NE(position(kNorthFile.kav), alpinePlace);
    EXPECT_EQ(LampTexts(north), std::vector<std::string>{"Lamps from the valley"}) << "its own text kept";
}

// Two coast texts of the lamp chosen in the list upper first: "Put into doc." places them by
// their stacking order in the variant, the lower one first, so that the upper one lies above it
// whatever order the user chose them in.
TEST_F(VariantMenuHostTest, PutIntoDocStacksTheChosenComponentsByTheirLayerOrder) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557,
                       kPutIntoDocument = 0xAD544;
    constexpr int32_t kUpper = 22700621, kLower = 22700622;
    for (const CoverFile *file : {&kBaseFile, &kNorthFile})
        testsupport::RunSql(m_database,
                            "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, "
                            "proetykeyi, proptys) VALUES (22700500, " + std::to_string(file->kav) +
                                ", 22700010, 'Lamp', 1, 1, 1, 0, 0)");
    // Listed by number, the upper text first.
    for (const auto &[key, name, order, number] :
         {std::tuple<int32_t, const char *, int32_t, int32_t>{kUpper, "Upper text", 5, 1}, {kLower, "Lower text", 2, 2}}) {
        testsupport::RunSql(m_database,
                            "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                            "komlf1i, komplas, komordi, komnums, kompoxi, kompoyi, komwidi, komheii, komchki) SELECT " +
                                std::to_string(key) + ", " + std::to_string(kBaseFile.kav) + ", 22700500, 22700100, '" +
                                name + "', 1, 2, 0, 0, " + std::to_string(order) + ", " + std::to_string(number) +
                                ", 0, 0, 0, 0, komchki FROM kom WHERE komkeyi = 19101001");
        testsupport::RunSql(m_database, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT " +
                                            std::to_string(key) + ", 2, " + std::to_string(kBaseFile.kav) +
                                            ", bloblob FROM blo WHERE bloobjkeyi = 19101001");
    }
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    IDataBase *base = m_opened.back();
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Upper text"));
    ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kElementList), kCompList, u"Lower text", 1, IEvent::kControl));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->HighlightedTextsInPanel(kElementList, kCompList).size() >= 2, true);
    ASSERT_TRUE(ButtonEnabled(kElementList, kPutIntoDocument));
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    // Each component's first item in the layer, counted from the back.
    const UID layer = host->LayerOf(base);
    const std::vector<UID> stack = hostsim::HostLayout::GetChildren(base, layer);
    const auto depth = [&](int32_t key) {
        const std::vector<UID> found = ItemsWithRecord(base, 21, key);
        EXPECT_FALSE(found.empty()) << key << " not placed";
        UID item = found.empty() ? kInvalidUID : found.front();
        while (item != kInvalidUID && hostsim::HostLayout::GetParent(base, item) != layer)
            item = hostsim::HostLayout::GetParent(base, item);
        return std::find(stack.begin(), stack.end(), item) - stack.begin();
    };
    EXPECT_LT(depth(kLower), depth(kUpper)) << hostsim::HostLayout::Dump(base);
}

// The central configuration with the spelling check on.
class SpellcheckHostTest : public VariantMenuHostTest {
protected:
    void BeforeLogin() override {
        testsupport::RunSql(m_database, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                                        "'Admin', 'UseSpellchecking', 'Y')");
    }
};

// The spell-check palette over a copy text's frame of the open leaflet: the check sends the
// story to the stand-in's spell service and puts a spell mark over each word it flags; replacing
// a finding changes the text and moves the later marks by the length difference; a word added to
// the service's list is not flagged again, and is once deleted from it.
TEST_F(SpellcheckHostTest, TheCheckMarksTheFlaggedWordsAndAReplacementMovesTheLaterMarks) {
    testsupport::RunSql(m_database,
                        "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, "
                        "proetykeyi, proptys) VALUES (22700500, 22700011, 22700010, 'Lamp', 1, 1, 1, 0, 0)");
    testsupport::RunSql(m_database,
                        "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                        "komlf1i, komplas, komordi) VALUES (22700601, 0, 22700500, 22700100, 'Lamp text', 1, 1, 0, 1, 2)");
    // Its stored layout, one story, which the check walks story by story.
    testsupport::RunSql(m_database, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 22700601, 2, 0, "
                                    "bloblob FROM blo WHERE bloobjkeyi = 19101001 AND blotyps = 2");
    OpenCover();
    ASSERT_FALSE(HasFatalFailure());
    IDataBase *base = host->FrontDocument();
    m_opened.push_back(base);
    const UID frame = host->TextFrame(base, host->LayerOf(base), PMRect(0, 400, 300, 440));
    const UID story = host->StoryOf(base, frame);
    ASSERT_TRUE(host->SetStoryText(base, story, u"Lamp qwzx"));
    plugintest::AddRecord(base, frame, Record(21).Int(22700601).Int(kLamp).Int(0).Int(0).Short(1).Short(1));
    // The type tool in hand and the insertion point in the copy text, as the user sets them.
    hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x1D303);
    hostsim::ui::SelectText(UIDRef(base, story), 0, 0);
    host->ShowPanel(kSpellPalette);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kSpellPalette, kSpellCheck)) << host->DumpPanels();
    host->RunIdle(kIdleStep);
    const std::vector<plugintest::Range> marked = plugintest::StoryMarks(base, story, kSpellMark);
    // The stand-in's word list is empty: both words are flagged.
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_EQ(marked[0].start, 0);
    EXPECT_EQ(marked[0].end, 4);
    EXPECT_EQ(marked[1].start, 5);
    EXPECT_EQ(marked[1].end, 9);

    // The first finding replaced by a longer word: the later mark moves along by the difference.
    ASSERT_TRUE(host->TypeInPanel(kSpellPalette, kSpellReplacement, u"Lamps"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kSpellPalette, kSpellReplace));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(base, story)).substr(0, 10), "Lamps qwzx");
    const std::vector<plugintest::Range> after = plugintest::StoryMarks(base, story, kSpellMark);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back().start, 6);
    EXPECT_EQ(after.back().end, 10);

    // A word added to the service's list is no longer flagged by the next check.
    ASSERT_TRUE(host->TypeInPanel(kSpellPalette, kSpellReplacement, u"qwzx"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kSpellPalette, kSpellAddWord));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kSpellPalette, kSpellCheck));
    host->RunIdle(kIdleStep);
    const std::vector<plugintest::Range> known = plugintest::StoryMarks(base, story, kSpellMark);
    ASSERT_EQ(known.size(), 1u);
    EXPECT_EQ(known[0].start, 0);
    EXPECT_EQ(known[0].end, 5);

    // Deleted from the list again (the suite's stand-in serves the other tests too), it is
    // flagged again.
    ASSERT_TRUE(host->TypeInPanel(kSpellPalette, kSpellReplacement, u"qwzx"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kSpellPalette, kSpellDeleteWord));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kSpellPalette, kSpellCheck));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(plugintest::StoryMarks(base, story, kSpellMark).size(), 2u);
}

// The lamp's local text with its rows and stored layouts in both project variants, and a vase,
// an element of the coast variant only.
class LampMoveHostTest : public VariantMenuHostTest {
protected:
    static constexpr int32_t kLampText = 22700601, kVase = 22700510;
    void AddLampAndVase() {
        for (const CoverFile *file : {&kBaseFile, &kNorthFile}) {
            const std::string variant = std::to_string(file->kav);
            testsupport::RunSql(m_database,
                                "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, "
                                "proetykeyi, proptys) VALUES (22700500, " + variant +
                                    ", 22700010, 'Lamp', 1, 1, 1, 0, 0)");
            testsupport::RunSql(m_database,
                                "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, "
                                "komtyps, komlf1i, komplas, komordi, komnums, komchki) SELECT 22700601, " +
                                    variant + ", 22700500, 22700100, 'Lamp text', 1, 2, 0, 0, 1, 3, komchki "
                                              "FROM kom WHERE komkeyi = 19101001");
            testsupport::RunSql(m_database, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT "
                                            "22700601, 2, " + variant + ", bloblob FROM blo WHERE bloobjkeyi = 19101001");
        }
        testsupport::RunSql(m_database,
                            "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, "
                            "proetykeyi, proptys) VALUES (22700510, 22700011, 22700010, 'Vase', 1, 1, 1, 0, 0)");
    }
};

// The lamp's text dragged from the element list onto the vase moves its coast row to the vase
// with the vase's first number; the alpine row, whose variant the vase lacks, is only marked
// deleted, so its row and layout stay stored, and undo brings the coast row back to the lamp with
// its old number while the alpine row never left it.
TEST_F(LampMoveHostTest, AMoveToAnElementWithoutTheOtherVariantKeepsThatRowForUndo) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557, kTreeArea = 0xAD003;
    AddLampAndVase();
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    IDataBase *base = m_opened.back();
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp text"));
    const plugintest::PaletteOnScreen known(*host, kElementList);
    SysPoint from{}, onto{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kElementList, kCompList, u"Lamp text", from));
    ASSERT_TRUE(host->DrawnTextPointInPanel(kElementList, kElementTree, u"-, Vase", onto)) << host->DumpPanels();
    InterfacePtr<IPanelControlData> parts(host->PanelWidget(kElementList, kCompList), IPanelControlData::kDefaultIID);
    IControlView *area = parts ? parts->FindWidget(kTreeArea, 9999) : nullptr;
    ASSERT_NE(area, nullptr);
    // The scope of the move asked first, nothing preset: all project variants. Then, since the
    // vase lacks the alpine variant, whether that row may go (Yes is preset).
    constexpr WidgetID kAllVariants = 0xAD515, kOk = 0x602, kMessageText = 0xAD516;
    std::vector<std::string> asked;
    host->ScriptDo([](IWindow *dialog) {
        hostsim::user::Click(dialog, kAllVariants);
        hostsim::user::Click(dialog, kOk);
    });
    plugintest::AnswerDefault(*host, kMessageText, asked);
    // Over its own element the drag keeps the plain drag cursor (372); over the vase the tree
    // takes it with its drop cursor (370).
    SysPoint own{};
    const std::vector<std::u16string> nodes = host->DrawnTextsInPanel(kElementList, kElementTree);
    const auto lamp = std::find_if(nodes.begin(), nodes.end(), [](const std::u16string &node) {
        return node.find(u"Lamp") != std::u16string::npos;
    });
    ASSERT_NE(lamp, nodes.end()) << host->DumpPanels();
    ASSERT_TRUE(host->DrawnTextPointInPanel(kElementList, kElementTree, *lamp, own));
    std::vector<int32_t> cursors;
    // The tree's node under the mouse is marked as the drop node, refused or not; the drop
    // takes the mark away.
    std::vector<std::vector<std::u16string>> marks;
    const auto framed = [&] { return hostsim::user::FramedTexts(host->Panel(kElementList), kElementTree); };
    hostsim::ui::DragPlan plan;
    plan.source = area;
    plan.from = from;
    plan.moves = {own, onto};
    plan.afterMove = [&](size_t) {
        cursors.push_back(hostsim::ui::HostCursor::Get().GetCurrent().cursorId);
        marks.push_back(framed());
    };
    const hostsim::ui::DragOutcome moved = hostsim::ui::RunDrag(plan);
    EXPECT_TRUE(moved.dropped);
    EXPECT_EQ(cursors, (std::vector<int32_t>{372, 370}));
    marks.push_back(framed());
    EXPECT_EQ(marks, (std::vector<std::vector<std::u16string>>{{*lamp}, {u"-, Vase"}, {}}));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].substr(0, 75), "Local components will be deleted in variants where the target element does ")
        << asked[0];
    plugintest::FailOnAlerts(*host);
    const auto rows = [&] {
        return Query("SELECT group_concat(row) FROM (SELECT komkavkeyi || ':' || komprokeyi || ':' || "
                     "coalesce(komnums, 0) AS row FROM kom WHERE komkeyi = " + std::to_string(kLampText) +
                     " ORDER BY komkavkeyi)");
    };
    const std::string coast = std::to_string(kBaseFile.kav), alpine = std::to_string(kNorthFile.kav);
    EXPECT_EQ(rows(), coast + ":" + std::to_string(kVase) + ":0," + alpine + ":" + std::to_string(kLamp) + ":3")
        << "the coast row moved with the vase's first number, the alpine row kept";
    const std::string layouts =
        "SELECT count(*) FROM blo WHERE blotyps = 2 AND bloobjkeyi = " + std::to_string(kLampText);
    EXPECT_EQ(Query(layouts), "2") << "both stored layouts kept";
    EXPECT_EQ(psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(base).GetUTF16()), "Duplicate component")
        << "the move's title is the duplicate's";
    ASSERT_TRUE(host->Undo(base));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(rows(), coast + ":" + std::to_string(kLamp) + ":3," + alpine + ":" + std::to_string(kLamp) + ":3")
        << "both rows on the lamp again";
    EXPECT_EQ(Query(layouts), "2");
    // The alpine row is no longer marked deleted: the lamp still lists its text after a refresh.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"-, Lamp"));
    host->RunIdle(kIdleStep);
    const std::vector<std::u16string> listed = host->DrawnTextsInPanel(kElementList, kCompList);
    EXPECT_NE(std::find(listed.begin(), listed.end(), u"Lamp text"), listed.end());

    // Dropped with Control held, the text is copied: the lamp keeps both rows, the vase gets one.
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp text"));
    ASSERT_TRUE(host->DrawnTextPointInPanel(kElementList, kCompList, u"Lamp text", from));
    ASSERT_TRUE(host->DrawnTextPointInPanel(kElementList, kElementTree, u"-, Vase", onto));
    host->ScriptDo([](IWindow *dialog) {
        hostsim::user::Click(dialog, kAllVariants);
        hostsim::user::Click(dialog, kOk);
    });
    asked.clear();
    plugintest::AnswerDefault(*host, kMessageText, asked);
    hostsim::ui::SetKeyDown(kVirtualControlKey, true);
    const hostsim::ui::DragOutcome copied = host->DragAndDrop(area, from, {onto});
    hostsim::ui::SetKeyDown(kVirtualControlKey, false);
    EXPECT_TRUE(copied.dropped);
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(rows(), coast + ":" + std::to_string(kLamp) + ":3," + alpine + ":" + std::to_string(kLamp) + ":3")
        << "the lamp keeps its rows";
    EXPECT_EQ(Query("SELECT count(DISTINCT komkeyi) || ':' || sum(komkavkeyi = " + coast + ") FROM kom WHERE "
                    "komprokeyi = " + std::to_string(kVase) + " AND komkeyi <> " + std::to_string(kLampText) +
                    " AND kombezc = 'Lamp text'"),
              "1:1")
        << "one new component with its coast row"
        << Query("SELECT group_concat(komkeyi || ':' || komkavkeyi || ':' || komprokeyi || ':' || kombezc) FROM kom "
                 "WHERE kombezc = 'Lamp text'");
}

// The lamp text placed from the element list in the coast file and a frame of the user's put over
// it: "Switch component" makes it global (Yes) and, pressed again, local; each time the placement
// of the new row replaces the old one at its stacking position, behind the user's frame, not on
// top of it.
TEST_F(LampMoveHostTest, SwitchingTheScopeBackAndForthKeepsThePlacementsStackingPosition) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557,
                       kPutIntoDocument = 0xAD544, kSwitchScope = 0xAD548;
    constexpr WidgetID kMessageText = 0xAD516, kYes = 0x602, kNo = 0xAD518;
    AddLampAndVase();
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    IDataBase *base = m_opened.back();
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp text"));
    std::vector<std::string> asked;
    const auto answer = [&](WidgetID button) {
        host->ScriptDo([&asked, button](IWindow *dialog) {
            asked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText)));
            hostsim::user::Click(dialog, button);
        });
    };
    const auto alerts = [&] {
        plugintest::FailOnAlerts(*host);
    };
    answer(kNo);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
    host->RunIdle(kIdleStep);
    alerts();
    // The top-level items of the lamp's layer carrying its slug, by stacking position.
    const auto carries = [&](UID item) {
        bool found = false;
        std::function<void(UID)> walk = [&](UID uid) {
            for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(base, uid))
                found = found || (record.size() >= 8 && plugintest::RecordValue(record, 0, 4) == 21 &&
                                  int32_t(plugintest::RecordValue(record, 4, 4)) == kLampText);
            for (UID child : hostsim::HostLayout::GetChildren(base, uid))
                walk(child);
        };
        walk(item);
        return found;
    };
    UID layer = kInvalidUID;
    for (UID spread : hostsim::HostLayout::GetSpreads(base))
        for (UID each : hostsim::HostLayout::GetSpreadLayers(base, spread))
            for (UID item : hostsim::HostLayout::GetChildren(base, each))
                if (layer == kInvalidUID && carries(item))
                    layer = each;
    ASSERT_NE(layer, kInvalidUID) << "placed: " << hostsim::HostLayout::Dump(base);
    const UID over = host->Frame(base, layer, PMRect(0, 0, 600, 800));
    // Where the lamp's items and the user's frame stand in the layer, back to front.
    const auto stacking = [&] {
        std::string order;
        for (UID item : hostsim::HostLayout::GetChildren(base, layer))
            if (item == over)
                order += "frame ";
            else if (carries(item))
                order += "lamp ";
        return order;
    };
    const std::string before = stacking();
    ASSERT_EQ(before.rfind("lamp"), before.find("frame") - 5) << before << ": the lamp behind the frame";
    const auto rows = [&] {
        return Query("SELECT group_concat(komkavkeyi) FROM (SELECT komkavkeyi FROM kom WHERE komkeyi = " +
                     std::to_string(kLampText) + " ORDER BY komkavkeyi)");
    };

    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp text"));
    answer(kYes);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kSwitchScope));
    host->RunIdle(kIdleStep);
    alerts();
    ASSERT_EQ(rows(), "0") << "global";
    EXPECT_EQ(stacking(), before) << "the global row's placement behind the frame";

    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp text"));
    // A global row of a text frame asks nothing before it is made local.
    asked.clear();
    ASSERT_TRUE(host->ClickInPanel(kElementList, kSwitchScope));
    host->RunIdle(kIdleStep);
    alerts();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(rows(), std::to_string(kBaseFile.kav) + "," + std::to_string(kNorthFile.kav)) << "local again";
    EXPECT_EQ(stacking(), before) << "the local row's placement behind the frame";
}

// The element list's stored layout shows the area first and the name second, so the tree names
// its element nodes by area and name, as it reads them when it loads.
class AreaColumnHostTest : public LampMoveHostTest {
protected:
    void BeforeLogin() override {
        m_profileValues = {{"PalElementListNew", "ShowCompList", "y"},
                           {"PalElementListNew", "ElementListBoxDataOrder9", "0"},
                           {"PalElementListNew", "ElementListBoxDataWidth9", "80"},
                           {"PalElementListNew", "ElementListBoxDataOrder4", "1"},
                           {"PalElementListNew", "ElementListBoxDataWidth4", "80"},
                           {"PalElementListNew", "ElementListBoxDataSortColIndex", "1"}};
    }
};

// "Calculate component areas" from the menu over the leaflet with the lamp text put in from the
// element list: the run writes the text's area row, the lamp's area and its number in reading
// order. The tree's nodes keep the names they were loaded with, so the lamp's new area shows
// only because the palette reloads once the run is over; the vase, not placed, keeps none.
TEST_F(AreaColumnHostTest, ComponentAreasFromTheMenuShowTheLampsNewAreaInTheElementTree) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557,
                       kPutIntoDocument = 0xAD544, kNo = 0xAD518;
    AddLampAndVase();
    OpenCover();
    ASSERT_FALSE(HasFatalFailure());
    m_opened.push_back(host->FrontDocument());
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    const auto tree = [&] { return host->DrawnTextsInPanel(kElementList, kElementTree); };
    const auto node = [&](const std::u16string &name) {
        for (const std::u16string &text : tree())
            if (text.size() > name.size() && text.compare(text.size() - name.size(), name.size(), name) == 0)
                return psys::Utf16ToUtf8(text);
        return std::string();
    };
    const std::string noArea = node(u", Lamp");
    ASSERT_EQ(noArea.rfind("0.00 ", 0), 0u) << "no area yet: " << noArea << "\n" << host->DumpPanels();
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, psys::Utf8ToUtf16(noArea)));
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp text"));
    // Placed in the coast file only.
    host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kNo); });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the placing");
    ASSERT_EQ(node(u", Lamp"), noArea) << "placing measures nothing";
    const std::string coast = " AND prokavkeyi = " + std::to_string(kBaseFile.kav);
    const std::string number = "SELECT IFNULL(proapns, 0) FROM pro WHERE prokeyi = ";

    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(kRoot + u":Calculate component areas")) << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the run");
    const std::string area = Query("SELECT srfaref FROM srf WHERE srfkomkeyi = " + std::to_string(kLampText) +
                                   " AND srfkavkeyi = " + std::to_string(kBaseFile.kav));
    ASSERT_FALSE(area.empty()) << "an area row of the placed text";
    // The whole frame of the text, on the page and covered by nothing.
    IDataBase *base = m_opened.back();
    double framed = 0;
    std::function<void(UID)> walk = [&](UID uid) {
        for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(base, uid))
            if (record.size() >= 8 && plugintest::RecordValue(record, 0, 4) == 21 &&
                int32_t(plugintest::RecordValue(record, 4, 4)) == kLampText) {
                const PMRect bounds = hostsim::HostLayout::GetPasteboardBounds(base, uid);
                framed += bounds.Width() * bounds.Height();
                return;
            }
        for (UID child : hostsim::HostLayout::GetChildren(base, uid))
            walk(child);
    };
    for (UID spread : hostsim::HostLayout::GetSpreads(base))
        walk(spread);
    EXPECT_NEAR(std::stod(area), framed, 1.0);
    EXPECT_EQ(Query("SELECT proaraf = " + area + " FROM pro WHERE prokeyi = " + std::to_string(kLamp) + coast), "1");
    EXPECT_EQ(Query(number + std::to_string(kLamp) + coast), "1");
    EXPECT_EQ(Query(number + std::to_string(kVase) + coast), "0");
    // The area in square millimetres, as the list writes it.
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.2f ", std::stod(area) * 645.16 / 5184);
    const std::string measured = node(u", Lamp");
    EXPECT_EQ(measured.rfind(shown, 0), 0u) << measured << " for " << area << " square points";
    EXPECT_EQ(measured.substr(measured.find(' ')), noArea.substr(noArea.find(' '))) << "the same unit and name";
    EXPECT_EQ(node(u", Vase"), noArea.substr(0, noArea.find(',')) + ", Vase");
}

// "Preview" with the lamp text selected shows its thumbnail at the component's size (2000 x 600)
// fitted into 1000 x 600, with both project variants that hold it in the popup; pressed again the
// same palette shows it, one more each way since the size repeats. The lamp shade's 3 x 2
// thumbnail goes to the next palette in turn, laid out at the palette's least size (40 x 40),
// not at a height below its picture's top.
TEST_F(LampMoveHostTest, PreviewShowsTheThumbnailFittedAndTakesThePalettesInTurn) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557, kPreview = 0xAD54C;
    constexpr WidgetID kFirstPreview = 0xAD530, kPicture = 709909, kVariants = 709911;
    AddLampAndVase();
    const std::string coast = std::to_string(kBaseFile.kav);
    testsupport::RunSql(m_database,
                        "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                        "komlf1i, komplas, komordi) VALUES (22700604, " + coast +
                            ", 22700500, 22700100, 'Lamp shade', 1, 2, 0, 0, 2)");
    testsupport::RunSql(m_database, "UPDATE kom SET komwidi = 2000 * 65536, komheii = 600 * 65536 WHERE komkeyi = "
                                    "22700601");
    // The red 3 x 2 picture of the demo as both components' thumbnails.
    for (const char *key : {"22700601", "22700604"})
        testsupport::RunSql(m_database, std::string("INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) "
                                                     "SELECT ") + key + ", 5, " + coast +
                                            ", thnthnb FROM thn WHERE thnobjkeyi = 7600001");
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    const auto alerts = [&] {
        plugintest::FailOnAlerts(*host);
    };
    const auto pictureSize = [&](int32_t number) {
        IControlView *picture = host->PanelWidget(kFirstPreview + number, kPicture);
        const PMRect frame = picture ? picture->GetFrame() : PMRect();
        return std::make_pair(int32_t(frame.Width()), int32_t(frame.Height()));
    };
    // The palettes sized for a picture: the ones that show one.
    std::vector<std::pair<int32_t, int32_t>> unused;
    for (int32_t n = 0; n < 10; ++n)
        unused.push_back(pictureSize(n));
    const auto shownPreviews = [&] {
        std::vector<int32_t> numbers;
        for (int32_t n = 0; n < 10; ++n)
            if (pictureSize(n) != unused[size_t(n)])
                numbers.push_back(n);
        return numbers;
    };
    ASSERT_NE(host->Panel(kFirstPreview), nullptr) << host->DumpPanels();
    const auto preview = [&](const std::u16string &row) {
        EXPECT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, row));
        host->RunIdle(kIdleStep);
        IControlView *button = host->PanelWidget(kElementList, kPreview);
        EXPECT_TRUE(button && button->IsEnabled());
        EXPECT_TRUE(host->ClickInPanel(kElementList, kPreview));
        host->RunIdle(kIdleStep);
        alerts();
    };
    preview(u"Lamp text");
    const std::vector<int32_t> first = shownPreviews();
    ASSERT_EQ(first.size(), 1u) << host->DumpPanels();
    const int32_t lamp = first[0];
    // The picture below the popup row, 30 high: 1000 x 300 fitted.
    EXPECT_EQ(pictureSize(lamp), std::make_pair(1000, 270));
    std::vector<std::string> variants;
    InterfacePtr<IStringListControlData> entries(host->PanelWidget(kFirstPreview + lamp, kVariants),
                                                 IStringListControlData::kDefaultIID);
    for (int32_t i = 0; entries && i < entries->Length(); ++i)
        variants.push_back(psys::Utf16ToUtf8(entries->GetString(i).GetUTF16()));
    std::sort(variants.begin(), variants.end());
    EXPECT_EQ(variants, (std::vector<std::string>{"Coast", "alpine"}));

    preview(u"Lamp text");
    EXPECT_EQ(shownPreviews(), first) << "found again";
    EXPECT_EQ(pictureSize(lamp), std::make_pair(1001, 271)) << "one more each way when the size repeats";

    preview(u"Lamp shade");
    const std::vector<int32_t> both = shownPreviews();
    const int32_t next = (lamp + 1) % 10;
    EXPECT_NE(std::find(both.begin(), both.end(), next), both.end()) << "the next palette in turn";
    EXPECT_EQ(both.size(), 2u);
    EXPECT_EQ(pictureSize(next), std::make_pair(40, 10));
}

// "Delete component" on the lamp text, local in both project variants of the leaflet, asks the
// scope: Cancel deletes nothing; "From current variant only" marks the coast row alone deleted,
// so the coast list no longer shows it while the alpine file's list still does.
TEST_F(LampMoveHostTest, DeletingFromTheCurrentVariantOnlyKeepsTheOtherVariantsRow) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557,
                       kDeleteComponent = 0xAD545;
    constexpr WidgetID kAllVariants = 0xAD515, kCurrentOnly = 0xAD516, kOk = 0x602, kCancel = 0x603;
    AddLampAndVase();
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    IDataBase *base = m_opened.back();
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp text"));
    const auto rows = [&] {
        return Query("SELECT group_concat(komkavkeyi) FROM (SELECT komkavkeyi FROM kom WHERE komkeyi = " +
                     std::to_string(kLampText) + " ORDER BY komkavkeyi)");
    };
    const std::string both = std::to_string(kBaseFile.kav) + "," + std::to_string(kNorthFile.kav);
    ASSERT_EQ(rows(), both);
    std::vector<bool> offered;
    host->ScriptDo([&offered](IWindow *dialog) {
        for (WidgetID choice : {kAllVariants, kCurrentOnly}) {
            IControlView *button = hostsim::user::Find(dialog, choice);
            offered.push_back(button && button->IsEnabled());
        }
        hostsim::user::Click(dialog, kCancel);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kDeleteComponent));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(offered, (std::vector<bool>{true, true})) << "both scopes for a component of two variants";
    EXPECT_EQ(rows(), both) << "cancelled";

    host->ScriptDo([](IWindow *dialog) {
        hostsim::user::Click(dialog, kCurrentOnly);
        hostsim::user::Click(dialog, kOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kDeleteComponent));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    // Marked deleted: the rows go when the objects are saved.
    EXPECT_EQ(rows(), both);
    const auto listsLampText = [&] {
        const std::vector<std::u16string> listed = host->DrawnTextsInPanel(kElementList, kCompList);
        return std::find(listed.begin(), listed.end(), u"Lamp text") != listed.end();
    };
    EXPECT_FALSE(listsLampText()) << "gone from the coast list";
    EXPECT_EQ(psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(base).GetUTF16()), "Delete component");

    // The alpine file of the leaflet still lists the lamp's text.
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(kSwitch + u":alpine")) << host->ListMenuBar();
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    IDataBase *north = host->FrontDocument();
    ASSERT_NE(north, base);
    m_opened.push_back(north);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"-, Lamp"));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(listsLampText()) << "the alpine row was not deleted";
}

// Component inheritance on, with the alpine lamp the master variant: three local lamp texts,
// each with a row in both variants and the strawberry layout.
class CloneFromMasterHostTest : public LampMoveHostTest {
protected:
    static constexpr int32_t kShade = 22700611, kFoot = 22700612, kCable = 22700613;
    void BeforeLogin() override {
        testsupport::RunSql(m_database, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                                        "'Components', 'ComponentInheritance', '1')");
    }
    // A lamp text's row in a variant: placed in the leaflet or not, its order and point.
    void AddText(int32_t key, const char *name, const CoverFile &file, bool placed, int32_t order, int32_t x,
                 int32_t y) {
        const std::string variant = std::to_string(file.kav);
        testsupport::RunSql(m_database,
                            "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                            "komlf1i, komplas, komordi, kompoxi, kompoyi, komwidi, komheii, komsnrs, komchki) SELECT " +
                                std::to_string(key) + ", " + variant + ", " + std::to_string(kLamp) + ", " +
                                std::string(placed ? std::to_string(kCover) : "0") + ", '" + name + "', 1, 2, 0, " +
                                (placed ? "1" : "0") + ", " + std::to_string(order) + ", " + std::to_string(x * 65536) +
                                ", " + std::to_string(y * 65536) + ", " + std::to_string(200 * 65536) + ", " +
                                std::to_string(210 * 65536) + ", " + (placed ? "1" : "NULL") +
                                ", komchki FROM kom WHERE komkeyi = 19101001");
        testsupport::RunSql(m_database, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT " +
                                            std::to_string(key) + ", 2, " + variant +
                                            ", bloblob FROM blo WHERE bloobjkeyi = 19101001");
    }
};

// The leaflet opens with the three texts following their alpine masters: the shade placed at its
// master's point, the foot not placed, the cable where the coast file has it. Then the user puts
// the foot into the document and takes the shade out; "Clone from master" on all three takes
// the foot out again (not placed in the master), places the shade at the master's point and
// places the cable again there too. Placing goes by the master copies' order, highest first: the
// cable (order 2) before the shade (order 1).
TEST_F(CloneFromMasterHostTest, TheCopiesFollowTheMasterVariantsPlacementInItsOrder) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557,
                       kPutIntoDocument = 0xAD544, kRemoveFromDocument = 0xAD556, kCloneFromMaster = 0xAD553;
    // No to placing in the other variant too.
    constexpr WidgetID kNo = 0xAD518;
    for (const CoverFile *file : {&kBaseFile, &kNorthFile}) {
        const std::string variant = std::to_string(file->kav);
        testsupport::RunSql(m_database,
                            "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, "
                            "proetykeyi, proptys, provf1c) VALUES (22700500, " + variant + ", 22700010, 'Lamp', 1, 1, "
                            "1, 0, 0, '" + (file == &kNorthFile ? "True" : "False") + "')");
    }
    AddText(kShade, "Shade text", kBaseFile, false, 5, 0, 0);
    AddText(kShade, "Shade text", kNorthFile, true, 1, 100, 200);
    AddText(kFoot, "Foot text", kBaseFile, false, 5, 0, 0);
    AddText(kFoot, "Foot text", kNorthFile, false, 1, 100, 200);
    AddText(kCable, "Cable text", kBaseFile, true, 5, 0, 0);
    AddText(kCable, "Cable text", kNorthFile, true, 2, 300, 400);
    m_basePlaced.push_back({kCable, 2, PMRect(10, 200, 90, 230)});
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    IDataBase *base = m_opened.back();
    // A component's top-level items in the layer, back to front, and the box around them.
    const UID layer = host->LayerOf(base);
    const auto items = [&](int32_t key) {
        std::vector<UID> top;
        for (UID item : ItemsWithRecord(base, 21, key)) {
            while (item != kInvalidUID && hostsim::HostLayout::GetParent(base, item) != layer)
                item = hostsim::HostLayout::GetParent(base, item);
            if (item != kInvalidUID && std::find(top.begin(), top.end(), item) == top.end())
                top.push_back(item);
        }
        return top;
    };
    const auto bounds = [&](int32_t key) {
        const std::vector<UID> found = items(key);
        return found.size() == 1 ? hostsim::HostLayout::GetPasteboardBounds(base, found.front()) : PMRect();
    };
    ASSERT_EQ(items(kShade).size(), 1u) << "placed as its master is";
    ASSERT_TRUE(items(kFoot).empty());
    ASSERT_EQ(bounds(kCable), PMRect(10, 200, 90, 230));
    const UID cableBefore = items(kCable).front();
    EXPECT_TRUE(host->HighlightedTextsInPanel(kElementList, kCompList).empty());
    EXPECT_FALSE(ButtonEnabled(kElementList, kCloneFromMaster)) << "nothing selected to clone";

    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Foot text"));
    host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kNo); });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Shade text"));
    host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kNo); });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kRemoveFromDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    ASSERT_EQ(items(kFoot).size(), 1u);
    ASSERT_TRUE(items(kShade).empty());

    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Shade text"));
    for (const char16_t *text : {u"Foot text", u"Cable text"})
        ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kElementList), kCompList, text, 1, IEvent::kControl));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(ButtonEnabled(kElementList, kCloneFromMaster)) << "local components with inheritance on";
    // Each placing asks about the other variant, as "Put into doc." does.
    std::vector<std::string> asked;
    for (int i = 0; i < 2; ++i)
        host->ScriptDo([&asked](IWindow *dialog) {
            asked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, 0xAD516)));
            hostsim::user::Click(dialog, kNo);
        });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kCloneFromMaster));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);

    EXPECT_EQ(asked.size(), 2u) << "the shade and the cable";
    EXPECT_TRUE(items(kFoot).empty()) << "not placed in the master variant";
    ASSERT_EQ(items(kShade).size(), 1u) << hostsim::HostLayout::Dump(base);
    ASSERT_EQ(items(kCable).size(), 1u);
    EXPECT_NE(items(kCable).front(), cableBefore) << "placed again";
    // At the master points, 200 apart across and down.
    const PMRect shade = bounds(kShade), cable = bounds(kCable);
    EXPECT_EQ(cable.Left() - shade.Left(), 200) << hostsim::HostLayout::Dump(base);
    EXPECT_EQ(cable.Top() - shade.Top(), 200);
    // Back to front in their layer: the cable, placed first, behind the shade.
    const std::vector<UID> stack = hostsim::HostLayout::GetChildren(base, layer);
    const auto at = [&](UID item) { return std::find(stack.begin(), stack.end(), item) - stack.begin(); };
    EXPECT_LT(at(items(kCable).front()), at(items(kShade).front()));
}

// The element dialog as the element list's "New element" and "Edit" open it, scripted through
// its in-place list: the value cell beside a row's label clicked, typed into and confirmed.
class ElementEditingHostTest : public LampMoveHostTest {
protected:
    static constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kNewElement = 0xAD529,
                              kEditElement = 0xAD52A;
    static constexpr WidgetID kPropertyList = 0xAD51F, kCellEdit = 0xAD006, kCellChoice = 0xAD007, kGroupBox = 0xAD520, kRider = 0xAD515,
                              kAvailable = 0xAD536, kMembers = 0xAD538, kAdd = 0xAD539, kUp = 0xAD53B, kOk = 0x602,
                              kCancel = 0x603, kVariantsButton = 0xAD523, kVariantTypes = 0xAD583;
    // The width of the property lists' label column.
    static constexpr int32_t kLabelWidth = 120;
    // A second element type of the leaflet's catalogue type, listed before the demo's "Place
    // setting" and so chosen for a new element first, while the place setting gets a "Finish"
    // that must be filled; a section of the leaflet's catalogue; new elements numbered with the
    // position-number type 4 (all read at login).
    static constexpr int32_t kPlaceSetting = 16500021, kLighting = 22700030;
    void BeforeLogin() override {
        for (const char *row :
             {"INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'PositionNumbers', 'DefaultType', "
              "'4')",
              "INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (22700020, 16500001, 'Lamp setting')",
              "INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
              "fdfpatc, fdfppdc, fdfinac) VALUES (16500021, 2, 'provf2c', 0, 'Finish', 1, 12, 40, 0, '', '', '')",
              "INSERT INTO str (strkeyi, strkatkeyi, strbezc, strnums, strpgcs) VALUES (22700030, 22700010, "
              "'Lighting', 1, 1)"})
            testsupport::RunSql(m_database, row);
    }
    static bool EditorShown(IWindow *window, WidgetID editor = kCellEdit) {
        return plugintest::PropertyEditorShown(window, editor);
    }
    // The entry of the value list beside the label that makes the list show the text, tried in
    // turn as a user does who does not know the list's order.
    bool ChooseBesideLabel(IWindow *window, const std::u16string &label, const std::u16string &wanted) {
        for (int32_t index = 0; index < 4; ++index) {
            (void)host->UseDialogWindow();
            for (int i = 0; i < 2 && !EditorShown(window, kCellChoice); ++i)
                if (!hostsim::user::ClickRightOfDrawnText(window, kPropertyList, label, kLabelWidth))
                    return false;
            if (!hostsim::user::Choose(window, kCellChoice, index))
                return false;
            const std::vector<std::u16string> shown = hostsim::user::DrawnTexts(window, kPropertyList);
            if (std::find(shown.begin(), shown.end(), wanted) != shown.end())
                return true;
        }
        return false;
    }
    bool TypeBesideLabel(IWindow *window, const std::u16string &label, const std::u16string &typed) {
        return plugintest::TypeBesideLabel(*host, window, label, typed);
    }
    static bool OkEnabled(IWindow *window) {
        IControlView *ok = hostsim::user::Find(window, kOk);
        return ok && ok->IsEnabled();
    }
    bool TreeShows(const std::u16string &node) {
        const std::vector<std::u16string> shown = host->DrawnTextsInPanel(kElementList, kElementTree);
        return std::find(shown.begin(), shown.end(), node) != shown.end();
    }
};

// "New element" over the leaflet's tree: the type and the section chosen from their value lists,
// the name, pages and the chosen type's mandatory finish typed into the empty cells (OK waits for
// the finish), its variant types seen through "...", made a group element of the vase and the lamp
// with the lamp moved up; OK stores it in both variants with its members in that order and
// numbers them so, and the tree shows it (the element list's reload on 1026). "Edit" on the lamp
// with its name changed and Cancel keeps the lamp, and a "WP from" before the leaflet's first
// page is refused: the cell and, after OK, the stored row keep the old page; a new element
// cancelled stores nothing. Two elements selected with Control leave Edit disabled; new elements
// take the configured position-number type.
TEST_F(ElementEditingHostTest, NewAndEditFromTheElementListStoreTheGroupAndCancelKeepsTheLamp) {
    AddLampAndVase();
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    IDataBase *base = m_opened.back();
    // Saved first, so that the new element's mark shows.
    ASSERT_TRUE(host->Save(base));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the save");
    ASSERT_FALSE(host->IsModified(base));
    EXPECT_TRUE(ButtonEnabled(kElementList, kNewElement));
    EXPECT_TRUE(ButtonEnabled(kElementList, kEditElement)) << "one element selected";
    EXPECT_TRUE(TreeShows(u"-, Lamp")) << "no numbers yet";

    bool shown = false, okBefore = true, typed = false, sectioned = false, named = false, paged = false,
         okWithoutFinish = true, finished = false, okAfter = false;
    host->ScriptDo([&](IWindow *window) {
        shown = true;
        okBefore = OkEnabled(window);
        (void)host->UseDialogWindow();
        const std::vector<std::u16string> first = hostsim::user::DrawnTexts(window, kPropertyList);
        EXPECT_EQ(std::find(first.begin(), first.end(), u"Lighting"), first.end()) << "no section at first";
        EXPECT_EQ(std::find(first.begin(), first.end(), u"Place setting"), first.end()) << "the lamp setting at first";
        typed = ChooseBesideLabel(window, u"Element type", u"Place setting");
        sectioned = ChooseBesideLabel(window, u"Section", u"Lighting");
        named = TypeBesideLabel(window, u"Name", u"Lamp set");
        paged = TypeBesideLabel(window, u"WP from", u"1") && TypeBesideLabel(window, u"WP to", u"1");
        okWithoutFinish = OkEnabled(window);
        // The type's own fields follow the fixed rows, below the list's end.
        EXPECT_TRUE(hostsim::user::TurnWheel(window, kPropertyList, u"Description", -10));
        finished = TypeBesideLabel(window, u"Finish", u"brass");
        okAfter = OkEnabled(window);
        EXPECT_TRUE(hostsim::user::Click(window, kVariantsButton));
        EXPECT_TRUE(hostsim::user::Click(window, kGroupBox));
        EXPECT_TRUE(hostsim::user::SelectTab(window, kRider, 1));
        for (const char16_t *member : {u"Vase", u"Lamp"}) {
            EXPECT_TRUE(hostsim::user::ClickDrawnText(window, kAvailable, member));
            EXPECT_TRUE(hostsim::user::Click(window, kAdd));
        }
        EXPECT_TRUE(hostsim::user::ClickDrawnText(window, kMembers, u"Lamp"));
        EXPECT_TRUE(hostsim::user::Click(window, kUp));
        hostsim::user::Click(window, kOk);
    });
    // The variants over the element dialog: both of the leaflet's variant types, kept on OK.
    std::vector<std::u16string> variantTypes;
    host->ScriptDo([&](IWindow *window) {
        (void)host->UseDialogWindow();
        variantTypes = hostsim::user::DrawnTexts(window->GetDialogPanel(), kVariantTypes);
        hostsim::user::Click(window, kOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kNewElement));
    host->RunIdle(kIdleStep);
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    ASSERT_TRUE(shown) << "the element dialog opened";
    EXPECT_FALSE(okBefore) << "no name yet";
    EXPECT_TRUE(typed) << "the type";
    EXPECT_TRUE(sectioned) << "the section";
    EXPECT_TRUE(named && paged);
    for (const char16_t *type : {u"Tableware region", u"Tableware north"})
        EXPECT_NE(std::find(variantTypes.begin(), variantTypes.end(), type), variantTypes.end())
            << psys::Utf16ToUtf8(type);
    EXPECT_TRUE(finished) << "the finish";
    EXPECT_FALSE(okWithoutFinish) << "the place setting's finish must be filled";
    EXPECT_TRUE(okAfter);
    const std::string group = Query("SELECT prokeyi FROM pro WHERE probezc = 'Lamp set'");
    ASSERT_FALSE(group.empty()) << "stored at once";
    // Made for both variant types of the leaflet, as the dialog offers them; a group of the
    // position-number type 2, as the configuration names none.
    EXPECT_EQ(Query("SELECT group_concat(row) FROM (SELECT prokavkeyi || '/' || protyps || '/' || proptys || '/' || "
                    "prosnei || '-' || prosnli AS row FROM pro WHERE prokeyi = " + group + " ORDER BY prokavkeyi)"),
              std::to_string(kBaseFile.kav) + "/1/2/1-1," + std::to_string(kNorthFile.kav) + "/1/2/1-1");
    EXPECT_EQ(Query("SELECT proetykeyi || '/' || prostrkeyi || '/' || provf2c FROM pro WHERE prokeyi = " + group +
                    " AND prokavkeyi = " + std::to_string(kBaseFile.kav)),
              std::to_string(kPlaceSetting) + "/" + std::to_string(kLighting) + "/brass");
    EXPECT_EQ(Query("SELECT group_concat(ppzsubkeyi) FROM (SELECT ppzsubkeyi FROM ppz WHERE ppzprokeyi = " + group +
                    " AND ppzkavkeyi = " + std::to_string(kBaseFile.kav) + " ORDER BY ppzeidi)"),
              std::to_string(kLamp) + "," + std::to_string(kVase));
    // The element list's reload on 1026 shows the group and the members numbered in its order.
    EXPECT_TRUE(TreeShows(u", Lamp set"));
    EXPECT_TRUE(TreeShows(u"1, Lamp"));
    EXPECT_TRUE(TreeShows(u"2, Vase"));
    EXPECT_TRUE(host->IsModified(base));

    // The vase taken into the selection with Control: two elements leave nothing to edit, while
    // a new element may still be made; taken out again with Control, the lamp alone is editable.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"1, Lamp"));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(ButtonEnabled(kElementList, kEditElement));
    for (const bool both : {true, false}) {
        ASSERT_TRUE(
            hostsim::user::ClickDrawnText(host->Panel(kElementList), kElementTree, u"2, Vase", 1, IEvent::kControl));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(ButtonEnabled(kElementList, kEditElement), !both) << (both ? "the lamp and the vase" : "the lamp");
        EXPECT_TRUE(ButtonEnabled(kElementList, kNewElement));
    }

    // The lamp renamed and cancelled; then a page before the first refused.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"1, Lamp"));
    host->RunIdle(kIdleStep);
    bool renamed = false;
    host->ScriptDo([&](IWindow *window) {
        renamed = TypeBesideLabel(window, u"Name", u"Desk lamp");
        hostsim::user::Click(window, kCancel);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kEditElement));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(renamed);
    EXPECT_EQ(Query("SELECT group_concat(probezc) FROM pro WHERE prokeyi = " + std::to_string(kLamp)), "Lamp,Lamp");
    EXPECT_TRUE(TreeShows(u"1, Lamp")) << "the cached lamp keeps its name";
    EXPECT_FALSE(TreeShows(u"1, Desk lamp"));

    // The grid takes the refusal silently: the cell shows the old page, and OK stores none.
    std::vector<std::u16string> before, after;
    host->ScriptDo([&](IWindow *window) {
        (void)host->UseDialogWindow();
        before = hostsim::user::DrawnTexts(window, kPropertyList);
        EXPECT_TRUE(TypeBesideLabel(window, u"WP from", u"0"));
        after = hostsim::user::DrawnTexts(window, kPropertyList);
        hostsim::user::Click(window, kOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kEditElement));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(after, before) << "the refused page leaves the cells as they were";
    EXPECT_EQ(Query("SELECT group_concat(prosnei) FROM pro WHERE prokeyi = " + std::to_string(kLamp)), "1,1");

    // A new element named and cancelled is nowhere.
    const std::string elements = Query("SELECT COUNT(*) FROM pro");
    host->ScriptDo([&](IWindow *window) {
        EXPECT_TRUE(TypeBesideLabel(window, u"Name", u"Spare lamp"));
        hostsim::user::Click(window, kCancel);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kNewElement));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM pro"), elements);
    EXPECT_FALSE(TreeShows(u", Spare lamp"));
    EXPECT_FALSE(TreeShows(u"-, Spare lamp"));

    // The configured position-number type: a new element takes it as it is (the group above had
    // none, as a group element has no position numbers); made a group element
    // and an ordinary one again, it takes the type 4 maps to, 1.
    for (const auto &[name, toggled] : {std::make_pair(u"Spare lamp", false), std::make_pair(u"Floor lamp", true)}) {
        bool stored = false;
        host->ScriptDo([&, name = name, toggled = toggled](IWindow *window) {
            // The place setting chosen last is offered again; the lamp setting needs no finish.
            stored = ChooseBesideLabel(window, u"Element type", u"Lamp setting") &&
                     TypeBesideLabel(window, u"Name", name);
            if (toggled)
                for (int i = 0; i < 2; ++i)
                    EXPECT_TRUE(hostsim::user::Click(window, kGroupBox));
            hostsim::user::Click(window, kOk);
        });
        ASSERT_TRUE(host->ClickInPanel(kElementList, kNewElement));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host);
        EXPECT_TRUE(stored) << psys::Utf16ToUtf8(name);
        EXPECT_EQ(Query("SELECT group_concat(DISTINCT protyps || '/' || proptys) FROM pro WHERE probezc = '" +
                        psys::Utf16ToUtf8(name) + "'"),
                  toggled ? "0/1" : "0/4")
            << psys::Utf16ToUtf8(name);
    }

    // A new element in a workflow from the start (its workflow object in status 51, as the
    // server's start leaves it): the jobs module starts its workflow on the job server, one
    // workflow object and one job in each variant the element was made in, and tells once that
    // jobs changed. With the server refusing the start, the creation ends with the server's error
    // told and nothing posted.
    constexpr int32_t kJobsChanged = 1076;
    const std::string serverDatabase = s_standin.Folder() + "/users.db";
    struct Forget {
        std::string database;
        std::vector<std::string> keys;
        ~Forget() {
            for (const std::string &key : keys)
                testsupport::RunSql(database, "DELETE FROM auf WHERE aufwobkeyi IN (SELECT wobkeyi FROM wob WHERE "
                                              "wobtyps = 170 AND wobobjkeyi = " +
                                                  key +
                                                  "); DELETE FROM wob WHERE wobtyps = 170 AND wobobjkeyi = " + key);
            (*standin)->Control("soap refuse=");
        }
        servicestest::SuiteStandin *standin;
    } forget{serverDatabase, {}, &s_standin};
    // The error box of a refused start: its kind, message and details.
    WidgetID errorShown = 0;
    std::string errorMessage, errorDetails;
    const auto newInWorkflow = [&](const std::u16string &name, int32_t flow, bool refused) {
        const std::string next = Query("SELECT svwmkyi + 1 FROM svw WHERE svwtabc = 'pro'");
        forget.keys.push_back(next);
        testsupport::RunSql(m_database, "INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, "
                                        "wobtyps, wobvarkeyi) VALUES (" +
                                            std::to_string(flow) + ", 5, 51, 0, " + next + ", 170, 0)");
        host->ScriptDo([this, name](IWindow *window) {
            EXPECT_TRUE(ChooseBesideLabel(window, u"Element type", u"Lamp setting") &&
                        TypeBesideLabel(window, u"Name", name));
            hostsim::user::Click(window, kOk);
        });
        if (refused)
            host->ScriptDo([&](IWindow *dialog) {
                errorShown = dialog->GetDialogPanel()->GetWidgetID();
                errorMessage = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, view_dlg_error::kMessageText));
                errorDetails = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, view_dlg_error::kDetailsBox));
                hostsim::user::Click(dialog, kOk);
            });
        EXPECT_EQ(s_standin->Control("soap clear"), "ok\n");
        EXPECT_TRUE(host->ClickInPanel(kElementList, kNewElement));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u);
        std::string jobCalls;
        std::istringstream calls(s_standin->Control("soap calls"));
        for (std::string line; std::getline(calls, line);)
            if (line.rfind("JobsExtService.", 0) == 0)
                jobCalls += line.substr(0, line.find('(')) + " ";
        return std::make_pair(next, jobCalls);
    };
    plugintest::PostedMessageLog posted;
    ASSERT_TRUE(posted.Watching());
    const auto [wall, wallCalls] = newInWorkflow(u"Wall lamp", 22790001, false);
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the element in a workflow");
    EXPECT_EQ(wallCalls.rfind("JobsExtService.startWorkflow ", 0), 0u) << wallCalls;
    const std::string variants =
        Query("SELECT group_concat(prokavkeyi) FROM (SELECT prokavkeyi FROM pro WHERE prokeyi = " + wall +
              " ORDER BY prokavkeyi)");
    ASSERT_FALSE(variants.empty()) << "the element is stored";
    EXPECT_EQ(testsupport::QueryText(serverDatabase,
                                     "SELECT group_concat(wobvarkeyi) FROM (SELECT wobvarkeyi FROM wob, auf WHERE "
                                     "aufwobkeyi = wobkeyi AND wobtyps = 170 AND wobstakeys = 51 AND wobobjkeyi = " +
                                         wall + " ORDER BY wobvarkeyi)"),
              variants);
    EXPECT_EQ(posted.Count(kJobsChanged), 1) << ::testing::PrintToString(posted.Ids());

    posted.Clear();
    ASSERT_EQ(s_standin->Control("soap refuse=JobsExtService.startWorkflow"), "ok\n");
    const auto [ceiling, ceilingCalls] = newInWorkflow(u"Ceiling lamp", 22790002, true);
    EXPECT_EQ(ceilingCalls, "JobsExtService.startWorkflow ");
    EXPECT_EQ(errorShown, WidgetID(DlgError::kWindowId));
    EXPECT_EQ(errorMessage, "SOAP Web service error. : faultcode: \"ns1:VWSError_10\", faultstring: \"startWorkflow "
                            "failed on the server\"");
    EXPECT_NE(errorDetails.find("startWorkflow failed on the server"), std::string::npos) << errorDetails;
    plugintest::FailOnAlerts(*host, "the refused start");
    EXPECT_EQ(posted.Count(kJobsChanged), 0) << ::testing::PrintToString(posted.Ids());
    EXPECT_EQ(testsupport::QueryText(serverDatabase,
                                     "SELECT COUNT(*) FROM wob WHERE wobtyps = 170 AND wobobjkeyi = " + ceiling),
              "0");
}

// The lamp setting reserved to the layout team, which the administrator is not in: a new element
// is offered the place setting only, and takes it.
class RestrictedTypeHostTest : public ElementEditingHostTest {
protected:
    void BeforeLogin() override {
        ElementEditingHostTest::BeforeLogin();
        testsupport::RunSql(m_database, "INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, "
                                        "obzrolkeyi, obzflgi) VALUES (22700020, 230, 0, 7, '', 0, 0)");
    }
};

TEST_F(RestrictedTypeHostTest, ANewElementIsNotOfferedAnElementTypeOfAnotherGroup) {
    AddLampAndVase();
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    std::vector<std::u16string> shown, types;
    host->ScriptDo([&](IWindow *window) {
        (void)host->UseDialogWindow();
        shown = hostsim::user::DrawnTexts(window, kPropertyList);
        for (int i = 0; i < 2 && !EditorShown(window, kCellChoice); ++i)
            hostsim::user::ClickRightOfDrawnText(window, kPropertyList, u"Element type", kLabelWidth);
        InterfacePtr<IStringListControlData> entries(hostsim::user::Find(window, kCellChoice),
                                                     IStringListControlData::kDefaultIID);
        for (int32_t i = 0; entries && i < entries->Length(); ++i)
            types.push_back(entries->GetString(i).GetUTF16());
        hostsim::user::Click(window, kCancel);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kNewElement));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_NE(std::find(shown.begin(), shown.end(), u"Place setting"), shown.end()) << "the type left chosen";
    EXPECT_EQ(std::find(types.begin(), types.end(), u"Lamp setting"), types.end());
    EXPECT_NE(std::find(types.begin(), types.end(), u"Place setting"), types.end());
    plugintest::FailOnAlerts(*host, "the new element cancelled");
}

// Two element layouts of the leaflet's template, the lamp on the first in both variants, its text
// placed in the coast file and bound to the leaflet in the alpine one too.
class ElementLayoutHostTest : public ElementEditingHostTest {
protected:
    static constexpr int32_t kLampBox = 22700041, kWideBox = 22700042;
    void BeforeLogin() override {
        ElementEditingHostTest::BeforeLogin();
        testsupport::RunSql(m_database, "INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, "
                                        "rafhoei, rafhofi, rafvofi, rafbfls) VALUES (22700041, 16500050, 0, 'Lamp box', "
                                        "1, 200, 100, 0, 0, 0), (22700042, 16500050, 0, 'Wide lamp box', 1, 400, 100, "
                                        "0, 0, 0)");
    }
    // The edit of the lamp with the other layout chosen and the name typed, closed with OK; the
    // question that follows answered with the button, its text kept.
    void EditLampLayout(const std::u16string &name, WidgetID answer, std::vector<std::string> &asked, bool &chosen) {
        constexpr WidgetID kMessageText = 0xAD516;
        chosen = false;
        host->ScriptDo([&, name](IWindow *window) {
            chosen = ChooseBesideLabel(window, u"Element layout", u"Wide lamp box") &&
                     TypeBesideLabel(window, u"Name", name);
            hostsim::user::Click(window, kOk);
        });
        host->ScriptDo([&asked, answer](IWindow *dialog) {
            asked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText)));
            hostsim::user::Click(dialog, answer);
        });
        ASSERT_TRUE(host->ClickInPanel(kElementList, kEditElement));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the dialog or the question did not come";
    }
};

// Another element layout chosen in the lamp's dialog asks first. No stores the new name and keeps
// the layout, the text staying placed; Yes takes the lamp's text out of the leaflet, stores the
// new layout, and the alpine copy of the text is bound to no document any more.
TEST_F(ElementLayoutHostTest, ANewElementLayoutUnplacesTheComponentsOnlyAfterYes) {
    constexpr WidgetID kYes = 0x602, kNo = 0xAD518;
    AddLampAndVase();
    testsupport::RunSql(m_database, "UPDATE pro SET prorafkeyi = 22700041 WHERE prokeyi = 22700500;"
                                    "UPDATE kom SET komplas = 1, komdokkeyi = 22700100 WHERE komkeyi = 22700601");
    m_basePlaced.push_back({kLampText, 2, PMRect(10, 200, 90, 230)});
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    IDataBase *base = m_opened.back();
    ASSERT_FALSE(ItemsWithRecord(base, 21, kLampText).empty());
    const std::string layoutOf = "SELECT group_concat(prorafkeyi || '/' || probezc) FROM (SELECT * FROM pro WHERE "
                                 "prokeyi = 22700500 AND prokavkeyi = " + std::to_string(kBaseFile.kav) + ")";
    const std::string question = "If you assign a new element layout to an element, the currently placed components "
                                 "will be unplaced in all variants. Do you want to proceed?";
    std::vector<std::string> asked;
    bool chosen = false;
    ASSERT_NO_FATAL_FAILURE(EditLampLayout(u"Desk lamp", kNo, asked, chosen));
    EXPECT_TRUE(chosen);
    EXPECT_EQ(asked, std::vector<std::string>{question});
    plugintest::FailOnAlerts(*host, "No to the question");
    EXPECT_FALSE(ItemsWithRecord(base, 21, kLampText).empty());
    // The element manager writes the edited rows with the document.
    const auto save = [&](const char *when) {
        ASSERT_TRUE(host->Save(base));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, when);
    };
    ASSERT_NO_FATAL_FAILURE(save("the save after No"));
    EXPECT_EQ(Query(layoutOf), std::to_string(kLampBox) + "/Desk lamp") << "the name stored, the layout kept";

    asked.clear();
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"1, Desk lamp"));
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(EditLampLayout(u"Desk lamp", kYes, asked, chosen));
    EXPECT_TRUE(chosen);
    EXPECT_EQ(asked, std::vector<std::string>{question});
    plugintest::FailOnAlerts(*host, "Yes to the question");
    EXPECT_TRUE(ItemsWithRecord(base, 21, kLampText).empty()) << "the text taken out";
    ASSERT_NO_FATAL_FAILURE(save("the save after Yes"));
    EXPECT_EQ(Query(layoutOf), std::to_string(kWideBox) + "/Desk lamp");
    EXPECT_EQ(Query("SELECT komplas || '/' || ifnull(komdokkeyi, 0) FROM kom WHERE komkeyi = 22700601 AND komkavkeyi = " +
                    std::to_string(kNorthFile.kav)),
              "2/0")
        << "the alpine copy unbound";
}

// The lamp's lamp shade in the test's copy: an article of the leaflet's catalogue type assigned
// to the lamp, with a retail price and a height of an editable attribute type (the types are
// read at login).
class ArticleEditingHostTest : public ElementEditingHostTest {
protected:
    static constexpr int32_t kShade = 22700700;
    void BeforeLogin() override {
        ElementEditingHostTest::BeforeLogin();
        for (const char *row : {
                 "INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES "
                 "(22700040, 16500001, 0, 'Lighting', 0, '', 1)",
                 "INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, "
                 "ftytyps, ftyflgi, ftylens, ftyscos, ftyfg1s, ftyfg2s) VALUES (22700050, 16500001, 0, 0, 0, 0, "
                 "'Height', 2, 4, 40, 0, 0, 0)",
                 "INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artunjkeyi, artatykeyi, artdepkeyi, artkopi, "
                 "artbezc, artinfc, artanrc, artbnrc, artvnrs, artvf1c, artvf2c, artvf3c, artdels) VALUES (22700700, "
                 "22700011, 16500001, 0, 22700040, 0, 0, 'Shade', '', 'SH-1', '', 1, '', '', '', 0)",
                 "INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (22700500, "
                 "22700011, 22700700, 0, 1)",
                 "INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES "
                 "(22700700, 22700011, 1, 0, '1000', '', '')",
                 "INSERT INTO pez (pezprokeyi, pezkavkeyi, pezartkeyi, pezprsnums) VALUES (22700500, 22700011, "
                 "22700700, 1)",
                 "INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES "
                 "(22700700, 22700011, 2, 0, '2000', '', '')",
                 "INSERT INTO pez (pezprokeyi, pezkavkeyi, pezartkeyi, pezprsnums) VALUES (22700500, 22700011, "
                 "22700700, 2)",
                 "INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, aflvf1c, "
                 "aflvf2c, aflvf3c) VALUES (22700700, 22700011, 22700050, '30', 1, '', '', '', '', '')"})
            testsupport::RunSql(m_database, row);
    }
    bool TypeIntoCell(IWindow *window, const std::u16string &shown, const std::u16string &typed) {
        (void)host->UseDialogWindow();
        SysPoint at{};
        if (!hostsim::user::DrawnTextPoint(window->GetDialogPanel(), kPropertyList, shown, at))
            return false;
        for (int i = 0; i < 2 && !EditorShown(window); ++i)
            if (!hostsim::user::ClickDrawnText(window, kPropertyList, shown))
                return false;
        if (!hostsim::user::Type(window, kCellEdit, typed))
            return false;
        (void)host->PressKey(at, kVirtualKeyReturn);
        return true;
    }
    // The tree node showing the text chosen, then "Edit" with the dialog scripted.
    void EditNode(const std::u16string &node, std::function<void(IWindow *)> step) {
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, node)) << psys::Utf16ToUtf8(node);
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(ButtonEnabled(kElementList, kEditElement)) << psys::Utf16ToUtf8(node);
        bool shown = false;
        host->ScriptDo([&shown, step](IWindow *window) {
            shown = true;
            step(window);
        });
        ASSERT_TRUE(host->ClickInPanel(kElementList, kEditElement));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(shown) << psys::Utf16ToUtf8(node);
        plugintest::FailOnAlerts(*host);
    }
};

// The lamp and its shade opened by double clicks, which edit them too (cancelled: nothing
// stored); then "Edit" on the shade, its price and its height: the article number, the retail
// price ("12,34" taken, "12,345" refused with the cell keeping 12,34) and the height stored on
// OK, and each editor's message reloads the tree with the new value. "Delete element" on the
// height asks first and deletes it only on Yes.
TEST_F(ArticleEditingHostTest, EditOnTheLampsArticlePriceAndAttributeStoresEachAndTheTreeFollows) {
    AddLampAndVase();
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    std::vector<WidgetID> opened;
    const auto open = [&](const char16_t *node) {
        host->ScriptDo([&opened](IWindow *dialog) {
            opened.push_back(dialog->GetDialogPanel()->GetWidgetID());
            hostsim::user::Click(dialog, kCancel);
        });
        EXPECT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, node, 2));
        host->RunIdle(kIdleStep);
    };
    open(u"-, Lamp");
    open(u"SH-1, Shade");
    EXPECT_EQ(opened, (std::vector<WidgetID>{0xAD208, 0xAD22B})) << "the element dialog, the article editor";
    const std::string shade = std::to_string(kShade);
    EXPECT_EQ(Query("SELECT artanrc FROM art WHERE artkeyi = " + shade), "SH-1");

    bool typed = false;
    ASSERT_NO_FATAL_FAILURE(EditNode(u"SH-1, Shade", [&](IWindow *window) {
        typed = TypeIntoCell(window, u"SH-1", u"SH-2");
        hostsim::user::Click(window, kOk);
    }));
    EXPECT_TRUE(typed);
    EXPECT_EQ(Query("SELECT artanrc FROM art WHERE artkeyi = " + shade), "SH-2");
    EXPECT_TRUE(TreeShows(u"SH-2, Shade"));
    // The reload closed the shade's node.
    open(u"SH-2, Shade");

    bool first = false, second = false;
    std::vector<std::u16string> cells;
    ASSERT_NO_FATAL_FAILURE(EditNode(u"10,00", [&](IWindow *window) {
        first = TypeIntoCell(window, u"10,00", u"12,34");
        second = TypeIntoCell(window, u"12,34", u"12,345");
        cells = hostsim::user::DrawnTexts(window, kPropertyList);
        hostsim::user::Click(window, kOk);
    }));
    EXPECT_TRUE(first && second);
    EXPECT_NE(std::find(cells.begin(), cells.end(), u"12,34"), cells.end()) << "the cell keeps the taken price";
    EXPECT_EQ(std::find(cells.begin(), cells.end(), u"12,345"), cells.end());
    EXPECT_EQ(Query("SELECT prsprsc FROM prs WHERE prsartkeyi = " + shade + " AND prsnums = 1"), "1234");
    EXPECT_TRUE(TreeShows(u"12,34"));
    // The shade's second price taken in with Control: two prices leave nothing to edit.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"12,34"));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(ButtonEnabled(kElementList, kEditElement));
    ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kElementList), kElementTree, u"20,00", 1, IEvent::kControl));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(ButtonEnabled(kElementList, kEditElement)) << "two prices";

    typed = false;
    ASSERT_NO_FATAL_FAILURE(EditNode(u"Height, 30", [&](IWindow *window) {
        typed = TypeIntoCell(window, u"30", u"32");
        hostsim::user::Click(window, kOk);
    }));
    EXPECT_TRUE(typed);
    EXPECT_EQ(Query("SELECT aflfldc FROM afl WHERE aflartkeyi = " + shade), "32");
    EXPECT_TRUE(TreeShows(u"Height, 32"));

    // "Delete element" on the height asks first: No keeps it, Yes deletes it from the shade.
    constexpr WidgetID kDeleteElement = 0xAD530, kMessageText = 0xAD516, kYes = 0x602, kNo = 0xAD518;
    const auto remove = [&](WidgetID answer) {
        std::string asked;
        host->ScriptDo([&asked, answer](IWindow *dialog) {
            asked = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText));
            hostsim::user::Click(dialog, answer);
        });
        EXPECT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"Height, 32"));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(host->ClickInPanel(kElementList, kDeleteElement));
        host->RunIdle(kIdleStep);
        return asked;
    };
    EXPECT_EQ(remove(kNo), "Are you sure you want to delete the article attribute? ");
    EXPECT_EQ(Query("SELECT count(*) FROM afl WHERE aflartkeyi = " + shade), "1") << "No keeps it";
    EXPECT_EQ(remove(kYes), "Are you sure you want to delete the article attribute? ");
    EXPECT_EQ(Query("SELECT count(*) FROM afl WHERE aflartkeyi = " + shade), "0");
    EXPECT_FALSE(TreeShows(u"Height, 32"));
}

// The lamp of the lamp setting, an element type with a "Wattage" property the lamp has a value
// of, and two desired sizes of the leaflet's catalogue type (all read at login).
class ElementPropertiesHostTest : public ArticleEditingHostTest {
protected:
    static constexpr int32_t kLampSetting = 22700020, kWattage = 22700060, kLargeLamp = 22700071;
    void BeforeLogin() override {
        ArticleEditingHostTest::BeforeLogin();
        for (const char *row : {
                 "INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, "
                 "ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (22700060, 16500001, 0, 0, 0, "
                 "'Wattage', 170, 1, 4, 20, 0, '', 0, '', 1)",
                 "INSERT INTO poz (pozobjkeyi, pozmtys, pozptykeyi, poznums) VALUES (22700020, 230, 22700060, 1)",
                 "INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc) VALUES "
                 "(22700500, 170, 22700011, 0, 22700060, 'forty')",
                 "INSERT INTO rsz (rszkeyi, rszktykeyi, rszbezc, rszwrfs, rszwidi, rszhrfs, rszheii) VALUES "
                 "(22700070, 16500001, 'Small lamp', 1, 6553600, 1, 3276800), (22700071, 16500001, 'Large lamp', 1, "
                 "13107200, 1, 6553600)"})
            testsupport::RunSql(m_database, row);
    }
    // The entry at the index of the value list beside the label.
    bool ChooseIndexBesideLabel(IWindow *window, const std::u16string &label, int32_t index) {
        (void)host->UseDialogWindow();
        for (int i = 0; i < 2 && !EditorShown(window, kCellChoice); ++i)
            if (!hostsim::user::ClickRightOfDrawnText(window, kPropertyList, label, kLabelWidth))
                return false;
        return hostsim::user::Choose(window, kCellChoice, index);
    }
};

// The lamp's dialog offers the catalogue type's desired sizes, the lamp's own article as "Flash"
// article and, once it is chosen, that article's prices, and the element type's property with the
// lamp's value; the choices and the typed property value are stored with the lamp.
TEST_F(ElementPropertiesHostTest, TheElementPageOffersSizesFlashArticlePricesAndThePropertyValue) {
    AddLampAndVase();
    testsupport::RunSql(m_database, "UPDATE pro SET proetykeyi = 22700020 WHERE prokeyi = 22700500");
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    IDataBase *base = m_opened.back();
    bool sized = false, flashed = false, priced = false, valued = false;
    std::vector<std::u16string> shown, prices;
    host->ScriptDo([&](IWindow *window) {
        (void)host->UseDialogWindow();
        sized = ChooseBesideLabel(window, u"Desired size", u"Large lamp");
        flashed = ChooseBesideLabel(window, u"''Flash'' article", u"Shade ()");
        // The article's two prices after "<none>".
        (void)host->UseDialogWindow();
        for (int i = 0; i < 2 && !EditorShown(window, kCellChoice); ++i)
            hostsim::user::ClickRightOfDrawnText(window, kPropertyList, u"Flash price", kLabelWidth);
        InterfacePtr<IStringListControlData> entries(hostsim::user::Find(window, kCellChoice),
                                                     IStringListControlData::kDefaultIID);
        for (int32_t i = 0; entries && i < entries->Length(); ++i)
            prices.push_back(entries->GetString(i).GetUTF16());
        priced = hostsim::user::Choose(window, kCellChoice, 2);
        EXPECT_TRUE(hostsim::user::TurnWheel(window, kPropertyList, u"Description", -10));
        shown = hostsim::user::DrawnTexts(window, kPropertyList);
        valued = TypeBesideLabel(window, u"Wattage", u"sixty");
        hostsim::user::Click(window, kOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kEditElement));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    plugintest::FailOnAlerts(*host, "the element dialog");
    EXPECT_TRUE(sized) << "the desired sizes";
    EXPECT_TRUE(flashed) << "the lamp's article";
    ASSERT_EQ(prices.size(), 3u) << "\"<none>\" and the shade's two prices";
    EXPECT_EQ(prices.front(), u"<none>");
    EXPECT_TRUE(priced);
    EXPECT_NE(std::find(shown.begin(), shown.end(), u"Wattage"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), u"forty"), shown.end()) << "the lamp's stored value";
    EXPECT_TRUE(valued);
    ASSERT_TRUE(host->Save(base));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the save");
    EXPECT_EQ(Query("SELECT prorszkeyi || '/' || proartkeyi || '/' || proprsnums FROM pro WHERE prokeyi = 22700500 AND "
                    "prokavkeyi = " + std::to_string(kBaseFile.kav)),
              std::to_string(kLargeLamp) + "/" + std::to_string(kShade) + "/2");
    EXPECT_EQ(Query("SELECT group_concat(pflfldc) FROM pfl WHERE pflobjkeyi = 22700500 AND pfltyps = 170 AND "
                    "pflptykeyi = " + std::to_string(kWattage)),
              "sixty");
}

// The lamp's component list sorted by a click on a header: by name, then by "Pos. No.", the rows
// following their numbers as numbers (10 after 2). Sorted so, the lamp text dragged with Alt above the lamp shade asks
// whether all variants follow and renumbers the rows from 1 in the new order; sorted by name a
// row drag changes nothing.
TEST_F(LampMoveHostTest, TheComponentListSortsByPositionNumberAndItsRowsMoveThen) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557;
    AddLampAndVase();
    const std::string coast = std::to_string(kBaseFile.kav);
    for (const auto &[key, name, number] : {std::make_tuple(22700604, "Lamp shade", 1),
                                            std::make_tuple(22700605, "Lamp foot", 2)})
        testsupport::RunSql(m_database,
                            "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                            "komlf1i, komplas, komordi, komnums) VALUES (" + std::to_string(key) + ", " + coast +
                                ", 22700500, 22700100, '" + name + "', 1, 2, 0, 0, 2, " + std::to_string(number) + ")");
    // Number 10 sorts after 2 only when the column sorts as numbers.
    testsupport::RunSql(m_database, "UPDATE kom SET komnums = 10 WHERE komkeyi = 22700601");
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    IDataBase *base = m_opened.back();
    // The palette's window known to the drawing, as a shown palette is on the screen.
    const plugintest::PaletteOnScreen known(*host, kElementList);
    const std::vector<std::u16string> names{u"Lamp foot", u"Lamp shade", u"Lamp text"};
    // The component rows in the order the list draws them.
    const auto shownOrder = [&] {
        std::vector<std::u16string> order;
        for (const std::u16string &text : host->DrawnTextsInPanel(kElementList, kCompList))
            if (std::find(names.begin(), names.end(), text) != names.end())
                order.push_back(text);
        return order;
    };
    const auto sortBy = [&](const std::u16string &header) {
        EXPECT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, header)) << psys::Utf16ToUtf8(header);
        host->RunIdle(kIdleStep);
    };
    // Each row's name with the position number it shows (the first number after the name).
    const auto numbers = [&] {
        const std::vector<std::u16string> texts = host->DrawnTextsInPanel(kElementList, kCompList);
        std::string out;
        for (const std::u16string &name : names) {
            auto at = std::find(texts.begin(), texts.end(), name);
            while (at != texts.end() && (at->empty() || at->find_first_not_of(u"0123456789") != std::u16string::npos))
                ++at;
            out += (out.empty() ? "" : ", ") + psys::Utf16ToUtf8(name) + "=" +
                   (at == texts.end() ? std::string("?") : psys::Utf16ToUtf8(*at));
        }
        return out;
    };
    sortBy(u"Name");
    EXPECT_EQ(shownOrder(), names) << "by name";
    EXPECT_EQ(numbers(), "Lamp foot=2, Lamp shade=1, Lamp text=10");
    sortBy(u"Pos...");
    const std::vector<std::u16string> byNumber{u"Lamp shade", u"Lamp foot", u"Lamp text"};
    std::vector<std::u16string> shown = shownOrder();
    if (shown != byNumber) {
        // The first click on a column may sort it descending: the second turns it round.
        sortBy(u"Pos...");
        shown = shownOrder();
    }
    ASSERT_EQ(shown, byNumber) << "by position number, as numbers";

    // The lamp text dragged with Alt above the lamp shade: the rows take their numbers in the new
    // order; the question for the other variants answered with its preset (Yes).
    const auto drag = [&](const std::u16string &row, const std::u16string &onto) {
        SysPoint from{}, to{};
        EXPECT_TRUE(host->DrawnTextPointInPanel(kElementList, kCompList, row, from));
        EXPECT_TRUE(host->DrawnTextPointInPanel(kElementList, kCompList, onto, to));
        to.v -= 4;
        host->Press(from, IEvent::kAlt);
        host->Drag(SysPoint{from.h, from.v - 2}, IEvent::kAlt);
        host->Drag(to, IEvent::kAlt);
        host->Release(to, IEvent::kAlt);
        host->RunIdle(kIdleStep);
    };
    std::vector<std::string> asked;
    plugintest::AnswerDefault(*host, 0xAD516, asked);
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp text"));
    drag(u"Lamp text", u"Lamp shade");
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(numbers(), "Lamp foot=3, Lamp shade=2, Lamp text=1");
    EXPECT_EQ(psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(base).GetUTF16()), "Update component sorting")
        << "the document's order follows";
    EXPECT_EQ(shownOrder(), (std::vector<std::u16string>{u"Lamp text", u"Lamp shade", u"Lamp foot"}));

    // Sorted by name the rows do not move.
    sortBy(u"Name");
    const std::string before = numbers();
    drag(u"Lamp text", u"Lamp foot");
    EXPECT_EQ(numbers(), before) << "rows move only while sorted by position number";
}

// The page and ID columns of the lamp's component list sort as numbers (page 10 after 2 and 3,
// ID 9999999 before 22700621), and the sort the user chose is the list's after the application
// is started again: the palette writes the list's layout to its section of the INI file when it
// is hidden, and the next start reads it back.
TEST_F(LampMoveHostTest, ThePageAndIdColumnsSortAsNumbersAndTheSortSurvivesARestart) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557;
    AddLampAndVase();
    const std::string coast = std::to_string(kBaseFile.kav);
    struct Row {
        int32_t key;
        const char *name;
        int32_t pageOffset; // the page shown is the lamp's page 1 plus this
    };
    const std::vector<Row> rows{{9999999, "Lamp nine", 1}, {22700621, "Lamp ten", 9}, {22700622, "Lamp three", 2}};
    double top = 320;
    for (const Row &row : rows) {
        testsupport::RunSql(m_database,
                            "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                            "komlf1i, komplas, komordi, komsnrs) VALUES (" + std::to_string(row.key) + ", " + coast +
                                ", 22700500, 22700100, '" + row.name + "', 1, 2, 0, 1, 1, " +
                                std::to_string(row.pageOffset) + ")");
        m_basePlaced.push_back({row.key, 2, PMRect(10, top, 90, top + 30)});
        top += 40;
    }
    const std::vector<std::u16string> names{u"Lamp nine", u"Lamp ten", u"Lamp three"};
    const auto openLampList = [&] { ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree)); };
    const auto shownOrder = [&] {
        std::vector<std::u16string> order;
        for (const std::u16string &text : host->DrawnTextsInPanel(kElementList, kCompList))
            if (std::find(names.begin(), names.end(), text) != names.end())
                order.push_back(text);
        return order;
    };
    // Sorted ascending by the header: the first click on a column may sort it descending.
    const auto sortAscending = [&](const std::u16string &header, const std::vector<std::u16string> &ascending) {
        for (int click = 0; click < 2 && shownOrder() != ascending; ++click) {
            EXPECT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, header)) << psys::Utf16ToUtf8(header);
            host->RunIdle(kIdleStep);
        }
        return shownOrder();
    };
    openLampList();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::u16string> texts = host->DrawnTextsInPanel(kElementList, kCompList);
    ASSERT_NE(std::find(texts.begin(), texts.end(), u"10"), texts.end()) << "the placed lamp ten shows page 10";
    const std::vector<std::u16string> byPage{u"Lamp nine", u"Lamp three", u"Lamp ten"};
    EXPECT_EQ(sortAscending(u"Page", byPage), byPage) << "pages 2, 3, 10 as numbers";
    const std::vector<std::u16string> byId{u"Lamp nine", u"Lamp ten", u"Lamp three"};
    ASSERT_EQ(sortAscending(u"ID", byId), byId) << "9999999 before the eight-digit keys";

    host->HidePanel(kElementList);
    host->RunIdle(kIdleStep);
    EXPECT_NE(IniText().find("CompListBoxDataSortColIndex"), std::string::npos) << IniText();

    // The application quit and started again on the same profile and database copy.
    for (IDataBase *open : m_opened)
        if (host->IsOpen(open))
            host->CloseDocument(open);
    m_opened.clear();
    host.reset();
    host = plugintest::StartDeskHost(folder, m_env);
    ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
    host->RunIdle(kIdleStep);
    // The element nodes keep their names ("-, Lamp") though the palette's section is written now.
    // The test's close leaves the user's lock on the file: the open asks to release it.
    std::string asked;
    host->ScriptDo([&asked](IWindow *dialog) {
        asked = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, 0xAD516));
        hostsim::user::Click(dialog, 0x602);
    });
    openLampList();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(asked.find("release the lock"), std::string::npos) << asked;
    EXPECT_EQ(shownOrder(), byId) << "sorted by ID as before the restart\n" << IniText();
}

// With the central switch "UpdateFromOriginal" on, so that the open marks children whose
// original changed.
class MotherChildHostTest : public LampMoveHostTest {
protected:
    void BeforeLogin() override {
        testsupport::RunSql(m_database, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                                        "'Components', 'UpdateFromOriginal', 'Y')");
    }
};

// The lamp text's coast row is a child of the lamp base, whose layout changed since the child
// took it over (the child's check number differs from the base's): the open marks it, so
// "Update from original" is on for it. Pressed, it asks whether all variants follow (Yes is
// preset), shows mother and child side by side, and OK brings the child up to date, so the
// button turns off for it; saved, its row holds the mother's stored check number.
TEST_F(MotherChildHostTest, UpdateFromOriginalShowsMotherAndChildAndTakesTheMothersLayout) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557,
                       kUpdateFromOriginal = 0xAD550;
    constexpr WidgetID kMotherName = 709911, kChildName = 709914, kOk = 0x602, kMessageText = 0xAD516;
    constexpr int32_t kLampBase = 22700606;
    AddLampAndVase();
    const std::string coast = std::to_string(kBaseFile.kav);
    testsupport::RunSql(m_database,
                        "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                        "komlf1i, komplas, komordi, komchki) SELECT 22700606, " + coast +
                            ", 22700500, 22700100, 'Lamp base', 1, 2, 0, 0, 2, komchki FROM kom WHERE komkeyi = 19101001");
    testsupport::RunSql(m_database, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 22700606, 2, " +
                                        coast + ", bloblob FROM blo WHERE bloobjkeyi = 19101001");
    testsupport::RunSql(m_database, "UPDATE kom SET kompoli = 22700606, komkcki = 1 WHERE komkeyi = 22700601 AND "
                                    "komkavkeyi = " + coast);
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    IDataBase *base = m_opened.back();
    const auto enabled = [&](WidgetID id) { return ButtonEnabled(kElementList, id); };
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp base"));
    EXPECT_FALSE(enabled(kUpdateFromOriginal)) << "the mother has no original";
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp text"));
    ASSERT_TRUE(enabled(kUpdateFromOriginal)) << "the child's original changed";

    std::vector<std::string> asked, shown;
    plugintest::AnswerDefault(*host, kMessageText, asked);
    host->ScriptDo([&shown](IWindow *dialog) {
        for (WidgetID id : {kMotherName, kChildName})
            shown.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, id)));
        hostsim::user::Click(dialog, kOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kUpdateFromOriginal));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(asked.size(), 1u) << "all variants?";
    EXPECT_EQ(shown, (std::vector<std::string>{"Lamp base", "Lamp text"}));
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp text"));
    EXPECT_FALSE(enabled(kUpdateFromOriginal)) << "up to date";
    // Saved with the document, the child's row carries the mother's stored check number, which
    // the next open compares it with.
    ASSERT_TRUE(host->Save(base));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(Query("SELECT komkcki FROM kom WHERE komkeyi = 22700601 AND komkavkeyi = " + coast),
              Query("SELECT komchki FROM kom WHERE komkeyi = " + std::to_string(kLampBase)));
}

// The element list's thumbnails of the lamp: the lamp shade's stored thumbnail (the red 3 x 2
// picture) under its name with the marker of a component not placed here (state 2); the lamp
// text, placed in the coast file, with a picture and the other marker (state 1), which turns into
// the shade's when the placement is undone. The lamp photo, an asset without a thumbnail, shows
// its image's, which the save stores as its preview.
TEST_F(LampMoveHostTest, TheThumbnailsShowTheStoredPicturesWithTheirPlacedStates) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557,
                       kPutIntoDocument = 0xAD544, kToggleThumbnails = 0xAD53E, kThumbnails = 0xAD559;
    AddLampAndVase();
    const std::string coast = std::to_string(kBaseFile.kav);
    testsupport::RunSql(m_database,
                        "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                        "komlf1i, komplas, komordi) VALUES (22700604, " + coast +
                            ", 22700500, 22700100, 'Lamp shade', 1, 2, 0, 0, 2)");
    for (const char *key : {"22700601", "22700604"})
        testsupport::RunSql(m_database, std::string("INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) "
                                                     "SELECT ") + key + ", 5, " + coast +
                                            ", thnthnb FROM thn WHERE thnobjkeyi = 7600001");
    // An asset component of the lamp without a thumbnail of its own; its image has one (the blue
    // 4 x 4 picture).
    testsupport::RunSql(m_database,
                        "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                        "komlf1i, komplas, komordi) VALUES (22700607, " + coast +
                            ", 22700500, 22700100, 'Lamp photo', 1, 3, 22700700, 0, 3)");
    testsupport::RunSql(m_database, "INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) SELECT 22700700, 6, "
                                    "0, thnthnb FROM thn WHERE thnobjkeyi = 7600002");
    const std::string preview = "SELECT count(*) FROM thn WHERE thnobjkeyi = 22700607 AND thntyps = 5";
    ASSERT_EQ(Query(preview), "0");
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    IDataBase *base = m_opened.back();
    host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, 0xAD518); });
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp text"));
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
    host->RunIdle(kIdleStep);
    IControlView *thumbnails = host->PanelWidget(kElementList, kThumbnails);
    ASSERT_NE(thumbnails, nullptr);
    if (!thumbnails->IsVisible(0)) {
        ASSERT_TRUE(host->ClickInPanel(kElementList, kToggleThumbnails));
        host->RunIdle(kIdleStep);
    }
    const plugintest::PaletteOnScreen known(*host, kElementList);
    // Per caption of the thumbnails drawn: the picture drawn before it (its size) and the colour
    // of its 8 x 8 state marker.
    struct Cell {
        std::string picture, marker;
    };
    const auto cells = [&] {
        thumbnails->Invalidate();
        host->RunUpdatePass();
        std::map<std::string, Cell> out;
        std::string colour, marker, picture;
        for (const hostsim::ui::DrawOp &op : host->TakeDrawing(known.Window())) {
            if (op.name != "blit")
                continue;
            for (const hostsim::ui::DrawOp &inner : op.nested) {
                if (inner.name == "setrgbcolor")
                    colour = inner.ToString();
                else if (inner.name == "rectfill" && inner.values.size() == 4 &&
                         inner.values[2] - inner.values[0] == 8 && inner.values[3] - inner.values[1] == 8)
                    marker = colour;
                else if (inner.name == "drawimage")
                    picture = std::to_string(inner.width) + "x" + std::to_string(inner.height);
                else if (inner.name == "show")
                    out[psys::Utf16ToUtf8(inner.text)] = Cell{picture, marker};
            }
        }
        return out;
    };
    std::map<std::string, Cell> drawn = cells();
    ASSERT_EQ(drawn.count("Lamp shade"), 1u);
    ASSERT_EQ(drawn.count("Lamp text"), 1u);
    EXPECT_EQ(drawn["Lamp shade"].picture, "3x2") << "its stored thumbnail";
    EXPECT_FALSE(drawn["Lamp shade"].marker.empty());
    EXPECT_FALSE(drawn["Lamp text"].picture.empty());
    EXPECT_NE(drawn["Lamp text"].marker, drawn["Lamp shade"].marker) << "placed here, and not";
    ASSERT_EQ(drawn.count("Lamp photo"), 1u);
    EXPECT_EQ(drawn["Lamp photo"].picture, "4x4") << "its image's thumbnail";
    const std::string placedMarker = drawn["Lamp text"].marker;

    // Undone, the lamp text is placed nowhere either: the shade's marker.
    ASSERT_TRUE(host->Undo(base));
    host->RunIdle(kIdleStep);
    drawn = cells();
    EXPECT_EQ(drawn["Lamp text"].marker, drawn["Lamp shade"].marker);
    EXPECT_NE(drawn["Lamp text"].marker, placedMarker);

    // Saved with the document, the photo's preview is stored.
    ASSERT_TRUE(host->Save(base));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(Query(preview), "1") << "kept as the asset's preview";
}

// With the central switch "SyncComponentsByCategory" on.
class CategorySyncHostTest : public LampMoveHostTest {
protected:
    void BeforeLogin() override {
        testsupport::RunSql(m_database, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                                        "'Features', 'SyncComponentsByCategory', 'Y')");
    }
};

// The lamp's global tag of the category "Main text", placed on the coast file: "Synchronize
// components by category" is on for it alone; pressed, it offers the other elements of the
// leaflet (the vase), and with "Create missing components" the vase gets a component of the
// same category after the question, placed in the leaflet.
TEST_F(CategorySyncHostTest, SynchronisingByCategoryGivesTheChosenElementAComponentOfTheCategory) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557, kSync = 0xAD55C;
    constexpr WidgetID kTargets = 0xAD514, kSelectAll = 0xAD515, kCreateMissing = 0xAD516, kOk = 0x602,
                       kMessageText = 0xAD516;
    AddLampAndVase();
    testsupport::RunSql(m_database,
                        "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                        "komlf1i, komplas, komordi, komrakkeyi, komchki) SELECT 22700600, 0, 22700500, 22700100, "
                        "'Lamp tag', 1, 2, 0, 1, 1, 30, komchki FROM kom WHERE komkeyi = 19101001");
    testsupport::RunSql(m_database, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 22700600, 2, "
                                    "0, bloblob FROM blo WHERE bloobjkeyi = 19101001");
    const PMRect tag(100, 120, 180, 160);
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree, &tag));
    IDataBase *base = m_opened.back();
    const auto enabled = [&](WidgetID id) { return ButtonEnabled(kElementList, id); };
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp text"));
    EXPECT_FALSE(enabled(kSync)) << "a local component without a category";
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp tag"));
    ASSERT_TRUE(enabled(kSync)) << "the placed global tag of a category";

    std::vector<std::u16string> offered;
    std::vector<std::string> asked;
    host->ScriptDo([&offered](IWindow *dialog) {
        offered = hostsim::user::DrawnTexts(dialog, kTargets);
        hostsim::user::Click(dialog, kSelectAll);
        hostsim::user::Click(dialog, kCreateMissing);
        hostsim::user::Click(dialog, kOk);
    });
    for (int i = 0; i < 2; ++i)
        plugintest::AnswerDefault(*host, kMessageText, asked);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kSync));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_NE(std::find(offered.begin(), offered.end(), u"Vase"), offered.end()) << "the other element";
    EXPECT_EQ(std::find(offered.begin(), offered.end(), u"Lamp"), offered.end()) << "not its own";
    std::string all;
    for (const std::string &text : asked)
        all += text + " | ";
    EXPECT_EQ(asked.size(), 2u) << all;
    const std::string made =
        Query("SELECT komkeyi FROM kom WHERE komprokeyi = " + std::to_string(kVase) + " AND komrakkeyi = 30");
    ASSERT_FALSE(made.empty()) << all;
    // Placed in the document: page items carry the new component's slug.
    int carrying = 0;
    std::function<void(UID)> walk = [&](UID uid) {
        for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(base, uid))
            if (record.size() >= 8 && plugintest::RecordValue(record, 0, 4) == 21 &&
                std::to_string(int32_t(plugintest::RecordValue(record, 4, 4))) == made)
                ++carrying;
        for (UID child : hostsim::HostLayout::GetChildren(base, uid))
            walk(child);
    };
    for (UID spread : hostsim::HostLayout::GetSpreads(base))
        walk(spread);
    EXPECT_GT(carrying, 0) << "the vase's new component is placed: " << hostsim::HostLayout::Dump(base);
}

// The lamp's global tag placed in the coast file and brought along into the alpine file when the
// user switched to it; back in the coast file, "Delete component" on the tag (a global row:
// only "all variants" fits) takes its items out of both open documents.
TEST_F(VariantMenuHostTest, DeletingAGlobalComponentTakesItOutOfTheOtherOpenDocumentToo) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557,
                       kDeleteComponent = 0xAD545;
    constexpr WidgetID kAllVariants = 0xAD515, kCurrentOnly = 0xAD516, kOk = 0x602;
    for (const CoverFile *file : {&kBaseFile, &kNorthFile})
        testsupport::RunSql(m_database,
                            "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, "
                            "proetykeyi, proptys) VALUES (22700500, " + std::to_string(file->kav) +
                                ", 22700010, 'Lamp', 1, 1, 1, 0, 0)");
    testsupport::RunSql(m_database,
                        "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                        "komlf1i, komplas, komordi) VALUES (22700600, 0, 22700500, 22700100, 'Lamp tag', 1, 2, 0, 1, 1)");
    const PMRect tag(100, 120, 180, 160);
    OpenCover(&tag);
    ASSERT_FALSE(HasFatalFailure());
    IDataBase *base = host->FrontDocument();
    m_opened.push_back(base);
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(kSwitch + u":alpine")) << host->ListMenuBar();
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    IDataBase *north = host->FrontDocument();
    ASSERT_NE(north, base);
    m_opened.push_back(north);
    ASSERT_EQ(TagFrames(north).size(), 1u) << "brought along";
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(kSwitch + u":Coast")) << host->ListMenuBar();
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    ASSERT_EQ(host->FrontDocument(), base) << "the coast file in front again";

    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"-, Lamp"));
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp tag"));
    std::vector<bool> offered;
    host->ScriptDo([&offered](IWindow *dialog) {
        for (WidgetID choice : {kAllVariants, kCurrentOnly}) {
            IControlView *button = hostsim::user::Find(dialog, choice);
            offered.push_back(button && button->IsEnabled());
        }
        hostsim::user::Click(dialog, kAllVariants);
        hostsim::user::Click(dialog, kOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kDeleteComponent));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(offered, (std::vector<bool>{true, false})) << "a global row is deleted for all variants";
    EXPECT_TRUE(TagFrames(base).empty()) << "out of the coast file";
    EXPECT_TRUE(TagFrames(north).empty()) << "and out of the open alpine file";
}

// The leaflet's global lamp components placed differently in its two files: opening the alpine
// file by the switch aligns it with the open coast file. The tag takes the coast placement and
// stacking (below the copy-text box, which it lay above in the alpine file); the box's new story
// holds the coast's global copy text and keeps the alpine file's own one, each under its mark;
// the photo, placed from another component template in each file, and the picture, showing
// another image in each, are left as they were.
TEST_F(VariantMenuHostTest, OpeningTheOtherVariantAlignsItsGlobalComponentsWithTheOpenOne) {
    constexpr int32_t kBox = 22700602, kCoastText = 22700603, kPhoto = 22700604, kAlpineText = 22700605,
                      kPicture = 22700606;
    for (const CoverFile *file : {&kBaseFile, &kNorthFile})
        testsupport::RunSql(m_database,
                            "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, "
                            "proetykeyi, proptys) VALUES (22700500, " + std::to_string(file->kav) +
                                ", 22700010, 'Lamp', 1, 1, 1, 0, 0)");
    const struct {
        int32_t key, variant;
        const char *name;
        int16_t type;
    } rows[] = {{kLampTag, 0, "Lamp tag", 2},
                {kBox, 0, "Lamp box", 4},
                {kCoastText, 0, "Lamp copy", 1},
                {kPhoto, 0, "Lamp photo", 2},
                {kAlpineText, kNorthFile.kav, "Alpine copy", 1},
                {kPicture, 0, "Lamp picture", 3}};
    for (const auto &row : rows)
        testsupport::RunSql(m_database,
                            "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                            "komlf1i, komplas, komordi) VALUES (" + std::to_string(row.key) + ", " +
                                std::to_string(row.variant) + ", 22700500, 22700100, '" + row.name + "', 1, " +
                                std::to_string(row.type) + ", " + (row.type == 3 ? "7600001" : "0") + ", 1, " +
                                std::to_string(row.key % 100) + ")");
    // Each file's box is assigned the copy text its story marks, as placing the copy text records.
    for (const auto &[variant, text] : {std::pair{kBaseFile.kav, kCoastText}, std::pair{kNorthFile.kav, kAlpineText}})
        testsupport::RunSql(m_database,
                            "INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, "
                            "tczlf2i) VALUES (" +
                                std::to_string(kBox) + ", 180, " + std::to_string(variant) + ", " +
                                std::to_string(text) + ", '', '', 0, 0)");
    const PMRect coastTag(100, 120, 180, 160), alpineTag(200, 300, 260, 340), coastPhoto(20, 500, 80, 560),
        alpinePhoto(120, 520, 200, 580), coastPicture(300, 600, 360, 660), alpinePicture(400, 620, 460, 680);
    m_decorate = [&](IDataBase *built, const CoverFile &file) {
        const bool coast = file.dvf == kBaseFile.dvf;
        const UID layer = host->LayerOf(built);
        const auto slugged = [&](UID item, int32_t key, int16_t type, int32_t templateKey) {
            plugintest::AddRecord(built, item, Record(21).Int(key).Int(kLamp).Int(0).Int(templateKey).Short(type).Short(1));
        };
        const auto box = [&] {
            const UID frame = host->TextFrame(built, layer, PMRect(0, 400, 300, 440));
            const UID story = host->StoryOf(built, frame);
            const std::u16string text = coast ? u"Apples" : u"Pears";
            ASSERT_TRUE(host->SetStoryText(built, story, text));
            plugintest::MarkStory(built, story,
                                  Record(IxMarkType::KomMark).Int(coast ? kCoastText : kAlpineText).Int(kLamp)
                                      .Int(coast ? 0 : kNorthFile.kav).Short(1),
                                  IxMarkType::KomMark, 0, int32_t(text.size()));
            slugged(frame, kBox, 4, 0);
        };
        // The coast tag lies below the box, the alpine one above it.
        if (!coast)
            box();
        slugged(host->Frame(built, layer, coast ? coastTag : alpineTag), kLampTag, 2, 0);
        if (coast)
            box();
        slugged(host->Frame(built, layer, coast ? coastPhoto : alpinePhoto), kPhoto, 2, coast ? 5 : 6);
        // The picture shows another image in each file.
        const UID picture = host->Frame(built, layer, coast ? coastPicture : alpinePicture);
        slugged(picture, kPicture, 3, 0);
        plugintest::AddRecord(built, picture, Record(1).Int(coast ? 7600001 : 7600002).Short(1));
    };
    OpenCover();
    ASSERT_FALSE(HasFatalFailure());
    IDataBase *base = host->FrontDocument();
    m_opened.push_back(base);
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(kSwitch + u":alpine")) << host->ListMenuBar();
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    IDataBase *north = host->FrontDocument();
    ASSERT_NE(north, base);
    m_opened.push_back(north);
    plugintest::FailOnAlerts(*host);

    // The items of the alpine file carrying a component's slug, with their places in the stacking
    // order of its layer.
    const UID layer = host->LayerOf(north);
    const std::vector<UID> stacked = hostsim::HostLayout::GetChildren(north, layer);
    const auto carrying = [&](int32_t key) {
        std::vector<std::pair<size_t, UID>> out;
        for (size_t i = 0; i < stacked.size(); ++i)
            for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(north, stacked[i]))
                if (record.size() >= 24 && plugintest::RecordValue(record, 0, 4) == 21 &&
                    int32_t(plugintest::RecordValue(record, 4, 4)) == key)
                    out.emplace_back(i, stacked[i]);
        return out;
    };
    const auto tag = carrying(kLampTag), box = carrying(kBox), photo = carrying(kPhoto), picture = carrying(kPicture);
    ASSERT_EQ(tag.size(), 1u) << hostsim::HostLayout::Dump(north);
    ASSERT_EQ(picture.size(), 1u) << hostsim::HostLayout::Dump(north);
    ASSERT_EQ(box.size(), 1u) << hostsim::HostLayout::Dump(north);
    ASSERT_EQ(photo.size(), 1u) << hostsim::HostLayout::Dump(north);
    const PMRect tagBounds = hostsim::HostLayout::GetPasteboardBounds(north, tag[0].second);
    EXPECT_EQ(std::make_tuple(tagBounds.Left(), tagBounds.Top(), tagBounds.Right(), tagBounds.Bottom()),
              std::make_tuple(coastTag.Left(), coastTag.Top(), coastTag.Right(), coastTag.Bottom()))
        << "the coast placement";
    EXPECT_LT(tag[0].first, box[0].first) << "below the box, as in the coast file";
    const PMRect photoBounds = hostsim::HostLayout::GetPasteboardBounds(north, photo[0].second);
    EXPECT_EQ(std::make_tuple(photoBounds.Left(), photoBounds.Top()),
              std::make_tuple(alpinePhoto.Left(), alpinePhoto.Top()))
        << "placed from another template: left alone";
    const PMRect pictureBounds = hostsim::HostLayout::GetPasteboardBounds(north, picture[0].second);
    EXPECT_EQ(std::make_tuple(pictureBounds.Left(), pictureBounds.Top()),
              std::make_tuple(alpinePicture.Left(), alpinePicture.Top()))
        << "showing another image: left alone";

    const UID story = host->StoryOf(north, box[0].second);
    const std::string text = psys::Utf16ToUtf8(plugintest::StoryText(north, story));
    std::vector<std::string> marked;
    const std::vector<plugintest::Range> ranges = plugintest::StoryMarks(north, story, IxMarkType::KomMark);
    const std::vector<std::vector<uint8_t>> records = plugintest::StoryMarkRecords(north, story, IxMarkType::KomMark);
    ASSERT_EQ(ranges.size(), records.size());
    for (size_t i = 0; i < ranges.size(); ++i) {
        ASSERT_GE(records[i].size(), 16u);
        ASSERT_GE(ranges[i].start, 0);
        marked.push_back(std::to_string(plugintest::RecordValue(records[i], 4, 4)) + "/" +
                         std::to_string(plugintest::RecordValue(records[i], 12, 4)) + " " +
                         text.substr(size_t(ranges[i].start), size_t(ranges[i].end - ranges[i].start)));
    }
    std::sort(marked.begin(), marked.end());
    EXPECT_EQ(marked, (std::vector<std::string>{std::to_string(kCoastText) + "/0 Apples",
                                                std::to_string(kAlpineText) + "/" + std::to_string(kNorthFile.kav) +
                                                    " Pears"}))
        << text;
    EXPECT_EQ(TagFrames(base).size(), 1u) << "the coast file keeps its own";
}

// With the central switch "PredecessorInfo" on.
class PredecessorHostTest : public LampMoveHostTest {
protected:
    void BeforeLogin() override {
        testsupport::RunSql(m_database, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                                        "'Components', 'PredecessorInfo', 'Y')");
    }
};

// "Get predecessor info" with one component selected: with Option held it first shows the
// component's copy history, one row per copy step with the copy's key and its source's name,
// element and project; without Option no dialog comes.
TEST_F(PredecessorHostTest, TheHistoryDialogListsTheCopyChainOfTheSelectedComponent) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557,
                       kPredecessorInfo = 0xAD551, kHistoryList = 709909, kOk = 0x602;
    AddLampAndVase();
    // The lamp text copied twice in the coast variant: "Lamp A" from it, "Lamp B" from "Lamp A".
    for (const auto &[key, name, source] : {std::make_tuple(22700602, "Lamp A", kLampText),
                                            std::make_tuple(22700603, "Lamp B", 22700602)})
        testsupport::RunSql(m_database,
                            "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                            "komlf1i, komplas, komordi, komkopi) VALUES (" + std::to_string(key) + ", " +
                                std::to_string(kBaseFile.kav) + ", 22700500, 22700100, '" + name + "', 1, 2, 0, 0, 2, " +
                                std::to_string(source) + ")");
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp B"));
    const auto enabled = [&](WidgetID id) { return ButtonEnabled(kElementList, id); };
    ASSERT_TRUE(enabled(kPredecessorInfo)) << "one component, the switch on";

    std::vector<std::u16string> shown;
    int dialogs = 0;
    host->ScriptDo([&](IWindow *dialog) {
        ++dialogs;
        shown = hostsim::user::DrawnTexts(dialog, kHistoryList);
        hostsim::user::Click(dialog, kOk);
    });
    hostsim::ui::SetKeyDown(kVirtualOptionAltKey, true);
    const bool clicked = host->ClickInPanel(kElementList, kPredecessorInfo);
    hostsim::ui::SetKeyDown(kVirtualOptionAltKey, false);
    ASSERT_TRUE(clicked);
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    ASSERT_EQ(dialogs, 1);
    std::vector<std::string> texts;
    for (const std::u16string &text : shown)
        texts.push_back(psys::Utf16ToUtf8(text));
    std::string all;
    for (const std::string &text : texts)
        all += text + " | ";
    // Each row: the copy's key (cut to its column), its source's name, the element and the
    // project; the two steps of "Lamp B", and none for the lamp text itself.
    const std::string project = Query("SELECT katbezc FROM kat WHERE katkeyi = 22700010");
    int rows = 0;
    for (const char *source : {"Lamp A", "Lamp text"}) {
        const auto name = std::find(texts.begin(), texts.end(), source);
        ASSERT_NE(name, texts.end()) << source << ": " << all;
        ASSERT_GE(texts.end() - name, 3) << all;
        ASSERT_NE(name, texts.begin());
        EXPECT_EQ(name[-1].compare(0, 3, "227"), 0) << "the copy's key: " << all;
        EXPECT_EQ(name[1], "Lamp") << all;
        EXPECT_EQ(name[2], project) << all;
        ++rows;
    }
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Lamp"), rows) << "one row per copy step: " << all;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Lamp B"), 0) << "its own name is no source: " << all;

    // Without Option the copy origins are only read into the components: no dialog.
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPredecessorInfo));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(dialogs, 1);
    plugintest::FailOnAlerts(*host);
}

// "Text content as XML" over a text of the open leaflet, with the type tool in hand: its button
// puts the interchange XML of the selected range into its field, only that range; at a caret
// the whole story.
TEST_F(VariantMenuHostTest, TheTextXmlPaletteShowsTheSelectedRangeAsXml) {
    constexpr WidgetID kXmlPalette = 0xAD53F, kNewFromDocument = 709909, kXmlText = 709915;
    OpenCover();
    ASSERT_FALSE(HasFatalFailure());
    IDataBase *base = host->FrontDocument();
    m_opened.push_back(base);
    const UID frame = host->TextFrame(base, host->LayerOf(base), PMRect(0, 400, 300, 440));
    const UID story = host->StoryOf(base, frame);
    ASSERT_TRUE(host->SetStoryText(base, story, u"Apples and pears"));
    host->ShowPanel(kXmlPalette);
    host->RunIdle(kIdleStep);
    IControlView *button = host->PanelWidget(kXmlPalette, kNewFromDocument);
    ASSERT_NE(button, nullptr) << host->DumpPanels();
    EXPECT_FALSE(button->IsEnabled()) << "no text selection yet";
    // The shown palette follows the text selection as it changes.
    hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x1D303);
    hostsim::ui::SelectText(UIDRef(base, story), 0, 6);
    host->RunIdle(kIdleStep);
    const auto field = [&] {
        InterfacePtr<ITextControlData> data(host->PanelWidget(kXmlPalette, kXmlText), ITextControlData::kDefaultIID);
        return data ? psys::Utf16ToUtf8(data->GetString().GetUTF16()) : std::string("(no field)");
    };
    EXPECT_EQ(field(), "");
    EXPECT_TRUE(button->IsEnabled()) << "a text selection under the type tool";
    ASSERT_TRUE(host->ClickInPanel(kXmlPalette, kNewFromDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    const std::string range = field();
    EXPECT_NE(range.find("aic:"), std::string::npos) << range;
    EXPECT_NE(range.find("Apples"), std::string::npos) << range;
    EXPECT_EQ(range.find("pears"), std::string::npos) << "only the selected range: " << range;

    hostsim::ui::SelectText(UIDRef(base, story), 8, 8);
    ASSERT_TRUE(host->ClickInPanel(kXmlPalette, kNewFromDocument));
    host->RunIdle(kIdleStep);
    EXPECT_NE(field().find("Apples and pears"), std::string::npos) << field();
}

// The leaflet on the user's recent list opens when chosen there, locked for the user, and comes
// first on the list; "Clear list..." empties the list, so the submenu goes.
TEST_F(VariantMenuHostTest, ARecentDocumentChosenInTheMenuOpensAndClearingEmptiesTheList) {
    StoreCover(kBaseFile, u"Coast leaflet");
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::string> listed{"&1 Leaflet", "-", "Clear list..."};
    ASSERT_EQ(SubmenuLines("Recent documents..."), listed) << host->ListMenuBar();

    const std::u16string recentMenu = kRoot + u":Recent documents...";
    ASSERT_TRUE(host->ChooseMenuItem(recentMenu + u":&1 Leaflet")) << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    IDataBase *opened = host->FrontDocument();
    ASSERT_NE(opened, nullptr) << "the recent document did not open";
    m_opened.push_back(opened);
    EXPECT_EQ(FrameText(opened), "Coast leaflet");
    EXPECT_EQ(Locker(kBaseFile), kUser);
    // The open puts the document first under its display name; the entry written by hand has
    // another text, so it stays behind it.
    EXPECT_EQ(SubmenuLines("Recent documents..."),
              (std::vector<std::string>{"&1 Tableware leaflets-Coast WP 1", "&2 Leaflet", "-", "Clear list..."}))
        << IniText();

    ASSERT_TRUE(host->ChooseMenuItem(recentMenu + u":Clear list..."));
    EXPECT_TRUE(SubmenuLines("Recent documents...").empty()) << host->ListMenuBar();
    EXPECT_EQ(IniText().find(std::to_string(kBaseFile.dvf)), std::string::npos) << IniText();
}

// With "Components"/"AutoGroupOnOpen" naming the layout kind only.
class AutoGroupHostTest : public LampMoveHostTest {
protected:
    void BeforeLogin() override {
        testsupport::RunSql(m_database, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                                        "'Components', 'AutoGroupOnOpen', '2')");
    }
    // The parent of the item carrying the component's slug, or kInvalidUID.
    static UID ParentOfComponent(IDataBase *db, int32_t component) {
        UID found = kInvalidUID;
        std::function<void(UID)> walk = [&](UID uid) {
            for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(db, uid))
                if (record.size() >= 8 && plugintest::RecordValue(record, 0, 4) == 21 &&
                    int32_t(plugintest::RecordValue(record, 4, 4)) == component)
                    found = hostsim::HostLayout::GetParent(db, uid);
            for (UID child : hostsim::HostLayout::GetChildren(db, uid))
                walk(child);
        };
        for (UID spread : hostsim::HostLayout::GetSpreads(db))
            walk(spread);
        return found;
    }
};

// The open's document update groups the placed items of the lamp's like layout components
// ("Lamp_1", "Lamp_2": one name up to the "_") into one group; a layout component of another name
// stays alone, and a like pair of a kind the configuration does not name stays ungrouped.
TEST_F(AutoGroupHostTest, TheOpenGroupsTheItemsOfLikeComponentsOfTheConfiguredKinds) {
    AddLampAndVase();
    const std::string coast = std::to_string(kBaseFile.kav);
    struct Row {
        int32_t key;
        const char *name;
        int16_t kind;
    };
    const std::vector<Row> rows{{22700611, "Lamp_1", 2}, {22700612, "Lamp_2", 2}, {22700613, "Shade_1", 2},
                                {22700614, "Foot_1", 4}, {22700615, "Foot_2", 4}};
    double top = 320;
    for (const Row &row : rows) {
        testsupport::RunSql(m_database,
                            "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                            "komlf1i, komplas, komordi) VALUES (" + std::to_string(row.key) + ", " + coast +
                                ", 22700500, 22700100, '" + row.name + "', 1, " + std::to_string(row.kind) +
                                ", 0, 1, 1)");
        m_basePlaced.push_back({row.key, row.kind, PMRect(10, top, 90, top + 30)});
        top += 40;
    }
    OpenCover();
    ASSERT_FALSE(HasFatalFailure());
    IDataBase *base = host->FrontDocument();
    m_opened.push_back(base);
    plugintest::FailOnAlerts(*host);
    const UID layer = host->LayerOf(base);
    const UID lamp1 = ParentOfComponent(base, 22700611), lamp2 = ParentOfComponent(base, 22700612);
    ASSERT_NE(lamp1, kInvalidUID) << hostsim::HostLayout::Dump(base);
    EXPECT_EQ(lamp1, lamp2) << "one group for the lamp's pair\n" << hostsim::HostLayout::Dump(base);
    EXPECT_NE(lamp1, layer) << "grouped, not loose on the layer";
    EXPECT_EQ(hostsim::HostLayout::GetChildren(base, lamp1).size(), 2u);
    EXPECT_EQ(ParentOfComponent(base, 22700613), layer) << "another name stays alone";
    for (const int32_t foot : {22700614, 22700615})
        EXPECT_EQ(ParentOfComponent(base, foot), layer) << "kind 4 is not configured: " << foot;
}

// The leaflet's second layout variant "leaflet B" stored with the lamp's layout component and a
// text component, both placed at version 1 while the database holds version 2 of each; the
// central configuration lets the settings dialog offer the component merge.
class MergeSettingsHostTest : public LampMoveHostTest {
protected:
    static constexpr int32_t kLayoutB = 22700201, kFileB = 22700302, kLampCopy = 22700620;
    void BeforeLogin() override {
        testsupport::RunSql(m_database, "UPDATE cnf SET cnfvalc = '1' WHERE cnfnamc = 'VESK' AND cnfsecc = "
                                        "'Components' AND cnftagc = 'SupportComponentMerge'");
        testsupport::RunSql(m_database, "INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) "
                                        "VALUES (22700302, 22700201, 22700011, NULL, '', 1)");
        // A variant on the document's own template counts as the current one already.
        testsupport::RunSql(m_database, "UPDATE dva SET dvavgbkeyi = 16900050 WHERE dvakeyi = 22700201");
    }
    // The slug versions of the items carrying the component's slug, by item.
    static std::map<UID, int32_t> SlugVersions(IDataBase *db, int32_t component) {
        std::map<UID, int32_t> out;
        std::function<void(UID)> walk = [&](UID uid) {
            for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(db, uid))
                if (record.size() >= 24 && plugintest::RecordValue(record, 0, 4) == 21 &&
                    int32_t(plugintest::RecordValue(record, 4, 4)) == component)
                    out[uid] = int32_t(plugintest::RecordValue(record, 22, 2));
            for (UID child : hostsim::HostLayout::GetChildren(db, uid))
                walk(child);
        };
        for (UID spread : hostsim::HostLayout::GetSpreads(db))
            walk(spread);
        return out;
    }
};

// "Document settings..." on the leaflet's second layout variant, made the document's current one:
// the merge dialog takes the layout objects only, so the merge brings the lamp's layout component
// up to the database's version and leaves the text component as the document holds it; once
// saved, the document row names the variant as current.
TEST_F(MergeSettingsHostTest, MakingTheVariantCurrentMergesOnlyTheChosenKinds) {
    AddLampAndVase();
    const std::string coast = std::to_string(kBaseFile.kav);
    testsupport::RunSql(m_database, "UPDATE kom SET komvnrs = 2, komplas = 1 WHERE komkeyi = " + std::to_string(kLampText) +
                                        " AND komkavkeyi = " + coast);
    testsupport::RunSql(m_database,
                        "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                        "komlf1i, komplas, komordi, komnums, komchki) SELECT " + std::to_string(kLampCopy) + ", " +
                            coast + ", 22700500, 22700100, 'Lamp copy', 2, 1, 1, 1, 2, 4, komchki FROM kom WHERE "
                                    "komkeyi = 19101004 AND komkavkeyi = 19100200");
    testsupport::RunSql(m_database, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT " +
                                        std::to_string(kLampCopy) + ", 2, " + coast +
                                        ", bloblob FROM blo WHERE bloobjkeyi = 19101004 AND blokavkeyi = 19100200");
    {
        IDataBase *built = host->NewDocument("Leaflet B");
        ASSERT_NE(built, nullptr);
        plugintest::AddDocumentRecord(
            built, Record(20).Int(kCover).Int(kLayoutB).Int(kFileB).Int(kBaseFile.kav).Short(int16_t(1)));
        const UID lamp = host->Frame(built, host->LayerOf(built), PMRect(10, 10, 110, 60));
        plugintest::AddRecord(built, lamp, Record(21).Int(kLampText).Int(kLamp).Int(kBaseFile.kav).Int(0).Short(2).Short(1));
        const UID text = host->TextFrame(built, host->LayerOf(built), PMRect(10, 100, 210, 160));
        ASSERT_TRUE(host->SetStoryText(built, host->StoryOf(built, text), u"Lamp copy as laid out"));
        plugintest::AddRecord(built, text, Record(21).Int(kLampCopy).Int(kLamp).Int(kBaseFile.kav).Int(0).Short(1).Short(1));
        const std::string files = s_standin.Folder() + "/store/doc/" + std::to_string(kFileB);
        std::filesystem::create_directories(files);
        ASSERT_TRUE(host->SaveACopy(built, files + "/v1"));
        host->CloseDocument(built);
    }
    std::filesystem::create_directories(folder.Local("home/zentavia"));
    std::ofstream(folder.Local("home/zentavia/zent-layout-app-cmd.txt"))
        << "cmd=OpenDoc&dvakey=" << kLayoutB << "&kavkey=" << kBaseFile.kav << "\r\n";
    host->RunIdle(kIdleStep);
    host->RunIdle(kCommandPoll);
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    IDataBase *db = host->FrontDocument();
    ASSERT_NE(db, nullptr) << "leaflet B did not open";
    m_opened.push_back(db);
    plugintest::FailOnAlerts(*host, "the open");
    const std::map<UID, int32_t> lampBefore = SlugVersions(db, kLampText);
    const std::map<UID, int32_t> textBefore = SlugVersions(db, kLampCopy);
    ASSERT_EQ(lampBefore.size(), 1u) << hostsim::HostLayout::Dump(db);
    ASSERT_EQ(textBefore.size(), 1u);
    ASSERT_EQ(lampBefore.begin()->second, 1);

    constexpr WidgetID kCurrentVariant = 0xAD567, kLayoutObject = 0xAD519;
    bool merged = false;
    host->ScriptDo([&merged](IWindow *dialog) {
        // Ticking "current variant" opens the merge dialog, whose step follows.
        EXPECT_TRUE(hostsim::user::Click(dialog, kCurrentVariant));
        EXPECT_TRUE(merged) << "the merge dialog came";
        hostsim::user::PressDefault(dialog);
    });
    host->ScriptDo([&merged](IWindow *dialog) {
        merged = true;
        EXPECT_TRUE(hostsim::user::Click(dialog, kLayoutObject));
        hostsim::user::PressDefault(dialog);
    });
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(kRoot + u":Document settings...")) << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    plugintest::FailOnAlerts(*host);
    const std::map<UID, int32_t> lampAfter = SlugVersions(db, kLampText);
    ASSERT_FALSE(lampAfter.empty()) << hostsim::HostLayout::Dump(db);
    for (const auto &[item, version] : lampAfter)
        EXPECT_EQ(version, 2) << "the layout object came from the database";
    // The text component is not laid out again: the same frame, the text as the document held it.
    const std::map<UID, int32_t> textAfter = SlugVersions(db, kLampCopy);
    ASSERT_EQ(textAfter.size(), 1u);
    EXPECT_EQ(textAfter.begin()->first, textBefore.begin()->first);
    EXPECT_EQ(plugintest::StoryText(db, host->StoryOf(db, textAfter.begin()->first)), u"Lamp copy as laid out");
    // The settings reach the document's records with its save.
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Query("SELECT dokdvakeyi FROM dok WHERE dokkeyi = 22700100 AND dokkavkeyi = " + coast),
              std::to_string(kLayoutB))
        << "the variant is the document's current one";
}

// The lamp's text laid out in the coast file. Once the leaflet is open, another user moves the
// text in the database (its next version); the user moves it too and saves: the save asks whether
// to overwrite the database's row, and Yes stores the user's place on top of the other version.
TEST_F(LampMoveHostTest, ASaveOverAComponentChangedMeanwhileAsksAndYesOverwritesIt) {
    AddLampAndVase();
    m_basePlaced.push_back({kLampText, 2, PMRect(20, 320, 220, 380)});
    OpenCover();
    ASSERT_FALSE(HasFatalFailure());
    IDataBase *db = host->FrontDocument();
    m_opened.push_back(db);
    plugintest::FailOnAlerts(*host, "the open");
    const std::string coast = std::to_string(kBaseFile.kav);
    const std::string row =
        "SELECT komvnrs || ',' || IFNULL(kompoxi, 0) FROM kom WHERE komkeyi = " + std::to_string(kLampText) +
        " AND komkavkeyi = " + coast;
    const std::string before = Query(row);
    ASSERT_FALSE(before.empty());
    const int32_t version = std::stoi(before.substr(0, before.find(',')));
    testsupport::RunSql(m_database, "UPDATE kom SET kompoxi = 444, komvnrs = komvnrs + 1 WHERE komkeyi = " +
                                        std::to_string(kLampText) + " AND komkavkeyi = " + coast);
    const std::vector<UID> lamp = ItemsWithRecord(db, 21, kLampText);
    ASSERT_EQ(lamp.size(), 1u) << hostsim::HostLayout::Dump(db);
    const PMRect was = hostsim::HostLayout::GetPasteboardBounds(db, lamp[0]);
    {
        UIDList moved(db);
        moved.Append(lamp[0]);
        ASSERT_EQ(hostsim::ResizeItemsToBounds(
                      moved, PMRect(was.Left() + 30, was.Top(), was.Right() + 30, was.Bottom()), PMMatrix()),
                  kSuccess);
    }
    constexpr WidgetID kMessageText = 0xAD516, kYes = 0x602;
    std::vector<std::string> asked;
    host->ScriptDo([&asked](IWindow *dialog) {
        asked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText)));
        hostsim::user::Click(dialog, kYes);
    });
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the question came";
    EXPECT_EQ(asked, std::vector<std::string>{"Component \"Lamp text\" in data model and database is different. "
                                              "Would you like to overwrite existing component in database?"});
    plugintest::FailOnAlerts(*host, "the save");
    const std::string after = Query(row);
    EXPECT_EQ(after.substr(0, after.find(',')), std::to_string(version + 2)) << "on top of the other version";
    EXPECT_NE(after.substr(after.find(',') + 1), "444") << "the user's place overwrote the other one";
}

// Leaflet B, a layout variant beside the document's current one, whose name shows the variant's:
// the variant renamed in "Document settings..." renames the layout window at once.
TEST_F(MergeSettingsHostTest, ARenamedLayoutVariantInTheDocumentSettingsRenamesTheDocument) {
    {
        IDataBase *built = host->NewDocument("Leaflet B");
        ASSERT_NE(built, nullptr);
        plugintest::AddDocumentRecord(
            built, Record(20).Int(kCover).Int(kLayoutB).Int(kFileB).Int(kBaseFile.kav).Short(int16_t(1)));
        const std::string files = s_standin.Folder() + "/store/doc/" + std::to_string(kFileB);
        std::filesystem::create_directories(files);
        ASSERT_TRUE(host->SaveACopy(built, files + "/v1"));
        host->CloseDocument(built);
    }
    std::filesystem::create_directories(folder.Local("home/zentavia"));
    std::ofstream(folder.Local("home/zentavia/zent-layout-app-cmd.txt"))
        << "cmd=OpenDoc&dvakey=" << kLayoutB << "&kavkey=" << kBaseFile.kav << "\r\n";
    host->RunIdle(kIdleStep);
    host->RunIdle(kCommandPoll);
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    IDataBase *leaflet = host->FrontDocument();
    const auto nameOf = [](IDataBase *db) {
        InterfacePtr<IDocumentState> state(
            static_cast<IDocumentState *>(db->Instantiate(db->GetRootUID(), IDocumentState::kDefaultIID)));
        return state ? state->GetName().GetUTF8String() : std::string();
    };
    ASSERT_NE(leaflet, nullptr) << "leaflet B did not open";
    m_opened.push_back(leaflet);
    plugintest::FailOnAlerts(*host, "the open");
    const std::string was = nameOf(leaflet);
    ASSERT_NE(was.find("leaflet B"), std::string::npos) << was;
    constexpr WidgetID kVariantName = 0xAD577;
    host->ScriptDo([](IWindow *dialog) {
        EXPECT_TRUE(hostsim::user::Type(dialog, kVariantName, u"Leaflet spring"));
        hostsim::user::PressDefault(dialog);
    });
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(kRoot + u":Document settings...")) << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the settings dialog came";
    plugintest::FailOnAlerts(*host, "the settings");
    std::string renamed = was;
    renamed.replace(renamed.find("leaflet B"), std::string("leaflet B").size(), "Leaflet spring");
    EXPECT_EQ(nameOf(leaflet), renamed);
}

// The template button of "Document settings...": the template chooser lists the catalogue type's
// templates, and the dialog shows the one chosen; Cancel then leaves the leaflet's template.
TEST_F(VariantMenuHostTest, TheDocumentSettingsTemplateButtonShowsTheTemplateChosenInTheChooser) {
    OpenCover();
    ASSERT_FALSE(HasFatalFailure());
    IDataBase *leaflet = host->FrontDocument();
    m_opened.push_back(leaflet);
    plugintest::FailOnAlerts(*host, "the open");
    constexpr WidgetID kTemplateName = 0xAD564, kChooseTemplate = 0xAD565, kOk = 0x602, kCancelButton = 0x603,
                       kTemplateTree = 0xAD515;
    std::u16string before, after;
    std::vector<std::u16string> offered;
    host->ScriptDo([&](IWindow *dialog) {
        before = hostsim::user::ShownText(dialog, kTemplateName);
        EXPECT_TRUE(hostsim::user::Click(dialog, kChooseTemplate));
        after = hostsim::user::ShownText(dialog, kTemplateName);
        hostsim::user::Click(dialog, kCancelButton);
    });
    host->ScriptDo([&](IWindow *chooser) {
        offered = hostsim::user::DrawnTexts(chooser, kTemplateTree);
        EXPECT_TRUE(hostsim::user::ClickDrawnText(chooser, kTemplateTree, u"Tableware template for the shop"));
        hostsim::user::Click(chooser, kOk);
    });
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(kRoot + u":Document settings...")) << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the settings dialog and the chooser came";
    EXPECT_EQ(psys::Utf16ToUtf8(before), "Tableware template");
    EXPECT_EQ(psys::Utf16ToUtf8(after), "Tableware template for the shop");
    EXPECT_NE(std::find(offered.begin(), offered.end(), u"Tableware template"), offered.end());
    plugintest::FailOnAlerts(*host, "the settings");
    EXPECT_EQ(Query("SELECT dvavgbkeyi FROM dva WHERE dvakeyi = " + std::to_string(kCoverLayout)), "16500050")
        << "Cancel leaves the template";
}

// With "CreatePreviewBySave" on, saving the leaflet at the desk stores its previews: a row and a
// picture per spread of its layout variant in its project variant.
class PreviewBySaveHostTest : public VariantMenuHostTest {
protected:
    void BeforeLogin() override {
        testsupport::RunSql(m_database, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                                        "'Document', 'CreatePreviewBySave', '1')");
    }
};

TEST_F(PreviewBySaveHostTest, SavingTheLeafletStoresAPreviewOfEachSpread) {
    OpenCover();
    ASSERT_FALSE(HasFatalFailure());
    IDataBase *leaflet = host->FrontDocument();
    m_opened.push_back(leaflet);
    plugintest::FailOnAlerts(*host, "the open");
    const std::string previews = "SELECT COUNT(*) || ' ' || IFNULL(MAX(dvsvnrs), 0) FROM dvs WHERE dvsdvakeyi = " +
                                 std::to_string(kCoverLayout) + " AND dvskavkeyi = " + std::to_string(kBaseFile.kav);
    ASSERT_EQ(Query(previews), "0 0");
    host->TextFrame(leaflet, host->LayerOf(leaflet), PMRect(36, 400, 200, 450));
    ASSERT_TRUE(host->Save(leaflet));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the save");
    const size_t spreads = host->Spreads(leaflet).size();
    EXPECT_EQ(Query(previews), std::to_string(spreads) + " 1") << "one preview row a spread, its first version";
}

// The administrator given the coast variant type only (a variant-type right of the leaflet's
// catalogue type in the test's copy): the alpine variant is not the user's, so the user may not
// delete there.
class AlpineDeniedHostTest : public LampMoveHostTest {
protected:
    void BeforeLogin() override {
        testsupport::RunSql(m_database, "INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, "
                                        "obzrolkeyi, obzflgi) VALUES (16500031, 1, 0, 0, 'ADMIN', 0, 0)");
    }
};

// The global lamp tag, which serves the alpine variant too, is not offered for deletion. The
// lamp's local text is: deleted from all project variants, the refusal names it for its alpine
// row, and only the coast row goes.
TEST_F(AlpineDeniedHostTest, DeletingWhereAVariantIsRefusedNamesTheRefusedKeysAndKeepsThem) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557,
                       kDeleteComponent = 0xAD545;
    constexpr WidgetID kAllVariants = 0xAD515, kOk = 0x602, kAlertText = 0xAD516;
    AddLampAndVase();
    testsupport::RunSql(m_database,
                        "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                        "komlf1i, komplas, komordi) VALUES (22700600, 0, 22700500, 22700100, 'Lamp tag', 1, 2, 0, 1, 1)");
    const PMRect tag(100, 120, 180, 160);
    OpenCover(&tag);
    ASSERT_FALSE(HasFatalFailure());
    IDataBase *base = host->FrontDocument();
    m_opened.push_back(base);
    ASSERT_EQ(TagFrames(base).size(), 1u);
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"-, Lamp"));
    host->RunIdle(kIdleStep);
    const auto deleteOffered = [&] {
        IControlView *button = host->PanelWidget(kElementList, kDeleteComponent);
        return button && button->IsEnabled();
    };
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp tag"));
    EXPECT_FALSE(deleteOffered()) << "a global row the alpine variant uses";

    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp text"));
    ASSERT_TRUE(deleteOffered()) << "a local row of the coast variant";
    int scopes = 0;
    std::string notice;
    host->ScriptDo([&scopes](IWindow *dialog) {
        ++scopes;
        hostsim::user::Click(dialog, kAllVariants);
        hostsim::user::Click(dialog, kOk);
    });
    host->ScriptDo([&notice](IWindow *dialog) {
        notice = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText));
        hostsim::user::PressDefault(dialog);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kDeleteComponent));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(scopes, 1) << "the scope is asked";
    EXPECT_EQ(notice, "You do not have the right to delete these components; they were not deleted: Lamp text")
        << "the alpine row is refused, by name";
    const std::vector<std::u16string> listed = host->DrawnTextsInPanel(kElementList, kCompList);
    EXPECT_EQ(std::find(listed.begin(), listed.end(), u"Lamp text"), listed.end()) << "the coast row went";
    EXPECT_NE(std::find(listed.begin(), listed.end(), u"Lamp tag"), listed.end());
    EXPECT_EQ(psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(base).GetUTF16()), "Delete component");
    EXPECT_EQ(TagFrames(base).size(), 1u) << "the tag's item stays";
}

// The catchword index of the leaflet's catalogue type in the test's copy: apfel with Kern below
// it, Ähre and Birne in the region's alphabet "$(aAäÄ)$(bB)"; elements of a document that stays
// closed, placed on pages 3, 4, 5, 7, 9 (Ähre), 12 (apfel) and 30 (Kern).
class CatchwordIndexHostTest : public LampMoveHostTest {
protected:
    static constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531;
    static constexpr WidgetID kIndex = 0xAD51A, kIndexTree = 0xAD515, kNew = 0xAD516, kEdit = 0xAD517,
                              kAssign = 0xAD518, kDelete = 0xAD519;
    static constexpr WidgetID kAllVariants = 0xAD579, kNameGrid = 0xAD57A, kCellEdit = 0xAD006, kOk = 0x602,
                              kCancel = 0x603, kMessageText = 0xAD516;
    static constexpr WidgetID kEnumerator = 0xAD586, kRanges = 0xAD58F, kPreview = 0xAD58C;
    static constexpr int32_t kApfel = 22700901, kAehre = 22700902, kBirne = 22700903, kKern = 22700904;
    // The grid's column of variant-type names.
    static constexpr int32_t kTypeColumnWidth = 120;
    void BeforeLogin() override {
        std::string sql = "UPDATE kvt SET kvtsrtc = '$(aAäÄ)$(bB)' WHERE kvtkeyi = 16500031;"
                          "INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, "
                          "dokinfc, dokvgbkeyi) VALUES (22700190, 22700011, 22700010, 'Index pages', 1, 40, 1, '', 0);";
        for (const auto &[key, parent, name] : {std::tuple<int32_t, int32_t, const char *>{kApfel, 0, "apfel"},
                                                {kAehre, 0, "Ähre"},
                                                {kBirne, 0, "Birne"},
                                                {kKern, kApfel, "Kern"}})
            sql += "INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES (" +
                   std::to_string(key) + ", 16500031, 16500001, " + std::to_string(parent) + ", '" + name + "', 0);";
        int32_t element = 22700950;
        for (const auto &[catchword, page] : {std::pair<int32_t, int32_t>{kAehre, 3},
                                              {kAehre, 4},
                                              {kAehre, 5},
                                              {kAehre, 7},
                                              {kAehre, 9},
                                              {kApfel, 12},
                                              {kKern, 30}}) {
            const std::string key = std::to_string(++element), at = std::to_string(page);
            sql += "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, "
                   "proptys, prodels, protyps) VALUES (" +
                   key + ", 22700011, 22700010, 'Offer', " + at + ", " + at +
                   ", 1, 0, 0, 0, 0);"
                   "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komplas, "
                   "kompfls, komsnrs) VALUES (" +
                   std::to_string(element + 100) + ", 22700011, " + key +
                   ", 22700190, 'Box', 1, 1, 1, 0, 0);"
                   "INSERT INTO coz (cozcwokeyi, cozobjkeyi, coztyps, cozkavkeyi) VALUES (" +
                   std::to_string(catchword) + ", " + key + ", 170, 22700011);";
        }
        testsupport::RunSql(m_database, sql);
    }
    std::vector<std::string> Tree() {
        std::vector<std::string> out;
        for (const std::u16string &text : host->DrawnTextsInPanel(kIndex, kIndexTree))
            out.push_back(psys::Utf16ToUtf8(text));
        return out;
    }
    std::string TreeLine() {
        std::string out;
        for (const std::string &text : Tree())
            out += text + " | ";
        return out;
    }
    bool ClickNode(const std::u16string &node, int clicks = 1) {
        const bool clicked = host->ClickDrawnTextInPanel(kIndex, kIndexTree, node, clicks);
        host->RunIdle(kIdleStep);
        return clicked;
    }
    // New, edit, assign, delete.
    std::vector<bool> Buttons() {
        std::vector<bool> out;
        for (WidgetID id : {kNew, kEdit, kAssign, kDelete})
            out.push_back(ButtonEnabled(kIndex, id));
        return out;
    }
    // The user types the name into the value cell beside the variant type's name and confirms it.
    bool TypeName(IWindow *window, const std::u16string &variantType, const std::u16string &name) {
        (void)host->UseDialogWindow();
        SysPoint at{};
        if (!hostsim::user::DrawnTextPoint(window->GetDialogPanel(), kNameGrid, variantType, at))
            return false;
        for (int i = 0;
             i < 2 && !(hostsim::user::Find(window, kCellEdit) && hostsim::user::Find(window, kCellEdit)->IsVisible(1));
             ++i)
            if (!hostsim::user::ClickRightOfDrawnText(window, kNameGrid, variantType, kTypeColumnWidth))
                return false;
        if (!hostsim::user::Type(window, kCellEdit, name))
            return false;
        at.h += kTypeColumnWidth;
        (void)host->PressKey(at, kVirtualKeyReturn);
        return true;
    }
    std::string Catchwords(const std::string &where) {
        return Query("SELECT group_concat(row, ' | ') FROM (SELECT cwokeyi || ' ' || cwokvtkeyi || ' ' || "
                     "ifnull(cwocwokeyi, 0) || ' ' || cwobezc AS row FROM cwo WHERE " +
                     where + " ORDER BY cwokeyi, cwokvtkeyi)");
    }
    std::string Assignments(int32_t catchword) {
        return Query("SELECT group_concat(row, ' | ') FROM (SELECT DISTINCT cozobjkeyi || ' ' || coztyps AS row FROM "
                     "coz WHERE cozcwokeyi = " +
                     std::to_string(catchword) + " ORDER BY cozobjkeyi)");
    }
};

// The palette over the opened leaflet: letters in the region's alphabet ("a" with Ähre and apfel,
// then "B"); a catchword made in the edit dialog with its name in all variants has a row per
// variant type under one number below apfel; the selected lamp gets Birne assigned; Birne deleted
// after the question loses its rows and its assignment.
TEST_F(CatchwordIndexHostTest, ThePaletteShowsCreatesAssignsAndDeletesTheLeafletsCatchwords) {
    AddLampAndVase();
    // A place setting, whose name cell drags a placeholder.
    testsupport::RunSql(m_database, "UPDATE pro SET proetykeyi = 16500021 WHERE prokeyi = " + std::to_string(kLamp));
    // The index list follows the element list's current element.
    constexpr WidgetID kIndexList = 0xAD51B, kIndexRows = 0xAD515, kTreeArea = 0xAD003;
    host->ShowPanel(kIndexList);
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    host->ShowPanel(kIndex);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->IsPanelShown(kIndex)) << host->DumpPanels();
    EXPECT_EQ(Tree(), (std::vector<std::string>{"a", "B"}));
    ASSERT_TRUE(ClickNode(u"a", 2)) << TreeLine();
    EXPECT_EQ(Tree(), (std::vector<std::string>{"a", "Ähre", "apfel", "B"}));
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false, false})) << "a letter selects no catchword";

    // The lamp's name cell dragged from the element list's detail list onto Ähre assigns the lamp
    // (its placeholder names the element).
    {
        constexpr WidgetID kDetailList = 0xAD532, kListArea = 0xAD003;
        const std::vector<std::u16string> cells = host->DrawnTextsInPanel(kElementList, kDetailList);
        const auto name = std::find_if(cells.begin(), cells.end(),
                                       [](const std::u16string &cell) { return cell.rfind(u"Lamp", 0) == 0; });
        ASSERT_NE(name, cells.end()) << ::testing::PrintToString(cells.size());
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kDetailList, *name));
        host->RunIdle(kIdleStep);
        SysPoint from{}, onto{};
        ASSERT_TRUE(host->DrawnTextPointInPanel(kElementList, kDetailList, *name, from));
        ASSERT_TRUE(host->DrawnTextPointInPanel(kIndex, kIndexTree, u"Ähre", onto)) << TreeLine();
        InterfacePtr<IPanelControlData> parts(host->PanelWidget(kElementList, kDetailList),
                                              IPanelControlData::kDefaultIID);
        IControlView *area = parts ? parts->FindWidget(kListArea, 9999) : nullptr;
        ASSERT_NE(area, nullptr);
        const plugintest::PaletteOnScreen list(*host, kElementList), index(*host, kIndex);
        const hostsim::ui::DragOutcome dropped = host->DragAndDrop(area, from, {onto});
        EXPECT_TRUE(dropped.started) << "the name cell drags its placeholder";
        EXPECT_TRUE(dropped.dropped);
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host);
        const std::string assigned = Assignments(kAehre);
        EXPECT_NE(assigned.find(std::to_string(kLamp) + " 170"), std::string::npos) << assigned;
    }
    ASSERT_TRUE(ClickNode(u"apfel")) << TreeLine();
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, true, false})) << "apfel has a child: no delete";
    std::vector<std::u16string> rows;
    bool typed = false;
    host->ScriptDo([&](IWindow *window) {
        rows = hostsim::user::DrawnTexts(window, kNameGrid);
        EXPECT_TRUE(hostsim::user::Click(window, kAllVariants));
        typed = TypeName(window, u"Tableware region", u"Gehäuse");
        hostsim::user::Click(window, kOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kIndex, kNew));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the edit dialog came";
    EXPECT_TRUE(typed);
    EXPECT_NE(std::find(rows.begin(), rows.end(), u"Tableware north"), rows.end()) << "a row per variant type";
    const std::string number = Query("SELECT min(cwokeyi) FROM cwo WHERE cwobezc = 'Gehäuse'");
    ASSERT_FALSE(number.empty()) << "nothing stored";
    EXPECT_EQ(Catchwords("cwobezc = 'Gehäuse'"), number + " 16500031 " + std::to_string(kApfel) + " Gehäuse | " +
                                                     number + " 16570031 " + std::to_string(kApfel) + " Gehäuse");
    // The rebuilt tree opened again; a double click on apfel opens it and its edit dialog, which
    // shows apfel's names and is cancelled.
    ASSERT_TRUE(ClickNode(u"a", 2)) << TreeLine();
    std::vector<std::u16string> edited;
    host->ScriptDo([&](IWindow *window) {
        edited = hostsim::user::DrawnTexts(window, kNameGrid);
        hostsim::user::Click(window, kCancel);
    });
    ASSERT_TRUE(ClickNode(u"apfel", 2)) << TreeLine();
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the edit dialog came";
    EXPECT_NE(std::find(edited.begin(), edited.end(), u"apfel"), edited.end());
    ASSERT_TRUE(ClickNode(u"G", 2)) << TreeLine();
    const std::vector<std::string> tree = Tree();
    EXPECT_NE(std::find(tree.begin(), tree.end(), "Gehäuse"), tree.end()) << TreeLine();

    // The lamp is the element list's current element.
    ASSERT_TRUE(ClickNode(u"B", 2)) << TreeLine();
    ASSERT_TRUE(ClickNode(u"Birne")) << TreeLine();
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, true, true}));
    ASSERT_TRUE(host->ClickInPanel(kIndex, kAssign));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Assignments(kBirne), std::to_string(kLamp) + " 170");

    std::vector<std::string> asked;
    ASSERT_NO_FATAL_FAILURE(plugintest::ClickAnsweringDefault(*host, kIndex, kDelete, kMessageText, asked, kIdleStep));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Are you sure you want to delete the selected object(s)?");
    EXPECT_EQ(Catchwords("cwokeyi = " + std::to_string(kBirne)), "");
    EXPECT_EQ(Assignments(kBirne), "");
    const std::vector<std::string> after = Tree();
    EXPECT_EQ(std::find(after.begin(), after.end(), "Birne"), after.end()) << TreeLine();
    // Apfel dragged from the palette's tree onto the lamp's row in the index list is assigned to the
    // lamp in each of its project variants.
    {
        const std::vector<std::string> shown = Tree();
        if (std::find(shown.begin(), shown.end(), "apfel") == shown.end())
            ASSERT_TRUE(ClickNode(u"a", 2)) << TreeLine();
        ASSERT_TRUE(ClickNode(u"apfel")) << TreeLine();
        const std::vector<std::u16string> rows = host->DrawnTextsInPanel(kIndexList, kIndexRows);
        const auto aehre = std::find_if(rows.begin(), rows.end(), [](const std::u16string &row) {
            return row.find(u"Ähre") != std::u16string::npos;
        });
        ASSERT_NE(aehre, rows.end()) << rows.size() << " cells";
        SysPoint from{}, onto{};
        ASSERT_TRUE(host->DrawnTextPointInPanel(kIndex, kIndexTree, u"apfel", from));
        ASSERT_TRUE(host->DrawnTextPointInPanel(kIndexList, kIndexRows, *aehre, onto));
        InterfacePtr<IPanelControlData> parts(host->PanelWidget(kIndex, kIndexTree), IPanelControlData::kDefaultIID);
        IControlView *area = parts ? parts->FindWidget(kTreeArea, 9999) : nullptr;
        ASSERT_NE(area, nullptr);
        const plugintest::PaletteOnScreen tree(*host, kIndex), list(*host, kIndexList);
        const hostsim::ui::DragOutcome dropped = host->DragAndDrop(area, from, {onto});
        EXPECT_TRUE(dropped.dropped);
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host);
        EXPECT_EQ(Query("SELECT group_concat(cozkavkeyi, ' ') FROM (SELECT cozkavkeyi FROM coz WHERE cozcwokeyi = " +
                        std::to_string(kApfel) + " AND cozobjkeyi = " + std::to_string(kLamp) +
                        " ORDER BY cozkavkeyi)"),
                  std::to_string(kBaseFile.kav) + " " + std::to_string(kNorthFile.kav));
    }
    plugintest::FailOnAlerts(*host);
}

// "Generate index..." is offered once the leaflet's text frame is selected: the separator typed,
// Preview writes the two levels with their page runs into the frame; "1-a" is refused; the ranges
// "1-5, 12 - 22 ,30" keep the pages inside them; an index without lines leaves a single blank.
TEST_F(CatchwordIndexHostTest, TheIndexDialogWritesTheLevelsAndPageRunsIntoTheSelectedFrame) {
    ASSERT_NO_FATAL_FAILURE(OpenCover());
    IDataBase *db = host->FrontDocument();
    m_opened.push_back(db);
    UID frame = kInvalidUID;
    for (UID spread : host->Spreads(db))
        for (UID layer : hostsim::HostLayout::GetSpreadLayers(db, spread))
            for (UID item : hostsim::HostLayout::GetChildren(db, layer))
                if (frame == kInvalidUID && host->StoryOf(db, item) != kInvalidUID)
                    frame = item;
    ASSERT_NE(frame, kInvalidUID);
    ASSERT_EQ(FrameText(db, frame), "Coast leaflet");
    host->RebuildMenus();
    EXPECT_NE(host->ListMenuBar().find("Generate index... (disabled)"), std::string::npos) << "no frame selected";
    ASSERT_TRUE(host->SelectItems(db, {frame}));
    std::vector<std::string> previews, refused;
    size_t refusedWhileOpen = 0;
    host->ScriptDo([&](IWindow *window) {
        const auto preview = [&] {
            EXPECT_TRUE(hostsim::user::Click(window, kPreview));
            previews.push_back(FrameText(db, frame));
        };
        EXPECT_TRUE(hostsim::user::Type(window, kEnumerator, u", "));
        preview();
        EXPECT_TRUE(hostsim::user::Type(window, kRanges, u"1-a"));
        EXPECT_TRUE(hostsim::user::Click(window, kPreview)) << "Apply";
        refusedWhileOpen = refused.size();
        EXPECT_TRUE(hostsim::user::Type(window, kRanges, u"1-5, 12 - 22 ,30"));
        EXPECT_TRUE(hostsim::user::Click(window, kPreview)) << "Apply";
        preview();
        EXPECT_TRUE(hostsim::user::Type(window, kRanges, u"40-50"));
        EXPECT_TRUE(hostsim::user::Click(window, kPreview)) << "Apply";
        hostsim::user::Click(window, kOk);
    });
    // The malformed range's message, over the dialog.
    plugintest::AnswerDefault(*host, kMessageText, refused);
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(kRoot + u":Generate index...")) << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the dialog came";
    EXPECT_EQ(previews,
              (std::vector<std::string>{"Ähre\t3-5, 7, 9\rapfel\t12\rKern\t30\r", "Ähre\t3-5\rapfel\t12\rKern\t30\r"}));
    EXPECT_EQ(refused, std::vector<std::string>{"Enter the page range in the correct format."});
    EXPECT_EQ(refusedWhileOpen, 1u) << "shown while the dialog was open";
    EXPECT_EQ(FrameText(db, frame), " ") << "no page in 40-50: a single blank";
    plugintest::FailOnAlerts(*host);
}

// A recent entry whose file is gone from the database, so that no one may open it any more, stays
// listed, greyed; the leaflet's entry stays enabled.
class RecentRightsHostTest : public VariantMenuHostTest {
protected:
    void BeforeLogin() override {
        m_profileValues = {{"RecentFilesCS1demo", "RecentFile1", "$(22799999)$(0)$(22700011)$(0)$(Gone leaflet)"}};
    }
};

TEST_F(RecentRightsHostTest, ARecentFileTheUserMayNotOpenIsListedDisabled) {
    const std::vector<std::string> listed{"&1 Leaflet", "&2 Gone leaflet (disabled)", "-", "Clear list..."};
    EXPECT_EQ(SubmenuLines("Recent documents..."), listed) << host->ListMenuBar();
    EXPECT_FALSE(host->ChooseMenuItem(kRoot + u":Recent documents...:&2 Gone leaflet"));
}

// Strike marks always come off a plain document saved under a new name; its image records stay.
class HiddenDataHostTest : public VariantMenuHostTest {
protected:
    void BeforeLogin() override {
        testsupport::RunSql(m_database, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                                        "'Strike', 'AlwaysRemoveStrikesOnExport', '1')");
    }
    static std::vector<int32_t> RecordTypes(IDataBase *db, UID item) {
        std::vector<int32_t> types;
        for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(db, item))
            if (record.size() >= 4)
                types.push_back(int32_t(plugintest::RecordValue(record, 0, 4)));
        return types;
    }
};

TEST_F(HiddenDataHostTest, APlainDocumentSavedUnderANewNameLosesItsStrikeMarksAndKeepsItsImageRecords) {
    IDataBase *plain = host->NewDocument("Plain");
    ASSERT_NE(plain, nullptr);
    m_opened.push_back(plain);
    const UID frame = host->TextFrame(plain, host->LayerOf(plain), PMRect(0, 0, 300, 300));
    const UID story = host->StoryOf(plain, frame);
    ASSERT_TRUE(host->SetStoryText(plain, story, u"Struck and kept"));
    plugintest::MarkStory(plain, story, Record(IxMarkType::StrikeMark).Int(1), IxMarkType::StrikeMark, 0, 6);
    plugintest::MarkStory(plain, story, Record(IxMarkType::KomMark).Int(22700601), IxMarkType::KomMark, 11, 4);
    const UID picture = host->Frame(plain, host->LayerOf(plain), PMRect(320, 0, 400, 80));
    plugintest::AddRecord(plain, picture, Record(kImageSlug).Int(22700700));
    plugintest::AddRecord(plain, picture, Record(21).Int(22700601).Int(kLamp).Int(0).Int(0).Short(2).Short(1));
    ASSERT_EQ(plugintest::StoryMarks(plain, story, IxMarkType::StrikeMark).size(), 1u);

    ASSERT_TRUE(host->SaveAs(plain, folder.Local("plain-export.indd")));
    EXPECT_TRUE(plugintest::StoryMarks(plain, story, IxMarkType::StrikeMark).empty()) << "switched always off";
    EXPECT_TRUE(plugintest::StoryMarks(plain, story, IxMarkType::KomMark).empty());
    EXPECT_EQ(RecordTypes(plain, picture), std::vector<int32_t>{kImageSlug}) << "image records are kept";
}

// While the leaflet's window shows its master page, the leaflet can be neither saved nor, with
// unsaved changes, closed; back on a document page both go again.
TEST_F(VariantMenuHostTest, TheLeafletShowingAMasterPageIsNeitherSavedNorClosed) {
    OpenCover();
    ASSERT_FALSE(HasFatalFailure());
    IDataBase *leaflet = host->FrontDocument();
    m_opened.push_back(leaflet);
    const UID master = hostsim::HostViews::AddMasterSpread(leaflet, u"A-Master", 1);
    ASSERT_NE(master, kInvalidUID);
    const std::vector<UID> masterPages = hostsim::HostLayout::GetPages(leaflet, master);
    ASSERT_EQ(masterPages.size(), 1u);
    UID spread = kInvalidUID, page = kInvalidUID;
    ASSERT_TRUE(hostsim::HostViews::GetShown(leaflet, spread, page));
    EXPECT_TRUE(host->CanSave(leaflet)) << "a document page is shown";

    ASSERT_TRUE(host->ShowPage(leaflet, masterPages.front()));
    EXPECT_FALSE(host->CanSave(leaflet)) << "the master page is shown";
    host->Frame(leaflet, host->LayerOf(leaflet), PMRect(10, 10, 60, 60));
    ASSERT_TRUE(host->IsModified(leaflet));
    host->TakeAlerts();
    EXPECT_FALSE(host->Close(leaflet)) << "the unsaved change on the master page keeps it open";
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(host->IsOpen(leaflet));

    ASSERT_TRUE(host->ShowPage(leaflet, page));
    EXPECT_TRUE(host->CanSave(leaflet)) << "back on the document page";
}

// The leaflet's save shows each component it saves in the host's progress bar.
TEST_F(LampMoveHostTest, SavingTheLeafletShowsTheComponentsSavedInTheProgress) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557,
                       kPutIntoDocument = 0xAD544, kNo = 0xAD518;
    AddLampAndVase();
    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    IDataBase *base = m_opened.back();
    ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp text"));
    host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kNo); });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "placing");
    hostsim::HostAlerts &progress = hostsim::HostAlerts::Get();
    const size_t barsBefore = progress.Bars().size();
    ASSERT_TRUE(host->Save(base));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "saving");
    std::string tasks;
    for (size_t i = barsBefore; i < progress.Bars().size(); ++i)
        for (const std::string &task : progress.Bars()[i].tasks)
            tasks += task + " | ";
    EXPECT_NE(tasks.find("Save component: Lamp text("), std::string::npos) << tasks;
    EXPECT_NE(tasks.find(" of "), std::string::npos) << tasks;
}

// Document compression on in the central settings: a component command that changed the lamp's
// local rows leaves the leaflet marked, and its close asks the server to compress it, once; a
// leaflet in which nothing changed, or only a global component was read back from it, is closed
// without that request. New copy-text boxes are local by the profile's copy-text options.
class CompressionMarkHostTest : public LampMoveHostTest {
protected:
    void BeforeLogin() override {
        testsupport::RunSql(m_database, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                                        "'Compressor', 'CompressionEnabled', 'Y')");
        // A copy-text box made of a bare frame is local.
        m_profileValues.push_back({"DlgCreateCopyText", "CopyTextBox_Local", "1"});
    }
    // A local copy text of the lamp, with the stored text of a demo copy text, for a bare frame.
    void AddLampCopyText() {
        testsupport::RunSql(m_database,
                            "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                            "komlf1i, komplas, komordi, komnums, komchki) SELECT 22700603, komkavkeyi, komprokeyi, 0, "
                            "'Lamp copy', 1, 1, 0, 0, 3, 5, 0 FROM kom WHERE komkeyi = 22700601");
        testsupport::RunSql(m_database,
                            "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 22700603, 2, "
                            "kom.komkavkeyi, (SELECT bloblob FROM blo WHERE bloobjkeyi = 19101004 AND blotyps = 2 "
                            "LIMIT 1) FROM kom WHERE kom.komkeyi = 22700603");
    }
    // The lamp's copy text put into a bare frame of the document through the element list.
    void PutLampCopyIntoBareFrame(IDataBase *base) {
        constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557,
                           kPutIntoDocument = 0xAD544;
        const UID frame = host->TextFrame(base, host->LayerOf(base), PMRect(300, 420, 420, 480));
        ASSERT_NE(frame, kInvalidUID);
        ASSERT_TRUE(host->SelectItems(base, {frame}));
        // The type tool in hand and the insertion point in the frame, as the user sets them.
        hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x1D303);
        hostsim::ui::SelectText(UIDRef(base, host->StoryOf(base, frame)), 0, 0);
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"-, Lamp"));
        host->RunIdle(kIdleStep);
        ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, u"Lamp copy"));
        ASSERT_TRUE(ButtonEnabled(kElementList, kPutIntoDocument));
        ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
        host->RunIdle(kIdleStep);
    }
    // A new copy-text box belongs to the leaflet's first element: its page element.
    static std::string CopyTextBoxRows() {
        return "komtyps = 4 AND komprokeyi IN (SELECT prokeyi FROM pro WHERE protyps = 2 AND promaskeyi = " +
               std::to_string(kCover) + ")";
    }
    // The compression requests of the soap calls since the last clear.
    size_t CompressionRequests() {
        const std::string compress = "CompressionAsyncService.compressDocument(";
        const std::string calls = s_standin->Control("soap calls");
        size_t found = 0;
        for (size_t at = calls.find(compress); at != std::string::npos; at = calls.find(compress, at + 1))
            ++found;
        return found;
    }
};

TEST_F(CompressionMarkHostTest, ADocumentChangedByAComponentCommandIsCompressedAtClose) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557,
                       kDuplicateComponents = 0xAD542, kSwitchScope = 0xAD548, kDeleteComponent = 0xAD545;
    constexpr WidgetID kYes = 0x602, kAllVariants = 0xAD515, kCurrentOnly = 0xAD516, kOk = 0x602;
    constexpr WidgetID kNewFromDocument = 0xAD543, kComponentName = 0xAD51F, kLocal = 0xAD526;
    AddLampAndVase();
    // The component dialog named, with its local option as the case wants it.
    const auto answerComponentDialog = [&](const char16_t *name, bool local) {
        host->ScriptDo([name, local](IWindow *dialog) {
            hostsim::user::Type(dialog, kComponentName, name);
            InterfacePtr<ITriStateControlData> ticked(hostsim::user::Find(dialog, kLocal),
                                                      ITriStateControlData::kDefaultIID);
            if (ticked && ticked->IsSelected() != local)
                hostsim::user::Click(dialog, kLocal);
            hostsim::user::Click(dialog, kOk);
        });
    };
    const auto readFrameBack = [&](IDataBase *base, const char16_t *name, bool local) {
        const UID frame = host->TextFrame(base, host->LayerOf(base), PMRect(300, 300, 420, 360));
        ASSERT_NE(frame, kInvalidUID);
        ASSERT_TRUE(host->SelectItems(base, {frame}));
        host->RunIdle(kIdleStep);
        // The lamp chosen again with the frame selected: the list offers to read the selection.
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"-, Lamp"));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(ButtonEnabled(kElementList, kNewFromDocument));
        answerComponentDialog(name, local);
        ASSERT_TRUE(host->ClickInPanel(kElementList, kNewFromDocument));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the dialog was shown";
        // Stored in the scope the dialog gave: every row local, or the one global row.
        EXPECT_EQ(
            Query(std::string("SELECT count(*) || ',' || min(komkavkeyi <> 0) FROM kom WHERE komprokeyi = 22700500 "
                              "AND kombezc = '") +
                  psys::Utf16ToUtf8(name) + "'"),
            local ? "1,1" : "1,0");
    };
    // A second local text of the lamp, in both variants, for the deletion.
    testsupport::RunSql(m_database, "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, "
                                    "komtyps, komlf1i, komplas, komordi, komnums, komchki) SELECT 22700602, komkavkeyi, "
                                    "komprokeyi, komdokkeyi, 'Lamp label', 1, 2, 0, 0, 2, 4, komchki FROM kom WHERE "
                                    "komkeyi = 22700601");
    testsupport::RunSql(m_database, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 22700602, 2, "
                                    "blokavkeyi, bloblob FROM blo WHERE bloobjkeyi = 22700601 AND blotyps = 2");
    AddLampCopyText();
    // Each case on the leaflet as the one before left it.
    struct Case {
        const char *name;
        const char16_t *component;
        std::function<void(IDataBase *)> act;
        int compressed;
    };
    const std::vector<Case> cases = {
        {"nothing changed", u"Lamp text", [](IDataBase *) {}, 0},
        {"Delete component", u"Lamp label",
         [&](IDataBase *) {
             host->ScriptDo([](IWindow *dialog) {
                 hostsim::user::Click(dialog, kCurrentOnly);
                 hostsim::user::Click(dialog, kOk);
             });
             ASSERT_TRUE(host->ClickInPanel(kElementList, kDeleteComponent));
             host->RunIdle(kIdleStep);
         },
         1},
        {"Duplicate component", u"Lamp text",
         [&](IDataBase *) {
             host->ScriptDo([](IWindow *dialog) {
                 hostsim::user::Click(dialog, kAllVariants);
                 hostsim::user::Click(dialog, kOk);
             });
             ASSERT_TRUE(host->ClickInPanel(kElementList, kDuplicateComponents));
             host->RunIdle(kIdleStep);
             EXPECT_EQ(Query("SELECT count(*) FROM kom WHERE kombezc = 'Lamp text_1'"), "2") << "in both variants";
         },
         1},
        {"Make component global", u"Lamp text",
         [&](IDataBase *) {
             host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kYes); });
             ASSERT_TRUE(host->ClickInPanel(kElementList, kSwitchScope));
             host->RunIdle(kIdleStep);
         },
         1},
        {"Put into document, a new copy-text box", u"Lamp copy",
         [&](IDataBase *base) {
             ASSERT_NO_FATAL_FAILURE(PutLampCopyIntoBareFrame(base));
             EXPECT_EQ(Query("SELECT count(*) || ',' || min(komkavkeyi <> 0) FROM kom WHERE " + CopyTextBoxRows()),
                       "1,1")
                 << "a local copy-text box made of the frame";
         },
         1},
        {"New from document, local", u"Lamp text", [&](IDataBase *base) { readFrameBack(base, u"Lamp frame", true); },
         1},
        {"New from document, global", u"Lamp text", [&](IDataBase *base) { readFrameBack(base, u"Lamp board", false); },
         0},
    };
    const std::string compress = "CompressionAsyncService.compressDocument(";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
        IDataBase *base = m_opened.back();
        ASSERT_NO_FATAL_FAILURE(ClickRow(kElementList, kCompList, c.component));
        ASSERT_NO_FATAL_FAILURE(c.act(base));
        plugintest::FailOnAlerts(*host, c.name);
        ASSERT_TRUE(host->Save(base));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, std::string(c.name) + ", saved");
        ASSERT_EQ(s_standin->Control("soap clear"), "ok\n");
        // The variant information of a compressed document follows its compression.
        if (c.compressed)
            host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kOk); });
        ASSERT_TRUE(host->Close(base));
        m_opened.pop_back();
        for (int i = 0; i < 2; ++i)
            host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, std::string(c.name) + ", closed");
        const std::string calls = s_standin->Control("soap calls");
        size_t found = 0;
        for (size_t at = calls.find(compress); at != std::string::npos; at = calls.find(compress, at + 1))
            ++found;
        EXPECT_EQ(found, size_t(c.compressed)) << calls;
        if (c.compressed)
            EXPECT_NE(calls.find(",docKey=" + std::to_string(kCover) + ")"), std::string::npos) << calls;
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "a dialog was not shown";
    }
}

// New copy-text boxes global: the box made of a bare frame leaves the leaflet unmarked; copied
// with its copy text, the duplicated copy texts are local and the leaflet is compressed at close.
class GlobalBoxCompressionHostTest : public CompressionMarkHostTest {
protected:
    void BeforeLogin() override {
        CompressionMarkHostTest::BeforeLogin();
        m_profileValues.back() = {"DlgCreateCopyText", "CopyTextBox_Local", "0"};
    }
};

TEST_F(GlobalBoxCompressionHostTest, CopyTextsDuplicatedWithACopiedBoxMarkTheLeafletForCompression) {
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kMessageText = 0xAD516, kOk = 0x602;
    AddLampAndVase();
    AddLampCopyText();
    const auto closed = [&](IDataBase *base, bool compressed) {
        ASSERT_TRUE(host->Save(base));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "saved");
        ASSERT_EQ(s_standin->Control("soap clear"), "ok\n");
        // The variant information of a compressed document follows its compression.
        if (compressed)
            host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kOk); });
        ASSERT_TRUE(host->Close(base));
        m_opened.pop_back();
        for (int i = 0; i < 2; ++i)
            host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "closed");
        EXPECT_EQ(CompressionRequests(), compressed ? 1u : 0u);
        EXPECT_EQ(host->CountScriptSteps(), 0u);
    };

    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    IDataBase *base = m_opened.back();
    ASSERT_NO_FATAL_FAILURE(PutLampCopyIntoBareFrame(base));
    plugintest::FailOnAlerts(*host, "the copy text put");
    const std::string box = Query("SELECT komkeyi || ',' || komkavkeyi FROM kom WHERE " + CopyTextBoxRows());
    ASSERT_EQ(box.substr(box.find(',')), ",0") << "a global copy-text box";
    ASSERT_NO_FATAL_FAILURE(closed(base, false));

    ASSERT_NO_FATAL_FAILURE(OpenLampInElementList(kElementList, kElementTree));
    base = m_opened.back();
    const std::vector<UID> frames = ItemsWithRecord(base, 21, std::stoi(box.substr(0, box.find(','))));
    ASSERT_EQ(frames.size(), 1u) << host->Dump(base);
    std::vector<std::string> asked;
    for (int i = 0; i < 2; ++i)
        plugintest::AnswerDefault(*host, kMessageText, asked);
    const UIDList copies = host->Duplicate(base, {frames.front()}, 0, 120);
    ASSERT_EQ(copies.Length(), 1);
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the box copied");
    EXPECT_EQ(asked, (std::vector<std::string>{"Do you want to duplicate the component as well?",
                                               "Do you want to duplicate the copy text components as well?"}));
    EXPECT_EQ(Query("SELECT count(*) || ',' || min(komkavkeyi <> 0) FROM kom WHERE komkopi = 22700603"), "2,1")
        << "the copy text duplicated in both project variants";
    ASSERT_NO_FATAL_FAILURE(closed(base, true));
}

} // namespace variant_menu_host_test
