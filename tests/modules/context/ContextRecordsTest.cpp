// The context's records on the demo database: each record setter posts the stored record in its
// stored form when it changed and nothing when it did not; the palette set is kept only once it
// is in force; the language receiver takes the interface language from the record or, outside
// 2 to 11, from the content language's locale.
#include "app/contracts/IModConfig.h"
#include "app/contracts/IModFieldUI.h"
#include "app/contracts/IModJobUI.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/PalElementListSeam.h"
#include "app/core/ModVeskLayoutAppUI.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTWStringWR.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxPlugin.h"
#include "ix/storage/IxStorageData.h"
#include "modules/context/ModContextMsgEventReceiver.h"
#include "modules/fields/ModField.h"
#include "tests/app/SettingsContextStandIns.h"
#include "tests/support/FieldUIModuleDouble.h"
#include "tests/support/JobUIModuleDouble.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/modules/context/ContextDemoSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace context_records_test {

using testsupport::ModuleMessage;
using testsupport::PayloadBytes;

LanguageContext Language(int32_t lankeyi, int32_t ktykeyi, int32_t code) {
    LanguageContext language;
    language.m_contentLanguage.lankeyi = lankeyi;
    language.m_catalogType.ktykeyi = ktykeyi;
    language.m_languageCode = code;
    return language;
}

ElementLayoutContext ElementLayout(std::initializer_list<int32_t> components) {
    ElementLayoutContext context;
    context.m_templateKey.vgbkeyi = 4;
    context.m_editFlag = 1;
    context.m_folderKey = hirKeyObj(6, 99);
    context.m_layoutKey.rafkeyi = 7;
    for (int32_t key : components)
        EXPECT_EQ(context.m_componentKeys.Add(rkpKeyObj(key)), 0);
    return context;
}

class ContextRecordsTest : public contexttest::ContextDemoSession {};

TEST_F(ContextRecordsTest, ARecordIsPostedInItsStoredFormOnlyWhenItChanged) {
    struct Case {
        std::string name;
        std::function<void(ModContext &)> set;
        std::vector<ModuleMessage> posted;
    };
    TableContext table;
    table.ProductKey = proKeyObj(9, 10);
    table.SelField = 3;
    table.SelValue = -1;
    table.SelText = ZTWString(u"Red");
    table.MatrixKey = 4;
    table.FormatKey = 5;
    table.IsPlacedTable = 1;
    table.IsObjectTable = 1;
    CompTemplateContext templates;
    templates.vgbKey.vgbkeyi = 4;
    templates.editMode = 1;
    templates.kvtKey.kvtkeyi = 5;
    templates.typeFilter = 9003;
    templates.thiKey.thikeyi = 6;
    CompTemplateContext otherFilter(templates);
    otherFilter.typeFilter = 9004;
    RasterPageContext raster;
    raster.m_templateKey.vgbkeyi = 4;
    raster.m_templateFlag = 1;
    raster.m_folderKey = hirKeyObj(6, 99);
    raster.m_layoutKey.raskeyi = 3;
    ASSERT_EQ(raster.m_fieldKeys.Add(rfpKeyObj(3, 1)), 0);
    ASSERT_EQ(raster.m_fieldKeys.Add(rfpKeyObj(3, 2)), 0);
    ZTObjArr variants;
    ASSERT_EQ(variants.Add(lvaKeyObj(12, 13)), 0);
    const LogoContext logo(lgoKeyObj(11), variants);

    const std::vector<Case> cases = {
        {"the language: lankeyi, ktykeyi, code",
         [](ModContext &c) { c.SetLanguage(Language(5, 7, 3)); },
         {{1109, PayloadBytes().Int(1109).Int(5).Int(7).Int(3)}}},
        {"the core-text state",
         [](ModContext &c) { c.SetInternetTextContext(InternetTextContext(1, 0)); },
         {{1075, PayloadBytes().Int(1075).Short(1).Short(0)}}},
        {"the component-template context",
         [&](ModContext &c) { c.SetCompTemplateContext(templates); },
         {{1047, PayloadBytes().Int(1047).Int(4).Short(1).Int(5).Short(9003).Int(6)}}},
        {"the table context",
         [&](ModContext &c) { c.SetTableContext(table); },
         {{1074, PayloadBytes()
                     .Int(1074)
                     .Int(9)
                     .Int(10)
                     .Int(3)
                     .Int(-1)
                     .Text(u"Red")
                     .Int(4)
                     .Int(5)
                     .Short(1)
                     .Short(0)
                     .Short(0)
                     .Short(1)}}},
        {"the element-layout context: only hirkeyi of the folder",
         [](ModContext &c) {
             c.SetElementLayoutContext(ElementLayout({8, 9}));
         },
         {{1067, PayloadBytes().Int(1067).Int(4).Int(1).Int(6).Int(7).Int(2).Int(8).Int(9)}}},
        {"the raster-page context: each field's page layout followed by its number",
         [&](ModContext &c) { c.SetRasterPageContext(raster, 0); },
         {{1071, PayloadBytes().Int(1071).Int(4).Int(1).Int(6).Int(3).Int(2).Int(3).Short(1).Int(3).Short(2)}}},
        {"the logo context",
         [&](ModContext &c) { c.SetLogoContext(logo); },
         {{1054, PayloadBytes().Int(1054).Int(11).Int(1).Int(12).Int(13)}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        context = std::make_unique<ModContext>();
        c.set(*context);
        EXPECT_EQ(Queued(), c.posted);
        EXPECT_EQ(Deliver(), c.posted);
        c.set(*context);
        EXPECT_TRUE(Queued().empty());
    }

    // A context that differs in one member only is a change.
    context->SetCompTemplateContext(templates);
    Deliver();
    context->SetCompTemplateContext(otherFilter);
    EXPECT_EQ(Queued().size(), 1u);
    // The catalogue type alone changes the language.
    context->SetLanguage(Language(5, 7, 3));
    Deliver();
    context->SetLanguage(Language(5, 8, 3));
    EXPECT_EQ(Deliver(), (std::vector<ModuleMessage>{{1109, PayloadBytes().Int(1109).Int(5).Int(8).Int(3)}}));
    LanguageContext held;
    context->GetLanguage(held);
    EXPECT_EQ(held.m_catalogType.ktykeyi, 8);
}

TEST_F(ContextRecordsTest, KeyListsInRecordsCompareAsMultisets) {
    context->SetElementLayoutContext(ElementLayout({8, 9}));
    Deliver();
    context->SetElementLayoutContext(ElementLayout({9, 8}));
    EXPECT_TRUE(Queued().empty());
    context->SetElementLayoutContext(ElementLayout({8, 8}));
    EXPECT_EQ(Deliver(), (std::vector<ModuleMessage>{
                             {1067, PayloadBytes().Int(1067).Int(4).Int(1).Int(6).Int(7).Int(2).Int(8).Int(8)}}));
    ElementLayoutContext held;
    context->GetElementLayoutContext(held);
    EXPECT_TRUE(held == ElementLayout({8, 8}));
}

TEST_F(ContextRecordsTest, ARasterPageSentAtOnceIsDeliveredDuringTheSetter) {
    RasterPageContext raster;
    raster.m_layoutKey.raskeyi = 3;
    context->SetRasterPageContext(raster, 1);
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(TakeDelivered(),
              (std::vector<ModuleMessage>{{1071, PayloadBytes().Int(1071).Int(0).Int(0).Int(0).Int(3).Int(0)}}));
    RasterPageContext again;
    again.m_layoutKey.raskeyi = 4;
    context->SetRasterPageContext(again, 0);
    EXPECT_EQ(Queued().size(), 1u);
}

class ContextPaletteSetTest : public contexttest::ContextDemoSession {
protected:
    void SetUp() override {
        ContextDemoSession::SetUp();
        if (HasFatalFailure())
            return;
        // Set 7300602 holds a palette set; 7300601 has no data.
        ZTWString xml(u"<uiconfig id=\"7300602\" name=\"Proof palettes\"/>");
        ZTWStringWR wrapper(&xml);
        ZTBinary blob;
        ASSERT_EQ(WriteObjectToBlob(wrapper, blob), 0);
        std::string hex;
        for (uint32_t i = 0; i < blob.GetSize(); ++i) {
            char two[3];
            std::snprintf(two, sizeof two, "%02X", blob.GetData()[i]);
            hex += two;
        }
        Sql("UPDATE uic SET uicuicb = X'" + hex + "' WHERE uickeyi = 7300602");
    }
};

TEST_F(ContextPaletteSetTest, TheSetIsKeptOnlyOnceItIsInForce) {
    // Without the application's interface module nothing is loaded nor kept.
    EXPECT_EQ(context->SetPaletteSet(uicKeyObj(7300602), 1), 0);
    EXPECT_EQ(context->GetPaletteSet().uickeyi, 0);
    EXPECT_TRUE(Queued().empty());

    ModVeskLayoutAppUI ui;
    ui.SetApp(app.get());
    // No set chosen: the plug-in's own is applied again, without a message.
    EXPECT_EQ(context->SetPaletteSet(uicKeyObj(0), 1), 0);
    EXPECT_TRUE(Queued().empty());

    // A set without data does not load: its code, no message, and the set in force is kept, so
    // that the same call tries again.
    EXPECT_EQ(context->SetPaletteSet(uicKeyObj(7300601), 1), 0xE0066);
    EXPECT_EQ(context->GetPaletteSet().uickeyi, 0);
    EXPECT_EQ(context->SetPaletteSet(uicKeyObj(7300601), 1), 0xE0066);
    EXPECT_TRUE(Queued().empty());

    const ModuleMessage applied{1077, {}};
    EXPECT_EQ(context->SetPaletteSet(uicKeyObj(7300602), 1), 0);
    EXPECT_EQ(context->GetPaletteSet().uickeyi, 7300602);
    EXPECT_EQ(Deliver(), std::vector<ModuleMessage>{applied});
    ASSERT_NE(IxPlugin::Get(), nullptr);
    EXPECT_EQ(IxPlugin::Get()->GetPaletteSetConfig().GetId(), 7300602);
    // The same set with the same flag: nothing; with the other flag (the logout's): again.
    EXPECT_EQ(context->SetPaletteSet(uicKeyObj(7300602), 1), 0);
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(context->SetPaletteSet(uicKeyObj(7300602), 0), 0);
    EXPECT_EQ(Deliver(), std::vector<ModuleMessage>{applied});
    // A failed change leaves the set in force.
    EXPECT_EQ(context->SetPaletteSet(uicKeyObj(7300601), 0), 0xE0066);
    EXPECT_EQ(context->GetPaletteSet().uickeyi, 7300602);
}

class ContextLanguageTest : public contexttest::ContextDemoSession {};

TEST_F(ContextLanguageTest, TheCodeComesFromTheLocaleTextOfTheLanguageRow) {
    Sql("INSERT INTO lan (lankeyi, lanbezc, lanlocc, laninac) VALUES (15200901, 'None', '', '')");
    Sql("INSERT INTO lan (lankeyi, lanbezc, lanlocc, laninac) VALUES (15200902, 'Both', 'fr_de', '')");
    Sql("INSERT INTO lan (lankeyi, lanbezc, lanlocc, laninac) VALUES (15200903, 'Inside', 'xx-fr-yy', '')");
    const ModContextMsgEventReceiver receiver(app.get());
    const std::vector<std::pair<int32_t, int32_t>> cases = {
        {2, 2}, {4, 4}, {3, 3}, {14500001, 2}, {14500003, 3}, {15200901, 3}, {15200902, 2}, {15200903, 4}, {99999, 3},
    };
    for (const auto &[lankeyi, code] : cases)
        EXPECT_EQ(receiver.LanguageCodeFromLocale(lankeyi), code) << lankeyi;
}

TEST_F(ContextLanguageTest, TheReceiverSetsTheTextsToTheRecordsCodeOrTheLocales) {
    ASSERT_EQ(context->CreateListedReceivers(), 0);
    struct Case {
        LanguageContext record;
        int32_t texts;
    };
    const std::vector<Case> cases = {
        {Language(4, 0, 0), 4},  {Language(2, 0, 0), 2}, {Language(4, 0, 11), 11},
        {Language(2, 0, 12), 2}, {Language(4, 0, 1), 4}, {Language(2, 1, 3), 3},
    };
    for (const Case &c : cases) {
        context->SetLanguage(c.record);
        Deliver();
        EXPECT_EQ(app->GetTextHandler()->GetLanguage(), c.texts) << c.record.m_languageCode;
    }
    // A payload that does not read is the new record: lankeyi 0, whose row does not exist.
    ZTDiscard(app->GetTextHandler()->SetLanguage(4), "no text resources are loaded here");
    IxStorageData wrong(1109);
    ZTDiscard(IxMsgUtils::PostDataMessage(1109, wrong, ZTWString()), "the manager is there");
    Deliver();
    EXPECT_EQ(app->GetTextHandler()->GetLanguage(), 3);
}

// The placeholder palette's module and the job list's module as the receiver reaches them: each
// notes the records it was given.
class LanguageNotingFieldUI : public ModVeskLayoutBase, public testsupport::FieldUIModuleDouble {
public:
    LanguageNotingFieldUI() : ModVeskLayoutBase(1012) {}
    void SetLanguageContext(const LanguageContext &language) override {
        given.push_back(language.m_contentLanguage.lankeyi);
    }
    std::vector<int32_t> given;
};
// The order in which the image browser's module and the job list's module are reached.
std::vector<std::string> g_languageOrder;
class LanguageNotingJobUI : public ModVeskLayoutBase, public testsupport::JobUIModuleDouble {
public:
    LanguageNotingJobUI() : ModVeskLayoutBase(1019) {}
    void SetLanguageContext(const LanguageContext &language) override {
        given.push_back(language.m_contentLanguage.lankeyi);
        g_languageOrder.push_back("jobs");
    }
    std::vector<int32_t> given;
};
// The pictures user-interface module: its browser's language lists rebuilt.
class LanguageNotingPictUI : public ModVeskLayoutBase, public testsupport::PictUIModuleDouble {
public:
    LanguageNotingPictUI() : ModVeskLayoutBase(1010) {}
    void RebuildBrowserLanguageLists() override { g_languageOrder.push_back("image browser"); }
};

// The article, price and attribute lists as the element lists' library reaches them.
std::vector<int32_t> g_infoListLanguages;
PalElementListMakers NotingInfoLists() {
    PalElementListMakers makers;
    makers.setInfoListsLanguage = [](const LanguageContext &language) {
        g_infoListLanguages.push_back(language.m_contentLanguage.lankeyi);
    };
    return makers;
}

// A change of the content language reaches the placeholder fields, whose names follow it, and the
// palettes of the modules that show language-dependent data; a change of the catalogue type
// alone hands them the same language again.
TEST_F(ContextLanguageTest, AChangeReachesThePlaceholderFieldsAndThePalettesModules) {
    ASSERT_EQ(context->CreateListedReceivers(), 0);
    g_infoListLanguages.clear();
    testsupport::ScopedSlot<PalElementListMakers> infoLists{PalElementListMakersSlot, NotingInfoLists};
    ModField fields(factory);
    LanguageNotingFieldUI placeholders;
    LanguageNotingJobUI jobs;
    LanguageNotingPictUI pictures;
    g_languageOrder.clear();
    context->SetLanguage(Language(2, 0, 2));
    Deliver();
    EXPECT_EQ(fields.GetLanguage(), 2);
    context->SetLanguage(Language(4, 0, 4));
    Deliver();
    EXPECT_EQ(fields.GetLanguage(), 4);
    context->SetLanguage(Language(4, 1, 4));
    Deliver();
    EXPECT_EQ(fields.GetLanguage(), 4);
    EXPECT_EQ(placeholders.given, (std::vector<int32_t>{2, 4, 4}));
    EXPECT_EQ(jobs.given, (std::vector<int32_t>{2, 4, 4}));
    EXPECT_EQ(g_infoListLanguages, (std::vector<int32_t>{2, 4, 4}));
    // The image browser before the job list, once per change.
    EXPECT_EQ(g_languageOrder, (std::vector<std::string>{"image browser", "jobs", "image browser", "jobs",
                                                         "image browser", "jobs"}));
}

TEST_F(ContextLanguageTest, TheStartTakesTheConfiguredLanguagesIntoTheContext) {
    // Without the settings module, or before it holds a record: nothing.
    EXPECT_EQ(context->CreatePalettes(), 0);
    EXPECT_TRUE(Queued().empty());
    // The settings module as the context's start reads it: a record with the configured languages.
    apptest::StandInConfig settings;
    settings.settings.FieldLanguage = 4;
    settings.settings.LanguageCode = 4;
    settings.withSettings = false;
    EXPECT_EQ(context->CreatePalettes(), 0);
    EXPECT_TRUE(Queued().empty());

    settings.withSettings = true;
    context->SetCatalogType(ktyKeyObj(15200001));
    EXPECT_EQ(context->CreatePalettes(), 0);
    EXPECT_EQ(Deliver(), (std::vector<ModuleMessage>{{1109, PayloadBytes().Int(1109).Int(4).Int(0).Int(4)}}));
    // Started twice, the language is the same: no second message.
    EXPECT_EQ(context->CreatePalettes(), 0);
    EXPECT_TRUE(Queued().empty());
}

} // namespace context_records_test
