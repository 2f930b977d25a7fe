// One grid line of an XPress-style table: its width and its attributes (the table format's
// line ids: width 1, shade 2, opacity 3, gap shade 4, gap opacity 5, style 6, colour 7, gap
// colour 8), stored as tagged values (width 1 always, attributes 2 when not empty).
#pragma once

#include "base/core/value/ZTStruct.h"
#include "interchange/xp/attributes/XpAttributeStorage.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class XpTableGrid : public ZTStruct {
public:
    explicit XpTableGrid(double width = 1.0);
    XpTableGrid(const XpTableGrid &other);
    ~XpTableGrid() override;

    XpTableGrid &Assign(const XpTableGrid &other);
    bool Equals(const XpTableGrid &other) const;

    // Width 1, no attributes.
    int32_t Clear() override;
    bool IsEmpty() const override;
    // Unknown tags are skipped; a failure leaves the defaults and is returned.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    double GetWidth() const { return m_width; }
    // The width and its attribute 1 together.
    [[nodiscard]] int32_t SetWidth(double width);
    XpAttributeStorage &GetAttributes() { return m_attributes; }
    const XpAttributeStorage &GetAttributes() const { return m_attributes; }

private:
    double m_width;
    XpAttributeStorage m_attributes;
};
