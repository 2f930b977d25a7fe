// The logo-to-logo dialog's changes on the demo's logo brands, stored at once: a logo linked
// below another (not below its own descendant), moved away from its parent, a variant moved or
// copied under one new key shared by its types, and refused where the target already has a
// variant of its name. The logos whose content changed are collected once each.
#include "modules/logos/DlgLogoLogoLink.h"

#include "app/core/AppTxtHand.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "interchange/aic/objects/InXMLInterchange.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxLayObj.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "managers/domain/logo/LogoMgrImpl.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/logos/ModLogo.h"
#include "plugin/VeskStartup.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/ScopedSetting.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dlg_logo_logo_link_test {

constexpr int32_t kBrandsType = 14800001, kPrint = 14800011, kWeb = 14800012;
constexpr int32_t kBrands = 14800100, kFruit = 14800101, kApple = 14800102, kRedThings = 14800103, kCore = 14800104,
                  kSeals = 14800105;
constexpr int32_t kAppleGreen = 14800200, kApplePlain = 14800201, kSeedMark = 14800202;

IxModuleManager *g_modules = nullptr;
std::vector<std::string> g_alerts;

int32_t Alert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_alerts.push_back(demosession::S(text));
    return IxAlertOk;
}

IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}

class DlgLogoLogoLinkTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
        modules = std::make_unique<IxModuleManager>();
        g_modules = modules.get();
        logos = MadeManager<LogoMgrImpl>(ILogoMgr::kInterfaceId);
        ASSERT_NE(logos, nullptr);
        ASSERT_EQ(logos->LoadLogos(ktyKeyObj(kBrandsType)), 0) << log.All();
        // Apple's variants' layouts: the demo's tag box.
        Sql("UPDATE blo SET bloblob = (SELECT bloblob FROM blo WHERE bloobjkeyi = 23400010 AND blotyps = 1) "
            "WHERE bloobjkeyi IN (14800200, 14800201) AND blotyps = 3");
        // The variants the trees show are loaded, as the dialog's trees load them.
        for (int32_t logo : {kApple, kCore}) {
            ZTObjArr keys;
            ASSERT_EQ(logos->GetLogoVariants(lgoKeyObj(logo), keys), 0) << log.All();
        }
        app = std::make_unique<modtest::FactoryApp>(factory);
        dialog = std::make_unique<DlgLogoLogoLink>(app.get());
        dialog->treeProjectType = ktyKeyObj(kBrandsType);
        dialog->treeVariantType = kvtKeyObj(kPrint);
        ASSERT_EQ(dialog->variantTypes.Add(kvtKeyObj(kPrint)), 0);
        ASSERT_EQ(dialog->variantTypes.Add(kvtKeyObj(kWeb)), 0);
        g_alerts.clear();
    }
    void TearDown() override {
        dialog.reset();
        modules.reset();
        g_modules = nullptr;
        EditorSession::TearDown();
    }
    std::vector<int32_t> Changed() const {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < dialog->changedLogos.GetCount(); ++i)
            out.push_back(static_cast<const lgoKeyObj *>(dialog->changedLogos.GetAt(i))->lgokeyi);
        return out;
    }
    std::string Links(int32_t logo) {
        return Text("SELECT group_concat(llzlgokeyi, ',') FROM (SELECT llzlgokeyi FROM llz WHERE llzsubkeyi = " +
                    std::to_string(logo) + " ORDER BY llzlgokeyi)");
    }

    // The layout objects' classes, as the plug-in's start registers them.
    struct Boot {
        Boot() { VeskStartup(); }
        ~Boot() { VeskShutdown(); }
    } boot;
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    hosttest::HostSlots hostSlots;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &Alert};
    // The layouts are read and written as the host's layout objects.
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxInterchangeRoutines> interchange{IxHostInterchangeSlot, InXMLInterchangeRoutines};
    AppTxtHand texts;
    std::unique_ptr<IxModuleManager> modules;
    std::unique_ptr<modtest::FactoryApp> app;
    LogoMgrImpl *logos = nullptr;
    std::unique_ptr<DlgLogoLogoLink> dialog;
};

TEST_F(DlgLogoLogoLinkTest, LogosAreLinkedOrMovedButNeverBelowTheirOwnDescendants) {
    // Brands above Fruit above Apple above Core: Brands below Core would be a circle.
    EXPECT_EQ(dialog->LinkLogo(lgoKeyObj(kBrands), lgoKeyObj(kCore), lgoKeyObj(0), 0), VESKNGERR_LGO_CIRCULAR_LINK);
    EXPECT_EQ(Links(kBrands), "0") << "unchanged";
    EXPECT_TRUE(Changed().empty());

    // Seals linked below Brands, and stays on top.
    ASSERT_EQ(dialog->LinkLogo(lgoKeyObj(kSeals), lgoKeyObj(kBrands), lgoKeyObj(0), 0), 0) << log.All();
    EXPECT_EQ(Links(kSeals), "0," + std::to_string(kBrands));
    // Core moved from Apple to Red things: Apple loses it.
    ASSERT_EQ(dialog->LinkLogo(lgoKeyObj(kCore), lgoKeyObj(kRedThings), lgoKeyObj(kApple), 1), 0) << log.All();
    EXPECT_EQ(Links(kCore), std::to_string(kRedThings));
    EXPECT_EQ(Changed(), (std::vector<int32_t>{kBrands, kRedThings, kApple}));
    // Linked again where it is: nothing changes, the logo counts once.
    ASSERT_EQ(dialog->LinkLogo(lgoKeyObj(kCore), lgoKeyObj(kRedThings), lgoKeyObj(kApple), 0), 0);
    EXPECT_EQ(Links(kCore), std::to_string(kRedThings));
    EXPECT_EQ(Changed(), (std::vector<int32_t>{kBrands, kRedThings, kApple}));
}

TEST_F(DlgLogoLogoLinkTest, ACopiedVariantGetsOneNewKeyForEveryTypeAndAMoveTakesItAlong) {
    // Apple green exists for Print and Web: two rows under one new key, each with its layout.
    ASSERT_EQ(dialog->CopyVariant(lvaKeyObj(kAppleGreen, kPrint), lgoKeyObj(kCore), 0), 0) << log.All();
    const std::string copied = Text("SELECT group_concat(lvakeyi || ':' || lvakvtkeyi, ' ') FROM (SELECT lvakeyi, "
                                    "lvakvtkeyi FROM lva WHERE lvalgokeyi = " + std::to_string(kCore) +
                                    " AND lvabezc = 'Apple green' ORDER BY lvakvtkeyi)");
    const std::string key = Text("SELECT lvakeyi FROM lva WHERE lvalgokeyi = " + std::to_string(kCore) +
                                 " AND lvabezc = 'Apple green' LIMIT 1");
    ASSERT_FALSE(key.empty());
    EXPECT_NE(key, std::to_string(kAppleGreen)) << "a new key";
    EXPECT_EQ(copied, key + ":" + std::to_string(kPrint) + " " + key + ":" + std::to_string(kWeb));
    EXPECT_EQ(Text("SELECT count(*) FROM blo WHERE blotyps = 3 AND bloobjkeyi = " + key), "2");
    EXPECT_EQ(Text("SELECT count(*) FROM lva WHERE lvakeyi = " + std::to_string(kAppleGreen)), "2") << "kept";
    EXPECT_EQ(Changed(), std::vector<int32_t>{kCore});

    // A common variant: one row of type 0.
    ASSERT_EQ(dialog->CopyVariant(lvaKeyObj(kApplePlain, 0), lgoKeyObj(kSeals), 0), 0) << log.All();
    EXPECT_EQ(Text("SELECT group_concat(lvakvtkeyi) FROM lva WHERE lvalgokeyi = " + std::to_string(kSeals) +
                   " AND lvabezc = 'Apple plain'"),
              "0");

    // A name the target has already: told, nothing copied.
    ASSERT_EQ(dialog->CopyVariant(lvaKeyObj(kApplePlain, 0), lgoKeyObj(kSeals), 0), 0);
    EXPECT_EQ(g_alerts, std::vector<std::string>{"There is already a logo variant with the same name in the logo folder."});
    EXPECT_EQ(Text("SELECT count(*) FROM lva WHERE lvalgokeyi = " + std::to_string(kSeals) +
                   " AND lvabezc = 'Apple plain'"),
              "1");

    // Moved: Seed mark leaves Core for Apple; both logos changed.
    ASSERT_EQ(dialog->CopyVariant(lvaKeyObj(kSeedMark, 0), lgoKeyObj(kApple), 1), 0) << log.All();
    EXPECT_EQ(Text("SELECT lvalgokeyi FROM lva WHERE lvakeyi = " + std::to_string(kSeedMark)), std::to_string(kApple));
    EXPECT_EQ(Changed(), (std::vector<int32_t>{kCore, kSeals, kApple}));
    // Onto its own logo nothing happens; an unknown variant is reported.
    EXPECT_EQ(dialog->CopyVariant(lvaKeyObj(kSeedMark, 0), lgoKeyObj(kApple), 0), 0);
    EXPECT_EQ(dialog->CopyVariant(lvaKeyObj(14809999, 0), lgoKeyObj(kApple), 0), VESKNGERR_LVA_NOTFOUND);
}

} // namespace dlg_logo_logo_link_test
