/*
 * Gathers a matrix and paths from child elements into members, then hands the finished geometry to
 * the driver at the end tag. Without a driver, children are skipped and nothing is delivered.
 */
#include "interchange/aic/layobj/InXMLPathGeometry.h"

#include <new>

#include "base/core/object/ZTErrors.h"
#include "interchange/aic/layobj/InXMLMatrix.h"
#include "interchange/aic/layobj/InXMLPath.h"

int32_t InXMLPathGeometry::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    if (name == ZTString("aic:matrix"))
        return InXMLStartChild(new (std::nothrow) InXMLMatrix(m_context, &m_matrix), attributes);
    if (name != ZTString("aic:path"))
        return 0;
    const int32_t r = m_geometry.AddPath(InPath());
    if (r)
        return r;
    return InXMLStartChild(new (std::nothrow) InXMLPath(m_context, &m_geometry.GetPath(m_geometry.GetPathCount() - 1)),
                           attributes);
}

int32_t InXMLPathGeometry::End() {
    if (!m_driver)
        return 0;
    // The matrix child writes to m_matrix, not to the geometry, so the transform is copied over
    // once the children are done.
    m_geometry.SetTransform(m_matrix);
    return Deliver(m_geometry);
}

int32_t InXMLPathGeometry::Deliver(const InPathGeometry &geometry) {
    return m_driver->SetPathgeometry(geometry);
}
