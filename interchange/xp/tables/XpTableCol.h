// One column of an XPress-style table: its width and its auto-fit flag, stored as tagged
// values (width 1, auto-fit 2), both always written.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class XpTableCol : public ZTStruct {
public:
    explicit XpTableCol(double width = 20.0);
    XpTableCol(const XpTableCol &other);
    ~XpTableCol() override;

    XpTableCol &Assign(const XpTableCol &other);
    bool Equals(const XpTableCol &other) const;

    // Width 20, auto-fit 0.
    int32_t Clear() override;
    bool IsEmpty() const override;
    // Unknown tags are skipped; a failure leaves the defaults and is returned.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    double GetWidth() const { return m_width; }
    // Only the column's width: a row's height goes through its own record.
    int32_t SetWidth(double width) {
        m_width = width;
        return 0;
    }
    uint8_t GetAutoFit() const { return m_autoFit; }
    void SetAutoFit(uint8_t autoFit) { m_autoFit = autoFit; }

private:
    double m_width;
    uint8_t m_autoFit = 0;
};
