// One character of story text that stands for an inline object. The run owns the object and
// makes, copies and compares it through the inline-object factory by its library kind and
// its inline kind.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "ix/objects/IxHostKind.h"

#include <cstdint>

class IIxInlineObj;
class ZTTagReader;
class ZTTagWriter;

class IxTextRunInline : public ZTStruct {
public:
    // The placeholder of the objects that stand in the text.
    static constexpr int16_t kPlaceholder = 0x23;

    explicit IxTextRunInline(int32_t libType = IxHostKind::Host, int32_t first = 0, int32_t last = 0,
                             int16_t placeholderUnit = 0)
        : hostKind(libType), start(first), end(last), placeholder(placeholderUnit) {}
    // The object is copied for its inline kind; without a copy the run has none and kind 0.
    IxTextRunInline(const IxTextRunInline &other);
    ~IxTextRunInline() override;
    IxTextRunInline &operator=(const IxTextRunInline &other);

    // Slot 1: deletes the object, inline kind 0.
    [[nodiscard]] int32_t Clear() override;
    // Slot 2: no object and no inline kind.
    bool IsEmpty() const override;
    // Tags 401 start, 402 end, 404 the inline kind of a following 403 (1 when none came),
    // 403 the object, made for the run's library kind, 405 placeholder; any other tag is
    // 0x70035, and so is a kind pair nothing can make.
    [[nodiscard]] int32_t ReadValues(ZTTagReader &reader) override;
    // 401, 402, 404, 403 (only with an object), 405.
    [[nodiscard]] int32_t WriteValues(ZTTagWriter &writer) override;

    // Library kind, range, inline kind and placeholder equal and, with an inline kind, the
    // objects equal by the factory (unequal when either is missing).
    bool IsEqual(const IxTextRunInline &other) const;
    bool operator==(const IxTextRunInline &other) const { return IsEqual(other); }
    bool operator!=(const IxTextRunInline &other) const { return !IsEqual(other); }

    IIxInlineObj *GetInlineObj() const { return m_object; }
    // Deletes the object held and takes the new one (null allowed) with its kind.
    void SetInlineObj(int16_t inlineType, IIxInlineObj *object);
    // Gives the object up to the caller; the run keeps no object and kind 0.
    IIxInlineObj *TakeInlineObj();

    // 1 host, 2 XPress-style, 0 none; not stored.
    int32_t hostKind;
    int32_t start;
    int32_t end;
    int16_t type = 0;
    int16_t placeholder;

private:
    IIxInlineObj *m_object = nullptr;
};
