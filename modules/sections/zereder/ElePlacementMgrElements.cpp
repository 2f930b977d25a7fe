#include "modules/sections/zereder/ElePlacementMgrElements.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTEditState.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/proData.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/sections/zereder/ZerederElementMgrSource.h"

#include <utility>

ElePlacementMgrElements::ElePlacementMgrElements(ZTUnknown *factory, int32_t kavkeyi, const ZTKeyArr &keys,
                                                 ExtentFunction extent)
    : m_factory(factory), m_kavkeyi(kavkeyi), m_keys(keys), m_extent(std::move(extent)) {}

int32_t ElePlacementMgrElements::GetElementKeys(ZTKeyArr &keys) {
    for (int32_t i = 0; i < m_keys.GetCount(); ++i)
        if (const int32_t rc = keys.Add(m_keys.GetAt(i)); rc != 0)
            return rc;
    return 0;
}

int32_t ElePlacementMgrElements::GetElement(int32_t prokeyi, proData &row, int32_t &found) {
    found = 0;
    const Element *element = ClientElementMgr(m_factory).FindElement(proKeyObj(prokeyi, m_kavkeyi), 0);
    if (!element)
        return 0;
    row = element->GetData();
    found = 1;
    return 0;
}

int32_t ElePlacementMgrElements::GetExtent(int32_t prokeyi, ZTRealRect &extent) {
    extent = ZTRealRect();
    return m_extent ? m_extent(prokeyi, extent) : 0;
}

int32_t ElePlacementMgrElements::GetSubElements(int32_t prokeyi, ZTKeyArr &keys) {
    return ReadSubElementKeys(m_factory, prokeyi, m_kavkeyi, keys);
}

int32_t ElePlacementMgrElements::UpdateElementRow(const proData &row, int32_t &changed) {
    changed = 0;
    Element *element = ClientElementMgr(m_factory).FindElement(proKeyObj(row.prokeyi, m_kavkeyi), 0);
    if (!element)
        return ZTErr::ALLOCERR;
    if (element->GetData().IsEqual(row))
        return 0;
    changed = 1;
    // The element's new edit state comes back, or the code of a failed copy.
    const int32_t result = element->ApplyStoredRow(row);
    return result > ZTEditState::Invalid ? result : 0;
}

int32_t ElePlacementMgrElements::WriteElementRow(const proData &row) {
    return ClientProMgr(m_factory).Update(row);
}
