#include "modules/components/ElementLayoutApply.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "ix/core/IxAlert.h"

namespace elementlayoutapply {

int32_t Run(ElementLayoutApplySteps &steps, int32_t elementVariant) {
    int32_t exists = 0, documents = 0;
    if (const int32_t rc = steps.SelectElementAndDocuments(exists, documents))
        return rc;
    // With one catalogue document there is no other variant to ask about.
    const int32_t allVariants =
        exists && documents > 1 && steps.IsVariantDocument() && steps.Ask(kTextAllVariants) == IxAlertYes ? 1 : 0;
    if (const int32_t rc = steps.UnplaceElement())
        return rc;
    ZTObjArr keys;
    if (const int32_t rc = steps.ElementComponents(keys))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*keys.GetAt(i));
        if (key.komkavkeyi != 0 && key.komkavkeyi != elementVariant && !allVariants)
            continue;
        if (const int32_t rc = steps.MarkUnplaced(key))
            return rc;
    }
    if (steps.IsDocumentModified())
        if (const int32_t rc = steps.SaveDocument())
            return rc;
    return steps.ApplyLayout(allVariants);
}

} // namespace elementlayoutapply
