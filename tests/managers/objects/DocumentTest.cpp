// The document business object on the object model of the demo documents: keys and navigation
// of a variant-file document and of an element document, rows copied out with their codes, the
// page range of all catalogue documents, and the pagination in use with its uses given back.
#include "base/core/container/ZTObjArr.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentVariant.h"
#include "managers/objects/Pagination.h"
#include "managers/impl/IWorkflowObjectMgr.h"
#include "managers/values/ValueObject.h"
#include "managers/values/WorkflowObject.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/objects/DocumentModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace document_test {

using demosession::S;

class DocumentTest : public documentmodel::DocumentModel {};

// One file key leads to the rest: file 600 belongs to variant 60 and catalogue variant 101,
// variant 60 to document 1000, and the pair 1000 and 101 names the catalogue document, which lies
// in catalogue 10. The other two constructor keys are not derived; they are the working and the
// second catalogue variant.
TEST_F(DocumentTest, VariantFileDocumentFollowsItsKeys) {
    Document document(model, dvfKeyObj(600), kavKeyObj(101), kavKeyObj(100));
    EXPECT_EQ(document.GetClassId(), 4506);
    EXPECT_EQ(document.HashValue(), 600);
    EXPECT_EQ(document.Clone(), nullptr);
    EXPECT_EQ(document.GetDvfKey().dvfkeyi, 600);
    ASSERT_NE(document.GetVariantFile(), nullptr);
    ASSERT_NE(document.GetVariant(), nullptr);
    EXPECT_EQ(S(document.GetVariantName()), "North cover");
    EXPECT_EQ(document.GetDvaKeyValue(), 60);
    EXPECT_EQ(document.GetDvaKey().dvakeyi, 60);
    EXPECT_EQ(document.GetDokKey().dokkeyi, 1000);
    EXPECT_EQ(document.GetDokKey().dokkavkeyi, 101);
    EXPECT_EQ(document.GetDokKeyValue(), 1000);
    EXPECT_EQ(document.GetKatKeyValue(), 10);
    EXPECT_EQ(document.GetKatKey().katkeyi, 10);
    EXPECT_EQ(document.GetVariantKavKeyValue(), 101);
    EXPECT_EQ(document.GetVgbKey().vgbkeyi, 5);
    EXPECT_EQ(document.GetCatalogDocumentDvaKey().dvakeyi, 60);
    // Both sides are pointers, so this checks that the document hands out the very object the
    // model holds and not a copy of it.
    EXPECT_EQ(document.GetCatalogDocument(), Catalogue(1000, 101));
    EXPECT_EQ(S(document.GetInfoText()), "Front pages north");
    EXPECT_EQ(document.IsMainVariant(), 1);
    EXPECT_EQ(document.IsResequenced(), 0);
    EXPECT_EQ(document.GetVariantFileVersion(), 3);
    document.SetSavedVersion(4);
    EXPECT_EQ(document.GetSavedVersion(), 4);
    // The saved version is kept apart from the file's row: setting it to 4 leaves the row's
    // version at 3.
    EXPECT_EQ(document.GetVariantFile()->GetData().dvfvnrs, 3);

    // The working and the second catalogue variant are the caller's.
    EXPECT_EQ(document.GetKavKey().kavkeyi, 101);
    EXPECT_EQ(document.GetSecondKavKey().kavkeyi, 100);
    document.SetKavKey(kavKeyObj(102));
    EXPECT_EQ(document.GetKavKeyValue(), 102);
    // Only the working variant moved to 102. The file's own variant comes from its row and stays
    // 101, so code that means one must not ask for the other.
    EXPECT_EQ(document.GetVariantKavKeyValue(), 101);

    // Other variant files of the same document.
    EXPECT_EQ(document.GetVariantFileKavKeyValue(dvfKeyObj(601)), 100);
    EXPECT_EQ(document.GetVariantFileDokKey(dvfKeyObj(601)).dokkavkeyi, 100);
    // An unknown file gives a key of zeros, not an error, so callers have to test the key value
    // before using it.
    EXPECT_EQ(document.GetVariantFileDokKey(dvfKeyObj(999)).dokkeyi, 0);
    EXPECT_EQ(document.FindVariantFileKey(kavKeyObj(100)).dvfkeyi, 601);
    // The document has files for 100 and 101 but none for 102, and the miss is again a key of 0.
    EXPECT_EQ(document.FindVariantFileKey(kavKeyObj(102)).dvfkeyi, 0);
    EXPECT_EQ(document.FindCatalogDocument(dokKeyObj(1001, 100)), Catalogue(1001, 100));
}

TEST_F(DocumentTest, OtherVariantsAndFilesOfTheDocument) {
    Document second(model, dvfKeyObj(603), kavKeyObj(101), kavKeyObj(101));
    EXPECT_EQ(S(second.GetVariantName()), "Cover second layout");
    EXPECT_EQ(second.GetVgbKey().vgbkeyi, 6);
    // Its catalogue document names another main variant.
    EXPECT_EQ(second.IsMainVariant(), 0);
    // The word in other letters is not the mark.
    EXPECT_EQ(second.IsResequenced(), 0);
    // File 602 carries the mark in its exact spelling and lies in document 1001, so it is the
    // counterpart to file 603 above for both questions.
    Document inside(model, dvfKeyObj(602), kavKeyObj(100), kavKeyObj(100));
    EXPECT_EQ(inside.IsResequenced(), 1);
    EXPECT_EQ(inside.IsMainVariant(), 1);
}

// The row getters that look something up return 0 or a not-found code, and on failure they also
// clear the row, so a caller that ignores the code sees key 0 and not the values of an earlier
// read.
TEST_F(DocumentTest, RowsCopiedOutWithTheirCodes) {
    Document document(model, dvfKeyObj(600), kavKeyObj(101), kavKeyObj(101));
    dvaData variant;
    document.GetVariantRow(variant);
    EXPECT_EQ(variant.dvakeyi, 60);
    dvfData file;
    EXPECT_EQ(document.GetVariantFileRow(dvfKeyObj(601), file), 0);
    EXPECT_EQ(file.dvfkavkeyi, 100);
    EXPECT_EQ(document.FindVariantFileRow(kavKeyObj(100), file), 0);
    EXPECT_EQ(file.dvfkeyi, 601);

    // A file of a variant that is not held, and one whose catalogue document is not held.
    dvfData orphan;
    // The way from a file to its catalogue document has three steps: file, variant, catalogue
    // document. File 604 breaks it at the second step, because variant 99 is missing.
    orphan.dvfkeyi = 604;
    orphan.dvfdvakeyi = 99;
    orphan.dvfkavkeyi = 100;
    ASSERT_EQ(documentmodel::StoreOf(model, 4640)->Add(dvfKeyObj(604), new DocVarFile(model, orphan)), 0);
    // File 605 gets past the variant, since 60 is held, and breaks at the third step: there is no
    // catalogue document for 1000 and 102.
    orphan.dvfkeyi = 605;
    orphan.dvfdvakeyi = 60;
    orphan.dvfkavkeyi = 102;
    ASSERT_EQ(documentmodel::StoreOf(model, 4640)->Add(dvfKeyObj(605), new DocVarFile(model, orphan)), 0);

    // Each failing case stops at a different step and must report that step's own code: 999 has no
    // file, 604 no variant, 605 no catalogue document. The last two columns are the key expected
    // in the row, 0 after a failure.
    const struct {
        int32_t file;
        int32_t code;
        int32_t dokkeyi, dokkavkeyi;
    } cases[] = {
        {601, 0, 1000, 100},
        {602, 0, 1001, 100},
        {999, VESKNGERR_DVF_NOTFOUND, 0, 0},
        {604, VESKNGERR_DVA_NOTFOUND, 0, 0},
        {605, VESKNGERR_DOK_NOTFOUND, 0, 0},
    };
    for (const auto &c : cases) {
        dokData row;
        // A value no case expects, so a row left untouched on failure would show as 77 and not
        // pass for a cleared one.
        row.dokkeyi = 77;
        EXPECT_EQ(document.GetCatalogDocumentRow(dvfKeyObj(c.file), row), c.code) << c.file;
        EXPECT_EQ(row.dokkeyi, c.dokkeyi) << c.file;
        EXPECT_EQ(row.dokkavkeyi, c.dokkavkeyi) << c.file;
    }
    file.dvfkeyi = 77;
    EXPECT_EQ(document.GetVariantFileRow(dvfKeyObj(999), file), VESKNGERR_DVF_NOTFOUND);
    EXPECT_EQ(file.dvfkeyi, 0);
    // Catalogue variant 110 has no file of this document, so the lookup fails although the key
    // itself is not 0.
    EXPECT_EQ(document.FindVariantFileRow(kavKeyObj(110), file), VESKNGERR_DVF_NOTFOUND);
    // This finds the file 605 added above. The lookup by catalogue variant needs only the file, so
    // the missing catalogue document does not matter here.
    EXPECT_EQ(document.FindVariantFileRow(kavKeyObj(102), file), 0);
    EXPECT_EQ(file.dvfkeyi, 605);
}

TEST_F(DocumentTest, PageRangeOfAllCatalogueDocuments) {
    Document document(model, dvfKeyObj(600), kavKeyObj(101), kavKeyObj(101));
    // Both start at -1, which is no expected page, so the checks prove that the call wrote them.
    int32_t first = -1, last = -1;
    document.GetPageRange(first, last);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 2);
    ZTObjArr keys;
    EXPECT_EQ(document.GetCatalogDocumentKeys(keys), 0);
    EXPECT_EQ(keys.GetCount(), 2);

    // The range goes to the catalogue documents of 1000 in both variants, not just to that of the
    // working variant 101. State 2 marks them as changed, while document 1001 keeps state 1.
    document.SetPageRange(5, 8);
    for (int32_t kav : {100, 101}) {
        EXPECT_EQ(Catalogue(1000, kav)->GetData().doksnei, 5) << kav;
        EXPECT_EQ(Catalogue(1000, kav)->GetState().GetState(), 2) << kav;
    }
    EXPECT_EQ(Catalogue(1001, 100)->GetState().GetState(), 1);
    document.GetPageRange(first, last);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(last, 8);
    // The saved range still gives 1 to 2 after the change to 5 to 8, so the old pages stay
    // readable next to the new ones.
    document.GetSavedPageRange(first, last);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 2);
}

TEST_F(DocumentTest, PaginationInUseIsTakenAndGivenBack) {
    // This document is created with new and registered with the object model, because the test
    // ends by deleting the factory and the document with it. One on the stack would be destroyed
    // only after its model was gone.
    auto *document = Register(new Document(model, dvfKeyObj(600), kavKeyObj(101), kavKeyObj(101)));
    EXPECT_EQ(document->GetPaginationPage(), 0);
    // Both texts are filled beforehand to show that a document without a pagination empties them
    // and does not merely leave them alone.
    ZTWString prefix(u"x"), suffix(u"y");
    EXPECT_EQ(document->GetPaginationPageValue(0, &prefix, &suffix), 0);
    EXPECT_TRUE(prefix.IsEmpty());
    EXPECT_TRUE(suffix.IsEmpty());
    // With no pagination key set, the questions above are answered without asking the pagination
    // manager at all.
    EXPECT_TRUE(paginationUse.calls.empty());

    document->SetPaginationKey(pavKeyObj(70));
    Pagination *pagination = paginations->GetPagination(70, 0);
    ASSERT_NE(pagination, nullptr);
    EXPECT_EQ(pagination->GetCount(), 1);
    // The same key again changes nothing and takes no second use.
    document->SetPaginationKey(pavKeyObj(70));
    EXPECT_EQ(pagination->GetCount(), 1);
    EXPECT_EQ(document->GetPaginationPage(), 11);
    // The offset counts from the document's first folio: 11 plus 2 gives 13. Prefix and suffix
    // come from the folio and do not depend on the offset.
    EXPECT_EQ(document->GetPaginationPageValue(2, &prefix, &suffix), 13);
    EXPECT_EQ(S(prefix), "S.");
    EXPECT_EQ(S(suffix), "*");
    // The order of the log matters: the first use asks for a fresh pagination, the later ones do
    // not, and no release appears while the key stays 70.
    EXPECT_EQ(paginationUse.calls, (std::vector<std::string>{"get 70 fresh", "get 70", "get 70", "get 70"}));
    paginationUse.calls.clear();
    // Key 0 means no pagination, so setting it must give back the one use taken for 70.
    document->SetPaginationKey(pavKeyObj(0));
    EXPECT_EQ(paginationUse.calls, (std::vector<std::string>{"release 70"}));
    // The use is taken again so that the document holds one when the factory goes. The log is then
    // cleared, so that only the release at logout can appear in it.
    document->SetPaginationKey(pavKeyObj(70));
    paginationUse.calls.clear();
    // Logging out deletes the object model with the document, which gives its use back while
    // the managers are being released.
    delete factory;
    // The pointer would dangle from here on. Neither document nor pagination may be touched any
    // more; the log can still be read because it does not belong to the deleted managers.
    factory = nullptr;
    EXPECT_EQ(paginationUse.calls, (std::vector<std::string>{"release 70"}));
}

// This constructor takes a template key and an element key instead of a file key. The hash value
// is then the element's key, 2000, the template is the one passed in, and all three catalogue
// variants are the element's 100. Whatever needs a variant file answers with null or 0.
TEST_F(DocumentTest, ElementDocumentKeepsItsOwnKeys) {
    Document document(model, vgbKeyObj(7), proKeyObj(2000, 100));
    EXPECT_EQ(document.HashValue(), 2000);
    EXPECT_TRUE(document.IsElementDocument());
    EXPECT_EQ(document.GetDvfKey().dvfkeyi, 0);
    EXPECT_EQ(document.GetVgbKey().vgbkeyi, 7);
    EXPECT_EQ(document.GetVariantKavKeyValue(), 100);
    EXPECT_EQ(document.GetKavKeyValue(), 100);
    EXPECT_EQ(document.GetSecondKavKey().kavkeyi, 100);
    EXPECT_EQ(document.GetOwnElementKey().prokeyi, 2000);
    EXPECT_EQ(document.GetVariantFile(), nullptr);
    EXPECT_EQ(document.GetVariant(), nullptr);
    EXPECT_EQ(document.GetCatalogDocument(), nullptr);
    EXPECT_EQ(document.GetDvaKeyValue(), 0);
    EXPECT_EQ(document.GetDokKeyValue(), 0);
    EXPECT_EQ(document.IsMainVariant(), 0);
    EXPECT_EQ(document.GetCatalogDocumentDvaKey().dvakeyi, 0);

    // Neither key: every answer is empty.
    Document none(model, dvfKeyObj(0), kavKeyObj(0), kavKeyObj(0));
    EXPECT_EQ(none.HashValue(), 0);
    EXPECT_EQ(none.GetVariantFile(), nullptr);
    EXPECT_EQ(none.GetVgbKey().vgbkeyi, 0);
    EXPECT_EQ(none.GetVariantKavKeyValue(), 0);
    dvfData file;
    // Without a variant there is nothing to search, and the lookup must report the missing file
    // instead of following a null variant.
    EXPECT_EQ(none.FindVariantFileRow(kavKeyObj(100), file), VESKNGERR_DVF_NOTFOUND);
}

} // namespace document_test

namespace document_catalog_test {

using demosession::S;

class DocumentCatalogTest : public documentmodel::DocumentModel {};

TEST_F(DocumentCatalogTest, CatalogueAndVariantKeys) {
    Document north(model, dvfKeyObj(600), kavKeyObj(101), kavKeyObj(101));
    ASSERT_NE(north.GetCatalog(), nullptr);
    EXPECT_EQ(S(north.GetCatalog()->GetData().katbezc), "Spring flyer");
    EXPECT_EQ(north.GetCatalog()->GetVariantCount(), 3);
    EXPECT_EQ(north.GetKtyKey().ktykeyi, 1);
    EXPECT_EQ(north.GetCltKey().cltkeyi, 0);
    ASSERT_NE(north.GetVariantCatalogVariant(), nullptr);
    EXPECT_EQ(S(north.GetVariantCatalogVariant()->GetData().kavbezc), "North");
    EXPECT_EQ(north.GetKvtKey().kvtkeyi, 0);
    // The working variant may differ from the file's.
    north.SetKavKey(kavKeyObj(102));
    EXPECT_EQ(north.GetKavKvtKey().kvtkeyi, 5);
    // GetKvtKey goes by the file's variant 101 and stays 0, while GetKavKvtKey goes by the working
    // variant, now 102, and gives 5. Before SetKavKey both variants were 101, so the difference
    // could not show.
    EXPECT_EQ(north.GetKvtKey().kvtkeyi, 0);
    EXPECT_EQ(north.IsDefaultCatalogVariant(), 0);
    Document base(model, dvfKeyObj(601), kavKeyObj(100), kavKeyObj(100));
    EXPECT_EQ(base.IsDefaultCatalogVariant(), 1);
}

TEST_F(DocumentCatalogTest, ElementDocumentFollowsItsElement) {
    Document roses(model, vgbKeyObj(7), proKeyObj(2001, 100));
    ASSERT_NE(roses.GetElement(), nullptr);
    EXPECT_EQ(roses.GetKatKeyValue(), 10);
    EXPECT_EQ(roses.GetCatalog(), catalogs->FindCatalog(katKeyObj(10)));
    // No own document and none it lies in: -1 with the element's variant.
    EXPECT_EQ(roses.GetDokKey().dokkeyi, -1);
    EXPECT_EQ(roses.GetDokKey().dokkavkeyi, 100);
    int32_t first = 0, last = 0;
    roses.GetPageRange(first, last);
    // An element document covers the single page its element stands on, so first and last are both
    // 3.
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 3);
    roses.GetSavedPageRange(first, last);
    EXPECT_EQ(first, 3);

    Document lilies(model, vgbKeyObj(7), proKeyObj(2002, 101));
    // This element does lie in a document, so the key is that document's, 1001, together with the
    // element's variant 101.
    EXPECT_EQ(lilies.GetDokKey().dokkeyi, 1001);
    EXPECT_EQ(lilies.GetDokKey().dokkavkeyi, 101);

    // An element that is not there leaves its document without pages and catalogue.
    Document gone(model, vgbKeyObj(7), proKeyObj(2999, 100));
    EXPECT_EQ(gone.GetElement(), nullptr);
    EXPECT_EQ(gone.GetKatKeyValue(), 0);
    // A missing element gives the same -1 as an element without a document, so this key alone does
    // not tell the two apart; GetElement does.
    EXPECT_EQ(gone.GetDokKey().dokkeyi, -1);
    gone.GetPageRange(first, last);
    // The variable still held 3 from the reads above, so 0 shows that the range is written even
    // when there is no element.
    EXPECT_EQ(first, 0);

    // The element's page within a variant-file document of pages 3 to 6.
    Document inside(model, dvfKeyObj(602), kavKeyObj(100), kavKeyObj(100));
    int32_t index = 0;
    Element *lily = doubles->elements->FindElement(proKeyObj(2002, 101), 0);
    ASSERT_NE(lily, nullptr);
    EXPECT_EQ(inside.GetElementPageIndex(lily, index), 2);
    EXPECT_EQ(index, 2);
    // A null element is answered with -2, so callers must check for a negative result before using
    // it as an index.
    EXPECT_EQ(inside.GetElementPageIndex(nullptr, index), -2);
}

} // namespace document_catalog_test

namespace document_workflow_test {

// The workflow objects of the wob rows, as the workflow-object manager holds them.
class WorkflowMgr : public domaindoubles::Double<IWorkflowObjectMgr> {
public:
    using Double::Double;
    // The list owns its objects: SetUp creates them with new and they are deleted here, so nothing
    // else may delete an object after adding it.
    ~WorkflowMgr() override {
        for (WorkflowObject *object : objects)
            delete object;
    }
    // Object, variant and type must all match. That keeps 1000 with variant 100 apart from 1000
    // with variant 101. The caller gets a pointer it does not own, or null.
    WorkflowObject *FindWorkflowObject(int32_t object, int32_t variant, int16_t type) override {
        for (WorkflowObject *held : objects)
            if (held->GetRow().wobobjkeyi == object && held->GetRow().wobvarkeyi == variant &&
                held->GetRow().wobtyps == type)
                return held;
        return nullptr;
    }
    int16_t GetStatusKey(int32_t object, int32_t variant, int16_t type) override {
        const WorkflowObject *held = FindWorkflowObject(object, variant, type);
        // A missing object reads as status 0, and the tests below rely on this for documents
        // without a workflow.
        return held ? held->GetStatus() : 0;
    }
    staKeyObj GetStatusKeyObj(int32_t object, int32_t variant, int16_t type) override {
        staKeyObj status;
        status.stakeys = GetStatusKey(object, variant, type);
        return status;
    }
    std::vector<WorkflowObject *> objects;
};

class DocumentWorkflowTest : public documentmodel::DocumentModel {
protected:
    void SetUp() override {
        // The base class must run first, since the model and the factory used next come from it.
        DocumentModel::SetUp();
        workflow = new WorkflowMgr(model);
        // Registered under the interface's id, so that the objects under test reach this manager
        // through the factory as they would the real one.
        ASSERT_EQ(factory->RegisterManager(IWorkflowObjectMgr::kInterfaceId, workflow), 0);
        // The columns are read by position below, so their order here and the indexes from 0 to 5
        // must change together. Only rows of type 150 are loaded, the type the test looks up for a
        // catalogue document.
        for (const auto &values : Rows("SELECT wobkeyi, wobabpkeyi, wobstakeys, wobobjkeyi, wobtyps, wobvarkeyi FROM "
                                       "wob WHERE wobtyps = 150")) {
            wobData row;
            // std::stoi throws on text that does not start with a number, so an empty column would
            // end the test with an exception and not load as 0.
            row.wobkeyi = std::stoi(values[0]);
            row.wobabpkeyi = std::stoi(values[1]);
            row.wobstakeys = static_cast<int16_t>(std::stoi(values[2]));
            row.wobobjkeyi = std::stoi(values[3]);
            row.wobtyps = static_cast<int16_t>(std::stoi(values[4]));
            row.wobvarkeyi = std::stoi(values[5]);
            workflow->objects.push_back(new WorkflowObject(model, row));
        }
    }
    WorkflowMgr *workflow = nullptr;
};

TEST_F(DocumentWorkflowTest, StatusOfTheCatalogueDocument) {
    CatalogDocument *north = Catalogue(1000, 101);
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(north->GetStatus(), 51);
    EXPECT_EQ(north->GetStatusKey().stakeys, 51);
    EXPECT_EQ(north->GetWorkflowValue(), 5);
    Document document(model, dvfKeyObj(600), kavKeyObj(101), kavKeyObj(101));
    // The document has no status of its own to offer here; it gives that of its catalogue
    // document, 1000 with variant 101.
    EXPECT_EQ(document.GetStatusKey().stakeys, 51);

    // The same status changes nothing; another one marks the workflow object.
    WorkflowObject *object = workflow->FindWorkflowObject(1000, 101, 150);
    ASSERT_NE(object, nullptr);
    north->SetStatus(51);
    // State 1 is the state as loaded. Setting the status it already has must not turn it into 2,
    // or an unchanged object would count as changed.
    EXPECT_EQ(object->GetState().GetState(), 1);
    north->SetStatus(4);
    EXPECT_EQ(north->GetStatus(), 4);
    EXPECT_EQ(object->GetState().GetState(), 2);
    // Each catalogue variant has its own workflow.
    EXPECT_EQ(Catalogue(1000, 100)->GetStatus(), 51);

    // Without a workflow object: no status, no plan, nothing set.
    CatalogDocument *inside = Catalogue(1100, 110);
    EXPECT_EQ(inside->GetStatus(), 0);
    EXPECT_EQ(inside->GetWorkflowValue(), 0);
    inside->SetStatus(5);
    // The call above had no workflow object to write to. The object of document 1000 keeps its 4,
    // so the 5 did not land on another document's workflow.
    EXPECT_EQ(object->GetStatus(), 4);
    Document roses(model, vgbKeyObj(7), proKeyObj(2001, 100));
    // An element document has no catalogue document to ask, so its status is 0 as well.
    EXPECT_EQ(roses.GetStatusKey().stakeys, 0);
}

} // namespace document_workflow_test
