/*
 * Fills the content tree one level at a time, choosing by the class id of the group that is asked
 * about. LoadChildren gives the root its category nodes and a category the nodes of its
 * components, assets or overlay links; HasChildren makes the same choice but only answers whether
 * a group has something below it. Both need the factory and the element set beforehand. The load
 * helpers append to one array, which LoadChildren hands to the group along with the result code.
 */
#include "modules/mobileui/MobileTreeCtrlLoader.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/komData.h"
#include "datamodel/lovData.h"
#include "datamodel/mlkData.h"
#include "db/LongKeyObj.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/MultyMediaLink.h"
#include "managers/objects/MultyMediaLinkSelector.h"
#include "managers/objects/OverlayLink.h"
#include "managers/objects/OverlayLinkSelector.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/MultyMediaLinkMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/PictFunctions.h"


namespace mobile_tree {

// Gallery assets have media type 0, so a caller must compare with >= 0 and not test for non-zero.
// The -1 of the main text and overlay categories is the same as that of an unknown id, which is
// why both are tested by id first.
int16_t MediaTypeOf(int32_t category) {
    for (const Category &c : kCategories)
        if (c.id == category)
            return c.mediaType;
    return -1;
}

} // namespace mobile_tree


int32_t MobileTreeCtrlLoader::LoadMainTexts(LBObjArr &children) {
    ZTObjArr keys;
    if (MultyMediaLinkMgr(m_factory).LoadMainTextComponents(m_element, keys) != 0)
        return 0;
    ClientComponentMgr components(m_factory);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const komKeyObj *>(keys.GetAt(i))) {
            // A component that is not found still gets its node, with an empty text; LoadAssets
            // and LoadOverlays skip a key whose link is missing.
            const LComponent *component = components.FindComponent(*key, 0);
            rc = AddNode(children, component ? component->GetData().kombezc : ZTWString(), *key);
        }
    return rc;
}

int32_t MobileTreeCtrlLoader::LoadAssets(LBObjArr &children, int16_t mediaType, bool numbered) {
    ZTObjArr elements, keys;
    if (elements.Add(m_element) != 0)
        return ZTErr::ALLOCERR;
    MultyMediaLinkMgr links(m_factory);
    if (links.SelectLinks(MultyMediaLinkSelector(elements, mediaType), keys, 1) != 0)
        return 0;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto *key = static_cast<const mlkKeyObj *>(keys.GetAt(i));
        const MultyMediaLink *link = links.GetLink(*key);
        if (!link)
            continue;
        ZTWString title;
        if ((rc = PictGetImageNames(link->GetData().mlkbldkeyi, title, nullptr)) != 0)
            break;
        // Only the gallery is numbered: an image named "Front" with mlknums 3 is shown as "Front,
        // 3".
        if (numbered) {
            title += ZTWString(u", ");
            ZTWString number;
            number.Format(u"%d", static_cast<int>(link->GetData().mlknums));
            title += number;
        }
        rc = AddNode(children, title, *key);
    }
    return rc;
}

int32_t MobileTreeCtrlLoader::LoadOverlays(LBObjArr &children) {
    ZTObjArr elements, keys;
    if (const int32_t rc = elements.Add(m_element))
        return rc;
    MultyMediaLinkMgr links(m_factory);
    if (const int32_t rc = links.SelectOverlayLinks(OverlayLinkSelector(elements), keys, 1))
        return rc;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto *key = static_cast<const lovKeyObj *>(keys.GetAt(i));
        if (const OverlayLink *link = links.GetOverlayLink(*key))
            rc = AddNode(children, link->GetData().lovbezc, *key);
    }
    return rc;
}

int32_t MobileTreeCtrlLoader::LoadChildren(ZTObjGroup &group) {
    LBObjArr children;
    int32_t rc = 0;
    const int32_t kind = group.GetClassId();
    if (kind == RootKeyObj::kClassId) {
        // Without an element the root stays empty, although HasChildren answers 1 for it. The rc
        // test inside the loop skips the remaining categories after the first failed node.
        if (m_element.prokeyi != 0)
            for (const mobile_tree::Category &category : mobile_tree::kCategories)
                if (rc == 0 && (!category.pinboardOnly || m_pinboard))
                    rc = AddNode(children, GetTextById(category.id), LongKeyObj(category.id, category.id));
    } else if (kind == mobile_tree::kMainText) {
        rc = LoadMainTexts(children);
    } else if (kind == mobile_tree::kOverlays) {
        rc = LoadOverlays(children);
    } else if (const int16_t type = mobile_tree::MediaTypeOf(kind); type >= 0) {
        rc = LoadAssets(children, type, kind == mobile_tree::kGallery);
    }
    // What was loaded stays, also after a failure part way.
    return TakeChildren(group, children, rc);
}

int32_t MobileTreeCtrlLoader::HasChildren(ZTObjGroup &group) {
    const int32_t kind = group.GetClassId();
    if (kind == RootKeyObj::kClassId)
        return 1;
    // Component, asset and overlay nodes carry class ids outside the category table and leave here
    // as leaves, before a query is made.
    if (kind != mobile_tree::kMainText && kind != mobile_tree::kOverlays && mobile_tree::MediaTypeOf(kind) < 0)
        return 0;
    ZTObjArr elements, keys;
    // A failed query counts as no children here and in the returns below, since the answer has no
    // room for an error.
    if (m_element.prokeyi == 0 || elements.Add(m_element) != 0)
        return 0;
    MultyMediaLinkMgr links(m_factory);
    if (kind == mobile_tree::kMainText)
        return links.LoadMainTextComponents(m_element, keys) == 0 && keys.GetCount() > 0 ? 1 : 0;
    if (kind == mobile_tree::kOverlays)
        return links.SelectOverlayLinks(OverlayLinkSelector(elements), keys, 0) == 0 && keys.GetCount() > 0 ? 1 : 0;
    return links.SelectLinks(MultyMediaLinkSelector(elements, mobile_tree::MediaTypeOf(kind)), keys, 0) == 0 &&
                   keys.GetCount() > 0
               ? 1
               : 0;
}
