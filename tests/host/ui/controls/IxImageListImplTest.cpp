// The framework's image list on the host: the source and the selectable flag pushed when the
// widget is initialised, the selection of every item, item hits, the drop item and the events.
#include <gtest/gtest.h>

#include "base/core/misc/ZTImageListData.h"
#include "host/ui/controls/IxImageListImpl.h"
#include "host/ui/custom/IInCreateData.h"
#include "host/ui/imagelist/InImageList.h"
#include "host/ui/imagelist/InImageListDataProvider.h"
#include "ix/window/IxImageList.h"
#include "tests/host/ui/controls/ControlsHost.h"

namespace ix_image_list_impl_test {

using namespace controlshost;
// An image list on the fixture's dialog and the provider of its widget are checked against each
// other. The widget is made under the same id as the list, and ControlsHost::Connect then links
// the two; values may be set on the list before or after that. The checks read the list's getters,
// the provider and the source's own view. The message test goes the other way and dispatches
// protocol and change pairs to see which events the dialog records.
constexpr WidgetID kImages = 0xAD7F8;

// Seven items 50 by 50 that draw nothing.
class Source : public ZTImageListData {
public:
    int32_t GetCount() override { return 7; }
    int32_t GetKeyAt(int32_t index) override { return index; }
    // Keys equal indexes, so a selected key can be compared directly with a position.
    int32_t GetIndexOf(int32_t key) override { return key; }
    ZTDrawPrimitive *GetItem(int32_t) override { return nullptr; }
    uint16_t GetCellWidth() override { return 50; }
    uint16_t GetCellHeight() override { return 50; }
};

class IxImageListImplTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list boxes' editor panel, which the create data would make otherwise.
        ASSERT_NE(f.Add(kPanel, 0xAD005, PMRect(0, 0, 0, 0)), nullptr);
        list = new IxImageList(f.dialog, kImages);
    }
    // Kept out of SetUp so that a test can set values while there is no widget yet.
    void MakeWidget() {
        // Content area 150 wide: three columns.
        widget = f.Add(0xAD0FB, kImages, PMRect(10, 20, 175, 180));
        ASSERT_NE(widget, nullptr);
        InterfacePtr<IInCreateData> create(widget, IInCreateData::kDefaultIID);
        ASSERT_TRUE(create && create->CreateWidgets() == 0);
    }
    void TearDown() override {
        if (InImageListDataProvider *p = Provider())
            p->SetImageListData(nullptr);
    }
    InImageListDataProvider *Provider() {
        InterfacePtr<IInImageListDataProvider> p(widget, IInImageListDataProvider::kDefaultIID);
        return dynamic_cast<InImageListDataProvider *>(p.get());
    }
    IxImageListImpl &Impl() { return *dynamic_cast<IxImageListImpl *>(list->GetImpl()); }

    // Declared before the host and so destroyed after it.
    Source source;
    ControlsHost f;
    IControlView *widget = nullptr;
    // The dialog owns it.
    IxImageList *list = nullptr;
};

TEST_F(IxImageListImplTest, TheSourceWaitsForTheWidgetAndStaysWithTheImplementation) {
    list->SetData(&source);
    Impl().SetSelectable(0);
    EXPECT_EQ(list->GetData(), nullptr) << "no widget yet";
    EXPECT_EQ(list->GetDropItem(), -1);
    MakeWidget();
    ControlsHost::Connect(list);
    InImageListDataProvider &p = *Provider();
    EXPECT_EQ(list->GetData(), &source);
    EXPECT_EQ(p.IsListSelectable(), 0);
    EXPECT_EQ(source.GetView(), p.GetList());
    Impl().SetSelectable(1);
    EXPECT_EQ(p.IsListSelectable(), 1) << "pushed at once";
    // Selected directly in the provider: if the selection survives the second SetData, the
    // provider was left alone.
    p.SetItemSelected(2, 1, 0);
    list->SetData(&source);
    EXPECT_EQ(list->GetSelectedCount(), 1) << "the same source again makes no provider call";
    // Detach makes the getter answer null, but the implementation keeps the pointer and Init hands
    // it over again.
    list->GetImpl()->Detach();
    EXPECT_EQ(list->GetData(), nullptr);
    list->GetImpl()->Init();
    EXPECT_EQ(list->GetData(), &source) << "given back at the next initialisation";
    Source other;
    list->SetData(&other);
    EXPECT_EQ(source.GetView(), nullptr) << "no list shows the previous source";
    EXPECT_EQ(list->GetData(), &other);
    // The local source dies at the end of this body, before TearDown runs, so the provider must
    // let go of it here.
    list->SetData(nullptr);
}

TEST_F(IxImageListImplTest, SelectAllHitsAndTheDropItem) {
    MakeWidget();
    list->SetData(&source);
    ControlsHost::Connect(list);
    Provider()->SetAttached(1);
    Provider()->Relayout();
    ASSERT_EQ(Provider()->GetColumnCount(), 3);
    list->SelectAll(1);
    EXPECT_EQ(list->GetSelectedCount(), 7);
    EXPECT_EQ(list->GetSelectedItemAt(6), 6);
    // 0 is also the key of the first item here, so only the selected count tells whether a
    // position is valid.
    EXPECT_EQ(list->GetSelectedItemAt(7), 0) << "beyond the selection the provider answers 0";
    list->SelectAll(0);
    EXPECT_EQ(list->GetSelectedCount(), 0);
    EXPECT_TRUE(f.host.TakeNotifications().empty()) << "without messages";
    // Cells are 50 by 50: 120 / 50 is column 2 and 70 / 50 is row 1, so 1 * 3 + 2 = 5. The next
    // point gives 2 * 3 + 1 = 7, one past the last index 6.
    EXPECT_EQ(list->GetItemAtPoint(120, 70), 5) << "row 1, column 2";
    EXPECT_EQ(list->GetItemAtPoint(60, 120), -1) << "row 2, column 1: past the last item";
    list->SetDropItem(4, 1);
    EXPECT_EQ(list->GetDropItem(), 4);
    EXPECT_EQ(list->GetDropMark(), 1);
}

TEST_F(IxImageListImplTest, TheListsMessagesBecomeEvents) {
    MakeWidget();
    list->SetData(&source);
    ControlsHost::Connect(list);
    struct Case {
        int32_t protocol;
        int32_t change;
        int32_t handled;
        const char *event;
    };
    // Protocol and change must both match: the third row has a change that is not handled, the
    // fourth a handled change under another protocol.
    const Case cases[] = {{0xAD005, 0xAD00C, 1, "1"},
                          {0xAD005, 0xAD00E, 1, "2"},
                          {0xAD005, 0xAD00D, 0, nullptr},
                          {0xAD003, 0xAD00C, 0, nullptr}};
    for (const Case &c : cases) {
        f.dialog->events.clear();
        EXPECT_EQ(ControlsHost::Dispatch(list, kImages, c.protocol, c.change), c.handled) << c.change;
        // An event is recorded as the widget id in decimal, a colon and the event number, here
        // "710648:1" for the first row.
        EXPECT_EQ(f.dialog->events, c.event ? std::vector<std::string>{std::to_string(kImages) + ":" + c.event}
                                            : std::vector<std::string>{})
            << c.change;
    }
}

} // namespace ix_image_list_impl_test
