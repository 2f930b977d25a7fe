// The manager frame on generated probe managers in a real registry: forwarding to the SQL class
// over the session's cursor and the registry's cache, the shared virtual operations, and the
// reference counting of the session lookup.
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kvtData.h"
#include "datamodel/stbData.h"
#include "managers/impl/ProbeKvtMgrImpl.h"
#include "managers/impl/ProbeStbMgrImpl.h"
#include "managers/registry/DataModelFactory.h"
#include "tests/managers/support/FakeSession.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mgr_impl_frame_test {

using mgrtest::FakeSession;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;

// The full text matters: it is the key under which the first test sets its reply and also the
// exact statement it expects to be recorded.
const std::string kSelectAll = "SELECT stb.stbkeyi, stb.stbnumi, stb.stbbezc, stb.stbcoli FROM stb ORDER BY stbkeyi";

// Two probe managers are registered next to the regular ones: stb works with the registry's cache,
// kvt is given the registry alone. An operation finds the session through the registry and runs
// its SQL class on that session's cursor, so the tests watch the cursor's statements, the cache's
// row count and the session's reference count. SetUp must create the managers and install the
// session before an operation is run.
class MgrImplFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0);
        session = new FakeSession(&cursor);
        ASSERT_EQ(mgrtest::InstallSession(factory, session), 0);
        stb = new ProbeStbMgrImpl(&factory, factory.GetCache());
        ASSERT_EQ(factory.RegisterManager(stb->GetClassId(), stb), 0);
        kvt = new ProbeKvtMgrImpl(&factory);
        ASSERT_EQ(factory.RegisterManager(kvt->GetClassId(), kvt), 0);
    }

    // Declared before the factory and therefore destroyed after it, because the session handed to
    // the registry keeps the address of this cursor.
    RecordingCursor cursor;
    DataModelFactory factory;
    FakeSession *session = nullptr;
    ProbeStbMgrImpl *stb = nullptr;
    ProbeKvtMgrImpl *kvt = nullptr;
};

TEST_F(MgrImplFrameTest, OperationsRunTheSqlClassOnTheSessionCursorAndTheRegistrysCache) {
    // The values follow the select list: stbkeyi 1, stbnumi 10, stbbezc "a", stbcoli 0.
    cursor.On(kSelectAll, Reply{{Row{int64_t(1), int64_t(10), std::string("a"), int64_t(0)}}});
    auto *mgr = static_cast<IProbeStbMgr *>(factory.GetManager(IProbeStbMgr::kInterfaceId));
    ASSERT_EQ(mgr, stb);
    ZTObjArr rows;
    ASSERT_EQ(mgr->LoadAll(rows), 0);
    EXPECT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(cursor.Texts(), std::vector<std::string>{kSelectAll});
    EXPECT_EQ(factory.GetCache()->GetCount(), 1);

    // The operation built without the cache, and one that runs another table's class.
    factory.ClearCache();
    ASSERT_EQ(mgr->LoadAllUncached(rows), 0);
    EXPECT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(factory.GetCache()->GetCount(), 0);
    kvtData row;
    // No reply is set up for this read, so it reports a missing row, with the same code as
    // LoadByKey of the kvt manager in the next test.
    EXPECT_EQ(mgr->LoadKvt(kvtKeyObj(3), row), 0xE001B);

    int32_t echoed = 0;
    EXPECT_EQ(mgr->Echo(17, echoed), 0);
    EXPECT_EQ(echoed, 17);
    ZTKeyValueMap counts; // a type declared in the data for a hand-written operation
    EXPECT_EQ(mgr->CountColours(counts), 0);
    EXPECT_EQ(counts.GetKeys().GetCount(), 1);

    // Every lookup of the session gives its reference back.
    EXPECT_EQ(session->lookups, 3);
    EXPECT_EQ(session->GetCount(), 0);
    // Gives back the reference that GetManager added.
    mgr->Release();
}

TEST_F(MgrImplFrameTest, FactoryOnlyManagersRunTheirSqlClassWithoutTheCache) {
    // The cache gets a row under the very key that is read below. A manager using the cache would
    // return 0 without a statement; here the read goes to the cursor, which has no row.
    kvtData cached;
    cached.kvtkeyi = 3;
    cached.kvtktykeyi = 1;
    ASSERT_EQ(factory.GetCache()->Add(kvtKeyObj(3), cached.Clone()), 0);
    kvtData row;
    EXPECT_EQ(kvt->LoadByKey(kvtKeyObj(3), row), 0xE001B) << "the cached row is not looked at";
    EXPECT_EQ(cursor.statements.size(), 1u);
}

TEST_F(MgrImplFrameTest, WithoutASessionReadsAnswerEmptyAndWritesReportNoConnection) {
    // This registry has its managers but no session, so there is no cursor to run on.
    DataModelFactory detached;
    ASSERT_EQ(detached.CreateManagers(ZTWString(u"VESK CS")), 0);
    ProbeStbMgrImpl mgr(&detached, detached.GetCache());
    // Starts with one element, so that the count of 0 shows the failed read emptied the list.
    ZTObjArr rows(stbData{});
    EXPECT_EQ(mgr.LoadAll(rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    // A read without a session looks like a read that found nothing, but a write has to report the
    // error, or the caller would believe the row was stored.
    EXPECT_EQ(mgr.Insert(stbData{}), ZTErr::SQL_DISCON);
    // Without a registry there is nowhere to look for the session; a read still ends the same way.
    ProbeStbMgrImpl orphan(nullptr, nullptr);
    EXPECT_EQ(orphan.LoadAll(rows), 0);
    EXPECT_EQ(orphan.QueryInterface(IDataBaseMgr::kInterfaceId), nullptr);
}

TEST_F(MgrImplFrameTest, SharedSlotsHashCompareCloneLookupAndCounting) {
    // The three hash functions return the class id, so a manager and its clone share a hash
    // although they are not equal.
    EXPECT_EQ(stb->Hash(), 5091);
    EXPECT_EQ(stb->Hash64(), 5091);
    EXPECT_EQ(stb->HashValue(), 5091);
    EXPECT_TRUE(stb->IsEqual(*stb));

    ZTObject *copy = stb->Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetClassId(), 5091);
    EXPECT_EQ(copy->GetCount(), 0);
    EXPECT_FALSE(stb->IsEqual(*copy));
    // Two different objects have a fixed order between them, whichever side asks. The test checks
    // the opposite signs and that the result is not 0, not which one comes first.
    EXPECT_EQ(stb->Compare(*copy), -copy->Compare(*stb));
    EXPECT_NE(stb->Compare(*copy), 0);
    ZTUnknown *registered = factory.GetManager(5091);
    EXPECT_EQ(registered, stb) << "a clone is not registered";
    registered->Release();
    // The clone works over the same registry and cache.
    ZTObjArr rows;
    EXPECT_EQ(static_cast<IProbeStbMgr *>(copy)->LoadAll(rows), 0);
    EXPECT_EQ(cursor.statements.size(), 1u);
    // The clone has a count of 0 and is not in the registry, so the test has to delete it.
    delete copy;
    EXPECT_EQ(kvt->Clone(), nullptr) << "a manager without clone";

    // The manager passes the request on and finds the session. The caller receives a counted
    // reference, hence the 1 below and the Release.
    ZTUnknown *found = stb->QueryInterface(IDataBaseMgr::kInterfaceId);
    EXPECT_EQ(found, session);
    EXPECT_EQ(session->GetCount(), 1);
    found->Release();
    EXPECT_EQ(stb->QueryInterface(4995), nullptr);

    // Release does not return the count but whether it is 0 afterwards. After the two AddRef calls
    // below the count is 2: the first Release leaves 1 and returns 0, the second leaves 0 and
    // returns 1.
    EXPECT_EQ(stb->Release(), 1) << "a count of 0 stays 0";
    EXPECT_EQ(stb->GetCount(), 0);
    stb->AddRef();
    stb->AddRef();
    EXPECT_EQ(stb->Release(), 0);
    EXPECT_EQ(stb->Release(), 1);
    EXPECT_EQ(factory.GetManager(5091), stb) << "released managers stay registered";
}

} // namespace mgr_impl_frame_test
