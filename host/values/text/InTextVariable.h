// A text variable of a document as the presets carry it: name, contents, base type and formatter,
// the style it refers to, texts before and after, scope, use and four flags.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InTextVariable : public ZTStruct {
public:
    InTextVariable() = default;
    InTextVariable(const InTextVariable &other) : ZTStruct() { Copy(other); }
    InTextVariable &operator=(const InTextVariable &other) {
        Copy(other);
        return *this;
    }
    ~InTextVariable() override = default;

    void Copy(const InTextVariable &other);
    // Every member.
    bool Equals(const InTextVariable &other) const;

    int32_t Clear() override;
    bool IsEmpty() const override { return IsDefault(); }
    bool IsDefault() const { return Equals(InTextVariable()); }
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Tags 1301, 1302: the name as the host gives it, the contents.
    ZTWString name;
    ZTWString contents;
    // Tags 1303, 1304: the host's class ids of the base type and the formatter (-1 not set).
    int32_t baseTypeId = -1;
    int32_t formatterId = -1;
    // Tag 1305: the escaped full name of the style the variable refers to.
    ZTWString styleName;
    // Tags 1306, 1307.
    ZTWString textBefore;
    ZTWString textAfter;
    // Tags 1308, 1309 (-1 not set).
    int16_t scope = -1;
    int16_t use = -1;
    // Tags 1310 to 1313, 0 or 1.
    int16_t deleteEndPunctuation = 0;
    int16_t includePath = 0;
    int16_t includeExtension = 0;
    int16_t emperorDate = 0;
};
