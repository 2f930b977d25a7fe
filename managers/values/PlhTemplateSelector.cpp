#include "managers/values/PlhTemplateSelector.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/kvtData.h"
#include "datamodel/pvgData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"

PlhTemplateSelector::PlhTemplateSelector(const ZTDataSet2 &docTemplate) : m_template(FirstKeyValue(docTemplate)) {}

PlhTemplateSelector::PlhTemplateSelector(const ZTDataSet2 &docTemplate, const kvtKeyObj &variantType)
    : m_template(FirstKeyValue(docTemplate)), m_variantType(variantType.kvtkeyi) {}

int32_t PlhTemplateSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    return CompareObjectsByHash(a, b);
}

int32_t PlhTemplateSelector::Match(const ZTObject *obj) const {
    const pvgData *row = SelectedRowOf<pvgData>(obj);
    return row && (m_template == -1 || m_template == row->pvgvgbkeyi) &&
           (m_variantType == -1 || (row->pvgkvtkeyi != 0 && row->pvgkvtkeyi == m_variantType)) &&
           IsSelectedLive(obj, includeDeleted);
}
