// The element list's runs of the built plug-in in the headless host, with the administrator logged
// in to a copy of the demo database whose central configuration switches the automatic population
// on: the clone button copies an element's components into the project's other variants through
// the clone dialog, the crop button makes new components from an image's crops, the page layouts
// palette applies the page layout after its questions, and the population button lays the
// elements out, appending pages. Only what the host, the database and
// the stand-in's calls hold is looked at.
#include <gtest/gtest.h>

#include "platform/hostsim/cmd/CommandProcessor.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/ui/UserActions.h"
#include "ix/storage/IxMarkType.h"
#include "tests/plugin/host/StoryMarkReader.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/LayoutWindowViews.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "platform/hostsim/model/documents/HostFrontView.h"
#include "platform/hostsim/model/documents/HostTransforms.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/ui/HostTools.h"
#include "platform/hostsim/model/text/TextFocuses.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/DialogTexts.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/PostedMessageLog.h"
#include "tests/services/StandinServer.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"

namespace element_runs_host_test {

using plugintest::Record;

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;

// The element list palette, its tree and the run buttons.
constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kAutoPopulate = 0xAD55F, kClone = 0xAD54A,
                   kCropImages = 0xAD54E, kCompList = 0xAD557;
// The page layouts palette and its apply-assigned button; the plug-in's questions: their text and
// their Yes and No.
constexpr WidgetID kPageLayouts = 0xAD505, kApplyAssigned = 0xAD539, kAlertText = 0xAD516, kAlertYes = 0x602,
                   kAlertNo = 0xAD518;
// The crop dialog: its window, its list of crops, its duplicate button and its information.
constexpr int32_t kCropDialog = 0xAD335;
constexpr WidgetID kCropDuplicate = 709920, kCropList = 709923, kCropInfo = 709925;
// The clone dialog: its window, its trees and its add button; the dialogs' OK.
constexpr int32_t kCloneDialog = 709440;
// The error box and its details.
constexpr int32_t kErrorBox = 0xAD35C;
constexpr WidgetID kErrorDetails = 0xAD519;
constexpr WidgetID kCloneTo = 710014, kCloneSource = 710016, kCloneCopies = 710017, kCloneAdd = 710019,
                   kOkButton = 0x602, kCancelButton = 0x603;

// The tableware price list: document, layout variant, variant file, its base variant and the two
// variants this test gives the project; the dinner set and its two components.
constexpr int32_t kPriceList = 16570100, kPriceListLayout = 16570200, kPriceListFile = 16570300, kBase = 16500011,
                  kNorth = 16500012, kWest = 16500013, kDinnerSet = 16500101, kDinnerSetText = 16500300,
                  kDinnerSetTables = 16570301;
// The sets laid out by element layouts in this test's copy: the tables' and the story's categories,
// the price box's raster component, the story box and its raster component; the cutlery set's
// tables, the glass set and its story.
constexpr int32_t kTables = 16500070, kStory = 16500071, kPriceBox = 14700993, kTablesRaster = 14700995,
                  kStoryLayout = 14700996, kStoryRaster = 14700997, kCutleryTables = 16570302, kGlassSet = 16500104,
                  kGlassStory = 16570303;

// The page items of the document that carry the component's slug.
std::vector<UID> ItemsOfComponent(IDataBase *db, int32_t component);

// Their bounds on the pasteboard; page items whose children were all taken out are left out.
std::vector<PMRect> BoundsOfComponent(IDataBase *db, int32_t component) {
    std::vector<PMRect> bounds;
    for (UID item : ItemsOfComponent(db, component))
        if (!hostsim::HostLayout::GetChildren(db, item).empty())
            bounds.push_back(hostsim::HostLayout::GetPasteboardBounds(db, item));
    return bounds;
}

// The rectangle around all of them; empty for none.
PMRect Enclosing(const std::vector<PMRect> &items) {
    if (items.empty())
        return PMRect();
    PMRect all = items.front();
    for (const PMRect &item : items)
        all = PMRect(std::min(all.Left(), item.Left()), std::min(all.Top(), item.Top()),
                     std::max(all.Right(), item.Right()), std::max(all.Bottom(), item.Bottom()));
    return all;
}

std::vector<UID> ItemsOfComponent(IDataBase *db, int32_t component) {
    constexpr int32_t kComponentSlug = 21;
    std::vector<UID> items;
    plugintest::ForEachPageItem(db, [&](UID uid) {
        plugintest::ForEachItemRecord(db, uid, [&](const uint8_t *b, int32_t size) {
            // type, component, ... (4 bytes each, big-endian)
            if (size < 8 || b[3] != kComponentSlug)
                return true;
            if (((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]) == component)
                items.push_back(uid);
            return false;
        });
    });
    return items;
}

class ElementRunsHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_database = folder.Local("demo.db");
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        s_standin->CopyDemoDatabase(m_database);
        // The population is a feature of the central configuration.
        Sql("UPDATE cnf SET cnfvalc = 'Y' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Features' AND cnftagc = "
            "'Autopopulation'");
        // So is the element list's button for the server's split suggestions.
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Features', "
            "'ElementSplitSuggestion', 'Y')");
        // Two more variants of the tableware project, for cloning.
        AddVariant(kNorth, "Tableware north");
        AddVariant(kWest, "Tableware west");
        // The dinner set and the cutlery set are laid out by a layout of the template; the dinner
        // set keeps its own arrangement.
        Sql("INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei, rafhofi, rafvofi, "
            "rafbfls) VALUES (14700993, 16500050, 0, 'Price box', 1, 40, 30, 0, 0, 0)");
        Sql("UPDATE pro SET prorafkeyi = 14700993, proflgi = 32 WHERE prokeyi IN (16500101, 16500103) AND prokavkeyi = "
            "16500011");
        Sql("UPDATE pro SET proflgi = 0 WHERE prokeyi = 16500103 AND prokavkeyi = 16500011");
        // The tables sit low in the dinner set's arrangement (580 points), with the demo's
        // strawberry layout of 200 by 210 points.
        Sql("UPDATE kom SET kompoyi = 38010880, komtyps = 2 WHERE komkeyi = 16570301");
        Sql("UPDATE blo SET bloblob = (SELECT bloblob FROM blo WHERE bloobjkeyi = 19101001 AND blotyps = 2 AND "
            "blokavkeyi = 19100200) WHERE bloobjkeyi = 16570301 AND blotyps = 2 AND blokavkeyi = 16500011");
        // A picture of the dinner set, the store's red kettle, for cropping, which the
        // configuration switches on.
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi, "
            "komplas, komlf1i, komtf1c) VALUES (16500399, 16500011, 16500101, 0, 'Plate picture', 1, 3, 0, 0, "
            "16100001, "
            "'Rarea=0.2500,0.1000,0.7500,0.6000;')");
        Sql("INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (16500399, 0, 16500011, 16100001)");
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Cropping', 'CroppingEnabled', 'Y')");
        // Asset frames sized by an article's diameter in millimetres, widened by half of it on
        // each side.
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Components', "
            "'TamsirowArtFieldDiameter', 'artvf2c'), ('VESK', 'Components', 'TamsirowDiameterTolerancePercent', '50')");
        BeforeLogin();
        host = plugintest::StartDeskHost(folder, m_env);
        plugintest::WriteDeskProfile(folder, m_database, s_standin, kUser, kPassword, ProfileValues());
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        host->RunIdle(kIdleStep);
    }
    void TearDown() override {
        // The shared server lays out and evaluates placeholders from its own database again.
        EXPECT_EQ(s_standin->Control("soap layouts-database="), "ok\n");
        EXPECT_EQ(s_standin->Control("soap placeholders-database="), "ok\n");
        plugintest::EndDeskSession(host, db, m_env);
    }
    void Sql(const std::string &sql) { testsupport::RunSql(m_database, sql); }
    // What a test's own copy needs before the plug-in logs in.
    virtual void BeforeLogin() {}
    // Further values of the user's profile.
    virtual std::vector<testsupport::ProfileIniValue> ProfileValues() const { return {}; }
    // A variant of the tableware project with the price list in it.
    void AddVariant(int32_t key, const char *name) {
        Sql("INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (" +
            std::to_string(key) + ", 16500010, 16500031, 16500011, '" + name + "', 0)");
        Sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, "
            "dokvgbkeyi, dokdvakeyi) SELECT dokkeyi, " +
            std::to_string(key) +
            ", dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi FROM dok WHERE "
            "dokkeyi = 16570100 AND dokkavkeyi = 16500011");
    }
    std::string Query(const std::string &sql) { return testsupport::QueryText(m_database, sql); }

    // A raster component of an element layout, y points below the layout's top, with the stored
    // layout of a demo component.
    void AddRaster(int32_t key, int32_t layout, int32_t category, int32_t y, int32_t height, int32_t flags,
                   int32_t stored) {
        Sql("INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi, rkpbrei, "
            "rkphoei, rkpflgi) VALUES (" + std::to_string(key) + ", " + std::to_string(layout) + ", " +
            std::to_string(category) + ", 0, 1, 0, " + std::to_string(y * 65536) + ", 13107200, " +
            std::to_string(height * 65536) + ", " + std::to_string(flags) + ")");
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT " + std::to_string(key) +
            ", 8, 0, bloblob FROM blo WHERE bloobjkeyi = " + std::to_string(stored) +
            " AND blotyps = 2 AND blokavkeyi = 19100200");
    }
    // A component of an element, placed in the price list once laid out, with the stored layout
    // of another component in its variant.
    void AddPart(int32_t component, int32_t element, int32_t type, int32_t category, int32_t stored,
                 int32_t variant) {
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi, "
            "komplas, komwidi, komflgi, komlf1i) VALUES (" + std::to_string(component) + ", 16500011, " +
            std::to_string(element) + ", " + std::to_string(kPriceList) + ", 'Set part', 1, " + std::to_string(type) +
            ", " + std::to_string(category) + ", 1, 13107200, 0, 1)");
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT " + std::to_string(component) +
            ", 2, 16500011, bloblob FROM blo WHERE bloobjkeyi = " + std::to_string(stored) +
            " AND blotyps = 2 AND blokavkeyi = " + std::to_string(variant));
    }
    // Three elements laid out by their element layouts on the server: the dinner and cutlery sets
    // by the price box, whose one raster component puts their tables 100 points below the
    // element's point; the glass set by the story box, whose story fits the page 130 points down.
    void LayOutThreeSets() {
        Sql("INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei, rafhofi, rafvofi, "
            "rafbfls) VALUES (" + std::to_string(kStoryLayout) + ", 16500050, 0, 'Story box', 1, 40, 30, 0, 0, 0)");
        AddRaster(kTablesRaster, kPriceBox, kTables, 100, 210, 0, 19101001);
        AddRaster(kStoryRaster, kStoryLayout, kStory, 130, 20, 0x10000, 19101006);
        Sql("UPDATE pro SET proflgi = 0 WHERE prokeyi = 16500101 AND prokavkeyi = 16500011");
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, prosnei, prosnli, provnrs, "
            "proptys, pronums, protyps, prorafkeyi, proflgi) VALUES (" + std::to_string(kGlassSet) +
            ", 16500011, 16500010, 16500021, 'Glass set', 1, 1, 1, 0, 5, 0, " + std::to_string(kStoryLayout) + ", 0)");
        // Placed in this document once laid out: the dinner set's tables and a copy for the
        // cutlery set, the demo's strawberry story for the glass set.
        Sql("UPDATE kom SET komrakkeyi = " + std::to_string(kTables) + ", kompoyi = 0, komplas = 1, komdokkeyi = " +
            std::to_string(kPriceList) + " WHERE komkeyi = " + std::to_string(kDinnerSetTables));
        AddPart(kCutleryTables, 16500103, 2, kTables, kDinnerSetTables, kBase);
        AddPart(kGlassStory, kGlassSet, 1, kStory, 19101006, 19100200);
    }
    void OpenDocument(const char *title, int32_t document, int32_t layout, int32_t file, int32_t variant,
                      int32_t pages) {
        IDataBase *built = host->NewDocument(title);
        ASSERT_NE(built, nullptr);
        if (pages > 1)
            ASSERT_TRUE(host->AddPages(built, host->Spreads(built).front(), pages - 1, 1));
        plugintest::AddDocumentRecord(built, Record(20).Int(document).Int(layout).Int(file).Int(variant).Short(1));
        ASSERT_NO_FATAL_FAILURE(
            plugintest::OpenFromDesktop(*host, folder, s_standin, built, file, layout, variant, db));
        ASSERT_NE(db, nullptr) << title << " did not open";
    }
    std::vector<std::string> Drawn(IWindow *window, WidgetID id) {
        std::vector<std::string> texts;
        for (const std::u16string &text : hostsim::user::DrawnTexts(window, id))
            texts.push_back(psys::Utf16ToUtf8(text));
        return texts;
    }
    std::vector<std::string> DrawnInPanel(WidgetID panel, WidgetID id) {
        std::vector<std::string> texts;
        for (const std::u16string &text : host->DrawnTextsInPanel(panel, id))
            texts.push_back(psys::Utf16ToUtf8(text));
        return texts;
    }
    // A popup's entries with the selected one in brackets.
    std::vector<std::string> PopupEntries(WidgetID panel, WidgetID id) {
        std::vector<std::string> entries;
        IControlView *view = host->PanelWidget(panel, id);
        InterfacePtr<IStringListControlData> list(view, IStringListControlData::kDefaultIID);
        InterfacePtr<IListSelection> selection(view, IListSelection::kDefaultIID);
        if (!list || !selection)
            return entries;
        for (int32_t i = 0; i < list->Length(); ++i) {
            const std::string text = psys::Utf16ToUtf8(list->GetString(i).GetUTF16());
            entries.push_back(i == selection->GetSelected() ? "[" + text + "]" : text);
        }
        return entries;
    }
    // The test's documents are built unsaved: "Clone components" asks whether to save first,
    // answered No, so the cloning runs over the document as it stands.
    void KeepUnsavedForCloning() {
        if (host->IsModified(db))
            host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kAlertNo); });
    }
    void NoAlerts() {
        for (const hostsim::AlertRecord &alert : host->TakeAlerts())
            ADD_FAILURE() << "alert: " << alert.text;
    }
    // The element list's population with the server laying the elements out from this test's
    // copy; gives the element layout requests it made.
    void PopulateWithOwnLayouts(std::vector<std::string> &layouts) {
        ASSERT_EQ(s_standin->Control("soap layouts-database=" + m_database), "ok\n");
        s_standin->TakeSoapCalls();
        ASSERT_TRUE(host->ClickInPanel(kElementList, kAutoPopulate));
        host->RunIdle(kIdleStep);
        NoAlerts();
        for (const std::string &call : s_standin->TakeSoapCalls())
            if (call.rfind("EleLayoutService.applyElementLayout(", 0) == 0)
                layouts.push_back(call);
    }

    testsupport::TempFolder folder{"vesk-element-runs-host"};
    std::string m_database;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
    IDataBase *db = nullptr;
};

// The placeholder palette follows the front database document: its popups show the document's
// variant type (fixed), the catalogue type's element type and article types, a chosen article
// type stays selected; its tree shows the groups of the
// price list's fields, those of a fixed article and of the context article among them, and the
// put and show buttons wait for a text selection. With the text tool at a caret in the dinner
// set's text, a double click on the opened element group's name entry puts it there, filled;
// updating it renews a stale name of the same element elsewhere in the story; with another entry
// chosen, "Show selected placeholder" at the caret in it selects its entry again, and at an
// element name outside every component selects nothing. Dragged into the
// text the entry goes in under the mouse, but not inside a placed placeholder.
TEST_F(ElementRunsHostTest, ThePlaceholderPaletteShowsTheGroupsOfTheFrontDatabaseDocument) {
    constexpr WidgetID kPlaceholders = 709842, kPlaceholderTree = 709928, kPut = 709909, kShow = 709910, kUpdate = 709915;
    ASSERT_NO_FATAL_FAILURE(OpenDocument("Tableware prices", kPriceList, kPriceListLayout, kPriceListFile, kBase, 1));
    ASSERT_NE(host->Panel(kPlaceholders), nullptr) << host->DumpPanels();
    host->ShowPanel(kPlaceholders);
    host->RunIdle(kIdleStep);
    const std::vector<std::string> groups = DrawnInPanel(kPlaceholders, kPlaceholderTree);
    for (const char *group : {"Element", "Article", "Article (Context)", "Page"})
        EXPECT_NE(std::find(groups.begin(), groups.end(), group), groups.end())
            << group << " in " << ::testing::PrintToString(groups);
    // The popups show the price list's variant type, the catalogue type's one element type (no
    // "<none>" for a single one) and its article types in hierarchy order after "<none>".
    constexpr WidgetID kVariantPopup = 709921, kElementTypePopup = 709923, kArticleTypePopup = 709925;
    using Entries = std::vector<std::string>;
    EXPECT_EQ(PopupEntries(kPlaceholders, kVariantPopup), Entries{"[Tableware region]"});
    EXPECT_EQ(PopupEntries(kPlaceholders, kElementTypePopup), Entries{"[Place setting]"});
    EXPECT_EQ(PopupEntries(kPlaceholders, kArticleTypePopup),
              (Entries{"[<none>]", "Tableware articles", "  Cutlery"}));
    EXPECT_FALSE(host->PanelWidget(kPlaceholders, kVariantPopup)->IsEnabled()) << "fixed in a database document";
    EXPECT_TRUE(host->PanelWidget(kPlaceholders, kElementTypePopup)->IsEnabled());
    EXPECT_TRUE(host->PanelWidget(kPlaceholders, kArticleTypePopup)->IsEnabled());
    ASSERT_TRUE(host->ChooseInPanel(kPlaceholders, kArticleTypePopup, 2));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(PopupEntries(kPlaceholders, kArticleTypePopup),
              (Entries{"<none>", "Tableware articles", "[  Cutlery]"}));
    ASSERT_TRUE(host->ChooseInPanel(kPlaceholders, kArticleTypePopup, 0));
    host->RunIdle(kIdleStep);
    for (WidgetID button : {kPut, kShow}) {
        IControlView *view = host->PanelWidget(kPlaceholders, button);
        ASSERT_NE(view, nullptr) << button;
        EXPECT_FALSE(view->IsEnabled()) << button;
    }

    // With the text tool at a caret, a double click on an element entry puts it there.
    const UID frame = host->TextFrame(db, host->LayerOf(db), PMRect(0, 0, 300, 100));
    const UID story = host->StoryOf(db, frame);
    ASSERT_TRUE(host->SetStoryText(db, story, u"Name  end | stale"));
    plugintest::MarkStory(db, story, Record(IxMarkType::KomMark).Int(kDinnerSetText).Int(kDinnerSet).Int(kBase).Short(1),
                          IxMarkType::KomMark, 0, 17);
    plugintest::MarkStory(db, story, Record(IxMarkType::PlhMark).Char('0').Char('C'), IxMarkType::PlhMark, 12, 5);
    hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x1D303);
    hostsim::ui::SelectText(UIDRef(db, story), 5, 5);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPlaceholders, kPlaceholderTree, u"Element", 2));
    host->RunIdle(kIdleStep);
    const std::vector<std::string> entries = DrawnInPanel(kPlaceholders, kPlaceholderTree);
    ASSERT_NE(std::find(entries.begin(), entries.end(), "Element name"), entries.end())
        << ::testing::PrintToString(entries);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPlaceholders, kPlaceholderTree, u"Element name"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPlaceholders, kPlaceholderTree, u"Element name", 2));
    host->RunIdle(kIdleStep);
    // The dinner set's name, after the template's prefix "#" for the element name, outside its
    // mark; the caret's place keeps the text around it.
    const std::string text = psys::Utf16ToUtf8(plugintest::StoryText(db, story));
    EXPECT_EQ(text, "Name #Dinner set end | stale");
    std::vector<plugintest::Range> placed = plugintest::StoryMarks(db, story, IxMarkType::PlhMark);
    ASSERT_EQ(placed.size(), 2u) << text;
    EXPECT_EQ(placed[0].start, 6) << text;
    EXPECT_EQ(placed[0].end, 16) << text;

    // With the caret inside it, "Update selected placeholder" renews every placeholder showing
    // the same value: the stale name of the same element too.
    hostsim::ui::SelectText(UIDRef(db, story), 9, 9);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->PanelWidget(kPlaceholders, kShow)->IsEnabled());
    ASSERT_TRUE(host->PanelWidget(kPlaceholders, kUpdate)->IsEnabled());
    ASSERT_TRUE(host->ClickInPanel(kPlaceholders, kUpdate));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(db, story)), "Name #Dinner set end | Dinner set");
    placed = plugintest::StoryMarks(db, story, IxMarkType::PlhMark);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[1].start, 23);
    EXPECT_EQ(placed[1].end, 33);

    // "Show selected placeholder" with the caret in the put one selects its entry again after
    // another entry was chosen: "Put into doc." at the caret after "end" puts the element name.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPlaceholders, kPlaceholderTree, u"Position no."));
    host->RunIdle(kIdleStep);
    hostsim::ui::SelectText(UIDRef(db, story), 9, 9);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kPlaceholders, kShow));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->HighlightedTextsInPanel(kPlaceholders, kPlaceholderTree), std::vector<std::u16string>{u"Element name"});
    // An element name outside every component has no text: showing it only clears the selection.
    const UID loose = host->TextFrame(db, host->LayerOf(db), PMRect(0, 200, 300, 300));
    const UID looseStory = host->StoryOf(db, loose);
    ASSERT_TRUE(host->SetStoryText(db, looseStory, u"Name: none"));
    plugintest::MarkStory(db, looseStory, Record(IxMarkType::PlhMark).Char('0').Char('C'), IxMarkType::PlhMark, 6, 4);
    hostsim::ui::SelectText(UIDRef(db, looseStory), 7, 7);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kPlaceholders, kShow));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->HighlightedTextsInPanel(kPlaceholders, kPlaceholderTree), std::vector<std::u16string>{});
    // Back at the put placeholder its entry is shown again.
    hostsim::ui::SelectText(UIDRef(db, story), 9, 9);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kPlaceholders, kShow));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->HighlightedTextsInPanel(kPlaceholders, kPlaceholderTree), std::vector<std::u16string>{u"Element name"});
    hostsim::ui::SelectText(UIDRef(db, story), 20, 20);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->PanelWidget(kPlaceholders, kPut)->IsEnabled());
    ASSERT_TRUE(host->ClickInPanel(kPlaceholders, kPut));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(db, story)), "Name #Dinner set end#Dinner set | Dinner set");
    EXPECT_EQ(plugintest::StoryMarks(db, story, IxMarkType::PlhMark).size(), 3u);

    // The article group's name entry dragged from the tree into the text: it goes in where the
    // mouse lets go, after "Name", filled with the set's main article between the template's
    // texts; let go inside a placed placeholder nothing goes in.
    constexpr WidgetID kTreeArea = 0xAD003;
    InterfacePtr<IPanelControlData> treeParts(host->PanelWidget(kPlaceholders, kPlaceholderTree),
                                              IPanelControlData::kDefaultIID);
    IControlView *treeArea = treeParts ? treeParts->FindWidget(kTreeArea, 9999) : nullptr;
    ASSERT_NE(treeArea, nullptr) << "the tree's drawing area";
    // The element group closed, the article group opened.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPlaceholders, kPlaceholderTree, u"Element", 2));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPlaceholders, kPlaceholderTree, u"Article", 2));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPlaceholders, kPlaceholderTree, u"Article name"))
        << ::testing::PrintToString(DrawnInPanel(kPlaceholders, kPlaceholderTree));
    host->RunIdle(kIdleStep);
    SysPoint from{}, onto{}, inside{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kPlaceholders, kPlaceholderTree, u"Article name", from));
    ASSERT_TRUE(host->ScreenPointOfText(db, frame, 4, onto));
    const hostsim::ui::DragOutcome dropped = host->DragAndDrop(treeArea, from, {onto});
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(dropped.started);
    EXPECT_TRUE(dropped.accepted);
    EXPECT_TRUE(dropped.dropped);
    const std::string afterDrop = psys::Utf16ToUtf8(plugintest::StoryText(db, story));
    EXPECT_EQ(afterDrop, "Name<Fork> #Dinner set end#Dinner set | Dinner set");
    placed = plugintest::StoryMarks(db, story, IxMarkType::PlhMark);
    ASSERT_EQ(placed.size(), 4u) << afterDrop;
    EXPECT_EQ(placed[0].start, 5) << "after the prefix; " << afterDrop;
    ASSERT_TRUE(host->ScreenPointOfText(db, frame, placed[1].start + 3, inside));
    EXPECT_TRUE(host->DragAndDrop(treeArea, from, {inside}).started);
    host->RunIdle(kIdleStep);
    EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(db, story)), afterDrop) << "nothing inside a placeholder";
    EXPECT_EQ(plugintest::StoryMarks(db, story, IxMarkType::PlhMark).size(), 4u);

    // Keys typed after a stale placeholder of the set make its frame's update due five seconds
    // later on the host's clock: until then the text stays as typed, then the name is renewed.
    const UID typedFrame = host->TextFrame(db, host->LayerOf(db), PMRect(0, 200, 300, 300));
    const UID typedStory = host->StoryOf(db, typedFrame);
    ASSERT_TRUE(host->SetStoryText(db, typedStory, u"Dish stale"));
    plugintest::MarkStory(db, typedStory,
                          Record(IxMarkType::KomMark).Int(kDinnerSetText).Int(kDinnerSet).Int(kBase).Short(1),
                          IxMarkType::KomMark, 0, 10);
    plugintest::MarkStory(db, typedStory, Record(IxMarkType::PlhMark).Char('0').Char('C'), IxMarkType::PlhMark, 5, 5);
    hostsim::ui::SelectText(UIDRef(db, typedStory), 10, 10);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(hostsim::ui::TypeAtTextFocus(u"!"));
    for (const uint64_t wait : {kIdleStep, uint64_t{3000}}) {
        host->RunIdle(wait);
        EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(db, typedStory)), "Dish stale!") << "not due yet";
    }
    host->RunIdle(3500);
    host->RunIdle(kIdleStep);
    EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(db, typedStory)), "Dish Dinner set!");

    // A run of the knife's placeholders read into the buffer and put in again at the caret for the
    // set's current article, the fork: a copy whose mark names the fork, filled with its name; one
    // undo takes the whole step back.
    constexpr WidgetID kReadPart = 709912, kInsertPart = 709913;
    constexpr int32_t kKnife = 16500201, kFork = 16500202;
    const UID partFrame = host->TextFrame(db, host->LayerOf(db), PMRect(0, 320, 300, 420));
    const UID partStory = host->StoryOf(db, partFrame);
    ASSERT_TRUE(host->SetStoryText(db, partStory, u"Knife: old end"));
    plugintest::MarkStory(db, partStory,
                          Record(IxMarkType::KomMark).Int(kDinnerSetText).Int(kDinnerSet).Int(kBase).Short(1),
                          IxMarkType::KomMark, 0, 14);
    plugintest::MarkStory(db, partStory, Record(IxMarkType::PlhMark).Char('3').Char('C').Int(kKnife),
                          IxMarkType::PlhMark, 7, 3);
    hostsim::ui::SelectText(UIDRef(db, partStory), 7, 10);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->PanelWidget(kPlaceholders, kReadPart)->IsEnabled());
    ASSERT_TRUE(host->ClickInPanel(kPlaceholders, kReadPart));
    host->RunIdle(kIdleStep);
    // The caret in the knife's placeholder made the knife current; the caret in one of the fork's
    // makes the fork current.
    const UID forkFrame = host->TextFrame(db, host->LayerOf(db), PMRect(320, 320, 600, 420));
    const UID forkStory = host->StoryOf(db, forkFrame);
    ASSERT_TRUE(host->SetStoryText(db, forkStory, u"Fork: old"));
    plugintest::MarkStory(db, forkStory,
                          Record(IxMarkType::KomMark).Int(kDinnerSetText).Int(kDinnerSet).Int(kBase).Short(1),
                          IxMarkType::KomMark, 0, 9);
    plugintest::MarkStory(db, forkStory, Record(IxMarkType::PlhMark).Char('3').Char('C').Int(kFork),
                          IxMarkType::PlhMark, 6, 3);
    hostsim::ui::SelectText(UIDRef(db, forkStory), 7, 7);
    host->RunIdle(kIdleStep);
    hostsim::ui::SelectText(UIDRef(db, partStory), 14, 14);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->PanelWidget(kPlaceholders, kInsertPart)->IsEnabled()) << "another article is current";
    ASSERT_TRUE(host->ClickInPanel(kPlaceholders, kInsertPart));
    host->RunIdle(kIdleStep);
    // The frame's placeholders are renewed with the copy: the knife's stale one too.
    EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(db, partStory)), "Knife: Knife endFork");
    std::vector<int32_t> articles;
    // type, placeholder kind and field, article (big-endian)
    for (const std::vector<uint8_t> &b : plugintest::StoryMarkRecords(db, partStory, IxMarkType::PlhMark))
        if (b.size() >= 10)
            articles.push_back((b[6] << 24) | (b[7] << 16) | (b[8] << 8) | b[9]);
    EXPECT_EQ(articles, (std::vector<int32_t>{kKnife, kFork}));
    ASSERT_TRUE(host->Undo(db));
    EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(db, partStory)), "Knife: old end") << "one undo step";
    EXPECT_EQ(plugintest::StoryMarks(db, partStory, IxMarkType::PlhMark).size(), 1u);
    NoAlerts();
}

// The price list in front: the population button is there because the configuration asks for it;
// the clone button opens the clone dialog over the document, whose To variants are the project's
// two others; the dinner set moved over takes its components along, and OK copies the element
// and both components into north and west, the cutlery set staying behind. The page layouts
// palette's apply-assigned asks its questions and runs the server's conflict check before the
// apply. The population from the dinner set on places its tables by the element's own
// arrangement; reaching past the first page's live area they go to the second page, appended.
// Before that the crop button opens the crop dialog over the dinner set's picture, whose crop
// duplicated twice becomes two new components.
// In a template document, the placeholder palette's core-text button follows the selection: a
// plain run may become core text; pressing it marks just that run, pressing again makes it plain;
// an edge inside a table's text snaps to the table's nearer end.
// The placeholder palette's tree draws each group with its icon, and an opened group's fields
// with theirs.
TEST_F(ElementRunsHostTest, ThePlaceholderTreeDrawsItsGroupsAndFieldsWithTheirIcons) {
    constexpr WidgetID kPlaceholders = 709842, kPlaceholderTree = 709928;
    ASSERT_NO_FATAL_FAILURE(OpenDocument("Tableware prices", kPriceList, kPriceListLayout, kPriceListFile, kBase, 1));
    host->ShowPanel(kPlaceholders);
    host->RunIdle(kIdleStep);
    IControlView *panel = host->Panel(kPlaceholders);
    ASSERT_NE(panel, nullptr);
    host->Drawing().AddWindow(panel);
    // The small pictures drawn in the palette, by size.
    const auto icons = [&] {
        panel->Invalidate();
        host->RunUpdatePass();
        int32_t count = 0;
        const std::function<void(const std::vector<hostsim::ui::DrawOp> &)> collect =
            [&](const std::vector<hostsim::ui::DrawOp> &ops) {
                for (const hostsim::ui::DrawOp &op : ops) {
                    count += op.name == "drawimage" && op.width == 16 && op.height == 16 ? 1 : 0;
                    collect(op.nested);
                }
            };
        collect(host->TakeDrawing(panel));
        return count;
    };
    const std::vector<std::string> groups = DrawnInPanel(kPlaceholders, kPlaceholderTree);
    EXPECT_EQ(icons(), int32_t(groups.size())) << "one per group: " << ::testing::PrintToString(groups);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPlaceholders, kPlaceholderTree, u"Element", 2));
    host->RunIdle(kIdleStep);
    const std::vector<std::string> opened = DrawnInPanel(kPlaceholders, kPlaceholderTree);
    ASSERT_NE(std::find(opened.begin(), opened.end(), "Element name"), opened.end())
        << ::testing::PrintToString(opened);
    EXPECT_EQ(icons(), int32_t(opened.size())) << "one per shown group and field: " << ::testing::PrintToString(opened);
    host->Drawing().RemoveWindow(panel);
}

// The caret in a price placeholder of the dinner set's text makes the placeholder's article, the
// knife, the current one, and its price the current price; in the plain text before it nothing
// changes.
TEST_F(ElementRunsHostTest, TheCaretInAPricePlaceholderMakesItsArticleAndPriceCurrent) {
    ASSERT_NO_FATAL_FAILURE(OpenDocument("Tableware prices", kPriceList, kPriceListLayout, kPriceListFile, kBase, 1));
    const UID frame = host->TextFrame(db, host->LayerOf(db), PMRect(0, 0, 300, 100));
    const UID story = host->StoryOf(db, frame);
    constexpr int32_t kKnife = 16500201;
    ASSERT_TRUE(host->SetStoryText(db, story, u"Price 0,00"));
    plugintest::MarkStory(db, story, Record(IxMarkType::KomMark).Int(kDinnerSetText).Int(kDinnerSet).Int(kBase).Short(1),
                          IxMarkType::KomMark, 0, 10);
    plugintest::MarkStory(db, story, Record(IxMarkType::PlhMark).Char('4').Char('A').Int(kKnife).Int(2),
                          IxMarkType::PlhMark, 6, 4);
    hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x1D303);
    hostsim::ui::SelectText(UIDRef(db, story), 2, 2);
    host->RunIdle(kIdleStep);
    plugintest::PostedMessageLog log;
    ASSERT_TRUE(log.Watching());
    hostsim::ui::SelectText(UIDRef(db, story), 3, 3);
    host->RunIdle(kIdleStep);
    EXPECT_EQ(log.Count(1032), 0) << "no placeholder under the caret";
    hostsim::ui::SelectText(UIDRef(db, story), 8, 8);
    host->RunIdle(kIdleStep);
    EXPECT_EQ(log.Count(1032), 1) << "the placeholder's article";
    // The article's first price comes with it, then the placeholder's second one.
    EXPECT_EQ(log.Count(1040), 2) << "its price";
    log.Clear();
    hostsim::ui::SelectText(UIDRef(db, story), 7, 7);
    host->RunIdle(kIdleStep);
    EXPECT_EQ(log.Count(1032), 0) << "the same article again changes nothing";
    EXPECT_EQ(log.Count(1040), 0);
}

TEST_F(ElementRunsHostTest, TheCoreTextButtonMarksAndUnmarksTheSelectionInATemplateDocument) {
    constexpr WidgetID kPlaceholders = 709842, kCoreText = 709918;
    constexpr int32_t kTemplateSlug = 22;
    IDataBase *built = host->NewDocument("Tableware template");
    ASSERT_NE(built, nullptr);
    plugintest::AddDocumentRecord(built, Record(kTemplateSlug).Int(16500050).Short(1).Short(2));
    const std::string file = folder.Local("core-text-template.indd");
    ASSERT_TRUE(host->SaveACopy(built, file));
    host->CloseDocument(built);
    std::string error;
    db = host->Open(file, &error);
    ASSERT_NE(db, nullptr) << error;
    host->RunIdle(kIdleStep);
    host->ShowPanel(kPlaceholders);
    host->RunIdle(kIdleStep);
    const UID frame = host->TextFrame(db, host->LayerOf(db), PMRect(0, 0, 300, 100));
    const UID story = host->StoryOf(db, frame);
    ASSERT_TRUE(host->SetStoryText(db, story, u"Fresh bread daily"));
    ASSERT_TRUE(host->SelectItems(db, {frame}));
    hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x1D303);
    hostsim::ui::SelectText(UIDRef(db, story), 6, 11);
    host->RunIdle(kIdleStep);
    const auto button = [&] { return host->PanelWidget(kPlaceholders, kCoreText); };
    ASSERT_NE(button(), nullptr) << host->DumpPanels();
    EXPECT_TRUE(button()->IsEnabled()) << "the selection may become core text";
    for (const size_t marks : {1u, 0u}) {
        ASSERT_TRUE(host->ClickInPanel(kPlaceholders, kCoreText));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host);
        const std::vector<plugintest::Range> marked = plugintest::StoryMarks(db, story, IxMarkType::InternetMark);
        ASSERT_EQ(marked.size(), marks);
        if (!marked.empty())
            EXPECT_TRUE(marked[0].start == 6 && marked[0].end == 11) << marked[0].start << "-" << marked[0].end;
        EXPECT_TRUE(button()->IsEnabled()) << "marked or plain, the selection can be toggled again";
    }
    // A selection from inside a table's text to beyond it: the inner edge goes to the table's
    // nearer end, here its end after "bread".
    // selected field, selection key, table matrix, table format, wrap join
    plugintest::MarkStory(db, story, Record(IxMarkType::TableMark).Int(0).Int(5).Int(1).Int(2).Int(0),
                          IxMarkType::TableMark, 0, 11);
    hostsim::ui::SelectText(UIDRef(db, story), 8, 14);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(button()->IsEnabled());
    ASSERT_TRUE(host->ClickInPanel(kPlaceholders, kCoreText));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    const std::vector<plugintest::Range> snapped = plugintest::StoryMarks(db, story, IxMarkType::InternetMark);
    ASSERT_EQ(snapped.size(), 1u);
    EXPECT_EQ(snapped[0].start, 11);
    EXPECT_EQ(snapped[0].end, 14);

    // The template's table formats are leaves of the tree; "Insert table with selection" on one
    // offers the table module's selection entries, largest key first; Cancel puts nothing.
    constexpr WidgetID kTree = 709928, kTableWithSelection = 709919, kSelectionField = 0xAD516, kCancel = 0x603;
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPlaceholders, kTree, u"Table formats", 2))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kPlaceholders, kTree));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPlaceholders, kTree, u"Price lines"))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kPlaceholders, kTree));
    host->RunIdle(kIdleStep);
    hostsim::ui::SelectText(UIDRef(db, story), 17, 17);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->PanelWidget(kPlaceholders, kTableWithSelection)->IsEnabled());
    std::vector<std::u16string> offered;
    host->ScriptDo([&offered](IWindow *dialog) {
        InterfacePtr<IStringListControlData> list(hostsim::user::Find(dialog, kSelectionField),
                                                  IStringListControlData::kDefaultIID);
        for (int32_t i = 0; list && i < list->Length(); ++i)
            offered.push_back(list->GetString(i).GetUTF16());
    });
    host->ScriptClick(kCancel);
    ASSERT_TRUE(host->ClickInPanel(kPlaceholders, kTableWithSelection));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(offered, (std::vector<std::u16string>{u"Pricing run", u"Position no.", u"Position order", u"Flash price",
                                                    u"Pattern", u"Element name", u"Group ordering"}));
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(db, story)), "Fresh bread daily");
    EXPECT_TRUE(plugintest::StoryMarks(db, story, IxMarkType::PlhMark).empty());
    // "Put into doc." on the table format puts its table placeholder at the caret, shown with the
    // name the table module reads in the template.
    constexpr WidgetID kPut = 709909;
    ASSERT_TRUE(host->PanelWidget(kPlaceholders, kPut)->IsEnabled());
    ASSERT_TRUE(host->ClickInPanel(kPlaceholders, kPut));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(db, story)), "Fresh bread dailyTable: Price lines");
    const std::vector<plugintest::Range> table = plugintest::StoryMarks(db, story, IxMarkType::PlhMark);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_TRUE(table[0].start == 17 && table[0].end == 35) << table[0].start << "-" << table[0].end;

    // "Read placeholder formats" with the one frame of a format slug selected: its placeholders'
    // formats go to the component-template dialog's format mode; OK without a change of format
    // stores no format and saves the document.
    constexpr WidgetID kReadFormats = 709917;
    constexpr int32_t kFormatSlug = 32, kTemplateMaster = 1;
    const UID sheet = host->TextFrame(db, host->LayerOf(db), PMRect(0, 200, 300, 300));
    const UID sheetStory = host->StoryOf(db, sheet);
    ASSERT_TRUE(host->SetStoryText(db, sheetStory, u"Name: element"));
    plugintest::MarkStory(db, sheetStory, Record(IxMarkType::PlhMark).Char('0').Char('C'), IxMarkType::PlhMark, 6, 7);
    plugintest::AddRecord(db, sheet, Record(kFormatSlug).Short(kTemplateMaster));
    const auto stored = [&] {
        return Query("SELECT COUNT(*) FROM plf WHERE plfmtys = 1 AND plfmaskeyi = 16500050");
    };
    const std::string before = stored();
    ASSERT_TRUE(host->IsModified(db));
    ASSERT_TRUE(host->SelectItems(db, {sheet}));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->PanelWidget(kPlaceholders, kReadFormats)->IsEnabled());
    bool editorShown = false;
    host->ScriptDo([&editorShown](IWindow *dialog) {
        editorShown = hostsim::user::Find(dialog, 0xAD514) != nullptr;
        hostsim::user::PressDefault(dialog);
    });
    ASSERT_TRUE(host->ClickInPanel(kPlaceholders, kReadFormats));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_TRUE(editorShown) << "the component-template dialog with its tabs";
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(stored(), before);
    EXPECT_FALSE(host->IsModified(db)) << "saved";
    // Cancelled, the document is not saved.
    hostsim::ui::SelectText(UIDRef(db, sheetStory), 0, 0);
    ASSERT_TRUE(hostsim::ui::TypeAtTextFocus(u">"));
    ASSERT_TRUE(host->SelectItems(db, {sheet}));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->IsModified(db));
    host->ScriptClick(0x603);
    ASSERT_TRUE(host->ClickInPanel(kPlaceholders, kReadFormats));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_TRUE(host->IsModified(db));
}

// The tableware variants named in German and one in English; the user's content language German.
class CloneVariantNamesHostTest : public ElementRunsHostTest {
protected:
    void BeforeLogin() override {
        Sql("INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES "
            "(2, " +
            std::to_string(kNorth) +
            ", 270, 'kavbezc', 'Tafel Nord', '', ''), "
            "(2, " +
            std::to_string(kWest) +
            ", 270, 'kavbezc', 'Geschirr West', '', ''), "
            "(3, " +
            std::to_string(kNorth) + ", 270, 'kavbezc', 'Dishes north', '', '')");
    }
    std::vector<testsupport::ProfileIniValue> ProfileValues() const override {
        return {{"General", "FieldLanguage", "2"}};
    }
};

// "Copy components" names the project variants in the user's content language, sorted by those
// names; a variant without a translation keeps its own name. The From list holds them all with
// the document's variant chosen, the To field the others.
TEST_F(CloneVariantNamesHostTest, TheCloneDialogNamesTheVariantsInTheContentLanguage) {
    constexpr WidgetID kCloneFrom = 710010;
    ASSERT_NO_FATAL_FAILURE(OpenDocument("Tableware prices", kPriceList, kPriceListLayout, kPriceListFile, kBase, 1));
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"))
        << ::testing::PrintToString(DrawnInPanel(kElementList, kElementTree));
    host->RunIdle(kIdleStep);
    std::string to;
    std::vector<std::string> from;
    KeepUnsavedForCloning();
    host->ScriptDo([&](IWindow *dialog) {
        to = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kCloneTo));
        IControlView *popup = hostsim::user::Find(dialog, kCloneFrom);
        InterfacePtr<IStringListControlData> list(popup, IStringListControlData::kDefaultIID);
        InterfacePtr<IListSelection> selection(popup, IListSelection::kDefaultIID);
        if (list && selection)
            for (int32_t i = 0; i < list->Length(); ++i) {
                const std::string text = psys::Utf16ToUtf8(list->GetString(i).GetUTF16());
                from.push_back(i == selection->GetSelected() ? "[" + text + "]" : text);
            }
        hostsim::user::Click(dialog, kCancelButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kClone));
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(from, (std::vector<std::string>{"Geschirr West", "[Tableware base]", "Tafel Nord"}));
    EXPECT_EQ(to, "Geschirr West, Tafel Nord");
}

TEST_F(ElementRunsHostTest, CloningCroppingThePageLayoutAndThePopulationFromTheElementList) {
    ASSERT_NO_FATAL_FAILURE(OpenDocument("Tableware prices", kPriceList, kPriceListLayout, kPriceListFile, kBase, 1));
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    IControlView *populate = host->PanelWidget(kElementList, kAutoPopulate);
    ASSERT_NE(populate, nullptr);
    EXPECT_TRUE(populate->IsVisible(0));
    EXPECT_FALSE(populate->IsEnabled()) << "no element selected";
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"))
        << ::testing::PrintToString(DrawnInPanel(kElementList, kElementTree));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(populate->IsEnabled()) << "one element selected";
    const auto copiesIn = [&](int32_t variant) {
        return Query("SELECT count(*) FROM kom WHERE komkeyi IN (" + std::to_string(kDinnerSetText) + ", " +
                     std::to_string(kDinnerSetTables) + ") AND komkavkeyi = " + std::to_string(variant));
    };
    EXPECT_EQ(copiesIn(kWest), "0");

    WidgetID window = 0;
    std::string to;
    std::vector<std::string> sources;
    KeepUnsavedForCloning();
    host->ScriptDo([&](IWindow *dialog) {
        window = dialog->GetDialogPanel()->GetWidgetID();
        to = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kCloneTo));
        sources = Drawn(dialog, kCloneSource);
        for (const std::string &row : sources)
            if (row.find("Dinner set") != std::string::npos)
                hostsim::user::ClickDrawnText(dialog, kCloneSource, psys::Utf8ToUtf16(row));
        hostsim::user::Click(dialog, kCloneAdd);
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kClone));
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(window, WidgetID(kCloneDialog));
    EXPECT_EQ(to, "Tableware north, Tableware west");
    EXPECT_EQ(sources,
              (std::vector<std::string>{"9001, Page element", "16500103, Cutlery set", "16500101, Dinner set"}));
    for (const int32_t variant : {kNorth, kWest}) {
        EXPECT_EQ(copiesIn(variant), "2") << variant;
        EXPECT_EQ(Query("SELECT count(*) FROM pro WHERE prokeyi = " + std::to_string(kDinnerSet) +
                        " AND prokavkeyi = " + std::to_string(variant)),
                  "1")
            << variant;
    }
    // The crop dialog over the dinner set's picture: its crop duplicated twice becomes two new
    // components of the dinner set with the picture's crop.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Plate pic..."));
    host->RunIdle(kIdleStep);
    // The two light-table buttons fill the image browser ("Asset light table"), shown first: the
    // picture component's image uses; then the dinner set's own and its articles' assets, of
    // which it has none, so the light table is emptied.
    {
        constexpr WidgetID kImageBrowser = 0xAD4CF, kBrowserThumbnails = 0xAD529, kAssetsOnLightTable = 0xAD539,
                           kComponentsOnLightTable = 0xAD547;
        host->HidePanel(kImageBrowser);
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickInPanel(kElementList, kComponentsOnLightTable));
        host->RunIdle(kIdleStep);
        NoAlerts();
        ASSERT_NE(host->Panel(kImageBrowser), nullptr);
        EXPECT_TRUE(host->Panel(kImageBrowser)->IsVisible(true)) << "shown first";
        EXPECT_EQ(DrawnInPanel(kImageBrowser, kBrowserThumbnails), std::vector<std::string>{"Red kettle"});
        ASSERT_TRUE(host->ClickInPanel(kElementList, kAssetsOnLightTable));
        host->RunIdle(kIdleStep);
        NoAlerts();
        EXPECT_EQ(DrawnInPanel(kImageBrowser, kBrowserThumbnails), std::vector<std::string>{});
        host->HidePanel(kImageBrowser);
        host->RunIdle(kIdleStep);
    }
    WidgetID cropWindow = 0;
    std::vector<std::string> cropRows;
    std::string info;
    host->ScriptDo([&](IWindow *dialog) {
        cropWindow = dialog->GetDialogPanel()->GetWidgetID();
        info = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kCropInfo));
        for (int i = 0; i < 2; ++i) {
            hostsim::user::ClickDrawnText(dialog, kCropList, u"Plate picture");
            hostsim::user::Click(dialog, kCropDuplicate);
        }
        cropRows = Drawn(dialog, kCropList);
        hostsim::user::Click(dialog, kOkButton);
    });
    // Each duplicate asked for in the component dialog, which offers a new asset component no
    // name: it is named there and confirmed.
    std::vector<WidgetID> edited;
    for (const char16_t *name : {u"Plate picture_1", u"Plate picture_2"})
        host->ScriptDo([&edited, name](IWindow *dialog) {
            edited.push_back(dialog->GetDialogPanel()->GetWidgetID());
            hostsim::user::Type(dialog, 0xAD51F, name);
            hostsim::user::Click(dialog, kOkButton);
        });
    // The new crops in this variant only.
    std::string otherVariants;
    host->ScriptDo([&](IWindow *dialog) {
        otherVariants = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText));
        hostsim::user::Click(dialog, kAlertNo);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kCropImages));
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(cropWindow, WidgetID(kCropDialog));
    EXPECT_EQ(edited, std::vector<WidgetID>(2, WidgetID(0xAD309))) << "the component dialog for each duplicate";
    // The dialog opens on the "<New>" row, whose rectangle is still empty.
    EXPECT_EQ(info, "Width: 0 Height: 0 Angle: 0 º") << "the New row chosen";
    EXPECT_EQ(cropRows,
              (std::vector<std::string>{"<New>", "Plate picture", "Plate picture_1", "Plate picture_2", "Name"}));
    EXPECT_EQ(otherVariants, "Do you want to create components for the other project variants as well?");
    EXPECT_EQ(Query("SELECT group_concat(kombezc || ' ' || komtyps || ' ' || komlf1i || ' ' || komtf1c, ' / ') FROM "
                    "(SELECT * FROM kom WHERE komprokeyi = 16500101 AND kombezc LIKE 'Plate picture_%' ORDER BY "
                    "kombezc)"),
              "Plate picture_1 3 16100001 Rarea=0.2500,0.1000,0.7500,0.6000; / Plate picture_2 3 16100001 "
              "Rarea=0.2500,0.1000,0.7500,0.6000;");
    EXPECT_EQ(Query("SELECT count(*) FROM kom WHERE kombezc LIKE 'Plate picture_%' AND komkavkeyi <> 16500011"), "0")
        << "No keeps them out of the other variants";
    // Each with the cropped picture as its preview, the same for both: a picture (PNG) of 600 by
    // 400 pixels, the crop's half of the 1200 by 800 kettle each way. Their image data is compared:
    // the picture's time chunks say when each was written.
    EXPECT_EQ(Query("SELECT count(*) || ' ' || count(DISTINCT hex(substr(thnthnb, instr(thnthnb, X'49444154'), "
                    "instr(thnthnb, X'74455874') - instr(thnthnb, X'49444154')))) || ' ' || "
                    "min(hex(substr(thnthnb, 7, 4))) "
                    "|| ' ' || min(hex(substr(thnthnb, 23, 8))) FROM thn WHERE thntyps = 5 AND thnobjkeyi IN (SELECT "
                    "komkeyi FROM kom WHERE kombezc LIKE 'Plate picture_%')"),
              "2 1 89504E47 0000025800000190");

    // The page layouts applied from the page layouts palette: the document is in three variants,
    // so the question of all variants comes; with two conflicts found by the server's check,
    // anything but Yes to the conflicts question applies nothing; without conflicts, or with Yes
    // to them, the element layouts question follows and the page layout is applied.
    host->ShowPanel(kPageLayouts);
    host->RunIdle(kIdleStep);
    std::vector<std::string> questions;
    const auto answer = [&](WidgetID button) {
        host->ScriptDo([&questions, button](IWindow *dialog) {
            questions.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText)));
            hostsim::user::Click(dialog, button);
        });
    };
    const auto layoutCalls = [&] {
        std::vector<std::string> calls;
        for (const std::string &call : s_standin->TakeSoapCalls())
            if (call.find("applyPageLayout") != std::string::npos || call.find("10103") != std::string::npos)
                calls.push_back(call.substr(0, call.find('(')));
        return calls;
    };
    ASSERT_EQ(s_standin->Control("soap layout-conflicts=2"), "ok\n");
    s_standin->TakeSoapCalls();
    answer(kAlertYes);
    answer(kAlertNo);
    ASSERT_TRUE(host->ClickInPanel(kPageLayouts, kApplyAssigned));
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(questions, (std::vector<std::string>{"Would you like to apply page layout in all project variants?",
                                                   "There are element layout conflicts before application of page "
                                                   "layout. Would you like to apply page layout?"}));
    const std::vector<std::string> declined = layoutCalls();
    ASSERT_EQ(s_standin->Control("soap layout-conflicts=0"), "ok\n");
    questions.clear();
    answer(kAlertYes);
    answer(kAlertNo);
    ASSERT_TRUE(host->ClickInPanel(kPageLayouts, kApplyAssigned));
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(questions, (std::vector<std::string>{"Would you like to apply page layout in all project variants?",
                                                   "Would you like apply all element layouts?"}));
    const std::vector<std::string> applied = layoutCalls();
    EXPECT_EQ(declined.size() + 1, applied.size())
        << ::testing::PrintToString(declined) << " " << ::testing::PrintToString(applied);
    EXPECT_EQ(std::count_if(declined.begin(), declined.end(),
                            [](const std::string &call) { return call.find("applyPageLayout") != std::string::npos; }),
              0);
    EXPECT_EQ(std::count_if(applied.begin(), applied.end(),
                            [](const std::string &call) { return call.find("applyPageLayout") != std::string::npos; }),
              1);
    // Yes to the conflicts goes on to the element layouts question and applies.
    ASSERT_EQ(s_standin->Control("soap layout-conflicts=2"), "ok\n");
    questions.clear();
    answer(kAlertYes);
    answer(kAlertYes);
    answer(kAlertNo);
    ASSERT_TRUE(host->ClickInPanel(kPageLayouts, kApplyAssigned));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(s_standin->Control("soap layout-conflicts=0"), "ok\n");
    NoAlerts();
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions.back(), "Would you like apply all element layouts?");
    const std::vector<std::string> despite = layoutCalls();
    EXPECT_EQ(std::count_if(despite.begin(), despite.end(),
                            [](const std::string &call) { return call.find("applyPageLayout") != std::string::npos; }),
              1)
        << ::testing::PrintToString(despite);

    // The population, in number order from the dinner set on: the dinner set keeps its own
    // arrangement (free layout), the cutlery set goes through its element layout.
    EXPECT_TRUE(ItemsOfComponent(db, kDinnerSetTables).empty());
    std::vector<std::string> layouts;
    ASSERT_NO_FATAL_FAILURE(PopulateWithOwnLayouts(layouts));
    // The cutlery set after it goes through its layout: the server lays it out, once; the free
    // dinner set does not.
    std::vector<std::string> laidOut;
    for (const std::string &call : layouts)
        for (const char *element : {"elementKey=16500101,", "elementKey=16500103,"})
            if (call.find(element) != std::string::npos)
                laidOut.push_back(element);
    EXPECT_EQ(laidOut, std::vector<std::string>{"elementKey=16500103,"});
    // Placed by the element's arrangement below the live area's top (616 to 826), the tables
    // reach past its end at 806: they are taken off, the configured three pages are appended, and
    // the element is placed again on the second page: the layout's text frame on top, its picture
    // box (holding image 1) below it.
    const std::vector<PMRect> tables = BoundsOfComponent(db, kDinnerSetTables);
    ASSERT_EQ(tables.size(), 2u) << host->Dump(db);
    for (const PMRect &item : tables)
        EXPECT_EQ(item.Left(), 595 + 36) << "the second page's live area";
    EXPECT_EQ(std::min(tables.front().Top(), tables.back().Top()), 616);
    EXPECT_EQ(std::max(tables.front().Bottom(), tables.back().Bottom()), 826);
    ASSERT_EQ(host->Spreads(db).size(), 1u);
    EXPECT_EQ(host->Pages(db, host->Spreads(db).front()).size(), 4u);
    // The cutlery set was not moved over.
    EXPECT_EQ(Query("SELECT count(*) FROM kom WHERE komkeyi = 16500301 AND komkavkeyi IN (16500012, 16500013)"), "0");
    (void)kCropImages;
    (void)kCompList;
}

// The dinner set's kettle picture turned by each quarter, with a fixed 16:9 crop: OK in the crop
// dialog without a change shows the picture as stored with its angle and, once the document is
// saved, leaves every crop text exactly as it was.
TEST_F(ElementRunsHostTest, OkInTheCropDialogWithoutChangesKeepsTheCropTextOfEachTurn) {
    const std::string crop = "Rarea=0.1000,0.2000,0.4000,0.7000;fixed=1;ratio=16:9;";
    const std::vector<std::pair<int32_t, std::string>> turns = {
        {0, crop}, {90, "rot=90;" + crop}, {180, "rot=180;" + crop}, {270, "rot=270;" + crop}};
    for (const auto &[angle, text] : turns)
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi, "
            "komplas, komlf1i, komtf1c) VALUES (" + std::to_string(16500380 + angle / 90) +
            ", 16500011, 16500101, 0, 'Turn " + std::to_string(angle) + "', 1, 3, 0, 0, 16100001, '" + text + "')");
    ASSERT_NO_FATAL_FAILURE(OpenDocument("Tableware prices", kPriceList, kPriceListLayout, kPriceListFile, kBase, 1));
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    for (const auto &[angle, text] : turns) {
        SCOPED_TRACE(angle);
        const std::string name = "Turn " + std::to_string(angle);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, psys::Utf8ToUtf16(name)))
            << ::testing::PrintToString(DrawnInPanel(kElementList, kCompList));
        host->RunIdle(kIdleStep);
        std::string info;
        std::vector<std::string> rows;
        host->ScriptDo([&](IWindow *dialog) {
            info = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kCropInfo));
            rows = Drawn(dialog, kCropList);
            hostsim::user::Click(dialog, kOkButton);
        });
        ASSERT_TRUE(host->ClickInPanel(kElementList, kCropImages));
        host->RunIdle(kIdleStep);
        NoAlerts();
        // Opened on the "<New>" row: its empty rectangle with the stored picture's angle.
        EXPECT_EQ(info, "Width: 0 Height: 0 Angle: " + std::to_string(angle) + " º");
        EXPECT_EQ(rows, (std::vector<std::string>{"<New>", name, "Name"}));
    }
    ASSERT_TRUE(host->Save(db));
    NoAlerts();
    for (const auto &[angle, text] : turns)
        EXPECT_EQ(Query("SELECT komtf1c FROM kom WHERE komkeyi = " + std::to_string(16500380 + angle / 90)), text)
            << angle;
    EXPECT_EQ(Query("SELECT count(*) FROM kom WHERE komprokeyi = 16500101 AND kombezc LIKE 'Turn %'"), "4")
        << "no crop made";
}

// The dinner set's two components cloned into the project's three other variants: the progress
// shows the six pairs, components outside and variants inside, each with its share; a cancel
// pressed on the third pair ends the clone after it with the cancel's error, the dialog staying
// open, the text copied into the three variants and the tables into none; OK again copies both.
TEST_F(ElementRunsHostTest, CloningShowsEachPairsProgressAndACancelEndsItAfterThatPair) {
    constexpr int32_t kSouth = 16500014;
    AddVariant(kSouth, "Tableware south");
    // The dinner set's text and tables only.
    Sql("DELETE FROM kom WHERE komkeyi = 16500399");
    // Both placed in the price list, which the north variant's copies keep.
    Sql("UPDATE kom SET komplas = 1, komdokkeyi = " + std::to_string(kPriceList) + " WHERE komkeyi IN (" +
        std::to_string(kDinnerSetText) + ", " + std::to_string(kDinnerSetTables) + ")");
    // The price list's file of the north variant, open in the host behind the base variant's.
    constexpr int32_t kNorthFile = 16570310;
    Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (" +
        std::to_string(kNorthFile) + ", 16570200, 16500012, NULL, '', 1)");
    // The placeholders evaluated at the opening are those of this copy, which knows the variant.
    ASSERT_EQ(s_standin->Control("soap placeholders-database=" + m_database), "ok\n");
    ASSERT_NO_FATAL_FAILURE(OpenDocument("Tableware north", kPriceList, kPriceListLayout, kNorthFile, kNorth, 1));
    IDataBase *north = db;
    NoAlerts();
    ASSERT_NO_FATAL_FAILURE(OpenDocument("Tableware prices", kPriceList, kPriceListLayout, kPriceListFile, kBase, 1));
    ASSERT_NE(db, north);
    ASSERT_TRUE(host->IsOpen(north));
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    hostsim::HostAlerts &progress = hostsim::HostAlerts::Get();
    // Each pair's work takes longer than the display's shortest time between two updates.
    progress.SetTaskMilliseconds(400);
    // The copy's tasks and their shares shown since the bars counted.
    const auto copyTasks = [&progress](size_t since) {
        std::vector<std::pair<std::string, int32_t>> tasks;
        for (size_t b = since; b < progress.Bars().size(); ++b) {
            const hostsim::ProgressRecord &bar = progress.Bars()[b];
            for (size_t t = 0; t < bar.tasks.size() && t < bar.positions.size(); ++t)
                tasks.emplace_back(bar.tasks[t], bar.positions[t]);
        }
        return tasks;
    };
    const auto copies = [&](int32_t component) {
        return Query("SELECT group_concat(komkavkeyi) FROM (SELECT komkavkeyi FROM kom WHERE komkeyi = " +
                     std::to_string(component) + " AND komkavkeyi <> 16500011 ORDER BY komkavkeyi)");
    };
    std::string to, error, textAfterCancel, tablesAfterCancel;
    size_t northAfterCancel = 0;
    std::vector<std::pair<std::string, int32_t>> cancelled, copied;
    KeepUnsavedForCloning();
    host->ScriptDo([&](IWindow *dialog) {
        to = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kCloneTo));
        for (const std::string &row : Drawn(dialog, kCloneSource))
            if (row.find("Dinner set") != std::string::npos)
                hostsim::user::ClickDrawnText(dialog, kCloneSource, psys::Utf8ToUtf16(row));
        hostsim::user::Click(dialog, kCloneAdd);
        size_t since = progress.Bars().size();
        progress.CancelOnTask("(3 of 6)");
        hostsim::user::Click(dialog, kOkButton);
        progress.CancelOnTask("");
        progress.SetCancelled(false);
        cancelled = copyTasks(since);
        textAfterCancel = copies(kDinnerSetText);
        tablesAfterCancel = copies(kDinnerSetTables);
        northAfterCancel = ItemsOfComponent(north, kDinnerSetTables).size();
        since = progress.Bars().size();
        hostsim::user::Click(dialog, kOkButton);
        copied = copyTasks(since);
    });
    host->ScriptDo([&](IWindow *dialog) {
        error = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText));
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kClone));
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(to, "Tableware north, Tableware south, Tableware west");
    const std::vector<std::pair<std::string, int32_t>> checks = {
        {"Checking of matching of components ...", 16}, {"Checking of matching of components ...", 33},
        {"Checking of matching of components ...", 50}, {"Checking of matching of components ...", 66},
        {"Checking of matching of components ...", 83}, {"Checking of matching of components ...", 100}};
    std::vector<std::pair<std::string, int32_t>> expected = checks;
    const std::vector<std::pair<std::string, int32_t>> pairs = {
        {"Copy component: Dinner set text (1 of 6)", 16},   {"Copy component: Dinner set text (2 of 6)", 33},
        {"Copy component: Dinner set text (3 of 6)", 50},   {"Copy component: Dinner set tables (4 of 6)", 66},
        {"Copy component: Dinner set tables (5 of 6)", 83}, {"Copy component: Dinner set tables (6 of 6)", 100}};
    expected.insert(expected.end(), pairs.begin(), pairs.begin() + 3);
    EXPECT_EQ(cancelled, expected);
    EXPECT_EQ(error, "Operation has been cancelled by user.");
    EXPECT_EQ(textAfterCancel, "16500012,16500013,16500014");
    EXPECT_EQ(tablesAfterCancel, "");
    // The second OK (the dialog was still open for it) copies every pair, then places the tables'
    // copy in the open north document.
    expected = checks;
    expected.insert(expected.end(), pairs.begin(), pairs.end());
    expected.emplace_back("Place component Dinner set tables: (1 of 1)", 100);
    EXPECT_EQ(copied, expected);
    EXPECT_EQ(copies(kDinnerSetText), "16500012,16500013,16500014");
    EXPECT_EQ(copies(kDinnerSetTables), "16500012,16500013,16500014");
    EXPECT_EQ(northAfterCancel, 0u) << "a cancelled copy updates no open document";
    // The open north document is brought up to date: the tables' copy, placed in the price list,
    // stands on its page as in the base variant's document, which stays in front.
    const std::vector<PMRect> tables = BoundsOfComponent(db, kDinnerSetTables);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables.front().Top(), 580.0);
    EXPECT_EQ(BoundsOfComponent(north, kDinnerSetTables), tables);
    EXPECT_EQ(host->FrontDocument(), db);
    // The tables' layout goes over as it is stored, with its checksum.
    EXPECT_EQ(Query("SELECT count(*) FROM kom c JOIN kom s ON s.komkeyi = c.komkeyi AND s.komkavkeyi = 16500011 "
                    "WHERE c.komkeyi = 16570301 AND c.komkavkeyi <> 16500011 AND c.komchki = s.komchki AND "
                    "s.komchki <> 0"),
              "3");
    EXPECT_EQ(Query("SELECT count(*) FROM blo c JOIN blo s ON s.bloobjkeyi = c.bloobjkeyi AND s.blotyps = 2 AND "
                    "s.blokavkeyi = 16500011 WHERE c.bloobjkeyi = 16570301 AND c.blotyps = 2 AND c.blokavkeyi <> "
                    "16500011 AND c.bloblob = s.bloblob"),
              "3");
}

// "Clone components" over a modified document asks first whether to save it, since the cloning
// reads the components from the database: No opens the dialog over the unsaved document, Yes saves
// it first; an unmodified document is asked nothing.
TEST_F(ElementRunsHostTest, CloningAModifiedDocumentOffersToSaveItFirst) {
    ASSERT_NO_FATAL_FAILURE(OpenDocument("Tableware prices", kPriceList, kPriceListLayout, kPriceListFile, kBase, 1));
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    host->TextFrame(db, host->LayerOf(db), PMRect(0, 200, 300, 300));
    ASSERT_TRUE(host->IsModified(db));
    for (const WidgetID answer : {kAlertNo, kAlertYes}) {
        std::string question;
        WidgetID window = 0;
        host->ScriptDo([&](IWindow *dialog) {
            question = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText));
            hostsim::user::Click(dialog, answer);
        });
        host->ScriptDo([&](IWindow *dialog) {
            window = dialog->GetDialogPanel()->GetWidgetID();
            hostsim::user::Click(dialog, kCancelButton);
        });
        ASSERT_TRUE(host->ClickInPanel(kElementList, kClone));
        host->RunIdle(kIdleStep);
        NoAlerts();
        EXPECT_EQ(host->CountScriptSteps(), 0u) << answer;
        EXPECT_EQ(question, "The document has been modified. Do you want to save the document and the components "
                            "before cloning (or copying)?");
        EXPECT_EQ(window, WidgetID(kCloneDialog)) << answer;
        EXPECT_EQ(host->IsModified(db), answer == kAlertNo) << answer;
    }
    // Saved, nothing is asked.
    WidgetID window = 0;
    host->ScriptDo([&](IWindow *dialog) {
        window = dialog->GetDialogPanel()->GetWidgetID();
        hostsim::user::Click(dialog, kCancelButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kClone));
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(window, WidgetID(kCloneDialog));
}

// The clone dialog's trees by mode, once the dinner set's text was cloned into both other variants
// and its tables into neither: cloning lists what some variant lacks, updating what some variant has,
// the copy list shows only what was moved over in mode 0 and the copies there are besides in the
// others. A node expanded in the source tree is expanded in the copy list too, and both stay
// expanded, and the selection stays, when a new mode reloads the trees.
TEST_F(ElementRunsHostTest, TheCloneDialogsTreesFollowTheModeAndKeepExpansionAndSelectionOverAReload) {
    constexpr WidgetID kMode = 710012, kCloneRemove = 710018;
    Sql("DELETE FROM kom WHERE komkeyi = 16500399");
    Sql("UPDATE kom SET komtyps = 1 WHERE komkeyi = " + std::to_string(kDinnerSetText));
    ASSERT_NO_FATAL_FAILURE(OpenDocument("Tableware prices", kPriceList, kPriceListLayout, kPriceListFile, kBase, 1));
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);

    // The text cloned first, through the dialog.
    KeepUnsavedForCloning();
    host->ScriptDo([&](IWindow *dialog) {
        ASSERT_TRUE(hostsim::user::ClickIconBeforeText(dialog, kCloneSource, u"16500101, Dinner set"));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kCloneSource, u"16500300, Dinner set text"));
        hostsim::user::Click(dialog, kCloneAdd);
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kClone));
    host->RunIdle(kIdleStep);
    NoAlerts();
    ASSERT_EQ(Query("SELECT group_concat(komkavkeyi) FROM (SELECT komkavkeyi FROM kom WHERE komkeyi = " +
                    std::to_string(kDinnerSetText) + " ORDER BY komkavkeyi)"),
              "16500011,16500012,16500013");

    using Rows = std::vector<std::string>;
    struct Shown {
        Rows source, copies;
    };
    std::vector<Shown> byMode;
    Rows closed;
    bool addAfterSelection = false, addAfterReload = false, removeAfterAdd = true, removeAfterChoice = false;
    Rows copiesAfterAdd;
    KeepUnsavedForCloning();
    host->ScriptDo([&](IWindow *dialog) {
        closed = Drawn(dialog, kCloneSource);
        ASSERT_TRUE(hostsim::user::ClickIconBeforeText(dialog, kCloneSource, u"16500101, Dinner set"));
        byMode.push_back({Drawn(dialog, kCloneSource), Drawn(dialog, kCloneCopies)});
        for (int32_t mode : {1, 2, 3}) {
            ASSERT_TRUE(hostsim::user::Choose(dialog, kMode, mode)) << mode;
            byMode.push_back({Drawn(dialog, kCloneSource), Drawn(dialog, kCloneCopies)});
        }
        ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kCloneSource, u"16500101, Dinner set"));
        addAfterSelection = hostsim::user::Find(dialog, kCloneAdd)->IsEnabled();
        // "For updating content": both trees reload.
        ASSERT_TRUE(hostsim::user::Choose(dialog, kMode, 1));
        addAfterReload = hostsim::user::Find(dialog, kCloneAdd)->IsEnabled();
        byMode.push_back({Drawn(dialog, kCloneSource), Drawn(dialog, kCloneCopies)});
        hostsim::user::Click(dialog, kCloneAdd);
        copiesAfterAdd = Drawn(dialog, kCloneCopies);
        removeAfterAdd = hostsim::user::Find(dialog, kCloneRemove)->IsEnabled();
        // A component chosen in the source tree is chosen in the copy list too.
        ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kCloneSource, u"16500300, Dinner set text"));
        removeAfterChoice = hostsim::user::Find(dialog, kCloneRemove)->IsEnabled();
        hostsim::user::Click(dialog, kCancelButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kClone));
    host->RunIdle(kIdleStep);
    NoAlerts();
    const Rows elements = {"9001, Page element", "16500103, Cutlery set", "16500101, Dinner set"};
    EXPECT_EQ(closed, elements);
    const auto with = [&elements](std::initializer_list<const char *> components) {
        Rows rows = elements;
        rows.insert(rows.end(), components.begin(), components.end());
        return rows;
    };
    const char *const text = "16500300, Dinner set text", *const tables = "16570301, Dinner set tables";
    const Shown expected[] = {
        {with({tables}), with({})},             // for cloning
        {with({text}), with({text})},           // for updating content
        {with({text, tables}), with({text})},   // for cloning/updating
        {with({text, tables}), with({text, tables})}, // the separator: everything
        {with({text}), with({text})},           // updating again, reloaded with the set selected
    };
    ASSERT_EQ(byMode.size(), std::size(expected));
    for (size_t m = 0; m < byMode.size(); ++m) {
        EXPECT_EQ(byMode[m].source, expected[m].source) << m;
        EXPECT_EQ(byMode[m].copies, expected[m].copies) << m;
    }
    EXPECT_TRUE(addAfterSelection);
    EXPECT_TRUE(addAfterReload) << "the selection stays over the reload";
    // The set moved over takes both components into the copy list, still expanded.
    EXPECT_EQ(copiesAfterAdd, with({text, tables}));
    // The set chosen in the source selects it in the copy list, then the components chosen there
    // (none) replace that selection.
    EXPECT_FALSE(removeAfterAdd);
    EXPECT_TRUE(removeAfterChoice);
}

// Three elements laid out by their element layouts on the server (from this test's copy): the
// dinner and cutlery sets by a layout whose one raster component puts their tables 100 points
// below the element's point, each below the one before; the glass set by a layout whose text
// fits the page: its story frame, low on the page, is cut at the live area's bottom and the rest
// of its text goes on in a new frame threaded to it on the next page, which the run appends. A
// frame narrowed by hand is read back before the next run and laid out narrowed again.
TEST_F(ElementRunsHostTest, ThreeElementsLaidOutByTheirLayoutsWithTheTextGoingOnOnAnAppendedPage) {
    LayOutThreeSets();
    ASSERT_NO_FATAL_FAILURE(OpenDocument("Tableware prices", kPriceList, kPriceListLayout, kPriceListFile, kBase, 1));
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"))
        << ::testing::PrintToString(DrawnInPanel(kElementList, kElementTree));
    host->RunIdle(kIdleStep);
    std::vector<std::string> layouts;
    ASSERT_NO_FATAL_FAILURE(PopulateWithOwnLayouts(layouts));
    // Each element laid out once by the server, in number order.
    std::vector<std::string> laidOut;
    for (const std::string &call : layouts)
        laidOut.push_back(call.substr(call.find("elementKey="), 19));
    EXPECT_EQ(laidOut, (std::vector<std::string>{"elementKey=16500101", "elementKey=16500103",
                                                 "elementKey=16500104"}));
    // The tables 100 points below each element's point: the dinner set's at the live area's top,
    // the cutlery set's below the dinner set's (346).
    const auto top = [&](int32_t component) {
        const std::vector<PMRect> items = BoundsOfComponent(db, component);
        double found = items.empty() ? -1 : items.front().Top();
        for (const PMRect &item : items)
            found = std::min(found, item.Top());
        return found;
    };
    EXPECT_EQ(top(kDinnerSetTables), 36 + 100) << host->Dump(db);
    EXPECT_EQ(top(kCutleryTables), 346 + 100);
    // The glass set's story below them (656 + 130) is cut at the live area's bottom; three
    // pages are appended and the story goes on at the second page's live area, 130 points down
    // as on its raster, in a frame threaded to the first that holds the rest of the text.
    ASSERT_EQ(host->Spreads(db).size(), 1u);
    EXPECT_EQ(host->Pages(db, host->Spreads(db).front()).size(), 4u);
    std::vector<UID> story = ItemsOfComponent(db, kGlassStory);
    ASSERT_EQ(story.size(), 2u) << host->Dump(db);
    std::sort(story.begin(), story.end(), [&](UID a, UID b) {
        return hostsim::HostLayout::GetPasteboardBounds(db, a).Left() <
               hostsim::HostLayout::GetPasteboardBounds(db, b).Left();
    });
    const PMRect cut = hostsim::HostLayout::GetPasteboardBounds(db, story[0]);
    const PMRect next = hostsim::HostLayout::GetPasteboardBounds(db, story[1]);
    EXPECT_EQ(cut, PMRect(36, 786, 236, 806));
    EXPECT_EQ(next.Left(), 595 + 36);
    EXPECT_NEAR(next.Top(), 36 + 130, 1e-6);
    // Grown from one point until the rest fits, to the tenth of a point: 33 characters of 6
    // points go on a line of the 200 points, so "field ... hand", "every ... the", "shop ... of"
    // and "flavour." take four lines of 12 points.
    EXPECT_NEAR(next.Height(), 4 * 12, 1e-9) << "grown from one point to hold the rest";
    const UID text = hostsim::HostText::StoryOfFrame(db, story[0]);
    ASSERT_EQ(hostsim::HostText::StoryOfFrame(db, story[1]), text) << "threaded";
    const std::vector<hostsim::ColumnSpan> spans = hostsim::HostText::GetColumnSpans(db, text);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_GT(spans.front().span, 0) << "the first frame keeps the text's start";
    EXPECT_GE(spans.back().start + spans.back().span + 1,
              static_cast<int32_t>(hostsim::HostText::GetText(db, text).size()))
        << "the rest fits the new frame";

    // Narrowed on the page, the dinner set's tables are read back from their own items before
    // the next run takes them off: laid out again, they keep the narrower layout. The plate
    // picture, which is not on the page, keeps its row as stored.
    const std::string plate = "SELECT komwidi || ',' || komheii || ',' || komchki || ',' || komplas FROM kom WHERE "
                              "komkeyi = 16500399 AND komkavkeyi = 16500011";
    const std::string plateBefore = Query(plate);
    // Each of its items a quarter narrower towards the live area's left edge.
    const auto narrowed = [](double x) { return 36 + (x - 36) * 0.75; };
    for (UID item : ItemsOfComponent(db, kDinnerSetTables)) {
        if (hostsim::HostLayout::GetChildren(db, item).empty())
            continue;
        const PMRect at = hostsim::HostLayout::GetPasteboardBounds(db, item);
        UIDList one(db);
        one.Append(item);
        ASSERT_EQ(hostsim::ResizeItemsToBounds(
                      one, PMRect(narrowed(at.Left()), at.Top(), narrowed(at.Right()), at.Bottom()), PMMatrix()),
                  kSuccess);
    }
    ASSERT_EQ(Enclosing(BoundsOfComponent(db, kDinnerSetTables)), PMRect(36, 136, 186, 346)) << host->Dump(db);
    layouts.clear();
    ASSERT_NO_FATAL_FAILURE(PopulateWithOwnLayouts(layouts));
    EXPECT_EQ(layouts.size(), 3u);
    EXPECT_EQ(Enclosing(BoundsOfComponent(db, kDinnerSetTables)), PMRect(36, 136, 186, 346)) << host->Dump(db);
    EXPECT_EQ(Query(plate), plateBefore);
}

// The glass set laid out by the price box as well: below the cutlery set (its tables ending at
// 656) the 210 points of the layout no longer fit the live area, which ends at 806, so the
// configured pages are appended and the glass set's tables go to the second page, laid out at its
// live area's top as the dinner set's were on the first.
TEST_F(ElementRunsHostTest, ALayoutNotFittingBelowThePreviousElementGoesToTheTopOfAnAppendedPage) {
    constexpr int32_t kGlassTables = 16570305;
    LayOutThreeSets();
    Sql("UPDATE pro SET prorafkeyi = " + std::to_string(kPriceBox) + " WHERE prokeyi = " + std::to_string(kGlassSet));
    AddPart(kGlassTables, kGlassSet, 2, kTables, kDinnerSetTables, kBase);
    ASSERT_NO_FATAL_FAILURE(OpenDocument("Tableware prices", kPriceList, kPriceListLayout, kPriceListFile, kBase, 1));
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    std::vector<std::string> layouts;
    ASSERT_NO_FATAL_FAILURE(PopulateWithOwnLayouts(layouts));
    EXPECT_EQ(layouts.size(), 3u);
    EXPECT_EQ(Enclosing(BoundsOfComponent(db, kDinnerSetTables)), PMRect(36, 136, 236, 346)) << host->Dump(db);
    EXPECT_EQ(Enclosing(BoundsOfComponent(db, kCutleryTables)), PMRect(36, 446, 236, 656));
    EXPECT_EQ(Enclosing(BoundsOfComponent(db, kGlassTables)), PMRect(595 + 36, 136, 595 + 236, 346));
    EXPECT_TRUE(ItemsOfComponent(db, kGlassStory).empty()) << "no raster component of its category";
    ASSERT_EQ(host->Spreads(db).size(), 1u);
    EXPECT_EQ(host->Pages(db, host->Spreads(db).front()).size(), 4u);
}

// The cutlery set's layout fails on the server: its error is shown once and the run goes on with
// the glass set below the dinner set, which stays where it was laid out. Run again, the glass
// set's story goes on on an appended page as before, and its heading, repeated on every page its
// text goes on to, is copied there above it; the story is marked as continued.
TEST_F(ElementRunsHostTest, AFailingLayoutIsShownAndTheRunGoesOnAndARepeatedHeadingGoesOnWithTheText) {
    constexpr int32_t kHeading = 16500072, kHeadingRaster = 14700998, kGlassHeading = 16570304;
    LayOutThreeSets();
    AddRaster(kHeadingRaster, kStoryLayout, kHeading, 0, 20, 0x8000, 19101006);
    AddPart(kGlassHeading, kGlassSet, 1, kHeading, 19101006, 19100200);
    ASSERT_NO_FATAL_FAILURE(OpenDocument("Tableware prices", kPriceList, kPriceListLayout, kPriceListFile, kBase, 1));
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    const auto elementsAsked = [](const std::vector<std::string> &calls) {
        std::vector<std::string> asked;
        for (const std::string &call : calls)
            asked.push_back(call.substr(call.find("elementKey="), 19));
        return asked;
    };
    ASSERT_EQ(s_standin->Control("soap fail=EleLayoutService.applyElementLayout:2"), "ok\n");
    // One error box: a second one would be left open without a script step.
    WidgetID shown = 0;
    std::string message, details;
    host->ScriptDo([&](IWindow *dialog) {
        shown = dialog->GetDialogPanel()->GetWidgetID();
        message = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText));
        details = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kErrorDetails));
        hostsim::user::Click(dialog, kOkButton);
    });
    std::vector<std::string> layouts;
    ASSERT_NO_FATAL_FAILURE(PopulateWithOwnLayouts(layouts));
    EXPECT_EQ(elementsAsked(layouts), (std::vector<std::string>{"elementKey=16500101", "elementKey=16500103",
                                                                "elementKey=16500104"}));
    EXPECT_EQ(shown, WidgetID(kErrorBox));
    EXPECT_EQ(message, "SOAP Web service error. : faultcode: \"ns1:VWSError_99\", faultstring: \"failure asked for "
                       "by the test\"");
    EXPECT_NE(details.find("failure asked for by the test"), std::string::npos) << details;
    EXPECT_EQ(Enclosing(BoundsOfComponent(db, kDinnerSetTables)), PMRect(36, 136, 236, 346)) << host->Dump(db);
    EXPECT_TRUE(ItemsOfComponent(db, kCutleryTables).empty()) << host->Dump(db);
    for (const int32_t component : {kGlassStory, kGlassHeading})
        EXPECT_FALSE(ItemsOfComponent(db, component).empty()) << component << host->Dump(db);

    layouts.clear();
    ASSERT_NO_FATAL_FAILURE(PopulateWithOwnLayouts(layouts));
    EXPECT_EQ(elementsAsked(layouts), (std::vector<std::string>{"elementKey=16500101", "elementKey=16500103",
                                                                "elementKey=16500104"}));
    EXPECT_EQ(host->Pages(db, host->Spreads(db).front()).size(), 4u);
    const auto frame = [&](int32_t component) {
        const std::vector<UID> items = ItemsOfComponent(db, component);
        return items.size() == 1 ? hostsim::HostLayout::GetPasteboardBounds(db, items[0]) : PMRect();
    };
    // The heading at the glass set's point on the first page, its story cut at the live area.
    EXPECT_EQ(frame(kGlassHeading), PMRect(36, 656, 236, 676)) << host->Dump(db);
    std::vector<UID> story = ItemsOfComponent(db, kGlassStory);
    ASSERT_EQ(story.size(), 2u) << host->Dump(db);
    std::sort(story.begin(), story.end(), [&](UID a, UID b) {
        return hostsim::HostLayout::GetPasteboardBounds(db, a).Left() <
               hostsim::HostLayout::GetPasteboardBounds(db, b).Left();
    });
    // Laid out a second time from positions stored as 16.16 fixed point: equal to the point.
    const PMRect cut = hostsim::HostLayout::GetPasteboardBounds(db, story[0]);
    EXPECT_NEAR(cut.Left(), 36, 1e-6);
    EXPECT_NEAR(cut.Top(), 786, 1e-6);
    EXPECT_NEAR(cut.Right(), 236, 1e-6);
    EXPECT_NEAR(cut.Bottom(), 806, 1e-6);
    ASSERT_EQ(hostsim::HostText::StoryOfFrame(db, story[1]), hostsim::HostText::StoryOfFrame(db, story[0]));
    // On the next page a copy of the heading, made for the population, at the live area's top;
    // the story goes on 130 points down as on its raster, lowered by the gap between the two
    // parts' stored layouts: both hold the same story, so the continued part's top lies the
    // heading's 20 points above the repeated part's bottom, and the story goes 20 points lower
    // than without a heading (166).
    const std::string copy = Query("SELECT group_concat(komkeyi) FROM kom WHERE komkopi = " +
                                   std::to_string(kGlassHeading) + " AND komprokeyi = " + std::to_string(kGlassSet));
    ASSERT_FALSE(copy.empty());
    ASSERT_EQ(copy.find(','), std::string::npos) << "one copy: " << copy;
    EXPECT_EQ(frame(std::stoi(copy)), PMRect(631, 36, 831, 56));
    const PMRect next = hostsim::HostLayout::GetPasteboardBounds(db, story[1]);
    EXPECT_EQ(next.Left(), 631);
    EXPECT_NEAR(next.Top(), 36 + 130 + 20, 1e-6);
    // The story is marked as going on; the heading and its copy are not.
    ASSERT_TRUE(host->Save(db));
    NoAlerts();
    const auto flags = [&](const std::string &component) {
        return std::stoi(Query("SELECT komflgi FROM kom WHERE komkeyi = " + component + " AND komkavkeyi = 16500011"));
    };
    EXPECT_EQ(flags(std::to_string(kGlassStory)) & 0x100, 0x100);
    EXPECT_EQ(flags(std::to_string(kGlassHeading)) & 0x100, 0);
    EXPECT_EQ(flags(copy) & 0x100, 0);

    // The next run cuts the story's thread back and takes the population's copy out first. When
    // the host refuses to delete page items, the copy stays in the database with its items, the
    // user is told, and nothing is laid out again.
    EXPECT_EQ(flags(copy) & 0x80, 0x80) << "the population's copy";
    const std::string copyRows = "SELECT count(*) FROM kom WHERE komkeyi = " + copy;
    ASSERT_EQ(Query(copyRows), "1");
    message.clear();
    host->ScriptDo([&](IWindow *dialog) {
        message = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText));
        hostsim::user::Click(dialog, kOkButton);
    });
    constexpr ClassID kDeleteItems = 0xF03;
    host->SetCommandClassResult(kDeleteItems, kFailure);
    s_standin->TakeSoapCalls();
    ASSERT_TRUE(host->ClickInPanel(kElementList, kAutoPopulate));
    host->RunIdle(kIdleStep);
    host->SetCommandClassResult(kDeleteItems, kSuccess);
    NoAlerts();
    EXPECT_EQ(message.rfind("Command failed.", 0), 0u) << message;
    EXPECT_EQ(Query(copyRows), "1") << "kept while its items are on the page";
    EXPECT_EQ(ItemsOfComponent(db, std::stoi(copy)).size(), 1u) << host->Dump(db);
    for (const std::string &call : s_standin->TakeSoapCalls())
        EXPECT_NE(call.rfind("EleLayoutService.applyElementLayout(", 0), 0u) << call;

    // With the host deleting again, the story's thread is cut back to its first frame before its
    // items are taken off: a frame threaded on after the story's last one, which belongs to no
    // component, goes with it instead of keeping the story on a page of its own. The copy goes,
    // and the run lays the story out on two frames again.
    const UID added = host->TextFrame(db, host->LayerOf(db), PMRect(1226, 36, 1426, 86));
    ASSERT_NE(added, kInvalidUID);
    ASSERT_TRUE(host->ThreadFrames(db, story[1], added));
    ASSERT_EQ(hostsim::HostText::GetStoryFrames(db, hostsim::HostText::StoryOfFrame(db, added)).size(), 3u);
    layouts.clear();
    ASSERT_NO_FATAL_FAILURE(PopulateWithOwnLayouts(layouts));
    EXPECT_EQ(Query(copyRows), "0");
    EXPECT_EQ(host->Dump(db).find("Frame #" + std::to_string(added) + " "), std::string::npos) << host->Dump(db);
    EXPECT_EQ(ItemsOfComponent(db, kGlassStory).size(), 2u) << host->Dump(db);
}

// The next document of the catalogue starts on page 3: of the three pages configured only one
// is appended after the price list's page, which says that not all could be; the run then ends
// with the alert, the tables taken off the first page and not placed again. An image dragged from
// the image browser onto the page then becomes an asset component of the current element, or with
// Control held a box of its own.
TEST_F(ElementRunsHostTest, PagesStopBeforeTheNextDocumentAndThePopulationEndsWithItsAlert) {
    Sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) "
        "VALUES (16570199, 16500011, 16500010, 'Tableware extras', 3, 4, 1, '', 16500050)");
    // The cutlery set stored with the dinner set's number; opened with Shift and Alt held the
    // document is not updated, so the numbers are not given again by position and the
    // population tells that the later one is left out.
    Sql("UPDATE pro SET pronums = 1 WHERE prokeyi = 16500103 AND prokavkeyi = 16500011");
    // The diameters of the fork and the spoon, for sizing an asset frame below.
    Sql("UPDATE art SET artvf2c = '4' WHERE artkeyi = 16500202; UPDATE art SET artvf2c = '0' WHERE artkeyi = 16500203");
    host->HoldModifierKeys(true, true, false);
    OpenDocument("Tableware prices", kPriceList, kPriceListLayout, kPriceListFile, kBase, 1);
    host->HoldModifierKeys(false, false, false);
    ASSERT_FALSE(HasFatalFailure());
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    std::string notice;
    host->ScriptDo([&](IWindow *dialog) {
        notice = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText));
        hostsim::user::Click(dialog, kOkButton);
    });
    std::string alert;
    host->ScriptDo([&](IWindow *dialog) {
        alert = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText));
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kAutoPopulate));
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(notice, "An element without a number, or with the number of an earlier element, is left out.");
    EXPECT_EQ(alert, "Pages can not be created automatically because working page range exists already");
    ASSERT_EQ(host->Spreads(db).size(), 1u);
    EXPECT_EQ(host->Pages(db, host->Spreads(db).front()).size(), 2u);
    EXPECT_TRUE(BoundsOfComponent(db, kDinnerSetTables).empty()) << host->Dump(db);

    // The red kettle dragged out of the image browser onto the page with the dinner set current.
    constexpr WidgetID kImageBrowser = 0xAD4CF, kBrowserThumbnails = 0xAD529, kFind = 0xAD52B,
                       kFirstRowValue = 0xAD553 + 6, kThumbnailArea = 0xAD003;
    host->ShowPanel(kImageBrowser);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->TypeInPanel(kImageBrowser, kFirstRowValue, u"Red kettle"));
    ASSERT_TRUE(host->ClickInPanel(kImageBrowser, kFind));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kImageBrowser, kBrowserThumbnails, u"Red kettle"));
    host->RunIdle(kIdleStep);
    SysPoint from{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kImageBrowser, kBrowserThumbnails, u"Red kettle", from));
    InterfacePtr<IPanelControlData> parts(host->PanelWidget(kImageBrowser, kBrowserThumbnails),
                                          IPanelControlData::kDefaultIID);
    IControlView *area = parts ? parts->FindWidget(kThumbnailArea, 9999) : nullptr;
    ASSERT_NE(area, nullptr);
    IControlView *page = hostsim::ui::LayoutViewOf(hostsim::HostDocuments::Get().GetWindow(db, 0));
    ASSERT_NE(page, nullptr);
    InterfacePtr<IControlView> window(hostsim::ui::HostDrawing::Get().WindowFor(page), IControlView::kDefaultIID);
    ASSERT_TRUE(window);
    const PMRect frame = window->GetFrame(), bounds = page->GetBBox();
    const SysPoint onto{int32_t(frame.Left() + bounds.Right() - 40),
                        int32_t(frame.Top() + (bounds.Top() + bounds.Bottom()) / 2)};
    // It becomes a new asset component of the dinner set, named after the image, placed with its
    // corner 50 points up and left of the drop point at the image's size (the host keeps a drop's
    // point across within the spread's pages, so only its height is the mouse's); undo takes the
    // placement back.
    const std::string asset = "SELECT group_concat(komkeyi) FROM kom WHERE komprokeyi = 16500101 AND komtyps = 3 "
                              "AND komlf1i = 16100001 AND kombezc = 'Red kettle'";
    ASSERT_EQ(Query(asset), "");
    const UID layer = host->LayerOf(db);
    const size_t itemsBefore = hostsim::HostLayout::GetChildren(db, layer).size();
    const hostsim::ui::DragOutcome dropped = host->DragAndDrop(area, from, {onto});
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_TRUE(dropped.accepted && dropped.dropped) << dropped.started << dropped.accepted << dropped.dropped;
    const std::string made = Query(asset);
    ASSERT_FALSE(made.empty());
    ASSERT_EQ(made.find(','), std::string::npos) << made;
    const std::vector<UID> kettle = ItemsOfComponent(db, std::stoi(made));
    ASSERT_EQ(kettle.size(), 1u) << host->Dump(db);
    hostsim::ui::SyncLayoutWindowViews();
    const double droppedY = onto.v - hostsim::HostFrontView::GetOrigin().Y();
    const PMRect box = hostsim::HostLayout::GetPasteboardBounds(db, kettle[0]);
    EXPECT_NEAR(box.Top(), droppedY - 50, 1e-6);
    EXPECT_NEAR(box.Width(), 288, 1e-6);
    EXPECT_NEAR(box.Height(), 192, 1e-6);

    // "Set image size automatically" on the kettle chosen in the element list, with the fork
    // picked in the article list: its diameter 4 (mm) widened by 50 % on each side makes the frame
    // a square of 8 mm (22.677 pt). The spoon's 0 is no size: refused with its message, the frame
    // kept. The host's undo takes the size back (its two steps), before the placement's below.
    {
        constexpr WidgetID kArticles = 0xAD4DD, kArticleRows = 0xAD515, kImageSizeAuto = 0xAD555;
        host->ShowPanel(kArticles);
        host->RunIdle(kIdleStep);
        const auto pick = [&](const std::string &article) {
            for (const std::string &text : DrawnInPanel(kArticles, kArticleRows))
                if (text.find(article) != std::string::npos)
                    return host->ClickDrawnTextInPanel(kArticles, kArticleRows, psys::Utf8ToUtf16(text));
            return false;
        };
        ASSERT_TRUE(pick("Fork")) << ::testing::PrintToString(DrawnInPanel(kArticles, kArticleRows));
        host->RunIdle(kIdleStep);
        const std::vector<std::string> parts = DrawnInPanel(kElementList, kCompList);
        const auto kettleRow = std::find_if(parts.begin(), parts.end(),
                                            [](const std::string &text) { return text.rfind("Red ", 0) == 0; });
        ASSERT_NE(kettleRow, parts.end()) << ::testing::PrintToString(parts);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, psys::Utf8ToUtf16(*kettleRow)));
        host->RunIdle(kIdleStep);
        IControlView *sizeButton = host->PanelWidget(kElementList, kImageSizeAuto);
        ASSERT_TRUE(sizeButton && sizeButton->IsEnabled()) << "one placed asset and one article";
        ASSERT_TRUE(host->ClickInPanel(kElementList, kImageSizeAuto));
        host->RunIdle(kIdleStep);
        NoAlerts();
        const PMRect fitted = hostsim::HostLayout::GetPasteboardBounds(db, kettle[0]);
        EXPECT_NEAR(fitted.Width(), 8 * 72 / 25.4, 1e-3);
        EXPECT_NEAR(fitted.Height(), 8 * 72 / 25.4, 1e-3);
        ASSERT_TRUE(pick("Spoon"));
        host->RunIdle(kIdleStep);
        std::string refused;
        host->ScriptDo([&](IWindow *dialog) {
            refused = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText));
            hostsim::user::Click(dialog, kOkButton);
        });
        ASSERT_TRUE(host->ClickInPanel(kElementList, kImageSizeAuto));
        host->RunIdle(kIdleStep);
        NoAlerts();
        EXPECT_EQ(refused, "No valid value for the image size.");
        EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(db, kettle[0]), fitted);
        for (int i = 0; i < 2 && hostsim::HostLayout::GetPasteboardBounds(db, kettle[0]) != box; ++i)
            ASSERT_TRUE(host->Undo(db));
        EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(db, kettle[0]), box);
        EXPECT_FALSE(ItemsOfComponent(db, std::stoi(made)).empty()) << "still placed";
    }
    ASSERT_TRUE(host->Undo(db));
    EXPECT_TRUE(ItemsOfComponent(db, std::stoi(made)).empty());
    EXPECT_EQ(hostsim::HostLayout::GetChildren(db, layer).size(), itemsBefore);
    // With Control held the image is placed alone: a box of its own at the same point, and no
    // component made.
    host->HoldModifierKeys(false, false, true);
    const hostsim::ui::DragOutcome alone = host->DragAndDrop(area, from, {onto});
    host->RunIdle(kIdleStep);
    host->HoldModifierKeys(false, false, false);
    NoAlerts();
    EXPECT_TRUE(alone.accepted && alone.dropped) << alone.started << alone.accepted << alone.dropped;
    EXPECT_EQ(Query(asset), made);
    EXPECT_EQ(Query("SELECT count(*) FROM kom WHERE komlf1i = 16100001 AND komtyps = 3"), "2")
        << "the plate picture and the one made above";
    const std::vector<UID> items = hostsim::HostLayout::GetChildren(db, layer);
    ASSERT_EQ(items.size(), itemsBefore + 1) << host->Dump(db);
    const UID single = items.back();
    EXPECT_TRUE(ItemsOfComponent(db, std::stoi(made)).empty());
    EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(db, single), box);
    ASSERT_TRUE(host->Undo(db));
    EXPECT_EQ(hostsim::HostLayout::GetChildren(db, layer).size(), itemsBefore);
}

} // namespace element_runs_host_test

namespace element_runs_host_test {

// The detail list in position order with Alt held: the cutlery set's row dragged above the dinner
// set's moves it there and renumbers both, the list following, and the document's components
// take the new order; the database has them at the document's save. The split suggestions come
// from the server for the price list.
TEST_F(ElementRunsHostTest, ElementRowsMovedWithAltAreMovedAndRenumberedTogether) {
    constexpr WidgetID kDetailList = 0xAD532, kSuggestSplits = 0xAD561;
    // The dinner set is called otherwise in the west variant, which the server suggests splitting.
    Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, prosnei, prosnli, provnrs, proptys, "
        "pronums, protyps) SELECT prokeyi, " + std::to_string(kWest) + ", prokatkeyi, proetykeyi, 'Dinner set west', "
        "prosnei, prosnli, provnrs, proptys, pronums, protyps FROM pro WHERE prokeyi = 16500101 AND prokavkeyi = " +
        std::to_string(kBase));
    ASSERT_NO_FATAL_FAILURE(OpenDocument("Tableware prices", kPriceList, kPriceListLayout, kPriceListFile, kBase, 1));
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    const std::vector<std::string> before = DrawnInPanel(kElementList, kDetailList);
    const auto at = [](const std::vector<std::string> &rows, const char *text) {
        return std::find(rows.begin(), rows.end(), text) - rows.begin();
    };
    ASSERT_LT(at(before, "Dinner..."), at(before, "Cutler...")) << ::testing::PrintToString(before);
    const auto dragCutleryAboveDinner = [&] {
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kDetailList, u"Cutler..."))
            << ::testing::PrintToString(DrawnInPanel(kElementList, kDetailList));
        host->RunIdle(kIdleStep);
        // Pressed in its position-order cell, which drags no placeholder, and let go over the
        // upper part of the dinner set's row, which puts the cutlery set before it.
        SysPoint from, to;
        ASSERT_TRUE(host->DrawnTextPointInPanel(kElementList, kDetailList, u"2", from));
        ASSERT_TRUE(host->DrawnTextPointInPanel(kElementList, kDetailList, u"Dinner...", to));
        to.h = from.h;
        to.v -= 4;
        // The palette's window takes the mouse at screen points.
        host->Drawing().AddWindow(host->Panel(kElementList));
        host->Press(from, IEvent::kAlt);
        host->Drag(SysPoint{from.h, from.v - 2}, IEvent::kAlt);
        host->Drag(to, IEvent::kAlt);
        host->Release(to, IEvent::kAlt);
        host->Drawing().RemoveWindow(host->Panel(kElementList));
        host->RunIdle(kIdleStep);
    };

    ASSERT_NO_FATAL_FAILURE(dragCutleryAboveDinner());
    NoAlerts();
    const std::vector<std::string> rows = DrawnInPanel(kElementList, kDetailList);
    EXPECT_LT(at(rows, "Cutler..."), at(rows, "Dinner...")) << ::testing::PrintToString(rows);
    EXPECT_NE(rows, before);
    // Renumbered in the new order: the position number is the third cell before the name.
    const auto number = [&](const std::vector<std::string> &shown, const char *name) {
        return shown[size_t(at(shown, name) - 3)];
    };
    EXPECT_EQ(number(before, "Dinner..."), "AB");
    EXPECT_EQ(number(rows, "Cutler..."), "1") << ::testing::PrintToString(rows);
    EXPECT_EQ(number(rows, "Dinner..."), "A") << ::testing::PrintToString(rows);
    // The component order is updated, then the placeholders, the last step on the undo list.
    EXPECT_EQ(psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(db).GetUTF16()),
              "Update all placeholders");

    // The save writes the new numbers. A store that refuses them keeps the earlier order for both
    // elements and the user is told; the next save writes them.
    const std::string stored = "SELECT group_concat(row, ' ') FROM (SELECT prokeyi || ':' || coalesce(pronums, '') || "
                               "':' || coalesce(propnrs, '') AS row FROM pro WHERE prokeyi IN (16500101, 16500103) AND "
                               "prokavkeyi = " + std::to_string(kBase) + " ORDER BY prokeyi)";
    const std::string earlier = Query(stored);
    Sql("CREATE TRIGGER refuse_numbers BEFORE UPDATE OF pronums, propnrs ON pro BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END");
    std::string told;
    host->ScriptDo([&](IWindow *dialog) {
        told = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText));
        hostsim::user::Click(dialog, kOkButton);
    });
    (void)host->Save(db);
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_NE(told.find("refused"), std::string::npos) << "the store's refusal is shown: " << told;
    EXPECT_EQ(Query(stored), earlier) << "neither element's numbers written";
    Sql("DROP TRIGGER refuse_numbers");
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_NE(Query(stored), earlier) << "written by the next save";

    s_standin->TakeSoapCalls();
    ASSERT_TRUE(host->ClickInPanel(kElementList, kSuggestSplits));
    host->RunIdle(kIdleStep);
    NoAlerts();
    const std::vector<std::string> calls = s_standin->TakeSoapCalls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string &call) { return call.find("suggestSplitVariants(") != std::string::npos; }),
              1)
        << ::testing::PrintToString(calls);
}

// Linked offers switched on, and the dinner set and the cutlery set showing the dinner plate alone.
class LinkedOffersHostTest : public ElementRunsHostTest {
protected:
    void BeforeLogin() override {
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Elements', "
            "'SyncLayoutIfSameArticle', 'Y')");
        Sql("DELETE FROM aez WHERE aezprokeyi IN (16500101, 16500103) AND aezkavkeyi = 16500011 AND aezartkeyi <> "
            "16500201");
    }
};

// The opened document knows the two sets as each other's linked offers: the element list offers
// to synchronise them.
TEST_F(LinkedOffersHostTest, TheElementListOffersSyncingForElementsThatShowOnlyTheSameArticle) {
    constexpr WidgetID kSyncSameArticle = 0xAD53B;
    ASSERT_NO_FATAL_FAILURE(OpenDocument("Tableware prices", kPriceList, kPriceListLayout, kPriceListFile, kBase, 1));
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    NoAlerts();
    IControlView *sync = host->PanelWidget(kElementList, kSyncSameArticle);
    ASSERT_NE(sync, nullptr);
    EXPECT_TRUE(sync->IsVisible(1)) << "offered by the switch";
    EXPECT_TRUE(sync->IsEnabled()) << "the two sets are linked offers";
}

// The linked offers under a palette set that hides the population and the sync by their
// actions: the switches and the linked offers notwithstanding, the element list keeps both out,
// and its ready toggle, which the set leaves, in.
class RunsWithoutRunActionsHostTest : public LinkedOffersHostTest {
protected:
    static constexpr int32_t kSet = 7399101;
    void BeforeLogin() override {
        LinkedOffersHostTest::BeforeLogin();
        const std::u16string xml = u"<?xml version=\"1.0\"?><uiconfig id=\"7399101\" name=\"No runs\"><controls>"
                                   u"<view id=\"1\" name=\"Elements\" visible=\"1\"><action id=\"10047\" "
                                   u"name=\"Auto\" visible=\"0\"/><action id=\"10248\" name=\"Sync\" "
                                   u"visible=\"0\"/></view></controls></uiconfig>";
        Sql("INSERT INTO uic (uickeyi, uicbezc, uictyps, uicdlad, uicuicb) VALUES (" + std::to_string(kSet) +
            ", 'No runs', 2001, '2027-05-05 00:00:00', " + plugintest::PaletteSetBlob(xml) + ")");
    }
    std::vector<testsupport::ProfileIniValue> ProfileValues() const override {
        return {{"General", "PaletteSet", std::to_string(kSet)}};
    }
};

TEST_F(RunsWithoutRunActionsHostTest, TheSetKeepsThePopulationAndTheSyncOutOfTheElementList) {
    constexpr WidgetID kSyncSameArticle = 0xAD53B, kLayoutReady = 0xAD560;
    ASSERT_NO_FATAL_FAILURE(OpenDocument("Tableware prices", kPriceList, kPriceListLayout, kPriceListFile, kBase, 1));
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    NoAlerts();
    const auto shown = [&](WidgetID id) {
        IControlView *button = host->PanelWidget(kElementList, id);
        return button && button->IsVisible(1);
    };
    EXPECT_FALSE(shown(kAutoPopulate)) << "the set hides its action";
    EXPECT_FALSE(shown(kSyncSameArticle)) << "the set hides its action";
    ASSERT_TRUE(shown(kLayoutReady)) << "shown with the population's switch";
    EXPECT_TRUE(host->PanelWidget(kElementList, kLayoutReady)->IsEnabled()) << "one element selected";
}

// The edition with feature points: the dinner set's copy-text component of the "Features" raster
// category, the knife's and fork's share a feature of usage 1, the delimiter " & ".
class FeaturePointsHostTest : public ElementRunsHostTest {
protected:
    static constexpr int32_t kFeatureText = 16500398, kFeatureCategory = 16500399;
    void BeforeLogin() override {
        Sql("UPDATE cnf SET cnfvalc = 'Mirdolan' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = "
            "'Customer'");
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'FeaturePoints', "
            "'FeaturePointCategory', 'Features'), ('VESK', 'FeaturePoints', 'FeaturePointDelimiter', ' & ')");
        Sql("INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES (" +
            std::to_string(kFeatureCategory) + ", 16500001, 'Features', 1, 1, 0, 0, 0)");
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi) "
            "VALUES (" + std::to_string(kFeatureText) + ", 16500011, 16500101, " + std::to_string(kPriceList) +
            ", 'Features', 1, 1, " + std::to_string(kFeatureCategory) + ")");
        Sql("UPDATE fty SET ftyfg1s = 1 WHERE ftykeyi = 16500062");
        // Document compression, for the element deleted at the end; the price list only in the
        // variants the server knows.
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Compressor', "
            "'CompressionEnabled', 'Y')");
        Sql("DELETE FROM dok WHERE dokkeyi = " + std::to_string(kPriceList) + " AND dokkavkeyi IN (" +
            std::to_string(kNorth) + ", " + std::to_string(kWest) + ")");
        // A link from the dinner set to the cutlery set.
        Sql("INSERT INTO lnk (lnkkeyi, lnklcakeyi, lnkkavkeyi, lnktyps, lnksobkeyi, lnkdobkeyi, lnknums, lnkmaskeyi, "
            "lnkmtys) VALUES (16509901, 0, 0, 0, 16500101, 16500103, 1, 16500010, 0)");
    }
};

// With the text tool in the dinner set's feature-point frame "Put feature points into doc." is
// enabled and builds the frame: the shares of the knife and the fork, filled, joined by " & "
// as text; in another frame the button is off and that frame's text stays. In a frame built
// before, an entry the user wrote around keeps its words and one that no longer applies goes.
TEST_F(FeaturePointsHostTest, TheButtonBuildsTheElementsFeaturePointFrame) {
    constexpr WidgetID kPlaceholders = 709842, kFeaturePoints = 709914;
    ASSERT_NO_FATAL_FAILURE(OpenDocument("Tableware prices", kPriceList, kPriceListLayout, kPriceListFile, kBase, 1));
    host->ShowPanel(kPlaceholders);
    host->RunIdle(kIdleStep);
    const UID plain = host->TextFrame(db, host->LayerOf(db), PMRect(0, 150, 300, 200));
    const UID plainStory = host->StoryOf(db, plain);
    ASSERT_TRUE(host->SetStoryText(db, plainStory, u"plain"));
    const UID frame = host->TextFrame(db, host->LayerOf(db), PMRect(0, 0, 300, 100));
    const UID story = host->StoryOf(db, frame);
    ASSERT_TRUE(host->SetStoryText(db, story, u"Features\r"));
    plugintest::AddRecord(db, frame, Record(21).Int(kFeatureText).Int(kDinnerSet).Int(kBase).Int(0).Short(1).Short(1));
    plugintest::MarkStory(db, story, Record(IxMarkType::KomMark).Int(kFeatureText).Int(kDinnerSet).Int(kBase).Short(1),
                          IxMarkType::KomMark, 0, 9);
    hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x1D303);
    hostsim::ui::SelectText(UIDRef(db, plainStory), 2, 2);
    host->RunIdle(kIdleStep);
    IControlView *button = host->PanelWidget(kPlaceholders, kFeaturePoints);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsEnabled()) << "not a feature-point frame";
    hostsim::ui::SelectText(UIDRef(db, story), 3, 3);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(button->IsEnabled());
    ASSERT_TRUE(host->ClickInPanel(kPlaceholders, kFeaturePoints));
    host->RunIdle(kIdleStep);
    std::string text = psys::Utf16ToUtf8(plugintest::StoryText(db, story));
    std::replace(text.begin(), text.end(), '\r', '|');
    // The fork is the set's main article: its share comes first.
    EXPECT_EQ(text.rfind("Features|3/4 & 1/2", 0), 0u) << text;
    EXPECT_EQ(plugintest::StoryMarks(db, story, IxMarkType::PlhMark).size(), 2u) << text;
    EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(db, plainStory)), "plain");

    // A frame built before: the user's words before the fork's share, and a size of the knife
    // that is no feature point any more. The fork's entry keeps its words, the knife's share is
    // added and the size goes.
    const UID before = host->TextFrame(db, host->LayerOf(db), PMRect(320, 0, 600, 100));
    const UID beforeStory = host->StoryOf(db, before);
    ASSERT_TRUE(host->SetStoryText(db, beforeStory, u"Fork share: x & y\r"));
    plugintest::AddRecord(db, before, Record(21).Int(kFeatureText).Int(kDinnerSet).Int(kBase).Int(0).Short(1).Short(1));
    plugintest::MarkStory(db, beforeStory, Record(IxMarkType::KomMark).Int(kFeatureText).Int(kDinnerSet).Int(kBase).Short(1),
                          IxMarkType::KomMark, 0, 18);
    plugintest::MarkStory(db, beforeStory, Record(IxMarkType::PlhMark).Char('B').Char('A').Int(16500062).Int(16500202),
                          IxMarkType::PlhMark, 12, 1);
    plugintest::MarkStory(db, beforeStory, Record(IxMarkType::PlhMark).Char('B').Char('A').Int(16500061).Int(16500201),
                          IxMarkType::PlhMark, 16, 1);
    hostsim::ui::SelectText(UIDRef(db, beforeStory), 2, 2);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(button->IsEnabled());
    ASSERT_TRUE(host->ClickInPanel(kPlaceholders, kFeaturePoints));
    host->RunIdle(kIdleStep);
    std::string merged = psys::Utf16ToUtf8(plugintest::StoryText(db, beforeStory));
    std::replace(merged.begin(), merged.end(), '\r', '|');
    EXPECT_EQ(merged.rfind("Fork share: 3/4 & 1/2", 0), 0u) << merged;
    EXPECT_EQ(merged.find("Size"), std::string::npos) << merged;
    EXPECT_EQ(plugintest::StoryMarks(db, beforeStory, IxMarkType::PlhMark).size(), 2u) << merged;
    NoAlerts();

    // The link list shows the current element's link; a chosen row turns Delete on, which removes
    // the link.
    constexpr WidgetID kLinkList = 0xAD54A, kLinkRows = 0xAD515, kDeleteLink = 0xAD516;
    host->ShowPanel(kLinkList);
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    // The narrow palette cuts its cells: the target's key and name, its pages, the link number.
    const std::vector<std::string> linked = DrawnInPanel(kLinkList, kLinkRows);
    ASSERT_GE(linked.size(), 5u) << ::testing::PrintToString(linked);
    EXPECT_EQ(std::vector<std::string>(linked.begin(), linked.begin() + 5),
              (std::vector<std::string>{"165...", "Cut...", "(0)", "165...", "1"}));
    EXPECT_FALSE(host->PanelWidget(kLinkList, kDeleteLink)->IsEnabled()) << "no row chosen";
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kLinkList, kLinkRows, u"Cut..."));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->PanelWidget(kLinkList, kDeleteLink)->IsEnabled());
    ASSERT_TRUE(host->ClickInPanel(kLinkList, kDeleteLink));
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(Query("SELECT count(*) FROM lnk WHERE lnkkeyi = 16509901"), "0");
    const std::vector<std::string> left = DrawnInPanel(kLinkList, kLinkRows);
    EXPECT_EQ(std::find(left.begin(), left.end(), std::string("Cut...")), left.end()) << "the row went";

    // With compression on, an element deleted from the element list marks the price list, and
    // its close asks the server to compress it, once, and shows its variant information.
    constexpr WidgetID kDeleteElement = 0xAD530;
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"))
        << ::testing::PrintToString(DrawnInPanel(kElementList, kElementTree));
    host->RunIdle(kIdleStep);
    host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kOkButton); });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kDeleteElement));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the delete dialog was not shown";
    NoAlerts();
    ASSERT_EQ(s_standin->Control("soap clear"), "ok\n");
    // The user's close, through the host's file handler, not saving.
    std::string info;
    host->ScriptDo([&info](IWindow *dialog) {
        info = plugintest::DialogTexts(dialog);
        hostsim::user::Click(dialog, kOkButton);
    });
    host->AnswerNextAlert(2);
    ASSERT_TRUE(host->Close(db));
    db = nullptr;
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    const std::vector<hostsim::AlertRecord> asked = host->TakeAlerts();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text.rfind("Save changes to the document", 0), 0u) << asked[0].text;
    const std::string calls = s_standin->Control("soap calls");
    const std::string compress = "CompressionAsyncService.compressDocument(";
    ASSERT_NE(calls.find(compress), std::string::npos) << calls;
    EXPECT_NE(calls.find(",docKey=" + std::to_string(kPriceList) + ")"), std::string::npos) << calls;
    EXPECT_EQ(calls.find(compress, calls.find(compress) + 1), std::string::npos) << "one request: " << calls;
    // The variant information of the compressed document follows, with its variant's group text.
    for (const char *line : {"Variant: Tableware base", "Variant group: Tableware base"})
        EXPECT_NE(info.find(line), std::string::npos) << line << " in " << info;
}

// The edition whose import keeps a master catalogue: the tableware type's master catalogue holds
// the dinner set under the same reference fields, its text since changed by the import and a note
// the price list's dinner set lacks. The check runs the master-catalogue rule and the rule of
// texts not placed and of intertwined boxes on demand; text limits are on.
class MasterCatalogueHostTest : public ElementRunsHostTest {
protected:
    static constexpr int32_t kMaster = 16509001, kMasterBase = 16509002, kMasterSet = 16509003,
                             kMasterText = 16509004, kMasterNote = 16509005, kPlate = 16509920,
                             kNorthGlass = 16509921;
    void BeforeLogin() override {
        Sql("UPDATE cnf SET cnfvalc = 'Brastow' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = "
            "'Customer'");
        // The edition exchanges price labels; its configuration names a category of another type.
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'BrastowPriceLabel', "
            "'CategoryName', 'Main text'), ('VESK', 'BrastowPriceLabel', 'TemplateNameSuffix', '_sale')");
        const std::string master = std::to_string(kMaster), base = std::to_string(kMasterBase),
                          set = std::to_string(kMasterSet);
        Sql("INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (" + master +
            ", 16500001, 'Tableware master', '', 0)");
        Sql("UPDATE kty SET ktykatkeyi = " + master + " WHERE ktykeyi = 16500001");
        // A variant of the price list's variant type.
        Sql("INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (" + base +
            ", " + master + ", 16500031, 0, 'Master base', 0)");
        Sql("UPDATE pro SET provf4c = 'DS-1', provf3c = 'W' WHERE prokeyi = 16500101");
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, "
            "proptys, pronums, protyps, provf4c, provf3c) VALUES (" + set + ", " + base + ", " + master +
            ", 16500021, 'Dinner set', 1, 1, 1, 0, 1, 0, 'DS-1', 'W')");
        // The dinner set's text in the price list's variant, with the demo's strawberry story; its
        // master of the same category and name holds another text, and the note only the master.
        Sql("UPDATE kom SET komtyps = 1, komlf1i = 0, komrakkeyi = 16500071 WHERE komkeyi = 16500300");
        CopyLayout(16500300, 16500011, 19101006, 19100200);
        AddMaster(kMasterText, "Dinner set text", 16500071, 19101004);
        AddMaster(kMasterNote, "Dinner set note", 16500072, 19301001);
        Sql("INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) SELECT " + std::to_string(kMasterNote) +
            ", 5, " + base + ", thnthnb FROM thn WHERE thntyps = 5 LIMIT 1");
        Sql("INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (211, 'Master catalogue', 0, '')");
        Sql("INSERT INTO crc (crckeyi, crcktykeyi, crcbezc) VALUES (16509010, 16500001, 'Master rules')");
        Sql("INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (202, 'Text not placed', 0, '')");
        Sql("INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (212, 'Intertwined boxes', 0, '')");
        Sql("INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (16509010, 211, 1), (16509010, 202, 2), "
            "(16509010, 212, 3)");
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'DocumentCheck', "
            "'DocumentCheckModeOnDemand', 'Master rules')");
        // The rule of the component order between variants, over the dinner set's plate, a global
        // component, and its glass of the north variant.
        Sql("INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (210, 'Variant order', 0, '')");
        Sql("INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (16509010, 210, 4)");
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, "
            "proptys, pronums, protyps) VALUES (16500101, 16500012, 16500010, 16500021, 'Dinner set', 1, 1, 1, 0, 1, "
            "0)");
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komplas) VALUES "
            "(" + std::to_string(kPlate) + ", 0, 16500101, 0, 'Plate', 1, 0, 0), (" + std::to_string(kNorthGlass) +
            ", 16500012, 16500101, 0, 'North glass', 1, 0, 0)");
        CopyLayout(kPlate, 0, 19101001, 19100200);
        // A link from the dinner set to the cutlery set that the database refuses to delete.
        Sql("INSERT INTO lnk (lnkkeyi, lnklcakeyi, lnkkavkeyi, lnktyps, lnksobkeyi, lnkdobkeyi, lnknums, lnkmaskeyi, "
            "lnkmtys) VALUES (16509901, 0, 0, 0, 16500101, 16500103, 1, 16500010, 0)");
        Sql("CREATE TRIGGER kept_link BEFORE DELETE ON lnk BEGIN SELECT RAISE(ABORT, 'link kept'); END");
        // A second link, to the tea set, with the lower key and the higher number; the cutlery
        // set stands on page 14 of a document without pagination.
        Sql("INSERT INTO lnk (lnkkeyi, lnklcakeyi, lnkkavkeyi, lnktyps, lnksobkeyi, lnkdobkeyi, lnknums, lnkmaskeyi, "
            "lnkmtys) VALUES (16509900, 0, 0, 0, 16500101, 16500102, 2, 16500010, 0)");
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komplas, "
            "komsnrs) VALUES (16509910, 16500011, 16500103, 16910100, 'Cutlery on 14', 1, 0, 1, 13)");
        // Text limits on in this copy: the faces "B" and "I" allowed. The headline template's
        // definition of the demo's variant type 241 is filed for the price list's variant type too.
        Sql("UPDATE cnf SET cnfvalc = '1' WHERE cnfnamc = 'VESK' AND cnfsecc = 'LimitText' AND cnftagc = "
            "'UseLimitText'");
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT bloobjkeyi, blotyps, 16500031, "
            "bloblob FROM blo WHERE bloobjkeyi = 25100101 AND blotyps = 6 AND blokavkeyi = 241");
    }
    void CopyLayout(int32_t component, int32_t variant, int32_t from, int32_t fromVariant) {
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT " + std::to_string(component) +
            ", 2, " + std::to_string(variant) + ", bloblob FROM blo WHERE bloobjkeyi = " + std::to_string(from) +
            " AND blotyps = 2 AND blokavkeyi = " + std::to_string(fromVariant));
    }
    // A text component of the master's dinner set with the stored layout and checksum of a demo
    // text component.
    void AddMaster(int32_t key, const char *name, int32_t category, int32_t from) {
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komrakkeyi, komchki) SELECT " + std::to_string(key) + ", " + std::to_string(kMasterBase) + ", " +
            std::to_string(kMasterSet) + ", 0, '" + name + "', 1, 1, 0, " + std::to_string(category) +
            ", komchki FROM kom WHERE komkeyi = " + std::to_string(from) + " AND komkavkeyi = 19100200");
        CopyLayout(key, kMasterBase, from, 19100200);
    }
    // Whether the component's stored layout holds the text (stored as UTF-16, big-endian).
    bool StoredLayoutHolds(int32_t component, const std::string &text) {
        std::string hex;
        static const char digits[] = "0123456789ABCDEF";
        for (unsigned char c : text)
            hex += std::string("00") + digits[c >> 4] + digits[c & 15];
        return Query("SELECT count(*) FROM blo WHERE bloobjkeyi = " + std::to_string(component) +
                     " AND blotyps = 2 AND blokavkeyi = 16500011 AND instr(bloblob, X'" + hex + "') > 0") == "1";
    }
};

// The check on demand, announced once, lists the master's new note and its changed text for the
// price list's dinner set beside the dinner set's text not placed, which makes the dinner set
// current. A double click on each master finding shows the master in the compare dialog: Cancel
// changes nothing; OK makes the note on the dinner set linked to its master, and takes the
// master's text into the dinner set's own text component, linked to the master with both
// checksums. On the way, a link deletion the database refuses is shown; then the limit palette
// judges component frames by their templates' limit definitions, and the boxes of two components
// intertwined are found: the placed one's double click selects its boxes. Last, a global
// component placed in both variants beside one of the north variant only makes the dinner set's
// component order a risk, and that finding's double click makes the dinner set current; the
// articles no order number shows are listed, and one's double click chooses it in the article
// list; the text, put as a copy text into a frame, is refreshed there by a further take-over;
// an overflowing frame's finding selects the frame.
TEST_F(MasterCatalogueHostTest, TheCheckFindsTheMastersNewAndChangedComponentsAndTakesThemOver) {
    constexpr WidgetID kCheckLog = 0xAD4E1, kCategory = 0xAD516, kCheckRows = 0xAD517, kRefresh = 0xAD51A,
                       kMotherText = 709912, kChildText = 709915;
    constexpr int32_t kCheckRun = 1078;
    ASSERT_NO_FATAL_FAILURE(OpenDocument("Tableware prices", kPriceList, kPriceListLayout, kPriceListFile, kBase, 1));
    host->RebuildMenus();
    plugintest::PostedMessageLog posted;
    ASSERT_TRUE(posted.Watching());
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Document check"))
        << host->ListMenuBar();
    for (int i = 0; i < 3; ++i)
        host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(posted.Count(kCheckRun), 1) << "the run is announced once";
    ASSERT_TRUE(host->IsPanelShown(kCheckLog)) << host->DumpPanels();
    // The category and object columns of each row (the list's header after them), the dinner
    // set's text not placed first; the category popup narrows the list to one category.
    const auto rows = [&] {
        std::vector<std::string> drawn = DrawnInPanel(kCheckLog, kCheckRows);
        const auto header = std::find(drawn.begin(), drawn.end(), std::string("Category"));
        return std::vector<std::string>(drawn.begin(), header);
    };
    const std::vector<std::string> notPlaced{"Component pla...", "Dinner set"},
        found{"Component", "- (Element 'Dinner set')", "Component", "Dinner set text (Element 'Din..."};
    std::vector<std::string> all = notPlaced;
    all.insert(all.end(), found.begin(), found.end());
    EXPECT_EQ(rows(), all) << ::testing::PrintToString(DrawnInPanel(kCheckLog, kCheckRows))
        << ::testing::PrintToString(DrawnInPanel(kElementList, kElementTree));
    EXPECT_EQ(PopupEntries(kCheckLog, kCategory),
              (std::vector<std::string>{"[<all>]", "Component", "Component placement."}));
    // The text not placed in this document: a double click makes its element current, which the
    // element list shows selected.
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->HighlightedTextsInPanel(kElementList, kElementTree), std::vector<std::u16string>{});
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kCheckLog, kCheckRows, u"Component pla...", 2));
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(host->HighlightedTextsInPanel(kElementList, kElementTree), std::vector<std::u16string>{u"AB, Dinner set"})
        << ::testing::PrintToString(DrawnInPanel(kElementList, kElementTree));
    // The current element's links in the link list: a deletion refused by the database is
    // shown to the user and the link stays.
    {
        constexpr WidgetID kLinkList = 0xAD54A, kLinkRows = 0xAD515, kDeleteLink = 0xAD516;
        host->ShowPanel(kLinkList);
        host->RunIdle(kIdleStep);
        // The five columns; the cutlery set's page outside any pagination in brackets, the tea
        // set placed nowhere; the rows in the order of their numbers, not of their keys.
        EXPECT_EQ(DrawnInPanel(kLinkList, kLinkRows),
                  (std::vector<std::string>{"165...", "Cut...", "(14)", "165...", "1", "165...", "Tea...", "(0)",
                                            "165...", "2", "ID", "Name", "Page", "Ele...", "Position number"}));
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kLinkList, kLinkRows, u"Cut..."))
            << ::testing::PrintToString(DrawnInPanel(kLinkList, kLinkRows));
        host->RunIdle(kIdleStep);
        std::string told;
        host->ScriptDo([&told](IWindow *dialog) {
            told = plugintest::DialogTexts(dialog);
            hostsim::user::Click(dialog, kOkButton);
        });
        ASSERT_TRUE(host->ClickInPanel(kLinkList, kDeleteLink));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the failure was not shown";
        EXPECT_NE(told.find("link kept"), std::string::npos) << told;
        NoAlerts();
        EXPECT_EQ(Query("SELECT count(*) FROM lnk WHERE lnkkeyi = 16509901"), "1");
        host->HidePanel(kLinkList);
    }
    ASSERT_TRUE(host->ChooseInPanel(kCheckLog, kCategory, 1));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(rows(), found);
    const std::string note = "kom WHERE komprokeyi = 16500101 AND komkavkeyi = 16500011 AND kombezc = 'Dinner set note'";
    const auto takeOver = [&](const char16_t *row, WidgetID button, std::string &shown) {
        host->ScriptDo([&shown, button](IWindow *dialog) {
            shown = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMotherText)) + "|" +
                    psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kChildText));
            hostsim::user::Click(dialog, button);
        });
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kCheckLog, kCheckRows, row, 2));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the compare dialog was not shown";
        NoAlerts();
    };
    // The new note: the master beside nothing.
    std::string shown;
    ASSERT_NO_FATAL_FAILURE(takeOver(u"- (Element 'Dinner set')", kCancelButton, shown));
    EXPECT_EQ(shown, "Early harvest from the south slope.|");
    EXPECT_EQ(Query("SELECT count(*) FROM " + note), "0");
    ASSERT_NO_FATAL_FAILURE(takeOver(u"- (Element 'Dinner set')", kOkButton, shown));
    EXPECT_EQ(Query("SELECT kompoli || '|' || komkopi || '|' || komkaci || '|' || (komkcki = (SELECT komchki FROM "
                    "kom WHERE komkeyi = " + std::to_string(kMasterNote) + ")) FROM " + note),
              std::to_string(kMasterNote) + "|" + std::to_string(kMasterNote) + "|" + std::to_string(kMasterBase) +
                  "|1");

    // The changed text: the master beside the dinner set's own; what OK takes over is stored with
    // the price list.
    const std::string master = "Sweet and ripe", own = "Our strawberries grow";
    ASSERT_NO_FATAL_FAILURE(takeOver(u"Dinner set text (Element 'Din...", kCancelButton, shown));
    EXPECT_EQ(shown.rfind("Sweet and ripe, picked this morning.|Our strawberries grow", 0), 0u) << shown;
    ASSERT_NO_FATAL_FAILURE(takeOver(u"Dinner set text (Element 'Din...", kOkButton, shown));
    EXPECT_EQ(shown.rfind("Sweet and ripe, picked this morning.|Our strawberries grow", 0), 0u) << shown;
    EXPECT_TRUE(StoredLayoutHolds(16500300, own)) << "not before the save";
    ASSERT_TRUE(host->Save(db));
    NoAlerts();
    EXPECT_TRUE(StoredLayoutHolds(16500300, master));
    EXPECT_FALSE(StoredLayoutHolds(16500300, own));
    EXPECT_EQ(Query("SELECT kompoli || '|' || komkopi || '|' || komkaci || '|' || (komkcki = (SELECT komchki FROM "
                    "kom WHERE komkeyi = " + std::to_string(kMasterText) + ")) FROM kom WHERE komkeyi = 16500300 "
                    "AND komkavkeyi = 16500011"),
              std::to_string(kMasterText) + "|" + std::to_string(kMasterText) + "|" + std::to_string(kMasterBase) +
                  "|1");

    // Refreshed over every category, the check finds nothing of the master any more: the note is
    // there now, not placed yet, and the text is up to date.
    ASSERT_TRUE(host->ChooseInPanel(kCheckLog, kCategory, 0));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kCheckLog, kRefresh));
    for (int i = 0; i < 3; ++i)
        host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(rows(), (std::vector<std::string>{"Component pla...", "Dinner set", "Component pla...", "Dinner set"}));

    // With text limits on, the limit palette judges a selected component frame by the limit
    // definition of its template for the price list's variant type, for the caption the
    // template's fallback of variant type 0: its paragraph style offered, the plain face and the
    // configured "B" and "I" allowed, the frame's width shown; the headline's own definition
    // offers its two paragraph styles (the first chosen). A frame of a template without a
    // definition offers no face and no style.
    constexpr WidgetID kLimitPalette = 0xAD52F, kFaceButton0 = 0xAD517, kParagraphStyle = 0xAD525, kEditW = 0xAD532;
    constexpr int32_t kCaptionTemplate = 25100102, kHeadlineTemplate = 25100101;
    host->ShowPanel(kLimitPalette);
    host->RunIdle(kIdleStep);
    const struct {
        int32_t componentTemplate;
        const char *faces;
        bool styles;
        std::vector<std::string> style;
    } frames[] = {{kCaptionTemplate, "1110000000000", true, {"[Caption]"}},
                  {kHeadlineTemplate, "1110000000000", true, {"[[Basic Paragraph]]", "Headline"}},
                  {0, "0000000000000", false, {"[<none>]"}}};
    UID lastLimitFrame = kInvalidUID;
    for (const auto &framed : frames) {
        SCOPED_TRACE(framed.componentTemplate);
        const UID frame = lastLimitFrame = host->TextFrame(db, host->LayerOf(db), PMRect(40, 100, 240, 150));
        plugintest::AddRecord(db, frame,
                              Record(21).Int(16500300).Int(kDinnerSet).Int(kBase).Int(framed.componentTemplate)
                                  .Short(1).Short(1));
        host->SelectItems(db, {frame});
        host->RunIdle(kIdleStep);
        std::string faces;
        for (int i = 0; i < 13; ++i)
            faces += host->PanelWidget(kLimitPalette, kFaceButton0 + i)->IsEnabled() ? "1" : "0";
        EXPECT_EQ(faces, framed.faces);
        EXPECT_EQ(host->PanelWidget(kLimitPalette, kParagraphStyle)->IsEnabled(), framed.styles);
        EXPECT_EQ(PopupEntries(kLimitPalette, kParagraphStyle), framed.style);
        EXPECT_EQ(psys::Utf16ToUtf8(hostsim::user::ShownText(host->Panel(kLimitPalette), kEditW)), "200.000 pt");
    }
    NoAlerts();
    host->HidePanel(kLimitPalette);

    // The dinner set's text put into the document from the element list, then a frame of the
    // dinner set's tables and one more of the text above it: the text's boxes are intertwined
    // with the tables'. The refreshed check finds it, and a double click selects the text's
    // boxes in the layout, the text being placed now.
    constexpr WidgetID kPutIntoDocument = 0xAD544;
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    // The unlinked text goes in as text: the limit check's last frame, kept selected, is where it
    // is inserted (with nothing selected there is no place for it and the button stays off).
    ASSERT_TRUE(host->SelectItems(db, {lastLimitFrame}));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Lay..."))
        << ::testing::PrintToString(DrawnInPanel(kElementList, kCompList));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
    host->RunIdle(kIdleStep);
    NoAlerts();
    const std::vector<UID> tables = ItemsOfComponent(db, kDinnerSetTables);
    ASSERT_EQ(tables.size(), 2u) << "the put tables' boxes";
    UID tablesFrame = 0;
    for (const int32_t component : {kDinnerSetText, kDinnerSetTables}) {
        const UID frame = tablesFrame = host->TextFrame(db, host->LayerOf(db), PMRect(300, 100, 400, 150));
        plugintest::AddRecord(db, frame, Record(21).Int(component).Int(kDinnerSet).Int(kBase).Int(0).Short(0)
                                             .Short(1));
    }
    ASSERT_TRUE(host->DeselectAll());
    ASSERT_TRUE(host->ClickInPanel(kCheckLog, kRefresh));
    for (int i = 0; i < 3; ++i)
        host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(rows(), (std::vector<std::string>{"Component", "Dinner set text (Element 'Din...", "Component",
                                                 "Dinner set tables (Element 'D...", "Component pla...", "Dinner set",
                                                 "Component pla...", "Dinner set"}));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kCheckLog, kCheckRows, u"Dinner set tables (Element 'D...", 2));
    host->RunIdle(kIdleStep);
    NoAlerts();
    // The put boxes are selected as their group.
    const UID group = hostsim::HostLayout::GetParent(db, tables[0]);
    EXPECT_EQ(hostsim::HostLayout::GetParent(db, tables[1]), group);
    std::vector<UID> expected{group, tablesFrame};
    std::sort(expected.begin(), expected.end());
    const std::vector<UID> selected = host->SelectedItems(db);
    EXPECT_EQ(selected, expected);
    // The text is not placed in the file: it becomes the current component in the element list,
    // the layout's selection is left as it is.
    const auto currentStart = [&] {
        std::vector<std::u16string> current = host->HighlightedTextsInPanel(kElementList, kCompList);
        current.resize(std::min<size_t>(current.size(), 2));
        return current;
    };
    EXPECT_NE(currentStart(), (std::vector<std::u16string>{u"Cop...", u"Dinner se..."}));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kCheckLog, kCheckRows, u"Dinner set text (Element 'Din...", 2));
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(host->SelectedItems(db), selected);
    EXPECT_EQ(currentStart(), (std::vector<std::u16string>{u"Cop...", u"Dinner se..."}));
    NoAlerts();

    // The dinner set's plate, a global component, put into the document as well; the north
    // variant's layout, saved elsewhere, places the plate and the north glass. The dinner set's
    // component order may then not carry over between the variants: the refreshed check names it,
    // and a double click on that finding makes it the current element again.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Plate"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
    host->RunIdle(kIdleStep);
    NoAlerts();
    ASSERT_FALSE(ItemsOfComponent(db, kPlate).empty());
    Sql("UPDATE kom SET komplas = 1, komdokkeyi = " + std::to_string(kPriceList) + " WHERE komkeyi IN (" +
        std::to_string(kPlate) + ", " + std::to_string(kNorthGlass) + ")");
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"29, Cutlery set"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kCheckLog, kRefresh));
    for (int i = 0; i < 3; ++i)
        host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(rows(), (std::vector<std::string>{"Component", "Dinner set text (Element 'Din...", "Component",
                                                 "Dinner set tables (Element 'D...", "Component pla...", "Dinner set",
                                                 "Component pla...", "Dinner set", "Component", "Dinner set"}));
    // Over the one category, the finding's "Dinner set" is its own.
    ASSERT_TRUE(host->ChooseInPanel(kCheckLog, kCategory, 1));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Component", "Dinner set text (Element 'Din...", "Component",
                                                 "Dinner set tables (Element 'D...", "Component", "Dinner set"}));
    EXPECT_EQ(host->HighlightedTextsInPanel(kElementList, kElementTree), std::vector<std::u16string>{u"29, Cutlery set"});
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kCheckLog, kCheckRows, u"Dinner set", 2));
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(host->HighlightedTextsInPanel(kElementList, kElementTree), std::vector<std::u16string>{u"AB, Dinner set"});

    // The rule of articles no order number shows, added to the rule group: the refreshed check
    // lists each article of the document's elements, with its element, under its category. A
    // double click makes the finding's element current and selects its article in the article
    // list, which showed the cutlery set's articles before.
    constexpr WidgetID kArticleList = 0xAD4DD, kArticleRows = 0xAD515;
    Sql("INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (403, 'Order numbers', 0, '')");
    Sql("INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (16509010, 403, 5)");
    ASSERT_TRUE(host->ChooseInPanel(kCheckLog, kCategory, 0));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"29, Cutlery set"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kCheckLog, kRefresh));
    for (int i = 0; i < 3; ++i)
        host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(PopupEntries(kCheckLog, kCategory),
              (std::vector<std::string>{"[<all>]", "Article", "Component", "Component placement."}));
    ASSERT_TRUE(host->ChooseInPanel(kCheckLog, kCategory, 1));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Article", "Knife (Element 'Dinner set' )", "Article",
                                                 "Fork (Element 'Dinner set' )", "Article",
                                                 "Spoon (Element 'Dinner set' )", "Article",
                                                 "Knife (Element 'Cutlery set' )", "Article",
                                                 "Fork (Element 'Cutlery set' )", "Article",
                                                 "Spoon (Element 'Cutlery set' )", "Article",
                                                 "Teaspoon (Element 'Cutlery se..."}));
    host->ShowPanel(kArticleList);
    host->RunIdle(kIdleStep);
    const std::vector<std::string> cutlery = DrawnInPanel(kArticleList, kArticleRows);
    ASSERT_NE(std::find(cutlery.begin(), cutlery.end(), std::string("Teaspoon")), cutlery.end())
        << ::testing::PrintToString(cutlery);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kCheckLog, kCheckRows, u"Spoon (Element 'Dinner set' )", 2));
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(host->HighlightedTextsInPanel(kElementList, kElementTree), std::vector<std::u16string>{u"AB, Dinner set"});
    const std::vector<std::string> dinner = DrawnInPanel(kArticleList, kArticleRows);
    EXPECT_EQ(std::find(dinner.begin(), dinner.end(), std::string("Teaspoon")), dinner.end())
        << ::testing::PrintToString(dinner);
    EXPECT_EQ(host->HighlightedTextsInPanel(kArticleList, kArticleRows),
              (std::vector<std::u16string>{u"3", u"Spoon", u"S-1", u"1003"}));

    // The dinner set's text put as a copy text at the caret of a bare frame, which becomes its
    // copy-text box; the user cuts a word from it. The import changes the master once more (the
    // rules of the articles and the intertwined boxes left out now): taking the master over
    // again refreshes the copy text in its box from the component's text.
    const UID box = host->TextFrame(db, host->LayerOf(db), PMRect(40, 300, 240, 400));
    const UID boxStory = host->StoryOf(db, box);
    hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x1D303);
    hostsim::ui::SelectText(UIDRef(db, boxStory), 0, 0);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Cop..."))
        << ::testing::PrintToString(DrawnInPanel(kElementList, kCompList));
    host->RunIdle(kIdleStep);
    hostsim::ui::SelectText(UIDRef(db, boxStory), 0, 0);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
    host->RunIdle(kIdleStep);
    NoAlerts();
    const std::u16string taken = u"Sweet and ripe, picked this morning.\r";
    ASSERT_EQ(host->StoryText(db, boxStory), taken);
    ASSERT_TRUE(hostsim::HostText::DeleteText(db, boxStory, 6, 10));
    ASSERT_EQ(host->StoryText(db, boxStory), u"Sweet ripe, picked this morning.\r");
    Sql("UPDATE kom SET komchki = komchki + 1 WHERE komkeyi = " + std::to_string(kMasterText));
    Sql("DELETE FROM cmz WHERE cmzcrmkeyi IN (212, 403)");
    ASSERT_TRUE(host->ChooseInPanel(kCheckLog, kCategory, 0));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kCheckLog, kRefresh));
    for (int i = 0; i < 3; ++i)
        host->RunIdle(kIdleStep);
    NoAlerts();
    // The text placed now, only the note is not; the new copy-text box belongs to the
    // document's first element, its page element, which the master does not hold.
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"Component pla...", "Dinner set", "Component", "Dinner set", "Component",
                                        "Page element", "Component", "Dinner set text (Element 'Din..."}));
    ASSERT_NO_FATAL_FAILURE(takeOver(u"Dinner set text (Element 'Din...", kOkButton, shown));
    EXPECT_EQ(shown, "Sweet and ripe, picked this morning.|Sweet and ripe, picked this morning.");
    EXPECT_EQ(host->StoryText(db, boxStory), taken);

    // The rule of overflowing frames: a frame too small for its text is found as a page item,
    // which a double click selects alone.
    const UID small = host->TextFrame(db, host->LayerOf(db), PMRect(300, 500, 330, 510));
    ASSERT_TRUE(host->SetStoryText(db, host->StoryOf(db, small), u"Far more text than this frame can hold"));
    Sql("INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (200, 'Text overflow', 0, '')");
    Sql("INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (16509010, 200, 6)");
    ASSERT_TRUE(host->SelectItems(db, {box}));
    ASSERT_TRUE(host->ClickInPanel(kCheckLog, kRefresh));
    for (int i = 0; i < 3; ++i)
        host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(rows(), (std::vector<std::string>{"Text", "-", "Component pla...", "Dinner set", "Component",
                                                "Dinner set", "Component", "Page element"}));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kCheckLog, kCheckRows, u"-", 2));
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(host->SelectedItems(db), std::vector<UID>{small});

    // A table of the price matrix marked over the copy text's first words, as if placed once and
    // no longer what the database gives: the table rule reports it, and a double click puts the
    // text tool's caret into the table's text.
    plugintest::MarkStory(db, boxStory, Record(IxMarkType::TableMark).Int(0).Int(-1).Int(16500081).Int(0).Int(0).Int(-1),
                          IxMarkType::TableMark, 0, 10);
    Sql("INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (16509010, 500, 7)");
    ASSERT_TRUE(host->ClickInPanel(kCheckLog, kRefresh));
    for (int i = 0; i < 3; ++i)
        host->RunIdle(kIdleStep);
    NoAlerts();
    // Filed with the document's project variant, which the other rules' entries leave empty.
    EXPECT_EQ(rows(), (std::vector<std::string>{"Text", "-", "Component pla...", "Dinner set", "Component",
                                                "Dinner set", "Component", "Page element", "Table generator",
                                                "Dinner set text (Element 'Din...", "Tableware ..."}));
    hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x901);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kCheckLog, kCheckRows, u"Table generator", 2));
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(hostsim::TextFocuses::Of(db, boxStory), (std::vector<std::pair<int32_t, int32_t>>{{2, 2}}));
    // Its matrix deleted, the table cannot be built: the finding's double click selects the
    // whole table's text.
    plugintest::MarkStory(db, boxStory, Record(IxMarkType::TableMark).Int(0).Int(-1).Int(16599999).Int(0).Int(0).Int(-1),
                          IxMarkType::TableMark, 0, 10);
    ASSERT_TRUE(host->ClickInPanel(kCheckLog, kRefresh));
    for (int i = 0; i < 3; ++i)
        host->RunIdle(kIdleStep);
    NoAlerts();
    hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x901);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kCheckLog, kCheckRows, u"Table generator", 2));
    host->RunIdle(kIdleStep);
    NoAlerts();
    EXPECT_EQ(hostsim::TextFocuses::Of(db, boxStory), (std::vector<std::pair<int32_t, int32_t>>{{0, 10}}));

    // A picture box of the dinner set's plate, put into the document above, shows the red
    // kettle's FPO version 1, and the store then gets a version 2. "Update assets" files the
    // asset's finding with the plate; the plate lies in the document's variant files, so a double
    // click on the finding selects the plate's boxes, not only the box showing the asset.
    {
        const std::vector<UID> plate = ItemsOfComponent(db, kPlate);
        ASSERT_FALSE(plate.empty());
        const std::string fpo = s_standin.Folder() + "/store/fpo/16100001";
        struct NewerFpoBack {
            std::function<void()> back;
            ~NewerFpoBack() { back(); }
        } newerFpoBack{[&] {
            std::error_code ignored;
            std::filesystem::remove(fpo + "/v2", ignored);
            Sql("UPDATE bld SET bldfvni = 1 WHERE bldkeyi = 16100001");
        }};
        const UID picture = host->Frame(db, host->LayerOf(db), PMRect(320, 200, 380, 260));
        {
            std::string why;
            ASSERT_NE(hostsim::HostImages::MakeContent(db, fpo + "/v1", picture, why), kInvalidUID) << why;
        }
        plugintest::AddRecord(db, picture, Record(21).Int(kPlate).Int(16500101).Int(0).Int(0).Short(0).Short(1));
        plugintest::AddRecord(db, picture, Record(1).Int(16100001).Short(3).Short(1));
        std::filesystem::copy_file(fpo + "/v1", fpo + "/v2", std::filesystem::copy_options::overwrite_existing);
        Sql("UPDATE bld SET bldfvni = 2 WHERE bldkeyi = 16100001");
        ASSERT_TRUE(host->SelectItems(db, {picture}));
        host->RebuildMenus();
        ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Asset functions:Update assets"))
            << host->ListMenuBar();
        for (int i = 0; i < 2; ++i)
            host->RunIdle(kIdleStep);
        NoAlerts();
        ASSERT_TRUE(host->ChooseInPanel(kCheckLog, kCategory, 0));
        host->RunIdle(kIdleStep);
        // The asset names the plate it belongs to, and the entry the document's project variant.
        const std::vector<std::string> listed = rows();
        ASSERT_GE(listed.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(listed.end() - 3, listed.end()),
                  (std::vector<std::string>{"Asset", "Red kettle; Component Plate (...", "Tableware ..."}));
        ASSERT_TRUE(host->SelectItems(db, {small}));
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kCheckLog, kCheckRows, u"Red kettle; Component Plate (...", 2))
            << ::testing::PrintToString(rows());
        host->RunIdle(kIdleStep);
        NoAlerts();
        // The plate's boxes are selected as their group, with the picture box.
        std::vector<UID> expected{hostsim::HostLayout::GetParent(db, plate[0]), picture};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(host->SelectedItems(db), expected);
    }
}

} // namespace element_runs_host_test
