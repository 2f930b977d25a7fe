/*
 * Finds the link behind a page item and either points it at another file or reports its path,
 * name, status and number. The three methods share one route: the handle becomes a UIDRef,
 * DocLinks turns that into a link UID, and the link's interface is queried from it. The database
 * must be checked before DocLinks is built. RelinkImage alone changes the document, and it puts
 * the old link data back when the update fails.
 */
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"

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

namespace in_lay_obj_doc_relink {

// A document's link sources and the link files' routines, to find an item's link.
struct DocLinks {
    // Dereferences db at once to reach the document's root object, so db must not be null.
    explicit DocLinks(IDataBase *db)
        : manager(InstantiateInterface(UIDRef(db, db->GetRootUID()), IDocLinkSources::kDefaultIID)),
          files(static_cast<ILinkFileRoutines *>(UtilsBoss::QueryUtils(ILinkFileRoutines::kDefaultIID))) {}
    // kInvalidUID when the item has no link or a routine is missing.
    UID LinkOf(const UIDRef &item) const { return manager && files ? files->GetLinkUID(item) : kInvalidUID; }
    // The caller's reference, null for kInvalidUID.
    IGraphicFileLink *Query(UID link) const {
        // manager is used without a test: a valid UID from LinkOf implies that it exists. Pass
        // only such UIDs or kInvalidUID.
        return link != kInvalidUID ? manager->QueryResourceByUID(link) : nullptr;
    }

    HostInterfacePtr<IDocLinkSources> manager;
    HostInterfacePtr<ILinkFileRoutines> files;
};

} // namespace in_lay_obj_doc_relink

using namespace in_lay_obj_doc_relink;

int32_t InLayObjDocUtils::RelinkImage(const IxUIDRef &frameHandle, const ZTWString &path) {
    const UIDRef frame = IxUIDRefToUIDRef(frameHandle);
    IDataBase *db = frame.GetDataBase();
    if (!db || path.IsEmpty())
        return InErr::IMAGEUPDATE_INVALID_LINK;
    const DocLinks links(db);
    const UID linkUID = links.LinkOf(frame);
    HostInterfacePtr<IGraphicFileLink> link(links.Query(linkUID));
    HostInterfacePtr<ILinkUpdateRoutines> updater(
        static_cast<ILinkUpdateRoutines *>(UtilsBoss::QueryUtils(ILinkUpdateRoutines::kDefaultIID)));
    if (!link || !updater)
        return InErr::IMAGEUPDATE_INVALID_LINK;
    PMString hostPath = InTextUtils::ToPMString(path);
    hostPath.SetTranslatable(false);
    IDFile file;
    FileUtils::PMStringToSysFile(&file, hostPath);
    // Opening the file proves that it exists and can be read before the link is touched.
    std::FILE *probe = std::fopen(file.GetPath().c_str(), "rb");
    if (!probe)
        return InErr::IMAGEUPDATE_INVALID_LINK;
    std::fclose(probe);
    // Path and stamp are saved before SetLink overwrites them; the failure branch needs both.
    const PMString before = link->GetLinkPath();
    const int64_t stamp = link->GetLinkStamp();
    // A stamp no file has: the update takes the new file's state.
    const ZTWString local = ZTWStringFromUTF8(ZTString(file.GetPath().c_str()));
    PMString linked = InTextUtils::ToPMString(local);
    linked.SetTranslatable(false);
    link->SetLink(linked, -1);
    UID updated = kInvalidUID;
    // A failed update would leave the link naming a file that was never taken in, so the old path
    // and stamp are restored.
    if (updater->UpdateLink(UIDRef(db, linkUID), 1, 1, updated) != 0) {
        link->SetLink(before, stamp);
        return InErr::IMAGEUPDATE_INVALID_LINK;
    }
    return 0;
}

int32_t InLayObjDocUtils::GetLinkedFilePath(const IxUIDRef &frameHandle, ZTWString &path) {
    path = ZTWString();
    const UIDRef frame = IxUIDRefToUIDRef(frameHandle);
    IDataBase *db = frame.GetDataBase();
    if (!db)
        return InErr::IMAGEUPDATE_INVALID_LINK;
    const DocLinks links(db);
    const UID linkUID = links.LinkOf(frame);
    HostInterfacePtr<IGraphicFileLink> link(links.Query(linkUID));
    if (!link)
        return InErr::IMAGEUPDATE_INVALID_LINK;
    path = InTextUtils::ToWString(link->GetLinkPath());
    // A link with an empty path counts as a failure, so 0 always comes with a usable string.
    return path.IsEmpty() ? InErr::IMAGEUPDATE_INVALID_LINK : 0;
}

int32_t InLayObjDocUtils::GetLinkInfo(const IxUIDRef &itemHandle, int32_t option, ZTWString &name, int32_t &status,
                                      int32_t &number) {
    name = ZTWString();
    status = 0;
    number = 0;
    const UIDRef item = IxUIDRefToUIDRef(itemHandle);
    IDataBase *db = item.GetDataBase();
    if (!db)
        return InErr::IMAGEUPDATE_INVALID_LINK;
    const DocLinks links(db);
    UID linkUID = item.GetUID() != kInvalidUID ? links.LinkOf(item) : kInvalidUID;
    // Unless option is 1, a link counts only when it is the item itself. For item 210 with link
    // 305, option 1 reports 305 and option 0 reports nothing.
    if (option != 1 && linkUID != item.GetUID())
        linkUID = kInvalidUID;
    HostInterfacePtr<IGraphicFileLink> link(links.Query(linkUID));
    // Having no link is a normal answer here: 0 with the cleared outputs, unlike a missing
    // database.
    if (!link)
        return 0;
    const ZTWString path = InTextUtils::ToWString(link->GetLinkPath());
    // Steps back to just after the last slash. "/a/b.tif" has length 8; start stops at 3 and the
    // name is "b.tif". Without a slash it reaches 0 and the whole path is the name.
    int32_t start = path.GetLength();
    while (start > 0 && path.GetAt(start - 1) != u'/')
        --start;
    name = path.Mid(start, path.GetLength() - start);
    status = link->GetStatus();
    number = static_cast<int32_t>(linkUID);
    return 0;
}
