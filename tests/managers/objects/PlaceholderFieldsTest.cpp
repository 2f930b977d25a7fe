// Placeholder field codes: which codes exist and how their ids carry the number, what a
// description holds as a one-column data set, and the display names built from the texts of the
// module and from the types of the demo catalogue type (keys 8500000 on): at construction and
// with the user-defined names of element, article and catalogue types put in.
#include "app/core/AppTxtHand.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/etyData.h"
#include "datamodel/fdfData.h"
#include "datamodel/ftyData.h"
#include "datamodel/ktyData.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "managers/objects/plhData.h"
#include "tests/managers/objects/CatalogTypesSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace placeholder_fields_test {

using demosession::S;
using demosession::W;

// Pins down how a two-character placeholder code and an optional number become a 64-bit id, which
// properties a description derives from that code, and which display name it gets. The first tests
// need no database and build descriptions with null managers. The name tests log in, load the
// English texts and cache the demo types first, because the names are put together from all of
// these. A name is built in two stages: the constructor makes a default name, and GetDescription
// replaces its base with a user-defined one where the matching type is passed in.
constexpr int32_t kType = 8500001, kColour = 8500030, kSize = 8500031, kShelf = 8500050, kDrinks = 8500060;
constexpr int32_t kVolume = 8500040, kResolution = 8500080;

// The number fills the upper 32 bits, the category bits 8 to 15 and the sub-character bits 0 to 7:
// Id(7, '0', '_') is 0x000000070000305F. The casts to uint8_t keep a negative char from spreading
// its sign over the higher bits.
constexpr uint64_t Id(uint32_t number, char category, char sub) {
    return uint64_t(number) << 32 | uint64_t(uint8_t(category)) << 8 | uint8_t(sub);
}

// An id of 0 stands for a code that does not exist. A valid code takes the number into its id only
// if it needs one: '0' with 'K' and 7 gives plain 0x304B, while '0' with '_' keeps the 7 in the
// upper half.
TEST(PlaceholderFieldIds, ValidCodesAndTheirNumbers) {
    struct Case {
        char category, sub;
        int32_t number;
        uint64_t id;
    };
    // Validity hangs on the pair, not on either character: 'K' is fine after 'A' but not after
    // 'i', and 'A' may follow 'a' where 'C' may not. The entry with 0xC4 covers a sub-character
    // that is negative where char is signed.
    const Case cases[] = {
        {'0', 'K', 7, 0x304B},
        {'0', '_', 7, Id(7, '0', '_')},
        {'+', 'B', 0, 0},
        {'A', 'K', 12, Id(12, 'A', 'K')},
        {'A', 'B', 12, 0},
        {'a', 'C', 1, 0},
        {'a', 'A', 2, Id(2, 'a', 'A')},
        {'1', 'E', 0, 0},
        {'1', '!', 3, 0x3121},
        {'1', '*', 0, 0x312A},
        {'1', '+', 0, 0},
        {'5', 'A', 0, 0},
        {'P', 'A', 0, 0},
        {'L', 'A', 4, 0x4C41},
        {'L', 'z', 0, 0x4C7A},
        {'L', '9', 0, 0},
        {'l', char(0xC4), 0, 0},
        {'#', '#', 9, 0x2323},
        {'#', 'A', 0, 0},
        {'I', '_', -3, Id(0xFFFFFFFD, 'I', '_')},
        {'i', 'K', 3, 0},
        {'T', 'T', 1, 0x5454},
        {'t', 'A', 0, 0},
        {'E', 'O', 0, 0x454F},
        {'E', 'P', 0, 0},
        {'C', 'V', 0, 0x4356},
        {'D', 'W', 0, 0x4457},
        {'D', 'V', 0, 0},
        {'@', 'a', 0, 0x4061},
        {'@', 'A', 0, 0},
        {'6', 'U', 0, 0x3655},
        {'6', 'V', 0, 0},
        {'7', 'Z', 0, 0x375A},
        {'<', '5', 0, 0x3C35},
        {'<', 'a', 0, 0},
        {'-', 'y', 0, 0x2D79},
        {'-', 'k', 0, 0},
        {'9', '_', 5, Id(5, '9', '_')},
        {'F', 'T', 0, 0x4654},
        {'F', 'U', 0, 0},
        {'f', 'K', 0, 0x664B},
        {';', 'A', 0, 0},
        {'=', 'T', 0, 0x3D54},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(1, c.category) + std::string(1, c.sub));
        EXPECT_EQ(MakePlhFieldId(c.category, c.sub, c.number), c.id);
    }

    // Splitting is the reverse of making an id: the low half is returned and the upper half is
    // written as a signed number, so 0xFFFFFFFD comes back as -3. The number may be left out by
    // passing null.
    int32_t number = 0;
    EXPECT_EQ(SplitPlhFieldId(Id(7, '0', '_'), &number), 0x305F);
    EXPECT_EQ(number, 7);
    EXPECT_EQ(SplitPlhFieldId(Id(0xFFFFFFFD, 'I', '_'), &number), 0x495F);
    EXPECT_EQ(number, -3);
    EXPECT_EQ(SplitPlhFieldId(Id(7, '0', '_'), nullptr), 0x305F);
    EXPECT_EQ(GetPlhFieldCode(Id(12, 'A', 'K')), 0x414B);
}

TEST(PlaceholderFieldIds, ValuesByCategory) {
    // The kind follows the object that the code describes, as the names further down show: 1
    // element, 2 article, 3 price, 4 document, 5 project, 6 raw text, 7 table format, 8 project
    // variant, 9 page, 10 variant type, 11 attribute and 12 image property.
    struct Case {
        char category, sub;
        int16_t kind;
        int32_t primary;
        // The name variant shows up as the ending of the display name: 2 is ", Assign", 3 ",
        // group", 4 " field name", 6 ", group field name" and 7 " alt. field name".
        int16_t listMode, nameVariant;
        int32_t selection;
    };
    // The category settles nearly everything. The exception is in the attribute categories 'A' and
    // 'B', where the sub-character 'C' raises the name variant from 0 to 4. An unknown category
    // such as '5' leaves all the derived values at 0.
    const Case cases[] = {
        {'#', '#', 6, 1, 0, 0, 0},  {'0', 'K', 1, 1, 0, 0, 0},  {':', 'K', 1, 1, 0, 4, 0},  {'+', 'K', 1, 1, 1, 3, 0},
        {',', 'K', 1, 1, 1, 6, 0},  {'1', 'K', 2, 1, 0, 0, 0},  {';', 'K', 2, 1, 0, 4, 0},  {'3', 'K', 2, 0, 1, 0, 0},
        {'=', 'K', 2, 0, 1, 4, 0},  {'L', 'A', 2, 1, 0, 1, 0},  {'l', 'A', 2, 0, 1, 0, 0},  {'2', 'K', 3, 1, 0, 0, 0},
        {'<', 'K', 3, 1, 0, 4, 0},  {'4', 'K', 3, 0, 2, 0, 0},  {'>', 'K', 3, 0, 2, 4, 0},  {'8', 'K', 3, 1, 1, 2, 0},
        {'9', 'K', 3, 0, 2, 0, 0},  {'-', 'K', 3, 0, 1, 0, 0},  {'6', 'A', 4, 0, 2, 0, 0},  {'7', 'A', 4, 1, 0, 0, 0},
        {'@', 'a', 4, 1, 0, 4, 0},  {'D', 'K', 5, 1, 0, 0, 0},  {'d', 'K', 5, 1, 0, 4, 0},  {'T', 'T', 7, 1, 1, 0, 0},
        {'t', 'T', 7, 1, 2, 0, 1},  {'C', 'K', 8, 1, 0, 0, 0},  {'c', 'K', 8, 1, 0, 4, 0},  {'E', 'K', 9, 1, 0, 0, 0},
        {'e', 'K', 9, 1, 0, 4, 0},  {'F', 'K', 10, 1, 0, 0, 0}, {'f', 'K', 10, 1, 0, 4, 0}, {'A', 'K', 11, 1, 1, 0, 0},
        {'A', 'C', 11, 1, 1, 4, 0}, {'B', 'C', 11, 0, 2, 4, 0}, {'B', 'A', 11, 0, 2, 0, 0}, {'a', 'K', 11, 1, 1, 4, 0},
        {'b', 'K', 11, 0, 2, 4, 0}, {'g', 'K', 11, 1, 1, 7, 0}, {'h', 'K', 11, 0, 2, 7, 0}, {'I', '_', 12, 1, 1, 0, 0},
        {'i', '_', 12, 0, 2, 0, 0}, {'5', 'A', 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(1, c.category) + std::string(1, c.sub));
        const uint32_t low = uint32_t(uint8_t(c.category)) << 8 | uint8_t(c.sub);
        // The constructor takes the code and the number as given and does not go through
        // MakePlhFieldId. That is why '0' with 'K' keeps the 21 in its field id here, though
        // MakePlhFieldId would drop it, and why the non-existent '5' with 'A' can be built at all.
        plhData data(nullptr, nullptr, 3, low, 21);
        EXPECT_EQ(data.GetCategory(), c.category);
        EXPECT_EQ(data.GetSubCharacter(), c.sub);
        EXPECT_EQ(data.GetNumber(), 21);
        EXPECT_EQ(data.GetFieldId(), Id(21, c.category, c.sub));
        EXPECT_EQ(data.GetObjectKind(), c.kind);
        EXPECT_EQ(data.IsPrimary(), c.primary);
        EXPECT_EQ(data.GetListMode(), c.listMode);
        EXPECT_EQ(data.GetNameVariant(), c.nameVariant);
        EXPECT_EQ(data.IsSelection(), c.selection);
    }
}

// Descriptions compare as data sets by the low half of the id alone; the number is only in the
// 64-bit hash.
TEST(PlaceholderFieldIds, DescriptionsAsDataSets) {
    // Both have the code 'A' with 'K' (0x414B) and differ only in the number, so they are equal
    // and compare as 0 while their 64-bit hashes differ. Code that must tell numbered fields apart
    // has to use Hash64 or the field id.
    plhData three(nullptr, nullptr, 3, 0x414B, 3);
    plhData four(nullptr, nullptr, 3, 0x414B, 4);
    EXPECT_TRUE(three.IsEqual(static_cast<const ZTObject &>(four)));
    EXPECT_EQ(three.Compare(four), 0);
    EXPECT_NE(three.Hash64(), four.Hash64());
    EXPECT_EQ(three.Hash64(), int64_t(Id(3, 'A', 'K')));
    EXPECT_EQ(three.Hash(), 0x414B);
    // One step higher in the sub-character with the same number: now the low halves differ, and
    // they give the order.
    plhData other(nullptr, nullptr, 3, 0x414C, 3);
    EXPECT_FALSE(three.IsEqual(static_cast<const ZTObject &>(other)));
    EXPECT_LT(three.Compare(other), 0);

    EXPECT_EQ(three.GetClassId(), 4528);
    EXPECT_EQ(three.ColumnCount(), 1);
    EXPECT_EQ(std::string(three.ColumnName(0).GetText()), "plhkeyi");
    EXPECT_EQ(three.ColumnType(0), 2);
    EXPECT_EQ(three.ColumnFlags(0), 1);
    EXPECT_EQ(three.ColumnLength(0), 0);
    EXPECT_EQ(std::string(three.TableName()), "");
    // The single column is the low half of the id as a 32-bit value, so the number is not visible
    // through the data set interface. An index past that column yields null.
    EXPECT_EQ(*static_cast<const int32_t *>(three.ColumnAddress(0)), 0x414B);
    EXPECT_EQ(three.ColumnAddress(1), nullptr);
    EXPECT_EQ(three.NewKeyObj(), nullptr);
    // The caller owns the new instance, which starts with id 0 and does not take over the code of
    // the object it came from.
    std::unique_ptr<ZTDataSet2> fresh(three.NewInstance());
    EXPECT_EQ(fresh->GetClassId(), 4528);
    EXPECT_EQ(static_cast<plhData &>(*fresh).GetFieldId(), 0u);

    // 0x495F is 'I' with '_'. With no manager to ask for the image property type, the name falls
    // back to the default text and the number.
    plhData image(nullptr, nullptr, 3, 0x495F, 12);
    EXPECT_EQ(S(image.GetDescriptionText()), "Image property 12") << "no image type manager";
    std::unique_ptr<plhData> copy(image.Clone());
    EXPECT_EQ(copy->GetFieldId(), image.GetFieldId());
    EXPECT_EQ(copy->GetObjectKind(), 12);
    EXPECT_EQ(copy->GetListMode(), 1);
    EXPECT_EQ(S(copy->GetDescriptionText()), "Image property 12");
    // Clear resets the id, and with it the category, sub-character and number that are read from
    // it. Kind and name were worked out at construction and are not worked out again.
    copy->Clear();
    EXPECT_EQ(copy->GetFieldId(), 0u);
    EXPECT_EQ(copy->GetCategory(), 0);
    EXPECT_EQ(copy->GetSubCharacter(), 0);
    EXPECT_EQ(copy->GetNumber(), 0);
    EXPECT_EQ(copy->GetObjectKind(), 12) << "the kind stays";
    EXPECT_EQ(S(copy->GetDescriptionText()), "Image property 12") << "the name stays";
}

// The demo catalogue type with its element, article, attribute and image property types, and the
// module's texts in English.
class PlaceholderNames : public catalogtypes::CatalogTypesSession {
protected:
    void SetUp() override {
        CatalogTypesSession::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // code below would go on with a session that was not set up.
        if (HasFatalFailure())
            return;
        texts = std::make_unique<AppTxtHand>();
        EXPECT_EQ(0, texts->LoadTextResources());
        ZTDiscard(texts->SetLanguage(AppLanguageEnglish), "the texts read next show which language took");
        // Comes after the texts are loaded and the language is chosen, so that the suffixes can be
        // set up from the English texts.
        InitPlhNameSuffixes();
        // Only these two attribute types are put into the cache. The tests use number 5 as one
        // that is not there, to get the default name.
        for (int32_t key : {kColour, kSize})
            ASSERT_EQ(HoldAttributeType(key), 0);
        ASSERT_EQ(AddArticleType(kDrinks), 0);
        ASSERT_EQ(ImageTypeMgr(factory).LoadImageTypes(), 0);
        // The three pointers are borrowed from the type managers. They are checked once here
        // because a null pointer later means "type not given" and would quietly change what a case
        // tests.
        type = types->FindCatalogType(ktyKeyObj(kType));
        shelf = types->FindElementType(etyKeyObj(kShelf));
        drinks = types->FindArticleType(atyKeyObj(kDrinks));
        ASSERT_TRUE(type && shelf && drinks);
    }
    void TearDown() override {
        // The texts are dropped while the session is still up, in the reverse order of SetUp.
        texts.reset();
        CatalogTypesSession::TearDown();
    }

    // An attribute type with its value-field definitions, cached in 4633.
    int32_t HoldAttributeType(int32_t key) {
        ftyData row;
        if (int32_t rc = ClientFtyMgr(factory).LoadByKey(ftyKeyObj(key), row))
            return rc;
        // Held by a unique_ptr until the cache takes over, so the type is freed if its definitions
        // cannot be loaded or added.
        auto attribute = std::make_unique<AttributeType>(doubles->model, row);
        ZTObjArr definitions;
        int32_t rc = ClientFdfMgr(factory).LoadByObject(key, 4, definitions);
        // The loop stops at the first definition that is refused, and that code is what the caller
        // gets.
        for (int32_t i = 0; rc == 0 && i < definitions.GetCount(); ++i)
            rc = attribute->AddFieldDef(*static_cast<const fdfData *>(definitions.GetAt(i)));
        ObjectMgr cache(doubles->model, 4633);
        // The cache receives the object only after every definition went in, so a half-filled type
        // is never found there. The local ObjectMgr merely gives access to store 4633; the entry
        // outlives it.
        return rc == 0 ? cache.Add(ftyKeyObj(key), attribute.release()) : rc;
    }

    std::string Built(char category, char sub, int32_t number = 0) {
        // Packs the two characters as the low half of an id, '1' with 'K' giving 0x314B, and
        // returns the name exactly as the constructor left it.
        plhData data(doubles->model, type, AppLanguageEnglish, uint32_t(uint8_t(category)) << 8 | uint8_t(sub),
                     uint32_t(number));
        return S(data.GetDescriptionText());
    }
    std::string Described(char category, char sub, int32_t number, const ElementType *element,
                          const ArticleType *article, const CatalogType *catalog) {
        // The catalogue type goes to the constructor in any case; only the three pointers given to
        // GetDescription decide whether user-defined names are used. A null pointer means that
        // this type is not known.
        plhData data(doubles->model, type, AppLanguageEnglish, uint32_t(uint8_t(category)) << 8 | uint8_t(sub),
                     uint32_t(number));
        ZTWString out;
        EXPECT_EQ(data.GetDescription(out, AppLanguageEnglish, element, article, catalog), 0);
        return S(out);
    }

    // The fixture owns the texts; the three type pointers below are not deleted here.
    std::unique_ptr<AppTxtHand> texts;
    CatalogType *type = nullptr;
    ElementType *shelf = nullptr;
    ArticleType *drinks = nullptr;
};

struct Name {
    char category, sub;
    int32_t number;
    const char *name;
};

TEST_F(PlaceholderNames, BuiltAtConstruction) {
    // The sub-character counts the fields: 'K' is field 1, 'T' field 10, and for prices '0' goes
    // on with field 11, so '3' is price field 14. Lower-case letters after a price category pick a
    // part of the price: 'a' is field 1 as an integer, 'r' field 8 as an integer, 'y' field 10 as
    // a fraction. For documents the lower-case letters are simply the fields, 'c' being field 3.
    // The characters from '!' to '*' name the missing price fields 1 to 10.
    const Name cases[] = {
        {'1', 'K', 0, "Article field 1"},
        {';', 'M', 0, "Article field 3 field name"},
        {'3', 'T', 0, "Article field 10"},
        {'1', 'A', 0, "Article no."},
        {'1', 'D', 0, "Article ordering"},
        {'1', '!', 0, "missing (Price field 1)"},
        {'3', '*', 0, "missing (Price field 10)"},
        {'2', 'A', 0, "Retail price"},
        {'2', 'B', 0, "Retail price (integer)"},
        {'2', 'C', 0, "Retail price (fraction)"},
        {'2', 'D', 0, "Retail price (fraction 00)"},
        {'2', 'E', 0, "Retail price (fraction 99)"},
        {'2', '3', 0, "Price field 14"},
        {'2', 'r', 0, "Price field 8 (integer)"},
        {'2', 'a', 0, "Price field 1 (integer)"},
        {'4', 'y', 0, "Price field 10 (fraction)"},
        {'>', '3', 0, "Price field 14 field name"},
        {'2', '_', 9, "Price property 9"},
        {'9', 'L', 0, "Price group, Price field 2"},
        {'9', 'A', 0, "Price group, Retail price"},
        {'-', 'A', 0, "Retail price"},
        {'-', 'K', 0, "Price field 1"},
        {'8', 'K', 0, "Price field 1, Assign"},
        {'0', '_', 17, "Element property 17"},
        {'0', 'A', 0, "Position no."},
        {'0', 'F', 0, "Planned size"},
        {':', 'C', 0, "Element name field name"},
        {'+', 'K', 0, "Element field 1, group"},
        {',', 'L', 0, "Element field 2, group field name"},
        {'7', 'A', 0, "Folio"},
        {'7', 'Z', 0, "Department list"},
        {'7', 'c', 0, "Document field 3"},
        {'@', 'a', 0, "Document field 1 field name"},
        {'D', 'K', 0, "Project field 1"},
        {'D', 'W', 0, "Project import key"},
        {'d', 'L', 0, "Project field 2 field name"},
        {'C', 'V', 0, "Printing plant"},
        {'c', 'K', 0, "Project variant field 1 field name"},
        {'E', 'O', 0, "Page field 5"},
        {'F', 'T', 0, "Variant type field 10"},
        {'#', '#', 0, "Raw text"},
        {'6', 'A', 0, "Folio reference"},
        {'T', 'T', 0, "table format"},
        {'t', 'T', 0, "table format with selection"},
        {'L', 'x', 0, "Attribute list"},
        {'l', 'A', 0, "Attribute list"},
        // Attribute types: the stored name, then the value field's name or the numbered default.
        {'g', 'K', kColour, "Colour_Shade alt. field name"},
        {'g', 'L', kColour, "Colour_Attribute field 2 alt. field name"},
        {'b', 'M', kColour, "Colour_Finish field name"},
        {'a', 'K', kSize, "Size_Attribute field 1 field name"},
        {'A', 'A', kColour, "Colour"},
        {'A', 'C', kColour, "Colour field name"},
        {'A', 'K', 5, "Artikelmerkmal 5_Attribute field 1"},
        {'B', 'A', 5, "Artikelmerkmal 5"},
        // Image property types by the image type manager, in the language.
        {'I', '_', kResolution, "L3:Resolution"},
        {'i', '_', 999, "Image property 999"},
        // Not a code: nothing to name.
        {'5', 'A', 0, ""},
    };
    // Streaming the two characters tells which entry failed, as the expected name alone may occur
    // more than once.
    for (const Name &c : cases)
        EXPECT_EQ(Built(c.category, c.sub, c.number), c.name) << c.category << c.sub;
}

TEST_F(PlaceholderNames, UserDefinedNamesOfTheTypes) {
    struct Case {
        char category, sub;
        int32_t number;
        // Which of the three types is handed to GetDescription; the others are passed as null.
        bool element, article, catalog;
        const char *name;
    };
    // A user-defined name is taken only from the type that the code belongs to: '0' with 'L'
    // becomes "Depth" with the element type, but stays "Element field 2" when just the article and
    // catalogue types are given. Endings are put on after the replacement, as in "Deposit
    // (integer)". Numbered element properties also need the catalogue type, without which 8500040
    // remains a bare number. For '9' the replacement drops the "Price group" prefix that the
    // constructor's name has.
    const Case cases[] = {
        // Element type Shelf: element field 2 is Depth; field 1 is undefined.
        {'0', 'L', 0, true, false, false, "Depth"},
        {':', 'L', 0, true, false, false, "Depth field name"},
        {'+', 'L', 0, true, false, false, "Depth, group"},
        {'0', 'K', 0, true, false, false, "Element field 1"},
        {'0', 'M', 0, true, false, false, "Element field 3"},
        {'0', 'L', 0, false, true, true, "Element field 2"},
        {'0', '_', kVolume, true, false, true, "L3:Volume"},
        {'0', '_', kVolume, true, false, false, "Element property 8500040"},
        // Article type Drinks: article field 1 Brand, price fields 2 Deposit and 11 Bottle price.
        {'1', 'K', 0, false, true, false, "Brand"},
        {';', 'K', 0, false, true, false, "Brand field name"},
        {'1', 'M', 0, false, true, false, "Article field 3"},
        {'1', 'K', 0, true, false, true, "Article field 1"},
        {'2', 'L', 0, false, true, false, "Deposit"},
        {'2', 'K', 0, false, true, false, "Price field 1"},
        {'2', '0', 0, false, true, false, "Bottle price"},
        {'2', '1', 0, false, true, false, "Price field 12"},
        {'2', 'b', 0, false, true, false, "Deposit (integer)"},
        {'2', 'g', 0, false, true, false, "Deposit (fraction)"},
        {'<', 'L', 0, false, true, false, "Deposit field name"},
        {'4', 'q', 0, false, true, false, "Price field 7 (integer)"},
        {'1', '"', 0, false, true, false, "missing (Deposit)"},
        {'3', '"', 0, false, true, false, "missing (Deposit)"},
        {'3', '*', 0, false, true, false, "missing (Price field 10)"},
        {'9', 'L', 0, false, true, false, "Deposit"},
        {'8', 'L', 0, false, true, false, "Deposit, Assign"},
        {'2', '_', kVolume, false, true, true, "L3:Volume"},
        {'2', 'A', 0, false, true, false, "Retail price"},
        // The catalogue type's lists; an undefined field keeps the base name.
        {'7', 'b', 0, false, false, true, "Season note"},
        {'@', 'b', 0, false, false, true, "Season note field name"},
        {'7', 'a', 0, false, false, true, "Document field 1"},
        {'7', 'A', 0, false, false, true, "Folio"},
        {'D', 'K', 0, false, false, true, "Campaign"},
        {'D', 'W', 0, false, false, true, "Project import key"},
        {'C', 'L', 0, false, false, true, "Region"},
        {'E', 'K', 0, false, false, true, "Page theme"},
        {'F', 'M', 0, false, false, true, "Market"},
        {'f', 'M', 0, false, false, true, "Market field name"},
        {'F', 'N', 0, false, false, true, "Variant type field 4"},
        {'D', 'K', 0, false, false, false, "Project field 1"},
        {'g', 'K', kColour, true, true, true, "Colour_Shade alt. field name"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Described(c.category, c.sub, c.number, c.element ? shelf : nullptr, c.article ? drinks : nullptr,
                            c.catalog ? type : nullptr),
                  c.name)
            << c.category << c.sub;
}

// The Dunka customer's numbered names of the assign variant carry the suffix themselves, before
// any unit suffix; the name ends in it only once.
class DunkaPlaceholderNames : public PlaceholderNames {
protected:
    // The customer is changed before the login so that the session already starts with it.
    void BeforeLogin() override { Sql("UPDATE cnf SET cnfvalc = 'dunka' WHERE cnftagc = 'Customer'"); }
};

TEST_F(DunkaPlaceholderNames, AssignSuffixOnce) {
    // Makes sure the changed row took effect; otherwise the names below would be checked for the
    // wrong customer.
    ASSERT_EQ(CentralConfig(factory).GetCustomer(), 4);
    // Numbered fields have the suffix inside the name, so the unit comes after it: "Price field 1,
    // Assign (integer)". The retail price does not, so its suffix follows the unit: "Retail price
    // (fraction), Assign". Category '2' shows that names outside the assign variant get no suffix.
    const Name cases[] = {
        {'8', 'K', 0, "Price field 1, Assign"},           {'8', 'a', 0, "Price field 1, Assign (integer)"},
        {'8', '0', 0, "Price field 11, Assign"},          {'8', 'A', 0, "Retail price, Assign"},
        {'8', 'C', 0, "Retail price (fraction), Assign"}, {'2', 'K', 0, "Price field 1"},
    };
    for (const Name &c : cases)
        EXPECT_EQ(Built(c.category, c.sub, c.number), c.name) << c.category << c.sub;
    // The user-defined name replaces a default that already contained the suffix, and the result
    // must still end in it exactly once.
    EXPECT_EQ(Described('8', 'L', 0, nullptr, drinks, nullptr), "Deposit, Assign");
}

} // namespace placeholder_fields_test
