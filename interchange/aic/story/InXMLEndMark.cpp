/*
 * Ends a mark through the type and record readers of InXMLStartMark, so both tags accept the same
 * forms of data.
 */
#include "interchange/aic/story/InXMLEndMark.h"

#include "interchange/aic/story/InXMLStartMark.h"

int32_t InXMLEndMark::Start(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    int32_t type = 0;
    int32_t r = InXMLStartMark::ReadType(attributes, type);
    if (r)
        return r;
    // ReadType succeeded, so a single attribute must be the type.
    if (attributes.GetLength() == 1)
        return m_driver->EndMark(type);
    IxStorageData mark(0);
    bool read = false;
    r = InXMLStartMark::ReadRecord(attributes, type, m_converter, "mark", mark.GetBuffer(), read);
    if (r || !read)
        return r;
    return m_driver->EndMark(mark);
}
