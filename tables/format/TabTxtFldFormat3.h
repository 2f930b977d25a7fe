// The format of one field in a text table line: the text between several values of the
// field, the separators after it by following field, and its fitting settings.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "tables/format/_TabTxtSepArr3.h"

#include <cstdint>

class TabTxtFldSep3;
class ZTTagReader;
class ZTTagWriter;

class TabTxtFldFormat3 : public ZTStruct {
public:
    TabTxtFldFormat3();
    ~TabTxtFldFormat3() override;

    int32_t Clear() override;
    // Tags 21, 23, 24, 27, 28 and 29; the older 22 and 26 fill the default separator and 25 is
    // the older font scale; the other tags up to 32 are skipped, any other is 0x70035.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Member-wise, separators included; the code of the separator copy.
    [[nodiscard]] int32_t Assign(const TabTxtFldFormat3 &other);
    // The first separator for the following field id; else the last one for the following line
    // id (when above 0); else the first default separator (following field id 0); else null.
    TabTxtFldSep3 *FindSep(int32_t followingFieldId, int32_t followingLineId);
    const TabTxtFldSep3 *FindSep(int32_t followingFieldId, int32_t followingLineId) const {
        return const_cast<TabTxtFldFormat3 *>(this)->FindSep(followingFieldId, followingLineId);
    }
    // The learning marker "<>" as value separator becomes the empty text.
    void Normalize();

    int32_t FieldId = -1;
    int32_t LineId = 0;
    ZTWString ValueSeparator;
    int32_t FlexibleWidth = 0;
    double MinFontScale = 0.0;
    _TabTxtSepArr3 Separators;

private:
    // The separator with following field id 0, appended when there is none; null when that fails.
    TabTxtFldSep3 *DefaultSep();
};
