/*
 * Brackets a document output during batch work: the call before it records whether marks were
 * present and hides them, and the call after it shows them again only when that record is set.
 */
#include "modules/corrections/ModCorrDocEventReceiver.h"

#include "app/core/UnattendedWork.h"
#include "ix/core/IxAlert.h"
#include "modules/corrections/ModCorr.h"

void ModCorrDocEventReceiver::OnBeforeOutputDoc(const IxUIDRef &doc, ZTWString &text) {
    (void)text;
    if (NoBatchWorkRunning(0) != 0 || !m_module)
        return;
    // A document drawn without marks (opened by the unattended work itself) gets none afterwards.
    m_remembered = m_module->showCorrections && ModCorr::HasMarks(doc) ? 1 : 0;
    if (!m_remembered)
        return;
    if (const int32_t rc = m_module->HideCorrections(doc))
        IxErrorAlert(rc);
}

void ModCorrDocEventReceiver::OnAfterOutputDoc(const IxUIDRef &doc) {
    if (NoBatchWorkRunning(0) != 0 || !m_module || !m_remembered)
        return;
    // Cleared before the marks are drawn, so a failure here is not retried by a later output.
    m_remembered = 0;
    if (const int32_t rc = m_module->ShowCorrections(doc))
        IxErrorAlert(rc);
}
