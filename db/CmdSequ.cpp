#include "db/CmdSequ.h"

#include "platform/sys/Memory.h"

void *CmdSequ::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void CmdSequ::operator delete(void *block) noexcept {
    psys::Free(block);
}

int32_t CmdSequ::Add(int32_t flags, const ZTString &text) {
    CmdSequItem item;
    item.flags = flags;
    item.text = text;
    return m_items.Add(item);
}
