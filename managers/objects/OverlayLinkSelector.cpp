#include "managers/objects/OverlayLinkSelector.h"

#include "base/core/container/ZTSortAlgo.h"
#include "datamodel/proData.h"
#include "managers/objects/OverlayLink.h"

OverlayLinkSelector::OverlayLinkSelector(const ZTObjArr &keys) {
    elementKeys.CopyFrom(keys);
}

int32_t OverlayLinkSelector::Match(const ZTObject *obj) const {
    if (!obj || obj->GetClassId() != OverlayLink::kClassId)
        return 0;
    const auto *link = static_cast<const OverlayLink *>(obj);
    if (!includeDeleted && link->GetState() == 4)
        return 0;
    if (keyFilter != 0 && link->Hash() != keyFilter)
        return 0;
    const lovData &row = link->GetData();
    const int32_t variant = row.lovkavkeyi;
    if (variantFilter != 0 && variant != 0 && variant != variantFilter)
        return 0;
    for (int32_t i = 0; i < elementKeys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const proKeyObj *>(elementKeys.GetAt(i));
        if (key && key->prokeyi == row.lovprokeyi && (variant == 0 || variant == key->prokavkeyi))
            return 1;
    }
    return 0;
}

int32_t OverlayLinkSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    return ZTSortAlgo::CompareValues(a->Hash(), b->Hash());
}
