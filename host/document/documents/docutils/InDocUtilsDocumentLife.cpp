// What the documents module asks of a host document's life: a close that waits for the idle
// pump, the converted mark, the host's preparation of an opened document and the release that
// saved a file of its own.
#include "host/core/InCmdRunner.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/FileSystem.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDFile.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_doc_utils_document_life {

UIDRef OpenRootOf(const IxUIDRef &doc) {
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    return db && InDocUtils::IsDocOpen(doc) ? UIDRef(db, db->GetRootUID()) : UIDRef();
}

} // namespace in_doc_utils_document_life

int32_t InDocUtils::ScheduleCloseDocument(const IxUIDRef &doc) {
    const UIDRef root = in_doc_utils_document_life::OpenRootOf(doc);
    InterfacePtr<IDocLifeRoutines> utility(
        static_cast<IDocLifeRoutines *>(UtilsBoss::QueryUtils(IDocLifeRoutines::kDefaultIID)));
    if (!root.GetDataBase() || !utility)
        return InErr::COMMAND_FAILED;
    InterfacePtr<ICommand> close(utility->CreateCloseCommand(root, 0));
    if (!close)
        return InErr::COMMAND_FAILED;
    return InCmdRunner::Schedule(close.get(), 0);
}

int32_t InDocUtils::IsConverted(const IxUIDRef &doc) {
    const UIDRef root = in_doc_utils_document_life::OpenRootOf(doc);
    if (!root.GetDataBase())
        return 0;
    InterfacePtr<IDocumentState> document(
        static_cast<IDocumentState *>(root.GetDataBase()->Instantiate(root.GetUID(), IDocumentState::kDefaultIID)));
    return document && document->IsConverted() ? 1 : 0;
}

int32_t InDocUtils::PrepareDocument(const IxUIDRef &) {
    // The headless host has nothing to prepare in a document it opened.
    return 0;
}

int32_t InDocUtils::GetSavedFileFormat(const ZTWPath &path) {
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    if (text.IsEmpty() ||
        psys::MapToLocalPath(std::u16string(text.GetText(), static_cast<size_t>(text.GetLength())), local) != 0)
        return 0;
    InterfacePtr<ISavedFileRoutines> utility(
        static_cast<ISavedFileRoutines *>(UtilsBoss::QueryUtils(ISavedFileRoutines::kDefaultIID)));
    return utility ? utility->GetSavedFileFormat(IDFile(local)) : 0;
}
