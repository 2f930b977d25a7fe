// Bringing the links to image files up to date after the files were replaced.
#include "host/document/documents/common/InDocUtils.h"

#include <filesystem>
#include <string>

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "base/io/file/ZTWPath.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/InErrors.h"
#include "host/core/InTextUtils.h"
#include "platform/hostsim/sdk/FileUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/LinkResourceQuery.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

// Each path goes from path text to system file to URI, and the document's links to that URI are
// then updated. The first update that fails ends the loop, so links of earlier paths stay updated
// and later paths are not tried.
int32_t InDocUtils::UpdateImageLinks(const UIDRef &document, const ZTWPathArr &paths) {
    InterfacePtr<IFileUriRoutines> files(
        static_cast<IFileUriRoutines *>(UtilsBoss::QueryUtils(IFileUriRoutines::kDefaultIID)));
    InterfacePtr<ILinkUpdateRoutines> links(
        static_cast<ILinkUpdateRoutines *>(UtilsBoss::QueryUtils(ILinkUpdateRoutines::kDefaultIID)));
    // Without both host utilities no path is tried, and the caller gets 0 just as after a full
    // run.
    if (!files || !links)
        return 0;
    for (int32_t i = 0; i < paths.GetCount(); ++i) {
        const ZTWString text = paths.GetAt(i).GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
        IDFile file;
        FileUtils::PMStringToSysFile(&file, InTextUtils::ToPMString(text));
        URI uri;
        // A path for which no URI can be made is passed over, not reported.
        if (files->FileToURI(file, uri) != 0)
            continue;
        int32_t updated = 0;
        if (links->UpdateLinksByURI(document.GetDataBase(), 0x101, uri, 1, 1, 1, updated) != 0)
            return InErr::IMAGEUPDATE_INVALID_LINK;
    }
    return 0;
}

namespace in_doc_utils_image_links {

// The linked file's path as the detail text of the code.
void LeavePath(const std::string &local, int32_t code) {
    // Without an error handler the text is dropped; the code still reaches the caller through the
    // return value of UpdateAllImageLinks.
    if (SubErrHand *handler = SubErrHand::GetInstance())
        handler->SetErrorText(ZTWideToString(ZTWStringFromUTF8(ZTString(local.c_str())), ZTCodePageMerged), code);
}

// Frames with image slugs update their graphic themselves: those of the scan without group
// expansion that the scan with it does not list.
int32_t UpdateSlugFrames(const UIDRef &ref) {
    const IxUIDRef document = UIDRefToIxUIDRef(ref);
    IxUIDRefList plain;
    IxUIDRefList expanded;
    // Left empty and handed to both scans, so that they cover the same ground and their lists can
    // be compared.
    const IxUIDRefList allSpreads;
    int32_t result = InLayObjUtils::CollectScanItems(document, allSpreads, plain, 0, 0);
    if (result == 0)
        result = InLayObjUtils::CollectScanItems(document, allSpreads, expanded, 1, 0);
    for (int32_t i = 0; result == 0 && i < plain.GetCount(); ++i) {
        const IxUIDRef &item = *plain.GetAt(i);
        // Find gives -1 for an item the list lacks. With A, B and C in plain and A and C in
        // expanded, only B can be refreshed, and only if it is a graphic frame with content.
        if (InLayObjUtils::IsGraphicFrame(item) && InLayObjUtils::HasGraphicContent(item) && expanded.Find(item) == -1)
            result = InLayObjUtils::RefreshImageContent(item);
    }
    return result;
}

} // namespace in_doc_utils_image_links

int32_t InDocUtils::UpdateAllImageLinks(const UIDRef &ref) {
    using namespace in_doc_utils_image_links;
    IDataBase *db = ref.GetDataBase();
    if (!db || !db->IsValidUID(ref.GetUID()))
        return InErr::COMMAND_FAILED;
    InterfacePtr<IDocumentState> data(
        static_cast<IDocumentState *>(db->Instantiate(ref.GetUID(), IDocumentState::kDefaultIID)));
    if (!data)
        return InErr::COMMAND_FAILED;
    // Runs before the link lookups, so a document without link data still gets these frames
    // refreshed. An error here ends the call before any link is touched.
    const int32_t framesResult = UpdateSlugFrames(ref);
    if (framesResult != 0)
        return framesResult;
    InterfacePtr<IDocLinkSources> links(
        static_cast<IDocLinkSources *>(db->Instantiate(ref.GetUID(), IDocLinkSources::kDefaultIID)));
    if (!links)
        return 0; // a document without links has nothing to bring up to date
    UIDList resources(db);
    if (links->QueryResources(LinkResourceQuery(), 0x0101, resources) == 0)
        return 0;
    InterfacePtr<ILinkUpdateRoutines> update(
        static_cast<ILinkUpdateRoutines *>(UtilsBoss::QueryUtils(ILinkUpdateRoutines::kDefaultIID)));
    for (int32_t i = 0; i < resources.Length(); ++i) {
        InterfacePtr<IGraphicFileLink> resource(links->QueryResourceByUID(resources.At(i)));
        // Status 0 is taken as up to date, here and in the test after the update.
        if (!resource || resource->GetStatus() == 0)
            continue;
        UIDList linked(db);
        // A resource without links is passed over before its file is looked for, so a missing file
        // behind it raises no error.
        if (links->GetLinks(resources.At(i), linked, 1) == 0 || linked.Length() == 0)
            continue;
        const std::string local = resource->GetURI().GetPath();
        std::error_code error;
        // With the error_code argument the test does not throw: a path that cannot be examined
        // gives false and counts as missing.
        if (local.empty() || !std::filesystem::is_regular_file(local, error)) {
            LeavePath(local, InErr::MISSING_LINK_FILE);
            return InErr::MISSING_LINK_FILE;
        }
        // The recheck comes before the update. The status read after both decides the outcome,
        // even when the update utility is absent and only the recheck has run.
        links->RecheckResource(resources.At(i), 1);
        if (update)
            ZTDiscard(update->UpdateLinks(linked, 1, 1, 0, 0),
                      "the status read next says whether the link is up to date");
        if (resource->GetStatus() != 0) {
            LeavePath(local, InErr::IMAGEUPDATE_INVALID_LINK);
            return InErr::IMAGEUPDATE_INVALID_LINK;
        }
    }
    return 0;
}
