/*
 * Finds attributes by id with a linear search and appends new ones, for a run or directly on its
 * list.
 */
#include "interchange/xp/attributes/XpAttributeList.h"

#include "interchange/xp/attributes/XpTextRunAttribute.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeArr.h"

IxAttribute *XpAttributeList::FindById(const XpTextRunAttribute &run, int32_t id, int32_t *index) {
    return FindById(run.GetList(), id, index);
}

IxAttribute *XpAttributeList::FindById(const IxAttributeArr &list, int32_t id, int32_t *index) {
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        if (list.GetAttribute(i)->GetId() == id) {
            if (index)
                *index = i;
            return list.GetAttribute(i);
        }
    }
    // Written on failure too, so that the caller does not go on with an index from an earlier
    // search.
    if (index)
        *index = -1;
    return nullptr;
}

int32_t XpAttributeList::Add(XpTextRunAttribute &run, IxAttribute *attribute) {
    return run.GetList().Add(attribute);
}
