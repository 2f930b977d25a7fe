/*
 * Sends the geometry gathered by the base class to SetStandoffpath instead.
 */
#include "interchange/aic/layobj/InXMLStandOffPath.h"

int32_t InXMLStandOffPath::Deliver(const InPathGeometry &geometry) {
    return m_driver->SetStandoffpath(geometry);
}
