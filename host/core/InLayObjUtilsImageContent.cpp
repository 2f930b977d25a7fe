// The placed graphic of a frame: whether there is one, and removing it where an image slug says
// the plug-in placed it.
#include "host/core/InCmdRunner.h"
#include "host/core/IxCmdSequence.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace in_lay_obj_utils_image_content {

// The frame's first child when it is placed graphic content, else kInvalidUID.
UID GraphicChild(const UIDRef &frame) {
    // A null database, an invalid UID, an item without a tree and one without children all end as
    // kInvalidUID, so the callers below need only one test.
    IDataBase *db = frame.GetDataBase();
    InterfacePtr<IPageItemTree> tree(
        db && frame.GetUID() != kInvalidUID
            ? static_cast<IPageItemTree *>(db->Instantiate(frame.GetUID(), IPageItemTree::kDefaultIID))
            : nullptr);
    if (!tree || tree->GetChildCount() < 1)
        return kInvalidUID;
    UID child = kInvalidUID;
    tree->GetChildUID(child, 0);
    return child != kInvalidUID && InLayoutUtils::IsGraphicClass(db->GetClass(child)) ? child : kInvalidUID;
}

} // namespace in_lay_obj_utils_image_content

int32_t InLayObjUtils::HasGraphicContent(const IxUIDRef &frame) {
    return in_lay_obj_utils_image_content::GraphicChild(IxUIDRefToUIDRef(frame)) != kInvalidUID ? 1 : 0;
}

// Three cases give 0 without running a command: no graphic child, no image slug on the frame, and
// a command that cannot be created. A result of 0 therefore does not show that something was
// refreshed.
int32_t InLayObjUtils::RefreshImageContent(const IxUIDRef &frame) {
    const UIDRef ref = IxUIDRefToUIDRef(frame);
    const UID child = in_lay_obj_utils_image_content::GraphicChild(ref);
    if (child == kInvalidUID)
        return 0;
    IxBldSlug slug;
    if (InSlugUtils::GetSlug(frame, slug) == 0)
        return 0;
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(0x170F));
    if (!command)
        return 0;
    UIDList items(ref.GetDataBase());
    // The command is given the graphic inside the frame, not the frame itself.
    items.Append(child);
    command->SetItemList(items);
    return InCmdRunner::Process(command.get(), 0);
}

int32_t InLayObjUtils::RemoveImage(const IxUIDRef &frame) {
    const UIDRef ref = IxUIDRefToUIDRef(frame);
    const UID child = in_lay_obj_utils_image_content::GraphicChild(ref);
    if (child == kInvalidUID)
        return 0;
    // The list is filled before the sequence begins, so this early return leaves no sequence open.
    IxUIDRefList items;
    if (const int32_t rc = items.Add(UIDRefToIxUIDRef(UIDRef(ref.GetDataBase(), child))))
        return rc;
    // Graphic and slug go together: one undo step brings both back.
    ICommandSequence *sequence = IxCmdSequence::BeginA("Remove image");
    int32_t rc = RemoveItems(items);
    // The slug is looked for first, so a frame without one is not given an empty slug. The
    // temporary IxBldSlug only supplies the type to search for.
    if (rc == 0 && InSlugUtils::FindSlugIndex(frame, IxBldSlug().GetType()) >= 0) {
        IxBldSlug none;
        rc = InSlugUtils::SetSlug(frame, none);
    }
    // Once the sequence is open, both outcomes must close it: End keeps the removal, Abort takes
    // the graphic's removal back too when the slug step fails.
    if (rc == 0)
        IxCmdSequence::End(sequence);
    else
        IxCmdSequence::Abort(sequence);
    return rc;
}

// Three things must hold: the class is kClass_6201, there are no children, and the content kind is
// 0. The class is tested first, so items of other classes never reach the interface lookups.
int32_t InLayObjUtils::IsUnassignedFrame(const IxUIDRef &item) {
    const UIDRef ref = IxUIDRefToUIDRef(item);
    IDataBase *db = ref.GetDataBase();
    if (!db || ref.GetUID() == kInvalidUID || db->GetClass(ref.GetUID()) != hostid::kClass_6201)
        return 0;
    InterfacePtr<IPageItemTree> tree(static_cast<IPageItemTree *>(db->Instantiate(ref.GetUID(), IPageItemTree::kDefaultIID)));
    if (!tree || tree->GetChildCount() != 0)
        return 0;
    InterfacePtr<IFrameContentKind> content(
        static_cast<IFrameContentKind *>(db->Instantiate(ref.GetUID(), IFrameContentKind::kDefaultIID)));
    // Content kind 0: neither text nor graphic chosen yet.
    return content && content->GetContentKind() == 0 ? 1 : 0;
}
