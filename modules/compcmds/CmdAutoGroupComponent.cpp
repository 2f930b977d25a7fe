/*
 * Do narrows the document's components down to candidates that can be moved as one.
 * ProAndTypeSelector picks those of one element, kind and scope, and the loop keeps those placed
 * in the target whose outermost items share one layer and position. AutoGroupSets then decides
 * which candidates belong together, and each set becomes one group through GroupItems. SetKinds
 * has to come before Do, since with an empty kind list each kind is skipped and nothing is
 * grouped.
 */
#include "modules/compcmds/CmdAutoGroupComponent.h"

#include "app/contracts/DocComponent.h"
#include "app/core/ModCompPtr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayObjUtilsHost.h"
#include "ix/objects/IxUIDRefList.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "modules/compcmds/AutoGroupRules.h"

#include <vector>

namespace cmd_auto_group_component {

constexpr int32_t kTextId = 106;
constexpr int32_t kNumber = 110;
// Upper end, included, of the kinds Do tries; a kind that is not in m_kinds is passed over.
constexpr int32_t kLastKind = 8;

// The components of one element and kind in one scope: global ones, or local ones of the
// element's variant.
class ProAndTypeSelector : public ComponentSelector {
public:
    ProAndTypeSelector(ZTUnknown *context, const proKeyObj &element, int16_t kind, int32_t global)
        : ComponentSelector(context, 0), m_element(element), m_kind(kind), m_global(global) {}
    // For an element of variant 7, the global pass takes rows with variant 0 and the local pass
    // rows with variant 7, while a row of variant 9 fits neither. No row matches in both passes,
    // so a component is not grouped twice. An element whose own variant is 0 finds nothing in the
    // local pass.
    int32_t Match(const ZTObject *obj) const override {
        const auto *component = dynamic_cast<const LComponent *>(obj);
        if (!component)
            return 0;
        const komData &row = component->GetData();
        const bool variantFits = row.komkavkeyi == m_element.prokavkeyi || row.komkavkeyi == 0;
        return row.komprokeyi == m_element.prokeyi && row.komtyps == m_kind && variantFits &&
                       (row.komkavkeyi == 0) == (m_global != 0)
                   ? 1
                   : 0;
    }

private:
    proKeyObj m_element;
    int16_t m_kind;
    int32_t m_global;
};

// The position number of the item: the page number of its position record.
int32_t PositionOf(const IxUIDRef &item) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    IxLayObjInfo info;
    // A host without this entry and a failed call both give -1, so two items without a position
    // compare as equal.
    if (!host.getItemPageInfo || host.getItemPageInfo(item, 1, info, 1) != 0)
        return -1;
    return info.GetPageNum();
}

} // namespace cmd_auto_group_component

CmdAutoGroupComponent::CmdAutoGroupComponent(IModuleApp *app)
    : CompCommand(app, cmd_auto_group_component::kTextId, cmd_auto_group_component::kNumber) {}

int32_t CmdAutoGroupComponent::SetKinds(const ZTWString &value) {
    // Emptying the list first makes a second call replace the kinds of the first instead of adding
    // to them.
    const ZTKeyArr none;
    if (const int32_t rc = m_kinds.CopyFrom(none))
        return rc;
    return ParseAutoGroupKinds(value, m_kinds);
}

int32_t CmdAutoGroupComponent::Do() {
    using namespace cmd_auto_group_component;
    DataModelFactory *factory = GetFactory();
    ModCompPtr modules;
    // Without a factory, document or component module there is nothing to group, and that counts
    // as success.
    if (!factory || !m_document || !modules)
        return 0;
    ClientComponentMgr components(factory);
    // The document's components into the cache that the selections run over.
    {
        ZTObjArr loaded;
        ZTDiscard(components.SelectDocumentComponents(m_document->GetDvfKey(), loaded),
                  "the selections find what could be loaded");
    }
    ZTObjArr elements;
    if (const int32_t rc = ClientElementMgr(factory).SelectDocumentElements(m_document->GetDvfKey(), elements))
        return rc;
    const IxUIDRef target = GetTarget();
    for (int32_t e = 0; e < elements.GetCount(); ++e) {
        const proKeyObj element = *static_cast<const proKeyObj *>(elements.GetAt(e));
        for (int16_t kind = 0; kind <= kLastKind; ++kind) {
            if (m_kinds.Find(kind) < 0)
                continue;
            for (const int32_t global : {1, 0}) {
                ZTObjArr keys;
                if (const int32_t rc = components.SelectComponents(ProAndTypeSelector(factory, element, kind, global),
                                                                   keys, 0, 0))
                    return rc;
                // A single component has no partner to be grouped with.
                if (keys.GetCount() < 2)
                    continue;
                int32_t result = 0;
                // The two vectors run in parallel: tops[i] holds the items of candidates[i].
                // AutoGroupSets returns indexes into the candidates that are used on tops below,
                // so an entry must be added to both or to neither.
                std::vector<AutoGroupCandidate> candidates;
                std::vector<std::vector<IxUIDRef>> tops;
                for (int32_t k = 0; k < keys.GetCount(); ++k) {
                    const komKeyObj key = *static_cast<const komKeyObj *>(keys.GetAt(k));
                    LComponent *component = components.FindComponent(key, 0);
                    // Left out are components that can no longer be found, those IsKindOneUnlinked
                    // reports, those whose komplas is not 1 and those that belong to another
                    // document key.
                    if (!component || component->IsKindOneUnlinked() || component->GetData().komplas != 1 ||
                        component->GetData().komdokkeyi != m_document->GetDokKeyValue())
                        continue;
                    DocComponent placed;
                    if (modules->FindDocComponent(target, key, placed, 0) != 1 || placed.PageItems.GetCount() == 0)
                        continue;
                    // Each item, or the outermost group around it when that group holds this
                    // component's items only.
                    IxUIDRefList top;
                    // Also set when the check itself fails, so a component whose group cannot be
                    // examined is left out rather than grouped along with strangers.
                    bool foreign = false;
                    for (int32_t i = 0; i < placed.PageItems.GetCount() && !foreign; ++i) {
                        const IxUIDRef &item = *placed.PageItems.GetAt(i);
                        IxUIDRefList groups;
                        IxLayObjUtils::GetEnclosingGroups(item, groups);
                        IxUIDRef outer = item;
                        if (groups.GetCount() > 0) {
                            // The last entry of the list is taken as the outermost group.
                            outer = *groups.GetAt(groups.GetCount() - 1);
                            IxUIDRefList members;
                            // The group is expanded to its members so that the components behind
                            // them can be compared with this one.
                            IxLayObjUtils::ExpandItem(outer, members, 1);
                            ZTObjArr layoutKeys, textKeys;
                            if (modules->CollectComponentKeysOfItems(members, &layoutKeys, &textKeys) != 0)
                                foreign = true;
                            // Both layout and text components count as strangers. Only komkeyi is
                            // compared, so another variant of the same component is none.
                            for (const ZTObjArr *found : {&layoutKeys, &textKeys})
                                for (int32_t f = 0; f < found->GetCount(); ++f)
                                    if (static_cast<const komKeyObj *>(found->GetAt(f))->komkeyi != key.komkeyi)
                                        foreign = true;
                        }
                        // Several items inside one group lead to the same outer item, which is
                        // kept once: three items of one group give one entry in top.
                        if (top.Find(outer) < 0 && top.Add(outer) != 0)
                            foreign = true;
                    }
                    if (foreign)
                        continue;
                    AutoGroupCandidate candidate;
                    // The first outer item sets the layer and position that the component's other
                    // outer items have to match.
                    ZTWString layerName;
                    ZTDiscard(IxLayObjUtils::GetItemLayer(*top.GetAt(0), candidate.layer, layerName),
                              "an item without a layer compares by its cleared handle");
                    const int32_t position = PositionOf(*top.GetAt(0));
                    bool together = true;
                    // Starts at the second item and ends at the first mismatch. A component spread
                    // over two layers or positions is dropped below, because it has no single
                    // place to compare with others.
                    for (int32_t i = 1; i < top.GetCount() && together; ++i) {
                        IxUIDRef layer;
                        ZTDiscard(IxLayObjUtils::GetItemLayer(*top.GetAt(i), layer, layerName),
                                  "an item without a layer compares by its cleared handle");
                        together = layer == candidate.layer && PositionOf(*top.GetAt(i)) == position;
                    }
                    if (!together)
                        continue;
                    // Name and link both go along with the kind, so AutoGroupSets has what it
                    // needs for comparing by name as well as by image key.
                    candidate.component = key.komkeyi;
                    candidate.element = element.prokeyi;
                    candidate.name = component->GetName();
                    candidate.link = component->GetData().komlf1i;
                    candidates.push_back(candidate);
                    tops.emplace_back();
                    for (int32_t t = 0; t < top.GetCount(); ++t)
                        tops.back().push_back(*top.GetAt(t));
                }
                for (const std::vector<size_t> &set : AutoGroupSets(candidates, kind)) {
                    IxUIDRefList items;
                    // Outer items of the whole set are gathered into one list without duplicates,
                    // as two components may bring the same item.
                    for (size_t i : set)
                        for (const IxUIDRef &item : tops[i])
                            if (items.Find(item) < 0 && items.Add(item) != 0)
                                return ZTErr::ALLOCERR;
                    result = IxLayObjUtils::GroupItems(items, nullptr);
                }
                // The last grouping of this element, kind and scope decides.
                if (result)
                    return result;
            }
        }
    }
    return 0;
}
