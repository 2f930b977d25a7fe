/*
 * Folds new nodes into stored lists so that a repeated export updates entries instead of doubling
 * them. Each merge looks for the stored counterpart, by key columns or by a file name, type or
 * image key, and then copies over it or adds the new node. MergeMobileDescriptor goes deepest:
 * from descriptor to section, through MergeSection to assets and pages, and last to the elements.
 * The first failing copy or add ends a merge, and changes made before it remain.
 * DropSuppressedPinboardLinks stands apart and filters a list of links.
 */
#include "modules/mobile/export/MobileExportMerge.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/mobile/VeskMobileAsset.h"
#include "datamodel/mobile/VeskMobileDescriptor.h"
#include "datamodel/mobile/VeskMobileElement.h"
#include "datamodel/mobile/VeskMobileMedia.h"
#include "datamodel/mobile/VeskMobileMediaList.h"
#include "datamodel/mobile/VeskMobilePage.h"
#include "datamodel/mlkData.h"
#include "datamodel/mobile/VeskMobileNews.h"
#include "datamodel/mobile/VeskMobilePinboard.h"
#include "datamodel/mobile/VeskMobilePinboardPage.h"
#include "datamodel/mobile/VeskMobileSection.h"
#include "datamodel/mobile/VeskMobileShop.h"
#include "datamodel/mobile/VeskMobileShopLevel.h"

namespace mobile_export_merge {

// The stored node of the same entry as the new one, or null.
template <class Node> Node *FindByKey(const ZTObjArr &list, const Node &node) {
    const ZTDataSetKeyComparator byKey;
    const int32_t found = list.FindWith(node, &byKey);
    // A match of another class also gives null, which callers treat as "not stored".
    return found >= 0 ? dynamic_cast<Node *>(list.GetAt(found)) : nullptr;
}

// Just the file name counts: an asset stored under the same name is known even when its other
// columns differ, and MergeSection then leaves the stored one as it is.
bool HasAssetFile(const ZTObjArr &assets, const VeskMobileAsset &asset) {
    for (int32_t i = 0; i < assets.GetCount(); ++i)
        if (const auto *known = dynamic_cast<const VeskMobileAsset *>(assets.GetAt(i)))
            if (known->bldfilc == asset.bldfilc)
                return true;
    return false;
}

int32_t MergeSection(VeskMobileSection &known, const VeskMobileSection &section, const VeskMobilePage &page,
                     const ZTKeyArr &dropVariantTypes, int32_t firstPage) {
    ZTDiscard(known.CopyColumns(section), "a copy of columns only cannot fail");
    for (int32_t i = 0; i < section.assets.GetCount(); ++i) {
        const auto *asset = dynamic_cast<const VeskMobileAsset *>(section.assets.GetAt(i));
        // The test runs against the growing list, so two new assets with the same file name are
        // stored once.
        if (asset && !HasAssetFile(known.assets, *asset))
            if (const int32_t rc = known.assets.Add(*asset); rc != 0)
                return rc;
    }
    if (VeskMobilePage *storedPage = FindByKey(known.pages, page)) {
        if (const int32_t rc = storedPage->CopyFrom(page); rc != 0)
            return rc;
    } else if (const int32_t rc = known.pages.Add(page); rc != 0) {
        return rc;
    }
    if (dropVariantTypes.GetCount() == 0)
        return 0;
    // The pages that this document now serves in the other variant types go; not its own page,
    // whose variant type another variant of the document may share.
    const ZTDataSetKeyComparator byKey;
    // Runs from the end so that a deletion does not disturb the indexes still to be visited.
    for (int32_t i = known.pages.GetCount() - 1; i >= 0; --i) {
        const auto *stored = dynamic_cast<const VeskMobilePage *>(known.pages.GetAt(i));
        // With first page 12 and variant type 5 in the list, a stored page of type 5 starting at
        // 12 goes; one starting at 14, or of type 6, stays. The key comparison spares the page
        // stored just above.
        if (stored && stored->doksnei == firstPage && dropVariantTypes.Find(stored->dokkvtkeyi) >= 0 &&
            byKey.Compare(stored, &page) != 0)
            known.pages.DeleteAt(i);
    }
    return 0;
}

} // namespace mobile_export_merge

using namespace mobile_export_merge;

int32_t MergeMobileMedia(VeskMobileMediaList &list, const VeskMobileMedia &media) {
    VeskMobileMedia *known = FindByKey(list.medias, media);
    if (!known)
        return list.medias.InsertAt(0, media);
    if (known->IsDifferent(media))
        return known->CopyFrom(media);
    return 0;
}

int32_t MergeMobileDescriptor(ZTObjArr &stored, VeskMobileDescriptor &descriptor, VeskMobileSection &section,
                              VeskMobilePage &page, const ZTKeyArr &dropVariantTypes, int32_t firstPage) {
    VeskMobileDescriptor *known = FindByKey(stored, descriptor);
    if (!known) {
        // The nesting is completed from the inside out before the descriptor is stored, so that it
        // arrives with its section and page. The caller's section and descriptor keep these
        // additions after the return.
        if (const int32_t rc = section.pages.Add(page); rc != 0)
            return rc;
        if (const int32_t rc = descriptor.sections.Add(section); rc != 0)
            return rc;
        return stored.Add(descriptor);
    }
    // The header only: properties, variants, background, font, sections and elements stay.
    ZTDiscard(known->CopyColumns(descriptor), "a copy of columns only cannot fail");
    // A known section may already hold this page, so MergeSection has to look for it. A new
    // section has no stored pages to replace or drop; it takes the page directly and brings its
    // own assets along.
    if (VeskMobileSection *knownSection = FindByKey(known->sections, section)) {
        if (const int32_t rc = MergeSection(*knownSection, section, page, dropVariantTypes, firstPage); rc != 0)
            return rc;
    } else {
        if (const int32_t rc = section.pages.Add(page); rc != 0)
            return rc;
        if (const int32_t rc = known->sections.Add(section); rc != 0)
            return rc;
    }
    return MergeMobileElements(known->elements, descriptor.elements);
}

// Stored elements missing from the new list stay, since nothing is removed here. If the new list
// holds an element twice, the later one wins, because the search also finds the one just added.
int32_t MergeMobileElements(ZTObjArr &stored, const ZTObjArr &elements) {
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const auto *element = dynamic_cast<const VeskMobileElement *>(elements.GetAt(i));
        if (!element)
            continue;
        if (VeskMobileElement *storedElement = FindByKey(stored, *element)) {
            if (const int32_t rc = storedElement->CopyFrom(*element); rc != 0)
                return rc;
        } else if (const int32_t rc = stored.Add(*element); rc != 0) {
            return rc;
        }
    }
    return 0;
}

// A level that is no longer exported stays stored: this merge adds and updates but does not
// delete.
int32_t MergeMobileShopLevel(VeskMobileShop &shop, const VeskMobileShopLevel &level) {
    VeskMobileShopLevel *known = FindByKey(shop.levels, level);
    if (!known)
        return shop.levels.Add(level);
    if (known->IsDifferent(level))
        return known->CopyFrom(level);
    return 0;
}

int32_t MergeMobilePinboardPage(VeskMobileNews &news, int32_t type, const VeskMobilePinboardPage &page) {
    VeskMobilePinboard *pinboard = nullptr;
    for (int32_t i = 0; i < news.pinboards.GetCount() && !pinboard; ++i)
        if (auto *stored = dynamic_cast<VeskMobilePinboard *>(news.pinboards.GetAt(i)); stored && stored->nID == type)
            pinboard = stored;
    if (!pinboard) {
        // The page goes into the new pinboard first, so a failure there leaves the news without an
        // empty pinboard.
        VeskMobilePinboard made;
        made.nID = type;
        if (const int32_t rc = made.pages.Add(page); rc != 0)
            return rc;
        return news.pinboards.Add(made);
    }
    // The image key identifies a page here, not its key columns: with images 4 and 9 stored, a
    // page of image 9 updates the second and a page of image 11 is appended.
    for (int32_t i = 0; i < pinboard->pages.GetCount(); ++i) {
        auto *stored = dynamic_cast<VeskMobilePinboardPage *>(pinboard->pages.GetAt(i));
        if (!stored || stored->asset.bldkeyi != page.asset.bldkeyi)
            continue;
        return stored->IsDifferent(page) ? stored->CopyFrom(page) : 0;
    }
    return pinboard->pages.Add(page);
}

// Two passes are needed because the type 6 link may stand behind those it replaces: types 2, 6, 3
// become 6 alone, while 2, 3 without a 6 stay untouched.
void DropSuppressedPinboardLinks(ZTObjArr &links) {
    bool padAll = false;
    for (int32_t i = 0; i < links.GetCount(); ++i)
        if (const auto *link = dynamic_cast<const mlkData *>(links.GetAt(i)); link && link->mlktyps == 6)
            padAll = true;
    if (!padAll)
        return;
    for (int32_t i = links.GetCount() - 1; i >= 0; --i)
        if (const auto *link = dynamic_cast<const mlkData *>(links.GetAt(i));
            link && (link->mlktyps == 2 || link->mlktyps == 3))
            links.DeleteAt(i);
}
