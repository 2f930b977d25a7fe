/*
 * Brings the placed graphics of a document up to date with their files. The document's link
 * resources are queried, the links of those that are out of date are collected into one list, and
 * a single update call handles the whole list. Returns 0 also when there is nothing to update, and
 * COMMAND_FAILED when the document is unusable or the update does not succeed.
 */
#include "host/core/InErrors.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/LinkResourceQuery.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_layout_utils_output {

constexpr int32_t kLinkOutOfDate = 1;

} // namespace in_layout_utils_output

int32_t InLayoutUtils::UpdateDocumentImages(const IxUIDRef &document) {
    const UIDRef ref = IxUIDRefToUIDRef(document);
    IDataBase *db = ref.GetDataBase();
    if (!db || !db->IsValidUID(ref.GetUID()))
        return InErr::COMMAND_FAILED;
    // Used only as a test: a valid UID whose object lacks this interface is refused.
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
        if (resource && resource->GetStatus() == in_layout_utils_output::kLinkOutOfDate) {
            // One resource can have several links, and each goes into the list: a stale file
            // placed three times adds three entries.
            UIDList linked(db);
            (void)links->GetLinks(resources.At(i), linked, 1);
            for (int32_t k = 0; k < linked.Length(); ++k)
                stale.Append(linked.At(k));
        }
    }
    // Leaves before the update utility is asked for, so a missing utility is an error only when
    // there is work for it.
    if (stale.Length() == 0)
        return 0;
    InterfacePtr<IUtils8C57> update(static_cast<IUtils8C57 *>(UtilsBoss::QueryUtils(IUtils8C57::kDefaultIID)));
    return update && update->UpdateLinks(stale, 1, 1, 1, 1) == 0 ? 0 : InErr::COMMAND_FAILED;
}
