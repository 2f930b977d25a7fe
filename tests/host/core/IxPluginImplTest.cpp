/*
 * Drives the plug-in object together with its host-side implementation, from languages and the
 * list of implementations to start, stop and windows. RecordingPlugin notes the calls of its hooks
 * and can be told what they answer, so a test sees both what was asked of the plug-in and what
 * became of its result. The host slots have to be filled before the plug-in object is built,
 * because its implementation comes through them. The window tests put three windows into the
 * window manager and read one shared log, whose order shows which window was called for what.
 */
#include "host/core/InPlugin.h"
#include "host/core/IxPluginImpl.h"

#include "base/io/file/ZTWPath.h"
#include "host/core/IxWindowImpl.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/window/IxWindow.h"
#include "ix/window/IxWindowManager.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSetting.h"

namespace ix_plugin_impl_test {

using hosttest::AlertHookRecorder;
using hosttest::HostSlots;
using hosttest::RecordingPlugin;

TEST(IxPluginImplTest, ThePluginObjectMakesItsImplementationAndTheHostPlugInObject) {
    HostSlots slots;
    {
        // The inner scope ends the plug-in object while the slots are still filled, so the empty
        // answers after it come from its destruction and not from a missing host.
        RecordingPlugin plugin;
        IxPluginImpl *impl = plugin.GetImpl();
        ASSERT_NE(impl, nullptr);
        EXPECT_EQ(impl->GetPlugin(), &plugin);
        EXPECT_EQ(IxPluginImpl::GetPluginId(), 0xAD200u);
        ASSERT_NE(GetPlugIn(), nullptr);
        EXPECT_EQ(GetPlugIn(), IxPluginImpl::GetHostPlugIn());
        EXPECT_EQ(GetPlugIn()->GetPluginID(), 0xAD200u);
        // Both languages start at 2, before anything has set them.
        EXPECT_EQ(plugin.GetLanguage(), 2);
        EXPECT_EQ(plugin.GetDataLanguage(), 2);
    }
    // Gone with the plug-in object: GetPlugIn answers nothing rather than a deleted object.
    EXPECT_EQ(GetPlugIn(), nullptr);
    EXPECT_EQ(IxPluginImpl::GetPluginId(), 0u);
}

TEST(IxPluginImplTest, TheDataLanguageFollowsTheInterfaceLanguageUntilSetOnItsOwn) {
    HostSlots slots;
    RecordingPlugin plugin;
    IxPluginImpl *impl = plugin.GetImpl();
    ASSERT_EQ(impl->SetLanguage(4, 4), 0);
    EXPECT_EQ(plugin.GetLanguage(), 4);
    EXPECT_EQ(plugin.GetDataLanguage(), 4);
    ASSERT_EQ(plugin.SetDataLanguage(5), 0);
    // The second argument is 3, but the 5 set on its own stays. SetDataLanguage did not call the
    // language hook, so the plug-in has seen two pairs, not three.
    ASSERT_EQ(impl->SetLanguage(3, 3), 0);
    EXPECT_EQ(plugin.GetLanguage(), 3);
    EXPECT_EQ(plugin.GetDataLanguage(), 5);
    // The plug-in's hook sees the stored pair each time.
    EXPECT_EQ(plugin.languages, (std::vector<std::pair<int32_t, int32_t>>{{4, 4}, {3, 5}}));
}

TEST(IxPluginImplTest, SetLanguageAnswersThePluginsResult) {
    HostSlots slots;
    RecordingPlugin plugin;
    // Results are scripted by the name of the hook; the code has to come out of SetLanguage
    // unchanged.
    plugin.results["SetLanguage"] = 0x90005;
    EXPECT_EQ(plugin.GetImpl()->SetLanguage(2, 2), 0x90005);
}

TEST(IxPluginImplTest, TheImplementationsComeServicesFirstEachInRegistrationOrder) {
    HostSlots slots;
    RecordingPlugin plugin;
    LBArray2 list;
    (void)list.Add(ZTWString(u"stale"), 1);
    // The list is filled afresh: with the stale entry kept there would be 76 entries instead of
    // 75.
    plugin.GetImplementations(list);
    ASSERT_EQ(list.GetCount(), 75);
    // 43 services, then the 32 widget implementations.
    EXPECT_EQ(list.GetKeyAt(0), 0xAD006);
    EXPECT_TRUE(list.GetTextAt(0)->EqualsText(u"InActionComponent"));
    // The ids go up and down, 0xAD057, 0xAD0B3, 0xAD094, so a list sorted by id would fail here.
    EXPECT_EQ(list.GetKeyAt(1), 0xAD057);
    EXPECT_EQ(list.GetKeyAt(2), 0xAD0B3);
    EXPECT_EQ(list.GetKeyAt(3), 0xAD094);
    // Index 42 is the last of the 43 services and 43 the first widget implementation; a service
    // registered later moves every index from there on.
    EXPECT_EQ(list.GetKeyAt(42), 0xAD09A);
    EXPECT_TRUE(list.GetTextAt(42)->EqualsText(u"InPDFWchServiceProvider"));
    EXPECT_EQ(list.GetKeyAt(43), 0xAD02C);
    EXPECT_TRUE(list.GetTextAt(43)->EqualsText(u"InCustomCtrlAreaView"));
    EXPECT_EQ(list.GetKeyAt(74), 0xAD000);
    EXPECT_TRUE(list.GetTextAt(74)->EqualsText(u"InWindowDataProvider"));
    // Checked for a negative value first, because the result is used as an index in the next step.
    const int32_t selection = list.FindKey(0xAD047);
    ASSERT_GE(selection, 0);
    EXPECT_TRUE(list.GetTextAt(selection)->EqualsText(u"SelectionExt<InSelectionSuite>"));
    // The one name without a factory stands in the list too.
    EXPECT_GE(list.FindKey(0xAD093), 0);
}

TEST(IxPluginImplTest, SwitchingOffAWidgetImplementationAsksFirst) {
    HostSlots slots;
    AlertHookRecorder alerts;
    RecordingPlugin plugin;
    // The answer has to stand before the call, since the question is asked and answered inside
    // SetImplEnabled.
    AlertHookRecorder::Answer() = IxAlertNo;
    plugin.SetImplEnabled(0xAD014, 0);
    ASSERT_EQ(AlertHookRecorder::Questions().size(), 1u);
    const auto &question = AlertHookRecorder::Questions()[0];
    // The question names the implementation, so the id has to be looked up in the list before
    // asking.
    EXPECT_EQ(question.text, "Would you like to disable InListBoxDataProvider handler?");
    EXPECT_EQ(question.buttons, 12);
    EXPECT_EQ(question.icon, 0);
    EXPECT_EQ(question.defaultButton, 8);
    // After a No the implementation stays on; only the Yes below switches it off.
    EXPECT_EQ(plugin.IsImplEnabled(0xAD014), 1);

    AlertHookRecorder::Answer() = IxAlertYes;
    plugin.SetImplEnabled(0xAD014, 0);
    EXPECT_EQ(plugin.IsImplEnabled(0xAD014), 0);
    plugin.SetImplEnabled(0xAD014, 1);
    EXPECT_EQ(plugin.IsImplEnabled(0xAD014), 1);
}

TEST(IxPluginImplTest, ServicesAndUnknownIdsAreSwitchedOffWithoutAsking) {
    HostSlots slots;
    AlertHookRecorder alerts;
    RecordingPlugin plugin;
    plugin.SetImplEnabled(0xAD043, 0);
    // No implementation has this id, yet it is recorded as off like a real one. Unknown ids are
    // neither refused nor reported.
    plugin.SetImplEnabled(0x12345, 0);
    EXPECT_TRUE(AlertHookRecorder::Questions().empty());
    EXPECT_EQ(plugin.IsImplEnabled(0xAD043), 0);
    EXPECT_EQ(plugin.IsImplEnabled(0x12345), 0);
    // Off twice is still one entry: one switch brings it back.
    plugin.SetImplEnabled(0xAD043, 0);
    plugin.SetImplEnabled(0xAD043, 1);
    EXPECT_EQ(plugin.IsImplEnabled(0xAD043), 1);
}

TEST(IxPluginImplTest, ReleasedDynamicIdsAreHandedOutAgainOldestFirst) {
    HostSlots slots;
    RecordingPlugin plugin;
    IxPluginImpl *impl = plugin.GetImpl();
    EXPECT_EQ(impl->AllocateDynamicId(), 0x14ED00u);
    EXPECT_EQ(impl->AllocateDynamicId(), 0x14ED01u);
    // Released in the order 01, 00 and handed out in the same order: a queue, not a stack. A new
    // id, 0x14ED02, is made only when no released one is left, so an id comes back as late as
    // possible.
    impl->ReleaseDynamicId(0x14ED01);
    impl->ReleaseDynamicId(0x14ED00);
    EXPECT_EQ(impl->AllocateDynamicId(), 0x14ED01u);
    EXPECT_EQ(impl->AllocateDynamicId(), 0x14ED00u);
    EXPECT_EQ(impl->AllocateDynamicId(), 0x14ED02u);
}

TEST(IxPluginImplTest, WithoutImplementationThePluginAnswersItsDefaults) {
    // Given no value, the slot is empty for this test, and it has to be so before the plug-in
    // object is built.
    testsupport::ScopedSlot<IxPluginHost> none(IxPluginHostSlot);
    RecordingPlugin plugin;
    EXPECT_EQ(plugin.GetImpl(), nullptr);
    EXPECT_EQ(plugin.GetLanguage(), 2);
    // Neither 0 nor 1: the plug-in cannot say. The value is not zero, so a plain truth test would
    // take it for on.
    EXPECT_EQ(plugin.IsImplEnabled(0xAD043), 0x7FFF);
    EXPECT_EQ(GetPlugIn(), nullptr);
}

TEST(IxPluginImplTest, StartAndStopKeepTheSharedBufferAndAnswerThePluginsResults) {
    HostSlots slots;
    RecordingPlugin plugin;
    IxPluginImpl *impl = plugin.GetImpl();
    plugin.results["Startup"] = 0x70019;
    EXPECT_EQ(IxPluginImpl::GetSharedBuffer(), nullptr);
    // The plug-in's failure is passed on, but the shared buffer has been made all the same. Stop
    // is therefore needed after a failed Start too, or the buffer would stay.
    EXPECT_EQ(impl->Start(), 0x70019);
    EXPECT_NE(IxPluginImpl::GetSharedBuffer(), nullptr);
    EXPECT_EQ(impl->Stop(), 0);
    EXPECT_EQ(IxPluginImpl::GetSharedBuffer(), nullptr);
    EXPECT_EQ(plugin.calls, (std::vector<std::string>{"Startup", "Shutdown"}));
}

TEST(IxPluginImplTest, StartMakesTheHostKindTheProcessWideOneBeforeTheApplicationStarts) {
    HostSlots slots;
    RecordingPlugin plugin;
    // Begins at 0, so the 1 read after Start can only have been set by Start.
    testsupport::ScopedSetting kind(IxSettings().hostKind, 0);
    EXPECT_EQ(plugin.GetImpl()->Start(), 0);
    EXPECT_EQ(IxPlugin::GetHostType(), 1);
    EXPECT_EQ(plugin.GetImpl()->Stop(), 0);
}

TEST(IxPluginImplTest, LocaleIdsMapToLanguages) {
    // The two numberings differ: locale 3 is language 2, and locale 4 happens to be language 4.
    // Whatever has no language of its own, including 0, -1 and 99, falls back to 3.
    const std::pair<int16_t, int32_t> cases[] = {{3, 2}, {4, 4}, {6, 5},  {8, 9},  {9, 10}, {10, 11}, {11, 6}, {13, 8},
                                                 {5, 3}, {7, 3}, {12, 3}, {14, 3}, {2, 3},  {0, 3},   {-1, 3}, {99, 3}};
    for (const auto &[locale, language] : cases)
        EXPECT_EQ(IxPluginImpl::LanguageOfLocale(locale), language) << "locale " << locale;
}

TEST(IxPluginImplTest, ThePluginPathIsTheFileTheHostLoadedItFrom) {
    testsupport::HostDriver host;
    HostSlots slots;
    RecordingPlugin plugin;
    ZTWPath path;
    (void)path.SetPath(ZTWString(u"/tmp/stale"), 3);
    plugin.GetImpl()->GetPluginPath(path);
    // Not loaded through the host: no file, and the stale path is gone.
    EXPECT_EQ(path.GetPathText(3).GetLength(), 0);
    IDFile file;
    // The host's own object reports no file either, which is why the path above is empty.
    EXPECT_EQ(GetPlugIn()->GetPlugInFile(file), 0);
}

} // namespace ix_plugin_impl_test

namespace ix_plugin_impl_windows_test {

using hosttest::RecordingPlugin;

// Writes each hook call to a log shared by the windows, so one comparison checks which windows
// were called, with what and in which order.
class RecordingImpl : public IxWindowImpl {
public:
    RecordingImpl(IxWindow *owner, std::vector<std::string> &log, int32_t shown)
        : m_owner(owner), m_log(log), m_shown(shown) {}
    IxWindow *GetOwner() const override { return m_owner; }
    int32_t IsShown() override { return m_shown; }
    void CreateControls() override { Note("create"); }
    void InitControls() override { Note("init"); }
    void ApplyDataLanguage(int32_t language) override { Note("language " + std::to_string(language)); }
    void RefreshControls() override { Note("refresh"); }
    void RebuildOwner() override { Note("rebuild"); }
    // The hooks these tests do not reach.
    void OnControlEvent(int32_t, int32_t) override {}
    void OnOk() override {}
    void OnCancel() override {}
    void GetSizeLimits() override {}
    void OnResize(int32_t, int32_t) override {}
    void UpdateControls() override {}
    void OnActivate() override {}
    void OnDeactivate() override {}
    int32_t GetActionState(int32_t) override { return 0; }
    void DoAction(int32_t, int32_t) override {}
    int32_t CanAcceptDrag(const ZTRealPoint &, IxStorageReader &) override { return 0; }
    int32_t DragOver(const ZTRealPoint &, IxStorageReader &, int32_t &) override { return 0; }
    void Drop(const ZTRealPoint &, IxStorageReader &) override {}
    int32_t GetDragData(int32_t, IxStorageWriter &) override { return 0; }
    void DragLeave(IxStorageReader &) override {}
    void LoadSettings(ZTWConfig &) override {}
    void SaveSettings(ZTWConfig &) override {}
    void SetTitle(const ZTWString &) override {}
    ZTWString GetTitle() override { return ZTWString(); }

private:
    // An entry is the window's id and the step, such as "3 refresh" for window 3. The id is asked
    // of the owner, which has to be alive whenever a hook runs.
    void Note(const std::string &what) { m_log.push_back(std::to_string(m_owner->GetWindowId()) + " " + what); }
    IxWindow *m_owner;
    std::vector<std::string> &m_log;
    int32_t m_shown;
};

class Window : public IxWindow {
public:
    // Without a log the window gets no implementation, which stands for a window the plug-in has
    // to pass over.
    Window(int32_t id, std::vector<std::string> *log, int32_t shown) : IxWindow(-1, -1), m_id(id) {
        if (log)
            m_impl = std::make_unique<RecordingImpl>(this, *log, shown);
    }
    IxWindowImpl *GetImpl() const override { return m_impl.get(); }
    int32_t GetWindowId() override { return m_id; }
    int32_t GetWindowKind() override { return 2; }
    // Always 0, even for the window whose implementation answers 1. Window 1 is refreshed all the
    // same, which shows that the implementation is the one asked.
    int32_t IsShown() override { return 0; }

private:
    int32_t m_id;
    // The window owns its implementation, which holds only a plain pointer back to it.
    std::unique_ptr<RecordingImpl> m_impl;
};

class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // The plug-in's classes have to be installed before the window manager is asked for, which
        // would otherwise not be there.
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        IxWindowManager *windows = IxWindowManager::Get();
        ASSERT_NE(windows, nullptr);
        // One window for each case: 1 answers that it is shown, 2 has no implementation and 3
        // answers that it is hidden.
        ASSERT_EQ(windows->AddWindow(new Window(1, &log, 1)), 0);
        ASSERT_EQ(windows->AddWindow(new Window(2, nullptr, 0)), 0);
        ASSERT_EQ(windows->AddWindow(new Window(3, &log, 0)), 0);
    }

    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::SessionSlots sessionSlots;
    RecordingPlugin plugin;
    std::vector<std::string> log;
};

TEST_F(WindowsTest, InitWindowsStartsEveryWindowWithAnImplementationInListOrder) {
    ASSERT_EQ(plugin.GetImpl()->SetLanguage(4, 4), 0);
    ASSERT_EQ(plugin.SetDataLanguage(5), 0);
    // SetDataLanguage has already refreshed window 1; without clearing, that entry would stand
    // before the ones expected here.
    log.clear();
    EXPECT_EQ(plugin.GetImpl()->InitWindows(), 0);
    // Each window is finished before the next one starts, and the hidden window 3 is started too.
    // The language passed on is the data language 5, not the interface language 4.
    EXPECT_EQ(log,
              (std::vector<std::string>{"1 create", "1 init", "1 language 5", "3 create", "3 init", "3 language 5"}));
    EXPECT_EQ(plugin.calls.back(), "CreatePalettes");
}

TEST_F(WindowsTest, AFailingPaletteCreationStartsNoWindow) {
    // The palettes are created before any window is started, so this failure ends the whole step
    // and its code becomes the result.
    plugin.results["CreatePalettes"] = 0x70019;
    EXPECT_EQ(plugin.GetImpl()->InitWindows(), 0x70019);
    EXPECT_TRUE(log.empty());
}

TEST_F(WindowsTest, TheDataLanguageRefreshesTheWindowsThatAnswerYes) {
    EXPECT_EQ(plugin.SetDataLanguage(9), 0);
    EXPECT_EQ(plugin.GetDataLanguage(), 9);
    // Window 3 answers 0 and is left out, window 2 has nothing to refresh.
    EXPECT_EQ(log, (std::vector<std::string>{"1 refresh"}));
}

TEST_F(WindowsTest, TheInterfaceLanguageIsKeptAndRefreshesEveryWindowWithAnImplementation) {
    EXPECT_EQ(plugin.GetUILanguage(), 2);
    // From 2 to 4 is a real change, which is what brings the rebuild after each refresh; setting 4
    // a second time further down brings the refresh alone.
    EXPECT_EQ(plugin.SetUILanguage(4), 0);
    EXPECT_EQ(plugin.GetUILanguage(), 4);
    // Hidden ones too, so that they show the new texts when shown again; each makes its own lists
    // again after the texts.
    EXPECT_EQ(log, (std::vector<std::string>{"1 refresh", "1 rebuild", "3 refresh", "3 rebuild"}));
    // The same language again (every language context sets it) rebuilds nothing.
    log.clear();
    EXPECT_EQ(plugin.SetUILanguage(4), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"1 refresh", "3 refresh"}));
}

} // namespace ix_plugin_impl_windows_test
