/*
 * Marks and unmarks stretches of a story as core text and keeps the internet text context in step.
 * Each selection-based call starts from TextSelection, which needs the active text tool and a
 * story. GetCoreTextState works out whether the selection is marked or may be marked, and the
 * toggle picks its direction from it. After a change the document view is refreshed first, then
 * the marked and markable flags are stored in the given context or else the registered one.
 */
#include "modules/fieldsui/CoreText.h"

#include "app/contracts/IModComp.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/InternetTextContext.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModContextPtr.h"
#include "base/core/misc/ZTDiscard.h"
#include "host/values/records/InternetMark.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/TableMark.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"

namespace core_text {

// Bit 2 of the active tool's kinds: the text tool.
constexpr int16_t kCoreTextTool = 2;
// A component slug of this type stands for a text component of its own.
constexpr int16_t kTextComponentSlug = 4;

IModContext *ContextOr(IModContext *context) {
    if (context)
        return context;
    ModContextPtr registered;
    return registered.Get();
}

bool TextSelection(IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end, int32_t &length) {
    if (!IxLayoutUtils::IsToolActive(kCoreTextTool))
        return false;
    return IxTextUtils::GetTextSelection(frame, story, start, end, length) != 0 && !story.IsNull();
}

// The edge moved out of a table's text that encloses it, to the nearer table edge.
int32_t OutOfTable(const IxUIDRef &story, int32_t edge) {
    // An edge on the table's border stays, as only strict enclosure counts. For a table from 10 to
    // 20, edge 13 moves to 10 and edge 17 to 20; at 15 the distances are equal and the start, 10,
    // is taken.
    TableMark table;
    int32_t start = 0, end = 0;
    if (!IxMarkTextUtils::GetNextMark(story, edge, start, end, table) || start >= edge || end <= edge)
        return edge;
    return end - edge < edge - start ? end : start;
}

void StoreContext(IModContext *context, uint16_t marked, uint16_t markable) {
    if (!context)
        return;
    // The whole context is read, changed in two fields and written back, so its other fields
    // survive.
    InternetTextContext copy;
    context->GetInternetTextContext(copy);
    copy.m_marked = marked;
    copy.m_markable = markable;
    context->SetInternetTextContext(copy);
}

void Refresh(const IxUIDRef &frame) {
    ZTDiscard(IxDocUtils::RefreshDocumentOfItems(IxUIDRefList(frame)), "the marks stand; the view catches up later");
}

} // namespace core_text

using namespace core_text;

bool IsCoreTextAt(const IxUIDRef &story, int32_t position, int32_t length) {
    InternetMark mark;
    int32_t start = 0, end = 0;
    if (!IxMarkTextUtils::GetNextMark(story, position, start, end, mark))
        return false;
    // Ranges are half open: a mark from 5 to 10 meets position 3 with length 3, but not with
    // length 2. With length 0 the position has to lie strictly inside the mark, so a caret at 5
    // does not count.
    return start < position + length && end > position;
}

int32_t GetCoreTextState(int32_t &markable) {
    markable = 0;
    IxUIDRef frame, story;
    int32_t start = 0, end = 0, length = 0;
    if (!TextSelection(frame, story, start, end, length))
        return 0;
    const int32_t marked = IsCoreTextAt(story, start, end - start) ? 1 : 0;
    // Text that touches a mark, or an empty selection, cannot be marked; the checks below can only
    // withdraw the permission.
    markable = !marked && start < end ? 1 : 0;
    KomMark first, last;
    int32_t firstStart = 0, firstEnd = 0, lastStart = 0, lastEnd = 0;
    const bool hasFirst = markable && IxMarkTextUtils::GetNextMark(story, start, firstStart, firstEnd, first);
    // The component marks found from both edges must agree in both keys, or the selection would
    // join different components. If either lookup finds none, this test is passed over.
    if (markable && hasFirst && IxMarkTextUtils::GetNextMark(story, end, lastStart, lastEnd, last))
        if (first.komkey != last.komkey || first.kavkey != last.kavkey)
            markable = 0;
    ModCompPtr components;
    if (markable && components && !components->IsAllowMultipleCoretexts()) {
        KomSlug slug;
        // Where one core text is the limit, this picks the extent to search for an existing one:
        // the component mark found from the selection start, or, with a single slug of another
        // type on the frame, the story from 0 over the reported length.
        const bool ownComponent = IxSlugUtils::GetSlug(frame, slug) != 1 || slug.komtype == kTextComponentSlug;
        if (ownComponent) {
            if (hasFirst && first.komkey != 0 && IsCoreTextAt(story, firstStart, firstEnd - firstStart))
                markable = 0;
        } else if (IsCoreTextAt(story, 0, length)) {
            markable = 0;
        }
    }
    return marked;
}

int32_t MarkCoreText(const IxUIDRef &frame, const IxUIDRef &story, int32_t position, int32_t length,
                     IModContext *context) {
    // Both edges are moved separately, so a mark does not begin or end within a table's text: with
    // a table from 10 to 20, a selection from 5 to 17 is marked from 5 to 20.
    const int32_t start = OutOfTable(story, position);
    const int32_t end = OutOfTable(story, position + length);
    InternetMark mark(1);
    if (const int32_t rc = IxMarkTextUtils::CreateMark(story, start, end - start, mark))
        return rc;
    Refresh(frame);
    StoreContext(ContextOr(context), 1, 0);
    return 0;
}

// Marks are removed whole, even where they reach beyond the range: for 5 to 12, marks at 3 to 7
// and 10 to 15 both go entirely. An empty range removes the mark strictly around it.
int32_t UnmarkCoreText(const IxUIDRef &frame, const IxUIDRef &story, int32_t position, int32_t length,
                       IModContext *context) {
    int32_t removed = 0, rc = 0;
    for (int32_t from = position;;) {
        InternetMark found;
        int32_t start = 0, end = 0;
        // The last condition guarantees progress: a mark that ends at or before from would
        // otherwise repeat the loop forever.
        if (!IxMarkTextUtils::GetNextMark(story, from, start, end, found) || start >= position + length ||
            end <= position || end <= from)
            break;
        InternetMark none(0);
        if ((rc = IxMarkTextUtils::CreateMark(story, start, end - start, none)) != 0)
            break;
        ++removed;
        from = end;
    }
    // Also reached after a failure, because marks removed before it stay removed and both view and
    // context must show that.
    Refresh(frame);
    if (removed > 0)
        StoreContext(ContextOr(context), 0, 1);
    return rc;
}

int32_t MarkCoreTextAtSelection(IModContext *context) {
    IxUIDRef frame, story;
    int32_t start = 0, end = 0, length = 0;
    if (!TextSelection(frame, story, start, end, length) || start >= end)
        return 0;
    return MarkCoreText(frame, story, start, end - start, context);
}

int32_t UnmarkCoreTextAtSelection(IModContext *context) {
    IxUIDRef frame, story;
    int32_t start = 0, end = 0, length = 0;
    // Unlike marking, an empty selection goes on, so a caret inside a mark is enough to remove it.
    if (!TextSelection(frame, story, start, end, length))
        return 0;
    return UnmarkCoreText(frame, story, start, end - start, context);
}

// Without a text selection both flags are stored as 0, which clears the state of an earlier
// selection.
void NoteCoreTextState(IModContext *context) {
    int32_t markable = 0;
    const int32_t marked = GetCoreTextState(markable);
    StoreContext(ContextOr(context), static_cast<uint16_t>(marked ? 1 : 0), static_cast<uint16_t>(markable ? 1 : 0));
}

int32_t ToggleCoreText(IModContext *context) {
    int32_t markable = 0;
    return GetCoreTextState(markable) ? UnmarkCoreTextAtSelection(context) : MarkCoreTextAtSelection(context);
}
