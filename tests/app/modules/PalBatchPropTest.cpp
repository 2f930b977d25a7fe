// The batch print's settings tab on widgets of the headless host: the options shown, the popup's
// choice becoming the visible boxes, "Colors..." only for the black boxes, the check boxes
// writing their options.
#include "app/modules/PalBatchProp.h"
#include "app/core/ModColor.h"
#include "app/ui/DlgSelect2Lists.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/ScopedSlot.h"
#include "base/core/container/ZTKeyArr.h"
#include "host/core/IxWindowImpl.h"
#include "host/ui/controls/InWidgetIds.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxPopup.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "tests/host/ui/controls/ControlsHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace pal_batch_prop_test {

using controlshost::ControlsHost;

// Checks the batch print's settings tab and the colour lists behind its button. The fixture puts
// the widgets on a headless panel, ties a PalBatchProp to it and sets its controls up by hand. The
// tests change a widget, dispatch the matching notification to the tab's control and read the
// outcome from GetOptions or from the controls. The colour tests do without the fixture: two call
// the static list functions directly, and the last runs the chooser dialog against the colour list
// of a ModColor module.
class PalBatchPropTest : public ::testing::Test {
protected:
    void SetUp() override {
        const struct {
            ClassID kind;
            int32_t id;
        } widgets[] = {
            {controlshost::kCheckBox, view_pal_batch_prop::kHideNonComponents},
            {controlshost::kCheckBox, view_pal_batch_prop::kIndividualSettings},
            {controlshost::kCheckBox, view_pal_batch_prop::kIgnoreMissingFonts},
            {controlshost::kPopup, view_pal_batch_prop::kBoxesPopup},
            {controlshost::kButton, view_pal_batch_prop::kColorsButton},
            {controlshost::kStaticText, view_pal_batch_prop::kBoxesLabel},
            {controlshost::kStaticText, view_pal_batch_prop::kColorsLabel},
            {controlshost::kCheckBox, view_pal_batch_prop::kAllLayoutVariants},
        };
        // Widgets are 20 high and placed every 25, so their frames never overlap: 0 to 20, 25 to
        // 45, and the last 175 to 195.
        int32_t top = 0;
        for (const auto &w : widgets) {
            ASSERT_NE(ui.Add(w.kind, w.id, PMRect(0, top, 200, top + 20)), nullptr);
            top += 25;
        }
        tab = std::make_unique<PalBatchProp>();
        ASSERT_NE(tab->GetImpl(), nullptr);
        // The tab gets its panel before it creates its controls, and the controls are initialised
        // and attached only after that; the tests call InitControls once all of this is done.
        tab->GetImpl()->SetHostObject(ui.panel.get());
        tab->CreateControls();
        // As the host's observer sets the controls up once the panel is there.
        IxControlManager &controls = tab->GetControlManager();
        // One control for each row of the widget table. The assertion stops the test if the tab
        // and the table no longer agree.
        ASSERT_EQ(controls.GetCount(), 8);
        for (int32_t i = 0; i < controls.GetCount(); ++i) {
            controls.GetAt(i)->GetImpl()->Init();
            controls.GetAt(i)->GetImpl()->SetAttached(1);
        }
    }
    void TearDown() override {
        // The checks cover a SetUp that stopped at an assertion before the tab existed. The tab
        // lets go of the panel before it is destroyed.
        if (tab && tab->GetImpl())
            tab->GetImpl()->SetHostObject(nullptr);
        tab.reset();
    }
    // Finds the tab's own control object, while Widget finds the host's view with the same id.
    // Tests act on the widget and dispatch to the control.
    IxControl *Control(int32_t id) { return tab->GetControlManager().FindControl(id); }
    IControlView *Widget(int32_t id) {
        InterfacePtr<IPanelControlData> panel(ui.panel.get(), IPanelControlData::kDefaultIID);
        return panel ? panel->FindWidget(id, 9) : nullptr;
    }
    bool Ticked(int32_t id) {
        InterfacePtr<ITriStateControlData> state = ControlsHost::Face<ITriStateControlData>(Widget(id));
        // State 2 is ticked and 0 is not, as the check box test sets them. A missing widget also
        // reads as not ticked.
        return state && state->GetState() == 2;
    }
    // Selects the entry in the host's popup, then dispatches the change to the tab as a user's
    // choice would. A failed assertion here leaves only this helper, not the calling test.
    void Choose(int32_t index) {
        InterfacePtr<IListSelection> selection =
            ControlsHost::Face<IListSelection>(Widget(view_pal_batch_prop::kBoxesPopup));
        ASSERT_TRUE(selection);
        selection->Select(index, 1, 0);
        EXPECT_EQ(ControlsHost::Dispatch(Control(view_pal_batch_prop::kBoxesPopup), view_pal_batch_prop::kBoxesPopup,
                                         kInStringListProtocol, kInPopupChanged),
                  1);
    }

    // Declared before tab, so the panel outlives the tab even without the reset in TearDown.
    ControlsHost ui;
    std::unique_ptr<PalBatchProp> tab;
};

TEST_F(PalBatchPropTest, TheTabShowsTheOptionsAndThePopupSetsTheVisibleBoxes) {
    // A reference to the tab's own options, so the later checks see what the controls write.
    BatchProp &options = tab->GetOptions();
    // Set before InitControls, so that the popup has to find the entry for 23, which is index 3.
    options._nVisibleBoxes = 23;
    options._nIndividualPrintSettings = 1;
    options._nPrintAllLayoutVariants = 1;
    tab->InitControls();
    tab->UpdateControls();
    // The five entries in their order, each keyed by its value.
    const LBArray2 &entries = tab->GetBoxEntries();
    ASSERT_EQ(entries.GetCount(), 5);
    const int32_t values[] = {55, 49, 50, 23, 39};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(entries.GetKeyAt(i), values[i]) << i;
    auto *popup = static_cast<IxPopup *>(Control(view_pal_batch_prop::kBoxesPopup));
    EXPECT_EQ(popup->GetSelectedIndex(), 3) << "only black boxes";
    EXPECT_FALSE(Ticked(view_pal_batch_prop::kHideNonComponents));
    EXPECT_TRUE(Ticked(view_pal_batch_prop::kIndividualSettings));
    EXPECT_FALSE(Ticked(view_pal_batch_prop::kIgnoreMissingFonts));
    EXPECT_TRUE(Ticked(view_pal_batch_prop::kAllLayoutVariants));
    EXPECT_EQ(Control(view_pal_batch_prop::kColorsButton)->IsVisible(), 1) << "black boxes: the colours can be chosen";

    // Starts with index 4 because 3 is already selected. Index 3 comes between others, so the
    // button is seen to hide, appear and hide again. By value, 55 = 32 + 23, 49 = 32 + 17, 50 = 32
    // + 18 and 39 = 32 + 7 contain 32, and 23 does not.
    const struct {
        int32_t index;
        int32_t value;
        int32_t colors;
    } choices[] = {{4, 39, 0}, {0, 55, 0}, {1, 49, 0}, {3, 23, 1}, {2, 50, 0}};
    for (const auto &c : choices) {
        Choose(c.index);
        EXPECT_EQ(options._nVisibleBoxes, c.value) << c.index;
        // Every choice but the black boxes keeps the coloured boxes (bit 32).
        EXPECT_EQ(Control(view_pal_batch_prop::kColorsButton)->IsVisible(), c.colors) << c.index;
    }
}

TEST_F(PalBatchPropTest, AValueOfNoEntryStaysWhileTheFirstEntryShows) {
    tab->GetOptions()._nVisibleBoxes = 7;
    tab->InitControls();
    EXPECT_EQ(static_cast<IxPopup *>(Control(view_pal_batch_prop::kBoxesPopup))->GetSelectedIndex(), 0);
    // Showing the first entry must not write it back; otherwise 7 would have become 55.
    EXPECT_EQ(tab->GetOptions()._nVisibleBoxes, 7);
}

TEST_F(PalBatchPropTest, EachCheckBoxWritesItsOption) {
    tab->InitControls();
    const struct {
        int32_t id;
        // A pointer to member lets the loop check exactly the option that belongs to each box.
        int32_t BatchProp::*option;
    } boxes[] = {
        {view_pal_batch_prop::kHideNonComponents, &BatchProp::_nHideNonComponents},
        {view_pal_batch_prop::kIndividualSettings, &BatchProp::_nIndividualPrintSettings},
        {view_pal_batch_prop::kIgnoreMissingFonts, &BatchProp::_nIgnoreMissingFonts},
        {view_pal_batch_prop::kAllLayoutVariants, &BatchProp::_nPrintAllLayoutVariants},
    };
    for (const auto &b : boxes) {
        InterfacePtr<ITriStateControlData> state = ControlsHost::Face<ITriStateControlData>(Widget(b.id));
        ASSERT_TRUE(state);
        // The widget's state and the notification are separate steps: ticking is reported with
        // kPressedChange, clearing further down with kInChangeFalse.
        state->SetState(2, 1, 0);
        EXPECT_EQ(ControlsHost::Dispatch(Control(b.id), b.id, kInTriStateProtocol, hostid::kPressedChange), 1);
        // The option holds 1 for a ticked box, not the widget's state 2.
        EXPECT_EQ(tab->GetOptions().*b.option, 1) << b.id;
        state->SetState(0, 1, 0);
        EXPECT_EQ(ControlsHost::Dispatch(Control(b.id), b.id, kInTriStateProtocol, kInChangeFalse), 1);
        EXPECT_EQ(tab->GetOptions().*b.option, 0) << b.id;
    }
}

// The colour chooser's sides: document colours not chosen on the left; every chosen colour on the
// right, also one the front document lacks, and a document colour already chosen only there.
TEST(PalBatchPropColors, TheChooserListsDocumentColoursLeftAndChosenOnesRight) {
    using Names = std::vector<std::u16string>;
    using Keys = std::vector<int32_t>;
    // The sides hold keys of the combined list, which counts from 1 with the document's colours
    // first. In the second case Red is 1 and Spot 5 is 2, so the chosen order Spot 5, Red gives 2,
    // 1 on the right and nothing on the left.
    const struct {
        Names document, chosen;
        Names all;
        Keys left, right;
    } cases[] = {
        {{u"Red", u"Blue", u"Black"}, {u"Blue"}, {u"Red", u"Blue", u"Black"}, {1, 3}, {2}},
        {{u"Red"}, {u"Spot 5", u"Red"}, {u"Red", u"Spot 5"}, {}, {2, 1}},
        {{}, {u"Spot 5"}, {u"Spot 5"}, {}, {1}},
        {{u"Red", u"Blue"}, {}, {u"Red", u"Blue"}, {1, 2}, {}},
    };
    for (const auto &c : cases) {
        // Document and chosen colours are each numbered from 1 on their own, so equal keys do not
        // mean equal colours. In the second case Spot 5 has key 1 among the chosen and Red has key
        // 1 in the document; only the names can match them.
        LBArray2 document, chosen, all;
        for (const auto &name : c.document)
            ASSERT_EQ(document.Add(ZTWString(name.c_str()), document.GetCount() + 1), 0);
        for (const auto &name : c.chosen)
            ASSERT_EQ(chosen.Add(ZTWString(name.c_str()), chosen.GetCount() + 1), 0);
        ZTKeyArr left, right;
        ASSERT_EQ(PalBatchProp::BuildColorChoice(document, chosen, all, left, right), 0);
        Names names;
        for (int32_t i = 0; i < all.GetCount(); ++i) {
            names.emplace_back(all.GetTextAt(i)->GetText());
            // The keys of the combined list have no gaps, even when a chosen colour is already in
            // the document.
            EXPECT_EQ(all.GetKeyAt(i), i + 1);
        }
        Keys l, r;
        for (int32_t i = 0; i < left.GetCount(); ++i)
            l.push_back(left.GetAt(i));
        for (int32_t i = 0; i < right.GetCount(); ++i)
            r.push_back(right.GetAt(i));
        EXPECT_EQ(names, c.all);
        EXPECT_EQ(l, c.left);
        EXPECT_EQ(r, c.right);
    }
}

// OK takes the chosen keys in the dialog's order; a key without entry is skipped.
TEST(PalBatchPropColors, TheChosenKeysGiveTheNewListInTheirOrder) {
    LBArray2 all, chosen;
    ASSERT_EQ(all.Add(ZTWString(u"Red"), 1), 0);
    ASSERT_EQ(all.Add(ZTWString(u"Blue"), 2), 0);
    ASSERT_EQ(all.Add(ZTWString(u"Spot 5"), 3), 0);
    // An earlier choice that must be gone afterwards: the list is replaced, not extended.
    ASSERT_EQ(chosen.Add(ZTWString(u"Old"), 1), 0);
    ZTKeyArr keys;
    // Key 9 has no entry in the combined list, so 3, 9, 1 gives Spot 5 and Red.
    for (const int32_t key : {3, 9, 1})
        ASSERT_EQ(keys.Add(key), 0);
    ASSERT_EQ(PalBatchProp::TakeChosenColors(all, keys, chosen), 0);
    ASSERT_EQ(chosen.GetCount(), 2);
    EXPECT_EQ(*chosen.GetTextAt(0), ZTWString(u"Spot 5"));
    EXPECT_EQ(*chosen.GetTextAt(1), ZTWString(u"Red"));
    // The new list numbers its entries afresh: Red has key 1 in the combined list but 2 here, as
    // the second one taken.
    EXPECT_EQ(chosen.GetKeyAt(1), 2);
}

// Read by the capture-free lookup lambda in the test below, and null while that test is not
// running.
inline IxModuleManager *g_colorModules = nullptr;

// "Colors..." on the real host: the front document's colour not chosen yet is on the left, a
// colour chosen before that the document lacks on the right; OK makes the user's pick the colour
// module's list at once, Cancel keeps it.
TEST(PalBatchPropColors, TheColorsButtonReplacesTheProcessColoursOnOkOnly) {
    uidialoghost::UiDialogHost ui;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    IxSessionData withModules = IxSessionDataSlot.Get();
    withModules.moduleManager = [] { return g_colorModules; };
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, withModules};
    IxModuleManager modules;
    g_colorModules = &modules;
    // Clears the pointer however the test ends, also when an assertion returns early. Declared
    // after modules, it runs before the manager is destroyed, so the pointer never outlives its
    // target.
    struct Restore {
        ~Restore() { g_colorModules = nullptr; }
    } restore;
    // Created only after the session slot and the pointer are in place, because it looks up the
    // session's modules while being built.
    auto *colors = new ModColor; // it lists itself with the session's modules, which delete it
    // Chosen beforehand and not added to the document, so it can reach the right side only through
    // the module's list.
    ASSERT_EQ(colors->GetProcessColors().Add(ZTWString(u"Spot 5"), 1), 0);
    IDataBase *doc = ui.host.OpenDocument("colours");
    ASSERT_NE(doc, nullptr);
    hostsim::Swatches::AddColor(doc, u"Red", 5, {1, 0, 0});

    using selectionuser::Texts;
    Texts left, right;
    ui.Step([&](IWindow *window) {
        left = selectionuser::Rows(window, view_dlg_select2_lists::kAvailableList);
        right = selectionuser::Rows(window, view_dlg_select2_lists::kChosenList);
        selectionuser::Screen screen(window,
                                     {view_dlg_select2_lists::kAvailableList, view_dlg_select2_lists::kChosenList});
        // The row is found by name, so the test holds even if the document lists other colours on
        // the left.
        for (size_t row = 0; row < left.size(); ++row)
            if (left[row] == u"Red")
                screen.ClickRow(view_dlg_select2_lists::kAvailableList, static_cast<int32_t>(row));
        hostsim::user::Click(window, view_dlg_select2_lists::kMoveRight);
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    PalBatchProp tab;
    tab.ChooseBlackColors();
    // Only the presence of Red is required, other document colours may stand beside it.
    EXPECT_NE(std::find(left.begin(), left.end(), u"Red"), left.end()) << ::testing::PrintToString(left);
    EXPECT_EQ(right, (Texts{u"Spot 5"}));
    std::vector<std::u16string> now;
    for (int32_t i = 0; i < colors->GetProcessColors().GetCount(); ++i)
        now.emplace_back(colors->GetProcessColors().GetTextAt(i)->GetText());
    // Sorted because this test is about which colours are taken; their order is checked in the
    // test of TakeChosenColors.
    std::sort(now.begin(), now.end());
    EXPECT_EQ(now, (std::vector<std::u16string>{u"Red", u"Spot 5"}))
        << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());

    // The second dialog needs a step of its own, registered before the call that opens it.
    ui.Step([](IWindow *window) { hostsim::user::Click(window, uitesthooks::kCancel); });
    tab.ChooseBlackColors();
    // Still Red and Spot 5 from the first round: Cancel leaves the module's list as it was.
    EXPECT_EQ(colors->GetProcessColors().GetCount(), 2);
}

} // namespace pal_batch_prop_test
