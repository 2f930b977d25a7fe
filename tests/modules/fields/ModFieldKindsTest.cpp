// The flyer document "Weekly flyer" of the placeholder project, loaded from a copy of the demo
// database: the name tokens of its file names, and the texts of its document, page, project,
// project-variant and variant-type fields, worked out by hand from the demo rows.
#include "app/contracts/FieldContext.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/pavData.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxUIDRef.h"
#include "base/core/value/ZTDatum.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "app/core/FrontDocumentSeam.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/PosFontMapMgr.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "datamodel/plfData.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "managers/proxies/DocumentMgr.h"
#include "datamodel/vgbData.h"
#include "managers/sql/VeskNGErrors.h"
#include "base/core/object/ZTErrors.h"
#include "modules/fields/BusinessFieldReader.h"
#include "modules/fields/FieldExecutor.h"
#include "modules/fields/ModField.h"
#include "modules/fields/PlaceholderSubstitute.h"
#include "tests/support/DemoSession.h"
#include "tests/modules/fields/FieldTestTexts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>
#include <string>

namespace mod_field_kinds_test {

using demosession::S;
using testsupport::W;

constexpr int32_t kFlyerFile = 18900600;

constexpr int32_t kVariant = 18900200;

class ModFieldKindsTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(texts.loaded, 0);
        fields = std::make_unique<ModField>(factory);
    }
    void TearDown() override {
        fields.reset();
        EditorSession::TearDown();
    }

    // "Weekly flyer" on pages 1 to 4, as the read-only model the document manager loads.
    Document *OpenFlyer() {
        DocumentMgr documents(factory);
        DocTemplate *docTemplate = nullptr;
        EXPECT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(7700001), 0, nullptr, &docTemplate), 0) << log.All();
        EXPECT_EQ(documents.LoadDocumentModel(dvfKeyObj(kFlyerFile)), 0) << log.All();
        return documents.FindDocument(dvfKeyObj(kFlyerFile));
    }

    // The flyer's template as the template editor opens it: its fields show samples.
    DocTemplate *EditFlyerTemplate() {
        DocTemplate *edited = nullptr;
        EXPECT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(7700001), 1, nullptr, &edited), 0) << log.All();
        return edited;
    }

    std::string Expanded(Document *document, const char *pattern, const int32_t *page = nullptr, int32_t side = -1,
                         int32_t mode = PlaceholderSubstitute::kAsText) {
        PlaceholderSubstitute substitute(nullptr);
        substitute.SetText(W(pattern));
        ZTWString text;
        EXPECT_EQ(substitute.SubstituteFor(document, text, page, side, mode), 0) << pattern;
        return S(text);
    }

    // The value of (kind, field) in the document (null: sample mode on the template) with the
    // context element, without the preparation.
    int32_t Value(Document *document, DocTemplate *docTemplate, char kind, char field, std::string &text,
                  int32_t element = 0) {
        FieldContext context;
        context.documentObject = document;
        context.docTemplate = docTemplate;
        context._aProKeyObj = proKeyObj(element, element ? kVariant : 0);
        FieldParam param;
        param.kind = kind;
        param.field = field;
        param.elementKey = element;
        param.catalogVariantKey = kVariant;
        const int32_t rc = fields->GetFTextNoPrep(PlhMark(kind, field), context, param);
        text = S(param.text);
        return rc;
    }
    // The template's list, range and pair separators of variant type 0 for the number lists.
    void ListSeparators(const char *list, const char *range, const char *pair, int joinAll) {
        Sql(std::string("UPDATE tvd SET tvdgrac = '") + list + "', tvdgrrc = '" + range + "', tvdgrzc = '" + pair +
            "', tvdgrvs = " + std::to_string(joinAll) + " WHERE tvdvgbkeyi = 7700001 AND tvdkvtkeyi = 0");
    }

    FieldTestTexts texts;
    // The host's stories, as the plug-in has them: a format's attributes are laid on text.
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    std::unique_ptr<ModField> fields;
};

TEST_F(ModFieldKindsTest, NameTokensTakeTheFlyersRows) {
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    const int32_t three = 3;
    const struct {
        const char *pattern;
        const int32_t *page;
        int32_t side;
        const char *text;
    } cases[] = {
        {"$(WPFrom)##-$(WPTo)##", nullptr, -1, "01-04"},
        {"$(WPFrom)##-$(WPTo)##", &three, -1, "03-03"},
        {"$(Catalog)_$(CatalogVarLevel1)", nullptr, -1, "Market hall flyer_Flyer base"},
        // Without printing-plant planning every level is the document's own variant.
        {"$(CatalogVarLevel1)/$(CatalogVarLevel3)", nullptr, -1, "Flyer base/Flyer base"},
        {"$(User)", nullptr, -1, "EDITOR"},
        // A page of a document of more than one page: its side by its place.
        {"$(LeftRightPage)", &three, -1, "ri"},
        {"[$(LeftRightPage)]", nullptr, 2, "[]"},
        {"$(DocVar)", nullptr, -1, "Weekly flyer layout"},
        {"$(DocSection): $(DocFld1), $(CatVarFld1)", nullptr, -1, "Fresh produce: Harvest week, North"},
        // The project type defines no project fields: the token stays.
        {"$(CatFld7)", nullptr, -1, "$(CatFld7)"},
        {"$(Week)$(TargetName)", nullptr, -1, "$(Week)$(TargetName)"},
        {"no tokens", nullptr, -1, "no tokens"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Expanded(flyer, c.pattern, c.page, c.side), c.text) << c.pattern;
}

TEST_F(ModFieldKindsTest, ANameTokenValueIsMadeSafeForAPathAndNotExpandedAgain) {
    Sql("UPDATE kat SET katbezc = '../$(User)/x' WHERE katkeyi = 18900100");
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    EXPECT_EQ(Expanded(flyer, "$(Catalog)", nullptr, -1), "../$(User)/x");
    const std::string path =
        Expanded(flyer, "$(Catalog)-$(WPFrom)", nullptr, -1, PlaceholderSubstitute::kAsPathComponent);
    EXPECT_EQ(path.find('/'), std::string::npos) << path;
    EXPECT_EQ(path.find("EDITOR"), std::string::npos) << path;
    EXPECT_NE(path.find("-1"), std::string::npos) << path;
}

TEST_F(ModFieldKindsTest, DocumentFieldsShowTheFlyersDataAndTheirSamplesInTheTemplate) {
    ListSeparators(",", "-", "+", 0);
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    DocTemplate *docTemplate = flyer->GetTemplate();
    ASSERT_NE(docTemplate, nullptr);
    const struct {
        bool data;
        char field;
        int32_t rc;
        const char *text;
    } cases[] = {
        {true, 'C', 0, "Flyer base"},
        {true, 'F', 0, "EDITOR"},
        {true, 'N', 0, "Price flyer"},
        // The names sorted without regard to case.
        {true, 'K', 0, "flyer east, Flyer south"},
        {true, 'L', 0, "Flyer east coast"},
        {true, 'M', 0, "Flyer base"},
        {true, 'a', 0, "Harvest week"},
        // The type does not use the second document field: its sample.
        {true, 'b', 0, "Document field 2"},
        // Two roles: each user on a line of its own after a tab, the lines before the last of a
        // role ending with the template's separator.
        {true, 'G', 0, "Flyer layout\tFLYER_ANNA\rFlyer proof\tFLYER_ANNA,\r\tFLYER_BEN\r"},
        // Four pages without a page layout: four empty names.
        {true, 'O', 0, ", , , "},
        {true, 'Y', 0, ""},
        // Planned sizes need a page item.
        {true, 'H', 0, ""},
        // Only one edition shows the page folio.
        {true, 'W', VESKNGERR_PZH_EMPTY, ""},
        {true, 'Q', 0, ""},
        {false, 'A', 0, "P"},
        {false, 'D', 0, "DATE"},
        {false, 'G', 0, "USERS AND ROLES"},
        {false, 'C', 0, "Project variant"},
        {false, 'a', 0, "Campaign"},
        {false, 'Q', VESKNGERR_PZH_EMPTY, ""},
    };
    for (const auto &c : cases) {
        std::string text;
        EXPECT_EQ(Value(c.data ? flyer : nullptr, docTemplate, '7', c.field, text), c.rc) << c.data << c.field;
        EXPECT_EQ(text, c.text) << c.data << c.field;
    }
}

// The page side is a word of the application's language.
TEST_F(ModFieldKindsTest, ThePageSideIsAWordOfTheLanguage) {
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    const int32_t first = 1, three = 3;
    EXPECT_EQ(Expanded(flyer, "$(LeftRightPage)", &first), "le");
    ASSERT_EQ(texts.SetLanguage(2), 0);
    EXPECT_EQ(Expanded(flyer, "$(LeftRightPage)", &first), "li");
    EXPECT_EQ(Expanded(flyer, "$(LeftRightPage)", &three), "re");
}

// A script reads the flyer's document fields only as far as its catalogue type uses them: the
// type defines the first of ten.
TEST_F(ModFieldKindsTest, ScriptsReadOnlyTheDocumentFieldsTheTypeUses) {
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    BusinessFieldReader reader(factory, flyer);
    FieldExecutor executor(flyer, '7', reader);
    ZTWString value;
    EXPECT_EQ(executor.GetVariable(ZTWString(u"DOKUSER0"), value), 0);
    EXPECT_EQ(S(value), "Harvest week");
    value = ZTWString(u"unset");
    EXPECT_EQ(executor.GetVariable(ZTWString(u"DOKUSER1"), value), ZTErr::ZTPARSER_NOT_DEFVAR);
    EXPECT_EQ(executor.GetVariable(ZTWString(u"DOKUSER9"), value), ZTErr::ZTPARSER_NOT_DEFVAR);
}

// While the automaton holds the flyer's variant file its lock column names the automaton's login;
// the title stays the document's own.
TEST_F(ModFieldKindsTest, TheTitleFieldShowsTheDocumentsTitleWhileItsFileIsLocked) {
    Sql("UPDATE dvf SET dvfbenc = 'AUTOMAT' WHERE dvfkeyi = 18900600");
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    dvfData file;
    ASSERT_EQ(flyer->GetVariantFileRow(flyer->GetDvfKey(), file), 0);
    ASSERT_EQ(S(file.dvfbenc), "AUTOMAT");
    std::string text;
    EXPECT_EQ(Value(flyer, flyer->GetTemplate(), '7', 'B', text), 0);
    EXPECT_EQ(text, "Weekly flyer");
}

TEST_F(ModFieldKindsTest, PageProjectAndVariantFieldsReadTheirRecords) {
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    DocTemplate *docTemplate = flyer->GetTemplate();
    ASSERT_NE(docTemplate, nullptr);
    const struct {
        bool data;
        char kind, field;
        int32_t rc;
        const char *text;
    } cases[] = {
        // No page item: no page record, an empty text.
        {true, 'E', 'K', 0, ""},
        {true, 'E', 'P', VESKNGERR_PZH_EMPTY, ""},
        {false, 'E', 'P', VESKNGERR_PZH_EMPTY, ""},
        {true, 'C', 'K', 0, "North"},
        {true, 'C', 'L', VESKNGERR_PZH_EMPTY, ""},
        {false, 'C', 'V', 0, "PRINTING PLANT"},
        {false, 'C', 'Z', VESKNGERR_PZH_EMPTY, ""},
        {true, 'D', 'K', VESKNGERR_PZH_EMPTY, ""},
        {true, 'D', 'Q' + 10, 0, ""},
        // The flyer's variant has no variant type.
        {true, 'F', 'K', VESKNGERR_PZH_EMPTY, ""},
    };
    DocTemplate *edited = EditFlyerTemplate();
    ASSERT_NE(edited, nullptr);
    for (const auto &c : cases) {
        std::string text;
        EXPECT_EQ(Value(c.data ? flyer : nullptr, c.data ? docTemplate : edited, c.kind, c.field, text), c.rc)
            << c.data << c.kind << c.field;
        EXPECT_EQ(text, c.text) << c.data << c.kind << c.field;
    }
    // Only the template the editor loaded shows samples of the project, variant and variant-type
    // fields; the read set's gives none.
    for (const auto &[kind, field] : {std::pair{'D', 'K'}, std::pair{'C', 'V'}, std::pair{'F', 'K'}}) {
        std::string text;
        EXPECT_EQ(Value(nullptr, edited, kind, field, text), 0) << kind << field;
        EXPECT_FALSE(text.empty()) << kind << field;
        EXPECT_EQ(Value(nullptr, docTemplate, kind, field, text), VESKNGERR_PZH_EMPTY) << kind << field;
        EXPECT_EQ(text, "") << kind << field;
    }
}

TEST_F(ModFieldKindsTest, PositionNumbersByClassAndAGroupsRuns) {
    ListSeparators(",", "-", "+", 0);
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    const struct {
        int32_t element;
        int32_t rc;
        const char *text;
    } cases[] = {
        {18901000, 0, "1"},
        // Class 1: letters.
        {18901001, 0, "C"},
        // Classes 0, 0, 3, 0 in position order: the third starts a run of its own.
        {18901010, 0, "1+2,3+4"},
        // No number of its own, and a number other than 0: nothing.
        {18901015, 0, ""},
        {18909999, VESKNGERR_PZH_EMPTY, ""},
    };
    for (const auto &c : cases) {
        std::string text;
        EXPECT_EQ(Value(flyer, flyer->GetTemplate(), '0', 'A', text, c.element), c.rc) << c.element << log.All();
        EXPECT_EQ(text, c.text) << c.element;
    }
    // Without a context element the request has no structure.
    std::string text;
    FieldContext context;
    context.documentObject = flyer;
    FieldParam param;
    param.kind = '0';
    param.field = 'A';
    param.elementKey = 18901000;
    EXPECT_EQ(fields->GetFTextNoPrep(PlhMark('0', 'A'), context, param), VESKNGERR_PLH_STRUCT);
}

TEST_F(ModFieldKindsTest, APriceGroupListsTheFieldsOfItsPricesOrAnswersAsItsOnePrice) {
    // Both prices of the pears at 4,50: one group of two.
    Sql("UPDATE prs SET prsprsc = '4.50' WHERE prsartkeyi = 18902002 AND prsnums = 1");
    Sql("UPDATE prs SET prsvf1c = '130' WHERE prsartkeyi = 18902002 AND prsnums = 2");
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    const struct {
        bool data;
        int32_t article;
        int16_t group;
        char field;
        int32_t rc;
        const char *text;
    } cases[] = {
        // The deposits of both prices, in the template's price form.
        {true, 18902002, 0, 'K', 0, "0,25, 1,30"},
        // The price letters answer with the group's first price.
        {true, 18902002, 0, 'A', 0, "4.50"},
        {true, 18902002, 1, 'K', VESKNGERR_PZH_EMPTY, ""},
        // A field the article type does not define.
        {true, 18902002, 0, 'M', VESKNGERR_PZH_EMPTY, ""},
        {true, 18902002, 0, '#', VESKNGERR_PZH_EMPTY, ""},
        {true, 18909999, 0, 'K', VESKNGERR_PZH_EMPTY, ""},
        // No sample without a Document.
        {false, 18902002, 0, 'K', VESKNGERR_PZH_EMPTY, ""},
    };
    for (const auto &c : cases) {
        FieldContext context;
        context.documentObject = c.data ? flyer : nullptr;
        context.docTemplate = flyer->GetTemplate();
        FieldParam param;
        param.kind = '9';
        param.field = c.field;
        param.elementKey = 18901000;
        param.articleKey = c.article;
        param.priceGroup = c.group;
        param.catalogVariantKey = kVariant;
        EXPECT_EQ(fields->GetFTextNoPrep(PlhMark('9', c.field), context, param), c.rc) << c.field << c.group;
        EXPECT_EQ(S(param.text), c.text) << c.field << c.group;
    }
}

TEST_F(ModFieldKindsTest, ImageFieldsWithoutThePicturesModuleGiveNoValue) {
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    const struct {
        bool data;
        char kind;
        int32_t image, property;
        int32_t rc;
        const char *text;
    } cases[] = {
        // An image key needs the pictures module's connector.
        {true, 'i', 4101, 7800900, VESKNGERR_PZH_EMPTY, ""},
        {false, 'i', 4101, 7800900, VESKNGERR_PZH_EMPTY, ""},
        {true, 'I', 0, 7800900, VESKNGERR_PZH_EMPTY, ""},
        // In the template the property type's name.
        {false, 'I', 0, 7800900, 0, "Credit"},
        {false, 'I', 0, 18909999, VESKNGERR_PZH_EMPTY, ""},
    };
    for (const auto &c : cases) {
        FieldContext context;
        context.documentObject = c.data ? flyer : nullptr;
        context.docTemplate = flyer->GetTemplate();
        FieldParam param;
        param.kind = c.kind;
        param.field = '_';
        param.imageKey = c.image;
        PlhMark mark(c.kind, '_');
        mark.iextkey = c.property;
        EXPECT_EQ(fields->GetFTextNoPrep(mark, context, param), c.rc) << c.kind << c.image << c.property;
        EXPECT_EQ(S(param.text), c.text) << c.kind << c.image << c.property;
    }
}

// In the template an image field's sample is the template's own text of its code, which names
// the image property type; without one, the property type's name.
TEST_F(ModFieldKindsTest, AnImageFieldsSampleIsTheTemplatesTextOfItsCode) {
    Sql("INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES "
        "(7700001, 0, 'I_7800900', 'Photo: agency', '', '', '')");
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    const struct {
        char kind;
        int32_t property;
        int32_t rc;
        const char *text;
    } cases[] = {
        {'I', 7800900, 0, "Photo: agency"},
        // The fixed image's kind is a code of its own.
        {'i', 7800900, 0, "Credit"},
        {'I', 18909999, VESKNGERR_PZH_EMPTY, ""},
    };
    DocTemplate *edited = EditFlyerTemplate();
    ASSERT_NE(edited, nullptr);
    for (const auto &c : cases) {
        FieldContext context;
        context.docTemplate = edited;
        FieldParam param;
        param.kind = c.kind;
        param.field = '_';
        PlhMark mark(c.kind, '_');
        mark.iextkey = c.property;
        EXPECT_EQ(fields->GetFTextNoPrep(mark, context, param), c.rc) << c.kind << c.property;
        EXPECT_EQ(S(param.text), c.text) << c.kind << c.property;
    }
}

// The order number of an article asked without its element takes the prefix its elements in the
// document agree on; with the element, that element's own.
TEST_F(ModFieldKindsTest, AnOrderNumberWithoutItsElementTakesThePrefixOfTheDocumentsElements) {
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    for (const int32_t element : {18901000, 0}) {
        FieldContext context;
        context.documentObject = flyer;
        context.docTemplate = flyer->GetTemplate();
        context._aProKeyObj = proKeyObj(18901000, kVariant);
        FieldParam param;
        param.kind = '1';
        param.field = 'B';
        param.elementKey = element;
        param.articleKey = 18902002;
        param.catalogVariantKey = kVariant;
        EXPECT_EQ(fields->GetFTextNoPrep(PlhMark('1', 'B'), context, param), 0) << element;
        EXPECT_EQ(S(param.text).substr(0, 4), "No. ") << element << " " << S(param.text);
    }
}

// In the template a document, page or project field's name shows the template's own sample text
// of its code first, the family's numbered label only without one.
TEST_F(ModFieldKindsTest, AFieldNamesSampleIsTheTemplatesTextOfItsCodeFirst) {
    for (const char *code : {"@a", "eK", "dL"})
        Sql(std::string("INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES "
                        "(7700001, 0, '") +
            code + "', 'Own " + code + "', '', '', '')");
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    const struct {
        char kind, field;
        const char *text;
    } cases[] = {
        {'@', 'a', "Own @a"},
        {'e', 'K', "Own eK"},
        {'d', 'L', "Own dL"},
        {'@', 'b', "Document field 2 field name"},
    };
    DocTemplate *edited = EditFlyerTemplate();
    ASSERT_NE(edited, nullptr);
    for (const auto &c : cases) {
        std::string text;
        EXPECT_EQ(Value(nullptr, edited, c.kind, c.field, text), 0) << c.kind << c.field;
        EXPECT_EQ(text, c.text) << c.kind << c.field;
    }
    // The read set's template has no samples of its own: the numbered label.
    std::string text;
    EXPECT_EQ(Value(nullptr, flyer->GetTemplate(), '@', 'a', text), 0);
    EXPECT_EQ(text, "Document field 1 field name");
}

TEST_F(ModFieldKindsTest, TheExportFileNameIsTheModulesPatternWithSafeValues) {
    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Placeholder', 'ExportFileNamePattern', "
        "'$(User)_$(Year)_$(WPFrom)')");
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    ASSERT_EQ(S(fields->GetExportFileNamePattern()), "$(User)_$(Year)_$(WPFrom)");
    // A host document without a document slug names no Document: its page tokens stay.
    const std::string name = S(fields->ExpandExportFileName(IxUIDRef(), IxUIDRef(), 7));
    EXPECT_EQ(name.rfind("EDITOR_", 0), 0u) << name;
    EXPECT_EQ(name.find("$(Year)"), std::string::npos) << name;
    EXPECT_NE(name.find("$(WPFrom)"), std::string::npos) << name;
}

TEST_F(ModFieldKindsTest, TheDateAndTimeFieldsShowTheDatabasesTime) {
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    ASSERT_TRUE(fields->GetServerDateTime().IsNull());
    ASSERT_EQ(fields->RefreshDbTime(), 0) << log.All();
    const ZTDatum &when = fields->GetServerDateTime();
    ASSERT_FALSE(when.IsNull());
    char date[40], time[40];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", when.GetDay(), when.GetMonth() + 1, when.GetYear());
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", when.GetHour(), when.GetMinute(), when.GetSecond());
    std::string text;
    EXPECT_EQ(Value(flyer, flyer->GetTemplate(), '7', 'D', text), 0);
    EXPECT_EQ(text, date);
    EXPECT_EQ(Value(flyer, flyer->GetTemplate(), '7', 'E', text), 0);
    EXPECT_EQ(text, time);
}

TEST_F(ModFieldKindsTest, TheFontMapsEntryForEveryFontStandsForTheLetters) {
    Sql("INSERT INTO pfm (pfmfntc, pfmposs, pfmafls, pfmstrc) VALUES ('*', 3, 1, '[c]')");
    Sql("INSERT INTO pfm (pfmfntc, pfmposs, pfmafls, pfmstrc) VALUES ('*', 1, 0, '[one]')");
    ASSERT_EQ(PosFontMapMgr(factory).LoadPositionFontMap(), 0) << log.All();
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    std::string text;
    // The letters' entry: the crate's class 1 number 3.
    EXPECT_EQ(Value(flyer, flyer->GetTemplate(), '0', 'A', text, 18901001), 0);
    EXPECT_EQ(text, "[c]");
    // An entry for every font counts for letters only: the stand's digits stay.
    EXPECT_EQ(Value(flyer, flyer->GetTemplate(), '0', 'A', text, 18901000), 0);
    EXPECT_EQ(text, "1");
}

TEST_F(ModFieldKindsTest, ThePlaceholderFormatsFontPicksItsFontMapEntries) {
    // The template's format of the position number in the font whose map has entries.
    Sql("INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi, plffntc) VALUES (1, 7700001, " +
        std::to_string('0' * 256 + 'A') + ", 0, 'Image Sans')");
    ASSERT_EQ(PosFontMapMgr(factory).LoadPositionFontMap(), 0) << log.All();
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    const struct {
        int32_t element;
        const char *text;
    } cases[] = {
        // ("Image Sans", 1, digits) is "one".
        {18901000, "one"},
        // No entry for (3, letters): the letter.
        {18901001, "C"},
    };
    for (const auto &c : cases) {
        std::string text;
        EXPECT_EQ(Value(flyer, flyer->GetTemplate(), '0', 'A', text, c.element), 0) << c.element;
        EXPECT_EQ(text, c.text) << c.element;
    }
}

// The format stored in the option form, as the template editor writes it, names its font there
// alone: that font's map entries still give the position numbers.
TEST_F(ModFieldKindsTest, AFormatInTheOptionFormPicksItsFontsMapEntries) {
    plfData row;
    row.plffntc = ZTWString(u"Image Sans");
    row.plfatrs = -1;
    ASSERT_EQ(ModField::ConvertFormatToOptions(row), 0);
    ASSERT_FALSE(row.plfoptc.IsEmpty()) << "the host kind writes option texts";
    ASSERT_TRUE(row.plffntc.IsEmpty());
    auto quoted = [](const ZTWString &text) {
        std::string out = "'";
        for (char c : S(text))
            out += c == '\'' ? std::string("''") : std::string(1, c);
        return out + "'";
    };
    Sql("INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi, plffntc, plfoptc, plfcltc) VALUES (1, 7700001, " +
        std::to_string('0' * 256 + 'A') + ", 0, '', " + quoted(row.plfoptc) + ", " + quoted(row.plfcltc) + ")");
    ASSERT_EQ(PosFontMapMgr(factory).LoadPositionFontMap(), 0) << log.All();
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    std::string text;
    EXPECT_EQ(Value(flyer, flyer->GetTemplate(), '0', 'A', text, 18901000), 0);
    EXPECT_EQ(text, "one") << "(\"Image Sans\", 1, digits) of the font map";
}

namespace {
Document *g_hostDocument = nullptr;
Document *DocumentOfHost(DataModelFactory *, const IxUIDRef &) {
    return g_hostDocument;
}
FrontDocumentRoutines HostDocumentRoutines() {
    FrontDocumentRoutines routines{};
    routines.getDocDbContextByDokSlug = DocumentOfHost;
    return routines;
}
} // namespace

TEST_F(ModFieldKindsTest, AHostDocumentsPatternIsExpandedFromTheDocumentItsSlugNames) {
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, HostDocumentRoutines};
    g_hostDocument = OpenFlyer();
    ASSERT_NE(g_hostDocument, nullptr);
    PlaceholderSubstitute substitute(factory);
    substitute.SetText(W("$(WPFrom)##-$(WPTo)##"));
    ZTWString text;
    EXPECT_EQ(substitute.Substitute(IxUIDRef(1, 7), text, nullptr, -1), 0);
    EXPECT_EQ(S(text), "01-04");
    g_hostDocument = nullptr;
    EXPECT_EQ(substitute.Substitute(IxUIDRef(1, 7), text, nullptr, -1), 0);
    EXPECT_EQ(S(text), "$(WPFrom)##-$(WPTo)##");
}

TEST_F(ModFieldKindsTest, WithPrintingPlantPlanningTheLevelsComeFromThePrintRuns) {
    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'PrintingPlantPlanning', "
        "'PrintingPlantPlanningEnabled', '1')");
    Sql("INSERT INTO vdz (vdzkavkeyi, vdzkdrkeyi, vdzstys, vdzspoi, vdznumi) VALUES (18900200, 7, 0, 0, 1)");
    // The south variant shares the flyer's plant on the third level.
    Sql("INSERT INTO vdz (vdzkavkeyi, vdzkdrkeyi, vdzstys, vdzspoi, vdznumi) VALUES (18900201, 7, 0, 0, 1)");
    Sql("INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (18900400, 18900201, 18900200, 2)");
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    PlaceholderSubstitute substitute(nullptr);
    substitute.SetText(W("$(CatalogVarLevel1)/$(CatalogVarLevel3)"));
    ZTWString text;
    const int32_t rc = substitute.SubstituteFor(flyer, text, nullptr, -1);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(S(text), "Flyer base/Flyer south");
}

TEST_F(ModFieldKindsTest, WithoutPageListsOrTheServiceThePageNameStaysAndTheVariantGroupIsEmpty) {
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    // Other editions keep no page names: the tokens stay as typed.
    EXPECT_EQ(Expanded(flyer, "$(PageFolio)|$(PageName)", nullptr, -1), "$(PageFolio)|$(PageName)");
    // Without the advertising-circle service the variant group is empty, never the token.
    EXPECT_EQ(Expanded(flyer, "[$(DocVarGroup)]", nullptr, -1), "[]");
}

// The Ambrisk edition, set before the login reads the central configuration.
class ModFieldKindsAmbriskTest : public ModFieldKindsTest {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("UPDATE cnf SET cnfvalc = 'Ambrisk' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        fields = std::make_unique<ModField>(factory);
    }
};

TEST_F(ModFieldKindsAmbriskTest, PageFolioAndPageNameAreThePagesTextsOfTheEditionsLists) {
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    ASSERT_EQ(CentralConfig(flyer->GetFactory()).IsCustomer(17), 1);
    flyer->SetPageText1(0, W("Cover"));
    flyer->SetPageText2(0, W("A1"));
    flyer->SetPageText1(2, W("Fruit"));
    flyer->SetPageText2(2, W("A3"));
    const int32_t three = 3;
    const struct {
        const int32_t *page;
        const char *text;
    } cases[] = {{nullptr, "A1|Cover"}, {&three, "A3|Fruit"}};
    for (const auto &c : cases)
        EXPECT_EQ(Expanded(flyer, "$(PageFolio)|$(PageName)", c.page, -1), c.text);
}

TEST_F(ModFieldKindsTest, AFolioWithoutPaginationNumberIsThePageInParentheses) {
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    Document *stand = nullptr;
    ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(7700001), proKeyObj(18901000, kVariant), nullptr,
                                                       &stand, 2, 63),
              0)
        << log.All();
    const auto folio = [&](Document *document) {
        FieldContext context;
        context.documentObject = document;
        context.docTemplate = document->GetTemplate();
        // Without a page item the page number is 0: the page base puts the field on the second
        // page of the document.
        FieldParam param(-2);
        param.kind = '7';
        param.field = 'A';
        EXPECT_EQ(fields->GetFTextNoPrep(PlhMark('7', 'A'), context, param), 0);
        return S(param.text);
    };
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    EXPECT_EQ(folio(flyer), "(2)");
    // An element document has no folio.
    EXPECT_EQ(folio(stand), "");
}

TEST_F(ModFieldKindsTest, VariantTypeFieldsReadTheVariableColumnsOfTheVariantsType) {
    // A variant type of the project type for the flyer's variant.
    Sql("INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc, kvtvf1c, kvtvf10c) VALUES (18901300, "
        "7700001, 0, 0, 'Flyer type', 'First', 'Tenth')");
    Sql("UPDATE kav SET kavkvtkeyi = 18901300 WHERE kavkeyi = 18900200");
    for (const char *column : {"kvtvf1c", "kvtvf10c"})
        Sql(std::string("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, "
                        "fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (7700001, 0, '") +
            column + "', 0, 'Type text', 1, 48, 40, 0, '', '', '')");
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    const struct {
        char field;
        int32_t rc;
        const char *text;
    } cases[] = {
        {'K', 0, "First"},
        {'T', 0, "Tenth"},
        // Not defined by the project type.
        {'L', VESKNGERR_PZH_EMPTY, ""},
    };
    for (const auto &c : cases) {
        std::string text;
        EXPECT_EQ(Value(flyer, flyer->GetTemplate(), 'F', c.field, text), c.rc) << c.field;
        EXPECT_EQ(text, c.text) << c.field;
    }
}

TEST(ModFieldNumberLists, PairsRunsAndAllJoined) {
    const std::vector<std::pair<ZTWString, int32_t>> sixNumbers = {{W("1"), 1}, {W("2"), 2}, {W("3"), 3},
                                                                   {W("5"), 5}, {W("6"), 6}, {W("9"), 9}};
    const struct {
        int joinAll;
        std::vector<std::pair<ZTWString, int32_t>> numbers;
        const char *text;
    } cases[] = {
        {0, sixNumbers, "1-3,5,6,9"},
        {0, {{W("4"), 4}, {W("7"), 7}}, "4+7"},
        {0, {{W("4"), 4}, {W("5"), 5}}, "4+5"},
        {0, {{W("4"), 4}, {W("5"), 5}, {W("6"), 6}}, "4-6"},
        {0, {{W("3"), 3}, {W("4"), 4}, {W("6"), 6}, {W("7"), 7}}, "3,4,6,7"},
        {0, {{W("C"), 3}}, "C"},
        {0, {}, ""},
        {1, sixNumbers, "1,2,3,5,6,9"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(S(ModField::JoinNumberList(W(","), W("-"), W("+"), c.joinAll, c.numbers)), c.text) << c.text;
}

} // namespace mod_field_kinds_test
