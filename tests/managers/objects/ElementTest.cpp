// The element business object on rows of the demo database: its edit state, the setters that
// mark it modified and drop exactly their cached field texts, the changes the element manager
// writes at once, and what it reaches through the managers: components and their bounds,
// links, image assignments, properties and its long text.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTStruct.h"
#include "base/core/value/ZTTagWriter.h"
#include "datamodel/komData.h"
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/Element.h"
#include "managers/objects/GenericProperty.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace element_test {

using demosession::S;
using demosession::W;
using testsupport::U;

// Evaluations made through the installed evaluator: "<field>@<context key>#<count>".
int g_evaluations = 0;

int32_t CountingEvaluator(ZTWString &text, void *, ZTObject *context, int32_t, const proKeyObj &element,
                          int32_t field) {
    ++g_evaluations;
    const std::string value = std::to_string(element.prokeyi) + ":" + std::to_string(field) + "@" +
                              std::to_string(context ? context->HashValue() : 0) + "#" + std::to_string(g_evaluations);
    text = W(value.c_str());
    return 0;
}

class ElementTest : public domaindoubles::DomainSession {
protected:
    testsupport::ScopedSlot<ElementFieldEvaluator> evaluatorSlot{ElementFieldEvaluatorSlot};
    void SetUp() override {
        DomainSession::SetUp();
        g_evaluations = 0;
        evaluatorSlot.Fill(CountingEvaluator);
    }

    Element &Roses() {
        Element *element = doubles->elements->FindElement(proKeyObj(2001, 100), 1);
        EXPECT_NE(element, nullptr);
        return *element;
    }
    // The components of the roses, as the component manager holds them once loaded.
    void LoadRoseComponents() {
        for (auto [komkeyi, kav] : {std::pair{3001, 100}, {3002, 0}, {3003, 100}, {3003, 101}})
            ASSERT_NE(doubles->components->FindComponent(komKeyObj(komkeyi, kav), 0), nullptr);
    }
    LComponent &Component(int32_t komkeyi, int32_t kav) {
        return *doubles->components->FindComponent(komKeyObj(komkeyi, kav), 1);
    }
};

TEST_F(ElementTest, EditStateThroughSettersDeletionAndStoring) {
    Element &roses = Roses();
    EXPECT_EQ(roses.GetState(), 1);
    EXPECT_EQ(roses.GetClassId(), 4508);
    EXPECT_EQ(roses.Clone(), nullptr);
    roses.SetNum(roses.GetNum());
    EXPECT_EQ(roses.GetState(), 1);
    roses.SetNum(4);
    EXPECT_EQ(roses.GetState(), 2);
    roses.SetDeleted(1);
    EXPECT_EQ(roses.GetState(), 5);
    roses.SetDeleted(0);
    EXPECT_EQ(roses.GetState(), 2);

    // Stored: both rows are the stored one and the element is unchanged.
    proData stored = roses.GetData();
    stored.probezc = W("Roses, stored");
    EXPECT_EQ(roses.ApplyStoredRow(stored), 1);
    EXPECT_EQ(S(roses.GetSavedData().probezc), "Roses, stored");

    // A new element stays new through setters and vanishes when deleted.
    Element fresh(doubles->model, stored);
    fresh.State().SetState(3);
    fresh.SetPageRange(4, 5);
    fresh.SetFlag20(1);
    EXPECT_EQ(fresh.GetState(), 3);
    EXPECT_EQ(fresh.GetFlag20(), 1);
    fresh.SetDeleted(1);
    EXPECT_EQ(fresh.GetState(), 0);
}

TEST_F(ElementTest, SettersDropExactlyTheirCachedFieldTexts) {
    Element &roses = Roses();
    ZTWString text;
    for (int32_t field : {11, 18, 20, 22, 24})
        ASSERT_EQ(roses.GetFieldTextPlain(text, nullptr, 0, field), 0);
    EXPECT_EQ(g_evaluations, 5);

    // The same 16.16 numbers: nothing changes, nothing is dropped.
    double width, height;
    roses.GetSize(width, height);
    EXPECT_EQ(roses.SetSize(width + 0.000001, height), 0);
    EXPECT_EQ(roses.GetState(), 1);
    roses.SetNum(9);
    for (int32_t field : {11, 22, 24})
        ZTDiscard(roses.GetFieldTextPlain(text, nullptr, 0, field),
                  "the test reads the text; the answer is not what it checks");
    EXPECT_EQ(g_evaluations, 5);
    ZTDiscard(roses.GetFieldTextPlain(text, nullptr, 0, 20),
              "the test reads the text; the answer is not what it checks");
    ZTDiscard(roses.GetFieldTextPlain(text, nullptr, 0, 18),
              "the test reads the text; the answer is not what it checks");
    EXPECT_EQ(g_evaluations, 7);

    // A whole new row drops everything.
    proData row = roses.GetData();
    row.proptys = 7;
    EXPECT_EQ(roses.SetData(row), 2);
    ZTDiscard(roses.GetFieldTextPlain(text, nullptr, 0, 11),
              "the test reads the text; the answer is not what it checks");
    EXPECT_EQ(g_evaluations, 8);
}

TEST_F(ElementTest, FieldTextsAreKeptPerContext) {
    Element &roses = Roses();
    ZTWString text;
    const proKeyObj first(1, 0), second(2, 0);
    ZTObject *a = const_cast<proKeyObj *>(&first);
    ZTObject *b = const_cast<proKeyObj *>(&second);
    ASSERT_EQ(roses.GetFieldText(text, nullptr, a, 0, 27), 0);
    EXPECT_EQ(S(text), "2001:27@1#1");
    ASSERT_EQ(roses.GetFieldText(text, nullptr, a, 0, 27), 0);
    EXPECT_EQ(S(text), "2001:27@1#1");
    // Another context evaluates again and replaces the text.
    ASSERT_EQ(roses.GetFieldText(text, nullptr, b, 0, 27), 0);
    EXPECT_EQ(S(text), "2001:27@2#2");
    ASSERT_EQ(roses.GetFieldTextPlain(text, nullptr, 0, 27), 0);
    EXPECT_EQ(S(text), "2001:27@2#2");
    ASSERT_EQ(roses.GetFieldText(text, nullptr, b, 0, 27), 0);
    EXPECT_EQ(g_evaluations, 2);
}

TEST_F(ElementTest, KindTwoHasNoPageNumber) {
    proData row = Roses().GetData();
    row.protyps = 2;
    row.propnrs = 0;
    row.proptys = 5;
    Element kindTwo(doubles->model, row);
    EXPECT_EQ(kindTwo.GetPty(), 2);
    kindTwo.SetPnr(0);
    EXPECT_EQ(kindTwo.GetState(), 1);
    row.protyps = 0;
    Element plain(doubles->model, row);
    EXPECT_EQ(plain.GetPty(), 5);
}

TEST_F(ElementTest, NameRasterFieldAndFreeFieldsGoToTheElementManager) {
    Element &roses = Roses();
    int32_t written = 0;
    EXPECT_EQ(roses.SetName(W("Roses"), nullptr, &written), 0);
    EXPECT_EQ(written, 0);
    EXPECT_TRUE(doubles->elements->updates.empty());

    ZTObjArr context;
    EXPECT_EQ(roses.SetName(W("Red roses"), &context, &written), 0);
    EXPECT_EQ(written, 1);
    ASSERT_EQ(doubles->elements->updates.size(), 1u);
    EXPECT_EQ(S(doubles->elements->updates[0]), "Red roses");
    EXPECT_EQ(doubles->elements->lastContext, &context);
    // The manager refreshes the element; until then its own row is as it was.
    EXPECT_EQ(S(roses.GetData().probezc), "Roses");

    written = 0;
    doubles->elements->updateError = 0xE0051;
    EXPECT_EQ(roses.SetFreeField(2, W("red"), nullptr, &written), 0xE0051);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(roses.SetFreeField(10, W("out of range"), nullptr, &written), 0);
    doubles->elements->updateError = 0;
    EXPECT_EQ(roses.SetRasterField(0), 0);
    EXPECT_EQ(doubles->elements->updates.size(), 2u);
    EXPECT_EQ(roses.SetRasterField(12), 0);
    EXPECT_EQ(doubles->elements->updates.size(), 3u);
}

TEST_F(ElementTest, LinkTextListsBothKeyListsWithoutSeparatorBetween) {
    Element &roses = Roses();
    ZTWString text;
    EXPECT_EQ(roses.GetLinkText(roses.GetKey(), text), 0);
    EXPECT_EQ(S(text), "");
    doubles->elements->firstLinks = {1, 2};
    doubles->elements->secondLinks = {3, 4};
    EXPECT_EQ(roses.GetLinkText(roses.GetKey(), text), 0);
    EXPECT_EQ(S(text), "1,2(3),(4)");
}

TEST_F(ElementTest, ImagesAreAssignedAsKeysOfTheElement) {
    Element &roses = Roses();
    EXPECT_EQ(roses.AssignImages(*std::make_unique<ZTKeyArr>()), 0);
    EXPECT_TRUE(doubles->elements->appended.empty());
    EXPECT_EQ(roses.AssignImage(4001), 0);
    ASSERT_EQ(doubles->elements->appended.size(), 1u);
    EXPECT_EQ(doubles->elements->appended[0], std::make_tuple(4001, 2001, int16_t(1)));
}

TEST_F(ElementTest, ComponentsOfTheElementTheirNamesAndFirstPage) {
    LoadRoseComponents();
    Element &roses = Roses();
    ZTObjArr keys;
    ASSERT_EQ(roses.LoadComponents(keys), 0);
    // The variant's own rows and the row valid for every variant; not the north row.
    EXPECT_EQ(keys.GetCount(), 3);
    LBArray2 names;
    ASSERT_EQ(roses.ListComponentNames(names), 0);
    EXPECT_EQ(names.GetCount(), 3);
    EXPECT_GE(names.FindText(W("Rose price tag")), 0);
    EXPECT_LT(names.FindText(W("Rose headline north")), 0);

    // Page 3 of the price tag and the element's first page 3; others on page 0.
    EXPECT_EQ(roses.GetFirstPageInDocument(1001), 3);
    EXPECT_EQ(roses.GetFirstPageInDocument(1000), 3);
    ZTDiscard(Component(3001, 100).SetPosition(0, 0, 2),
              "the test places the held component; the answer is not what it checks");
    ZTDiscard(Component(3003, 100).SetPosition(0, 0, 1),
              "the test places the held component; the answer is not what it checks");
    EXPECT_EQ(roses.GetFirstPageInDocument(1001), 4);
    // A deleted component is not the element's any more.
    Component(3002, 0).SetDeleted(1);
    ASSERT_EQ(roses.LoadComponents(keys), 0);
    EXPECT_EQ(keys.GetCount(), 2);
}

TEST_F(ElementTest, BoundsGrowOverThePlacedComponentsOnly) {
    LoadRoseComponents();
    Element &roses = Roses();
    double left = -1, top = -1, right = -1, bottom = -1;
    // Nothing placed: the rectangle stays, but components loaded.
    EXPECT_EQ(roses.GetComponentBounds(left, top, right, bottom, 0), 1);
    EXPECT_EQ(left, -1);
    // The price tag is placed but an unlinked slot until it gets its link.
    Component(3002, 0).SetKindOneUnlinked(0);
    EXPECT_EQ(roses.GetComponentBounds(left, top, right, bottom, 0), 1);
    EXPECT_EQ(std::vector<double>({left, top, right, bottom}), std::vector<double>({10, 20, 60, 45}));
    // A component taken out of its document counts with the kind-two flag only.
    LComponent &headline = Component(3003, 100);
    ZTDiscard(headline.SetPosition(5, 30, 3), "the test places the held component; the answer is not what it checks");
    ZTDiscard(headline.SetSize(10, 40), "the test sizes the held component; the answer is not what it checks");
    ZTDiscard(headline.SetDocument(1000, -1), "the test places the held component; the answer is not what it checks");
    ZTDiscard(headline.SetDocument(0, -1), "the test places the held component; the answer is not what it checks");
    EXPECT_EQ(roses.GetComponentBounds(left, top, right, bottom, 0), 1);
    EXPECT_EQ(left, 10);
    EXPECT_EQ(roses.GetComponentBounds(left, top, right, bottom, 1), 1);
    EXPECT_EQ(std::vector<double>({left, top, right, bottom}), std::vector<double>({5, 20, 60, 70}));
}

TEST_F(ElementTest, ComponentOfGivenPropertiesIsFoundByItsCopyCriteria) {
    LoadRoseComponents();
    Element &roses = Roses();
    komData row = Component(3003, 100).GetData();
    row.komkopi = 77;
    row.komkaci = 500;
    ZTDiscard(Component(3003, 100).SetData(row, 1), "the test sets the held row; the answer is not what it checks");
    EXPECT_EQ(roses.FindComponentKey(0, 500, 0, 0, 1, 0).komkeyi, 0);
    EXPECT_EQ(roses.FindComponentKey(77, 500, 0, 0, 1, 0).komkeyi, 3003);
    EXPECT_EQ(roses.FindComponentKey(77, 501, 0, 0, 1, 0).komkeyi, 0);
    EXPECT_EQ(roses.FindComponentKey(77, 501, 0, 0, 1, 1).komkeyi, 3003);
    EXPECT_EQ(roses.FindComponentKey(77, 500, 0, 3, 1, 0).komkeyi, 0);
    // The unlinked flag must differ from the component's slot test.
    EXPECT_EQ(roses.FindComponentKey(77, 500, 0, 0, 0, 0).komkeyi, 0);
}

TEST_F(ElementTest, PropertiesOfTheElementOnly) {
    Element &roses = Roses();
    pflData row;
    row.pflobjkeyi = 2001;
    row.pfltyps = 170;
    row.pflvarkeyi = 100;
    row.pflptykeyi = 8;
    row.pflfldc = W("red");
    ASSERT_EQ(roses.SetProperty(row), 0);
    GenericProperty *colour = roses.FindProperty(8);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->GetState(), 3);
    row.pflfldc = W("white");
    ASSERT_EQ(roses.SetProperty(row), 0);
    EXPECT_EQ(roses.FindProperty(8), colour);
    EXPECT_EQ(S(colour->GetValue()), "white");

    pflData other = row;
    other.pflptykeyi = 9;
    other.pflvarkeyi = 101;
    ASSERT_EQ(roses.SetProperty(other), 0);
    EXPECT_EQ(roses.FindProperty(9), nullptr);
    other.pflvarkeyi = 100;
    ASSERT_EQ(roses.SetProperty(other), 0);

    ZTKeyArr types;
    ASSERT_EQ(roses.ListPropertyKeys(types, 0), 0);
    EXPECT_EQ(types.GetCount(), 2);
    colour->State().SetState(1);
    colour->State().Deleted();
    ASSERT_EQ(roses.ListPropertyKeys(types, 0), 0);
    EXPECT_EQ(types.GetCount(), 1);
    ASSERT_EQ(roses.ListPropertyKeys(types, 1), 0);
    EXPECT_EQ(types.GetCount(), 2);
    roses.RemoveProperty(8);
    EXPECT_EQ(roses.FindProperty(8), nullptr);
}

TEST_F(ElementTest, LongTextIsWrittenAsABlobAndReadBack) {
    Element &roses = Roses();
    EXPECT_EQ(S(roses.GetLongText()), "");
    ASSERT_EQ(roses.SetLongText(W("Fresh roses from the garden")), 0);
    EXPECT_EQ(doubles->blobs->lastExists, 1);
    EXPECT_EQ(roses.GetState(), 2);
    EXPECT_EQ(S(roses.GetLongText()), "Fresh roses from the garden");
    // Content that is no stored object reads as an empty text.
    ZTBinary junk;
    junk.SetData("\x07\x01garbage", 9);
    doubles->blobs->loaded[{2001, 5, 100}] = junk;
    EXPECT_EQ(S(roses.GetLongText()), "");
}

// A long text of an older writer: one 8-bit member in the character set of its language.
class EightBitText : public ZTStruct {
public:
    explicit EightBitText(const char *bytes) : m_text(bytes) {}
    int32_t WriteValues(ZTTagWriter &writer) override { return writer.WriteString(0, m_text); }

private:
    ZTString m_text;
};

// The base variant of the roses in a Cyrillic variant type (character set 2) with its language.
class CyrillicVariantTest : public ElementTest {
protected:
    void BeforeLogin() override {
        Sql("INSERT INTO lan (lankeyi, lanbezc, lanlocc, laninac) VALUES (14500009, 'Russkij', 'ru_RU', '');"
            "UPDATE kvt SET kvtlankeyi = 14500009, kvtctrs = 2 WHERE kvtkeyi = 5;"
            "UPDATE kav SET kavkvtkeyi = 5 WHERE kavkeyi = 100;");
    }
    // The catalogue open, as a document of it has it.
    void SetUp() override {
        ElementTest::SetUp();
        if (!HasFatalFailure())
            ASSERT_EQ(ClientCatalogMgr(doubles->model).LoadCatalog(katKeyObj(10), nullptr), 0);
    }
    void Store(int32_t kavkeyi, const char *bytes) {
        ZTBinary binary;
        EightBitText record(bytes);
        ASSERT_EQ(WriteObjectToBlob(record, binary), 0);
        doubles->blobs->loaded[{2001, 5, kavkeyi}] = binary;
    }
};

TEST_F(CyrillicVariantTest, EightBitLongTextReadsInTheCharacterSetOfTheVariantsLanguage) {
    // Bytes C6 and E0 are Zhe and a in the Cyrillic set, AE and a grave in the Western one.
    Store(100, "\xC6\xE0 7");
    EXPECT_EQ(U(Roses().GetLongText()), u"\u0416\u0430 7");
    // The northern variant has no type and so no language: the Western set reads the same bytes.
    Store(101, "\xC6\xE0 7");
    Element *north = doubles->elements->FindElement(proKeyObj(2001, 101), 1);
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(U(north->GetLongText()), u"\u00C6\u00E0 7");
    // A text written now is wide and reads back whatever the set.
    ASSERT_EQ(Roses().SetLongText(W(u"\u0416\u00C6 new")), 0);
    EXPECT_EQ(U(Roses().GetLongText()), u"\u0416\u00C6 new");
}

TEST_F(ElementTest, RasterAreaOfASizeInRasterUnits) {
    EXPECT_EQ(doubles->elements->FindElement(proKeyObj(2003, 100), 0)->GetRasterArea(), 100.0 * 50.0 / 100);
    // A size not measured in raster units, and an element without size.
    EXPECT_EQ(doubles->elements->FindElement(proKeyObj(2004, 100), 0)->GetRasterArea(), 0);
    EXPECT_EQ(Roses().GetRasterArea(), 0);
}

TEST_F(ElementTest, WithoutManagersTheSubElementListIsEmpty) {
    Element detached(nullptr, Roses().GetData());
    EXPECT_EQ(detached.GetSubElementCount(0), 0);
    EXPECT_EQ(detached.IndexOfSubElement(proKeyObj(2000, 100), 0), -1);
    EXPECT_EQ(detached.GetSubElementKey(0, 0).prokeyi, 0);
    ZTObjArr keys;
    EXPECT_EQ(detached.LoadComponents(keys), VESKNGERR_MGR_NOT_AVAILABLE);
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_EQ(detached.GetCatalog(), nullptr);
    EXPECT_EQ(detached.GetRasterArea(), 0);
    EXPECT_EQ(S(detached.GetLongText()), "");
}

} // namespace element_test
