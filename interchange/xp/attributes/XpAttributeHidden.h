// A hidden-text run of a story (kind 14): the id is the hidden-text code; the begin data came
// with the opening code, the end data with the closing one (empty until it arrives).
#pragma once

#include "base/core/stream/ZTBuffer.h"
#include "ix/objects/IxAttribute.h"

#include <cstdint>

class XpAttributeHidden : public IxAttribute {
public:
    explicit XpAttributeHidden(int32_t id = 0);
    ~XpAttributeHidden() override;

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    // The id, then each non-empty buffer as its size (101, 103) and its bytes (102, 104).
    int32_t WriteValues(ZTTagWriter &writer) override;
    IxAttribute *Clone() const override;
    // The ids, then the begin data, then the end data (size first, then the first differing byte).
    int32_t Compare(const IxAttribute &other) const override;

    const ZTBuffer &GetBeginData() const { return m_begin; }
    const ZTBuffer &GetEndData() const { return m_end; }
    [[nodiscard]] int32_t SetBeginData(const ZTBuffer &data);
    [[nodiscard]] int32_t SetEndData(const ZTBuffer &data);

private:
    ZTBuffer m_begin;
    ZTBuffer m_end;
};

// The factory's maker for kind 14, filled in at start-up.
IxAttribute *MakeXpAttributeHidden(int32_t id);
