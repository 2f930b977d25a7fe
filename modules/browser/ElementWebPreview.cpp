// The element module's request of a web preview for the web-template list palette.
#include "modules/browser/ModElement.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "managers/proxies/WebPreviewMgr.h"
#include "managers/registry/DataModelFactory.h"

int32_t ModElement::RequestWebPreview(const ZTWString &templateName, const ZTObjArr &elements) {
    // The service shows the preview itself; the addresses it answers are of no further use here.
    LBArray2 addresses;
    return WebPreviewMgr(Factory()).GetPreviewURLs(templateName, elements, addresses);
}
