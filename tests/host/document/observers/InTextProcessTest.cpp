// The text pre- and post-processing on the host's text commands: layout receivers refuse or
// allow deletions, insertions and attribute changes, are told what was inserted, and hear of a
// deletion later through the deferred message; the plug-in's own edits and exported documents
// are left alone.
#include <gtest/gtest.h>

#include "host/core/InLimitUtils.h"
#include "host/document/common/InPendingBoxCopy.h"
#include "host/document/documents/common/InDocData.h"
#include "host/document/observers/InTextPreProcess.h"
#include "host/document/startup/InLibServiceData.h"
#include "host/document/startup/InSessionUtils.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/support/ScopedSlot.h"

namespace in_text_process_test {

using namespace markhost;

// Answers as scripted and notes every call.
class Receiver : public IxLayoutEventReceiver {
public:
    // The number of frames is noted with the range, so a test also sees that the story's frames
    // were passed along.
    int32_t MayDeleteText(const IxUIDRef &, const IxUIDRefList &frames, const IxUIDRef &, int32_t start,
                          int32_t length) override {
        calls.push_back("MayDeleteText " + std::to_string(start) + " " + std::to_string(length) + " frames " +
                        std::to_string(frames.GetCount()));
        return allowDelete;
    }
    // Notes the length of the text instead of the text itself: "xyz" at the start gives
    // "CanInsertText 0 3".
    int32_t CanInsertText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t position,
                          const ZTWString &text, int32_t, int32_t, const ZTKeyArr &) override {
        calls.push_back("CanInsertText " + std::to_string(position) + " " + std::to_string(text.GetLength()));
        return allowInsert;
    }
    int32_t CanChangeItem(const IxUIDRef &, const IxUIDRef &) override {
        calls.push_back("CanChangeItem");
        return allowFrame;
    }
    // Has no switch of its own and answers 1 each time; a test that needs a refusal on this path
    // uses allowFrame.
    int32_t MayApplyAttributes(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t start,
                               int32_t length) override {
        calls.push_back("MayApplyAttributes " + std::to_string(start) + " " + std::to_string(length));
        return 1;
    }
    void OnPutText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t start, int32_t length) override {
        calls.push_back("OnPutText " + std::to_string(start) + " " + std::to_string(length));
    }
    void OnDeleteText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t start,
                      int32_t length) override {
        calls.push_back("OnDeleteText " + std::to_string(start) + " " + std::to_string(length));
    }

    // 1 allows and 0 refuses; a test changes these before it makes the edit.
    int32_t allowDelete = 1, allowInsert = 1, allowFrame = 1;
    std::vector<std::string> calls;
};

class InTextProcessTest : public ::testing::Test {
protected:
    // The receiver is registered after the document has been made, so the calls list starts
    // without anything from filling the story.
    void SetUp() override {
        db = marks.Document(u"alpha beta gamma", &story);
        ASSERT_NE(InSessionUtils::GetLayoutEventManager(), nullptr);
        ASSERT_EQ(InSessionUtils::GetLayoutEventManager()->Register(&receiver), 0);
    }
    // This also runs when SetUp stopped at a failed assertion, hence the check for a null manager.
    // The receiver has to leave the list before it is destroyed with the fixture, and the box copy
    // state lives outside the fixture, so it would carry over into the next test.
    void TearDown() override {
        if (IxLayoutEventManager *manager = InSessionUtils::GetLayoutEventManager())
            manager->Unregister(&receiver);
        InPendingBoxCopy::Set(0);
    }
    std::u16string Text() { return MarkHost::Text(db, story); }

    MarkHost marks;
    // The deferred message reaches the receivers through the framework's session slot.
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, InLibSessionData};
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
    Receiver receiver;
};

TEST_F(InTextProcessTest, ARefusedDeletionOrInsertionChangesNothing) {
    receiver.allowDelete = 0;
    receiver.allowInsert = 0;
    // The command succeeds even though the deletion is refused: a refusal makes the edit do
    // nothing and is not reported as an error.
    EXPECT_EQ(MarkHost::Delete(db, story, 0, 6), kSuccess);
    EXPECT_EQ(MarkHost::Insert(db, story, 0, u"xyz"), kSuccess);
    EXPECT_EQ(Text(), u"alpha beta gamma\r");
    // Just the two questions are noted; neither OnPutText nor OnDeleteText follows an edit that
    // was refused.
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"MayDeleteText 0 6 frames 1", "CanInsertText 0 3"}));
}

TEST_F(InTextProcessTest, AnAllowedInsertIsToldAndADeletionHeardOfAfterTheEditWithItsRange) {
    // "alpha " is six characters long, so position 6 lies just before "beta". Deleting 0 to 6
    // afterwards removes "alpha " and leaves "big " at the front.
    ASSERT_EQ(MarkHost::Insert(db, story, 6, u"big "), kSuccess);
    EXPECT_EQ(Text(), u"alpha big beta gamma\r");
    ASSERT_EQ(MarkHost::Delete(db, story, 0, 6), kSuccess);
    EXPECT_EQ(Text(), u"big beta gamma\r");
    // The message is scheduled: the modules hear of the deletion once the edit has finished.
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"CanInsertText 6 4", "OnPutText 6 4",
                                                        "MayDeleteText 0 6 frames 1", "OnDeleteText 0 6"}));
}

TEST_F(InTextProcessTest, ThePlugInsOwnEditsAreNotVettedButADeletionIsStillPosted) {
    receiver.allowDelete = 0;
    receiver.allowInsert = 0;
    {
        // The exemption is limited to this block, so the ignore object is gone before the results
        // are compared. Both answers are 0, which means that either edit would do nothing if it
        // were asked about.
        InLimitUtils::IgnoreTextLimit ignore(true);
        InLimitUtils::IgnoreTextLimit::SetIgnore(1);
        ASSERT_EQ(MarkHost::Delete(db, story, 0, 6), kSuccess);
        ASSERT_EQ(MarkHost::Insert(db, story, 0, u"A "), kSuccess);
    }
    EXPECT_EQ(Text(), u"A beta gamma\r");
    // Nothing was asked; the insert is told all the same.
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"OnDeleteText 0 6", "OnPutText 0 2"}));
}

TEST_F(InTextProcessTest, ABoxCopyInProgressHoldsBackInsertsButNotDeletions) {
    receiver.allowDelete = 0;
    receiver.allowInsert = 0;
    // From here on an insert is neither asked about nor told, while a deletion is still asked
    // about. TearDown sets the state back to 0.
    InPendingBoxCopy::Set(1);
    EXPECT_EQ(MarkHost::Insert(db, story, 0, u"x"), kSuccess);
    EXPECT_EQ(MarkHost::Delete(db, story, 0, 2), kSuccess);
    // The x went in although allowInsert is 0, and the deletion of two characters was refused as
    // usual.
    EXPECT_EQ(Text(), u"xalpha beta gamma\r");
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"MayDeleteText 0 2 frames 1"}));
}

TEST_F(InTextProcessTest, AnExportedDocumentsEditsAreLeftAlone) {
    receiver.allowDelete = 0;
    // The flag is set on the document's root object, before the edits it is to exempt.
    ASSERT_TRUE(InDocData::SetFlag(UIDRef(db, db->GetRootUID()), hostid::kInterface_AD02A, true));
    EXPECT_EQ(MarkHost::Delete(db, story, 0, 6), kSuccess);
    EXPECT_EQ(MarkHost::Insert(db, story, 0, u"x"), kSuccess);
    EXPECT_EQ(Text(), u"xbeta gamma\r");
    // The notice of a deletion is deferred. Running the idle work first gives a pending one the
    // chance to arrive; without it an empty list could just mean that it had not been delivered
    // yet.
    marks.host.driver.RunIdle();
    EXPECT_TRUE(receiver.calls.empty());
}

TEST_F(InTextProcessTest, ARefusedFrameOrAttributeChangeEmptiesTheRange) {
    InterfacePtr<IStoryTextStore> model(StorageHost::Query<IStoryTextStore>(db, story));
    // The handler is called directly here, because the test needs its returned list and the
    // changed range, which a command would not show.
    InterfacePtr<ITextCommandPreProcess> handler(
        static_cast<ITextCommandPreProcess *>(CreateObject(hostid::kClass_AD1F2, ITextCommandPreProcess::kDefaultIID)));
    ASSERT_TRUE(handler);
    AttributeBossList attributes;
    // The handler can change both numbers, so they are checked after the calls and not just passed
    // in.
    int32_t start = 2, length = 5;
    ClassID cls = kInvalidClass;
    // An allowed change gives back the very list that was passed in, compared by address, and the
    // range stays 2 and 5.
    EXPECT_EQ(handler->ApplyOverridesPreProcess(model.get(), start, length, &attributes, cls), &attributes);
    EXPECT_EQ(length, 5);
    receiver.allowFrame = 0;
    // A refusal is told twice over: the list comes back as null and the length becomes 0, while
    // start keeps its value.
    EXPECT_EQ(handler->ApplyOverridesPreProcess(model.get(), start, length, &attributes, cls), nullptr);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(length, 0);
    // The frame is asked about before the attributes, so the refused second call ends after
    // CanChangeItem and adds no second MayApplyAttributes.
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"CanChangeItem", "MayApplyAttributes 2 5", "CanChangeItem"}));
}

} // namespace in_text_process_test
