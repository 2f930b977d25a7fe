// The stacking guard of placed components on a host document: arranging a plain item or a whole
// component is allowed, pulling one frame of a component out of its run is refused with a
// message that names the direction.
#include "app/core/AppTxtHand.h"
#include "base/core/string/ZTWString.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/values/records/KomSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "modules/compui/ModCompLayoutEventReceiverUI.h"
#include "modules/compui/ModCompUI.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace comp_arrange_host_test {

using storagetest::StorageHost;

std::vector<std::u16string> g_alerts;

int32_t Record(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t defaultButton) {
    g_alerts.emplace_back(text.GetText(), static_cast<size_t>(text.GetLength()));
    return defaultButton;
}

class CompArrangeHostTest : public testing::Test {
protected:
    void SetUp() override {
        g_alerts.clear();
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
        doc = host.driver.NewDocument("arrange");
        ASSERT_NE(doc, nullptr);
        layer = host.driver.LayerOf(doc);
        // From the back: a plain frame, the three frames of component 5, the two of component 6.
        plain = Frame(0);
        for (UID &frame : first)
            frame = Frame(5);
        for (UID &frame : second)
            frame = Frame(6);
    }
    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    UID Frame(int32_t component) {
        const double top = 20.0 * static_cast<double>(++m_count);
        const UID frame = host.driver.Frame(doc, layer, PMRect(0, top, 100, top + 50));
        if (component != 0) {
            KomSlug slug(component, 77, 3, 0, 2, 1);
            EXPECT_EQ(InSlugUtils::WriteSlug(H(frame), slug), 0);
        }
        return frame;
    }
    int32_t Arrange(std::initializer_list<UID> items, int32_t code) {
        IxUIDRefList list;
        for (UID item : items)
            EXPECT_EQ(list.Add(H(item)), 0);
        return receiver.CanArrangeItemsNow(H(doc->GetRootUID()), list, code);
    }

    StorageHost host;
    AppTxtHand texts;
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, Record};
    ModCompUI module;
    ModCompLayoutEventReceiverUI receiver{module};
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID;
    UID plain = kInvalidUID;
    UID first[3] = {kInvalidUID, kInvalidUID, kInvalidUID};
    UID second[2] = {kInvalidUID, kInvalidUID};

private:
    int32_t m_count = 0;
};

TEST_F(CompArrangeHostTest, OneFrameOfAComponentMayNotLeaveItsRunButPlainItemsAndWholeComponentsMay) {
    EXPECT_EQ(Arrange({plain}, 1), 1);
    EXPECT_EQ(Arrange({first[0], first[1], first[2]}, 1), 1);
    EXPECT_EQ(Arrange({second[0]}, 1), 1) << "the top component keeps its run";
    EXPECT_TRUE(g_alerts.empty());

    EXPECT_EQ(Arrange({first[1]}, 1), 0);
    ASSERT_EQ(g_alerts.size(), 1u);
    EXPECT_NE(g_alerts[0].find(u"to the front"), std::u16string::npos);
    EXPECT_EQ(g_alerts[0].find(u"<DIRECTION>"), std::u16string::npos);

    EXPECT_EQ(Arrange({first[0]}, 3), 0);
    ASSERT_EQ(g_alerts.size(), 2u);
    EXPECT_NE(g_alerts[1].find(u"to the back"), std::u16string::npos);
    // The plain frame forward runs into a component of three frames.
    EXPECT_EQ(Arrange({plain}, 2), 0);
}

} // namespace comp_arrange_host_test
