/*
 * Filters template definitions by two keys, where 0 accepts any value; the order by hash comes
 * from the base class.
 */
#include "managers/values/DocTemplateDefSelector.h"

#include "datamodel/tvdData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"

DocTemplateDefSelector::DocTemplateDefSelector(int32_t templateKey, int32_t variantTypeKey)
    : m_templateKey(templateKey), m_variantTypeKey(variantTypeKey) {}

int32_t DocTemplateDefSelector::Match(const ZTObject *obj) const {
    const tvdData *row = SelectedRowOf<tvdData>(obj);
    // Deleted definitions are refused before the keys are compared, unless includeDeleted was set
    // on the selector.
    if (!row || (!includeDeleted && IsSelectedDeleted(obj)))
        return 0;
    return AnyOrEqual(m_templateKey, row->tvdvgbkeyi) && AnyOrEqual(m_variantTypeKey, row->tvdkvtkeyi);
}
