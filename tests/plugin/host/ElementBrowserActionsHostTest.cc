// The element module's palettes acting on what the element search found, with the plug-in in the
// headless host and the administrator logged in to a copy of the demo database: the web-template
// palette listing the stand-in's templates, the dinner set found with the price list in front,
// one found element dragged onto the page, and a component of its details dragged there as a
// new component of the dinner set.
// Only what the host and the database hold is looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "platform/hostsim/ui/HostQueries.h"
#include "platform/hostsim/ui/LayoutWindowViews.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"

namespace element_browser_actions_host_test {

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;

constexpr WidgetID kBrowser = 0xAD4E5, kResultList = 0xAD515, kFind = 0xAD517, kThumbSwitch = 0xAD5B9,
                   kThumbnails = 0xAD5BB;
constexpr WidgetID kWebPreview = 0xAD53A, kTemplates = 0xAD515, kRefresh = 0xAD516, kShowPreview = 0xAD517;
constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531;
// The drawing area inside a list panel.
constexpr WidgetID kListArea = 0xAD003;
// The price list: document, layout variant, variant file, project variant; its dinner set and
// the set's tables component.
constexpr int32_t kPriceList = 16570100, kPriceListLayout = 16570200, kPriceListFile = 16570300, kBase = 16500011;
constexpr int32_t kDinnerSet = 16500101, kTables = 16570301, kComponentSlug = 21;
constexpr WidgetID Kind(int r) { return 0xAD554 + 10 * r; }
constexpr WidgetID Operator(int r) { return 0xAD558 + 10 * r; }
constexpr WidgetID Text(int r) { return 0xAD559 + 10 * r; }
constexpr WidgetID Values(int r) { return 0xAD55A + 10 * r; }
constexpr WidgetID AddRow(int r) { return 0xAD55C + 10 * r; }

class ElementBrowserActionsHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_database = folder.Local("demo.db");
        ASSERT_NO_FATAL_FAILURE(plugintest::StartDeskWithPlugIn(folder, s_standin, m_database, kUser, kPassword,
                                                                VESK_PLUGIN_MODULE, m_env, host));
        // In this copy the dinner set's text component is gone: its tables are the one component
        // shown and selected.
        testsupport::RunSql(m_database, "DELETE FROM kom WHERE komkeyi = 16500300");
        for (int i = 0; i < 4; ++i)
            host->RunIdle(kIdleStep);
    }
    void TearDown() override { plugintest::EndDeskSession(host, db, m_env); }

    std::vector<std::string> Entries(WidgetID panel, WidgetID id) {
        std::vector<std::string> names;
        InterfacePtr<IStringListControlData> items(host->PanelWidget(panel, id), IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            names.push_back(psys::Utf16ToUtf8(items->GetString(i).GetUTF16()));
        return names;
    }
    void Choose(WidgetID popup, const std::string &entry) {
        const std::vector<std::string> names = Entries(kBrowser, popup);
        const auto at = std::find(names.begin(), names.end(), entry);
        ASSERT_NE(at, names.end()) << entry << " in " << ::testing::PrintToString(names);
        ASSERT_TRUE(host->ChooseInPanel(kBrowser, popup, int32_t(at - names.begin())));
        host->RunIdle(kIdleStep);
    }
    std::vector<std::string> Drawn(WidgetID panel, WidgetID id) {
        std::vector<std::string> texts;
        for (const std::u16string &text : host->DrawnTextsInPanel(panel, id))
            texts.push_back(psys::Utf16ToUtf8(text));
        return texts;
    }
    bool Enabled(WidgetID panel, WidgetID id) {
        IControlView *widget = host->PanelWidget(panel, id);
        return widget && widget->IsEnabled();
    }
    std::string Query(const std::string &sql) { return testsupport::QueryText(m_database, sql); }
    // The components of the page items carrying a component slug.
    std::vector<int32_t> PlacedComponents() {
        std::vector<int32_t> keys;
        plugintest::ForEachPageItem(db, [&](UID uid) {
            plugintest::ForEachItemRecord(db, uid, [&](const uint8_t *b, int32_t size) {
                if (size < 8 || b[3] != kComponentSlug)
                    return true;
                keys.push_back((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]);
                return false;
            });
        });
        return keys;
    }
    // The drag from the list's drawn text onto the middle of the page.
    hostsim::ui::DragOutcome DragOntoPage(WidgetID list, const std::u16string &text) {
        SysPoint from{};
        EXPECT_TRUE(host->DrawnTextPointInPanel(kBrowser, list, text, from)) << psys::Utf16ToUtf8(text);
        InterfacePtr<IPanelControlData> parts(host->PanelWidget(kBrowser, list), IPanelControlData::kDefaultIID);
        IControlView *area = parts ? parts->FindWidget(kListArea, 9999) : nullptr;
        if (!area)
            area = host->PanelWidget(kBrowser, list);
        EXPECT_NE(area, nullptr) << "the list's drawing area";
        IControlView *page = hostsim::ui::LayoutViewOf(hostsim::HostDocuments::Get().GetWindow(db, 0));
        InterfacePtr<IControlView> window(hostsim::ui::HostDrawing::Get().WindowFor(page), IControlView::kDefaultIID);
        EXPECT_TRUE(window);
        if (!area || !window)
            return {};
        const PMRect frame = window->GetFrame(), box = page->GetBBox();
        const SysPoint onto{int32_t(frame.Left() + (box.Left() + box.Right()) / 2),
                            int32_t(frame.Top() + (box.Top() + box.Bottom()) / 2)};
        return host->DragAndDrop(area, from, {onto});
    }

    testsupport::TempFolder folder{"vesk-element-browser-actions-host"};
    std::string m_database;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
    IDataBase *db = nullptr;
};

TEST_F(ElementBrowserActionsHostTest, TheWebTemplatesAreListedAndFoundElementsAndComponentsAreDraggedOntoThePage) {
    // The web-template palette: the stand-in's templates after a refresh.
    ASSERT_NE(host->Panel(kWebPreview), nullptr) << host->DumpPanels();
    host->ShowPanel(kWebPreview);
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(Enabled(kWebPreview, kRefresh));
    EXPECT_FALSE(Enabled(kWebPreview, kShowPreview)) << "nothing listed yet";
    ASSERT_TRUE(host->ClickInPanel(kWebPreview, kRefresh));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the template refresh");
    const std::vector<std::string> templates = Drawn(kWebPreview, kTemplates);
    EXPECT_EQ(std::count(templates.begin(), templates.end(), "Shop"), 1) << ::testing::PrintToString(templates);
    EXPECT_EQ(std::count(templates.begin(), templates.end(), "Print"), 1) << ::testing::PrintToString(templates);

    // The price list in front, the dinner set current in the element list.
    IDataBase *built = host->NewDocument("Tableware prices");
    ASSERT_NE(built, nullptr);
    plugintest::AddDocumentRecord(
        built, plugintest::Record(20).Int(kPriceList).Int(kPriceListLayout).Int(kPriceListFile).Int(kBase).Short(1));
    ASSERT_NO_FATAL_FAILURE(
        plugintest::OpenFromDesktop(*host, folder, s_standin, built, kPriceListFile, kPriceListLayout, kBase, db));
    ASSERT_NE(db, nullptr) << "the price list did not open";
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"))
        << ::testing::PrintToString(Drawn(kElementList, kElementTree));
    host->RunIdle(kIdleStep);

    // The dinner set found in the element search.
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(Choose(Values(0), "Tableware"));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, AddRow(0)));
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(Choose(Kind(1), "Element Name"));
    ASSERT_NO_FATAL_FAILURE(Choose(Operator(1), "contains"));
    ASSERT_TRUE(host->TypeInPanel(kBrowser, Text(1), u"Dinner"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "Find");
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kThumbSwitch));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kResultList, u"Dinner set"))
        << ::testing::PrintToString(Drawn(kBrowser, kResultList));
    host->RunIdle(kIdleStep);

    // The element dragged onto the page: the page takes it.
    const hostsim::ui::DragOutcome element = DragOntoPage(kResultList, u"Dinner set");
    EXPECT_TRUE(element.started);
    EXPECT_TRUE(element.accepted);
    EXPECT_TRUE(element.dropped);
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the element's drop");

    // The tables dragged from the thumbnails onto the page: a new component of the dinner set,
    // placed there.
    const std::string before = Query("SELECT count(*) FROM kom WHERE komprokeyi = " + std::to_string(kDinnerSet));
    const std::vector<std::string> components = Drawn(kBrowser, kThumbnails);
    // The thumbnail shortens the tables' name; as the set's first component they are selected.
    const std::u16string tables = u"Dinner set t...";
    ASSERT_EQ(components, std::vector<std::string>{"Dinner set t..."});
    // The copy-text defaults are taken as the dialog presets them; nothing else is asked.
    int asked = 0;
    host->ScriptDo([&asked](IWindow *dialog) {
        ++asked;
        hostsim::user::PressDefault(dialog);
    });
    const hostsim::ui::DragOutcome component = DragOntoPage(kThumbnails, tables);
    EXPECT_TRUE(component.started);
    EXPECT_TRUE(component.accepted);
    EXPECT_TRUE(component.dropped);
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the component's drop");
    EXPECT_EQ(asked, 1) << "the defaults dialog only";
    const std::string after = Query("SELECT count(*) FROM kom WHERE komprokeyi = " + std::to_string(kDinnerSet));
    EXPECT_EQ(std::stoi(after), std::stoi(before) + 1) << "one copy of the tables component";
    const std::string made = Query("SELECT komkeyi FROM kom WHERE komprokeyi = " + std::to_string(kDinnerSet) +
                                   " AND komkeyi <> " + std::to_string(kTables));
    ASSERT_FALSE(made.empty());
    const std::vector<int32_t> placed = PlacedComponents();
    EXPECT_EQ(placed, std::vector<int32_t>{std::stoi(made)}) << "the copy alone on the page";
}

} // namespace element_browser_actions_host_test
