#include "modules/textlimits/ModOverflow.h"

#include "app/contracts/ConfigData.h"
#include "app/core/ModConfigPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/records/KomSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxDocEventManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxOverflowSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "modules/checks/OversetCommands.h"
#include "modules/textlimits/ModOverflowReceivers.h"

#include <new>

ModOverflow::ModOverflow() : ModVeskLayoutBase(kModuleId) {}

ModOverflow::~ModOverflow() = default;

int32_t ModOverflow::Init() {
    // The receivers of the module's rows in its module.list, in their order.
    return CreateListedReceivers();
}

int32_t ModOverflow::ReadConfiguration() {
    if (const int32_t rc = ReadShowBoxes())
        IxErrorAlert(rc);
    return 0;
}

int32_t ModOverflow::ReadShowBoxes() {
    ModConfigPtr config;
    if (const ConfigData *data = config ? config->GetConfigData() : nullptr)
        showBoxes = data->ShowBoxes;
    return 0;
}

int32_t ModOverflow::DeleteOverflowFrames(const IxUIDRef &document) {
    // Without overflow frames no command runs, so a save leaves no empty step to undo.
    IxUIDRefList overflow;
    if (const int32_t rc = CollectOverflowFrames(document, overflow))
        return rc;
    if (overflow.GetCount() == 0)
        return 0;
    auto *command = new (std::nothrow) CmdHideOverflow();
    if (!command)
        return ZTErr::ALLOCERR;
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

bool ModOverflow::IsOverflowFrame(const IxUIDRef &item) {
    IxOverflowSlug marker;
    return IxSlugUtils::GetSlug(item, marker) == 1;
}

int32_t ModOverflow::AddOverflowFrame(const IxUIDRef &document, const IxUIDRef &frame) {
    KomSlug component;
    if (IxSlugUtils::GetSlug(frame, component) != 1)
        return 0;
    IxLayObjInfo page;
    if (const int32_t rc = IxPageUtils::GetItemPageInfo(frame, 0, page, 0))
        return rc;
    ZTRealRect bounds;
    if (const int32_t rc = IxLayObjUtils::GetPasteboardBounds(frame, bounds))
        return rc;
    // An empty text frame of the frame's size: the text reaches it through the thread, so the
    // frame's own story is not carried along (the host refuses a second placement of it).
    IxBox box;
    if (const int32_t rc = box.SetShape(ZTRealRect(0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top), 1, 1))
        return rc;
    IxOverflowSlug overflow(1);
    if (const int32_t rc = box.SetSlug(overflow))
        return rc;
    if (const int32_t rc = box.SetSlug(component))
        return rc;
    IxUIDRef made;
    if (const int32_t rc = IxLayObjUtils::PutBox(document, box, 0, page.GetPageNum(),
                                                 ZTRealPoint(bounds.right + kGap, bounds.top), &made))
        return rc;
    if (made.IsNull())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = IxTextUtils::LinkFrames(frame, made))
        return rc;
    IxUIDRefList items;
    if (const int32_t rc = items.Add(made))
        return rc;
    return IxDocUtils::RefreshDocumentOfItems(items);
}

int32_t ModOverflow::OnSelectionChanged(const IxUIDRef &document) {
    if (!showBoxes)
        return 0;
    int32_t hasSlug = 0, overset = 0;
    IxUIDRef last;
    IxUIDRefList selection;
    // One text frame, and none of the selection's page items passing the host's selection test:
    // the text in the frame is what is selected.
    if (IxLayoutUtils::GetSelection(&selection, 0) == 1 && selection.GetCount() == 1 &&
        IxLayObjUtils::IsTextFrame(*selection.GetAt(0)) && IxDocUtils::GetSelectedItems() == 0) {
        IxTextUtils::GetLastFrame(last, *selection.GetAt(0));
        if (last.IsNull())
            last = *selection.GetAt(0);
        hasSlug = HasOverflowSlug(last) ? 1 : 0;
        if (!hasSlug)
            overset = IxTextUtils::GetOverflowState(last, nullptr) ? 1 : 0;
    }
    int32_t rc = 0;
    if (overflowShown == 1 && overflowShown != hasSlug)
        rc = DeleteOverflowFrames(document);
    // A frame of no component gets none, so nothing is counted as shown for it.
    KomSlug component;
    if (rc == 0 && overset && IxSlugUtils::GetSlug(last, component) == 1) {
        rc = AddOverflowFrame(document, last);
        hasSlug = 1;
    }
    overflowShown = hasSlug;
    return rc;
}

ModVeskLayoutBase *MakeModOverflow() {
    return new (std::nothrow) ModOverflow();
}
