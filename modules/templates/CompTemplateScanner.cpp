/*
 * Groups the page items of a document that carry a component template slug into a hash table with
 * one entry for each template. Visit sorts in the item it is handed, while Start and Finish empty
 * the table before a scan and after a failed one, so no partial result remains. ScanTemplates
 * fills the caller's table; FindPlacedTemplate scans into a table of its own and copies out one
 * entry's items.
 */
#include "modules/templates/CompTemplateScanner.h"

#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/records/KypSlug.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxOverflowSlug.h"
#include "ix/storage/IxSlugUtils.h"

#include <memory>
#include <new>

int32_t CompTemplateScanner::Start() {
    m_table.Clear(0);
    return 0;
}

int32_t CompTemplateScanner::Finish(int32_t error) {
    if (error != 0)
        m_table.Clear(0);
    return error;
}

int32_t CompTemplateScanner::Visit(const IxUIDRef &item) {
    KypSlug slug;
    if (!IxSlugUtils::GetSlug(item, slug))
        return 0;
    IxOverflowSlug overflow;
    if (IxSlugUtils::GetSlug(item, overflow))
        return 0;
    if (m_wanted != 0 && slug.kypkey != m_wanted)
        return 0;
    // Entries are stored under variant type 0, so FindPlacedTemplate has to look its template up
    // with the same 0.
    const kypKeyObj key(slug.kypkey, 0);
    auto *entry = dynamic_cast<DocCompTemplate *>(m_table.Find(key));
    if (!entry) {
        std::unique_ptr<DocCompTemplate> made(new (std::nothrow) DocCompTemplate(key));
        if (!made)
            return ZTErr::ALLOCERR;
        // The table takes the entry over when Add succeeds; until then made still owns it and
        // frees it on the error return.
        if (const int32_t rc = m_table.Add(key, made.get()))
            return rc;
        entry = made.release();
    }
    // An item that is already listed is not added twice, and that counts as success.
    return entry->PageItems.Find(item) >= 0 ? 0 : entry->PageItems.Add(item);
}

int32_t CompTemplateScanner::ScanTemplates(const IxUIDRef &document, ZTObjHashTable &table) {
    CompTemplateScanner scan(table, 0);
    return IxBoxScaner::Scan(scan, document, 0, 0x7FFFFFFF, 1, 0, 1, 1);
}

int32_t CompTemplateScanner::FindPlacedTemplate(const IxUIDRef &document, int32_t templateKey, IxUIDRefList &items) {
    items.SetSize(0);
    ZTObjHashTable table;
    CompTemplateScanner scan(table, templateKey);
    // A failed scan gives the same 0 as a template that is not placed, so callers cannot tell the
    // two apart.
    if (IxBoxScaner::Scan(scan, document, 0, 0x7FFFFFFF, 1, 0, 1, 1) != 0)
        return 0;
    const auto *entry = dynamic_cast<const DocCompTemplate *>(table.Find(kypKeyObj(templateKey, 0)));
    if (!entry || entry->PageItems.GetCount() == 0)
        return 0;
    return items.CopyFrom(entry->PageItems) == 0 ? 1 : 0;
}
