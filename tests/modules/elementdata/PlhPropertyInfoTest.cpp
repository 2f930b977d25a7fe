// The placeholder description over the autumn cover (project 11, catalogue type 1) with four more
// project variants of the test's copy, an element in three of the five, element types with and
// without a definition of the element name, and an article of that element with its prices.
#include "modules/elementdata/PlhPropertyInfo.h"

#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/lanData.h"
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "host/values/records/PlhMark.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ElementRightsMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace plh_property_info_test {

// The tests turn on which variants hold which rows. The pears are in kBase, kEast and kWest; the
// article is in kBase, kEast and kSouth; its price 1 is in kBase and kSouth, and its price 2 in
// kBase, kEast and kSouth. kNorth has none of them, so it may turn up only where a field belongs
// to the variant itself. Moving one row in SetUp therefore changes the expected targets of several
// tests.
constexpr int32_t kFile = 610, kBase = 110, kCatalog = 11;
// kNamed gets a definition row for probezc and kShared gets none. That difference alone makes the
// name of the pears a value per variant and the name of the plums a shared one.
constexpr int32_t kNamed = 21319001, kShared = 21319002;   // element types
constexpr int32_t kPears = 21319011, kPlums = 21319012;    // elements of them
constexpr int32_t kEast = 21319101, kNorth = 21319102, kSouth = 21319103, kWest = 21319104;

// The right to edit elements of a variant file: its answer, its out argument and what was asked.
class ElementEditRight : public domaindoubles::Double<IElementRightsMgr> {
public:
    using Double::Double;
    // The return value and the out argument are set independently, so a test can make them
    // disagree and see which one a reader follows. The sets collect over the whole test and drop
    // repeats, so they show which files and modes were asked but not how often.
    int32_t MayEditElement(const dvfKeyObj &file, int32_t privileged, int32_t *out) override {
        files.insert(file.dvfkeyi);
        modes.insert(privileged);
        if (out)
            *out = outValue;
        return answer;
    }
    // Both ways of answering grant the right by default, so a mayEdit of 0 in a test that leaves
    // them alone comes from the reader and not from this double.
    int32_t answer = 1, outValue = 1;
    std::set<int32_t> files, modes;
};

// GetText may return null, and building a std::u16string from a null pointer is undefined, so null
// becomes an empty string. A text that is null and one that is empty compare equal here.
std::u16string S(const ZTWString &text) {
    return text.GetText() ? std::u16string(text.GetText()) : std::u16string();
}

// Keeps the order of the list, so comparing the result checks the order as well as the contents.
std::vector<std::u16string> Names(const LBArray2 &list) {
    std::vector<std::u16string> names;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        names.push_back(S(*list.GetTextAt(i)));
    return names;
}

// The keys stand at the same indexes as the texts Names returns for the same list.
std::vector<int32_t> Keys(const LBArray2 &list) {
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        keys.push_back(list.GetKeyAt(i));
    return keys;
}

// Each test starts from a session with the rows inserted, the catalogue type and the document
// loaded, the project's variants sorted by name and the rights manager replaced by the double. A
// test then builds a PlhPropertyInfo on the app, calls one of its Read methods with a mark and a
// key, and checks the public members that the call filled.
class PlhPropertyInfoTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so without this check
        // the code would go on with a half-built session.
        if (HasFatalFailure())
            return;
        // The rows go in before anything is loaded, so that the loads below can find them. The
        // value row of 'Harvest' and that of 'Packing' exist for variant 110 only, although the
        // pears and the crate's price 1 exist in further variants; the property checks rely on
        // that gap. The quinces have a pez row for price 1 and none for price 2, which the test of
        // prices read for an element needs.
        Sql(R"(
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (21319101, 11, 0, 110, 'Autumn east');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (21319102, 11, 0, 110, 'autumn north');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (21319103, 11, 0, 110, 'Autumn south');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (21319104, 11, 0, 110, 'Autumn west');
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (21319001, 1, 'Named crate');
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (21319002, 1, 'Shared crate');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (21319001, 2, 'probezc', 0, 'Name', 1, 6, 200, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (21319001, 2, 'provf2c', 7, 'Grade', 1, 1540, 0, 8, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (1, 0, 'kavvf3c', 0, 'Region code', 1, 4, 12, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (1, 0, 'kvtvf1c', 0, 'Market', 1, 4, 30, 0, '', '', '');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps) VALUES (21319011, 110, 11, 'Pears', 1, 1, 1, 21319001, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps) VALUES (21319011, 21319101, 11, 'Pears', 1, 1, 1, 21319001, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps) VALUES (21319011, 21319104, 11, 'Pears', 1, 1, 1, 21319001, 0, 0);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (21319201, 1, 0, 'Crates', 0, '', 1);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (21319201, 1, 'prsvf1c', 0, 'Unit', 1, 4, 10, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (21319201, 1, 'prsvf6c', 0, 'Deposit', 3, 4, 12, 2, '', '', '');
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artdels) VALUES (21319301, 110, 1, 21319201, 1, 'Crate of pears', 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artdels) VALUES (21319301, 21319101, 1, 21319201, 1, 'Crate of pears', 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artdels) VALUES (21319301, 21319103, 1, 21319201, 1, 'Crate of pears', 0);
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c) VALUES (21319301, 110, 1, 0, '450', 'crate');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c) VALUES (21319301, 21319103, 1, 0, '470', 'crate');
INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (21319701, 1, 0, 0, 0, 'Harvest', 170, 1, 4, 0, 0, '', 0, '', 1);
INSERT INTO poz (pozobjkeyi, pozmtys, pozptykeyi, poznums) VALUES (21319001, 230, 21319701, 1);
INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc) VALUES (21319011, 170, 110, 0, 21319701, 'early');
INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (21319702, 1, 0, 0, 0, 'Packing', 211, 1, 0, 40, 0, '', 0, '', 2);
INSERT INTO poz (pozobjkeyi, pozmtys, pozptykeyi, poznums) VALUES (21319201, 220, 21319702, 1);
INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc) VALUES (21319301, 211, 110, 1, 21319702, 'boxed');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc, aezdlad) VALUES (21319011, 110, 21319301, 0, 1, NULL, NULL, NULL, NULL);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps) VALUES (21319012, 110, 11, 'Plums', 1, 1, 1, 21319002, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps) VALUES (21319013, 110, 11, 'Quinces', 1, 1, 1, 21319002, 0, 0);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (21319013, 110, 21319301, 0, 1);
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c) VALUES (21319301, 110, 2, 0, '480', 'crate');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c) VALUES (21319301, 21319101, 2, 0, '485', 'crate');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c) VALUES (21319301, 21319103, 2, 0, '490', 'crate');
INSERT INTO pez (pezprokeyi, pezkavkeyi, pezartkeyi, pezprsnums) VALUES (21319013, 110, 21319301, 1);
)");
        ASSERT_EQ(ClientCatalogTypeMgr(factory).LoadCatalogType(ktyKeyObj(1), 0), 0) << log.All();
        ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kFile)), 0) << log.All();
        // The pointer comes from the manager and is not freed by the fixture. It is checked for
        // null, as is its catalogue, before GetVariantNames is called through it.
        document = DocumentMgr(factory).FindDocument(dvfKeyObj(kFile));
        ASSERT_NE(document, nullptr);
        ASSERT_NE(document->GetCatalog(), nullptr);
        ASSERT_EQ(document->GetCatalog()->GetVariantNames(0, variants), 0) << log.All();
        // Expected target lists follow this order. Ignoring case puts 'autumn north' between
        // 'Autumn east' and 'Autumn south'; a comparison by character code would put it last,
        // since a small 'a' sorts after a capital 'A'.
        ASSERT_EQ(variants.SortByText(1), 0);
        app = std::make_unique<testsupport::GlobalTextApp>(factory);
        // The double goes in after the document is loaded, so its sets hold only what is asked
        // from here on. The registry owns it once it is handed over, and the raw pointer is kept
        // just to set answers and read the sets.
        right = new ElementEditRight(ObjectModel());
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IElementRightsMgr::kInterfaceId, right), 0);
    }
    void TearDown() override {
        // The app was built on the session's factory, so it is destroyed before the base class
        // takes the session down.
        app.reset();
        EditorSession::TearDown();
    }
    // Reads an element as seen from the document's own variant, kBase, with the whole sorted
    // variant list as candidates. The return code is passed on, so the caller decides whether a
    // failure ends the test.
    int32_t ReadElement(PlhPropertyInfo &info, char field, int32_t element) {
        return info.ReadElementProperty(PlhMark('+', field), document, proKeyObj(element, kBase), language, variants);
    }

    Document *document = nullptr;
    std::unique_ptr<testsupport::GlobalTextApp> app;
    ElementEditRight *right = nullptr; // the registry's
    lanKeyObj language{0};
    LBArray2 variants;
};

TEST_F(PlhPropertyInfoTest, AnElementNameNotSharedReachesTheThreeVariantsTheElementExistsIn) {
    // The project's variants, sorted by name ignoring case, are what the readers intersect with.
    EXPECT_EQ(Names(variants), (std::vector<std::u16string>{u"Autumn base", u"Autumn east", u"autumn north",
                                                            u"Autumn south", u"Autumn west"}));
    PlhPropertyInfo info(app.get());
    ASSERT_EQ(ReadElement(info, 'C', kPears), 0) << log.All();
    // The label is a fixed text for this letter: the definition row calls the field 'Name', and
    // that is not what appears. User fields differ, as 'Grade' shows in a later test.
    EXPECT_EQ(S(info.label), u"Element name");
    EXPECT_EQ(info.valueType, 1);
    EXPECT_EQ(info.column, 11);
    EXPECT_EQ(info.maxLength, 200);
    EXPECT_EQ(info.rowClassId, PlhPropertyInfo::kElementRows);
    EXPECT_EQ(info.sharedByAllVariants, 0);
    EXPECT_EQ(info.variantKey.kavkeyi, kBase);
    // kNorth and kSouth drop out because the pears have no pro row there.
    EXPECT_EQ(Keys(info.targetVariants), (std::vector<int32_t>{kBase, kEast, kWest})) << "in the list's name order";
    EXPECT_EQ(Names(info.targetVariants),
              (std::vector<std::u16string>{u"Autumn base", u"Autumn east", u"Autumn west"}));
    // Must be an ASSERT, because the loop reads indexes 0 to 2.
    ASSERT_EQ(info.targetKeys.GetCount(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        const auto *key = dynamic_cast<const proKeyObj *>(info.targetKeys.GetAt(i));
        ASSERT_NE(key, nullptr) << i;
        EXPECT_EQ(key->prokeyi, kPears);
        // targetKeys and targetVariants run in parallel: the key at index i addresses the row in
        // the variant at index i. Code that sorts or removes entries in one list must do the same
        // in the other.
        EXPECT_EQ(key->prokavkeyi, info.targetVariants.GetKeyAt(i));
    }
    // Not shared: the right's answer decides; the definition's flag 0x2 is the mode asked.
    EXPECT_EQ(info.mayEdit, 1);
    EXPECT_EQ(right->files, (std::set<int32_t>{kFile}));
    // The definition's flags are 6, which is 4 + 2, so bit 0x2 is set and the mode arrives as 1,
    // not as the raw bit value 2.
    EXPECT_EQ(right->modes, (std::set<int32_t>{1}));
    // Only the return value changes; the out argument stays 1. The refusal below therefore proves
    // that the return value decides for a value that is not shared.
    right->answer = 0;
    PlhPropertyInfo refused(app.get());
    ASSERT_EQ(ReadElement(refused, 'C', kPears), 0);
    EXPECT_EQ(refused.mayEdit, 0);
    // The same element is read with the same letter, so a differing mayEdit is enough to make two
    // descriptions unequal.
    EXPECT_TRUE(refused.IsNotEqual(info));
}

TEST_F(PlhPropertyInfoTest, ASharedValueHasTheOneTargetAllAndTakesTheRightFromTheOutArgument) {
    // The answer and the out argument disagree on purpose: a shared value follows the out argument.
    const struct {
        int32_t answer, out, mayEdit;
    } cases[] = {{1, 0, 0}, {0, 1, 1}, {1, 1, 1}};
    for (const auto &c : cases) {
        // The trace number holds both settings: 10 means answer 1 with out 0, 1 means answer 0
        // with out 1, and 11 means both are 1.
        SCOPED_TRACE(c.answer * 10 + c.out);
        right->answer = c.answer;
        right->outValue = c.out;
        PlhPropertyInfo info(app.get());
        // The plums have the type kShared, which has no definition of probezc, so the reader falls
        // back to treating the name as shared.
        ASSERT_EQ(ReadElement(info, 'C', kPlums), 0) << log.All();
        EXPECT_EQ(info.sharedByAllVariants, 1) << "no definition of the name: scope 2";
        // The expected name is fetched by its text id, 6 * 65536 + 5 = 393221, rather than written
        // out, so the check does not depend on the wording or the language.
        EXPECT_EQ(Names(info.targetVariants), (std::vector<std::u16string>{S(GetTextById((6 << 16) | 5))}));
        // Key 0 stands for all variants and matches no row of its own. The single target key below
        // still names a real row, the one in kBase.
        EXPECT_EQ(Keys(info.targetVariants), (std::vector<int32_t>{0}));
        ASSERT_EQ(info.targetKeys.GetCount(), 1);
        const auto *key = dynamic_cast<const proKeyObj *>(info.targetKeys.GetAt(0));
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->prokeyi, kPlums);
        EXPECT_EQ(key->prokavkeyi, kBase);
        EXPECT_EQ(info.mayEdit, c.mayEdit);
    }
    // Over all three cases only mode 0 was asked: without a definition there is no flag 0x2 to
    // raise it to 1.
    EXPECT_EQ(right->modes, (std::set<int32_t>{0}));
}

TEST_F(PlhPropertyInfoTest, TheElementLettersGiveTheirColumnsLimitsAndRights) {
    // The double grants the right throughout, so a mayEdit of 0 is the reader's own rule for that
    // letter. For 'L' the definition row gives menu 7, a length of 0 that is reported as 200, and
    // the flags 1540 = 1024 + 512 + 4; the row expects custom and multiple values both to be
    // allowed.
    const struct {
        char field;
        int32_t column, valueType, maxLength, mayEdit;
        int16_t menu;
        int32_t custom, multiple;
    } cases[] = {
        {'A', 18, 2, 0, 0, 0, 0, 0},   // the position number is never edited, whatever the right
        {'D', -1, 1, 80, 0, 0, 0, 0},  // references: no column, only the own variant
        {'F', -1, 2, 0, 0, 0, 0, 0},
        {'L', 28, 1, 200, 1, 7, 1, 1}, // user field 1 with a menu, custom and multiple values
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        PlhPropertyInfo info(app.get());
        ASSERT_EQ(ReadElement(info, c.field, kPears), 0) << log.All();
        EXPECT_FALSE(info.label.IsEmpty());
        EXPECT_EQ(info.column, c.column);
        EXPECT_EQ(info.valueType, c.valueType);
        EXPECT_EQ(info.maxLength, c.maxLength);
        EXPECT_EQ(info.mayEdit, c.mayEdit);
        EXPECT_EQ(info.menuKey, c.menu);
        EXPECT_EQ(info.allowsCustomValue, c.custom);
        EXPECT_EQ(info.allowsMultipleValues, c.multiple);
        if (c.column == -1) {
            EXPECT_EQ(Keys(info.targetVariants), (std::vector<int32_t>{kBase}));
            EXPECT_EQ(info.targetKeys.GetCount(), 1);
        }
    }
    // A property value: its type's settings, the value rows' keys in the element's variants.
    PlhMark harvest('+', PlhMark::kExtensionField);
    // For an extension mark the field letter alone names no property, so extkey has to carry the
    // key of the property type before the read.
    harvest.extkey = 21319701;
    PlhPropertyInfo property(app.get());
    ASSERT_EQ(property.ReadElementProperty(harvest, document, proKeyObj(kPears, kBase), language, variants), 0)
        << log.All();
    EXPECT_EQ(S(property.label), u"Property: Harvest");
    EXPECT_EQ(property.rowClassId, PlhPropertyInfo::kPropertyValueRows);
    EXPECT_EQ(property.column, 5);
    // The property type stores length 0, which is reported as 2000. A stored length other than 0
    // is used as it is, as with the 40 of 'Packing'.
    EXPECT_EQ(property.maxLength, 2000);
    // Only kBase has a stored value. The targets come from the variants the element exists in, so
    // the keys for kEast and kWest address value rows that are not there yet.
    EXPECT_EQ(Keys(property.targetVariants), (std::vector<int32_t>{kBase, kEast, kWest}));
    ASSERT_EQ(property.targetKeys.GetCount(), 3);
    const auto *valueKey = dynamic_cast<const pflKeyObj *>(property.targetKeys.GetAt(1));
    ASSERT_NE(valueKey, nullptr);
    EXPECT_EQ(valueKey->pflobjkeyi, kPears);
    // 170 is the object type stored with the 'Harvest' property type and in its value row; the
    // price property further down uses 211 in the same place.
    EXPECT_EQ(valueKey->pfltyps, 170);
    EXPECT_EQ(valueKey->pflvarkeyi, kEast);
    EXPECT_EQ(valueKey->pflptykeyi, 21319701);
    EXPECT_EQ(property.mayEdit, 1);
    PlhPropertyInfo noValue(app.get());
    // The plums have no value row in the variant that is read, so the call succeeds and leaves the
    // description empty. A missing value is not an error.
    ASSERT_EQ(noValue.ReadElementProperty(harvest, document, proKeyObj(kPlums, kBase), language, variants), 0);
    EXPECT_TRUE(noValue.label.IsEmpty()) << "an element without a value for the property type";

    PlhPropertyInfo grade(app.get());
    ASSERT_EQ(ReadElement(grade, 'L', kPears), 0);
    // For a user field the label is the name stored in the definition row.
    EXPECT_EQ(S(grade.label), u"Grade");
    // Letters without a field: nothing is described and nothing fails.
    for (char field : {'M', 'Z', 'b'}) {
        PlhPropertyInfo info(app.get());
        EXPECT_EQ(ReadElement(info, field, kPears), 0) << field;
        EXPECT_TRUE(info.label.IsEmpty()) << field;
        // A rowClassId of -1 is how a caller can tell that nothing was described, since the return
        // code is 0 here as well.
        EXPECT_EQ(info.rowClassId, -1) << field;
        EXPECT_EQ(info.targetKeys.GetCount(), 0) << field;
    }
    PlhPropertyInfo none(app.get());
    EXPECT_EQ(none.ReadElementProperty(PlhMark('+', 'C'), document, proKeyObj(0, kBase), language, variants), 0);
    EXPECT_TRUE(none.label.IsEmpty()) << "a zero element key changes nothing";
}

TEST_F(PlhPropertyInfoTest, ArticleAndPriceLettersReachTheVariantsTheirRowsExistIn) {
    constexpr int32_t kCrate = 21319301;
    PlhPropertyInfo name(app.get());
    // The article has no definition row for its name, yet the name is not shared. This differs
    // from the element name, where a missing definition makes the value shared.
    ASSERT_EQ(name.ReadArticleProperty(PlhMark('1', 'C'), document, artKeyObj(kCrate, kBase), language, variants), 0)
        << log.All();
    EXPECT_EQ(S(name.label), u"Article name");
    EXPECT_EQ(name.column, 7);
    EXPECT_EQ(name.maxLength, 80);
    EXPECT_EQ(name.rowClassId, PlhPropertyInfo::kArticleRows);
    EXPECT_EQ(name.sharedByAllVariants, 0);
    // The article has rows in kBase, kEast and kSouth. kWest has the pears but not the article, so
    // it is no target here.
    EXPECT_EQ(Keys(name.targetVariants), (std::vector<int32_t>{kBase, kEast, kSouth}));
    ASSERT_EQ(name.targetKeys.GetCount(), 3);
    const auto *articleKey = dynamic_cast<const artKeyObj *>(name.targetKeys.GetAt(2));
    ASSERT_NE(articleKey, nullptr);
    EXPECT_EQ(articleKey->artkavkeyi, kSouth);

    // All cases read price number 1. kEast has a row for price 2 only and so is missing from the
    // targets, although the article exists there. User field n is found at column 5 + n: prsvf1c
    // is field 0 at column 5, and prsvf6c is field 5 at column 10.
    const struct {
        char field;
        int32_t column, valueType, maxLength, shared;
        std::vector<int32_t> targets;
    } prices[] = {
        {'A', 4, 6, 20, 0, {kBase, kSouth}}, // the retail price, in the variants that have the price
        {'a', 5, 1, 10, 0, {kBase, kSouth}}, // "a", "f" and "K" all name price user field 0
        {'f', 5, 1, 10, 0, {kBase, kSouth}},
        {'K', 5, 1, 10, 0, {kBase, kSouth}},
        {'p', 10, 3, 12, 1, {0}},            // price user field 5, shared by its scope
    };
    for (const auto &c : prices) {
        SCOPED_TRACE(c.field);
        PlhPropertyInfo info(app.get());
        // The 0 after the price key means that no element is given, so nothing narrows the prices
        // by what an element shows.
        ASSERT_EQ(info.ReadPriceProperty(PlhMark('2', c.field), document, prsKeyObj(kCrate, kBase, 1), 0, language,
                                         variants),
                  0)
            << log.All();
        EXPECT_EQ(info.rowClassId, PlhPropertyInfo::kPriceRows);
        EXPECT_EQ(info.column, c.column);
        EXPECT_EQ(info.valueType, c.valueType);
        EXPECT_EQ(info.maxLength, c.maxLength);
        EXPECT_EQ(info.sharedByAllVariants, c.shared);
        EXPECT_EQ(Keys(info.targetVariants), c.targets);
        // A shared field such as 'p' still has one key: its target list is the single entry 0, so
        // both counts are 1.
        EXPECT_EQ(info.targetKeys.GetCount(), int32_t(c.targets.size()));
    }
    PlhMark packing('2', PlhMark::kExtensionField);
    packing.extkey = 21319702;
    PlhPropertyInfo property(app.get());
    ASSERT_EQ(property.ReadPriceProperty(packing, document, prsKeyObj(kCrate, kBase, 1), 0, language, variants), 0)
        << log.All();
    EXPECT_EQ(property.rowClassId, PlhPropertyInfo::kPropertyValueRows);
    EXPECT_EQ(property.maxLength, 40);
    // As with the element property, the value is stored for kBase only, and kSouth is a target
    // because price 1 has a row there.
    EXPECT_EQ(Keys(property.targetVariants), (std::vector<int32_t>{kBase, kSouth}));
    ASSERT_EQ(property.targetKeys.GetCount(), 2);
    const auto *valueKey = dynamic_cast<const pflKeyObj *>(property.targetKeys.GetAt(1));
    ASSERT_NE(valueKey, nullptr);
    EXPECT_EQ(valueKey->pfltyps, 211);
    EXPECT_EQ(valueKey->pflvarkeyi, kSouth);
    // For a price property this member holds the price number, here 1, which keeps the values of
    // the prices of one article apart.
    EXPECT_EQ(valueKey->pflosckeyi, 1);

    PlhPropertyInfo unused(app.get());
    // An undefined user field gives success and an empty description, in contrast to the attribute
    // below, whose read returns an error code.
    ASSERT_EQ(unused.ReadPriceProperty(PlhMark('2', 'b'), document, prsKeyObj(kCrate, kBase, 1), 0, language,
                                       variants),
              0);
    EXPECT_TRUE(unused.label.IsEmpty()) << "price user field 1 is not defined";
    // An attribute without a field type cannot be described.
    PlhPropertyInfo attribute(app.get());
    // The fixture inserts nothing under the key 21319999. The caller has to handle the error code,
    // since this read does not simply return an empty description.
    EXPECT_EQ(attribute.ReadAttributeProperty(PlhMark('A', 'A'), document, aflKeyObj(kCrate, kBase, 21319999),
                                              language, variants),
              VESKNGERR_FTY_NOTFOUND);
}

// A price read for an element reaches the loaded prices of its number that the element shows (an
// element without the price's article, or none, leaves every loaded price of that number); a
// document loaded with its own variant only (the fixture's) reads the prices of every variant
// from the database and the element plays no part.
TEST_F(PlhPropertyInfoTest, APriceReadForAnElementReachesThePricesTheElementShows) {
    constexpr int32_t kCrate = 21319301, kQuinces = 21319013;
    // Pins the state the fixture starts in, because the cases switch this document between the two
    // ways of reading.
    ASSERT_EQ(document->HasManyVariants(), 1);
    const struct {
        int32_t manyVariants, element;
        int16_t number;
        std::vector<int32_t> targets;
    } cases[] = {
        {0, 0, 2, {kBase}},        // the cache holds the document's own variant only
        {0, kPlums, 2, {kBase}},   // no crate on the plums: as without an element
        {0, 21319999, 2, {kBase}}, // no such element
        {0, kQuinces, 1, {kBase}},
        {0, kQuinces, 2, {}},      // the quinces show the crate's price 1 only
        {1, kQuinces, 2, {kBase, kEast, kSouth}},
        {1, 0, 1, {kBase, kSouth}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.manyVariants) + " " + std::to_string(c.element) + " " +
                     std::to_string(c.number));
        // With 1 the targets come from the rows in the database, so price 2 reaches kBase, kEast
        // and kSouth. With 0 they come from the prices loaded with this document, which are those
        // of kBase.
        document->SetOwnVariantOnly(c.manyVariants);
        PlhPropertyInfo info(app.get());
        // The quinces show price 1 only. With the flag at 0, asking for price 2 finds the loaded
        // price but drops it again, and the call still returns 0 with both lists empty. With the
        // flag at 1 the same element and number give three targets.
        ASSERT_EQ(info.ReadPriceProperty(PlhMark('2', 'A'), document, prsKeyObj(kCrate, kBase, c.number), c.element,
                                         language, variants),
                  0)
            << log.All();
        EXPECT_EQ(Keys(info.targetVariants), c.targets);
        EXPECT_EQ(info.targetKeys.GetCount(), int32_t(c.targets.size()));
    }
    // The last case already leaves the flag at 1; setting it here keeps that true if a case with 0
    // is put at the end.
    document->SetOwnVariantOnly(1);
}

// An article's value reaches the variants in which the article is loaded, or, in a document
// loaded with its own variant only, those in which its row exists.
TEST_F(PlhPropertyInfoTest, AnArticleValueReachesTheLoadedCopiesUnlessOnlyItsOwnVariantIsLoaded) {
    constexpr int32_t kCrate = 21319301;
    // Both passes read the same article with the same letter, so the flag alone accounts for the
    // difference between one target and three.
    for (const auto &[manyVariants, targets] : {std::make_pair(0, std::vector<int32_t>{kBase}),
                                                std::make_pair(1, std::vector<int32_t>{kBase, kEast, kSouth})}) {
        SCOPED_TRACE(manyVariants);
        // Has to come before the read, which picks its source by this flag.
        document->SetOwnVariantOnly(manyVariants);
        PlhPropertyInfo name(app.get());
        ASSERT_EQ(name.ReadArticleProperty(PlhMark('1', 'C'), document, artKeyObj(kCrate, kBase), language, variants),
                  0)
            << log.All();
        EXPECT_EQ(Keys(name.targetVariants), targets) << "the cache holds the document's own variant only";
    }
    document->SetOwnVariantOnly(1);
}

TEST_F(PlhPropertyInfoTest, ProjectAndProjectVariantFieldsAndVariantTypesMatchedByExactName) {
    PlhPropertyInfo project(app.get());
    // Takes no variant list: a project field has one value for the whole project, so the outcome
    // is the single target 0 and the project's own key.
    ASSERT_EQ(project.ReadProjectProperty(PlhMark('D', 'W'), document), 0) << log.All();
    EXPECT_EQ(S(project.label), u"Project import key");
    EXPECT_EQ(project.column, 22);
    EXPECT_EQ(project.rowClassId, PlhPropertyInfo::kProjectRows);
    EXPECT_EQ(project.sharedByAllVariants, 1);
    EXPECT_EQ(Keys(project.targetVariants), (std::vector<int32_t>{0}));
    ASSERT_EQ(project.targetKeys.GetCount(), 1);
    const auto *projectKey = dynamic_cast<const katKeyObj *>(project.targetKeys.GetAt(0));
    ASSERT_NE(projectKey, nullptr);
    EXPECT_EQ(projectKey->katkeyi, kCatalog);
    // The double would grant the right, so the 0 comes from the reader.
    EXPECT_EQ(project.mayEdit, 0);

    // A project-variant field that is not shared: every variant, in name order, nothing loaded.
    PlhPropertyInfo region(app.get());
    ASSERT_EQ(region.ReadProjectVariantProperty(PlhMark('C', 'M'), document, variants), 0) << log.All();
    EXPECT_EQ(S(region.label), u"Region code");
    EXPECT_EQ(region.column, 12);
    EXPECT_EQ(region.rowClassId, PlhPropertyInfo::kProjectVariantRows);
    // kNorth is included here, unlike in the element, article and price tests: the field sits on
    // the variant's own row, and each of the five variants has one.
    EXPECT_EQ(Keys(region.targetVariants), (std::vector<int32_t>{kBase, kEast, kNorth, kSouth, kWest}));
    EXPECT_EQ(region.targetKeys.GetCount(), 5);
    EXPECT_EQ(region.mayEdit, 0);
    PlhPropertyInfo unused(app.get());
    ASSERT_EQ(unused.ReadProjectVariantProperty(PlhMark('C', 'K'), document, variants), 0);
    EXPECT_TRUE(unused.label.IsEmpty()) << "a field the catalogue type does not define";

    // Variant types reach a variant only by its exact name.
    LBArray2 types;
    // This name differs from the variant 'autumn north' in its first letter only. The variant list
    // was sorted ignoring case, but this match respects it, so 901 finds no partner and is left
    // out.
    ASSERT_EQ(types.Add(ZTWString(u"Autumn north"), 901), 0);
    ASSERT_EQ(types.Add(ZTWString(u"Autumn south"), 902), 0);
    ASSERT_EQ(types.Add(ZTWString(u"Autumn east"), 903), 0);
    PlhPropertyInfo market(app.get());
    ASSERT_EQ(market.ReadVariantTypeProperty(PlhMark('F', 'K'), document, types, variants), 0) << log.All();
    EXPECT_EQ(S(market.label), u"Market");
    EXPECT_EQ(market.column, 13);
    EXPECT_EQ(market.rowClassId, PlhPropertyInfo::kVariantTypeRows);
    // The results follow the order of the types list, with south before east, and not the name
    // order of the variants. targetVariantTypes and targetVariants stay parallel: 902 goes with
    // kSouth and 903 with kEast.
    EXPECT_EQ(Keys(market.targetVariantTypes), (std::vector<int32_t>{902, 903}));
    EXPECT_EQ(Keys(market.targetVariants), (std::vector<int32_t>{kSouth, kEast}));
    ASSERT_EQ(market.targetKeys.GetCount(), 2);
    const auto *typeKey = dynamic_cast<const kvtKeyObj *>(market.targetKeys.GetAt(0));
    ASSERT_NE(typeKey, nullptr);
    // The target keys are those of the variant types, since the value is stored on the type and
    // not on the project variant.
    EXPECT_EQ(typeKey->kvtkeyi, 902);
}

TEST_F(PlhPropertyInfoTest, DocumentFieldsSharedOwnVariantAndOutsideTheTable) {
    const struct {
        char field;
        int32_t column, shared;
        std::vector<int32_t> targets;
    } cases[] = {
        {'B', -1, 1, {0}},     // the title: one value for all
        {'A', -1, 0, {kBase}}, // the folio: the document's own variant
        {'C', 1, 0, {kBase}},  // the variant column: the variants the document has
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        PlhPropertyInfo info(app.get());
        ASSERT_EQ(info.ReadDocumentProperty(PlhMark('7', c.field), document, language, variants), 0) << log.All();
        EXPECT_FALSE(info.label.IsEmpty());
        EXPECT_EQ(info.rowClassId, PlhPropertyInfo::kDocumentRows);
        EXPECT_EQ(info.column, c.column);
        EXPECT_EQ(info.sharedByAllVariants, c.shared);
        EXPECT_EQ(Keys(info.targetVariants), c.targets);
        // An ASSERT, because the first key is read next. Each case has exactly one target, be it
        // the shared entry 0 or kBase.
        ASSERT_EQ(info.targetKeys.GetCount(), int32_t(c.targets.size()));
        const auto *key = dynamic_cast<const dokKeyObj *>(info.targetKeys.GetAt(0));
        ASSERT_NE(key, nullptr);
        // The key is the document's own even for the shared title, whose target variant is 0.
        EXPECT_EQ(key->dokkeyi, document->GetDokKey().dokkeyi);
        EXPECT_EQ(info.mayEdit, 0) << "the fixed document letters are never edited";
    }
    PlhPropertyInfo none(app.get());
    // A letter without a document field follows the same rule as elsewhere: return code 0 and an
    // empty description.
    ASSERT_EQ(none.ReadDocumentProperty(PlhMark('7', 'I'), document, language, variants), 0);
    EXPECT_TRUE(none.label.IsEmpty());
}

TEST_F(PlhPropertyInfoTest, EqualityIgnoresEntryNamesAndAssignCopiesEverything) {
    PlhPropertyInfo read(app.get());
    ASSERT_EQ(ReadElement(read, 'C', kPears), 0) << log.All();
    // Set by hand so that there is a known text to copy, and one that the 'Plums' change below can
    // differ from.
    read.currentText = ZTWString(u"Pears");

    PlhPropertyInfo copy(app.get());
    copy.Assign(read);
    EXPECT_EQ(copy.IsEqual(read), 1);
    // Equality is checked from both sides, so a comparison that looked at just one object's
    // entries would be noticed.
    EXPECT_EQ(read.IsEqual(copy), 1);
    ASSERT_EQ(copy.targetKeys.GetCount(), 3);
    // Different pointers show that each description has key objects of its own. Sharing them would
    // let a change to one description alter the other, and the key change further down depends on
    // this.
    EXPECT_NE(copy.targetKeys.GetAt(0), read.targetKeys.GetAt(0)) << "the keys are clones";
    // An Assign that cleared its target before copying would lose everything here, because source
    // and target are the same object.
    copy.Assign(copy);
    EXPECT_EQ(copy.IsEqual(read), 1) << "assigning to itself changes nothing";

    // Another language of the variant names is the same description.
    copy.targetVariants.SetTextAt(0, ZTWString(u"Herbst"));
    EXPECT_EQ(copy.IsEqual(read), 1);

    // Each member that counts makes a difference.
    const std::vector<void (*)(PlhPropertyInfo &)> changes = {
        [](PlhPropertyInfo &d) { d.label = ZTWString(u"Element nam"); },
        [](PlhPropertyInfo &d) { d.maxLength = 80; },
        [](PlhPropertyInfo &d) { d.currentText = ZTWString(u"Plums"); },
        [](PlhPropertyInfo &d) { d.variantKey = kavKeyObj(kEast); },
        [](PlhPropertyInfo &d) { d.mayEdit = 0; },
        [](PlhPropertyInfo &d) { d.targetVariants.SetKeyAt(2, kSouth); },
        [](PlhPropertyInfo &d) { static_cast<proKeyObj *>(d.targetKeys.GetAt(1))->prokavkeyi = kSouth; },
    };
    // Each change is applied to a new copy of the same description, so one member at a time
    // differs and the trace index names it. The key change may use static_cast because an element
    // name was read, which gives keys of type proKeyObj.
    for (size_t i = 0; i < changes.size(); ++i) {
        PlhPropertyInfo changed(app.get());
        changed.Assign(read);
        changes[i](changed);
        EXPECT_EQ(changed.IsNotEqual(read), 1) << i;
    }

    // A reading without a front document in the host describes nothing: the earlier description
    // is gone, and nothing failed.
    PlhPropertyInfo stale(app.get());
    // Filled first, so that the empty members afterwards prove the reading cleared them and did
    // not just leave a new object untouched.
    stale.Assign(read);
    EXPECT_EQ(stale.ReadFromSelection(language), 0);
    EXPECT_TRUE(stale.label.IsEmpty());
    EXPECT_TRUE(stale.currentText.IsEmpty());
    EXPECT_EQ(stale.targetKeys.GetCount(), 0);

    // Reset is tried on an object with keys, a text and a renamed variant, so there is something
    // in it to clear.
    copy.Reset();
    const PlhPropertyInfo fresh(app.get());
    EXPECT_EQ(copy.IsEqual(fresh), 1);
    EXPECT_TRUE(copy.currentText.IsEmpty());
    EXPECT_EQ(copy.column, -1);
    EXPECT_EQ(copy.targetKeys.GetCount(), 0);
    // The app survives Reset, so the object can be used for another read without being built
    // again.
    EXPECT_EQ(copy.app, app.get());
}

} // namespace plh_property_info_test
