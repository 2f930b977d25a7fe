// The stored form of XPress-style document defaults: the model's name under 4094, the page
// (left 1, top 2, right 4, bottom 3, written in that order) and margins (5 to 8), the default
// attributes (9), each colour as its attribute kind (10) and attribute (11), then the H&J sets
// (12), L&F sets (13), list definitions (14) and layers (15).
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class IxVorgabenXpImpl;

class IxVorgabenXpStruct : public ZTStruct {
public:
    explicit IxVorgabenXpStruct(IxVorgabenXpImpl &owner) : m_owner(owner) {}

    // The owner's Clear.
    int32_t Clear() override;
    bool IsEmpty() const override { return false; }
    // A failure keeps what was read before it.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    enum : uint16_t {
        kTagModel = 4094,
        kTagPageLeft = 1,
        kTagPageTop = 2,
        kTagPageBottom = 3,
        kTagPageRight = 4,
        kTagMarginLeft = 5,
        kTagMarginTop = 6,
        kTagMarginRight = 7,
        kTagMarginBottom = 8,
        kTagAttributes = 9,
        kTagColorKind = 10,
        kTagColor = 11,
        kTagHandJ = 12,
        kTagLandF = 13,
        kTagListDef = 14,
        kTagLayer = 15,
    };

private:
    IxVorgabenXpImpl &m_owner;
};
