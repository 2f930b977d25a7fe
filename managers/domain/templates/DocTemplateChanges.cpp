// Collecting what the template editor changed: the editing caches of one template are walked kind
// by kind, and every new, modified and deleted object becomes a row to insert, a row to update or
// a key to delete. Objects reached twice (the generic and the variant rows of a component template
// share assignments, formats and image usages) are listed once. Nothing is changed here; the
// states are settled only after the lists were saved.
#include "managers/domain/templates/DocTemplateMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/bloData.h"
#include "datamodel/bvwData.h"
#include "datamodel/hirData.h"
#include "datamodel/kypData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rkrData.h"
#include "datamodel/thnData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/templates/TemplateObjectStates.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/CompTemplateSelector.h"
#include "managers/objects/CompTemplateTree.h"
#include "managers/objects/CompTemplateTreeSelector.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/HierarchySelector.h"
#include "managers/objects/LImageUseSelector.h"
#include "managers/objects/LStyle.h"
#include "managers/objects/RasterComponentSelector.h"
#include "managers/objects/StyleSelector.h"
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

#include <functional>
#include <set>

namespace doc_template_changes {

using namespace templatestates;

// The editing caches the changes are collected from.
constexpr int32_t kTemplates = 4646;
constexpr int32_t kBlobs = 4655;
constexpr int32_t kThumbnails = 4657;
constexpr int32_t kCompTemplates = 4648;
constexpr int32_t kCompAssignments = 4714;
constexpr int32_t kFolders = 4650;
constexpr int32_t kHierarchies = 4659;
constexpr int32_t kHierarchyAssignments = 4671;
constexpr int32_t kDefinitions = 4679;
constexpr int32_t kPlhTemplates = 4677;
constexpr int32_t kElementLayouts = 4663;
constexpr int32_t kRasterComponents = 4665;
constexpr int32_t kRuleAssignments = 4717;
constexpr int32_t kRelations = 4719;
constexpr int32_t kPages = 4667;
constexpr int32_t kPageFields = 4669;
constexpr int32_t kStyles = 4673;
constexpr int32_t kPlhFormats = 4675;
constexpr int32_t kImageUsages = 4701; // one cache for reading and editing

constexpr int16_t kGroupTemplateType = 4;
constexpr int16_t kTemplateAssignmentType = 320;
constexpr int16_t kRuleMasterTypes[] = {410, 411, 412};
// Blob and thumbnail types of component templates and category assignments.
constexpr int16_t kCompBlobA = 1, kCompThumbnail = 4, kCompBlobB = 6;
constexpr int16_t kCategoryBlob = 8, kCategoryThumbnail = 7;

enum class Once { No, Yes };

// The three lists of one collection.
class Changes {
public:
    Changes(ZTObjArr &inserts, ZTObjArr &updates, ZTObjArr &deletes)
        : m_inserts(inserts), m_updates(updates), m_deletes(deletes) {}

    // A copy of the object's row or of its key, as its state asks: new to the inserts, modified
    // to the updates, deleted to the deletes. Other states and absent objects add nothing.
    int32_t ByState(const ZTObject *object, Once once = Once::No) {
        switch (StateOf(object)) {
        case templatestates::kNew:
            return Row(m_inserts, object, once);
        case templatestates::kModified:
            return Row(m_updates, object, once);
        case templatestates::kDeleted:
            return KeyOf(object, once);
        default:
            return 0;
        }
    }

    // New and modified only; a deletion is left to the caller.
    int32_t NewOrModified(const ZTObject *object, Once once) {
        const int32_t state = StateOf(object);
        return state == templatestates::kNew || state == templatestates::kModified ? ByState(object, once) : 0;
    }

    int32_t Update(const ZTObject *object) { return Row(m_updates, object, Once::No); }
    int32_t Insert(const ZTDataSet2 &row, Once once) { return Add(m_inserts, row, once); }
    int32_t Delete(const ZTDataSet2 &key, Once once) { return Add(m_deletes, key, once); }

    // The key of the object's row.
    int32_t KeyOf(const ZTObject *object, Once once) {
        const ZTDataSet2 *row = RowOf(object);
        ZTDataSet2 *key = row ? row->NewKeyObj() : nullptr;
        if (!key)
            return ZTErr::ALLOCERR;
        const int32_t rc = Delete(*key, once);
        delete key;
        return rc;
    }

private:
    int32_t Row(ZTObjArr &list, const ZTObject *object, Once once) {
        const ZTDataSet2 *row = RowOf(object);
        return row ? Add(list, *row, once) : 0;
    }

    // A record of the same table with equal key columns already listed is not listed again.
    static int32_t Add(ZTObjArr &list, const ZTDataSet2 &record, Once once) {
        if (once == Once::No)
            return list.Add(record);
        const ZTDataSetKeyComparator sameKey;
        return list.AddIfMissing(record, &sameKey);
    }

    ZTObjArr &m_inserts;
    ZTObjArr &m_updates;
    ZTObjArr &m_deletes;
};

// The objects of one editing cache that the selector takes, deleted ones included.
class Selected {
public:
    template <class Selector>
    Selected(ZTUnknown *context, int32_t cacheId, const Selector &selector)
        : m_cache(context, cacheId), m_rc(m_cache.Select(IncludingDeleted(selector), m_keys, 0)) {}

    int32_t Result() const { return m_rc; }
    int32_t Count() const { return m_keys.GetCount(); }
    const ZTObject &KeyAt(int32_t i) const { return *m_keys.GetAt(i); }
    // Null when the cache no longer holds the object.
    const ZTObject *At(int32_t i) { return m_cache.Find(KeyAt(i)); }

    // Every object by its state.
    int32_t ByState(Changes &changes) {
        int32_t rc = m_rc;
        for (int32_t i = 0; i < Count() && rc == 0; ++i)
            rc = changes.ByState(At(i));
        return rc;
    }

private:
    ObjectMgr m_cache;
    ZTObjArr m_keys;
    int32_t m_rc;
};

// The placement rules of a category assignment, master type 410, then 411, then 412.
int32_t ForEachRule(ZTUnknown *context, const rkpKeyObj &component,
                    const std::function<int32_t(const ZTObject *)> &each) {
    for (const int16_t masterType : kRuleMasterTypes) {
        Selected rules(context, kRuleAssignments, RuleAssignmentSelector(component, masterType));
        int32_t rc = rules.Result();
        for (int32_t i = 0; i < rules.Count() && rc == 0; ++i)
            rc = each(rules.At(i));
        if (rc)
            return rc;
    }
    return 0;
}

// One object found in a cache by its key.
const ZTObject *Held(ZTUnknown *context, int32_t cacheId, const ZTObject &key) {
    return ObjectMgr(context, cacheId).Find(key);
}

} // namespace doc_template_changes

using namespace doc_template_changes;

int32_t DocTemplateMgrImpl::CollectChanges(const vgbKeyObj &key, ZTObjArr &inserts, ZTObjArr &updates,
                                           ZTObjArr &deletes) {
    ZTUnknown *context = Registry();
    const DocTemplate *docTemplate = FindTemplate(key, 1);
    if (!docTemplate)
        return 0;
    Changes changes(inserts, updates, deletes);

    // The template row goes along whatever its state: the save stamps it.
    int32_t rc = changes.Update(docTemplate);
    if (rc == 0) {
        const ZTObject *blob = Held(context, doc_template_changes::kBlobs, bloKeyObj(key.vgbkeyi, 0, 0));
        rc = changes.NewOrModified(blob, Once::No);
    }

    // Component templates with their assignments, blobs and thumbnail; the keys are kept for
    // the placeholder formats and image usages below.
    Selected compTemplates(context, doc_template_changes::kCompTemplates, CompTemplateSelector(key.vgbkeyi, 0, 0, 0));
    if (rc == 0)
        rc = compTemplates.Result();
    for (int32_t i = 0; i < compTemplates.Count() && rc == 0; ++i) {
        const auto *compTemplate = dynamic_cast<const CompTemplate *>(compTemplates.At(i));
        if (!compTemplate)
            continue;
        const kypKeyObj &compKey = static_cast<const kypKeyObj &>(compTemplates.KeyAt(i));
        const bloKeyObj blobA(compKey.kypkeyi, kCompBlobA, compKey.kypkvtkeyi);
        const thnKeyObj thumbnail(compKey.kypkeyi, kCompThumbnail, compKey.kypkvtkeyi);
        const bloKeyObj blobB(compKey.kypkeyi, kCompBlobB, compKey.kypkvtkeyi);
        const int32_t state = compTemplate->GetState();
        const bool removed = state == templatestates::kDeleted;
        if (state == templatestates::kModified) {
            rc = changes.Update(compTemplate);
        } else if (removed) {
            // Its blobs and thumbnail go with it, whether they are cached or not.
            rc = changes.KeyOf(compTemplate, Once::No);
            if (rc == 0)
                rc = changes.Delete(blobA, Once::No);
            if (rc == 0)
                rc = changes.Delete(thumbnail, Once::No);
            if (rc == 0)
                rc = changes.Delete(blobB, Once::No);
        }

        if (rc == 0 && compTemplate->GetData().kyptyps == doc_template_changes::kGroupTemplateType) {
            Selected assignments(context, doc_template_changes::kCompAssignments,
                                 ComponentAssignmentSelector(context, compKey.kypkeyi, compKey.kypkvtkeyi,
                                                             doc_template_changes::kTemplateAssignmentType, 0));
            rc = assignments.Result();
            // The generic and the variant rows select the same assignments: listed once, so
            // that a new one is not inserted twice.
            for (int32_t a = 0; a < assignments.Count() && rc == 0; ++a) {
                if (removed)
                    rc = changes.Delete(static_cast<const ZTDataSet2 &>(assignments.KeyAt(a)), Once::Yes);
                else
                    rc = changes.ByState(assignments.At(a), Once::Yes);
            }
        }

        if (rc == 0 && !removed) {
            rc = changes.NewOrModified(Held(context, doc_template_changes::kBlobs, blobA), Once::Yes);
            if (rc == 0)
                rc = changes.NewOrModified(Held(context, doc_template_changes::kThumbnails, thumbnail), Once::Yes);
            if (rc == 0)
                rc = changes.ByState(Held(context, doc_template_changes::kBlobs, blobB), Once::Yes);
        }
    }

    // Folders: new ones are written when they are made.
    if (rc == 0) {
        Selected folders(context, doc_template_changes::kFolders, CompTemplateTreeSelector(key.vgbkeyi, 0, 0));
        rc = folders.Result();
        for (int32_t i = 0; i < folders.Count() && rc == 0; ++i) {
            const ZTObject *folder = folders.At(i);
            if (StateOf(folder) != templatestates::kNew)
                rc = changes.ByState(folder);
        }
    }

    // Hierarchies of the template, each followed by its assignments.
    if (rc == 0) {
        Selected hierarchies(context, doc_template_changes::kHierarchies, HierarchySelector(key, 0, 1));
        rc = hierarchies.Result();
        for (int32_t i = 0; i < hierarchies.Count() && rc == 0; ++i) {
            const ZTObject *node = hierarchies.At(i);
            if (!node)
                continue;
            rc = changes.ByState(node);
            if (rc == 0) {
                const auto &nodeKey = static_cast<const hirKeyObj &>(hierarchies.KeyAt(i));
                rc = Selected(context, doc_template_changes::kHierarchyAssignments, HierarchyAssignSelector(nodeKey, 0))
                         .ByState(changes);
            }
        }
    }

    if (rc == 0)
        rc = Selected(context, doc_template_changes::kDefinitions, DocTemplateDefSelector(key.vgbkeyi, 0))
                 .ByState(changes);
    if (rc == 0)
        rc = Selected(context, doc_template_changes::kPlhTemplates, PlhTemplateSelector(key)).ByState(changes);
    if (rc == 0)
        rc = Selected(context, doc_template_changes::kElementLayouts, RasterElementSelector(key)).ByState(changes);

    // Category assignments: a deleted one takes its blob, thumbnail and every placement rule
    // along; the others list what changed of them.
    Selected categories(context, doc_template_changes::kRasterComponents, RasterComponentSelector(key));
    if (rc == 0)
        rc = categories.Result();
    for (int32_t i = 0; i < categories.Count() && rc == 0; ++i) {
        const ZTObject *category = categories.At(i);
        if (!category)
            continue;
        const auto &categoryKey = static_cast<const rkpKeyObj &>(categories.KeyAt(i));
        const bloKeyObj blob(categoryKey.rkpkeyi, doc_template_changes::kCategoryBlob, 0);
        const thnKeyObj thumbnail(categoryKey.rkpkeyi, doc_template_changes::kCategoryThumbnail, 0);
        const int32_t state = StateOf(category);
        rc = changes.ByState(category);
        if (rc == 0 && state == templatestates::kDeleted) {
            rc = changes.Delete(blob, Once::No);
            if (rc == 0)
                rc = changes.Delete(thumbnail, Once::No);
            if (rc == 0)
                rc = ForEachRule(context, categoryKey,
                                 [&](const ZTObject *rule) { return rule ? changes.KeyOf(rule, Once::No) : 0; });
        } else if (rc == 0 && state >= templatestates::kUnchanged && state <= templatestates::kNew) {
            rc = changes.NewOrModified(Held(context, doc_template_changes::kBlobs, blob), Once::Yes);
            if (rc == 0)
                rc = changes.NewOrModified(Held(context, doc_template_changes::kThumbnails, thumbnail), Once::Yes);
            if (rc == 0)
                rc = ForEachRule(context, categoryKey,
                                 [&](const ZTObject *rule) { return changes.ByState(rule, Once::Yes); });
        }
    }

    // Relations: the selector takes those of every template being edited; only the relations of
    // this template's category assignments are this template's changes.
    if (rc == 0) {
        Selected relations(context, doc_template_changes::kRelations, RasterComponentRelationSelector(key));
        rc = relations.Result();
        std::set<int32_t> ours;
        for (int32_t i = 0; i < categories.Count(); ++i)
            ours.insert(static_cast<const rkpKeyObj &>(categories.KeyAt(i)).rkpkeyi);
        for (int32_t i = 0; i < relations.Count() && rc == 0; ++i) {
            if (ours.count(static_cast<const rkrKeyObj &>(relations.KeyAt(i)).rkrrkpkeyi))
                rc = changes.ByState(relations.At(i));
        }
    }

    if (rc == 0)
        rc = Selected(context, doc_template_changes::kPages, RasterPageSelector(key)).ByState(changes);
    if (rc == 0)
        rc = Selected(context, kPageFields, RasterPageFieldSelector(key)).ByState(changes);
    if (rc == 0)
        rc = Selected(context, doc_template_changes::kStyles, StyleSelector(key.vgbkeyi, 0, 0)).ByState(changes);

    // Placeholder formats of the template and of each component template number once.
    if (rc == 0) {
        ObjectMgr formats(context, doc_template_changes::kPlhFormats);
        ZTObjArr formatKeys;
        rc = formats.Select(IncludingDeleted(PlhFormatSelector(key)), formatKeys, 0);
        std::set<int32_t> handled;
        for (int32_t i = 0; i < compTemplates.Count() && rc == 0; ++i) {
            const auto &compKey = static_cast<const kypKeyObj &>(compTemplates.KeyAt(i));
            if (!handled.insert(compKey.kypkeyi).second)
                continue;
            ZTObjArr more;
            rc = formats.Select(IncludingDeleted(PlhFormatSelector(compKey)), more, 0);
            for (int32_t m = 0; m < more.GetCount() && rc == 0; ++m)
                rc = formatKeys.Add(*more.GetAt(m));
        }
        for (int32_t i = 0; i < formatKeys.GetCount() && rc == 0; ++i)
            rc = changes.ByState(formats.Find(*formatKeys.GetAt(i)));
    }

    // Image usages of the component templates: a new one is inserted as its four key columns,
    // a removed one deleted; a usage has nothing else to change.
    if (rc == 0) {
        ObjectMgr usages(context, doc_template_changes::kImageUsages);
        ZTObjArr usageKeys;
        for (int32_t i = 0; i < compTemplates.Count() && rc == 0; ++i) {
            ZTObjArr more;
            rc = usages.Select(
                IncludingDeleted(LImageUseSelector(static_cast<const kypKeyObj &>(compTemplates.KeyAt(i)))), more, 0);
            for (int32_t m = 0; m < more.GetCount() && rc == 0; ++m)
                rc = usageKeys.Add(*more.GetAt(m));
        }
        for (int32_t i = 0; i < usageKeys.GetCount() && rc == 0; ++i) {
            const auto *usage = dynamic_cast<const LImageUse *>(usages.Find(*usageKeys.GetAt(i)));
            if (!usage)
                continue;
            if (usage->GetState() == templatestates::kDeleted) {
                rc = changes.KeyOf(usage, Once::Yes);
            } else if (usage->GetState() == templatestates::kNew) {
                bvwData row;
                ValueObjectKeyToRow(row, usage->GetKey());
                rc = changes.Insert(row, Once::Yes);
            }
        }
    }
    return rc;
}
