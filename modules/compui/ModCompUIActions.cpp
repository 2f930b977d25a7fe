// The component actions of the interactive components module: unplacing, selecting and the
// translation status of components.
#include "app/contracts/IModComp.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModCompPtr.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/CmdDeleteCompFromDoc.h"
#include "modules/compcmds/CmdDeleteTextCompFromDoc.h"
#include "modules/compcmds/CmdSelectComps.h"
#include "modules/compui/ModCompUI.h"

#include <new>

int32_t ModCompUI::UnplaceComponent(const IxUIDRef &target, Document &document, const komKeyObj &component) {
    auto *command = new (std::nothrow) CmdDeleteCompFromDoc(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(&document);
    command->SetKeys(component, component);
    return IxCmdUtils::ProcessCommand(target, command, 1);
}

int32_t ModCompUI::UnplaceTextComponent(const IxUIDRef &target, Document &document, const komKeyObj &component) {
    auto *command = new (std::nothrow) CmdDeleteTextCompFromDoc(&document);
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetKey(component);
    return IxCmdUtils::ProcessCommand(target, command, 1);
}

int32_t ModCompUI::SelectComponents(const IxUIDRef &target, Document &document, const ZTObjArr &components) {
    auto *command = new (std::nothrow) CmdSelectComps(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(&document);
    if (const int32_t rc = command->SetComponents(components); rc != 0) {
        delete command;
        return rc;
    }
    return IxCmdUtils::ProcessCommand(target, command, 1);
}

int32_t ModCompUI::UnplaceComponents(const ZTObjArr &components) {
    DataModelFactory *factory = Factory();
    IxUIDRef front;
    if (!factory || !IxDocUtils::GetFrontDocument(front))
        return 0;
    Document *document = GetFrontDocDbContext(factory);
    if (!document)
        return 0;
    const kavKeyObj variant = document->GetVariantKavKey();
    ClientComponentMgr manager(factory);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < components.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i));
        const LComponent *component = key ? manager.FindComponent(*key, 0) : nullptr;
        if (!component || !document->FindInVariantFiles(*key, &variant))
            continue;
        const bool text = component->IsKindOneUnlinked();
        ZTObjArr copies;
        if (const int32_t found = manager.GetComponentVariants(key->komkeyi, copies); found != 0)
            return found;
        bool all = false;
        if (copies.GetCount() > 1) {
            ZTWString question = GetTextById(kTextUnplaceInOtherVariants);
            question.Replace(ZTWString(u"%ls"), component->GetName(), 1);
            all = IxModalAlert(question, IxAlertYes | IxAlertNo, 1, IxAlertYes) == IxAlertYes;
        }
        ZTObjArr chosen;
        if (const int32_t added = all ? chosen.AddCopies(copies) : chosen.Add(*key); added != 0)
            return added;
        for (int32_t c = 0; rc == 0 && c < chosen.GetCount(); ++c) {
            const auto &copy = static_cast<const komKeyObj &>(*chosen.GetAt(c));
            rc = text ? UnplaceTextComponent(front, *document, copy) : UnplaceComponent(front, *document, copy);
        }
    }
    return rc;
}

int32_t ModCompUI::SetTranslationStatus(const ZTObjArr &components, int32_t status) {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ModCompPtr comp;
    const int32_t noRestriction = comp ? comp->IsTranslationStatusNoRestriction() : 0;
    ClientComponentMgr manager(factory);
    bool changed = false;
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i));
        LComponent *component = key ? manager.FindComponent(*key, 0) : nullptr;
        if (!component)
            return VESKNGERR_KOM_NOTFOUND;
        komData row(component->GetData());
        const bool localTextOrLayout = (row.komtyps == 1 || row.komtyps == 2) && row.komkavkeyi != 0;
        const int32_t current = row.komflgi & 3;
        if (!localTextOrLayout || current == (status & 3) || (current == 2 && !noRestriction))
            continue;
        row.komflgi = (row.komflgi & ~3) | (status & 3);
        if (const int32_t rc = component->SetData(row, 0); rc != 0)
            return rc;
        changed = true;
    }
    if (!changed)
        return 0;
    IxUIDRef front;
    if (IxDocUtils::GetFrontDocument(front))
        IxDocUtils::SetModified(front, 1);
    return IxMsgUtils::PostMessage(kMessagePlacedChanged, 1, ZTWString());
}
