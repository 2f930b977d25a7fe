// Taking a changed document row into the cached catalogue documents of an open document: the
// own variant's row is replaced, the shared columns reach the other variants' rows.
#include "datamodel/ktyData.h"
#include "managers/impl/ICatalogTypeMgr.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/ClientKtyMgr.h"
#include "tests/managers/domain/OpenDocuments.h"

namespace document_settings_test {

using namespace opendocuments;

// The catalogue type of the demo catalogue, as the catalogue-type manager holds it.
class HeldCatalogTypes : public domaindoubles::Double<ICatalogTypeMgr> {
public:
    using Double::Double;
    ~HeldCatalogTypes() override { delete type; }
    CatalogType *FindCatalogType(const ktyKeyObj &key) override {
        return type && type->GetKey().ktykeyi == key.ktykeyi ? type : nullptr;
    }
    CatalogType *type = nullptr;
};

class DocumentSettings : public OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        types = new HeldCatalogTypes(model);
        ktyData row;
        ASSERT_EQ(ClientKtyMgr(model).LoadByKey(ktyKeyObj(9700900), row), 0) << log.All();
        types->type = new CatalogType(model, row);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICatalogTypeMgr::kInterfaceId, types), 0);
        ASSERT_NE(Open(kNorthFile), nullptr);
    }

    CatalogDocument *Cached(int32_t variant) {
        return dynamic_cast<CatalogDocument *>(
            ObjectMgr(model, DocumentMgrImpl::kCatalogDocumentStore).Find(dokKeyObj(kDocument, variant)));
    }

    HeldCatalogTypes *types = nullptr;
};

TEST_F(DocumentSettings, SharedColumnsReachTheOtherVariantsUnsharedStayInOne) {
    CatalogDocument *north = Cached(kNorth);
    CatalogDocument *south = Cached(kSouth);
    ASSERT_NE(north, nullptr);
    ASSERT_NE(south, nullptr);
    const dokData southBefore = south->GetData();
    dokData row = north->GetData();
    row.doksnli = 9;                           // shared: the page range
    row.dokbenc = ZTWString(u"Changed name");  // shared
    row.dokinfc = ZTWString(u"North only");    // kept per variant
    EXPECT_EQ(manager->UpdateCatalogDocument(row), 0);

    EXPECT_TRUE(north->GetData().IsEqual(row));
    EXPECT_EQ(north->GetState().GetState(), 2);
    EXPECT_EQ(south->GetData().doksnli, 9);
    EXPECT_EQ(south->GetData().dokbenc, ZTWString(u"Changed name"));
    EXPECT_EQ(south->GetData().dokinfc, southBefore.dokinfc);
    EXPECT_EQ(south->GetData().dokkavkeyi, kSouth);
    EXPECT_EQ(south->GetState().GetState(), 2);
}

TEST_F(DocumentSettings, UnsharedChangeAndLineBreaksAloneLeaveTheOtherVariantAsItIs) {
    CatalogDocument *north = Cached(kNorth);
    CatalogDocument *south = Cached(kSouth);
    ASSERT_NE(north, nullptr);
    ASSERT_NE(south, nullptr);
    const int32_t southState = south->GetState().GetState();
    dokData row = north->GetData();
    row.dokinfc = ZTWString(u"line one\nline two");
    EXPECT_EQ(manager->UpdateCatalogDocument(row), 0);
    EXPECT_EQ(north->GetData().dokinfc, ZTWString(u"line one\nline two"));
    EXPECT_EQ(south->GetState().GetState(), southState);
    EXPECT_EQ(south->GetData().dokinfc, ZTWString(u"South pages"));

    // The same text with CR LF is no change: the cached row keeps its form.
    row.dokinfc = ZTWString(u"line one\r\nline two");
    EXPECT_EQ(manager->UpdateCatalogDocument(row), 0);
    EXPECT_EQ(north->GetData().dokinfc, ZTWString(u"line one\nline two"));
}

TEST_F(DocumentSettings, RowOfAnUncachedCatalogueDocumentChangesNothing) {
    CatalogDocument *north = Cached(kNorth);
    ASSERT_NE(north, nullptr);
    dokData row = north->GetData();
    row.dokkavkeyi = 9799999;
    row.doksnli = 42;
    EXPECT_EQ(manager->UpdateCatalogDocument(row), 0);
    EXPECT_NE(north->GetData().doksnli, 42);
    EXPECT_EQ(Cached(kSouth)->GetData().doksnli, 5);
}

} // namespace document_settings_test
