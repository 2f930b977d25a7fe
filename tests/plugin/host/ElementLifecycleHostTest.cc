// The element data module's life cycle with the built plug-in in the headless host, the
// administrator logged in to a copy of the demo database: an element of the search results
// dragged onto the second page of the price list in front is copied there through the element
// service, after the copy dialog's OK; the placeholder palette at the caret in a placeholder,
// its variant selection and Apply; an element deleted from the element list, undone and redone.
// Only what the host, the database and the stand-in's calls hold is looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/document/startup/IInLibServiceData.h"
// The message manager's type lives in the plug-in: its inline readers are not type-checked here.
#pragma clang attribute push(__attribute__((no_sanitize("vptr"))), apply_to = function)
#include "ix/core/IxMsgEventManager.h"
#pragma clang attribute pop
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/text/TextFocuses.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "platform/hostsim/ui/UserActions.h"
#include "ix/storage/IxMarkType.h"
#include "tests/plugin/host/StoryMarkReader.h"
#include "platform/hostsim/ui/LayoutWindowViews.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/DialogTexts.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"

namespace element_lifecycle_host_test {

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;
// The element data module's messages: elements changed, elements deleted.
constexpr int32_t kElementsChanged = 1026, kElementsDeleted = 1028;

// The element search palette: its result list, Find, the list switch, the project types and the
// first criteria rows; a list's drawing area.
constexpr WidgetID kBrowser = 0xAD4E5, kResultList = 0xAD515, kFind = 0xAD517, kListSwitch = 0xAD5B8,
                   kListArea = 0xAD003;
constexpr WidgetID Kind(int r) { return 0xAD554 + 10 * r; }
constexpr WidgetID Operator(int r) { return 0xAD558 + 10 * r; }
constexpr WidgetID Text(int r) { return 0xAD559 + 10 * r; }
constexpr WidgetID Values(int r) { return 0xAD55A + 10 * r; }
constexpr WidgetID AddRow(int r) { return 0xAD55C + 10 * r; }
// The copy dialog's tabs and its general tab's switch for the components.
constexpr WidgetID kCopyRider = 0xAD501, kCopyComponents = 0xAD520;
// The demo's tableware price list: document, layout variant, variant file, project variant; the
// dinner set.
constexpr int32_t kPriceList = 16570100, kPriceListLayout = 16570200, kPriceListFile = 16570300, kBase = 16500011,
                  kDinnerSet = 16500101, kDinnerSetText = 16500300;
// The placeholder palette: its name, variant popup and value in that variant, the new value, the
// target list with its switch for all variants and its selection button, Apply.
constexpr WidgetID kPropertyEdit = 0xAD53B, kPlhName = 0xAD516, kPlhVariant = 0xAD518, kPlhVariantValue = 0xAD519,
                   kPlhValue = 0xAD521, kPlhAllVariants = 0xAD525, kPlhSelectVariants = 0xAD524, kPlhTargets = 0xAD523,
                   kPlhApply = 0xAD520;
// The element list palette: its tree, its delete and split buttons.
constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kDeleteElement = 0xAD530,
                   kSplitVariants = 0xAD55A, kMergeVariants = 0xAD55B;
constexpr int32_t kComponentSlug = 21;
// A dialog's OK and Cancel buttons.
constexpr WidgetID kDialogOk = 0x602, kDialogCancel = 0x603;
// The variant selection dialog's tree and the text of its choice.
constexpr WidgetID kVariantTree = 0xAD515, kVariantSelection = 0xAD517;

class ElementLifecycleHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_database = folder.Local("demo.db");
        ASSERT_NO_FATAL_FAILURE(plugintest::StartDeskWithPlugIn(folder, s_standin, m_database, kUser, kPassword,
                                                                VESK_PLUGIN_MODULE, m_env, host,
                                                                [this](const std::string &) {
                                                                    // Elements may be split: a
                                                                    // feature of the login.
                                                                    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, "
                                                                        "cnftagc, cnfvalc) VALUES ('VESK', "
                                                                        "'Elements', 'ElementSplitEnabled', '1')");
                                                                    BeforeLogin();
                                                                }));
        // The price list runs over two pages in this copy.
        Sql("UPDATE dok SET doksnli = 2 WHERE dokkeyi = 16570100");
        // The shared server evaluates placeholders and copies elements in this copy.
        ASSERT_EQ(s_standin->Control("soap placeholders-database=" + m_database), "ok\n");
        ASSERT_EQ(s_standin->Control("soap elements-database=" + m_database), "ok\n");
        for (int i = 0; i < 4; ++i)
            host->RunIdle(kIdleStep);
    }
    void TearDown() override {
        EXPECT_EQ(s_standin->Control("soap placeholders-database="), "ok\n");
        EXPECT_EQ(s_standin->Control("soap elements-database="), "ok\n");
        plugintest::EndDeskSession(host, db, m_env);
    }

    // What a test's own copy needs before the plug-in logs in.
    virtual void BeforeLogin() {}
    void Sql(const std::string &sql) { testsupport::RunSql(m_database, sql); }
    std::string Query(const std::string &sql) { return testsupport::QueryText(m_database, sql); }
    std::vector<std::string> Entries(WidgetID id) {
        std::vector<std::string> names;
        InterfacePtr<IStringListControlData> items(host->PanelWidget(kBrowser, id),
                                                   IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            names.push_back(psys::Utf16ToUtf8(items->GetString(i).GetUTF16()));
        return names;
    }
    void Choose(WidgetID popup, const std::string &entry) {
        const std::vector<std::string> names = Entries(popup);
        const auto at = std::find(names.begin(), names.end(), entry);
        ASSERT_NE(at, names.end()) << entry << " in " << ::testing::PrintToString(names);
        ASSERT_TRUE(host->ChooseInPanel(kBrowser, popup, int32_t(at - names.begin())));
        host->RunIdle(kIdleStep);
    }
    std::vector<std::string> Drawn(WidgetID id) {
        std::vector<std::string> texts;
        for (const std::u16string &text : host->DrawnTextsInPanel(kBrowser, id))
            texts.push_back(psys::Utf16ToUtf8(text));
        return texts;
    }
    IControlView *ListArea(WidgetID list) {
        InterfacePtr<IPanelControlData> parts(host->PanelWidget(kBrowser, list), IPanelControlData::kDefaultIID);
        return parts ? parts->FindWidget(kListArea, 9999) : nullptr;
    }
    // A point inside the page the front document's first layout window shows.
    bool OnTheShownPage(SysPoint &onto) {
        IControlView *page = hostsim::ui::LayoutViewOf(hostsim::HostDocuments::Get().GetWindow(db, 0));
        InterfacePtr<IControlView> window(page ? hostsim::ui::HostDrawing::Get().WindowFor(page) : nullptr,
                                          IControlView::kDefaultIID);
        if (!window)
            return false;
        const PMRect frame = window->GetFrame(), box = page->GetBBox();
        onto = SysPoint{int32_t(frame.Left() + box.Left() + 80), int32_t(frame.Top() + box.Top() + 120)};
        return true;
    }
    // The price list opened from the desktop with a second spread of one page.
    void OpenPriceList() {
        IDataBase *built = host->NewDocument("Tableware prices");
        ASSERT_NE(built, nullptr);
        ASSERT_NE(host->AddSpread(built, 1), kInvalidUID);
        plugintest::AddDocumentRecord(built, plugintest::Record(20)
                                                 .Int(kPriceList)
                                                 .Int(kPriceListLayout)
                                                 .Int(kPriceListFile)
                                                 .Int(kBase)
                                                 .Short(1));
        ASSERT_NO_FATAL_FAILURE(
            plugintest::OpenFromDesktop(*host, folder, s_standin, built, kPriceListFile, kPriceListLayout, kBase, db));
        ASSERT_NE(db, nullptr) << "the price list did not open";
    }
    // The tableware project's elements whose names contain the text, found in the browser.
    void FindTableware(const std::u16string &text) {
        host->ShowPanel(kBrowser);
        host->RunIdle(kIdleStep);
        ASSERT_NO_FATAL_FAILURE(Choose(Values(0), "Tableware"));
        ASSERT_TRUE(host->ClickInPanel(kBrowser, AddRow(0)));
        host->RunIdle(kIdleStep);
        ASSERT_NO_FATAL_FAILURE(Choose(Kind(1), "Element Name"));
        ASSERT_NO_FATAL_FAILURE(Choose(Operator(1), "contains"));
        ASSERT_TRUE(host->TypeInPanel(kBrowser, Text(1), text));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kListSwitch));
        host->RunIdle(kIdleStep);
    }
    // A widget's text in the placeholder palette.
    std::string PaletteText(WidgetID id) {
        InterfacePtr<ITextControlData> data(host->PanelWidget(kPropertyEdit, id), ITextControlData::kDefaultIID);
        return data ? psys::Utf16ToUtf8(data->GetString().GetUTF16()) : "<none>";
    }
    // A popup's or list's entries in the placeholder palette, the selected one in brackets.
    std::vector<std::string> PaletteEntries(WidgetID id) {
        std::vector<std::string> entries;
        IControlView *view = host->PanelWidget(kPropertyEdit, id);
        InterfacePtr<IStringListControlData> list(view, IStringListControlData::kDefaultIID);
        InterfacePtr<IListSelection> selection(view, IListSelection::kDefaultIID);
        for (int32_t i = 0; list && i < list->Length(); ++i) {
            const std::string text = psys::Utf16ToUtf8(list->GetString(i).GetUTF16());
            entries.push_back(selection && i == selection->GetSelected() ? "[" + text + "]" : text);
        }
        return entries;
    }
    // The tableware project's variant with its copy of the price list; with the dinner set's row
    // when it holds the element.
    void AddVariant(int32_t key, const char *name, bool withDinnerSet, int32_t element = kDinnerSet,
                    int32_t type = 16500031) {
        Sql("INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (" +
            std::to_string(key) + ", 16500010, " + std::to_string(type) + ", 16500011, '" + name + "', 0)");
        Sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, "
            "dokvgbkeyi, dokdvakeyi) SELECT dokkeyi, " +
            std::to_string(key) +
            ", dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi FROM dok WHERE "
            "dokkeyi = 16570100 AND dokkavkeyi = 16500011");
        if (withDinnerSet)
            Sql("CREATE TEMP TABLE IF NOT EXISTS dinner AS SELECT * FROM pro WHERE 0; DELETE FROM dinner; "
                "INSERT INTO dinner SELECT * FROM pro WHERE prokeyi = " + std::to_string(element) +
                " AND prokavkeyi = 16500011; "
                "UPDATE dinner SET prokavkeyi = " + std::to_string(key) + "; INSERT INTO pro SELECT * FROM dinner");
    }
    // A text frame on the first page reading the dinner set's name in its element-name
    // placeholder, inside the dinner set's text component; the text tool at a caret in it.
    // A group element's name placeholder names its sub-element by its index. The caret at 4, or
    // the placeholder's whole text selected.
    UID PlaceholderStory(const std::u16string &text = u"Dinner set", int32_t element = kDinnerSet,
                         const plugintest::Record &mark = plugintest::Record(IxMarkType::PlhMark).Char('0').Char('C'),
                         bool whole = false) {
        const UID frame = host->TextFrame(db, host->LayerOf(db), PMRect(0, 0, 300, 100));
        const UID story = host->StoryOf(db, frame);
        const int32_t length = int32_t(text.size());
        EXPECT_TRUE(host->SetStoryText(db, story, text));
        plugintest::MarkStory(db, story, plugintest::Record(IxMarkType::KomMark).Int(kDinnerSetText).Int(element)
                                             .Int(kBase).Short(1), IxMarkType::KomMark, 0, length);
        plugintest::MarkStory(db, story, mark, IxMarkType::PlhMark, 0, length);
        hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x1D303);
        if (whole)
            hostsim::ui::SelectText(UIDRef(db, story), 0, length);
        else
            hostsim::ui::SelectText(UIDRef(db, story), 4, 4);
        host->RunIdle(kIdleStep);
        return story;
    }
    std::vector<std::string> ElementEntries() {
        std::vector<std::string> texts;
        for (const std::u16string &text : host->DrawnTextsInPanel(kElementList, kElementTree))
            texts.push_back(psys::Utf16ToUtf8(text));
        return texts;
    }
    bool Listed(const std::string &entry) {
        const std::vector<std::string> entries = ElementEntries();
        return std::find(entries.begin(), entries.end(), entry) != entries.end();
    }
    // The ids of the element messages the plug-in's session holds queued, not yet delivered,
    // in their order.
    __attribute__((no_sanitize("vptr"))) static std::vector<int32_t> QueuedElementMessages() {
        IPMUnknown *session = GetExecutionContextSession();
        InterfacePtr<IInLibServiceData> services(
            session ? static_cast<IInLibServiceData *>(session->QueryInterface(IInLibServiceData::kDefaultIID))
                    : nullptr);
        IxMsgEventManager *messages = services ? services->GetMsgEventManager() : nullptr;
        std::vector<int32_t> ids;
        for (int32_t i = 0; messages && i < messages->GetQueuedCount(); ++i)
            if (messages->GetQueuedId(i) == kElementsChanged || messages->GetQueuedId(i) == kElementsDeleted)
                ids.push_back(messages->GetQueuedId(i));
        return ids;
    }
    static int32_t Queued(int32_t id) {
        const std::vector<int32_t> ids = QueuedElementMessages();
        return int32_t(std::count(ids.begin(), ids.end(), id));
    }
    // The element service's calls since the last look.
    std::vector<std::string> ElementCalls() {
        std::vector<std::string> out;
        for (const std::string &call : s_standin->TakeSoapCalls())
            if (call.rfind("ElementServiceNG.", 0) == 0)
                out.push_back(call);
        return out;
    }

    testsupport::TempFolder folder{"vesk-element-lifecycle-host"};
    std::string m_database;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
    IDataBase *db = nullptr;
};

// The dinner set dragged from the result list onto the price list's second page: the browser
// hands it to the element data module (message 1113), whose copy asks the copy dialog; its OK
// sends one copy request for the dinner set into the document's variant, and the database holds
// a new element of that name with the dinner set's components.
TEST_F(ElementLifecycleHostTest, AnElementDroppedOnTheSecondPageIsCopiedThereAfterTheCopyDialog) {
    ASSERT_NO_FATAL_FAILURE(OpenPriceList());
    const std::vector<UID> spreads = host->Spreads(db);
    ASSERT_EQ(spreads.size(), 2u);
    const std::vector<UID> second = host->Pages(db, spreads[1]);
    ASSERT_EQ(second.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(FindTableware(u"Dinner"));
    plugintest::FailOnAlerts(*host, "the search");
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kResultList, u"Dinner set"))
        << ::testing::PrintToString(Drawn(kResultList));
    host->RunIdle(kIdleStep);
    // The second spread shown in the front window.
    ASSERT_TRUE(host->ShowPage(db, second[0]));
    IControlView *view = hostsim::ui::LayoutViewOf(hostsim::HostDocuments::Get().GetWindow(db, 0));
    ASSERT_NE(view, nullptr);
    hostsim::ui::ShowSpread(view, UIDRef(db, spreads[1]));
    host->RunIdle(kIdleStep);

    const std::string before = Query("SELECT MAX(prokeyi) FROM pro");
    s_standin->TakeSoapCalls();
    SysPoint from{}, onto{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kResultList, u"Dinner set", from))
        << ::testing::PrintToString(Drawn(kResultList));
    ASSERT_NE(ListArea(kResultList), nullptr);
    ASSERT_TRUE(OnTheShownPage(onto));
    std::vector<std::string> asked;
    bool componentsTicked = false;
    host->ScriptDo([&](IWindow *dialog) {
        asked.push_back(plugintest::DialogTexts(dialog));
        // The general tab's "copy components", then OK.
        componentsTicked = hostsim::user::SelectTab(dialog, kCopyRider, 1) && hostsim::user::Click(dialog, kCopyComponents);
        hostsim::user::PressDefault(dialog);
    });
    const hostsim::ui::DragOutcome done = host->DragAndDrop(ListArea(kResultList), from, {onto});
    EXPECT_TRUE(done.started);
    EXPECT_TRUE(done.accepted);
    EXPECT_TRUE(done.dropped);
    for (int i = 0; i < 3; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the copy dialog was not shown";
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(componentsTicked);
    EXPECT_EQ(asked[0].rfind("Copy / move elements", 0), 0u) << asked[0];
    const std::vector<std::string> calls = ElementCalls();
    ASSERT_EQ(calls.size(), 1u) << ::testing::PrintToString(calls);
    EXPECT_NE(calls[0].find("prokeyi=16500101,proKavkey=16500011,targetKavkeys=16500011"), std::string::npos)
        << calls[0];
    const std::string made = Query("SELECT prokeyi FROM pro WHERE prokeyi > " + before + " AND probezc = 'Dinner set'");
    ASSERT_FALSE(made.empty()) << "no copy in the database";
    EXPECT_EQ(Query("SELECT COUNT(*) FROM kom WHERE komprokeyi = " + made),
              Query("SELECT COUNT(*) FROM kom WHERE komprokeyi = " + std::to_string(kDinnerSet)))
        << "its components came along";
    plugintest::FailOnAlerts(*host, "the copy");
    // Saved: the copy's row holds the second page and a point on it (16.16 on the pasteboard).
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    const PMRect page = hostsim::HostLayout::GetPasteboardBounds(db, second[0]);
    const std::string position = Query("SELECT prosnrs || ' ' || propoxi || ' ' || propoyi FROM pro WHERE prokeyi = " + made);
    int32_t pageNumber = 0;
    double x = 0, y = 0;
    std::istringstream(position) >> pageNumber >> x >> y;
    EXPECT_EQ(pageNumber, 2) << position;
    EXPECT_TRUE(page.PointIn(PMPoint(x / 65536, y / 65536))) << position;
    plugintest::FailOnAlerts(*host, "the save");
}


// The caret in the dinner set's name placeholder of a price list whose project has the dinner set
// in three of its four variants: the placeholder palette describes it and shows the name in the
// document's variant with the three variants in name order; the variant selection shows its two
// roots; "Neu" typed, "All project variants"
// and Apply write the name into those three rows only, the story shows it and the selection
// covers the placeholder again; Apply again with the same value writes nothing. A user field the
// type keeps from editing is shown closed.
TEST_F(ElementLifecycleHostTest, ThePlaceholderPaletteShowsAndAppliesTheElementNameAtTheCaret) {
    AddVariant(16500012, "Tableware north", true);
    AddVariant(16500013, "Tableware west", true);
    AddVariant(16500014, "Tableware east", false);
    // The element type's name is kept per variant, editable.
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos) "
        "VALUES (16500021, 2, 'probezc', 0, 'Element name', 1, 4, 200, 0)");
    // The project type gives its documents a first user field.
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos) "
        "VALUES (16500001, 0, 'dokvf1c', 0, 'Season', 1, 4, 40, 0)");
    ASSERT_NO_FATAL_FAILURE(OpenPriceList());
    ASSERT_NE(host->Panel(kPropertyEdit), nullptr) << host->DumpPanels();
    host->ShowPanel(kPropertyEdit);
    host->RunIdle(kIdleStep);
    const UID story = PlaceholderStory(u"Dinner set", kDinnerSet,
                                       plugintest::Record(IxMarkType::PlhMark).Char('0').Char('C'), true);
    plugintest::FailOnAlerts(*host, "the caret in the placeholder");
    EXPECT_NE(PaletteText(kPlhName), "") << "no description";
    EXPECT_EQ(PaletteText(kPlhVariantValue), "Dinner set");
    EXPECT_EQ(PaletteEntries(kPlhVariant),
              (std::vector<std::string>{"[Tableware base]", "Tableware north", "Tableware west"}));
    EXPECT_EQ(PaletteText(kPlhTargets), "Tableware base") << "the first target";

    // The variant selection over the project's variants: the tree's two roots first; OK keeps
    // the document's variant type chosen, which the three variants share.
    std::vector<std::string> nodes;
    host->ScriptDo([&](IWindow *dialog) {
        for (const std::u16string &text : hostsim::user::DrawnTexts(dialog, kVariantTree))
            nodes.push_back(psys::Utf16ToUtf8(text));
        hostsim::user::PressDefault(dialog);
    });
    ASSERT_TRUE(host->ClickInPanel(kPropertyEdit, kPlhSelectVariants));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the variant selection was not shown";
    ASSERT_GE(nodes.size(), 2u) << ::testing::PrintToString(nodes);
    EXPECT_EQ(nodes[0], "Variant groups") << ::testing::PrintToString(nodes);
    EXPECT_EQ(nodes[1], "All variants") << ::testing::PrintToString(nodes);
    EXPECT_EQ(PaletteText(kPlhTargets), "Tableware base, Tableware north, Tableware west");

    ASSERT_TRUE(host->TypeInPanel(kPropertyEdit, kPlhValue, u"Neu"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kPropertyEdit, kPlhAllVariants));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(PaletteText(kPlhTargets), "Tableware base, Tableware north, Tableware west");
    ASSERT_TRUE(host->PanelWidget(kPropertyEdit, kPlhApply)->IsEnabled());
    ASSERT_EQ(Queued(kElementsChanged), 0);
    ASSERT_TRUE(host->ClickInPanel(kPropertyEdit, kPlhApply));
    EXPECT_EQ(Queued(kElementsChanged), 1) << "one element change for the palettes";
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(Queued(kElementsChanged), 0) << "delivered";
    plugintest::FailOnAlerts(*host, "Apply");
    EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(db, story)), "Neu");
    EXPECT_EQ(PaletteText(kPlhVariantValue), "Neu") << "the palette shows the stored value";
    EXPECT_EQ(hostsim::TextFocuses::Of(db, story), (std::vector<std::pair<int32_t, int32_t>>{{0, 3}}))
        << "the placeholder selected again";
    // The element rows are written with the document.
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the save");
    EXPECT_EQ(Query("SELECT group_concat(prokavkeyi || '=' || probezc, ' ') FROM (SELECT * FROM pro WHERE prokeyi = "
                    "16500101 ORDER BY prokavkeyi)"),
              "16500011=Neu 16500012=Neu 16500013=Neu");
    const std::string changed = Query("SELECT COUNT(*) FROM pro WHERE probezc = 'Neu'");
    ASSERT_TRUE(host->ClickInPanel(kPropertyEdit, kPlhApply) || !host->PanelWidget(kPropertyEdit, kPlhApply)->IsEnabled());
    EXPECT_EQ(Queued(kElementsChanged), 0) << "the same value posts nothing";
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM pro WHERE probezc = 'Neu'"), changed);

    // The dinner set's pattern, a user field its type does not let anyone edit: described and
    // shown, with neither the value nor Apply open.
    PlaceholderStory(u"Willow", kDinnerSet, plugintest::Record(IxMarkType::PlhMark).Char('0').Char('K'));
    plugintest::FailOnAlerts(*host, "the caret in the pattern");
    EXPECT_EQ(PaletteText(kPlhName), "Pattern");
    EXPECT_EQ(PaletteText(kPlhVariantValue), "Willow");
    EXPECT_FALSE(host->PanelWidget(kPropertyEdit, kPlhValue)->IsEnabled());
    EXPECT_FALSE(host->PanelWidget(kPropertyEdit, kPlhApply)->IsEnabled());

    // The document's user field: Apply gives it to the price list's own record, its
    // placeholder shows it and the save stores it.
    const UID season = PlaceholderStory(u"Summer", kDinnerSet,
                                        plugintest::Record(IxMarkType::PlhMark).Char('7').Char('a'), true);
    plugintest::FailOnAlerts(*host, "the caret in the document field");
    EXPECT_EQ(PaletteText(kPlhName), "Season");
    ASSERT_TRUE(host->TypeInPanel(kPropertyEdit, kPlhValue, u"Autumn"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->PanelWidget(kPropertyEdit, kPlhApply)->IsEnabled());
    ASSERT_TRUE(host->ClickInPanel(kPropertyEdit, kPlhApply));
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "Apply to the document field");
    EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(db, season)), "Autumn");
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the save");
    EXPECT_EQ(Query("SELECT ifnull(dokvf1c, '') FROM dok WHERE dokkeyi = 16570100 AND dokkavkeyi = 16500011"),
              "Autumn");
}

// The tea set is a group element: its name placeholder "+" with the group index 1 shows its
// second part, the saucer. The element type defines no name, so the name is shared by every
// variant: the one variant entry "<all>", no targets to choose; Apply renames the saucer itself.
// In an element that is no group the placeholder is empty and so is the palette.
TEST_F(ElementLifecycleHostTest, TheGroupElementPlaceholderShowsItsPartWithTheSharedTarget) {
    constexpr int32_t kTeaSet = 16500102;
    ASSERT_NO_FATAL_FAILURE(OpenPriceList());
    // The caret first: the palette reads it when it is shown the first time.
    const UID story =
        PlaceholderStory(u"Saucer", kTeaSet, plugintest::Record(IxMarkType::PlhMark).Char('+').Char('C').Short(1));
    host->ShowPanel(kPropertyEdit);
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the caret in the placeholder");
    EXPECT_NE(PaletteText(kPlhName), "") << "no description";
    EXPECT_EQ(PaletteText(kPlhVariantValue), "Saucer");
    EXPECT_EQ(PaletteEntries(kPlhVariant), std::vector<std::string>{"[<all>]"});
    EXPECT_EQ(PaletteText(kPlhTargets), "");
    EXPECT_FALSE(host->PanelWidget(kPropertyEdit, kPlhSelectVariants)->IsEnabled());

    ASSERT_TRUE(host->TypeInPanel(kPropertyEdit, kPlhValue, u"Neu"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->PanelWidget(kPropertyEdit, kPlhApply)->IsEnabled());
    ASSERT_TRUE(host->ClickInPanel(kPropertyEdit, kPlhApply));
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "Apply");
    EXPECT_EQ(psys::Utf16ToUtf8(plugintest::StoryText(db, story)), "Neu");
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the save");
    EXPECT_EQ(Query("SELECT group_concat(prokeyi || '=' || probezc, ' ') FROM (SELECT * FROM pro WHERE prokeyi IN "
                    "(16500102, 16500111, 16500112, 16500113) ORDER BY prokeyi)"),
              "16500102=Tea set 16500111=Cup 16500112=Neu 16500113=Pot");

    // The same placeholder in the dinner set, which is no group element, shows nothing: the
    // palette empties and offers no Apply.
    PlaceholderStory(u"Dinner set", kDinnerSet, plugintest::Record(IxMarkType::PlhMark).Char('+').Char('C').Short(0));
    plugintest::FailOnAlerts(*host, "the caret in the empty placeholder");
    EXPECT_EQ(PaletteText(kPlhName), "");
    EXPECT_EQ(PaletteText(kPlhVariantValue), "");
    EXPECT_FALSE(host->PanelWidget(kPropertyEdit, kPlhApply)->IsEnabled());
}

// The dinner set deleted from the element list: the delete dialog's OK runs the undoable
// command, the list drops it; undo brings it back, redo deletes it again, and the saved
// document leaves it deleted in the database, its other elements untouched.
TEST_F(ElementLifecycleHostTest, AnElementDeletedFromTheListComesBackWithUndoAndGoesAgainWithRedo) {
    // The cutlery set also in a coast variant of its own type; one of its components placed.
    constexpr int32_t kCutlerySet = 16500103, kCutlerySetText = 16500301;
    Sql("INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (16509031, 16500001, 0, 0, "
        "'Tableware coast')");
    AddVariant(16500015, "Tableware coast", true, kCutlerySet, 16509031);
    ASSERT_NO_FATAL_FAILURE(OpenPriceList());
    const UID placed = host->TextFrame(db, host->LayerOf(db), PMRect(0, 200, 200, 260));
    ASSERT_NE(placed, kInvalidUID);
    plugintest::AddRecord(db, placed, plugintest::Record(kComponentSlug).Int(kCutlerySetText).Int(kCutlerySet)
                                          .Int(kBase).Int(0).Short(0).Short(1));
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"))
        << ::testing::PrintToString(ElementEntries());
    host->RunIdle(kIdleStep);
    const int32_t stepsBefore = hostsim::CommandProcessor::Get().CountUndoSteps(db);
    const std::string others = Query("SELECT group_concat(prokeyi || ':' || ifnull(prodels, 0)) FROM (SELECT * FROM pro "
                                     "WHERE prokavkeyi = 16500011 AND prokeyi <> 16500101 ORDER BY prokeyi)");
    // The dialog's default is Cancel: OK is clicked.
    std::vector<std::string> asked;
    host->ScriptDo([&](IWindow *dialog) {
        asked.push_back(plugintest::DialogTexts(dialog));
        hostsim::user::Click(dialog, kDialogOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kDeleteElement));
    // One deletion and one change: the list's store of the remaining elements posts the change
    // again after the command's deletion, and a change queued earlier is dropped.
    EXPECT_EQ(QueuedElementMessages(), (std::vector<int32_t>{kElementsDeleted, kElementsChanged}));
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the delete dialog was not shown";
    ASSERT_EQ(asked.size(), 1u);
    plugintest::FailOnAlerts(*host, "the delete");
    EXPECT_FALSE(Listed("AB, Dinner set")) << ::testing::PrintToString(ElementEntries());

    // Two steps: the deletion, then the list storing the remaining elements renumbered.
    const int32_t steps = hostsim::CommandProcessor::Get().CountUndoSteps(db);
    EXPECT_EQ(steps, stepsBefore + 2);
    for (int32_t i = stepsBefore; i < steps; ++i)
        ASSERT_TRUE(host->Undo(db));
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_TRUE(Listed("AB, Dinner set")) << ::testing::PrintToString(ElementEntries());
    for (int32_t i = stepsBefore; i < steps; ++i)
        ASSERT_TRUE(host->Redo(db));
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_FALSE(Listed("AB, Dinner set")) << ::testing::PrintToString(ElementEntries());
    plugintest::FailOnAlerts(*host, "undo and redo");

    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the save");
    EXPECT_NE(Query("SELECT ifnull(prodels, 0) FROM pro WHERE prokeyi = 16500101 AND prokavkeyi = 16500011"), "0");
    EXPECT_EQ(Query("SELECT group_concat(prokeyi || ':' || ifnull(prodels, 0)) FROM (SELECT * FROM pro WHERE "
                    "prokavkeyi = 16500011 AND prokeyi <> 16500101 ORDER BY prokeyi)"),
              others);

    // "Split element variants" on the cutlery set: the variant selection offers its two variant
    // types; the region's, the document's own variant, is split off through the service, and the
    // placed component's page item names the new element.
    std::string cutlery;
    for (const std::string &entry : ElementEntries())
        if (entry.find("Cutlery set") != std::string::npos)
            cutlery = entry;
    ASSERT_FALSE(cutlery.empty()) << ::testing::PrintToString(ElementEntries());
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, psys::Utf8ToUtf16(cutlery)));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->PanelWidget(kElementList, kSplitVariants)->IsEnabled()) << "two variants to split";
    const std::string highest = Query("SELECT MAX(prokeyi) FROM pro");
    ElementCalls();
    std::vector<std::string> types;
    bool regionChosen = false;
    std::string chosenText;
    host->ScriptDo([&](IWindow *dialog) {
        const auto region = [&]() {
            for (const std::u16string &text : hostsim::user::DrawnTexts(dialog, kVariantTree))
                if (psys::Utf16ToUtf8(text).find("Tableware region") != std::string::npos)
                    return text;
            return std::u16string();
        };
        // Opening "All variants" selects it, every type with it; the groups' root takes that back.
        if (region().empty())
            hostsim::user::ClickIconBeforeText(dialog, kVariantTree, u"All variants");
        hostsim::user::ClickDrawnText(dialog, kVariantTree, u"Variant groups");
        for (const std::u16string &text : hostsim::user::DrawnTexts(dialog, kVariantTree))
            types.push_back(psys::Utf16ToUtf8(text));
        regionChosen = !region().empty() && hostsim::user::ClickDrawnText(dialog, kVariantTree, region());
        chosenText = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kVariantSelection));
        hostsim::user::Click(dialog, kDialogOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kSplitVariants));
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the variant selection was not shown";
    EXPECT_TRUE(regionChosen) << ::testing::PrintToString(types);
    EXPECT_EQ(types, (std::vector<std::string>{"Variant groups", "All variants", "Tableware coast", "Tableware region"}));
    EXPECT_EQ(chosenText, "Tableware region") << "the clicked type is the choice";
    plugintest::FailOnAlerts(*host, "the split");
    const std::vector<std::string> calls = ElementCalls();
    ASSERT_EQ(calls.size(), 1u) << ::testing::PrintToString(calls);
    EXPECT_NE(calls[0].find("splitElement("), std::string::npos) << calls[0];
    EXPECT_NE(calls[0].find("proKey=16500103,kavKeys=16500011)"), std::string::npos) << calls[0];
    const std::string made = Query("SELECT prokeyi FROM pro WHERE prokeyi > " + highest +
                                   " AND prokavkeyi = 16500011 AND prospli = 16500103");
    ASSERT_FALSE(made.empty()) << "no element split off in the document's variant";
    EXPECT_EQ(Query("SELECT group_concat(prokavkeyi) FROM pro WHERE prokeyi = 16500103"), "16500015")
        << "the coast keeps the cutlery set";
    int32_t named = 0;
    plugintest::ForEachItemRecord(db, placed, [&](const uint8_t *b, int32_t size) {
        if (size < 12 || b[3] != kComponentSlug)
            return true;
        named = (b[8] << 24) | (b[9] << 16) | (b[10] << 8) | b[11];
        return false;
    });
    EXPECT_EQ(std::to_string(named), made) << "the page item follows the split element";

    // "Merge element variants" on the split element, whose partner holds the coast: the coast
    // chosen, the service takes the partner's row back under the split element.
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the save before the merge");
    cutlery.clear();
    for (const std::string &entry : ElementEntries())
        if (entry.find("Cutlery set") != std::string::npos)
            cutlery = entry;
    ASSERT_FALSE(cutlery.empty()) << ::testing::PrintToString(ElementEntries());
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, psys::Utf8ToUtf16(cutlery)));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->PanelWidget(kElementList, kMergeVariants)->IsEnabled()) << "a split partner to merge";
    ElementCalls();
    bool coastChosen = false;
    host->ScriptDo([&](IWindow *dialog) {
        const auto shown = [&](const char *name) {
            for (const std::u16string &text : hostsim::user::DrawnTexts(dialog, kVariantTree))
                if (psys::Utf16ToUtf8(text).find(name) != std::string::npos)
                    return true;
            return false;
        };
        if (!shown("Tableware coast"))
            hostsim::user::ClickIconBeforeText(dialog, kVariantTree, u"All variants");
        hostsim::user::ClickDrawnText(dialog, kVariantTree, u"Variant groups");
        coastChosen = shown("Tableware coast") && hostsim::user::ClickDrawnText(dialog, kVariantTree, u"Tableware coast");
        hostsim::user::Click(dialog, kDialogOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kMergeVariants));
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the variant selection was not shown";
    EXPECT_TRUE(coastChosen);
    plugintest::FailOnAlerts(*host, "the merge");
    const std::vector<std::string> merges = ElementCalls();
    ASSERT_EQ(merges.size(), 1u) << ::testing::PrintToString(merges);
    EXPECT_NE(merges[0].find("mergeElement("), std::string::npos) << merges[0];
    EXPECT_NE(merges[0].find("proKey=" + made + ",kavKey=16500011,kavKeys=16500015)"), std::string::npos) << merges[0];
    EXPECT_EQ(Query("SELECT group_concat(prokavkeyi) FROM (SELECT prokavkeyi FROM pro WHERE prokeyi = " + made +
                    " ORDER BY prokavkeyi)"),
              "16500011,16500015")
        << "the coast's row back under the split element";
}

// "Split element variants" with the suggestion switched on: the variant selection shows
// "Suggestion", which asks the element service about the current element and chooses the type of
// the variant whose row of it reads otherwise; Cancel then splits nothing.
class SplitSuggestionHostTest : public ElementLifecycleHostTest {
protected:
    void BeforeLogin() override {
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Features', "
            "'ElementSplitSuggestion', 'Y')");
    }
};

TEST_F(SplitSuggestionHostTest, TheSplitsSuggestionChoosesTheVariantTheServiceNames) {
    constexpr int32_t kCutlerySet = 16500103;
    constexpr WidgetID kSuggestion = 0xAD519;
    Sql("INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (16509031, 16500001, 0, 0, "
        "'Tableware coast')");
    AddVariant(16500015, "Tableware coast", true, kCutlerySet, 16509031);
    Sql("UPDATE pro SET probezc = 'Cutlery set for the coast' WHERE prokeyi = 16500103 AND prokavkeyi = 16500015");
    ASSERT_NO_FATAL_FAILURE(OpenPriceList());
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    std::string cutlery;
    for (const std::string &entry : ElementEntries())
        if (entry.find("Cutlery set") != std::string::npos)
            cutlery = entry;
    ASSERT_FALSE(cutlery.empty()) << ::testing::PrintToString(ElementEntries());
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, psys::Utf8ToUtf16(cutlery)));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->PanelWidget(kElementList, kSplitVariants)->IsEnabled()) << "two variants to split";
    ElementCalls();
    bool offered = false;
    std::string before, suggested;
    host->ScriptDo([&](IWindow *dialog) {
        IControlView *button = hostsim::user::Find(dialog, kSuggestion);
        offered = button && button->IsVisible(true) && button->IsEnabled();
        before = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kVariantSelection));
        hostsim::user::Click(dialog, kSuggestion);
        suggested = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kVariantSelection));
        hostsim::user::Click(dialog, kDialogCancel);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kSplitVariants));
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the variant selection was not shown";
    plugintest::FailOnAlerts(*host, "the suggestion");
    EXPECT_TRUE(offered);
    EXPECT_EQ(before, "");
    EXPECT_EQ(suggested, "Tableware coast");
    const std::vector<std::string> calls = ElementCalls();
    ASSERT_EQ(calls.size(), 1u) << ::testing::PrintToString(calls);
    EXPECT_NE(calls[0].find("suggestSplitVariants("), std::string::npos) << calls[0];
    EXPECT_EQ(Query("SELECT COUNT(*) FROM pro WHERE prospli = 16500103"), "0") << "Cancel splits nothing";
}

} // namespace element_lifecycle_host_test
