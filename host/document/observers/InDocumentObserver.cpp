/*
 * Translates the host's command notifications on a document into messages of the plug-in and calls
 * on the layout receivers. Update filters by protocol and passes the command to DispatchChange,
 * which picks the handler from the change, the command's class and its state. Deletions are
 * handled before the command runs, while the items can still be read; creations, copies and placed
 * images once it is done. The document's page-item list is kept in step along the way: rebuilt on
 * attach, extended on creation, shortened before deletion. AutoAttach and AutoDetach also manage
 * the life of the invalidation handler.
 */
#include "host/document/observers/InDocumentObserver.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "base/core/misc/ZTDiscard.h"
#include "host/core/IInMultyStorageItem.h"
#include "host/core/IInPageItemList.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/inval/InInvalHandler.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InLimitUtils.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/document/common/InLayoutMsgCmdUtils.h"
#include "host/document/common/InPendingBoxCopy.h"
#include "host/document/documents/common/InDocData.h"
#include "host/document/common/InReceiverLoop.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/DBUtils.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_document_observer {

// The host's change classes and command classes the observer tells apart.
constexpr ClassID kDeleteChange = hostid::kChangeClass_F03;
// Creation is announced under the create command's own id, 0x2C19, so this equals kCreateCmd. The
// duplicate and place-image commands are looked for under the same change, which is why
// DispatchChange compares the command's class as well.
constexpr ClassID kCreateChange = hostid::kCommand_2C19;
constexpr ClassID kPagesChange = hostid::kCommand_508;
constexpr ClassID kDeleteCmd = hostid::kCommand_F03;
constexpr ClassID kDuplicateCmd = hostid::kCommand_F06;
constexpr ClassID kCreateCmd = hostid::kCommand_2C19;
constexpr ClassID kRestructureCmd = hostid::kCommand_2C02;
constexpr ClassID kPlaceImageCmd = hostid::kCommand_2C42;
constexpr ClassID kDeleteImageCmds[] = {hostid::kCommand_170F, hostid::kCommand_6609, hostid::kCommand_250C};
// The target class of commands on a document's layout.
constexpr ClassID kLayoutTarget = hostid::kClass_301;

// The class of the command's target data (0xF01); kInvalidClass without it.
ClassID TargetClass(ICommand *command) {
    InterfacePtr<ICmdTargetData> target(command, ICmdTargetData::kDefaultIID);
    return target ? target->GetClass() : kInvalidClass;
}

// The database of a layout command's items (target the layout or none); null for other commands.
IDataBase *LayoutItemsDataBase(ICommand *command) {
    const ClassID target = TargetClass(command);
    // A command without target data passes as well, because TargetClass answers kInvalidClass for
    // it.
    if (target != kLayoutTarget && target != kInvalidClass)
        return nullptr;
    return command->GetItemListReference(0).GetDataBase();
}

// Asks for the storage interface just to learn whether the item has one. Items without it are
// neither listed, reported nor cleaned up by the handlers below.
bool HasPluginStorage(IDataBase *db, UID uid) {
    InterfacePtr<IPMUnknown> storage(db->Instantiate(uid, hostid::kInterface_AD018));
    return storage.get() != nullptr;
}

bool HasHierarchy(IDataBase *db, UID uid) {
    InterfacePtr<IPMUnknown> hierarchy(db->Instantiate(uid, hostid::kInterface_2C04));
    return hierarchy.get() != nullptr;
}

// The list sits on the database's root object, so there is one for each document. A null database
// gives an empty pointer, which the three helpers below test for.
InterfacePtr<IInPageItemList> PageItemList(IDataBase *db) {
    return InterfacePtr<IInPageItemList>(
        db ? static_cast<IInPageItemList *>(db->Instantiate(db->GetRootUID(), IInPageItemList::kDefaultIID)) : nullptr);
}

// The document's page-item list takes the item as new; false without the list.
bool AddToPageItemList(IDataBase *db, UID uid) {
    auto list = PageItemList(db);
    // ItemsCreated collects an item for its message just when this is true, so an item the list
    // does not take is not reported either.
    return list && list->AddItems(UIDList(UIDRef(db, uid)));
}

void RemoveFromPageItemList(IDataBase *db, UID uid) {
    if (auto list = PageItemList(db))
        (void)list->RemoveItems(UIDList(UIDRef(db, uid)));
}

void RebuildPageItemList(IDataBase *db) {
    if (auto list = PageItemList(db))
        list->Rebuild();
}

// The item's records go by their own command inside the host's delete, so that undo restores them.
void DeleteStorage(IDataBase *db, UID uid) {
    InterfacePtr<IInMultyStorageItem> storage(
        static_cast<IInMultyStorageItem *>(db->Instantiate(uid, IInMultyStorageItem::kDefaultIID)));
    InterfacePtr<ICommand> command(storage ? storage->CreateDelAllCmd() : nullptr);
    if (command)
        ZTDiscard(InCmdRunner::Process(command.get(), 0),
                  "the runner logs a failure; a host notification has no one to tell");
}

// Hands the caller a reference of its own, or null when the class cannot be created. Whoever calls
// this must release the command after passing it to the runner, as ProcessMessage, ScheduleMessage
// and ItemsCopied do.
ICommand *MessageCommand(ClassID commandClass, const UIDList &items) {
    ICommand *command = CmdUtils::CreateCommand(commandClass);
    if (!command)
        return nullptr;
    command->SetItemList(items);
    command->SetUndoability(0);
    return command;
}

// Processes the message on the spot instead of scheduling it. ItemsAboutToBeDeleted depends on
// that, since it removes the items' records straight afterwards.
void ProcessMessage(ClassID commandClass, const UIDList &items) {
    if (ICommand *command = MessageCommand(commandClass, items)) {
        ZTDiscard(InCmdRunner::Process(command, 0),
                  "the runner logs a failure; a host notification has no one to tell");
        command->Release();
    }
}

// For messages that need not be handled inside the running notification. The local reference is
// given up whether or not the scheduling worked.
void ScheduleMessage(ClassID commandClass, const UIDList &items) {
    if (ICommand *command = MessageCommand(commandClass, items)) {
        (void)InCmdRunner::Schedule(command, 0);
        command->Release();
    }
}

// The stories shown by the text frames among the item and its descendants, each once, in the
// order a walk from the item meets them.
void CollectTextObjects(const IxUIDRef &item, IxUIDRefList &stories) {
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    ZTDiscard(InTextUtils::GetStoryOfFrame(item, story, start, end, length),
              "an item without a story leaves the outputs cleared");
    // Linked frames show the same story. With two such frames in one group, the first adds the
    // story at index 0; for the second, Find answers 0 and nothing is added.
    if (!story.IsNull() && stories.Find(story) < 0)
        (void)stories.Add(story);
    IxUIDRefList children;
    InLayObjUtils::GetChildItems(item, children);
    for (int32_t i = 0; i < children.GetCount(); ++i)
        CollectTextObjects(*children.GetAt(i), stories);
}

// The items owned by the text a text frame shows (inline frames and the like), in text order.
std::vector<UID> OwnedItemsOfFrameText(IDataBase *db, UID frame) {
    std::vector<UID> owned;
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    ZTDiscard(InTextUtils::GetStoryOfFrame(UIDRefToIxUIDRef(UIDRef(db, frame)), story, start, end, length),
              "an item without a story leaves the outputs cleared");
    const UIDRef storyRef = IxUIDRefToUIDRef(story);
    // A story that is not in this database, or a frame that shows no text (end not past start),
    // gives an empty result.
    if (storyRef.GetDataBase() != db || end <= start)
        return owned;
    InterfacePtr<IStoryTextStore> model(
        static_cast<IStoryTextStore *>(db->Instantiate(storyRef.GetUID(), IStoryTextStore::kDefaultIID)));
    InterfacePtr<IOwnedItemRuns> strand(
        model ? static_cast<IOwnedItemRuns *>(model->QueryStrand(hostid::kClass_208, IOwnedItemRuns::kDefaultIID))
              : nullptr);
    if (!strand)
        return owned;
    OwnedItemList items;
    // The strand is asked with a start and a length, not with an end: a frame showing the text
    // from 40 to 100 asks for 60 characters from 40.
    strand->GetOwnedItems(start, end - start, items);
    for (const OwnedItemInfo &item : items)
        if (item.uid != kInvalidUID)
            owned.push_back(item.uid);
    return owned;
}

// The item the command's target data lists at the position, when it is a graphic frame (the one
// whose image a copy takes along); none otherwise.
UID ListedImageItem(ICommand *command, IDataBase *db, int32_t index) {
    InterfacePtr<ICmdTargetData> target(command, ICmdTargetData::kDefaultIID);
    if (!target)
        return kInvalidUID;
    const UIDList listed = target->GetList();
    // The index comes from the command's own item list, and the target list is read at the same
    // position. It may be shorter or belong to another database; both cases count as no image.
    if (listed.GetDataBase() != db || index >= listed.Length())
        return kInvalidUID;
    const UID item = listed[index];
    return item != kInvalidUID && InLayoutUtils::IsGraphicFrame(UIDRef(db, item)) ? item : kInvalidUID;
}

} // namespace in_document_observer

// The observer registers under 0xAD00A, the id by which InDocWchResponder.cpp instantiates it on
// the document. The attach, detach and IsAttached calls below must name the same id to find the
// same registration.
InDocumentObserver::InDocumentObserver(IPMUnknown *boss) : CObserver(boss, hostid::kInterface_AD00A) {}

// Covers an observer destroyed without AutoDetach. After AutoDetach the pointer is null and the
// delete does nothing.
InDocumentObserver::~InDocumentObserver() {
    // The observer goes with its document's database, whose handlers the host has dropped by then.
    delete m_invalHandler;
}

// The document state is queried from the observer's own object, so this works without a command at
// hand. The result is null when that object has no such interface.
IDataBase *InDocumentObserver::DocumentDataBase() const {
    InterfacePtr<IDocumentState> document(this, IDocumentState::kDefaultIID);
    return document ? document->GetDocumentRef().GetDataBase() : nullptr;
}

// The document is addressed by its database's root object. Without a database the reference is
// empty, which PagesChanged checks before using it.
UIDRef InDocumentObserver::DocumentRef() const {
    IDataBase *db = DocumentDataBase();
    return db ? UIDRef(db, db->GetRootUID()) : UIDRef();
}

// While the document carries the flag 0xAD02A, created items, deleted images and page changes are
// passed over entirely. For deleted items it silences just the message; list entries and records
// are still removed. The handlers for copies, joined items and placed images do not consult it.
bool InDocumentObserver::IsSuppressed() const {
    return InDocData::IsFlagSet(DocumentRef(), hostid::kInterface_AD02A);
}

void InDocumentObserver::AutoAttach() {
    CObserver::AutoAttach();
    InterfacePtr<ISubject> subject(this, ISubject::kDefaultIID);
    // The test keeps a repeated AutoAttach from registering the observer twice for this protocol,
    // which would bring each change twice.
    if (subject &&
        !subject->IsAttached(static_cast<IObserver *>(this), hostid::kProtocol_2C2A, hostid::kInterface_AD00A))
        subject->AttachObserver(static_cast<IObserver *>(this), hostid::kProtocol_2C2A, hostid::kInterface_AD00A);
    // An existing handler means the observer is already set up: a second one would leak the first,
    // and the page-item list needs no further rebuild.
    if (m_invalHandler)
        return;
    m_invalHandler = new InInvalHandler();
    if (IDataBase *db = DocumentDataBase()) {
        // The database is remembered just when it accepted the handler, so AutoDetach takes back
        // exactly what was registered, and from that same database.
        if (DBUtils::AttachInvalHandler(db, InInvalHandler::kHandlerId, m_invalHandler))
            m_attachedTo = db;
        // Brings the list up to date with the items the document already holds; from here on the
        // notifications keep it so. This does not depend on whether the handler could be attached.
        in_document_observer::RebuildPageItemList(db);
    }
}

void InDocumentObserver::AutoDetach() {
    CObserver::AutoDetach();
    InterfacePtr<ISubject> subject(this, ISubject::kDefaultIID);
    if (subject &&
        subject->IsAttached(static_cast<IObserver *>(this), hostid::kProtocol_2C2A, hostid::kInterface_AD00A))
        subject->DetachObserver(static_cast<IObserver *>(this), hostid::kProtocol_2C2A, hostid::kInterface_AD00A);
    // The database must let go of the handler before it is deleted, or it would keep a pointer to
    // freed memory. Clearing both members afterwards lets a later AutoAttach start afresh.
    if (m_attachedTo)
        DBUtils::DetachInvalHandler(m_attachedTo, InInvalHandler::kHandlerId);
    m_attachedTo = nullptr;
    delete m_invalHandler;
    m_invalHandler = nullptr;
}

void InDocumentObserver::Update(ClassID theChange, ISubject *, PMIID protocol, void *changedBy) {
    // The untyped changedBy is read as a command below, and that holds for these two protocols.
    // Widening this test means checking what the new protocol passes there.
    if (protocol != hostid::kProtocol_2C04 && protocol != hostid::kProtocol_2C2A)
        return;
    auto *command = static_cast<ICommand *>(changedBy);
    if (!command)
        return;
    DispatchChange(theChange, command, GetClass(static_cast<Command *>(command)->GetBoss()),
                   command->GetCommandState());
}

void InDocumentObserver::DispatchChange(ClassID theChange, ICommand *command, ClassID commandClass, int32_t state) {
    using namespace in_document_observer;
    if (!command)
        return;
    if (theChange == kDeleteChange) {
        // After the command has run, the items' parents, members and records could no longer be
        // read, so the later states of a deletion are ignored.
        if (state != kBeforeDo)
            return;
        if (std::find(std::begin(kDeleteImageCmds), std::end(kDeleteImageCmds), commandClass) !=
            std::end(kDeleteImageCmds))
            ImagesAboutToBeDeleted(theChange, command);
        else if (commandClass == kDeleteCmd)
            ItemsAboutToBeDeleted(theChange, command);
        return;
    }
    // Goes by the command's class and state, whatever the change, deletion aside. It does not
    // return, so the tests below still see the same notification.
    if (commandClass == kRestructureCmd && state == kDone)
        ItemRestructured(theChange, command);
    if (theChange == kCreateChange) {
        if (commandClass == kCreateCmd && state == kDone) {
            ItemsCreated(theChange, command);
        } else if (commandClass == kDuplicateCmd) {
            // The mark is raised at every notification of a duplicate, before it is done as well,
            // so ItemsCreated runs with it at 1. It is then lowered, and ItemsCopied raises it
            // again if it gets as far as handing over its message. A copy with a foreign target
            // therefore ends with the mark at 0.
            InPendingBoxCopy::Set(1);
            if (state == kDone) {
                ItemsCreated(theChange, command);
                InPendingBoxCopy::Set(0);
                ItemsCopied(theChange, command);
            }
        } else if (commandClass == kPlaceImageCmd && state == kDone) {
            ImagesPlaced(theChange, command);
        }
    }
    // Neither the command's class nor its state is tested here, so PagesChanged runs for each
    // notification that carries this change.
    if (theChange == kPagesChange)
        PagesChanged(theChange, command);
}

void InDocumentObserver::ItemsCreated(ClassID, ICommand *command) {
    using namespace in_document_observer;
    if (IsSuppressed())
        return;
    // Commands aimed at something other than the layout end here, before their items are looked
    // at.
    IDataBase *db = LayoutItemsDataBase(command);
    if (!db)
        return;
    const UIDList &items = command->GetItemListReference(0);
    UIDList collected(db);
    for (int32_t i = 0; i < items.Length(); ++i) {
        const UID uid = items[i];
        if (!HasHierarchy(db, uid))
            continue;
        // A graphic created alone counts as an image put into its parent frame. Receivers get that
        // parent with a null image and an empty path, and no message is sent. A graphic among
        // several items takes the branch below and needs plug-in storage like the others.
        if (InLayoutUtils::IsGraphicClass(db->GetClass(uid)) && items.Length() == 1) {
            const IxUIDRef doc = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
            const IxUIDRef frame = UIDRefToIxUIDRef(UIDRef(db, InLayoutMsgCmdUtils::ParentOf(db, uid)));
            InTellReceivers(IxLayoutEventManager::Get(), [&](IxLayoutEventReceiver &receiver) {
                receiver.OnImagePlaced(doc, frame, IxUIDRef(), ZTWString());
            });
        } else if (HasPluginStorage(db, uid) && AddToPageItemList(db, uid)) {
            collected.Append(uid);
        }
    }
    // One message covers all collected items. Of three new items, one without a hierarchy and one
    // without storage, the message carries the third alone; if none is left, no message is sent.
    if (!collected.IsEmpty())
        ProcessMessage(hostid::kClass_AD031, collected);
}

void InDocumentObserver::ItemsCopied(ClassID, ICommand *command) {
    using namespace in_document_observer;
    const ClassID targetClass = TargetClass(command);
    // Wider than LayoutItemsDataBase: the target class 0x6201 is accepted here too.
    if (targetClass != kLayoutTarget && targetClass != hostid::kClass_6201 && targetClass != kInvalidClass)
        return;
    // The copies go as the message's item list, their sources (the target data's list) as its
    // item-list data.
    ICommand *message = MessageCommand(hostid::kClass_AD047, command->GetItemListReference(0));
    if (!message)
        return;
    InterfacePtr<ICmdTargetData> target(command, ICmdTargetData::kDefaultIID);
    InterfacePtr<ICmdItemListData> sources(message, ICmdItemListData::kDefaultIID);
    // If either interface is absent, the message still goes out with the copies, but without their
    // sources.
    if (target && sources)
        sources->Set(target->GetList());
    (void)InCmdRunner::Schedule(message, 0);
    message->Release();
    // The message has been scheduled rather than processed, so the mark stays raised beyond this
    // call.
    InPendingBoxCopy::Set(1);
}

void InDocumentObserver::ImagesAboutToBeDeleted(ClassID, ICommand *command) {
    using namespace in_document_observer;
    // Images deleted by the plug-in's own changes, which run with the text limits ignored, are not
    // reported.
    if (InLimitUtils::IgnoreTextLimit::GetIgnore() != 0 || IsSuppressed())
        return;
    const UIDList &items = command->GetItemListReference(0);
    IDataBase *db = items.GetDataBase();
    if (!db)
        return;
    UIDList parents(db);
    for (int32_t i = 0; i < items.Length(); ++i) {
        const UID parent = InLayoutMsgCmdUtils::ParentOf(db, items[i]);
        // The message names the frames, as the images themselves are about to go. Two images with
        // the same parent give one entry, and an image without a parent gives none.
        if (parent != kInvalidUID && !parents.Contains(parent))
            parents.Append(parent);
    }
    ScheduleMessage(hostid::kClass_AD04A, parents);
}

void InDocumentObserver::ItemsAboutToBeDeleted(ClassID, ICommand *command) {
    using namespace in_document_observer;
    const UIDList &items = command->GetItemListReference(0);
    IDataBase *db = items.GetDataBase();
    if (!db)
        return;
    std::vector<UID> expanded;
    for (int32_t i = 0; i < items.Length(); ++i) {
        UIDList members(db);
        // The members of a group need their own clean-up, so groups are unfolded first. When a
        // group and one of its members are both in the command's list, that member turns up twice
        // in expanded; the Contains test below drops the repeat.
        InLayObjUtils::ExpandGroups(items.GetRef(i), members, true);
        for (int32_t m = 0; m < members.Length(); ++m)
            expanded.push_back(members[m]);
    }
    UIDList collected(db);
    for (UID uid : expanded) {
        if (!HasHierarchy(db, uid) || !HasPluginStorage(db, uid) || collected.Contains(uid))
            continue;
        RemoveFromPageItemList(db, uid);
        collected.Append(uid);
    }
    // The message is processed while the records still exist, so whoever handles it can read them.
    // Suppression skips just this step.
    if (!collected.IsEmpty() && !IsSuppressed())
        ProcessMessage(hostid::kClass_AD032, collected);
    // Kept apart from the collecting loop so that no record is deleted before the message has gone
    // out for all items.
    for (int32_t i = 0; i < collected.Length(); ++i) {
        // The records of the items the frame's text owns go before the frame's own.
        if (InLayoutUtils::IsTextFrame(UIDRef(db, collected[i])))
            for (UID owned : OwnedItemsOfFrameText(db, collected[i]))
                if (HasPluginStorage(db, owned))
                    DeleteStorage(db, owned);
        DeleteStorage(db, collected[i]);
    }
}

void InDocumentObserver::ItemRestructured(ClassID, ICommand *command) {
    using namespace in_document_observer;
    const UIDList &items = command->GetItemListReference(0);
    IDataBase *db = items.GetDataBase();
    // The joined items are looked for from a single result item; a restructure that leaves
    // several, or none, is not reported.
    if (!db || items.Length() != 1)
        return;
    IxUIDRefList stories;
    CollectTextObjects(UIDRefToIxUIDRef(items.GetRef(0)), stories);
    if (stories.GetCount() == 0)
        return;
    // The frames that show the first story are the items the restructure joined.
    IxUIDRefList joined;
    // Just the first story met on the walk counts. If the result holds frames of story A and then
    // of story B, receivers hear of A's frames alone. The frames are looked up from the story, so
    // they need not lie below the restructured item.
    InTextUtils::GetStoryFrames(*stories.GetAt(0), joined);
    if (joined.GetCount() == 0)
        return;
    const IxUIDRef doc = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
    InTellReceivers(IxLayoutEventManager::Get(),
                    [&](IxLayoutEventReceiver &receiver) { receiver.OnItemsJoined(doc, joined); });
}

void InDocumentObserver::ImagesPlaced(ClassID, ICommand *command) {
    using namespace in_document_observer;
    IDataBase *db = LayoutItemsDataBase(command);
    if (!db)
        return;
    const UIDList &items = command->GetItemListReference(0);
    const IxUIDRef doc = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
    for (int32_t i = 0; i < items.Length(); ++i) {
        // The command's items are the frames; a graphic among them stands in its parent frame.
        UID frameUID = items[i];
        // For a list of a frame 120 and a graphic 131 standing in frame 130, receivers are told of
        // frames 120 and 130, one call each.
        if (InLayoutUtils::IsGraphicClass(db->GetClass(frameUID)))
            frameUID = InLayoutMsgCmdUtils::ParentOf(db, frameUID);
        const IxUIDRef frame = UIDRefToIxUIDRef(UIDRef(db, frameUID));
        // Looked up by position, not by frameUID, because the parent step above may have replaced
        // the listed item.
        const UID imageUID = ListedImageItem(command, db, i);
        const IxUIDRef image = imageUID != kInvalidUID ? UIDRefToIxUIDRef(UIDRef(db, imageUID)) : IxUIDRef();
        // The file of the link the placing made, through the frame's graphic.
        ZTWString path;
        ZTDiscard(InLayObjDocUtils::GetLinkedFilePath(frame, path), "a frame without a link has no path to pass");
        InTellReceivers(IxLayoutEventManager::Get(),
                        [&](IxLayoutEventReceiver &receiver) { receiver.OnImagePlaced(doc, frame, image, path); });
    }
}

void InDocumentObserver::PagesChanged(ClassID, ICommand *command) {
    // A command without page data has no numbers to report and is passed over.
    InterfacePtr<IPageCmdData> pages(command, IPageCmdData::kDefaultIID);
    if (!pages || IsSuppressed())
        return;
    // The document comes from the observer itself, so the command's item list is not needed and
    // may be empty.
    const UIDRef docRef = DocumentRef();
    if (!docRef.GetDataBase())
        return;
    const IxUIDRef doc = UIDRefToIxUIDRef(docRef);
    // Both numbers go to the receivers just as the command holds them, with no range check or
    // reordering here.
    const int32_t first = pages->GetFirst();
    const int32_t second = pages->GetSecond();
    InTellReceivers(IxLayoutEventManager::Get(),
                    [&](IxLayoutEventReceiver &receiver) { receiver.OnPagesChanged(doc, first, second); });
}
