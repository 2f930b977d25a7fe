#include "base/core/misc/ZTTextProviderRecord.h"

#include "platform/sys/Memory.h"

void *ZTTextProviderRecord::operator new(std::size_t size, const std::nothrow_t &) noexcept {
    return psys::Alloc(size);
}

void ZTTextProviderRecord::operator delete(void *block) noexcept {
    psys::Free(block);
}

void ZTTextProviderRecord::operator delete(void *block, const std::nothrow_t &) noexcept {
    psys::Free(block);
}
