/*
 * Tests an object of the store against a file key, a template key and a category, then against the
 * deleted state. Each constructor sets the key it is not given to -1, which switches that test
 * off, so one Match serves all three.
 */
#include "app/core/LogSelector.h"

#include "app/core/Log.h"
#include "datamodel/dvfData.h"
#include "datamodel/vgbData.h"

namespace log_selector {
constexpr int32_t kDeletedState = 4;
} // namespace log_selector

using log_selector::kDeletedState;

LogSelector::LogSelector(const dvfKeyObj &file, const ZTWString &category)
    : m_file(file.dvfkeyi), m_template(-1), m_category(category) {}

LogSelector::LogSelector(const vgbKeyObj &templ, const ZTWString &category)
    : m_file(-1), m_template(templ.vgbkeyi), m_category(category) {}

LogSelector::LogSelector(const dvfKeyObj &file, const vgbKeyObj &templ, const ZTWString &category)
    : m_file(file.dvfkeyi), m_template(templ.vgbkeyi), m_category(category) {}

int32_t LogSelector::Match(const ZTObject *obj) const {
    const auto *entry = dynamic_cast<const Log *>(obj);
    if (!entry)
        return 0;
    // Only -1 switches the test off; a key of 0 selects the entries whose own file key is 0.
    if (m_file != -1 && entry->documentFileKey.dvfkeyi != m_file)
        return 0;
    if (m_template != -1 && entry->templateKey.vgbkeyi != m_template)
        return 0;
    if (m_category.GetLength() != 0) {
        const ZTWString &category = entry->category;
        if (category.GetLength() != m_category.GetLength())
            return 0;
        for (int32_t i = 0; i < category.GetLength(); ++i)
            if (category.GetAt(i) != m_category.GetAt(i))
                return 0;
    }
    return includeDeleted || entry->changeState.GetState() != kDeletedState ? 1 : 0;
}

int32_t LogSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    // A null object counts as hash 0. Log entries share one hash value, so any two of them compare
    // equal.
    const int32_t ha = a ? a->HashValue() : 0;
    const int32_t hb = b ? b->HashValue() : 0;
    return ha < hb ? -1 : (ha > hb ? 1 : 0);
}
