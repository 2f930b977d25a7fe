// The statements the managers of the transfer service, paginations, logos, media jobs and UI
// sets send, where their shape decides: the top-level logo links go by one single-table DELETE
// with a sub-select, folio labels and search texts travel only as bound values.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/ktyData.h"
#include "datamodel/pavData.h"
#include "managers/impl/ILlzMgr.h"
#include "managers/impl/ILvaMgr.h"
#include "managers/impl/IMjbMgr.h"
#include "managers/impl/IPagMgr.h"
#include "managers/impl/IUicMgr.h"
#include "managers/impl/IUntMgr.h"
#include "managers/sql/TextSearchSpec.h"
#include "tests/managers/support/OperationCases.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace service_table_mgrs_test {

class ServiceTableMgrsTest : public mgrtest::RegistryOnRecordingCursor {};

TEST_F(ServiceTableMgrsTest, StatementsOfTheirShape) {
    auto *llz = Manager<ILlzMgr>();
    auto *pag = Manager<IPagMgr>();
    auto *lva = Manager<ILvaMgr>();
    auto *mjb = Manager<IMjbMgr>();
    auto *uic = Manager<IUicMgr>();
    auto *unt = Manager<IUntMgr>();
    ASSERT_TRUE(llz && pag && lva && mjb && uic && unt);
    ZTObjArr out, clusters;
    TextSearchSpec search;
    search.mode = TextSearchSpec::StartsWith;
    search.text = ZTWString(u"50% O'B");
    search.active = 1;
    LBArray2 names;
    const std::vector<mgrtest::OperationCase> cases = {
        {"llz DeleteRootLinksByKty",
         [&] { return llz->DeleteRootLinksByKty(ktyKeyObj(7)); },
         "DELETE FROM llz WHERE (llzlgokeyi = 0 OR llzlgokeyi IS NULL ) AND llzsubkeyi IN ( SELECT lgokeyi FROM lgo "
         "WHERE lgoktykeyi = :1 )",
         {"int 7"}},
        {"pag LoadByPavFolio",
         [&] { return pag->LoadByPavFolio(pavKeyObj(5), ZTWString(u"O'B"), ZTWString(), 1, out); },
         "WHERE pagpavkeyi = :1 AND",
         {"int 5", "text 'O'B'"}},
        {"lva SearchLgoKeys",
         [&] { return lva->SearchLgoKeys(ktyKeyObj(3), clusters, search, out); },
         "AND lvabezc LIKE :2",
         {"int 3", "text '50\\% O'B%'"}},
        {"mjb LoadByBld",
         [&] { return mjb->LoadByBld(44, out); },
         "WHERE bldkeyi = :1 AND mjbbldkeyi = bldkeyi AND mjbbvns = bldvnrs",
         {"int 44"}},
        {"uic LoadKeysByType", [&] { return uic->LoadKeysByType(-3, out); }, "WHERE uictyps = :1", {"short -3"}},
        {"unt LoadKeyNamesByArt", [&] { return unt->LoadKeyNamesByArt(names, 2); }, "WHERE untarts = :1",
         {"short 2"}},
    };
    mgrtest::ExpectFirstStatements(cursor, cases);
    // Neither folio label nor search text is written into a statement.
    for (size_t i : {size_t(1), size_t(2)}) {
        cursor.statements.clear();
        cases[i].run();
        ASSERT_FALSE(cursor.statements.empty());
        for (const auto &statement : cursor.statements)
            EXPECT_EQ(statement.sql.find("O'B"), std::string::npos) << statement.sql;
    }
}

} // namespace service_table_mgrs_test
