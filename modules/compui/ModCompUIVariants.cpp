/*
 * Runs the commands that globalize, localize or adapt components of a document. The first two
 * share one template that differs only in the command class, and both adapt entry points go
 * through AdaptComponents, told apart by its split argument. Adapting reads the configuration,
 * settles which components take part, hands them to a CmdSpreadComps and marks the document as
 * modified once the command has succeeded. A non-zero code from a step ends the run and is
 * returned, so 0 means that no step reported a failure.
 */
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "app/contracts/ConfigData.h"
#include "app/core/ModConfigPtr.h"
#include "datamodel/komData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdGlobalizeComps.h"
#include "modules/compcmds/CmdSpreadComps.h"
#include "modules/compui/ModCompUI.h"

#include <new>

namespace mod_comp_ui_variants {

// Control held while starting an adaptation takes the content along (type 6).
constexpr int16_t kContentAdaptType = 6;
constexpr int16_t kAllOfDocument = 1;

// Command must be constructible from the app and offer SetDocument and an AddComponent that
// returns 0 on success. The document is passed by pointer, not copied here.
template <class Command>
int32_t RunScopeChange(IModuleApp *app, const IxUIDRef &target, Document &document, const ZTObjArr &components) {
    auto *command = new (std::nothrow) Command(app);
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(&document);
    // Entries that are not component keys are passed over without an error. The first key the
    // command refuses ends the loop, and the command is deleted unprocessed, so no part of the
    // list is changed.
    for (int32_t i = 0; i < components.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i)))
            if (const int32_t rc = command->AddComponent(*key)) {
                delete command;
                return rc;
            }
    // The command is deleted here only on the paths that never reach ProcessCommand; after this
    // call the pointer is not used again.
    return IxCmdUtils::ProcessCommand(target, command, 1);
}

} // namespace mod_comp_ui_variants

int32_t ModCompUI::GlobalizeComponents(const IxUIDRef &target, Document &document, const ZTObjArr &components) {
    return mod_comp_ui_variants::RunScopeChange<CmdGlobalizeComps>(GetApp(), target, document, components);
}

int32_t ModCompUI::LocalizeComponents(const IxUIDRef &target, Document &document, const ZTObjArr &components) {
    return mod_comp_ui_variants::RunScopeChange<CmdLocalizeComps>(GetApp(), target, document, components);
}

int32_t ModCompUI::AdaptLocalComponents(const IxUIDRef &target, Document &document, const ZTObjArr &components) {
    return AdaptComponents(target, document, components, 0);
}

int32_t ModCompUI::AdaptGlobalComponentsForSplit(const IxUIDRef &target, Document &document,
                                                 const ZTObjArr &components) {
    return AdaptComponents(target, document, components, 1);
}

// With split 0 local components are adapted, with split 1 global ones, and the command is then
// also given the split field name. Without a factory nothing is done and 0 is returned.
int32_t ModCompUI::AdaptComponents(const IxUIDRef &target, Document &document, const ZTObjArr &components,
                                   int32_t split) {
    using namespace mod_comp_ui_variants;
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ZTString splitField;
    if (split) {
        ZTWConfig *section = nullptr;
        if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", section, 0))
            return rc;
        // A missing section is no failure: splitField simply keeps its initial value.
        if (section) {
            section->SetSectionA("Elements", 0);
            section->GetStringA("ElementSplitPrimaryKeyFieldName", splitField, 0, "");
        }
    }
    // These values stand when there is no configuration: flag bits all clear, so the passed
    // components are used, and type 4.
    int16_t flags = 0, type = 4;
    ModConfigPtr config;
    if (const ConfigData *data = config ? config->GetConfigData() : nullptr) {
        flags = data->AdaptComponentFlag;
        type = data->AdaptComponentType;
    }
    // Checked after the configuration so that the held key wins over the configured type; the
    // flags stay as configured.
    if (IxUtils::GetModifierKeys() & ModCompUI::kControlKeys)
        type = kContentAdaptType;

    ZTObjArr chosen;
    // With this bit set the passed components are ignored and the choice is made from the whole
    // document. Flags 3 takes this branch (3 & 1 is 1), flags 2 does not and copies the passed
    // list unfiltered.
    if (flags & kAllOfDocument) {
        ClientComponentMgr manager(factory);
        ZTObjArr all;
        if (const int32_t rc = manager.SelectDocumentComponents(document.GetDvfKey(), all))
            return rc;
        const kavKeyObj own = document.GetVariantKavKey();
        ZTObjArr variants;
        if (const int32_t rc = document.GetKavKeys(variants))
            return rc;
        // Stops at the first variant whose files contain the component, so one placed in several
        // variants is still added once.
        const auto inAnyVariant = [&document, &variants](const komKeyObj &key) {
            for (int32_t v = 0; v < variants.GetCount(); ++v)
                if (document.FindInVariantFiles(key, static_cast<const kavKeyObj *>(variants.GetAt(v))))
                    return true;
            return false;
        };
        for (int32_t i = 0; i < all.GetCount(); ++i) {
            const auto &key = static_cast<const komKeyObj &>(*all.GetAt(i));
            const LComponent *component = manager.FindComponent(key, 0);
            if (!component)
                continue;
            // A variant key of 0 marks a component as global; one with key 12 would be local to
            // that variant.
            const bool global = component->GetData().komkavkeyi == 0;
            // Local ones placed in the document's own variant; for a split, the global ones
            // placed in any of its variants.
            if (split ? (global && inAnyVariant(key))
                      : (!global && document.FindInVariantFiles(key, &own)))
                if (const int32_t rc = chosen.Add(key))
                    return rc;
        }
    } else if (const int32_t rc = chosen.CopyFrom(components)) {
        return rc;
    }
    auto *command = new (std::nothrow) CmdSpreadComps(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = command->SetComponents(chosen)) {
        delete command;
        return rc;
    }
    command->SetDocument(&document);
    command->SetProgress(GetApp() ? GetApp()->GetProgressNotifier() : nullptr);
    command->SetAdapt(flags, type);
    if (split)
        command->SetGlobal(1, splitField);
    // The command is fully set up before this point, because components, flags, type and split
    // field are not touched afterwards.
    const int32_t rc = IxCmdUtils::ProcessCommand(target, command, 1);
    // The other variants' components changed through this document: it is to be saved.
    if (rc == 0)
        IxDocUtils::SetModified(target, 1);
    return rc;
}
