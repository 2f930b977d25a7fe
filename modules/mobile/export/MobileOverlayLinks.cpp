// The element overlay links that the content export makes for elements that have none yet.
#include "modules/mobile/export/MobileExporter.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTTagStream.h"
#include "datamodel/lovData.h"
#include "datamodel/proData.h"
#include "managers/proxies/MultyMediaLinkMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/templates/UniqueName.h"

namespace mobile_overlay_links {

constexpr int16_t kElementOverlay = 170;
constexpr int32_t kElementOverlayName = 0x1090004;
constexpr int32_t kNameLength = 80;

} // namespace mobile_overlay_links

using namespace mobile_overlay_links;

// Creates one overlay link that covers the given box and hands back its key. A missing element key
// or an empty box is no error: the result is 0 and the key stays cleared, so callers tell from the
// key whether a link was made.
int32_t MobileExporter::InsertOverlayLink(const proKeyObj &element, const ZTRealPoint &position, double width,
                                          double height, int16_t pageOffset, lovKeyObj &key) {
    key.Clear();
    // Written as a negated comparison so that NaN is refused together with zero and negative
    // sizes.
    if (element.prokeyi == 0 || !(width > 0) || !(height > 0))
        return 0;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    MultyMediaLinkMgr links(factory);
    LBArray2 names;
    // The names already used by the element's overlay links are needed for the unique name below.
    if (const int32_t rc = links.ListOverlayLinkNames(element, names); rc != 0)
        return rc;
    lovData row;
    row.lovkeyi = 0;
    row.lovprokeyi = element.prokeyi;
    row.lovkavkeyi = element.prokavkeyi;
    row.lovkomkeyi = 0;
    row.lovtyps = kElementOverlay;
    // The element is both the owner of the link and the object it refers to.
    row.lovobjkeyi = element.prokeyi;
    MakeUniqueName(row.lovbezc, names, GetTextById(kElementOverlayName), kNameLength);
    row.lovsnrs = pageOffset;
    // Position and size are stored as fixed-point numbers, not as doubles.
    row.lovpoxi = DoubleToFixed(position.x);
    row.lovpoyi = DoubleToFixed(position.y);
    row.lovwidi = DoubleToFixed(width);
    row.lovheii = DoubleToFixed(height);
    return links.CreateOverlayLink(row, &key);
}
