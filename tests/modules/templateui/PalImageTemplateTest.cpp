// The component-template editor's asset tab on widgets of the headless host: a template with and
// without a fixed asset, the behaviour popup and the frame sides it allows, what OK writes back.
#include "datamodel/kypData.h"
#include "host/core/IxWindowImpl.h"
#include "host/ui/controls/InWidgetIds.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxPopup.h"
#include "modules/templateui/PalImageTemplate.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "tests/host/ui/controls/ControlsHost.h"
#include "tests/managers/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pal_image_template_test {

using controlshost::ControlsHost;
using Tab = PalImageTemplate;

// Copies one char per text unit with no encoding step, so the result matches the text only for
// plain ASCII, such as the "Adjust box" label compared below.
std::string Utf8Of(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out.push_back(static_cast<char>(text.GetText()[i]));
    return out;
}

class PalImageTemplateTest : public ::testing::Test {
protected:
    // Fills the row, then takes a new tab through its start-up: host object, CreateControls, Init
    // and attach of each control, InitControls, UpdateControls. A test may call it repeatedly. A
    // failed ASSERT leaves only this function, not the calling test.
    void Open(int32_t mode, int16_t type, int32_t behaviour, int32_t asset, int32_t flags) {
        row.kyptyps = type;
        row.kyplf1i = behaviour;
        row.kyplf2i = asset;
        row.kypflgi = flags;
        const struct {
            ClassID kind;
            int32_t id;
        } widgets[] = {
            {controlshost::kCheckBox, view_pal_image_template::kWithAsset},
            {controlshost::kEdit, view_pal_image_template::kAssetName},
            {controlshost::kStaticText, view_pal_image_template::kBehaviourLabel},
            {controlshost::kPopup, view_pal_image_template::kBehaviour},
            {controlshost::kStaticText, view_pal_image_template::kAdaptLabel},
            {controlshost::kCheckBox, view_pal_image_template::kAdaptLeft},
            {controlshost::kCheckBox, view_pal_image_template::kAdaptTop},
            {controlshost::kCheckBox, view_pal_image_template::kAdaptRight},
            {controlshost::kCheckBox, view_pal_image_template::kAdaptBottom},
        };
        // The widgets are built once per test and outlive the tab, so a second Open binds a new
        // tab to the same panel.
        if (!ui) {
            ui = std::make_unique<ControlsHost>();
            int32_t top = 0;
            for (const auto &w : widgets) {
                ASSERT_NE(ui->Add(w.kind, w.id, PMRect(0, top, 200, top + 20)), nullptr);
                // Widgets are 20 high and start 22 apart, so they do not overlap: 0 to 20, 22 to
                // 42, and so on to 176 to 196 for the ninth.
                top += 22;
            }
        }
        // The old tab has to leave the panel first. Assigning over it would construct the new tab
        // while the old one was still bound.
        Close();
        tab = std::make_unique<Tab>(row, mode);
        ASSERT_NE(tab->GetImpl(), nullptr);
        tab->GetImpl()->SetHostObject(ui->panel.get());
        tab->CreateControls();
        ASSERT_EQ(tab->GetCreateResult(), 0);
        IxControlManager &controls = tab->GetControlManager();
        // One control for each row of the widgets table. A control added to the tab needs a widget
        // there and a new count here.
        ASSERT_EQ(controls.GetCount(), 9);
        // The test initialises and attaches the controls itself, before InitControls and
        // UpdateControls put the row's values into them.
        for (int32_t i = 0; i < controls.GetCount(); ++i) {
            controls.GetAt(i)->GetImpl()->Init();
            controls.GetAt(i)->GetImpl()->SetAttached(1);
        }
        tab->InitControls();
        tab->UpdateControls();
    }
    // Unbinds the tab from the panel before destroying it. The checks let it run when no tab
    // exists, as on the first Open or after an early failure.
    void Close() {
        if (tab && tab->GetImpl())
            tab->GetImpl()->SetHostObject(nullptr);
        tab.reset();
    }
    void TearDown() override { Close(); }
    IxControl *Control(int32_t id) { return tab->GetControlManager().FindControl(id); }
    // The cast is unchecked, so the id must belong to a check box.
    IxCheckBox *Box(int32_t id) { return static_cast<IxCheckBox *>(Control(id)); }
    IxPopup *Popup() { return static_cast<IxPopup *>(Control(view_pal_image_template::kBehaviour)); }
    IControlView *Widget(int32_t id) {
        InterfacePtr<IPanelControlData> panel(ui->panel.get(), IPanelControlData::kDefaultIID);
        return panel ? panel->FindWidget(id, 9) : nullptr;
    }
    // Takes a position in the popup, not a behaviour key: index 2 is key 3 and index 4 is key 0.
    // The selection is set first, because the tab reads it while handling the change message
    // dispatched afterwards.
    void Choose(int32_t index) {
        InterfacePtr<IListSelection> selection =
            ControlsHost::Face<IListSelection>(Widget(view_pal_image_template::kBehaviour));
        ASSERT_TRUE(selection);
        selection->Select(index, 1, 0);
        EXPECT_EQ(ControlsHost::Dispatch(Control(view_pal_image_template::kBehaviour),
                                         view_pal_image_template::kBehaviour, kInStringListProtocol, kInPopupChanged),
                  1);
    }
    // Sets the widget's state, 2 for checked and 0 for unchecked, then dispatches the matching
    // message so that the tab reacts as it would to a click.
    void Tick(int32_t id, bool on) {
        InterfacePtr<ITriStateControlData> state = ControlsHost::Face<ITriStateControlData>(Widget(id));
        ASSERT_TRUE(state);
        state->SetState(on ? 2 : 0, 1, 0);
        EXPECT_EQ(ControlsHost::Dispatch(Control(id), id, kInTriStateProtocol, on ? hostid::kPressedChange
                                                                                     : kInChangeFalse),
                  1);
    }
    // Checked state of left, top, right, bottom; then whether they can be changed.
    std::vector<int32_t> Sides() {
        std::vector<int32_t> out;
        for (const int32_t id : {view_pal_image_template::kAdaptLeft, view_pal_image_template::kAdaptTop,
                                 view_pal_image_template::kAdaptRight, view_pal_image_template::kAdaptBottom})
            out.push_back(Box(id)->IsChecked());
        for (const int32_t id : {view_pal_image_template::kAdaptLeft, view_pal_image_template::kAdaptTop,
                                 view_pal_image_template::kAdaptRight, view_pal_image_template::kAdaptBottom})
            out.push_back(Control(id)->IsEnabled());
        return out;
    }

    shippedtexts::ShippedMessages texts{3, 30005};
    std::unique_ptr<ControlsHost> ui;
    // OnOk writes its result back here, so the row must outlive the tab. Members are destroyed in
    // reverse order, which is why it is declared before it.
    kypData row;
    std::unique_ptr<Tab> tab;
};

TEST_F(PalImageTemplateTest, AnAssetTemplateWithoutAssetOffersTheBehaviourAndItsSides) {
    ASSERT_EQ(texts.loaded, 0);
    // Adjust box, adapting left and bottom; 0x20 is no side and stays.
    Open(2, 3, 0, 0, 0x20 | 0x4 | 0x8);
    const LBArray2 &entries = tab->GetBehaviours();
    ASSERT_EQ(entries.GetCount(), 5);
    // Key 0 comes last, so a row with behaviour 0 selects index 4, not index 0.
    const int32_t keys[] = {1, 2, 3, 4, 0};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(entries.GetKeyAt(i), keys[i]) << i;
    EXPECT_EQ(Utf8Of(*entries.GetTextAt(4)), "Adjust box");
    EXPECT_EQ(Popup()->GetSelectedIndex(), 4);
    EXPECT_EQ(tab->IsWithAsset(), 0);
    EXPECT_EQ(Control(view_pal_image_template::kWithAsset)->IsEnabled(), 0) << "no asset to keep";
    EXPECT_EQ(Control(view_pal_image_template::kBehaviour)->IsEnabled(), 1);
    EXPECT_EQ(Control(view_pal_image_template::kAssetName)->IsEnabled(), 0);
    EXPECT_EQ(Sides(), (std::vector<int32_t>{1, 0, 0, 1, 1, 1, 1, 1}));

    // Centred: no side follows the asset.
    Choose(2);
    // Index 2 is key 3. Choosing it both clears and disables the four sides, so the left and
    // bottom loaded from the row are lost.
    EXPECT_EQ(Sides(), (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 0}));
    // Back to adjust box: the sides can be chosen again, still unchecked.
    Choose(4);
    EXPECT_EQ(Sides(), (std::vector<int32_t>{0, 0, 0, 0, 1, 1, 1, 1}));
    Tick(view_pal_image_template::kAdaptTop, true);
    Tick(view_pal_image_template::kAdaptRight, true);
    tab->OnOk();
    EXPECT_EQ(row.kyplf1i, 0);
    EXPECT_EQ(row.kyplf2i, 0);
    // Left and bottom (0x4 | 0x8) were cleared by the detour through index 2. Only the two sides
    // ticked since are written, next to the untouched 0x20: 0x32 in all.
    EXPECT_EQ(row.kypflgi, 0x20 | 0x2 | 0x10);

    Choose(0);
    tab->OnOk();
    EXPECT_EQ(row.kyplf1i, 1);
    // Index 0 is key 1, which keeps no sides, so 0x32 drops back to 0x20.
    EXPECT_EQ(row.kypflgi, 0x20);
}

TEST_F(PalImageTemplateTest, AFixedAssetIsKeptOrLetGo) {
    // kyplf1i -1 of a template with its asset is no entry: the first shows.
    Open(2, 3, -1, 4711, 0x80 | 0x4);
    EXPECT_EQ(tab->IsWithAsset(), 1);
    EXPECT_EQ(Box(view_pal_image_template::kWithAsset)->IsChecked(), 1);
    EXPECT_EQ(Control(view_pal_image_template::kWithAsset)->IsEnabled(), 1);
    EXPECT_EQ(Popup()->GetSelectedIndex(), 0);
    EXPECT_EQ(Control(view_pal_image_template::kBehaviour)->IsEnabled(), 0) << "the asset decides";
    tab->OnOk();
    // The popup shows index 0, whose key is 1, yet -1 is written back: with a fixed asset the
    // displayed entry is not used.
    EXPECT_EQ(row.kyplf1i, -1);
    EXPECT_EQ(row.kyplf2i, 4711);
    EXPECT_EQ(row.kypflgi, 0x80) << "the sides are the asset's, other bits stay";

    // Unchecking lets the asset go with the behaviour chosen.
    Open(2, 3, -1, 4711, 0x80 | 0x4);
    // The second Open was needed because OnOk had already removed 0x4 from the row.
    Tick(view_pal_image_template::kWithAsset, false);
    EXPECT_EQ(tab->IsWithAsset(), 0);
    EXPECT_EQ(Control(view_pal_image_template::kBehaviour)->IsEnabled(), 1);
    Choose(1);
    tab->OnOk();
    // Index 1 is key 2. It replaces the -1, and the asset link becomes 0.
    EXPECT_EQ(row.kyplf1i, 2);
    EXPECT_EQ(row.kyplf2i, 0);
    EXPECT_EQ(row.kypflgi, 0x80);
}

TEST_F(PalImageTemplateTest, OtherTypesAndModesReadNothingAndChangeNothing) {
    // A text template's links are no asset's: nothing is shown from them.
    Open(1, 1, 2, 99, 0x4);
    EXPECT_EQ(tab->IsWithAsset(), 0);
    // Behaviour 2 in the row would select index 1 if it were read; index 4 is the entry with key
    // 0.
    EXPECT_EQ(Popup()->GetSelectedIndex(), 4) << "behaviour 0";
    EXPECT_EQ(Control(view_pal_image_template::kBehaviour)->IsEnabled(), 0);
    // 0x4 would check a side in an asset template.
    EXPECT_EQ(Sides(), (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 0}));
    // The placeholder formats mode of an asset template.
    Open(8, 3, 0, 0, 0);
    // The same type and behaviour leave the popup enabled in mode 2, so here the mode alone
    // disables it.
    EXPECT_EQ(Control(view_pal_image_template::kBehaviour)->IsEnabled(), 0);
    EXPECT_EQ(Control(view_pal_image_template::kWithAsset)->IsEnabled(), 0);
}

} // namespace pal_image_template_test
