/*
 * Checks footnotes, text variables and anchored objects, which are objects of their own tied to
 * one character of a story. The Doc fixture runs the insert and anchor calls, and OwnedAt looks up
 * which object a text position owns. The tests compare the raw text with these objects, before and
 * after a save and reopen. Positions count special characters too, so each insertion shifts those
 * behind it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/hostsim/model/common/HostOwnedItems.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace HostOwnedItemsTest {

using testsupport::HostDriver;

// Each member initialiser uses the ones declared above it, so the order of declaration must stay.
// The story starts as "abcdef" followed by its terminator.
struct Doc {
    HostDriver host;
    IDataBase *db = host.NewDocument("Owned");
    UID frame = host.TextFrame(db, host.LayerOf(db), PMRect(0, 0, 300, 100));
    UID story = host.StoryOf(db, frame);

    Doc() { EXPECT_TRUE(host.SetStoryText(db, story, u"abcdef")); }
    // Pass made only where the footnote is expected to succeed: the first entry of the command's
    // item list is read whatever the result code is.
    ErrorCode Footnote(int32_t at, UID *made = nullptr) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_2E9));
        cmd->SetItemList(UIDList(UIDRef(db, story)));
        InterfacePtr<ITextSpanValue>(cmd.get(), ITextSpanValue::kDefaultIID)->Set(at, at, 0);
        const ErrorCode rc = CmdUtils::ProcessCommand(cmd.get());
        if (made)
            *made = cmd->GetItemListReference(0).At(0);
        return rc;
    }
    // Answers 0 on success. The variable is looked up by name in the document's table, so it must
    // be defined before the call, and the empty range inserts without replacing text.
    int32_t Variable(const char16_t *name, int32_t at) {
        InterfacePtr<ITextVariableRoutines> utility(
            static_cast<ITextVariableRoutines *>(UtilsBoss::QueryUtils(ITextVariableRoutines::kDefaultIID)));
        InterfacePtr<IDocTextVariableTable> table(static_cast<IDocTextVariableTable *>(
            db->Instantiate(db->GetRootUID(), IDocTextVariableTable::kDefaultIID)));
        return utility->InsertTextVariable(table.get(), WideStringConstPtr(new WideString(name, -1)), UIDRef(db, story),
                                           RangeData(at, at), 0, 0);
    }
    // Ties an existing page item to a character that is already in the text; the command does not
    // insert that character. The story is the command's item, and the page item travels separately
    // in ICmdItemRefData.
    ErrorCode Anchor(int32_t at, UID item) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_20A));
        cmd->SetItemList(UIDList(UIDRef(db, story)));
        InterfacePtr<ITextSpanValue>(cmd.get(), ITextSpanValue::kDefaultIID)->Set(at, at, 0);
        InterfacePtr<ICmdItemRefData>(cmd.get(), ICmdItemRefData::kDefaultIID)->Set(UIDRef(db, item));
        return CmdUtils::ProcessCommand(cmd.get());
    }
    // Reads one character's worth of the story's owned-item strand. Where nothing is owned, the
    // answer is a default OwnedItemInfo, whose uid is kInvalidUID.
    OwnedItemInfo OwnedAt(int32_t position) {
        InterfacePtr<IStoryTextStore> model(
            static_cast<IStoryTextStore *>(db->Instantiate(story, IStoryTextStore::kDefaultIID)));
        InterfacePtr<IOwnedItemRuns> strand(
            static_cast<IOwnedItemRuns *>(model->QueryStrand(hostid::kClass_208, IOwnedItemRuns::kDefaultIID)));
        OwnedItemList items;
        strand->GetOwnedItems(position, 1, items);
        return items.empty() ? OwnedItemInfo() : items.front();
    }
};

TEST(HostOwnedItemsTest, EachItemTakesItsCharacterAndIsSavedWithTheDocument) {
    Doc d;
    testsupport::TempFolder folder("hostowneditems");
    ASSERT_TRUE(hostsim::HostOwnedItems::DefineTextVariable(d.db, u"Page", u"7"));
    UID footnote = kInvalidUID;
    // The footnote goes in at 4 first. The variable then goes in at 1 and pushes the footnote's
    // mark on to position 5.
    ASSERT_EQ(d.Footnote(4, &footnote), kSuccess);
    ASSERT_EQ(d.Variable(u"Page", 1), 0);
    // The footnote's thread follows the primary one: its mark, the text, the terminator.
    const auto threads = hostsim::HostText::GetThreads(d.db, d.story);
    ASSERT_EQ(threads.size(), 2u);
    // The + 1 steps over the mark that opens the footnote's thread, so the note's text lands
    // between mark and terminator.
    ASSERT_TRUE(hostsim::HostText::InsertText(d.db, d.story, threads[1].first + 1, u"note"));
    EXPECT_EQ(hostsim::HostText::GetText(d.db, d.story), u"a\x0018"
                                                         u"bcd\x0004"
                                                         u"ef\r\x0004note\r");
    {
        InterfacePtr<ITableCellTextSpan> range(
            static_cast<ITableCellTextSpan *>(d.db->Instantiate(footnote, ITableCellTextSpan::kDefaultIID)));
        int32_t length = 0;
        // The primary thread takes positions 0 to 8: six letters, two special characters and the
        // terminator. The footnote's thread therefore starts at 9, and its length is 6: the mark,
        // "note" and a terminator.
        EXPECT_EQ(range->GetTextStart(&length), 9);
        EXPECT_EQ(length, 6);
    }

    const OwnedItemInfo instance = d.OwnedAt(1);
    ASSERT_EQ(instance.cls, hostsim::kTextVariableClass);
    {
        InterfacePtr<ITextVariableInstance> shown(
            static_cast<ITextVariableInstance *>(d.db->Instantiate(instance.uid, ITextVariableInstance::kDefaultIID)));
        EXPECT_EQ(shown->GetText(0).GetUTF16(), u"7");
        // Defining the same name again replaces the contents, and the instance already in the text
        // shows "8" without being inserted anew.
        ASSERT_TRUE(hostsim::HostOwnedItems::DefineTextVariable(d.db, u"Page", u"8"));
        EXPECT_EQ(shown->GetText(0).GetUTF16(), u"8");
        // Position 1 holds the variable and 5 the footnote; either one takes up a single
        // character, however long its own text is.
        for (int32_t at : {1, 5}) {
            InterfacePtr<IOwnedItem> item(
                static_cast<IOwnedItem *>(d.db->Instantiate(d.OwnedAt(at).uid, IOwnedItem::kDefaultIID)));
            ASSERT_TRUE(item) << at;
            EXPECT_EQ(item->CountTextChars(), 1) << at;
        }
    }

    const std::string path = folder.Local("owned.vdoc");
    ASSERT_TRUE(d.host.SaveAs(d.db, path));
    ASSERT_TRUE(d.host.Close(d.db));
    std::string error;
    IDataBase *back = d.host.Open(path, &error);
    ASSERT_TRUE(back) << error;
    // Only the note's own text comes back, without the mark and terminator that surround it in the
    // thread. Both UIDs are still those from before the save.
    EXPECT_EQ(hostsim::HostOwnedItems::FootnoteText(back, footnote), u"note");
    EXPECT_EQ(hostsim::HostOwnedItems::VariableName(back, instance.uid), u"Page");
    InterfacePtr<ITextVariableInstance> again(
        static_cast<ITextVariableInstance *>(back->Instantiate(instance.uid, ITextVariableInstance::kDefaultIID)));
    EXPECT_EQ(again->GetText(0).GetUTF16(), u"8");
}

TEST(HostOwnedItemsTest, TheCommandsRefuseWhatTheyCannotDo) {
    Doc d;
    ASSERT_TRUE(hostsim::HostOwnedItems::DefineTextVariable(d.db, u"Page", u"7"));
    const UID item = d.host.TextFrame(d.db, d.host.LayerOf(d.db), PMRect(0, 200, 50, 250));
    // Kept to show that the three refused calls below leave no trace in the text.
    const std::u16string before = hostsim::HostText::GetText(d.db, d.story);
    // No anchor character at the position; a footnote beyond the primary thread; an unknown
    // variable.
    EXPECT_NE(d.Anchor(2, item), kSuccess);
    // "abcdef" and its terminator fill positions 0 to 6, so 7 is the first position past the
    // primary thread.
    EXPECT_NE(d.Footnote(7), kSuccess);
    EXPECT_NE(d.Variable(u"Nobody", 2), 0);
    EXPECT_EQ(hostsim::HostText::GetText(d.db, d.story), before);
    EXPECT_EQ(d.OwnedAt(2).uid, kInvalidUID);

    // On its character the item is anchored once.
    ASSERT_TRUE(hostsim::HostText::InsertText(d.db, d.story, 2, u"\xFFFC"));
    ASSERT_EQ(d.Anchor(2, item), kSuccess);
    const OwnedItemInfo anchor = d.OwnedAt(2);
    ASSERT_EQ(anchor.cls, hostsim::kAnchoredObjectClass);
    EXPECT_EQ(hostsim::HostOwnedItems::AnchoredItem(d.db, anchor.uid), item);
    // A fresh frame is used, so the refusal comes from the position, which already owns an object,
    // and not from the item.
    EXPECT_NE(d.Anchor(2, d.host.TextFrame(d.db, d.host.LayerOf(d.db), PMRect(0, 300, 50, 350))), kSuccess);
}

TEST(HostOwnedItemsTest, VariablesAreObjectsWhoseContentsTheirInstancesShowAndNamesStayOne) {
    Doc d;
    InterfacePtr<IDocTextVariableTable> table(static_cast<IDocTextVariableTable *>(
        d.db->Instantiate(d.db->GetRootUID(), IDocTextVariableTable::kDefaultIID)));
    AddVariableInfo info;
    EXPECT_NE(kSuccess, table->AddVariable(info)); // no name
    info.SetName(PMString(u"Page"));
    info.SetContents(PMString(u"7"));
    info.SetScope(4);
    ASSERT_EQ(kSuccess, table->AddVariable(info));
    EXPECT_NE(kSuccess, table->AddVariable(info)); // taken
    // Only the name changes, so "Date" is added with the same contents and scope as "Page".
    info.SetName(PMString(u"Date"));
    ASSERT_EQ(kSuccess, table->AddVariable(info));
    ASSERT_EQ(2, table->GetVariableCount());
    // Two variables make 0 and 1 the valid indexes; one past the end and -1 both answer null.
    EXPECT_EQ(nullptr, table->QueryVariable(2));
    EXPECT_EQ(nullptr, table->QueryVariable(-1));

    ASSERT_EQ(kSuccess, d.Variable(u"Page", 2));
    const UID instance = d.OwnedAt(2).uid;
    InterfacePtr<ITextVariableInstance> shown(
        static_cast<ITextVariableInstance *>(d.db->Instantiate(instance, ITextVariableInstance::kDefaultIID)));
    ASSERT_NE(nullptr, shown.get());
    EXPECT_EQ(u"7", shown->GetText(0).GetUTF16());

    // Index 0 is "Page", the first one added. The pointer stays on that variable through the
    // changes of contents and name below.
    InterfacePtr<ITextVariableItem> page(table->QueryVariable(0));
    EXPECT_EQ(4, page->GetScope());
    // The instance shows its variable's contents as they are now and not as they were at
    // insertion, so "7" becomes "8".
    page->SetContents(PMString(u"8"));
    EXPECT_EQ(u"8", shown->GetText(0).GetUTF16());
    page->SetName(PMString(u"Date")); // another variable's name: refused
    // The name is read back to see the refusal: names stay unique, and the variable keeps its old
    // one.
    EXPECT_EQ(u"Page", page->GetName().GetUTF16());
    page->SetName(PMString(u"Folio"));
    // FindVariable answers 1 for the variable that QueryVariable has at index 0, so the two
    // numbers must not be mixed. The old name is gone from the table after the rename.
    EXPECT_EQ(static_cast<UID>(1), table->FindVariable(PMString(u"Folio")));
    EXPECT_EQ(kInvalidUID, table->FindVariable(PMString(u"Page")));
}

} // namespace HostOwnedItemsTest
