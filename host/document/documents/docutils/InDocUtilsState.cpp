// The document's state value and the routines behind the framework's document facades.
#include "host/document/documents/common/InDocUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

int32_t InDocUtils::GetFrontDocState(const IxUIDRef &doc) {
    IxUIDRef document = doc;
    if (document.IsNull() && !GetFrontDocument(document))
        return 0;
    IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
    if (!db)
        return 0;
    HostInterfacePtr<IDocumentState> data(QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID));
    return data ? data->GetDocState() : 0;
}

IxDocHostRoutines InDocHostRoutines() {
    IxDocHostRoutines routines{};
    routines.printWithDocumentSettings = &InDocUtils::PrintWithDocumentSettings;
    routines.printWithServiceSettings = &InDocUtils::PrintWithServiceSettings;
    routines.isPrinting = &InDocUtils::IsPrinting;
    routines.isOutputRunning = &InDocUtils::IsOutputRunning;
    routines.writePostScriptFile = &InDocUtils::WritePostScriptFile;
    routines.savedFileFormat = &InDocUtils::GetSavedFileFormat;
    return routines;
}
