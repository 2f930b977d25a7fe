#include "modules/documents/CmdUpdateVgbSettings.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "ix/core/IxCmdUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/CmdTemplateStyles.h"

#include <new>

namespace cmd_update_vgb_settings {

void Skipped(const char *step) {
    if (SubErrHand *errors = SubErrHand::GetInstance()) {
        ZTString line("TEMPLATE SETTINGS: ");
        line += step;
        line += " skipped";
        ZTDiscard(errors->WriteLogA(line), "a log line");
    }
}

} // namespace cmd_update_vgb_settings

CmdUpdateVgbSettings::CmdUpdateVgbSettings(DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory) {}

int32_t CmdUpdateVgbSettings::Do() {
    if (!m_factory)
        return 0;
    if (!DocTemplateMgr(m_factory).FindTemplate(m_template, m_editTemplate))
        return VESKNGERR_VGB_NOTFOUND;
    // Putting the settings' layers into a document needs host operations this program does not
    // have yet.
    if (m_applySettings)
        cmd_update_vgb_settings::Skipped("the template's layers");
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
