#include "modules/compcmds/CmdSetElemSize.h"

#include "app/core/MessageIds.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

#include <algorithm>

namespace cmd_set_elem_size {

constexpr int32_t kTextId = 0x1B;
constexpr int32_t kNumber = 32;
// Above every page number: the first component always starts the extent.
constexpr int32_t kNoPage = 32767;

} // namespace cmd_set_elem_size

CmdSetElemSize::CmdSetElemSize(IModuleApp *app)
    : CompCommand(app, cmd_set_elem_size::kTextId, cmd_set_elem_size::kNumber) {}

int32_t CmdSetElemSize::ComputeElementBounds(const IxUIDRef &target, const Document &document, const Element &element,
                                             ZTRealRect &bounds) {
    bounds = ZTRealRect();
    int32_t first = 0, last = 0;
    document.GetPageRange(first, last);
    const int32_t elementPage = element.GetData().prosnei;
    ZTObjArr keys;
    if (const int32_t rc = element.LoadComponents(keys))
        return rc;
    IxUIDRef firstPage;
    const double pageWidth = IxPageUtils::GetPageWidth(IxUIDRefUtils::GetRelatedOne(firstPage, target, 0));
    const int32_t pageCount = IxPageUtils::GetPageCount(target);
    const kavKeyObj variant(document.GetKavKeyValue());
    ClientComponentMgr components(document.GetFactory());
    int32_t lowest = cmd_set_elem_size::kNoPage;
    IxUIDRef current;
    bool any = false;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const komKeyObj &key = static_cast<const komKeyObj &>(*keys.GetAt(i));
        const LComponent *component = components.FindComponent(key, 0);
        if (!component || component->IsKindOneUnlinked() || !document.FindInVariantFiles(key, &variant))
            continue;
        double x = 0, y = 0, width = 0, height = 0;
        int16_t offset = 0;
        component->GetPosition(x, y, offset);
        component->GetSize(width, height);
        const int32_t page = std::clamp(elementPage + offset - first + 1, 1, std::max(pageCount, 1));
        IxUIDRef pageItem, spread;
        ZTDiscard(IxPageUtils::GetSpreadOfPage(spread, IxUIDRefUtils::GetRelatedOne(pageItem, target, page - 1)),
                  "a page without spread counts as a spread of its own");
        const double left = offset * pageWidth + x;
        const ZTRealRect rect(left, y, left + width, y + height);
        if (!(spread == current) && page < lowest) {
            // A lower page on another spread starts the extent again there.
            bounds = rect;
            current = spread;
            lowest = page;
        } else {
            lowest = std::min(lowest, page);
            bounds = any ? ZTRealRect(std::min(bounds.left, rect.left), std::min(bounds.top, rect.top),
                                      std::max(bounds.right, rect.right), std::max(bounds.bottom, rect.bottom))
                         : rect;
        }
        any = true;
    }
    return 0;
}

int32_t CmdSetElemSize::SetElemSize() {
    DataModelFactory *factory = GetFactory();
    Document *document = factory ? DocumentMgr(factory).FindDocument(m_file) : nullptr;
    if (!document)
        return VESKNGERR_DVF_NOTFOUND;
    Element *element = ClientElementMgr(factory).FindElement(m_element, 0);
    if (!element)
        return VESKNGERR_PRO_NOTFOUND;
    ZTRealRect bounds;
    if (const int32_t rc = ComputeElementBounds(GetTarget(), *document, *element, bounds))
        return rc;
    return element->SetSize(bounds.right - bounds.left, bounds.bottom - bounds.top);
}

int32_t CmdSetElemSize::Do() {
    const int32_t rc = SetElemSize();
    if (rc == 0)
        ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kElementsChanged, 1, ZTWString()),
                  "the message only asks the palettes to refresh; the size is stored");
    return rc;
}
