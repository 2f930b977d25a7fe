// The raster palettes of the built plug-in in the headless host, with the administrator logged in
// to a copy of the demo database: the raster template's document in front, the element layouts
// palette made by the raster module lists the template's layouts, and a layout dragged from its
// tree onto the page is placed there and, onto a folder, filed there, and edited from the palette;
// the page layouts palette puts a page layout onto the page; the guide-grid palette stores a grid
// and puts it on the pages; in a database document the buttons follow the current layout, element
// and the user's rights, and apply reaches the server's layout service.
// Only what the host holds is looked at: the palettes' widgets, the drawn trees, the page items.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/ui/common/IInWindowDataProvider.h"
#include "platform/hostsim/io/DocumentFile.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/documents/HostLayers.h"
#include "platform/hostsim/model/documents/HostTransforms.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/runtime/HostDataBase.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/VirtualKeyState.h"
#include "platform/hostsim/ui/CairoPort.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "platform/hostsim/ui/LayoutWindowViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/DialogTexts.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/PostedMessageLog.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"

namespace raster_palettes_host_test {

using plugintest::Record;

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;

// The demo's raster template and its element layout "zebra".
constexpr int32_t kTemplate = 14700100, kZebra = 14700201;
// The slug records: template, raster component, raster layout, raster instance, raster field.
constexpr int32_t kTemplateSlug = 22, kRasterComponentSlug = 28, kRasterLayoutSlug = 29, kRasterInstanceSlug = 31,
                  kRasterFieldSlug = 37;
// The demo template's page layout "Any page".
constexpr int32_t kAnyPage = 14700612;
// The demo's page layouts "Right page" (right pages, every field on a later side) and "Both
// sides" (separate double pages); a test's page layout with a field that cannot be placed, and
// that field's element layout; the demo's element layout Apple.
constexpr int32_t kRightPage = 14700601, kBothSides = 14700613, kBroken = 14700987, kBrokenBox = 14700985,
                  kApple = 14700202;
// zebra's components, and the layout part templates of one and two frames a test makes them from.
constexpr int32_t kComponents[] = {14700301, 14700302, 14700303};
constexpr int32_t kSinglePart = 14700905, kPairPart = 14700906;
// The raster categories beta and Alpha.
constexpr int32_t kBeta = 14700011, kAlpha = 14700012;
// The element-layout editor's X offset.
constexpr WidgetID kEditorX = 0xAD543;

constexpr WidgetID kElementLayouts = 0xAD503, kElementTree = 0xAD51A, kApplyElementLayout = 0xAD518,
                   kDeleteElementLayout = 0xAD519, kTogglePreview = 0xAD51B, kToggleCategories = 0xAD51C,
                   kPreview = 0xAD51F, kPageLayouts = 0xAD505, kPageTree = 0xAD53B, kPageSplit = 0xAD53E,
                   kPutPageLayout = 0xAD537, kAssign = 0xAD538, kApplyAssigned = 0xAD539,
                   kDuplicatePageLayout = 0xAD53D, kEditPageLayout = 0xAD535, kEditElementLayout = 0xAD516,
                   kReadElementLayout = 0xAD517, kPrintPageLayout = 0xAD53C;
// The guide-grid palette, its actions, list and range popup; the grid dialog's fields.
constexpr WidgetID kReadGuideLines = 0xAD55B;
constexpr WidgetID kGrids = 0xAD507, kNewGrid = 0xAD515, kEditGrid = 0xAD516, kApplyGrid = 0xAD517,
                   kDeleteGrid = 0xAD518, kGridList = 0xAD519, kGridRange = 0xAD51A, kGridName = 0xAD534,
                   kGridTop = 0xAD537, kColumnsByNumber = 0xAD545, kColumnCount = 0xAD548;
// The element-layout editor's name and component list.
constexpr WidgetID kEditorName = 0xAD53E, kEditorComponents = 0xAD546;
// The page-layout dialog's title and the dialogs' OK.
constexpr WidgetID kPageLayoutTitle = 0xAD516, kPageType = 0xAD518, kDialogOk = 0x602, kDialogCancel = 0x603;
// The page layouts palette's read and field list; the page-layout dialog's field list and Apply,
// and the cell editor its list moves over the edited cell.
constexpr WidgetID kDeletePageLayout = 0xAD53A, kReadPageLayout = 0xAD536, kFieldList = 0xAD53F, kPageFields = 0xAD51A,
                   kPageApply = 0xAD51B, kCellEdit = 0xAD006;
// The document's page list and its list.
constexpr WidgetID kPageList = 709899, kPageListRows = 709910;
// The element list palette and its tree.
constexpr WidgetID kElementList = 0xAD4C9, kElementListTree = 0xAD531;
// The element layouts palette's category list.
constexpr WidgetID kCategoryList = 0xAD520;
// The tableware price list: document, layout variant, variant file, project variant, its
// template, and the element layout this test gives the template.
constexpr int32_t kPriceList = 16570100, kPriceListLayout = 16570200, kPriceListFile = 16570300, kBase = 16500011,
                  kPriceListTemplate = 16500050, kPriceBox = 14700993, kPricePage = 16570802;
// The plug-in's question: its text and its Yes and No buttons.
constexpr WidgetID kAlertText = 0xAD516, kAlertYes = 0x602, kAlertNo = 0xAD518;
// The drawing area of a palette's tree: the drag source.
constexpr WidgetID kTreeArea = 0xAD003;
// The host's text tool; the host class of the box type the raster drops show as feedback.
constexpr ClassID kTextTool = 0x1D303;
constexpr int32_t kDropFeedbackClass = 283;

// The first int of each record of the type on the item.
std::vector<int32_t> FirstInts(IDataBase *db, UID item, int32_t type) {
    std::vector<int32_t> found;
    plugintest::ForEachItemRecord(db, item, [&](const uint8_t *b, int32_t size) {
        if (size >= 8 && b[3] == type)
            found.push_back((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]);
        return true;
    });
    return found;
}

// The item's record types of the raster placement, in the order they are stored.
std::vector<int32_t> RasterRecordOrder(IDataBase *db, UID item) {
    std::vector<int32_t> order;
    plugintest::ForEachItemRecord(db, item, [&](const uint8_t *b, int32_t size) {
        if (size >= 4 && (b[3] == 27 || b[3] == 28 || b[3] == 29 || b[3] == 31 || b[3] == 37))
            order.push_back(b[3]);
        return true;
    });
    return order;
}

// The field number of each raster-field record on the item.
std::vector<int32_t> FieldNumbers(IDataBase *db, UID item) {
    std::vector<int32_t> found;
    plugintest::ForEachItemRecord(db, item, [&](const uint8_t *b, int32_t size) {
        if (size >= 10 && b[3] == 37)
            found.push_back(int16_t((b[8] << 8) | b[9]));
        return true;
    });
    return found;
}

// The positions of the vertical guides on the page, from its left edge, in ascending order.
std::vector<double> VerticalGuidesOn(IDataBase *db, UID page) {
    const PMRect bounds = hostsim::HostLayout::GetPasteboardBounds(db, page);
    std::vector<double> found;
    plugintest::ForEachPageItem(db, [&](UID uid) {
        if (db->GetClass(uid) != hostsim::kGuideClass)
            return;
        const PMRect line = hostsim::HostLayout::GetPasteboardBounds(db, uid);
        if (line.Left() == line.Right() && line.Left() >= bounds.Left() && line.Left() <= bounds.Right() &&
            line.Top() < bounds.Bottom() && line.Bottom() > bounds.Top())
            found.push_back(line.Left() - bounds.Left());
    });
    std::sort(found.begin(), found.end());
    return found;
}

// The page items of the document (nested ones too) carrying the record type.
std::vector<UID> ItemsWith(IDataBase *db, int32_t type) {
    std::vector<UID> found;
    plugintest::ForEachPageItem(db, [&](UID uid) {
        if (!FirstInts(db, uid, type).empty())
            found.push_back(uid);
    });
    return found;
}

class RasterPalettesHostTest : public ::testing::Test {
protected:
    // The cell of the dialog's list where it shows the text typed over and confirmed with Return:
    // the first click makes the cell current, the next one opens its editor.
    // The dialog's window is known to the event driver only meanwhile, so that it takes no later
    // mouse events meant for the layout.
    bool TypeInCell(IWindow *dialog, WidgetID list, const std::u16string &shown, const std::u16string &typed) {
        IPMUnknown *window = host->UseDialogWindow();
        const auto typedIn = [&] {
            SysPoint at{};
            if (!hostsim::user::DrawnTextPoint(dialog->GetDialogPanel(), list, shown, at))
                return false;
            for (int i = 0; i < 2; ++i) {
                IControlView *editor = hostsim::user::Find(dialog, kCellEdit);
                if (editor && editor->IsVisible(1))
                    break;
                if (!hostsim::user::ClickDrawnText(dialog, list, shown))
                    return false;
            }
            return hostsim::user::Type(dialog, kCellEdit, typed) && host->PressKey(at, kVirtualKeyReturn);
        }();
        if (window)
            host->Drawing().RemoveWindow(window);
        return typedIn;
    }

    void SetUp() override {
        m_database = folder.Local("demo.db");
        ASSERT_NO_FATAL_FAILURE(plugintest::StartDeskWithPlugIn(folder, s_standin, m_database, kUser, kPassword,
                                                                VESK_PLUGIN_MODULE, m_env, host));
        for (int i = 0; i < 4; ++i)
            host->RunIdle(kIdleStep);
    }
    void TearDown() override {
        // The shared server lays out from its own database again: this test's copy goes with it.
        EXPECT_EQ(s_standin->Control("soap layouts-database="), "ok\n");
        plugintest::EndDeskSession(host, db, m_env);
    }

    // A document of the raster template, its first spread with two pages, saved and opened
    // again, so that it comes to the front as a template document.
    void TemplateDocumentInFront() {
        IDataBase *built = host->NewDocument("Raster template");
        ASSERT_NE(built, nullptr);
        plugintest::AddDocumentRecord(built, Record(kTemplateSlug).Int(kTemplate).Short(1).Short(2));
        const std::vector<UID> spreads = host->Spreads(built);
        ASSERT_FALSE(spreads.empty());
        if (host->Pages(built, spreads.front()).size() < 2)
            ASSERT_TRUE(host->AddPages(built, spreads.front(), 1, 1));
        const std::string file = folder.Local("raster-template.indd");
        ASSERT_TRUE(host->SaveACopy(built, file));
        host->CloseDocument(built);
        std::string error;
        db = host->Open(file, &error);
        ASSERT_NE(db, nullptr) << error;
        for (int i = 0; i < 2; ++i)
            host->RunIdle(kIdleStep);
    }
    // The tableware price list, whose template holds an element layout "Price box" in this copy,
    // stored as version 1 of its file on the file server and opened as the desktop opens it.
    // Its first page's row records a guide grid of the tableware's catalogue type (four columns
    // 12 pt apart, no margins), and the file has the second layer guides go onto.
    void OpenPriceList() {
        testsupport::RunSql(m_database, "INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, "
                                        "rafhoei, rafhofi, rafvofi, rafbfls) VALUES (" +
                                            std::to_string(kPriceBox) + ", " + std::to_string(kPriceListTemplate) +
                                            ", 0, 'Price box', 1, 40, 30, 0, 0, 0)");
        testsupport::RunSql(m_database, "INSERT INTO grd (grdkeyi, grdktykeyi, grdbezc, grdhfgs, grdhori, grdhgai, "
                                        "grdvfgs, grdveri, grdvgai, grdmati, grdmabi, grdmaii, grdmaoi, grdpgli, "
                                        "grdhglc, grdvglc) VALUES (16570801, 16500001, 'Price grid', 1, 262144, "
                                        "786432, 1, 393216, 393216, 0, 0, 0, 0, 0, '', '')");
        testsupport::RunSql(m_database, "INSERT INTO ras (raskeyi, rasvgbkeyi, rasbezc, rasvnrs, rasszls, rastyps, "
                                        "rasflgi) VALUES (" +
                                            std::to_string(kPricePage) + ", " + std::to_string(kPriceListTemplate) +
                                            ", 'Price page', 1, 1, 3, 0)");
        testsupport::RunSql(m_database, "INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, "
                                        "dpgspns, dpgspos, dpgvf1c, dpgvf2c, dpgvf3c) VALUES (" +
                                            std::to_string(kPriceList) + ", " + std::to_string(kBase) +
                                            ", 0, 16570801, 0, 0, 0, '', '', '')");
        IDataBase *built = host->NewDocument("Tableware prices");
        ASSERT_NE(built, nullptr);
        ASSERT_NE(hostsim::HostLayers::AddLayer(built, u"Grid"), kInvalidUID);
        plugintest::AddDocumentRecord(
            built, Record(20).Int(kPriceList).Int(kPriceListLayout).Int(kPriceListFile).Int(kBase).Short(1));
        ASSERT_NO_FATAL_FAILURE(
            plugintest::OpenFromDesktop(*host, folder, s_standin, built, kPriceListFile, kPriceListLayout, kBase, db));
        ASSERT_NE(db, nullptr) << "the price list did not open";
    }
    // zebra's components as a layout artist makes them: from layout part templates of the raster
    // template, each component's stored object the template's content. Picture frames: a text
    // frame would count only with raster components anchored in its text. The first component
    // places the demo's two frames of a part of two, the others gamma's one frame. In this copy
    // only, before the template document opens and loads its layouts.
    void ZebraFromLayoutParts() {
        const auto sql = [this](const std::string &text) { testsupport::RunSql(m_database, text); };
        const std::string single = std::to_string(kSinglePart), pair = std::to_string(kPairPart);
        for (const auto &[key, name] : {std::pair(single, "Single part"), std::pair(pair, "Pair part")})
            sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps) VALUES (" +
                key + ", 0, " + std::to_string(kTemplate) + ", 14700011, 0, '" + name + "', 2)");
        sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT " + single +
            ", 1, 0, bloblob FROM blo WHERE blotyps = 8 AND bloobjkeyi = " + std::to_string(kComponents[2]));
        sql("UPDATE blo SET bloblob = (SELECT bloblob FROM blo WHERE blotyps = 1 AND bloobjkeyi = " + pair +
            ") WHERE blotyps = 8 AND bloobjkeyi = " + std::to_string(kComponents[0]));
        sql("UPDATE blo SET bloblob = (SELECT bloblob FROM blo WHERE blotyps = 1 AND bloobjkeyi = " + single +
            ") WHERE blotyps = 8 AND bloobjkeyi = " + std::to_string(kComponents[1]));
        sql("UPDATE rkp SET rkpkypkeyi = " + single + " WHERE rkprafkeyi = " + std::to_string(kZebra));
        sql("UPDATE rkp SET rkpkypkeyi = " + pair + " WHERE rkpkeyi = " + std::to_string(kComponents[0]));
    }
    // The page layouts as this copy has them. A page layout "Broken" of any page type: field 1
    // zebra at the corner, field 2 100 pt to its right an element layout whose one component's
    // stored object cannot be read.
    void PageLayoutsOfThisCopy() {
        const auto sql = [this](const std::string &text) { testsupport::RunSql(m_database, text); };
        sql("INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei, rafhofi, rafvofi, "
            "rafbfls) VALUES (" +
            std::to_string(kBrokenBox) + ", " + std::to_string(kTemplate) + ", 0, 'Broken box', 1, 40, 30, 0, 0, 0)");
        sql("INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES "
            "(14700986, " +
            std::to_string(kBrokenBox) + ", 14700011, 0, 1, 0, 0)");
        sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (14700986, 8, 0, X'414C504841')");
        sql("INSERT INTO ras (raskeyi, rasvgbkeyi, rasbezc, rasvnrs, rasszls, rastyps, rasflgi) VALUES (" +
            std::to_string(kBroken) + ", " + std::to_string(kTemplate) + ", 'Broken', 1, 1, 3, 0)");
        sql("INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs, rfppnac) VALUES "
            "(" +
            std::to_string(kBroken) + ", 1, " + std::to_string(kZebra) + ", 0, 0, 0, 0, NULL), (" +
            std::to_string(kBroken) + ", 2, " + std::to_string(kBrokenBox) + ", 0, 6553600, 0, 0, NULL)");
        // Filed in the page-layout folder "Spare pages"; "Right page", which the demo files among
        // the element-layout folders (out of the page-layout tree), beside "Both sides" in "Spreads".
        sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (14700704, 0, " +
            std::to_string(kBroken) + ", 10, 1, 0)");
        sql("UPDATE ohz SET ohzhirkeyi = 14700703 WHERE ohztyps = 10 AND ohzobjkeyi = " + std::to_string(kRightPage));
        // The demo's element layouts measure 40 x 30 in whole points where sizes are 16.16 values;
        // here they are 40 x 30 pt, the size a page layout's fields are measured by.
        sql("UPDATE raf SET rafbrei = 2621440, rafhoei = 1966080 WHERE rafvgbkeyi = " + std::to_string(kTemplate) +
            " AND rafbrei = 40 AND rafhoei = 30");
    }
    // The user selects the page items in the layout.
    static bool SelectPageItems(IDataBase *db, const std::vector<UID> &items) {
        InterfacePtr<ISelectionManager> manager(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
        if (!manager)
            return false;
        UIDList list(db);
        for (UID uid : items)
            list.Append(uid);
        manager->Select(list, 0, 0);
        return true;
    }
    std::vector<std::string> Drawn(WidgetID panel, WidgetID id) {
        std::vector<std::string> texts;
        for (const std::u16string &text : host->DrawnTextsInPanel(panel, id))
            texts.push_back(psys::Utf16ToUtf8(text));
        return texts;
    }
    // The row of the tree dragged onto the point of the document's first layout view, given from
    // its right edge and its middle.
    hostsim::ui::DragOutcome DragRowOntoPage(WidgetID panel, WidgetID tree, const std::u16string &row,
                                             int32_t fromRight, std::function<void(size_t)> afterMove = nullptr,
                                             bool drop = true) {
        SysPoint from{};
        EXPECT_TRUE(host->DrawnTextPointInPanel(panel, tree, row, from));
        InterfacePtr<IPanelControlData> parts(host->PanelWidget(panel, tree), IPanelControlData::kDefaultIID);
        IControlView *area = parts ? parts->FindWidget(kTreeArea, 9999) : nullptr;
        EXPECT_NE(area, nullptr) << "the tree's drawing area";
        IControlView *page = hostsim::ui::LayoutViewOf(hostsim::HostDocuments::Get().GetWindow(db, 0));
        EXPECT_NE(page, nullptr);
        if (!area || !page)
            return {};
        InterfacePtr<IControlView> window(hostsim::ui::HostDrawing::Get().WindowFor(page), IControlView::kDefaultIID);
        EXPECT_TRUE(window);
        if (!window)
            return {};
        const PMRect frame = window->GetFrame(), box = page->GetBBox();
        const SysPoint onto{int32_t(frame.Left() + box.Right() - fromRight),
                            int32_t(frame.Top() + (box.Top() + box.Bottom()) / 2)};
        hostsim::ui::DragPlan plan;
        plan.source = area;
        plan.from = from;
        plan.moves = {onto};
        plan.drop = drop;
        plan.afterMove = std::move(afterMove);
        return hostsim::ui::RunDrag(plan);
    }
    // The text focus of the active selection: its story, start and end; an empty story without one.
    static std::pair<UIDRef, std::pair<int32_t, int32_t>> TextFocus() {
        InterfacePtr<IConcreteSuiteSource> selection(hostsim::ui::ActiveSelection(), IConcreteSuiteSource::kDefaultIID);
        std::vector<IPMUnknown *> parts;
        if (selection)
            selection->GetConcreteSuites(ITextFocusTarget::kDefaultIID, parts);
        for (IPMUnknown *part : parts) {
            InterfacePtr<ITextFocusTarget> focus(part, ITextFocusTarget::kDefaultIID);
            UIDRef story;
            int32_t start = 0, end = 0;
            if (focus && focus->GetTextFocus(story, start, end))
                return {story, {start, end}};
        }
        return {UIDRef(), {0, 0}};
    }
    // The cursor the layout view's drop helper last told the window the drag started in: the
    // palette's data provider keeps it.
    __attribute__((no_sanitize("vptr"))) int32_t DragCursor(WidgetID panel, WidgetID tree) {
        InterfacePtr<IPanelControlData> parts(host->PanelWidget(panel, tree), IPanelControlData::kDefaultIID);
        IControlView *area = parts ? parts->FindWidget(kTreeArea, 9999) : nullptr;
        InterfacePtr<IWidgetParent> up(area, IWidgetParent::kDefaultIID);
        InterfacePtr<IInWindowDataProvider> provider(
            up ? static_cast<IInWindowDataProvider *>(up->QueryParentFor(IInWindowDataProvider::kDefaultIID))
               : nullptr);
        return provider ? provider->GetDragCursor().cursorId : -1;
    }
    // Width and height of the last outline the layout view's drag feedback drew, from its four
    // corners; -1 when none was drawn.
    static std::pair<double, double> LastOutline(const std::vector<std::string> &feedback) {
        for (auto line = feedback.rbegin(); line != feedback.rend(); ++line) {
            const size_t open = line->find('[');
            if (line->rfind("draw ", 0) != 0 || open == std::string::npos)
                continue;
            double x[4] = {}, y[4] = {};
            if (std::sscanf(line->c_str() + open + 1, " %lf,%lf %lf,%lf %lf,%lf %lf,%lf", &x[0], &y[0], &x[1], &y[1],
                            &x[2], &y[2], &x[3], &y[3]) != 8)
                continue;
            return {x[1] - x[0], y[0] - y[2]};
        }
        return {-1, -1};
    }

    bool Enabled(WidgetID panel, WidgetID id) {
        IControlView *button = host->PanelWidget(panel, id);
        return button && button->IsEnabled();
    }
    // What the user sees of a palette (the element layouts palette with the selected layout's
    // preview), written as PNG; the drawn texts, one a line.
    std::string DrawPaletteToPng(WidgetID palette = kElementLayouts, const char *file = "element-layouts.png") {
        IControlView *panel = host->Panel(palette);
        EXPECT_NE(panel, nullptr);
        if (!panel)
            return {};
        host->Drawing().AddWindow(panel);
        panel->Invalidate();
        host->RunUpdatePass();
        const std::vector<hostsim::ui::DrawOp> ops = host->TakeDrawing(panel);
        std::string drawn;
        for (const hostsim::ui::DrawOp &op : ops)
            drawn += op.ToString() + "\n";
        const std::string png = folder.Local(file);
        EXPECT_TRUE(hostsim::ui::WriteRecordingPNG(ops, 340, 460, png));
        EXPECT_GT(std::filesystem::file_size(png), 100u);
        return drawn;
    }
    // The user's settings as last written, from the section on.
    std::string WrittenSettings(const std::string &section) {
        std::string written;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (text.find("[" + section + "]") != std::string::npos)
                written = text.substr(text.find("[" + section + "]"));
        }
        return written;
    }

    testsupport::TempFolder folder{"vesk-raster-palettes-host"};
    std::string m_database;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
    IDataBase *db = nullptr;
};

// Both palettes are made by the raster module with the plug-in's other palettes. With the raster
// template's document in front the element layouts palette shows the template's folders; the
// folder opened, "zebra" is dragged onto the page away from the palette, where the raster
// module's drop receiver places its components on the second page as one raster instance with
// the layout's slug, and undo takes them away again. Dragged onto a folder of the tree it is
// filed there, and the palette is drawn to PNG; the preview's setting outlives hiding the panel;
// "edit" renames the layout on OK only, and only to a name of its own. Page layouts go onto the
// pages by drag and from the palette, field by field, and a put that fails is undone whole.
TEST_F(RasterPalettesHostTest, AnElementLayoutDraggedFromThePaletteIsPlacedOnTheTemplatesPage) {
    ASSERT_NE(host->Panel(kElementLayouts), nullptr) << host->DumpPanels();
    ASSERT_NE(host->Panel(kPageLayouts), nullptr) << host->DumpPanels();
    ZebraFromLayoutParts();
    PageLayoutsOfThisCopy();
    ASSERT_NO_FATAL_FAILURE(TemplateDocumentInFront());
    host->ShowPanel(kElementLayouts);
    host->RunIdle(kIdleStep);
    std::vector<std::string> rows = Drawn(kElementLayouts, kElementTree);
    ASSERT_NE(std::find(rows.begin(), rows.end(), "Layouts"), rows.end()) << ::testing::PrintToString(rows);
    if (std::find(rows.begin(), rows.end(), "zebra") == rows.end())
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"Layouts", 2));
    host->RunIdle(kIdleStep);
    rows = Drawn(kElementLayouts, kElementTree);
    ASSERT_NE(std::find(rows.begin(), rows.end(), "zebra"), rows.end()) << ::testing::PrintToString(rows);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"zebra"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(ItemsWith(db, kRasterLayoutSlug).empty());

    // Over the page the drop helper draws the layout's outline at the size the receiver measured,
    // the union of the stored objects (the pair's two frames 45 x 30 pt, the single part's frame
    // within them), and shows the cursor of the box class the receiver names (a graphic frame's).
    plugintest::PostedMessageLog posted;
    ASSERT_TRUE(posted.Watching());
    IControlView *layoutView = hostsim::ui::LayoutViewOf(hostsim::HostDocuments::Get().GetWindow(db, 0));
    ASSERT_NE(layoutView, nullptr);
    (void)hostsim::ui::TakeFeedback(layoutView);
    int32_t cursorOverPage = -1;
    const hostsim::ui::DragOutcome done = DragRowOntoPage(kElementLayouts, kElementTree, u"zebra", 100, [&](size_t) {
        cursorOverPage = DragCursor(kElementLayouts, kElementTree);
    });
    const std::vector<std::string> feedback = hostsim::ui::TakeFeedback(layoutView);
    const std::pair<double, double> outline = LastOutline(feedback);
    EXPECT_NEAR(outline.first, 45, 0.01) << ::testing::PrintToString(feedback);
    EXPECT_NEAR(outline.second, 30, 0.01) << ::testing::PrintToString(feedback);
    EXPECT_EQ(cursorOverPage, kDropFeedbackClass);
    EXPECT_TRUE(done.started);
    EXPECT_TRUE(done.accepted);
    EXPECT_TRUE(done.dropped);
    host->RunIdle(kIdleStep);
    const std::vector<UID> placed = ItemsWith(db, kRasterLayoutSlug);
    ASSERT_FALSE(placed.empty()) << host->Dump(db);
    std::vector<int32_t> instances;
    for (UID item : placed) {
        EXPECT_EQ(FirstInts(db, item, kRasterLayoutSlug), std::vector<int32_t>{kZebra});
        for (int32_t number : FirstInts(db, item, kRasterInstanceSlug))
            instances.push_back(number);
    }
    ASSERT_FALSE(instances.empty()) << "the placement's raster instance";
    const std::vector<UID> pages = host->Pages(db, host->Spreads(db).front());
    ASSERT_EQ(pages.size(), 2u);
    const PMRect second = hostsim::HostLayout::GetPasteboardBounds(db, pages[1]);
    for (UID item : placed) {
        const PMRect bounds = hostsim::HostLayout::GetPasteboardBounds(db, item);
        EXPECT_TRUE(bounds.Left() >= second.Left() && bounds.Right() <= second.Right() &&
                    bounds.Top() >= second.Top() && bounds.Bottom() <= second.Bottom())
            << "on the second page: " << bounds.Left() << " " << bounds.Top();
    }
    EXPECT_TRUE(std::all_of(instances.begin(), instances.end(), [&](int32_t n) { return n == instances.front(); }))
        << "one instance";
    // Component, layout, layout instance and raster instance, in that order; no raster field.
    // No component-template or logo-variant record is left from the stored objects.
    for (UID item : placed) {
        EXPECT_EQ(RasterRecordOrder(db, item), (std::vector<int32_t>{28, 29, 27, 31})) << item;
        EXPECT_TRUE(FirstInts(db, item, 24).empty() && FirstInts(db, item, 25).empty()) << item;
    }
    EXPECT_EQ(posted.Count(1070), 1) << ::testing::PrintToString(posted.Ids());
    // The pair's frames and the single parts' frames, and what the placement shows of them.
    const auto byPart = [&](const std::vector<UID> &items) {
        std::pair<std::vector<UID>, std::vector<UID>> split;
        for (UID item : items)
            (FirstInts(db, item, kRasterComponentSlug) == std::vector<int32_t>{kComponents[0]} ? split.first
                                                                                               : split.second)
                .push_back(item);
        return split;
    };
    const auto corner = [&](const std::vector<UID> &items) {
        PMPoint at(1e9, 1e9);
        for (UID item : items) {
            const PMRect bounds = hostsim::HostLayout::GetPasteboardBounds(db, item);
            at = PMPoint(std::min(at.X(), bounds.Left()), std::min(at.Y(), bounds.Top()));
        }
        return at;
    };
    const auto layoutInstances = [&](const std::vector<UID> &items) {
        std::vector<int32_t> numbers;
        for (UID item : items)
            for (int32_t n : FirstInts(db, item, 27))
                if (std::find(numbers.begin(), numbers.end(), n) == numbers.end())
                    numbers.push_back(n);
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    };
    const auto checkPlacement = [&](const std::vector<UID> &items, const char *what) {
        const auto [pair, singles] = byPart(items);
        ASSERT_EQ(pair.size(), 2u) << what;
        ASSERT_EQ(singles.size(), 2u) << what;
        // The pair's component stands at its 1 pt, 2 pt from the layout's corner, the single parts
        // at 0, 0 on it.
        EXPECT_NEAR(corner(pair).X() - corner(singles).X(), 1, 0.01) << what;
        EXPECT_NEAR(corner(pair).Y() - corner(singles).Y(), 2, 0.01) << what;
        // A layout-instance number per component, taken one after the other.
        const std::vector<int32_t> numbers = layoutInstances(items);
        ASSERT_EQ(numbers.size(), 3u) << what;
        EXPECT_EQ(numbers.back() - numbers.front(), 2) << what;
        EXPECT_EQ(layoutInstances(pair).size(), 1u) << what;
        // Grouped: the pair's two frames, and that group with the single parts' frames.
        const UID pairGroup = hostsim::HostLayout::GetParent(db, pair[0]);
        EXPECT_EQ(hostsim::HostLayout::GetParent(db, pair[1]), pairGroup) << what;
        const UID whole = hostsim::HostLayout::GetParent(db, pairGroup);
        for (UID single : singles)
            EXPECT_EQ(hostsim::HostLayout::GetParent(db, single), whole) << what;
        EXPECT_EQ(hostsim::HostLayout::GetChildren(db, whole).size(), 3u) << what;
    };
    checkPlacement(placed, "dropped");
    while (host->CanUndo(db) && !ItemsWith(db, kRasterLayoutSlug).empty())
        ASSERT_TRUE(host->Undo(db));
    EXPECT_TRUE(ItemsWith(db, kRasterLayoutSlug).empty()) << "undone";
    while (host->CanRedo(db) && ItemsWith(db, kRasterLayoutSlug).empty())
        ASSERT_TRUE(host->Redo(db));
    EXPECT_EQ(ItemsWith(db, kRasterLayoutSlug).size(), placed.size()) << "redone";

    // "apply" places it again on the front view's page, the layout's corner where the stored
    // objects' corner is on their page (140, 100), under the next raster instance and layout
    // instances after the first placement's.
    posted.Clear();
    ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kApplyElementLayout));
    host->RunIdle(kIdleStep);
    std::vector<UID> applied;
    for (UID item : ItemsWith(db, kRasterLayoutSlug))
        if (std::find(placed.begin(), placed.end(), item) == placed.end())
            applied.push_back(item);
    ASSERT_EQ(applied.size(), 4u) << host->Dump(db);
    checkPlacement(applied, "applied");
    EXPECT_EQ(posted.Count(1070), 1) << ::testing::PrintToString(posted.Ids());
    for (UID item : applied)
        EXPECT_EQ(FirstInts(db, item, kRasterInstanceSlug), std::vector<int32_t>{instances.front() + 1}) << item;
    EXPECT_EQ(layoutInstances(applied).front(), layoutInstances(placed).back() + 1);
    {
        const PMRect first = hostsim::HostLayout::GetPasteboardBounds(db, pages[0]);
        const PMPoint at = corner(byPart(applied).second);
        EXPECT_NEAR(at.X() - first.Left(), 140, 0.01);
        EXPECT_NEAR(at.Y() - first.Top(), 100, 0.01);
    }
    while (host->CanUndo(db) && !ItemsWith(db, kRasterLayoutSlug).empty())
        ASSERT_TRUE(host->Undo(db));

    // mango has no components: "apply" places nothing and still tells the palettes.
    rows = Drawn(kElementLayouts, kElementTree);
    ASSERT_NE(std::find(rows.begin(), rows.end(), "mango"), rows.end()) << ::testing::PrintToString(rows);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"mango"));
    host->RunIdle(kIdleStep);
    posted.Clear();
    ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kApplyElementLayout));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(ItemsWith(db, kRasterLayoutSlug).empty());
    EXPECT_EQ(posted.Count(1070), 1) << ::testing::PrintToString(posted.Ids());
    EXPECT_TRUE(host->TakeAlerts().empty());
    // On a locked active layer zebra is refused with the layer's error, nothing placed or told.
    {
        const UID locked = hostsim::HostLayers::AddLayer(db, u"Locked");
        ASSERT_NE(locked, kInvalidUID);
        ASSERT_TRUE(hostsim::HostLayers::SetFlag(db, locked, hostsim::kLayerLocked, true));
        hostsim::HostViews::SetActiveLayer(db, locked);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"zebra"));
        host->RunIdle(kIdleStep);
        posted.Clear();
        std::string shown;
        host->ScriptDo([&shown](IWindow *dialog) {
            shown = plugintest::DialogTexts(dialog);
            hostsim::user::Click(dialog, kDialogOk);
        });
        ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kApplyElementLayout));
        host->RunIdle(kIdleStep);
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "no error shown";
        EXPECT_NE(shown.find("A locked layer cannot be modified."), std::string::npos) << shown;
        EXPECT_TRUE(ItemsWith(db, kRasterLayoutSlug).empty());
        EXPECT_EQ(posted.Count(1070), 0);
        hostsim::HostViews::SetActiveLayer(db, kInvalidUID);
    }

    // Dragged onto the folder "Spare boxes" of its own tree, in the palette's drawn window, it is
    // filed there: the opened folder lists it.
    host->Drawing().AddWindow(host->Panel(kElementLayouts));
    SysPoint from{}, onto{};
    ASSERT_TRUE(host->DrawnTextPointInPanel(kElementLayouts, kElementTree, u"zebra", from));
    ASSERT_TRUE(host->DrawnTextPointInPanel(kElementLayouts, kElementTree, u"Spare boxes", onto));
    InterfacePtr<IPanelControlData> parts(host->PanelWidget(kElementLayouts, kElementTree),
                                          IPanelControlData::kDefaultIID);
    IControlView *area = parts ? parts->FindWidget(kTreeArea, 9999) : nullptr;
    ASSERT_NE(area, nullptr);
    const hostsim::ui::DragOutcome filed = host->DragAndDrop(area, from, {onto});
    EXPECT_TRUE(filed.accepted);
    EXPECT_TRUE(filed.dropped);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"Spare boxes", 2));
    host->RunIdle(kIdleStep);
    rows = Drawn(kElementLayouts, kElementTree);
    const auto spare = std::find(rows.begin(), rows.end(), "Spare boxes");
    ASSERT_NE(spare, rows.end());
    ASSERT_NE(spare + 1, rows.end()) << ::testing::PrintToString(rows);
    EXPECT_EQ(*(spare + 1), "zebra") << ::testing::PrintToString(rows);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"zebra"));
    host->RunIdle(kIdleStep);
    // Drawn with its categories: Alpha and gamma at number 1, beta at 2.
    const std::string drawn = DrawPaletteToPng();
    for (const char *shown : {"\"zebra\"", "\"Alpha\"", "\"gamma\"", "\"beta\"", "\"Category\""})
        EXPECT_NE(drawn.find(shown), std::string::npos) << shown << "\n" << drawn;
    // The preview draws each component as a box filled in its category type's light shade and
    // labelled with its category and number: beta's and gamma's.
    for (const char *shown : {"setrgbcolor 1 1 0.7333333333; rectfill",
                              "setrgbcolor 1 0.6588235294 0.6588235294; rectfill", "\"beta (2) \"", "\"(1) \""})
        EXPECT_NE(drawn.find(shown), std::string::npos) << shown << "\n" << drawn;

    // Deleted from the palette: "zebra" is used by the stored page layouts' fields, so a second
    // question follows the first; No to it keeps the layout.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"zebra"));
    host->RunIdle(kIdleStep);
    std::vector<std::string> asked;
    for (WidgetID button : {kAlertYes, kAlertNo})
        host->ScriptDo([&asked, button](IWindow *dialog) {
            asked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText)));
            hostsim::user::Click(dialog, button);
        });
    ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kDeleteElementLayout));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(asked, (std::vector<std::string>{
                         "Are you sure you want to delete the selected object(s)?",
                         "The element layout is used by one or more page layouts. Do you want to delete it anyway?"}));
    rows = Drawn(kElementLayouts, kElementTree);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "zebra"), rows.end()) << "kept";

    // The preview and the category list hidden by their toggles are written to the user's
    // settings when the panel is hidden, and still hidden when it is shown again.
    IControlView *preview = host->PanelWidget(kElementLayouts, kPreview);
    IControlView *categories = host->PanelWidget(kElementLayouts, kCategoryList);
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(categories, nullptr);
    EXPECT_TRUE(preview->IsVisible(0));
    EXPECT_TRUE(categories->IsVisible(0));
    ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kTogglePreview));
    ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kToggleCategories));
    EXPECT_FALSE(preview->IsVisible(0));
    EXPECT_FALSE(categories->IsVisible(0));
    host->HidePanel(kElementLayouts);
    host->RunIdle(kIdleStep);
    const std::string written = WrittenSettings("PalElementLayouts");
    EXPECT_NE(written.find("ShowPreview=n"), std::string::npos) << written;
    EXPECT_NE(written.find("ShowCategoryList=n"), std::string::npos) << written;
    host->ShowPanel(kElementLayouts);
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(preview->IsVisible(0)) << "read back";
    EXPECT_FALSE(categories->IsVisible(0)) << "read back";
    ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kToggleCategories));
    EXPECT_TRUE(categories->IsVisible(0));

    // "edit" opens the stored layout in the editor. Another layout's name or one longer than 80
    // keeps OK off, and Cancel keeps the name; the name typed then is stored on OK.
    rows = Drawn(kElementLayouts, kElementTree);
    if (std::find(rows.begin(), rows.end(), "zebra") == rows.end())
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"Spare boxes", 2));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"zebra"));
    host->RunIdle(kIdleStep);
    struct Seen {
        std::u16string name;
        std::vector<std::u16string> rows;
        std::vector<bool> ok;
    };
    std::vector<Seen> seen;
    const auto okOn = [](IWindow *dialog) {
        IControlView *ok = hostsim::user::Find(dialog, kDialogOk);
        return ok && ok->IsEnabled();
    };
    for (WidgetID button : {kDialogCancel, kDialogOk}) {
        host->ScriptDo([&, button](IWindow *dialog) {
            seen.push_back({hostsim::user::ShownText(dialog, kEditorName),
                            hostsim::user::DrawnTexts(dialog, kEditorComponents),
                            {okOn(dialog)}});
            for (const std::u16string &name :
                 {std::u16string(u"Apple"), std::u16string(81, u'x'), std::u16string(u"Offer")}) {
                hostsim::user::Type(dialog, kEditorName, name);
                seen.back().ok.push_back(okOn(dialog));
            }
            hostsim::user::Click(dialog, button);
        });
        ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kEditElementLayout));
        host->RunIdle(kIdleStep);
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "the editor was not opened";
        rows = Drawn(kElementLayouts, kElementTree);
        const auto listed = [&rows](const char *name) {
            return std::find(rows.begin(), rows.end(), name) != rows.end();
        };
        if (!listed("zebra") && !listed("Offer")) {
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"Spare boxes", 2));
            host->RunIdle(kIdleStep);
            rows = Drawn(kElementLayouts, kElementTree);
        }
        EXPECT_EQ(std::find(rows.begin(), rows.end(), "zebra") != rows.end(), button == kDialogCancel)
            << ::testing::PrintToString(rows);
        EXPECT_EQ(std::find(rows.begin(), rows.end(), "Offer") != rows.end(), button == kDialogOk)
            << ::testing::PrintToString(rows);
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].name, u"zebra");
    EXPECT_EQ(seen[0].ok, (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(seen[1].name, u"zebra") << "as stored";
    // A row per component: its number and category.
    for (const std::u16string &category : {u"Alpha", u"gamma", u"beta"})
        EXPECT_NE(std::find(seen[0].rows.begin(), seen[0].rows.end(), category), seen[0].rows.end())
            << psys::Utf16ToUtf8(category);

    // "apply" puts the renamed layout on the page. "read" is offered only while the selected items
    // hold every item of each placed component's layout part: all four, not without one of the
    // pair's two frames; a selection of single parts only is whole as well.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"Offer"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kApplyElementLayout));
    host->RunIdle(kIdleStep);
    const std::vector<UID> offered = ItemsWith(db, kRasterLayoutSlug);
    ASSERT_EQ(offered.size(), 4u) << host->Dump(db);
    std::vector<UID> pairItems, singles;
    for (UID item : offered) {
        const std::vector<int32_t> component = FirstInts(db, item, kRasterComponentSlug);
        (component == std::vector<int32_t>{kComponents[0]} ? pairItems : singles).push_back(item);
    }
    ASSERT_EQ(pairItems.size(), 2u);
    const auto readOffered = [&](const std::vector<UID> &items) {
        EXPECT_TRUE(SelectPageItems(db, items));
        host->RunIdle(kIdleStep);
        return Enabled(kElementLayouts, kReadElementLayout);
    };
    EXPECT_FALSE(Enabled(kElementLayouts, kReadElementLayout)) << "nothing selected";
    EXPECT_FALSE(readOffered({pairItems[0], singles[0], singles[1]})) << "one of the pair's frames missing";
    EXPECT_TRUE(readOffered(singles));
    EXPECT_TRUE(readOffered(offered)) << "the whole placement";

    // With a folder chosen "read" reads them as a new element layout. The editor lists one row per
    // component; on OK the layout takes the name typed and an X offset of 12,5 mm into the
    // template's working data, filed in that folder, and the items name it and its new components.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"Spare boxes"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Enabled(kElementLayouts, kReadElementLayout));
    // Cancel first: no layout is filed and the items keep naming "Offer" and its components.
    {
        const auto slugs = [&] {
            std::vector<std::vector<int32_t>> out;
            for (UID item : offered) {
                out.push_back(FirstInts(db, item, kRasterLayoutSlug));
                out.push_back(FirstInts(db, item, kRasterComponentSlug));
            }
            return out;
        };
        const auto before = slugs();
        const std::vector<std::string> treeBefore = Drawn(kElementLayouts, kElementTree);
        host->ScriptDo([](IWindow *dialog) {
            hostsim::user::Type(dialog, kEditorName, u"Cancelled offer");
            hostsim::user::Click(dialog, kDialogCancel);
        });
        ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kReadElementLayout));
        host->RunIdle(kIdleStep);
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "the editor was not opened";
        EXPECT_EQ(slugs(), before);
        // The tree is read again with its folders closed; opened, it holds what it held.
        if (Drawn(kElementLayouts, kElementTree) != treeBefore)
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"Spare boxes", 2));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(Drawn(kElementLayouts, kElementTree), treeBefore);
        EXPECT_TRUE(host->TakeAlerts().empty());
        ASSERT_TRUE(SelectPageItems(db, offered));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"Spare boxes"));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(Enabled(kElementLayouts, kReadElementLayout));
    }
    struct Read {
        std::u16string name = u"?";
        std::vector<std::u16string> rows;
        bool ok = false;
    } read;
    host->ScriptDo([&](IWindow *dialog) {
        read.name = hostsim::user::ShownText(dialog, kEditorName);
        read.rows = hostsim::user::DrawnTexts(dialog, kEditorComponents);
        hostsim::user::Type(dialog, kEditorName, u"Second offer");
        hostsim::user::Type(dialog, kEditorX, u"12,5");
        read.ok = okOn(dialog);
        hostsim::user::Click(dialog, kDialogOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kReadElementLayout));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the editor was not opened";
    EXPECT_EQ(read.name, u"");
    for (const std::u16string &category : {u"Alpha", u"gamma", u"beta"})
        EXPECT_NE(std::find(read.rows.begin(), read.rows.end(), category), read.rows.end())
            << psys::Utf16ToUtf8(category) << " " << ::testing::PrintToString(read.rows);
    EXPECT_TRUE(read.ok);
    EXPECT_TRUE(host->TakeAlerts().empty());
    // The items name the new layout and its new components, one raster instance for all.
    std::vector<int32_t> readLayouts, readComponents, readInstances;
    for (UID item : offered) {
        for (int32_t key : FirstInts(db, item, kRasterLayoutSlug))
            readLayouts.push_back(key);
        for (int32_t key : FirstInts(db, item, kRasterComponentSlug))
            if (std::find(readComponents.begin(), readComponents.end(), key) == readComponents.end())
                readComponents.push_back(key);
        for (int32_t number : FirstInts(db, item, kRasterInstanceSlug))
            readInstances.push_back(number);
    }
    ASSERT_EQ(readLayouts.size(), offered.size());
    EXPECT_NE(readLayouts.front(), kZebra);
    EXPECT_TRUE(
        std::all_of(readLayouts.begin(), readLayouts.end(), [&](int32_t k) { return k == readLayouts.front(); }));
    EXPECT_EQ(readComponents.size(), 3u) << "the pair's two frames are one component";
    for (int32_t key : kComponents)
        EXPECT_EQ(std::find(readComponents.begin(), readComponents.end(), key), readComponents.end()) << key;
    ASSERT_EQ(readInstances.size(), offered.size());
    EXPECT_TRUE(
        std::all_of(readInstances.begin(), readInstances.end(), [&](int32_t n) { return n == readInstances.front(); }));
    // Filed in the chosen folder; "edit" shows the offset stored.
    rows = Drawn(kElementLayouts, kElementTree);
    if (std::find(rows.begin(), rows.end(), "Second offer") == rows.end())
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"Spare boxes", 2));
    host->RunIdle(kIdleStep);
    rows = Drawn(kElementLayouts, kElementTree);
    const auto folderRow = std::find(rows.begin(), rows.end(), "Spare boxes");
    ASSERT_NE(folderRow, rows.end());
    EXPECT_NE(std::find(folderRow, rows.end(), "Second offer"), rows.end()) << ::testing::PrintToString(rows);
    EXPECT_EQ(std::find(rows.begin(), rows.end(), "Cancelled offer"), rows.end()) << "nothing filed on Cancel";
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"Second offer"));
    host->RunIdle(kIdleStep);
    std::u16string shownX;
    host->ScriptDo([&shownX](IWindow *dialog) {
        shownX = hostsim::user::ShownText(dialog, kEditorX);
        hostsim::user::Click(dialog, kDialogCancel);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kEditElementLayout));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the editor was not opened";
    EXPECT_EQ(shownX, u"12.500") << "millimetres";

    // Updating: with "Second offer" chosen and the Alpha component's frame moved 10 pt to the
    // right, "read" updates the layout. Cancel leaves the items as they were; OK rebuilds the
    // layout's components under new keys, and the layout put again shows the frame moved.
    const auto componentOf = [&](UID item) {
        std::vector<int32_t> ints;
        plugintest::ForEachItemRecord(db, item, [&](const uint8_t *b, int32_t size) {
            if (size >= 16 && b[3] == kRasterComponentSlug)
                for (int32_t at : {4, 12})
                    ints.push_back((b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]);
            return true;
        });
        return ints;
    };
    const auto alphaFromBeta = [&](const std::vector<UID> &items) {
        double alpha = 0, beta = 1e9;
        for (UID item : items) {
            const std::vector<int32_t> component = componentOf(item);
            const double left = hostsim::HostLayout::GetPasteboardBounds(db, item).Left();
            if (component.size() == 2 && component[1] == kAlpha)
                alpha = left;
            else if (component.size() == 2 && component[1] == kBeta)
                beta = std::min(beta, left);
        }
        return alpha - beta;
    };
    const double before = alphaFromBeta(offered);
    UID alphaItem = kInvalidUID;
    for (UID item : offered)
        if (componentOf(item).size() == 2 && componentOf(item)[1] == kAlpha)
            alphaItem = item;
    ASSERT_NE(alphaItem, kInvalidUID);
    {
        const PMRect at = hostsim::HostLayout::GetPasteboardBounds(db, alphaItem);
        UIDList moved(db);
        moved.Append(alphaItem);
        ASSERT_EQ(hostsim::ResizeItemsToBounds(moved, PMRect(at.Left() + 10, at.Top(), at.Right() + 10, at.Bottom()),
                                               PMMatrix()),
                  kSuccess);
    }
    EXPECT_NEAR(alphaFromBeta(offered), before + 10, 0.01);
    ASSERT_TRUE(readOffered(offered));
    const auto componentKeys = [&](const std::vector<UID> &items) {
        std::vector<int32_t> keys;
        for (UID item : items)
            for (int32_t key : FirstInts(db, item, kRasterComponentSlug))
                keys.push_back(key);
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    const std::vector<int32_t> readKeys = componentKeys(offered);
    // The palette's tree is loaded anew after each read, with its folders closed.
    const auto chooseSecondOffer = [&] {
        rows = Drawn(kElementLayouts, kElementTree);
        if (std::find(rows.begin(), rows.end(), "Second offer") == rows.end())
            EXPECT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"Spare boxes", 2));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"Second offer"));
        host->RunIdle(kIdleStep);
    };
    // The moved frame shows an image of the database: it keeps it while the editor is open and
    // after Cancel; only OK empties the frames it reads.
    constexpr int32_t kImageSlug = 1, kImage = 16100001;
    std::string why;
    ASSERT_NE(hostsim::HostImages::MakeContent(db, s_standin.Folder() + "/store/fpo/16100001/v1", alphaItem, why),
              kInvalidUID)
        << why;
    plugintest::AddRecord(db, alphaItem, plugintest::Record(kImageSlug).Int(kImage).Short(0).Short(1));
    const std::vector<int32_t> shown{kImage};
    const auto content = [&] { return hostsim::HostLayout::GetChildren(db, alphaItem).size(); };
    std::vector<std::u16string> updateNames;
    std::vector<std::vector<int32_t>> imageWhileOpen;
    for (WidgetID button : {kDialogCancel, kDialogOk}) {
        chooseSecondOffer();
        host->ScriptDo([&, button](IWindow *dialog) {
            updateNames.push_back(hostsim::user::ShownText(dialog, kEditorName));
            imageWhileOpen.push_back(FirstInts(db, alphaItem, kImageSlug));
            imageWhileOpen.back().push_back(int32_t(content()));
            hostsim::user::Click(dialog, button);
        });
        ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kReadElementLayout));
        host->RunIdle(kIdleStep);
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "the editor was not opened";
        if (button == kDialogCancel) {
            EXPECT_EQ(componentKeys(offered), readKeys) << "Cancel keeps the items' components";
            EXPECT_EQ(FirstInts(db, alphaItem, kImageSlug), shown) << "Cancel keeps the contents";
            EXPECT_EQ(content(), 1u);
        }
    }
    EXPECT_EQ(imageWhileOpen, (std::vector<std::vector<int32_t>>{{kImage, 1}, {kImage, 1}}));
    EXPECT_TRUE(FirstInts(db, alphaItem, kImageSlug).empty()) << "OK empties the frames it reads";
    EXPECT_EQ(content(), 0u);
    EXPECT_EQ(updateNames, (std::vector<std::u16string>{u"Second offer", u"Second offer"}));
    const std::vector<int32_t> updatedKeys = componentKeys(offered);
    ASSERT_EQ(updatedKeys.size(), readKeys.size());
    for (int32_t key : updatedKeys)
        EXPECT_EQ(std::find(readKeys.begin(), readKeys.end(), key), readKeys.end()) << "a new key: " << key;
    for (UID item : offered)
        EXPECT_EQ(FirstInts(db, item, kRasterLayoutSlug), std::vector<int32_t>{readLayouts.front()}) << "its own key";
    chooseSecondOffer();
    ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kApplyElementLayout));
    host->RunIdle(kIdleStep);
    std::vector<UID> again;
    for (UID item : ItemsWith(db, kRasterLayoutSlug))
        if (std::find(offered.begin(), offered.end(), item) == offered.end())
            again.push_back(item);
    ASSERT_EQ(again.size(), offered.size()) << host->Dump(db);
    EXPECT_NEAR(alphaFromBeta(again), before + 10, 0.01) << "placed as updated";

    // Page layouts put onto the pages, each field's element layout at the field's position, its
    // items naming the field. The document gets a second spread of one page.
    const UID nextSpread = host->AddSpread(db, 1);
    ASSERT_NE(nextSpread, kInvalidUID);
    const UID third = host->Pages(db, nextSpread).front();
    host->ShowPanel(kPageLayouts);
    host->RunIdle(kIdleStep);
    const auto pageRow = [&](const char *name, const char16_t *folder) {
        const auto row = [&] {
            const std::vector<std::string> shown = Drawn(kPageLayouts, kPageTree);
            const auto found = std::find_if(shown.begin(), shown.end(), [&](const std::string &r) {
                return r.size() >= std::strlen(name) &&
                       r.compare(r.size() - std::strlen(name), std::string::npos, name) == 0;
            });
            return found == shown.end() ? std::u16string() : psys::Utf8ToUtf16(*found);
        };
        if (row().empty())
            EXPECT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, folder, 2));
        host->RunIdle(kIdleStep);
        EXPECT_FALSE(row().empty()) << name << " " << ::testing::PrintToString(Drawn(kPageLayouts, kPageTree));
        return row();
    };
    // Chosen in the tree and put from the front view's first page; the error the plug-in showed
    // when one is awaited (an unawaited one fails the host's dialog check).
    const auto putPageLayout = [&](const char *name, const char16_t *folder, bool failing) {
        std::string shown;
        const std::u16string row = pageRow(name, folder);
        if (row.empty())
            return shown;
        EXPECT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, row));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(hostsim::HostViews::Show(db, pages[0]));
        if (failing)
            host->ScriptDo([&shown](IWindow *dialog) {
                shown = plugintest::DialogTexts(dialog);
                hostsim::user::Click(dialog, kDialogOk);
            });
        EXPECT_TRUE(host->ClickInPanel(kPageLayouts, kPutPageLayout));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << name << ": no error shown";
        return shown;
    };
    // The items a page layout placed, of one element layout.
    const auto fieldItems = [&](int32_t pageLayout, int32_t layout) {
        std::vector<UID> found;
        for (UID item : ItemsWith(db, kRasterFieldSlug))
            if (FirstInts(db, item, kRasterFieldSlug) == std::vector<int32_t>{pageLayout} &&
                FirstInts(db, item, kRasterLayoutSlug) == std::vector<int32_t>{layout})
                found.push_back(item);
        return found;
    };
    // Where the element layout's corner stands from the page's, and the field numbers it carries.
    const auto fromPage = [&](const std::vector<UID> &items, UID page) {
        const PMRect on = hostsim::HostLayout::GetPasteboardBounds(db, page);
        const PMPoint at = corner(items.size() == 4 ? byPart(items).second : items);
        return std::pair(std::round((at.X() - on.Left()) * 100) / 100, std::round((at.Y() - on.Top()) * 100) / 100);
    };
    const auto numbered = [&](const std::vector<UID> &items) {
        std::vector<int32_t> numbers;
        for (UID item : items)
            for (int32_t n : FieldNumbers(db, item))
                numbers.push_back(n);
        return numbers;
    };
    // "Both sides", separate double pages, dragged onto the second page: the outline is its first
    // side's field (zebra's 40 x 30 pt), field 1 (zebra) stands there, the second side's field 2
    // (Apple) at 20, 20 on the following page; mango's field places nothing.
    {
        // A drag is taken only while nothing is selected.
        {
            InterfacePtr<ISelectionManager> selection(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
            ASSERT_TRUE(selection);
            selection->DeselectAll();
        }
        // The element layouts palette's window is out of the way of the drop.
        host->Drawing().RemoveWindow(host->Panel(kElementLayouts));
        // The drag carries the tree's chosen row.
        const std::u16string row = pageRow("Both sides", u"Spreads");
        ASSERT_FALSE(row.empty());
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, row));
        host->RunIdle(kIdleStep);
        (void)hostsim::ui::TakeFeedback(layoutView);
        cursorOverPage = -1;
        const hostsim::ui::DragOutcome both = DragRowOntoPage(
            kPageLayouts, kPageTree, row, 100, [&](size_t) { cursorOverPage = DragCursor(kPageLayouts, kPageTree); });
        EXPECT_TRUE(both.dropped);
        host->RunIdle(kIdleStep);
        const std::vector<std::string> drawn = hostsim::ui::TakeFeedback(layoutView);
        const std::pair<double, double> size = LastOutline(drawn);
        EXPECT_NEAR(size.first, 40, 0.01) << ::testing::PrintToString(drawn);
        EXPECT_NEAR(size.second, 30, 0.01);
        EXPECT_EQ(cursorOverPage, kDropFeedbackClass);
    }
    EXPECT_TRUE(host->TakeAlerts().empty());
    const std::vector<UID> bothZebra = fieldItems(kBothSides, kZebra), bothApple = fieldItems(kBothSides, kApple);
    ASSERT_EQ(bothZebra.size(), 4u) << host->Dump(db);
    ASSERT_EQ(bothApple.size(), 1u) << host->Dump(db);
    {
        const PMRect on = hostsim::HostLayout::GetPasteboardBounds(db, pages[1]);
        for (UID item : bothZebra) {
            const PMRect at = hostsim::HostLayout::GetPasteboardBounds(db, item);
            EXPECT_TRUE(at.Left() >= on.Left() && at.Right() <= on.Right() && at.Top() >= on.Top() &&
                        at.Bottom() <= on.Bottom())
                << "on the second page";
        }
    }
    EXPECT_EQ(fromPage(bothApple, third), std::pair(20.0, 20.0));
    EXPECT_EQ(numbered(bothZebra), std::vector<int32_t>(4, 1));
    EXPECT_EQ(numbered(bothApple), std::vector<int32_t>{2});
    // "Right page" put from the left page: the spread's right page is the target, and as none of
    // its fields is of the first side, they stand on the page after it, zebra at 0, 2 and Apple
    // at 5, 0.
    EXPECT_EQ(putPageLayout("Right page", u"Spreads", false), "");
    const std::vector<UID> rightZebra = fieldItems(kRightPage, kZebra), rightApple = fieldItems(kRightPage, kApple);
    ASSERT_EQ(rightZebra.size(), 4u) << host->Dump(db);
    ASSERT_EQ(rightApple.size(), 1u) << host->Dump(db);
    EXPECT_EQ(fromPage(rightZebra, third), std::pair(0.0, 2.0));
    EXPECT_EQ(fromPage(rightApple, third), std::pair(5.0, 0.0));
    EXPECT_EQ(numbered(rightZebra), std::vector<int32_t>(4, 1));
    EXPECT_EQ(numbered(rightApple), std::vector<int32_t>{2});
    // "Broken": its second field cannot be placed, so the put stops there with the error shown,
    // zebra's field placed; undo takes that away and leaves what was placed before.
    // "Spreads" closed again, the other folder opened.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, u"Spreads", 2));
    host->RunIdle(kIdleStep);
    const std::string brokenShown = putPageLayout("Broken", u"Spare pages", true);
    EXPECT_NE(brokenShown, "");
    EXPECT_EQ(fieldItems(kBroken, kZebra).size(), 4u);
    EXPECT_TRUE(fieldItems(kBroken, kBrokenBox).empty());
    ASSERT_TRUE(host->Undo(db));
    EXPECT_TRUE(fieldItems(kBroken, kZebra).empty()) << "undone";
    EXPECT_EQ(fieldItems(kRightPage, kZebra).size(), 4u) << "the earlier put stays";

    // With a range of a text selected by the text tool, a field row of "Both sides" selects that
    // field's items with the selection tool; undo brings back the text tool and the range.
    const UID note = host->TextFrame(db, host->LayerOf(db), PMRect(50, 600, 300, 650));
    ASSERT_NE(note, kInvalidUID);
    const UID noteStory = host->StoryOf(db, note);
    ASSERT_TRUE(host->SetStoryText(db, noteStory, u"Tulips and roses"));
    ASSERT_TRUE(hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, kTextTool) ||
                hostsim::ui::HostTools::Get().GetActiveTool(hostid::kToolBoxToolType) == kTextTool);
    hostsim::ui::SelectText(UIDRef(db, noteStory), 7, 10);
    const auto range = std::pair(UIDRef(db, noteStory), std::pair(7, 10));
    ASSERT_EQ(TextFocus(), range);
    {
        // "Spare pages" closed, if still open, to have "Both sides" in sight.
        const std::vector<std::string> shown = Drawn(kPageLayouts, kPageTree);
        if (std::find(shown.begin(), shown.end(), "<A>, Broken") != shown.end())
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, u"Spare pages", 2));
        host->RunIdle(kIdleStep);
        const std::u16string row = pageRow("Both sides", u"Spreads");
        ASSERT_FALSE(row.empty());
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, row));
        host->RunIdle(kIdleStep);
    }
    // zebra, renamed "Offer" above.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kFieldList, u"Offer"))
        << ::testing::PrintToString(Drawn(kPageLayouts, kFieldList));
    host->RunIdle(kIdleStep);
    {
        // The field's items, or the groups they make.
        const std::vector<UID> selected = host->SelectedItems(db);
        std::vector<UID> leaves;
        std::function<void(UID)> walk = [&](UID uid) {
            const std::vector<UID> children = hostsim::HostLayout::GetChildren(db, uid);
            if (children.empty())
                leaves.push_back(uid);
            for (UID child : children)
                walk(child);
        };
        for (UID uid : selected)
            walk(uid);
        std::vector<UID> wanted = bothZebra;
        std::sort(leaves.begin(), leaves.end());
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(leaves, wanted);
    }
    EXPECT_EQ(hostsim::ui::HostTools::Get().GetActiveTool(hostid::kToolBoxToolType), hostid::kPageItemSelectionTool);
    EXPECT_FALSE(TextFocus().first.GetDataBase()) << "no text focus";
    ASSERT_TRUE(host->Undo(db));
    EXPECT_EQ(hostsim::ui::HostTools::Get().GetActiveTool(hostid::kToolBoxToolType), kTextTool);
    EXPECT_EQ(TextFocus(), range) << "the range again";

    // An element layout whose components stand on both pages of the spread: the placement of
    // "Second offer" with its Alpha frame moved onto the second page, read as a new layout. It
    // is measured from the left page, the right page's component moved by the page width, so the
    // drag's outline spans the items as they stand on the pasteboard.
    {
        UIDList moved(db);
        for (UID item : again)
            if (componentOf(item).size() == 2 && componentOf(item)[1] == kAlpha)
                moved.Append(item);
        ASSERT_EQ(moved.Length(), 1);
        const PMRect from = hostsim::HostLayout::GetPasteboardBounds(db, moved.At(0));
        const double width = hostsim::HostLayout::GetPasteboardBounds(db, pages[0]).Right() -
                             hostsim::HostLayout::GetPasteboardBounds(db, pages[0]).Left();
        ASSERT_EQ(hostsim::ResizeItemsToBounds(
                      moved, PMRect(from.Left() + width, from.Top(), from.Right() + width, from.Bottom()), PMMatrix()),
                  kSuccess);
    }
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (UID item : again) {
        const PMRect b = hostsim::HostLayout::GetPasteboardBounds(db, item);
        left = std::min(left, b.Left());
        right = std::max(right, b.Right());
        top = std::min(top, b.Top());
        bottom = std::max(bottom, b.Bottom());
    }
    const PMRect secondPage = hostsim::HostLayout::GetPasteboardBounds(db, pages[1]);
    ASSERT_TRUE(left < secondPage.Left() && right > secondPage.Left()) << "on both pages";
    host->ShowPanel(kElementLayouts);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(SelectPageItems(db, again));
    host->RunIdle(kIdleStep);
    rows = Drawn(kElementLayouts, kElementTree);
    ASSERT_NE(std::find(rows.begin(), rows.end(), "Spare boxes"), rows.end()) << ::testing::PrintToString(rows);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"Spare boxes"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Enabled(kElementLayouts, kReadElementLayout));
    host->ScriptDo([](IWindow *dialog) {
        hostsim::user::Type(dialog, kEditorName, u"Across");
        hostsim::user::Click(dialog, kDialogOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kReadElementLayout));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the editor was not opened";
    {
        InterfacePtr<ISelectionManager> selection(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
        ASSERT_TRUE(selection);
        selection->DeselectAll();
    }
    rows = Drawn(kElementLayouts, kElementTree);
    if (std::find(rows.begin(), rows.end(), "Across") == rows.end())
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"Spare boxes", 2));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"Across"))
        << ::testing::PrintToString(Drawn(kElementLayouts, kElementTree));
    host->RunIdle(kIdleStep);
    (void)hostsim::ui::TakeFeedback(layoutView);
    const hostsim::ui::DragOutcome across =
        DragRowOntoPage(kElementLayouts, kElementTree, u"Across", 100, nullptr, false);
    EXPECT_TRUE(across.started);
    EXPECT_FALSE(across.dropped);
    const std::vector<std::string> acrossDrawn = hostsim::ui::TakeFeedback(layoutView);
    const std::pair<double, double> spanned = LastOutline(acrossDrawn);
    EXPECT_NEAR(spanned.first, right - left, 0.01) << ::testing::PrintToString(acrossDrawn);
    EXPECT_NEAR(spanned.second, bottom - top, 0.01);
}

// The page layouts palette lists the template's page layouts; with one selected "put" places its
// raster fields' element layouts on the page, each field its own raster instance, and undo takes
// the page back; its row dragged onto the page places it too; "duplicate" stores a copy under a
// title of its own; "edit" changes the title on OK and keeps it on Cancel. Both trees list their
// folders first, then their layouts by name or label; placed items selected in the layout make
// their layouts and fields current in both palettes. In the same document the guide-grid palette
// lists its grids in millimetres, stores a new grid, puts it on both pages, reads one from the
// spread's guides, edits it and takes it off.
TEST_F(RasterPalettesHostTest, APageLayoutIsPutOntoThePageThroughThePalette) {
    // In this copy, before the template document loads its layouts: "Right page" leaves the
    // element-layout folder it is filed in (the page tree shows page-layout folders only), an
    // unfiled element layout whose capital would sort it before "mango" if case counted, and a
    // grid of columns by width.
    testsupport::RunSql(m_database, "DELETE FROM ohz WHERE ohzobjkeyi = 14700601 AND ohztyps = 10");
    testsupport::RunSql(m_database, "INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, "
                                    "rafhoei, rafhofi, rafvofi, rafbfls) VALUES (14700994, " +
                                        std::to_string(kTemplate) + ", 0, 'Zucchini', 1, 40, 30, 0, 0, 0)");
    testsupport::RunSql(m_database, "INSERT INTO grd (grdkeyi, grdktykeyi, grdbezc, grdhfgs, grdhori, grdhgai, "
                                    "grdvfgs, grdveri, grdvgai, grdmati, grdmabi, grdmaii, grdmaoi, grdpgli, "
                                    "grdhglc, grdvglc) VALUES (14700803, 14700001, 'Tens', 0, 1857713, 393216, 1, "
                                    "393216, 393216, 0, 0, 0, 0, 0, '', '')");
    ASSERT_NO_FATAL_FAILURE(TemplateDocumentInFront());
    host->ShowPanel(kPageLayouts);
    host->RunIdle(kIdleStep);
    // The page-layout tree's top level: folders by name, then "no page layout" and the layouts by
    // their labels, the page type's prefix first; the rest of it is scrolled into view.
    {
        EXPECT_EQ(Drawn(kPageLayouts, kPageTree), (std::vector<std::string>{"Spare pages", "Spreads", "no page layout",
                                                                            "<A>, Any page", "<D>, Double page"}));
        ASSERT_TRUE(host->TurnWheelInPanel(kPageLayouts, kPageTree, u"Spreads", -9));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(Drawn(kPageLayouts, kPageTree),
                  (std::vector<std::string>{"<A>, Any page", "<D>, Double page", "<L>, left page", "<R>, Right page"}));
        ASSERT_TRUE(host->TurnWheelInPanel(kPageLayouts, kPageTree, u"<L>, left page", 9));
        host->RunIdle(kIdleStep);
    }
    // The element-layout tree's top level: folders, then the unfiled layouts, each by name
    // ignoring case.
    host->ShowPanel(kElementLayouts);
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Drawn(kElementLayouts, kElementTree),
              (std::vector<std::string>{"Layouts", "Spare boxes", "Apple", "mango", "Zucchini"}));
    const std::vector<std::string> rows = Drawn(kPageLayouts, kPageTree);
    const auto any = std::find_if(rows.begin(), rows.end(),
                                  [](const std::string &row) { return row.find("Any page") != std::string::npos; });
    ASSERT_NE(any, rows.end()) << ::testing::PrintToString(rows);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, psys::Utf8ToUtf16(*any)));
    host->RunIdle(kIdleStep);
    IControlView *put = host->PanelWidget(kPageLayouts, kPutPageLayout);
    ASSERT_NE(put, nullptr);
    ASSERT_TRUE(put->IsEnabled()) << "a page layout selected in a template document";
    ASSERT_TRUE(ItemsWith(db, kRasterLayoutSlug).empty());
    ASSERT_TRUE(host->ClickInPanel(kPageLayouts, kPutPageLayout));
    host->RunIdle(kIdleStep);
    const std::vector<UID> placed = ItemsWith(db, kRasterLayoutSlug);
    ASSERT_FALSE(placed.empty()) << host->Dump(db);
    std::vector<int32_t> instances;
    for (UID item : placed)
        for (int32_t number : FirstInts(db, item, kRasterInstanceSlug))
            if (std::find(instances.begin(), instances.end(), number) == instances.end())
                instances.push_back(number);
    EXPECT_GE(instances.size(), 2u) << "one raster instance per field";
    // Each item also names its field, last.
    for (UID item : placed)
        EXPECT_EQ(RasterRecordOrder(db, item), (std::vector<int32_t>{28, 29, 27, 31, 37})) << item;
    // The field numbers the placed items carry: Apple's field 1, zebra's three components 12.
    const auto numbers = [&] {
        std::vector<int32_t> out;
        for (UID item : ItemsWith(db, kRasterFieldSlug))
            for (int32_t n : FieldNumbers(db, item))
                out.push_back(n);
        std::sort(out.begin(), out.end());
        return out;
    };
    ASSERT_EQ(numbers(), (std::vector<int32_t>{1, 12, 12, 12}));
    // A row of the palette's field list selects the items its field placed: zebra's group.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, psys::Utf8ToUtf16(*any)));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kFieldList, u"12"));
    host->RunIdle(kIdleStep);
    // Drawn for people to look at: the tree, and "Any page"'s fields listed below it.
    {
        const std::string drawn = DrawPaletteToPng(kPageLayouts, "page-layouts.png");
        for (const std::string &shown : {"\"" + *any + "\"", std::string("\"Apple\""), std::string("\"zebra\"")})
            EXPECT_NE(drawn.find(shown), std::string::npos) << shown << "\n" << drawn;
    }
    {
        const std::vector<UID> selected = host->SelectedItems(db);
        ASSERT_EQ(selected.size(), 1u);
        std::vector<UID> members = hostsim::HostLayout::GetChildren(db, selected.front());
        std::vector<UID> twelve;
        for (UID item : ItemsWith(db, kRasterFieldSlug))
            if (FieldNumbers(db, item) == std::vector<int32_t>{12})
                twelve.push_back(item);
        std::sort(members.begin(), members.end());
        std::sort(twelve.begin(), twelve.end());
        EXPECT_EQ(members, twelve) << "the field's items, grouped";
        InterfacePtr<ISelectionManager> selection(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
        ASSERT_TRUE(selection);
        selection->DeselectAll();
    }
    // The placed items selected in the layout make their layouts and fields current: the context
    // messages (element layout 1067, page layout 1071), read back by the raster palettes, have the
    // element layouts palette open zebra's folder and select it with its components, and the page
    // layouts palette select field 12. A context that changes is posted; the same items met in
    // another order give equal contexts, and nothing is posted.
    {
        std::vector<UID> zebra, apple;
        for (UID item : ItemsWith(db, kRasterFieldSlug))
            (FieldNumbers(db, item) == std::vector<int32_t>{12} ? zebra : apple).push_back(item);
        ASSERT_EQ(zebra.size(), 3u);
        ASSERT_EQ(apple.size(), 1u);
        plugintest::PostedMessageLog posted;
        ASSERT_TRUE(posted.Watching());
        const auto select = [&](const std::vector<UID> &items) {
            EXPECT_TRUE(SelectPageItems(db, items));
            host->RunIdle(kIdleStep);
            return std::vector<int32_t>{posted.Count(1067), posted.Count(1071)};
        };
        // The highlighted rows' texts of the names and numbers looked at.
        const auto highlighted = [&](WidgetID panel, WidgetID id, std::vector<std::string> of) {
            std::vector<std::string> texts;
            for (const std::u16string &text : host->HighlightedTextsInPanel(panel, id))
                if (std::find(of.begin(), of.end(), psys::Utf16ToUtf8(text)) != of.end())
                    texts.push_back(psys::Utf16ToUtf8(text));
            return texts;
        };
        const std::vector<std::string> layouts{"Apple", "zebra"}, fields{"1", "12", "Apple", "zebra"},
            categories{"Alpha", "beta", "gamma"};
        EXPECT_EQ(select(apple), (std::vector<int32_t>{1, 1}));
        EXPECT_EQ(highlighted(kElementLayouts, kElementTree, layouts), std::vector<std::string>{"Apple"});
        EXPECT_EQ(highlighted(kPageLayouts, kFieldList, fields), (std::vector<std::string>{"1", "Apple"}));
        EXPECT_EQ(select(zebra), (std::vector<int32_t>{2, 2}));
        EXPECT_EQ(Drawn(kElementLayouts, kElementTree),
                  (std::vector<std::string>{"Layouts", "Boxes", "zebra", "Spare boxes", "Apple", "mango", "Zucchini"}))
            << "zebra's folder opened";
        EXPECT_EQ(highlighted(kElementLayouts, kElementTree, layouts), std::vector<std::string>{"zebra"});
        EXPECT_EQ(highlighted(kElementLayouts, kCategoryList, categories),
                  (std::vector<std::string>{"Alpha", "gamma", "beta"}))
            << "all three components";
        EXPECT_EQ(highlighted(kPageLayouts, kFieldList, fields), (std::vector<std::string>{"12", "zebra"}));
        // Restacked, the same items name the same components, or fields, in another order: the
        // contexts are equal and nothing is posted. zebra's first member goes on top of its group;
        // then, with both layouts' fields current, Apple's item goes into the group above them.
        InterfacePtr<ISelectionManager> selection(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
        ASSERT_TRUE(selection);
        const UID group = hostsim::HostLayout::GetParent(db, zebra.front());
        const auto restack = [&](UID item) {
            selection->DeselectAll();
            host->RunIdle(kIdleStep);
            UIDList moved(db);
            moved.Append(item);
            EXPECT_TRUE(hostsim::HostLayout::Restructure(db, group, moved));
        };
        restack(zebra.front());
        EXPECT_EQ(select({group}), (std::vector<int32_t>{2, 2})) << "zebra's components in any order";
        std::vector<UID> both = apple;
        both.insert(both.end(), zebra.begin(), zebra.end());
        EXPECT_EQ(select(both), (std::vector<int32_t>{3, 3}));
        EXPECT_EQ(highlighted(kPageLayouts, kFieldList, fields),
                  (std::vector<std::string>{"1", "Apple", "12", "zebra"}));
        restack(apple.front());
        EXPECT_EQ(select({group}), (std::vector<int32_t>{3, 3})) << "the fields in any order";
        selection->DeselectAll();
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(host->Undo(db));
        ASSERT_EQ(hostsim::HostLayout::GetChildren(db, group), zebra) << "restacked back";
        selection->DeselectAll();
        host->RunIdle(kIdleStep);
    }
    // Number and element layout of each row of the page-layout dialog's field list, without the
    // empty cells and the header.
    const auto fieldRowsOf = [](IWindow *dialog) {
        std::vector<std::u16string> shown = hostsim::user::DrawnTexts(dialog, kPageFields);
        std::vector<std::u16string> out;
        for (size_t i = 0; i + 1 < shown.size(); ++i)
            if (!shown[i].empty() &&
                std::all_of(shown[i].begin(), shown[i].end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
                out.push_back(shown[i] + u" " + shown[i + 1]);
        return out;
    };
    using Rows = std::vector<std::u16string>;
    // "edit" on "Any page" with its three stored fields. Sorted by element layout the numbers run
    // 1, 9999, 12: 12 typed into the first row puts it before 9999 and meets no equal neighbour,
    // so 12 is held twice. The list shows it, and neither OK nor Apply is on, also once sorted by
    // number, until a number of its own is typed. Cancel then keeps the stored fields.
    {
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, u"Spare pages"));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, psys::Utf8ToUtf16(*any)));
        host->RunIdle(kIdleStep);
        std::vector<Rows> shownRows;
        std::vector<std::vector<bool>> buttons;
        host->ScriptDo([&](IWindow *dialog) {
            const auto on = [&](WidgetID id) {
                IControlView *button = hostsim::user::Find(dialog, id);
                return button && button->IsVisible(1) && button->IsEnabled();
            };
            const auto look = [&] {
                shownRows.push_back(fieldRowsOf(dialog));
                buttons.push_back({on(kDialogOk), on(kPageApply)});
            };
            EXPECT_TRUE(hostsim::user::ClickHeaderCell(dialog->GetDialogPanel(), kPageFields, 0));
            look();
            EXPECT_TRUE(hostsim::user::ClickHeaderCell(dialog->GetDialogPanel(), kPageFields, 4));
            look();
            EXPECT_TRUE(TypeInCell(dialog, kPageFields, u"1", u"12"));
            look();
            EXPECT_TRUE(hostsim::user::ClickHeaderCell(dialog->GetDialogPanel(), kPageFields, 0));
            look();
            EXPECT_TRUE(TypeInCell(dialog, kPageFields, u"12", u"1"));
            look();
            hostsim::user::Click(dialog, kDialogCancel);
        });
        ASSERT_TRUE(host->ClickInPanel(kPageLayouts, kEditPageLayout));
        host->RunIdle(kIdleStep);
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "the page-layout dialog was not opened";
        EXPECT_EQ(shownRows, (std::vector<Rows>{{u"1 Apple", u"12 zebra", u"9999 mango"},
                                                {u"1 Apple", u"9999 mango", u"12 zebra"},
                                                {u"12 Apple", u"9999 mango", u"12 zebra"},
                                                {u"12 Apple", u"12 zebra", u"9999 mango"},
                                                {u"1 Apple", u"12 zebra", u"9999 mango"}}));
        // OK and Apply: sorted by number both on; by element layout Apply goes; 12 twice keeps
        // both off, whatever the sort; the number mended brings both back.
        EXPECT_EQ(buttons, (std::vector<std::vector<bool>>{
                               {true, true}, {true, false}, {false, false}, {false, false}, {true, true}}));
        EXPECT_EQ(numbers(), (std::vector<int32_t>{1, 12, 12, 12})) << "Cancel keeps the placed fields";
    }

    // Read offers itself once nothing is selected (the palette looks again when its tree's
    // selection changes) and reads the page back into "Any page". Its dialog lists the placed
    // fields numbered anew in reading order (mango has no components and placed nothing); a
    // number typed into the list, also while it is sorted by another column, moves the numbers
    // it meets on, so none repeats and OK stays on. OK stores them and writes them into the items.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, u"Spare pages"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, psys::Utf8ToUtf16(*any)));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Enabled(kPageLayouts, kReadPageLayout));
    std::u16string readTitle;
    std::vector<std::vector<std::u16string>> readRows;
    std::vector<bool> readOk;
    bool readApplyShown = true;
    host->ScriptDo([&](IWindow *dialog) {
        const auto okOn = [&] {
            IControlView *ok = hostsim::user::Find(dialog, kDialogOk);
            return ok && ok->IsEnabled();
        };
        const auto fieldRows = [&] { return fieldRowsOf(dialog); };
        IControlView *apply = hostsim::user::Find(dialog, kPageApply);
        readApplyShown = apply && apply->IsVisible(1);
        readTitle = hostsim::user::ShownText(dialog, kPageLayoutTitle);
        readRows.push_back(fieldRows());
        readOk.push_back(okOn());
        EXPECT_TRUE(hostsim::user::ClickHeaderCell(dialog->GetDialogPanel(), kPageFields, 2));
        const std::pair<const char16_t *, const char16_t *> typings[] = {{u"2", u"1"}, {u"1", u"3"}};
        for (const auto &[shown, typed] : typings) {
            EXPECT_TRUE(TypeInCell(dialog, kPageFields, shown, typed)) << psys::Utf16ToUtf8(typed);
            readRows.push_back(fieldRows());
            readOk.push_back(okOn());
        }
        hostsim::user::Click(dialog, kDialogOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kPageLayouts, kReadPageLayout));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the page-layout dialog was not opened";
    EXPECT_EQ(readTitle, u"Any page");
    EXPECT_FALSE(readApplyShown) << "a read has no stored rows to apply to";
    EXPECT_EQ(readRows, (std::vector<Rows>{Rows{u"1 Apple", u"2 zebra"}, Rows{u"1 zebra", u"2 Apple"},
                                           Rows{u"2 Apple", u"3 zebra"}}));
    EXPECT_EQ(readOk, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(numbers(), (std::vector<int32_t>{2, 3, 3, 3})) << "the items name their new fields";

    while (host->CanUndo(db) && !ItemsWith(db, kRasterLayoutSlug).empty())
        ASSERT_TRUE(host->Undo(db));
    EXPECT_TRUE(ItemsWith(db, kRasterLayoutSlug).empty()) << "undone";

    // Dragged from the tree onto the page, the page layout is placed there as well, every item
    // naming its field of "Any page". The put's message reloaded the tree, so the row is chosen again.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, psys::Utf8ToUtf16(*any)));
    host->RunIdle(kIdleStep);
    const hostsim::ui::DragOutcome dropped = DragRowOntoPage(kPageLayouts, kPageTree, psys::Utf8ToUtf16(*any), 300);
    EXPECT_TRUE(dropped.started);
    EXPECT_TRUE(dropped.accepted);
    EXPECT_TRUE(dropped.dropped);
    host->RunIdle(kIdleStep);
    const std::vector<UID> fromDrag = ItemsWith(db, kRasterLayoutSlug);
    ASSERT_FALSE(fromDrag.empty()) << host->Dump(db);
    for (UID item : fromDrag)
        EXPECT_EQ(FirstInts(db, item, kRasterFieldSlug), std::vector<int32_t>{kAnyPage}) << item;
    // The drag placed the fields the read stored. "edit" with the layout placed offers Apply
    // while the list is sorted by number; it writes the number typed into the placed items at
    // once, with the dialog still open. Cancel then keeps what Apply did, and undo swaps the old
    // numbers back. The drop leaves the placed items selected, and while page items are selected
    // the current page names no page whose fields "any page" would show: they are let go first.
    {
        InterfacePtr<ISelectionManager> selection(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
        ASSERT_TRUE(selection);
        selection->DeselectAll();
    }
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, psys::Utf8ToUtf16(*any)));
    host->RunIdle(kIdleStep);
    std::vector<int32_t> applied;
    bool applyOffered = false;
    host->ScriptDo([&](IWindow *dialog) {
        // Apply works on the list in its fields' order: sorted by number, ascending. The dialog
        // opens sorted as the last one was left, by number ascending, so the header's click turns
        // the sort round and a second one back.
        IControlView *apply = hostsim::user::Find(dialog, kPageApply);
        const auto offered = [&] { return apply && apply->IsVisible(1) && apply->IsEnabled(); };
        EXPECT_TRUE(hostsim::user::ClickHeaderCell(dialog->GetDialogPanel(), kPageFields, 0));
        EXPECT_FALSE(offered()) << "descending";
        EXPECT_TRUE(hostsim::user::ClickHeaderCell(dialog->GetDialogPanel(), kPageFields, 0));
        applyOffered = offered();
        EXPECT_TRUE(TypeInCell(dialog, kPageFields, u"3", u"5"));
        hostsim::user::Click(dialog, kPageApply);
        applied = numbers();
        hostsim::user::Click(dialog, kDialogCancel);
    });
    ASSERT_TRUE(host->ClickInPanel(kPageLayouts, kEditPageLayout));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the page-layout dialog was not opened";
    EXPECT_TRUE(applyOffered);
    EXPECT_EQ(applied, (std::vector<int32_t>{2, 5, 5, 5})) << "applied at once";
    EXPECT_EQ(numbers(), (std::vector<int32_t>{2, 5, 5, 5})) << "Cancel keeps what was applied";
    ASSERT_TRUE(host->Undo(db));
    EXPECT_EQ(numbers(), (std::vector<int32_t>{2, 3, 3, 3})) << "undone";
    host->RunIdle(kIdleStep);

    while (host->CanUndo(db) && !ItemsWith(db, kRasterLayoutSlug).empty())
        ASSERT_TRUE(host->Undo(db));
    EXPECT_TRUE(ItemsWith(db, kRasterLayoutSlug).empty()) << "undone";

    // "duplicate" opens the page-layout dialog without a title; the copy stored under the title
    // typed there stands in the tree beside its source.
    std::u16string offered = u"?";
    host->ScriptDo([&offered](IWindow *dialog) {
        offered = hostsim::user::ShownText(dialog, kPageLayoutTitle);
        hostsim::user::Type(dialog, kPageLayoutTitle, u"Copy of the page");
        hostsim::user::Click(dialog, kDialogOk);
    });
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, psys::Utf8ToUtf16(*any)));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kPageLayouts, kDuplicatePageLayout));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(offered, u"") << "a copy starts without a title";
    const std::vector<std::string> after = Drawn(kPageLayouts, kPageTree);
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [](const std::string &row) {
        return row.find("Copy of the page") != std::string::npos;
    })) << ::testing::PrintToString(after);
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const std::string &row) { return row == *any; }))
        << "the source stays";

    // In this copy the three pages of a database document of the template use "Any page", so
    // deleting it asks the question for used page layouts; Yes takes it out of the tree and off
    // the pages, and undo brings both back.
    testsupport::RunSql(m_database,
                        "UPDATE dpg SET dpgraskeyi = " + std::to_string(kAnyPage) + " WHERE dpgdokkeyi = 14700901");
    const std::string usedBy = "SELECT COUNT(*) FROM dpg WHERE dpgraskeyi = " + std::to_string(kAnyPage);
    const auto listed = [&](const char *title) {
        const std::vector<std::string> shown = Drawn(kPageLayouts, kPageTree);
        return std::any_of(shown.begin(), shown.end(),
                           [&](const std::string &row) { return row.find(title) != std::string::npos; });
    };
    ASSERT_TRUE(listed("Any page"));
    // The duplicate's reload left the row drawn unselected; another row first makes the click count.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, u"<A>, Copy of the page"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, psys::Utf8ToUtf16(*any)));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Enabled(kPageLayouts, kDeletePageLayout)) << ::testing::PrintToString(Drawn(kPageLayouts, kPageTree));
    std::string deleteAsked;
    host->ScriptDo([&deleteAsked](IWindow *dialog) {
        deleteAsked = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText));
        hostsim::user::Click(dialog, kAlertYes);
    });
    ASSERT_TRUE(host->ClickInPanel(kPageLayouts, kDeletePageLayout));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "nothing asked";
    EXPECT_EQ(deleteAsked,
              "Are you sure you want to delete the selected page layouts? They are used by document pages.");
    EXPECT_FALSE(listed("Any page"));
    EXPECT_EQ(testsupport::QueryText(m_database, usedBy), "0");
    ASSERT_TRUE(host->Undo(db));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(listed("Any page")) << "undone";
    EXPECT_EQ(testsupport::QueryText(m_database, usedBy), "3") << "the pages' assignments are back";

    // "edit" on the source: Cancel keeps its title, OK stores the one typed.
    for (WidgetID button : {kDialogCancel, kDialogOk}) {
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, psys::Utf8ToUtf16(*any)));
        host->RunIdle(kIdleStep);
        std::u16string shown;
        host->ScriptDo([&shown, button](IWindow *dialog) {
            shown = hostsim::user::ShownText(dialog, kPageLayoutTitle);
            hostsim::user::Type(dialog, kPageLayoutTitle, u"Sale page");
            hostsim::user::Click(dialog, button);
        });
        ASSERT_TRUE(host->ClickInPanel(kPageLayouts, kEditPageLayout));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(shown, u"Any page");
        const std::vector<std::string> edited = Drawn(kPageLayouts, kPageTree);
        const bool renamed = std::any_of(edited.begin(), edited.end(), [](const std::string &row) {
            return row.find("Sale page") != std::string::npos;
        });
        EXPECT_EQ(renamed, button == kDialogOk) << ::testing::PrintToString(edited);
        if (button == kDialogCancel)
            EXPECT_NE(std::find(edited.begin(), edited.end(), *any), edited.end()) << "kept on Cancel";
    }

    // "print" draws the copy into a new document, left open in front to be looked at. (The copy's
    // row is the last one within the palette's visible tree.)
    {
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, u"Spare pages"));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, u"<A>, Copy of the page"));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(Enabled(kPageLayouts, kPrintPageLayout));
        ASSERT_TRUE(host->ClickInPanel(kPageLayouts, kPrintPageLayout));
        host->RunIdle(kIdleStep);
        IDataBase *overview = host->FrontDocument();
        ASSERT_NE(overview, db) << "a new document in front";
        // A labelled box per placed field, numbered as the read left them, and the print head
        // above the page naming template and layout.
        const std::string dumped = host->Dump(overview);
        std::vector<std::string> labels;
        for (size_t at = dumped.find(" text \""); at != std::string::npos; at = dumped.find(" text \"", at + 1)) {
            const size_t from = at + 7, to = dumped.find("\\r\"", from);
            if (to != std::string::npos)
                labels.push_back(dumped.substr(from, to - from));
        }
        std::sort(labels.begin(), labels.end());
        EXPECT_EQ(labels,
                  (std::vector<std::string>{"2, Apple", "3, zebra", "Raster template_Copy of the page, for any page"}))
            << dumped;
        EXPECT_NE(dumped.find("[0 -28.346 612 0]"), std::string::npos) << "the print head above the letter-size page";
        host->FrontDocument(db);
        host->RunIdle(kIdleStep);
    }

    // The guide-grid palette: "new" stores the grid typed in its dialog at once and lists it;
    // applied to all pages it puts its guides on both pages: margins of 12.7 mm (36 pt, all sides
    // equal as a new grid starts) and three columns by number across the A4 page.
    host->ShowPanel(kGrids);
    host->RunIdle(kIdleStep);
    // The grid list: "<none>" first, then the grids by name, their columns by number with two
    // decimals, widths and offsets in millimetres with two decimals ("mm" after a width).
    {
        const std::vector<std::string> cells = Drawn(kGrids, kGridList);
        const auto cellsOf = [&cells](const std::string &name) {
            const auto at = std::find(cells.begin(), cells.end(), name);
            return at == cells.end() || cells.end() - at < 4 ? std::vector<std::string>{}
                                                             : std::vector<std::string>(at + 1, at + 4);
        };
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(cells.front(), "<none>") << ::testing::PrintToString(cells);
        EXPECT_EQ(cellsOf("<none>"), (std::vector<std::string>{"-", "-", "-"}));
        EXPECT_EQ(cellsOf("Raster grid"), (std::vector<std::string>{"4.00", "-", "4.23"}));
        EXPECT_EQ(cellsOf("Tens"), (std::vector<std::string>{"-", "10.00 mm", "2.12"}))
            << ::testing::PrintToString(cells);
    }
    ASSERT_TRUE(Enabled(kGrids, kNewGrid));
    host->ScriptDo([](IWindow *dialog) {
        hostsim::user::Type(dialog, kGridName, u"Thirds");
        hostsim::user::Type(dialog, kGridTop, u"12,7");
        hostsim::user::Click(dialog, kColumnsByNumber);
        hostsim::user::Type(dialog, kColumnCount, u"3");
        hostsim::user::Click(dialog, kDialogOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kGrids, kNewGrid));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the grid dialog was not opened";
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT grdhfgs || ' ' || grdhori || ' ' || grdmati FROM grd "
                                                 "WHERE grdbezc = 'Thirds'"),
              "1 196608 2359296")
        << "stored at once";
    const std::vector<std::string> grids = Drawn(kGrids, kGridList);
    ASSERT_FALSE(grids.empty());
    EXPECT_EQ(grids.front(), "<none>");
    EXPECT_NE(std::find(grids.begin(), grids.end(), "Thirds"), grids.end()) << ::testing::PrintToString(grids);
    // Guides go onto a layer of their own, so the document needs a second one.
    ASSERT_NE(hostsim::HostLayers::AddLayer(db, u"Grid"), kInvalidUID);
    const std::vector<UID> gridPages = host->Pages(db, host->Spreads(db).front());
    ASSERT_EQ(gridPages.size(), 2u);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kGrids, kGridList, u"Thirds"));
    ASSERT_TRUE(hostsim::user::Choose(host->Panel(kGrids), kGridRange, 3));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Enabled(kGrids, kApplyGrid));
    ASSERT_TRUE(host->ClickInPanel(kGrids, kApplyGrid));
    host->RunIdle(kIdleStep);
    // The margins' guides, the columns' inner edges, and the right margin again as the last
    // column's edge.
    const double column = (hostsim::kPageWidth - 72) / 3;
    std::vector<double> expected{36, 36 + column, 36 + 2 * column, hostsim::kPageWidth - 36, hostsim::kPageWidth - 36};
    const auto near = [](std::vector<double> shown, std::vector<double> wanted) {
        std::sort(wanted.begin(), wanted.end());
        return shown.size() == wanted.size() && std::equal(shown.begin(), shown.end(), wanted.begin(),
                                                           [](double a, double b) { return std::abs(a - b) < 0.01; });
    };
    for (UID page : gridPages)
        EXPECT_TRUE(near(VerticalGuidesOn(db, page), expected)) << ::testing::PrintToString(VerticalGuidesOn(db, page));
    // A grid read from the document: "new" with "Read user defined guide lines" on collects the
    // guides of the spread in front, the plug-in's own and those without owner, into the grid's
    // guide lines and stores it at once.
    {
        const UID spread = host->Spreads(db).front();
        const PMRect first = hostsim::HostLayout::GetPasteboardBounds(db, gridPages[0]),
                     second = hostsim::HostLayout::GetPasteboardBounds(db, gridPages[1]);
        const auto guide = [&](UID owner, bool horizontal, double position, int32_t tag) {
            hostsim::GuideValues values;
            values.owner = owner;
            values.horizontal = horizontal;
            values.position = position;
            const UID made = host->Guide(db, values);
            EXPECT_NE(made, kInvalidUID);
            if (tag != 0) {
                InterfacePtr<IInt32Value> value(
                    static_cast<IInt32Value *>(db->Instantiate(made, IInt32Value::kDefaultIID)));
                ASSERT_TRUE(value);
                value->Set(tag);
            }
        };
        guide(gridPages[0], true, first.Top() + 100, 0);
        guide(gridPages[0], true, first.Top() + 200, 0xAD999);
        guide(gridPages[1], false, second.Left() + 50, 0);
        guide(spread, true, first.Top() + 300, 0);
        host->ScriptDo([](IWindow *dialog) {
            hostsim::user::Type(dialog, kGridName, u"Read guides");
            hostsim::user::Click(dialog, kReadGuideLines);
            hostsim::user::Click(dialog, kDialogOk);
        });
        ASSERT_TRUE(host->ClickInPanel(kGrids, kNewGrid));
        host->RunIdle(kIdleStep);
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "the grid dialog was not opened";
        // Across: the first page's guide 100 pt below its top (kind 5: page-position value 0), the
        // spread's own guide (kind 16); the other plug-in's guide is left out. Down: the grid's
        // column edges on each page from its left edge, the last one once per page (kind 5, then 3
        // on the second page; its values as the host stores guides, in single precision), and the
        // second page's guide 50 pt from its left edge.
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT grdhglc FROM grd WHERE grdbezc = 'Read guides'"),
                  "6553600,5,19660800,16");
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT grdvglc FROM grd WHERE grdbezc = 'Read guides'"),
                  "2359296,5,13784405,5,25209514,5,36634624,5,2359296,3,13784404,3,25209516,3,36634624,3,3276800,3");
    }
    // "edit" shows the stored grid; two columns typed there are stored and put on the pages at once.
    std::u16string shownColumns;
    host->ScriptDo([&shownColumns](IWindow *dialog) {
        shownColumns = hostsim::user::ShownText(dialog, kColumnCount);
        hostsim::user::Type(dialog, kColumnCount, u"2");
        hostsim::user::Click(dialog, kDialogOk);
    });
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kGrids, kGridList, u"Thirds"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kGrids, kEditGrid));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the grid dialog was not opened";
    EXPECT_EQ(shownColumns, u"3");
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT grdhori FROM grd WHERE grdbezc = 'Thirds'"), "131072");
    for (UID page : gridPages)
        EXPECT_TRUE(near(VerticalGuidesOn(db, page),
                         {36, hostsim::kPageWidth / 2, hostsim::kPageWidth - 36, hostsim::kPageWidth - 36}))
            << ::testing::PrintToString(VerticalGuidesOn(db, page));
    // "Raster grid" is recorded by pages of database documents, so deleting it is refused with a
    // message and it stays listed.
    std::string refusal;
    host->ScriptDo([&refusal](IWindow *dialog) {
        refusal = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText));
        hostsim::user::PressDefault(dialog);
    });
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kGrids, kGridList, u"Raster grid"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kGrids, kDeleteGrid));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "nothing was shown";
    EXPECT_EQ(refusal, "The grid can not be deleted because it is still in use.");
    const std::vector<std::string> kept = Drawn(kGrids, kGridList);
    EXPECT_NE(std::find(kept.begin(), kept.end(), "Raster grid"), kept.end()) << ::testing::PrintToString(kept);
    // The no-grid row applied takes the guides off again.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kGrids, kGridList, u"<none>"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kGrids, kApplyGrid));
    host->RunIdle(kIdleStep);
    for (UID page : gridPages)
        EXPECT_TRUE(VerticalGuidesOn(db, page).empty()) << ::testing::PrintToString(VerticalGuidesOn(db, page));

    // The tree's height set by the page layouts palette's split bar is written to the user's
    // settings when the panel is hidden and stands again when it is shown.
    const auto frameOf = [&](WidgetID id) {
        IControlView *view = host->PanelWidget(kPageLayouts, id);
        return view ? view->GetFrame() : PMRect();
    };
    const PMRect tree = frameOf(kPageTree);
    ASSERT_TRUE(host->MoveSplitBarInPanel(kPageLayouts, kPageSplit, 0, tree.Bottom() + 40));
    host->RunIdle(kIdleStep);
    const double height = frameOf(kPageTree).Height();
    EXPECT_NEAR(height, tree.Height() + 40, 1.0);
    host->HidePanel(kPageLayouts);
    host->RunIdle(kIdleStep);
    const std::string pageSettings = WrittenSettings("PalRasterPages");
    EXPECT_NE(pageSettings.find("TreeHeight=" + std::to_string(static_cast<int>(height))), std::string::npos)
        << pageSettings;
    host->ShowPanel(kPageLayouts);
    host->RunIdle(kIdleStep);
    EXPECT_NEAR(frameOf(kPageTree).Height(), height, 1.0) << "read back";
}

// The same desk with "PreserveRasterFieldInfo" on and grouping off in the copy from the login on
// (the raster module reads both then), and mango given a component, so that "Any page" places all three of
// its fields, 9999 among them.
class RasterPalettesPreservedHostTest : public RasterPalettesHostTest {
protected:
    void SetUp() override {
        m_database = folder.Local("demo.db");
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        s_standin->CopyDemoDatabase(m_database);
        testsupport::RunSql(m_database,
                            "UPDATE cnf SET cnfvalc = 'Ja' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Prelayout' AND "
                            "cnftagc = 'PreserveRasterFieldInfo';"
                            "UPDATE cnf SET cnfvalc = 'N' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Elements' AND "
                            "cnftagc = 'GroupElementLayoutsOnReadOut';"
                            "INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) "
                            "VALUES (14700398, 14700203, 14700011, 0, 1, 0, 0);"
                            "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 14700398, 8, 0, bloblob "
                            "FROM blo WHERE blotyps = 8 AND bloobjkeyi = 14700304;");
        host = plugintest::StartDeskHost(folder, m_env);
        plugintest::WriteDeskProfile(folder, m_database, s_standin, kUser, kPassword);
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        for (int i = 0; i < 4; ++i)
            host->RunIdle(kIdleStep);
    }
};

// "Any page" put onto the page and dropped onto it once more, then read back: each placement's
// field keeps the number its raster-position slug names; where a number is met again it takes the
// highest kept number plus one, and 9999 never counts as the highest.
TEST_F(RasterPalettesPreservedHostTest, ReadFieldsKeepTheirStoredNumbersAndRepeatsTakeNumbersAboveTheHighestBut9999) {
    ASSERT_NO_FATAL_FAILURE(TemplateDocumentInFront());
    host->ShowPanel(kPageLayouts);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, u"<A>, Any page"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kPageLayouts, kPutPageLayout));
    host->RunIdle(kIdleStep);
    // A drop is taken only while nothing is selected.
    InterfacePtr<ISelectionManager> selection(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
    ASSERT_TRUE(selection);
    selection->DeselectAll();
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, u"<A>, Any page"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(DragRowOntoPage(kPageLayouts, kPageTree, u"<A>, Any page", 700).dropped);
    host->RunIdle(kIdleStep);
    std::vector<int32_t> placed;
    for (UID item : ItemsWith(db, kRasterFieldSlug))
        for (int32_t n : FieldNumbers(db, item))
            placed.push_back(n);
    std::sort(placed.begin(), placed.end());
    ASSERT_EQ(placed, (std::vector<int32_t>{1, 1, 12, 12, 12, 12, 12, 12, 9999, 9999})) << host->Dump(db);
    // Grouping is off in this copy: every placed component's frame stands on a spread layer.
    std::vector<UID> layers;
    for (UID spread : hostsim::HostLayout::GetSpreads(db))
        for (UID layer : hostsim::HostLayout::GetSpreadLayers(db, spread))
            layers.push_back(layer);
    for (UID item : ItemsWith(db, kRasterFieldSlug))
        EXPECT_NE(std::find(layers.begin(), layers.end(), hostsim::HostLayout::GetParent(db, item)), layers.end())
            << "grouped: " << item;

    std::vector<std::u16string> shown;
    host->ScriptDo([&](IWindow *dialog) {
        shown = hostsim::user::DrawnTexts(dialog, kPageFields);
        hostsim::user::Click(dialog, kDialogCancel);
    });
    selection->DeselectAll();
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, u"Spare pages"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, u"<A>, Any page"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kPageLayouts, kReadPageLayout));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the page-layout dialog was not opened";
    // Number and element layout of each row, by number; zebra's fields keep the stored field's
    // name as well.
    std::vector<std::string> rows;
    for (size_t i = 0; i + 1 < shown.size(); ++i)
        if (!shown[i].empty() &&
            std::all_of(shown[i].begin(), shown[i].end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
            rows.push_back(psys::Utf16ToUtf8(shown[i] + u" " + shown[i + 1]));
    EXPECT_EQ(rows, (std::vector<std::string>{"1 Apple", "12 zebra", "13 Apple", "14 mango", "15 zebra", "9999 mango"}))
        << ::testing::PrintToString(shown);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), u"Whole page"), 2);

    // "read" with a folder chosen makes a new page layout, filed there. The dialog starts without
    // a title and keeps OK off until one is typed; it offers the page's types, any page with the
    // page's number, and no Apply. OK stores the layout with the fields as read; the tree lists it
    // in the folder, and the template's save writes it into the database.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, u"Spare pages"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Enabled(kPageLayouts, kReadPageLayout));
    std::string windowTitle;
    std::u16string offeredTitle = u"?";
    std::vector<std::string> types, readRows;
    std::vector<bool> okOn;
    bool applyShown = true;
    host->ScriptDo([&](IWindow *dialog) {
        const auto ok = [&] {
            IControlView *button = hostsim::user::Find(dialog, kDialogOk);
            return button && button->IsEnabled();
        };
        windowTitle = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog->GetDialogPanel()));
        offeredTitle = hostsim::user::ShownText(dialog, kPageLayoutTitle);
        if (InterfacePtr<IStringListControlData> items{hostsim::user::Find(dialog, kPageType),
                                                       IStringListControlData::kDefaultIID})
            for (int32_t i = 0; i < items->Length(); ++i)
                types.push_back(items->GetString(i).GetUTF8String());
        const std::vector<std::u16string> cells = hostsim::user::DrawnTexts(dialog, kPageFields);
        for (size_t i = 0; i + 1 < cells.size(); ++i)
            if (!cells[i].empty() &&
                std::all_of(cells[i].begin(), cells[i].end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
                readRows.push_back(psys::Utf16ToUtf8(cells[i] + u" " + cells[i + 1]));
        IControlView *apply = hostsim::user::Find(dialog, kPageApply);
        applyShown = apply && apply->IsVisible(1);
        okOn.push_back(ok());
        hostsim::user::Type(dialog, kPageLayoutTitle, u"Read offers");
        okOn.push_back(ok());
        hostsim::user::Click(dialog, kDialogOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kPageLayouts, kReadPageLayout));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the page-layout dialog was not opened";
    EXPECT_EQ(windowTitle, "Edit page layout");
    EXPECT_EQ(offeredTitle, u"");
    // The spread's first page, with a page after it: left-hand pages (the fields lie on this
    // side), both double pages, and any page for what lies on the page in view.
    EXPECT_EQ(types, (std::vector<std::string>{"for left-hand pages", "for combined double pages",
                                               "for separate double pages", "for any page (from page 1)"}));
    EXPECT_EQ(readRows, rows) << "the fields as read";
    EXPECT_FALSE(applyShown);
    EXPECT_EQ(okOn, (std::vector<bool>{false, true}));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, u"Spare pages", 2));
    host->RunIdle(kIdleStep);
    const std::vector<std::string> tree = Drawn(kPageLayouts, kPageTree);
    const auto folder = std::find(tree.begin(), tree.end(), "Spare pages");
    ASSERT_NE(folder, tree.end()) << ::testing::PrintToString(tree);
    ASSERT_NE(folder + 1, tree.end()) << ::testing::PrintToString(tree);
    // The fields lie on one page side only: they are proposed as one combined double page.
    EXPECT_EQ(folder[1], "<D>, Read offers") << ::testing::PrintToString(tree);
    const std::string made = "(SELECT raskeyi FROM ras WHERE rasbezc = 'Read offers')";
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM ras WHERE rasbezc = 'Read offers'"), "0")
        << "stored at the template's save";
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(
        testsupport::QueryText(m_database, "SELECT rasvgbkeyi || ':' || rastyps FROM ras WHERE raskeyi = " + made),
        std::to_string(kTemplate) + ":2")
        << "combined double pages, as proposed";
    EXPECT_EQ(
        testsupport::QueryText(m_database, "SELECT group_concat(f, ' ') FROM (SELECT rfprfns || ':' || rfprafkeyi "
                                           "AS f FROM rfp WHERE rfpraskeyi = " +
                                               made + " ORDER BY rfprfns)"),
        "1:14700202 12:14700201 13:14700202 14:14700203 15:14700201 9999:14700203");
    EXPECT_EQ(
        testsupport::QueryText(m_database, "SELECT ohzhirkeyi FROM ohz WHERE ohztyps = 10 AND ohzobjkeyi = " + made),
        "14700704")
        << "filed in the folder";
}

// In a database document the element layouts palette shows its template's stored layouts; apply
// is offered only for one current layout and one current element that may take it. The element
// made current in the element list (which clears the current layouts) leaves it off; the layout
// clicked then turns it on, and apply sends the element to the layout service; another element
// made current turns it off again. "apply assigned" sends the document to the page-layout service.
TEST_F(RasterPalettesHostTest, ApplyInADatabaseDocumentWaitsForTheCurrentLayoutAndElement) {
    ASSERT_NO_FATAL_FAILURE(OpenPriceList());
    // The opening put the grid its page row records on that page: two guides around each gap.
    {
        const std::vector<UID> pages = host->Pages(db, host->Spreads(db).front());
        ASSERT_FALSE(pages.empty());
        const PMRect page = hostsim::HostLayout::GetPasteboardBounds(db, pages.front());
        const double w = (page.Right() - page.Left() - 3 * 12) / 4;
        const std::vector<double> wanted{w, w + 12, 2 * w + 12, 2 * w + 24, 3 * w + 24, 3 * w + 36};
        const std::vector<double> shown = VerticalGuidesOn(db, pages.front());
        ASSERT_EQ(shown.size(), wanted.size()) << ::testing::PrintToString(shown) << host->TakeAlerts().size();
        for (size_t i = 0; i < wanted.size(); ++i)
            EXPECT_NEAR(shown[i], wanted[i], 0.01) << i;
        // Saved, the file holds none of the plug-in's guides, and the open document shows them
        // again.
        ASSERT_TRUE(host->Save(db));
        host->RunIdle(kIdleStep);
        std::string error;
        const std::unique_ptr<hostsim::HostDataBase> saved = hostsim::DocumentFile::Read(host->FileOf(db), error);
        ASSERT_TRUE(saved) << error;
        int32_t savedGuides = 0;
        plugintest::ForEachPageItem(
            saved.get(), [&](UID uid) { savedGuides += saved->GetClass(uid) == hostsim::kGuideClass ? 1 : 0; });
        EXPECT_EQ(savedGuides, 0);
        EXPECT_EQ(VerticalGuidesOn(db, pages.front()).size(), wanted.size()) << "back after the save";
    }
    const auto applyOffered = [&] {
        IControlView *apply = host->PanelWidget(kElementLayouts, kApplyElementLayout);
        return apply && apply->IsEnabled();
    };
    host->ShowPanel(kElementLayouts);
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementListTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(applyOffered()) << "no current layout";
    const std::vector<std::string> layouts = Drawn(kElementLayouts, kElementTree);
    ASSERT_NE(std::find(layouts.begin(), layouts.end(), "Price box"), layouts.end())
        << ::testing::PrintToString(layouts);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"Price box"));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(applyOffered()) << "one layout, one element, the administrator's right";
    // "apply" hands the dinner set to the server's layout service, which lays it out from this
    // copy; the element has no placed components, so nothing is asked first.
    ASSERT_EQ(s_standin->Control("soap layouts-database=" + m_database), "ok\n");
    s_standin->TakeSoapCalls();
    ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kApplyElementLayout));
    host->RunIdle(kIdleStep);
    std::vector<std::string> applied;
    for (const std::string &call : s_standin->TakeSoapCalls())
        if (call.rfind("EleLayoutService.applyElementLayout(", 0) == 0)
            applied.push_back(call);
    ASSERT_EQ(applied.size(), 1u) << ::testing::PrintToString(applied);
    for (const char *argument : {"documentKey=16570100,", "elementKey=16500101,", "username=ADMIN,"})
        EXPECT_NE(applied.front().find(argument), std::string::npos) << argument << " " << applied.front();
    EXPECT_TRUE(host->TakeAlerts().empty());
    // Another element made current clears the current layouts again.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementListTree, u"29, Cutlery set"));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(applyOffered());

    // The page layouts palette in the database document: apply-assigned follows the user's right
    // on the document, the administrator's here; assign waits for a current document page.
    host->ShowPanel(kPageLayouts);
    host->RunIdle(kIdleStep);
    const auto enabled = [&](WidgetID id) {
        IControlView *button = host->PanelWidget(kPageLayouts, id);
        return button && button->IsEnabled();
    };
    EXPECT_TRUE(enabled(kApplyAssigned));
    EXPECT_FALSE(enabled(kAssign));
    EXPECT_FALSE(enabled(kPutPageLayout)) << "put is for template documents";
    // "assign" waits for a page layout and a current document page, made current in the page
    // list; it puts the layout on that page in the project variants asked for, and then stays off
    // for the layout the page holds.
    const std::vector<std::string> pageLayouts = Drawn(kPageLayouts, kPageTree);
    const auto pricePage = std::find_if(pageLayouts.begin(), pageLayouts.end(), [](const std::string &row) {
        return row.find("Price page") != std::string::npos;
    });
    ASSERT_NE(pricePage, pageLayouts.end()) << ::testing::PrintToString(pageLayouts);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, psys::Utf8ToUtf16(*pricePage)));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(enabled(kAssign)) << "no current document page";
    host->ShowPanel(kPageList);
    host->RunIdle(kIdleStep);
    const std::vector<std::string> pageRows = Drawn(kPageList, kPageListRows);
    ASSERT_FALSE(pageRows.empty());
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageList, kPageListRows, psys::Utf8ToUtf16(pageRows.front())));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(enabled(kAssign)) << "a page without a page layout";
    std::string assignAsked;
    host->ScriptDo([&assignAsked](IWindow *dialog) {
        assignAsked = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText));
        hostsim::user::Click(dialog, kAlertYes);
    });
    ASSERT_TRUE(host->ClickInPanel(kPageLayouts, kAssign));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "nothing asked";
    EXPECT_EQ(assignAsked, "Would you like to assign page layout in all project variants?");
    const auto pageShows = [&](const char *title) {
        const std::vector<std::string> shown = Drawn(kPageList, kPageListRows);
        return std::find(shown.begin(), shown.end(), title) != shown.end();
    };
    EXPECT_TRUE(pageShows("Price page")) << ::testing::PrintToString(Drawn(kPageList, kPageListRows));
    EXPECT_FALSE(enabled(kAssign)) << "the page holds it";
    const std::string assigned =
        "SELECT COALESCE(dpgraskeyi, 0) FROM dpg WHERE dpgdokkeyi = " + std::to_string(kPriceList) + " AND dpgsnrs = 0";
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(testsupport::QueryText(m_database, assigned), std::to_string(kPricePage)) << "stored with the document";
    // "no page layout" assigned takes it off the page again.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, u"no page layout"))
        << ::testing::PrintToString(Drawn(kPageLayouts, kPageTree));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(enabled(kAssign)) << "the page holds a layout";
    host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kAlertYes); });
    ASSERT_TRUE(host->ClickInPanel(kPageLayouts, kAssign));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "nothing asked";
    EXPECT_FALSE(pageShows("Price page")) << ::testing::PrintToString(Drawn(kPageList, kPageListRows));
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(testsupport::QueryText(m_database, assigned), "0");
    // "apply assigned" asks whether every element layout is meant; the answer goes to the
    // server's page-layout service with the document.
    for (WidgetID answer : {kAlertYes, kAlertNo}) {
        std::string asked;
        host->ScriptDo([&asked, answer](IWindow *dialog) {
            asked = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText));
            hostsim::user::Click(dialog, answer);
        });
        s_standin->TakeSoapCalls();
        ASSERT_TRUE(host->ClickInPanel(kPageLayouts, kApplyAssigned));
        host->RunIdle(kIdleStep);
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "nothing asked";
        EXPECT_EQ(asked, "Would you like apply all element layouts?");
        std::vector<std::string> pageCalls;
        for (const std::string &call : s_standin->TakeSoapCalls())
            if (call.rfind("EleLayoutService.applyPageLayout(", 0) == 0)
                pageCalls.push_back(call);
        ASSERT_EQ(pageCalls.size(), 1u) << ::testing::PrintToString(pageCalls);
        const std::string forced =
            answer == kAlertYes ? "forceApplyElementLayout=true," : "forceApplyElementLayout=false,";
        for (const std::string &argument : {std::string("documentKey=16570100,"), forced})
            EXPECT_NE(pageCalls.front().find(argument), std::string::npos) << argument << " " << pageCalls.front();
    }
}

// The administrator in a copy with rule-based placement and autopopulation switched on before the
// login, where zebra's two placement rules share their number.
class RasterRulesHostTest : public RasterPalettesHostTest {
protected:
    void SetUp() override {
        m_database = folder.Local("demo.db");
        const auto switchedOn = [](const std::string &database) {
            testsupport::RunSql(database, "UPDATE cnf SET cnfvalc = 'Y' WHERE cnfnamc = 'VESK' AND "
                                          "((cnfsecc = 'Layout' AND cnftagc = 'RuleBasedPlacement') OR "
                                          "(cnfsecc = 'Features' AND cnftagc = 'Autopopulation'))");
            // Overviews print their head below the page and take field 12 for the page element.
            testsupport::RunSql(database, "UPDATE cnf SET cnfvalc = '3' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Layout' "
                                          "AND cnftagc = 'PageLayoutPrintHeadPosition'");
            testsupport::RunSql(database, "UPDATE cnf SET cnfvalc = '12' WHERE cnfnamc = 'VESK' AND cnfsecc = "
                                          "'Elements' AND cnftagc = 'PageElementRasterFieldNumber'");
        };
        ASSERT_NO_FATAL_FAILURE(plugintest::StartDeskWithPlugIn(folder, s_standin, m_database, kUser, kPassword,
                                                                VESK_PLUGIN_MODULE, m_env, host, switchedOn));
        for (int i = 0; i < 4; ++i)
            host->RunIdle(kIdleStep);
    }
    // The texts of the dialog's popup, in order.
    static std::vector<std::string> PopupEntries(IWindow *dialog, WidgetID popup) {
        InterfacePtr<IStringListControlData> items(hostsim::user::Find(dialog, popup),
                                                   IStringListControlData::kDefaultIID);
        std::vector<std::string> out;
        for (int32_t i = 0; items && i < items->Length(); ++i)
            out.push_back(items->GetString(i).GetUTF8String());
        return out;
    }
};

// The editor shows all seven pages, the rule page's template tree a folder and a template of each
// kind of beta's category. In this copy zebra's beta has two placement rules of one
// number, Alpha is an asset box, gamma a logo, and a copy box with a copy-text template joins
// them. Two placement rules added and the last moved up, the second of the two rows sharing a
// number given a template, a copy-text rule, an asset rule ignoring existing components, the left
// side tied to another component, distribution across pages, element field 3: after OK the rows
// are the template's working data, after its save the database's, and the logo's stored
// identification in capitals selects its field again; rule rows the database refuses are shown
// at the template's save and stored by the next one; a layout an element uses is deleted only
// on a second Yes. A stored grid without room for its columns puts the rest and is logged; on
// pages 600 pt wide grids by number and by width put their tagged columns; the printed overview
// of a page layout has its head below the page, as configured here, and a double page's overview
// is a letter-size spread numbered from 2. zebra read back from the page asks about its briefing
// part and stores the rest as a new layout. The price list's opening hands the document to the
// placement rules, its save keeps the user's own guide while it takes the grid's out of the file,
// a grid the host refuses is not recorded for the page, applying another layout to its placed
// dinner set asks first, and the page layout on its page stands the dinner set on its field.
TEST_F(RasterRulesHostTest, TheEditorsRulePagesStoreWhatTheUserSetAndTheOpeningAppliesTheRules) {
    constexpr WidgetID kTabs = 0xAD562, kRules = 0xAD564, kAddRule = 0xAD567, kRuleUp = 0xAD569,
                       kRuleTemplates = 0xAD566, kCopyTexts = 0xAD56F, kTextRules = 0xAD571, kAddTextRule = 0xAD572,
                       kLeftRelation = 0xAD57E, kRepeat = 0xAD59F, kAcross = 0xAD5A0, kAssetRules = 0xAD58A,
                       kAddAssetRule = 0xAD58B, kIgnoreExisting = 0xAD5A2, kLogoTree = 0xAD58E, kXUnit = 0xAD55B;
    constexpr int32_t kBeta = 14700301, kAssetBox = 14700302, kLogo = 14700303, kCopyBox = 14700305,
                      kOfferText = 14700907;
    const auto sql = [this](const std::string &text) { testsupport::RunSql(m_database, text); };
    const auto key = [](int32_t k) { return std::to_string(k); };
    sql("UPDATE roz SET roznums = 1 WHERE rozmtys = 410 AND rozmaskeyi = " + key(kBeta));
    // Three columns 300 pt apart, two rows, margins of 36 pt.
    sql("INSERT INTO grd (grdkeyi, grdktykeyi, grdbezc, grdhfgs, grdhori, grdhgai, grdvfgs, grdveri, grdvgai, "
        "grdmati, grdmabi, grdmaii, grdmaoi, grdpgli, grdhglc, grdvglc) VALUES (14700899, 14700001, 'No room', 1, "
        "196608, 19660800, 1, 131072, 0, 2359296, 2359296, 2359296, 2359296, 0, '', '')");
    // Three columns by number between margins of 36 pt; columns of 100 pt 10 pt apart between
    // margins of 40 pt.
    sql("INSERT INTO grd (grdkeyi, grdktykeyi, grdbezc, grdhfgs, grdhori, grdhgai, grdvfgs, grdveri, grdvgai, "
        "grdmati, grdmabi, grdmaii, grdmaoi, grdpgli, grdhglc, grdvglc) VALUES (14700897, 14700001, 'Thirds', 1, "
        "196608, 0, 0, 0, 0, 2359296, 2359296, 2359296, 2359296, 0, '', ''), (14700898, 14700001, 'Hundreds', 0, "
        "6553600, 655360, 0, 0, 0, 2621440, 2621440, 2621440, 2621440, 0, '', '')");
    sql("INSERT INTO pru (prukeyi, pruktykeyi, prubezc, prurulc, prutyps) VALUES "
        "(14700406, 14700001, 'Stay apart', 'apart', 0)");
    sql("INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES "
        "(14700016, 14700001, 'Copy box', 1, 4, 100, 50, 0), (14700017, 14700001, 'Asset box', 1, 3, 100, 50, 0)");
    sql("UPDATE rkp SET rkprakkeyi = 14700017 WHERE rkpkeyi = " + key(kAssetBox));
    sql("UPDATE rkp SET rkprakkeyi = 14700015 WHERE rkpkeyi = " + key(kLogo));
    sql("INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES (" +
        key(kCopyBox) + ", " + key(kZebra) + ", 14700016, 0, 1, 0, 0)");
    ZebraFromLayoutParts();
    // The pair's component template is a briefing one.
    sql("UPDATE kyp SET kypbfls = 1 WHERE kypkeyi = " + key(kPairPart));
    // The copy box places a frame of its own.
    sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT " + key(kCopyBox) +
        ", 8, 0, bloblob FROM blo WHERE blotyps = 8 AND bloobjkeyi = " + key(kAssetBox));
    // The template named "a/b".
    sql("UPDATE vgb SET vgbbezc = 'a/b' WHERE vgbkeyi = " + key(kTemplate));
    // A layout part template of Alpha's category.
    sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps) VALUES (14700908, "
        "0, " +
        key(kTemplate) + ", 14700012, 0, 'Alpha part', 2)");
    // A template of each other kind in beta's category, the kind-7 one in a folder.
    sql("INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (14700960, " + key(kTemplate) +
        ", 0, 'Beta folder')");
    sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i) VALUES "
        "(14700961, 0, " +
        key(kTemplate) + ", 14700011, 0, 'Beta copy text', 1, 0), (14700962, 0, " + key(kTemplate) +
        ", 14700011, 0, 'Beta text with box', 1, 1), (14700963, 0, " + key(kTemplate) +
        ", 14700011, 0, 'Beta asset', 3, 0), (14700964, 0, " + key(kTemplate) +
        ", 14700011, 0, 'Beta copy-text box', 4, 0), (14700965, 0, " + key(kTemplate) +
        ", 14700011, 0, 'Beta logo', 5, 0), (14700966, 0, " + key(kTemplate) +
        ", 14700011, 14700960, 'Beta kind 7', 7, 0), (14700967, 0, " + key(kTemplate) +
        ", 14700011, 14700960, 'Beta folder text', 1, 0)");
    // The copy box's component template holds the copy-text template "Offer text".
    sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps) VALUES (" +
        key(kOfferText) + ", 0, " + key(kTemplate) + ", 0, 0, 'Offer text', 1)");
    sql("INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) VALUES (" +
        key(kSinglePart) + ", 320, 0, " + key(kOfferText) + ", 'group', '', 0, 0)");
    ASSERT_NO_FATAL_FAILURE(TemplateDocumentInFront());
    host->ShowPanel(kElementLayouts);
    host->RunIdle(kIdleStep);
    const auto chooseZebra = [&] {
        const std::vector<std::string> rows = Drawn(kElementLayouts, kElementTree);
        if (std::find(rows.begin(), rows.end(), "zebra") == rows.end())
            ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"Layouts", 2));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"zebra"))
            << ::testing::PrintToString(Drawn(kElementLayouts, kElementTree));
        host->RunIdle(kIdleStep);
    };
    ASSERT_NO_FATAL_FAILURE(chooseZebra());
    const auto ticked = [](IWindow *dialog, WidgetID id) {
        InterfacePtr<ITriStateControlData> box(hostsim::user::Find(dialog, id), ITriStateControlData::kDefaultIID);
        return box && box->IsSelected();
    };
    // The rows a list shows, without its column titles.
    const auto listed = [](IWindow *dialog, WidgetID list, std::initializer_list<const char16_t *> titles) {
        std::vector<std::string> out;
        for (const std::u16string &text : hostsim::user::DrawnTexts(dialog, list))
            if (std::none_of(titles.begin(), titles.end(), [&](const char16_t *t) { return text == t; }))
                out.push_back(psys::Utf16ToUtf8(text));
        return out;
    };
    using Texts = std::vector<std::string>;
    Texts tabs, units, relations, ruleTree, openedFolder, rulesBefore, rulesEdited, rulesMoved, copyTexts, textRules,
        assets, logoFields;
    std::vector<bool> distribution;
    bool okBeforeLogo = true;
    host->ScriptDo([&](IWindow *dialog) {
        InterfacePtr<ITabSelection> tabControl(hostsim::user::Find(dialog, kTabs), ITabSelection::kDefaultIID);
        for (int32_t i = 0; tabControl && i < tabControl->CountTabs(); ++i)
            tabs.push_back(tabControl->GetTabTitle(i).GetUTF8String());
        // The X offset typed in millimetres, with a decimal comma.
        units = PopupEntries(dialog, kXUnit);
        const auto mm = std::find(units.begin(), units.end(), "mm");
        EXPECT_TRUE(mm != units.end() && hostsim::user::Choose(dialog, kXUnit, int32_t(mm - units.begin())));
        EXPECT_TRUE(hostsim::user::Type(dialog, kEditorX, u"12,5"));
        // beta: the second of the two rows numbered 1 takes the template "Single part"; two rules
        // added, the last moved up.
        ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kEditorComponents, u"beta"));
        ASSERT_TRUE(hostsim::user::SelectTab(dialog, kTabs, 1));
        rulesBefore = listed(dialog, kRules, {u"Rules", u"Templates"});
        ruleTree = listed(dialog, kRuleTemplates, {});
        EXPECT_TRUE(hostsim::user::ClickIconBeforeText(dialog, kRuleTemplates, u"Beta folder"));
        openedFolder = listed(dialog, kRuleTemplates, {});
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kRules, u"Keep together"));
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kRuleTemplates, u"Single part"));
        rulesEdited = listed(dialog, kRules, {u"Rules", u"Templates"});
        hostsim::user::Click(dialog, kAddRule);
        hostsim::user::Click(dialog, kAddRule);
        hostsim::user::Click(dialog, kRuleUp);
        rulesMoved = listed(dialog, kRules, {u"Rules", u"Templates"});
        // The left side tied to the third entry, after "<None>" and the border.
        ASSERT_TRUE(hostsim::user::SelectTab(dialog, kTabs, 3));
        relations = PopupEntries(dialog, kLeftRelation);
        EXPECT_TRUE(hostsim::user::Choose(dialog, kLeftRelation, 2));
        // The right side's stored tie taken back to "<None>" by way of the border, the top tied
        // to the border.
        constexpr WidgetID kRightRelation = 0xAD580, kTopRelation = 0xAD57A;
        EXPECT_TRUE(hostsim::user::Choose(dialog, kRightRelation, 1));
        EXPECT_TRUE(hostsim::user::Choose(dialog, kRightRelation, 0));
        EXPECT_TRUE(hostsim::user::Choose(dialog, kTopRelation, 1));
        // Across pages takes "repeat on every page" back.
        ASSERT_TRUE(hostsim::user::SelectTab(dialog, kTabs, 6));
        hostsim::user::Click(dialog, kRepeat);
        distribution.push_back(ticked(dialog, kRepeat));
        hostsim::user::Click(dialog, kAcross);
        distribution.push_back(ticked(dialog, kRepeat));
        distribution.push_back(ticked(dialog, kAcross));
        // The copy box: a text rule for "Offer text".
        ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kEditorComponents, u"Copy box"));
        ASSERT_TRUE(hostsim::user::SelectTab(dialog, kTabs, 2));
        copyTexts = listed(dialog, kCopyTexts, {u"Copy text templates"});
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kCopyTexts, u"Offer text"));
        hostsim::user::Click(dialog, kAddTextRule);
        textRules = listed(dialog, kTextRules, {u"Text rules"});
        // The asset box: an asset rule, existing components not reused.
        ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kEditorComponents, u"Asset box"));
        ASSERT_TRUE(hostsim::user::SelectTab(dialog, kTabs, 4));
        hostsim::user::Click(dialog, kAddAssetRule);
        hostsim::user::Click(dialog, kIgnoreExisting);
        assets = listed(dialog, kAssetRules, {u"Asset rules"});
        // The logo needs its identification before OK: element field 3.
        okBeforeLogo = hostsim::user::Find(dialog, kDialogOk)->IsEnabled();
        ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kEditorComponents, u"Logo"));
        ASSERT_TRUE(hostsim::user::SelectTab(dialog, kTabs, 5));
        EXPECT_TRUE(hostsim::user::ClickIconBeforeText(dialog, kLogoTree, u"Element"));
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kLogoTree, u"Element field  3"));
        hostsim::user::Click(dialog, kDialogOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kEditElementLayout));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the editor was not opened";
    plugintest::FailOnAlerts(*host, "the editor's OK");
    EXPECT_EQ(tabs, (Texts{"Basic", "Rules", "Text rules", "Relations", "Asset rules", "Logos", "Distribution"}));
    EXPECT_EQ(rulesBefore, (Texts{"Align left", "Keep together"}));
    // The template tree offers the templates of beta's category only.
    // A node of each kind, the folder first, each in name order.
    EXPECT_EQ(ruleTree, (Texts{"Beta folder", "Beta asset", "Beta copy text", "Beta copy-text box", "Beta logo",
                               "Beta text with box", "Pair part", "Single part"}))
        << "not Alpha's part, nor the copy text";
    EXPECT_NE(std::find(openedFolder.begin(), openedFolder.end(), "Beta kind 7"), openedFolder.end())
        << ::testing::PrintToString(openedFolder);
    EXPECT_EQ(rulesEdited, (Texts{"Align left", "Keep together", "Single part"})) << "the row edited, not its twin";
    EXPECT_EQ(rulesMoved, (Texts{"Align left", "Keep together", "Single part", "Stay apart", "Single part",
                                 "Spread out", "Single part"}));
    EXPECT_EQ(relations, (Texts{"<None>", "<Element layout border>", "Asset box", "Logo", "Copy box"}));
    EXPECT_EQ(distribution, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(copyTexts, Texts{"Offer text"});
    EXPECT_EQ(textRules.size(), 1u) << ::testing::PrintToString(textRules);
    EXPECT_EQ(assets, Texts{"Copy text first"});
    EXPECT_FALSE(okBeforeLogo) << "a logo without identification";

    // The rows of a component: its rule rows (kind, rule, template) in the order of their
    // numbers, asset rules from 0; its relations (side, reference); its flags and identification.
    const auto query = [&](const std::string &text) { return testsupport::QueryText(m_database, text); };
    const auto rules = [&](int32_t component) {
        return query("SELECT group_concat(r, ' ') FROM (SELECT rozmtys || ':' || rozprukeyi || ':' || rozobjkeyi || "
                     "':' || roznums AS r FROM roz WHERE rozmaskeyi = " +
                     key(component) + " ORDER BY rozmtys, roznums)");
    };
    const auto ruleOrder = [&](int32_t component) {
        return query("SELECT group_concat(rozprukeyi || ':' || rozobjkeyi, ' ') FROM (SELECT rozprukeyi, rozobjkeyi "
                     "FROM roz WHERE rozmtys = 410 AND rozmaskeyi = " +
                     key(component) + " ORDER BY roznums, rozprukeyi)");
    };
    const auto relationsOf = [&](int32_t component) {
        return query("SELECT group_concat(r, ' ') FROM (SELECT rkrtyps || ':' || rkrrefi AS r FROM rkr WHERE "
                     "rkrrkpkeyi = " +
                     key(component) + " ORDER BY rkrtyps)");
    };
    const auto flags = [&](int32_t component) {
        return query("SELECT rkpflgi || ' ' || ifnull(rkpcidc, '') FROM rkp WHERE rkpkeyi = " + key(component));
    };
    const std::string storedRules = rules(kBeta), storedRelations = relationsOf(kBeta);
    EXPECT_EQ(ruleOrder(kBeta), "14700401:0 14700402:0") << "the working data until the template is saved";
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the template's save");
    const std::string single = key(kSinglePart);
    EXPECT_EQ(ruleOrder(kBeta), "14700402:0 14700401:" + single + " 14700406:" + single + " 14700405:" + single)
        << rules(kBeta);
    EXPECT_NE(rules(kBeta).find("411:14700403:14700501:"), std::string::npos) << "beta's copy-text rule kept";
    // "<None>" leaves no row of its side, the border is stored as 0.
    EXPECT_EQ(relationsOf(kBeta), "0:" + key(kAssetBox) + " 2:0") << "was " << storedRelations;
    EXPECT_EQ(flags(kBeta), std::to_string(0x10000) + " ");
    const std::string textRule = rules(kCopyBox);
    EXPECT_EQ(textRule.rfind("411:", 0), 0u) << textRule;
    EXPECT_NE(textRule.find(":" + key(kOfferText) + ":1"), std::string::npos) << textRule;
    EXPECT_EQ(rules(kAssetBox), "412:14700403:0:0");
    EXPECT_EQ(flags(kAssetBox), std::to_string(0x40000) + " ");
    EXPECT_EQ(flags(kLogo), "0 provf3c");
    EXPECT_EQ(units, (Texts{"mm", "inch", "points"}));
    EXPECT_EQ(query("SELECT rafhofi FROM raf WHERE rafkeyi = " + key(kZebra)), "2322142") << "12.5 mm in 16.16";

    // A rule row the database refuses: the editor's OK keeps it in the working data, the
    // template's save shows the refusal, and once the database takes rows again the next save
    // stores it with the layout's row.
    for (const char *change : {"INSERT", "UPDATE", "DELETE"})
        sql(std::string("CREATE TRIGGER refuse_rules_") + change + " BEFORE " + change +
            " ON roz BEGIN SELECT RAISE(ABORT, 'rule refused'); END");
    // The component-template palette's kind filter is the shared context's: the rule page's tree
    // then lists only that kind's templates beside the folders.
    constexpr WidgetID kTemplatePalette = 0xAD4DE, kKindFilter = 0xAD51D;
    const auto chooseKind = [&](const std::string &entry) {
        IControlView *popup = host->PanelWidget(kTemplatePalette, kKindFilter);
        InterfacePtr<IStringListControlData> items(popup, IStringListControlData::kDefaultIID);
        ASSERT_TRUE(items) << host->DumpPanels();
        int32_t at = -1;
        for (int32_t i = 0; i < items->Length(); ++i)
            if (items->GetString(i).GetUTF8String() == entry)
                at = i;
        ASSERT_GE(at, 0) << entry;
        // The choice reaches the tree as the context's record, announced as message 1047.
        plugintest::PostedMessageLog posted;
        ASSERT_TRUE(posted.Watching());
        ASSERT_TRUE(host->ChooseInPanel(kTemplatePalette, kKindFilter, at));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(posted.Count(1047), 1) << entry << " " << ::testing::PrintToString(posted.Ids());
    };
    host->ShowPanel(kTemplatePalette);
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(chooseKind("Asset templates"));
    ASSERT_NO_FATAL_FAILURE(chooseZebra());
    Texts assetTree;
    std::u16string shownOffset;
    const std::string offsetBefore = query("SELECT rafhofi FROM raf WHERE rafkeyi = " + key(kZebra));
    host->ScriptDo([&](IWindow *dialog) {
        ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kEditorComponents, u"beta"));
        ASSERT_TRUE(hostsim::user::SelectTab(dialog, kTabs, 1));
        assetTree = listed(dialog, kRuleTemplates, {});
        ASSERT_TRUE(hostsim::user::SelectTab(dialog, kTabs, 0));
        shownOffset = hostsim::user::ShownText(dialog, kEditorX);
        hostsim::user::Type(dialog, kEditorX, u"20");
        hostsim::user::Click(dialog, kDialogOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kEditElementLayout));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the editor was not opened";
    plugintest::FailOnAlerts(*host, "the OK before the refused save");
    EXPECT_EQ(assetTree, (Texts{"Beta folder", "Beta asset"}));
    const std::string beforeRefusal = rules(kBeta);
    std::vector<std::string> refusal;
    plugintest::AnswerDefault(*host, kAlertText, refusal);
    host->Save(db);
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the refusal was not shown";
    EXPECT_EQ(refusal, std::vector<std::string>{"ORA-20000: rule refused"});
    EXPECT_EQ(rules(kBeta), beforeRefusal) << "nothing of the refused rows in the database";
    // The save is one transaction: the layout's own row, its X offset typed with the same OK,
    // stays out with the refused rules, and is stored with them by the next save.
    EXPECT_EQ(shownOffset, u"12.500");
    EXPECT_EQ(query("SELECT rafhofi FROM raf WHERE rafkeyi = " + key(kZebra)), offsetBefore);
    for (const char *change : {"INSERT", "UPDATE", "DELETE"})
        sql(std::string("DROP TRIGGER refuse_rules_") + change);
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(rules(kBeta), "410:14700402:0:1 410:14700401:" + single + ":2 410:14700406:" + single +
                                ":3 410:14700405:" + single + ":4 411:14700403:14700501:5 412:14700404:14700502:0")
        << "the working data kept the rows";
    EXPECT_EQ(query("SELECT rafhofi FROM raf WHERE rafkeyi = " + key(kZebra)), "3715427") << "20 mm";
    plugintest::FailOnAlerts(*host, "the save after the refusal");

    // Deleting zebra once an element uses it asks whether it should go all the same; No keeps it.
    sql("UPDATE pro SET prorafkeyi = " + key(kZebra) + ", propfgs = 2 WHERE prokeyi = 16500101");
    ASSERT_NO_FATAL_FAILURE(chooseZebra());
    std::vector<std::string> asked;
    for (WidgetID button : {kAlertYes, kAlertNo})
        host->ScriptDo([&asked, button](IWindow *dialog) {
            asked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText)));
            hostsim::user::Click(dialog, button);
        });
    ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kDeleteElementLayout));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(asked, (Texts{"Are you sure you want to delete the selected object(s)?",
                            "The element layout is used by one or more elements. Do you want to delete it anyway?"}));
    const std::vector<std::string> kept = Drawn(kElementLayouts, kElementTree);
    EXPECT_NE(std::find(kept.begin(), kept.end(), "zebra"), kept.end()) << "kept";
    EXPECT_EQ(query("SELECT COUNT(*) FROM raf WHERE rafkeyi = " + key(kZebra)), "1");

    // Stored in capitals, the identification still selects element field 3.
    host->CloseDocument(db);
    db = nullptr;
    sql("UPDATE rkp SET rkpcidc = 'PROVF3C' WHERE rkpkeyi = " + key(kLogo));
    ASSERT_NO_FATAL_FAILURE(TemplateDocumentInFront());
    host->ShowPanel(kElementLayouts);
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(chooseZebra());
    std::vector<std::u16string> chosenField;
    // All text templates: copy texts and texts with box.
    host->ShowPanel(kTemplatePalette);
    host->RunIdle(kIdleStep);
    ASSERT_NO_FATAL_FAILURE(chooseKind("All text templates"));
    ASSERT_NO_FATAL_FAILURE(chooseZebra());
    Texts textTree, closedFolder, openedAgain;
    std::vector<std::u16string> pathChosen, folderAlone;
    host->ScriptDo([&](IWindow *dialog) {
        ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kEditorComponents, u"beta"));
        ASSERT_TRUE(hostsim::user::SelectTab(dialog, kTabs, 1));
        textTree = listed(dialog, kRuleTemplates, {});
        // A rule bound to the copy text in the folder; chosen again in a tree built anew, its
        // folder closed, the tree opens the folder and selects that template.
        EXPECT_TRUE(hostsim::user::ClickIconBeforeText(dialog, kRuleTemplates, u"Beta folder"));
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kRules, u"Stay apart"));
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kRuleTemplates, u"Beta folder text"));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kEditorComponents, u"Copy box"));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kEditorComponents, u"beta"));
        ASSERT_TRUE(hostsim::user::SelectTab(dialog, kTabs, 1));
        closedFolder = listed(dialog, kRuleTemplates, {});
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kRules, u"Stay apart"));
        pathChosen = hostsim::user::HighlightedTexts(dialog->GetDialogPanel(), kRuleTemplates);
        openedAgain = listed(dialog, kRuleTemplates, {});
        // The folder chosen alone binds nothing: the tree goes back to the rule's template.
        EXPECT_TRUE(hostsim::user::ClickDrawnText(dialog, kRuleTemplates, u"Beta folder"));
        folderAlone = hostsim::user::HighlightedTexts(dialog->GetDialogPanel(), kRuleTemplates);
        ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kEditorComponents, u"Logo"));
        ASSERT_TRUE(hostsim::user::SelectTab(dialog, kTabs, 5));
        chosenField = hostsim::user::HighlightedTexts(dialog->GetDialogPanel(), kLogoTree);
        hostsim::user::Click(dialog, kDialogCancel);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kEditElementLayout));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the editor was not opened";
    EXPECT_EQ(chosenField, std::vector<std::u16string>{u"Element field  3"});
    EXPECT_EQ(textTree, (Texts{"Beta folder", "Beta copy text", "Beta text with box"}));
    EXPECT_EQ(closedFolder, textTree);
    EXPECT_EQ(openedAgain, (Texts{"Beta folder", "Beta folder text", "Beta copy text", "Beta text with box"}));
    EXPECT_EQ(pathChosen, std::vector<std::u16string>{u"Beta folder text"});
    EXPECT_EQ(folderAlone, std::vector<std::u16string>{u"Beta folder text"}) << "the rule's template, shown again";
    ASSERT_NO_FATAL_FAILURE(chooseKind("<all>"));
    EXPECT_EQ(Drawn(kElementLayouts, kElementTree), (Texts{"Layouts", "Spare boxes", "Apple", "mango"}))
        << "the changed context loads the element layouts again, their folders closed";

    // A stored grid whose three columns' gaps take more than the page's width is put without its
    // columns: its rows go on, the log names it.
    ASSERT_NE(hostsim::HostLayers::AddLayer(db, u"Grid"), kInvalidUID);
    const std::vector<UID> gridPages = host->Pages(db, host->Spreads(db).front());
    const PMRect pageBounds = hostsim::HostLayout::GetPasteboardBounds(db, gridPages.front());
    const auto horizontalGuides = [&](IDataBase *in) {
        std::vector<double> found;
        plugintest::ForEachPageItem(in, [&](UID uid) {
            if (in->GetClass(uid) != hostsim::kGuideClass)
                return;
            const PMRect line = hostsim::HostLayout::GetPasteboardBounds(in, uid);
            if (line.Top() == line.Bottom() && line.Left() < pageBounds.Right() && line.Right() > pageBounds.Left())
                found.push_back(line.Top() - pageBounds.Top());
        });
        std::sort(found.begin(), found.end());
        return found;
    };
    host->ShowPanel(kGrids);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kGrids, kGridList, u"No room"))
        << ::testing::PrintToString(Drawn(kGrids, kGridList));
    ASSERT_TRUE(hostsim::user::Choose(host->Panel(kGrids), kGridRange, 3));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kGrids, kApplyGrid));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the grid without room");
    EXPECT_EQ(VerticalGuidesOn(db, gridPages.front()), std::vector<double>{}) << "no columns, nor their margins";
    EXPECT_EQ(horizontalGuides(db), (std::vector<double>{36, 421, 806, 806})) << "the rows between the margins";

    // On pages 600 pt wide the grids' columns stand where their widths and gaps put them. A grid
    // applied to a range of pages takes every guide of those pages away first, the user's and
    // another plug-in's too, and each guide it puts carries the plug-in's tag.
    ASSERT_TRUE(hostsim::HostLayout::SetPageSize(db, 600, 842));
    const PMRect wide = hostsim::HostLayout::GetPasteboardBounds(db, gridPages.back());
    ASSERT_DOUBLE_EQ(wide.Right() - wide.Left(), 600);
    constexpr int32_t kPlugInTag = 0xAD200, kOtherTag = 0xAD999;
    const auto guideTags = [&] {
        std::vector<int32_t> tags;
        plugintest::ForEachPageItem(db, [&](UID uid) {
            if (db->GetClass(uid) != hostsim::kGuideClass)
                return;
            InterfacePtr<IInt32Value> value(static_cast<IInt32Value *>(db->Instantiate(uid, IInt32Value::kDefaultIID)));
            tags.push_back(value ? value->Get() : 0);
        });
        return tags;
    };
    for (const auto &[position, tag] : {std::pair(250.0, 0), std::pair(300.0, kOtherTag)}) {
        hostsim::GuideValues others;
        others.horizontal = false;
        others.position = wide.Left() + position;
        others.owner = gridPages.back();
        const UID made = host->Guide(db, others);
        ASSERT_NE(made, kInvalidUID);
        if (tag != 0) {
            InterfacePtr<IInt32Value> value(
                static_cast<IInt32Value *>(db->Instantiate(made, IInt32Value::kDefaultIID)));
            ASSERT_TRUE(value);
            value->Set(tag);
        }
    }
    const std::vector<std::pair<const char16_t *, std::vector<double>>> widths{
        {u"Thirds", {36, 212, 388, 564, 564}}, {u"Hundreds", {40, 140, 150, 250, 260, 360, 370, 470, 480, 560}}};
    for (const auto &[grid, wanted] : widths) {
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kGrids, kGridList, grid));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickInPanel(kGrids, kApplyGrid));
        host->RunIdle(kIdleStep);
        plugintest::FailOnAlerts(*host, psys::Utf16ToUtf8(grid));
        for (UID page : gridPages)
            EXPECT_EQ(VerticalGuidesOn(db, page), wanted) << psys::Utf16ToUtf8(grid);
        const std::vector<int32_t> tags = guideTags();
        EXPECT_EQ(tags.size(), 2 * wanted.size());
        EXPECT_TRUE(std::all_of(tags.begin(), tags.end(), [&](int32_t t) { return t == kPlugInTag; }))
            << ::testing::PrintToString(tags);
    }

    // "print" on "Any page": the print head below the page, as the central configuration says
    // here, and field 12 labelled as the page element.
    host->ShowPanel(kPageLayouts);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, u"<A>, Any page"))
        << ::testing::PrintToString(Drawn(kPageLayouts, kPageTree));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kPageLayouts, kPrintPageLayout));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the overview");
    IDataBase *overview = host->FrontDocument();
    ASSERT_NE(overview, db) << "a new document in front";
    const std::string dumped = host->Dump(overview);
    for (const char *shown : {"text \"12(Page element), zebra, Whole page\\r\"",
                              "text \"a/b_Any page, for any page\\r\"", "[0 792 612 820.346]"})
        EXPECT_NE(dumped.find(shown), std::string::npos) << shown << "\n" << dumped;
    EXPECT_EQ(dumped.find("[0 -28.346 612 0]"), std::string::npos) << "not above the page";
    // Named from the template's and the page layout's names, the separator taken out.
    EXPECT_EQ(static_cast<hostsim::HostDataBase *>(overview)->GetName(), "a_b__Any page");
    // Saved under that name in a folder the user chose, it is one file there, no folder "a".
    {
        const std::filesystem::path chosen = folder.Local("overviews");
        std::filesystem::create_directories(chosen);
        const std::string name = static_cast<hostsim::HostDataBase *>(overview)->GetName();
        ASSERT_TRUE(host->SaveAs(overview, (chosen / (name + ".indd")).string()));
        std::vector<std::string> entries;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(chosen))
            entries.push_back(std::filesystem::relative(entry.path(), chosen).string() +
                              (entry.is_regular_file() ? "" : "/"));
        EXPECT_EQ(entries, std::vector<std::string>{"a_b__Any page.indd"});
    }
    // "print" on "Double page", a layout of a spread's two pages: a letter-size document of two
    // pages numbered from 2.
    host->FrontDocument(db);
    host->RunIdle(kIdleStep);
    // The tree's last row is drawn partly below its area: scrolled into view, it takes the click.
    ASSERT_TRUE(host->TurnWheelInPanel(kPageLayouts, kPageTree, u"Spreads", -9));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPageLayouts, kPageTree, u"<D>, Double page"))
        << ::testing::PrintToString(Drawn(kPageLayouts, kPageTree));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kPageLayouts, kPrintPageLayout));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the double page's overview");
    IDataBase *spreadOverview = host->FrontDocument();
    ASSERT_NE(spreadOverview, db);
    ASSERT_NE(spreadOverview, overview) << "a document of its own";
    const PMPoint letter = hostsim::HostLayout::GetPageSize(spreadOverview);
    EXPECT_EQ(letter.X(), 612);
    EXPECT_EQ(letter.Y(), 792);
    size_t overviewPages = 0;
    for (UID spread : host->Spreads(spreadOverview))
        overviewPages += host->Pages(spreadOverview, spread).size();
    EXPECT_EQ(overviewPages, 2u);
    InterfacePtr<IDocSectionRoster> sections(static_cast<IDocSectionRoster *>(
        spreadOverview->Instantiate(spreadOverview->GetRootUID(), IDocSectionRoster::kDefaultIID)));
    ASSERT_TRUE(sections && sections->GetSectionCount() > 0);
    InterfacePtr<IDocSectionRoster> firstSection(static_cast<IDocSectionRoster *>(
        spreadOverview->Instantiate(sections->GetNthSection(0), IDocSectionRoster::kDefaultIID)));
    ASSERT_TRUE(firstSection);
    EXPECT_EQ(firstSection->GetFirstPageNumber(), 2);
    // A box per field at the field's place, and the print head below each of the two pages.
    const std::string spreadDump = host->Dump(spreadOverview);
    for (const char *shown : {"text \"1, zebra\\r\"", "text \"2, Apple\\r\"", "[20 20 ", "[400 20 ",
                              "[0 792 612 820.346]", "[612 792 1224 820.346]"})
        EXPECT_NE(spreadDump.find(shown), std::string::npos) << shown << "\n" << spreadDump;
    host->FrontDocument(db);
    // The template document in front again changes the template context: the element layouts
    // hear of it one idle pass after the switch, and are loaded again.
    host->RunIdle(kIdleStep);
    host->RunIdle(kIdleStep);
    std::ifstream logFile(testsupport::TestProfile(folder.Local("profile")).LogFile(), std::ios::binary);
    const std::string logged((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find("Guide grid 14700899 (No room) leaves no room for its columns; they are left out"),
              std::string::npos)
        << logged;
    // zebra put on the page and read back with the folder "Spare boxes" chosen: the pair is of
    // a briefing template, the others not, so the plug-in asks which to read; No reads the
    // three others. On OK the palettes hear of the new layout; after the template's save the
    // database holds it with its components, each with its stored object, its preview, and the
    // rules and relations the components had, under their new keys.
    ASSERT_NO_FATAL_FAILURE(chooseZebra());
    ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kApplyElementLayout));
    host->RunIdle(kIdleStep);
    const std::vector<UID> placedZebra = ItemsWith(db, kRasterLayoutSlug);
    ASSERT_EQ(placedZebra.size(), 5u) << "the pair's two frames and one each of the others";
    plugintest::FailOnAlerts(*host, "zebra put");
    ASSERT_TRUE(SelectPageItems(db, placedZebra));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"Spare boxes"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Enabled(kElementLayouts, kReadElementLayout));
    plugintest::PostedMessageLog posted;
    ASSERT_TRUE(posted.Watching());
    std::string briefing;
    host->ScriptDo([&](IWindow *dialog) {
        briefing = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText));
        hostsim::user::Click(dialog, kAlertNo);
    });
    Texts readRows, readRelations, readAssets;
    bool addAssetOffered = true;
    host->ScriptDo([&](IWindow *dialog) {
        readRows = listed(dialog, kEditorComponents, {u"Pos. No.", u"Category", u"Com..."});
        hostsim::user::Type(dialog, kEditorName, u"Offer");
        // The rows are new components with keys of the dialog's own: the asset box brings the
        // asset rule it was given above, so no further rule is offered; the logo's left side is
        // tied to the asset box.
        ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kEditorComponents, u"Asset box"));
        ASSERT_TRUE(hostsim::user::SelectTab(dialog, kTabs, 4));
        readAssets = listed(dialog, kAssetRules, {u"Asset rules"});
        addAssetOffered = hostsim::user::Find(dialog, kAddAssetRule)->IsEnabled();
        ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kEditorComponents, u"Logo"));
        ASSERT_TRUE(hostsim::user::SelectTab(dialog, kTabs, 3));
        readRelations = PopupEntries(dialog, kLeftRelation);
        EXPECT_TRUE(hostsim::user::Choose(dialog, kLeftRelation, 2));
        hostsim::user::Click(dialog, kDialogOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kReadElementLayout));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the question or the editor was not shown";
    plugintest::FailOnAlerts(*host, "the read");
    EXPECT_EQ(briefing, "This element layout contains briefing and non-briefing component templates. Would you "
                        "like to read out only briefing component templates?");
    EXPECT_EQ(readRows, (Texts{"1", "Asset box", "Sin...", "2", "Logo", "Sin...", "3", "Copy box", "Sin..."}));
    EXPECT_EQ(posted.Count(1066), 1) << ::testing::PrintToString(posted.Ids());
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the save after the read");
    const std::string offer =
        query("SELECT rafkeyi FROM raf WHERE rafbezc = 'Offer' AND rafvgbkeyi = " + key(kTemplate));
    ASSERT_FALSE(offer.empty());
    EXPECT_EQ(query("SELECT COUNT(*) FROM rkp WHERE rkprafkeyi = " + offer), "3");
    const auto componentOf = [&](int32_t category) {
        return query("SELECT rkpkeyi FROM rkp WHERE rkprafkeyi = " + offer + " AND rkprakkeyi = " + key(category));
    };
    const std::string assetBox = componentOf(14700017), logo = componentOf(14700015), copyBox = componentOf(14700016);
    for (const std::string &component : {assetBox, logo, copyBox}) {
        ASSERT_FALSE(component.empty());
        EXPECT_GT(std::stoll(component), 0) << "a stored key, not the dialog's own";
        for (const char *stored : {"SELECT COUNT(*) FROM blo WHERE blotyps = 8 AND bloobjkeyi = ",
                                   "SELECT COUNT(*) FROM thn WHERE thntyps = 7 AND thnobjkeyi = "})
            EXPECT_EQ(query(stored + component), "1") << stored << component;
    }
    EXPECT_EQ(readAssets, Texts{"Copy text first"}) << "taken over from the placed asset box";
    EXPECT_FALSE(addAssetOffered) << "the one asset rule is used";
    EXPECT_EQ(rules(std::stoi(assetBox)), "412:14700403:0:0");
    EXPECT_EQ(relationsOf(std::stoi(logo)), "0:" + assetBox) << "the dialog's key remapped to the stored one";
    EXPECT_EQ(readRelations, (Texts{"<None>", "<Element layout border>", "Asset box", "Copy box"}));
    host->CloseDocument(db);
    db = nullptr;

    // The price list's opening hands the document and its variant to the placement rules.
    ASSERT_EQ(s_standin->Control("soap layouts-database=" + m_database), "ok\n");
    s_standin->TakeSoapCalls();
    // A second grid of the tableware's catalogue type, two columns.
    sql("INSERT INTO grd (grdkeyi, grdktykeyi, grdbezc, grdhfgs, grdhori, grdhgai, grdvfgs, grdveri, grdvgai, "
        "grdmati, grdmabi, grdmaii, grdmaoi, grdpgli, grdhglc, grdvglc) VALUES (16570803, 16500001, 'Other grid', 1, "
        "131072, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '')");
    ASSERT_NO_FATAL_FAILURE(OpenPriceList());
    std::vector<std::string> ruled;
    for (const std::string &call : s_standin->TakeSoapCalls())
        if (call.rfind("EleLayoutService.applyPlacementRules(", 0) == 0)
            ruled.push_back(call);
    ASSERT_EQ(ruled.size(), 1u) << ::testing::PrintToString(ruled);
    for (const char *argument : {"documentKey=16570100,", "variantKey=16500011,", "username=ADMIN,", "locale=EN"})
        EXPECT_NE(ruled.front().find(argument), std::string::npos) << argument << " " << ruled.front();
    plugintest::FailOnAlerts(*host, "the price list's opening");

    // The save takes the recorded grid's guides out of the file and leaves the user's own guide,
    // which has no owner value, in it; afterwards both are on the page again.
    const UID listPage = host->Pages(db, host->Spreads(db).front()).front();
    const size_t gridLines = VerticalGuidesOn(db, listPage).size();
    ASSERT_GT(gridLines, 0u) << "the recorded grid";
    const PMRect listBounds = hostsim::HostLayout::GetPasteboardBounds(db, listPage);
    hostsim::GuideValues own;
    own.horizontal = false;
    own.position = listBounds.Left() + 100;
    own.owner = listPage;
    ASSERT_NE(host->Guide(db, own), kInvalidUID);
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    std::string error;
    const std::unique_ptr<hostsim::HostDataBase> saved = hostsim::DocumentFile::Read(host->FileOf(db), error);
    ASSERT_TRUE(saved) << error;
    std::vector<double> savedGuides;
    plugintest::ForEachPageItem(saved.get(), [&](UID uid) {
        if (saved->GetClass(uid) == hostsim::kGuideClass)
            savedGuides.push_back(hostsim::HostLayout::GetPasteboardBounds(saved.get(), uid).Left() -
                                  listBounds.Left());
    });
    EXPECT_EQ(savedGuides, std::vector<double>{100}) << "the user's guide only";
    const std::vector<double> after = VerticalGuidesOn(db, listPage);
    EXPECT_EQ(after.size(), gridLines + 1) << ::testing::PrintToString(after);
    EXPECT_NE(std::find(after.begin(), after.end(), 100.0), after.end()) << ::testing::PrintToString(after);

    // Another grid of the catalogue type applied while the host refuses new guides: the placing
    // on the page fails, its error is shown, and the page's row keeps the grid it had.
    host->ShowPanel(kGrids);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kGrids, kGridList, u"Other grid"))
        << ::testing::PrintToString(Drawn(kGrids, kGridList));
    ASSERT_TRUE(hostsim::user::Choose(host->Panel(kGrids), kGridRange, 3));
    host->RunIdle(kIdleStep);
    host->SetCommandClassResult(hostid::kClass_AD043, kFailure);
    std::vector<std::string> refused;
    ASSERT_NO_FATAL_FAILURE(
        plugintest::ClickAnsweringDefault(*host, kGrids, kApplyGrid, kAlertText, refused, kIdleStep));
    host->SetCommandClassResult(hostid::kClass_AD043, kSuccess);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "no error shown";
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused.front().find("Command failed."), std::string::npos) << refused.front();
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(query("SELECT dpggrdkeyi FROM dpg WHERE dpgdokkeyi = " + key(kPriceList) + " AND dpgsnrs = 0"),
              "16570801");

    // The dinner set, placed with zebra, given "Price box": "apply" asks first, as its placed
    // components will be unplaced; No sends nothing, Yes hands it to the layout service, and its
    // tables then stand at the raster position.
    host->ShowPanel(kElementLayouts);
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementListTree, u"AB, Dinner set"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kElementTree, u"Price box"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Enabled(kElementLayouts, kApplyElementLayout));
    // Price box has a raster component for the tables' category 50 pt right of and 100 pt below
    // the element's point; the dinner set's tables are placed in this document once laid out.
    sql("UPDATE kom SET komrakkeyi = 16500070, kompoyi = 0, komplas = 1, komdokkeyi = " + key(kPriceList) +
        " WHERE komkeyi = 16570301");
    sql("INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi, rkpbrei, rkphoei, "
        "rkpflgi) VALUES (14700995, " +
        key(kPriceBox) + ", 16500070, 0, 1, 3276800, 6553600, 13107200, 13762560, 0)");
    const auto tablesAt = [&] {
        std::vector<std::pair<double, double>> at;
        const PMRect page = hostsim::HostLayout::GetPasteboardBounds(db, listPage);
        plugintest::ForEachPageItem(db, [&](UID uid) {
            if (FirstInts(db, uid, 21) == std::vector<int32_t>{16570301}) {
                const PMRect bounds = hostsim::HostLayout::GetPasteboardBounds(db, uid);
                at.emplace_back(bounds.Left() - page.Left(), bounds.Top() - page.Top());
            }
        });
        return at;
    };
    ASSERT_TRUE(tablesAt().empty());
    for (WidgetID answer : {kAlertNo, kAlertYes}) {
        std::string asked;
        host->ScriptDo([&asked, answer](IWindow *dialog) {
            asked = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText));
            hostsim::user::Click(dialog, answer);
        });
        s_standin->TakeSoapCalls();
        ASSERT_TRUE(host->ClickInPanel(kElementLayouts, kApplyElementLayout));
        host->RunIdle(kIdleStep);
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "nothing asked";
        EXPECT_EQ(asked, "If you assign a new element layout to an element, the currently placed components will be "
                         "unplaced in all variants. Do you want to proceed?");
        std::vector<std::string> applied;
        for (const std::string &call : s_standin->TakeSoapCalls())
            if (call.rfind("EleLayoutService.applyElementLayout(", 0) == 0)
                applied.push_back(call);
        ASSERT_EQ(applied.size(), answer == kAlertYes ? 1u : 0u) << ::testing::PrintToString(applied);
        if (answer == kAlertYes)
            EXPECT_NE(applied.front().find("elementKey=16500101,"), std::string::npos) << applied.front();
        else
            EXPECT_TRUE(tablesAt().empty()) << "No places nothing";
    }
    EXPECT_EQ(tablesAt(), (std::vector<std::pair<double, double>>{{50, 100}})) << "at the raster position";
    plugintest::FailOnAlerts(*host, "the apply");

    // The price page on the list's page, its field 2 holding Price box 200 pt right of and 300 pt
    // below the page's corner, and the dinner set on field 2: "apply assigned", forced, has the
    // layout service stand the dinner set on that field, and the update that follows moves its
    // placed tables there.
    sql("UPDATE pro SET prorfns = 2 WHERE prokeyi = 16500101");
    sql("INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs) VALUES (" +
        key(kPricePage) + ", 2, " + key(kPriceBox) + ", 0, 13107200, 19660800, 0)");
    sql("UPDATE dpg SET dpgraskeyi = " + key(kPricePage) + " WHERE dpgdokkeyi = " + key(kPriceList) +
        " AND dpgsnrs = 0");
    ASSERT_EQ(tablesAt(), (std::vector<std::pair<double, double>>{{50, 100}})) << "still where the element stood";
    host->ShowPanel(kPageLayouts);
    host->RunIdle(kIdleStep);
    host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kAlertYes); });
    s_standin->TakeSoapCalls();
    ASSERT_TRUE(host->ClickInPanel(kPageLayouts, kApplyAssigned));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "nothing asked";
    std::vector<std::string> pageCalls;
    for (const std::string &call : s_standin->TakeSoapCalls())
        if (call.rfind("EleLayoutService.applyPageLayout(", 0) == 0)
            pageCalls.push_back(call);
    ASSERT_EQ(pageCalls.size(), 1u) << ::testing::PrintToString(pageCalls);
    EXPECT_NE(pageCalls.front().find("{page 0 field 2 layout " + key(kPricePage) + " at 13107200,19660800}"),
              std::string::npos)
        << pageCalls.front();
    EXPECT_EQ(tablesAt(), (std::vector<std::pair<double, double>>{{250, 400}})) << "at the field's raster position";
    ASSERT_TRUE(host->Save(db));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(query("SELECT kompoxi || ',' || kompoyi FROM kom WHERE komkeyi = 16570301"), "16384000,26214400")
        << "saved where the service put them";
    plugintest::FailOnAlerts(*host, "the page layout's apply");

    // Closed after the save and opened again: the recorded grid's guides, kept out of the saved
    // file, are on the page again as they stood before.
    const std::vector<double> beforeClosing = VerticalGuidesOn(db, listPage);
    ASSERT_FALSE(beforeClosing.empty());
    const std::string listFile = host->FileOf(db);
    host->CloseDocument(db);
    std::string openError;
    db = host->Open(listFile, &openError);
    ASSERT_NE(db, nullptr) << openError;
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    const UID reopenedPage = host->Pages(db, host->Spreads(db).front()).front();
    const std::vector<double> reopened = VerticalGuidesOn(db, reopenedPage);
    EXPECT_EQ(reopened, beforeClosing);
    const std::vector<int32_t> reopenedTags = guideTags();
    EXPECT_TRUE(std::all_of(reopenedTags.begin(), reopenedTags.end(), [&](int32_t t) { return t == kPlugInTag; }))
        << ::testing::PrintToString(reopenedTags);
    plugintest::FailOnAlerts(*host, "the reopening");
}

} // namespace raster_palettes_host_test
