#include "modules/elementdata/ModEleArtData.h"
#include "modules/elementdata/PalPropertyEdit.h"

#include "app/contracts/ConfigData.h"
#include "app/contracts/IPalElementList.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/PalElementListSeam.h"
#include "app/core/PaletteHandles.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxIdleEventManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/elementdata/ModEleArtDataIdleEventReceiver.h"
#include "modules/elementdata/ModEleArtDataMsgEventReceiver.h"

#include <new>

ModEleArtData::ModEleArtData() : ModVeskLayoutBase(kModuleId) {}

ModEleArtData::~ModEleArtData() = default;

int32_t ModEleArtData::IsAutomation() const {
    IModuleApp *app = GetApp();
    return app ? app->GetAutomationMode() : 0;
}

DataModelFactory *ModEleArtData::Factory() const {
    IModuleApp *app = GetApp();
    return app ? app->GetDataModelFactory() : nullptr;
}

int32_t ModEleArtData::Init() {
    // The receivers run in automation mode too: without palettes their updates find nothing.
    return CreateListedReceivers();
}

int32_t ModEleArtData::CreatePalettes() {
    IModuleApp *app = GetApp();
    const PalElementListMakers &makers = PalElementListMakersSlot.Get();
    if (!app || IsAutomation())
        return 0;
    // The window manager owns the palettes from here.
    if (makers.makePalette && !PalElementListPtr()) {
        if (makers.makeInfoPalettes)
            if (const int32_t rc = makers.makeInfoPalettes(*app))
                return rc;
        if (!makers.makePalette(*app))
            return ZTErr::ALLOCERR;
    }
    if (!PalPropertyEditPtr() && !new (std::nothrow) PalPropertyEdit(*app))
        return ZTErr::ALLOCERR;
    return 0;
}

void ModEleArtData::ReadSeparator(ZTWConfig &central) {
    central.SetSectionA("Placeholder", 0);
    ZTWString separator;
    ZTDiscard(central.GetString("DbItemSeparator", separator, u""), "a missing key is empty");
    m_dbItemSeparator = separator.IsEmpty() ? ZTWString(u",") : separator;
}

int32_t ModEleArtData::ReadConfiguration() {
    if (DataModelFactory *factory = Factory()) {
        ZTWConfig *central = nullptr;
        // Unreadable, the separator keeps what it was.
        if (ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) == 0 && central)
            ReadSeparator(*central);
    }
    ZTDiscard(ApplyDisplaySettings(), "always 0");
    if (IPalElementList *palette = FindPalElementList())
        palette->RefreshPalette(1, 0);
    return 0;
}

void ModEleArtData::Logout() {
    if (IPalElementList *palette = FindPalElementList())
        palette->RefreshPalette(1, 0);
    if (const auto reset = PalElementListMakersSlot.Get().resetInfoPalettes)
        reset();
}

int32_t ModEleArtData::ApplyDisplaySettings() {
    int16_t thumbSize = 0;
    int32_t showScripts = 0;
    ModConfigPtr config;
    if (config) {
        if (const ConfigData *data = config->GetConfigData()) {
            thumbSize = data->ThumbSize;
            showScripts = data->ShowScripts;
        }
    }
    if (const auto showInLists = PalElementListMakersSlot.Get().setInfoListsShowScripts)
        showInLists(showScripts);
    IPalElementList *palette = FindPalElementList();
    if (!palette)
        return 0;
    palette->UpdateLinkedOfferColumn();
    palette->SetShowScripts(showScripts);
    // No size (no settings module) leaves the thumbnails as they are.
    if (thumbSize != 0) {
        palette->SetThumbnailSize(thumbSize);
        palette->RefreshPalette(1, 0);
    }
    return 0;
}

ModVeskLayoutBase *MakeModEleArtData() {
    return new (std::nothrow) ModEleArtData;
}
