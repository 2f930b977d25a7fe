/*
 * Points the link of a placed image at another file and has the host update from it. The file is
 * opened for reading before the link is touched, and the link's former path and stamp are kept so
 * that a failed update can put them back. All failures return the same invalid-link error.
 */
#include "host/core/InLayObjUtils.h"

#include <cstdio>
#include <string>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/FileUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

int32_t InLayObjUtils::RelinkImage(const IxUIDRef &frameHandle, const ZTWString &path) {
    const UIDRef frame = IxUIDRefToUIDRef(frameHandle);
    IDataBase *db = frame.GetDataBase();
    if (!db || path.IsEmpty())
        return InErr::IMAGEUPDATE_INVALID_LINK;
    HostInterfacePtr<IHost8C41> manager(InstantiateInterface(UIDRef(db, db->GetRootUID()), IHost8C41::kDefaultIID));
    HostInterfacePtr<IUtils8C4D> files(static_cast<IUtils8C4D *>(UtilsBoss::QueryUtils(IUtils8C4D::kDefaultIID)));
    // The UID is valid only if both manager and files were obtained, which is why the next line
    // may use manager without a test of its own.
    const UID linkUID = manager && files ? files->GetLinkUID(frame) : kInvalidUID;
    HostInterfacePtr<IHost7F1155> link(linkUID != kInvalidUID ? manager->QueryResourceByUID(linkUID) : nullptr);
    HostInterfacePtr<IUtils8C57> updater(static_cast<IUtils8C57 *>(UtilsBoss::QueryUtils(IUtils8C57::kDefaultIID)));
    if (!link || !updater)
        return InErr::IMAGEUPDATE_INVALID_LINK;
    PMString hostPath = InTextUtils::ToPMString(path);
    // A path is data, not interface text, and must not go through string translation.
    hostPath.SetTranslatable(false);
    IDFile file;
    FileUtils::PMStringToSysFile(&file, hostPath);
    // Opened only to see that the file exists and can be read; no content is used.
    std::FILE *probe = std::fopen(file.GetPath().c_str(), "rb");
    if (!probe)
        return InErr::IMAGEUPDATE_INVALID_LINK;
    std::fclose(probe);
    // Both must be read before SetLink replaces them, as the way back below depends on them.
    const PMString before = link->GetLinkPath();
    const int64_t stamp = link->GetLinkStamp();
    // A stamp no file has: the update takes the new file's state.
    const ZTWString local = ZTWStringFromUTF8(ZTString(file.GetPath().c_str()));
    // The link gets the path as the file object spells it, not the caller's text.
    PMString linked = InTextUtils::ToPMString(local);
    linked.SetTranslatable(false);
    link->SetLink(linked, -1);
    UID updated = kInvalidUID;
    if (updater->UpdateLink(UIDRef(db, linkUID), 1, 1, updated) != 0) {
        link->SetLink(before, stamp);
        return InErr::IMAGEUPDATE_INVALID_LINK;
    }
    return 0;
}
