#include "modules/elementdata/ElementGroupMembers.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/proData.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "modules/elementdata/ElementEdit.h"

namespace elementdata {

namespace {

const proKeyObj &KeyAt(const ZTObjArr &keys, int32_t i) {
    return static_cast<const proKeyObj &>(*keys.GetAt(i));
}

bool ValidRows(const ZTObjArr &entries, const ZTKeyArr &rows) {
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (rows.GetAt(i) < 0 || rows.GetAt(i) >= entries.GetCount() || (i > 0 && rows.GetAt(i) <= rows.GetAt(i - 1)))
            return false;
    return true;
}

} // namespace

int32_t AvailableGroupMembers(DataModelFactory *factory, const Document &document, const proKeyObj &edited,
                              ZTObjArr &out) {
    if (const int32_t rc = document.LoadElements(out))
        return rc;
    ClientElementMgr elements(factory);
    const Element *group = elements.FindElement(edited, 0);
    for (int32_t i = out.GetCount() - 1; i >= 0; --i) {
        const proKeyObj &key = KeyAt(out, i);
        const Element *element = elements.FindElement(key, 0);
        if (!element)
            continue;
        const bool itself = key.prokeyi == edited.prokeyi && key.prokavkeyi == edited.prokavkeyi;
        const bool member = group && group->IndexOfSubElement(key, 0) >= 0;
        if (element->GetData().protyps == ElementEdit::kGroupElement || element->IsKindTwo() || itself || member)
            out.DeleteAt(i);
    }
    return 0;
}

int32_t MoveEntries(ZTObjArr &from, const ZTKeyArr &rows, ZTObjArr &to) {
    if (!ValidRows(from, rows))
        return 0;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const int32_t rc = to.Add(*from.GetAt(rows.GetAt(i))))
            return rc;
    for (int32_t i = rows.GetCount() - 1; i >= 0; --i)
        from.DeleteAt(rows.GetAt(i));
    return 0;
}

int32_t MoveMembersUp(ZTObjArr &members, const ZTKeyArr &rows) {
    const int32_t n = rows.GetCount();
    if (n == 0 || !ValidRows(members, rows) || rows.GetAt(0) == 0)
        return 0;
    ZTObjArr moved;
    for (int32_t i = 0; i < n; ++i)
        if (const int32_t rc = moved.Add(*members.GetAt(rows.GetAt(i))))
            return rc;
    const int32_t first = rows.GetAt(0) - 1;
    for (int32_t i = 0; i < n; ++i)
        if (const int32_t rc = members.InsertAt(first + i, *moved.GetAt(i)))
            return rc;
    for (int32_t i = n - 1; i >= 0; --i)
        members.DeleteAt(rows.GetAt(i) + n);
    return 0;
}

int32_t MoveMembersDown(ZTObjArr &members, const ZTKeyArr &rows) {
    const int32_t n = rows.GetCount();
    if (n == 0 || !ValidRows(members, rows))
        return 0;
    ZTObjArr moved;
    for (int32_t i = 0; i < n; ++i)
        if (const int32_t rc = moved.Add(*members.GetAt(rows.GetAt(i))))
            return rc;
    // The place moves on after an appended member too, else a later one would go before it
    // and the block would come out reversed.
    int32_t at = rows.GetAt(n - 1) + 2;
    for (int32_t i = 0; i < n; ++i, ++at) {
        if (at < members.GetCount()) {
            if (const int32_t rc = members.InsertAt(at, *moved.GetAt(i)))
                return rc;
        } else if (const int32_t rc = members.Add(*moved.GetAt(i))) {
            return rc;
        }
    }
    for (int32_t i = n - 1; i >= 0; --i)
        members.DeleteAt(rows.GetAt(i));
    return 0;
}

} // namespace elementdata
