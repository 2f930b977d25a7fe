/*
 * Opens a small dialog in the simulated host and checks how its observer passes widget changes to
 * the controls and the window. A test queues a step, then calls DoModal; the step runs while the
 * dialog is open, acts on widgets and ends with a click on OK. The dialog records its calls in
 * order, while a config in memory shows what is loaded and saved. That config reaches the observer
 * through a hook, so the fixture sets a global before a dialog opens.
 */
#include "host/ui/dialogs/InDialogObserver.h"

#include "base/io/config/ZTWConfig.h"
#include "host/ui/controls/IxControlImpl.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "tests/host/ui/dialogs/DialogHost.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace in_dialog_observer_test {

using dialoghost::Click;
using dialoghost::Widget;

// These ids have to match the widgets in the view text below, as the controls find their widgets
// by them.
constexpr int32_t kEdit = 0xAD101;
constexpr int32_t kButton = 0xAD102;
constexpr int32_t kHiddenButton = 0xAD103;

// View 20001 and dialog 0xAD100 are the numbers the Dialog constructor passes on. Cancel has a
// widget here but gets no control object.
constexpr const char kViews[] = "view 20001\n"
                                "dialog 0xAD100 class 0xAD0F0 frame 0 0 300 200\n"
                                "  edit 0xAD101 frame 10 10 290 30\n"
                                "  button 0xAD102 frame 10 40 80 60 text \"Act\"\n"
                                "  button 0xAD103 frame 90 40 160 60 text \"Hidden\" hidden\n"
                                "  button 0x602 frame 200 170 280 190 text \"OK\"\n"
                                "  button 0x603 frame 100 170 180 190 text \"Cancel\"\n";

// Settings kept by section and key.
class Config : public ZTWConfig {
public:
    int32_t GetSections(ZTWStrArr &) override { return 0; }
    int32_t GetEntries(const ZTWString &, ZTWStrArr &, ZTWStrArr &) override { return 0; }
    int32_t GetKeys(const ZTWString &, ZTWStrArr &) override { return 0; }
    using ZTWConfig::GetString;
    // Gives the fallback for an unknown key, and an empty text if the fallback is null. The using
    // line above is needed because this override would otherwise hide the other overloads of the
    // base class.
    int32_t GetString(const ZTWString &key, ZTWString &out, const char16_t *fallback) override {
        auto it = values.find(Key(key));
        out = it == values.end() ? ZTWString(fallback ? fallback : u"") : ZTWString(it->second.c_str());
        return 0;
    }
    int32_t SetString(const ZTWString &key, const ZTWString &value) override {
        values[Key(key)] = std::u16string(value.GetText(), static_cast<size_t>(value.GetLength()));
        return 0;
    }
    // Joins the section that is current at the time of the call with the key, for example
    // "DlgObserverTest/Text". The section must therefore be set before a value is read or written.
    std::u16string Key(const ZTWString &key) const {
        const ZTWString section = GetSection();
        return std::u16string(section.GetText(), static_cast<size_t>(section.GetLength())) + u"/" +
               std::u16string(key.GetText(), static_cast<size_t>(key.GetLength()));
    }
    std::map<std::u16string, std::u16string> values;
};
// The hook takes no arguments, so the test's config has to be reachable through a global.
Config *gConfig = nullptr;
ZTWConfig *TestConfig() {
    return gConfig;
}

class Dialog : public IxDialog {
public:
    explicit Dialog(std::u16string className = u"DlgObserverTest")
        : IxDialog(0xAD100, 20001, -1, 0), m_className(std::move(className)) {}

    // Attaches the hidden button like the others, so a click on it has a control to go to. The
    // focus wish is made after the attaching.
    void CreateControls() override {
        edit = new IxEdit(this, kEdit, 0);
        button = new IxButton(this, kButton, -1);
        hidden = new IxButton(this, kHiddenButton, -1);
        ok = new IxButton(this, 0x602, -1);
        for (IxControl *control : {static_cast<IxControl *>(edit), static_cast<IxControl *>(button),
                                   static_cast<IxControl *>(hidden), static_cast<IxControl *>(ok)})
            (void)control->Attach();
        if (focusButton)
            button->SetFocus();
    }
    // Only records, with the widget id in decimal: OK, 0x602, appears as 1538.
    void OnControlEvent(int32_t widgetId, int32_t event) override {
        calls.push_back("event " + std::to_string(widgetId) + " " + std::to_string(event));
    }
    // Noted before the base class acts, so its place in calls shows when the window heard of OK.
    // The base call is needed for OK to take effect.
    void OnOk() override {
        calls.push_back("ok");
        IxDialog::OnOk();
    }
    void UpdateControls() override { ++updates; }
    ZTWString GetClassName() override { return ZTWString(m_className.c_str()); }
    // The fallback "none" tells a load that found no value from no load at all, which leaves the
    // member empty.
    void LoadSettings(ZTWConfig &config) override {
        ZTWString value;
        (void)config.GetString(ZTWString(u"Text"), value, u"none");
        loaded = std::u16string(value.GetText(), static_cast<size_t>(value.GetLength()));
    }
    // Writes a fixed text that differs from what the test stored, so a save cannot be mistaken for
    // the old value.
    void SaveSettings(ZTWConfig &config) override { (void)config.SetString(ZTWString(u"Text"), ZTWString(u"kept")); }

    IxEdit *edit = nullptr;
    IxButton *button = nullptr;
    IxButton *hidden = nullptr;
    IxButton *ok = nullptr;
    bool focusButton = false;
    std::vector<std::string> calls;
    int32_t updates = 0;
    std::u16string loaded;

private:
    std::u16string m_className;
};

class InDialogObserverTest : public ::testing::Test {
protected:
    // The view text must be registered before a dialog is opened from it.
    void SetUp() override {
        host.AddViews(kViews);
        gConfig = &config;
    }
    void TearDown() override { gConfig = nullptr; }

    dialoghost::DialogHost host;
    Config config;
    // Declared after the config and so destroyed before it, which ends the hook's slot first.
    testsupport::ScopedSlot<InUIConfigHook> configSlot{InUIConfigSlot, &TestConfig};
};

TEST_F(InDialogObserverTest, OkReachesTheWindowBeforeAnyControlSeesThePress) {
    Dialog dialog;
    host.Step([&](IWindow *window) { Click(window, 0x602); });
    EXPECT_EQ(dialog.DoModal(), 0);
    // The control does get its event for the same press, but only after OnOk has run.
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"ok", "event 1538 1"}));
    EXPECT_EQ(dialog.GetResult(), 0x602);
}

TEST_F(InDialogObserverTest, AHandledChangeUpdatesTheWindowUnlessItsWidgetIsHiddenOrAButton) {
    Dialog dialog;
    int32_t afterOpen = 0, afterButton = 0, afterHidden = 0;
    // The counts are taken inside the step, between the clicks, so that updates caused by closing
    // do not blur them.
    host.Step([&](IWindow *window) {
        afterOpen = dialog.updates;
        Click(window, kButton);
        afterButton = dialog.updates;
        Click(window, kHiddenButton);
        afterHidden = dialog.updates;
        Click(window, 0x602);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(afterOpen, 1);
    // Opening gives 1 and the click on the visible button makes it 2. The click on the hidden
    // button leaves it at 2.
    EXPECT_EQ(afterButton, 2);
    EXPECT_EQ(afterHidden, 2);
    // The last control that acted is the dialog's result until OK ends it.
    EXPECT_EQ(dialog.GetResult(), 0x602);
    EXPECT_EQ(dialog.calls[0], "event " + std::to_string(kButton) + " 1");
}

// A change that no control handles ends at the controls: the window hears only of what its
// controls report, in their own event codes.
TEST_F(InDialogObserverTest, AChangeNoControlHandlesDoesNotReachTheWindow) {
    Dialog dialog;
    int32_t afterOpen = 0, afterChange = 0;
    host.Step([&](IWindow *window) {
        afterOpen = dialog.updates;
        // The same widget and protocol as a click but another change, so the button control has
        // nothing to report. Only the later OK shows up in calls.
        dialoghost::Send(window, kButton, 0x76B, 0x602);
        afterChange = dialog.updates;
        Click(window, 0x602);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(afterChange, afterOpen) << "nothing handled: no update";
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"ok", "event 1538 1"}));
}

TEST_F(InDialogObserverTest, TheFocusWishWinsOverTheFirstEditField) {
    for (bool wish : {true, false}) {
        Dialog dialog;
        dialog.focusButton = wish;
        WidgetID focused = 0;
        host.Step([&](IWindow *window) {
            InterfacePtr<IPanelControlData> panel(window->GetDialogPanel(), IPanelControlData::kDefaultIID);
            // Read before the click on OK, while the panel still exists. Without the wish the
            // focus lands on the edit field.
            focused = panel->GetKeyboardFocus();
            Click(window, 0x602);
        });
        EXPECT_EQ(dialog.DoModal(), 0);
        EXPECT_EQ(focused, wish ? kButton : kEdit) << wish;
    }
}

TEST_F(InDialogObserverTest, SettingsAreLoadedOnAttachAndSavedOnDetachInTheClassSection) {
    config.values[u"DlgObserverTest/Text"] = u"before";
    Dialog dialog;
    host.Step([&](IWindow *window) { Click(window, 0x602); });
    EXPECT_EQ(dialog.DoModal(), 0);
    // The load took the value stored under the dialog's class name, and closing then replaced it
    // with "kept" under the same key.
    EXPECT_EQ(dialog.loaded, u"before");
    EXPECT_EQ(config.values[u"DlgObserverTest/Text"], u"kept");

    // Without a class name there is no section, so neither load nor save happens: loaded stays
    // empty instead of "none", and the map keeps its single entry.
    Dialog nameless(u"");
    host.Step([&](IWindow *window) { Click(window, 0x602); });
    EXPECT_EQ(nameless.DoModal(), 0);
    EXPECT_TRUE(nameless.loaded.empty());
    EXPECT_EQ(config.values.size(), 1u);
}

TEST_F(InDialogObserverTest, DetachingDisconnectsTheControlsAndReleasesThePanel) {
    Dialog dialog;
    int32_t attachedWhileOpen = 0;
    host.Step([&](IWindow *window) {
        // Taken while the dialog is open, to show that the zeros checked afterwards come from the
        // detaching and not from controls that were never attached.
        attachedWhileOpen = dialog.button->GetImpl()->IsAttached();
        Click(window, 0x602);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(attachedWhileOpen, 1);
    // The dialog object outlives DoModal, so its link to the host has to be cleared on detach, or
    // it would point to a window that is closed.
    EXPECT_EQ(dialog.GetImpl()->GetHostObject(), nullptr);
    for (IxControl *control : {static_cast<IxControl *>(dialog.edit), static_cast<IxControl *>(dialog.button)})
        EXPECT_EQ(control->GetImpl()->IsAttached(), 0);
}

} // namespace in_dialog_observer_test
