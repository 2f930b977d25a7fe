/*
 * Reads the settings for the component areas and the placement order, and frames a calculation
 * run: it walks the spreads, replaces the stored areas and shares and has the ratings updated.
 * ReadSettings fills the members that the document run later hands to ZerederCalc, so it has to
 * come first. In CalculateAndStore the database is touched only after the last spread succeeded,
 * and m_referenceWidth is kept there because the placement order, passed in as afterRatings, needs
 * it.
 */
#include "modules/sections/zereder/ModZereder.h"

#include "app/core/AppTxtHand.h"
#include "app/core/MessageIds.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxNotify.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientComponentAreaMgr.h"
#include "managers/domain/components/AreaPageRange.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "ix/core/IxMsgUtils.h"
#include "modules/sections/zereder/ZerederCalc.h"
#include "managers/registry/DataModelFactory.h"

#include <charconv>
#include <string_view>
#include <new>

namespace mod_zereder {

// A number key in decimal with a point, whatever the process's locale; the default when missing
// or not a number.
double ReadDecimal(ZTWConfig &central, const char *key, double fallback) {
    ZTString text;
    if (!central.GetStringA(key, text, ZTCodePageWestern, nullptr))
        return fallback;
    std::string_view digits(text.GetText(), text.GetLength());
    // Leading blanks go first because std::from_chars skips no white space and would fail on them.
    while (!digits.empty() && digits.front() == ' ')
        digits.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)end;
    // Only the start of the text has to be a number: "2.5 pt" gives 2.5, while "pt 2.5" gives the
    // fallback. The decimal sign is the point, so "2,5" is read as 2.
    return error == std::errc() ? value : fallback;
}

} // namespace mod_zereder

using namespace mod_zereder;

ModZereder::ModZereder() : ModVeskLayoutBase(kModuleId) {}

ModZereder::~ModZereder() = default;

int32_t ModZereder::Init() {
    return CreateListedReceivers();
}

int32_t ModZereder::ReadConfiguration() {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0) {
        ReportErrorOrLog(rc, 0);
        return 0;
    }
    // A null section without an error is possible here and leaves the settings untouched.
    if (central)
        ReadSettings(*central);
    return 0;
}

void ModZereder::ReadSettings(ZTWConfig &central) {
    central.SetSectionA("Zereder", 0);
    ZTDiscard(central.GetBool("ZerederEnabled", m_zerederEnabled, 0), "a missing key is off");
    ZTDiscard(central.GetBool("ClipToMargins", m_clipToMargins, 0), "a missing key is off");
    m_precision = ReadDecimal(central, "Precision", 1.0);
    // This value becomes the tolerance of Simplify in ZerederCalc. 1.0 is its lower bound, so 0.25
    // is raised to 1.0 and 3.5 stays.
    if (m_precision < 1.0)
        m_precision = 1.0;
    ZTDiscard(central.GetLong("ElementAreaCalculationMode", m_calculationMode, 2), "a missing key gives mode 2");
    if (m_calculationMode < 0 || m_calculationMode > 2)
        m_calculationMode = 2;
    ZTDiscard(central.GetBool("PageBasedRelativeElementArea", m_pageBased, 0), "a missing key is off");
    ZTDiscard(central.GetLong("GroupElementHandling", m_groupHandling, -1), "a missing key leaves it open");
    // -1 stands for "not decided yet", whether the key is missing or holds -1 itself; the other
    // values skip the older key.
    if (m_groupHandling == -1) {
        // The older key counts only when it is there.
        int32_t doNotShare = -1;
        // The older key has the opposite sense: 1 (do not share) becomes handling 0, and 0 becomes
        // handling 1. If it is missing too, m_groupHandling stays -1 and the range check below
        // turns it into 1.
        if (central.GetBool("DoNotShareGroupElementArea", doNotShare, -1) && doNotShare >= 0)
            m_groupHandling = doNotShare ? 0 : 1;
    }
    if (m_groupHandling < 0 || m_groupHandling > 2)
        m_groupHandling = 1;
    central.SetSectionA("Elements", 0);
    ZTDiscard(central.GetBool("PlacementOrderCalculation", m_placementOrder, 0), "a missing key is off");
    ZTDiscard(central.GetShort("PercentThresholdComponentWidth", m_percentThreshold, 25), "a missing key gives 25");
    ZTDiscard(central.GetLong("PageElementPlacementOrderNo", m_pageElementNumber, 0), "a missing key gives 0");
}

int32_t ModZereder::CalculateAndStore(ZerederCalc &calc, const std::vector<int32_t> &pageCounts,
                                      const kavKeyObj &variant, const AreaPageRange &range, const dokKeyObj &document,
                                      const std::function<int32_t(int32_t, int32_t)> &calcSpread,
                                      const std::function<int32_t()> &afterRatings) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return ZTErr::ALLOCERR;
    // The notifier is the run's only while it lasts, and gets its host bar back however it ends.
    class ProgressScope {
    public:
        // The host's bar is switched off before Begin and on again after End. A null notifier is
        // allowed: the run then goes on without progress display.
        ProgressScope(IxNotify *notifier, ZerederCalc &calc, AppTxtHand *texts) : m_notifier(notifier), m_calc(calc) {
            if (m_notifier) {
                m_notifier->SetHostBarFlag(0);
                m_notifier->Begin(0);
            }
            m_calc.SetNotifier(m_notifier);
            m_calc.SetTexts(texts);
        }
        ~ProgressScope() {
            // The calculator belongs to the caller and outlives this scope, so it must not keep
            // the notifier.
            m_calc.SetNotifier(nullptr);
            if (m_notifier) {
                m_notifier->End();
                m_notifier->SetHostBarFlag(1);
            }
        }
        ProgressScope(const ProgressScope &) = delete;
        ProgressScope &operator=(const ProgressScope &) = delete;

    private:
        IxNotify *m_notifier;
        ZerederCalc &m_calc;
    };
    // Lives until the method returns, so the save, the ratings and afterRatings still run under
    // the notifier, and an early return on an error restores the host's bar as well.
    const ProgressScope progress(app->GetProgressNotifier(), calc, app->GetTextHandler());
    // The reference size is the first spread's first page (or its margin area).
    m_referenceWidth = m_referenceHeight = 0.0;
    int32_t page = range.firstPage;
    // With firstPage 5 and page counts 1, 2, 2 the spreads start at pages 5, 6 and 8; the page
    // number moves on only after a spread has succeeded.
    for (size_t spread = 0; spread < pageCounts.size(); ++spread) {
        if (const int32_t rc = calcSpread(static_cast<int32_t>(spread), page); rc != 0)
            return rc;
        // The size is fetched after the first spread only, because the calculator holds the
        // rectangles of one spread at a time and CollectPageRects clears them for the next.
        // Without spreads both values stay 0.0.
        if (spread == 0)
            calc.GetReferenceSize(m_referenceWidth, m_referenceHeight);
        page += pageCounts[spread];
    }
    calc.Progress(ZerederCalc::kTextSaveResults, "Save results to database", 90);
    // The range is const for the caller, so the reference size goes into a copy that only the save
    // sees.
    AreaPageRange saved = range;
    saved.referenceFactor1 = m_referenceWidth;
    saved.referenceFactor2 = m_referenceHeight;
    ClientComponentAreaMgr areas(factory);
    // The old rows have to go before the save below, otherwise the delete over the same page range
    // would take the new ones with it.
    if (const int32_t rc = areas.DeleteComponentAreas(variant, range.firstPage, range.lastPage); rc != 0)
        return rc;
    ZTObjArr areaList, shareList;
    if (const int32_t rc = areaList.CopyFrom(calc.GetAreas()); rc != 0)
        return rc;
    if (const int32_t rc = shareList.CopyFrom(calc.GetShares()); rc != 0)
        return rc;
    if (const int32_t rc = areas.SaveComponentAreas(variant, areaList, shareList, saved, nullptr); rc != 0)
        return rc;
    if (const int32_t rc = areas.UpdateElementRatings(document); rc != 0)
        return rc;
    // An empty function is skipped. An error from it is returned before the message is posted,
    // although the areas and ratings have been written by then.
    if (afterRatings)
        if (const int32_t rc = afterRatings(); rc != 0)
            return rc;
    if (!app->GetAutomationMode())
        return IxMsgUtils::PostMessage(MessageIds::kElementsChanged, 1, ZTWString());
    return 0;
}

void ModZereder::Logout() {
    m_zerederEnabled = 0;
}

ModVeskLayoutBase *MakeModZereder() {
    return new (std::nothrow) ModZereder;
}
