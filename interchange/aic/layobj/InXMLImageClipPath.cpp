/*
 * Hands the finished geometry to the driver as the clipping path.
 */
#include "interchange/aic/layobj/InXMLImageClipPath.h"

int32_t InXMLImageClipPath::Deliver(const InPathGeometry &geometry) {
    return m_driver->SetImageclippath(geometry);
}
