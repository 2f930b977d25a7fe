/*
 * Runs the document file handler's save, close and permission logic against a scripted host.
 * ScriptedHandler overrides the calls that InDocFileHandler makes to the standard handler, the
 * windows and the warnings; they are noted in the journal that the DocReceiver objects also write
 * to. One list thus shows the order of questions, notifications and actions. Fixture ties together
 * the host, the event session and the handler. Failures travel through the global error code,
 * since the save and close calls return nothing.
 */
#include "host/document/documents/docutils/InDocFileHandler.h"

#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "tests/host/document/DocEventSession.h"
#include "tests/support/HostDriver.h"

namespace in_doc_file_handler_test {

using doctest_support::DocEventSession;
using doctest_support::DocReceiver;

// The host's side as a double: the standard handler's calls go into the journal, its answers and
// failures are scripted, and the document has a number of layout windows.
class ScriptedHandler : public InDocFileHandler {
public:
    // The base class gets no standard handler. Whether there is one is answered by the flag
    // standard, through HasStandardHandler.
    explicit ScriptedHandler(std::vector<std::string> &journal) : InDocFileHandler(nullptr), m_journal(journal) {}

    bool standard = true;
    bool16 standardCan = 1;
    int32_t closeAnswer = kSaveAndClose;
    // Every standard save fails with this code (0: succeeds); failuresLeft counts how often.
    ErrorCode saveFailure = 0;
    int32_t failuresLeft = 0;
    bool hasFile = true;
    int32_t windows = 2;
    std::vector<std::string> warnings;

protected:
    bool HasStandardHandler() override { return standard; }
    bool16 StandardCanSave(const UIDRef &) override { return Note("std.CanSave", standardCan); }
    void StandardSave(const UIDRef &, int32_t) override { SaveWork("std.Save"); }
    bool16 StandardCanSaveAs(const UIDRef &) override { return Note("std.CanSaveAs", standardCan); }
    void StandardSaveAs(const UIDRef &, const IDFile *file, int32_t, bool16, uint32_t) override {
        // The path is part of the entry, so a test can tell a save onto the document's own file
        // from one to another target.
        SaveWork("std.SaveAs(" + (file ? file->GetPath() : std::string("none")) + ")");
    }
    bool16 StandardCanSaveACopy(const UIDRef &) override { return Note("std.CanSaveACopy", standardCan); }
    void StandardSaveACopy(const UIDRef &, const IDFile *, int32_t, bool16, uint32_t) override {
        // Uses Note and not SaveWork, so the scripted save failure does not affect copies.
        Note("std.SaveACopy", 0);
    }
    bool16 StandardCanRevert(const UIDRef &) override { return Note("std.CanRevert", standardCan); }
    int32_t StandardAskOnClose(const UIDRef &, int32_t, bool16) override { return Note("std.AskOnClose", closeAnswer); }
    // Leaves the caller's file untouched when there is none, which is the state of a document that
    // has not been saved yet.
    bool FindOpenFile(const UIDRef &, IDFile &file) override {
        if (hasFile)
            file = IDFile("/docs/own.vdoc");
        return hasFile;
    }
    // The number does not fall when a window is closed, so the order of the closing indexes comes
    // from the handler's own counting.
    int32_t CountLayoutWindows(const UIDRef &) override { return windows; }
    void CloseLayoutWindow(const UIDRef &, int32_t index) override { Note("closeWindow" + std::to_string(index), 0); }
    void CloseThroughUtility(const UIDRef &, int32_t) override { Note("utility.Close", 0); }
    void ScheduleCloseCommand(const UIDRef &, int32_t) override { Note("utility.ScheduleClose", 0); }
    // Kept apart from the journal, so the expected call sequences do not contain warnings.
    void ShowWarning(const PMString &text) override { warnings.push_back(text.GetUTF8String()); }

private:
    int32_t Note(const std::string &what, int32_t answer) {
        m_journal.push_back(what);
        return answer;
    }
    // The call is noted before it can fail, so failed attempts are counted too. With failuresLeft
    // at 1 the first save fails and the next succeeds. The counter is only touched when
    // saveFailure is set.
    void SaveWork(const std::string &what) {
        Note(what, 0);
        if (saveFailure != 0 && failuresLeft-- > 0) {
            const PMString text("Disk full.", PMString::kNoTranslate);
            // The save functions return void, so the global error code and its text are the only
            // way the handler learns of a failure.
            ErrorUtils::PMSetGlobalErrorCode(saveFailure, &text);
        }
    }
    std::vector<std::string> &m_journal;
};

// The order of the members matters: the document needs the driver, and the handler keeps a
// reference to the session's journal, so both must exist first.
struct Fixture {
    testsupport::HostDriver driver;
    DocEventSession session;
    IDataBase *db = driver.OpenDocument("Doc");
    UIDRef doc{db, db->GetRootUID()};
    ScriptedHandler handler{session.journal};
    std::vector<std::string> &journal = session.journal;

    // Compares whole entries: std.Save does not count std.SaveAs(...) or std.SaveACopy.
    size_t Count(const std::string &what) const { return std::count(journal.begin(), journal.end(), what); }
};

TEST(InDocFileHandlerTest, TheCanQuestionsNeedTheReceiversAndTheStandardHandler) {
    using Can = bool16 (InDocFileHandler::*)(const UIDRef &);
    const std::vector<std::pair<Can, std::string>> questions = {{&InDocFileHandler::CanSave, "MaySaveDoc"},
                                                                {&InDocFileHandler::CanSaveAs, "MaySaveDocAs"},
                                                                {&InDocFileHandler::CanSaveACopy, "MaySaveDocCopy"},
                                                                {&InDocFileHandler::CanRevert, "MayRevertDoc"}};
    for (const auto &[can, ask] : questions) {
        SCOPED_TRACE(ask);
        // A new fixture for each question, so receivers and scripted answers from one round do not
        // reach the next.
        Fixture f;
        auto *refusing = new DocReceiver(f.journal, "a", 5);
        new DocReceiver(f.journal, "b", 1);
        EXPECT_TRUE((f.handler.*can)(f.doc));
        // The first no ends the asking, and the answer is no whatever the standard handler says.
        refusing->answers[ask] = 0;
        f.journal.clear();
        EXPECT_FALSE((f.handler.*can)(f.doc));
        EXPECT_EQ(f.Count("a." + ask), 1u);
        EXPECT_EQ(f.Count("b." + ask), 0u);
        refusing->answers[ask] = 1;
        // The receivers agree again here, so the no comes from the standard handler alone. Below,
        // the absence of a standard handler is enough for a no although standardCan is 1.
        f.handler.standardCan = 0;
        EXPECT_FALSE((f.handler.*can)(f.doc));
        f.handler.standardCan = 1;
        f.handler.standard = false;
        EXPECT_FALSE((f.handler.*can)(f.doc));
    }
}

TEST(InDocFileHandlerTest, AnOwnDocumentIsSavedInFullOntoItsOwnFile) {
    Fixture f;
    auto *owner = new DocReceiver(f.journal, "owner", 5);
    new DocReceiver(f.journal, "other", 1);
    owner->answers["IsOwnDoc"] = 1;
    f.handler.Save(f.doc, 1);
    // Save is carried out as a save-as onto the file the document already has. The receivers are
    // still told of a plain save, so OnBeforeSaveDocAs must not appear.
    EXPECT_EQ(f.Count("std.SaveAs(/docs/own.vdoc)"), 1u);
    EXPECT_EQ(f.Count("std.Save"), 0u);
    EXPECT_EQ(f.Count("owner.OnBeforeSaveDoc"), 1u);
    EXPECT_EQ(f.Count("other.OnBeforeSaveDoc"), 1u);
    EXPECT_EQ(f.Count("owner.OnBeforeSaveDocAs"), 0u);
    // The first receiver that claims the document ends the asking.
    EXPECT_EQ(f.Count("other.IsOwnDoc"), 0u);

    // Never saved: no file in the open-file list, so the standard save.
    f.journal.clear();
    f.handler.hasFile = false;
    f.handler.Save(f.doc, 1);
    EXPECT_EQ(f.Count("std.Save"), 1u);
}

TEST(InDocFileHandlerTest, ADocumentNobodyClaimsGetsTheStandardSaveAndSaveAsIsConfirmed) {
    Fixture f;
    auto *r = new DocReceiver(f.journal, "r", 1);
    f.handler.Save(f.doc, 1);
    // Comparing the whole journal fixes the order: ownership is asked first because it selects the
    // kind of save, then the receivers are told, then the file is written. A receiver without a
    // scripted answer does not claim the document.
    EXPECT_EQ(f.journal, (std::vector<std::string>{"r.IsOwnDoc", "r.OnBeforeSaveDoc", "std.Save"}));

    f.journal.clear();
    const IDFile target("/docs/other.vdoc");
    f.handler.SaveAs(f.doc, &target, 1, 0, 0);
    EXPECT_EQ(f.journal,
              (std::vector<std::string>{"r.ConfirmSaveDocAs", "r.OnBeforeSaveDocAs", "std.SaveAs(/docs/other.vdoc)"}));

    // A refused confirmation saves nothing.
    f.journal.clear();
    r->answers["ConfirmSaveDocAs"] = 0;
    f.handler.SaveAs(f.doc, &target, 1, 0, 0);
    // The refusal also stops the notification, so receivers do not prepare for a save that will
    // not happen.
    EXPECT_EQ(f.journal, (std::vector<std::string>{"r.ConfirmSaveDocAs"}));

    // A copy asks and tells nobody.
    f.journal.clear();
    f.handler.SaveACopy(f.doc, &target, 1, 0, 0);
    EXPECT_EQ(f.journal, (std::vector<std::string>{"std.SaveACopy"}));
}

TEST(InDocFileHandlerTest, AskOnCloseCancelsOnAVetoAndDoesNotSaveWhatMayNotBeSaved) {
    Fixture f;
    auto *r = new DocReceiver(f.journal, "r", 1);
    EXPECT_EQ(f.handler.AskOnClose(f.doc, 1, 1), InDocFileHandler::kSaveAndClose);
    // A veto gives cancel although the scripted user answer is still save and close.
    r->answers["MayCloseDoc"] = 0;
    EXPECT_EQ(f.handler.AskOnClose(f.doc, 1, 1), InDocFileHandler::kCancelClose);
    r->answers["MayCloseDoc"] = 1;
    r->answers["MaySaveDoc"] = 0;
    // Closing is allowed but saving is not, so the result is a close without saving, whatever
    // closeAnswer says. The same holds below when there is no standard handler to save with.
    EXPECT_EQ(f.handler.AskOnClose(f.doc, 1, 1), InDocFileHandler::kCloseWithoutSaving);
    f.handler.standard = false;
    r->answers["MaySaveDoc"] = 1;
    EXPECT_EQ(f.handler.AskOnClose(f.doc, 1, 1), InDocFileHandler::kCloseWithoutSaving);
}

TEST(InDocFileHandlerTest, CloseSavesBeforeTheLastWindowAndClosesTheWindowsFromTheLast) {
    Fixture f;
    new DocReceiver(f.journal, "r", 1);
    f.handler.windows = 3;
    f.handler.Close(f.doc, 1, 1, 1);
    // Windows 2 and 1 go at once, but window 0 waits until the save is done, so a cancel or a
    // failed save still leaves the document visible. MaySaveDoc appears twice: once for the
    // question to the user and once when the save itself checks its permission.
    EXPECT_EQ(f.journal, (std::vector<std::string>{"closeWindow2", "closeWindow1", "r.MaySaveDoc", "r.MayCloseDoc",
                                                   "std.AskOnClose", "r.MaySaveDoc", "std.CanSave", "r.IsOwnDoc",
                                                   "r.OnBeforeSaveDoc", "std.Save", "closeWindow0"}));
    EXPECT_EQ(f.driver.GlobalError(), 0);
}

TEST(InDocFileHandlerTest, ADocumentEveryReceiverOwnsClosesThroughTheHostUtilityAndOneWithoutWindowsByCommand) {
    Fixture f;
    auto *r = new DocReceiver(f.journal, "r", 1);
    r->answers["IsOwnDocOnClose"] = 1;
    // With 0 as the last argument the receivers are asked whether they own the document on close,
    // and a yes hands the whole close to the utility. With 1, as in the test before, this question
    // does not appear in the journal.
    f.handler.Close(f.doc, 1, 1, 0);
    EXPECT_EQ(f.journal, (std::vector<std::string>{"r.IsOwnDocOnClose", "utility.Close"}));
    f.journal.clear();
    f.handler.windows = 0;
    f.handler.Close(f.doc, 1, 1, 1);
    // Only the scheduling is noted: with no layout window there is nothing to close one by one,
    // and the receivers are not asked.
    EXPECT_EQ(f.journal, (std::vector<std::string>{"utility.ScheduleClose"}));
}

TEST(InDocFileHandlerTest, CancelAtTheSaveQuestionLeavesTheFirstWindowOpenWithTheCancelCode) {
    Fixture f;
    new DocReceiver(f.journal, "r", 1);
    f.handler.closeAnswer = InDocFileHandler::kCancelClose;
    f.handler.Close(f.doc, 1, 1, 1);
    EXPECT_EQ(f.Count("closeWindow1"), 1u);
    EXPECT_EQ(f.Count("closeWindow0"), 0u);
    EXPECT_EQ(f.Count("std.AskOnClose"), 1u);
    // The cancel is reported as an error code, so a caller can tell a document left open from one
    // that was closed.
    EXPECT_EQ(f.driver.GlobalError(), InDocFileHandler::kCancelError);
}

// The third argument of Close is 0 here, so a veto cannot end the close as a cancel and the
// question is put again. The limit stops this from running forever: with 3, MayCloseDoc is asked
// three times, then the first window stays open and the cancel code is set.
TEST(InDocFileHandlerTest, AVetoWithoutCancelIsAskedABoundedNumberOfTimesAndTheDocumentStaysOpen) {
    for (int32_t limit : {1, 3, 5}) {
        SCOPED_TRACE(limit);
        Fixture f;
        auto *r = new DocReceiver(f.journal, "r", 1);
        r->answers["MayCloseDoc"] = 0;
        f.handler.SetCloseQuestionLimit(limit);
        f.handler.Close(f.doc, 1, 0, 1);
        EXPECT_EQ(f.Count("r.MayCloseDoc"), static_cast<size_t>(limit));
        EXPECT_EQ(f.Count("closeWindow0"), 0u);
        EXPECT_EQ(f.Count("closeWindow1"), 1u);
        EXPECT_EQ(f.driver.GlobalError(), InDocFileHandler::kCancelError);
    }
    // Needs only a journal: the default limit can be read from a handler without a document or a
    // session.
    std::vector<std::string> journal;
    EXPECT_EQ(ScriptedHandler(journal).GetCloseQuestionLimit(), InDocFileHandler::kDefaultCloseQuestionLimit);
}

TEST(InDocFileHandlerTest, ASaveThatKeepsFailingDuringCloseStopsWithItsErrorAndTheDocumentOpen) {
    Fixture f;
    new DocReceiver(f.journal, "r", 1);
    f.handler.saveFailure = 1;
    // Far more failures than the limit allows attempts, so no attempt succeeds and the limit is
    // what ends the loop.
    f.handler.failuresLeft = 100;
    f.handler.Close(f.doc, 1, 0, 1);
    EXPECT_EQ(f.Count("std.Save"), static_cast<size_t>(InDocFileHandler::kDefaultCloseQuestionLimit));
    // One warning for each failed attempt, with the text that came with the error code.
    EXPECT_EQ(f.handler.warnings, std::vector<std::string>(InDocFileHandler::kDefaultCloseQuestionLimit, "Disk full."));
    EXPECT_EQ(f.Count("closeWindow0"), 0u);
    // The error of the save remains, not the cancel code, so the caller learns why the document is
    // still open.
    EXPECT_EQ(f.driver.GlobalError(), 1);
}

TEST(InDocFileHandlerTest, ASaveThatFailsOnceDuringCloseIsShownAndAskedAgain) {
    Fixture f;
    new DocReceiver(f.journal, "r", 1);
    f.handler.saveFailure = 1;
    f.handler.failuresLeft = 1;
    f.handler.Close(f.doc, 1, 0, 1);
    // The first save fails and is shown, the question is asked again and the second save succeeds.
    // The old error must be cleared on the way, or the finished close would still end with code 1.
    EXPECT_EQ(f.Count("std.Save"), 2u);
    EXPECT_EQ(f.handler.warnings, std::vector<std::string>{"Disk full."});
    EXPECT_EQ(f.Count("closeWindow0"), 1u);
    EXPECT_EQ(f.driver.GlobalError(), 0);
}

} // namespace in_doc_file_handler_test
