// The element browser's drop receiver: which drags it measures, the frame size from the drag
// bounds the browser set, and the frame centred on the drop point.
#include "modules/browser/ModElementDocDragReceiver.h"

#include "app/core/DataSetArrMessage.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/stream/ZTBuffer.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "modules/browser/ModElement.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace element_drop_test {

IxModuleManager *g_dropModules = nullptr;

IxSessionData DropSession() {
    IxSessionData data = IxSessionDataSlot.Get();
    data.moduleManager = [] { return g_dropModules; };
    return data;
}

class DropApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return nullptr; }
};

ZTBuffer Dragged(int32_t type) {
    DataSetArrMessage message(type);
    if (type == ModElementDocDragReceiver::kElement)
        EXPECT_EQ(message.m_keys.Add(proKeyObj(21300010, 110)), 0);
    else
        EXPECT_EQ(message.m_keys.Add(komKeyObj(5, 110)), 0);
    ZTBuffer buffer;
    IxStorageWriter writer(&buffer);
    EXPECT_EQ(writer.Write(message), 0);
    return buffer;
}

class ModElementDocDragReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_dropModules = &modules;
        module = new ModElement;
        module->SetApp(&app);
    }
    void TearDown() override {
        delete module;
        g_dropModules = nullptr;
    }

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, DropSession()};
    IxModuleManager modules;
    DropApp app;
    ModElement *module = nullptr;
};

TEST_F(ModElementDocDragReceiverTest, TheFrameTakesTheDragBoundsOrAHundredPoints) {
    ModElementDocDragReceiver receiver(&app);
    const struct {
        ZTRealRect bounds;
        int32_t type, answered;
        double width, height;
    } cases[] = {
        {ZTRealRect(), ModElementDocDragReceiver::kComponents, 1, 100, 100},
        {ZTRealRect(), ModElementDocDragReceiver::kElement, 1, 100, 100},
        {ZTRealRect(10, 20, 70, 60), ModElementDocDragReceiver::kElement, 1, 60, 40},
        // Bounds given the other way round measure the same.
        {ZTRealRect(70, 60, 10, 20), ModElementDocDragReceiver::kComponents, 1, 60, 40},
        {ZTRealRect(10, 20, 70, 60), ModElementDocDragReceiver::kCopyText, 0, -1, -1},
        {ZTRealRect(10, 20, 70, 60), 17, 0, -1, -1},
    };
    for (const auto &c : cases) {
        module->SetDragBounds(c.bounds);
        const ZTBuffer dragged = Dragged(c.type);
        IxStorageReader reader(&dragged);
        ZTRealPoint size(-1, -1);
        EXPECT_EQ(receiver.GetDropSize(reader, size), c.answered) << c.type;
        EXPECT_DOUBLE_EQ(size.x, c.width) << c.type;
        EXPECT_DOUBLE_EQ(size.y, c.height) << c.type;
    }
}

TEST_F(ModElementDocDragReceiverTest, WithoutAFrontDocumentNothingIsTaken) {
    ModElementDocDragReceiver receiver(&app);
    for (int32_t type : {ModElementDocDragReceiver::kComponents, ModElementDocDragReceiver::kCopyText,
                         ModElementDocDragReceiver::kElement}) {
        const ZTBuffer dragged = Dragged(type);
        IxStorageReader reader(&dragged);
        EXPECT_EQ(receiver.CanAccept(ZTRealPoint(), reader), 0) << type;
        IxStorageReader again(&dragged);
        int32_t cursor = -7;
        EXPECT_EQ(receiver.CanDropAt(ZTRealPoint(), again, cursor), 0) << type;
        EXPECT_EQ(cursor, -7);
    }
}

TEST(ElementDropOriginTest, TheFrameIsCentredOnThePoint) {
    const ZTRealPoint origin = CentredOrigin(ZTRealPoint(100, 100), ZTRealRect(10, 20, 70, 60));
    EXPECT_DOUBLE_EQ(origin.x, 70);
    EXPECT_DOUBLE_EQ(origin.y, 80);
    const ZTRealPoint same = CentredOrigin(ZTRealPoint(100, 100), ZTRealRect());
    EXPECT_DOUBLE_EQ(same.x, 100);
    EXPECT_DOUBLE_EQ(same.y, 100);
}

} // namespace element_drop_test
