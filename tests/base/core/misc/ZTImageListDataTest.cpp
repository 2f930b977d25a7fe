/*
 * Checks the two-way link between a list's data source and its view. SetView on the source and
 * SetData on the view each set both pointers when given an object, while detaching the source with
 * null leaves the view's pointer in place.
 */
#include "base/core/misc/ZTImageListData.h"

#include "base/core/misc/ZTImageList.h"

#include <gtest/gtest.h>

namespace zt_image_list_data_test {

// The overrides do nothing, so the tests exercise just the SetData and GetData that come from the
// base class.
class TestView : public ZTImageList {
public:
    int32_t IsSelected(int32_t) override { return 0; }
    void GetSelection(ZTKeyArr &) override {}
    void SelectOnly(int32_t) override {}
    void SetSelection(const ZTKeyArr &) override {}
    void Reserved1(int32_t) override {}
    void Reserved2(int32_t) override {}
    void Reserved3(int32_t) override {}
    void Reserved4(int32_t) override {}
    void ClearSelection(int32_t) override {}
    void Refresh() override {}
};

class TestSource : public ZTImageListData {
public:
    int32_t GetCount() override { return 0; }
    int32_t GetKeyAt(int32_t index) override { return index; }
    int32_t GetIndexOf(int32_t key) override { return key; }
    ZTDrawPrimitive *GetItem(int32_t) override { return nullptr; }
    uint16_t GetCellWidth() override { return 100; }
    uint16_t GetCellHeight() override { return 80; }
};

TEST(ZTImageListData, LinksBothSidesFromEitherEnd) {
    TestSource source;
    TestView first;
    TestView second;
    EXPECT_EQ(source.GetView(), nullptr);

    source.SetView(&first);
    EXPECT_EQ(source.GetView(), &first);
    EXPECT_EQ(first.GetData(), &source);

    source.SetView(&first); // the same view again changes nothing
    EXPECT_EQ(first.GetData(), &source);

    source.SetView(&second); // a second view is linked anew; the first keeps its pointer
    EXPECT_EQ(source.GetView(), &second);
    EXPECT_EQ(second.GetData(), &source);
    EXPECT_EQ(first.GetData(), &source);

    TestSource other;
    // Here first still points to source, so this also moves a view from one source to another.
    first.SetData(&other); // from the view's side
    EXPECT_EQ(other.GetView(), &first);
    EXPECT_EQ(first.GetData(), &other);

    source.SetView(nullptr); // detaching tells no view
    EXPECT_EQ(source.GetView(), nullptr);
    EXPECT_EQ(second.GetData(), &source);
    // The view still holds its pointer after the source let go, so it has to be cleared from this
    // side.
    second.SetData(nullptr);
    EXPECT_EQ(second.GetData(), nullptr);
}

} // namespace zt_image_list_data_test
