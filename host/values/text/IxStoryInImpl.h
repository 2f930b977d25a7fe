// The host implementation behind a story handle of kind 1: it owns one story value and hands
// every operation on to it and its thread. A story or layout-object handle passed in is of the
// same kind (the handle sees to that), so its implementation is one of the host model's.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "host/values/text/InStory.h"
#include "host/values/text/IxStoryInStruct.h"
#include "ix/objects/IIxStory.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxImplFamily.h"

#include <cstdint>

class IxStoryInImpl : public IIxStory {
public:
    IxStoryInImpl();
    explicit IxStoryInImpl(const InStory &story);
    IxStoryInImpl(const IxStoryInImpl &) = delete;
    IxStoryInImpl &operator=(const IxStoryInImpl &) = delete;
    ~IxStoryInImpl() override;

    int32_t GetLibType() override { return IxHostKind::Host; }
    int32_t Clear() override;
    int32_t IsEmpty() override;
    int32_t ClearFormatting(int32_t all) override;
    int32_t GetLength() override;
    int32_t CountInlineLayObjs() override;
    int32_t GetInlineLayObjPos(int32_t index) override;
    int32_t GetInlineLayObj(int32_t index, IxLayObj &layObj) override;
    int32_t SetInlineLayObj(int32_t index, const IxLayObj &layObj) override;
    int32_t AppendStory(const IxStory &story) override;
    int32_t AppendText(const ZTWString &text) override;
    int32_t AppendTable(const IxTabObj &table) override;
    int32_t AppendLayObj(const IxLayObj &layObj) override;
    int32_t InsertStory(int32_t position, const IxStory &story) override;
    int32_t InsertText(int32_t position, const ZTWString &text) override;
    int32_t InsertTable(int32_t position, const IxTabObj &table) override;
    int32_t InsertLayObj(int32_t position, const IxLayObj &layObj) override;
    int32_t CountInlineTables() override;
    int32_t GetInlineTablePos(int32_t index) override;
    int32_t GetInlineTable(int32_t index, IxTabObj &table) override;
    int32_t SetInlineTable(int32_t index, const IxTabObj &table) override;
    int32_t FindNextMark(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) override;
    int32_t FindPrevMark(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) override;
    int32_t FindMarkAt(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) override;
    int32_t SetMark(int32_t start, int32_t length, IxStorageData &data) override;
    ZTWString GetText() override;
    char16_t GetChar(int32_t position) override;
    int32_t SetChar(int32_t position, char16_t c) override;
    // The range is clamped to the text; a length of -1 runs to the end.
    int32_t Delete(int32_t start, int32_t length) override;
    ZTWString GetRunText(int32_t run, int32_t option, int32_t &start, int32_t &length) override;
    // The text goes in before the range's first unit, so that it takes that unit's runs.
    int32_t ReplaceText(int32_t start, int32_t length, const ZTWString &text) override;
    ZTWString GetFontName(int32_t position, int32_t *start, int32_t *length) override;
    ZTWString GetFontFace(int32_t position, int32_t *start, int32_t *length) override;
    double GetFontSize(int32_t position, int32_t *start, int32_t *length) override;
    uint16_t GetFontStyle(int32_t position, int32_t *start, int32_t *length) override;
    ZTWString GetColorName(int32_t position, int32_t *start, int32_t *length) override;
    double GetColorTint(int32_t position, int32_t *start, int32_t *length) override;
    double GetHScale(int32_t position, int32_t *start, int32_t *length) override;
    double GetVScale(int32_t position, int32_t *start, int32_t *length) override;
    double GetTracking(int32_t position, int32_t *start, int32_t *length) override;
    double GetBaselineShift(int32_t position, int32_t *start, int32_t *length) override;
    ZTWString GetCharStyleName(int32_t position, int32_t *start, int32_t *length) override;
    int32_t HasCharStyles() override;
    ZTWString GetParaStyleName(int32_t position, int32_t *start, int32_t *length) override;
    ZTWString FindParaStyleRun(int32_t firstRun, int32_t defaultOnly, int32_t *start, int32_t *length) override;
    int32_t SetFont(int32_t start, int32_t length, const ZTWString &font) override;
    int32_t SetFontFace(int32_t start, int32_t length, const ZTWString &face) override;
    int32_t SetFontSize(int32_t start, int32_t length, double size) override;
    int32_t SetFontStyle(int32_t start, int32_t length, uint16_t flags, uint16_t mask) override;
    int32_t SetColor(int32_t start, int32_t length, const ZTWString &colorName) override;
    int32_t SetColorTint(int32_t start, int32_t length, double tint) override;
    int32_t SetHScale(int32_t start, int32_t length, double scale) override;
    int32_t SetVScale(int32_t start, int32_t length, double scale) override;
    int32_t SetTracking(int32_t start, int32_t length, double tracking) override;
    int32_t SetBaselineShift(int32_t start, int32_t length, double shift) override;
    int32_t SetCharStyle(int32_t start, int32_t length, const ZTWString &styleName) override;
    int32_t SetParaStyle(int32_t start, int32_t length, const ZTWString &styleName) override;
    int32_t SetAlignment(int32_t start, int32_t length, int16_t alignment) override;
    int32_t GetFrames(IxUIDRefList &frames) override;
    // The host model's option-text form (InCharOptions).
    int32_t WriteAttributeOptions(int32_t position, ZTWString &options, ZTWString &colors) override;
    int32_t ApplyAttributeOptions(int32_t start, int32_t length, const ZTWString &options,
                                  const ZTWString &colors) override;
    // The stored form (IxStoryInStruct).
    ZTStruct *GetData() override { return &m_value; }

    InStory &GetStory() { return m_story; }
    const InStory &GetStory() const { return m_story; }

private:
    IxStoryInStruct m_value;
    InStory m_story;
};

// What the host model offers the story handle (the start-up table fills IxStoryHostSlot with
// it): empty implementations, and copy and comparison by the story value.
IxImplFamily<IIxStory> IxStoryInImplFamily();
