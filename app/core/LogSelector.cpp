#include "app/core/LogSelector.h"

#include "app/core/DocumentCheckLogEntry.h"
#include "datamodel/dvfData.h"
#include "datamodel/vgbData.h"

LogSelector::LogSelector(const dvfKeyObj &file, const ZTWString &category)
    : m_file(file.dvfkeyi), m_template(-1), m_category(category) {}

LogSelector::LogSelector(const vgbKeyObj &templ, const ZTWString &category)
    : m_file(-1), m_template(templ.vgbkeyi), m_category(category) {}

int32_t LogSelector::Match(const ZTObject *obj) const {
    const auto *entry = dynamic_cast<const DocumentCheckLogEntry *>(obj);
    if (!entry)
        return 0;
    if (m_file != -1 && entry->GetFile() != m_file)
        return 0;
    if (m_template != -1 && entry->GetTemplate() != m_template)
        return 0;
    return m_category.GetLength() == 0 || entry->GetCategory().Compare(m_category) == 0 ? 1 : 0;
}

int32_t LogSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const int32_t ha = a ? a->HashValue() : 0;
    const int32_t hb = b ? b->HashValue() : 0;
    return ha < hb ? -1 : (ha > hb ? 1 : 0);
}
