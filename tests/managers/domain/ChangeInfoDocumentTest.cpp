// The change information of an open document's elements: the document is named by its key and
// catalogue variant, the element manager is asked with the variant file that is open for them,
// and the elements it names are marked and loaded.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "managers/domain/elements/ChangeInfoMgrImpl.h"
#include "managers/impl/IElementMgr.h"
#include "managers/proxies/ClientChangeInfoMgr.h"
#include "managers/objects/Document.h"
#include "managers/values/ElementChangeInfo.h"
#include "tests/managers/objects/DocumentModel.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace change_info_document_test {

constexpr int32_t kVariant = 13900001;
constexpr int32_t kElement = 13900131;
// Demo document 1000 is open through its variant file 600 in variant 101.
constexpr int32_t kDocument = 1000, kOpenVariant = 101, kOtherVariant = 100, kOpenFile = 600;

// Answers the elements of a document with a fixed list or a failure, and records the first key
// of each document asked for; caches nothing.
class DocumentElements : public domaindoubles::Double<IElementMgr> {
public:
    using Double::Double;
    int32_t SelectDocumentElements(const dvfKeyObj &document, ZTObjArr &keys) override {
        asked.push_back(document.dvfkeyi);
        keys.Reset(0);
        for (int32_t element : elements)
            keys.Add(proKeyObj(element, kVariant));
        return failure;
    }

    std::vector<int32_t> elements;
    int32_t failure = 0;
    std::vector<int32_t> asked;
};

class ChangeInfoDocumentTest : public documentmodel::DocumentModel {
protected:
    void SetUp() override {
        DocumentModel::SetUp();
        if (HasFatalFailure())
            return;
        documents = new DocumentElements(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IElementMgr::kInterfaceId, documents), 0);
        Register(new Document(model, dvfKeyObj(kOpenFile), kavKeyObj(kOpenVariant), kavKeyObj(kOpenVariant)));
    }

    size_t Marks(int32_t element) {
        return Rows("SELECT crprtsd FROM crp WHERE crptyps = 1 AND crpobjkeyi = " + std::to_string(element) +
                    " AND crpvarkeyi = " + std::to_string(kVariant))
            .size();
    }

    DocumentElements *documents = nullptr; // owned by the registry
};

TEST_F(ChangeInfoDocumentTest, TheOpenVariantFileNamesTheElements) {
    ClientChangeInfoMgr changes(model);
    documents->elements = {kElement};

    EXPECT_EQ(changes.LoadDocumentChangeInfo(dokKeyObj(kDocument, kOtherVariant)), 0);
    EXPECT_TRUE(documents->asked.empty()) << "not open in that variant: nothing to ask for";

    documents->failure = 0x70023;
    EXPECT_EQ(changes.LoadDocumentChangeInfo(dokKeyObj(kDocument, kOpenVariant)), 0x70023);
    EXPECT_EQ(documents->asked, std::vector<int32_t>{kOpenFile});
    EXPECT_EQ(Marks(kElement), 0u);

    documents->failure = 0;
    documents->elements = {};
    EXPECT_EQ(changes.LoadDocumentChangeInfo(dokKeyObj(kDocument, kOpenVariant)), 0);
    EXPECT_EQ(Marks(kElement), 0u);

    documents->elements = {kElement};
    EXPECT_EQ(changes.LoadDocumentChangeInfo(dokKeyObj(kDocument, kOpenVariant)), 0) << log.All();
    EXPECT_EQ(Marks(kElement), 1u);
    const ElementChangeInfo *info = changes.FindElementChangeInfo(proKeyObj(kElement, kVariant));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetChangedColumns().GetCount(), 0) << "elements that are not cached are not compared";
    EXPECT_EQ(documents->asked, (std::vector<int32_t>{kOpenFile, kOpenFile, kOpenFile}));
}

} // namespace change_info_document_test
