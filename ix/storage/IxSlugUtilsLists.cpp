// Records of single items and tables, and one slug set on every handle of a list.
#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"

// Without the routine slug stays as the caller passed it, and 0 reads as no record.
int32_t IxSlugUtils::GetSlugUnchecked(const IxUIDRef &item, IxStorageData &slug) {
    const IxSlugUtilsHost &host = IxSlugUtilsHostSlot.Get();
    return host.getSlugUnchecked ? host.getSlugUnchecked(item, slug) : 0;
}

int32_t IxSlugUtils::SetSlug(const IxUIDRef &item, IxStorageData &slug) {
    const IxSlugUtilsHost &host = IxSlugUtilsHostSlot.Get();
    // A write that reached no host must not pass for done, hence an error and not 0.
    return host.setSlug ? host.setSlug(item, slug) : ZTErr::ALLOCERR;
}

int32_t IxSlugUtils::GetTableSlug(const IxUIDRef &item, IxStorageData &slug) {
    const IxSlugUtilsHost &host = IxSlugUtilsHostSlot.Get();
    return host.getTableSlug ? host.getTableSlug(item, slug) : 0;
}

int32_t IxSlugUtils::SetTableSlug(const IxUIDRef &item, IxStorageData &slug) {
    const IxSlugUtilsHost &host = IxSlugUtilsHostSlot.Get();
    return host.setTableSlug ? host.setTableSlug(item, slug) : ZTErr::ALLOCERR;
}

// Nothing is rolled back here: if the second of three handles gives 0x70019, the first has already
// been set, the third is not tried and 0x70019 is returned.
int32_t IxSlugUtils::SetSlugOnList(const IxUIDRefList &items, IxStorageData &slug) {
    for (int32_t i = 0; i < items.GetCount(); ++i)
        if (const int32_t rc = SetSlugOnItems(*items.GetAt(i), slug))
            return rc;
    return 0;
}

// The same walk through SetTableSlug; handles before the failing one have already been passed to
// the host.
int32_t IxSlugUtils::SetTableSlugOnList(const IxUIDRefList &items, IxStorageData &slug) {
    for (int32_t i = 0; i < items.GetCount(); ++i)
        if (const int32_t rc = SetTableSlug(*items.GetAt(i), slug))
            return rc;
    return 0;
}
