// The element manager's selections for an open document: the elements of the document's pages
// in its own variant or in another one, the kind-2 element first.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "managers/objects/ClientProMgr.h"
#include "managers/objects/Document.h"
#include "managers/objects/ElementMgrImpl.h"
#include "tests/managers/objects/DocumentModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace element_mgr_document_test {

using Keys = std::vector<std::pair<int32_t, int32_t>>;

constexpr int32_t kBase = 9400011;
constexpr int32_t kSouth = 9400012;

Keys KeysOf(const ZTObjArr &keys) {
    Keys out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const proKeyObj *>(keys.GetAt(i));
        out.emplace_back(key ? key->prokeyi : -1, key ? key->prokavkeyi : -1);
    }
    return out;
}

// The manager under test is made on the object model beside the registered stand-in, with a
// cache of its own.
class ElementMgrDocumentTest : public documentmodel::DocumentModel {
protected:
    void SetUp() override {
        DocumentModel::SetUp();
        catalogs->Load(9400001);
        LoadDocumentRows(9400300);
        elements.reset(new ElementMgrImpl(model));
        const Keys rows = {{9400101, kBase}, {9400101, kSouth}, {9400102, kBase}, {9400103, kBase},
                           {9400104, kBase}, {9400105, kBase},  {9400106, kSouth}};
        for (const auto &[element, variant] : rows) {
            proData row;
            ASSERT_EQ(ClientProMgr(model).LoadByKey(proKeyObj(element, variant), row), 0) << log.All();
            ASSERT_EQ(elements->RegisterElement(row), 0);
        }
    }

    std::unique_ptr<ElementMgrImpl> elements;
};

TEST_F(ElementMgrDocumentTest, ElementsOfTheOpenDocumentsPages) {
    ZTObjArr keys;
    // Not open yet: nothing.
    ASSERT_EQ(elements->SelectDocumentElements(dvfKeyObj(9400321), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);

    Register(new Document(model, dvfKeyObj(9400321), kavKeyObj(kBase), kavKeyObj(kBase)));
    ASSERT_EQ(elements->SelectDocumentElements(dvfKeyObj(9400321), keys), 0);
    // Pages 1 and 2 of the base variant; the element on pages 2 to 3 overlaps, the deleted one
    // on page 5 and the south elements stay out.
    EXPECT_EQ(KeysOf(keys), (Keys{{9400103, kBase}, {9400102, kBase}, {9400105, kBase}, {9400101, kBase}}));

    // In the south variant the base variant's kind-2 element no longer belongs.
    ASSERT_EQ(elements->SelectDocumentElementsInVariant(dvfKeyObj(9400321), kavKeyObj(kSouth), keys), 0);
    EXPECT_EQ(KeysOf(keys), (Keys{{9400101, kSouth}}));
}

} // namespace element_mgr_document_test
