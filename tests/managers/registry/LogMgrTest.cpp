// The log manager of a real registry: entries filed under numbered keys in the object model's
// log store, found, selected and removed there.
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "db/LongKeyObj.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/impl/ILogMgr.h"
#include "managers/session/LogMgrImpl.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "managers/registry/ObjectModelFactory.h"
#include "tests/managers/support/ObjectModelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace log_mgr_test {

// A log entry of the document check: just a kind to select by.
class Entry : public ZTUnknown {
public:
    // The kind doubles as the hash value, so entries of one kind look alike to
    // KindSelector::Compare. The number an entry is filed under is not kept in the entry.
    explicit Entry(int32_t kind) : kind(kind) {}
    int32_t GetClassId() const override { return 4999001; }
    int32_t HashValue() const override { return kind; }
    ZTObject *Clone() const override { return new Entry(kind); }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
    int32_t kind;
};

// Match decides what is selected or removed, while Compare only orders two objects by their hash
// values.
class KindSelector : public ZTSelector2 {
public:
    explicit KindSelector(int32_t kind) : m_kind(kind) {}
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override { return a->HashValue() - b->HashValue(); }
    int32_t Match(const ZTObject *obj) const override {
        // An object of another class casts to null and answers 0, so it is passed over instead of
        // being read as an Entry.
        const auto *e = dynamic_cast<const Entry *>(obj);
        return e && e->kind == m_kind;
    }

private:
    int32_t m_kind;
};

class LogMgrTest : public mgrtest::ObjectModelTest {
protected:
    void SetUp() override {
        ObjectModelTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so this check keeps the
        // factory from being used half set up.
        if (HasFatalFailure())
            return;
        log = static_cast<ILogMgr *>(factory.GetManager(ILogMgr::kInterfaceId));
        ASSERT_NE(log, nullptr);
        store = Store(LogMgrImpl::kLogStoreId);
        ASSERT_NE(store, nullptr);
    }
    void TearDown() override {
        // TearDown also runs after a failed SetUp, when log may still be null. Otherwise the
        // reference obtained from GetManager is given back here.
        if (log)
            log->Release();
    }

    std::vector<int32_t> SelectedKeys(int32_t kind) {
        ZTObjArr keys;
        // If the call left old contents in place, 99 would turn up in the returned numbers and
        // fail the comparison.
        keys.Add(LongKeyObj(99)); // emptied first
        EXPECT_EQ(log->SelectLogEntries(KindSelector(kind), keys), 0);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(keys.GetAt(i)->HashValue());
        // Sorted so that the expected lists don't depend on the order in which the store hands out
        // its keys.
        std::sort(out.begin(), out.end());
        return out;
    }

    ILogMgr *log = nullptr;
    ObjectMgrImpl *store = nullptr;
};

TEST_F(LogMgrTest, EntriesGetConsecutiveNumbersAndAFailedAddUsesItsNumberUp) {
    auto *first = new Entry(1);
    auto *second = new Entry(2);
    // Starts with values that no add should give, so both the number and the class id are seen to
    // be overwritten.
    LongKeyObj key(77, 5);
    ASSERT_EQ(log->AddLogEntry(first, key), 0);
    EXPECT_EQ(key.keyi, 1);
    EXPECT_EQ(key.GetClassId(), LongKeyObj::kDefaultClassId);
    EXPECT_EQ(first->GetCount(), 1); // the store holds a reference
    ASSERT_EQ(log->AddLogEntry(second, key), 0);
    EXPECT_EQ(key.keyi, 2);

    // Number 3 is taken already: the add fails, the entry stays the caller's.
    ASSERT_EQ(store->Add(LongKeyObj(3), new Entry(9)), 0);
    // Lives on the stack, so the store must not keep a reference to it. The count of 0 after the
    // refused add shows that none is left.
    Entry refused(1);
    EXPECT_EQ(log->AddLogEntry(&refused, key), ZTErr::HSH_DUPKEY);
    EXPECT_EQ(key.keyi, 0);
    EXPECT_EQ(refused.GetCount(), 0);
    EXPECT_EQ(log->AddLogEntryNoKey(new Entry(1)), 0); // number 4

    EXPECT_EQ(log->FindLogEntry(LongKeyObj(2)), second);
    EXPECT_EQ(log->FindLogEntry(LongKeyObj(8)), nullptr);
    // The kinds under 1 to 4 are 1, 2, 9 and 1, so kind 1 gives 1 and 4.
    EXPECT_EQ(SelectedKeys(1), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(store->GetCount(), 4);
}

TEST_F(LogMgrTest, RemovingBySelectorDeletesOnlyTheMatches) {
    LongKeyObj key;
    // Numbers 1 to 4 get the kinds 1, 2, 1 and 3. Removing kind 1 takes out 1 and 3, which leaves
    // 2 and 4, so kind 3 is still found under 4.
    for (int32_t kind : {1, 2, 1, 3})
        ASSERT_EQ(log->AddLogEntry(new Entry(kind), key), 0);
    // Matching nothing counts as success: the result is 0 and the store keeps its four entries.
    EXPECT_EQ(log->RemoveLogEntries(KindSelector(7)), 0);
    EXPECT_EQ(store->GetCount(), 4);
    EXPECT_EQ(log->RemoveLogEntries(KindSelector(1)), 0);
    EXPECT_EQ(store->GetCount(), 2);
    EXPECT_EQ(SelectedKeys(1), std::vector<int32_t>{});
    EXPECT_EQ(SelectedKeys(3), std::vector<int32_t>{4});
    // Numbers go on; a new manager starts again at 1.
    ASSERT_EQ(log->AddLogEntry(new Entry(5), key), 0);
    EXPECT_EQ(key.keyi, 5);
    std::unique_ptr<ZTObject> fresh(log->Clone());
    // Number 1 was freed by the removal above, so this add meets no equal key even if the clone
    // files into the same store.
    ASSERT_EQ(static_cast<ILogMgr *>(fresh.get())->AddLogEntry(new Entry(5), key), 0);
    EXPECT_EQ(key.keyi, 1);
}

} // namespace log_mgr_test
