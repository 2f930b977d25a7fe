// The filling of a temporary document by its mode: the template's page header at the top margin,
// text components one below it (or from the top margin of the last spread), pages added when one
// does not fit; the element and its linked elements at their stored places, with mode 3 after
// their element layouts were applied.
#include "modules/sections/tempdoc/ModTempDoc.h"

#include "app/contracts/IModComp.h"
#include "app/contracts/IModField.h"
#include "app/core/ModFieldPtr.h"
#include "app/core/UnattendedWork.h"
#include "app/core/ModCompPtr.h"
#include "datamodel/rafData.h"
#include "app/core/ModDokuPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagStream.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/kypData.h"
#include "datamodel/vgbData.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxStory.h"
#include "ix/storage/IxSlugUtils.h"
#include "host/values/records/KomSlug.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/CompTemplateSelector.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/RasterLayoutMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

namespace mod_temp_doc_fill {

// The gap between two components placed one below the other, in points.
constexpr double kGap = 10;
// An element of linked elements.
constexpr int16_t kGroupElement = 1;
// A text component; an unlinked one gets a frame of this width (50 mm) made for it.
constexpr int16_t kTextComponent = 1;
constexpr double kUnlinkedTextWidth = 141.73;
// The page item kinds and shape of a frame built for a text.
constexpr int16_t kTextBox = 1, kRectangle = 1;

// The page's margin box on the pasteboard; 0 or the host's code.
int32_t MarginBox(const IxUIDRef &page, ZTRealRect &box) {
    if (page.IsNull())
        return InErr::UNKNOWN_ERROR;
    ZTRealRect bounds, margins;
    if (const int32_t rc = IxUIDRefUtils::GetBounds(page, bounds); rc != 0)
        return rc;
    if (const int32_t rc = IxPageUtils::GetPageMargins(page, margins); rc != 0)
        return rc;
    box = ZTRealRect(bounds.left + margins.left, bounds.top + margins.top, bounds.right - margins.right,
                     bounds.bottom - margins.bottom);
    return 0;
}

// The first page of the document's last spread; null without pages.
IxUIDRef LastSpreadPage(const IxUIDRef &document) {
    IxUIDRefList spreads;
    IxUIDRef page;
    if (IxUIDRefUtils::GetSpreads(document, spreads) == 0 && spreads.GetCount() > 0)
        IxUIDRefUtils::GetGeometryChild(page, *spreads.GetAt(spreads.GetCount() - 1), 0);
    return page;
}

} // namespace mod_temp_doc_fill

using namespace mod_temp_doc_fill;

int32_t ModTempDoc::PlacePageHeader(const IxUIDRef &document, const vgbKeyObj &docTemplate, double &y) {
    y = 0;
    DataModelFactory *factory = GetApp()->GetDataModelFactory();
    IxUIDRefList spreads;
    IxUIDRef page;
    if (IxUIDRefUtils::GetSpreads(document, spreads) != 0 || spreads.GetCount() == 0)
        return 0;
    IxUIDRefUtils::GetGeometryChild(page, *spreads.GetAt(0), 0);
    if (page.IsNull())
        return 0;
    // The first of that name and type in the template, in the user's language; none is no header.
    CompTemplateSelector selector(docTemplate.vgbkeyi, 0, GetTextById(kTextPageHeader));
    selector.SetType(1, 2);
    ClientCompTemplateMgr templates(factory);
    ZTObjArr keys;
    if (const int32_t rc = templates.SelectCompTemplates(selector, keys, 0, 1); rc != 0)
        return rc;
    if (keys.GetCount() == 0)
        return 0;
    CompTemplate *found = templates.GetCompTemplate(static_cast<const kypKeyObj &>(*keys.GetAt(0)), 0, 0);
    if (!found)
        return 0;
    IxLayObj header;
    if (!header.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = found->ReadContent(*header.GetData()); rc != 0)
        return rc;
    ZTRealRect box;
    if (const int32_t rc = MarginBox(page, box); rc != 0)
        return rc;
    const ZTRealPoint origin(box.left, box.top);
    IxUIDRefList placed;
    if (const int32_t rc = IxLayObjUtils::PutLayObj(document, header, 0, 1, origin, nullptr, placed); rc != 0)
        return rc;
    ZTRealRect bounds;
    header.GetBounds(bounds);
    y = static_cast<int32_t>(origin.y + (bounds.bottom - bounds.top) + kGap);
    m_fillPage = IxPageUtils::GetPageIndex(page, document);
    return 0;
}

int32_t ModTempDoc::PlaceComponent(const IxUIDRef &document, Document &loaded, const komKeyObj &component,
                                   double &y) {
    // Nobody answers a layout error while the automation fills the document.
    const QuietWhileUnattended quiet(GetLayObjErrHandler(document));
    ModCompPtr components;
    if (!components)
        return 0;
    DataModelFactory *factory = GetApp()->GetDataModelFactory();
    const LComponent *found = ClientComponentMgr(factory).FindComponent(component, 0);
    if (!found)
        return VESKNGERR_KOM_NOTFOUND;
    const komData &row = found->GetData();
    // A new filling starts on the last spread's first page, a later component on the page of the
    // one before.
    IxUIDRef page;
    if (y == 0 || m_fillPage < 0) {
        page = LastSpreadPage(document);
        m_fillPage = IxPageUtils::GetPageIndex(page, document);
    } else {
        IxUIDRefUtils::GetRelatedOne(page, document, m_fillPage);
    }
    ZTRealRect box;
    if (const int32_t rc = MarginBox(page, box); rc != 0)
        return rc;
    int32_t rc = 0;
    if (row.komtyps == kTextComponent && row.komlf1i == 0) {
        // An unlinked text has no box of its own: it goes into a frame of 50 mm, as high as the
        // margins, at the position, which stays where it was.
        IxLayObj frame;
        IxBox shape;
        IxStory empty;
        rc = shape.SetShape(ZTRealRect(0.0, 0.0, kUnlinkedTextWidth, box.bottom - box.top), kTextBox, kRectangle);
        if (rc == 0)
            rc = frame.AddFrame(shape, empty);
        IxUIDRefList made;
        if (rc == 0)
            rc = IxLayObjUtils::PutLayObj(document, frame, 0, 1, ZTRealPoint(box.left, y == 0 ? box.top : y), nullptr,
                                          made);
        if (rc == 0 && made.GetCount() == 1 && !made.GetAt(0)->IsNull())
            rc = components->PutComponentIntoDoc(document, loaded, component, 1, nullptr, nullptr, 0);
    } else {
        const double height = FixedToDouble(row.komheii);
        if (y == 0) {
            y = box.top;
        } else if (y + height > box.bottom) {
            // One page more at the end, two in a document of facing pages; the component starts at
            // the top margin of the first new page, also where the host adds the pages to the last
            // spread.
            int32_t first = 0, last = 0;
            if (rc = IxPageUtils::GetPageNumbers(document, first, last); rc != 0)
                return rc;
            const int32_t spreads = IxDocUtils::GetSpreadCount(document);
            const int32_t added = spreads > 0 && (last - first + 1) / spreads == 2 ? 2 : 1;
            IxUIDRef master;
            if (ModDokuPtr documents; documents)
                if (rc = documents->FindMasterSpread(document, master); rc != 0)
                    return rc;
            const int32_t pages = IxPageUtils::GetPageCount(document);
            if (rc = IxPageUtils::SetPageRange(document, first, last + added, master); rc != 0)
                return rc;
            IxUIDRefUtils::GetRelatedOne(page, document, pages);
            if (rc = MarginBox(page, box); rc != 0)
                return rc;
            m_fillPage = pages;
            y = box.top;
        }
        const ZTRealPoint origin(box.left, y);
        if (rc = components->PutComponentIntoDoc(document, loaded, component, 0, &origin, nullptr, 0); rc != 0)
            return rc;
        y += static_cast<int32_t>(height + 0.5) + kGap;
    }
    if (rc == 0 && row.komifls != 0 && row.kompfls == 0)
        WarnInternetOnly(loaded);
    return rc;
}

void ModTempDoc::WarnInternetOnly(Document &loaded) {
    // An Internet component the user may change neither in content nor in layout: what is changed
    // here is not saved, and the user is told so when someone is there to read it.
    ComponentRightsMgr rights(GetApp()->GetDataModelFactory());
    const dokKeyObj key = loaded.GetDokKey();
    if (rights.MayModifyAnyContent(key, nullptr) == 0 && rights.MayModifyCompLayout(key, nullptr) == 0 &&
        NoBatchWorkRunning(0) != 0)
        ZTDiscard(IxModalAlert(GetTextById(kTextRestrictedRights), IxAlertOk, 1, IxAlertOk), "OK is the only answer");
}

int32_t ModTempDoc::CopyTextWithBox(const IxUIDRef &document, Document &loaded, const komKeyObj &component,
                                    double y) {
    const QuietWhileUnattended quiet(GetLayObjErrHandler(document));
    DataModelFactory *factory = GetApp()->GetDataModelFactory();
    ClientComponentMgr rows(factory);
    LComponent *found = rows.FindComponent(component, 0);
    if (!found)
        found = rows.FindComponent(komKeyObj(component.komkeyi, 0), 0);
    if (!found)
        return VESKNGERR_KOM_NOTFOUND;
    const komData row = found->GetData();
    if (row.komtyps != kTextComponent)
        return 0;
    ModCompPtr components;
    IxUIDRef page = LastSpreadPage(document);
    if (!components || page.IsNull())
        return 0;
    ZTRealRect box;
    if (const int32_t rc = MarginBox(page, box); rc != 0)
        return rc;
    const double top = y == 0 ? box.top : y;
    // The document's column defaults (count and gutter) go onto the copied frame.
    int32_t columns = 1;
    double gutter = 0.0;
    ZTDiscard(IxDocUtils::GetWorkspaceInt(document, columns), "a document without defaults keeps one column");
    ZTDiscard(IxDocUtils::GetWorkspaceReal(document, gutter), "a document without defaults keeps no gutter");
    // The component's stories, one after the other, in one frame as wide as the margins and
    // reaching down to the bottom margin.
    IxLayObj stored;
    if (!stored.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = found->LoadLayoutBlob(*stored.GetData()); rc != 0 && rc != VESKNGERR_BLO_NOTFOUND)
        return rc;
    IxStory text;
    for (int32_t i = 0; i < stored.GetStoryCount(); ++i) {
        IxStory story;
        if (const int32_t rc = stored.GetStory(i, story); rc != 0)
            return rc;
        if (const int32_t rc = text.AppendStory(story); rc != 0)
            return rc;
    }
    IxBox frame;
    if (const int32_t rc = frame.SetShape(ZTRealRect(0.0, 0.0, box.right - box.left, box.bottom - top), kTextBox,
                                          kRectangle);
        rc != 0)
        return rc;
    IxLayObj copy;
    if (const int32_t rc = copy.AddFrame(frame, text); rc != 0)
        return rc;
    IxUIDRefList placed;
    if (const int32_t rc = IxLayObjUtils::PutLayObj(document, copy, 0, 1, ZTRealPoint(box.left, top), nullptr, placed);
        rc != 0)
        return rc;
    // Its placeholders filled from the temporary document's element document.
    if (ModFieldPtr fields; fields && placed.GetCount() > 0)
        if (const int32_t rc = fields->StartUpdateFields(document, &loaded, nullptr, placed, 0, 0); rc != 0)
            return rc;
    if (placed.GetCount() == 0 || placed.GetAt(0)->IsNull())
        return 0;
    const IxUIDRef &item = *placed.GetAt(0);
    IxUIDRef holder;
    if (IxLayObjUtils::GetParentFrame(item, holder) != 1 || holder.IsNull())
        holder = item;
    KomSlug slug(row.komkeyi, row.komprokeyi, row.komkavkeyi, row.komkypkeyi, row.komtyps,
                 static_cast<int16_t>(row.komvnrs));
    if (const int32_t rc = IxSlugUtils::SetSlugOnItems(holder, slug); rc != 0)
        return rc;
    if (const int32_t rc = IxLayObjUtils::SetTextFrameInt(holder, columns); rc != 0)
        return rc;
    return IxLayObjUtils::SetTextFrameReal(holder, gutter);
}

int32_t ModTempDoc::PlaceTextComponents(const IxUIDRef &document, Document &loaded, const proKeyObj &element,
                                        const komKeyObj *component, double &y) {
    if (component)
        return CopyTextWithBox(document, loaded, *component, y);
    DataModelFactory *factory = GetApp()->GetDataModelFactory();
    const Element *found = ClientElementMgr(factory).FindElement(element, 0);
    if (!found)
        return VESKNGERR_PRO_NOTFOUND;
    ZTObjArr keys;
    if (const int32_t rc = found->LoadComponents(keys); rc != 0)
        return rc;
    ClientComponentMgr components(factory);
    // The texts with their boxes, in the element's order, until one fails.
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const komKeyObj &key = static_cast<const komKeyObj &>(*keys.GetAt(i));
        const LComponent *text = components.FindComponent(key, 0);
        if (!text || text->GetData().komtyps != 1 || text->GetData().komlf1i == 0 || text->GetData().komlf2i != 0)
            continue;
        if (const int32_t rc = PlaceComponent(document, loaded, key, y); rc != 0)
            return rc;
    }
    return 0;
}

int32_t ModTempDoc::PlaceStoredComponents(const IxUIDRef &document, Document &loaded, const proKeyObj &element,
                                          int32_t missingOnly) {
    ModCompPtr components;
    DataModelFactory *factory = GetApp()->GetDataModelFactory();
    const Element *found = ClientElementMgr(factory).FindElement(element, 0);
    if (!found)
        return VESKNGERR_PRO_NOTFOUND;
    ZTObjArr keys;
    if (const int32_t rc = found->LoadComponents(keys); rc != 0)
        return rc;
    ClientComponentMgr rows(factory);
    // Every component with a layout of its own, at its stored place, whether or not the project
    // document shows it; copy texts have none.
    for (int32_t k = 0; components && k < keys.GetCount(); ++k) {
        const komKeyObj &component = static_cast<const komKeyObj &>(*keys.GetAt(k));
        const LComponent *row = rows.FindComponent(component, 0);
        if (!row || row->IsKindOneUnlinked() || (missingOnly && loaded.HasComponentKey(component)))
            continue;
        if (const int32_t rc = components->PutComponentIntoDoc(document, loaded, component, 0, nullptr, nullptr, 0);
            rc != 0)
            return rc;
    }
    return 0;
}

int32_t ModTempDoc::PlaceElements(const IxUIDRef &document, Document &loaded, const proKeyObj &element,
                                  int32_t withLayout) {
    DataModelFactory *factory = GetApp()->GetDataModelFactory();
    ClientElementMgr elements(factory);
    const Element *found = elements.FindElement(element, 0);
    if (!found)
        return VESKNGERR_PRO_NOTFOUND;
    ZTObjArr order;
    if (found->GetData().protyps == kGroupElement)
        if (const int32_t rc = found->LoadSubElementKeys(order, 0); rc != 0)
            return rc;
    if (const int32_t rc = order.Add(element); rc != 0)
        return rc;
    for (int32_t i = 0; i < order.GetCount(); ++i) {
        const proKeyObj &key = static_cast<const proKeyObj &>(*order.GetAt(i));
        if (withLayout) {
            const Element *each = elements.FindElement(key, 0);
            if (!each)
                return VESKNGERR_PRO_NOTFOUND;
            const int32_t layout = each->GetData().prorafkeyi;
            if (layout == 0)
                return VESKNGERR_RAF_NOTFOUND;
            // The element document has no document variant to unplace from: the layout goes
            // straight to the element's components, which are then placed where it put them.
            if (const int32_t rc =
                    RasterLayoutMgr(factory).ApplyElementLayout(loaded.GetVgbKey(), key, rafKeyObj(layout), 0, 1);
                rc != 0)
                return rc;
        }
        if (withLayout) {
            if (const int32_t rc = PlaceStoredComponents(document, loaded, key, 0); rc != 0)
                return rc;
            continue;
        }
        ModCompPtr components;
        if (!components)
            return 0;
        if (const int32_t rc = components->PlaceElement(document, &loaded, key, 0, 0, 1); rc != 0)
            return rc;
        // The element placement leaves out what the project already shows and what has no stored
        // layout yet; the element's document shows the element whole.
        if (const int32_t rc = PlaceStoredComponents(document, loaded, key, 1); rc != 0)
            return rc;
    }
    return 0;
}
