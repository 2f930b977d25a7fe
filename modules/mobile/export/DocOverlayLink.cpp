/*
 * Gathers the page items that carry an overlay slug into a table with one entry per lovkey. During
 * a scan Start empties the table, Visit filters an item and appends it to the entry of its key,
 * and Finish empties the table again on an error. ScanDocOverlayLinks fills the caller's table
 * without a filter; FindDocOverlayLink scans into a table of its own and copies one entry out.
 */
#include "modules/mobile/export/DocOverlayLink.h"

#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/lovData.h"
#include "host/values/records/OverlaySlug.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"

#include <memory>
#include <new>

DocOverlayLink::DocOverlayLink(const DocOverlayLink &other)
    : ZTObject(other), elementKey(other.elementKey), overlayKey(other.overlayKey), type(other.type) {
    ZTDiscard(items.Append(other.items), "a copy short of memory keeps the page items it could copy");
}

DocOverlayLink &DocOverlayLink::operator=(const DocOverlayLink &other) {
    if (&other == this)
        return *this;
    elementKey = other.elementKey;
    overlayKey = other.overlayKey;
    type = other.type;
    // Append adds behind what is there, so the old items have to go first.
    items.SetSize(0);
    ZTDiscard(items.Append(other.items), "an assignment short of memory keeps the page items it could copy");
    return *this;
}

OverlayLinkScaner::OverlayLinkScaner(ZTObjHashTable *table, const lovKeyObj &overlay)
    : m_table(table), m_element(0), m_overlay(overlay.lovkeyi), m_type(0) {}

int32_t OverlayLinkScaner::Start() {
    if (m_table)
        m_table->Clear(0);
    return 0;
}

int32_t OverlayLinkScaner::Finish(int32_t error) {
    if (error != 0 && m_table)
        m_table->Clear(0);
    return error;
}

int32_t OverlayLinkScaner::Visit(const IxUIDRef &item) {
    OverlaySlug slug;
    // An item without a slug is no error: 0 lets the scan go on.
    if (!m_table || !IxSlugUtils::GetSlug(item, slug))
        return 0;
    if ((m_element != 0 && m_element != slug.prokey) || (m_overlay != 0 && m_overlay != slug.lovkey) ||
        (m_type != 0 && m_type != slug.lovtype))
        return 0;
    const lovKeyObj key(slug.lovkey);
    auto *entry = dynamic_cast<DocOverlayLink *>(m_table->Find(key));
    if (!entry) {
        std::unique_ptr<DocOverlayLink> made(new (std::nothrow) DocOverlayLink(slug.prokey, slug.lovkey, slug.lovtype));
        if (!made)
            return ZTErr::ALLOCERR;
        // The entry stays with the unique_ptr until the table has taken it, so a failed Add frees
        // it.
        if (m_table->Add(key, made.get()) != 0)
            return ZTErr::ALLOCERR;
        entry = made.release();
    }
    return entry->items.Add(item);
}

int32_t ScanDocOverlayLinks(const IxUIDRef &document, ZTObjHashTable &table) {
    OverlayLinkScaner scan(&table, 0, 0, 0);
    return IxBoxScaner::Scan(scan, document, 0, 0x7FFFFFFF, 0, 0, 1, 1, 0);
}

bool FindDocOverlayLink(const IxUIDRef &document, const lovKeyObj &key, DocOverlayLink &found) {
    ZTObjHashTable table;
    OverlayLinkScaner scan(&table, key);
    if (IxBoxScaner::Scan(scan, document, 0, 0x7FFFFFFF, 0, 0, 1, 1, 0) != 0)
        return false;
    // The lookup key is built from lovkeyi alone, just as Visit builds the keys it stores.
    const auto *entry = dynamic_cast<const DocOverlayLink *>(table.Find(lovKeyObj(key.lovkeyi)));
    if (!entry)
        return false;
    found = *entry;
    return true;
}
