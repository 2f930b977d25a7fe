/*
 * Sorts page items into numbered section instances while IxBoxScaner walks the document and calls
 * Visit for them. Visit decides by mode and slug whether an item counts, and Instance finds or
 * makes the table entry the item is added to.
 */
#include "modules/sections/sections/SectionInstanceScanner.h"

#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "db/LongKeyObj.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/SectionInstSlug.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "modules/sections/sections/DocSectionInstance.h"

#include <memory>
#include <new>

DocSectionInstance *SectionInstanceScanner::FindInstance(ZTObjHashTable &table, int32_t instance) {
    return dynamic_cast<DocSectionInstance *>(table.Find(LongKeyObj(instance)));
}

DocSectionInstance *SectionInstanceScanner::Instance(int32_t instance, int32_t dvfKey, int32_t componentKey,
                                                     int32_t componentVariant, int32_t &rc) {
    rc = 0;
    if (DocSectionInstance *found = FindInstance(m_table, instance))
        return found;
    std::unique_ptr<DocSectionInstance> made(
        new (std::nothrow) DocSectionInstance(dvfKey, componentKey, componentVariant, instance));
    if (!made) {
        rc = ZTErr::ALLOCERR;
        return nullptr;
    }
    // The unique pointer keeps the instance until the table has taken it, so a failed Add frees
    // it; releasing it earlier would leak it.
    if ((rc = m_table.Add(LongKeyObj(instance), made.get())) != 0)
        return nullptr;
    return made.release();
}

int32_t SectionInstanceScanner::Visit(const IxUIDRef &item) {
    SectionInstSlug slug;
    const bool slugged = IxSlugUtils::GetSlug(item, slug) != 0;
    int32_t rc = 0;
    if (m_mode == 0) {
        if (slugged)
            return 0;
        // The keys are 0 because an item without the slug names no file and its component is not
        // looked at here.
        DocSectionInstance *instance = Instance(m_counter, 0, 0, 0, rc);
        if (instance)
            rc = instance->GetItems().Add(item);
        ++m_counter;
        return rc;
    }
    if (!slugged || (m_filter != 0 && slug.dvfkey != m_filter))
        return 0;
    KomSlug component;
    if (!IxSlugUtils::GetSlug(item, component))
        component = KomSlug();
    // File and component keys count only when the number is new; later items with that number join
    // the instance made from the first one.
    DocSectionInstance *instance = Instance(slug.secinst, slug.dvfkey, component.komkey, component.kavkey, rc);
    if (instance)
        rc = instance->GetItems().Add(item);
    // One above the highest number met, whatever the order of the items.
    if (m_counter <= slug.secinst)
        m_counter = slug.secinst + 1;
    return rc;
}
