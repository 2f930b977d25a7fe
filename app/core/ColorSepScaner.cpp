/*
 * Start empties the caller's list, then Visit adds each item whose slug is found.
 */
#include "app/core/ColorSepScaner.h"

#include "host/values/records/ColorSepSlug.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"

int32_t ColorSepScaner::Visit(const IxUIDRef &item) {
    ColorSepSlug slug;
    // A result other than 1 skips the item without failing the scan.
    if (IxSlugUtils::GetSlugUnchecked(item, slug) != 1)
        return 0;
    return m_found.Add(item);
}

int32_t ColorSepScaner::Start() {
    m_found.SetSize(0);
    return 0;
}
