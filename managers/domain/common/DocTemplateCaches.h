// The pairs of object caches of the document-template graph: every kind of template object is
// held in a read-only and in an editing cache.
#pragma once

#include "managers/domain/common/CachePair.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/CompTemplateTree.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/DocTemplateDefinition.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/objects/LRasterPage.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/objects/PlhFormat.h"
#include "managers/objects/PlhTemplate.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/values/PlacementRuleAssignment.h"
#include "managers/values/RasterComponentRelation.h"

#include <cstdint>

namespace doctemplatecaches {

// The order inside the braces matters: read-only first, editing second. Both members are plain
// int32_t, so a swapped pair would compile and send edits to the read-only cache. With the right
// order kTemplates.Of(0) is DocTemplate::kReadOnlyCache and kTemplates.Of(1) is
// DocTemplate::kEditingCache.
constexpr CachePair kTemplates{DocTemplate::kReadOnlyCache, DocTemplate::kEditingCache};
// The ids are written out here instead of coming from an object class: Of(0) gives 4654, and Of
// with any other flag gives 4655.
constexpr CachePair kBlobs{4654, 4655};
constexpr CachePair kFolders{CompTemplateTree::kReadOnlyStore, CompTemplateTree::kEditingStore};
constexpr CachePair kPlhFormats{PlhFormat::kReadOnlyCache, PlhFormat::kEditingCache};
constexpr CachePair kCompTemplates{CompTemplate::kReadOnlyCache, CompTemplate::kEditingCache};
// Also given as bare numbers, so a change of these ids has to be made here too.
constexpr CachePair kCompAssignments{4713, 4714};
// HierarchyTree calls its read-only store kNodeStore, without a mode in the name; it still belongs
// in first place.
constexpr CachePair kHierarchies{HierarchyTree::kNodeStore, HierarchyTree::kEditingNodeStore};
constexpr CachePair kHierarchyAssignments{HierarchyAssignment::kReadOnlyStore, HierarchyAssignment::kEditingStore};
constexpr CachePair kRasterComponents{RasterComponent::kReadOnlyStore, RasterComponent::kEditingStore};
constexpr CachePair kRuleAssignments{PlacementRuleAssignment::kReadOnlyStore, PlacementRuleAssignment::kEditingStore};
constexpr CachePair kRelations{RasterComponentRelation::kReadOnlyStore, RasterComponentRelation::kEditingStore};
constexpr CachePair kRasterElements{RasterElement::kReadOnlyStore, RasterElement::kEditingStore};
// Of(0) yields 4672 and Of(1) yields 4673; the pair must stay distinct, or both modes would share
// one cache.
constexpr CachePair kStyles{4672, 4673};
constexpr CachePair kRasterPages{LRasterPage::kReadOnlyStore, LRasterPage::kEditingStore};
constexpr CachePair kRasterPageFields{LRasterPageField::kReadOnlyStore, LRasterPageField::kEditingStore};
constexpr CachePair kPlhTemplates{PlhTemplate::kReadOnlyCache, PlhTemplate::kEditingCache};
constexpr CachePair kDefinitions{DocTemplateDefinition::kReadOnlyCache, DocTemplateDefinition::kEditingCache};

} // namespace doctemplatecaches
