// The component manager in a real registry over the recording cursor: found under its
// interface id, each operation runs its class method on the session cursor, the load by key
// reads the database with the flag set and cleared, and no clone.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dokData.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"
#include "datamodel/proData.h"
#include "managers/impl/IKomMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/KomPoliInfoArr.h"
#include "managers/sql/KomPredecessorInfoArr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/FakeSession.h"
#include "tests/managers/support/RecordingCursor.h"

#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kom_mgr_impl_test {

using mgrtest::FakeSession;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;

// The component manager is looked up once per test and run against a recording cursor. One test
// goes through a table of operations and compares the beginning of the first statement; the other
// queues a row and loads the same key repeatedly to see that the database is asked each time.
// Replies have to be queued before the load that reads them.
class KomMgrImplTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    void SetUp() override {
        RegistryOnRecordingCursor::SetUp();
        // Without this return a failed base setup would be followed by a lookup in a registry that
        // may not exist yet.
        if (HasFatalFailure())
            return;
        mgr = Manager<IKomMgr>();
        ASSERT_NE(mgr, nullptr);
    }

    IKomMgr *mgr = nullptr;
};

TEST_F(KomMgrImplTest, OperationsRunTheirClassMethods) {
    ZTObjArr out;
    ZTObjArr other;
    ZTObjArr elements;
    // The two info loads take element keys from this list; it holds one so that they have
    // something to query.
    elements.Add(proKeyObj(5, 7));
    int32_t count = 0;
    KomPredecessorInfoArr infos;
    KomPoliInfoArr polis;
    struct Case {
        const char *name;
        std::function<int32_t()> run;
        std::string start;
        // No row sets this, so the operations are all expected to succeed, even though no rows are
        // queued for them.
        int32_t rc = 0;
    };
    const std::vector<Case> cases = {
        {"LoadVariantsByKey", [&] { return mgr->LoadVariantsByKey(komKeyObj(60, 7), out); }, "SELECT kom.komkeyi"},
        {"CountByKyp", [&] { return mgr->CountByKyp(kypKeyObj(9, 0), count); }, "SELECT COUNT(*) FROM kom"},
        {"UnplaceByDok", [&] { return mgr->UnplaceByDok(dokKeyObj(50, 7)); }, "UPDATE kom SET komplas = 2"},
        {"LoadPredecessorInfos", [&] { return mgr->LoadPredecessorInfos(elements, infos); },
         "SELECT /*+ Ordered */ copykom.komkeyi"},
        {"LoadPoliInfos", [&] { return mgr->LoadPoliInfos(elements, polis); }, "SELECT cur.komkeyi"},
        {"LoadPlacedKeysByDok", [&] { return mgr->LoadPlacedKeysByDok(dokKeyObj(50, 7), out, other); },
         "SELECT komkeyi, komkavkeyi, prokeyi"},
        {"LoadCounterparts", [&] { return mgr->LoadCounterparts(60, 1, 9, ZTString(), out); }, "SELECT komkeyi"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cursor.statements.clear();
        EXPECT_EQ(c.run(), c.rc);
        // Ends the test when nothing was sent, since the next line reads the first statement.
        ASSERT_FALSE(cursor.statements.empty());
        EXPECT_EQ(cursor.statements[0].sql.rfind(c.start, 0), 0u) << cursor.statements[0].sql;
    }
    // Asking this manager for a clone gives null, so it can be used only through the registered
    // object.
    EXPECT_EQ(mgr->Clone(), nullptr);
}

// With the flag set or cleared the component is read from the database, the same row each time.
TEST_F(KomMgrImplTest, LoadByKeyReadsTheDatabaseEitherWay) {
    // The second 0 matters: by then the component has been read twice, so a result kept from an
    // earlier pass would show up as a missing statement.
    for (int32_t uncached : {0, 1, 0}) {
        SCOPED_TRACE(uncached);
        // The row is as wide as komData has columns; only the two key cells are filled, with 60
        // and 7.
        Row row(static_cast<size_t>(komData().ColumnCount()));
        row[0] = int64_t{60};
        row[1] = int64_t{7};
        cursor.Queue(Reply{{row}});
        // This empties the recording only. The reply queued just before stays and answers the load
        // below.
        cursor.statements.clear();
        // A new object in each pass, so the key 60 checked below cannot be left over from the pass
        // before.
        komData loaded;
        ASSERT_EQ(mgr->LoadByKey(komKeyObj(60, 7), loaded, uncached), 0);
        EXPECT_EQ(loaded.komkeyi, 60);
        // Exactly one statement per pass: none would mean an answer from memory, two a repeated
        // read.
        EXPECT_EQ(cursor.statements.size(), 1u);
    }
}

} // namespace kom_mgr_impl_test
