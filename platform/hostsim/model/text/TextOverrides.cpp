/*
 * Keeps, on a story, the character ranges that carry a class, and adds or clears such ranges.
 * TextOverrides edits and reads the list directly, while the text-command utility makes a command
 * that finds the same list through its item list and clears a range when it runs. Ranges are half
 * open. Those of one class are joined when they meet, while those of different classes may
 * overlap.
 */
#include "platform/hostsim/model/text/TextOverrides.h"

#include <algorithm>

#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ObjectModel.h"

namespace hostsim {

namespace {

// What the utility's command clears.
inline constexpr int32_t kClearAttribute = 565;

struct Run {
    ClassID cls = kInvalidClass;
    int32_t start = 0;
    int32_t end = 0;
};

class StoryOverrides final : public CPMUnknown<IStoryCharAttrRuns> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t CountRuns() const override { return static_cast<int32_t>(fRuns.size()); }
    void GetRun(int32_t index, ClassID &cls, int32_t &start, int32_t &end) const override {
        // An index outside the list is answered with kInvalidClass and an empty range.
        const bool in = index >= 0 && index < CountRuns();
        cls = in ? fRuns[static_cast<size_t>(index)].cls : kInvalidClass;
        start = in ? fRuns[static_cast<size_t>(index)].start : 0;
        end = in ? fRuns[static_cast<size_t>(index)].end : 0;
    }
    void Clear(ClassID cls, int32_t start, int32_t end) override {
        if (end <= start)
            return;
        // Called while fRuns still holds the old runs, and not at all for an empty range.
        PreDirty();
        std::vector<Run> kept;
        for (const Run &r : fRuns) {
            // Runs of another class or outside the range stay whole. Touching is not overlapping:
            // a run 0 to 5 survives a clear of 5 to 8.
            if (r.cls != cls || r.end <= start || r.start >= end) {
                kept.push_back(r);
                continue;
            }
            // What sticks out on either side is kept, so a run can be split in two: clearing 4 to
            // 6 from 2 to 10 leaves 2 to 4 and 6 to 10. A run wholly inside the range leaves
            // nothing.
            if (r.start < start)
                kept.push_back({r.cls, r.start, start});
            if (r.end > end)
                kept.push_back({r.cls, end, r.end});
        }
        fRuns = std::move(kept);
        Sort();
    }
    void Apply(ClassID cls, int32_t start, int32_t end) override {
        if (end <= start)
            return;
        PreDirty();
        std::vector<Run> kept;
        for (const Run &r : fRuns) {
            // Here touching counts: applying 3 to 5 between runs 0 to 3 and 5 to 8 of the same
            // class gives one run 0 to 8. The range widens as the loop goes, and one pass is
            // enough because Apply and Clear leave no two runs of a class touching.
            if (r.cls == cls && r.end >= start && r.start <= end) {
                start = std::min(start, r.start);
                end = std::max(end, r.end);
            } else {
                kept.push_back(r);
            }
        }
        // Added after the loop, as start and end are final only then.
        kept.push_back({cls, start, end});
        fRuns = std::move(kept);
        Sort();
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        int32_t n = CountRuns();
        // Twelve bytes is one saved run: class, start and end at four bytes each.
        s.XferCount(n, 12);
        if (s.IsReading())
            fRuns.assign(static_cast<size_t>(n), Run());
        for (Run &r : fRuns) {
            int32_t cls = static_cast<int32_t>(r.cls);
            s.XferInt32(cls);
            r.cls = static_cast<ClassID>(cls);
            s.XferInt32(r.start);
            s.XferInt32(r.end);
        }
    }

private:
    void Sort() {
        // GetRun hands out this order. Two runs of one class cannot share a start after Apply, so
        // start and class settle the order between them.
        std::sort(fRuns.begin(), fRuns.end(),
                  [](const Run &a, const Run &b) { return a.start != b.start ? a.start < b.start : a.cls < b.cls; });
    }
    std::vector<Run> fRuns;
};

class ClearTextAttributeCommand final : public Command {
public:
    explicit ClearTextAttributeCommand(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        // The first item of the list is the story to clear, and the list's database is where it is
        // looked up.
        const UIDList &items = GetItemListReference(0);
        auto *runs = items.Length() > 0
                         ? ImplAt<StoryOverrides>(items.GetDataBase(), items.At(0), IStoryCharAttrRuns::kDefaultIID)
                         : nullptr;
        // An empty item list, or a story without this list, sets the global error and changes
        // nothing.
        if (!runs) {
            PMString message("no story to clear");
            ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
            return;
        }
        runs->Clear(fAttribute, fStart, fStart + fLength);
    }
    // Filled in by CreateTextCommand before the command runs. Left at the defaults, the range is
    // empty and Clear returns at once.
    ClassID fAttribute = kInvalidClass;
    int32_t fStart = 0;
    int32_t fLength = 0;
};

class TextCommandUtils final : public CPMUnknown<ITextCmdRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    // Just prepares the command; the runs change when the caller processes it. Null comes back for
    // another value, a model without a database or an empty range.
    ICommand *CreateTextCommand(IStoryTextStore *model, int32_t start, int32_t length, ClassID attribute,
                                int32_t value) const override {
        const UIDRef story = model ? ::GetUIDRef(model) : UIDRef();
        if (value != kClearAttribute || !story.GetDataBase() || length <= 0)
            return nullptr;
        auto *command = static_cast<ICommand *>(CreateObject(hostid::kClass_7F118A, ICommand::kDefaultIID));
        if (!command)
            return nullptr;
        // Valid only while the class created above has ClearTextAttributeCommand as its ICommand;
        // giving that class another implementation would break this cast.
        auto *clear = static_cast<ClearTextAttributeCommand *>(command);
        clear->fAttribute = attribute;
        clear->fStart = start;
        clear->fLength = length;
        clear->SetItemList(UIDList(story));
        return command;
    }
};

} // namespace

bool TextOverrides::Apply(IDataBase *db, UID story, ClassID cls, int32_t start, int32_t length) {
    auto *runs = ImplAt<StoryOverrides>(db, story, IStoryCharAttrRuns::kDefaultIID);
    if (!runs || length <= 0)
        return false;
    // Turns a length into an end: start 4 and length 3 give 4 to 7.
    runs->Apply(cls, start, start + length);
    return true;
}

std::vector<std::tuple<ClassID, int32_t, int32_t>> TextOverrides::Get(IDataBase *db, UID story) {
    std::vector<std::tuple<ClassID, int32_t, int32_t>> out;
    auto *runs = ImplAt<StoryOverrides>(db, story, IStoryCharAttrRuns::kDefaultIID);
    // The test on runs is part of the loop condition, so a story without the list gives an empty
    // result.
    for (int32_t i = 0; runs && i < runs->CountRuns(); ++i) {
        ClassID cls = kInvalidClass;
        int32_t start = 0, end = 0;
        runs->GetRun(i, cls, start, end);
        out.emplace_back(cls, start, end);
    }
    return out;
}

void RegisterTextOverrideImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<StoryOverrides, IStoryCharAttrRuns>(hostid::kImpl_7F1188, "TextOverrides"), 0);
    table.Add(MakeFactoryRecord<TextCommandUtils, ITextCmdRoutines>(hostid::kImpl_7F1189, "TextCommandUtils"), 0);
    table.Add(MakeFactoryRecord<ClearTextAttributeCommand, ICommand>(hostid::kImpl_7F118B, "ClearTextAttributeCommand"),
              0);
}

} // namespace hostsim
