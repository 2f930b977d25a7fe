// The element search palette of the built plug-in in the headless host, with the administrator
// logged in to a copy of the demo database: the criteria shown, the flyers chosen as project
// type, a row "element name contains ros" with "Ignore case", "Find"; the roses listed, the
// test's bouquet of roses in the group tree, one rose selected with its components; the search
// saved, the criteria reset and the saved search chosen again; the history's buttons after a
// second search; an unreadable working page and empty criteria told; with a database document
// in front, copying and the project's elements offered, the tulips copied into the price list's
// variant through the copy dialog, their assets exported into a chosen folder, but no copy of the
// bouquet; components
// dragged onto the price list, and its position numbering; element links made by a drop onto the
// element list and by the link button.
// Only what the host holds is looked at: the palette's widgets and what its lists draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/ui/CairoPort.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "platform/hostsim/ui/LayoutWindowViews.h"
#include "ix/storage/IxMarkType.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/StoryMarkReader.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/DialogTexts.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/PostedMessageLog.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPng.h"

namespace element_browser_host_test {

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;

constexpr WidgetID kBrowser = 0xAD4E5, kResultList = 0xAD515, kEditElement = 0xAD516, kFind = 0xAD517,
                   kLightTable = 0xAD518, kSelectAll = 0xAD51A, kCopyElements = 0xAD51B, kPrevious = 0xAD5AE,
                   kNext = 0xAD5AF, kSave = 0xAD5B0, kReset = 0xAD5B2, kSearchName = 0xAD5B3, kSavedSearches = 0xAD5B4,
                   kCriteriaSwitch = 0xAD553, kListSwitch = 0xAD5B8, kComponentList = 0xAD5BA, kThumbSwitch = 0xAD5B9,
                   kThumbnails = 0xAD5BB, kPlaceComponents = 0xAD5BF, kNewComponent = 0xAD5BD;
constexpr WidgetID kProjectElements = 0xAD5C1, kGroupTree = 0xAD51D;
// The copy dialog's copy mode and stored configurations on its configuration tab.
constexpr WidgetID kCopyMode = 0xAD517, kCopyConfiguration = 0xAD51D;
// The element list palette, its element tree, and a list's drawing area.
constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kElementComponents = 0xAD557, kListArea = 0xAD003;
// The demo's tableware price list: document, layout variant, variant file, project variant.
constexpr int32_t kPriceList = 16570100, kPriceListLayout = 16570200, kPriceListFile = 16570300, kBase = 16500011;
// The tableware project's pagination, which its desk opens the price list in.
constexpr int32_t kTablewarePagination = 16500051;
// The text of the plug-in's message box.
constexpr WidgetID kAlertText = 0xAD516;
// The login dialog's account fields and its OK.
constexpr WidgetID kLoginUser = 0xAD515, kLoginPassword = 0xAD516, kLoginConfigurations = 0xAD517, kLoginOk = 0x602;
const char16_t *const kCatalogMenu = u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:";
// Column widgets of criteria row r.
constexpr WidgetID Kind(int r) {
    return 0xAD554 + 10 * r;
}
constexpr WidgetID Operator(int r) {
    return 0xAD558 + 10 * r;
}
constexpr WidgetID Text(int r) {
    return 0xAD559 + 10 * r;
}
constexpr WidgetID Values(int r) {
    return 0xAD55A + 10 * r;
}
constexpr WidgetID AddRow(int r) {
    return 0xAD55C + 10 * r;
}

class ElementBrowserHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_database = folder.Local("demo.db");
        // The central services address names the stand-in, whose element search service answers; the
        // login finds it there and offers the similar elements.
        const auto servicesHere = [this](const std::string &database) {
            testsupport::RunSql(database, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                                          "'ServicesRegistry', 'ServicesURL', '" +
                                              s_standin->Here() + "/VeskWebServices/services')");
        };
        ASSERT_NO_FATAL_FAILURE(plugintest::StartDeskWithPlugIn(folder, s_standin, m_database, kUser, kPassword,
                                                                VESK_PLUGIN_MODULE, m_env, host, servicesHere));
        // Each row's own "Ignore case" decides in this copy, which has a bouquet of roses too.
        testsupport::RunSql(m_database, "UPDATE cnf SET cnfvalc = '0' WHERE cnfsecc = 'Admin' AND "
                                        "cnftagc = 'IgnoreCaseBySearch'");
        testsupport::RunSql(m_database, "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, "
                                        "provnrs, proetykeyi, proptys, protyps) VALUES (13400901, 100, 10, "
                                        "'Rose bouquet', 3, 3, 1, 0, 0, 1)");
        testsupport::RunSql(m_database, "INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES "
                                        "(13400901, 2001, 100, 1)");
        // Roses of a variant whose type names a cluster that no cluster row gives to anybody.
        testsupport::RunSql(m_database, "INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES "
                                        "(13400911, 1, 13400931, 0, 'Harbour shops');"
                                        "INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES "
                                        "(13400921, 10, 13400911, 100, 'Harbour');"
                                        "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, "
                                        "provnrs, proetykeyi, proptys, protyps) VALUES (13400902, 13400921, 10, "
                                        "'Quay roses', 3, 3, 1, 0, 0, 0)");
        // The flyers call the element name their own way in English.
        testsupport::RunSql(m_database, "INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, "
                                        "lsoatxc) VALUES (3, 1, 900, 'probezc', 'Flower name', '', '')");
        for (int i = 0; i < 4; ++i)
            host->RunIdle(kIdleStep);
    }
    void TearDown() override { plugintest::EndDeskSession(host, db, m_env); }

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
    std::string ChosenEntry(WidgetID id) {
        InterfacePtr<IListSelection> chosen(host->PanelWidget(kBrowser, id), IListSelection::kDefaultIID);
        const std::vector<std::string> names = Entries(id);
        const int32_t index = chosen ? chosen->GetSelected() : -1;
        return index >= 0 && index < int32_t(names.size()) ? names[size_t(index)] : std::string();
    }
    std::vector<std::string> Drawn(WidgetID id) { return Drawn(kBrowser, id); }
    std::vector<std::string> Drawn(WidgetID panel, WidgetID id) {
        std::vector<std::string> texts;
        for (const std::u16string &text : host->DrawnTextsInPanel(panel, id))
            texts.push_back(psys::Utf16ToUtf8(text));
        return texts;
    }
    int Count(const std::vector<std::string> &texts, const std::string &text) {
        return int(std::count(texts.begin(), texts.end(), text));
    }
    bool Enabled(WidgetID id) {
        IControlView *widget = host->PanelWidget(kBrowser, id);
        return widget && widget->IsEnabled();
    }
    std::string TextOf(WidgetID id) {
        InterfacePtr<ITextControlData> data(host->PanelWidget(kBrowser, id), ITextControlData::kDefaultIID);
        return data ? psys::Utf16ToUtf8(data->GetString().GetUTF16()) : std::string("<none>");
    }
    // Row 1 set to "element name contains" the text; the flyers label the kind "Flower name".
    void NameRow(const std::u16string &text) {
        const std::vector<std::string> kinds = Entries(Kind(1));
        EXPECT_EQ(Count(kinds, "Element Name"), 0) << ::testing::PrintToString(kinds);
        Choose(Kind(1), "Flower name");
        Choose(Operator(1), "contains");
        ASSERT_TRUE(host->TypeInPanel(kBrowser, Text(1), text));
        host->RunIdle(kIdleStep);
    }

    // The flyers chosen, a second row "element name contains" the text, "Find"; what the list
    // draws afterwards.
    std::vector<std::string> SearchFlyers(const std::u16string &text) {
        Choose(Values(0), "Flyer");
        EXPECT_TRUE(host->ClickInPanel(kBrowser, AddRow(0)));
        host->RunIdle(kIdleStep);
        NameRow(text);
        EXPECT_TRUE(host->ClickInPanel(kBrowser, kFind));
        host->RunIdle(kIdleStep);
        return Drawn(kResultList);
    }
    // The state of the catalogue menu's item as the menu bar lists it: "" when absent.
    std::string MenuItem(const std::string &name) {
        host->RebuildMenus();
        const std::string menu = host->ListMenuBar();
        for (const char *state : {"\n", " (disabled)\n"})
            if (menu.find("  " + name + state) != std::string::npos)
                return name + (state[0] == ' ' ? " (disabled)" : "");
        return std::string();
    }
    // The drawing area of one of the palette's lists, where a drag starts.
    IControlView *ListArea(WidgetID list) {
        InterfacePtr<IPanelControlData> parts(host->PanelWidget(kBrowser, list), IPanelControlData::kDefaultIID);
        return parts ? parts->FindWidget(kListArea, 9999) : nullptr;
    }
    // A point on the front document's first layout window, inside its page near the right edge.
    bool OnThePage(SysPoint &onto) {
        IControlView *page = hostsim::ui::LayoutViewOf(hostsim::HostDocuments::Get().GetWindow(db, 0));
        InterfacePtr<IControlView> window(page ? hostsim::ui::HostDrawing::Get().WindowFor(page) : nullptr,
                                          IControlView::kDefaultIID);
        if (!window)
            return false;
        const PMRect frame = window->GetFrame(), box = page->GetBBox();
        onto =
            SysPoint{int32_t(frame.Left() + box.Right() - 60), int32_t(frame.Top() + (box.Top() + box.Bottom()) / 2)};
        return true;
    }
    // The administrator logged in again through the menu's login dialog.
    void LoginThroughTheMenu() {
        host->ScriptDo([this](IWindow *window) {
            hostsim::user::Choose(window, kLoginConfigurations, 0);
            hostsim::user::Type(window, kLoginUser, u"ADMIN");
            hostsim::user::Type(window, kLoginPassword, u"Admin-Pass1");
            hostsim::user::Click(window, kLoginOk);
            // A perspective the server changed is confirmed with a second OK.
            if (host->FrontDialog() == window)
                hostsim::user::Click(window, kLoginOk);
        });
        ASSERT_TRUE(host->ChooseMenuItem(std::u16string(kCatalogMenu) + u"Login...")) << host->ListMenuBar();
        for (int i = 0; i < 4; ++i)
            host->RunIdle(kIdleStep);
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "no login dialog";
    }

    testsupport::TempFolder folder{"vesk-element-browser-host"};
    std::string m_database;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
    IDataBase *db = nullptr;
};

TEST_F(ElementBrowserHostTest, TheCriteriaFindTheRosesWhoseComponentsShowAndTheSearchIsSavedAndLoaded) {
    ASSERT_NE(host->Panel(kBrowser), nullptr) << host->DumpPanels();
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the login");
    ASSERT_TRUE(Enabled(kCriteriaSwitch)) << "the criteria switch after the login";
    EXPECT_TRUE(Enabled(kFind));
    EXPECT_FALSE(Enabled(kEditElement));
    // The criteria are open after the login, as the last search left them (none: open); the
    // switch hides and shows them.
    auto shown = [&](WidgetID id) {
        IControlView *widget = host->PanelWidget(kBrowser, id);
        return widget && widget->IsVisible(true);
    };
    EXPECT_TRUE(shown(Kind(0)));
    EXPECT_FALSE(shown(Kind(1))) << "one row in use";
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kCriteriaSwitch));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(shown(Kind(0)));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kCriteriaSwitch));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(shown(Values(0)));

    // The flyers among the project types; below them one row for the element name.
    const std::vector<std::string> types = Entries(Values(0));
    ASSERT_GE(types.size(), 2u) << ::testing::PrintToString(types);

    ASSERT_NO_FATAL_FAILURE(Choose(Values(0), "Flyer"));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, AddRow(0)));
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(NameRow(u"ros"));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "Find");
    std::vector<std::string> listed = Drawn(kResultList);
    EXPECT_GE(Count(listed, "Roses"), 1) << ::testing::PrintToString(listed);
    EXPECT_EQ(Count(listed, "Tulips"), 0) << ::testing::PrintToString(listed);
    EXPECT_EQ(Count(listed, "Rose bouquet"), 1) << ::testing::PrintToString(listed);
    // The group tree holds the bouquet among the found elements.
    const std::vector<std::string> tree = Drawn(kGroupTree);
    EXPECT_EQ(Count(tree, "Rose bouquet"), 1) << ::testing::PrintToString(tree);
    EXPECT_EQ(Count(tree, "Tulips"), 0) << ::testing::PrintToString(tree);
    EXPECT_TRUE(Enabled(kSelectAll));
    EXPECT_FALSE(Enabled(kLightTable)) << "nothing selected yet";
    // "Select all" selects every row: the buttons for several elements; with Alt held it clears
    // the selection.
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kSelectAll));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(Enabled(kLightTable)) << "every row selected";
    EXPECT_FALSE(Enabled(kEditElement)) << "more than one element selected";
    host->HoldModifierKeys(false, true);
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kSelectAll));
    host->HoldModifierKeys(false, false);
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(Enabled(kLightTable)) << "the selection cleared";
    EXPECT_FALSE(Enabled(kEditElement));

    // One of the roses selected: its components listed, the buttons for one element.
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kListSwitch));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kThumbSwitch));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kResultList, u"Roses"));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(Drawn(kComponentList).empty()) << "the roses' components";
    // The thumbnails show the same components as the list, the rose's text among them.
    const std::vector<std::string> listedComponents = Drawn(kComponentList), thumbs = Drawn(kThumbnails);
    EXPECT_EQ(Count(thumbs, "Rose text"), 1) << ::testing::PrintToString(thumbs);
    EXPECT_EQ(Count(listedComponents, "Rose text"), 1) << ::testing::PrintToString(listedComponents);
    // The demo's three rose components, each once in both.
    EXPECT_EQ(thumbs.size(), 3u) << ::testing::PrintToString(thumbs);
    for (const char *id : {"3001", "3002", "3003"})
        EXPECT_EQ(Count(listedComponents, id), 1) << id << " in " << ::testing::PrintToString(listedComponents);
    EXPECT_TRUE(Enabled(kEditElement));
    EXPECT_TRUE(Enabled(kLightTable));
    EXPECT_FALSE(Enabled(kCopyElements)) << "no database document in front";

    // The palette drawn as the user sees it, written as PNG: the roses and the component list
    // among what it draws.
    IControlView *panel = host->Panel(kBrowser);
    host->Drawing().AddWindow(panel);
    panel->Invalidate();
    host->RunUpdatePass();
    const std::vector<hostsim::ui::DrawOp> ops = host->TakeDrawing(panel);
    host->Drawing().RemoveWindow(panel);
    std::string drawn;
    for (const hostsim::ui::DrawOp &op : ops)
        drawn += op.ToString() + "\n";
    EXPECT_NE(drawn.find("Roses"), std::string::npos) << drawn;
    const std::vector<std::string> components = Drawn(kComponentList);
    ASSERT_FALSE(components.empty());
    EXPECT_NE(drawn.find(components.front()), std::string::npos) << drawn;
    const std::string png = folder.Local("element-search.png");
    ASSERT_TRUE(hostsim::ui::WriteRecordingPNG(ops, 540, 600, png));
    EXPECT_GT(std::filesystem::file_size(png), 100u);

    // Saved as "Roses", the rows reset, and chosen again from the saved searches.
    EXPECT_FALSE(Enabled(kSave)) << "no name typed";
    ASSERT_TRUE(host->TypeInPanel(kBrowser, kSearchName, u"Roses"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Enabled(kSave));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kSave));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Entries(kSavedSearches), std::vector<std::string>{"Roses"});
    EXPECT_EQ(ChosenEntry(kSavedSearches), "Roses") << "the first saved search";
    // A second name saved: the refilled popup shows its first entry again.
    ASSERT_TRUE(host->TypeInPanel(kBrowser, kSearchName, u"Rose copy"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kSave));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Entries(kSavedSearches), (std::vector<std::string>{"Roses", "Rose copy"}));
    EXPECT_EQ(ChosenEntry(kSavedSearches), "Roses");
    EXPECT_EQ(TextOf(kSearchName), "Rose copy") << "the name field keeps the saved name";
    // The search bar lies under the button bar, above the criteria rows.
    {
        const PMRect find = host->PanelWidget(kBrowser, kFind)->GetFrame();
        const PMRect save = host->PanelWidget(kBrowser, kSave)->GetFrame();
        const PMRect kind = host->PanelWidget(kBrowser, Kind(0))->GetFrame();
        EXPECT_GE(save.Top(), find.Bottom());
        EXPECT_LE(save.Bottom(), kind.Top());
    }
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kReset));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(shown(Kind(1))) << "one row after the reset";
    ASSERT_NO_FATAL_FAILURE(Choose(kSavedSearches, "Roses"));
    ASSERT_TRUE(shown(Text(1)));
    EXPECT_EQ(ChosenEntry(Kind(1)), "Flower name");
    EXPECT_EQ(ChosenEntry(Values(0)), "Flyer");
    EXPECT_EQ(TextOf(Text(1)), "ros");
    EXPECT_EQ(TextOf(kSearchName), "Roses");
    plugintest::FailOnAlerts(*host, "the saved search");

    // A second search: "<" goes back to the roses, ">" forward again.
    EXPECT_FALSE(Enabled(kPrevious));
    ASSERT_NO_FATAL_FAILURE(NameRow(u"tul"));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
    host->RunIdle(kIdleStep);
    listed = Drawn(kResultList);
    EXPECT_GE(Count(listed, "Tulips"), 1) << ::testing::PrintToString(listed);
    ASSERT_TRUE(Enabled(kPrevious));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kPrevious));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(TextOf(Text(1)), "ros");
    ASSERT_TRUE(Enabled(kNext));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kNext));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(TextOf(Text(1)), "tul");
    plugintest::FailOnAlerts(*host, "the history");

    // A working page that is no number: told, and the tulips stay listed.
    ASSERT_TRUE(host->ClickInPanel(kBrowser, AddRow(1)));
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(Choose(Kind(2), "Working page"));
    ASSERT_TRUE(host->TypeInPanel(kBrowser, Text(2), u"1a"));
    host->RunIdle(kIdleStep);
    std::vector<std::string> alerts;
    ASSERT_NO_FATAL_FAILURE(plugintest::ClickAnsweringDefault(*host, kBrowser, kFind, kAlertText, alerts, kIdleStep));
    EXPECT_EQ(alerts, std::vector<std::string>{"Invalid search criterium."});
    EXPECT_GE(Count(Drawn(kResultList), "Tulips"), 1);

    // Without any value: asked to define the criteria, the list kept.
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kReset));
    host->RunIdle(kIdleStep);
    alerts.clear();
    ASSERT_NO_FATAL_FAILURE(plugintest::ClickAnsweringDefault(*host, kBrowser, kFind, kAlertText, alerts, kIdleStep));
    EXPECT_EQ(alerts, std::vector<std::string>{"Please define the search criteria."});
    EXPECT_GE(Count(Drawn(kResultList), "Tulips"), 1);

    // With a database document of a variant file in front, one tulip selected can be copied
    // into it and the project's elements can be shown.
    EXPECT_FALSE(Enabled(kProjectElements));
    IDataBase *built = host->NewDocument("Tableware prices");
    ASSERT_NE(built, nullptr);
    plugintest::AddDocumentRecord(
        built, plugintest::Record(20).Int(kPriceList).Int(kPriceListLayout).Int(kPriceListFile).Int(kBase).Short(1));
    ASSERT_NO_FATAL_FAILURE(
        plugintest::OpenFromDesktop(*host, folder, s_standin, built, kPriceListFile, kPriceListLayout, kBase, db));
    ASSERT_NE(db, nullptr) << "the price list did not open";
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kResultList, u"Tulips"));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(Enabled(kCopyElements));
    EXPECT_TRUE(Enabled(kProjectElements));
    EXPECT_TRUE(Enabled(kEditElement));
    // A flyers' element is not dragged onto the tableware price list.
    SysPoint from{}, onto{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kResultList, u"Tulips", from));
    IControlView *area = ListArea(kResultList);
    ASSERT_NE(area, nullptr) << "the result list's drawing area";
    ASSERT_TRUE(OnThePage(onto));
    const hostsim::ui::DragOutcome refused = host->DragAndDrop(area, from, {onto});
    EXPECT_FALSE(refused.started);
    EXPECT_FALSE(refused.dropped);

    // "Copy elements" asks the copy dialog; its OK copies the tulips into the price list's
    // variant through the element service.
    const std::string kTulipsInThePriceList =
        "SELECT COUNT(*) FROM pro WHERE probezc = 'Tulips' AND prokavkeyi = " + std::to_string(kBase);
    ASSERT_EQ(testsupport::QueryText(m_database, kTulipsInThePriceList), "0");
    // The shared server copies elements in this copy of the database, for this step only.
    struct CopiesHere {
        servicestest::SuiteStandin &standin;
        explicit CopiesHere(servicestest::SuiteStandin &s, const std::string &database) : standin(s) {
            EXPECT_EQ(standin->Control("soap elements-database=" + database), "ok\n");
        }
        ~CopiesHere() { EXPECT_EQ(standin->Control("soap elements-database="), "ok\n"); }
    } copiesHere(s_standin, m_database);
    s_standin->TakeSoapCalls();
    std::vector<std::string> asked, configurations;
    host->ScriptDo([&](IWindow *dialog) {
        asked.push_back(plugintest::DialogTexts(dialog));
        // The configuration tab's first copy mode offers the price list's variant; the stored
        // configuration that copies the components is chosen.
        hostsim::user::Choose(dialog, kCopyMode, 0);
        InterfacePtr<IStringListControlData> stored(hostsim::user::Find(dialog, kCopyConfiguration),
                                                    IStringListControlData::kDefaultIID);
        for (int32_t i = 0; stored && i < stored->Length(); ++i)
            configurations.push_back(psys::Utf16ToUtf8(stored->GetString(i).GetUTF16()));
        const auto with = std::find(configurations.begin(), configurations.end(), "With components");
        if (with != configurations.end())
            hostsim::user::Choose(dialog, kCopyConfiguration, int32_t(with - configurations.begin()));
        hostsim::user::PressDefault(dialog);
    });
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kCopyElements));
    for (int i = 0; i < 3; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the copy dialog was not shown";
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].rfind("Copy / move elements", 0), 0u) << asked[0];
    std::vector<std::string> copies;
    for (const std::string &call : s_standin->TakeSoapCalls())
        if (call.rfind("ElementServiceNG.copy", 0) == 0)
            copies.push_back(call);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(copies[0].find("prokeyi=2000,proKavkey=100,targetKavkeys=16500011"), std::string::npos) << copies[0];
    EXPECT_EQ(testsupport::QueryText(m_database, kTulipsInThePriceList), "1") << "the copy in the database";
    // The administrator's stored configurations, and the one of a user who is gone, offered to all.
    EXPECT_EQ(configurations,
              (std::vector<std::string>{"<No configuration selected>", "With components", "No fields cleared",
                                        "Plain names", "Left behind (all users)"}));
    EXPECT_NE(copies[0].find("copyComponents=true"), std::string::npos) << copies[0];
    EXPECT_EQ(
        testsupport::QueryText(m_database, "SELECT COUNT(*) FROM kom, pro WHERE komkavkeyi = " + std::to_string(kBase) +
                                               " AND prokavkeyi = komkavkeyi AND "
                                               "komprokeyi = prokeyi AND probezc = 'Tulips'"),
        "1")
        << "the tulips' picture along";
    plugintest::FailOnAlerts(*host, "the copy");

    // A source document locked by another user: told once, and no error.
    testsupport::RunSql(m_database,
                        "INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, "
                        "doksnli, dokbenc, dokvnrs, dokinfc, doknlbc) VALUES (13400961, 100, 10, 0, 0, 1, 1, "
                        "'Tulip pages', 1, '', 'EDITOR')");
    host->ScriptDo([](IWindow *dialog) {
        hostsim::user::Choose(dialog, kCopyMode, 0);
        hostsim::user::PressDefault(dialog);
    });
    std::vector<std::string> lockedTold;
    plugintest::AnswerDefault(*host, kAlertText, lockedTold);
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kCopyElements));
    for (int i = 0; i < 3; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(lockedTold, std::vector<std::string>{"The element cannot be moved as the source document is currently "
                                                   "locked by another user."});
    EXPECT_EQ(testsupport::QueryText(m_database, kTulipsInThePriceList), "1");
    plugintest::FailOnAlerts(*host, "the locked source");

    // "Export assets of elements": the tulips' assigned assets without the TIFF go into the folder
    // chosen in the export dialog under their file names; an asset whose type cannot be read is
    // logged in a line of its own, CR LF ended.
    const std::string outline = s_standin.Folder() + "/store/hires/13400951";
    std::filesystem::create_directories(outline);
    std::ofstream(outline + "/v1", std::ios::binary) << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n";
    testsupport::RunSql(m_database,
                        "INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids, bldftyc, bldfnmc) VALUES "
                        "(13400951, 16100900, 'Tulip outline', 1, 0, 'EPS', 'tulip-outline.eps');"
                        "INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids, bldftyc) VALUES "
                        "(13400952, 16100900, 'Tulip scan', 1, 0, '" +
                            std::string(5000, 'E') +
                            "');"
                            "INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES "
                            "(16100001, 2000, 1, 1, 0), (16100002, 2000, 1, 2, 0), (13400951, 2000, 1, 3, 0), "
                            "(13400952, 2000, 1, 4, 0)");
    std::filesystem::create_directories(folder.Local("exported"));
    constexpr WidgetID kExport = 0xAD519, kAssignedAssets = 0xAD515, kNoTiff = 0xAD51A, kFolderButton = 0xAD517;
    ASSERT_TRUE(Enabled(kExport));
    std::vector<std::string> exportDialogs, told;
    host->ScriptDo([&](IWindow *dialog) {
        exportDialogs.push_back(plugintest::DialogTexts(dialog));
        hostsim::user::Click(dialog, kAssignedAssets);
        hostsim::user::Click(dialog, kNoTiff);
        hostsim::user::PressDefault(dialog);
    });
    host->AnswerFolderChooser(folder.Local("exported"));
    host->ScriptDo([&](IWindow *dialog) {
        exportDialogs.push_back(plugintest::DialogTexts(dialog));
        hostsim::user::Click(dialog, kFolderButton);
        hostsim::user::Click(dialog, 0x602);
    });
    plugintest::AnswerDefault(*host, kAlertText, told);
    plugintest::AnswerDefault(*host, kAlertText, told);
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kExport));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << ::testing::PrintToString(exportDialogs);
    ASSERT_EQ(exportDialogs.size(), 2u);
    EXPECT_EQ(exportDialogs[0].rfind("Export element assets", 0), 0u) << exportDialogs[0];
    EXPECT_EQ(exportDialogs[1].rfind("Export assets", 0), 0u) << exportDialogs[1];
    std::vector<std::string> written;
    for (const auto &entry : std::filesystem::directory_iterator(folder.Local("exported")))
        written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"red-kettle.jpg", "tulip-outline.eps"}));
    std::ifstream logFile(folder.Local("local/zentavia/CS/AssetExport.log"), std::ios::binary);
    ASSERT_TRUE(logFile.good());
    const std::string logText((std::istreambuf_iterator<char>(logFile)), {});
    EXPECT_NE(logText.find("(Image-Key: 13400952)\r\n"), std::string::npos) << logText;
    EXPECT_EQ(std::count(logText.begin(), logText.end(), '\n'), std::count(logText.begin(), logText.end(), '\r'));
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], "2 files were exported.");
    EXPECT_EQ(told[1].rfind("Please read the (error) messages in ", 0), 0u) << told[1];
    plugintest::FailOnAlerts(*host, "the asset export");

    // The same export again into the same folder overwrites nothing: the files there keep their
    // bytes, and the names that were there already are listed in a dated UTF-8 list file in the
    // home folder, which the user is told of.
    {
        const std::string kettle = folder.Local("exported/red-kettle.jpg");
        std::ofstream(kettle, std::ios::binary | std::ios::trunc) << "edited here";
        exportDialogs.clear();
        told.clear();
        // Both dialogs kept the choices and the folder of the first export.
        host->ScriptDo([&](IWindow *dialog) {
            exportDialogs.push_back(plugintest::DialogTexts(dialog));
            hostsim::user::PressDefault(dialog);
        });
        host->ScriptDo([&](IWindow *dialog) {
            exportDialogs.push_back(plugintest::DialogTexts(dialog));
            hostsim::user::Click(dialog, 0x602);
        });
        plugintest::AnswerDefault(*host, kAlertText, told);
        plugintest::AnswerDefault(*host, kAlertText, told);
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kExport));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << ::testing::PrintToString(exportDialogs);
        std::ifstream kept(kettle, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "edited here");
        std::vector<std::string> lists;
        for (const auto &entry : std::filesystem::directory_iterator(folder.Local("home")))
            if (entry.path().filename().string().rfind("Not_Exported", 0) == 0)
                lists.push_back(entry.path().string());
        ASSERT_EQ(lists.size(), 1u) << ::testing::PrintToString(told);
        std::ifstream listFile(lists[0], std::ios::binary);
        const std::string listed((std::istreambuf_iterator<char>(listFile)), {});
        EXPECT_EQ(listed.rfind("\xEF\xBB\xBF", 0), 0u) << "UTF-8 with its mark";
        EXPECT_NE(listed.find("red-kettle.jpg"), std::string::npos) << listed;
        EXPECT_NE(listed.find("tulip-outline.eps"), std::string::npos) << listed;
        ASSERT_EQ(told.size(), 2u) << ::testing::PrintToString(told);
        EXPECT_NE(told[0].find("Not_Exported"), std::string::npos) << told[0];
        plugintest::FailOnAlerts(*host, "the second asset export");
    }

    // The assigned-thumbnails palette follows the current element only while it is shown: the
    // tulips' assets assigned above are read when it is shown again.
    constexpr WidgetID kAssignedThumbs = 0xAD4F6, kAssignedImages = 0xAD515, kThumbsLightTable = 0xAD517;
    ASSERT_NE(host->Panel(kAssignedThumbs), nullptr) << host->DumpPanels();
    host->HidePanel(kAssignedThumbs);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kResultList, u"Tulip bunch"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kResultList, u"Tulips"));
    host->RunIdle(kIdleStep);
    host->ShowPanel(kAssignedThumbs);
    host->RunIdle(kIdleStep);
    const std::vector<std::string> assigned = Drawn(kAssignedThumbs, kAssignedImages);
    for (const char *name : {"Red kettle", "Blue teapot", "Tulip scan"})
        EXPECT_EQ(Count(assigned, name), 1) << name << " in " << ::testing::PrintToString(assigned);
    IControlView *lightTable = host->PanelWidget(kAssignedThumbs, kThumbsLightTable);
    ASSERT_NE(lightTable, nullptr);
    EXPECT_FALSE(lightTable->IsEnabled()) << "no thumbnail selected";
    plugintest::FailOnAlerts(*host, "the assigned thumbnails");

    // A clicked thumbnail is the palette's selection; its light-table button shows the hidden
    // image browser ("Asset light table") with that asset alone.
    constexpr WidgetID kImageBrowser = 0xAD4CF, kBrowserThumbnails = 0xAD529;
    ASSERT_NE(host->Panel(kImageBrowser), nullptr) << host->DumpPanels();
    host->HidePanel(kImageBrowser);
    host->RunIdle(kIdleStep);
    // Wide enough for the four thumbnails in one row: the host draws the cells scrolled out of
    // the palette too, but a click there lands outside its window.
    ASSERT_TRUE(host->ResizePanel(kAssignedThumbs, 460, 220));
    host->RunIdle(kIdleStep);
    // An empty graphic frame of the price list selected first, as the user does before choosing.
    const UID frame = host->Frame(db, host->LayerOf(db), PMRect(20, 20, 120, 120));
    ASSERT_TRUE(host->SelectItems(db, {frame}));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kAssignedThumbs, kAssignedImages, u"Red kettle"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(lightTable->IsEnabled()) << "one thumbnail selected";

    // "Put into the selected box": the empty frame takes the kettle with its slug at once; put
    // again into the now filled frame, the replace question comes first and No keeps it.
    constexpr WidgetID kThumbsPlace = 0xAD518, kNoButton = 0xAD518;
    IControlView *place = host->PanelWidget(kAssignedThumbs, kThumbsPlace);
    ASSERT_NE(place, nullptr);
    ASSERT_TRUE(place->IsEnabled()) << "one thumbnail and one empty graphic frame";
    const auto slugKey = [&] {
        int32_t key = 0;
        plugintest::ForEachItemRecord(db, frame, [&key](const uint8_t *b, int32_t size) {
            if (size >= 8 && b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == 1)
                key = (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7];
            return key == 0;
        });
        return key;
    };
    ASSERT_TRUE(host->ClickInPanel(kAssignedThumbs, kThumbsPlace));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(slugKey(), 16100001);
    const std::vector<UID> content = hostsim::HostLayout::GetChildren(db, frame);
    ASSERT_EQ(content.size(), 1u);
    std::vector<std::string> replaceAsked;
    host->ScriptDo([&replaceAsked](IWindow *dialog) {
        replaceAsked.push_back(plugintest::DialogTexts(dialog));
        hostsim::user::Click(dialog, kNoButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kAssignedThumbs, kThumbsPlace));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    ASSERT_EQ(replaceAsked.size(), 1u);
    EXPECT_NE(replaceAsked[0].find("Do you want to replace the old asset?"), std::string::npos) << replaceAsked[0];
    EXPECT_EQ(hostsim::HostLayout::GetChildren(db, frame), content) << "No keeps the frame as it was";
    plugintest::FailOnAlerts(*host, "placing from the thumbnails");
    ASSERT_TRUE(host->ClickInPanel(kAssignedThumbs, kThumbsLightTable));
    host->RunIdle(kIdleStep);
    IControlView *browserPanel = host->Panel(kImageBrowser);
    ASSERT_NE(browserPanel, nullptr);
    EXPECT_TRUE(browserPanel->IsVisible(true)) << "shown first";
    const auto onLightTable = [&] {
        std::vector<std::string> names;
        for (const std::string &text : Drawn(kImageBrowser, kBrowserThumbnails))
            names.push_back(text);
        return names;
    };
    std::vector<std::string> shownAssets = onLightTable();
    EXPECT_GE(Count(shownAssets, "Red kettle"), 1) << ::testing::PrintToString(shownAssets);
    EXPECT_EQ(Count(shownAssets, "Blue teapot"), 0) << ::testing::PrintToString(shownAssets);
    // The element browser's own button replaces that with every asset of the selected tulips,
    // the one assigned to an article of theirs too.
    testsupport::RunSql(m_database, "INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids, bldftyc) VALUES "
                                    "(13400953, 16100900, 'Tulip label', 1, 0, 'JPEG');"
                                    "INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi) VALUES (2000, 100, 13400961);"
                                    "INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES "
                                    "(13400953, 13400961, 2, 1, 0)");
    ASSERT_TRUE(Enabled(kLightTable));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kLightTable));
    host->RunIdle(kIdleStep);
    shownAssets = onLightTable();
    for (const char *name : {"Red kettle", "Blue teapot", "Tulip outline", "Tulip scan", "Tulip label"})
        EXPECT_GE(Count(shownAssets, name), 1) << name << " in " << ::testing::PrintToString(shownAssets);
    plugintest::FailOnAlerts(*host, "the light table");

    // A group element is not copied.
    ASSERT_TRUE(host->ClickInPanel(kBrowser, AddRow(0)));
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(NameRow(u"ros"));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kResultList, u"Rose bouquet"));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(Enabled(kCopyElements));
    EXPECT_TRUE(Enabled(kEditElement));
    plugintest::FailOnAlerts(*host, "the document in front");
}

// The desk document closed by the user gives the logout back; the logout empties the list and
// the component details; with clusters in use, the administrator, who is in no cluster, finds
// the roses of the cluster-free variants only, while without them he finds the quay's too.
TEST_F(ElementBrowserHostTest, TheLogoutEmptiesTheListsAndAUserInNoClusterFindsClusterFreeElementsOnly) {
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    const std::vector<std::string> noRows = Drawn(kResultList);
    std::vector<std::string> listed = SearchFlyers(u"ros");
    EXPECT_EQ(Count(listed, "Quay roses"), 1) << "clusters not in use: " << ::testing::PrintToString(listed);
    EXPECT_GE(Count(listed, "Roses"), 1) << ::testing::PrintToString(listed);
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kListSwitch));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kThumbSwitch));
    host->RunIdle(kIdleStep);
    const std::vector<std::string> noComponents = Drawn(kComponentList), noThumbs = Drawn(kThumbnails);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kResultList, u"Roses"));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(Count(Drawn(kComponentList), "Rose text"), 1);
    ASSERT_EQ(Count(Drawn(kThumbnails), "Rose text"), 1);
    plugintest::FailOnAlerts(*host, "the search");

    // While the price list is loaded the logout waits; the user's close of it gives it back.
    EXPECT_EQ(MenuItem("Logout"), "Logout");
    IDataBase *built = host->NewDocument("Tableware prices");
    ASSERT_NE(built, nullptr);
    plugintest::AddDocumentRecord(
        built, plugintest::Record(20).Int(kPriceList).Int(kPriceListLayout).Int(kPriceListFile).Int(kBase).Short(1));
    ASSERT_NO_FATAL_FAILURE(
        plugintest::OpenFromDesktop(*host, folder, s_standin, built, kPriceListFile, kPriceListLayout, kBase, db));
    ASSERT_NE(db, nullptr) << "the price list did not open";
    EXPECT_EQ(MenuItem("Logout"), "Logout (disabled)");
    // Its changes are not kept.
    host->AnswerNextAlert(2);
    ASSERT_TRUE(host->Close(db));
    db = nullptr;
    const std::vector<hostsim::AlertRecord> asked = host->TakeAlerts();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text.rfind("Save changes to the document", 0), 0u) << asked[0].text;
    host->RunIdle(kIdleStep);
    ASSERT_EQ(MenuItem("Logout"), "Logout");

    // Logged out: the list, the tree and both detail lists are empty, nothing can be searched.
    ASSERT_TRUE(host->ChooseMenuItem(std::u16string(kCatalogMenu) + u"Logout"));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(MenuItem("Login..."), "Login...");
    EXPECT_EQ(Drawn(kResultList), noRows) << "after the logout";
    EXPECT_EQ(Count(Drawn(kGroupTree), "Rose bouquet"), 0) << ::testing::PrintToString(Drawn(kGroupTree));
    EXPECT_EQ(Drawn(kComponentList), noComponents);
    EXPECT_EQ(Drawn(kThumbnails), noThumbs);
    EXPECT_FALSE(Enabled(kFind));
    EXPECT_FALSE(Enabled(kSelectAll));
    EXPECT_FALSE(Enabled(kCriteriaSwitch));

    // Clusters in use from the next login on, and text limits, their faces written in lower case.
    testsupport::RunSql(m_database, "UPDATE cnf SET cnfvalc = '1' WHERE cnfsecc = 'Admin' AND cnftagc = 'UseCluster'");
    testsupport::RunSql(m_database,
                        "UPDATE cnf SET cnfvalc = '1' WHERE cnfnamc = 'VESK' AND cnfsecc = 'LimitText' AND "
                        "cnftagc = 'UseLimitText'; UPDATE cnf SET cnfvalc = 'bi' WHERE cnfnamc = 'VESK' AND "
                        "cnfsecc = 'LimitText' AND cnftagc = 'AllowFace'");
    ASSERT_NO_FATAL_FAILURE(LoginThroughTheMenu());
    EXPECT_EQ(MenuItem("Logout"), "Logout");
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(Enabled(kFind));
    // The criteria are shown when the logout left them closed.
    if (IControlView *types = host->PanelWidget(kBrowser, Values(0)); !types || !types->IsVisible(true)) {
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kCriteriaSwitch));
        host->RunIdle(kIdleStep);
    }
    listed = SearchFlyers(u"ros");
    EXPECT_EQ(Count(listed, "Quay roses"), 0) << "clusters in use: " << ::testing::PrintToString(listed);
    EXPECT_GE(Count(listed, "Roses"), 1) << ::testing::PrintToString(listed);
    EXPECT_EQ(Count(listed, "Rose bouquet"), 1) << ::testing::PrintToString(listed);
    plugintest::FailOnAlerts(*host, "the search with clusters");

    // Face letters are upper case: the limit palette offers a component frame of the caption
    // template, whose definition allows its paragraph style, no face but the plain one.
    IDataBase *again = host->NewDocument("Tableware prices");
    ASSERT_NE(again, nullptr);
    plugintest::AddDocumentRecord(
        again, plugintest::Record(20).Int(kPriceList).Int(kPriceListLayout).Int(kPriceListFile).Int(kBase).Short(1));
    ASSERT_NO_FATAL_FAILURE(
        plugintest::OpenFromDesktop(*host, folder, s_standin, again, kPriceListFile, kPriceListLayout, kBase, db));
    ASSERT_NE(db, nullptr) << "the price list did not open";
    constexpr WidgetID kLimitPalette = 0xAD52F, kFaceButton0 = 0xAD517;
    const UID frame = host->TextFrame(db, host->LayerOf(db), PMRect(40, 100, 240, 150));
    plugintest::AddRecord(
        db, frame, plugintest::Record(21).Int(16500300).Int(16500101).Int(kBase).Int(25100102).Short(1).Short(1));
    host->SelectItems(db, {frame});
    host->ShowPanel(kLimitPalette);
    host->RunIdle(kIdleStep);
    std::string faces;
    for (int i = 0; i < 13; ++i)
        faces += host->PanelWidget(kLimitPalette, kFaceButton0 + i)->IsEnabled() ? "1" : "0";
    EXPECT_EQ(faces, "1000000000000");
    plugintest::FailOnAlerts(*host, "the limit palette");
}

// The rows whose values come from the project type start again for another type; a campaign
// chosen in any row narrows the projects offered, and every campaign row shows it.
TEST_F(ElementBrowserHostTest, AnotherProjectTypeRefillsTheProjectRowsAndACampaignRowNarrowsThem) {
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(Choose(Values(0), "Flyer"));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, AddRow(0)));
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(Choose(Kind(1), "Project"));
    std::vector<std::string> projects = Entries(Values(1));
    EXPECT_EQ(Count(projects, "Spring flyer"), 1) << ::testing::PrintToString(projects);

    ASSERT_NO_FATAL_FAILURE(Choose(Values(0), "Catalogue"));
    projects = Entries(Values(1));
    EXPECT_EQ(Count(projects, "Spring flyer"), 0) << ::testing::PrintToString(projects);
    EXPECT_EQ(Count(projects, "Autumn catalogue"), 1) << ::testing::PrintToString(projects);
    EXPECT_EQ(Count(projects, "Winter catalogue"), 1) << ::testing::PrintToString(projects);
    EXPECT_EQ(ChosenEntry(Kind(1)), "Project") << "the row keeps its kind";

    // A campaign row below the project row: its campaign leaves the project row that campaign's
    // projects only.
    ASSERT_TRUE(host->ClickInPanel(kBrowser, AddRow(1)));
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(Choose(Kind(2), "Campaign"));
    ASSERT_NO_FATAL_FAILURE(Choose(Values(2), "Autumn campaign"));
    projects = Entries(Values(1));
    EXPECT_EQ(Count(projects, "Autumn catalogue"), 1) << ::testing::PrintToString(projects);
    EXPECT_EQ(Count(projects, "Winter catalogue"), 0) << ::testing::PrintToString(projects);
    // The row becomes another kind: the projects of every campaign again.
    ASSERT_NO_FATAL_FAILURE(Choose(Kind(2), "Working page"));
    projects = Entries(Values(1));
    EXPECT_EQ(Count(projects, "Winter catalogue"), 1) << ::testing::PrintToString(projects);
    plugintest::FailOnAlerts(*host, "the rows");

    // Another kind starts the row empty; an element field row offers the first element type
    // with its fields.
    ASSERT_NO_FATAL_FAILURE(Choose(Values(0), "Flyer"));
    ASSERT_NO_FATAL_FAILURE(Choose(Kind(1), "Flower name"));
    ASSERT_TRUE(host->TypeInPanel(kBrowser, Text(1), u"ros"));
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(Choose(Kind(1), "Element info"));
    EXPECT_EQ(TextOf(Text(1)), "");
    ASSERT_NO_FATAL_FAILURE(Choose(Kind(1), "Element field"));
    constexpr WidgetID kTypePopup1 = 0xAD556 + 10;
    EXPECT_EQ(Entries(kTypePopup1), (std::vector<std::string>{"<all>", "Product box"}));
    EXPECT_EQ(ChosenEntry(kTypePopup1), "Product box");
    plugintest::FailOnAlerts(*host, "the kinds");

    // A removed row's place shows the row that moved up into it.
    ASSERT_NO_FATAL_FAILURE(Choose(Kind(1), "Flower name"));
    ASSERT_TRUE(host->TypeInPanel(kBrowser, Text(1), u"ros"));
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(Choose(Kind(2), "Project"));
    ASSERT_NO_FATAL_FAILURE(Choose(Values(2), "Autumn flyer"));
    constexpr WidgetID kRemoveRow1 = 0xAD55D + 10;
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kRemoveRow1));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(ChosenEntry(Kind(1)), "Project");
    EXPECT_EQ(ChosenEntry(Values(1)), "Autumn flyer");
    plugintest::FailOnAlerts(*host, "the removal");
}

// An element chosen in the group tree is chosen in the result list too and becomes the current
// element: its buttons and its components follow.
TEST_F(ElementBrowserHostTest, AnElementChosenInTheGroupTreeIsSelectedInTheListAndShowsItsComponents) {
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kListSwitch));
    host->RunIdle(kIdleStep);
    std::vector<std::string> listed = SearchFlyers(u"ros");
    ASSERT_EQ(Count(listed, "Rose bouquet"), 1) << ::testing::PrintToString(listed);
    plugintest::FailOnAlerts(*host, "the search");
    ASSERT_FALSE(Enabled(kEditElement)) << "nothing selected yet";
    const std::vector<std::string> noComponents = Drawn(kComponentList);

    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kGroupTree, u"Rose bouquet"))
        << ::testing::PrintToString(Drawn(kGroupTree));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the tree's bouquet");
    EXPECT_TRUE(Enabled(kEditElement)) << "one element selected through the tree";
    EXPECT_TRUE(Enabled(kLightTable));
    EXPECT_FALSE(Enabled(kCopyElements)) << "a group element";

    // The roses chosen in the tree: their components listed, their rose text among them.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kGroupTree, u"Roses"));
    host->RunIdle(kIdleStep);
    const std::vector<std::string> components = Drawn(kComponentList);
    EXPECT_EQ(Count(components, "Rose text"), 1) << ::testing::PrintToString(components);
    EXPECT_TRUE(Enabled(kEditElement));

    // "<All elements>" is no single element: the list's selection and the components go.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kGroupTree, u"<All elements>"));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(Enabled(kEditElement));
    EXPECT_FALSE(Enabled(kLightTable));
    EXPECT_EQ(Drawn(kComponentList), noComponents);
    plugintest::FailOnAlerts(*host, "the tree");
}

// "Reset" makes the reset rows the last search, so the next login starts from them and not from
// the search before the reset; criteria that passed the check are kept in the history even when
// a row turns out invalid.
TEST_F(ElementBrowserHostTest, AResetSearchIsWhatTheNextLoginShowsAndAnInvalidSearchIsInTheHistory) {
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    auto shown = [&](WidgetID id) {
        IControlView *widget = host->PanelWidget(kBrowser, id);
        return widget && widget->IsVisible(true);
    };
    std::vector<std::string> listed = SearchFlyers(u"ros");
    ASSERT_GE(Count(listed, "Roses"), 1) << ::testing::PrintToString(listed);
    plugintest::FailOnAlerts(*host, "the search");

    // A working page that is no number is refused, but the criteria are the history's newest
    // entry: "<" goes back to the roses' rows, ">" forward to the refused ones.
    ASSERT_TRUE(host->ClickInPanel(kBrowser, AddRow(1)));
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(Choose(Kind(2), "Working page"));
    ASSERT_TRUE(host->TypeInPanel(kBrowser, Text(2), u"1a"));
    host->RunIdle(kIdleStep);
    std::vector<std::string> alerts;
    ASSERT_NO_FATAL_FAILURE(plugintest::ClickAnsweringDefault(*host, kBrowser, kFind, kAlertText, alerts, kIdleStep));
    ASSERT_EQ(alerts, std::vector<std::string>{"Invalid search criterium."});
    ASSERT_TRUE(Enabled(kPrevious)) << "the refused criteria are in the history";
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kPrevious));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(shown(Text(2))) << "the roses' search had two rows";
    EXPECT_EQ(TextOf(Text(1)), "ros");
    ASSERT_TRUE(Enabled(kNext));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kNext));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(shown(Text(2)));
    EXPECT_EQ(TextOf(Text(2)), "1a");

    ASSERT_TRUE(host->ClickInPanel(kBrowser, kReset));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(shown(Kind(1))) << "one row after the reset";
    plugintest::FailOnAlerts(*host, "the reset");

    ASSERT_EQ(MenuItem("Logout"), "Logout");
    ASSERT_TRUE(host->ChooseMenuItem(std::u16string(kCatalogMenu) + u"Logout"));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(MenuItem("Login..."), "Login...");
    ASSERT_NO_FATAL_FAILURE(LoginThroughTheMenu());
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    if (IControlView *types = host->PanelWidget(kBrowser, Values(0)); !types || !types->IsVisible(true)) {
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kCriteriaSwitch));
        host->RunIdle(kIdleStep);
    }
    EXPECT_TRUE(shown(Values(0)));
    EXPECT_FALSE(shown(Kind(1))) << "the reset rows, not the roses' search";
    EXPECT_FALSE(shown(Text(1)));
    plugintest::FailOnAlerts(*host, "the login");
}

// With the price list in front and the cutlery set current in the element list palette, its
// similar elements from the search service listed in the browser; the dinner set found there
// shows its components with the first selected; the user drags it from the component list onto
// the page: the cutlery set gets a copy of it, placed there; dragged again over a selected text
// box, the copy goes into a frame of its own.
TEST_F(ElementBrowserHostTest, AComponentDraggedFromTheDetailsBecomesTheCurrentElementsOnThePage) {
    // In this copy the dinner set's text has a stored layout, the tables' one.
    testsupport::RunSql(m_database, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 16500300, "
                                    "blotyps, blokavkeyi, bloblob FROM blo WHERE bloobjkeyi = 16570301");
    // And the cutlery set has three assets assigned, numbered.
    testsupport::RunSql(m_database, "INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES "
                                    "(16100001, 16500103, 1, 1, 0), (16100002, 16500103, 1, 2, 0), "
                                    "(16100005, 16500103, 1, 3, 0)");
    // The dinner set gets images of its own, one hidden, for the last step.
    testsupport::RunSql(m_database, "INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES "
                                    "(19600401, 16500101, 1, 1, 0), (19600406, 16500101, 1, 2, 0), "
                                    "(19600403, 16500101, 1, 0, 0)");
    // The blue teapot is marked "Don't use".
    testsupport::RunSql(m_database, "UPDATE bld SET bldnvls = 1 WHERE bldkeyi = 16100002");
    // A picture component of the dinner set, for a frame that the cutlery set's asset goes into.
    testsupport::RunSql(m_database, "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, "
                                    "komtyps) VALUES (16500399, 16500011, 16500101, 0, 'Table picture', 2, 0)");
    IDataBase *built = host->NewDocument("Tableware prices");
    ASSERT_NE(built, nullptr);
    plugintest::AddDocumentRecord(
        built, plugintest::Record(20).Int(kPriceList).Int(kPriceListLayout).Int(kPriceListFile).Int(kBase).Short(1));
    ASSERT_NO_FATAL_FAILURE(
        plugintest::OpenFromDesktop(*host, folder, s_standin, built, kPriceListFile, kPriceListLayout, kBase, db));
    ASSERT_NE(db, nullptr) << "the price list did not open";
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"29, Cutlery set"));
    host->RunIdle(kIdleStep);

    // The assigned assets palette follows the current element: its assets by their numbers. The
    // third dragged onto the second takes the number after the first, and the second moves on
    // behind it; "Delete asset assignments" asks, with only the element's box to tick, and takes
    // the first out.
    constexpr WidgetID kAssignPalette = 0xAD4E8, kAssignList = 0xAD515, kAssignDelete = 0xAD51C;
    ASSERT_NE(host->Panel(kAssignPalette), nullptr) << host->DumpPanels();
    host->ShowPanel(kAssignPalette);
    host->RunIdle(kIdleStep);
    const auto assigned = [&] { return Drawn(kAssignPalette, kAssignList); };
    ASSERT_EQ(assigned(), (std::vector<std::string>{"1, Red k...", "2, Blue ...", "3, Red s..."}));
    // Drawn once and written as a PNG for people to look at; known to the drawing, the palette
    // is a drop target.
    {
        IControlView *panel = host->Panel(kAssignPalette);
        host->Drawing().AddWindow(panel);
        panel->Invalidate();
        host->RunUpdatePass();
        const std::string png = folder.Local("assigned-assets.png");
        EXPECT_TRUE(hostsim::ui::WriteRecordingPNG(host->TakeDrawing(panel), 320, 420, png));
        EXPECT_GT(std::filesystem::file_size(png), 1000u);
    }
    {
        InterfacePtr<IPanelControlData> parts(host->PanelWidget(kAssignPalette, kAssignList),
                                              IPanelControlData::kDefaultIID);
        IControlView *area = parts ? parts->FindWidget(kListArea, 9999) : nullptr;
        ASSERT_NE(area, nullptr);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kAssignPalette, kAssignList, u"3, Red s..."));
        host->RunIdle(kIdleStep);
        SysPoint from{}, onto{};
        ASSERT_TRUE(host->DrawnTextPointInPanel(kAssignPalette, kAssignList, u"3, Red s...", from));
        ASSERT_TRUE(host->DrawnTextPointInPanel(kAssignPalette, kAssignList, u"2, Blue ...", onto));
        const hostsim::ui::DragOutcome moved = host->DragAndDrop(area, from, {onto});
        EXPECT_TRUE(moved.started && moved.accepted && moved.dropped)
            << moved.started << moved.accepted << moved.dropped;
        host->RunIdle(kIdleStep);
    }
    EXPECT_EQ(assigned(), (std::vector<std::string>{"1, Red k...", "3, Red s...", "4, Blue ..."}));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kAssignPalette, kAssignList, u"1, Red k..."));
    host->RunIdle(kIdleStep);
    std::string deleteDialog;
    bool elementBox = false, elementTicked = false, articleBox = true;
    host->ScriptDo([&](IWindow *dialog) {
        deleteDialog = plugintest::DialogTexts(dialog);
        constexpr WidgetID kElementBox = 0xAD515, kArticleBox = 0xAD516, kOk = 0x602;
        IControlView *first = hostsim::user::Find(dialog, kElementBox);
        IControlView *second = hostsim::user::Find(dialog, kArticleBox);
        InterfacePtr<ITriStateControlData> ticked(first, ITriStateControlData::kDefaultIID);
        elementBox = first && first->IsEnabled();
        elementTicked = ticked && ticked->IsSelected();
        articleBox = second && second->IsEnabled();
        hostsim::user::Click(dialog, kOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kAssignPalette, kAssignDelete));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the question came";
    EXPECT_NE(deleteDialog.find("Delete asset element assignments"), std::string::npos) << deleteDialog;
    EXPECT_TRUE(elementBox && elementTicked) << "an element assignment is selected";
    EXPECT_FALSE(articleBox) << "no article assignment is selected";
    EXPECT_EQ(assigned(), (std::vector<std::string>{"3, Red s...", "4, Blue ..."}));
    plugintest::FailOnAlerts(*host, "the assigned assets");

    // "Put asset into the selected box" with a frame of the dinner set's picture component: the
    // asset goes into the frame and the component over to the cutlery set, whose asset it is.
    {
        constexpr int32_t kKomSlug = 21, kImageSlug = 1;
        constexpr WidgetID kPutIntoBox = 0xAD519;
        const UID frame = host->Frame(db, host->LayerOf(db), PMRect(60, 60, 160, 140));
        ASSERT_NE(frame, kInvalidUID);
        plugintest::AddRecord(
            db, frame, plugintest::Record(kKomSlug).Int(16500399).Int(16500101).Int(kBase).Int(0).Short(1).Short(1));
        ASSERT_TRUE(host->SelectItems(db, {frame}));
        host->RunIdle(kIdleStep);
        // The selection makes the dinner set current; the user takes the cutlery set again.
        host->ShowPanel(kElementList);
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"29, Cutlery set"));
        host->RunIdle(kIdleStep);
        host->ShowPanel(kAssignPalette);
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kAssignPalette, kAssignList, u"3, Red s..."))
            << ::testing::PrintToString(assigned());
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickInPanel(kAssignPalette, kPutIntoBox));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT komprokeyi FROM kom WHERE komkeyi = 16500399"),
                  "16500103");
        uint32_t image = 0;
        for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(db, frame))
            if (record.size() >= 8 && plugintest::RecordValue(record, 0, 4) == uint32_t(kImageSlug))
                image = plugintest::RecordValue(record, 4, 4);
        EXPECT_EQ(image, 16100005u) << "the asset in the frame";
        // The frame's slug names the cutlery set now, so the asset stays assigned to it alone and
        // the palette lists the cutlery set's assets.
        uint32_t named = 0;
        for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(db, frame))
            if (record.size() >= 12 && plugintest::RecordValue(record, 0, 4) == uint32_t(kKomSlug))
                named = plugintest::RecordValue(record, 8, 4);
        EXPECT_EQ(named, 16500103u);
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT count(*) FROM boz WHERE bozobjkeyi = 16500101 AND "
                                                     "bozbldkeyi = 16100005"),
                  "0");
        EXPECT_EQ(assigned(), (std::vector<std::string>{"3, Red s...", "4, Blue ..."}));
        plugintest::FailOnAlerts(*host, "the asset put into a box of another element");
    }
    // "Preview" shows the selected asset in a preview palette that steps through both listed
    // ones: next goes to the second, after which only previous can be pressed.
    {
        constexpr WidgetID kAssignPreview = 0xAD517, kFirstPreview = 0xAD530, kPicture = 709909;
        constexpr WidgetID kPrevious = 709912, kNext = 709913;
        const auto pictureSize = [&](int32_t number) {
            IControlView *picture = host->PanelWidget(kFirstPreview + number, kPicture);
            const PMRect frame = picture ? picture->GetFrame() : PMRect();
            return std::make_pair(int32_t(frame.Width()), int32_t(frame.Height()));
        };
        std::vector<std::pair<int32_t, int32_t>> before;
        for (int32_t n = 0; n < 10; ++n)
            before.push_back(pictureSize(n));
        // The two assets' previews in the store, 60 x 40.
        const std::vector<uint8_t> png = testsupport::OneColourPng(60, 40);
        std::vector<std::string> previews;
        for (const char *key : {"16100005", "16100002"}) {
            const std::string store = s_standin.Folder() + "/store/prev/" + key;
            std::filesystem::create_directories(store);
            previews.push_back(store + "/v1");
            std::ofstream(previews.back(), std::ios::binary)
                .write(reinterpret_cast<const char *>(png.data()), std::streamsize(png.size()));
        }
        struct Removed {
            std::vector<std::string> &files;
            ~Removed() {
                for (const std::string &file : files)
                    std::filesystem::remove(file);
            }
        } removed{previews};
        // The move reloaded the list, without a selection.
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kAssignPalette, kAssignList, u"3, Red s..."))
            << ::testing::PrintToString(assigned());
        host->RunIdle(kIdleStep);
        IControlView *createFirst = host->PanelWidget(kAssignPalette, 0xAD518);
        EXPECT_TRUE(createFirst && createFirst->IsEnabled()) << "a usable asset makes a component";
        ASSERT_TRUE(host->ClickInPanel(kAssignPalette, kAssignPreview));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "the preview");
        int32_t shown = -1;
        for (int32_t n = 0; n < 10; ++n)
            if (host->IsPanelShown(kFirstPreview + n) && pictureSize(n) != before[size_t(n)])
                shown = n;
        ASSERT_GE(shown, 0) << host->DumpPanels();
        const auto enabled = [&](WidgetID button) {
            IControlView *view = host->PanelWidget(kFirstPreview + shown, button);
            return view && view->IsEnabled();
        };
        EXPECT_FALSE(enabled(kPrevious));
        ASSERT_TRUE(enabled(kNext));
        ASSERT_TRUE(host->ClickInPanel(kFirstPreview + shown, kNext));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "the next preview");
        EXPECT_TRUE(enabled(kPrevious));
        EXPECT_FALSE(enabled(kNext));
        // The teapot, selected now, may not be used: no component is made of it.
        constexpr WidgetID kCreateComponent = 0xAD518;
        IControlView *create = host->PanelWidget(kAssignPalette, kCreateComponent);
        EXPECT_TRUE(create && !create->IsEnabled()) << "an asset marked \"Don't use\"";
        // The step selected the second asset in the palette: "Preview" again starts there, in the
        // same preview palette.
        ASSERT_TRUE(host->ClickInPanel(kAssignPalette, kAssignPreview));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "the preview again");
        EXPECT_TRUE(enabled(kPrevious));
        EXPECT_FALSE(enabled(kNext));
        ASSERT_TRUE(host->ClickInPanel(kFirstPreview + shown, kPrevious));
        host->RunIdle(kIdleStep);
        EXPECT_FALSE(enabled(kPrevious));
        EXPECT_TRUE(enabled(kNext));
    }
    // The kettle dragged from the image browser onto the cutlery set's second assigned asset
    // becomes its second assignment, and the teapot moves on behind it.
    {
        constexpr WidgetID kImageBrowser = 0xAD4CF, kBrowserThumbnails = 0xAD529, kFind = 0xAD52B,
                           kFirstRowValue = 0xAD553 + 6, kArea = 0xAD003;
        host->ShowPanel(kImageBrowser);
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->TypeInPanel(kImageBrowser, kFirstRowValue, u"kettle"));
        ASSERT_TRUE(host->ClickInPanel(kImageBrowser, kFind));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kImageBrowser, kBrowserThumbnails, u"Kettle"));
        host->RunIdle(kIdleStep);
        InterfacePtr<IPanelControlData> parts(host->PanelWidget(kImageBrowser, kBrowserThumbnails),
                                              IPanelControlData::kDefaultIID);
        IControlView *thumbnails = parts ? parts->FindWidget(kArea, 9999) : nullptr;
        ASSERT_NE(thumbnails, nullptr) << "the thumbnails' drawing area";
        // The palette brought to the front, above the browser where they overlap.
        IControlView *assignPanel = host->Panel(kAssignPalette);
        host->Drawing().RemoveWindow(assignPanel);
        host->Drawing().AddWindow(assignPanel);
        SysPoint from{}, onto{};
        ASSERT_TRUE(host->DrawnTextPointInPanel(kImageBrowser, kBrowserThumbnails, u"Kettle", from));
        ASSERT_TRUE(host->DrawnTextPointInPanel(kAssignPalette, kAssignList, u"4, Blue ...", onto))
            << ::testing::PrintToString(assigned());
        const hostsim::ui::DragOutcome dropped = host->DragAndDrop(thumbnails, from, {onto});
        EXPECT_TRUE(dropped.started && dropped.accepted && dropped.dropped)
            << dropped.started << dropped.accepted << dropped.dropped;
        host->RunIdle(kIdleStep);
        // Numbered on from the teapot's old number: the kettle 5, the teapot behind it 6.
        EXPECT_EQ(assigned(), (std::vector<std::string>{"3, Red s...", "5, Kettle", "6, Blue ..."}));
        plugintest::FailOnAlerts(*host, "the asset dragged onto the assigned assets");
    }
    // The red kettle, found in the image browser, goes to the cutlery set's one current article
    // by "Assign assets to the selected object", which tells the palettes so (1049, not 1048):
    // the assigned assets palette shows that article's assets, the kettle alone.
    {
        constexpr WidgetID kImageBrowser = 0xAD4CF, kBrowserThumbnails = 0xAD529, kFind = 0xAD52B,
                           kFirstRowValue = 0xAD553 + 6, kAssignToObject = 0xAD551;
        host->ShowPanel(kImageBrowser);
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->TypeInPanel(kImageBrowser, kFirstRowValue, u"Red kettle"));
        ASSERT_TRUE(host->ClickInPanel(kImageBrowser, kFind));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kImageBrowser, kBrowserThumbnails, u"Red kettle"));
        host->RunIdle(kIdleStep);
        plugintest::PostedMessageLog posted;
        ASSERT_TRUE(posted.Watching());
        ASSERT_TRUE(host->ClickInPanel(kImageBrowser, kAssignToObject));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "the asset assigned to the current article");
        EXPECT_EQ(posted.Count(1049), 1);
        EXPECT_EQ(posted.Count(1048), 0);
        host->ShowPanel(kAssignPalette);
        host->RunIdle(kIdleStep);
        EXPECT_EQ(assigned(), std::vector<std::string>{"1, Red k..."});
        // "Create component" in the image browser: a component of the current element showing
        // the selected red kettle.
        constexpr WidgetID kCreateComponent = 0xAD538;
        IControlView *create = host->PanelWidget(kImageBrowser, kCreateComponent);
        ASSERT_TRUE(create && create->IsEnabled());
        const char *madeSql = "SELECT count(*) FROM kom WHERE kombezc = 'Red kettle' AND komtyps = 3";
        const std::string before = testsupport::QueryText(m_database, madeSql);
        // The components module's own dialog comes, named after the asset; OK makes it.
        host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, 0x602); });
        ASSERT_TRUE(host->ClickInPanel(kImageBrowser, kCreateComponent));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the component dialog came";
        EXPECT_EQ(before, "0");
        EXPECT_NE(testsupport::QueryText(m_database, madeSql), "0") << "a component showing the kettle";
        plugintest::FailOnAlerts(*host, "the component made in the image browser");
    }

    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    Choose(Values(0), "Tableware");
    // The cutlery set's similar elements from the search service fill the browser's list through
    // its project type, as "Find" does: the dinner set once, neither the cutlery set itself nor a
    // key the database lacks.
    struct SimilarHere {
        servicestest::SuiteStandin &standin;
        explicit SimilarHere(servicestest::SuiteStandin &s) : standin(s) {
            EXPECT_EQ(standin->Control("soap similar-elements=16500103=16500101,16500011,16500103,16500011,"
                                       "16500101,16500011,16599999,16500011"),
                      "ok\n");
        }
        ~SimilarHere() { EXPECT_EQ(standin->Control("soap similar-elements=16500103="), "ok\n"); }
    };
    {
        SimilarHere similar(s_standin);
        constexpr WidgetID kSimilarElements = 0xAD537;
        ASSERT_TRUE(host->ClickInPanel(kElementList, kSimilarElements));
        host->RunIdle(kIdleStep);
    }
    const std::vector<std::string> similar = Drawn(kResultList);
    EXPECT_EQ(Count(similar, "Dinner set"), 1) << ::testing::PrintToString(similar);
    EXPECT_EQ(Count(similar, "Cutlery set"), 0) << ::testing::PrintToString(similar);
    plugintest::FailOnAlerts(*host, "the similar elements");

    ASSERT_TRUE(host->ClickInPanel(kBrowser, AddRow(0)));
    host->RunIdle(kIdleStep);
    Choose(Kind(1), "Element Name");
    Choose(Operator(1), "contains");
    ASSERT_TRUE(host->TypeInPanel(kBrowser, Text(1), u"Dinner"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kListSwitch));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kResultList, u"Dinner set"))
        << ::testing::PrintToString(Drawn(kResultList));
    host->RunIdle(kIdleStep);
    // Both components listed, their names cut short by the narrow column.
    EXPECT_EQ(Count(Drawn(kComponentList), "Dinner se..."), 2) << ::testing::PrintToString(Drawn(kComponentList));
    plugintest::FailOnAlerts(*host, "the search");

    const auto query = [&](const std::string &sql) { return testsupport::QueryText(m_database, sql); };
    const std::string copies = "SELECT count(*) FROM kom WHERE komprokeyi = 16500103 AND kombezc = 'Dinner set text'";
    ASSERT_EQ(query(copies), "0");
    int items = 0;
    plugintest::ForEachPageItem(db, [&](UID) { ++items; });

    SysPoint from{}, onto{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kComponentList, u"Dinner se...", from));
    IControlView *area = ListArea(kComponentList);
    ASSERT_NE(area, nullptr) << "the component list's drawing area";
    ASSERT_TRUE(OnThePage(onto));
    // The dinner set itself, of the price list's project type, may be dragged (here the drag is
    // cancelled over the page).
    SysPoint row{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kResultList, u"Dinner set", row));
    ASSERT_NE(ListArea(kResultList), nullptr);
    EXPECT_TRUE(host->DragAndDrop(ListArea(kResultList), row, {onto}, false).started);

    std::vector<std::string> asked;
    host->ScriptDo([&asked](IWindow *dialog) {
        asked.push_back(plugintest::DialogTexts(dialog));
        hostsim::user::PressDefault(dialog);
    });
    const hostsim::ui::DragOutcome done = host->DragAndDrop(area, from, {onto});
    EXPECT_TRUE(done.started);
    EXPECT_TRUE(done.accepted);
    EXPECT_TRUE(done.dropped);
    host->RunIdle(kIdleStep);
    // Asked once how the copies are made, and answered with the remembered choice.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].rfind("Definition of defaults for the creation of components", 0), 0u) << asked[0];
    EXPECT_EQ(query(copies), "1");
    int after = 0;
    plugintest::ForEachPageItem(db, [&](UID) { ++after; });
    EXPECT_GT(after, items);

    // "Place components" puts the selected component itself onto the page, no copy made.
    const std::string rows = query("SELECT count(*) FROM kom");
    ASSERT_TRUE(Enabled(kPlaceComponents));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kPlaceComponents));
    host->RunIdle(kIdleStep);
    int placed = 0;
    plugintest::ForEachPageItem(db, [&](UID) { ++placed; });
    EXPECT_GT(placed, after);
    EXPECT_EQ(query("SELECT count(*) FROM kom"), rows);
    plugintest::FailOnAlerts(*host, "the place button");

    // "Create new component" copies it once more for the cutlery set, without placing it: the
    // element list palette, which shows the cutlery set, lists a second copy.
    const auto copiesListed = [&] {
        host->ShowPanel(kElementList);
        host->RunIdle(kIdleStep);
        std::vector<std::string> texts;
        for (const std::u16string &text : host->DrawnTextsInPanel(kElementList, kElementComponents))
            texts.push_back(psys::Utf16ToUtf8(text));
        return Count(texts, "Dinner se...");
    };
    EXPECT_EQ(copiesListed(), 1);
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Enabled(kNewComponent));
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kNewComponent));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(copiesListed(), 2);
    int unchanged = 0;
    plugintest::ForEachPageItem(db, [&](UID) { ++unchanged; });
    EXPECT_EQ(unchanged, placed);
    plugintest::FailOnAlerts(*host, "the new component");

    // The copy text dragged again with a placed text box selected: the drop is taken, the
    // question comes, and the cutlery set gets one more copy, placed in a frame of its own at the
    // point; the selected box keeps its text.
    UID textFrame = 0;
    plugintest::ForEachPageItem(db, [&](UID item) {
        if (!textFrame && host->StoryOf(db, item) != 0)
            textFrame = item;
    });
    ASSERT_NE(textFrame, 0u);
    const UID story = host->StoryOf(db, textFrame);
    const std::u16string kept = host->StoryText(db, story);
    const std::string copiesBefore = query("SELECT count(*) FROM kom WHERE komprokeyi = 16500103");
    ASSERT_TRUE(host->SelectItems(db, {textFrame}));
    host->RunIdle(kIdleStep);
    asked.clear();
    host->ScriptDo([&asked](IWindow *dialog) {
        asked.push_back(plugintest::DialogTexts(dialog));
        hostsim::user::PressDefault(dialog);
    });
    ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kComponentList, u"Dinner se...", from));
    const hostsim::ui::DragOutcome intoText = host->DragAndDrop(ListArea(kComponentList), from, {onto});
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(intoText.accepted);
    EXPECT_TRUE(intoText.dropped);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].rfind("Definition of defaults for the creation of components", 0), 0u) << asked[0];
    EXPECT_EQ(query("SELECT count(*) FROM kom WHERE komprokeyi = 16500103"),
              std::to_string(std::stoi(copiesBefore) + 1));
    int afterText = 0;
    plugintest::ForEachPageItem(db, [&](UID) { ++afterText; });
    EXPECT_GT(afterText, unchanged);
    EXPECT_EQ(host->StoryText(db, story), kept);
    plugintest::FailOnAlerts(*host, "the copy text dropped with a box selected");

    // The dinner set made current in the element list: the assigned assets palette lists each
    // image once, its articles' first (the tagged photo of the first article, the red kettle
    // assigned to the second above), then its own in their order, the unnumbered one first; the
    // administrator may see the hidden photo. The tag is given only now: the cutlery set, listed
    // above, shares the article.
    testsupport::RunSql(m_database, "INSERT INTO goz (gozgtakeyi, gozobjkeyi, goztyps, gozvarkeyi) VALUES "
                                    "(19600300, 16500201, 210, 16500011)");
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    host->ShowPanel(kAssignPalette);
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Drawn(kAssignPalette, kAssignList),
              (std::vector<std::string>{"G, Tea tag...", "A1, Red ...", "Teapot w...", "1, Tea s...", "2, Hidde..."}));
    plugintest::FailOnAlerts(*host, "the dinner set's assigned assets");

    // The dinner set made a composite with a sub-element of its own images, each image a date of
    // change. A composite's articles are its sub-elements': the saucers' knife brings its tag
    // first, then the set's own images, then the sub-element's, marked "E", the unnumbered one
    // first; an assignment whose image row is gone is left out without a message.
    testsupport::RunSql(
        m_database,
        "UPDATE pro SET protyps = 1 WHERE prokeyi = 16500101;"
        "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, "
        "protyps) SELECT 16500190, prokavkeyi, prokatkeyi, 'Saucers', prosnei, prosnli, 1, proetykeyi, proptys, 0 "
        "FROM pro WHERE prokeyi = 16500101;"
        "INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (16500101, 16500190, 16500011, 1);"
        "INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (16500190, 16500011, "
        "16500201, 0, 1);"
        "INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (19600404, 16500190, 1, 1, 0), "
        "(19600407, 16500190, 1, 0, 0), (19699999, 16500190, 1, 2, 0);"
        "UPDATE bld SET bldmfud = CASE bldkeyi WHEN 19600404 THEN '2026-05-01 00:00:00' WHEN 19600401 THEN "
        "'2026-04-01 00:00:00' WHEN 19600405 THEN '2026-03-01 00:00:00' WHEN 19600403 THEN '2026-02-01 00:00:00' "
        "WHEN 16100001 THEN '2026-06-01 00:00:00' ELSE '2026-01-01 00:00:00' END WHERE bldkeyi IN (19600401, "
        "19600403, 19600404, 19600405, 19600406, 19600407, 16100001)");
    const auto dinnerSetAssets = [&] {
        host->ShowPanel(kElementList);
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
        host->RunIdle(kIdleStep);
        host->ShowPanel(kAssignPalette);
        host->RunIdle(kIdleStep);
        return Drawn(kAssignPalette, kAssignList);
    };
    // Elements and the edition are read at login: the price list closed unsaved, a new login, the
    // price list opened again.
    const auto loginAgain = [&] {
        host->AnswerNextAlert(2);
        ASSERT_TRUE(host->Close(db));
        db = nullptr;
        host->TakeAlerts();
        host->RunIdle(kIdleStep);
        ASSERT_EQ(MenuItem("Logout"), "Logout");
        ASSERT_TRUE(host->ChooseMenuItem(std::u16string(kCatalogMenu) + u"Logout"));
        host->RunIdle(kIdleStep);
        {
            std::string told;
            for (const hostsim::AlertRecord &alert : host->TakeAlerts())
                told += alert.text + "\n";
            ASSERT_EQ(MenuItem("Login..."), "Login...") << told;
        }
        ASSERT_NO_FATAL_FAILURE(LoginThroughTheMenu());
        IDataBase *again = host->NewDocument("Tableware prices");
        ASSERT_NE(again, nullptr);
        plugintest::AddDocumentRecord(
            again,
            plugintest::Record(20).Int(kPriceList).Int(kPriceListLayout).Int(kPriceListFile).Int(kBase).Short(1));
        ASSERT_NO_FATAL_FAILURE(
            plugintest::OpenFromDesktop(*host, folder, s_standin, again, kPriceListFile, kPriceListLayout, kBase, db));
        ASSERT_NE(db, nullptr) << "the price list did not open again";
    };
    ASSERT_NO_FATAL_FAILURE(loginAgain());
    EXPECT_EQ(dinnerSetAssets(), (std::vector<std::string>{"G, Tea tag...", "Teapot w...", "1, Tea s...", "2, Hidde...",
                                                           "E, Tea d...", "E1, Cup ..."}));
    plugintest::FailOnAlerts(*host, "the sub-element's assets");

    // The customer edition that filters ("Pemo", 13) with only tea photos visible: plain names,
    // the newest first. Its "Show all asset types" box is offered: ticked, the drawing is listed
    // too; cleared, it is left out.
    testsupport::RunSql(m_database, "UPDATE cnf SET cnfvalc = 'Pemo' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND "
                                    "cnftagc = 'Customer';"
                                    "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Image', "
                                    "'VisibleMediaTypes', 'Tea photo')");
    ASSERT_NO_FATAL_FAILURE(loginAgain());
    (void)dinnerSetAssets();
    constexpr WidgetID kShowAllTypes = 0xAD51F;
    IControlView *showAll = host->PanelWidget(kAssignPalette, kShowAllTypes);
    ASSERT_TRUE(showAll && showAll->IsVisible(0)) << "the box of the edition that filters";
    ASSERT_TRUE(host->ClickInPanel(kAssignPalette, kShowAllTypes));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(assigned(), (std::vector<std::string>{"Cup set ...", "Tea set ...", "Tea tag photo", "Teapot w...",
                                                    "Hidden t...", "Tea drawing"}));
    ASSERT_TRUE(host->ClickInPanel(kAssignPalette, kShowAllTypes));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(assigned(),
              (std::vector<std::string>{"Cup set ...", "Tea set ...", "Tea tag photo", "Teapot w...", "Hidden t..."}));
    plugintest::FailOnAlerts(*host, "the customer edition's assets");
}

// Two components of the dinner set selected in the details and dragged onto the price list's page
// together: both are copied for the cutlery set, the current element, and placed. Then the
// position numbering of the price list.
TEST_F(ElementBrowserHostTest, TwoComponentsDraggedTogetherArePlacedAndThePositionsNumbered) {
    // In this copy the tables component has a name of its own, to be told apart in the list, and
    // the dinner set's text has a stored layout, the tables' one.
    testsupport::RunSql(m_database, "UPDATE kom SET kombezc = 'Tables of the set' WHERE komkeyi = 16570301");
    testsupport::RunSql(m_database, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 16500300, "
                                    "blotyps, blokavkeyi, bloblob FROM blo WHERE bloobjkeyi = 16570301");
    IDataBase *built = host->NewDocument("Tableware prices");
    ASSERT_NE(built, nullptr);
    plugintest::AddDocumentRecord(
        built, plugintest::Record(20).Int(kPriceList).Int(kPriceListLayout).Int(kPriceListFile).Int(kBase).Short(1));
    ASSERT_NO_FATAL_FAILURE(plugintest::OpenFromDesktop(*host, folder, s_standin, built, kPriceListFile,
                                                        kPriceListLayout, kBase, db, kTablewarePagination));
    ASSERT_NE(db, nullptr) << "the price list did not open";
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"29, Cutlery set"));
    host->RunIdle(kIdleStep);
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    Choose(Values(0), "Tableware");
    ASSERT_TRUE(host->ClickInPanel(kBrowser, AddRow(0)));
    host->RunIdle(kIdleStep);
    Choose(Kind(1), "Element Name");
    Choose(Operator(1), "contains");
    ASSERT_TRUE(host->TypeInPanel(kBrowser, Text(1), u"Dinner"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kListSwitch));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kResultList, u"Dinner set"));
    host->RunIdle(kIdleStep);
    const std::vector<std::string> shown = Drawn(kComponentList);
    ASSERT_EQ(Count(shown, "Dinner se..."), 1) << ::testing::PrintToString(shown);
    ASSERT_EQ(Count(shown, "Tables of..."), 1) << ::testing::PrintToString(shown);
    ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kBrowser), kComponentList, u"Dinner se..."));
    ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kBrowser), kComponentList, u"Tables of...", 1, 0x20));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the search");

    const auto query = [&](const std::string &sql) { return testsupport::QueryText(m_database, sql); };
    const std::string copies = "SELECT group_concat(kombezc, ', ') FROM (SELECT kombezc FROM kom WHERE komprokeyi = "
                               "16500103 AND kombezc IN ('Dinner set text', 'Tables of the set') ORDER BY kombezc)";
    ASSERT_EQ(query(copies), "");
    int items = 0;
    plugintest::ForEachPageItem(db, [&](UID) { ++items; });
    SysPoint from{}, onto{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kComponentList, u"Tables of...", from));
    ASSERT_TRUE(OnThePage(onto));
    host->ScriptDo([](IWindow *dialog) { hostsim::user::PressDefault(dialog); });
    const hostsim::ui::DragOutcome done = host->DragAndDrop(ListArea(kComponentList), from, {onto});
    EXPECT_TRUE(done.dropped);
    host->RunIdle(kIdleStep);
    EXPECT_EQ(query(copies), "Dinner set text, Tables of the set");
    int after = 0;
    plugintest::ForEachPageItem(db, [&](UID) { ++after; });
    EXPECT_GE(after, items + 2);
    plugintest::FailOnAlerts(*host, "the drop");

    // The menu's position numbering over the price list: the page range's elements listed, the
    // cutlery set moved to position 1 in the dialog, OK, and the document changed.
    constexpr WidgetID kNumberList = 0xAD515, kNumberPosition = 0xAD519, kNumberSet = 0xAD51C, kNumberOk = 0x602;
    std::vector<std::string> listed, moved;
    const auto drawn = [](IWindow *window) {
        std::vector<std::string> names;
        for (const std::u16string &text : hostsim::user::DrawnTexts(window, kNumberList))
            if (text == u"Dinner set" || text == u"Cutlery set")
                names.push_back(psys::Utf16ToUtf8(text));
        return names;
    };
    host->ScriptDo([&](IWindow *window) {
        listed = drawn(window);
        hostsim::user::ClickDrawnText(window, kNumberList, u"Cutlery set");
        hostsim::user::Type(window, kNumberPosition, u"1");
        hostsim::user::Click(window, kNumberSet);
        moved = drawn(window);
        // A widened first column is kept in the dialog's section.
        EXPECT_TRUE(hostsim::user::DragHeaderBorder(window->GetDialogPanel(), kNumberList, 0, 25));
        hostsim::user::Click(window, kNumberOk);
    });
    // Saved first, so that only the numbering marks it changed.
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    ASSERT_FALSE(host->IsModified(db));
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(std::u16string(kCatalogMenu) + u"Position numbering...")) << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "no numbering dialog";
    plugintest::FailOnAlerts(*host, "the numbering");
    EXPECT_EQ(listed, (std::vector<std::string>{"Dinner set", "Cutlery set"}));
    EXPECT_EQ(moved, (std::vector<std::string>{"Cutlery set", "Dinner set"}));
    {
        std::ifstream file(folder.Local("profile") + "/CS/VeskCS.ini", std::ios::binary);
        std::string ini((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ini.erase(std::remove(ini.begin(), ini.end(), '\0'), ini.end());
        const size_t section = ini.find("[DlgPosNumber]");
        ASSERT_NE(section, std::string::npos) << ini;
        const std::string values = ini.substr(section, ini.find("\n[", section + 1) - section);
        EXPECT_NE(values.find("Width"), std::string::npos) << values;
        EXPECT_NE(values.find("Order"), std::string::npos) << values;
    }
    // The numbering ran: the document is marked modified. (The element manager's position sort,
    // which runs after it, numbers the placed elements by where they stand again.)
    EXPECT_TRUE(host->IsModified(db));

    // The cutlery set found and dragged from the results onto the dinner set in the element list
    // links the dinner set to it: the dinner set's link list shows the row, and the document's
    // link-page placeholder of the dinner set is filled in again. Deleted in the link list, the
    // link is made again by the browser's link button.
    {
        constexpr WidgetID kLinkList = 0xAD54A, kLinkRows = 0xAD515, kDeleteLink = 0xAD516, kElementLink = 0xAD51E;
        // The link's category column is written empty, as the link statements read it.
        const std::string linked = "SELECT count(*) FROM lnk WHERE lnksobkeyi = 16500101 AND lnkdobkeyi = 16500103 "
                                   "AND coalesce(lnklcakeyi, 0) = 0";
        ASSERT_EQ(query(linked), "0");
        // The price list's folio in the tableware pagination.
        testsupport::RunSql(m_database, "INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags) VALUES (" +
                                            std::to_string(kPriceList) + ", 0, " +
                                            std::to_string(kTablewarePagination) + ", 12)");
        const UID pagesFrame = host->TextFrame(db, host->LayerOf(db), PMRect(400, 0, 560, 40));
        const UID pagesStory = host->StoryOf(db, pagesFrame);
        ASSERT_TRUE(host->SetStoryText(db, pagesStory, u"stale"));
        plugintest::MarkStory(db, pagesStory,
                              plugintest::Record(IxMarkType::KomMark).Int(16500300).Int(16500101).Int(kBase).Short(1),
                              IxMarkType::KomMark, 0, 5);
        plugintest::MarkStory(db, pagesStory, plugintest::Record(IxMarkType::PlhMark).Char('0').Char('D'),
                              IxMarkType::PlhMark, 0, 5);
        const auto pages = [&] { return psys::Utf16ToUtf8(plugintest::StoryText(db, pagesStory)); };
        host->ShowPanel(kBrowser);
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->TypeInPanel(kBrowser, Text(1), u"Cutlery"));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kResultList, u"Cutlery set"))
            << ::testing::PrintToString(Drawn(kResultList));
        host->RunIdle(kIdleStep);
        host->ShowPanel(kLinkList);
        host->ShowPanel(kElementList);
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u"AB, Dinner set"));
        host->RunIdle(kIdleStep);
        IControlView *elementPanel = host->Panel(kElementList);
        host->Drawing().RemoveWindow(elementPanel);
        host->Drawing().AddWindow(elementPanel);
        SysPoint from{}, onto{};
        ASSERT_TRUE(host->DrawnTextPointInPanel(kBrowser, kResultList, u"Cutlery set", from));
        ASSERT_TRUE(host->DrawnTextPointInPanel(kElementList, kElementTree, u"AB, Dinner set", onto))
            << ::testing::PrintToString(Drawn(kElementList, kElementTree));
        const hostsim::ui::DragOutcome linking = host->DragAndDrop(ListArea(kResultList), from, {onto});
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(linking.started && linking.accepted && linking.dropped)
            << linking.started << linking.accepted << linking.dropped;
        plugintest::FailOnAlerts(*host, "the element dropped onto the element list");
        EXPECT_EQ(query(linked), "1");
        // The cut link key and destination key, the cutlery set's folio, the link number.
        const auto listed = [&] {
            const std::vector<std::string> rows = Drawn(kLinkList, kLinkRows);
            return rows.size() >= 5 ? std::vector<std::string>(rows.begin(), rows.begin() + 5) : rows;
        };
        const std::vector<std::string> row{"133...", "Cut...", "12", "165...", "1"};
        EXPECT_EQ(listed(), row);
        EXPECT_EQ(pages(), "12") << "the placeholder brought up to date";

        ASSERT_TRUE(host->ClickDrawnTextInPanel(kLinkList, kLinkRows, u"Cut..."))
            << ::testing::PrintToString(Drawn(kLinkList, kLinkRows));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickInPanel(kLinkList, kDeleteLink));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "the link deleted");
        EXPECT_EQ(query(linked), "0");
        EXPECT_EQ(pages(), "-") << "no linked pages left";
        EXPECT_NE(listed(), row);

        host->ShowPanel(kBrowser);
        host->ShowPanel(kElementList, false);
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kBrowser, kResultList, u"Cutlery set"));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(Enabled(kElementLink)) << "the dinner set is current and not linked to the cutlery set";
        ASSERT_TRUE(host->ClickInPanel(kBrowser, kElementLink));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, "the link button");
        EXPECT_EQ(query(linked), "1");
        EXPECT_EQ(listed(), row);
        EXPECT_EQ(pages(), "12");
        EXPECT_FALSE(Enabled(kElementLink)) << "linked now";
    }
}

} // namespace element_browser_host_test
