/*
 * Runs the command that updates the order of the components for one page item, then refreshes that
 * item's document. The command needs its document and its box before it is processed, and the
 * refresh follows only when it succeeded. Without a document behind the target the result is 0.
 */
#include "app/core/FrontDocumentSeam.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "modules/compcmds/CmdUpdateCompsOrder.h"
#include "modules/compui/ModCompUI.h"

#include <new>

int32_t ModCompUI::UpdateComponentOrder(const IxUIDRef &target, const IxUIDRef &item) {
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    DataModelFactory *factory = Factory();
    Document *document = factory && routines.getDocDbContext ? routines.getDocDbContext(factory, target) : nullptr;
    if (!document)
        return 0;
    auto *command = new (std::nothrow) CmdUpdateCompsOrder(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(document);
    // A failed AddBox leaves the command here, so it is deleted before returning.
    if (const int32_t rc = command->AddBox(item)) {
        delete command;
        return rc;
    }
    if (const int32_t rc = IxCmdUtils::ProcessCommand(target, command, 1))
        return rc;
    // The host draws the items in their new order.
    const IxUIDRefList items(item);
    return IxDocUtils::RefreshDocumentOfItems(items);
}
