// The placing operations of the interactive components module that make new components first:
// each refuses a locked layer before anything changes and runs its command as one undo step.
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/core/ModConfigPtr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/lvaData.h"
#include "datamodel/proData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Document.h"
#include "modules/compcmds/CmdPutLogoVariantIntoDoc.h"
#include "modules/compui/ModCompUI.h"

#include <new>

int32_t ModCompUI::IsSettingsDialogShown() {
    ModConfigPtr config;
    const ConfigData *data = config ? config->GetConfigData() : nullptr;
    return data ? data->ShowCompSettingDlg : 1;
}

int32_t ModCompUI::PutLogoVariantIntoDoc(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                         const lvaKeyObj &variant, const ZTRealPoint *position, int32_t place) {
    if (IsActiveLayerLocked(target))
        return IxErr::LOCKED_LAYER;
    auto *command = new (std::nothrow) CmdPutLogoVariantIntoDoc();
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(&document);
    command->SetElement(element);
    command->SetLogoVariant(variant);
    command->SetPlace(place);
    if (position)
        command->SetPosition(*position);
    command->SetShowDialog(IsSettingsDialogShown());
    return IxCmdUtils::ProcessCommand(target, command, 1);
}
