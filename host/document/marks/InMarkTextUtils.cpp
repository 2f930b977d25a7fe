#include "host/document/marks/InMarkTextUtils.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/core/IInSingleStorageData.h"
#include "host/core/InCmdRunner.h"
#include "ix/objects/InErrors.h"
#include "host/core/InLimitUtils.h"
#include "host/core/InMarkTextCmdUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/marks/InMarkPaint.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/storage/IxStorageData.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ICommandSequence.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace in_mark_text_utils {

ClassID StartClass(int32_t type) {
    return hostid::kClass_AD1A0 + static_cast<ClassID>(type);
}
ClassID EndClass(int32_t type) {
    return hostid::kClass_AD1BE + static_cast<ClassID>(type);
}

// The story's text model and its owned-item strand; both null when either is missing.
struct Story {
    explicit Story(const IxUIDRef &handle) : ref(IxUIDRefToUIDRef(handle)) {
        IDataBase *db = ref.GetDataBase();
        if (!db || ref.GetUID() == kInvalidUID)
            return;
        model = InterfacePtr<IStoryTextStore>(
            static_cast<IStoryTextStore *>(db->Instantiate(ref.GetUID(), IStoryTextStore::kDefaultIID)));
        if (model)
            strand = InterfacePtr<IOwnedItemRuns>(
                static_cast<IOwnedItemRuns *>(model->QueryStrand(hostid::kClass_208, IOwnedItemRuns::kDefaultIID)));
        if (!strand)
            model = InterfacePtr<IStoryTextStore>();
    }
    bool Ok() const { return static_cast<bool>(strand); }

    // The item's text index; -1 outside any text or when it has no owned-item interface.
    int32_t IndexOf(UID uid) const {
        if (uid == kInvalidUID)
            return -1;
        InterfacePtr<IOwnedItem> item(
            static_cast<IOwnedItem *>(ref.GetDataBase()->Instantiate(uid, IOwnedItem::kDefaultIID)));
        return item ? item->GetTextIndex() : -1;
    }
    // The text index of the item's partner; -1 when it has none.
    int32_t PartnerIndexOf(UID uid) const {
        InterfacePtr<IPartnerUIDData> partner(
            static_cast<IPartnerUIDData *>(ref.GetDataBase()->Instantiate(uid, IPartnerUIDData::kDefaultIID)));
        return partner ? IndexOf(partner->Get()) : -1;
    }

    UIDRef ref;
    InterfacePtr<IStoryTextStore> model;
    InterfacePtr<IOwnedItemRuns> strand;
};

struct Found {
    int32_t start = 0;
    int32_t end = 0;
    bool found = false;
};

// From a start item at list index i with text index s: the last end item after it whose partner
// began before it and encloses the position, until an end item of a mark from s on.
bool ScanEnds(const Story &story, const OwnedItemList &items, size_t i, int32_t s, int32_t position, ClassID endClass,
              Found &out) {
    bool any = false;
    for (size_t j = i + 1; j < items.size(); ++j) {
        if (items[j].cls != endClass || items[j].position <= position)
            continue;
        const int32_t e = story.IndexOf(items[j].uid);
        if (e == -1)
            continue;
        const int32_t ps = story.PartnerIndexOf(items[j].uid);
        if (ps == -1)
            continue;
        if (ps >= s)
            break;
        if (ps <= e && ps <= position && position <= e) {
            out = {ps, e, true};
            any = true;
        }
    }
    return any;
}

// One thread's search from the position to the thread's end; next: the first mark at or after it,
// else only one enclosing it.
Found SearchThread(const Story &story, int32_t position, int32_t threadStart, int32_t threadLength, int32_t type,
                   bool next) {
    const ClassID startClass = StartClass(type), endClass = EndClass(type);
    const int32_t last = threadStart + threadLength - 1;
    OwnedItemList items;
    story.strand->GetOwnedItems(position, threadStart + threadLength - position, items);
    Found out;
    for (size_t i = 0; i < items.size() && !out.found; ++i) {
        const OwnedItemInfo &item = items[i];
        if (item.cls == startClass && item.position >= position) {
            const int32_t s = story.IndexOf(item.uid);
            if (s == -1 || ScanEnds(story, items, i, s, position, endClass, out))
                continue;
            const int32_t e2 = story.PartnerIndexOf(item.uid);
            if (e2 != -1 && s <= e2 && (next || (s <= position && position <= e2)))
                out = {s, e2, true};
        } else if (item.cls == endClass &&
                   (item.position > position || (!next && item.position == position && position == last))) {
            const int32_t e = story.IndexOf(item.uid);
            const int32_t ps = story.PartnerIndexOf(item.uid);
            if (e != -1 && ps != -1 && ps <= e && ps <= position && position <= e)
                out = {ps, e, true};
            else if (next && e != -1 && ps != -1 && ps <= e)
                out = {ps, e, true};
        }
    }
    return out;
}

// Reads the record from the start item at the found start; 0 when the item has no mark data.
int32_t ReadRecord(const Story &story, int32_t start, IxStorageData &mark, int32_t *error) {
    const UID uid = story.strand->GetItemAt(start, StartClass(mark.GetType()));
    if (uid == kInvalidUID)
        return 0;
    InterfacePtr<IInSingleStorageData> data(static_cast<IInSingleStorageData *>(
        story.ref.GetDataBase()->Instantiate(uid, IInSingleStorageData::kDefaultIID)));
    if (!data)
        return 0;
    ZTBuffer buffer;
    data->CopyTo(buffer);
    mark.GetBuffer() = buffer;
    const int32_t rc = mark.Read();
    if (error)
        *error = rc;
    return 1;
}

// Runs the plug-in's create command over the range with the data.
int32_t RunCreate(const UIDRef &story, int32_t start, int32_t length, int32_t type, const ZTBuffer &data) {
    ICommand *command = CmdUtils::CreateCommand(hostid::kClass_AD105);
    if (!command)
        return InErr::COMMAND_FAILED;
    int32_t rc = InErr::COMMAND_FAILED;
    {
        InterfacePtr<IInSingleStorageData> bytes(command, IInSingleStorageData::kDefaultIID);
        InterfacePtr<ITextSpanValue> range(command, ITextSpanValue::kDefaultIID);
        InterfacePtr<IInt32Value> kind(command, IInt32Value::kDefaultIID);
        if (bytes && range && kind) {
            bytes->Set(data);
            range->Set(start, start + length, 0);
            kind->Set(type);
            command->SetItemList(UIDList(story));
            rc = InCmdRunner::Process(command, 0);
        }
    }
    command->Release();
    return rc;
}

// Runs the steps as one undo step; a failing step rolls back what the others changed.
template <class Steps> int32_t InSequence(Steps &&steps) {
    ICommandSequence *sequence = CmdUtils::BeginAbortableCmdSeq();
    const int32_t rc = steps();
    if (sequence) {
        if (rc == 0)
            ZTDiscard(CmdUtils::EndCommandSequence(sequence),
                      "the marks are in; closing the undo step changes none of them");
        else
            CmdUtils::AbortCommandSequence(sequence);
    }
    return rc;
}

// Holds the text limits off while it lives, then puts the flag back.
class NoTextLimit {
public:
    NoTextLimit() : m_scope(1) { InLimitUtils::IgnoreTextLimit::SetIgnore(1); }

private:
    InLimitUtils::IgnoreTextLimit m_scope;
};

} // namespace in_mark_text_utils

using namespace in_mark_text_utils;

int32_t InMarkTextUtils::FindMarkAt(const IxUIDRef &handle, int32_t position, int32_t &start, int32_t &length,
                                    int32_t type, int32_t &threadLast) {
    const Story story(handle);
    if (!story.Ok())
        return 0;
    int32_t threadStart = 0, threadLength = 0;
    story.model->GetThreadRange(position, threadStart, threadLength);
    threadLast = threadStart + threadLength - 1;
    const Found found = SearchThread(story, position, threadStart, threadLength, type, false);
    start = found.found ? found.start : 0;
    length = found.found ? found.end - found.start : 0;
    return found.found ? 1 : 0;
}

int32_t InMarkTextUtils::FindNextMark(const IxUIDRef &handle, int32_t position, int32_t &start, int32_t &length,
                                      int32_t type) {
    const Story story(handle);
    if (!story.Ok())
        return 0;
    const int32_t total = story.model->TotalLength();
    while (position < total) {
        int32_t threadStart = 0, threadLength = 0;
        story.model->GetThreadRange(position, threadStart, threadLength);
        if (threadLength <= 0)
            return 0;
        const Found found = SearchThread(story, position, threadStart, threadLength, type, true);
        if (found.found) {
            start = found.start;
            length = found.end - found.start;
            return 1;
        }
        position = threadStart + threadLength;
    }
    return 0;
}

int32_t InMarkTextUtils::GetMarkAt(const IxUIDRef &handle, int32_t position, int32_t &start, int32_t &length,
                                   IxStorageData &mark, int32_t *error) {
    mark.MakeFresh();
    const Story story(handle);
    if (!story.Ok())
        return 0;
    int32_t s = 0, l = 0, last = 0;
    const bool found =
        FindMarkAt(handle, position, s, l, mark.GetType(), last) != 0 && (position != s + l || position == last);
    start = found ? s : 0;
    length = found ? l : 0;
    return found ? ReadRecord(story, s, mark, error) : 0;
}

int32_t InMarkTextUtils::GetNextMark(const IxUIDRef &handle, int32_t position, int32_t &start, int32_t &length,
                                     IxStorageData &mark, int32_t *error) {
    mark.MakeFresh();
    int32_t s = 0, l = 0;
    if (!FindNextMark(handle, position, s, l, mark.GetType()))
        return 0;
    start = s;
    length = l;
    return ReadRecord(Story(handle), s, mark, error);
}

int32_t InMarkTextUtils::SetMark(const IxUIDRef &handle, int32_t start, int32_t length, IxStorageData &mark) {
    const Story story(handle);
    if (story.Ok()) {
        int32_t spanStart = 0, spanLength = 0;
        story.model->GetThreadRange(start, spanStart, spanLength);
        if (start + length > spanStart + spanLength) {
            const int32_t cut = spanStart + spanLength - start - 1;
            // Nothing of the range is left before the thread's last character: say so rather than
            // report a mark that was never made.
            if (cut < 1 && length >= 1 && !mark.IsDefault())
                return IxErr::INVALID;
            length = cut;
        }
    }
    if (mark.IsDefault())
        return DeleteMark(handle, start, length, mark.GetType());
    if (const int32_t rc = mark.Write())
        return rc;
    return CreateMark(handle, start, length, mark.GetType(), mark.GetBuffer());
}

int32_t InMarkTextUtils::CreateMark(const IxUIDRef &handle, int32_t start, int32_t length, int32_t type,
                                    const ZTBuffer &data) {
    if (length < 1)
        return 0;
    const NoTextLimit limits;
    const UIDRef story = IxUIDRefToUIDRef(handle);
    int32_t s = 0, l = 0;
    if (!FindNextMark(handle, start, s, l, type) || start >= s + l || s >= start + length)
        return RunCreate(story, start, length, type, data);
    const Story host(handle);
    if (start == s && length == l) {
        // The data command alone is not undoable; in a sequence of its own it is one step.
        const UIDRef item(story.GetDataBase(), host.strand->GetItemAt(s, StartClass(type)));
        return InSequence([&] { return InMarkTextCmdUtils::SetItemData(item, data); });
    }
    const bool sameStart = start == s && length < l;
    if (!sameStart && !(start + length == s + l && length < l))
        return IxErr::MARKOVERLAP;
    // The existing mark keeps the rest of its range: its item at the shared edge moves to the
    // other edge of the new range. The moves undo with the new mark, and go again when it fails.
    const ClassID cls = sameStart ? StartClass(type) : EndClass(type);
    const int32_t from = sameStart ? start : start + length;
    const int32_t to = sameStart ? start + length : start;
    const UIDRef item(story.GetDataBase(), host.strand->GetItemAt(from, cls));
    return InSequence([&] {
        int32_t rc = InMarkTextCmdUtils::InsertItem(story, from, cls, UIDRef(story.GetDataBase(), kInvalidUID), false);
        if (rc == 0)
            rc = InMarkTextCmdUtils::InsertItem(story, to, cls, item, false);
        return rc != 0 ? rc : RunCreate(story, start, length, type, data);
    });
}

int32_t InMarkTextUtils::DeleteMark(const IxUIDRef &handle, int32_t start, int32_t length, int32_t type) {
    const NoTextLimit limits;
    int32_t s = 0, l = 0;
    if (!FindNextMark(handle, start, s, l, type))
        return IxErr::NOMARKOVERLAP;
    // Only a mark the range touches matches, and what goes is that mark, whatever the range.
    const bool overlaps = start < s + l && s < start + length;
    if (overlaps && (start == s || length == l))
        return InMarkTextCmdUtils::DeleteMarkRange(IxUIDRefToUIDRef(handle), s, l, type, false);
    const int32_t end = start + length - 1;
    if ((s <= start && start <= s + l - 1) || (s <= end && end <= s + l - 1))
        return IxErr::MARKOVERLAP;
    return IxErr::NOMARKOVERLAP;
}

void InMarkTextUtils::SetMarkHeightLegacyMode(int32_t flag) {
    IxSettings().markHeightLegacy = flag;
}
