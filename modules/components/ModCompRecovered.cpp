// A document restored after an abnormal end keeps its placed components when none of them is
// older than its database row: state flag 8 of the document tells the document update so.
#include "app/contracts/DocComponent.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "datamodel/komData.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/components/ModComp.h"

namespace mod_comp_recovered {

// 1 when a placed component of the table carries a version below its row's komvnrs.
bool AnyOutdated(DataModelFactory *factory, ZTObjHashTable &table) {
    ZTObject *key = nullptr;
    for (ZTObject *entry = table.FirstEntry(&key); entry; entry = table.NextEntry(&key)) {
        const auto *placed = dynamic_cast<const DocComponent *>(entry);
        if (!placed || !factory)
            continue;
        const LComponent *row = ClientComponentMgr(factory).FindComponent(placed->ComponentKey, 0);
        if (row && static_cast<int16_t>(placed->Version) < row->GetData().komvnrs)
            return true;
    }
    return false;
}

} // namespace mod_comp_recovered

int32_t ModComp::HandleRecoveredDocument(const IxUIDRef &document, Document &documentObject) {
    using namespace mod_comp_recovered;
    DataModelFactory *factory = Factory();
    bool outdated = false;
    int32_t rc = 0;
    {
        ZTObjHashTable layouts(101);
        rc = CollectDocComponents(document, layouts);
        outdated = rc == 0 && AnyOutdated(factory, layouts);
    }
    if (rc == 0 && !outdated) {
        ZTObjHashTable texts(101);
        rc = CollectDocTextComponents(document, texts);
        outdated = rc == 0 && AnyOutdated(factory, texts);
    }
    const bool preserve = rc == 0 && !outdated;
    if (preserve)
        documentObject.SetMarked(8, 1); // flag 8: the placed components stay as they are
    if (SubErrHand *errors = SubErrHand::GetInstance()) {
        ZTString line("Recovered document: ");
        line += preserve ? "Preserve components in document" : "Perform regular component update";
        ZTDiscard(errors->WriteLogA(line), "a log line that cannot be written changes nothing");
    }
    return rc;
}
