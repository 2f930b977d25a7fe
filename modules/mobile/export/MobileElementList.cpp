// The elements of the exported page: their nodes, and their touch areas on the page picture from
// the element overlay links, made (with their frames) for elements that have none yet.
#include "modules/mobile/export/MobileExporter.h"

#include "app/core/PageGeometry.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagStream.h"
#include "datamodel/komData.h"
#include "datamodel/lanData.h"
#include "datamodel/lovData.h"
#include "datamodel/mobile/VeskMobileElement.h"
#include "datamodel/mobile/VeskMobilePage.h"
#include "datamodel/mobile/VeskMobilePageCoords.h"
#include "datamodel/proData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/OverlayLink.h"
#include "managers/objects/OverlayLinkSelector.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/MultyMediaLinkMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/mobile/export/MobileExportContext.h"
#include "modules/mobile/export/MobileExportRules.h"
#include "modules/mobile/export/OverlayCommands.h"

#include <new>

namespace mobile_element_list {

// The only lovtyps value that becomes a touch area; links of other types are passed over.
constexpr int16_t kElementOverlay = 170;

} // namespace mobile_element_list

using namespace mobile_element_list;

// Each element adds up to two things: touch areas in page.coords, one for each usable overlay
// link, and one node in elements. The areas come first, but the node does not depend on them. The
// first error stops the loop and leaves the results of earlier elements in place.
int32_t MobileExporter::BuildElements(const IxUIDRef &document, const MobileExportContext &context,
                                      const ZTRealRect &bounds, VeskMobilePage &page, ZTObjArr &elements,
                                      ZTKeyArr &imageKeys, ZTKeyArr &kinds) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    Document *database = GetDocDbContextByDokSlug(factory, document);
    // A document without a database object, or one whose dvfkeyi is 0, has no elements to export.
    // That returns 0 with nothing added.
    if (!database || database->GetDvfKey().dvfkeyi == 0)
        return 0;
    const int32_t variantType = database->GetKvtKey().kvtkeyi;
    const lanKeyObj language = MobileDataLanguage();
    ZTObjArr keys;
    if (const int32_t rc = database->LoadElements(keys); rc != 0)
        return rc;
    const double width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    // Worked out once for the page, since every element is scaled to the same picture.
    const int32_t size = MobilePagePictureSize(context.ExportPdf, context.PagePreviewScaleFactor, width, height);
    ClientElementMgr elementMgr(factory);
    MultyMediaLinkMgr links(factory);
    for (int32_t e = 0; e < keys.GetCount(); ++e) {
        const auto *key = dynamic_cast<const proKeyObj *>(keys.GetAt(e));
        // An element the session cannot give as an object has no kind, page or links to ask.
        Element *element = key ? elementMgr.FindElement(*key, 0) : nullptr;
        // This skip drops the element entirely, both its touch areas and its node.
        if (!element || element->IsKindTwo())
            continue;
        // Declared per element: the selection must ask for this element alone, and the keys must
        // not mix with those of the previous one.
        ZTObjArr one, linkKeys;
        if (const int32_t rc = one.Add(*key); rc != 0)
            return rc;
        if (const int32_t rc = links.SelectOverlayLinks(OverlayLinkSelector(one), linkKeys, 0); rc != 0)
            return rc;
        // New links are made only when the selection returned nothing. The check counts links
        // before their type is looked at. Made keys arrive in the same list, so the loop below
        // treats found and new links alike.
        if (linkKeys.GetCount() == 0)
            if (const int32_t rc = CreateOverlayLinks(document, *key, context.OverlayCategoryKey, linkKeys); rc != 0)
                return rc;
        for (int32_t l = 0; l < linkKeys.GetCount(); ++l) {
            const auto *linkKey = dynamic_cast<const lovKeyObj *>(linkKeys.GetAt(l));
            const OverlayLink *link = linkKey ? links.GetOverlayLink(*linkKey) : nullptr;
            if (!link || link->GetData().lovtyps != kElementOverlay)
                continue;
            // Starts at -1. Only an index of 1 or more is skipped below, so a link that keeps the
            // start value still goes on to the pixel step.
            int32_t spreadIndex = -1, pageNumber = 0;
            ZTRealPoint position;
            if (const int32_t rc = PageGeometry::GetOverlayPlacePoint(document, *database, link, *element,
                                                                      spreadIndex, pageNumber, position);
                rc != 0)
                return rc;
            // Only the first spread is the page picture.
            if (spreadIndex >= 1)
                continue;
            int32_t pixels[4] = {};
            // The place point is in the coordinates of bounds, so its left and top are taken off
            // first: with bounds.left 50 a point at x 120 lies 70 from the picture's edge. The
            // stored sizes are fixed-point and are converted to double. A false result drops this
            // area only.
            if (!MobilePagePixels(size, width, height, position.x - bounds.left, position.y - bounds.top,
                                  FixedToDouble(link->GetData().lovwidi), FixedToDouble(link->GetData().lovheii),
                                  pixels))
                continue;
            VeskMobilePageCoords coords;
            coords.prokeyi = key->prokeyi;
            // The variant type comes from the document here, while BuildElement takes the node's
            // from the element's variant.
            coords.prokvtkeyi = variantType;
            // The four values are added in the order MobilePagePixels wrote them, so every entry
            // in page.coords has four points.
            for (const int32_t value : pixels)
                if (const int32_t rc = coords.points.Add(value); rc != 0)
                    return rc;
            if (const int32_t rc = page.coords.Add(coords); rc != 0)
                return rc;
        }
        // Reached even when no link gave an area, so the element is still exported with its data
        // and media.
        VeskMobileElement node;
        if (const int32_t rc = BuildElement(*key, context, language, node, imageKeys, kinds); rc != 0)
            return rc;
        if (const int32_t rc = elements.Add(node); rc != 0)
            return rc;
    }
    return 0;
}

// Makes overlay links in one of two ways and then has their frames put into the document by one
// command. With a category, each fitting component gets a link; with category 0 a single link
// covers the whole element. On success keys holds the links made, possibly none.
int32_t MobileExporter::CreateOverlayLinks(const IxUIDRef &document, const proKeyObj &elementKey,
                                           int32_t overlayCategory, ZTObjArr &keys) {
    // The caller's list is emptied first, so that it ends up with new links only; the same list is
    // later given to the command.
    keys.Reset(0);
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    // A zero element key skips the document lookup and ends in the empty result below.
    Document *database = elementKey.prokeyi != 0 ? GetDocDbContextByDokSlug(factory, document) : nullptr;
    Element *element = database ? ClientElementMgr(factory).FindElement(elementKey, 0) : nullptr;
    if (!element)
        return 0;
    const proData &row = element->GetData();
    // The two ways do not fall back on each other: if a category is set and no component matches,
    // no link is made for the whole element.
    if (overlayCategory != 0) {
        ClientComponentMgr components(factory);
        ZTObjArr componentKeys;
        if (const int32_t rc = components.SelectElementComponents(elementKey, componentKeys); rc != 0)
            return rc;
        const kavKeyObj variant(row.prokavkeyi);
        for (int32_t c = 0; c < componentKeys.GetCount(); ++c) {
            const auto *componentKey = dynamic_cast<const komKeyObj *>(componentKeys.GetAt(c));
            const LComponent *component = componentKey ? components.FindComponent(*componentKey, 0) : nullptr;
            // To qualify, a component must be found, must not be of the unlinked first kind, must
            // carry the wanted category and must be known to the document for the element's
            // variant. Failing one test only skips that component.
            if (!component || component->IsKindOneUnlinked() || component->GetData().komrakkeyi != overlayCategory ||
                !database->FindInVariantFiles(*componentKey, &variant))
                continue;
            double x = 0, y = 0, width = 0, height = 0;
            int16_t page = 0;
            component->GetPosition(x, y, page);
            component->GetSize(width, height);
            // The component's page offset with the element's own position offset.
            const auto offset = static_cast<int16_t>(page + row.prosnrs);
            // Starts out empty on each pass. A lovkeyi still at 0 after a successful call means
            // that no link was inserted, and such a key is not collected.
            lovKeyObj made;
            if (const int32_t rc = InsertOverlayLink(elementKey, ZTRealPoint(x, y), width, height, offset, made);
                rc != 0)
                return rc;
            if (made.lovkeyi != 0)
                if (const int32_t rc = keys.Add(made); rc != 0)
                    return rc;
        }
    } else {
        ZTRealRect box;
        if (const int32_t rc = PageGeometry::GetElementBoundsOnSpread(document, database, element, factory, box);
            rc != 0)
            return rc;
        lovKeyObj made;
        // The link takes the box's corner and extent: left 10 and right 60 give a width of 50. The
        // offset is 0 here, whereas the component branch adds its page and prosnrs.
        if (const int32_t rc = InsertOverlayLink(elementKey, ZTRealPoint(box.left, box.top), box.right - box.left,
                                                 box.bottom - box.top, 0, made);
            rc != 0)
            return rc;
        if (made.lovkeyi != 0)
            if (const int32_t rc = keys.Add(made); rc != 0)
                return rc;
    }
    // Without new links there is no frame to place, so the document is not touched by a command.
    if (keys.GetCount() == 0)
        return 0;
    // The non-throwing form lets lack of memory come back as a return code like other failures
    // here.
    auto *put = new (std::nothrow) CmdPutOverlayIntoDoc(factory);
    if (!put)
        return ZTErr::ALLOCERR;
    // Until the command is handed over it belongs to this method, so a failure here must delete
    // it. After ProcessCommand is called it must not be deleted here, whatever that call returns.
    if (const int32_t rc = put->SetKeys(keys); rc != 0) {
        delete put;
        return rc;
    }
    put->SetTarget(document);
    // The command path owns the command from the call on.
    return IxCmdUtils::ProcessCommand(document, put, 1);
}
