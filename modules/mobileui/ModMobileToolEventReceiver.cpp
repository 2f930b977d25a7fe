/*
 * Ties the host's overlay tool to the creation of overlay links. PrepareTool runs before the drag,
 * shapes the box and notes the current element; ToolItemCreated runs after it and has the module
 * make a link from the frame. They share m_drawnFor, which PrepareTool resets before anything
 * else, so an element from an earlier drag cannot reach a later frame.
 */
#include "modules/mobileui/ModMobileToolEventReceiver.h"

#include "app/core/ModContextPtr.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvfData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "modules/mobileui/ModMobileUI.h"
#include "modules/mobile/export/OverlayCommands.h"

namespace mobile_tools {

constexpr int32_t kLayerName = 14;
constexpr double kTemplateSize = 20;

} // namespace mobile_tools

int32_t ModMobileToolEventReceiver::RegisterTools() {
    if (const int32_t rc = AddTool(kTool, kIcon, GetTextById(kNameText), kToolFlags, kToolGroup))
        IxErrorAlert(rc);
    return 0;
}

int32_t ModMobileToolEventReceiver::PrepareTool(int32_t toolNumber, IxBox &box) {
    (void)toolNumber;
    m_drawnFor = proKeyObj();
    // Emptied before the tests below, so that a frame drawn where overlays do not apply gets none
    // of their look.
    if (const int32_t rc = box.Clear())
        return rc;
    IxUIDRef front;
    dvfKeyObj file;
    // A file key of 0 means that the document is no database document. The order matters: the key
    // is read from front, which must have been filled first.
    if (!m_module || !m_module->IsMobileEnabled() || !IxDocUtils::GetFrontDocument(front) ||
        !ReadDvfKeyFromDokSlug(front, file) || file.dvfkeyi == 0)
        return 0;
    IxUIDRefList selected;
    if (IxDocUtils::GetSelectedItems(selected) == 0 && selected.GetCount() > 0)
        return 0;
    // Without a usable layer the host's default one takes the frame.
    ZTWString layer;
    if (overlay_frames::ChooseLayer(front, layer))
        if (const int32_t rc = box.SetString(mobile_tools::kLayerName, layer))
            return rc;
    if (ModContextPtr context; context)
        context->GetSingleProduct(m_drawnFor);
    return overlay_frames::ShapeFrame(box, mobile_tools::kTemplateSize, mobile_tools::kTemplateSize);
}

void ModMobileToolEventReceiver::ToolItemCreated(const IxUIDRef &doc, int32_t toolNumber, const IxUIDRef &item) {
    if (!m_module || toolNumber != kTool || !m_module->IsMobileEnabled())
        return;
    proKeyObj element;
    if (ModContextPtr context; context)
        context->GetSingleProduct(element);
    // Selecting the drawn frame emptied the current elements; the one of the drag's start holds.
    if (element.prokeyi == 0)
        element = m_drawnFor;
    // Used up before the link is made, so the kept key is gone whatever the outcome.
    m_drawnFor = proKeyObj();
    if (const int32_t rc = m_module->CreateOverlayLinkFromFrame(doc, element, overlay_frames::kElementOverlay, item))
        IxErrorAlert(rc);
}
