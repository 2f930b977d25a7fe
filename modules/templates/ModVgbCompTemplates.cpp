// The component templates of an open template document: placing them, and deleting them, refused
// while an element layout uses them.
#include "modules/templates/ModVgb.h"

#include "base/core/misc/ZTRealPoint.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/kypData.h"
#include "datamodel/rkpData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/CompTemplateSelector.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterComponentSelector.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "modules/templates/CmdDeleteTemplate.h"
#include "modules/templates/CmdPutTemplateIntoVgb.h"

#include <new>

int32_t ModVgb::CountElementLayoutUses(const vgbKeyObj &docTemplate, const kypKeyObj &key, int32_t &uses) {
    uses = 0;
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return ZTErr::SQL_NOSRV;
    RasterMgr rasters(factory);
    ZTObjArr components;
    if (const int32_t rc = rasters.SelectRasterComponents(RasterComponentSelector(docTemplate), components, 1))
        return rc;
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const auto *componentKey = dynamic_cast<const rkpKeyObj *>(components.GetAt(i));
        const RasterComponent *component = componentKey ? rasters.GetRasterComponent(*componentKey, 1) : nullptr;
        if (component && component->GetData().rkpkypkeyi == key.kypkeyi)
            ++uses;
    }
    return 0;
}

int32_t ModVgb::DeleteCompTemplates(const IxUIDRef &document, const vgbKeyObj &docTemplate, const kypKeyObj &key) {
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return ZTErr::SQL_NOSRV;
    int32_t uses = 0;
    if (const int32_t rc = CountElementLayoutUses(docTemplate, key, uses))
        return rc;
    if (uses > 0) {
        ZTDiscard(IxModalAlert(ZTWString(u"The component template cannot be deleted because it is used by at least "
                                         u"one element layout."),
                               IxAlertOk, 2, IxAlertOk),
                  "OK alone");
        return 0;
    }
    ZTObjArr keys;
    if (key.kypkvtkeyi != 0) {
        // Every variant row of the template goes with it.
        if (const int32_t rc = ClientCompTemplateMgr(factory).SelectCompTemplates(
                CompTemplateSelector(docTemplate.vgbkeyi, 0, key.kypkeyi, 0), keys, 1, 0))
            return rc;
    } else if (const int32_t rc = keys.Add(key)) {
        return rc;
    }
    auto *command = new (std::nothrow) CmdDeleteTemplate(factory);
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocTemplate(docTemplate);
    command->SetUnplaceByCommand(0);
    if (const int32_t rc = command->SetTemplates(keys)) {
        delete command;
        return rc;
    }
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

int32_t ModVgb::PlaceCompTemplate(const IxUIDRef &document, const vgbKeyObj &docTemplate, const kypKeyObj &key) {
    return Place(document, docTemplate, key, nullptr, 0);
}

int32_t ModVgb::PlaceCompTemplateAt(const IxUIDRef &document, const vgbKeyObj &docTemplate, const kypKeyObj &key,
                                    int32_t pageNumber, const ZTRealPoint &point) {
    return Place(document, docTemplate, key, &point, pageNumber);
}

int32_t ModVgb::Place(const IxUIDRef &document, const vgbKeyObj &docTemplate, const kypKeyObj &key,
                      const ZTRealPoint *point, int32_t pageNumber) {
    DataModelFactory *factory = GetFactory();
    if (!factory || !DocTemplateMgr(factory).FindTemplate(docTemplate, 1))
        return 0;
    const int32_t instance = GetNextInstance(docTemplate);
    auto *command = new (std::nothrow) CmdPutTemplateIntoVgb(factory);
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocTemplate(docTemplate);
    command->SetTemplate(key);
    command->SetInstance(instance);
    command->SetRefresh(1);
    if (point)
        command->SetPosition(pageNumber, *point);
    const int32_t rc = IxCmdUtils::ProcessCommand(document, command, 1);
    // The number is used up whatever the placement's outcome.
    if (const int32_t stored = SetNextInstance(docTemplate, instance + 1); rc == 0)
        return stored;
    return rc;
}
