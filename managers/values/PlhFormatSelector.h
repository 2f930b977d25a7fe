#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

class kypKeyObj;
class vgbKeyObj;

// Placeholder formats of a component template (master type 3) or of a document template
// (master type 1); a criterion of 0 matches no format. By hash.
class PlhFormatSelector : public ZTSelector2 {
public:
    explicit PlhFormatSelector(const kypKeyObj &componentTemplate);
    explicit PlhFormatSelector(const vgbKeyObj &docTemplate);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t includeDeleted = 0;

private:
    int32_t m_template = -1;
    int32_t m_componentTemplate = -1;
};
