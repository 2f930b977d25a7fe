/*
 * Checks that a dialog forwards its calls to the implementation it made, and that it answers
 * defaults without one. The recording host writes a line to a shared log for creation, destruction
 * and most actions, and a stub control logs its own deletion, so a single comparison at the end
 * verifies calls, arguments and order. The fixture opens the log before a dialog exists and closes
 * it after the dialog is gone.
 */
#include "ix/window/IxDialog.h"

#include "ix/window/IxControl.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ix_dialog_test {

// Points at the running test's log. While it is null, Note drops its lines.
std::vector<std::string> *gLog = nullptr;
struct Impl {
    int32_t windowId, resourceId, fourth;
};

void Note(const std::string &what) {
    if (gLog)
        gLog->push_back(what);
}

IxWindowHost RecordingHost() {
    IxWindowHost host;
    host.createDialog = [](IxDialog *, int32_t windowId, int32_t resourceId, int32_t fourth) {
        Note("create " + std::to_string(windowId) + " " + std::to_string(resourceId) + " " + std::to_string(fourth));
        return reinterpret_cast<IxWindowImpl *>(new Impl{windowId, resourceId, fourth});
    };
    host.destroy = [](IxWindowImpl *impl) {
        Note("destroy");
        delete reinterpret_cast<Impl *>(impl);
    };
    host.getWindowId = [](IxWindowImpl *impl) { return reinterpret_cast<Impl *>(impl)->windowId; };
    host.getResourceId = [](IxWindowImpl *impl) { return reinterpret_cast<Impl *>(impl)->resourceId; };
    // Fixed to the same id that the dialog reports for its OK button.
    host.getResult = [](IxWindowImpl *) { return 0x602; };
    host.doModal = [](IxWindowImpl *) {
        Note("modal");
        return 0;
    };
    host.endDialog = [](IxWindowImpl *) { Note("end"); };
    host.setTitle = [](IxWindowImpl *, const ZTWString &title) { Note("title " + std::to_string(title.GetLength())); };
    host.getTitle = [](IxWindowImpl *) { return ZTWString(u"Title"); };
    host.enableControl = [](IxWindowImpl *, int32_t id, int32_t flag) {
        Note("enable " + std::to_string(id) + " " + std::to_string(flag));
    };
    host.setDefaultButton = [](IxWindowImpl *, int32_t id) { Note("default " + std::to_string(id)); };
    return host;
}

class Control : public IxControl {
public:
    explicit Control(IxWindow *window) : IxControl(window, 0x604, -1, -1) {}
    ~Control() override { Note("control deleted"); }
    // Has no implementation; the class exists so that its destructor can show when the dialog
    // deletes it.
    IxControlImpl *GetImpl() const override { return nullptr; }
    int32_t GetControlType() const override { return 1; }
};

class Dialog : public IxDialog {
public:
    Dialog() : IxDialog(0xAD100, 20001, 0x20004, 1) {}
};

class IxDialogTest : public ::testing::Test {
protected:
    // Must happen before a dialog is built, because creation is the first line logged.
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }
    std::vector<std::string> log;
};

TEST_F(IxDialogTest, TheDialogForwardsToTheImplementationItMade) {
    testsupport::ScopedSlot<IxWindowHost> slot{IxWindowHostSlot, RecordingHost};
    {
        Dialog dialog;
        // Handed over to the dialog, which deletes it.
        new Control(&dialog);
        EXPECT_EQ(dialog.GetWindowId(), 0xAD100);
        EXPECT_EQ(dialog.GetResourceId(), 20001);
        EXPECT_EQ(dialog.GetTitleTextId(), 0x20004);
        EXPECT_EQ(dialog.GetConfigId(), -1);
        EXPECT_EQ(dialog.GetWindowKind(), 1);
        EXPECT_EQ(dialog.GetOkButtonId(), 0x602);
        EXPECT_EQ(dialog.GetCancelButtonId(), 0x603);
        EXPECT_EQ(dialog.DoModal(), 0);
        EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
        // Both handlers end the dialog, which is why the log holds "end" twice.
        dialog.OnOk();
        dialog.OnCancel();
        dialog.EnableControl(0x602, 0);
        dialog.SetDefaultButton(0x603);
        dialog.SetTitle(ZTWString(u"abc"));
        EXPECT_TRUE(dialog.GetTitle().EqualsText(u"Title"));
    }
    // The implementation goes before the controls.
    EXPECT_EQ(log, (std::vector<std::string>{"create 708864 20001 1", "modal", "end", "end", "enable 1538 0",
                                             "default 1539", "title 3", "destroy", "control deleted"}));
}

TEST_F(IxDialogTest, WithoutImplementationEveryOperationIsANoOp) {
    testsupport::ScopedSlot<IxWindowHost> none{IxWindowHostSlot};
    Dialog dialog;
    EXPECT_EQ(dialog.GetImpl(), nullptr);
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(dialog.GetResult(), 0);
    // Ids are 0 although the constructor was given real ones, as the dialog asks its
    // implementation for them.
    EXPECT_EQ(dialog.GetWindowId(), 0);
    EXPECT_EQ(dialog.GetResourceId(), 0);
    EXPECT_EQ(dialog.GetOkButtonId(), 0);
    EXPECT_EQ(dialog.GetCancelButtonId(), 0);
    EXPECT_EQ(dialog.IsShown(), 0);
    EXPECT_EQ(dialog.IsControlEnabled(0x602), 0);
    EXPECT_EQ(dialog.FindControlAt(1.0, 1.0), 0);
    // Non-zero at first, so the zeros below show that GetSize writes both outputs.
    int32_t w = 5, h = 5;
    dialog.GetSize(w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_TRUE(dialog.GetTitle().IsEmpty());
    dialog.EndDialog();
    dialog.SetSize(10, 10);
}

} // namespace ix_dialog_test
