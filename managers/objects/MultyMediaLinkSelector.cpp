#include "managers/objects/MultyMediaLinkSelector.h"

#include "base/core/container/ZTSortAlgo.h"
#include "datamodel/proData.h"
#include "managers/objects/MultyMediaLink.h"

MultyMediaLinkSelector::MultyMediaLinkSelector(const ZTObjArr &keys) {
    elementKeys.CopyFrom(keys);
}

MultyMediaLinkSelector::MultyMediaLinkSelector(const ZTObjArr &keys, int16_t type) : linkType(type) {
    elementKeys.CopyFrom(keys);
}

int32_t MultyMediaLinkSelector::Match(const ZTObject *obj) const {
    if (!obj || obj->GetClassId() != MultyMediaLink::kClassId)
        return 0;
    const auto *link = static_cast<const MultyMediaLink *>(obj);
    if (!includeDeleted && link->GetState() == 4)
        return 0;
    if (typeValue != 0 && typeValue != link->Hash())
        return 0;
    const mlkData &row = link->GetData();
    if (variantKey != 0 && row.mlkkavkeyi != 0 && row.mlkkavkeyi != variantKey)
        return 0;
    if (linkType != -1 && linkType != row.mlktyps)
        return 0;
    for (int32_t i = 0; i < elementKeys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const proKeyObj *>(elementKeys.GetAt(i));
        if (key && key->prokeyi == row.mlkprokeyi && (row.mlkkavkeyi == 0 || key->prokavkeyi == row.mlkkavkeyi))
            return 1;
    }
    return 0;
}

int32_t MultyMediaLinkSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const auto *first = dynamic_cast<const MultyMediaLink *>(a);
    const auto *second = dynamic_cast<const MultyMediaLink *>(b);
    if (first && second) {
        if (int32_t c = ZTSortAlgo::CompareValues(first->GetData().mlktyps, second->GetData().mlktyps))
            return c;
        if (int32_t c = ZTSortAlgo::CompareValues(first->GetData().mlknums, second->GetData().mlknums))
            return c;
    }
    return ZTSortAlgo::CompareValues(a->Hash(), b->Hash());
}
