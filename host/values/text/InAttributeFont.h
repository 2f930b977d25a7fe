// The text attribute that carries a font: the name the host attribute gives and the values the
// host keeps with it. The attribute factory makes it for type 1.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxAttribute.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InAttributeFont : public IxAttribute {
public:
    explicit InAttributeFont(int32_t id = 0);
    ~InAttributeFont() override;

    // Frees the values; the name and the id stay.
    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;
    IxAttribute *Clone() const override;
    // Ids, then names (user locale, case-sensitive), then value counts, then the first values
    // that differ; the extra value is not compared.
    int32_t Compare(const IxAttribute &other) const override;

    const ZTWString &GetFontName() const { return m_fontName; }
    void SetFontName(const ZTWString &name) { m_fontName = name; }
    int32_t GetValueCount() const { return m_valueCount; }
    // m_valueCount values, null when there are none.
    const int32_t *GetValues() const { return m_values; }
    // A copy of count values; when memory fails there are none.
    void SetValues(const int32_t *values, int32_t count);
    int16_t GetExtraValue() const { return m_extraValue; }
    void SetExtraValue(int16_t value) { m_extraValue = value; }

private:
    void FreeValues();
    // The next stored value, beyond those read so far; 0x70035 past the announced count.
    int32_t ReadValue(ZTTagReader &reader);

    ZTWString m_fontName;
    int32_t *m_values = nullptr;
    int32_t m_valueCount = 0;
    int16_t m_extraValue = 0;
    // While reading: values read so far, and the room for them.
    int32_t m_valuesRead = 0;
    int32_t m_valuesRoom = 0;
};

// The factory's maker for type 1.
IxAttribute *MakeInAttributeFont(int32_t id);
