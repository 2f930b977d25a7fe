// The component-template palette of the built plug-in in the headless host, with the
// administrator logged in to a copy of the demo database: the tableware price list opened as the
// desktop opens it brings its template into the palette, and its page is a drop target of the
// host; the element list palette shows the opened document's elements and follows the user's
// clicks in its tree. Only what the host holds is looked at: the palettes' widgets, the drawn
// windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/DlgTwoRadioButtons.h"
#include "ix/storage/IxMarkType.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/io/DocumentFile.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/model/styles/ObjectStyles.h"
#include "platform/hostsim/model/styles/ParagraphStyles.h"
#include "platform/hostsim/model/documents/HostLayers.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/sdk/VirtualKeyState.h"
#include "platform/hostsim/ui/CairoPort.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/ui/HostQueries.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostOwnerActions.h"
#include "platform/hostsim/ui/HostTools.h"
#include "platform/hostsim/ui/LayoutWindowViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/DialogTexts.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/PostedMessageLog.h"
#include "tests/plugin/host/StoryMarkReader.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestProfile.h"

namespace template_palette_drag_host_test {

using plugintest::Record;

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;

// The tableware price list: document, layout variant, variant file, project variant.
constexpr int32_t kPriceList = 16570100, kPriceListLayout = 16570200, kPriceListFile = 16570300, kBase = 16500011;

// The palette and its variant popup.
constexpr WidgetID kPalette = 0xAD4DE, kVariantPopup = 0xAD51F, kTree = 0xAD515, kPutTemplate = 0xAD517;
// The drawing area of the palette's tree: the drag source.
constexpr WidgetID kTreeArea = 0xAD003;
// The element list palette: its tree and its detail list.
constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kDetailList = 0xAD532, kCompList = 0xAD557,
                   kPutIntoDocument = 0xAD544, kDeleteComponent = 0xAD545, kNewComponent = 0xAD540,
                   kDuplicateComponent = 0xAD542, kSelectInDocument = 0xAD546, kRemoveFromDocument = 0xAD556,
                   kUnplaceElements = 0xAD52C, kSelectElementComponents = 0xAD52D, kEditComponentButton = 0xAD541,
                   kPlaceElementComponents = 0xAD52B;
// The component dialog's name and template.
constexpr WidgetID kComponentName = 0xAD51F, kComponentTemplate = 0xAD523, kTextWithBox = 0xAD516;
// The dialogs' standard OK and Cancel buttons.
constexpr WidgetID kOkButton = 0x602, kCancelButton = 0x603;
// The text of the plug-in's alerts.
constexpr WidgetID kMessageText = 0xAD516;
// The variants dialog's "From current variant only".
constexpr WidgetID kCurrentVariantOnly = 0xAD516;
// The dinner set's text and tables components; the slug records' type of a placed component.
constexpr int32_t kDinnerSetText = 16500300, kDinnerSetTables = 16570301, kComponentSlug = 21;
// The cutlery set, the price list's other element with components.
constexpr int32_t kDinnerSet = 16500101, kCutlerySet = 16500103;
// The drag cursors of the element list palette: a drop it takes, and none.
constexpr int32_t kDropCursor = 370, kNoDropCursor = 372;

// Each page item of the document carrying a component slug, with the slug's component.
void ForEachComponentItem(IDataBase *db, const std::function<void(UID, int32_t)> &found) {
    plugintest::ForEachPageItem(db, [&](UID uid) {
        plugintest::ForEachItemRecord(db, uid, [&](const uint8_t *b, int32_t size) {
            // type, component, ... (4 bytes each, big-endian)
            if (size < 8 || b[3] != kComponentSlug)
                return true;
            found(uid, (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]);
            return false;
        });
    });
}

// The page items of the document carrying a component slug of the component.
std::vector<UID> ItemsOfComponent(IDataBase *db, int32_t component) {
    std::vector<UID> items;
    ForEachComponentItem(db, [&](UID uid, int32_t key) {
        if (key == component)
            items.push_back(uid);
    });
    return items;
}

// The page items of the active selection's layout part, sorted.
std::vector<UID> SelectedItems(IDataBase *db) {
    InterfacePtr<IConcreteSuiteSource> selection(hostsim::ui::ActiveSelection(), IConcreteSuiteSource::kDefaultIID);
    std::vector<IPMUnknown *> parts;
    if (selection)
        selection->GetConcreteSuites(ILayoutSelectionItems::kDefaultIID, parts);
    std::vector<UID> out;
    for (IPMUnknown *part : parts) {
        InterfacePtr<ILayoutSelectionItems> layout(part, ILayoutSelectionItems::kDefaultIID);
        UIDList items(db);
        if (layout)
            layout->GetSelectedItems(items, 1, 0);
        for (int32_t i = 0; i < items.Length(); ++i)
            out.push_back(items.At(i));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The components the document's page items carry.
std::set<int32_t> PlacedComponents(IDataBase *db) {
    std::set<int32_t> keys;
    ForEachComponentItem(db, [&](UID, int32_t key) { keys.insert(key); });
    return keys;
}

class TemplatePaletteDragHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        m_database = folder.Local("demo.db");
        s_standin->CopyDemoDatabase(m_database);
        BeforeLogin();
        host = plugintest::StartDeskHost(folder, m_env);
        ASSERT_NO_FATAL_FAILURE(
            plugintest::WriteDeskProfile(folder, m_database, s_standin, kUser, kPassword, m_profile));
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        host->RunIdle(kIdleStep);
    }
    // Changes of the database copy that the login and the editing cache read (and of the
    // profile's values).
    virtual void BeforeLogin() {}
    void TearDown() override { plugintest::EndDeskSession(host, db, m_env); }
    std::string IniText() {
        std::ifstream in(testsupport::TestProfile(folder.Local("profile")).IniFile());
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A new document carrying the tableware template's slug, saved and opened again: the
    // template document the palette shows.
    void OpenTemplateDocument(const std::string &name, const std::function<void(IDataBase *)> &fill = {}) {
        constexpr int32_t kTemplateSlug = 22;
        IDataBase *built = host->NewDocument("Tableware template");
        ASSERT_NE(built, nullptr);
        plugintest::AddDocumentRecord(built, Record(kTemplateSlug).Int(16500050).Short(1).Short(2));
        if (fill)
            fill(built);
        const std::string file = folder.Local(name);
        ASSERT_TRUE(host->SaveACopy(built, file));
        host->CloseDocument(built);
        std::string error;
        db = host->Open(file, &error);
        ASSERT_NE(db, nullptr) << error;
        for (int i = 0; i < 2; ++i)
            host->RunIdle(kIdleStep);
    }
    std::string Query(const std::string &sql) { return testsupport::QueryText(m_database, sql); }
    // The character size of [start, end) of a story, set as a person sets it (one undo step).
    static void SetPointSize(IDataBase *in, UID story, int32_t start, int32_t end, double size) {
        InterfacePtr<IAttrRealValue> value(
            static_cast<IAttrRealValue *>(GetObjectModelInstance()->CreateObject(0x1B03, IAttrRealValue::kDefaultIID)));
        ASSERT_TRUE(value);
        value->SetRealValue(size);
        AttributeBossList list;
        list.ApplyAttribute(value.get(), 0x1B03);
        InterfacePtr<ITextCommandMaker> commands(
            static_cast<ITextCommandMaker *>(in->Instantiate(story, ITextCommandMaker::kDefaultIID)));
        ASSERT_TRUE(commands);
        InterfacePtr<ICommand> apply(commands->CreateApplyAttributesCommand(RangeData(start, end), list, 0x235));
        ASSERT_TRUE(apply);
        ASSERT_EQ(CmdUtils::ProcessCommand(apply.get()), kSuccess);
    }

    // The price list with its document slug, stored as version 1 of its variant file on the file
    // server, then opened as the desktop hands it over in the command file.
    void OpenPriceList() {
        IDataBase *built = host->NewDocument("Tableware prices");
        ASSERT_NE(built, nullptr);
        plugintest::AddDocumentRecord(
            built, Record(20).Int(kPriceList).Int(kPriceListLayout).Int(kPriceListFile).Int(kBase).Short(1));
        ASSERT_NO_FATAL_FAILURE(
            plugintest::OpenFromDesktop(*host, folder, s_standin, built, kPriceListFile, kPriceListLayout, kBase, db));
        ASSERT_NE(db, nullptr) << "the price list did not open";
    }
    // The entries of one of the palette's popups.
    std::vector<std::string> Entries(WidgetID id, WidgetID panel = kPalette) {
        std::vector<std::string> names;
        InterfacePtr<IStringListControlData> items(host->PanelWidget(panel, id), IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            names.push_back(psys::Utf16ToUtf8(items->GetString(i).GetUTF16()));
        return names;
    }

    testsupport::TempFolder folder{"vesk-template-palette-drag-host"};
    std::vector<testsupport::ProfileIniValue> m_profile;
    std::string m_database;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
    IDataBase *db = nullptr;
};

// The price list opened as the desktop opens it: the documents module announces it once it is
// there, so the palette gets its template (its variant types in the popup, its groups and
// templates in the tree), and its layout window is a drawn window whose layout view shows its
// first spread, behind the palette; a template's row dragged from the tree drops onto it and,
// with the dinner set current in the element list palette, becomes its component on the page.
TEST_F(TemplatePaletteDragHostTest, TheOpenedDocumentsTemplatesReachThePaletteAndDragOntoItsPage) {
    // The price list's project type gets logos of its own in this copy: "Table marks" with a plain
    // and a seed variant, both with the tag box's layout, and a locked gold one.
    testsupport::RunSql(
        m_database,
        "INSERT INTO lgo (lgokeyi, lgoktykeyi, lgocltkeyi, lgobezc) VALUES (14800170, 16500001, 0, 'Table marks');"
        "INSERT INTO llz (llzlgokeyi, llzsubkeyi) VALUES (0, 14800170);"
        "INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvarakkeyi, lvabldkeyi, lvarkikeyi, lvabezc, lvavnrs, "
        "lvaspes, "
        "lvaislc, lvaflgi) VALUES (14800270, 0, 14800170, 0, 0, 0, 'Plate plain', 1, 0, '', 0), (14800271, 0, "
        "14800170, "
        "0, 0, 0, 'Plate seed', 1, 0, '', 0), (14800272, 0, 14800170, 0, 0, 0, 'Plate gold', 1, 1, '', 0);"
        "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT k.key, 3, 0, bloblob FROM blo, (SELECT "
        "14800270 AS key UNION SELECT 14800271) AS k WHERE bloobjkeyi = 23400010 AND blotyps = 1");
    ASSERT_NE(host->Panel(kPalette), nullptr) << host->DumpPanels();
    host->ShowPanel(kPalette);
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(Entries(kVariantPopup).empty()) << "no document names a template yet";
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Entries(kVariantPopup), (std::vector<std::string>{"Tableware north", "Tableware region"}));

    hostsim::HostDocuments &documents = hostsim::HostDocuments::Get();
    ASSERT_GE(documents.CountWindows(db), 1);
    const std::vector<IPMUnknown *> &windows = hostsim::ui::HostDrawing::Get().GetWindows();
    for (int32_t i = 0; i < documents.CountWindows(db); ++i) {
        IControlView *page = hostsim::ui::LayoutViewOf(documents.GetWindow(db, i));
        ASSERT_NE(page, nullptr) << "the price list's layout window " << i << " is drawn";
        InterfacePtr<IDragParentInfo> shown(page, IDragParentInfo::kDefaultIID);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->GetCurrentSpread(), UIDRef(db, host->Spreads(db).front()));
        // Behind the windows drawn before the layout windows.
        const auto at = std::find(windows.begin(), windows.end(), hostsim::ui::HostDrawing::Get().WindowFor(page));
        ASSERT_NE(at, windows.end());
        EXPECT_LT(at - windows.begin(), documents.CountWindows(db));
    }

    // The tree was made before the login; it still lists the template's groups and templates.
    ASSERT_EQ(host->DrawnTextsInPanel(kPalette, kTree), (std::vector<std::u16string>{u"Tableware boxes"}));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Tableware boxes", 2));
    std::vector<std::string> rows;
    for (const std::u16string &text : host->DrawnTextsInPanel(kPalette, kTree))
        rows.push_back(psys::Utf16ToUtf8(text));
    ASSERT_EQ(rows, (std::vector<std::string>{"Tableware boxes", "Price tag box"}));
    // The dinner set made current in the element list palette, for whom the drop places.
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    const std::string before = Query("SELECT count(*) FROM kom WHERE komkypkeyi = 23400010");
    // The user clicks the template's row and drags it onto the page, away from the palette's
    // window: the page's drop target takes it and the drop reaches the components' receiver.
    const std::u16string row = u"Price tag box";
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, row));
    SysPoint from{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kPalette, kTree, row, from));
    InterfacePtr<IPanelControlData> parts(host->PanelWidget(kPalette, kTree), IPanelControlData::kDefaultIID);
    IControlView *area = parts ? parts->FindWidget(kTreeArea, 9999) : nullptr;
    ASSERT_NE(area, nullptr) << "the tree's drawing area";

    IControlView *page = hostsim::ui::LayoutViewOf(documents.GetWindow(db, 0));
    InterfacePtr<IControlView> window(hostsim::ui::HostDrawing::Get().WindowFor(page), IControlView::kDefaultIID);
    ASSERT_TRUE(window);
    const PMRect frame = window->GetFrame(), box = page->GetBBox();
    const SysPoint onto{int32_t(frame.Left() + box.Right() - 40),
                        int32_t(frame.Top() + (box.Top() + box.Bottom()) / 2)};
    // The profile asks about every new component: the component dialog, taken as it comes and
    // written as PNG as the user sees it.
    WidgetID componentDialog = 0;
    bool componentPng = false;
    const std::string componentPngFile = folder.Local("edit-component.png");
    constexpr WidgetID kComponentRider = 0xAD501, kAvailableArticles = 0xAD566, kChosenArticles = 0xAD567;
    bool articlesPng = false;
    const std::string articlesPngFile = folder.Local("edit-component-articles.png");
    std::vector<std::u16string> availableArticles, chosenArticles;
    host->ScriptDo([&](IWindow *dialog) {
        IControlView *panel = dialog ? dialog->GetDialogPanel() : nullptr;
        if (!panel)
            return;
        componentDialog = panel->GetWidgetID();
        if (IPMUnknown *drawnWindow = host->UseDialogWindow()) {
            InterfacePtr<IControlView> dialogFrame(dialog, IControlView::kDefaultIID);
            panel->Invalidate();
            host->RunUpdatePass();
            const PMRect size = dialogFrame ? dialogFrame->GetFrame() : PMRect(0, 0, 600, 400);
            componentPng = hostsim::ui::WriteRecordingPNG(host->TakeDrawing(drawnWindow), int32_t(size.Width()),
                                                          int32_t(size.Height()), componentPngFile);
            // The article tab: the dinner set's articles offered, none chosen for the new part.
            if (hostsim::user::SelectTab(dialog, kComponentRider, 1)) {
                host->RunUpdatePass();
                panel->Invalidate();
                host->RunUpdatePass();
                availableArticles = hostsim::user::DrawnTexts(dialog, kAvailableArticles);
                chosenArticles = hostsim::user::DrawnTexts(dialog, kChosenArticles);
                articlesPng = hostsim::ui::WriteRecordingPNG(host->TakeDrawing(drawnWindow), int32_t(size.Width()),
                                                             int32_t(size.Height()), articlesPngFile);
            }
        }
        hostsim::user::Click(dialog, kOkButton);
    });
    // The template command announces changed components to the palettes (message 1030); the
    // component made by it is not announced as one read or made by the component commands (1031).
    constexpr int32_t kComponentsChangedMessage = 1030, kComponentMadeMessage = 1031;
    plugintest::PostedMessageLog posted;
    ASSERT_TRUE(posted.Watching());
    const hostsim::ui::DragOutcome done = host->DragAndDrop(area, from, {onto});
    EXPECT_TRUE(done.started);
    EXPECT_TRUE(done.accepted);
    EXPECT_TRUE(done.dropped);
    host->RunIdle(kIdleStep);
    EXPECT_GE(posted.Count(kComponentsChangedMessage), 1) << ::testing::PrintToString(posted.Ids());
    EXPECT_EQ(posted.Count(kComponentMadeMessage), 0) << ::testing::PrintToString(posted.Ids());
    EXPECT_EQ(before, "0");
    EXPECT_EQ(componentDialog, WidgetID(0xAD309));
    EXPECT_TRUE(componentPng);
    EXPECT_GT(std::filesystem::exists(componentPngFile) ? std::filesystem::file_size(componentPngFile) : 0u, 100u);
    EXPECT_TRUE(articlesPng);
    const auto lists = [](const std::vector<std::u16string> &texts, const char16_t *article) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::u16string &text) { return text.find(article) != std::u16string::npos; });
    };
    for (const char16_t *article : {u"Knife", u"Fork", u"Spoon"}) {
        EXPECT_TRUE(lists(availableArticles, article))
            << psys::Utf16ToUtf8(article) << ::testing::PrintToString(availableArticles);
        EXPECT_FALSE(lists(chosenArticles, article))
            << psys::Utf16ToUtf8(article) << ::testing::PrintToString(chosenArticles);
    }
    const std::string made = Query("SELECT komkeyi FROM kom WHERE komkypkeyi = 23400010 AND komprokeyi = 16500101");
    ASSERT_FALSE(made.empty()) << "a component of the template for the dinner set";
    const int32_t component = std::stoi(made);
    EXPECT_FALSE(ItemsOfComponent(db, component).empty()) << "placed on the page";
    EXPECT_EQ(Query("SELECT komwidi || ' x ' || komheii FROM kom WHERE komkeyi = " + made), "6553600 x 3276800")
        << "the size of the template's stored layout, 100 x 50 pt";
    // The drop's two steps, named by their titles: the selection of the new component, then
    // its placement, which takes the page items back.
    const auto undoName = [&] {
        return psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(db).GetUTF16());
    };
    EXPECT_EQ(undoName(), "Select component in document");
    ASSERT_TRUE(host->Undo(db));
    EXPECT_FALSE(ItemsOfComponent(db, component).empty()) << "only the selection undone";
    EXPECT_EQ(undoName(), "Place component");
    ASSERT_TRUE(host->Undo(db));
    EXPECT_TRUE(ItemsOfComponent(db, component).empty()) << "undone";

    // Placed again, its items duplicated by the host: the components' receiver asks whether the
    // component is duplicated as well, and Yes (the default) makes the copies a component of
    // their own, named after the source, for the same element.
    ASSERT_TRUE(host->Redo(db));
    const std::vector<UID> placed = ItemsOfComponent(db, component);
    ASSERT_FALSE(placed.empty());
    const std::string name = Query("SELECT kombezc FROM kom WHERE komkeyi = " + made);
    std::vector<std::string> asked;
    plugintest::AnswerDefault(*host, kMessageText, asked);
    UIDList items(db);
    for (UID uid : placed)
        items.Append(uid);
    const UIDList copies = hostsim::HostLayout::Duplicate(items, 10, 10);
    ASSERT_EQ(copies.Length(), int32_t(placed.size()));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(asked, std::vector<std::string>{"Do you want to duplicate the component as well?"});
    const std::string duplicate =
        Query("SELECT komkeyi FROM kom WHERE komprokeyi = 16500101 AND kombezc = '" + name + "_1'");
    ASSERT_FALSE(duplicate.empty()) << "a new component of the copies";
    EXPECT_EQ(ItemsOfComponent(db, std::stoi(duplicate)).size(), placed.size()) << "the copies carry it";
    EXPECT_EQ(ItemsOfComponent(db, component).size(), placed.size()) << "the source keeps its items";

    // The palette's "Put into document" with the template selected again: on for the database
    // document, it makes another component of the template for the dinner set and places it.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, row));
    host->RunIdle(kIdleStep);
    IControlView *put = host->PanelWidget(kPalette, kPutTemplate);
    ASSERT_NE(put, nullptr);
    EXPECT_TRUE(put->IsEnabled());
    host->ScriptClick(kOkButton);
    ASSERT_TRUE(host->ClickInPanel(kPalette, kPutTemplate));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    const std::string again =
        Query("SELECT max(komkeyi) FROM kom WHERE komkypkeyi = 23400010 AND komprokeyi = 16500101");
    ASSERT_FALSE(again.empty());
    ASSERT_NE(again, made) << "a new component";
    ASSERT_NE(again, duplicate) << "not the copies' component";
    std::vector<UID> placedAgain = ItemsOfComponent(db, std::stoi(again));
    EXPECT_FALSE(placedAgain.empty()) << "placed by the button";
    std::sort(placedAgain.begin(), placedAgain.end());
    EXPECT_EQ(SelectedItems(db), placedAgain) << "the new component's items are selected, nothing else";
    // Selected items refuse a drag onto the page: the user clicks them away and makes the dinner
    // set current in the element list palette again.
    ASSERT_TRUE(host->DeselectAll());
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);

    // The logo palette follows the front document: over the price list it shows the logos of its
    // project type (this copy's "Table marks", whose variants have the tag box's layout) and keeps
    // both popups closed.
    constexpr WidgetID kLogos = 0xAD4E6, kLogoTypes = 709913, kLogoVariants = 709915, kLogoTree = 709917,
                       kLogoThumbs = 709943;
    constexpr int32_t kApplePlain = 14800201, kLogoSlug = 25;
    testsupport::RunSql(m_database, "UPDATE blo SET bloblob = (SELECT bloblob FROM blo WHERE bloobjkeyi = 23400010 "
                                    "AND blotyps = 1) WHERE bloobjkeyi = 14800201 AND blotyps = 3");
    ASSERT_NE(host->Panel(kLogos), nullptr) << host->DumpPanels();
    host->ShowPanel(kLogos);
    host->RunIdle(kIdleStep);
    const auto logoControlOn = [&](WidgetID id) {
        IControlView *view = host->PanelWidget(kLogos, id);
        return view && view->IsEnabled();
    };
    EXPECT_FALSE(logoControlOn(kLogoTypes) || logoControlOn(kLogoVariants)) << "a database document in front";
    host->ScriptClick(kCancelButton);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, u"Table marks", 2))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kLogos, kLogoTree));
    host->RunIdle(kIdleStep);
    const std::u16string tablePlain = u"Plate plain";
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, tablePlain))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kLogos, kLogoTree));
    host->RunIdle(kIdleStep);
    // The page items whose logo slug names the variant.
    const auto itemsOfVariant = [](IDataBase *in, int32_t variant) {
        std::vector<UID> found;
        plugintest::ForEachPageItem(in, [&](UID uid) {
            plugintest::ForEachItemRecord(in, uid, [&](const uint8_t *b, int32_t size) {
                if (size < 8 || b[3] != kLogoSlug)
                    return true;
                if (((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]) == variant)
                    found.push_back(uid);
                return false;
            });
        });
        return found;
    };

    // Dropped onto the price list's page with the dinner set current, the plain table mark becomes a
    // logo component of the dinner set, global as the variant is of no variant type, at the layout's
    // size; its items carry the component, and the host's undo takes them off again.
    {
        const std::string logoRows = "kom WHERE komtyps = 5 AND komprokeyi = 16500101 AND komlf1i = 14800270";
        ASSERT_EQ(Query("SELECT count(*) FROM " + logoRows), "0");
        SysPoint logoFrom{};
        ASSERT_TRUE(host->DrawnTextPointInPanel(kLogos, kLogoTree, tablePlain, logoFrom));
        InterfacePtr<IPanelControlData> logoParts(host->PanelWidget(kLogos, kLogoTree), IPanelControlData::kDefaultIID);
        IControlView *logoArea = logoParts ? logoParts->FindWidget(kTreeArea, 9999) : nullptr;
        ASSERT_NE(logoArea, nullptr);
        // The new-component dialog the drop opens, taken as offered.
        host->ScriptClick(kOkButton);
        const hostsim::ui::DragOutcome onPage = host->DragAndDrop(logoArea, logoFrom, {onto});
        EXPECT_TRUE(onPage.started && onPage.accepted && onPage.dropped)
            << onPage.started << onPage.accepted << onPage.dropped;
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "the logo's drop onto the database document");
        const std::string logoComponent = Query("SELECT group_concat(komkeyi || ' ' || komkavkeyi || ' ' || komwidi || "
                                                "' ' || kombezc) FROM " +
                                                logoRows);
        ASSERT_FALSE(logoComponent.empty());
        const int32_t logoKey = std::stoi(logoComponent);
        EXPECT_EQ(logoComponent, std::to_string(logoKey) + " 0 6553600 Plate plain") << "one global row, 100 pt wide";
        EXPECT_FALSE(ItemsOfComponent(db, logoKey).empty()) << host->Dump(db);
        while (!ItemsOfComponent(db, logoKey).empty() && host->Undo(db)) {
        }
        EXPECT_TRUE(ItemsOfComponent(db, logoKey).empty()) << "undone";

        // The variant given an image that can no longer be used: dropped onto the price list's page
        // again, it is refused with its message and no component is made. The image is usable again
        // after it.
        testsupport::RunSql(m_database,
                            "INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES "
                            "(14800270, 2, 0, 16100002); UPDATE bld SET bldnvls = 1 WHERE bldkeyi = 16100002");
        const std::string logoRowCount = "SELECT count(*) FROM kom WHERE komtyps = 5 AND komlf1i = 14800270";
        const std::string logoRowsBefore = Query(logoRowCount);
        std::vector<std::string> refused;
        plugintest::AnswerDefault(*host, kMessageText, refused);
        const hostsim::ui::DragOutcome outOfDates = host->DragAndDrop(logoArea, logoFrom, {onto});
        EXPECT_TRUE(outOfDates.started && outOfDates.dropped);
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "the expired logo's drop");
        EXPECT_EQ(refused,
                  std::vector<std::string>{"The logo variant cannot be used because the current date is outside "
                                           "of the valid range of one or more of the contained assets."});
        EXPECT_EQ(Query(logoRowCount), logoRowsBefore);
        testsupport::RunSql(m_database, "DELETE FROM bvw WHERE bvwobjkeyi = 14800270 AND bvwtyps = 2; UPDATE bld SET "
                                        "bldnvls = 0 WHERE bldkeyi = 16100002");

        // The locked gold variant chosen in the tree: the palette does not let it be dragged, so
        // it never reaches the page and no component is made of it.
        const std::u16string green = u"Plate gold";
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, green))
            << ::testing::PrintToString(host->DrawnTextsInPanel(kLogos, kLogoTree));
        host->RunIdle(kIdleStep);
        SysPoint greenFrom{};
        ASSERT_TRUE(host->DrawnTextPointInPanel(kLogos, kLogoTree, green, greenFrom));
        const hostsim::ui::DragOutcome locked = host->DragAndDrop(logoArea, greenFrom, {onto});
        EXPECT_FALSE(locked.started || locked.dropped);
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "the locked logo's drag");
        EXPECT_EQ(Query("SELECT count(*) FROM kom WHERE komtyps = 5 AND komlf1i = 14800272"), "0");
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, tablePlain));
        host->RunIdle(kIdleStep);
    }

    // "Assign to selected component" on the price list: the seed table mark dropped there as a
    // logo component, its frame selected and the plain one chosen in the tree, the component
    // takes that variant, and its name when the user says so; saved, its row names the variant.
    // The dinner set still current in the element list palette, nothing selected on the page.
    ASSERT_TRUE(host->DeselectAll());
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, u"Plate seed"))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kLogos, kLogoTree));
    host->RunIdle(kIdleStep);
    SysPoint seedFrom{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kLogos, kLogoTree, u"Plate seed", seedFrom));
    InterfacePtr<IPanelControlData> seedParts(host->PanelWidget(kLogos, kLogoTree), IPanelControlData::kDefaultIID);
    IControlView *seedArea = seedParts ? seedParts->FindWidget(kTreeArea, 9999) : nullptr;
    ASSERT_NE(seedArea, nullptr);
    host->ScriptClick(kOkButton);
    const hostsim::ui::DragOutcome onPrices = host->DragAndDrop(seedArea, seedFrom, {onto});
    EXPECT_TRUE(onPrices.started && onPrices.accepted && onPrices.dropped)
        << onPrices.started << onPrices.accepted << onPrices.dropped;
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the seed mark's drop onto the database document");
    const std::string assigned = Query("SELECT max(komkeyi) FROM kom WHERE komtyps = 5 AND komlf1i = 14800271");
    ASSERT_FALSE(assigned.empty());
    const int32_t logoKey = std::stoi(assigned);
    const std::vector<UID> logoFrames = ItemsOfComponent(db, logoKey);
    ASSERT_FALSE(logoFrames.empty());
    ASSERT_TRUE(host->SelectItems(db, {logoFrames.front()}));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, tablePlain));
    host->RunIdle(kIdleStep);
    constexpr WidgetID kAssignToComponent = 709941;
    ASSERT_TRUE(host->PanelWidget(kLogos, kAssignToComponent) &&
                host->PanelWidget(kLogos, kAssignToComponent)->IsEnabled());
    std::vector<std::string> nameAsked;
    plugintest::AnswerDefault(*host, kMessageText, nameAsked);
    ASSERT_TRUE(host->ClickInPanel(kLogos, kAssignToComponent));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "assigning the variant to the component");
    EXPECT_EQ(nameAsked,
              std::vector<std::string>{"Do you want to use the logo variant name as the component name too?"});
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(
        Query("SELECT komlf1i || ' ' || komlf2i || ' ' || kombezc FROM kom WHERE komkeyi = " + std::to_string(logoKey)),
        "14800270 14800170 Plate plain")
        << "the component names the plain table mark";

    IDataBase *sheet = host->NewDocument("Logo sheet");
    ASSERT_NE(sheet, nullptr);
    const std::string sheetFile = folder.Local("logo-sheet.indd");
    ASSERT_TRUE(host->SaveACopy(sheet, sheetFile));
    host->CloseDocument(sheet);
    std::string sheetError;
    sheet = host->Open(sheetFile, &sheetError);
    ASSERT_NE(sheet, nullptr) << sheetError;
    host->RunIdle(kIdleStep);
    const auto logoItems = [&](int32_t variant = kApplePlain) { return itemsOfVariant(sheet, variant); };
    // On the plain sheet the user chooses the demo's "Logo brands" in the project-type popup,
    // opens Apple below Fruit and clicks its plain variant, whose thumbnails show the logo's
    // variants of the project variant Print. Dragged onto the sheet's page, the variant's layout
    // (the tag box's, 100 x 50 pt) lands centred on the drop point carrying the variant's slug.
    // The palette renders as PNG.
    ASSERT_TRUE(logoControlOn(kLogoTypes)) << "a document without a database link in front";
    const std::vector<std::string> types = Entries(kLogoTypes, kLogos);
    const auto brands = std::find(types.begin(), types.end(), "Logo brands");
    ASSERT_NE(brands, types.end()) << ::testing::PrintToString(types);
    ASSERT_TRUE(host->ChooseInPanel(kLogos, kLogoTypes, int32_t(brands - types.begin())));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "choosing the logos' project type");
    EXPECT_EQ(Entries(kLogoVariants, kLogos), (std::vector<std::string>{"Print", "Web"}));
    for (const char16_t *logo : {u"Brands", u"Fruit", u"Apple"}) {
        // The double-click opens the logo and, the user holding the right to change logos, its
        // rename dialog, left with Cancel.
        host->ScriptClick(kCancelButton);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, logo, 2))
            << psys::Utf16ToUtf8(logo) << ::testing::PrintToString(host->DrawnTextsInPanel(kLogos, kLogoTree));
        host->RunIdle(kIdleStep);
    }
    const std::u16string plain = u"Apple plain";
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, plain))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kLogos, kLogoTree));
    host->RunIdle(kIdleStep);
    // By name; the variant of Print with its type, shortened to the 100-point cell.
    EXPECT_EQ(host->DrawnTextsInPanel(kLogos, kLogoThumbs),
              (std::vector<std::u16string>{u"Apple gree...", u"Apple plain"}));

    SysPoint logoFrom{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kLogos, kLogoTree, plain, logoFrom));
    InterfacePtr<IPanelControlData> logoParts(host->PanelWidget(kLogos, kLogoTree), IPanelControlData::kDefaultIID);
    IControlView *logoArea = logoParts ? logoParts->FindWidget(kTreeArea, 9999) : nullptr;
    ASSERT_NE(logoArea, nullptr) << "the logo tree's drawing area";
    IControlView *sheetPage = hostsim::ui::LayoutViewOf(documents.GetWindow(sheet, 0));
    ASSERT_NE(sheetPage, nullptr);
    InterfacePtr<IControlView> sheetWindow(hostsim::ui::HostDrawing::Get().WindowFor(sheetPage),
                                           IControlView::kDefaultIID);
    ASSERT_TRUE(sheetWindow);
    const PMRect sheetFrame = sheetWindow->GetFrame(), sheetBox = sheetPage->GetBBox();
    // The view shows the first spread unscrolled at 100 %: the point in the view is the point in the spread.
    const SysPoint logoOnto{int32_t(sheetFrame.Left() + sheetBox.Left() + 300),
                            int32_t(sheetFrame.Top() + sheetBox.Top() + 300)};
    const PMPoint logoDropped(logoOnto.h - sheetFrame.Left() - sheetBox.Left(),
                              logoOnto.v - sheetFrame.Top() - sheetBox.Top());
    const hostsim::ui::DragOutcome logoDone = host->DragAndDrop(logoArea, logoFrom, {logoOnto});
    EXPECT_TRUE(logoDone.started);
    EXPECT_TRUE(logoDone.accepted);
    EXPECT_TRUE(logoDone.dropped);
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the logo's drop");
    const std::vector<UID> logo = logoItems();
    ASSERT_EQ(logo.size(), 1u) << "the variant's frame with its slug";
    const PMRect landed = hostsim::HostLayout::GetPasteboardBounds(sheet, logo.front());
    EXPECT_DOUBLE_EQ((landed.Left() + landed.Right()) / 2, logoDropped.X());
    EXPECT_DOUBLE_EQ((landed.Top() + landed.Bottom()) / 2, logoDropped.Y());
    EXPECT_DOUBLE_EQ(landed.Width(), 100);

    // Read back: with the placed frame selected (the palette follows the selection), "Read from doc." asks whether to
    // replace the chosen variant; No makes a new variant of Apple, named in the variant dialog, and the frame carries
    // its slug. The reading itself has nothing to undo.
    constexpr WidgetID kReadFromDoc = 709940, kVariantName = 0xAD516;
    ASSERT_TRUE(host->SelectItems(sheet, {logo.front()}));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->PanelWidget(kLogos, kReadFromDoc) && host->PanelWidget(kLogos, kReadFromDoc)->IsEnabled())
        << "page items selected, a logo and a variant type chosen";
    constexpr WidgetID kQuestionText = 0xAD516, kNoButton = 0xAD518;
    std::u16string question;
    host->ScriptDo([&question](IWindow *dialog) {
        question = hostsim::user::ShownText(dialog, kQuestionText);
        hostsim::user::Click(dialog, kNoButton);
    });
    // The variant dialog keeps OK off for an empty name; its name field takes no more than 80
    // characters.
    std::vector<std::pair<size_t, bool>> okFor;
    host->ScriptDo([&okFor](IWindow *dialog) {
        for (const std::u16string &name : {std::u16string(), std::u16string(81, u'a'), std::u16string(u"Apple read")}) {
            hostsim::user::Type(dialog, kVariantName, name);
            IControlView *ok = hostsim::user::Find(dialog, kOkButton);
            okFor.emplace_back(hostsim::user::ShownText(dialog, kVariantName).size(), ok && ok->IsEnabled());
        }
        hostsim::user::Click(dialog, kOkButton);
    });
    // The logo module tells of every variant made, replaced, renamed or deleted.
    constexpr int32_t kVariantMade = 1055, kVariantReplaced = 1056, kVariantRenamed = 1057, kVariantLockChanged = 1058,
                      kVariantDeleted = 1059;
    plugintest::PostedMessageLog logoMessages;
    ASSERT_TRUE(logoMessages.Watching());
    ASSERT_TRUE(host->ClickInPanel(kLogos, kReadFromDoc));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(logoMessages.Count(kVariantMade), 1) << ::testing::PrintToString(logoMessages.Ids());
    EXPECT_EQ(logoMessages.Count(kVariantReplaced), 0);
    logoMessages.Clear();
    EXPECT_EQ(question, u"Do you want to replace the selected logo variant (Yes) or create a new one (No)?");
    EXPECT_EQ(okFor, (std::vector<std::pair<size_t, bool>>{{0, false}, {80, true}, {10, true}}))
        << "empty, 81 characters typed, the name";
    plugintest::FailOnAlerts(*host, "reading the variant back");
    const std::string read = Query("SELECT lvakeyi || '/' || lvalgokeyi || '/' || group_concat(lvakvtkeyi, ',') FROM "
                                   "(SELECT * FROM lva WHERE lvabezc = 'Apple read' ORDER BY lvakvtkeyi)");
    ASSERT_FALSE(read.empty()) << "the new variant's rows";
    EXPECT_EQ(read.substr(read.find('/')), "/14800102/14800011,14800012")
        << "a variant of Apple bound to the chosen Print: a row for each variant type";
    const int32_t readKey = std::stoi(read);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM blo WHERE blotyps = 3 AND bloobjkeyi = " + std::to_string(readKey)), "2");
    EXPECT_EQ(logoItems(readKey), logo) << "the frame is the new variant's now";

    // A second reading with the new variant chosen in the tree: Yes replaces it, its name kept in
    // the dialog; no row is added and the chosen type's row counts one version more.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, u"Apple read (Print)"))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kLogos, kLogoTree));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->SelectItems(sheet, {logo.front()}));
    host->RunIdle(kIdleStep);
    const std::string versions = "SELECT group_concat(lvakvtkeyi || ':' || lvavnrs, ',') FROM (SELECT * FROM lva "
                                 "WHERE lvabezc = 'Apple read' ORDER BY lvakvtkeyi)";
    const std::string firstVersions = Query(versions);
    // The palette reloads its tree after the reading, keeping what was open and chosen.
    const std::vector<std::u16string> treeBefore = host->DrawnTextsInPanel(kLogos, kLogoTree),
                                      chosenBefore = hostsim::user::HighlightedTexts(host->Panel(kLogos), kLogoTree);
    std::vector<std::string> replaceAsked;
    plugintest::AnswerDefault(*host, kMessageText, replaceAsked);
    host->ScriptClick(kOkButton);
    ASSERT_TRUE(host->ClickInPanel(kLogos, kReadFromDoc));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "reading the variant back again");
    EXPECT_EQ(host->DrawnTextsInPanel(kLogos, kLogoTree), treeBefore);
    EXPECT_EQ(hostsim::user::HighlightedTexts(host->Panel(kLogos), kLogoTree), chosenBefore);
    EXPECT_EQ(chosenBefore, std::vector<std::u16string>{u"Apple read (Print)"});
    EXPECT_EQ(logoMessages.Count(kVariantReplaced), 1) << ::testing::PrintToString(logoMessages.Ids());
    EXPECT_EQ(logoMessages.Count(kVariantMade) + logoMessages.Count(kVariantRenamed) +
                  logoMessages.Count(kVariantLockChanged),
              0)
        << "replaced under its own name";
    logoMessages.Clear();
    EXPECT_EQ(replaceAsked,
              std::vector<std::string>{"Do you want to replace the selected logo variant (Yes) or create a new "
                                       "one (No)?"});
    EXPECT_EQ(firstVersions, "14800011:0,14800012:0");
    EXPECT_EQ(Query(versions), "14800011:1,14800012:0") << "the Print row replaced, no new variant";
    EXPECT_EQ(logoItems(readKey), logo) << "the frame stays the variant's";
    ASSERT_TRUE(host->Undo(sheet));
    ASSERT_TRUE(host->Undo(sheet));
    ASSERT_TRUE(host->Undo(sheet));
    EXPECT_TRUE(logoItems().empty() && logoItems(readKey).empty()) << "undone";
    // Undoing the readings takes back nothing of the library: their own Undo does nothing.
    plugintest::FailOnAlerts(*host, "undoing the readings");
    EXPECT_EQ(Query(versions), "14800011:1,14800012:0") << "the read variant's rows stay";
    EXPECT_EQ(Query("SELECT COUNT(*) FROM blo WHERE blotyps = 3 AND bloobjkeyi = " + std::to_string(readKey)), "2");

    IControlView *logosShown = host->Panel(kLogos);
    host->Drawing().AddWindow(logosShown);
    logosShown->Invalidate();
    host->RunUpdatePass();
    const std::vector<hostsim::ui::DrawOp> logoOps = host->TakeDrawing(logosShown);
    host->Drawing().RemoveWindow(logosShown);
    const std::string logoPng = folder.Path() + "/logos.png";
    const PMRect logosFrame = logosShown->GetFrame();
    EXPECT_TRUE(
        hostsim::ui::WriteRecordingPNG(logoOps, int32_t(logosFrame.Width()), int32_t(logosFrame.Height()), logoPng));
    EXPECT_GT(std::filesystem::file_size(logoPng), 100u);

    // The read variant renamed through "Edit" and then deleted after its question: each step
    // tells of itself once, and the rows go with the deletion.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, u"Apple read (Print)"))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kLogos, kLogoTree));
    host->RunIdle(kIdleStep);
    constexpr WidgetID kEditLogo = 709910, kDeleteLogo = 709912;
    host->ScriptDo([](IWindow *dialog) {
        hostsim::user::Type(dialog, kVariantName, u"Apple reread");
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kLogos, kEditLogo));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the variant dialog ran";
    EXPECT_EQ(logoMessages.Count(kVariantRenamed), 1) << ::testing::PrintToString(logoMessages.Ids());
    EXPECT_EQ(logoMessages.Count(kVariantLockChanged), 0) << "only the name changed";
    EXPECT_EQ(Query("SELECT COUNT(*) FROM lva WHERE lvabezc = 'Apple reread'"), "2") << "both types' rows";
    logoMessages.Clear();
    // Edited again, only "Do not use" ticked: the other message.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, u"Apple reread (Print)"))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kLogos, kLogoTree));
    host->RunIdle(kIdleStep);
    host->ScriptDo([](IWindow *dialog) {
        constexpr WidgetID kDoNotUse = 0xAD51A;
        hostsim::user::Click(dialog, kDoNotUse);
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kLogos, kEditLogo));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the variant dialog ran again";
    EXPECT_EQ(logoMessages.Count(kVariantLockChanged), 1) << ::testing::PrintToString(logoMessages.Ids());
    EXPECT_EQ(logoMessages.Count(kVariantRenamed), 0) << "the name kept";
    logoMessages.Clear();
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, u"Apple reread (Print)"))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kLogos, kLogoTree));
    host->RunIdle(kIdleStep);
    std::u16string deleteAsked;
    host->ScriptDo([&deleteAsked](IWindow *alert) {
        deleteAsked = hostsim::user::ShownText(alert, kQuestionText);
        hostsim::user::Click(alert, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kLogos, kDeleteLogo));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the question was asked";
    EXPECT_EQ(PMString(deleteAsked).GetUTF8String(), "Are you sure you want to delete the selected logo variants?");
    EXPECT_EQ(logoMessages.Count(kVariantDeleted), 1) << ::testing::PrintToString(logoMessages.Ids());
    EXPECT_EQ(Query("SELECT COUNT(*) FROM lva WHERE lvakeyi = " + std::to_string(readKey)), "0");
    plugintest::FailOnAlerts(*host, "renaming and deleting the read variant");

    // Apple sits below Fruit and below Red things. With every logo closed ("Close all") and opened
    // again by the expanders, Red things' Apple first (then the only one drawn), its sub-logo and
    // variants show at both places. A variant chosen coming from another logo brings its logo and
    // so its rows at every place; chosen again within Apple only the row clicked is: each place is
    // a node of its own. (A double-click on a logo reloads the tree, which keeps only the path to
    // the chosen row open.)
    constexpr WidgetID kCloseAll = 709919;
    ASSERT_TRUE(host->ClickInPanel(kLogos, kCloseAll));
    host->RunIdle(kIdleStep);
    for (const char16_t *logo : {u"Red things", u"Apple", u"Brands", u"Fruit", u"Apple"}) {
        ASSERT_TRUE(host->ClickExpanderInPanel(kLogos, kLogoTree, logo))
            << psys::Utf16ToUtf8(logo) << ::testing::PrintToString(host->DrawnTextsInPanel(kLogos, kLogoTree));
        host->RunIdle(kIdleStep);
    }
    // The tree shows ten rows: Red things' last variant comes into view with the wheel.
    const std::vector<std::u16string> bothPlaces = host->DrawnTextsInPanel(kLogos, kLogoTree);
    for (const char16_t *row : {u"Apple", u"Core", u"Apple green (Print)"})
        EXPECT_EQ(std::count(bothPlaces.begin(), bothPlaces.end(), row), 2)
            << psys::Utf16ToUtf8(row) << ::testing::PrintToString(bothPlaces);
    ASSERT_TRUE(host->TurnWheelInPanel(kLogos, kLogoTree, u"Core", -9));
    host->RunIdle(kIdleStep);
    const std::vector<std::u16string> scrolled = host->DrawnTextsInPanel(kLogos, kLogoTree);
    const auto red = std::find(scrolled.begin(), scrolled.end(), u"Red things");
    EXPECT_EQ(std::count(red, scrolled.end(), plain), 1) << ::testing::PrintToString(scrolled);
    ASSERT_TRUE(host->TurnWheelInPanel(kLogos, kLogoTree, u"Core", 9));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->DrawnTextsInPanel(kLogos, kLogoTree), bothPlaces);
    const std::vector<std::u16string> green(2, u"Apple green (Print)");
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, u"Brands"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, green.front()));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->HighlightedTextsInPanel(kLogos, kLogoTree), green) << "Apple came in from Brands' row";
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, plain));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->HighlightedTextsInPanel(kLogos, kLogoTree), std::vector<std::u16string>{plain});
    plugintest::FailOnAlerts(*host, "opening Apple at both places");

    // "Find logos": Core, found by its name's beginning, shows on both of its paths (Apple sits
    // below Fruit and below Red things), all of them opened; Seals leads to nothing found.
    constexpr WidgetID kFindLogos = 709909, kSearchFor = 0xAD519, kSearchMode = 0xAD518, kHighlight = 0xAD521;
    host->ScriptDo([](IWindow *dialog) {
        hostsim::user::Choose(dialog, kSearchMode, 1);
        hostsim::user::Type(dialog, kSearchFor, u"Co");
        hostsim::user::Choose(dialog, kHighlight, 2);
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kLogos, kFindLogos));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "finding a logo");
    const std::vector<std::u16string> paths = host->DrawnTextsInPanel(kLogos, kLogoTree);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), u"Core"), 2) << ::testing::PrintToString(paths);
    EXPECT_NE(std::find(paths.begin(), paths.end(), u"Red things"), paths.end());
    EXPECT_EQ(std::find(paths.begin(), paths.end(), u"Seals"), paths.end()) << "no found logo below it";
    // The highlighting chosen is the dialog's own setting, not the palette's.
    const std::string searchIni = IniText();
    const size_t searchSection = searchIni.find("[DlgSearchLogo]");
    ASSERT_NE(searchSection, std::string::npos);
    EXPECT_NE(searchIni.find("HilightType=2", searchSection), std::string::npos);
    EXPECT_LT(searchIni.find("HilightType=2", searchSection), searchIni.find("\n[", searchSection + 1));
    // Each of Core's rows is a node of its own: a click chooses the one row. "Only here" on its
    // only place asks once more, and the logo goes with the link (1061: the logo, then its parent).
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, u"Core"));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(hostsim::user::HighlightedTexts(host->Panel(kLogos), kLogoTree), std::vector<std::u16string>{u"Core"});
    constexpr int32_t kOccurrenceDeleted = 1061, kLogoDeleted = 1062;
    std::u16string lastPlaceAsked;
    host->ScriptDo([](IWindow *dialog) {
        hostsim::user::Click(dialog, view_dlg_two_radio_buttons::kFirst);
        hostsim::user::Click(dialog, kOkButton);
    });
    host->ScriptDo([&lastPlaceAsked](IWindow *alert) {
        lastPlaceAsked = hostsim::user::ShownText(alert, kQuestionText);
        hostsim::user::Click(alert, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kLogos, kDeleteLogo));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "deleting Core's place");
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the choice and the last-place question";
    EXPECT_FALSE(lastPlaceAsked.empty());
    EXPECT_EQ(logoMessages.Count(kOccurrenceDeleted), 1) << ::testing::PrintToString(logoMessages.Ids());
    EXPECT_EQ(logoMessages.Count(kLogoDeleted), 0);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM lgo WHERE lgokeyi = 14800104") + Query("SELECT COUNT(*) FROM llz WHERE "
                                                                                 "llzsubkeyi = 14800104"),
              "00")
        << "its last place gone, the logo with it";
    logoMessages.Clear();

    // "Logo to logo assignment": Apple green dragged from the left tree onto Seals in the right
    // one with Alt held is copied there, both of its types under one new key, and the original
    // stays; dragged onto Red things without Alt, the original moves there.
    constexpr WidgetID kLinks = 709918, kLinkSource = 0xAD519, kLinkTarget = 0xAD51A;
    const std::string greens = "SELECT group_concat(lvakeyi || ':' || lvakvtkeyi || '@' || lvalgokeyi, ' ') FROM "
                               "(SELECT * FROM lva WHERE lvabezc = 'Apple green' ORDER BY lvalgokeyi, lvakvtkeyi)";
    ASSERT_EQ(Query(greens), "14800200:14800011@14800102 14800200:14800012@14800102");
    std::vector<hostsim::ui::DragOutcome> drags;
    host->ScriptDo([&](IWindow *dialog) {
        (void)host->UseDialogWindow();
        IControlView *panel = dialog->GetDialogPanel();
        for (const char16_t *logo : {u"Brands", u"Fruit", u"Apple"})
            hostsim::user::ClickIconBeforeText(dialog, kLinkSource, logo);
        const auto drag = [&](const std::u16string &from, const std::u16string &onto, bool alt) {
            hostsim::user::ClickDrawnText(dialog, kLinkSource, from);
            SysPoint start{}, end{};
            InterfacePtr<IPanelControlData> parts(hostsim::user::Find(dialog, kLinkSource),
                                                  IPanelControlData::kDefaultIID);
            IControlView *area = parts ? parts->FindWidget(kTreeArea, 9999) : nullptr;
            if (!area || !hostsim::user::DrawnTextPoint(panel, kLinkSource, from, start) ||
                !hostsim::user::DrawnTextPoint(panel, kLinkTarget, onto, end))
                return;
            host->HoldModifierKeys(false, alt);
            drags.push_back(host->DragAndDrop(area, start, {end}));
            host->HoldModifierKeys(false, false);
        };
        drag(u"Apple green (Print)", u"Seals", true);
        drag(u"Apple green (Print)", u"Red things", false);
        hostsim::user::PressDefault(dialog);
    });
    ASSERT_TRUE(host->ClickInPanel(kLogos, kLinks));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "linking logos by drags");
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    ASSERT_EQ(drags.size(), 2u);
    for (const hostsim::ui::DragOutcome &outcome : drags)
        EXPECT_TRUE(outcome.started && outcome.accepted && outcome.dropped)
            << outcome.started << outcome.accepted << outcome.dropped;
    const std::string copyKey =
        Query("SELECT lvakeyi FROM lva WHERE lvalgokeyi = 14800105 AND lvabezc = 'Apple green' LIMIT 1");
    ASSERT_FALSE(copyKey.empty()) << Query(greens);
    EXPECT_NE(copyKey, "14800200") << "a new key";
    EXPECT_EQ(Query(greens), "14800200:14800011@14800103 14800200:14800012@14800103 " + copyKey +
                                 ":14800011@14800105 " + copyKey + ":14800012@14800105")
        << "the copy below Seals with both types, the original moved below Red things";
    // Seals deleted everywhere after its question: 1062, its variants with it.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, u"Seals"))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kLogos, kLogoTree));
    host->RunIdle(kIdleStep);
    host->ScriptDo([](IWindow *dialog) {
        hostsim::user::Click(dialog, view_dlg_two_radio_buttons::kSecond);
        hostsim::user::Click(dialog, kOkButton);
    });
    host->ScriptClick(kOkButton);
    ASSERT_TRUE(host->ClickInPanel(kLogos, kDeleteLogo));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "deleting Seals everywhere");
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(logoMessages.Count(kLogoDeleted), 1) << ::testing::PrintToString(logoMessages.Ids());
    EXPECT_EQ(logoMessages.Count(kOccurrenceDeleted), 0);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM lgo WHERE lgokeyi = 14800105") +
                  Query("SELECT COUNT(*) FROM lva WHERE lvalgokeyi = 14800105"),
              "00");
    host->AnswerNextAlert(2);
    ASSERT_TRUE(host->Close(sheet, false));
    host->RunIdle(kIdleStep);
    for (const hostsim::AlertRecord &alert : host->TakeAlerts())
        EXPECT_EQ(alert.text.rfind("Save changes to the document", 0), 0u) << alert.text;
}

// The central configuration staggers templates dropped together by 25 pt and selects what a
// placement puts on the page; two more box templates beside the price tag box, each with its
// stored layout.
class StaggeredTemplatesHostTest : public TemplatePaletteDragHostTest {
protected:
    static constexpr int32_t kSecondTag = 23400093, kThirdTag = 23400094;
    void BeforeLogin() override {
        testsupport::RunSql(m_database, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                                        "'Components', 'PlaceStaggeredOffset', '25'), ('VESK', 'Components', "
                                        "'SelectInDocumentAfterPlacement', '1')");
        for (const auto &[key, name] :
             {std::pair{kSecondTag, "Second tag box"}, std::pair{kThirdTag, "Third tag box"}}) {
            const std::string k = std::to_string(key);
            testsupport::RunSql(m_database,
                                "INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, "
                                "kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, "
                                "kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) SELECT " +
                                    k + ", kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, '" + name +
                                    "', kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, "
                                    "kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc FROM kyp WHERE kypkeyi = "
                                    "23400010");
            testsupport::RunSql(m_database, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT " + k +
                                                ", blotyps, blokavkeyi, bloblob FROM blo WHERE bloobjkeyi = 23400010");
        }
        // Two asset categories of the tableware type and an asset template in the first, for
        // internet only, with the tag box's layout.
        testsupport::RunSql(
            m_database, "INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) "
                        "VALUES (" +
                            std::to_string(kOffers) + ", 16500001, 'Offers', 1, 3, 100, 100, 0), (" +
                            std::to_string(kOffers + 1) + ", 16500001, 'Bottles', 1, 3, 100, 100, 0)");
        testsupport::RunSql(
            m_database, "INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, "
                        "kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, "
                        "kypbfls, kypnlbc, kypovrc) VALUES (" +
                            std::to_string(kKettlePhoto) + ", 0, 16500050, " + std::to_string(kOffers) +
                            ", 23400001, 'Kettle photo', 3, 0, 0, 0, '', 1, 0, 6553600, 3276800, 0, 1, 0, '', '')");
        testsupport::RunSql(m_database, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT " +
                                            std::to_string(kKettlePhoto) +
                                            ", blotyps, blokavkeyi, bloblob FROM blo WHERE bloobjkeyi = 23400010");
        // The dinner set's text stands for the spoon, then the knife: not their names' order.
        testsupport::RunSql(m_database, "INSERT INTO kaz (kazkomkeyi, kazartkeyi, kazkavkeyi, kaznums) VALUES (" +
                                            std::to_string(kDinnerSetText) + ", 16500203, 0, 1), (" +
                                            std::to_string(kDinnerSetText) + ", 16500201, 0, 2)");
    }
    static constexpr int32_t kOffers = 16500070, kKettlePhoto = 23400095;
};

// A component put from the element list is selected once it is on the page; its article page
// keeps the stored order. Three box templates of 100 x 50 pt chosen with Control in the palette's
// tree and dragged onto the page together: each becomes a component of the dinner set, the first
// centred by the drag's outline (100 + 2 * 25 by 50 + 2 * 25) on the drop point and each next one
// 25 pt further right and down; the three are selected afterwards, and the element list lists
// them. An asset template asks for its new component in the component dialog.
TEST_F(StaggeredTemplatesHostTest, PlacedItemsAreSelectedTemplatesLandStaggeredAndTheDialogAsksForNewAssets) {
    host->ShowPanel(kPalette);
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    const std::vector<std::u16string> listedBefore = host->DrawnTextsInPanel(kElementList, kCompList);
    // With nothing selected, the dinner set's text put from the element list: its items are
    // selected once it is on the page.
    ASSERT_TRUE(host->DeselectAll());
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Dinner se..."));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the put");
    std::vector<UID> text = ItemsOfComponent(db, kDinnerSetText);
    ASSERT_FALSE(text.empty());
    std::sort(text.begin(), text.end());
    EXPECT_EQ(SelectedItems(db), text);
    ASSERT_TRUE(host->Undo(db));
    host->RunIdle(kIdleStep);

    // "Edit" on the dinner set's text: its article page lists the set's articles, the assigned
    // ones in their stored order; the fork moved in with ">>" and the spoon out with "<<", OK
    // keeps the knife ahead and adds the fork behind it.
    constexpr WidgetID kRider = 0xAD501, kAvailable = 0xAD566, kSelected = 0xAD567, kSelect = 0xAD568,
                       kRemove = 0xAD569;
    const auto articles = [](IWindow *dialog, WidgetID list) {
        std::string shown;
        for (const std::u16string &text : hostsim::user::DrawnTexts(dialog, list))
            for (const char16_t *name : {u"Knife", u"Fork", u"Spoon"})
                if (text == name)
                    shown += psys::Utf16ToUtf8(text) + " ";
        return shown;
    };
    std::string editedName;
    std::vector<std::string> pages;
    host->ScriptDo([&](IWindow *dialog) {
        editedName = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kComponentName));
        ASSERT_TRUE(hostsim::user::SelectTab(dialog, kRider, 1));
        pages.push_back(articles(dialog, kAvailable) + "| " + articles(dialog, kSelected));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kAvailable, u"Fork"));
        ASSERT_TRUE(hostsim::user::Click(dialog, kSelect));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kSelected, u"Spoon"));
        ASSERT_TRUE(hostsim::user::Click(dialog, kRemove));
        pages.push_back(articles(dialog, kAvailable) + "| " + articles(dialog, kSelected));
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Dinner se..."));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kEditComponentButton));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the edit");
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(editedName, "Dinner set text");
    EXPECT_EQ(pages, (std::vector<std::string>{"Fork | Spoon Knife ", "Spoon | Knife Fork "}));
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Query("SELECT group_concat(name, ' ') FROM (SELECT (SELECT artbezc FROM art WHERE artkeyi = kazartkeyi "
                    "LIMIT 1) AS name FROM kaz WHERE kazkomkeyi = " +
                    std::to_string(kDinnerSetText) + " ORDER BY kaznums)"),
              "Knife Fork");
    // The component article palette beside the element list shows the text's articles in their
    // stored order, drawn as PNG.
    {
        constexpr WidgetID kCompArticles = 0xAD53D, kCompArticleList = 0xAD515;
        host->ShowPanel(kCompArticles);
        host->RunIdle(kIdleStep);
        std::string listed;
        for (const std::u16string &text : host->DrawnTextsInPanel(kCompArticles, kCompArticleList))
            for (const char16_t *name : {u"Knife", u"Fork", u"Spoon"})
                if (text == name)
                    listed += psys::Utf16ToUtf8(text) + " ";
        EXPECT_EQ(listed, "Knife Fork ") << ::testing::PrintToString(
            host->DrawnTextsInPanel(kCompArticles, kCompArticleList));
        IControlView *panel = host->Panel(kCompArticles);
        ASSERT_NE(panel, nullptr);
        host->Drawing().AddWindow(panel);
        panel->Invalidate();
        host->RunUpdatePass();
        const std::string png = folder.Local("component-articles.png");
        EXPECT_TRUE(hostsim::ui::WriteRecordingPNG(host->TakeDrawing(panel), 300, 200, png));
        host->Drawing().RemoveWindow(panel);
        EXPECT_GT(std::filesystem::exists(png) ? std::filesystem::file_size(png) : 0u, 100u);

        // Edited again with the fork taken out: the components-changed message (1030) the edit
        // posts refreshes the palette.
        host->ScriptDo([&](IWindow *dialog) {
            ASSERT_TRUE(hostsim::user::SelectTab(dialog, kRider, 1));
            ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kSelected, u"Fork"));
            ASSERT_TRUE(hostsim::user::Click(dialog, kRemove));
            hostsim::user::Click(dialog, kOkButton);
        });
        plugintest::PostedMessageLog posted;
        ASSERT_TRUE(posted.Watching());
        ASSERT_TRUE(host->ClickInPanel(kElementList, kEditComponentButton));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "the second edit");
        EXPECT_GE(posted.Count(1030), 1) << ::testing::PrintToString(posted.Ids());
        listed.clear();
        for (const std::u16string &text : host->DrawnTextsInPanel(kCompArticles, kCompArticleList))
            for (const char16_t *name : {u"Knife", u"Fork", u"Spoon"})
                if (text == name)
                    listed += psys::Utf16ToUtf8(text) + " ";
        EXPECT_EQ(listed, "Knife ");
    }

    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Tableware boxes", 2));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Price tag box"))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kPalette, kTree));
    for (const char16_t *row : {u"Second tag box", u"Third tag box"})
        ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kPalette), kTree, row, 1, IEvent::kControl))
            << psys::Utf16ToUtf8(row);
    host->RunIdle(kIdleStep);

    SysPoint from{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kPalette, kTree, u"Price tag box", from));
    InterfacePtr<IPanelControlData> parts(host->PanelWidget(kPalette, kTree), IPanelControlData::kDefaultIID);
    IControlView *area = parts ? parts->FindWidget(kTreeArea, 9999) : nullptr;
    ASSERT_NE(area, nullptr);
    IControlView *page = hostsim::ui::LayoutViewOf(hostsim::HostDocuments::Get().GetWindow(db, 0));
    ASSERT_NE(page, nullptr);
    InterfacePtr<IControlView> window(hostsim::ui::HostDrawing::Get().WindowFor(page), IControlView::kDefaultIID);
    ASSERT_TRUE(window);
    const PMRect frame = window->GetFrame(), box = page->GetBBox();
    // The view shows the first spread unscrolled at 100 %: the point in the view is the point in the spread.
    const SysPoint onto{int32_t(frame.Left() + box.Left() + 300), int32_t(frame.Top() + box.Top() + 300)};
    const PMPoint dropped(onto.h - frame.Left() - box.Left(), onto.v - frame.Top() - box.Top());
    // The profile asks for every new component: each template's dialog, named after it, taken as it is.
    std::vector<std::string> named;
    for (int i = 0; i < 3; ++i)
        host->ScriptDo([&named](IWindow *dialog) {
            named.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kComponentName)));
            hostsim::user::Click(dialog, kOkButton);
        });
    const hostsim::ui::DragOutcome done = host->DragAndDrop(area, from, {onto});
    EXPECT_TRUE(done.started && done.accepted && done.dropped);
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the drop");
    EXPECT_EQ(named, (std::vector<std::string>{"Price tag box", "Second tag box", "Third tag box"}));

    std::vector<UID> all;
    const int32_t templates[] = {23400010, kSecondTag, kThirdTag};
    for (int32_t i = 0; i < 3; ++i) {
        const std::string key = Query("SELECT komkeyi FROM kom WHERE komprokeyi = " + std::to_string(kDinnerSet) +
                                      " AND komkypkeyi = " + std::to_string(templates[i]));
        ASSERT_FALSE(key.empty()) << "a component of template " << templates[i];
        const std::vector<UID> items = ItemsOfComponent(db, std::stoi(key));
        ASSERT_FALSE(items.empty()) << "template " << templates[i] << " placed";
        PMRect extent = hostsim::HostLayout::GetPasteboardBounds(db, items.front());
        for (UID item : items) {
            const PMRect r = hostsim::HostLayout::GetPasteboardBounds(db, item);
            extent = PMRect(std::min(extent.Left(), r.Left()), std::min(extent.Top(), r.Top()),
                            std::max(extent.Right(), r.Right()), std::max(extent.Bottom(), r.Bottom()));
        }
        EXPECT_DOUBLE_EQ(extent.Left(), dropped.X() - 75 + 25 * i) << "template " << i;
        EXPECT_DOUBLE_EQ(extent.Top(), dropped.Y() - 50 + 25 * i) << "template " << i;
        all.insert(all.end(), items.begin(), items.end());
    }
    std::sort(all.begin(), all.end());
    EXPECT_EQ(SelectedItems(db), all) << "the three new components, nothing else";
    const std::vector<std::u16string> listed = host->DrawnTextsInPanel(kElementList, kCompList);
    EXPECT_GT(listed.size(), listedBefore.size()) << "the element list shows the new components";

    // The asset template put from the palette asks for the new component in the component
    // dialog, its category and template given by the template; Cancel makes nothing and
    // remembers nothing, OK only with a name of at most 80 characters.
    constexpr WidgetID kCategory = 0xAD521;
    const auto remembered = [&] {
        const std::string ini = IniText(), key = "Create_Property_Pict=";
        const size_t at = ini.find(key);
        return at == std::string::npos ? std::string("(none)")
                                       : ini.substr(at + key.size(), ini.find_first_of("\r\n", at) - at - key.size());
    };
    const std::string kettles = "SELECT count(*) FROM kom WHERE komkypkeyi = " + std::to_string(kKettlePhoto);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Kettle photo"))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kPalette, kTree));
    host->RunIdle(kIdleStep);
    host->ScriptDo([](IWindow *dialog) {
        hostsim::user::Type(dialog, kComponentName, u"Never made");
        hostsim::user::Click(dialog, kCancelButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kPalette, kPutTemplate));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the cancelled put");
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the dialog was shown";
    EXPECT_EQ(Query(kettles), "0");
    EXPECT_EQ(remembered(), "(none)") << "Cancel writes nothing";

    std::vector<std::string> categories, okStates;
    std::string category, chosenTemplate, title;
    host->ScriptDo([&](IWindow *dialog) {
        InterfacePtr<IWindowTitle> shown(dialog, IWindowTitle::kDefaultIID);
        title = shown ? psys::Utf16ToUtf8(shown->GetTitle().GetUTF16()) : "(no title)";
        InterfacePtr<IStringListControlData> items(hostsim::user::Find(dialog, kCategory),
                                                   IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            categories.push_back(psys::Utf16ToUtf8(items->GetString(i).GetUTF16()));
        // The template gives both pop-ups' values (the row and the record below show which): the
        // user may not change them.
        for (const auto &[id, text] : {std::pair<WidgetID, std::string *>{kCategory, &category},
                                       std::pair<WidgetID, std::string *>{kComponentTemplate, &chosenTemplate}}) {
            IControlView *popup = hostsim::user::Find(dialog, id);
            *text = !popup ? "missing" : popup->IsEnabled() ? "open" : "locked";
        }
        const auto state = [&](const std::string &what) {
            IControlView *ok = hostsim::user::Find(dialog, kOkButton);
            okStates.push_back(what + (ok && ok->IsEnabled() ? " on" : " off"));
        };
        state("as opened");
        hostsim::user::Type(dialog, kComponentName, u"");
        state("no name");
        hostsim::user::Type(dialog, kComponentName, std::u16string(81, u'x'));
        state("81 characters");
        hostsim::user::Type(dialog, kComponentName, std::u16string(80, u'x'));
        state("80 characters");
        hostsim::user::Type(dialog, kComponentName, u"Name");
        state("a name");
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kPalette, kPutTemplate));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the put");
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(title, "New component");
    EXPECT_EQ(categories, (std::vector<std::string>{"<all>", "<none>", "Bottles", "Offers"}));
    EXPECT_EQ(category, "locked");
    EXPECT_EQ(chosenTemplate, "locked");
    EXPECT_EQ(okStates, (std::vector<std::string>{"as opened on", "no name off", "81 characters off",
                                                  "80 characters on", "a name on"}));
    EXPECT_EQ(Query("SELECT kombezc || ':' || komrakkeyi || ':' || kompfls || ':' || komifls FROM kom WHERE "
                    "komkypkeyi = " +
                    std::to_string(kKettlePhoto)),
              "Name:" + std::to_string(kOffers) + ":0:1");
    EXPECT_EQ(remembered(), "Name:" + std::to_string(kOffers) + ":" + std::to_string(kKettlePhoto) + ":2:0:0:0")
        << "print and internet, global";
}

// The placement trace in the session's log.
class LightTableTemplatesHostTest : public StaggeredTemplatesHostTest {
protected:
    LightTableTemplatesHostTest() { m_profile.push_back({"LogFile", "ComponentPlacement", "1"}); }
    std::string Log() const {
        std::ifstream in(folder.Local("profile") + "/CS/ZI6.log", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

// The central configuration's automatic components on and the settings' overflow switch for
// them on. The price list, whose variant matches its template, has a page element of its own,
// the element automatic components belong to, with an automatic text component; the price list
// is built with a frame of that component and a frame drawn by hand, each holding more text than
// it shows.
class AutomaticComponentsHostTest : public TemplatePaletteDragHostTest {
protected:
    static constexpr int32_t kPageElement = 16570150, kAutomatic = 16570160;
    AutomaticComponentsHostTest() { m_profile.push_back({"Overflow", "EnlargeOversetAutomaticComponents", "1"}); }
    void BeforeLogin() override {
        const std::string page = std::to_string(kPageElement), automatic = std::to_string(kAutomatic);
        testsupport::RunSql(m_database, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                                        "'Components', 'AutomaticComponents', '1')");
        testsupport::RunSql(m_database,
                            "CREATE TEMP TABLE p AS SELECT * FROM pro WHERE prokeyi = " + std::to_string(kDinnerSet) +
                                " AND prokavkeyi = " + std::to_string(kBase) + "; UPDATE p SET prokeyi = " + page +
                                ", protyps = 2, promaskeyi = " + std::to_string(kPriceList) +
                                ", probezc = 'Price list page'; INSERT INTO pro SELECT * FROM p");
        testsupport::RunSql(
            m_database, "CREATE TEMP TABLE k AS SELECT * FROM kom WHERE komkeyi = " + std::to_string(kDinnerSetText) +
                            "; UPDATE k SET komkeyi = " + automatic + ", komprokeyi = " + page +
                            ", komspes = 4, komtyps = 1, komlf1i = 1, kombezc = 'AutoText'; "
                            "INSERT INTO kom SELECT * FROM k");
        // Placed in the price list, which a document whose variant matches its template asks.
        testsupport::RunSql(m_database, "UPDATE kom SET komdokkeyi = " + std::to_string(kPriceList) +
                                            ", komplas = 1 WHERE komkeyi = " + automatic);
    }
    // handMadeImage adds a picture frame without any record, as the layout artist draws one.
    void OpenWithFrames(bool handMadeImage) {
        IDataBase *built = host->NewDocument("Tableware prices");
        ASSERT_NE(built, nullptr);
        plugintest::AddDocumentRecord(
            built, Record(20).Int(kPriceList).Int(kPriceListLayout).Int(kPriceListFile).Int(kBase).Short(1));
        const UID layer = host->LayerOf(built);
        const std::u16string text = u"Our strawberries grow in the open field and are picked by hand every morning, "
                                    u"so they reach the shop ripe, sweet and full of flavour.";
        const UID automatic = host->TextFrame(built, layer, PMRect(40, 100, 240, 112));
        const UID handMade = host->TextFrame(built, layer, PMRect(300, 100, 500, 112));
        ASSERT_NE(automatic, kInvalidUID);
        ASSERT_NE(handMade, kInvalidUID);
        plugintest::AddRecord(built, automatic,
                              Record(21).Int(kAutomatic).Int(kPageElement).Int(kBase).Int(0).Short(1).Short(1));
        for (UID frame : {automatic, handMade})
            ASSERT_TRUE(host->SetStoryText(built, host->StoryOf(built, frame), text));
        if (handMadeImage)
            ASSERT_NE(host->Frame(built, layer, PMRect(40, 300, 140, 380)), kInvalidUID);
        ASSERT_NO_FATAL_FAILURE(
            plugintest::OpenFromDesktop(*host, folder, s_standin, built, kPriceListFile, kPriceListLayout, kBase, db));
        ASSERT_NE(db, nullptr) << "the price list did not open";
    }
    // The heights of the opened document's text frames that carry no component slug.
    std::vector<double> HandMadeHeights() {
        std::set<UID> slugged;
        ForEachComponentItem(db, [&](UID uid, int32_t) { slugged.insert(uid); });
        std::vector<double> heights;
        // The frames on the layer; their own text items left out.
        for (UID uid : hostsim::HostLayout::GetChildren(db, host->LayerOf(db)))
            if (!slugged.count(uid) && host->StoryOf(db, uid) != kInvalidUID)
                heights.push_back(hostsim::HostLayout::GetPasteboardBounds(db, uid).Height());
        return heights;
    }
    // The heights of the frames that carry the component's slug.
    std::vector<double> HeightsOf(int32_t key) {
        std::vector<double> heights;
        ForEachComponentItem(db, [&](UID uid, int32_t found) {
            if (found == key)
                heights.push_back(hostsim::HostLayout::GetPasteboardBounds(db, uid).Height());
        });
        return heights;
    }
};

// The open's update grows the overset frame of the automatic component until its text fits; an
// overset frame of no component stays as it was.
TEST_F(AutomaticComponentsHostTest, TheOpenEnlargesTheOversetFramesOfAutomaticComponentsOnly) {
    OpenWithFrames(false);
    ASSERT_FALSE(HasFatalFailure());
    plugintest::FailOnAlerts(*host, "the open");
    const std::vector<double> heights = HeightsOf(kAutomatic);
    ASSERT_EQ(heights.size(), 1u) << host->Dump(db);
    EXPECT_GT(heights.front(), 12.5) << "grown until its text fits";
    EXPECT_EQ(HandMadeHeights(), std::vector<double>{12}) << "a frame of no component";
}

// With a picture frame drawn by hand in the document, the open's update takes the automatic
// component out of the document; a frame of no component stays.
TEST_F(AutomaticComponentsHostTest, AHandMadePictureMakesTheOpenTakeTheAutomaticComponentsOut) {
    OpenWithFrames(true);
    ASSERT_FALSE(HasFatalFailure());
    plugintest::FailOnAlerts(*host, "the open");
    EXPECT_TRUE(HeightsOf(kAutomatic).empty()) << host->Dump(db);
    EXPECT_EQ(HandMadeHeights(), std::vector<double>{12}) << "a frame of no component stays";
}

// Clusters in use ("VESK" | "Admin" | "UseCluster"): the price list's catalogue belongs to the
// shop cluster, the red kettle only to the export cluster; the user sees both.
class ClusterHostTest : public TemplatePaletteDragHostTest {
protected:
    static constexpr int32_t kShop = 16570080, kExport = 16570081, kRedKettle = 16100001;
    void BeforeLogin() override {
        const std::string shop = std::to_string(kShop), exported = std::to_string(kExport);
        testsupport::RunSql(m_database, "INSERT OR REPLACE INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES "
                                        "('VESK', 'Admin', 'UseCluster', '1')");
        testsupport::RunSql(m_database,
                            "INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (" + shop +
                                ", 16500001, 0, 0, 'Shop'), (" + exported + ", 16500001, 0, 0, 'Export')");
        testsupport::RunSql(m_database, "INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('" + std::string(kUser) +
                                            "', " + shop + "), ('" + std::string(kUser) + "', " + exported + ")");
        testsupport::RunSql(m_database, "UPDATE kat SET katcltkeyi = " + shop + " WHERE katkeyi = 16500010");
        testsupport::RunSql(m_database, "INSERT INTO ocz (oczcltkeyi, oczobjkeyi, ocztyps) VALUES (" + exported + ", " +
                                            std::to_string(kRedKettle) + ", 140)");
    }
};

// The red kettle dragged from the image browser onto the price list with the dinner set current
// is refused with the cluster message: no asset component is made.
TEST_F(ClusterHostTest, AnAssetOfAnotherClusterIsRefusedAsAComponent) {
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    constexpr WidgetID kBrowser = 0xAD4CF, kFind = 0xAD52B, kFirstRowValue = 0xAD553 + 6, kThumbnails = 0xAD529,
                       kToggleView = 0xAD53A;
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->TypeInPanel(kBrowser, kFirstRowValue, u"Red kettle"));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
    host->RunIdle(kIdleStep);
    IControlView *thumbnails = host->PanelWidget(kBrowser, kThumbnails);
    ASSERT_NE(thumbnails, nullptr);
    if (!thumbnails->IsVisible(0)) {
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kToggleView));
        host->RunIdle(kIdleStep);
    }
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red kettle"));
    host->RunIdle(kIdleStep);
    IControlView *page = hostsim::ui::LayoutViewOf(hostsim::HostDocuments::Get().GetWindow(db, 0));
    ASSERT_NE(page, nullptr);
    InterfacePtr<IControlView> window(hostsim::ui::HostDrawing::Get().WindowFor(page), IControlView::kDefaultIID);
    ASSERT_TRUE(window);
    const PMRect frame = window->GetFrame(), box = page->GetBBox();
    const SysPoint onto{int32_t(frame.Left() + box.Left() + 300), int32_t(frame.Top() + box.Top() + 300)};
    const std::string assets = "SELECT COUNT(*) FROM kom WHERE komtyps = 3 AND komlf1i = " + std::to_string(kRedKettle);
    const std::string before = Query(assets);
    SysPoint image{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kThumbnails, u"Red kettle", image));
    InterfacePtr<IPanelControlData> cells(host->PanelWidget(kBrowser, kThumbnails), IPanelControlData::kDefaultIID);
    IControlView *cellArea = cells ? cells->FindWidget(kTreeArea, 9999) : nullptr;
    ASSERT_NE(cellArea, nullptr);
    std::vector<std::string> refused;
    plugintest::AnswerDefault(*host, kMessageText, refused);
    const hostsim::ui::DragOutcome dropped = host->DragAndDrop(cellArea, image, {onto});
    EXPECT_TRUE(dropped.started && dropped.accepted && dropped.dropped);
    host->RunIdle(kIdleStep);
    EXPECT_EQ(refused, std::vector<std::string>{"The asset is in a cluster, that does not fit to this document."});
    EXPECT_EQ(Query(assets), before) << "no asset component";
}

// The red kettle selected on the light table while the asset template without an image of its
// own is put: the question takes it, the new component shows it and is placed as never placed
// (its picture fitted as a new one), and the element links the image, which the palettes are
// told (1048).
TEST_F(LightTableTemplatesHostTest, AnAssetTemplateTakesTheLightTablesAssetAndLinksItToTheElement) {
    host->ShowPanel(kPalette);
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    constexpr WidgetID kImageBrowser = 0xAD4CF, kBrowserThumbnails = 0xAD529, kFind = 0xAD52B,
                       kFirstRowValue = 0xAD553 + 6;
    constexpr int32_t kRedKettle = 16100001;
    host->ShowPanel(kImageBrowser);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->TypeInPanel(kImageBrowser, kFirstRowValue, u"Red kettle"));
    ASSERT_TRUE(host->ClickInPanel(kImageBrowser, kFind));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kImageBrowser, kBrowserThumbnails, u"Red kettle"));
    host->RunIdle(kIdleStep);
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);

    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Tableware boxes", 2));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Kettle photo"))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kPalette, kTree));
    host->RunIdle(kIdleStep);
    std::vector<std::string> asked;
    plugintest::AnswerDefault(*host, kMessageText, asked);
    host->ScriptClick(kOkButton);
    plugintest::PostedMessageLog posted;
    ASSERT_TRUE(posted.Watching());
    ASSERT_TRUE(host->ClickInPanel(kPalette, kPutTemplate));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the put");
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(asked,
              std::vector<std::string>{
                  "Do you want to use the currently selected asset from the light table for the new component?"});
    EXPECT_EQ(Query("SELECT komlf1i FROM kom WHERE komkypkeyi = " + std::to_string(kKettlePhoto)),
              std::to_string(kRedKettle));
    EXPECT_NE(Log().find("Component was never placed"), std::string::npos) << Log();
    EXPECT_EQ(posted.Count(1048), 1) << ::testing::PrintToString(posted.Ids());
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Query("SELECT count(*) FROM boz WHERE bozbldkeyi = " + std::to_string(kRedKettle) +
                    " AND bozobjkeyi = " + std::to_string(kDinnerSet) + " AND boztyps = 1"),
              "1")
        << "the element links the image once";
}

// In the opened template document the placeholder palette's variant popup leads the component
// templates: the variant chosen there becomes that of the template palette. A variant chosen in
// the template palette itself is its own choice and does not move the placeholder palette's.
TEST_F(TemplatePaletteDragHostTest, ThePlaceholderPalettesVariantLeadsTheTemplatePaletteButNotBack) {
    constexpr WidgetID kPlaceholders = 709842, kPlaceholderVariant = 709921;
    const auto selected = [this](WidgetID panel, WidgetID id) {
        InterfacePtr<IListSelection> popup(host->PanelWidget(panel, id), IListSelection::kDefaultIID);
        const std::vector<std::string> names = Entries(id, panel);
        const int32_t at = popup ? popup->GetSelected() : -1;
        return at >= 0 && at < static_cast<int32_t>(names.size()) ? names[at] : std::string("<none>");
    };
    ASSERT_NE(host->Panel(kPalette), nullptr) << host->DumpPanels();
    ASSERT_NE(host->Panel(kPlaceholders), nullptr) << host->DumpPanels();
    host->ShowPanel(kPalette);
    host->ShowPanel(kPlaceholders);
    ASSERT_NO_FATAL_FAILURE(OpenTemplateDocument("variants.indd"));
    host->RunIdle(kIdleStep);
    const std::vector<std::string> variants = Entries(kPlaceholderVariant, kPlaceholders);
    ASSERT_EQ(variants.size(), 2u) << ::testing::PrintToString(variants);
    ASSERT_EQ(Entries(kVariantPopup), variants) << "both palettes offer the template's variant types";
    IControlView *popup = host->PanelWidget(kPlaceholders, kPlaceholderVariant);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsEnabled()) << "a template document in front";

    const std::string first = selected(kPlaceholders, kPlaceholderVariant);
    const int32_t other = first == variants[0] ? 1 : 0;
    ASSERT_TRUE(host->ChooseInPanel(kPlaceholders, kPlaceholderVariant, other));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(selected(kPlaceholders, kPlaceholderVariant), variants[other]);
    EXPECT_EQ(selected(kPalette, kVariantPopup), variants[other]) << "the template palette follows";
    // The templates of the template being edited are still shown.
    EXPECT_FALSE(host->DrawnTextsInPanel(kPalette, kTree).empty());

    ASSERT_TRUE(host->ChooseInPanel(kPalette, kVariantPopup, 1 - other));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(selected(kPalette, kVariantPopup), variants[1 - other]);
    EXPECT_EQ(selected(kPlaceholders, kPlaceholderVariant), variants[other]) << "keeps its own choice";
    plugintest::FailOnAlerts(*host, "the variant choices");
}

// A copy-text template put into the price list while the text tool's caret is in an empty text
// frame: after the copy-text choices the dinner set's new component goes into that text at the
// caret, marked there, with no frame of its own.
TEST_F(TemplatePaletteDragHostTest, ACopyTextTemplatePutWithTheCaretInATextGoesIntoThatText) {
    constexpr ClassID kToolKind = 0x1D010, kTextTool = 0x1D303;
    testsupport::RunSql(m_database,
                        "INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, "
                        "kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, "
                        "kypbfls, kypnlbc, kypovrc) VALUES (23400090, 0, 16500050, 0, 23400001, 'Price note', 1, 0, 0, "
                        "0, '', 1, 0, 0, 0, 0, 0, 0, '', '')");
    // Its stored layout: the box template's text frame.
    testsupport::RunSql(m_database, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 23400090, "
                                    "blotyps, blokavkeyi, bloblob FROM blo WHERE bloobjkeyi = 23400010");
    // A text with its box whose stored text holds an article and an asset placeholder.
    testsupport::RunSql(m_database,
                        "INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, "
                        "kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, "
                        "kypbfls, kypnlbc, kypovrc) VALUES (23400091, 0, 16500050, 0, 23400001, 'Price fields', 1, 1, "
                        "0, 0, '', 1, 0, 6553600, 3276800, 0, 0, 0, '', '')");
    // Its twin, whose layout gets keyed below, before anything has read it.
    testsupport::RunSql(m_database,
                        "INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, "
                        "kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, "
                        "kypbfls, kypnlbc, kypovrc) VALUES (23400092, 0, 16500050, 0, 23400001, 'Keyed fields', 1, 1, "
                        "0, 0, '', 1, 0, 6553600, 3276800, 0, 0, 0, '', '')");
    testsupport::RunSql(m_database, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 23400092, "
                                    "blotyps, blokavkeyi, bloblob FROM blo WHERE bloobjkeyi = 23400091");
    host->ShowPanel(kPalette);
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    const UID frame = host->TextFrame(db, host->LayerOf(db), PMRect(300, 300, 500, 400));
    ASSERT_NE(frame, kInvalidUID);
    const UID story = host->StoryOf(db, frame);
    ASSERT_TRUE(host->SelectItems(db, {frame}));
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
    hostsim::ui::SelectText(UIDRef(db, story), 0, 0);
    host->RunIdle(kIdleStep);
    // The dinner set current in the element list palette, for whom the template is put.
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Tableware boxes", 2));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Price note"))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kPalette, kTree));
    host->RunIdle(kIdleStep);
    IControlView *put = host->PanelWidget(kPalette, kPutTemplate);
    ASSERT_TRUE(put && put->IsEnabled());
    // The copy-text choices, then the component dialog.
    host->ScriptClick(kOkButton);
    host->ScriptClick(kOkButton);
    ASSERT_TRUE(host->ClickInPanel(kPalette, kPutTemplate));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    const std::string made = Query("SELECT komkeyi FROM kom WHERE komkypkeyi = 23400090 AND komprokeyi = 16500101");
    ASSERT_FALSE(made.empty()) << "a component of the copy-text template for the dinner set";
    EXPECT_TRUE(ItemsOfComponent(db, std::stoi(made)).empty()) << "no frame of its own";
    const std::vector<plugintest::Range> marks = plugintest::StoryMarks(db, story, IxMarkType::KomMark);
    ASSERT_EQ(marks.size(), 1u) << psys::Utf16ToUtf8(host->StoryText(db, story));
    EXPECT_EQ(marks[0].start, 0) << "at the caret";
    EXPECT_GT(marks[0].end, 0) << "over the copy text's text";

    // The template with placeholders, put with no asset selected: past the component dialog the
    // user is told which kind found nothing (the article is not named while placeholders are not
    // filled from the current selection); Cancel makes no component, OK makes it.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Price fields"))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kPalette, kTree));
    host->RunIdle(kIdleStep);
    const std::string fields = "SELECT count(*) FROM kom WHERE komkypkeyi = 23400091 AND komprokeyi = 16500101";
    for (const WidgetID answer : {kCancelButton, kOkButton}) {
        std::vector<std::string> asked;
        // The component dialog first, then the question.
        host->ScriptClick(kOkButton);
        host->ScriptDo([&asked, answer](IWindow *dialog) {
            asked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText)));
            hostsim::user::Click(dialog, answer);
        });
        ASSERT_TRUE(host->ClickInPanel(kPalette, kPutTemplate));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host);
        EXPECT_EQ(asked, std::vector<std::string>{
                             "The component template contains placeholders without having a selection: Asset"});
        EXPECT_EQ(Query(fields), answer == kOkButton ? "1" : "0");
    }

    // Placeholders filled from the current selection: the fork picked in the article palette,
    // then one of its prices, is what the new component's article placeholder names and its
    // article; only the asset is asked about.
    constexpr WidgetID kArticles = 0xAD4DD, kPrices = 0xAD4DB, kInfoList = 0xAD515, kFromSelection = 0xAD520;
    constexpr int32_t kFork = 16500202;
    ASSERT_TRUE(host->ClickInPanel(kPalette, kFromSelection));
    host->ShowPanel(kArticles);
    host->ShowPanel(kPrices);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kArticles, kInfoList, u"Fork"))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kArticles, kInfoList));
    host->RunIdle(kIdleStep);
    const std::vector<std::u16string> prices = host->DrawnTextsInPanel(kPrices, kInfoList);
    ASSERT_FALSE(prices.empty()) << "the fork's prices";
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPrices, kInfoList, prices.back()));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Price fields"));
    host->RunIdle(kIdleStep);
    std::vector<std::string> asked;
    host->ScriptClick(kOkButton);
    host->ScriptDo([&asked](IWindow *dialog) {
        asked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText)));
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kPalette, kPutTemplate));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(asked, std::vector<std::string>{
                         "The component template contains placeholders without having a selection: Asset"});
    const std::string tied =
        Query("SELECT max(komkeyi) FROM kom WHERE komkypkeyi = 23400091 AND komprokeyi = 16500101");
    EXPECT_EQ(Query(fields), "2");
    EXPECT_EQ(Query("SELECT group_concat(kazartkeyi) FROM kaz WHERE kazkomkeyi = " + tied), std::to_string(kFork));
    EXPECT_EQ(ItemsOfComponent(db, std::stoi(tied)).size(), 1u) << "placed as its frame";
    // The component's stored layout: the name placeholder's record keyed with the fork (type '3',
    // field 0, the article key), no unkeyed one ('1') left.
    const std::string stored = Query("SELECT hex(bloblob) FROM blo WHERE blotyps = 2 AND bloobjkeyi = " + tied);
    char keyed[32];
    std::snprintf(keyed, sizeof keyed, "000000023300%08X", static_cast<unsigned>(kFork));
    EXPECT_NE(stored.find(keyed), std::string::npos) << stored;
    EXPECT_EQ(stored.find("000000023100"), std::string::npos) << stored;

    // The twin's layout, in this copy, is the one just keyed with the fork; put with the knife
    // picked, its text of that one other article is tied to the knife: past the component dialog
    // only the asset is asked about, and the new component's article and placeholder name the
    // knife while the template keeps its own layout.
    testsupport::RunSql(m_database, "UPDATE blo SET bloblob = (SELECT bloblob FROM blo WHERE blotyps = 2 AND "
                                    "bloobjkeyi = " +
                                        tied + ") WHERE blotyps = 1 AND bloobjkeyi = 23400092");
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kArticles, kInfoList, u"Knife"))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kArticles, kInfoList));
    host->RunIdle(kIdleStep);
    const std::vector<std::u16string> knifePrices = host->DrawnTextsInPanel(kPrices, kInfoList);
    ASSERT_FALSE(knifePrices.empty()) << "the knife's prices";
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPrices, kInfoList, u"14,99")) << ::testing::PrintToString(knifePrices);
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Keyed fields"));
    host->RunIdle(kIdleStep);
    const std::string templateLayout =
        Query("SELECT hex(bloblob) FROM blo WHERE blotyps = 1 AND bloobjkeyi = 23400092");
    std::vector<std::string> shown;
    for (int i = 0; i < 2; ++i)
        host->ScriptDo([&shown](IWindow *dialog) {
            shown.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText)));
            hostsim::user::Click(dialog, kOkButton);
        });
    ASSERT_TRUE(host->ClickInPanel(kPalette, kPutTemplate));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    // The component dialog, showing the kind, then the question.
    EXPECT_EQ(shown,
              (std::vector<std::string>{
                  "Text with box", "The component template contains placeholders without having a selection: Asset"}));
    constexpr int32_t kKnife = 16500201;
    const std::string retied =
        Query("SELECT max(komkeyi) FROM kom WHERE komkypkeyi = 23400092 AND komprokeyi = 16500101");
    ASSERT_FALSE(retied.empty()) << "a component of the twin";
    EXPECT_EQ(Query("SELECT group_concat(kazartkeyi) FROM kaz WHERE kazkomkeyi = " + retied), std::to_string(kKnife));
    const std::string retiedLayout = Query("SELECT hex(bloblob) FROM blo WHERE blotyps = 2 AND bloobjkeyi = " + retied);
    std::snprintf(keyed, sizeof keyed, "000000023300%08X", static_cast<unsigned>(kKnife));
    EXPECT_NE(retiedLayout.find(keyed), std::string::npos) << retiedLayout;
    std::snprintf(keyed, sizeof keyed, "000000023300%08X", static_cast<unsigned>(kFork));
    EXPECT_EQ(retiedLayout.find(keyed), std::string::npos) << retiedLayout;
    EXPECT_EQ(Query("SELECT hex(bloblob) FROM blo WHERE blotyps = 1 AND bloobjkeyi = 23400092"), templateLayout);
}

// The price list's template opened as a template document: a picture frame drawn on its page and
// selected, "New from doc." with the layout-object filter opens the component-template editor;
// OK stores the template's row, layout and thumbnail, ties the frame to it, and the palette lists
// it. "Read from doc." on it, after the question, stores the layout of a wider frame.
TEST_F(TemplatePaletteDragHostTest, PageItemsOfTheTemplateDocumentBecomeATemplateThePaletteLists) {
    constexpr int32_t kPriceListTemplate = 16500050, kTemplateSlug = 22, kTemplateKeySlug = 24;
    constexpr WidgetID kFilterPopup = 0xAD51D, kNewFromDocument = 0xAD519, kReadFromDocument = 0xAD518,
                       kTemplateName = 0xAD53C;
    ASSERT_NE(host->Panel(kPalette), nullptr) << host->DumpPanels();
    host->ShowPanel(kPalette);
    IDataBase *built = host->NewDocument("Tableware template");
    ASSERT_NE(built, nullptr);
    plugintest::AddDocumentRecord(built, Record(kTemplateSlug).Int(kPriceListTemplate).Short(1).Short(2));
    // Where the open through the template manager caches version 1: the close stores it from there.
    const std::string file = folder.Local("cache/files/templ/v16500050v1.vgb");
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    ASSERT_TRUE(host->SaveACopy(built, file));
    host->CloseDocument(built);
    std::string error;
    db = host->Open(file, &error);
    ASSERT_NE(db, nullptr) << error;
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    const UID layer = host->LayerOf(db);
    const UID frame = host->Frame(db, layer, PMRect(40, 40, 120, 80));
    ASSERT_NE(frame, kInvalidUID);
    // The picture frame shows an image of the database: the template's image usage.
    constexpr int32_t kImageSlug = 1;
    // An asset whose layout file the file server holds, so that its box can be brought up to date.
    const std::string image = Query("SELECT bldkeyi FROM bld WHERE bldkeyi = 16100005");
    ASSERT_FALSE(image.empty());
    plugintest::AddRecord(db, frame, Record(kImageSlug).Int(std::stoi(image)).Short(0).Short(1));
    ASSERT_TRUE(host->SelectItems(db, {frame}));
    const std::vector<std::string> filters = Entries(kFilterPopup);
    const auto layoutObjects = std::find(filters.begin(), filters.end(), "Layout object templates");
    ASSERT_NE(layoutObjects, filters.end());
    ASSERT_TRUE(host->ChooseInPanel(kPalette, kFilterPopup, int32_t(layoutObjects - filters.begin())));
    host->RunIdle(kIdleStep);
    IControlView *make = host->PanelWidget(kPalette, kNewFromDocument);
    ASSERT_NE(make, nullptr);
    EXPECT_TRUE(make->IsEnabled()) << "a template document, a selected frame, a filter of a kind";

    host->ScriptType(kTemplateName, u"Plate rack");
    host->ScriptClick(kOkButton);
    ASSERT_TRUE(host->ClickInPanel(kPalette, kNewFromDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    const std::string key =
        Query("SELECT MIN(kypkeyi) FROM kyp WHERE kypbezc = 'Plate rack' AND kypvgbkeyi = 16500050 AND kyptyps = 2");
    ASSERT_FALSE(key.empty()) << "the editor's OK stored the template";
    EXPECT_EQ(Query("SELECT MIN(kypwidi) || ' x ' || MIN(kypheii) FROM kyp WHERE kypkeyi = " + key),
              std::to_string(80 * 65536) + " x " + std::to_string(40 * 65536));
    EXPECT_EQ(Query("SELECT COUNT(*) = (SELECT COUNT(*) FROM kyp WHERE kypkeyi = " + key +
                    ") FROM blo WHERE blotyps = 1 AND bloobjkeyi = " + key),
              "1")
        << "a layout for every row";
    EXPECT_NE(Query("SELECT COUNT(*) FROM thn WHERE thntyps = 4 AND thnobjkeyi = " + key), "0") << "its thumbnail";
    EXPECT_EQ(Query("SELECT GROUP_CONCAT(DISTINCT bvwbldkeyi) FROM bvw WHERE bvwtyps = 1 AND bvwobjkeyi = " + key),
              image)
        << "the image usage of its picture frame";
    std::vector<int32_t> tied;
    plugintest::ForEachItemRecord(db, frame, [&](const uint8_t *b, int32_t size) {
        if (size >= 8 && b[3] == kTemplateKeySlug)
            tied.push_back((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]);
        return true;
    });
    EXPECT_EQ(tied, std::vector<int32_t>{std::stoi(key)}) << "the frame carries the new template";
    host->RunIdle(kIdleStep);
    std::vector<std::string> rows;
    for (const std::u16string &text : host->DrawnTextsInPanel(kPalette, kTree))
        rows.push_back(psys::Utf16ToUtf8(text));
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Plate rack"), rows.end()) << "the palette reloaded";

    // A frame showing a file from outside the asset database: the file is offered for import
    // before the editor opens; with the asset server not running nothing is imported, the user
    // is told why, and no template is made.
    const UID local = host->Frame(db, layer, PMRect(140, 40, 220, 80));
    const std::string localFile = s_standin.Folder() + "/store/fpo/16100001/v1";
    std::string why;
    ASSERT_NE(hostsim::HostImages::MakeContent(db, localFile, local, why), kInvalidUID) << why;
    ASSERT_TRUE(host->SelectItems(db, {local}));
    host->RunIdle(kIdleStep);
    const std::string templatesBefore = Query("SELECT COUNT(*) FROM kyp WHERE kypvgbkeyi = 16500050");
    std::vector<std::string> importAlerts;
    for (int i = 0; i < 4; ++i)
        plugintest::AnswerDefault(*host, kMessageText, importAlerts);
    ASSERT_TRUE(host->ClickInPanel(kPalette, kNewFromDocument));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(importAlerts.size(), 4u) << ::testing::PrintToString(importAlerts);
    EXPECT_EQ(importAlerts[0].rfind("The object contains an asset which is not related to the asset database.", 0), 0u)
        << importAlerts[0];
    EXPECT_NE(importAlerts[0].find("16100001"), std::string::npos) << "with the frame's link";
    EXPECT_EQ(importAlerts[1], "0 import jobs have been submitted to the VESK Asset Server.");
    EXPECT_EQ(importAlerts[2], "The VESK Asset Server is not running. Asset import or update is not possible.");
    EXPECT_EQ(importAlerts[3].rfind("The asset was not inserted in the asset database.", 0), 0u) << importAlerts[3];
    EXPECT_EQ(Query("SELECT COUNT(*) FROM kyp WHERE kypvgbkeyi = 16500050"), templatesBefore) << "no template made";
    ASSERT_TRUE(host->Delete(db, {local}));

    // Read again from a wider frame: the question, the editor in its read mode, the new size.
    const UID wide = host->Frame(db, layer, PMRect(40, 100, 240, 150));
    ASSERT_TRUE(host->SelectItems(db, {wide}));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Plate rack"));
    host->RunIdle(kIdleStep);
    IControlView *read = host->PanelWidget(kPalette, kReadFromDocument);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsEnabled());
    std::vector<std::string> asked;
    plugintest::AnswerDefault(*host, kMessageText, asked);
    host->ScriptClick(kOkButton);
    ASSERT_TRUE(host->ClickInPanel(kPalette, kReadFromDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(asked, std::vector<std::string>{"Are you sure you want to update this template?"});
    std::vector<int32_t> retied;
    plugintest::ForEachItemRecord(db, wide, [&](const uint8_t *b, int32_t size) {
        if (size >= 8 && b[3] == kTemplateKeySlug)
            retied.push_back((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]);
        return true;
    });
    EXPECT_EQ(retied, std::vector<int32_t>{std::stoi(key)}) << "the wider frame is the template's layout now";
    // The wider frame shows no image: the old usage goes with the template's save.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM bvw WHERE bvwtyps = 1 AND bvwobjkeyi = " + key), "1");
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM bvw WHERE bvwtyps = 1 AND bvwobjkeyi = " + key), "0")
        << "no image usage left";

    // A text frame as a text template with box: its overflow pair with the minimum above the
    // maximum keeps the editor open with the message, and Cancel then stores nothing.
    const UID text = host->TextFrame(db, layer, PMRect(40, 200, 200, 260));
    ASSERT_TRUE(host->SelectItems(db, {text}));
    const auto withBox = std::find(filters.begin(), filters.end(), "Text with box templates");
    ASSERT_NE(withBox, filters.end());
    ASSERT_TRUE(host->ChooseInPanel(kPalette, kFilterPopup, int32_t(withBox - filters.begin())));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(make->IsEnabled());
    constexpr WidgetID kEditorTabs = 0xAD514, kStep1Method = 0xAD54E, kStep1Minimum = 0xAD551, kStep1Maximum = 0xAD552;
    std::vector<std::string> told;
    bool stayedOpen = false;
    host->ScriptType(kTemplateName, u"Price text");
    host->ScriptDo([](IWindow *editor) {
        // General, placeholder formats, limits, overflow: the overflow tab is the fourth.
        EXPECT_TRUE(hostsim::user::SelectTab(editor, kEditorTabs, 3));
        EXPECT_TRUE(hostsim::user::Choose(editor, kStep1Method, 1));
        EXPECT_TRUE(hostsim::user::Type(editor, kStep1Minimum, u"20"));
        EXPECT_TRUE(hostsim::user::Type(editor, kStep1Maximum, u"10"));
        hostsim::user::Click(editor, kOkButton);
    });
    host->ScriptDo([&told](IWindow *alert) {
        told.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(alert, kMessageText)));
        hostsim::user::PressDefault(alert);
    });
    host->ScriptDo([&stayedOpen](IWindow *editor) {
        stayedOpen = hostsim::user::ShownText(editor, kTemplateName) == u"Price text";
        hostsim::user::Click(editor, kCancelButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kPalette, kNewFromDocument));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(told, std::vector<std::string>{"The min. value must be smaller than the max. value."});
    EXPECT_TRUE(stayedOpen) << "the editor stayed with what was typed";
    EXPECT_EQ(Query("SELECT COUNT(*) FROM kyp WHERE kypbezc = 'Price text'"), "0") << "cancelled: nothing stored";

    // "Put into document" twice: two sets of the template's items with consecutive instance
    // numbers; undo takes the second set away. Delete after its question takes the template out
    // of the palette, undo brings it back.
    constexpr int32_t kInstanceSlug = 27;
    constexpr WidgetID kDeleteTemplate = 0xAD51B;
    const auto instances = [&] {
        std::map<int32_t, int32_t> count;
        plugintest::ForEachPageItem(db, [&](UID uid) {
            bool ours = false;
            int32_t instance = -1;
            plugintest::ForEachItemRecord(db, uid, [&](const uint8_t *b, int32_t size) {
                if (size >= 8 && b[3] == kTemplateKeySlug)
                    ours = ((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]) == std::stoi(key);
                if (size >= 8 && b[3] == kInstanceSlug)
                    instance = (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7];
                return true;
            });
            if (ours && uid != frame && uid != wide)
                ++count[instance];
        });
        return count;
    };
    ASSERT_TRUE(host->ChooseInPanel(kPalette, kFilterPopup, 0));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Plate rack"));
    host->RunIdle(kIdleStep);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(host->ClickInPanel(kPalette, kPutTemplate));
        host->RunIdle(kIdleStep);
    }
    plugintest::FailOnAlerts(*host);
    const std::map<int32_t, int32_t> placed = instances();
    ASSERT_EQ(placed.size(), 2u) << "two placements";
    EXPECT_EQ(std::next(placed.begin())->first, placed.begin()->first + 1) << "consecutive instance numbers";
    ASSERT_TRUE(host->Undo(db));
    EXPECT_EQ(instances().size(), 1u) << "undo takes the second placement away";

    std::vector<std::string> deleteAsked;
    host->ScriptDo([&deleteAsked](IWindow *dialog) {
        deleteAsked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText)));
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kPalette, kDeleteTemplate));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(deleteAsked, std::vector<std::string>{"Are you sure you want to delete the selected object(s)?"});
    const auto listed = [&] {
        const std::vector<std::u16string> drawn = host->DrawnTextsInPanel(kPalette, kTree);
        return std::find(drawn.begin(), drawn.end(), u"Plate rack") != drawn.end();
    };
    EXPECT_FALSE(listed()) << "deleted";
    EXPECT_TRUE(instances().empty()) << "its placed items lose the template's slug";
    ASSERT_TRUE(host->Undo(db));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(listed()) << "undo restores it";

    // The group's price tag box dragged over a template's row marks nothing and moves nothing;
    // dragged onto the tree's free area it goes to the top, and onto the group's row, marked
    // while the drag is over it, back into the group. The saves write where it is.
    const std::string group = Query("SELECT thikeyi FROM thi WHERE thivgbkeyi = 16500050 AND thibezc = "
                                    "'Tableware boxes'");
    ASSERT_FALSE(group.empty());
    // The top level is stored as no folder.
    const std::string folderOf =
        "SELECT GROUP_CONCAT(DISTINCT IFNULL(kypthikeyi, 0)) FROM kyp WHERE kypkeyi = 23400010";
    ASSERT_EQ(Query(folderOf), group) << "in its group";
    const plugintest::PaletteOnScreen shown(*host, kPalette);
    // Not held: the test starts the application again, and a reference may not outlive its session.
    IControlView *treeArea = [&]() -> IControlView * {
        InterfacePtr<IPanelControlData> treeParts(host->PanelWidget(kPalette, kTree), IPanelControlData::kDefaultIID);
        return treeParts ? treeParts->FindWidget(kTreeArea, 9999) : nullptr;
    }();
    ASSERT_NE(treeArea, nullptr);
    std::vector<std::vector<std::u16string>> marks;
    const auto dragBox = [&](SysPoint onto) {
        host->RunIdle(kIdleStep);
        SysPoint from{};
        EXPECT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Price tag box"));
        EXPECT_TRUE(host->DrawnTextPointInPanel(kPalette, kTree, u"Price tag box", from))
            << ::testing::PrintToString(host->DrawnTextsInPanel(kPalette, kTree));
        marks.clear();
        hostsim::ui::DragPlan plan;
        plan.source = treeArea;
        plan.from = from;
        plan.moves = {onto};
        plan.afterMove = [&](size_t) { marks.push_back(hostsim::user::FramedTexts(host->Panel(kPalette), kTree)); };
        const hostsim::ui::DragOutcome out = hostsim::ui::RunDrag(plan);
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "a drop onto the tree");
        return out;
    };
    const auto saved = [&] {
        EXPECT_TRUE(host->IsModified(db)) << "the move changed the template document";
        EXPECT_TRUE(host->Save(db));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "save after a move in the tree");
        return Query(folderOf);
    };
    // Over a template document the double click opens the group's name for editing as well.
    host->ScriptClick(kCancelButton);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Tableware boxes", 2));
    host->RunIdle(kIdleStep);
    SysPoint groupRow{}, templateRow{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kPalette, kTree, u"Plate rack", templateRow))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kPalette, kTree));
    EXPECT_TRUE(dragBox(templateRow).started);
    EXPECT_EQ(marks, std::vector<std::vector<std::u16string>>{{}}) << "a template's row is no target";
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Query(folderOf), group) << "nothing moved";
    const PMRect treeFrame = host->PanelWidget(kPalette, kTree)->GetFrame();
    const SysPoint freeArea{templateRow.h, templateRow.v + int32_t(treeFrame.Height()) / 2};
    EXPECT_TRUE(dragBox(freeArea).dropped);
    EXPECT_EQ(marks, std::vector<std::vector<std::u16string>>{{}}) << "the free area marks no row";
    EXPECT_EQ(saved(), "0") << "at the top";
    ASSERT_TRUE(host->DrawnTextPointInPanel(kPalette, kTree, u"Tableware boxes", groupRow));
    EXPECT_TRUE(dragBox(groupRow).dropped);
    EXPECT_EQ(marks, std::vector<std::vector<std::u16string>>{{u"Tableware boxes"}});
    EXPECT_EQ(saved(), group) << "in the group again";

    // The price's format through the editor's placeholder-format tab: a text frame whose price
    // placeholder is set in 9 points becomes a text template; the tab shows the price's size in
    // the box, the attributes dialog takes it as the format, and OK stores it with the template
    // when the template document is saved.
    const UID priced = host->TextFrame(db, layer, PMRect(40, 300, 200, 340));
    const UID pricedStory = host->StoryOf(db, priced);
    ASSERT_TRUE(host->SetStoryText(db, pricedStory, u"Now 2,99"));
    plugintest::MarkStory(db, pricedStory, Record(IxMarkType::PlhMark).Char('2').Char('A'), IxMarkType::PlhMark, 4, 4);
    ASSERT_NO_FATAL_FAILURE(SetPointSize(db, pricedStory, 0, 8, 11.0));
    ASSERT_NO_FATAL_FAILURE(SetPointSize(db, pricedStory, 4, 8, 9.0));
    ASSERT_TRUE(host->SelectItems(db, {priced}));
    ASSERT_TRUE(host->ChooseInPanel(kPalette, kFilterPopup, int32_t(withBox - filters.begin())));
    host->RunIdle(kIdleStep);
    constexpr WidgetID kBoxAttributes = 0xAD516, kFormat = 0xAD518, kNotSelected = 0xAD517, kSelected = 0xAD518,
                       kSelect = 0xAD519;
    std::vector<std::u16string> boxRows, offered, chosen;
    host->ScriptType(kTemplateName, u"Price format");
    host->ScriptDo([&](IWindow *editor) {
        // The placeholder formats follow the general tab.
        EXPECT_TRUE(hostsim::user::SelectTab(editor, kEditorTabs, 1));
        boxRows = hostsim::user::DrawnTexts(editor, kBoxAttributes);
        EXPECT_TRUE(hostsim::user::Click(editor, kFormat));
        hostsim::user::Click(editor, kOkButton);
    });
    host->ScriptDo([&](IWindow *attributes) {
        offered = hostsim::user::DrawnTexts(attributes, kNotSelected);
        const auto size = std::find_if(offered.begin(), offered.end(), [](const std::u16string &row) {
            return row.find(u"9") != std::u16string::npos;
        });
        EXPECT_NE(size, offered.end());
        if (size != offered.end())
            EXPECT_TRUE(hostsim::user::ClickDrawnText(attributes, kNotSelected, *size));
        EXPECT_TRUE(hostsim::user::Click(attributes, kSelect));
        chosen = hostsim::user::DrawnTexts(attributes, kSelected);
        hostsim::user::Click(attributes, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kPalette, kNewFromDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(boxRows, (std::vector<std::u16string>{u"Font size: 9pt", u"Text attributes in the box"}));
    EXPECT_EQ(chosen, (std::vector<std::u16string>{u"Font size: 9pt", u"Selected"}));
    const std::string priceTemplate = Query("SELECT MIN(kypkeyi) FROM kyp WHERE kypbezc = 'Price format'");
    ASSERT_FALSE(priceTemplate.empty());
    // The template's formats are written with the template document.
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "save after the price format");
    EXPECT_EQ(Query("SELECT GROUP_CONCAT(plfmtys || ' ' || plftyps) FROM plf WHERE plfmaskeyi = " + priceTemplate),
              "3 " + std::to_string(0x3241));
    // Stored as the interchange pair (markup and its closing part), not as the host's own option text.
    EXPECT_EQ(Query("SELECT substr(plfoptc, 1, 1) || (plfcltc <> '') FROM plf WHERE plfmaskeyi = " + priceTemplate),
              "<1");

    // Closed and opened again, the price frame read into its template once more: the format tab
    // reads the stored pair back as the size chosen, while the box now says 12 points.
    // A copy to open again: the close hands the cached file to the file server. The price is set
    // in 14 points before: the open's placeholder update lays the stored 9 points on it again.
    ASSERT_NO_FATAL_FAILURE(SetPointSize(db, pricedStory, 4, 8, 14.0));
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    const std::string copy = folder.Local("price-format-copy.indd");
    ASSERT_TRUE(host->SaveACopy(db, copy));
    ASSERT_TRUE(host->Close(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the close");
    db = host->Open(copy, &error);
    ASSERT_NE(db, nullptr) << error;
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the open again");
    ASSERT_TRUE(db->IsValidUID(priced));
    ASSERT_TRUE(host->SelectItems(db, {priced}));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Price format"));
    host->RunIdle(kIdleStep);
    std::vector<std::u16string> opened;
    std::vector<std::string> first;
    plugintest::AnswerDefault(*host, kMessageText, first);
    host->ScriptDo([&](IWindow *editor) {
        EXPECT_TRUE(hostsim::user::SelectTab(editor, kEditorTabs, 1));
        opened = hostsim::user::DrawnTexts(editor, kBoxAttributes);
        hostsim::user::Click(editor, kCancelButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kPalette, kReadFromDocument));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(opened, (std::vector<std::u16string>{u"Font size: 9pt", u"Text attributes in the box"}))
        << "the stored format laid on the price by the open";
    ASSERT_NO_FATAL_FAILURE(SetPointSize(db, host->StoryOf(db, priced), 4, 8, 12.0));
    std::vector<std::u16string> boxAgain, formatAgain;
    std::vector<std::string> update;
    plugintest::AnswerDefault(*host, kMessageText, update);
    host->ScriptDo([&](IWindow *editor) {
        constexpr WidgetID kFormatAttributes = 0xAD517;
        EXPECT_TRUE(hostsim::user::SelectTab(editor, kEditorTabs, 1));
        boxAgain = hostsim::user::DrawnTexts(editor, kBoxAttributes);
        formatAgain = hostsim::user::DrawnTexts(editor, kFormatAttributes);
        hostsim::user::Click(editor, kCancelButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kPalette, kReadFromDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "reading the price frame again");
    EXPECT_EQ(update, std::vector<std::string>{"Are you sure you want to update this template?"});
    EXPECT_EQ(boxAgain, (std::vector<std::u16string>{u"Font size: 12pt", u"Text attributes in the box"}));
    // The stored choice (the size) with the box's value of now.
    EXPECT_EQ(formatAgain, (std::vector<std::u16string>{u"Font size: 12pt", u"Selected text attributes"}));

    // After the application started again the format comes from the stored rows alone: the copy
    // opened in the new session reads the same choice back, with the stored size on the price.
    ASSERT_TRUE(host->Close(db));
    host->RunIdle(kIdleStep);
    db = nullptr;
    host.reset();
    host = plugintest::StartDeskHost(folder, m_env);
    ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
    host->RunIdle(kIdleStep);
    host->ShowPanel(kPalette);
    db = host->Open(copy, &error);
    ASSERT_NE(db, nullptr) << error;
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the open in the new session");
    ASSERT_TRUE(host->SelectItems(db, {priced}));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Price format"));
    host->RunIdle(kIdleStep);
    std::vector<std::u16string> formatStarted;
    update.clear();
    plugintest::AnswerDefault(*host, kMessageText, update);
    host->ScriptDo([&](IWindow *editor) {
        constexpr WidgetID kFormatAttributes = 0xAD517;
        EXPECT_TRUE(hostsim::user::SelectTab(editor, kEditorTabs, 1));
        formatStarted = hostsim::user::DrawnTexts(editor, kFormatAttributes);
        hostsim::user::Click(editor, kCancelButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kPalette, kReadFromDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "reading the price frame in the new session");
    // The open laid the stored 9 points on the price again, over the 12 the copy was closed with.
    EXPECT_EQ(formatStarted, (std::vector<std::u16string>{u"Font size: 9pt", u"Selected text attributes"}));
}

// The price tag box is the component of an element layout of the tableware template (rows the
// editing cache reads at the login).
class TemplateInUseHostTest : public TemplatePaletteDragHostTest {
protected:
    void BeforeLogin() override {
        m_profile = {{"LogFile", "Placeholders", "1"}};
        testsupport::RunSql(m_database, "INSERT INTO raf (rafkeyi, rafvgbkeyi, rafbezc, rafvnrs, rafbrei, rafhoei) "
                                        "VALUES (23400090, 16500050, 'Tag row', 1, 200, 60)");
        testsupport::RunSql(m_database, "INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, "
                                        "rkppoxi, rkppoyi, rkpordi, rkpbrei, rkphoei) VALUES (23400091, 23400090, 0, "
                                        "23400010, 1, 0, 0, 1, 6553600, 3276800)");
    }
    // The captions of the palette's thumbnail strip as drawn.
    std::vector<std::string> ThumbnailCaptions(const plugintest::PaletteOnScreen &shown, IControlView *strip) {
        strip->Invalidate();
        host->RunUpdatePass();
        std::vector<std::string> out;
        for (const hostsim::ui::DrawOp &op : host->TakeDrawing(shown.Window()))
            for (const hostsim::ui::DrawOp &inner : op.nested)
                if (op.name == "blit" && inner.name == "show")
                    out.push_back(psys::Utf16ToUtf8(inner.text));
        return out;
    }
    std::u16string InfoLine() {
        constexpr WidgetID kInfo = 0xAD527;
        InterfacePtr<ITextControlData> data(host->PanelWidget(kPalette, kInfo), ITextControlData::kDefaultIID);
        return data ? data->GetString().GetUTF16() : u"(no text)";
    }
};

// The template document's group shows its price tag box in the tree and in the thumbnail strip;
// a click in the strip makes it the one described by the information line. Deleting it, used by
// the element layout, tells why and keeps it. The palette's hidden strip and expanded group are
// in its INI section and the strip stays hidden after the application started again.
TEST_F(TemplateInUseHostTest, TheStripDescribesTheTemplateTheElementLayoutKeepsAndTheViewsComeBack) {
    constexpr WidgetID kThumbnails = 0xAD526, kToggleThumbnails = 0xAD524, kDeleteTemplate = 0xAD51B;
    ASSERT_NE(host->Panel(kPalette), nullptr) << host->DumpPanels();
    host->ShowPanel(kPalette);
    // A page item of an earlier placement, instance 7; a text frame with an article number field
    // and an element name field, whose texts the open brings up to date.
    constexpr int32_t kInstanceSlug = 27;
    ASSERT_NO_FATAL_FAILURE(OpenTemplateDocument("tableware-template.indd", [&](IDataBase *built) {
        const UID earlier = host->Frame(built, host->LayerOf(built), PMRect(300, 300, 340, 320));
        plugintest::AddRecord(built, earlier, Record(kInstanceSlug).Int(7));
        const UID text = host->TextFrame(built, host->LayerOf(built), PMRect(300, 340, 500, 380));
        const UID story = host->StoryOf(built, text);
        ASSERT_TRUE(host->SetStoryText(built, story, u"No. 0 of name"));
        plugintest::MarkStory(built, story, Record(IxMarkType::PlhMark).Char('3').Char('A').Int(0), IxMarkType::PlhMark,
                              0, 5);
        plugintest::MarkStory(built, story, Record(IxMarkType::PlhMark).Char('0').Char('C'), IxMarkType::PlhMark, 9, 4);
    }));
    // Without a database document the article number field has no text: the resolver's case 8,
    // traced once; the element name field shows its template text, no case.
    {
        std::ifstream in(folder.Local("profile") + "/CS/ZI6.log", std::ios::binary);
        const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string tag = "PlhContextResolver::GetFieldParam::VESKNGERR_PZH_EMPTY:";
        size_t traced = 0, eights = 0;
        for (size_t at = log.find(tag); at != std::string::npos; at = log.find(tag, at + 1)) {
            ++traced;
            eights += log.compare(at + tag.size(), 1, "8") == 0 ? 1 : 0;
        }
        EXPECT_EQ(eights, 1u) << log;
        EXPECT_EQ(traced, 1u) << log;
    }
    const auto instances = [&] {
        std::multiset<int32_t> found;
        plugintest::ForEachPageItem(db, [&](UID uid) {
            plugintest::ForEachItemRecord(db, uid, [&](const uint8_t *b, int32_t size) {
                if (size >= 8 && b[3] == kInstanceSlug)
                    found.insert((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]);
                return true;
            });
        });
        return found;
    };
    ASSERT_EQ(instances(), std::multiset<int32_t>{7});
    const auto inTree = [&](const std::u16string &name) {
        const std::vector<std::u16string> drawn = host->DrawnTextsInPanel(kPalette, kTree);
        return std::find(drawn.begin(), drawn.end(), name) != drawn.end();
    };
    // A double click opens the group: in a template document it edits the group too.
    ASSERT_FALSE(inTree(u"Price tag box"));
    host->ScriptClick(kCancelButton);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Tableware boxes", 2));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(inTree(u"Price tag box")) << ::testing::PrintToString(host->DrawnTextsInPanel(kPalette, kTree));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Tableware boxes"));
    host->RunIdle(kIdleStep);
    IControlView *strip = host->PanelWidget(kPalette, kThumbnails);
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->IsVisible(0)) << "shown unless stored off";
    const plugintest::PaletteOnScreen shown(*host, kPalette);
    const std::vector<std::string> captions = ThumbnailCaptions(shown, strip);
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Price tag box"), captions.end())
        << ::testing::PrintToString(captions);
    EXPECT_EQ(InfoLine(), u"") << "a group: no template described";
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kThumbnails, u"Price tag box"));
    host->RunIdle(kIdleStep);
    const std::string info = psys::Utf16ToUtf8(InfoLine());
    EXPECT_NE(info.find("100.00pt x 50.00pt"), std::string::npos) << info;
    // For people to look at.
    host->Panel(kPalette)->Invalidate();
    host->RunUpdatePass();
    const std::string png = folder.Local("template-palette.png");
    ASSERT_TRUE(hostsim::ui::WriteRecordingPNG(host->TakeDrawing(shown.Window()), 400, 600, png));
    EXPECT_GT(std::filesystem::file_size(png), 100u);

    // Delete, asked and agreed: refused for the element layout's sake.
    std::vector<std::string> told;
    for (int i = 0; i < 2; ++i)
        host->ScriptDo([&told](IWindow *dialog) {
            told.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText)));
            hostsim::user::Click(dialog, kOkButton);
        });
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Price tag box"));
    host->RunIdle(kIdleStep);
    const bool modifiedBefore = host->IsModified(db);
    ASSERT_TRUE(host->ClickInPanel(kPalette, kDeleteTemplate));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(told, (std::vector<std::string>{"Are you sure you want to delete the selected object(s)?",
                                              "The component template cannot be deleted because it is used by at "
                                              "least one element layout."}));
    EXPECT_TRUE(inTree(u"Price tag box")) << "kept";
    EXPECT_EQ(host->IsModified(db), modifiedBefore) << "nothing deleted from the template document";
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM kyp WHERE kypkeyi = 23400010"), "1") << "its row stays";
    // Put into the document, it goes on from the instance the open found.
    ASSERT_TRUE(host->ClickInPanel(kPalette, kPutTemplate));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    const std::multiset<int32_t> placed = instances();
    EXPECT_EQ(placed.count(7), 1u);
    EXPECT_GE(placed.count(8), 1u) << ::testing::PrintToString(placed);
    EXPECT_EQ(placed.size(), 1 + placed.count(8)) << "no other number";

    // The strip hidden; the palette's settings stored as it is hidden.
    ASSERT_TRUE(host->ClickInPanel(kPalette, kToggleThumbnails));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(strip->IsVisible(0));
    host->HidePanel(kPalette);
    host->RunIdle(kIdleStep);
    const std::string ini = IniText();
    const size_t section = ini.find("[PalCompTemplate]");
    ASSERT_NE(section, std::string::npos) << ini;
    const std::string stored = ini.substr(section, ini.find("\n[", section + 1) - section);
    EXPECT_NE(stored.find("ShowThumbs=n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("ShowTree=y"), std::string::npos) << stored;
    EXPECT_NE(stored.find("ExpandedTHIs=23400001"), std::string::npos) << stored;
    EXPECT_NE(stored.find("VgbKey=16500050"), std::string::npos) << stored;

    host->CloseDocument(db);
    db = nullptr;
    host.reset();
    host = plugintest::StartDeskHost(folder, m_env);
    ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
    host->RunIdle(kIdleStep);
    host->ShowPanel(kPalette);
    host->RunIdle(kIdleStep);
    IControlView *again = host->PanelWidget(kPalette, kThumbnails);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->IsVisible(0)) << "hidden as stored";
    IControlView *tree = host->PanelWidget(kPalette, kTree);
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->IsVisible(0));
}

// The element list palette is made with the other palettes. Shown with the price list in front,
// its tree lists the document's elements named and sorted by the default node columns (number,
// name; by name, the page element first) and its detail list lists them too. Opening an element shows its articles; a
// click on one is published, and the refreshes that the publishing brings keep the palette's article, so the detail
// list shows the element's articles; opening the article shows its prices and attributes, and a click on a price
// switches to the price list; a click on an element brings the elements back.
TEST_F(TemplatePaletteDragHostTest, TheElementListShowsTheOpenedDocumentsElementsAndFollowsItsTree) {
    ASSERT_NE(host->Panel(kElementList), nullptr) << host->DumpPanels();
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    const auto shown = [&](WidgetID id) {
        std::vector<std::string> texts;
        for (const std::u16string &text : host->DrawnTextsInPanel(kElementList, id))
            texts.push_back(psys::Utf16ToUtf8(text));
        return texts;
    };
    const auto has = [](const std::vector<std::string> &texts, const char *text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    ASSERT_EQ(shown(kElementTree), (std::vector<std::string>{", Page element", "29, Cutlery set", "AB, Dinner set"}));
    std::vector<std::string> list = shown(kDetailList);
    EXPECT_TRUE(has(list, "Dinner...") && has(list, "Cutler...")) << "the elements, in narrow columns";

    // A double click opens the node and edits what it shows; the editors are cancelled here.
    std::vector<WidgetID> edited;
    const auto cancelEditor = [&] {
        host->ScriptDo([&edited](IWindow *dialog) {
            edited.push_back(dialog->GetDialogPanel()->GetWidgetID());
            hostsim::user::Click(dialog, 0x603);
        });
    };
    cancelEditor();
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set", 2));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(shown(kElementTree), (std::vector<std::string>{", Page element", "29, Cutlery set", "AB, Dinner set",
                                                             "F-1, Fork", "K-1, Knife", "S-1, Spoon"}));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"F-1, Fork"));
    host->RunIdle(kIdleStep);
    list = shown(kDetailList);
    EXPECT_TRUE(has(list, "Fork") && has(list, "Knife") && has(list, "Spoon") && has(list, "Order"))
        << "the dinner set's articles";
    EXPECT_FALSE(has(list, "Dinner..."));

    cancelEditor();
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"F-1, Fork", 2));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(edited, (std::vector<WidgetID>{0xAD208, 0xAD22B})) << "the element dialog, the article editor";
    const std::vector<std::string> tree = shown(kElementTree);
    for (const char *below : {"0,05", "12,99, bag", "Share, 3/4", "Size, Size 10"})
        EXPECT_TRUE(has(tree, below)) << below << " below the fork";
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"12,99, bag"));
    host->RunIdle(kIdleStep);
    list = shown(kDetailList);
    EXPECT_TRUE(has(list, "0,05") && has(list, "12,99") && has(list, "Retail...")) << "the fork's prices";
    EXPECT_FALSE(has(list, "Knife"));

    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"29, Cutlery set"));
    host->RunIdle(kIdleStep);
    list = shown(kDetailList);
    EXPECT_TRUE(has(list, "Cutler...") && !has(list, "Fork")) << "the elements again";

    // The dinner set current again: its two components in the component list. The first row is
    // put into the document by the button and, after undo, dragged onto the page away from the
    // palette, where the components' drop receiver places it for the element the palette made
    // current: each time its page items carry its slug, and undo takes them away.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    const std::vector<std::string> components = shown(kCompList);
    EXPECT_EQ(std::count(components.begin(), components.end(), "Dinner se..."), 2) << "text and tables";
    ASSERT_TRUE(ItemsOfComponent(db, kDinnerSetText).empty());
    const std::u16string row = u"Dinner se...";
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, row));
    host->RunIdle(kIdleStep);
    const auto enabled = [&](WidgetID id) {
        IControlView *button = host->PanelWidget(kElementList, id);
        return button && button->IsEnabled();
    };
    EXPECT_TRUE(enabled(kPutIntoDocument)) << "a component not in the document yet";
    EXPECT_TRUE(enabled(kDeleteComponent)) << "the administrator may delete it";
    // Put into the document with "Put into doc.", which turns off for it then.
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(ItemsOfComponent(db, kDinnerSetText).empty()) << "placed by the button";
    EXPECT_FALSE(enabled(kPutIntoDocument)) << "the component is in the document now";
    const std::vector<std::string> reloaded = shown(kCompList);
    EXPECT_EQ(std::count(reloaded.begin(), reloaded.end(), "Dinner se..."), 2) << "the list after the placement";
    ASSERT_TRUE(host->Undo(db));
    EXPECT_TRUE(ItemsOfComponent(db, kDinnerSetText).empty()) << "undone";

    // The same component dragged onto the page.
    SysPoint from{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kElementList, kCompList, row, from));
    InterfacePtr<IPanelControlData> parts(host->PanelWidget(kElementList, kCompList), IPanelControlData::kDefaultIID);
    IControlView *area = parts ? parts->FindWidget(kTreeArea, 9999) : nullptr;
    ASSERT_NE(area, nullptr) << "the component list's drawing area";
    hostsim::HostDocuments &documents = hostsim::HostDocuments::Get();
    IControlView *page = hostsim::ui::LayoutViewOf(documents.GetWindow(db, 0));
    ASSERT_NE(page, nullptr);
    InterfacePtr<IControlView> window(hostsim::ui::HostDrawing::Get().WindowFor(page), IControlView::kDefaultIID);
    ASSERT_TRUE(window);
    const PMRect frame = window->GetFrame(), box = page->GetBBox();
    const SysPoint onto{int32_t(frame.Left() + box.Right() - 40),
                        int32_t(frame.Top() + (box.Top() + box.Bottom()) / 2)};
    const hostsim::ui::DragOutcome done = host->DragAndDrop(area, from, {onto});
    EXPECT_TRUE(done.started);
    EXPECT_TRUE(done.accepted) << "the dinner set is the current element";
    EXPECT_TRUE(done.dropped);
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(ItemsOfComponent(db, kDinnerSetText).empty()) << "the text component is placed";
    ASSERT_TRUE(host->Undo(db));
    EXPECT_TRUE(ItemsOfComponent(db, kDinnerSetText).empty()) << "undone";
}

// The element list palette resized by the user: the next idle lays it out, the property list at
// the right edge, the thumbnails down to the bottom; dragged split bars move the lists beside them;
// hiding the component list shrinks the palette and its button brings the list back. The palette
// drawn is written to a PNG.
TEST_F(TemplatePaletteDragHostTest, TheElementListLaysItselfOutAfterAResizeAndItsSplitBarsMoves) {
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    const auto frame = [&](WidgetID id) {
        IControlView *view = host->PanelWidget(kElementList, id);
        EXPECT_NE(view, nullptr) << std::hex << id;
        return view ? view->GetFrame() : PMRect();
    };
    constexpr WidgetID kTreeSplit = 0xAD533, kPropertySplit = 0xAD535, kProperties = 0xAD534, kAreaSplit = 0xAD53F,
                       kThumbnails = 0xAD559, kToggleList = 0xAD53D;
    ASSERT_TRUE(host->ResizePanel(kElementList, 820, 760));
    EXPECT_DOUBLE_EQ(frame(kElementTree).Top(), frame(kDetailList).Top()) << "before the idle nothing moved";
    const double before = frame(kProperties).Right();
    host->RunIdle(kIdleStep);
    const PMRect panel = host->Panel(kElementList)->GetFrame();
    const PMRect tree = frame(kElementTree), detail = frame(kDetailList), properties = frame(kProperties),
                 thumbs = frame(kThumbnails), area = frame(kAreaSplit);
    EXPECT_GT(properties.Right(), before);
    EXPECT_NEAR(properties.Right(), panel.Width(), 1.0) << "the property list at the right edge";
    EXPECT_DOUBLE_EQ(detail.Right(), frame(kPropertySplit).Left());
    EXPECT_DOUBLE_EQ(area.Top(), tree.Bottom() + 1);
    EXPECT_NEAR(thumbs.Bottom(), panel.Height(), 1.0) << "the thumbnails down to the bottom";
    EXPECT_NEAR(thumbs.Right(), panel.Width(), 1.0);

    ASSERT_TRUE(host->MoveSplitBarInPanel(kElementList, kTreeSplit, 300, tree.Top()));
    host->RunIdle(kIdleStep);
    EXPECT_DOUBLE_EQ(frame(kElementTree).Right(), 300);
    EXPECT_DOUBLE_EQ(frame(kDetailList).Left(), 300 + frame(kTreeSplit).Width());
    EXPECT_DOUBLE_EQ(frame(kDetailList).Right(), detail.Right()) << "its right edge stays";
    ASSERT_TRUE(host->MoveSplitBarInPanel(kElementList, kAreaSplit, 0, 260));
    host->RunIdle(kIdleStep);
    EXPECT_DOUBLE_EQ(frame(kElementTree).Bottom(), 259);
    EXPECT_DOUBLE_EQ(frame(kNewComponent).Top(), 260 + frame(kAreaSplit).Height() + 1) << "the component bar below it";

    // The component list hidden and shown again by its button.
    const double height = panel.Height();
    ASSERT_TRUE(host->ClickInPanel(kElementList, kToggleList));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(host->PanelWidget(kElementList, kCompList)->IsVisible(0));
    EXPECT_LT(host->Panel(kElementList)->GetFrame().Height(), height) << "the palette shrinks";
    ASSERT_TRUE(host->ClickInPanel(kElementList, kToggleList));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(host->PanelWidget(kElementList, kCompList)->IsVisible(0));

    IControlView *shown = host->Panel(kElementList);
    host->Drawing().AddWindow(shown);
    shown->Invalidate();
    host->RunUpdatePass();
    const std::vector<hostsim::ui::DrawOp> ops = host->TakeDrawing(shown);
    host->Drawing().RemoveWindow(shown);
    EXPECT_FALSE(ops.empty());
    const std::string png = folder.Path() + "/element-list.png";
    const PMRect drawn = shown->GetFrame();
    EXPECT_TRUE(hostsim::ui::WriteRecordingPNG(ops, int32_t(drawn.Width()), int32_t(drawn.Height()), png));
    EXPECT_GT(std::filesystem::file_size(png), 100u);
}

// Spell checking switched on before the login reads the configuration.
class SpellcheckingHostTest : public TemplatePaletteDragHostTest {
protected:
    void BeforeLogin() override {
        testsupport::RunSql(m_database, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                                        "'Admin', 'UseSpellchecking', 'Y')");
    }
};

// The administrator's element buttons follow one or two selected elements; "Info palette" shows
// the two sets' information, which typing cannot change. A copy text of the dinner set without a
// link: "Put into doc." and the spell check stay off for it without a text selection, since it has
// no frame of its own; with the caret in a text frame both turn on, and the text goes into that
// frame, where its mark starts at the caret, and no frame is made for it.
TEST_F(SpellcheckingHostTest, PutIntoDocPutsAnUnlinkedCopyTextIntoTheTextAtTheCaret) {
    constexpr ClassID kToolKind = 0x1D010, kTextTool = 0x1D303;
    constexpr int32_t kNote = 16500390;
    testsupport::RunSql(m_database, "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, "
                                    "komtyps, komlf1i) VALUES (16500390, 16500011, 16500101, 0, 'Note', 1, 1, 0)");
    testsupport::RunSql(m_database, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 16500390, 2, "
                                    "16500011, bloblob FROM blo WHERE bloobjkeyi = 23400010");
    testsupport::RunSql(m_database, "UPDATE pro SET proinfc = 'Fine china' WHERE prokeyi = 16500101");
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    // The administrator's element buttons for one element, then for two.
    const auto enabled = [&](WidgetID id) {
        IControlView *button = host->PanelWidget(kElementList, id);
        return button && button->IsEnabled();
    };
    constexpr WidgetID kNewElement = 0xAD529, kEditElement = 0xAD52A, kSimilar = 0xAD537, kInfo = 0xAD52E;
    for (WidgetID id : {kNewElement, kEditElement, kSimilar, kInfo})
        EXPECT_TRUE(enabled(id)) << std::hex << id;
    ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kElementList), kElementTree, u"29, Cutlery set", 1,
                                              IEvent::kControl));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(enabled(kEditElement)) << "two elements";
    EXPECT_FALSE(enabled(kSimilar)) << "two elements";
    EXPECT_TRUE(enabled(kNewElement));
    EXPECT_TRUE(enabled(kInfo));
    // "Info palette" shows both sets' information under their header lines, which typing
    // cannot change.
    constexpr WidgetID kElementInfo = 0xAD4FC, kInformation = 0xAD516;
    const auto information = [&] {
        InterfacePtr<ITextControlData> data(host->PanelWidget(kElementInfo, kInformation),
                                            ITextControlData::kDefaultIID);
        return data ? psys::Utf16ToUtf8(data->GetString().GetUTF16()) : std::string("(no edit)");
    };
    ASSERT_TRUE(host->ClickInPanel(kElementList, kInfo));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_TRUE(host->IsPanelShown(kElementInfo));
    const std::string shown = information();
    const size_t dinner = shown.find("_____ Dinner set ___"), china = shown.find("Fine china"),
                 cutlery = shown.find("_____ Cutlery set ___");
    EXPECT_EQ(dinner, 0u) << shown;
    EXPECT_TRUE(china != std::string::npos && china > dinner && cutlery != std::string::npos && cutlery > china)
        << shown;
    EXPECT_TRUE(host->TypeInPanel(kElementInfo, kInformation, u"x"));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(information(), shown) << "read-only";
    // Shown again for the same two sets, the palette keeps its text over the next keystroke too.
    ASSERT_TRUE(host->ClickInPanel(kElementList, kInfo));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_TRUE(host->TypeInPanel(kElementInfo, kInformation, u"y"));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(information(), shown) << "the same keys keep the stored text";
    // Control-clicked again, the cutlery set leaves the selection.
    ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kElementList), kElementTree, u"29, Cutlery set", 1,
                                              IEvent::kControl));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(enabled(kEditElement)) << "one element again";
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Note"))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kElementList, kCompList));
    host->RunIdle(kIdleStep);
    IControlView *put = host->PanelWidget(kElementList, kPutIntoDocument);
    ASSERT_NE(put, nullptr);
    EXPECT_FALSE(put->IsEnabled()) << "no text to go into and no frame of its own";
    constexpr WidgetID kSpellcheck = 0xAD54D;
    EXPECT_FALSE(enabled(kSpellcheck)) << "no text tool";

    const UID frame = host->TextFrame(db, host->LayerOf(db), PMRect(300, 300, 500, 400));
    ASSERT_NE(frame, kInvalidUID);
    const UID story = host->StoryOf(db, frame);
    ASSERT_TRUE(host->SelectItems(db, {frame}));
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
    hostsim::ui::SelectText(UIDRef(db, story), 0, 0);
    host->RunIdle(kIdleStep);
    // The frame taken in front of the element: the dinner set chosen again.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Note"))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kElementList, kCompList));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(put->IsEnabled()) << "the caret is in a text frame";
    EXPECT_TRUE(enabled(kSpellcheck)) << "one copy text with the text tool";
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_TRUE(ItemsOfComponent(db, kNote).empty()) << "no frame of its own";
    const std::vector<plugintest::Range> marks = plugintest::StoryMarks(db, story, IxMarkType::KomMark);
    ASSERT_EQ(marks.size(), 1u) << psys::Utf16ToUtf8(host->StoryText(db, story));
    EXPECT_EQ(marks[0].start, 0) << "at the caret";
    EXPECT_GT(marks[0].end, 0) << "over the copy text's text";
}

// The component text buttons with the caret's selection in a text frame: "Core text" turns on for
// a selection that may become core text, marks it (its icon showing core text), and pressed again
// makes it plain; "Spellchecking" shows the spell-check palette for the one copy text selected.
TEST_F(SpellcheckingHostTest, TheCoreTextButtonMarksTheSelectionAndSpellcheckingShowsItsPalette) {
    constexpr ClassID kToolKind = 0x1D010, kTextTool = 0x1D303;
    constexpr WidgetID kCoreText = 0xAD549, kSpellcheck = 0xAD54D, kSpellPalette = 0xAD557;
    testsupport::RunSql(m_database, "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, "
                                    "komtyps, komlf1i) VALUES (16500390, 16500011, 16500101, 0, 'Note', 1, 1, 0)");
    // The note's stored layout, which the spell check reads for its stories.
    testsupport::RunSql(m_database, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 16500390, 2, "
                                    "16500011, bloblob FROM blo WHERE bloobjkeyi = 19101001 AND blotyps = 2");
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    const UID frame = host->TextFrame(db, host->LayerOf(db), PMRect(300, 300, 500, 400));
    ASSERT_NE(frame, kInvalidUID);
    const UID story = host->StoryOf(db, frame);
    ASSERT_TRUE(host->SetStoryText(db, story, u"Fresh bread daily"));
    ASSERT_TRUE(host->SelectItems(db, {frame}));
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
    hostsim::ui::SelectText(UIDRef(db, story), 6, 11);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Note"))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kElementList, kCompList));
    host->RunIdle(kIdleStep);
    const auto button = [&](WidgetID id) { return host->PanelWidget(kElementList, id); };
    ASSERT_NE(button(kCoreText), nullptr);
    const auto icon = [&] {
        IControlView *view = button(kCoreText);
        return view ? int32_t(view->GetRsrcID()) : 0;
    };
    EXPECT_TRUE(button(kCoreText)->IsEnabled()) << "the selection may become core text";
    EXPECT_EQ(icon(), 23390);
    const struct {
        size_t marks;
        int32_t icon;
    } presses[] = {{1u, 23395}, {0u, 23390}};
    for (const auto &press : presses) {
        ASSERT_TRUE(host->ClickInPanel(kElementList, kCoreText));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host);
        const std::vector<plugintest::Range> marks = plugintest::StoryMarks(db, story, IxMarkType::InternetMark);
        ASSERT_EQ(marks.size(), press.marks);
        if (!marks.empty())
            EXPECT_TRUE(marks[0].start == 6 && marks[0].end == 11) << marks[0].start << "-" << marks[0].end;
        EXPECT_EQ(icon(), press.icon);
        EXPECT_TRUE(button(kCoreText)->IsEnabled());
    }

    ASSERT_TRUE(button(kSpellcheck) && button(kSpellcheck)->IsEnabled());
    host->HidePanel(kSpellPalette);
    ASSERT_FALSE(host->IsPanelShown(kSpellPalette));
    ASSERT_TRUE(host->ClickInPanel(kElementList, kSpellcheck));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(host->IsPanelShown(kSpellPalette)) << "the spell check of the note's text";
}

// "Delete element" on the dinner set: Cancel in the delete dialog keeps it; OK deletes it as an
// undoable command, the tree no longer lists it and the cutlery set above it becomes the current
// element; undo brings the set back.
TEST_F(TemplatePaletteDragHostTest, DeleteElementAsksDeletesAndMakesTheElementAboveCurrent) {
    constexpr WidgetID kDeleteElement = 0xAD530, kDeleteDialog = 0xAD368;
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    const auto tree = [&] {
        std::vector<std::string> texts;
        for (const std::u16string &text : host->DrawnTextsInPanel(kElementList, kElementTree))
            texts.push_back(psys::Utf16ToUtf8(text));
        return texts;
    };
    ASSERT_EQ(tree(), (std::vector<std::string>{", Page element", "29, Cutlery set", "AB, Dinner set"}));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    std::vector<WidgetID> dialogs;
    const auto answer = [&](WidgetID buttonId) {
        host->ScriptDo([&dialogs, buttonId](IWindow *dialog) {
            dialogs.push_back(dialog->GetDialogPanel()->GetWidgetID());
            hostsim::user::Click(dialog, buttonId);
        });
    };
    answer(kCancelButton);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kDeleteElement));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(dialogs, std::vector<WidgetID>{kDeleteDialog});
    EXPECT_EQ(tree().size(), 3u) << "cancelled";

    answer(kOkButton);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kDeleteElement));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(dialogs.size(), 2u);
    // The elements left are stored again, which numbers their positions anew and renews the
    // document's placeholders after the deletion.
    const std::vector<std::string> left = tree();
    ASSERT_EQ(left.size(), 2u) << ::testing::PrintToString(left);
    EXPECT_EQ(left[1].substr(left[1].find(", ")), ", Cutlery set");
    const auto undoName = [&] {
        return psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(db).GetUTF16());
    };
    EXPECT_EQ(undoName(), "Update all placeholders");
    const std::vector<std::u16string> components = host->DrawnTextsInPanel(kElementList, kCompList);
    EXPECT_NE(std::find(components.begin(), components.end(), u"Cutlery s..."), components.end())
        << "the cutlery set is the current element: " << ::testing::PrintToString(components);
    // The commands of the store after the deletion undone first, then the deletion.
    for (int32_t step = 0; step < 3 && undoName() != "Delete element"; ++step)
        ASSERT_TRUE(host->Undo(db));
    ASSERT_EQ(undoName(), "Delete element");
    ASSERT_TRUE(host->Undo(db));
    host->RunIdle(kIdleStep);
    const std::vector<std::string> back = tree();
    ASSERT_EQ(back.size(), 3u) << ::testing::PrintToString(back);
    EXPECT_EQ(back[2], "AB, Dinner set");
}

// "Reset change log" on the dinner set: the change notification takes note of it, and the
// document's save marks it as seen (the set's mark row in its project variant, which the change
// information made when it first counted the set's changes, is renewed: no user, the server's
// date). "Show web preview floater" shows the web-template list.
TEST_F(TemplatePaletteDragHostTest, TheChangeLogResetIsMarkedAtTheSaveAndTheWebPreviewListShows) {
    constexpr WidgetID kResetChangeLog = 0xAD536, kShowWebPreview = 0xAD538, kWebPreviewList = 0xAD53A;
    testsupport::RunSql(m_database, "INSERT INTO crp (crpobjkeyi, crpvarkeyi, crptyps, crpbnunamc, crprtsd) VALUES "
                                    "(16500101, 16500011, 1, 'EDITOR', '2000-01-01 00:00:00')");
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    IControlView *reset = host->PanelWidget(kElementList, kResetChangeLog);
    ASSERT_TRUE(reset && reset->IsEnabled()) << "the administrator may edit articles";
    // Rows, user and whether the date is the server's of today.
    const std::string marks = "SELECT count(*) || '|' || COALESCE(MAX(crpbnunamc), '') || '|' || "
                              "(MAX(crprtsd) > '2001') FROM crp WHERE crpobjkeyi = 16500101 AND "
                              "crpvarkeyi = 16500011 AND crptyps = 1";
    const std::string before = "1|EDITOR|0";
    ASSERT_EQ(Query(marks), before);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kResetChangeLog));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(Query(marks), before) << "marked only when the document is saved";
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(Query(marks), "1||1") << "the dinner set's changes seen";

    host->HidePanel(kWebPreviewList);
    ASSERT_FALSE(host->IsPanelShown(kWebPreviewList));
    ASSERT_TRUE(host->ClickInPanel(kElementList, kShowWebPreview));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_TRUE(host->IsPanelShown(kWebPreviewList));
}

// The palettes beside the element list follow the context: the dinner set chosen in the tree
// lists its articles in "Articles"; its fork chosen lists the fork's prices and attributes (its
// size), and a
// price clicked turns the administrator's "Edit price" on.
TEST_F(TemplatePaletteDragHostTest, TheArticleAttributeAndPricePalettesFollowTheElementListsChoice) {
    constexpr WidgetID kArticles = 0xAD4DD, kAttributes = 0xAD4DC, kPrices = 0xAD4DB, kList = 0xAD515,
                       kEditPrice = 0xAD516;
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    for (WidgetID panel : {kElementList, kArticles, kAttributes, kPrices})
        host->ShowPanel(panel);
    host->RunIdle(kIdleStep);
    const auto drawn = [&](WidgetID panel) {
        std::vector<std::string> texts;
        for (const std::u16string &text : host->DrawnTextsInPanel(panel, kList))
            texts.push_back(psys::Utf16ToUtf8(text));
        return texts;
    };
    const auto has = [](const std::vector<std::string> &texts, const std::string &part) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string &text) { return text.find(part) != std::string::npos; });
    };
    // The double click opens the node and the element editor, cancelled here.
    host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kCancelButton); });
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set", 2));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    const std::vector<std::string> articles = drawn(kArticles);
    EXPECT_TRUE(has(articles, "Fork") && has(articles, "Knife") && has(articles, "Spoon"))
        << ::testing::PrintToString(articles);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"F-1, Fork"));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    const std::vector<std::string> prices = drawn(kPrices);
    EXPECT_FALSE(prices.empty()) << "the fork's prices";
    IControlView *edit = host->PanelWidget(kPrices, kEditPrice);
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->IsEnabled()) << "no price chosen yet";
    std::vector<std::u16string> rows = host->DrawnTextsInPanel(kPrices, kList);
    ASSERT_FALSE(rows.empty());
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPrices, kList, rows.back())) << ::testing::PrintToString(prices);
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_TRUE(edit->IsEnabled()) << "one price, the administrator's right";
    const std::vector<std::string> attributes = drawn(kAttributes);
    EXPECT_TRUE(has(attributes, "Size") && has(attributes, "Fork")) << ::testing::PrintToString(attributes);
}

// "Reset asset resize flag" is on for the dinner set's text, whose flag is set in this copy;
// pressed, it clears the flag, turns itself off, and the document's save writes the component.
TEST_F(TemplatePaletteDragHostTest, TheResizeFlagResetClearsTheSelectedComponentsFlagForTheSave) {
    constexpr WidgetID kResetResize = 0xAD554;
    // The dinner set's text, for print and internet, with its asset resize flag.
    testsupport::RunSql(m_database, "UPDATE kom SET komirfs = 1, komifls = 1, kompfls = 1 WHERE komkeyi = " +
                                        std::to_string(kDinnerSetText));
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Dinner se..."));
    host->RunIdle(kIdleStep);
    IControlView *reset = host->PanelWidget(kElementList, kResetResize);
    ASSERT_NE(reset, nullptr);
    EXPECT_TRUE(reset->IsEnabled()) << "the text's flag is set";
    ASSERT_TRUE(host->ClickInPanel(kElementList, kResetResize));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Dinner se..."));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(reset->IsEnabled()) << "the flag is cleared";
    const std::string flag = "SELECT komirfs FROM kom WHERE komkeyi = " + std::to_string(kDinnerSetText);
    EXPECT_EQ(Query(flag), "1") << "held by the component until the save";
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(Query(flag), "0");

    // The text for print and internet opens alone in a temporary document under the price list's
    // template, whose file the server holds (this test's own version), and comes to front.
    constexpr WidgetID kEditInTempDoc = 0xAD54F;
    IControlView *editTemp = host->PanelWidget(kElementList, kEditInTempDoc);
    ASSERT_NE(editTemp, nullptr);
    ASSERT_TRUE(editTemp->IsEnabled());
    const std::string stored = s_standin.Folder() + "/store/templ/16500050";
    std::filesystem::remove_all(stored);
    std::filesystem::create_directories(stored);
    IDataBase *file = host->NewDocument("Tableware template file");
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(host->SaveACopy(file, stored + "/v1"));
    host->CloseDocument(file);
    ASSERT_EQ(host->FrontDocument(), db);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kEditInTempDoc));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    IDataBase *opened = host->FrontDocument();
    EXPECT_NE(opened, db) << "the temporary document in front";
    if (opened && opened != db)
        host->CloseDocument(opened);
}

// "Activate deleted elements..." after the cutlery set was deleted: the activation dialog lists
// it, Activate and OK bring it back into the tree, the elements renumbered. Then the dinner set's text (a layout
// component in this copy) gets "To translate" through "Change translation status": the document is not in its
// catalogue's own variant, so only its variant is offered, and the save writes the status.
TEST_F(TemplatePaletteDragHostTest, ADeletedElementComesBackAndTheTextsTranslationStatusIsChosen) {
    constexpr WidgetID kDeleteElement = 0xAD530, kActivateDeleted = 0xAD52F, kActivateDialog = 0xAD333,
                       kActivateList = 0xAD515, kActivateRow = 0xAD517, kTranslationStatus = 0xAD552,
                       kStatusPopup = 0xAD515;
    testsupport::RunSql(m_database, "UPDATE kom SET komtyps = 2 WHERE komkeyi = " + std::to_string(kDinnerSetText));
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    const auto treeSize = [&] { return host->DrawnTextsInPanel(kElementList, kElementTree).size(); };
    ASSERT_EQ(treeSize(), 3u);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"29, Cutlery set"));
    host->RunIdle(kIdleStep);
    host->ScriptClick(kOkButton);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kDeleteElement));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    ASSERT_EQ(treeSize(), 2u);

    IControlView *activate = host->PanelWidget(kElementList, kActivateDeleted);
    ASSERT_TRUE(activate && activate->IsEnabled());
    WidgetID shown = 0;
    std::string listed;
    host->ScriptDo([&](IWindow *dialog) {
        shown = dialog->GetDialogPanel()->GetWidgetID();
        for (const std::u16string &text : hostsim::user::DrawnTexts(dialog, kActivateList))
            listed += psys::Utf16ToUtf8(text) + " | ";
        hostsim::user::Click(dialog, kActivateRow);
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kActivateDeleted));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(shown, kActivateDialog);
    EXPECT_NE(listed.find("Cutlery set"), std::string::npos) << listed;
    // Back in the tree, the elements stored again with their positions numbered anew.
    const std::vector<std::u16string> back = host->DrawnTextsInPanel(kElementList, kElementTree);
    ASSERT_EQ(back.size(), 3u) << ::testing::PrintToString(back);
    EXPECT_NE(back[1].find(u", Cutlery set"), std::u16string::npos) << ::testing::PrintToString(back);

    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, back[2]));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Dinner se..."));
    host->RunIdle(kIdleStep);
    IControlView *translation = host->PanelWidget(kElementList, kTranslationStatus);
    ASSERT_TRUE(translation && translation->IsEnabled()) << "a local layout component";
    std::string title, offered;
    host->ScriptDo([&](IWindow *dialog) {
        if (InterfacePtr<IWindowTitle> titled{dialog, IWindowTitle::kDefaultIID}) {
            PMString text = titled->GetTitle();
            text.Translate();
            title = text.GetUTF8String();
        }
        InterfacePtr<IStringListControlData> items(hostsim::user::Find(dialog, kStatusPopup),
                                                   IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            offered += std::string(i ? " | " : "") + items->GetString(i).GetUTF8String();
        hostsim::user::Choose(dialog, kStatusPopup, 1);
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kTranslationStatus));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(title, "Change translation status (only this variant)");
    EXPECT_EQ(offered, "No translation | To translate") << "the statuses are restricted";
    const std::string status =
        "SELECT coalesce(komflgi, 0) & 3 FROM kom WHERE komkeyi = " + std::to_string(kDinnerSetText);
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(Query(status), "1");
}

// The index list beside the element list: the dinner set chosen in the tree lists its catchword
// with its path; a catchword dropped onto its row from the index palette is assigned to the set in
// every variant of its project; the row selected and "Delete index" answered Yes removes the
// assignment.
TEST_F(TemplatePaletteDragHostTest, TheIndexListShowsTheChosenElementsCatchwordsAndDeletesOne) {
    constexpr WidgetID kIndexList = 0xAD51B, kIndexRows = 0xAD515, kDeleteIndex = 0xAD517;
    testsupport::RunSql(m_database,
                        "INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES "
                        "(16590900, 16500031, 16500001, 0, 'Table', 0);"
                        "INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES "
                        "(16590901, 16500031, 16500001, 16590900, 'Dishes', 0);"
                        "INSERT INTO coz (cozcwokeyi, cozobjkeyi, coztyps, cozkavkeyi) VALUES "
                        "(16590901, 16500101, 170, 16500011);"
                        // A second variant of the project, which a dropped catchword reaches too.
                        "INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES "
                        "(16590911, 16500010, 16500031, 16500011, 'Tableware export', 0);");
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    host->ShowPanel(kElementList);
    host->ShowPanel(kIndexList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    const std::vector<std::u16string> rows = host->DrawnTextsInPanel(kIndexList, kIndexRows);
    ASSERT_NE(std::find(rows.begin(), rows.end(), u"(E) Dishes\\Table"), rows.end()) << ::testing::PrintToString(rows);

    // "Table" dragged from the index palette's tree onto the dinner set's row: assigned to the
    // dinner set, and the list read again shows it.
    {
        constexpr WidgetID kIndex = 0xAD51A, kIndexTree = 0xAD515;
        host->ShowPanel(kIndex);
        host->RunIdle(kIdleStep);
        // Its letter opened first.
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kIndex, kIndexTree, u"T", 2));
        host->RunIdle(kIdleStep);
        const std::vector<std::u16string> tree = host->DrawnTextsInPanel(kIndex, kIndexTree);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kIndex, kIndexTree, u"Table")) << ::testing::PrintToString(tree);
        host->RunIdle(kIdleStep);
        SysPoint from{}, onto{};
        ASSERT_TRUE(host->DrawnTextPointInPanel(kIndex, kIndexTree, u"Table", from));
        ASSERT_TRUE(host->DrawnTextPointInPanel(kIndexList, kIndexRows, u"(E) Dishes\\Table", onto));
        InterfacePtr<IPanelControlData> treeParts(host->PanelWidget(kIndex, kIndexTree),
                                                  IPanelControlData::kDefaultIID);
        IControlView *treeArea = treeParts ? treeParts->FindWidget(kTreeArea, 9999) : nullptr;
        ASSERT_NE(treeArea, nullptr);
        const std::string table = "SELECT group_concat(row, ' | ') FROM (SELECT cozobjkeyi || ' ' || coztyps || ' ' || "
                                  "cozkavkeyi AS row FROM coz WHERE cozcwokeyi = 16590900 ORDER BY cozkavkeyi)";
        ASSERT_EQ(Query(table), "");
        // One row for each project variant of the dinner set's project.
        const std::string expected =
            Query("SELECT group_concat(row, ' | ') FROM (SELECT '16500101 170 ' || kavkeyi AS row "
                  "FROM kav WHERE kavkatkeyi = (SELECT prokatkeyi FROM pro WHERE prokeyi = "
                  "16500101 LIMIT 1) ORDER BY kavkeyi)");
        ASSERT_NE(expected.find(" | "), std::string::npos) << "more than one variant: " << expected;
        // The list's palette in front, where the user drops.
        host->Drawing().AddWindow(host->Panel(kIndexList));
        const hostsim::ui::DragOutcome dropped = host->DragAndDrop(treeArea, from, {onto});
        host->Drawing().RemoveWindow(host->Panel(kIndexList));
        EXPECT_TRUE(dropped.started && dropped.accepted && dropped.dropped)
            << dropped.started << dropped.accepted << dropped.dropped;
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "the catchword's drop");
        EXPECT_EQ(Query(table), expected);
        const std::vector<std::u16string> listed = host->DrawnTextsInPanel(kIndexList, kIndexRows);
        EXPECT_NE(std::find(listed.begin(), listed.end(), u"(E) Table"), listed.end())
            << ::testing::PrintToString(listed);
    }
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kIndexList, kIndexRows, u"(E) Dishes\\Table"));
    host->RunIdle(kIdleStep);
    IControlView *remove = host->PanelWidget(kIndexList, kDeleteIndex);
    ASSERT_TRUE(remove && remove->IsEnabled()) << "a row is selected";
    const std::string count = "SELECT count(*) FROM coz WHERE cozcwokeyi = 16590901";
    ASSERT_EQ(Query(count), "1");
    // The question box: its text, then Yes (the box's OK button).
    std::string asked;
    host->ScriptDo([&asked](IWindow *box) {
        asked = plugintest::DialogTexts(box);
        hostsim::user::Click(box, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kIndexList, kDeleteIndex));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_NE(asked.find("Are you sure you want to delete the selected object(s)?"), std::string::npos) << asked;
    EXPECT_EQ(Query(count), "0");
    const std::vector<std::u16string> after = host->DrawnTextsInPanel(kIndexList, kIndexRows);
    EXPECT_EQ(std::find(after.begin(), after.end(), u"(E) Dishes\\Table"), after.end()) << "read again";
}

// The dinner set's articles in "Articles" sorted by their order: the spoon's row dragged with Alt
// above the fork's renumbers the set's articles in the database, the list follows and the
// document's placeholders are updated.
TEST_F(TemplatePaletteDragHostTest, AnArticleRowMovedWithAltRenumbersTheElementsArticles) {
    constexpr WidgetID kArticles = 0xAD4DD, kList = 0xAD515;
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    host->ShowPanel(kElementList);
    host->ShowPanel(kArticles);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    const std::string order = "SELECT group_concat(aezartkeyi, ' ') FROM (SELECT aezartkeyi FROM aez WHERE "
                              "aezprokeyi = 16500101 AND aezkavkeyi = 16500011 ORDER BY aeznums)";
    ASSERT_EQ(Query(order), "16500201 16500202 16500203");
    std::vector<std::u16string> rows = host->DrawnTextsInPanel(kArticles, kList);
    const auto find = [&](const std::u16string &part) {
        for (const std::u16string &text : rows)
            if (text.find(part) != std::u16string::npos)
                return text;
        return std::u16string();
    };
    const std::u16string spoon = find(u"Spoon"), fork = find(u"Fork");
    ASSERT_FALSE(spoon.empty() || fork.empty()) << ::testing::PrintToString(rows);
    // Sorted by the order (its header clicked), the rows may move.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kArticles, kList, u"Order"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kArticles, kList, spoon));
    host->RunIdle(kIdleStep);
    SysPoint from, to;
    ASSERT_TRUE(host->DrawnTextPointInPanel(kArticles, kList, u"3", from));
    ASSERT_TRUE(host->DrawnTextPointInPanel(kArticles, kList, fork, to));
    to.h = from.h;
    to.v -= 4;
    host->Drawing().AddWindow(host->Panel(kArticles));
    host->Press(from, IEvent::kAlt);
    host->Drag(SysPoint{from.h, from.v - 2}, IEvent::kAlt);
    host->Drag(to, IEvent::kAlt);
    host->Release(to, IEvent::kAlt);
    host->Drawing().RemoveWindow(host->Panel(kArticles));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(Query(order), "16500201 16500203 16500202");
    rows = host->DrawnTextsInPanel(kArticles, kList);
    const auto at = [&](const std::u16string &text) {
        return std::find(rows.begin(), rows.end(), text) - rows.begin();
    };
    EXPECT_LT(at(spoon), at(fork)) << ::testing::PrintToString(rows);
    // The document's placeholders were renewed after the new order.
    EXPECT_EQ(psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(db).GetUTF16()),
              "Update all placeholders");
}

// The element list palette's component buttons and drops with the price list in front. With the
// dinner set's text selected: "Duplicate component" makes "<name>_1", then "_2", for the same
// element; "Put into doc." places it, "Select in doc." and "Remove from document" turn on for
// it and the removal takes its items away, as do the element's "Select components" and, after
// its question, "Unplace components". Dragged over its own element in the tree the palette
// refuses it (cursor 372); over the cutlery set it takes it (370) and the drop moves it there
// with the set's next number, undo bringing it back with its old one; with Control held the drop copies it for the
// cutlery set instead. "New component from template or asset assignment" opens the component dialog for the dinner set:
// Cancel makes nothing and remembers nothing, OK with the price tag template makes the set's component of it and
// remembers its properties in the profile. "Edit" renames a component through the same dialog, and undo takes the new
// name back; "Delete component" asks once and deletes the selected one.
TEST_F(TemplatePaletteDragHostTest, TheElementListsComponentButtonsAndDropsReachTheComponentOperations) {
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    const auto enabled = [&](WidgetID id) {
        IControlView *button = host->PanelWidget(kElementList, id);
        return button && button->IsEnabled();
    };
    const auto alerts = [&] { plugintest::FailOnAlerts(*host); };
    const std::u16string row = u"Dinner se...";
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, row));
    host->RunIdle(kIdleStep);
    const std::string name = Query("SELECT kombezc FROM kom WHERE komkeyi = " + std::to_string(kDinnerSetText));
    ASSERT_EQ(name, "Dinner set text") << "the list's first row";
    EXPECT_TRUE(enabled(kDuplicateComponent));
    EXPECT_TRUE(enabled(kNewComponent));
    EXPECT_FALSE(enabled(kSelectInDocument)) << "nothing placed";
    EXPECT_FALSE(enabled(kRemoveFromDocument));

    for (const char *suffix : {"_1", "_2"}) {
        ASSERT_TRUE(host->ClickInPanel(kElementList, kDuplicateComponent));
        host->RunIdle(kIdleStep);
        alerts();
        EXPECT_EQ(Query("SELECT komprokeyi FROM kom WHERE kombezc = '" + name + suffix + "'"),
                  std::to_string(kDinnerSet))
            << suffix;
    }
    EXPECT_EQ(Query("SELECT count(*) FROM kom WHERE kombezc LIKE 'Dinner set text%'"), "3");
    EXPECT_EQ(psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(db).GetUTF16()), "Duplicate component");

    // Placed by the button, the component can be selected and removed from the document.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, row));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
    host->RunIdle(kIdleStep);
    alerts();
    ASSERT_FALSE(ItemsOfComponent(db, kDinnerSetText).empty());
    EXPECT_TRUE(enabled(kSelectInDocument)) << "placed now";
    ASSERT_TRUE(host->ClickInPanel(kElementList, kSelectInDocument));
    host->RunIdle(kIdleStep);
    alerts();
    EXPECT_EQ(psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(db).GetUTF16()),
              "Select component in document");
    // The element's buttons over the tree: its placed components selected, then taken out after
    // the question (Cancel is preset and keeps them); undo brings them back.
    EXPECT_TRUE(enabled(kSelectElementComponents)) << "a component of the dinner set is placed";
    ASSERT_TRUE(host->ClickInPanel(kElementList, kSelectElementComponents));
    host->RunIdle(kIdleStep);
    alerts();
    EXPECT_EQ(psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(db).GetUTF16()),
              "Select component in document");
    // With a frame of the user's selected instead, the element's button selects the placed
    // component's items, and undo gives the user's selection back.
    const UID users = host->TextFrame(db, host->LayerOf(db), PMRect(20, 20, 120, 60));
    ASSERT_NE(users, kInvalidUID);
    // The user picks the selection tool (the host starts with none) and selects the frame.
    constexpr ClassID kToolBox = 0x1D010, kSelectionTool = 0x1D010;
    hostsim::ui::HostTools::Get().SetActiveTool(kToolBox, kSelectionTool);
    ASSERT_TRUE(host->SelectItems(db, {users}));
    host->RunIdle(kIdleStep);
    // The tree follows the selection: the dinner set chosen again.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(SelectedItems(db), std::vector<UID>{users});
    ASSERT_TRUE(enabled(kSelectElementComponents));
    ASSERT_TRUE(host->ClickInPanel(kElementList, kSelectElementComponents));
    host->RunIdle(kIdleStep);
    alerts();
    std::vector<UID> dinnerSetItems = ItemsOfComponent(db, kDinnerSetText);
    std::sort(dinnerSetItems.begin(), dinnerSetItems.end());
    EXPECT_EQ(SelectedItems(db), dinnerSetItems);
    ASSERT_TRUE(host->Undo(db));
    EXPECT_EQ(SelectedItems(db), std::vector<UID>{users}) << "the user's frame selected again";
    ASSERT_TRUE(host->Redo(db));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(SelectedItems(db), dinnerSetItems) << "redo selects the component again";
    EXPECT_TRUE(enabled(kUnplaceElements));
    std::vector<std::string> questions;
    const auto answer = [&](bool ok) {
        host->ScriptDo([&questions, ok](IWindow *dialog) {
            questions.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText)));
            if (ok)
                hostsim::user::Click(dialog, kOkButton);
            else
                hostsim::user::PressDefault(dialog);
        });
    };
    answer(false);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kUnplaceElements));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(questions, std::vector<std::string>{"Do you want to remove all placed components from this document?"});
    EXPECT_FALSE(ItemsOfComponent(db, kDinnerSetText).empty()) << "cancelled";
    answer(true);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kUnplaceElements));
    host->RunIdle(kIdleStep);
    alerts();
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_TRUE(ItemsOfComponent(db, kDinnerSetText).empty()) << "unplaced";
    EXPECT_EQ(psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(db).GetUTF16()), "Unplace element");
    ASSERT_TRUE(host->Undo(db));
    EXPECT_FALSE(ItemsOfComponent(db, kDinnerSetText).empty()) << "back";
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, row));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(enabled(kRemoveFromDocument)) << "bound to the document";
    ASSERT_TRUE(host->ClickInPanel(kElementList, kRemoveFromDocument));
    host->RunIdle(kIdleStep);
    alerts();
    EXPECT_TRUE(ItemsOfComponent(db, kDinnerSetText).empty()) << "removed from the document";

    // Dragged from the component list over its own element, then onto the cutlery set.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, row));
    host->RunIdle(kIdleStep);
    // The tree's nodes framed by the drop mark after each move, and once the drag ended.
    std::vector<std::vector<std::u16string>> marks;
    const auto framed = [&] { return hostsim::user::FramedTexts(host->Panel(kElementList), kElementTree); };
    const auto dragOnto = [&](const std::u16string &element) {
        SysPoint from{}, own{}, onto{};
        EXPECT_TRUE(host->DrawnTextPointInPanel(kElementList, kCompList, row, from));
        EXPECT_TRUE(host->DrawnTextPointInPanel(kElementList, kElementTree, u"AB, Dinner set", own));
        EXPECT_TRUE(host->DrawnTextPointInPanel(kElementList, kElementTree, element, onto));
        InterfacePtr<IPanelControlData> parts(host->PanelWidget(kElementList, kCompList),
                                              IPanelControlData::kDefaultIID);
        IControlView *area = parts ? parts->FindWidget(kTreeArea, 9999) : nullptr;
        EXPECT_NE(area, nullptr);
        host->TakeCursors();
        marks.clear();
        hostsim::ui::DragPlan plan;
        plan.source = area;
        plan.from = from;
        plan.moves = {own, onto};
        plan.afterMove = [&](size_t) { marks.push_back(framed()); };
        const hostsim::ui::DragOutcome out = hostsim::ui::RunDrag(plan);
        marks.push_back(framed());
        return out;
    };
    // The palette's window known to the drawing while the drags run over it, as a shown palette
    // is on the screen.
    const plugintest::PaletteOnScreen known(*host, kElementList);
    const hostsim::ui::DragOutcome moved = dragOnto(u"29, Cutlery set");
    EXPECT_TRUE(moved.started);
    EXPECT_TRUE(moved.dropped);
    const std::vector<int32_t> cursors = host->TakeCursors();
    const auto refused = std::find(cursors.begin(), cursors.end(), kNoDropCursor);
    const auto taken = std::find(cursors.begin(), cursors.end(), kDropCursor);
    EXPECT_NE(refused, cursors.end()) << "over its own element";
    EXPECT_NE(taken, cursors.end()) << "over the cutlery set";
    // The node under the mouse is marked, the mark gone with the drop.
    EXPECT_EQ(marks, (std::vector<std::vector<std::u16string>>{{u"AB, Dinner set"}, {u"29, Cutlery set"}, {}}));
    host->RunIdle(kIdleStep);
    alerts();
    const std::string owner = "SELECT komprokeyi FROM kom WHERE komkeyi = " + std::to_string(kDinnerSetText);
    const std::string number = "SELECT coalesce(komnums, 0) FROM kom WHERE komkeyi = " + std::to_string(kDinnerSetText);
    EXPECT_EQ(Query(owner), std::to_string(kCutlerySet)) << "moved";
    // Numbered after the cutlery set's own text (number 0).
    EXPECT_EQ(Query(number), "1") << "the next number of the cutlery set";
    ASSERT_TRUE(host->Undo(db));
    EXPECT_EQ(Query(owner), std::to_string(kDinnerSet)) << "moved back";
    EXPECT_EQ(Query(number), "0") << "its old number back";

    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, row));
    host->RunIdle(kIdleStep);
    hostsim::ui::SetKeyDown(kVirtualControlKey, true);
    const hostsim::ui::DragOutcome copied = dragOnto(u"29, Cutlery set");
    hostsim::ui::SetKeyDown(kVirtualControlKey, false);
    EXPECT_TRUE(copied.dropped);
    host->RunIdle(kIdleStep);
    alerts();
    EXPECT_EQ(Query(owner), std::to_string(kDinnerSet)) << "the source stays";
    EXPECT_EQ(Query("SELECT count(*) FROM kom WHERE komprokeyi = " + std::to_string(kCutlerySet) +
                    " AND kombezc LIKE 'Dinner set text%'"),
              "1")
        << "a copy for the cutlery set";

    // "Edit" renames the dinner set's text in the component dialog; undo gives the old name back.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, row));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(enabled(kEditComponentButton));
    host->ScriptDo([](IWindow *dialog) {
        hostsim::user::Type(dialog, kComponentName, u"Lid");
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kEditComponentButton));
    host->RunIdle(kIdleStep);
    alerts();
    const auto shownRows = [&] { return host->DrawnTextsInPanel(kElementList, kCompList); };
    std::vector<std::u16string> rows = shownRows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), u"Lid"), rows.end()) << "renamed";
    EXPECT_EQ(psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(db).GetUTF16()), "Modify component");
    ASSERT_TRUE(host->Undo(db));
    host->RunIdle(kIdleStep);
    rows = shownRows();
    EXPECT_EQ(std::find(rows.begin(), rows.end(), u"Lid"), rows.end()) << "the old name back";

    // The component dialog for a new component of the dinner set; cancelled, it makes nothing.
    const std::string count = Query("SELECT count(*) FROM kom");
    bool asked = false;
    host->ScriptDo([&asked](IWindow *dialog) {
        asked = dialog != nullptr;
        hostsim::user::Click(dialog, kCancelButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kNewComponent));
    host->RunIdle(kIdleStep);
    alerts();
    EXPECT_TRUE(asked) << "the component dialog";
    EXPECT_EQ(Query("SELECT count(*) FROM kom"), count);
    // The general page remembers the properties per mode and kind in the profile, on OK only:
    // here the mode of a new component from a template.
    const auto remembered = [&] {
        const std::string ini = IniText();
        const std::string key = "TempProperty_TextWithBox=";
        const size_t at = ini.find(key);
        return at == std::string::npos ? std::string()
                                       : ini.substr(at + key.size(), ini.find_first_of("\r\n", at) - at - key.size());
    };
    EXPECT_EQ(remembered(), "") << "Cancel writes nothing";

    // Named and given the price tag template in the dialog, OK makes the dinner set's new
    // component of the template, listed; the dialog asked for no placement, so the page keeps
    // what it held.
    const std::set<int32_t> placedBefore = PlacedComponents(db);
    // The new row, shown with its template: the list scrolls to it.
    const auto listed = [&] {
        const std::vector<std::u16string> rows = host->DrawnTextsInPanel(kElementList, kCompList);
        return std::find(rows.begin(), rows.end(), u"Price tag...") != rows.end();
    };
    ASSERT_FALSE(listed()) << "no component of the price tag template yet";
    std::vector<std::u16string> templates;
    host->ScriptDo([&templates](IWindow *dialog) {
        // The template is a print text with its box.
        hostsim::user::Click(dialog, kTextWithBox);
        InterfacePtr<IStringListControlData> items(hostsim::user::Find(dialog, kComponentTemplate),
                                                   IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            templates.push_back(items->GetString(i).GetUTF16());
        // The template gives its name, which the user then changes.
        const auto tag = std::find(templates.begin(), templates.end(), u"Price tag box");
        if (tag != templates.end())
            hostsim::user::Choose(dialog, kComponentTemplate, int32_t(tag - templates.begin()));
        hostsim::user::Type(dialog, kComponentName, u"Dinner set tag");
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kNewComponent));
    host->RunIdle(kIdleStep);
    alerts();
    EXPECT_NE(std::find(templates.begin(), templates.end(), u"Price tag box"), templates.end())
        << "the document's template offered";
    EXPECT_TRUE(listed()) << "the dinner set's new component listed";
    EXPECT_EQ(Query("SELECT kombezc || ',' || komkypkeyi FROM kom WHERE komprokeyi = " + std::to_string(kDinnerSet) +
                    " AND kombezc = 'Dinner set tag'"),
              "Dinner set tag,23400010");
    // Name, category (none), the template, channel (none) and the local, create and place flags.
    EXPECT_EQ(remembered(), "Dinner set tag:0:23400010:0:0:0:0");
    EXPECT_EQ(PlacedComponents(db), placedBefore);

    // "Delete component" on the dinner set's text asks once (Yes is preset) in a document of one
    // project variant; the component leaves the list.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, row));
    host->RunIdle(kIdleStep);
    const auto dinnerRows = [&] {
        const std::vector<std::u16string> rows = host->DrawnTextsInPanel(kElementList, kCompList);
        return std::count(rows.begin(), rows.end(), u"Dinner se...");
    };
    const auto listedNow = dinnerRows();
    std::vector<std::string> deleting;
    ASSERT_NO_FATAL_FAILURE(
        plugintest::ClickAnsweringDefault(*host, kElementList, kDeleteComponent, kMessageText, deleting, kIdleStep));
    alerts();
    EXPECT_EQ(deleting, std::vector<std::string>{"Do you want to delete the component(s)?"});
    EXPECT_EQ(dinnerRows(), listedNow - 1) << "deleted";

    // A frame built by hand and selected becomes a new component of the dinner set ("New from
    // doc."), after the "Read from document" dialog, carrying its slug; a frame of a component
    // alone does not.
    constexpr WidgetID kNewFromDocument = 0xAD543, kAllProjectElements = 0xAD55E;
    const UID built = host->TextFrame(db, host->LayerOf(db), PMRect(200, 300, 320, 360));
    ASSERT_NE(built, kInvalidUID);
    ASSERT_TRUE(host->SelectItems(db, {built}));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(enabled(kNewFromDocument)) << "a frame of no component";
    const std::string before = Query("SELECT count(*) FROM kom WHERE komprokeyi = " + std::to_string(kDinnerSet));
    host->ScriptDo([](IWindow *dialog) {
        hostsim::user::Type(dialog, kComponentName, u"Built frame");
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kNewFromDocument));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the dialog was shown";
    alerts();
    EXPECT_EQ(Query("SELECT count(*) FROM kom WHERE komprokeyi = " + std::to_string(kDinnerSet)),
              std::to_string(std::stoi(before) + 1));
    std::set<int32_t> slugged;
    ForEachComponentItem(db, [&](UID uid, int32_t key) {
        if (uid == built)
            slugged.insert(key);
    });
    ASSERT_EQ(slugged.size(), 1u) << "the frame is the new component's";
    EXPECT_EQ(Query("SELECT komprokeyi FROM kom WHERE komkeyi = " + std::to_string(*slugged.begin())),
              std::to_string(kDinnerSet));
    EXPECT_EQ(psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(db).GetUTF16()), "Place component");
    ASSERT_TRUE(host->SelectItems(db, {built}));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(enabled(kNewFromDocument)) << "all of one component";

    // "Show all elements of the current project" lists them in the element search palette, whose
    // project type is the tableware's.
    constexpr WidgetID kBrowser = 0xAD4E5, kResultList = 0xAD515, kProjectTypes = 0xAD55A;
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    {
        InterfacePtr<IStringListControlData> types(host->PanelWidget(kBrowser, kProjectTypes),
                                                   IStringListControlData::kDefaultIID);
        int32_t tableware = -1;
        for (int32_t i = 0; types && i < types->Length(); ++i)
            if (types->GetString(i).GetUTF16() == u"Tableware")
                tableware = i;
        ASSERT_GE(tableware, 0);
        ASSERT_TRUE(host->ChooseInPanel(kBrowser, kProjectTypes, tableware));
        host->RunIdle(kIdleStep);
    }
    host->HidePanel(kBrowser);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(enabled(kAllProjectElements));
    ASSERT_TRUE(host->ClickInPanel(kElementList, kAllProjectElements));
    host->RunIdle(kIdleStep);
    alerts();
    EXPECT_TRUE(host->IsPanelShown(kBrowser));
    const std::vector<std::u16string> found = host->DrawnTextsInPanel(kBrowser, kResultList);
    for (const char16_t *name : {u"Dinner set", u"Cutlery set"})
        EXPECT_NE(std::find(found.begin(), found.end(), name), found.end())
            << psys::Utf16ToUtf8(name) << " of " << found.size() << " cells";
}

// "Automatic placement" from the menu with the price list in front places the components of its
// elements that it does not hold yet and that have a stored layout: the dinner set's tables, not
// its text, which has none. One step that undo takes back; run again it places nothing twice.
TEST_F(TemplatePaletteDragHostTest, TheMenusAutomaticPlacementPlacesTheElementsComponentsOnce) {
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(ItemsOfComponent(db, kDinnerSetTables).empty());
    const std::u16string item = u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Automatic placement";
    host->RebuildMenus();
    hostsim::HostText::TextUpdateCalls().clear();
    ASSERT_TRUE(host->ChooseMenuItem(item)) << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    const size_t placed = ItemsOfComponent(db, kDinnerSetTables).size();
    EXPECT_GT(placed, 0u) << "the dinner set's tables component is placed";
    EXPECT_EQ(hostsim::HostText::TextUpdateCalls(), (std::vector<int32_t>{3, 8}))
        << "the document's texts are updated once after the placements";
    EXPECT_TRUE(ItemsOfComponent(db, kDinnerSetText).empty()) << "a text without stored layout is left out";
    EXPECT_EQ(psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(db).GetUTF16()), "Automatic placement");
    plugintest::FailOnAlerts(*host);

    ASSERT_TRUE(host->ChooseMenuItem(item));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(ItemsOfComponent(db, kDinnerSetTables).size(), placed) << "what the document holds is not placed again";
    ASSERT_TRUE(host->Undo(db));
    ASSERT_TRUE(host->Undo(db));
    EXPECT_TRUE(ItemsOfComponent(db, kDinnerSetTables).empty()) << "undone";
}

// The menu's "Open document template..." over the price list: the dialog lists the catalogue type
// of the front document's template, New names the catalogue type's first template its General Template, and the
// template documents module creates it and opens its document, held by the user; opened again, the dialog keeps the
// template from being opened twice or deleted, and Duplicate makes a copy the module opens; a free
// template is deleted after the question, and OK opens a stored one.
TEST_F(TemplatePaletteDragHostTest, TheOpenTemplateDialogCreatesTheGeneralTemplateAndItsDocument) {
    constexpr WidgetID kOpenList = 710012, kOpenNew = 710013, kOpenDuplicate = 710014, kOpenDelete = 710017,
                       kNameEdit = 0xAD515; // the new template's and the copy's name
    const std::u16string item = u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Open document template...";
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    host->RebuildMenus();
    IDataBase *before = host->FrontDocument();
    std::vector<std::string> listed, proposed;
    const auto drawn = [](IWindow *dialog, WidgetID id) {
        std::vector<std::string> texts;
        for (const std::u16string &text : hostsim::user::DrawnTexts(dialog, id))
            texts.push_back(psys::Utf16ToUtf8(text));
        return texts;
    };
    host->ScriptDo([&](IWindow *dialog) {
        // The price list's template and catalogue type preselected.
        listed = drawn(dialog, kOpenList);
        EXPECT_TRUE(hostsim::user::Click(dialog, kOpenNew));
    });
    host->ScriptDo([&](IWindow *dialog) {
        proposed.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kNameEdit)));
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ChooseMenuItem(item)) << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    // The name column is narrow: the names are cut.
    const std::string active =
        Query("SELECT COUNT(*) FROM vgb WHERE vgbktykeyi = 16500001 AND vgbspes = 0 AND vgbbezc LIKE 'Tableware%'");
    EXPECT_EQ(std::to_string(std::count(listed.begin(), listed.end(), "Tablewar...")), active)
        << ::testing::PrintToString(listed);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "01.01.1900"), 0) << "no date shown for none";
    EXPECT_EQ(proposed, std::vector<std::string>{" <General Template>"})
        << "a catalogue type without General Template gets it first";
    const std::string made = Query("SELECT MAX(vgbkeyi) FROM vgb WHERE vgbktykeyi = 16500001 AND vgbbezc = ' <General "
                                   "Template>'");
    ASSERT_FALSE(made.empty()) << "the template row";
    EXPECT_EQ(Query("SELECT ktyvgbkeyi FROM kty WHERE ktykeyi = 16500001"), made) << "the General Template";
    EXPECT_EQ(Query("SELECT vgbbenc FROM vgb WHERE vgbkeyi = " + made), kUser) << "held while it is edited";
    const std::string madeVersion = Query("SELECT vgbvnrs FROM vgb WHERE vgbkeyi = " + made);
    EXPECT_TRUE(std::filesystem::exists(s_standin.Folder() + "/store/templ/" + made + "/v" + madeVersion))
        << "the new document's file stored on the file server as the template's version " << madeVersion;
    IDataBase *opened = host->FrontDocument();
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened, before) << "its template document in front";

    std::vector<int32_t> enabled;
    host->ScriptDo([&](IWindow *dialog) {
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kOpenList, u" <Genera..."))
            << ::testing::PrintToString(drawn(dialog, kOpenList));
        for (WidgetID id : {kOkButton, kOpenDelete, kOpenDuplicate})
            enabled.push_back(hostsim::user::Find(dialog, id) && hostsim::user::Find(dialog, id)->IsEnabled() ? 1 : 0);
        hostsim::user::Click(dialog, kOpenDuplicate);
    });
    std::vector<std::string> copyName;
    host->ScriptDo([&](IWindow *dialog) {
        copyName.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kNameEdit)));
        hostsim::user::Click(dialog, kOkButton);
    });
    // Opening a template whose document has not taken over the General Template's version offers
    // its objects: the note, then the copy dialog (once per run after the copy dialog's notice on
    // colours and style sheets), cancelled here.
    std::vector<std::string> offers, copyTitles;
    std::vector<int32_t> sourceOff;
    constexpr WidgetID kCopySource = 0xAD552;
    std::function<void(IWindow *)> copyDialog = [&](IWindow *dialog) {
        if (!hostsim::user::Find(dialog, kCopySource)) {
            offers.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText)));
            hostsim::user::Click(dialog, kOkButton);
            host->ScriptDo(copyDialog);
            return;
        }
        if (InterfacePtr<IWindowTitle> titled{dialog, IWindowTitle::kDefaultIID}) {
            PMString title = titled->GetTitle();
            title.Translate();
            copyTitles.push_back(title.GetUTF8String());
        }
        // One source to offer: the popup shows it and is off.
        const IControlView *source = hostsim::user::Find(dialog, kCopySource);
        sourceOff.push_back(source && !source->IsEnabled() ? 1 : 0);
        hostsim::user::Click(dialog, kCancelButton);
    };
    const auto answerOffer = [&] {
        host->ScriptDo([&](IWindow *alert) {
            offers.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(alert, kMessageText)));
            hostsim::user::Click(alert, kOkButton);
        });
        host->ScriptDo(copyDialog);
    };
    answerOffer();
    ASSERT_TRUE(host->ChooseMenuItem(item));
    host->RunIdle(kIdleStep);
    // The copy's document opens on the next idle pass.
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(enabled, (std::vector<int32_t>{0, 0, 1}))
        << "the front template preselected; open for editing here, it is neither opened again nor deleted";
    EXPECT_EQ(copyName, std::vector<std::string>{"Copy of  <General Template>"});
    ASSERT_FALSE(offers.empty());
    EXPECT_EQ(offers[0], "The General Template has been modified since this template was last opened. You may now "
                         "select objects to copy from it.");
    EXPECT_EQ(copyTitles, std::vector<std::string>{"Copy objects from General Template"});
    EXPECT_EQ(sourceOff, std::vector<int32_t>{1});

    const std::string copy =
        Query("SELECT MAX(vgbkeyi) FROM vgb WHERE vgbktykeyi = 16500001 AND vgbbezc = 'Copy of  <General Template>'");
    ASSERT_FALSE(copy.empty()) << "the copy's row";
    EXPECT_EQ(Query("SELECT vgbbenc FROM vgb WHERE vgbkeyi = " + copy), kUser) << "the copy is open for editing";
    EXPECT_NE(host->FrontDocument(), opened) << "the copy's document in front";

    // A template nobody holds or uses: Delete asks, and Yes has the module delete its row.
    testsupport::RunSql(m_database, "INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, "
                                    "vgbspes) VALUES (16590001, 16500001, 0, 'Old tableware', 1, NULL, 0)");
    // Its file, version 1, on the file server.
    const std::string stored = s_standin.Folder() + "/store/templ/16590001";
    std::filesystem::create_directories(stored);
    std::ofstream(stored + "/v1") << "template file";
    // Deactivate takes it out of the list; shown with the inactive ones, Activate brings it back.
    constexpr WidgetID kShowInactive = 710011, kToggleActive = 710016;
    std::vector<std::string> spes;
    std::vector<std::string> listedAfterDeactivate;
    host->ScriptDo([&](IWindow *dialog) {
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kOpenList, u"Old tabl..."));
        EXPECT_EQ(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kToggleActive)), "Deactivate");
        hostsim::user::Click(dialog, kToggleActive);
        spes.push_back(Query("SELECT vgbspes FROM vgb WHERE vgbkeyi = 16590001"));
        listedAfterDeactivate = drawn(dialog, kOpenList);
        hostsim::user::Click(dialog, kShowInactive);
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kOpenList, u"Old tabl..."))
            << ::testing::PrintToString(drawn(dialog, kOpenList));
        EXPECT_EQ(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kToggleActive)), "Activate");
        hostsim::user::Click(dialog, kToggleActive);
        spes.push_back(Query("SELECT vgbspes FROM vgb WHERE vgbkeyi = 16590001"));
        hostsim::user::Click(dialog, kShowInactive);
        hostsim::user::Click(dialog, kCancelButton);
    });
    ASSERT_TRUE(host->ChooseMenuItem(item));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(spes, (std::vector<std::string>{"1", "0"}));

    // Hierarchy opens the folder editor over the catalogue type: its trees list the templates
    // filed nowhere; Close returns to the dialog.
    std::vector<std::string> editorRows;
    host->ScriptDo([&](IWindow *dialog) { EXPECT_TRUE(hostsim::user::Click(dialog, 710018)); });
    host->ScriptDo([&](IWindow *editor) {
        editorRows = drawn(editor, 709910);
        hostsim::user::Click(editor, kOkButton);
    });
    host->ScriptDo([&](IWindow *dialog) { hostsim::user::Click(dialog, kCancelButton); });
    ASSERT_TRUE(host->ChooseMenuItem(item));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_NE(std::find_if(editorRows.begin(), editorRows.end(),
                           [](const std::string &row) { return row.rfind("Old tab", 0) == 0; }),
              editorRows.end())
        << ::testing::PrintToString(editorRows);
    EXPECT_EQ(std::count(listedAfterDeactivate.begin(), listedAfterDeactivate.end(), "Old tabl..."), 0)
        << "an inactive template only with the check box";

    std::vector<std::string> asked;
    host->ScriptDo([&](IWindow *dialog) {
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kOpenList, u"Old tabl..."))
            << ::testing::PrintToString(drawn(dialog, kOpenList));
        hostsim::user::Click(dialog, kOpenDelete);
    });
    host->ScriptDo([&](IWindow *alert) {
        asked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(alert, kMessageText)));
        hostsim::user::Click(alert, kOkButton);
    });
    std::vector<std::string> after;
    host->ScriptDo([&](IWindow *dialog) {
        after = drawn(dialog, kOpenList);
        hostsim::user::Click(dialog, kCancelButton);
    });
    ASSERT_TRUE(host->ChooseMenuItem(item));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(asked, std::vector<std::string>{"Are you sure that you want to delete this template?"});
    EXPECT_EQ(std::count(after.begin(), after.end(), "Old tabl..."), 0) << "the list reloaded without it";
    EXPECT_EQ(Query("SELECT COUNT(*) FROM vgb WHERE vgbkeyi = 16590001"), "0") << "deleted";
    EXPECT_FALSE(std::filesystem::exists(stored + "/v1")) << "with its file";

    // OK on a free template whose file the server holds: the module fetches and opens it.
    const std::string tableware = s_standin.Folder() + "/store/templ/16500050";
    std::filesystem::create_directories(tableware);
    IDataBase *file = host->NewDocument("Tableware template file");
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(host->SaveACopy(file, tableware + "/v1"));
    host->CloseDocument(file);
    IDataBase *copyInFront = host->FrontDocument();
    host->ScriptDo([&](IWindow *dialog) {
        // By name the template comes before the shop's, whose name it begins.
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kOpenList, u"Tablewar..."));
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ChooseMenuItem(item));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(Query("SELECT vgbbenc FROM vgb WHERE vgbkeyi = 16500050"), kUser) << "opened for editing";
    EXPECT_NE(host->FrontDocument(), copyInFront) << "its document in front";

    // The General Template's document gets a colour of its own and is saved: the save keeps its
    // defaults with the template, where the copy dialog's colours tab reads them below.
    ASSERT_TRUE(host->IsOpen(opened));
    ASSERT_NE(hostsim::Swatches::AddColor(opened, u"Harbour blue", 6, {0.9, 0.4, 0, 0.1}), kInvalidUID);
    // With the General Template changed, the tableware template's document opened just before is
    // offered its objects: declined here.
    std::vector<std::string> offeredTo;
    host->ScriptDo([&](IWindow *alert) {
        offeredTo.push_back(host->FileOf(host->FrontDocument()));
        offers.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(alert, kMessageText)));
        hostsim::user::Click(alert, kOkButton);
    });
    host->ScriptDo([&](IWindow *dialog) { hostsim::user::Click(dialog, kCancelButton); });
    offers.clear();
    ASSERT_TRUE(host->Save(opened));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the General Template's save");
    EXPECT_EQ(offers, std::vector<std::string>{"The General Template has been modified since this template was last "
                                               "opened. You may now select objects to copy from it."});
    ASSERT_EQ(offeredTo.size(), 1u);
    EXPECT_NE(offeredTo[0].find("v16500050v"), std::string::npos) << offeredTo[0];
    // Import: a layout file from the chooser becomes a new template of the catalogue type, named
    // in the new-template dialog; its document is that file's layout, held by the user, and its
    // file is on the file server as the template's version.
    IDataBase *layout = host->NewDocument("Imported layout");
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(host->Frame(layout, host->LayerOf(layout), PMRect(10, 10, 60, 60)), kInvalidUID);
    ASSERT_NE(host->Frame(layout, host->LayerOf(layout), PMRect(70, 10, 120, 60)), kInvalidUID);
    int32_t fileItems = 0;
    plugintest::ForEachPageItem(layout, [&](UID) { ++fileItems; });
    const std::string importFile = folder.Local("imported-layout.indd");
    ASSERT_TRUE(host->SaveACopy(layout, importFile));
    host->CloseDocument(layout);
    host->AnswerOpenFile({importFile});
    host->ScriptDo([&](IWindow *dialog) { hostsim::user::Click(dialog, 710015); });
    host->ScriptDo([&](IWindow *dialog) {
        EXPECT_TRUE(hostsim::user::Type(dialog, kNameEdit, u"Imported tableware"));
        hostsim::user::Click(dialog, kOkButton);
    });
    // A new template is offered the General Template's objects in any case.
    offers.clear();
    copyTitles.clear();
    answerOffer();
    ASSERT_TRUE(host->ChooseMenuItem(item));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    const std::string imported =
        Query("SELECT MAX(vgbkeyi) FROM vgb WHERE vgbktykeyi = 16500001 AND vgbbezc = 'Imported tableware'");
    ASSERT_FALSE(imported.empty()) << "the imported template's row";
    EXPECT_EQ(Query("SELECT vgbbenc FROM vgb WHERE vgbkeyi = " + imported), kUser);
    IDataBase *importedDocument = host->FrontDocument();
    ASSERT_NE(importedDocument, nullptr);
    int32_t items = 0;
    plugintest::ForEachPageItem(importedDocument, [&](UID) { ++items; });
    EXPECT_NE(importedDocument, copyInFront);
    EXPECT_EQ(items, fileItems) << "the file's layout";
    EXPECT_TRUE(std::filesystem::exists(s_standin.Folder() + "/store/templ/" + imported + "/v" +
                                        Query("SELECT vgbvnrs FROM vgb WHERE vgbkeyi = " + imported)))
        << "stored on the file server";
    EXPECT_EQ(offers, std::vector<std::string>{"You may now select objects to copy from the General Template."});
    EXPECT_EQ(copyTitles, std::vector<std::string>{"Copy objects from General Template"});

    // "Copy from another template..." over the imported template's document: the General Template
    // first among the catalogue type's others, the imported one itself not offered; a style sheet
    // of another template (first after it by name) chosen and copied.
    testsupport::RunSql(m_database, "INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, "
                                    "vgbspes) VALUES (16590002, 16500001, 0, 'Aardvark spare', 1, NULL, 0)");
    testsupport::RunSql(m_database, "INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts, stlstlb) "
                                    "VALUES (16590101, 0, 16590002, 'Heading', 0, NULL), "
                                    "(16590102, 0, 16590002, 'Accent', 1, NULL)");
    testsupport::RunSql(m_database, "INSERT INTO tbf (tbfkeyi, tbfkvtkeyi, tbfvgbkeyi, tbftbmkeyi, tbfbezc, tbftyps, "
                                    "tbftbfb) VALUES (16590201, 0, 16590002, 0, 'Aardvark prices', 1, NULL)");
    // The spare's component templates with the demo's red 3 x 2 picture as their thumbnail: one in
    // a group, one at the top, and one of another variant type, which the tab leaves out.
    testsupport::RunSql(m_database, "INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (16590401, "
                                    "16590002, 0, 'Spare boxes')");
    for (const char *row : {"16590411, 'Zebra label', 0, 16590401", "16590412, 'Apple label', 0, 0",
                            "16590413, 'Other type label', 16590499, 0"})
        testsupport::RunSql(m_database, std::string("INSERT INTO kyp (kypkeyi, kypbezc, kypkvtkeyi, kypthikeyi, "
                                                    "kypvgbkeyi, kyprakkeyi, kyptyps, kyplf1i, kyplf2i, kyplf3i, "
                                                    "kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, "
                                                    "kypbfls, kypnlbc, kypovrc) VALUES (") +
                                            row +
                                            ", 16590002, 0, 1, 1, 0, 0, '', 1, 0, 6553600, 3276800, 0, 0, 0, "
                                            "'', '')");
    for (const char *key : {"16590411", "16590412"})
        testsupport::RunSql(m_database,
                            std::string("INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) SELECT ") + key +
                                ", 4, 0, thnthnb FROM thn WHERE thnobjkeyi = 7600001");
    // Two element layouts under one node of the spare's hierarchy, numbered 9 and 10.
    testsupport::RunSql(m_database, "INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, "
                                    "rafhoei, rafhofi, rafvofi, rafbfls) VALUES (16590301, 16590002, 0, 'Layout nine', "
                                    "1, 40, 30, 0, 0, 0), (16590302, 16590002, 0, 'Layout ten', 1, 40, 30, 0, 0, 0)");
    testsupport::RunSql(m_database, "INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, "
                                    "hirdtys, hirnumi, hirbnunamc) VALUES (16590310, 0, 0, 'Boxes', 16590002, 2, 4, 1, "
                                    "'')");
    testsupport::RunSql(m_database, "INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) "
                                    "VALUES (16590310, 0, 16590301, 4, 9, 0), (16590310, 0, 16590302, 4, 10, 0)");
    // The spare's "Heading" takes a real definition: one the imported document's own "Heading"
    // got stored with at a save, before that style was renamed away and saved again.
    const auto paragraphStyle = [&](const std::u16string &name) {
        return hostsim::ObjectStyles::FindByPath(importedDocument, hostsim::ParagraphStyles::RootNode(importedDocument),
                                                 name);
    };
    const UID heading = hostsim::ParagraphStyles::AddStyle(
        importedDocument, hostsim::ParagraphStyles::RootNode(importedDocument), u"Heading");
    ASSERT_NE(heading, kInvalidUID);
    ASSERT_TRUE(host->Save(importedDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "save with the heading");
    const std::string headingRows =
        "SELECT COUNT(*) FROM stl WHERE stlvgbkeyi = " + imported + " AND stlbezc = 'Heading' AND stlstlb IS NOT NULL";
    ASSERT_EQ(Query(headingRows), "1") << "stored with its definition";
    testsupport::RunSql(m_database, "UPDATE stl SET stlstlb = (SELECT stlstlb FROM stl WHERE stlvgbkeyi = " + imported +
                                        " AND stlbezc = 'Heading') WHERE stlkeyi = 16590101");
    ASSERT_TRUE(hostsim::ObjectStyles::Rename(importedDocument, heading, u"Heading draft"));
    ASSERT_TRUE(host->Save(importedDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "save without the heading");
    ASSERT_EQ(Query(headingRows), "0") << "the document lost it, so did the template";
    ASSERT_EQ(paragraphStyle(u"Heading"), kInvalidUID);
    constexpr WidgetID kCopyRider = 0xAD553, kStylesAvailable = 709990, kStylesAdd = 709992,
                       kFormatsAvailable = 0xAD55C, kFormatsSelected = 0xAD55D, kFormatsAdd = 0xAD55E,
                       kColorsAvailable = 0xAD570, kColorsChosen = 0xAD571, kColorsAdd = 0xAD572,
                       kColorsRemoveAll = 0xAD575, kLayoutsTree = 710020, kCompTree = 710030, kCompChosen = 710031,
                       kCompAdd = 710032, kCompRemoveAll = 710035, kCompPreviewBox = 710038, kCompPreview = 710039;
    std::vector<std::string> otherTitles, styleRows, colorRows, chosenFormats, layoutRows, compRows, compChosen;
    std::string compPreview;
    std::vector<std::string> colorsChosen, colorsLeft;
    std::function<void(IWindow *)> copyStyle = [&](IWindow *dialog) {
        if (!hostsim::user::Find(dialog, kCopySource)) {
            hostsim::user::Click(dialog, kOkButton); // the once-a-run notice
            host->ScriptDo(copyStyle);
            return;
        }
        if (InterfacePtr<IWindowTitle> titled{dialog, IWindowTitle::kDefaultIID}) {
            PMString title = titled->GetTitle();
            title.Translate();
            otherTitles.push_back(title.GetUTF8String());
        }
        // The General Template, on top, loaded first: its stored colours.
        EXPECT_TRUE(hostsim::user::SelectTab(dialog, kCopyRider, 3));
        colorRows = drawn(dialog, kColorsAvailable);
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kColorsAvailable, u"Harbour blue"));
        EXPECT_TRUE(hostsim::user::Click(dialog, kColorsAdd));
        colorsChosen = drawn(dialog, kColorsChosen);
        // Taken back: the imported template has no stored defaults to copy colours into.
        EXPECT_TRUE(hostsim::user::Click(dialog, kColorsRemoveAll));
        colorsLeft = drawn(dialog, kColorsChosen);
        EXPECT_TRUE(hostsim::user::Choose(dialog, kCopySource, 1));
        // A table format moved into the chosen list.
        EXPECT_TRUE(hostsim::user::SelectTab(dialog, kCopyRider, 1));
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kFormatsAvailable, u"Aardvark prices"))
            << ::testing::PrintToString(drawn(dialog, kFormatsAvailable));
        EXPECT_TRUE(hostsim::user::Click(dialog, kFormatsAdd));
        chosenFormats = drawn(dialog, kFormatsSelected);
        // The component templates of the destination's variant type, groups first; the chosen
        // list sorted by name; the preview, once ticked, the selected template's thumbnail.
        EXPECT_TRUE(hostsim::user::SelectTab(dialog, kCopyRider, 0));
        EXPECT_TRUE(hostsim::user::ClickIconBeforeText(dialog, kCompTree, u"Spare boxes"));
        compRows = drawn(dialog, kCompTree);
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kCompTree, u"Zebra label"));
        EXPECT_TRUE(hostsim::user::Click(dialog, kCompAdd));
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kCompTree, u"Apple label"));
        EXPECT_TRUE(hostsim::user::Click(dialog, kCompAdd));
        compChosen = drawn(dialog, kCompChosen);
        EXPECT_TRUE(hostsim::user::Click(dialog, kCompRemoveAll));
        EXPECT_TRUE(hostsim::user::ClickIconBeforeText(dialog, kCompTree, u"Spare boxes"));
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kCompTree, u"Zebra label"));
        EXPECT_TRUE(hostsim::user::Click(dialog, kCompPreviewBox));
        if (IControlView *preview = hostsim::user::Find(dialog, kCompPreview)) {
            const PMRect frame = preview->GetFrame();
            compPreview = std::to_string(int32_t(frame.Width())) + " x " + std::to_string(int32_t(frame.Height()));
        }
        // Under a node the layouts go by their number as text: "10" before "9".
        EXPECT_TRUE(hostsim::user::SelectTab(dialog, kCopyRider, 4));
        EXPECT_TRUE(hostsim::user::ClickIconBeforeText(dialog, kLayoutsTree, u"Boxes"));
        layoutRows = drawn(dialog, kLayoutsTree);
        EXPECT_TRUE(hostsim::user::SelectTab(dialog, kCopyRider, 2));
        for (const std::u16string &row : hostsim::user::DrawnTexts(dialog, kStylesAvailable))
            styleRows.push_back(psys::Utf16ToUtf8(row));
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kStylesAvailable, u"Heading"))
            << ::testing::PrintToString(styleRows);
        EXPECT_TRUE(hostsim::user::Click(dialog, kStylesAdd));
        // A character style stored without a definition.
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kStylesAvailable, u"Accent"));
        EXPECT_TRUE(hostsim::user::Click(dialog, kStylesAdd));
        hostsim::user::Click(dialog, kOkButton);
    };
    host->ScriptDo(copyStyle);
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Copy from another template..."))
        << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "copy from another template");
    EXPECT_EQ(otherTitles, std::vector<std::string>{"Copy objects from another template"});
    EXPECT_EQ(styleRows,
              (std::vector<std::string>{"Heading", "Paragraph style", "Accent", "Character style", "Name", "Type"}))
        << "paragraph styles before character styles";
    EXPECT_EQ(Query("SELECT COUNT(*) FROM stl WHERE stlvgbkeyi = " + imported + " AND stlbezc = 'Heading'"), "1")
        << "the chosen style sheet copied into the imported template";
    EXPECT_NE(paragraphStyle(u"Heading"), kInvalidUID) << "the copied style in the document";
    EXPECT_NE(std::find(colorRows.begin(), colorRows.end(), "Harbour blue"), colorRows.end())
        << ::testing::PrintToString(colorRows);
    EXPECT_EQ(colorsChosen, (std::vector<std::string>{"Harbour blue", "Name"})) << "with the list's column title";
    EXPECT_EQ(colorsLeft, std::vector<std::string>{"Name"});
    EXPECT_NE(std::find(chosenFormats.begin(), chosenFormats.end(), "Aardvark prices"), chosenFormats.end())
        << ::testing::PrintToString(chosenFormats);
    EXPECT_EQ(layoutRows, (std::vector<std::string>{"Boxes", "Layout ten", "Layout nine"}));
    EXPECT_EQ(compRows, (std::vector<std::string>{"Spare boxes", "Zebra label", "Apple label"}))
        << "no template of another variant type";
    EXPECT_EQ(compChosen, (std::vector<std::string>{"Apple label", "Zebra label"}));
    EXPECT_EQ(compPreview, "100 x 66") << "the 3 x 2 thumbnail fitted into the square";
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tbf WHERE tbfvgbkeyi = " + imported + " AND tbfbezc = 'Aardvark prices'"),
              "1")
        << "the chosen table format copied";
    // The dialog's settings come back: the source chosen last is preselected.
    std::vector<std::string> sourceAgain;
    std::vector<int32_t> previewAgain;
    host->ScriptDo([&](IWindow *dialog) {
        IControlView *source = hostsim::user::Find(dialog, kCopySource);
        InterfacePtr<ITriStateControlData> box(hostsim::user::Find(dialog, kCompPreviewBox),
                                               ITriStateControlData::kDefaultIID);
        previewAgain.push_back(box && box->IsSelected() ? 1 : 0);
        InterfacePtr<IListSelection> chosen(source, IListSelection::kDefaultIID);
        InterfacePtr<IStringListControlData> entries(source, IStringListControlData::kDefaultIID);
        const int32_t at = chosen ? chosen->GetSelected() : -1;
        if (entries && at >= 0 && at < entries->Length())
            sourceAgain.push_back(psys::Utf16ToUtf8(entries->GetString(at).GetUTF16()));
        hostsim::user::Click(dialog, kCancelButton);
    });
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Copy from another template..."));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "copy from another template again");
    EXPECT_EQ(sourceAgain, std::vector<std::string>{"Aardvark spare"});
    EXPECT_EQ(previewAgain, std::vector<int32_t>{1}) << "the preview switch too";
    EXPECT_NE(IniText().find("[DlgCopyFromTemplate]"), std::string::npos);

    // "Template settings..." over it: the dialog names the template; Cancel leaves all as it was.
    std::vector<std::string> settingsNames;
    std::vector<int32_t> okWithoutName;
    host->ScriptDo([&](IWindow *dialog) {
        settingsNames.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, 0xAD566)));
        EXPECT_TRUE(hostsim::user::Type(dialog, 0xAD566, u""));
        const IControlView *ok = hostsim::user::Find(dialog, kOkButton);
        okWithoutName.push_back(ok && ok->IsEnabled() ? 1 : 0);
        hostsim::user::Click(dialog, kCancelButton);
    });
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Template settings..."));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "template settings");
    EXPECT_EQ(settingsNames, std::vector<std::string>{"Imported tableware"});
    EXPECT_EQ(okWithoutName, std::vector<int32_t>{0}) << "no OK for an empty name";
    // Saved as it is now, then OK: the settings are stored and the document is marked changed for
    // its placeholders to show them.
    ASSERT_TRUE(host->Save(importedDocument));
    ASSERT_FALSE(host->IsModified(importedDocument));
    EXPECT_EQ(Query(headingRows), "1") << "the save keeps the copied style";
    EXPECT_EQ(Query("SELECT COUNT(*) FROM stl WHERE stlvgbkeyi = " + imported + " AND stlbezc = 'Accent'"), "1")
        << "and the one that came without a definition";
    host->ScriptDo([&](IWindow *dialog) { hostsim::user::Click(dialog, kOkButton); });
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Template settings..."));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "template settings OK");
    EXPECT_TRUE(host->IsModified(importedDocument));
    // Saved, the template keeps its row of settings for all variant types, even empty.
    ASSERT_TRUE(host->Save(importedDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "save after the settings");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tvd WHERE tvdvgbkeyi = " + imported + " AND tvdkvtkeyi = 0"), "1");
}

// The tableware template open as a template document from its cached first version while the
// file server gets a second one: the leaflet, whose file the file server lacks, is made from the
// template's second version, and the first, which the open template document shows, stays in the
// cache.
TEST_F(TemplatePaletteDragHostTest, ADocumentMadeFromAnOpenTemplateLeavesTheTemplateDocumentsFile) {
    constexpr int32_t kTableware = 16500050, kTemplateSlug = 22;
    constexpr int32_t kLeafletLayout = 22700200, kLeafletFile = 22700300, kCoast = 22700011;
    const std::string stored = s_standin.Folder() + "/store/templ/16500050";
    std::filesystem::remove_all(stored);
    std::filesystem::create_directories(stored);
    // Other tests of the shared stand-in may have stored the leaflet's file.
    std::filesystem::remove_all(s_standin.Folder() + "/store/doc/" + std::to_string(kLeafletFile));
    IDataBase *file = host->NewDocument("Tableware template file");
    ASSERT_NE(file, nullptr);
    plugintest::AddDocumentRecord(file, Record(kTemplateSlug).Int(kTableware).Short(1).Short(0));
    ASSERT_TRUE(host->SaveACopy(file, stored + "/v1"));
    host->CloseDocument(file);
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    IDataBase *priceList = host->FrontDocument();
    host->RebuildMenus();
    host->ScriptDo([&](IWindow *dialog) {
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, 710012, u"Tablewar..."));
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Open document template..."));
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the template's open");
    IDataBase *templateDocument = host->FrontDocument();
    ASSERT_NE(templateDocument, priceList) << "the template's document in front";
    const std::string cached = host->FileOf(templateDocument);
    ASSERT_TRUE(std::filesystem::exists(cached)) << cached;
    ASSERT_EQ(cached.rfind(folder.Local("cache"), 0), 0u) << cached << ": the template's copy in the cache";

    // The template's second version reaches the file server.
    std::filesystem::copy_file(stored + "/v1", stored + "/v2");
    testsupport::RunSql(m_database, "UPDATE vgb SET vgbvnrs = 2 WHERE vgbkeyi = " + std::to_string(kTableware));
    std::filesystem::create_directories(folder.Local("home/zentavia"));
    std::ofstream(folder.Local("home/zentavia/zent-layout-app-cmd.txt"))
        << "cmd=OpenDoc&dvakey=" << kLeafletLayout << "&kavkey=" << kCoast << "\r\n";
    host->RunIdle(kIdleStep);
    host->RunIdle(5000);
    for (int i = 0; i < 6; ++i)
        host->RunIdle(kIdleStep);
    IDataBase *leaflet = host->FrontDocument();
    ASSERT_NE(leaflet, nullptr);
    ASSERT_NE(leaflet, templateDocument) << "the leaflet did not open";
    EXPECT_TRUE(std::filesystem::exists(cached)) << "the open template document's file stays in the cache";
    EXPECT_TRUE(host->IsOpen(templateDocument));
    host->CloseDocument(leaflet);
    host->CloseDocument(templateDocument);
}

// A stored template's document from the open dialog, worked in, saved and closed by the host: the
// save stores the template's row as its next version with the page size, the document's style
// and the image of a page item as the template's image usage, the close puts the
// saved file on the file server as that version and gives the hold back, the next open fetches
// that version, and its save under another name leaves a plain document.
TEST_F(TemplatePaletteDragHostTest, ATemplateDocumentsSaveAndCloseStoreItsNextVersionAndReleaseIt) {
    constexpr int32_t kTableware = 16500050, kTemplateSlug = 22;
    const std::u16string item = u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Open document template...";
    // The file server's versions of the template are this test's alone: later versions that
    // other tests of the shared stand-in left would be the newest.
    const std::string stored = s_standin.Folder() + "/store/templ/16500050";
    std::filesystem::remove_all(stored);
    std::filesystem::create_directories(stored);
    IDataBase *file = host->NewDocument("Tableware template file");
    ASSERT_NE(file, nullptr);
    plugintest::AddDocumentRecord(file, Record(kTemplateSlug).Int(kTableware).Short(1).Short(0));
    ASSERT_TRUE(host->SaveACopy(file, stored + "/v1"));
    host->CloseDocument(file);
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    host->RebuildMenus();
    IDataBase *priceList = host->FrontDocument();
    const auto openTableware = [&] {
        host->ScriptDo([&](IWindow *dialog) {
            EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, 710012, u"Tablewar..."));
            hostsim::user::Click(dialog, kOkButton);
        });
        ASSERT_TRUE(host->ChooseMenuItem(item));
        for (int i = 0; i < 2; ++i)
            host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host);
    };
    const auto pageItems = [](IDataBase *document) {
        int32_t count = 0;
        plugintest::ForEachPageItem(document, [&](UID) { ++count; });
        return count;
    };
    ASSERT_NO_FATAL_FAILURE(openTableware());
    IDataBase *opened = host->FrontDocument();
    ASSERT_NE(opened, priceList) << "the template's document in front";
    EXPECT_EQ(Query("SELECT vgbbenc FROM vgb WHERE vgbkeyi = 16500050"), kUser) << "held while it is edited";
    const int32_t before = pageItems(opened);

    // The new frame shows an image of the database: the save makes it the template's image usage.
    const UID pictured = host->Frame(opened, host->LayerOf(opened), PMRect(40, 40, 120, 80));
    ASSERT_NE(pictured, kInvalidUID);
    constexpr int32_t kImageSlug = 1;
    // An asset whose layout file the file server holds: the next open brings its box up to date.
    const std::string image = Query("SELECT bldkeyi FROM bld WHERE bldkeyi = 16100005");
    ASSERT_FALSE(image.empty());
    plugintest::AddRecord(opened, pictured, Record(kImageSlug).Int(std::stoi(image)).Short(0).Short(1));
    const std::string usages = "SELECT IFNULL(GROUP_CONCAT(bvwbldkeyi), '') FROM bvw WHERE bvwtyps = 3 AND "
                               "bvwobjkeyi = 16500050";
    EXPECT_EQ(Query(usages), "") << "no usage before the save";
    EXPECT_EQ(Query("SELECT COUNT(*) FROM stl WHERE stlvgbkeyi = 16500050"), "0") << "no style stored yet";
    const std::string defaults = "SELECT hex(bloblob) FROM blo WHERE bloobjkeyi = 16500050 AND blotyps = 0";
    const std::string defaultsBefore = Query(defaults);
    ASSERT_TRUE(host->Save(opened));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(Query(usages), image) << "the save stored the image of its page item";
    EXPECT_NE(Query(defaults), defaultsBefore) << "the document's defaults stored with the template";
    EXPECT_GT(Query(defaults).size(), defaultsBefore.size());
    EXPECT_EQ(Query("SELECT GROUP_CONCAT(stlbezc || ' ' || stlkvtkeyi) FROM stl WHERE stlvgbkeyi = 16500050"),
              "NormalParagraphStyle 0")
        << "the document's one paragraph style stored with the template";
    EXPECT_EQ(Query("SELECT vgbvnrs FROM vgb WHERE vgbkeyi = 16500050"), "2") << "the save wrote the next version";
    EXPECT_NE(Query("SELECT vgbpwii FROM vgb WHERE vgbkeyi = 16500050"), "0") << "with the page width";
    EXPECT_EQ(Query("SELECT vgbbenc FROM vgb WHERE vgbkeyi = 16500050"), kUser) << "still held until the close";
    EXPECT_FALSE(std::filesystem::exists(stored + "/v2")) << "the file server gets it at the close";

    ASSERT_TRUE(host->Close(opened));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    ASSERT_TRUE(std::filesystem::exists(stored + "/v2")) << "the closed file stored as the new version";
    EXPECT_EQ(Query("SELECT COALESCE(vgbbenc, '') FROM vgb WHERE vgbkeyi = 16500050"), "") << "the hold given back";

    // Opened again, the saved version comes back with the frame drawn in it. Its file is made a
    // file of an earlier host release: the host converts it as it opens, and the module keeps it
    // in this release's format under its cache path.
    std::string error;
    ASSERT_TRUE(hostsim::DocumentFile::SetSavedRelease(stored + "/v2", hostsim::DocumentFile::kRelease - 1, error))
        << error;
    ASSERT_NO_FATAL_FAILURE(openTableware());
    IDataBase *again = host->FrontDocument();
    ASSERT_NE(again, priceList);
    // The stored version's frame, and the image the open's image update placed into it.
    EXPECT_EQ(pageItems(again), before + 2) << "the stored version's frame with its image";
    EXPECT_EQ(Query("SELECT vgbbenc FROM vgb WHERE vgbkeyi = 16500050"), kUser);
    const std::string cached = host->FileOf(again);
    EXPECT_NE(cached, stored + "/v2") << "opened from the cache";
    EXPECT_EQ(hostsim::DocumentFile::SavedRelease(cached), hostsim::DocumentFile::kRelease)
        << "the converted file saved in this release's format";
    EXPECT_EQ(hostsim::DocumentFile::SavedRelease(stored + "/v2"), hostsim::DocumentFile::kRelease - 1)
        << "the file server's version is left as it was";

    // Saved under another name the document is no template document any more: after the
    // question its template slug is gone and the hold given back.
    const auto templateSlug = [&] {
        bool found = false;
        plugintest::ForEachItemRecord(again, again->GetRootUID(), [&](const uint8_t *b, int32_t size) {
            found = found || (size >= 4 && b[3] == kTemplateSlug);
            return true;
        });
        return found;
    };
    EXPECT_TRUE(templateSlug());
    std::vector<std::string> asked;
    host->ScriptDo([&](IWindow *alert) {
        asked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(alert, kMessageText)));
        hostsim::user::Click(alert, kOkButton);
    });
    ASSERT_TRUE(host->SaveAs(again, folder.Local("tableware-export.indd")));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(asked, std::vector<std::string>{"Would you like to remove strikes?"});
    EXPECT_EQ(Query("SELECT COALESCE(vgbbenc, '') FROM vgb WHERE vgbkeyi = 16500050"), "") << "the hold given back";
    EXPECT_FALSE(templateSlug()) << "the plug-in's records taken off";
}

// The open dialog's check box for inactive templates comes back checked at the next open, and
// its selection is in its settings. Recover takes the newest version of the template's file in
// the cache, after the question when it is older than the row's, and opens it; a template
// without a file in the cache cannot be recovered and is told so; one another user holds is
// neither deleted nor recovered.
TEST_F(TemplatePaletteDragHostTest, TheOpenDialogsSettingsComeBackAndRecoverOpensTheCachedVersion) {
    constexpr WidgetID kShowInactive = 710011, kOpenList = 710012, kOpenDelete = 710017, kRecover = 710021;
    const std::u16string item = u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Open document template...";
    const std::string stored = s_standin.Folder() + "/store/templ/16500050";
    std::filesystem::remove_all(stored);
    std::filesystem::create_directories(stored);
    IDataBase *file = host->NewDocument("Tableware template file");
    ASSERT_NE(file, nullptr);
    plugintest::AddDocumentRecord(file, Record(22).Int(16500050).Short(1).Short(0));
    ASSERT_TRUE(host->SaveACopy(file, stored + "/v1"));
    host->CloseDocument(file);
    testsupport::RunSql(m_database, "INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, "
                                    "vgbspes) VALUES (16590002, 16500001, 0, 'Old tableware', 1, NULL, 1)");
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    host->RebuildMenus();
    const auto drawn = [](IWindow *dialog) {
        std::vector<std::string> texts;
        for (const std::u16string &text : hostsim::user::DrawnTexts(dialog, kOpenList))
            texts.push_back(psys::Utf16ToUtf8(text));
        return texts;
    };
    const auto checked = [](IWindow *dialog) {
        InterfacePtr<ITriStateControlData> box(hostsim::user::Find(dialog, kShowInactive),
                                               ITriStateControlData::kDefaultIID);
        return box && box->IsSelected();
    };
    std::vector<std::string> first;
    host->ScriptDo([&](IWindow *dialog) {
        EXPECT_FALSE(checked(dialog));
        first = drawn(dialog);
        hostsim::user::Click(dialog, kShowInactive);
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kOpenList, u"Old tabl..."))
            << ::testing::PrintToString(drawn(dialog));
        hostsim::user::Click(dialog, kCancelButton);
    });
    ASSERT_TRUE(host->ChooseMenuItem(item)) << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(std::count(first.begin(), first.end(), "Old tabl..."), 0) << "inactive: not listed";
    const std::string ini = IniText();
    const size_t section = ini.find("[DlgOpenVgb]");
    ASSERT_NE(section, std::string::npos) << ini;
    const std::string settings = ini.substr(section, ini.find("\n[", section + 1) - section);
    EXPECT_NE(settings.find("ShowLocked=y"), std::string::npos) << settings;
    EXPECT_NE(settings.find("VgbKey=16590002"), std::string::npos) << settings;
    EXPECT_NE(settings.find("KtyKey=16500001"), std::string::npos) << settings;

    // Opened again: the box checked, the inactive template listed at once. The tableware
    // template opened and closed: its version 2 is in the cache and on the file server.
    bool again = false;
    std::vector<std::string> second;
    host->ScriptDo([&](IWindow *dialog) {
        again = checked(dialog);
        second = drawn(dialog);
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kOpenList, u"Tablewar..."));
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ChooseMenuItem(item));
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_TRUE(again) << "the check box as stored";
    EXPECT_EQ(std::count(second.begin(), second.end(), "Old tabl..."), 1) << ::testing::PrintToString(second);
    IDataBase *opened = host->FrontDocument();
    ASSERT_NE(opened, nullptr);
    const auto pageItems = [](IDataBase *document) {
        int32_t count = 0;
        plugintest::ForEachPageItem(document, [&](UID) { ++count; });
        return count;
    };
    const int32_t firstItems = pageItems(opened);
    ASSERT_NE(host->Frame(opened, host->LayerOf(opened), PMRect(40, 40, 120, 80)), kInvalidUID);
    ASSERT_TRUE(host->Save(opened));
    ASSERT_TRUE(host->Close(opened));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    ASSERT_EQ(Query("SELECT vgbvnrs FROM vgb WHERE vgbkeyi = 16500050"), "2");

    // The row says version 4, the cache holds 2 at most: asked, agreed, it opens with the frame.
    testsupport::RunSql(m_database, "UPDATE vgb SET vgbvnrs = 4 WHERE vgbkeyi = 16500050");
    std::vector<std::string> asked;
    IDataBase *before = host->FrontDocument();
    host->ScriptDo([&](IWindow *dialog) {
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kOpenList, u"Tablewar..."));
        hostsim::user::Click(dialog, kRecover);
    });
    host->ScriptDo([&](IWindow *alert) {
        asked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(alert, kMessageText)));
        hostsim::user::PressDefault(alert);
    });
    ASSERT_TRUE(host->ChooseMenuItem(item));
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(asked, std::vector<std::string>{"The template documet in your cache directory has the version number 2 "
                                              "(current: 4). Do you want to restore the template from this file?"});
    IDataBase *recovered = host->FrontDocument();
    ASSERT_NE(recovered, before) << "the recovered template's document in front";
    EXPECT_EQ(pageItems(recovered), firstItems + 1) << "version 2 with its frame";
    EXPECT_EQ(Query("SELECT vgbbenc FROM vgb WHERE vgbkeyi = 16500050"), kUser) << "held";
    host->CloseDocument(recovered);
    host->RunIdle(kIdleStep);

    // The inactive template never had a file here.
    std::vector<std::string> told;
    host->ScriptDo([&](IWindow *dialog) {
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kOpenList, u"Old tabl..."));
        hostsim::user::Click(dialog, kRecover);
    });
    host->ScriptDo([&](IWindow *alert) {
        told.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(alert, kMessageText)));
        hostsim::user::PressDefault(alert);
    });
    host->ScriptDo([&](IWindow *dialog) { hostsim::user::Click(dialog, kCancelButton); });
    ASSERT_TRUE(host->ChooseMenuItem(item));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(told, std::vector<std::string>{"The template documet does not exist in your cache directory. Recovery is "
                                             "not possible."});
    EXPECT_EQ(Query("SELECT COALESCE(vgbbenc, '') FROM vgb WHERE vgbkeyi = 16590002"), "") << "not held";

    IDataBase *front = host->FrontDocument();
    // Held by another user, the inactive template is neither deleted nor recovered: each is
    // refused with the holder's name.
    testsupport::RunSql(m_database, "UPDATE vgb SET vgbbenc = 'EDITOR' WHERE vgbkeyi = 16590002");
    std::vector<std::string> refused;
    for (WidgetID button : {kOpenDelete, kRecover}) {
        host->ScriptDo([&, button](IWindow *dialog) {
            EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kOpenList, u"Old tabl..."));
            hostsim::user::Click(dialog, button);
        });
        // The holder's name, then the locked code as the button's error.
        for (int i = 0; i < 2; ++i)
            host->ScriptDo([&](IWindow *alert) {
                refused.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(alert, kMessageText)));
                hostsim::user::PressDefault(alert);
            });
        host->ScriptDo([&](IWindow *dialog) { hostsim::user::Click(dialog, kCancelButton); });
        ASSERT_TRUE(host->ChooseMenuItem(item));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host);
    }
    EXPECT_EQ(refused,
              (std::vector<std::string>{"This template is already in use by user EDITOR.", "The template is locked.",
                                        "This template is already in use by user EDITOR.", "The template is locked."}));
    EXPECT_EQ(Query("SELECT vgbbenc FROM vgb WHERE vgbkeyi = 16590002"), "EDITOR") << "still the other user's";
    EXPECT_EQ(host->FrontDocument(), front) << "nothing recovered";

    // The shop's template has no file on the file server: its open fails after the hold was
    // taken, and the hold is given back.
    testsupport::RunSql(m_database, "UPDATE vgb SET vgbbezc = 'Shop tableware' WHERE vgbkeyi = 16900050");
    std::filesystem::remove_all(s_standin.Folder() + "/store/templ/16900050");
    std::vector<std::string> failed;
    host->ScriptDo([&](IWindow *dialog) {
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kOpenList, u"Shop tab..."))
            << ::testing::PrintToString(drawn(dialog));
        hostsim::user::Click(dialog, kOkButton);
    });
    host->ScriptDo([&](IWindow *alert) {
        failed.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(alert, kMessageText)));
        hostsim::user::PressDefault(alert);
    });
    ASSERT_TRUE(host->ChooseMenuItem(item));
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(failed, std::vector<std::string>{"The FileStorage servlet cannot find the template."});
    for (const hostsim::AlertRecord &alert : host->TakeAlerts())
        failed.push_back(alert.text);
    EXPECT_EQ(host->FrontDocument(), front) << "nothing opened " << ::testing::PrintToString(failed);
    EXPECT_EQ(Query("SELECT COALESCE(vgbbenc, '') FROM vgb WHERE vgbkeyi = 16900050"), "") << "free again";
}

// Two template folders of the tableware catalogue type, read by the login's editing cache.
class TemplateFoldersHostTest : public TemplatePaletteDragHostTest {
protected:
    void BeforeLogin() override {
        testsupport::RunSql(m_database, "INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, "
                                        "hirmtys, hirdtys, hirnumi) VALUES (16590101, 0, 0, 'Racks', 16500001, 3, 17, "
                                        "0), (16590102, 0, 0, 'Shelves', 16500001, 3, 17, 0)");
    }
};

// The open dialog's Hierarchy: the folder editor over the tableware catalogue type. ">>" files the
// shop's template into the folder selected on the right, a double click on the left folder moves
// it under the right one, New folder asks its name and makes it under the left selection,
// Rename folder and Delete folder (after its question) change the left one; every change is
// in the database when the editor closes, and the open dialog's tree shows the new folders.
TEST_F(TemplateFoldersHostTest, TheFolderEditorFilesMovesMakesRenamesAndDeletesFolders) {
    constexpr WidgetID kHierarchy = 710018, kLeftTree = 709910, kRightTree = 709911, kMoveRight = 709912,
                       kMoveToTop = 709914, kNewFolder = 709915, kRenameFolder = 709916, kDeleteFolder = 709917,
                       kNameEdit = 0xAD515;
    const std::u16string item = u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Open document template...";
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    host->RebuildMenus();
    const auto rows = [](IWindow *window, WidgetID tree) {
        std::vector<std::string> texts;
        for (const std::u16string &text : hostsim::user::DrawnTexts(window, tree))
            texts.push_back(psys::Utf16ToUtf8(text));
        return texts;
    };
    const auto holder = [&](const char *docTemplate) {
        return Query(std::string("SELECT IFNULL(MAX(ohzhirkeyi), 0) FROM ohz WHERE ohztyps = 17 AND ohzobjkeyi = ") +
                     docTemplate);
    };
    std::vector<std::string> left, afterFiling, afterDoubleClick, afterNew, afterRename, afterDelete;
    std::vector<int32_t> enabled;
    std::string filed, underRacks, cupboards;
    std::vector<std::string> asked, afterDrags;
    std::vector<bool> dragged;
    const std::string kCupboards = "SELECT IFNULL(hirhirkeyi, 0) || ' ' || hirmaskeyi || ' ' || hirmtys || ' ' || "
                                   "hirdtys FROM hir WHERE hirbezc = 'Cupboards'";
    host->ScriptDo([&](IWindow *dialog) { EXPECT_TRUE(hostsim::user::Click(dialog, kHierarchy)); });
    host->ScriptDo([&](IWindow *editor) {
        left = rows(editor, kLeftTree);
        EXPECT_TRUE(hostsim::user::ClickDrawnText(editor, kLeftTree, u"Tableware template for the ..."));
        EXPECT_TRUE(hostsim::user::ClickDrawnText(editor, kRightTree, u"Racks"));
        for (WidgetID id : {kMoveRight, kMoveToTop, kNewFolder, kRenameFolder})
            enabled.push_back(hostsim::user::Find(editor, id)->IsEnabled() ? 1 : 0);
        EXPECT_TRUE(hostsim::user::Click(editor, kMoveRight));
        filed = holder("16900050");
        afterFiling = rows(editor, kLeftTree);
        // Shelves double-clicked on the left with Racks selected on the right.
        EXPECT_TRUE(hostsim::user::ClickDrawnText(editor, kRightTree, u"Racks"));
        InterfacePtr<IControlView> panel(editor, IControlView::kDefaultIID);
        EXPECT_TRUE(panel && hostsim::user::ClickDrawnText(panel.get(), kLeftTree, u"Shelves", 2));
        underRacks = Query("SELECT hirhirkeyi FROM hir WHERE hirkeyi = 16590102");
        afterDoubleClick = rows(editor, kLeftTree);
        // A new folder under Racks, named in the next dialog.
        EXPECT_TRUE(hostsim::user::ClickDrawnText(editor, kLeftTree, u"Racks"));
        EXPECT_TRUE(hostsim::user::Click(editor, kNewFolder));
        afterNew = rows(editor, kLeftTree);
        EXPECT_TRUE(hostsim::user::ClickDrawnText(editor, kLeftTree, u"Racks"));
        EXPECT_TRUE(hostsim::user::Click(editor, kRenameFolder));
        afterRename = rows(editor, kLeftTree);
        EXPECT_TRUE(hostsim::user::ClickDrawnText(editor, kLeftTree, u"Stands"));
        EXPECT_TRUE(hostsim::user::Click(editor, kDeleteFolder));
        afterDelete = rows(editor, kLeftTree);
        cupboards = Query(kCupboards);
        // Drags of left rows onto the right tree: onto a folder row they move, onto a template
        // row nothing happens.
        InterfacePtr<IPanelControlData> parts(hostsim::user::Find(editor, kLeftTree), IPanelControlData::kDefaultIID);
        IControlView *area = parts ? parts->FindWidget(kTreeArea, 9999) : nullptr;
        ASSERT_NE(area, nullptr);
        hostsim::ui::HostDrawing &drawing = hostsim::ui::HostDrawing::Get();
        const bool known = drawing.GetWindowPort(editor) != nullptr;
        if (!known)
            drawing.AddWindow(editor);
        const auto drag = [&](const std::u16string &row, const std::u16string &onto) {
            SysPoint from{}, to{};
            if (!hostsim::user::ClickDrawnText(panel.get(), kLeftTree, row) ||
                !hostsim::user::DrawnTextPoint(panel.get(), kLeftTree, row, from) ||
                !hostsim::user::DrawnTextPoint(panel.get(), kRightTree, onto, to))
                return false;
            return hostsim::ui::RunDrag(hostsim::ui::DragPlan{area, from, {to}}).dropped;
        };
        dragged.push_back(drag(u"Tableware template", u"Shelves"));
        dragged.push_back(drag(u"Cupboards", u"Tableware template for the ..."));
        afterDrags.push_back(Query(kCupboards));
        dragged.push_back(drag(u"Cupboards", u"Shelves"));
        afterDrags.push_back(Query(kCupboards));
        if (!known)
            drawing.RemoveWindow(editor);
        hostsim::user::Click(editor, kOkButton);
    });
    host->ScriptDo([&](IWindow *name) {
        EXPECT_TRUE(hostsim::user::Type(name, kNameEdit, u"Cupboards"));
        hostsim::user::Click(name, kOkButton);
    });
    host->ScriptDo([&](IWindow *name) {
        EXPECT_EQ(hostsim::user::ShownText(name, kNameEdit), u"Racks");
        EXPECT_TRUE(hostsim::user::Type(name, kNameEdit, u"Stands"));
        hostsim::user::Click(name, kOkButton);
    });
    host->ScriptDo([&](IWindow *alert) {
        asked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(alert, kMessageText)));
        hostsim::user::Click(alert, kOkButton);
    });
    host->ScriptDo([&](IWindow *dialog) { hostsim::user::Click(dialog, kCancelButton); });
    ASSERT_TRUE(host->ChooseMenuItem(item)) << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(left,
              (std::vector<std::string>{"Racks", "Shelves", "Tableware template", "Tableware template for the ..."}))
        << "the folders, then the templates filed nowhere";
    EXPECT_EQ(enabled, (std::vector<int32_t>{1, 1, 0, 0})) << "a template on the left: no folder buttons";
    EXPECT_EQ(filed, "16590101") << "filed into Racks";
    EXPECT_EQ(afterFiling, (std::vector<std::string>{"Racks", "Shelves", "Tableware template"}));
    EXPECT_EQ(underRacks, "16590101");
    EXPECT_EQ(afterDoubleClick, (std::vector<std::string>{"Racks", "Tableware template"}));
    EXPECT_EQ(cupboards, "0 16500001 3 17") << "made, and at the top after its parent went";
    EXPECT_EQ(asked, std::vector<std::string>{"Are you sure to delete the folder \"Stands\"?"})
        << "the renamed folder's name";
    EXPECT_EQ(Query("SELECT COUNT(*) FROM hir WHERE hirkeyi = 16590101"), "0") << "Racks, renamed Stands, deleted";
    EXPECT_EQ(Query("SELECT IFNULL(hirhirkeyi, 0) FROM hir WHERE hirkeyi = 16590102"), "0") << "Shelves moved up";
    EXPECT_EQ(holder("16900050"), "0") << "its template filed nowhere again";
    EXPECT_NE(std::find(afterRename.begin(), afterRename.end(), "Stands"), afterRename.end())
        << ::testing::PrintToString(afterRename);
    EXPECT_NE(std::find(afterDelete.begin(), afterDelete.end(), "Cupboards"), afterDelete.end())
        << ::testing::PrintToString(afterDelete);
    EXPECT_EQ(afterNew, (std::vector<std::string>{"Racks", "Tableware template"})) << "Racks still closed";
    EXPECT_EQ(dragged, (std::vector<bool>{true, true, true})) << "each drop reaches the dialog";
    EXPECT_EQ(holder("16500050"), "16590102") << "dragged into Shelves";
    EXPECT_EQ(afterDrags, (std::vector<std::string>{"0 16500001 3 17", "16590102 16500001 3 17"}))
        << "Cupboards under Shelves by the second drag only";
}

// The tableware template's groups for the group editor: Racks (holding a group of the name of the
// top group Tableware boxes) and Shelves at the top, a second template at the top, and the red
// 3 x 2 picture of the demo as the box template's thumbnail.
class TemplateGroupsHostTest : public TemplatePaletteDragHostTest {
protected:
    void BeforeLogin() override {
        testsupport::RunSql(m_database, "INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES "
                                        "(23400002, 16500050, 0, 'Racks'), (23400003, 16500050, 0, 'Shelves'), "
                                        "(23400004, 16500050, 23400002, 'Tableware boxes')");
        for (const char *row : {"23400011, 'Plate label'", "23400012, 'Cup label'"})
            testsupport::RunSql(m_database, std::string("INSERT INTO kyp (kypkeyi, kypbezc, kypkvtkeyi, kypvgbkeyi, "
                                                        "kyprakkeyi, kypthikeyi, kyptyps, kyplf1i, kyplf2i, kyplf3i, "
                                                        "kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, "
                                                        "kypifls, kypbfls, kypnlbc, kypovrc) VALUES (") +
                                                row +
                                                ", 0, 16500050, 0, 0, 1, 1, 0, 0, '', 1, 0, 6553600, 3276800, "
                                                "0, 0, 0, '', '')");
        testsupport::RunSql(m_database, "INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) SELECT 23400011, "
                                        "4, 0, thnthnb FROM thn WHERE thnobjkeyi = 7600001");
        // Both have the box template's stored layout, a text frame of 100 x 50 pt.
        for (const char *key : {"23400011", "23400012"})
            testsupport::RunSql(m_database, std::string("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) "
                                                        "SELECT ") +
                                                key +
                                                ", blotyps, blokavkeyi, bloblob FROM blo WHERE bloobjkeyi = "
                                                "23400010 AND blotyps = 1");
    }
};

// The palette's Put into document is off while the front view shows a master spread; two
// templates dragged from its tree land on the template document's page, staggered. Its Edit
// tree over the opened template document: the group editor moves a template by
// ">>" into the group selected on the right, a group by a double-click, a template by a drag onto
// a group row of the other tree; a group is refused beside a namesake and into itself, with their
// messages; New group makes a group under the left one; the left preview shows the selected
// template's thumbnail fitted into its square once its box is ticked. The next run shows what
// the first stored, with the preview switch back from the editor's INI section.
TEST_F(TemplateGroupsHostTest, TheGroupEditorMovesByButtonsDoubleClickAndDragsAndShowsThePreview) {
    constexpr WidgetID kEditTree = 0xAD522, kSourceTree = 709913, kDestinationTree = 709914, kMoveRight = 709915,
                       kMoveLeft = 709916, kSourceBox = 709917, kSourcePreview = 709918, kMoveToTop = 709921,
                       kNewGroup = 709922, kNameEdit = 0xAD515;
    ASSERT_NE(host->Panel(kPalette), nullptr) << host->DumpPanels();
    host->ShowPanel(kPalette);
    ASSERT_NO_FATAL_FAILURE(OpenTemplateDocument("groups.indd"));
    host->RunIdle(kIdleStep);
    IControlView *edit = host->PanelWidget(kPalette, kEditTree);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->IsEnabled()) << "a template document in front";
    // Put into document is on for a template in the template document, and off while the front
    // view shows a master spread.
    std::vector<bool> put;
    const auto putState = [&] {
        // Another row first: the buttons follow a change of the selection.
        EXPECT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Cup label"));
        EXPECT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Plate label"));
        host->RunIdle(kIdleStep);
        IControlView *button = host->PanelWidget(kPalette, kPutTemplate);
        put.push_back(button && button->IsEnabled());
    };
    putState();
    const UID master = hostsim::HostViews::AddMasterSpread(db, u"B-Master", 1);
    ASSERT_NE(master, kInvalidUID);
    UID spread = kInvalidUID, page = kInvalidUID;
    ASSERT_TRUE(hostsim::HostViews::GetShown(db, spread, page));
    ASSERT_TRUE(hostsim::HostViews::Show(db, hostsim::HostLayout::GetPages(db, master).front()));
    putState();
    ASSERT_TRUE(hostsim::HostViews::Show(db, page));
    putState();
    EXPECT_EQ(put, (std::vector<bool>{true, false, true}));

    // Both top-level templates dragged from the tree onto the page: each lands as a frame of its
    // layout's size, the second a staggered step right of and below the first.
    ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kPalette), kTree, u"Cup label", 1, IEvent::kControl));
    host->RunIdle(kIdleStep);
    const auto frames = [&] {
        std::vector<PMRect> out;
        // The frames on the page: neither the page nor the items without area.
        plugintest::ForEachPageItem(db, [&](UID uid) {
            const PMRect r = hostsim::HostLayout::GetPasteboardBounds(db, uid);
            if (r.Width() > 0 && db->GetClass(uid) != hostsim::kPageClass)
                out.push_back(r);
        });
        return out;
    };
    const std::vector<PMRect> before = frames();
    SysPoint from{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kPalette, kTree, u"Plate label", from));
    InterfacePtr<IPanelControlData> treeParts(host->PanelWidget(kPalette, kTree), IPanelControlData::kDefaultIID);
    IControlView *treeArea = treeParts ? treeParts->FindWidget(kTreeArea, 9999) : nullptr;
    ASSERT_NE(treeArea, nullptr);
    IControlView *layout = hostsim::ui::LayoutViewOf(hostsim::HostDocuments::Get().GetWindow(db, 0));
    ASSERT_NE(layout, nullptr);
    InterfacePtr<IControlView> window(hostsim::ui::HostDrawing::Get().WindowFor(layout), IControlView::kDefaultIID);
    ASSERT_TRUE(window);
    const PMRect frame = window->GetFrame(), box = layout->GetBBox();
    const SysPoint onto{int32_t(frame.Left() + (box.Left() + box.Right()) / 2),
                        int32_t(frame.Top() + (box.Top() + box.Bottom()) / 2)};
    const hostsim::ui::DragOutcome placed = host->DragAndDrop(treeArea, from, {onto});
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_TRUE(placed.dropped);
    const std::vector<PMRect> after = frames();
    ASSERT_EQ(after.size(), before.size() + 2) << "one frame per template";
    const PMRect &one = after[after.size() - 2], &two = after.back();
    EXPECT_DOUBLE_EQ(one.Width(), 100);
    EXPECT_DOUBLE_EQ(one.Height(), 50);
    EXPECT_DOUBLE_EQ(two.Left() - one.Left(), two.Top() - one.Top()) << "a diagonal step";
    EXPECT_DOUBLE_EQ(two.Left() - one.Left(), 25) << "the central configuration's staggered offset";
    using Rows = std::vector<std::string>;
    const auto rows = [](IWindow *window, WidgetID tree) {
        Rows texts;
        for (const std::u16string &text : hostsim::user::DrawnTexts(window, tree))
            texts.push_back(psys::Utf16ToUtf8(text));
        return texts;
    };
    const auto previewSize = [](IWindow *window) {
        IControlView *preview = hostsim::user::Find(window, kSourcePreview);
        const PMRect frame = preview ? preview->GetFrame() : PMRect();
        return std::to_string(int32_t(frame.Width())) + " x " + std::to_string(int32_t(frame.Height()));
    };
    const auto buttons = [](IWindow *window, std::vector<int32_t> &into) {
        for (WidgetID id : {kMoveRight, kMoveLeft, kMoveToTop, kNewGroup})
            into.push_back(hostsim::user::Find(window, id)->IsEnabled() ? 1 : 0);
    };
    Rows first, right;
    std::vector<Rows> steps;
    std::vector<int32_t> enabled;
    std::vector<std::string> previews, asked;
    std::vector<bool> dragged;
    host->ScriptDo([&](IWindow *editor) {
        InterfacePtr<IControlView> panel(editor, IControlView::kDefaultIID);
        ASSERT_TRUE(panel);
        first = rows(editor, kSourceTree);
        right = rows(editor, kDestinationTree);
        buttons(editor, enabled);
        // The preview: the empty square until its box is ticked, then the thumbnail; a group
        // selected shows nothing.
        EXPECT_TRUE(hostsim::user::ClickDrawnText(editor, kSourceTree, u"Plate label"));
        previews.push_back(previewSize(editor));
        EXPECT_TRUE(hostsim::user::Click(editor, kSourceBox));
        previews.push_back(previewSize(editor));
        // Plate label on the left, Racks on the right: ">>" files it into Racks.
        EXPECT_TRUE(hostsim::user::ClickDrawnText(editor, kDestinationTree, u"Racks"));
        buttons(editor, enabled);
        EXPECT_TRUE(hostsim::user::Click(editor, kMoveRight));
        steps.push_back(rows(editor, kDestinationTree));
        EXPECT_TRUE(hostsim::user::ClickDrawnText(editor, kSourceTree, u"Shelves"));
        previews.push_back(previewSize(editor));
        // Drags from the left tree onto group rows of the right one.
        InterfacePtr<IPanelControlData> parts(hostsim::user::Find(editor, kSourceTree), IPanelControlData::kDefaultIID);
        IControlView *area = parts ? parts->FindWidget(kTreeArea, 9999) : nullptr;
        ASSERT_NE(area, nullptr);
        hostsim::ui::HostDrawing &drawing = hostsim::ui::HostDrawing::Get();
        const bool known = drawing.GetWindowPort(editor) != nullptr;
        if (!known)
            drawing.AddWindow(editor);
        const auto drag = [&](const std::u16string &row, const std::u16string &onto) {
            SysPoint from{}, to{};
            if (!hostsim::user::ClickDrawnText(panel.get(), kSourceTree, row) ||
                !hostsim::user::DrawnTextPoint(panel.get(), kSourceTree, row, from) ||
                !hostsim::user::DrawnTextPoint(panel.get(), kDestinationTree, onto, to))
                return false;
            return hostsim::ui::RunDrag(hostsim::ui::DragPlan{area, from, {to}}).dropped;
        };
        // Cup label into Tableware boxes; the top Tableware boxes beside Racks' namesake: refused.
        dragged.push_back(drag(u"Cup label", u"Tableware boxes"));
        steps.push_back(rows(editor, kDestinationTree));
        dragged.push_back(drag(u"Tableware boxes", u"Racks"));
        steps.push_back(rows(editor, kDestinationTree));
        if (!known)
            drawing.RemoveWindow(editor);
        // Racks selected on the right: Shelves double-clicked goes into it, Racks itself does not.
        EXPECT_TRUE(hostsim::user::ClickDrawnText(editor, kDestinationTree, u"Racks"));
        EXPECT_TRUE(hostsim::user::ClickDrawnText(panel.get(), kSourceTree, u"Shelves", 2));
        steps.push_back(rows(editor, kDestinationTree));
        EXPECT_TRUE(hostsim::user::ClickDrawnText(editor, kDestinationTree, u"Racks"));
        EXPECT_TRUE(hostsim::user::ClickDrawnText(panel.get(), kSourceTree, u"Racks", 2));
        steps.push_back(rows(editor, kDestinationTree));
        // A new group under Racks, named in the next dialog.
        EXPECT_TRUE(hostsim::user::ClickDrawnText(editor, kSourceTree, u"Racks"));
        buttons(editor, enabled);
        EXPECT_TRUE(hostsim::user::Click(editor, kNewGroup));
        hostsim::user::Click(editor, kOkButton);
    });
    const auto answer = [&](IWindow *alert) {
        asked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(alert, kMessageText)));
        hostsim::user::Click(alert, kOkButton);
    };
    host->ScriptDo(answer);
    host->ScriptDo(answer);
    host->ScriptDo([&](IWindow *name) {
        EXPECT_TRUE(hostsim::user::Type(name, kNameEdit, u"Bowls"));
        hostsim::user::Click(name, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kPalette, kEditTree));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(first, (Rows{"Racks", "Shelves", "Tableware boxes", "Cup label", "Plate label"}))
        << "the top groups, then the templates outside any group";
    EXPECT_EQ(right, first);
    EXPECT_EQ(enabled, (std::vector<int32_t>{0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 1}))
        << "nothing selected; a template on the left and a group on the right; the same group on both sides";
    EXPECT_EQ(previews, (std::vector<std::string>{"100 x 100", "100 x 66", "100 x 100"}))
        << "empty while off; the 3 x 2 thumbnail fitted wide; a group shows nothing";
    EXPECT_EQ(steps, (std::vector<Rows>{{"Racks", "Shelves", "Tableware boxes", "Cup label"},
                                        {"Racks", "Shelves", "Tableware boxes"},
                                        {"Racks", "Shelves", "Tableware boxes"},
                                        {"Racks", "Tableware boxes"},
                                        {"Racks", "Tableware boxes"}}))
        << "Plate label, Cup label, Shelves moved out of the top level; Tableware boxes and Racks kept";
    EXPECT_EQ(dragged, (std::vector<bool>{true, true}));
    EXPECT_EQ(asked,
              (std::vector<std::string>{"The template group cannot be moved because there is already a group with "
                                        "this name.",
                                        "A template group cannot be moved into itself."}));
    EXPECT_EQ(Query("SELECT thithikeyi || ' ' || thivgbkeyi FROM thi WHERE thibezc = 'Bowls'"), "23400002 16500050");
    const std::string ini = IniText();
    const size_t section = ini.find("[DlgEditTemplateTree]");
    ASSERT_NE(section, std::string::npos) << ini;
    const std::string settings = ini.substr(section, ini.find("\n[", section + 1) - section);
    EXPECT_NE(settings.find("ShowSrcPreview=y"), std::string::npos) << settings;
    EXPECT_NE(settings.find("ShowDestPreview=n"), std::string::npos) << settings;

    // The next run starts with the left preview on and shows what the first stored.
    bool ticked = false;
    Rows stored;
    host->ScriptDo([&](IWindow *editor) {
        InterfacePtr<ITriStateControlData> box(hostsim::user::Find(editor, kSourceBox),
                                               ITriStateControlData::kDefaultIID);
        ticked = box && box->IsSelected();
        stored = rows(editor, kSourceTree);
        hostsim::user::Click(editor, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kPalette, kEditTree));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_TRUE(ticked);
    EXPECT_EQ(stored, (Rows{"Racks", "Tableware boxes"}));

    // The palette's Duplicate on one template asks a new name (its own is taken, so OK starts
    // off) and copies it; New group on a group asks the name and makes it there. The tree reloads
    // with both.
    constexpr WidgetID kDuplicate = 0xAD521, kNewGroupButton = 0xAD51A;
    std::vector<int32_t> okAtFirst;
    host->ScriptDo([&](IWindow *name) {
        const IControlView *ok = hostsim::user::Find(name, kOkButton);
        okAtFirst.push_back(ok && ok->IsEnabled() ? 1 : 0);
        EXPECT_TRUE(hostsim::user::Type(name, kNameEdit, u"Plate label copy"));
        hostsim::user::Click(name, kOkButton);
    });
    // Another row first: the two templates of the drag are still selected.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Shelves"));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Plate label"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kPalette, kDuplicate));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "duplicate");
    host->ScriptDo([&](IWindow *name) {
        EXPECT_TRUE(hostsim::user::Type(name, kNameEdit, u"Saucers"));
        hostsim::user::Click(name, kOkButton);
    });
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Shelves"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kPalette, kNewGroupButton));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "new group");
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(okAtFirst, std::vector<int32_t>{0}) << "the offered name is taken";
    EXPECT_EQ(Query("SELECT COUNT(*) || ' ' || MIN(kypthikeyi) FROM kyp WHERE kypvgbkeyi = 16500050 AND kypbezc = "
                    "'Plate label copy'"),
              "1 23400002")
        << "one copy, in Racks, where the editor filed the original";
    EXPECT_EQ(Query("SELECT thithikeyi FROM thi WHERE thibezc = 'Saucers'"), "23400003") << "under Shelves";
    Rows reloaded;
    for (const std::u16string &text : host->DrawnTextsInPanel(kPalette, kTree))
        reloaded.push_back(psys::Utf16ToUtf8(text));
    EXPECT_NE(std::find(reloaded.begin(), reloaded.end(), "Plate label copy"), reloaded.end())
        << ::testing::PrintToString(reloaded);

    // Edit on the one template opens the editor on it (mode 2): its new name is the palette's;
    // Edit on a group asks the group's new name.
    constexpr WidgetID kEditButton = 0xAD516, kTemplateName = 0xAD53C;
    std::vector<std::string> editedFrom;
    host->ScriptDo([&](IWindow *editor) {
        editedFrom.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(editor, kTemplateName)));
        EXPECT_TRUE(hostsim::user::Type(editor, kTemplateName, u"Plate tag"));
        hostsim::user::Click(editor, kOkButton);
    });
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Plate label copy"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kPalette, kEditButton));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "edit a template");
    host->ScriptDo([&](IWindow *name) {
        editedFrom.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(name, kNameEdit)));
        EXPECT_TRUE(hostsim::user::Type(name, kNameEdit, u"Bowls and dishes"));
        hostsim::user::Click(name, kOkButton);
    });
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Bowls"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kPalette, kEditButton));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "edit a group");
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(editedFrom, (std::vector<std::string>{"Plate label copy", "Bowls"}));
    Rows edited;
    for (const std::u16string &text : host->DrawnTextsInPanel(kPalette, kTree))
        edited.push_back(psys::Utf16ToUtf8(text));
    for (const char *shown : {"Plate tag", "Bowls and dishes"})
        EXPECT_NE(std::find(edited.begin(), edited.end(), shown), edited.end()) << ::testing::PrintToString(edited);
    EXPECT_EQ(std::count(edited.begin(), edited.end(), "Plate label copy"), 0);

    // Groups dragged in the palette's tree: Shelves onto its own Saucers is refused with the
    // message and stays; Saucers onto the tree's free area goes to the top.
    const plugintest::PaletteOnScreen shown(*host, kPalette);
    const auto dragGroup = [&](const std::u16string &group, SysPoint onto) {
        SysPoint start{};
        EXPECT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, group));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(host->DrawnTextPointInPanel(kPalette, kTree, group, start));
        const hostsim::ui::DragOutcome out = host->DragAndDrop(treeArea, start, {onto});
        host->RunIdle(kIdleStep);
        return out;
    };
    const auto visible = [&](const std::u16string &text) {
        const std::vector<std::u16string> drawn = host->DrawnTextsInPanel(kPalette, kTree);
        return std::find(drawn.begin(), drawn.end(), text) != drawn.end();
    };
    if (!visible(u"Saucers")) {
        // Over a template document the double click opens the group's name for editing as well.
        host->ScriptClick(kCancelButton);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Shelves", 2));
    }
    host->RunIdle(kIdleStep);
    // The editor's moves stored first.
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    SysPoint saucers{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kPalette, kTree, u"Saucers", saucers))
        << ::testing::PrintToString(host->DrawnTextsInPanel(kPalette, kTree));
    const std::string shelvesParent = "SELECT IFNULL(thithikeyi, 0) FROM thi WHERE thikeyi = 23400003";
    const std::string shelvesBefore = Query(shelvesParent);
    std::vector<std::string> refused;
    plugintest::AnswerDefault(*host, kMessageText, refused);
    EXPECT_TRUE(dragGroup(u"Shelves", saucers).started);
    EXPECT_EQ(refused, std::vector<std::string>{"A template group cannot be moved into one of its children."});
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "groups refused");
    EXPECT_EQ(Query(shelvesParent), shelvesBefore) << "Shelves stays where it was";
    // The refused drop builds the tree again, its folders closed: Shelves is opened again.
    if (!visible(u"Saucers")) {
        host->ScriptClick(kCancelButton);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Shelves", 2));
        host->RunIdle(kIdleStep);
    }
    const PMRect treeFrame = host->PanelWidget(kPalette, kTree)->GetFrame();
    ASSERT_TRUE(host->DrawnTextPointInPanel(kPalette, kTree, u"Saucers", saucers));
    const SysPoint freeArea{saucers.h, saucers.v + int32_t(treeFrame.Height()) / 2};
    EXPECT_TRUE(dragGroup(u"Saucers", freeArea).dropped);
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "a group to the top");
    EXPECT_EQ(Query("SELECT IFNULL(thithikeyi, 0) FROM thi WHERE thibezc = 'Saucers'"), "0") << "at the top";
}

// The demo editor with "Strawberry week" in front, a document of four pages in two spreads
// carrying the slug of its first variant file, with a normal (active) and a locked layer: the
// menu's automatic placement puts the element's components on their page with their slugs, once;
// undo takes the items back.
class StrawberryWeekHostTest : public ::testing::Test {
protected:
    static constexpr int32_t kDocument = 19100400, kLayout = 19100500, kFile = 19100600, kNorth = 19100200;
    static constexpr int32_t kStrawberryLayout = 19101001, kStrawberryStory = 19101006;

    // The session writes the placement trace into its log.
    void SetUp() override {
        m_database = folder.Local("demo.db");
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        s_standin->CopyDemoDatabase(m_database);
        host = plugintest::StartDeskHost(folder, m_env);
        ASSERT_NO_FATAL_FAILURE(
            plugintest::WriteDeskProfile(folder, m_database, s_standin, "EDITOR", "Editor-Pass2", m_profile));
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        host->RunIdle(kIdleStep);
    }
    void TearDown() override { plugintest::EndDeskSession(host, db, m_env); }
    std::string Query(const std::string &sql) { return testsupport::QueryText(m_database, sql); }
    void Sql(const std::string &sql) { testsupport::RunSql(m_database, sql); }
    // The session's log from the given size on.
    std::string Log(size_t from = 0) const {
        std::ifstream in(folder.Local("profile") + "/CS/ZI6.log", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return from < text.size() ? text.substr(from) : "";
    }
    // prepare adds to the file before it is stored.
    void OpenStrawberryWeek(const std::function<void(IDataBase *)> &prepare = {}) {
        IDataBase *built = host->NewDocument("Strawberry week");
        ASSERT_NE(built, nullptr);
        ASSERT_TRUE(host->AddPages(built, host->Spreads(built).front(), 1, 1));
        ASSERT_NE(host->AddSpread(built, 2), kInvalidUID);
        plugintest::AddDocumentRecord(built, Record(20).Int(kDocument).Int(kLayout).Int(kFile).Int(kNorth).Short(1));
        if (prepare) {
            prepare(built);
            ASSERT_FALSE(HasFatalFailure());
        }
        ASSERT_NO_FATAL_FAILURE(
            plugintest::OpenFromDesktop(*host, folder, s_standin, built, kFile, kLayout, kNorth, db));
        ASSERT_NE(db, nullptr) << "Strawberry week did not open";
        // Beside its normal layer, which stays the active one, a locked layer.
        locked = hostsim::HostLayers::AddLayer(db, u"Locked");
        ASSERT_NE(locked, kInvalidUID);
        ASSERT_TRUE(hostsim::HostLayers::SetFlag(db, locked, hostsim::kLayerLocked, true));
    }

    testsupport::TempFolder folder{"vesk-strawberry-week-host"};
    std::vector<testsupport::ProfileIniValue> m_profile{{"LogFile", "ComponentPlacement", "1"}};
    std::string m_database;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin("EDITOR", "Editor-Pass2");
    IDataBase *db = nullptr;
    UID locked = kInvalidUID;
};

TEST_F(StrawberryWeekHostTest, TheEditorsAutomaticPlacementPutsTheElementsComponentsOnItsPage) {
    OpenStrawberryWeek();
    ASSERT_FALSE(HasFatalFailure());
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Automatic placement"))
        << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    const std::vector<UID> items = ItemsOfComponent(db, kStrawberryLayout);
    EXPECT_FALSE(items.empty()) << "the layout object's items";
    // On the first spread, which holds page 2, the element's page.
    const UID spread = host->Spreads(db).front();
    for (UID item : items) {
        bool onFirstSpread = false;
        for (UID up = item; up != kInvalidUID; up = hostsim::HostLayout::GetParent(db, up))
            onFirstSpread = onFirstSpread || up == spread;
        EXPECT_TRUE(onFirstSpread) << "item " << item;
    }
    // The layout object's text frame and picture box keep their stored sizes.
    std::vector<std::pair<double, double>> sizes;
    for (UID item : items) {
        const PMRect r = hostsim::HostLayout::GetPasteboardBounds(db, item);
        sizes.emplace_back(r.Width(), r.Height());
    }
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), std::make_pair(200.0, 50.0)), sizes.end()) << "the text frame";
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), std::make_pair(200.0, 150.0)), sizes.end()) << "the picture box";
    // The story overflows its 200 x 20 pt frame; its rule grows the frame downwards, at most to
    // 50 mm.
    const std::vector<UID> story = ItemsOfComponent(db, kStrawberryStory);
    ASSERT_EQ(story.size(), 1u);
    const PMRect grown = hostsim::HostLayout::GetPasteboardBounds(db, story.front());
    EXPECT_GT(grown.Height(), 20.0) << "the frame grew";
    EXPECT_LE(grown.Height(), 50.0 * 72.0 / 25.4 + 1e-6);
    EXPECT_DOUBLE_EQ(grown.Width(), 200.0);
    // Grown within its limit, the story fits: no overflow is logged.
    EXPECT_EQ(Log().find("Could not resolve text overflow"), std::string::npos) << Log();
    // The variant file holds them now: a second run places nothing more.
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Automatic placement"));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(ItemsOfComponent(db, kStrawberryLayout).size(), items.size());
    ASSERT_TRUE(host->Undo(db));
    ASSERT_TRUE(host->Undo(db));
    EXPECT_TRUE(ItemsOfComponent(db, kStrawberryLayout).empty()) << "undone";
    ASSERT_TRUE(host->Redo(db));
    ASSERT_TRUE(host->Redo(db));
    EXPECT_EQ(ItemsOfComponent(db, kStrawberryLayout).size(), items.size()) << "redone";
    // Once the document is saved, the database records the layout object placed in Strawberry
    // week, at its stored place.
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the save");
    EXPECT_EQ(Query("SELECT komplas || ',' || komdokkeyi || ',' || kompoxi || ',' || kompoyi FROM kom "
                    "WHERE komkeyi = 19101001 AND komkavkeyi = 19100200"),
              "1," + std::to_string(kDocument) + ",2621440,3932160");
}

// The host's arrange actions on the automatically placed page, whose layer holds from the back
// the layout object's two frames (ungrouped by the user), the teapot's box, the copy-text box and
// the story, and in front a frame of the user's. The host asks the plug-in before it arranges:
// a plain item or a whole component goes through to the host's own action, one frame pulled out
// of its component's run is refused with the direction named, and the host's action never runs.
TEST_F(StrawberryWeekHostTest, ArrangingKeepsEachPlacedComponentsItemsTogether) {
    constexpr int32_t kTeapot = 19101002;
    constexpr ActionID kToFront = 0x2C13, kForward = 0x2C14, kBackward = 0x2C15, kToBack = 0x2C16;
    OpenStrawberryWeek();
    ASSERT_FALSE(HasFatalFailure());
    // The host's arrange actions with their owner.
    for (ActionID id : {kToFront, kForward, kBackward, kToBack})
        host->AddHostAction(id, 0x1D08D, 9);
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Automatic placement"));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    std::vector<UID> layout = ItemsOfComponent(db, kStrawberryLayout);
    ASSERT_EQ(layout.size(), 2u);
    const UID group = hostsim::HostLayout::GetParent(db, layout[0]);
    ASSERT_EQ(hostsim::HostLayout::GetParent(db, layout[1]), group) << "placed as one group";
    const UID layer = hostsim::HostLayout::GetParent(db, group);
    ASSERT_EQ(host->Ungroup(db, group).Length(), 2);
    const std::vector<UID> teapot = ItemsOfComponent(db, kTeapot);
    const std::vector<UID> story = ItemsOfComponent(db, kStrawberryStory);
    ASSERT_EQ(teapot.size(), 1u);
    ASSERT_EQ(story.size(), 1u);
    const UID plain = host->TextFrame(db, layer, PMRect(20, 20, 120, 60));
    ASSERT_NE(plain, kInvalidUID);
    const std::vector<UID> stack = hostsim::HostLayout::GetChildren(db, layer);
    ASSERT_GE(stack.size(), 5u);
    ASSERT_EQ(std::vector<UID>(stack.begin(), stack.begin() + 3), (std::vector<UID>{layout[0], layout[1], teapot[0]}))
        << "the layout object's frames at the back, then the teapot";
    ASSERT_EQ(stack.back(), plain);
    constexpr ClassID kToolBox = 0x1D010, kSelectionTool = 0x1D010;
    hostsim::ui::HostTools::Get().SetActiveTool(kToolBox, kSelectionTool);
    hostsim::ui::HostOwnerActions::Get().TakeCalls();

    // The host's owner of the actions records them and leaves the stack as it is, so every case
    // is judged on the stack above.
    struct Case {
        const char *what;
        std::vector<UID> items;
        ActionID action;
        const char *refusedTowards; // null: allowed
    };
    const Case cases[] = {
        {"the user's frame to the back", {plain}, kToBack, nullptr},
        {"the user's frame backward", {plain}, kBackward, nullptr},
        {"the whole layout object to the front", {layout[0], layout[1]}, kToFront, nullptr},
        {"the teapot's single box to the front", {teapot[0]}, kToFront, nullptr},
        {"the story to the back", {story[0]}, kToBack, nullptr},
        {"the layout object's back frame to the front", {layout[0]}, kToFront, "to the front"},
        {"the layout object's front frame forward", {layout[1]}, kForward, "forward"},
    };
    for (const Case &c : cases) {
        if (c.items.size() == 1)
            ASSERT_TRUE(host->SelectItems(db, {c.items[0]})) << c.what;
        else
            ASSERT_TRUE(host->SelectItems(db, {c.items[0], c.items[1]})) << c.what;
        host->RunIdle(kIdleStep);
        std::vector<std::string> shown;
        if (c.refusedTowards)
            plugintest::AnswerDefault(*host, kMessageText, shown);
        ASSERT_TRUE(host->PerformAction(c.action)) << c.what;
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, c.what);
        bool performed = false;
        for (const hostsim::ui::OwnerCall &call : hostsim::ui::HostOwnerActions::Get().TakeCalls())
            performed = performed || (call.perform && call.actions == std::vector<ActionID>{c.action});
        if (!c.refusedTowards) {
            EXPECT_TRUE(performed) << c.what << ": the host arranges";
            continue;
        }
        EXPECT_FALSE(performed) << c.what << ": refused before the host arranges";
        EXPECT_EQ(shown, std::vector<std::string>{std::string("The box cannot be moved ") + c.refusedTowards +
                                                  " because that would cause incorrect component z-order."})
            << c.what;
    }
}

// Components dragged from the element list's component list onto Strawberry week's page. With
// the locked layer active the drop is refused with its alert and the page stays empty. On the
// normal layer a component is centred on the drop point by its stored layout's size (the story's
// 200 x 20 pt frame), and one without a stored layout (the teapot's asset) lands with its top-left
// 50 pt left of and above the point; undo takes each away again. Two rows selected go in one
// drag, centred together by the union of their stored layouts.
TEST_F(StrawberryWeekHostTest, ComponentsDraggedFromTheListLandByTheirStoredLayoutButNotOnALockedLayer) {
    constexpr int32_t kTeapot = 19101002;
    OpenStrawberryWeek();
    ASSERT_FALSE(HasFatalFailure());
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"-, Strawberries"));
    host->RunIdle(kIdleStep);
    IControlView *page = hostsim::ui::LayoutViewOf(hostsim::HostDocuments::Get().GetWindow(db, 0));
    ASSERT_NE(page, nullptr);
    InterfacePtr<IControlView> window(hostsim::ui::HostDrawing::Get().WindowFor(page), IControlView::kDefaultIID);
    ASSERT_TRUE(window);
    const PMRect frame = window->GetFrame(), box = page->GetBBox();
    // Over page 2; the view shows the first spread unscrolled at 100 %, so the drop point in
    // the spread is the point in the view.
    const SysPoint onto{int32_t(frame.Left() + box.Right() - 40),
                        int32_t(frame.Top() + (box.Top() + box.Bottom()) / 2)};
    const PMPoint dropped(onto.h - frame.Left() - box.Left(), onto.v - frame.Top() - box.Top());
    const plugintest::PaletteOnScreen known(*host, kElementList);
    const auto drag = [&](const std::u16string &row) {
        EXPECT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, row)) << psys::Utf16ToUtf8(row);
        host->RunIdle(kIdleStep);
        SysPoint from{};
        EXPECT_TRUE(host->DrawnTextPointInPanel(kElementList, kCompList, row, from));
        InterfacePtr<IPanelControlData> parts(host->PanelWidget(kElementList, kCompList),
                                              IPanelControlData::kDefaultIID);
        IControlView *area = parts ? parts->FindWidget(kTreeArea, 9999) : nullptr;
        EXPECT_NE(area, nullptr);
        const hostsim::ui::DragOutcome out = host->DragAndDrop(area, from, {onto});
        EXPECT_TRUE(out.started && out.accepted && out.dropped) << psys::Utf16ToUtf8(row);
        host->RunIdle(kIdleStep);
    };

    hostsim::HostViews::SetActiveLayer(db, locked);
    std::vector<std::string> refusals;
    plugintest::AnswerDefault(*host, kMessageText, refusals);
    drag(u"Teapot pi...");
    EXPECT_EQ(refusals, std::vector<std::string>{"A locked layer cannot be modified."});
    EXPECT_TRUE(PlacedComponents(db).empty()) << "nothing placed";
    hostsim::HostViews::SetActiveLayer(db, kInvalidUID);

    struct Case {
        const char16_t *row;
        int32_t component;
        PMPoint topLeft;
    };
    const Case cases[] = {
        {u"Teapot pi...", kTeapot, PMPoint(dropped.X() - 50, dropped.Y() - 50)},
        {u"Strawberr...", kStrawberryStory, PMPoint(dropped.X() - 100, dropped.Y() - 10)},
    };
    for (const Case &c : cases) {
        const std::string what = psys::Utf16ToUtf8(c.row);
        drag(c.row);
        plugintest::FailOnAlerts(*host, what);
        const std::vector<UID> items = ItemsOfComponent(db, c.component);
        ASSERT_EQ(items.size(), 1u) << what;
        const PMRect placed = hostsim::HostLayout::GetPasteboardBounds(db, items[0]);
        EXPECT_DOUBLE_EQ(placed.Left(), c.topLeft.X()) << what;
        EXPECT_DOUBLE_EQ(placed.Top(), c.topLeft.Y()) << what;
        ASSERT_TRUE(host->Undo(db));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(ItemsOfComponent(db, c.component).empty()) << what << ": undone";
    }

    // The Strawberry layout (the first "Strawberr..." row) and the market note, selected with
    // Control, travel in one drag. The union of their stored layouts (the layout's 40, 60 to
    // 240, 270 and the note's point 40, 700) is centred on the drop point, each keeps its stored
    // distance.
    constexpr int32_t kMarketNote = 19101005;
    SysPoint inList{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kElementList, kCompList, u"Market note", inList));
    host->Wheel(inList, 1200);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Strawberr..."));
    ASSERT_TRUE(
        hostsim::user::ClickDrawnText(host->Panel(kElementList), kCompList, u"Market note", 1, IEvent::kControl));
    host->RunIdle(kIdleStep);
    SysPoint from{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kElementList, kCompList, u"Market note", from));
    InterfacePtr<IPanelControlData> parts(host->PanelWidget(kElementList, kCompList), IPanelControlData::kDefaultIID);
    IControlView *area = parts ? parts->FindWidget(kTreeArea, 9999) : nullptr;
    ASSERT_NE(area, nullptr);
    const hostsim::ui::DragOutcome both = host->DragAndDrop(area, from, {onto});
    EXPECT_TRUE(both.started && both.accepted && both.dropped);
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "two rows");
    EXPECT_EQ(PlacedComponents(db), (std::set<int32_t>{kStrawberryLayout, kMarketNote}));
    const std::vector<UID> note = ItemsOfComponent(db, kMarketNote), layout = ItemsOfComponent(db, kStrawberryLayout);
    ASSERT_EQ(note.size(), 1u);
    ASSERT_FALSE(layout.empty());
    PMReal left = 1e9, top = 1e9;
    for (UID item : layout) {
        const PMRect r = hostsim::HostLayout::GetPasteboardBounds(db, item);
        left = std::min(left, r.Left());
        top = std::min(top, r.Top());
    }
    const PMRect placedNote = hostsim::HostLayout::GetPasteboardBounds(db, note[0]);
    EXPECT_DOUBLE_EQ(left, dropped.X() - 100);
    EXPECT_DOUBLE_EQ(top, dropped.Y() - 320);
    EXPECT_DOUBLE_EQ(placedNote.Left(), left);
    EXPECT_DOUBLE_EQ(placedNote.Top(), top + 640);
    // Each component is its own placing command: undo takes the last one away first.
    ASSERT_TRUE(host->Undo(db));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(PlacedComponents(db), std::set<int32_t>{kStrawberryLayout}) << "one undo";
    ASSERT_TRUE(host->Undo(db));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(PlacedComponents(db).empty()) << "both undone";

    // An image of the image browser dropped on the page becomes an asset component of the
    // element, placed where it was dropped; undo takes the items back.
    constexpr WidgetID kBrowser = 0xAD4CF, kFind = 0xAD52B, kFirstRowValue = 0xAD553 + 6, kThumbnails = 0xAD529,
                       kToggleView = 0xAD53A;
    constexpr int32_t kRedKettle = 16100001;
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->TypeInPanel(kBrowser, kFirstRowValue, u"kettle"));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
    host->RunIdle(kIdleStep);
    IControlView *thumbnails = host->PanelWidget(kBrowser, kThumbnails);
    ASSERT_NE(thumbnails, nullptr);
    if (!thumbnails->IsVisible(0)) {
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kToggleView));
        host->RunIdle(kIdleStep);
    }
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kThumbnails, u"Red kettle"));
    host->RunIdle(kIdleStep);
    const std::string assets = "kom WHERE komtyps = 3 AND komlf1i = " + std::to_string(kRedKettle);
    const std::string assetsBefore = Query("SELECT COUNT(*) FROM " + assets);
    SysPoint image{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kThumbnails, u"Red kettle", image));
    InterfacePtr<IPanelControlData> cells(host->PanelWidget(kBrowser, kThumbnails), IPanelControlData::kDefaultIID);
    IControlView *cellArea = cells ? cells->FindWidget(kTreeArea, 9999) : nullptr;
    ASSERT_NE(cellArea, nullptr);
    const hostsim::ui::DragOutcome asset = host->DragAndDrop(cellArea, image, {onto});
    EXPECT_TRUE(asset.started && asset.accepted && asset.dropped);
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the image");
    EXPECT_EQ(std::stoi(Query("SELECT COUNT(*) FROM " + assets)), std::stoi(assetsBefore) + 1)
        << "a new asset component";
    const std::set<int32_t> placedAsset = PlacedComponents(db);
    ASSERT_EQ(placedAsset.size(), 1u);
    EXPECT_EQ(
        Query("SELECT komtyps || '/' || komlf1i FROM kom WHERE komkeyi = " + std::to_string(*placedAsset.begin())),
        "3/" + std::to_string(kRedKettle));
    // Its corner 50 pt up and left of the drop point.
    const std::vector<UID> assetItems = ItemsOfComponent(db, *placedAsset.begin());
    ASSERT_EQ(assetItems.size(), 1u);
    const PMRect assetBox = hostsim::HostLayout::GetPasteboardBounds(db, assetItems[0]);
    EXPECT_DOUBLE_EQ(assetBox.Left(), dropped.X() - 50);
    EXPECT_DOUBLE_EQ(assetBox.Top(), dropped.Y() - 50);
    ASSERT_TRUE(host->Undo(db));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(PlacedComponents(db).empty()) << "the image undone";
}

// With the locked layer active "Put into doc." is refused. "Put components into doc." with
// Strawberries selected in the tree places the element's components on the normal layer through
// the components module in one undo step. Once saved, "Delete component" takes
// the layout object out and off the list until undo; "Remove from document" takes it out again
// and undo brings its items back and, saved, its placement; removed again and saved, its row
// records it unplaced.
TEST_F(StrawberryWeekHostTest, TheElementButtonPlacesTheElementAndRemoveFromDocumentTakesItOut) {
    OpenStrawberryWeek();
    ASSERT_FALSE(HasFatalFailure());
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"-, Strawberries"));
    host->RunIdle(kIdleStep);

    // With the locked layer active "Put into doc." is refused with its alert, and neither the
    // document nor the component's row changes.
    const std::string teapotRow = "SELECT komplas || ',' || ifnull(komdokkeyi, 0) FROM kom WHERE komkeyi = 19101002";
    const std::string teapotBefore = Query(teapotRow);
    hostsim::HostViews::SetActiveLayer(db, locked);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Teapot pi..."));
    host->RunIdle(kIdleStep);
    std::vector<std::string> refusals;
    ASSERT_NO_FATAL_FAILURE(
        plugintest::ClickAnsweringDefault(*host, kElementList, kPutIntoDocument, kMessageText, refusals, kIdleStep));
    EXPECT_EQ(refusals, std::vector<std::string>{"A locked layer cannot be modified."});
    EXPECT_TRUE(ItemsOfComponent(db, 19101002).empty()) << "nothing placed";
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Query(teapotRow), teapotBefore) << "the row as it was";
    hostsim::HostViews::SetActiveLayer(db, kInvalidUID);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPlaceElementComponents));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    const std::vector<UID> layout = ItemsOfComponent(db, kStrawberryLayout);
    EXPECT_EQ(layout.size(), 2u) << "the text frame and the picture box";
    EXPECT_EQ(ItemsOfComponent(db, kStrawberryStory).size(), 1u);
    // On the normal layer: the locked layer's spread layer, the spread's last, holds none of them.
    const std::vector<UID> spreadLayers = hostsim::HostLayout::GetSpreadLayers(db, host->Spreads(db).front());
    ASSERT_GE(spreadLayers.size(), 2u);
    for (UID item : layout)
        for (UID up = item; up != kInvalidUID; up = hostsim::HostLayout::GetParent(db, up))
            EXPECT_NE(up, spreadLayers.back()) << "item " << item << " on the locked layer";
    EXPECT_EQ(psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(db).GetUTF16()), "Place element");
    ASSERT_TRUE(host->Undo(db));
    EXPECT_TRUE(ItemsOfComponent(db, kStrawberryLayout).empty()) << "one undo step";
    EXPECT_TRUE(ItemsOfComponent(db, kStrawberryStory).empty()) << "one undo step";
    ASSERT_TRUE(host->Redo(db));
    EXPECT_EQ(ItemsOfComponent(db, kStrawberryLayout).size(), layout.size()) << "redone";
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the save");
    const std::string placedRow = "SELECT komplas || ',' || ifnull(komdokkeyi, 0) FROM kom WHERE komkeyi = 19101001 "
                                  "AND komkavkeyi = 19100200";
    EXPECT_EQ(Query(placedRow), "1," + std::to_string(kDocument));

    // "Delete component" on the placed layout object asks for the variants (Strawberry week's
    // catalogue has several; nothing is preset) and, from the current one only, takes its items
    // out of the document and the component off the list; undo brings both back.
    // The layout object's row: its type cell, then its name (the story's row has the same name).
    const auto listed = [&] {
        const std::vector<std::u16string> cells = host->DrawnTextsInPanel(kElementList, kCompList);
        int rows = 0;
        for (size_t i = 0; i + 1 < cells.size(); ++i)
            rows += cells[i] == u"Lay..." && cells[i + 1] == u"Strawberr..." ? 1 : 0;
        return rows;
    };
    ASSERT_EQ(listed(), 1);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Strawberr..."));
    host->RunIdle(kIdleStep);
    std::vector<std::string> deleting;
    host->ScriptDo([&deleting](IWindow *dialog) {
        deleting.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kCurrentVariantOnly)));
        hostsim::user::Click(dialog, kCurrentVariantOnly);
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kDeleteComponent));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the deletion");
    EXPECT_EQ(deleting, std::vector<std::string>{"From current variant only"});
    EXPECT_TRUE(ItemsOfComponent(db, kStrawberryLayout).empty()) << "deleted from the document";
    EXPECT_EQ(ItemsOfComponent(db, kStrawberryStory).size(), 1u) << "the other component stays";
    EXPECT_EQ(listed(), 0) << "deleted";
    ASSERT_TRUE(host->Undo(db));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(ItemsOfComponent(db, kStrawberryLayout).size(), layout.size()) << "undo restores the items";
    EXPECT_EQ(listed(), 1) << "and the component";

    // The layout object's row, then "Remove from document".
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Strawberr..."));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kRemoveFromDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the removal");
    EXPECT_TRUE(ItemsOfComponent(db, kStrawberryLayout).empty()) << "removed";
    EXPECT_EQ(ItemsOfComponent(db, kStrawberryStory).size(), 1u) << "the other component stays";
    EXPECT_EQ(psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(db).GetUTF16()),
              "Remove component from document");
    ASSERT_TRUE(host->Undo(db));
    EXPECT_EQ(ItemsOfComponent(db, kStrawberryLayout).size(), layout.size()) << "undo restores the items";
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Query(placedRow), "1," + std::to_string(kDocument)) << "and the placement";
    // Removed once more and saved, the row records it unplaced.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Strawberr..."));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kRemoveFromDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the second removal");
    EXPECT_TRUE(ItemsOfComponent(db, kStrawberryLayout).empty()) << "removed again";
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Query(placedRow).substr(0, 2), "2,") << "recorded unplaced";
}

// A component slug's fields as the item stores them: type, komkey, prokey, kavkey, kypkey (four
// bytes each), komtype, version (two each), big-endian; empty when the item has none.
std::vector<int32_t> ComponentSlugOf(IDataBase *db, UID uid) {
    const auto word = [](const uint8_t *b) { return int32_t((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]); };
    const auto half = [](const uint8_t *b) { return int32_t(int16_t((b[0] << 8) | b[1])); };
    std::vector<int32_t> slug;
    plugintest::ForEachItemRecord(db, uid, [&](const uint8_t *b, int32_t size) {
        if (size < 24 || word(b) != kComponentSlug)
            return true;
        slug = {word(b + 4), word(b + 8), word(b + 12), word(b + 16), half(b + 20), half(b + 22)};
        return false;
    });
    return slug;
}
bool HasStorageOfType(IDataBase *db, UID uid, int32_t type) {
    bool found = false;
    plugintest::ForEachItemRecord(db, uid, [&](const uint8_t *b, int32_t size) {
        found = size >= 4 && ((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]) == type;
        return !found;
    });
    return found;
}

// The editor chooses "Strawberries" in the element list palette, then the row of one of its
// components, and puts it into the document with "Put into doc.", which hands it to the
// components module at its stored place.
void PutFromElementList(testsupport::HostDriver &host, const std::u16string &row) {
    host.ShowPanel(kElementList);
    host.RunIdle(kIdleStep);
    ASSERT_TRUE(host.ClickDrawnTextInPanel(kElementList, kElementTree, u"-, Strawberries"));
    host.RunIdle(kIdleStep);
    ASSERT_TRUE(host.ClickDrawnTextInPanel(kElementList, kCompList, row)) << psys::Utf16ToUtf8(row);
    host.RunIdle(kIdleStep);
    ASSERT_TRUE(host.ClickInPanel(kElementList, kPutIntoDocument)) << psys::Utf16ToUtf8(row);
    host.RunIdle(kIdleStep);
    for (const hostsim::AlertRecord &alert : host.TakeAlerts())
        ADD_FAILURE() << psys::Utf16ToUtf8(row) << ": alert: " << alert.text;
}

// The component list scrolls and re-sorts as components are placed and undone. A click on a row
// it shows selects that row, without touching the header's sort, and the buttons then act on that
// row only: after the teapot's placement and undo "Put into doc." places the clicked story, not
// the teapot. After the element's components were selected in the document, a click on one of the
// selected rows keeps them all selected (it only moves the current cell), so "Remove from
// document" takes every selected component out.
TEST_F(StrawberryWeekHostTest, TheComponentButtonsActOnTheRowClickedAfterAPlacementUndoOrSelection) {
    constexpr int32_t kTeapot = 19101002, kCopyBox = 19101003;
    // The story has a copy in the south variant too, which no document of the session loads.
    Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i) "
        "SELECT komkeyi, 19100201, komprokeyi, 0, kombezc, komvnrs, komtyps, komlf1i FROM kom WHERE komkeyi = " +
        std::to_string(kStrawberryStory));
    OpenStrawberryWeek();
    ASSERT_FALSE(HasFatalFailure());
    PutFromElementList(*host, u"Teapot pi...");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(ItemsOfComponent(db, kTeapot).size(), 1u);
    ASSERT_TRUE(host->Undo(db));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(ItemsOfComponent(db, kTeapot).empty());
    const std::vector<std::u16string> shown = host->DrawnTextsInPanel(kElementList, kCompList);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Strawberr..."));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->DrawnTextsInPanel(kElementList, kCompList), shown) << "a row click keeps the order";
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_TRUE(ItemsOfComponent(db, kTeapot).empty()) << "not the teapot";
    EXPECT_EQ(ItemsOfComponent(db, kStrawberryLayout).size() + ItemsOfComponent(db, kStrawberryStory).size(), 1u)
        << "the shown Strawberry row: the story (its layout's row is scrolled out)";
    ASSERT_TRUE(host->Undo(db));
    host->RunIdle(kIdleStep);

    ASSERT_TRUE(host->ClickInPanel(kElementList, kPlaceElementComponents));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kSelectElementComponents));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    const size_t layoutItems = ItemsOfComponent(db, kStrawberryLayout).size();
    ASSERT_EQ(layoutItems, 2u);
    ASSERT_EQ(ItemsOfComponent(db, kStrawberryStory).size(), 1u);
    ASSERT_EQ(ItemsOfComponent(db, kTeapot).size(), 1u);
    ASSERT_EQ(ItemsOfComponent(db, kCopyBox).size(), 1u);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Strawberr..."));
    host->RunIdle(kIdleStep);
    std::vector<std::string> asked;
    ASSERT_NO_FATAL_FAILURE(
        plugintest::ClickAnsweringDefault(*host, kElementList, kRemoveFromDocument, kMessageText, asked, kIdleStep));
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(asked, std::vector<std::string>{
                         "Do you want to unplace the component Strawberry story in the other project variants too?"});
    EXPECT_TRUE(ItemsOfComponent(db, kStrawberryStory).empty()) << "the clicked row's component";
    EXPECT_TRUE(ItemsOfComponent(db, kStrawberryLayout).empty()) << "the other selected rows' too";
    EXPECT_TRUE(ItemsOfComponent(db, kTeapot).empty());
    EXPECT_TRUE(ItemsOfComponent(db, kCopyBox).empty());
}

// The asset has no stored layout: it gets a picture box of its own. Stored below page 2 (the
// first spread's second page), it ends at the page's bottom edge with its x as stored; undo
// takes the box and the placement back. Then the copy-text box with its marked copy texts.
TEST_F(StrawberryWeekHostTest, TheAssetKeepsToItsPageAndTheCopyTextBoxHoldsItsMarkedTexts) {
    OpenStrawberryWeek();
    ASSERT_FALSE(HasFatalFailure());
    constexpr int32_t kTeapot = 19101002;
    PutFromElementList(*host, u"Teapot pi...");
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<UID> pages = hostsim::HostLayout::GetPages(db, host->Spreads(db).front());
    ASSERT_EQ(pages.size(), 2u);
    const PMRect page = hostsim::HostLayout::GetPasteboardBounds(db, pages.back());
    const std::vector<UID> teapot = ItemsOfComponent(db, kTeapot);
    ASSERT_EQ(teapot.size(), 1u);
    const PMRect box = hostsim::HostLayout::GetPasteboardBounds(db, teapot.front());
    EXPECT_NEAR(box.Bottom(), page.Bottom(), 1e-6) << "kept in its page";
    EXPECT_NEAR(box.Left(), page.Left() + 300.0, 1e-6) << "x as stored";
    EXPECT_GT(box.Width(), 0.0);
    EXPECT_GT(box.Height(), 0.0);
    EXPECT_EQ(ComponentSlugOf(db, teapot.front()), (std::vector<int32_t>{kTeapot, 19100800, kNorth, 0, 3, 1}));
    ASSERT_TRUE(host->Undo(db));
    EXPECT_TRUE(ItemsOfComponent(db, kTeapot).empty()) << "undone";

    // The copy-text box: its frame holds the element's copy texts of this variant, each under a
    // component mark over exactly its text that names it.
    PutFromElementList(*host, u"Copy text...");
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<UID> copyBox = ItemsOfComponent(db, 19101003);
    ASSERT_EQ(copyBox.size(), 1u);
    const UID story = hostsim::HostText::StoryOfFrame(db, copyBox.front());
    ASSERT_NE(story, kInvalidUID);
    EXPECT_EQ(plugintest::StoryText(db, story),
              u"Sweet and ripe, picked this morning.Early harvest from the south slope.");
    EXPECT_EQ(plugintest::StoryMarks(db, story, 1), (std::vector<plugintest::Range>{{0, 36}, {36, 71}}));
    const auto names = [](const std::vector<uint8_t> &record, int32_t key) {
        const uint8_t want[4] = {uint8_t(key >> 24), uint8_t(key >> 16), uint8_t(key >> 8), uint8_t(key)};
        return std::search(record.begin(), record.end(), want, want + 4) != record.end();
    };
    const std::vector<std::vector<uint8_t>> records = plugintest::StoryMarkRecords(db, story, 1);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(names(records[0], 19101004)) << "the ripe copy";
    EXPECT_TRUE(names(records[1], 19301001)) << "the early copy";
    ASSERT_TRUE(host->Undo(db));
    EXPECT_TRUE(ItemsOfComponent(db, 19101003).empty()) << "undone";
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    // A zero document key is written as NULL.
    EXPECT_EQ(
        Query("SELECT count(*) || ',' || komplas || ',' || ifnull(komdokkeyi, 0) FROM kom WHERE komkeyi = 19101002"),
        "1,0,0")
        << "the placement undone";
}

// The file stored with the copy-text box placed and its story behind the database: the ripe copy
// under a mark of its older version, and a copy text the database no longer has, while the
// database assigns the box the ripe and the early copy. The open's document update places the
// box again with its assigned copy texts, each under a mark of its current version, and the lost
// one goes with its text.
TEST_F(StrawberryWeekHostTest, TheOpenRefreshesTheCopyTextsOfAPlacedCopyTextBox) {
    constexpr int32_t kCopyBox = 19101003, kRipeCopy = 19101004, kEarlyCopy = 19301001, kLostCopy = 19101099,
                      kStrawberries = 19100800;
    ASSERT_EQ(Query("SELECT count(*) FROM kom WHERE komkeyi = " + std::to_string(kLostCopy)), "0");
    // The box recorded as placed in Strawberry week, as its put and save left it.
    testsupport::RunSql(m_database, "UPDATE kom SET komplas = 1, komdokkeyi = " + std::to_string(kDocument) +
                                        " WHERE komkeyi = " + std::to_string(kCopyBox));
    OpenStrawberryWeek([&](IDataBase *built) {
        const UID frame = host->TextFrame(built, host->LayerOf(built), PMRect(20, 40, 220, 140));
        const UID story = host->StoryOf(built, frame);
        ASSERT_TRUE(host->SetStoryText(built, story, u"Stale ripe text.Lost copy."));
        plugintest::AddRecord(built, frame,
                              Record(21).Int(kCopyBox).Int(kStrawberries).Int(kNorth).Int(0).Short(4).Short(1));
        plugintest::MarkStory(built, story,
                              Record(IxMarkType::KomMark).Int(kRipeCopy).Int(kStrawberries).Int(kNorth).Short(0),
                              IxMarkType::KomMark, 0, 16);
        plugintest::MarkStory(built, story,
                              Record(IxMarkType::KomMark).Int(kLostCopy).Int(kStrawberries).Int(kNorth).Short(1),
                              IxMarkType::KomMark, 16, 10);
    });
    ASSERT_FALSE(HasFatalFailure());
    plugintest::FailOnAlerts(*host);
    const std::vector<UID> box = ItemsOfComponent(db, kCopyBox);
    ASSERT_EQ(box.size(), 1u) << "the box stays placed";
    const UID story = hostsim::HostText::StoryOfFrame(db, box.front());
    ASSERT_NE(story, kInvalidUID);
    EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(db, story)),
              "Sweet and ripe, picked this morning.Early harvest from the south slope.");
    EXPECT_EQ(plugintest::StoryMarks(db, story, IxMarkType::KomMark),
              (std::vector<plugintest::Range>{{0, 36}, {36, 71}}));
    const std::vector<std::vector<uint8_t>> records = plugintest::StoryMarkRecords(db, story, IxMarkType::KomMark);
    ASSERT_EQ(records.size(), 2u);
    // After the kind: komkey, prokey, kavkey, version, the current version 1 now.
    EXPECT_EQ(plugintest::RecordValue(records[0], 4, 4), uint32_t(kRipeCopy));
    EXPECT_EQ(plugintest::RecordValue(records[0], 16, 2), 1u);
    EXPECT_EQ(plugintest::RecordValue(records[1], 4, 4), uint32_t(kEarlyCopy));
    EXPECT_EQ(plugintest::RecordValue(records[1], 16, 2), 1u);
}

// The file stored with the copy-text box placed, its copy texts at their current versions in the
// order ripe, early, while the test's copy numbers early before ripe: the open's document update
// puts them into database order, each mark still over exactly its text and naming it.
TEST_F(StrawberryWeekHostTest, TheOpenPutsTheCopyTextsOfABoxIntoDatabaseOrder) {
    constexpr int32_t kCopyBox = 19101003, kRipeCopy = 19101004, kEarlyCopy = 19301001, kStrawberries = 19100800;
    const std::u16string ripe = u"Sweet and ripe, picked this morning.", early = u"Early harvest from the south slope.";
    Sql("UPDATE kom SET komplas = 1, komdokkeyi = " + std::to_string(kDocument) +
        " WHERE komkeyi = " + std::to_string(kCopyBox));
    // The components' numbers give the database order of one element's texts.
    Sql("UPDATE kom SET komnums = 20 WHERE komkeyi = 19101004 AND komkavkeyi = 19100200");
    Sql("UPDATE kom SET komnums = 10 WHERE komkeyi = 19301001 AND komkavkeyi = 19100200");
    OpenStrawberryWeek([&](IDataBase *built) {
        const UID frame = host->TextFrame(built, host->LayerOf(built), PMRect(20, 40, 220, 140));
        const UID story = host->StoryOf(built, frame);
        ASSERT_TRUE(host->SetStoryText(built, story, ripe + early));
        plugintest::AddRecord(built, frame,
                              Record(21).Int(kCopyBox).Int(kStrawberries).Int(kNorth).Int(0).Short(4).Short(1));
        plugintest::MarkStory(built, story,
                              Record(IxMarkType::KomMark).Int(kRipeCopy).Int(kStrawberries).Int(kNorth).Short(1),
                              IxMarkType::KomMark, 0, int32_t(ripe.size()));
        plugintest::MarkStory(built, story,
                              Record(IxMarkType::KomMark).Int(kEarlyCopy).Int(kStrawberries).Int(kNorth).Short(1),
                              IxMarkType::KomMark, int32_t(ripe.size()), int32_t(early.size()));
    });
    ASSERT_FALSE(HasFatalFailure());
    plugintest::FailOnAlerts(*host);
    const std::vector<UID> box = ItemsOfComponent(db, kCopyBox);
    ASSERT_EQ(box.size(), 1u) << "the box stays placed";
    const UID story = hostsim::HostText::StoryOfFrame(db, box.front());
    ASSERT_NE(story, kInvalidUID);
    EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(db, story)), psys::Utf16ToUtf8(early + ripe));
    EXPECT_EQ(plugintest::StoryMarks(db, story, IxMarkType::KomMark),
              (std::vector<plugintest::Range>{{0, int32_t(early.size())},
                                              {int32_t(early.size()), int32_t(early.size() + ripe.size())}}));
    const std::vector<std::vector<uint8_t>> records = plugintest::StoryMarkRecords(db, story, IxMarkType::KomMark);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(plugintest::RecordValue(records[0], 4, 4), uint32_t(kEarlyCopy));
    EXPECT_EQ(plugintest::RecordValue(records[1], 4, 4), uint32_t(kRipeCopy));
}

// A copy of the placed teapot's own box pasted into that box: the asset receives items, so it
// would become a layout object, asked in the component dialog ("Component type changed").
// Cancelled, the dialog still leaves the component a layout object, with its row as prepared; the
// pasted copy stays a plain item of the box. A layout object's box takes a second paste without
// asking. The pasted copies keep no component slug.
TEST_F(StrawberryWeekHostTest, ItemsPastedIntoAnAssetsBoxMakeItALayoutObjectEvenWhenTheDialogIsCancelled) {
    constexpr int32_t kTeapot = 19101002, kStrawberries = 19100800;
    OpenStrawberryWeek();
    ASSERT_FALSE(HasFatalFailure());
    PutFromElementList(*host, u"Teapot pi...");
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<UID> teapot = ItemsOfComponent(db, kTeapot);
    ASSERT_EQ(teapot.size(), 1u);
    const UID box = teapot.front();
    const std::vector<int32_t> asset{kTeapot, kStrawberries, kNorth, 0, 3, 1};
    ASSERT_EQ(ComponentSlugOf(db, box), asset);
    const std::string rowQuery = "SELECT komtyps || ',' || coalesce(komrakkeyi, 0) || ',' || kombezc FROM kom "
                                 "WHERE komkeyi = " +
                                 std::to_string(kTeapot) + " AND komkavkeyi = " + std::to_string(kNorth);
    const std::string row = Query(rowQuery);
    ASSERT_EQ(row.substr(0, 2), "3,") << row;
    ASSERT_TRUE(host->Copy(db, {box}));
    std::vector<std::string> shown;
    const auto answer = [&](WidgetID button) {
        host->ScriptDo([&shown, button](IWindow *dialog) {
            shown.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kComponentName)));
            hostsim::user::Click(dialog, button);
        });
    };
    answer(kCancelButton);
    const UIDList cancelled = host->Paste(db, box);
    ASSERT_EQ(cancelled.Length(), 1);
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(shown, (std::vector<std::string>{"Teapot picture"})) << "the component dialog, once";
    EXPECT_EQ(hostsim::HostLayout::GetParent(db, cancelled.At(0)), box) << "the paste stays, as a plain paste";
    std::vector<int32_t> changed = ComponentSlugOf(db, box);
    ASSERT_EQ(changed.size(), asset.size());
    changed.pop_back();
    EXPECT_EQ(changed, (std::vector<int32_t>{kTeapot, kStrawberries, kNorth, 0, 2})) << "cancelled: a layout object";
    EXPECT_TRUE(ComponentSlugOf(db, cancelled.At(0)).empty()) << "the copy is a plain item of the box";
    // The component's row goes to the database with the document's save.
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the save");
    EXPECT_EQ(Query(rowQuery).substr(0, 4), "2,0,") << "the row as prepared: a layout object of no category";

    const UIDList pasted = host->Paste(db, box);
    ASSERT_EQ(pasted.Length(), 1);
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(shown.size(), 1u) << "a layout object's box is not asked about";
    EXPECT_EQ(hostsim::HostLayout::GetParent(db, pasted.At(0)), box) << "pasted into the box";
    EXPECT_TRUE(ComponentSlugOf(db, pasted.At(0)).empty()) << "the copy is a plain item of the box";
    // The host's message command that tells of the paste is not undoable, so the type change is
    // no step of its own: the host's undo takes the pasted copy out again.
    EXPECT_EQ(psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(db).GetUTF16()), "DuplicateItemsCmd");
    const size_t inside = hostsim::HostLayout::GetChildren(db, box).size();
    ASSERT_TRUE(host->Undo(db));
    EXPECT_EQ(hostsim::HostLayout::GetChildren(db, box).size() + 1, inside) << "the pasted copy undone";
}

// The placed copy-text box duplicated by the host: asked whether the component is duplicated
// too, and then whether its copy texts are, each with its text; Yes makes the copies "Copy text
// box_1" of Strawberries, the element the document lists, and the source box keeps its copy texts
// under their marks.
TEST_F(StrawberryWeekHostTest, ABoxCopyOfTheCopyTextBoxAsksBothQuestionsAndMakesANewComponent) {
    constexpr int32_t kCopyBox = 19101003, kStrawberries = 19100800;
    OpenStrawberryWeek();
    ASSERT_FALSE(HasFatalFailure());
    PutFromElementList(*host, u"Copy text...");
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<UID> source = ItemsOfComponent(db, kCopyBox);
    ASSERT_EQ(source.size(), 1u);
    const UID sourceStory = hostsim::HostText::StoryOfFrame(db, source.front());
    const std::u16string texts = plugintest::StoryText(db, sourceStory);
    std::vector<std::string> asked;
    for (int i = 0; i < 2; ++i)
        plugintest::AnswerDefault(*host, kMessageText, asked);
    const UIDList copies = host->Duplicate(db, {source.front()}, 0, 200);
    ASSERT_EQ(copies.Length(), 1);
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    EXPECT_EQ(asked, (std::vector<std::string>{"Do you want to duplicate the component as well?",
                                               "Do you want to duplicate the copy text components as well?"}));
    const std::string made = Query("SELECT komkeyi FROM kom WHERE komprokeyi = " + std::to_string(kStrawberries) +
                                   " AND kombezc = 'Copy text box_1'");
    ASSERT_FALSE(made.empty()) << "a new component of Strawberries";
    const std::vector<int32_t> slug = ComponentSlugOf(db, copies.At(0));
    ASSERT_FALSE(slug.empty());
    EXPECT_EQ(slug[0], std::stoi(made)) << "the copy carries it";
    EXPECT_EQ(plugintest::StoryText(db, sourceStory), texts) << "the source keeps its copy texts";
    EXPECT_EQ(plugintest::StoryMarks(db, sourceStory, IxMarkType::KomMark).size(), 2u);
    // The copy shows a story of its own, emptied of the source's copy texts and given the new
    // copies of them, each under a mark naming its copy.
    const UID copyStory = hostsim::HostText::StoryOfFrame(db, copies.At(0));
    ASSERT_NE(copyStory, kInvalidUID);
    EXPECT_NE(copyStory, sourceStory);
    EXPECT_EQ(plugintest::StoryText(db, copyStory), texts);
    const std::vector<std::vector<uint8_t>> records = plugintest::StoryMarkRecords(db, copyStory, IxMarkType::KomMark);
    ASSERT_EQ(records.size(), 2u);
    for (const int32_t source : {19101004, 19301001}) {
        const std::string copy = Query("SELECT komkeyi FROM kom WHERE komkopi = " + std::to_string(source));
        ASSERT_FALSE(copy.empty()) << "a copy of " << source;
        EXPECT_TRUE(std::any_of(records.begin(), records.end(),
                                [&](const std::vector<uint8_t> &record) {
                                    return plugintest::RecordValue(record, 4, 4) == uint32_t(std::stoi(copy));
                                }))
            << "the copy of " << source << " marked in the copy";
    }
    const std::vector<std::vector<uint8_t>> kept = plugintest::StoryMarkRecords(db, sourceStory, IxMarkType::KomMark);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(plugintest::RecordValue(kept[0], 4, 4), 19101004u) << "the source's marks unchanged";
    EXPECT_EQ(plugintest::RecordValue(kept[1], 4, 4), 19301001u);
}

// The layout object put from the element list: every item carries the component slug with its
// six fields and no stored briefing, and so does the global component put after it; undo and redo take the items away
// and bring them back with their slugs; once saved, its row records the placement in Strawberry week, with a new layout
// blob and a thumbnail.
TEST_F(StrawberryWeekHostTest, TheLayoutObjectPutFromTheElementListCarriesItsSlugsAndIsRecorded) {
    OpenStrawberryWeek();
    ASSERT_FALSE(HasFatalFailure());
    // The list shows the layout object before the text component of the same name.
    PutFromElementList(*host, u"Strawberr...");
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<UID> layout = ItemsOfComponent(db, kStrawberryLayout);
    ASSERT_EQ(layout.size(), 2u) << "the text frame and the picture box";
    // The picture box shows demo image 1, in the version its slug names, from the file the pictures
    // module fetched into the cache.
    std::vector<std::string> links;
    for (UID item : layout)
        for (UID content : hostsim::HostLayout::GetChildren(db, item))
            if (const std::string link = hostsim::HostImages::GetLinkPath(db, content); !link.empty())
                links.push_back(link.substr(link.find_last_of('/') + 1));
    EXPECT_EQ(links, std::vector<std::string>{"hires16100001v2.jpg"}) << "image 1 in its picture box";
    const auto slugged = [&] {
        for (UID item : ItemsOfComponent(db, kStrawberryLayout)) {
            EXPECT_EQ(ComponentSlugOf(db, item), (std::vector<int32_t>{kStrawberryLayout, 19100800, kNorth, 0, 2, 1}))
                << "item " << item;
            // The default briefing, which is kept as no record: a stored layout's own is taken off.
            EXPECT_FALSE(HasStorageOfType(db, item, 36)) << "item " << item;
        }
    };
    slugged();
    // The global component next, from the list as it shows after the placement: its slug names no
    // project variant.
    constexpr int32_t kMarketNote = 19101005;
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Market note"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    const std::vector<UID> note = ItemsOfComponent(db, kMarketNote);
    ASSERT_FALSE(note.empty());
    for (UID item : note)
        EXPECT_EQ(ComponentSlugOf(db, item), (std::vector<int32_t>{kMarketNote, 19100800, 0, 0, 2, 1}));
    ASSERT_TRUE(host->Undo(db));
    EXPECT_TRUE(ItemsOfComponent(db, kMarketNote).empty());
    ASSERT_TRUE(host->Undo(db));
    EXPECT_TRUE(ItemsOfComponent(db, kStrawberryLayout).empty()) << "undone";
    ASSERT_TRUE(host->Redo(db));
    EXPECT_EQ(ItemsOfComponent(db, kStrawberryLayout).size(), layout.size()) << "redone";
    slugged();

    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the save");
    EXPECT_EQ(Query("SELECT komplas || ',' || komdokkeyi FROM kom WHERE komkeyi = 19101001 AND komkavkeyi = 19100200"),
              "1," + std::to_string(kDocument));
    EXPECT_EQ(Query("SELECT count(*) FROM blo WHERE bloobjkeyi = 19101001 AND blotyps = 2 AND blokavkeyi = 19100200"),
              "1");
    EXPECT_EQ(Query("SELECT count(*) FROM thn WHERE thnobjkeyi = 19101001 AND thntyps = 5 AND thnkavkeyi = 19100200 "
                    "AND length(thnthnb) > 0"),
              "1")
        << "a thumbnail";
    EXPECT_EQ(Query("SELECT propfgs FROM pro WHERE prokeyi = 19100800 AND prokavkeyi = 19100200"), "2")
        << "the element of the written-back component is placed";
}

// The layout object put from the element list with the placement trace on, then the menu's
// automatic placement: the log names each put, the teapot's with its new box fitted; a second
// automatic run places nothing again, as the variant file lists them all; saved, each row holds
// its position from its page's top-left corner and its size in 16.16 as the host shows its items
// (the teapot's y the kept-in-page one, not the stored one below the page), an order that follows
// the host's stacking (the test's copy had the two the other way round) in its order row too, and
// its image keys.
TEST_F(StrawberryWeekHostTest, PutComponentsAreTracedListedAndRecordedWithPlaceSizeOrderAndImages) {
    constexpr int32_t kTeapot = 19101002;
    Sql("UPDATE gko SET gkoordi = 3 - gkoordi WHERE gkokavkeyi = 19100200 AND gkokomkeyi IN (19101001, 19101002)");
    Sql("UPDATE kom SET komordi = 3 - komordi WHERE komkavkeyi = 19100200 AND komkeyi IN (19101001, 19101002)");
    OpenStrawberryWeek();
    ASSERT_FALSE(HasFatalFailure());
    const size_t logged = Log().size();
    PutFromElementList(*host, u"Strawberr...");
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<UID> layout = ItemsOfComponent(db, kStrawberryLayout);
    ASSERT_EQ(layout.size(), 2u);
    host->RebuildMenus();
    const auto automatic = [&] {
        ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Automatic placement"));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "the automatic placement");
    };
    automatic();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ItemsOfComponent(db, kStrawberryLayout), layout) << "listed placed: not placed again";
    const std::vector<UID> teapot = ItemsOfComponent(db, kTeapot);
    ASSERT_EQ(teapot.size(), 1u) << "what the file lacked is placed";
    std::map<int32_t, std::vector<UID>> all;
    ForEachComponentItem(db, [&](UID uid, int32_t key) { all[key].push_back(uid); });
    automatic();
    ASSERT_FALSE(HasFatalFailure());
    std::map<int32_t, std::vector<UID>> again;
    ForEachComponentItem(db, [&](UID uid, int32_t key) { again[key].push_back(uid); });
    EXPECT_EQ(again, all) << "a second run: every component listed placed";
    const std::string trace = Log(logged);
    const std::string puttingTeapot = "CmdPutCompIntoDoc::PutIntoDoc(): putting component into doc \"Teapot picture\", "
                                      "key = (19101002,19100200), element \"Strawberries\" (19100800)";
    const std::string puttingLayout = "CmdPutCompIntoDoc::PutIntoDoc(): putting component into doc \"Strawberry "
                                      "layout\", key = (19101001,19100200), element \"Strawberries\" (19100800)";
    // The asset's fit action, its third link.
    const std::string action = Query("SELECT komlf3i FROM kom WHERE komkeyi = 19101002 AND komkavkeyi = 19100200");
    const size_t layoutAt = trace.find(puttingLayout),
                 newBoxAt = trace.find("Fit pict to new box with action " + action),
                 teapotAt = trace.find(puttingTeapot),
                 documentBoxAt = trace.find("Fit pict to document box with action " + action);
    EXPECT_NE(layoutAt, std::string::npos) << trace;
    ASSERT_NE(teapotAt, std::string::npos) << trace;
    EXPECT_LT(layoutAt, teapotAt) << "in the order they were put";
    EXPECT_LT(newBoxAt, teapotAt) << "the teapot's box made from its image before its put: " << trace;
    EXPECT_NE(documentBoxAt, std::string::npos) << trace;
    EXPECT_GT(documentBoxAt, teapotAt) << "its image fitted into the placed box";

    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the save");
    const std::vector<UID> pages = hostsim::HostLayout::GetPages(db, host->Spreads(db).front());
    ASSERT_EQ(pages.size(), 2u);
    const PMRect page = hostsim::HostLayout::GetPasteboardBounds(db, pages.back());
    const auto fixed = [](double points) {
        return std::to_string(static_cast<int64_t>(std::lround(points * 65536.0)));
    };
    const auto recorded = [&](const std::vector<UID> &items) {
        PMRect extent = hostsim::HostLayout::GetPasteboardBounds(db, items.front());
        for (UID item : items) {
            const PMRect r = hostsim::HostLayout::GetPasteboardBounds(db, item);
            extent = PMRect(std::min(extent.Left(), r.Left()), std::min(extent.Top(), r.Top()),
                            std::max(extent.Right(), r.Right()), std::max(extent.Bottom(), r.Bottom()));
        }
        return fixed(extent.Left() - page.Left()) + "," + fixed(extent.Top() - page.Top()) + "," +
               fixed(extent.Width()) + "," + fixed(extent.Height());
    };
    const auto row = [&](int32_t key) {
        return Query("SELECT kompoxi || ',' || kompoyi || ',' || komwidi || ',' || komheii FROM kom WHERE komkeyi = " +
                     std::to_string(key) + " AND komkavkeyi = 19100200");
    };
    EXPECT_EQ(row(kTeapot), recorded(teapot));
    EXPECT_NE(row(kTeapot).rfind("19660800,58982400,", 0), 0u) << "the kept-in-page place, not the stored one";
    EXPECT_EQ(row(kStrawberryLayout), recorded(layout));
    const auto order = [&](int32_t key) {
        return Query("SELECT komordi || ',' || (SELECT gkoordi FROM gko WHERE gkokomkeyi = komkeyi AND gkokavkeyi = "
                     "komkavkeyi) FROM kom WHERE komkeyi = " +
                     std::to_string(key) + " AND komkavkeyi = 19100200");
    };
    const std::string teapotOrder = order(kTeapot), layoutOrder = order(kStrawberryLayout);
    ASSERT_NE(teapotOrder.find(','), std::string::npos) << teapotOrder;
    ASSERT_NE(layoutOrder.find(','), std::string::npos) << layoutOrder;
    const std::string teapotRank = teapotOrder.substr(0, teapotOrder.find(',')),
                      layoutRank = layoutOrder.substr(0, layoutOrder.find(','));
    EXPECT_EQ(teapotOrder, teapotRank + "," + teapotRank) << "the order row as the component's";
    EXPECT_EQ(layoutOrder, layoutRank + "," + layoutRank) << "the order row as the component's";
    // The host's stacking of the two on their spread layer: the layout object by its group.
    const std::vector<UID> layers = hostsim::HostLayout::GetSpreadLayers(db, host->Spreads(db).front());
    const auto stackIndex = [&](UID item) {
        UID up = item;
        while (std::find(layers.begin(), layers.end(), hostsim::HostLayout::GetParent(db, up)) == layers.end())
            up = hostsim::HostLayout::GetParent(db, up);
        const std::vector<UID> siblings = hostsim::HostLayout::GetChildren(db, hostsim::HostLayout::GetParent(db, up));
        return std::find(siblings.begin(), siblings.end(), up) - siblings.begin();
    };
    EXPECT_EQ(std::stoi(layoutRank) < std::stoi(teapotRank), stackIndex(layout.front()) < stackIndex(teapot.front()))
        << "the order as the host stacks them";
    EXPECT_NE(layoutRank + "," + teapotRank, "2,1") << "written anew";
    const auto images = [&](int32_t key) {
        return Query("SELECT group_concat(bvwbldkeyi) FROM (SELECT bvwbldkeyi FROM bvw WHERE bvwobjkeyi = " +
                     std::to_string(key) + " AND bvwkavkeyi = 19100200 ORDER BY bvwbldkeyi)");
    };
    EXPECT_EQ(images(kTeapot), "16100002");
    EXPECT_EQ(images(kStrawberryLayout), "16100001");
}

// The teapot's image marked no longer usable in the test's copy: "Put into doc." on the asset
// says so once and places nothing; the layout object put next has its story, and the placement
// trace names it; once saved, the asset's row is as it was and no row was added.
TEST_F(StrawberryWeekHostTest, AnExpiredAssetIsRefusedOnceAndLeavesTheNextPlacementWhole) {
    constexpr int32_t kTeapot = 19101002;
    OpenStrawberryWeek();
    ASSERT_FALSE(HasFatalFailure());
    const std::string teapotRow =
        "SELECT komplas || ',' || ifnull(komdokkeyi, 0) || ',' || komvnrs FROM kom WHERE komkeyi = 19101002";
    const std::string teapotBefore = Query(teapotRow), rowsBefore = Query("SELECT count(*) FROM kom");
    Sql("UPDATE bld SET bldnvls = 1 WHERE bldkeyi = 16100002");
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"-, Strawberries"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Teapot pi..."));
    host->RunIdle(kIdleStep);
    std::vector<std::string> shown;
    plugintest::AnswerDefault(*host, kMessageText, shown);
    const size_t logged = Log().size();
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPutIntoDocument));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(shown, std::vector<std::string>{"The asset can no longer be used."});
    plugintest::FailOnAlerts(*host);
    EXPECT_TRUE(ItemsOfComponent(db, kTeapot).empty()) << "nothing placed";
    EXPECT_EQ(Log(logged).find("\"Teapot picture\""), std::string::npos) << "refused before it was put";

    PutFromElementList(*host, u"Strawberr...");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ItemsOfComponent(db, kStrawberryLayout).size(), 2u);
    const std::vector<UID> story = ItemsOfComponent(db, kStrawberryStory);
    std::u16string text;
    for (UID item : ItemsOfComponent(db, kStrawberryLayout))
        if (const UID frameStory = hostsim::HostText::StoryOfFrame(db, item); frameStory != kInvalidUID)
            text += plugintest::StoryText(db, frameStory);
    EXPECT_EQ(text, u"Fresh strawberries from the region") << "the layout object's story";
    EXPECT_NE(Log(logged).find("CmdPutCompIntoDoc::PutIntoDoc(): putting component into doc \"Strawberry layout\", "
                               "key = (19101001,19100200), element \"Strawberries\" (19100800)"),
              std::string::npos)
        << Log(logged);

    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the save");
    EXPECT_EQ(Query(teapotRow), teapotBefore) << "the asset's row as it was";
    EXPECT_EQ(Query("SELECT count(*) FROM kom"), rowsBefore);
}

// An element layout of the document's template given to Strawberries in the test's copy shows
// under it in the element list. With the element placed and saved, "Put components into doc."
// on the layout node asks first; Cancel changes nothing; Yes takes the element's components out
// of the document, saves the modified document and applies the layout in one step named after it
// (the stand-in's layout has no raster components, so nothing comes back); saved, the layout
// object's row records it as no longer placed.
TEST_F(StrawberryWeekHostTest, TheElementLayoutNodeRelaysThePlacedElementAfterTheQuestion) {
    Sql("INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei, rafhofi, rafvofi, "
        "rafbfls) VALUES (19109001, 7700001, 0, 'Berry layout', 1, 40, 30, 0, 0, 0)");
    Sql("UPDATE pro SET prorafkeyi = 19109001 WHERE prokeyi = 19100800");
    OpenStrawberryWeek();
    ASSERT_FALSE(HasFatalFailure());
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"-, Strawberries"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPlaceElementComponents));
    host->RunIdle(kIdleStep);
    const size_t placed = ItemsOfComponent(db, kStrawberryLayout).size();
    ASSERT_EQ(placed, 2u);
    ASSERT_EQ(ItemsOfComponent(db, kStrawberryStory).size(), 1u);
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    const std::string placedRow = "SELECT komplas FROM kom WHERE komkeyi = 19101001 AND komkavkeyi = 19100200";
    ASSERT_EQ(Query(placedRow), "1");
    plugintest::FailOnAlerts(*host);

    // The double click that opens the node edits the element too: cancelled.
    host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, 0x603); });
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"-, Strawberries", 2));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"Berry layout"));
    host->RunIdle(kIdleStep);
    const std::string question = "Would you like to apply the element layout before placing components?";
    std::vector<std::string> shown;
    host->ScriptDo([&shown](IWindow *dialog) {
        shown.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText)));
        hostsim::user::PressCloseBox(dialog);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPlaceElementComponents));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(shown, std::vector<std::string>{question});
    EXPECT_EQ(ItemsOfComponent(db, kStrawberryLayout).size(), placed) << "cancelled";

    shown.clear();
    ASSERT_NO_FATAL_FAILURE(plugintest::ClickAnsweringDefault(*host, kElementList, kPlaceElementComponents,
                                                              kMessageText, shown, kIdleStep));
    EXPECT_EQ(shown, std::vector<std::string>{question}) << "one catalogue document: no variants question";
    plugintest::FailOnAlerts(*host);
    EXPECT_TRUE(ItemsOfComponent(db, kStrawberryLayout).empty()) << "unplaced";
    EXPECT_TRUE(ItemsOfComponent(db, kStrawberryStory).empty()) << "unplaced";
    EXPECT_EQ(psys::Utf16ToUtf8(hostsim::CommandProcessor::Get().GetUndoName(db).GetUTF16()), "Apply element layout");
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Query(placedRow), "2") << "recorded as no longer placed";
}

// The page items the layout selection holds.
std::set<UID> SelectedItems() {
    std::set<UID> selected;
    InterfacePtr<IConcreteSuiteSource> suites(hostsim::ui::ActiveSelection(), IConcreteSuiteSource::kDefaultIID);
    std::vector<IPMUnknown *> parts;
    if (suites)
        suites->GetConcreteSuites(ILayoutSelectionItems::kDefaultIID, parts);
    for (IPMUnknown *part : parts) {
        InterfacePtr<ILayoutSelectionItems> items(part, ILayoutSelectionItems::kDefaultIID);
        UIDList held;
        if (items)
            items->GetSelectedItems(held, 1, 0);
        for (int32_t i = 0; i < held.Length(); ++i)
            selected.insert(held[i]);
    }
    return selected;
}

// The sizes of the items, sorted.
std::vector<std::pair<double, double>> SizesOf(IDataBase *db, const std::vector<UID> &items) {
    std::vector<std::pair<double, double>> sizes;
    for (UID item : items) {
        const PMRect r = hostsim::HostLayout::GetPasteboardBounds(db, item);
        sizes.emplace_back(r.Width(), r.Height());
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

// The element's components placed by its button: "Select in document" selects the layout
// object once, by the group of its two slugged items, and the element's button each component
// once by its outermost item. Saved, the layout is read back from the page items into its blob:
// taken out of the document, saved and put in again from that blob, it brings the same frames,
// story and image. Saved, closed and opened again from the desktop, the components are on the
// same items with the same slugs and the copy texts under the same marks.
TEST_F(StrawberryWeekHostTest, PlacedComponentsAreFoundReadBackAndKeptOverASaveAndReopen) {
    OpenStrawberryWeek();
    ASSERT_FALSE(HasFatalFailure());
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"-, Strawberries"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kPlaceElementComponents));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host);
    const std::vector<UID> layout = ItemsOfComponent(db, kStrawberryLayout), copyBox = ItemsOfComponent(db, 19101003);
    ASSERT_EQ(layout.size(), 2u);
    ASSERT_EQ(copyBox.size(), 1u);

    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Strawberr..."));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kSelectInDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the selection");
    // The layout object's group, which holds exactly its two items.
    const UID group = hostsim::HostLayout::GetParent(db, layout.front());
    ASSERT_EQ(hostsim::HostLayout::GetParent(db, layout.back()), group);
    EXPECT_EQ(hostsim::HostLayout::GetChildren(db, group).size(), 2u);
    EXPECT_EQ(SelectedItems(), std::set<UID>{group}) << "the layout object once, by its group";
    ASSERT_TRUE(host->ClickInPanel(kElementList, kSelectElementComponents));
    host->RunIdle(kIdleStep);
    // Each placed component once, by its outermost item.
    std::set<UID> outermost;
    const std::vector<UID> layers = hostsim::HostLayout::GetSpreadLayers(db, host->Spreads(db).front());
    ForEachComponentItem(db, [&](UID uid, int32_t) {
        UID up = uid;
        while (std::find(layers.begin(), layers.end(), hostsim::HostLayout::GetParent(db, up)) == layers.end())
            up = hostsim::HostLayout::GetParent(db, up);
        outermost.insert(up);
    });
    EXPECT_EQ(outermost.size(), 4u) << "the layout object, the asset, the copy-text box and the story";
    EXPECT_EQ(SelectedItems(), outermost) << "the element's placed components";
    {
        InterfacePtr<ISelectionManager> selection(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
        ASSERT_TRUE(selection);
        selection->DeselectAll();
        host->RunIdle(kIdleStep);
    }
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"-, Strawberries"));
    host->RunIdle(kIdleStep);

    // Read back into its blob at the save, then placed again from it.
    std::vector<std::string> links;
    const auto imageLinks = [&](const std::vector<UID> &items) {
        std::vector<std::string> found;
        for (UID item : items)
            for (UID content : hostsim::HostLayout::GetChildren(db, item))
                if (const std::string link = hostsim::HostImages::GetLinkPath(db, content); !link.empty())
                    found.push_back(link.substr(link.find_last_of('/') + 1));
        return found;
    };
    const auto storyText = [&](const std::vector<UID> &items) {
        std::u16string text;
        for (UID item : items)
            if (const UID story = hostsim::HostText::StoryOfFrame(db, item); story != kInvalidUID)
                text += plugintest::StoryText(db, story);
        return text;
    };
    const auto sizes = SizesOf(db, layout);
    links = imageLinks(layout);
    const std::u16string text = storyText(layout);
    ASSERT_FALSE(links.empty());
    ASSERT_FALSE(text.empty());
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    const std::string blob = "SELECT count(*) FROM blo WHERE bloobjkeyi = 19101001 AND blotyps = 2 AND "
                             "blokavkeyi = 19100200";
    ASSERT_EQ(Query(blob), "1");
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Strawberr..."));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kRemoveFromDocument));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(ItemsOfComponent(db, kStrawberryLayout).empty());
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    PutFromElementList(*host, u"Strawberr...");
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<UID> again = ItemsOfComponent(db, kStrawberryLayout);
    EXPECT_EQ(SizesOf(db, again), sizes) << "the frames as read back";
    EXPECT_EQ(imageLinks(again), links);
    EXPECT_EQ(storyText(again), text);
    // Each save wrote the layout again: the slugs carry the row's version.
    const int32_t version =
        std::stoi(Query("SELECT komvnrs FROM kom WHERE komkeyi = 19101001 AND komkavkeyi = 19100200"));
    for (UID item : again)
        EXPECT_EQ(ComponentSlugOf(db, item),
                  (std::vector<int32_t>{kStrawberryLayout, 19100800, kNorth, 0, 2, version}));
    plugintest::FailOnAlerts(*host);

    // Saved, closed and opened again from the desktop: each component is on the same outermost
    // items with the same slug, and the copy texts under the same marks. The open's update keeps
    // the slug of a group's first member only; the group stays the component's one item.
    const auto placed = [&] {
        std::map<int32_t, std::pair<std::set<UID>, std::set<std::vector<int32_t>>>> found;
        ForEachComponentItem(db, [&](UID uid, int32_t key) {
            UID up = uid;
            while (std::find(layers.begin(), layers.end(), hostsim::HostLayout::GetParent(db, up)) == layers.end())
                up = hostsim::HostLayout::GetParent(db, up);
            found[key].first.insert(up);
            found[key].second.insert(ComponentSlugOf(db, uid));
        });
        return found;
    };
    const UID copyStory = hostsim::HostText::StoryOfFrame(db, copyBox.front());
    const std::vector<plugintest::Range> marks = plugintest::StoryMarks(db, copyStory, 1);
    ASSERT_EQ(marks.size(), 2u);
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    const auto before = placed();
    ASSERT_EQ(before.size(), 4u);
    ASSERT_TRUE(host->Close(db));
    host->RunIdle(kIdleStep);
    db = nullptr;
    std::ofstream(folder.Local("home/zentavia/zent-layout-app-cmd.txt"))
        << "cmd=OpenDoc&dvakey=" << kLayout << "&kavkey=" << kNorth << "\r\n";
    host->RunIdle(kIdleStep);
    host->RunIdle(5000);
    for (int i = 0; i < 6; ++i)
        host->RunIdle(kIdleStep);
    db = host->FrontDocument();
    ASSERT_NE(db, nullptr) << "opened again";
    plugintest::FailOnAlerts(*host, "the open");
    EXPECT_EQ(placed(), before);
    const std::vector<UID> layoutItems = ItemsOfComponent(db, kStrawberryLayout);
    ASSERT_EQ(layoutItems.size(), 1u) << "one slugged member";
    EXPECT_EQ(hostsim::HostLayout::GetChildren(db, hostsim::HostLayout::GetParent(db, layoutItems.front())).size(), 2u);
    const std::vector<UID> reopened = ItemsOfComponent(db, 19101003);
    ASSERT_EQ(reopened.size(), 1u);
    EXPECT_EQ(plugintest::StoryMarks(db, hostsim::HostText::StoryOfFrame(db, reopened.front()), 1), marks);
}

// A text frame the layout artist drew by hand, selected, and read back with the element list's
// "New from document": the "Read from document" dialog asks for the new component first, Cancel
// stores nothing; after OK the component is stored under the name typed there, for the
// element, its frame carries its slug, it is recorded placed, and the palettes are told of it
// (1031).
TEST_F(StrawberryWeekHostTest, AFrameDrawnByHandIsReadBackThroughTheDialogIntoANewComponent) {
    constexpr WidgetID kNewFromDocument = 0xAD543;
    OpenStrawberryWeek();
    ASSERT_FALSE(HasFatalFailure());
    const UID frame = host->TextFrame(db, host->LayerOf(db), PMRect(300, 300, 500, 400));
    ASSERT_NE(frame, kInvalidUID);
    ASSERT_TRUE(host->SelectItems(db, {frame}));
    host->RunIdle(kIdleStep);
    // The element chosen with the frame selected: the list offers to read the selection.
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"-, Strawberries"));
    host->RunIdle(kIdleStep);
    const std::string made = "SELECT komkeyi || ':' || komprokeyi FROM kom WHERE kombezc = 'Hand-made note'";

    std::vector<std::string> titles;
    const auto answer = [&](WidgetID button) {
        host->ScriptDo([&titles, button](IWindow *dialog) {
            InterfacePtr<IWindowTitle> shown(dialog, IWindowTitle::kDefaultIID);
            titles.push_back(shown ? psys::Utf16ToUtf8(shown->GetTitle().GetUTF16()) : "(no title)");
            hostsim::user::Type(dialog, kComponentName, u"Hand-made note");
            hostsim::user::Click(dialog, button);
        });
    };
    answer(kCancelButton);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kNewFromDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the cancelled read");
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the dialog was shown";
    EXPECT_EQ(Query(made), "") << "Cancel stores nothing";
    EXPECT_TRUE(ComponentSlugOf(db, frame).empty());

    answer(kOkButton);
    plugintest::PostedMessageLog posted;
    ASSERT_TRUE(posted.Watching());
    ASSERT_TRUE(host->SelectItems(db, {frame}));
    ASSERT_TRUE(host->ClickInPanel(kElementList, kNewFromDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the read");
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(titles, (std::vector<std::string>{"Read from document", "Read from document"}));
    const std::string row = Query(made);
    ASSERT_FALSE(row.empty()) << "stored under the dialog's name";
    const int32_t key = std::stoi(row.substr(0, row.find(':')));
    EXPECT_EQ(row.substr(row.find(':') + 1), "19100800") << "a component of the element";
    const std::vector<int32_t> slug = ComponentSlugOf(db, frame);
    ASSERT_FALSE(slug.empty());
    EXPECT_EQ(slug.front(), key);
    EXPECT_EQ(posted.Count(1031), 1) << ::testing::PrintToString(posted.Ids());
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the save");
    EXPECT_EQ(Query("SELECT komplas || ',' || komdokkeyi FROM kom WHERE komkeyi = " + std::to_string(key)),
              "1," + std::to_string(kDocument))
        << "recorded placed in the document";
}

// The placed teapot selected with a frame drawn by hand: the "Read from document" dialog offers
// the teapot in its assign list beside "New component" and says that the selection holds boxes
// of components; read into the teapot, no new component is made and both frames are the
// teapot's, now a layout object.
TEST_F(StrawberryWeekHostTest, AFrameReadWithAPlacedComponentCanBeReadIntoThatComponent) {
    constexpr int32_t kTeapot = 19101002, kStrawberries = 19100800;
    constexpr WidgetID kNewFromDocument = 0xAD543, kAssign = 0xAD52C, kInfo = 0xAD52A, kLocal = 0xAD526;
    OpenStrawberryWeek();
    ASSERT_FALSE(HasFatalFailure());
    PutFromElementList(*host, u"Teapot pi...");
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<UID> teapot = ItemsOfComponent(db, kTeapot);
    ASSERT_EQ(teapot.size(), 1u);
    const UID frame = host->TextFrame(db, host->LayerOf(db), PMRect(300, 300, 500, 400));
    ASSERT_NE(frame, kInvalidUID);
    ASSERT_TRUE(host->SelectItems(db, {teapot.front(), frame}));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"-, Strawberries"));
    host->RunIdle(kIdleStep);
    const std::string components = "SELECT count(*) FROM kom WHERE komprokeyi = " + std::to_string(kStrawberries);
    const std::string before = Query(components);

    std::vector<std::string> offered;
    std::string info, shownName;
    bool localShown = false, okEnabled = false;
    host->ScriptDo([&](IWindow *dialog) {
        InterfacePtr<IStringListControlData> list(hostsim::user::Find(dialog, kAssign),
                                                  IStringListControlData::kDefaultIID);
        for (int32_t i = 0; list && i < list->Length(); ++i)
            offered.push_back(psys::Utf16ToUtf8(list->GetString(i).GetUTF16()));
        info = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kInfo));
        hostsim::user::Choose(dialog, kAssign, 1);
        // The component read into shows its name and that it is local: OK needs nothing typed.
        shownName = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kComponentName));
        InterfacePtr<ITriStateControlData> local(hostsim::user::Find(dialog, kLocal),
                                                 ITriStateControlData::kDefaultIID);
        localShown = local && local->IsSelected();
        IControlView *ok = hostsim::user::Find(dialog, kOkButton);
        okEnabled = ok && ok->IsEnabled();
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kNewFromDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the read");
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the dialog was shown";
    EXPECT_EQ(offered, (std::vector<std::string>{"<New component>", "Teapot picture"}));
    EXPECT_EQ(shownName, "Teapot picture");
    EXPECT_TRUE(localShown) << "the teapot is local to the north variant";
    EXPECT_TRUE(okEnabled);
    EXPECT_EQ(info, "The selection contains boxes already belonging to components. You may read out the boxes as new "
                    "component or assign them to an existing component.");
    EXPECT_EQ(Query(components), before) << "no new component";
    for (const UID item : {teapot.front(), frame}) {
        const std::vector<int32_t> slug = ComponentSlugOf(db, item);
        ASSERT_EQ(slug.size(), 6u) << item;
        EXPECT_EQ(slug[0], kTeapot) << item;
        EXPECT_EQ(slug[2], kNorth) << item;
        EXPECT_EQ(slug[4], 2) << "a layout object now";
    }
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the save");
    EXPECT_EQ(Query(components), before);
    EXPECT_EQ(Query("SELECT komtyps FROM kom WHERE komkeyi = " + std::to_string(kTeapot) +
                    " AND komkavkeyi = " + std::to_string(kNorth)),
              "2");
}

// A text frame holding text, read back while the text tool is active: after the dialog the
// component is a copy text without frame, the frame's text is now the component's marked range,
// and the frame holding it became its copy-text box.
TEST_F(StrawberryWeekHostTest, AFramesTextReadBackWithTheTextToolBecomesACopyTextInItsPlace) {
    constexpr WidgetID kNewFromDocument = 0xAD543;
    constexpr ClassID kToolKind = 0x1D010, kTextTool = 0x1D303;
    // The document's template offers a copy-text template, which a copy text needs.
    Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, "
        "kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES "
        "(19109001, 0, 7700001, 0, 0, 'Field copy template', 1, 0, 0, 0, '', 1, 0, 0, 0, 0, 0, 0, '', '')");
    OpenStrawberryWeek();
    ASSERT_FALSE(HasFatalFailure());
    const UID frame = host->TextFrame(db, host->LayerOf(db), PMRect(300, 300, 500, 400));
    ASSERT_NE(frame, kInvalidUID);
    const UID story = host->StoryOf(db, frame);
    const std::u16string text = u"Sweet strawberries from the field.";
    ASSERT_TRUE(host->SetStoryText(db, story, text));
    ASSERT_TRUE(host->SelectItems(db, {frame}));
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
    host->RunIdle(kIdleStep);
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"-, Strawberries"));
    host->RunIdle(kIdleStep);
    host->ScriptDo([](IWindow *dialog) {
        hostsim::user::Type(dialog, kComponentName, u"Field copy");
        hostsim::user::Click(dialog, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kNewFromDocument));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the read");
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the dialog was shown";
    const std::string row =
        Query("SELECT komkeyi || ':' || komtyps || ':' || komlf1i FROM kom WHERE kombezc = 'Field copy'");
    ASSERT_FALSE(row.empty());
    const int32_t key = std::stoi(row.substr(0, row.find(':')));
    EXPECT_EQ(row.substr(row.find(':') + 1), "1:0") << "a copy text without frame";
    EXPECT_EQ(plugintest::StoryText(db, story), text) << "the component's text in the frame's place";
    const std::vector<plugintest::Range> marks = plugintest::StoryMarks(db, story, 1);
    ASSERT_EQ(marks.size(), 1u) << "one component mark";
    // The frame that holds it became its copy-text box, a component of the document's first
    // element, its page element.
    const std::vector<int32_t> box = ComponentSlugOf(db, frame);
    ASSERT_EQ(box.size(), 6u);
    EXPECT_NE(box[0], key);
    EXPECT_EQ(std::to_string(box[1]),
              Query("SELECT prokeyi FROM pro WHERE protyps = 2 AND promaskeyi = " + std::to_string(kDocument)));
    EXPECT_EQ(box[4], 4) << "a copy-text box";
}

// With the settings' box limit on (300 pt) the teapot's image, 640 x 480 pixels at 150 dpi
// (307.2 x 230.4 pt), gets a box limited to 300 pt across with its proportions, and the image is
// fitted into it by the component's fit action (2), as the placement trace says.
class TeapotBoxLimitHostTest : public StrawberryWeekHostTest {
protected:
    explicit TeapotBoxLimitHostTest(const char *limit) {
        m_profile.push_back({"Images", "BoxMaxSizeSet", "1"});
        m_profile.push_back({"Images", "BoxMaxSize", limit});
    }
    // The teapot put from the element list: the bounds of its one box and of the image inside.
    void PutTeapot(PMRect &box, PMRect &image) {
        PutFromElementList(*host, u"Teapot pi...");
        ASSERT_FALSE(HasFatalFailure());
        const std::vector<UID> teapot = ItemsOfComponent(db, 19101002);
        ASSERT_EQ(teapot.size(), 1u);
        box = hostsim::HostLayout::GetPasteboardBounds(db, teapot.front());
        const std::vector<UID> content = hostsim::HostLayout::GetChildren(db, teapot.front());
        ASSERT_EQ(content.size(), 1u) << "the image";
        image = hostsim::HostLayout::GetPasteboardBounds(db, content.front());
    }
};

class StrawberryWeekBoxLimitHostTest : public TeapotBoxLimitHostTest {
protected:
    StrawberryWeekBoxLimitHostTest() : TeapotBoxLimitHostTest("300") {}
};

TEST_F(StrawberryWeekBoxLimitHostTest, TheAssetsBoxKeepsToTheLargestBoxSizeAndTheImageIsFittedIntoIt) {
    OpenStrawberryWeek();
    ASSERT_FALSE(HasFatalFailure());
    const size_t logged = Log().size();
    PMRect box, image;
    ASSERT_NO_FATAL_FAILURE(PutTeapot(box, image));
    EXPECT_NEAR(box.Width(), 300.0, 1e-6);
    EXPECT_NEAR(box.Height(), 300.0 * 230.4 / 307.2, 1e-6);
    EXPECT_GE(image.Left(), box.Left() - 1e-6) << "fitted inside its box";
    EXPECT_GE(image.Top(), box.Top() - 1e-6);
    EXPECT_LE(image.Right(), box.Right() + 1e-6);
    EXPECT_LE(image.Bottom(), box.Bottom() + 1e-6);
    const std::string trace = Log(logged);
    EXPECT_NE(trace.find("Fit pict to new box with action 2"), std::string::npos) << trace;
}

// With a limit of 305 pt the teapot's image (307.2 x 230.4 pt) is over it by less than the
// tolerance: the box keeps the image's own size, and the image is fitted by the component's own
// fit action (3 in the test's copy), not the limit's 2.
class StrawberryWeekNearBoxLimitHostTest : public TeapotBoxLimitHostTest {
protected:
    StrawberryWeekNearBoxLimitHostTest() : TeapotBoxLimitHostTest("305") {}
};

TEST_F(StrawberryWeekNearBoxLimitHostTest, AnImageBarelyOverTheLargestBoxSizeKeepsItsOwnSizeAndFitAction) {
    Sql("UPDATE kom SET komlf3i = 3 WHERE komkeyi = 19101002 AND komkavkeyi = 19100200");
    OpenStrawberryWeek();
    ASSERT_FALSE(HasFatalFailure());
    const size_t logged = Log().size();
    PMRect box, image;
    ASSERT_NO_FATAL_FAILURE(PutTeapot(box, image));
    EXPECT_NEAR(box.Width(), 307.2, 1e-6);
    EXPECT_NEAR(box.Height(), 230.4, 1e-6);
    EXPECT_NEAR(image.Width(), box.Width(), 1e-6) << "the image fills its own box";
    EXPECT_NEAR(image.Height(), box.Height(), 1e-6);
    const std::string trace = Log(logged);
    EXPECT_NE(trace.find("Fit pict to new box with action 3"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("Fit pict to new box with action 2"), std::string::npos) << trace;
}

// Document compression on in the central settings: a component the template palette, the
// element list's "New component", the logo palette or a copy from the element browser made for
// the price list's own project variant leaves the price list marked, and its close asks the
// server to compress it, once; a global one leaves it unmarked. The logos: "Table marks" with a variant of the price
// list's variant type and one of none, both with the tag box's layout.
class CompressionAtCloseHostTest : public TemplatePaletteDragHostTest {
protected:
    static constexpr int32_t kMarkOfType = 14800273, kMarkOfNoType = 14800274, kWebTag = 23400098;
    static constexpr int32_t kPriceListVariantType = 16500031;
    static constexpr WidgetID kLocal = 0xAD526;
    void BeforeLogin() override {
        testsupport::RunSql(m_database, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                                        "'Compressor', 'CompressionEnabled', 'Y')");
        testsupport::RunSql(
            m_database,
            "INSERT INTO lgo (lgokeyi, lgoktykeyi, lgocltkeyi, lgobezc) VALUES (14800170, 16500001, 0, 'Table marks');"
            "INSERT INTO llz (llzlgokeyi, llzsubkeyi) VALUES (0, 14800170);"
            "INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvarakkeyi, lvabldkeyi, lvarkikeyi, lvabezc, lvavnrs, "
            "lvaspes, lvaislc, lvaflgi) VALUES (14800273, " +
                std::to_string(kPriceListVariantType) +
                ", 14800170, 0, 0, 0, 'Plate north', 1, 0, '', 0), (14800274, 0, 14800170, 0, 0, 0, 'Plate any', 1, 0, "
                "'', 0);"
                // A logo variant's layout is stored under its variant type.
                "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT k.key, 3, k.type, bloblob FROM "
                "blo, (SELECT 14800273 AS key, " +
                std::to_string(kPriceListVariantType) +
                " AS type UNION SELECT 14800274, 0) AS k WHERE bloobjkeyi = 23400010 AND blotyps = 1");
        // A template like the price tag box for the internet only (channel 1).
        testsupport::RunSql(
            m_database, "INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, "
                        "kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, "
                        "kypbfls, kypnlbc, kypovrc) SELECT 23400098, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, "
                        "'Web tag', kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, "
                        "1, kypifls, kypbfls, kypnlbc, kypovrc FROM kyp WHERE kypkeyi = 23400010;"
                        "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 23400098, blotyps, "
                        "blokavkeyi, bloblob FROM blo WHERE bloobjkeyi = 23400010 AND blotyps = 1");
        // The dinner set's local tables, named short for the browser's list, and a global board
        // of the dinner set with the tables' layout.
        testsupport::RunSql(m_database,
                            "UPDATE kom SET kombezc = 'Tables' WHERE komkeyi = 16570301;"
                            "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) "
                            "VALUES (16570399, 0, 16500101, 0, 'Board', 1, 0);"
                            "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 16570399, blotyps, 0, "
                            "bloblob FROM blo WHERE bloobjkeyi = 16570301 AND blotyps = 2");
    }
    // The new-component dialog of a logo drop as opened: its name, its local box and OK.
    struct LogoDialog {
        std::string name;
        bool local = false;
        bool ok = false;
    };
    // The table mark chosen in the logo palette and dropped onto the price list's page, the
    // new-component dialog the drop opens seen as opened and answered by answer (OK without one).
    void DropMark(const char16_t *mark, LogoDialog *seen = nullptr, const std::function<void(IWindow *)> &answer = {},
                  bool dialog = true) {
        constexpr WidgetID kLogos = 0xAD4E6, kLogoTree = 709917;
        ASSERT_NE(host->Panel(kLogos), nullptr) << host->DumpPanels();
        host->ShowPanel(kLogos);
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "the logo palette shown");
        // A variant of a variant type is listed with the type's name after its own.
        const auto listed = [&] {
            for (const std::u16string &text : host->DrawnTextsInPanel(kLogos, kLogoTree))
                if (text.rfind(mark, 0) == 0)
                    return text;
            return std::u16string();
        };
        // The double click opens the logo's editor, cancelled, and shows its variants.
        if (listed().empty()) {
            host->ScriptClick(kCancelButton);
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, u"Table marks", 2))
                << ::testing::PrintToString(host->DrawnTextsInPanel(kLogos, kLogoTree));
            host->RunIdle(kIdleStep);
        }
        const std::u16string row = listed();
        ASSERT_FALSE(row.empty()) << ::testing::PrintToString(host->DrawnTextsInPanel(kLogos, kLogoTree));
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, row));
        host->RunIdle(kIdleStep);
        SysPoint from{};
        ASSERT_TRUE(host->DrawnTextPointInPanel(kLogos, kLogoTree, row, from));
        InterfacePtr<IPanelControlData> parts(host->PanelWidget(kLogos, kLogoTree), IPanelControlData::kDefaultIID);
        IControlView *area = parts ? parts->FindWidget(kTreeArea, 9999) : nullptr;
        ASSERT_NE(area, nullptr);
        IControlView *page = hostsim::ui::LayoutViewOf(hostsim::HostDocuments::Get().GetWindow(db, 0));
        ASSERT_NE(page, nullptr);
        InterfacePtr<IControlView> window(hostsim::ui::HostDrawing::Get().WindowFor(page), IControlView::kDefaultIID);
        ASSERT_TRUE(window);
        const PMRect frame = window->GetFrame(), box = page->GetBBox();
        const SysPoint onto{int32_t(frame.Left() + box.Right() - 40),
                            int32_t(frame.Top() + (box.Top() + box.Bottom()) / 2)};
        if (dialog)
            host->ScriptDo([seen, answer](IWindow *dialog) {
                if (seen) {
                    seen->name = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kComponentName));
                    InterfacePtr<ITriStateControlData> ticked(hostsim::user::Find(dialog, kLocal),
                                                              ITriStateControlData::kDefaultIID);
                    seen->local = ticked && ticked->IsSelected();
                    IControlView *ok = hostsim::user::Find(dialog, kOkButton);
                    seen->ok = ok && ok->IsEnabled();
                }
                if (answer)
                    answer(dialog);
                else
                    hostsim::user::Click(dialog, kOkButton);
            });
        const hostsim::ui::DragOutcome outcome = host->DragAndDrop(area, from, {onto});
        EXPECT_TRUE(outcome.started && outcome.accepted && outcome.dropped)
            << outcome.started << outcome.accepted << outcome.dropped;
        host->RunIdle(kIdleStep);
    }
    // The price list opened with the dinner set current in the element list.
    void OpenWithDinnerSet() {
        OpenPriceList();
        ASSERT_FALSE(HasFatalFailure());
        host->ShowPanel(kElementList);
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
        host->RunIdle(kIdleStep);
    }
    // The component dialog answered with its local box as the case wants it.
    void AnswerComponentDialog(bool local, const std::function<void(IWindow *)> &also = {}) {
        host->ScriptDo([local, also](IWindow *dialog) {
            if (also)
                also(dialog);
            InterfacePtr<ITriStateControlData> ticked(hostsim::user::Find(dialog, kLocal),
                                                      ITriStateControlData::kDefaultIID);
            if (ticked && ticked->IsSelected() != local)
                hostsim::user::Click(dialog, kLocal);
            hostsim::user::Click(dialog, kOkButton);
        });
    }
    // The dinner set's rows made from the template or the logo variant: count and whether all
    // are local.
    std::string MadeRows(const std::string &where) {
        return Query("SELECT count(*) || ',' || ifnull(min(komkavkeyi <> 0), '-') FROM kom WHERE komprokeyi = " +
                     std::to_string(kDinnerSet) + " AND " + where);
    }
    // Saved and closed: the compression requests the close sent, for the price list only.
    void ClosedAndCompressed(bool compressed) {
        ASSERT_TRUE(host->Save(db));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "saved");
        ASSERT_EQ(s_standin->Control("soap clear"), "ok\n");
        // The variant information of a compressed document follows its compression.
        if (compressed)
            host->ScriptClick(kOkButton);
        ASSERT_TRUE(host->Close(db));
        db = nullptr;
        for (int i = 0; i < 2; ++i)
            host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "closed");
        const std::string compress = "CompressionAsyncService.compressDocument(";
        const std::string calls = s_standin->Control("soap calls");
        size_t found = 0;
        for (size_t at = calls.find(compress); at != std::string::npos; at = calls.find(compress, at + 1))
            ++found;
        EXPECT_EQ(found, compressed ? 1u : 0u) << calls;
        if (compressed)
            EXPECT_NE(calls.find(",docKey=" + std::to_string(kPriceList) + ")"), std::string::npos) << calls;
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "a dialog was not shown";
    }
    // Each case on a freshly opened price list.
    struct Case {
        const char *name;
        std::function<void()> act;
        bool compressed;
    };
    void RunCases(const std::vector<Case> &cases) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            ASSERT_NO_FATAL_FAILURE(OpenWithDinnerSet());
            ASSERT_NO_FATAL_FAILURE(c.act());
            plugintest::FailOnAlerts(*host, c.name);
            ASSERT_NO_FATAL_FAILURE(ClosedAndCompressed(c.compressed));
        }
    }
};

// "Put into document" of the template palette makes a component of the price tag template for the
// dinner set, local or global as the component dialog says.
TEST_F(CompressionAtCloseHostTest, ATemplatePutAsALocalComponentHasThePriceListCompressedAtClose) {
    host->ShowPanel(kPalette);
    host->RunIdle(kIdleStep);
    // The template's row chosen in the palette, "Put into document" and the dialog answered.
    const auto put = [&](const char16_t *row, int32_t tmpl, bool local, bool placed) {
        std::vector<std::u16string> shown = host->DrawnTextsInPanel(kPalette, kTree);
        if (std::find(shown.begin(), shown.end(), row) == shown.end())
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, u"Tableware boxes", 2));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kTree, row))
            << ::testing::PrintToString(host->DrawnTextsInPanel(kPalette, kTree));
        host->RunIdle(kIdleStep);
        const std::string kyp = "komkypkeyi = " + std::to_string(tmpl);
        const std::string before = Query("SELECT group_concat(komkeyi) FROM kom WHERE " + kyp);
        AnswerComponentDialog(local);
        ASSERT_TRUE(host->ClickInPanel(kPalette, kPutTemplate));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the component dialog was shown";
        const std::string made = kyp + " AND komkeyi NOT IN (" + (before.empty() ? "0" : before) + ")";
        EXPECT_EQ(MadeRows(made), local ? "1,1" : "1,0");
        const std::string key = Query("SELECT komkeyi FROM kom WHERE " + made);
        ASSERT_FALSE(key.empty());
        EXPECT_EQ(ItemsOfComponent(db, std::stoi(key)).empty(), !placed) << "placed only for print";
    };
    RunCases({
        {"a global component of the template", [&] { put(u"Price tag box", 23400010, false, true); }, false},
        {"a local component of the template", [&] { put(u"Price tag box", 23400010, true, true); }, true},
        // Made for the internet only, the component is not placed: the page stays as it was.
        {"a local component of a template not for print", [&] { put(u"Web tag", kWebTag, true, false); }, false},
    });
}

// "New component" of the element list, given the price tag template in the component dialog,
// makes the dinner set's component of it, local or global as the dialog says.
TEST_F(CompressionAtCloseHostTest, ANewLocalComponentOfTheElementListHasThePriceListCompressedAtClose) {
    const auto made = [&](bool local) {
        const std::u16string name = local ? u"Local tag" : u"Global tag";
        AnswerComponentDialog(local, [name](IWindow *dialog) {
            hostsim::user::Click(dialog, kTextWithBox);
            InterfacePtr<IStringListControlData> items(hostsim::user::Find(dialog, kComponentTemplate),
                                                       IStringListControlData::kDefaultIID);
            for (int32_t i = 0; items && i < items->Length(); ++i)
                if (items->GetString(i).GetUTF16() == u"Price tag box")
                    hostsim::user::Choose(dialog, kComponentTemplate, i);
            hostsim::user::Type(dialog, kComponentName, name);
        });
        ASSERT_TRUE(host->ClickInPanel(kElementList, kNewComponent));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the component dialog was shown";
        EXPECT_EQ(MadeRows("komkypkeyi = 23400010 AND kombezc = '" + psys::Utf16ToUtf8(name) + "'"),
                  local ? "1,1" : "1,0");
    };
    RunCases({
        {"a new global component", [&] { made(false); }, false},
        {"a new local component", [&] { made(true); }, true},
    });
}

// A table mark dropped from the logo palette onto the price list's page becomes the dinner set's
// logo component: local for the variant of the price list's variant type, global for the one of
// no type.
TEST_F(CompressionAtCloseHostTest, ALogoVariantOfTheDocumentsVariantTypeDroppedHasThePriceListCompressedAtClose) {
    const auto dropped = [&](const char16_t *mark, int32_t variant, bool local) {
        // The dialog offers the variant's name and, for the variant of a variant type, a local
        // component; OK takes both.
        LogoDialog seen;
        ASSERT_NO_FATAL_FAILURE(DropMark(mark, &seen));
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the new-component dialog was shown";
        EXPECT_EQ(seen.name, psys::Utf16ToUtf8(mark));
        EXPECT_EQ(seen.local, local);
        EXPECT_TRUE(seen.ok);
        const std::string rows = MadeRows("komtyps = 5 AND komlf1i = " + std::to_string(variant));
        EXPECT_EQ(rows, local ? "1,1" : "1,0");
        const std::string key =
            Query("SELECT komkeyi FROM kom WHERE komtyps = 5 AND komlf1i = " + std::to_string(variant));
        ASSERT_FALSE(key.empty());
        EXPECT_FALSE(ItemsOfComponent(db, std::stoi(key)).empty()) << "placed";
    };
    RunCases({
        {"a logo variant of no variant type", [&] { dropped(u"Plate any", kMarkOfNoType, false); }, false},
        {"a logo variant of the price list's variant type", [&] { dropped(u"Plate north", kMarkOfType, true); }, true},
    });
}

// The same table mark dropped twice for the dinner set: the second component's name is made
// unique among the dinner set's components.
TEST_F(CompressionAtCloseHostTest, ALogoVariantDroppedAgainGetsANameOfItsOwn) {
    ASSERT_NO_FATAL_FAILURE(OpenWithDinnerSet());
    std::vector<std::string> offered;
    for (int i = 0; i < 2; ++i) {
        LogoDialog seen;
        ASSERT_NO_FATAL_FAILURE(DropMark(u"Plate any", &seen));
        plugintest::FailOnAlerts(*host, "the drop");
        offered.push_back(seen.name + (seen.ok ? " ok" : " no ok"));
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"Plate any ok", "Plate any_1 ok"})) << "the dialog's name";
    EXPECT_EQ(
        Query("SELECT group_concat(kombezc, ' | ') FROM (SELECT kombezc FROM kom WHERE komtyps = 5 AND komlf1i = " +
              std::to_string(kMarkOfNoType) + " AND komprokeyi = " + std::to_string(kDinnerSet) + " ORDER BY kombezc)"),
        "Plate any | Plate any_1");
}

// The new-component dialog of a table mark dropped for the dinner set: cancelled, nothing is made
// and the page stays as it was; given the internet as its only channel, the component is made,
// not placed, and the user is told why.
TEST_F(CompressionAtCloseHostTest, ALogoDroppedIsMadeAsTheNewComponentDialogSays) {
    constexpr WidgetID kChannel = 0xAD525;
    constexpr int32_t kInternetOnly = 1;
    ASSERT_NO_FATAL_FAILURE(OpenWithDinnerSet());
    const std::string marks = "komtyps = 5 AND komlf1i = " + std::to_string(kMarkOfNoType);
    const size_t itemsBefore = host->Dump(db).size();
    ASSERT_NO_FATAL_FAILURE(
        DropMark(u"Plate any", nullptr, [](IWindow *dialog) { hostsim::user::Click(dialog, kCancelButton); }));
    plugintest::FailOnAlerts(*host, "the cancelled drop");
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the new-component dialog was shown";
    EXPECT_EQ(MadeRows(marks), "0,-");
    EXPECT_EQ(host->Dump(db).size(), itemsBefore) << "nothing placed";

    std::vector<std::string> told;
    ASSERT_NO_FATAL_FAILURE(DropMark(u"Plate any", nullptr, [&](IWindow *dialog) {
        hostsim::user::Choose(dialog, kChannel, kInternetOnly);
        hostsim::user::Click(dialog, kOkButton);
        plugintest::AnswerDefault(*host, kMessageText, told);
    }));
    plugintest::FailOnAlerts(*host, "the drop for the internet");
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(told, std::vector<std::string>{"The component is intended for internet only and cannot be placed in "
                                             "the document."});
    EXPECT_EQ(Query("SELECT kombezc || ':' || kompfls || ':' || komifls || ':' || komplas FROM kom WHERE " + marks),
              "Plate any:1:1:0");
    const std::string key = Query("SELECT komkeyi FROM kom WHERE " + marks);
    ASSERT_FALSE(key.empty());
    EXPECT_TRUE(ItemsOfComponent(db, std::stoi(key)).empty()) << "not placed";
}

// The settings' "show component settings dialog" off: a table mark dropped is made and placed
// without asking.
class LogoDropWithoutDialogHostTest : public CompressionAtCloseHostTest {
protected:
    LogoDropWithoutDialogHostTest() { m_profile.push_back({"General", "ShowCompSettingDlg", "0"}); }
};

TEST_F(LogoDropWithoutDialogHostTest, ATableMarkIsMadeAndPlacedWithoutTheDialog) {
    ASSERT_NO_FATAL_FAILURE(OpenWithDinnerSet());
    ASSERT_NO_FATAL_FAILURE(DropMark(u"Plate north", nullptr, {}, false));
    plugintest::FailOnAlerts(*host, "the drop");
    EXPECT_EQ(MadeRows("komtyps = 5 AND komlf1i = " + std::to_string(kMarkOfType) + " AND kombezc = 'Plate north'"),
              "1,1");
    const std::string key =
        Query("SELECT komkeyi FROM kom WHERE komtyps = 5 AND komlf1i = " + std::to_string(kMarkOfType));
    ASSERT_FALSE(key.empty());
    EXPECT_FALSE(ItemsOfComponent(db, std::stoi(key)).empty()) << "placed";
}

// A component of the dinner set dragged from the element browser onto the price list's page is
// made anew for the cutlery set, current in the element list: the copy of the local tables is
// local, the copy of the global board global.
TEST_F(CompressionAtCloseHostTest, ALocalComponentCopiedFromTheBrowserHasThePriceListCompressedAtClose) {
    constexpr WidgetID kBrowser = 0xAD4E5, kResultList = 0xAD515, kFind = 0xAD517, kListSwitch = 0xAD5B8,
                       kBrowserComponents = 0xAD5BA;
    const auto kind = [](int r) { return WidgetID(0xAD554 + 10 * r); };
    const auto op = [](int r) { return WidgetID(0xAD558 + 10 * r); };
    const auto text = [](int r) { return WidgetID(0xAD559 + 10 * r); };
    const auto values = [](int r) { return WidgetID(0xAD55A + 10 * r); };
    const auto addRow = [](int r) { return WidgetID(0xAD55C + 10 * r); };
    const auto choose = [&](WidgetID popup, const std::string &entry) {
        const std::vector<std::string> names = Entries(popup, kBrowser);
        const auto at = std::find(names.begin(), names.end(), entry);
        ASSERT_NE(at, names.end()) << entry << " in " << ::testing::PrintToString(names);
        ASSERT_TRUE(host->ChooseInPanel(kBrowser, popup, int32_t(at - names.begin())));
        host->RunIdle(kIdleStep);
    };
    const auto copied = [&](const char16_t *component, bool local) {
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"29, Cutlery set"));
        host->RunIdle(kIdleStep);
        ASSERT_NE(host->Panel(kBrowser), nullptr) << host->DumpPanels();
        host->ShowPanel(kBrowser);
        host->RunIdle(kIdleStep);
        // The dinner set found by its name among the tableware elements.
        ASSERT_NO_FATAL_FAILURE(choose(values(0), "Tableware"));
        // A second criteria row, "element name contains".
        if (IControlView *second = host->PanelWidget(kBrowser, kind(1)); !second || !second->IsVisible(true)) {
            ASSERT_TRUE(host->ClickInPanel(kBrowser, addRow(0)));
            host->RunIdle(kIdleStep);
        }
        ASSERT_NO_FATAL_FAILURE(choose(kind(1), "Element Name"));
        ASSERT_NO_FATAL_FAILURE(choose(op(1), "contains"));
        ASSERT_TRUE(host->TypeInPanel(kBrowser, text(1), u"Dinner"));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
        host->RunIdle(kIdleStep);
        // The list view, which shows the found element's components.
        if (IControlView *list = host->PanelWidget(kBrowser, kBrowserComponents); !list || !list->IsVisible(true)) {
            ASSERT_TRUE(host->ClickInPanel(kBrowser, kListSwitch));
            host->RunIdle(kIdleStep);
        }
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kResultList, u"Dinner set"))
            << ::testing::PrintToString(host->DrawnTextsInPanel(kBrowser, kResultList));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "the search");
        // The component clicked, then dragged: the drag takes the list's selection.
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kBrowserComponents, component))
            << ::testing::PrintToString(host->DrawnTextsInPanel(kBrowser, kBrowserComponents));
        host->RunIdle(kIdleStep);
        SysPoint from{};
        ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kBrowserComponents, component, from))
            << ::testing::PrintToString(host->DrawnTextsInPanel(kBrowser, kBrowserComponents));
        InterfacePtr<IPanelControlData> parts(host->PanelWidget(kBrowser, kBrowserComponents),
                                              IPanelControlData::kDefaultIID);
        IControlView *area = parts ? parts->FindWidget(kTreeArea, 9999) : nullptr;
        ASSERT_NE(area, nullptr);
        IControlView *page = hostsim::ui::LayoutViewOf(hostsim::HostDocuments::Get().GetWindow(db, 0));
        ASSERT_NE(page, nullptr);
        InterfacePtr<IControlView> window(hostsim::ui::HostDrawing::Get().WindowFor(page), IControlView::kDefaultIID);
        ASSERT_TRUE(window);
        const PMRect frame = window->GetFrame(), box = page->GetBBox();
        const SysPoint onto{int32_t(frame.Left() + box.Right() - 60),
                            int32_t(frame.Top() + (box.Top() + box.Bottom()) / 2)};
        // How the copies are made is asked once per profile, answered with the remembered choice.
        std::vector<std::string> asked;
        host->ScriptDo([&asked](IWindow *dialog) {
            asked.push_back(plugintest::DialogTexts(dialog));
            hostsim::user::PressDefault(dialog);
        });
        const hostsim::ui::DragOutcome outcome = host->DragAndDrop(area, from, {onto});
        EXPECT_TRUE(outcome.started && outcome.accepted && outcome.dropped)
            << outcome.started << outcome.accepted << outcome.dropped;
        host->RunIdle(kIdleStep);
        EXPECT_EQ(asked.size(), 1u) << ::testing::PrintToString(asked);
        const std::string rows =
            Query("SELECT count(*) || ',' || ifnull(min(komkavkeyi <> 0), '-') FROM kom WHERE komprokeyi = " +
                  std::to_string(kCutlerySet) + " AND kombezc = '" + psys::Utf16ToUtf8(component) + "'");
        EXPECT_EQ(rows, local ? "1,1" : "1,0") << "the cutlery set's copy";
    };
    RunCases({
        {"a copy of the global board", [&] { copied(u"Board", false); }, false},
        {"a copy of the local tables", [&] { copied(u"Tables", true); }, true},
    });
}

// A local text component of the dinner set with the tag box's layout.
class BoxCopyElementHostTest : public TemplatePaletteDragHostTest {
protected:
    static constexpr int32_t kTeaSet = 16500102, kDinnerTag = 16570398;
    void BeforeLogin() override {
        testsupport::RunSql(m_database,
                            "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, "
                            "komlf1i) VALUES (16570398, 16500011, 16500101, 0, 'Dinner tag', 1, 1, 1);"
                            "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 16570398, 2, 16500011, "
                            "bloblob FROM blo WHERE bloobjkeyi = 23400010 AND blotyps = 1");
    }
};

// A frame of the dinner set's tag duplicated on the price list, the cutlery set current: when the
// frame's slug names an element the session holds in no catalogue variant (the tea set, whose
// pages lie outside the price list, as after a paste from another document), the copy is a plain
// copy: nothing is asked and its placeholder marks are gone; when the slug names the dinner set,
// held by the price list, the user is asked, the copy is the dinner set's and its placeholder
// keeps its text.
TEST_F(BoxCopyElementHostTest, ABoxCopyOfAnElementTheSessionDoesNotHoldIsAPlainCopy) {
    OpenPriceList();
    ASSERT_FALSE(HasFatalFailure());
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"29, Cutlery set"));
    host->RunIdle(kIdleStep);
    struct Case {
        const char *name;
        int32_t component, element;
        int32_t madeFor; // 0: a plain copy
        const char *copyText;
    };
    const std::vector<Case> cases = {
        {"a slug of the tea set", kDinnerTag, kTeaSet, 0, "Name stale"},
        {"a slug of the dinner set", kDinnerTag, kDinnerSet, kDinnerSet, "Name stale"},
    };
    double top = 40;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The placed frame: the component's slug, the element name placeholder over "stale".
        const UID frame = host->TextFrame(db, host->LayerOf(db), PMRect(40, top, 240, top + 50));
        top += 140;
        ASSERT_NE(frame, kInvalidUID);
        plugintest::AddRecord(
            db, frame, Record(kComponentSlug).Int(c.component).Int(c.element).Int(kBase).Int(0).Short(1).Short(1));
        const UID story = host->StoryOf(db, frame);
        ASSERT_TRUE(host->SetStoryText(db, story, u"Name stale"));
        plugintest::MarkStory(db, story, Record(IxMarkType::PlhMark).Char('0').Char('C'), IxMarkType::PlhMark, 5, 5);
        const std::string before = Query("SELECT group_concat(komkeyi) FROM kom");
        std::vector<std::string> asked;
        if (c.madeFor != 0)
            plugintest::AnswerDefault(*host, kMessageText, asked);
        UIDList items(db);
        items.Append(frame);
        const UIDList copies = hostsim::HostLayout::Duplicate(items, 0, 70);
        ASSERT_EQ(copies.Length(), 1);
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, c.name);
        const std::string made =
            Query("SELECT group_concat(komkeyi || ':' || komprokeyi) FROM kom WHERE komkeyi NOT IN (" +
                  (before.empty() ? std::string("0") : before) + ")");
        if (c.madeFor == 0) {
            EXPECT_TRUE(asked.empty()) << ::testing::PrintToString(asked);
            EXPECT_EQ(made, "") << "no component made";
            EXPECT_TRUE(ComponentSlugOf(db, copies.At(0)).empty()) << "a plain copy";
            EXPECT_TRUE(plugintest::StoryMarks(db, host->StoryOf(db, copies.At(0)), IxMarkType::PlhMark).empty())
                << "its placeholder marks are gone";
        } else {
            EXPECT_EQ(asked, std::vector<std::string>{"Do you want to duplicate the component as well?"});
            ASSERT_FALSE(made.empty()) << "a new component";
            EXPECT_EQ(made.substr(made.find(':') + 1), std::to_string(c.madeFor)) << made;
            EXPECT_EQ(ItemsOfComponent(db, std::stoi(made)), std::vector<UID>{copies.At(0)}) << made;
        }
        EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(db, host->StoryOf(db, copies.At(0)))), c.copyText);
        EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(db, story)), "Name stale") << "the source keeps its text";
    }
}

} // namespace template_palette_drag_host_test
