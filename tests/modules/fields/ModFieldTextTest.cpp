// The texts of element, article and price fields of the flyer's stand worked out by hand from the
// demo rows, read through the field module's dispatch and preparation on a copy of the demo
// database in the element document of the flyer's template, and the samples shown without one.
#include "app/contracts/FieldContext.h"
#include "datamodel/vgbData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "host/values/records/PlhMark.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/fields/ModField.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxStory.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>

namespace mod_field_text_test {

constexpr int32_t kTemplate = 7700001;
constexpr int32_t kVariant = 18900200;
constexpr int32_t kFruitStand = 18901000;
constexpr int32_t kCoxApples = 18902001;
constexpr int32_t kPears = 18902002;

struct Request {
    char kind, field;
    int32_t element, article, price;
};

class ModFieldTextTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        fields = std::make_unique<ModField>(factory);
    }
    void TearDown() override {
        fields.reset();
        EditorSession::TearDown();
    }

    // The element document of the stand on the flyer's template, as the element editor opens it.
    Document *OpenStand() {
        Document *loaded = nullptr;
        EXPECT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kFruitStand, kVariant),
                                                           nullptr, &loaded, 2, 63),
                  0)
            << log.All();
        return loaded;
    }

    // The prepared text of the request in the document (null: sample mode on the template).
    int32_t Text(Document *document, DocTemplate *docTemplate, const Request &r, std::string &text) {
        FieldContext context;
        context.documentObject = document;
        context.docTemplate = docTemplate;
        FieldParam param;
        param.kind = r.kind;
        param.field = r.field;
        param.elementKey = r.element;
        param.articleKey = r.article;
        param.priceNumber = r.price;
        param.catalogVariantKey = kVariant;
        const int32_t rc = fields->PrepareFieldText(PlhMark(r.kind, r.field), context, param);
        text = demosession::S(param.text);
        return rc;
    }

    std::unique_ptr<ModField> fields;
};

TEST_F(ModFieldTextTest, TheFlyersFieldsShowTheDemoRowsInTheTemplatesForms) {
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *flyer = OpenStand();
    ASSERT_NE(flyer, nullptr);
    int32_t article = 0, price = 0;
    ASSERT_EQ(fields->GetFlashPriceKeys(proKeyObj(kFruitStand, kVariant), article, price), 0);
    // The flash price sits on the second article, not the first.
    EXPECT_EQ(article, kPears);
    EXPECT_EQ(price, 1);
    const struct {
        Request request;
        const char *text;
    } cases[] = {
        {{'0', 'C', kFruitStand, 0, 0}, "Stand: Fruit stand"},
        {{'0', 'K', kFruitStand, 0, 0}, "Mon to Sat 7-13"},
        {{'1', 'C', kFruitStand, article, price}, "Williams pears"},
        {{'1', 'B', kFruitStand, article, price}, "No. 4712"},
        {{'1', 'B', kFruitStand, kCoxApples, 1}, "4711"},
        {{'1', 'D', kFruitStand, article, price}, "2"},
        {{'2', 'A', kFruitStand, article, price}, "2,99"},
        {{'2', 'B', kFruitStand, article, price}, "2"},
        {{'2', 'C', kFruitStand, article, price}, "99"},
        {{'2', 'A', kFruitStand, article, 2}, "4,50"},
        // The deposit is a price user field of its own type.
        {{'2', 'K', kFruitStand, article, price}, "0,25"},
        // The sum over the pears' prices 299 and 450.
        {{'1', 'K', kFruitStand, article, price}, "7,49"},
    };
    for (const auto &c : cases) {
        std::string text;
        EXPECT_EQ(Text(flyer, nullptr, c.request, text), 0) << c.request.kind << c.request.field << log.All();
        EXPECT_EQ(text, c.text) << c.request.kind << c.request.field;
    }
}

TEST_F(ModFieldTextTest, AMissingObjectOrFieldGivesNoText) {
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *flyer = OpenStand();
    ASSERT_NE(flyer, nullptr);
    const Request cases[] = {
        {'0', 'C', 18909999, 0, 0}, // no such element
        {'1', 'C', kFruitStand, 18909999, 1},
        {'2', 'A', kFruitStand, kPears, 7}, // no such price
        {'0', 'P', kFruitStand, 0, 0},      // a user field the type does not define
        {'?', 'A', kFruitStand, 0, 0},
        {'L', 'A', kFruitStand, kPears, 1}, // the attribute list of a database document
    };
    for (const auto &c : cases) {
        std::string text;
        EXPECT_EQ(Text(flyer, nullptr, c, text), VESKNGERR_PZH_EMPTY) << c.kind << c.field;
    }
}

TEST_F(ModFieldTextTest, WithoutADocumentTheSamplesShowInTheTemplatesForms) {
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *flyer = OpenStand();
    ASSERT_NE(flyer, nullptr);
    DocTemplate *docTemplate = flyer->GetTemplate();
    ASSERT_NE(docTemplate, nullptr);
    const struct {
        Request request;
        const char *text;
    } cases[] = {
        {{'0', 'C', 0, 0, 0}, "Element name"}, {{'1', 'C', 0, 0, 0}, "Article name"},
        {{'1', 'B', 0, 0, 0}, "674 889 4"},    {{'2', 'A', 0, 0, 0}, "129,99"},
        {{'2', 'E', 0, 0, 0}, "99"},           {{'L', 'A', 0, 0, 0}, "Attribute list"},
    };
    for (const auto &c : cases) {
        std::string text;
        EXPECT_EQ(Text(nullptr, docTemplate, c.request, text), 0) << c.request.kind << c.request.field;
        EXPECT_EQ(text, c.text) << c.request.kind << c.request.field;
    }
}

// The replacement table of the central configuration ("Euro" by "EUR") applies to a value, the
// empty text stands in for an empty one, and a getter's error leaves the story as it was.
TEST_F(ModFieldTextTest, TheWrittenTextTakesTheReplacementsAndTheEmptyText) {
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    const struct {
        const char16_t *value;
        const char *text;
    } cases[] = {
        {u"5 Euro each", "5 EUR each"},
        {u"", "-"},
        {u"a<b", "a<b"},
    };
    for (const auto &c : cases) {
        FieldContext context;
        FieldParam param;
        param.text = ZTWString(c.value);
        IxStory story(1);
        EXPECT_EQ(fields->WriteFieldText(PlhMark('1', 'C'), context, param, story), 0);
        EXPECT_EQ(demosession::S(story.GetText()), c.text);
    }
}

// The variant type's own price texts, and a price script's decimal result taken as an amount.
TEST_F(ModFieldTextTest, PricesFollowTheVariantTypeAndADecimalScriptResultIsAnAmount) {
    Sql("UPDATE kav SET kavkvtkeyi = 5 WHERE kavkeyi = 18900200");
    Sql("UPDATE fdf SET fdfppdc = '$(result) = \"12.5\";' WHERE fdfobjkeyi = 18900020 AND fdffldc = 'artvf1c'");
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    const struct {
        Request request;
        const char *text;
    } cases[] = {
        {{'2', 'A', kFruitStand, kPears, 1}, "2.99"},
        {{'2', 'A', kFruitStand, kPears, 2}, "4.50"},
        {{'1', 'K', kFruitStand, kPears, 1}, "12.50"},
    };
    for (const auto &c : cases) {
        std::string text;
        EXPECT_EQ(Text(stand, nullptr, c.request, text), 0) << c.request.kind << c.request.field << log.All();
        EXPECT_EQ(text, c.text) << c.request.kind << c.request.field;
    }
}

} // namespace mod_field_text_test
