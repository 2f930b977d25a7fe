// The element-data module's contract answering as a module that saves, edits, finds and copies
// nothing, with no item separator and no duplicate key. A test double derives from it and
// overrides what its test looks at.
#pragma once

#include "app/contracts/IModEleArtData.h"

#include <cstdint>

namespace testsupport {

class EleArtDataModuleDouble : public IModEleArtData {
public:
    ZTWString GetDbItemSeparator() const override { return ZTWString(); }
    int32_t ApplyDisplaySettings() override { return 0; }
    int32_t SaveElementRows(const IxUIDRef &, const ZTObjArr &) override { return 0; }
    int32_t SaveArticleRows(const IxUIDRef &, const ZTObjArr &) override { return 0; }
    int32_t SavePriceRows(const IxUIDRef &, const ZTObjArr &) override { return 0; }
    int32_t SaveAttributeRows(const IxUIDRef &, const ZTObjArr &) override { return 0; }
    int32_t SavePropertyRows(const IxUIDRef &, const ZTObjArr &) override { return 0; }
    int32_t DeleteElements(const IxUIDRef &, int32_t, const ZTObjArr &, int32_t, int32_t) override { return 0; }
    int32_t EditArticle(const IxUIDRef &, const lanKeyObj &, const artKeyObj &) override { return 0; }
    int32_t EditPrice(const IxUIDRef &, const prsKeyObj &) override { return 0; }
    int32_t EditAttribute(const IxUIDRef &, const lanKeyObj &, const artKeyObj &, const ftyKeyObj &) override {
        return 0;
    }
    int32_t NewElement(const IxUIDRef &, const dvfKeyObj &, int32_t, const ZTKeyArr &, ZTObjArr *) override {
        return 0;
    }
    int32_t EditElement(const IxUIDRef &, const dvfKeyObj &, const proKeyObj &, const ZTKeyArr &) override { return 0; }
    int32_t AddAttributes(const IxUIDRef &, const artKeyObj &) override { return 0; }
    int32_t DeleteAttributes(const IxUIDRef &, const artKeyObj &, const ZTObjArr &) override { return 0; }
    int32_t FindSimilarArticles(const IxUIDRef &, const artKeyObj &, int32_t, ZTObjArr *) override { return 0; }
    int32_t FindSimilarPrices(const IxUIDRef &, const prsKeyObj &, int32_t, ZTObjArr *) override { return 0; }
    int32_t FindSimilarAttributes(const IxUIDRef &, const aflKeyObj &, int32_t, ZTObjArr *) override { return 0; }
    int32_t ActivateDeletedElements(const IxUIDRef &) override { return 0; }
    int32_t SetRootElementStatus(const IxUIDRef &, const proKeyObj &) override { return 0; }
    int32_t SplitElementVariants(const IxUIDRef &, const ZTObjArr &) override { return 0; }
    int32_t MergeElementVariants(const IxUIDRef &, const proKeyObj &) override { return 0; }
    int32_t CopyElementIntoDocument(const IxUIDRef &, const proKeyObj &, double, double) override { return 0; }
    int32_t HasDuplicateUniqueKey(int32_t, const proData &) override { return 0; }
};

} // namespace testsupport
