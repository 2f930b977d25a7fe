// The attribute fields of the placeholder project's articles, their values and names in data and
// sample mode, and the context a field script runs in, worked out by hand from the demo rows on a
// copy of the demo database in the element document of the flyer's stand.
#include "app/contracts/FieldContext.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/PlhMark.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/fields/BusinessFieldReader.h"
#include "modules/fields/FieldExecutor.h"
#include "modules/fields/ModField.h"
#include "tests/modules/fields/FieldTestTexts.h"
#include "tests/modules/fields/ModFieldSession.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mod_field_script_test {

constexpr int32_t kVariant = 18900200;
constexpr int32_t kFruitStand = 18901000;
constexpr int32_t kCoxApples = 18902001;
constexpr int32_t kPears = 18902002;
constexpr int32_t kAppleCrate = 18901001;
// The stall and its box sit in a catalogue variant of their own.
constexpr int32_t kStallVariant = 19200200;
constexpr int32_t kPearStall = 19201000;
constexpr int32_t kPearBox = 19200100;
constexpr int32_t kColour = 7700030;
constexpr int32_t kFit = 19200030;
constexpr int32_t kRetired = 19200031;
constexpr int32_t kRating = 19200032;

struct Request {
    char kind, field;
    int32_t attributeType, article;
};

std::string Name(const Request &r) {
    return std::string(1, r.kind) + r.field + " " + std::to_string(r.attributeType) + " " + std::to_string(r.article);
}

class ModFieldScriptTest : public fieldtest::ModFieldSession {
protected:
    // The request through the module's dispatch, unprepared (null document: sample mode).
    int32_t Get(Document *document, DocTemplate *docTemplate, const Request &r, FieldParam &param) {
        FieldContext context;
        context.documentObject = document;
        context.docTemplate = docTemplate;
        param = FieldParam();
        param.kind = r.kind;
        param.field = r.field;
        param.extraKey = r.attributeType;
        const bool stall = r.article == kPearBox;
        param.elementKey = stall ? kPearStall : kFruitStand;
        param.articleKey = r.article;
        param.catalogVariantKey = stall ? kStallVariant : kVariant;
        PlhMark mark(r.kind, r.field);
        mark.ftykeyi = r.attributeType;
        return fields->GetFTextNoPrep(mark, context, param);
    }

    FieldTestTexts texts;
};

TEST_F(ModFieldScriptTest, TheValueGetterShowsTheArticlesAttributeOfTheType) {
    ASSERT_NE(OpenStand(kPearStall, kStallVariant), nullptr);
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    const struct {
        Request request;
        const char *text;
        int16_t fieldType;
        int32_t list;
    } cases[] = {
        // The main value; the type has a value list that the type's flag word offers.
        {{'B', 'A', kFit, kPearBox}, "slim", 1, 1},
        {{'A', 'A', kFit, kPearBox}, "slim", 1, 1},
        {{'B', 'C', kFit, kPearBox}, "Fit", 0, 0},
        {{'B', 'K', kFit, kPearBox}, "M", 1, 0},
        // A sub-field's script replaces the stored 9.9 and its result is text; no value list is
        // offered after it.
        {{'B', 'L', kFit, kPearBox}, "1.250", 1, 0},
        // The type's own script reads the article's name.
        {{'B', 'A', kRating, kPearBox}, "Grade Pear box", 1, 0},
        {{'B', 'A', kColour, kPears}, "green", 1, 0},
    };
    for (const auto &c : cases) {
        FieldParam param;
        EXPECT_EQ(Get(stand, nullptr, c.request, param), 0) << Name(c.request) << log.All();
        EXPECT_EQ(demosession::S(param.text), c.text) << Name(c.request);
        EXPECT_EQ(param.fieldType, c.fieldType) << Name(c.request);
        EXPECT_EQ(param.listFlag, c.list) << Name(c.request);
    }
    // The two update flags are the attribute type's.
    FieldParam param;
    ASSERT_EQ(Get(stand, nullptr, {'B', 'A', kFit, kPearBox}, param), 0);
    EXPECT_EQ(param.updateFlags[0], 1);
    EXPECT_EQ(param.updateFlags[1], 1);
    ASSERT_EQ(Get(stand, nullptr, {'B', 'A', kColour, kPears}, param), 0);
    EXPECT_EQ(param.updateFlags[0], 0);
    EXPECT_EQ(param.updateFlags[1], 0);
}

// A script that fails on a name it cannot read leaves the value empty; that is no error of a
// text field.
TEST_F(ModFieldScriptTest, AFailingScriptLeavesAnEmptyValue) {
    Sql("UPDATE fty SET ftyppdc = '$(result) = $(NOSUCHNAME);' WHERE ftykeyi = 19200032");
    ASSERT_NE(OpenStand(kPearStall, kStallVariant), nullptr);
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    FieldParam param;
    EXPECT_EQ(Get(stand, nullptr, {'B', 'A', kRating, kPearBox}, param), 0) << log.All();
    EXPECT_EQ(demosession::S(param.text), "");
    EXPECT_EQ(param.listFlag, 0);
}

TEST_F(ModFieldScriptTest, TheNameGetterShowsTheTypesAndSubFieldsNames) {
    ASSERT_NE(OpenStand(kPearStall, kStallVariant), nullptr);
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    const struct {
        Request request;
        const char *text;
    } cases[] = {
        {{'b', 'A', kFit, kPearBox}, "Fit"},     {{'a', 'A', kFit, kPearBox}, "Fit"},
        {{'b', 'K', kFit, kPearBox}, "Size"},    {{'b', 'L', kFit, kPearBox}, "Weight"},
        {{'h', 'A', kFit, kPearBox}, "Fit"},     {{'g', 'L', kFit, kPearBox}, "Weight"},
        {{'b', 'A', kColour, kPears}, "Colour"}, {{'b', 'L', kColour, kPears}, "Shade"},
    };
    for (const auto &c : cases) {
        FieldParam param;
        EXPECT_EQ(Get(stand, nullptr, c.request, param), 0) << Name(c.request) << log.All();
        EXPECT_EQ(demosession::S(param.text), c.text) << Name(c.request);
    }
}

// Each case ends in the empty placeholder and leaves the text as it was.
TEST_F(ModFieldScriptTest, MissingArticlesTypesAndSubFieldsGiveNoText) {
    ASSERT_NE(OpenStand(kPearStall, kStallVariant), nullptr);
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    const Request cases[] = {
        {'B', 'A', kFit, 19109999},     // no such article
        {'B', 'A', kFit, kCoxApples},   // the article has no value of the type
        {'B', 'A', kRetired, kPearBox}, // the type is out of use
        {'B', 'A', 19109999, kPearBox}, // no such type
        {'B', 'X', kFit, kPearBox},     // a letter that names nothing
        {'B', 'K', kColour, kPears},    // a sub-field the type does not define
        {'B', 'O', kFit, kPearBox},     // beyond the type's sub-fields
        {'b', 'A', kFit, 19109999},     {'b', 'A', kFit, kCoxApples},
        {'b', 'A', kRetired, kPearBox}, {'b', 'C', kFit, kPearBox}, // the name getter has no type-name letter
        {'b', 'O', kFit, kPearBox},     {'b', 'K', kColour, kPears},
    };
    for (const auto &c : cases) {
        FieldParam param;
        EXPECT_EQ(Get(stand, nullptr, c, param), VESKNGERR_PZH_EMPTY) << Name(c);
        EXPECT_TRUE(param.text.IsEmpty()) << Name(c);
    }
    // Neither a document nor a template: no request can be made of it.
    FieldParam param;
    EXPECT_EQ(Get(nullptr, nullptr, {'B', 'A', kFit, kPearBox}, param), VESKNGERR_PLH_STRUCT);
}

TEST_F(ModFieldScriptTest, WithOnlyATemplateTheSamplesNameTheType) {
    ASSERT_EQ(texts.loaded, 0);
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    // A template of the read set shows data: without an article there is none.
    FieldParam readSet;
    EXPECT_EQ(Get(nullptr, stand->GetTemplate(), {'A', 'A', kFit, 0}, readSet), VESKNGERR_PZH_EMPTY);
    EXPECT_EQ(Get(nullptr, stand->GetTemplate(), {'a', 'A', kFit, 0}, readSet), VESKNGERR_PZH_EMPTY);
    EXPECT_TRUE(readSet.text.IsEmpty());
    DocTemplate *docTemplate = EditFlyerTemplate();
    ASSERT_NE(docTemplate, nullptr);
    const struct {
        Request request;
        int32_t rc;
        const char *text;
    } cases[] = {
        {{'A', 'A', kFit, 0}, 0, "Fit"},
        {{'B', 'C', kFit, 0}, 0, "Fit field name"},
        {{'B', 'L', kFit, 0}, 0, "Fit_Weight"},
        {{'B', 'O', kFit, 0}, VESKNGERR_PZH_EMPTY, ""},
        {{'B', 'A', 19109999, 0}, VESKNGERR_PZH_EMPTY, ""},
        // Type, suffix, then the sub-field: the order the names come in.
        {{'a', 'K', kFit, 0}, 0, "Fit field name_Size"},
        {{'g', 'A', kFit, 0}, 0, "Fit alt. field name"},
        {{'h', 'L', kFit, 0}, 0, "Fit alt. field name_Weight"},
        {{'a', 'C', kFit, 0}, VESKNGERR_PZH_EMPTY, ""},
        {{'a', 'O', kFit, 0}, VESKNGERR_PZH_EMPTY, ""},
        {{'b', 'A', 19109999, 0}, VESKNGERR_PZH_EMPTY, ""},
    };
    for (const auto &c : cases) {
        FieldParam param;
        EXPECT_EQ(Get(nullptr, docTemplate, c.request, param), c.rc) << Name(c.request) << log.All();
        EXPECT_EQ(demosession::S(param.text), c.text) << Name(c.request);
    }
}

// The keys a script sees: an element that does not hold the article is not passed, an article
// without price number takes its lowest price, a definition of the element's own takes the flash
// price; the separators are the template's for the document's variant type.
TEST_F(ModFieldScriptTest, TheScriptContextTakesConsistentKeysAndTheTemplatesSeparators) {
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    ASSERT_NE(OpenStand(kPearStall, kStallVariant), nullptr);
    ASSERT_NE(OpenStand(kAppleCrate, kVariant), nullptr);
    const struct {
        int32_t definitionAttribute, element, article, price, variant;
        int32_t seenElement, seenArticle, seenPrice;
    } cases[] = {
        // The crate does not hold the pears; 2,99 is below 4,50.
        {0, kAppleCrate, kPears, 0, kVariant, 0, kPears, 1},
        {0, kFruitStand, kPears, 0, kVariant, kFruitStand, kPears, 1},
        {0, kFruitStand, kPears, 2, kVariant, kFruitStand, kPears, 2},
        // 3,50 is below 5,00.
        {0, kPearStall, kPearBox, 0, kStallVariant, kPearStall, kPearBox, 2},
        {0, 0, kPearBox, 0, kStallVariant, 0, kPearBox, 2},
        {0, kFruitStand, 19109999, 0, kVariant, 0, 19109999, 0},
        // A definition of the element's own takes the flash price.
        {1, kFruitStand, 0, 0, kVariant, kFruitStand, kPears, 1},
        {1, kFruitStand, kCoxApples, 1, kVariant, kFruitStand, kCoxApples, 1},
        {0, kFruitStand, 0, 0, kVariant, kFruitStand, 0, 0},
    };
    BusinessFieldReader reader(factory, nullptr);
    for (const auto &c : cases) {
        FieldParam param;
        param.definitionAttribute = c.definitionAttribute;
        param.elementKey = c.element;
        param.articleKey = c.article;
        param.priceNumber = c.price;
        param.catalogVariantKey = c.variant;
        param.extraKey = kFit;
        FieldExecutor executor(stand, 'B', reader);
        EXPECT_EQ(fields->BindScriptContext(param, stand, executor), 0);
        const std::string name = std::to_string(c.definitionAttribute) + " " + std::to_string(c.element) + " " +
                                 std::to_string(c.article) + " " + std::to_string(c.price);
        EXPECT_EQ(executor.GetContext().variantKey, c.variant) << name;
        EXPECT_EQ(executor.GetContext().elementKey, c.seenElement) << name;
        EXPECT_EQ(executor.GetContext().articleKey, c.seenArticle) << name;
        EXPECT_EQ(executor.GetContext().priceNumber, c.seenPrice) << name;
        EXPECT_EQ(executor.GetContext().attributeTypeKey, kFit) << name;
        EXPECT_EQ(demosession::S(executor.decimalSeparator), ",") << name;
        EXPECT_EQ(demosession::S(executor.groupSeparator), ".") << name;
    }
    // Without a document the module's fixed separator and no thousands separator.
    FieldExecutor executor(nullptr, 'B', reader);
    FieldParam param;
    EXPECT_EQ(fields->BindScriptContext(param, nullptr, executor), 0);
    EXPECT_EQ(demosession::S(executor.decimalSeparator), ",");
    EXPECT_EQ(demosession::S(executor.groupSeparator), "");
}

TEST_F(ModFieldScriptTest, AnotherVariantTypeGivesTheScriptItsOwnSeparators) {
    Sql("UPDATE kav SET kavkvtkeyi = 5 WHERE kavkeyi = 18900200");
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    BusinessFieldReader reader(factory, nullptr);
    FieldExecutor executor(stand, 'B', reader);
    FieldParam param;
    param.catalogVariantKey = kVariant;
    EXPECT_EQ(fields->BindScriptContext(param, stand, executor), 0);
    EXPECT_EQ(demosession::S(executor.decimalSeparator), ".");
    EXPECT_EQ(demosession::S(executor.groupSeparator), ",");
}

} // namespace mod_field_script_test
