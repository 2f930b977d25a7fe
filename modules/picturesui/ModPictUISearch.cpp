// The image search the browser starts: the criteria it hands over are kept here, the search runs
// on the connector of the edition.
#include "modules/picturesui/ModPictUI.h"

#include "app/core/AppErrHand.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "ix/core/IxAlert.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientDunkaVLMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/contracts/IModPict.h"
#include "modules/pictures/PictDialogHooks.h"
#include "modules/pictures/connectors/DunkaPictCon2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

#include <string>

namespace mod_pict_ui_search {

constexpr int16_t kDunkaEdition = 4;
constexpr int32_t kNothingFoundText = 0x6036E;

IModPict *PicturesModule() {
    ModPictPtr handle;
    return handle.Get();
}

void WriteLog(IModuleApp *app, const std::string &line) {
    if (AppErrHand *handler = app ? app->GetErrorHandler() : nullptr)
        ZTDiscard(handler->WriteLogA(ZTString(line.c_str())), "a log line that cannot be written changes nothing");
}

} // namespace mod_pict_ui_search

using namespace mod_pict_ui_search;

int32_t ModPictUI::SetSearchCriteria(const ZTObjArr &criteria) {
    return m_searchCriteria.CopyFrom(criteria);
}

int32_t ModPictUI::SearchImages(ZTKeyArr &keys) {
    keys.FreeBlock();
    IModuleApp *app = GetApp();
    WriteLog(app, "Start Image search");
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    const bool dunka = factory && CentralConfig(factory).IsCustomer(kDunkaEdition) != 0;
    const int32_t rc = dunka ? SearchImagesDunka(keys) : SearchImagesStandard(keys);
    WriteLog(app, "Image search found " + std::to_string(keys.GetCount()) + " entries");
    if (keys.GetCount() == 0)
        ZTDiscard(IxModalAlert(GetTextById(kNothingFoundText), IxAlertOk, 0, 1), "OK is the only answer");
    return rc;
}

int32_t ModPictUI::SearchImagesStandard(ZTKeyArr &keys) {
    keys.FreeBlock();
    IModPict *pictures = mod_pict_ui_search::PicturesModule();
    auto *standard = pictures ? dynamic_cast<ZentPictCon2 *>(pictures->GetPictCon()) : nullptr;
    if (!standard)
        return 0;
    return standard->RunAssetSearch(m_searchCriteria, keys);
}

int32_t ModPictUI::SearchImagesDunka(ZTKeyArr &keys) {
    keys.FreeBlock();
    IModPict *pictures = mod_pict_ui_search::PicturesModule();
    DunkaPictCon2 *dunka = pictures ? pictures->GetCustomerConnector() : nullptr;
    if (!dunka)
        return 0;
    const auto run = DlgSearchImageDunkaSlot.Get().run;
    if (!run)
        return ZTErr::ALLOCERR;
    DunkaSearchData &data = dunka->GetSearchData();
    int32_t ended = 0;
    if (const int32_t rc = run(data, dunka->GetFirstAttributeTypes(), ended))
        return rc;
    if (ended == DlgSearchImageDunkaHook::kCancel)
        return ZTErr::CMDCANC;
    if (ended != DlgSearchImageDunkaHook::kOk)
        return 0;
    // The front document's catalogue type names the VL the search is narrowed to.
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    // The database document's catalogue type, else its variant group's.
    ktyKeyObj catalogType;
    if (factory && GetFrontKtyKey(factory, catalogType) == 1 && catalogType.ktykeyi != 0)
        data.SetVL(ClientDunkaVLMgr(factory).GetVLKeyOfCatalogType(catalogType).mvlvlid);
    return dunka->GetSelectedPics(keys);
}
