/*
 * Holds the value side of a section instance: assignment and Clone share CopyItems, but only Clone
 * reports a failed copy, by returning null.
 */
#include "modules/sections/sections/DocSectionInstance.h"

#include "base/core/misc/ZTDiscard.h"

#include <memory>
#include <new>

DocSectionInstance::DocSectionInstance(int32_t dvfKey, int32_t componentKey, int32_t componentVariant,
                                       int32_t instance)
    : m_dvfKey(dvfKey), m_instance(instance), m_componentKey(componentKey, componentVariant) {}

DocSectionInstance &DocSectionInstance::operator=(const DocSectionInstance &other) {
    if (this == &other)
        return *this;
    m_dvfKey = other.m_dvfKey;
    m_componentKey = other.m_componentKey;
    m_instance = other.m_instance;
    ZTDiscard(CopyItems(other), "assignment cannot fail; Clone checks the copy");
    return *this;
}

DocSectionInstance::~DocSectionInstance() = default;

int32_t DocSectionInstance::CopyItems(const DocSectionInstance &other) {
    m_items.SetSize(0);
    // Sorting is switched off while the items are appended and switched on again only if the
    // source list is sorted, so the copy ends in the same state as its source.
    if (const int32_t rc = m_items.SetSorted(0); rc != 0)
        return rc;
    if (const int32_t rc = m_items.Append(other.m_items); rc != 0)
        return rc;
    return other.m_items.IsSorted() ? m_items.SetSorted(1) : 0;
}

ZTObject *DocSectionInstance::Clone() const {
    std::unique_ptr<DocSectionInstance> copy(new (std::nothrow) DocSectionInstance(
        m_dvfKey.dvfkeyi, m_componentKey.komkeyi, m_componentKey.komkavkeyi, m_instance));
    // The smart pointer frees a half-filled copy on this return; ownership passes to the caller
    // only through release.
    if (!copy || copy->CopyItems(*this) != 0)
        return nullptr;
    return copy.release();
}
