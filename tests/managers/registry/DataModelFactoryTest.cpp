// The manager registry: creation from the registration list, lookups with reference counts,
// double registration, release in ascending interface id, the object cache it owns, and the
// keyed object store it is built on.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/stbData.h"
#include "db/ClassKeyObj.h"
#include "managers/impl/IProbeKvtMgr.h"
#include "managers/impl/IProbeStbMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "managers/registry/RegistrationList.h"
#include "platform/sys/Memory.h"

#include "tests/managers/support/FakeSession.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace data_model_factory_test {

// A registered object that notes its deletion and what it could still find at that moment.
class DyingMgr : public ZTUnknown {
public:
    // The factory and the log are borrowed and used again in the destructor, so both have to
    // outlive the manager.
    DyingMgr(int32_t id, DataModelFactory *factory, std::vector<std::string> *log)
        : m_id(id), m_factory(factory), m_log(log) {}
    // Writes one log line per deletion: the manager's own id first, then each probed id that the
    // registry still finds. The line shows both the order of deletion and what a manager can still
    // reach while it dies.
    ~DyingMgr() override {
        std::string line = std::to_string(m_id);
        // These are the ids the release test registers. Probing them in ascending order keeps the
        // text of a line independent of the order of registration.
        for (int32_t other : {4600, 4691, 4995, 5095}) {
            if (ZTUnknown *found = m_factory->GetManager(other)) {
                line += " " + std::to_string(other);
                // GetManager took a reference for the probe; giving it back leaves the other
                // managers' counts as they were.
                found->Release();
            }
        }
        m_log->push_back(line);
    }
    int32_t GetClassId() const override { return m_id; }
    ZTObject *Clone() const override { return nullptr; }
    int32_t HashValue() const override { return m_id; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }

private:
    int32_t m_id;
    DataModelFactory *m_factory;
    std::vector<std::string> *m_log;
};

// Accepts every object and orders them by their hash values.
class ById : public ZTSelector2 {
public:
    int32_t Match(const ZTObject *) const override { return 1; }
    // A negative result puts a first, so Select lists ascending hash values. The subtraction needs
    // values whose difference fits int32_t, which the small ids of these tests do.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override { return a->HashValue() - b->HashValue(); }
};

// Walks the whole registration list and checks each entry against the registry, then compares the
// totals, so a missing manager and an extra one both show.
TEST(DataModelFactoryTest, CreateManagersMakesEveryImplementedEntryOfTheListAndOnlyThose) {
    DataModelFactory factory;
    EXPECT_EQ(factory.GetManager(4789), nullptr) << "nothing before the creation";
    // Construction alone makes the factory the current one; the registry and the cache come only
    // with CreateManagers.
    EXPECT_EQ(DataModelFactory::GetCurrent(), &factory);
    ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0);
    ASSERT_NE(factory.GetCache(), nullptr);
    EXPECT_EQ(factory.GetCache()->GetBucketCount(), 4093);
    ASSERT_NE(factory.GetRegistry(), nullptr);
    EXPECT_EQ(factory.GetRegistry()->GetClassId(), 4627);
    EXPECT_EQ(factory.GetRegistry()->GetName(), ZTWString(u"DM_IINTERFACEMGR_ID"));

    // The size is pinned, so adding or removing a list entry means changing this number too.
    ASSERT_EQ(kRegistrationCount, 230);
    int32_t made = 0;
    for (int32_t i = 0; i < kRegistrationCount; ++i) {
        const RegistrationEntry &e = kRegistration[i];
        ZTUnknown *found = factory.GetManager(e.interfaceId);
        // An entry without a make function is passed over by the creation: it is no error, and its
        // id stays unknown to the registry.
        if (!e.make) {
            EXPECT_EQ(found, nullptr) << e.implementation;
            continue;
        }
        ++made;
        ASSERT_NE(found, nullptr) << e.implementation;
        EXPECT_EQ(found->GetClassId(), e.interfaceId) << e.implementation;
        // The one reference is this lookup's. Being held by the registry does not count, so an
        // unused manager stands at 0.
        EXPECT_EQ(found->GetCount(), 1) << e.implementation;
        found->Release();
    }
    // The registry's GetCount is the number of managers it holds. Equality with the entries made
    // rules out managers registered from outside the list.
    EXPECT_EQ(factory.GetRegistry()->GetCount(), made);
    // The first and the last entry pin the ends of the list, since the loop above would accept any
    // order.
    EXPECT_EQ(kRegistration[0].interfaceId, 4789);
    EXPECT_EQ(kRegistration[kRegistrationCount - 1].interfaceId, 4829);
    // Ids that nobody registers, and the object managers of the other registry.
    for (int32_t id : {4764, 4995, 4636, 4826})
        EXPECT_EQ(factory.GetManager(id), nullptr) << id;
}

// Follows one manager through a refused registration, an accepted one, a duplicate and more
// releases than lookups, to show who owns it at each step.
TEST(DataModelFactoryTest, RegistrationKeepsTheFirstManagerAndCountsOnlyTrackUse) {
    std::vector<std::string> log; // outlives the factory, whose managers write to it
    DataModelFactory factory;
    auto *first = new DyingMgr(4995, &factory, &log);
    // A refused registration leaves the object with the caller, which is why the same pointer can
    // be registered again once CreateManagers has made the registry.
    EXPECT_EQ(factory.RegisterManager(4995, first), ZTErr::ALLOCERR) << "no registry yet";
    ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0);
    ASSERT_EQ(factory.RegisterManager(4995, first), 0);
    auto *second = new DyingMgr(4995, &factory, &log);
    // The id is taken, so the newcomer is refused and the first manager stays in place; the lookup
    // below still returns it.
    EXPECT_EQ(factory.RegisterManager(4995, second), ZTErr::HSH_DUPKEY);
    delete second; // still the caller's
    ZTUnknown *found = factory.GetManager(4995);
    EXPECT_EQ(found, first);
    EXPECT_EQ(found->GetCount(), 1);
    EXPECT_EQ(found->Release(), 1);
    // One lookup is followed by two releases. The second finds the count at 0 already and leaves
    // it there instead of going to -1; the return value is 1 both times.
    EXPECT_EQ(found->Release(), 1);
    EXPECT_EQ(found->GetCount(), 0);
    ZTUnknown *again = factory.GetManager(4995);
    EXPECT_EQ(again, first) << "a count of 0 deletes nothing";
    again->Release();
}

TEST(DataModelFactoryTest, ReleaseDeletesManagersInAscendingIdWhileLookupsStillFindTheRest) {
    // Declared outside the block because the managers write to it while the factory is being
    // released.
    std::vector<std::string> log;
    {
        DataModelFactory factory;
        ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0);
        // The order of registration is deliberately not ascending, so the sorted log below cannot
        // be an echo of it.
        for (int32_t id : {4995, 4600, 5095, 4691})
            ASSERT_EQ(factory.RegisterManager(id, new DyingMgr(id, &factory, &log)), 0);
        stbData row;
        // The test keeps no pointer to the clone: from here on the cache has to free it, and the
        // release below happens with a row still inside.
        ASSERT_EQ(factory.GetCache()->Add(stbKeyObj(1), row.Clone()), 0);
        // The factory's destructor runs later on the state this call leaves, so releasing has to
        // work on an already released factory too.
        factory.ReleaseManagers();
        EXPECT_EQ(factory.GetRegistry(), nullptr);
        EXPECT_EQ(factory.GetCache(), nullptr);
        EXPECT_EQ(DataModelFactory::GetCurrent(), nullptr);
        EXPECT_EQ(factory.GetManager(4995), nullptr);
        ASSERT_EQ(log.size(), 4u);
        // Each line starts with the dying manager's id. The first reads 4600 and then 4691, 4995
        // and 5095: 4600 does not list itself, so it had left the registry before its destructor
        // ran. The lines get shorter until 5095 finds nobody.
        EXPECT_EQ(log, (std::vector<std::string>{"4600 4691 4995 5095", "4691 4995 5095", "4995 5095", "5095"}));
    }
    // The destructor releases what is left as well.
    log.clear();
    {
        DataModelFactory factory;
        ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0);
        ASSERT_EQ(factory.RegisterManager(5095, new DyingMgr(5095, &factory, &log)), 0);
    }
    // The line holds only the manager's own id: it no longer finds itself, and the other three
    // probed ids were not registered in this block.
    EXPECT_EQ(log, std::vector<std::string>{"5095"});
}

// The cache starts small and grows as rows come in: every row stays findable across the
// growth, and emptying it keeps the grown buckets for the next reading.
TEST(DataModelFactoryTest, CacheGrowsWithItsRows) {
    DataModelFactory factory;
    ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0);
    ZTObjHashTable *cache = factory.GetCache();
    const int32_t start = cache->GetBucketCount();
    // Enough rows to force growth: with the 4093 buckets of the start, 20000 rows would average
    // almost five to a chain.
    constexpr int32_t kRows = 20000;
    stbData row;
    for (int32_t k = 1; k <= kRows; ++k)
        ASSERT_EQ(cache->Add(stbKeyObj(k), row.Clone()), 0) << k;
    EXPECT_EQ(cache->GetCount(), kRows);
    const int32_t grown = cache->GetBucketCount();
    EXPECT_GT(grown, start);
    // At least 10000 buckets for 20000 rows, so a chain holds two rows on average at most.
    EXPECT_GE(grown, kRows / 2) << "chains stay short";
    // Growing moves rows to other buckets, so every key is looked up again, including those added
    // while the table was small.
    for (int32_t k = 1; k <= kRows; ++k)
        ASSERT_NE(cache->Find(stbKeyObj(k)), nullptr) << k;
    // The first key past the range shows that a lookup in the grown table still tells an absent
    // key from its neighbours in a chain.
    EXPECT_EQ(cache->Find(stbKeyObj(kRows + 1)), nullptr);
    factory.ClearCache();
    EXPECT_EQ(cache->GetCount(), 0);
    EXPECT_EQ(cache->GetBucketCount(), grown);
}

TEST(DataModelFactoryTest, ClearCacheEmptiesTheCacheAndKeepsItsBuckets) {
    DataModelFactory factory;
    factory.ClearCache(); // no cache yet: nothing happens
    ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0);
    stbData row;
    ASSERT_EQ(factory.GetCache()->Add(stbKeyObj(1), row.Clone()), 0);
    ASSERT_EQ(factory.GetCache()->Add(stbKeyObj(2), row.Clone()), 0);
    factory.ClearCache();
    EXPECT_EQ(factory.GetCache()->GetCount(), 0);
    // Two rows are too few to make the table grow, so the count is still that of a new cache.
    EXPECT_EQ(factory.GetCache()->GetBucketCount(), 4093);
    // The factory answers an interface query from its registry, so both ways lead to the same
    // object.
    EXPECT_EQ(factory.QueryInterface(4789), factory.GetManager(4789));
    EXPECT_EQ(factory.Clone(), nullptr);
    EXPECT_EQ(factory.GetClassId(), 4762);
}

TEST(ObjectMgrImplTest, KeyedStoreAddsFindsSelectsAndRemoves) {
    // Declared before the store, which keeps a pointer to it, and so destroyed after it.
    // CreateManagers is not called, so this owner knows no managers.
    DataModelFactory owner;
    ObjectMgrImpl store(&owner, ZTWString(u"Document manager"), 4636, 0);
    // Starts with one key in it, to show that Select empties the array even when nothing matches.
    ZTObjArr keys(stbKeyObj(1));
    ById byId;
    EXPECT_EQ(store.Select(byId, keys, 1), 0);
    EXPECT_EQ(keys.GetCount(), 0);

    // Keys go in as 30, 10, 20 and each value is ten times its key, so the checks can tell sorting
    // from insertion order and a value from a key.
    ASSERT_EQ(store.Add(ClassKeyObj(30), new ClassKeyObj(300)), 0);
    ASSERT_EQ(store.Add(ClassKeyObj(10), new ClassKeyObj(100)), 0);
    ASSERT_EQ(store.Add(ClassKeyObj(20), new ClassKeyObj(200)), 0);
    auto *duplicate = new ClassKeyObj(999);
    EXPECT_EQ(store.Add(ClassKeyObj(20), duplicate), ZTErr::HSH_DUPKEY);
    delete duplicate;
    EXPECT_EQ(store.GetCount(), 3);
    // Still 200 and not 999: the refused duplicate did not replace the value.
    EXPECT_EQ(static_cast<ClassKeyObj *>(store.Find(ClassKeyObj(20)))->GetId(), 200);
    EXPECT_TRUE(store.AnyMatches(byId));

    ASSERT_EQ(store.Select(byId, keys, 1), 0);
    ASSERT_EQ(keys.GetCount(), 3);
    // Select hands out the keys, not the stored objects: the first is 10, where the value would be
    // 100.
    EXPECT_EQ(static_cast<ClassKeyObj *>(keys.GetAt(0))->GetId(), 10);
    EXPECT_EQ(static_cast<ClassKeyObj *>(keys.GetAt(2))->GetId(), 30);

    store.Remove(ClassKeyObj(77)); // absent: nothing happens
    ZTObjArr drop;
    drop.Add(ClassKeyObj(10));
    // Takes an array of keys and removes the entry of each, here only 10, which leaves 20 and 30.
    store.RemoveMany(drop);
    EXPECT_EQ(store.GetCount(), 2);
    store.RemoveAll();
    EXPECT_EQ(store.GetCount(), 0);
    EXPECT_FALSE(store.AnyMatches(byId));

    // The store answers for the id it was constructed with, and the answer takes a reference on
    // it.
    EXPECT_EQ(store.QueryInterface(4636), &store);
    EXPECT_EQ(store.GetCount(), 0);
    // ObjectMgrImpl's GetCount counts the stored objects and hides the reference count of the base
    // class, which only the qualified call reaches. After the query above they differ: 0 objects,
    // 1 reference.
    EXPECT_EQ(store.ZTUnknown::GetCount(), 1);
    // The owner has no registry, so the forwarded query ends in null.
    EXPECT_EQ(store.QueryInterface(4789), nullptr) << "other ids go to the owner";
    ZTObject *copy = store.Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetClassId(), 4636);
    EXPECT_EQ(static_cast<ObjectMgrImpl *>(copy)->GetCount(), 0);
    // A clone belongs to the caller.
    delete copy;
}

} // namespace data_model_factory_test

namespace data_model_factory_test {

// Running out of memory while the cache or the registry is made leaves the released state.
TEST(DataModelFactoryTest, CreationFailureLeavesNoRegistryNoCacheAndNoCurrentFactory) {
    // With 0 the first allocation of the creation fails, with 1 the second; together they cover
    // the cache and the registry.
    for (long okAllocations : {0L, 1L}) {
        SCOPED_TRACE(okAllocations);
        DataModelFactory factory;
        int32_t rc = 0;
        {
            // The limit ends with this block, so the checks below can allocate as usual.
            psys::ScopedAllocFailure failure(okAllocations);
            rc = factory.CreateManagers(ZTWString(u"VESK CS"));
        }
        EXPECT_EQ(rc, ZTErr::ALLOCERR);
        EXPECT_EQ(factory.GetRegistry(), nullptr);
        EXPECT_EQ(factory.GetCache(), nullptr);
        // The constructor had made this factory the current one; a failed creation takes that back
        // as well.
        EXPECT_EQ(DataModelFactory::GetCurrent(), nullptr);
        EXPECT_EQ(factory.GetManager(4789), nullptr);
    }
}

} // namespace data_model_factory_test

// The registration list of the probe managers (generated from tests/managers/support).
extern const RegistrationEntry kProbeRegistration[];
// The array is declared without a bound, so its length has to come from this constant. Both
// declarations stay outside the namespace, or they would name other objects than the generated
// ones.
extern const int32_t kProbeRegistrationCount;

namespace data_model_factory_test {

TEST(DataModelFactoryTest, KindsOfTheListDecideWhatEachManagerReceives) {
    DataModelFactory factory;
    // Does for the given list what CreateManagers does for the full one, cache and registry
    // included.
    ASSERT_EQ(factory.CreateManagersFrom(kProbeRegistration, kProbeRegistrationCount), 0);
    mgrtest::RecordingCursor cursor;
    cursor.On("SELECT stb.stbkeyi, stb.stbnumi, stb.stbbezc, stb.stbcoli FROM stb ORDER BY stbkeyi",
              mgrtest::Reply{{mgrtest::Row{int64_t(1), int64_t(2), std::string("a"), int64_t(0)}}});
    // The session is registered after the managers were made, so a manager has to look it up when
    // it needs it and not in its constructor.
    ASSERT_EQ(factory.RegisterManager(IDataBaseMgr::kInterfaceId, new mgrtest::FakeSession(&cursor)), 0);

    auto *stb = static_cast<IProbeStbMgr *>(factory.GetManager(IProbeStbMgr::kInterfaceId));
    ASSERT_NE(stb, nullptr);
    ZTObjArr rows;
    ASSERT_EQ(stb->LoadAll(rows), 0);
    EXPECT_EQ(rows.GetCount(), 1);
    // LoadAll delivered one row and the cache is still empty, so the kind of the entry decided
    // that this manager works without it.
    EXPECT_EQ(factory.GetCache()->GetCount(), 0) << "registered without the object cache";
    stb->Release();

    EXPECT_EQ(factory.GetManager(4988), nullptr) << "an implementation still to come";
    ZTUnknown *kvt = factory.GetManager(IProbeKvtMgr::kInterfaceId);
    ASSERT_NE(kvt, nullptr);
    EXPECT_EQ(kvt->Clone(), nullptr);
    kvt->Release();
}

// Memory that runs out anywhere in the creation leaves nothing behind (the sanitizer's leak
// check sees every manager made before the failure deleted).
TEST(DataModelFactoryTest, AFailureAnywhereInTheListReleasesEverythingMadeBefore) {
    int32_t failures = 0;
    // Each round allows one more allocation than the last, so the point of failure wanders through
    // the whole creation. The upper bound only keeps the loop finite.
    for (long ok = 0; ok < 200; ++ok) {
        // A new factory for each round, so nothing from the failed round before can hide or cause
        // a result.
        DataModelFactory factory;
        int32_t rc = 0;
        {
            psys::ScopedAllocFailure failure(ok);
            rc = factory.CreateManagersFrom(kProbeRegistration, kProbeRegistrationCount);
        }
        // The first success means that every allocation of the creation has had its turn to fail.
        if (rc == 0) {
            EXPECT_NE(factory.GetManager(IProbeKvtMgr::kInterfaceId), nullptr);
            break;
        }
        ++failures;
        EXPECT_EQ(rc, ZTErr::ALLOCERR) << ok;
        EXPECT_EQ(factory.GetRegistry(), nullptr) << ok;
        EXPECT_EQ(factory.GetCache(), nullptr) << ok;
        EXPECT_EQ(DataModelFactory::GetCurrent(), nullptr) << ok;
    }
    // If 0 to 3 allowed allocations all fail and 4 suffice, the count is exactly 4; more
    // allocations inside the managers only raise it.
    EXPECT_GE(failures, 4) << "cache, registry and both managers each failed once";
}

} // namespace data_model_factory_test
