/*
 * Builds document lists for palette actions: the listed documents minus the out-of-date ones, and
 * the selected documents re-keyed to one variant. Both functions append without emptying the
 * output first, and stop at the first failed Add with its code, leaving earlier entries in place.
 */
#include "modules/docpalette/PalDocumentActions.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/dokData.h"

namespace paldocumentactions {

int32_t UpToDateDocuments(const ZTObjArr &listed, const ZTObjArr &outOfDate, ZTObjArr &upToDate) {
    const ZTDataSetKeyComparator byKey;
    for (int32_t i = 0; i < listed.GetCount(); ++i) {
        const ZTObject &document = *listed.GetAt(i);
        // Matches by data set key, not object identity; a negative index means not found, hence up
        // to date.
        if (outOfDate.FindWith(document, &byKey) >= 0)
            continue;
        if (int32_t rc = upToDate.Add(document); rc != 0)
            return rc;
    }
    return 0;
}

int32_t StatisticsDocuments(const ZTObjArr &selected, const ZTKeyArr &topVariantKeys, ZTObjArr &out) {
    // Only the first key counts: documents 5 and 9 with keys {3, 4} give (5, 3) and (9, 3). It is
    // read even when nothing is selected.
    const int32_t variant = topVariantKeys.GetAt(0);
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
        const auto *document = static_cast<const dokKeyObj *>(selected.GetAt(i));
        if (int32_t rc = out.Add(dokKeyObj(document->dokkeyi, variant)); rc != 0)
            return rc;
    }
    return 0;
}

} // namespace paldocumentactions
