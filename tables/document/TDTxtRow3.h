// One line of a text table read back from a document: the aic texts that open and close it,
// the text before its first field and after the table, the tab stops its tab characters use,
// its line end and its fields.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxTextTabArr.h"
#include "tables/document/_TDTxtEleArr3.h"

#include <cstdint>

class PlhMark;
class PlhMarkArr;
class TCTxtRow3;
class TabTxtLineFormat3;

class TDTxtRow3 {
public:
    explicit TDTxtRow3(int32_t position = -1) : Position(position) {}
    TDTxtRow3(const TDTxtRow3 &) = delete;
    TDTxtRow3 &operator=(const TDTxtRow3 &) = delete;
    ~TDTxtRow3() = default;

    // Writes the element's mark members into the mark's bytes, then appends a copy.
    [[nodiscard]] int32_t AddElement(TDTxtEle3 &element);
    void SetMark(int32_t index, const PlhMark &mark);
    [[nodiscard]] int32_t GetMarks(PlhMarkArr &marks) const;
    bool HasSameMarks(const PlhMarkArr &marks) const;
    // Leading and separator tab stops; the trailing ones do not count.
    int32_t GetTabStopCount() const;
    // Every tab stop of the line as one aic tab ruler; out is emptied when joining fails.
    [[nodiscard]] int32_t GetTabStopsText(ZTWString &out) const;
    // Document separators with tabs against created values without them, or the other way.
    bool TabsAgree(const TCTxtRow3 &created) const;
    // Appends the line with its values as marks around a full stop; a continued line leaves
    // out its opening and closing texts, the last line its line end.
    [[nodiscard]] int32_t WriteText(ZTWString &out, bool last, bool continued) const;
    // The field formats and separators this line shows for the created line's fields.
    [[nodiscard]] int32_t LearnFieldFormats(const TCTxtRow3 &created, TabTxtLineFormat3 &line) const;

    int32_t GetFieldCount() const { return Fields.GetCount(); }

    int32_t Position;
    ZTWString StartText;
    ZTWString EndText;
    ZTWString Prefix;
    ZTWString TrailingText;
    int32_t LeadingTabCount = 0;
    IxTextTabArr LeadingTabs;
    IxTextTabArr TrailingTabs;
    char16_t LineEndChar = 0;
    _TDTxtEleArr3 Fields;
};
