/*
 * Keeps the overlay frames of a layout document and the stored overlay links in step, in both
 * directions. Placing a link turns its stored point and size into a frame that carries the link's
 * keys as a slug; saving measures the frame and writes the values back to the link. Both
 * directions measure from the same anchor, a placed component or else a page corner, so a change
 * to one needs the matching change in the other. Deleting, saving and selecting find the frames by
 * scanning the document for links. Saving can also create links for pinboard pictures that have
 * none, and runs the placing command for them.
 */
#include "modules/mobile/export/OverlayCommands.h"

#include "app/contracts/DocComponent.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/MessageIds.h"
#include "app/core/ModCompPtr.h"
#include "app/core/NewItemLayer.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagStream.h"
#include "datamodel/komData.h"
#include "datamodel/lovData.h"
#include "datamodel/proData.h"
#include "host/values/records/OverlaySlug.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/MultyMediaLink.h"
#include "managers/objects/MultyMediaLinkSelector.h"
#include "managers/objects/OverlayLinkSelector.h"
#include "managers/objects/OverlayLink.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/MultyMediaLinkMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/mobile/export/DocOverlayLink.h"
#include "modules/templates/UniqueName.h"
#include "ix/core/IxCmdUtils.h"
#include "base/core/container/ZTKeyArr.h"
#include "datamodel/mlkData.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace overlay_commands {

constexpr int16_t kGraphicFrame = 2, kRectangleShape = 1;
// Attribute numbers for IxBox. The setter has to match the attribute: the weight goes through
// SetDouble, colours and the frame flag through SetFlag, the layer name through SetString.
constexpr int32_t kStrokeWeight = 1, kStrokeColour = 2, kFillColour = 4, kFrameFlag = 11, kLayerName = 14;
constexpr int16_t kCyan = 4, kNoColour = 0;
constexpr int16_t kSelectionTool = 1;
// Equal values from different fields: the first is compared with komtyps of a component, the
// second with protyps of an element.
constexpr int16_t kPinboardComponent = 3, kShopElement = 3;
constexpr int32_t kElementOverlayName = 0x1090004, kNameLength = 80;

// Stops at the first failure and leaves the remaining items in place. An empty list gives 0.
int32_t DeleteItems(const IxUIDRefList &items) {
    int32_t rc = 0;
    for (int32_t i = 0; i < items.GetCount(); ++i)
        if ((rc = IxDocUtils::DeleteItem(*items.GetAt(i))) != 0)
            return rc;
    return rc;
}

// A link without a frame in the document counts as success, so callers can use this before placing
// without checking first.
int32_t RemoveOverlayBoxes(const IxUIDRef &document, const lovKeyObj &key) {
    DocOverlayLink found;
    if (!FindDocOverlayLink(document, key, found))
        return 0;
    return DeleteItems(found.items);
}

// The link's element with a variant of 0 read as the document's.
Element *ElementOf(DataModelFactory *factory, Document &context, const lovData &row, proKeyObj &key) {
    // The resolved key is handed back as well, because the callers go on to look for components in
    // that variant. A link with variant 0 in a document of variant 3 yields an element key with
    // variant 3.
    key = proKeyObj(row.lovprokeyi, row.lovkavkeyi != 0 ? row.lovkavkeyi : context.GetVariantKavKeyValue());
    return ClientElementMgr(factory).FindElement(key, 0);
}

// Adds up the pages of the spreads: spreads with 1, 2 and 2 pages give 5. A failed query gives 0,
// which PageBounds turns into an error.
int32_t PageCount(const IxUIDRef &document) {
    IxUIDRefList spreads;
    if (IxUIDRefUtils::GetSpreads(document, spreads) != 0)
        return 0;
    int32_t count = 0;
    for (int32_t s = 0; s < spreads.GetCount(); ++s)
        count += IxUIDRefUtils::GetGeometryValue(*spreads.GetAt(s));
    return count;
}

// Where a placement of the component would put it: the element's page plus the component's page
// offset, its stored corner from that page's corner, kept from lying wholly above or below the page.
int32_t StoredPlacement(const IxUIDRef &document, Document &context, Element &element, const LComponent &component,
                        int32_t &page, ZTRealPoint &point) {
    double x = 0, y = 0, width = 0, height = 0;
    int16_t offset = 0;
    component.GetPosition(x, y, offset);
    component.GetSize(width, height);
    int32_t index = 0;
    // The sum may lie outside the document. PageBounds limits it and writes the page really used
    // back into page.
    page = context.GetElementPageIndex(&element, index) + offset;
    ZTRealRect bounds;
    if (const int32_t rc = overlay_frames::PageBounds(document, page, bounds, &page))
        return rc;
    point = ZTRealPoint(bounds.left + x, bounds.top + y);
    // Only the vertical position is corrected. On a page from 0 to 800 with a height of 100, y 900
    // becomes 700 and y -150 becomes 0, while y 750 stays because part of it is still on the page.
    if (point.y > bounds.bottom)
        point.y = bounds.bottom - height;
    else if (point.y + height < bounds.top)
        point.y = bounds.top;
    return 0;
}

} // namespace overlay_commands

using namespace overlay_commands;

namespace overlay_frames {

// Goes through the registered routines and gives null when there is no factory or no routine is
// set. The commands here take null as nothing to do.
Document *DocumentContext(DataModelFactory *factory, const IxUIDRef &document) {
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    return factory && routines.getDocDbContextByDokSlug ? routines.getDocDbContextByDokSlug(factory, document)
                                                        : nullptr;
}

// The point and size fields of a link hold fixed values. They are written through this and read
// through FromFixed, so the pair must stay each other's inverse.
int32_t ToFixed(double value) {
    return DoubleToFixed(value);
}

double FromFixed(int32_t value) {
    return FixedToDouble(value);
}

bool ChooseLayer(const IxUIDRef &document, ZTWString &name) {
    return NewItemLayer::Choose(document, name);
}

// The rectangle sits at 0,0 because only its size matters here; the position comes from the point
// given to PutBox. The chain stops at the first setter that fails and returns its code.
int32_t ShapeFrame(IxBox &box, double width, double height) {
    const double weight = 2.0;
    const int16_t stroke = kCyan, fill = kNoColour, off = 0;
    int32_t rc = 0;
    if ((rc = box.SetShape(ZTRealRect(0, 0, width, height), kGraphicFrame, kRectangleShape)) != 0 ||
        (rc = box.SetDouble(kStrokeWeight, &weight)) != 0 || (rc = box.SetFlag(kFillColour, &fill)) != 0 ||
        (rc = box.SetFlag(kStrokeColour, &stroke)) != 0)
        return rc;
    return box.SetFlag(kFrameFlag, &off);
}

// The bounds are pasteboard coordinates, so a page-relative point needs the page's origin taken
// off afterwards. Page numbers below 1 are raised to 1.
int32_t ItemOnPage(const IxUIDRef &item, ZTRealRect &bounds, int32_t &pageNumber) {
    if (const int32_t rc = IxLayObjUtils::GetPasteboardBounds(item, bounds))
        return rc;
    IxLayObjInfo info;
    if (const int32_t rc = IxPageUtils::GetItemPageInfo(item, 0, info, 1))
        return rc;
    pageNumber = std::max(1, static_cast<int32_t>(info.GetPageNum()));
    return 0;
}

int32_t PageOrigin(const IxUIDRef &document, int32_t pageNumber, ZTRealPoint &origin, int32_t *clamped) {
    ZTRealRect bounds;
    if (const int32_t rc = PageBounds(document, pageNumber, bounds, clamped))
        return rc;
    origin = ZTRealPoint(bounds.left, bounds.top);
    return 0;
}

// The page number counts from 1 across all spreads and is limited to the existing pages: of 5
// pages, 0 gives page 1 and 9 gives page 5. A caller that goes on using the number should take it
// from clamped.
int32_t PageBounds(const IxUIDRef &document, int32_t pageNumber, ZTRealRect &bounds, int32_t *clamped) {
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads))
        return rc;
    const int32_t count = PageCount(document);
    // Must come before the clamp: std::clamp is undefined when its upper bound is below the lower
    // one, as with 1 and 0.
    if (count <= 0)
        return ZTErr::ALLOCERR;
    const int32_t wanted = std::clamp(pageNumber, 1, count);
    if (clamped)
        *clamped = wanted;
    // Counts pages through the spreads until the wanted one is reached. With spreads of 1, 2 and 2
    // pages, page 4 is the first child, index 0, of the third spread.
    int32_t number = 0;
    for (int32_t s = 0; s < spreads.GetCount(); ++s) {
        const int32_t pages = IxUIDRefUtils::GetGeometryValue(*spreads.GetAt(s));
        for (int32_t p = 0; p < pages; ++p) {
            if (++number != wanted)
                continue;
            IxUIDRef page;
            return IxUIDRefUtils::GetBounds(IxUIDRefUtils::GetGeometryChild(page, *spreads.GetAt(s), p), bounds);
        }
    }
    return ZTErr::ALLOCERR;
}

// False means that the component is not placed or cannot be measured; no error code comes out.
// Only the first page item of a placement is measured.
bool ComponentBounds(const IxUIDRef &document, int32_t component, int32_t variant, ZTRealRect &bounds) {
    ModCompPtr components;
    if (!components || component == 0)
        return false;
    // Variant 0 is tried before the given one. The first placement found decides, even if
    // measuring it then fails.
    for (const int32_t kav : {0, variant}) {
        DocComponent placed;
        if (components->FindDocComponent(document, komKeyObj(component, kav), placed, 0) != 1 ||
            placed.PageItems.GetCount() == 0)
            continue;
        return IxLayObjUtils::GetPasteboardBounds(*placed.PageItems.GetAt(0), bounds) == 0;
    }
    return false;
}

} // namespace overlay_frames

using namespace overlay_frames;

CmdDeleteOverlayFromDoc::CmdDeleteOverlayFromDoc(DataModelFactory *)
    : IxCommand(GetTextById(kTextId), kNumber) {}

// Entries that are not overlay keys are skipped, and the first failing deletion ends the loop.
int32_t CmdDeleteOverlayFromDoc::Do() {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const lovKeyObj *>(m_keys.GetAt(i)))
            rc = RemoveOverlayBoxes(GetTarget(), *key);
    return rc;
}

CmdDeleteAllOverlayFromDoc::CmdDeleteAllOverlayFromDoc() : IxCommand(GetTextById(kTextId), kNumber) {}

// Works from the document's scan alone and looks up no stored link, so frames whose link no longer
// exists are deleted too.
int32_t CmdDeleteAllOverlayFromDoc::Do() {
    ZTObjHashTable table;
    if (const int32_t rc = ScanDocOverlayLinks(GetTarget(), table))
        return rc;
    int32_t rc = 0;
    for (ZTObject *entry = table.FirstEntry(); entry; entry = table.NextEntry())
        if (const auto *link = dynamic_cast<const DocOverlayLink *>(entry))
            for (int32_t i = 0; i < link->items.GetCount(); ++i)
                rc = IxDocUtils::DeleteItem(*link->items.GetAt(i));
    return rc;
}

CmdPutOverlayIntoDoc::CmdPutOverlayIntoDoc(DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory) {}

// Does nothing without a document context or keys. A key without a stored link is skipped, and the
// first error stops the remaining ones.
int32_t CmdPutOverlayIntoDoc::Do() {
    Document *context = DocumentContext(m_factory, GetTarget());
    if (!context || m_keys.GetCount() == 0)
        return 0;
    MultyMediaLinkMgr links(m_factory);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const lovKeyObj *>(m_keys.GetAt(i));
        const OverlayLink *link = key ? links.GetOverlayLink(*key) : nullptr;
        if (!link)
            continue;
        // The old frames go first, so placing a link again moves its frame instead of adding a
        // second one.
        if ((rc = RemoveOverlayBoxes(GetTarget(), *key)) == 0)
            rc = PlaceOverlayBox(GetTarget(), *context, *link);
    }
    return rc;
}

int32_t CmdPutOverlayIntoDoc::PlaceOverlayBox(const IxUIDRef &document, Document &context, const OverlayLink &link) {
    const lovData &row = link.GetData();
    proKeyObj elementKey;
    Element *element = ElementOf(m_factory, context, row, elementKey);
    if (!element)
        return 0;
    ZTRealPoint point;
    int32_t page = 1;
    ZTRealRect anchor;
    // With a component the stored point is an offset from that component's corner, otherwise from
    // the page's corner. If the component is neither placed nor known, the offset is not applied.
    if (row.lovkomkeyi != 0) {
        ClientComponentMgr components(m_factory);
        // Looked up without a variant first, then in the variant resolved by ElementOf.
        const LComponent *component = components.FindComponent(komKeyObj(row.lovkomkeyi, 0), 0);
        if (!component)
            component = components.FindComponent(komKeyObj(row.lovkomkeyi, elementKey.prokavkeyi), 0);
        // The component's placed corner is the anchor; not placed, where its placement would put it;
        // unknown, the first page's corner.
        if (ComponentBounds(document, row.lovkomkeyi, elementKey.prokavkeyi, anchor)) {
            // An anchor at left 100 with a stored offset of 10 puts the frame at 110.
            point = ZTRealPoint(anchor.left + FromFixed(row.lovpoxi), anchor.top + FromFixed(row.lovpoyi));
        } else if (component) {
            if (const int32_t rc = StoredPlacement(document, context, *element, *component, page, point))
                return rc;
            point = ZTRealPoint(point.x + FromFixed(row.lovpoxi), point.y + FromFixed(row.lovpoyi));
        } else if (const int32_t rc = PageOrigin(document, 1, point)) {
            return rc;
        }
    } else {
        // lovsnrs counts pages from the element's page: element on page 3 and lovsnrs 1 mean page
        // 4. PageOrigin writes the limited number back, so that PutBox gets a page that exists.
        int32_t index = 0;
        page = context.GetElementPageIndex(element, index) + row.lovsnrs;
        ZTRealPoint origin;
        if (const int32_t rc = PageOrigin(document, page, origin, &page))
            return rc;
        point = ZTRealPoint(origin.x + FromFixed(row.lovpoxi), origin.y + FromFixed(row.lovpoyi));
    }
    IxBox box(IxHostKind::Host);
    if (const int32_t rc = ShapeFrame(box, FromFixed(row.lovwidi), FromFixed(row.lovheii)))
        return rc;
    // Takes the keys as stored, including a variant of 0, not the resolved element key.
    OverlaySlug slug(row.lovkeyi, row.lovprokeyi, row.lovkavkeyi, row.lovtyps);
    if (const int32_t rc = box.SetSlug(slug))
        return rc;
    ZTWString layer;
    // Without a layer no frame is made, and the command still counts as successful.
    if (!ChooseLayer(document, layer))
        return 0;
    if (const int32_t rc = box.SetString(kLayerName, layer))
        return rc;
    IxUIDRef made;
    // The point decides the page; the number only counts where the point lies on none.
    if (const int32_t rc = IxLayObjUtils::PutBox(document, box, 0, std::max(page, 1), point, &made))
        return rc;
    // PutBox can succeed without handing back an item; there is then nothing to refresh.
    if (made == IxUIDRef())
        return 0;
    IxUIDRefList created;
    if (const int32_t rc = created.Add(made))
        return rc;
    return IxDocUtils::RefreshDocumentOfItems(created);
}

CmdSaveAllOverlay::CmdSaveAllOverlay(DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory) {}

// Existing frames are saved first, then missing ones are created if asked for, and the message
// goes out only when both succeeded. Without a document context the saving is skipped, but the
// message is still posted.
int32_t CmdSaveAllOverlay::Do() {
    int32_t rc = 0;
    if (Document *context = DocumentContext(m_factory, GetTarget())) {
        ZTObjHashTable table;
        rc = ScanDocOverlayLinks(GetTarget(), table);
        // A link may have several frames in the document; the first one supplies the saved
        // position and size. A failed scan has set rc and keeps the loop from starting.
        for (ZTObject *entry = table.FirstEntry(); rc == 0 && entry; entry = table.NextEntry())
            if (const auto *link = dynamic_cast<const DocOverlayLink *>(entry); link && link->items.GetCount() > 0)
                rc = SaveOverlayBox(GetTarget(), *context, lovKeyObj(link->overlayKey), *link->items.GetAt(0));
    }
    // Runs after the saving loop, so the frames it places are not measured again in this run.
    // Their links are written with the right values from the start.
    if (rc == 0 && m_automatic)
        rc = CreateAutomaticOverlays(GetTarget());
    if (rc != 0)
        return rc;
    return IxMsgUtils::PostMessage(MessageIds::kMobileDataChanged, 0, ZTWString());
}

// An overlay is created for a component of a pinboard element when it is a pinboard component,
// shows one of the element's linked pictures, has no overlay yet and is placed in the document.
// Other components are passed over without an error.
int32_t CmdSaveAllOverlay::CreateAutomaticOverlays(const IxUIDRef &document) {
    Document *context = DocumentContext(m_factory, document);
    if (!context)
        return 0;
    ZTObjArr elementKeys;
    if (const int32_t rc = context->LoadElements(elementKeys))
        return rc;
    ClientElementMgr elements(m_factory);
    ClientComponentMgr components(m_factory);
    MultyMediaLinkMgr links(m_factory);
    for (int32_t e = 0; e < elementKeys.GetCount(); ++e) {
        const auto *key = dynamic_cast<const proKeyObj *>(elementKeys.GetAt(e));
        const Element *element = key ? elements.FindElement(*key, 0) : nullptr;
        if (!element || !elements.IsPinboardElement(element->GetData()))
            continue;
        ZTObjArr one;
        if (const int32_t rc = one.Add(*key))
            return rc;
        // The pictures of pad and phone; "pad all" has no own place on the page.
        ZTObjArr linkKeys;
        if (const int32_t rc = links.SelectLinks(MultyMediaLinkSelector(one), linkKeys, 0))
            return rc;
        ZTKeyArr images;
        for (int32_t i = 0; i < linkKeys.GetCount(); ++i) {
            const auto *linkKey = dynamic_cast<const mlkKeyObj *>(linkKeys.GetAt(i));
            const MultyMediaLink *link = linkKey ? links.GetLink(*linkKey) : nullptr;
            if (link && link->GetData().mlktyps >= 2 && link->GetData().mlktyps <= 5)
                if (const int32_t rc = images.Add(link->GetData().mlkbldkeyi))
                    return rc;
        }
        if (images.GetCount() == 0)
            continue;
        ZTObjArr overlayKeys, componentKeys;
        if (const int32_t rc = links.SelectOverlayLinks(OverlayLinkSelector(one), overlayKeys, 0))
            return rc;
        if (const int32_t rc = components.SelectElementComponents(*key, componentKeys))
            return rc;
        for (int32_t c = 0; c < componentKeys.GetCount(); ++c) {
            const auto *componentKey = dynamic_cast<const komKeyObj *>(componentKeys.GetAt(c));
            const LComponent *component = componentKey ? components.FindComponent(*componentKey, 0) : nullptr;
            if (!component || component->GetData().komtyps != kPinboardComponent ||
                images.Find(component->GetData().komlf1i) < 0)
                continue;
            // The comparison uses the component key without its variant, so an overlay for one
            // variant counts for the others too.
            bool linked = false;
            for (int32_t o = 0; !linked && o < overlayKeys.GetCount(); ++o)
                if (const OverlayLink *overlay = links.GetOverlayLink(*static_cast<const lovKeyObj *>(overlayKeys.GetAt(o))))
                    linked = overlay->GetData().lovkomkeyi == componentKey->komkeyi;
            // Besides giving the frame its size, this tests whether the component is placed at
            // all.
            ZTRealRect bounds;
            if (linked || !ComponentBounds(document, componentKey->komkeyi, componentKey->komkavkeyi, bounds))
                continue;
            // Read again for each component, so that the name given to the previous new overlay is
            // already in the list and not used twice.
            LBArray2 names;
            if (const int32_t rc = links.ListOverlayLinkNames(*key, names))
                return rc;
            const proData &data = element->GetData();
            lovData row;
            row.lovkeyi = 0;
            MakeUniqueName(row.lovbezc, names, GetTextById(kElementOverlayName), kNameLength);
            row.lovprokeyi = data.prokeyi;
            row.lovkavkeyi = data.prokavkeyi;
            row.lovkomkeyi = componentKey->komkeyi;
            // Type and target belong together: a shop element links to promaskeyi, any other
            // element to prokatkeyi.
            row.lovtyps = data.protyps == kShopElement ? kShopLink : kProjectLink;
            row.lovobjkeyi = data.protyps == kShopElement ? data.promaskeyi : data.prokatkeyi;
            row.lovsnrs = 0;
            // A zero offset with the component's own size makes the frame cover the picture
            // exactly: edges at 100 and 250 give a width of 150.
            row.lovpoxi = row.lovpoyi = 0;
            row.lovwidi = ToFixed(bounds.right - bounds.left);
            row.lovheii = ToFixed(bounds.bottom - bounds.top);
            lovKeyObj made;
            // The link has to be stored before the placing command runs, because that command
            // looks it up by the key returned in made.
            if (const int32_t rc = links.CreateOverlayLink(row, &made))
                return rc;
            // Owned here until it is given to ProcessCommand. Each exit before that must delete
            // it; afterwards it is no longer touched.
            auto *put = new (std::nothrow) CmdPutOverlayIntoDoc(m_factory);
            if (!put)
                return ZTErr::ALLOCERR;
            ZTObjArr keys;
            int32_t rc = keys.Add(made);
            if (rc == 0)
                rc = put->SetKeys(keys);
            if (rc != 0) {
                delete put;
                return rc;
            }
            put->SetTarget(document);
            if ((rc = IxCmdUtils::ProcessCommand(document, put, 1)) != 0)
                return rc;
        }
    }
    return 0;
}

// The counterpart of PlaceOverlayBox. A missing link or element is skipped with 0, so a leftover
// frame does not stop the saving of the others.
int32_t CmdSaveAllOverlay::SaveOverlayBox(const IxUIDRef &document, Document &context, const lovKeyObj &key,
                                          const IxUIDRef &item) {
    OverlayLink *link = MultyMediaLinkMgr(m_factory).GetOverlayLink(key);
    if (!link)
        return 0;
    // A working copy: the link is changed only by SetData at the end, so an error on the way
    // leaves it as it was.
    lovData row = link->GetData();
    proKeyObj elementKey;
    Element *element = ElementOf(m_factory, context, row, elementKey);
    if (!element)
        return 0;
    ZTRealRect frame;
    int32_t page = 1;
    if (const int32_t rc = ItemOnPage(item, frame, page))
        return rc;
    int32_t index = 0;
    // The inverse of the page sum used when placing: a frame on page 5 with the element on page 3
    // gives 2.
    const int32_t offset = page - context.GetElementPageIndex(element, index);
    ZTRealPoint origin;
    if (const int32_t rc = PageOrigin(document, page, origin))
        return rc;
    ZTRealPoint point(frame.left - origin.x, frame.top - origin.y);
    if (row.lovkomkeyi != 0) {
        // Only a placed pinboard picture of the element itself anchors the frame; any other
        // component keeps its key with the page-relative point.
        ZTObjArr own;
        if (const int32_t rc = element->LoadComponents(own))
            return rc;
        const komKeyObj *found = nullptr;
        // The same preference as when placing: variant 0 wins over the element's variant, and once
        // found is set the inner loop no longer runs.
        for (const int32_t variant : {0, elementKey.prokavkeyi})
            for (int32_t i = 0; !found && i < own.GetCount(); ++i)
                if (const auto *candidate = dynamic_cast<const komKeyObj *>(own.GetAt(i));
                    candidate && candidate->komkeyi == row.lovkomkeyi && candidate->komkavkeyi == variant)
                    found = candidate;
        const LComponent *component = found ? ClientComponentMgr(m_factory).FindComponent(*found, 0) : nullptr;
        ModCompPtr components;
        DocComponent placed;
        if (component && component->GetData().komtyps == kPinboardComponent && components &&
            components->FindDocComponent(document, *found, placed, 0) == 1 && placed.PageItems.GetCount() > 0) {
            ZTRealRect anchor;
            if (const int32_t rc = IxLayObjUtils::GetPasteboardBounds(*placed.PageItems.GetAt(0), anchor))
                return rc;
            // The frame must lie wholly inside the picture; touching edges count as inside. With a
            // picture from 100 to 300 both ways, a frame starting at 120,150 is stored as 20,50.
            // If its right edge is at 310, the component key is cleared and the page-relative
            // point stays.
            if (frame.left >= anchor.left && frame.top >= anchor.top && frame.right <= anchor.right &&
                frame.bottom <= anchor.bottom)
                point = ZTRealPoint(frame.left - anchor.left, frame.top - anchor.top);
            else
                row.lovkomkeyi = 0;
        }
    }
    row.lovpoxi = ToFixed(point.x);
    row.lovpoyi = ToFixed(point.y);
    row.lovwidi = ToFixed(frame.right - frame.left);
    row.lovheii = ToFixed(frame.bottom - frame.top);
    // Stored even when a component is the anchor, although placing reads it only for links without
    // a component.
    row.lovsnrs = static_cast<int16_t>(offset);
    link->SetData(row);
    return 0;
}

CmdSelectOverlay::CmdSelectOverlay(DataModelFactory *)
    : IxCommand(GetTextById(kTextId), kNumber) {}

// Selects the frames of all given links in one selection. Links without a frame in the document
// are left out.
int32_t CmdSelectOverlay::Do() {
    ZTObjHashTable table;
    if (const int32_t rc = ScanDocOverlayLinks(GetTarget(), table))
        return rc;
    IxUIDRefList selection;
    for (int32_t k = 0; k < m_keys.GetCount(); ++k) {
        const auto *key = dynamic_cast<const lovKeyObj *>(m_keys.GetAt(k));
        // The scan table is searched with a key built from lovkeyi alone.
        const auto *link = key ? dynamic_cast<const DocOverlayLink *>(table.Find(lovKeyObj(key->lovkeyi))) : nullptr;
        if (!link)
            continue;
        // For each link only the frames on its lowest spread are taken: with frames on spreads 4,
        // 2 and 2, the two on spread 2 are selected. The starting value is above any index, so the
        // first frame always replaces it.
        int32_t lowest = INT32_MAX;
        for (int32_t i = 0; i < link->items.GetCount(); ++i)
            lowest = std::min(lowest, IxUIDRefUtils::GetSpreadIndex(*link->items.GetAt(i)));
        for (int32_t i = 0; i < link->items.GetCount(); ++i)
            if (IxUIDRefUtils::GetSpreadIndex(*link->items.GetAt(i)) == lowest)
                if (const int32_t rc = selection.Add(*link->items.GetAt(i)))
                    return rc;
    }
    // Leaves before the tool is switched, so a call that finds nothing changes neither the tool
    // nor the current selection.
    if (selection.GetCount() == 0)
        return 0;
    if (!IxLayoutUtils::IsToolActive(kSelectionTool))
        ZTDiscard(IxLayoutUtils::SwitchTool(kSelectionTool), "asked again below");
    // The tool's actual state decides, not the result of the switch. If the selection tool is
    // still not active, nothing is selected and no error is reported.
    if (!IxLayoutUtils::IsToolActive(kSelectionTool))
        return 0;
    return IxLayoutUtils::SetSelection(selection);
}
