// The component-area run on a copy of the demo database: the calculated areas and shares of a
// document's spreads replace the stored ones of the variant's page range, the page numbers run
// on over the spreads, an error in a spread writes nothing, and message 1026 is posted outside
// automation mode only.
#include "app/core/MessageIds.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/geometry/ZTRealPolygon.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "datamodel/ppzData.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxNotify.h"
#include "ix/core/IxSessionData.h"
#include "managers/domain/components/AreaPageRange.h"
#include "modules/sections/zereder/ModZereder.h"
#include "modules/sections/zereder/ZerederCalc.h"
#include "modules/sections/zereder/ZerederElementMgrSource.h"
#include "modules/sections/zereder/ZerederSpreadPages.h"
#include "tests/managers/domain/ComponentAreaSession.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zereder_run_test {

using namespace componentareasession;

// The steps the run shows, each let through, with the host-bar flag of the moment.
class RunSteps : public IxNotify {
public:
    int32_t Notify(const char *text, int16_t percentage) override {
        steps.push_back(std::string(text ? text : "") + " " + std::to_string(percentage));
        m_lastTick = 0;
        return 0;
    }
    std::vector<std::string> steps;
};

IxMsgEventManager *g_messages = nullptr;
IxSessionData Session() {
    IxSessionData data;
    data.msgEventManager = [] { return g_messages; };
    return data;
}

class ZerederRunTest : public ComponentAreaSession {
protected:
    void SetUp() override {
        ComponentAreaSession::SetUp();
        if (HasFatalFailure())
            return;
        for (int32_t element : {kKettle, kToaster, kMixer})
            CacheElement(element, kBase);
        g_messages = &messages;
        app = std::make_unique<modtest::FactoryApp>(factory);
        module.SetApp(app.get());
        source = std::make_unique<ZerederElementMgrSource>(factory);
        calc.SetContext(factory);
        calc.SetElements(source.get());
        calc.SetPrecision(1);
        calc.SetSpreadKeys(kBase, 0);
        range.firstPage = 1;
        range.lastPage = 4;
        range.mode = 2;
    }
    void TearDown() override {
        g_messages = nullptr;
        ComponentAreaSession::TearDown();
    }
    // One spread of n pages of 500 x 700 with the boxes given for it.
    int32_t Spread(int32_t pages, int32_t firstPage, const std::vector<std::pair<ZTRealRect, int32_t>> &boxes) {
        ZerederSpreadPages geometry;
        geometry.width = 500;
        geometry.height = 700;
        geometry.rightHand.assign(static_cast<size_t>(pages), 1);
        if (const int32_t rc = calc.CollectPageRects(geometry); rc != 0)
            return rc;
        for (const auto &[rect, component] : boxes) {
            const int32_t element = component == kKettlePicture ? kKettle : kToaster;
            const int32_t page = firstPage + static_cast<int32_t>(rect.left / 500);
            if (const int32_t rc = calc.AddBoxPolygon(ZTRealPolygon(rect), component, element, kBase, page); rc != 0)
                return rc;
        }
        return calc.CalcSpreadPolygons(firstPage);
    }
    // "component:first-last:area" of the stored areas of the base variant, by component.
    std::string StoredAreas() {
        return Text("SELECT group_concat(srfkomkeyi || ':' || srfsnei || '-' || srfsnli || ':' || srfaref, ' ') FROM "
                    "(SELECT * FROM srf WHERE srfkavkeyi = " +
                    N(kBase) + " ORDER BY srfkomkeyi, srfsnei)");
    }
    int32_t Queued1026() {
        int32_t count = 0;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(messages))
            count += m.id == MessageIds::kElementsChanged ? 1 : 0;
        messages.RemoveQueued(MessageIds::kElementsChanged);
        return count;
    }

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    IxMsgEventManager messages;
    std::unique_ptr<modtest::FactoryApp> app;
    std::unique_ptr<ZerederElementMgrSource> source;
    ModZereder module;
    ZerederCalc calc;
    AreaPageRange range;
};

TEST_F(ZerederRunTest, TheCalculatedAreasReplaceThoseOfThePageRange) {
    const std::string before = StoredAreas();
    ASSERT_EQ(before, N(kKettlePicture) + ":1-1:300.0 " + N(kToasterPicture) + ":2-2:400.0 " + N(kMixerText) +
                          ":2-3:600.0 14100305:9-9:50.0");
    std::vector<int32_t> firstPages;
    const std::vector<int32_t> pageCounts = {1, 2, 2, 1};
    const int32_t rc = module.CalculateAndStore(
        calc, pageCounts, kavKeyObj(kBase), range, dokKeyObj(), [&](int32_t spread, int32_t firstPage) {
            firstPages.push_back(firstPage);
            if (spread == 0)
                return Spread(1, firstPage, {{{100, 100, 200, 200}, kKettlePicture}});
            if (spread == 1)
                return Spread(2, firstPage, {{{600, 10, 650, 30}, kToasterPicture}});
            return Spread(pageCounts[static_cast<size_t>(spread)], firstPage, {});
        });
    ASSERT_EQ(rc, 0) << log.All();
    EXPECT_EQ(firstPages, (std::vector<int32_t>{1, 2, 4, 6}));
    // Kettle 100 x 100 on page 1, Toaster 50 x 20 on page 3; the mixer's old area is gone, the area
    // on page 9 stays.
    EXPECT_EQ(StoredAreas(),
              N(kKettlePicture) + ":1-1:10000.0 " + N(kToasterPicture) + ":3-3:1000.0 14100305:9-9:50.0");
    EXPECT_EQ(Text("SELECT count(*) FROM spz WHERE spzkavkeyi = " + N(kBase) + " AND spzprokeyi = " + N(kKettle) +
                   " AND spzwgtf = 1"),
              "1");
    EXPECT_EQ(Text("SELECT proaraf FROM pro WHERE prokeyi = " + N(kToaster) + " AND prokavkeyi = " + N(kBase)),
              "1000.0");
    EXPECT_EQ(Text("SELECT count(*) FROM srf WHERE srfkeyi = " + N(kKettleNorthArea)), "1") << "another variant";
    // Mode 2 relates the areas to the first page's 500 x 700.
    EXPECT_DOUBLE_EQ(module.GetReferenceWidth(), 500);
    EXPECT_DOUBLE_EQ(module.GetReferenceHeight(), 700);
    EXPECT_EQ(Text("SELECT abs(proarrf - 10000.0 / 350000.0) < 1e-9 FROM pro WHERE prokeyi = " + N(kKettle) +
                   " AND prokavkeyi = " + N(kBase)),
              "1");
    EXPECT_EQ(Queued1026(), 1);

    ASSERT_EQ(app->SetAutomationMode(1), 0);
    ASSERT_EQ(module.CalculateAndStore(calc, {1}, kavKeyObj(kBase), range, dokKeyObj(),
                                       [&](int32_t, int32_t firstPage) { return Spread(1, firstPage, {}); }),
              0);
    EXPECT_EQ(Queued1026(), 0) << "no message in automation mode";
}

TEST_F(ZerederRunTest, AnErrorInALaterSpreadWritesNothingAndLeavesTheOldRows) {
    const std::string before = StoredAreas();
    const int32_t rc = module.CalculateAndStore(calc, {1, 1, 1}, kavKeyObj(kBase), range, dokKeyObj(),
                                                [&](int32_t spread, int32_t firstPage) {
                                                    if (spread == 2) {
                                                        ZerederSpreadPages unreadable;
                                                        unreadable.marginsResult = 0x90002;
                                                        return calc.CollectPageRects(unreadable);
                                                    }
                                                    return Spread(1, firstPage, {{{10, 10, 20, 20}, kKettlePicture}});
                                                });
    EXPECT_EQ(rc, 0x90002);
    EXPECT_EQ(StoredAreas(), before);
    EXPECT_EQ(Queued1026(), 0);
}

// The run's progress: each spread's polygon steps at their positions (an empty spread stops after
// the first), then the save at 90, inside one level of the application's notifier that has the
// host's bar off while the run lasts. However the run ends, the level is closed and the bar is on
// again.
TEST_F(ZerederRunTest, TheRunShowsItsStepsAndGivesTheNotifierBack) {
    auto *notifier = new RunSteps;
    app->SetProgressNotifier(notifier);
    std::vector<std::string> during;
    const auto spreads = [&](int32_t spread, int32_t firstPage) {
        during.push_back(std::to_string(notifier->GetLevel()) + "/" + std::to_string(notifier->GetHostBarFlag()));
        if (spread == 0)
            return Spread(1, firstPage, {{{100, 100, 200, 200}, kKettlePicture}});
        return Spread(1, firstPage, {});
    };
    ASSERT_EQ(module.CalculateAndStore(calc, {1, 1}, kavKeyObj(kBase), range, dokKeyObj(), spreads), 0) << log.All();
    EXPECT_EQ(notifier->steps,
              (std::vector<std::string>{"Simplify and clip polygons 20", "Combine polygons of the same component 30",
                                        "Calculate overlaps 40", "Combine polygons of the same component 75",
                                        "Intermediate save 85", "Simplify and clip polygons 20",
                                        "Save results to database 90"}));
    EXPECT_EQ(during, (std::vector<std::string>{"1/0", "1/0"}));
    EXPECT_EQ(notifier->GetLevel(), 0);
    EXPECT_EQ(notifier->GetHostBarFlag(), 1);

    notifier->steps.clear();
    const auto failing = [&](int32_t, int32_t) {
        ZerederSpreadPages unreadable;
        unreadable.marginsResult = 0x90002;
        return calc.CollectPageRects(unreadable);
    };
    EXPECT_EQ(module.CalculateAndStore(calc, {1}, kavKeyObj(kBase), range, dokKeyObj(), failing), 0x90002);
    EXPECT_TRUE(notifier->steps.empty()) << notifier->steps.front();
    EXPECT_EQ(notifier->GetLevel(), 0);
    EXPECT_EQ(notifier->GetHostBarFlag(), 1);
    EXPECT_EQ(Queued1026(), 1) << "only the first run posts";
}

// The placement order runs after the ratings and before the palettes are told; its error ends the
// run without message 1026, the new areas stay written.
TEST_F(ZerederRunTest, ThePlacementOrderComesBeforeTheMessageAndItsErrorEndsTheRun) {
    int32_t queuedAtOrder = -1;
    const auto spread = [&](int32_t, int32_t firstPage) {
        return Spread(1, firstPage, {{{100, 100, 200, 200}, kKettlePicture}});
    };
    ASSERT_EQ(module.CalculateAndStore(calc, {1}, kavKeyObj(kBase), range, dokKeyObj(), spread,
                                       [&]() {
                                           queuedAtOrder =
                                               static_cast<int32_t>(testsupport::QueuedMessages(messages).size());
                                           return 0;
                                       }),
              0);
    EXPECT_EQ(queuedAtOrder, 0);
    EXPECT_EQ(Queued1026(), 1);
    // The calculator keeps the areas it collected; the second run adds none.
    EXPECT_EQ(module.CalculateAndStore(
                  calc, {1}, kavKeyObj(kBase), range, dokKeyObj(),
                  [&](int32_t, int32_t firstPage) { return Spread(1, firstPage, {}); }, [] { return 0x90003; }),
              0x90003);
    EXPECT_EQ(Queued1026(), 0);
    EXPECT_EQ(StoredAreas(), N(kKettlePicture) + ":1-1:10000.0 14100305:9-9:50.0");
}

// A host document that is no database document is left alone: the run answers 0, the stored
// areas stay and the palettes are not told.
TEST_F(ZerederRunTest, ADocumentWithoutItsDatabaseDocumentIsLeftAlone) {
    const std::string before = StoredAreas();
    for (const IxUIDRef &document : {IxUIDRef(), IxUIDRef(7, 1)}) {
        EXPECT_EQ(module.ZerederDocument(document), 0);
        EXPECT_EQ(StoredAreas(), before);
        EXPECT_EQ(Queued1026(), 0);
    }
}

// The elements assigned to an element, as the handling 2 shares its area among them: the stored
// rows of its variant for an element whose assignments the open document did not cache (a row of
// another variant not among them), the cached ones, unsaved included, for one whose assignments
// the element manager keeps, and none for an element without assignments.
TEST_F(ZerederRunTest, TheAssignedElementsAreThoseOfTheElementsAssignmentsInItsVariant) {
    Sql("INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (" + N(kKettle) + ", " + N(kToaster) +
        ", " + N(kBase) + ", 1), (" + N(kKettle) + ", " + N(kMixer) + ", " + N(kBase) + ", 2), (" + N(kKettle) + ", " +
        N(kBlender) + ", " + N(kNorth) + ", 1)");
    ppzData cached;
    cached.ppzsubkeyi = kKettle;
    cached.ppzeidi = 1;
    ASSERT_EQ(elements->AddSubElementAssignment(proKeyObj(kMixer, kBase), cached), 0);
    const auto assigned = [&](int32_t element) {
        ZTKeyArr keys;
        EXPECT_EQ(source->GetAssignedElements(element, kBase, keys), 0);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(keys.GetAt(i));
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(assigned(kKettle), (std::vector<int32_t>{kToaster, kMixer}));
    EXPECT_EQ(assigned(kMixer), (std::vector<int32_t>{kKettle}));
    EXPECT_EQ(assigned(kToaster), std::vector<int32_t>{});
}

} // namespace zereder_run_test
