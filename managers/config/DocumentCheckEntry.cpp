/*
 * Builds and copies a single document check and takes its memory from the psys allocator.
 */
#include "managers/config/DocumentCheckEntry.h"

#include "platform/sys/Memory.h"

DocumentCheckEntry::DocumentCheckEntry(int32_t number, const ZTWString &name, const ZTWString &secondText,
                                       const ZTWString &thirdText)
    : m_number(number), m_name(name), m_secondText(secondText), m_thirdText(thirdText) {}

DocumentCheckEntry::DocumentCheckEntry(const DocumentCheckEntry &other)
    : ZTObject(other), m_number(other.m_number), m_name(other.m_name), m_secondText(other.m_secondText),
      m_thirdText(other.m_thirdText) {}

// Should the allocator give null, the new expression yields null without running the constructor,
// because this operator is noexcept.
void *DocumentCheckEntry::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void DocumentCheckEntry::operator delete(void *block) noexcept {
    psys::Free(block);
}
