/*
 * Do narrows the components of the variant file step by step: unlinked ones drop out first, then
 * those whose stored layout is empty or has no box on the layer, then those found in the document.
 * ReadLayerName supplies the layer, and HasBoxOnLayer tests each layout against it. What is left
 * is recorded through the document one component at a time, and an error ends the run without
 * taking back what was recorded before it.
 */
#include "modules/compcmds/CmdUpdateCorrectionLayerComps.h"

#include "app/contracts/DocComponent.h"
#include "app/core/ModCompPtr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/ComponentLayoutStore.h"

namespace cmd_update_correction_layer_comps {

constexpr int32_t kTextId = 104;
constexpr int32_t kNumber = 108;
// Every kind of page item.
constexpr int32_t kAllItems = -1;

} // namespace cmd_update_correction_layer_comps

CmdUpdateCorrectionLayerComps::CmdUpdateCorrectionLayerComps(IModuleApp *app)
    : CompCommand(app, cmd_update_correction_layer_comps::kTextId, cmd_update_correction_layer_comps::kNumber) {}

// The name is cleared first, so the early returns of 0 leave it empty, and Do takes an empty name
// as no layer configured. A missing factory or section is therefore no error; only a failing
// GetSection is passed on.
int32_t CmdUpdateCorrectionLayerComps::ReadLayerName(ZTWString &name) const {
    name = ZTWString();
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0))
        return rc;
    if (!central)
        return 0;
    // Chooses the group the key is read from, so it has to come before GetString.
    central->SetSectionA("Components", 0);
    ZTDiscard(central->GetString("CorrectionLayerName", name, u""), "a missing key reads as empty");
    return 0;
}

int32_t CmdUpdateCorrectionLayerComps::HasBoxOnLayer(const IxLayObj &layout, const ZTWString &layer) {
    const int32_t count = layout.CountPageItems(cmd_update_correction_layer_comps::kAllItems);
    for (int32_t i = 0; i < count; ++i) {
        IxBox box(layout.GetLibType());
        // An item that cannot be read is passed over and not reported. The first match ends the
        // search: with three items and the second one on the layer, the third is not read.
        if (layout.GetPageItemAt(i, box) == 0 && box.GetLayerName() == layer)
            return 1;
    }
    return 0;
}

int32_t CmdUpdateCorrectionLayerComps::Do() {
    const IxUIDRef target = GetTarget();
    if (target.IsNull() || !m_document || !m_document->GetVariantFile() || !m_document->VariantMatchesTemplate())
        return 0;
    ZTWString layer;
    if (const int32_t rc = ReadLayerName(layer))
        return rc;
    // Without this return, an empty name would be compared with the layer names of the boxes.
    if (layer.GetLength() == 0)
        return 0;
    ClientComponentMgr components(GetFactory());
    ZTObjArr keys;
    if (const int32_t rc = components.SelectVariantFileComponents(m_document->GetDvfKey(), keys))
        return rc;
    ModCompPtr module;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const komKeyObj &key = static_cast<const komKeyObj &>(*keys.GetAt(i));
        LComponent *component = components.FindComponent(key, 0);
        if (!component || component->IsKindOneUnlinked())
            continue;
        IxLayObj layout;
        // A layout that cannot be read ends the whole run, while a component that is not found or
        // is unlinked is only skipped.
        if (const int32_t rc = ComponentLayoutStore::ReadStored(*component, layout))
            return rc;
        if (layout.IsEmpty() || !HasBoxOnLayer(layout, layer))
            continue;
        DocComponent placed;
        // Only the result 1 keeps the component out of the recording; any other result lets it
        // through.
        if (module && module->FindDocComponent(target, key, placed, 0) == 1)
            continue;
        // Nothing of it stands in the document to take out: only its placement is recorded.
        if (const int32_t rc = m_document->SetComponentPlaced(key, m_document->GetVariantKavKey(), 0, 0, 0, -1))
            return rc;
    }
    return 0;
}
