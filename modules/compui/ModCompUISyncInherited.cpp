// Components of a non-master catalogue variant brought up to date from their master variant's
// copies, then their placement in the target document made to match the master copy's.
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCompInheritanceMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compui/ModCompUI.h"

#include <map>
#include <vector>

// Updates variant components from the copies in their master variant and then aligns their
// placement in the given document. A first pass finds the master variant of each element, a second
// pairs each component with its master copy and sorts the pairs, and a third inherits and places
// or unplaces them one by one. The order matters because the placing calls run in the sorted
// sequence. The first error ends the run, and entries handled before it keep their changes.
int32_t ModCompUI::SyncInheritedComponents(const IxUIDRef &target, Document *document, const ZTObjArr &components) {
    DataModelFactory *factory = Factory();
    if (components.GetCount() == 0 || !factory || !document || CentralConfig(factory).GetComponentInheritance() == 0)
        return 0;
    ClientComponentMgr manager(factory);
    ClientCompInheritanceMgr inheritance(factory);
    struct Entry {
        komKeyObj key;
        int32_t master = 0;
        int32_t order = 0;
    };
    std::map<int32_t, int32_t> masters;
    std::vector<Entry> keys;
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i));
        // Entries that are not component keys, have variant 0 or cannot be found are skipped
        // without an error.
        LComponent *component = key && key->komkavkeyi != 0 ? manager.FindComponent(*key, 0) : nullptr;
        if (!component)
            continue;
        const int32_t element = component->GetData().komprokeyi;
        if (masters.count(element) == 0) {
            proKeyObj master;
            if (const int32_t rc = inheritance.FindMasterElement(proKeyObj(element, key->komkavkeyi), master))
                return rc;
            // Only a real master is remembered. An element without one has no map entry, so the
            // second pass drops its components.
            if (master.prokavkeyi != 0)
                masters[element] = master.prokavkeyi;
        }
        keys.push_back(Entry{*key});
    }
    std::vector<Entry> ordered;
    for (Entry &entry : keys) {
        LComponent *component = manager.FindComponent(entry.key, 0);
        const auto found = masters.find(component->GetData().komprokeyi);
        if (found == masters.end())
            continue;
        // The master copy has the same component number and differs only in the variant part of
        // the key.
        LComponent *copy = manager.FindComponent(komKeyObj(entry.key.komkeyi, found->second), 0);
        if (!copy)
            continue;
        entry.master = found->second;
        entry.order = copy->GetOrder(found->second);
        // Descending master order; equal orders keep their arrival.
        auto at = ordered.begin();
        // Orders arriving as 5, 9, 5 end up as 9, 5, 5: the 9 goes in front, and the last 5 walks
        // past both before it is inserted. Using > here would put later equals first.
        while (at != ordered.end() && at->order >= entry.order)
            ++at;
        ordered.insert(at, entry);
    }
    const int32_t here = document->GetDokKeyValue();
    for (const Entry &entry : ordered) {
        // This component already is the master copy, so there is nothing to inherit.
        if (entry.master == entry.key.komkavkeyi)
            continue;
        // Looked up afresh because earlier rounds have already run updates and placings; a pair
        // that is no longer complete is passed over.
        LComponent *component = manager.FindComponent(entry.key, 0);
        LComponent *copy = manager.FindComponent(komKeyObj(entry.key.komkeyi, entry.master), 0);
        if (!component || !copy)
            continue;
        // Taken before the update, which gives the component the master copy's document.
        const int32_t placed = component->GetData().komdokkeyi;
        const int32_t masterPlaced = copy->GetData().komdokkeyi;
        // Also read before the update. It holds back both branches that place, but not the one
        // that only removes.
        const bool unlinked = component->IsKindOneUnlinked();
        ZTObjArr one;
        int32_t rc = one.Add(entry.key);
        if (rc == 0)
            rc = inheritance.InheritComponents(one, kavKeyObj(entry.master), 1);
        // With here 7: placed 7 and master 0 removes the component, placed 0 and master 7 places
        // it, and 7 for both removes and places it again. A component placed in another document,
        // say 9, fits no branch and stays where it is, and a document key of 0 rules out all
        // three.
        if (rc == 0 && masterPlaced == 0 && placed == here && here != 0)
            rc = UnplaceComponent(target, *document, entry.key);
        else if (rc == 0 && placed == 0 && masterPlaced == here && here != 0 && !unlinked)
            rc = PlaceComponents(target, *document, one, nullptr);
        else if (rc == 0 && placed == here && masterPlaced == here && here != 0 && !unlinked) {
            // The old placement has to go before the new one is made, and a failed removal
            // prevents the placing.
            rc = UnplaceComponent(target, *document, entry.key);
            if (rc == 0)
                rc = PlaceComponents(target, *document, one, nullptr);
        }
        if (rc != 0)
            return rc;
    }
    return 0;
}
