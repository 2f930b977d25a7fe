// Giving back a loaded document template: the last reference takes the template's whole object
// graph out of its read-only or editing caches, object by object with their own counts, and gives
// back the catalogue type, the table formats and, for editing, the edit lock.
#include "managers/domain/templates/DocTemplateMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/bloData.h"
#include "datamodel/hirData.h"
#include "datamodel/kypData.h"
#include "datamodel/ktyData.h"
#include "datamodel/rasData.h"
#include "datamodel/rkpData.h"
#include "datamodel/thnData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/templates/TemplateObjectStates.h"
#include "managers/proxies/TableFormatMgr.h"
#include "managers/objects/CompTemplateSelector.h"
#include "managers/objects/CompTemplateTree.h"
#include "managers/objects/CompTemplateTreeSelector.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/objects/HierarchySelector.h"
#include "managers/objects/LImageUseSelector.h"
#include "managers/objects/LStyle.h"
#include "managers/objects/RasterComponentSelector.h"
#include "managers/objects/StyleSelector.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/DocTemplate.h"
#include "managers/values/DocTemplateDefSelector.h"
#include "managers/values/HierarchyAssignSelector.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/objects/LImageUse.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/RasterComponent.h"
#include "managers/values/PlhFormatSelector.h"
#include "managers/values/PlhTemplateSelector.h"
#include "managers/values/RasterComponentRelationSelector.h"
#include "managers/values/RasterElementSelector.h"
#include "managers/values/RasterPageFieldSelector.h"
#include "managers/values/RasterPageSelector.h"
#include "managers/values/RuleAssignmentSelector.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"

namespace doc_template_release {

// The caches of a template's objects: read-only, editing.
struct CachePair {
    // Of takes any non-zero edit as editing: kTemplates.Of(1) is 4646 and kTemplates.Of(0) is
    // 4645. Both ids of a pair must belong to the same kind of object, as GiveBack runs the same
    // steps on either.
    int32_t readOnly;
    int32_t editing;
    int32_t Of(int32_t edit) const { return edit ? editing : readOnly; }
};
constexpr CachePair kTemplates{4645, 4646};
constexpr CachePair kCompTemplates{4647, 4648};
constexpr CachePair kFolders{4649, 4650};
constexpr CachePair kBlobs{4654, 4655};
constexpr CachePair kThumbnails{4656, 4657};
constexpr CachePair kHierarchies{4658, 4659};
constexpr CachePair kElementLayouts{4662, 4663};
constexpr CachePair kCategoryAssignments{4664, 4665};
constexpr CachePair kPageLayouts{4666, 4667};
constexpr CachePair kPageLayoutFields{4668, 4669};
constexpr CachePair kHierarchyAssignments{4670, 4671};
constexpr CachePair kStyles{4672, 4673};
constexpr CachePair kPlhFormats{4674, 4675};
constexpr CachePair kPlhTemplates{4676, 4677};
constexpr CachePair kDefinitions{4678, 4679};
constexpr CachePair kCompAssignments{4713, 4714};
constexpr CachePair kRuleAssignments{4716, 4717};
constexpr CachePair kCategoryRelations{4718, 4719};
// A single id instead of a pair: read-only and editing releases work on the same cache, so its
// objects are given back by count and not removed outright.
constexpr int32_t kImageUsages = 4701;

constexpr int16_t kTemplateAssignmentType = 320;
constexpr int16_t kGroupTemplateType = 4;
constexpr int16_t kRuleMasterTypes[] = {410, 411, 412};

// One reference of the cached object off; the object leaves the cache (which deletes it) when
// none is left. True when it left.
bool Drop(ObjectMgr &cache, const ZTObject &key) {
    // With two references, the first call lowers the count and returns false, the second removes
    // the object and returns true. A missing object also gives false. After true, pointers to the
    // object are dead, so callers must read what they need from it beforehand.
    auto *object = dynamic_cast<ZTUnknown *>(cache.Find(key));
    if (!object || !object->DecrementCount(1))
        return false;
    cache.Remove(key);
    return true;
}

// Walks a key list gathered beforehand, so objects can leave the cache during the loop without
// disturbing it.
void DropAll(ObjectMgr &cache, const ZTObjArr &keys) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        Drop(cache, *keys.GetAt(i));
}

// A release gives back objects marked deleted too.
using templatestates::IncludingDeleted;

// The selected objects leave the cache whatever their count.
int32_t RemoveSelected(ObjectMgr &cache, const ZTSelector2 &selector) {
    // Meant for dependents that go with their owner, such as group assignments and placement
    // rules. Objects that may have other holders belong in SelectAndDrop, which respects their
    // counts.
    ZTObjArr keys;
    const int32_t rc = cache.Select(selector, keys, 0);
    cache.RemoveMany(keys);
    return rc;
}

// Takes one reference off each selected object; those still referenced elsewhere stay in the
// cache.
int32_t SelectAndDrop(ObjectMgr &cache, const ZTSelector2 &selector) {
    ZTObjArr keys;
    const int32_t rc = cache.Select(selector, keys, 0);
    DropAll(cache, keys);
    return rc;
}

// Appends the keys of what the selector of each component template accepts, deleted ones too.
template <class Selector> int32_t SelectPerCompTemplate(ObjectMgr &cache, const ZTObjArr &compKeys, ZTObjArr &keys) {
    // Needs only the keys, so it still works after the component templates themselves have left
    // their cache. The first failing selection or insertion ends both loops and leaves keys
    // incomplete; GiveBack then drops none of them.
    int32_t rc = 0;
    for (int32_t i = 0; i < compKeys.GetCount() && rc == 0; ++i) {
        ZTObjArr more;
        rc = cache.Select(IncludingDeleted(Selector(*static_cast<const kypKeyObj *>(compKeys.GetAt(i)))), more, 0);
        for (int32_t m = 0; m < more.GetCount() && rc == 0; ++m)
            rc = keys.Add(*more.GetAt(m));
    }
    return rc;
}

// The first failure stands.
void Keep(int32_t &rc, int32_t step) {
    // The step has already run when it arrives here as an argument, so later steps are carried out
    // even after a failure. Codes 0, 5 and 7 in turn leave 5 in rc.
    if (rc == 0)
        rc = step;
}

} // namespace doc_template_release

using namespace doc_template_release;

// Assumes a load that completed: kTookAll is 1 + 2 + 4 = 7, so the catalogue type, the table
// formats and the lock all go back with the last reference.
int32_t DocTemplateMgrImpl::ReleaseTemplate(const vgbKeyObj &key, int32_t edit) {
    return GiveBack(key, edit, kTookAll);
}

// Works in three stages: take the reference off, empty the caches of everything that belongs to
// the template, then return the outside resources marked in taken. The dependents are found by
// selectors over the template key or over keys collected on the way, so the order of the steps
// matters in several places.
int32_t DocTemplateMgrImpl::GiveBack(const vgbKeyObj &key, int32_t edit, uint32_t taken) {
    ZTUnknown *context = Registry();
    ObjectMgr templates(context, doc_template_release::kTemplates.Of(edit));
    DocTemplate *found = FindTemplate(key, edit);
    // A template that is not loaded, or that still has other references, ends the call here with
    // 0; neither the dependent caches nor the taken resources are touched.
    if (!found || !found->DecrementCount(1))
        return 0;
    // Copied before the template leaves the store, because removal deletes the object and the key
    // is needed again at the end to release the catalogue type.
    const int32_t catalogType = found->GetData().vgbktykeyi;
    templates.Remove(key);

    ObjectMgr blobs(context, doc_template_release::kBlobs.Of(edit));
    ObjectMgr thumbnails(context, doc_template_release::kThumbnails.Of(edit));
    blobs.Remove(bloKeyObj(key.vgbkeyi, 0, 0));

    // Component templates, with the assignments of group templates and their blobs and
    // thumbnail once they leave.
    ObjectMgr compTemplates(context, doc_template_release::kCompTemplates.Of(edit));
    ObjectMgr compAssignments(context, doc_template_release::kCompAssignments.Of(edit));
    ZTObjArr compKeys;
    // This list is used again further down to find the placeholder formats and image usages, long
    // after the component templates are gone. A failed selection is remembered in rc, but the
    // clearing goes on with the keys that were found.
    int32_t rc = compTemplates.Select(IncludingDeleted(CompTemplateSelector(key.vgbkeyi, 0, 0, 0)), compKeys, 0);
    for (int32_t i = 0; i < compKeys.GetCount(); ++i) {
        const auto &compKey = *static_cast<const kypKeyObj *>(compKeys.GetAt(i));
        const auto *compTemplate = dynamic_cast<const CompTemplate *>(compTemplates.Find(compKey));
        if (!compTemplate)
            continue;
        // Read before Drop, which may delete the object that compTemplate points to.
        const int16_t type = compTemplate->GetData().kyptyps;
        // A component template that is still referenced keeps its assignments, blobs and
        // thumbnail.
        if (!Drop(compTemplates, compKey))
            continue;
        if (type == doc_template_release::kGroupTemplateType) {
            RemoveSelected(compAssignments, IncludingDeleted(ComponentAssignmentSelector(
                                                context, compKey.kypkeyi, compKey.kypkvtkeyi,
                                                doc_template_release::kTemplateAssignmentType, 0)));
        }
        // The blob and thumbnail keys combine the component key, a fixed number and kypkvtkeyi.
        // For key 30 with kypkvtkeyi 2, the blobs (30, 6, 2) and (30, 1, 2) and the thumbnail (30,
        // 4, 2) are removed.
        blobs.Remove(bloKeyObj(compKey.kypkeyi, 6, compKey.kypkvtkeyi));
        blobs.Remove(bloKeyObj(compKey.kypkeyi, 1, compKey.kypkvtkeyi));
        thumbnails.Remove(thnKeyObj(compKey.kypkeyi, 4, compKey.kypkvtkeyi));
    }

    ObjectMgr folders(context, doc_template_release::kFolders.Of(edit));
    ZTObjArr folderKeys;
    // Kept apart from rc because it decides below whether the placeholder formats and image usages
    // are given back.
    const int32_t folderRc =
        folders.Select(IncludingDeleted(CompTemplateTreeSelector(key.vgbkeyi, 0, 0)), folderKeys, 0);
    DropAll(folders, folderKeys);

    // Category assignments with their placement rules, blob and thumbnail, and the relations of
    // every assignment found.
    ObjectMgr categories(context, kCategoryAssignments.Of(edit));
    ObjectMgr rules(context, doc_template_release::kRuleAssignments.Of(edit));
    ObjectMgr relations(context, kCategoryRelations.Of(edit));
    ZTObjArr categoryKeys;
    categories.Select(IncludingDeleted(RasterComponentSelector(key)), categoryKeys, 0);
    for (int32_t i = 0; i < categoryKeys.GetCount(); ++i) {
        const auto &categoryKey = *static_cast<const rkpKeyObj *>(categoryKeys.GetAt(i));
        // Rules, blob and thumbnail leave only together with the assignment. categoryKey refers to
        // the local key list and not to the cached object, so it can still be used after Drop.
        if (Drop(categories, categoryKey)) {
            // The selector takes one master type at a time, hence one pass for each of 410, 411
            // and 412.
            for (const int16_t masterType : doc_template_release::kRuleMasterTypes) {
                RemoveSelected(rules, IncludingDeleted(RuleAssignmentSelector(categoryKey, masterType)));
            }
            blobs.Remove(bloKeyObj(categoryKey.rkpkeyi, 8, 0));
            thumbnails.Remove(thnKeyObj(categoryKey.rkpkeyi, 7, 0));
        }
        RemoveSelected(relations, IncludingDeleted(RasterComponentRelationSelector(categoryKey)));
    }

    ObjectMgr elementLayouts(context, doc_template_release::kElementLayouts.Of(edit));
    SelectAndDrop(elementLayouts, IncludingDeleted(RasterElementSelector(key)));

    // Hierarchies of both detail types, at every level, each after its assignments.
    ObjectMgr hierarchies(context, doc_template_release::kHierarchies.Of(edit));
    ObjectMgr hierarchyAssignments(context, doc_template_release::kHierarchyAssignments.Of(edit));
    ZTObjArr hierarchyKeys;
    hierarchies.Select(IncludingDeleted(HierarchySelector(key, 0, 1)), hierarchyKeys, 0);
    for (int32_t i = 0; i < hierarchyKeys.GetCount(); ++i) {
        const auto &hierarchyKey = *static_cast<const hirKeyObj *>(hierarchyKeys.GetAt(i));
        RemoveSelected(hierarchyAssignments, IncludingDeleted(HierarchyAssignSelector(hierarchyKey, 0)));
        Drop(hierarchies, hierarchyKey);
    }

    ObjectMgr styles(context, doc_template_release::kStyles.Of(edit));
    SelectAndDrop(styles, IncludingDeleted(StyleSelector(key.vgbkeyi, 0, 0)));
    // The fields before their pages: the field selector finds the template through the page.
    ObjectMgr pageFields(context, kPageLayoutFields.Of(edit));
    SelectAndDrop(pageFields, IncludingDeleted(RasterPageFieldSelector(key)));
    ObjectMgr pages(context, kPageLayouts.Of(edit));
    SelectAndDrop(pages, IncludingDeleted(RasterPageSelector(key)));

    // Tracks whether the selections so far succeeded. If the folder selection failed, formats and
    // image usages stay in their caches and the table formats stay open, while the catalogue type
    // and the lock are still given back.
    bool collected = folderRc == 0;
    if (collected) {
        ObjectMgr formats(context, doc_template_release::kPlhFormats.Of(edit));
        ZTObjArr formatKeys;
        int32_t formatRc = formats.Select(IncludingDeleted(PlhFormatSelector(key)), formatKeys, 0);
        // The formats of the template and those of its component templates are gathered in one
        // list and dropped only when it is complete, so a failed selection leaves every count
        // unchanged.
        if (formatRc == 0)
            formatRc = SelectPerCompTemplate<PlhFormatSelector>(formats, compKeys, formatKeys);
        collected = formatRc == 0;
        if (collected)
            DropAll(formats, formatKeys);
    }

    ObjectMgr plhTemplates(context, doc_template_release::kPlhTemplates.Of(edit));
    SelectAndDrop(plhTemplates, IncludingDeleted(PlhTemplateSelector(key)));
    ObjectMgr definitions(context, doc_template_release::kDefinitions.Of(edit));
    SelectAndDrop(definitions, IncludingDeleted(DocTemplateDefSelector(key.vgbkeyi, 0)));

    if (collected) {
        ObjectMgr usages(context, doc_template_release::kImageUsages);
        ZTObjArr usageKeys;
        // Follows the same rule as the formats: either all the usages found lose a reference or
        // none does.
        collected = SelectPerCompTemplate<LImageUseSelector>(usages, compKeys, usageKeys) == 0;
        if (collected)
            DropAll(usages, usageKeys);
    }

    // Closed only when both selections above went through and the load had opened the formats;
    // without an attached table format manager there is nothing to close.
    if (collected && (taken & kTookFormats)) {
        if (TableFormatMgr tableFormats(context); tableFormats.IsAttached())
            Keep(rc, tableFormats.CloseTemplate(key));
    }
    if (taken & kTookCatalogType)
        Keep(rc, ClientCatalogTypeMgr(context).ReleaseCatalogType(ktyKeyObj(catalogType)));
    // The edit test is needed because ReleaseTemplate passes all the bits for a read-only release
    // too: taken 7 contains kTookLock although no lock was taken. Unlocking comes last, so the
    // template stays locked while its editing caches are emptied.
    if (edit && (taken & kTookLock)) {
        int32_t changed = 0;
        Keep(rc, LockTemplate(key, 0, changed));
    }
    // Holds the first failure among the component template selection, closing the table formats,
    // releasing the catalogue type and unlocking.
    return rc;
}

// Counts the entries of the editing store, not the references held on them.
int32_t DocTemplateMgrImpl::GetEditedTemplateCount() {
    return ObjectMgr(Registry(), doc_template_release::kTemplates.editing).GetCount();
}
