/*
 * Collects matching items during a walk: Start empties the list, Visit appends what Takes accepts,
 * and Finish drops partial results on an error. Without a list each step is harmless.
 */
#include "ix/objects/IxTextBoxScan.h"

#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

bool IxTextBoxScan::Takes(const IxUIDRef &item) const {
    const IxBoxScanerHost &h = IxBoxScanerHostSlot.Get();
    // Either routine may be unset, which counts as no match.
    return (h.isTextFrame && h.isTextFrame(item)) || (h.hasStory && h.hasStory(item));
}

int32_t IxTextBoxScan::Visit(const IxUIDRef &item) {
    if (!m_result || !Takes(item))
        return 0;
    return m_result->Add(item);
}

int32_t IxTextBoxScan::Start() {
    if (m_result)
        m_result->SetSize(0);
    return 0;
}

int32_t IxTextBoxScan::Finish(int32_t error) {
    if (error != 0 && m_result)
        m_result->SetSize(0);
    return error;
}
