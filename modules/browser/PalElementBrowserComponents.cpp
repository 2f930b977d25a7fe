// The element search palette's component actions that hand the selected components on: placing
// them into the front document, opening one in a temporary document, and copying them as new
// components of the context's current element.
#include "modules/browser/PalElementBrowser.h"

#include "app/contracts/IModCompUI.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/IModElement.h"
#include "app/contracts/IModTempDocUI.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModElementPtr.h"
#include "app/core/ModTempDocUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/registry/DataModelFactory.h"

int32_t PalElementBrowser::PlaceSelectedComponents(const ZTObjArr &components) {
    // Like every other action, nothing to do without the module that carries it out.
    ModCompUIPtr module;
    if (!module)
        return 0;
    DataModelFactory *factory = m_impl.GetDataModelFactory();
    Document *document = factory ? GetFrontDocDbContext(factory) : nullptr;
    IxUIDRef front;
    if (!document || !IxDocUtils::GetFrontDocument(front) || components.GetCount() == 0)
        return 0;
    return module->PlaceComponents(front, *document, components, nullptr);
}

int32_t PalElementBrowser::EditComponentInTempDoc() {
    ModTempDocUIPtr tempDocs;
    if (!tempDocs || m_selectedComponents.GetCount() != 1)
        return 0;
    ZTObjArr keys;
    if (const int32_t rc = GetSelectedComponentKeys(keys))
        return rc;
    if (keys.GetCount() == 0)
        return 0;
    return tempDocs->OpenComponent(m_currentElement, static_cast<const komKeyObj &>(*keys.GetAt(0)));
}

int32_t PalElementBrowser::CreateNewComponents() {
    DataModelFactory *factory = m_impl.GetDataModelFactory();
    Document *document = factory ? GetFrontDocDbContext(factory) : nullptr;
    IxUIDRef front;
    if (!document || !IxDocUtils::GetFrontDocument(front))
        return 0;
    ModContextPtr context;
    proKeyObj target;
    if (context)
        context->GetSingleProduct(target);
    ModElementPtr elements;
    if (target.prokeyi == 0 || !elements)
        return 0;
    ZTObjArr keys;
    if (const int32_t rc = GetSelectedComponentKeys(keys))
        return rc;
    // One answer to the variants' questions for every copy of this press.
    int32_t copyToAll = -1, placeInAll = -1, rc = 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*keys.GetAt(i));
        ZTObjArr made;
        rc = elements->CopyComponentForElement(front, *document, target, key, key.komkavkeyi != 0 ? 1 : 0, 0, nullptr,
                                               1, made, copyToAll, placeInAll);
    }
    return rc;
}
