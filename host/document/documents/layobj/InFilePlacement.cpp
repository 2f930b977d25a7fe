/*
 * Imports a file into a graphic frame and then deletes what the frame showed before. The checks of
 * frame, path, file and current link all come before the import, so a refusal changes nothing. The
 * children are listed before the import, because afterwards old and new content could not be told
 * apart, and they are deleted only once the import has succeeded.
 */
#include "host/document/documents/layobj/InFilePlacement.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTUtf8.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/FileUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/UIDList.h"

#include <cstdio>
#include <string>

namespace in_file_placement {

// What the frame shows now: replaced by the new content once that is in.
UIDList Children(const UIDRef &frame) {
    UIDList children(frame.GetDataBase());
    HostInterfacePtr<IPageItemTree> tree(InstantiateInterface(frame, IPageItemTree::kDefaultIID));
    // A frame that cannot be read as a tree gives an empty list, so nothing is deleted for it
    // later.
    if (!tree)
        return children;
    for (int32_t i = 0; i < tree->GetChildCount(); ++i) {
        UID child = kInvalidUID;
        tree->GetChildUID(child, i);
        if (child != kInvalidUID)
            children.Append(child);
    }
    return children;
}

} // namespace in_file_placement

int32_t InFilePlacement::PlaceFileByPath(const IxUIDRef &frameHandle, const ZTWString &path) {
    const UIDRef frame = IxUIDRefToUIDRef(frameHandle);
    if (!frame.GetDataBase() || InLayoutUtils::IsGraphicFrame(frame) == 0)
        return InErr::UNKNOWN_ERROR;
    if (path.IsEmpty())
        return InErr::IMAGEUPDATE_INVALID_LINK;
    PMString hostPath = InTextUtils::ToPMString(path);
    hostPath.SetTranslatable(false);
    IDFile file;
    if (!FileUtils::PMStringToSysFile(&file, hostPath))
        return InErr::IMAGEUPDATE_INVALID_LINK;
    // A file that is not there leaves the frame as it is.
    std::FILE *probe = std::fopen(file.GetPath().c_str(), "rb");
    // Any failure to open the file for reading counts as not there, so a file without read
    // permission gives the same code.
    if (!probe)
        return ZTErr::FILE_NOTFOUND;
    std::fclose(probe);
    // The file the frame already shows with a current link: nothing to do, and the frame keeps
    // its scale and offset.
    ZTWString linked;
    InLayObjDocUtils::GetImagePath(frameHandle, linked);
    // The paths are compared byte by byte: one that differs only in letter case counts as another
    // file and is imported again.
    if (!linked.IsEmpty() && std::string(ZTWStringToUTF8(linked).GetText()) == file.GetPath() &&
        InLayObjDocUtils::CheckImageLink(frameHandle) == 0)
        return 0;
    const UIDList previous = in_file_placement::Children(frame);
    UIDRef placed(nullptr, kInvalidUID);
    if (const int32_t rc = InLayoutUtils::ImportFile(frame, file, &placed))
        return rc;
    UIDList replaced(frame.GetDataBase());
    // Should the placed item be among the old children, it must be spared, or the deletion would
    // take the new content. With old children 11 and 12 and 12 placed, only 11 goes.
    for (int32_t i = 0; i < previous.Length(); ++i)
        if (previous.At(i) != placed.GetUID())
            replaced.Append(previous.At(i));
    if (!replaced.IsEmpty())
        ZTDiscard(InLayoutUtils::ProcessItemList(replaced), "the deletion always answers 0");
    return 0;
}
