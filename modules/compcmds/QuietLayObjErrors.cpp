/*
 * Reads the handler's interactive switch before changing it, so that the destructor can write the
 * old value back. A result of 0 from NoBatchWorkRunning means that batch work is running, and only
 * then is the switch turned off.
 */
#include "modules/compcmds/QuietLayObjErrors.h"

#include "app/core/UnattendedWork.h"
#include "ix/core/IxLayObjErrHandler.h"

QuietLayObjErrors::QuietLayObjErrors(IxLayObjErrHandler *errors) : m_errors(errors) {
    if (!m_errors)
        return;
    m_interactive = m_errors->IsInteractive();
    if (NoBatchWorkRunning(0) == 0)
        m_errors->SetInteractive(0);
}

QuietLayObjErrors::~QuietLayObjErrors() {
    if (m_errors)
        m_errors->SetInteractive(m_interactive);
}
