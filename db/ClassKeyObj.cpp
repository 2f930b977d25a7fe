#include "db/ClassKeyObj.h"

#include "platform/sys/Memory.h"

namespace {

// Compared, never subtracted: a difference does not fit the result for ids far apart.
int32_t ThreeWay(int32_t a, int32_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

void *ClassKeyObj::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void ClassKeyObj::operator delete(void *block) noexcept {
    psys::Free(block);
}

int32_t ClassKeyObj::Compare(const ZTObject &other) const {
    if (other.GetClassId() != GetClassId())
        return ThreeWay(GetClassId(), other.GetClassId());
    const auto *key = dynamic_cast<const ClassKeyObj *>(&other);
    return key ? ThreeWay(m_id, key->m_id) : ZTObject::Compare(other);
}

ClassKeyObj *ClassKeyObj::Clone() const {
    return new ClassKeyObj(m_id);
}
