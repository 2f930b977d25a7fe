// The handle of a story outside the host document. It owns one implementation of the current
// host kind or of a given kind, made by the layout model of that kind (IxStoryHostSlot,
// IxStoryXPressSlot); without implementation every operation answers 0, an empty text or does
// nothing, and IsEmpty gives 1. Operations that take a second handle act only when both have
// implementations of one kind; else they do nothing and return 0.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IIxStory.h"
#include "ix/objects/IxImplFamily.h"

#include <cstdint>

class IxLayObj;
class IxStorageData;
class IxTabObj;
class IxUIDRefList;
class ZTStruct;

extern ZTHookSlot<IxImplFamily<IIxStory>> IxStoryHostSlot;   // kind 1
extern ZTHookSlot<IxImplFamily<IIxStory>> IxStoryXPressSlot; // kind 2

// Both outputs are emptied; the family is the text before the first '#', the face the text
// after it; without '#' the family is the whole text.
void SplitFontName(const ZTWString &text, ZTWString &family, ZTWString &face);

class IxStory {
public:
    // The current host kind.
    IxStory();
    explicit IxStory(int32_t kind);
    IxStory(const IxStory &other);
    IxStory &operator=(const IxStory &other);
    // Slot 0.
    virtual ~IxStory();
    // Slot 1.
    [[nodiscard]] virtual int32_t SetLibType(int32_t kind);
    // Slot 2.
    [[nodiscard]] virtual int32_t Clear();

    int32_t operator!=(const IxStory &other) const;
    int32_t GetLibType() const;
    IIxStory *GetImpl() const { return m_impl; }

    int32_t IsEmpty() const;
    [[nodiscard]] int32_t ClearFormatting(int32_t all);
    int32_t GetLength() const;
    int32_t CountInlineLayObjs() const;
    int32_t GetInlineLayObjPos(int32_t index) const;
    [[nodiscard]] int32_t GetInlineLayObj(int32_t index, IxLayObj &layObj) const;
    [[nodiscard]] int32_t SetInlineLayObj(int32_t index, const IxLayObj &layObj);
    [[nodiscard]] int32_t AppendStory(const IxStory &story);
    [[nodiscard]] int32_t AppendText(const ZTWString &text);
    [[nodiscard]] int32_t AppendTable(const IxTabObj &table);
    [[nodiscard]] int32_t AppendLayObj(const IxLayObj &layObj);
    [[nodiscard]] int32_t InsertStory(int32_t position, const IxStory &story);
    [[nodiscard]] int32_t InsertText(int32_t position, const ZTWString &text);
    [[nodiscard]] int32_t InsertTable(int32_t position, const IxTabObj &table);
    [[nodiscard]] int32_t InsertLayObj(int32_t position, const IxLayObj &layObj);
    int32_t CountInlineTables() const;
    int32_t GetInlineTablePos(int32_t index) const;
    [[nodiscard]] int32_t GetInlineTable(int32_t index, IxTabObj &table) const;
    [[nodiscard]] int32_t SetInlineTable(int32_t index, const IxTabObj &table);
    [[nodiscard]] int32_t FindNextMark(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) const;
    [[nodiscard]] int32_t FindPrevMark(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) const;
    [[nodiscard]] int32_t FindMarkAt(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) const;
    [[nodiscard]] int32_t SetMark(int32_t start, int32_t length, IxStorageData &data);
    ZTWString GetText() const;
    // The text of the run-th text run (option 1) or from it to the end (option 0), with its range.
    ZTWString GetText(int32_t run, int32_t option, int32_t &start, int32_t &length) const;
    [[nodiscard]] int32_t ReplaceText(int32_t start, int32_t length, const ZTWString &text);
    char16_t GetChar(int32_t position) const;
    [[nodiscard]] int32_t SetChar(int32_t position, char16_t c);
    [[nodiscard]] int32_t Delete(int32_t start, int32_t length);
    ZTWString GetFontName(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    ZTWString GetFontFace(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    double GetFontSize(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    uint16_t GetFontStyle(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    ZTWString GetColorName(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    double GetColorTint(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    double GetHScale(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    double GetVScale(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    double GetTracking(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    double GetBaselineShift(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    ZTWString GetCharStyleName(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    int32_t HasCharStyles() const;
    ZTWString GetParaStyleName(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    ZTWString FindParaStyleRun(int32_t firstRun, int32_t defaultOnly, int32_t *start = nullptr,
                               int32_t *length = nullptr) const;
    [[nodiscard]] int32_t SetFont(int32_t start, int32_t length, const ZTWString &font);
    [[nodiscard]] int32_t SetFontFace(int32_t start, int32_t length, const ZTWString &face);
    [[nodiscard]] int32_t SetFontSize(int32_t start, int32_t length, double size);
    [[nodiscard]] int32_t SetFontStyle(int32_t start, int32_t length, uint16_t flags, uint16_t mask);
    [[nodiscard]] int32_t SetColor(int32_t start, int32_t length, const ZTWString &colorName);
    [[nodiscard]] int32_t SetColorTint(int32_t start, int32_t length, double tint);
    [[nodiscard]] int32_t SetHScale(int32_t start, int32_t length, double scale);
    [[nodiscard]] int32_t SetVScale(int32_t start, int32_t length, double scale);
    [[nodiscard]] int32_t SetTracking(int32_t start, int32_t length, double tracking);
    [[nodiscard]] int32_t SetBaselineShift(int32_t start, int32_t length, double shift);
    [[nodiscard]] int32_t SetCharStyle(int32_t start, int32_t length, const ZTWString &styleName);
    [[nodiscard]] int32_t SetParaStyle(int32_t start, int32_t length, const ZTWString &styleName);
    [[nodiscard]] int32_t SetAlignment(int32_t start, int32_t length, int16_t alignment);
    // The attributes at the position as the current model's option text and colour list, and
    // such texts laid over a range (IIxStory); without implementation empty texts and nothing.
    [[nodiscard]] int32_t WriteAttributeOptions(int32_t position, ZTWString &options, ZTWString &colors) const;
    [[nodiscard]] int32_t ApplyAttributeOptions(int32_t start, int32_t length, const ZTWString &options,
                                                const ZTWString &colors);
    // The list is emptied first.
    [[nodiscard]] int32_t GetFrames(IxUIDRefList &frames) const;
    ZTStruct *GetData() const;

private:
    IIxStory *m_impl = nullptr;
};
