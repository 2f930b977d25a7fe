// The stored form of host document defaults: the host marker under 4094, then the page, setup,
// margin and column values, the colours as kind/value pairs (41, 42), layers (43), attributes
// as kind/value pairs (44, 45), the five style-group trees (46, 47, 48, 52, 54), object styles
// (49), text variables (50), footnote settings (51), table styles (53) and cell styles (55).
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class IxVorgabenInImpl;

class IxVorgabenInStruct : public ZTStruct {
public:
    explicit IxVorgabenInStruct(IxVorgabenInImpl &owner) : m_owner(owner) {}

    // The owner's Clear.
    int32_t Clear() override;
    bool IsEmpty() const override { return false; }
    // Clears the owner first; the first error is returned.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    enum : uint16_t {
        kTagModel = 4094,
        // Older files: page 1-4, margins 5-8, the margin option as a byte, setup value B.
        kTagOldPageLeft = 1,
        kTagOldPageTop = 2,
        kTagOldPageRight = 3,
        kTagOldPageBottom = 4,
        kTagOldMarginLeft = 5,
        kTagOldMarginTop = 6,
        kTagOldMarginRight = 7,
        kTagOldMarginBottom = 8,
        kTagOldMarginOption = 9,
        kTagOldSetupB = 10,
        kTagPageLeft = 11,
        kTagPageTop = 12,
        kTagPageBottom = 13,
        kTagPageRight = 14,
        kTagLandscape = 15,
        kTagSetupA = 16,
        kTagSetupB = 17,
        kTagSetupC = 18,
        kTagSetupD = 19,
        kTagSetupE = 20,
        kTagSecondRect = 21,
        kTagSecondOption = 25,
        kTagThirdRect = 26,
        kTagThirdOption = 30,
        kTagMargins = 31,
        kTagMarginOption = 35,
        kTagColumnCount = 37,
        kTagColumnGutter = 38,
        kTagColumnOption = 39,
        kTagColorKind = 41,
        kTagColor = 42,
        kTagLayer = 43,
        kTagAttributeKind = 44,
        kTagAttribute = 45,
        kTagStyleGroup1 = 46,
        kTagStyleGroup2 = 47,
        kTagStyleGroup3 = 48,
        kTagObjectStyle = 49,
        kTagTextVariable = 50,
        kTagFootnotes = 51,
        kTagStyleGroup4 = 52,
        kTagTableStyle = 53,
        kTagStyleGroup5 = 54,
        kTagCellStyle = 55,
    };

private:
    IxVorgabenInImpl &m_owner;
};
