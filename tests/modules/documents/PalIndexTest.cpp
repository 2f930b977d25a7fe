// The index palette made by the headless host from its view resource, on a copy of the demo
// database with catchwords of the test's own in the front document's catalogue type: the tree
// under letters in the variant type's alphabet, the variant popup, the buttons' rules, a
// catchword created through the edit dialog, assigning and deleting (with the change message),
// catchwords dragged out and element placeholders dropped on a catchword.
#include "modules/documents/catchwords/PalIndex.h"

#include "app/core/DataSetArrMessage.h"
#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "base/core/misc/ZTDiscard.h"
#include "modules/documents/ModDokuUI.h"
#include "modules/documents/ModDokuUIHooks.h"
#include "modules/documents/ModDokuUIMsgEventReceiver.h"
#include "tests/support/ScopedSlot.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "tests/modules/documents/ResourceTexts.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/KeyArrMessage.h"
#include "app/core/PlhMessage.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/stream/ZTBuffer.h"
#include "datamodel/cwoData.h"
#include "datamodel/katData.h"
#include "datamodel/proData.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxTreeCtrl.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/Document.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/impl/IDocumentRightsMgr.h"
#include "managers/impl/IElementMgr.h"
#include "managers/objects/plhData.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/objects/Catalog.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "modules/context/ModContext.h"
#include "modules/documents/catchwords/DlgEditIndex.h"
#include "modules/documents/catchwords/EditIndexListData.h"
#include "modules/documents/catchwords/IndexTree.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/sys/Utf8.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/CachedWeeklyFlyer.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <string>
#include <vector>

namespace pal_index_test {

using P = PalIndex;
using uidialoghost::Click;

// The front document: the weekly flyer of the market hall type, its catalogue variant of the
// test's variant type German; Plain is the type's other new variant type beside the demo's two.
constexpr int32_t kType = 7700001, kGerman = 12990, kPlain = 12991;
constexpr int32_t kApfel = 12910, kAehre = 12911, kBirne = 12912, kKern = 12920;
constexpr int32_t kElement = 18901000, kElementVariant = 18900200;
constexpr WidgetID kOk = 0x602;

std::string Cwo(int32_t key, int32_t kvt, int32_t parent, const char *name) {
    return "INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES (" +
           std::to_string(key) + ", " + std::to_string(kvt) + ", " + std::to_string(kType) + ", " +
           std::to_string(parent) + ", '" + name + "', 0);";
}

std::string Utf8(const ZTWString &text) {
    return psys::Utf16ToUtf8(std::u16string(text.GetText(), size_t(text.GetLength())));
}

Document *g_front = nullptr;
Document *Front(DataModelFactory *, const IxUIDRef &) {
    return g_front;
}
IxModuleManager *g_modules = nullptr;
IxMsgEventManager *g_messages = nullptr;
// The host's session with the test's module and message managers.
IxSessionData Session() {
    IxSessionData data = IxSessionDataSlot.Get();
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    return data;
}
int16_t g_answer = IxAlertYes;
std::vector<std::string> g_alerts;
int32_t Answer(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_alerts.push_back(Utf8(text));
    return g_answer;
}

// The rights the palette asks, each granted or refused by the test.
struct Grants {
    int32_t change = 1, assign = 1, create = 1, edit = 1, remove = 1;
};
Grants g_grants;
class IndexRights : public domaindoubles::Double<IDocumentRightsMgr> {
public:
    using Double::Double;
    int32_t MayChangeDocuments(const dokKeyObj &, int32_t *out) override { return Give(g_grants.change, out); }
    int32_t MayEditIndexElements(const dokKeyObj &, int32_t *out) override { return Give(g_grants.assign, out); }
    int32_t MayEditIndex() override { return g_grants.create; }
    int32_t MayEditIndex2() override { return g_grants.edit; }
    int32_t MayEditIndex3() override { return g_grants.remove; }

private:
    static int32_t Give(int32_t granted, int32_t *out) {
        if (out)
            *out = granted;
        return granted;
    }
};

ZTBuffer Placeholder(char letter, int32_t element) {
    ZTBuffer buffer;
    IxStorageWriter writer(&buffer);
    PlhMessage message(P::kPlaceholderPayload, static_cast<int64_t>(MakePlhFieldId('0', letter, 0)), element, -1);
    EXPECT_EQ(writer.Write(message), 0);
    return buffer;
}

class PalIndexTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ui.app.factory = &factory;
        // The buttons' tips as the plug-in's resources give them.
        resourcetexts::Use(ui.app.texts, {0x603A9, 0x603AA, 0x603AB, 0x603AC});
        Sql("INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtbezc, kvtsrtc) VALUES (" + std::to_string(kGerman) + ", " +
            std::to_string(kType) + ", 'German', '$(aAäÄ)$(bB)'), (" + std::to_string(kPlain) + ", " +
            std::to_string(kType) + ", 'Plain', '');"
            "UPDATE kav SET kavkvtkeyi = " + std::to_string(kGerman) + " WHERE kavkeyi = " +
            std::to_string(kElementVariant) + ";" +
            Cwo(kApfel, kGerman, 0, "apfel") + Cwo(kAehre, kGerman, 0, "Ähre") + Cwo(kBirne, kGerman, 0, "Birne") +
            Cwo(kKern, kGerman, kApfel, "Kern") + Cwo(kApfel, kPlain, 0, "Apple"));
        ASSERT_EQ(ClientCatalogTypeMgr(factory).LoadCatalogType(ktyKeyObj(kType), 0), 0) << log.All();
        // The project and its variants, as opening the flyer loads them.
        Catalog *project = nullptr;
        ASSERT_EQ(ClientCatalogMgr(factory).LoadCatalog(katKeyObj(18900100), &project), 0) << log.All();
        ASSERT_NO_FATAL_FAILURE(demosession::OpenCachedWeeklyFlyer(ObjectModel(), factory, nullptr, g_front));
        hostDocument = ui.host.NewDocument("Index");
        ASSERT_NE(hostDocument, nullptr);
        ui.host.FrontDocument(hostDocument);
        FrontDocumentRoutines routines{};
        routines.getDocDbContext = &Front;
        front.Fill(routines);
        g_modules = &modules;
        g_messages = &messages;
        context = new ModContext; // the module manager owns it
        g_grants = Grants();
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId,
                                                new IndexRights(ObjectModel())),
                  0);
        // The fruit stand cached as the element list has it.
        proData row;
        ASSERT_EQ(ClientProMgr(factory).LoadByKey(proKeyObj(kElement, kElementVariant), row), 0) << log.All();
        auto *elements = MadeManager<ElementMgrImpl>(IElementMgr::kInterfaceId);
        ASSERT_NE(elements, nullptr);
        ASSERT_EQ(elements->RegisterElement(row), 0);
        g_alerts.clear();
        g_answer = IxAlertYes;
        palette = std::make_unique<P>(ui.app);
        ASSERT_NE(palette->GetImpl(), nullptr);
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        IxPaletteSetConfig set;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        ASSERT_NE(ui.host.Panel(P::kWindowId), nullptr) << ui.host.DumpPanels() << (g_alerts.empty() ? "" : g_alerts[0]);
        ui.host.ShowPanel(P::kWindowId);
        palette->OnShow();
        ASSERT_NE(palette->GetTreeData()->GetTree(), nullptr);
    }
    void TearDown() override {
        palette.reset();
        if (hostDocument)
            ui.host.CloseDocument(hostDocument);
        g_front = nullptr;
        g_modules = nullptr;
        g_messages = nullptr;
        EditorSession::TearDown();
    }

    ZTTreeLB2 &Tree() { return *palette->GetTreeData()->GetTree(); }
    // The texts of the item's children, opening it first.
    std::vector<std::string> Children(int32_t item) {
        if (item != 0)
            Tree().ExpandNode(item);
        std::vector<std::string> out;
        for (int32_t i = 0; i < Tree().GetChildCount(item); ++i)
            out.push_back(Utf8(Tree().GetNodeText(Tree().GetChild(item, i))));
        return out;
    }
    // The item of the text below the parent; -1 when none.
    int32_t Item(int32_t parent, const std::string &text) {
        if (parent != 0)
            Tree().ExpandNode(parent);
        for (int32_t i = 0; i < Tree().GetChildCount(parent); ++i)
            if (Utf8(Tree().GetNodeText(Tree().GetChild(parent, i))) == text)
                return Tree().GetChild(parent, i);
        return -1;
    }
    // Selects the catchwords, as the user clicks them in the tree.
    void Select(std::initializer_list<int32_t> items) {
        Tree().DeselectAll();
        for (int32_t item : items) {
            ASSERT_GE(item, 0);
            Tree().SetNodeSelected(item, 1);
        }
        palette->OnControlEvent(P::kTree, P::kSelectionChanged);
    }
    std::vector<bool> Buttons() {
        palette->UpdateControls();
        std::vector<bool> out;
        for (int32_t id :
             {view_pal_index::kNew, view_pal_index::kButton, view_pal_index::kAssign, view_pal_index::kDelete})
            out.push_back(palette->IsControlEnabled(id) != 0);
        return out;
    }
    // The change messages queued (the context module's own left out).
    std::vector<int32_t> Queued() const {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < messages.GetQueuedCount(); ++i)
            if (messages.GetQueuedId(i) == MessageIds::kIndexAssignmentsChanged)
                out.push_back(messages.GetQueuedId(i));
        return out;
    }
    // "number kvt name" of the catchword rows of the type, by number and variant type.
    std::vector<std::string> Rows(const std::string &where) {
        // An update stores a top-level catchword's parent as NULL, as the readers take it.
        return Column("SELECT cwokeyi || ' ' || cwokvtkeyi || ' ' || ifnull(cwocwokeyi, 0) || ' ' || cwobezc FROM cwo "
                      "WHERE " +
                     where + " ORDER BY cwokeyi, cwokvtkeyi");
    }
    std::vector<std::string> Assignments() {
        return Column("SELECT cozcwokeyi || ' ' || cozobjkeyi || ' ' || coztyps FROM coz WHERE cozcwokeyi >= 12900 "
                     "GROUP BY cozcwokeyi, cozobjkeyi, coztyps ORDER BY cozcwokeyi, cozobjkeyi");
    }
    std::vector<std::string> Column(const std::string &sql) {
        std::vector<std::string> out;
        for (const std::vector<std::string> &row : demosession::QueryRows(m_file, sql))
            out.push_back(row.empty() ? std::string() : row[0]);
        return out;
    }
    void SetElements(std::initializer_list<int32_t> elements) {
        ZTObjArr keys;
        for (int32_t element : elements)
            ASSERT_EQ(keys.Add(proKeyObj(element, kElementVariant)), 0);
        context->SetProducts(keys);
    }
    // The palette point over the tree item; (0, 0) when it is not shown.
    ZTRealPoint Over(int32_t item) {
        IxTreeCtrl *tree = palette->GetTree();
        int32_t left = 0, top = 0, width = 0, height = 0;
        tree->GetPosition(left, top);
        tree->GetSize(width, height);
        for (int32_t y = 1; y < height; ++y)
            if (tree->GetNodeAtPoint(20, y) == item)
                return ZTRealPoint(left + 20, top + y);
        return ZTRealPoint();
    }

    uidialoghost::AppDialogHost ui{IndexPaletteViewResources(), EditIndexDialogViewResources()};
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, FrontDocumentRoutines{}};
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session()};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &Answer};
    IxModuleManager modules;
    IxMsgEventManager messages;
    ModContext *context = nullptr;
    std::unique_ptr<P> palette;
    IDataBase *hostDocument = nullptr;
};

// The front document's variant type: its names under letters in its alphabet's order ("a" with
// Ähre and apfel, then "B"), the type's variant types in the popup with German chosen, the plain
// names after choosing Plain; without a front document an empty tree and no button.
TEST_F(PalIndexTest, ShowsTheCatchwordsOfTheFrontDocumentsVariantTypeUnderLetters) {
    EXPECT_EQ(Children(0), (std::vector<std::string>{"a", "B"}));
    EXPECT_EQ(Children(Item(0, "a")), (std::vector<std::string>{"Ähre", "apfel"}));
    EXPECT_EQ(Children(Item(Item(Item(0, "a"), "apfel"), "K")), (std::vector<std::string>{"Kern"}))
        << "the second level grouped too";
    const LBArray2 &variants = palette->GetVariantList();
    std::vector<std::string> names;
    for (int32_t i = 0; i < variants.GetCount(); ++i)
        names.push_back(Utf8(*variants.GetTextAt(i)));
    EXPECT_EQ(names, (std::vector<std::string>{"Market north", "Market south", "German", "Plain"}));
    ASSERT_EQ(palette->GetVariantPopupIndex(), 2) << "the document's German";

    ASSERT_TRUE(hostsim::user::Choose(ui.host.Panel(P::kWindowId), view_pal_index::kPopup, 3)) << "Plain";
    palette->OnControlEvent(view_pal_index::kPopup, 0);
    EXPECT_EQ(Children(0), (std::vector<std::string>{"A"})) << "Plain's letters";
    EXPECT_EQ(Children(Item(0, "A")), (std::vector<std::string>{"Apple"}));

    g_front = nullptr;
    ASSERT_EQ(palette->Refresh(1), 0);
    EXPECT_EQ(Tree().GetChildCount(0), 0);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false, false}));
}

// The buttons follow the selection: a letter alone selects no catchword; two catchwords allow
// neither new nor edit; delete only without children; assign only with a current element of
// another kind than two.
TEST_F(PalIndexTest, TheButtonsFollowTheSelectionAndTheCurrentElements) {
    const int32_t a = Item(0, "a"), b = Item(0, "B");
    const int32_t apfel = Item(a, "apfel"), aehre = Item(a, "Ähre"), birne = Item(b, "Birne");
    struct Case {
        const char *what;
        std::vector<int32_t> items;
        std::vector<int32_t> elements;
        std::vector<bool> buttons; // new, edit, assign, delete
    };
    const Case cases[] = {
        {"letter alone", {a}, {kElement}, {true, false, false, false}},
        {"catchword with a child", {apfel}, {kElement}, {true, true, true, false}},
        {"catchword, no element", {aehre}, {}, {true, true, false, true}},
        {"two without children", {aehre, birne}, {kElement}, {false, false, true, true}},
        {"two, one with a child", {aehre, apfel}, {kElement}, {false, false, true, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ZTObjArr keys;
        for (int32_t element : c.elements)
            ASSERT_EQ(keys.Add(proKeyObj(element, kElementVariant)), 0);
        context->SetProducts(keys);
        Tree().DeselectAll();
        for (int32_t item : c.items)
            Tree().SetNodeSelected(item, 1);
        palette->OnControlEvent(P::kTree, P::kSelectionChanged);
        EXPECT_EQ(Buttons(), c.buttons);
    }

    // One right refused at a time, with a childless catchword and an element.
    struct Refused {
        const char *what;
        int32_t Grants::*right;
        std::vector<bool> buttons;
    };
    const Refused refusals[] = {
        {"document", &Grants::change, {true, false, false, false}},
        {"assign", &Grants::assign, {true, true, false, true}},
        {"create", &Grants::create, {false, true, true, true}},
        {"edit", &Grants::edit, {true, false, true, true}},
        {"delete", &Grants::remove, {true, true, true, false}},
    };
    SetElements({kElement});
    Select({aehre});
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, true, true}));
    for (const Refused &r : refusals) {
        SCOPED_TRACE(r.what);
        g_grants = Grants();
        g_grants.*r.right = 0;
        EXPECT_EQ(Buttons(), r.buttons);
    }
}

// Each of the four buttons tells what it does when the pointer rests on it.
TEST_F(PalIndexTest, TheButtonsTellWhatTheyDo) {
    const std::pair<int32_t, const char *> tips[] = {
        {view_pal_index::kNew, "Create index"},
        {view_pal_index::kButton, "Edit index"},
        {view_pal_index::kAssign, "Assign indexes to the selected element"},
        {view_pal_index::kDelete, "Delete index"},
    };
    for (const auto &[id, tip] : tips) {
        IControlView *button = hostsim::ui::FindInTree(ui.host.Panel(P::kWindowId), id);
        ASSERT_NE(button, nullptr) << tip;
        InterfacePtr<IStringData> shown(button, IStringData::kDefaultIID);
        ASSERT_TRUE(shown) << tip;
        EXPECT_EQ(shown->GetString().GetUTF8String(), tip);
    }
}

// New below the selected catchword: the dialog shows one row per variant type, the names typed
// go in under one new number with the parent; the tree shows the new name.
TEST_F(PalIndexTest, ANewCatchwordHasOneRowPerVariantTypeUnderOneNumber) {
    Select({Item(Item(0, "a"), "apfel")});
    std::vector<std::string> shown;
    ui.Step([&](IWindow *window) {
        auto *dialog = dynamic_cast<DlgEditIndex *>(IxWindowManager::Get()->FindWindow(DlgEditIndex::kWindowId));
        ASSERT_NE(dialog, nullptr);
        EditIndexListData *grid = dialog->GetGridData();
        for (int32_t i = 0; i < grid->GetRowCount(); ++i)
            shown.push_back(Utf8(grid->GetCellText(EditIndexListData::kTypeColumn, i)));
        for (int32_t i = 0; i < grid->GetRowCount(); ++i)
            EXPECT_EQ(grid->SetCellText(EditIndexListData::kNameColumn, i, ZTWString(u"Gehäuse")), 0);
        dialog->UpdateControls();
        Click(window, kOk);
    });
    palette->OnControlEvent(view_pal_index::kNew, 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"Market north", "Market south", "German", "Plain"}));
    const std::vector<std::string> rows = Rows("cwobezc = 'Gehäuse'");
    ASSERT_EQ(rows.size(), 4u);
    const std::string number = rows[0].substr(0, rows[0].find(' '));
    EXPECT_NE(number, "0");
    EXPECT_EQ(rows, (std::vector<std::string>{number + " 12990 12910 Gehäuse", number + " 12991 12910 Gehäuse",
                                              number + " 19100010 12910 Gehäuse", number + " 19100011 12910 Gehäuse"}));
    const int32_t apfel = Item(Item(0, "a"), "apfel");
    EXPECT_EQ(Children(apfel), (std::vector<std::string>{"G", "K"}));
    EXPECT_EQ(Children(Item(apfel, "G")), (std::vector<std::string>{"Gehäuse"}));
}

// Edit: the rows of every variant type (an empty one where the catchword has none), only the
// changed name written; a double click opens the dialog for a catchword, never for a letter.
TEST_F(PalIndexTest, EditingWritesTheChangedNamesAndADoubleClickOnALetterOpensNothing) {
    Select({Item(0, "B")});
    palette->OnControlEvent(P::kTree, P::kDoubleClick);
    EXPECT_EQ(hostsim::HostUI::Get().CountDialogSteps(), 0u);
    EXPECT_FALSE(palette->IsControlEnabled(view_pal_index::kButton)) << "a letter is no catchword";

    Select({Item(Item(0, "a"), "apfel")});
    std::vector<std::string> shown;
    ui.Step([&](IWindow *window) {
        auto *dialog = dynamic_cast<DlgEditIndex *>(IxWindowManager::Get()->FindWindow(DlgEditIndex::kWindowId));
        ASSERT_NE(dialog, nullptr);
        EditIndexListData *grid = dialog->GetGridData();
        for (int32_t i = 0; i < grid->GetRowCount(); ++i)
            shown.push_back(Utf8(grid->GetCellText(EditIndexListData::kNameColumn, i)));
        // German is the third variant type of the type.
        EXPECT_EQ(grid->SetCellText(EditIndexListData::kNameColumn, 2, ZTWString(u"Apfelbaum")), 0);
        dialog->UpdateControls();
        Click(window, kOk);
    });
    palette->OnControlEvent(P::kTree, P::kDoubleClick);
    EXPECT_EQ(shown, (std::vector<std::string>{"", "", "apfel", "Apple"}));
    EXPECT_EQ(Rows("cwokeyi = 12910"), (std::vector<std::string>{"12910 12990 0 Apfelbaum", "12910 12991 0 Apple"}))
        << "the plain name unchanged, no row for the market types";
    ASSERT_EQ(Tree().GetChildCount(0), 2) << "one letter for a, A and Ä, one for B";
    EXPECT_EQ(Children(Tree().GetChild(0, 0)), (std::vector<std::string>{"Ähre", "Apfelbaum"}));
}

// Assign: the selected catchwords to the current elements (kind-two ones left out), rows of type
// 170, and 1039 queued; delete after Yes: the catchword's rows and its assignments, 1039 again;
// No deletes nothing.
TEST_F(PalIndexTest, AssignAndDeleteWriteTheRowsAndPostTheChange) {
    const int32_t birne = Item(Item(0, "B"), "Birne");
    Select({birne});
    SetElements({kElement});
    palette->OnControlEvent(view_pal_index::kAssign, 0);
    EXPECT_EQ(Assignments(), (std::vector<std::string>{"12912 18901000 170"}));
    EXPECT_EQ(Queued(), (std::vector<int32_t>{MessageIds::kIndexAssignmentsChanged}));

    g_answer = IxAlertNo;
    palette->OnControlEvent(view_pal_index::kDelete, 0);
    EXPECT_EQ(Rows("cwokeyi = 12912").size(), 1u) << "No keeps it";
    ASSERT_EQ(g_alerts.size(), 1u);

    messages.RemoveQueued(MessageIds::kIndexAssignmentsChanged);
    g_answer = IxAlertYes;
    Select({Item(Item(0, "B"), "Birne")});
    palette->OnControlEvent(view_pal_index::kDelete, 0);
    EXPECT_TRUE(Rows("cwokeyi = 12912").empty());
    EXPECT_TRUE(Assignments().empty());
    EXPECT_EQ(Queued(), (std::vector<int32_t>{MessageIds::kIndexAssignmentsChanged}));
    EXPECT_EQ(Children(Item(0, "B")), std::vector<std::string>{}) << "gone from the tree";
}

// Dragged out: the selected catchwords' numbers as type 22; dropped in: only placeholders of the
// element letters are taken, and one dropped over a catchword assigns its element without 1039.
TEST_F(PalIndexTest, CatchwordsDragOutAndElementPlaceholdersDropOnACatchword) {
    const int32_t aehre = Item(Item(0, "a"), "Ähre");
    Select({aehre});
    ZTBuffer dragged;
    IxStorageWriter writer(&dragged);
    ASSERT_EQ(palette->GetDragData(P::kTree, writer), 1);
    IxStorageReader out(&dragged);
    KeyArrMessage keys(P::kCatchwordPayload);
    ASSERT_EQ(out.Read(keys), 0);
    ASSERT_EQ(keys.m_keys.GetCount(), 1);
    EXPECT_EQ(keys.m_keys.GetAt(0), kAehre);

    for (char letter = 'A'; letter <= 'T'; ++letter) {
        SCOPED_TRACE(std::string(1, letter));
        const bool element = letter == 'A' || letter == 'C' || letter == 'E' || letter == 'K' || letter >= 'M';
        const ZTBuffer buffer = Placeholder(letter, kElement);
        IxStorageReader reader(&buffer);
        EXPECT_EQ(palette->CanAcceptDrag(ZTRealPoint(), reader) != 0, element);
    }
    const ZTRealPoint point = Over(aehre);
    ASSERT_NE(point.y, 0.0) << "Ähre is shown";
    const ZTBuffer refused = Placeholder('B', kElement);
    IxStorageReader refusedReader(&refused);
    palette->Drop(point, refusedReader);
    EXPECT_TRUE(Assignments().empty());
    const ZTBuffer buffer = Placeholder('C', kElement);
    IxStorageReader reader(&buffer);
    int32_t cursor = 0;
    EXPECT_EQ(palette->DragOver(point, reader, cursor), 1);
    EXPECT_EQ(cursor, 3);
    palette->Drop(point, reader);
    EXPECT_EQ(Assignments(), (std::vector<std::string>{"12911 18901000 170"}));
    EXPECT_TRUE(Queued().empty());
}

// The documents module keeps the palette its maker made: the context's catchwords arrive as the
// tree's selection, other current elements and a closed document set its buttons anew, the
// current document's change reads the tree again.
PalIndex *g_made = nullptr;
IxPallete *MadeIndexPalette(IModuleApp &) {
    return g_made;
}

TEST_F(PalIndexTest, TheModuleSelectsTheAnnouncedCatchwordsAndRefreshesForAnotherDocument) {
    g_made = palette.get();
    ModDokuUIPalettes makers;
    makers.makeIndexPalette = &MadeIndexPalette;
    testsupport::ScopedSlot<ModDokuUIPalettes> slot{ModDokuUIPalettesSlot, makers};
    ModDokuUI module;
    module.SetApp(&ui.app);
    ASSERT_EQ(module.CreatePalettes(), 0);
    ModDokuUIMsgEventReceiver receiver(module);
    const auto deliver = [&](int32_t id, IxStorageData &&message) {
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        ASSERT_EQ(writer.Write(message), 0);
        IxStorageReader reader(&buffer);
        EXPECT_EQ(receiver.OnMessage(id, reader), 0);
    };
    const auto selected = [&]() {
        ZTKeyArr numbers;
        ZTDiscard(palette->GetTreeData()->GetSelectedKeys(numbers), "none selected lists none");
        std::vector<int32_t> out;
        for (int32_t i = 0; i < numbers.GetCount(); ++i)
            out.push_back(numbers.GetAt(i));
        std::sort(out.begin(), out.end());
        return out;
    };
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(cwoKeyObj(kAehre, kGerman)), 0);
    ASSERT_EQ(keys.Add(cwoKeyObj(kBirne, kGerman)), 0);
    // Only catchwords the tree has read can be selected: their letters are opened first.
    ASSERT_GE(Item(Item(0, "a"), "Ähre"), 0);
    ASSERT_GE(Item(Item(0, "B"), "Birne"), 0);
    EXPECT_TRUE(selected().empty());
    deliver(1038, DataSetArrMessage(1038, keys));
    EXPECT_EQ(selected(), (std::vector<int32_t>{std::min(kAehre, kBirne), std::max(kAehre, kBirne)}));

    // Other current elements: the shown palette's assign button follows them at 1025; a closed
    // document (8) takes the buttons away once no database document is in front.
    const auto enabled = [&] {
        std::vector<bool> out;
        for (int32_t id :
             {view_pal_index::kNew, view_pal_index::kButton, view_pal_index::kAssign, view_pal_index::kDelete})
            out.push_back(palette->IsControlEnabled(id) != 0);
        return out;
    };
    Select({Item(Item(0, "B"), "Birne")});
    ASSERT_EQ(enabled(), (std::vector<bool>{true, true, false, true})) << "no current element";
    ZTObjArr products;
    ASSERT_EQ(products.Add(proKeyObj(kElement, kElementVariant)), 0);
    context->SetProducts(products);
    EXPECT_FALSE(palette->IsControlEnabled(view_pal_index::kAssign)) << "not before the message";
    deliver(1025, DataSetArrMessage(1025, products));
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true}));
    Document *const front = g_front;
    g_front = nullptr;
    deliver(8, KeyMessage(8, 0, 0));
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false}));
    g_front = front;

    // Another front document without a database document: the tree empties.
    g_front = nullptr;
    deliver(1000, KeyMessage(1000, 0, 0));
    EXPECT_EQ(Tree().GetChildCount(0), 0);
    g_made = nullptr;
}

} // namespace pal_index_test
