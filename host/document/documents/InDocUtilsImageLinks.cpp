// Bringing the links to image files up to date after the files were replaced.
#include "host/document/documents/InDocUtils.h"

#include "base/io/file/ZTWPath.h"
#include "host/core/InTextUtils.h"
#include "platform/hostsim/sdk/FileUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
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
