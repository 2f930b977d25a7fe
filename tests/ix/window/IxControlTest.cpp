/*
 * Drives the window controls against a fake host, so no real widgets are needed. FakeRoutines
 * fills a table of captureless routines that create one FakeImpl per control and read or write it,
 * and the fixture places that table in the host slot before a window exists. Tests act on a
 * control and then check either its answers or the record behind it. Windows own the controls
 * created on them, so the tests never delete one. The last test runs with an empty slot and checks
 * what controls answer on their own.
 */
#include "ix/window/IxControl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxPWEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRadioGroup.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxWindow.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace ix_control_test {

// A host that keeps each control's values in a plain record and logs what it was asked.
struct FakeImpl {
    IxControl *control;
    int32_t kind;
    ZTWString text;
    // Left, top, right, bottom, so a new control sits at (10, 20) and is 100 wide and 50 high.
    int32_t frame[4] = {10, 20, 110, 70};
    int32_t enabled = 1;
    int32_t visible = 1;
    // One slot shared by the checked state, the text id and the range; whichever routine wrote
    // last is what a test reads.
    int32_t value = 0;
    int32_t tag = 0;
    int32_t style = 0;
};

// Lists are in call order: live holds records in the order the controls were created,
// destroyedKinds in the order they were destroyed.
struct FakeHost {
    std::vector<FakeImpl *> live;
    std::vector<int32_t> destroyedKinds;
    std::vector<std::string> calls;
    int32_t attachResult = 0;
    bool failCreate = false;
};

// The host routines capture nothing, so this pointer is their only way to the current test's
// FakeHost. It must be set from the first control's creation to the last one's destruction.
FakeHost *g_host = nullptr;

FakeImpl *F(IxControlImpl *impl) {
    return reinterpret_cast<FakeImpl *>(impl);
}

IxControlHost FakeRoutines() {
    IxControlHost h;
    h.create = [](IxControl *control, int32_t kind) -> IxControlImpl * {
        if (g_host->failCreate)
            return nullptr;
        auto *impl = new FakeImpl{control, kind, {}};
        g_host->live.push_back(impl);
        return reinterpret_cast<IxControlImpl *>(impl);
    };
    h.destroy = [](IxControlImpl *impl) {
        auto &live = g_host->live;
        // The record must still be listed here, because erase needs a valid position; a second
        // destroy of the same control would break that.
        live.erase(std::find(live.begin(), live.end(), F(impl)));
        // The kind has to be read before the delete below frees the record.
        g_host->destroyedKinds.push_back(F(impl)->kind);
        delete F(impl);
    };
    h.attach = [](IxControlImpl *) { return g_host->attachResult; };
    h.getFrame = [](IxControlImpl *impl, int32_t &l, int32_t &t, int32_t &r, int32_t &b) {
        l = F(impl)->frame[0];
        t = F(impl)->frame[1];
        r = F(impl)->frame[2];
        b = F(impl)->frame[3];
    };
    h.moveTo = [](IxControlImpl *impl, int32_t x, int32_t y) {
        int32_t *f = F(impl)->frame;
        // Right and bottom move first, while f[0] and f[1] still hold the old corner. Moving (10,
        // 20, 110, 70) to (5, 6) gives 110 - 5 = 105 and 70 - 14 = 56; setting the corner first
        // would make both shifts zero.
        f[2] += x - f[0];
        f[3] += y - f[1];
        f[0] = x;
        f[1] = y;
    };
    h.setEnabled = [](IxControlImpl *impl, int32_t v) { F(impl)->enabled = v; };
    h.isEnabled = [](IxControlImpl *impl) { return F(impl)->enabled; };
    h.setVisible = [](IxControlImpl *impl, int32_t v) { F(impl)->visible = v; };
    h.isVisible = [](IxControlImpl *impl) { return F(impl)->visible; };
    // Appends instead of assigning, so the control has to empty the caller's string before it
    // asks; the "stale" text in a later test checks this.
    h.getText = [](IxControlImpl *impl, ZTWString &out) { out.Append(F(impl)->text); };
    h.setText = [](IxControlImpl *impl, const ZTWString &text) { F(impl)->text = text; };
    h.setChecked = [](IxControlImpl *impl, int32_t v) { F(impl)->value = v; };
    h.isChecked = [](IxControlImpl *impl) { return F(impl)->value; };
    h.setTextId = [](IxControlImpl *impl, int32_t id) { F(impl)->value = id; };
    h.setTag = [](IxControlImpl *impl, int32_t v) { F(impl)->tag = v; };
    h.setStyle = [](IxControlImpl *impl, int32_t v) { F(impl)->style = v; };
    h.setRange = [](IxControlImpl *impl, int32_t a, int32_t b) { F(impl)->value = a * 1000 + b; };
    return h;
}

class Window : public IxWindow {
public:
    Window() : IxWindow(-1, -1) {}
    int32_t GetWindowKind() override { return 1; }
    int32_t IsShown() override { return 0; }
};

class IxControlTest : public ::testing::Test {
protected:
    // Runs after host and slot are constructed. The destructor clears the pointer only after the
    // test body's windows are gone, so their destroy calls still find the host.
    IxControlTest() { g_host = &host; }
    ~IxControlTest() override { g_host = nullptr; }

    FakeHost host;
    testsupport::ScopedSlot<IxControlHost> slot{IxControlHostSlot, FakeRoutines};
};

TEST_F(IxControlTest, EveryKindMakesItsImplementationAndTheWindowDeletesBoth) {
    {
        // The inner scope ends the window's life before the test does, so the checks after it can
        // see what its destructor released.
        Window window;
        new IxButton(&window, 0x602, 0x20004);
        new IxCheckBox(&window, 10, -1);
        new IxEdit(&window, 11, 0);
        new IxPWEdit(&window, 12);
        new IxStaticText(&window, 13, -1);
        new IxRadioGroup(&window, 14, -1);
        new IxPopup(&window, 15);
        new IxRider(&window, 16);
        new IxImageButton(&window, 17, -1, -1);
        new IxSplitBar(&window, 18);
        ASSERT_EQ(host.live.size(), 10u);
        std::vector<int32_t> kinds;
        for (FakeImpl *impl : host.live) {
            // Ties both directions together: the record knows its control, and that control hands
            // back the same record.
            EXPECT_EQ(impl->control->GetImpl(), reinterpret_cast<IxControlImpl *>(impl));
            EXPECT_EQ(impl->control->GetControlType(), impl->kind);
            kinds.push_back(impl->kind);
        }
        // Kinds appear in construction order, from 1 for the button to 16 for the split bar.
        EXPECT_EQ(kinds, (std::vector<int32_t>{1, 3, 4, 13, 17, 14, 9, 15, 5, 16}));
        // The argument is the widget id given to the popup above, not a kind, although 15 is also
        // the rider's kind.
        EXPECT_EQ(window.GetControlManager().FindControl(15)->GetControlType(), kIxPopup);
    }
    EXPECT_TRUE(host.live.empty());
    EXPECT_EQ(host.destroyedKinds.size(), 10u);
}

TEST_F(IxControlTest, ASecondControlWithTheSameWidgetIdIsOwnedByTheWindowToo) {
    {
        Window window;
        auto *first = new IxEdit(&window, 20, 0);
        auto *second = new IxStaticText(&window, 20, -1);
        // Look-ups by widget id keep finding the first control; the second still works on the
        // same widget through its own implementation.
        EXPECT_EQ(window.GetControlManager().FindControl(20), first);
        // The fake keeps a text per implementation, so this one lands in the second record and the
        // first control still reads an empty text.
        second->SetText(u"label");
        ZTWString text;
        first->GetText(text);
        EXPECT_TRUE(text.IsEmpty());
        EXPECT_EQ(host.live.size(), 2u);
    }
    // The window deleted both (the leak checker would report the second otherwise).
    EXPECT_TRUE(host.live.empty());
    // Deletion follows creation order, and both records are released although the look-up only
    // ever returns the first.
    EXPECT_EQ(host.destroyedKinds, (std::vector<int32_t>{kIxEdit, kIxStaticText}));
}

TEST_F(IxControlTest, FrameQueriesComeFromTheWidgetAndBindingKeepsTheLowBits) {
    Window window;
    auto *button = new IxButton(&window, 1, -1);
    int32_t x = -1, y = -1, w = -1, h = -1;
    button->GetPosition(x, y);
    button->GetSize(w, h);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(10, 20));
    // Size is derived from the frame: 110 - 10 = 100 and 70 - 20 = 50.
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(100, 50));
    button->MoveTo(5, 6);
    int32_t l, t, r, b;
    button->GetFrame(l, t, r, b);
    EXPECT_EQ((std::vector<int32_t>{l, t, r, b}), (std::vector<int32_t>{5, 6, 105, 56}));
    // Bit 16 is dropped and the low bits stay, so 0x10003 reads back as 3.
    button->SetFrameBinding(0x10003);
    EXPECT_EQ(button->GetFrameBinding(), 0x0003);
    // The fake stores and returns flags unchanged, so turning 7 into 1 is the control's work.
    button->Enable(7);
    EXPECT_EQ(button->IsEnabled(), 1);
    button->Show(0);
    EXPECT_EQ(button->IsVisible(), 0);
}

TEST_F(IxControlTest, SettingATextDropsTheTextIdAndAPictureButtonKeepsItsTipId) {
    Window window;
    auto *button = new IxButton(&window, 1, 0x20004);
    auto *check = new IxCheckBox(&window, 2, 0x20005);
    auto *label = new IxStaticText(&window, 3, 0x20006);
    auto *picture = new IxImageButton(&window, 4, 0x20007, 3);
    button->SetText(u"Go");
    check->SetText(u"On");
    label->SetText(u"Name");
    picture->SetTextId(0x20009);
    EXPECT_EQ(button->GetTextId(), -1);
    EXPECT_EQ(check->GetTextId(), -1);
    EXPECT_EQ(label->GetTextId(), -1);
    EXPECT_EQ(picture->GetTextId(), 0x20009);
    EXPECT_EQ(picture->GetViewId(), 3);
    // The new id must reach the host as well as the control's own field.
    EXPECT_EQ(F(picture->GetImpl())->value, 0x20009);
    ZTWString text(u"stale");
    button->GetText(text);
    EXPECT_TRUE(text == ZTWString(u"Go"));
    // Any non-zero value counts as checked: -5 reads back as 1.
    check->SetChecked(-5);
    EXPECT_EQ(check->IsChecked(), 1);
}

TEST_F(IxControlTest, AttachPassesTheImplementationsErrorAndAttachOrThrowThrowsIt) {
    Window window;
    auto *rider = new IxRider(&window, 9);
    EXPECT_EQ(rider->Attach(), 0);
    // With a result of 0 this must return normally; an escaping exception would fail the test.
    rider->AttachOrThrow();
    host.attachResult = 0x90006;
    EXPECT_EQ(rider->Attach(), 0x90006);
    try {
        rider->AttachOrThrow();
        ADD_FAILURE() << "no exception";
    } catch (int32_t error) {
        EXPECT_EQ(error, 0x90006);
    }
}

TEST_F(IxControlTest, EditNumbersTakeTheLeadingNumberWithACommaAsPoint) {
    struct Case {
        const char16_t *text;
        int32_t asInt;
        double asDouble;
    };
    const Case cases[] = {
        {u"1,5", 1, 1.5},  {u"1,234,5", 1, 1.234}, {u"12abc", 12, 12.0}, {u"abc", 0, 0.0},    {u"", 0, 0.0},
        {u"  42", 42, 42}, {u"-3,75", -3, -3.75},  {u"+7", 7, 7.0},      {u"2.5e1", 2, 25.0},
    };
    Window window;
    auto *edit = new IxEdit(&window, 30, 0);
    for (const Case &c : cases) {
        // Planted directly in the record, so only the reading side is under test.
        F(edit->GetImpl())->text = c.text;
        // Starting at -99 shows that the getters write 0 for "abc" and for an empty text and don't
        // leave the variables alone.
        int32_t i = -99;
        double d = -99;
        edit->GetInt(i);
        edit->GetDouble(d);
        EXPECT_EQ(i, c.asInt) << ZTString(ZTWideToString(ZTWString(c.text), 1000)).GetText();
        EXPECT_DOUBLE_EQ(d, c.asDouble) << ZTString(ZTWideToString(ZTWString(c.text), 1000)).GetText();
    }
}

TEST_F(IxControlTest, TagAndStyleAreKeptAndHandedToTheImplementation) {
    Window window;
    auto *label = new IxStaticText(&window, 30, -1);
    auto *button = new IxButton(&window, 31, -1);
    EXPECT_EQ(label->GetStyle(), 0);
    EXPECT_EQ(button->GetTag(), 0);
    label->SetStyle(1);
    button->SetTag(10);
    EXPECT_EQ(label->GetStyle(), 1);
    EXPECT_EQ(button->GetTag(), 10);
    EXPECT_EQ(F(label->GetImpl())->style, 1);
    EXPECT_EQ(F(button->GetImpl())->tag, 10);
    // Style and tag must not end up in each other's place.
    EXPECT_EQ(F(label->GetImpl())->tag, 0);
}

TEST(IxControlWithoutHostTest, EveryOperationIsANoOpAndQueriesAnswerTheirDefaults) {
    // No routine table is supplied here and g_host is null, so nothing may reach the fake
    // routines.
    testsupport::ScopedSlot<IxControlHost> none(IxControlHostSlot);
    Window window;
    auto *edit = new IxEdit(&window, 1, 0);
    auto *popup = new IxPopup(&window, 2);
    auto *radio = new IxRadioGroup(&window, 3, -1);
    auto *rider = new IxRider(&window, 4);
    EXPECT_EQ(edit->GetImpl(), nullptr);
    // A missing implementation counts as success, not as an error.
    EXPECT_EQ(edit->Attach(), 0);
    edit->SetText(u"x");
    ZTWString text(u"stale");
    edit->GetText(text);
    EXPECT_TRUE(text.IsEmpty());
    // Both outputs must be overwritten with 0, hence the non-zero start.
    int32_t x = 5, y = 5;
    edit->GetPosition(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(0, 0));
    EXPECT_EQ(edit->IsVisible(), 0);
    // Without implementation tag and style are still kept by the control.
    edit->SetTag(4);
    edit->SetStyle(1);
    EXPECT_EQ(edit->GetTag(), 4);
    EXPECT_EQ(edit->GetStyle(), 1);
    LBArray2 items;
    ASSERT_EQ(items.Add(u"a", 1), 0);
    popup->SetItems(items, 0);
    // Items and selections live only in the implementation, so without one they are dropped: the
    // popup stays empty with index -1, and the radio group answers 0 after being set to 3.
    EXPECT_EQ(popup->GetCount(), 0);
    EXPECT_EQ(popup->GetSelectedIndex(), -1);
    radio->SetSelected(3);
    EXPECT_EQ(radio->GetSelected(), 0);
    rider->AddTab(7);
    EXPECT_EQ(rider->GetCurrentTab(), 0);
    EXPECT_EQ(rider->IsTabSelected(7), 0);
}

} // namespace ix_control_test
