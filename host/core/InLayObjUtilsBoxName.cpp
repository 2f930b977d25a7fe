/*
 * Reads the name stored in an item's slug and gives an empty name, not an error, when that read
 * fails.
 */
#include "base/core/string/ZTWString.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InSlugUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxBoxNameSlug.h"

int32_t InLayObjUtils::GetBoxName(const IxUIDRef &item, const IxUIDRef * /*second*/, ZTWString &name) {
    IxBoxNameSlug slug;
    name = InSlugUtils::ReadSlug(item, slug) ? slug.GetName() : ZTWString();
    return 0;
}
