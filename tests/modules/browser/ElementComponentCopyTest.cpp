// The element module's copy of a browser component for another element, over the pear project
// of the demo database: the figs get the pears' components in one or in all of their project
// variants, by variant type or from one source variant, the components module making them.
#include "modules/browser/ModElement.h"

#include "app/core/AppTxtHand.h"
#include "app/core/UiConfigSeam.h"
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "host/core/InCmdRunner.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "modules/compui/ModCompUI.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/managers/domain/ComponentSession.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace element_component_copy_test {

constexpr int32_t kBase = 11100011, kNorth = 11100012, kWest = 11100013;
constexpr int32_t kPears = 11100101, kFigs = 11100102, kText = 11100203, kGroup = 11100201, kFile = 11100321;
constexpr int32_t kStoryLayout = 19101006, kGroupLayout = 19101001, kLayoutVariant = 19100200;

IxModuleManager *g_copyModules = nullptr;

IxSessionData CopySession() {
    IxSessionData data = IxSessionDataSlot.Get();
    data.moduleManager = [] { return g_copyModules; };
    return data;
}

class ElementComponentCopyTest : public componentsession::ComponentSession {
protected:
    void SetUp() override {
        ComponentSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
        ZTSetApplicationTextHandler(&texts);
        // Three variant types; the figs in all three variants, the pear text in base and north
        // with a layout of its own in each.
        Sql("UPDATE kav SET kavkvtkeyi = kavkeyi - 11100010 WHERE kavkeyi IN (11100011, 11100012, 11100013)");
        const std::string columns = Text("SELECT group_concat(name) FROM pragma_table_info('pro')");
        for (int32_t variant : {kNorth, kWest}) {
            std::string values = columns;
            values.replace(values.find("prokavkeyi"), 10, std::to_string(variant));
            Sql("INSERT INTO pro (" + columns + ") SELECT " + values + " FROM pro WHERE prokeyi = 11100102 AND prokavkeyi = 11100011");
        }
        // The pear text is a copy text (no image link); only an undecided copy asks what that means.
        Sql("UPDATE kom SET komlf1i = 0 WHERE komkeyi = 11100203");
        CopyLayout(kStoryLayout, kText, kBase);
        CopyLayout(kGroupLayout, kText, kNorth);
        CopyLayout(kStoryLayout, kGroup, 0);
        for (int32_t variant : {kBase, kNorth, kWest})
            CacheElement(kFigs, variant);
        for (int32_t variant : {kBase, kNorth})
            CacheElement(kPears, variant);
        CacheComponent(kText, kBase);
        CacheComponent(kText, kNorth);
        CacheComponent(kGroup, 0);
        document = Open(kFile);
        ASSERT_NE(document, nullptr) << log.All();
        IDataBase *db = ui.host.NewDocument("Pears");
        ASSERT_NE(db, nullptr);
        ui.host.FrontDocument(db);
        ASSERT_TRUE(IxDocUtils::GetFrontDocument(front));
        ui.app.factory = &factory;
        components = std::make_unique<ModCompUI>(factory);
        components->SetApp(&ui.app);
        g_copyModules = &modules;
        modules.Add(components.get());
        module.SetApp(&ui.app);
        hosttest::AlertHookRecorder::Questions().clear();
    }
    void TearDown() override {
        if (components)
            modules.Remove(components.get());
        g_copyModules = nullptr;
        ZTSetApplicationTextHandler(nullptr);
        ComponentSession::TearDown();
    }
    void CopyLayout(int32_t from, int32_t component, int32_t variant) {
        Sql("UPDATE blo SET bloblob = (SELECT bloblob FROM blo WHERE bloobjkeyi = " + std::to_string(from) +
            " AND blotyps = 2 AND blokavkeyi = " + std::to_string(kLayoutVariant) + ") WHERE bloobjkeyi = " +
            std::to_string(component) + " AND blotyps = 2 AND blokavkeyi = " + std::to_string(variant));
    }
    void CrossVariantType(int32_t on) {
        Sql("DELETE FROM cnf WHERE cnfsecc = 'CopyComponents'");
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'CopyComponents', "
            "'CopyComponentsCrossVariantType', '" +
            std::to_string(on) + "')");
        ClientCentralConfigMgr(factory).Clear();
    }
    uint32_t LayoutChecksum(const komKeyObj &key) {
        LComponent *row = ClientComponentMgr(factory).FindComponent(key, 0);
        ZTBinary bytes;
        if (!row || row->LoadLayoutBinary(bytes) != 0)
            return 0;
        IxLayObj layout;
        if (!layout.GetData() || ReadObjectFromBlob(bytes, *layout.GetData()) != 0)
            return 0;
        return layout.GetData()->GetChecksum();
    }
    static std::vector<std::pair<int32_t, int32_t>> Keys(const ZTObjArr &made) {
        std::vector<std::pair<int32_t, int32_t>> keys;
        for (int32_t i = 0; i < made.GetCount(); ++i) {
            const auto *key = dynamic_cast<const komKeyObj *>(made.GetAt(i));
            keys.emplace_back(key ? key->komkeyi : -1, key ? key->komkavkeyi : -1);
        }
        return keys;
    }
    int32_t Copy(const proKeyObj &target, const komKeyObj &source, int32_t &copyToAll, ZTObjArr &made) {
        int32_t placeInAll = -1;
        return module.CopyComponentForElement(front, *document, target, source, source.komkavkeyi != 0, 0, nullptr, 1,
                                              made, copyToAll, placeInAll);
    }

    uidialoghost::AppDialogHost ui;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> docs{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, IxCmdUtilsHostProcess()};
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, CopySession()};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &hosttest::AlertHookRecorder::Hook};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> storyValues{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    AppTxtHand texts;
    testsupport::TempFolder folder{"vesk-component-copy"};
    IxModuleManager modules;
    std::unique_ptr<ModCompUI> components;
    ModElement module;
    Document *document = nullptr;
    IxUIDRef front;
};

// By variant type each variant of the figs copies the pear text's row of its own type (west has
// none); from one source variant every variant copies that row after the question.
TEST_F(ElementComponentCopyTest, TheCopiesFollowTheVariantTypesOrTheOneSourceVariant) {
    struct Case {
        const char *name;
        int32_t crossType;
        int32_t targetVariant;
        int32_t copyToAll;
        int32_t answer;
        std::vector<int32_t> variants;
        bool asked;
        int32_t copyToAllAfter;
    };
    const Case cases[] = {
        {"by type, own variant only", 0, kBase, 0, 0, {kBase}, false, 0},
        {"by type, all variants", 0, kBase, 1, 0, {kBase, kNorth}, false, 1},
        // West's own type has no pear text: the copy comes from the variant given, and only there.
        {"by type, no counterpart of its own", 0, kWest, 1, 0, {kWest}, false, 1},
        {"one source, Yes", 1, kBase, -1, IxAlertYes, {kBase, kNorth, kWest}, true, 1},
        {"one source, No", 1, kBase, 1, IxAlertNo, {kBase}, true, 0},
        {"one source, Cancel", 1, kBase, 1, IxAlertCancel, {}, true, 1},
    };
    const uint32_t baseLayout = LayoutChecksum(komKeyObj(kText, kBase));
    const uint32_t northLayout = LayoutChecksum(komKeyObj(kText, kNorth));
    ASSERT_NE(baseLayout, 0u);
    ASSERT_NE(northLayout, baseLayout);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CrossVariantType(c.crossType);
        hosttest::AlertHookRecorder::Questions().clear();
        hosttest::AlertHookRecorder::Answer() = c.answer;
        ZTObjArr made;
        int32_t copyToAll = c.copyToAll;
        ASSERT_EQ(Copy(proKeyObj(kFigs, c.targetVariant), komKeyObj(kText, kBase), copyToAll, made), 0) << log.All();
        const auto keys = Keys(made);
        std::vector<int32_t> variants;
        std::set<int32_t> componentKeys;
        for (const auto &[component, variant] : keys) {
            variants.push_back(variant);
            componentKeys.insert(component);
        }
        EXPECT_EQ(variants, c.variants);
        EXPECT_EQ(copyToAll, c.copyToAllAfter);
        ASSERT_EQ(hosttest::AlertHookRecorder::Questions().size(), c.asked ? 1u : 0u);
        if (c.asked)
            EXPECT_EQ(hosttest::AlertHookRecorder::Questions()[0].text,
                      "Duplicate the source component(s) in all existing target variants? No = only in the current "
                      "variant, Yes = in all variants.");
        if (keys.empty())
            continue;
        // One new component, a copy of the pear text, for the figs in every variant made.
        EXPECT_EQ(componentKeys.size(), 1u);
        EXPECT_NE(*componentKeys.begin(), kText);
        for (const auto &[component, variant] : keys) {
            SCOPED_TRACE(variant);
            LComponent *copy = ClientComponentMgr(factory).FindComponent(komKeyObj(component, variant), 0);
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->GetData().komprokeyi, kFigs);
            EXPECT_EQ(copy->GetData().komkopi, kText);
            EXPECT_EQ(copy->GetData().komplas, 0);
            // By type north takes north's own layout; from one source every copy takes base's.
            EXPECT_EQ(LayoutChecksum(komKeyObj(component, variant)),
                      c.crossType == 0 && variant == kNorth ? northLayout : baseLayout);
        }
    }
}

// An undecided copy of a copy text follows what the copy-text dialog stored; without a stored
// choice it stays undecided and only the element's own variant gets a copy.
TEST_F(ElementComponentCopyTest, ACopyTextTakesTheCopyTextDialogsStoredChoice) {
    ASSERT_TRUE(folder.Ok());
    ConfigW ini((folder.Path() + "/VeskCS.ini").c_str());
    ui.app.SetConfig(&ini);
    testsupport::ScopedSlot<UiConfigMaker> maker{UiConfigMakerSlot, &MakeUiIniConfig};
    CrossVariantType(0);
    struct Case {
        const char *stored;
        int32_t copyToAll;
        std::vector<int32_t> variants;
    };
    for (const Case &c : {Case{"y", 1, {kBase, kNorth}}, Case{"n", 0, {kBase}}, Case{"", -1, {kBase}}}) {
        SCOPED_TRACE(c.stored);
        ini.m_section = ZTString("DlgCreateCopyText");
        ASSERT_NE(ini.SetString("CopyInAllVariants", c.stored), 0);
        ZTObjArr made;
        int32_t copyToAll = -1;
        ASSERT_EQ(Copy(proKeyObj(kFigs, kBase), komKeyObj(kText, kBase), copyToAll, made), 0) << log.All();
        std::vector<int32_t> variants;
        for (const auto &key : Keys(made))
            variants.push_back(key.second);
        EXPECT_EQ(variants, c.variants);
        EXPECT_EQ(copyToAll, c.copyToAll);
        EXPECT_TRUE(hosttest::AlertHookRecorder::Questions().empty());
    }
    ui.app.SetConfig(nullptr);
}

// A component of no project variant is copied once, without a variant, whatever copyToAll says.
TEST_F(ElementComponentCopyTest, AComponentWithoutAVariantIsCopiedOnceWithoutOne) {
    for (int32_t copyToAll : {0, 1}) {
        SCOPED_TRACE(copyToAll);
        ZTObjArr made;
        int32_t answer = copyToAll;
        ASSERT_EQ(Copy(proKeyObj(kFigs, kBase), komKeyObj(kGroup, 0), answer, made), 0) << log.All();
        const auto keys = Keys(made);
        ASSERT_EQ(keys.size(), 1u);
        EXPECT_EQ(keys[0].second, 0);
        EXPECT_NE(keys[0].first, kGroup);
        EXPECT_EQ(LayoutChecksum(komKeyObj(keys[0].first, 0)), LayoutChecksum(komKeyObj(kGroup, 0)));
        EXPECT_TRUE(hosttest::AlertHookRecorder::Questions().empty());
    }
    // A source that does not exist makes nothing and says so.
    ZTObjArr made;
    int32_t copyToAll = 0;
    EXPECT_NE(Copy(proKeyObj(kFigs, kBase), komKeyObj(kGroup + 90, 0), copyToAll, made), 0);
    EXPECT_EQ(made.GetCount(), 0);
}

// A copy takes the template of the document's template that is named like the source's own; a
// source template without a namesake there gives a copy without template.
TEST_F(ElementComponentCopyTest, ACopyTakesTheSameNamedTemplateOfTheDocumentsTemplate) {
    constexpr int32_t kForeign = 11100970, kOwn = 11100971;
    const std::string docTemplate = std::to_string(document->GetVgbKey().vgbkeyi);
    Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kypbezc, kyptyps) VALUES (" + std::to_string(kForeign) +
        ", 0, " + docTemplate + " + 1, 'Pear frame', 1)");
    Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kypbezc, kyptyps) VALUES (" + std::to_string(kOwn) +
        ", 0, " + docTemplate + ", 'Pear frame', 1)");
    Sql("UPDATE kom SET komkypkeyi = " + std::to_string(kForeign) + " WHERE komkeyi = " + std::to_string(kText));
    LComponent *source = ClientComponentMgr(factory).FindComponent(komKeyObj(kText, kBase), 0);
    ASSERT_NE(source, nullptr);
    komData row = source->GetData();
    row.komkypkeyi = kForeign;
    ASSERT_EQ(source->SetData(row, 1), 0);
    CrossVariantType(0);
    const auto copiedTemplate = [&] {
        ZTObjArr made;
        int32_t copyToAll = 0;
        EXPECT_EQ(Copy(proKeyObj(kFigs, kBase), komKeyObj(kText, kBase), copyToAll, made), 0) << log.All();
        const auto keys = Keys(made);
        EXPECT_EQ(keys.size(), 1u);
        const LComponent *copy =
            keys.empty() ? nullptr
                         : ClientComponentMgr(factory).FindComponent(komKeyObj(keys[0].first, keys[0].second), 0);
        return copy ? copy->GetData().komkypkeyi : -1;
    };
    EXPECT_EQ(copiedTemplate(), kOwn);
    Sql("UPDATE kyp SET kypbezc = 'Fig frame' WHERE kypkeyi = " + std::to_string(kOwn));
    EXPECT_EQ(copiedTemplate(), 0);
}

} // namespace element_component_copy_test
