// One stretch of story text with everything the interchange model keeps about it: the
// characters (in string runs), paragraph and character formatting (style runs), the plug-in's
// text marks (mark runs) and the objects anchored in the text (inline runs). Positions count
// UTF-16 units from 0 at the first unit; runs cover closed ranges; every inline object takes
// one placeholder unit '#'. The thread owns every run and, through the inline runs, every
// inline object.
//
// What the operations keep: string runs follow each other without gap from 0 to length - 1;
// the runs of one style array are sorted by start and do not overlap (gaps allowed); mark
// runs are sorted by start ascending and, for equal starts, end descending; inline runs are
// sorted by start, each on its placeholder. Run lookup searches by halving and relies on it.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "host/values/text/InTextRunStyleArr.h"
#include "ix/objects/IxTextRunInlineArr.h"
#include "ix/objects/IxTextRunMarkArr.h"
#include "ix/objects/IxTextRunStringArr.h"

#include <cstdint>

class IxAttribute;
class IxLayObj;
class IxStorageData;
class IxTabObj;
class ZTKeyArr;
class ZTTagReader;
class ZTTagWriter;

class InStoryThread : public ZTStruct {
public:
    // The four style arrays.
    enum StyleKind : int32_t { kParaStyle = 0, kParaAttr = 1, kCharStyle = 2, kCharAttr = 3 };

    InStoryThread();
    InStoryThread(const InStoryThread &other);
    ~InStoryThread() override;
    // Copies every run; a run that cannot be copied is left out.
    InStoryThread &operator=(const InStoryThread &other);

    int32_t Clear() override;
    // No text, no runs, start and length 0.
    bool IsEmpty() const override;
    // Streams from before placeholders were kept in the text are upgraded: each inline run
    // with placeholder 0 gets its '#' inserted.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Same start, length, runs (string runs by their concatenated text only) and objects.
    bool operator==(const InStoryThread &other) const;
    bool operator!=(const InStoryThread &other) const { return !(*this == other); }

    // Empties the attribute runs; with all, the style runs too. Text, marks and inline
    // objects stay. 0.
    int32_t ClearFormatting(int32_t all);
    // Deletes style runs that carry nothing and mark runs without marks. 0.
    int32_t RemoveEmptyRuns();

    // Run access for builders that fill a thread run by run and keep the orders above. No
    // range check on indexes: callers stay below the count. Add and insert take the run on
    // success only.
    int32_t GetStringRunCount() const { return stringRuns.GetCount(); }
    IxTextRunString *GetStringRunAt(int32_t index) const { return stringRuns.GetAt(index); }
    [[nodiscard]] int32_t AddStringRun(IxTextRunString *run) { return stringRuns.Add(run); }
    [[nodiscard]] int32_t InsertStringRunAt(int32_t index, IxTextRunString *run) {
        return stringRuns.InsertAt(index, run);
    }
    void DeleteStringRunAt(int32_t index) { stringRuns.DeleteAt(index); }

    InTextRunStyleArr &GetStyleRuns(StyleKind kind);
    const InTextRunStyleArr &GetStyleRuns(StyleKind kind) const;
    int32_t GetStyleRunCount(StyleKind kind) const { return GetStyleRuns(kind).GetCount(); }
    InTextRunStyle *GetStyleRunAt(StyleKind kind, int32_t index) const { return GetStyleRuns(kind).GetAt(index); }
    [[nodiscard]] int32_t AddStyleRun(StyleKind kind, InTextRunStyle *run) { return GetStyleRuns(kind).Add(run); }
    [[nodiscard]] int32_t InsertStyleRunAt(StyleKind kind, int32_t index, InTextRunStyle *run) {
        return GetStyleRuns(kind).InsertAt(index, run);
    }
    void DeleteStyleRunAt(StyleKind kind, int32_t index) { GetStyleRuns(kind).DeleteAt(index); }

    int32_t GetMarkRunCount() const { return markRuns.GetCount(); }
    IxTextRunMark *GetMarkRunAt(int32_t index) const { return markRuns.GetAt(index); }
    [[nodiscard]] int32_t AddMarkRun(IxTextRunMark *run) { return markRuns.Add(run); }
    [[nodiscard]] int32_t InsertMarkRunAt(int32_t index, IxTextRunMark *run) { return markRuns.InsertAt(index, run); }
    void DeleteMarkRunAt(int32_t index) { markRuns.DeleteAt(index); }

    int32_t GetInlineRunCount() const { return inlineRuns.GetCount(); }
    IxTextRunInline *GetInlineRunAt(int32_t index) const { return inlineRuns.GetAt(index); }
    [[nodiscard]] int32_t AddInlineRun(IxTextRunInline *run) { return inlineRuns.Add(run); }
    [[nodiscard]] int32_t InsertInlineRunAt(int32_t index, IxTextRunInline *run) {
        return inlineRuns.InsertAt(index, run);
    }
    void DeleteInlineRunAt(int32_t index) { inlineRuns.DeleteAt(index); }

    // The run that covers the position, or null. The index gets the run's index or, when no
    // run covers the position, the index at which a run for it would be inserted.
    IxTextRunString *FindStringRunAt(int32_t position, int32_t *index = nullptr) const;
    InTextRunStyle *FindStyleRunAt(StyleKind kind, int32_t position, int32_t *index = nullptr) const;
    IxTextRunInline *FindInlineRunAt(int32_t position, int32_t *index = nullptr) const;

    // Read-only text operations; a position outside the text gives 0, null or -1.
    ZTWString GetText() const;
    // A copy of the text of one string run; 0.
    int32_t GetStringRunText(int32_t index, ZTWString &text) const;
    char16_t GetCharAt(int32_t position) const;
    // Changes only the covering run's own text; nothing outside the text. 0.
    int32_t SetCharAt(int32_t position, char16_t unit);
    int32_t FindCharacter(char16_t unit) const;
    bool IsParagraphEnd(int32_t position) const;
    // The first unit of the paragraph that holds the position; a carriage return belongs to
    // the paragraph it ends.
    int32_t GetParagraphStart(int32_t position) const;
    // The carriage return that ends the paragraph, or start + length - 1.
    int32_t GetParagraphEnd(int32_t position) const;

    // Formatting. Setters take the range (position, count), return 0 or 0x70019, and end
    // with RemoveEmptyRuns. A count of 0 or less does nothing; the range is clamped to the
    // text. A font name is the family, optionally "#" and the face.
    [[nodiscard]] int32_t SetFont(int32_t position, int32_t count, const ZTWString &fontName);
    [[nodiscard]] int32_t SetFontFace(int32_t position, int32_t count, const ZTWString &face);
    [[nodiscard]] int32_t SetPointSize(int32_t position, int32_t count, double size);
    // A bit set in keep leaves that part as it is.
    [[nodiscard]] int32_t SetTypeStyle(int32_t position, int32_t count, int16_t flags, int16_t keep);
    [[nodiscard]] int32_t SetColor(int32_t position, int32_t count, const ZTWString &colorName);
    [[nodiscard]] int32_t SetColorTint(int32_t position, int32_t count, double tint);
    [[nodiscard]] int32_t SetHorizontalScale(int32_t position, int32_t count, double scale);
    [[nodiscard]] int32_t SetVerticalScale(int32_t position, int32_t count, double scale);
    [[nodiscard]] int32_t SetTracking(int32_t position, int32_t count, double tracking);
    [[nodiscard]] int32_t SetBaselineShift(int32_t position, int32_t count, double shift);
    [[nodiscard]] int32_t ApplyCharStyle(int32_t position, int32_t count, const ZTWString &styleName);
    // The range is widened to whole paragraphs.
    [[nodiscard]] int32_t ApplyParaStyle(int32_t position, int32_t count, const ZTWString &styleName);
    [[nodiscard]] int32_t SetParaAlignment(int32_t position, int32_t count, int16_t alignment);

    // Getters at a position. The start and length outs get the range over which the value
    // holds (neighbouring runs with an equal value joined), or -1 and 0 when none applies.
    ZTWString GetFontName(int32_t position, int32_t *startOut = nullptr, int32_t *lengthOut = nullptr) const;
    ZTWString GetFontFace(int32_t position, int32_t *startOut = nullptr, int32_t *lengthOut = nullptr) const;
    // The reals give kNoValue when nothing applies.
    double GetPointSize(int32_t position, int32_t *startOut = nullptr, int32_t *lengthOut = nullptr) const;
    // From the effective attributes; the range is the position alone.
    int16_t GetTypeStyle(int32_t position, int32_t *startOut = nullptr, int32_t *lengthOut = nullptr) const;
    ZTWString GetColorName(int32_t position, int32_t *startOut = nullptr, int32_t *lengthOut = nullptr) const;
    double GetColorTint(int32_t position, int32_t *startOut = nullptr, int32_t *lengthOut = nullptr) const;
    double GetHorizontalScale(int32_t position, int32_t *startOut = nullptr, int32_t *lengthOut = nullptr) const;
    double GetVerticalScale(int32_t position, int32_t *startOut = nullptr, int32_t *lengthOut = nullptr) const;
    double GetTracking(int32_t position, int32_t *startOut = nullptr, int32_t *lengthOut = nullptr) const;
    double GetBaselineShift(int32_t position, int32_t *startOut = nullptr, int32_t *lengthOut = nullptr) const;
    ZTWString GetCharStyleName(int32_t position, int32_t *startOut = nullptr, int32_t *lengthOut = nullptr) const;
    // The single run that carries the name.
    ZTWString GetParaStyleName(int32_t position, int32_t *startOut = nullptr, int32_t *lengthOut = nullptr) const;
    // The first paragraph style name from the run index on; with skip, "[No paragraph style]"
    // is passed over too.
    ZTWString GetNextParaStyleName(int32_t runIndex, int32_t skip, int32_t *startOut = nullptr,
                                   int32_t *lengthOut = nullptr) const;
    int32_t GetCharStyleRunCount() const { return charStyleRuns.GetCount(); }

    // The attribute that applies at the position: the local one, else the character style's,
    // else the paragraph style's. The flag is 0 for a local attribute, 1 otherwise.
    IxAttribute *GetEffectiveCharAttribute(int32_t position, int32_t id, int32_t *flag = nullptr) const;
    IxAttribute *GetEffectiveParaAttribute(int32_t position, int32_t id, int32_t *flag = nullptr) const;

    // Splits the runs of the array so that the range is covered by whole runs where runs
    // exist, and lists the indexes of the runs inside it. 0 or 0x70019.
    [[nodiscard]] int32_t PrepareStyleRuns(StyleKind kind, int32_t position, int32_t count, ZTKeyArr &indexes);

    // What the real getters give when nothing applies.
    static constexpr double kNoValue = -2147483648.0;

    // Text editing: every run follows the text. 0, or 0x70019 when a run cannot be made.
    [[nodiscard]] int32_t AppendText(const ZTWString &text);
    // Before the unit at the position; with no string run there it appends.
    [[nodiscard]] int32_t InsertText(int32_t position, const ZTWString &text);
    // Count units from the position; -1 up to the end, 0 nothing. The range is trusted.
    [[nodiscard]] int32_t DeleteText(int32_t position, int32_t count);
    // The other thread's text and runs at the end; a paragraph that this thread leaves open
    // continues with the other's first paragraph and its paragraph formatting. 0xA0004 when a
    // mark left open at the end meets a mark of the same kind in the other thread.
    [[nodiscard]] int32_t AppendThread(const InStoryThread &other);
    // Before the unit at the position; with no string run there it appends. 0xA0004 when a
    // mark open across the position meets a mark of the same kind in the other thread.
    [[nodiscard]] int32_t InsertThread(int32_t position, const InStoryThread &other);

    // Text marks: each mark run carries at most one mark per storage type, as an attribute
    // buffer of id 0xAD1A0 + type holding the stored record. The finders load data from the
    // first qualifying run (FindLastMark: the last) and give its start and length; false and 0
    // when none qualifies or the record does not read.
    bool FindFirstMark(int32_t position, int32_t &markStart, int32_t &markLength, IxStorageData &data) const;
    bool FindLastMark(int32_t position, int32_t &markStart, int32_t &markLength, IxStorageData &data) const;
    bool GetMarkAt(int32_t position, int32_t &markStart, int32_t &markLength, IxStorageData &data) const;
    // Sets data's mark on the range, or removes it when data is default. 0, 0xA0004 when a
    // mark of the type overlaps otherwise, 0x70019, or the record's write error.
    [[nodiscard]] int32_t SetMark(int32_t markStart, int32_t markLength, IxStorageData &data);
    // The index of the mark run of exactly [first, last], else where one would go.
    int32_t FindMarkRunIndex(int32_t first, int32_t last, bool *found = nullptr) const;

    // Anchored layout objects (inline kind 1) and tables (2), counted from 0 in run order.
    // Getters copy into the handle's implementation (cleared first, left cleared when there is
    // no such object); setters change the object when there is one; append and insert put a
    // copy on a placeholder of its own. Positions are -1 for a missing object.
    int32_t GetLayObjCount() const;
    int32_t GetTabObjCount() const;
    int32_t GetLayObjPosition(int32_t index) const;
    int32_t GetTabObjPosition(int32_t index) const;
    int32_t GetLayObj(int32_t index, IxLayObj &handle) const;
    int32_t GetTabObj(int32_t index, IxTabObj &handle) const;
    int32_t SetLayObj(int32_t index, const IxLayObj &handle);
    int32_t SetTabObj(int32_t index, const IxTabObj &handle);
    [[nodiscard]] int32_t AppendLayObj(const IxLayObj &handle);
    [[nodiscard]] int32_t AppendTabObj(const IxTabObj &handle);
    [[nodiscard]] int32_t InsertLayObj(int32_t position, const IxLayObj &handle);
    [[nodiscard]] int32_t InsertTabObj(int32_t position, const IxTabObj &handle);
    // The run of the index-th object of the inline kind, or null.
    IxTextRunInline *GetInlineRunOfType(int16_t type, int32_t index) const;

    int32_t start = 0;
    int32_t length = 0;
    IxTextRunStringArr stringRuns;
    InTextRunStyleArr paraStyleRuns;
    InTextRunStyleArr paraAttrRuns;
    InTextRunStyleArr charStyleRuns;
    InTextRunStyleArr charAttrRuns;
    IxTextRunMarkArr markRuns;
    IxTextRunInlineArr inlineRuns;
};
