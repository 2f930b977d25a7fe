// The format of one kind of row of a text table: the attribute texts that open and close the
// first, an ordinary and an alternate line, the text before the first field and after the line
// end, the line's tab stops and end character, and the formats of its fields.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "ix/objects/IxTextTabArr.h"
#include "tables/format/_TabTxtFldArr3.h"

#include <cstdint>

class TabTxtFldFormat3;
class ZTTagReader;
class ZTTagWriter;

class TabTxtLineFormat3 : public ZTStruct {
public:
    TabTxtLineFormat3();
    ~TabTxtLineFormat3() override;

    int32_t Clear() override;
    // Tags 121 to 125, 128 and 131 to 139; the older separators 126/129 (field) and 127/130
    // (block) are taken over into the field formats when the stream has neither 133 nor 134;
    // 140 to 145 are skipped, any other tag is 0x70035.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Copies every member and appends deep copies of the other's field formats (made for a
    // freshly constructed line format); 0x70019 when a copy cannot be made.
    [[nodiscard]] int32_t Assign(const TabTxtLineFormat3 &other);
    // The first field format of the field id; else, for a line id above 0, the last one of
    // that line id; else null.
    TabTxtFldFormat3 *FindField(int32_t fieldId, int32_t lineId) const;
    // Takes over a field format; 0x70019 when it cannot be added (it is not deleted then).
    [[nodiscard]] int32_t AddField(TabTxtFldFormat3 *field);
    int32_t GetFieldCount() const { return Fields.GetCount(); }
    TabTxtFldFormat3 *GetField(int32_t i) const { return Fields.GetField(i); }
    // Folds the texts learning left: see the body.
    void Normalize();
    int32_t HasFontScale() const;

    int32_t LineId = 0;
    int32_t RowKind = 0;
    ZTWString FirstStartText;
    ZTWString StartText;
    ZTWString AltStartText;
    ZTWString FirstEndText;
    ZTWString EndText;
    ZTWString AltEndText;
    ZTWString PrefixText;
    ZTWString TrailingText;
    IxTextTabArr Tabs;
    char16_t LineEndChar = 0;
    int32_t BlockSepFlag = 0;
    int32_t BodyLineFlag = 0;
    _TabTxtFldArr3 Fields;
};
