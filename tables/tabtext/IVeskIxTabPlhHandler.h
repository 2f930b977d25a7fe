// Which placeholder marks are fields of a tab-text table; without a handler every one is.
#pragma once

#include <cstdint>

class PlhMark;

class IVeskIxTabPlhHandler {
public:
    virtual ~IVeskIxTabPlhHandler() = default;
    // Non-zero when the mark is a field of the table.
    virtual int32_t TakePlaceholder(const PlhMark &mark) = 0;
};
