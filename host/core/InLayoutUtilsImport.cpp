// Importing a file into a graphic frame: by the host's import command, or through its import
// service when that fails.
#include "host/core/InLayoutUtils.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayObjUtils.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxErrors.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_layout_utils_import {

// The file as the host's URI; false when the file utilities cannot make one.
bool ToURI(const IDFile &file, URI &uri) {
    InterfacePtr<IFileUriRoutines> files(
        static_cast<IFileUriRoutines *>(UtilsBoss::QueryUtils(IFileUriRoutines::kDefaultIID)));
    // FileToURI reports success as 0, so the comparison turns that into true. Without the utility
    // the answer is false and uri must not be used.
    return files && files->FileToURI(file, uri) == 0;
}

// Deletes an imported item that could not go where it belongs, so that none is left orphaned.
void DeleteImported(const UIDRef &item) {
    UIDList items(item.GetDataBase());
    // A UID only means something within its database, so the list is bound to the item's own
    // database before the UID goes in.
    items.Append(item.GetUID());
    (void)InLayoutUtils::ProcessItemList(items);
}

} // namespace in_layout_utils_import

// Runs the host's import command, then moves the item it made into the frame. Returns 0 on
// success, else the code of the command or of the insertion, or IMAGEUPDATE_INVALID_LINK when
// there is no URI, no command or no resulting item. The optional item is nulled first and filled
// only at the end, so after a failure it holds no stale reference.
int32_t InLayoutUtils::ImportFile(const UIDRef &frame, const IDFile &file, UIDRef *item) {
    namespace ili = in_layout_utils_import;
    if (item)
        *item = UIDRef(nullptr, kInvalidUID);
    URI uri;
    if (!ili::ToURI(file, uri))
        return InErr::IMAGEUPDATE_INVALID_LINK;
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_7304));
    InterfacePtr<ILinkSourceCmdData> data(
        cmd ? static_cast<ILinkSourceCmdData *>(QueryHostInterface(cmd.get(), ILinkSourceCmdData::kDefaultIID))
            : nullptr);
    if (!cmd || !data)
        return InErr::IMAGEUPDATE_INVALID_LINK;
    // The command gets only the database and the URI, not the frame; this is why the item has to
    // be inserted into the frame afterwards.
    data->Set(frame.GetDataBase(), uri, 1, 0, 0, 0, kInvalidUID);
    if (const int32_t result = InCmdRunner::Process(cmd.get(), 0))
        return result;
    const UIDList &made = cmd->GetItemListReference(0);
    // At(0) may only be read from a list that has entries, so an empty one becomes a null
    // reference, which the existence test below turns into the link error.
    const UIDRef imported = made.IsEmpty() ? UIDRef(nullptr, kInvalidUID) : UIDRef(made.GetDataBase(), made.At(0));
    if (!UIDRefExists(imported))
        return InErr::IMAGEUPDATE_INVALID_LINK;
    // An item that cannot go into the frame is no success: it is removed again and the cause told.
    if (const int32_t result = InLayObjUtils::InsertIntoParent(frame, imported, -1)) {
        ili::DeleteImported(imported);
        return result;
    }
    if (item)
        *item = imported;
    return 0;
}

// Places the file through the import service instead of a command. The result is 0, PLACEIMAGE
// when the service would not take the file, or UNKNOWN_ERROR when the URI or the final check
// fails; only UNKNOWN_ERROR is logged here. The optional item stays null unless the result is 0.
int32_t InLayoutUtils::ImportImage(const UIDRef &frame, const IDFile &file, UIDRef *item) {
    namespace ili = in_layout_utils_import;
    if (item)
        *item = UIDRef(nullptr, kInvalidUID);
    // Tells the log which stage failed: 1 while the URI is being made, 2 from then on. A file
    // without a URI thus logs "ImportImage: Precondition 1 failed", a failed final check the same
    // with 2.
    int32_t precondition = 1;
    int32_t result = InErr::UNKNOWN_ERROR;
    UIDRef placed(nullptr, kInvalidUID);
    IDataBase *db = frame.GetDataBase();
    URI uri;
    if (ili::ToURI(file, uri)) {
        precondition = 2;
        // Assumed until PlaceImport succeeds, so a missing service, a missing registry and a
        // refused file all end with this code.
        result = IxErr::PLACEIMAGE;
        InterfacePtr<IImportRoutines> service(
            static_cast<IImportRoutines *>(UtilsBoss::QueryUtils(IImportRoutines::kDefaultIID)));
        HostInterfacePtr<ILinkSourceRegistry> registry(
            db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), ILinkSourceRegistry::kDefaultIID) : nullptr);
        int16_t format = 0;
        int32_t second = 0;
        UIDList items(db);
        // PrepareImport fills format and second, which the next two calls need: second leads to
        // the registry's reference, format goes on to PlaceImport.
        if (service && registry && service->PrepareImport(uri, db, 0, 1, 1, 1, format, second) == 0) {
            const int32_t reference = registry->GetReference(second);
            // A reference of 0 counts as none, and nothing is placed with it.
            if (reference != 0 && service->PlaceImport(db, frame.GetUID(), reference, format, items) == 0) {
                result = 0;
                if (!items.IsEmpty())
                    placed = UIDRef(db, items.At(0));
                if (registry->NeedsCheck() && service->CheckImport(registry.Get(), 1) != 0)
                    result = InErr::UNKNOWN_ERROR;
            }
        }
        // The host's own words on a file it would not import: one it cannot read, a damaged image.
        if (result == IxErr::PLACEIMAGE && ErrorUtils::PMGetGlobalErrorCode() != kSuccess) {
            if (SubErrHand *handler = SubErrHand::GetInstance())
                handler->SetErrorText(
                    ZTWideToString(ZTWString(ErrorUtils::PMGetGlobalErrorString().GrabUTF16Buffer()), ZTCodePageMerged),
                    result);
            // The error has been passed on as text, so the global code is cleared; left set, it
            // would be taken for a failure of whatever the host does next.
            ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        }
    }
    if (result == 0) {
        HostInterfacePtr<IPageItemTree> hierarchy(InstantiateInterface(frame, IPageItemTree::kDefaultIID));
        UID child = kInvalidUID;
        // The frame's first child wins over the item the service reported. Only when the frame is
        // still empty is the reported item inserted, so one that already sits there is not
        // inserted twice.
        if (hierarchy && hierarchy->GetChildCount() > 0)
            hierarchy->GetChildUID(child, 0);
        if (child != kInvalidUID) {
            placed = UIDRef(db, child);
        } else if (UIDRefExists(placed)) {
            (void)InLayObjUtils::InsertIntoParent(frame, placed, -1);
        }
        if (item)
            *item = placed;
    } else if (result == InErr::UNKNOWN_ERROR) {
        ZTString detail;
        detail.Format("ImportImage: Precondition %ld failed", static_cast<long>(precondition));
        if (SubErrHand *handler = SubErrHand::GetInstance()) {
            // The message alone, before the detail joins the code.
            ZTString line;
            handler->GetMessage(result, line, nullptr);
            // Set after GetMessage, so that the detail appears once in the logged line, behind the
            // colon, and not also within the message.
            handler->SetErrorText(detail, result);
            line.Append(": ");
            line.Append(detail);
            handler->WriteLogA(line);
        }
    }
    return result;
}
