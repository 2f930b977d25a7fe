// Lookups and lists of the raster manager: categories, element layouts, raster components,
// page layouts and their fields, all answered from the stores.
#include "managers/domain/raster/RasterMgrImpl.h"

#include "datamodel/ktyData.h"
#include "datamodel/rafData.h"
#include "datamodel/rakData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/raster/RasterStores.h"
#include "managers/objects/LRasterPage.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/objects/RasterCategory.h"
#include "managers/objects/RasterCategorySelector.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterComponentSelector.h"
#include "managers/objects/RasterElement.h"
#include "managers/values/RasterComponentRelation.h"
#include "managers/values/RasterElementSelector.h"
#include "managers/values/RasterPageFieldSelector.h"
#include "managers/values/RasterPageSelector.h"

using namespace rasterstores;

namespace raster_mgr_impl {

constexpr int32_t kCategoryStore = 4661;

template <class T> T *Live(T *object) {
    return object && object->GetState() != rasterstores::kDeleted ? object : nullptr;
}

// (key, name) of each selected object, sorted by name without regard to case; key and name are
// columns of the object's row.
template <class T, class Row>
int32_t FillNames(ZTUnknown *context, int32_t store, const ZTSelector2 &selector, LBArray2 &names, int32_t Row::*key,
                  ZTWString Row::*name) {
    names.Clear();
    ZTObjArr keys;
    int32_t rc = SelectKeys(context, store, selector, keys, 0);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (const T *object = rasterstores::Held<T>(context, store, *keys.GetAt(i)))
            rc = names.Add(object->GetData().*name, object->GetData().*key);
    return rasterstores::FinishNames(rc, names);
}

} // namespace raster_mgr_impl

using namespace raster_mgr_impl;

// --- categories

RasterCategory *RasterMgrImpl::GetRasterCategory(const rakKeyObj &key) {
    return Live(rasterstores::Held<RasterCategory>(Registry(), kCategoryStore, key));
}

int32_t RasterMgrImpl::FillRasterCategoryList(const ktyKeyObj &catalogType, int16_t categoryType, LBArray2 &names) {
    RasterCategorySelector selector(catalogType.ktykeyi);
    selector.SetType(categoryType);
    return FillNames<RasterCategory>(Registry(), kCategoryStore, selector, names, &rakData::rakkeyi, &rakData::rakbezc);
}

int32_t RasterMgrImpl::SelectRasterCategories(const ZTSelector2 &selector, ZTObjArr &keys, int32_t sort) {
    return SelectKeys(Registry(), kCategoryStore, selector, keys, sort);
}

// --- element layouts

RasterElement *RasterMgrImpl::GetRasterElement(const rafKeyObj &key, int32_t edit) {
    return Live(rasterstores::Held<RasterElement>(Registry(), StoreOf<RasterElement>(edit), key));
}

int32_t RasterMgrImpl::FillRasterElementList(const vgbKeyObj &docTemplate, LBArray2 &names, int32_t edit) {
    return FillNames<RasterElement>(Registry(), StoreOf<RasterElement>(edit), RasterElementSelector(docTemplate), names,
                                    &rafData::rafkeyi, &rafData::rafbezc);
}

int32_t RasterMgrImpl::SelectRasterElements(const vgbKeyObj &docTemplate, ZTObjArr &keys, int32_t edit) {
    return SelectKeys(Registry(), StoreOf<RasterElement>(edit), RasterElementSelector(docTemplate), keys, 0);
}

// --- raster components

RasterComponent *RasterMgrImpl::GetRasterComponent(const rkpKeyObj &key, int32_t edit) {
    return Live(rasterstores::Held<RasterComponent>(Registry(), StoreOf<RasterComponent>(edit), key));
}

RasterComponentRelation *RasterMgrImpl::GetRasterComponentRelation(const rkrKeyObj &key, int32_t edit) {
    return Live(rasterstores::Held<RasterComponentRelation>(Registry(), StoreOf<RasterComponentRelation>(edit), key));
}

int32_t RasterMgrImpl::SelectRasterComponents(const ZTSelector2 &selector, ZTObjArr &keys, int32_t edit) {
    return SelectKeys(Registry(), StoreOf<RasterComponent>(edit), selector, keys, 1);
}

int32_t RasterMgrImpl::SelectComponentsOfElement(const rafKeyObj &key, ZTObjArr &keys, int32_t edit) {
    return SelectKeys(Registry(), StoreOf<RasterComponent>(edit), RasterComponentSelector(key), keys, 1);
}

// --- page layouts and fields

LRasterPage *RasterMgrImpl::GetRasterPage(const rasKeyObj &key, int32_t edit) {
    return Live(rasterstores::Held<LRasterPage>(Registry(), StoreOf<LRasterPage>(edit), key));
}

int32_t RasterMgrImpl::SelectPagesOfTemplate(const vgbKeyObj &docTemplate, ZTObjArr &keys, int32_t edit) {
    return SelectKeys(Registry(), StoreOf<LRasterPage>(edit), RasterPageSelector(docTemplate), keys, 0);
}

int32_t RasterMgrImpl::SelectRasterPages(const ZTSelector2 &selector, ZTObjArr &keys, int32_t edit) {
    return SelectKeys(Registry(), StoreOf<LRasterPage>(edit), selector, keys, 0);
}

int32_t RasterMgrImpl::FillRasterPageList(const vgbKeyObj &docTemplate, LBArray2 &names, int32_t edit,
                                          int32_t includeDeleted) {
    RasterPageSelector selector(docTemplate);
    selector.includeDeleted = includeDeleted;
    return FillNames<LRasterPage>(Registry(), StoreOf<LRasterPage>(edit), selector, names, &rasData::raskeyi,
                                  &rasData::rasbezc);
}

LRasterPageField *RasterMgrImpl::GetRasterPageField(const rfpKeyObj &key, int32_t edit) {
    return FindRasterPageField(key, edit, 0);
}

LRasterPageField *RasterMgrImpl::FindRasterPageField(const rfpKeyObj &key, int32_t edit, int32_t includeDeleted) {
    LRasterPageField *field = rasterstores::Held<LRasterPageField>(Registry(), StoreOf<LRasterPageField>(edit), key);
    return includeDeleted ? field : Live(field);
}

int32_t RasterMgrImpl::SelectRasterPageFields(const ZTSelector2 &selector, ZTObjArr &keys, int32_t edit) {
    return SelectKeys(Registry(), StoreOf<LRasterPageField>(edit), selector, keys, 1);
}

int32_t RasterMgrImpl::SelectFieldsOfPage(const rasKeyObj &key, ZTObjArr &keys, int32_t edit, int32_t byNumber) {
    RasterPageFieldSelector selector(key);
    selector.orderFlag = byNumber;
    return SelectKeys(Registry(), StoreOf<LRasterPageField>(edit), selector, keys, 1);
}
