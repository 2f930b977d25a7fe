// The name filter of the logo searches and the selectors of placeholder templates and formats,
// workflow statuses, logos and logo variants, run in the object stores of a logged-in object
// model.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "datamodel/plfData.h"
#include "datamodel/pvgData.h"
#include "datamodel/vgbData.h"
#include "datamodel/wfsData.h"
#include "datamodel/wobData.h"
#include "base/core/string/ZTCodePage.h"
#include "managers/values/LLogoSelector.h"
#include "managers/values/LogoVariantSelector.h"
#include "managers/values/PlhFormatSelector.h"
#include "managers/values/PlhTemplateSelector.h"
#include "managers/values/TextCriterion.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueObjectOf.h"
#include "managers/values/WorkflowObjectStatusSelector.h"
#include "tests/managers/support/ObjectStoreFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace catalogue_object_selectors_test {

using Ints = std::vector<int32_t>;

// Shortens the test support class so that the three aliases below differ only in row type, key
// type and number. Each object made from them is just a row in a store, with no list and no owner
// of its own.
template <class Row, class Key, int32_t Id> using Plain = mgrtest::PlainValueObject<Row, Key, Id>;

using PlhTemplate = Plain<pvgData, pvgKeyObj, 4593>;
using PlhFormat = Plain<plfData, plfKeyObj, 4592>;
using Status = Plain<wfsData, wfsKeyObj, 4519>;

// A logo with its first list of key records (the logos it stands below).
class Logo : public ValueObjectOf<Logo, 4536, lgoKeyObj, lgoData> {
public:
    using ValueObjectOf::ValueObjectOf;
    // Returns the address of the public member, so a test can go on filling the list after the
    // object was put into its store and the selector still sees the new keys. A logo that never
    // got a key returns an empty list, not null.
    const ZTObjArr *SelectedKeyList() const override { return &above; }
    ZTObjArr above;
};

// A logo variant that finds its logo in the logo store of its context.
class Variant : public ValueObjectOf<Variant, 4537, lvaKeyObj, lvaData> {
public:
    using ValueObjectOf::ValueObjectOf;
    // Returns just the pointer a test has set. The logo key in the row is not looked up here, so
    // the two can differ: a row may name logo 7600860 while this pointer stays null, which is how
    // the test makes an orphan.
    const ZTObject *SelectedOwner() const override { return logo; }
    const ZTObject *logo = nullptr;
};

// Adds to the store fixture a way to read one column of the selected objects as plain integers.
// Comparing whole vectors checks the hits, their number and their order at once.
class CatalogueSelectorsTest : public mgrtest::ObjectStoreTest {
protected:
    // A column of each selected object; sorted when the selector gives no order of its own.
    template <class Row, class T>
    Ints Selected(int32_t storeId, const ZTSelector2 &selector, T Row::*column, bool sortValues = false) {
        // The row type and column type are deduced from the member pointer, so 16-bit and 32-bit
        // columns both end up as 32-bit values.
        Ints out = SelectedColumn(storeId, selector, column);
        // Sorting hides the order of the hits, so ask for it only where order is not part of what
        // is tested. Tests that leave it off also check the order in which the objects come back.
        if (sortValues)
            std::sort(out.begin(), out.end());
        return out;
    }
};

// Sets three of the four fields of the criterion. The field extra keeps the value its constructor
// gave it, so a test that needs another value sets it afterwards.
TextCriterion Filter(int32_t mode, const char16_t *pattern, int32_t ignoreCase = 0) {
    TextCriterion filter;
    filter.mode = mode;
    filter.pattern = ZTWString(pattern);
    filter.ignoreCase = ignoreCase;
    return filter;
}

// Every field is first moved away from its cleared value, so an Init that forgot one of them would
// show up here.
TEST(TextCriterionTest, InitTurnsTheCriterionOff) {
    TextCriterion criterion = Filter(4, u"Berry", 1);
    criterion.extra = 7;
    criterion.Init();
    EXPECT_EQ(criterion.mode, 0);
    EXPECT_EQ(criterion.pattern.GetLength(), 0);
    EXPECT_EQ(criterion.ignoreCase, 0);
    EXPECT_EQ(criterion.extra, 0);
    EXPECT_FALSE(criterion.IsOn());
    // Empty text against an empty pattern is the hardest case for a criterion that is off: in mode
    // 4 the same pair matches, so the 0 here can only come from the mode.
    EXPECT_EQ(criterion.Matches(ZTWString(u"")), 0);
}

// The table fixes the modes: 1 finds the pattern anywhere, 2 at the start, 3 at the end, and 4
// wants the whole text; 0 and 5 match nothing. Patterns longer than the text must fail without
// reading outside it: in mode 3 the 16 characters of "Extra Wild Berry" against the 10 of "Wild
// Berry" would give a start of -6.
TEST(TextCriterionTest, ModesOfMatch) {
    struct Case {
        int32_t mode;
        const char16_t *pattern;
        int32_t ignoreCase;
        const char16_t *text;
        int32_t matches;
    } cases[] = {
        {1, u"ild", 0, u"Wild Berry", true},
        {1, u"ILD", 0, u"Wild Berry", false},
        {1, u"ILD", 1, u"Wild Berry", true},
        {2, u"Wild", 0, u"Wild Berry", true},
        {2, u"Berry", 0, u"Wild Berry", false},
        {3, u"Berry", 0, u"Wild Berry", true},
        {3, u"Wild", 0, u"Wild Berry", false},
        {3, u"Extra Wild Berry", 0, u"Wild Berry", false},
        {3, u"y", 0, u"", false},
        {2, u"Wild Berry!", 0, u"Wild Berry", false},
        {4, u"wild berry", 1, u"Wild Berry", true},
        {4, u"wild berry", 0, u"Wild Berry", false},
        {4, u"Wild Berr", 0, u"Wild Berry", false},
        {4, u"", 0, u"", true},
        {5, u"Wild", 0, u"Wild Berry", false},
        {0, u"", 0, u"Wild Berry", false},
        {0, u"Wild", 1, u"Wild Berry", false},
        {3, u"rry", 1, u"WILD BERRY", true},
        {3, u"rry", 0, u"WILD BERRY", false},
        {1, u"ld b", 1, u"WILD BERRY", true},
        {1, u"ld b", 0, u"WILD BERRY", false},
    };
    for (const Case &c : cases) {
        // Adds mode and pattern to a failure message, since all cases share one expectation. The
        // wide pattern is converted first because the message is built from narrow text.
        SCOPED_TRACE(testing::Message() << c.mode << " " << ZTWideToString(ZTWString(c.pattern), 0).GetText());
        // The expected true and false are stored as integers, so a match has to return exactly 1
        // and not just any value other than zero.
        EXPECT_EQ(Filter(c.mode, c.pattern, c.ignoreCase).Matches(ZTWString(c.text)), c.matches);
    }
}

// Rows B and E have the same template and variant type and differ only in field and state. That
// makes E the row that shows whether deleted objects are left out.
TEST_F(CatalogueSelectorsTest, PlaceholderTemplatesOfATemplateAndVariantType) {
    const int32_t store = 4676;
    struct Row {
        int32_t docTemplate, variantType;
        const char16_t *field;
        int32_t state;
    } rows[] = {{7600600, 0, u"A", 1},
                {7600600, 7600020, u"B", 1},
                {7600600, 7600021, u"C", 2},
                {7600601, 7600020, u"D", 1},
                {7600600, 7600020, u"E", 4}};
    for (const Row &r : rows) {
        pvgData row;
        row.pvgvgbkeyi = r.docTemplate;
        row.pvgkvtkeyi = r.variantType;
        row.pvgfldc = ZTWString(r.field);
        // The state is set on the object that Put returns. State 4 counts as deleted for this
        // selector, while 1 and 2 both pass, as row C with state 2 shows below.
        Put(store, new PlhTemplate(model, row))->GetState().SetState(r.state);
    }
    // Built without a variant type, the selector takes them all: A, B and C give 0, 7600020 and
    // 7600021. D belongs to another template and E is deleted. The values are sorted because no
    // order is expected from this selector.
    const PlhTemplateSelector ofTemplate{vgbKeyObj(7600600)};
    EXPECT_EQ(Selected(store, ofTemplate, &pvgData::pvgkvtkeyi, true), (Ints{0, 7600020, 7600021}));
    // With a type given, only B is left, as E has the same keys but state 4.
    PlhTemplateSelector ofType{vgbKeyObj(7600600), kvtKeyObj(7600020)};
    EXPECT_EQ(Selected(store, ofType, &pvgData::pvgkvtkeyi), (Ints{7600020}));
    // The flag is read when the selector runs, so the same selector can be changed and used again.
    // Now E joins B and the type appears twice.
    ofType.includeDeleted = 1;
    EXPECT_EQ(Selected(store, ofType, &pvgData::pvgkvtkeyi), (Ints{7600020, 7600020}));
    // A template made for every type (0) does not answer for one type, nor for type 0.
    EXPECT_EQ(Selected(store, PlhTemplateSelector(vgbKeyObj(7600600), kvtKeyObj(0)), &pvgData::pvgkvtkeyi), Ints{});
}

// Master key 7600600 occurs with three master types, so the key alone cannot tell the formats
// apart. The column plftyps holds a different number in each row and serves to name the row that
// was found.
TEST_F(CatalogueSelectorsTest, PlaceholderFormatsOfOneKindOfMaster) {
    const int32_t store = 4674;
    struct Row {
        int16_t masterType;
        int32_t master;
        int16_t type;
    } rows[] = {{1, 7600600, 1}, {3, 7600600, 2}, {3, 7600650, 3}, {1, 7600601, 4}, {2, 7600600, 5}};
    for (const Row &r : rows) {
        plfData row;
        row.plfmtys = r.masterType;
        row.plfmaskeyi = r.master;
        row.plftyps = r.type;
        Put(store, new PlhFormat(model, row));
    }
    // The class of the key passed to the constructor decides the master type: a vgbKeyObj looks
    // for type 1 and a kypKeyObj for type 3. The row with master type 2 therefore never appears,
    // though its key fits.
    EXPECT_EQ(Selected(store, PlhFormatSelector(vgbKeyObj(7600600)), &plfData::plftyps), (Ints{1}));
    EXPECT_EQ(Selected(store, PlhFormatSelector(kypKeyObj(7600600, 0)), &plfData::plftyps), (Ints{2}));
    EXPECT_EQ(Selected(store, PlhFormatSelector(kypKeyObj(7600650, 0)), &plfData::plftyps), (Ints{3}));
    // Key 0 is compared like any other value here and finds nothing. It does not mean every
    // master, unlike key 0 in the workflow status selector.
    EXPECT_EQ(Selected(store, PlhFormatSelector(vgbKeyObj(0)), &plfData::plftyps), Ints{});
}

TEST_F(CatalogueSelectorsTest, StatusesOfAWorkflowObjectInOrderDeletedOnesIncluded) {
    const int32_t store = 4638;
    // Put in as 30, 10, 20, so a result in rising order must come from the selector and not from
    // the order of storing.
    for (int16_t status : {30, 10, 20}) {
        wfsData row;
        row.wfswobkeyi = 7600850;
        row.wfsstakeys = status;
        // Status 20 gets the deleted state 4, so its presence in the results shows that this
        // selector does not filter on state.
        Put(store, new Status(model, row))->GetState().SetState(status == 20 ? 4 : 1);
    }
    wfsData other;
    other.wfswobkeyi = 7600851;
    other.wfsstakeys = 5;
    Put(store, new Status(model, other));

    WorkflowObjectStatusSelector statuses{wobKeyObj(7600850)};
    EXPECT_EQ(Selected(store, statuses, &wfsData::wfsstakeys), (Ints{10, 20, 30}));
    // A status other than the initial value narrows the result to that one status, within the same
    // workflow object.
    statuses.status = 20;
    EXPECT_EQ(Selected(store, statuses, &wfsData::wfsstakeys), (Ints{20}));
    // Key 0 lifts the restriction to one workflow object. Status 5 belongs to object 7600851 and
    // still comes first, so the order follows the status and not the object key.
    EXPECT_EQ(Selected(store, WorkflowObjectStatusSelector(wobKeyObj(0)), &wfsData::wfsstakeys), (Ints{5, 10, 20, 30}));
}

// Fills only the columns the logo searches look at; the variant test uses it too, for the owners
// of its variants.
lgoData LogoRow(int32_t key, int32_t catalogType, int32_t cluster, const char16_t *name) {
    lgoData row;
    row.lgokeyi = key;
    row.lgoktykeyi = catalogType;
    row.lgocltkeyi = cluster;
    row.lgobezc = ZTWString(name);
    return row;
}

// The five logos differ in type, cluster, place and name, so that each condition removes a
// different set. Results are compared unsorted.
TEST_F(CatalogueSelectorsTest, LogosByTypeClusterPlaceAndName) {
    const int32_t store = 4651;
    Put(store, new Logo(model, LogoRow(7600860, 7600030, 7600040, u"Organic")));
    // The pointer is kept so that the list can be filled once the logo is in the store.
    Logo *below = Put(store, new Logo(model, LogoRow(7600861, 7600030, 7600041, u"Organic Fruit")));
    ASSERT_EQ(below->above.Add(lgoKeyObj(7600860)), 0);
    // This logo stands below two others. The key 7600860 comes last, behind another logo key and a
    // key of a different class, so a search that stopped at the first entry or at the foreign key
    // would miss it.
    Logo *twice = Put(store, new Logo(model, LogoRow(7600862, 7600030, 7600040, u"Fair Trade")));
    ASSERT_EQ(twice->above.Add(lgoKeyObj(7600861)), 0);
    ASSERT_EQ(twice->above.AddOwned(new kvtKeyObj(7600860)), 0); // no logo key: passed over
    ASSERT_EQ(twice->above.Add(lgoKeyObj(7600860)), 0);
    Logo *root = Put(store, new Logo(model, LogoRow(7600863, 7600030, 7600040, u"Regional")));
    ASSERT_EQ(root->above.Add(lgoKeyObj(0)), 0);
    // Same name as the first logo but another type and state 4: it can appear only when the type
    // is left open and deleted logos are asked for.
    Put(store, new Logo(model, LogoRow(7600864, 7600031, 7600040, u"Organic")))->GetState().SetState(4);

    auto logos = [&](const ZTSelector2 &selector) { return Selected(store, selector, &lgoData::lgokeyi); };
    // With rootFlag unset, a parent key of 0 means any place, so logos below others are found as
    // well as those at the top.
    EXPECT_EQ(logos(LLogoSelector(ktyKeyObj(7600030), lgoKeyObj(0))), (Ints{7600860, 7600861, 7600862, 7600863}));
    // One matching entry anywhere in the list is enough: 7600861 has the key first, 7600862 has it
    // last.
    EXPECT_EQ(logos(LLogoSelector(ktyKeyObj(7600030), lgoKeyObj(7600860))), (Ints{7600861, 7600862}));
    EXPECT_EQ(logos(LLogoSelector(ktyKeyObj(7600030), lgoKeyObj(7600861))), (Ints{7600862}));

    LLogoSelector top{ktyKeyObj(7600030), lgoKeyObj(0)};
    top.rootFlag = 1; // no list, or the key 0 in it
    EXPECT_EQ(logos(top), (Ints{7600860, 7600863}));
    // The conditions are joined by "and": the only logo in cluster 7600041 is 7600861, which
    // stands below another logo and so fails the root condition.
    top.clusterKeys.Add(7600041);
    EXPECT_EQ(logos(top), Ints{});
    // Type key 0 leaves the type open, so the cluster alone decides.
    LLogoSelector inCluster{ktyKeyObj(0), lgoKeyObj(0)};
    inCluster.clusterKeys.Add(7600041);
    EXPECT_EQ(logos(inCluster), (Ints{7600861}));

    // The name filter takes the place of the parent key in this constructor. "organic" fits the
    // start of "Organic" and "Organic Fruit" once case is ignored; 7600864 fits too but is
    // deleted.
    LLogoSelector named{ktyKeyObj(0), Filter(2, u"organic", 1)};
    EXPECT_EQ(logos(named), (Ints{7600860, 7600861}));
    named.includeDeleted = 1;
    EXPECT_EQ(logos(named), (Ints{7600860, 7600861, 7600864}));
}

// The variants cover a fitting type, type 0, another type, another logo and a missing owner, so
// each selector below leaves out at least one of them for a known reason.
TEST_F(CatalogueSelectorsTest, LogoVariantsByLogoTypeAndVariantType) {
    const int32_t store = 4652;
    // The pointers are kept because the rows below name these very objects as owners of their
    // variants.
    auto *organic = new Logo(model, LogoRow(7600860, 7600030, 7600040, u"Organic"));
    auto *other = new Logo(model, LogoRow(7600865, 7600031, 7600040, u"Other"));
    Put(4651, organic);
    Put(4651, other);
    struct Row {
        int32_t key, logo, variantType;
        const char16_t *name;
        const ZTObject *owner;
    } rows[] = {{7600870, 7600860, 7600020, u"Organic red", organic},
                {7600871, 7600860, 0, u"Organic any", organic},
                {7600872, 7600860, 7600021, u"Organic blue", organic},
                {7600873, 7600865, 7600020, u"Other red", other},
                {7600874, 7600860, 7600020, u"Orphan", nullptr}};
    for (const Row &r : rows) {
        lvaData row;
        row.lvakeyi = r.key;
        row.lvalgokeyi = r.logo;
        row.lvakvtkeyi = r.variantType;
        row.lvabezc = ZTWString(r.name);
        // The owner is set apart from the row's logo key, so the last row can name logo 7600860
        // and still have no owner.
        Put(store, new Variant(model, row))->logo = r.owner;
    }
    auto variants = [&](const ZTSelector2 &selector) { return Selected(store, selector, &lvaData::lvakeyi); };
    const ktyKeyObj anyType(0);
    // A variant made for type 0 does answer for type 7600020, unlike a placeholder template. The
    // orphan passes as well, because with the catalogue type left open its logo key is enough.
    EXPECT_EQ(variants(LogoVariantSelector(anyType, lgoKeyObj(7600860), lvaKeyObj(0, 0), kvtKeyObj(7600020))),
              (Ints{7600870, 7600871, 7600874}));
    // Key 0 for the logo and for the variant type leaves both open, so the variant key alone picks
    // the object.
    EXPECT_EQ(variants(LogoVariantSelector(anyType, lgoKeyObj(0), lvaKeyObj(7600872, 0), kvtKeyObj(0))),
              (Ints{7600872}));
    // The catalogue type is the logo's: a variant without its logo never passes.
    EXPECT_EQ(variants(LogoVariantSelector(ktyKeyObj(7600030), lgoKeyObj(0), lvaKeyObj(0, 0), kvtKeyObj(7600020))),
              (Ints{7600870, 7600871}));
    // Both "Organic red" and "Other red" end in "red"; the catalogue type of the owning logo
    // decides between them.
    EXPECT_EQ(variants(LogoVariantSelector(ktyKeyObj(7600031), Filter(3, u"red"))), (Ints{7600873}));
    EXPECT_EQ(variants(LogoVariantSelector(anyType, Filter(1, u"any"))), (Ints{7600871}));
    // Case is ignored, so "or" fits the three "Organic" names and "Orphan", but not "Other red".
    // The orphan can pass only because no catalogue type is asked for.
    EXPECT_EQ(variants(LogoVariantSelector(anyType, Filter(2, u"or", 1))), (Ints{7600870, 7600871, 7600872, 7600874}));
}

} // namespace catalogue_object_selectors_test
