// A typed value that binds itself to a cursor position.
#pragma once

#include "base/core/value/ZTValue.h"

#include <cstdint>

class SQLAccess;

class ZTDbValue : public ZTValue {
public:
    ZTDbValue() = default;
    ~ZTDbValue() override;

    // position 0 is the marker :1. A value without type gives 0x70028; types that cannot
    // be bound bind nothing and give 0.
    int32_t Bind(int16_t position, SQLAccess *cursor) const;
};
