// The placeholders of a host document of the headless host with the document slug of the
// "Weekly flyer": a text frame on its first page whose story holds the stand's text under its
// component mark and placeholder marks put by the mark command, each mark's text computed by the
// field module at its position, worked out by hand from the demo rows; and a table in the story
// whose numeric column shows one number of decimals in every cell.
#include "app/contracts/FieldContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/PlhContextResolver.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/VgbSlug.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/IxStoryInImpl.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "interchange/aic/objects/InXMLInterchange.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxInlineObjFactory.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxTabObj.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxOverflowSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "ix/utils/IxTableUtils.h"
#include "managers/config/FieldParam.h"
#include "managers/domain/common/DocumentStores.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentVariant.h"
#include "managers/objects/plhData.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/impl/IDocumentFileMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/config/FieldValueSource.h"
#include "datamodel/pavData.h"
#include "managers/impl/ITableFieldColorMgr.h"
#include "managers/values/TableFieldColor.h"
#include "modules/fields/CmdUpdateFields.h"
#include "modules/fields/FieldEvaluator.h"
#include "modules/fields/FieldUpdateCounts.h"
#include "modules/fields/ModField.h"
#include "modules/fields/CmdFeaturePoints.h"
#include "managers/impl/IComponentRightsMgr.h"
#include "host/core/InUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/values/text/IxStyleInImpl.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStyle.h"
#include "modules/fields/ModFeaturePoint.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/KypSlug.h"
#include "ix/storage/IxBldSlug.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "host/core/InBoxScanerRoutines.h"
#include "ix/objects/IxBoxScaner.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "ix/core/IxAlert.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/impl/IDocumentRightsMgr.h"
#include "modules/export/ModExportUI.h"
#include "app/core/AppTxtHand.h"
#include "base/core/misc/ZTTextHandler.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/modules/fields/FieldTestTexts.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/CachedWeeklyFlyer.h"
#include "tests/support/DemoSession.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/WindowsPath.h"

#include <fstream>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace field_text_host_test {

// "Weekly flyer": document, document variant, variant file, catalogue variant.
constexpr int32_t kDok = 18900400, kDva = 18900500, kDvf = 18900600, kVariant = 18900200;
constexpr int32_t kTemplate = 7700001;
constexpr int32_t kFruitStand = 18901000, kAppleCrate = 18901001;
constexpr int32_t kCoxApples = 18902001, kPears = 18902002, kBoskoop = 18902003;
constexpr int32_t kStandComponent = 18905001;
constexpr int32_t kColour = 7700030;

// A placeholder of the story: its mark and the text worked out by hand.
struct Field {
    PlhMark mark;
    const char *text;
};

PlhMark Mark(char kind, char field, int32_t article = 0, int32_t attributeType = 0) {
    PlhMark mark(kind, field);
    mark.artkeyi = article;
    mark.ftykeyi = attributeType;
    return mark;
}

std::string Code(const PlhMark &mark) {
    return std::string(1, mark.plhtype) + mark.plhfield + " " + std::to_string(mark.artkeyi);
}

class FieldTextHostTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        EditorSession::SetUp();
    }
    void TearDown() override {
        fields.reset();
        for (const int32_t element : loadedElements)
            ZTDiscard(DocumentMgr(factory).UnloadElementDocument(proKeyObj(element, kVariant)),
                      "the session ends next");
        EditorSession::TearDown();
    }

    // After the test's changes to the rows: the module with its settings, the stands with their
    // articles and the template in the session, and the flyer as the documents module holds an
    // open one (its load asks the document services, which this session does not run).
    void Start() {
        fields = std::make_unique<ModField>(factory);
        ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
        for (const int32_t element : {kFruitStand, kAppleCrate}) {
            Document *stand = nullptr;
            ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(element, kVariant),
                                                               nullptr, &stand, 2, 63),
                      0)
                << log.All();
            loadedElements.push_back(element);
        }
        ASSERT_NO_FATAL_FAILURE(
            demosession::OpenCachedWeeklyFlyer(ObjectModel(), factory, u"Weekly flyer layout", flyer, flyerLastPage));
        ASSERT_NE(DocumentMgr(factory).FindVariantFile(dvfKeyObj(kDvf)), nullptr);
        ASSERT_NE(flyer->GetVariant(), nullptr);
        ASSERT_EQ(flyer->GetVgbKey().vgbkeyi, kTemplate);
        ASSERT_NE(flyer->GetTemplate(), nullptr);
        // The host document of the flyer: its document slug, a text frame on its first page.
        db = driver.NewDocument("weekly-flyer");
        ASSERT_NE(db, nullptr);
        document = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
        DokSlug slug(kDok, kDva, kDvf, kVariant, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(document, slug), 0);
        frame = driver.TextFrame(db, driver.LayerOf(db), PMRect(36, 36, 500, 700));
        ASSERT_NE(frame, kInvalidUID);
        storyUid = driver.StoryOf(db, frame);
    }

    IxUIDRef Ref(UID uid) const { return UIDRefToIxUIDRef(UIDRef(db, uid)); }
    IxUIDRef Story() const { return Ref(storyUid); }

    // The fields one after the other, four characters each with a blank between, under the
    // stand's component mark; the start of each.
    std::vector<int32_t> Write(const std::vector<Field> &list) {
        std::u16string text;
        std::vector<int32_t> starts;
        for (size_t i = 0; i < list.size(); ++i) {
            starts.push_back(static_cast<int32_t>(text.size()));
            text += u"xxxx ";
        }
        EXPECT_TRUE(driver.SetStoryText(db, storyUid, text));
        KomMark component(kStandComponent, kFruitStand, kVariant, 1);
        EXPECT_EQ(IxMarkTextUtils::CreateMark(Story(), 0, static_cast<int32_t>(text.size()), component), 0);
        for (size_t i = 0; i < list.size(); ++i) {
            PlhMark mark = list[i].mark;
            EXPECT_EQ(IxMarkTextUtils::CreateMark(Story(), starts[i], 4, mark), 0) << Code(list[i].mark);
        }
        return starts;
    }

    // The text the module gives for the placeholder mark found at the position of the story.
    int32_t TextAt(const IxUIDRef &story, int32_t position, std::string &text, int32_t trace = 0) {
        PlhMark mark;
        int32_t start = 0, end = 0;
        EXPECT_EQ(IxMarkTextUtils::GetMarkAt(story, position, start, end, mark), 1) << position;
        // The caller's database document is the one the host document's slug names.
        Document *dbDocument = GetDocDbContext(factory, document);
        EXPECT_EQ(dbDocument, flyer);
        PlhContextResolver resolver(factory, fields.get(), &log, trace);
        FieldParam param;
        IxStory output(1);
        const int32_t rc = fields->GetFText(resolver, document, dbDocument, nullptr, Ref(frame), IxUIDRef(), story,
                                            start, end, mark, param, output);
        text = demosession::S(output.GetText());
        return rc;
    }

    void ExpectTexts(const std::vector<Field> &list) {
        const std::vector<int32_t> starts = Write(list);
        for (size_t i = 0; i < list.size(); ++i) {
            std::string text;
            EXPECT_EQ(TextAt(Story(), starts[i] + 1, text), 0) << Code(list[i].mark) << log.All();
            EXPECT_EQ(text, list[i].text) << Code(list[i].mark);
        }
    }

    testsupport::HostDriver driver;
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, IxCmdUtilsHostProcess};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> docs{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> textUtils{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> storyValues{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, CommonUiDocumentRoutines};
    hosttest::HostSlots hostSlots;
    std::unique_ptr<ModField> fields;
    std::vector<int32_t> loadedElements;
    int32_t flyerLastPage = 4;
    Document *flyer = nullptr;
    IDataBase *db = nullptr;
    IxUIDRef document;
    UID frame = kInvalidUID, storyUid = kInvalidUID;
};

TEST_F(FieldTextHostTest, TheFlyersPlaceholdersShowTheDemoRowsInTheTemplatesForms) {
    Start();
    if (HasFatalFailure())
        return;
    ExpectTexts({
        {Mark('0', 'C'), "Stand: Fruit stand"},
        {Mark('0', 'K'), "Mon to Sat 7-13"},
        // The article fields show the article of the flash price, which is not the first one.
        {Mark('1', 'C'), "Williams pears"},
        {Mark('1', 'B'), "No. 4712"},
        {Mark('3', 'B', kCoxApples), "4711"},
        {Mark('2', 'A'), "2,99"},
        {Mark('2', 'B'), "2"},
        {Mark('2', 'C'), "99"},
        {Mark('2', 'K'), "0,25"},
        // The sum over the pears' prices 299 and 450.
        {Mark('1', 'K'), "7,49"},
        {Mark('A', 'A', 0, kColour), "green"},
        {Mark('B', 'A', kBoskoop, kColour), "red"},
        {Mark('a', 'A', 0, kColour), "Colour"},
    });
}

// The export file name of a page item takes the side of the item's page: a two-page flyer's frame
// on its first page, a right page in the host, names the right side without a page number.
TEST_F(FieldTextHostTest, TheExportFileNameOfAPageItemTakesItsPagesSide) {
    // The side's words are the application's texts.
    FieldTestTexts texts;
    ASSERT_EQ(texts.loaded, 0);
    flyerLastPage = 2;
    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Placeholder', 'ExportFileNamePattern', "
        "'side_$(LeftRightPage)')");
    Start();
    if (HasFatalFailure())
        return;
    IxLayObjInfo info;
    ASSERT_EQ(IxLayObjUtils::GetItemLayObjInfo(Ref(frame), info), 0);
    ASSERT_TRUE(info.HasPagePos()) << "the host's first page is a right page";
    EXPECT_EQ(demosession::S(fields->ExpandExportFileName(document, Ref(frame), 0)), "side_ri");
    EXPECT_EQ(demosession::S(fields->ExpandExportFileName(document, IxUIDRef(), 0)), "side_");
}

TEST_F(FieldTextHostTest, AnotherVariantTypeShowsPricesInItsOwnForm) {
    Sql("UPDATE kav SET kavkvtkeyi = 5 WHERE kavkeyi = 18900200");
    Start();
    if (HasFatalFailure())
        return;
    ExpectTexts({
        {Mark('2', 'A'), "2.99"},
        {Mark('2', 'K'), "0.25"},
        {Mark('1', 'K'), "7.49"},
    });
}

// An unknown field names no field at all; a field whose object is missing is empty, and the
// resolver says which case it was when the trace is on.
TEST_F(FieldTextHostTest, AnUnknownFieldIsAnErrorAndAMissingObjectGivesNoText) {
    Start();
    if (HasFatalFailure())
        return;
    const std::vector<int32_t> starts = Write({{Mark('3', 'C', 18909999), ""}, {Mark('B', 'A', kPears, 19109999), ""}});
    std::string text = "untouched";
    EXPECT_EQ(TextAt(Story(), starts[0] + 1, text), VESKNGERR_PZH_EMPTY);
    EXPECT_EQ(text, "");
    EXPECT_EQ(TextAt(Story(), starts[1] + 1, text), VESKNGERR_PZH_EMPTY);
    EXPECT_EQ(text, "");
    // A mark whose kind and field name no field: no mark command stores it, a caller may still
    // hand it over.
    PlhContextResolver resolver(factory, fields.get(), &log, 0);
    FieldParam param;
    IxStory output(1);
    EXPECT_EQ(fields->GetFText(resolver, document, flyer, nullptr, Ref(frame), IxUIDRef(), Story(), starts[0],
                               starts[0] + 4, PlhMark('?', 'A'), param, output),
              VESKNGERR_PLH_STRUCT);
    EXPECT_EQ(demosession::S(output.GetText()), "");
    // In a frame outside the stand's component the article has no element to come from.
    const UID other = driver.TextFrame(db, driver.LayerOf(db), PMRect(36, 720, 500, 760));
    const UID plain = driver.StoryOf(db, other);
    ASSERT_TRUE(driver.SetStoryText(db, plain, u"xxxx plain"));
    PlhMark name('1', 'C');
    ASSERT_EQ(IxMarkTextUtils::CreateMark(Ref(plain), 0, 4, name), 0);
    log.ClearLines();
    EXPECT_EQ(TextAt(Ref(plain), 1, text, 1), VESKNGERR_PZH_EMPTY);
    EXPECT_EQ(log.Count("PlhContextResolver::GetFieldParam::VESKNGERR_PZH_EMPTY:2"), 1) << log.All();
}

// The flyer (catalogue type "Market hall") and a template document of the A4 flyer (another
// catalogue type) in one session: a field's definition is each type's own, whichever document
// asked first.
TEST_F(FieldTextHostTest, TwoDocumentsOfDifferentCatalogueTypesEachGetTheirOwnDefinitions) {
    Start();
    if (HasFatalFailure())
        return;
    IDataBase *otherDb = driver.NewDocument("flyer-a4-template");
    ASSERT_NE(otherDb, nullptr);
    const IxUIDRef other = UIDRefToIxUIDRef(UIDRef(otherDb, otherDb->GetRootUID()));
    VgbSlug slug(20, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(other, slug), 0);
    const uint64_t identity = MakePlhFieldId('B', 'L', kColour);
    plhData *market = nullptr, *a4 = nullptr, *again = nullptr;
    ASSERT_EQ(fields->GetFieldDef(document, identity, market), 0) << log.All();
    ASSERT_EQ(fields->GetFieldDef(other, identity, a4), 0) << log.All();
    ASSERT_NE(market, nullptr);
    ASSERT_NE(a4, nullptr);
    EXPECT_NE(market, a4);
    // Each is kept under the catalogue type of its document: the flyer's "Market hall", the A4
    // template's type 1.
    EXPECT_EQ(fields->GetDefinitions().Find(7700001, identity), market);
    EXPECT_EQ(fields->GetDefinitions().Find(1, identity), a4);
    ASSERT_EQ(fields->GetFieldDef(document, identity, again), 0);
    EXPECT_EQ(again, market);
}

// The attribute list of the flash-price article (the pears): each of the article's attribute
// fields in the list's order with its text under a mark of its own, between the prefix and the
// postfix that the template's placeholder settings give the list.
TEST_F(FieldTextHostTest, AnAttributeListShowsEachFieldUnderItsOwnMarkWithTheTemplatesPrefixAndPostfix) {
    Sql("INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES (" +
        std::to_string(kTemplate) + ", 0, 'LA', '', '* ', '; ', '')");
    Start();
    if (HasFatalFailure())
        return;
    const std::vector<int32_t> starts = Write({{Mark('L', 'A'), ""}});
    PlhMark list;
    int32_t start = 0, end = 0;
    ASSERT_EQ(IxMarkTextUtils::GetMarkAt(Story(), starts[0] + 1, start, end, list), 1);
    PlhContextResolver resolver(factory, fields.get(), &log, 0);
    FieldParam param;
    IxStory output(1);
    ASSERT_EQ(fields->GetFText(resolver, document, flyer, flyer->GetTemplate(), Ref(frame), IxUIDRef(), Story(), start,
                               end, list, param, output),
              0)
        << log.All();
    std::string entries;
    for (int32_t position = 0;;) {
        PlhMark entry;
        int32_t at = 0, length = 0;
        if (output.FindNextMark(position, at, length, entry) != 1 || at < position)
            break;
        entries += Code(entry) + "/" + std::to_string(entry.ftykeyi) + "=" +
                   demosession::S(output.GetText().Mid(at, length)) + " ";
        position = at + length;
    }
    // The colour's value and its name, then its sub-value L, which is empty and shows the empty
    // text, and that sub-value's name.
    EXPECT_EQ(demosession::S(output.GetText()), "* green; * Colour; * -; * Shade; ");
    EXPECT_EQ(entries, "AA 0/7700030=green aA 0/7700030=Colour AL 0/7700030=- aL 0/7700030=Shade ");
}

// With UseTemplateForEmpty an empty value shows the template's text of its placeholder code: a
// fixed article's attribute field finds it under the code of its context kind and attribute type.
TEST_F(FieldTextHostTest, AnEmptyValueShowsTheTemplatesTextOfItsPlaceholderCode) {
    Sql("UPDATE cnf SET cnfvalc = '1' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Placeholder' AND "
        "cnftagc = 'UseTemplateForEmpty'");
    Sql("INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES (" +
        std::to_string(kTemplate) + ", 0, 'AL" + std::to_string(kColour) + "', 'no shade', '', '', '')");
    Start();
    if (HasFatalFailure())
        return;
    ExpectTexts({
        {Mark('A', 'L', 0, kColour), "no shade"},
        {Mark('B', 'L', kPears, kColour), "no shade"},
        {Mark('A', 'A', 0, kColour), "green"},
    });
}

// A template document of the flyer's template, without a database document: the samples.
TEST_F(FieldTextHostTest, ATemplateDocumentShowsTheSamples) {
    Start();
    if (HasFatalFailure())
        return;
    IDataBase *templateDb = driver.NewDocument("price-flyer-template");
    ASSERT_NE(templateDb, nullptr);
    const IxUIDRef templateDocument = UIDRefToIxUIDRef(UIDRef(templateDb, templateDb->GetRootUID()));
    VgbSlug slug(kTemplate, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(templateDocument, slug), 0);
    DocTemplate *docTemplate = FrontDocumentRoutinesSlot.Get().loadVgbOfObject(factory, templateDocument);
    ASSERT_NE(docTemplate, nullptr);
    const UID templateFrame = driver.TextFrame(templateDb, driver.LayerOf(templateDb), PMRect(36, 36, 500, 700));
    const IxUIDRef templateStory = UIDRefToIxUIDRef(UIDRef(templateDb, driver.StoryOf(templateDb, templateFrame)));
    const Field samples[] = {
        {Mark('0', 'C'), "Element name"},       {Mark('1', 'C'), "Article name"},
        {Mark('1', 'B'), "674 889 4"},          {Mark('2', 'A'), "129,99"},
        {Mark('A', 'A', 0, kColour), "Colour"}, {Mark('A', 'L', 0, kColour), "Colour_Shade"},
    };
    for (const Field &sample : samples) {
        PlhContextResolver resolver(factory, fields.get(), &log, 0);
        FieldParam param;
        IxStory output(1);
        EXPECT_EQ(fields->GetFText(resolver, templateDocument, nullptr, docTemplate,
                                   UIDRefToIxUIDRef(UIDRef(templateDb, templateFrame)), IxUIDRef(), templateStory, 0, 0,
                                   sample.mark, param, output),
                  0)
            << Code(sample.mark) << log.All();
        EXPECT_EQ(demosession::S(output.GetText()), sample.text) << Code(sample.mark);
    }
}

// With CharUppercase a field in a frame of a component template that capitalises word by word
// starts every word with a capital; in another template's frame only a sentence start counts.
TEST_F(FieldTextHostTest, AComponentTemplateCanCapitaliseEveryWordOfAField) {
    Sql("UPDATE cnf SET cnfvalc = '1' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Placeholder' AND cnftagc = "
        "'CharUppercase'");
    for (const char *row : {"7700190, 0, 64", "7700191, 0, 0"})
        Sql(std::string("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypflgi, kypvgbkeyi, kyptyps, kypbezc) VALUES (") + row +
            ", " + std::to_string(kTemplate) + ", 1, 'Box')");
    Start();
    if (HasFatalFailure())
        return;
    IDataBase *templateDb = driver.NewDocument("price-flyer-template");
    ASSERT_NE(templateDb, nullptr);
    const IxUIDRef templateDocument = UIDRefToIxUIDRef(UIDRef(templateDb, templateDb->GetRootUID()));
    VgbSlug vgb(kTemplate, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(templateDocument, vgb), 0);
    DocTemplate *docTemplate = FrontDocumentRoutinesSlot.Get().loadVgbOfObject(factory, templateDocument);
    ASSERT_NE(docTemplate, nullptr);
    const struct {
        int32_t componentTemplate;
        int32_t position;
        const char *text;
    } cases[] = {
        {7700190, 5, "Article Name"},
        {7700190, 0, "Article Name"},
        {7700191, 5, "Article name"},
        {0, 5, "Article name"},
    };
    for (const auto &c : cases) {
        const UID frameUid = driver.TextFrame(templateDb, driver.LayerOf(templateDb), PMRect(36, 36, 500, 700));
        const IxUIDRef templateFrame = UIDRefToIxUIDRef(UIDRef(templateDb, frameUid));
        if (c.componentTemplate) {
            KypSlug slug(c.componentTemplate, 1);
            ASSERT_EQ(InSlugUtils::WriteSlug(templateFrame, slug), 0);
        }
        const UID storyOfFrame = driver.StoryOf(templateDb, frameUid);
        EXPECT_TRUE(driver.SetStoryText(templateDb, storyOfFrame, u"xxxx xxxx "));
        PlhContextResolver resolver(factory, fields.get(), &log, 0);
        FieldParam param;
        IxStory output(1);
        EXPECT_EQ(fields->GetFText(resolver, templateDocument, nullptr, docTemplate, templateFrame, IxUIDRef(),
                                   UIDRefToIxUIDRef(UIDRef(templateDb, storyOfFrame)), c.position, c.position,
                                   Mark('1', 'C'), param, output),
                  0)
            << log.All();
        EXPECT_EQ(demosession::S(output.GetText()), c.text) << c.componentTemplate << " at " << c.position;
    }
}

// The image an image placeholder shows is the one image of the page items that belong with its
// frame: in the flyer those of its placed component, in a template document those of its
// component template; two different images there leave it to the frame itself, which has none.
TEST_F(FieldTextHostTest, AnImagePlaceholderShowsTheOneImageOfItsComponentOrComponentTemplate) {
    Start();
    if (HasFatalFailure())
        return;
    IDataBase *templateDb = driver.NewDocument("price-flyer-template");
    ASSERT_NE(templateDb, nullptr);
    const IxUIDRef templateDocument = UIDRefToIxUIDRef(UIDRef(templateDb, templateDb->GetRootUID()));
    VgbSlug vgb(kTemplate, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(templateDocument, vgb), 0);
    DocTemplate *docTemplate = FrontDocumentRoutinesSlot.Get().loadVgbOfObject(factory, templateDocument);
    ASSERT_NE(docTemplate, nullptr);
    PlhMark mark('I', '_');
    mark.iextkey = 7200301;
    struct Item {
        int32_t group, image;
    };
    // The frame's group, then the other items: (group, image key).
    const struct {
        std::vector<Item> others;
        int32_t image;
    } cases[] = {
        {{{1, 4101}, {2, 4102}}, 4101},
        {{{1, 4101}, {1, 4101}, {2, 4102}}, 4101},
        {{{1, 4101}, {1, 4103}}, 0},
        {{{2, 4102}}, 0},
    };
    for (const bool data : {true, false}) {
        for (const auto &c : cases) {
            IDataBase *target = data ? db : templateDb;
            const IxUIDRef hostDocument = data ? document : templateDocument;
            const UID layer = driver.LayerOf(target);
            const auto belong = [&](UID item, int32_t group) {
                const IxUIDRef ref = UIDRefToIxUIDRef(UIDRef(target, item));
                // Each case has groups of its own.
                const int32_t key = group * 1000 + static_cast<int32_t>(&c - cases);
                if (data) {
                    KomSlug slug(key, kFruitStand, kVariant, 0, 1, 1);
                    ASSERT_EQ(InSlugUtils::WriteSlug(ref, slug), 0);
                } else {
                    KypSlug slug(key, 1);
                    ASSERT_EQ(InSlugUtils::WriteSlug(ref, slug), 0);
                }
            };
            const UID textFrame = driver.TextFrame(target, layer, PMRect(36, 36, 200, 100));
            belong(textFrame, 1);
            for (const Item &other : c.others) {
                const UID image = driver.Frame(target, layer, PMRect(220, 36, 300, 100));
                belong(image, other.group);
                IxBldSlug shown(other.image);
                ASSERT_EQ(InSlugUtils::WriteSlug(UIDRefToIxUIDRef(UIDRef(target, image)), shown), 0);
            }
            PlhContextResolver resolver(factory, fields.get(), &log, 0);
            resolver.SetDocument(hostDocument, data ? flyer : nullptr, data ? flyer->GetTemplate() : docTemplate);
            resolver.SetTextContext(UIDRefToIxUIDRef(UIDRef(target, textFrame)), IxUIDRef(),
                                    UIDRefToIxUIDRef(UIDRef(target, driver.StoryOf(target, textFrame))), 0, nullptr);
            FieldParam param;
            EXPECT_EQ(resolver.GetFieldParam(mark, param), 0) << data << log.All();
            EXPECT_EQ(param.imageKey, c.image) << data << " case " << (&c - cases);
        }
    }
}

// A value that carries styling keeps it in the output story; one that carries a placeholder mark
// in the interchange form gives its text and no mark.
class FieldTextHostStyleTest : public FieldTextHostTest {
protected:
    static std::string SqlText(const ZTWString &value) {
        std::string text = demosession::S(value), quoted;
        for (const char c : text) {
            quoted += c;
            if (c == '\'')
                quoted += c;
        }
        return quoted;
    }
    testsupport::ScopedSlot<IxImplFamily<IIxTabObj>> tables{IxTabObjHostSlot, IxTabObjInImplFamily};
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> inlineTables{IxTabObjInImplInlineSlot,
                                                                       IxTabObjInImplInlineRoutines};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> inlineLayObjs{IxLayObjInImplInlineSlot,
                                                                        IxLayObjInImplInlineRoutines};
    testsupport::ScopedSlot<IxInterchangeRoutines> routines{IxHostInterchangeSlot, InXMLInterchangeRoutines};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
};

TEST_F(FieldTextHostStyleTest, AStyledValueKeepsItsStyleAndAMarkedValueGivesNoMark) {
    // The opening hours with "Mon" in bold.
    IxStory styled(1);
    ASSERT_EQ(styled.AppendText(ZTWString(u"Mon to Sat")), 0);
    ASSERT_EQ(styled.SetFontFace(0, 3, ZTWString(u"Bold")), 0);
    ZTWString styledValue;
    ASSERT_EQ(StoryToXMLText(styled, styledValue, 0, 0, 1), 0);
    // The crate's name carrying a placeholder mark with a foreign article.
    IxStory marked(1);
    ASSERT_EQ(marked.AppendText(ZTWString(u"Crate")), 0);
    PlhMark planted('1', 'C');
    planted.artkeyi = 4711;
    ASSERT_EQ(planted.Write(), 0);
    ASSERT_EQ(marked.SetMark(0, 5, planted), 0);
    ZTWString markedValue;
    ASSERT_EQ(StoryToXMLText(marked, markedValue, 0, 0, 1), 0);
    ASSERT_NE(demosession::S(markedValue).find("aic:beginmark"), std::string::npos) << demosession::S(markedValue);
    Sql("UPDATE pro SET provf1c = '" + SqlText(styledValue) + "' WHERE prokeyi = 18901000");
    Sql("UPDATE art SET artbezc = '" + SqlText(markedValue) + "' WHERE artkeyi = 18902002");
    Start();
    if (HasFatalFailure())
        return;
    const std::vector<int32_t> starts = Write({{Mark('0', 'K'), ""}, {Mark('1', 'C'), ""}});
    for (const int32_t start : starts) {
        PlhMark mark;
        int32_t from = 0, to = 0;
        ASSERT_EQ(IxMarkTextUtils::GetMarkAt(Story(), start + 1, from, to, mark), 1);
        PlhContextResolver resolver(factory, fields.get(), &log, 0);
        FieldParam param;
        IxStory output(1);
        ASSERT_EQ(fields->GetFText(resolver, document, flyer, nullptr, Ref(frame), IxUIDRef(), Story(), from, to, mark,
                                   param, output),
                  0)
            << log.All();
        PlhMark found;
        int32_t at = 0, length = 0;
        EXPECT_EQ(output.FindNextMark(0, at, length, found), 0) << "no mark comes with the value";
        if (start == starts[0]) {
            EXPECT_EQ(demosession::S(output.GetText()), "Mon to Sat");
            EXPECT_EQ(demosession::S(output.GetFontFace(1)), "Bold");
            EXPECT_NE(demosession::S(output.GetFontFace(5)), "Bold");
        } else {
            EXPECT_EQ(demosession::S(output.GetText()), "Crate");
        }
    }
}

// A generated table of the stand's articles: a weight column of numbers and a column of the
// stand's opening hours. With TrimDecimals on, the numbers of the column show as many decimals as
// the most precise one needs; a column holding a text is never cut, nor is a number outside the
// table.
class FieldTextHostTableTest : public FieldTextHostTest {
protected:
    void Rows(const char *separators) {
        Sql("UPDATE cnf SET cnfvalc = '1' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Placeholder' AND "
            "cnftagc = 'TrimDecimals'");
        Sql(std::string("UPDATE kav SET kavkvtkeyi = ") + separators + " WHERE kavkeyi = 18900200");
        Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
            "fdfpatc, fdfppdc, fdfinac) VALUES (18900020, 1, 'artvf2c', 0, 'Net weight', 3, 48, 20, 0, '', '', '')");
        Sql("UPDATE art SET artvf2c = '1.500' WHERE artkeyi = 18902001");
        Sql("UPDATE art SET artvf2c = '2.250' WHERE artkeyi = 18902002");
        Sql("UPDATE art SET artvf2c = '3' WHERE artkeyi = 18902003");
        Sql("UPDATE pro SET provf1c = 'Mon.-Sat. 7.30' WHERE prokeyi = 18901000");
        // The stand's component on the flyer, which holds the table's decimals.
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES "
            "(18905001, 18900200, 18901000, 18900400, 'Stand table', 1, 0)");
    }
    // The module started after the test's rows, and the table placed.
    void StartWithTable() {
        Start();
        if (HasFatalFailure())
            return;
        Table();
    }
    // "Weights " with the number of the first article after it, and a table of three rows
    // anchored at its end: weight and opening hours of one article each.
    void Table() {
        ASSERT_TRUE(driver.SetStoryText(db, storyUid, u"Weights xxxx "));
        hostsim::TableSpec spec;
        spec.rowHeights = {12, 12, 12};
        spec.colWidths = {60, 120};
        spec.cellTexts = {u"wwww", u"hhhh", u"wwww", u"hhhh", u"wwww", u"hhhh"};
        table = hostsim::HostTables::CreateTable(db, storyUid, 13, spec);
        ASSERT_NE(table, kInvalidUID);
        KomMark component(kStandComponent, kFruitStand, kVariant, 1);
        ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), 0, 12, component), 0);
        PlhMark outside = Mark('3', 'L', kCoxApples);
        ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), 8, 4, outside), 0);
        const int32_t articles[] = {kCoxApples, kPears, kBoskoop};
        for (int32_t row = 0; row < 3; ++row) {
            for (int32_t column = 0; column < 2; ++column) {
                IxUIDRef cellStory;
                int32_t first = 0, last = 0, length = 0;
                ASSERT_EQ(IxTableUtils::GetCellInfo(Ref(table), row, column, cellStory, first, last, length), 0);
                ASSERT_EQ(cellStory, Story());
                ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), first, 4, component), 0);
                PlhMark mark = column == 0 ? Mark('3', 'L', articles[row]) : Mark('0', 'K');
                ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), first, 4, mark), 0);
                cells[row][column] = first;
            }
        }
    }
    std::string Cell(int32_t row, int32_t column) {
        std::string text;
        EXPECT_EQ(TextAt(Story(), cells[row][column] + 1, text), 0) << row << " " << column << log.All();
        return text;
    }

    UID table = kInvalidUID;
    int32_t cells[3][2] = {};
};

TEST_F(FieldTextHostTableTest, TheNumbersOfAColumnShareTheDecimalsTheMostPreciseNeeds) {
    // The variant type whose separators are "." for prices and numbers, "," for thousands.
    Rows("5");
    StartWithTable();
    if (HasFatalFailure())
        return;
    log.ClearLines();
    EXPECT_EQ(Cell(0, 0), "1.50");
    // The first cell's scan decided the whole table: no other cell scans again.
    EXPECT_EQ(log.Count("Calculate minimum float precisions in table id = " + std::to_string(table)), 1) << log.All();
    EXPECT_EQ(log.Count("End of precision calculation"), 1) << log.All();
    EXPECT_EQ(Cell(1, 0), "2.25");
    EXPECT_EQ(Cell(2, 0), "3");
    for (int32_t row = 0; row < 3; ++row)
        EXPECT_EQ(Cell(row, 1), "Mon.-Sat. 7.30") << row;
    EXPECT_EQ(log.Count("minimum float precisions"), 1) << log.All();
    std::string text;
    EXPECT_EQ(TextAt(Story(), 9, text), 0) << log.All();
    EXPECT_EQ(text, "1.500");
}

// A field of a value list only gets the list's item separator: its values are not cut to the
// column's decimals.
TEST_F(FieldTextHostTableTest, AValueListFieldKeepsItsDecimals) {
    Rows("5");
    Sql("UPDATE fdf SET fdfmnukeys = 1, fdfflgi = 560 WHERE fdfobjkeyi = 18900020 AND fdffldc = 'artvf2c'");
    StartWithTable();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Cell(0, 0), "1.500");
    EXPECT_EQ(Cell(1, 0), "2.250");
}

// The decimals are counted after the price separator of the document's own variant type: with
// "," there, the stored "1.500" has none after it, and nothing is cut.
TEST_F(FieldTextHostTableTest, TheDecimalsAreCountedAfterTheDocumentsOwnSeparator) {
    Rows("0");
    StartWithTable();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Cell(0, 0), "1,500");
    EXPECT_EQ(Cell(1, 0), "2,250");
    EXPECT_EQ(Cell(2, 0), "3");
}

// An updated placeholder in a table cell gives the cell the colour its field's value decides:
// the opening hours read "OPEN", which the colour rules paint sky blue at 40 %; the weights have
// no colour rule and their cells stay as they are.
TEST_F(FieldTextHostTableTest, AnUpdatedPlaceholderInACellGivesItTheColourItsValueDecides) {
    Rows("0");
    Sql("UPDATE pro SET provf1c = 'OPEN' WHERE prokeyi = 18901000");
    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'TabColorAssignments', "
        "'$E(ELEUSER0)', '$E(ELEUSER0)')");
    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'TabColorDefs', '$E(ELEUSER0)', "
        "'<$V(open)$C(Sky)$P(40)$O(0)$N(1)><$V(closed)$C(Paper)$P(100)$O(0)$N(2)>')");
    testsupport::ScopedSlot<FieldValueSourceMaker> values{FieldValueSourceMakerSlot, MakeFieldColorSource};
    // The update compares the texts in place, which it reads with the host's story reader.
    testsupport::ScopedSlot<InStoryReader> reader{InStoryReaderSlot, InStoryReaderRoutines};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    StartWithTable();
    if (HasFatalFailure())
        return;
    // The rules keep their colour names as upper-case texts.
    const UID sky = hostsim::Swatches::AddColor(db, u"SKY", 0, {0.5, 0.2, 0, 0});
    ASSERT_NE(sky, kInvalidUID);
    auto *command = new CmdUpdateFields(fields.get());
    command->SetDocument(document, flyer, flyer->GetTemplate());
    ASSERT_EQ(command->SetPageItems(IxUIDRefList(Ref(frame))), 0);
    FieldUpdateCounts counts;
    command->SetCountsOut(&counts);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(document, command), 0) << log.All();
    EXPECT_EQ(counts.errors, 0) << log.All();
    HostInterfacePtr<ITableAttributeAccess> access(db, table);
    ASSERT_TRUE(access);
    for (int32_t row = 0; row < 3; ++row) {
        HostInterfacePtr<IAttrTableResourceValue> fill(
            access->QueryCellAttribute(GridAddress(row, 1), 0xB63D, IAttrTableResourceValue::kDefaultIID, 0));
        EXPECT_EQ(fill ? fill->GetUIDValue() : kInvalidUID, sky) << row;
        HostInterfacePtr<IAttrTableRealValue> tint(
            access->QueryCellAttribute(GridAddress(row, 1), 0xB63E, IAttrTableRealValue::kDefaultIID, 0));
        EXPECT_DOUBLE_EQ(tint ? tint->GetRealValue() : -1, 40) << row;
        const AttributeBossList *weight = access->GetCellAttributes(GridAddress(row, 0), 0);
        EXPECT_EQ(weight ? weight->CountBosses() : -1, 0) << row;
    }
    // The cell shows the value that decided its colour.
    IxUIDRef cellStory;
    int32_t first = 0, last = 0, length = 0;
    ASSERT_EQ(IxTableUtils::GetCellInfo(Ref(table), 0, 1, cellStory, first, last, length), 0);
    EXPECT_EQ(demosession::S(
                  ZTWString(hostsim::HostText::GetText(db, storyUid).substr(size_t(first), size_t(length)).c_str())),
              "OPEN");
}

// A table field decided by the document's page text takes the colour of the flyer's first page
// as its pagination writes it: prefix, number and suffix, or the first page of its range without
// a pagination. A Document that is not stored has none.
TEST_F(FieldTextHostTest, TheDocumentsPageTextDecidesATableFieldsColour) {
    Sql("UPDATE pag SET pagprec = 'P.', pagposc = '*', pagpags = 7 WHERE pagdokkeyi = 18900400");
    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'TabColorAssignments', "
        "'$E(ELEUSER0)', '$D(DOKPAG)')");
    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'TabColorDefs', '$D(DOKPAG)', "
        "'<$V(p.7*)$C(Sky)$P(40)$O(0)$N(1)><$V(1)$C(Paper)$P(100)$O(0)$N(2)>')");
    testsupport::ScopedSlot<FieldValueSourceMaker> values{FieldValueSourceMakerSlot, MakeFieldColorSource};
    Start();
    if (HasFatalFailure())
        return;
    auto *colors = static_cast<ITableFieldColorMgr *>(ObjectModel()->QueryInterface(ITableFieldColorMgr::kInterfaceId));
    ASSERT_NE(colors, nullptr);
    ASSERT_EQ(colors->LoadColorRules(), 0) << log.All();
    FieldParam field;
    field.kind = '0';
    field.field = 'K';
    field.elementKey = kFruitStand;
    field.catalogVariantKey = kVariant;
    // Without a pagination the number is the first page of the document's range.
    const TableFieldColor *color = colors->GetFieldColor(flyer, field);
    EXPECT_EQ(color ? color->GetNumber() : 0, 2) << log.All();
    // The flyer's pagination, as its load sets it.
    flyer->SetPaginationKey(pavKeyObj(18900300));
    color = colors->GetFieldColor(flyer, field);
    EXPECT_EQ(color ? color->GetNumber() : 0, 1) << log.All();
    flyer->SetPaginationKey(pavKeyObj());
    Document unstored(factory, vgbKeyObj(kTemplate), proKeyObj(kFruitStand, kVariant));
    EXPECT_EQ(colors->GetFieldColor(&unstored, field), nullptr);
    colors->Release();
}

// Without TrimDecimals the numbers keep every decimal they have.
TEST_F(FieldTextHostTableTest, WithoutTheSettingNothingIsCut) {
    Rows("5");
    Sql("UPDATE cnf SET cnfvalc = '0' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Placeholder' AND "
        "cnftagc = 'TrimDecimals'");
    StartWithTable();
    if (HasFatalFailure())
        return;
    log.ClearLines();
    EXPECT_EQ(Cell(0, 0), "1.500");
    EXPECT_EQ(Cell(1, 0), "2.250");
    EXPECT_EQ(log.Count("minimum float precisions"), 0) << log.All();
}

// The flyer edited elsewhere: its placeholders' texts go back into the fields they show where the
// field's definition is editable. The article's note goes to the stand's other article that held
// the same old value but not to the other stand's article; the line end inside the text is
// dropped; the context's element placeholder stays out without TranslateContextPlaceholders;
// each change is logged.
// The import right of the document as a test sets it; the demo's editor holds none on the flyer.
class ImportRights : public domaindoubles::Double<IDocumentRightsMgr> {
public:
    using Double::Double;
    int32_t IsTranslationBlocked(const dokKeyObj &document, int32_t *out) override {
        asked.push_back(document.dokkeyi);
        if (out)
            *out = blocked;
        return blocked;
    }
    int32_t blocked = 0;
    std::vector<int32_t> asked;
};

class FieldImportHostTest : public FieldTextHostTest {
protected:
    // The rights manager replaced by the double, after the login made the managers.
    ImportRights *GrantImport(int32_t blocked) {
        ZTUnknown *model = factory->GetManager(4763);
        EXPECT_NE(model, nullptr);
        if (!model)
            return nullptr;
        model->Release();
        auto *rights = new ImportRights(model);
        rights->blocked = blocked;
        EXPECT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId, rights), 0);
        return rights;
    }
    void Edited(const std::vector<std::pair<PlhMark, std::u16string>> &fields) {
        std::u16string text;
        std::vector<std::pair<int32_t, int32_t>> ranges;
        for (const auto &f : fields) {
            ranges.emplace_back(static_cast<int32_t>(text.size()), static_cast<int32_t>(f.second.size()));
            text += f.second + u" ";
        }
        ASSERT_TRUE(driver.SetStoryText(db, storyUid, text));
        KomMark component(kStandComponent, kFruitStand, kVariant, 1);
        ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), 0, static_cast<int32_t>(text.size()), component), 0);
        for (size_t i = 0; i < fields.size(); ++i) {
            PlhMark mark = fields[i].first;
            ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), ranges[i].first, ranges[i].second, mark), 0) << Code(mark);
        }
    }
    std::string Column(const std::string &sql) { return Text(sql); }

    // The import walks the document's spreads for their text frames.
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    // The ranges read as the plug-in reads them, in the host's story kind.
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
};

TEST_F(FieldImportHostTest, TheEditedTextsGoBackIntoTheEditableFieldsTheyShow) {
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
        "fdfpatc, fdfppdc, fdfinac) VALUES (18900020, 1, 'artvf2c', 0, 'Note', 1, 128, 40, 0, '', '', '');"
        "INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
        "fdfpatc, fdfppdc, fdfinac) VALUES (18900020, 1, 'prsvf2c', 0, 'Origin', 1, 128, 40, 0, '', '', '');"
        "UPDATE art SET artvf2c = 'Spain' WHERE artkeyi IN (18902001, 18902002, 18902003);"
        "UPDATE fdf SET fdfflgi = 176 WHERE fdfobjkeyi = 18900030 AND fdffldc = 'probezc';");
    Start();
    if (HasFatalFailure())
        return;
    ImportRights *rights = GrantImport(0);
    ASSERT_NE(rights, nullptr);
    PlhMark origin = Mark('4', 'L', kCoxApples);
    origin.prsnums = 1;
    ASSERT_NO_FATAL_FAILURE(
        Edited({{Mark('3', 'L', kCoxApples), u"Espa\rgne"}, {Mark('0', 'C'), u"Obststand"}, {origin, u"Chile"}}));
    log.ClearLines();
    ASSERT_EQ(fields->ImportPlaceholderFields(document, *flyer, nullptr), 0) << log.All();
    EXPECT_EQ(Column("SELECT artvf2c FROM art WHERE artkeyi = 18902001"), "Espagne");
    EXPECT_EQ(Column("SELECT artvf2c FROM art WHERE artkeyi = 18902002"), "Espagne") << "the same old value";
    EXPECT_EQ(Column("SELECT artvf2c FROM art WHERE artkeyi = 18902003"), "Spain") << "another stand's article";
    EXPECT_EQ(Column("SELECT prsvf2c FROM prs WHERE prsartkeyi = 18902001 AND prsnums = 1"), "Chile");
    EXPECT_EQ(Column("SELECT probezc FROM pro WHERE prokeyi = 18901000 AND prokavkeyi = 18900200"), "Fruit stand")
        << "a context placeholder";
    EXPECT_EQ(log.Count("WriteBack article 18902001 field L: \"Spain\" -> \"Espagne\""), 1) << log.All();
    EXPECT_EQ(log.Count("WriteBack article 18902002 field L"), 1) << log.All();
    EXPECT_EQ(log.Count("WriteBack price of article 18902001 field L: \"\" -> \"Chile\""), 1) << log.All();
    EXPECT_EQ(log.Count("ImportPlaceholderFields error"), 0) << log.All();
    EXPECT_EQ(rights->asked, (std::vector<int32_t>{kDok}));
}

// Without the import right nothing is written and nothing logged.
TEST_F(FieldImportHostTest, WithoutTheImportRightTheDocumentIsLeftAlone) {
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
        "fdfpatc, fdfppdc, fdfinac) VALUES (18900020, 1, 'artvf2c', 0, 'Note', 1, 128, 40, 0, '', '', '');"
        "UPDATE art SET artvf2c = 'Spain' WHERE artkeyi = 18902001;");
    Start();
    if (HasFatalFailure())
        return;
    ASSERT_NE(GrantImport(1), nullptr);
    ASSERT_NO_FATAL_FAILURE(Edited({{Mark('3', 'L', kCoxApples), u"Espagne"}}));
    log.ClearLines();
    EXPECT_EQ(fields->ImportPlaceholderFields(document, *flyer, nullptr), 0);
    EXPECT_EQ(Column("SELECT artvf2c FROM art WHERE artkeyi = 18902001"), "Spain");
    EXPECT_EQ(log.All(), "");
}

// With TranslateContextPlaceholders the context's element placeholder is imported too, but never
// its position number (field "A").
TEST_F(FieldImportHostTest, ContextPlaceholdersComeBackWhenTheConfigurationSaysSo) {
    Sql("UPDATE fdf SET fdfflgi = 176 WHERE fdfobjkeyi = 18900030 AND fdffldc = 'probezc';"
        "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Export', "
        "'TranslateContextPlaceholders', '1');");
    Start();
    if (HasFatalFailure())
        return;
    ASSERT_NE(GrantImport(0), nullptr);
    ASSERT_NO_FATAL_FAILURE(Edited({{Mark('0', 'C'), u"Obststand"}, {Mark('0', 'A'), u"99"}}));
    ASSERT_EQ(fields->ImportPlaceholderFields(document, *flyer, nullptr), 0) << log.All();
    // The element keeps its change, marked modified, until its document is stored.
    const Element *stand = ClientElementMgr(factory).FindElement(proKeyObj(kFruitStand, kVariant), 0);
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(demosession::S(stand->GetData().probezc), "Obststand");
    EXPECT_EQ(log.Count("WriteBack element 18901000 field C"), 1) << log.All();
    EXPECT_EQ(log.Count("field A"), 0) << log.All();
}

// The export command's save question on the flyer's host document: asked only for a modified
// document the user may save, and the user's answer decides what follows.
class ExportSaveRights : public domaindoubles::Double<IDocumentRightsMgr> {
public:
    using Double::Double;
    int32_t MaySaveLocalDoc(const dvfKeyObj &, int32_t *) override { return allowed; }
    int32_t MaySaveDvaDocToServer(const dvfKeyObj &) override { return allowed; }
    int32_t MayChangeDocuments(const dokKeyObj &, int32_t *) override { return allowed; }
    int32_t allowed = 1;
};

class SessionApp : public VeskLayoutAppImpl {
public:
    explicit SessionApp(DataModelFactory *factory) : m_factory(factory) {}
    DataModelFactory *GetDataModelFactory() override { return m_factory; }

private:
    DataModelFactory *m_factory;
};

// The application with the placeholder log switch on.
class TracingApp : public SessionApp {
public:
    using SessionApp::SessionApp;
    int32_t GetPlaceholderTrace() override { return 1; }
};

// An article field of the flyer whose article is missing logs its tag and the dump, whose last
// line names the host document's slug: document, document variant, variant file and catalogue
// variant.
TEST_F(FieldTextHostTest, AMissingArticleDumpsTheHostDocumentsSlug) {
    Start();
    if (HasFatalFailure())
        return;
    TracingApp app(factory);
    fields->SetApp(&app);
    FieldContext context;
    context.document = document;
    context.documentObject = flyer;
    context.docTemplate = flyer->GetTemplate();
    FieldParam param;
    param.kind = '1';
    param.field = 'C';
    param.articleKey = 18909999;
    param.catalogVariantKey = kVariant;
    EXPECT_EQ(fields->GetFTextNoPrep(PlhMark('1', 'C'), context, param), VESKNGERR_PZH_EMPTY);
    fields->SetApp(nullptr);
    EXPECT_EQ(log.Count("ModField::GetArtField::VESKNGERR_PZH_EMPTY:4"), 1) << log.All();
    EXPECT_EQ(log.Count("aDokSlug._nDokKey: 18900400, aDokSlug._nDvaKey: 18900500, aDokSlug._nDvfKey: 18900600, "
                        "aDokSlug._nKavKey: 18900200"),
              1)
        << log.All();
}

std::vector<std::string> g_saveQuestions;
int32_t g_saveAnswer = IxAlertNo;
int32_t AnswerSaveQuestion(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_saveQuestions.push_back(demosession::S(text));
    return g_saveAnswer;
}

// The flyer's host document of the import's fixture, with the session's rights replaced.
class ExportSaveQuestionHostTest : public FieldImportHostTest {};

TEST_F(ExportSaveQuestionHostTest, TheExportAsksToSaveOnlyAModifiedDocumentTheUserMaySave) {
    Start();
    if (HasFatalFailure())
        return;
    ZTUnknown *model = factory->GetManager(4763);
    ASSERT_NE(model, nullptr);
    model->Release();
    auto *rights = new ExportSaveRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId, rights), 0);
    SessionApp app(factory);
    ModExportUI exports;
    exports.SetApp(&app);
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, AnswerSaveQuestion};
    // The question is made of the shipped texts.
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    struct Shipped {
        ZTTextHandler *before = ZTGetApplicationTextHandler();
        explicit Shipped(ZTTextHandler *handler) { ZTSetApplicationTextHandler(handler); }
        ~Shipped() { ZTSetApplicationTextHandler(before); }
    } shipped{&texts};
    const struct {
        int32_t modified, allowed, answer, expected;
        bool asked;
    } cases[] = {
        {0, 1, IxAlertYes, ModExportUI::kAnswerGoOn, false},     {1, 0, IxAlertYes, ModExportUI::kAnswerGoOn, false},
        {1, 1, IxAlertYes, ModExportUI::kAnswerSave, true},      {1, 1, IxAlertNo, ModExportUI::kAnswerGoOn, true},
        {1, 1, IxAlertCancel, ModExportUI::kAnswerCancel, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.modified) + "/" + std::to_string(c.allowed) + "/" + std::to_string(c.answer));
        IxDocUtils::SetModified(document, c.modified);
        rights->allowed = c.allowed;
        g_saveAnswer = c.answer;
        g_saveQuestions.clear();
        EXPECT_EQ(exports.AskSaveModifiedDocument(document), c.expected);
        ASSERT_EQ(g_saveQuestions.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(g_saveQuestions[0].rfind("The document ", 0), 0u) << g_saveQuestions[0];
            EXPECT_NE(g_saveQuestions[0].find(" has been modified. Do you want to save it?"), std::string::npos);
        }
    }
    // A host document the system did not make is never asked about.
    IDataBase *plain = driver.NewDocument("plain");
    ASSERT_NE(plain, nullptr);
    const IxUIDRef plainDocument = UIDRefToIxUIDRef(UIDRef(plain, plain->GetRootUID()));
    IxDocUtils::SetModified(plainDocument, 1);
    g_saveQuestions.clear();
    EXPECT_EQ(exports.AskSaveModifiedDocument(plainDocument), ModExportUI::kAnswerGoOn);
    EXPECT_TRUE(g_saveQuestions.empty());
}

// The document's file store as far as storing a newer version goes: the local path it names for
// a version and what it was asked to store.
class VersionFiles : public domaindoubles::Double<IDocumentFileMgr> {
public:
    using Double::Double;
    ZTWPath GetPath(int32_t, int32_t, int32_t version, int32_t, int32_t) override {
        asked.push_back(version);
        return path;
    }
    int32_t Put(int32_t key, int32_t, const ZTWPath &file, int32_t version, int32_t, int32_t, int32_t, int32_t,
                int32_t) override {
        stored.push_back({key, version});
        storedPath = demosession::S(file.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
        return 0;
    }
    ZTWPath path;
    std::vector<int32_t> asked;
    std::vector<std::pair<int32_t, int32_t>> stored;
    std::string storedPath;
};

// Before the export dialog, a flyer opened in an older version than its variant file names gets
// the newer number into its slug and, where the user may store it, the opened version's local
// file stored as that version; without the local file the code is 0x7000D. Versions that agree
// change nothing.
TEST_F(ExportSaveQuestionHostTest, ANewerVersionOfTheOpenDocumentIsStoredBeforeTheExport) {
    Start();
    if (HasFatalFailure())
        return;
    // The variant file names version 3 by now.
    DocVarFile *variantFile = DocumentMgr(factory).FindVariantFile(dvfKeyObj(kDvf));
    ASSERT_NE(variantFile, nullptr);
    // The session's flyer is shared by the program's tests: it gets its rows back at the end.
    struct Restore {
        DocVarFile *file;
        dvfData row;
        int32_t loaded;
        ~Restore() {
            file->SetData(row);
            file->SetLoadedVersion(loaded);
        }
    } restore{variantFile, variantFile->GetData(), variantFile->GetLoadedVersion()};
    dvfData newer = variantFile->GetData();
    newer.dvfvnrs = 3;
    variantFile->SetData(newer);
    ZTUnknown *model = factory->GetManager(4763);
    ASSERT_NE(model, nullptr);
    model->Release();
    auto *rights = new ExportSaveRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId, rights), 0);
    auto *files = new VersionFiles(ObjectModel());
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentFileMgr::kInterfaceId, files), 0);
    SessionApp app(factory);
    ModExportUI exports;
    exports.SetApp(&app);
    const std::string local = m_dir + "/opened-version.indd";
    std::ofstream(local) << "layout";
    const int16_t target = flyer->GetVariantFileVersion();
    ASSERT_GT(target, 1);
    const struct {
        const char *name;
        int16_t opened;
        int32_t allowed;
        bool fileThere;
        int32_t result;
        int16_t slugVersion;
        bool stored;
    } cases[] = {
        {"versions agree", target, 1, true, 0, 1, false},
        {"older and allowed", static_cast<int16_t>(target - 1), 1, true, 0, target, true},
        {"older, storing refused", static_cast<int16_t>(target - 1), 0, true, 0, target, false},
        {"older without its file", static_cast<int16_t>(target - 1), 1, false, 0x7000D, target, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DokSlug reset(kDok, kDva, kDvf, kVariant, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(document, reset), 0);
        flyer->SetSavedVersion(c.opened);
        rights->allowed = c.allowed;
        files->path = testsupport::PathOf(c.fileThere ? local : m_dir + "/missing.indd");
        files->asked.clear();
        files->stored.clear();
        EXPECT_EQ(exports.StoreNewerVersion(document), c.result);
        DokSlug slug;
        ASSERT_EQ(IxSlugUtils::GetSlugUnchecked(document, slug), 1);
        EXPECT_EQ(slug.version, c.slugVersion);
        if (c.stored) {
            EXPECT_EQ(files->asked, std::vector<int32_t>{c.opened}) << "the local file of the opened version";
            EXPECT_EQ(files->stored, (std::vector<std::pair<int32_t, int32_t>>{{kDvf, target}}));
        } else {
            EXPECT_TRUE(files->stored.empty());
        }
        // The document keeps its opened version until a run starts.
        EXPECT_EQ(flyer->GetSavedVersion(), c.opened);
    }
}

// The user's right to change the text of the flyer, as both managers answer it: the rights are
// the catalogue variant's, so a key without it is refused as the real managers refuse it.
int32_t g_textRight = 1;
int32_t AnswerTextRight(const dokKeyObj &key, int32_t *out) {
    const int32_t granted = key.dokkeyi == kDok && key.dokkavkeyi == kVariant ? g_textRight : 0;
    if (out)
        *out = granted;
    return granted;
}
class TextDocumentRights : public domaindoubles::Double<IDocumentRightsMgr> {
public:
    using Double::Double;
    int32_t MayModifyTextContent(const dokKeyObj &key, int32_t *out) override { return AnswerTextRight(key, out); }
    // The placed text's placeholders are filled in full.
    int32_t MayUpdatePlaceHolders(const dokKeyObj &, int32_t *out) override {
        if (out)
            *out = 1;
        return 1;
    }
};
class TextComponentRights : public domaindoubles::Double<IComponentRightsMgr> {
public:
    using Double::Double;
    int32_t MayModifyTextContent(const dokKeyObj &key, int32_t *out) override { return AnswerTextRight(key, out); }
};

// The feature-point frame of the fruit stand in the flyer, in the edition that has them: a
// copy-text component of the "Features" raster category on the frame, the pears (the main
// article) with a colour and a text in the field that lists prices, the delimiter " & ".
class FeaturePointFrameTest : public FieldTextHostTest {
protected:
    void StartPoints() {
        Sql("UPDATE cnf SET cnfvalc = 'Mirdolan' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = "
            "'Customer';"
            "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'FeaturePoints', "
            "'FeaturePointCategory', 'Features');"
            "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'FeaturePoints', "
            "'FeaturePointDelimiter', ' & ');"
            "INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES "
            "(16500091, 7700001, 'Features', 1, 1, 0, 0, 0);"
            "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi) "
            "VALUES (18905001, 18900200, 18901000, 18900400, 'Features', 1, 1, 16500091);"
            "INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
            "fdfpatc, fdfppdc, fdfinac) VALUES (18900020, 1, 'artvf2c', 0, 'Note', 1, 0, 40, 0, '', '', '');"
            "UPDATE art SET artvf2c = 'per kg' WHERE artkeyi = 18902002;");
        Start();
        if (HasFatalFailure())
            return;
        g_textRight = 1;
        ZTUnknown *model = factory->GetManager(4763);
        ASSERT_NE(model, nullptr);
        model->Release();
        ASSERT_EQ(
            domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId, new TextDocumentRights(model)), 0);
        ASSERT_EQ(
            domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, new TextComponentRights(model)),
            0);
        ClientCentralConfigMgr(factory).Clear();
        ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
        points = std::make_unique<ModFeaturePoint>(factory);
        points->SetFieldModule(fields.get());
        ASSERT_EQ(points->ReadConfiguration(), 0) << log.All();
        ASSERT_TRUE(points->IsEnabled());
        ASSERT_TRUE(driver.SetStoryText(db, storyUid, u"Intro\r"));
        KomMark component(kStandComponent, kFruitStand, kVariant, 1);
        ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), 0, 6, component), 0);
        KomSlug slug(kStandComponent, kFruitStand, kVariant, 0, 1, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(Ref(frame), slug), 0);
    }

    // The stand's articles as the database has them now.
    void ReloadStand() {
        ASSERT_EQ(DocumentMgr(factory).UnloadElementDocument(proKeyObj(kFruitStand, kVariant)), 0);
        Document *stand = nullptr;
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kFruitStand, kVariant),
                                                           nullptr, &stand, 2, 63),
                  0)
            << log.All();
    }

    // The story's placeholders: kind, field, article and price number.
    std::vector<std::string> Marks() {
        std::vector<std::string> list;
        PlhMark mark;
        int32_t start = 0, end = 0;
        for (int32_t at = 0; IxMarkTextUtils::GetNextMark(Story(), at, start, end, mark) && start >= at;
             at = end > start ? end : start + 1)
            list.push_back(Code(mark) + (mark.prsnums ? "/" + std::to_string(mark.prsnums) : ""));
        return list;
    }
    std::string Shown() { return demosession::S(ZTWString(driver.StoryText(db, storyUid).c_str())); }

    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxInterchangeRoutines> interchange{IxHostInterchangeSlot, InXMLInterchangeRoutines};
    // The frame's text read back into rows as the table reader reads it.
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStyle>> styleValues{IxStyleHostSlot, IxStyleInImplFamily};
    testsupport::ScopedSlot<IxLayObjUtilsHost> placing{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<InStoryReader> reader{InStoryReaderSlot, InStoryReaderRoutines};
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, InUtilsRoutines};
    std::unique_ptr<ModFeaturePoint> points;
};

// The first run writes the pears' colour, their price with its article text and nothing of the
// apples, filled from the database, the " & " as text; after the user's word before the colour,
// the pears' text emptied (no price any more) and a colour for the apples, the second run keeps
// the word, drops the price and adds the apples' colour; a third run changes nothing.
TEST_F(FeaturePointFrameTest, TheFrameFollowsTheElementAndKeepsTheUsersText) {
    StartPoints();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(points->IsFeaturePointFrame(document, Ref(frame)));
    ASSERT_EQ(points->UpdateFeaturePoints(document, Ref(frame)), 0) << log.All();
    const std::vector<std::string> first = {"BA 18902002", "3L 18902002", "4A 18902002/1"};
    EXPECT_EQ(Marks(), first);
    // The paragraph is closed before the story's own end.
    EXPECT_EQ(Shown(), "Intro\rgreen & per kg 2,99\r\r") << log.All();

    // The user's word before the colour.
    ASSERT_TRUE(hostsim::HostText::InsertText(db, storyUid, 6, u"Shade: "));
    Sql("UPDATE art SET artvf2c = '' WHERE artkeyi = 18902002;"
        "INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, aflvf1c, aflvf2c, "
        "aflvf3c) VALUES (18902001, 18900200, 7700030, 'yellow', 1, '', '', '', '', '');");
    ReloadStand();
    if (HasFatalFailure())
        return;
    ASSERT_EQ(points->UpdateFeaturePoints(document, Ref(frame)), 0) << log.All();
    const std::vector<std::string> second = {"BA 18902002", "BA 18902001"};
    EXPECT_EQ(Marks(), second);
    EXPECT_EQ(Shown(), "Intro\rShade: green & yellow\r\r") << log.All();

    const std::string before = Shown();
    ASSERT_EQ(points->UpdateFeaturePoints(document, Ref(frame)), 0) << log.All();
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Marks(), second);
}

// Update-all finds the frame by its component; the commands do nothing without their module,
// without the right to change the document's text or, for the whole document, in a document
// without document slug.
TEST_F(FeaturePointFrameTest, TheCommandsRunTheModuleOnlyWhereTheyMay) {
    StartPoints();
    if (HasFatalFailure())
        return;
    SessionApp app(factory);
    CmdUpdateFeaturePoints all(&app, points.get());
    all.SetTarget(document);
    g_textRight = 0;
    EXPECT_FALSE(points->IsFeaturePointFrame(document, Ref(frame)));
    EXPECT_EQ(all.Do(), 0);
    EXPECT_EQ(Marks(), std::vector<std::string>()) << "without the right to change the text";
    g_textRight = 1;
    CmdInsertFeaturePoints none(nullptr);
    none.SetTarget(document);
    none.SetFrame(Ref(frame));
    EXPECT_EQ(none.Do(), 0);
    EXPECT_EQ(Marks(), std::vector<std::string>()) << "no module registered";
    IDataBase *plainDb = driver.NewDocument("plain");
    ASSERT_NE(plainDb, nullptr);
    CmdUpdateFeaturePoints elsewhere(&app, points.get());
    elsewhere.SetTarget(UIDRefToIxUIDRef(UIDRef(plainDb, plainDb->GetRootUID())));
    EXPECT_EQ(elsewhere.Do(), 0);

    CmdInsertFeaturePoints one(points.get());
    one.SetTarget(document);
    one.SetFrame(Ref(frame));
    ASSERT_EQ(one.Do(), 0) << log.All();
    const std::vector<std::string> built = {"BA 18902002", "3L 18902002", "4A 18902002/1"};
    EXPECT_EQ(Marks(), built);

    // The same frame emptied of its feature points, found again by the whole document's run.
    const int32_t length = static_cast<int32_t>(driver.StoryText(db, storyUid).size());
    ASSERT_TRUE(hostsim::HostText::DeleteText(db, storyUid, 6, length));
    ASSERT_EQ(Marks(), std::vector<std::string>());
    ASSERT_EQ(all.Do(), 0) << log.All();
    EXPECT_EQ(Marks(), built) << "through the document update";

    // Once more through the module's own road, as the page layout runs it: the command nested on
    // the document with the module's application.
    ASSERT_TRUE(hostsim::HostText::DeleteText(db, storyUid, 6, length));
    ASSERT_EQ(Marks(), std::vector<std::string>());
    points->SetApp(&app);
    ASSERT_EQ(points->RunUpdateFeaturePoints(document), 0) << log.All();
    EXPECT_EQ(Marks(), built) << "through the module's command";
    points->SetApp(nullptr);
}

// Update-all counts the items of a component as the component scanner does: a second frame that
// carries the feature-point component's slug makes it a component placed twice, which is left
// alone; the same frame as the overflow frame of the feature points is not one of its items, so
// the feature-point frame is rebuilt.
TEST_F(FeaturePointFrameTest, UpdateAllLeavesAComponentPlacedTwiceButNotOneWithItsOverflowFrame) {
    StartPoints();
    if (HasFatalFailure())
        return;
    SessionApp app(factory);
    const std::string before = Shown();
    const UID second = driver.TextFrame(db, driver.LayerOf(db), PMRect(520, 36, 700, 700));
    ASSERT_NE(second, kInvalidUID);
    KomSlug slug(kStandComponent, kFruitStand, kVariant, 0, 1, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(Ref(second), slug), 0);
    CmdUpdateFeaturePoints twice(&app, points.get());
    twice.SetTarget(document);
    ASSERT_EQ(twice.Do(), 0) << log.All();
    EXPECT_EQ(Marks(), std::vector<std::string>()) << "a component placed in two frames";
    EXPECT_EQ(Shown(), before);

    IxOverflowSlug overflow(1);
    ASSERT_EQ(InSlugUtils::WriteSlug(Ref(second), overflow), 0);
    CmdUpdateFeaturePoints withOverflow(&app, points.get());
    withOverflow.SetTarget(document);
    ASSERT_EQ(withOverflow.Do(), 0) << log.All();
    EXPECT_EQ(Marks(), (std::vector<std::string>{"BA 18902002", "3L 18902002", "4A 18902002/1"}));
}

} // namespace field_text_host_test
