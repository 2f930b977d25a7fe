// The plug-in's selection suite over the headless host's concrete selections: page items walked up
// to their top item, the text focus with its frame, the table's cells, and the abstract part that
// asks the concrete ones from the last listed to the first.
#include <gtest/gtest.h>

#include <vector>

#include "host/core/IInSelectionSuite.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "tests/host/ui/dialogs/DialogHost.h"

namespace in_selection_suite_test {

constexpr ClassID kSelection = 0x7F0E60, kText = 0x7F0E61, kLayout = 0x7F0E62, kTable = 0x7F12A0;

InterfacePtr<IPMUnknown> New(ClassID cls) {
    return InterfacePtr<IPMUnknown>(static_cast<IPMUnknown *>(CreateObject(cls, IInSelectionSuite::kDefaultIID)));
}

InterfacePtr<IInSelectionSuite> SuiteOf(const InterfacePtr<IPMUnknown> &boss) {
    return InterfacePtr<IInSelectionSuite>(boss.get(), IInSelectionSuite::kDefaultIID);
}

class InSelectionSuiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = host.host.NewDocument("selection");
        ASSERT_NE(doc, nullptr);
        layer = host.host.LayerOf(doc, 0);
        selection = New(kSelection);
        ASSERT_TRUE(selection && SuiteOf(selection));
    }
    void TearDown() override { hostsim::ui::SetSelection(selection.get(), {}); }

    IxUIDRef Handle(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    std::vector<IxUIDRef> Items(IInSelectionSuite &suite) {
        IxUIDRefList list;
        (void)list.Add(Handle(layer)); // emptied first
        suite.GetSelectedItems(list);
        std::vector<IxUIDRef> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.push_back(*list.GetAt(i));
        return out;
    }

    dialoghost::DialogHost host;
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID;
    InterfacePtr<IPMUnknown> selection;
};

TEST_F(InSelectionSuiteTest, PageItemsAreReportedOnceAsTheItemsBelowTheirContainer) {
    const UID a = host.host.Frame(doc, layer, PMRect(0, 0, 50, 50));
    const UID b = host.host.Frame(doc, layer, PMRect(60, 0, 110, 50));
    const UID c = host.host.Frame(doc, layer, PMRect(0, 60, 50, 110));
    const UID group = host.host.Group(doc, {b, c});
    ASSERT_NE(group, kInvalidUID);
    InterfacePtr<IPMUnknown> first = New(kLayout), second = New(kLayout);
    hostsim::ui::SetLayoutItems(first.get(), testsupport::HostDriver::List(doc, {a, group, a}));
    // A page is no page item: it never qualifies and is skipped.
    const UID page = hostsim::HostLayout::GetPages(doc, hostsim::HostLayout::GetSpreads(doc)[0])[0];
    hostsim::ui::SetLayoutItems(second.get(), testsupport::HostDriver::List(doc, {page, b}));
    auto suite = SuiteOf(selection);

    hostsim::ui::SetSelection(selection.get(), {first.get(), second.get()});
    EXPECT_EQ(suite->HasSelection(), 1);
    EXPECT_EQ(suite->IsTextSelection(), 0);
    EXPECT_EQ(suite->IsTableSelection(), 0);
    // Last listed first; each part adds what it lacks of its own items.
    EXPECT_EQ(Items(*suite), (std::vector<IxUIDRef>{Handle(b), Handle(a), Handle(group)}));

    hostsim::ui::SetSelection(selection.get(), {second.get()});
    EXPECT_EQ(Items(*suite), (std::vector<IxUIDRef>{Handle(b)}));
    hostsim::ui::SetLayoutItems(second.get(), testsupport::HostDriver::List(doc, {page}));
    EXPECT_EQ(suite->HasSelection(), 0);
    EXPECT_TRUE(Items(*suite).empty());

    hostsim::ui::SetSelection(selection.get(), {});
    EXPECT_EQ(suite->HasSelection(), 0);
    EXPECT_TRUE(Items(*suite).empty()) << "the list is emptied even when no part answers";
}

TEST_F(InSelectionSuiteTest, TheTextSelectionNamesTheFrameThatShowsItsStart) {
    const UID first = host.host.TextFrame(doc, layer, PMRect(0, 0, 200, 40));
    const UID second = host.host.TextFrame(doc, layer, PMRect(0, 100, 200, 140));
    ASSERT_TRUE(host.host.ThreadFrames(doc, first, second));
    const UID story = host.host.StoryOf(doc, first);
    std::u16string text;
    for (int i = 0; i < 40; ++i)
        text += u"Line of text that wraps. ";
    ASSERT_TRUE(host.host.SetStoryText(doc, story, text));
    const int32_t length = int32_t(host.host.StoryText(doc, story).size());
    const auto spans = hostsim::HostText::GetColumnSpans(doc, story);
    ASSERT_GE(spans.size(), 2u);
    const int32_t inSecond = spans.back().start + 1;

    InterfacePtr<IPMUnknown> layout = New(kLayout), textPart = New(kText);
    hostsim::ui::SetSelection(selection.get(), {textPart.get(), layout.get()});
    auto suite = SuiteOf(selection);
    struct Case {
        int32_t start, end;
        UID frame;
    };
    for (const Case &c : {Case{3, 9, first}, Case{inSecond, inSecond, second}, Case{length, length, second}}) {
        SCOPED_TRACE(c.start);
        hostsim::ui::SetTextFocus(textPart.get(), UIDRef(doc, story), c.start, c.end);
        EXPECT_EQ(suite->IsTextSelection(), 1);
        EXPECT_EQ(suite->HasSelection(), 1) << "a text part without layout target answers its focus";
        IxUIDRef frame, storyHandle;
        int32_t start = -1, end = -1, size = -1;
        ASSERT_EQ(suite->GetTextSelection(frame, storyHandle, start, end, size), 1);
        EXPECT_EQ(frame, Handle(c.frame));
        EXPECT_EQ(storyHandle, Handle(story));
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(size, length);
    }

    hostsim::ui::SetTextFocus(textPart.get(), UIDRef(nullptr, kInvalidUID), 0, 0);
    IxUIDRef frame = Handle(first), storyHandle = Handle(story);
    int32_t start = 5, end = 5, size = 5;
    EXPECT_EQ(suite->IsTextSelection(), 0);
    EXPECT_EQ(suite->GetTextSelection(frame, storyHandle, start, end, size), 0);
    EXPECT_TRUE(frame.IsNull());
    EXPECT_TRUE(storyHandle.IsNull());
    EXPECT_EQ(start + end + size, 0);
}

TEST_F(InSelectionSuiteTest, TheTableSelectionGivesItsTableAndLastCellIndices) {
    const UID tableItem = host.host.Frame(doc, layer, PMRect(0, 0, 50, 50));
    InterfacePtr<IPMUnknown> table = New(kTable), layout = New(kLayout);
    hostsim::ui::SetSelection(selection.get(), {layout.get()});
    auto suite = SuiteOf(selection);

    IxUIDRef handle = Handle(layer);
    int32_t a = 0, b = 0, c = 0, d = 0;
    suite->GetTableCellRange(handle, a, b, c, d);
    EXPECT_TRUE(handle.IsNull());
    EXPECT_EQ(std::vector<int32_t>({a, b, c, d}), std::vector<int32_t>({-1, -1, -1, -1}))
        << "without a table part there are no cells";
    EXPECT_EQ(suite->IsTableSelection(), 0);

    // The table part, listed first, is asked last and decides.
    hostsim::ui::SetSelection(selection.get(), {table.get(), layout.get()});
    EXPECT_EQ(suite->IsTableSelection(), 0);

    // Rows 1 to 2 and columns 2 to 4, with exclusive ends.
    hostsim::ui::SetTableCells(table.get(), UIDRef(doc, tableItem), 1, 2, 3, 5);
    EXPECT_EQ(suite->IsTableSelection(), 1);
    suite->GetTableCellRange(handle, a, b, c, d);
    EXPECT_EQ(handle, Handle(tableItem));
    EXPECT_EQ(std::vector<int32_t>({a, b, c, d}), std::vector<int32_t>({2, 1, 4, 2}));
    IxUIDRefList tables;
    suite->GetSelectedTables(tables);
    ASSERT_EQ(tables.GetCount(), 1);
    EXPECT_EQ(*tables.GetAt(0), Handle(tableItem));
}

} // namespace in_selection_suite_test
