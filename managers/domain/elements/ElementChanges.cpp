// Changes to cached elements: a changed row is applied to its element, and the columns that the
// element's kind (kind 2) or its element type shares among its catalogue variants go to the
// element's other cached variants.
#include "managers/domain/elements/ElementMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/etyData.h"
#include "datamodel/kavData.h"
#include "datamodel/pflData.h"
#include "datamodel/ptyData.h"
#include "datamodel/proData.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogType.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCompInheritanceMgr.h"
#include "managers/proxies/ClientElementTypeScopeMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementTypeScope.h"
#include "managers/objects/GenericPropertyType.h"
#include "managers/config/ScopeFields.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

#include <memory>

namespace element_changes {

// Scope codes of the column lists handed to the element table manager.
constexpr int32_t kVariantWideScope = 2;
constexpr int32_t kOtherScope = 0;

// The columns an element of kind 2 always shares with its other variants: raster field, raster
// name, copy flag, first and last page, variant flags.
constexpr const char *kKindTwoShared[] = {"prorafkeyi", "prorfns", "prokopi", "prosnei", "prosnli", "provafs"};

// Appends a new list of the columns under the scope code; nothing for no columns.
int32_t AppendScope(ZTObjArr &out, int32_t scope, const ZTKeyArr &columns) {
    if (columns.GetCount() == 0)
        return 0;
    std::unique_ptr<ScopeFields> fields(new ScopeFields(scope));
    if (!fields)
        return ZTErr::ALLOCERR;
    for (int32_t i = 0; i < columns.GetCount(); ++i)
        if (fields->AddColumn(columns.GetAt(i)))
            return ZTErr::ALLOCERR;
    return out.AddOwned(fields.release());
}

// Element::SetData answers the element's new change state (a small number) after a change and
// only a copy failure as a code.
int32_t ApplyRow(Element &element, const proData &row) {
    const int32_t rc = element.SetData(row);
    return rc == ZTErr::ALLOCERR ? rc : 0;
}

} // namespace element_changes

int32_t ElementMgrImpl::VariantWideColumns(const proData &row, const ZTKeyArr &changed, ZTKeyArr &wide) {
    if (changed.GetCount() == 0)
        return 0;
    if (row.protyps == 2) {
        for (const char *name : element_changes::kKindTwoShared) {
            const int32_t column = row.FindColumn(name);
            if (column >= 0 && changed.Find(column) >= 0)
                if (const int32_t rc = wide.Add(column))
                    return rc;
        }
        return 0;
    }
    // An element without a type (creation leaves it so when the catalogue's type has none) has
    // no scope to share anything by; refusing its changes would leave it unchangeable.
    if (row.proetykeyi == 0)
        return 0;
    ElementTypeScope *scope = nullptr;
    if (const int32_t rc = ClientElementTypeScopeMgr(Registry()).GetTypeScope(etyKeyObj(row.proetykeyi), &scope))
        return rc;
    const ScopeFields *shared = scope ? scope->GetScope(element_changes::kVariantWideScope) : nullptr;
    if (!shared)
        return 0;
    for (int32_t i = 0; i < changed.GetCount(); ++i)
        if (shared->HasColumn(changed.GetAt(i)))
            if (const int32_t rc = wide.Add(changed.GetAt(i)))
                return rc;
    return 0;
}

int32_t ElementMgrImpl::UpdateElement(const proData &row, int32_t collect, ZTObjArr &scopes) {
    Element *element = FindElement(proKeyObj(row.prokeyi, row.prokavkeyi), 1);
    if (!element)
        return VESKNGERR_PRO_NOTFOUND;

    ZTKeyArr changed;
    if (const int32_t rc = element->GetData().GetChangedColumns(row, changed))
        return rc;
    ZTKeyArr wide;
    if (const int32_t rc = VariantWideColumns(row, changed, wide))
        return rc;

    if (collect) {
        ZTKeyArr others;
        for (int32_t i = 0; i < changed.GetCount(); ++i)
            if (wide.Find(changed.GetAt(i)) < 0)
                if (const int32_t rc = others.Add(changed.GetAt(i)))
                    return rc;
        if (const int32_t rc = element_changes::AppendScope(scopes, element_changes::kVariantWideScope, wide))
            return rc;
        if (const int32_t rc = element_changes::AppendScope(scopes, element_changes::kOtherScope, others))
            return rc;
    }

    if (wide.GetCount() > 0) {
        ZTObjArr variants;
        if (const int32_t rc = GetElementVariants(row.prokeyi, variants))
            return rc;
        for (int32_t i = 0; i < variants.GetCount(); ++i) {
            const auto *variant = static_cast<const kavKeyObj *>(variants.GetAt(i));
            if (!variant || variant->kavkeyi == row.prokavkeyi)
                continue;
            Element *sibling = FindElement(proKeyObj(row.prokeyi, variant->kavkeyi), 1);
            if (!sibling)
                continue;
            proData copy;
            if (const int32_t rc = (copy = sibling->GetData()))
                return rc;
            if (const int32_t rc = copy.CopyColumns(row, wide))
                return rc;
            if (const int32_t rc = element_changes::ApplyRow(*sibling, copy))
                return rc;
        }
    }
    if (const int32_t rc = element_changes::ApplyRow(*element, row))
        return rc;
    if (const int32_t rc = HandOverMaster(row))
        return rc;
    // The collected scopes also reach the elements of the row's reference group in the other
    // catalogues of its type, which the table manager writes at once.
    if (collect)
        return ClientProMgr(Registry()).UpdateReferenced(row, scopes);
    return 0;
}

int32_t ElementMgrImpl::HandOverMaster(const proData &row) {
    if (!CentralConfig(Registry()).GetComponentInheritance())
        return 0;
    const proKeyObj key(row.prokeyi, row.prokavkeyi);
    ClientCompInheritanceMgr inheritance(Registry());
    if (!inheritance.IsInheritanceMaster(key))
        return 0;
    ZTObjArr variants;
    if (const int32_t rc = GetElementVariants(row.prokeyi, variants))
        return rc;
    ZTObjArr elements;
    for (int32_t i = 0; i < variants.GetCount(); ++i)
        if (const int32_t rc = elements.Add(proKeyObj(row.prokeyi, SqlFirstKey(variants.GetAt(i)))))
            return rc;
    return inheritance.SetMasterVariant(elements, key);
}

int32_t ElementMgrImpl::SetElementProperty(const pflData &row) {
    constexpr int16_t kElementProperty = 170;
    constexpr int16_t kAllVariants = 2;
    if (row.pfltyps != kElementProperty)
        return 0;
    Element *element = FindElement(proKeyObj(row.pflobjkeyi, row.pflvarkeyi), 0);
    if (!element)
        return VESKNGERR_PRO_NOTFOUND;
    if (const int32_t rc = element->SetProperty(row))
        return rc;

    const Catalog *catalog = element->GetCatalog();
    const CatalogType *type = catalog ? catalog->GetCatalogType() : nullptr;
    const GenericPropertyType *propertyType = type ? type->FindPropertyType(ptyKeyObj(row.pflptykeyi)) : nullptr;
    if (!propertyType)
        return VESKNGERR_PTY_NOTFOUND;
    if (propertyType->GetScos() != kAllVariants)
        return 0;

    ZTObjArr variants;
    if (const int32_t rc = GetElementVariants(row.pflobjkeyi, variants))
        return rc;
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        const auto *variant = static_cast<const kavKeyObj *>(variants.GetAt(i));
        if (!variant || variant->kavkeyi == row.pflvarkeyi)
            continue;
        Element *sibling = FindElement(proKeyObj(row.pflobjkeyi, variant->kavkeyi), 0);
        if (!sibling)
            continue;
        pflData copy;
        if (const int32_t rc = (copy = row))
            return rc;
        copy.pflvarkeyi = variant->kavkeyi;
        if (const int32_t rc = sibling->SetProperty(copy))
            return rc;
    }
    return 0;
}
