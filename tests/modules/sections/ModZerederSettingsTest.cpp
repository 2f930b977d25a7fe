// The component-area module's settings, read at login from the central configuration of a copy
// of the demo database: the defaults, the ranges and the older group-element key.
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "modules/sections/zereder/ModZereder.h"
#include "modules/sections/zereder/ModZerederMsgEventReceiver.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mod_zereder_settings_test {

// Runs ModZereder against an editor session whose cnf rows the tests rewrite through SQL, then
// compares what its getters return. Key changes one row, and Read drops the cached configuration
// before the module reads again, so a changed row is checked only after Read. The module lives for
// a whole test, so a later read starts from the values an earlier one left. The last test needs no
// database and covers what Init registers.
class ModZerederSettingsTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the failure has to be
        // checked before factory is used.
        if (HasFatalFailure())
            return;
        app = std::make_unique<modtest::FactoryApp>(factory);
        module.SetApp(app.get());
    }
    // The key set to the value, or removed for a null value; the next read sees it.
    void Key(const char *section, const char *tag, const char *value) {
        // Deleting first leaves at most one row per key, and a null value leaves none.
        Sql(std::string("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = '") + section + "' AND cnftagc = '" +
            tag + "'");
        if (value)
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', '") + section +
                "', '" + tag + "', '" + value + "')");
    }
    void Read() {
        ClientCentralConfigMgr(factory).Clear();
        ASSERT_EQ(module.ReadConfiguration(), 0);
    }
    // Declared before module, which holds a raw pointer to it, so module is destroyed first.
    std::unique_ptr<modtest::FactoryApp> app;
    ModZereder module;
};

TEST_F(ModZerederSettingsTest, TheKeysAreReadWithTheirRangesAndTheOlderGroupKey) {
    EXPECT_EQ(module.GetGroupElementHandling(), -1) << "open until the configuration is read";
    Read();
    // These values come from the demo rows, not from defaults: precision is 2.5 and mode 1 here,
    // while missing keys give 1.0 and 2 below.
    EXPECT_EQ(module.IsZerederEnabled(), 1);
    EXPECT_EQ(module.GetClipToMargins(), 0);
    EXPECT_DOUBLE_EQ(module.GetPrecision(), 2.5);
    EXPECT_EQ(module.GetElementAreaCalculationMode(), 1);
    EXPECT_EQ(module.GetPageBasedRelativeElementArea(), 0);
    EXPECT_EQ(module.GetGroupElementHandling(), 1);
    EXPECT_EQ(module.GetPlacementOrderCalculation(), 1);
    EXPECT_EQ(module.GetPercentThresholdComponentWidth(), 25);
    EXPECT_EQ(module.GetPageElementPlacementOrderNo(), 99);

    // A null text means the row is absent.
    struct Case {
        const char *name;
        const char *precision, *mode, *handling, *doNotShare;
        double wantPrecision;
        int32_t wantMode, wantHandling;
    } cases[] = {
        {"precision 0 becomes 1", "0", "0", "0", nullptr, 1.0, 0, 0},
        {"negative precision becomes 1, mode 5 becomes 2, handling 7 becomes 1", "-3", "5", "7", nullptr, 1.0, 2, 1},
        {"missing keys give their defaults", nullptr, nullptr, nullptr, nullptr, 1.0, 2, 1},
        {"the older key Y gives handling 0", "1.5", "2", nullptr, "Y", 1.5, 2, 0},
        {"the older key N gives handling 1", "1", "0", nullptr, "N", 1.0, 0, 1},
        {"handling 2 stays with the older key Y", "1", "1", "2", "Y", 1.0, 1, 2},
        {"a precision that is no number gives the default", "fine", "1", "2", nullptr, 1.0, 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets all four keys, so no row of the previous case carries over.
        Key("Zereder", "Precision", c.precision);
        Key("Zereder", "ElementAreaCalculationMode", c.mode);
        Key("Zereder", "GroupElementHandling", c.handling);
        // The older key counts only while GroupElementHandling is missing: Y then gives 0, but
        // beside a stored 2 the result stays 2.
        Key("Zereder", "DoNotShareGroupElementArea", c.doNotShare);
        Read();
        EXPECT_DOUBLE_EQ(module.GetPrecision(), c.wantPrecision);
        EXPECT_EQ(module.GetElementAreaCalculationMode(), c.wantMode);
        EXPECT_EQ(module.GetGroupElementHandling(), c.wantHandling);
    }
}

TEST_F(ModZerederSettingsTest, LogoutSwitchesTheCommandOffUntilTheNextLoginAndAnUnreadableSectionKeepsTheSettings) {
    Read();
    ASSERT_EQ(module.IsZerederEnabled(), 1);
    module.Logout();
    EXPECT_EQ(module.IsZerederEnabled(), 0);
    Read();
    EXPECT_EQ(module.IsZerederEnabled(), 1);

    Sql("DELETE FROM cnf");
    ClientCentralConfigMgr(factory).Clear();
    ZTWConfig *central = nullptr;
    ASSERT_NE(ClientCentralConfigMgr(factory).GetSection("VESK", central, 0), 0) << "the section is gone";
    // Cleared again so that the module's read does not meet anything the probe above left behind.
    ClientCentralConfigMgr(factory).Clear();
    EXPECT_EQ(module.ReadConfiguration(), 0);
    EXPECT_EQ(module.IsZerederEnabled(), 1);
    // Still 2.5 and not the default 1.0, which tells an unreadable section from one that merely
    // lacks the key.
    EXPECT_DOUBLE_EQ(module.GetPrecision(), 2.5);
    EXPECT_EQ(module.GetPageElementPlacementOrderNo(), 99);
}

// The lambda in the session slot captures nothing, so it reaches the test's local manager through
// this pointer.
IxMsgEventManager *g_messages = nullptr;

// The start makes the module's one message receiver and hands it to the session's message manager.
TEST(ModZerederStart, TheStartHandsItsReceiverToTheMessageManager) {
    IxMsgEventManager messages;
    g_messages = &messages;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, [] {
                                                       IxSessionData data;
                                                       data.msgEventManager = [] { return g_messages; };
                                                       return data;
                                                   }};
    {
        // The inner block destroys the module while the manager and the session slot still exist.
        ModZereder module;
        ASSERT_EQ(module.Init(), 0);
        ASSERT_EQ(messages.GetCount(), 1);
        EXPECT_NE(dynamic_cast<ModZerederMsgEventReceiver *>(messages.GetAt(0)), nullptr);
    }
    g_messages = nullptr;
}

} // namespace mod_zereder_settings_test
