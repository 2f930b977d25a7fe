// The element manager's scope updates through the registry made at login: the changed fields go
// to the element and the variants of their scopes in one transaction on the session cursor, and
// the fields carried into the reference catalogue are read first.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/proData.h"
#include "managers/impl/IProMgr.h"
#include "managers/config/ScopeFields.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pro_mgr_scopes_test {

class ProMgrScopesTest : public mgrtest::RegistryOnRecordingCursor {};

TEST_F(ProMgrScopesTest, ChangedFieldsAndReferencesRunTheElementClassOnTheSessionCursor) {
    IProMgr *mgr = Manager<IProMgr>();
    ASSERT_NE(mgr, nullptr);
    proData row;
    row.prokeyi = 3;
    row.prokavkeyi = 30;
    row.prorefs = 1;
    ScopeFields own(0);
    own.AddColumn(11);
    ScopeFields catalogue(2);
    catalogue.AddColumn(27);
    ZTObjArr scopes;
    scopes.Add(own);
    scopes.Add(catalogue);
    int32_t count = 0;
    ASSERT_EQ(mgr->UpdateChanged(row, scopes, 0, count), 0);
    EXPECT_EQ(count, 2);
    ASSERT_EQ(cursor.statements.size(), 2u);
    EXPECT_NE(cursor.statements[0].sql.find("AND provnrs = :"), std::string::npos);
    EXPECT_NE(cursor.statements[1].sql.find("WHERE prokeyi = :1"), std::string::npos);
    EXPECT_EQ(cursor.events, (std::vector<std::string>{"BEGIN", "COMMIT"}));

    // A conflict of the own row is the manager's answer unchanged.
    mgrtest::Reply none;
    none.rowsAffected = 0;
    cursor.Queue(none);
    EXPECT_EQ(mgr->UpdateChanged(row, scopes, 0, count), VESKNGERR_PRO_VERSDIFF);

    cursor.statements.clear();
    ASSERT_EQ(mgr->UpdateReferenced(row, scopes), 0);
    ASSERT_EQ(cursor.statements.size(), 1u); // no referenced element found
    EXPECT_NE(cursor.statements[0].sql.find("( prokatkeyi, prokavkeyi, provf4c, provf3c ) IN"), std::string::npos);
    EXPECT_EQ(cursor.statements[0].binds, (std::vector<std::string>{"int 3", "int 30"}));
}

} // namespace pro_mgr_scopes_test
