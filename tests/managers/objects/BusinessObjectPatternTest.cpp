// What every business object shares, on objects made from rows of the demo database read
// through the table managers: identity order, key values, interface queries through the
// context, reference counts that never delete, copies that start uncounted, and how an object
// made for a store is handed to it.
#include "base/core/misc/ZTState.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/korData.h"
#include "datamodel/komData.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientKorMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/objects/Correction.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace business_object_pattern_test {

// Two objects of one row, and what the pattern says of them.
struct Pair {
    std::string what;
    std::unique_ptr<ZTUnknown> first, second;
    int32_t classId;
    int32_t keyValue;
};

class BusinessObjectPatternTest : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        model = doubles->model;
    }

    std::vector<Pair> Objects() {
        std::vector<Pair> out;
        katData catalog;
        EXPECT_EQ(ClientKatMgr(model).LoadByKey(katKeyObj(8300010), catalog, 0), 0) << log.All();
        out.push_back({"catalogue", std::make_unique<Catalog>(model, catalog),
                       std::make_unique<Catalog>(model, catalog), 4503, 8300010});
        kavData variant;
        EXPECT_EQ(ClientKavMgr(model).LoadByKey(kavKeyObj(8300101), variant), 0) << log.All();
        out.push_back({"catalogue variant", std::make_unique<CatalogVariant>(model, variant),
                       std::make_unique<CatalogVariant>(model, variant), 4504, 8300101});
        komData component;
        EXPECT_EQ(ClientKomMgr(model).LoadByKey(komKeyObj(8300402, 8300101), component, 0), 0) << log.All();
        out.push_back({"component", std::make_unique<LComponent>(model, component),
                       std::make_unique<LComponent>(model, component), 4509, 8300402});
        korData mark;
        EXPECT_EQ(ClientKorMgr(model).LoadByKey(korKeyObj(8300504, 8300999), mark), 0) << log.All();
        out.push_back({"correction", std::make_unique<Correction>(model, mark),
                       std::make_unique<Correction>(model, mark), 4536, 8300504});
        return out;
    }

    ZTUnknown *model = nullptr;
};

TEST_F(BusinessObjectPatternTest, IdentityKeysQueriesCountsAndCopies) {
    for (Pair &p : Objects()) {
        ZTUnknown &a = *p.first, &b = *p.second;
        // Equal rows do not make equal objects: the order is by identity.
        EXPECT_TRUE(a.IsEqual(a)) << p.what;
        EXPECT_EQ(a.Compare(a), 0) << p.what;
        EXPECT_FALSE(a.IsEqual(b)) << p.what;
        EXPECT_NE(a.Compare(b), 0) << p.what;
        EXPECT_EQ(a.Compare(b), -b.Compare(a)) << p.what;

        EXPECT_EQ(a.GetClassId(), p.classId) << p.what;
        EXPECT_EQ(a.HashValue(), p.keyValue) << p.what;
        EXPECT_EQ(a.Hash(), p.keyValue) << p.what;
        EXPECT_EQ(a.Hash64(), int64_t(p.keyValue)) << p.what;

        // The own class id gives the object with a reference; another id what the context
        // gives, a store here; an id nobody registered nothing.
        EXPECT_EQ(a.QueryInterface(p.classId), &a) << p.what;
        EXPECT_EQ(a.GetCount(), 1) << p.what;
        ZTUnknown *store = a.QueryInterface(Correction::kStoreId);
        ZTUnknown *expected = model->QueryInterface(Correction::kStoreId);
        EXPECT_NE(store, nullptr) << p.what;
        EXPECT_EQ(store, expected) << p.what;
        if (store) {
            store->Release();
            expected->Release();
        }
        EXPECT_EQ(a.QueryInterface(17), nullptr) << p.what;
        EXPECT_EQ(a.GetCount(), 1) << p.what;

        // A copy starts uncounted whatever the original's count.
        a.AddRef();
        std::unique_ptr<ZTObject> copy(a.Clone());
        ASSERT_NE(copy, nullptr) << p.what;
        EXPECT_EQ(copy->GetCount(), 0) << p.what;
        EXPECT_EQ(copy->HashValue(), p.keyValue) << p.what;
        EXPECT_EQ(copy->GetClassId(), p.classId) << p.what;

        // Releasing never deletes and never goes below 0.
        a.Release();
        a.Release();
        a.Release();
        EXPECT_EQ(a.GetCount(), 0) << p.what;
        EXPECT_EQ(a.HashValue(), p.keyValue) << p.what;
    }
}

// An object that tells when it is gone.
class Watched : public Correction {
public:
    Watched(ZTUnknown *context, const korData &row, bool *gone) : Correction(context, row), m_gone(gone) {}
    ~Watched() override { *m_gone = true; }

private:
    bool *m_gone;
};

TEST_F(BusinessObjectPatternTest, AnObjectMadeForAStoreIsOwnedByItOrDeleted) {
    korData row;
    row.korkeyi = 8300590;
    const korKeyObj key(8300590, 0);
    EXPECT_EQ(AddToStore(model, Correction::kStoreId, key, nullptr, 2), ZTErr::ALLOCERR);

    // Stored: the store owns it, it takes the creator's count and is new.
    bool firstGone = false;
    auto *first = new Watched(model, row, &firstGone);
    ASSERT_EQ(AddToStore(model, Correction::kStoreId, key, first, 2, &first->State()), 0);
    EXPECT_EQ(ObjectMgr(model, Correction::kStoreId).Find(key), first);
    EXPECT_EQ(first->GetCount(), 2);
    EXPECT_EQ(first->GetState(), 3);

    // A second object under the same key is refused and deleted; the first stays.
    bool secondGone = false;
    auto *second = new Watched(model, row, &secondGone);
    EXPECT_NE(AddToStore(model, Correction::kStoreId, key, second, 1, &second->State()), 0);
    EXPECT_TRUE(secondGone);
    EXPECT_FALSE(firstGone);
    EXPECT_EQ(ObjectMgr(model, Correction::kStoreId).Find(key), first);

    // No store to own it: deleted, and the caller learns it must not use it.
    bool strayGone = false;
    EXPECT_EQ(AddToStore(model, 17, key, new Watched(model, row, &strayGone), 1), VESKNGERR_MGR_NOT_AVAILABLE);
    EXPECT_TRUE(strayGone);

    ObjectMgr(model, Correction::kStoreId).Remove(key);
    EXPECT_TRUE(firstGone);
}

} // namespace business_object_pattern_test
