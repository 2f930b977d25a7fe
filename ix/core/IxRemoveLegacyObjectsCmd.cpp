/*
 * Hands a clean-up command over to an implementation that the host makes through
 * IxCleanupCmdsHostSlot. The constructor obtains it, the setters pass one number each through Set,
 * Do runs it and the destructor gives it back to the host. Without an implementation the setters
 * do nothing and Do returns an error.
 */
#include "ix/core/IxRemoveLegacyObjectsCmd.h"

#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxTexts.h"

namespace ix_remove_legacy_objects_cmd {

// The other two clean-up commands pass 2 and 1 to IxCommand, so the three values stay distinct.
constexpr int32_t kKind = 3;

} // namespace ix_remove_legacy_objects_cmd

IxRemoveLegacyObjectsCmd::IxRemoveLegacyObjectsCmd()
    : IxCommand(GetTextById(IxMsg::CMD_REMOVELEGACYOBJECTS), ix_remove_legacy_objects_cmd::kKind) {
    const IxCleanupCmdsHost &host = IxCleanupCmdsHostSlot.Get();
    // Do and the destructor call their entries untested, so nothing is created unless all three
    // are filled.
    if (host.createRemoveLegacyObjects && host.deleteRemoveLegacyObjects && host.doRemoveLegacyObjects)
        m_work = host.createRemoveLegacyObjects(this);
}

IxRemoveLegacyObjectsCmd::~IxRemoveLegacyObjectsCmd() {
    if (m_work)
        IxCleanupCmdsHostSlot.Get().deleteRemoveLegacyObjects(m_work);
}

void IxRemoveLegacyObjectsCmd::Set(int32_t which, int32_t value) {
    const IxCleanupCmdsHost &host = IxCleanupCmdsHostSlot.Get();
    // The constructor does not demand this entry, so it is tested here; without it the value is
    // dropped.
    if (m_work && host.setLegacyValue)
        host.setLegacyValue(m_work, which, value);
}

// Index 0 is the code and 1 to 5 are the options: SetOption3(1) reaches the host as which 3, value
// 1.
void IxRemoveLegacyObjectsCmd::SetCreatorCode(int32_t code) {
    Set(0, code);
}
void IxRemoveLegacyObjectsCmd::SetOption1(int32_t value) {
    Set(1, value);
}
void IxRemoveLegacyObjectsCmd::SetOption2(int32_t value) {
    Set(2, value);
}
void IxRemoveLegacyObjectsCmd::SetOption3(int32_t value) {
    Set(3, value);
}
void IxRemoveLegacyObjectsCmd::SetOption4(int32_t value) {
    Set(4, value);
}
void IxRemoveLegacyObjectsCmd::SetOption5(int32_t value) {
    Set(5, value);
}

int32_t IxRemoveLegacyObjectsCmd::Do() {
    if (!m_work)
        return ZTErr::ALLOCERR;
    return IxCleanupCmdsHostSlot.Get().doRemoveLegacyObjects(m_work);
}

int32_t IxRemoveLegacyObjectsCmd::Undo() {
    return 0;
}

int32_t IxRemoveLegacyObjectsCmd::Redo() {
    return 0;
}
