/*
 * Gathers component keys from two sources, the slugs on page items and the marks in their stories,
 * into one array of the caller. Both ways end in AddOnce, so a component found twice is listed
 * once, and keys the array held before count as found. For a whole document the leaving items are
 * taken out first and the rest goes the same way, slugs before marks.
 */
#include "app/core/PlacedComponentKeys.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/komData.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"

namespace placed_component_keys {

// Answers 0 also when nothing is added: a zero component number or a key already held is no error.
int32_t AddOnce(ZTObjArr &keys, const komKeyObj &key) {
    if (key.komkeyi == 0 || PlacedComponentKeys::Holds(keys, key))
        return 0;
    return keys.Add(key);
}

// The items with every group opened, members after their group.
void OpenGroups(const IxUIDRefList &items, IxUIDRefList &out) {
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        if (out.Add(item) != 0)
            continue;
        if (!IxLayObjUtils::IsGroup(item))
            continue;
        IxUIDRefList members;
        // Recursion opens groups inside groups: A and G, with G holding B and H, and H holding C,
        // come out as A, G, B, H, C.
        if (IxLayObjUtils::GetHierarchyChildItems(item, members) == 0)
            OpenGroups(members, out);
    }
}

} // namespace placed_component_keys

using namespace placed_component_keys;

int32_t PlacedComponentKeys::Holds(const ZTObjArr &keys, const komKeyObj &key) {
    const ZTDataSetKeyComparator same;
    return keys.FindWith(key, &same) >= 0 ? 1 : 0;
}

int32_t PlacedComponentKeys::ReadItemComponent(const IxUIDRef &item, komKeyObj &key) {
    KomSlug slug;
    // A slug without a component number counts as no component, and key is left untouched.
    if (!IxSlugUtils::GetSlugUnchecked(item, slug) || slug.komkey == 0)
        return 0;
    key = komKeyObj(slug.komkey, slug.kavkey);
    return 1;
}

int32_t PlacedComponentKeys::CollectSlugsOfItems(const IxUIDRefList &items, ZTObjArr &keys) {
    IxUIDRefList all;
    // A group stays in the opened list itself, so its own slug counts beside those of its members.
    OpenGroups(items, all);
    for (int32_t i = 0; i < all.GetCount(); ++i) {
        komKeyObj key;
        if (ReadItemComponent(*all.GetAt(i), key))
            if (const int32_t code = AddOnce(keys, key))
                return code;
    }
    return 0;
}

int32_t PlacedComponentKeys::CollectMarksOfItems(const IxUIDRefList &items, ZTObjArr &keys) {
    IxUIDRefList stories;
    if (const int32_t code = IxTextUtils::CollectStories(items, stories, nullptr))
        return code;
    for (int32_t s = 0; s < stories.GetCount(); ++s) {
        const IxUIDRef &story = *stories.GetAt(s);
        int32_t position = 0, from = 0, to = 0;
        KomMark mark;
        // Each search starts at the end of the mark before; a mark that does not end past that
        // position stops the loop, which could otherwise run forever.
        while (IxMarkTextUtils::GetNextMark(story, position, from, to, mark) && to > position) {
            if (const int32_t code = AddOnce(keys, komKeyObj(mark.komkey, mark.kavkey)))
                return code;
            position = to;
        }
    }
    return 0;
}

int32_t PlacedComponentKeys::CollectOfItems(const IxUIDRefList &items, ZTObjArr &keys) {
    if (const int32_t code = CollectSlugsOfItems(items, keys))
        return code;
    return CollectMarksOfItems(items, keys);
}

int32_t PlacedComponentKeys::CollectOfDocument(const IxUIDRef &document, ZTObjArr &keys, const IxUIDRefList *leaving) {
    IxUIDRefList items;
    ZTDiscard(IxLayObjUtils::GetDocumentItems(document, items, 1), "it only says whether the document has items");
    IxUIDRefList gone;
    // The items are compared one by one below, so a leaving group is opened; a member that the
    // document lists by itself would otherwise count as staying.
    if (leaving)
        OpenGroups(*leaving, gone);
    IxUIDRefList staying;
    for (int32_t i = 0; i < items.GetCount(); ++i)
        if (gone.Find(*items.GetAt(i)) < 0)
            if (const int32_t code = staying.Add(*items.GetAt(i)))
                return code;
    return CollectOfItems(staying, keys);
}
