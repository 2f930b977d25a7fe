#include "interchange/aic/table/InXMLSlug.h"

#include "interchange/aic/story/InXMLStartMark.h"
#include "ix/storage/IxStorageData.h"

int32_t InXMLSlug::Start(ZTXmlAttributes &attributes) {
    if (!m_driver && !m_pageItem)
        return 0;
    int32_t type = 0;
    int32_t r = InXMLStartMark::ReadType(attributes, type);
    if (r)
        return r;
    IxStorageData slug(0);
    bool read = false;
    r = InXMLStartMark::ReadRecord(attributes, type, m_converter, "slug", slug.GetBuffer(), read);
    if (r || !read)
        return r;
    return m_driver ? m_driver->SetSlug(slug) : m_pageItem->SetSlug(slug);
}
