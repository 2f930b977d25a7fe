/*
 * Groups page items by the image key in their slug: Start empties the table, Visit files one item,
 * and Finish empties it again on an error and hands the code back unchanged.
 */
#include "modules/pictures/ImageKeyScaner.h"

#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bldData.h"
#include "host/values/records/ImageKeySlug.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "modules/pictures/DocImageKey.h"

#include <memory>
#include <new>

int32_t ImageKeyScaner::Start() {
    m_table.Clear(0);
    return 0;
}

int32_t ImageKeyScaner::Finish(int32_t error) {
    if (error != 0)
        m_table.Clear(0);
    return error;
}

int32_t ImageKeyScaner::Visit(const IxUIDRef &item) {
    ImageKeySlug slug;
    // An item without the slug is passed over with 0, not reported as an error.
    if (!IxSlugUtils::GetSlug(item, slug))
        return 0;
    if (m_filter != 0 && slug.bldkey != m_filter)
        return 0;
    const bldKeyObj key(slug.bldkey);
    auto *entry = dynamic_cast<DocImageKey *>(m_table.Find(key));
    if (!entry) {
        // The holder deletes the new entry if Add fails; it lets go only once the table has taken
        // the entry.
        std::unique_ptr<DocImageKey> made(new (std::nothrow) DocImageKey(slug.bldkey));
        if (!made)
            return ZTErr::ALLOCERR;
        if (const int32_t rc = m_table.Add(key, made.get()))
            return rc;
        entry = made.release();
    }
    return entry->GetBoxes().Add(item);
}

int32_t ScanImageKeyBoxes(const IxUIDRef &scope, ZTObjHashTable &table) {
    ImageKeyScaner scan(table, 0);
    return IxBoxScaner::Scan(scan, scope);
}
