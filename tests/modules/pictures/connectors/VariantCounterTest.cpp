// The variant counter on a copy of the demo database: a variant of an asset gets one more than
// the highest "variant_counter" of the other variants of its source in the same clusters, stored
// through the standard connector with the login's stamp; the user field is found by its exact
// name among the type's fields in use.
#include "modules/pictures/VariantCounter.h"

#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/bldData.h"
#include "ix/core/IxAlert.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "tests/modules/pictures/connectors/PictureConnectorSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace variant_counter_test {

using namespace picturetest;

constexpr int32_t kCountedType = 16170900;
constexpr int32_t kSource = 16170010;
constexpr int32_t kNorthThree = 16170011;
constexpr int32_t kNorthSeven = 16170012;
constexpr int32_t kSouthTwenty = 16170013;
constexpr int32_t kNorthText = 16170014;
constexpr int32_t kNewNorth = 16170015;
constexpr int32_t kDeletedNorth = 16170016;
constexpr int32_t kUncountedType = 16170017;
constexpr int32_t kNorth = 2470;
constexpr int32_t kSouth = 2471;

class VariantCounterTest : public ConnectorSession {
protected:
    void SetUp() override {
        ConnectorSession::SetUp();
        if (HasFatalFailure())
            return;
        SetCentral("Admin", "UseCluster", "1");
        SetCentral("Features", "VariantCounting", "1");
        Sql("INSERT INTO bty (btykeyi, btybezc, btyarcs, btyprts, btyfprs, btyldhs) VALUES (" +
            std::to_string(kCountedType) + ", 'Kitchen photo with variants', 0, 0, 0, 0)");
        // In use and named otherwise; named so but not in use; the counter.
        Field("bldvf1c", "Photographer", 1);
        Field("bldvf2c", "variant_counter", 0);
        Field("bldvf3c", "variant_counter", 1);
        Asset(kSource, kCountedType, 0, "", 0);
        Asset(kNorthThree, kCountedType, kSource, "3", kNorth);
        Asset(kNorthSeven, kCountedType, kSource, "7", kNorth);
        Asset(kSouthTwenty, kCountedType, kSource, "20", kSouth);
        Asset(kNorthText, kCountedType, kSource, "7b", kNorth);
        Asset(kNewNorth, kCountedType, kSource, "", kNorth);
        Asset(kDeletedNorth, kCountedType, kSource, "50", kNorth);
        Sql("UPDATE bld SET blddels = 1 WHERE bldkeyi = " + std::to_string(kDeletedNorth));
        Asset(kUncountedType, 16100900, kSource, "", kNorth);
        // The image types are read at login.
        ASSERT_EQ(LoginAgain(), 0) << log.All();
        ASSERT_EQ(MakeConnector(), 0) << log.All();
    }
    void Field(const char *column, const char *name, int type) {
        Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
            "fdfpatc, fdfppdc, fdfinac) VALUES (" +
            std::to_string(kCountedType) + ", 3, '" + column + "', 0, '" + name + "', " + std::to_string(type) +
            ", 0, 40, 0, '', '', '')");
    }
    void Asset(int32_t key, int32_t type, int32_t source, const char *counter, int32_t cluster) {
        Sql("INSERT INTO bld (bldkeyi, bldbtykeyi, bldbldkeyi, bldbezc, bldvnrs, bldfnmc, blddels, bldvf3c) VALUES (" +
            std::to_string(key) + ", " + std::to_string(type) + ", " + std::to_string(source) + ", 'Variant " +
            std::to_string(key) + "', 1, 'v" + std::to_string(key) + ".jpg', 0, '" + counter + "')");
        if (cluster)
            Sql("INSERT INTO ocz (oczcltkeyi, oczobjkeyi, ocztyps) VALUES (" + std::to_string(cluster) + ", " +
                std::to_string(key) + ", 140)");
    }
    std::string Counter(int32_t key) {
        return Text("SELECT COALESCE(bldvf3c, '') FROM bld WHERE bldkeyi = " + std::to_string(key));
    }
    std::string Cached(int32_t key) {
        bldData row;
        EXPECT_TRUE(connector->GetRecordRow(key, row));
        return ZTWStringToUTF8(row.bldvf3c).GetText();
    }
};

TEST_F(VariantCounterTest, TheUserFieldIsTheFirstInUseWithExactlyTheName) {
    const struct {
        int32_t type;
        const char16_t *name;
        int32_t number;
    } cases[] = {
        {kCountedType, u"variant_counter", 2}, // bldvf2c has the name but no type
        {kCountedType, u"Photographer", 0},    {kCountedType, u"Variant_Counter", -1},
        {16100900, u"variant_counter", -1}, // a type without user fields
        {16170999, u"variant_counter", -1}, // no such type
    };
    for (const auto &c : cases)
        EXPECT_EQ(FindUserFieldNumber(factory, c.type, ZTWString(c.name)), c.number)
            << c.type << " " << ZTWStringToUTF8(ZTWString(c.name)).GetText();
    EXPECT_EQ(FindUserFieldNumber(nullptr, kCountedType, ZTWString(u"variant_counter")), -1);
}

TEST_F(VariantCounterTest, TheHighestCountIsThatOfTheOtherUndeletedVariantsInTheSameClusters) {
    VariantCounter counter(factory, connector.get());
    const struct {
        int32_t key;
        int32_t highest;
    } cases[] = {
        {kNewNorth, 7},    // 3 and 7 in North; "7b" is no number, the deleted 50 no variant
        {kNorthSeven, 3},  // its own 7 does not count
        {kSouthTwenty, 0}, // alone in South
    };
    for (const auto &c : cases) {
        bldData row;
        ASSERT_TRUE(connector->GetRecordRow(c.key, row)) << c.key;
        int32_t highest = -1;
        ASSERT_EQ(counter.GetHighestCount(row, 2, connector.get(), highest), 0) << c.key;
        EXPECT_EQ(highest, c.highest) << c.key;
    }
}

TEST_F(VariantCounterTest, ANewVariantGetsTheNextNumberStoredWithTheLoginsStamp) {
    VariantCounter counter(factory, connector.get());
    ASSERT_TRUE(counter.IsOn());
    ASSERT_EQ(counter.ApplyToKey(kNewNorth), 0) << log.All();
    EXPECT_EQ(Counter(kNewNorth), "8");
    EXPECT_EQ(Cached(kNewNorth), "8");
    EXPECT_EQ(Text("SELECT bldnlbc FROM bld WHERE bldkeyi = " + std::to_string(kNewNorth)), "EDITOR");
    EXPECT_NE(Text("SELECT COALESCE(blddlad, '') FROM bld WHERE bldkeyi = " + std::to_string(kNewNorth)), "");
    // The next one in North counts the new 8.
    Asset(16170018, kCountedType, kSource, "", kNorth);
    ASSERT_EQ(counter.ApplyToKey(16170018), 0);
    EXPECT_EQ(Counter(16170018), "9");
}

TEST_F(VariantCounterTest, NothingChangesWithoutTheFeatureAVariantOrTheCounterField) {
    const struct {
        const char *what;
        bool feature;
        int32_t key;
    } cases[] = {
        {"feature off", false, kNewNorth},
        {"no variant", true, kSource},
        {"type without the field", true, kUncountedType},
        {"no such asset", true, kMissing},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SetCentral("Features", "VariantCounting", c.feature ? "1" : "0");
        ASSERT_EQ(LoginAgain(), 0) << log.All();
        ASSERT_EQ(MakeConnector(), 0) << log.All();
        VariantCounter counter(factory, connector.get());
        EXPECT_EQ(counter.IsOn(), c.feature);
        const std::string before = Counter(c.key);
        EXPECT_EQ(counter.ApplyToKey(c.key), 0);
        EXPECT_EQ(Counter(c.key), before);
        EXPECT_EQ(Text("SELECT COALESCE(bldnlbc, '') FROM bld WHERE bldkeyi = " + std::to_string(c.key)), "");
    }
    // Without a session the counter is off.
    EXPECT_FALSE(VariantCounter(nullptr, connector.get()).IsOn());
}

// The alerts shown: the icon kind of each.
std::vector<int16_t> g_alerts;
int32_t RecordAlert(const ZTWString &, const ZTWString &, int16_t, int16_t icon, int16_t) {
    g_alerts.push_back(icon);
    return IxAlertOk;
}

TEST_F(VariantCounterTest, AStoreTheDatabaseRefusesIsShownAndLeavesTheCachedRowAsItWas) {
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAlert};
    g_alerts.clear();
    ASSERT_EQ(Cached(kNewNorth), "");
    Sql("CREATE TRIGGER refuse_bld BEFORE UPDATE ON bld BEGIN SELECT RAISE(ABORT, 'refused'); END");
    VariantCounter counter(factory, connector.get());
    // The caller's own work is done: the counter's failure is the user's to see, not its.
    EXPECT_EQ(counter.ApplyToKey(kNewNorth), 0);
    EXPECT_EQ(g_alerts, std::vector<int16_t>{2});
    EXPECT_EQ(Counter(kNewNorth), "");
    EXPECT_EQ(Cached(kNewNorth), "");
    bldData row;
    ASSERT_TRUE(connector->GetRecordRow(kNewNorth, row));
    row.bldvf3c = ZTWString(u"1");
    EXPECT_NE(connector->StoreAssetRow(row), 0);
    EXPECT_EQ(Cached(kNewNorth), "");
}

} // namespace variant_counter_test
