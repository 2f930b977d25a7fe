#include "modules/elementdata/ModEleArtData.h"

#include "app/core/PalElementListSeam.h"
#include "app/core/PaletteHandles.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxMsgEventManager.h"
#include "modules/elementdata/ModEleArtDataMsgEventReceiver.h"

#include <new>

ModEleArtData::ModEleArtData() : ModVeskLayoutBase(kModuleId) {}

ModEleArtData::~ModEleArtData() = default;

int32_t ModEleArtData::IsAutomation() const {
    VeskLayoutAppImpl *app = GetApp();
    return app ? app->GetAutomationMode() : 0;
}

int32_t ModEleArtData::Init() {
    if (IsAutomation())
        return 0;
    auto *receiver = new (std::nothrow) ModEleArtDataMsgEventReceiver;
    if (!receiver)
        return ZTErr::ALLOCERR;
    if (int32_t rc = 0; !IxMsgEventManager::Adopted(receiver, rc))
        return rc;
    return receiver->SubscribeAll();
}

int32_t ModEleArtData::CreatePalettes() {
    VeskLayoutAppImpl *app = GetApp();
    const PalElementListMakers &makers = PalElementListMakersSlot.Get();
    if (!app || IsAutomation() || !makers.makePalette || PalElementListPtr())
        return 0;
    // The window manager owns the palette from here.
    return makers.makePalette(*app) ? 0 : ZTErr::ALLOCERR;
}

ModVeskLayoutBase *MakeModEleArtData() {
    return new (std::nothrow) ModEleArtData;
}
