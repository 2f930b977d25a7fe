/*
 * Sets up the state the placing commands share and reads their copy-text box options while the
 * object is being constructed. The options come from a section of the INI that the command
 * switches to for the reading and then leaves again.
 */
#include "modules/compcmds/PutComponentCommand.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTConfig.h"

namespace put_component_command {

// The title (command text 5) and the number both commands have.
constexpr int32_t kTextId = 5;
constexpr int32_t kNumber = 26;

} // namespace put_component_command

PutComponentCommand::PutComponentCommand(IModuleApp *app, int32_t resolveOverflow)
    : CompCommand(app, put_component_command::kTextId, put_component_command::kNumber),
      m_resolveOverflow(resolveOverflow) {
    // Without an application or its configuration the three options keep their initial 0.
    if (app) {
        if (ConfigW *config = app->GetConfig())
            ReadCopyTextOptions(*config);
    }
}

int32_t PutComponentCommand::SetLayout(const IxLayObj &layout) {
    return CopyLayout(layout, m_layout);
}

void PutComponentCommand::ReadCopyTextOptions(ZTConfig &config) {
    // The section is state of the configuration object itself, which others may be using too. It
    // is put back after the reads, or the next user would look for its keys in this section.
    const ZTString saved = config.m_section;
    config.m_section = "DlgCreateCopyText";
    config.GetBool("CopyTextBox_Local", m_copyTextBoxLocal, 0);
    config.GetBool("CopyTextBox_CopyAllVar", m_copyTextBoxAllVariants, 0);
    config.GetBool("CopyTextBox_PlaceAllVar", m_placeCopyTextBoxAllVariants, 0);
    config.m_section = saved;
}

ZTString PutComponentCommand::GetLogDetails() {
    return ComponentLogDetails(m_component);
}
