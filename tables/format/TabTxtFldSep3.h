// A separator written after a field of a text table line: its text (tabs and attribute text
// included, as aic story text) and the tab stops its tab characters use, chosen by the field
// that comes next.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "ix/objects/IxTextTabArr.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class TabTxtFldSep3 : public ZTStruct {
public:
    // Following field ids with a meaning of their own.
    static constexpr int32_t kAnyField = 0;
    static constexpr int32_t kLastOfLine = -1;
    static constexpr int32_t kLastOfBlock = -2;

    TabTxtFldSep3();
    TabTxtFldSep3(const TabTxtFldSep3 &other);
    TabTxtFldSep3 &operator=(const TabTxtFldSep3 &other);
    ~TabTxtFldSep3() override;

    int32_t Clear() override;
    // Tags 121 to 124; 125 to 127 are skipped, any other tag is 0x70035.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Member-wise; the code of the tab stop copy.
    [[nodiscard]] int32_t Assign(const TabTxtFldSep3 &other);

    int32_t FollowingFieldId = kAnyField;
    int32_t FollowingLineId = 0;
    ZTWString Text;
    IxTextTabArr Tabs;
};
