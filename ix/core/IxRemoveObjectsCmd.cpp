/*
 * Runs the removal of stored objects through a host implementation that lives as long as the
 * command. The lists of types to keep have to be set before Do, which hands over only m_work and
 * returns the host's code unchanged.
 */
#include "ix/core/IxRemoveObjectsCmd.h"

#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxTexts.h"

// One slot serves all three clean-up commands. Being constinit, it is initialised before any
// dynamic initialiser runs, so code that runs at start-up can already use it.
constinit ZTHookSlot<IxCleanupCmdsHost> IxCleanupCmdsHostSlot("IxCleanupCmdsHostSlot");

namespace ix_remove_objects_cmd {

constexpr int32_t kKind = 2;

} // namespace ix_remove_objects_cmd

IxRemoveObjectsCmd::IxRemoveObjectsCmd()
    : IxCommand(GetTextById(IxMsg::CMD_REMOVEOBJECTS), ix_remove_objects_cmd::kKind) {
    const IxCleanupCmdsHost &host = IxCleanupCmdsHostSlot.Get();
    if (host.createRemoveObjects && host.deleteRemoveObjects && host.doRemoveObjects)
        m_work = host.createRemoveObjects(this);
}

IxRemoveObjectsCmd::~IxRemoveObjectsCmd() {
    if (m_work)
        IxCleanupCmdsHostSlot.Get().deleteRemoveObjects(m_work);
}

int32_t IxRemoveObjectsCmd::SetKeptMarkTypes(const ZTKeyArr &types) {
    const IxCleanupCmdsHost &host = IxCleanupCmdsHostSlot.Get();
    // A missing entry is reported, not ignored, so the caller learns that its types would not be
    // kept.
    return m_work && host.setKeptMarkTypes ? host.setKeptMarkTypes(m_work, types) : ZTErr::ALLOCERR;
}

int32_t IxRemoveObjectsCmd::SetKeptRecordTypes(const ZTKeyArr &types) {
    const IxCleanupCmdsHost &host = IxCleanupCmdsHostSlot.Get();
    return m_work && host.setKeptRecordTypes ? host.setKeptRecordTypes(m_work, types) : ZTErr::ALLOCERR;
}

int32_t IxRemoveObjectsCmd::Do() {
    if (!m_work)
        return ZTErr::ALLOCERR;
    return IxCleanupCmdsHostSlot.Get().doRemoveObjects(m_work);
}

int32_t IxRemoveObjectsCmd::Undo() {
    return 0;
}

int32_t IxRemoveObjectsCmd::Redo() {
    return 0;
}
