// The element and article data module on a copy of the demo database: the rows its palettes and
// editors hand it land in the database in order, the first failure stopping the walk, each store
// posting the message of its kind once; the receivers run in automation mode with no palette.
#include "modules/elementdata/ModEleArtData.h"

#include "app/core/DataSetArrMessage.h"
#include "app/core/MessageIds.h"
#include "app/core/PalElementListSeam.h"
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "ix/core/IxStorageWriter.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/ftyData.h"
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Article.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/Element.h"
#include "managers/objects/Price.h"
#include "base/io/config/ZTWConfig.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "app/core/ModVeskLayoutBase.h"
#include "modules/elementdata/ModEleArtDataMsgEventReceiver.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/modules/elementlists/ElementListsDemoSession.h"
#include "tests/support/ConfigModuleDouble.h"
#include "tests/support/FieldModuleDouble.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace elementdata_test {

using namespace elementliststest;

// The getters in Session() are lambdas without captures, so they reach the managers through these
// two globals. A null value means that no test has set its managers up or that it has already let
// them go.
inline IxMsgEventManager *g_messages = nullptr;
inline IxModuleManager *g_modules = nullptr;

// The getters read the globals when they are called and not when the session is built. The fixture
// can therefore install this function in its slot as a member, before SetUp has pointed the
// globals at anything.
IxSessionData Session() {
    IxSessionData data;
    data.msgEventManager = [] { return g_messages; };
    data.moduleManager = [] { return g_modules; };
    return data;
}

// The fields module as far as the stores go: it counts the placeholder updates of the document.
class CountingFields : public ModVeskLayoutBase, public testsupport::FieldModuleDouble {
public:
    CountingFields() : ModVeskLayoutBase(1011) {}
    // The arguments are ignored and 0 is returned, so the placeholder update cannot influence the
    // result of a store; a test sees it through the counter alone.
    int32_t UpdateAllFields(const IxUIDRef &, Document &, DocTemplate *, int32_t, int32_t, ZTNotify *) override {
        ++updates;
        return 0;
    }
    // Nothing resets the counter within a test, so expectations on it are running totals: 1 after
    // the first store, 2 after the second, and still 2 when a store ran no update.
    int32_t updates = 0;
};

// Joins the demo database session to a message manager and a module manager of its own. A test
// calls the module directly, then checks the database by SQL, the queued messages through Posted()
// and the placeholder updates through fields.
class ModEleArtDataStoreTest : public ElementListsDemoSession {
protected:
    void SetUp() override {
        ElementListsDemoSession::SetUp();
        // A fatal failure in the base SetUp leaves only that function. Without this check the
        // lines below would go on with an application and a host document that may not exist.
        if (HasFatalFailure())
            return;
        // Both globals are set before CountingFields is created, because its registration needs a
        // module manager to register with.
        g_messages = &messages;
        g_modules = &modules;
        fields = new CountingFields; // registers itself; the module manager owns it
        module.SetApp(app.get());
        // The module's stores take the document as a reference, built here from the host's
        // database and its root UID.
        document = storagetest::StorageHost::Handle(HostDocument(), HostDocument()->GetRootUID());
    }
    void TearDown() override {
        // The managers are members and live until the fixture is destroyed, after TearDown.
        // Clearing the pointers first means that late calls through the session get null and not a
        // manager on its way out.
        g_messages = nullptr;
        g_modules = nullptr;
        ElementListsDemoSession::TearDown();
    }
    // The messages queued by id, which it takes away.
    std::map<int32_t, int32_t> Posted() {
        // Since the queue is emptied, each call reports just what was posted after the previous
        // one. Comparing the whole map also catches a message of an unexpected id, not only a
        // wrong count.
        return testsupport::TakeQueuedCounts(messages);
    }
    // Results come back as text, so numbers and counts are compared with strings such as "1".
    std::string Text(const std::string &sql) { return DemoSession::Text(sql); }

    // Members are destroyed in reverse order. The slot stands before the managers and the module,
    // so it is still filled while those are being destroyed.
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    IxMsgEventManager messages;
    IxModuleManager modules;
    // Borrowed pointer: the module manager deletes the object, so the fixture must not.
    CountingFields *fields = nullptr;
    ModEleArtData module;
    IxUIDRef document;
};

// The row classes' assignment yields an error code, 0 for success, which is checked here. Tests
// edit the copy, so the object held by the manager stays as loaded and a changed value can only
// arrive through the module's store.
template <class Row> Row Copy(const Row &row) {
    Row out;
    EXPECT_EQ(out = row, 0);
    return out;
}

// Runs one price and then one article through their stores, and then the article again without the
// front document. Each step builds on the state left by the one before, so the order of the blocks
// matters.
TEST_F(ModEleArtDataStoreTest, PriceAndArticleRowsLandInTheDatabaseAndPostTheirMessageOnce) {
    ClientArticleMgr articles(factory);
    Price *price = articles.FindPrice(prsKeyObj(kBench, kVariant, 1));
    ASSERT_NE(price, nullptr);
    prsData changed = Copy(price->GetData());
    changed.prsprsc = ZTWString(u"1234");
    ZTObjArr prices;
    ASSERT_EQ(prices.Add(changed), 0);
    EXPECT_EQ(module.SavePriceRows(document, prices), 0) << log.All();
    EXPECT_EQ(Text("SELECT prsprsc FROM prs WHERE prsartkeyi = 15200110 AND prsnums = 1"), "1234");
    // The second price of the same article keeps its value, which shows that the store wrote by
    // the full key, number included, and not by article alone.
    EXPECT_EQ(Text("SELECT prsprsc FROM prs WHERE prsartkeyi = 15200110 AND prsnums = 2"), "999");
    EXPECT_EQ(Posted(), (std::map<int32_t, int32_t>{{MessageIds::kPriceDataChanged, 1}}));
    // A price store marks the document as modified. For an article edit the editor test further
    // down expects the flag to stay 0.
    EXPECT_EQ(IxDocUtils::IsModified(document), 1);
    EXPECT_EQ(fields->updates, 1) << "a row of the document's own variant";

    Article *bench = articles.FindArticle(artKeyObj(kBench, kVariant), 0);
    ASSERT_NE(bench, nullptr);
    artData article = Copy(bench->GetData());
    article.artanrc = ZTWString(u"BE-8");
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(article), 0);
    EXPECT_EQ(module.SaveArticleRows(document, rows), 0) << log.All();
    EXPECT_EQ(Text("SELECT artanrc FROM art WHERE artkeyi = 15200110"), "BE-8");
    EXPECT_EQ(Posted(), (std::map<int32_t, int32_t>{{MessageIds::kArticleDataChanged, 1}}));
    EXPECT_EQ(fields->updates, 2);

    // Without its database document the rows are stored all the same, no placeholder follows.
    WithoutFrontDocument();
    // The article is fetched again after the first store, so this copy starts from the current row
    // and not from the one loaded at the beginning.
    artData stored = Copy(articles.FindArticle(artKeyObj(kBench, kVariant), 0)->GetData());
    stored.artanrc = ZTWString(u"BE-9");
    ZTObjArr later;
    ASSERT_EQ(later.Add(stored), 0);
    EXPECT_EQ(module.SaveArticleRows(document, later), 0) << log.All();
    EXPECT_EQ(Text("SELECT artanrc FROM art WHERE artkeyi = 15200110"), "BE-9");
    EXPECT_EQ(Posted(), (std::map<int32_t, int32_t>{{MessageIds::kArticleDataChanged, 1}}));
    // The total stays at 2 although the row was written and its message posted: storing and
    // posting do not depend on the front document, the placeholder update does.
    EXPECT_EQ(fields->updates, 2);
}

// The valid price is put first on purpose. A walk that checked each row just before storing it
// would already have written "1" when it reached the article key, so the unchanged "1000" proves
// that the classes are checked up front.
TEST_F(ModEleArtDataStoreTest, ARowOfAnotherClassIsRefusedBeforeAnythingIsStored) {
    ClientArticleMgr articles(factory);
    Price *price = articles.FindPrice(prsKeyObj(kBench, kVariant, 1));
    ASSERT_NE(price, nullptr);
    prsData changed = Copy(price->GetData());
    changed.prsprsc = ZTWString(u"1");
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(changed), 0);
    ASSERT_EQ(rows.Add(artKeyObj(kBench, kVariant)), 0);
    EXPECT_EQ(module.SavePriceRows(document, rows), ZTErr::DAT_INVAL);
    EXPECT_EQ(Text("SELECT prsprsc FROM prs WHERE prsartkeyi = 15200110 AND prsnums = 1"), "1000");
    EXPECT_TRUE(Posted().empty());
    // Nothing to store is no change at all.
    EXPECT_EQ(module.SaveAttributeRows(document, ZTObjArr()), 0);
    // These rows include a foreign class, yet the result is 0 and not DAT_INVAL: an empty document
    // reference ends the call before the rows are judged.
    EXPECT_EQ(module.SaveElementRows(IxUIDRef(), rows), 0);
    EXPECT_TRUE(Posted().empty());
}

// Each property row carries its kind in pfltyps, and SavePropertyRows goes by that kind. A skipped
// row counts as success, while an error of the manager comes back unchanged and suppresses the
// message.
TEST_F(ModEleArtDataStoreTest, PropertyRowsOfOtherKindsAreSkippedAndAFailedRowEndsTheWalkUnposted) {
    pflData other;
    other.pflobjkeyi = kTerrace;
    other.pfltyps = 220;
    other.pflvarkeyi = kVariant;
    other.pflptykeyi = 15200070;
    // The text serves as a marker that the query below can count, so a stored row would show up
    // whatever key it was given.
    other.pflfldc = ZTWString(u"never");
    ZTObjArr skipped;
    ASSERT_EQ(skipped.Add(other), 0);
    EXPECT_EQ(module.SavePropertyRows(document, skipped), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM pfl WHERE pflfldc = 'never'"), "0");
    EXPECT_TRUE(Posted().empty()) << "no element or price property was stored";

    // The element's catalogue type has no such property type: the manager refuses the row.
    pflData element = Copy(other);
    // Besides the text only the kind differs from the skipped row. The same element, variant and
    // property type now lead to a refusal, so the kind alone decides whether the manager is asked.
    element.pfltyps = ModEleArtData::kElementKind;
    element.pflfldc = ZTWString(u"oak");
    ZTObjArr rows;
    // The foreign kind comes first, so the walk has to pass over it and go on to reach the row
    // that fails.
    ASSERT_EQ(rows.Add(other), 0);
    ASSERT_EQ(rows.Add(element), 0);
    EXPECT_EQ(module.SavePropertyRows(document, rows), VESKNGERR_PTY_NOTFOUND);
    EXPECT_TRUE(Posted().empty());
}

TEST_F(ModEleArtDataStoreTest, AFieldTypeChosenUnderTwoCategoriesBecomesOneAttribute) {
    ZTObjArr chosen;
    // The same key is added twice, as happens when the chosen field type is listed under two
    // categories. The duplicate must neither fail the call nor add a second row.
    ASSERT_EQ(chosen.Add(ftyKeyObj(kLength)), 0);
    ASSERT_EQ(chosen.Add(ftyKeyObj(kLength)), 0);
    EXPECT_EQ(module.InsertChosenAttributes(document, artKeyObj(kSecret, kVariant), chosen), 0) << log.All();
    // The queries spell keys out as literals: 15200112 is kSecret and 15200050 is kLength. If the
    // demo constants change, these texts have to change with them.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM afl WHERE aflartkeyi = 15200112 AND aflftykeyi = 15200050"), "1");
    EXPECT_EQ(Posted(), (std::map<int32_t, int32_t>{{MessageIds::kAttributeDataChanged, 1}}));

    // A field type that does not exist fails its insert: the one before it stays, nothing is posted.
    ZTObjArr partly;
    // The order matters: the valid field type is inserted before the unknown one is reached. Its
    // row is found afterwards, so a failure does not take back what the walk has already stored.
    ASSERT_EQ(partly.Add(ftyKeyObj(kLoad)), 0);
    ASSERT_EQ(partly.Add(ftyKeyObj(15209999)), 0);
    EXPECT_EQ(module.InsertChosenAttributes(document, artKeyObj(kSecret, kVariant), partly), VESKNGERR_FTY_NOTFOUND);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM afl WHERE aflartkeyi = 15200112 AND aflftykeyi = 15200051"), "1");
    EXPECT_TRUE(Posted().empty());
    // The chosen field types are the ones that worked above; only the article is unknown, so the
    // error is the article's and not a field type's.
    EXPECT_EQ(module.InsertChosenAttributes(document, artKeyObj(99, kVariant), chosen), VESKNGERR_ART_NOTFOUND);
}

// Deletes one of the bench's two attributes by its full key of article, variant and field type.
// The other one must survive, which rules out a delete by article alone.
TEST_F(ModEleArtDataStoreTest, DeletedAttributesLeaveTheDatabaseAndAMissingArticleDoesNothing) {
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(aflKeyObj(kBench, kVariant, kLength)), 0);
    EXPECT_EQ(module.DeleteAttributes(document, artKeyObj(kBench, kVariant), keys), 0) << log.All();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM afl WHERE aflartkeyi = 15200110 AND aflftykeyi = 15200050"), "0");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM afl WHERE aflartkeyi = 15200110 AND aflftykeyi = 15200051"), "1");
    EXPECT_EQ(Posted(), (std::map<int32_t, int32_t>{{MessageIds::kAttributeDataChanged, 1}}));
    // A missing article is no error here, whereas InsertChosenAttributes reports
    // VESKNGERR_ART_NOTFOUND for the same key. A caller cannot tell from the 0 that nothing was
    // deleted.
    EXPECT_EQ(module.DeleteAttributes(document, artKeyObj(99, kVariant), keys), 0);
    EXPECT_TRUE(Posted().empty());
}

// Works through an element manager made from the same factory as the module's application. The
// changed name is read back from that manager and not by SQL.
TEST_F(ModEleArtDataStoreTest, ElementRowsReachTheElementManagerAndPost1026Once) {
    ClientElementMgr elements(factory);
    Element *terrace = elements.FindElement(ElementKey(kTerrace), 0);
    ASSERT_NE(terrace, nullptr);
    proData row = Copy(terrace->GetData());
    row.probezc = ZTWString(u"Roof terrace");
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(row), 0);
    EXPECT_EQ(module.SaveElementRows(document, rows), 0) << log.All();
    EXPECT_EQ(elements.FindElement(ElementKey(kTerrace), 0)->GetData().probezc, ZTWString(u"Roof terrace"));
    EXPECT_EQ(Posted(), (std::map<int32_t, int32_t>{{MessageIds::kElementsChanged, 1}}));
    EXPECT_EQ(IxDocUtils::IsModified(document), 1);

    // An element the manager does not hold ends the walk: nothing is posted.
    proData missing = Copy(row);
    // Only the key is changed, to one the manager does not hold, so the failure can come from
    // nothing but the look-up.
    missing.prokeyi = 99;
    ZTObjArr unknown;
    ASSERT_EQ(unknown.Add(missing), 0);
    EXPECT_EQ(module.SaveElementRows(document, unknown), VESKNGERR_PRO_NOTFOUND);
    EXPECT_TRUE(Posted().empty());
}

// The separator is kept by the module and changes when ReadConfiguration runs, so each round
// writes the setting first, reads the configuration next and asks for the separator last.
TEST_F(ModEleArtDataStoreTest, TheSeparatorIsReadAtLoginAndEmptyGivesAComma) {
    ZTWConfig *central = nullptr;
    ASSERT_EQ(ClientCentralConfigMgr(factory).GetSection("VESK", central, 0), 0);
    ASSERT_NE(central, nullptr);
    // Pairs of stored and expected text. The blanks in " | " must survive, so the value is not
    // trimmed; only the empty text is replaced, by a comma.
    const std::vector<std::pair<std::u16string, std::u16string>> cases = {{u";", u";"}, {u"", u","}, {u" | ", u" | "}};
    for (const auto &[stored, expected] : cases) {
        // SetString names just the entry and its value, so the section it writes to has to be
        // selected beforehand, in each round.
        central->SetSectionA("Placeholder", 0);
        ZTDiscard(central->SetString(ZTWString(u"DbItemSeparator"), ZTWString(stored.c_str())), "read back below");
        EXPECT_EQ(module.ReadConfiguration(), 0);
        EXPECT_EQ(module.GetDbItemSeparator(), ZTWString(expected.c_str()));
    }
}

// The article and attribute stores take the row before and after the edit and compare them. The
// price store gets a single row, so it has nothing to compare and stores it each time.
TEST_F(ModEleArtDataStoreTest, EditorResultsStoreArticlesAndAttributesOnlyWhenChangedAndPricesAlways) {
    ClientArticleMgr articles(factory);
    const artData loaded = Copy(articles.FindArticle(artKeyObj(kBench, kVariant), 0)->GetData());
    // The same row as old and new stands for an editor closed without a change: success, but no
    // message and no update.
    EXPECT_EQ(module.StoreArticleEdit(document, loaded, loaded), 0);
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(fields->updates, 0) << "no change runs no placeholder update";

    artData edited = Copy(loaded);
    edited.artanrc = ZTWString(u"BE-70");
    EXPECT_EQ(module.StoreArticleEdit(document, loaded, edited), 0) << log.All();
    EXPECT_EQ(Text("SELECT artanrc FROM art WHERE artkeyi = 15200110"), "BE-70");
    EXPECT_EQ(Posted(), (std::map<int32_t, int32_t>{{MessageIds::kArticleDataChanged, 1}}));
    EXPECT_EQ(IxDocUtils::IsModified(document), 0) << "an article is not the document's own data";
    EXPECT_EQ(fields->updates, 1);

    // A price closed with OK unchanged is stored again and told.
    const prsData price = Copy(articles.FindPrice(prsKeyObj(kBench, kVariant, 2))->GetData());
    EXPECT_EQ(module.StorePriceEdit(document, price, ZTObjArr()), 0) << log.All();
    EXPECT_EQ(Posted(), (std::map<int32_t, int32_t>{{MessageIds::kPriceDataChanged, 1}}));
    // The flag was still 0 after the article edit, so it is the price store that sets it.
    EXPECT_EQ(IxDocUtils::IsModified(document), 1);
    EXPECT_EQ(fields->updates, 2);

    Attribute *length = articles.FindArticleField(aflKeyObj(kBench, kVariant, kLength));
    ASSERT_NE(length, nullptr);
    const aflData value = Copy(length->GetData());
    EXPECT_EQ(module.StoreAttributeEdit(document, value, value), 0);
    EXPECT_TRUE(Posted().empty());
    aflData longer = Copy(value);
    longer.aflfldc = ZTWString(u"12");
    EXPECT_EQ(module.StoreAttributeEdit(document, value, longer), 0) << log.All();
    EXPECT_EQ(Text("SELECT aflfldc FROM afl WHERE aflartkeyi = 15200110 AND aflftykeyi = 15200050"), "12");
    EXPECT_EQ(Posted(), (std::map<int32_t, int32_t>{{MessageIds::kAttributeDataChanged, 1}}));
    // Three of the five calls stored something: one article, one price and one attribute. The two
    // unchanged edits added nothing to the count.
    EXPECT_EQ(fields->updates, 3);
}

// The keys of found rows as "article/variant[/number or field type]" texts, sorted.
template <class Row> std::vector<std::string> FoundKeys(const ZTObjArr &rows, std::string (*key)(const Row &)) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        // A row of another class gives "?" and not a null access, so the comparison fails with a
        // readable list.
        const auto *row = dynamic_cast<const Row *>(rows.GetAt(i));
        out.push_back(row ? key(*row) : std::string("?"));
    }
    // The order in which a search returns its rows is not part of what is tested, so it is taken
    // out of the comparison.
    std::sort(out.begin(), out.end());
    return out;
}
std::string ArticleKey(const artData &row) {
    // Article 15200111 in variant 15200003 gives "15200111/15200003".
    return std::to_string(row.artkeyi) + "/" + std::to_string(row.artkavkeyi);
}
std::string PriceKey(const prsData &row) {
    // The variant is left out and the number tells the prices of one article apart: price 2 of
    // article 15200110 gives "15200110/2".
    return std::to_string(row.prsartkeyi) + "/" + std::to_string(row.prsnums);
}
std::string AttributeKey(const aflData &row) {
    return std::to_string(row.aflartkeyi) + "/" + std::to_string(row.aflftykeyi);
}

// The bench and the table share the chair corner; the table's sort code, one price and its
// length equal the bench's. The parasol has the sort code too but is of another article type.
TEST_F(ModEleArtDataStoreTest, SimilarObjectsAreTheOnesOnTheSameElementsWithTheSameValue) {
    // The first row puts the bench on an element the table is also on, since only objects on
    // shared elements are compared. The table's second price gets the code 'Z', a candidate on the
    // right element with the wrong value.
    Sql(R"(
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (15200200, 15200003, 15200110, 0, 4);
UPDATE art SET artvf1c = 'A10' WHERE artkeyi IN (15200111, 15200112);
UPDATE prs SET prsvf1c = 'A10' WHERE prsartkeyi = 15200110 AND prsnums = 2;
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (15200111, 15200003, 1, 0, '5', 'A10', '');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (15200111, 15200003, 2, 0, '6', 'Z', '');
UPDATE afl SET aflfldc = '10' WHERE aflartkeyi = 15200111 AND aflftykeyi = 15200050;
)");
    // The searches take a column index, so the columns are found by name and do not depend on
    // their position in the row. The assertions below stop the test if a name is unknown, as a
    // negative index would make the searches meaningless.
    const int32_t sortCode = artData().FindColumn("artvf1c"), weight = artData().FindColumn("artvf2c");
    const int32_t priceCode = prsData().FindColumn("prsvf1c"), value = aflData().FindColumn("aflfldc");
    const int32_t note = aflData().FindColumn("aflvf2c");
    ASSERT_GE(sortCode, 0);
    ASSERT_GE(weight, 0);
    ASSERT_GE(priceCode, 0);
    ASSERT_GE(value, 0);
    ASSERT_GE(note, 0);
    const std::string bench = std::to_string(kBench), table = std::to_string(kTable);

    ZTObjArr rows;
    ASSERT_EQ(module.FindSimilarArticles(document, artKeyObj(kBench, kVariant), sortCode, &rows), 0) << log.All();
    EXPECT_EQ(FoundKeys<artData>(rows, ArticleKey), (std::vector<std::string>{table + "/" + std::to_string(kVariant)}));
    // The list still holds the table from the search before. A count of 0 therefore shows that a
    // completed search replaces the old content and does not append to it.
    ASSERT_EQ(module.FindSimilarArticles(document, artKeyObj(kBench, kVariant), weight, &rows), 0);
    EXPECT_EQ(rows.GetCount(), 0) << "the weights differ";

    ASSERT_EQ(module.FindSimilarPrices(document, prsKeyObj(kBench, kVariant, 1), priceCode, &rows), 0) << log.All();
    // The bench's first price is the one asked about and is not returned, while its second price
    // now has the same code and is. Of the table's two prices only the first matches.
    EXPECT_EQ(FoundKeys<prsData>(rows, PriceKey), (std::vector<std::string>{bench + "/2", table + "/1"}));

    ASSERT_EQ(module.FindSimilarAttributes(document, aflKeyObj(kBench, kVariant, kLength), value, &rows), 0)
        << log.All();
    EXPECT_EQ(FoundKeys<aflData>(rows, AttributeKey), (std::vector<std::string>{table + "/" + std::to_string(kLength)}))
        << "the table's load of 10 is of another field type";
    ASSERT_EQ(module.FindSimilarAttributes(document, aflKeyObj(kBench, kVariant, kLoad), note, &rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_EQ(Posted(), (std::map<int32_t, int32_t>{})) << "a look-up posts nothing";
}

// A key column 0 or no database document: nothing is looked up and the out list keeps its rows.
TEST_F(ModEleArtDataStoreTest, SimilarObjectsNeedAFullKeyAndADatabaseDocument) {
    const int32_t sortCode = artData().FindColumn("artvf1c");
    ZTObjArr kept;
    // One unrelated key serves as a marker: a search that ran would have cleared or replaced it,
    // so the count of 1 at the end covers all the calls between.
    ASSERT_EQ(kept.Add(artKeyObj(1, 2)), 0);
    // Each of the next three calls has 0 in a different part of its key: the field type, the
    // variant and the article. All return 0, so success does not mean that a search took place.
    EXPECT_EQ(module.FindSimilarAttributes(document, aflKeyObj(kBench, kVariant, 0), 3, &kept), 0);
    EXPECT_EQ(module.FindSimilarArticles(document, artKeyObj(kBench, 0), sortCode, &kept), 0);
    EXPECT_EQ(module.FindSimilarPrices(document, prsKeyObj(0, kVariant, 1), 3, &kept), 0);
    // The key is complete here and the document reference is empty, so the reference is checked on
    // its own.
    EXPECT_EQ(module.FindSimilarPrices(IxUIDRef(), prsKeyObj(kBench, kVariant, 1), 3, &kept), 0);
    WithoutFrontDocument();
    EXPECT_EQ(module.FindSimilarArticles(document, artKeyObj(kBench, kVariant), sortCode, &kept), 0);
    EXPECT_EQ(kept.GetCount(), 1);
}

// Automation mode: the receivers are made and run, no palette is there to update.
class AutomationApp : public VeskLayoutAppImpl {
public:
    // The mode is set in the constructor, so it is in force before the module is given the
    // application and before Init asks for receivers or palettes.
    AutomationApp() { EXPECT_EQ(SetAutomationMode(1), 0); }
};

// Uses no demo database. The message manager is declared outside the inner block, so it outlives
// the module and the receivers that use it.
TEST(ModEleArtDataAutomationTest, ReceiversRunWithoutPalettes) {
    IxMsgEventManager messages;
    g_messages = &messages;
    {
        testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
        AutomationApp app;
        ModEleArtData module;
        module.SetApp(&app);
        EXPECT_EQ(module.Init(), 0);
        EXPECT_EQ(messages.GetCount(), 1) << "the message receiver is made in automation mode";
        EXPECT_EQ(module.CreatePalettes(), 0);
        // Without a session the central configuration cannot be read: the separator stays the
        // default.
        EXPECT_EQ(module.ReadConfiguration(), 0);
        EXPECT_EQ(module.GetDbItemSeparator(), ZTWString(u","));
        ModEleArtDataMsgEventReceiver receiver;
        // Each id the receiver declares is sent with a fresh, empty buffer. A handler must cope
        // with a message that has no content as well as with missing palettes.
        for (const int32_t id : ModEleArtDataMsgEventReceiver::kIds) {
            ZTBuffer empty;
            IxStorageReader reader(&empty);
            EXPECT_EQ(receiver.OnMessage(id, reader), 0) << id;
        }
    }
    // The message manager ends with this function, and the global would otherwise keep pointing at
    // it for the tests that follow.
    g_messages = nullptr;
}

// What the palettes beside the element list were told: (message, number of keys) and the logouts.
inline std::vector<std::pair<int32_t, int32_t>> g_told;
inline int32_t g_resets = 0;
// Holds the switch values in the order they were sent, so a test can check a sequence and not only
// the last state.
inline std::vector<int32_t> g_scriptSwitches;

// Sets just the three routines that write into the globals above; the other members of the makers
// keep their defaults.
PalElementListMakers NotingBesideLists() {
    PalElementListMakers makers;
    makers.tellInfoPalettes = [](int32_t message, const ZTObjArr *keys) {
        // -1 marks a call without a key list and so differs from 0, a list that is empty.
        g_told.emplace_back(message, keys ? keys->GetCount() : -1);
    };
    makers.resetInfoPalettes = [] { ++g_resets; };
    makers.setInfoListsShowScripts = [](int32_t show) { g_scriptSwitches.push_back(show); };
    return makers;
}

// Without the element list the palettes beside it still follow the current elements, and the
// logout has them read again.
TEST(ModEleArtDataBesideListsTest, TheCurrentElementsAndTheLogoutReachThemWithoutTheElementList) {
    testsupport::ScopedSlot<PalElementListMakers> makers{PalElementListMakersSlot, NotingBesideLists()};
    // These globals outlive a single test, so entries of an earlier one are removed first.
    g_told.clear();
    g_resets = 0;
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(proKeyObj(1, 2)), 0);
    ASSERT_EQ(keys.Add(proKeyObj(3, 2)), 0);
    ZTBuffer buffer;
    IxStorageWriter writer(&buffer);
    // The keys take the way of a real message: written to a buffer and read back by the receiver.
    // Two keys go in, so the palettes must be told (kCurrentElements, 2).
    DataSetArrMessage message(MessageIds::kCurrentElements, keys);
    ASSERT_EQ(writer.Write(message), 0);
    IxStorageReader reader(&buffer);
    ModEleArtDataMsgEventReceiver receiver;
    EXPECT_EQ(receiver.OnMessage(MessageIds::kCurrentElements, reader), 0);
    EXPECT_EQ(g_told, (std::vector<std::pair<int32_t, int32_t>>{{MessageIds::kCurrentElements, 2}}));
    ModEleArtData module;
    module.Logout();
    EXPECT_EQ(g_resets, 1);
}

// The settings module with its script switch, in a module manager of its own.
class ScriptSettings : public IxModule, public testsupport::ConfigModuleDouble {
public:
    ScriptSettings() : IxModule(1013) {}
    // Hands out the member itself, so a test can change a setting after the module has been
    // registered.
    ConfigData *GetConfigData() override { return &data; }
    ConfigData data;
};
inline IxModuleManager *g_settingsModules = nullptr;
IxSessionData SettingsSession() {
    IxSessionData data;
    data.moduleManager = [] { return g_settingsModules; };
    return data;
}

// The settings' "Show script calculation in palettes" reaches the article, price and attribute
// lists beside the element list, also without it; without the settings module it is off.
TEST(ModEleArtDataBesideListsTest, TheScriptSwitchOfTheSettingsReachesTheListsBesideTheElementList) {
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, SettingsSession};
    testsupport::ScopedSlot<PalElementListMakers> makers{PalElementListMakersSlot, NotingBesideLists()};
    ModEleArtData module;
    IxModuleManager modules;
    // Must be set before the first ApplyDisplaySettings, which looks for the settings module
    // through the session, and before ScriptSettings is created and registers itself.
    g_settingsModules = &modules;
    g_scriptSwitches.clear();
    EXPECT_EQ(module.ApplyDisplaySettings(), 0);
    auto *settings = new ScriptSettings; // the module manager owns it
    settings->data.ShowScripts = 1;
    EXPECT_EQ(module.ApplyDisplaySettings(), 0);
    // The 0 comes from the call made before the settings module existed, the 1 from the call after
    // ShowScripts was set. The switch is thus read anew in each call and sent even when it is off.
    EXPECT_EQ(g_scriptSwitches, (std::vector<int32_t>{0, 1}));
    g_settingsModules = nullptr;
}

} // namespace elementdata_test
