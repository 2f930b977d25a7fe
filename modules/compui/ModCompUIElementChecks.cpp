/*
 * Checks whether the loaded variant copies of some components belong to element variants that
 * cannot be found for a target element, stopping at the first such copy.
 */
#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compui/ModCompUI.h"

// A result of 0 also covers a failed variant query, so callers must read the error before trusting
// it.
int32_t ModCompUI::HasVariantsWithoutElement(const proKeyObj &target, const ZTObjArr &components, int32_t &error) {
    error = 0;
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ClientComponentMgr manager(factory);
    ClientElementMgr elements(factory);
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i));
        if (!key)
            continue;
        ZTObjArr copies;
        if ((error = manager.GetComponentVariants(key->komkeyi, copies)) != 0)
            return 0;
        for (int32_t c = 0; c < copies.GetCount(); ++c) {
            const auto &copy = static_cast<const komKeyObj &>(*copies.GetAt(c));
            const LComponent *component = manager.FindComponent(copy, 0);
            if (!component || component->GetData().komkavkeyi == 0)
                continue;
            // The copy's variant replaces the target's own: target element 12 and a copy of
            // variant 3 look up (12, 3).
            if (!elements.FindElement(proKeyObj(target.prokeyi, copy.komkavkeyi), 0))
                return 1;
        }
    }
    return 0;
}
