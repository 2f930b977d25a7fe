// A layout object put into a story's text: its page items made and filled, then the first one
// anchored on an anchor character at the position with the object's anchored settings.
#include "host/values/InPlugInIds.h"
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"

#include <vector>

#include "base/core/misc/ZTRealPoint.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/core/InMarkTextCmdUtils.h"
#include "host/core/InStoryCmdUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/layout/InAnchoredObjectData.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/InStory.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace in_story_utils_anchored {

// Bits 8 to 20. GiveSettings writes it whatever the data holds, so the anchor command and the
// later settings command carry the same mask.
constexpr int32_t kSettingsMask = 0x1FFF00;
constexpr ClassID kAnchorCmd = hostid::kClass_20A;
constexpr ClassID kAnchorSettingsCmd = hostid::kClass_2D4;
constexpr ClassID kAnchoredObject = hostid::kClass_262;
constexpr ClassID kOwnedItemStrand = hostid::kClass_208;
// Unicode's object replacement character, a single UTF-16 unit: putting it in makes the story one
// character longer at the position.
constexpr char16_t kAnchorChar = 0xFFFC;

using HostCommand = HostInterfacePtr<ICommand>;

// The settings with the mask onto a command; false when it lacks either interface.
bool GiveSettings(ICommand *cmd, const InAnchoredObjectData &data) {
    HostInterfacePtr<IAnchoredItemSettings> settings(QueryHostInterface(cmd, IAnchoredItemSettings::kDefaultIID));
    HostInterfacePtr<IInt32Value> mask(QueryHostInterface(cmd, IInt32Value::kDefaultIID));
    // Both interfaces are looked at before anything is written, so a false answer leaves the
    // command untouched. Both callers then do not run it.
    if (!settings || !mask)
        return false;
    mask->Set(kSettingsMask);
    // The place in the array is the only link between a stored value and its setter, and each
    // value is narrowed to 16 bits. A change to the order of the data has to be made here as well.
    settings->SetAnchorPlacement(static_cast<int16_t>(data.settings[0]));
    settings->SetAnchorAlignment(static_cast<int16_t>(data.settings[1]));
    settings->SetAnchorItemPoint(static_cast<int16_t>(data.settings[2]));
    settings->SetAnchorTextPoint(static_cast<int16_t>(data.settings[3]));
    settings->SetAnchorHorizontalReference(static_cast<int16_t>(data.settings[4]));
    settings->SetAnchorVerticalReference(static_cast<int16_t>(data.settings[5]));
    settings->SetAnchorFacingPages(static_cast<int16_t>(data.settings[6]));
    settings->SetAnchorKeepInColumn(static_cast<int16_t>(data.settings[7]));
    settings->SetAnchorOffsetX(data.offsetX);
    settings->SetAnchorOffsetY(data.offsetY);
    settings->SetAnchorReal(data.realSetting);
    settings->SetAnchorPositionLock(static_cast<int16_t>(data.lastSettings[0]));
    settings->SetAnchorWrapOverride(static_cast<int16_t>(data.lastSettings[1]));
    return true;
}

// The partner UID of an item that offers both the owned-item and the partner interfaces.
UID PartnerOf(IDataBase *db, UID item) {
    HostInterfacePtr<IOwnedItem> owned(QueryInterfaceIntoPtr(db, item, IOwnedItem::kDefaultIID));
    HostInterfacePtr<IPartnerUIDData> partner(QueryInterfaceIntoPtr(db, item, IPartnerUIDData::kDefaultIID));
    // Works in both directions: PutAnchored first goes from a mark's end item to its partner and
    // later from that partner back to the end item. An item lacking either interface gives
    // kInvalidUID, which both callers pass over.
    return owned && partner ? partner->Get() : kInvalidUID;
}

// Puts the page items, their stories and the anchor; the editing flag is the caller's.
int32_t PutAnchored(IxLayObjInImpl &layObj, const UIDRef &story, int32_t p, IxLayObjErrHandler *errors) {
    IDataBase *db = story.GetDataBase();
    const IxUIDRef documentHandle = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
    HostInterfacePtr<IDocumentState> document(QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID));
    if (!document)
        return 0;
    // Object styles go first; a failure here leaves rc set, so the loop below makes no page item.
    int32_t rc = InStyleUtils::PutObjectStylesIntoDoc(document->GetDocumentRef(), layObj.objectStyles, 0, errors);

    const ZTRealPoint origin(0, 0);
    // Each item is made and filled before the next one is begun, and the first nonzero code ends
    // the loop. The placed stories follow only when all items went through.
    for (int32_t i = 0; rc == 0 && i < layObj.pageItems.GetCount(); ++i) {
        InPageItem &item = *layObj.pageItems.GetAt(i);
        IxUIDRef made;
        rc = InLayObjUtils::PutPageItemIntoDoc(documentHandle, item, 0, origin, nullptr, 1, made);
        if (rc == 0)
            rc = InLayObjDocUtils::PutPageItemContent(origin, item, nullptr, errors);
    }

    if (rc == 0)
        rc = InLayObjDocUtils::PutPlacedStories(layObj, errors, nullptr);
    if (rc != 0)
        return rc;

    // Marks that end at the position are to end before the anchor character too.
    HostInterfacePtr<IStoryTextStore> model(InstantiateInterface(story, IStoryTextStore::kDefaultIID));
    // Without a text model there is no strand: no marks are collected and the later settings step
    // is passed over, while the anchor itself is still tried.
    HostInterfacePtr<IOwnedItemRuns> strand(model ? model->QueryStrand(kOwnedItemStrand, IOwnedItemRuns::kDefaultIID)
                                                  : nullptr);
    std::vector<UID> markItems;
    if (strand) {
        OwnedItemList owned;
        // Asked before the insertion, while the marks that end at p are still to be found there.
        strand->GetOwnedItems(p, 1, owned);
        for (const OwnedItemInfo &o : owned) {
            // Only end marks count, both bounds of the class range included. What is kept is the
            // partner's UID, not that of the end item itself.
            const UID partner = o.cls >= inid::kClassMarkEndFirst && o.cls <= inid::kClassMarkEndLast
                                    ? PartnerOf(db, o.uid)
                                    : kInvalidUID;
            if (partner != kInvalidUID)
                markItems.push_back(partner);
        }
    }

    HostInterfacePtr<ITextCommandMaker> commands(InstantiateInterface(story, ITextCommandMaker::kDefaultIID));
    if (!commands)
        return InErr::UNKNOWN_ERROR;
    {
        HostCommand insert(commands->CreateInsertCommand(p, WideStringConstPtr(new WideString(&kAnchorChar, 1, -1))));
        if (!insert)
            return InErr::UNKNOWN_ERROR;
        // The character has to be in the text before the anchor command runs, as that command's
        // range begins at p, where the character then stands.
        rc = InCmdRunner::Process(insert.Get(), 0);
        if (rc != 0)
            return rc;
    }

    // Decides two things: whether the anchor command is given settings, and whether the second
    // command runs at all. With empty data the anchor command runs without them.
    const bool withSettings = !layObj.anchoredData.IsEmpty();
    {
        HostCommand anchor(CmdUtils::CreateCommand(kAnchorCmd));
        if (!anchor)
            return InErr::UNKNOWN_ERROR;
        HostInterfacePtr<ITextSpanValue> range(QueryHostInterface(anchor.Get(), ITextSpanValue::kDefaultIID));
        HostInterfacePtr<ICmdItemRefData> target(QueryHostInterface(anchor.Get(), ICmdItemRefData::kDefaultIID));
        // The first page item is read further down, so an empty list has to end here.
        if (!range || !target || layObj.pageItems.GetCount() == 0)
            return InErr::UNKNOWN_ERROR;
        // An empty range: with p = 7 the anchor character is at 7 and the range is 7 to 7.
        range->Set(p, p, 0);
        if (!withSettings || GiveSettings(anchor.Get(), layObj.anchoredData)) {
            // The command takes the frame as its target and the story as its item list. Page items
            // after the first are made and filled but not anchored here.
            target->Set(IxUIDRefToUIDRef(layObj.pageItems.GetAt(0)->placedRef));
            anchor->SetItemList(UIDList(story));
            rc = InCmdRunner::Process(anchor.Get(), 0);
            if (rc != 0)
                return rc;
            // Runs after the anchoring and asks each end item where it is now, so it does not
            // matter how far the insertion pushed it. An end that went from 5 to 6 is taken away
            // at 6 and put back at 5.
            for (UID start : markItems) {
                const UID end = PartnerOf(db, start);
                HostInterfacePtr<IOwnedItem> owned(QueryInterfaceIntoPtr(db, end, IOwnedItem::kDefaultIID));
                if (end == kInvalidUID || !owned)
                    continue;
                const ClassID cls = db->GetClass(end);
                // An invalid UID takes the item away at its present index; the second call puts
                // the same item at p and is made only when the first succeeded.
                rc = InMarkTextCmdUtils::InsertItem(story, owned->GetTextIndex(), cls, UIDRef(db, kInvalidUID), false);
                if (rc == 0)
                    rc = InMarkTextCmdUtils::InsertItem(story, p, cls, UIDRef(db, end), false);
                if (rc != 0)
                    return rc;
            }
        }
    }

    if (withSettings && strand) {
        // The strand is asked again now that the anchoring is done. When no anchored object is
        // found at p, the settings command is left out and the code stays 0.
        const UID anchored = strand->GetItemAt(p, kAnchoredObject);
        if (anchored != kInvalidUID) {
            HostCommand change(CmdUtils::CreateCommand(kAnchorSettingsCmd));
            if (!change)
                return InErr::UNKNOWN_ERROR;
            if (GiveSettings(change.Get(), layObj.anchoredData)) {
                change->SetItemList(UIDList(UIDRef(db, anchored)));
                rc = InCmdRunner::Process(change.Get(), 0);
            }
        }
    }
    return rc;
}

} // namespace in_story_utils_anchored

int32_t InStoryDocUtils::PutIntoDocImpl(IxLayObjInImpl &layObj, const IxUIDRef &story, int32_t position,
                                        IxLayObjErrHandler *errors, IxUIDRefList *items) {
    using namespace in_story_utils_anchored;
    const UIDRef ref = IxUIDRefToUIDRef(story);
    IDataBase *db = ref.GetDataBase();
    if (!db)
        return 0;
    HostInterfacePtr<IBooleanValue> editingFlag(QueryInterfaceIntoPtr(db, db->GetRootUID(), hostid::kInterface_AD02A));
    // When this is reached for an inline frame out of PutIntoDoc, the flag is already 1, so 1 is
    // saved and put back and the outer put keeps its state.
    const int32_t savedFlag = editingFlag ? editingFlag->Get() : 0;
    if (editingFlag)
        editingFlag->Set(1);
    if (items)
        items->SetSize(0);
    // All steps that can end early are inside this call, so the flag is put back below whatever
    // the code.
    int32_t rc = PutAnchored(layObj, ref, position, errors);
    for (int32_t i = 0; rc == 0 && items && i < layObj.pageItems.GetCount(); ++i)
        rc = items->Add(layObj.pageItems.GetAt(i)->placedRef);
    // The caller gets the references of all page items or none: a failed Add empties the list just
    // as a failed put does.
    if (rc != 0 && items)
        items->SetSize(0);
    if (editingFlag)
        editingFlag->Set(savedFlag);
    return rc;
}
