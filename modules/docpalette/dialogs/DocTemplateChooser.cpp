#include "modules/docpalette/dialogs/DocTemplateChooser.h"

#include "base/core/string/ZTWString.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "managers/proxies/ClientVgbMgr.h"

constinit ZTHookSlot<DocTemplateChooser> DocTemplateChooserSlot("DocTemplateChooserSlot");

int32_t ChooseDocTemplate(DataModelFactory *factory, int32_t catalogType, int32_t cluster, int32_t &templateKey,
                          int32_t &chosen) {
    chosen = 0;
    const DocTemplateChooser choose = DocTemplateChooserSlot.Get();
    return choose ? choose(factory, catalogType, cluster, templateKey, chosen) : 0;
}

bool ChooseNamedDocTemplate(DataModelFactory &factory, int32_t catalogType, int32_t cluster, int32_t &templateKey,
                            ZTWString &name) {
    int32_t key = templateKey, chosen = 0;
    int32_t rc = ChooseDocTemplate(&factory, catalogType, cluster, key, chosen);
    vgbData row;
    if (rc == 0 && chosen && key != 0)
        rc = ClientVgbMgr(&factory).LoadByKey(vgbKeyObj(key), row);
    if (rc != 0) {
        IxErrorAlert(rc);
        return false;
    }
    if (!chosen)
        return false;
    templateKey = key;
    name = key != 0 ? row.vgbbezc : ZTWString();
    return true;
}
