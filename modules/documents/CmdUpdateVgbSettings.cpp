#include "modules/documents/CmdUpdateVgbSettings.h"

#include "app/core/UnattendedWork.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/container/LBArray2.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTStruct.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/objects/IxVorgaben.h"
#include "ix/utils/IxPageUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/CmdTemplateStyles.h"

#include <new>
#include <string>

namespace cmd_update_vgb_settings {

// The template's stored layers put into the document, in the template's order when it has more
// than one; a template without stored settings changes nothing.
int32_t ApplyLayers(const IxUIDRef &document, DocTemplate &docTemplate) {
    IxVorgaben defaults;
    ZTStruct *data = defaults.GetData();
    if (!data)
        return 0;
    if (const int32_t rc = docTemplate.ReadBlobObject(*data)) {
        // Stored settings that hold no document defaults are older data the template keeps for
        // others: the document keeps its layers, and the log names the template.
        if (rc == ZTErr::SQL_BLSTRUCT) {
            if (SubErrHand *errors = SubErrHand::GetInstance()) {
                ZTString line("TEMPLATE SETTINGS: the stored settings of template ");
                line += std::to_string(docTemplate.GetKey().vgbkeyi).c_str();
                line += " hold no document defaults; the document keeps its layers";
                ZTDiscard(errors->WriteLogA(line), "a log line");
            }
            return 0;
        }
        if (rc != VESKNGERR_BLO_NOTFOUND && rc != VESKNGERR_BLO_NOT_IN_DB)
            return rc;
        ZTDiscard(defaults.Clear(), "defaults of no template are empty");
    }
    if (defaults.IsEmpty())
        return 0;
    IxUIDRefList layers;
    if (const int32_t rc = IxPageUtils::PutLayersIntoDoc(document, defaults, layers))
        return rc;
    LBArray2 names;
    if (const int32_t rc = defaults.GetLayerNames(names))
        return rc;
    return names.GetCount() > 1 ? IxLayoutUtils::OrderLayers(document, names) : 0;
}

} // namespace cmd_update_vgb_settings

CmdUpdateVgbSettings::CmdUpdateVgbSettings(DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory) {}

int32_t CmdUpdateVgbSettings::Do() {
    if (!m_factory)
        return 0;
    // What the layers and styles cannot place is logged, not asked, while unattended work runs.
    const QuietWhileUnattended quiet(GetLayObjErrHandler(GetTarget()));
    DocTemplate *docTemplate = DocTemplateMgr(m_factory).FindTemplate(m_template, m_editTemplate);
    if (!docTemplate)
        return VESKNGERR_VGB_NOTFOUND;
    if (m_applySettings)
        if (const int32_t rc = cmd_update_vgb_settings::ApplyLayers(GetTarget(), *docTemplate))
            return rc;
    if (!m_updateStyles)
        return 0;
    auto *styles = new (std::nothrow) CmdUpdateStyles();
    if (!styles)
        return ZTErr::ALLOCERR;
    styles->SetFactory(m_factory);
    styles->SetTemplate(m_template);
    styles->SetVariantType(m_variantType);
    styles->SetEdit(m_editTemplate);
    return IxCmdUtils::ProcessCommand(GetTarget(), styles, 1);
}
