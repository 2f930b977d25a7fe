// The nested styles of a paragraph (kind 17): the character styles that apply one after the
// other from the paragraph's start, each by name with the key it had where it was read, and the
// texts that end each range.
#pragma once

#include "base/core/container/LBArray2.h"
#include "ix/objects/IxAttribute.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InAttributeNestedStyles : public IxAttribute {
public:
    explicit InAttributeNestedStyles(int32_t id = 0);
    ~InAttributeNestedStyles() override;

    // Both lists.
    int32_t Clear() override;
    bool IsEmpty() const override;
    // A failure clears both lists.
    int32_t ReadValues(ZTTagReader &reader) override;
    // The keys stay out of a checksum pass.
    int32_t WriteValues(ZTTagWriter &writer) override;
    IxAttribute *Clone() const override;
    // Ids, the two counts, then the style names and the texts pairwise; keys are not compared.
    int32_t Compare(const IxAttribute &other) const override;

    // Style names with their keys.
    const LBArray2 &GetStyles() const { return m_styles; }
    // 0 or 0x70019; on a failure the list is empty.
    int32_t SetStyles(const LBArray2 &styles);
    const LBArray2 &GetTexts() const { return m_texts; }
    int32_t SetTexts(const LBArray2 &texts);

private:
    enum : int16_t { kKey = 101, kStyleName = 102, kText = 103 };

    LBArray2 m_styles;
    LBArray2 m_texts;
};

// The factory's maker for type 17, filled in at start-up.
IxAttribute *MakeInAttributeNestedStyles(int32_t id);
