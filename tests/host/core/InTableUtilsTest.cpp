// Tables of a host story found from their frames and read for their place in the story: the
// story "Hello snapshot world" with a table of two body rows anchored before "snapshot".
#include <gtest/gtest.h>

#include "host/core/InTableUtils.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "tests/host/StoryRangeDoc.h"

namespace in_table_utils_test {

using hostsim::HostTables;

struct TableDoc : hosttest::StoryRangeDoc {
    TableDoc() {
        hostsim::TableSpec spec;
        spec.rowHeights = {12, 24};
        spec.colWidths = {20, 30};
        spec.cellTexts = {u"a", u"bc", u"", u"def"};
        table = HostTables::CreateTable(doc, story, 6, spec);
        EXPECT_NE(table, kInvalidUID);
    }
    UID table = kInvalidUID;
};

TEST(InTableUtilsTest, TheTableOfATableFrameOrOfItselfAndNothingForOtherItems) {
    TableDoc t;
    const IxUIDRef expected = t.Ref(t.table);
    for (UID given : {HostTables::GetTableFrame(t.doc, t.table), t.table}) {
        IxUIDRef found = t.Ref(t.frame);
        EXPECT_EQ(InTableUtils::GetTableModel(t.Ref(given), found, 0), 0);
        EXPECT_EQ(found, expected);
    }
    for (const IxUIDRef &other : {t.Ref(t.frame), t.Ref(t.story), t.Ref(kInvalidUID), IxUIDRef()}) {
        IxUIDRef found = expected;
        EXPECT_EQ(InTableUtils::GetTableModel(other, found, 0), 0x90002);
        EXPECT_TRUE(found.IsNull());
    }
}

TEST(InTableUtilsTest, AnAnchoredTableGivesItsStoryPositionAndOneCharacterPerBodyRow) {
    TableDoc t;
    IxUIDRef story;
    int32_t position = 0;
    EXPECT_EQ(InTableUtils::GetTableModel(t.Ref(t.table), &story, &position), 2);
    EXPECT_EQ(story, t.Ref(t.story));
    EXPECT_EQ(position, 6);
    // Text put before the table moves its anchor; the outputs may be left out.
    ASSERT_TRUE(hostsim::HostText::InsertText(t.doc, t.story, 0, u"Oh, "));
    EXPECT_EQ(InTableUtils::GetTableModel(t.Ref(t.table), nullptr, &position), 2);
    EXPECT_EQ(position, 10);
    EXPECT_EQ(InTableUtils::GetTableModel(t.Ref(t.table), nullptr, nullptr), 2);
    // A frame is no table: nothing, the story emptied and the position -1.
    story = t.Ref(t.story);
    EXPECT_EQ(InTableUtils::GetTableModel(t.Ref(t.frame), &story, &position), 0);
    EXPECT_TRUE(story.IsNull());
    EXPECT_EQ(position, -1);
}

} // namespace in_table_utils_test
