// Copying a loaded document template between its read-only caches and its editing caches. The
// template editor gets a copy of what documents already hold instead of reading the database
// again; the steps run in a fixed order because later kinds look earlier ones up (raster
// components find their element layouts, fields their pages).
#include "managers/domain/templates/DocTemplateMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bloData.h"
#include "datamodel/hirData.h"
#include "datamodel/kypData.h"
#include "datamodel/rkpData.h"
#include "datamodel/tczData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/templates/TemplateObjectStates.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/CompTemplateSelector.h"
#include "managers/objects/CompTemplateTree.h"
#include "managers/objects/CompTemplateTreeSelector.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/DocTemplateDefinition.h"
#include "managers/objects/HierarchySelector.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/objects/RasterComponentSelector.h"
#include "managers/objects/StyleSelector.h"
#include "managers/values/DocTemplateDefSelector.h"
#include "managers/values/HierarchyAssignSelector.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/objects/LBlob.h"
#include "managers/domain/common/DocTemplateCaches.h"
#include "managers/objects/LRasterPage.h"
#include "managers/objects/LStyle.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/PlhFormat.h"
#include "managers/objects/PlhTemplate.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/values/PlacementRuleAssignment.h"
#include "managers/values/PlhFormatSelector.h"
#include "managers/values/PlhTemplateSelector.h"
#include "managers/values/RasterComponentRelation.h"
#include "managers/values/RasterComponentRelationSelector.h"
#include "managers/values/RasterElementSelector.h"
#include "managers/values/RasterPageFieldSelector.h"
#include "managers/values/RasterPageSelector.h"
#include "managers/values/RuleAssignmentSelector.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"
#include "managers/sql/VeskNGErrors.h"

namespace doc_template_cache_copy {

using namespace doctemplatecaches;

constexpr int16_t kAssignmentCompTemplateType = 4;
constexpr int16_t kCompTemplateAssignment = 320;
constexpr int16_t kRuleMasterTypes[] = {410, 411, 412};
constexpr int32_t kNewState = 3;

// Direction 1 reads the read-only caches and fills the editing ones; 0 the other way round.
int32_t SourceOf(const doctemplatecaches::CachePair &caches, int32_t direction) {
    return direction ? caches.readOnly : caches.editing;
}

int32_t TargetOf(const doctemplatecaches::CachePair &caches, int32_t direction) {
    return direction ? caches.editing : caches.readOnly;
}

// Both caches of a kind for one copy.
struct Caches {
    Caches(ZTUnknown *context, const doctemplatecaches::CachePair &pair, int32_t direction)
        : source(context, SourceOf(pair, direction)), target(context, TargetOf(pair, direction)),
          targetId(TargetOf(pair, direction)) {}

    ObjectMgr source;
    ObjectMgr target;
    int32_t targetId;
};

using templatestates::StateOf;

// The source object under the key when it is to be copied: present and not new, because a new
// object exists only in the cache it was made in.
template <class T> const T *Copyable(ObjectMgr &source, const ZTObject &key) {
    const auto *object = dynamic_cast<const T *>(source.Find(key));
    return object && StateOf(object) != kNewState ? object : nullptr;
}

// The editing flag goes by two names among the copied classes.
template <class T> void SetEditingFlag(T &object, int32_t direction) {
    if constexpr (requires { object.SetSetNumber(direction); })
        object.SetSetNumber(direction);
    else
        object.SetEditing(direction);
}

enum class FlagTime { BeforeInsertion, AfterInsertion };

// A copy of the source object added to the target cache under the key: 0, 0x70019 without
// memory, or the insertion's code (the copy is deleted then).
template <class T>
int32_t CopyInto(ZTUnknown *context, const Caches &caches, const ZTObject &key, const T &source, int32_t direction,
                 FlagTime flagTime = FlagTime::AfterInsertion) {
    T *copy = new T(source);
    if (!copy)
        return ZTErr::ALLOCERR;
    if (flagTime == FlagTime::BeforeInsertion)
        SetEditingFlag(*copy, direction);
    if (const int32_t rc = AddToStore(context, caches.targetId, key, copy, 0))
        return rc;
    SetEditingFlag(*copy, direction);
    return 0;
}

enum class Rule {
    StopAtFailure, // the first failing selection or insertion ends the step with its code
    LastInsertion, // a failed selection copies nothing; the last insertion's outcome counts
};

// The common copy of the template's objects of one kind that the selector picks.
template <class T>
int32_t CopySelected(ZTUnknown *context, const doctemplatecaches::CachePair &pair, const ZTSelector2 &selector,
                     int32_t direction, Rule rule, FlagTime flagTime = FlagTime::AfterInsertion) {
    Caches caches(context, pair, direction);
    ZTObjArr keys;
    if (const int32_t rc = caches.source.Select(selector, keys, 0))
        return rule == Rule::StopAtFailure ? rc : 0;
    int32_t result = 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const T *source = Copyable<T>(caches.source, *keys.GetAt(i));
        if (!source)
            continue;
        result = CopyInto(context, caches, *keys.GetAt(i), *source, direction, flagTime);
        if (result != 0 && rule == Rule::StopAtFailure)
            return result;
    }
    return result;
}

// An assignment the target already holds as an equal copy made for the same direction. The
// selection of a component template's assignments does not narrow by variant type for
// templates, so a template's generic row and its variant rows select the same assignments:
// the second pass must not turn the first one's copy into a failed load.
bool AlreadyCopied(const ZTObject *held, const ComponentAssignment &source, int32_t direction) {
    const auto *copy = dynamic_cast<const ComponentAssignment *>(held);
    return copy && copy->GetSetNumber() == direction && copy->GetState() == source.GetState() &&
           static_cast<const ZTDataSet2 &>(copy->GetData()).IsEqual(static_cast<const ZTDataSet2 &>(source.GetData()));
}

} // namespace doc_template_cache_copy

using namespace doc_template_cache_copy;

int32_t DocTemplateMgrImpl::CopyTemplateObjects(const vgbKeyObj &key, int32_t direction) {
    using Step = int32_t (DocTemplateMgrImpl::*)(const vgbKeyObj &, int32_t);
    static constexpr Step kSteps[] = {
        &DocTemplateMgrImpl::CopyDocTemplate,
        &DocTemplateMgrImpl::CopyTemplateBlob,
        &DocTemplateMgrImpl::CopyCompTemplateTrees,
        &DocTemplateMgrImpl::CopyTemplatePlhFormats,
        &DocTemplateMgrImpl::CopyCompTemplates,
        &DocTemplateMgrImpl::CopyHierarchies,
        &DocTemplateMgrImpl::CopyRasterComponents,
        &DocTemplateMgrImpl::CopyRasterElements,
        &DocTemplateMgrImpl::CopyStyles,
        &DocTemplateMgrImpl::CopyRasterPages,
        &DocTemplateMgrImpl::CopyRasterPageFields,
        &DocTemplateMgrImpl::CopyPlhTemplates,
        &DocTemplateMgrImpl::CopyDocTemplateDefinitions,
    };
    for (const Step step : kSteps)
        if (const int32_t rc = (this->*step)(key, direction))
            return rc;
    return 0;
}

int32_t DocTemplateMgrImpl::CopyDocTemplate(const vgbKeyObj &key, int32_t direction) {
    Caches caches(Registry(), doctemplatecaches::kTemplates, direction);
    const auto *source = dynamic_cast<const DocTemplate *>(caches.source.Find(key));
    if (!source)
        return VESKNGERR_VGB_NOTFOUND;
    // A template already in the target is brought up to the source's row, whatever its state.
    if (auto *held = dynamic_cast<DocTemplate *>(caches.target.Find(key))) {
        held->SetData(source->GetData());
        return 0;
    }
    auto *copy = new DocTemplate(Registry(), source->GetData(), direction);
    if (const int32_t rc = AddToStore(Registry(), caches.targetId, key, copy, 0))
        return rc;
    copy->SetVariantType(source->GetKvtKey());
    return 0;
}

int32_t DocTemplateMgrImpl::CopyTemplateBlob(const vgbKeyObj &key, int32_t direction) {
    Caches caches(Registry(), doctemplatecaches::kBlobs, direction);
    const bloKeyObj blobKey(key.vgbkeyi, 0, 0);
    // Copied whatever its state: the template's layout settings live in it.
    const auto *source = dynamic_cast<const LBlob *>(caches.source.Find(blobKey));
    if (!source)
        return 0;
    return AddToStore(Registry(), caches.targetId, blobKey, new LBlob(Registry(), source->GetData(), direction), 0);
}

int32_t DocTemplateMgrImpl::CopyCompTemplateTrees(const vgbKeyObj &key, int32_t direction) {
    const CompTemplateTreeSelector folders(key.vgbkeyi, 0, 0);
    return CopySelected<CompTemplateTree>(Registry(), doctemplatecaches::kFolders, folders, direction,
                                          Rule::StopAtFailure, FlagTime::BeforeInsertion);
}

int32_t DocTemplateMgrImpl::CopyTemplatePlhFormats(const vgbKeyObj &key, int32_t direction) {
    return CopySelected<PlhFormat>(Registry(), doctemplatecaches::kPlhFormats, PlhFormatSelector(key), direction,
                                   Rule::LastInsertion);
}

int32_t DocTemplateMgrImpl::CopyCompTemplates(const vgbKeyObj &key, int32_t direction) {
    Caches caches(Registry(), doctemplatecaches::kCompTemplates, direction);
    ZTObjArr keys;
    if (const int32_t rc = caches.source.Select(CompTemplateSelector(key.vgbkeyi, 0, 0, 0), keys, 0))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *templateKey = dynamic_cast<const kypKeyObj *>(keys.GetAt(i));
        const CompTemplate *source = templateKey ? Copyable<CompTemplate>(caches.source, *templateKey) : nullptr;
        if (!source)
            continue;
        if (const int32_t rc = CopyInto(Registry(), caches, *templateKey, *source, direction))
            return rc;
        if (const int32_t rc = CopyCompTemplatePlhFormats(direction, *templateKey))
            return rc;
        if (const int32_t rc = CopyCompTemplateAssignments(direction, *templateKey, *source))
            return rc;
    }
    return 0;
}

int32_t DocTemplateMgrImpl::CopyCompTemplatePlhFormats(int32_t direction, const kypKeyObj &key) {
    Caches caches(Registry(), doctemplatecaches::kPlhFormats, direction);
    ZTObjArr keys;
    if (caches.source.Select(PlhFormatSelector(key), keys, 0) != 0)
        return 0;
    int32_t result = 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const PlhFormat *source = Copyable<PlhFormat>(caches.source, *keys.GetAt(i));
        if (!source)
            continue;
        // The generic and the variant rows of a component template share their formats: a
        // format copied for one row is refreshed, not inserted again.
        if (auto *held = dynamic_cast<PlhFormat *>(caches.target.Find(*keys.GetAt(i)))) {
            *held = *source;
            held->SetSetNumber(direction);
            continue;
        }
        result = CopyInto(Registry(), caches, *keys.GetAt(i), *source, direction);
    }
    return result;
}

int32_t DocTemplateMgrImpl::CopyCompTemplateAssignments(int32_t direction, const kypKeyObj &key,
                                                        const CompTemplate &source) {
    if (source.GetData().kyptyps != kAssignmentCompTemplateType)
        return 0;
    Caches caches(Registry(), doctemplatecaches::kCompAssignments, direction);
    ComponentAssignmentSelector assignments(Registry(), key.kypkeyi, key.kypkvtkeyi, kCompTemplateAssignment, 0);
    assignments.SetIncludeDeleted(0);
    ZTObjArr keys;
    if (const int32_t rc = caches.source.Select(assignments, keys, 0))
        return rc;
    int32_t result = 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const ComponentAssignment *assignment = Copyable<ComponentAssignment>(caches.source, *keys.GetAt(i));
        if (!assignment || AlreadyCopied(caches.target.Find(*keys.GetAt(i)), *assignment, direction))
            continue;
        result = CopyInto(Registry(), caches, *keys.GetAt(i), *assignment, direction);
    }
    return result;
}

int32_t DocTemplateMgrImpl::CopyHierarchies(const vgbKeyObj &key, int32_t direction) {
    Caches nodes(Registry(), doctemplatecaches::kHierarchies, direction);
    Caches assignments(Registry(), doctemplatecaches::kHierarchyAssignments, direction);
    ZTObjArr keys;
    if (nodes.source.Select(HierarchySelector(key, 0, 1), keys, 0) != 0)
        return 0;
    int32_t result = 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const HierarchyTree *node = Copyable<HierarchyTree>(nodes.source, *keys.GetAt(i));
        if (!node)
            continue;
        result = CopyInto(Registry(), nodes, *keys.GetAt(i), *node, direction);
        // The node's assignments follow it whether or not the node itself went in.
        const hirKeyObj &nodeKey = node->GetKey();
        ZTObjArr assigned;
        if (assignments.source.Select(HierarchyAssignSelector(nodeKey, nodeKey.hirvarkeyi), assigned, 0) != 0)
            continue;
        for (int32_t j = 0; j < assigned.GetCount(); ++j) {
            const auto *assignment = Copyable<HierarchyAssignment>(assignments.source, *assigned.GetAt(j));
            if (assignment)
                result = CopyInto(Registry(), assignments, assignment->GetKey(), *assignment, direction);
        }
    }
    return result;
}

int32_t DocTemplateMgrImpl::CopyRasterComponents(const vgbKeyObj &key, int32_t direction) {
    Caches components(Registry(), doctemplatecaches::kRasterComponents, direction);
    Caches rules(Registry(), doctemplatecaches::kRuleAssignments, direction);
    int32_t result = 0;
    ZTObjArr keys;
    if (components.source.Select(RasterComponentSelector(key), keys, 0) == 0) {
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const RasterComponent *component = Copyable<RasterComponent>(components.source, *keys.GetAt(i));
            if (!component)
                continue;
            result = CopyInto(Registry(), components, *keys.GetAt(i), *component, direction);
            // Placement rules by master type, 410 first.
            for (const int16_t masterType : doc_template_cache_copy::kRuleMasterTypes) {
                RuleAssignmentSelector ofComponent(component->GetKey(), masterType);
                ofComponent.includeDeleted = 0;
                ZTObjArr assigned;
                if (rules.source.Select(ofComponent, assigned, 0) != 0)
                    continue;
                for (int32_t j = 0; j < assigned.GetCount(); ++j)
                    if (const auto *rule = Copyable<PlacementRuleAssignment>(rules.source, *assigned.GetAt(j)))
                        result = CopyInto(Registry(), rules, *assigned.GetAt(j), *rule, direction);
            }
            if (result != 0)
                break;
        }
    }
    // A raster-component pass that ended early has left components out: its code stands
    // rather than being overwritten by the relations' selection.
    if (result != 0)
        return result;

    Caches relations(Registry(), doctemplatecaches::kRelations, direction);
    RasterComponentRelationSelector anyRelation(key);
    anyRelation.includeDeleted = 1;
    ZTObjArr relationKeys;
    result = relations.source.Select(anyRelation, relationKeys, 0);
    // The selector takes the relations of every template in the cache; only those of this
    // template's raster components belong to the copy.
    RasterComponentSelector ofTemplate(key);
    ofTemplate.SetIncludeDeleted(1);
    for (int32_t i = 0; result == 0 && i < relationKeys.GetCount(); ++i) {
        const auto *relation = Copyable<RasterComponentRelation>(relations.source, *relationKeys.GetAt(i));
        if (!relation)
            continue;
        const ZTObject *component = components.source.Find(rkpKeyObj(relation->GetRow().rkrrkpkeyi));
        if (!component || !ofTemplate.Match(component))
            continue;
        result = CopyInto(Registry(), relations, *relationKeys.GetAt(i), *relation, direction);
    }
    return result;
}

int32_t DocTemplateMgrImpl::CopyRasterElements(const vgbKeyObj &key, int32_t direction) {
    return CopySelected<RasterElement>(Registry(), doctemplatecaches::kRasterElements, RasterElementSelector(key),
                                       direction, Rule::LastInsertion);
}

int32_t DocTemplateMgrImpl::CopyStyles(const vgbKeyObj &key, int32_t direction) {
    return CopySelected<LStyle>(Registry(), doctemplatecaches::kStyles, StyleSelector(key.vgbkeyi, 0, 0), direction,
                                Rule::LastInsertion);
}

int32_t DocTemplateMgrImpl::CopyRasterPages(const vgbKeyObj &key, int32_t direction) {
    return CopySelected<LRasterPage>(Registry(), kRasterPages, RasterPageSelector(key), direction, Rule::LastInsertion);
}

int32_t DocTemplateMgrImpl::CopyRasterPageFields(const vgbKeyObj &key, int32_t direction) {
    return CopySelected<LRasterPageField>(Registry(), kRasterPageFields, RasterPageFieldSelector(key), direction,
                                          Rule::LastInsertion);
}

int32_t DocTemplateMgrImpl::CopyPlhTemplates(const vgbKeyObj &key, int32_t direction) {
    return CopySelected<PlhTemplate>(Registry(), doctemplatecaches::kPlhTemplates, PlhTemplateSelector(key), direction,
                                     Rule::LastInsertion);
}

int32_t DocTemplateMgrImpl::CopyDocTemplateDefinitions(const vgbKeyObj &key, int32_t direction) {
    return CopySelected<DocTemplateDefinition>(Registry(), doctemplatecaches::kDefinitions,
                                               DocTemplateDefSelector(key.vgbkeyi, 0), direction, Rule::LastInsertion);
}
