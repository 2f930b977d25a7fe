// The component-template editor's copy-text tab in the modal editor of a copy-text box template:
// names with their categories, at most one template of a category selected, moves inserting
// below the selected row and going back to their sorted place, Select All skipping conflicts,
// the order buttons, and the selected list the caller reads after OK.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/ktyData.h"
#include "datamodel/kypData.h"
#include "datamodel/rakData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxWindowManager.h"
#include "managers/impl/ICompTemplateMgr.h"
#include "managers/impl/IRakMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templateui/DlgCompTemplate.h"
#include "modules/templateui/PalCompTemplateChooseFTTemplates.h"
#include "modules/templateui/TemplateDialogViews.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/modules/templateui/TemplateTabDoubles.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pal_comp_template_ft_test {

using Tab = PalCompTemplateChooseFTTemplates;
using Names = std::vector<std::u16string>;
using uidialoghost::Click;
using uidialoghost::Enabled;
using uitesthooks::kOk;

// Keeps the order of the list, so a comparison with a Names value checks the positions of the rows
// as well as their texts.
Names NamesOf(const LBObjArr &list) {
    Names out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.push_back(selectionuser::Str(list.GetName(i)));
    return out;
}

// Component templates by (kypkeyi, kypkvtkeyi), each with its category.
class Templates : public ICompTemplateMgr {
public:
    explicit Templates(ZTUnknown *context) : context(context) {}
    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
    // Finds a row by the exact pair of keys and ignores the other two arguments. Template 105 is
    // stored under variant type 7, so (105, 7) finds it and (105, 0) gives null. The pointer
    // returned stays owned by the map.
    CompTemplate *GetCompTemplate(const kypKeyObj &key, int32_t, int32_t) override {
        auto found = rows.find({key.kypkeyi, key.kypkvtkeyi});
        return found == rows.end() ? nullptr : found->second.get();
    }
    // A second Put with the same pair replaces the entry and destroys the CompTemplate stored
    // before, so pointers handed out for it must not be used afterwards. Category 0 means the
    // template has none.
    void Put(int32_t key, int32_t variantType, int32_t category) {
        kypData row;
        row.kypkeyi = key;
        row.kypkvtkeyi = variantType;
        row.kyprakkeyi = category;
        rows[{key, variantType}] = std::make_unique<CompTemplate>(context, row, 0);
    }
    // Not owned. In this fixture it is the Factory that holds this object as a member, so it lives
    // at least as long.
    ZTUnknown *context;
    std::map<std::pair<int32_t, int32_t>, std::unique_ptr<CompTemplate>> rows;
};

// Supplies category names by key. The other loads and changes report success without touching
// their arguments.
class Categories : public IRakMgr {
public:
    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
    int32_t LoadKeysByKty(const ktyKeyObj &, ZTObjArr &) override { return 0; }
    int32_t LoadKeysByName(const ZTWString &, ZTObjArr &) override { return 0; }
    int32_t LoadByKty(const ktyKeyObj &, ZTObjArr &) override { return 0; }
    // Key 11 gives "Headlines" and every other key "Prices", 0 included. A tab that looked up
    // category 0 would therefore show "Note/Prices", and the expected plain "Note" proves that it
    // adds nothing for templates without a category.
    int32_t LoadByKey(const rakKeyObj &key, rakData &row) override {
        row.rakkeyi = key.rakkeyi;
        row.rakbezc = ZTWString(key.rakkeyi == 11 ? u"Headlines" : u"Prices");
        return 0;
    }
    int32_t InsertReturningKey(const rakData &, ZTObjArr &) override { return 0; }
    int32_t Update(int32_t, const rakData &) override { return 0; }
    int32_t DeleteByKty(const ktyKeyObj &) override { return 0; }
    int32_t DeleteMany(const ZTObjArr &) override { return 0; }
};

class Factory : public ZTUnknown {
public:
    int32_t GetClassId() const override { return 1; }
    int32_t HashValue() const override { return 1; }
    ZTObject *Clone() const override { return nullptr; }
    // The casts bring two unrelated member types to one base, which the conditional needs to have
    // a type at all. A manager that is found gets an AddRef for the asker, and any other interface
    // id gives null.
    ZTUnknown *QueryInterface(int32_t id) override {
        ZTUnknown *found = id == ICompTemplateMgr::kInterfaceId ? static_cast<ZTUnknown *>(&templates)
                           : id == IRakMgr::kInterfaceId        ? static_cast<ZTUnknown *>(&categories)
                                                                : nullptr;
        if (found)
            found->AddRef();
        return found;
    }
    // Receives the factory while that is still being constructed, which works because the
    // constructor of Templates just stores the pointer.
    Templates templates{this};
    Categories categories;
};

// Clicks on the tab's lists as the host's list widgets report them; the tab made their widgets.
using Lists = templatetabdoubles::ListClicks;

class PalCompTemplateChooseFTTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The dialog's views have to be known to the host before Run opens the editor.
        host.AddViews(TemplateDialogViewResources());
        // The recorded alerts are not a member of the fixture, so those of an earlier test are
        // dropped here.
        uitesthooks::Alerts().clear();
        // Two headlines, one price, two without category; 105 is local to variant type 7.
        factory.templates.Put(101, 0, 11);
        factory.templates.Put(102, 0, 11);
        factory.templates.Put(103, 0, 12);
        factory.templates.Put(104, 0, 0);
        factory.templates.Put(105, 7, 0);
        // Deliberately unsorted and without categories: the order and the "/Headlines" endings
        // seen later come from the tab. 105 is not offered here; the second test passes it in as
        // already selected.
        const std::pair<const char16_t *, int32_t> available[] = {
            {u"Title", 101}, {u"banner", 102}, {u"Price", 103}, {u"Note", 104}};
        for (const auto &[name, key] : available)
            ASSERT_EQ(this->available.Add(ZTWString(name), kypKeyObj(key, 0)), 0);
    }
    // The caller offers what is not selected already.
    void LeaveOut(int32_t key) {
        // Has to run before Run, which hands the available list to the dialog. The key is looked
        // up with variant type 0, the one SetUp stored it with.
        const int32_t at = available.FindKey(kypKeyObj(key, 0));
        ASSERT_GE(at, 0);
        available.DeleteAt(at);
    }
    // Looks the dialog up by its window id, so it finds the tab only while the editor is open.
    // Null means that no such window is there or that it is of another class.
    static Tab *TabOf() {
        auto *dialog = dynamic_cast<DlgCompTemplate *>(IxWindowManager::Get()->FindWindow(DlgCompTemplate::kWindowId));
        return dialog ? dialog->GetCopyTextTab() : nullptr;
    }
    // Runs the editor of a stored copy-text box template with the lists; the step acts.
    void Run(const LBObjArr &selected, const std::function<void(IWindow *, Tab &)> &act) {
        // The step is registered before DoModal, which does not return until the dialog closes. So
        // act has to end with a click on OK or Cancel, as both tests do.
        host.Step([&](IWindow *window) {
            Tab *tab = TabOf();
            ASSERT_NE(tab, nullptr);
            ASSERT_TRUE(hostsim::user::SelectTab(window, view_comp_template::kRiderId, 1));
            act(window, *tab);
        });
        // Kept in the fixture rather than in a local, because the tests ask the dialog for its
        // result and its confirmation after Run has returned.
        dialog = std::make_unique<DlgCompTemplate>(&factory);
        dialog->SetMode(2);
        dialog->GetRow().kypkeyi = 5;
        dialog->GetRow().kyptyps = 4;
        dialog->GetRow().kypbezc = ZTWString(u"Offer box");
        // The context's variant type. The local template 105 is stored under the same 7, which is
        // what lets its category be found.
        dialog->GetVariantType().kvtkeyi = 7;
        ASSERT_EQ(dialog->SetCopyTextTemplates(available, selected), 0);
        ASSERT_EQ(dialog->DoModal(), 0);
    }
    // Gives 1 for enabled and 0 for disabled in the order add, remove, add all, up, down, remove
    // all. For example {0, 0, 1, 0, 0, 0} means that Select All alone can be clicked.
    std::vector<int32_t> Buttons(IWindow *window) {
        std::vector<int32_t> out;
        for (const int32_t id :
             {view_pal_comp_template_choose_ft_templates::kAdd, view_pal_comp_template_choose_ft_templates::kRemove,
              view_pal_comp_template_choose_ft_templates::kAddAll, view_pal_comp_template_choose_ft_templates::kUp,
              view_pal_comp_template_choose_ft_templates::kDown,
              view_pal_comp_template_choose_ft_templates::kRemoveAll})
            out.push_back(Enabled(window, id) ? 1 : 0);
        return out;
    }

    uidialoghost::UiDialogHost host;
    shippedtexts::ShippedMessages texts{3, 30005};
    Factory factory;
    LBObjArr available;
    // Declared after the factory and the host, so it is destroyed before them; it was built with a
    // pointer to the factory.
    std::unique_ptr<DlgCompTemplate> dialog;
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
};

TEST_F(PalCompTemplateChooseFTTemplatesTest, OneTemplateOfACategoryIsSelectedAndOkGivesTheUsersOrder) {
    // Filled inside the step while the dialog is open and compared after it has closed, when its
    // lists and buttons can no longer be read.
    Names shown, afterMove, availableAfterMove, afterAll, availableAfterAll, afterUp;
    std::vector<int32_t> atStart, withSameCategory, withTwoSelected, onFirst, onLast;
    std::vector<int32_t> listWidths, columnWidths;
    Run(LBObjArr(), [&](IWindow *window, Tab &tab) {
        Lists screen{window};
        for (const int32_t id : {view_pal_comp_template_choose_ft_templates::kAvailable,
                                 view_pal_comp_template_choose_ft_templates::kSelected}) {
            int32_t left = 0, top = 0, right = 0, bottom = 0;
            tab.GetControlManager().FindControl(id)->GetFrame(left, top, right, bottom);
            // Applies the rule expected of the column: the width of the frame, but never less than
            // 100. A list 80 wide would give 100, one 240 wide gives 240.
            listWidths.push_back(std::max(right - left, 100));
        }
        // Same order as the frames above, available before selected, since the two vectors are
        // compared element by element.
        for (const auto *data : {&tab.GetAvailableData(), &tab.GetSelectedData()})
            columnWidths.push_back(const_cast<CompTemplateChooseFTTemplatesData *>(data)->GetColumnWidth(
                CompTemplateChooseFTTemplatesData::kColumnId));
        shown = selectionuser::Rows(window, view_pal_comp_template_choose_ft_templates::kAvailable);
        atStart = Buttons(window);
        // "Title/Headlines" moves; "banner/Headlines" is then of a selected category.
        screen.ClickRow(view_pal_comp_template_choose_ft_templates::kAvailable, 3);
        Click(window, view_pal_comp_template_choose_ft_templates::kAdd);
        afterMove = NamesOf(tab.GetSelectedData().GetEntries());
        availableAfterMove = NamesOf(tab.GetAvailableData().GetEntries());
        screen.ClickRow(view_pal_comp_template_choose_ft_templates::kAvailable, 0);
        withSameCategory = Buttons(window);
        // Select All takes the price and the note, skipping the second headline; nothing of
        // the selected list is selected, so they go to the end in reverse order.
        Click(window, view_pal_comp_template_choose_ft_templates::kAddAll);
        afterAll = NamesOf(tab.GetSelectedData().GetEntries());
        availableAfterAll = NamesOf(tab.GetAvailableData().GetEntries());
        // The selected list now holds title, price and note. Its first row can move down but not
        // up, its last row up but not down.
        screen.ClickRow(view_pal_comp_template_choose_ft_templates::kSelected, 0);
        onFirst = Buttons(window);
        screen.ClickRow(view_pal_comp_template_choose_ft_templates::kSelected, 2);
        onLast = Buttons(window);
        // Moves the note from row 2 to row 1, above the price.
        Click(window, view_pal_comp_template_choose_ft_templates::kUp);
        afterUp = NamesOf(tab.GetSelectedData().GetEntries());
        // The note is still selected after its move, so this makes two selected rows. With the
        // title alone selected, Down would be enabled.
        screen.CtrlClickRow(view_pal_comp_template_choose_ft_templates::kSelected, 0);
        withTwoSelected = Buttons(window);
        Click(window, kOk);
    });
    EXPECT_EQ(columnWidths, listWidths) << "the name column as wide as its list, at least 100";
    // Keeps the comparison above meaningful: if the lists were narrower than 100, a column fixed
    // at 100 would pass it too.
    EXPECT_GT(listWidths[0], 100) << "the fixture's lists are wider than the minimum";
    // The lower-case "banner" comes first, so the sort ignores case; by character code it would
    // follow "Title".
    EXPECT_EQ(shown, (Names{u"banner/Headlines", u"Note", u"Price/Prices", u"Title/Headlines"}))
        << "by name, the category after the name";
    EXPECT_EQ(atStart, (std::vector<int32_t>{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(afterMove, (Names{u"Title/Headlines"}));
    EXPECT_EQ(availableAfterMove, (Names{u"banner/Headlines", u"Note", u"Price/Prices"}));
    EXPECT_EQ(withSameCategory, (std::vector<int32_t>{0, 0, 1, 0, 0, 1})) << "the headline's category is taken";
    EXPECT_EQ(afterAll, (Names{u"Title/Headlines", u"Price/Prices", u"Note"}));
    EXPECT_EQ(availableAfterAll, (Names{u"banner/Headlines"}));
    // Select All is off as well: the banner is all that is left, and its category is taken by the
    // title.
    EXPECT_EQ(onFirst, (std::vector<int32_t>{0, 1, 0, 0, 1, 1}));
    EXPECT_EQ(onLast, (std::vector<int32_t>{0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(afterUp, (Names{u"Title/Headlines", u"Note", u"Price/Prices"}));
    EXPECT_EQ(withTwoSelected, (std::vector<int32_t>{0, 1, 0, 0, 0, 1}));
    LBObjArr result;
    ASSERT_EQ(dialog->GetSelectedCopyTextTemplates(result), 0);
    // The caller gets the names with their categories and in the order made with Up, although it
    // passed them in without either.
    EXPECT_EQ(NamesOf(result), (Names{u"Title/Headlines", u"Note", u"Price/Prices"}));
}

TEST_F(PalCompTemplateChooseFTTemplatesTest, MovesInsertBelowTheSelectedRowAndGoBackToTheirPlace) {
    LBObjArr selected;
    // The caller's order is kept for selected templates: "Local note" stays above "Price" for as
    // long as the list is not changed.
    ASSERT_EQ(selected.Add(ZTWString(u"Local note"), kypKeyObj(105, 7)), 0);
    ASSERT_EQ(selected.Add(ZTWString(u"Price"), kypKeyObj(103, 0)), 0);
    LeaveOut(103);
    Names initially, afterInsert, backAvailable, afterRemoveAll;
    std::vector<int32_t> noteBlocked;
    Run(selected, [&](IWindow *window, Tab &tab) {
        Lists screen{window};
        initially = NamesOf(tab.GetAvailableData().GetEntries());
        // The local note found under the context's variant type takes "no category".
        screen.ClickRow(view_pal_comp_template_choose_ft_templates::kAvailable, 1);
        // Row 1 is "Note". It has category 0 like the selected local note, so adding it must be
        // off.
        noteBlocked = Buttons(window);
        // With the local note selected, the title goes right below it.
        screen.ClickRow(view_pal_comp_template_choose_ft_templates::kSelected, 0);
        // This click leaves the row in the other list selected. Otherwise the title would go to
        // the end, below the price, as in the test above.
        screen.ClickRow(view_pal_comp_template_choose_ft_templates::kAvailable, 2);
        Click(window, view_pal_comp_template_choose_ft_templates::kAdd);
        afterInsert = NamesOf(tab.GetSelectedData().GetEntries());
        screen.ClickRow(view_pal_comp_template_choose_ft_templates::kSelected, 1);
        Click(window, view_pal_comp_template_choose_ft_templates::kRemove);
        backAvailable = NamesOf(tab.GetAvailableData().GetEntries());
        Click(window, view_pal_comp_template_choose_ft_templates::kRemoveAll);
        afterRemoveAll = NamesOf(tab.GetSelectedData().GetEntries());
        // The bar separates two snapshots in one vector: the three names after the single removal
        // and the five after Remove All.
        backAvailable.push_back(u"|");
        for (const auto &name : NamesOf(tab.GetAvailableData().GetEntries()))
            backAvailable.push_back(name);
        Click(window, uitesthooks::kCancel);
    });
    EXPECT_EQ(initially, (Names{u"banner/Headlines", u"Note", u"Title/Headlines"}));
    EXPECT_EQ(noteBlocked[0], 0) << "two templates without category cannot both be selected";
    EXPECT_EQ(afterInsert, (Names{u"Local note", u"Title/Headlines", u"Price/Prices"}));
    EXPECT_EQ(backAvailable, (Names{u"banner/Headlines", u"Note", u"Title/Headlines", u"|", u"banner/Headlines",
                                    u"Local note", u"Note", u"Price/Prices", u"Title/Headlines"}))
        << "each back at its sorted place";
    EXPECT_TRUE(afterRemoveAll.empty());
    // Cancel leaves the dialog unconfirmed even though templates were moved before it.
    EXPECT_EQ(dialog->IsConfirmed(), 0);
}

} // namespace pal_comp_template_ft_test
