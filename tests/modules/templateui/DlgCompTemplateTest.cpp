// The component-template editor run modally in the headless host: its title and tabs by mode
// and type, the general tab first, OK following the name, overflow values out of order keeping
// it open with what the tabs wrote, and the working row the caller reads back after OK.
#include "base/core/container/LBArray2.h"
#include "datamodel/ktyData.h"
#include "datamodel/kypData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxWindowManager.h"
#include "managers/impl/IRasterMgr.h"
#include "modules/templateui/DlgCompTemplate.h"
#include "modules/templateui/PalCompTemplateGeneral.h"
#include "modules/templateui/PalCompTemplateLimit.h"
#include "modules/templateui/PalCompTemplateOverflowSettings.h"
#include "modules/templateui/PalImageTemplate.h"
#include "modules/templateui/PalPlhFormat.h"
#include "modules/templateui/TemplateDialogViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/modules/templateui/TemplateTabDoubles.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlg_comp_template_test {

using uidialoghost::Click;
using uidialoghost::Enabled;
using uitesthooks::kCancel;
using uitesthooks::kOk;

// The categories of text templates of every catalogue type.
class Rasters : public templatetabdoubles::RasterMgrDouble {
public:
    // Clears the list first, so that entries of an earlier call cannot stay in it, then offers one
    // category with key 11 for type 1. Other types get an empty list and 0, which means success
    // just like the 0 that Add returns.
    int32_t FillRasterCategoryList(const ktyKeyObj &, int16_t type, LBArray2 &names) override {
        names.Clear();
        return type == 1 ? names.Add(ZTWString(u"Headlines"), 11) : 0;
    }
};

using Factory = templatetabdoubles::RasterFactory<Rasters>;

// The title as the host's window shows it.
std::u16string TitleOf(IWindow *window) {
    // The pointer stays empty when the window has no title interface. The words returned then
    // match no expected title, so the comparison fails readably instead of the step crashing on a
    // null pointer.
    InterfacePtr<IWindowTitle> title(window, IWindowTitle::kDefaultIID);
    return title ? std::u16string(title->GetTitle().GetUTF16()) : u"no title";
}

// Members are destroyed in reverse order of declaration, so the alert slot, the factory and the
// texts go before the host. A dialog made in a test body is local to it and goes before them all.
class DlgCompTemplateTest : public ::testing::Test {
protected:
    // The alert record lives outside the fixture; without the clearing, alerts of an earlier test
    // would be counted in the next one.
    void SetUp() override {
        host.AddViews(TemplateDialogViewResources());
        uitesthooks::Alerts().clear();
    }
    // Null when no such window is found or it is of another class, so the steps also use it to ask
    // whether the dialog is still open.
    static DlgCompTemplate *Open() {
        return dynamic_cast<DlgCompTemplate *>(IxWindowManager::Get()->FindWindow(DlgCompTemplate::kWindowId));
    }
    // Has to run before DoModal, so that the dialog opens with these values. Mode 1 gets row key
    // 0, every other mode key 5. An ASSERT failing in here returns only from this helper, not from
    // the test that calls it.
    void Fill(DlgCompTemplate &dialog, int32_t mode, int16_t type, const char16_t *name) {
        dialog.SetMode(mode);
        kypData &row = dialog.GetRow();
        row.kyptyps = type;
        row.kypbezc = ZTWString(name);
        row.kypkeyi = mode == 1 ? 0 : 5;
        dialog.GetVariantType().kvtkeyi = 7;
        dialog.GetCatalogType().ktykeyi = 3;
        ASSERT_EQ(dialog.GetTemplateNames().Add(ZTWString(u"Price tag"), 1), 0);
        ASSERT_EQ(dialog.GetTemplateNames().Add(ZTWString(u"Logo block"), 2), 0);
    }

    uidialoghost::UiDialogHost host;
    shippedtexts::ShippedMessages texts{3, 30005};
    Factory factory;
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
};

// The step is handed over first and runs while DoModal below has the dialog open. It collects into
// locals captured by reference, most of which are compared after DoModal has returned.
TEST_F(DlgCompTemplateTest, ANewTextTemplateIsNamedAndItsOverflowOrderCheckedBeforeOk) {
    std::u16string title;
    std::vector<int32_t> tabs;
    int32_t firstTab = -1;
    std::vector<std::pair<std::string, bool>> ok;
    size_t alertsAfterFirstOk = 0;
    std::u16string rowNameWhileOpen;
    std::vector<int32_t> order;
    int32_t tabLimitFlag = -1, limitFlagAfterFirstOk = -2;
    host.Step([&](IWindow *window) {
        DlgCompTemplate *dialog = Open();
        ASSERT_NE(dialog, nullptr);
        title = TitleOf(window);
        // One 1 or 0 for each pointer, in the order general, asset and overflow tab; a null
        // pointer means that the tab was not made.
        tabs = {dialog->GetGeneral() != nullptr, dialog->GetImageTab() != nullptr, dialog->GetOverflowTab() != nullptr};
        ASSERT_NE(dialog->GetRider(), nullptr);
        EXPECT_EQ(dialog->GetRider()->GetTabCount(), 4) << "general, placeholder formats, limits, overflow";
        firstTab = dialog->GetFirstTab();
        // Notes whether OK is enabled right after each edit. The calls have to stay in the order
        // of the list compared at the end.
        auto state = [&](const std::string &what) { ok.emplace_back(what, Enabled(window, kOk)); };
        state("its name as given");
        hostsim::user::Type(window, view_pal_comp_template_general::kName, u"Logo block");
        state("the name of another template");
        hostsim::user::Type(window, view_pal_comp_template_general::kName, u"Of");
        state("two characters");
        hostsim::user::Type(window, view_pal_comp_template_general::kName, u"Offer");
        state("a new name");
        hostsim::user::Choose(window, view_pal_comp_template_general::kChannel, 1);
        ASSERT_NE(dialog->GetLimitTab(), nullptr);
        tabLimitFlag = dialog->GetLimitTab()->GetDefinition().textersMayLayout;
        // Makes the dialog's definition differ from the tab's by 7. If both are equal again after
        // the first OK, the value can only have come from the tab: with 1 in the tab, the dialog
        // holds 8 before the click and 1 after it.
        dialog->GetLimitDefinition().textersMayLayout = tabLimitFlag + 7;
        // Step 1 stored with its minimum 20 above its maximum 10.
        Click(window, kOk);
        // These values have to be read between the two clicks on OK: the first is refused, but by
        // then the tabs have already written into the row and the definition.
        alertsAfterFirstOk = uitesthooks::Alerts().size();
        limitFlagAfterFirstOk = dialog->GetLimitDefinition().textersMayLayout;
        rowNameWhileOpen = Open() ? Open()->GetRow().kypbezc.GetText() : u"closed";
        // The tabs in their order; the last one is the overflow tab.
        for (int32_t i = 0; i < 4; ++i) {
            // SelectTab takes a position while GetCurrentTab gives a window id, so the list shows
            // which tab stands where. The loop also leaves the overflow tab in front for the
            // typing below.
            ASSERT_TRUE(hostsim::user::SelectTab(window, view_comp_template::kRiderId, i));
            order.push_back(dialog->GetRider()->GetCurrentTab());
        }
        // With 30 the step runs from 20 to 30, which is in order, so the next OK is accepted.
        hostsim::user::Type(window, view_pal_comp_template_overflow_settings::kStep1Maximum, u"30");
        Click(window, kOk);
    });
    DlgCompTemplate dialog(&factory);
    // "Price tag" is both the row's own name and one of the names Fill lists as taken. OK is
    // enabled for it all the same, while "Logo block", the other listed name, disables it.
    Fill(dialog, 1, 1, u"Price tag");
    dialog.GetRow().kypovrc = ZTWString(u"2;20;10;0;;;");
    // A cancelled dialog returns 0 here too, so IsConfirmed has to tell whether OK was accepted.
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(title, u"New component template");
    EXPECT_EQ(tabs, (std::vector<int32_t>{1, 0, 1})) << "a text template has no asset tab";
    EXPECT_EQ(firstTab, PalCompTemplateGeneral::kWindowId);
    EXPECT_EQ(order,
              (std::vector<int32_t>{PalCompTemplateGeneral::kWindowId, PalPlhFormat::kWindowId,
                                    PalCompTemplateLimit::kWindowId, PalCompTemplateOverflowSettings::kWindowId}));
    EXPECT_EQ(ok, (std::vector<std::pair<std::string, bool>>{{"its name as given", true},
                                                             {"the name of another template", false},
                                                             {"two characters", false},
                                                             {"a new name", true}}));
    EXPECT_EQ(alertsAfterFirstOk, 1u) << "the order of minimum and maximum is told";
    EXPECT_EQ(rowNameWhileOpen, u"Offer") << "still open, with what the general tab wrote";
    EXPECT_EQ(limitFlagAfterFirstOk, tabLimitFlag) << "and the limit tab's definition taken before the check";
    ASSERT_EQ(dialog.IsConfirmed(), 1);
    const kypData &row = dialog.GetRow();
    EXPECT_EQ(std::u16string(row.kypbezc.GetText()), u"Offer");
    EXPECT_EQ((std::vector<int32_t>{row.kyppfls, row.kypifls, row.kypbfls}), (std::vector<int32_t>{1, 1, 0}));
    // Compares only the eight characters of "2;20;30;", the first field and step 1's minimum and
    // new maximum. What is written after them is left open.
    EXPECT_EQ(std::u16string(row.kypovrc.GetText()).substr(0, 8), u"2;20;30;");
}

TEST_F(DlgCompTemplateTest, TheModesTitlesAndTabsAndTheNoLocalFlag) {
    // The empty title and the -1 values match no case, so a step that never ran shows up as a
    // failure.
    struct Seen {
        std::u16string title;
        std::vector<int32_t> tabs;
        int32_t first = -1;
        int32_t variantType = -1;
    };
    // The three numbers stand for the general, asset and overflow tab, in the order the step
    // collects them. Type 3 in mode 2 expects {1, 1, 0}, so no overflow tab, while type 0 expects
    // all three.
    const struct {
        const char *what;
        int32_t mode;
        int16_t type;
        std::u16string title;
        std::vector<int32_t> tabs;
        int32_t first;
    } cases[] = {
        {"a new template of no type yet",
         1,
         0,
         u"New component template",
         {1, 1, 1},
         PalCompTemplateGeneral::kWindowId},
        {"an edited asset template", 2, 3, u"Edit component template", {1, 1, 0}, PalCompTemplateGeneral::kWindowId},
        {"read into a layout object", 4, 2, u"Read component template", {1, 0, 0}, PalCompTemplateGeneral::kWindowId},
        // Its placeholder-format tab is the only one there, and the one shown.
        {"placeholder formats only", 8, 1, u"Placeholder formats (Template)", {0, 0, 0}, PalPlhFormat::kWindowId},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Seen seen;
        // Each round hands over its own step, and the Cancel at its end closes the dialog so that
        // DoModal returns.
        host.Step([&](IWindow *window) {
            DlgCompTemplate *open = Open();
            ASSERT_NE(open, nullptr);
            seen.title = TitleOf(window);
            seen.tabs = {open->GetGeneral() != nullptr, open->GetImageTab() != nullptr,
                         open->GetOverflowTab() != nullptr};
            seen.first = open->GetFirstTab();
            seen.variantType = open->GetRow().kypkvtkeyi;
            Click(window, kCancel);
        });
        DlgCompTemplate dialog(&factory);
        Fill(dialog, c.mode, c.type, u"Layout block");
        // The row starts with 7, the key Fill also gives the dialog's variant type. The step must
        // see 0 while the dialog is still open, which shows that the key is cleared on opening and
        // not by OK.
        dialog.GetRow().kypkvtkeyi = 7;
        dialog.SetNoLocal(1);
        ASSERT_EQ(dialog.DoModal(), 0);
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.tabs, c.tabs);
        EXPECT_EQ(seen.first, c.first);
        EXPECT_EQ(seen.variantType, 0) << "a template that may not be local arrives global";
        EXPECT_EQ(dialog.IsConfirmed(), 0);
    }
}

} // namespace dlg_comp_template_test
