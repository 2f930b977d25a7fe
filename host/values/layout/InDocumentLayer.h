// A layer of document defaults: its name, its colour's name and five flags (the second is on
// for a new layer).
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InDocumentLayer : public ZTStruct {
public:
    InDocumentLayer() = default;
    InDocumentLayer(const InDocumentLayer &other) : ZTStruct() { Copy(other); }
    InDocumentLayer &operator=(const InDocumentLayer &other) {
        Copy(other);
        return *this;
    }
    ~InDocumentLayer() override = default;

    void Copy(const InDocumentLayer &other);
    // Names, colour names and all five flags.
    bool Equals(const InDocumentLayer &other) const;

    int32_t Clear() override;
    bool IsEmpty() const override { return IsDefault(); }
    bool IsDefault() const { return Equals(InDocumentLayer()); }
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    const ZTWString &GetName() const { return name; }

    // Tags 1201, 1202.
    ZTWString name;
    ZTWString colorName;
    // Tags 1203 to 1207.
    int16_t flags[5] = {0, 1, 0, 0, 0};
};
