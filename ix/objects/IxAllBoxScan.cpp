/*
 * Gathers item references during a box walk. Start must run before the first Visit, or entries
 * from an earlier use stay in the list. With a null list the steps do nothing and report success,
 * except that Finish still hands back the walk's error.
 */
#include "ix/objects/IxAllBoxScan.h"

#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

bool IxAllBoxScan::Takes(const IxUIDRef &item) const {
    (void)item;
    return true;
}

int32_t IxAllBoxScan::Visit(const IxUIDRef &item) {
    if (!m_result || !Takes(item))
        return 0;
    return m_result->Add(item);
}

int32_t IxAllBoxScan::Start() {
    if (m_result)
        m_result->SetSize(0);
    return 0;
}

int32_t IxAllBoxScan::Finish(int32_t error) {
    if (error != 0 && m_result)
        m_result->SetSize(0);
    return error;
}
