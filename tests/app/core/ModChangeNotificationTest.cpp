// Change notification on a copy of the demo database: the watched columns of the central
// configuration, the change descriptions of an element whose name changed and which gained an
// article that was renamed, repriced and lost a price, and the acknowledged elements marked as seen when their
// document is saved, the missing mark inserted, a failed write keeping the element pending.
#include "app/contracts/ChangeNotificationSettings.h"
#include "app/core/AppTxtHand.h"
#include "app/contracts/ConfigData.h"
#include "app/core/MessageIds.h"
#include "app/core/ModChangeNotification.h"
#include "app/core/ModChgNotMsgEventReceiver.h"
#include "base/core/misc/ConfigW.h"
#include "datamodel/aflData.h"
#include "datamodel/crpData.h"
#include "managers/impl/ICrpMgr.h"
#include "managers/impl/IElementMgr.h"
#include "managers/proxies/ClientChangeInfoMgr.h"
#include "managers/values/ElementChangeInfo.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgEventReceiver.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxStorageReader.h"
#include "modules/settings/ModConfig.h"
#include "tests/app/AppTestSession.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/managers/domain/CentralValues.h"
#include "tests/managers/domain/ChangeInfoSupport.h"
#include "tests/support/ModuleAppDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mod_change_notification_test {

constexpr int32_t kVariant = 17100001;
constexpr int32_t kStand = 17100101;    // renamed, article assigned, a price of it deleted
constexpr int32_t kUnmarked = 17100102; // no seen mark yet
constexpr int32_t kArticle = 17100201;
constexpr int32_t kSavedFile = 610;

std::u16string U(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

std::u16string TextOf(const LBArray2 &list, int32_t key) {
    const int32_t at = list.FindKey(key);
    const ZTWString *text = at >= 0 ? list.GetTextAt(at) : nullptr;
    return text ? U(*text) : u"<none>";
}

// The elements of the saved document; any other document has none.
class DocumentElements : public domaindoubles::Double<IElementMgr> {
public:
    using Double::Double;
    int32_t SelectDocumentElements(const dvfKeyObj &document, ZTObjArr &keys) override {
        keys.Reset(0);
        if (document.dvfkeyi == kSavedFile)
            for (int32_t element : {kStand, kUnmarked})
                keys.Add(proKeyObj(element, kVariant));
        return 0;
    }
};

// Marks that cannot be written.
class FailingMarks : public domaindoubles::Double<ICrpMgr> {
public:
    using Double::Double;
    int32_t LoadByObjects(const ZTObjArr &, ZTObjArr &rows) override {
        rows.Reset(0);
        return 0;
    }
    int32_t UpdateMark(const crpData &) override { return 0x7002A; }
    int32_t Insert(const crpData &) override {
        ADD_FAILURE() << "a mark is only renewed";
        return 0;
    }
};

class ModChangeNotificationTest : public changeinfosupport::ChangeInfoSession {
protected:
    void SetUp() override {
        ChangeInfoSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
        notes = std::make_unique<ModChangeNotification>(factory);
        ASSERT_EQ(notes->ReadConfiguration(), 0);
    }
    void TearDown() override {
        notes.reset();
        ChangeInfoSession::TearDown();
    }
    std::u16string Text(int32_t kind, const ZTObject &key) {
        ZTWString text;
        EXPECT_EQ(notes->GetChangeText(kind, key, 1, text), 0) << kind;
        return U(text);
    }
    // (user, date) of the element's seen marks.
    std::vector<std::vector<std::string>> Marks(int32_t element) {
        return demosession::QueryRows(m_file, "SELECT COALESCE(crpbnunamc, ''), crprtsd FROM crp WHERE crptyps = 1 "
                                              "AND crpvarkeyi = " +
                                                  std::to_string(kVariant) +
                                                  " AND crpobjkeyi = " + std::to_string(element));
    }
    ZTObjArr Keys(std::initializer_list<int32_t> elements) {
        ZTObjArr out;
        for (int32_t element : elements)
            EXPECT_EQ(out.Add(proKeyObj(element, kVariant)), 0);
        return out;
    }
    // The stand as a document showing it leaves the caches, its change information loaded.
    void LoadStand() {
        Article *article = CacheArticle(kArticle, u"Apples", kVariant);
        CachePrice(article, 1, u"2.49");
        Show(CacheElement(kStand, u"Stand", kVariant), article);
        ASSERT_EQ(ClientChangeInfoMgr(model).LoadElementChangeInfo(Keys({kStand})), 0) << log.All();
    }

    AppTxtHand texts;
    std::unique_ptr<ModChangeNotification> notes;
};

TEST_F(ModChangeNotificationTest, TheCentralSettingsWatchTheColumnsWithATextLoggedOutWithoutAttributeTypes) {
    const ChangeNotificationSettings &active = notes->GetActiveSettings();
    EXPECT_EQ(notes->GetAllowLocalConfig(), 0);
    const LBArray2 &elements = active.Get(ChangeNotificationSettings::kElements);
    EXPECT_EQ(TextOf(elements, changeinfosupport::Column<proData>("probezc")), u"Name");
    EXPECT_EQ(TextOf(elements, changeinfosupport::Column<proData>("provnrs")), u"<none>") << "an empty text";
    EXPECT_EQ(elements.GetCount(), 1);
    EXPECT_EQ(TextOf(active.Get(ChangeNotificationSettings::kArticles), changeinfosupport::Column<artData>("artbezc")),
              u"Article");
    EXPECT_EQ(TextOf(active.Get(ChangeNotificationSettings::kPrices), changeinfosupport::Column<prsData>("prsprsc")),
              u"Price");
    EXPECT_EQ(TextOf(active.Get(ChangeNotificationSettings::kElementArticles),
                     changeinfosupport::Column<aezData>("aezartkeyi")),
              u"Assigned");
    EXPECT_EQ(active.Get(ChangeNotificationSettings::kAttributeTexts).GetCount(), 0);
    EXPECT_EQ(active.Get(ChangeNotificationSettings::kAttributeNames).GetCount(), 0);
}

TEST_F(ModChangeNotificationTest, TheElementListsRowsReadWhatChangedInTheWatchedWords) {
    LoadStand();
    const proKeyObj stand(kStand, kVariant);
    EXPECT_EQ(Text(3, stand), u"Art. add./Price del.");
    // The element's own columns, then those of its article and of the prices it uses.
    EXPECT_EQ(Text(4, stand), u"Name/Article/Price");
    ZTWString own;
    ASSERT_EQ(notes->GetChangeText(4, stand, 0, own), 0);
    EXPECT_EQ(U(own), u"Name");
    // The article list: the article's column, then its prices' columns after one blank.
    EXPECT_EQ(Text(6, artKeyObj(kArticle, kVariant)), u"Article Price");
    // The price list: the price named by its own text, then its columns.
    EXPECT_EQ(Text(8, prsKeyObj(kArticle, kVariant, 1)), u" PRS (2.49) Price");
    ZTWString without;
    ASSERT_EQ(notes->GetChangeText(3, stand, 0, without), 0);
    EXPECT_EQ(U(without), u"-") << "the dependent objects only with dependents";
    // The article list: its deleted price since the element's reference date.
    EXPECT_EQ(Text(5, artKeyObj(kArticle, kVariant)), u"Price del.");
    for (const int32_t kind : {7, 2, 9})
        EXPECT_EQ(Text(kind, stand), u"-") << kind;
    EXPECT_EQ(Text(3, proKeyObj(0, kVariant)), u"-") << "no element key";
    EXPECT_EQ(Text(4, proKeyObj(kUnmarked, kVariant)), u"-") << "no change information";
    EXPECT_EQ(Text(8, prsKeyObj(kArticle, kVariant, -1)), u"-") << "a negative price number";

    // Appended to what the caller's text holds.
    ZTWString text(u"Row: ");
    ASSERT_EQ(notes->GetChangeText(4, stand, 0, text), 0);
    EXPECT_EQ(U(text), u"Row: Name");
}

TEST_F(ModChangeNotificationTest, AcknowledgedElementsAreMarkedWhenTheirDocumentIsSavedAMissingMarkNotCreated) {
    LoadStand();
    ASSERT_EQ(notes->AcknowledgeChanges(Keys({kStand, kUnmarked, kStand})), 0);
    ASSERT_EQ(notes->AcknowledgeChanges(Keys({kStand})), 0);
    EXPECT_EQ(notes->GetPendingElements().GetCount(), 2) << "each element pending once";
    EXPECT_EQ(Text(4, proKeyObj(kStand, kVariant)), u"-") << "the list shows no changes any more";
    ASSERT_TRUE(Marks(kUnmarked).empty());

    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IElementMgr::kInterfaceId, new DocumentElements(model)), 0);
    ASSERT_EQ(notes->MarkSavedElements(999), 0);
    EXPECT_EQ(notes->GetPendingElements().GetCount(), 2) << "another document leaves them pending";

    // The existing mark is renewed; the element without one has no row to renew, which is the
    // error, and stays pending.
    EXPECT_EQ(notes->MarkSavedElements(kSavedFile), ZTErr::SQL_NOUPD) << log.All();
    ASSERT_EQ(notes->GetPendingElements().GetCount(), 1);
    const auto *left = dynamic_cast<const proKeyObj *>(notes->GetPendingElements().GetAt(0));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->prokeyi, kUnmarked);
    const auto marks = Marks(kStand);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0][0], "");
    EXPECT_GE(marks[0][1], std::string("2026")) << "the server's time";
    EXPECT_TRUE(Marks(kUnmarked).empty()) << "a missing mark is not created";
}

TEST_F(ModChangeNotificationTest, AMarkThatCannotBeWrittenKeepsTheElementPending) {
    ASSERT_EQ(notes->AcknowledgeChanges(Keys({kUnmarked})), 0);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IElementMgr::kInterfaceId, new DocumentElements(model)), 0);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICrpMgr::kInterfaceId, new FailingMarks(model)), 0);
    EXPECT_EQ(notes->MarkSavedElements(kSavedFile), 0x7002A);
    EXPECT_EQ(notes->GetPendingElements().GetCount(), 1) << "kept for the next save";
}

TEST_F(ModChangeNotificationTest, TheUsersLocalSelectionReplacesTheCentralSettingsOnlyWhereAllowed) {
    const int32_t name = changeinfosupport::Column<proData>("probezc");
    const LBArray2 &active = notes->GetActiveSettings().Get(ChangeNotificationSettings::kElements);
    IxModuleManager modules;
    apptest::g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, apptest::TestSessionData};
    auto *config = new ModConfig; // it registers itself with the session's modules
    ASSERT_EQ(config->Init(), 0);
    ConfigData *data = config->GetConfigData();
    ASSERT_NE(data, nullptr);
    data->AllowLocalConfig = 1;
    ASSERT_EQ(data->ChangeNotification.Get(ChangeNotificationSettings::kElements).Add(ZTWString(u"Own name"), name), 0);

    // The central configuration does not allow it: ignored at login and after the settings.
    ASSERT_EQ(notes->ReadConfiguration(), 0);
    EXPECT_EQ(TextOf(active, name), u"Name");
    ModChgNotMsgEventReceiver receiver(notes.get());
    IxStorageReader none(nullptr);
    EXPECT_EQ(receiver.OnMessage(MessageIds::kSettingsChanged, none), 0);
    EXPECT_EQ(TextOf(active, name), u"Name");

    ASSERT_EQ(centralvalues::Set(m_file, factory, "VESK", "ChangeNotification", "AllowLocalConfig", "1"), 0);
    ASSERT_EQ(notes->ReadConfiguration(), 0);
    EXPECT_EQ(notes->GetAllowLocalConfig(), 1);
    EXPECT_EQ(TextOf(active, name), u"Own name") << "the local selection in use";
    EXPECT_EQ(TextOf(notes->GetCentralSettings().Get(ChangeNotificationSettings::kElements), name), u"Name");

    // The user stops using it: the active settings stay until the next login.
    data->AllowLocalConfig = 0;
    EXPECT_EQ(receiver.OnMessage(MessageIds::kSettingsChanged, none), 0);
    EXPECT_EQ(TextOf(active, name), u"Own name");
    ASSERT_EQ(notes->ReadConfiguration(), 0);
    EXPECT_EQ(TextOf(active, name), u"Name");

    delete config;
    apptest::g_modules = nullptr;
}

// The article list names the changed attribute types in the article's own order, after one
// blank, whatever order the user's selection lists them in.
TEST_F(ModChangeNotificationTest, AnArticlesChangedAttributesFollowTheArticlesOwnOrder) {
    constexpr int32_t kColour = 17100301, kOrigin = 17100302, kWeight = 17100303;
    Sql("INSERT INTO aflh (aflhaccs, aflhatsd, aflhainc, aflhartkeyi, aflhkavkeyi, aflhftykeyi, aflhfldc) VALUES "
        "(1, '2025-01-02 12:00:00', 'retold', 17100201, 17100001, 17100301, 'green'), "
        "(1, '2025-01-02 12:00:00', 'retold', 17100201, 17100001, 17100302, 'Italy');");
    IxModuleManager modules;
    apptest::g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, apptest::TestSessionData};
    auto *config = new ModConfig; // it registers itself with the session's modules
    ASSERT_EQ(config->Init(), 0);
    ConfigData *data = config->GetConfigData();
    ASSERT_NE(data, nullptr);
    data->AllowLocalConfig = 1;
    LBArray2 &watched = data->ChangeNotification.Get(ChangeNotificationSettings::kAttributeTexts);
    for (const auto &[text, type] :
         {std::pair{u"Wt.", kWeight}, std::pair{u"Orig.", kOrigin}, std::pair{u"Col.", kColour}})
        ASSERT_EQ(watched.Add(ZTWString(text), type), 0);
    ASSERT_EQ(centralvalues::Set(m_file, factory, "VESK", "ChangeNotification", "AllowLocalConfig", "1"), 0);
    ASSERT_EQ(notes->ReadConfiguration(), 0);

    Article *article = CacheArticle(kArticle, u"Apples", kVariant);
    ASSERT_NE(article, nullptr);
    const struct {
        int32_t type;
        int16_t number;
        const char16_t *text;
    } attributes[] = {{kColour, 1, u"red"}, {kWeight, 2, u"1 kg"}, {kOrigin, 3, u"Spain"}};
    for (const auto &a : attributes) {
        aflData row;
        row.aflartkeyi = kArticle;
        row.aflkavkeyi = kVariant;
        row.aflftykeyi = a.type;
        row.aflnums = a.number;
        row.aflfldc = ZTWString(a.text);
        ASSERT_EQ(article->AddAttribute(row), 0);
    }
    Show(CacheElement(kStand, u"Stand", kVariant), article);
    ASSERT_EQ(ClientChangeInfoMgr(model).LoadElementChangeInfo(Keys({kStand})), 0) << log.All();
    // Only attributes are watched now: the article's and the prices' columns say nothing.
    EXPECT_EQ(Text(6, artKeyObj(kArticle, kVariant)), u" Col./Orig.") << "the unchanged weight is not named";

    delete config;
    apptest::g_modules = nullptr;
}

TEST(ChangeNotificationTexts, TheWordsOfTheChangeDescriptionsAreTheModulesOwnTexts) {
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
    const struct {
        int32_t id;
        const char16_t *text;
    } cases[] = {
        {0x6035C, u"Art. add."}, {0x6035D, u"Attr add."},  {0x6035E, u"Price add."},
        {0x60360, u"Art. del."}, {0x60361, u"Attr. del."}, {0x60362, u"Price del."},
    };
    for (const auto &c : cases) {
        ZTWString out;
        EXPECT_EQ(texts.GetText(c.id, out), 0) << c.id;
        EXPECT_EQ(U(out), c.text) << c.id;
    }
}

TEST(ChangeNotificationSettingsTest, TheIniKeepsTheWatchedColumnsAndTheAttributeTypesWithAName) {
    testsupport::TempFolder folder("changenotification");
    ASSERT_TRUE(folder.Ok());
    {
        // A column watched before: writing the settings leaves it unwatched.
        ConfigW before(folder.Local("VeskCS.ini").c_str());
        before.m_section = "ChangeNotification";
        ASSERT_NE(before.SetString("artbezc", "Old"), 0);
    }
    ChangeNotificationSettings settings;
    const int32_t name = changeinfosupport::Column<proData>("probezc");
    ASSERT_EQ(settings.Get(ChangeNotificationSettings::kElements).Add(ZTWString(u"Name"), name), 0);
    ASSERT_EQ(settings.Get(ChangeNotificationSettings::kAttributeTexts).Add(ZTWString(u"Col."), 77), 0);
    ASSERT_EQ(settings.Get(ChangeNotificationSettings::kAttributeNames).Add(ZTWString(u"Colour"), 77), 0);
    // A text without the type's name is not written.
    ASSERT_EQ(settings.Get(ChangeNotificationSettings::kAttributeTexts).Add(ZTWString(u"Orig."), 78), 0);
    ConfigW ini(folder.Local("VeskCS.ini").c_str());
    ASSERT_EQ(settings.WriteIni(&ini), 0);

    const std::string written = folder.Read("VeskCS.ini");
    ASSERT_NE(written.find("[ChangeNotification]"), std::string::npos) << written;
    for (const char *key : {"probezc=Name", "Colour=Col."})
        EXPECT_NE(written.find(key), std::string::npos) << key << "\n" << written;
    // The INI drops a key written empty: an unwatched column has no value there.
    for (const char *gone : {"Orig.", "artbezc", "Old"})
        EXPECT_EQ(written.find(gone), std::string::npos) << gone << "\n" << written;

    // Read back logged out: the columns, not the attribute types.
    ChangeNotificationSettings read;
    ASSERT_EQ(read.ReadIni(&ini, nullptr), 0);
    EXPECT_EQ(TextOf(read.Get(ChangeNotificationSettings::kElements), name), u"Name");
    EXPECT_EQ(read.Get(ChangeNotificationSettings::kElements).GetCount(), 1);
    EXPECT_EQ(read.Get(ChangeNotificationSettings::kArticles).GetCount(), 0);
    EXPECT_EQ(read.Get(ChangeNotificationSettings::kAttributeTexts).GetCount(), 0);
    EXPECT_EQ(read.ReadIni(nullptr, nullptr), 0);
    EXPECT_EQ(read.WriteIni(nullptr), 0);
}

TEST_F(ModChangeNotificationTest, TheIniNamesAttributeTypesOnlyForAnApplicationWithASession) {
    Sql("INSERT INTO fty (ftykeyi, ftyktykeyi, ftybezc, ftytyps, ftyflgi) VALUES (17100901, 0, 'Colour', 1, 0)");
    Sql("INSERT INTO fty (ftykeyi, ftyktykeyi, ftybezc, ftytyps, ftyflgi) VALUES (17100902, 0, 'Weight', 1, 0)");
    testsupport::TempFolder folder("changenotificationapp");
    ASSERT_TRUE(folder.Ok());
    ChangeNotificationSettings written;
    const int32_t name = changeinfosupport::Column<proData>("probezc");
    ASSERT_EQ(written.Get(ChangeNotificationSettings::kElements).Add(ZTWString(u"Name"), name), 0);
    ASSERT_EQ(written.Get(ChangeNotificationSettings::kAttributeTexts).Add(ZTWString(u"Col."), 17100901), 0);
    ASSERT_EQ(written.Get(ChangeNotificationSettings::kAttributeNames).Add(ZTWString(u"Colour"), 17100901), 0);
    ConfigW ini(folder.Local("VeskCS.ini").c_str());
    ASSERT_EQ(written.WriteIni(&ini), 0);

    // The application as the modules see it: without a session no attribute type is read.
    testsupport::ModuleAppDouble app;
    ChangeNotificationSettings read;
    ASSERT_EQ(read.ReadIni(&ini, &app), 0);
    EXPECT_EQ(TextOf(read.Get(ChangeNotificationSettings::kElements), name), u"Name");
    EXPECT_EQ(read.Get(ChangeNotificationSettings::kAttributeTexts).GetCount(), 0);

    // With the session's factory the types come from the database: the INI's text under the
    // type's name, a type the INI does not name left out.
    app.factory = factory;
    ASSERT_EQ(read.ReadIni(&ini, &app), 0) << log.All();
    EXPECT_EQ(TextOf(read.Get(ChangeNotificationSettings::kElements), name), u"Name");
    EXPECT_EQ(TextOf(read.Get(ChangeNotificationSettings::kAttributeTexts), 17100901), u"Col.");
    EXPECT_EQ(TextOf(read.Get(ChangeNotificationSettings::kAttributeNames), 17100901), u"Colour");
    EXPECT_EQ(TextOf(read.Get(ChangeNotificationSettings::kAttributeTexts), 17100902), u"<none>");
    EXPECT_EQ(read.Get(ChangeNotificationSettings::kAttributeTexts).GetCount(), 1);
}

IxMsgEventManager *g_messages = nullptr;

IxSessionData MessagesSession() {
    IxSessionData data;
    data.msgEventManager = [] { return g_messages; };
    return data;
}

// The module's start hands its receiver to the session's message manager, subscribed to the
// settings and the database document's save, but not in automation mode.
TEST_F(ModChangeNotificationTest, ItsStartMakesTheSubscribedReceiverOutsideAutomationModeOnly) {
    IxMsgEventManager manager;
    g_messages = &manager;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, MessagesSession};
    modtest::FactoryApp automatic(factory), interactive(factory);
    ZTDiscard(automatic.SetAutomationMode(1), "the automation's run");
    ModChangeNotification unattended(factory), attended(factory);
    unattended.SetApp(&automatic);
    attended.SetApp(&interactive);

    ASSERT_EQ(unattended.Init(), 0);
    EXPECT_EQ(manager.GetCount(), 0) << "no receiver in automation mode";
    ASSERT_EQ(attended.Init(), 0);
    ASSERT_EQ(manager.GetCount(), 1);
    IxMsgEventReceiver *receiver = manager.GetAt(0);
    EXPECT_TRUE(receiver->IsSubscribed(MessageIds::kSettingsChanged));
    EXPECT_TRUE(receiver->IsSubscribed(MessageIds::kDbDocumentBeforeSave));
    EXPECT_FALSE(receiver->IsSubscribed(MessageIds::kDbDocumentAfterSave));
    g_messages = nullptr;
}

} // namespace mod_change_notification_test
