// The document-template loader: every row of a template's graph read afresh from the database
// (the template, its blob, definitions, component templates with their folders and group
// assignments, placeholders, raster, hierarchies with assignments, styles, raster pages and
// placeholder formats), for the template creator. A template flagged for it gets its missing
// per-variant-type style rows inserted on the way.
#pragma once

#include "managers/domain/common/GivenIdInterface.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/impl/ILoadObjectMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ZTObjArr;
class kvtKeyObj;
class vgbKeyObj;

class LoadDocTemplateMgrImpl : public MgrImplCached<GivenIdInterface<ILoadObjectMgr, objectlifecycle::kLoadDocTemplate>,
                                                    LoadDocTemplateMgrImpl> {
public:
    LoadDocTemplateMgrImpl(ZTUnknown *context, ZTObjHashTable *cache) : MgrImplCached(context, cache) {}
    ~LoadDocTemplateMgrImpl() override = default;

    // keys: vgbKeyObj, each loaded in turn; keys of other classes are skipped. The row cache is
    // emptied first, so that every row comes from the database. On a failure rows is emptied.
    [[nodiscard]] int32_t LoadObjects(const ZTObjArr &keys, ZTObjArr &rows) override;
    // Appends the rows of one template's graph; 0xE0035 when the template is not stored.
    [[nodiscard]] virtual int32_t LoadTemplateRows(const vgbKeyObj &key, ZTObjArr &rows);

    // Gives every style (stlkeyi) among styles that qualifies (plainStyles: stlcsts 0,
    // specialStyles: stlcsts not 0) a row for each variant type of variantTypes, copied from
    // its row of mainType, else from its row of the smallest variant type. The new rows are
    // inserted together (one transaction) and appended to out.
    [[nodiscard]] int32_t CompleteStyleVariants(const ZTObjArr &styles, const ZTObjArr &variantTypes,
                                                const kvtKeyObj &mainType, int32_t plainStyles, int32_t specialStyles,
                                                ZTObjArr &out);
};
