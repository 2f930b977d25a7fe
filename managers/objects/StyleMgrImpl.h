// The style manager: the styles of document templates as LStyle objects in the read (4672) and
// editing (4673) style stores of the object model. It keeps nothing of its own; converting a
// template's styles writes the rows through the style-sheet table manager in one transaction.
#pragma once

#include "managers/impl/IStyleMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class StyleMgrImpl : public MgrImplBase<IStyleMgr> {
public:
    // context: the object-model factory (or the registry) the stores and managers are reached on.
    explicit StyleMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}

    ZTObject *Clone() const override { return new StyleMgrImpl(Registry()); }

    LStyle *GetStyle(const stlKeyObj &key, int32_t edit) override;
    [[nodiscard]] int32_t GetTemplateStyleKeys(const vgbKeyObj &docTemplate, ZTObjArr &keys, int32_t edit) override;
    [[nodiscard]] int32_t GetDocumentStyleKeys(const dvfKeyObj &document, ZTObjArr &keys) override;
    [[nodiscard]] int32_t SelectStyleKeys(const StyleSelector &selector, ZTObjArr &keys, int32_t edit,
                                          int32_t sorted) override;
    [[nodiscard]] int32_t GetStyleNames(const vgbKeyObj &docTemplate, LBArray2 &names, int32_t cstsZero,
                                        int32_t edit) override;
    [[nodiscard]] int32_t CreateStyles(const stlData &row, const ZTObjArr &variantTypes, ZTObjArr &keys) override;
    [[nodiscard]] int32_t DeleteStyles(const stlKeyObj &style, const ZTObjArr &variantTypes) override;
    [[nodiscard]] int32_t RestoreStyles(const stlKeyObj &style, const ZTObjArr &variantTypes) override;
    [[nodiscard]] int32_t ConvertTemplateStyles(const vgbKeyObj &docTemplate, int32_t cstsZero,
                                                int32_t perVariant) override;
    [[nodiscard]] int32_t CopyStyleToVariants(const stlKeyObj &source, const ZTObjArr &variantTypes) override;

private:
    [[nodiscard]] int32_t SplitStyle(const stlKeyObj &style, const ZTObjArr &variantTypes);
    [[nodiscard]] int32_t MergeStyle(const stlKeyObj &style);
    // The row of the editing store's style, else the database's; 0xE002E when there is none.
    [[nodiscard]] int32_t RowOf(const stlKeyObj &key, stlData &row);
    // The row into the editing store: an object there is restored and takes it, else a new style
    // (state 3 with markNew, unchanged otherwise) is added.
    [[nodiscard]] int32_t PutInEditStore(const stlData &row, bool markNew);
};
