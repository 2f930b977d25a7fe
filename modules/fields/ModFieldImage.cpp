// The image a placeholder of kind "I" shows: the one image key common to the page items of the
// placeholder's component, else to the page item itself and its group's members.
#include "app/core/PlacedComponentKeys.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/komData.h"
#include "host/values/records/KypSlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "modules/fields/ModField.h"

namespace mod_field_image {

// The image key the items agree on: 0 when none carries one or two carry different keys.
int32_t CommonImageKey(const IxUIDRefList &items) {
    int32_t candidate = 0;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        IxBldSlug slug;
        if (!IxSlugUtils::GetSlugUnchecked(*items.GetAt(i), slug) || slug.GetImageKey() == 0)
            continue;
        if (candidate == 0)
            candidate = slug.GetImageKey();
        else if (candidate != slug.GetImageKey())
            return 0;
    }
    return candidate;
}

// The image key the document's page items that belong together agree on.
template <typename Belongs> int32_t CommonImageKeyOfItems(const IxUIDRef &document, Belongs belongs) {
    IxUIDRefList all;
    ZTDiscard(IxLayObjUtils::GetDocumentItems(document, all, 1), "it only says whether the document has items");
    IxUIDRefList items;
    for (int32_t i = 0; i < all.GetCount(); ++i)
        if (belongs(*all.GetAt(i)) && items.Add(*all.GetAt(i)) != 0)
            return 0;
    return CommonImageKey(items);
}

// The item and, for a group, every member below it.
void ItemAndMembers(const IxUIDRef &item, IxUIDRefList &out) {
    if (out.Add(item) != 0 || !IxLayObjUtils::IsGroup(item))
        return;
    IxUIDRefList members;
    if (IxLayObjUtils::GetHierarchyChildItems(item, members) == 0)
        for (int32_t i = 0; i < members.GetCount(); ++i)
            ItemAndMembers(*members.GetAt(i), out);
}

} // namespace mod_field_image

using namespace mod_field_image;

int32_t ModField::GetContextImageKey(const IxUIDRef &document, const IxUIDRef &pageItem, int32_t hasDocumentObject) {
    int32_t candidate = 0;
    komKeyObj component;
    KypSlug componentTemplate;
    if (hasDocumentObject && PlacedComponentKeys::ReadItemComponent(pageItem, component)) {
        // The page items of the placed component: those of the document with its slug.
        candidate = CommonImageKeyOfItems(document, [&](const IxUIDRef &item) {
            komKeyObj other;
            return PlacedComponentKeys::ReadItemComponent(item, other) && other.komkeyi == component.komkeyi &&
                   other.komkavkeyi == component.komkavkeyi;
        });
    } else if (!hasDocumentObject && IxSlugUtils::GetSlug(pageItem, componentTemplate) == 1 &&
               componentTemplate.kypkey != 0) {
        // In a template document: the page items of the component template the item belongs to.
        candidate = CommonImageKeyOfItems(document, [&](const IxUIDRef &item) {
            KypSlug other;
            return IxSlugUtils::GetSlug(item, other) == 1 && other.kypkey == componentTemplate.kypkey;
        });
    }
    if (candidate == 0) {
        IxUIDRefList related;
        ItemAndMembers(pageItem, related);
        candidate = CommonImageKey(related);
    }
    return candidate;
}
