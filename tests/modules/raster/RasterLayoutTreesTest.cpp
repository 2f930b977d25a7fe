// The element-layouts and page-layouts trees over the demo raster template on a copy of the demo
// database: folders before layouts, each in case-insensitive name order, unfiled layouts at the
// top, the page-type labels and the "no page layout" entry.
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/hirData.h"
#include "datamodel/rasData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/objects/RasterComponent.h"
#include "managers/proxies/RasterMgr.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "datamodel/ktyData.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "modules/raster/palettes/RasterLayoutTrees.h"
#include "modules/raster/rkp/PalRkpFTRules.h"
#include "modules/raster/rkp/PalRkpLogoIdent.h"
#include "modules/raster/lists/RkpListData.h"
#include "modules/raster/lists/RkpNamesListData.h"
#include "datamodel/rkpData.h"
#include "base/core/container/ZTObjArr.h"
#include "tests/base/core/list/RecordingListControl.h"
#include "tests/base/io/file/MemoryTree.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/app/ui/UiDialogHost.h"
#include "app/core/FrontDocumentSeam.h"
#include "datamodel/kvtData.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/objects/IxUIDRef.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace raster_layout_trees_test {

using Nodes = std::vector<std::pair<std::string, int32_t>>;

constexpr int32_t kTemplate = 14700100;
constexpr int32_t kZebra = 14700201;
constexpr int32_t kApple = 14700202;

std::string Narrow(const ZTWString &text) {
    std::string out;
    for (const char16_t *c = text.GetText(); c && *c; ++c)
        out.push_back(static_cast<char>(*c));
    return out;
}

class RasterLayoutTreesTest : public demosession::EditorSession {
protected:
    Nodes Children(ZTObjGroupLoader &loader, const ZTDataSet2 &key) {
        ZTObjGroup group(key);
        EXPECT_EQ(loader.LoadChildren(group), 0) << log.All();
        Nodes out;
        const LBObjArr &children = group.GetChildren();
        for (int32_t i = 0; i < children.GetCount(); ++i)
            out.emplace_back(Narrow(children.GetName(i)), children.GetDataSet(i)->GetClassId());
        return out;
    }
    ZTObjHashTable nodes;
};

TEST_F(RasterLayoutTreesTest, TheTreesListFoldersThenLayoutsInNameOrderWithPageTypeLabels) {
    // Of the demo template: folder Layouts (with Boxes) holds zebra, Spare boxes is empty; Apple
    // and mango are unfiled; page-layout folder Spreads holds "Both sides", Spare pages is empty.
    // Added here: an unfiled "beta", an empty folder, and page layouts of every type.
    Sql("INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei, rafhofi, rafvofi, "
        "rafbfls) VALUES (14790201, 14700100, 0, 'beta', 1, 40, 30, 0, 0, 0)");
    Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES "
        "(14790701, 0, 0, 'empty', 14700100, 2, 4, 0), (14790702, 0, 0, 'Pages', 14700100, 2, 10, 0)");
    Sql("INSERT INTO ras (raskeyi, rasvgbkeyi, rasbezc, rasvnrs, rasszls, rastyps, rasflgi) VALUES "
        "(14790601, 14700100, 'Sale', 1, 1, 2, 0), (14790602, 14700100, 'any', 1, 1, 3, 0), "
        "(14790603, 14700100, 'Apart', 1, 1, 4, 0), (14790604, 14700100, 'Filed', 1, 1, 1, 0)");
    Sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES "
        "(14790702, 0, 14790604, 10, 1, 0)");

    // The template document's working data, as when it is open for editing.
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, nullptr), 0) << log.All();
    ElementLayoutsTreeLoader elements(factory, &nodes);
    elements.SetTemplate(vgbKeyObj(kTemplate), 1);
    using namespace RasterTreeKinds;
    EXPECT_EQ(Children(elements, RootKeyObj()), (Nodes{{"empty", kFolder},
                                                       {"Layouts", kFolder},
                                                       {"Spare boxes", kFolder},
                                                       {"Apple", kElementLayout},
                                                       {"beta", kElementLayout},
                                                       {"mango", kElementLayout}}));
    EXPECT_EQ(Children(elements, hirKeyObj(14700701, 0)), (Nodes{{"Boxes", kFolder}, {"zebra", kElementLayout}}));
    EXPECT_EQ(Children(elements, hirKeyObj(14790701, 0)), Nodes{});
    ZTObjGroup root(RootKeyObj{}), empty(hirKeyObj(14790701, 0)), filled(hirKeyObj(14700701, 0)),
        layout(rafKeyObj(14700201));
    EXPECT_EQ(elements.HasChildren(root), 1);
    EXPECT_EQ(elements.HasChildren(filled), 1);
    EXPECT_EQ(elements.HasChildren(empty), 0);
    EXPECT_EQ(elements.HasChildren(layout), 0);

    RasterPagesTreeLoader pages(factory, &nodes);
    pages.SetTemplate(vgbKeyObj(kTemplate), 1);
    // "Right page" is filed in the demo's folder of element layouts: it is no page-layout folder
    // at the top, and the layout is filed, so it is not at the top either.
    const Nodes top = Children(pages, RootKeyObj());
    ASSERT_FALSE(top.empty());
    ASSERT_GE(top.size(), 4u);
    EXPECT_EQ(top, (Nodes{{"Pages", kFolder},
                          {"Spare pages", kFolder},
                          {"Spreads", kFolder},
                          {top[3].first, kPageLayout},
                          {"<A>, any", kPageLayout},
                          {"<A>, Any page", kPageLayout},
                          {"<D>, Double page", kPageLayout},
                          {"<D>, Sale", kPageLayout},
                          {"<L>, left page", kPageLayout},
                          {"Apart", kPageLayout}}));
    EXPECT_EQ(Children(pages, hirKeyObj(14790702, 0)), (Nodes{{"<R>, Filed", kPageLayout}}));
    EXPECT_EQ(Children(pages, hirKeyObj(14700703, 0)), (Nodes{{"Both sides", kPageLayout}}));
    EXPECT_EQ(Children(pages, hirKeyObj(14700704, 0)), Nodes{});

    RasterPagesTreeLoader none(factory, &nodes);
    none.SetTemplate(vgbKeyObj(1), 1);
    EXPECT_EQ(Children(none, RootKeyObj()), Nodes{});
}

TEST_F(RasterLayoutTreesTest, DraggingAComponentRowStoresTheNewOrderInTheWorkingData) {
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, nullptr), 0) << log.All();
    // zebra's components: Alpha, beta and gamma.
    RkpListData list(factory);
    ASSERT_EQ(list.CreateColumns(), 0);
    listtest::RecordingListControl control;
    list.SetListControl(&control);
    list.SetSortColumn(list.GetColumnPosition(RkpListData::kCategory));
    ASSERT_EQ(list.SetElementLayout(rafKeyObj(14700201), 1, 0), 0) << log.All();
    auto categories = [&] {
        std::vector<std::string> out;
        for (int32_t i = 0; i < list.GetRowCount(); ++i)
            out.push_back(Narrow(list.GetCellText(RkpListData::kCategory, list.GetRowKey(i))));
        return out;
    };
    EXPECT_EQ(categories(), (std::vector<std::string>{"Alpha", "beta", "gamma"}));
    auto number = [&](int32_t component) {
        const RasterComponent *found = RasterMgr(factory).GetRasterComponent(rkpKeyObj(component), 1);
        return found ? found->GetData().rkpnums : int16_t(-1);
    };
    // The last row dragged to the top: gamma, Alpha, beta are numbered 1, 2, 3.
    control.selection = {2};
    ASSERT_EQ(list.MoveRows(0, listtest::Arr({2})), 0) << log.All();
    EXPECT_EQ(number(14700303), 1);
    EXPECT_EQ(number(14700302), 2);
    EXPECT_EQ(number(14700301), 3);
    list.SetSortColumn(list.GetColumnPosition(RkpListData::kNumber));
    list.Sort();
    EXPECT_EQ(categories(), (std::vector<std::string>{"gamma", "Alpha", "beta"}));
    EXPECT_EQ(Narrow(list.GetCellText(RkpListData::kNumber, list.GetRowKey(0))), "1");

    // Sorted descending the drag stores the reversed sequence.
    list.m_sortDescending = 1;
    list.Sort();
    EXPECT_EQ(categories(), (std::vector<std::string>{"beta", "Alpha", "gamma"}));
    ASSERT_EQ(list.MoveRows(0, listtest::Arr({2})), 0) << log.All();
    // Shown gamma, beta, Alpha: stored reversed, Alpha 1, beta 2, gamma 3.
    EXPECT_EQ(number(14700302), 1);
    EXPECT_EQ(number(14700301), 2);
    EXPECT_EQ(number(14700303), 3);
}

TEST_F(RasterLayoutTreesTest, TheTypeColumnNamesWhatEachComponentsCategoryStandsFor) {
    // An element layout of the test's own with a component per category type; a text category
    // tells copy text (template type 1 without its first flag) from text with box.
    Sql("INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei, rafhofi, rafvofi, "
        "rafbfls) VALUES (14709200, 14700100, 0, 'kinds', 1, 40, 30, 0, 0, 0)");
    Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i) VALUES "
        "(14709301, 0, 14700100, 0, 0, 'Copy part', 1, 0), (14709302, 0, 14700100, 0, 0, 'Boxed part', 1, 1)");
    struct Case {
        int32_t number;
        int16_t type;
        int32_t templ;
        const char *text;
    };
    const Case cases[] = {
        {1, 1, 14709301, "Copy text"}, {2, 1, 14709302, "Text with box"}, {3, 1, 0, ""},
        {4, 2, 0, "Layout object"},     {5, 3, 0, "Asset"},                {6, 4, 0, "Copy text box"},
        {7, 5, 0, "Logo"},              {8, 9, 0, ""},
    };
    for (const Case &c : cases) {
        const std::string category = std::to_string(14709100 + c.number), component = std::to_string(14709400 + c.number);
        Sql("INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES (" +
            category + ", 14700001, 'kind " + std::to_string(c.number) + "', 1, " + std::to_string(c.type) +
            ", 100, 50, 0)");
        Sql("INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES (" +
            component + ", 14709200, " + category + ", " + std::to_string(c.templ) + ", " +
            std::to_string(c.number) + ", 0, 0)");
    }
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, nullptr), 0) << log.All();
    const shippedtexts::ShippedMessages texts(3, 30005);
    RkpListData list(factory);
    ASSERT_EQ(list.CreateColumns(), 0);
    std::vector<std::string> captions;
    for (int32_t i = 0; i < list.GetColumnCount(); ++i)
        captions.push_back(Narrow(GetTextById(list.GetColumnTitleId(list.GetColumnIdAt(i)))));
    EXPECT_EQ(captions, (std::vector<std::string>{"Pos. No.", "Category", "Type", "Component template", "Width",
                                                  "Height"}));
    list.SetSortColumn(list.GetColumnPosition(RkpListData::kNumber));
    ASSERT_EQ(list.SetElementLayout(rafKeyObj(14709200), 1, 0), 0) << log.All();
    ASSERT_EQ(list.GetRowCount(), 8);
    for (int32_t i = 0; i < list.GetRowCount(); ++i) {
        const Case &c = cases[i];
        EXPECT_EQ(Narrow(list.GetCellText(RkpListData::kNumber, list.GetRowKey(i))), std::to_string(c.number));
        EXPECT_EQ(Narrow(list.GetCellText(RkpListData::kType, list.GetRowKey(i))), c.text) << "category type " << c.type;
    }
}

// A component template stored only for one catalogue-variant type is found under the front
// document's variant type: the palette's category list and the editor's component list both name
// it, and without a variant type in front neither does.
inline int32_t g_frontVariant = 0;
FrontDocumentRoutines VariantInFront() {
    FrontDocumentRoutines routines{};
    routines.getDocKvtKey = [](DataModelFactory *, const IxUIDRef &, kvtKeyObj &key) {
        key = kvtKeyObj(g_frontVariant);
        return g_frontVariant != 0 ? 1 : 0;
    };
    return routines;
}

TEST_F(RasterLayoutTreesTest, AComponentTemplateOfTheFrontVariantTypeIsNamedInBothComponentLists) {
    constexpr int32_t kVariant = 8400002, kLayout = 14709210, kComponent = 14709411;
    Sql("INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei, rafhofi, rafvofi, "
        "rafbfls) VALUES (14709210, 14700100, 0, 'north', 1, 40, 30, 0, 0, 0)");
    Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i) VALUES "
        "(14709311, 8400002, 14700100, 0, 0, 'North part', 1, 0)");
    Sql("INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES "
        "(14709111, 14700001, 'north text', 1, 1, 100, 50, 0)");
    Sql("INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES "
        "(14709411, 14709210, 14709111, 14709311, 1, 0, 0)");
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, nullptr), 0) << log.All();
    uidialoghost::AppDialogHost ui;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, VariantInFront};
    IDataBase *document = ui.host.OpenDocument("North flyer");
    ASSERT_NE(document, nullptr);
    const shippedtexts::ShippedMessages texts(3, 30005);

    const auto names = [&](int32_t variant) {
        g_frontVariant = variant;
        RkpListData palette(factory);
        EXPECT_EQ(palette.CreateColumns(), 0);
        EXPECT_EQ(palette.SetElementLayout(rafKeyObj(kLayout), 1, 1), 0) << log.All();
        EXPECT_EQ(palette.GetRowCount(), 1);
        ZTObjArr rows;
        rkpData row;
        row.rkpkeyi = kComponent;
        row.rkprakkeyi = 14709111;
        row.rkpkypkeyi = 14709311;
        EXPECT_EQ(rows.Add(row), 0);
        RkpNamesListData editor(factory, rows);
        EXPECT_EQ(editor.CreateColumns(), 0);
        EXPECT_EQ(editor.Fill(), 0);
        return std::vector<std::string>{Narrow(palette.GetCellText(RkpListData::kTemplate, palette.GetRowKey(0))),
                                        Narrow(palette.GetCellText(RkpListData::kType, palette.GetRowKey(0))),
                                        Narrow(editor.GetCellText(RkpNamesListData::kTemplate, editor.GetRowKey(0)))};
    };
    EXPECT_EQ(names(kVariant), (std::vector<std::string>{"North part", "Copy text", "North part"}));
    EXPECT_EQ(names(0), (std::vector<std::string>{"", "", ""}));
    g_frontVariant = 0;
    ui.host.CloseDocument(document);
}

TEST_F(RasterLayoutTreesTest, TheControllerShowsATemplateAndSelectsLayoutsByTheirFolderPath) {
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, nullptr), 0) << log.All();
    ElementLayoutsTreeLoader loader(factory, &nodes);
    ElementLayoutsTreeCtrlData control(factory, &nodes, &loader);
    ASSERT_EQ(control.RegisterIcons(), 0);
    memorytree::MemoryTree tree;
    tree.SetController(&control);
    ASSERT_EQ(control.SetTemplate(vgbKeyObj(kTemplate), 1, 0), 0) << log.All();
    EXPECT_EQ(tree.Texts(0), (std::vector<std::u16string>{u"Layouts", u"Spare boxes", u"Apple", u"mango"}));

    // Filed: the folder path opens and the layout is selected with its folder.
    ASSERT_TRUE(control.SelectElementLayout(rafKeyObj(kZebra)));
    rafKeyObj layout;
    hirKeyObj folder;
    ASSERT_TRUE(control.GetSelectedElementLayout(layout));
    EXPECT_EQ(layout.rafkeyi, kZebra);
    ASSERT_TRUE(control.GetSelectedElementLayoutAndFolder(folder, layout));
    EXPECT_NE(folder.hirkeyi, 0);
    EXPECT_FALSE(control.GetSelectedFolder(folder));
    // Unfiled: selected at the top level, without folder.
    ASSERT_TRUE(control.SelectElementLayout(rafKeyObj(kApple)));
    ASSERT_TRUE(control.GetSelectedElementLayoutAndFolder(folder, layout));
    EXPECT_EQ(layout.rafkeyi, kApple);
    EXPECT_EQ(folder.hirkeyi, 0);
    EXPECT_FALSE(control.SelectElementLayout(rafKeyObj(1)));

    // The same template and flag again do not rebuild: the selection stays.
    tree.SetNodeSelected(tree.ChildNamed(0, u"Layouts"), 1);
    ASSERT_EQ(control.SetTemplate(vgbKeyObj(kTemplate), 1, 0), 0);
    ASSERT_TRUE(control.GetSelectedFolder(folder));
    EXPECT_EQ(folder.hirkeyi, 14700701);
    ASSERT_EQ(control.SetTemplate(vgbKeyObj(kTemplate), 1, 1), 0);
    EXPECT_FALSE(control.GetSelectedFolder(folder)) << "forced: rebuilt";
    // Another edit flag alone rebuilds too.
    tree.SetNodeSelected(tree.ChildNamed(0, u"Layouts"), 1);
    ASSERT_TRUE(control.GetSelectedFolder(folder));
    ASSERT_EQ(control.SetTemplate(vgbKeyObj(kTemplate), 0, 0), 0) << log.All();
    EXPECT_FALSE(control.GetSelectedFolder(folder)) << "the read caches: rebuilt";
    EXPECT_EQ(control.GetEditFlag(), 0);
    tree.SetController(nullptr);
}

TEST_F(RasterLayoutTreesTest, ThePageLayoutControllerSelectsFiledLayoutsAndTheNoPageLayoutEntry) {
    Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES "
        "(14790702, 0, 0, 'Pages', 14700100, 2, 10, 0)");
    Sql("INSERT INTO ras (raskeyi, rasvgbkeyi, rasbezc, rasvnrs, rasszls, rastyps, rasflgi) VALUES "
        "(14790604, 14700100, 'Filed', 1, 1, 1, 0)");
    Sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES "
        "(14790702, 0, 14790604, 10, 1, 0)");
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, nullptr), 0) << log.All();
    RasterPagesTreeLoader loader(factory, &nodes);
    RasterPagesTreeCtrlData control(factory, &nodes, &loader);
    ASSERT_EQ(control.RegisterIcons(), 0);
    memorytree::MemoryTree tree;
    tree.SetController(&control);
    ASSERT_EQ(control.SetTemplate(vgbKeyObj(kTemplate), 1, 0), 0) << log.All();
    ASSERT_GE(tree.Texts(0).size(), 3u);
    EXPECT_EQ(tree.Texts(0)[0], u"Pages");
    EXPECT_EQ(tree.Texts(0)[2], u"Spreads");

    ASSERT_TRUE(control.SelectPageLayout(rasKeyObj(14790604)));
    rasKeyObj layout;
    hirKeyObj folder;
    ASSERT_TRUE(control.GetSelectedPageLayoutAndFolder(folder, layout));
    EXPECT_EQ(layout.raskeyi, 14790604);
    EXPECT_EQ(folder.hirkeyi, 14790702);
    // The entry for no page layout is the one after the folders (this test's and the demo's two).
    while (tree.GetSelectedNodeCount() > 0)
        tree.SetNodeSelected(tree.GetSelectedNode(0), 0);
    ASSERT_GE(tree.Texts(0).size(), 4u);
    const std::u16string none = tree.Texts(0)[3];
    tree.SetNodeSelected(tree.ChildNamed(0, none), 1);
    layout = rasKeyObj(7);
    ASSERT_TRUE(control.GetSelectedPageLayout(layout));
    EXPECT_EQ(layout.raskeyi, 0);
    ASSERT_TRUE(control.SelectPageLayout(rasKeyObj(14700602)));
    ASSERT_TRUE(control.GetSelectedPageLayoutAndFolder(folder, layout));
    EXPECT_EQ(layout.raskeyi, 14700602) << "unfiled: at the top";
    EXPECT_EQ(folder.hirkeyi, 0);
    tree.SetController(nullptr);
}

// A logo category of the demo template's catalogue type, loaded with the template.
class RasterLogoRowsTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES "
            "(14790011, 14700001, 'Logo', 1, 5, 100, 50, 0)");
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        // The template's catalogue type brings its categories along.
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, nullptr), 0) << log.All();
    }
};

TEST_F(RasterLogoRowsTest, LogoComponentsNeedAnIdentificationTextOrNoNewComponent) {
    ZTObjArr rows;
    const std::vector<std::pair<int32_t, const char16_t *>> logos = {{14790011, u"ID-7"}, {14790011, u""},
                                                                     {14700011, u""}};
    for (const auto &[category, id] : logos) {
        rkpData row;
        row.rkprakkeyi = category;
        row.rkpcidc = ZTWString(id);
        ASSERT_EQ(rows.Add(row), 0);
    }
    RkpNamesListData list(factory, rows);
    EXPECT_TRUE(list.HasLogoRows());
    listtest::RecordingListControl control;
    list.SetListControl(&control);
    ASSERT_EQ(list.Fill(), 0);
    EXPECT_EQ(Narrow(list.GetCellText(RkpNamesListData::kCategory, list.GetRowKey(0))), "Logo");
    // The second logo row has neither text nor the no-new-component flag.
    EXPECT_FALSE(list.CheckLogoRows(1));
    control.selection = {1};
    EXPECT_TRUE(list.CheckLogoRows(0)) << "the current row left out";
    EXPECT_FALSE(list.CheckLogoRows(1));
    list.GetCurrentRow()->rkpflgi = RkpNamesListData::kNoNewComponent;
    EXPECT_TRUE(list.CheckLogoRows(1));
}

// The logo tree over the demo's tools catalogue type: the element group ends with the property
// types of its element types; the attribute group lists the attribute hierarchy's folders, and a
// folder its assigned attribute types in assignment order. A stored text finds its way back
// through its groups; an attribute type filed in more than one place, or a key the catalogue
// type lacks, finds none.
TEST_F(RasterLayoutTreesTest, TheLogoTreeOffersPropertyTypesAndTheAttributeFoldersWithTheirTypes) {
    constexpr int32_t kTools = 14300001, kMetal = 14300082, kPackaging = 14300103, kColour = 14300062;
    constexpr int32_t kBrand = 14300063;
    // Brand filed under Metal after Colour and under Tool folders too, and a folder with nothing
    // in it.
    Sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (" +
        std::to_string(kMetal) + ", 0, " + std::to_string(kBrand) + ", 7, 2, 0), (14300081, 0, " +
        std::to_string(kBrand) + ", 7, 2, 0)");
    Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES "
        "(14390081, 0, 0, 'Empty drawer', 14300001, 3, 7, 4)");
    ASSERT_EQ(ClientCatalogTypeMgr(factory).LoadCatalogType(ktyKeyObj(kTools), 0), 0) << log.All();
    LogoIdentTreeLoader loader(factory, &nodes, ktyKeyObj(kTools));
    using L = LogoIdentTreeLoader;

    // Ten element fields, then the property types the element types use.
    const Nodes element = Children(loader, ZTNodeDataSet(L::kElementGroup, ZTWString(), L::kElementGroup));
    ASSERT_EQ(element.size(), 12u) << ::testing::PrintToString(element);
    EXPECT_EQ(element[9].second, 3108);
    EXPECT_EQ(Nodes(element.begin() + 10, element.end()), (Nodes{{"Finish", 3270}, {"packaging", 3270}}));

    const Nodes folders = Children(loader, ZTNodeDataSet(L::kAttributeGroup, ZTWString(), L::kAttributeGroup));
    EXPECT_EQ(folders, (Nodes{{"Empty drawer", 9013}, {"Metal", 9013}, {"Tool folders", 9013}}));
    EXPECT_EQ(Children(loader, ZTNodeDataSet(kMetal, ZTWString(u"Metal"), L::kAttributeFolder)),
              (Nodes{{"Colour", 3128}, {"Brand", 3128}}))
        << "in assignment order";
    ZTObjGroup metal(ZTNodeDataSet(kMetal, ZTWString(u"Metal"), L::kAttributeFolder));
    ZTObjGroup empty(ZTNodeDataSet(14390081, ZTWString(u"Empty drawer"), L::kAttributeFolder));
    EXPECT_EQ(loader.HasChildren(metal), 1);
    EXPECT_EQ(loader.HasChildren(empty), 0);

    // The path's nodes as (kind, key).
    using Path = std::vector<std::pair<int32_t, int32_t>>;
    const auto path = [&](const char16_t *text) {
        ZTObjArr found;
        Path out;
        if (!loader.PathTo(ZTWString(text), found))
            EXPECT_EQ(found.GetCount(), 0);
        for (int32_t i = 0; i < found.GetCount(); ++i)
            if (const auto *node = dynamic_cast<const ZTNodeDataSet *>(found.GetAt(i)))
                out.emplace_back(node->GetClassId(), node->nNodekey);
        return out;
    };
    EXPECT_EQ(path(u"pty.14300103"), (Path{{L::kElementGroup, L::kElementGroup}, {3270, kPackaging}}));
    EXPECT_EQ(path(u"FTY.14300062"),
              (Path{{L::kAttributeGroup, L::kAttributeGroup}, {L::kAttributeFolder, kMetal}, {3128, kColour}}));
    EXPECT_EQ(path(u"fty.14300063"), Path{}) << "Brand is filed in two places";
    EXPECT_EQ(path(u"pty.4711"), Path{});
    EXPECT_EQ(path(u"provf3c"), (Path{{L::kElementGroup, L::kElementGroup}, {3108, 3}}));
}

// The article group lists the fields its one article type defines, by their names, the n-th with
// key n; a catalogue type of several article types offers article fields 1 to 10.
TEST_F(RasterLayoutTreesTest, TheLogoTreesArticleFieldsAreThoseOfTheOneArticleType) {
    constexpr int32_t kScoped = 13200001, kTools = 14300001;
    using L = LogoIdentTreeLoader;
    using Path = std::vector<std::pair<int32_t, int32_t>>;
    const auto path = [&](L &loader, const char16_t *text) {
        ZTObjArr found;
        Path out;
        if (!loader.PathTo(ZTWString(text), found))
            EXPECT_EQ(found.GetCount(), 0);
        for (int32_t i = 0; i < found.GetCount(); ++i)
            if (const auto *node = dynamic_cast<const ZTNodeDataSet *>(found.GetAt(i)))
                out.emplace_back(node->GetClassId(), node->nNodekey);
        return out;
    };
    ASSERT_EQ(ClientCatalogTypeMgr(factory).LoadCatalogType(ktyKeyObj(kScoped), 0), 0) << log.All();
    L scoped(factory, &nodes, ktyKeyObj(kScoped));
    EXPECT_EQ(Children(scoped, ZTNodeDataSet(L::kArticleGroup, ZTWString(), L::kArticleGroup)),
              (Nodes{{"Material", 3029}}));
    EXPECT_EQ(path(scoped, u"artvf1c"), (Path{{L::kArticleGroup, L::kArticleGroup}, {3029, 1}}));
    EXPECT_EQ(path(scoped, u"artvf2c"), Path{}) << "beyond the listed fields";

    ASSERT_EQ(ClientCatalogTypeMgr(factory).LoadCatalogType(ktyKeyObj(kTools), 0), 0) << log.All();
    L tools(factory, &nodes, ktyKeyObj(kTools));
    const Nodes generic = Children(tools, ZTNodeDataSet(L::kArticleGroup, ZTWString(), L::kArticleGroup));
    ASSERT_EQ(generic.size(), 10u);
    EXPECT_EQ(generic[1].second, 3029);
    EXPECT_EQ(path(tools, u"artvf10c"), (Path{{L::kArticleGroup, L::kArticleGroup}, {3029, 10}}));
}

// The text-rules page's template list: the copy-text templates a component template has
// assigned (kind 320), a row each, by their names in the shown variant type; none for another
// template or none.
TEST_F(RasterLayoutTreesTest, TheCopyTextListShowsTheTemplatesAssignedToTheComponentTemplate) {
    // The shop flyer's "Price group" holds "Price box" for every variant and "Headline north"
    // for the north variant only. The demo has the template open by another user; here nobody.
    Sql("UPDATE vgb SET vgbbenc = NULL WHERE vgbkeyi = 8400010");
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(8400010), 1, nullptr, nullptr), 0) << log.All();
    FTKypListData list(factory);
    ASSERT_EQ(list.Init(), 0);
    const auto shown = [&](int32_t owner) {
        std::vector<std::string> out;
        EXPECT_EQ(list.Load(owner), 0) << log.All();
        for (int32_t i = 0; i < list.GetRowCount(); ++i)
            out.push_back(Narrow(list.GetCellText(0, list.GetRowKey(i))));
        return out;
    };
    // Without a variant type shown, the north-only template has no name to show.
    EXPECT_EQ(shown(8400103), (std::vector<std::string>{"Price box", ""}));
    EXPECT_EQ(shown(8400100), std::vector<std::string>{}) << "a template without copy texts";
    EXPECT_EQ(shown(0), std::vector<std::string>{});
}

// The rule side of the copy-text page needs the chosen copy-text template's category held by no
// other copy-text template; one that cannot be read has no row.
TEST_F(RasterLayoutTreesTest, CopyTextTemplatesCountTheirCategoryAndAnUnreadableOneHasNoRow) {
    struct Case {
        const char *sql;
        std::vector<int32_t> rows;
        std::vector<int32_t> counts;
    };
    const Case cases[] = {
        {"", {8400100, 8400101}, {1, 1}},
        {"UPDATE kyp SET kyprakkeyi = 8400050 WHERE kypkeyi = 8400100", {8400100, 8400101}, {2, 2}},
        {"DELETE FROM kyp WHERE kypkeyi = 8400101", {8400100}, {1}},
    };
    Sql("UPDATE vgb SET vgbbenc = NULL WHERE vgbkeyi = 8400010");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        if (*c.sql)
            Sql(c.sql);
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(8400010), 1, nullptr, nullptr), 0) << log.All();
        FTKypListData list(factory);
        ASSERT_EQ(list.Init(), 0);
        listtest::RecordingListControl control;
        list.SetListControl(&control);
        ASSERT_EQ(list.Load(8400103), 0) << log.All();
        EXPECT_EQ(list.CountSameCategory(), 0) << "nothing selected";
        std::vector<int32_t> rows, counts;
        for (int32_t i = 0; i < list.GetRowCount(); ++i) {
            rows.push_back(list.GetRowKey(i));
            control.selection = {i};
            counts.push_back(list.CountSameCategory());
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(counts, c.counts);
        list.SetListControl(nullptr);
        ASSERT_EQ(DocTemplateMgr(factory).ReleaseTemplate(vgbKeyObj(8400010), 1), 0);
    }
}

TEST(RasterPagesTreeLabelTest, PageLayoutsAreLabelledByPageType) {
    rasData row;
    row.rasbezc = ZTWString(u"Sale");
    const std::vector<std::pair<int16_t, std::string>> labels = {
        {0, "<L>, Sale"}, {1, "<R>, Sale"}, {2, "<D>, Sale"}, {3, "<A>, Sale"}, {4, "Sale"}, {-1, "Sale"}};
    for (const auto &[type, label] : labels) {
        row.rastyps = type;
        EXPECT_EQ(Narrow(RasterPagesTreeLoader::Label(row)), label) << type;
    }
}

} // namespace raster_layout_trees_test
