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

    // Text editing: every run follows the text. 0, or 0x70019 when a run cannot be made.
    [[nodiscard]] int32_t AppendText(const ZTWString &text);
    // Before the unit at the position; with no string run there it appends.
    [[nodiscard]] int32_t InsertText(int32_t position, const ZTWString &text);
    // Count units from the position; -1 up to the end, 0 nothing. The range is trusted.
    [[nodiscard]] int32_t DeleteText(int32_t position, int32_t count);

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
