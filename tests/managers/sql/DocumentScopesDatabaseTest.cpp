// The document's scoped update run for real on the stand-in Oracle client: its own row under
// the version guard (or forced), the scope-2 columns in every variant row of the document.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "managers/config/ScopeFields.h"
#include "managers/sql/SimpleDokMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/ScopeCataloguesDatabase.h"

#include <gtest/gtest.h>

namespace document_scopes_database_test {

class DocumentScopesDatabaseTest : public scope_catalogues::ScopeCataloguesDatabase {
protected:
    void SetUp() override {
        ScopeCataloguesDatabase::SetUp();
        if (HasFatalFailure())
            return;
        for (int32_t variant : {101, 102, 103}) {
            dokData d;
            d.dokkeyi = 1;
            d.dokkavkeyi = variant;
            d.dokkatkeyi = 10;
            Put(d);
        }
        dokData other;
        other.dokkeyi = 2;
        other.dokkavkeyi = 101;
        Put(other);
    }
    static ZTObjArr Scopes() {
        ScopeFields own(0);
        own.AddColumn(10); // dokbenc
        ScopeFields everyVariant(2);
        everyVariant.AddColumn(14); // dokvf1c
        ZTObjArr scopes;
        scopes.Add(own);
        scopes.Add(everyVariant);
        return scopes;
    }
};

TEST_F(DocumentScopesDatabaseTest, OwnRowUnderItsVersionThenEveryVariantOfTheDocument) {
    SimpleDokMgr mgr(cursor.get(), nullptr);
    dokData row;
    ASSERT_EQ(mgr.LoadByKey(dokKeyObj(1, 101), row), 0) << m_log.All();
    row.dokbenc = ZTWString(u"mine");
    row.dokvf1c = ZTWString(u"all");
    const ZTObjArr scopes = Scopes();
    int32_t count = 0;
    ASSERT_EQ(mgr.UpdateByScopes(row, scopes, 0, count), 0) << m_log.All();
    EXPECT_EQ(count, 1 + 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dok WHERE dokbenc = 'mine'"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dok WHERE dokkeyi = 1 AND dokvf1c = 'all'"), 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dok WHERE dokkeyi = 2 AND dokvf1c = 'all'"), 0);
    EXPECT_EQ(Count("SELECT dokvnrs FROM dok WHERE dokkeyi = 1 AND dokkavkeyi = 101"), 2);
    EXPECT_EQ(Count("SELECT dokvnrs FROM dok WHERE dokkeyi = 1 AND dokkavkeyi = 103"), 1);

    // Someone else changed it since: nothing is written and the count stays 0.
    row.dokvf1c = ZTWString(u"late");
    EXPECT_EQ(mgr.UpdateByScopes(row, scopes, 0, count), VESKNGERR_DOK_VERSDIFF);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dok WHERE dokvf1c = 'late'"), 0);
    // Forced, the row is written whatever its version.
    ASSERT_EQ(mgr.UpdateByScopes(row, scopes, 1, count), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dok WHERE dokvf1c = 'late'"), 3);
    row.dokkeyi = 9;
    EXPECT_EQ(mgr.UpdateByScopes(row, scopes, 1, count), ZTErr::SQL_NOUPD);
}

} // namespace document_scopes_database_test
