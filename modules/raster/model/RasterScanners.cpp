/*
 * Visits a document's page items, reads the slugs stored on them and groups the items by instance
 * number. LayoutInstanceScanner collects the items of one instance and finds the next free number;
 * the other scanners fill a hash table keyed by LayoutInstance. Their Start empties that table and
 * Finish empties it again after an error, so results must be taken before the table is scanned
 * into again. Component scanning is recursive: groups and text frames are examined by inner
 * scanners with tables of their own, and MergeMember moves what they find into the outer table.
 */
#include "modules/raster/model/RasterScanners.h"

#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kypData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/RafSlug.h"
#include "host/values/records/RfpSlug.h"
#include "host/values/records/RkpSlug.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/storage/IxStorageType.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/raster/model/DocRasterCategory.h"
#include "modules/raster/model/DocRasterElement.h"
#include "modules/raster/model/LayoutInstance.h"

#include <memory>
#include <new>
#include <vector>

namespace raster_scanners {

// Template parts of kind 1 with no first link copy text and are no raster categories.
bool Counts(const CompTemplate *found) {
    if (!found)
        return false;
    const kypData &row = found->GetData();
    if (row.kyprakkeyi == 0)
        return false;
    // Kind 1 with kyplf1i 0 does not count, kind 1 with kyplf1i 7 does, and kind 2 counts whatever
    // the link, provided kyprakkeyi is not 0.
    return !(row.kyptyps == 1 && row.kyplf1i == 0);
}

// When counts is true, Last() is the row that counted and is not null: variant is filled only
// after general has failed.
struct TemplateLookup {
    const CompTemplate *general = nullptr;
    const CompTemplate *variant = nullptr;
    bool counts = false;
    // The row found last: the variant's when it was looked up and is there.
    const CompTemplate *Last() const { return variant ? variant : general; }
};

TemplateLookup LookUpTemplate(ClientCompTemplateMgr &templates, int32_t key, const kvtKeyObj &variant, int32_t edit) {
    TemplateLookup found;
    // Variant 0 is the general template. The variant's own row is asked for only when the general
    // one is missing or does not count.
    found.general = templates.GetCompTemplate(kypKeyObj(key, 0), edit, 0);
    found.counts = Counts(found.general);
    if (!found.counts) {
        found.variant = templates.GetCompTemplate(kypKeyObj(key, variant.kvtkeyi), edit, 0);
        found.counts = Counts(found.variant);
    }
    return found;
}

// Both the layout key and the number must match; a field number alone is not unique across
// layouts.
bool HasField(const ZTObjArr &fields, int32_t layout, int16_t number) {
    for (int32_t i = 0; i < fields.GetCount(); ++i) {
        const auto *key = dynamic_cast<const rfpKeyObj *>(fields.GetAt(i));
        if (key && key->rfpraskeyi == layout && key->rfprfns == number)
            return true;
    }
    return false;
}

// The table's element of the instance, made when missing; null with rc set when it cannot be.
DocRasterElement *ElementOf(ZTObjHashTable &table, int32_t instance, const rafKeyObj &layout, bool &made,
                            int32_t &rc) {
    // An instance found again keeps the layout key of its first item; the layout passed in is used
    // only for a new element.
    const LayoutInstance key(instance);
    made = false;
    if (auto *found = dynamic_cast<DocRasterElement *>(table.Find(key)))
        return found;
    std::unique_ptr<DocRasterElement> element(new (std::nothrow) DocRasterElement(instance, layout));
    if (!element) {
        rc = ZTErr::ALLOCERR;
        return nullptr;
    }
    if ((rc = table.Add(key, element.get())) != 0)
        return nullptr;
    made = true;
    // The table owns the element only after a successful Add; until then the unique_ptr frees it
    // on every early return.
    return element.release();
}

} // namespace raster_scanners

int32_t RasterScan::ReadSlug(const IxUIDRef &item, IxStorageData &slug) {
    if (!IxLayObjUtils::IsGroup(item))
        return IxSlugUtils::GetSlug(item, slug);
    IxUIDRefList members;
    IxLayObjUtils::ExpandItem(item, members, 1);
    // The first member that carries the slug speaks for the whole group. The result is 1 when one
    // was found and 0 when none has it.
    for (int32_t i = 0; i < members.GetCount(); ++i)
        if (IxSlugUtils::GetSlug(*members.GetAt(i), slug) == 1)
            return 1;
    return 0;
}

int32_t RasterScan::ScanDocument(IxBoxScaner &scanner, const IxUIDRef &document) {
    return IxBoxScaner::Scan(scanner, document, 0, 0x7FFFFFFF, 0, 0, 1, 1, 0);
}

// --- instance numbers

int32_t LayoutInstanceScanner::Visit(const IxUIDRef &item) {
    InstSlug slug(m_slugType, 0);
    if (RasterScan::ReadSlug(item, slug) != 1)
        return 0;
    // m_items is optional: without it the scan only works out m_next.
    if (m_items && slug.key == m_wanted)
        if (const int32_t rc = m_items->Add(item))
            return rc;
    // Keeps m_next one above the highest number met: starting from 1, the keys 4, 9 and 7 leave it
    // at 10.
    if (slug.key >= m_next)
        m_next = slug.key + 1;
    return 0;
}

// --- placed raster components

int32_t RasterComponentScanner::Start() {
    m_table.Clear(0);
    m_incomplete = false;
    return 0;
}

int32_t RasterComponentScanner::Finish(int32_t error) {
    // An incomplete scan is not an error: the caller gets 0 and an empty table, so a partial
    // result is never handed out.
    if (error != 0 || m_incomplete)
        m_table.Clear(0);
    return error;
}

int32_t RasterComponentScanner::Visit(const IxUIDRef &item) {
    // Once the scan is incomplete the table will be emptied anyway, so the remaining items are
    // passed over.
    if (m_incomplete)
        return 0;
    return IxLayObjUtils::IsGroup(item) ? VisitGroup(item) : VisitBox(item);
}

int32_t RasterComponentScanner::VisitBox(const IxUIDRef &item) {
    using namespace raster_scanners;
    // With the check on, a text frame passes only when the inline items of its story yield exactly
    // one category.
    if (m_checkTextFrames && IxLayObjUtils::IsTextFrame(item) && !HoldsCategories(item)) {
        m_incomplete = true;
        return 0;
    }
    InstSlug instance(IxStorageType::LaoInstSlug, 0);
    if (IxSlugUtils::GetSlug(item, instance) != 1) {
        m_incomplete = true;
        return 0;
    }
    const int32_t zPosition = IxLayObjUtils::GetStackPosition(item);
    ClientCompTemplateMgr templates(m_factory);
    KypSlug kyp;
    RkpSlug rkp;
    TemplateLookup found;
    const RasterComponent *component = nullptr;
    // The template slug goes first; the component slug is read only when there is none. An item
    // with neither makes the scan incomplete.
    const bool fromTemplate = IxSlugUtils::GetSlug(item, kyp) == 1;
    if (fromTemplate) {
        found = LookUpTemplate(templates, kyp.kypkey, m_variant, m_edit);
        if (!found.counts) {
            m_incomplete = true;
            return 0;
        }
    } else if (IxSlugUtils::GetSlug(item, rkp) == 1) {
        component = RasterMgr(m_factory).GetRasterComponent(rkpKeyObj(rkp.rkpkey), m_edit);
        if (!component) {
            m_incomplete = true;
            return 0;
        }
        // A component whose template does not count is passed over, whereas the same result for a
        // template slug above ends in an incomplete scan.
        found = LookUpTemplate(templates, component->GetData().rkpkypkeyi, m_variant, m_edit);
        if (!found.counts)
            return 0;
    } else {
        m_incomplete = true;
        return 0;
    }
    // The colour follows the general row when there is one, even if only the variant counted; key
    // and category below come from Last().
    const CompTemplate *kindRow = found.general ? found.general : found.variant;
    const int32_t state = DocRasterCategory::StateOfTemplateKind(kindRow ? kindRow->GetData().kyptyps : int16_t(0));
    const LayoutInstance key(instance.key);
    auto *entry = dynamic_cast<DocRasterCategory *>(m_table.Find(key));
    // The first item of an instance fixes its keys, category, colour and stacking position. Later
    // items only join m_items.
    if (!entry) {
        std::unique_ptr<DocRasterCategory> made(new (std::nothrow) DocRasterCategory);
        if (!made)
            return ZTErr::ALLOCERR;
        if (fromTemplate) {
            const kypData &row = found.Last()->GetData();
            made->m_templateKey = kypKeyObj(row.kypkeyi, row.kypkvtkeyi);
            made->m_templateValue = row.kypkeyi;
            made->m_categoryKey = row.kyprakkeyi;
        } else {
            const rkpData &row = component->GetData();
            made->m_componentKey = rkpKeyObj(row.rkpkeyi);
            made->m_templateValue = row.rkpkypkeyi;
            made->m_categoryKey = row.rkprakkeyi;
        }
        made->m_instance = instance.key;
        made->m_colorState = state;
        made->m_zPosition = zPosition;
        if (const int32_t rc = m_table.Add(key, made.get()))
            return rc;
        entry = made.release();
    }
    return entry->m_items.Add(item);
}

int32_t RasterComponentScanner::MergeMember(const IxUIDRef &member, int32_t nested, int32_t ungroup, int32_t check,
                                            bool replaceItems, ZTObjArr *instances) {
    // The member is scanned into a table of its own, because Start and Finish would clear the
    // shared one. If that inner scan is incomplete, local is empty and the member adds nothing,
    // without making this scan incomplete.
    ZTObjHashTable local;
    RasterComponentScanner inner(m_factory, local, m_variant, nested, ungroup, check, m_edit);
    IxUIDRefList alone;
    if (const int32_t rc = alone.Add(member))
        return rc;
    if (const int32_t rc = IxBoxScaner::ScanList(inner, alone, 0, 1))
        return rc;
    // The pointers are gathered before the loop because ReleaseObject takes entries out of local
    // while they are worked on.
    std::vector<DocRasterCategory *> entries;
    for (ZTObject *object = local.FirstEntry(); object; object = local.NextEntry())
        entries.push_back(static_cast<DocRasterCategory *>(object));
    int32_t rc = 0;
    for (DocRasterCategory *entry : entries) {
        if (rc != 0)
            break;
        const LayoutInstance number(entry->m_instance);
        // Each instance number is noted once, whether or not m_table knows it already, so the
        // caller can count how many instances its group holds.
        if (instances) {
            bool met = false;
            for (int32_t i = 0; i < instances->GetCount() && !met; ++i)
                met = instances->GetAt(i)->IsEqual(number);
            if (!met && (rc = instances->Add(number)) != 0)
                break;
        }
        if (auto *existing = dynamic_cast<DocRasterCategory *>(m_table.Find(number))) {
            // A nested group's entry met again is dropped; a member joins the entry it belongs to.
            if (replaceItems && existing->m_items.Find(member) < 0)
                rc = existing->m_items.Add(member);
            continue;
        }
        if (local.ReleaseObject(entry) != 1)
            continue;
        std::unique_ptr<DocRasterCategory> moved(entry);
        // The member stands for everything found inside it: if a group's boxes belong to instance
        // 5, entry 5 gets the group as its one item, not the boxes.
        if (replaceItems) {
            moved->m_items.SetSize(0);
            rc = moved->m_items.Add(member);
        }
        // Ownership passes to m_table only on success; otherwise moved frees the entry.
        if (rc == 0 && (rc = m_table.Add(number, moved.get())) == 0)
            moved.release();
    }
    return rc;
}

int32_t RasterComponentScanner::VisitGroup(const IxUIDRef &group) {
    if (!HoldsCategories(group))
        return 0;
    IxUIDRefList members;
    IxLayObjUtils::ExpandItem(group, members, 0);
    ZTObjArr instances;
    for (int32_t i = 0; i < members.GetCount(); ++i) {
        const IxUIDRef &member = *members.GetAt(i);
        int32_t rc = 0;
        // In nested mode an inner group is scanned with this scanner's own settings and its
        // entries keep their items. Other members are scanned with nesting and ungrouping off and
        // text frames checked, and each is filed as a whole.
        if (m_nested && IxLayObjUtils::IsGroup(member))
            rc = MergeMember(member, m_nested, m_ungroup, m_checkTextFrames, false, &instances);
        else
            rc = MergeMember(member, 0, 0, 1, true, m_nested ? &instances : nullptr);
        if (rc != 0)
            return rc;
    }
    if (!m_nested)
        return 0;
    // A group that mixes instances is dissolved in the document itself, the one place where this
    // scan changes it.
    if (m_ungroup && instances.GetCount() > 1)
        return IxLayObjUtils::UngroupItem(group, nullptr);
    // With a single instance the group replaces its members as the entry's item. With several and
    // no ungrouping, the members stay listed one by one.
    if (instances.GetCount() == 1)
        if (auto *entry = dynamic_cast<DocRasterCategory *>(m_table.Find(*instances.GetAt(0)))) {
            entry->m_items.SetSize(0);
            return entry->m_items.Add(group);
        }
    return 0;
}

// Answers by a trial scan into a local table with ungrouping off, so asking never alters the
// document. A box that makes the trial incomplete empties the table, and the answer is no.
int32_t RasterComponentScanner::HoldsCategories(const IxUIDRef &item) {
    ZTObjHashTable local;
    IxUIDRefList items;
    int32_t check = 0;
    if (IxLayObjUtils::IsGroup(item)) {
        // Nested mode expands with 0 as VisitGroup does, so that inner groups are judged as
        // groups.
        IxLayObjUtils::ExpandItem(item, items, m_nested ? 0 : 1);
        check = 1;
    } else if (IxLayObjUtils::IsTextFrame(item)) {
        IxUIDRef story;
        int32_t first = 0;
        int32_t last = 0;
        int32_t length = 0;
        if (IxTextUtils::GetStoryOfFrame(item, story, first, last, length) != 0 || !story.IsValid())
            return 0;
        // Takes the inline items of the story from 0 to length, not just those between first and
        // last.
        IxLayObjUtils::GetInlineItems(story, 0, length, items, 0);
        // The text-frame check is off here, so a text frame among these items is judged by its own
        // slugs.
        RasterComponentScanner inner(m_factory, local, m_variant, 0, 0, 0, m_edit);
        return IxBoxScaner::ScanList(inner, items, 0, 1) == 0 && local.GetCount() == 1;
    } else if (items.Add(item) != 0) {
        return 0;
    }
    RasterComponentScanner inner(m_factory, local, m_variant, 0, 0, check, m_edit);
    return IxBoxScaner::ScanList(inner, items, 0, 1) == 0 && local.GetCount() > 0;
}

// --- placed element layouts

RasterElementScanner::RasterElementScanner(DataModelFactory *factory, ZTObjHashTable &table,
                                           const ZTObjArr &variants, int32_t edit)
    : m_factory(factory), m_table(table), m_edit(edit) {
    // Key 0 is added so that general templates are tested too: variants 3 and 4 are tried as 3, 4
    // and 0.
    if (m_variants.CopyFrom(variants) == 0)
        ZTDiscard(m_variants.Add(kvtKeyObj(0)), "a list short of memory scans without the general variant");
}

int32_t RasterElementScanner::Start() {
    m_table.Clear(0);
    return 0;
}

int32_t RasterElementScanner::Finish(int32_t error) {
    if (error != 0)
        m_table.Clear(0);
    return error;
}

// A layout is marked as soon as one component's template, in one of the variants, has a non-zero
// kypbfls. When the components cannot be selected it counts as not marked, and a component that is
// not found is skipped.
bool RasterElementScanner::IsMarked(const rafKeyObj &layout) {
    if (m_variants.GetCount() == 0)
        return false;
    ZTObjArr components;
    RasterMgr layouts(m_factory);
    if (layouts.SelectComponentsOfElement(layout, components, m_edit) != 0)
        return false;
    ClientCompTemplateMgr templates(m_factory);
    for (int32_t c = 0; c < components.GetCount(); ++c) {
        const auto *key = dynamic_cast<const rkpKeyObj *>(components.GetAt(c));
        const RasterComponent *component = key ? layouts.GetRasterComponent(*key, m_edit) : nullptr;
        if (!component)
            continue;
        for (int32_t v = 0; v < m_variants.GetCount(); ++v) {
            const auto *variant = dynamic_cast<const kvtKeyObj *>(m_variants.GetAt(v));
            const CompTemplate *found = templates.GetCompTemplate(
                kypKeyObj(component->GetData().rkpkypkeyi, variant ? variant->kvtkeyi : 0), m_edit, 0);
            if (found && found->GetData().kypbfls != 0)
                return true;
        }
    }
    return false;
}

int32_t RasterElementScanner::Visit(const IxUIDRef &item) {
    RafSlug layout;
    InstSlug instance(IxStorageType::RafInstSlug, 0);
    // Both slugs are needed; other items are passed over without an error.
    if (RasterScan::ReadSlug(item, layout) != 1 || RasterScan::ReadSlug(item, instance) != 1)
        return 0;
    // A layout key of 0 in m_layout lets every layout through.
    if (m_layout.rafkeyi != 0 && m_layout.rafkeyi != layout.rafkey)
        return 0;
    const rafKeyObj layoutKey(layout.rafkey);
    if (!RasterMgr(m_factory).GetRasterElement(layoutKey, m_edit))
        return 0;
    // Marked layouts are left out of the result.
    if (IsMarked(layoutKey))
        return 0;
    ZTRealRect bounds;
    // Bounds are read before the entry is made, so a failure here adds no entry without bounds.
    if (const int32_t rc = IxLayObjUtils::GetPasteboardBounds(item, bounds))
        return rc;
    int32_t rc = 0;
    bool made = false;
    DocRasterElement *entry = raster_scanners::ElementOf(m_table, instance.key, layoutKey, made, rc);
    if (!entry)
        return rc;
    entry->AddBounds(bounds);
    IxLayObjInfo info;
    if ((rc = IxLayObjUtils::GetItemLayObjInfo(item, info)) != 0)
        return rc;
    // This scan keeps the page number, while RasterPageScanner keeps the page index, so
    // m_lowestPage must not be compared between their results.
    entry->LowerPage(info.GetPageNum());
    return entry->m_items.Add(item);
}

// --- element layouts in raster fields

RasterPageScanner::RasterPageScanner(ZTObjHashTable &table, const ZTObjArr &fields) : m_table(table) {
    ZTDiscard(m_fields.CopyFrom(fields), "a filter short of memory keeps the keys it copied");
}

int32_t RasterPageScanner::Start() {
    m_table.Clear(0);
    return 0;
}

int32_t RasterPageScanner::Finish(int32_t error) {
    if (error != 0)
        m_table.Clear(0);
    return error;
}

int32_t RasterPageScanner::Visit(const IxUIDRef &item) {
    InstSlug instance(IxStorageType::RafInstSlug, 0);
    RafSlug layout;
    RfpSlug field;
    if (RasterScan::ReadSlug(item, instance) != 1 || RasterScan::ReadSlug(item, layout) != 1 ||
        RasterScan::ReadSlug(item, field) != 1)
        return 0;
    // An empty filter accepts every field.
    if (m_fields.GetCount() > 0 && !raster_scanners::HasField(m_fields, field.raskey, field.rfpnum))
        return 0;
    IxLayObjInfo info;
    if (const int32_t rc = IxLayObjUtils::GetItemLayObjInfo(item, info))
        return rc;
    int32_t rc = 0;
    bool made = false;
    DocRasterElement *entry = raster_scanners::ElementOf(m_table, instance.key, rafKeyObj(layout.rafkey), made, rc);
    if (!entry)
        return rc;
    // The field key comes from the instance's first item. No bounds are gathered in this scan, so
    // m_hasBounds stays false and the entries cannot be put in order by position.
    if (made)
        entry->m_fieldKey = rfpKeyObj(field.raskey, field.rfpnum);
    entry->LowerPage(info.GetPageIndex());
    return entry->m_items.Add(item);
}
