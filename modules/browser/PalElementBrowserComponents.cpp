// The element search palette's component actions that hand the selected components on: placing
// them into the front document through the components' interface module.
#include "modules/browser/PalElementBrowser.h"

#include "app/contracts/IModCompUI.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/registry/DataModelFactory.h"

int32_t PalElementBrowser::PlaceSelectedComponents(const ZTObjArr &components) {
    ModCompUIPtr module;
    if (!module)
        return ZTErr::ALLOCERR;
    DataModelFactory *factory = m_impl.GetDataModelFactory();
    Document *document = factory ? GetFrontDocDbContext(factory) : nullptr;
    IxUIDRef front;
    if (!document || !IxDocUtils::GetFrontDocument(front) || components.GetCount() == 0)
        return 0;
    return module->PlaceComponents(front, *document, components, nullptr);
}
