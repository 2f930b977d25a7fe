// The module's start: its message receiver; and the host's clean-up of legacy objects.
#include "modules/documents/ModDoku.h"

#include "base/core/object/ZTErrors.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxRemoveLegacyObjectsCmd.h"
#include "modules/documents/CmdUpdateVgbSettings.h"
#include "ix/objects/IxUIDRef.h"
#include "modules/documents/ModDokuMsgEventReceiver.h"
#include "app/contracts/IModuleApp.h"
#include "datamodel/kvtData.h"
#include "datamodel/vgbData.h"

#include <new>

namespace mod_doku_init {

// The creator code the clean-up names: 'MAHK'.
constexpr int32_t kLegacyCreator = 0x4D41484B;

} // namespace mod_doku_init

using namespace mod_doku_init;

int32_t ModDoku::Init() {
    return CreateListedReceivers();
}

int32_t ModDoku::RunCommand(const IxUIDRef &document, IxCommand *command, int16_t plain) {
    if (!command)
        return ZTErr::ALLOCERR;
    // The command path owns the command from here, also when it cannot run it.
    return IxCmdUtils::ProcessCommand(document, command, plain);
}

int32_t ModDoku::RemoveLegacyObjects(const IxUIDRef &document, int32_t mainVariant) {
    auto *command = new (std::nothrow) IxRemoveLegacyObjectsCmd;
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetCreatorCode(kLegacyCreator);
    command->SetOption1(1);
    command->SetOption2(1);
    command->SetOption3(1);
    command->SetOption4(mainVariant ? 1 : 0);
    command->SetOption5(1);
    return RunCommand(document, command, 1);
}

int32_t ModDoku::UpdateVgbSettings(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                   const kvtKeyObj &variantType, int32_t editTemplate, int32_t applySettings,
                                   int32_t updateStyles) {
    IModuleApp *app = GetApp();
    auto *command = new (std::nothrow) CmdUpdateVgbSettings(app ? app->GetDataModelFactory() : nullptr);
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetTemplate(docTemplate);
    command->SetVariantType(variantType);
    command->SetEditTemplate(editTemplate);
    command->SetApplySettings(applySettings);
    command->SetUpdateStyles(updateStyles);
    // The command path owns the command from here.
    return IxCmdUtils::ProcessCommand(document, command);
}
