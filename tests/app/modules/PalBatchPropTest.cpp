// The batch print's settings tab on widgets of the headless host: the options shown, the popup's
// choice becoming the visible boxes, "Colors..." only for the black boxes, the check boxes
// writing their options.
#include "app/modules/PalBatchProp.h"
#include "host/core/IxWindowImpl.h"
#include "host/ui/controls/InWidgetIds.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxPopup.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "tests/host/ui/controls/ControlsHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace pal_batch_prop_test {

using controlshost::ControlsHost;

class PalBatchPropTest : public ::testing::Test {
protected:
    void SetUp() override {
        const struct {
            ClassID kind;
            int32_t id;
        } widgets[] = {
            {controlshost::kCheckBox, PalBatchProp::kHideNonComponents},
            {controlshost::kCheckBox, PalBatchProp::kIndividualSettings},
            {controlshost::kCheckBox, PalBatchProp::kIgnoreMissingFonts},
            {controlshost::kPopup, PalBatchProp::kBoxesPopup},
            {controlshost::kButton, PalBatchProp::kColorsButton},
            {controlshost::kStaticText, PalBatchProp::kBoxesLabel},
            {controlshost::kStaticText, PalBatchProp::kColorsLabel},
            {controlshost::kCheckBox, PalBatchProp::kAllLayoutVariants},
        };
        int32_t top = 0;
        for (const auto &w : widgets) {
            ASSERT_NE(ui.Add(w.kind, w.id, PMRect(0, top, 200, top + 20)), nullptr);
            top += 25;
        }
        tab = std::make_unique<PalBatchProp>();
        ASSERT_NE(tab->GetImpl(), nullptr);
        tab->GetImpl()->SetHostObject(ui.panel.get());
        tab->CreateControls();
        // As the host's observer sets the controls up once the panel is there.
        IxControlManager &controls = tab->GetControlManager();
        ASSERT_EQ(controls.GetCount(), 8);
        for (int32_t i = 0; i < controls.GetCount(); ++i) {
            controls.GetAt(i)->GetImpl()->Init();
            controls.GetAt(i)->GetImpl()->SetAttached(1);
        }
    }
    void TearDown() override {
        if (tab && tab->GetImpl())
            tab->GetImpl()->SetHostObject(nullptr);
        tab.reset();
    }
    IxControl *Control(int32_t id) { return tab->GetControlManager().FindControl(id); }
    IControlView *Widget(int32_t id) {
        InterfacePtr<IPanelControlData> panel(ui.panel.get(), IPanelControlData::kDefaultIID);
        return panel ? panel->FindWidget(id, 9) : nullptr;
    }
    bool Ticked(int32_t id) {
        InterfacePtr<ITriStateControlData> state = ControlsHost::Face<ITriStateControlData>(Widget(id));
        return state && state->GetState() == 2;
    }
    void Choose(int32_t index) {
        InterfacePtr<IListSelection> selection = ControlsHost::Face<IListSelection>(Widget(PalBatchProp::kBoxesPopup));
        ASSERT_TRUE(selection);
        selection->Select(index, 1, 0);
        EXPECT_EQ(ControlsHost::Dispatch(Control(PalBatchProp::kBoxesPopup), PalBatchProp::kBoxesPopup,
                                         kInStringListProtocol, kInPopupChanged),
                  1);
    }

    ControlsHost ui;
    std::unique_ptr<PalBatchProp> tab;
};

TEST_F(PalBatchPropTest, TheTabShowsTheOptionsAndThePopupSetsTheVisibleBoxes) {
    BatchProp &options = tab->GetOptions();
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
    auto *popup = static_cast<IxPopup *>(Control(PalBatchProp::kBoxesPopup));
    EXPECT_EQ(popup->GetSelectedIndex(), 3) << "only black boxes";
    EXPECT_FALSE(Ticked(PalBatchProp::kHideNonComponents));
    EXPECT_TRUE(Ticked(PalBatchProp::kIndividualSettings));
    EXPECT_FALSE(Ticked(PalBatchProp::kIgnoreMissingFonts));
    EXPECT_TRUE(Ticked(PalBatchProp::kAllLayoutVariants));
    EXPECT_EQ(Control(PalBatchProp::kColorsButton)->IsVisible(), 1) << "black boxes: the colours can be chosen";

    const struct {
        int32_t index;
        int32_t value;
        int32_t colors;
    } choices[] = {{4, 39, 0}, {0, 55, 0}, {1, 49, 0}, {3, 23, 1}, {2, 50, 0}};
    for (const auto &c : choices) {
        Choose(c.index);
        EXPECT_EQ(options._nVisibleBoxes, c.value) << c.index;
        // Every choice but the black boxes keeps the coloured boxes (bit 32).
        EXPECT_EQ(Control(PalBatchProp::kColorsButton)->IsVisible(), c.colors) << c.index;
    }
}

TEST_F(PalBatchPropTest, AValueOfNoEntryStaysWhileTheFirstEntryShows) {
    tab->GetOptions()._nVisibleBoxes = 7;
    tab->InitControls();
    EXPECT_EQ(static_cast<IxPopup *>(Control(PalBatchProp::kBoxesPopup))->GetSelectedIndex(), 0);
    EXPECT_EQ(tab->GetOptions()._nVisibleBoxes, 7);
}

TEST_F(PalBatchPropTest, EachCheckBoxWritesItsOption) {
    tab->InitControls();
    const struct {
        int32_t id;
        int32_t BatchProp::*option;
    } boxes[] = {
        {PalBatchProp::kHideNonComponents, &BatchProp::_nHideNonComponents},
        {PalBatchProp::kIndividualSettings, &BatchProp::_nIndividualPrintSettings},
        {PalBatchProp::kIgnoreMissingFonts, &BatchProp::_nIgnoreMissingFonts},
        {PalBatchProp::kAllLayoutVariants, &BatchProp::_nPrintAllLayoutVariants},
    };
    for (const auto &b : boxes) {
        InterfacePtr<ITriStateControlData> state = ControlsHost::Face<ITriStateControlData>(Widget(b.id));
        ASSERT_TRUE(state);
        state->SetState(2, 1, 0);
        EXPECT_EQ(ControlsHost::Dispatch(Control(b.id), b.id, kInTriStateProtocol, hostid::kPressedChange), 1);
        EXPECT_EQ(tab->GetOptions().*b.option, 1) << b.id;
        state->SetState(0, 1, 0);
        EXPECT_EQ(ControlsHost::Dispatch(Control(b.id), b.id, kInTriStateProtocol, kInChangeFalse), 1);
        EXPECT_EQ(tab->GetOptions().*b.option, 0) << b.id;
    }
}

} // namespace pal_batch_prop_test
