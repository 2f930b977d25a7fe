// "Execute command": the save preparation, the logo, copy-text, field and overset commands run one
// by one on the front document the way their own modules build them.
#include "app/core/MessageIds.h"
#include "modules/debug/PalDebug.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/IModField.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/core/UIDMessage.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "datamodel/lgoData.h"
#include "managers/objects/Document.h"
#include "modules/checks/CmdEnlargeOversetBoxes.h"
#include "modules/compcmds/CmdUpdateCopytexts.h"
#include "modules/documents/CmdSavePrepDoc.h"
#include "modules/logos/CmdPutLogoIntoDoc.h"
#include "app/core/CmdSetColor2White.h"
#include "app/core/ModCompPtr.h"
#include "ix/core/IxRemoveObjectsCmd.h"
#include "ix/core/IxRepareObjectsCmd.h"
#include "ix/objects/IxTextUtils.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "modules/compcmds/CmdPutCompIntoDoc.h"
#include "modules/compcmds/CmdSaveComp.h"
#include "modules/fields/CmdSaveColorFields.h"

#include <new>

namespace pal_debug {

// The fields' template: the database document's, else the one the front document's template
// slug names (a template document has no database document).
DocTemplate *FieldTemplate(DataModelFactory *factory, const IxUIDRef &front, Document *context) {
    if (context)
        return context->GetTemplate();
    return factory ? LoadVgbOfObject(factory, front) : nullptr;
}

} // namespace pal_debug

using pal_debug::FieldTemplate;

int32_t PalDebug::RunModuleCommand() {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull())
        return 0;
    DataModelFactory *factory = m_app.GetDataModelFactory();
    Document *context = factory ? GetDocDbContext(factory, front) : nullptr;
    switch (m_option) {
    case kOptSavePrepDoc: {
        if (!context)
            return 0;
        // It saves the placed components into the database.
        if (const int32_t refused = CheckWriteRight())
            return refused;
        auto *command = new (std::nothrow) CmdSavePrepDoc(&m_app);
        if (!command)
            return ZTErr::ALLOCERR;
        command->SetDocument(context);
        command->SetProgress(m_app.GetProgressNotifier());
        const int32_t rc = IxCmdUtils::ProcessCommand(front, command, 1);
        // The save's receivers are told whatever the preparation gave; its code comes first.
        UIDMessage saved(MessageIds::kDbDocumentAfterSave, front);
        const int32_t sent = IxMsgUtils::SendDataMessage(MessageIds::kDbDocumentAfterSave, saved, nullptr, ZTWString());
        return rc != 0 ? rc : sent;
    }
    case kOptPutLogoIntoDoc: {
        ModContextPtr current;
        if (!current)
            return 0;
        lvaKeyObj variant;
        current->GetSingleLogoVariant(variant);
        if (variant.lvakeyi == 0)
            return 0;
        // The command takes the variant from the session, which holds a logo's variants only once
        // the logo palette showed them; a logo selected on the page is read here the same way.
        lgoKeyObj logo;
        current->GetLogoKey(logo);
        if (factory && logo.lgokeyi != 0) {
            ZTObjArr read;
            if (const int32_t rc = ClientLogoMgr(factory).GetLogoVariants(logo, read))
                return rc;
        }
        auto *command = new (std::nothrow) CmdPutLogoIntoDoc(factory);
        if (!command)
            return ZTErr::ALLOCERR;
        command->SetVariant(variant);
        return IxCmdUtils::ProcessCommand(front, command, 1);
    }
    case kOptUpdateCopyTexts: {
        if (!context)
            return 0;
        auto *command = new (std::nothrow) CmdUpdateAllCopytexts(&m_app);
        if (!command)
            return ZTErr::ALLOCERR;
        command->SetDocument(context);
        command->SetForce(1);
        command->SetProgress(m_app.GetProgressNotifier());
        return IxCmdUtils::ProcessCommand(front, command, 1);
    }
    case kOptUpdateAllFields: {
        ModFieldPtr fields;
        DocTemplate *templ = FieldTemplate(factory, front, context);
        if ((!context && !templ) || !fields)
            return 0;
        // The field module runs its own command outside the undo history; the host refreshes the
        // document after it.
        const int32_t rc = fields->UpdateAllFieldsOutsideUndo(front, context, templ, m_app.GetProgressNotifier());
        if (rc == 0)
            IxCmdUtils::NotifyDocumentChanged(front);
        return rc;
    }
    case kOptEnlargeOversetBoxes: {
        IxUIDRefList items;
        ZTDiscard(IxLayoutUtils::GetSelection(&items, 1), "an unread selection is empty");
        if (items.GetCount() == 0)
            return 0;
        auto *command = new (std::nothrow) CmdEnlargeOversetBoxes();
        if (!command)
            return ZTErr::ALLOCERR;
        command->SetTolerance(0.1);
        for (int32_t i = 0; i < items.GetCount(); ++i)
            if (const int32_t rc = command->Items().Add(*items.GetAt(i))) {
                delete command;
                return rc;
            }
        return IxCmdUtils::ProcessCommand(front, command, 1);
    }
    case kOptImportPlaceholders: {
        ModFieldPtr fields;
        if (!context || !fields)
            return 0;
        // The placeholders' texts are written into the fields' rows.
        if (const int32_t refused = CheckWriteRight())
            return refused;
        return fields->ImportPlaceholderFields(front, *context, m_app.GetProgressNotifier());
    }
    case kOptSaveComponent:
    case kOptPutCompIntoDoc:
    case kOptUpdateComp:
        return context ? RunComponentCommand(front, *context) : 0;
    case kOptRepairObjects:
        return RunOwnedCommand(front, new (std::nothrow) IxRepareObjectsCmd(), 0);
    case kOptRemoveObjects:
        return RunOwnedCommand(front, new (std::nothrow) IxRemoveObjectsCmd(), 0);
    case kOptUpdateFields: {
        ModFieldPtr fields;
        IxUIDRefList items;
        ZTDiscard(IxLayoutUtils::GetSelection(&items, 1), "an unread selection is empty");
        DocTemplate *templ = FieldTemplate(factory, front, context);
        if ((!context && !templ) || !fields || items.GetCount() == 0)
            return 0;
        // The field module builds and runs the update command within the user's rights, outside
        // the undo history.
        const int32_t rc = fields->UpdateFieldsOutsideUndo(front, context, templ, items);
        if (rc == 0)
            IxCmdUtils::NotifyDocumentChanged(front);
        return rc;
    }
    case kOptSetColor2White: {
        auto *command = new (std::nothrow) CmdSetColor2White(&m_app);
        if (command)
            command->SetFlags(m_item == kItemColor ? CmdSetColor2White::kMode2 : CmdSetColor2White::kMode1);
        const int32_t rc = RunOwnedCommand(front, command, 1);
        // The host redraws the changed items with their document.
        if (rc == 0 && command)
            IxCmdUtils::NotifyDocumentChanged(front);
        return rc;
    }
    case kOptSaveColorFields: {
        ModFieldPtr fields;
        auto *module = fields.Get();
        if (!module)
            return 0;
        // It writes the coloured placeholders into the variant's rows.
        if (const int32_t refused = CheckWriteRight())
            return refused;
        return RunOwnedCommand(front, new (std::nothrow) CmdSaveColorFields(module, front), 1);
    }
    default:
        return 0;
    }
}

int32_t PalDebug::RunOwnedCommand(const IxUIDRef &front, IxCommand *command, int32_t undo) {
    if (!command)
        return ZTErr::ALLOCERR;
    // The command path owns the command from here on.
    return IxCmdUtils::ProcessCommand(front, command, undo);
}

int32_t PalDebug::RunComponentCommand(const IxUIDRef &front, Document &context) {
    DataModelFactory *factory = m_app.GetDataModelFactory();
    IxUIDRefList items;
    ZTDiscard(IxLayoutUtils::GetSelection(&items, 1), "an unread selection is empty");
    if (m_option == kOptPutCompIntoDoc) {
        ModContextPtr current;
        if (!current)
            return 0;
        ZTObjArr keys;
        current->GetComponents(keys);
        const auto *key = keys.GetCount() == 1 ? dynamic_cast<const komKeyObj *>(keys.GetAt(0)) : nullptr;
        if (!key)
            return 0;
        auto *command = new (std::nothrow) CmdPutCompIntoDoc(&m_app);
        if (command) {
            command->SetDocument(&context);
            command->SetComponent(*key);
        }
        return RunOwnedCommand(front, command, 1);
    }
    if (items.GetCount() == 0 || !items.GetAt(0))
        return 0;
    proKeyObj element;
    komKeyObj component;
    if (m_option == kOptUpdateComp) {
        // The component mark at a text selection, else the one the selected items share.
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        const IxUIDRef &first = *items.GetAt(0);
        int32_t found = 0;
        if (items.GetCount() == 1 && IxTextUtils::GetStoryOfFrame(first, story, start, end, length) == 0 &&
            !story.IsNull() && start < end)
            found = GetComponentOfSelection(factory, front, first, element, component, story, start, end);
        else
            found = GetComponentOfItems(factory, front, items, element, component);
        ModCompPtr components;
        if (found != 1 || component.komkeyi == 0 || !components)
            return 0;
        return components->UpdateComponentInDoc(front, &context, component);
    }
    // Saving: the component all selected items carry, found as global, in the document
    // variant's catalogue variant or in the document's own; the first found wins.
    if (GetComponentOfItems(factory, front, items, element, component) != 1 || component.komkeyi == 0)
        return 0;
    if (const int32_t refused = CheckWriteRight())
        return refused;
    ClientComponentMgr components(factory);
    const LComponent *found = nullptr;
    for (const int32_t variant : {0, context.GetVariantKavKeyValue(), context.GetKavKeyValue()})
        if (!found)
            found = components.FindComponent(komKeyObj(component.komkeyi, variant), 0);
    if (!found)
        return 0;
    auto *command = new (std::nothrow) CmdSaveComp(&m_app);
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(&context);
    command->SetComponent(found->GetKey());
    command->SetSwitches(1, 1, 1);
    command->SetSaveTextComponents(1);
    command->SetAssignTextComponents(1);
    if (const int32_t rc = command->SetItems(items)) {
        delete command;
        return rc;
    }
    return RunOwnedCommand(front, command, 1);
}
