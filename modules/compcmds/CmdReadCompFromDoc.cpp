#include "modules/compcmds/CmdReadCompFromDoc.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/ComponentKinds.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "modules/compcmds/CompressionMark.h"

#include <new>

namespace cmd_read_comp {

constexpr int32_t kTitle = 5;
constexpr int32_t kNumber = 26;
// The text tool, as the layout tools count.
constexpr int16_t kTextTool = 2;
constexpr int32_t kPageElement = 2;

bool Contains(const ZTObjArr &keys, const komKeyObj &key) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (keys.GetAt(i)->Compare(key) == 0)
            return true;
    return false;
}

const komKeyObj &KeyAt(const ZTObjArr &keys, int32_t i) { return *static_cast<const komKeyObj *>(keys.GetAt(i)); }

// The distinct component keys the items' slugs name.
int32_t CollectSlugKeys(const IxUIDRefList &items, ZTObjArr &keys) {
    IxUIDRefList expanded;
    IxLayObjUtils::ExpandItems(items, expanded, 1);
    for (int32_t i = 0; i < expanded.GetCount(); ++i) {
        KomSlug slug;
        if (IxSlugUtils::GetSlug(*expanded.GetAt(i), slug) != 1 || slug.komkey == 0)
            continue;
        const komKeyObj key(slug.komkey, slug.kavkey);
        if (!Contains(keys, key))
            if (const int32_t rc = keys.Add(key))
                return rc;
    }
    return 0;
}

// The page items of the document whose slug names the component.
class SlugItems : public IxBoxScaner {
public:
    SlugItems(const komKeyObj &key, IxUIDRefList &found) : m_key(key), m_found(found) {}
    int32_t Visit(const IxUIDRef &item) override {
        KomSlug slug;
        if (IxSlugUtils::GetSlug(item, slug) == 1 && slug.komkey == m_key.komkeyi && slug.kavkey == m_key.komkavkeyi)
            return m_found.Add(item);
        return 0;
    }

private:
    komKeyObj m_key;
    IxUIDRefList &m_found;
};

int32_t ItemsOf(const IxUIDRef &target, const komKeyObj &key, IxUIDRefList &found) {
    while (found.GetCount() > 0)
        found.RemoveAt(found.GetCount() - 1);
    SlugItems scanner(key, found);
    return IxBoxScaner::Scan(scanner, target);
}

// A placement written or taken back in the document's own variant; a copy text without frame
// lives in its text and keeps it.
int32_t MarkPlaced(Document &document, const komKeyObj &key, int32_t placed) {
    return document.SetComponentPlaced(key, document.GetKavKey(), placed, 0, 0, -1);
}

} // namespace cmd_read_comp

CmdReadCompFromDoc::CmdReadCompFromDoc(VeskLayoutApp *app)
    : CompCommand(app, cmd_read_comp::kTitle, cmd_read_comp::kNumber) {}

CmdReadCompFromDoc::~CmdReadCompFromDoc() {
    m_previousThumbnail.Release();
    m_previousThumbnail.Detach();
}

void CmdReadCompFromDoc::DecideKind(const ReadCompKindFacts &facts, komData &row) {
    if (facts.itemCount != 1) {
        row.komtyps = CompKind::Layout;
        return;
    }
    if (facts.automatic && row.komtyps == CompKind::Logo)
        return;
    if (facts.groupOrTable || facts.hasChildren) {
        row.komtyps = CompKind::Layout;
        return;
    }
    const bool pageElement = facts.elementKind == cmd_read_comp::kPageElement;
    if (facts.textFrame) {
        if (!facts.automatic && facts.storyLength == 0 && (pageElement || facts.copyTextBoxesEverywhere)) {
            row.komtyps = CompKind::CopyTextBox;
            row.komlf1i = 1;
            return;
        }
        row.komtyps = CompKind::Text;
        row.komlf1i = pageElement || !(facts.textToolActive && facts.storyLength > 0) ? 1 : 0;
        return;
    }
    if (facts.graphicFrame && facts.graphicContent) {
        if (facts.imageKey == 0 && facts.checkForeignImages) {
            row.komtyps = CompKind::Layout;
            return;
        }
        row.komtyps = CompKind::Asset;
        row.komlf3i = facts.defaultScaling;
        if (facts.imageKey) {
            row.komlf1i = facts.imageKey;
            if (!facts.automatic)
                row.komkavkeyi = 0;
        }
        return;
    }
    row.komtyps = facts.graphicFrame ? CompKind::Asset : CompKind::Layout;
}

int32_t CmdReadCompFromDoc::Do() {
    m_created.Reset(0);
    m_absorbed.Reset(0);
    IxUIDRefList items;
    if (const int32_t rc = items.CopyFrom(m_items))
        return rc;
    const int32_t rc = ReadCompFromDoc(GetTarget(), items);
    // The out list lives only through the caller's run.
    ZTObjArr *out = m_createdOut;
    m_createdOut = nullptr;
    if (rc == 0 && out)
        if (const int32_t copied = out->CopyFrom(m_created))
            return copied;
    if (rc == 0)
        return PostComponentsChanged();
    return rc;
}

int32_t CmdReadCompFromDoc::ReadCompFromDoc(const IxUIDRef &target, IxUIDRefList &items) {
    using namespace cmd_read_comp;
    ZTObjArr existing;
    if (const int32_t rc = CollectSlugKeys(items, existing))
        return rc;
    DataModelFactory *factory = GetFactory();
    if (!m_document || !factory)
        return 0;
    const int32_t elementVariant = m_row.komkavkeyi ? m_row.komkavkeyi : m_document->GetKavKeyValue();
    Element *element = ClientElementMgr(factory).FindElement(proKeyObj(m_row.komprokeyi, elementVariant), 0);
    if (!element || items.GetCount() == 0)
        return 0;

    komData row = m_row;
    row.komdokkeyi = m_document->GetDokKeyValue();
    if (row.komkavkeyi)
        row.komkavkeyi = elementVariant;
    row.komplas = CompPlacement::Placed;
    row.komvnrs = 0;

    ZTRealRect bounds;
    int32_t pageNumber = 0;
    if (const int32_t rc = IxLayObjUtils::GetItemsBounds(items, bounds, &pageNumber))
        return rc;
    ReadCompKindFacts facts;
    facts.itemCount = items.GetCount();
    facts.automatic = m_automatic;
    facts.checkForeignImages = m_checkForeignImages;
    facts.elementKind = element->GetData().protyps;
    if (items.GetCount() == 1) {
        const IxUIDRef &item = *items.GetAt(0);
        IxUIDRefList children;
        facts.groupOrTable = IxLayObjUtils::IsGroup(item) || IxLayObjUtils::IsTable(item);
        facts.hasChildren = !facts.groupOrTable && IxLayObjUtils::GetHierarchyChildItems(item, children) == 0 &&
                            children.GetCount() > 0 && !IxLayObjUtils::IsGraphicFrame(item);
        facts.textFrame = IxLayObjUtils::IsTextFrame(item);
        if (facts.textFrame) {
            IxUIDRef story;
            int32_t start = 0, end = 0;
            if (const int32_t rc = IxTextUtils::GetStoryOfFrame(item, story, start, end, facts.storyLength))
                return rc;
            CentralConfig central(factory);
            facts.copyTextBoxesEverywhere = central.GetCopytextBoxesAtEveryElement();
            facts.textToolActive = IxLayoutUtils::IsToolActive(kTextTool);
        } else {
            facts.graphicFrame = IxLayObjUtils::IsGraphicFrame(item);
            facts.graphicContent = facts.graphicFrame && IxLayObjUtils::HasGraphicContent(item);
            IxBldSlug image;
            if (facts.graphicContent && IxSlugUtils::GetSlug(item, image) == 1)
                facts.imageKey = image.GetImageKey();
            facts.defaultScaling = CentralConfig(factory).GetDefaultImageBoxScaling();
        }
    }
    DecideKind(facts, row);
    const bool local = row.komkavkeyi != 0;

    m_updateMode = m_updateRequested && existing.GetCount() > 0 && row.komkeyi != 0 ? 1 : 0;
    IxUIDRefList placed;
    if (!m_noAbsorb) {
        for (int32_t i = 0; i < existing.GetCount(); ++i) {
            const komKeyObj &key = KeyAt(existing, i);
            if (key.komkeyi == row.komkeyi)
                continue;
            if (const int32_t rc = ItemsOf(target, key, placed))
                return rc;
            bool inside = placed.GetCount() > 0;
            for (int32_t j = 0; j < placed.GetCount() && inside; ++j) {
                IxUIDRefList outer;
                IxLayObjUtils::GetEnclosingGroups(*placed.GetAt(j), outer);
                inside = items.Find(*placed.GetAt(j)) >= 0;
                for (int32_t g = 0; g < outer.GetCount() && !inside; ++g)
                    inside = items.Find(*outer.GetAt(g)) >= 0;
            }
            if (!inside)
                continue;
            if (const int32_t rc = MarkPlaced(*m_document, key, 0))
                return rc;
            if (const int32_t rc = m_absorbed.Add(key))
                return rc;
        }
    }
    if (m_updateMode) {
        if (const int32_t rc = ItemsOf(target, komKeyObj(row.komkeyi, row.komkavkeyi), placed))
            return rc;
        for (int32_t j = 0; j < placed.GetCount(); ++j)
            if (items.Find(*placed.GetAt(j)) < 0)
                if (const int32_t rc = items.Add(*placed.GetAt(j)))
                    return rc;
    }
    const bool placedAfterwards = row.komplas != 0 && row.kompfls == 0;
    row.komplas = 0;
    row.komdokkeyi = 0;
    row.komordi = 0;
    row.komsnrs = 0;
    m_row = row;

    // One transaction for the rows, the blob and the placement: a failure half-way leaves no
    // component without its layout or its placement. The host takes the items back on its own.
    DataBaseMgr session(factory);
    DBTransaction *guard = session.IsAttached() ? session.BeginTransaction() : nullptr;
    if (session.IsAttached() && !guard)
        return ZTErr::ALLOCERR;
    int32_t rc = guard ? guard->GetBeginResult() : 0;
    if (rc == 0)
        rc = Store(target, items, pageNumber, local);
    if (rc == 0 && placedAfterwards && m_created.GetCount() > 0)
        rc = Place(target, pageNumber);
    if (guard) {
        const int32_t ended = session.EndTransaction(guard, rc != 0 ? 1 : 0);
        if (rc == 0)
            rc = ended;
    }
    // Not placed afterwards: the component lives in the database only.
    for (int32_t i = 0; rc == 0 && !placedAfterwards && m_created.GetCount() > 0 && i < items.GetCount(); ++i)
        rc = IxDocUtils::DeleteItem(*items.GetAt(i));
    if (rc == 0 && m_document)
        CompressionMark::SetForCreated(*m_document, m_created);
    return rc;
}

int32_t CmdReadCompFromDoc::Store(const IxUIDRef &target, IxUIDRefList &items, int32_t pageNumber, bool local) {
    (void)target;
    DataModelFactory *factory = GetFactory();
    const ComponentLayoutStore store(factory);
    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = IxLayObjUtils::GetLayObj(items, layout, pageNumber, 0, &m_used, nullptr))
        return rc;
    if (const int32_t rc = ComponentLayoutStore::StripForeignCorrectionMarks(layout, 0))
        return rc;
    if (const int32_t rc = ComponentLayoutStore::ClearPlacementSlugs(layout))
        return rc;
    ZTBitMapRef thumbnail;
    const ReleasedBitmap releaseThumbnail{thumbnail};
    ZTDiscard(ComponentLayoutStore::DrawThumbnail(m_used, thumbnail, store.HighResThumbnail()),
              "a host that draws no thumbnail leaves the component without one");

    if (m_updateMode)
        return RewriteComponent(m_row, layout, thumbnail);

    int32_t global = 0;
    const int32_t may = ComponentRightsMgr(factory).MayModifyCompLayout(m_document->GetDokKey(), &global);
    ZTObjArr variants;
    if (may) {
        if (!local && global) {
            if (const int32_t rc = variants.Add(kavKeyObj(0)))
                return rc;
        } else if (const int32_t rc = variants.Add(m_document->GetKavKey())) {
            return rc;
        }
    }
    // Without the layout right nothing is stored: the items stay as they were.
    if (variants.GetCount() == 0)
        return 0;
    if (!local && global)
        m_row.komkavkeyi = 0;
    else
        m_row.komkavkeyi = m_document->GetKavKeyValue();
    ZTBinary bytes;
    int32_t checksum = 0;
    if (const int32_t rc = store.Serialise(layout, bytes, checksum))
        return rc;
    ZTKeyArr images;
    if (const int32_t rc = layout.CollectSlugIds(images))
        return rc;
    ClientComponentMgr components(factory);
    if (const int32_t rc = components.CreateComponent(m_row, variants, bytes, m_created, 0, nullptr, nullptr, &images))
        return rc;
    if (m_created.GetCount() == 0)
        return 0;
    m_row.komkeyi = cmd_read_comp::KeyAt(m_created, 0).komkeyi;
    m_row.komkavkeyi = cmd_read_comp::KeyAt(m_created, 0).komkavkeyi;
    LComponent *component = components.FindComponent(cmd_read_comp::KeyAt(m_created, 0), 0);
    if (!component)
        return VESKNGERR_KOM_NOTFOUND;
    if (!thumbnail.IsEmpty())
        return component->WriteLayoutAndThumbnail(bytes, thumbnail, 0, checksum, 0);
    return 0;
}

int32_t CmdReadCompFromDoc::Place(const IxUIDRef &target, int32_t pageNumber) {
    (void)target;
    DataModelFactory *factory = GetFactory();
    const komKeyObj key(m_row.komkeyi, m_row.komkavkeyi);
    LComponent *component = ClientComponentMgr(factory).FindComponent(key, 0);
    if (!component)
        return VESKNGERR_KOM_NOTFOUND;
    if (const int32_t rc = component->SetOrder(m_document->GetKavKeyValue(),
                                               ComponentLayoutStore::GetStackPositionOf(m_used)))
        return rc;
    ZTRealRect bounds;
    int32_t firstPage = 0;
    if (const int32_t rc = IxLayObjUtils::GetItemsBounds(m_used, bounds, &firstPage))
        return rc;
    (void)pageNumber;
    int32_t elementStart = 0;
    ClientElementMgr elements(factory);
    if (Element *element = elements.FindElement(proKeyObj(m_row.komprokeyi, m_document->GetKavKeyValue()), 0))
        m_document->GetElementPageIndex(element, elementStart);
    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = IxLayObjUtils::GetLayObj(m_used, layout, firstPage, 0, nullptr, nullptr))
        return rc;
    ZTRealPoint origin;
    layout.GetOrigin(origin);
    ZTRealRect extent;
    layout.GetBounds(extent);
    const auto page = static_cast<int16_t>(firstPage - elementStart - m_pageOffsetCorrection);
    if (const int32_t rc = component->SetPosition(origin.x, origin.y, page))
        return rc;
    if (const int32_t rc = component->SetSize(extent.right - extent.left, extent.bottom - extent.top))
        return rc;
    const komData &row = component->GetData();
    KomSlug slug(row.komkeyi, row.komprokeyi, row.komkavkeyi, row.komkypkeyi, row.komtyps, row.komvnrs);
    if (const int32_t rc = IxSlugUtils::SetSlugOnList(m_used, slug))
        return rc;
    if (const int32_t rc = cmd_read_comp::MarkPlaced(*m_document, key, 1))
        return rc;
    m_row = component->GetData();
    return 0;
}

int32_t CmdReadCompFromDoc::RewriteComponent(const komData &row, const IxLayObj &layout, const ZTBitMapRef &thumbnail) {
    if (row.komkeyi == 0)
        return 0;
    DataModelFactory *factory = GetFactory();
    ClientComponentMgr components(factory);
    const komKeyObj key(row.komkeyi, row.komkavkeyi);
    LComponent *component = components.FindComponent(key, 0);
    if (!component)
        return VESKNGERR_KOM_NOTFOUND;
    komData before = component->GetData();
    IxLayObj stored(1);
    if (const int32_t rc = ComponentLayoutStore::ReadStored(*component, stored))
        return rc;
    ZTBitMapRef previous;
    ZTDiscard(component->LoadThumbnail(previous), "a component without thumbnail keeps none");

    const ComponentLayoutStore store(factory);
    ZTBinary bytes;
    int32_t checksum = 0;
    if (const int32_t rc = store.Serialise(layout, bytes, checksum))
        return rc;
    komData next = row;
    next.komchki = checksum;
    int32_t rc = components.ModifyComponent(key, next, &bytes, checksum, thumbnail, thumbnail.IsEmpty() ? 0 : 1,
                                            nullptr, 0);
    if (rc == 0) {
        m_previousRow = before;
        m_previousLayout = stored;
        m_previousThumbnail.Release();
        m_previousThumbnail.Detach();
        m_previousThumbnail = previous;
        previous.Detach();
        if (!cmd_read_comp::Contains(m_created, key))
            rc = m_created.Add(key);
    }
    previous.Release();
    previous.Detach();
    return rc;
}

int32_t CmdReadCompFromDoc::Swap(int32_t redo) {
    if (!m_document)
        return 0;
    if (m_updateMode) {
        const komData row = m_previousRow;
        const IxLayObj layout = m_previousLayout;
        ZTBitMapRef thumbnail = m_previousThumbnail;
        // The swap keeps the current state as the previous one.
        m_previousThumbnail.Detach();
        const int32_t rc = RewriteComponent(row, layout, thumbnail);
        thumbnail.Release();
        thumbnail.Detach();
        if (rc)
            return rc;
    } else if (m_created.GetCount() > 0 && !(m_row.komtyps == CompKind::Text && m_row.komlf1i == 0)) {
        if (const int32_t rc = cmd_read_comp::MarkPlaced(*m_document, cmd_read_comp::KeyAt(m_created, 0), redo))
            return rc;
    }
    for (int32_t i = 0; i < m_absorbed.GetCount(); ++i)
        if (const int32_t rc = cmd_read_comp::MarkPlaced(*m_document, cmd_read_comp::KeyAt(m_absorbed, i), redo ? 0 : 1))
            return rc;
    return PostComponentsChanged();
}
