// The placed graphic of a frame: whether there is one, and removing it where an image slug says
// the plug-in placed it.
#include "host/core/InCmdRunner.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/storage/IxBldSlug.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace in_lay_obj_utils_image_content {

// The frame's first child when it is placed graphic content, else kInvalidUID.
UID GraphicChild(const UIDRef &frame) {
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
    items.Append(child);
    command->SetItemList(items);
    return InCmdRunner::Process(command.get(), 0);
}
