// The elements module's contract answering as a module without the similar-element service: nothing
// numbered, copied, filtered or shown, no cluster and no drag bounds. A test double derives from it
// and overrides what its test looks at.
#pragma once

#include "app/contracts/IModElement.h"

#include <cstdint>

namespace testsupport {

class ElementModuleDouble : public IModElement {
public:
    int32_t NumberPositions(const IxUIDRef &) override { return 0; }
    int32_t HasSimilarElementService() override { return 0; }
    int32_t SearchSimilarElements(const proKeyObj &) override { return 0; }
    int32_t RequestWebPreview(const ZTWString &, const ZTObjArr &) override { return 0; }
    int32_t CopyComponentForElement(const IxUIDRef &, Document &, const proKeyObj &, const komKeyObj &, int32_t,
                                    int32_t, const ZTRealPoint *, int32_t, ZTObjArr &, int32_t &, int32_t &) override {
        return 0;
    }
    int32_t GetElementCluster(const proData &, int32_t &cluster) override {
        cluster = 0;
        return 0;
    }
    int32_t FilterByUserClusters(ZTObjArr &) override { return 0; }
    int32_t FilterByCatalogTypeRights(const ktyKeyObj &, ZTObjArr &) override { return 0; }
    int32_t ShowWebPreviewList(int32_t) override { return 0; }
    int32_t ShowProjectElements() override { return 0; }
    void SetDragBounds(const ZTRealRect &) override {}
    int32_t GetDragBounds(ZTRealRect &) const override { return 1; }
    void OnLanguageChanged(const LanguageContext &) override {}
};

} // namespace testsupport
