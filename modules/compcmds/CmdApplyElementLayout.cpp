#include "modules/compcmds/CmdApplyElementLayout.h"

#include "app/contracts/IModComp.h"
#include "app/core/MessageIds.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/core/PageGeometry.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/RasterLayoutMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

namespace cmd_apply_element_layout {

constexpr int32_t kTextId = 0x43;
constexpr int32_t kNumber = 7;

} // namespace cmd_apply_element_layout

CmdApplyElementLayout::CmdApplyElementLayout(IModuleApp *app)
    : CompCommand(app, cmd_apply_element_layout::kTextId, cmd_apply_element_layout::kNumber) {
    m_element.Clear();
    m_layout.Clear();
}

int32_t CmdApplyElementLayout::MoveToPosition(const IxUIDRef &target) {
    if (!m_document)
        return VESKNGERR_DOK_NOTFOUND;
    int32_t firstPage = 0, lastPage = 0;
    m_document->GetPageRange(firstPage, lastPage);
    IxLayObjInfo place;
    if (const int32_t rc = IxLayObjUtils::PlaceAtPoint(target, m_position, place))
        return rc;
    // The position on its page: the page's origin taken off.
    int32_t pageNumber = 0;
    ZTRealPoint origin;
    if (const int32_t rc = PageGeometry::AddPageOrigin(ZTRealPoint(0, 0), place.GetPage(), pageNumber, origin))
        return rc;
    const double x = m_position.x - origin.x, y = m_position.y - origin.y;
    ClientElementMgr elements(GetFactory());
    ZTObjArr keys;
    if (const int32_t rc = elements.SelectElements(
            ElementSelector(m_element.prokeyi, m_applyGlobal ? 0 : m_element.prokavkeyi), keys, 0))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        Element *element = elements.FindElement(*static_cast<const proKeyObj *>(keys.GetAt(i)), 0);
        if (!element)
            continue;
        const int32_t offset = firstPage + place.GetPageNum() - element->GetData().prosnei - 1;
        element->SetPosition(x, y, static_cast<int16_t>(offset));
    }
    return 0;
}

int32_t CmdApplyElementLayout::UpdateFields(const IxUIDRef &target) {
    ModFieldPtr fields;
    // Without the fields module there is nothing to update, as for any absent module.
    if (!fields || !m_document)
        return 0;
    return fields->UpdateAllFields(target, *m_document, m_document->GetTemplate(), 0, 0x7FFFFFFF, m_progress);
}

int32_t CmdApplyElementLayout::ApplyOnce(int32_t pass, int32_t &overset) {
    const IxUIDRef target = GetTarget();
    DataModelFactory *factory = GetFactory();
    const int32_t addMissing = pass == 0 ? 1 : 0;
    const bool elementDocument = m_document && m_document->IsElementDocument();
    Element *element = nullptr;
    int16_t placedState = 0;
    int32_t layoutKey = 0;
    if (elementDocument) {
        element = ClientElementMgr(factory).FindElement(m_element, 0);
        if (element) {
            placedState = element->GetData().propfgs;
            layoutKey = element->GetData().prorafkeyi;
        }
    }
    RasterLayoutMgr layouts(factory);
    int32_t rc = 0;
    if (elementDocument)
        rc = layouts.ApplyElementLayout(m_document->GetVgbKey(), m_element, m_layout, m_applyGlobal, addMissing);
    else if (m_document)
        rc = layouts.ApplyElementLayoutInDocument(m_document->GetDokKey(), m_element, m_layout, m_applyGlobal,
                                                  addMissing);
    else
        rc = VESKNGERR_DOK_NOTFOUND;
    if (rc)
        return rc;
    // An element document keeps its element as it was: the layout only moves its components.
    if (element) {
        element->SetPfg(placedState);
        if (const int32_t set = element->SetRasterField(layoutKey))
            return set;
    }
    ModCompPtr components;
    if (components) {
        int32_t counted = 0;
        const bool count = pass == 0 && m_resolveOverflow;
        rc = components->UpdateElementComponents(target, *m_document, m_element, m_assetFilter, m_noOrderCheck,
                                                 count ? &counted : nullptr);
        if (rc)
            return rc;
        // Only the first pass resolves and counts; the later ones run on its count.
        if (count)
            overset = counted;
    }
    // Without relations between its components a layout applied again would change nothing.
    if (overset > 0 && !RasterMgr(factory).HasComponentRelations(m_layout, 0))
        overset = 0;
    return UpdateFields(target);
}

int32_t CmdApplyElementLayout::Do() {
    m_passes = 0;
    const IxUIDRef target = GetTarget();
    // A drop position that cannot be taken ends the command before anything is asked.
    if (m_positionGiven)
        if (const int32_t moved = MoveToPosition(target))
            return moved;
    int32_t rc = 0;
    for (int32_t overset = 0; rc == 0 && (m_passes == 0 || overset > 0) && m_passes < kMaxPasses;) {
        rc = ApplyOnce(m_passes, overset);
        ++m_passes;
    }
    IxDocUtils::RefreshDocumentB(target);
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kElementsChanged, 1, ZTWString()),
              "the messages only ask the palettes to refresh");
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kPlacedComponentsChanged, 1, ZTWString()),
              "the messages only ask the palettes to refresh");
    return rc;
}
