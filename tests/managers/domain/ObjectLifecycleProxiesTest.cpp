// The proxies of the object-graph loaders, creators and writers: each is built with the id of
// the implementation it wants, hands the caller's arrays on unchanged, reports the id and gives
// back its reference. Detached, a load or creation does nothing and answers 0 (the caller's
// lookup then finds nothing), while a save or cache update answers that the manager is not
// available: a write that did not happen is never reported done.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/proData.h"
#include "db/LongKeyObj.h"
#include "managers/domain/common/GivenIdInterface.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/lifecycle/IMergeObjectHelper.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/proxies/CreateObjectMgr.h"
#include "managers/proxies/LoadObjectMgr.h"
#include "managers/proxies/SaveObjectMgr.h"
#include "managers/proxies/UpdateObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/ProxyContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace object_lifecycle_proxies_test {

using namespace objectlifecycle;

// What reached an implementation: the operation, the addresses of the arrays and the option.
struct Call {
    std::string op;
    // Kept as bare addresses in parameter order, so an array that was copied or swapped on its way
    // through a proxy no longer compares equal.
    std::vector<const void *> arrays;
    // Stays 0 for operations that take no option; a Creator stores the caller's value here.
    int64_t option = 0;
};

// The id is a template argument, so an implementation's identity is fixed at compile time and one
// recording class can stand in for several ids.
template <class Interface, int32_t Id> class Recording : public MgrImplBase<GivenIdInterface<Interface, Id>> {
public:
    explicit Recording(ZTUnknown *context) : MgrImplBase<GivenIdInterface<Interface, Id>>(context) {}
    ZTObject *Clone() const override { return nullptr; }
    // In order of arrival, which lets a test check the sequence by index.
    std::vector<Call> calls;
    // Handed back by the recorded operations that have a result. A test sets a distinctive value
    // to see that the proxy passes it on unchanged.
    int32_t answer = 0;
};

template <int32_t Id> class Loader : public Recording<ILoadObjectMgr, Id> {
public:
    using Recording<ILoadObjectMgr, Id>::Recording;
    int32_t LoadObjects(const ZTObjArr &keys, ZTObjArr &rows) override {
        // The base depends on the template arguments, so its members are found only through
        // this->.
        this->calls.push_back({"load", {&keys, &rows}, 0});
        return this->answer;
    }
};

template <int32_t Id> class Creator : public Recording<ICreateObjectMgr, Id> {
public:
    using Recording<ICreateObjectMgr, Id>::Recording;
    int32_t CreateObjects(const ZTObjArr &rows, int32_t option) override {
        this->calls.push_back({"create", {&rows}, option});
        return this->answer;
    }
};

// Serves the save and the cache-update id alike, since both proxies are tested against the same
// interface; only the id tells the two instances apart.
template <int32_t Id> class Writer : public Recording<ISaveObjectMgr, Id> {
public:
    using Recording<ISaveObjectMgr, Id>::Recording;
    int32_t SaveObjects(ZTObjArr &n, ZTObjArr &c, ZTObjArr &r) override {
        this->calls.push_back({"save", {&n, &c, &r}, 0});
        return this->answer;
    }
    int32_t SaveObjectsChecked(ZTObjArr &n, ZTObjArr &c, const ZTObjArr &l, IMergeObjectHelper *m,
                               ZTObjArr &r) override {
        // The helper's address is stored as that of its IMergeObjectHelper base, so an expected
        // value must be converted the same way.
        this->calls.push_back({"checked", {&n, &c, &l, m, &r}, 0});
        return this->answer;
    }
    // A null notifier is recorded too: the entry proves that the call arrived, whatever it
    // carried.
    void SetNotify(ZTNotify *notifier) override { this->calls.push_back({"notify", {notifier}, 0}); }
};

// A creator registered under a loader's id.
class Stranger : public MgrImplBase<GivenIdInterface<ICreateObjectMgr, kLoadRights>> {
public:
    using MgrImplBase::MgrImplBase;
    ZTObject *Clone() const override { return nullptr; }
};

// The answer plays no part in these tests: the Writer notes the helper's address and never asks
// it.
class Merge : public IMergeObjectHelper {
public:
    int32_t AskOverwrite(const ZTDataSet2 &, const ZTDataSet2 &) override { return kOverwrite; }
};

TEST(ObjectLifecycleProxiesTest, DetachedLoadAndCreateDoNothingWhileWritesReportNotAvailable) {
    mgrtest::ProxyContext empty;
    // The casts give both list elements one type; a bare nullptr beside a ProxyContext pointer
    // would not deduce.
    for (ZTUnknown *context : {static_cast<ZTUnknown *>(nullptr), static_cast<ZTUnknown *>(&empty)}) {
        SCOPED_TRACE(context ? "nothing registered" : "no context");
        ZTObjArr keys, rows;
        keys.Add(proKeyObj(1, 2));
        // One entry beforehand, so that a load which cleared or filled the array would show in the
        // count.
        rows.Add(proKeyObj(3, 4));
        EXPECT_EQ(LoadObjectMgr(context, kLoadCatalog).LoadObjects(keys, rows), 0);
        EXPECT_EQ(rows.GetCount(), 1); // untouched
        EXPECT_EQ(CreateObjectMgr(context, kCreateCatalog).CreateObjects(rows, 1), 0);

        ZTObjArr added, changed, removed;
        // Gives the refused writes something to lose: the count must still be 1 after all three.
        removed.Add(proKeyObj(5, 6));
        Merge merge;
        SaveObjectMgr save(context, kSaveObjects);
        // Has no result to check; the call only has to return with no implementation behind it.
        save.SetNotify(nullptr);
        EXPECT_EQ(save.SaveObjects(added, changed, removed), VESKNGERR_MGR_NOT_AVAILABLE);
        EXPECT_EQ(save.SaveObjectsChecked(added, changed, rows, &merge, removed), VESKNGERR_MGR_NOT_AVAILABLE);
        EXPECT_EQ(UpdateObjectMgr(context, kUpdateObjects).SaveObjects(added, changed, removed),
                  VESKNGERR_MGR_NOT_AVAILABLE);
        EXPECT_EQ(removed.GetCount(), 1);
        EXPECT_FALSE(save.IsAttached());
        // The id is known without an implementation, so the proxy answers it from what it was
        // built with.
        EXPECT_EQ(save.GetClassId(), kSaveObjects);
    }
}

TEST(ObjectLifecycleProxiesTest, EachProxyReachesTheImplementationOfItsIdWithTheCallersArrays) {
    mgrtest::ProxyContext context;
    Loader<kLoadCatalogType> loader(&context);
    Creator<kCreateCatalogType> creator(&context);
    Writer<kSaveObjects> saver(&context);
    Writer<kUpdateObjects> updater(&context);
    Stranger stranger(&context);
    // The stranger sits under the very id it reports, so the interface is the only thing that can
    // make the load proxy turn it down.
    context.registered = {{kLoadCatalogType, &loader},
                          {kCreateCatalogType, &creator},
                          {kSaveObjects, &saver},
                          {kUpdateObjects, &updater},
                          {kLoadRights, &stranger}};
    // Non-zero and different from each other, so neither can be mistaken for the 0 of a detached
    // load or for the other's answer. Creator and updater keep 0.
    loader.answer = 0x70019;
    saver.answer = 0xF0031;

    ZTObjArr keys, rows, added, changed, loaded, removed;
    Merge merge;
    {
        // The named proxies live in this block so that their references are gone before the final
        // counts are read.
        LoadObjectMgr load(&context, kLoadCatalogType);
        EXPECT_EQ(load.GetClassId(), kLoadCatalogType);
        EXPECT_EQ(load.LoadObjects(keys, rows), 0x70019);
        // A detached creation would answer 0 as well; the recorded call checked below is what
        // proves this one arrived.
        EXPECT_EQ(CreateObjectMgr(&context, kCreateCatalogType).CreateObjects(rows, 7), 0);
        SaveObjectMgr save(&context, kSaveObjects);
        save.SetNotify(nullptr);
        EXPECT_EQ(save.SaveObjectsChecked(added, changed, loaded, &merge, removed), 0xF0031);
        EXPECT_EQ(UpdateObjectMgr(&context, kUpdateObjects).SaveObjects(added, changed, removed), 0);
        // Registered under the id but of another family: detached, the reference given back.
        LoadObjectMgr wrong(&context, kLoadRights);
        EXPECT_FALSE(wrong.IsAttached());
        // Read while the refused proxy is still in scope: the reference goes back on refusal, not
        // at destruction.
        EXPECT_EQ(stranger.GetCount(), 0);
        // The one reference is held by the load proxy, still alive here.
        EXPECT_EQ(loader.GetCount(), 1);
    }
    // Asserted rather than expected, because the next line indexes the first entry.
    ASSERT_EQ(loader.calls.size(), 1u);
    EXPECT_EQ(loader.calls[0].arrays, (std::vector<const void *>{&keys, &rows}));
    ASSERT_EQ(creator.calls.size(), 1u);
    EXPECT_EQ(creator.calls[0].arrays, (std::vector<const void *>{&rows}));
    EXPECT_EQ(creator.calls[0].option, 7);
    // The notifier and the checked save, both through the same proxy.
    ASSERT_EQ(saver.calls.size(), 2u);
    EXPECT_EQ(saver.calls[0].op, "notify");
    EXPECT_EQ(saver.calls[1].op, "checked");
    EXPECT_EQ(saver.calls[1].arrays, (std::vector<const void *>{&added, &changed, &loaded,
                                                                static_cast<IMergeObjectHelper *>(&merge), &removed}));
    // Exactly one call here, and none extra at the saver, shows that the two ids are kept apart
    // although they share an interface.
    ASSERT_EQ(updater.calls.size(), 1u);
    EXPECT_EQ(updater.calls[0].op, "save");
    EXPECT_EQ(updater.calls[0].arrays, (std::vector<const void *>{&added, &changed, &removed}));
    // Every proxy gave its reference back.
    for (ZTUnknown *impl : {static_cast<ZTUnknown *>(&loader), static_cast<ZTUnknown *>(&creator),
                            static_cast<ZTUnknown *>(&saver), static_cast<ZTUnknown *>(&updater)})
        EXPECT_EQ(impl->GetCount(), 0);
}

// Asks the implementations directly, with no proxy and nothing registered: the id comes from the
// template argument alone, and the hash value equals it.
TEST(ObjectLifecycleProxiesTest, AnImplementationReportsTheIdItServes) {
    mgrtest::ProxyContext context;
    Writer<kUpdateObjects> updater(&context);
    Loader<kLoadJob> jobs(&context);
    EXPECT_EQ(updater.GetClassId(), kUpdateObjects);
    EXPECT_EQ(updater.HashValue(), kUpdateObjects);
    EXPECT_EQ(jobs.GetClassId(), kLoadJob);
}

} // namespace object_lifecycle_proxies_test
