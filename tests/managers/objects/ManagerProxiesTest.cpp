// Manager proxies without an implementation: a result code says the manager is not there, a
// right is refused, lookups give null, and nothing is called through a null pointer. Bound,
// a proxy forwards and gives back the one reference it took.
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "datamodel/bloData.h"
#include "datamodel/bnuData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "datamodel/prsData.h"
#include "datamodel/stlData.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientBnuMgr.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientLanMgr.h"
#include "managers/proxies/ClientPnzMgr.h"
#include "managers/proxies/ClientStyleMgr.h"
#include "managers/proxies/ImageRightsMgr.h"
#include "managers/proxies/PaginaMgr.h"
#include "managers/proxies/RawProofMgr.h"
#include "managers/proxies/WebServiceMgr.h"
#include "managers/proxies/WorkflowObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/ProxyContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace manager_proxies_test {

using Context = mgrtest::ProxyContext;

class GrantingImageRights : public IImageRightsMgr {
public:
    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
    int32_t MaySeeAllImages() override {
        ++calls;
        return 1;
    }
    int32_t calls = 0;
};

struct Case {
    const char *name;
    std::function<int64_t(ZTUnknown *)> call; // what the operation gave, as a number
    int64_t unbound;
};

int64_t Pointer(const void *p) {
    return p ? 1 : 0;
}

// One row per kind of result: table managers, business managers, rights, an edition manager.
std::vector<Case> Cases() {
    const int64_t na = VESKNGERR_MGR_NOT_AVAILABLE;
    return {
        {"table LoadByKey",
         [](ZTUnknown *c) {
             katData row;
             return ClientKatMgr(c).LoadByKey(katKeyObj(5), row, 0);
         },
         na},
        {"table write", [](ZTUnknown *c) { return ClientBnuMgr(c).SetLastLoginDate(bnuKeyObj()); }, na},
        {"table list",
         [](ZTUnknown *c) {
             ZTObjArr rows;
             return ClientLanMgr(c).LoadAll(rows);
         },
         na},
        {"business code",
         [](ZTUnknown *c) {
             prsData row;
             return ClientArticleMgr(c).UpdatePrice(row);
         },
         na},
        {"business out pointer",
         [](ZTUnknown *c) {
             LBlob *out = reinterpret_cast<LBlob *>(0x10);
             const int32_t rc = ClientBlobMgr(c).GetBlob(bloKeyObj(3, 1, 0), 0, &out);
             // The caller's value stays as it was.
             return out == reinterpret_cast<LBlob *>(0x10) ? int64_t(rc) : int64_t(-1);
         },
         na},
        {"business lookup", [](ZTUnknown *c) { return Pointer(ClientCatalogMgr(c).FindCatalog(katKeyObj(2))); }, 0},
        {"business lookup 2", [](ZTUnknown *c) { return Pointer(ClientComponentMgr(c).FindComponentZOrder(1, 2)); }, 0},
        {"mail", [](ZTUnknown *c) { return RawProofMgr(c).SendRawProofMail(ZTObjArr()); }, na},
        {"style lookup", [](ZTUnknown *c) { return Pointer(ClientStyleMgr(c).GetStyle(stlKeyObj(), 1)); }, 0},
        {"right", [](ZTUnknown *c) { return ImageRightsMgr(c).MaySeeAllImages(); }, 0},
        {"16-bit value", [](ZTUnknown *c) { return WorkflowObjectMgr(c).GetStatusKey(1, 2, 3); }, 0},
        {"value object", [](ZTUnknown *c) { return int64_t(WebServiceMgr(c).GetServiceURL(4).GetLength()); }, 0},
        {"no result",
         [](ZTUnknown *c) {
             PaginaMgr(c).ReleasePagination(9);
             return int64_t(0);
         },
         0},
        // Outside its edition a manager's absence means there is nothing to do.
        {"edition manager",
         [](ZTUnknown *c) {
             ZTObjArr rows;
             return ClientPnzMgr(c).GetPriceNumberNames(ktyKeyObj(1), rows);
         },
         0},
    };
}

TEST(ManagerProxiesTest, UnboundProxiesAnswerWithoutCallingThrough) {
    Context empty;
    for (ZTUnknown *context : {static_cast<ZTUnknown *>(nullptr), static_cast<ZTUnknown *>(&empty)}) {
        for (const Case &c : Cases()) {
            SCOPED_TRACE(std::string(c.name) + (context ? " (nothing registered)" : " (no context)"));
            EXPECT_EQ(c.call(context), c.unbound);
        }
    }
    // Each proxy looked itself up once.
    EXPECT_EQ(empty.lookups, int32_t(Cases().size()));
}

TEST(ManagerProxiesTest, BoundProxyForwardsAndGivesItsReferenceBack) {
    GrantingImageRights rights;
    Context context;
    context.registered[IImageRightsMgr::kInterfaceId] = &rights;
    {
        ImageRightsMgr proxy(&context);
        EXPECT_TRUE(proxy.IsAttached());
        EXPECT_EQ(rights.GetCount(), 1);
        EXPECT_EQ(proxy.MaySeeAllImages(), 1);
        EXPECT_EQ(rights.calls, 1);
        EXPECT_EQ(proxy.GetClassId(), 4803);
        EXPECT_EQ(proxy.Hash(), 4803);
        // The proxy's own count never reaches the implementation.
        proxy.AddRef();
        proxy.Release();
        proxy.Release();
        EXPECT_EQ(proxy.GetCount(), 0);
        EXPECT_EQ(rights.GetCount(), 1);

        ZTObject *clone = proxy.Clone();
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(rights.GetCount(), 2);
        EXPECT_EQ(static_cast<ImageRightsMgr *>(clone)->MaySeeAllImages(), 1);
        delete clone;
        EXPECT_EQ(rights.GetCount(), 1);
    }
    EXPECT_EQ(rights.GetCount(), 0);

    // Registered too late: a proxy keeps the binding it found when it was built.
    Context late;
    ImageRightsMgr early(&late);
    late.registered[IImageRightsMgr::kInterfaceId] = &rights;
    EXPECT_EQ(early.MaySeeAllImages(), 0);
    EXPECT_EQ(rights.calls, 2);
}

} // namespace manager_proxies_test
