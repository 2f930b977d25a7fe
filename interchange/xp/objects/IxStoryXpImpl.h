// The XPress-style implementation behind a story handle: one story of the model, every handle
// operation answered by its thread. Story, table and layout-object arguments must carry
// XPress-style implementations; others are passed over (0).
#pragma once

#include "interchange/xp/objects/IxStoryXpStruct.h"
#include "interchange/xp/story/XpStory.h"
#include "ix/objects/IIxStory.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxImplFamily.h"

#include <cstdint>

class IxStoryXpImpl : public IIxStory {
public:
    IxStoryXpImpl();
    IxStoryXpImpl(const IxStoryXpImpl &) = delete;
    IxStoryXpImpl &operator=(const IxStoryXpImpl &) = delete;
    ~IxStoryXpImpl() override;

    static IxStoryXpImpl *New();
    // The XPress-style implementation of a handle, null when it has another kind or none.
    static IxStoryXpImpl *Of(const IxStory &story);

    // Thread and frames; 0x70019 when they cannot be copied whole.
    [[nodiscard]] int32_t Assign(const IxStoryXpImpl &other) { return m_story.Assign(other.m_story); }
    // The threads are compared, the frames are not.
    bool IsEqual(const IxStoryXpImpl &other) const { return m_story.Equals(other.m_story); }

    XpStory &GetStory() { return m_story; }
    const XpStory &GetStory() const { return m_story; }

    int32_t GetLibType() override { return IxHostKind::XPress; }
    int32_t Clear() override;
    // Only the thread counts: a story with frames but no text is still empty.
    int32_t IsEmpty() override { return m_story.GetThread().IsDefault() ? 1 : 0; }
    int32_t ClearFormatting(int32_t all) override;
    int32_t GetLength() override { return m_story.GetLength(); }
    int32_t CountInlineLayObjs() override { return m_story.GetInlineLayObjCount(); }
    int32_t GetInlineLayObjPos(int32_t index) override { return m_story.GetInlineLayObjPos(index); }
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
    int32_t CountInlineTables() override { return m_story.GetInlineTableCount(); }
    int32_t GetInlineTablePos(int32_t index) override { return m_story.GetInlineTablePos(index); }
    int32_t GetInlineTable(int32_t index, IxTabObj &table) override;
    int32_t SetInlineTable(int32_t index, const IxTabObj &table) override;
    int32_t FindNextMark(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) override;
    int32_t FindPrevMark(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) override;
    int32_t FindMarkAt(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) override;
    int32_t SetMark(int32_t start, int32_t length, IxStorageData &data) override;
    ZTWString GetText() override { return m_story.GetText(); }
    char16_t GetChar(int32_t position) override { return m_story.GetCharAt(position); }
    int32_t SetChar(int32_t position, char16_t c) override { return m_story.SetCharAt(position, c); }
    int32_t Delete(int32_t start, int32_t length) override { return m_story.DeleteText(start, length); }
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
    int32_t HasCharStyles() override { return m_story.GetThread().GetCharStyleRuns().GetCount() > 0 ? 1 : 0; }
    ZTWString GetParaStyleName(int32_t position, int32_t *start, int32_t *length) override;
    // With defaultOnly set only a run of the default paragraph style ("No Style") counts.
    ZTWString FindParaStyleRun(int32_t firstRun, int32_t defaultOnly, int32_t *start, int32_t *length) override;
    // "family#face" sets both; without a face only the family.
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
    ZTStruct *GetData() override { return &m_value; }

private:
    IxStoryXpStruct m_value;
    XpStory m_story;
};

// What the story handle's XPress-style slot is filled with.
IxImplFamily<IIxStory> IxStoryXpImplFamily();
