/*
 * Follows up on text that was inserted, deleted or pasted in a story. Inserts are measured in
 * characters and passed to the layout receivers; deletions remove table records and schedule a
 * message command instead of calling the receivers directly. A paste first goes through
 * MarkRepair, which takes the pasted start and end marks one at a time, settles nesting against
 * the marks behind the paste and then pairs them; only afterwards is it announced.
 * InTextProcessContext supplies document, story and frames and the states in which work is
 * skipped.
 */
#include "host/document/observers/InTextPostProcess.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/core/IInMultyStorageItem.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InMarkTextCmdUtils.h"
#include "host/document/observers/InTextProcessContext.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace in_text_post_process {

// Characters, a surrogate pair counting once.
int32_t CountChars(const std::u16string &units) {
    int32_t n = 0;
    for (size_t i = 0; i < units.size(); ++i, ++n) {
        // The units 0041 D83D DE00 0042 give 3, not 4, because the low surrogate is stepped over.
        // The size test stops a high surrogate at the very end from causing a read past the text;
        // an unpaired surrogate counts as one character.
        if (units[i] >= 0xD800 && units[i] <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF)
            ++i;
    }
    return n;
}

// The tables anchored wholly inside [start, start + length) lose their records.
void DeleteTableRecords(IStoryTextStore *model, const UIDRef &story, int32_t start, int32_t length) {
    InterfacePtr<IStoryTableRoster> tables(model, IStoryTableRoster::kDefaultIID);
    IDataBase *db = story.GetDataBase();
    for (int32_t i = 0; tables && i < tables->GetTableCount(); ++i) {
        UID table = kInvalidUID;
        tables->GetTableUID(table, i);
        // Declared outside the block so that it outlives the anchor and item pointers, which are
        // released before the command is processed.
        ICommand *command = nullptr;
        {
            InterfacePtr<ITableTextAnchor> anchor(
                static_cast<ITableTextAnchor *>(db->Instantiate(table, ITableTextAnchor::kDefaultIID)));
            if (!anchor)
                continue;
            const RangeData range = anchor->GetTextRange();
            // With start 10 and length 5, an anchor range of 10 to 14 qualifies, while one that
            // starts at 9 or ends at 15 is left alone.
            if (range.Start() < start || range.End() >= start + length)
                continue;
            InterfacePtr<IInMultyStorageItem> item(
                static_cast<IInMultyStorageItem *>(db->Instantiate(table, IInMultyStorageItem::kDefaultIID)));
            command = item ? item->CreateDelAllCmd() : nullptr;
        }
        if (command) {
            ZTDiscard(InCmdRunner::Process(command, 0),
                      "the runner logs a failure; a host notification has no one to tell");
            command->Release();
        }
    }
}

// The deferred text-deleted message, scheduled so that the modules hear of it after the edit.
void PostTextDeleted(const UIDRef &story, int32_t start, int32_t length) {
    ICommand *command = CmdUtils::CreateCommand(hostid::kClass_AD033);
    if (!command)
        return;
    {
        InterfacePtr<ITextSpanValue> range(command, ITextSpanValue::kDefaultIID);
        InterfacePtr<ICmdItemListData> frames(command, ICmdItemListData::kDefaultIID);
        if (!range || !frames) {
            command->Release();
            return;
        }
        // The range is stored with its last position included: start 10 and length 5 give 10 and
        // 14.
        range->Set(start, start + length - 1, 0);
        UIDList list(story.GetDataBase());
        InTextUtils::CollectStoryFrames(story, list);
        frames->Set(list);
    }
    command->SetItemList(UIDList(story));
    command->SetUndoability(0);
    (void)InCmdRunner::Schedule(command, 0);
    command->Release();
}

} // namespace in_text_post_process

using namespace in_text_post_process;

void InTextPostProcess::AfterTextInsert(IStoryTextStore *model, int32_t position, const WideStringConstPtr &text,
                                        int32_t) {
    const InTextProcessContext context(model);
    if (!text || InTextProcessContext::IsBoxCopyPending() || context.IsDocumentFlagSet() || !context.HasFrames())
        return;
    const int32_t length = CountChars(text->GetUTF16());
    for (int32_t i = 0; i < InTextProcessContext::CountReceivers(); ++i)
        InTextProcessContext::ReceiverAt(i)->OnPutText(context.Document(), context.Frames(), context.Story(), position,
                                                       length);
}

void InTextPostProcess::AfterTextDelete(IStoryTextStore *model, int32_t start, int32_t length) {
    const InTextProcessContext context(model);
    if (!context.HasStory() || context.IsDocumentFlagSet())
        return;
    // An ignored limit spares only the table records; the text-deleted message is posted either
    // way.
    if (!InTextProcessContext::IsLimitIgnored())
        DeleteTableRecords(model, context.StoryRef(), start, length);
    PostTextDeleted(context.StoryRef(), start, length);
}

namespace in_text_post_process {

constexpr ClassID kStartBase = hostid::kClass_AD1A0;
constexpr ClassID kEndBase = hostid::kClass_AD1BE;
// Only mark types 0 to 9 are repaired.
constexpr ClassID kTypes = 10;

bool IsStart(ClassID cls) {
    return cls >= kStartBase && cls < kStartBase + kTypes;
}
bool IsEnd(ClassID cls) {
    return cls >= kEndBase && cls < kEndBase + kTypes;
}

UID PartnerOf(IDataBase *db, UID item) {
    // A missing item, a deleted one and one without partner data all give kInvalidUID, so callers
    // can pass one answer into the next call and test only the result.
    if (item == kInvalidUID || !db->IsValidUID(item))
        return kInvalidUID;
    InterfacePtr<IPartnerUIDData> partner(
        static_cast<IPartnerUIDData *>(db->Instantiate(item, IPartnerUIDData::kDefaultIID)));
    return partner ? partner->Get() : kInvalidUID;
}

// The owned items after the pasted text, as parallel lists from which entries go together.
struct Following {
    std::vector<UID> uids;
    std::vector<ClassID> classes;
    int32_t Find(ClassID cls) const {
        for (size_t i = 0; i < classes.size(); ++i) {
            if (classes[i] == cls)
                return static_cast<int32_t>(i);
        }
        return -1;
    }
    // Both lists lose the same index, so that uids[i] and classes[i] still describe one item.
    // Indices found earlier that lie behind i are out of date afterwards, and i must not be the -1
    // of a failed Find.
    void Remove(int32_t i) {
        uids.erase(uids.begin() + i);
        classes.erase(classes.begin() + i);
    }
};

// Works on the range from m_p, where the paste began, to m_e, right behind it: position 100 and
// length 20 give 100 and 120. The strand is a borrowed pointer, which the caller must keep alive
// until Run returns.
class MarkRepair {
public:
    MarkRepair(IOwnedItemRuns *strand, const UIDRef &story, int32_t position, int32_t length, Following following)
        : m_strand(strand), m_story(story), m_db(story.GetDataBase()), m_p(position), m_e(position + length),
          m_following(std::move(following)) {}

    void Run(const OwnedItemList &pasted) {
        for (const OwnedItemInfo &item : pasted) {
            if (!IsStart(item.cls) && !IsEnd(item.cls))
                continue;
            if (Nest(item))
                Pair(item, pasted);
        }
    }

private:
    UIDRef Ref(UID uid) const { return UIDRef(m_db, uid); }
    UIDRef None() const { return UIDRef(m_db, kInvalidUID); }
    bool Held(UID uid) const { return m_strand->GetIndexOf(uid) >= 0; }

    // False when the pasted item and its pasted partner were discarded (the paste landed inside a
    // mark of the same type, and marks of one type do not nest) or when a change failed.
    bool Nest(const OwnedItemInfo &item) {
        const bool end = IsEnd(item.cls);
        const ClassID type = end ? item.cls - kEndBase : item.cls - kStartBase;
        const ClassID endClass = kEndBase + type;
        const ClassID startClass = kStartBase + type;
        const int32_t f = m_following.Find(endClass);
        if (f < 0)
            return true;
        const int32_t s = m_following.Find(startClass);
        // The paste lies inside a mark only if the first item of this type behind it is an end.
        // For type 3, a following start and then end give s = 0 and f = 1, so the paste is
        // outside; an end and then a start give f = 0 and s = 1, so it is inside.
        if (s >= 0 && s < f)
            return true;
        const UID following = m_following.uids[static_cast<size_t>(f)];
        const int32_t at = m_strand->GetIndexOf(endClass, following, end ? f : m_e);
        if (at == m_e) {
            // The existing end was pushed behind the pasted text: it goes back to where the paste began.
            // When either change fails, nothing more is changed for this pasted item.
            if (InMarkTextCmdUtils::InsertItem(m_story, m_e, endClass, None(), false) != 0 ||
                InMarkTextCmdUtils::InsertItem(m_story, m_p, endClass, Ref(following), false) != 0)
                return false;
            // The end now stands before the pasted text. Left in the list, it would make later
            // pasted items of this type look as if they were still inside the mark.
            m_following.Remove(f);
            return true;
        }
        const ClassID otherClass = end ? startClass : endClass;
        const UID partner = PartnerOf(m_db, item.uid);
        // From here each step runs only while rc is 0, so a failure stops the chain but leaves the
        // earlier steps done. The partner is dealt with first, then the item itself: its link is
        // cleared, a replacement goes in at its position, and the copy is deleted last.
        int32_t rc = 0;
        if (partner != kInvalidUID) {
            if (PartnerOf(m_db, partner) != kInvalidUID)
                rc = InMarkTextCmdUtils::SetPartner(Ref(partner), None(), false);
            if (rc == 0 && !Held(partner))
                rc = InMarkTextCmdUtils::InsertItem(m_story, m_p, otherClass, None(), false);
            if (rc == 0)
                rc = InMarkTextCmdUtils::DeleteItem(Ref(partner));
        }
        if (rc == 0)
            rc = InMarkTextCmdUtils::SetPartner(Ref(item.uid), None(), false);
        if (rc == 0)
            rc = InMarkTextCmdUtils::InsertItem(m_story, item.position, item.cls, None(), false);
        if (rc == 0)
            ZTDiscard(InMarkTextCmdUtils::DeleteItem(Ref(item.uid)),
                      "the copy is replaced; an item not deleted stays in the text");
        // False even when each step worked: the pasted item has been replaced, so Pair must not go
        // on with its old UID.
        return false;
    }

    void Pair(const OwnedItemInfo &item, const OwnedItemList &pasted) {
        // The pasted list was read before the repair began, so Nest may since have deleted this
        // item as the partner of an earlier one.
        if (!m_db->IsValidUID(item.uid))
            return;
        const UID partner = PartnerOf(m_db, item.uid);
        if (IsEnd(item.cls)) {
            // A start copy that is not in the text goes where the paste began.
            if (partner != kInvalidUID && PartnerOf(m_db, partner) != kInvalidUID && !Held(partner))
                ZTDiscard(
                    InMarkTextCmdUtils::InsertItem(m_story, m_p, item.cls - kEndBase + kStartBase, Ref(partner), false),
                    "a start not put back leaves the end without its partner, as pasted");
            // An end without a partner is left alone here; the search made for an unpaired start
            // may still pick it.
            return;
        }
        const ClassID endClass = item.cls - kStartBase + kEndBase;
        if (partner == kInvalidUID) {
            // The nearest unpaired end of the type at or after it; the first on equal distance.
            const OwnedItemInfo *best = nullptr;
            for (const OwnedItemInfo &other : pasted) {
                if (other.cls != endClass || other.position < item.position || !m_db->IsValidUID(other.uid) ||
                    PartnerOf(m_db, other.uid) != kInvalidUID)
                    continue;
                // For a start at 105 and free ends at 118 and 110, the distances 13 and 5 select
                // the end at 110.
                if (!best || other.position - item.position < best->position - item.position)
                    best = &other;
                // Distance 0 cannot be beaten, and best is set by now because the first candidate
                // fills it.
                if (best->position == item.position)
                    break;
            }
            // Each side stores its own partner, so a pair takes two calls; the second is made only
            // if the first worked.
            if (best && InMarkTextCmdUtils::SetPartner(Ref(item.uid), Ref(best->uid), false) == 0)
                ZTDiscard(InMarkTextCmdUtils::SetPartner(Ref(best->uid), Ref(item.uid), false),
                          "one side of the pair is set; the other not set leaves the pair as pasted");
            return;
        }
        // An end copy that is not in the text goes right after the pasted text.
        if (PartnerOf(m_db, partner) != kInvalidUID && !Held(partner))
            ZTDiscard(InMarkTextCmdUtils::InsertItem(m_story, m_e, endClass, Ref(partner), false),
                      "an end not put back leaves the start without its partner, as pasted");
    }

    IOwnedItemRuns *m_strand;
    UIDRef m_story;
    IDataBase *m_db;
    int32_t m_p;
    int32_t m_e;
    Following m_following;
};

} // namespace in_text_post_process

void InTextPostProcess::AfterTextPaste(IStoryTextStore *model, int32_t position, const PasteData &data, int32_t) {
    if (!model)
        return;
    InterfacePtr<IOwnedItemRuns> strand(
        static_cast<IOwnedItemRuns *>(model->QueryStrand(hostid::kClass_208, IOwnedItemRuns::kDefaultIID)));
    const UIDRef story = ::GetUIDRef(model);
    if (!strand || !story.GetDataBase())
        return;
    const int32_t end = position + data.length;
    OwnedItemList pasted;
    strand->GetOwnedItems(position, data.length, pasted);
    Following following;
    if (!pasted.empty()) {
        int32_t start = 0, span = 0;
        model->GetThreadRange(position, start, span);
        OwnedItemList after;
        // Reads the rest of the thread behind the paste: with position 100, length 20 and a thread
        // that starts at 0 and spans 500, it begins at 120 and covers 380.
        strand->GetOwnedItems(end, start + span - end, after);
        for (const OwnedItemInfo &o : after) {
            following.uids.push_back(o.uid);
            following.classes.push_back(o.cls);
        }
    }
    // The repair comes before the tests below, so the marks are handled even for a paste that is
    // not announced.
    MarkRepair(strand.get(), story, position, data.length, std::move(following)).Run(pasted);

    // Pastes into the session's own database and box copies are not announced.
    InterfacePtr<ISessionDatabaseSource> session(GetExecutionContextSession(), ISessionDatabaseSource::kDefaultIID);
    if ((session && session->GetDataBase() == story.GetDataBase()) || InTextProcessContext::IsBoxCopyPending())
        return;
    const InTextProcessContext context(model);
    if (!context.HasFrames())
        return;
    for (int32_t i = 0; i < InTextProcessContext::CountReceivers(); ++i)
        InTextProcessContext::ReceiverAt(i)->OnPutText(context.Document(), context.Frames(), context.Story(), position,
                                                       data.length);
    // A second loop, so that each receiver has had OnPutText before the first one gets
    // OnTextPasted.
    for (int32_t i = 0; i < InTextProcessContext::CountReceivers(); ++i)
        InTextProcessContext::ReceiverAt(i)->OnTextPasted(context.Document(), context.Frames(), context.Story(),
                                                          position, data.length);
}
