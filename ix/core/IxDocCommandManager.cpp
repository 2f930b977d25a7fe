/*
 * Finds managers by a linear search over their documents; AddManager uses the same search to avoid
 * listing a second one for a document.
 */
#include "ix/core/IxDocCommandManager.h"

#include "ix/core/IxSessionData.h"

IxDocCommandManager *IxDocCommandManager::Get() {
    return IxSessionGet(&IxSessionData::docCommandManager);
}

IxCommandManager *IxDocCommandManager::FindManager(const IxUIDRef &document) const {
    for (int32_t i = 0; i < m_managers.GetCount(); ++i)
        if (m_managers.At(i)->GetDocument() == document)
            return m_managers.At(i);
    return nullptr;
}

// The manager passed in may be deleted by this call, so a caller must go on with the returned
// pointer only.
IxCommandManager *IxDocCommandManager::AddManager(IxCommandManager *manager) {
    if (!manager)
        return nullptr;
    if (IxCommandManager *listed = FindManager(manager->GetDocument())) {
        // Adding the listed manager again must not delete it, since the array still holds it.
        if (listed != manager)
            delete manager;
        return listed;
    }
    if (m_managers.Add(manager) != 0) {
        delete manager;
        return nullptr;
    }
    return manager;
}

void IxDocCommandManager::RemoveManager(const IxUIDRef &document) {
    for (int32_t i = 0; i < m_managers.GetCount(); ++i)
        if (m_managers.At(i)->GetDocument() == document) {
            // The manager is off the list before its destructor runs, so a lookup made from there
            // does not find it.
            delete static_cast<IxCommandManager *>(m_managers.RemoveAt(i));
            return;
        }
}
