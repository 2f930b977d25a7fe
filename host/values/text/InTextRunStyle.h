// A range of story text with formatting of one kind: a paragraph style, a character style,
// local paragraph attributes or local character attributes. Every kind uses this class and
// fills only its own member; the others stay default.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "host/values/text/InCharStyle.h"
#include "host/values/text/InParaStyle.h"
#include "ix/objects/IxAttributeArr.h"

#include <cstdint>

class IxAttribute;
class ZTTagReader;
class ZTTagWriter;

class InTextRunStyle : public ZTStruct {
public:
    explicit InTextRunStyle(int32_t first = 0, int32_t last = 0) : start(first), end(last) {}
    // Styles are copied, attributes cloned (one that cannot be cloned is left out).
    InTextRunStyle(const InTextRunStyle &other);
    ~InTextRunStyle() override;
    InTextRunStyle &operator=(const InTextRunStyle &other);

    // Deletes both attribute lists and clears both styles; the range stays.
    int32_t Clear() override;
    // No attribute and two default styles.
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InTextRunStyle &other) const;
    bool operator!=(const InTextRunStyle &other) const { return !(*this == other); }

    int32_t GetCharAttributeCount() const { return charAttributes.GetCount(); }
    int32_t GetParaAttributeCount() const { return paraAttributes.GetCount(); }
    // No range check: 0 <= index < count.
    IxAttribute *GetCharAttributeAt(int32_t index) const { return charAttributes.GetAttribute(index); }
    IxAttribute *GetParaAttributeAt(int32_t index) const { return paraAttributes.GetAttribute(index); }
    // The first attribute with the id, and its index (-1 when none).
    IxAttribute *FindCharAttribute(int32_t id, int32_t *index = nullptr) const;
    IxAttribute *FindParaAttribute(int32_t id, int32_t *index = nullptr) const;
    // Take the attribute on success only.
    [[nodiscard]] int32_t AddCharAttribute(IxAttribute *attribute) { return charAttributes.Add(attribute); }
    [[nodiscard]] int32_t AddParaAttribute(IxAttribute *attribute) { return paraAttributes.Add(attribute); }
    // Nothing outside the list.
    void DeleteCharAttributeAt(int32_t index);
    void DeleteParaAttributeAt(int32_t index);

    int32_t start;
    int32_t end;
    InCharStyle charStyle;
    InParaStyle paraStyle;
    // Owning, by host attribute id.
    IxAttributeArr charAttributes;
    IxAttributeArr paraAttributes;

private:
    void ClearContent();
};
