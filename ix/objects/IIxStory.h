// The implementation interface behind a story handle: the text of a story with its formatting
// runs, inline layout objects and tables, and the marks on it. Positions are 0-based character
// indexes, ranges (start, length). Getters of formatting report the stretch over which the
// value holds through start and length (either may be null); without a value they give the
// no-value result (-2147483648.0, an empty text or 0) with start -1 and length 0.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class IxLayObj;
class IxStorageData;
class IxStory;
class IxTabObj;
class IxUIDRefList;
class ZTStruct;

class IIxStory {
public:
    // Slot 0.
    virtual ~IIxStory() = default;
    // Slots 1-5.
    virtual int32_t GetLibType() = 0;
    [[nodiscard]] virtual int32_t Clear() = 0;
    virtual int32_t IsEmpty() = 0;
    // Empties the attribute runs; with all set also the style runs.
    [[nodiscard]] virtual int32_t ClearFormatting(int32_t all) = 0;
    virtual int32_t GetLength() = 0;
    // Slots 6-9: inline layout objects (inline kind 1).
    virtual int32_t CountInlineLayObjs() = 0;
    virtual int32_t GetInlineLayObjPos(int32_t index) = 0;
    [[nodiscard]] virtual int32_t GetInlineLayObj(int32_t index, IxLayObj &layObj) = 0;
    [[nodiscard]] virtual int32_t SetInlineLayObj(int32_t index, const IxLayObj &layObj) = 0;
    // Slots 10-17. Tables and layout objects stand on a '#' of their own.
    [[nodiscard]] virtual int32_t AppendStory(const IxStory &story) = 0;
    [[nodiscard]] virtual int32_t AppendText(const ZTWString &text) = 0;
    [[nodiscard]] virtual int32_t AppendTable(const IxTabObj &table) = 0;
    [[nodiscard]] virtual int32_t AppendLayObj(const IxLayObj &layObj) = 0;
    [[nodiscard]] virtual int32_t InsertStory(int32_t position, const IxStory &story) = 0;
    [[nodiscard]] virtual int32_t InsertText(int32_t position, const ZTWString &text) = 0;
    [[nodiscard]] virtual int32_t InsertTable(int32_t position, const IxTabObj &table) = 0;
    [[nodiscard]] virtual int32_t InsertLayObj(int32_t position, const IxLayObj &layObj) = 0;
    // Slots 18-21: inline tables (inline kind 2).
    virtual int32_t CountInlineTables() = 0;
    virtual int32_t GetInlineTablePos(int32_t index) = 0;
    [[nodiscard]] virtual int32_t GetInlineTable(int32_t index, IxTabObj &table) = 0;
    [[nodiscard]] virtual int32_t SetInlineTable(int32_t index, const IxTabObj &table) = 0;
    // Slots 22-25: marks carrying stored data of the data's type.
    [[nodiscard]] virtual int32_t FindNextMark(int32_t position, int32_t &start, int32_t &length,
                                               IxStorageData &data) = 0;
    [[nodiscard]] virtual int32_t FindPrevMark(int32_t position, int32_t &start, int32_t &length,
                                               IxStorageData &data) = 0;
    [[nodiscard]] virtual int32_t FindMarkAt(int32_t position, int32_t &start, int32_t &length,
                                             IxStorageData &data) = 0;
    [[nodiscard]] virtual int32_t SetMark(int32_t start, int32_t length, IxStorageData &data) = 0;
    // Slots 26-29. A length of -1 deletes to the end.
    virtual ZTWString GetText() = 0;
    virtual char16_t GetChar(int32_t position) = 0;
    [[nodiscard]] virtual int32_t SetChar(int32_t position, char16_t c) = 0;
    [[nodiscard]] virtual int32_t Delete(int32_t start, int32_t length) = 0;
    // Slots 30-43.
    virtual ZTWString GetFontName(int32_t position, int32_t *start, int32_t *length) = 0;
    virtual ZTWString GetFontFace(int32_t position, int32_t *start, int32_t *length) = 0;
    virtual double GetFontSize(int32_t position, int32_t *start, int32_t *length) = 0;
    virtual uint16_t GetFontStyle(int32_t position, int32_t *start, int32_t *length) = 0;
    virtual ZTWString GetColorName(int32_t position, int32_t *start, int32_t *length) = 0;
    virtual double GetColorTint(int32_t position, int32_t *start, int32_t *length) = 0;
    virtual double GetHScale(int32_t position, int32_t *start, int32_t *length) = 0;
    virtual double GetVScale(int32_t position, int32_t *start, int32_t *length) = 0;
    virtual double GetTracking(int32_t position, int32_t *start, int32_t *length) = 0;
    virtual double GetBaselineShift(int32_t position, int32_t *start, int32_t *length) = 0;
    virtual ZTWString GetCharStyleName(int32_t position, int32_t *start, int32_t *length) = 0;
    virtual int32_t HasCharStyles() = 0;
    virtual ZTWString GetParaStyleName(int32_t position, int32_t *start, int32_t *length) = 0;
    // The first paragraph-style run from that run on; with defaultOnly set only one of the
    // default paragraph style.
    virtual ZTWString FindParaStyleRun(int32_t firstRun, int32_t defaultOnly, int32_t *start, int32_t *length) = 0;
    // Slots 44-56: the runs inside (start, length) change, split at its borders.
    // The font text is the family, '#' and the face (SplitFontName).
    [[nodiscard]] virtual int32_t SetFont(int32_t start, int32_t length, const ZTWString &font) = 0;
    [[nodiscard]] virtual int32_t SetFontFace(int32_t start, int32_t length, const ZTWString &face) = 0;
    [[nodiscard]] virtual int32_t SetFontSize(int32_t start, int32_t length, double size) = 0;
    [[nodiscard]] virtual int32_t SetFontStyle(int32_t start, int32_t length, uint16_t flags, uint16_t mask) = 0;
    [[nodiscard]] virtual int32_t SetColor(int32_t start, int32_t length, const ZTWString &colorName) = 0;
    [[nodiscard]] virtual int32_t SetColorTint(int32_t start, int32_t length, double tint) = 0;
    [[nodiscard]] virtual int32_t SetHScale(int32_t start, int32_t length, double scale) = 0;
    [[nodiscard]] virtual int32_t SetVScale(int32_t start, int32_t length, double scale) = 0;
    [[nodiscard]] virtual int32_t SetTracking(int32_t start, int32_t length, double tracking) = 0;
    [[nodiscard]] virtual int32_t SetBaselineShift(int32_t start, int32_t length, double shift) = 0;
    [[nodiscard]] virtual int32_t SetCharStyle(int32_t start, int32_t length, const ZTWString &styleName) = 0;
    [[nodiscard]] virtual int32_t SetParaStyle(int32_t start, int32_t length, const ZTWString &styleName) = 0;
    // 0 left, 1 centre, 2 right.
    [[nodiscard]] virtual int32_t SetAlignment(int32_t start, int32_t length, int16_t alignment) = 0;
    // Slots 57-58.
    [[nodiscard]] virtual int32_t GetFrames(IxUIDRefList &frames) = 0;
    virtual ZTStruct *GetData() = 0;
    // Slots 59-60. The character attributes in the model's option-text form (stored formats
    // carry them so): written from a position, laid over a range. A model without such a form
    // writes empty texts and lays nothing on.
    [[nodiscard]] virtual int32_t WriteAttributeOptions(int32_t, ZTWString &options, ZTWString &colors) {
        options = ZTWString();
        colors = ZTWString();
        return 0;
    }
    [[nodiscard]] virtual int32_t ApplyAttributeOptions(int32_t, int32_t, const ZTWString &, const ZTWString &) {
        return 0;
    }
    // Slots 61-62. The text of a text run (option 1) or from it to the end (option 0), with its
    // range; no such run gives an empty text, start -1 and length 0. A range replaced by a text
    // that takes the formatting of the range's first character; a length of -1 runs to the end,
    // a start outside the text changes nothing.
    virtual ZTWString GetRunText(int32_t run, int32_t option, int32_t &start, int32_t &length) = 0;
    [[nodiscard]] virtual int32_t ReplaceText(int32_t start, int32_t length, const ZTWString &text) = 0;
};
