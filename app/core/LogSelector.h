// Picks the document-check log entries of one document file or of one template out of the
// session's log store, as the check run deletes and the close-time question reads them. A key
// of -1 matches every entry; an empty category matches every category.
#pragma once

#include "base/core/object/ZTSelector2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class dvfKeyObj;
class vgbKeyObj;

class LogSelector : public ZTSelector2 {
public:
    // The entries of one document file; any template.
    LogSelector(const dvfKeyObj &file, const ZTWString &category);
    // The entries of one template; any document file.
    LogSelector(const vgbKeyObj &templ, const ZTWString &category);
    // The entries of that document file and that template both.
    LogSelector(const dvfKeyObj &file, const vgbKeyObj &templ, const ZTWString &category);

    // Only log entries match; anything else in the store is left alone. A deleted entry (change
    // state 4) matches only with includeDeleted set; the category must be the same, case and all.
    int32_t Match(const ZTObject *obj) const override;
    // By hash value, as the other selections of the object model order.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    int32_t includeDeleted = 0;

private:
    int32_t m_file;
    int32_t m_template;
    ZTWString m_category;
};
