// The logos module on the demo's logo tree (Brands > Fruit > Apple, Apple also below Red things):
// deleting an occurrence, a logo or a variant keeps the current logo context in step and is
// posted after it; the variant-type suffixes are cached but a failed read is not; logout empties
// the logo manager's cache; login chooses the project type and variant type.
#include "app/contracts/IModContext.h"
#include "app/contracts/LogoContext.h"
#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lanData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "managers/domain/logo/LogoMgrImpl.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/context/ModContext.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "modules/logos/LogoDragData.h"
#include "modules/logos/ModLogo.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace mod_logo_test {

constexpr int32_t kBrandsType = 14800001, kPrint = 14800011, kWeb = 14800012;
constexpr int32_t kFruit = 14800101, kApple = 14800102, kRedThings = 14800103, kCore = 14800104, kSeals = 14800105;
constexpr int32_t kAppleGreen = 14800200, kApplePlain = 14800201, kMissing = 14809999;

IxModuleManager *g_modules = nullptr;
IxMsgEventManager *g_messages = nullptr;
std::vector<std::u16string> g_alerts;

int32_t Alert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_alerts.emplace_back(text.GetText(), static_cast<size_t>(text.GetLength()));
    return IxAlertOk;
}

IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    return data;
}

class ModLogoTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        modules = std::make_unique<IxModuleManager>();
        messages = std::make_unique<IxMsgEventManager>();
        g_modules = modules.get();
        g_messages = messages.get();
        logos = MadeManager<LogoMgrImpl>(ILogoMgr::kInterfaceId);
        ASSERT_NE(logos, nullptr);
        ASSERT_EQ(logos->LoadLogos(ktyKeyObj(kBrandsType)), 0) << log.All();
        app = std::make_unique<modtest::FactoryApp>(factory);
        ModVeskLayoutBase *made = MakeModContext();
        ASSERT_NE(made, nullptr);
        context = dynamic_cast<IModContext *>(made);
        ASSERT_NE(context, nullptr);
        module = std::make_unique<ModLogo>();
        module->SetApp(app.get());
        g_alerts.clear();
    }
    void TearDown() override {
        module.reset();
        modules.reset();
        g_modules = nullptr;
        g_messages = nullptr;
        EditorSession::TearDown();
    }
    // The queued ids in order, the queue emptied.
    std::vector<int32_t> Posted() {
        std::vector<int32_t> ids;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(*messages))
            ids.push_back(m.id);
        for (int32_t id : ids)
            messages->RemoveQueued(id);
        return ids;
    }
    std::vector<uint8_t> PayloadOf(int32_t id) {
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(*messages))
            if (m.id == id)
                return m.payload;
        return {};
    }
    void SetContext(int32_t logo, std::initializer_list<lvaKeyObj> variants) {
        ZTObjArr keys;
        for (const lvaKeyObj &key : variants)
            ASSERT_EQ(keys.Add(key), 0);
        context->SetLogoContext(LogoContext(lgoKeyObj(logo), keys));
        Posted();
    }
    LogoContext Current() {
        LogoContext current;
        context->GetLogoContext(current);
        return current;
    }
    std::string Links(int32_t logo) {
        return Text("SELECT group_concat(llzlgokeyi) FROM (SELECT llzlgokeyi FROM llz WHERE llzsubkeyi = " +
                    std::to_string(logo) + " ORDER BY llzlgokeyi)");
    }

    std::unique_ptr<IxModuleManager> modules;
    std::unique_ptr<IxMsgEventManager> messages;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &Alert};
    std::unique_ptr<modtest::FactoryApp> app;
    LogoMgrImpl *logos = nullptr;
    IModContext *context = nullptr;
    std::unique_ptr<ModLogo> module;
};

TEST_F(ModLogoTest, DeletingOccurrencesAndLogosEmptiesTheirContextFirstThenPostsTheChange) {
    // Apple stays below Fruit when its place below Red things goes; the context loses it first.
    SetContext(kApple, {lvaKeyObj(kAppleGreen, kPrint)});
    ASSERT_EQ(module->DeleteLogoOccurrence(lgoKeyObj(kRedThings), lgoKeyObj(kApple)), 0) << log.All();
    EXPECT_EQ(Links(kApple), std::to_string(kFruit));
    EXPECT_EQ(PayloadOf(MessageIds::kLogoOccurrenceDeleted),
              testsupport::PayloadBytes().Int(MessageIds::kLogoOccurrenceDeleted).Int(kApple).Int(kRedThings).Bytes());
    EXPECT_EQ(Posted(), (std::vector<int32_t>{1054, MessageIds::kLogoOccurrenceDeleted}));
    EXPECT_EQ(Current().GetLogoKey().lgokeyi, 0);
    EXPECT_EQ(Current().m_variantKeys.GetCount(), 0);

    // Another logo's context stays as it is; the logo goes with its last place, Core below it too.
    SetContext(kSeals, {});
    ASSERT_EQ(module->DeleteLogoOccurrence(lgoKeyObj(kFruit), lgoKeyObj(kApple)), 0) << log.All();
    EXPECT_EQ(Posted(), (std::vector<int32_t>{MessageIds::kLogoOccurrenceDeleted}));
    EXPECT_EQ(Current().GetLogoKey().lgokeyi, kSeals);
    EXPECT_EQ(Text("SELECT count(*) FROM lgo WHERE lgokeyi IN (" + std::to_string(kApple) + ", " +
                   std::to_string(kCore) + ")"),
              "0");

    ASSERT_EQ(module->DeleteLogo(lgoKeyObj(kSeals)), 0) << log.All();
    EXPECT_EQ(PayloadOf(MessageIds::kLogoDeleted),
              testsupport::PayloadBytes().Int(MessageIds::kLogoDeleted).Int(kSeals).Int(0).Bytes());
    EXPECT_EQ(Posted(), (std::vector<int32_t>{1054, MessageIds::kLogoDeleted}));

    // A failing manager call leaves the context and the messages alone.
    SetContext(kFruit, {});
    EXPECT_EQ(module->DeleteLogo(lgoKeyObj(kMissing)), VESKNGERR_LGO_NOTFOUND);
    EXPECT_EQ(module->DeleteLogoOccurrence(lgoKeyObj(0), lgoKeyObj(kMissing)), VESKNGERR_LGO_NOTFOUND);
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(Current().GetLogoKey().lgokeyi, kFruit);
}

TEST_F(ModLogoTest, ADeletedVariantLeavesTheContextThatListsIt) {
    // The print row stands for the web row of the same variant: the manager deletes both, and
    // neither stays in the context; the plain variant does.
    const lvaKeyObj green(kAppleGreen, kPrint), greenWeb(kAppleGreen, kWeb), plain(kApplePlain, 0);
    // Shown in the palette, so read.
    ASSERT_EQ(logos->LoadLogoVariants(lgoKeyObj(kApple)), 0) << log.All();
    SetContext(kApple, {green, plain, greenWeb});
    ASSERT_EQ(module->DeleteVariant(green), 0) << log.All();
    EXPECT_EQ(Posted(), (std::vector<int32_t>{1054, MessageIds::kLogoVariantDeleted}));
    EXPECT_EQ(Text("SELECT count(*) FROM lva WHERE lvakeyi = " + std::to_string(kAppleGreen)), "0");
    ASSERT_EQ(Current().m_variantKeys.GetCount(), 1);
    EXPECT_TRUE(static_cast<const lvaKeyObj *>(Current().m_variantKeys.GetAt(0))->IsEqual(plain));
    EXPECT_EQ(Current().GetLogoKey().lgokeyi, kApple);

    // Not listed: only the deletion is posted.
    SetContext(kApple, {});
    ASSERT_EQ(module->DeleteVariant(plain), 0) << log.All();
    EXPECT_EQ(Posted(), (std::vector<int32_t>{MessageIds::kLogoVariantDeleted}));
    EXPECT_EQ(Text("SELECT count(*) FROM lva WHERE lvakeyi = " + std::to_string(kApplePlain)), "0");

    // An unknown variant is an error and nothing is posted.
    EXPECT_EQ(module->DeleteVariant(lvaKeyObj(kMissing, kPrint)), VESKNGERR_LVA_NOTFOUND);
    EXPECT_TRUE(Posted().empty());
}

TEST_F(ModLogoTest, VariantTypeSuffixesComeFromTheTypeButAFailedReadIsNotKept) {
    EXPECT_EQ(demosession::S(module->GetVariantTypeSuffix(0)), "");
    EXPECT_EQ(demosession::S(module->GetVariantTypeSuffix(kPrint)), " (Print)");
    EXPECT_EQ(demosession::S(module->GetVariantTypeSuffix(kPrint)), " (Print)");
    EXPECT_TRUE(g_alerts.empty());

    EXPECT_EQ(demosession::S(module->GetVariantTypeSuffix(kMissing)), "");
    EXPECT_EQ(g_alerts.size(), 1u);
    Sql("INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtbezc) VALUES (" + std::to_string(kMissing) + ", " +
        std::to_string(kBrandsType) + ", 0, 'Late')");
    EXPECT_EQ(demosession::S(module->GetVariantTypeSuffix(kMissing)), " (Late)");

    // Logout unloads every loaded project type.
    ASSERT_EQ(logos->LoadLogos(ktyKeyObj(14800002)), 0) << log.All();
    ASSERT_EQ(logos->GetLoadedCatalogTypeCount(), 2);
    module->Logout();
    EXPECT_EQ(logos->GetLoadedCatalogTypeCount(), 0);
    EXPECT_EQ(logos->IsCatalogTypeLoaded(ktyKeyObj(kBrandsType)), 0);
    EXPECT_TRUE(g_alerts.size() == 1u);
}

TEST_F(ModLogoTest, LoginTakesTheManagersFirstProjectTypeAndTheFirstVariantTypeByName) {
    ZTObjArr types;
    ASSERT_EQ(ClientKtyMgr(factory).LoadAllKeyNames(lanKeyObj(0), types), 0);
    ASSERT_GT(types.GetCount(), 1);
    const int32_t first = static_cast<const KeyNameData *>(types.GetAt(0))->_nKey;
    // The user's variant types of that type, by name.
    const std::string firstName = Text("SELECT kvtkeyi FROM kvt WHERE kvtktykeyi = " + std::to_string(first) +
                                       " ORDER BY lower(kvtbezc) LIMIT 1");

    EXPECT_EQ(module->ReadConfiguration(), 0);
    EXPECT_TRUE(g_alerts.empty());
    ktyKeyObj type;
    context->GetCatalogType(type);
    EXPECT_EQ(type.ktykeyi, first);
    kvtKeyObj variantType;
    context->GetCatalogVariantType(variantType);
    EXPECT_EQ(std::to_string(variantType.kvtkeyi), firstName.empty() ? "0" : firstName);

    // The popup's list: every project type, by name whatever the case.
    const LBArray2 &list = module->GetCatalogTypeList();
    ASSERT_EQ(list.GetCount(), types.GetCount());
    for (int32_t i = 1; i < list.GetCount(); ++i)
        EXPECT_LE(list.GetTextAt(i - 1)->CompareNoCase(*list.GetTextAt(i)), 0) << i;
}

} // namespace mod_logo_test

namespace logo_drag_data_test {

// The drop receivers read the dragged variant as a key message of type 16, keys in column order.
TEST(LogoDragDataTest, TheDraggedVariantIsItsTwoKeysUnderType16) {
    ZTBuffer buffer;
    IxStorageWriter writer(&buffer);
    LogoDragData dragged(lvaKeyObj(14800200, 14800012));
    ASSERT_EQ(writer.Write(dragged), 0);
    EXPECT_EQ(testsupport::BytesOf(&buffer),
              testsupport::PayloadBytes().Int(16).Int(14800200).Int(14800012).Bytes());

    IxStorageReader reader(&buffer);
    LogoDragData read;
    ASSERT_EQ(reader.Read(read), 0);
    EXPECT_TRUE(read.GetVariantKey().IsEqual(lvaKeyObj(14800200, 14800012)));
    // Data of another type is not a logo variant.
    KeyMessage other(3, 1, 2);
    ZTBuffer elsewhere;
    IxStorageWriter second(&elsewhere);
    ASSERT_EQ(second.Write(other), 0);
    IxStorageReader wrong(&elsewhere);
    EXPECT_NE(wrong.Read(read), 0);
}

} // namespace logo_drag_data_test
