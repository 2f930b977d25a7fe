/*
 * Declares a selector of component-article assignments whose public fields are the filter that
 * Match reads, so they are set before a selection runs.
 */
#pragma once

#include "base/core/object/ZTSelector2.h"
#include "managers/objects/CompArtAssignment.h"

#include <cstdint>

class komKeyObj;

class CompArtAssignmentSelector : public ZTSelector2 {
public:
    explicit CompArtAssignmentSelector(const komKeyObj &component);

    int32_t Match(const ZTObject *obj) const override;
    // By component, then order number, then article.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    int32_t componentKey = 0;
    // 0 takes any article; the constructor sets only the component.
    int32_t articleKey = 0;
    int32_t includeDeleted = 0;
};
