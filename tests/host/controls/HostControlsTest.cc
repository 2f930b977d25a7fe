// A modal dialog of a plug-in on the headless host: made from the plug-in's view resource through an Ix
// dialog with every simple control kind and a tab control over two sub-panels, driven by the
// test's script of user actions, resized, and closed with OK or Cancel.
#include <dlfcn.h>

#include <string>
#include <vector>

#include "platform/hostsim/sdk/PMLocaleId.h"
#include "tests/host/controls/ControlsIds.h"
#include "tests/support/HostDriver.h"

namespace host_controls_test {

using namespace controlsids;

template <class F> F Export(const char *name) {
    void *handle = dlopen(HOST_CONTROLS_PLUGIN, RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return nullptr;
    auto f = reinterpret_cast<F>(dlsym(handle, name));
    dlclose(handle);
    return f;
}

std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

std::string Utf8(const std::u16string &text) {
    std::string out;
    for (char16_t c : text)
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

class HostControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.Host().SetUserInterfaceLocale(PMLocaleId(4));
        ASSERT_EQ(host.LoadPlugIn(HOST_CONTROLS_PLUGIN), "");
        run = Export<int32_t (*)(int32_t *)>("ControlsTestRun");
        takeReport = Export<const char *(*)()>("ControlsTestTakeReport");
        read = Export<const char *(*)()>("ControlsTestRead");
        frames = Export<const char *(*)()>("ControlsTestFrames");
        ASSERT_TRUE(run && takeReport && read && frames);
    }
    // Runs the dialog with the script queued so far; its result word.
    int32_t Run() {
        int32_t result = -1;
        EXPECT_EQ(run(&result), 0);
        EXPECT_EQ(host.CountScriptSteps(), 0u);
        report = Lines(takeReport());
        return result;
    }
    bool Reported(const std::string &line) const {
        return std::find(report.begin(), report.end(), line) != report.end();
    }
    // The changes of the log that came from one widget, as "change/protocol".
    static std::vector<std::string> ChangesOf(const std::vector<hostsim::Notification> &log, WidgetID widget) {
        std::vector<std::string> changes;
        for (const hostsim::Notification &n : log) {
            if (n.widget == widget) {
                char buffer[32];
                std::snprintf(buffer, sizeof buffer, "%X/%X", static_cast<unsigned>(n.change),
                              static_cast<unsigned>(n.protocol));
                changes.push_back(buffer);
            }
        }
        return changes;
    }

    testsupport::HostDriver host;
    int32_t (*run)(int32_t *) = nullptr;
    const char *(*takeReport)() = nullptr;
    const char *(*read)() = nullptr;
    const char *(*frames)() = nullptr;
    std::vector<std::string> report;
};

TEST_F(HostControlsTest, TheUserSetsEveryControlSwitchesPagesResizesAndPressesOk) {
    // A password that equals a text key must never be shown translated.
    host.AddTranslation(u"OK", u"Jawohl");
    std::string initial, shownAtStart, framesBefore, framesAfter, afterTabs;
    std::u16string passwordShown, numberShown, separatorShown;
    host.ScriptDo([&](IWindow *) {
        initial = read();
        framesBefore = frames();
        passwordShown = host.ShownText(kPassword);
        numberShown = host.ShownText(kNumber);
        shownAtStart = Utf8(host.ShownText(0x602)) + "|" + Utf8(host.ShownText(kCheck)) + "|" +
                       Utf8(host.ShownText(kRadioA)) + "|" + Utf8(host.ShownText(kGroupTitle)) + "|" +
                       Utf8(host.ShownText(kLabel));
        InterfacePtr<IStringListControlData> list = host.WidgetAs<IStringListControlData>(kPopup);
        separatorShown = list ? list->GetString(1).GetUTF16() : u"";
        host.TakeNotifications();
    });
    host.ScriptType(kNumber, u"12a,5");
    host.ScriptType(kPassword, u"s3cret");
    host.ScriptClick(kCheck);
    host.ScriptClick(kRadioA);
    host.ScriptChoose(kPopup, 3);
    // The separator cannot be chosen: Blue stays.
    host.ScriptChoose(kPopup, 1);
    host.ScriptSelectTab(kRider, 1);
    host.ScriptDo([&](IWindow *) { afterTabs = read(); });
    // Apply shows the other page through the framework, at once.
    host.ScriptClick(kApply);
    host.ScriptClick(kPicture);
    host.ScriptDo([](IWindow *w) { hostsim::user::MoveSplitBar(w, kSplit); });
    host.ScriptResize(501, 321);
    host.ScriptDo([&](IWindow *) { framesAfter = frames(); });
    host.ScriptClick(0x602);

    EXPECT_EQ(Run(), 0x602);

    // What the dialog showed when it opened.
    EXPECT_EQ(initial, "ok=OK check=1 number=42 int=42 double=42 password=OK radio=0xAD7A9 popup=2/4 "
                       "picture=20130 tab=0xAD7B1/2 shown=1");
    EXPECT_EQ(Utf8(passwordShown), "OK");
    EXPECT_EQ(Utf8(numberShown), "42");
    EXPECT_EQ(shownAtStart, "OK|Keep|Light|Colour|Name:");
    EXPECT_EQ(separatorShown, std::u16string(7, u'\u2500'));
    EXPECT_EQ(afterTabs.substr(afterTabs.find("tab=")), "tab=0xAD7B2/2 shown=2");

    // The controls' events in the order the user acted. Showing the dialog reports its size. The
    // number field's filter shows the filtered text again; the host's echo of that (0x774), which
    // no control takes, ends at the controls; typing ends with 0x78B (event 1). The password
    // reports both changes as 1. The apply button's page switch is reported by the tab control
    // too. The split bar's move is reported once; its second change (0x76A), which no control
    // keeps, ends at the controls too. The window hears of one point less than the panel's width.
    const std::vector<std::string> events(report.begin(), std::find(report.begin(), report.end(), "ok"));
    std::vector<std::string> expected = {"resize 400 300",  "event 0xAD7A3 2", "event 0xAD7A3 1", "event 0xAD7A4 1",
                                         "event 0xAD7A4 1", "event 0xAD7A2 1", "event 0xAD7A8 1", "event 0xAD7AA 1",
                                         "event 0xAD7AD 1", "event 0xAD7A1 1", "event 0xAD7AD 1", "event 0xAD7AB 1",
                                         "event 0xAD7AC 1", "resize 500 321"};
    EXPECT_EQ(events, expected);

    // What the dialog read on OK.
    ASSERT_TRUE(Reported("ok"));
    EXPECT_TRUE(Reported("ok=OK check=0 number=12,5 int=12 double=12.5 password=s3cret radio=0xAD7A8 popup=3/4 "
                         "picture=20130 tab=0xAD7B1/2 shown=1"))
        << ::testing::PrintToString(report);

    // The frames once shown (400 x 300: the centred controls are centred, 400 / 2 - 101 / 2 = 150
    // and 300 / 2 - 4 / 2 = 148) and after the resize to 500 x 321: apply keeps its size at the
    // bottom right, the number stretches, the popup (width 101) is centred with truncating division
    // (250 - 50), the picture follows the bottom, the split bar stretches and is centred down
    // (160 - 2), the tabs grow.
    EXPECT_EQ(framesBefore, "0xAD7A1=300,240,380,260 0xAD7A3=10,40,390,60 0xAD7AA=150,100,251,120 "
                            "0xAD7AB=210,130,230,150 0xAD7AC=0,148,400,152 0xAD7AD=10,175,290,235");
    EXPECT_EQ(framesAfter, "0xAD7A1=400,261,480,281 0xAD7A3=10,40,490,60 0xAD7AA=200,100,301,120 "
                           "0xAD7AB=210,151,230,171 0xAD7AC=0,158,500,162 0xAD7AD=10,175,390,256");
}

TEST_F(HostControlsTest, CancelLeavesTheValuesUnreadAndTheLogShowsTheUsersChanges) {
    host.ScriptDo([&](IWindow *) { host.TakeNotifications(); });
    host.ScriptType(kNumber, u"7");
    host.ScriptClick(kCheck);
    std::vector<hostsim::Notification> log;
    host.ScriptDo([&](IWindow *) { log = host.TakeNotifications(); });
    host.ScriptClick(0x603);
    EXPECT_EQ(Run(), 0x603);
    EXPECT_TRUE(Reported("cancel"));
    EXPECT_FALSE(Reported("ok"));
    EXPECT_EQ(ChangesOf(log, kNumber), (std::vector<std::string>{"774/603", "78B/603"}));
    EXPECT_EQ(ChangesOf(log, kCheck), (std::vector<std::string>{"767/62B"}));
    const std::vector<std::string> events(report.begin(), std::find(report.begin(), report.end(), "cancel") + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"resize 400 300", "event 0xAD7A3 2", "event 0xAD7A3 1",
                                                "event 0xAD7A2 1", "cancel"}));
}

TEST_F(HostControlsTest, TheDialogOpensAgainAfterItClosed) {
    host.ScriptClick(0x603);
    EXPECT_EQ(Run(), 0x603);
    std::string again;
    host.ScriptDo([&](IWindow *) { again = read(); });
    host.ScriptClick(0x602);
    EXPECT_EQ(Run(), 0x602);
    EXPECT_EQ(again.substr(0, again.find(" number")), "ok=OK check=1");
}

} // namespace host_controls_test
