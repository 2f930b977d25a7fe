/*
 * Holds one typed value and owns the singly linked chain behind it. The setters go through Reset,
 * which drops the chain and clears the members before one is filled, so a member that does not
 * belong to the type reads as empty. Copy and Compare walk the chains in loops and leave the work
 * on a single link to AssignValue and CompareOne. Links are freed with delete, so they must come
 * from this class's nothrow new.
 */
#include "base/core/misc/ZTCritValue.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

// A null from the allocator makes the new expression yield null without running the constructor;
// Copy tests for that.
void *ZTCritValue::operator new(std::size_t size, const std::nothrow_t &) noexcept {
    return psys::Alloc(size);
}

void ZTCritValue::operator delete(void *block) noexcept {
    psys::Free(block);
}

void ZTCritValue::operator delete(void *block, const std::nothrow_t &) noexcept {
    psys::Free(block);
}

void ZTCritValue::Reset(int32_t type) {
    Destroy();
    m_type = type;
    m_double = 0.0;
    m_text.Empty();
    m_date.SetNull();
    m_int = 0;
}

void ZTCritValue::SetText(const ZTString &text) {
    Reset(TypeText);
    m_text = text;
}

void ZTCritValue::SetInt(int32_t value) {
    Reset(TypeInt);
    m_int = value;
}

void ZTCritValue::SetShort(int16_t value) {
    Reset(TypeShort);
    m_int = value;
}

void ZTCritValue::SetDatum(const ZTDatum &date) {
    Reset(TypeDate);
    m_date = date;
}

void ZTCritValue::Destroy() {
    // Iteratively, so that a long chain cannot exhaust the stack.
    ZTCritValue *link = m_next;
    m_next = nullptr;
    while (link) {
        ZTCritValue *next = link->m_next;
        // Detached before the delete, so the link's own destructor finds no chain and the calls do
        // not nest.
        link->m_next = nullptr;
        delete link;
        link = next;
    }
}

void ZTCritValue::SetNext(ZTCritValue *next) {
    // Setting the same successor again must not reach Destroy, which would delete the very link
    // about to be stored.
    if (next == m_next)
        return;
    Destroy();
    m_next = next;
}

void ZTCritValue::AssignValue(const ZTCritValue &other) {
    m_type = other.m_type;
    m_double = other.m_double;
    m_text = other.m_text;
    m_date = other.m_date;
    m_int = other.m_int;
}

int32_t ZTCritValue::Copy(const ZTCritValue &other) {
    if (&other == this)
        return 0;
    Destroy();
    AssignValue(other);
    ZTCritValue *tail = this;
    for (const ZTCritValue *src = other.m_next; src; src = src->m_next) {
        auto *link = new (std::nothrow) ZTCritValue;
        if (!link)
            return ZTErr::ALLOCERR;
        link->AssignValue(*src);
        // Linked in only once it is filled, so a later ALLOCERR return leaves a shorter but
        // well-formed chain owned by this value.
        tail->m_next = link;
        tail = link;
    }
    return 0;
}

namespace {

template <class T> int32_t Order(T a, T b) {
    return a > b ? 1 : (a < b ? -1 : 0);
}

} // namespace

int32_t ZTCritValue::CompareOne(const ZTCritValue &other) const {
    if (m_type != other.m_type)
        return m_type > other.m_type ? 1 : -1;
    switch (m_type) {
    case TypeDouble:
        return Order(m_double, other.m_double);
    case TypeInt:
    case TypeShort:
        return Order(m_int, other.m_int);
    case TypeText:
        return m_text.Compare(other.m_text);
    case TypeDate:
        return m_date.Compare(other.m_date);
    default:
        return 0;
    }
}

int32_t ZTCritValue::Compare(const ZTCritValue &other) const {
    const ZTCritValue *a = this;
    const ZTCritValue *b = &other;
    for (;;) {
        const int32_t r = a->CompareOne(*b);
        if (r != 0)
            return r;
        // Int 5 followed by 7 against a lone Int 5 gives 1: the first links tie and only the left
        // chain goes on.
        if (!a->m_next || !b->m_next)
            return a->m_next ? 1 : (b->m_next ? -1 : 0);
        a = a->m_next;
        b = b->m_next;
    }
}
