// A table style of the host: the members and stored form of a cell style, but default only when
// it equals a fresh style, so that a base style alone makes a table style worth keeping.
#pragma once

#include "host/values/text/InCellStyle.h"

class InTableStyle : public InCellStyle {
public:
    InTableStyle() = default;
    InTableStyle(const InTableStyle &other) = default;
    explicit InTableStyle(const InCellStyle &other) : InCellStyle(other) {}
    InTableStyle &operator=(const InTableStyle &other) = default;
    InTableStyle &operator=(const InCellStyle &other) {
        Copy(other);
        return *this;
    }

    bool IsEmpty() const override;
    bool IsDefault() const { return IsEmpty(); }
};
