#include "modules/documents/CmdUpdateVgbSettings.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/SubErrHand.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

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
    // The layers of the template's settings and its styles are brought in by the template
    // documents' module, which this program does not hold yet.
    if (m_applySettings)
        cmd_update_vgb_settings::Skipped("the template's layers");
    if (m_updateStyles)
        cmd_update_vgb_settings::Skipped("CmdUpdateStyles");
    return 0;
}
