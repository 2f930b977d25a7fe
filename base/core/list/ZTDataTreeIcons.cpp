#include "base/core/list/ZTDataTreeIcons.h"

#include "base/core/object/ZTErrors.h"

const ZTBitMapRef *ZTDataTreeIcons::Find(int32_t classId) const {
    const int32_t at = m_iconClasses.Find(classId);
    return at < 0 ? nullptr : static_cast<const ZTBitMapRef *>(m_icons.GetAt(at));
}

int32_t ZTDataTreeIcons::Store(int32_t classId, const ZTBitMapRef *icon) {
    if (!icon || m_iconClasses.Find(classId) >= 0)
        return 0;
    if (m_icons.Add(const_cast<ZTBitMapRef *>(icon)) != 0)
        return ZTErr::ALLOCERR;
    if (m_iconClasses.Add(classId) != 0) {
        (void)m_icons.RemoveAt(m_icons.GetCount() - 1);
        return ZTErr::ALLOCERR;
    }
    return 0;
}

int32_t ZTDataTreeIcons::Register(int32_t classId, int32_t resourceNumber) {
    if (m_iconClasses.Find(classId) >= 0 || m_registeredClasses.Find(classId) >= 0)
        return 0;
    if (m_registeredClasses.Add(classId) != 0)
        return ZTErr::ALLOCERR;
    if (m_registeredResources.Add(resourceNumber) != 0) {
        m_registeredClasses.RemoveAt(m_registeredClasses.GetCount() - 1);
        return ZTErr::ALLOCERR;
    }
    return 0;
}

int32_t ZTDataTreeIcons::TakeRegistration(int32_t classId) {
    const int32_t at = m_registeredClasses.Find(classId);
    if (at < 0)
        return -1;
    const int32_t resource = m_registeredResources.GetAt(at);
    m_registeredClasses.RemoveAt(at);
    m_registeredResources.RemoveAt(at);
    return resource;
}
