// The table-matrix, table-format and character-metrics managers in a registry over the recording
// cursor: every operation runs its class method, none uses the object cache, and a matrix is
// deleted together with its formats in one transaction of its own or of the caller.
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/ktyData.h"
#include "datamodel/szfData.h"
#include "datamodel/tbfData.h"
#include "datamodel/tbmData.h"
#include "datamodel/vgbData.h"
#include "managers/impl/ISzfMgr.h"
#include "managers/impl/ITbfMgr.h"
#include "managers/impl/ITbmMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/OperationCases.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace table_matrix_format_mgrs_test {

using mgrtest::Reply;

// Calls three managers taken from the registry and judges them by what the recording cursor noted:
// SQL text, binds, and BEGIN, COMMIT or ROLLBACK events. SetUp fills the fixture's pointers, so a
// test body goes straight to a manager call and then inspects the cursor. Outcomes are steered
// through the cursor beforehand, either by queueing a failing reply or by setting its transaction
// flag. The three tests of DeleteWithFormats belong together: success, failure of the first
// delete, and a call made inside a running transaction.
class TableMatrixFormatMgrsTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    void SetUp() override {
        RegistryOnRecordingCursor::SetUp();
        // A fatal gtest assertion only leaves the function it stands in, so a failure in the base
        // SetUp would otherwise run on into the lookups below.
        if (HasFatalFailure())
            return;
        tbm = Manager<ITbmMgr>();
        tbf = Manager<ITbfMgr>();
        szf = Manager<ISzfMgr>();
        // A fatal failure in SetUp makes gtest skip the test body, so no test calls through a null
        // pointer.
        ASSERT_NE(tbm, nullptr);
        ASSERT_NE(tbf, nullptr);
        ASSERT_NE(szf, nullptr);
    }

    ITbmMgr *tbm = nullptr;
    ITbfMgr *tbf = nullptr;
    ISzfMgr *szf = nullptr;
};

TEST_F(TableMatrixFormatMgrsTest, OperationsRunTheirClassMethods) {
    // The lambdas capture these locals by reference, so they must outlive the run of the cases at
    // the end of the test.
    ZTObjArr out;
    tbmData matrix;
    tbmKeyObj matrixKey;
    tbfData format;
    tbfKeyObj formatKey;
    ZTWString name;
    // No rows are queued, so the two loads of a single row, tbm LoadByKey and tbf LoadFormatRow,
    // expect their not-in-db code; the list loads and deletes name no code.
    const std::vector<mgrtest::OperationCase> cases = {
        {"tbm LoadKeysByKty", [&] { return tbm->LoadKeysByKty(ktyKeyObj(3), out); },
         "SELECT tbmkeyi FROM tbm WHERE tbmktykeyi = :1"},
        {"tbm LoadByKty", [&] { return tbm->LoadByKty(ktyKeyObj(3), out); }, "SELECT tbm.tbmkeyi"},
        {"tbm LoadByKey",
         [&] { return tbm->LoadByKey(tbmKeyObj(4), matrix); },
         "SELECT tbm.tbmkeyi",
         {},
         VESKNGERR_TBM_NOT_IN_DB},
        {"tbm DeleteByKty", [&] { return tbm->DeleteByKty(ktyKeyObj(3)); }, "DELETE FROM tbm WHERE tbmktykeyi = :1"},
        {"tbm LoadTemplateNames", [&] { return tbm->LoadTemplateNames(tbmKeyObj(4), out); },
         "SELECT vgbkeyi, vgbbezc FROM vgb, tbm WHERE tbmkeyi = :1"},
        {"tbf LoadFormatRow",
         [&] { return tbf->LoadFormatRow(tbfKeyObj(5, 2), format); },
         "SELECT tbf.tbfkeyi",
         {},
         VESKNGERR_TBF_NOT_IN_DB},
        {"tbf RenameFormatRows",
         [&] {
             // The key 5 belongs to the :1 of the WHERE clause and the name to the :2 of the SET
             // clause, although :2 comes first in the text.
             KeyNameData entry;
             entry._nKey = 5;
             entry._aName = ZTWString(u"Prices");
             return tbf->RenameFormatRows(entry);
         },
         "UPDATE /*+ INDEX(tbf pk_tbf) */ tbf SET tbfbezc = :2 WHERE tbfkeyi = :1"},
        {"tbf DeleteByTbm", [&] { return tbf->DeleteByTbm(tbmKeyObj(4)); },
         "DELETE /*+ NDEX(tbf tbftbmkeyi_FK) */ FROM tbf WHERE tbftbmkeyi = :1"},
        {"tbf DeleteByTemplate", [&] { return tbf->DeleteByTemplate(vgbKeyObj(9)); }, "DELETE FROM tbf"},
        {"tbf DeleteFormatRows", [&] { return tbf->DeleteFormatRows(tbfKeyObj(5, 0)); },
         "DELETE /*+ INDEX(tbf pk_tbf) */ FROM tbf WHERE tbfkeyi = :1"},
        {"szf LoadAll", [&] { return szf->LoadAll(out); }, "SELECT szf."},
    };
    mgrtest::ExpectFirstStatements(cursor, cases);
}

TEST_F(TableMatrixFormatMgrsTest, ManagersCloneOverTheSameRegistry) {
    mgrtest::ExpectClonesWithTheirIds({{tbm, 4993}, {tbf, 4992}, {szf, 4991}});
}

// The formats go first, then the matrix row, inside one bracket of the manager's own.
TEST_F(TableMatrixFormatMgrsTest, DeleteWithFormatsRunsBothDeletesInItsOwnTransaction) {
    // Nothing is queued, so both deletes succeed.
    ASSERT_EQ(tbm->DeleteWithFormats(tbmKeyObj(4)), 0);
    // Fatal on purpose: the checks below index statements 0 and 1, which would be out of bounds if
    // fewer had been sent.
    ASSERT_EQ(cursor.statements.size(), 2u);
    EXPECT_EQ(cursor.statements[0].sql, "DELETE /*+ NDEX(tbf tbftbmkeyi_FK) */ FROM tbf WHERE tbftbmkeyi = :1");
    EXPECT_EQ(cursor.statements[0].binds, (std::vector<std::string>{"int 4"}));
    // A search that may only start at position 0 returns 0 exactly when the text begins with this
    // prefix, so the rest of the WHERE clause is left open.
    EXPECT_EQ(cursor.statements[1].sql.rfind("DELETE FROM tbm WHERE ", 0), 0u) << cursor.statements[1].sql;
    EXPECT_EQ(cursor.statements[1].binds, (std::vector<std::string>{"int 4"}));
    // Exactly one pair: a bracket opened by either of the two deletes themselves would show up
    // here as further events.
    EXPECT_EQ(cursor.events, (std::vector<std::string>{"BEGIN", "COMMIT"}));
}

TEST_F(TableMatrixFormatMgrsTest, DeleteWithFormatsStopsAndRollsBackAtTheFirstFailure) {
    Reply failing;
    failing.executeError = 0x7002A;
    // The first statement sent takes this reply, which is the delete of the formats; its code
    // 0x7002A must come back to the caller unchanged.
    cursor.Queue(failing);
    EXPECT_EQ(tbm->DeleteWithFormats(tbmKeyObj(4)), 0x7002A);
    ASSERT_EQ(cursor.statements.size(), 1u) << "the matrix row must stay when its formats could not go";
    EXPECT_EQ(cursor.events, (std::vector<std::string>{"BEGIN", "ROLLBACK"}));
}

TEST_F(TableMatrixFormatMgrsTest, DeleteWithFormatsLeavesTheCallersTransactionOpen) {
    // Stands for a transaction the caller has already begun; setting the flag directly leaves the
    // event list empty.
    cursor.inTransaction = true;
    ASSERT_EQ(tbm->DeleteWithFormats(tbmKeyObj(4)), 0);
    EXPECT_EQ(cursor.statements.size(), 2u);
    // A COMMIT here would make the caller's earlier work permanent before the caller had decided
    // on it, and a ROLLBACK would discard it.
    EXPECT_TRUE(cursor.events.empty());
    EXPECT_TRUE(cursor.inTransaction);
}

} // namespace table_matrix_format_mgrs_test
