// The document chooser's selection state: the variant popup's top and selected variants (group
// members indented under their head, a keyless entry standing for every entry), the records OK
// collects from tree, variant, pagination and list, and a chooser whose record fails leaving no
// partial list behind.
#include "modules/docpalette/DlgSelectDoc.h"
#include "app/core/AppTxtHand.h"
#include "base/core/misc/ZTTextHandler.h"
#include "tests/host/ui/controls/ControlsHost.h"
#include "tests/host/ui/dialogs/DialogHost.h"
#include "ix/core/IxPlugin.h"
#include "modules/batch/BatchChooserViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/DemoSession.h"
#include "tests/support/KeyList.h"

#include <gtest/gtest.h>

#include <vector>

namespace dlg_select_doc_test {

std::vector<int32_t> KeysOf(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

void Fill(LBArray2 &entries, std::initializer_list<std::pair<const char16_t *, int32_t>> rows) {
    for (const auto &row : rows)
        EXPECT_EQ(entries.Add(ZTWString(row.first), row.second), 0);
}

using testsupport::KeyList;

// Fails on the record of the second document, as a chooser whose document is locked does.
class FailingChooser : public DlgSelectDoc {
public:
    FailingChooser() : DlgSelectDoc(nullptr, kModePlain, kTitleSelectDocument) {}
    int32_t FillDocParam(int32_t index, DocParam &param, int32_t command) override {
        ++calls;
        return index == 1 ? kDocumentLocked : DlgSelectDoc::FillDocParam(index, param, command);
    }
    int32_t calls = 0;
};

class DlgSelectDocTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(f.Add(controlshost::kPanel, 0xAD005, PMRect(0, 0, 0, 0)), nullptr); }
    controlshost::ControlsHost f;
    dialoghost::TextPlugin plugin;
};

TEST_F(DlgSelectDocTest, TheVariantSelectionFindsItsHeadAndKeylessEntriesStandForAll) {
    LBArray2 entries;
    Fill(entries,
         {{u"Spring", 10}, {u"  Spring DE", 11}, {u"  Spring FR", 12}, {u":-", 0}, {u"Autumn", 20}, {u"  Autumn", 20}});
    const struct {
        int32_t index;
        int32_t selected;
        int32_t top;
        std::vector<int32_t> selectedKeys;
        std::vector<int32_t> topKeys;
    } cases[] = {
        {0, 10, 10, {10}, {10}},
        {2, 12, 10, {12}, {10}},
        {1, 11, 10, {11}, {10}},
        {4, 20, 20, {20}, {20}},
        {5, 20, 20, {20}, {20}},
        // The separator has no key: it means every entry, its head is itself.
        {3, 0, 0, {10, 11, 12, 0, 20}, {10, 11, 12, 20}},
        {-1, 0, 0, {}, {}},
        {6, 0, 0, {}, {}},
    };
    DlgSelectDoc dialog(nullptr, DlgSelectDoc::kModePlain, DlgSelectDoc::kTitleSelectDocument);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        dialog.SetVariantEntries(entries, c.index);
        EXPECT_EQ(dialog.GetSelectedVariantKey(), c.selected);
        EXPECT_EQ(dialog.GetTopVariantKey(), c.top);
        EXPECT_EQ(KeysOf(dialog.GetSelectedVariantKeys()), c.selectedKeys);
        EXPECT_EQ(KeysOf(dialog.GetTopVariantKeys()), c.topKeys);
    }
    // An indented first entry has nothing above it: the walk ends there.
    LBArray2 members;
    Fill(members, {{u"  Lone member", 33}, {u"  Next", 34}});
    dialog.SetVariantEntries(members, 1);
    EXPECT_EQ(dialog.GetTopVariantKey(), 33);
}

TEST_F(DlgSelectDocTest, OkCollectsOneRecordPerSelectedDocumentFromTheChoosersState) {
    DlgSelectDoc dialog(nullptr, DlgSelectDoc::kModePlain, DlgSelectDoc::kTitleSelectDocument);
    EXPECT_EQ(dialog.GetWindowId(), DlgSelectDoc::kWindowId);
    EXPECT_EQ(dialog.GetClassName(), ZTWString(u"DlgSelectDoc"));
    dialog.SetTreeSelection(1, 2, 3, 4, 5);
    LBArray2 variants, paginations;
    Fill(variants, {{u"Spring", 10}, {u"  Spring DE", 11}});
    Fill(paginations, {{u"Main", 7}, {u"Second", 8}});
    dialog.SetVariantEntries(variants, 1);
    dialog.SetPaginationEntries(paginations, 1);
    EXPECT_FALSE(dialog.IsActionAllowed(DlgSelectDoc::kCommandOk));
    dialog.SetSelectedDocuments(KeyList({101, 100}));
    for (int32_t command : {DlgSelectDoc::kCommandOk, DlgSelectDoc::kCommandApply})
        EXPECT_TRUE(dialog.IsActionAllowed(command));
    EXPECT_FALSE(dialog.IsActionAllowed(5));

    // An old list in the target goes; the records come as copies, in list order.
    DocParamArr results;
    auto *stale = new DocParam();
    ASSERT_EQ(results.Add(stale), 0);
    dialog.OnOk();
    EXPECT_EQ(dialog.IsConfirmed(), 1);
    ASSERT_EQ(dialog.GetResults(results), 0);
    ASSERT_EQ(results.GetCount(), 2);
    const int32_t documents[] = {101, 100};
    for (int32_t i = 0; i < 2; ++i) {
        const DocParam &p = *results.At(i);
        EXPECT_EQ(p._nDokKey, documents[i]);
        EXPECT_EQ(p._nKtyKey, 1);
        EXPECT_EQ(p._nKatKey, 2);
        EXPECT_EQ(p._nKavKey, 10);
        EXPECT_EQ(p._nContentKavKey, 11);
        EXPECT_EQ(p._nAquKavKey, 11);
        EXPECT_EQ(p._nPavKey, 8);
    }
    for (int32_t i = 0; i < results.GetCount(); ++i)
        delete results.At(i);
}

// A chooser with its own variant entries, as derived choosers may build them.
class OwnVariants : public DlgSelectDoc {
public:
    explicit OwnVariants(IModuleApp *app) : DlgSelectDoc(app, kModePlain, kTitleSelectDocument) {}
    int32_t FillVariantList(int32_t catalog, const ZTObjArr &documents, LBArray2 &entries) override {
        asked.push_back(catalog);
        documentsSeen = documents.GetCount();
        return entries.Add(ZTWString(u"Own"), 77);
    }
    std::vector<int32_t> asked;
    int32_t documentsSeen = -1;
};

// Another folio version chosen fills the variant popup again, through the chooser's own variant
// list, and reads its selection.
class DlgSelectDocEventsTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ui.app.factory = &factory;
    }
    uidialoghost::AppDialogHost ui;
};

// The plain chooser adds no page to its rider: the rider is hidden while it runs, list and tree
// reach over its place, and the close shows it again.
TEST_F(DlgSelectDocEventsTest, AnEmptyRiderMakesRoomForListAndTreeUntilTheClose) {
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, BatchChooserViewResources());
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    struct Shipped {
        ZTTextHandler *before = ZTGetApplicationTextHandler();
        explicit Shipped(ZTTextHandler *texts) { ZTSetApplicationTextHandler(texts); }
        ~Shipped() { ZTSetApplicationTextHandler(before); }
    } shipped{&texts};
    DlgSelectDoc dialog(&ui.app, DlgSelectDoc::kModePlain, DlgSelectDoc::kTitleSelectDocument);
    IxWindow &window = dialog;
    const auto frameOf = [&](int32_t id) {
        IxControl *control = window.GetControlManager().FindControl(id);
        std::vector<int32_t> f(4, 0);
        if (control)
            control->GetFrame(f[0], f[1], f[2], f[3]);
        return f;
    };
    const auto riderShown = [&] {
        IxControl *rider = window.GetControlManager().FindControl(view_select_doc::kRiderId);
        return rider && rider->IsVisible() != 0;
    };
    std::vector<int32_t> list, tree, rider, tags;
    std::u16string okText;
    bool shownWhileOpen = true, shownAfter = false;
    ui.Step([&](IWindow *shown) {
        // OK and Cancel are the chooser's own buttons, tagged 10, OK labelled "OK".
        for (const int32_t id : {dialog.GetOkButtonId(), dialog.GetCancelButtonId()}) {
            const IxControl *button = window.GetControlManager().FindControl(id);
            tags.push_back(button ? button->GetTag() : -1);
        }
        okText = uidialoghost::TextOf(shown, dialog.GetOkButtonId());
        list = frameOf(view_select_doc::kListId);
        tree = frameOf(view_select_doc::kTreeId);
        rider = frameOf(view_select_doc::kRiderId);
        shownWhileOpen = riderShown();
        dialog.OnCancel();
        shownAfter = riderShown();
    });
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    ASSERT_EQ(rider.size(), 4u);
    ASSERT_GT(rider[3], 0);
    EXPECT_FALSE(shownWhileOpen);
    EXPECT_GT(list[3], rider[1]) << "the list reaches over the rider's place";
    EXPECT_GT(tree[3], rider[1]);
    EXPECT_TRUE(shownAfter);
    EXPECT_EQ(tags, (std::vector<int32_t>{10, 10}));
    EXPECT_EQ(okText, u"OK");
}

TEST_F(DlgSelectDocEventsTest, AnotherFolioVersionFillsTheVariantPopupThroughTheChoosersVariantList) {
    OwnVariants dialog(&ui.app);
    dialog.CreateControls();
    dialog.InitControls();
    ASSERT_NE(dialog.GetListData(), nullptr);
    dialog.asked.clear();
    dialog.SetTreeSelection(1, 2, 0, 0, 0);
    LBArray2 paginations;
    Fill(paginations, {{u"Main", 7}, {u"Second", 8}});
    dialog.SetPaginationEntries(paginations, 1);
    dialog.OnControlEvent(view_select_doc::kPaginationPopupId, DlgSelectDoc::kSelectionChangedEvent);
    EXPECT_EQ(dialog.asked, std::vector<int32_t>{2});
    EXPECT_EQ(dialog.documentsSeen, 0) << "the list's selection, read anew";
    EXPECT_EQ(dialog.GetSelectedVariantKey(), 77);
    EXPECT_EQ(dialog.GetTopVariantKey(), 77);
}

TEST_F(DlgSelectDocTest, ARecordThatFailsKeepsTheDialogOpenWithoutResults) {
    FailingChooser dialog;
    dialog.SetSelectedDocuments(KeyList({100, 101, 102}));
    dialog.OnOk();
    EXPECT_EQ(dialog.calls, 2);
    EXPECT_EQ(dialog.IsConfirmed(), 0);
    DocParamArr results;
    ASSERT_EQ(dialog.GetResults(results), 0);
    EXPECT_EQ(results.GetCount(), 0);
}

} // namespace dlg_select_doc_test
