// The debug palette's writing utilities on the selection: text deleted, test slugs and marks set
// and removed, each in a command sequence named after the action that one undo takes back.
#include "modules/debug/PalDebug.h"
#include "modules/debug/PalDebugSelection.h"
#include "base/core/misc/ZTDiscard.h"
#include "modules/debug/PalDebugSequence.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "host/values/records/CorrectionMark.h"
#include "host/values/records/HtmlMark.h"
#include "host/values/records/InternetMark.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/OversetMark.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/SpellMark.h"
#include "host/values/records/StrikeMark.h"
#include "host/values/records/TableMark.h"
#include "host/values/records/TableSlug.h"
#include "ix/core/IxCmdSeqUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxTableUtils.h"

#include <functional>
#include <memory>

// Wraps each edit of the selection in one command sequence, so that it counts as a single step.
// The public methods hand InSequence a name and a lambda; the lambda looks up the selection when
// it runs, builds the slug or mark and passes both to the Ix helpers. Removal works by writing: an
// empty slug or mark goes over the old one. A selection that doesn't fit ends with 0, not with an
// error. SetMark and DeleteMark take their kind from m_item, which has to be set before the call.
int32_t pal_debug::InSequence(const char16_t *name, const std::function<int32_t()> &action) {
    // Inside a sequence that is already open the action simply joins it; beginning and finishing
    // stay with whoever opened it, and the name is not used.
    if (IxCmdSeqUtils::IsSequenceOpen())
        return action();
    if (const int32_t rc = IxCmdSeqUtils::BeginSequence(ZTWString(name)))
        return rc;
    const int32_t rc = action();
    // Runs after a failed action too, since a sequence begun here must not stay open. It gets 1
    // when the action returned 0, otherwise 0.
    const int32_t finished = IxCmdSeqUtils::FinishSequence(rc == 0 ? 1 : 0);
    // The action's own error wins: 5 from the action is returned whatever finishing gave, while 0
    // from the action lets an error from finishing through.
    return rc != 0 ? rc : finished;
}

namespace pal_debug_edits {

// The story and text range of the one selected item; false without exactly one item or story.
bool OneStory(IxUIDRef &story, int32_t &start, int32_t &end) {
    int32_t length = 0;
    return pal_debug::SelectedFrameStory(story, start, end, length);
}

// The mark of a kind of the third list, with the test values or empty; null for another item.
std::unique_ptr<IxStorageData> MakeMark(int32_t kind, bool test) {
    // Most kinds differ between test and empty only in this value, 1 or 0; the others choose their
    // constructor arguments separately.
    const int32_t v = test ? 1 : 0;
    switch (kind) {
    case 53:
        return std::make_unique<KomMark>(v, v, v, 0);
    case 54:
        return test ? std::make_unique<PlhMark>(char(48), char(67)) : std::make_unique<PlhMark>(char(0), char(0));
    case 55:
        return test ? std::make_unique<CorrectionMark>(int16_t(1), 1, 1, int16_t(160)) : std::make_unique<CorrectionMark>();
    case 56:
        return std::make_unique<TableMark>(v, v, v, v, test ? 0 : -1, nullptr, nullptr);
    case 57:
        return std::make_unique<StrikeMark>(int16_t(v), ZTWString(), double(v), double(v), double(v), double(v));
    case 58:
        return std::make_unique<InternetMark>(v);
    case 59:
        return std::make_unique<HtmlMark>(v);
    case 60:
        return std::make_unique<OversetMark>(v);
    case 61:
        return std::make_unique<SpellMark>(v);
    // Null makes SetMark and DeleteMark return 0 without touching the text.
    default:
        return nullptr;
    }
}

} // namespace pal_debug_edits

using namespace pal_debug_edits;
using pal_debug::InSequence;

int32_t PalDebug::DeleteText() {
    return InSequence(u"PalDebug::DeleteText()", [] {
        IxUIDRef story;
        int32_t start = 0, end = 0;
        // OneStory must run first because it fills start and end. A bare cursor, with end equal to
        // start, deletes nothing; a selection from 5 to 12 deletes 7 characters.
        if (!OneStory(story, start, end) || end <= start)
            return int32_t(0);
        return IxTextUtils::DeleteText(story, start, end - start, nullptr);
    });
}

int32_t PalDebug::DeleteLayObjIntoDoc() {
    return InSequence(u"PalDebug::DeleteLayObjIntoDoc()", [] {
        IxUIDRefList items;
        ZTDiscard(IxDocUtils::GetSelectedItems(items), "1 only says something is selected; the list is what");
        if (items.GetCount() == 0)
            return int32_t(0);
        return IxLayObjUtils::RemoveItems(items);
    });
}

int32_t PalDebug::SetSlug(int32_t remove) {
    return InSequence(remove ? u"PalDebug::DeleteSlug()" : u"PalDebug::SetSlug()", [remove] {
        // Selected tables get the table slug; an empty one, as freshly made, takes it off.
        IxUIDRefList tables;
        // Tables take precedence: once one is found, the function returns from this branch and the
        // selected items get no component slug.
        if (IxTableUtils::GetSelectedTables(tables) && tables.GetCount() > 0) {
            TableSlug table = remove ? TableSlug() : TableSlug(1, 1, 1, 1, 1);
            return IxSlugUtils::SetTableSlugOnList(tables, table);
        }
        IxUIDRefList items;
        ZTDiscard(IxDocUtils::GetSelectedItems(items), "1 only says something is selected; the list is what");
        // An empty slug takes the component slug off again.
        KomSlug slug = remove ? KomSlug() : KomSlug(1, 1, 1, 1, 1, 1);
        // Stops at the first error. Items before it have their slug by then, and the error makes
        // InSequence finish with 0.
        for (int32_t i = 0; i < items.GetCount(); ++i)
            if (items.GetAt(i))
                if (const int32_t rc = IxSlugUtils::SetSlugOnItems(*items.GetAt(i), slug))
                    return rc;
        return int32_t(0);
    });
}

int32_t PalDebug::SetMark() {
    // Copied to a local so that the lambda captures the value and needs no access to the object.
    const int32_t kind = m_item;
    return InSequence(u"PalDebug::SetMark()", [kind] {
        IxUIDRef story;
        int32_t start = 0, end = 0;
        std::unique_ptr<IxStorageData> mark = MakeMark(kind, true);
        if (!mark || !OneStory(story, start, end) || end <= start)
            return int32_t(0);
        // Kind 53 goes without the arrays; each other kind also passes its range as a one-element
        // list of starts and one of lengths. A selection from 10 to 25 gives starts 10 and lengths
        // 15.
        if (kind == 53)
            return IxMarkTextUtils::CreateMark(story, start, end - start, *mark);
        ZTKeyArr starts, lengths;
        if (const int32_t rc = starts.Add(start))
            return rc;
        if (const int32_t rc = lengths.Add(end - start))
            return rc;
        return IxMarkTextUtils::CreateMark(story, start, end - start, *mark, &starts, &lengths);
    });
}

int32_t PalDebug::DeleteMark() {
    const int32_t kind = m_item;
    return InSequence(u"PalDebug::DeleteMark()", [kind] {
        IxUIDRef story;
        int32_t start = 0, end = 0;
        // Two objects are needed: this one is handed to the lookup, which may write the mark it
        // finds into it, while the second stays empty for the overwrite.
        std::unique_ptr<IxStorageData> found = MakeMark(kind, false);
        std::unique_ptr<IxStorageData> empty = MakeMark(kind, false);
        // Unlike SetMark, this accepts a bare cursor, because only start is used for the lookup.
        if (!found || !empty || !OneStory(story, start, end))
            return int32_t(0);
        int32_t markStart = 0, markEnd = 0;
        // The range comes from the mark, not from the selection. With the cursor at 12 in a mark
        // from 10 to 20, the empty mark is written at 10 with length 10.
        if (!IxMarkTextUtils::GetMarkAt(story, start, markStart, markEnd, *found))
            return int32_t(0);
        // Only the chosen kind's mark over exactly its range goes.
        return IxMarkTextUtils::CreateMark(story, markStart, markEnd - markStart, *empty);
    });
}
