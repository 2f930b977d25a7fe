// One paragraph style of a text-limit definition and the character styles it allows.
#pragma once

#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class LimitTextParaStyle : public ZTStruct {
public:
    LimitTextParaStyle();
    explicit LimitTextParaStyle(const ZTWString &name);
    LimitTextParaStyle(const LimitTextParaStyle &other);
    ~LimitTextParaStyle() override;
    // Name and list.
    LimitTextParaStyle &operator=(const LimitTextParaStyle &other);

    int32_t Clear() override;
    // Without a name; the list is not looked at.
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Same name, same list length and equal entries in order.
    bool operator==(const LimitTextParaStyle &other) const;
    bool operator!=(const LimitTextParaStyle &other) const { return !(*this == other); }

    // The list holds exactly that text.
    bool ContainsCharStyle(const ZTWString &name) const;

    ZTWString paraStyle;
    ZTWStrArr charStyles;

private:
    // Member ids in the stream: the name, then one member per character style.
    enum : uint16_t { kParaStyle = 1, kCharStyle = 2 };
};
