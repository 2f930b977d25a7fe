#include "modules/compcmds/CmdApplyPageLayout.h"

#include "app/contracts/IModComp.h"
#include "app/contracts/IModFeaturePoint.h"
#include "app/core/MessageIds.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModFeaturePointPtr.h"
#include "app/core/ModFieldPtr.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/RasterLayoutMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

namespace cmd_apply_page_layout {

constexpr int32_t kTextId = 0x44;
constexpr int32_t kNumber = 8;
constexpr int16_t kFeaturePointEdition = 9;

} // namespace cmd_apply_page_layout

CmdApplyPageLayout::CmdApplyPageLayout(IModuleApp *app)
    : CompCommand(app, cmd_apply_page_layout::kTextId, cmd_apply_page_layout::kNumber) {}

int32_t CmdApplyPageLayout::Do() {
    if (!m_document)
        return VESKNGERR_DOK_NOTFOUND;
    const IxUIDRef target = GetTarget();
    if (const int32_t rc = RasterLayoutMgr(GetFactory())
                               .ApplyPageLayout(m_document->GetDokKey(), m_forceElementLayouts, m_applyGlobal, 1))
        return rc;
    ModCompPtr components;
    if (components)
        if (const int32_t rc = components->UpdateAllComponents(target, *m_document, 1))
            return rc;
    ModFieldPtr fields;
    if (fields)
        if (const int32_t rc =
                fields->UpdateAllFields(target, *m_document, m_document->GetTemplate(), 0, 0x7FFFFFFF, m_progress))
            return rc;
    // The edition with feature points has them rebuilt from the articles the layout now shows.
    if (CentralConfig(GetFactory()).IsCustomer(cmd_apply_page_layout::kFeaturePointEdition))
        if (ModFeaturePointPtr points; points)
            if (const int32_t rc = points->RunUpdateFeaturePoints(target))
                return rc;
    IxDocUtils::RefreshDocumentB(target);
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kPlacedComponentsChanged, 1, ZTWString()),
              "the message only asks the palettes to refresh");
    return 0;
}
