// The pictures module's answer to the document check.
#include "modules/pictures/ModPict.h"

#include "app/core/DocumentCheck.h"
#include "app/core/Log.h"
#include "app/core/LogKind.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/ImageCheck.h"
#include "modules/pictures/PictFunctions.h"

#include <new>


// Runs the image rules of the document check on one document, and logs that a placed image has
// been updated. CheckDocument settles the keys first, lets an ImageCheck take its rules, fetches
// scale limits only if those rules need them, and then runs it. LogImageUpdated gathers names and
// keys into one entry and hands that to the log manager. Both reach the data through the
// application's factory and pass on the error code of a failed call.
int32_t ModPict::CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    ImageCheck::Keys keys;
    // A document counts as known only with a nonzero file key; otherwise the template is tried. If
    // neither is found, the keys keep their defaults and the check still runs.
    if (Document *known = factory ? GetDocDbContext(factory, document) : nullptr;
        known && known->GetDvfKey().dvfkeyi != 0) {
        keys.file = known->GetDvfKey().dvfkeyi;
        keys.templ = known->GetVgbKey().vgbkeyi;
        keys.known = true;
    } else if (DocTemplate *templ = factory ? LoadVgbOfObject(factory, document) : nullptr) {
        // A template document files its entries under the template, without a variant file.
        keys.templ = templ->GetKey().vgbkeyi;
        keys.known = true;
    }
    ImageCheck check(GetPictCon(), factory, keys);
    // The rules must be set before the scale question below is asked. When SetRules refuses, the
    // method ends with 0 and results stays untouched.
    if (!check.SetRules(ruleIds))
        return 0;
    if (check.NeedsScaleLimits() && factory) {
        ZTWConfig *central = nullptr;
        // A failed read of the configuration ends the check before any rule has run.
        if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0))
            return rc;
        int32_t minScale = 0, maxScale = 0;
        if (central) {
            central->SetSectionA("Images", 0);
            central->GetLong("MinScale", minScale, 0);
            central->GetLong("MaxScale", maxScale, 0);
        }
        // Without a central section both limits are passed as 0, so a check that needs limits is
        // still given a pair.
        check.SetScaleLimits(minScale, maxScale);
    }
    return check.Run(document, results);
}

int32_t ModPict::LogImageUpdated(const IxUIDRef &document, int32_t imageKey, const komKeyObj &component,
                                 int32_t dvfKey, int32_t messageId) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    // The check log is on unless the central configuration switches the open check off.
    ZTWConfig *central = nullptr;
    // Only a section that was read and says no stops the entry; a failed read or a null section
    // lets logging go on.
    if (ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) == 0 && central &&
        !DocumentCheck::IsWanted(*central, DocumentCheck::kAfterOpen))
        return 0;
    vgbKeyObj templ;
    if (dvfKey != 0)
        if (const Document *file = DocumentMgr(factory).FindDocument(dvfKeyObj(dvfKey)))
            templ = file->GetVgbKey();
    kavKeyObj variant;
    ZTDiscard(GetDocVariantKavKey(factory, document, variant), "without a variant the element is not read");
    ZTWString object;
    if (const int32_t rc = PictGetImageNames(imageKey, object, nullptr))
        return rc;
    proKeyObj element;
    if (component.komkeyi != 0)
        if (const LComponent *placed = ClientComponentMgr(factory).FindComponent(component, 0)) {
            // The element key is kept for the entry even if no element is found under it; only the
            // component text is then left out.
            element = proKeyObj(placed->GetData().komprokeyi, variant.kavkeyi);
            if (const Element *read = ClientElementMgr(factory).FindElement(element, 0)) {
                object += u"; ";
                object += image_check::TextOr(image_check::kComponentText, u"Component");
                object += u" ";
                object += image_check::ComponentOfElement(*placed, *read);
            }
        }
    auto *entry = new (std::nothrow) Log(factory, dvfKeyObj(dvfKey), templ);
    if (!entry)
        return ZTErr::ALLOCERR;
    entry->kind = LogKindComponentImage;
    entry->category = image_check::TextOr(image_check::kAssetText, u"Asset");
    entry->objectText = object;
    // Only kImageUpdatedText has a fallback wording here; another message without a text of its
    // own is logged empty.
    entry->message =
        image_check::TextOr(messageId, messageId == kImageUpdatedText ? u"The asset has been updated." : u"");
    entry->value1 = imageKey;
    entry->componentKey = component;
    entry->elementKey = element;
    // The log manager takes the entry over only on success, so after a failure it is deleted here.
    if (const int32_t rc = LogMgr(factory).AddLogEntryNoKey(entry)) {
        delete entry;
        return rc;
    }
    return 0;
}
