// The text of one XPress-style story with its style definitions and nine run lists: text,
// paragraph styles and attributes, character styles and attributes, hidden text, marks and
// inline objects. Runs cover closed ranges of UTF-16 positions. The style and attribute lists
// are sorted and free of overlaps; the hidden-text and mark lists are sorted by start and, for
// equal starts, by end descending (they may nest); an inline run covers its anchor "#".
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "interchange/xp/story/XpTextRunAttributeArr.h"
#include "interchange/xp/styles/XpTextStyleArr.h"
#include "ix/objects/IxTextRunInlineArr.h"
#include "ix/objects/IxTextRunMarkArr.h"
#include "ix/objects/IxTextRunStringArr.h"

#include <cstdint>

class IIxInlineObj;
class IxLayObj;
class IxStorageData;
class IxTabObj;
class ZTKeyArr;
class ZTTagReader;
class ZTTagWriter;

class XpStoryThread : public ZTStruct {
public:
    // The character that stands in the text for an inline object.
    static constexpr char16_t kAnchor = u'#';
    // What the double getters give where no run carries the attribute.
    static constexpr double kNoValue = -2147483648.0;

    XpStoryThread();
    XpStoryThread(const XpStoryThread &other);
    XpStoryThread &operator=(const XpStoryThread &) = delete;
    ~XpStoryThread() override;

    // Copies every member and list; 0x70019 when an element cannot be copied (the thread then
    // holds what was copied so far), so that a caller never takes a partial copy for a whole.
    [[nodiscard]] int32_t Assign(const XpStoryThread &other);
    // The string runs are compared through the text they make together.
    bool IsEqual(const XpStoryThread &other) const;

    int32_t Clear() override;
    bool IsEmpty() const override { return IsDefault(); }
    bool IsDefault() const;
    // Tags 701-712; an inline run whose anchor is not in the text gets it back.
    int32_t ReadValues(ZTTagReader &reader) override;
    // The text goes out as one string run.
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Empties the attribute runs; with styles also the style definitions and style runs.
    int32_t ClearFormatting(bool withStyles);

    int32_t GetStart() const { return m_start; }
    void SetStart(int32_t start) { m_start = start; }
    // Hides ZTBlob::GetLength on purpose: the thread's length in text positions, under the model's
    // name; the stored byte length stays ZTBlob::GetLength, reached through a ZTBlob reference.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    int32_t GetLength() const { return m_length; }
#pragma GCC diagnostic pop
    void SetLength(int32_t length) { m_length = length; }

    // Style definitions.
    XpTextStyleArr &GetParaStyleDefs() { return m_paraStyleDefs; }
    const XpTextStyleArr &GetParaStyleDefs() const { return m_paraStyleDefs; }
    XpTextStyleArr &GetCharStyleDefs() { return m_charStyleDefs; }
    const XpTextStyleArr &GetCharStyleDefs() const { return m_charStyleDefs; }
    // The first definition with exactly this name (case counts), or null.
    XpTextStyle *FindParaStyleDef(const ZTWString &name) const;
    XpTextStyle *FindCharStyleDef(const ZTWString &name) const;

    // The run lists.
    IxTextRunStringArr &GetStringRuns() { return m_strings; }
    const IxTextRunStringArr &GetStringRuns() const { return m_strings; }
    XpTextRunAttributeArr &GetParaStyleRuns() { return m_paraStyles; }
    const XpTextRunAttributeArr &GetParaStyleRuns() const { return m_paraStyles; }
    XpTextRunAttributeArr &GetParaAttrRuns() { return m_paraAttrs; }
    const XpTextRunAttributeArr &GetParaAttrRuns() const { return m_paraAttrs; }
    XpTextRunAttributeArr &GetCharStyleRuns() { return m_charStyles; }
    const XpTextRunAttributeArr &GetCharStyleRuns() const { return m_charStyles; }
    XpTextRunAttributeArr &GetCharAttrRuns() { return m_charAttrs; }
    const XpTextRunAttributeArr &GetCharAttrRuns() const { return m_charAttrs; }
    XpTextRunAttributeArr &GetHiddenRuns() { return m_hidden; }
    const XpTextRunAttributeArr &GetHiddenRuns() const { return m_hidden; }
    IxTextRunMarkArr &GetMarkRuns() { return m_marks; }
    const IxTextRunMarkArr &GetMarkRuns() const { return m_marks; }
    IxTextRunInlineArr &GetInlineRuns() { return m_inlines; }
    const IxTextRunInlineArr &GetInlineRuns() const { return m_inlines; }

    // Run searches by halving: the run covering the position or null; index gets the run's
    // index or the place where a run starting at the position belongs.
    IxTextRunString *FindRunAt(int32_t position, int32_t *index = nullptr) const;
    XpTextRunAttribute *FindParaStyleRunAt(int32_t position, int32_t *index = nullptr) const;
    XpTextRunAttribute *FindParaAttrRunAt(int32_t position, int32_t *index = nullptr) const;
    XpTextRunAttribute *FindCharStyleRunAt(int32_t position, int32_t *index = nullptr) const;
    XpTextRunAttribute *FindCharAttrRunAt(int32_t position, int32_t *index = nullptr) const;
    IxTextRunInline *FindInlineRunAt(int32_t position, int32_t *index = nullptr) const;

    // Plain list access; the lists own what is added (on success).
    int32_t GetRunCount() const { return m_strings.GetCount(); }
    [[nodiscard]] int32_t AddCharStyleRun(XpTextRunAttribute *run) { return m_charStyles.Add(run); }
    [[nodiscard]] int32_t AddCharAttrRun(XpTextRunAttribute *run) { return m_charAttrs.Add(run); }
    [[nodiscard]] int32_t InsertCharAttrRun(int32_t index, XpTextRunAttribute *run) {
        return m_charAttrs.InsertAt(index, run);
    }
    void DeleteCharAttrRun(int32_t index) { m_charAttrs.DeleteItemAt(index); }

    // Paragraphs end with a carriage return (13), which belongs to them.
    int32_t ParagraphStartAt(int32_t position) const;
    int32_t ParagraphEndAt(int32_t position) const;
    bool IsParagraphEnd(int32_t position) const;

    ZTWString GetText() const;
    // No range check: 0 <= index < GetRunCount().
    int32_t GetRunText(int32_t index, ZTWString &text) const;
    char16_t GetCharAt(int32_t position) const;
    int32_t SetCharAt(int32_t position, char16_t unit);

    // Deletes the style, attribute, hidden-text and mark runs that hold no attribute.
    int32_t RemoveEmptyRuns();

    // Text editing; every run list follows the text.
    [[nodiscard]] int32_t AppendText(const ZTWString &text);
    [[nodiscard]] int32_t InsertText(int32_t position, const ZTWString &text);
    // A count of -1 deletes to the end.
    int32_t DeleteText(int32_t position, int32_t count);
    // The other thread's text with all its runs; 0xA0004 when one of its marks would overlap an
    // own mark of the same kind (nothing changed then).
    [[nodiscard]] int32_t AppendThread(const XpStoryThread &other);
    [[nodiscard]] int32_t InsertThread(int32_t position, const XpStoryThread &other);

    // Splits the runs of one list at both ends of [start, start + length - 1] and lists the
    // indexes of the runs inside, ascending. Nothing for a length of 0 or less.
    [[nodiscard]] int32_t PrepareCharAttrRange(int32_t start, int32_t length, ZTKeyArr &indexes);
    [[nodiscard]] int32_t PrepareCharStyleRange(int32_t start, int32_t length, ZTKeyArr &indexes);
    [[nodiscard]] int32_t PrepareParaAttrRange(int32_t start, int32_t length, ZTKeyArr &indexes);
    [[nodiscard]] int32_t PrepareParaStyleRange(int32_t start, int32_t length, ZTKeyArr &indexes);

    // Character formatting in force at a position with the stretch that carries the same
    // value (start -1, length 0 when absent).
    ZTWString GetCfont(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    ZTWString GetCclr(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    ZTWString GetCstyle(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    ZTWString GetPstyle(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    double GetCsize(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    double GetChscale(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    double GetCverts(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    double GetCtrack(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    double GetCbshift(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    double GetCclrtint(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    // Face bits in the caller's order: bit 0 italic, bit 1 bold.
    int16_t GetCface(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    ZTWString GetCfaceName(int32_t position, int32_t *start = nullptr, int32_t *length = nullptr) const;
    XpTextStyle *GetParaStyleDefAt(int32_t position) const;
    XpTextStyle *GetCharStyleDefAt(int32_t position) const;

    [[nodiscard]] int32_t SetCfont(int32_t start, int32_t length, const ZTWString &name);
    [[nodiscard]] int32_t SetCclr(int32_t start, int32_t length, const ZTWString &name);
    [[nodiscard]] int32_t SetCstyle(int32_t start, int32_t length, const ZTWString &name);
    [[nodiscard]] int32_t SetCsize(int32_t start, int32_t length, double value);
    [[nodiscard]] int32_t SetCtrack(int32_t start, int32_t length, double value);
    [[nodiscard]] int32_t SetCbshift(int32_t start, int32_t length, double value);
    // Below 0 or above 1 stores 1.
    [[nodiscard]] int32_t SetCclrtint(int32_t start, int32_t length, double value);
    // Also removes the vertical scale.
    [[nodiscard]] int32_t SetChscale(int32_t start, int32_t length, double value);
    // Also removes the horizontal scale.
    [[nodiscard]] int32_t SetCverts(int32_t start, int32_t length, double value);
    // The bits set in bits and clear in excluded, caller's order, replace the face.
    [[nodiscard]] int32_t SetCface(int32_t start, int32_t length, int16_t bits, int16_t excluded);
    [[nodiscard]] int32_t SetCfaceName(int32_t start, int32_t length, const ZTWString &faceName);
    // Applies to every paragraph the range touches.
    [[nodiscard]] int32_t SetPstyle(int32_t start, int32_t length, const ZTWString &name);
    [[nodiscard]] int32_t SetPjust(int32_t start, int32_t length, int16_t value);

    // Hidden-text runs.
    int32_t GetHiddenRunCount() const { return m_hidden.GetCount(); }
    XpTextRunAttribute *GetHiddenRun(int32_t index) const { return m_hidden.GetItem(index); }
    [[nodiscard]] int32_t InsertHiddenRun(int32_t index, XpTextRunAttribute *run) {
        return m_hidden.InsertAt(index, run);
    }
    void DeleteHiddenRun(int32_t index) { m_hidden.DeleteItemAt(index); }
    // The run with exactly this range, or null; index gets its place in the list order.
    XpTextRunAttribute *FindHiddenRun(int32_t start, int32_t end, int32_t *index = nullptr) const;

    // Mark runs.
    int32_t GetMarkRunCount() const { return m_marks.GetCount(); }
    [[nodiscard]] int32_t InsertMarkRun(int32_t index, IxTextRunMark *run) { return m_marks.InsertAt(index, run); }
    IxTextRunMark *FindMarkRun(int32_t start, int32_t end, int32_t *index = nullptr) const;
    bool FindMarkRunsAt(int32_t position, ZTKeyArr &indexes) const;
    bool FindMarkRunsIn(int32_t start, int32_t end, ZTKeyArr &indexes) const;

    // Marks of the data's storage type; a default data removes the mark from exactly the range.
    [[nodiscard]] int32_t SetMark(int32_t start, int32_t length, IxStorageData &data);
    bool GetMarkAt(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) const;
    bool FindFirstMark(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) const;
    bool FindLastMark(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) const;

    // Inline runs and objects (kind 1 layout objects, kind 2 tables).
    int32_t GetInlineRunCount() const { return m_inlines.GetCount(); }
    [[nodiscard]] int32_t AddInlineRun(IxTextRunInline *run) { return m_inlines.Add(run); }
    [[nodiscard]] int32_t InsertInlineRun(int32_t index, IxTextRunInline *run) {
        return m_inlines.InsertAt(index, run);
    }
    int32_t GetInlineLayObjCount() const;
    int32_t GetInlineTableCount() const;
    int32_t GetInlineLayObjPos(int32_t n) const;
    int32_t GetInlineTablePos(int32_t n) const;
    int32_t GetInlineLayObj(int32_t n, IxLayObj &layObj) const;
    int32_t GetInlineTable(int32_t n, IxTabObj &table) const;
    int32_t SetInlineLayObj(int32_t n, const IxLayObj &layObj);
    int32_t SetInlineTable(int32_t n, const IxTabObj &table);
    [[nodiscard]] int32_t AppendInlineLayObj(const IxLayObj &layObj);
    [[nodiscard]] int32_t AppendInlineTable(const IxTabObj &table);
    [[nodiscard]] int32_t InsertInlineLayObj(int32_t position, const IxLayObj &layObj);
    [[nodiscard]] int32_t InsertInlineTable(int32_t position, const IxTabObj &table);

private:
    IxTextRunInline *FindInlineOfKind(int16_t kind, int32_t n) const;
    [[nodiscard]] int32_t InsertMarkInNewRun(int32_t a, int32_t e, const IxStorageData &data);
    [[nodiscard]] int32_t MoveMarkToNewRun(IxTextRunMark &shared, int32_t index, int32_t a, int32_t e,
                                           const IxStorageData &data);
    int32_t AddInlineObject(bool insert, int32_t position, int16_t kind, const IIxInlineObj *object);

    int32_t m_start = 0;
    int32_t m_length = 0;
    XpTextStyleArr m_paraStyleDefs;
    XpTextStyleArr m_charStyleDefs;
    IxTextRunStringArr m_strings;
    XpTextRunAttributeArr m_paraStyles;
    XpTextRunAttributeArr m_paraAttrs;
    XpTextRunAttributeArr m_charStyles;
    XpTextRunAttributeArr m_charAttrs;
    XpTextRunAttributeArr m_hidden;
    IxTextRunMarkArr m_marks;
    IxTextRunInlineArr m_inlines;
};
