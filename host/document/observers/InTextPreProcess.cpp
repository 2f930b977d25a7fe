/*
 * Puts planned text edits to the layout receivers before the host carries them out. Each method
 * builds an InTextProcessContext, lets MayAsk decide whether the receivers are asked at all, and
 * then asks them in order until one refuses. When nobody is asked, the edit goes ahead as if all
 * had agreed.
 */
#include "host/document/observers/InTextPreProcess.h"

#include "base/core/container/ZTKeyArr.h"
#include "host/document/observers/InTextProcessContext.h"

namespace in_text_pre_process {

// The checks every asking operation makes first.
bool MayAsk(const InTextProcessContext &context, bool boxCopyCounts) {
    // Deletions pass false for boxCopyCounts, so a pending box copy silences the questions about
    // inserts and attributes but not those about deletions.
    if (InTextProcessContext::IsLimitIgnored() || (boxCopyCounts && InTextProcessContext::IsBoxCopyPending()))
        return false;
    return !context.IsDocumentFlagSet() && context.HasFrames();
}

} // namespace in_text_pre_process

using in_text_pre_process::MayAsk;

bool16 InTextPreProcess::BeforeTextDelete(IStoryTextStore *model, int32_t &start, int32_t &length) {
    const InTextProcessContext context(model);
    if (!MayAsk(context, false))
        return 0;
    for (int32_t i = 0; i < InTextProcessContext::CountReceivers(); ++i) {
        if (!InTextProcessContext::ReceiverAt(i)->MayDeleteText(context.Document(), context.Frames(), context.Story(),
                                                                start, length)) {
            length = 0;
            return 1;
        }
    }
    return 0;
}

WideStringConstPtr InTextPreProcess::BeforeTextInsert(IStoryTextStore *model, int32_t &position,
                                                      const WideStringConstPtr &text, int32_t) {
    const InTextProcessContext context(model);
    if (!text || !MayAsk(context, true))
        return WideStringConstPtr();
    const std::u16string &units = text->GetUTF16();
    // The length here counts UTF-16 units, so a surrogate pair adds 2, whereas AfterTextInsert
    // later reports it as 1.
    const ZTWString wide(units.c_str(), static_cast<int32_t>(units.size()));
    for (int32_t i = 0; i < InTextProcessContext::CountReceivers(); ++i) {
        const ZTKeyArr markKinds;
        if (!InTextProcessContext::ReceiverAt(i)->CanInsertText(context.Document(), context.Frames(), context.Story(),
                                                                position, wide, 0, 0, markKinds))
            return WideStringConstPtr(new WideString());
    }
    return WideStringConstPtr();
}

AttributeBossList *InTextPreProcess::ApplyOverridesPreProcess(IStoryTextStore *model, int32_t &start, int32_t &length,
                                                              AttributeBossList *attributes, ClassID &cls) {
    const InTextProcessContext context(model);
    if (MayAsk(context, true)) {
        for (int32_t i = 0; i < InTextProcessContext::CountReceivers(); ++i) {
            IxLayoutEventReceiver *receiver = InTextProcessContext::ReceiverAt(i);
            bool allowed = true;
            // A receiver must accept each frame before it is asked about the attributes. If it
            // refuses the second of three frames, the third is not asked about and
            // MayApplyAttributes is skipped.
            for (int32_t f = 0; allowed && f < context.Frames().GetCount(); ++f)
                allowed = receiver->CanChangeItem(context.Document(), *context.Frames().GetAt(f)) != 0;
            if (allowed)
                allowed = receiver->MayApplyAttributes(context.Document(), context.Frames(), context.Story(), start,
                                                       length) != 0;
            if (!allowed) {
                length = 0;
                return nullptr;
            }
        }
    }
    // Reached when all receivers agreed and also when MayAsk ruled out asking; a refusal has
    // returned before, so the base class does not see that edit.
    return CTextCommandPreProcess::ApplyOverridesPreProcess(model, start, length, attributes, cls);
}
