// The mark repair after a paste: the story's strand is set up as a paste of [6, 11) leaves it,
// with copied mark items in and around it, and the post-process handler puts the pairs right.
#include <gtest/gtest.h>

#include "host/core/InMarkTextCmdUtils.h"
#include "host/document/startup/InLibServiceData.h"
#include "host/document/startup/InSessionUtils.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/support/ScopedSlot.h"

namespace in_mark_repair_test {

using namespace markhost;

constexpr int32_t kType = 4;
// The type number is added to a base id to get the class, so the items in these tests are all of
// type 4 and count as marks of one kind.
constexpr ClassID kStart = hostid::kClass_AD1A0 + kType;
constexpr ClassID kEnd = hostid::kClass_AD1BE + kType;
// The paste covers positions 6 to 10; kE is 11, the first position after it, where an item that
// stood at 6 before the paste ends up.
constexpr int32_t kP = 6, kL = 5, kE = kP + kL;

// Writes both callbacks into one list, so a test can check their order as well as their numbers.
// The story and item arguments are ignored.
class Receiver : public IxLayoutEventReceiver {
public:
    void OnPutText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t start, int32_t length) override {
        calls.push_back("OnPutText " + std::to_string(start) + " " + std::to_string(length));
    }
    void OnTextPasted(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t start,
                      int32_t length) override {
        calls.push_back("OnTextPasted " + std::to_string(start) + " " + std::to_string(length));
    }
    std::vector<std::string> calls;
};

class InMarkRepairTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = marks.Document(u"alpha beta gamma delta", &story);
        ASSERT_EQ(InSessionUtils::GetLayoutEventManager()->Register(&receiver), 0);
    }
    // The receiver is a member of the fixture, so it has to leave the manager before the fixture
    // is destroyed.
    void TearDown() override { InSessionUtils::GetLayoutEventManager()->Unregister(&receiver); }

    // An item of the class, placed at the position unless it is -1.
    UID Item(ClassID cls, int32_t at) {
        // With -1 the item exists in the database but has no place in the strand, like a copy
        // whose counterpart was outside the copied range.
        const UIDRef item = InMarkTextCmdUtils::CreateItem(cls, db);
        EXPECT_NE(item.GetUID(), kInvalidUID);
        if (at >= 0) {
            EXPECT_EQ(InMarkTextCmdUtils::InsertItem(UIDRef(db, story), at, cls, item, false), 0);
        }
        return item.GetUID();
    }
    // A partner is stored on each item separately, so a pair needs both calls; the tests read the
    // link from either side.
    void Link(UID a, UID b) {
        EXPECT_EQ(InMarkTextCmdUtils::SetPartner(UIDRef(db, a), UIDRef(db, b), false), 0);
        EXPECT_EQ(InMarkTextCmdUtils::SetPartner(UIDRef(db, b), UIDRef(db, a), false), 0);
    }
    // Runs the handler as the end of a paste at 6 of length 5. The ASSERT leaves this helper only,
    // not the test that called it.
    void Repair() {
        InterfacePtr<IStoryTextStore> model(StorageHost::Query<IStoryTextStore>(db, story));
        InterfacePtr<ITextCommandPostProcess> handler(static_cast<ITextCommandPostProcess *>(
            CreateObject(hostid::kClass_AD1F2, ITextCommandPostProcess::kDefaultIID)));
        ASSERT_TRUE(handler);
        handler->AfterTextPaste(model.get(), kP, PasteData{0, kL}, 0);
    }
    int32_t IndexOf(UID item) { return MarkHost::Strand(db, story)->GetIndexOf(item); }

    MarkHost marks;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, InLibSessionData};
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
    Receiver receiver;
};

TEST_F(InMarkRepairTest, AWholeMarkOutsideAnyOtherStaysAsItIsAndTheReceiversHearOfThePaste) {
    const UID s = Item(kStart, kP + 1), e = Item(kEnd, kP + 3);
    Link(s, e);
    Repair();
    EXPECT_EQ(IndexOf(s), kP + 1);
    EXPECT_EQ(IndexOf(e), kP + 3);
    EXPECT_EQ(MarkHost::Partner(db, s), e);
    // Both callbacks get the start and length of the whole paste, not the positions 7 and 9 of the
    // mark inside it.
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"OnPutText 6 5", "OnTextPasted 6 5"}));
}

TEST_F(InMarkRepairTest, AnEndPastedAtTheEndOfAMarkSendsThatMarksEndBackToThePaste) {
    // The existing mark ended where the paste began; its end was pushed to E.
    const UID existingStart = Item(kStart, 2), existingEnd = Item(kEnd, kE);
    Link(existingStart, existingEnd);
    // A pasted end whose start copy is in no text.
    const UID startCopy = Item(kStart, -1), endCopy = Item(kEnd, kP + 2);
    Link(startCopy, endCopy);
    Repair();
    // The end goes from 11 back to 6, so the existing mark covers 2 to 6 again. The pasted end
    // stays at 8 and its start copy is placed at 6, so the two marks touch but do not overlap.
    EXPECT_EQ(IndexOf(existingEnd), kP);
    EXPECT_EQ(IndexOf(endCopy), kP + 2);
    EXPECT_EQ(IndexOf(startCopy), kP);
    EXPECT_EQ(MarkHost::Partner(db, existingStart), existingEnd);
}

// Sending the existing end back fails: nothing more is changed for that pasted item, so its
// pairing does not run either.
TEST_F(InMarkRepairTest, AFailedMoveOfTheExistingEndLeavesThePastedItemUnpaired) {
    const UID existingStart = Item(kStart, 2), existingEnd = Item(kEnd, kE);
    Link(existingStart, existingEnd);
    const UID s = Item(kStart, kP + 1), e = Item(kEnd, kP + 2);
    // Makes the command of this class fail, which stops the step that would move the existing end
    // from 11 to 6.
    hostsim::CommandProcessor::Get().SetClassResult(hostid::kClass_AD10A, kFailure);
    Repair();
    // The processor is shared by the whole program, so the result and the error code are put back
    // before the checks, or later tests would run into the failure.
    hostsim::CommandProcessor::Get().SetClassResult(hostid::kClass_AD10A, kSuccess);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    // The start at 7 and the end at 8 are both unpaired and in the right order, so they would have
    // been paired had the handler gone on.
    EXPECT_EQ(MarkHost::Partner(db, s), kInvalidUID) << "no pairing after the failed step";
    EXPECT_EQ(MarkHost::Partner(db, e), kInvalidUID);
    // Still 11 although two items were inserted before it: mark items take up no text position.
    EXPECT_EQ(IndexOf(existingEnd), kE);
    EXPECT_EQ(MarkHost::Partner(db, existingStart), existingEnd);
}

TEST_F(InMarkRepairTest, AMarkPastedDeeperInsideAMarkOfItsTypeIsDiscarded) {
    // This mark runs from 2 to 14 and so reaches beyond the paste's end at 11. That is the
    // difference from an end at exactly 11, which is moved back instead.
    const UID existingStart = Item(kStart, 2), existingEnd = Item(kEnd, kE + 3);
    Link(existingStart, existingEnd);
    const UID startCopy = Item(kStart, -1), endCopy = Item(kEnd, kP + 2);
    Link(startCopy, endCopy);
    Repair();
    EXPECT_FALSE(db->IsValidUID(endCopy));
    EXPECT_FALSE(db->IsValidUID(startCopy));
    EXPECT_EQ(IndexOf(existingStart), 2);
    EXPECT_EQ(IndexOf(existingEnd), kE + 3);
    EXPECT_EQ(MarkHost::Partner(db, existingEnd), existingStart);
    // Two items are left, the existing pair; the discarded copies are also gone from what the
    // story owns.
    EXPECT_EQ(MarkHost::Owned(db, story).size(), 2u);
}

TEST_F(InMarkRepairTest, AnUnpairedStartPairsWithTheNearestUnpairedEndAtOrAfterIt) {
    const UID s = Item(kStart, kP + 1);
    // The start is at 7, the ends at 6, 8 and 10. The ends at 6 and 8 are equally far away, so it
    // is the side that rules out the first one and the distance that rules out the last.
    const UID before = Item(kEnd, kP), near = Item(kEnd, kP + 2), far = Item(kEnd, kP + 4);
    Repair();
    EXPECT_EQ(MarkHost::Partner(db, s), near);
    EXPECT_EQ(MarkHost::Partner(db, near), s);
    EXPECT_EQ(MarkHost::Partner(db, before), kInvalidUID);
    EXPECT_EQ(MarkHost::Partner(db, far), kInvalidUID);
}

TEST_F(InMarkRepairTest, APastedStartsEndCopyInNoTextIsPlacedAfterThePaste) {
    const UID s = Item(kStart, kP + 1), e = Item(kEnd, -1);
    Link(s, e);
    Repair();
    // The missing end goes to 11, so the mark runs from 7 to the end of the paste, and the link
    // made before the repair still holds.
    EXPECT_EQ(IndexOf(e), kE);
    EXPECT_EQ(MarkHost::Partner(db, e), s);
}

} // namespace in_mark_repair_test
