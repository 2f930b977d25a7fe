// The page items of components: a component's items separated from foreign ones, the items that
// belong to no component, a component's items read back into its layout object, and the
// component keys that items and stories show.
#include "app/contracts/IModSectionColor.h"
#include "app/core/ModSectionColorPtr.h"
#include "app/core/PlacedComponentKeys.h"
#include "app/core/SlugMarkInventory.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/komData.h"
#include "host/values/records/BriefingSlug.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/OversetMark.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/components/ComponentTypes.h"
#include "modules/components/ModComp.h"

namespace mod_comp_items {

// Every item of a layout object, groups and their members.
constexpr int32_t kAllLayoutItems = -1;

// The outermost items of the list and all their members, nested groups opened.
void OutermostAndMembers(const IxUIDRefList &items, IxUIDRefList &outermost, IxUIDRefList &members) {
    // Reducing to the outermost items first means that a list naming both a group and one of its
    // members is expanded from the group alone.
    IxLayObjUtils::GetOutermostItems(items, outermost);
    IxLayObjUtils::ExpandItems(outermost, members, 1);
}

int32_t CopyList(const IxUIDRefList &from, IxUIDRefList &to) {
    // The target is emptied before the source is read, so the two must not be the same list. If
    // the append fails, the old content of the target is already gone.
    to.SetSize(0);
    return to.Append(from);
}

// Takes the loose items out of the list.
void RemoveLoose(IxUIDRefList &items, const IxUIDRefList &loose) {
    // The inner loop searches again after each removal, because an item may be listed more than
    // once and RemoveAt shifts the rest: {A, B, A} without A becomes {B}.
    for (int32_t i = 0; i < loose.GetCount(); ++i)
        for (int32_t at = items.Find(*loose.GetAt(i)); at >= 0; at = items.Find(*loose.GetAt(i)))
            items.RemoveAt(at);
}

// Walks the component marks of the story from its start, each once per mark met.
template <class Visit> int32_t WalkMarks(const IxUIDRef &story, Visit visit) {
    int32_t position = 0, start = 0, end = 0;
    KomMark mark;
    // The end of each mark is where the next search starts, so marks ending at 5 and 12 move the
    // position from 0 to 5 to 12. The test end > position stops the walk when a mark brings no
    // progress, which would otherwise loop forever. A visitor returning anything but 0 ends the
    // walk, and that value is passed on.
    while (IxMarkTextUtils::GetNextMark(story, position, start, end, mark) && end > position) {
        position = end;
        if (const int32_t rc = visit(mark))
            return rc;
    }
    return 0;
}

int32_t AddOnce(ZTObjArr &keys, const komKeyObj &key) {
    // A key that is already there counts as success, so callers can treat any other result as an
    // error.
    return PlacedComponentKeys::Holds(keys, key) ? 0 : keys.Add(key);
}

// Overset marks over what the last frame of each story's thread cannot show (put) or none (put
// off): they exist only while the layout is read.
int32_t SetOversetMarks(const IxUIDRefList &items, bool put) {
    // The two lists run in parallel: the owner at index s is the frame through which the story at
    // index s is reached.
    IxUIDRefList stories, owners;
    if (const int32_t rc = IxTextUtils::CollectStories(items, stories, &owners))
        return rc;
    for (int32_t s = 0; s < stories.GetCount(); ++s) {
        const IxUIDRef &story = *stories.GetAt(s);
        int32_t position = 0, start = 0, end = 0;
        OversetMark found;
        while (IxMarkTextUtils::GetNextMark(story, position, start, end, found) && end > position) {
            // Old marks are overwritten with a 0 mark over the same range. This happens when
            // putting marks as well, so that a mark from an earlier read cannot survive beside the
            // new one. Moving the position to the end of the range keeps the search from finding
            // the mark just written.
            OversetMark none(0);
            if (const int32_t rc = IxMarkTextUtils::CreateMark(story, start, end - start, none))
                return rc;
            position = end;
        }
        if (!put || s >= owners.GetCount())
            continue;
        IxUIDRef last;
        // The overflow shows at the end of the thread, so the state is asked of the last frame and
        // not of the owner, which may stand anywhere in the thread.
        IxTextUtils::GetLastFrame(last, *owners.GetAt(s));
        int32_t firstOverset = -1;
        if (last.IsNull() || !IxTextUtils::GetOverflowState(last, &firstOverset) || firstOverset < 0)
            continue;
        const int32_t length = IxTextUtils::GetStoryLength(last, story);
        OversetMark overset(1);
        // With a length of 500 and the first hidden character at 420, the mark starts at 420 and
        // covers 80 characters. If both numbers are equal nothing is hidden, and a mark of length
        // 0 is avoided.
        if (length > firstOverset)
            if (const int32_t rc = IxMarkTextUtils::CreateMark(story, firstOverset, length - firstOverset, overset))
                return rc;
    }
    return 0;
}

} // namespace mod_comp_items

using namespace mod_comp_items;

// Sorts the members into own and foreign ones and leaves the component's own in the list. Foreign
// items inside groups have to be taken out of these groups, which changes the grouping in the
// document itself; foreign items outside groups are just dropped from the list and stay as they
// are on the page.
int32_t ModComp::SeparateComponentItems(const komKeyObj &component, int16_t type, IxUIDRefList &items) {
    IxUIDRefList outermost, members;
    OutermostAndMembers(items, outermost, members);
    IxUIDRefList grouped, loose;
    bool regroup = true;
    for (int32_t i = 0; i < members.GetCount(); ++i) {
        const IxUIDRef &member = *members.GetAt(i);
        KomSlug slug;
        const bool slugged = IxSlugUtils::GetSlug(member, slug);
        bool foreign = false;
        // An item with a slug is judged by komkey alone, whatever its kavkey. One without a slug
        // is judged by the component's type: for an asset it is foreign, for a text component it
        // is foreign unless it is a text frame, and for the other types it counts as the
        // component's own. For component 12, an item with slug 15 is foreign in every type.
        if (slugged)
            foreign = slug.komkey != component.komkeyi;
        else
            foreign = type == CompType::ASSET || (type == CompType::TEXT && !IxLayObjUtils::IsTextFrame(member));
        if (!foreign)
            continue;
        const bool inGroup = !IxLayObjUtils::GetParentGroup(member).IsNull();
        if (const int32_t rc = inGroup ? grouped.Add(member) : loose.Add(member))
            return rc;
        // A grouped item without a slug in an asset's group rules out the regrouping below, so the
        // foreign items then stay outside any rebuilt group.
        if (inGroup && !slugged && type == CompType::ASSET)
            regroup = false;
    }
    if (grouped.GetCount() > 0) {
        IxUIDRefList rebuilt;
        if (const int32_t rc = IxLayObjUtils::RemoveFromGroups(items, grouped, &rebuilt))
            return rc;
        // From here on the list holds the items as they stand after the ungrouping; the references
        // gathered before may name groups that no longer exist.
        if (const int32_t rc = CopyList(rebuilt, items))
            return rc;
        if (regroup) {
            // The former outer grouping stays, with the component as a group of its own.
            IxUIDRefList foreignOuter, ownOuter, all;
            IxLayObjUtils::GetOutermostItems(grouped, foreignOuter);
            IxLayObjUtils::GetOutermostItems(items, ownOuter);
            if (const int32_t rc = all.Append(foreignOuter))
                return rc;
            if (const int32_t rc = all.Append(ownOuter))
                return rc;
            // A group needs at least two items. The list itself is not changed by the grouping: it
            // goes on naming the component's own items, not the new group around them.
            if (all.GetCount() > 1)
                if (const int32_t rc = IxLayObjUtils::GroupItems(all, nullptr))
                    return rc;
        }
        return 0;
    }
    RemoveLoose(items, loose);
    return 0;
}

// Leaves in the list the items that belong to no component, or with onlyCopyTextBoxes those that
// are in no copy text box. The result is no error code: 1 means that items are left, 0 that none
// are. Like SeparateComponentItems it may dissolve groups in the document, but it does not group
// anything again.
int32_t ModComp::RemoveComponentItems(IxUIDRefList &items, int32_t allowMasterItems, int32_t onlyCopyTextBoxes) {
    IxUIDRefList outermost, members;
    OutermostAndMembers(items, outermost, members);
    IxUIDRefList grouped, loose;
    for (int32_t i = 0; i < members.GetCount(); ++i) {
        const IxUIDRef &member = *members.GetAt(i);
        KomSlug slug;
        // A slug with komkey 0 names no component, so its item is treated like one without a slug.
        bool out = IxSlugUtils::GetSlug(member, slug) && slug.komkey != 0 &&
                   (!onlyCopyTextBoxes || slug.komtype == CompType::COPY_TEXT_BOX);
        // Items of master spreads are in no spread of the document's list.
        if (!out && !allowMasterItems)
            out = IxUIDRefUtils::GetSpreadIndex(member) < 0;
        if (!out)
            continue;
        const bool inGroup = !IxLayObjUtils::GetParentGroup(member).IsNull();
        ZTDiscard(inGroup ? grouped.Add(member) : loose.Add(member), "a list short of memory keeps the item");
    }
    IxUIDRefList kept;
    ZTDiscard(CopyList(outermost, kept), "a list short of memory keeps what it could copy");
    if (grouped.GetCount() > 0) {
        IxUIDRefList rebuilt;
        // If the ungrouping fails, the list of outermost items is used unchanged, so the groups
        // stay in it together with their component items.
        if (IxLayObjUtils::RemoveFromGroups(kept, grouped, &rebuilt) == 0)
            ZTDiscard(CopyList(rebuilt, kept), "a list short of memory keeps what it could copy");
        // The loose items were still in the list handed to the ungrouping, so they are taken out
        // afterwards, from the rebuilt list.
        RemoveLoose(kept, loose);
    } else {
        RemoveLoose(kept, loose);
    }
    // The caller's list is written here for the first time; until then the work is done on copies.
    IxLayObjUtils::GetOutermostItems(kept, items);
    return items.GetCount() > 0 ? 1 : 0;
}

// Reads the component's items into the layout object in a fixed order: find the first page,
// separate foreign items, put the overset marks, read, take the marks off, then add the briefings.
// The list is replaced at the end by the items that were really read.
int32_t ModComp::ReadComponentLayout(DataModelFactory *session, const komKeyObj &component, int16_t type,
                                     IxUIDRefList &items, IxLayObj &layout, int32_t &firstPage, int32_t writeBriefings,
                                     const IxUIDRef &target, int32_t sectionColours) {
    // A factory passed by the caller takes precedence over the module's own. With neither, the
    // style and edition settings stay off and the read goes ahead.
    DataModelFactory *factory = session ? session : Factory();
    int32_t saveStyles = 0;
    bool brastow = false;
    if (factory) {
        ZTWConfig *central = nullptr;
        if (ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) == 0 && central) {
            central->SetSectionA("Components", 0);
            ZTDiscard(central->GetBool("SaveStyleDefinitions", saveStyles, 0), "a missing key keeps it off");
        }
        brastow = CentralConfig(factory).IsCustomer(kBrastowEdition) != 0;
    }
    firstPage = 0;
    // The layout is cleared before the list is checked, so an empty list gives an empty layout,
    // page 0 and success, not the content of an earlier read.
    if (const int32_t rc = layout.Clear())
        return rc;
    if (items.GetCount() == 0)
        return 0;
    IxUIDRefList work;
    IxLayObjUtils::GetOutermostItems(items, work);
    for (int32_t i = 0; i < work.GetCount(); ++i) {
        const int32_t page = IxPageUtils::GetFirstPageNumber(*work.GetAt(i), 0);
        // The lowest page wins: pages 5, 3 and 4 give 3. The first item sets the value, because
        // the initial 0 would otherwise stay the minimum. This runs before the separation, so
        // foreign items in the list count too.
        if (i == 0 || page < firstPage)
            firstPage = page;
    }
    // Works on the copy, so an error here or in the next steps leaves the caller's list as it was,
    // although groups in the document may already have changed.
    if (const int32_t rc = SeparateComponentItems(component, type, work))
        return rc;
    // Tested after the separation, which may have left nothing to mark. Copy text boxes are read
    // without the marks.
    const bool overset = brastow && work.GetCount() > 0 && type != CompType::COPY_TEXT_BOX;
    if (overset)
        if (const int32_t rc = SetOversetMarks(work, true))
            return rc;
    // The element's own swatches go back under their section swatches in the stored layout.
    IxLayObjReplaceHandler *colours = nullptr;
    if (sectionColours)
        if (ModSectionColorPtr sections; sections)
            colours = sections->GetReplaceHandler(target, component, 0);
    IxUIDRefList read;
    int32_t result = IxLayObjUtils::ReadLayObjFromItems(work, layout, firstPage, saveStyles ? 1 : 0, &read, colours);
    if (overset) {
        // The marks come off even when the read has failed, since they must not stay in the
        // document. An error of the read takes precedence over one from this step.
        const int32_t rc = SetOversetMarks(work, false);
        if (result == 0)
            result = rc;
    }
    if (result != 0)
        return result;
    if (writeBriefings && read.GetCount() > 0) {
        // The layout lists its items by their ids in the document the items were read from.
        const uintptr_t database = read.GetAt(0)->GetDatabase();
        IxUIDRefList listed;
        result = layout.GetPageItemRefs(listed, kAllLayoutItems);
        // One frame whose text cannot be read leaves the others their briefing; its error is kept.
        for (int32_t i = 0; i < listed.GetCount(); ++i) {
            const IxUIDRef &ref = *listed.GetAt(i);
            BriefingSlug briefing;
            // The same id is used on both sides: for a listed item 214, the text is read from
            // frame 214 in the source document, while the slug is set on the layout's own
            // reference. Using the listed reference for both would look for the frame in the
            // layout.
            int32_t rc = SlugMarkInventory::FillBriefingSlugFromFrame(IxUIDRef(database, ref.GetId()), briefing);
            if (rc == 0)
                rc = layout.SetSlug(ref, briefing);
            if (result == 0)
                result = rc;
        }
    }
    // The caller gets the items read even when a briefing failed, so a result other than 0 does
    // not mean that the list is unchanged. The first error is the one returned.
    if (const int32_t rc = CopyList(read, items); rc != 0 && result == 0)
        result = rc;
    return result;
}

// Collects two kinds of keys in one pass: layout keys from the slugs of the items, text keys from
// the component marks inside copy text boxes. Either list may be null if it is not wanted. Both
// are emptied at the start, so after an error they hold what was found up to then.
int32_t ModComp::CollectComponentKeysOfItems(const IxUIDRefList &items, ZTObjArr *layoutKeys, ZTObjArr *textKeys) {
    if (layoutKeys)
        layoutKeys->Reset(0);
    if (textKeys)
        textKeys->Reset(0);
    IxUIDRefList members, visited;
    IxLayObjUtils::ExpandItems(items, members, 1);
    for (int32_t i = 0; i < members.GetCount(); ++i) {
        const IxUIDRef &member = *members.GetAt(i);
        KomSlug slug;
        if (!IxSlugUtils::GetSlug(member, slug))
            continue;
        if (layoutKeys)
            if (const int32_t rc = AddOnce(*layoutKeys, komKeyObj(slug.komkey, slug.kavkey)))
                return rc;
        // The layout key was added above, so a copy text box contributes its own key as well as
        // the keys of the components in its text.
        if (slug.komtype != CompType::COPY_TEXT_BOX || !IxLayObjUtils::IsTextFrame(member) || !textKeys)
            continue;
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        ZTDiscard(IxTextUtils::GetStoryOfFrame(member, story, start, end, length), "no story leaves the handle null");
        // Linked frames share one story. Without the visited list, a text running through three
        // frames would be walked three times; AddOnce would still keep the keys unique, but the
        // work would be repeated.
        if (story.IsNull() || visited.Find(story) >= 0)
            continue;
        if (const int32_t rc = visited.Add(story))
            return rc;
        if (const int32_t rc = WalkMarks(
                story, [&](const KomMark &mark) { return AddOnce(*textKeys, komKeyObj(mark.komkey, mark.kavkey)); }))
            return rc;
    }
    return 0;
}

// Replaces the content of the list with the story's keys in the order they are first met: marks
// for 4, 9 and 4 with the same kavkey give 4 and 9. An error while adding ends the walk and leaves
// the keys found so far.
int32_t ModComp::CollectComponentKeysOfStory(const IxUIDRef &story, ZTObjArr &keys) {
    keys.Reset(0);
    return WalkMarks(story, [&](const KomMark &mark) { return AddOnce(keys, komKeyObj(mark.komkey, mark.kavkey)); });
}
