// The element list's deletion of elements, run as the undoable element command.
#include "modules/elementdata/ModEleArtData.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/proData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "modules/elementdata/CmdActivateElement.h"

#include <new>

int32_t ModEleArtData::DeleteElements(const IxUIDRef &document, int32_t, const ZTObjArr &rows, int32_t allVariants,
                                      int32_t permanently) {
    Document *dbDocument = DbDocument(document);
    if (!dbDocument)
        return 0;
    ZTObjArr keys;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const proData *>(rows.GetAt(i)))
            rc = keys.Add(proKeyObj(row->prokeyi, row->prokavkeyi));
    if (rc != 0)
        return rc;
    auto *command = new (std::nothrow) CmdActivateElement(GetApp(), dbDocument, 0);
    if (!command)
        return ZTErr::ALLOCERR;
    if (const int32_t set = command->SetElements(keys, allVariants, permanently)) {
        delete command;
        return set;
    }
    return IxCmdUtils::ProcessCommand(document, command, 1);
}
