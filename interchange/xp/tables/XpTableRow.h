// One row of an XPress-style table: its height, its kind and its auto-fit flag, stored as
// tagged values (height 1, kind 2, auto-fit 3), all always written.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class XpTableRow : public ZTStruct {
public:
    explicit XpTableRow(double height = 20.0, uint8_t type = 0);
    XpTableRow(const XpTableRow &other);
    ~XpTableRow() override;

    XpTableRow &Assign(const XpTableRow &other);
    bool Equals(const XpTableRow &other) const;

    // Height 20, kind 0, auto-fit 0.
    int32_t Clear() override;
    bool IsEmpty() const override;
    // Unknown tags are skipped; a failure leaves the defaults and is returned.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    double GetHeight() const { return m_height; }
    int32_t SetHeight(double height) {
        m_height = height;
        return 0;
    }
    uint8_t GetType() const { return m_type; }
    void SetType(uint8_t type) { m_type = type; }
    uint8_t GetAutoFit() const { return m_autoFit; }
    void SetAutoFit(uint8_t autoFit) { m_autoFit = autoFit; }

private:
    double m_height;
    uint8_t m_type;
    uint8_t m_autoFit = 0;
};
