/*
 * Do turns one element into an ordered list of component keys and hands it to a nested
 * CmdUpdateComps, which does the updating. SelectElementComponents builds that list by collecting
 * candidates, filtering them by layer and asset, and sorting them. The overflow count comes back
 * the other way, through a local total into the member and then into the caller's count.
 */
#include "modules/compcmds/CmdUpdateElemComps.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "managers/objects/CompLayerSelector.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdUpdateComps.h"
#include "modules/compcmds/ComponentKinds.h"

#include <algorithm>
#include <new>
#include <vector>

namespace cmd_update_elem_comps {

constexpr int32_t kTextId = 5;
constexpr int32_t kNumber = 37;

} // namespace cmd_update_elem_comps

CmdUpdateElemComps::CmdUpdateElemComps(IModuleApp *app)
    : CompCommand(app, cmd_update_elem_comps::kTextId, cmd_update_elem_comps::kNumber) {
    m_element.Clear();
}

// The keys are reset first, so nothing from an earlier call remains in them. When adding a key
// fails, the list may hold only the first part of the result, so it is usable only after a return
// of 0.
int32_t CmdUpdateElemComps::SelectElementComponents(DataModelFactory *factory, const Document *document,
                                                    const proKeyObj &element, int32_t assetFilter, ZTObjArr &keys) {
    keys.Reset(0);
    ClientComponentMgr manager(factory);
    ZTKeyArr variants;
    // An element of variant 7 is searched with 7 and 0, an element of variant 0 with 0 alone, so
    // that 0 is not added twice.
    if (const int32_t rc = variants.Add(element.prokavkeyi))
        return rc;
    // Global components of the element stand in every variant.
    if (element.prokavkeyi != 0)
        if (const int32_t rc = variants.Add(0))
            return rc;
    ZTObjArr candidates;
    if (const int32_t rc =
            manager.SelectComponents(ComponentSelector(factory, element.prokeyi, variants), candidates, 0, 0))
        return rc;
    const CompLayerSelector layers(factory, document, element, 0);
    std::vector<LComponent *> chosen;
    for (int32_t i = 0; i < candidates.GetCount(); ++i) {
        LComponent *component = manager.FindComponent(*static_cast<komKeyObj *>(candidates.GetAt(i)), 0);
        if (!component || !layers.Match(component))
            continue;
        const komData &row = component->GetData();
        // Only asset rows with komlf1i set are dropped, and only under the filter; other kinds
        // pass whatever their komlf1i holds.
        if (assetFilter && row.komtyps == CompKind::Asset && row.komlf1i != 0)
            continue;
        chosen.push_back(component);
    }
    // The sort is stable, so components that the layer comparison ranks as equal keep the order in
    // which the manager selected them.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [&layers](const LComponent *a, const LComponent *b) { return layers.Compare(a, b) < 0; });
    for (const LComponent *component : chosen)
        if (const int32_t rc = keys.Add(component->GetKey()))
            return rc;
    return 0;
}

int32_t CmdUpdateElemComps::Do() {
    // Reset before anything can fail, so GetOverflowTotal gives 0 after a failed run and not the
    // count of the run before.
    m_overflowTotal = 0;
    ZTObjArr keys;
    // An empty list is no reason to stop: the nested command is created and run with it as well.
    if (const int32_t rc = SelectElementComponents(GetFactory(), m_document, m_element, m_assetFilter, keys))
        return rc;
    CmdUpdateComps *update = nullptr;
    if (const int32_t rc = CmdUpdateComps::Create(GetApp(), m_document, keys, m_progress, update))
        return rc;
    // The element's layout changed: each of its components is laid out again.
    update->SetForce(1);
    update->SetUpdateFields(1);
    update->SetResolveOverflow(m_resolveOverflow);
    update->SetCountOverflow(m_countOverflow);
    update->SetNoOrderCheck(m_noOrderCheck);
    int32_t total = 0;
    update->SetOverflowTotalOut(&total);
    int32_t *out = m_overflowTotalOut;
    // The caller's count lives only through its own run.
    m_overflowTotalOut = nullptr;
    // On an error the caller's count is left unwritten, and its pointer is already dropped, so it
    // has to be set again before another Do.
    if (const int32_t rc = RunNested(GetTarget(), update))
        return rc;
    m_overflowTotal = total;
    if (out)
        *out = total;
    return 0;
}
