// The table-matrix manager on the demo database: the matrices of a project type are read once,
// names and matrices come from the cache, and creations, changes and deletions reach the
// database before the cache follows them.
#include "base/core/value/LBObjArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTWStringWR.h"
#include "datamodel/ktyData.h"
#include "datamodel/tbmData.h"
#include "datamodel/vgbData.h"
#include "managers/impl/ITableMatrixMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace table_matrix_mgr_test {

using demosession::BackEnd;
using demosession::S;
using demosession::W;

// Adds one manager pointer to the logged-in session. The manager caches the matrices of one
// project type at a time, so each test calls LoadProjectType before asking for anything else.
class TableMatrixMgrTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        // The reference obtained here is held for the whole test and given back in TearDown.
        matrices = static_cast<ITableMatrixMgr *>(factory->GetManager(ITableMatrixMgr::kInterfaceId));
        ASSERT_NE(matrices, nullptr);
    }
    void TearDown() override {
        // TearDown also runs when SetUp stopped early, for instance on a failed login, and then
        // the pointer is still null. The release comes before the base class ends the session.
        if (matrices)
            matrices->Release();
        DemoSession::TearDown();
    }

    ITableMatrixMgr *matrices = nullptr;
};

// A set is used because the order of the names does not matter here; equal names would collapse
// into one.
std::set<std::string> Names(const LBObjArr &list) {
    std::set<std::string> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.insert(S(list.GetName(i)));
    return out;
}

TEST_F(TableMatrixMgrTest, NamesByKindFromTheCache) {
    ASSERT_EQ(matrices->LoadProjectType(ktyKeyObj(1)), 0) << log.All();
    EXPECT_EQ(matrices->GetProjectType().ktykeyi, 1);
    EXPECT_EQ(matrices->GetMatrixCount(), 2);
    LBObjArr names;
    // Kind -1 selects matrices of every kind, while kind 1 below leaves only matrix 91. The list
    // is refilled by each call.
    ASSERT_EQ(matrices->GetMatrixNames(-1, names), 0);
    EXPECT_EQ(Names(names), (std::set<std::string>{"Price table", "Feature grid"}));
    ASSERT_EQ(matrices->GetMatrixNames(1, names), 0);
    ASSERT_EQ(names.GetCount(), 1);
    // Each name carries the key of its matrix as its data set, which is how a caller gets from a
    // chosen name to the matrix.
    EXPECT_EQ(static_cast<const tbmKeyObj *>(names.GetDataSet(0))->tbmkeyi, 91);

    // Read once: rows gone from the table are still answered until the project type changes.
    Sql("DELETE FROM tbm");
    // Asking for the project type already loaded does not read again, so the count stays 2
    // although the table is now empty.
    ASSERT_EQ(matrices->LoadProjectType(ktyKeyObj(1)), 0);
    EXPECT_EQ(matrices->GetMatrixCount(), 2);
    ZTWString name;
    ASSERT_EQ(matrices->GetMatrixName(tbmKeyObj(90), name), 0);
    EXPECT_EQ(S(name), "Price table");
    // Another project type replaces the cached matrices, so matrix 90 is no longer found even by
    // its key.
    ASSERT_EQ(matrices->LoadProjectType(ktyKeyObj(2)), 0);
    EXPECT_EQ(matrices->GetMatrixCount(), 0);
    EXPECT_EQ(matrices->GetMatrixName(tbmKeyObj(90), name), VESKNGERR_TBM_NOTFOUND);
    // The string held Price table before the failed call, so a failure clears the output.
    EXPECT_EQ(S(name), "");
}

TEST_F(TableMatrixMgrTest, TemplatesThatUseAMatrix) {
    ASSERT_EQ(matrices->LoadProjectType(ktyKeyObj(1)), 0);
    LBObjArr names;
    ASSERT_EQ(matrices->GetTemplateNames(tbmKeyObj(90), names), 0) << log.All();
    ASSERT_EQ(names.GetCount(), 1);
    EXPECT_EQ(S(names.GetName(0)), "Flyer A4");
    EXPECT_EQ(static_cast<const vgbKeyObj *>(names.GetDataSet(0))->vgbkeyi, 20);
    // Matrix 90 is used by the one template found above; matrix 91 has none.
    EXPECT_EQ(matrices->IsMatrixUsed(tbmKeyObj(90)), 1);
    EXPECT_EQ(matrices->IsMatrixUsed(tbmKeyObj(91)), 0);
}

TEST_F(TableMatrixMgrTest, CreateChangeAndDeleteReachTheDatabase) {
    ASSERT_EQ(matrices->LoadProjectType(ktyKeyObj(1)), 0);
    ZTWString cells = W("A1;B2;C3");
    // The wrapper is built on the address of the string, so the string has to outlive it.
    ZTWStringWR matrix(&cells);
    tbmKeyObj key;
    ASSERT_EQ(matrices->CreateMatrix(W("Stock list"), 0, matrix, key), 0) << log.All();
    EXPECT_GT(key.tbmkeyi, 9000);
    EXPECT_EQ(matrices->GetMatrixCount(), 3);
    const std::string where = " FROM tbm WHERE tbmkeyi = " + std::to_string(key.tbmkeyi);
    // The trailing 1 is the project type key. CreateMatrix is not given one, so it comes from the
    // type loaded before.
    EXPECT_EQ(Text("SELECT tbmbezc || tbmktykeyi" + where), "Stock list1");

    ZTWString read;
    // Reads write through this wrapper into the string, which is why the second GetMatrix below
    // changes the same variable.
    ZTWStringWR into(&read);
    ASSERT_EQ(matrices->GetMatrix(key, into), 0);
    EXPECT_EQ(S(read), "A1;B2;C3");

    // The display kind stays what it was, whatever is asked.
    ZTWString changed = W("D4");
    ZTWStringWR other(&changed);
    // Changes the row behind the manager's back: the table now says 1 while the cache still holds
    // 0. The update writes the cached value again, so the query below gives Stock0 and not Stock1.
    Sql("UPDATE tbm SET tbmtdis = 1 WHERE tbmkeyi = " + std::to_string(key.tbmkeyi));
    ASSERT_EQ(matrices->UpdateMatrix(key, W("Stock"), other), 0) << log.All();
    EXPECT_EQ(Text("SELECT tbmbezc || tbmtdis" + where), "Stock0");
    ZTWString name;
    ASSERT_EQ(matrices->GetMatrixName(key, name), 0);
    EXPECT_EQ(S(name), "Stock");
    ASSERT_EQ(matrices->GetMatrix(key, into), 0);
    EXPECT_EQ(S(read), "D4");

    // The matrix goes with the formats that use it.
    ASSERT_EQ(matrices->DeleteMatrix(tbmKeyObj(90)), 0) << log.All();
    // Rows in tbf refer to the matrix by key and must not be left behind.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM tbf WHERE tbftbmkeyi = 90"), "0");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM tbm WHERE tbmkeyi = 90"), "0");
    // Two at the start, one created, one deleted.
    EXPECT_EQ(matrices->GetMatrixCount(), 2);
    // Once deleted, the key is refused alike for reading, changing and deleting again.
    EXPECT_EQ(matrices->GetMatrix(tbmKeyObj(90), into), VESKNGERR_TBM_NOTFOUND);
    EXPECT_EQ(matrices->UpdateMatrix(tbmKeyObj(90), W("x"), other), VESKNGERR_TBM_NOTFOUND);
    EXPECT_EQ(matrices->DeleteMatrix(tbmKeyObj(90)), VESKNGERR_TBM_NOTFOUND);
}

} // namespace table_matrix_mgr_test
