// The mementos of mark items while text is copied: where each notes its partner, what it copies
// into the destination and how it links the copies, the commands it hands back for the pasted
// text, and a failed copy that must not be taken for one.
#include <gtest/gtest.h>

#include "platform/hostsim/sdk/GetClass.h"
#include "tests/host/document/marks/MarkHost.h"

namespace in_mark_text_memento_test {

using namespace markhost;

// Each test takes mementos from the two items of one mark and walks them through part of a copy
// and paste. PrepareCopy fixes how the item lies to the copied range, CopyOwnedItem acts on that
// and adds source and copy to the context's pairs, and BuildSettleCommands hands back what the
// pasted range needs. Ranges are a position and a length with the end excluded. That makes the end
// item, which sits one past the marked text, the source of most special cases. The scrap is a
// second database, so a reference must match in both database and UID.
constexpr int32_t kType = 3;
constexpr ClassID kStart = hostid::kClass_AD1A0 + kType;
constexpr ClassID kEnd = hostid::kClass_AD1BE + kType;

class InMarkTextMementoTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = marks.Document(u"alpha beta gamma delta", &story);
        // The mark lies over "beta": its start item at 6, its end item at 10.
        ASSERT_EQ(MarkHost::CreateMark(db, story, kType, 6, 4, MarkHost::Record({1, 2})), 0);
        auto all = MarkHost::Marks(db, story, kType);
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests can
        // use the pair without checking it again.
        ASSERT_EQ(all.size(), 1u);
        mark = all.front();
        scrap = marks.Document(u"", &scrapStory);
    }

    // Gives an empty pointer when the item has no IOwnedItem. Each call asks for a new memento, so
    // one that was prepared or used doesn't carry over to the next case.
    InterfacePtr<ITextModelMemento> MementoOf(UID item) {
        InterfacePtr<IOwnedItem> owned(StorageHost::Query<IOwnedItem>(db, item));
        return InterfacePtr<ITextModelMemento>(owned ? owned->CreateMemento() : nullptr);
    }

    MarkHost marks;
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
    MarkPair mark;
    IDataBase *scrap = nullptr;
    UID scrapStory = kInvalidUID;
};

TEST_F(InMarkTextMementoTest, TheOwnedItemsHandOutTheirMementoAndTheirDeleteCommand) {
    InterfacePtr<ITextModelMemento> start(MementoOf(mark.start));
    InterfacePtr<ITextModelMemento> end(MementoOf(mark.end));
    ASSERT_TRUE(start);
    ASSERT_TRUE(end);
    EXPECT_EQ(GetClass(start.get()), hostid::kClass_AD103);
    EXPECT_EQ(GetClass(end.get()), hostid::kClass_AD104);
    EXPECT_EQ(start->GetOwnedItemRef(), UIDRef(db, mark.start));
    EXPECT_EQ(end->GetOwnedItemUID(), mark.end);
    InterfacePtr<IOwnedItem> owned(StorageHost::Query<IOwnedItem>(db, mark.start));
    EXPECT_EQ(owned->GetTextIndex(), 6);
    EXPECT_EQ(owned->GetTextModelUID(), story);
    ICommand *command = owned->CreateDeleteCommand();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(GetClass(command), hostid::kClass_AD10F);
    EXPECT_EQ(command->GetItemListReference(0).GetRef(0), UIDRef(db, mark.start));
    // The command is released without being run, so the mark stays.
    command->Release();
}

TEST_F(InMarkTextMementoTest, AMarkWhollyInsideTheCopyIsCopiedItemByItemWithoutPartners) {
    InterfacePtr<ITextModelMemento> start(MementoOf(mark.start));
    InterfacePtr<ITextModelMemento> end(MementoOf(mark.end));
    // The range [4, 14) holds both items, at 6 and 10. Each memento then copies only its own, as a
    // partner copied along as well would be there twice.
    const PasteData copied{4, 10};
    EXPECT_EQ(start->PrepareCopy(copied), 0);
    EXPECT_EQ(end->PrepareCopy(copied), 0);
    OwnedItemCopyContext context(UIDRef(scrap, scrapStory));
    EXPECT_EQ(start->CopyOwnedItem(context), 0);
    EXPECT_EQ(end->CopyOwnedItem(context), 0);
    ASSERT_EQ(context.GetPairs().size(), 2u);
    EXPECT_EQ(context.GetPairs()[0].first, mark.start);
    EXPECT_EQ(context.GetPairs()[1].first, mark.end);
    const UID startCopy = context.GetPairs()[0].second;
    const UID endCopy = context.GetPairs()[1].second;
    EXPECT_EQ(scrap->GetClass(startCopy), kStart);
    EXPECT_EQ(scrap->GetClass(endCopy), kEnd);
    EXPECT_EQ(MarkHost::Data(scrap, startCopy), (std::vector<uint8_t>{1, 2}));
    // Each memento now holds its copy; the pair is linked again when it is settled.
    EXPECT_EQ(start->GetOwnedItemRef(), UIDRef(scrap, startCopy));
    EXPECT_EQ(end->GetOwnedItemRef(), UIDRef(scrap, endCopy));
    EXPECT_EQ(MarkHost::Partner(scrap, startCopy), kInvalidUID);
    EXPECT_EQ(MarkHost::Partner(scrap, endCopy), kInvalidUID);
}

TEST_F(InMarkTextMementoTest, CopyingExactlyTheMarkedTextBringsTheEndItemAlongLinkedBothWays) {
    InterfacePtr<ITextModelMemento> start(MementoOf(mark.start));
    // The range [6, 10) stops just before the end item at 10, so the text copy won't reach that
    // item. The start memento has to bring it along. The context gets a pair for the start item
    // only, and the end copy is found through the link.
    EXPECT_EQ(start->PrepareCopy(PasteData{6, 4}), 0);
    OwnedItemCopyContext context(UIDRef(scrap, scrapStory));
    EXPECT_EQ(start->CopyOwnedItem(context), 0);
    ASSERT_EQ(context.GetPairs().size(), 1u);
    const UID startCopy = context.GetPairs()[0].second;
    const UID endCopy = MarkHost::Partner(scrap, startCopy);
    ASSERT_NE(endCopy, kInvalidUID);
    EXPECT_EQ(scrap->GetClass(endCopy), kEnd);
    EXPECT_EQ(MarkHost::Partner(scrap, endCopy), startCopy);
    // The source pair is untouched.
    EXPECT_EQ(MarkHost::Partner(db, mark.start), mark.end);
    EXPECT_EQ(MarkHost::Partner(db, mark.end), mark.start);
}

TEST_F(InMarkTextMementoTest, ACopyCutByItsStartIsCopiedByTheEndItemsMemento) {
    // [8, 13) cuts the mark: the end memento copies its item and the start item with it.
    InterfacePtr<ITextModelMemento> end(MementoOf(mark.end));
    // The start item at 6 lies before the range and the end item at 10 inside it, so the roles are
    // reversed.
    EXPECT_EQ(end->PrepareCopy(PasteData{8, 5}), 0);
    OwnedItemCopyContext context(UIDRef(scrap, scrapStory));
    EXPECT_EQ(end->CopyOwnedItem(context), 0);
    ASSERT_EQ(context.GetPairs().size(), 1u);
    const UID endCopy = context.GetPairs()[0].second;
    const UID startCopy = MarkHost::Partner(scrap, endCopy);
    ASSERT_NE(startCopy, kInvalidUID);
    EXPECT_EQ(scrap->GetClass(startCopy), kStart);
    EXPECT_EQ(MarkHost::Partner(scrap, startCopy), endCopy);
    EXPECT_EQ(MarkHost::Data(scrap, startCopy), (std::vector<uint8_t>{1, 2}));
}

TEST_F(InMarkTextMementoTest, AnEndItemWhereTheCopyBeginsHasNoCopy) {
    InterfacePtr<ITextModelMemento> end(MementoOf(mark.end));
    EXPECT_EQ(end->PrepareCopy(PasteData{10, 5}), 0);
    OwnedItemCopyContext context(UIDRef(scrap, scrapStory));
    EXPECT_EQ(end->CopyOwnedItem(context), 0);
    ASSERT_EQ(context.GetPairs().size(), 1u);
    // The item is reported with kInvalidUID as its copy, so a reader of the pairs has to check the
    // second value. The memento goes on naming the source item.
    EXPECT_EQ(context.GetPairs()[0], std::make_pair(mark.end, kInvalidUID));
    EXPECT_EQ(end->GetOwnedItemRef(), UIDRef(db, mark.end));
}

TEST_F(InMarkTextMementoTest, APrepareCountsOnceAndACopyWithoutItDoesNothing) {
    InterfacePtr<ITextModelMemento> start(MementoOf(mark.start));
    OwnedItemCopyContext unprepared(UIDRef(scrap, scrapStory));
    EXPECT_EQ(start->CopyOwnedItem(unprepared), 0);
    // An unprepared copy returns 0 as well; only the empty list shows that nothing was done.
    EXPECT_TRUE(unprepared.GetPairs().empty());
    EXPECT_EQ(start->GetOwnedItemRef(), UIDRef(db, mark.start));
    // Inside the first range, outside the second: the first one counts.
    EXPECT_EQ(start->PrepareCopy(PasteData{4, 10}), 0);
    // By this range, [6, 8), the end item would be outside and be copied along as a partner. The
    // unpaired copy checked below shows that [4, 14) still decides.
    EXPECT_EQ(start->PrepareCopy(PasteData{6, 2}), 0);
    OwnedItemCopyContext context(UIDRef(scrap, scrapStory));
    EXPECT_EQ(start->CopyOwnedItem(context), 0);
    ASSERT_EQ(context.GetPairs().size(), 1u);
    EXPECT_EQ(MarkHost::Partner(scrap, context.GetPairs()[0].second), kInvalidUID);
    // Copied once, the memento is no longer prepared.
    OwnedItemCopyContext again(UIDRef(scrap, scrapStory));
    EXPECT_EQ(start->CopyOwnedItem(again), 0);
    EXPECT_TRUE(again.GetPairs().empty());
}

TEST_F(InMarkTextMementoTest, AFailedCopyLinksNothingAndLeavesTheMementoOnNoItem) {
    InterfacePtr<ITextModelMemento> start(MementoOf(mark.start));
    // Memento and preparation come before the interface is removed, so the failure happens in the
    // copy step itself. That step then returns 1, unlike a copy that has nothing to do.
    EXPECT_EQ(start->PrepareCopy(PasteData{6, 4}), 0);
    // The source item can no longer be copied.
    ASSERT_TRUE(marks.host.driver.StripInterface(db, mark.start, IOwnedItem::kDefaultIID));
    OwnedItemCopyContext context(UIDRef(scrap, scrapStory));
    EXPECT_EQ(start->CopyOwnedItem(context), 1);
    EXPECT_TRUE(context.GetPairs().empty());
    // The reference must not stay on the source item, or linking by it would tie the source mark
    // to the scrap.
    EXPECT_EQ(start->GetOwnedItemRef(), UIDRef(scrap, kInvalidUID));
    // Neither source item was linked to anything in the scrap.
    EXPECT_EQ(MarkHost::Partner(db, mark.start), mark.end);
    EXPECT_EQ(MarkHost::Partner(db, mark.end), mark.start);
}

TEST_F(InMarkTextMementoTest, TheStartMementoRecordsTheMarkLengthInTheEndItem) {
    InterfacePtr<ITextModelMemento> start(MementoOf(mark.start));
    InterfacePtr<ITextModelMemento> end(MementoOf(mark.end));
    EXPECT_EQ(start->RecordMarkLength(UIDRef(db, story), 0, 0, 0), nullptr);
    EXPECT_EQ(end->RecordMarkLength(UIDRef(db, story), 0, 0, 0), nullptr);
    // The length is 10 - 6 = 4. It is written directly, without a command to run, and the end
    // memento's own call leaves it standing.
    EXPECT_EQ(StorageHost::Query<IInt32Value>(db, mark.end)->Get(), 4);
    EXPECT_EQ(StorageHost::Query<IInt32Value>(db, mark.start)->Get(), 0);
}

TEST_F(InMarkTextMementoTest, TheStartMementosSettleCommandsDependOnWhereItsPartnerLies) {
    struct Case {
        int32_t position, length;
        std::vector<ClassID> classes;
        std::vector<UID> items;
    } cases[] = {
        // Its partner is the end item right after the range: both go.
        {6, 4, {hostid::kClass_AD10F, hostid::kClass_1021}, {mark.end, mark.start}},
        // Its partner inside the range: this item goes.
        {7, 4, {hostid::kClass_1021}, {mark.start}},
        // Otherwise it is put at the range's start.
        {0, 3, {hostid::kClass_AD10A}, {story}},
    };
    // The partner sits at 10. For 6 and 4 the range ends exactly there, so two commands come back,
    // the partner's first. For 7 and 4 the range [7, 11) contains it, and one command for the
    // start item is enough. For 0 and 3 it is neither inside nor right behind, so the command to
    // place the start item at 0 is given the story, not the item, as its target.
    for (const Case &c : cases) {
        InterfacePtr<ITextModelMemento> start(MementoOf(mark.start));
        CommandList commands;
        EXPECT_EQ(start->BuildSettleCommands(UIDRef(db, story), c.position, c.length, 0, commands), 0);
        ASSERT_EQ(commands.size(), c.classes.size()) << c.position;
        for (size_t i = 0; i < commands.size(); ++i) {
            EXPECT_EQ(GetClass(commands[i]), c.classes[i]) << c.position;
            EXPECT_EQ(commands[i]->GetItemListReference(0).At(0), c.items[i]) << c.position;
        }
        if (c.classes.front() == hostid::kClass_AD10A) {
            EXPECT_EQ(InterfacePtr<IInt32Value>(commands[0], IInt32Value::kDefaultIID)->Get(), 0);
            EXPECT_EQ(InterfacePtr<IClassIdValue>(commands[0], IClassIdValue::kDefaultIID)->Get(), kStart);
            EXPECT_EQ(InterfacePtr<ICmdItemRefData>(commands[0], ICmdItemRefData::kDefaultIID)->GetRef(),
                      UIDRef(db, mark.start));
        }
        // The commands are built but not run, so the mark is unchanged for the next case. The list
        // holds plain pointers, and the test has to release them.
        for (ICommand *command : commands)
            command->Release();
    }
}

TEST_F(InMarkTextMementoTest, TheEndMementoIsPutAtTheRangeOrGoesWhenItsPartnerIsInside) {
    InterfacePtr<ITextModelMemento> end(MementoOf(mark.end));
    CommandList outside;
    EXPECT_EQ(end->BuildSettleCommands(UIDRef(db, story), 8, 4, 0, outside), 0);
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_EQ(GetClass(outside[0]), hostid::kClass_AD10A);
    EXPECT_EQ(InterfacePtr<IInt32Value>(outside[0], IInt32Value::kDefaultIID)->Get(), 8);
    outside[0]->Release();
    // Partner inside and this item right after the range: nothing to do; elsewhere it goes.
    CommandList kept, gone;
    // The start item at 6 is inside both ranges. [5, 10) ends at 10, where the end item already
    // sits, so it stays. [5, 8) ends at 8, so the end item is out of place and a command is
    // returned for it.
    EXPECT_EQ(end->BuildSettleCommands(UIDRef(db, story), 5, 5, 0, kept), 0);
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(end->BuildSettleCommands(UIDRef(db, story), 5, 3, 0, gone), 0);
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(GetClass(gone[0]), hostid::kClass_1021);
    gone[0]->Release();
    // Without a text model there is nothing to settle against.
    CommandList none;
    // The start item is a valid UID but not a story, so the call returns 1 and leaves the list
    // empty.
    EXPECT_EQ(end->BuildSettleCommands(UIDRef(db, mark.start), 0, 1, 0, none), 1);
    EXPECT_TRUE(none.empty());
}

} // namespace in_mark_text_memento_test
