// The component-area module's document run on a host document and the placement order after it.
#include "modules/sections/zereder/ModZereder.h"

#include "app/core/ModDokuPtr.h"
#include "app/core/PageGeometry.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/proData.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/domain/components/AreaPageRange.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/sections/zereder/ElePlacementMgrElements.h"
#include "modules/sections/zereder/ElePlacementOrder.h"
#include "modules/sections/zereder/ZerederCalc.h"
#include "modules/sections/zereder/ZerederElementMgrSource.h"

#include <memory>
#include <new>
#include <vector>

namespace mod_zereder_document {

// Serves twice: for a missing key and for a value outside 1 to 100.
constexpr int16_t kDefaultThreshold = 25;

// The element numbers of the document's variant file, each once, in the manager's order.
int32_t CollectElementKeys(const Document &dbDocument, ZTKeyArr &keys) {
    ZTObjArr elements;
    if (const int32_t rc = dbDocument.LoadElements(elements); rc != 0)
        return rc;
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const int32_t prokeyi = static_cast<const proKeyObj &>(*elements.GetAt(i)).prokeyi;
        // A negative result of Find means that the key is not in the list yet. Without this test
        // an element that occurs in several rows would be numbered more than once.
        if (keys.Find(prokeyi) < 0)
            if (const int32_t rc = keys.Add(prokeyi); rc != 0)
                return rc;
    }
    return 0;
}

} // namespace mod_zereder_document

using namespace mod_zereder_document;

// Prepares a ZerederCalc with the module's settings, lists the spreads with their page counts and
// leaves the run itself to CalculateAndStore, to which it passes two callbacks. A missing
// application or factory ends like a document without database context: with 0 and nothing done.
int32_t ModZereder::ZerederDocument(const IxUIDRef &document) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    Document *dbDocument = factory ? GetDocDbContext(factory, document) : nullptr;
    if (!dbDocument)
        return 0;
    AreaPageRange range;
    range.mode = m_calculationMode;
    range.pageBased = m_pageBased;
    // On another template than its catalogue document's the components measure no page range.
    if (m_calculationMode == 0 && m_pageBased && dbDocument->GetVariantFile() &&
        dbDocument->VariantMatchesTemplate()) {
        // The two keys are read from the configuration at this point, not taken from the members
        // that ReadSettings filled, so a change since the login counts here.
        ZTWConfig *central = nullptr;
        if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0)
            return rc;
        int32_t fromComponents = 0;
        int16_t threshold = kDefaultThreshold;
        if (central) {
            central->SetSectionA("Elements", 0);
            ZTDiscard(central->GetBool("SetPageRangeFromComponents", fromComponents, 0), "a missing key is off");
            ZTDiscard(central->GetShort("PercentThresholdComponentWidth", threshold, kDefaultThreshold),
                      "a missing key gives 25");
        }
        // 0 and 101 both become 25, while 1 and 100 are accepted.
        if (threshold < 1 || threshold > 100)
            threshold = kDefaultThreshold;
        // The step needs both the switch and the document module; if either is absent, the page
        // range stays as it is and the run goes on.
        if (fromComponents)
            if (ModDokuPtr documents; documents)
                if (const int32_t rc = documents->SetPageRangeFromComponents(document, dbDocument, threshold); rc != 0)
                    return rc;
        // Records that the conditions of this branch held, also when the switch for the step above
        // is off.
        range.pagesFromComponents = 1;
    }
    // Read after the step above, so that a page range changed by it is the one that is calculated,
    // deleted and saved.
    dbDocument->GetPageRange(range.firstPage, range.lastPage);
    auto calc = std::make_unique<ZerederCalc>();
    // The calculator gets only a pointer to this object, so it has to exist until
    // CalculateAndStore has returned.
    ZerederElementMgrSource elements(factory);
    calc->SetContext(factory);
    calc->SetElements(&elements);
    calc->SetClipToMargins(m_clipToMargins);
    calc->SetPrecision(m_precision);
    calc->SetGroupElementHandling(m_groupHandling);
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads); rc != 0)
        return rc;
    // Entry i belongs to spread i of the list: CalculateAndStore uses the counts for the page
    // numbers and passes the same index back to the callback, which looks up the spread with it.
    std::vector<int32_t> pageCounts;
    for (int32_t i = 0; i < spreads.GetCount(); ++i)
        pageCounts.push_back(IxUIDRefUtils::GetGeometryValue(*spreads.GetAt(i)));
    const kavKeyObj variant = dbDocument->GetVariantKavKey();
    // StoreSpreadAreas compares this key with the element of an area and marks the area as
    // excluded when they are equal.
    const int32_t documentElement = dbDocument->GetElementKey().prokeyi;
    // The placement order comes before message 1026, so that the palettes show its numbers.
    return CalculateAndStore(
        *calc, pageCounts, variant, range, dbDocument->GetDokKey(),
        [&](int32_t spread, int32_t firstPage) {
            // The captures are references to locals of this method, which is fine because
            // CalculateAndStore calls the function only before it returns.
            return calc->CalcSpread(document, *spreads.GetAt(spread), variant.kavkeyi, documentElement, firstPage);
        },
        [&]() { return m_placementOrder ? CalcPlacementOrder(document, *dbDocument) : 0; });
}

// Uses m_referenceWidth of the latest run, so it belongs after the spreads; before any run the
// width is 0.0 and the elements count for column 0.
int32_t ModZereder::CalcPlacementOrder(const IxUIDRef &document, Document &dbDocument) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return ZTErr::ALLOCERR;
    const int32_t kavkeyi = dbDocument.GetVariantKavKeyValue();
    ZTKeyArr keys;
    if (const int32_t rc = CollectElementKeys(dbDocument, keys); rc != 0)
        return rc;
    // Supplies the extent of an element on demand. An element that is not found gives 0, the same
    // result as success, and leaves the extent as it was passed in.
    ElePlacementMgrElements elements(factory, kavkeyi, keys, [&](int32_t prokeyi, ZTRealRect &extent) {
        Element *element = ClientElementMgr(factory).FindElement(proKeyObj(prokeyi, kavkeyi), 0);
        return element ? PageGeometry::GetElementBoundsOnSpread(document, &dbDocument, element, factory, extent) : 0;
    });
    int32_t first = 0, last = 0;
    dbDocument.GetPageRange(first, last);
    // The span is a difference, not a count: pages 5 to 8 give 3.
    ElePlacementOrder order(elements, kavkeyi, last - first, m_referenceWidth, m_percentThreshold, m_pageElementNumber);
    return order.Run();
}
