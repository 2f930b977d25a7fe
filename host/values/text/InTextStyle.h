// A paragraph or character style of the host: its name, the styles it refers to, its keyboard
// shortcut and its character and paragraph attributes. Names are kept as the host text
// utilities escape them; UIDs say which host style a value came from and stay out of the
// checksum and the comparison.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "ix/objects/IxAttributeArr.h"

#include <cstdint>

class IxAttribute;
class ZTTagReader;
class ZTTagWriter;

class InTextStyle : public ZTStruct {
public:
    InTextStyle();
    InTextStyle(const InTextStyle &other);
    ~InTextStyle() override;
    // Attributes are copied as clones; one that cannot be cloned is left out.
    InTextStyle &operator=(const InTextStyle &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;
    // The real value of the point size (0x1B03), horizontal scale (0x1B06) or tracking
    // (0x1B0B) attribute, 0.0 when the style has none.
    virtual double GetPointSize() const;
    virtual double GetHorizontalScale() const;
    virtual double GetTracking() const;

    bool operator==(const InTextStyle &other) const;
    bool operator!=(const InTextStyle &other) const { return !(*this == other); }

    // The first attribute of the id, and its index (-1 when there is none).
    IxAttribute *FindCharAttribute(int32_t id, int32_t *index = nullptr) const;
    IxAttribute *FindParaAttribute(int32_t id, int32_t *index = nullptr) const;
    // Character attributes first.
    IxAttribute *FindAttribute(int32_t id) const;
    // No range check: 0 <= index < count.
    IxAttribute *GetCharAttributeAt(int32_t index) const { return charAttributes.GetAttribute(index); }
    IxAttribute *GetParaAttributeAt(int32_t index) const { return paraAttributes.GetAttribute(index); }
    int32_t GetCharAttributeCount() const { return charAttributes.GetCount(); }
    int32_t GetParaAttributeCount() const { return paraAttributes.GetCount(); }
    void RemoveParaAttributeAt(int32_t index);
    // Where the style has the attribute (0x1B03, 0x1B1B): in the one FindAttribute finds and
    // in the one FindParaAttribute finds. None is added.
    void SetPointSize(double size);
    void SetLeading(double leading);

    bool IsParagraphStyle() const { return isParagraphStyle != 0; }

    // The names that stand for no style.
    static const char16_t *GetNoParagraphStyleName();
    static const char16_t *GetNoCharacterStyleName();

    ZTWString name;
    int32_t nameUid = 0;
    ZTWString baseStyleName;
    int32_t baseStyleUid = 0;
    ZTWString nextStyleName;
    int32_t nextStyleUid = 0;
    ZTWString charStyleName;
    int32_t charStyleUid = 0;
    int16_t shortcutKey = 0;
    uint8_t shortcutChar = 0;
    int16_t shortcutModifiers = 0;
    // Owning, by host attribute id.
    IxAttributeArr charAttributes;
    IxAttributeArr paraAttributes;
    int16_t isParagraphStyle = 0;

private:
    void SetRealAttribute(int32_t id, double value);
};
