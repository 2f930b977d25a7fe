// The template-data, folder, thumbnail and assignment managers in a registry over the recording
// cursor: every operation runs its class method with the caller's arguments (seen in the
// statement it sends and its binds), and the assignment manager has no clone.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/kvtData.h"
#include "datamodel/rafData.h"
#include "datamodel/tczData.h"
#include "datamodel/thiData.h"
#include "datamodel/thnData.h"
#include "datamodel/tvdData.h"
#include "datamodel/vgbData.h"
#include "managers/impl/ITczMgr.h"
#include "managers/impl/IThiMgr.h"
#include "managers/impl/IThnMgr.h"
#include "managers/impl/ITvdMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/OperationCases.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace template_part_mgrs_test {

// Drives four managers through the registry and compares the statements they send with expected
// text and binds. Most operations sit in one table of cases, while behaviour that sends no
// statement at all has tests of its own: an insert without a template and a load for an empty
// object list. The pointers are set in SetUp and shared by all tests, each of which gets a fresh
// fixture from gtest.
class TemplatePartMgrsTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    void SetUp() override {
        RegistryOnRecordingCursor::SetUp();
        if (HasFatalFailure())
            return;
        tvd = Manager<ITvdMgr>();
        thi = Manager<IThiMgr>();
        thn = Manager<IThnMgr>();
        tcz = Manager<ITczMgr>();
        ASSERT_NE(tvd, nullptr);
        ASSERT_NE(thi, nullptr);
        ASSERT_NE(thn, nullptr);
        ASSERT_NE(tcz, nullptr);
    }

    ITvdMgr *tvd = nullptr;
    IThiMgr *thi = nullptr;
    IThnMgr *thn = nullptr;
    ITczMgr *tcz = nullptr;
};

TEST_F(TemplatePartMgrsTest, OperationsRunTheirClassMethods) {
    ZTObjArr out;
    tvdData tvdRow;
    thiData thiRow;
    thnData thnRow;
    tczData tczRow;
    ZTKeyArr objects;
    // One key is needed to see the IN clause, because the same load with an empty list sends
    // nothing.
    objects.Add(31);
    // Given twice to LoadByTypeObjsKavs: with both lists empty, the type stays as the only
    // condition and "short 4" as the only bind.
    ZTKeyArr none;
    // An entry holds a name, the call, a piece of the SQL, the binds and, where it is not plain
    // success, the return code. The piece may lie anywhere in the statement, as "kyp" or "FROM
    // tvd" do, and empty braces leave the binds unchecked. The last argument of the two folder
    // loads by template chooses the range: 0 adds the condition that the parent is 0 or null, 1
    // leaves it out.
    const std::vector<mgrtest::OperationCase> cases = {
        {"tvd LoadByVgb", [&] { return tvd->LoadByVgb(vgbKeyObj(9), out); }, "WHERE tvdvgbkeyi = :1", {"int 9"}},
        {"tvd LoadKeysByVgb",
         [&] { return tvd->LoadKeysByVgb(vgbKeyObj(9), out); },
         "WHERE tvdvgbkeyi = :1",
         {"int 9"}},
        {"tvd LoadByKey",
         [&] { return tvd->LoadByKey(tvdKeyObj(9, 2), tvdRow); },
         "FROM tvd",
         {"int 9", "int 2"},
         VESKNGERR_TVD_NOT_IN_DB},
        {"tvd DeleteByVgb",
         [&] { return tvd->DeleteByVgb(vgbKeyObj(9)); },
         "DELETE FROM tvd WHERE tvdvgbkeyi = :1",
         {"int 9"}},
        {"thi LoadByParent", [&] { return thi->LoadByParent(thiKeyObj(4), out); }, "WHERE thithikeyi = :1", {"int 4"}},
        {"thi LoadByVgb top folders",
         [&] { return thi->LoadByVgb(vgbKeyObj(9), out, 0); },
         "WHERE thivgbkeyi = :1 AND ( thithikeyi = 0 OR thithikeyi IS NULL )",
         {"int 9"}},
        {"thi LoadKeysByVgb every folder",
         [&] { return thi->LoadKeysByVgb(vgbKeyObj(9), out, 1); },
         "WHERE thivgbkeyi = :1 ",
         {"int 9"}},
        {"thi LoadByKey",
         [&] { return thi->LoadByKey(thiKeyObj(4), thiRow); },
         "FROM thi",
         {"int 4"},
         VESKNGERR_THI_NOT_IN_DB},
        {"thi DeleteByVgb",
         [&] { return thi->DeleteByVgb(vgbKeyObj(9)); },
         "DELETE FROM thi WHERE thivgbkeyi = :1",
         {"int 9"}},
        {"thn LoadByKey",
         [&] { return thn->LoadByKey(thnKeyObj(31, 4, 0), thnRow); },
         "FROM thn",
         {},
         VESKNGERR_THN_NOT_IN_DB},
        {"thn LoadByTypeObjsKavs",
         [&] { return thn->LoadByTypeObjsKavs(4, none, none, out); },
         "WHERE thntyps = :1",
         {"short 4"}},
        {"thn LoadKypThumbsByVgb", [&] { return thn->LoadKypThumbsByVgb(vgbKeyObj(9), out); }, "kyp", {}},
        {"thn LoadRkpThumbsByVgb", [&] { return thn->LoadRkpThumbsByVgb(vgbKeyObj(9), out); }, "rkp", {}},
        {"thn DeleteRkpThumbsByRaf",
         [&] { return thn->DeleteRkpThumbsByRaf(rafKeyObj(12)); },
         "DELETE FROM thn WHERE thntyps = :1 AND thnobjkeyi IN (SELECT rkpkeyi FROM rkp WHERE rkprafkeyi = ",
         {}},
        {"tcz LoadByCobList",
         [&] { return tcz->LoadByCobList(objects, 0, out); },
         "WHERE tcztyps = 180 AND tczcobkeyi IN ",
         {}},
        {"tcz LoadByVgb", [&] { return tcz->LoadByVgb(vgbKeyObj(9), out); }, "tcztyps = 320", {"int 9"}},
        {"tcz LoadByCob",
         [&] { return tcz->LoadByCob(komKeyObj(31, 0), out); },
         "WHERE tczcobkeyi = :1 AND tcztyps = 180",
         {"int 31"}},
    };
    mgrtest::ExpectFirstStatements(cursor, cases);
}

// Template variant rows without a template are refused before the database is touched.
TEST_F(TemplatePartMgrsTest, InsertsWithoutTemplateAreRefused) {
    tvdData row;
    // Only the template key is left unset, so the refusal can't come from a row that is empty
    // altogether.
    row.tvdkvtkeyi = 2;
    ZTObjArr keys;
    EXPECT_EQ(tvd->InsertChecked(row), VESKNGERR_VGB_NOT_IN_DB);
    // This variant hands back the new key through the array, which must stay empty when the row is
    // refused.
    EXPECT_EQ(tvd->InsertReturningKey(row, keys), VESKNGERR_VGB_NOT_IN_DB);
    EXPECT_TRUE(cursor.statements.empty());
    EXPECT_EQ(keys.GetCount(), 0);
}

TEST_F(TemplatePartMgrsTest, EmptyObjectListReadsNothing) {
    ZTObjArr out;
    ZTKeyArr none;
    // An empty list is a valid request with an empty result, not an error. Going on would build an
    // IN clause without values, which is not valid SQL in Oracle.
    EXPECT_EQ(tcz->LoadByCobList(none, 7, out), 0);
    EXPECT_TRUE(cursor.statements.empty());
    EXPECT_EQ(out.GetCount(), 0);
}

TEST_F(TemplatePartMgrsTest, OnlyTheAssignmentManagerHasNoClone) {
    // Callers that clone managers generically have to expect null here. That is also why tcz is
    // missing from the clone list below and has its id checked directly.
    EXPECT_EQ(tcz->Clone(), nullptr);
    EXPECT_EQ(tcz->HashValue(), 4994);
    mgrtest::ExpectClonesWithTheirIds({{tvd, 5002}, {thi, 4996}, {thn, 4997}});
}

} // namespace template_part_mgrs_test
