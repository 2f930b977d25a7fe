#include "modules/compui/ModCompUI.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Document.h"
#include "datamodel/dvfData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdMakeComp.h"
#include "modules/compui/MakingCommandRun.h"

#include <new>

int32_t ModCompUI::MakeComponentFromLayout(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                           const komData &row, const IxLayObj *layout, const ZTBitMapRef &thumbnail,
                                           int32_t placement, ZTObjArr *created, int32_t first) {
    // The callers' placement is for the placing step that follows; making knows no placement.
    (void)placement;
    ZTUnknown *factory = document.GetFactory();
    if (!ClientElementMgr(factory).FindElement(element, 0))
        return 0;
    // Templates belong to a document template: a copy takes the one of this document's template
    // that is named like the copied component's.
    const int32_t templateKey =
        row.komkeyi != 0
            ? ClientCompTemplateMgr(factory).FindSameNamedTemplate(row.komkeyi, document.GetVgbKey().vgbkeyi)
            : 0;
    auto *command = new (std::nothrow) CmdMakeComp(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(&document);
    command->SetElement(element);
    command->SetRow(row);
    command->SetTemplateKey(templateKey);
    // Only a local row is made again for a further variant under its own key.
    command->SetNewCopy(row.komkavkeyi == 0 || first ? 1 : 0);
    command->SetThumbnail(thumbnail);
    if (layout)
        if (const int32_t rc = command->SetLayout(*layout)) {
            delete command;
            return rc;
        }
    return RunMakingCommand(target, command, created, true);
}

int32_t ModCompUI::MakeComponentInDocument(const IxUIDRef &target, const dvfKeyObj &variantFile,
                                           const proKeyObj &element, const komData &row, const IxLayObj *layout,
                                           const ZTBitMapRef &thumbnail, int32_t option, ZTObjArr *created) {
    // The make command knows no further option: the row and its variant say what is made.
    (void)option;
    DataModelFactory *factory = Factory();
    Document *document = DocumentMgr(factory).FindDocument(variantFile);
    if (!document || !ClientElementMgr(factory).FindElement(element, 0))
        return 0;
    auto *command = new (std::nothrow) CmdMakeComp(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(document);
    command->SetElement(element);
    command->SetRow(row);
    command->SetThumbnail(thumbnail);
    if (layout)
        if (const int32_t rc = command->SetLayout(*layout)) {
            delete command;
            return rc;
        }
    return RunMakingCommand(target, command, created, true);
}
