// The context of placeholder marks in a story of the flyer's stand: the element and component
// from the component mark at the position, the flash price's article read once, and the empty
// cases with their trace lines, on a copy of the demo database.
#include "app/contracts/FieldContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/PlhContextResolver.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/PlhMark.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxStory.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/fields/ModField.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace plh_context_resolver_test {

constexpr int32_t kTemplate = 7700001;
constexpr int32_t kVariant = 18900200;
constexpr int32_t kFruitStand = 18901000;
constexpr int32_t kPears = 18902002;
constexpr int32_t kComponent = 18905001;

const char *const kTracePrefix = "PlhContextResolver::GetFieldParam::VESKNGERR_PZH_EMPTY:";

class PlhContextResolverTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        fields = std::make_unique<ModField>(factory);
        ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kFruitStand, kVariant),
                                                           nullptr, &flyer, 2, 63),
                  0)
            << log.All();
        ASSERT_NE(flyer, nullptr);
        // "Name: " then the stand's text under its component mark.
        ASSERT_EQ(story.AppendText(ZTWString(u"Name: Fruit stand")), 0);
        KomMark component(kComponent, kFruitStand, kVariant);
        ASSERT_EQ(story.SetMark(6, 11, component), 0);
    }
    void TearDown() override {
        fields.reset();
        EditorSession::TearDown();
    }

    PlhContextResolver Resolver(int32_t trace) { return PlhContextResolver(factory, fields.get(), &log, trace); }

    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    std::unique_ptr<ModField> fields;
    Document *flyer = nullptr;
    IxStory story{1};
    const IxUIDRef pageItem{1, 101};
    const IxUIDRef storyHandle{1, 102};
};

TEST_F(PlhContextResolverTest, TheComponentMarkGivesTheElementAndItsFlashPriceArticle) {
    PlhContextResolver resolver = Resolver(0);
    resolver.SetDocument(IxUIDRef(), flyer, nullptr);
    resolver.SetTextContext(pageItem, IxUIDRef(), storyHandle, 8, &story);
    proKeyObj element;
    komKeyObj component;
    resolver.GetElementKey(element);
    resolver.GetComponentKey(component);
    EXPECT_EQ(element.prokeyi, kFruitStand);
    EXPECT_EQ(element.prokavkeyi, kVariant);
    EXPECT_EQ(component.komkeyi, kComponent);

    FieldParam param;
    ASSERT_EQ(resolver.GetFieldParam(PlhMark('0', 'C'), param), 0) << log.All();
    EXPECT_EQ(param.kind, '0');
    EXPECT_EQ(param.field, 'C');
    EXPECT_EQ(param.elementKey, kFruitStand);
    EXPECT_EQ(param.catalogVariantKey, kVariant);
    // The article fields take the article of the flash price, which is not the first one.
    ASSERT_EQ(resolver.GetFieldParam(PlhMark('1', 'C'), param), 0) << log.All();
    EXPECT_EQ(param.articleKey, kPears);
    EXPECT_EQ(param.priceNumber, 1);
    FieldContext context;
    context.documentObject = flyer;
    ASSERT_EQ(fields->PrepareFieldText(PlhMark('1', 'C'), context, param), 0) << log.All();
    EXPECT_EQ(demosession::S(param.text), "Williams pears");

    // Marks that carry their own article and price take those.
    PlhMark price('4', 'A');
    price.artkeyi = 18902001;
    price.prsnums = 2;
    ASSERT_EQ(resolver.GetFieldParam(price, param), 0) << log.All();
    EXPECT_EQ(param.elementKey, kFruitStand);
    EXPECT_EQ(param.articleKey, 18902001);
    EXPECT_EQ(param.priceNumber, 2);
}

TEST_F(PlhContextResolverTest, MovingOutOfTheComponentMarkLeavesNoElement) {
    PlhContextResolver resolver = Resolver(1);
    resolver.SetDocument(IxUIDRef(), flyer, nullptr);
    resolver.SetTextContext(pageItem, IxUIDRef(), storyHandle, 8, &story);
    resolver.SetTextContext(pageItem, IxUIDRef(), storyHandle, 2, &story);
    proKeyObj element;
    resolver.GetElementKey(element);
    EXPECT_EQ(element.prokeyi, 0);
    FieldParam param;
    EXPECT_EQ(resolver.GetFieldParam(PlhMark('1', 'C'), param), VESKNGERR_PZH_EMPTY);
    EXPECT_EQ(param.articleKey, 0);
    EXPECT_EQ(log.LinesWith(std::string(kTracePrefix) + "2").size(), 1u) << log.All();
    // Back inside, the element and its article come back.
    resolver.SetTextContext(pageItem, IxUIDRef(), storyHandle, 10, &story);
    ASSERT_EQ(resolver.GetFieldParam(PlhMark('1', 'C'), param), 0) << log.All();
    EXPECT_EQ(param.articleKey, kPears);
}

// Each empty case gives 0xE0003 and, with the trace on, the line with its number; with the trace
// off nothing is written.
TEST_F(PlhContextResolverTest, EmptyCasesAreTracedOnlyWithTheSwitchOn) {
    PlhMark variantEqualsCount('+', 'C');
    variantEqualsCount.progrp = 0; // the stand has no variants: index 0 is at the count
    const struct {
        PlhMark mark;
        bool inElement;
        int32_t number; // 0: no empty case
    } cases[] = {
        {PlhMark('0', 'C'), false, 1},
        {PlhMark('1', 'C'), false, 2},
        {PlhMark('#', '#'), true, 3},
        {variantEqualsCount, true, 5},
        {PlhMark('A', 'A'), false, 6},
        {PlhMark('3', '"'), false, 7},
        // The article number fields alone need an element.
        {PlhMark('3', 'A'), false, 0},
        {PlhMark('0', 'C'), true, 0},
    };
    for (int32_t trace : {1, 0}) {
        for (const auto &c : cases) {
            log.ClearLines();
            PlhContextResolver resolver = Resolver(trace);
            resolver.SetDocument(IxUIDRef(), flyer, nullptr);
            resolver.SetTextContext(pageItem, IxUIDRef(), storyHandle, c.inElement ? 8 : 2, &story);
            FieldParam param;
            const int32_t rc = resolver.GetFieldParam(c.mark, param);
            const std::string label = std::string(1, c.mark.plhtype) + c.mark.plhfield;
            if (c.number == 0) {
                EXPECT_EQ(rc, 0) << label << log.All();
                EXPECT_TRUE(log.LinesWith(kTracePrefix).empty()) << label << log.All();
                continue;
            }
            EXPECT_EQ(rc, VESKNGERR_PZH_EMPTY) << label;
            const auto lines = log.LinesWith(kTracePrefix);
            if (trace) {
                ASSERT_EQ(lines.size(), 1u) << label << log.All();
                EXPECT_EQ(lines[0].substr(lines[0].size() - 1), std::to_string(c.number)) << label;
            } else {
                EXPECT_TRUE(lines.empty()) << label << log.All();
            }
        }
    }
}

// The breakfast set's variants as stored: coffee beans, croissants, and the deleted old jam. A
// variant mark takes the variant at its index; the deleted one has no text (case 4) and keeps its
// place, so no later variant moves onto it; past the list there is none (case 5).
TEST_F(PlhContextResolverTest, AVariantMarkTakesTheStoredVariantAtItsIndex) {
    constexpr int32_t kBreakfastSet = 18901300, kCoffeeBeans = 18901301, kCroissants = 18901302;
    Document *breakfast = nullptr;
    ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kBreakfastSet, kVariant),
                                                       nullptr, &breakfast, 2, 63),
              0)
        << log.All();
    IxStory set{1};
    ASSERT_EQ(set.AppendText(ZTWString(u"Breakfast set")), 0);
    KomMark component(kComponent, kBreakfastSet, kVariant);
    ASSERT_EQ(set.SetMark(0, 13, component), 0);
    const struct {
        int16_t index;
        int32_t element;
        int32_t number; // 0: no empty case
    } cases[] = {
        {0, kCoffeeBeans, 0}, {1, kCroissants, 0}, {2, 0, 4}, {3, 0, 5}, {-1, 0, 5},
    };
    for (const auto &c : cases) {
        log.ClearLines();
        PlhContextResolver resolver = Resolver(1);
        resolver.SetDocument(IxUIDRef(), flyer, nullptr);
        resolver.SetTextContext(pageItem, IxUIDRef(), storyHandle, 4, &set);
        PlhMark mark('+', 'C');
        mark.progrp = c.index;
        FieldParam param;
        const int32_t rc = resolver.GetFieldParam(mark, param);
        const auto lines = log.LinesWith(kTracePrefix);
        if (c.number == 0) {
            EXPECT_EQ(rc, 0) << c.index << log.All();
            EXPECT_EQ(param.elementKey, c.element) << c.index;
            EXPECT_TRUE(lines.empty()) << c.index << log.All();
            continue;
        }
        EXPECT_EQ(rc, VESKNGERR_PZH_EMPTY) << c.index;
        ASSERT_EQ(lines.size(), 1u) << c.index << log.All();
        EXPECT_EQ(lines[0].substr(lines[0].size() - 1), std::to_string(c.number)) << c.index;
    }
}

// The template a template document's slug names, for the field definitions of its catalogue type.
DocTemplate *&SluggedTemplate() {
    static DocTemplate *shown = nullptr;
    return shown;
}
FrontDocumentRoutines TemplateDocumentRoutines() {
    FrontDocumentRoutines routines{};
    routines.loadVgbOfObject = [](DataModelFactory *, const IxUIDRef &) { return SluggedTemplate(); };
    return routines;
}

// A template document has no document object: a field that takes its values from the mark alone
// has no text there (case 8), one that the template shows by default has.
TEST_F(PlhContextResolverTest, WithoutADocumentObjectTheMarkOnlyFieldsAreEmpty) {
    ASSERT_NE(flyer->GetTemplate(), nullptr);
    SluggedTemplate() = flyer->GetTemplate();
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, TemplateDocumentRoutines()};
    const IxUIDRef templateDocument(1, 300);
    const struct {
        PlhMark mark;
        int32_t number;
    } cases[] = {{PlhMark('3', 'A'), 8}, {PlhMark('4', 'A'), 8}, {PlhMark('0', 'C'), 0}, {PlhMark('2', 'A'), 0}};
    for (const auto &c : cases) {
        log.ClearLines();
        PlhContextResolver resolver = Resolver(1);
        resolver.SetDocument(templateDocument, nullptr, flyer->GetTemplate());
        resolver.SetTextContext(pageItem, IxUIDRef(), storyHandle, 8, &story);
        FieldParam param;
        const int32_t rc = resolver.GetFieldParam(c.mark, param);
        const auto lines = log.LinesWith(kTracePrefix);
        const std::string label = std::string(1, c.mark.plhtype) + c.mark.plhfield;
        EXPECT_EQ(param.catalogVariantKey, 0) << label;
        if (c.number == 0) {
            EXPECT_EQ(rc, 0) << label << log.All();
            EXPECT_TRUE(lines.empty()) << label << log.All();
            continue;
        }
        EXPECT_EQ(rc, VESKNGERR_PZH_EMPTY) << label;
        ASSERT_EQ(lines.size(), 1u) << label << log.All();
        EXPECT_EQ(lines[0].substr(lines[0].size() - 1), "8") << label;
    }
}

TEST_F(PlhContextResolverTest, UnknownMarksAndImageMarks) {
    PlhContextResolver resolver = Resolver(1);
    FieldParam param;
    EXPECT_EQ(resolver.GetFieldParam(PlhMark('?', 'A'), param), VESKNGERR_PLH_STRUCT);
    // Without a document object the image mark still takes its key.
    PlhMark image('i', '_');
    image.ikey = 4711;
    ASSERT_EQ(resolver.GetFieldParam(image, param), 0) << log.All();
    EXPECT_EQ(param.imageKey, 4711);
    EXPECT_EQ(param.kind, 'i');
}

// The same document again keeps what the resolver found; another document starts afresh.
TEST_F(PlhContextResolverTest, SettingTheSameDocumentKeepsTheContext) {
    PlhContextResolver resolver = Resolver(0);
    const IxUIDRef document(1, 100);
    resolver.SetDocument(document, flyer, nullptr);
    resolver.SetTextContext(pageItem, IxUIDRef(), storyHandle, 8, &story);
    resolver.SetDocument(document, nullptr, nullptr);
    EXPECT_EQ(resolver.GetDocumentObject(), flyer);
    proKeyObj element;
    resolver.GetElementKey(element);
    EXPECT_EQ(element.prokeyi, kFruitStand);
    resolver.SetDocument(IxUIDRef(1, 200), flyer, nullptr);
    resolver.GetElementKey(element);
    EXPECT_EQ(element.prokeyi, 0);
}

// The field module's text of a mark over the resolver: the context of the position, the
// request and the prepared text in the output story.
TEST_F(PlhContextResolverTest, TheFieldTextOfAMarkFollowsItsPosition) {
    PlhContextResolver resolver = Resolver(0);
    resolver.SetDocument(IxUIDRef(), flyer, nullptr);
    resolver.SetTextContext(pageItem, IxUIDRef(), storyHandle, 8, &story);
    const struct {
        PlhMark mark;
        const char *text;
    } cases[] = {
        {PlhMark('0', 'C'), "Stand: Fruit stand"},
        {PlhMark('1', 'C'), "Williams pears"},
        {PlhMark('2', 'A'), "2,99"},
    };
    for (const auto &c : cases) {
        FieldParam param;
        IxStory output(1);
        ASSERT_EQ(fields->GetFText(resolver, IxUIDRef(), flyer, nullptr, pageItem, IxUIDRef(), storyHandle, 8, 17,
                                   c.mark, param, output),
                  0)
            << c.mark.plhtype << c.mark.plhfield << log.All();
        EXPECT_EQ(demosession::S(output.GetText()), c.text);
    }
    FieldParam param;
    IxStory output(1);
    EXPECT_EQ(fields->GetFText(resolver, IxUIDRef(), flyer, nullptr, pageItem, IxUIDRef(), storyHandle, 8, 17,
                               PlhMark('?', 'A'), param, output),
              VESKNGERR_PLH_STRUCT);
    EXPECT_EQ(demosession::S(output.GetText()), "");
}

// An attribute list of the stand's document for an article that does not load, or for one that
// carries no attribute, puts no text into the story and is no error.
TEST_F(PlhContextResolverTest, AnAttributeListWithoutAttributesStaysEmpty) {
    PlhContextResolver resolver = Resolver(0);
    resolver.SetDocument(IxUIDRef(), flyer, nullptr);
    resolver.SetTextContext(pageItem, IxUIDRef(), storyHandle, 8, &story);
    constexpr int32_t kCoxApples = 18902001;
    for (const int32_t article : {18909999, kCoxApples}) {
        PlhMark mark('l', 'A');
        mark.artkeyi = article;
        FieldParam param;
        IxStory output(1);
        EXPECT_EQ(fields->GetFText(resolver, IxUIDRef(), flyer, nullptr, pageItem, IxUIDRef(), storyHandle, 8, 17, mark,
                                   param, output),
                  0)
            << article << log.All();
        EXPECT_EQ(output.GetLength(), 0) << article;
    }
}

} // namespace plh_context_resolver_test
