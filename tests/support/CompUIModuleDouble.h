// The components user-interface module's contract answering as a module that places, puts and
// creates nothing, with no sticker categories. A test double derives from it and overrides what its
// test looks at.
#pragma once

#include "app/contracts/IModCompUI.h"
#include "base/core/container/ZTKeyArr.h"

#include <cstdint>

namespace testsupport {

class CompUIModuleDouble : public IModCompUI {
public:
    int32_t PlaceComponents(const IxUIDRef &, Document &, const ZTObjArr &, const ZTRealPoint *) override { return 0; }
    int32_t PlaceComponent(const IxUIDRef &, Document &, const komKeyObj &, int32_t &, const ZTRealPoint *) override {
        return 0;
    }
    int32_t PlaceTextComponents(const IxUIDRef &, Document &, const ZTObjArr &, const IxUIDRef &,
                                int32_t (&)[kCopyTextChoices], int32_t) override {
        return 0;
    }
    int32_t PutLogoVariantIntoDoc(const IxUIDRef &, Document &, const proKeyObj &, const lvaKeyObj &,
                                  const ZTRealPoint *, int32_t) override {
        return 0;
    }
    int32_t PutTemplateIntoDoc(const IxUIDRef &, Document &, const proKeyObj &, const kypKeyObj &, const ZTRealPoint *,
                               int32_t (&)[kCopyTextChoices], ZTObjArr *) override {
        return 0;
    }
    int32_t SelectComponents(const IxUIDRef &, Document &, const ZTObjArr &) override { return 0; }
    int32_t PutTemplateIntoText(const IxUIDRef &, Document &, const proKeyObj &, const kypKeyObj &, const IxUIDRef &,
                                int32_t, int32_t (&)[kCopyTextChoices], ZTObjArr *) override {
        return 0;
    }
    int32_t PutImageIntoDoc(const IxUIDRef &, Document &, const proKeyObj &, int32_t, int32_t,
                            const ZTRealPoint *) override {
        return 0;
    }
    int32_t CreateAndPlaceComponent(const IxUIDRef &, Document &, const proKeyObj &, int32_t, const komData &, int32_t,
                                    const ZTRealPoint *) override {
        return 0;
    }
    int32_t CreateComponent(const IxUIDRef &, Document *, const proKeyObj &, const artKeyObj &, const komData &,
                            int32_t, ZTObjArr *, const ZTRealRect *) override {
        return 0;
    }
    int32_t MakeComponentFromLayout(const IxUIDRef &, Document &, const proKeyObj &, const komData &, const IxLayObj *,
                                    const ZTBitMapRef &, int32_t, ZTObjArr *, int32_t) override {
        return 0;
    }
    int32_t MakeComponentInDocument(const IxUIDRef &, const dvfKeyObj &, const proKeyObj &, const komData &,
                                    const IxLayObj *, const ZTBitMapRef &, int32_t, ZTObjArr *) override {
        return 0;
    }
    int32_t CreateImageComponent(const IxUIDRef &, Document *, const proKeyObj &, const artKeyObj &, int32_t) override {
        return 0;
    }
    int32_t PlaceElementBrowserComponents(const ZTObjArr &, const ZTRealPoint *) override { return 0; }
    int32_t AssignComponentsToElement(const IxUIDRef &, Document &, const proKeyObj &, const ZTObjArr &, int32_t,
                                      int32_t) override {
        return 0;
    }
    int32_t IsSelectAfterPlacement() const override { return 0; }
    int32_t IsZOrderChecking() const override { return 0; }
    const ZTKeyArr &GetStickerCategories() const override { return stickers; }
    int32_t ApplyPageLayout(const IxUIDRef &, Document &) override { return 0; }

    ZTKeyArr stickers;
};

} // namespace testsupport
