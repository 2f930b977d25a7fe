#include "host/document/observers/InTextPostProcess.h"

#include "host/core/IInMultyStorageItem.h"
#include "host/core/InCmdRunner.h"
#include "host/document/observers/InTextProcessContext.h"
#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace in_text_post_process {

const InFactory<InTextPostProcess, ITextCommandPostProcess> gFactory(hostid::kImpl_AD062, "InTextPostProcess");

// Characters, a surrogate pair counting once.
int32_t CountChars(const std::u16string &units) {
    int32_t n = 0;
    for (size_t i = 0; i < units.size(); ++i, ++n) {
        if (units[i] >= 0xD800 && units[i] <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF)
            ++i;
    }
    return n;
}

// The tables anchored wholly inside [start, start + length) lose their records.
void DeleteTableRecords(IHost202 *model, const UIDRef &story, int32_t start, int32_t length) {
    InterfacePtr<IHostB62D> tables(model, IHostB62D::kDefaultIID);
    IDataBase *db = story.GetDataBase();
    for (int32_t i = 0; tables && i < tables->GetTableCount(); ++i) {
        UID table = kInvalidUID;
        tables->GetTableUID(table, i);
        ICommand *command = nullptr;
        {
            InterfacePtr<IHostB64F> anchor(static_cast<IHostB64F *>(db->Instantiate(table, IHostB64F::kDefaultIID)));
            if (!anchor)
                continue;
            const RangeData range = anchor->GetTextRange();
            if (range.Start() < start || range.End() >= start + length)
                continue;
            InterfacePtr<IInMultyStorageItem> item(
                static_cast<IInMultyStorageItem *>(db->Instantiate(table, IInMultyStorageItem::kDefaultIID)));
            command = item ? item->CreateDelAllCmd() : nullptr;
        }
        if (command) {
            (void)InCmdRunner::Process(command, 0);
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
        InterfacePtr<IHost1015> range(command, IHost1015::kDefaultIID);
        InterfacePtr<IHost1006> frames(command, IHost1006::kDefaultIID);
        if (!range || !frames) {
            command->Release();
            return;
        }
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

void InTextPostProcess::AfterTextInsert(IHost202 *model, int32_t position, const WideStringConstPtr &text, int32_t) {
    const InTextProcessContext context(model);
    if (!text || InTextProcessContext::IsBoxCopyPending() || context.IsDocumentFlagSet() || !context.HasFrames())
        return;
    const int32_t length = CountChars(text->GetUTF16());
    for (int32_t i = 0; i < InTextProcessContext::CountReceivers(); ++i)
        InTextProcessContext::ReceiverAt(i)->OnPutText(context.Document(), context.Frames(), context.Story(), position,
                                                       length);
}

void InTextPostProcess::AfterTextDelete(IHost202 *model, int32_t start, int32_t length) {
    const InTextProcessContext context(model);
    if (!context.HasStory() || context.IsDocumentFlagSet())
        return;
    if (!InTextProcessContext::IsLimitIgnored())
        DeleteTableRecords(model, context.StoryRef(), start, length);
    PostTextDeleted(context.StoryRef(), start, length);
}
