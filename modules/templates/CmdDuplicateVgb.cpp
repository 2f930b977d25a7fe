/*
 * Rewrites the slugs in the target document from a scan that groups its page items by component
 * template, using the old-to-new key map to choose each group's new slug.
 */
#include "modules/templates/CmdDuplicateVgb.h"

#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTTextHandler.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/RkpSlug.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "modules/templates/CompTemplateScanner.h"

CmdDuplicateVgb::CmdDuplicateVgb() : IxCommand(GetTextById(kTextId), kNumber) {}

int32_t CmdDuplicateVgb::Do() {
    ZTObjHashTable placed;
    if (const int32_t rc = CompTemplateScanner::ScanTemplates(GetTarget(), placed))
        return rc;
    for (ZTObject *object = placed.FirstEntry(); object; object = placed.NextEntry()) {
        const auto *entry = dynamic_cast<const DocCompTemplate *>(object);
        if (!entry || entry->PageItems.GetCount() == 0)
            continue;
        // A default slug is what removes the old one, so it stays as it is when there is no map or
        // no entry. With 12 mapped to 40, the items of template 12 get kypkey 40, and those of an
        // unmapped 13 get the empty slug.
        KypSlug slug;
        int32_t copy = 0;
        if (m_map && m_map->Lookup(entry->TemplateKey.kypkeyi, copy)) {
            if (IxSlugUtils::GetSlug(*entry->PageItems.GetAt(0), slug))
                slug.kypkey = copy;
        }
        RkpSlug none;
        for (int32_t i = 0; i < entry->PageItems.GetCount(); ++i) {
            const IxUIDRef &item = *entry->PageItems.GetAt(i);
            if (const int32_t rc = IxSlugUtils::SetSlugOnItems(item, slug))
                return rc;
            if (const int32_t rc = IxSlugUtils::SetSlugOnItems(item, none))
                return rc;
        }
    }
    return 0;
}
