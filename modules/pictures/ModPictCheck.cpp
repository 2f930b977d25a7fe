// The pictures module's answer to the document check.
#include "modules/pictures/ModPict.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/vgbData.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/ImageCheck.h"

int32_t ModPict::CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) {
    VeskLayoutAppImpl *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    ImageCheck::Keys keys;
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
    if (!check.SetRules(ruleIds))
        return 0;
    if (check.NeedsScaleLimits() && factory) {
        ZTWConfig *central = nullptr;
        if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0))
            return rc;
        int32_t minScale = 0, maxScale = 0;
        if (central) {
            central->SetSectionA("Images", 0);
            central->GetLong("MinScale", minScale, 0);
            central->GetLong("MaxScale", maxScale, 0);
        }
        check.SetScaleLimits(minScale, maxScale);
    }
    return check.Run(document, results);
}
