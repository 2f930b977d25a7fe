/*
 * Answers questions about one catalogue from its own copy of the kat row and from manager proxies
 * built on the spot from m_context. Variants and the catalogue type are not held here: a request
 * looks them up again by a key taken from the row. Pagination variants are the exception, as
 * AddPaginationVariant collects them in a list that belongs to the object and is copied with it.
 */
#include "managers/objects/Catalog.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/cltData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/CatalogType.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/objects/DunkaList.h"
#include "managers/objects/FieldDef.h"
#include "managers/values/SelectableObject.h"

namespace catalog_object {

// The order is the contract: GetFreeFieldText uses one index both here and for the type's field
// definitions, so entry 0 must stay katpf1c and entry 9 katpf10c.
constexpr ZTWString katData::*kFreeFields[] = {
    &katData::katpf1c, &katData::katpf2c, &katData::katpf3c, &katData::katpf4c, &katData::katpf5c,
    &katData::katpf6c, &katData::katpf7c, &katData::katpf8c, &katData::katpf9c, &katData::katpf10c};

} // namespace catalog_object

Catalog::Catalog(ZTUnknown *context, const katData &row) : m_context(context), m_key(row.katkeyi), m_data(row) {}

Catalog::Catalog(const Catalog &other)
    : ZTUnknown(other), SelectableObject(other), m_context(other.m_context), m_key(other.m_key), m_data(other.m_data) {
    // The list starts empty in the copy, so texts and keys are added in pairs, in the order of the
    // source.
    for (int32_t i = 0; i < other.m_paginations.GetCount(); ++i)
        m_paginations.Add(*other.m_paginations.GetTextAt(i), other.m_paginations.GetKeyAt(i));
}

Catalog::~Catalog() = default;

cltKeyObj Catalog::GetClusterKey() const {
    return cltKeyObj(m_data.katcltkeyi);
}

vgbKeyObj Catalog::GetDocTemplateKey() const {
    return vgbKeyObj(m_data.katvgbkeyi);
}

CatalogType *Catalog::GetCatalogType() const {
    ClientCatalogTypeMgr types(m_context);
    return types.FindCatalogType(ktyKeyObj(m_data.katktykeyi));
}

int32_t Catalog::GetVariantKeys(ZTObjArr &out) const {
    ClientCatalogMgr catalogs(m_context);
    return catalogs.GetCatalogVariantKeys(m_key, out);
}

int32_t Catalog::GetVariantCount() const {
    ZTObjArr keys;
    // A failed lookup also gives 0, so 0 does not prove that the catalogue has no variants.
    return GetVariantKeys(keys) == 0 ? keys.GetCount() : 0;
}

int32_t Catalog::GetVariantList(LBArray2 &out) const {
    return ClientCatalogMgr(m_context).GetCatalogVariantNames(m_key, out);
}

int32_t Catalog::GetVariantNames(int32_t language, LBArray2 &out) const {
    return ClientCatalogMgr(m_context).GetCatalogVariantNamesTranslated(m_key, lanKeyObj(language), out);
}

CatalogVariant *Catalog::GetVariant(const kavKeyObj &key) const {
    ClientCatalogMgr catalogs(m_context);
    return catalogs.FindCatalogVariant(key);
}

int32_t Catalog::GetEditionValue() const {
    CentralConfig config(m_context);
    if (!config.IsCustomer(4))
        return 0;
    // Stays 0 if the list lookup writes nothing.
    int32_t value = 0;
    GetDunkaListValue(m_data.katimpc, 1, value);
    return value;
}

int32_t Catalog::AddPaginationVariant(int32_t key, const ZTWString &name) {
    // The first name wins: after key 7 with "A", a call with key 7 and "B" returns 0 and leaves
    // "A" in place.
    if (m_paginations.FindKey(key) >= 0)
        return 0;
    return m_paginations.Add(name, key);
}

int32_t Catalog::GetPaginationVariantKeys(ZTKeyArr &out) const {
    return m_paginations.GetKeys(out);
}

int32_t Catalog::GetPaginationVariants(LBArray2 &out) const {
    int32_t rc = out.CopyFrom(m_paginations);
    // Sorting works on the caller's copy, so m_paginations keeps its own order.
    if (rc == 0)
        rc = out.SortByText(1);
    return rc;
}

int32_t Catalog::GetUsedCatalogFieldCount() const {
    const CatalogType *type = GetCatalogType();
    return type ? type->GetUsedFieldCount(CatalogType::CatalogFields) : 0;
}

ZTWString Catalog::GetFreeFieldText(int32_t index) const {
    // The member-pointer table has ten entries, so the index must be checked before it is used
    // below.
    if (index < 0 || index >= 10)
        return ZTWString();
    const ZTWString &stored = m_data.*catalog_object::kFreeFields[index];
    const CatalogType *type = GetCatalogType();
    const FieldDef *definition = type ? type->GetCatalogField(index) : nullptr;
    return FormatByDefinition(stored, definition);
}
