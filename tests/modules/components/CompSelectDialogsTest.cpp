// The two selection dialogs of the components module in the headless host: all components or those
// of chosen categories, with the chosen rows handed back after OK and nothing changed by Cancel;
// and the target elements of a synchronisation, OK only with a chosen element, "Select all" and the
// "create missing" state handed back, and the controls following the window's size.
#include "base/core/container/LBArray2.h"
#include "modules/compui/CompSelectDialogViews.h"
#include "modules/compui/DlgSelectComponents.h"
#include "modules/compui/DlgMotherChild.h"
#include "modules/compui/DlgSelectEleForCompSync.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/InternetMark.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace comp_select_dialogs_test {

using namespace selectionuser;
using uidialoghost::Click;
using uidialoghost::Enabled;
using uitesthooks::kCancel;
using uitesthooks::kOk;

using Entries = std::vector<std::pair<std::u16string, int32_t>>;

// Adds to what the array already holds, so it is meant for a new one. It returns nothing, which
// the fatal assertion inside needs.
void Fill(LBArray2 &out, const Entries &entries) {
    for (const auto &e : entries)
        ASSERT_EQ(out.Add(ZTWString(e.first.c_str()), e.second), 0);
}
// Copies text and key of each row in order, so one comparison covers the rows, their keys and
// their order.
Entries Read(const LBArray2 &entries) {
    Entries out;
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        out.emplace_back(Str(*entries.GetTextAt(i)), entries.GetKeyAt(i));
    return out;
}

// The keys are not in the rows' order, so a row read as a key (or the reverse) shows.
const Entries kCategories = {{u"Price tags", 70}, {u"Headlines", 20}, {u"Logos", 50}};
// These keys are out of order too, so a result in row order, 301, 105, 220, cannot be mistaken for
// one sorted by key.
const Entries kElements = {{u"Coffee 500 g", 301}, {u"Tea 20 bags", 105}, {u"Cocoa", 220}};

// Runs the dialogs in a simulated host. A test queues a step with the user's actions first and
// then calls DoModal, during which the step runs against the open window.
class CompSelectDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The views and texts have to be registered before a dialog opens, since the dialog gets
        // its controls and captions from them.
        ui.AddViews(CompSelectDialogViewResources());
        ui.plugin.texts[DlgSelectComponents::kColumnTitleText] = u"Component";
        ui.plugin.texts[DlgSelectEleForCompSync::kColumnTitleText] = u"Element name";
        ui.plugin.texts[DlgSelectEleForCompSync::kElementText] = u"%d element";
        ui.plugin.texts[DlgSelectEleForCompSync::kElementsText] = u"%d elements";
    }
    // The host's error list as text, attached to a failed DoModal so that the reason appears in
    // the test output.
    std::string Errors() { return ::testing::PrintToString(hostsim::HostUI::Get().GetErrors()); }

    uidialoghost::UiDialogHost ui;
};

// From the mode the caller gives: what is offered at the start, the user's clicks, and the mode and
// entries after the closing button.
TEST_F(CompSelectDialogsTest, TheChoiceOfCategoriesComesBackAfterOkAndCancelKeepsTheCallersState) {
    enum Step { kClickAll, kClickCategories, kRow0, kCtrlRow2 };
    // The mode is 1 for all components, 2 for chosen categories and 0 for no choice yet. "chosen"
    // is what the caller's entries hold afterwards: the picked rows after OK, the untouched input
    // after Cancel.
    struct Case {
        const char *name;
        int16_t mode;
        std::vector<Step> clicks;
        WidgetID close;
        bool okAtStart, listAtStart, listAtEnd;
        int16_t answer;
        Entries chosen;
    } cases[] = {
        {"all components", 1, {}, kOk, true, false, false, 1, {}},
        {"two categories", 1, {kClickCategories, kRow0, kCtrlRow2}, kOk, true, false, true, 2, {kCategories[0], kCategories[2]}},
        {"categories without a row keep nothing", 2, {}, kOk, true, true, true, 2, {}},
        {"rows chosen, then all again", 2, {kRow0, kClickAll}, kOk, true, true, false, 1, {kCategories[0]}},
        {"no mode: OK waits for a choice", 0, {kClickAll}, kOk, false, false, false, 1, {}},
        {"cancel", 2, {kRow0, kClickAll}, kCancel, true, true, false, 2, kCategories},
        {"cancel without a mode", 0, {}, kCancel, false, false, false, 0, kCategories},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Texts shown;
        // Each flag starts as the opposite of what is expected, so the test fails if the step
        // never runs.
        bool okAtStart = !c.okAtStart, listAtStart = !c.listAtStart, listAtEnd = !c.listAtEnd;
        // The lambda runs later, inside DoModal, and writes through references. The locals it
        // fills must therefore be declared outside it and outlive the modal run.
        ui.Step([&](IWindow *window) {
            Screen screen(window, {view_select_components::kList});
            // The rows and the starting states are read before the first click, because the clicks
            // change which controls are enabled.
            shown = Rows(window, view_select_components::kList);
            okAtStart = Enabled(window, kOk);
            listAtStart = Enabled(window, view_select_components::kList);
            for (Step s : c.clicks) {
                if (s == kClickAll)
                    Click(window, view_select_components::kAllComponents);
                else if (s == kClickCategories)
                    Click(window, view_select_components::kSelectedCategories);
                else if (s == kRow0)
                    screen.ClickRow(view_select_components::kList, 0);
                else
                    screen.CtrlClickRow(view_select_components::kList, 2);
            }
            listAtEnd = Enabled(window, view_select_components::kList);
            // Closing comes last, after the states have been read from the window.
            Click(window, c.close);
        });
        DlgSelectComponents dialog;
        dialog.mode = c.mode;
        // The same array carries the offered categories in and the chosen ones out, so each case
        // fills the array of a new dialog.
        Fill(dialog.entries, kCategories);
        ASSERT_EQ(dialog.DoModal(), 0) << Errors();
        EXPECT_EQ(shown, (Texts{u"Price tags", u"Headlines", u"Logos"}));
        EXPECT_EQ(okAtStart, c.okAtStart);
        EXPECT_EQ(listAtStart, c.listAtStart);
        EXPECT_EQ(listAtEnd, c.listAtEnd);
        EXPECT_EQ(dialog.GetResult(), c.close);
        // After Cancel the mode is the one passed in, even if the user had switched: the "cancel"
        // case clicks "all" and still gets 2 back.
        EXPECT_EQ(dialog.mode, c.answer);
        // Rows picked before switching back to all components are still handed over: that case
        // ends with mode 1 and the one entry "Price tags". A caller must look at the mode before
        // using the entries.
        EXPECT_EQ(Read(dialog.entries), c.chosen);
    }
}

// OK needs a chosen element; "Select all" chooses every row; the keys and the box come back after
// OK, and Cancel hands back nothing.
TEST_F(CompSelectDialogsTest, TargetElementsNeedAChoiceAndComeBackWithTheCreateMissingState) {
    enum Step { kSelectAll, kRow1, kCreateMissing };
    // "okAfterClicks" also tells how the run ends: where it is false, OK must leave the window
    // open and the result must be empty.
    struct Case {
        const char *name;
        std::vector<Step> clicks;
        WidgetID close;
        bool okAfterClicks;
        std::vector<int32_t> keys;
        int32_t createMissing;
    } cases[] = {
        {"select all and create", {kSelectAll, kCreateMissing}, kOk, true, {301, 105, 220}, 1},
        {"one element", {kRow1}, kOk, true, {105}, 0},
        {"create ticked twice", {kRow1, kCreateMissing, kCreateMissing}, kOk, true, {105}, 0},
        {"nothing chosen", {kCreateMissing}, kOk, false, {}, 0},
        {"cancel", {kSelectAll, kCreateMissing}, kCancel, true, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Texts shown, selected;
        // Both OK flags start opposite to the expected values, so a step that never runs is
        // noticed.
        bool okAtStart = true, okAfterClicks = !c.okAfterClicks, openAfterClose = false;
        ui.Step([&](IWindow *window) {
            Screen screen(window, {view_select_ele_for_comp_sync::kList});
            // Row numbers in the clicks refer to this order; row 1 is "Tea 20 bags" with key 105.
            shown = Rows(window, view_select_ele_for_comp_sync::kList);
            okAtStart = Enabled(window, kOk);
            for (Step s : c.clicks) {
                if (s == kSelectAll)
                    Click(window, view_select_ele_for_comp_sync::kSelectAll);
                else if (s == kRow1)
                    screen.ClickRow(view_select_ele_for_comp_sync::kList, 1);
                else
                    Click(window, view_select_ele_for_comp_sync::kCreateMissing);
            }
            selected = SelectedRows(window, view_select_ele_for_comp_sync::kList);
            okAfterClicks = Enabled(window, kOk);
            // OK is pressed even where it is off: the dialog holds its rule by itself too.
            dialoghost::Click(window, c.close);
            // A refused OK leaves the window open. That is the thing to observe here, so it is
            // read before the window is closed another way.
            openAfterClose = window->IsOpen();
            // A window left open would keep DoModal from returning, so the step closes it through
            // the close box, which counts as leaving without a result.
            if (openAfterClose)
                dialoghost::CloseBox(window);
        });
        DlgSelectEleForCompSync dialog;
        LBArray2 elements;
        Fill(elements, kElements);
        // The elements are given before the dialog opens, because its list is filled from them.
        ASSERT_EQ(dialog.SetElements(elements), 0);
        ASSERT_EQ(dialog.DoModal(), 0) << Errors();
        EXPECT_EQ(shown, (Texts{u"Coffee 500 g", u"Tea 20 bags", u"Cocoa"}));
        EXPECT_FALSE(okAtStart);
        EXPECT_EQ(okAfterClicks, c.okAfterClicks);
        // For "nothing chosen" the window must stay open after OK; in the other cases the closing
        // button has closed it.
        EXPECT_EQ(openAfterClose, !c.okAfterClicks);
        ZTKeyArr keys;
        // Starts at -1, so a 0 afterwards shows that GetResult really wrote the state, also after
        // a cancel.
        int32_t createMissing = -1;
        ASSERT_EQ(dialog.GetResult(keys, createMissing), 0);
        // The keys come back in row order. Where OK was not accepted the list is empty, even if
        // rows were selected at the time.
        EXPECT_EQ(KeysOf(keys), c.keys);
        // The box is handed back on OK alone: it was ticked in the "cancel" and "nothing chosen"
        // cases too, and both give 0. Ticking it twice also ends at 0.
        EXPECT_EQ(createMissing, c.createMissing);
    }
}

// The mother's and the child's texts side by side, as host layouts of one text frame each.
class MotherChildDialogTest : public CompSelectDialogsTest {
protected:
    // The base setup comes first, as it registers the views; this one adds the captions for the
    // two modes of the dialog.
    void SetUp() override {
        CompSelectDialogsTest::SetUp();
        ui.plugin.texts[DlgMotherChild::kOriginalText] = u"Original";
        ui.plugin.texts[DlgMotherChild::kCopyText] = u"Copy";
        ui.plugin.texts[DlgMotherChild::kMasterMotherText] = u"Component from the master project";
        ui.plugin.texts[DlgMotherChild::kMasterChildText] = u"Component in the current document";
    }
    // core: the range marked as core text, none for -1.
    IxLayObj Layout(const std::u16string &text, int32_t coreStart, int32_t coreLength) {
        // Builds a layout of one frame with one story. The mark has to be set after the text is
        // appended, since its range refers to characters of that text.
        IxLayObj layout(1);
        IxBox box(1);
        EXPECT_EQ(box.SetShape(ZTRealRect(0, 0, 200, 60), 1, 1), 0);
        IxStory story(1);
        EXPECT_EQ(story.AppendText(ZTWString(text.c_str())), 0);
        // A negative start means no core text. The length is then ignored, and the story is left
        // without a mark.
        if (coreStart >= 0) {
            InternetMark core(1);
            EXPECT_EQ(story.SetMark(coreStart, coreLength, core), 0);
        }
        EXPECT_EQ(layout.AddFrame(box, story), 0);
        return layout;
    }
    // A widget without the edit interface counts as not read-only, so a null pointer is never
    // followed.
    static bool ReadOnly(IWindow *window, WidgetID id) {
        InterfacePtr<IEditAttributes> edit(dialoghost::Widget(window, id), IEditAttributes::kDefaultIID);
        return edit && edit->GetReadOnly();
    }

    // These members select the host kind and the host's implementations for layouts, stories and
    // boxes. They are in place before a test body runs, so the objects made by Layout are already
    // host objects.
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
};

// The first stories side by side with the names, the mother's read-only; the box switches both
// sides to their core texts and back; OK hands the box's state back; "Acknowledge, no update"
// closes the dialog as seen.
TEST_F(MotherChildDialogTest, TheTextsShowSideBySideAndTheCoreTextBoxSwitchesBothSides) {
    // "coreClicks" is how often the core text box is clicked: one click shows the core texts, two
    // bring back the whole ones, and 0 leaves it alone.
    struct Case {
        const char *name;
        WidgetID close;
        int32_t coreClicks;
        int32_t coreOnly, acknowledged;
    } cases[] = {
        {"ok with the whole texts", kOk, 2, 0, 0},
        {"ok with the core texts", kOk, 1, 1, 0},
        {"acknowledged", view_mother_child::kAcknowledge, 0, 0, 1},
        {"cancel", kCancel, 1, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Index 0 is the mother's side and index 1 the child's in each of these arrays.
        std::u16string heads[2], names[2], whole[2], core[2];
        bool motherReadOnly = false, childReadOnly = true, acknowledgeShown = false;
        ui.Step([&](IWindow *window) {
            heads[0] = uidialoghost::TextOf(window, view_mother_child::kMotherHeading);
            heads[1] = uidialoghost::TextOf(window, view_mother_child::kChildHeading);
            names[0] = uidialoghost::TextOf(window, view_mother_child::kMotherName);
            names[1] = uidialoghost::TextOf(window, view_mother_child::kChildName);
            // The whole texts have to be read before the first click on the box, which replaces
            // them in the same two fields.
            whole[0] = uidialoghost::TextOf(window, view_mother_child::kMotherText);
            whole[1] = uidialoghost::TextOf(window, view_mother_child::kChildText);
            motherReadOnly = ReadOnly(window, view_mother_child::kMotherText);
            childReadOnly = ReadOnly(window, view_mother_child::kChildText);
            acknowledgeShown = uidialoghost::Shown(window, view_mother_child::kAcknowledge);
            for (int32_t i = 0; i < c.coreClicks; ++i) {
                Click(window, view_mother_child::kCoreTextOnly);
                // Read after the first click, when the box is on. A second click would already
                // have switched the fields back.
                if (i == 0) {
                    core[0] = uidialoghost::TextOf(window, view_mother_child::kMotherText);
                    core[1] = uidialoghost::TextOf(window, view_mother_child::kChildText);
                }
            }
            Click(window, c.close);
        });
        DlgMotherChild dialog;
        // The ranges pick out the core words: in the mother's text 6 and 11 give "MOTHER CORE"
        // after "Intro ", in the child's 4 and 10 give "CHILD CORE" after "Old ".
        dialog.SetContent(ZTWString(u"Coffee mother"), ZTWString(u"Coffee child"),
                          Layout(u"Intro MOTHER CORE outro", 6, 11), Layout(u"Old CHILD CORE", 4, 10));
        ASSERT_EQ(dialog.DoModal(), 0) << Errors();
        EXPECT_EQ(heads[0], u"Original");
        EXPECT_EQ(heads[1], u"Copy");
        EXPECT_EQ(names[0], u"Coffee mother");
        EXPECT_EQ(names[1], u"Coffee child");
        EXPECT_EQ(whole[0], u"Intro MOTHER CORE outro");
        EXPECT_EQ(whole[1], u"Old CHILD CORE");
        EXPECT_TRUE(motherReadOnly);
        EXPECT_FALSE(childReadOnly);
        EXPECT_TRUE(acknowledgeShown);
        // Without a click the core strings were never filled, as in the "acknowledged" case, so
        // there is nothing to compare.
        if (c.coreClicks > 0) {
            EXPECT_EQ(core[0], u"MOTHER CORE");
            EXPECT_EQ(core[1], u"CHILD CORE");
        }
        // The state of the box is reported after Cancel as well, 1 in the last case, so a caller
        // has to look at the result before using it.
        EXPECT_EQ(dialog.IsCoreTextOnly(), c.coreOnly);
        EXPECT_EQ(dialog.IsAcknowledged(), c.acknowledged);
        // Acknowledging closes the dialog too, but with a result other than OK; IsAcknowledged is
        // what tells it from a cancel.
        EXPECT_EQ(dialog.GetResult() == dialog.GetOkButtonId(), c.close == kOk);
    }
}

// In master-project mode only the core text is offered: the box checked and off, no
// acknowledging, both sides read-only, and a side without core text shows its first story.
TEST_F(MotherChildDialogTest, MasterProjectModeShowsCoreTextsOnlyAndCannotAcknowledge) {
    std::u16string heads[2], texts[2];
    // Each flag starts opposite to its expected value, so a step that is never run cannot pass.
    bool boxEnabled = true, acknowledgeShown = true, childReadOnly = false;
    ui.Step([&](IWindow *window) {
        heads[0] = uidialoghost::TextOf(window, view_mother_child::kMotherHeading);
        heads[1] = uidialoghost::TextOf(window, view_mother_child::kChildHeading);
        texts[0] = uidialoghost::TextOf(window, view_mother_child::kMotherText);
        texts[1] = uidialoghost::TextOf(window, view_mother_child::kChildText);
        boxEnabled = Enabled(window, view_mother_child::kCoreTextOnly);
        acknowledgeShown = uidialoghost::Shown(window, view_mother_child::kAcknowledge);
        childReadOnly = ReadOnly(window, view_mother_child::kChildText);
        Click(window, kOk);
    });
    DlgMotherChild dialog;
    // Set before the content and before opening, as the mode decides the headings, the starting
    // state of the box and which controls are offered.
    dialog.masterProjectMode = 1;
    // The two sides differ on purpose: the mother has the core range "MASTER CORE" at 6 with
    // length 11, while the child has none and falls back to its whole story.
    dialog.SetContent(ZTWString(u"Master"), ZTWString(u"Here"), Layout(u"Intro MASTER CORE", 6, 11),
                      Layout(u"No core text here", -1, 0));
    ASSERT_EQ(dialog.DoModal(), 0) << Errors();
    EXPECT_EQ(heads[0], u"Component from the master project");
    EXPECT_EQ(heads[1], u"Component in the current document");
    EXPECT_EQ(texts[0], u"MASTER CORE");
    EXPECT_EQ(texts[1], u"No core text here");
    EXPECT_FALSE(boxEnabled);
    EXPECT_FALSE(acknowledgeShown);
    EXPECT_TRUE(childReadOnly);
    // The box reports 1 though nobody clicked it, because this mode turns it on by itself.
    EXPECT_EQ(dialog.IsCoreTextOnly(), 1);
    EXPECT_EQ(dialog.IsAcknowledged(), 0);
}

// The two texts share the width; the right side, the box and the buttons follow the size.
TEST_F(MotherChildDialogTest, TheTextsShareTheWidthAndTheButtonsFollowTheSize) {
    PMRect panel, mother, child, childName, box, acknowledge, ok, cancel;
    ui.Step([&](IWindow *window) {
        // The window is resized first, so the frames read below are those the dialog set for the
        // new size and not the ones it opened with.
        EXPECT_TRUE(hostsim::user::Resize(window, 900, 600));
        panel = uidialoghost::WindowFrame(window);
        mother = uidialoghost::Frame(window, view_mother_child::kMotherText);
        child = uidialoghost::Frame(window, view_mother_child::kChildText);
        childName = uidialoghost::Frame(window, view_mother_child::kChildName);
        box = uidialoghost::Frame(window, view_mother_child::kCoreTextOnly);
        acknowledge = uidialoghost::Frame(window, view_mother_child::kAcknowledge);
        ok = uidialoghost::Frame(window, kOk);
        cancel = uidialoghost::Frame(window, kCancel);
        Click(window, kCancel);
    });
    DlgMotherChild dialog;
    dialog.SetContent(ZTWString(u"M"), ZTWString(u"C"), Layout(u"m", -1, 0), Layout(u"c", -1, 0));
    ASSERT_EQ(dialog.DoModal(), 0) << Errors();
    // The size the dialog was handed, read back from where OK went; the host's panel is of
    // about that size.
    const int32_t w = static_cast<int32_t>(ok.Left()) + 115;
    const int32_t h = static_cast<int32_t>(ok.Top()) + 35;
    // Two units of tolerance, as the panel may differ slightly from the size the dialog worked
    // with. The checks below use w and h and are exact.
    EXPECT_NEAR(w, panel.Width(), 2);
    EXPECT_NEAR(h, panel.Height(), 2);
    // The width of one text. For w = 900 it is 450 - 35 = 415: the mother runs from 15 to 430, the
    // child from 470 to 885, which leaves a gap of 40 and a margin of 15 at the right. The
    // division drops the remainder, so an odd width adds 1 to the right margin.
    const int32_t half = w / 2 - 35;
    EXPECT_EQ(mother.Left(), 15);
    EXPECT_EQ(mother.Top(), 50);
    EXPECT_EQ(mother.Width(), half);
    // For h = 600 the texts are 450 high and end at 500, which leaves room for the box at 535 and
    // the buttons at 565.
    EXPECT_EQ(mother.Height(), h - 150);
    EXPECT_EQ(child.Left(), half + 55);
    EXPECT_EQ(child.Top(), 50);
    EXPECT_EQ(child.Width(), half);
    EXPECT_EQ(child.Height(), h - 150);
    // The child's name moves with its text, 20 above it and at the same left edge.
    EXPECT_EQ(childName.Left(), half + 55);
    EXPECT_EQ(childName.Top(), 30);
    EXPECT_EQ(box.Left(), 15);
    EXPECT_EQ(box.Top(), h - 65);
    EXPECT_EQ(acknowledge.Left(), 15);
    EXPECT_EQ(acknowledge.Top(), h - 35);
    // Cancel is tied to the right edge like OK, 110 to the left of it: 675 and 785 for a width of
    // 900. The box and the acknowledge button stay at the left and follow just the height.
    EXPECT_EQ(cancel.Left(), w - 225);
}

} // namespace comp_select_dialogs_test
