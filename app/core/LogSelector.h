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

    // Only entries of the log's own class match; anything else in the store is left alone.
    int32_t Match(const ZTObject *obj) const override;
    // By hash value, as the other selections of the object model order.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_file;
    int32_t m_template;
    ZTWString m_category;
};
