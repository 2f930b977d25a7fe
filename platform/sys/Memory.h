// Non-throwing allocation, so that the library can report exhausted memory as an error
// code. Tests can make allocations fail on purpose.
#pragma once

#include <cstddef>
#include <new>

namespace psys {

// Allocates `size` bytes; null when memory is exhausted or a failure was injected.
void *Alloc(std::size_t size);
// Resizes a block from Alloc; null on failure (the old block is then untouched).
void *Realloc(void *block, std::size_t size);
void Free(void *block);

// Lets the next `okCount` allocations succeed and every later one fail, until reset.
void InjectAllocFailureAfter(long okCount);
void ResetAllocFailure();

// RAII form for tests.
class ScopedAllocFailure {
public:
    explicit ScopedAllocFailure(long okCount = 0) { InjectAllocFailureAfter(okCount); }
    ~ScopedAllocFailure() { ResetAllocFailure(); }
    ScopedAllocFailure(const ScopedAllocFailure &) = delete;
    ScopedAllocFailure &operator=(const ScopedAllocFailure &) = delete;
};

} // namespace psys

// `new (psys::nothrow_alloc) T(...)`-style helper: constructs on Alloc'd memory.
// Objects made this way are released with psys::Delete.
namespace psys {
template <class T, class... Args> T *New(Args &&...args) {
    void *mem = Alloc(sizeof(T));
    if (!mem)
        return nullptr;
    return ::new (mem) T(static_cast<Args &&>(args)...);
}
template <class T> void Delete(T *obj) {
    if (obj) {
        obj->~T();
        Free(obj);
    }
}
} // namespace psys
