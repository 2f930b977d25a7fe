#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

class artKeyObj;
class proKeyObj;

// Image assignments of one element or one article; ordered by number, at equal numbers the
// higher image key first.
class ImageAssignSelector : public ZTSelector2 {
public:
    explicit ImageAssignSelector(const proKeyObj &element);
    explicit ImageAssignSelector(const artKeyObj &article);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t includeDeleted = 0;

private:
    int32_t m_element = -1;
    int32_t m_article = -1;
};
