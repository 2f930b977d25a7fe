// A table style of the host: the same members as a cell style.
#pragma once

#include "host/values/text/InCellStyle.h"

class InTableStyle : public InCellStyle {
public:
    InTableStyle() = default;
    explicit InTableStyle(const InCellStyle &other) : InCellStyle(other) {}
};
