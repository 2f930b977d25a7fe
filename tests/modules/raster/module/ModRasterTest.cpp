// The raster module without the host: the union of layout objects across the pages of a spread,
// the drop test's edges, the instance-number table, the grouping switch read from the central
// configuration of a copy of the demo database, and the rows stored into element layouts.
#include "app/core/MessageIds.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealRect.h"
#include "datamodel/rafData.h"
#include "datamodel/rkpData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/raster/ModRaster.h"
#include "app/contracts/ElementLayoutContext.h"
#include "app/core/KeyMessage.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "modules/raster/ModRasterDocDragReceiver.h"
#include "modules/raster/ModRasterMsgEventReceiver.h"
#include "tests/support/ScopedSlot.h"
#include "modules/raster/RasterBounds.h"
#include "modules/raster/RasterFieldNumbering.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mod_raster_test {

TEST(RasterBoundsUnionTest, ComponentsOnTwoPagesAreMeasuredFromTheLeftPage) {
    // The first component on page 1 sets the reference; the second, on page 0, is moved left by
    // one page width before the union, and the union then right by one page width.
    RasterBoundsUnion measured(600.0);
    // In numbers: page 1 is the reference, so the page 0 rectangle moves by -600 to (-100, 30,
    // -20, 90). The union is (-100, 20, 110, 90), and 600 to the right of that is (500, 20, 710,
    // 90).
    measured.Add(ZTRealRect(10, 20, 110, 70), 1);
    measured.Add(ZTRealRect(500, 30, 580, 90), 0);
    EXPECT_EQ(measured.Result(), ZTRealRect(500, 20, 710, 90));

    RasterBoundsUnion rightOfReference(600.0);
    // Now page 0 is the reference. The page 1 rectangle counts as (610, 20, 710, 70) and the union
    // needs no move afterwards, which gives the same result.
    rightOfReference.Add(ZTRealRect(500, 30, 580, 90), 0);
    rightOfReference.Add(ZTRealRect(10, 20, 110, 70), 1);
    EXPECT_EQ(rightOfReference.Result(), ZTRealRect(500, 20, 710, 90)) << "the order of the components does not matter";

    RasterBoundsUnion onePage(600.0);
    // With both components on page 2 the page width does not enter the result: the rectangles are
    // united as they stand.
    onePage.Add(ZTRealRect(10, 20, 110, 70), 2);
    onePage.Add(ZTRealRect(50, 10, 90, 60), 2);
    EXPECT_EQ(onePage.Result(), ZTRealRect(10, 10, 110, 70));

    const RasterBoundsUnion none(600.0);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_TRUE(none.Result().IsZero());
}

TEST(RasterDropTest, EqualEdgesCountAsInside) {
    const ZTRealRect spread(0, 0, 1200, 800);
    EXPECT_EQ(LiesInside(ZTRealRect(0, 0, 1200, 800), spread), 1);
    EXPECT_EQ(LiesInside(ZTRealRect(10, 10, 20, 20), spread), 1);
    // The four refused rectangles each cross one edge: left by half a point, right by half a
    // point, then top and bottom by a full point. A test of fewer than four edges would let one of
    // them through.
    EXPECT_EQ(LiesInside(ZTRealRect(-0.5, 10, 20, 20), spread), 0);
    EXPECT_EQ(LiesInside(ZTRealRect(10, 10, 1200.5, 20), spread), 0);
    EXPECT_EQ(LiesInside(ZTRealRect(10, -1, 20, 20), spread), 0);
    EXPECT_EQ(LiesInside(ZTRealRect(10, 10, 20, 801), spread), 0);
}

TEST(ModRasterInstancesTest, EachTemplateCountsItsOwnInstances) {
    ModRaster module;
    const vgbKeyObj zebra(11), other(12);
    EXPECT_EQ(module.GetNextInstanceNumber(zebra), 0) << "a template never seen starts at 0";
    // Starting at -1 shows that TakeInstanceNumber writes its result code and does not leave it
    // alone on success.
    int32_t rc = -1;
    // Taking returns the counter and then advances it, while GetNextInstanceNumber only looks. Two
    // takes give 0 and 1 and leave 2 as the next number.
    EXPECT_EQ(module.TakeInstanceNumber(zebra, rc), 0);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(module.TakeInstanceNumber(zebra, rc), 1);
    EXPECT_EQ(module.GetNextInstanceNumber(zebra), 2);
    ASSERT_EQ(module.SetNextInstanceNumber(other, 40), 0);
    EXPECT_EQ(module.TakeInstanceNumber(other, rc), 40);
    EXPECT_EQ(module.GetNextInstanceNumber(zebra), 2) << "the other template's counter is its own";
    EXPECT_EQ(module.GetGroupElementLayouts(), 1) << "on until a login reads the configuration";
}

// The alert hook is a plain function without context, so it counts in a global, which a test has
// to reset before it starts counting.
int32_t g_alerts = 0;
int32_t CountAlert(const ZTWString &, const ZTWString &, int16_t, int16_t, int16_t) {
    ++g_alerts;
    return IxAlertOk;
}

// The buffer comes back by value and the readers are given its address, so a caller keeps it in a
// local that outlives them.
template <class Message> ZTBuffer Written(Message &message) {
    ZTBuffer buffer;
    IxStorageWriter writer(&buffer);
    EXPECT_EQ(writer.Write(message), 0);
    return buffer;
}

TEST(ModRasterMsgEventReceiverTest, AnUnreadableContextIsShownAndEveryMessagePassesOn) {
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, [] { return &CountAlert; }};
    g_alerts = 0;
    ModRaster module;
    ModRasterMsgEventReceiver receiver(module, nullptr);
    ElementLayoutContext context;
    context.m_layoutKey.rafkeyi = 14700201;
    const ZTBuffer good = Written(context);
    KeyMessage other(1000, 5);
    const ZTBuffer wrong = Written(other);
    {
        IxStorageReader reader(&good);
        EXPECT_EQ(receiver.OnMessage(MessageIds::kCurrentElementLayoutContext, reader), 0);
        EXPECT_EQ(g_alerts, 0);
    }
    {
        IxStorageReader reader(&wrong);
        // The message id promises a layout context but the payload is a KeyMessage, so the read
        // fails and one alert is shown. The answer is still 0, which lets the message reach the
        // other receivers.
        EXPECT_EQ(receiver.OnMessage(MessageIds::kCurrentElementLayoutContext, reader), 0);
        EXPECT_EQ(g_alerts, 1) << "a payload of another kind";
        // The same payload under another id adds no alert, so the receiver has to look at the id
        // before it reads.
        IxStorageReader again(&wrong);
        EXPECT_EQ(receiver.OnMessage(MessageIds::kCurrentDocumentFile, again), 0);
        EXPECT_EQ(g_alerts, 1) << "other messages read nothing of their own";
    }
}

class ModRasterSettingsTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        // The module gets a bare pointer. The app is declared before the module and therefore
        // destroyed after it, which keeps the pointer good for the module's whole life.
        app = std::make_unique<modtest::FactoryApp>(factory);
        module.SetApp(app.get());
    }
    // The row is deleted first, so a null value leaves the key missing. The configuration manager
    // is cleared last, so that the next ReadConfiguration meets the changed table.
    void Key(const char *value) {
        Sql("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'Elements' AND cnftagc = "
            "'GroupElementLayoutsOnReadOut'");
        if (value)
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Elements', "
                            "'GroupElementLayoutsOnReadOut', '") +
                value + "')");
        ClientCentralConfigMgr(factory).Clear();
    }
    std::unique_ptr<modtest::FactoryApp> app;
    ModRaster module;
};

TEST_F(ModRasterSettingsTest, TheGroupingSwitchReadsYesNoAndKeepsItsValueOtherwise) {
    struct Case {
        const char *value;
        int32_t expected;
    };
    // "x" and a missing key keep the default, on.
    for (const Case &c : {Case{"Nein", 0}, Case{"Ja", 1}, Case{"no", 0}, Case{"yes", 1}, Case{"0", 0},
                          Case{"x", 1}, Case{nullptr, 1}}) {
        Key(c.value);
        // The case "x" follows one that left the switch at 0 and still expects 1. A read therefore
        // starts from the default and does not keep what the previous read found.
        ASSERT_EQ(module.ReadConfiguration(), 0);
        EXPECT_EQ(module.GetGroupElementLayouts(), c.expected) << (c.value ? c.value : "(missing)");
    }
}

TEST_F(ModRasterSettingsTest, StoringRowsNamesTheMissingLayoutOrComponent) {
    rafData layout;
    ZTObjArr rows;
    EXPECT_EQ(module.SetElementLayoutData(rafKeyObj(987654), layout, rows), VESKNGERR_RAF_NOTFOUND);

    // The bounds start with values other than 0, so the zero check below shows that the call
    // clears them even without a front document.
    ZTRealRect bounds(1, 2, 3, 4);
    EXPECT_EQ(module.GetElementLayoutBounds(rafKeyObj(987654), 1, bounds), 0) << "no front document";
    EXPECT_TRUE(bounds.IsZero());
}

} // namespace mod_raster_test

namespace raster_field_numbering_test {

TEST(RasterFieldNumberingTest, KeptNumbersStayAndClashesTakeTheNextAboveTheHighest) {
    struct Case {
        std::vector<int16_t> kept;
        std::vector<int16_t> expected;
    };
    // A number given to a clash becomes the highest in its turn: in {2, 2, 2} the first 2 stays,
    // the second becomes 3 and the third 4.
    const Case cases[] = {
        {{5, 7, 5}, {5, 7, 8}},          // the first 5 keeps it, the second follows the highest
        {{9999, 3, 9999}, {9999, 3, 4}}, // 9999 never raises the highest, a second one clashes
        {{9999, 9999}, {9999, 0}},       // nothing below 9999: the clash starts above -1
        {{2, 2, 2}, {2, 3, 4}},
        {{}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RasterFieldNumbering::Resolve(c.kept), c.expected) << ::testing::PrintToString(c.kept);
    // This -1 is why the first number given out above a lone 9999 is 0.
    EXPECT_EQ(RasterFieldNumbering::Highest({9999}), -1);
}

} // namespace raster_field_numbering_test
