/*
 * Plays a scripted user against dialogs built from text view resources and checks what the
 * dialog's observer and the host report. Steps queued with ScriptType, ScriptClick and ScriptDo
 * wait until WaitForDialog plays them in order, so a test queues them before it waits. Log() keeps
 * the observer's calls, while the driver gives out notifications, faults and resource errors
 * separately. Tests that provoke a fault call ExpectFaults() first.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/hostsim/HostUITestSupport.h"

namespace DialogsTest {

using hostuitest::Host;
using hostuitest::Log;
using Strings = std::vector<std::string>;

TEST(Dialogs, AModalRunPlaysTheScriptAndReturnsWhenTheDialogCloses) {
    Host host;
    auto &d = host.driver;
    IWindow *window = host.NewDialog();
    ASSERT_NE(window, nullptr) << (d.UIErrors().empty() ? "" : d.UIErrors().back());
    window->Prepare(0);
    IControlView *panel = window->GetDialogPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetWidgetID(), 0xAD100);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(Log().empty()) << "nothing attaches before the dialog opens";

    // Nothing runs yet: these steps are played by the wait further down. Seven characters are
    // typed here, and the third step reads back five.
    d.ScriptType(0xAD102, u"1234567");
    d.ScriptClick(0xAD101);
    std::u16string seen;
    // Starts at -1 so that a step that never ran cannot pass for a real answer of 0 or 1.
    int16_t modal = -1;
    d.ScriptDo([&](IWindow *front) {
        EXPECT_EQ(front, window);
        seen = hostsim::user::ShownText(front, 0xAD102);
        InterfacePtr<IDialogMgr> dialogs(d.Session(), IDialogMgr::kDefaultIID);
        modal = dialogs->IsModal();
    });
    // This click closes the dialog and so ends the wait. Without it the script would run out with
    // the dialog open, which is a fault.
    d.ScriptClick(0x602);
    window->Open(kInvalidWidgetID);
    EXPECT_TRUE(window->IsOpen());
    window->WaitForDialog(0);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(d.CountScriptSteps(), 0u);
    EXPECT_EQ(seen, u"12345") << "the edit keeps its first five characters";
    EXPECT_EQ(modal, 1) << "the dialog manager reports the modal state while the run waits";
    InterfacePtr<IDialogMgr> dialogs(d.Session(), IDialogMgr::kDefaultIID);
    EXPECT_EQ(dialogs->IsModal(), 0);
    // The typed text gives two updates, 0x774 then 0x78B, and each click gives one 0x768. The
    // observer attaches after the panel is shown and is still attached when it is hidden.
    EXPECT_EQ(Log(), (Strings{"shown", "attach 0xAD100", "initialise session", "update 0xAD102 0x774 0x603",
                              "update 0xAD102 0x78B 0x603", "update 0xAD101 0x768 0x62B", "update 0x602 0x768 0x602",
                              "hidden", "detach 0xAD100"}));
    // The same four updates as in the log, in the same order: the host's list and the observer
    // must agree.
    const std::vector<hostsim::Notification> expected{
        {0xAD102, 0x774, 0x603}, {0xAD102, 0x78B, 0x603}, {0xAD101, 0x768, 0x62B}, {0x602, 0x768, 0x602}};
    EXPECT_EQ(d.TakeNotifications(), expected);
    InterfacePtr<ITextControlData> text(d.Widget(0xAD102), ITextControlData::kDefaultIID);
    EXPECT_FALSE(text) << "a closed dialog is no front dialog";
}

// One queue serves both dialogs. The outer wait plays step 1, which opens the inner dialog and
// waits inside that step; the nested wait takes steps 2 and 3, and the click in step 3 closes the
// inner dialog. Only then does step 1 return, and the outer wait goes on with steps 4 and 5.
TEST(Dialogs, AModalDialogOpenedByAStepTakesTheStepsUntilItCloses) {
    Host host;
    auto &d = host.driver;
    IWindow *outer = host.NewDialog();
    ASSERT_NE(outer, nullptr);
    IWindow *inner = nullptr;
    d.ScriptDo([&](IWindow *) {
        inner = host.NewDialog();
        ASSERT_NE(inner, nullptr);
        inner->Open(0);
        inner->WaitForDialog(0);
    });
    // inner is still null when this step is queued. It is captured by reference, so the comparison
    // uses the value step 1 has set by the time this one plays.
    d.ScriptDo([&](IWindow *front) { EXPECT_EQ(front, inner); });
    d.ScriptClick(0x602);
    d.ScriptDo([&](IWindow *front) { EXPECT_EQ(front, outer) << "the inner dialog has closed"; });
    d.ScriptClick(0x602);
    outer->Open(0);
    outer->WaitForDialog(0);
    EXPECT_FALSE(outer->IsOpen());
    // The assertion inside step 1 leaves only the lambda, so inner can still be null here.
    ASSERT_NE(inner, nullptr);
    EXPECT_FALSE(inner->IsOpen());
    EXPECT_EQ(d.CountScriptSteps(), 0u);
}

// No step is queued, so nothing in the script can close the dialog. The wait records one fault and
// closes the dialog itself instead of hanging, and the observer still gets its detach.
TEST(Dialogs, ADialogStillOpenAfterItsScriptIsAFaultAndCloses) {
    Host host;
    host.driver.ExpectFaults();
    IWindow *window = host.NewDialog();
    ASSERT_NE(window, nullptr);
    window->Open(0);
    window->WaitForDialog(0);
    EXPECT_FALSE(window->IsOpen());
    auto faults = host.driver.TakeFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("still open after the test's dialog script"), std::string::npos) << faults[0];
    EXPECT_EQ(Log().back(), "detach 0xAD100");
}

TEST(Dialogs, ADialogClosedBeforeItOpensNeverOpens) {
    Host host;
    IWindow *window = host.NewDialog();
    ASSERT_NE(window, nullptr);
    // The early Close sticks: the later Open has no effect, and the wait returns without the fault
    // that an open dialog with an empty script would give.
    window->Close();
    window->Open(0);
    window->WaitForDialog(0);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(Log().empty()) << "no observer attached, no panel shown";
}

TEST(Dialogs, AMissingOrUnreadableResourceMakesNoDialog) {
    const struct {
        const char *views;
        RsrcID id;
        const char *error;
    } cases[] = {
        {"view 20001\npanel 1\n", 20009, "has no view resource 20009"},
        {"view 20001\npanel 1\n  slider 2 frame 0 0 1 1\n", 20001, "line 3: unknown widget kind \"slider\""},
        {"view 20001\npanel 1 class 0x7F002D\n", 20001, "class 0x7F002D of a \"panel\" widget lacks interface 0x601"},
        {"view 20001\npanel 1 class 0x7F0FFF\n", 20001, "unknown class 0x7F0FFF"},
        {"view 20001\nbutton 1\n  button 2\n", 20001, "a \"button\" widget holds no children"},
        {"view 20001\npanel 1 frame\n", 20001, "cannot be read: view resource line 2: a frame is"},
    };
    for (const auto &c : cases) {
        // A new driver for each row, so that UIErrors() holds that row's message alone.
        testsupport::HostDriver d;
        d.AddViewResource(hostuitest::kPlugIn, c.views);
        EXPECT_EQ(d.OpenDialog(hostuitest::kPlugIn, c.id), nullptr) << c.views;
        ASSERT_EQ(d.UIErrors().size(), 1u) << c.views;
        EXPECT_NE(d.UIErrors()[0].find(c.error), std::string::npos) << d.UIErrors()[0];
        EXPECT_NE(d.UIErrors()[0].find("of plug-in 0xAD200 cannot be made"), std::string::npos) << d.UIErrors()[0];
    }
}

TEST(Dialogs, AResizeIsConstrainedAndReportedOnTheWindow) {
    Host host;
    auto &d = host.driver;
    IWindow *window = host.NewDialog();
    ASSERT_NE(window, nullptr);
    window->Open(0);
    // Opening has already filled the log and the notification list; both are emptied so that the
    // exact comparison below sees the resize alone.
    Log().clear();
    d.TakeNotifications();
    // The width 650 is cut to 500 while the height 200 passes unchanged. Panel, window view and
    // observer must agree on the constrained size, not the requested one.
    ASSERT_TRUE(d.ResizeDialog(650, 200));
    EXPECT_EQ(window->GetDialogPanel()->GetFrame(), PMRect(0, 0, 500, 200));
    InterfacePtr<IControlView> windowView(window, IControlView::kDefaultIID);
    EXPECT_EQ(windowView->GetFrame(), PMRect(0, 0, 500, 200));
    EXPECT_EQ(Log(), (Strings{"resize 500 200", "update 0x0 0x11B 0x112"}));
    // Drops the resize's own notification, which would otherwise precede the close box's in the
    // exact comparison.
    d.TakeNotifications();
    ASSERT_TRUE(d.PressCloseBox());
    EXPECT_EQ(d.TakeNotifications(), (std::vector<hostsim::Notification>{{0, 0x119, 0x112}}));
    EXPECT_TRUE(window->IsOpen()) << "the close box only asks";
    window->Close();
}

TEST(Dialogs, TheWindowAnswersItsTitleDefaultButtonTypeAndFocus) {
    Host host;
    IWindow *window = host.NewDialog();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetWindowType(), 1);
    EXPECT_TRUE(window->CanClose());
    // The argument is a fallback, returned until a default is set; after that the same argument
    // gives 0x603.
    EXPECT_EQ(window->GetDefaultButton(0x602), 0x602);
    window->SetDefaultButton(0x603);
    EXPECT_EQ(window->GetDefaultButton(0x602), 0x603);
    InterfacePtr<IWindowTitle> title(window, IWindowTitle::kDefaultIID);
    title->SetTitle(PMString(u"T", PMString::kNoTranslate));
    EXPECT_EQ(title->GetTitle().GetUTF16(), u"T");
    EXPECT_FALSE(title->GetTitle().IsTranslatable());
    window->Open(0);
    InterfacePtr<IPanelControlData> panel(window->GetDialogPanel(), IPanelControlData::kDefaultIID);
    EXPECT_EQ(panel->GetKeyboardFocus(), kInvalidWidgetID);
    window->Focus(1);
    EXPECT_EQ(panel->GetKeyboardFocus(), 0xAD102) << "the first visible enabled edit";
    panel->SetKeyboardFocus(0xAD101);
    EXPECT_EQ(panel->GetKeyboardFocus(), 0xAD101);
    panel->SetKeyboardFocus(0x7777);
    EXPECT_EQ(panel->GetKeyboardFocus(), 0xAD101) << "an unknown widget takes no focus";
    host.driver.SetDialogCanClose(false);
    EXPECT_FALSE(window->CanClose());
    ASSERT_TRUE(host.driver.PressDefault());
    // The first number is the pressed widget, here the new default 0x603. The last is not the
    // button: it is 0x602 for either one.
    EXPECT_EQ(host.driver.TakeNotifications().back(), (hostsim::Notification{0x603, 0x768, 0x602}));
    window->Close();
}

TEST(Dialogs, AReleaseBelowZeroOfTheWindowIsAFault) {
    Host host;
    host.driver.ExpectFaults();
    IWindow *window = host.NewDialog();
    ASSERT_NE(window, nullptr);
    InterfacePtr<IWidgetParent> link(window->GetDialogPanel(), IWidgetParent::kDefaultIID);
    IPMUnknown *found = link->QueryParentFor(IWindow::kDefaultIID);
    ASSERT_EQ(found, window);
    // The first Release gives back the reference QueryParentFor handed out. The second has none to
    // match and is the one fault counted.
    found->Release();
    found->Release();
    auto faults = host.driver.TakeFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("release below zero on an object of class 0x7F0020"), std::string::npos) << faults[0];
}

TEST(Dialogs, AnOpenDialogClosesWhenTheSessionEnds) {
    Host host;
    IWindow *window = host.driver.OpenDialog(hostuitest::kPlugIn, hostuitest::kDialogView);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(host.driver.FrontDialog(), window);
    // Nobody calls Close here: the detach must come from the reset itself.
    hostsim::HostRuntime::Reset();
    EXPECT_EQ(Log().back(), "detach 0xAD100");
}

TEST(Dialogs, APanelMadeFromAResourceBelongsToNoParentUntilTaken) {
    Host host;
    InterfacePtr<IControlView> page(static_cast<IControlView *>(
        CreateObject(nullptr, RsrcSpec(WLocaleSetting::GetLocale(), hostuitest::kPlugIn, kViewRsrcType, 20002),
                     IControlView::kDefaultIID)));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GetWidgetID(), 0xAD4DA);
    EXPECT_EQ(hostsim::ui::ParentOf(page.get()), nullptr);
    InterfacePtr<ITextControlData> text(page.get(), ITextControlData::kDefaultIID);
    EXPECT_EQ(text->GetString().GetUTF16(), u"Page");
    EXPECT_TRUE(text->GetString().IsTranslatable()) << "a resource's text is a key the host translates";
    // The id 20002 exists, but asking for it under another resource type gives null and an error.
    EXPECT_EQ(CreateObject(nullptr, RsrcSpec(WLocaleSetting::GetLocale(), hostuitest::kPlugIn, 0x54455854, 20002),
                           IControlView::kDefaultIID),
              nullptr);
    EXPECT_NE(host.driver.UIErrors().back().find("'VIEW'"), std::string::npos);
}

TEST(Dialogs, AScriptStepOrChooserAnswerNobodyTookFailsTheTest) {
    // The driver lives in a block of its own because it complains when it is destroyed. The macro
    // catches only failures raised inside its statement, and expects exactly one, containing the
    // given text.
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::HostDriver d;
            d.ScriptClick(0x602);
        },
        "dialog script steps left unused");
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::HostDriver d;
            d.AnswerFolderChooser("/x");
        },
        "chooser answers left unused");
}

} // namespace DialogsTest
