/*
 * Gives the framework's utilities access to the open command sequence, which IxCmdSequence keeps,
 * and to a document's modified mark and undo history. Ending, aborting and refreshing are passed
 * straight on; the other two first look up host interfaces through the document's database.
 */
#include "host/core/InCmdSeqUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InUIDRefConvert.h"
#include "host/core/IxCmdSequence.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "base/core/object/ZTErrors.h"

// The command path keeps the sequence; these are its entries for the framework's utilities.
void InCmdSeqUtils::EndSequence() {
    IxCmdSequence::EndGlobal();
}

void InCmdSeqUtils::AbortSequence() {
    IxCmdSequence::AbortGlobal();
}

void InCmdSeqUtils::DocumentChanged(const IxUIDRef &document) {
    IxCmdSequence::RequestUpdate(document);
}

void InCmdSeqUtils::NotifyDocumentChanged(const IxUIDRef &document) {
    // The document state sits on the database's root object. Without a database or that interface,
    // the document is neither marked nor refreshed.
    IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
    HostInterfacePtr<IDocumentState> state(db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID)
                                              : nullptr);
    if (!state)
        return;
    // The mark is set before the refresh is requested, so a refresh done at once already finds the
    // document modified.
    state->SetModified(1);
    IxCmdSequence::RequestUpdate(document);
}

int32_t InCmdSeqUtils::ClearUndoHistory(const IxUIDRef &document) {
    // No database means no history to drop, which is success; a missing session or command
    // processor is an error.
    IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
    if (!db)
        return 0;
    InterfacePtr<ISession> session(GetExecutionContextSession(), ISession::kDefaultIID);
    InterfacePtr<ICommandProcessor> processor(session ? session->QueryCommandProcessor() : nullptr);
    if (!processor)
        return ZTErr::ALLOCERR;
    processor->ClearHistory(db);
    return 0;
}
