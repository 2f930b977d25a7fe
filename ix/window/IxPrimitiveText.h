// A text in its frame, in the fore colour. The flags give the placement: horizontal 2 with bit
// 0x100, else 3 with bit 0x10, else 1; vertical 2 with bit 0x100000, else 3 with bit 0x10000, else 1.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/window/IxPrimitive.h"

class IxPrimitiveText : public IxPrimitive {
public:
    IxPrimitiveText(const ZTRealRect &frame, const ZTWString &text);
    IxPrimitiveText(const IxPrimitiveText &other);
    ~IxPrimitiveText() override;
    IxPrimitive *Clone() const override;

    void GetText(ZTWString &out) const { out = m_text; }
    void SetText(const ZTWString &text) { m_text = text; }
    int32_t GetFlags() const { return m_flags; }
    void SetFlags(int32_t flags) { m_flags = flags; }
    void SetMargins(double left, double top, double right, double bottom) {
        m_margins = ZTRealRect(left, top, right, bottom);
    }
    void GetMargins(ZTRealRect &out) const { out = m_margins; }
    // The placement codes the flags give (see above).
    int32_t GetHorizontalPlacement() const;
    int32_t GetVerticalPlacement() const;

private:
    ZTWString m_text;
    int32_t m_flags = 0x100001;
    ZTRealRect m_margins;
};
