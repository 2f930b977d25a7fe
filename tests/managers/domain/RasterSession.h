// The raster manager the login made, on the demo page grids of keys 14700000 on (template
// 14700100 of catalogue type 14700001, loaded into the read-only and the editing caches as its
// load leaves them), with a blob manager that really serialises what it is given.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/rakData.h"
#include "managers/domain/raster/RasterMgrImpl.h"
#include "managers/impl/IBlobMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/RasterCategory.h"
#include "managers/values/ValueSelectors.h"
#include "tests/managers/domain/TemplateCachesSupport.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rastersession {

constexpr int32_t kCatalogType = 14700001, kTemplate = 14700100;
constexpr int32_t kBeta = 14700011, kAlpha = 14700012, kGamma = 14700013, kOtherTypeCategory = 14700014,
                  kLogoCategory = 14700015;
constexpr int32_t kZebra = 14700201, kApple = 14700202, kMango = 14700203;
constexpr int32_t kSecondOfZebra = 14700301, kFirstOfZebra = 14700302, kAlsoFirstOfZebra = 14700303,
                  kOfApple = 14700304;
constexpr int32_t kRightPage = 14700601, kLeftPage = 14700602;
constexpr int32_t kLayoutsFolder = 14700701, kBoxesFolder = 14700702;
constexpr int32_t kGrid = 14700801, kUnusedGrid = 14700802, kDocument = 14700901;

// A blob manager whose write operation stores the object's bytes as the real one does.
class WritingBlobs : public domaindoubles::BlobMgr {
public:
    using BlobMgr::BlobMgr;
    int32_t WriteObject(ZTBlob &object, ZTBinary &target) override { return WriteObjectToBlob(object, target); }
};

// The first key column of each key.
inline std::vector<int32_t> FirstKeys(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(FirstKeyValue(*static_cast<const ZTDataSet2 *>(keys.GetAt(i))));
    return out;
}

class RasterSession : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
        raster = MadeManager<RasterMgrImpl>(IRasterMgr::kInterfaceId);
        ASSERT_NE(raster, nullptr);
        blobs = new WritingBlobs(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, blobs), 0);
        templatecaches::TemplateCaches caches(model, DataBaseMgr(factory).GetSessionSQLAccess());
        caches.Load(kTemplate, 0);
        caches.Load(kTemplate, 1);
        for (const rakData &row : caches.Rows<rakData>("rakkeyi BETWEEN 14700000 AND 14799999 ORDER BY rakkeyi DESC")) {
            ASSERT_EQ(ObjectMgr(model, 4661).Add(rakKeyObj(row.rakkeyi), new RasterCategory(model, row)), 0);
        }
    }

    // The change state of the object held under the key, -1 when none is held.
    template <class T> int32_t StateOf(int32_t store, const ZTObject &key) {
        const auto *held = dynamic_cast<const T *>(ObjectMgr(model, store).Find(key));
        if (!held)
            return -1;
        if constexpr (requires { held->GetState().GetState(); })
            return held->GetState().GetState();
        else
            return held->GetState();
    }

    ZTUnknown *model = nullptr;
    RasterMgrImpl *raster = nullptr;
    WritingBlobs *blobs = nullptr;
};

} // namespace rastersession
