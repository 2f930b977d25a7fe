/*
 * Fills text and key lists from the logo and category managers for the variant dialog. Each
 * function empties its output list first and returns the first error, so after a failure the list
 * may be empty or partly filled and should not be shown.
 */
#include "modules/logos/LogoVariantLists.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/ktyData.h"
#include "datamodel/lgoData.h"
#include "datamodel/rakData.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/proxies/ClientRakMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace logovariantlists {

namespace {

constexpr int16_t kLogoCategory = 5;
constexpr int32_t kNoneText = 0x60007;

} // namespace

int32_t NamesInUse(DataModelFactory *factory, const lgoKeyObj &logo, int32_t skip, LBArray2 &names) {
    // Several entries can carry the same key, and a removal shifts those behind it, so the key is
    // searched anew after each one. A skip of 0 removes nothing.
    names.Clear();
    if (const int32_t rc = ClientLogoMgr(factory).FillLogoVariantNames(logo, names))
        return rc;
    // The edited variant's own name is not taken.
    for (int32_t at = names.FindKey(skip); skip != 0 && at >= 0; at = names.FindKey(skip))
        if (const int32_t rc = LBArrayRemoveAt(names, at))
            return rc;
    return 0;
}

int32_t LogoCategories(DataModelFactory *factory, const ktyKeyObj &catalogType, bool noneOnTop, LBArray2 &categories) {
    categories.Clear();
    ZTObjArr rows;
    if (const int32_t rc = ClientRakMgr(factory).LoadByKty(catalogType, rows))
        return rc;
    LBArray2 sorted;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const rakData *>(rows.GetAt(i)); row && row->raktyps == kLogoCategory)
            if (const int32_t rc = sorted.Add(row->rakbezc, row->rakkeyi))
                return rc;
    if (!noneOnTop)
        if (const int32_t rc = sorted.Add(GetTextById(kNoneText), 0))
            return rc;
    if (const int32_t rc = sorted.SortByText(1))
        return rc;
    if (noneOnTop)
        if (const int32_t rc = categories.Add(GetTextById(kNoneText), 0))
            return rc;
    for (int32_t i = 0; i < sorted.GetCount(); ++i)
        if (const int32_t rc = categories.Add(*sorted.GetTextAt(i), sorted.GetKeyAt(i)))
            return rc;
    return 0;
}

} // namespace logovariantlists
