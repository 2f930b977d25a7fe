// Whether page items hold their placeholders' formats: the placeholder-format slug on an item
// names the master type whose formats its placeholders take.
#include "host/values/records/PlhFormatSlug.h"
#include "ix/objects/IxAllBoxScan.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "modules/fields/ModField.h"

bool ModField::HasFormatSlugOfType(const IxUIDRef &pageItem, int16_t masterType) {
    PlhFormatSlug slug;
    return !pageItem.IsNull() && IxSlugUtils::GetSlug(pageItem, slug) == 1 && slug.plfmtype == masterType;
}

bool ModField::HasFormatSlug(const IxUIDRef &document) {
    IxUIDRefList items;
    IxAllBoxScan scanner(&items);
    // A document whose items cannot be read shows no format slug.
    if (IxBoxScaner::Scan(scanner, document, 0, 0x7FFFFFFF) != 0)
        return false;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        PlhFormatSlug slug;
        if (IxSlugUtils::GetSlug(*items.GetAt(i), slug) == 1)
            return true;
    }
    return false;
}
