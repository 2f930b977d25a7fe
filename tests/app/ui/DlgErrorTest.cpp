// The error dialog in the headless host: its buttons right-aligned in the order OK (or Yes), No,
// Cancel, each answering its bit; the details toggling the height; the icon of each kind; and, with
// the automation active, the default button's answer without a dialog, traced in the log.
#include "app/ui/DlgError.h"

#include "app/contracts/IModAutomatOld.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxHostAlert.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "platform/hostsim/ui/CairoPort.h"
#include "platform/hostsim/ui/HostUI.h"
#include "tests/support/AutomatOldModuleDouble.h"
#include "tests/support/TempFolder.h"
#include "tests/app/AppTestSession.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dlg_error_test {

using uidialoghost::Click;
using uidialoghost::Frame;
using uidialoghost::Shown;
using uidialoghost::TextOf;

constexpr WidgetID kOk = 0x602;
constexpr WidgetID kCancel = 0x603;

class DlgErrorTest : public ::testing::Test {
protected:
    uidialoghost::UiDialogHost host;
};

struct ButtonCase {
    int16_t buttons;
    const char16_t *okText;
    // Left edge of OK, No and Cancel; -1 for a hidden button. Dialog 460 wide, buttons 80 wide.
    int32_t okX, noX, cancelX;
    WidgetID pressed;
    int32_t answer;
};

TEST_F(DlgErrorTest, TheShownButtonsStandRightAlignedAndEachGivesItsAnswer) {
    const ButtonCase cases[] = {
        {1, u"OK", 370, -1, -1, kOk, 1},         {3, u"OK", 280, -1, 370, kCancel, 2},
        {12, u"Yes", 280, 370, -1, 0xAD518, 8},  {12, u"Yes", 280, 370, -1, kOk, 4},
        {14, u"Yes", 190, 280, 370, kOk, 4},     {14, u"Yes", 190, 280, 370, 0xAD518, 8},
        {14, u"Yes", 190, 280, 370, kCancel, 2},
    };
    for (const ButtonCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.buttons) + " pressing " + std::to_string(c.pressed));
        PMRect ok, no, cancel;
        bool noShown = false, cancelShown = false;
        std::u16string okText, message;
        host.Step([&](IWindow *window) {
            ok = Frame(window, kOk);
            no = Frame(window, 0xAD518);
            cancel = Frame(window, kCancel);
            noShown = Shown(window, 0xAD518);
            cancelShown = Shown(window, kCancel);
            okText = TextOf(window, kOk);
            message = TextOf(window, view_dlg_error::kMessageText);
            Click(window, c.pressed);
        });
        EXPECT_EQ(DlgError::ShowAlert(ZTWString(u"Delete the component?"), ZTWString(), c.buttons, 1, 1), c.answer);
        EXPECT_EQ(message, u"Delete the component?");
        EXPECT_EQ(okText, c.okText);
        EXPECT_EQ(ok.Left(), c.okX);
        EXPECT_EQ(noShown, c.noX >= 0);
        EXPECT_EQ(cancelShown, c.cancelX >= 0);
        if (c.noX >= 0) {
            EXPECT_EQ(no.Left(), c.noX);
        }
        if (c.cancelX >= 0) {
            EXPECT_EQ(cancel.Left(), c.cancelX);
        }
        // The vertical place is the resource's.
        EXPECT_EQ(ok.Top(), 100);
    }
}

TEST_F(DlgErrorTest, TheDefaultButtonIsTheOneAskedForWhenItIsShown) {
    struct Case {
        int16_t buttons, defaultButton;
        int32_t answer;
    } cases[] = {{14, 2, 2}, {14, 8, 8}, {14, 0, 4}, {12, 8, 8}, {1, 2, 1}, {1, 8, 1}, {3, 1, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.buttons) + " default " + std::to_string(c.defaultButton));
        host.Step([](IWindow *window) { hostsim::user::PressDefault(window); });
        EXPECT_EQ(DlgError::ShowAlert(ZTWString(u"Go on?"), ZTWString(), c.buttons, 1, c.defaultButton), c.answer);
    }
}

TEST_F(DlgErrorTest, DetailsToggleTheHeightAndAnAlertWithoutDetailsHasNoDetailsButton) {
    std::vector<double> heights;
    bool boxShown = true, buttonShown = false;
    std::u16string details;
    host.Step([&](IWindow *window) {
        buttonShown = Shown(window, view_dlg_error::kDetailsButton);
        heights.push_back(uidialoghost::WindowFrame(window).Height());
        Click(window, view_dlg_error::kDetailsButton);
        heights.push_back(uidialoghost::WindowFrame(window).Height());
        boxShown = Shown(window, view_dlg_error::kDetailsBox);
        details = TextOf(window, view_dlg_error::kDetailsBox);
        Click(window, view_dlg_error::kDetailsButton);
        heights.push_back(uidialoghost::WindowFrame(window).Height());
        EXPECT_EQ(TextOf(window, view_dlg_error::kDetailsButton), u"<< Details");
        Click(window, kOk);
    });
    EXPECT_EQ(DlgError::ShowAlert(ZTWString(u"The file cannot be read."), ZTWString(u"open(/tmp/x): denied"), 1, 2, 0),
              1);
    EXPECT_TRUE(buttonShown);
    EXPECT_TRUE(boxShown);
    EXPECT_EQ(details, u"open(/tmp/x): denied");
    EXPECT_EQ(heights, (std::vector<double>{140, 280, 140}));

    host.Step([&](IWindow *window) {
        buttonShown = Shown(window, view_dlg_error::kDetailsButton);
        boxShown = Shown(window, view_dlg_error::kDetailsBox);
        Click(window, kOk);
    });
    EXPECT_EQ(DlgError::ShowAlert(ZTWString(u"Saved."), ZTWString(), 1, 3, 0), 1);
    EXPECT_FALSE(buttonShown);
    EXPECT_FALSE(boxShown);
}

TEST_F(DlgErrorTest, EveryIconKindShowsItsPictureAndAnUnknownKindTheErrorIcon) {
    struct Case {
        int16_t kind;
        int32_t picture;
    } cases[] = {{0, 29996}, {1, 29997}, {2, 29995}, {3, 29998}, {7, 29995}, {-1, 29995}};
    for (const Case &c : cases)
        EXPECT_EQ(DlgError::IconOfKind(c.kind), c.picture) << c.kind;
}

TEST_F(DlgErrorTest, TheCloseBoxAnswersNothing) {
    host.Step([](IWindow *window) { dialoghost::CloseBox(window); });
    EXPECT_EQ(DlgError::ShowAlert(ZTWString(u"Go on?"), ZTWString(), 14, 1, 1), 0);
}

// The alert hook as every module reaches it: IxModalAlert and IxErrorAlert end in the dialog.
TEST_F(DlgErrorTest, TheFrameworksAlertsEndInTheDialogThroughTheHook) {
    testsupport::ScopedSlot<IxAlertHook> hook{IxAlertHookSlot, &DlgErrorShowAlert};
    std::u16string message;
    host.Step([&](IWindow *window) {
        message = TextOf(window, view_dlg_error::kMessageText);
        Click(window, 0xAD518);
    });
    EXPECT_EQ(IxModalAlert(ZTWString(u"Replace the text?"), IxAlertYes | IxAlertNo, 1, IxAlertYes), IxAlertNo);
    EXPECT_EQ(message, u"Replace the text?");
}

// What the dialog drew, replayed into a PNG: the message and the three buttons in their places.
TEST_F(DlgErrorTest, TheDialogRendersItsIconTextAndButtonsIntoAPng) {
    testsupport::TempFolder folder("vesk-error-png");
    ASSERT_TRUE(folder.Ok());
    const std::string png = folder.Path() + "/error.png";
    std::vector<std::string> shown;
    std::vector<std::string> images;
    bool written = false;
    host.Step([&](IWindow *window) {
        IPMUnknown *drawn = host.host.UseDialogWindow();
        ASSERT_NE(drawn, nullptr);
        window->GetDialogPanel()->Invalidate();
        host.host.RunUpdatePass();
        const std::vector<hostsim::ui::DrawOp> ops = host.host.TakeDrawing(drawn);
        for (const hostsim::ui::DrawOp &op : ops) {
            shown.push_back(op.ToString());
            for (const hostsim::ui::DrawOp &inner : op.nested)
                if (inner.name == "drawimage")
                    images.push_back(std::to_string(inner.width) + "x" + std::to_string(inner.height) +
                                     (inner.pixels.empty() ? " without pixels" : ""));
        }
        written = hostsim::ui::WriteRecordingPNG(ops, 460, 140, png);
        Click(window, kOk);
    });
    EXPECT_EQ(DlgError::ShowAlert(ZTWString(u"The layout is locked."), ZTWString(), 14, 2, 1), 4);
    // Each shown widget in its frame, the hidden details neither.
    const auto drawnAt = [&](WidgetID id, const char *frame) {
        return std::find(shown.begin(), shown.end(), "widget " + std::to_string(id) + " " + frame) != shown.end();
    };
    EXPECT_TRUE(drawnAt(view_dlg_error::kMessageText, "60 15 445 90")) << ::testing::PrintToString(shown);
    EXPECT_TRUE(drawnAt(kOk, "190 100 270 120"));
    EXPECT_TRUE(drawnAt(0xAD518, "280 100 360 120"));
    EXPECT_TRUE(drawnAt(kCancel, "370 100 450 120"));
    EXPECT_FALSE(drawnAt(view_dlg_error::kDetailsButton, "15 100 105 120"));
    // The icon view drew its picture, the error icon's 32 by 32 pixels.
    EXPECT_EQ(images, std::vector<std::string>{"32x32"});
    EXPECT_TRUE(written);
    EXPECT_GT(std::filesystem::file_size(png), 100u);
}

class TestAutomat : public IxModule, public testsupport::AutomatOldModuleDouble {
public:
    TestAutomat() : IxModule(1022) {}
    int32_t IsAutomationMode() const override { return active; }
    int32_t AutomatIsActive() const override { return active; }
    int32_t active = 1;
};

// Mended: in batch work the default button answers, and the question with the answer given goes
// to the application's log, so that what changed unattended can be traced.
TEST(DlgErrorBatchTest, WithTheAutomationActiveTheDefaultAnswersAtOnceAndTheLogKeepsQuestionAndAnswer) {
    IxModuleManager modules;
    apptest::g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, apptest::TestSessionData};
    auto *automat = new TestAutomat; // the manager owns it
    testsupport::ErrorRecorder log;
    struct Case {
        int16_t buttons, defaultButton;
        int32_t answer;
        const char *line;
    } cases[] = {
        {12, 0, 4, "Unattended alert: Convert? -> Yes"},    {14, 8, 8, "Unattended alert: Convert? -> No"},
        {14, 2, 2, "Unattended alert: Convert? -> Cancel"}, {1, 0, 1, "Unattended alert: Convert? -> OK"},
        {3, 1, 1, "Unattended alert: Convert? -> OK"},
    };
    for (const Case &c : cases) {
        log.ClearLines();
        // No window slot is filled: a dialog could not even be made.
        EXPECT_EQ(DlgError::ShowAlert(ZTWString(u"Convert?"), ZTWString(), c.buttons, 1, c.defaultButton), c.answer)
            << c.buttons << "/" << c.defaultButton;
        EXPECT_EQ(log.lines, (std::vector<std::string>{c.line}));
    }
    // Inactive automation: the dialog is asked for (and, without a host, cannot answer).
    automat->active = 0;
    log.ClearLines();
    EXPECT_EQ(DlgError::ShowAlert(ZTWString(u"Convert?"), ZTWString(), 12, 1, 0), 0);
    EXPECT_TRUE(log.lines.empty());
    apptest::g_modules = nullptr;
}

// Before the start has opened the log an unattended alert still opens nothing, not even the
// host's own alert: the question and its answer go to the standard error.
TEST(DlgErrorBatchTest, BeforeTheLogIsOpenAnUnattendedAlertGoesToTheStandardErrorWithoutAnyWindow) {
    IxModuleManager modules;
    apptest::g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, apptest::TestSessionData};
    new TestAutomat; // the manager owns it
    static int s_hostAlerts = 0;
    s_hostAlerts = 0;
    IxHostAlert host;
    host.modalAlert = [](const ZTWString &, int16_t, int16_t, int16_t) {
        ++s_hostAlerts;
        return int32_t(IxAlertOk);
    };
    testsupport::ScopedSlot<IxHostAlert> hostAlert{IxHostAlertSlot, host};
    ASSERT_EQ(SubErrHand::GetInstance(), nullptr);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(DlgError::ShowAlert(ZTWString(u"Convert?"), ZTWString(), 14, 1, 8), IxAlertNo);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(s_hostAlerts, 0);
    EXPECT_NE(err.find("Unattended alert: Convert? -> No"), std::string::npos) << err;
    apptest::g_modules = nullptr;
}

// Mended: the application running unattended as the automation host answers by itself as well,
// also before the automation module is there; interactive, the dialog asks.
TEST(DlgErrorBatchTest, TheApplicationRunningAsTheAutomationHostAnswersWithoutADialog) {
    uidialoghost::AppDialogHost ui;
    testsupport::ErrorRecorder log;
    ZTDiscard(ui.app.SetAutomationMode(1), "the test starts interactive");
    EXPECT_EQ(DlgError::ShowAlert(ZTWString(u"Update the component?"), ZTWString(), 14, 1, 8), 8);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Unattended alert: Update the component? -> No"}));

    ZTDiscard(ui.app.SetAutomationMode(0), "back to interactive");
    log.ClearLines();
    bool asked = false;
    ui.Step([&](IWindow *window) {
        asked = true;
        Click(window, kOk);
    });
    EXPECT_EQ(DlgError::ShowAlert(ZTWString(u"Update the component?"), ZTWString(), 14, 1, 8), 4);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(log.lines.empty());
}

} // namespace dlg_error_test
