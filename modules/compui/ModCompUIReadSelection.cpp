// Reading page items the layout artist built by hand into a new component of an element.
#include "app/contracts/IModComp.h"
#include "app/core/ModCompPtr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "managers/objects/Document.h"
#include "modules/compcmds/CmdReadCompFromDoc.h"
#include "modules/compui/MakingCommandRun.h"
#include "modules/compui/ModCompUI.h"

#include <new>

int32_t ModCompUI::ReadSelectionAsComponent(const IxUIDRef &target, Document &document, const komData &row,
                                            ZTObjArr *created, int32_t checkForeignImages, int32_t update) {
    ModCompPtr comp;
    IxUIDRefList items;
    if (!comp || IxLayoutUtils::GetSelection(&items, 0) == 0 || items.GetCount() == 0)
        return 0;
    // Items of placed components and of master pages never go into a new component.
    if (!comp->RemoveComponentItems(items, 1, 1) || items.GetCount() == 0)
        return 0;
    return ReadComponentFromItems(target, items, document, row, created, checkForeignImages, update);
}

int32_t ModCompUI::ReadComponentFromItems(const IxUIDRef &target, const IxUIDRefList &items, Document &document,
                                          const komData &row, ZTObjArr *created, int32_t checkForeignImages,
                                          int32_t update, int32_t showDialog) {
    auto *command = new (std::nothrow) CmdReadCompFromDoc(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(&document);
    command->SetRow(row);
    command->SetCheckForeignImages(checkForeignImages);
    command->SetUpdateMode(update);
    // Reading a placed component back keeps its row; a new one is asked for in the dialog.
    command->SetShowDialog(showDialog >= 0 ? showDialog : (update ? 0 : 1));
    if (const int32_t rc = command->SetItems(items)) {
        delete command;
        return rc;
    }
    return RunMakingCommand(target, command, created, false);
}
