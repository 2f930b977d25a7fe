// The pages of the demo water-sports document, made from the rows the real page manager reads:
// identity, hash, setters and deletion, left and right pages through the document manager, free
// page fields formatted by the catalogue type's definitions, and a document's page lookup.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dpgData.h"
#include "datamodel/fdfData.h"
#include "datamodel/ktyData.h"
#include "managers/impl/ICatalogTypeMgr.h"
#include "managers/objects/CatalogType.h"
#include "managers/proxies/ClientDpgMgr.h"
#include "managers/proxies/ClientFdfMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentPage.h"
#include "managers/objects/FieldDef.h"
#include "tests/managers/objects/DocumentModel.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <string>

namespace document_page_test {

using demosession::S;
using demosession::W;

// Catalogue types with their stored field definitions, read through the real table managers.
class CatalogTypeMgr : public domaindoubles::Double<ICatalogTypeMgr> {
public:
    using Double::Double;
    ~CatalogTypeMgr() override {
        for (auto &entry : types)
            delete entry.second;
    }
    CatalogType *FindCatalogType(const ktyKeyObj &key) override {
        auto found = types.find(key.ktykeyi);
        return found == types.end() ? nullptr : found->second;
    }
    Cluster *FindCluster(const cltKeyObj &) override { return nullptr; }
    CatalogVariantType *FindCatalogVariantType(const kvtKeyObj &) override { return nullptr; }
    ArticleType *FindArticleType(const atyKeyObj &) override { return nullptr; }
    AttributeType *FindAttributeType(const ftyKeyObj &) override { return nullptr; }
    ElementType *FindElementType(const etyKeyObj &) override { return nullptr; }

    void Load(int32_t ktykeyi) {
        ClientKtyMgr rows(context);
        ktyData row;
        ASSERT_EQ(rows.LoadByKey(ktyKeyObj(ktykeyi), row), 0);
        auto *type = new CatalogType(context, row);
        types[ktykeyi] = type;
        ClientFdfMgr definitions(context);
        ZTObjArr found;
        ASSERT_EQ(definitions.LoadByProjectType(ktyKeyObj(ktykeyi), 0, found), 0);
        for (int32_t i = 0; i < found.GetCount(); ++i)
            ASSERT_EQ(type->AddFieldDef(*static_cast<const fdfData *>(found.GetAt(i))), 0);
    }

    std::map<int32_t, CatalogType *> types;
};

// The field module's formatting of dates, as far as these tests need it: a date field shows
// a stored ISO date as day.month.year and nothing for any other text.
int32_t FormatDates(ZTWString &out, const ZTWString &stored, const FieldDef &definition, int32_t, int32_t, int32_t) {
    if (definition.GetData().fdftyps != 4) {
        out = stored;
        return 0;
    }
    const std::string text = S(stored);
    const bool date = text.size() == 10 && text[4] == '-' && text[7] == '-' && std::isdigit(text[0]);
    out = date ? W((text.substr(8, 2) + "." + text.substr(5, 2) + "." + text.substr(0, 4)).c_str()) : ZTWString();
    return 0;
}

class DocumentPageTest : public documentmodel::DocumentModel {
protected:
    testsupport::ScopedSlot<FieldTextFormatter> formatterSlot{FieldTextFormatterSlot};
    void SetUp() override {
        DocumentModel::SetUp();
        types = new CatalogTypeMgr(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICatalogTypeMgr::kInterfaceId, types), 0);
        catalogs->Load(7800010);
        LoadDocumentRows(7800500);
        ClientDpgMgr pages(model);
        ASSERT_EQ(pages.LoadByDocument(dokKeyObj(7800500, 7800100), rows), 0) << log.All();
        ASSERT_EQ(rows.GetCount(), 2);
    }

    const dpgData &Row(int16_t page) {
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            if (static_cast<const dpgData *>(rows.GetAt(i))->dpgsnrs == page)
                return *static_cast<const dpgData *>(rows.GetAt(i));
        ADD_FAILURE() << "no page " << page;
        return *static_cast<const dpgData *>(rows.GetAt(0));
    }
    DocumentPage *Stored(int16_t page) {
        auto *stored = new DocumentPage(model, Row(page));
        EXPECT_EQ(documentmodel::StoreOf(model, 4637)->Add(stored->GetKey(), stored), 0);
        return stored;
    }

    CatalogTypeMgr *types = nullptr;
    ZTObjArr rows;
};

TEST_F(DocumentPageTest, IdentityHashAndSetters) {
    DocumentPage cover(model, Row(0));
    EXPECT_EQ(cover.GetClassId(), 4516);
    EXPECT_EQ(cover.GetState(), 1);
    dokKeyObj document;
    cover.GetDocumentKey(document);
    EXPECT_EQ(document.dokkeyi, 7800500);
    EXPECT_EQ(document.dokkavkeyi, 7800100);

    // The hash is the page number alone, whatever the document.
    dpgData elsewhere = Row(1);
    elsewhere.dpgdokkeyi = 1000;
    elsewhere.dpgsnrs = -2;
    EXPECT_EQ(DocumentPage(model, elsewhere).Hash(), -2);
    EXPECT_EQ(DocumentPage(model, Row(1)).Hash(), DocumentPage(model,
                                                               [&] {
                                                                   dpgData other = Row(1);
                                                                   other.dpgdokkeyi = 1000;
                                                                   return other;
                                                               }())
                                                      .Hash());

    cover.SetData(Row(0));
    EXPECT_EQ(cover.GetState(), 1) << "an equal row changes nothing";
    // Another page's row brings its values but the cover keeps its identity.
    cover.SetData(elsewhere);
    EXPECT_EQ(cover.GetState(), 2);
    EXPECT_EQ(S(cover.GetData().dpgvf1c), "Boats");
    EXPECT_EQ(cover.GetData().dpgdokkeyi, 7800500);
    EXPECT_EQ(cover.GetData().dpgkavkeyi, 7800100);
    EXPECT_EQ(cover.GetData().dpgsnrs, 0);

    struct Case {
        const char *what;
        int32_t grid, mark, raster;
        int32_t grdkeyi, raskeyi, state;
    };
    const Case cases[] = {
        {"same grid", 0, 1, 0, 0, 0, 1},
        {"other grid, not marked", 7, 0, 0, 7, 0, 1},
        {"other grid, marked", 8, 1, 0, 8, 0, 2},
        {"other raster", 0, 0, 9, 0, 9, 2},
    };
    for (const Case &c : cases) {
        DocumentPage page(model, Row(1));
        page.SetGridKey(c.grid, c.mark);
        if (c.raster)
            page.SetRasterKey(c.raster);
        EXPECT_EQ(page.GetData().dpggrdkeyi, c.grdkeyi) << c.what;
        EXPECT_EQ(page.GetData().dpgraskeyi, c.raskeyi) << c.what;
        EXPECT_EQ(page.GetState(), c.state) << c.what;
    }
}

TEST_F(DocumentPageTest, DeletionAndCopies) {
    DocumentPage page(model, Row(1));
    page.SetRasterKey(4);
    page.SetDeleted(1);
    EXPECT_EQ(page.GetState(), 4);
    // A second mark keeps the state of the first one.
    page.SetDeleted(1);
    std::unique_ptr<ZTObject> copy(page.Clone());
    page.SetDeleted(0);
    EXPECT_EQ(page.GetState(), 2);

    // A copy keeps the state but starts with no kept state: undoing gives 0.
    auto *copied = static_cast<DocumentPage *>(copy.get());
    EXPECT_EQ(copied->GetState(), 4);
    EXPECT_EQ(copied->GetData().dpgraskeyi, 4);
    copied->SetDeleted(0);
    EXPECT_EQ(copied->GetState(), 0);
}

TEST_F(DocumentPageTest, LeftAndRightPagesThroughTheDocumentManager) {
    const DocumentPage *cover = Stored(0);
    const DocumentPage *boats = Stored(1);
    EXPECT_EQ(cover->IsLeftPage(), 1);
    EXPECT_EQ(cover->IsRightPage(), 0);
    EXPECT_EQ(boats->IsLeftPage(), 0);
    EXPECT_EQ(boats->IsRightPage(), 1);
    // A page the manager does not hold is neither.
    DocumentPage loose(model, [&] {
        dpgData row = Row(1);
        row.dpgsnrs = 3;
        return row;
    }());
    EXPECT_EQ(loose.IsLeftPage() + loose.IsRightPage(), 0);
}

TEST_F(DocumentPageTest, FreeFieldsFormattedByTheCatalogueType) {
    formatterSlot.Fill(&FormatDates);
    const DocumentPage cover(model, Row(0));
    const DocumentPage boats(model, Row(1));

    // Without the catalogue type held the stored texts come back.
    EXPECT_EQ(S(cover.GetFieldText(2)), "soon");
    types->Load(7800000);
    struct Case {
        const DocumentPage *page;
        int32_t index;
        const char *expected;
    };
    const Case cases[] = {
        {&cover, 0, "Cover"},      // no definition of type: stored text
        {&cover, 1, "calm"},       //
        {&cover, 2, ""},           // a date field whose text is no date
        {&boats, 2, "01.05.2026"}, // a date field with a date
        {&boats, 4, ""},           // an empty field
        {&boats, 5, ""},           // no such field
        {&boats, -1, ""},          //
    };
    for (const Case &c : cases)
        EXPECT_EQ(S(c.page->GetFieldText(c.index)), c.expected) << c.index;

    // A page of a document that is not held shows its stored text.
    dpgData row = Row(0);
    row.dpgdokkeyi = 7800599;
    EXPECT_EQ(S(DocumentPage(model, row).GetFieldText(2)), "soon");
}

TEST_F(DocumentPageTest, DocumentFindsItsPagesInTheStore) {
    DocumentPage *boats = Stored(1);
    const Document water(model, dvfKeyObj(0), kavKeyObj(7800100), kavKeyObj(7800100));
    EXPECT_EQ(water.GetDocumentPage(dokKeyObj(7800500, 7800100), 1), boats);
    EXPECT_EQ(water.GetDocumentPage(dokKeyObj(7800500, 7800100), 0), nullptr) << "not in the store";
    // Without its catalogue document the page is not looked up.
    EXPECT_EQ(water.GetDocumentPage(dokKeyObj(7800500, 7800101), 1), nullptr);
    documentmodel::StoreOf(model, 4642)->Remove(dokKeyObj(7800500, 7800100));
    EXPECT_EQ(water.GetDocumentPage(dokKeyObj(7800500, 7800100), 1), nullptr);
}

} // namespace document_page_test
