/*
 * Drives the functions that decide what happens when work runs with or without a user at the
 * screen: idle checks, continue questions, error reports and document version checks, plus a text
 * parser and a handler lookup. The fixture puts in a session whose module manager is g_manager and
 * an alert hook that records each question and returns g_answer. Tests steer the code by creating
 * module doubles, which it finds through the manager, and by setting their fields. Outcomes are
 * read from return values, g_alerts and the doubles' logs.
 */
#include "app/core/UnattendedWork.h"

#include "app/contracts/IModAutomatOld.h"
#include "app/contracts/IModBatch.h"
#include "app/contracts/IModExport.h"
#include "app/core/AppTxtHand.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "tests/support/AutomatOldModuleDouble.h"
#include "tests/support/BatchModuleDouble.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/ExportModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace unattended_work_test {

using testsupport::Narrow;
using testsupport::S;

// Session() hands out a lambda that reads this global at each call, so a test can set it to null
// midway and the code then meets no manager.
IxModuleManager *g_manager = nullptr;

IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_manager; };
    return data;
}

struct Alert {
    std::string text;
    int16_t buttons;
    int16_t icon;
    int16_t defaultButton;
};
std::vector<Alert> g_alerts;
// SetUp puts this back to Yes, so a test that needs No or a closed alert (0) sets it before the
// call.
int32_t g_answer = IxAlertYes;

// Returns at once instead of waiting for a user. The second text argument is dropped, so nothing
// here checks it.
int32_t Recording(const ZTWString &text, const ZTWString &, int16_t buttons, int16_t icon, int16_t defaultButton) {
    g_alerts.push_back({Narrow(text), buttons, icon, defaultButton});
    return g_answer;
}

class TestAutomat : public IxModule, public testsupport::AutomatOldModuleDouble {
public:
    TestAutomat() : IxModule(1022) {}
    int32_t IsAutomationMode() const override { return automation; }
    int32_t IsBusy() const override { return busy; }
    int32_t AutomatIsActive() const override { return active; }
    // Keeps the code alone; the other three arguments are not recorded.
    int32_t AutomatLogError(int32_t code, int32_t, int32_t, int32_t) override {
        logged.push_back(code);
        return 0;
    }
    int32_t automation = 0;
    int32_t busy = 0;
    int32_t active = 0;
    std::vector<int32_t> logged;
};

class TestExport : public IxModule, public testsupport::ExportModuleDouble {
public:
    TestExport() : IxModule(1016) {}
    int32_t IsRunning() const override { return exporting; }
    // A zero flag is folded into the line as a suffix, so one string comparison covers both
    // arguments: "plain" with 0 is kept as "plain (0)".
    void WriteLogText(const ZTWString &text, int32_t flag) override { log.push_back(Narrow(text) + (flag ? "" : " (0)")); }
    int32_t exporting = 0;
    std::vector<std::string> log;
};

class TestBatch : public IxModule, public testsupport::BatchModuleDouble {
public:
    TestBatch() : IxModule(1028) {}
};

// A module under a watched id that is not what the handle's contract says.
class Impostor : public IxModule {
public:
    // Shares its id with TestBatch but lacks the batch double as a base, so a lookup by id finds
    // it while it cannot serve as a batch module.
    Impostor() : IxModule(1028) {}
};

class UnattendedWorkTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_alerts.clear();
        g_answer = IxAlertYes;
        manager = std::make_unique<IxModuleManager>();
        g_manager = manager.get();
    }
    // g_manager is cleared only after the reset, so code that runs while the modules are destroyed
    // and asks the session still gets the manager's address. The slots are members and go later
    // still.
    void TearDown() override {
        manager.reset();
        g_manager = nullptr;
    }
    // The modules die with the manager.
    TestAutomat *Automat() { return new TestAutomat; }
    TestExport *Export() { return new TestExport; }
    TestBatch *Batch() { return new TestBatch; }

    std::unique_ptr<IxModuleManager> manager;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    testsupport::ScopedSlot<IxAlertHook> alertSlot{IxAlertHookSlot, Recording};
};

// Modules are added one at a time, and each is set back to idle before the next, so every answer
// has a single cause.
TEST_F(UnattendedWorkTest, NoBatchWorkRunningAsksTheAutomatTheExportAndTheBatchInThatOrder) {
    EXPECT_EQ(NoBatchWorkRunning(0), 1) << "no module: idle";
    EXPECT_EQ(NoBatchWorkRunning(1), 1);

    TestBatch *batch = Batch();
    EXPECT_EQ(NoBatchWorkRunning(0), 1) << "an empty job list";
    batch->jobs = 2;
    EXPECT_EQ(NoBatchWorkRunning(0), 0);
    batch->jobs = 0;

    TestExport *exporter = Export();
    exporter->exporting = 1;
    EXPECT_EQ(NoBatchWorkRunning(0), 0);
    EXPECT_EQ(NoBatchWorkRunning(1), 0);
    exporter->exporting = 0;
    EXPECT_EQ(NoBatchWorkRunning(0), 1);

    TestAutomat *automat = Automat();
    automat->automation = 1;
    // In automation mode flag 0 gives 0 whatever the busy state. With flag 1 the answer equals the
    // busy state, so only busy 1 with flag 1 gives 1.
    const struct {
        int32_t busy;
        int32_t flag;
        int32_t expected;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}};
    for (const auto &c : cases) {
        automat->busy = c.busy;
        // The automation mode decides alone: queued print jobs do not change its answer. With
        // flag 1 its busy test answers: a saving job has the documents module save and upload.
        batch->jobs = 3;
        EXPECT_EQ(NoBatchWorkRunning(c.flag), c.expected) << c.busy << " " << c.flag;
    }
    // The last pass of the loop left three jobs in the batch and the export is idle, so the 0 can
    // come only from those jobs, now that automation mode no longer decides.
    automat->automation = 0;
    EXPECT_EQ(NoBatchWorkRunning(1), 0) << "not automation: the batch's jobs count";
}

TEST_F(UnattendedWorkTest, AModuleOfAnotherKindUnderTheIdCountsAsAbsent) {
    new Impostor;
    EXPECT_EQ(NoBatchWorkRunning(0), 1);
    // Only the global is cleared. The fixture still owns the manager, so TearDown destroys it
    // together with the Impostor.
    g_manager = nullptr;
    EXPECT_EQ(NoBatchWorkRunning(0), 1) << "no module manager";
}

TEST_F(UnattendedWorkTest, AskWantContinueAsksAUserAndLogsTheAnswer) {
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ZTDiscard(texts.SetLanguage(AppLanguageEnglish), "English is there");
    // While this recorder lives, an error code has a text: "message " and the code in hex. Without
    // it AskWantContinue asks nothing and returns the code.
    testsupport::HexErrorRecorder errors;

    // Yes gives 0, and any other answer gives CMDCANC. The damage flag changes only the question
    // after the blank line, while a prefix with a text goes in front of the message, joined by a
    // colon. The logged line holds prefix, message and outcome but not the question, so both
    // damage variants log alike.
    const struct {
        int32_t prefix;
        int32_t damage;
        int32_t answer;
        int32_t result;
        const char *text;
        const char *logged;
    } cases[] = {
        {0, 0, IxAlertYes, 0, "message A0013\n\nDo you want to continue?", "WantContinue: message A0013 -> continue"},
        {0, 1, IxAlertNo, ZTErr::CMDCANC, "message A0013\n\nDocument layout possibly incomplete, continue anyway?",
         "WantContinue: message A0013 -> cancel"},
        // Closing the alert is no Yes.
        {0, 0, 0, ZTErr::CMDCANC, "message A0013\n\nDo you want to continue?", "WantContinue: message A0013 -> cancel"},
        {0x2000A, 0, IxAlertYes, 0,
         "Would you like to convert the Adobe InDesign CS2 document?: message A0013\n\nDo you want to continue?",
         "WantContinue: Would you like to convert the Adobe InDesign CS2 document?: message A0013 -> continue"},
        // A prefix without a text adds nothing.
        {0x3840077, 0, IxAlertYes, 0, "message A0013\n\nDo you want to continue?",
         "WantContinue: message A0013 -> continue"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.logged);
        g_alerts.clear();
        errors.ClearLines();
        g_answer = c.answer;
        EXPECT_EQ(AskWantContinue(IxErr::CANNOT_OPENINDESIGNFILE1, c.prefix, c.damage), c.result);
        ASSERT_EQ(g_alerts.size(), 1u);
        EXPECT_EQ(g_alerts[0].text, c.text);
        EXPECT_EQ(g_alerts[0].buttons, IxAlertYes | IxAlertNo);
        EXPECT_EQ(g_alerts[0].icon, 1);
        // Yes is preselected here, whereas the conversion question for older documents preselects
        // No.
        EXPECT_EQ(g_alerts[0].defaultButton, IxAlertYes);
        EXPECT_EQ(errors.lines, std::vector<std::string>{c.logged});
    }
}

TEST_F(UnattendedWorkTest, UnattendedTheErrorIsLoggedAndTheDamageFlagDecides) {
    testsupport::HexErrorRecorder errors;
    TestAutomat *automat = Automat();
    TestExport *exporter = Export();
    automat->automation = 1;

    // The automat active: its log.
    automat->active = 1;
    // With automation on nobody is asked: damage 0 means go on and gives 0, while damage 1 hands
    // the error code back, as 0xA0014 below. Both calls log their code, whichever way they decide.
    EXPECT_EQ(AskWantContinue(0xA0013, 0, 0), 0);
    EXPECT_EQ(AskWantContinue(0xA0014, 0, 1), 0xA0014);
    ReportErrorOrLog(0xA0015, 0);
    EXPECT_EQ(automat->logged, (std::vector<int32_t>{0xA0013, 0xA0014, 0xA0015}));
    EXPECT_TRUE(exporter->log.empty());

    // Not active: the export log, while it exports.
    automat->active = 0;
    // The decision does not depend on a log being there to take the error: the code comes back
    // although neither module records it.
    EXPECT_EQ(AskWantContinue(0xA0016, 0, 1), 0xA0016);
    EXPECT_TRUE(exporter->log.empty()) << "not exporting: nothing to add to";
    exporter->exporting = 1;
    ReportErrorOrLog(0xA0017, 0);
    // The line has no " (0)" suffix, so ReportErrorOrLog passes a flag other than zero, while
    // AddToExportLog below passes on the flag it was given.
    EXPECT_EQ(exporter->log, std::vector<std::string>{"message A0017"});
    AddToExportLog(ZTWString(u"plain"), 0);
    EXPECT_EQ(exporter->log.back(), "plain (0)");
    EXPECT_TRUE(g_alerts.empty()) << "no dialog while no one is there";

    // Forced: shown even now.
    ReportErrorOrLog(0xA0018, 1);
    // Automation is still on, so the second argument alone brings up the alert. With 0 the call
    // for 0xA0017 only wrote a log line.
    ASSERT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(g_alerts[0].text, "message A0018");
}

TEST_F(UnattendedWorkTest, WithAUserAnErrorIsShownAndWithoutAHandlerTheCodeComesBack) {
    // No error recorder exists yet, so there is no text to show. The code comes back without a
    // question, even with damage 0.
    EXPECT_EQ(AskWantContinue(0xA0013, 0, 0), 0xA0013);
    EXPECT_TRUE(g_alerts.empty());
    testsupport::HexErrorRecorder errors;
    ReportErrorOrLog(0xA0014, 0);
    ASSERT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(g_alerts[0].text, "message A0014");
}

TEST_F(UnattendedWorkTest, DocumentFileVersionsAreConvertedAfterAQuestionOrRefused) {
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ZTDiscard(texts.SetLanguage(AppLanguageEnglish), "English is there");
    // The table below rests on this value: kind 7 is the host's own version and opens unasked,
    // lower kinds need a conversion and higher ones are refused.
    EXPECT_EQ(GetCurrentHostVersion(), 7);

    // The kind is a running number and not the product version: 6 stands for CS5.5. For an older
    // document, silent converts without asking, so the No set as answer has no effect; otherwise
    // anything but Yes gives the error of that version, as the closed alert for kind 5 shows.
    // Kinds 0 and 17 lie outside the known range and pass with 0.
    const struct {
        int32_t kind;
        int32_t silent;
        int32_t answer;
        int32_t result;
        const char *question; // null: no question
    } cases[] = {
        {7, 0, IxAlertNo, 0, nullptr},
        {1, 0, IxAlertNo, IxErr::CANNOT_OPENINDESIGNFILE1,
         "Would you like to convert the Adobe InDesign CS1 document?"},
        {1, 0, IxAlertYes, 0, "Would you like to convert the Adobe InDesign CS1 document?"},
        {1, 1, IxAlertNo, 0, nullptr},
        {2, 0, IxAlertNo, IxErr::CANNOT_OPENINDESIGNFILE2,
         "Would you like to convert the Adobe InDesign CS2 document?"},
        {5, 0, 0, IxErr::CANNOT_OPENINDESIGNFILE5, "Would you like to convert the Adobe InDesign CS5 document?"},
        {6, 0, IxAlertNo, IxErr::CANNOT_OPENINDESIGNFILE55,
         "Would you like to convert the Adobe InDesign CS5.5 document?"},
        {6, 1, IxAlertNo, 0, nullptr},
        // Newer and XPress files: refused at once, silent or not.
        {8, 0, IxAlertYes, IxErr::CANNOT_OPENINDESIGNFILECC, nullptr},
        {9, 0, IxAlertYes, IxErr::CANNOT_OPENINDESIGNFILECC2014, nullptr},
        {10, 1, IxAlertYes, IxErr::CANNOT_OPENINDESIGNFILECC2015, nullptr},
        {11, 0, IxAlertYes, IxErr::CANNOT_OPENXPRESSFILE4, nullptr},
        {16, 1, IxAlertYes, IxErr::CANNOT_OPENXPRESSFILE9, nullptr},
        {0, 0, IxAlertYes, 0, nullptr},
        {17, 0, IxAlertYes, 0, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        g_alerts.clear();
        g_answer = c.answer;
        EXPECT_EQ(CheckDocumentFileVersion(nullptr, c.kind, c.silent), c.result);
        // Cases without a question end here, since the checks below read the first alert.
        if (!c.question) {
            EXPECT_TRUE(g_alerts.empty());
            continue;
        }
        ASSERT_EQ(g_alerts.size(), 1u);
        EXPECT_EQ(g_alerts[0].text, c.question);
        EXPECT_EQ(g_alerts[0].defaultButton, IxAlertNo);
        EXPECT_EQ(g_alerts[0].icon, 1);
    }
    // The texts of the refusals are the system's.
    EXPECT_EQ(Narrow(GetTextById(IxErr::CANNOT_OPENINDESIGNFILE1)), "Can not open Adobe InDesign CS1 document file.");
    EXPECT_EQ(Narrow(GetTextById(IxErr::CANNOT_OPENXPRESSFILE4)), "Can not open QuarkXPress 4 document file.");
}

TEST_F(UnattendedWorkTest, DollarTriples) {
    // Groups are searched for, so text before, between and after them is skipped, and blanks may
    // stand between the dollar sign and the bracket: "x$ (1) $(2)..$(a b)tail" gives 1, 2 and "a
    // b". Numbers too large are clamped, so 2147483648 becomes INT32_MAX. An empty group, a sign
    // or letter in a number, a missing group or an unclosed bracket fails the whole parse.
    const struct {
        const char *text;
        int32_t ok;
        int32_t n1, n2;
        const char *out;
    } cases[] = {
        {"$(12)$(7)$(abc)", 1, 12, 7, "abc"},
        {"x$ (1) $(2)..$(a b)tail", 1, 1, 2, "a b"},
        {"$(2147483648)$(0)$(z)", 1, INT32_MAX, 0, "z"},
        {"$(12)$(x)$(abc)", 0, 0, 0, ""},
        {"$(12)$(7)$()", 0, 0, 0, ""},
        {"$()$(7)$(abc)", 0, 0, 0, ""},
        {"$(12)$(7)", 0, 0, 0, ""},
        {"$(12)$(7)$(abc", 0, 0, 0, ""},
        {"(1)(2)(3)", 0, 0, 0, ""},
        {"", 0, 0, 0, ""},
        {"  $(1) x $(2)$(Tool One) tail", 1, 1, 2, "Tool One"},
        {"$(12)$()$(abc)", 0, 0, 0, ""},
        {"$(-1)$(7)$(abc)", 0, 0, 0, ""},
        {"$(99999999999)$(0)$(big)", 1, INT32_MAX, 0, "big"},
    };
    // A failed parse leaves nothing of the groups it read.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // These start values match no expected result, so a failed parse that left its outputs
        // untouched would show up.
        int32_t n1 = -1, n2 = -1;
        ZTString out("stale");
        EXPECT_EQ(ParseDollarTriple(ZTString(c.text), n1, n2, out), c.ok);
        EXPECT_EQ(n1, c.n1);
        EXPECT_EQ(n2, c.n2);
        EXPECT_EQ(S(out), c.out);
    }
}

TEST_F(UnattendedWorkTest, TheLayoutObjectErrorHandlerIsThePlugInsOneOfTheDocument) {
    EXPECT_EQ(GetLayObjErrHandler(IxUIDRef(0x1000, 10)), nullptr) << "no plug-in object";
    // Declared before the plug-in and therefore destroyed after it, so the slot outlasts the
    // object that uses it.
    testsupport::ScopedSlot<IxPluginHost> host{IxPluginHostSlot};
    IxPlugin plugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS"));
    ASSERT_EQ(IxPlugin::Get(), &plugin);
    IxLayObjErrHandler *first = GetLayObjErrHandler(IxUIDRef(0x1000, 10));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, plugin.GetLayObjErrHandler(IxUIDRef(0x1000, 10)));
    // The same document gives the same pointer, so the handler is kept per document and not made
    // for each call. Another UID in the same database gives another handler, and an empty
    // reference gives none.
    EXPECT_EQ(GetLayObjErrHandler(IxUIDRef(0x1000, 10)), first);
    EXPECT_NE(GetLayObjErrHandler(IxUIDRef(0x1000, 11)), first);
    EXPECT_EQ(GetLayObjErrHandler(IxUIDRef()), nullptr);
}

} // namespace unattended_work_test
