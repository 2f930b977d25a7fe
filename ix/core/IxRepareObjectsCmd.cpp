/*
 * Runs the repair through a host implementation held from constructor to destructor. It takes no
 * parameters, so Do may follow construction directly.
 */
#include "ix/core/IxRepareObjectsCmd.h"

#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxTexts.h"

namespace ix_repare_objects_cmd {

constexpr int32_t kKind = 1;

} // namespace ix_repare_objects_cmd

IxRepareObjectsCmd::IxRepareObjectsCmd()
    : IxCommand(GetTextById(IxMsg::CMD_REPAREOBJECTS), ix_repare_objects_cmd::kKind) {
    const IxCleanupCmdsHost &host = IxCleanupCmdsHostSlot.Get();
    // m_work stays null if one of these is missing. A non-null m_work therefore means that the run
    // and delete entries were filled too.
    if (host.createRepareObjects && host.deleteRepareObjects && host.doRepareObjects)
        m_work = host.createRepareObjects(this);
}

IxRepareObjectsCmd::~IxRepareObjectsCmd() {
    if (m_work)
        IxCleanupCmdsHostSlot.Get().deleteRepareObjects(m_work);
}

int32_t IxRepareObjectsCmd::Do() {
    // Also reached when the host's create function itself returned null.
    if (!m_work)
        return ZTErr::ALLOCERR;
    return IxCleanupCmdsHostSlot.Get().doRepareObjects(m_work);
}

int32_t IxRepareObjectsCmd::Undo() {
    return 0;
}

int32_t IxRepareObjectsCmd::Redo() {
    return 0;
}
