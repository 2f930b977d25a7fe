// The table-matrix manager over the recording cursor: a project type is read once, and a read
// that fails leaves no project type and no matrices behind.
#include "base/core/value/LBObjArr.h"
#include "datamodel/ktyData.h"
#include "datamodel/tbmData.h"
#include "managers/impl/ITableMatrixMgr.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <variant>

namespace table_matrix_mgr_impl_test {

using mgrtest::Reply;
using mgrtest::Row;

// Feeds queued rows to the table-matrix manager and checks what it holds afterwards. The manager
// keeps one project type with its matrices between calls, so the tests load through
// LoadProjectType first and then ask for counts and names. The number of recorded statements tells
// whether an answer came from the database or from that held state.
class TableMatrixMgrImplTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    void SetUp() override {
        RegistryOnRecordingCursor::SetUp();
        if (HasFatalFailure())
            return;
        matrices = Manager<ITableMatrixMgr>();
        ASSERT_NE(matrices, nullptr);
    }

    // Matrices of project type 4: (key, display kind, name).
    static Reply Matrices() {
        Reply reply;
        // Every row needs the full width of tbmData; columns not set below stay monostate.
        const int32_t n = tbmData().ColumnCount();
        for (auto [key, kind, name] : {std::tuple{7, 0, "Prices"}, std::tuple{8, 1, "Features"}}) {
            Row row(size_t(n), std::monostate{});
            // Columns go by position, so this must follow the column order of tbmData: the first
            // row becomes 7, 4, "Prices", 0.
            row[0] = int64_t(key);
            row[1] = int64_t(4);
            row[2] = std::string(name);
            row[3] = int64_t(kind);
            reply.rows.push_back(row);
        }
        return reply;
    }

    ITableMatrixMgr *matrices = nullptr;
};

TEST_F(TableMatrixMgrImplTest, AProjectTypeIsReadOnce) {
    cursor.Queue(Matrices());
    ASSERT_EQ(matrices->LoadProjectType(ktyKeyObj(4)), 0);
    ASSERT_EQ(matrices->LoadProjectType(ktyKeyObj(4)), 0);
    EXPECT_EQ(cursor.statements.size(), 1u);
    EXPECT_EQ(matrices->GetMatrixCount(), 2);
    LBObjArr names;
    // Kind 0 selects matrix 7 alone, while -1 below selects both. The second count is 2 and not 3,
    // so the array is refilled and not appended to.
    ASSERT_EQ(matrices->GetMatrixNames(0, names), 0);
    ASSERT_EQ(names.GetCount(), 1);
    EXPECT_EQ(static_cast<const tbmKeyObj *>(names.GetDataSet(0))->tbmkeyi, 7);
    ASSERT_EQ(matrices->GetMatrixNames(-1, names), 0);
    EXPECT_EQ(names.GetCount(), 2);
}

TEST_F(TableMatrixMgrImplTest, AFailedReadLeavesNothing) {
    cursor.Queue(Matrices());
    ASSERT_EQ(matrices->LoadProjectType(ktyKeyObj(4)), 0);
    Reply failing = Matrices();
    // Counted from 0: the first row arrives and the fetch of the second one fails.
    failing.failAtFetch = 1;
    failing.fetchError = 0x70031;
    cursor.Queue(failing);
    // Key 5 differs from the held 4; asking for 4 again would be answered without a read.
    EXPECT_NE(matrices->LoadProjectType(ktyKeyObj(5)), 0);
    EXPECT_EQ(matrices->GetProjectType().ktykeyi, 0);
    EXPECT_EQ(matrices->GetMatrixCount(), 0);
    // Template names that cannot be read count as a use.
    Reply refused;
    refused.executeError = 0x70031;
    cursor.Queue(refused);
    EXPECT_EQ(matrices->IsMatrixUsed(tbmKeyObj(7)), 1);
}

} // namespace table_matrix_mgr_impl_test
