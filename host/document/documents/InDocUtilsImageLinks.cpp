// Bringing the links to image files up to date after the files were replaced.
#include "host/document/documents/InDocUtils.h"

#include "base/io/file/ZTWPath.h"
#include "host/core/InErrors.h"
#include "host/core/InTextUtils.h"
#include "platform/hostsim/sdk/FileUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/LinkResourceQuery.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

int32_t InDocUtils::UpdateImageLinks(const UIDRef &document, const ZTWPathArr &paths) {
    constexpr int32_t kInvalidLink = 0x9000F;
    InterfacePtr<IUtils16204> files(static_cast<IUtils16204 *>(UtilsBoss::QueryUtils(IUtils16204::kDefaultIID)));
    InterfacePtr<IUtils8C57> links(static_cast<IUtils8C57 *>(UtilsBoss::QueryUtils(IUtils8C57::kDefaultIID)));
    for (int32_t i = 0; i < paths.GetCount(); ++i) {
        const ZTWString text = paths.GetAt(i).GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
        IDFile file;
        FileUtils::PMStringToSysFile(&file, InTextUtils::ToPMString(text));
        URI uri;
        if (!files || files->FileToURI(file, uri) != 0)
            continue;
        int32_t updated = 0;
        if (!links || links->UpdateLinksByURI(document.GetDataBase(), 0x101, uri, 1, 1, 1, updated) != 0)
            return kInvalidLink;
    }
    return 0;
}

namespace in_doc_utils_image_links {

constexpr int32_t kLinkOutOfDate = 1;

} // namespace in_doc_utils_image_links

int32_t InDocUtils::UpdateAllImageLinks(const UIDRef &ref) {
    IDataBase *db = ref.GetDataBase();
    if (!db || !db->IsValidUID(ref.GetUID()))
        return InErr::COMMAND_FAILED;
    InterfacePtr<IHostE02> data(static_cast<IHostE02 *>(db->Instantiate(ref.GetUID(), IHostE02::kDefaultIID)));
    if (!data)
        return InErr::COMMAND_FAILED;
    InterfacePtr<IHost8C41> links(static_cast<IHost8C41 *>(db->Instantiate(ref.GetUID(), IHost8C41::kDefaultIID)));
    if (!links)
        return 0; // a document without links has nothing to bring up to date
    UIDList resources(db);
    (void)links->QueryResources(LinkResourceQuery(), 0x0101, resources);
    // The graphics whose file changed since they were placed; a missing file stays as it is.
    UIDList stale(db);
    for (int32_t i = 0; i < resources.Length(); ++i) {
        InterfacePtr<IHost7F1155> resource(links->QueryResourceByUID(resources.At(i)));
        if (resource && resource->GetStatus() == in_doc_utils_image_links::kLinkOutOfDate) {
            UIDList linked(db);
            (void)links->GetLinks(resources.At(i), linked, 1);
            for (int32_t k = 0; k < linked.Length(); ++k)
                stale.Append(linked.At(k));
        }
    }
    if (stale.Length() == 0)
        return 0;
    InterfacePtr<IUtils8C57> update(static_cast<IUtils8C57 *>(UtilsBoss::QueryUtils(IUtils8C57::kDefaultIID)));
    return update && update->UpdateLinks(stale, 1, 1, 1, 1) == 0 ? 0 : InErr::COMMAND_FAILED;
}
