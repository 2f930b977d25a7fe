#include "ix/utils/IxSaveDirty.h"

#include "ix/utils/IxDocUtils.h"

IxSaveDirty::IxSaveDirty(const IxUIDRef &document, int32_t active) : m_document(document), m_active(active) {
    if (m_active)
        m_modified = IxDocUtils::IsModified(m_document) ? 1 : 0;
}

IxSaveDirty::~IxSaveDirty() {
    if (m_active)
        Restore();
}

void IxSaveDirty::Restore() {
    if (!m_active)
        return;
    const int32_t now = IxDocUtils::IsModified(m_document) ? 1 : 0;
    if (now != m_modified)
        IxDocUtils::SetModified(m_document, m_modified);
}
