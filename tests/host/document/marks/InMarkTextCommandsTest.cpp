// The mark commands on a story: a mark made, removed, deleted item by item, copied into another
// document, its values exchanged and exchanged back, and the marks carried by typing and undo.
#include <gtest/gtest.h>

#include "host/core/InMarkTextCmdUtils.h"
#include "host/document/marks/InSetDataMarkTextCmd.h"
#include "host/document/marks/InSetOwnedItemMarkTextCmd.h"
#include "host/document/marks/InSetUIDMarkTextCmd.h"
#include "tests/host/document/marks/MarkHost.h"

namespace in_mark_text_commands_test {

using namespace markhost;

// Each test lays marks on one story, acts on them through the utilities, a command or a text edit,
// and reads the stored items back. A mark is kept as two items, one at its first index and one
// just past its last, each holding the other's UID as its partner. Only turns those items back
// into a pair, and the checks look the same UIDs up after the change. That is how they tell an
// item that is gone from one that has merely lost its partner.
constexpr int32_t kType = 2;
// The type is part of the item class: type 2 is added to one base for start items and to another
// for end items.
constexpr ClassID kStart = hostid::kClass_AD1A0 + kType;
constexpr ClassID kEnd = hostid::kClass_AD1BE + kType;

class InMarkTextCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { db = marks.Document(u"alpha beta gamma delta", &story); }

    // The one mark of the type, or a failure.
    MarkPair Only() {
        auto all = MarkHost::Marks(db, story, kType);
        // EXPECT is used because an ASSERT can't leave a function that returns a value. The test
        // therefore goes on, and an empty list must give a default pair instead of reaching
        // front().
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? MarkPair() : all.front();
    }

    MarkHost marks;
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
};

TEST_F(InMarkTextCommandsTest, CreatePairsTwoItemsAtTheEdgesAndGivesDataToTheStartOnly) {
    // Start 6 plus length 4 puts the end item at 10, the index after the last marked character.
    ASSERT_EQ(MarkHost::CreateMark(db, story, kType, 6, 4, MarkHost::Record({1, 2, 3})), 0);
    const MarkPair m = Only();
    EXPECT_EQ(m.startIndex, 6);
    EXPECT_EQ(m.endIndex, 10);
    EXPECT_EQ(db->GetClass(m.start), kStart);
    EXPECT_EQ(db->GetClass(m.end), kEnd);
    EXPECT_EQ(MarkHost::Partner(db, m.end), m.start);
    EXPECT_EQ(MarkHost::Data(db, m.start), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(MarkHost::Data(db, m.end).empty());
    // The whole mark is one undo step and comes back with redo.
    ASSERT_TRUE(marks.host.driver.Undo(db));
    EXPECT_TRUE(MarkHost::Owned(db, story).empty());
    EXPECT_FALSE(db->IsValidUID(m.start));
    ASSERT_TRUE(marks.host.driver.Redo(db));
    const MarkPair again = Only();
    EXPECT_EQ(again.startIndex, 6);
    EXPECT_EQ(again.endIndex, 10);
    EXPECT_EQ(MarkHost::Data(db, again.start), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(InMarkTextCommandsTest, AnEmptyRangeOrEmptyDataMakesNothing) {
    struct Case {
        int32_t length;
        ZTBuffer data;
    } cases[] = {{0, MarkHost::Record({7})}, {3, MarkHost::Record({})}};
    for (const Case &c : cases) {
        // The result is 0 although nothing is made, so success alone doesn't show that a mark
        // exists; the item list does.
        EXPECT_EQ(MarkHost::CreateMark(db, story, kType, 2, c.length, c.data), 0);
        EXPECT_TRUE(MarkHost::Owned(db, story).empty()) << c.length;
    }
}

TEST_F(InMarkTextCommandsTest, RemoveTakesOnlyAMarkWhoseItemsMeetTheRangeExactly) {
    ASSERT_EQ(MarkHost::CreateMark(db, story, kType, 6, 4, MarkHost::Record({9})), 0);
    const MarkPair m = Only();
    const UIDRef ref(db, story);
    // Ends that miss the items, or another type, change nothing.
    EXPECT_EQ(InMarkTextCmdUtils::DeleteMarkRange(ref, 6, 3, kType, false), 0);
    // Start 5 with length 5 ends at 10 and meets the end item, but misses the start item at 6. The
    // call above starts right and ends at 9. One matching end isn't enough, and a miss still
    // returns 0.
    EXPECT_EQ(InMarkTextCmdUtils::DeleteMarkRange(ref, 5, 5, kType, false), 0);
    EXPECT_EQ(InMarkTextCmdUtils::DeleteMarkRange(ref, 6, 4, kType + 1, false), 0);
    EXPECT_EQ(MarkHost::Owned(db, story).size(), 2u);
    EXPECT_EQ(InMarkTextCmdUtils::DeleteMarkRange(ref, 6, 4, kType, false), 0);
    EXPECT_TRUE(MarkHost::Owned(db, story).empty());
    EXPECT_FALSE(db->IsValidUID(m.start));
    EXPECT_FALSE(db->IsValidUID(m.end));
    EXPECT_EQ(MarkHost::Text(db, story), u"alpha beta gamma delta\r");
}

TEST_F(InMarkTextCommandsTest, DeletingOneItemLeavesItsPartnerUnpairedInPlace) {
    ASSERT_EQ(MarkHost::CreateMark(db, story, kType, 0, 5, MarkHost::Record({4})), 0);
    const MarkPair m = Only();
    ICommand *command = StorageHost::Query<IOwnedItem>(db, m.end)->CreateDeleteCommand();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetItemListReference(0).At(0), m.end);
    ASSERT_EQ(StorageHost::Run(command), 0);
    EXPECT_FALSE(db->IsValidUID(m.end));
    // The delete command has to clear the link in the surviving item as well, or the start item
    // would name a UID that is no longer valid.
    EXPECT_EQ(MarkHost::Partner(db, m.start), kInvalidUID);
    const OwnedItemList left = MarkHost::Owned(db, story);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].uid, m.start);
    EXPECT_EQ(left[0].position, 0);
}

TEST_F(InMarkTextCommandsTest, CopyMakesAnUnpairedItemInTheTargetWithTheSourceData) {
    ASSERT_EQ(MarkHost::CreateMark(db, story, kType, 6, 4, MarkHost::Record({5, 6})), 0);
    const MarkPair m = Only();
    UID otherStory = kInvalidUID;
    IDataBase *other = marks.Document(u"target", &otherStory);
    const UIDRef target(other, otherStory);

    // CopyItem copies a single item. A partner is a UID and has meaning only within its own
    // database, so a copy that kept the source's value would point at something unrelated.
    const UIDRef startCopy = InMarkTextCmdUtils::CopyItem(UIDRef(db, m.start), target);
    ASSERT_EQ(startCopy.GetDataBase(), other);
    ASSERT_NE(startCopy.GetUID(), kInvalidUID);
    EXPECT_EQ(other->GetClass(startCopy.GetUID()), kStart);
    EXPECT_EQ(MarkHost::Data(other, startCopy.GetUID()), (std::vector<uint8_t>{5, 6}));
    EXPECT_EQ(MarkHost::Partner(other, startCopy.GetUID()), kInvalidUID);
    // An item without data is still copied.
    const UIDRef endCopy = InMarkTextCmdUtils::CopyItem(UIDRef(db, m.end), target);
    ASSERT_NE(endCopy.GetUID(), kInvalidUID);
    EXPECT_EQ(other->GetClass(endCopy.GetUID()), kEnd);
    EXPECT_TRUE(MarkHost::Data(other, endCopy.GetUID()).empty());
}

TEST_F(InMarkTextCommandsTest, ACopyThatMakesNothingNamesNoItemInsteadOfTheSource) {
    UID otherStory = kInvalidUID;
    IDataBase *other = marks.Document(u"target", &otherStory);
    const UID frame = StorageHost::Item(db);
    // A source without owned-item behaviour, and a target without a database.
    const UIDRef fromFrame = InMarkTextCmdUtils::CopyItem(UIDRef(db, frame), UIDRef(other, otherStory));
    EXPECT_EQ(fromFrame.GetUID(), kInvalidUID);
    ASSERT_EQ(MarkHost::CreateMark(db, story, kType, 6, 4, MarkHost::Record({5})), 0);
    const UIDRef toNowhere = InMarkTextCmdUtils::CopyItem(UIDRef(db, Only().start), UIDRef());
    EXPECT_EQ(toNowhere.GetUID(), kInvalidUID);
    // If the source came back here, a caller that links the result to another copy would change
    // the source mark.
    EXPECT_NE(toNowhere.GetDataBase(), db);
}

TEST_F(InMarkTextCommandsTest, EachExchangeRunAgainPutsTheEarlierValueBack) {
    ASSERT_EQ(MarkHost::CreateMark(db, story, kType, 6, 4, MarkHost::Record({1})), 0);
    const MarkPair m = Only();

    // Data.
    ICommand *data = CmdUtils::CreateCommand(hostid::kClass_AD109);
    InterfacePtr<IInSingleStorageData>(data, IInSingleStorageData::kDefaultIID)->Set(MarkHost::Record({8, 8}));
    data->SetItemList(UIDList(UIDRef(db, m.start)));
    ASSERT_EQ(CmdUtils::ProcessCommand(data), kSuccess);
    EXPECT_EQ(MarkHost::Data(db, m.start), (std::vector<uint8_t>{8, 8}));
    // These casts from ICommand through Command to the concrete class are unchecked, so they hold
    // only while the class ID used above creates exactly this type.
    static_cast<InSetDataMarkTextCmd *>(static_cast<Command *>(data))->Undo();
    EXPECT_EQ(MarkHost::Data(db, m.start), (std::vector<uint8_t>{1}));
    data->Release();

    // Partner: a kInvalidUID reference clears it, the old partner is reported.
    ICommand *partner = CmdUtils::CreateCommand(hostid::kClass_AD10D);
    InterfacePtr<ICmdItemRefData> partnerRef(partner, ICmdItemRefData::kDefaultIID);
    partnerRef->Set(UIDRef(db, kInvalidUID));
    partner->SetItemList(UIDList(UIDRef(db, m.start)));
    ASSERT_EQ(CmdUtils::ProcessCommand(partner), kSuccess);
    EXPECT_EQ(MarkHost::Partner(db, m.start), kInvalidUID);
    EXPECT_EQ(partnerRef->GetRef().GetUID(), m.end);
    static_cast<InSetUIDMarkTextCmd *>(static_cast<Command *>(partner))->Redo();
    EXPECT_EQ(MarkHost::Partner(db, m.start), m.end);
    partnerRef.reset();
    partner->Release();

    // Strand entry: a kInvalidUID reference empties it and reports the item that was there.
    ICommand *place = CmdUtils::CreateCommand(hostid::kClass_AD10A);
    InterfacePtr<IInt32Value>(place, IInt32Value::kDefaultIID)->Set(10);
    InterfacePtr<IClassIdValue>(place, IClassIdValue::kDefaultIID)->Set(kEnd);
    InterfacePtr<ICmdItemRefData> placeRef(place, ICmdItemRefData::kDefaultIID);
    placeRef->Set(UIDRef(db, kInvalidUID));
    place->SetItemList(UIDList(UIDRef(db, story)));
    ASSERT_EQ(CmdUtils::ProcessCommand(place), kSuccess);
    EXPECT_EQ(placeRef->GetRef().GetUID(), m.end);
    EXPECT_EQ(MarkHost::Strand(db, story)->GetItemAt(10, kEnd), kInvalidUID);
    static_cast<InSetOwnedItemMarkTextCmd *>(static_cast<Command *>(place))->Undo();
    EXPECT_EQ(MarkHost::Strand(db, story)->GetItemAt(10, kEnd), m.end);
    EXPECT_EQ(placeRef->GetRef().GetUID(), kInvalidUID);
    placeRef.reset();
    place->Release();
}

TEST_F(InMarkTextCommandsTest, TypingMovesTheItemsAndDeletingTheMarkedStartUnpairsTheEnd) {
    ASSERT_EQ(MarkHost::CreateMark(db, story, kType, 6, 4, MarkHost::Record({3})), 0);
    // Before the mark, inside it, and at its end: the item at the insert position moves on.
    struct Case {
        int32_t at;
        int32_t start, end;
    } cases[] = {{0, 8, 12}, {9, 8, 14}, {14, 8, 16}};
    // The inserts add up, so the order of the cases matters: 6 and 10 become 8 and 12, then only
    // the end moves to 14, then to 16, because text typed at the end item's index joins the mark.
    for (const Case &c : cases) {
        ASSERT_EQ(MarkHost::Insert(db, story, c.at, u"xx"), kSuccess) << c.at;
        const MarkPair m = Only();
        EXPECT_EQ(m.startIndex, c.start) << c.at;
        EXPECT_EQ(m.endIndex, c.end) << c.at;
    }
    const MarkPair m = Only();
    // The start item's character goes: its delete command runs and the end item stays unpaired.
    ASSERT_EQ(MarkHost::Delete(db, story, 7, 9), kSuccess);
    EXPECT_FALSE(db->IsValidUID(m.start));
    ASSERT_TRUE(db->IsValidUID(m.end));
    EXPECT_EQ(MarkHost::Partner(db, m.end), kInvalidUID);
    const OwnedItemList left = MarkHost::Owned(db, story);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].position, 14);
    // Undo brings the pair back as it was.
    ASSERT_TRUE(marks.host.driver.Undo(db));
    const MarkPair back = Only();
    // The item has to return under its old UID, since the restored link in the end item names it
    // by that UID.
    EXPECT_EQ(back.start, m.start);
    EXPECT_EQ(back.startIndex, 8);
    EXPECT_EQ(back.endIndex, 16);
    EXPECT_EQ(MarkHost::Data(db, back.start), (std::vector<uint8_t>{3}));
}

} // namespace in_mark_text_commands_test
