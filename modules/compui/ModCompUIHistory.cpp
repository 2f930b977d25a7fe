// The component history of the element list: the copy chain of one component in its dialog, and
// the copy origins of the front document's components as their predecessor texts.
#include "app/core/FrontDocumentSeam.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/KomPredecessorInfoArr.h"
#include "modules/compui/DlgComponentHistory.h"
#include "modules/compui/ModCompUI.h"

#include <memory>
#include <new>

// Loading, dialog creation and the modal run share one result code, so whichever step fails first
// skips the rest and ends in the single alert below.
void ModCompUI::ShowComponentHistory(const IxUIDRef &, const proKeyObj &element, const komKeyObj &component) {
    DataModelFactory *factory = Factory();
    if (!factory)
        return;
    KomPredecessorInfoArr records;
    int32_t rc = ClientKomMgr(factory).LoadPredecessorChain(element, component, records);
    if (rc == 0) {
        // The non-throwing allocation yields null on failure, which becomes an error code here
        // instead of an exception.
        std::unique_ptr<DlgComponentHistory> dialog(new (std::nothrow) DlgComponentHistory);
        rc = dialog ? dialog->SetHistory(records) : ZTErr::ALLOCERR;
        if (rc == 0)
            rc = dialog->DoModal();
    }
    if (rc)
        IxErrorAlert(rc);
}

// Copies the origin texts from the database records onto the loaded components. A failure partway
// stops the loop, but components already handled keep their new texts.
void ModCompUI::LoadPredecessorInfo() {
    DataModelFactory *factory = Factory();
    if (!factory)
        return;
    ZTObjArr elements;
    int32_t rc = 0;
    // Without a front document the element list stays empty and the result stays 0, so the query
    // below still runs, with no elements.
    if (Document *document = GetFrontDocDbContext(factory))
        rc = document->LoadElements(elements);
    KomPredecessorInfoArr records;
    if (rc == 0)
        rc = ClientKomMgr(factory).LoadPredecessorInfos(elements, records);
    ClientComponentMgr components(factory);
    // Testing the result in the loop condition keeps the first error for the alert; a later
    // success cannot overwrite it.
    for (int32_t i = 0; rc == 0 && i < records.GetCount(); ++i) {
        const KomPredecessorInfo &record = records.GetAt(i);
        // A component that is not loaded is passed over.
        if (LComponent *component = components.FindComponent(record.component, 0))
            rc = component->SetPredecessorInfo(record.elementVariant, record.catalogName, record.elementName,
                                               record.componentName);
    }
    if (rc)
        IxErrorAlert(rc);
}
