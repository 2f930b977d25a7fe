/*
 * Exercises a dialog's whole life on the simulated host: opening from a view resource, ending by
 * button or close box, resizing, size limits, widget operations, and deletion together with its
 * sub-panels. Most tests queue a step that DoModal runs once the window is open; the step acts on
 * the host window and finally closes it, and the checks after DoModal read what was noted. The
 * Dialog class logs its hooks in calls, so order and count can be compared. The last tests work on
 * the window manager's list, which the dialog joins on construction and which decides what is
 * deleted with it.
 */
#include "host/ui/dialogs/IxDialogImpl.h"

#include "ix/window/IxButton.h"
#include "ix/window/IxPallete.h"
#include "ix/window/IxWindowManager.h"
#include "platform/hostsim/sdk/CControlView.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "tests/host/ui/dialogs/DialogHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ix_dialog_impl_test {

using dialoghost::Click;
using dialoghost::Widget;

constexpr int32_t kDialogId = 0xAD100;
constexpr int32_t kEdit = 0xAD101;
constexpr int32_t kMover = 0xAD102;
constexpr int32_t kHidden = 0xAD103;

// The ids must agree with the constants above. View 20002 reuses the dialog id but holds a widget
// of the kind "wobble", which the host does not know, so opening it has to fail.
constexpr const char kViews[] = "view 20001\n"
                                "dialog 0xAD100 class 0xAD0F0 frame 0 0 400 300\n"
                                "  edit 0xAD101 frame 10 10 390 30\n"
                                "  button 0xAD102 frame 300 200 380 220 text \"Move\"\n"
                                "  statictext 0xAD103 frame 10 40 100 60 hidden\n"
                                "  button 0x602 frame 300 270 380 290 text \"OK\"\n"
                                "  button 0x603 frame 200 270 280 290 text \"Cancel\"\n"
                                "view 20002\n"
                                "dialog 0xAD100 class 0xAD0F0 frame 0 0 200 100\n"
                                "  wobble 0xAD101 frame 0 0 10 10\n";

// A dialog that records its hooks; what it does in them is set per test.
class Dialog : public IxDialog {
public:
    explicit Dialog(int32_t resourceId = 20001, int32_t titleId = -1) : IxDialog(kDialogId, resourceId, titleId, 0) {}

    // Binds an IxButton to the widget 0xAD102 that the view already made. Ending the dialog comes
    // last, so that case still runs with the control attached.
    void CreateControls() override {
        calls.push_back("create");
        mover = new IxButton(this, kMover, -1);
        mover->SetFrameBinding(0x0A);
        (void)mover->Attach();
        if (endWhileCreating)
            EndDialog();
    }
    void InitControls() override { calls.push_back("init"); }
    void OnOk() override {
        calls.push_back("ok");
        // The entry is logged first and the base class then does its normal handling, so recording
        // does not change how the dialog ends.
        IxDialog::OnOk();
    }
    void OnCancel() override {
        calls.push_back("cancel");
        IxDialog::OnCancel();
    }
    void OnResize(int32_t width, int32_t height) override {
        calls.push_back("resize " + std::to_string(width) + " " + std::to_string(height));
    }
    void OnActivate() override { calls.push_back("activate"); }
    void OnDeactivate() override { calls.push_back("deactivate"); }
    void OnContextMenuItem(int32_t widgetId, int32_t itemId) override {
        calls.push_back("item " + std::to_string(widgetId) + " " + std::to_string(itemId));
    }
    // Copies the public fields on each call, which lets a test change the limits while the dialog
    // is open. Left at their zeros they mean no limits.
    void GetSizeLimits() override {
        m_minWidth = minWidth;
        m_minHeight = minHeight;
        m_maxWidth = maxWidth;
        m_maxHeight = maxHeight;
    }

    std::vector<std::string> calls;
    IxButton *mover = nullptr;
    bool endWhileCreating = false;
    int32_t minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
};

class IxDialogImplTest : public ::testing::Test {
protected:
    void SetUp() override { host.AddViews(kViews); }
    dialoghost::DialogHost host;
};

TEST_F(IxDialogImplTest, AModalDialogOpensFromItsViewResourceAndOkEndsIt) {
    Dialog dialog;
    ASSERT_NE(dialog.GetImpl(), nullptr);
    // The constructor alone put the dialog on the list; nothing has been opened yet.
    EXPECT_EQ(IxWindowManager::Get()->FindWindow(kDialogId), &dialog);
    bool wasOpen = false;
    host.Step([&](IWindow *window) {
        // Noted inside the step because the window is closed by the time DoModal returns.
        wasOpen = window->IsOpen();
        dialog.SetTitle(ZTWString(u"Settings"));
        Click(window, 0x602);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_TRUE(wasOpen);
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    // Guards the indexing below. Only the first two positions are fixed; other hooks, such as
    // activate or resize, may come before "ok", so that one is searched for.
    ASSERT_GE(dialog.calls.size(), 3u);
    EXPECT_EQ(dialog.calls[0], "create");
    EXPECT_EQ(dialog.calls[1], "init");
    EXPECT_NE(std::find(dialog.calls.begin(), dialog.calls.end(), "ok"), dialog.calls.end());
    EXPECT_EQ(std::find(dialog.calls.begin(), dialog.calls.end(), "cancel"), dialog.calls.end());
    // Closed: the observer gave up the panel.
    EXPECT_EQ(dialog.GetImpl()->GetHostObject(), nullptr);
}

TEST_F(IxDialogImplTest, TheTitleGoesToTheWindowMarkedNotTranslatable) {
    host.plugin.texts[0x20004] = u"OK";
    // A trap for the title: if it were passed on as translatable, the host could turn "OK" into
    // "Translated". The text of 0x20004 has to arrive unchanged.
    hostsim::HostUI::Get().AddTranslation(u"OK", u"Translated");
    Dialog dialog(20001, 0x20004);
    PMString title;
    host.Step([&](IWindow *window) {
        InterfacePtr<IWindowTitle> titled(window, IWindowTitle::kDefaultIID);
        ASSERT_TRUE(titled);
        title = titled->GetTitle();
        EXPECT_TRUE(dialog.GetTitle().EqualsText(u"OK"));
        Click(window, 0x603);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(title.GetUTF16(), u"OK");
    EXPECT_FALSE(title.IsTranslatable());
    EXPECT_EQ(dialog.GetResult(), dialog.GetCancelButtonId());
}

TEST_F(IxDialogImplTest, EndingTheDialogWhileItsControlsAreMadeKeepsItClosed) {
    Dialog dialog;
    dialog.endWhileCreating = true;
    bool ran = false;
    host.Step([&](IWindow *) { ran = true; });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_FALSE(ran);
    // Ending in CreateControls stops everything after it: no init, no activation, and neither ok
    // nor cancel. DoModal still returns 0, since this is not a failure to start.
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"create"}));
    EXPECT_EQ(dialog.GetResult(), 0);
    // Made on the host, never opened, and the dialog holds nothing of it.
    EXPECT_EQ(hostsim::HostUI::Get().GetDialogs().size(), 1u);
    EXPECT_EQ(dialog.GetImpl()->GetHostObject(), nullptr);
    // The step never ran and is still queued. It holds a reference to the local ran, so it is
    // taken out before this test returns and no later dialog can run it.
    hostsim::HostUI::Get().TakeDialogStep();
}

TEST_F(IxDialogImplTest, AMissingViewOrAnUnknownWidgetKindFailsToStart) {
    // 20099 is not in kViews at all; 20002 exists but has the unknown widget. Both give the same
    // code, before CreateControls is reached, and each leaves one error on the host.
    for (int32_t resource : {20099, 20002}) {
        Dialog dialog(resource);
        EXPECT_EQ(dialog.DoModal(), 0xA0002) << resource;
        EXPECT_TRUE(dialog.calls.empty());
    }
    EXPECT_EQ(hostsim::HostUI::Get().GetErrors().size(), 2u);
}

// Mended: the close box closes the dialog and gives back exactly the references it took; the host
// fails the test on a release below zero.
TEST_F(IxDialogImplTest, TheCloseBoxClosesTheDialogWithoutAnExtraRelease) {
    Dialog dialog;
    host.Step([&](IWindow *window) { dialoghost::CloseBox(window); });
    EXPECT_EQ(dialog.DoModal(), 0);
    // Neither button ended the dialog, so no button id is left as the result.
    EXPECT_EQ(dialog.GetResult(), 0);
    EXPECT_FALSE(hostsim::HostUI::Get().HasDialogStep());
}

TEST_F(IxDialogImplTest, CancelOfAResetButtonResetsInsteadOfClosing) {
    Dialog dialog;
    int32_t stillOpen = 0;
    host.Step([&](IWindow *window) {
        InterfacePtr<IButtonState> state(Widget(window, 0x603), IButtonState::kDefaultIID);
        ASSERT_TRUE(state);
        // In state 2 the click on Cancel leaves the window open and never reaches OnCancel. Back
        // in state 0 the same click closes the dialog, hence exactly one "cancel" from two clicks.
        state->SetState(2);
        Click(window, 0x603);
        stillOpen = window->IsOpen();
        state->SetState(0);
        Click(window, 0x603);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(stillOpen, 1);
    EXPECT_EQ(std::count(dialog.calls.begin(), dialog.calls.end(), "cancel"), 1);
}

// The panel is 400 x 300; the window hears of one point less in width.
TEST_F(IxDialogImplTest, ResizingLaysOutTheBoundControlsAgainstTheLastSize) {
    Dialog dialog;
    PMRect before, after;
    std::vector<std::string> heard;
    host.Step([&](IWindow *window) {
        IControlView *panel = window->GetDialogPanel();
        // Drops the hooks logged while opening, so only those caused by the resize are compared.
        dialog.calls.clear();
        before = Widget(window, kMover)->GetFrame();
        panel->Resize(PMPoint(501, 350), 1);
        after = Widget(window, kMover)->GetFrame();
        // Copied before the click, because closing adds entries of its own.
        heard = dialog.calls;
        Click(window, 0x602);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    // Shown first: the size was recorded as 400 x 300, so the resize moves by (100, 50).
    EXPECT_EQ(heard, (std::vector<std::string>{"resize 500 350"}));
    EXPECT_EQ(before, PMRect(300, 200, 380, 220));
    // Both corners moved by the same (100, 50), so the button kept its size of 80 x 20 and its
    // distance from the right and bottom edges.
    EXPECT_EQ(after, PMRect(400, 250, 480, 270));
}

TEST_F(IxDialogImplTest, TheFirstReportedSizeMovesNothingButTheWindowHearsOfIt) {
    Dialog dialog;
    IxWindowImpl *impl = dialog.GetImpl();
    // A last size of 0 x 0 means none is known yet. Taken as a real size, it would move bound
    // controls by (300, 200). The dialog was never opened, so the implementation is called
    // directly.
    impl->SetLastSize(0, 0);
    impl->OnResize(300, 200);
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"resize 300 200"}));
}

TEST_F(IxDialogImplTest, TheSizeLimitsBindTheDialogAndNoLimitsKeepItsSize) {
    Dialog dialog;
    std::vector<PMPoint> answers;
    host.Step([&](IWindow *window) {
        IControlView *panel = window->GetDialogPanel();
        answers.push_back(panel->ConstrainDimensions(PMPoint(500, 100)));
        dialog.minWidth = 300;
        dialog.minHeight = 250;
        dialog.maxWidth = 450;
        dialog.maxHeight = 600;
        // The new limits apply at once, without reopening: 500 is cut to the maximum 450, and 100
        // is raised to the minimum 250.
        answers.push_back(panel->ConstrainDimensions(PMPoint(500, 100)));
        // A width only 5e-9 over the maximum counts as within it and is expected back as it was; a
        // height equal to the maximum is allowed.
        answers.push_back(panel->ConstrainDimensions(PMPoint(450 + 5e-9, 600)));
        Click(window, 0x602);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    ASSERT_EQ(answers.size(), 3u);
    // With all limits zero the request for 500 x 100 is ignored and the present size is the
    // answer.
    EXPECT_EQ(answers[0], PMPoint(400, 300));
    EXPECT_EQ(answers[1], PMPoint(450, 250));
    EXPECT_EQ(answers[2], PMPoint(450 + 5e-9, 600));
}

TEST_F(IxDialogImplTest, WidgetOperationsFindSkipAndLeaveAlone) {
    Dialog dialog;
    host.Step([&](IWindow *window) {
        // On the edge of the button (300, 200) counts; the hidden text does not.
        EXPECT_EQ(dialog.FindControlAt(300, 200), kMover);
        // (50, 50) lies inside the frame of the hidden text, 10 40 100 60, so 0 here shows that
        // hidden widgets are skipped.
        EXPECT_EQ(dialog.FindControlAt(50, 50), 0);
        EXPECT_EQ(dialog.FindControlAt(20, 20), kEdit);
        (void)kHidden;
        int32_t w = 0, h = 0;
        dialog.GetSize(w, h);
        EXPECT_EQ(w, 400);
        EXPECT_EQ(h, 300);
        auto *view = static_cast<CControlView *>(window->GetDialogPanel());
        const int32_t redraws = view->CountRedraws();
        dialog.SetSize(400, 300);
        // Setting the size it already has must not cause a redraw.
        EXPECT_EQ(view->CountRedraws(), redraws);
        dialog.EnableControl(kMover, 0);
        EXPECT_EQ(dialog.IsControlEnabled(kMover), 0);
        // Checked on the host widget as well, so the dialog cannot merely remember the state it
        // was given.
        EXPECT_EQ(Widget(window, kMover)->IsEnabled(), 0);
        dialog.EnableControl(kMover, 1);
        EXPECT_EQ(dialog.IsControlEnabled(kMover), 1);
        Click(window, 0x602);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
}

TEST_F(IxDialogImplTest, TheDefaultButtonMovesItsHighlight) {
    Dialog dialog;
    host.Step([&](IWindow *window) {
        dialog.SetDefaultButton(0x603);
        // 0x602 is passed in, so getting 0x603 back cannot be the argument simply returned.
        EXPECT_EQ(window->GetDefaultButton(0x602), 0x603);
        EXPECT_EQ(Widget(window, 0x603)->IsHighlighted(), 1);
        EXPECT_EQ(Widget(window, 0x602)->IsHighlighted(), 0);
        // Turns the highlight off behind the dialog's back. If the next call did its work again,
        // the highlight would come back on.
        Widget(window, 0x603)->Highlight(0);
        // Already the default: nothing changes on the host.
        dialog.SetDefaultButton(0x603);
        EXPECT_EQ(Widget(window, 0x603)->IsHighlighted(), 0);
        Click(window, 0x602);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
}

TEST_F(IxDialogImplTest, AContextMenuItemOutsideTheListDoesNothing) {
    Dialog dialog;
    ZTKeyArr ids;
    ASSERT_EQ(ids.Add(7), 0);
    ASSERT_EQ(ids.Add(9), 0);
    // The list has two entries, so -1 and 2 fall outside it. Index 0 gives item 7 and index 1
    // gives item 9; 708866 is 0xAD102 in decimal.
    for (int32_t index : {-1, 0, 1, 2})
        dialog.GetImpl()->OnContextMenuItem(0xAD102, index, ids);
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"item 708866 7", "item 708866 9"}));
}

// A sub-panel of the dialog, listed by parent id.
class SubPanel : public IxWindow {
public:
    // The flag is held by reference and set in the destructor, so it must outlive the panel. That
    // is how a test sees a deletion it did not make itself.
    SubPanel(int32_t parent, bool &gone) : IxWindow(-1, -1), m_parent(parent), m_gone(gone) {}
    ~SubPanel() override { m_gone = true; }
    // All these panels share one id, so the tests tell them apart by pointer and by parent.
    int32_t GetWindowId() override { return 0xAD4E0; }
    int32_t GetParentWindowId() override { return m_parent; }
    int32_t GetWindowKind() override { return 3; }
    int32_t IsShown() override { return 0; }

private:
    int32_t m_parent;
    bool &m_gone;
};

TEST_F(IxDialogImplTest, DeletingADialogDeletesItsSubPanelsAndTakesItOffTheList) {
    bool before = false, after = false, other = false;
    IxWindowManager *windows = IxWindowManager::Get();
    // One sub-panel is listed before the dialog exists and one after it, so both positions in the
    // list are covered when the dialog looks for its own.
    ASSERT_EQ(windows->AddWindow(new SubPanel(kDialogId, before)), 0);
    auto *dialog = new Dialog;
    ASSERT_EQ(windows->AddWindow(new SubPanel(kDialogId, after)), 0);
    auto *stranger = new SubPanel(0xAD999, other);
    ASSERT_EQ(windows->AddWindow(stranger), 0);
    // Three panels plus the dialog, which listed itself. This count relies on the list being empty
    // when the test begins.
    EXPECT_EQ(windows->GetCount(), 4);
    delete dialog;
    EXPECT_TRUE(before);
    EXPECT_TRUE(after);
    EXPECT_FALSE(other);
    ASSERT_EQ(windows->GetCount(), 1);
    EXPECT_EQ(windows->GetAt(0), stranger);
    // Its parent id is 0xAD999, so the dialog left it alone and the test has to unlist and delete
    // it.
    windows->RemoveWindow(stranger);
    delete stranger;
}

// A page of a chooser: a sub-panel of the dialog that counts its deletions.
class Page : public IxPallete {
public:
    Page(int32_t id, int &deleted) : IxPallete(id, 20001, kDialogId, 3, -1, -1), m_deleted(deleted) {}
    ~Page() override { ++m_deleted; }

private:
    int &m_deleted;
};

// A chooser that owns its pages and deletes them first: each page leaves the list as it goes,
// so the dialog's own deletion finds only the pages it was left.
class Chooser : public Dialog {
public:
    explicit Chooser(int &deleted) : first(new Page(0xAD4E1, deleted)), second(new Page(0xAD4E2, deleted)) {}
    // Runs before the base destructors, so both pages are already off the list when the dialog
    // deletes the sub-panels that remain. Without that order they would be deleted twice.
    ~Chooser() override {
        delete second;
        delete first;
    }
    Page *first;
    Page *second;
};

TEST_F(IxDialogImplTest, AChooserThatDeletesItsOwnPagesLeavesTheDialogNoneToDeleteAgain) {
    int owned = 0, left = 0;
    IxWindowManager *windows = IxWindowManager::Get();
    const int32_t before = windows->GetCount();
    auto *chooser = new Chooser(owned);
    new Page(0xAD4E3, left); // listed, and so the dialog's to delete
    // The chooser, its two pages and the loose page: each listed itself in its constructor, with
    // no AddWindow call here.
    EXPECT_EQ(windows->GetCount(), before + 4);
    EXPECT_EQ(chooser->first->GetParentWindowId(), kDialogId);
    delete chooser;
    EXPECT_EQ(owned, 2) << "each owned page deleted once";
    EXPECT_EQ(left, 1) << "the page the chooser did not own goes with the dialog";
    EXPECT_EQ(windows->GetCount(), before);
}

} // namespace ix_dialog_impl_test
