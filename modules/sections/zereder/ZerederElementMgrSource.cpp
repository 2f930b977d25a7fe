/*
 * Forwards the lookups to managers built for each call from the login's factory, so the class
 * holds no results of its own. Keys are appended to the caller's array, which is never cleared
 * here, and a nonzero code from a manager or the array ends the call at once, leaving the keys
 * added so far.
 */
#include "modules/sections/zereder/ZerederElementMgrSource.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/ppzData.h"
#include "datamodel/proData.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientPpzMgr.h"
#include "managers/registry/DataModelFactory.h"

int32_t ZerederElementMgrSource::GetElement(int32_t prokeyi, int32_t kavkeyi, proData &row, int32_t &found) {
    // A missing element is no error: the call returns 0, found stays 0 and row is left untouched.
    found = 0;
    const Element *element = ClientElementMgr(m_factory).FindElement(proKeyObj(prokeyi, kavkeyi), 1);
    if (!element)
        return 0;
    row = element->GetData();
    found = 1;
    return 0;
}

int32_t ReadSubElementKeys(ZTUnknown *factory, int32_t prokeyi, int32_t kavkeyi, ZTKeyArr &keys) {
    ZTObjArr subElements;
    if (const int32_t rc = ClientElementMgr(factory).GetSubElements(proKeyObj(prokeyi, kavkeyi), 0, subElements);
        rc != 0)
        return rc;
    for (int32_t i = 0; i < subElements.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const proKeyObj *>(subElements.GetAt(i)))
            if (const int32_t rc = keys.Add(key->prokeyi); rc != 0)
                return rc;
    return 0;
}

int32_t ZerederElementMgrSource::GetSubElements(int32_t prokeyi, int32_t kavkeyi, ZTKeyArr &keys) {
    return ReadSubElementKeys(m_factory, prokeyi, kavkeyi, keys);
}

int32_t ZerederElementMgrSource::GetAssignedElements(int32_t prokeyi, int32_t kavkeyi, ZTKeyArr &keys) {
    // The array may hold keys already, so only growth counts as an answer: 2 before and 5 after
    // ends here, 2 and still 2 goes on to the stored rows.
    const int32_t before = keys.GetCount();
    if (const int32_t rc = ReadSubElementKeys(m_factory, prokeyi, kavkeyi, keys); rc != 0 || keys.GetCount() > before)
        return rc;
    // An open document caches the assignments of its group elements only; those of any other
    // element are read as stored.
    ZTObjArr rows;
    if (const int32_t rc = ClientPpzMgr(m_factory).LoadByPro(proKeyObj(prokeyi, kavkeyi), rows); rc != 0)
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const ppzData *>(rows.GetAt(i)))
            if (const int32_t rc = keys.Add(row->ppzsubkeyi); rc != 0)
                return rc;
    return 0;
}
