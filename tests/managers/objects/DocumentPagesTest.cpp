// The pages, components and records of a document on the object model of the demo documents:
// per-page texts by offset and customer, the catalogue variants it exists in, components placed
// in and taken out of its variant files, the elements shown, their raster areas and article
// texts, corrections, and the key sets kept on it.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/aezData.h"
#include "datamodel/artData.h"
#include "datamodel/dveData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/proData.h"
#include "datamodel/tczData.h"
#include "datamodel/vgbData.h"
#include "managers/impl/ICatalogMgr.h"
#include "managers/impl/ILanguageMgr.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/Correction.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"
#include "tests/managers/objects/DocumentModel.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace document_pages_test {

using demosession::S;
using demosession::W;

std::vector<int32_t> Variants(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(static_cast<const kavKeyObj *>(keys.GetAt(i))->kavkeyi);
    return out;
}

// A translation is the column's text with the language's number.
class TranslationMgr : public domaindoubles::Double<ILanguageMgr> {
public:
    using Double::Double;
    // The suffix shows which path produced a name: "Base" in language 7 becomes "Base @7", while a
    // name taken over without translation would stay "Base".
    ZTWString GetRecordTranslationAlt(const ZTDataSet2 &record, int32_t column, int32_t language, int32_t) override {
        ZTWString text = record.GetWText(column);
        text += W((" @" + std::to_string(language)).c_str());
        return text;
    }
};

// Adds short ways to reach the shared objects a document works on. The pointers and references
// handed out are to the held objects themselves, so a test reads a document's side effects
// directly from them.
class DocumentPagesTest : public documentmodel::DocumentModel {
protected:
    void SetUp() override {
        DocumentModel::SetUp(); // the session's stand-ins and key catalogue come with it
    }

    // The component must exist, because the result is dereferenced at once. Some tests drop the
    // returned reference and call this just for the lookup, so that the component is there when
    // the document searches the object model.
    LComponent &Component(int32_t komkeyi, int32_t kav) {
        return *doubles->components->FindComponent(komKeyObj(komkeyi, kav), 1);
    }
    // Gives null for a key that is not in the store. It reads the same store as the document
    // manager's FindVariantFile, so marks a document sets in a file show up here.
    DocVarFile *File(int32_t dvfkeyi) {
        return dynamic_cast<DocVarFile *>(documentmodel::StoreOf(model, 4640)->Find(dvfKeyObj(dvfkeyi)));
    }
    // An assignment of the rose text to a component, in a catalogue variant.
    ComponentAssignment *LinkTo(int32_t target, int32_t variant) {
        tczData row;
        row.tczcobkeyi = 3001;
        row.tcztyps = 180;
        row.tczvarkeyi = variant;
        row.tcztobkeyi = target;
        // The link starts in state 1. The caller keeps the pointer to see whether a later call on
        // the document has moved it to state 4, the state of a deletion mark.
        auto *link = new ComponentAssignment(model, row, 1);
        EXPECT_EQ(documentmodel::StoreOf(model, 4712)->Add(link->GetKey(), link), 0);
        return link;
    }
};

TEST_F(DocumentPagesTest, PageTextsWithinThePagesForEveryCustomer) {
    // The inside pages run from 3 to 6.
    Document inside(model, dvfKeyObj(602), kavKeyObj(100), kavKeyObj(100));
    // Offsets count from the document's first page, so pages 3 to 6 give 6 - 3 + 1 = 4 valid
    // offsets, 0 to 3. The loop also writes to -1 and 4, the neighbours just outside, and those
    // texts must not come back.
    for (int32_t offset : {-1, 0, 3, 4})
        inside.SetPageText3(offset, W(("page " + std::to_string(offset)).c_str()));
    EXPECT_EQ(S(inside.GetPageText3(0)), "page 0");
    EXPECT_EQ(S(inside.GetPageText3(3)), "page 3");
    EXPECT_EQ(S(inside.GetPageText3(4)), "");
    EXPECT_EQ(S(inside.GetPageText3(-1)), "");
    // A second text for the same offset replaces the first and is not appended to it.
    inside.SetPageText3(0, W("again"));
    EXPECT_EQ(S(inside.GetPageText3(0)), "again");
    // Lists 1 and 2 are not this customer's.
    inside.SetPageText1(1, W("one"));
    // Offset 1 lies within the pages, so the empty answers below come from the customer and not
    // from the range check.
    inside.SetPageText2(1, W("two"));
    EXPECT_EQ(S(inside.GetPageText1(1)), "");
    EXPECT_EQ(S(inside.GetPageText2(1)), "");
}

class AmbriskPagesTest : public DocumentPagesTest {
protected:
    // The customer is changed in the configuration table ahead of the login, not in the test body,
    // so that the whole session runs with this customer.
    void BeforeLogin() override { Sql("UPDATE cnf SET cnfvalc = 'Ambrisk' WHERE cnftagc = 'Customer'"); }
};

TEST_F(AmbriskPagesTest, BothCustomerListsAreKept) {
    Document inside(model, dvfKeyObj(602), kavKeyObj(100), kavKeyObj(100));
    inside.SetPageText1(1, W("one"));
    inside.SetPageText2(2, W("two"));
    // Offset 4 is one past the last page, so the range rule holds for the customer lists as well.
    inside.SetPageText2(4, W("beyond"));
    EXPECT_EQ(S(inside.GetPageText1(1)), "one");
    EXPECT_EQ(S(inside.GetPageText2(2)), "two");
    EXPECT_EQ(S(inside.GetPageText2(4)), "");
    // The lists are separate: the text set at offset 1 of the first list does not appear in the
    // third.
    EXPECT_EQ(S(inside.GetPageText3(1)), "");
}

TEST_F(DocumentPagesTest, CatalogueVariantsOfTheDocument) {
    Document cover(model, dvfKeyObj(601), kavKeyObj(100), kavKeyObj(100));
    ZTObjArr keys;
    ASSERT_EQ(cover.GetKavKeys(keys), 0);
    EXPECT_EQ(Variants(keys), (std::vector<int32_t>{100, 101}));
    // Alone, the own variant; through the variants that take the base document, the north too.
    ASSERT_EQ(cover.GetSharedKavKeys(keys), 0);
    // The list still held 100 and 101 from the call before. The exact comparison shows that the
    // call starts it afresh instead of adding to it.
    EXPECT_EQ(Variants(keys), std::vector<int32_t>{100});
    // The equivalents are added to the held catalogue document, so the existing cover sees them on
    // its next call without being rebuilt.
    auto *base = dynamic_cast<CatalogDocument *>(documentmodel::StoreOf(model, 4642)->Find(dokKeyObj(1000, 100)));
    ASSERT_NE(base, nullptr);
    dveData takes;
    takes.dvedokkeyi = 1000;
    takes.dvekavkeyi = 100;
    takes.dvekvekeyi = 101;
    takes.dvelvls = 0;
    ASSERT_EQ(base->AddEquivalent(takes), 0);
    // The row is reused and dvedokkeyi stays 1000. Together the two rows form a chain for one
    // document: 101 takes from 100 at level 0, and 102 takes from 101 at level 1.
    takes.dvekavkeyi = 101;
    takes.dvekvekeyi = 102;
    takes.dvelvls = 1;
    ASSERT_EQ(base->AddEquivalent(takes), 0);
    ASSERT_EQ(cover.GetSharedKavKeys(keys), 0);
    // Variant 102 stays out of the result although the chain reaches it through 101.
    EXPECT_EQ(Variants(keys), (std::vector<int32_t>{100, 101}));
    // Asked for the north file's document, which nothing takes.
    ASSERT_EQ(cover.GetSharedKavKeysFor(kavKeyObj(101), keys), 0);
    EXPECT_EQ(Variants(keys), std::vector<int32_t>{101});
    // A variant with nothing to share is no error: the call succeeds and leaves the list empty.
    ASSERT_EQ(cover.GetSharedKavKeysFor(kavKeyObj(102), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);

    // Without its document variant the document has no catalogue documents.
    Document lost(model, dvfKeyObj(699), kavKeyObj(100), kavKeyObj(100));
    // The error names the document variant, although the key that leads nowhere is that of the
    // variant file.
    EXPECT_EQ(lost.GetKavKeys(keys), VESKNGERR_DVA_NOTFOUND);
    EXPECT_EQ(keys.GetCount(), 0);

    // An element document exists in its element's variant.
    Document element(model, vgbKeyObj(0), proKeyObj(2001, 101));
    // The variant comes from the second part of the element key, here 101, since there is no
    // variant file to take it from.
    ASSERT_EQ(element.GetSharedKavKeys(keys), 0);
    EXPECT_EQ(Variants(keys), std::vector<int32_t>{101});
    ASSERT_EQ(element.GetKavKeys(keys), 0);
    EXPECT_EQ(Variants(keys), std::vector<int32_t>{101});
    EXPECT_EQ(element.GetCatalogDocumentKeys(keys), 0);
    // Having no catalogue documents is a success for an element that exists, as above, but an
    // element that cannot be found is reported as an error.
    Document orphan(model, vgbKeyObj(0), proKeyObj(9999, 100));
    EXPECT_EQ(orphan.GetCatalogDocumentKeys(keys), VESKNGERR_PRO_NOTFOUND);
}

TEST_F(DocumentPagesTest, VariantNamesInALanguage) {
    Document cover(model, dvfKeyObj(601), kavKeyObj(100), kavKeyObj(100));
    LBArray2 names;
    // The session's catalogue manager holds the catalogue's variants.
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, ILanguageMgr::kInterfaceId, new TranslationMgr(model)), 0);
    ASSERT_EQ(cover.GetCatalogVariantTexts(7, names), 0);
    ASSERT_EQ(names.GetCount(), 2);
    // Names are looked up by variant key, so the test does not depend on the order of the list.
    // The suffix also proves that the translated text was used and not the fallback to the
    // variant's own name.
    EXPECT_EQ(S(*names.GetTextAt(names.FindKey(100))), "Base @7");
    EXPECT_EQ(S(*names.GetTextAt(names.FindKey(101))), "North @7");
}

TEST_F(DocumentPagesTest, PlacingInTheMainVariantMovesTheComponent) {
    // The cover's main document variant is 60; its file in the north variant is 600.
    Document cover(model, dvfKeyObj(600), kavKeyObj(101), kavKeyObj(101));
    // What follows holds for the main variant alone, so the test stops here if the demo rows no
    // longer make it one.
    ASSERT_EQ(cover.IsMainVariant(), 1);
    LComponent &north = Component(3003, 101);
    // After the two keys come placed or taken out, keep the component unchanged, keep the
    // assignments, and a placement state. With -1 the state follows from the action: 1 after
    // placing, 2 after taking out.
    ASSERT_EQ(cover.SetComponentPlaced(north.GetKey(), kavKeyObj(101), 1, 0, 0, -1), 0);
    EXPECT_EQ(File(600)->HasComponentMark(north.GetKey()), 1);
    EXPECT_EQ(north.GetData().komdokkeyi, 1000);
    EXPECT_EQ(north.GetPlacementState(), 1);
    // With a null variant all the document's files are searched. With a variant key the search is
    // limited to that variant, so the mark in the file of 101 is not found for 100.
    EXPECT_EQ(cover.FindInVariantFiles(north.GetKey(), nullptr), 1);
    const kavKeyObj base(100);
    EXPECT_EQ(cover.FindInVariantFiles(north.GetKey(), &base), 0);

    ASSERT_EQ(cover.SetComponentPlaced(north.GetKey(), kavKeyObj(101), 0, 0, 0, -1), 0);
    EXPECT_EQ(File(600)->HasComponentMark(north.GetKey()), 0);
    EXPECT_EQ(north.GetData().komdokkeyi, 0);
    EXPECT_EQ(north.GetPlacementState(), 2);

    // keep: the file changes, the component does not.
    ASSERT_EQ(cover.SetComponentPlaced(north.GetKey(), kavKeyObj(101), 1, 1, 0, -1), 0);
    EXPECT_EQ(File(600)->HasComponentMark(north.GetKey()), 1);
    // The 0 is left from the taking out before; without the keep flag it would be 1000 again, as
    // after the first placing.
    EXPECT_EQ(north.GetData().komdokkeyi, 0);
}

TEST_F(DocumentPagesTest, AnotherVariantChangesOnlyItsFile) {
    // Document variant 62 of the cover is not its main one.
    Document second(model, dvfKeyObj(603), kavKeyObj(101), kavKeyObj(101));
    ASSERT_EQ(second.IsMainVariant(), 0);
    LComponent &north = Component(3003, 101);
    // The component gets a document key first, so that a call that wrongly cleared or replaced it
    // would show at the end.
    ZTDiscard(north.SetDocument(1000, -1), "the test places the held component; the answer is not what it checks");
    ASSERT_EQ(second.SetComponentPlaced(north.GetKey(), kavKeyObj(101), 1, 0, 0, -1), 0);
    // Without this check the test for the missing mark further down would also pass if placing had
    // done nothing.
    ASSERT_EQ(File(603)->HasComponentMark(north.GetKey()), 1);
    ASSERT_EQ(second.SetComponentPlaced(north.GetKey(), kavKeyObj(101), 0, 0, 0, -1), 0);
    EXPECT_EQ(File(603)->HasComponentMark(north.GetKey()), 0);
    EXPECT_EQ(north.GetData().komdokkeyi, 1000);
}

TEST_F(DocumentPagesTest, TwoFilesInTheVariantChangeNothing) {
    // The twin has the same document variant 60 and catalogue variant 101 as file 600, so this
    // pair no longer identifies one file.
    dvfData row;
    row.dvfkeyi = 699;
    row.dvfdvakeyi = 60;
    row.dvfkavkeyi = 101;
    auto *twin = new DocVarFile(model, row);
    ASSERT_EQ(documentmodel::StoreOf(model, 4640)->Add(twin->GetKey(), twin), 0);
    Document cover(model, dvfKeyObj(600), kavKeyObj(101), kavKeyObj(101));
    LComponent &north = Component(3003, 101);
    // The document looks for the file by document variant and catalogue variant. With two matches
    // it does not fall back on its own key 600 but fails before it changes the file or the
    // component.
    EXPECT_EQ(cover.SetComponentPlaced(north.GetKey(), kavKeyObj(101), 1, 0, 0, -1), VESKNGERR_DVF_NOTFOUND);
    EXPECT_EQ(File(600)->HasComponentMark(north.GetKey()), 0);
    EXPECT_EQ(north.GetData().komdokkeyi, 0);
    EXPECT_EQ(north.GetState(), 1);
}

TEST_F(DocumentPagesTest, AComponentWhoseElementIsNotInTheVariantStaysWhereItIs) {
    // Valid in every variant, of the tulips, which exist in the base variant only.
    komData row;
    // The row's variant key is left unset, so it agrees with the 0 in the map key below, which
    // stands for every variant.
    row.komkeyi = 3006;
    row.komprokeyi = 2000;
    doubles->components->components[{3006, 0}] = new LComponent(model, row);
    Document cover(model, dvfKeyObj(600), kavKeyObj(101), kavKeyObj(101));
    // The call succeeds although only half of it applies: the file gets its mark, but the
    // component keeps document key 0 because its element is not in variant 101.
    ASSERT_EQ(cover.SetComponentPlaced(komKeyObj(3006, 0), kavKeyObj(101), 1, 0, 0, -1), 0);
    EXPECT_EQ(File(600)->HasComponentMark(komKeyObj(3006, 0)), 1);
    EXPECT_EQ(Component(3006, 0).GetData().komdokkeyi, 0);
    // A component the manager does not hold: only the file changes.
    EXPECT_EQ(cover.SetComponentPlaced(komKeyObj(4242, 0), kavKeyObj(101), 1, 0, 0, -1), 0);
    EXPECT_EQ(File(600)->HasComponentMark(komKeyObj(4242, 0)), 1);
}

TEST_F(DocumentPagesTest, TakingOutAnUnlinkedSlotDropsTheAssignmentsToIt) {
    // The price tag is placed in the inside pages, whose main variant is 61.
    Document inside(model, dvfKeyObj(602), kavKeyObj(100), kavKeyObj(100));
    ASSERT_EQ(inside.IsMainVariant(), 1);
    LComponent &tag = Component(3002, 0);
    // One assignment for the variant asked for, one for every variant and one for another variant,
    // to tell apart which of them the taking out affects.
    ComponentAssignment *base = LinkTo(3002, 100);
    ComponentAssignment *all = LinkTo(3002, 0);
    ComponentAssignment *north = LinkTo(3002, 101);
    // Kept assignments first.
    ASSERT_EQ(inside.SetComponentPlaced(tag.GetKey(), kavKeyObj(100), 0, 0, 1, 5), 0);
    // An explicit state replaces the default: 5 was passed, where -1 would have given 2.
    EXPECT_EQ(tag.GetPlacementState(), 5);
    EXPECT_EQ(base->GetState(), 1);
    // The tag has already been taken out by the first call, so it is put into a document again to
    // let the second call start from a placed component.
    ZTDiscard(tag.SetDocument(1001, -1), "the test places the held component; the answer is not what it checks");
    ASSERT_EQ(inside.SetComponentPlaced(tag.GetKey(), kavKeyObj(100), 0, 0, 0, -1), 0);
    EXPECT_EQ(tag.GetData().komdokkeyi, 0);
    // Taking out for variant 100 marks the assignments of 100 and of variant 0 as deleted. The one
    // for 101 stays in state 1, because the slot may still be used there.
    EXPECT_EQ(base->GetState(), 4);
    EXPECT_EQ(all->GetState(), 4);
    EXPECT_EQ(north->GetState(), 1);
}

TEST_F(DocumentPagesTest, ElementsOfTheDocumentTheirNamesAreasAndArticleTexts) {
    doubles->elements->documentElements[602] = {{2003, 100}, {2004, 100}, {2001, 100}};
    Document inside(model, dvfKeyObj(602), kavKeyObj(100), kavKeyObj(100));
    LBArray2 names;
    ASSERT_EQ(inside.GetElementNames(names), 0);
    EXPECT_EQ(names.GetCount(), 3);
    EXPECT_GE(names.FindText(W("Tulip bunch")), 0);

    // The tulip bunch covers a quarter page (50) on page 4; over pages 4 and 5, half of it each.
    EXPECT_EQ(inside.GetRasterAreaOnPage(0, 0, 0), 50);
    // Page 0 above is not a page of this document, which starts at 3, but asks for the area on all
    // pages together. It equals the area on page 4, so the other two elements add nothing.
    EXPECT_EQ(inside.GetRasterAreaOnPage(4, 0, 0), 50);
    EXPECT_EQ(inside.GetRasterAreaOnPage(3, 0, 0), 0);
    Element *tulips = doubles->elements->FindElement(proKeyObj(2003, 100), 0);
    proData row = tulips->GetData();
    // Moves the end of the tulip bunch from page 4 to page 5, so its 50 is shared by two pages: 50
    // / 2 = 25 on each.
    row.prosnli = 5;
    ZTDiscard(tulips->SetData(row), "the test sets the held row; the answer is not what it checks");
    EXPECT_EQ(inside.GetRasterAreaOnPage(5, 0, 0), 25);

    // All assignments made here are for article 500 and share the second text "bp"; the elements
    // can differ in the first text alone.
    auto assign = [](Element *element, const char16_t *text) {
        aezData row;
        row.aezprokeyi = element->GetData().prokeyi;
        row.aezkavkeyi = 100;
        row.aezartkeyi = 500;
        row.aezbprc = ZTWString(text);
        row.aezbpoc = ZTWString(u"bp");
        return element->AddArticleAssignment(row);
    };
    ASSERT_EQ(assign(tulips, u"A"), 0);
    ASSERT_EQ(assign(doubles->elements->FindElement(proKeyObj(2004, 100), 0), u"A"), 0);
    ZTWString text1, text2;
    ASSERT_EQ(inside.GetArticleAssignmentTexts(artKeyObj(500, 100), text1, text2), 0);
    EXPECT_EQ(S(text1) + "/" + S(text2), "A/bp");
    ASSERT_EQ(assign(doubles->elements->FindElement(proKeyObj(2001, 100), 0), u"B"), 0);
    ASSERT_EQ(inside.GetArticleAssignmentTexts(artKeyObj(500, 100), text1, text2), 0);
    // One differing text empties both outputs, even the second, on which all three elements agree.
    // The variables still held "A" and "bp" from the call before, so the call must clear them
    // itself.
    EXPECT_EQ(S(text1) + S(text2), "");
}

TEST_F(DocumentPagesTest, ElementComponentsInTheVariantFiles) {
    Document inside(model, dvfKeyObj(602), kavKeyObj(100), kavKeyObj(100));
    // The results are dropped; the lookups are there so that the components are found when the
    // document goes through those of the element.
    for (auto [komkeyi, kav] : {std::pair{3001, 100}, {3002, 0}, {3003, 100}})
        Component(komkeyi, kav);
    const proKeyObj roses(2001, 100);
    // Knowing the element's components is not enough: the answer stays 0 until one of them has a
    // mark in a variant file of the document.
    EXPECT_EQ(inside.HasElementComponents(roses, nullptr), 0);
    ASSERT_EQ(File(602)->SetComponentMark(komKeyObj(3003, 100), 1), 0);
    EXPECT_EQ(inside.HasElementComponents(roses, nullptr), 1);
    const dvfKeyObj other(601);
    // A file key limits the search to that file, and the mark is in 602, not in 601.
    EXPECT_EQ(inside.HasElementComponents(roses, &other), 0);
    EXPECT_EQ(inside.HasElementComponents(proKeyObj(9999, 100), nullptr), 0);
}

TEST_F(DocumentPagesTest, CorrectionsOfTheVariantAndOfTheElement) {
    Document inside(model, dvfKeyObj(602), kavKeyObj(100), kavKeyObj(100));
    ZTObjArr keys;
    ASSERT_EQ(inside.LoadCorrections(keys, 0), 0);
    std::vector<int32_t> found;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        found.push_back(static_cast<const korKeyObj *>(keys.GetAt(i))->korkeyi);
    // The order in which corrections are found is not part of what is tested, so the keys are
    // sorted before the comparison.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<int32_t>{900, 902}));

    // An element document: the corrections of its components in the object model.
    Component(3002, 0);
    Component(3003, 100);
    auto mark = [this](int32_t key, int32_t component) {
        korData row;
        row.korkeyi = key;
        row.kortyps = 180;
        // A correction names its component by number without a variant, so 3002 and 3003 match
        // whichever variant the component is held in.
        row.korobjkeyi = component;
        auto *correction = new Correction(model, row);
        EXPECT_EQ(documentmodel::StoreOf(model, 4653)->Add(correction->GetKey(), correction), 0);
        return correction;
    };
    mark(950, 3002);
    Correction *deleted = mark(951, 3003);
    mark(952, 3000);
    deleted->SetDeleted(1);
    Document element(model, vgbKeyObj(0), proKeyObj(2001, 100));
    // With 0 the deleted correction 951 is left out, and 952 does not count because component 3000
    // is not among the element's held ones. That leaves 950; with 1 below, 951 is added and makes
    // two.
    ASSERT_EQ(element.LoadCorrections(keys, 0), 0);
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(static_cast<const korKeyObj *>(keys.GetAt(0))->korkeyi, 950);
    ASSERT_EQ(element.LoadCorrections(keys, 1), 0);
    EXPECT_EQ(keys.GetCount(), 2);
}

TEST_F(DocumentPagesTest, RoleAssignmentsAreReadOnce) {
    // Nobody is assigned to the north cover yet.
    Document north(model, dvfKeyObj(600), kavKeyObj(101), kavKeyObj(101));
    ZTWStrArr roles;
    // The empty answer matters here: the document has to remember that it has read, and cannot
    // take an empty list as a sign that it has not.
    ASSERT_EQ(north.GetRoleAssignments(roles), 0);
    EXPECT_EQ(roles.GetCount(), 0);
    // Assigned now: the document keeps what it read, also when that was nothing.
    Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc) VALUES (1000, 150, 101, 0, "
        "'EDITOR')");
    Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc) VALUES (1000, 150, 101, 0, "
        "'ADMIN')");
    ASSERT_EQ(north.GetRoleAssignments(roles), 0);
    EXPECT_EQ(roles.GetCount(), 0);

    // The kept answer belongs to the object and not to the key: a second document with the same
    // keys reads the new rows.
    Document fresh(model, dvfKeyObj(600), kavKeyObj(101), kavKeyObj(101));
    ASSERT_EQ(fresh.GetRoleAssignments(roles), 0);
    std::vector<std::string> texts;
    for (int32_t i = 0; i < roles.GetCount(); ++i)
        texts.push_back(S(roles.GetAt(i)));
    // Each text is a role followed by its users, separated by semicolons. Two inserted rows give
    // three texts, because each user appears under two roles and the role they share lists both.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Administrator;ADMIN", "Component layout;EDITOR", "Editor;ADMIN;EDITOR"}));
}

TEST_F(DocumentPagesTest, MarkedKeysAndCreatedComponents) {
    Document cover(model, dvfKeyObj(601), kavKeyObj(100), kavKeyObj(100));
    cover.SetMarked(7, 1);
    // Marks are not counted: after marking twice, a single unmarking is enough to clear the key.
    cover.SetMarked(7, 1);
    EXPECT_EQ(cover.IsMarked(7), 1);
    cover.SetMarked(7, 0);
    EXPECT_EQ(cover.IsMarked(7), 0);

    ZTObjArr created;
    created.Add(komKeyObj(3003, 100));
    created.Add(komKeyObj(3003, 101));
    ASSERT_EQ(cover.AddCreatedComponentKeys(created), 0);
    ASSERT_EQ(cover.AddCreatedComponentKeys(created), 0);
    // The second call adds no duplicates, so two keys remain and not four.
    EXPECT_EQ(cover.GetCreatedComponentKeys().GetCount(), 2);
    ZTObjArr gone;
    gone.Add(komKeyObj(3003, 100));
    cover.RemoveCreatedComponentKeys(gone);
    // Keys are compared by number and variant together, so removing 3003 in variant 100 leaves
    // 3003 in variant 101.
    EXPECT_EQ(cover.IsCreatedComponent(komKeyObj(3003, 100)), 0);
    EXPECT_EQ(cover.IsCreatedComponent(komKeyObj(3003, 101)), 1);

    // An element document keeps its placed components itself.
    Document element(model, vgbKeyObj(0), proKeyObj(2001, 100));
    ASSERT_EQ(element.SetComponentPlaced(komKeyObj(3001, 100), kavKeyObj(100), 1, 0, 0, -1), 0);
    EXPECT_EQ(element.FindInVariantFiles(komKeyObj(3001, 100), nullptr), 1);
    ASSERT_EQ(element.SetComponentPlaced(komKeyObj(3001, 100), kavKeyObj(100), 0, 0, 0, -1), 0);
    EXPECT_EQ(element.FindInVariantFiles(komKeyObj(3001, 100), nullptr), 0);
}

} // namespace document_pages_test
