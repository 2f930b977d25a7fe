/*
 * Forwards page-item calls to a target and wraps the target's child driver in another object of
 * this class, so the chain of wrappers is as deep as the nesting of items. Each wrapper owns one
 * child at a time, and a new get replaces it.
 */
#include "interchange/aic/layobj/InXMLPageItemReadDriver.h"

#include <new>

#include "base/core/object/ZTErrors.h"

InXMLPageItemReadDriver::InXMLPageItemReadDriver(IInPageItemDriver *target, IxStorageXMLAttrReader *slugConverter,
                                                 IxStorageXMLAttrReader *markConverter)
    : InPageItemDriverForwarder(target), m_slugConverter(slugConverter), m_markConverter(markConverter) {}

// Deleting the child deletes its own child in turn, which clears the whole chain.
InXMLPageItemReadDriver::~InXMLPageItemReadDriver() {
    delete m_child;
}

int32_t InXMLPageItemReadDriver::GetPageItemDriver(IInPageItemDriver *&driver) {
    delete m_child;
    m_child = nullptr;
    driver = nullptr;
    if (!m_target)
        return 0;
    IInPageItemDriver *inner = nullptr;
    const int32_t r = m_target->GetPageItemDriver(inner);
    if (r || !inner)
        return r;
    m_child = new (std::nothrow) InXMLPageItemReadDriver(inner, m_slugConverter, m_markConverter);
    driver = m_child;
    return m_child ? 0 : ZTErr::ALLOCERR;
}

// The wrapper is deleted even if the target reports an error, so the caller must drop its pointer
// in both cases.
int32_t InXMLPageItemReadDriver::ReleasePageItemDriver() {
    const int32_t r = m_target ? m_target->ReleasePageItemDriver() : 0;
    delete m_child;
    m_child = nullptr;
    return r;
}
