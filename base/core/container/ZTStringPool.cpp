/*
 * Interns wide strings by looking up the hash and then comparing the full text, since different
 * texts can share a hash. Empty texts are not pooled.
 */
#include "base/core/container/ZTStringPool.h"

#include "platform/sys/Memory.h"

void *_PoolStr::operator new(std::size_t size, const std::nothrow_t &) noexcept {
    return psys::Alloc(size);
}

void _PoolStr::operator delete(void *block) noexcept {
    psys::Free(block);
}

void _PoolStr::operator delete(void *block, const std::nothrow_t &) noexcept {
    psys::Free(block);
}

void ZTStringPool::Intern(ZTStringPool &pool, ZTWString &text) {
    if (text.IsEmpty()) {
        text.Empty();
        return;
    }
    const int32_t key = ZTWStringHash(text);
    for (ZTHashObj *obj = pool.FindFirst(key); obj; obj = pool.FindNext(key)) {
        const ZTWString &pooled = static_cast<_PoolStr *>(obj)->GetText();
        if (ZTWStringEqual(pooled, text)) {
            text = pooled;
            return;
        }
    }
    // First occurrence: the entry shares the buffer of text, so text itself needs no assignment.
    _PoolStr *entry = new (std::nothrow) _PoolStr(text);
    if (!entry)
        return;
    // An entry the table did not take has no other owner.
    if (pool.Insert(entry) != 0)
        delete entry;
}
