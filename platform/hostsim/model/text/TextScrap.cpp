/*
 * Copies a range of a story, with its owned items, into a scrap database and pastes it from there
 * into a story. Copy replaces the scrap; Paste only reads from it as a source, so one copy can be
 * pasted several times. Both directions take mementos of the items, prepare them all, copy them
 * and then map the references between the copies. Paste goes on to run the commands the mementos
 * ask for and the post-process handlers, all in one command sequence.
 */
#include "platform/hostsim/model/text/TextScrap.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/runtime/HostDataBase.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"

namespace hostsim {

namespace {

// The story is a UID of db and means nothing without it. The length is that of the copied text,
// and Paste cuts the scrap story's text to it.
struct Scrap {
    std::unique_ptr<HostDataBase> db;
    UID story = kInvalidUID;
    int32_t length = 0;
};

Scrap &ScrapInstance() {
    static Scrap scrap;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // Registered once per run of the runtime. The flag is cleared last because the calls to
        // ScrapInstance in the hook would register it again otherwise; once cleared, the next use
        // after a restart registers a new hook.
        HostRuntime::Get().OnStop([] {
            ScrapInstance().db.reset();
            ScrapInstance().story = kInvalidUID;
            ScrapInstance().length = 0;
            hooked = false;
        });
    }
    return scrap;
}

template <class I> InterfacePtr<I> Query(IDataBase *db, UID uid) {
    // A null database or an invalid UID gives an empty pointer, so callers can pass on what they
    // have and test only the result.
    return InterfacePtr<I>(db && uid != kInvalidUID ? static_cast<I *>(db->Instantiate(uid, I::kDefaultIID)) : nullptr);
}

InterfacePtr<IOwnedItemRuns> StrandOf(IDataBase *db, UID story) {
    InterfacePtr<IStoryTextStore> model(Query<IStoryTextStore>(db, story));
    return InterfacePtr<IOwnedItemRuns>(
        model ? static_cast<IOwnedItemRuns *>(model->QueryStrand(hostid::kClass_208, IOwnedItemRuns::kDefaultIID))
              : nullptr);
}

// The owned items of the range with their mementos; items without one are not copied.
struct Held {
    // The position is that in the story the item was read from: Copy takes off its start, and
    // Paste, which reads the scrap from 0, adds the target position.
    OwnedItemInfo item;
    InterfacePtr<ITextModelMemento> memento;
};

std::vector<Held> Mementos(IDataBase *db, UID story, int32_t start, int32_t length) {
    std::vector<Held> out;
    InterfacePtr<IOwnedItemRuns> strand(StrandOf(db, story));
    if (!strand)
        return out;
    OwnedItemList items;
    strand->GetOwnedItems(start, length, items);
    for (const OwnedItemInfo &o : items) {
        InterfacePtr<IOwnedItem> owned(Query<IOwnedItem>(db, o.uid));
        InterfacePtr<ITextModelMemento> memento(owned ? owned->CreateMemento() : nullptr);
        if (memento)
            out.push_back({o, std::move(memento)});
    }
    return out;
}

// A copy keeps referring to the copies of the items copied with it, as every reference a copied
// object holds is mapped.
void MapPartners(IDataBase *from, IDataBase *to, const OwnedItemCopyContext &context) {
    auto copyOf = [&](UID uid) {
        for (const auto &[oldUID, newUID] : context.GetPairs()) {
            if (oldUID == uid)
                return newUID;
        }
        // The partner was not among the copied items.
        return kInvalidUID;
    };
    for (const auto &[oldUID, newUID] : context.GetPairs()) {
        InterfacePtr<IPartnerUIDData> source(Query<IPartnerUIDData>(from, oldUID));
        InterfacePtr<IPartnerUIDData> copy(Query<IPartnerUIDData>(to, newUID));
        // If items 5 and 9 are partners and become 21 and 30, item 21 is set to 30. If 9 was not
        // copied, 21 keeps the partner it has.
        const UID partnerCopy = source ? copyOf(source->Get()) : kInvalidUID;
        if (copy && partnerCopy != kInvalidUID && copy->Get() != partnerCopy)
            copy->Set(partnerCopy);
    }
}

// The post-process handlers of the loaded classes.
std::vector<InterfacePtr<ITextCommandPostProcess>> PostProcessors() {
    std::vector<InterfacePtr<ITextCommandPostProcess>> handlers;
    for (ClassID cls : HostRuntime::Get().Classes().ClassesOf(0)) {
        InterfacePtr<IK2ServiceProvider> provider(
            HostRuntime::QueryServiceProvider(cls, ITextCommandPostProcess::kDefaultIID, hostid::kService_209));
        if (provider)
            handlers.emplace_back(provider.get(), ITextCommandPostProcess::kDefaultIID);
    }
    return handlers;
}

bool InPrimaryThread(IDataBase *db, UID story, int32_t start, int32_t length) {
    const auto threads = HostText::GetThreads(db, story);
    // The last position of the first thread is left out: if its second value is 11, a range may
    // end at 10 at most. A length of 0 is allowed, which lets Paste check a bare position.
    return !threads.empty() && start >= 0 && length >= 0 && start + length <= threads.front().second - 1;
}

} // namespace

bool TextScrap::Copy(IDataBase *db, UID story, int32_t start, int32_t length) {
    if (!InPrimaryThread(db, story, start, length) || length == 0)
        return false;
    std::vector<Held> held = Mementos(db, story, start, length);
    // All the mementos are prepared before any item is copied; the range is in the source story's
    // positions.
    for (Held &h : held)
        (void)h.memento->PrepareCopy(PasteData{start, length});
    for (Held &h : held)
        h.memento->RecordMarkLength(UIDRef(db, story), 0, 0, 0);

    Scrap &scrap = ScrapInstance();
    // Assigning the new database destroys the previous one, so pointers taken from GetScrap
    // earlier are no longer valid.
    scrap.db = std::make_unique<HostDataBase>("text scrap", hostid::kClass_7F0003);
    const UID content = scrap.db->NewUID(hostid::kClass_263);
    HostText::SetUpTextContent(scrap.db.get(), content);
    scrap.story = HostText::StoryOfFrame(scrap.db.get(), content);
    scrap.length = length;
    const std::u16string text =
        HostText::GetText(db, story).substr(static_cast<size_t>(start), static_cast<size_t>(length));
    if (scrap.story == kInvalidUID || !HostText::SetPrimaryText(scrap.db.get(), scrap.story, text))
        return false;

    OwnedItemCopyContext context(UIDRef(scrap.db.get(), scrap.story));
    for (Held &h : held)
        (void)h.memento->CopyOwnedItem(context);
    // Runs after all the copies are made, since an item's partner may be copied later than the
    // item itself.
    MapPartners(db, scrap.db.get(), context);
    InterfacePtr<IOwnedItemRuns> strand(StrandOf(scrap.db.get(), scrap.story));
    for (const Held &h : held) {
        // A memento that still names another database has no copy in the scrap, and its UID would
        // mean a different object here, so it is not placed.
        const UID copy =
            h.memento->GetOwnedItemRef().GetDataBase() == scrap.db.get() ? h.memento->GetOwnedItemUID() : kInvalidUID;
        if (strand && copy != kInvalidUID && scrap.db->IsValidUID(copy))
            strand->SetItemAt(h.item.position - start, h.item.cls, copy);
    }
    return true;
}

bool TextScrap::Paste(IDataBase *db, UID story, int32_t position) {
    Scrap &scrap = ScrapInstance();
    if (!scrap.db || scrap.length == 0 || !InPrimaryThread(db, story, position, 0))
        return false;
    const int32_t length = scrap.length;
    const std::u16string text = HostText::GetText(scrap.db.get(), scrap.story).substr(0, static_cast<size_t>(length));
    CommandProcessor &processor = CommandProcessor::Get();
    // The insert, the settling commands and the handlers' work all fall between BeginSequence and
    // EndSequence, so a failed insert can be dropped as a whole.
    ICommandSequence *sequence = processor.BeginSequence();
    {
        InterfacePtr<ICommand> insert(CmdUtils::CreateCommand(hostid::kClass_21A));
        insert->SetItemList(UIDList(UIDRef(db, story)));
        // Start and end are the same, so the text is inserted and nothing is replaced.
        InterfacePtr<ITextSpanValue>(insert.get(), ITextSpanValue::kDefaultIID)->Set(position, position, 0);
        InterfacePtr<ITextInsertCmdData>(insert.get(), ITextInsertCmdData::kDefaultIID)
            ->SetText(WideStringConstPtr(new WideString(text.c_str(), static_cast<int32_t>(text.size()))));
        // Success of the command is not enough: the story must have grown by the full length. If 5
        // characters were sent and one was left out, the items' positions would no longer fit the
        // text, so the paste is given up.
        const std::u16string before = HostText::GetText(db, story);
        if (CmdUtils::ProcessCommand(insert.get()) != kSuccess ||
            HostText::GetText(db, story).size() != before.size() + text.size()) {
            processor.AbortSequence(sequence);
            return false;
        }
    }
    std::vector<Held> held = Mementos(scrap.db.get(), scrap.story, 0, length);
    for (Held &h : held)
        (void)h.memento->PrepareCopy(PasteData{0, length});
    OwnedItemCopyContext context(UIDRef(db, story));
    for (Held &h : held)
        (void)h.memento->CopyOwnedItem(context);
    MapPartners(scrap.db.get(), db, context);
    for (Held &h : held) {
        CommandList commands;
        const int32_t at = position + h.item.position;
        (void)h.memento->BuildSettleCommands(UIDRef(db, story), at, position + length - at, 0, commands);
        for (ICommand *command : commands) {
            (void)CmdUtils::ProcessCommand(command);
            // The list hands over its commands, so each is released here after it ran. A failing
            // command does not stop the others.
            command->Release();
        }
    }
    InterfacePtr<IStoryTextStore> model(Query<IStoryTextStore>(db, story));
    // The handlers come last, when the text and its items are in place.
    for (auto &handler : PostProcessors())
        handler->AfterTextPaste(model.get(), position, PasteData{0, length}, 0);
    return processor.EndSequence(sequence) == kSuccess;
}

IDataBase *TextScrap::GetScrap() {
    // The scrap keeps ownership. Null before the first copy and after the runtime has stopped.
    return ScrapInstance().db.get();
}

UID TextScrap::GetScrapStory() {
    return ScrapInstance().story;
}

} // namespace hostsim
