/*
 * Takes columns from psys memory; as operator new is noexcept, a null block makes the new
 * expression null.
 */
#include "db/SQLKeyIterColumn.h"

#include "platform/sys/Memory.h"

void *SQLKeyIterColumn::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void SQLKeyIterColumn::operator delete(void *block) noexcept {
    psys::Free(block);
}
