#include "modules/compui/ModCompUI.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientElementMgr.h"
#include "modules/compcmds/CmdMakeComp.h"
#include "modules/compui/MakingCommandRun.h"

#include <new>

int32_t ModCompUI::MakeComponentFromLayout(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                           const komData &row, const IxLayObj *layout, const ZTBitMapRef &thumbnail,
                                           int32_t placement, ZTObjArr *created, int32_t first) {
    // The callers' placement is for the placing step that follows; making knows no placement.
    (void)placement;
    if (!ClientElementMgr(document.GetFactory()).FindElement(element, 0))
        return 0;
    auto *command = new (std::nothrow) CmdMakeComp(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(&document);
    command->SetElement(element);
    command->SetRow(row);
    command->SetTemplateKey(row.komkypkeyi);
    command->SetNewCopy(first ? 1 : 0);
    command->SetThumbnail(thumbnail);
    if (layout)
        if (const int32_t rc = command->SetLayout(*layout)) {
            delete command;
            return rc;
        }
    return RunMakingCommand(target, command, created, true);
}
