/*
 * Checks how a window's control manager moves and stretches controls when the window is resized,
 * and which controls it lists, finds and deletes. Controls enter the manager through their
 * constructor, and the window deletes them, so the tests create them with new and never free them.
 * For the layout tests a replacement control host reads and writes frames in a map keyed by widget
 * id, which the fixture makes reachable through a global pointer. The order of the frames set is
 * recorded too, so a needless write shows up as well as a wrong frame.
 */
#include "ix/window/IxControlManager.h"

#include "ix/window/IxControl.h"
#include "ix/window/IxWindow.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace ix_control_manager_test {

struct Frame {
    int32_t left, top, right, bottom;
    bool operator==(const Frame &) const = default;
};

// The widget frames of one window as the host keeps them, and the frames set on them.
struct Widgets {
    std::map<int32_t, Frame> frames;
    // Widget ids in the order of the setFrame calls; frames that a test puts straight into the map
    // are not recorded.
    std::vector<int32_t> set;
};
// The host lambdas capture nothing and reach the fixture's widgets through this pointer. It is
// valid only between SetUp and TearDown, so no frame may be read or set outside that span.
Widgets *gWidgets = nullptr;

// Each control is its own implementation here: the host routines find the widget by its id.
int32_t WidgetOf(IxControlImpl *impl) { return reinterpret_cast<IxControl *>(impl)->GetWidgetId(); }

IxControlHost FrameHost() {
    IxControlHost host;
    host.getFrame = [](IxControlImpl *impl, int32_t &l, int32_t &t, int32_t &r, int32_t &b) {
        auto it = gWidgets->frames.find(WidgetOf(impl));
        // A widget without a frame leaves the four outputs as the caller set them.
        if (it == gWidgets->frames.end())
            return;
        l = it->second.left, t = it->second.top, r = it->second.right, b = it->second.bottom;
    };
    host.setFrame = [](IxControlImpl *impl, int32_t l, int32_t t, int32_t r, int32_t b) {
        gWidgets->frames[WidgetOf(impl)] = Frame{l, t, r, b};
        gWidgets->set.push_back(WidgetOf(impl));
    };
    return host;
}

class Window : public IxWindow {
public:
    Window() : IxWindow(-1, -1) {}
    // A made-up address that is merely not null; nothing may read through it.
    IxWindowImpl *GetImpl() const override { return reinterpret_cast<IxWindowImpl *>(0x10); }
    int32_t GetWindowKind() override { return 1; }
    int32_t IsShown() override { return 1; }
};

class Control : public IxControl {
public:
    Control(IxWindow *window, int32_t id, std::vector<int32_t> *deleted = nullptr)
        : IxControl(window, id, -1, -1), m_deleted(deleted) {}
    // Records the id on destruction, which lets a test see both who was deleted and in what order.
    ~Control() override {
        if (m_deleted)
            m_deleted->push_back(GetWidgetId());
    }
    IxControlImpl *GetImpl() const override {
        // The cast goes through IxControl first, because WidgetOf casts the pointer straight back
        // to IxControl. Starting from another base or the derived class could give a different
        // address.
        return reinterpret_cast<IxControlImpl *>(const_cast<IxControl *>(static_cast<const IxControl *>(this)));
    }
    int32_t GetControlType() const override { return 1; }

private:
    std::vector<int32_t> *m_deleted;
};

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override { gWidgets = &widgets; }
    void TearDown() override { gWidgets = nullptr; }

    Widgets widgets;
    testsupport::ScopedSlot<IxControlHost> slot{IxControlHostSlot, FrameHost};
    // Declared after the slot, so the window and its controls are destroyed while the host
    // routines are still installed.
    Window window;
};

struct LayoutCase {
    const char *what;
    int32_t flags;
    Frame before;
    Frame after;
};

// Old size 200 x 100, new size 300 x 160.
TEST_F(LayoutTest, ControlsFollowTheirBindingFlagsWithTruncatingDivision) {
    // The window grows by 100 across and 60 down. With right alone (0x02) both edges move, 150 to
    // 250 and 190 to 290; with left and right (0x03) only the right edge moves, 190 to 290. Bottom
    // (0x08) does the same down the window: 70 to 130 and 90 to 150. Centring ignores the old
    // position and keeps the size.
    const LayoutCase cases[] = {
        {"left alone", 0x01, {10, 10, 50, 30}, {10, 10, 50, 30}},
        {"top alone", 0x04, {10, 10, 50, 30}, {10, 10, 50, 30}},
        {"left and top", 0x05, {10, 10, 50, 30}, {10, 10, 50, 30}},
        {"left and right stretch", 0x03, {10, 10, 190, 30}, {10, 10, 290, 30}},
        {"right keeps the width", 0x02, {150, 10, 190, 30}, {250, 10, 290, 30}},
        {"top and bottom stretch", 0x0C, {10, 10, 50, 90}, {10, 10, 50, 150}},
        {"bottom keeps the height", 0x08, {10, 70, 50, 90}, {10, 130, 50, 150}},
        {"right and bottom", 0x0A, {150, 70, 190, 90}, {250, 130, 290, 150}},
        // 300 / 2 - 101 / 2 = 150 - 50.
        {"centred across, width 101", 0x10, {0, 5, 101, 25}, {100, 5, 201, 25}},
        // 160 / 2 - 21 / 2 = 80 - 10.
        {"centred down, height 21", 0x20, {5, 0, 25, 21}, {5, 70, 25, 91}},
        {"centring wins over the edges", 0x13, {0, 5, 101, 25}, {100, 5, 201, 25}},
    };
    int32_t id = 100;
    for (const LayoutCase &c : cases) {
        // The window takes ownership in the constructor, so the pointer can be dropped. The ids
        // run from 101 to 111 in the order of the cases.
        auto *control = new Control(&window, ++id);
        control->SetFrameBinding(c.flags);
        widgets.frames[id] = c.before;
    }
    // The new size comes first, then the old one.
    window.GetControlManager().LayoutControls(300, 160, 200, 100);
    // Restarts the count so that each case meets the id it was given above.
    id = 100;
    for (const LayoutCase &c : cases)
        EXPECT_EQ(widgets.frames[++id], c.after) << c.what;
    // Only the controls whose frame changed were set.
    EXPECT_EQ(widgets.set, (std::vector<int32_t>{104, 105, 106, 107, 108, 109, 110, 111}));
}

TEST_F(LayoutTest, ShrinkingMovesBackAndUnboundControlsStay) {
    auto *right = new Control(&window, 1);
    right->SetFrameBinding(0x02);
    widgets.frames[1] = {150, 10, 190, 30};
    // No binding is set on this control, so its frame must neither change nor be written.
    auto *none = new Control(&window, 2);
    widgets.frames[2] = {1, 2, 3, 4};
    (void)none;
    // The width shrinks by 50 and the height stays, so the right-bound control goes from 150 to
    // 100 and from 190 to 140, still 40 wide.
    window.GetControlManager().LayoutControls(150, 100, 200, 100);
    EXPECT_EQ(widgets.frames[1], (Frame{100, 10, 140, 30}));
    EXPECT_EQ(widgets.frames[2], (Frame{1, 2, 3, 4}));
    EXPECT_EQ(widgets.set, (std::vector<int32_t>{1}));
}

TEST(IxControlManagerTest, ASecondControlOfAWidgetIdIsOwnedButNotListed) {
    // Declared outside the block, because the controls write to it while the window is being
    // destroyed.
    std::vector<int32_t> deleted;
    {
        Window window;
        auto *first = new Control(&window, 7, &deleted);
        // The id 7 is already taken, so this control is left out of the count and of the lookup,
        // but it still belongs to the window.
        auto *second = new Control(&window, 7, &deleted);
        auto *other = new Control(&window, 8, &deleted);
        const IxControlManager &controls = window.GetControlManager();
        EXPECT_EQ(controls.GetCount(), 2);
        EXPECT_EQ(controls.GetAt(0), first);
        EXPECT_EQ(controls.GetAt(1), other);
        EXPECT_EQ(controls.FindControl(7), first);
        EXPECT_EQ(controls.FindControl(9), nullptr);
        EXPECT_EQ(second->GetWindow(), &window);
    }
    // The window deletes all three; the creator of the second deletes nothing.
    EXPECT_EQ(deleted, (std::vector<int32_t>{7, 8, 7}));
}

} // namespace ix_control_manager_test
