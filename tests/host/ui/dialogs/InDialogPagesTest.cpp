// The pages of a tabbed dialog as the observer, the controller and the panel view treat them.
#include "host/ui/dialogs/InDialogController.h"
#include "host/ui/dialogs/InDialogObserver.h"

#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/RsrcSpec.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/WLocaleSetting.h"
#include "tests/host/ui/dialogs/DialogHost.h"

#include <gtest/gtest.h>

#include <vector>

namespace in_dialog_pages_test {

using dialoghost::Widget;

// The id of the tabs widget in view 20001. The same number is written out inside the kViews text,
// so the two must change together.
constexpr int32_t kSelector = 0xAD120;

// Views 20001 and 20003 describe the same dialog id 0xAD100, and the view number given to Dialog
// picks between them. Both carry the button 0x602, which each step clicks last so that DoModal can
// return.
constexpr const char kViews[] = "view 20001\n"
                                "dialog 0xAD100 class 0xAD0F0 frame 0 0 300 200\n"
                                "  tabs 0xAD120 frame 10 10 290 190 tab \"One\" tab \"Two\"\n"
                                "  button 0x602 frame 200 170 280 190 text \"OK\"\n"
                                "view 20011\n"
                                "panel 0xAD4E1 frame 0 0 50 50 text \"One\"\n"
                                "view 20012\n"
                                "panel 0xAD4E2 frame 0 0 50 50 text \"Two\"\n"
                                "view 20003\n"
                                "dialog 0xAD100 class 0xAD0F0 frame 0 0 300 200\n"
                                "  panel 0x60F frame 0 0 10 10\n"
                                "  button 0x602 frame 200 170 280 190 text \"OK\"\n";

class Dialog : public IxDialog {
public:
    explicit Dialog(int32_t view = 20001) : IxDialog(0xAD100, view, -1, 0) {}
    // Keeps the reported sizes in order, so a test can check how many resizes came as well as
    // their values.
    void OnResize(int32_t width, int32_t height) override { sizes.emplace_back(width, height); }
    std::vector<std::pair<int32_t, int32_t>> sizes;
};

class InDialogPagesTest : public ::testing::Test {
protected:
    void SetUp() override { host.AddViews(kViews); }

    // The dialog's page switcher with the two pages of views 20011 and 20012.
    static InterfacePtr<IPanelSwitcher> AddPages(IWindow *window) {
        InterfacePtr<IPanelSwitcher> switcher(window->GetDialogPanel(), IPanelSwitcher::kDefaultIID);
        EXPECT_TRUE(switcher);
        switcher->SetUp(IxPlugin::PluginId, 0x608, kSelector, 0x623);
        // Each page is made from its view without a parent and then handed to the switcher. The
        // local pointer gives up its reference at the end of each round.
        for (RsrcID view : {20011, 20012}) {
            InterfacePtr<IControlView> page(static_cast<IControlView *>(
                CreateObject(nullptr, RsrcSpec(WLocaleSetting::GetLocale(), IxPlugin::PluginId, kViewRsrcType, view),
                             IControlView::kDefaultIID)));
            EXPECT_TRUE(page);
            switcher->AddPage(page.get(), PMString(), -1, 1);
        }
        return switcher;
    }
    static InterfacePtr<IObserver> Observer(IWindow *window) {
        return InterfacePtr<IObserver>(window->GetDialogPanel(), IObserver::kDefaultIID);
    }

    dialoghost::DialogHost host;
};

TEST_F(InDialogPagesTest, SwitchingShowsTheChosenPageSizedBelowTheTabsAndHidesTheOthers) {
    Dialog dialog;
    PMRect shown;
    // Both start values are the opposite of what is expected, so a step that never ran or stopped
    // early fails the checks after DoModal.
    bool firstVisible = true, secondVisible = false;
    // The step runs while DoModal, further down, has the window open. It writes to the locals by
    // reference, and a failing ASSERT inside it leaves the lambda alone, not the test.
    host.Step([&](IWindow *window) {
        InterfacePtr<IPanelSwitcher> switcher = AddPages(window);
        InterfacePtr<ITabSelection> tabs(Widget(window, kSelector), ITabSelection::kDefaultIID);
        ASSERT_TRUE(tabs);
        tabs->Select(1, 1, 0);
        InterfacePtr<ISubject> selector(Widget(window, kSelector), ISubject::kDefaultIID);
        // The observer is called directly with the selector as its subject, so the switch is done
        // when the call returns and the pages can be read at once.
        Observer(window)->Update(0x785, selector.get(), 0x604, nullptr);
        IPanelControlData *pages = switcher->GetContainer();
        ASSERT_EQ(pages->Length(), 2);
        firstVisible = pages->GetWidget(0)->IsVisible(0);
        secondVisible = pages->GetWidget(1)->IsVisible(0);
        shown = pages->GetWidget(1)->GetFrame();
        dialoghost::Click(window, 0x602);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_FALSE(firstVisible);
    EXPECT_TRUE(secondVisible);
    // The selector is 280 x 180: the page area is 279 x 155.
    EXPECT_EQ(shown.Width(), 279);
    // From the tabs' frame 10 10 290 190 the height is 180, and 180 - 25 = 155. View 20012 makes
    // the page 50 x 50, so a page left at its own size fails here.
    EXPECT_EQ(shown.Height(), 155);
}

TEST_F(InDialogPagesTest, ClosingTheDialogTakesEveryPageOffTheSwitcher) {
    Dialog dialog;
    int32_t before = 0, after = -1, current = 0;
    host.Step([&](IWindow *window) {
        InterfacePtr<IPanelSwitcher> switcher = AddPages(window);
        before = switcher->CountPages();
        InterfacePtr<IDialogController> controller(window->GetDialogPanel(), IDialogController::kDefaultIID);
        // The controller is called directly while the window is still open, which lets the
        // switcher be read before and after within one step.
        controller->ClosingDialog(GetExecutionContextSession());
        after = switcher->CountPages();
        current = switcher->GetCurrentPage();
        dialoghost::Click(window, 0x602);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 0);
    // The variable starts at 0, so -1 has to come from the emptied switcher.
    EXPECT_EQ(current, -1);
}

TEST_F(InDialogPagesTest, APanelWithTheFullWindowMarkerTakesTheWindowsSize) {
    Dialog dialog(20003);
    PMRect panel;
    host.Step([&](IWindow *window) {
        InterfacePtr<IControlView> windowView(window, IControlView::kDefaultIID);
        ASSERT_TRUE(windowView);
        // The view makes the window 300 x 200. Giving it another size separates a panel that
        // followed the window from one that kept its old frame.
        windowView->SetFrame(PMRect(0, 0, 350, 260), 0);
        InterfacePtr<ISubject> subject(window, ISubject::kDefaultIID);
        // Drops the sizes reported so far, including any from SetFrame, so the last check compares
        // just those that follow the Update call.
        dialog.sizes.clear();
        Observer(window)->Update(0x11B, subject.get(), 0x112, nullptr);
        panel = window->GetDialogPanel()->GetFrame();
        dialoghost::Click(window, 0x602);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(panel.Width(), 350);
    EXPECT_EQ(panel.Height(), 260);
    // The panel view tells the window, one point narrower.
    EXPECT_EQ(dialog.sizes, (std::vector<std::pair<int32_t, int32_t>>{{349, 260}}));
}

} // namespace in_dialog_pages_test
