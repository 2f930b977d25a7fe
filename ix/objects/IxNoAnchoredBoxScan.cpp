#include "ix/objects/IxNoAnchoredBoxScan.h"

#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

bool IxNoAnchoredBoxScan::Takes(const IxUIDRef &item) const {
    const IxBoxScanerHost &h = IxBoxScanerHostSlot.Get();
    return !(h.isInline && h.isInline(item)) && !(h.isInFrame && h.isInFrame(item));
}

int32_t IxNoAnchoredBoxScan::Visit(const IxUIDRef &item) {
    if (!m_result || !Takes(item))
        return 0;
    return m_result->Add(item);
}

int32_t IxNoAnchoredBoxScan::Start() {
    if (m_result)
        m_result->SetSize(0);
    return 0;
}

int32_t IxNoAnchoredBoxScan::Finish(int32_t error) {
    if (error != 0 && m_result)
        m_result->SetSize(0);
    return error;
}
