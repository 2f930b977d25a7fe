// The selectors of the object model pick change-tracked business objects (document pages,
// placeholder templates) by their rows and states as they pick value objects.
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/grdData.h"
#include "datamodel/kvtData.h"
#include "datamodel/pvgData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/DocumentPage.h"
#include "managers/objects/PlhTemplate.h"
#include "managers/values/DocumentPageSelector.h"
#include "managers/values/PlhTemplateSelector.h"
#include "tests/managers/support/ObjectStoreFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace tracked_object_selection_test {

using Ints = std::vector<int32_t>;

class TrackedObjectSelectionTest : public mgrtest::ObjectStoreTest {
protected:
    template <class T> T *Hold(int32_t storeId, T *object) {
        EXPECT_EQ(Store(storeId)->Add(object->GetKey(), object), 0);
        return object;
    }
};

TEST_F(TrackedObjectSelectionTest, DocumentPagesOfADocumentWithoutLookingAtTheirState) {
    for (int16_t number : {2, 1, 3}) {
        dpgData row;
        row.dpgdokkeyi = 7600800;
        row.dpgkavkeyi = 7600010;
        row.dpgsnrs = number;
        row.dpgspns = static_cast<int16_t>((number + 1) / 2);
        row.dpgspos = static_cast<int16_t>(number % 2);
        row.dpggrdkeyi = 7600820;
        Hold(4637, new DocumentPage(model, row))->SetDeleted(number == 3);
    }
    EXPECT_EQ(
        SelectedColumn(4637, DocumentPageSelector(dokKeyObj(7600800, 7600010), grdKeyObj(0), -1), &dpgData::dpgsnrs),
        (Ints{2, 1, 3}));
    EXPECT_EQ(SelectedColumn(4637, DocumentPageSelector(dpgKeyObj(7600800, 7600010, 3), -1), &dpgData::dpgsnrs),
              (Ints{3}));
}

TEST_F(TrackedObjectSelectionTest, PlaceholderTemplatesOfATypeLeaveOutDeletedOnes) {
    struct Row {
        int32_t variantType;
        const char16_t *field;
        int32_t deleted;
    } rows[] = {{7600020, u"price", 0}, {7600020, u"name", 1}, {0, u"name", 0}, {7600021, u"name", 0}};
    for (const Row &r : rows) {
        pvgData row;
        row.pvgvgbkeyi = 7600600;
        row.pvgkvtkeyi = r.variantType;
        row.pvgfldc = ZTWString(r.field);
        Hold(PlhTemplate::kReadOnlyCache, new PlhTemplate(model, row, 0))->SetDeleted(r.deleted);
    }
    PlhTemplateSelector ofType{vgbKeyObj(7600600), kvtKeyObj(7600020)};
    EXPECT_EQ(SelectedColumn(PlhTemplate::kReadOnlyCache, ofType, &pvgData::pvgkvtkeyi), (Ints{7600020}));
    ofType.includeDeleted = 1;
    EXPECT_EQ(SelectedColumn(PlhTemplate::kReadOnlyCache, ofType, &pvgData::pvgkvtkeyi), (Ints{7600020, 7600020}));
    EXPECT_EQ(SelectedColumn(PlhTemplate::kReadOnlyCache, PlhTemplateSelector(vgbKeyObj(7600600)), &pvgData::pvgkvtkeyi)
                  .size(),
              3u);
}

} // namespace tracked_object_selection_test
