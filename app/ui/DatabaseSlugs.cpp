#include "app/ui/DatabaseSlugs.h"

#include "base/core/container/ZTKeyArr.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/LvaSlug.h"
#include "host/values/records/OverlaySlug.h"
#include "host/values/records/RafSlug.h"
#include "host/values/records/RkpSlug.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"

namespace database_slugs {

// The item's record of the slug's type removed when it has one: a default slug removes it.
template <class Slug>
int32_t RemoveFrom(const IxUIDRef &item, const ZTKeyArr *keep) {
    Slug present;
    if ((keep && keep->Find(present.GetType()) >= 0) || IxSlugUtils::GetSlugUnchecked(item, present) != 1)
        return 0;
    Slug none;
    return IxSlugUtils::SetSlugOnItems(item, none);
}

} // namespace database_slugs

int32_t RemoveDatabaseSlugs(const IxUIDRefList &items, const ZTKeyArr *keep) {
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        for (const auto remove : {database_slugs::RemoveFrom<KomSlug>, database_slugs::RemoveFrom<KypSlug>,
                                  database_slugs::RemoveFrom<LvaSlug>, database_slugs::RemoveFrom<RkpSlug>,
                                  database_slugs::RemoveFrom<RafSlug>, database_slugs::RemoveFrom<OverlaySlug>})
            if (const int32_t rc = remove(item, keep))
                return rc;
    }
    return 0;
}
