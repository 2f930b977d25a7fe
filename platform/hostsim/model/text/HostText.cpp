/*
 * Keeps a story's text, threads, frames and owned items in one StoryText object and lays out the
 * primary thread into columns, lines and runs. Edits come in through TextCommand or the static
 * HostText functions, and both end in StoryText's own methods, which mark the data dirty and drop
 * the composition. The next reader of spans or lines composes again, so layout is made on demand
 * and cached. A frame's content names its story and the story lists its contents: the two links
 * are separate fields, and code that changes one has to change the other. The small interface
 * classes hold little themselves: some look the story up at each call, others serve a copy taken
 * when they were made.
 */
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/text/TextInsertDrops.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostSignals.h"
#include "platform/hostsim/model/text/HostRealMetrics.h"
#include "platform/hostsim/model/text/HostTabMetrics.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/text/HostTextOptions.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/model/text/TextFocuses.h"
#include "platform/hostsim/model/text/TextHitTest.h"
#include "platform/hostsim/model/styles/TextStyleStrands.h"
#include "platform/hostsim/runtime/HostDataBase.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/COwnedItem.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/CResponder.h"

namespace hostsim {

namespace {

// The cast is unchecked: it relies on the boss being a HostObject, as UIDOf does too.
IDataBase *DBOf(const IPMUnknown *boss) {
    return static_cast<const HostObject *>(boss)->GetDataBase();
}
UID UIDOf(const IPMUnknown *boss) {
    return static_cast<const HostObject *>(boss)->GetUID();
}

// Reports a failure through the global error code and lets the caller go on, so each command step
// returns by itself right after calling this.
void TextFail(const char *text) {
    PMString message(text);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
}

// One routine for both directions. When reading, the count arrives first and the vector is sized
// to it, so that the loop below has elements to fill; when writing, the same loop sends what is
// there.
void XferUIDList(IPMStream &s, std::vector<UID> &uids) {
    int32_t n = static_cast<int32_t>(uids.size());
    s.XferCount(n, 4);
    if (s.IsReading())
        uids.assign(static_cast<size_t>(n), kInvalidUID);
    for (UID &u : uids)
        s.XferReference(u);
}

// Both characters end a line in ComposeRuns, but StoryText::Insert takes only '\r' as the end of a
// paragraph.
bool IsLineEnd(char16_t c) {
    return c == u'\r' || c == u'\n';
}
bool IsWhite(char16_t c) {
    return c == u' ' || c == u'\t';
}
// Line ends and the soft hyphen (0xAD) take no room; spaces and tabs count like any other
// character here.
double WidthOf(char16_t c) {
    return IsLineEnd(c) || c == 0xAD ? 0.0 : kCharWidth;
}

class StoryText;
StoryText *StoryAt(IDataBase *db, UID story);

// The data of a text frame's content (0x263): its story and options.
class TextFrameData final : public CPMUnknown<ITextFrameContent> {
public:
    using CPMUnknown::CPMUnknown;
    double GetTextIndexAt(const PMPoint &point) const override {
        return TextHitTest::IndexAt(DBOf(GetBoss()), UIDOf(GetBoss()), point, true);
    }
    // Counts the whole text store, that is all threads with their terminators and not just what
    // this frame shows; 0 without a story.
    int32_t GetTextIndexLimit() const override {
        return fStory != kInvalidUID ? static_cast<int32_t>(HostText::GetText(DBOf(GetBoss()), fStory).size()) : 0;
    }
    IStoryTextStore *QueryTextModel() const override {
        IDataBase *db = DBOf(GetBoss());
        return fStory != kInvalidUID
                   ? static_cast<IStoryTextStore *>(db->Instantiate(fStory, IStoryTextStore::kDefaultIID))
                   : nullptr;
    }
    IStoryFrameRoster *QueryFrameList() const override {
        IDataBase *db = DBOf(GetBoss());
        return fStory != kInvalidUID
                   ? static_cast<IStoryFrameRoster *>(db->Instantiate(fStory, IStoryFrameRoster::kDefaultIID))
                   : nullptr;
    }
    // With last 0 the loop stops at the first column child; with any other value it runs on and
    // keeps the last one found. Children of other classes are passed over, and a content without
    // columns gives null.
    IStoryColumnEntry *QueryColumn(int32_t last) const override {
        IDataBase *db = DBOf(GetBoss());
        UID found = kInvalidUID;
        for (UID c : HostLayout::GetChildren(db, UIDOf(GetBoss()))) {
            if (db->GetClass(c) != kTextColumnClass)
                continue;
            found = c;
            if (!last)
                break;
        }
        return found != kInvalidUID
                   ? static_cast<IStoryColumnEntry *>(db->Instantiate(found, IStoryColumnEntry::kDefaultIID))
                   : nullptr;
    }
    // The vertical options live with the item's other options.
    int32_t GetFirstLineOffsetMethod() const override { return Options().firstLineOffsetMethod; }
    void GetMinFirstLineOffset(double &value) const override { value = Options().minFirstLineOffset; }
    int32_t GetVerticalJustification() const override { return Options().verticalJustification; }
    void GetMaxVJSpacing(double &value) const override { value = Options().maxVJSpacing; }
    // Read afresh at each call, so the four getters above hold no copy that could go stale.
    TextItemOptionValues Options() const { return HostTextOptions::GetOptions(DBOf(GetBoss()), UIDOf(GetBoss())); }
    // The order of the calls is the stored layout, for reading and writing alike: a field moved or
    // added here changes what existing data means.
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferReference(fStory);
        s.XferInt32(fColumns);
        s.XferReal(fGutter);
        s.XferReal(fInset);
    }
    // Sets this side of the link alone. The story's own frame list is changed by
    // StoryText::SetFrames, which also drops the composition; callers do both.
    void SetStory(UID story) {
        PreDirty();
        fStory = story;
    }
    // Records the numbers but makes no column objects. MatchColumns has to follow: it adds or
    // removes the objects and makes the story lay out again.
    void SetColumns(int32_t columns, double gutter) {
        PreDirty();
        fColumns = columns;
        fGutter = gutter;
    }
    // The cache test in Compose compares frame boxes, not insets, so the caller must also call
    // Relayout on the story, as HostText::SetInset does.
    void SetInset(double inset) {
        PreDirty();
        fInset = inset;
    }
    UID fStory = kInvalidUID;
    // At least 1: both routes that set it refuse a smaller count, and Compose raises a smaller
    // stored one to 1 before dividing by it.
    int32_t fColumns = 1;
    double fGutter = 12.0;
    double fInset = 0.0;
};

// The pointer is borrowed, with no reference for the caller to release; users of it test for null,
// which is how an object that is no text content is told apart.
TextFrameData *FrameDataAt(IDataBase *db, UID content) {
    return ImplAt<TextFrameData>(db, content, ITextFrameContent::kDefaultIID);
}

// The story's text and what the composer made of it.
class StoryText final : public CPMUnknown<IStoryTextStore> {
public:
    using CPMUnknown::CPMUnknown;

    IPMUnknown *QueryFrameList() const override { return GetBoss()->QueryInterface(IStoryFrameRoster::kDefaultIID); }
    IPMUnknown *QueryStrand(ClassID strandClass, PMIID iid) const override;
    int32_t TotalLength() const override { return static_cast<int32_t>(fText.size()); }
    // The length includes the thread's terminator, so an empty primary thread has span 1.
    int32_t GetPrimaryStoryThreadSpan() const override { return fThreads.empty() ? 0 : fThreads.front(); }
    // Looks in three places, in this order: the table cell at the position, the columns' spans,
    // then the lines of table cells. The last step is needed because spans cover the primary
    // thread only.
    IStoryColumnEntry *QueryFrameAt(int32_t position, int32_t, int32_t) const override {
        // In a table cell the text object is the cell's own.
        if (IPMUnknown *cell = HostTables::QueryCellTextAt(DBOf(GetBoss()), UIDOf(GetBoss()), position))
            return static_cast<IStoryColumnEntry *>(cell);
        // Spans are half open: with spans of 40 characters from 0 and 25 from 40, position 40
        // belongs to the second column. An empty column has span 0 and matches nothing.
        for (const ColumnSpan &c : Spans()) {
            if (position >= c.start && position < c.start + c.span)
                return static_cast<IStoryColumnEntry *>(
                    DBOf(GetBoss())->Instantiate(c.column, IStoryColumnEntry::kDefaultIID));
        }
        // A table cell's text is shown by the column that shows its table.
        for (const ComposedLineData &l : Lines()) {
            if (l.parcel != 0 && position >= l.start && position < l.start + l.count)
                return static_cast<IStoryColumnEntry *>(
                    DBOf(GetBoss())->Instantiate(l.column, IStoryColumnEntry::kDefaultIID));
        }
        // Text that found no room in the columns lies in no span and no line, so its position ends
        // here.
        return nullptr;
    }
    // Threads lie back to back in the text, so a thread's start is the sum of the lengths before
    // it. With lengths 6 and 4, position 7 gives start 6 and length 4; position 10 gives length 0,
    // which Insert and Delete take as a refusal.
    void GetThreadRange(int32_t position, int32_t &start, int32_t &length) const override {
        start = 0;
        length = 0;
        int32_t s = 0;
        for (int32_t n : fThreads) {
            if (position >= s && position < s + n) {
                start = s;
                length = n;
                return;
            }
            s += n;
        }
    }

    // Text, thread lengths, frames and owned items, in that fixed order for both directions. The
    // composition is not stored; it can be made again from these.
    void ReadWrite(IPMStream &s, ImplementationID) {
        PMString text{std::u16string_view(fText)};
        s.XferString(text);
        int32_t n = static_cast<int32_t>(fThreads.size());
        s.XferCount(n, 4);
        if (s.IsReading())
            fThreads.assign(static_cast<size_t>(n), 0);
        for (int32_t &t : fThreads)
            s.XferInt32(t);
        XferUIDList(s, fFrames);
        n = static_cast<int32_t>(fOwned.size());
        s.XferCount(n, 12); // each a position, a UID and a class
        if (s.IsReading())
            fOwned.assign(static_cast<size_t>(n), OwnedItemInfo());
        for (OwnedItemInfo &o : fOwned) {
            s.XferInt32(o.position);
            s.XferReference(o.uid);
            // The class travels through a local integer, and is written back after the call so
            // that the same line serves reading.
            int32_t cls = static_cast<int32_t>(o.cls);
            s.XferInt32(cls);
            o.cls = static_cast<ClassID>(cls);
        }
        // The text was read into the local string, so the member is set only now; Damage keeps a
        // composition of the earlier content from being served.
        if (s.IsReading()) {
            fText = text.GetUTF16();
            Damage();
        }
    }

    // The edits; each marks the data dirty first.
    void SetPrimary(const std::u16string &text) {
        PreDirty();
        // The old span counts the old terminator, so the replacement brings a new one. Setting
        // "abc" over "hello" takes out 6 units and puts in 4; the threads behind keep their text
        // and move up by 2.
        const int32_t old = GetPrimaryStoryThreadSpan();
        fText.replace(0, static_cast<size_t>(old), text + kThreadTerminator);
        // Without threads the old span is 0: the text goes in at the front and needs an entry to
        // hold its length.
        if (fThreads.empty())
            fThreads.push_back(0);
        fThreads.front() = static_cast<int32_t>(text.size()) + 1;
        // The style runs described the replaced text, so they are reset along with it.
        TextStyleStrands::Cleared(GetBoss());
        Damage();
    }
    // The new thread goes behind all others, so no existing position moves. Empty text still makes
    // a thread, of length 1 for its terminator.
    void AddThread(const std::u16string &text) {
        PreDirty();
        fText += text + kThreadTerminator;
        fThreads.push_back(static_cast<int32_t>(text.size()) + 1);
        Damage();
    }
    // Puts text into the thread that holds the position. The position of a thread's terminator is
    // the last one allowed, and appends to that thread; one further is the start of the next
    // thread. Empty text or a position outside the text returns false with nothing changed.
    bool Insert(int32_t position, const std::u16string &text) {
        int32_t s = 0, n = 0;
        GetThreadRange(position, s, n);
        if (n == 0 || text.empty())
            return false;
        PreDirty();
        // Worked out before the text goes in, because afterwards the character in front of the
        // position would have to be told apart from the new ones. The test against the thread
        // start comes first, so that position 0 does not read index -1.
        const bool paragraphStart = position == s || fText[static_cast<size_t>(position - 1)] == u'\r';
        fText.insert(static_cast<size_t>(position), text);
        // Finds the thread by its start offset and lengthens it, which keeps the sum of the thread
        // lengths equal to the size of the text.
        for (size_t i = 0, at = 0; i < fThreads.size(); at += static_cast<size_t>(fThreads[i]), ++i) {
            if (static_cast<int32_t>(at) == s) {
                fThreads[i] += static_cast<int32_t>(text.size());
                break;
            }
        }
        // An item at the insert position moves as well, since it belongs to the character that was
        // there: inserting 3 units at 5 takes an item from 5 to 8.
        for (OwnedItemInfo &o : fOwned) {
            if (o.position >= position)
                o.position += static_cast<int32_t>(text.size());
        }
        // Told after the text has changed, with the paragraph flag that could be read only before.
        TextStyleStrands::Inserted(GetBoss(), position, static_cast<int32_t>(text.size()), paragraphStart);
        Damage();
        return true;
    }
    // The range of one thread, its terminator kept; the owned items of the range go.
    bool Delete(int32_t start, int32_t end) {
        int32_t s = 0, n = 0;
        GetThreadRange(start, s, n);
        // The range must lie in the thread that holds its start; a range reaching into the next
        // thread is refused whole rather than cut.
        if (n == 0 || end < start || end > s + n)
            return false;
        // An end behind the terminator is pulled back to it. For a thread from 10 with length 6,
        // deleting 12 to 16 becomes 12 to 15, and the terminator at 15 stays.
        end = std::min(end, s + n - 1);
        // An empty range, or one that held just the terminator, succeeds without marking anything
        // dirty.
        if (end == start)
            return true;
        // Owned items that know how to go are asked first: their delete commands run inside this one.
        IDataBase *db = DBOf(GetBoss());
        // The UIDs are gathered first because a delete command may change fOwned through Forget
        // while it runs, which would upset a loop over the list itself.
        std::vector<UID> owned;
        for (const OwnedItemInfo &o : fOwned) {
            if (o.position >= start && o.position < end)
                owned.push_back(o.uid);
        }
        for (UID uid : owned) {
            ICommand *command = nullptr;
            {
                // The inner block gives the item's interface back before the command runs, so that
                // no reference is held here to an object being deleted.
                InterfacePtr<IOwnedItem> item(static_cast<IOwnedItem *>(db->Instantiate(uid, IOwnedItem::kDefaultIID)));
                // Null for an object without IOwnedItem and for one that offers no command, such
                // as an inline anchor; those are deleted directly further down.
                command = item ? item->CreateDeleteCommand() : nullptr;
            }
            if (command) {
                // The host sees none of the system's helpers: a delete it refuses leaves the item,
                // which the caller sees.
                (void)CmdUtils::ProcessCommand(command);
                // Gives up the reference that came with the new command.
                command->Release();
            }
        }
        PreDirty();
        const int32_t count = end - start;
        fText.erase(static_cast<size_t>(start), static_cast<size_t>(count));
        TextStyleStrands::Deleted(GetBoss(), start, count);
        // Shortens the thread found by its start offset. Its terminator was spared above, so the
        // length stays at 1 or more.
        for (size_t i = 0, at = 0; i < fThreads.size(); at += static_cast<size_t>(fThreads[i]), ++i) {
            if (static_cast<int32_t>(at) == s) {
                fThreads[i] -= count;
                break;
            }
        }
        // Sorts the remaining items into those inside the range, which go, and the rest. Entries
        // already forgotten by their delete commands no longer show up here.
        std::vector<UID> gone;
        std::vector<OwnedItemInfo> kept;
        for (const OwnedItemInfo &o : fOwned) {
            if (o.position >= start && o.position < end) {
                gone.push_back(o.uid);
                continue;
            }
            OwnedItemInfo moved = o;
            // An item right at the end of the range stays and closes up: deleting 3 to 5 moves an
            // item at 5 to 3.
            if (moved.position >= end)
                moved.position -= count;
            kept.push_back(moved);
        }
        // The list is replaced before the objects are deleted, so that it does not name a deleted
        // one in the meantime.
        fOwned = kept;
        for (UID uid : gone) {
            // A delete command may have removed the object already and left its entry; the test
            // skips such a UID.
            if (db->IsValidUID(uid))
                db->DeleteUID(uid);
        }
        Damage();
        return true;
    }
    // Whole threads after the primary one go with their terminators and owned items; later
    // threads move up.
    bool RemoveThreads(int32_t first, int32_t count) {
        // first must be 1 or more, which keeps the primary thread out of reach.
        if (first < 1 || count < 0 || first + count > static_cast<int32_t>(fThreads.size()))
            return false;
        if (count == 0)
            return true;
        // One pass adds the lengths before the first thread to start and those of the doomed
        // threads to length. With lengths 10, 4, 6 and 3, removing 2 threads from index 1 gives
        // start 10 and length 10, and an item at 21 moves to 11.
        int32_t start = 0, length = 0;
        for (int32_t i = 0; i < first + count; ++i)
            (i < first ? start : length) += fThreads[static_cast<size_t>(i)];
        const int32_t end = start + length;
        PreDirty();
        IDataBase *db = DBOf(GetBoss());
        fText.erase(static_cast<size_t>(start), static_cast<size_t>(length));
        TextStyleStrands::Deleted(GetBoss(), start, length);
        fThreads.erase(fThreads.begin() + first, fThreads.begin() + first + count);
        // Unlike Delete, this asks no item for a delete command; objects in the range are deleted
        // directly.
        std::vector<UID> gone;
        OwnedItemList kept;
        for (OwnedItemInfo o : fOwned) {
            if (o.position >= start && o.position < end) {
                gone.push_back(o.uid);
                continue;
            }
            if (o.position >= end)
                o.position -= length;
            kept.push_back(o);
        }
        fOwned = kept;
        for (UID uid : gone) {
            if (db->IsValidUID(uid))
                db->DeleteUID(uid);
        }
        Damage();
        return true;
    }
    // Sets the story's side of the link; the content objects' own story field is left to the
    // caller. The order given is the order in which text flows.
    void SetFrames(const std::vector<UID> &frames) {
        PreDirty();
        fFrames = frames;
        Damage();
    }
    void AddOwned(const OwnedItemInfo &item) {
        PreDirty();
        // The entry goes before the first one with a greater position, so the list stays sorted
        // and items at the same position keep the order in which they were added.
        auto at = std::find_if(fOwned.begin(), fOwned.end(),
                               [&](const OwnedItemInfo &o) { return o.position > item.position; });
        fOwned.insert(at, item);
    }

    // The entry of the class at the position: replaced, taken out (kInvalidUID) or added.
    void SetOwnedAt(int32_t position, ClassID cls, UID uid) {
        PreDirty();
        // Two kinds of entry go: the one with this class at this position, and any entry that
        // already names the new object, so that one object is not listed at two places.
        fOwned.erase(std::remove_if(fOwned.begin(), fOwned.end(),
                                    [&](const OwnedItemInfo &o) {
                                        return (o.position == position && o.cls == cls) ||
                                               (uid != kInvalidUID && o.uid == uid);
                                    }),
                     fOwned.end());
        // kInvalidUID adds nothing, which makes the call a plain removal.
        if (uid != kInvalidUID) {
            auto at = std::find_if(fOwned.begin(), fOwned.end(),
                                   [&](const OwnedItemInfo &o) { return o.position > position; });
            fOwned.insert(at, OwnedItemInfo{position, uid, cls});
        }
    }
    // Takes a deleted object out of the strand.
    void Forget(UID uid) {
        // DeleteUIDCommand asks each story in turn, and this test keeps the stories that do not
        // hold the object from being marked dirty.
        if (std::none_of(fOwned.begin(), fOwned.end(), [&](const OwnedItemInfo &o) { return o.uid == uid; }))
            return;
        PreDirty();
        fOwned.erase(std::remove_if(fOwned.begin(), fOwned.end(), [&](const OwnedItemInfo &o) { return o.uid == uid; }),
                     fOwned.end());
    }

    const std::u16string &Text() const { return fText; }
    const std::vector<int32_t> &Threads() const { return fThreads; }
    const OwnedItemList &Owned() const { return fOwned; }
    // The frames' content objects that still exist, in thread order.
    std::vector<UID> Frames() const {
        // fFrames may still name deleted objects; they are filtered out here at each read, so
        // deleting a frame needs no edit of the story.
        std::vector<UID> live;
        IDataBase *db = DBOf(GetBoss());
        for (UID f : fFrames) {
            if (db->IsValidUID(f) && db->GetClass(f) == kTextContentClass)
                live.push_back(f);
        }
        return live;
    }
    // Every column of the frames, in thread order.
    std::vector<UID> Columns() const {
        // Follows the frames in thread order and each frame's columns in child order, the same
        // order Compose fills them in.
        std::vector<UID> columns;
        IDataBase *db = DBOf(GetBoss());
        for (UID f : Frames()) {
            for (UID c : HostLayout::GetChildren(db, f)) {
                if (db->GetClass(c) == kTextColumnClass)
                    columns.push_back(c);
            }
        }
        return columns;
    }

    // The composition, made again after every change of the text or the frames.
    const std::vector<ColumnSpan> &Spans() const {
        // The reference points into the cache, which the next real composition clears. Callers
        // that keep the spans while changing the story need a copy.
        Compose();
        return fSpans;
    }
    const std::vector<ComposedLineData> &Lines() const {
        Compose();
        return fLines;
    }
    // Two flags with separate lives: fComposed says whether the cache can be used, fDamaged is
    // what the frame list reports. Reading the spans renews the first and leaves the second set.
    void Damage() const {
        fComposed = false;
        fDamaged = true;
    }
    // Layout of the frames changed (columns, geometry): compose again when next asked.
    void Relayout() const { fComposed = false; }
    bool IsDamaged() const { return fDamaged; }
    // The one place that clears the damage flag; composing through Spans or Lines does not.
    void Recomposed() const {
        Compose();
        fDamaged = false;
    }

private:
    void Compose() const;

    // A new story is a single terminator, so a text length of 1 means an empty story; ThreadFrames
    // tests for just that.
    std::u16string fText = std::u16string(1, kThreadTerminator);
    // One length per thread, terminator included, in text order. Their sum must equal the size of
    // fText, or each later thread's start comes out wrong.
    std::vector<int32_t> fThreads{1};
    // The content objects, not the frames around them, in thread order; deleted ones may linger
    // until the list is next set.
    std::vector<UID> fFrames;
    // Sorted by position; the edits above shift the positions along with the text.
    OwnedItemList fOwned;
    // The composition is mutable because it is made inside const getters, at the first question
    // asked after a change.
    mutable bool fComposed = false;
    mutable bool fDamaged = true;
    mutable std::vector<ColumnSpan> fSpans;
    mutable std::vector<ComposedLineData> fLines;
    // The frames' inner bounds the composition was made for.
    mutable std::vector<PMRect> fComposedBoxes;
    // The metrics and the model's change count it was made under.
    mutable int fComposedMode = 0;
    mutable uint64_t fComposedChanges = 0;
};

// A null database or an invalid UID gives null, so callers can pass a lookup's result straight in.
// The pointer is borrowed, like FrameDataAt's.
StoryText *StoryAt(IDataBase *db, UID story) {
    return db && story != kInvalidUID ? ImplAt<StoryText>(db, story, IStoryTextStore::kDefaultIID) : nullptr;
}

// The box a frame's text is composed in: its inner bounds at the size the frame shows, since a
// resize scales the frame rather than changing its path.
PMRect ComposedBox(const Geometry *g) {
    // A content whose frame has no geometry is composed in a default rectangle.
    if (!g)
        return PMRect();
    const PMRect inner = g->GetInnerBounds();
    const PMMatrix toBoard = g->GetInnerToPasteboardMatrix();
    // Size is scaled and the top left corner stays: an inner width of 100 shown at a horizontal
    // scale of 2 gives a box 200 wide from the same left edge.
    return PMRect(inner.Left(), inner.Top(), inner.Left() + inner.Width() * toBoard.GetXScale(),
                  inner.Top() + inner.Height() * toBoard.GetYScale());
}

// Fills the frames' columns in thread order with lines of the primary thread. p runs through all
// of them, so each column starts where the one before it stopped, and text left over after the
// last column gets no line.
void StoryText::Compose() const {
    const bool realFonts = HostRealMetrics::Active();
    const bool attributeAware = realFonts || HostTabMetrics::Enabled();
    IDataBase *db = DBOf(GetBoss());
    // A frame resized or moved since lays the text out anew, as the host's composer would.
    std::vector<PMRect> boxes;
    for (UID content : Frames())
        boxes.push_back(ComposedBox(ImplAt<Geometry>(db, HostLayout::GetParent(db, content), IItemBoundsSpace::kDefaultIID)));
    // Attribute-aware metrics read the attributes, styles, fonts and options of any database:
    // their composition holds until the model changes anywhere.
    const uint64_t changes = HostDataBase::GetModelChangeCount();
    // Kept with the result so that turning a set of metrics on or off makes the next reader
    // compose again.
    const int mode = realFonts ? 2 : attributeAware ? 1 : 0;
    // With plain fixed widths the change count is left out, so edits elsewhere in the model do not
    // cost a new layout; text and frame list changes have cleared fComposed themselves.
    if (fComposed && boxes == fComposedBoxes && mode == fComposedMode &&
        (!attributeAware || changes == fComposedChanges))
        return;
    // The state is recorded before any line is made, so a call that comes back here meanwhile with
    // nothing changed returns instead of starting again.
    fComposed = true;
    fComposedBoxes = std::move(boxes);
    fComposedMode = mode;
    fComposedChanges = changes;
    fSpans.clear();
    fLines.clear();
    // Just the primary thread flows through the frames; the text of the other threads is not
    // placed by this loop.
    const int32_t end = GetPrimaryStoryThreadSpan();
    int32_t p = 0;
    for (UID content : Frames()) {
        const TextFrameData *data = FrameDataAt(db, content);
        const UID frame = HostLayout::GetParent(db, content);
        const PMRect box = ComposedBox(ImplAt<Geometry>(db, frame, IItemBoundsSpace::kDefaultIID));
        const double inset = data ? data->fInset : 0.0;
        const int32_t columns = std::max(data ? data->fColumns : 1, 1);
        const double gutter = data ? data->fGutter : 0.0;
        // What remains after both insets and the gaps between columns, shared equally. A box 300
        // wide with inset 6, 2 columns and gutter 12 gives (300 - 12 - 12) / 2 = 138, and the
        // second column starts 6 + 150 from the left edge.
        const double width = (box.Width() - 2 * inset - (columns - 1) * gutter) / columns;
        const double bottom = box.Bottom() - inset;
        // Counts columns and not children, so a child of another class does not push the next
        // column to the right.
        int32_t index = 0;
        for (UID column : HostLayout::GetChildren(db, content)) {
            if (db->GetClass(column) != kTextColumnClass)
                continue;
            const double left = box.Left() + inset + index++ * (width + gutter);
            // Each column gets a span, even one that takes no text; it then has length 0 at the
            // position reached.
            ColumnSpan span{column, p, 0};
            double y = box.Top() + inset;
            // With insets and gutters wider than the box the width is not positive, and the column
            // takes no text.
            while (p < end && width > 0) {
                // A table anchored here is a line of its own, as high as the table.
                const TableLine table = HostTables::TableLineAt(db, UIDOf(GetBoss()), p);
                double height = table.chars > 0 ? table.height : kLeading;
                // With the real fonts a line's height is known once it is composed.
                if ((table.chars > 0 || !realFonts) && y + height > bottom + 1e-6)
                    break;
                ComposedLineData l;
                l.column = column;
                l.frame = frame;
                l.start = p;
                l.height = height;
                // The baseline lies at the bottom of the line, its full height below the line's
                // top.
                l.baseline = y + height;
                if (table.chars > 0) {
                    ComposedRunData run;
                    run.start = p;
                    run.count = table.chars;
                    run.left = left;
                    // One width per character keeps the run regular: the first carries the whole
                    // table width and the others are 0, so the sum is still the table's width.
                    run.widths.assign(static_cast<size_t>(table.chars), 0.0);
                    run.widths.front() = table.width;
                    l.runs.push_back(run);
                    p += table.chars;
                } else {
                    // Tells the composer where to stop, so that a table anchor met in running text
                    // begins a line of its own. The character is compared first, which spares a
                    // table lookup for ordinary text.
                    const auto isTable = [&](int32_t at) {
                        return fText[static_cast<size_t>(at)] == kTableAnchorChar &&
                               HostTables::TableLineAt(db, UIDOf(GetBoss()), at).chars > 0;
                    };
                    if (realFonts) {
                        const int32_t next = HostRealMetrics::ComposeLine(db, UIDOf(GetBoss()), fText, p, end, left,
                                                                          width, l.runs, height, isTable);
                        // p has not moved yet, so dropping this line loses nothing: the next
                        // column composes the same text again, to its own width.
                        if (y + height > bottom + 1e-6)
                            break;
                        l.height = height;
                        l.baseline = y + height;
                        p = next;
                    } else {
                        p = HostTabMetrics::Enabled()
                                ? HostTabMetrics::ComposeRuns(db, UIDOf(GetBoss()), fText, p, end, left, width,
                                                              l.runs, isTable)
                                : HostText::ComposeRuns(fText, p, end, left, width, l.runs, isTable);
                    }
                }
                // y moves by the height actually used, which with real fonts may differ from line
                // to line.
                y += height;
                l.count = p - l.start;
                fLines.push_back(l);
            }
            // Spans therefore join without gaps, which RangeEntry counts on when it takes the end
            // of its last column as the end of the frame.
            span.span = p - span.start;
            fSpans.push_back(span);
        }
    }
    // Done after the loop, so that the lines showing the tables are already in fLines when the
    // cells are laid out.
    HostTables::ComposeCells(db, UIDOf(GetBoss()), fText, fLines);
}

// The frame list on the story: its columns.
class FrameList final : public CPMUnknown<IStoryFrameRoster> {
public:
    using CPMUnknown::CPMUnknown;
    // What this interface calls a frame is a column: a story in one frame of three columns answers
    // 3.
    int32_t GetFrameCount() const override { return Story() ? static_cast<int32_t>(Story()->Columns().size()) : 0; }
    IStoryColumnEntry *QueryNthFrame(int32_t index) const override {
        if (!Story())
            return nullptr;
        auto columns = Story()->Columns();
        if (index < 0 || index >= static_cast<int32_t>(columns.size()))
            return nullptr;
        return static_cast<IStoryColumnEntry *>(
            DBOf(GetBoss())->Instantiate(columns[static_cast<size_t>(index)], IStoryColumnEntry::kDefaultIID));
    }
    // Damage is not tracked by column. While the story is damaged the answer is 0, and afterwards
    // it is the count, an index one past the last column.
    int32_t GetFirstDamagedFrameIndex() const override {
        return !Story() || Story()->IsDamaged() ? 0 : GetFrameCount();
    }
    // The index runs over the columns of all frames of the story; -1 for a column that is not
    // among them.
    int32_t GetFrameIndex(UID column) const override {
        if (!Story())
            return -1;
        const auto columns = Story()->Columns();
        const auto at = std::find(columns.begin(), columns.end(), column);
        return at == columns.end() ? -1 : static_cast<int32_t>(at - columns.begin());
    }

private:
    StoryText *Story() const { return StoryAt(DBOf(GetBoss()), UIDOf(GetBoss())); }
};

class Recomposer final : public CPMUnknown<IStoryRecomposer> {
public:
    using CPMUnknown::CPMUnknown;
    // Composes if needed and also clears the damage flag, which simply asking for spans would not
    // do.
    void Recompose() override {
        if (StoryText *story = Story())
            story->Recomposed();
    }
    // There is no partial layout, so any index recomposes the whole story.
    void RecomposeThruTextIndex(int32_t) override { Recompose(); }

private:
    StoryText *Story() const { return StoryAt(DBOf(GetBoss()), UIDOf(GetBoss())); }
};

// The story of a column: its parent's (the 0x263 content's) story.
StoryText *StoryOfColumn(IDataBase *db, UID column) {
    // A column holds no story of its own, so relinking its content is enough to give all its
    // columns the new story.
    const TextFrameData *data = FrameDataAt(db, HostLayout::GetParent(db, column));
    return data ? StoryAt(db, data->fStory) : nullptr;
}

class ColumnFrame final : public CPMUnknown<IStoryColumnEntry> {
public:
    using CPMUnknown::CPMUnknown;
    IStoryTextStore *QueryTextModel() const override {
        StoryText *story = StoryOfColumn(DBOf(GetBoss()), UIDOf(GetBoss()));
        if (!story)
            return nullptr;
        // StoryOfColumn returns a borrowed pointer, while the caller of a Query method releases
        // what it gets; without this the story would be released once too often.
        story->AddRef();
        return story;
    }
    int32_t GetTextSpan() const override { return Span().span; }
    int32_t GetTextStart() const override { return Span().start; }

private:
    // Asking for the spans composes the story if needed. A column outside the story's live frames
    // gets a default span.
    ColumnSpan Span() const {
        if (StoryText *story = StoryOfColumn(DBOf(GetBoss()), UIDOf(GetBoss()))) {
            for (const ColumnSpan &c : story->Spans()) {
                if (c.column == UIDOf(GetBoss()))
                    return c;
            }
        }
        return ColumnSpan();
    }
};

// The range list: one entry per frame, each the range entry of the frame's content.
class RangeList final : public CPMUnknown<ITextFocusRoster> {
public:
    using CPMUnknown::CPMUnknown;
    // Counts frames, where FrameList counts columns: one frame with three columns is one entry
    // here.
    int32_t GetEntryCount() const override { return Story() ? static_cast<int32_t>(Story()->Frames().size()) : 0; }
    IStoryRangeEntry *QueryEntry(int32_t index) const override {
        if (!Story())
            return nullptr;
        auto frames = Story()->Frames();
        if (index < 0 || index >= static_cast<int32_t>(frames.size()))
            return nullptr;
        return static_cast<IStoryRangeEntry *>(
            DBOf(GetBoss())->Instantiate(frames[static_cast<size_t>(index)], IStoryRangeEntry::kDefaultIID));
    }
    int32_t GetFocusCount() const override {
        return static_cast<int32_t>(TextFocuses::Of(DBOf(GetBoss()), UIDOf(GetBoss())).size());
    }
    // Both ends are set to 0 first, which is also the answer for an index out of range.
    void GetFocus(int32_t index, int32_t &start, int32_t &end) const override {
        const auto focuses = TextFocuses::Of(DBOf(GetBoss()), UIDOf(GetBoss()));
        start = end = 0;
        if (index < 0 || index >= static_cast<int32_t>(focuses.size()))
            return;
        start = focuses[static_cast<size_t>(index)].first;
        end = focuses[static_cast<size_t>(index)].second;
    }

private:
    StoryText *Story() const { return StoryAt(DBOf(GetBoss()), UIDOf(GetBoss())); }
};

// The text range of one frame: from the start of its first column to the end of its last. Columns
// from 10 with 20 characters and from 30 with 5 give 10 and 35; a frame without spans gives 0 and
// 0.
class RangeEntry final : public CPMUnknown<IStoryRangeEntry> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetStart(int32_t) const override {
        auto spans = Spans();
        return spans.empty() ? 0 : spans.front().start;
    }
    int32_t GetEnd() const override {
        auto spans = Spans();
        return spans.empty() ? 0 : spans.back().start + spans.back().span;
    }

private:
    std::vector<ColumnSpan> Spans() const {
        IDataBase *db = DBOf(GetBoss());
        std::vector<ColumnSpan> mine;
        const TextFrameData *data = FrameDataAt(db, UIDOf(GetBoss()));
        StoryText *story = data ? StoryAt(db, data->fStory) : nullptr;
        if (!story)
            return mine;
        auto children = HostLayout::GetChildren(db, UIDOf(GetBoss()));
        // Walks the story's spans and not the children, so the result is in thread order, as the
        // first and last lookups above need.
        for (const ColumnSpan &c : story->Spans()) {
            if (std::find(children.begin(), children.end(), c.column) != children.end())
                mine.push_back(c);
        }
        return mine;
    }
};

// Finds the word around a position. In "ab cd", position 4 gives 3 to 5, while position 2, the
// space, gives the empty range 2 to 2. A position outside the text comes back as an empty range
// too.
class RangeAt final : public CPMUnknown<ITextRangeFinder> {
public:
    using CPMUnknown::CPMUnknown;
    ::RangeData GetRangeAt(int32_t position, bool16, bool16, int32_t) const override {
        StoryText *story = StoryAt(DBOf(GetBoss()), UIDOf(GetBoss()));
        if (!story)
            return ::RangeData(position, position);
        const std::u16string &t = story->Text();
        const int32_t n = static_cast<int32_t>(t.size());
        if (position < 0 || position >= n)
            return ::RangeData(position, position);
        auto inWord = [&](int32_t i) {
            const char16_t c = t[static_cast<size_t>(i)];
            return !IsWhite(c) && !IsLineEnd(c);
        };
        int32_t s = position, e = position;
        // The position itself must be in a word; otherwise a space would reach back over the word
        // before it.
        while (s > 0 && inWord(s - 1) && inWord(position))
            --s;
        while (e < n && inWord(e))
            ++e;
        return ::RangeData(s, e);
    }
};

// The tables anchored in the story, in text order.
class StoryTables final : public CPMUnknown<IStoryTableRoster> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetTableCount() const override {
        return static_cast<int32_t>(HostTables::GetTables(DBOf(GetBoss()), UIDOf(GetBoss())).size());
    }
    // An index out of range sets the UID to kInvalidUID, so the caller's variable is written
    // either way.
    void GetTableUID(UID &uid, int32_t index) const override {
        const std::vector<UID> tables = HostTables::GetTables(DBOf(GetBoss()), UIDOf(GetBoss()));
        uid = index >= 0 && index < static_cast<int32_t>(tables.size()) ? tables[static_cast<size_t>(index)]
                                                                        : kInvalidUID;
    }
};

class ColumnData final : public CPMUnknown<ITextFrameColumnLayout> {
public:
    using CPMUnknown::CPMUnknown;
    // Without frame data the answers are one column and a gutter of 12, the values a new
    // TextFrameData starts with.
    int32_t GetColumnCount() const override {
        const TextFrameData *data = FrameDataAt(DBOf(GetBoss()), UIDOf(GetBoss()));
        return data ? data->fColumns : 1;
    }
    double GetGutter() const override {
        const TextFrameData *data = FrameDataAt(DBOf(GetBoss()), UIDOf(GetBoss()));
        return data ? data->fGutter : 12.0;
    }
    bool16 IsFixedColumn() const override {
        return HostTextOptions::GetOptions(DBOf(GetBoss()), UIDOf(GetBoss())).fixedColumn ? 1 : 0;
    }
    double GetFixedWidth() const override {
        return HostTextOptions::GetOptions(DBOf(GetBoss()), UIDOf(GetBoss())).fixedWidth;
    }
};

class ContentStory final : public CPMUnknown<IFrameContentLink> {
public:
    using CPMUnknown::CPMUnknown;
    IStoryTextStore *QueryStory() const override {
        const TextFrameData *data = FrameDataAt(DBOf(GetBoss()), UIDOf(GetBoss()));
        return data && data->fStory != kInvalidUID ? static_cast<IStoryTextStore *>(DBOf(GetBoss())->Instantiate(
                                                         data->fStory, IStoryTextStore::kDefaultIID))
                                                   : nullptr;
    }
    // A text frame shows no table of its own.
    ITableGridModel *QueryTableModel() const override { return nullptr; }
    // Asks the range entry on the same object, so both text getters go through the story's
    // composition.
    int32_t GetTextStart() const override {
        InterfacePtr<IStoryRangeEntry> range(GetBoss(), IStoryRangeEntry::kDefaultIID);
        return range ? range->GetStart(0) : 0;
    }
    // Counts the text placed in this frame's columns; text that did not fit anywhere is not part
    // of it.
    int32_t GetTextLength() const override {
        InterfacePtr<IStoryRangeEntry> range(GetBoss(), IStoryRangeEntry::kDefaultIID);
        return range ? range->GetEnd() - range->GetStart(0) : 0;
    }
};

// A buffer of units a chunk holds: counted on its own, gone with its last release.
class ChunkBuffer final : public ITextBuffer {
public:
    // Counts characters once, when the buffer is made: a surrogate pair is one character, and a
    // lone half counts as one as well. A letter, a pair and a letter make 4 units and 3
    // characters.
    explicit ChunkBuffer(std::u16string units) : fUnits(std::move(units)) {
        for (size_t i = 0; i < fUnits.size(); ++i) {
            ++fChars;
            if (fUnits[i] >= 0xD800 && fUnits[i] <= 0xDBFF && i + 1 < fUnits.size() && fUnits[i + 1] >= 0xDC00 &&
                fUnits[i + 1] <= 0xDFFF)
                ++i;
        }
    }
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override { ++fCount; }
    void Release() const override {
        if (--fCount == 0)
            delete this;
    }
    const char16_t *GetUnits() const override { return fUnits.c_str(); }
    int32_t CountChars() const override { return fChars; }
    int32_t CountUnits() const override { return static_cast<int32_t>(fUnits.size()); }
    // The same as Release: a holder calls one or the other for its reference, not both.
    void ReleaseBuffer() const override { Release(); }

private:
    // Private, so a buffer can only live on the heap and end through Release.
    ~ChunkBuffer() = default;
    std::u16string fUnits;
    int32_t fChars = 0;
    // Starts at 1, the reference of whoever made the buffer.
    mutable int32_t fCount = 1;
};

// Serves a story's text in strand runs of 8 units (one more where a run would split a pair).
class ChunkReader final : public CPMUnknown<IStoryTextReader> {
public:
    using CPMUnknown::CPMUnknown;
    // The chunk holds the whole run around the position, not just the part after it. In plain text
    // of 20 units, position 10 gives the run from 8 to 16, an offset of 2 characters into it and a
    // length of 6, the units left up to the run's end.
    void FetchChunk(TextChunk &chunk, int32_t position, int32_t &length, int32_t &spare) const override {
        // All outputs are reset before the position is tested, so a position outside the text
        // leaves an empty chunk and length 0.
        chunk.Reset();
        length = 0;
        spare = 0;
        const int32_t n = static_cast<int32_t>(fText.size());
        if (position < 0 || position >= n)
            return;
        int32_t runStart = 0, runEnd = 0;
        // Runs are counted from the start of the text because a lengthened one shifts all that
        // follow: with a pair at units 7 and 8 the first run is 0 to 9 and the next begins at 9.
        // The loop ends because the last run reaches the text's end, which lies behind the
        // position.
        while (true) {
            runEnd = std::min(runStart + 8, n);
            if (runEnd < n && fText[static_cast<size_t>(runEnd - 1)] >= 0xD800 &&
                fText[static_cast<size_t>(runEnd - 1)] <= 0xDBFF)
                ++runEnd;
            if (position < runEnd)
                break;
            runStart = runEnd;
        }
        const std::u16string run = fText.substr(static_cast<size_t>(runStart), static_cast<size_t>(runEnd - runStart));
        // The chunk's offset is in characters while position is in units, so a pair in front of
        // the position counts once.
        int32_t chars = 0;
        for (int32_t u = 0; u < position - runStart; ++u, ++chars) {
            if (run[static_cast<size_t>(u)] >= 0xD800 && run[static_cast<size_t>(u)] <= 0xDBFF)
                ++u;
        }
        chunk.Set(new ChunkBuffer(run), chars);
        length = runEnd - position;
    }
    // A copy made when the strand was queried; a reader handed out before an edit goes on serving
    // the earlier text.
    std::u16string fText;
};

// The owned items of one story, read and changed in the story itself.
class OwnedItemStrand final : public CPMUnknown<IOwnedItemRuns> {
public:
    using CPMUnknown::CPMUnknown;
    // The range is half open, and the list is emptied first, so a missing story gives an empty
    // list rather than old entries.
    void GetOwnedItems(int32_t start, int32_t length, OwnedItemList &items) const override {
        items.clear();
        if (StoryText *story = StoryAt(fDB, fStory)) {
            for (const OwnedItemInfo &o : story->Owned()) {
                if (o.position >= start && o.position < start + length)
                    items.push_back(o);
            }
        }
    }
    UID GetItemAt(int32_t position, ClassID cls) const override {
        if (StoryText *story = StoryAt(fDB, fStory)) {
            for (const OwnedItemInfo &o : story->Owned()) {
                if (o.position == position && o.cls == cls)
                    return o.uid;
            }
        }
        return kInvalidUID;
    }
    // Passes on the rules of SetOwnedAt: kInvalidUID takes the entry out, and an object listed
    // elsewhere moves here.
    void SetItemAt(int32_t position, ClassID cls, UID uid) override {
        if (StoryText *story = StoryAt(fDB, fStory))
            story->SetOwnedAt(position, cls, uid);
    }
    int32_t GetIndexOf(UID uid) const override {
        if (StoryText *story = StoryAt(fDB, fStory)) {
            for (const OwnedItemInfo &o : story->Owned()) {
                if (o.uid == uid)
                    return o.position;
            }
        }
        return -1;
    }
    // Differs from the overload above in that the class must match too; the third argument plays
    // no part.
    int32_t GetIndexOf(ClassID cls, UID uid, int32_t) const override {
        if (StoryText *story = StoryAt(fDB, fStory)) {
            for (const OwnedItemInfo &o : story->Owned()) {
                if (o.uid == uid && o.cls == cls)
                    return o.position;
            }
        }
        return -1;
    }
    // Database and UID are kept instead of a copy of the items, so each call sees the story as it
    // is then, unlike ChunkReader and LineSource.
    IDataBase *fDB = nullptr;
    UID fStory = kInvalidUID;
};

// One run of a line, filled by ComposedLine::QueryRun. The data is a copy, so it outlives a new
// composition of the story.
class ComposedRun final : public CPMUnknown<IWaxRun> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t CountChars() const override { return fRun.count; }
    int32_t GetTextStart() const override { return fRun.start; }
    double GetWidth() const override {
        double w = 0;
        for (double x : fRun.widths)
            w += x;
        return w;
    }
    // First to the run's place in the frame, then to the pasteboard; the other order would leave
    // the run's offset unscaled.
    void GetTransform(PMMatrix &matrix) const override {
        matrix = PMMatrix::Translation(fRun.left, fBaseline).Then(fToPasteboard);
    }
    double GetXPosition() const override { return fRun.left; }
    // A run sits on its line's baseline, so its height within the line is 0; the baseline comes in
    // through GetLineMatrix.
    double GetYPosition() const override { return 0.0; }
    double GetPointSize() const override { return fRun.pointSize; }
    // Relative to the line. Together with the line's shift by its baseline it makes the same
    // translation that GetTransform starts with.
    void GetRunMatrix(PMMatrix &matrix) const override { matrix = PMMatrix::Translation(fRun.left, 0.0); }
    ComposedRunData fRun;
    double fBaseline = 0;
    PMMatrix fToPasteboard;
};

// Answers from the ComposedRun on the same object. The casts hold as long as that object's IWaxRun
// is a ComposedRun, and each query is paired with a Release.
class GlyphWidths final : public CPMUnknown<IGlyphRunMetrics> {
public:
    using CPMUnknown::CPMUnknown;
    double GetGlyphWidth(int32_t index) const override {
        auto *run = static_cast<ComposedRun *>(static_cast<IWaxRun *>(GetBoss()->QueryInterface(IWaxRun::kDefaultIID)));
        if (!run)
            return 0;
        const double w = index >= 0 && index < static_cast<int32_t>(run->fRun.widths.size())
                             ? run->fRun.widths[static_cast<size_t>(index)]
                             : 0.0;
        run->Release();
        return w;
    }
    int32_t GetGlyphCount() const override {
        ComposedRun *run = Run();
        const int32_t n = run ? static_cast<int32_t>(run->fRun.widths.size()) : 0;
        if (run)
            run->Release();
        return n;
    }
    // The glyph's offset is the sum of the widths before it: with widths 5, 6 and 7, index 2 gives
    // 11. An index past the end gives the full width of the run.
    void GetGlyphMatrix(int32_t index, PMMatrix &matrix) const override {
        ComposedRun *run = Run();
        double advance = 0;
        for (int32_t i = 0; run && i < index && i < static_cast<int32_t>(run->fRun.widths.size()); ++i)
            advance += run->fRun.widths[static_cast<size_t>(i)];
        if (run)
            run->Release();
        matrix = PMMatrix::Translation(advance, 0.0);
    }

private:
    ComposedRun *Run() const {
        return static_cast<ComposedRun *>(static_cast<IWaxRun *>(GetBoss()->QueryInterface(IWaxRun::kDefaultIID)));
    }
};

class ComposedLine final : public CPMUnknown<IWaxLine> {
public:
    using CPMUnknown::CPMUnknown;
    // A line in a table cell is named by its parcel, any other by its column.
    void GetParcelKey(ParcelKey &key) const override { key = ParcelKey(fLine.parcel ? fLine.parcel : fLine.column); }
    // Makes a new object at each call and copies the run, the baseline and the matrix into it, so
    // the run does not need the line to stay alive.
    IWaxRun *QueryRun(int32_t index) const override {
        if (index < 0 || index >= CountRuns())
            return nullptr;
        auto *face = static_cast<IWaxRun *>(CreateObject(hostid::kClass_7F0725, IWaxRun::kDefaultIID));
        if (!face)
            return nullptr;
        auto *run = static_cast<ComposedRun *>(face);
        run->fRun = fLine.runs[static_cast<size_t>(index)];
        run->fBaseline = fLine.baseline;
        run->fToPasteboard = fToPasteboard;
        return face;
    }
    int32_t CountRuns() const override { return static_cast<int32_t>(fLine.runs.size()); }
    int32_t GetTextStart(int32_t) const override { return fLine.start; }
    double GetXOrigin() const override { return 0.0; }
    double GetHeight() const override { return fLine.height; }
    bool16 IsSkipped() const override { return 0; }
    int32_t GetCharCount() const override { return fLine.count; }
    double GetYPosition() const override { return fLine.baseline; }
    void GetLineMatrix(PMMatrix &matrix) const override { matrix = PMMatrix::Translation(0.0, fLine.baseline); }
    ComposedLineData fLine;
    PMMatrix fToPasteboard;
};

class LineIterator final : public CPMUnknown<IComposedLineWalker> {
public:
    using CPMUnknown::CPMUnknown;
    // Sets the walk's place: after a hit, QueryNextLine goes on with the line that follows. On a
    // miss the place is the end, so this call and the next ones give null.
    IWaxLine *QueryLineContaining(int32_t position, int32_t) override {
        fNext = fLines.size();
        for (size_t i = 0; i < fLines.size(); ++i) {
            if (position >= fLines[i].start && position < fLines[i].start + fLines[i].count) {
                fNext = i;
                break;
            }
        }
        return Take();
    }
    IWaxLine *QueryNextLine() override { return Take(); }
    std::vector<ComposedLineData> fLines;
    IDataBase *fDB = nullptr;

private:
    IWaxLine *Take() {
        if (fNext >= fLines.size())
            return nullptr;
        auto *face = static_cast<IWaxLine *>(CreateObject(hostid::kClass_7F0724, IWaxLine::kDefaultIID));
        if (!face)
            return nullptr;
        // Holds only while the class created here has a ComposedLine behind its IWaxLine; the
        // tables that pair them must stay in step.
        auto *line = static_cast<ComposedLine *>(face);
        // The place moves on only once the object exists, so a failed creation does not skip a
        // line.
        line->fLine = fLines[fNext++];
        // The line's own matrix leads into the frame and the frame's geometry onward to the
        // pasteboard. Without geometry the matrix stays at its default.
        if (Geometry *g = ImplAt<Geometry>(fDB, line->fLine.frame, IItemBoundsSpace::kDefaultIID))
            line->fToPasteboard = line->fLine.toFrame.Then(g->GetInnerToPasteboardMatrix());
        return face;
    }
    // Starting at 0 lets a caller walk all lines with QueryNextLine alone.
    size_t fNext = 0;
};

class LineSource final : public CPMUnknown<ILineIteratorSource> {
public:
    using CPMUnknown::CPMUnknown;
    // Each walker gets its own copy of the lines and its own place, so two can run over one source
    // independently.
    IComposedLineWalker *QueryLineIterator(int32_t) const override {
        auto *face =
            static_cast<IComposedLineWalker *>(CreateObject(hostid::kClass_7F0723, IComposedLineWalker::kDefaultIID));
        if (!face)
            return nullptr;
        auto *it = static_cast<LineIterator *>(face);
        it->fLines = fLines;
        it->fDB = fDB;
        return face;
    }
    std::vector<ComposedLineData> fLines;
    IDataBase *fDB = nullptr;
};

// Chooses by class and interface together, and any other pair gives null. The text reader and the
// line source take copies, while the owned item strand keeps a link to the story; asking for the
// line source also composes the story if needed.
IPMUnknown *StoryText::QueryStrand(ClassID strandClass, PMIID iid) const {
    if ((strandClass == hostid::kClass_235 || strandClass == hostid::kClass_236) && iid == IStoryStyleRuns::kDefaultIID)
        return TextStyleStrands::QueryStrand(GetBoss(), strandClass, TotalLength());
    if (strandClass == hostid::kClass_234 && iid == IStoryTextReader::kDefaultIID) {
        auto *face = static_cast<IStoryTextReader *>(CreateObject(strandClass, iid));
        if (face)
            static_cast<ChunkReader *>(face)->fText = fText;
        return face;
    }
    if (strandClass == hostid::kClass_228 && iid == ILineIteratorSource::kDefaultIID) {
        auto *face = static_cast<ILineIteratorSource *>(CreateObject(strandClass, iid));
        if (face) {
            static_cast<LineSource *>(face)->fLines = Lines();
            static_cast<LineSource *>(face)->fDB = DBOf(GetBoss());
        }
        return face;
    }
    if (strandClass == hostid::kClass_208 && iid == IOwnedItemRuns::kDefaultIID) {
        auto *face = static_cast<IOwnedItemRuns *>(CreateObject(strandClass, iid));
        if (face) {
            static_cast<OwnedItemStrand *>(face)->fDB = DBOf(GetBoss());
            static_cast<OwnedItemStrand *>(face)->fStory = UIDOf(GetBoss());
        }
        return face;
    }
    return nullptr;
}

// The document's stories.
class StoryList final : public CPMUnknown<IDocStoryRoster> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetStoryCount() const override { return static_cast<int32_t>(Live().size()); }
    // The index counts existing stories, so deleting one moves the later ones down.
    UIDRef GetNthStory(int32_t index) const override {
        auto live = Live();
        return index >= 0 && index < static_cast<int32_t>(live.size())
                   ? UIDRef(DBOf(GetBoss()), live[static_cast<size_t>(index)])
                   : kInvalidUIDRef;
    }
    void ReadWrite(IPMStream &s, ImplementationID) { XferUIDList(s, fStories); }
    void Append(UID story) {
        PreDirty();
        fStories.push_back(story);
    }
    // Deleted stories stay in the stored list and are passed over here, so code that deletes a
    // story need not touch the list.
    std::vector<UID> Live() const {
        std::vector<UID> live;
        for (UID u : fStories) {
            if (DBOf(GetBoss())->IsValidUID(u) && DBOf(GetBoss())->GetClass(u) == kStoryClass)
                live.push_back(u);
        }
        return live;
    }

private:
    std::vector<UID> fStories;
};

// The list sits on the database's root object; a null database gives null.
StoryList *StoryListOf(IDataBase *db) {
    return db ? ImplAt<StoryList>(db, db->GetRootUID(), IDocStoryRoster::kDefaultIID) : nullptr;
}

class TextPreference final : public CPMUnknown<ITextPreferenceFlag> {
public:
    using CPMUnknown::CPMUnknown;
    bool16 GetPreference() const override { return fOn ? 1 : 0; }
    void Set(bool on) {
        PreDirty();
        fOn = on;
    }
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferBool(fOn); }

private:
    // On until a command turns it off.
    bool fOn = true;
};

// Each call leaves a number in HostText::TextUpdateCalls, where it can be checked afterwards.
// UpdateText also recomposes the stories of its document and clears their damage flags.
class TextUpdate final : public CPMUnknown<IDocTextUpdater> {
public:
    using CPMUnknown::CPMUnknown;
    void SetUpdateFlag(int32_t) override { HostText::TextUpdateCalls().push_back(3); }
    void UpdateText() override {
        HostText::TextUpdateCalls().push_back(8);
        IDataBase *db = DBOf(GetBoss());
        for (UID story : HostText::GetStories(db)) {
            if (StoryText *s = StoryAt(db, story))
                s->Recomposed();
        }
    }
};

class InsertTextData final : public CPMUnknown<ITextInsertCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    void SetText(const WideStringConstPtr &text) override { fText = text; }
    WideStringConstPtr fText;
};

// Each value is optional: one that was not set leaves the frame's present value alone, which
// DoColumns does with value_or.
class ColumnCommandData final : public CPMUnknown<IColumnSizerCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    void SetColumnCount(int32_t count) override { fCount = count; }
    void SetGutter(double width) override { fGutter = width; }
    void SetFixedColumn(bool16 fixed) override { fFixed = fixed != 0; }
    // A null pointer counts as no value given.
    void SetFixedWidth(const double *width) override {
        if (width)
            fFixedWidth = *width;
    }
    std::optional<int32_t> fCount;
    std::optional<double> fGutter;
    std::optional<bool> fFixed;
    std::optional<double> fFixedWidth;
};

// Makes the content's column objects match its count (inside the caller's step).
bool MatchColumns(IDataBase *db, UID content) {
    // Adds columns at the end or removes them from the end, so those that stay keep their place.
    // With 1 column present and a count of 3, two are made; going back to 1 deletes the last two.
    const TextFrameData *data = FrameDataAt(db, content);
    Hierarchy *h = ImplAt<Hierarchy>(db, content, IPageItemTree::kDefaultIID);
    if (!data || !h)
        return false;
    std::vector<UID> columns;
    for (UID c : h->Children()) {
        if (db->GetClass(c) == kTextColumnClass)
            columns.push_back(c);
    }
    while (static_cast<int32_t>(columns.size()) < data->fColumns) {
        const UID c = db->NewUID(kTextColumnClass);
        if (c == kInvalidUID)
            return false;
        // The link is kept on both sides: the column is told its parent and the content gets it as
        // a child.
        if (Hierarchy *ch = ImplAt<Hierarchy>(db, c, IPageItemTree::kDefaultIID))
            ch->SetParent(content);
        h->InsertChild(c, -1);
        columns.push_back(c);
    }
    while (static_cast<int32_t>(columns.size()) > data->fColumns) {
        h->RemoveChild(columns.back());
        db->DeleteUID(columns.back());
        columns.pop_back();
    }
    // The cached layout does not compare column objects, so it has to be dropped here by hand.
    if (StoryText *story = StoryAt(db, data->fStory))
        story->Relayout();
    return true;
}

// The plug-ins' text-command handlers of a service (0x208 before, 0x209 after an edit), made
// for each edit in class order.
template <class Handler> std::vector<InterfacePtr<Handler>> TextHandlers(uint32_t service) {
    // Looks at each registered class that has both the handler and the provider interface, and
    // makes an object only of those. Since they are made anew for each edit, a handler cannot keep
    // state in its own object from the call before an edit to the one after it.
    std::vector<InterfacePtr<Handler>> handlers;
    for (ClassID cls : HostRuntime::Get().Classes().ClassesOf(0)) {
        if (!GetObjectModelInstance()->ClassHasInterface(cls, Handler::kDefaultIID) ||
            !GetObjectModelInstance()->ClassHasInterface(cls, IK2ServiceProvider::kDefaultIID))
            continue;
        InterfacePtr<IK2ServiceProvider> provider(
            static_cast<IK2ServiceProvider *>(CreateObject(cls, IK2ServiceProvider::kDefaultIID)));
        if (!provider)
            continue;
        // A provider names either a list of services or a single one; both end in the same list,
        // so one search does for both.
        ServiceIDList ids;
        if (provider->HasMultipleIDs())
            provider->GetServiceIDs(ids);
        else
            ids.push_back(provider->GetServiceID());
        // The handler is asked of the same object as the provider, and the pointer in the list
        // keeps that object alive for the caller.
        if (std::find(ids.begin(), ids.end(), service) != ids.end())
            handlers.emplace_back(provider.get(), Handler::kDefaultIID);
    }
    return handlers;
}

// One class stands behind six command classes, and the class of the object picks the step. A new
// one needs a case in Do, or it fails as unknown.
class TextCommand final : public Command {
public:
    explicit TextCommand(IPMUnknown *boss) : Command(boss) {}

    void Do() override {
        // The probe sees the class before anything is checked or changed, so it also hears of
        // commands that then fail.
        if (HostText::CommandProbe())
            HostText::CommandProbe()(GetClass(GetBoss()));
        switch (GetClass(GetBoss())) {
        case hostid::kClass_21A:
            DoInsert();
            break;
        case hostid::kClass_217:
            DoDelete();
            break;
        case hostid::kClass_23D:
            DoPreference();
            break;
        case hostid::kClass_267:
            DoColumns();
            break;
        case hostid::kClass_213:
            DoLink();
            break;
        case hostid::kClass_214:
            DoUnlink();
            break;
        default:
            TextFail("unknown text command");
        }
    }
    void SetUpTarget() override {
        if (GetClass(GetBoss()) == hostid::kClass_23D) {
            // A workspace preference is no change of the document: it leaves no undo step.
            SetUndoability(kNotUndoable);
            InterfacePtr<ICmdItemRefData> target(GetBoss(), ICmdItemRefData::kDefaultIID);
            // The command names its target in its data rather than in an item list, so the
            // database is taken from there, unless one is already set.
            if (target && !GetTarget())
                SetTarget(target->GetRef().GetDataBase());
        }
        Command::SetUpTarget();
    }

private:
    // Gives a story only if the item list holds exactly one item and that is a story; everything
    // else is null, and the caller words the failure.
    StoryText *Story() {
        const UIDList &items = GetItemListReference(0);
        if (items.Length() != 1 || !items.GetDataBase() || items.GetDataBase()->GetClass(items.At(0)) != kStoryClass)
            return nullptr;
        return StoryAt(items.GetDataBase(), items.At(0));
    }
    // The order matters: the handlers before the edit may replace or veto the text, then the drops
    // are filtered out of what they left, then the story changes, and only after success are the
    // handlers after the edit called.
    void DoInsert() {
        StoryText *story = Story();
        InterfacePtr<ITextSpanValue> range(GetBoss(), ITextSpanValue::kDefaultIID);
        InterfacePtr<ITextInsertCmdData> text(GetBoss(), ITextInsertCmdData::kDefaultIID);
        const auto *data = static_cast<const InsertTextData *>(text.get());
        if (!story || !range || !data || !data->fText) {
            TextFail("insert takes one story, a range and a text");
            return;
        }
        IDataBase *db = GetItemListReference(0).GetDataBase();
        InterfacePtr<ITextPreferenceFlag> preference(
            static_cast<ITextPreferenceFlag *>(db->Instantiate(db->GetRootUID(), ITextPreferenceFlag::kDefaultIID)));
        // Notes the preference as it stands at each insert; a missing preference is noted as off.
        HostText::InsertPreferences().push_back(preference && preference->GetPreference());
        int32_t position = range->GetStart();
        WideStringConstPtr units = data->fText;
        bool replaced = false;
        // Each handler gets the text as the ones before it left it, so their order decides the
        // outcome.
        for (auto &handler : TextHandlers<ITextCommandPreProcess>(hostid::kService_208)) {
            if (WideStringConstPtr instead = handler->BeforeTextInsert(story, position, units, 0)) {
                units = instead;
                replaced = true;
            }
        }
        // A handler that hands back empty text has vetoed the insert: nothing happens.
        if (replaced && units->GetUTF16().empty())
            return;
        // Runs on the handlers' result. If nothing is left, the command ends without an error and
        // without calling the handlers after the edit.
        if (!TextInsertDrops::Characters().empty()) {
            const std::u16string kept = TextInsertDrops::Filter(units->GetUTF16());
            if (kept.empty())
                return;
            units = WideStringConstPtr(new WideString(kept.data(), static_cast<int32_t>(kept.size())));
        }
        // Empty text that was in the command from the start is no veto: without drop characters
        // set it comes as far as this and fails.
        if (!story->Insert(position, units->GetUTF16())) {
            TextFail("no text to insert at that position");
            return;
        }
        for (auto &handler : TextHandlers<ITextCommandPostProcess>(hostid::kService_209))
            handler->AfterTextInsert(story, position, units, 0);
    }
    void DoDelete() {
        StoryText *story = Story();
        InterfacePtr<ITextSpanValue> range(GetBoss(), ITextSpanValue::kDefaultIID);
        if (!story || !range) {
            TextFail("delete takes one story and a range within one thread");
            return;
        }
        int32_t start = range->GetStart();
        int32_t length = range->GetEnd() - start;
        // The handlers work on these local values, so they can narrow or cancel the deletion while
        // the command's own range stays as given.
        for (auto &handler : TextHandlers<ITextCommandPreProcess>(hostid::kService_208))
            handler->BeforeTextDelete(story, start, length);
        // A length set to 0 is a veto: nothing is deleted.
        if (length == 0 && range->GetEnd() != range->GetStart())
            return;
        if (!story->Delete(start, start + length)) {
            TextFail("delete takes one story and a range within one thread");
            return;
        }
        for (auto &handler : TextHandlers<ITextCommandPostProcess>(hostid::kService_209))
            handler->AfterTextDelete(story, start, length);
    }
    void DoPreference() {
        InterfacePtr<ICmdItemRefData> target(GetBoss(), ICmdItemRefData::kDefaultIID);
        InterfacePtr<IBooleanValue> value(GetBoss(), IBooleanValue::kDefaultIID);
        const UIDRef ref = target ? target->GetRef() : UIDRef();
        auto *preference = ImplAt<TextPreference>(ref.GetDataBase(), ref.GetUID(), ITextPreferenceFlag::kDefaultIID);
        if (!preference || !value) {
            TextFail("the target has no text preference");
            return;
        }
        preference->Set(value->Get() != 0);
    }
    void DoLink() {
        const UIDList &items = GetItemListReference(0);
        // The length is tested first, so At(1) is read only when there are two items. ThreadFrames
        // checks the frames and links them in the same call.
        if (items.Length() != 2 || !HostText::ThreadFrames(items.GetDataBase(), items.At(0), items.At(1))) {
            TextFail("linking takes two text frames, the second with an empty story of its own");
            return;
        }
        // After linking, both frames belong to one story, so the signal lists it once.
        SendLinkSignal(items.GetDataBase(), {items.At(0), items.At(1)});
    }
    void DoUnlink() {
        const UIDList &items = GetItemListReference(0);
        // ContentOfFrame accepts the thread object as well as the frame around it, so either may
        // be the item.
        if (items.Length() != 1 || !HostText::UnthreadAfter(items.GetDataBase(), items.At(0))) {
            TextFail("unlinking takes the thread object of a frame that has a next frame");
            return;
        }
        // A split thread joins nothing: a responder refusing the join it is asked about cannot
        // take the unlink back.
        SendLinkSignal(items.GetDataBase(), {items.At(0)});
        if (ErrorUtils::PMGetGlobalErrorCode() != kSuccess)
            ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    }
    // The signal lists the stories whose threads changed. It goes out inside the command: a
    // responder that sets the global error code fails it, and the threading is rolled back.
    static void SendLinkSignal(IDataBase *db, std::initializer_list<UID> frames) {
        // A set in effect: two frames of the same story add it once, and a frame without a story
        // adds nothing.
        UIDList stories(db);
        for (UID frame : frames) {
            const UID story = HostText::StoryOfFrame(db, frame);
            if (story != kInvalidUID && !stories.Contains(story))
                stories.Append(story);
        }
        HostSignals::Send(hostid::kSignal_21C, UIDRef(db, db->GetRootUID()), stories);
    }
    void DoColumns() {
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        InterfacePtr<IColumnSizerCmdData> data(GetBoss(), IColumnSizerCmdData::kDefaultIID);
        const auto *values = static_cast<const ColumnCommandData *>(data.get());
        // Values that were given are checked before the first frame is touched; values left out
        // pass.
        if (!db || items.IsEmpty() || !values || (values->fCount && *values->fCount < 1) ||
            (values->fGutter && *values->fGutter < 0)) {
            TextFail("columns take text frames, a count of at least 1 and a gutter of at least 0");
            return;
        }
        for (int32_t i = 0; i < items.Length(); ++i) {
            // Takes a frame or its content. Anything else gives no frame data and fails just
            // below.
            const UID content = HostText::ContentOfFrame(db, items.At(i));
            TextFrameData *frame = FrameDataAt(db, content);
            if (!frame) {
                TextFail("not a text frame");
                return;
            }
            frame->SetColumns(values->fCount.value_or(frame->fColumns), values->fGutter.value_or(frame->fGutter));
            // The two options are stored together, so the one not given is read back first;
            // otherwise setting the width alone would lose the flag.
            if (values->fFixed || values->fFixedWidth) {
                const TextItemOptionValues now = HostTextOptions::GetOptions(db, content);
                (void)HostTextOptions::SetFixedColumn(db, content, values->fFixed.value_or(now.fixedColumn),
                                                      values->fFixedWidth.value_or(now.fixedWidth));
            }
            // Has to come after SetColumns, since it reads the count from the frame's data.
            if (!MatchColumns(db, content)) {
                TextFail("the columns cannot be made");
                return;
            }
        }
    }
};

// The new-UID command's creation data: the database and class of the object it makes.
class CreationData final : public CPMUnknown<INewUIDCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    // Only notes what is to be made; the object itself is made when the command runs.
    void Set(IDataBase *db, ClassID cls) override {
        fDB = db;
        fClass = cls;
    }
    IDataBase *fDB = nullptr;
    ClassID fClass = kInvalidClass;
};

// Makes the object its creation data name; its item list then names it.
class NewUIDCommand final : public Command {
public:
    explicit NewUIDCommand(IPMUnknown *boss) : Command(boss) {}
    // The item list is empty until Do has run, so the target database must come from the creation
    // data.
    void SetUpTarget() override {
        InterfacePtr<INewUIDCmdData> data(GetBoss(), INewUIDCmdData::kDefaultIID);
        const auto *values = static_cast<const CreationData *>(data.get());
        if (values && !GetTarget())
            SetTarget(values->fDB);
        Command::SetUpTarget();
    }
    void Do() override {
        InterfacePtr<INewUIDCmdData> data(GetBoss(), INewUIDCmdData::kDefaultIID);
        const auto *values = static_cast<const CreationData *>(data.get());
        const UID uid = values && values->fDB ? values->fDB->NewUID(values->fClass) : kInvalidUID;
        if (uid == kInvalidUID) {
            TextFail("no object of that class can be made");
            return;
        }
        // This is how the caller learns the new UID: it reads the command's item list afterwards.
        UIDList items(values->fDB);
        items.Append(uid);
        SetItemList(items);
    }
};

// Deletes the objects of its item list; the strands of their database forget them.
class DeleteUIDCommand final : public Command {
public:
    explicit DeleteUIDCommand(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        if (!db) {
            TextFail("nothing to delete");
            return;
        }
        // The loop goes over its own copy and so does not depend on the command's list while
        // objects are being deleted.
        const UIDList list = items;
        for (int32_t i = 0; i < list.Length(); ++i) {
            const UID uid = list.At(i);
            // Checked item by item, not beforehand. A UID listed twice fails at its second turn,
            // since the first has deleted it.
            if (!db->IsValidUID(uid)) {
                TextFail("no such object");
                return;
            }
            // Comes before the deletion, so that no live story still has the object in its owned
            // items once it is gone.
            for (UID story : HostText::GetStories(db)) {
                if (StoryText *s = StoryAt(db, story))
                    s->Forget(uid);
            }
            db->DeleteUID(uid);
        }
    }
};

} // namespace

// Fills one line and returns where the next begins. Each run is a word with the white space after
// it. With room for 5 characters, "ab cde" takes "ab " and stops, since 3 + 3 is more than 5, and
// returns 3.
int32_t HostText::ComposeRuns(const std::u16string &text, int32_t start, int32_t end, double left, double width,
                              std::vector<ComposedRunData> &runs, const std::function<bool(int32_t)> &isBreak) {
    int32_t p = start;
    double x = 0;
    auto at = [&](int32_t i) { return text[static_cast<size_t>(i)]; };
    while (p < end) {
        // A break ends the line only when something is already on it; at the line's start Compose
        // has looked for a table itself.
        if (isBreak && isBreak(p) && p > start)
            break;
        // The next word with its trailing white space and a line end after it.
        int32_t q = p;
        double ink = 0;
        // Only the word itself is measured. The space after it may hang over the right edge and
        // does not push the word to the next line.
        while (q < end && !IsWhite(at(q)) && !IsLineEnd(at(q)) && !(q > p && isBreak && isBreak(q)))
            ink += WidthOf(at(q++));
        if (x + ink > width + 1e-9) {
            // The line already has a word, so this one moves to the next line whole, and there it
            // is split if it is still too wide.
            if (x > 0)
                break;
            // A word wider than the column: as much of it as fits, one character at least.
            q = p;
            ink = 0;
            // The first character is taken whatever its width. A column narrower than one
            // character thus still moves on, and Compose's loop comes to an end. With room for 5,
            // an 8 letter word gives 5 letters now and 3 on the next line.
            while (q < end && (q == p || ink + WidthOf(at(q)) <= width + 1e-9))
                ink += WidthOf(at(q++));
        } else {
            while (q < end && IsWhite(at(q)))
                ++q;
        }
        bool lineEnd = false;
        // A line end stays on the line it closes and has no width. Each one closes a line of its
        // own: "a\r\nb" makes the lines "a\r", "\n" and "b".
        if (q < end && IsLineEnd(at(q)) && (q == p || !IsLineEnd(at(q - 1)))) {
            ++q;
            lineEnd = true;
        }
        ComposedRunData run;
        run.start = p;
        run.count = q - p;
        run.left = left + x;
        // One width per text unit, line end included, so that widths and count agree; x takes in
        // the trailing spaces before the next word is tried.
        for (int32_t i = p; i < q; ++i) {
            run.widths.push_back(WidthOf(at(i)));
            x += run.widths.back();
        }
        runs.push_back(run);
        p = q;
        // A run without characters would mean no progress, so the loop ends there as well.
        if (lineEnd || q == run.start)
            break;
    }
    return p;
}

void HostText::SetUpTextContent(IDataBase *db, UID content) {
    TextFrameData *data = FrameDataAt(db, content);
    if (!data)
        return;
    // Every text content starts with a story of its own. Both sides of the link are set, then the
    // story is listed in the document.
    const UID story = db->NewUID(kStoryClass);
    StoryText *text = StoryAt(db, story);
    if (!text)
        return;
    data->SetStory(story);
    text->SetFrames({content});
    if (StoryList *list = StoryListOf(db))
        list->Append(story);
    // Last, because it reaches the story through the link set above to drop its layout.
    MatchColumns(db, content);
}

std::vector<UID> HostText::GetStories(IDataBase *document) {
    StoryList *list = StoryListOf(document);
    return list ? list->Live() : std::vector<UID>();
}

// Accepts the content itself or a frame with a content among its children, so callers can pass
// either; kInvalidUID means it is no text frame.
UID HostText::ContentOfFrame(IDataBase *db, UID frame) {
    if (!db || !db->IsValidUID(frame))
        return kInvalidUID;
    if (db->GetClass(frame) == kTextContentClass)
        return frame;
    for (UID child : HostLayout::GetChildren(db, frame)) {
        if (db->GetClass(child) == kTextContentClass)
            return child;
    }
    return kInvalidUID;
}

UID HostText::StoryOfFrame(IDataBase *db, UID frame) {
    const TextFrameData *data = FrameDataAt(db, ContentOfFrame(db, frame));
    return data ? data->fStory : kInvalidUID;
}

// These are the content objects; Dump takes their parents to get the frames.
std::vector<UID> HostText::GetStoryFrames(IDataBase *db, UID story) {
    StoryText *s = StoryAt(db, story);
    return s ? s->Frames() : std::vector<UID>();
}

// Works only on a story that no existing frame shows. The document's list needs no change, as it
// passes over deleted stories.
bool HostText::DeleteOrphanStory(IDataBase *db, UID story) {
    StoryText *s = StoryAt(db, story);
    if (!s || !s->Frames().empty())
        return false;
    // A copy, so that the loop does not depend on the story while its objects are being deleted.
    const OwnedItemList owned = s->Owned();
    // Children go before their parent, because an inline anchor holds its item as a child and
    // would otherwise leave it behind. The function is a std::function so that it can call itself.
    std::function<void(UID)> deleteTree = [&](UID uid) {
        for (UID child : HostLayout::GetChildren(db, uid))
            deleteTree(child);
        if (db->IsValidUID(uid))
            db->DeleteUID(uid);
    };
    for (const OwnedItemInfo &item : owned)
        deleteTree(item.uid);
    db->DeleteUID(story);
    return true;
}

std::vector<UID> HostText::GetOwnedItems(IDataBase *db, UID story) {
    std::vector<UID> items;
    if (StoryText *s = StoryAt(db, story))
        for (const OwnedItemInfo &o : s->Owned())
            items.push_back(o.uid);
    return items;
}

// Makes a story that is already in the database known to the document; one already listed is not
// added again.
void HostText::AddCopiedStory(IDataBase *db, UID story) {
    StoryList *list = StoryListOf(db);
    if (!list || !StoryAt(db, story))
        return;
    const std::vector<UID> live = list->Live();
    if (std::find(live.begin(), live.end(), story) == live.end())
        list->Append(story);
}

std::u16string HostText::GetText(IDataBase *db, UID story) {
    StoryText *s = StoryAt(db, story);
    return s ? s->Text() : std::u16string();
}

// Pairs of start and length, terminators included: thread lengths 6 and 1 give (0, 6) and (6, 1).
std::vector<std::pair<int32_t, int32_t>> HostText::GetThreads(IDataBase *db, UID story) {
    std::vector<std::pair<int32_t, int32_t>> threads;
    if (StoryText *s = StoryAt(db, story)) {
        int32_t at = 0;
        for (int32_t n : s->Threads()) {
            threads.emplace_back(at, n);
            at += n;
        }
    }
    return threads;
}

bool HostText::SetPrimaryText(IDataBase *db, UID story, const std::u16string &text) {
    StoryText *s = StoryAt(db, story);
    if (!s)
        return false;
    s->SetPrimary(text);
    return true;
}

bool HostText::AddThread(IDataBase *db, UID story, const std::u16string &text) {
    StoryText *s = StoryAt(db, story);
    if (!s)
        return false;
    s->AddThread(text);
    return true;
}

// Goes straight to the story: unlike the insert command it calls no handlers, drops no characters
// and sets no error, and false is the only sign of a refusal.
bool HostText::InsertText(IDataBase *db, UID story, int32_t position, const std::u16string &text) {
    StoryText *s = StoryAt(db, story);
    return s && s->Insert(position, text);
}

// Skips the command's handlers too, but owned items in the range are still asked for their own
// delete commands.
bool HostText::DeleteText(IDataBase *db, UID story, int32_t start, int32_t end) {
    StoryText *s = StoryAt(db, story);
    return s && s->Delete(start, end);
}

bool HostText::RemoveThreads(IDataBase *db, UID story, int32_t first, int32_t count) {
    StoryText *s = StoryAt(db, story);
    return s && s->RemoveThreads(first, count);
}

// The position must be that of an existing character, terminators included. The text is not
// changed, so a character to anchor the item has to be there already.
UID HostText::AddOwnedItem(IDataBase *db, UID story, int32_t position, ClassID cls) {
    StoryText *s = StoryAt(db, story);
    if (!s || position < 0 || position >= s->TotalLength())
        return kInvalidUID;
    const UID item = db->NewUID(cls);
    if (item != kInvalidUID)
        s->AddOwned(OwnedItemInfo{position, item, cls});
    return item;
}

bool HostText::ThreadFrames(IDataBase *db, UID previousFrame, UID nextFrame) {
    const UID first = ContentOfFrame(db, previousFrame);
    const UID second = ContentOfFrame(db, nextFrame);
    TextFrameData *secondData = FrameDataAt(db, second);
    StoryText *story = StoryAt(db, StoryOfFrame(db, first));
    StoryText *old = secondData ? StoryAt(db, secondData->fStory) : nullptr;
    // The second story must hold nothing but its terminator, because it is deleted below and its
    // text is not carried over. Frames already in the same story are refused.
    if (!story || !old || old == story || old->TotalLength() != 1)
        return false;
    // Kept now, since SetStory overwrites the field and the old story still has to be deleted.
    const UID oldStory = secondData->fStory;
    std::vector<UID> frames = story->Frames();
    // The new frame goes right behind the first: linking B after A in a thread A, C gives A, B, C.
    frames.insert(std::find(frames.begin(), frames.end(), first) + 1, second);
    story->SetFrames(frames);
    secondData->SetStory(UIDOf(story->GetBoss()));
    db->DeleteUID(oldStory);
    return true;
}

// Splits a thread behind the frame. With A, B, C and the frame A, the old story keeps A and all
// the text, while B and C go to a new, empty story.
bool HostText::UnthreadAfter(IDataBase *db, UID frame) {
    const UID content = ContentOfFrame(db, frame);
    TextFrameData *data = FrameDataAt(db, content);
    StoryText *story = data ? StoryAt(db, data->fStory) : nullptr;
    if (!story)
        return false;
    std::vector<UID> frames = story->Frames();
    const auto at = std::find(frames.begin(), frames.end(), content);
    // The last frame has nothing behind it to split off.
    if (at == frames.end() || at + 1 == frames.end())
        return false;
    // Copied before the erase below, which removes these entries from frames.
    const std::vector<UID> rest(at + 1, frames.end());
    const UID split = db->NewUID(kStoryClass);
    StoryText *text = StoryAt(db, split);
    if (!text)
        return false;
    frames.erase(at + 1, frames.end());
    story->SetFrames(frames);
    text->SetFrames(rest);
    // The story's side was set above; each content must be pointed to the new story as well, or it
    // would go on naming the old one.
    for (UID c : rest) {
        if (TextFrameData *d = FrameDataAt(db, c))
            d->SetStory(split);
    }
    if (StoryList *list = StoryListOf(db))
        list->Append(split);
    return true;
}

// The count is checked here; the gutter is taken as given, where the command also refuses a
// negative one.
bool HostText::SetColumns(IDataBase *db, UID frame, int32_t count, double gutter) {
    const UID content = ContentOfFrame(db, frame);
    TextFrameData *data = FrameDataAt(db, content);
    if (!data || count < 1)
        return false;
    data->SetColumns(count, gutter);
    return MatchColumns(db, content);
}

bool HostText::SetInset(IDataBase *db, UID frame, double inset) {
    const UID content = ContentOfFrame(db, frame);
    TextFrameData *data = FrameDataAt(db, content);
    if (!data)
        return false;
    data->SetInset(inset);
    // A new inset leaves the frame's box as it was, so the layout must be dropped by hand.
    if (StoryText *story = StoryAt(db, data->fStory))
        story->Relayout();
    return true;
}

// 0 tells that this is no text frame, where ColumnData answers 1 for missing data.
int32_t HostText::GetColumnCount(IDataBase *db, UID frame) {
    const TextFrameData *data = FrameDataAt(db, ContentOfFrame(db, frame));
    return data ? data->fColumns : 0;
}

double HostText::GetGutter(IDataBase *db, UID frame) {
    const TextFrameData *data = FrameDataAt(db, ContentOfFrame(db, frame));
    return data ? data->fGutter : 0.0;
}

std::vector<ColumnSpan> HostText::GetColumnSpans(IDataBase *db, UID story) {
    StoryText *s = StoryAt(db, story);
    if (!s)
        return {};
    // Forces a new layout, so changes that Compose's own test does not compare are picked up too.
    // The result is a copy and stays valid through later edits.
    s->Relayout();
    return s->Spans();
}

std::vector<ComposedLineData> HostText::GetLines(IDataBase *db, UID story) {
    StoryText *s = StoryAt(db, story);
    if (!s)
        return {};
    s->Relayout();
    return s->Lines();
}

// One list for the whole process, handed out by reference so that its user can read and empty it;
// DoInsert just adds to it.
std::vector<bool> &HostText::InsertPreferences() {
    static std::vector<bool> preferences;
    return preferences;
}

// Empty at first, which Do tests before calling it; a probe that is set stays until it is
// replaced.
std::function<void(ClassID)> &HostText::CommandProbe() {
    static std::function<void(ClassID)> probe;
    return probe;
}

std::vector<int32_t> &HostText::TextUpdateCalls() {
    static std::vector<int32_t> calls;
    return calls;
}

// One line per story: its UID, the UIDs of its frames, then its text between quotes. Line ends
// show as \r and \n, and other units outside printable ASCII as four hex digits, so 0x00E9 becomes
// \x00E9. Quotes and backslashes are written as they are.
std::string HostText::Dump(IDataBase *document) {
    std::string out;
    char buf[64];
    for (UID story : GetStories(document)) {
        StoryText *s = StoryAt(document, story);
        std::snprintf(buf, sizeof(buf), "story %u frames", static_cast<unsigned>(story));
        out += buf;
        for (UID f : s->Frames()) {
            std::snprintf(buf, sizeof(buf), " %u", static_cast<unsigned>(HostLayout::GetParent(document, f)));
            out += buf;
        }
        out += " text \"";
        for (char16_t c : s->Text()) {
            if (c == u'\r')
                out += "\\r";
            else if (c == u'\n')
                out += "\\n";
            else if (c >= 0x20 && c < 0x7F)
                out += static_cast<char>(c);
            else {
                std::snprintf(buf, sizeof(buf), "\\x%04X", static_cast<unsigned>(c));
                out += buf;
            }
        }
        out += "\"\n";
    }
    return out;
}

// An inline anchor's interfaces carry no state: the anchored item is the anchor's child 0.
class InlineOwnedItem final : public COwnedItem {
public:
    using COwnedItem::COwnedItem;
    // The text model deletes the anchor itself with its text, and copies no anchor.
    ICommand *CreateDeleteCommand() override { return nullptr; }
    // No memento is handed out for an anchor either, so a caller must be ready for null.
    ITextModelMemento *CreateMemento() override { return nullptr; }
};

// Adds no behaviour; it lets an anchor object answer when asked for IInlineItemAnchor.
class InlineData final : public CPMUnknown<IInlineItemAnchor> {
public:
    using CPMUnknown::CPMUnknown;
};

// A frame's thread is its text content; other frames have none.
class FrameThread final : public CPMUnknown<IFrameThreadLink> {
public:
    using CPMUnknown::CPMUnknown;
    // The result is also a valid item for the unlink command, since ContentOfFrame gives a content
    // back unchanged.
    UID GetThreadUID() const override { return HostText::ContentOfFrame(DBOf(GetBoss()), UIDOf(GetBoss())); }
};

// Ties each class here to its interface and its implementation id. Class ids and implementation
// ids are separate numberings that overlap: kClass_7F0725 is created as a composed run, while
// kImpl_7F0725 is the Recomposer. The unchecked casts after CreateObject above depend on these
// pairs staying as they are.
void RegisterTextImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<FrameThread, IFrameThreadLink>(hostid::kImpl_7F07D2, "FrameThread"), 0);
    table.Add(MakeFactoryRecord<InlineOwnedItem, IOwnedItem>(hostid::kImpl_7F07D0, "InlineOwnedItem"), 0);
    table.Add(MakeFactoryRecord<InlineData, IInlineItemAnchor>(hostid::kImpl_7F07D1, "InlineData"), 0);
    table.Add(MakeFactoryRecord<StoryText, IStoryTextStore>(hostid::kImpl_7F0720, "StoryText"), 0);
    table.Add(MakeFactoryRecord<RangeList, ITextFocusRoster>(hostid::kImpl_7F0721, "RangeList"), 0);
    table.Add(MakeFactoryRecord<RangeAt, ITextRangeFinder>(hostid::kImpl_7F0722, "RangeAt"), 0);
    table.Add(MakeFactoryRecord<StoryTables, IStoryTableRoster>(hostid::kImpl_7F0723, "StoryTables"), 0);
    table.Add(MakeFactoryRecord<FrameList, IStoryFrameRoster>(hostid::kImpl_7F0724, "FrameList"), 0);
    table.Add(MakeFactoryRecord<Recomposer, IStoryRecomposer>(hostid::kImpl_7F0725, "Recomposer"), 0);
    table.Add(MakeFactoryRecord<ColumnFrame, IStoryColumnEntry>(hostid::kImpl_7F0726, "ColumnFrame"), 0);
    table.Add(MakeFactoryRecord<TextFrameData, ITextFrameContent>(hostid::kImpl_7F0727, "TextFrameData"), 0);
    table.Add(MakeFactoryRecord<ColumnData, ITextFrameColumnLayout>(hostid::kImpl_7F0728, "ColumnData"), 0);
    table.Add(MakeFactoryRecord<ContentStory, IFrameContentLink>(hostid::kImpl_7F0729, "ContentStory"), 0);
    table.Add(MakeFactoryRecord<RangeEntry, IStoryRangeEntry>(hostid::kImpl_7F072A, "RangeEntry"), 0);
    table.Add(MakeFactoryRecord<ChunkReader, IStoryTextReader>(hostid::kImpl_7F072B, "ChunkReader"), 0);
    table.Add(MakeFactoryRecord<LineSource, ILineIteratorSource>(hostid::kImpl_7F072C, "LineSource"), 0);
    table.Add(MakeFactoryRecord<LineIterator, IComposedLineWalker>(hostid::kImpl_7F072D, "LineIterator"), 0);
    table.Add(MakeFactoryRecord<ComposedLine, IWaxLine>(hostid::kImpl_7F072E, "ComposedLine"), 0);
    table.Add(MakeFactoryRecord<ComposedRun, IWaxRun>(hostid::kImpl_7F072F, "ComposedRun"), 0);
    table.Add(MakeFactoryRecord<GlyphWidths, IGlyphRunMetrics>(hostid::kImpl_7F0730, "GlyphWidths"), 0);
    table.Add(MakeFactoryRecord<TextCommand, ICommand>(hostid::kImpl_7F0731, "TextCommand"), 0);
    table.Add(MakeFactoryRecord<InsertTextData, ITextInsertCmdData>(hostid::kImpl_7F0732, "InsertTextData"), 0);
    table.Add(MakeFactoryRecord<ColumnCommandData, IColumnSizerCmdData>(hostid::kImpl_7F0733, "ColumnCommandData"), 0);
    table.Add(MakeFactoryRecord<TextPreference, ITextPreferenceFlag>(hostid::kImpl_7F0734, "TextPreference"), 0);
    table.Add(MakeFactoryRecord<TextUpdate, IDocTextUpdater>(hostid::kImpl_7F0735, "TextUpdate"), 0);
    table.Add(MakeFactoryRecord<StoryList, IDocStoryRoster>(hostid::kImpl_7F0736, "StoryList"), 0);
    table.Add(MakeFactoryRecord<OwnedItemStrand, IOwnedItemRuns>(hostid::kImpl_7F0737, "OwnedItemStrand"), 0);
    table.Add(MakeFactoryRecord<NewUIDCommand, ICommand>(hostid::kImpl_7F0780, "NewUIDCommand"), 0);
    table.Add(MakeFactoryRecord<CreationData, INewUIDCmdData>(hostid::kImpl_7F0781, "CreationData"), 0);
    table.Add(MakeFactoryRecord<DeleteUIDCommand, ICommand>(hostid::kImpl_7F0782, "DeleteUIDCommand"), 0);
}

} // namespace hostsim
