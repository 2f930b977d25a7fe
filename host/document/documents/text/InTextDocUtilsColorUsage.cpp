// Which colours the text of a story uses: the colours that take effect at each run, then the
// tables and the page items anchored in the text.
#include <algorithm>

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InTableUtils.h"
#include "host/document/documents/common/InTableDocUtils.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_text_utils_color_usage {

constexpr ClassID kCharacterStrand = 0x235;
constexpr ClassID kParagraphStrand = 0x236;
constexpr ClassID kOwnedItemStrand = 0x208;

// Checks the database and the UID before it queries, so a stale or invalid UID gives null instead
// of reaching the query.
template <class T> HostInterfacePtr<T> Query(IDataBase *db, UID uid) {
    return HostInterfacePtr<T>(
        db && uid != kInvalidUID && db->IsValidUID(uid) ? QueryInterfaceIntoPtr(db, uid, T::kDefaultIID) : nullptr);
}

// Adds the class of each attribute in the list, once per class. A null list adds nothing, which
// lets callers pass the result of OverridesAt without a test.
void AddClasses(const AttributeBossList *list, ZTKeyArr &classes) {
    for (int32_t i = 0; list && i < list->CountBosses(); ++i)
        ZTDiscard(classes.AddUnique(static_cast<int32_t>(list->GetClassN(i))),
                  "without memory a colour class is not listed");
}

// One walk over a range of a thread with the findings all its checks share.
struct Walk {
    // GetTextColorUsage fills this struct by position, so the order of the fields must match the
    // braces there. The strands are plain pointers, and names is a reference; their owners must
    // outlive the walk.
    IDataBase *db;
    UID none = kInvalidUID;
    UID black = kInvalidUID;
    const LBArray2 &names;
    IStoryStyleRuns *characters;
    IStoryStyleRuns *paragraphs;
    const IOwnedItemRuns *owned;
    // The end of the whole thread, while end is where this walk stops. They differ when the caller
    // asked for a shorter range.
    int32_t threadEnd;
    int32_t end;
    // Both arrays collect over all four checks. A single entry in foreign makes the level 2 and
    // stops the walk; entries in listed alone make it 1.
    ZTKeyArr foreign;
    ZTKeyArr listed;

    // A run from p as the strand reports it, cut at the range's end; at least one character so
    // that every pass moves on.
    int32_t Cut(int32_t p, int32_t length) const { return std::clamp(length, 1, end - p); }
    // The owned-item test leaves the thread's final character out.
    bool IsItemRun(int32_t p, int32_t length) const {
        int32_t runEnd = p + length;
        // With a thread end of 20, a run from 18 to 20 is tested as 18 to 19. A run of just the
        // final character becomes empty and is not taken for an item.
        if (runEnd == threadEnd)
            --runEnd;
        return InTextDocUtils::IsOwnedItemRun(db, p, runEnd, owned) != 0;
    }
    UID StyleAt(IStoryStyleRuns *strand, int32_t p) const {
        // The run length is dropped on purpose: the caller moves by the runs of its own strand and
        // needs the value at p alone.
        int32_t ignored = 0;
        return strand->GetStyleAt(p, ignored);
    }
    const AttributeBossList *OverridesAt(IStoryStyleRuns *strand, int32_t p) const {
        int32_t ignored = 0;
        return strand->GetOverridesAt(p, ignored);
    }
    void AddStyleClasses(UID style, ZTKeyArr &classes) const {
        // Takes the classes of the style's own list; the styles it is based on are not followed
        // here.
        if (HostInterfacePtr<ITextStyleAttributeSet> own = Query<ITextStyleAttributeSet>(db, style))
            AddClasses(&own->GetAttributeList(), classes);
    }
    int32_t CheckStyle(UID style, const ZTKeyArr &skip) {
        return InTextDocUtils::CheckStyleColors(db, none, black, UIDRef(db, style), skip, names, foreign, listed);
    }
    int32_t CheckList(const AttributeBossList *list) {
        if (!list)
            return 0;
        return InTextDocUtils::CheckListColors(db, none, black, *list, names, foreign, listed);
    }

    // Paragraph overrides at p, with the paragraph style under what the more specific levels set.
    int32_t ParagraphOverrides(int32_t &p) {
        int32_t length = 0;
        const AttributeBossList *overrides = paragraphs->GetOverridesAt(p, length);
        // The length must be cut before the item test and before p moves on, as the strand may
        // report a run that reaches past the range.
        length = Cut(p, length);
        int32_t rc = 0;
        // A run that is exactly one anchored item is passed over here; anchored items get their
        // own check after the walk.
        if (!IsItemRun(p, length)) {
            if (const UID style = StyleAt(paragraphs, p); style != kInvalidUID) {
                // Classes set by the paragraph overrides, the character style or the character
                // overrides stand above the paragraph style, so they are handed to its check as
                // classes to skip.
                ZTKeyArr hidden;
                AddClasses(overrides, hidden);
                AddStyleClasses(StyleAt(characters, p), hidden);
                AddClasses(OverridesAt(characters, p), hidden);
                rc = CheckStyle(style, hidden);
            }
            // The overrides are checked in their own right, and only if the style check gave no
            // error.
            if (rc == 0)
                rc = CheckList(overrides);
        }
        p += length;
        return rc;
    }
    // Repeats the style check by the runs of the paragraph style. If one override run covers 0 to
    // 100 and the style changes at 40, ParagraphOverrides sees the style at 0, and this method
    // picks up the one at 40.
    int32_t ParagraphStyle(int32_t &p) {
        int32_t length = 0;
        const UID style = paragraphs->GetStyleAt(p, length);
        length = Cut(p, length);
        int32_t rc = 0;
        if (style != kInvalidUID && !IsItemRun(p, length)) {
            ZTKeyArr hidden;
            AddStyleClasses(StyleAt(characters, p), hidden);
            AddClasses(OverridesAt(paragraphs, p), hidden);
            AddClasses(OverridesAt(characters, p), hidden);
            rc = CheckStyle(style, hidden);
        }
        p += length;
        return rc;
    }
    int32_t CharacterOverrides(int32_t &p) {
        int32_t length = 0;
        const AttributeBossList *overrides = characters->GetOverridesAt(p, length);
        length = Cut(p, length);
        int32_t rc = 0;
        if (!IsItemRun(p, length)) {
            if (const UID style = StyleAt(characters, p); style != kInvalidUID) {
                // Only the character overrides stand above a character style, so paragraph
                // attributes are not added here.
                ZTKeyArr hidden;
                AddClasses(overrides, hidden);
                rc = CheckStyle(style, hidden);
            }
            if (rc == 0)
                rc = CheckList(overrides);
        }
        p += length;
        return rc;
    }
    // Steps by character style runs, for the same reason as ParagraphStyle: a style may change
    // inside one run of overrides.
    int32_t CharacterStyle(int32_t &p) {
        int32_t length = 0;
        const UID style = characters->GetStyleAt(p, length);
        length = Cut(p, length);
        int32_t rc = 0;
        if (style != kInvalidUID && !IsItemRun(p, length)) {
            ZTKeyArr hidden;
            AddClasses(OverridesAt(characters, p), hidden);
            rc = CheckStyle(style, hidden);
        }
        p += length;
        return rc;
    }
};

} // namespace in_text_utils_color_usage

// Answers 1 only if the range holds exactly one readable item and that item fills it from end to
// end.
int32_t InTextDocUtils::IsOwnedItemRun(IDataBase *db, int32_t start, int32_t end, const IOwnedItemRuns *ownedItems) {
    using namespace in_text_utils_color_usage;
    if (!db || !ownedItems || end <= start)
        return 0;
    OwnedItemList items;
    ownedItems->GetOwnedItems(start, end - start, items);
    int32_t found = 0;
    int32_t position = 0;
    int32_t span = 0;
    for (const OwnedItemInfo &item : items) {
        HostInterfacePtr<IOwnedItem> owned = Query<IOwnedItem>(db, item.uid);
        // An item that cannot be opened is not counted, so it neither makes nor spoils a match.
        if (!owned)
            continue;
        ++found;
        position = item.position;
        span = owned->CountTextChars();
    }
    // An item at 12 that spans 1 character matches the range 12 to 13 but not 12 to 14. position
    // and span describe the last item seen, which is why the count must be 1.
    return found == 1 && start == position && end == position + span ? 1 : 0;
}

int32_t InTextDocUtils::GetStoryColorUsage(const IxUIDRef &story, const LBArray2 &names, int32_t &level) {
    using namespace in_text_utils_color_usage;
    level = 0;
    const UIDRef ref = IxUIDRefToUIDRef(story);
    HostInterfacePtr<IStoryTextStore> model = Query<IStoryTextStore>(ref.GetDataBase(), ref.GetUID());
    if (!model)
        return 0;
    int32_t start = 0;
    int32_t length = 0;
    model->GetThreadRange(0, start, length);
    // Passes the length without the final character, yet GetTextColorUsage widens it again: for a
    // thread of 20 it gets 19 and walks all 20.
    return GetTextColorUsage(story, start, length - 1, names, level);
}

int32_t InTextDocUtils::GetTextColorUsage(const IxUIDRef &story, int32_t position, int32_t length,
                                          const LBArray2 &names, int32_t &level) {
    using namespace in_text_utils_color_usage;
    level = 0;
    const UIDRef ref = IxUIDRefToUIDRef(story);
    IDataBase *db = ref.GetDataBase();
    if (!db)
        return 0;
    HostInterfacePtr<IDocumentState> document = Query<IDocumentState>(db, db->GetRootUID());
    HostInterfacePtr<IStoryTextStore> model = Query<IStoryTextStore>(db, ref.GetUID());
    if (!document || !model)
        return 0;
    HostInterfacePtr<IStoryStyleRuns> characters(model->QueryStrand(kCharacterStrand, IStoryStyleRuns::kDefaultIID));
    HostInterfacePtr<IStoryStyleRuns> paragraphs(model->QueryStrand(kParagraphStrand, IStoryStyleRuns::kDefaultIID));
    HostInterfacePtr<IOwnedItemRuns> owned(model->QueryStrand(kOwnedItemStrand, IOwnedItemRuns::kDefaultIID));
    InterfacePtr<ISwatchRoutines> swatches(
        static_cast<ISwatchRoutines *>(UtilsBoss::QueryUtils(ISwatchRoutines::kDefaultIID)));
    // The walk uses these pointers without further tests, so all must be there. The early exits
    // answer 0 with level 0, the same as text without such colours.
    if (!characters || !paragraphs || !owned || !swatches)
        return 0;
    int32_t threadStart = 0;
    int32_t threadLength = 0;
    // The position serves to pick the thread; the walk itself begins at the thread's start.
    model->GetThreadRange(position, threadStart, threadLength);
    // A length one short of the thread, or longer, means the whole thread. For a thread of 20, 19
    // gives 20, while 18 stays 18.
    const int32_t rangeLength = length + 1 < threadLength ? length : threadLength;
    Walk walk{db,
              swatches->GetNoneSwatch(db),
              swatches->GetBlackSwatch(db),
              names,
              characters.Get(),
              paragraphs.Get(),
              owned.Get(),
              threadStart + threadLength,
              threadStart + rangeLength,
              {},
              {}};

    int32_t rc = 0;
    // Each check has its own cursor, because runs of overrides and of styles on the two strands
    // end at different places.
    int32_t p1 = threadStart, p2 = threadStart, p3 = threadStart, p4 = threadStart;
    while (rc == 0 && walk.foreign.GetCount() == 0 &&
           (p1 < walk.end || p2 < walk.end || p3 < walk.end || p4 < walk.end)) {
        // The test is also a precondition of Cut: std::clamp needs an upper bound of at least 1,
        // which holds only while the cursor is before the end.
        if (p1 < walk.end)
            rc = walk.ParagraphOverrides(p1);
        if (rc == 0 && p2 < walk.end)
            rc = walk.ParagraphStyle(p2);
        if (rc == 0 && p3 < walk.end)
            rc = walk.CharacterOverrides(p3);
        if (rc == 0 && p4 < walk.end)
            rc = walk.CharacterStyle(p4);
    }
    // A foreign entry outranks listed ones. The level is set even when a check failed, so the
    // caller gets what was found up to then along with the error.
    level = walk.foreign.GetCount() > 0 ? 2 : walk.listed.GetCount() > 0 ? 1 : 0;

    // Tables and anchored items of the range walked.
    if (rc == 0 && level < 2 && rangeLength > 0) {
        IxUIDRefList tables;
        (void)InTableDocUtils::GetTables(story, threadStart, rangeLength, &tables);
        for (int32_t i = 0; rc == 0 && level < 2 && i < tables.GetCount(); ++i) {
            int32_t status = 0;
            rc = InTableDocUtils::ScanTableAttributes(*tables.GetAt(i), names, status);
            // Takes the higher value, so a later table with a lower status cannot undo an earlier
            // finding.
            level = std::max(level, status);
        }
    }
    if (rc == 0 && level < 2 && rangeLength > 0) {
        IxUIDRefList items;
        (void)InLayObjUtils::GetInlineItems(story, threadStart, threadStart + rangeLength - 1, items, 0);
        for (int32_t i = 0; rc == 0 && level < 2 && i < items.GetCount(); ++i) {
            const IxUIDRef &item = *items.GetAt(i);
            int32_t own = 0;
            rc = InLayObjDocUtils::GetGraphicColorUsage(item, names, own);
            level = std::max(level, own);
            // Level 2 is the highest, so the content of the frame need not be looked at.
            if (rc != 0 || level == 2)
                break;
            const UIDRef itemRef = IxUIDRefToUIDRef(item);
            if (InLayoutUtils::IsTextFrame(itemRef)) {
                IxUIDRef shown;
                int32_t first = 0, last = 0, textLength = 0;
                ZTDiscard(InTextUtils::GetStoryOfFrame(item, shown, first, last, textLength),
                          "it always answers 0; a frame without a story leaves it null");
                // A separate variable is needed because the call below sets its level to 0 first;
                // passing level itself would wipe out what was found so far.
                int32_t inner = 0;
                // Comes back to GetTextColorUsage for the frame's own story, so tables and items
                // anchored inside it are covered as well.
                rc = GetStoryColorUsage(shown, names, inner);
                level = std::max(level, inner);
            } else if (InLayoutUtils::IsGraphicFrame(itemRef) && InLayObjUtils::HasGraphicContent(item)) {
                // A graphic frame with content is given the highest level outright, without a look
                // at the colours in that content.
                level = 2;
            }
        }
    }
    // The first result other than 0 stops the remaining checks and is handed on unchanged.
    return rc;
}
