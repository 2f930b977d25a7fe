// Page items of a document read into a layout object with the stories they show and the items
// anchored in those stories.
#include "base/core/object/ZTErrors.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/InStory.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/sys/Memory.h"

namespace in_lay_obj_utils_collect {

// The lists the reading walks, on the database of the first item.
struct Lists {
    // A UIDList keeps bare UIDs beside one database, so the input items must all belong to the
    // database of the first.
    explicit Lists(IDataBase *db) : items(db), expanded(db), stories(db) {}
    UIDList items;
    UIDList expanded;
    UIDList stories;
};

// A story running through several frames is found once per frame; this keeps it to one entry, in
// the order first met.
void AppendOnce(UIDList &list, const UIDRef &ref) {
    if (UIDListIndexOf(list, ref) < 0)
        list.Append(ref.GetUID());
}

// Gathers UIDs first and reads values afterwards, because the list of items still grows while the
// stories are searched. The first non-zero code ends the reading, and the caller clears the partly
// filled target.
int32_t Read(const IxUIDRefList &input, IxLayObjInImpl &target, int32_t pageBase, int32_t options, IxUIDRefList *styles,
             IxLayObjReplaceHandler *names, Lists &lists) {
    for (int32_t i = 0; i < input.GetCount(); ++i) {
        const UIDRef item = IxUIDRefToUIDRef(*input.GetAt(i));
        // Text on a path stands for the item whose path carries it.
        HostInterfacePtr<IPathTextSource> path(InstantiateInterface(item, IPathTextSource::kDefaultIID));
        lists.items.Append(path ? path->GetPathItemUID() : item.GetUID());
    }
    // The expanded list serves to find stories and to recognise items already covered; the values
    // are read from the items list, where a group keeps its own entry.
    for (int32_t i = 0; i < lists.items.Length(); ++i) {
        UIDList members(lists.items.GetDataBase());
        InLayObjUtils::ExpandGroups(lists.items.GetRef(i), members, true);
        for (int32_t m = 0; m < members.Length(); ++m)
            lists.expanded.Append(members.At(m));
    }
    for (int32_t i = 0; i < lists.expanded.Length(); ++i) {
        UIDList shown(lists.expanded.GetDataBase());
        InTextUtils::CollectItemStories(lists.expanded.GetRef(i), shown);
        for (int32_t s = 0; s < shown.Length(); ++s)
            AppendOnce(lists.stories, shown.GetRef(s));
    }
    // The items anchored in the stories come last; they are neither expanded nor asked for stories.
    for (int32_t i = 0; i < lists.stories.Length(); ++i) {
        IxUIDRefList anchored;
        (void)InLayObjUtils::GetInlineItems(UIDRefToIxUIDRef(lists.stories.GetRef(i)), 0, -1, anchored, 0);
        for (int32_t a = 0; a < anchored.GetCount(); ++a) {
            const UIDRef child = IxUIDRefToUIDRef(*anchored.GetAt(a));
            // An anchored item that is already among the expanded ones is not added a second time.
            if (UIDListIndexOf(lists.expanded, child) < 0)
                lists.items.Append(child.GetUID());
        }
    }

    for (int32_t i = 0; i < lists.items.Length(); ++i) {
        auto *value = psys::New<InPageItem>();
        // The target owns the value once Add succeeds, so it is deleted here only when it was not
        // taken. A later read error leaves it to the target's Clear.
        if (!value || target.pageItems.Add(value) != 0) {
            psys::Delete(value);
            return ZTErr::ALLOCERR;
        }
        if (int32_t rc = InLayObjDocUtils::ReadPageItem(UIDRefToIxUIDRef(lists.items.GetRef(i)), *value, pageBase, 0,
                                                        options, styles, names))
            return rc;
    }
    for (int32_t i = 0; i < lists.stories.Length(); ++i) {
        auto *value = psys::New<InStory>();
        if (!value || target.stories.Add(value) != 0) {
            psys::Delete(value);
            return ZTErr::ALLOCERR;
        }
        if (int32_t rc = InStoryDocUtils::ReadStory(lists.stories.GetRef(i), *value, 0, -1, options, names))
            return rc;
    }
    // This has to follow the page items, since reading them is what is handed the list of styles
    // to fill.
    if (styles)
        return InStyleUtils::ReadObjectStyles(*styles, target.objectStyles);
    return 0;
}

} // namespace in_lay_obj_utils_collect

// On success the output names the items in the order of the target's page items, so entry i of one
// belongs to entry i of the other: the input first, then the anchored items. The output must not
// be the input list, because it is emptied before the input is read.
int32_t InLayObjDocUtils::CollectPageItems(const IxUIDRefList &input, IxLayObjInImpl &target, int32_t pageBase,
                                           int32_t options, IxUIDRefList *output, IxLayObjReplaceHandler *names) {
    using namespace in_lay_obj_utils_collect;
    (void)target.Clear();
    if (output)
        output->SetSize(0);
    IxUIDRefList styles;
    // Empty input gives a null database and empty lists, so no item or story is read.
    IDataBase *db = input.GetCount() > 0 ? IxUIDRefToUIDRef(*input.GetAt(0)).GetDataBase() : nullptr;
    Lists lists(db);
    // Bit 1 of the options decides whether object styles are gathered; without it a null list is
    // passed and the style step is skipped.
    int32_t rc = Read(input, target, pageBase, options, (options & 1) ? &styles : nullptr, names, lists);
    // A failure to add here also sets the code, so it clears the target just as a failed read
    // does.
    for (int32_t i = 0; rc == 0 && output && i < lists.items.Length(); ++i)
        rc = output->Add(UIDRefToIxUIDRef(lists.items.GetRef(i)));
    if (rc != 0) {
        // A failed read leaves an empty layout object and no items named.
        (void)target.Clear();
        if (output)
            output->SetSize(0);
    }
    return rc;
}
