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
#include "base/core/object/ZTErrors.h"
#include "base/core/container/LBArray64.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/plhData.h"
#include "modules/fields/BusinessFieldReader.h"
#include "modules/fields/FieldExecutor.h"
#include "modules/fields/FieldValueForms.h"
#include "managers/objects/FieldDef.h"
#include "modules/fields/ModField.h"
#include "modules/pictures/ZTPictCon2.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxStory.h"
#include "tests/modules/fields/ModFieldSession.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "tests/support/DemoSession.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace mod_field_text_test {

constexpr int32_t kVariant = 18900200;
constexpr int32_t kFruitStand = 18901000;
constexpr int32_t kCoxApples = 18902001;
constexpr int32_t kPears = 18902002;

struct Request {
    char kind, field;
    int32_t element, article, price;
    // The property type of a property field.
    int32_t extra = 0;
};

class ModFieldTextTest : public fieldtest::ModFieldSession {
protected:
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
        param.extraKey = r.extra;
        param.catalogVariantKey = kVariant;
        const int32_t rc = fields->PrepareFieldText(PlhMark(r.kind, r.field), context, param);
        text = demosession::S(param.text);
        return rc;
    }

    // The request's kind, field and keys, to name a case.
    static std::string Describe(const Request &r) {
        return std::string{r.kind, r.field} + " " + std::to_string(r.element) + " " + std::to_string(r.article) + " " +
               std::to_string(r.price) + " " + std::to_string(r.extra);
    }

    struct Shown {
        Request request;
        const char *text;
    };
    // Each request's prepared text in the document (null: sample mode on the template), each one
    // prepared without an error.
    void ExpectTexts(Document *document, DocTemplate *docTemplate, std::span<const Shown> cases) {
        for (const Shown &c : cases) {
            std::string text;
            EXPECT_EQ(Text(document, docTemplate, c.request, text), 0) << Describe(c.request) << log.All();
            EXPECT_EQ(text, c.text) << Describe(c.request);
        }
    }

    // The script variable's value read in the stand's context: the article's first price and
    // the attribute.
    void ExpectVariable(Document *stand, int32_t article, int32_t attribute, const char16_t *name, int32_t rc,
                        const char *text) {
        BusinessFieldReader reader(factory, stand);
        FieldExecutor executor(stand, '0', reader);
        executor.SetContext(kVariant, kFruitStand, article, 1, attribute);
        ZTWString value;
        EXPECT_EQ(executor.GetVariable(ZTWString(name), value), rc) << demosession::S(ZTWString(name));
        EXPECT_EQ(demosession::S(value), text) << demosession::S(ZTWString(name));
    }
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
    const Shown cases[] = {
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
    ExpectTexts(flyer, nullptr, cases);
}

// An article's order in its element is read from the database when no loaded element holds the
// assignment: the pears assigned to the apple crate, which the stand's document does not load.
TEST_F(ModFieldTextTest, AnArticlesOrderIsReadWhenTheElementLacksItsAssignment) {
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    Sql("INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aeznums) VALUES (18901001, 18900200, 18902002, 4)");
    const Shown cases[] = {{{'1', 'D', 18901001, kPears, 1}, "4"}, {{'1', 'D', kFruitStand, kPears, 1}, "2"}};
    ExpectTexts(stand, nullptr, cases);
    // An element holding the article nowhere: no text.
    std::string text;
    EXPECT_EQ(Text(stand, nullptr, {'1', 'D', 18901001, kCoxApples, 1}, text), VESKNGERR_PZH_EMPTY);
    EXPECT_EQ(text, "");
}

TEST_F(ModFieldTextTest, AMissingObjectOrFieldGivesNoText) {
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *flyer = OpenStand();
    ASSERT_NE(flyer, nullptr);
    const Request cases[] = {
        {'0', 'C', 18909999, 0, 0},                                               // no such element
        {'1', 'C', kFruitStand, 18909999, 1}, {'2', 'A', kFruitStand, kPears, 7}, // no such price
        {'0', 'P', kFruitStand, 0, 0}, // a user field the type does not define
        {'?', 'A', kFruitStand, 0, 0},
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
    const Shown cases[] = {
        {{'0', 'C', 0, 0, 0}, "Element name"}, {{'1', 'C', 0, 0, 0}, "Article name"},
        {{'1', 'B', 0, 0, 0}, "674 889 4"},    {{'2', 'A', 0, 0, 0}, "129,99"},
        {{'2', 'E', 0, 0, 0}, "99"},           {{'L', 'A', 0, 0, 0}, "Attribute list"},
    };
    ExpectTexts(nullptr, docTemplate, cases);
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
    const Shown cases[] = {
        {{'2', 'A', kFruitStand, kPears, 1}, "2.99"},
        {{'2', 'A', kFruitStand, kPears, 2}, "4.50"},
        {{'1', 'K', kFruitStand, kPears, 1}, "12.50"},
    };
    ExpectTexts(stand, nullptr, cases);
}

// The database variables of field scripts read the stand's records in the stand's document: the
// element, its articles and prices with the prices the stand allows, the attribute, the
// document's variant and its variant type.
TEST_F(ModFieldTextTest, ScriptVariablesReadTheRecordsOfTheirContext) {
    Sql("UPDATE pro SET propnrs = 12, prospli = 3 WHERE prokeyi = 18901000");
    Sql("INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (18900800, 7700001, 0, 0, "
        "'Hall region')");
    Sql("UPDATE kav SET kavkvtkeyi = 18900800, kavvf1c = 'Saturday' WHERE kavkeyi = 18900200");
    Sql("UPDATE kat SET katpf1c = 'Autumn' WHERE katkeyi = 18900100");
    Sql("UPDATE kvt SET kvtvf1c = 'North' WHERE kvtkeyi = 18900800");
    // One user field each of the project, its variants and the variant types of "Market hall"
    // (the demo may define some of them already).
    for (const char *column : {"katpf1c", "kavvf1c", "kvtvf1c"})
        Sql(std::string(
                "INSERT OR IGNORE INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, "
                "fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (7700001, 0, '") +
            column + "', 0, 'Label', 1, 48, 40, 0, '', '', '')");
    Sql("INSERT INTO pez (pezprokeyi, pezkavkeyi, pezartkeyi, pezprsnums) VALUES (18901000, 18900200, 18902001, 1)");
    Sql("INSERT INTO pez (pezprokeyi, pezkavkeyi, pezartkeyi, pezprsnums) VALUES (18901000, 18900200, 18902002, 1)");
    Sql("INSERT INTO pez (pezprokeyi, pezkavkeyi, pezartkeyi, pezprsnums) VALUES (18901000, 18900200, 18902002, 2)");
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    constexpr int32_t kNotDeclared = ZTErr::ZTPARSER_NOT_DEFVAR;
    const struct {
        const char16_t *name;
        int32_t article;
        int32_t rc;
        const char *text;
    } cases[] = {
        {u"ELENAME", kPears, 0, "Fruit stand"},
        {u"EleName_Extra", kPears, 0, "Fruit stand"},
        {u"ELEKEY", kPears, 0, "18901000"},
        {u"ELEPNR", kPears, 0, "12"},
        {u"ELESPLITKEY", kPears, 0, "3"},
        {u"ELEUSER0", kPears, 0, "Mon to Sat 7-13"},
        {u"ELEUSER1", kPears, kNotDeclared, ""}, // the stand's type defines one user field
        // Over the apples' 399 and the pears' 299 and 450.
        {u"ELEMINPRS", kPears, 0, "299"},
        {u"ELEMAXPRS", kPears, 0, "450"},
        {u"ARTNAME", kPears, 0, "Williams pears"},
        {u"ARTNR", kPears, 0, "MH-102"},
        {u"ARTPNR", kPears, 0, "4712"},
        {u"ARTMINPRS", kCoxApples, 0, "399"},
        {u"ARTMAXPRS", kPears, 0, "450"},
        {u"PRSPRS", kPears, 0, "299"},
        {u"PRSPRSVK", kPears, 0, "2"},
        {u"PRSPRSNK", kPears, 0, "99"},
        {u"PRSUSER0", kPears, 0, "25"},
        {u"PRSUSER10", kPears, kNotDeclared, ""},
        {u"AFLAFL", kPears, 0, "green"},
        {u"AFLAFL_Colour", kCoxApples, kNotDeclared, ""}, // the apples carry no colour
        {u"AFLAFL_Colour", kPears, 0, "green"},
        {u"DOKKAV", kPears, 0, "Flyer base"},
        // Without pagination the first page of the stand's document.
        {u"DOKPAG", kPears, 0, "1"},
        {u"KVTNAME", kPears, 0, "Hall region"},
        {u"KVTUSER0", kPears, 0, "North"},
        {u"KVTUSER1", kPears, 0, ""}, // beyond the defined fields the variant type reads empty
        {u"KAVUSER0", kPears, 0, "Saturday"},
        {u"KAVUSER1", kPears, kNotDeclared, ""},
        {u"KATUSER0", kPears, 0, "Autumn"},
        {u"KATUSER1", kPears, kNotDeclared, ""},
        {u"RFPINFO", kPears, kNotDeclared, ""},
    };
    for (const auto &c : cases) {
        ExpectVariable(stand, c.article, 7700030, c.name, c.rc, c.text);
    }
    // The date and time of the document kind in their fixed forms.
    BusinessFieldReader reader(factory, stand);
    FieldExecutor executor(stand, '7', reader);
    ZTWString date, time;
    ASSERT_EQ(executor.GetVariable(ZTWString(u"DOKDATE"), date), 0);
    ASSERT_EQ(executor.GetVariable(ZTWString(u"DOKTIME"), time), 0);
    const std::string d = demosession::S(date), t = demosession::S(time);
    ASSERT_EQ(d.size(), 10u) << d;
    EXPECT_TRUE(d[2] == '.' && d[5] == '.') << d;
    ASSERT_EQ(t.size(), 8u) << t;
    EXPECT_TRUE(t[2] == ':' && t[5] == ':') << t;
}

// Without a catalogue variant in the context the variant's fields are nothing to keep and the
// catalogue's read as empty; without a Document the document and variant-type kinds find none.
TEST_F(ModFieldTextTest, ScriptVariablesWithoutTheirRecord) {
    const struct {
        Document *document;
        char kind, letter;
        int32_t rc;
        bool found;
    } cases[] = {
        {nullptr, 'C', 'K', 0, false},
        {nullptr, 'D', 'K', 0, true},
        {nullptr, '7', 'B', ZTErr::ZTPARSER_NOT_DEFVAR, false},
        {nullptr, 'F', 'C', ZTErr::ZTPARSER_NOT_DEFVAR, false},
        {nullptr, '0', 'C', ZTErr::ZTPARSER_NOT_DEFVAR, false},
    };
    for (const auto &c : cases) {
        BusinessFieldReader reader(factory, c.document);
        FieldScriptContext context;
        ZTWString out(u"unset");
        bool found = true;
        EXPECT_EQ(reader.ReadValue(context, '0', c.kind, c.letter, ZTWString(), out, found), c.rc) << c.kind;
        EXPECT_EQ(found, c.found) << c.kind;
        EXPECT_EQ(demosession::S(out), c.found ? "" : "unset") << c.kind;
    }
}

// The names of the stand's user fields from their types.
TEST_F(ModFieldTextTest, FieldNamesComeFromTheTypesOrTheSampleLabels) {
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    DocTemplate *docTemplate = stand->GetTemplate();
    ASSERT_NE(docTemplate, nullptr);
    const struct {
        Document *document;
        Request request;
        int32_t rc;
        const char *text;
    } cases[] = {
        {stand, {':', 'K', kFruitStand, 0, 0}, 0, "Opening hours"},
        {stand, {';', 'K', kFruitStand, kPears, 1}, 0, "Price total"},
        {stand, {'<', 'K', kFruitStand, kPears, 1}, 0, "Deposit"},
        {stand, {':', 'L', kFruitStand, 0, 0}, VESKNGERR_PZH_EMPTY, ""},      // not defined
        {stand, {':', 'A', kFruitStand, 0, 0}, VESKNGERR_PZH_EMPTY, ""},      // no user field
        {stand, {'<', 'M', kFruitStand, kPears, 7}, VESKNGERR_PZH_EMPTY, ""}, // no such price
        {nullptr, {';', 'K', 0, kPears, 1}, VESKNGERR_PZH_EMPTY, ""},         // an article needs a Document
    };
    for (const auto &c : cases) {
        std::string text;
        EXPECT_EQ(Text(c.document, c.document ? nullptr : docTemplate, c.request, text), c.rc)
            << c.request.kind << c.request.field << log.All();
        EXPECT_EQ(text, c.text) << c.request.kind << c.request.field;
    }
}

// A number field in the template's numeric separators; a script that fails leaves the field
// empty without making it an error.
TEST_F(ModFieldTextTest, NumbersTakeTheTemplatesSeparatorsAndAFailedScriptGivesAnEmptyText) {
    Sql("UPDATE fdf SET fdftyps = 3 WHERE fdfobjkeyi = 18900030 AND fdffldc = 'provf1c'");
    Sql("UPDATE pro SET provf1c = '1234.5' WHERE prokeyi = 18901000");
    Sql("UPDATE fdf SET fdfppdc = '$(result) = $(NOSUCHNAME);' WHERE fdfobjkeyi = 18900030 AND fdffldc = 'probezc'");
    Sql("UPDATE fdf SET fdfppdc = '$(result) = 1 +;' WHERE fdfobjkeyi = 18900020 AND fdffldc = 'artvf1c'");
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    const Shown cases[] = {
        {{'0', 'K', kFruitStand, 0, 0}, "1.234,5"},
        {{'0', 'C', kFruitStand, 0, 0}, ""},
        {{'1', 'K', kFruitStand, kPears, 1}, ""},
    };
    ExpectTexts(stand, nullptr, cases);
}

// Property fields of the stand and of the pears' first price: their values, their names and the
// script variables that read them by the property's name.
TEST_F(ModFieldTextTest, PropertyFieldsShowTheValuesOfTheirTypes) {
    constexpr int32_t kOrigin = 18900900, kGrade = 18900901;
    Sql("INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, "
        "ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (18900900, 7700001, 0, 0, 0, 'Origin', 170, 1, "
        "16, 0, 0, '', 0, '', 1)");
    Sql("INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, "
        "ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (18900901, 7700001, 0, 0, 0, 'Grade', 211, 1, 0, "
        "0, 0, '', 0, '', 2)");
    // A property type marked off.
    Sql("INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, "
        "ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (18900902, 7700001, 0, 0, 0, 'Retired', 170, 1, "
        "1, 0, 0, '', 0, '', 3)");
    Sql("INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc) VALUES (18901000, 170, "
        "18900200, 0, 18900900, 'Altes Land')");
    Sql("INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc) VALUES (18901000, 170, "
        "18900200, 0, 18900902, 'old')");
    Sql("INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc) VALUES (18902002, 211, "
        "18900200, 1, 18900901, 'Class I')");
    // A property whose type computes its text from the element's name.
    Sql("INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, "
        "ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (18900903, 7700001, 0, 0, 0, 'Label', 170, 1, "
        "0, 0, 0, '$(result) = \"From \" & $(ELENAME);', 0, '', 4)");
    Sql("INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc) VALUES (18901000, 170, "
        "18900200, 0, 18900903, 'stored')");
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    const struct {
        Document *document;
        Request request;
        int32_t rc;
        const char *text;
    } cases[] = {
        {stand, {'0', '_', kFruitStand, 0, 0, kOrigin}, 0, "Altes Land"},
        {stand, {'0', '_', kFruitStand, 0, 0, 18900903}, 0, "From Fruit stand"},
        {stand, {'2', '_', kFruitStand, kPears, 1, kGrade}, 0, "Class I"},
        {stand, {':', '_', kFruitStand, 0, 0, kOrigin}, 0, "Origin"},
        {stand, {'<', '_', kFruitStand, kPears, 1, kGrade}, 0, "Grade"},
        {nullptr, {'0', '_', 0, 0, 0, kOrigin}, 0, "Origin"},
        // The second price holds no grade; the apple crate no origin.
        {stand, {'2', '_', kFruitStand, kPears, 2, kGrade}, VESKNGERR_PZH_EMPTY, ""},
        {stand, {'0', '_', 18901001, 0, 0, kOrigin}, VESKNGERR_PZH_EMPTY, ""},
        {stand, {'0', '_', kFruitStand, 0, 0, 18909999}, VESKNGERR_PZH_EMPTY, ""},
        {stand, {'0', '_', kFruitStand, 0, 0, 18900902}, VESKNGERR_PZH_EMPTY, ""},
    };
    for (const auto &c : cases) {
        std::string text;
        EXPECT_EQ(Text(c.document, c.document ? nullptr : stand->GetTemplate(), c.request, text), c.rc)
            << c.request.kind << c.request.extra << log.All();
        EXPECT_EQ(text, c.text) << c.request.kind << c.request.extra;
    }
    const struct {
        const char16_t *name;
        int32_t rc;
        const char *text;
    } variables[] = {
        {u"ELEPFL_Origin", 0, "Altes Land"},
        {u"Attribute_Element_Origin", 0, "Altes Land"},
        {u"PRSPFL_Grade", 0, "Class I"},
        {u"Attribute_Price_Grade", 0, "Class I"},
        // The price's property types are not the element's.
        {u"ELEPFL_Grade", ZTErr::ZTPARSER_NOT_DEFVAR, ""},
        {u"ELEPFL_origin", ZTErr::ZTPARSER_NOT_DEFVAR, ""},
    };
    for (const auto &v : variables) {
        ExpectVariable(stand, kPears, 0, v.name, v.rc, v.text);
    }
}

// The attribute fields the list shows: the pears' colour with its name and its one sub-field in
// use, of the context article's kinds or the fixed article's, from the article or from its type.
TEST_F(ModFieldTextTest, TheAttributeFieldsOfAnArticle) {
    constexpr int32_t kColour = 7700030, kStandGoods = 18900020;
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    const CatalogType *catalogType = stand->GetCatalog() ? stand->GetCatalog()->GetCatalogType() : nullptr;
    ASSERT_NE(catalogType, nullptr);
    const struct {
        const CatalogType *type;
        int32_t articleType, article;
        bool fixed;
        std::vector<std::pair<char, char>> fields;
    } cases[] = {
        {catalogType, 0, kPears, false, {{'A', 'A'}, {'a', 'A'}, {'A', 'L'}, {'a', 'L'}}},
        {catalogType, kStandGoods, 0, true, {{'B', 'A'}, {'b', 'A'}, {'B', 'L'}, {'b', 'L'}}},
        // The apples carry no attribute of their own.
        {catalogType, kStandGoods, kCoxApples, false, {}},
        {nullptr, kStandGoods, kPears, false, {}},
    };
    for (const auto &c : cases) {
        LBArray64 list;
        ASSERT_EQ(fields->ListAttributeFields(c.type, stand, c.articleType, c.article, c.fixed, list), 0);
        ASSERT_EQ(list.GetCount(), static_cast<int32_t>(c.fields.size())) << c.article << c.fixed;
        for (size_t i = 0; i < c.fields.size(); ++i)
            EXPECT_EQ(static_cast<uint64_t>(list.GetKeyAt(static_cast<int32_t>(i))),
                      MakePlhFieldId(c.fields[i].first, c.fields[i].second, kColour))
                << c.article << " " << i;
    }
    // Prepared on its own, outside the list GetFText makes, the field shows only its label.
    std::string text;
    EXPECT_EQ(Text(stand, nullptr, {'L', 'A', kFruitStand, kPears, 1}, text), 0) << log.All();
    EXPECT_EQ(text, "Attribute list");
}

// The image fields are the image property types that give placeholder text, over the image
// types in key order and each type's property types in their order: the photographer of the
// style demo photo, then the photo's credit and hidden note; its usage is flagged as giving no
// text, and a link to a property type that does not exist gives nothing. A property type two
// image types share is listed once.
TEST_F(ModFieldTextTest, TheImageFieldsAreThePropertyTypesThatGivePlaceholderText) {
    Sql("INSERT INTO bfz (bfzbtykeyi, bfzbftkeyi, bfznums) VALUES (7800801, 7800900, 1)");
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    const CatalogType *catalogType = stand->GetCatalog() ? stand->GetCatalog()->GetCatalogType() : nullptr;
    ASSERT_NE(catalogType, nullptr);
    const std::vector<int32_t> expected = {7200301, 7800900, 7800902};
    for (const char kind : {'I', 'i'}) {
        LBArray64 list;
        ASSERT_EQ(fields->ListImageFields(catalogType, kind, list, 0), 0) << log.All();
        std::vector<uint64_t> keys, wanted;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            keys.push_back(static_cast<uint64_t>(list.GetKeyAt(i)));
        for (int32_t property : expected)
            wanted.push_back(MakePlhFieldId(kind, '_', property));
        EXPECT_EQ(keys, wanted) << kind;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            EXPECT_NE(list.GetTextAt(i), nullptr) << kind << i;
    }
    LBArray64 none;
    EXPECT_EQ(fields->ListImageFields(nullptr, 'I', none, 0), 0);
    EXPECT_EQ(none.GetCount(), 0);
}

IxModuleManager *g_modules = nullptr;
IxSessionData ModulesSession() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}

// The pictures module naming the image types its connector offers for a catalogue type.
class OfferingPict : public IxModule, public testsupport::PictModuleDouble {
public:
    OfferingPict() : IxModule(1009) {}
    int32_t GetCatalogTypeImageTypes(int32_t catalogType, ZTKeyArr &types) override {
        asked.push_back(catalogType);
        types.FreeBlock();
        for (int32_t type : offered)
            EXPECT_EQ(types.Add(type), 0);
        return failure;
    }
    std::vector<int32_t> offered;
    int32_t failure = 0;
    std::vector<int32_t> asked;
};

// The image fields are those of the image-type set: the asset type the palette chose, else the
// image types the pictures module offers for the catalogue type, else every image type. The
// style demo photo (7200051) gives the photographer, the photo (7800800) the credit and the
// hidden note. A failing pictures module stops the list with its error.
TEST_F(ModFieldTextTest, TheImageFieldsAreThoseOfTheImageTypeSet) {
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    const CatalogType *catalogType = stand->GetCatalog() ? stand->GetCatalog()->GetCatalogType() : nullptr;
    ASSERT_NE(catalogType, nullptr);
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, ModulesSession};
    IxModuleManager modules;
    g_modules = &modules;
    struct Case {
        const char *name;
        bool module;
        std::vector<int32_t> offered;
        int32_t assetType;
        std::vector<int32_t> listed;
    };
    const Case cases[] = {
        {"no pictures module", false, {}, 0, {7200301, 7800900, 7800902}},
        {"nothing offered", true, {}, 0, {7200301, 7800900, 7800902}},
        {"the style demo photo offered", true, {7200051}, 0, {7200301}},
        {"both offered", true, {7800800, 7200051}, 0, {7200301, 7800900, 7800902}},
        {"the photo chosen", true, {7200051}, 7800800, {7800900, 7800902}},
        {"the photo chosen, no module", false, {}, 7800800, {7800900, 7800902}},
        {"a type without placeholder texts", true, {32}, 0, {}},
    };
    for (const Case &c : cases) {
        std::unique_ptr<OfferingPict> pictures;
        if (c.module) {
            pictures = std::make_unique<OfferingPict>();
            pictures->offered = c.offered;
        }
        LBArray64 list;
        ASSERT_EQ(fields->ListImageFields(catalogType, 'I', list, c.assetType), 0) << c.name << log.All();
        std::vector<uint64_t> keys, wanted;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            keys.push_back(static_cast<uint64_t>(list.GetKeyAt(i)));
        for (int32_t property : c.listed)
            wanted.push_back(MakePlhFieldId('I', '_', property));
        EXPECT_EQ(keys, wanted) << c.name;
        // The chosen asset type is the whole set: the module is not asked then.
        if (pictures)
            EXPECT_EQ(pictures->asked,
                      c.assetType ? std::vector<int32_t>{} : std::vector<int32_t>{catalogType->GetKey().ktykeyi})
                << c.name;
    }
    {
        OfferingPict failing;
        failing.failure = ZTErr::ALLOCERR;
        LBArray64 list;
        EXPECT_EQ(fields->ListImageFields(catalogType, 'i', list, 0), ZTErr::ALLOCERR);
        EXPECT_EQ(list.GetCount(), 0);
    }
    g_modules = nullptr;
}

// The picture connector answering one image property value, for the variant type it is asked.
class PropertyConnector : public ZTPictCon2 {
public:
    PropertyConnector() : ZTPictCon2(nullptr) {}
    int32_t OpenPicture(int32_t, ZTPict2 *&image) override {
        image = nullptr;
        return 0;
    }
    int32_t GetTypeAttribute(int32_t key, int32_t attribute, int32_t valueKey, ZTWString &out) override {
        asked = {key, attribute, valueKey};
        out = failure ? ZTWString() : ZTWString(u"Agency North");
        return failure;
    }
    std::vector<int32_t> asked;
    int32_t failure = 0;
};

class ConnectedPict : public IxModule, public testsupport::PictModuleDouble {
public:
    ConnectedPict() : IxModule(1009) {}
    ZTPictCon2 *GetPictCon() const override { return &connector; }
    mutable PropertyConnector connector;
};

// An image field's value is what the picture connector gives for the image, the property type
// and the variant type of the Document; a failing connector gives no text.
TEST_F(ModFieldTextTest, AnImageFieldShowsTheConnectorsValueForTheDocumentsVariantType) {
    Sql("UPDATE kav SET kavkvtkeyi = 5 WHERE kavkeyi = 18900200");
    Sql("INSERT INTO bfl (bflkeyi, bflbldkeyi, bflbftkeyi, bflfldc, bflimpc) VALUES (18900950, 4101, 7800900, "
        "'Agency of every variant', '')");
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, ModulesSession};
    IxModuleManager modules;
    g_modules = &modules;
    auto *pictures = new ConnectedPict; // the manager owns it
    for (const int32_t failure : {0, 0x7004B}) {
        pictures->connector.failure = failure;
        pictures->connector.asked.clear();
        FieldContext context;
        context.documentObject = stand;
        FieldParam param;
        param.kind = 'i';
        param.field = '_';
        param.imageKey = 4101;
        PlhMark mark('i', '_');
        mark.iextkey = 7800900;
        EXPECT_EQ(fields->GetFTextNoPrep(mark, context, param), failure ? VESKNGERR_PZH_EMPTY : 0) << log.All();
        EXPECT_EQ(demosession::S(param.text), failure ? "" : "Agency North");
        EXPECT_EQ(pictures->connector.asked, (std::vector<int32_t>{4101, 7800900, 5}));
    }
    g_modules = nullptr;
}

// An image property type with a script gives what its script, compiled when the image types were
// loaded, assigns to "result", without asking the connector; one whose script does not compile
// gives the empty text.
TEST_F(ModFieldTextTest, AnImageFieldWithAScriptShowsTheScriptsResult) {
    Sql("UPDATE bft SET bftppdc = '$(result) = \"Agency \" & \"South\";' WHERE bftkeyi = 7800900");
    Sql("UPDATE bft SET bftppdc = '$(result) = ;' WHERE bftkeyi = 7800902");
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, ModulesSession};
    IxModuleManager modules;
    g_modules = &modules;
    auto *pictures = new ConnectedPict; // the manager owns it
    for (const auto &[property, text] : {std::pair{7800900, "Agency South"}, std::pair{7800902, ""}}) {
        FieldContext context;
        context.documentObject = stand;
        FieldParam param;
        param.kind = 'i';
        param.field = '_';
        param.imageKey = 4101;
        PlhMark mark('i', '_');
        mark.iextkey = property;
        EXPECT_EQ(fields->GetFTextNoPrep(mark, context, param), 0) << log.All();
        EXPECT_EQ(demosession::S(param.text), text) << property;
    }
    EXPECT_TRUE(pictures->connector.asked.empty());
    g_modules = nullptr;
}

// The lists of all types hold the property fields whose types are in use, with their names where
// asked, among the element and the price fields.
TEST_F(ModFieldTextTest, TheListedFieldsHoldThePropertyFieldsInUse) {
    Sql("INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, "
        "ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (18900900, 7700001, 0, 0, 0, 'Origin', 170, 1, "
        "0, 0, 0, '', 0, '', 1)");
    Sql("INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, "
        "ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (18900901, 7700001, 0, 0, 0, 'Grade', 211, 1, 0, "
        "0, 0, '', 0, '', 2)");
    Sql("INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, "
        "ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (18900902, 7700001, 0, 0, 0, 'Retired', 170, 1, "
        "1, 0, 0, '', 0, '', 3)");
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    const CatalogType *catalogType = stand->GetCatalog() ? stand->GetCatalog()->GetCatalogType() : nullptr;
    ASSERT_NE(catalogType, nullptr);
    const struct {
        uint32_t flags1, flags2;
        char kind, nameKind;
        int32_t propertyType;
        bool listed, named;
    } cases[] = {
        {1u << 0, 0, '0', ':', 18900900, true, false},        {1u << 0, 1u << 3, '0', ':', 18900900, true, true},
        {1u << 0, 1u << 3, '0', ':', 18900902, false, false}, // marked off
        {1u << 0, 0, '0', ':', 18900901, false, false},       // a price's property
        {1u << 2, 1u << 5, '2', '<', 18900901, true, true},   {1u << 4, 0, '4', '>', 18900901, true, false},
        {1u << 2, 0, '2', '<', 18900900, false, false},
    };
    for (const auto &c : cases) {
        // Without a type the property fields of every type are listed only when all types are asked.
        LBArray64 none;
        ASSERT_EQ(fields->ListFieldsOfType(catalogType, true, none, c.flags1, c.flags2), 0);
        EXPECT_LT(none.FindKey(static_cast<int64_t>(MakePlhFieldId(c.kind, '_', c.propertyType))), 0)
            << c.kind << c.propertyType;
        LBArray64 list;
        ASSERT_EQ(fields->ListFieldsOfType(catalogType, true, list, c.flags1, c.flags2, nullptr, nullptr, 1), 0);
        EXPECT_EQ(list.FindKey(static_cast<int64_t>(MakePlhFieldId(c.kind, '_', c.propertyType))) >= 0, c.listed)
            << c.kind << c.propertyType;
        EXPECT_EQ(list.FindKey(static_cast<int64_t>(MakePlhFieldId(c.nameKind, '_', c.propertyType))) >= 0, c.named)
            << c.nameKind << c.propertyType;
    }
}

// With CharUppercase on, a field that starts a sentence starts with a capital, one after a comma
// does not, and a position number is never touched.
TEST_F(ModFieldTextTest, AFieldAtASentenceStartGetsItsCapital) {
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    Sql("UPDATE cnf SET cnfvalc = '1' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Placeholder' AND cnftagc = "
        "'CharUppercase'");
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    const struct {
        PlhMark mark;
        bool storyStart;
        const char16_t *before;
        const char *text;
    } cases[] = {
        {PlhMark('1', 'C'), false, u". ", "Williams pears"},
        {PlhMark('1', 'C'), false, u", ", "williams pears"},
        {PlhMark('1', 'C'), true, u"", "Williams pears"},
        {PlhMark('0', 'A'), true, u"", "williams pears"},
    };
    for (const auto &c : cases) {
        IxStory story(1);
        ASSERT_EQ(story.AppendText(ZTWString(u"williams pears")), 0);
        EXPECT_EQ(fields->CapitalizeInserted(c.mark, c.storyStart, ZTWString(c.before), false, story), 0);
        EXPECT_EQ(demosession::S(story.GetText()), c.text) << c.mark.plhtype << c.storyStart;
    }
}

// The price-field list of an article: one value per price in its display form, the template's
// separator or ", ".
TEST_F(ModFieldTextTest, APriceFieldListShowsOneValuePerPrice) {
    testsupport::ScopedSlot<FieldTextFormatter> formatter{FieldTextFormatterSlot, &DisplayFieldText};
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    const struct {
        Request request;
        int32_t rc;
        const char *text;
    } cases[] = {
        // The pears' deposit 0,25 on their first price, nothing on the second.
        {{'1', '!', kFruitStand, kPears, 1}, 0, "0,25, "},
        // The apples' one price holds no deposit.
        {{'1', '!', kFruitStand, kCoxApples, 1}, 0, ""},
        // Price field 2 is not defined; the crate does not hold the pears.
        {{'1', '"', kFruitStand, kPears, 1}, VESKNGERR_PZH_EMPTY, ""},
        {{'1', '!', 18901001, kPears, 1}, VESKNGERR_PZH_EMPTY, ""},
    };
    for (const auto &c : cases) {
        std::string text;
        EXPECT_EQ(Text(stand, nullptr, c.request, text), c.rc) << c.request.field << c.request.article << log.All();
        EXPECT_EQ(text, c.text) << c.request.field << c.request.article;
    }
}

// Without data the template's own sample text of a field's code comes before the built-in one;
// a fixed article's field asks the code of its context kind.
TEST_F(ModFieldTextTest, TheTemplatesSampleTextsComeFirst) {
    const char *rows[][2] = {{"0C", "Our stand"}, {"1B", "4700"}, {"##", "Week 12"}, {":K", "Hours"}};
    for (const auto &row : rows)
        Sql(std::string("INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES "
                        "(7700001, 0, '") +
            row[0] + "', '" + row[1] + "', '', '', '')");
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    // The element document's template is of the read set: no sample of its own.
    const Shown readSet[] = {{{'0', 'C', 0, 0, 0}, "Element name"}, {{'1', 'B', 0, 0, 0}, "674 889 4"}};
    ExpectTexts(nullptr, stand->GetTemplate(), readSet);
    DocTemplate *docTemplate = EditFlyerTemplate();
    ASSERT_NE(docTemplate, nullptr);
    ASSERT_EQ(docTemplate->GetLoadFlag(), 1);
    const Shown cases[] = {
        {{'0', 'C', 0, 0, 0}, "Our stand"},    {{'3', 'B', 0, 0, 0}, "4700"},
        {{'1', 'B', 0, 0, 0}, "4700"},         {{'#', '#', 0, 0, 0}, "Week 12"},
        {{':', 'K', 0, 0, 0}, "Hours"},        {{'0', 'D', 0, 0, 0}, "Element references (single)"},
        {{'1', 'C', 0, 0, 0}, "Article name"},
    };
    ExpectTexts(nullptr, docTemplate, cases);
}

// The planned size is the raster area of the element's size rounded to a whole number; the
// reference fields of an element placed nowhere are empty.
TEST_F(ModFieldTextTest, PlannedSizeAndReferencesOfTheStand) {
    Sql("INSERT INTO rsz (rszkeyi, rszktykeyi, rszbezc, rszwrfs, rszwidi, rszhrfs, rszheii) VALUES (18900850, "
        "7700001, 'Half page', 1, 2293760, 1, 1638400)");
    Sql("UPDATE pro SET prorszkeyi = 18900850 WHERE prokeyi = 18901000");
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    const Shown cases[] = {
        // 35 by 25 raster units over 100 is 8.75.
        {{'0', 'F', kFruitStand, 0, 0}, "9"},
        {{'0', 'D', kFruitStand, 0, 0}, ""},
        {{'0', 'E', kFruitStand, 0, 0}, ""},
    };
    ExpectTexts(stand, nullptr, cases);
}

} // namespace mod_field_text_test
