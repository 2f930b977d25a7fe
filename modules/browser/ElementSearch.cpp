/*
 * Runs a criteria search from the user's rows to the result list, and loads a project's elements
 * as a second source of such rows. FindElements prepares the search manager in a fixed order,
 * first the criteria, then the variant types, and only then asks it for keys. Both sources end in
 * the same post-processing and the same message about the result size. A return code of 0 says
 * just that no error came up; outcome tells whether a search took place.
 */
#include "modules/browser/ElementSearch.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "ix/core/IxAlert.h"
#include "managers/impl/ISortingProMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/browser/ElementCriteria.h"
#include "modules/browser/ElementResults.h"

namespace element_search {

namespace {

constexpr int32_t kNothingFoundText = (6 << 16) | 878;
constexpr int32_t kLimitText = (6 << 16) | 383;

void Tell(const ZTWString &text, int16_t icon) {
    ZTDiscard(IxModalAlert(text, IxAlertOk, icon, 1), "OK is the only answer");
}

} // namespace

int32_t CountUsableRows(const element_criteria::ElementCriteria &criteria) {
    int32_t usable = 0;
    for (int32_t i = 0; i < criteria.GetRowsInUse(); ++i) {
        const ECriteriaData &row = criteria.Row(i);
        if (!row.text.IsEmpty() || row.valueKey != 0)
            ++usable;
    }
    return usable;
}

int32_t UsableVariantTypes(DataModelFactory &factory, int32_t catalogType, ZTKeyArr &types, int32_t &restricted) {
    types.FreeBlock();
    restricted = 0;
    ZTObjArr keys;
    if (const int32_t rc = ClientKvtMgr(&factory).LoadKeysByKty(ktyKeyObj(catalogType), keys))
        return rc;
    // A type the user may use is one the rights give him (assigned, or all of a project type in
    // which he holds no type of his own).
    ClientRightsMgr rights(&factory);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto &type = *static_cast<const kvtKeyObj *>(keys.GetAt(i));
        if (!rights.IsKvtAssigned(type))
            continue;
        if (const int32_t rc = types.Add(type.kvtkeyi))
            return rc;
    }
    // With five types of which three are assigned this gives 1; a project type without variant
    // types compares 0 with 0 and stays unrestricted.
    restricted = types.GetCount() < keys.GetCount() ? 1 : 0;
    return 0;
}

void TellResultSize(int32_t rows, int32_t limited) {
    if (rows == 0) {
        Tell(GetTextById(kNothingFoundText), 0);
    } else if (limited) {
        ZTWString text;
        // The loaded text is the format string itself, so its placeholder has to fit the long
        // passed here.
        text.Format(GetTextById(kLimitText).GetText(), static_cast<long>(element_results::kMaxElements));
        Tell(text, 0);
    }
}

// On a nonzero return outcome still reads kNoCriteria, since kSearched is set only after the
// post-processing, so test the return code first.
int32_t FindElements(DataModelFactory &factory, ISortingProMgr &manager, IModElement &elements,
                     element_criteria::ElementCriteria &criteria, int32_t catalogType, ZTObjArr &rows,
                     int32_t &outcome) {
    rows.Reset(0);
    outcome = kNoCriteria;
    if (CountUsableRows(criteria) == 0) {
        Tell(GetTextById(ZTErr::NO_QUERY_CRITERIA), 3);
        return 0;
    }
    int32_t invalid = 0;
    if (const int32_t rc = criteria.BuildSearchParameters(factory, manager, invalid))
        return rc;
    if (invalid) {
        outcome = kInvalid;
        return 0;
    }
    ZTKeyArr types;
    int32_t restricted = 0;
    if (const int32_t rc = UsableVariantTypes(factory, catalogType, types, restricted))
        return rc;
    // Every type usable means no restriction, and an earlier restriction must not linger.
    if (!restricted)
        types.FreeBlock();
    manager.SetVariantTypes(types);
    ZTObjArr keys;
    // The manager reads no types as any type: a user who may use none finds nothing.
    if (!restricted || types.GetCount() > 0) {
        if (const int32_t rc = manager.GetResult(keys))
            return rc;
    }
    // For a user without a usable type keys is still empty here; the post-processing then gives no
    // rows, and the user gets the nothing-found message with outcome kSearched.
    int32_t limited = 0;
    if (const int32_t rc = element_results::PostProcessKeys(factory, elements, catalogType, keys, rows, limited))
        return rc;
    outcome = kSearched;
    TellResultSize(rows.GetCount(), limited);
    return 0;
}

// No criteria and no variant-type restriction apply here; catalogType serves only the
// project-right filter, and 0 switches that filter off.
int32_t LoadProjectElements(DataModelFactory &factory, IModElement &elements, int32_t project, int32_t catalogType,
                            ZTObjArr &rows) {
    rows.Reset(0);
    ZTObjArr keys;
    if (const int32_t rc = ClientProMgr(&factory).LoadFirstVariantKeysByKat(project, keys))
        return rc;
    int32_t limited = 0;
    if (const int32_t rc = element_results::PostProcessKeys(factory, elements, catalogType, keys, rows, limited))
        return rc;
    TellResultSize(rows.GetCount(), limited);
    return 0;
}

} // namespace element_search
