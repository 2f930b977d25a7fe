#include "ix/core/IxLayObjReplaceHandler.h"

#include "base/core/misc/ZTDiscard.h"

IxLayObjReplaceHandler::IxLayObjReplaceHandler() = default;

IxLayObjReplaceHandler::~IxLayObjReplaceHandler() {
    ZTDiscard(Clear(), "a destructor has nobody to tell");
}

int32_t IxLayObjReplaceHandler::Clear() {
    m_oldNames.SetSize(0);
    m_newNames.SetSize(0);
    return 0;
}

int32_t IxLayObjReplaceHandler::GetReplacement(int32_t kind, const ZTWString &oldName, ZTWString &newName) {
    newName.Empty();
    if (kind != ColorKind || oldName.IsEmpty())
        return 0;
    const int32_t i = m_oldNames.Find(oldName);
    if (i < 0 || i >= m_newNames.GetCount())
        return 0;
    newName = m_newNames.GetAt(i);
    return 1;
}

int32_t IxLayObjReplaceHandler::IsEmpty() const {
    return m_oldNames.GetCount() == 0 && m_newNames.GetCount() == 0 ? 1 : 0;
}

int32_t IxLayObjReplaceHandler::AddReplacement(int32_t kind, const ZTWString &oldName, const ZTWString &newName) {
    if (kind != ColorKind || oldName.IsEmpty() || newName.IsEmpty())
        return 0;
    const int32_t i = m_oldNames.Find(oldName);
    if (i >= 0 && i < m_newNames.GetCount()) {
        m_newNames.SetAt(i, newName);
        return 0;
    }
    int32_t rc = m_oldNames.Add(oldName);
    if (rc != 0)
        return rc;
    rc = m_newNames.Add(newName);
    if (rc != 0)
        m_oldNames.RemoveAt(m_oldNames.GetCount() - 1);
    return rc;
}
