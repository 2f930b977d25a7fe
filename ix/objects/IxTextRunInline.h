// One character of a story that stands for an inline object (table, layout object, footnote,
// text variable, binary object). The run's library kind decides which model makes the object
// when the run is read; it is given at construction and not stored.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class IIxInlineObj;
class ZTTagReader;
class ZTTagWriter;

class IxTextRunInline : public ZTStruct {
public:
    // The character the story appends for an inline object.
    static constexpr char16_t Placeholder = u'#';

    IxTextRunInline(int32_t libKind = 0, int32_t first = 0, int32_t last = 0, char16_t placeholder = 0);
    // The object is copied by the model of its kind; the inline kind is taken only with a copy.
    IxTextRunInline(const IxTextRunInline &other);
    IxTextRunInline &operator=(const IxTextRunInline &other);
    ~IxTextRunInline() override;

    int32_t IsEqual(const IxTextRunInline &other) const;
    bool operator==(const IxTextRunInline &other) const { return IsEqual(other) != 0; }

    // Slot 1: deletes the object; inline kind 0.
    int32_t Clear() override;
    // Slot 2: no object and inline kind 0.
    virtual int32_t IsDefault() const;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Deletes the object held and takes the new one (may be null) with its inline kind.
    void SetInlineObj(int16_t kind, IIxInlineObj *object);
    IIxInlineObj *GetInlineObj() const { return m_object; }
    int16_t GetInlineKind() const { return m_inlineKind; }
    int32_t GetLibKind() const { return m_libKind; }

    int32_t first;
    int32_t last;
    char16_t placeholder;

private:
    void CopyFrom(const IxTextRunInline &other);

    int32_t m_libKind;
    int16_t m_inlineKind = 0;
    IIxInlineObj *m_object = nullptr;
};
