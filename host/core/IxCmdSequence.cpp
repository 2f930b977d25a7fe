#include "base/core/misc/ZTDiscard.h"
#include "host/core/IxCmdSequence.h"
#include "ix/core/IxTexts.h"

#include "base/core/string/ZTCodePage.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxErrors.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ICommandSequence.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

#include <utility>

namespace ix_cmd_sequence {

int32_t depth = 0;
uint8_t updateDeferred = 0;
ICommandSequence *globalSequence = nullptr;

void Refresh(IDataBase *document) {
    if (!document)
        return;
    InterfacePtr<IWorkspaceRefresher> workspace(GetExecutionContextSession(), IWorkspaceRefresher::kDefaultIID);
    if (workspace)
        workspace->RefreshDocument(document);
}

ICommandSequence *BeginNamed(const PMString &name) {
    ICommandSequence *sequence = CmdUtils::BeginAbortableCmdSeq();
    ++depth;
    if (sequence)
        sequence->SetName(name);
    return sequence;
}

// The front document's database (utility 0x1D03E op 4), null without documents.
IDataBase *FrontDocument() {
    InterfacePtr<ILayoutViewRoutines> utils(
        static_cast<ILayoutViewRoutines *>(UtilsBoss::QueryUtils(ILayoutViewRoutines::kDefaultIID)));
    return utils ? utils->GetFrontDocument() : nullptr;
}

void Close(ICommandSequence *sequence, bool abort) {
    if (sequence) {
        if (abort)
            CmdUtils::AbortCommandSequence(sequence);
        else
            ZTDiscard(CmdUtils::EndCommandSequence(sequence),
                      "closing the undo step at scope exit has no one to report to");
    }
    if (depth > 0)
        --depth;
    if (depth == 0 && updateDeferred) {
        updateDeferred = 0;
        Refresh(FrontDocument());
    }
}

} // namespace ix_cmd_sequence

int32_t IxCmdSequence::IsOpen() {
    return ix_cmd_sequence::depth > 0 ? 1 : 0;
}

ICommandSequence *IxCmdSequence::Begin(const ZTWString &name) {
    PMString text(std::u16string_view(name.IsEmpty() ? u"?" : name.GetText()), PMString::kNoTranslate);
    return ix_cmd_sequence::BeginNamed(text);
}

ICommandSequence *IxCmdSequence::BeginA(const char *name) {
    const ZTWString wide = ZTStringToWide(name ? name : "?", ZTCodePageMerged);
    return Begin(wide);
}

void IxCmdSequence::End(ICommandSequence *sequence) {
    ix_cmd_sequence::Close(sequence, false);
}

void IxCmdSequence::Abort(ICommandSequence *sequence) {
    ix_cmd_sequence::Close(sequence, true);
}

int32_t IxCmdSequence::BeginGlobal(const ZTWString &name) {
    if (IsOpen())
        return IxErr::COMMAND_SEQUENCE_PENDING;
    ix_cmd_sequence::globalSequence = Begin(name);
    if (ix_cmd_sequence::globalSequence)
        return 0;
    // Nothing was opened, and no EndGlobal will follow to close the count again.
    --ix_cmd_sequence::depth;
    return IxErr::COMMAND_SEQUENCE_FAILED;
}

void IxCmdSequence::EndGlobal() {
    if (ix_cmd_sequence::globalSequence)
        End(std::exchange(ix_cmd_sequence::globalSequence, nullptr));
}

void IxCmdSequence::AbortGlobal() {
    if (ix_cmd_sequence::globalSequence)
        Abort(std::exchange(ix_cmd_sequence::globalSequence, nullptr));
}

void IxCmdSequence::RequestUpdate(const IxUIDRef &document) {
    if (IsOpen()) {
        ix_cmd_sequence::updateDeferred = 1;
        return;
    }
    ix_cmd_sequence::Refresh(IxUIDRefToUIDRef(document).GetDataBase());
}
