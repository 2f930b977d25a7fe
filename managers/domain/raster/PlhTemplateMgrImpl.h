// The placeholder templates (pvg) of document templates in the object caches: lookups with a
// fallback to the template valid for every variant type, selections, and changes that the object
// saver writes later.
#pragma once

#include "managers/impl/IPlhTemplateMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class PlhTemplateMgrImpl : public MgrImplBase<IPlhTemplateMgr> {
public:
    explicit PlhTemplateMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~PlhTemplateMgrImpl() override = default;

    ZTObject *Clone() const override { return new PlhTemplateMgrImpl(Registry()); }

    PlhTemplate *GetPlhTemplate(const pvgKeyObj &key, int32_t edit, int32_t fallback) override;
    [[nodiscard]] int32_t SelectPlhTemplates(const vgbKeyObj &docTemplate, int32_t edit, ZTObjArr &keys) override;
    [[nodiscard]] int32_t SelectPlhTemplatesOfVariantType(const vgbKeyObj &docTemplate, const kvtKeyObj &variantType,
                                                          int32_t edit, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetPlhTemplateRows(const vgbKeyObj &docTemplate, int32_t edit, ZTObjArr &rows) override;
    [[nodiscard]] int32_t GetPlhTemplateRowsOfVariantType(const vgbKeyObj &docTemplate, const kvtKeyObj &variantType,
                                                          int32_t edit, ZTObjArr &rows) override;
    [[nodiscard]] int32_t SetPlhTemplate(const pvgKeyObj &key, const pvgData &row) override;
    [[nodiscard]] int32_t DeletePlhTemplate(const pvgKeyObj &key) override;

private:
    // Copies of the rows of the selected keys.
    [[nodiscard]] int32_t RowsOf(const ZTObjArr &keys, int32_t edit, ZTObjArr &rows);
};
