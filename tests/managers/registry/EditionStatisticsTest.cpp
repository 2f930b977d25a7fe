// The managers that only the Dunka edition adds, and the statistics report of the data model:
// its sections by kind, the counters of managers, and the object cache by table.
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "db/ClassKeyObj.h"
#include "managers/impl/TableFormatMgrImpl.h"
#include "managers/impl/TableMatrixMgrImpl.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "managers/registry/ObjectModelFactory.h"
#include "managers/registry/RegistrationList.h"
#include "platform/sys/Memory.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace edition_statistics_test {

using testsupport::Narrow;

// The ids the edition's list entries use: 4946 and 4956 for the table managers, the other three
// for the domain managers.
constexpr int32_t kEditionIds[] = {4946, 4956, 4826, 4827, 4828};

// A manager with an id and a count for the statistics counters.
class CountingMgr : public ZTUnknown {
public:
    explicit CountingMgr(int32_t id, int32_t count = 0) : m_id(id), m_count(count) {}
    // Because the operator is noexcept, a null from psys::Alloc makes the new expression yield
    // null without running the constructor, so a maker can return it as a failed creation.
    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    // Blocks from psys::Alloc have to go back through psys::Free. The destructor is virtual, so a
    // delete through a ZTUnknown pointer gets here too.
    static void operator delete(void *block) noexcept { psys::Free(block); }
    int32_t GetClassId() const override { return m_id; }
    ZTObject *Clone() const override { return nullptr; }
    int32_t HashValue() const override { return m_id; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
    int32_t Counted() const { return m_count; }

private:
    int32_t m_id;
    int32_t m_count;
};

// The cast is valid only for a CountingMgr. Every manager registered under a counter's id must be
// one before this function is set as that counter, which is why the test below replaces the
// manager under 4843.
int32_t CountOf(ZTUnknown *manager) {
    return static_cast<CountingMgr *>(manager)->Counted();
}

// Turns an id into a plain function of the type a registration entry takes; such a function has no
// other way to carry the id. The context and the cache are ignored.
template <int32_t Id> ZTUnknown *MakeCounting(ZTUnknown *, ZTObjHashTable *) {
    return new CountingMgr(Id);
}

// Plays a creation that ran out of memory, at a chosen place in a list.
ZTUnknown *MakeNothing(ZTUnknown *, ZTObjHashTable *) {
    return nullptr;
}

class EditionManagersTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a factory without a registry.
    void SetUp() override { ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0); }

    // Leaves the reference count as it found it, so a test can ask as often as it likes. Comparing
    // the pointer after Release is fine, since Release does not delete the manager.
    bool Registered(int32_t id) {
        ZTUnknown *found = factory.GetManager(id);
        if (found)
            found->Release();
        return found != nullptr;
    }

    DataModelFactory factory;
};

TEST_F(EditionManagersTest, OnlyTheDunkaEditionAddsManagers) {
    for (int16_t edition : {int16_t(0), int16_t(5)}) {
        // An edition without entries is no error: the call returns 0 and registers nothing.
        EXPECT_EQ(factory.CreateEditionManagers(ZTWString(u"VESK CS"), edition), 0);
        for (int32_t id : kEditionIds)
            EXPECT_FALSE(Registered(id)) << edition << " " << id;
    }
    ASSERT_EQ(factory.CreateEditionManagers(ZTWString(u"VESK CS"), 4), 0);
    // The table managers of the edition; its three domain managers are still to come.
    EXPECT_TRUE(Registered(4946));
    EXPECT_TRUE(Registered(4956));
    // The address is kept to show later that the second creation did not replace the manager.
    ZTUnknown *first = factory.GetManager(4946);
    ASSERT_NE(first, nullptr);
    first->Release();
    // The second call meets ids that are already registered and stops with the duplicate error;
    // the managers of the first call stay registered.
    EXPECT_EQ(factory.CreateEditionManagers(ZTWString(u"VESK CS"), 4), ZTErr::HSH_DUPKEY);
    ZTUnknown *still = factory.GetManager(4946);
    EXPECT_EQ(still, first);
    still->Release();
    EXPECT_TRUE(Registered(4956));
}

TEST_F(EditionManagersTest, EveryEntryInOrderUntilTheFirstFailure) {
    // Five entries of edition 4 and one of edition 5. The made objects carry their ids, and the
    // last column alone decides whether an entry is used.
    const RegistrationEntry all[] = {
        {"A", 4946, RegistrationKind::TableCached, &MakeCounting<4946>, 4},
        {"B", 4956, RegistrationKind::TableUncached, &MakeCounting<4956>, 4},
        {"C", 4826, RegistrationKind::Model, &MakeCounting<4826>, 4},
        {"D", 4827, RegistrationKind::Model, &MakeCounting<4827>, 4},
        {"E", 4828, RegistrationKind::Model, &MakeCounting<4828>, 4},
        {"F", 4829, RegistrationKind::Model, &MakeCounting<4829>, 5},
    };
    ASSERT_EQ(factory.CreateEditionManagersFrom(all, 6, 4), 0);
    for (int32_t id : kEditionIds)
        EXPECT_TRUE(Registered(id)) << id;
    EXPECT_FALSE(Registered(4829)) << "another edition's entry";

    // A second factory is needed because the first already holds 4946, which would end the run
    // with a duplicate error before the failing entry.
    DataModelFactory other;
    ASSERT_EQ(other.CreateManagers(ZTWString(u"VESK CS")), 0);
    const RegistrationEntry failing[] = {
        {"A", 4946, RegistrationKind::TableCached, &MakeCounting<4946>, 4},
        {"B", 4956, RegistrationKind::TableUncached, &MakeNothing, 4},
        {"C", 4826, RegistrationKind::Model, &MakeCounting<4826>, 4},
    };
    // The first entry is registered, the second makes nothing and ends the run, and the third is
    // never reached. There is no rollback here, unlike CreateManagersFrom, which releases
    // everything after a failure.
    EXPECT_EQ(other.CreateEditionManagersFrom(failing, 3, 4), ZTErr::ALLOCERR);
    ZTUnknown *kept = other.GetManager(4946);
    EXPECT_NE(kept, nullptr) << "registered before the failure";
    if (kept)
        kept->Release();
    EXPECT_EQ(other.GetManager(4826), nullptr);
}

class StatisticsTest : public EditionManagersTest {
protected:
    // The counters are static and shared by all factories, so a function left behind would add
    // lines to the reports of later tests.
    void TearDown() override {
        // Count closes the enumeration and serves as the loop's bound; a counter placed after it
        // would not be reset.
        for (int32_t c = 0; c < static_cast<int32_t>(DataModelCounter::Count); ++c)
            DataModelFactory::SetCounter(static_cast<DataModelCounter>(c), nullptr);
    }

    // Adds n objects to an object manager of the object model.
    void Hold(int32_t storeId, int32_t n) {
        // Object stores are not in the factory's registry but in that of the object model, so the
        // lookup takes two steps. The model's reference can go back at once, because the registry
        // keeps the model alive.
        ZTUnknown *model = factory.GetManager(ObjectModelFactory::kInterfaceId);
        ASSERT_NE(model, nullptr);
        ZTUnknown *found = static_cast<ObjectModelFactory *>(model)->GetManager(storeId);
        model->Release();
        ASSERT_NE(found, nullptr);
        auto *store = static_cast<ObjectMgrImpl *>(found);
        // Keys go on from the present count: a store with 2 objects gets 3, 4 and so on. A
        // repeated call therefore meets no duplicates as long as nothing was removed in between.
        const int32_t first = store->GetCount();
        for (int32_t i = 0; i < n; ++i)
            ASSERT_EQ(store->Add(ClassKeyObj(first + i + 1), new CountingMgr(first + i + 1)), 0);
        found->Release();
    }

    std::string Report(int32_t kind) {
        // The text starts filled, so a report that appended, or left the text alone when there is
        // nothing to say, would be noticed.
        ZTWString text(u"left over");
        EXPECT_EQ(factory.GetStatisticsText(kind, text), 0);
        return Narrow(text);
    }
};

TEST_F(StatisticsTest, NothingHeldGivesAnEmptyReport) {
    // Kinds without any section, such as 7 and -1, are accepted as well: the call returns 0 with
    // an empty text.
    for (int32_t kind : {0, 1, 2, 3, 4, 7, -1})
        EXPECT_EQ(Report(kind), "") << kind;
}

TEST_F(StatisticsTest, SectionsByKind) {
    // Each store gets a different number of objects, so a line that took its count from the wrong
    // store would show.
    Hold(4710, 2); // types (kind 0)
    Hold(4703, 1); // statuses and rights (0, 1)
    Hold(4636, 3); // documents (0, 3)
    Hold(4645, 4); // templates (0, 2)
    Hold(4719, 5); // rasters (0, 2, 4)
    Hold(4651, 6); // logos (0)
    const std::string types = "cluster: 2\r\n", rights = "Status object use: 1\r\n", documents = "document: 3\r\n",
                      templates = "read document template: 4\r\n",
                      rasters = "edit raster relation for spring layout: 5\r\n", logos = "logo: 6\r\n";
    EXPECT_EQ(Report(0), types + rights + documents + templates + rasters + logos);
    EXPECT_EQ(Report(1), rights);
    // Kind 2 takes the templates and the rasters in the same order as the full report; a section
    // can belong to several kinds.
    EXPECT_EQ(Report(2), templates + rasters);
    EXPECT_EQ(Report(3), documents);
    EXPECT_EQ(Report(4), rasters);
    EXPECT_EQ(Report(7), "");
}

TEST_F(StatisticsTest, CountersOfRegisteredManagersOnly) {
    ASSERT_EQ(factory.RegisterManager(4800, new CountingMgr(4800, 12)), 0);
    // The table-matrix manager made at login gives way to the counting one.
    factory.GetRegistry()->Remove(ClassKeyObj(4843));
    // Works only after the removal above: the id would otherwise be refused as a duplicate.
    ASSERT_EQ(factory.RegisterManager(4843, new CountingMgr(4843, 0)), 0);
    // No counter function yet: no line.
    EXPECT_EQ(Report(3), "");
    DataModelFactory::SetCounter(DataModelCounter::Elements, &CountOf);
    DataModelFactory::SetCounter(DataModelCounter::Components, &CountOf); // 4776 is not registered
    DataModelFactory::SetCounter(DataModelCounter::TableMatrices, &CountOf);
    Hold(4642, 1);
    // The element line shows the 12 that the manager under 4800 reports. The component counter is
    // set but finds no manager, so it adds nothing.
    EXPECT_EQ(Report(3), "catalog document: 1\r\nelement: 12\r\n");
    // A count of 0 gives no line either.
    EXPECT_EQ(Report(0), "catalog document: 1\r\nelement: 12\r\n");
}

// The table managers as made at login, holding what the test says.
class HeldMatrices : public TableMatrixMgrImpl {
public:
    using TableMatrixMgrImpl::TableMatrixMgrImpl;
    // Replaces the real count by a fixed one, so the report can be checked without loading any
    // matrices.
    int32_t GetMatrixCount() override { return 3; }
};

class HeldFormats : public TableFormatMgrImpl {
public:
    using TableFormatMgrImpl::TableFormatMgrImpl;
    int32_t GetFormatCount() override { return 2; }
};

// The table-matrix and table-format lines ask the managers registered under 4843 and 4844
// through their interfaces, without a counter filled in by another library.
TEST_F(StatisticsTest, TableMatricesAndFormatsAreCountedByTheirManagers) {
    // Both ids are taken since CreateManagers, so the real managers have to leave before the
    // test's own can be registered.
    for (const int32_t id : {4843, 4844})
        factory.GetRegistry()->Remove(ClassKeyObj(id));
    ASSERT_EQ(factory.RegisterManager(4843, new HeldMatrices(&factory)), 0);
    ASSERT_EQ(factory.RegisterManager(4844, new HeldFormats(&factory)), 0);
    // No SetCounter call was made in this test, so the numbers can only come from the overridden
    // methods.
    EXPECT_EQ(Report(0), "table matrix: 3\r\ntable format: 2\r\n");
    EXPECT_EQ(Report(3), "") << "the table lines belong to kind 0 only";
}

TEST_F(StatisticsTest, CacheByTableInNameOrder) {
    ZTObjHashTable *cache = factory.GetCache();
    ASSERT_NE(cache, nullptr);
    // Three rows that differ only in the first part of the key, so they are three cache entries of
    // one table.
    for (int32_t k = 1; k <= 3; ++k) {
        proData row;
        row.prokeyi = k;
        row.prokavkeyi = 100;
        // The key repeats the values set in the row, and the cache takes over the clone; the local
        // row is gone after each round.
        ASSERT_EQ(cache->Add(proKeyObj(k, 100), row.Clone()), 0);
    }
    komData kom;
    kom.komkeyi = 9;
    ASSERT_EQ(cache->Add(komKeyObj(9, 100), kom.Clone()), 0);
    // The total is 3 + 1. The pro rows went in first but kom is listed first, so the lines follow
    // the table names.
    const std::string expected = "Cache size: 4\r\n    kom cached: 1\r\n    pro cached: 3\r\n";
    EXPECT_EQ(Report(0), expected);
    EXPECT_EQ(Report(3), "") << "the cache belongs to kind 0 only";
    Hold(4636, 1);
    // The cache section comes after those of the object stores.
    EXPECT_EQ(Report(0), "document: 1\r\n" + expected);

    factory.ReleaseManagers();
    // Without registry and cache the report is empty, and asking for it is still no error.
    EXPECT_EQ(Report(0), "");
}

} // namespace edition_statistics_test
