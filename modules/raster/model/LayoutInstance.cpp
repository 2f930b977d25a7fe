/*
 * Orders and copies the instance-number keys of the scan tables.
 */
#include "modules/raster/model/LayoutInstance.h"

#include <new>

int32_t LayoutInstance::Compare(const ZTObject &other) const {
    const int32_t otherClass = other.GetClassId();
    if (kClassId != otherClass)
        return kClassId < otherClass ? -1 : 1;
    // Equal class ids were established above, which is what allows this cast.
    const int32_t otherNumber = static_cast<const LayoutInstance &>(other).m_number;
    return m_number < otherNumber ? -1 : (m_number > otherNumber ? 1 : 0);
}

ZTObject *LayoutInstance::Clone() const { return new (std::nothrow) LayoutInstance(*this); }
