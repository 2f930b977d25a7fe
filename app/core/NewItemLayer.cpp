/*
 * Picks a layer name by walking the document's layers from the last index down and remembering one
 * locked layer as a fallback.
 */
#include "app/core/NewItemLayer.h"

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "ix/utils/IxDocUtils.h"

// The name is written only together with true, so the caller's text survives a failure.
bool NewItemLayer::Choose(const IxUIDRef &document, ZTWString &name) {
    LBArray2 names;
    if (IxDocUtils::GetLayerNames(document, names) != 0)
        return false;
    const ZTWString *lockedOne = nullptr;
    for (int32_t i = names.GetCount() - 1; i >= 0; --i) {
        const ZTWString *layer = names.GetTextAt(i);
        if (!layer || !IxDocUtils::IsLayerVisible(document, *layer))
            continue;
        if (!IxDocUtils::IsLayerLocked(document, *layer)) {
            name = *layer;
            return true;
        }
        // Only the first locked layer met is kept: with A and B locked and C hidden, the walk
        // keeps B.
        if (!lockedOne)
            lockedOne = layer;
    }
    if (!lockedOne)
        return false;
    name = *lockedOne;
    return true;
}
