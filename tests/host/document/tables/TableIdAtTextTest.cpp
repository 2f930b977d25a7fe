// The table that holds a text position, by its 64-bit id, on a host story "Hello snapshot world"
// with a 2 x 2 table anchored before "snapshot".
#include <gtest/gtest.h>

#include "base/core/string/ZTWString.h"
#include "host/document/documents/common/InTableDocUtils.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "ix/utils/IxTableUtils.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "tests/host/StoryRangeDoc.h"
#include "tests/support/ScopedSlot.h"

namespace table_id_at_text_test {

struct TableDoc : hosttest::StoryRangeDoc {
    TableDoc() {
        hostsim::TableSpec spec;
        spec.rowHeights = {12, 24};
        spec.colWidths = {20, 30};
        spec.cellTexts = {u"a", u"bc", u"d", u"e"};
        table = hostsim::HostTables::CreateTable(doc, story, 6, spec);
        EXPECT_NE(table, kInvalidUID);
    }
    int32_t CellStart(int32_t row, int32_t column) {
        IxUIDRef s;
        int32_t first = 0, last = 0, length = 0;
        EXPECT_EQ(InTableDocUtils::GetCellTextRange(Ref(table), column, row, s, first, last, length), 0);
        return first;
    }
    UID table = kInvalidUID;
};

TEST(TableIdAtText, ACellsTextNamesItsTable) {
    TableDoc t;
    testsupport::ScopedSlot<IxStoriesFacadeHost> slot{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    const int32_t inCell = t.CellStart(1, 1);
    int64_t id = -5;
    EXPECT_EQ(IxTableUtils::GetTableIdAt(t.Ref(t.story), inCell, id), 1);
    EXPECT_EQ(id, static_cast<int64_t>(t.table));
    ASSERT_NE(id, 0);
    // The story's own text around the table is in no table.
    for (const int32_t outside : {0, 5}) {
        id = -5;
        EXPECT_EQ(IxTableUtils::GetTableIdAt(t.Ref(t.story), outside, id), 0) << outside;
        EXPECT_EQ(id, 0) << outside;
    }
}

TEST(TableIdAtText, WithoutTheHostNoPositionIsInATable) {
    TableDoc t;
    testsupport::ScopedSlot<IxStoriesFacadeHost> none{IxStoriesFacadeSlot};
    int64_t id = -5;
    EXPECT_EQ(IxTableUtils::GetTableIdAt(t.Ref(t.story), t.CellStart(0, 0), id), 0);
    EXPECT_EQ(id, 0);
}

} // namespace table_id_at_text_test
