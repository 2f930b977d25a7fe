// The element list's run over the host: the run's steps read the front document's pages and
// placed components, ask the raster module for the layouts' extents, run the apply command and
// append pages through the documents UI module.
#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "app/contracts/IModDokuUI.h"
#include "app/contracts/IModRaster.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModDokuUIPtr.h"
#include "app/core/ModRasterPtr.h"
#include "app/core/ModTableUIPtr.h"
#include "app/contracts/IModTableUI.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagStream.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/rafData.h"
#include "datamodel/rkpData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/checks/CmdEnlargeOversetBoxes.h"
#include "modules/compcmds/CmdApplyElementLayout.h"
#include "modules/components/CompErrors.h"
#include "modules/compui/ModCompUI.h"
#include "modules/compui/PlacementRun.h"
#include "modules/compui/Rkp2KomMap.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace mod_comp_ui_placement_run {

// Serves the element list's run with data and actions of the front document. Page numbers are
// 1-based throughout. Document and front reference are fetched once, so the whole run works on the
// same document even if another comes to the front. ElementKey and several steps use m_document
// untested, so HasDocument has to answer 1 before they are called.
class HostRunSteps : public ElementLayoutRunSteps {
public:
    HostRunSteps(ModCompUI &module, DataModelFactory *factory) : m_module(module), m_factory(factory) {
        // Without a factory or a front document m_document stays null, which is what HasDocument
        // reports.
        if (m_factory && IxDocUtils::GetFrontDocument(m_front))
            m_document = GetFrontDocDbContext(m_factory);
    }

    int32_t HasDocument() override { return m_document ? 1 : 0; }

    int32_t GetElement(int32_t key, int32_t &found, int32_t &freeLayout, int32_t &layout) override {
        // A missing element is reported through found and not as an error, with the other values
        // at 0.
        found = freeLayout = layout = 0;
        if (const Element *element = Find(key)) {
            found = 1;
            freeLayout = element->GetFlag20();
            layout = element->GetData().prorafkeyi;
        }
        return 0;
    }

    int32_t GetLayoutOffset(int32_t layout, int32_t &found, double &offset) override {
        found = 0;
        // The offset is stored as a fixed-point number and handed out as a double; without the
        // layout element it stays 0.0 and found stays 0.
        offset = 0.0;
        if (const RasterElement *field = RasterMgr(m_factory).GetRasterElement(rafKeyObj(layout), 0)) {
            found = 1;
            offset = FixedToDouble(field->GetData().rafvofi);
        }
        return 0;
    }

    // Finds the highest page that carries an item of the element, and the lowest bottom edge on
    // it. Items at page 2 bottom 700, page 3 bottom 120 and page 3 bottom 300 give page 3 and 300.
    // Page 0 means that nothing is placed.
    int32_t GetLowestPlacedItem(int32_t element, int32_t &page, double &bottom) override {
        page = 0;
        bottom = 0.0;
        ZTObjArr keys;
        if (const int32_t rc = ClientComponentMgr(m_factory).SelectElementComponents(ElementKey(element), keys))
            return rc;
        ModCompPtr components;
        for (int32_t i = 0; components && i < keys.GetCount(); ++i) {
            DocComponent placed;
            if (!components->FindDocComponent(m_front, static_cast<const komKeyObj &>(*keys.GetAt(i)), placed, 0))
                continue;
            for (int32_t j = 0; j < placed.PageItems.GetCount(); ++j) {
                const IxUIDRef &item = *placed.PageItems.GetAt(j);
                ZTRealRect bounds, pageBounds;
                IxLayObjInfo info;
                // An item is passed over when its bounds, its page or the page's bounds cannot be
                // read, so one bad item does not end the search.
                if (IxLayObjUtils::GetPasteboardBounds(item, bounds) != 0 ||
                    IxPageUtils::GetItemPageInfo(item, 0, info, 1) != 0 ||
                    IxUIDRefUtils::GetBounds(info.GetPage(), pageBounds) != 0)
                    continue;
                // Pasteboard coordinates are turned into a distance from the top of the item's own
                // page; otherwise bottoms on different pages could not be compared with page
                // limits.
                const double itemBottom = bounds.bottom - pageBounds.top;
                const int32_t number = IxPageUtils::GetPageIndex(info.GetPage(), m_front) + 1;
                // A later page replaces the bottom even if the new value is smaller; the larger
                // value counts just among items of the same page.
                if (number > page) {
                    page = number;
                    bottom = itemBottom;
                } else if (number == page) {
                    bottom = std::max(bottom, itemBottom);
                }
            }
        }
        return 0;
    }

    int32_t GetLiveArea(int32_t page, ZTRealRect &live) override {
        // Page rejects numbers outside the document, so a wrong page gives an error here and
        // leaves the rectangle untouched.
        IxUIDRef handle;
        if (const int32_t rc = Page(page, handle))
            return rc;
        return IxUIDRefUtils::GetLiveArea(handle, live);
    }

    int32_t GetPageBounds(int32_t page, ZTRealRect &bounds) override {
        IxUIDRef handle;
        if (const int32_t rc = Page(page, handle))
            return rc;
        return IxUIDRefUtils::GetBounds(handle, bounds);
    }

    int32_t HasRasterModule() override {
        ModRasterPtr raster;
        return raster ? 1 : 0;
    }

    int32_t GetLayoutExtent(int32_t layout, double limit, ZTRealRect &extent) override {
        ModRasterPtr raster;
        ZTObjArr excluded;
        // Without the raster module the result is 0 and extent is not written, which is why
        // HasRasterModule exists as a step of its own.
        return raster ? raster->GetElementLayoutBoundsForHeight(rafKeyObj(layout), limit, extent, excluded) : 0;
    }

    int32_t RunApplyElementLayout(int32_t element, int32_t layout, int32_t positioned,
                                  const ZTRealPoint &point) override {
        IModuleApp *app = m_module.GetApp();
        auto *command = new (std::nothrow) CmdApplyElementLayout(app);
        if (!command)
            return ZTErr::ALLOCERR;
        // Settings come first, as the command is out of reach once it is processed. A position is
        // passed only when positioned is set; otherwise point is ignored.
        command->SetDocument(m_document);
        command->SetElement(ElementKey(element));
        command->SetLayout(rafKeyObj(layout));
        command->SetProgress(app ? app->GetProgressNotifier() : nullptr);
        command->SetResolveOverflow(1);
        command->SetNoOrderCheck(1);
        if (positioned)
            command->SetPosition(point);
        // The command path owns the command from here.
        return IxCmdUtils::ProcessCommand(m_front, command, 0);
    }

    int32_t MapComponentsToRaster(int32_t element, int32_t layout, Rkp2KomMapArr &matches, ZTObjArr &order) override {
        return m_module.MapComponentsToRaster(ElementKey(element), rafKeyObj(layout), matches, order);
    }

    // Grows or cuts the last text frame of the components marked to fit the page, with limit as
    // the lowest allowed bottom in page coordinates. It then notes Overset or Fitted in the
    // matches; ContinueTextOnNextPage and GetContinuationOffset rely on the Overset mark, so this
    // step has to run before them.
    int32_t FitTextFrames(int32_t page, double limit, Rkp2KomMapArr &matches, const ZTObjArr &order) override {
        ModCompPtr components;
        ZTRealRect pageBounds;
        if (const int32_t rc = GetPageBounds(page, pageBounds))
            return rc;
        for (int32_t k = 0; components && k < order.GetCount(); ++k) {
            const int32_t rasterKey = static_cast<const rkpKeyObj &>(*order.GetAt(k)).rkpkeyi;
            // Points into the caller's array, so the marks set at the end of the pass are seen by
            // the later steps. Parts without a match or without the fit flag are skipped.
            Rkp2KomMap *entry = FirstMatch(matches, rasterKey);
            if (!entry || !(entry->Raster.rkpflgi & elementlayoutrun::kFitToPage))
                continue;
            const komKeyObj key(entry->Component.komkeyi, entry->Component.komkavkeyi);
            DocComponent placed;
            // The first page item stands for the component, and it has to be a text frame, since
            // the frame chain is followed from there.
            if (!components->FindDocComponent(m_front, key, placed, 0) || placed.PageItems.GetCount() == 0 ||
                !IxLayObjUtils::IsTextFrame(*placed.PageItems.GetAt(0)))
                continue;
            IxUIDRef first, last;
            IxTextUtils::GetFirstFrame(first, *placed.PageItems.GetAt(0));
            IxTextUtils::GetLastFrame(last, *placed.PageItems.GetAt(0));
            ZTRealRect b;
            if (const int32_t rc = BoundsOnPage(last, pageBounds, b))
                return rc;
            // Growing needs room above the limit and one of three reasons: a single frame,
            // overflowing text or the flag to enlarge in any case. With limit 780 and bottom 700,
            // a chain of two frames without overflow and without the flag keeps its size.
            if (limit > b.bottom && (first == last || IxTextUtils::GetOverflowState(last, nullptr) ||
                                     (entry->Raster.rkpflgi & elementlayoutrun::kEnlargeAlways)))
                ZTDiscard(Enlarge(last), "a frame that cannot grow is cut or carried on below");
            // Read again because the enlargement may have moved the bottom edge. With top 100,
            // bottom 820 and limit 780 the frame is then cut to a height of 680, its width
            // unchanged.
            if (const int32_t rc = BoundsOnPage(last, pageBounds, b))
                return rc;
            // Cut at the live area's bottom; what no longer fits goes on on the next page.
            if (limit < b.bottom)
                if (const int32_t rc = IxLayObjUtils::SetSize(last, b.right - b.left, limit - b.top))
                    return rc;
            if (ClientComponentMgr(m_factory).FindComponent(key, 0) == nullptr)
                continue;
            IxLayObj stored;
            if (const int32_t rc = components->GetComponentLayObj(m_front, key, stored, 0, nullptr))
                return rc;
            if (entry->Component.komtyps == 1 || entry->Component.komtyps == 2) {
                IxStory story;
                if (stored.GetStoryCount() != 1 || stored.GetStory(0, story) != 0)
                    return 0;
            }
            // Judged after growing and cutting, because the cut itself can make the text overflow.
            if (IxTextUtils::GetOverflowState(last, nullptr))
                entry->Overset = 1;
            else
                entry->Fitted = 1;
        }
        return 0;
    }

    // Puts copies of the parts marked for repeating on the given page. The offset is raised to the
    // tallest repeated part, so text carried on later can start below them.
    int32_t RepeatOnNextPage(int32_t layout, Rkp2KomMapArr &matches, int32_t page, double &offset) override {
        if (!m_document)
            return 0;
        ZTRealPoint origin;
        double gap = 0.0;
        if (const int32_t rc = GetContinuationOffset(page, layout, matches, origin, gap))
            return rc;
        int32_t result = 0;
        for (int32_t i = 0; i < matches.GetCount(); ++i) {
            const Rkp2KomMap &entry = matches.GetAt(i);
            // The raster component has to be there still; a match that points to a deleted one is
            // ignored.
            if (!(entry.Raster.rkpflgi & elementlayoutrun::kRepeat) || !RasterExists(entry.Raster.rkpkeyi))
                continue;
            // The repeated part is a new component and not a second placement of the same one.
            // Anything but exactly one created key is skipped, as is a key of 0.
            ZTObjArr original, created;
            if (const int32_t rc = original.Add(komKeyObj(entry.Component.komkeyi, entry.Component.komkavkeyi)))
                return rc;
            if (const int32_t rc = m_module.DuplicateComponents(m_front, *m_document, original, &created, 128))
                return rc;
            if (created.GetCount() != 1)
                continue;
            const auto &made = static_cast<const komKeyObj &>(*created.GetAt(0));
            if (made.komkeyi == 0)
                continue;
            // The part keeps its place within the layout, moved by the origin on the new page:
            // position (36, 50) with origin (0, -20) lands at (36, 30).
            const ZTRealPoint at(FixedToDouble(entry.Raster.rkppoxi) + origin.x,
                                 FixedToDouble(entry.Raster.rkppoyi) + origin.y);
            ModCompPtr components;
            result = components ? components->PutComponentIntoDoc(m_front, *m_document, made, 0, &at, nullptr, 0) : 0;
            // The maximum and not the sum, so two repeated parts with heights 40 and 25 move the
            // offset from 0 to 40.
            offset = std::max(offset, FixedToDouble(entry.Raster.rkphoei));
        }
        return result;
    }

    // Carries the text of the parts marked Overset on into a new frame on the given page. The
    // frame is placed, linked behind the last one, made one point high and grown to fit; its
    // height is added to the offset.
    int32_t ContinueTextOnNextPage(int32_t layout, Rkp2KomMapArr &matches, int32_t page, double &offset) override {
        if (!m_document)
            return 0;
        ZTRealPoint origin;
        double gap = 0.0;
        if (const int32_t rc = GetContinuationOffset(page, layout, matches, origin, gap))
            return rc;
        // Settled over all matches before the first frame is placed, because a repeated part may
        // come after an overset one in the array.
        bool repeating = false;
        for (int32_t i = 0; i < matches.GetCount(); ++i)
            repeating = repeating || (matches.GetAt(i).Raster.rkpflgi & elementlayoutrun::kRepeat) != 0;
        ModCompPtr components;
        for (int32_t i = 0; components && i < matches.GetCount(); ++i) {
            Rkp2KomMap &entry = matches.GetAt(i);
            if (!entry.Overset || !RasterExists(entry.Raster.rkpkeyi))
                continue;
            ZTRealPoint at(FixedToDouble(entry.Raster.rkppoxi) + origin.x,
                           FixedToDouble(entry.Raster.rkppoyi) + origin.y);
            // The width comes from the component and the height from the raster part. The height
            // is provisional, as the frame is resized once it is linked.
            IxBox box;
            if (const int32_t rc = box.SetShape(ZTRealRect(0.0, 0.0, FixedToDouble(entry.Component.komwidi),
                                                           FixedToDouble(entry.Raster.rkphoei)),
                                                1, 1))
                return rc;
            IxLayObj next;
            if (const int32_t rc = next.AddBox(box))
                return rc;
            const komKeyObj key(entry.Component.komkeyi, entry.Component.komkavkeyi);
            DocComponent placed;
            if (!components->FindDocComponent(m_front, key, placed, 0) || placed.PageItems.GetCount() == 0)
                continue;
            // The chain is followed to its end, so a text that already runs over several frames
            // goes on after the last of them.
            IxUIDRef last;
            IxTextUtils::GetLastFrame(last, *placed.PageItems.GetAt(0));
            // With repeated parts on the page the gap is taken out above the continued text: y 200
            // and gap 30 give 170.
            if (repeating)
                at.y -= gap;
            const IxUIDRefList behind(last);
            IxUIDRefList made;
            const int32_t rc = IxLayObjUtils::PutLayObj(m_front, next, 1, page, at, &behind, made);
            if (made.GetCount() == 0)
                return rc;
            IxUIDRef frame;
            IxTextUtils::GetFirstFrame(frame, *made.GetAt(0));
            // Linking has to come before the growing, since the overflowing text reaches the new
            // frame only through this link.
            if (const int32_t linked = IxTextUtils::LinkFrames(last, frame))
                return linked;
            if (LComponent *component = ClientComponentMgr(m_factory).FindComponent(key, 0)) {
                // The row is copied, one flag is added and the whole row is written back, so the
                // other flags and values are kept.
                komData row = component->GetData();
                row.komflgi |= elementlayoutrun::kContinuedComponent;
                if (const int32_t set = component->SetData(row, 0))
                    return set;
            }
            ZTRealRect bounds;
            if (const int32_t read = IxLayObjUtils::GetPasteboardBounds(frame, bounds))
                return read;
            // One point high, then grown until the rest of the text fits.
            if (const int32_t sized = IxLayObjUtils::SetSize(frame, bounds.right - bounds.left, 1.0))
                return sized;
            // An error ends the step here, while FitTextFrames ignores it: there the frame can
            // still be cut, but here it would stay one point high.
            if (const int32_t grown = Enlarge(frame))
                return grown;
            if (const int32_t read = IxLayObjUtils::GetPasteboardBounds(frame, bounds))
                return read;
            // Heights are added up over the continued parts: frames of 120 and 80 raise the offset
            // by 200.
            offset += std::fabs(bounds.bottom - bounds.top);
        }
        return 0;
    }

    int32_t HasComponentsModule() override {
        ModCompPtr components;
        return components ? 1 : 0;
    }

    int32_t GetFirstDocumentPage(int32_t &first) override {
        int32_t last = 0;
        // Just the first page is passed on. The document is used untested, so HasDocument must
        // have answered 1.
        m_document->GetPageRange(first, last);
        return 0;
    }

    int32_t GetElementPages(int32_t key, int32_t &found, int32_t &first, int32_t &last) override {
        const Element *element = Find(key);
        // Found tells a missing element apart from one whose page numbers are really 0.
        found = element ? 1 : 0;
        first = element ? element->GetData().prosnei : 0;
        last = element ? element->GetData().prosnli : 0;
        return 0;
    }

    int32_t SetElementPages(int32_t key, int32_t first, int32_t last) override {
        // An element that is gone is ignored and the result is still 0.
        if (Element *element = Find(key))
            element->SetPageRange(first, last);
        return 0;
    }

    int32_t GetComponentsBounds(int32_t key, ZTRealRect &bounds) override {
        // Emptied first, so no bounds of an earlier element are left when this one is missing.
        bounds = ZTRealRect();
        if (const Element *element = Find(key))
            ZTDiscard(element->GetComponentBounds(bounds.left, bounds.top, bounds.right, bounds.bottom, 1),
                      "an element without placed components keeps the empty rectangle");
        return 0;
    }

    // Hands out copies of the rows; a change to them takes effect only through SetComponent. Keys
    // whose component cannot be found are left out, so there can be fewer rows than keys.
    int32_t LoadComponents(int32_t key, std::vector<komData> &rows) override {
        rows.clear();
        const Element *element = Find(key);
        ZTObjArr keys;
        if (!element)
            return 0;
        if (const int32_t rc = element->LoadComponents(keys))
            return rc;
        ClientComponentMgr manager(m_factory);
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (const LComponent *component = manager.FindComponent(static_cast<const komKeyObj &>(*keys.GetAt(i)), 0))
                rows.push_back(component->GetData());
        return 0;
    }

    int32_t SetComponent(const komData &row) override {
        // The target is found by the key inside the row, so a caller may change the other fields
        // but not komkeyi or komkavkeyi.
        LComponent *component = ClientComponentMgr(m_factory).FindComponent(komKeyObj(row.komkeyi, row.komkavkeyi), 0);
        return component ? component->SetData(row, 0) : 0;
    }

    int32_t PlaceElement(int32_t element) override {
        ModCompPtr components;
        ModTableUIPtr tables;
        // Without the table module tables are not updated on placing, but the element is placed
        // all the same.
        const int32_t updateTables = tables ? tables->GetUpdateOnPlace() : 0;
        return components ? components->PlaceElement(m_front, m_document, ElementKey(element), updateTables, 0, 0) : 0;
    }

    int32_t RemoveComponents(int32_t element) override {
        ModCompPtr components;
        // The keys come from the stored components and not from the page, so some of them may not
        // be placed. A failed selection is the only error this step reports.
        ZTObjArr keys;
        if (const int32_t rc = ClientComponentMgr(m_factory).SelectElementComponents(ElementKey(element), keys))
            return rc;
        for (int32_t i = 0; components && i < keys.GetCount(); ++i) {
            const auto &key = static_cast<const komKeyObj &>(*keys.GetAt(i));
            ZTDiscard(components->RemoveComponentFromDoc(m_front, *m_document, key, key, 0, 0, 0),
                      "a component that was not placed has nothing to take out");
        }
        return 0;
    }

    // Joins the rectangles of all placed items of the element, measured from the given page's top
    // left corner. Items (10, 20, 50, 60) and (40, 10, 90, 40) give (10, 10, 90, 60). Items are
    // not filtered by page, so one on another page counts with its distance from this one.
    int32_t GetPlacedItemsBounds(int32_t page, int32_t element, ZTRealRect &bounds, int32_t &found) override {
        bounds = ZTRealRect();
        found = 0;
        ZTRealRect pageBounds;
        if (const int32_t rc = GetPageBounds(page, pageBounds))
            return rc;
        ZTObjArr keys;
        if (const int32_t rc = ClientComponentMgr(m_factory).SelectElementComponents(ElementKey(element), keys))
            return rc;
        ModCompPtr components;
        // Needed because the starting rectangle lies at the origin: joined with the first item it
        // would pull left and top to 0.
        bool any = false;
        for (int32_t i = 0; components && i < keys.GetCount(); ++i) {
            DocComponent placed;
            if (!components->FindDocComponent(m_front, static_cast<const komKeyObj &>(*keys.GetAt(i)), placed, 0))
                continue;
            for (int32_t j = 0; j < placed.PageItems.GetCount(); ++j) {
                ZTRealRect item;
                if (IxLayObjUtils::GetPasteboardBounds(*placed.PageItems.GetAt(j), item) != 0)
                    continue;
                // The rectangle takes left, top, right, bottom.
                item = ZTRealRect(item.left - pageBounds.left, item.top - pageBounds.top, item.right - pageBounds.left,
                                  item.bottom - pageBounds.top);
                bounds = any ? ZTRealRect(std::min(bounds.left, item.left), std::min(bounds.top, item.top),
                                          std::max(bounds.right, item.right), std::max(bounds.bottom, item.bottom))
                             : item;
                any = true;
            }
        }
        found = any ? 1 : 0;
        return 0;
    }

    int32_t GetPageCount(int32_t &count) override {
        count = IxPageUtils::GetPageCount(m_front);
        return 0;
    }

    // Present tells whether the documents UI module is there at all, ok whether pages were really
    // added; the run can thus tell a missing module from a refusal.
    int32_t AppendPages(int32_t &present, int32_t &ok) override {
        ModDokuUIPtr documents;
        present = documents ? 1 : 0;
        ok = 0;
        if (!documents)
            return 0;
        // Counted before the call, since the comparison afterwards decides whether ok may stand.
        const int32_t before = IxPageUtils::GetPageCount(m_front);
        const int32_t rc = documents->AddAutopopulationPages(ok);
        // Pages the module answered for but did not add would send the run off the document.
        if (IxPageUtils::GetPageCount(m_front) <= before)
            ok = 0;
        return rc;
    }

    void ShowNoPagesAlert() override {
        ZTDiscard(IxModalAlert(GetTextById(elementlayoutrun::kTextNoPages), IxAlertOk, 1, 1), "the alert only informs");
    }
    void ShowError(int32_t code) override { IxErrorAlert(code); }

private:
    // Gives the first entry with this raster key, or null; a second entry with the same key is not
    // reached. The pointer leads into the array and holds only as long as the array is not changed
    // in size.
    static Rkp2KomMap *FirstMatch(Rkp2KomMapArr &matches, int32_t rasterKey) {
        for (int32_t i = 0; i < matches.GetCount(); ++i)
            if (matches.GetAt(i).Raster.rkpkeyi == rasterKey)
                return &matches.GetAt(i);
        return nullptr;
    }
    bool RasterExists(int32_t key) { return RasterMgr(m_factory).GetRasterComponent(rkpKeyObj(key), 0) != nullptr; }
    // Moves pasteboard bounds to the page's own origin: an item with left 650 on a page with left
    // 600 gets 50. Page limits can be compared with bounds only in this form.
    static int32_t BoundsOnPage(const IxUIDRef &item, const ZTRealRect &page, ZTRealRect &bounds) {
        ZTRealRect board;
        if (const int32_t rc = IxLayObjUtils::GetPasteboardBounds(item, board))
            return rc;
        bounds = ZTRealRect(board.left - page.left, board.top - page.top, board.right - page.left,
                            board.bottom - page.top);
        return 0;
    }
    // The overset enlargement on the frame, a tenth of a point above the smallest fitting height.
    int32_t Enlarge(const IxUIDRef &frame) {
        auto *command = new (std::nothrow) CmdEnlargeOversetBoxes();
        if (!command)
            return ZTErr::ALLOCERR;
        command->SetTolerance(0.1);
        // Until it is processed the command belongs to this method, so a failed Add deletes it.
        if (const int32_t rc = command->Items().Add(frame)) {
            delete command;
            return rc;
        }
        return IxCmdUtils::ProcessCommand(m_front, command, 1);
    }
    // Where the carried parts go on the new page: the origin of the layout there and the gap
    // between the repeated parts and the continued ones, from the parts' stored layouts.
    int32_t GetContinuationOffset(int32_t page, int32_t layout, Rkp2KomMapArr &matches, ZTRealPoint &origin,
                                  double &gap) {
        // Cleared first, so without the raster module the parts go to their plain raster positions
        // with no gap.
        origin = ZTRealPoint();
        gap = 0.0;
        ModRasterPtr raster;
        if (!raster)
            return 0;
        ZTRealRect extent;
        if (const int32_t rc = raster->GetElementLayoutBounds(rafKeyObj(layout), 0, extent))
            return rc;
        RasterMgr rasters(m_factory);
        ZTObjArr keys;
        if (const int32_t rc = rasters.SelectComponentsOfElement(rafKeyObj(layout), keys, 0))
            return rc;
        std::vector<elementlayoutrun::CarriedPart> parts;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto &key = static_cast<const rkpKeyObj &>(*keys.GetAt(i));
            RasterComponent *component = rasters.GetRasterComponent(key, 0);
            // Components of the layout that have no match in this run play no part in the
            // calculation.
            Rkp2KomMap *entry = component ? FirstMatch(matches, key.rkpkeyi) : nullptr;
            if (!entry)
                continue;
            elementlayoutrun::CarriedPart part;
            // Overset is asked first, so a part that is both overflowing and marked for repeating
            // counts as continued. Parts with neither role are left out.
            part.role = entry->Overset ? elementlayoutrun::CarryRole::Continued
                        : (component->GetData().rkpflgi & elementlayoutrun::kRepeat)
                            ? elementlayoutrun::CarryRole::Repeated
                            : elementlayoutrun::CarryRole::None;
            if (part.role == elementlayoutrun::CarryRole::None)
                continue;
            IxLayObj stored;
            // The blob is read into the layout object's own data, so that has to exist before
            // ReadBlobObject is given a reference to it.
            if (!stored.GetData())
                return ZTErr::ALLOCERR;
            if (const int32_t rc = component->ReadBlobObject(*stored.GetData()))
                return rc;
            stored.GetBounds(part.bounds);
            parts.push_back(part);
        }
        ZTRealRect pageBounds, live;
        if (const int32_t rc = GetPageBounds(page, pageBounds))
            return rc;
        if (const int32_t rc = GetLiveArea(page, live))
            return rc;
        // The stored bounds of the carried parts, the layout's extent and the new page's bounds
        // and live area together give the shift and the gap.
        const elementlayoutrun::Continuation continuation =
            elementlayoutrun::ContinuationOffset(parts, extent, pageBounds, live);
        origin = continuation.offset;
        gap = continuation.gap;
        return 0;
    }
    // Element keys are formed with the document's variant, so the run sees elements as they are in
    // that variant.
    proKeyObj ElementKey(int32_t key) const { return proKeyObj(key, m_document->GetVariantKavKeyValue()); }
    Element *Find(int32_t key) { return ClientElementMgr(m_factory).FindElement(ElementKey(key), 0); }
    // The 1-based page of the front document; the host's error for one it does not have.
    int32_t Page(int32_t page, IxUIDRef &handle) {
        handle = IxUIDRef();
        // The run counts pages from 1 and the host from 0, so page 1 asks for index 0. The range
        // is tested before the subtraction, and a null handle counts as an error as well.
        if (page < 1 || page > IxPageUtils::GetPageCount(m_front))
            return InErr::UNKNOWN_ERROR;
        IxUIDRefUtils::GetRelatedOne(handle, m_front, page - 1);
        return handle.IsNull() ? InErr::UNKNOWN_ERROR : 0;
    }

    // Module and factory are borrowed; the front reference is held by value.
    ModCompUI &m_module;
    DataModelFactory *m_factory;
    IxUIDRef m_front;
    Document *m_document = nullptr; // not owned
};

} // namespace mod_comp_ui_placement_run

int32_t ModCompUI::PlaceElementsByLayout(ZTKeyArr &placed, const ZTKeyArr &toPlace, int32_t force) {
    // Fresh steps for each call, so the front document is looked up anew and nothing is carried
    // over from an earlier run.
    mod_comp_ui_placement_run::HostRunSteps steps(*this, Factory());
    return elementlayoutrun::PlaceElementsByLayout(steps, placed, toPlace, force);
}

int32_t ModCompUI::EnsureNextPage(int32_t page, int32_t &cancelled) {
    mod_comp_ui_placement_run::HostRunSteps steps(*this, Factory());
    // The run works on a position, so the page is wrapped in one. The cancelled value is copied
    // out even when rc reports an error.
    elementlayoutrun::Position at;
    at.page = page;
    const int32_t rc = elementlayoutrun::EnsureNextPage(steps, at);
    cancelled = at.cancelled;
    return rc;
}
