// The component-template editor's overflow tab on widgets of the headless host: the stored text
// shown as methods, modes, values and units, what each method enables, the changes of method
// and mode, the text written back, and the order check of minimum and maximum.
#include "datamodel/kypData.h"
#include "host/core/IxWindowImpl.h"
#include "host/ui/controls/InWidgetIds.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "modules/templateui/PalCompTemplateOverflowSettings.h"
#include "tests/host/ui/controls/ControlsHost.h"
#include "tests/managers/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pal_comp_template_overflow_test {

using controlshost::ControlsHost;
using Tab = PalCompTemplateOverflowSettings;

// Narrows one unit at a time, so it holds for ASCII text only, which is all that the rows and
// fields of these tests contain.
std::string Utf8(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out.push_back(static_cast<char>(text.GetText()[i]));
    return out;
}

class PalCompTemplateOverflowSettingsTest : public ::testing::Test {
protected:
    // The widgets must stand on the panel before the tab takes that panel as its host object and
    // creates its controls on it. A failed ASSERT in here skips the test body, but TearDown still
    // runs.
    void SetUp() override {
        // One widget for each control that the tab creates: eight for each of the two steps plus
        // the message line, 17 in all, the number checked further down. A control added to the tab
        // needs its widget here and a new count there.
        const struct {
            ClassID kind;
            int32_t id;
        } widgets[] = {
            {controlshost::kRadioGroup, view_pal_comp_template_overflow_settings::kStep1Frame},
            {controlshost::kStaticText, view_pal_comp_template_overflow_settings::kStep1MethodLabel},
            {controlshost::kPopup, view_pal_comp_template_overflow_settings::kStep1Method},
            {controlshost::kStaticText, view_pal_comp_template_overflow_settings::kStep1ValueLabel},
            {controlshost::kPopup, view_pal_comp_template_overflow_settings::kStep1Mode},
            {controlshost::kEdit, view_pal_comp_template_overflow_settings::kStep1Minimum},
            {controlshost::kEdit, view_pal_comp_template_overflow_settings::kStep1Maximum},
            {controlshost::kStaticText, view_pal_comp_template_overflow_settings::kStep1Unit},
            {controlshost::kRadioGroup, view_pal_comp_template_overflow_settings::kStep2Frame},
            {controlshost::kStaticText, view_pal_comp_template_overflow_settings::kStep2MethodLabel},
            {controlshost::kPopup, view_pal_comp_template_overflow_settings::kStep2Method},
            {controlshost::kStaticText, view_pal_comp_template_overflow_settings::kStep2ValueLabel},
            {controlshost::kPopup, view_pal_comp_template_overflow_settings::kStep2Mode},
            {controlshost::kEdit, view_pal_comp_template_overflow_settings::kStep2Minimum},
            {controlshost::kEdit, view_pal_comp_template_overflow_settings::kStep2Maximum},
            {controlshost::kStaticText, view_pal_comp_template_overflow_settings::kStep2Unit},
            {controlshost::kStaticText, view_pal_comp_template_overflow_settings::kMessageLine},
        };
        int32_t top = 0;
        // Stacks the widgets without overlap: each is 20 high and the next starts 22 further down,
        // so the second one spans 22 to 42.
        for (const auto &w : widgets) {
            ASSERT_NE(ui.Add(w.kind, w.id, PMRect(0, top, 200, top + 20)), nullptr);
            top += 22;
        }
        // The tab works on the fixture's own row: Show changes the text in that row after this
        // point, and OnOk writes its result back into it.
        tab = std::make_unique<Tab>(row);
        ASSERT_NE(tab->GetImpl(), nullptr);
        tab->GetImpl()->SetHostObject(ui.panel.get());
        tab->CreateControls();
        ASSERT_EQ(tab->GetCreateResult(), 0);
        IxControlManager &controls = tab->GetControlManager();
        ASSERT_EQ(controls.GetCount(), 17);
        // No dialog runs here, so the fixture itself initializes each control and marks it as
        // attached before a test uses it.
        for (int32_t i = 0; i < controls.GetCount(); ++i) {
            controls.GetAt(i)->GetImpl()->Init();
            controls.GetAt(i)->GetImpl()->SetAttached(1);
        }
    }
    // The host object is taken away while the panel still exists, and only then is the tab
    // destroyed. The null checks cover a SetUp that stopped before it made the tab.
    void TearDown() override {
        if (tab && tab->GetImpl())
            tab->GetImpl()->SetHostObject(nullptr);
        tab.reset();
    }
    // The text goes into the row first, because InitControls reads it from there; UpdateControls
    // then brings the display in line. May be called repeatedly in one test, with each call
    // replacing what the tab showed before.
    void Show(const char16_t *stored) {
        row.kypovrc = stored;
        tab->InitControls();
        tab->UpdateControls();
    }
    IxControl *Control(int32_t id) { return tab->GetControlManager().FindControl(id); }
    IxPopup *Popup(int32_t id) { return static_cast<IxPopup *>(Control(id)); }
    IxEdit *Edit(int32_t id) { return static_cast<IxEdit *>(Control(id)); }
    std::string Value(int32_t id) {
        ZTWString text;
        Edit(id)->GetText(text);
        return Utf8(text);
    }
    // Reads the text from the widget on the panel and not from the tab's control, so it proves
    // that the unit really arrived on the screen side.
    std::string Label(int32_t id) {
        InterfacePtr<IPanelControlData> panel(ui.panel.get(), IPanelControlData::kDefaultIID);
        return ControlsHost::Text(panel ? panel->FindWidget(id, 9) : nullptr);
    }
    // Plays a user's choice: selects the row in the widget, then sends the popup's change message
    // to the tab's control, which must answer 1. The index is a position in the popup, not a
    // method key or a mode number. A failed ASSERT leaves only this helper; the calling test goes
    // on.
    void Choose(int32_t popupId, int32_t index) {
        InterfacePtr<IPanelControlData> panel(ui.panel.get(), IPanelControlData::kDefaultIID);
        ASSERT_TRUE(panel);
        InterfacePtr<IListSelection> selection = ControlsHost::Face<IListSelection>(panel->FindWidget(popupId, 9));
        ASSERT_TRUE(selection);
        selection->Select(index, 1, 0);
        EXPECT_EQ(ControlsHost::Dispatch(Control(popupId), popupId, kInStringListProtocol, kInPopupChanged), 1);
    }
    // The keys in row order, so that a popup index can be matched to its method: in 0, 4, 7 the
    // index 1 means key 4.
    std::vector<int32_t> Keys(const LBArray2 &list) {
        std::vector<int32_t> keys;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            keys.push_back(list.GetKeyAt(i));
        return keys;
    }
    // Enabled state of the step's controls: mode popup, minimum, maximum, method popup.
    std::vector<int32_t> Enabled(int32_t step) {
        const bool one = step == 1;
        return {Control(one ? view_pal_comp_template_overflow_settings::kStep1Mode
                            : view_pal_comp_template_overflow_settings::kStep2Mode)
                    ->IsEnabled(),
                Control(one ? view_pal_comp_template_overflow_settings::kStep1Minimum
                            : view_pal_comp_template_overflow_settings::kStep2Minimum)
                    ->IsEnabled(),
                Control(one ? view_pal_comp_template_overflow_settings::kStep1Maximum
                            : view_pal_comp_template_overflow_settings::kStep2Maximum)
                    ->IsEnabled(),
                Control(one ? view_pal_comp_template_overflow_settings::kStep1Method
                            : view_pal_comp_template_overflow_settings::kStep2Method)
                    ->IsEnabled()};
    }

    // Members are destroyed in reverse order, so the tab goes before the row and the panel it
    // works with.
    shippedtexts::ShippedMessages texts{3, 30011};
    ControlsHost ui;
    kypData row;
    std::unique_ptr<Tab> tab;
};

TEST_F(PalCompTemplateOverflowSettingsTest, TheStoredStepsShowAndGoBackUnchanged) {
    ASSERT_EQ(texts.loaded, 0);
    // Three fields for each step: mode, minimum, maximum. The method is not stored but follows
    // from the mode: 2 and 3 belong to box vertical (key 1), 5 and 6 to box horizontal (key 4), 8
    // to 10 to text (key 7). A mode is thus the method's key plus its popup index plus 1, for
    // example 4 + 0 + 1 = 5.
    Show(u"2;10;20;5;3;6;");
    EXPECT_EQ(tab->GetMethod(1), Tab::kMethodBoxVertical);
    EXPECT_EQ(tab->GetMode(1), 2);
    EXPECT_EQ(tab->GetMethod(2), Tab::kMethodBoxHorizontal);
    EXPECT_EQ(tab->GetMode(2), 5);
    EXPECT_EQ(Popup(view_pal_comp_template_overflow_settings::kStep1Method)->GetSelectedIndex(), 1) << "box vertical";
    EXPECT_EQ(Popup(view_pal_comp_template_overflow_settings::kStep1Mode)->GetCount(), 2);
    EXPECT_EQ(Popup(view_pal_comp_template_overflow_settings::kStep1Mode)->GetSelectedIndex(), 0) << "to the bottom";
    // Step 2 cannot also grow the box vertically.
    EXPECT_EQ(Keys(tab->GetStep2Methods()), (std::vector<int32_t>{0, 4, 7}));
    // The same index 1 means box vertical in step 1, but box horizontal here, because step 1's
    // method is left out of this list and the later rows move up.
    EXPECT_EQ(Popup(view_pal_comp_template_overflow_settings::kStep2Method)->GetSelectedIndex(), 1) << "box horizontal";
    EXPECT_EQ(Popup(view_pal_comp_template_overflow_settings::kStep2Mode)->GetSelectedIndex(), 0) << "to the right";
    EXPECT_EQ(Value(view_pal_comp_template_overflow_settings::kStep1Minimum), "10");
    EXPECT_EQ(Value(view_pal_comp_template_overflow_settings::kStep1Maximum), "20");
    EXPECT_EQ(Value(view_pal_comp_template_overflow_settings::kStep2Minimum), "3");
    EXPECT_EQ(Value(view_pal_comp_template_overflow_settings::kStep2Maximum), "6");
    EXPECT_EQ(Label(view_pal_comp_template_overflow_settings::kStep1Unit), "mm");
    EXPECT_EQ(Label(view_pal_comp_template_overflow_settings::kStep2Unit), "mm");
    EXPECT_EQ(Enabled(1), (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(Enabled(2), (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(Control(view_pal_comp_template_overflow_settings::kMessageLine)->IsVisible(), 0);
    EXPECT_EQ(tab->CheckValues(), 1);
    // Emptied first, so that the comparison can only succeed with a text that OnOk has written.
    row.kypovrc = u"";
    tab->OnOk();
    EXPECT_EQ(Utf8(row.kypovrc), "2;10;20;5;3;6;");
}

TEST_F(PalCompTemplateOverflowSettingsTest, AShortOrEmptyTextShowsNoStepsAndWritesSixEmptyFields) {
    // Five fields are as good as none: unless all six are there, not even a complete first step is
    // taken over.
    for (const char16_t *stored : {u"", u"2;10;20;5;3;", u"2;10;20"}) {
        Show(stored);
        EXPECT_EQ(tab->GetMode(1), 0);
        EXPECT_EQ(tab->GetMode(2), 0);
        EXPECT_EQ(Popup(view_pal_comp_template_overflow_settings::kStep1Method)->GetSelectedIndex(), 0) << "none";
        EXPECT_EQ(Popup(view_pal_comp_template_overflow_settings::kStep1Mode)->GetCount(), 0);
        EXPECT_EQ(Value(view_pal_comp_template_overflow_settings::kStep1Minimum), "");
        // Nothing but the method of step 1 can be chosen.
        EXPECT_EQ(Enabled(1), (std::vector<int32_t>{0, 0, 0, 1}));
        EXPECT_EQ(Enabled(2), (std::vector<int32_t>{0, 0, 0, 0}));
        tab->OnOk();
        // A step without a method is written as mode 0 with empty bounds, and each field keeps its
        // closing semicolon, so the result again has six fields.
        EXPECT_EQ(Utf8(row.kypovrc), "0;;;0;;;");
    }
}

TEST_F(PalCompTemplateOverflowSettingsTest, ATextStepEnablesOnlyItsMinimumAndIsNotCompared) {
    // Step 2 holds a mode from older data; with a text step 1 it is out of reach but kept.
    Show(u"9;120;80;2;1;2;");
    EXPECT_EQ(tab->GetMethod(1), Tab::kMethodText);
    // The text modes are 8, 9 and 10 in popup order, so mode 9 stands at index 1.
    EXPECT_EQ(Popup(view_pal_comp_template_overflow_settings::kStep1Mode)->GetSelectedIndex(), 1)
        << "horizontal scaling";
    // The unit depends on the mode, not just on the method: text mode 9 shows a percent sign,
    // while mode 8 shows "point".
    EXPECT_EQ(Label(view_pal_comp_template_overflow_settings::kStep1Unit), "%");
    // Only a box method of step 1 is removed from step 2's choices; text in step 1 removes
    // nothing, not even text itself.
    EXPECT_EQ(Keys(tab->GetStep2Methods()), (std::vector<int32_t>{0, 1, 4, 7}));
    EXPECT_EQ(Enabled(1), (std::vector<int32_t>{1, 1, 0, 1}));
    EXPECT_EQ(Enabled(2), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(tab->CheckValues(), 1) << "120 > 80, but the maximum is not in use";
    tab->OnOk();
    // Disabled fields are written back as well: the unused maximum 80 and the whole unreachable
    // step 2 survive OK.
    EXPECT_EQ(Utf8(row.kypovrc), "9;120;80;2;1;2;");
}

TEST_F(PalCompTemplateOverflowSettingsTest, AMinimumAboveItsMaximumFailsTheCheck) {
    // Equal bounds are in order, and a value that is no number does not fail the check. The bounds
    // compare as numbers: 9,5 against 10 passes, although as text "9,5" would sort after "10". In
    // 5;1;5;2;30;6; step 1 is in order and step 2 alone fails the check with 30 above 6.
    const struct {
        const char16_t *stored;
        int32_t inOrder;
    } cases[] = {
        {u"2;20;10;0;;;", 0},
        {u"2;10;10;0;;;", 1},
        {u"3;9,5;10;0;;;", 1},
        // The comma is the decimal point, as the components' rule reads it: 10.5 > 10.
        {u"2;10,5;10;0;;;", 0},
        {u"5;1;5;2;30;6;", 0},
        {u"5;1;5;2;3;6;", 1},
        // Step 2 "Text" compares nothing: its maximum is not in use.
        {u"5;1;5;8;30;6;", 1},
        {u"2;abc;10;0;;;", 1},
    };
    for (const auto &c : cases) {
        Show(c.stored);
        EXPECT_EQ(tab->CheckValues(), c.inOrder) << Utf8(ZTWString(c.stored));
    }
    // A typed value counts, not the stored one.
    Show(u"2;1;5;0;;;");
    // The stored 1 against 5 would pass; the typed 7 against 5 must fail, without any OnOk in
    // between.
    Edit(view_pal_comp_template_overflow_settings::kStep1Minimum)->SetText(u"7");
    EXPECT_EQ(tab->CheckValues(), 0);
}

// The steps build on one another in a single tab: each choice starts from the lists and values
// that the one before left, so their order matters.
TEST_F(PalCompTemplateOverflowSettingsTest, ChangingAMethodResetsWhatDependsOnIt) {
    Show(u"2;10;20;5;3;6;");
    // Step 1 becomes "Text": its first mode, every value field emptied, step 2 back to none.
    Choose(view_pal_comp_template_overflow_settings::kStep1Method, 3);
    EXPECT_EQ(tab->GetMethod(1), Tab::kMethodText);
    EXPECT_EQ(tab->GetMode(1), 8);
    EXPECT_EQ(Label(view_pal_comp_template_overflow_settings::kStep1Unit), "point");
    EXPECT_EQ(tab->GetMode(2), 0);
    // Box vertical, key 1, is offered again as soon as step 1 no longer uses it; before the change
    // the list was 0, 4, 7.
    EXPECT_EQ(Keys(tab->GetStep2Methods()), (std::vector<int32_t>{0, 1, 4, 7}));
    EXPECT_EQ(Popup(view_pal_comp_template_overflow_settings::kStep2Method)->GetSelectedIndex(), 0);
    EXPECT_EQ(Popup(view_pal_comp_template_overflow_settings::kStep2Mode)->GetCount(), 0);
    for (const int32_t id : {view_pal_comp_template_overflow_settings::kStep1Minimum,
                             view_pal_comp_template_overflow_settings::kStep1Maximum,
                             view_pal_comp_template_overflow_settings::kStep2Minimum,
                             view_pal_comp_template_overflow_settings::kStep2Maximum})
        EXPECT_EQ(Value(id), "") << id;
    EXPECT_EQ(Enabled(2), (std::vector<int32_t>{0, 0, 0, 0}));
    // Index 2 is the third text mode, 7 + 2 + 1 = 10.
    Choose(view_pal_comp_template_overflow_settings::kStep1Mode, 2);
    EXPECT_EQ(tab->GetMode(1), 10) << "tracking";

    // Box horizontal: step 2 loses that method; choosing "to the left".
    Choose(view_pal_comp_template_overflow_settings::kStep1Method, 2);
    EXPECT_EQ(tab->GetMode(1), 5);
    EXPECT_EQ(Keys(tab->GetStep2Methods()), (std::vector<int32_t>{0, 1, 7}));
    Choose(view_pal_comp_template_overflow_settings::kStep1Mode, 1);
    EXPECT_EQ(tab->GetMode(1), 6);
    // Both minimums are filled so that the next choice can tell them apart: changing step 2's
    // method must empty the 8 and leave the 4.
    Edit(view_pal_comp_template_overflow_settings::kStep1Minimum)->SetText(u"4");
    Edit(view_pal_comp_template_overflow_settings::kStep2Minimum)->SetText(u"8");

    // Step 2 box vertical: its first mode, its own fields emptied, step 1's kept.
    Choose(view_pal_comp_template_overflow_settings::kStep2Method, 1);
    EXPECT_EQ(tab->GetMethod(2), Tab::kMethodBoxVertical);
    // Index 1 of the list 0, 1, 7 is key 1, whose first mode is 1 + 0 + 1 = 2.
    EXPECT_EQ(tab->GetMode(2), 2);
    EXPECT_EQ(Value(view_pal_comp_template_overflow_settings::kStep1Minimum), "4");
    EXPECT_EQ(Value(view_pal_comp_template_overflow_settings::kStep2Minimum), "");
    EXPECT_EQ(Enabled(2), (std::vector<int32_t>{1, 1, 1, 1}));
    Choose(view_pal_comp_template_overflow_settings::kStep2Mode, 1);
    EXPECT_EQ(tab->GetMode(2), 3) << "to the top";
    Edit(view_pal_comp_template_overflow_settings::kStep2Maximum)->SetText(u"12,5");
    tab->OnOk();
    // Step 1 gives mode 6, minimum 4 and no maximum; step 2 gives mode 3, no minimum and maximum
    // 12,5. The comma stays as typed, and a missing bound leaves its field empty instead of
    // dropping it.
    EXPECT_EQ(Utf8(row.kypovrc), "6;4;;3;;12,5;");
}

} // namespace pal_comp_template_overflow_test
