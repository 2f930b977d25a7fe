// "Execute command": the save preparation, the logo, copy-text, field and overset commands run one
// by one on the front document the way their own modules build them.
#include "modules/debug/PalDebug.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/IModField.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/core/UIDMessage.h"
#include "app/core/VeskLayoutAppImpl.h"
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
#include "managers/objects/Document.h"
#include "modules/checks/CmdEnlargeOversetBoxes.h"
#include "modules/compcmds/CmdUpdateCopytexts.h"
#include "modules/documents/CmdSavePrepDoc.h"
#include "modules/logos/CmdPutLogoIntoDoc.h"

#include <new>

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
        UIDMessage saved(kMsgDocumentSaved, front);
        const int32_t sent = IxMsgUtils::SendDataMessage(kMsgDocumentSaved, saved, nullptr, ZTWString());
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
        return IxCmdUtils::ProcessCommand(front, command, 1);
    }
    case kOptUpdateAllFields: {
        ModFieldPtr fields;
        if (!context || !fields)
            return 0;
        // The field module runs its own command; the host refreshes the document after it.
        const int32_t rc = fields->UpdateAllFields(front, *context, context->GetTemplate(), 0, 0x7FFFFFFF);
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
    default:
        return 0;
    }
}
