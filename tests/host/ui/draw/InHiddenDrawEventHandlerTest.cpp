// The hidden-item draw handler on the headless host: items whose hidden flag is set are claimed
// before they are drawn, so the renderer leaves them out; other events are never claimed.
#include <gtest/gtest.h>

#include <cairo.h>

#include "host/core/InLayObjUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/ui/draw/InHiddenDrawEventHandler.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/io/PageRenderer.h"
#include "platform/hostsim/runtime/DrawEvents.h"
#include "tests/host/OutputHost.h"

namespace in_hidden_draw_event_handler_test {

// The handler's class and the page items' hidden flag, as the plug-in's load applies them.
struct Fixture {
    Fixture() {
        db = host.driver.NewDocument("hidden");
        const UID layer = host.driver.LayerOf(db);
        first = host.driver.Frame(db, layer, PMRect(0, 0, 10, 10));
        second = host.driver.Frame(db, layer, PMRect(20, 0, 30, 10));
    }
    IxUIDRef H(UID uid) const { return UIDRefToIxUIDRef(UIDRef(db, uid)); }
    void Hide(UID uid, int16_t flag) {
        IxUIDRefList items(H(uid));
        ASSERT_EQ(InLayObjUtils::SetItemsHidden(items, flag), 0);
    }
    // The items the renderer drew, as its draw hooks saw them.
    std::vector<UID> Drawn() {
        std::vector<UID> seen;
        const int32_t hook =
            hostsim::PageRenderer::AddDrawHook([&](const hostsim::ItemDrawContext &c) { seen.push_back(c.item); });
        cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 20);
        cairo_t *cr = cairo_create(surface);
        hostsim::PageRenderer::RenderItems(cr, db, {first, second}, false);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        hostsim::PageRenderer::RemoveDrawHook(hook);
        return seen;
    }

    hosttest::OutputHost host{{0x7F12C0, hostid::kClass_6201}};
    IDataBase *db = nullptr;
    UID first = kInvalidUID, second = kInvalidUID;
};

TEST(InHiddenDrawEventHandlerTest, AHiddenItemIsNotDrawnAndIsDrawnAgainOnceShown) {
    Fixture f;
    EXPECT_EQ(hostsim::DrawEvents::CountHandlers(InHiddenDrawEventHandler::kDrawEvent), 1);
    EXPECT_EQ(f.Drawn(), (std::vector<UID>{f.first, f.second}));
    f.Hide(f.first, 1);
    EXPECT_TRUE(hostsim::DrawEvents::ClaimItemDraw(f.db, f.first));
    EXPECT_FALSE(hostsim::DrawEvents::ClaimItemDraw(f.db, f.second));
    EXPECT_EQ(f.Drawn(), (std::vector<UID>{f.second}));
    f.Hide(f.first, 0);
    EXPECT_EQ(f.Drawn(), (std::vector<UID>{f.first, f.second}));
}

TEST(InHiddenDrawEventHandlerTest, OnlyTheItemDrawEventOfAFlaggedItemIsClaimed) {
    Fixture f;
    f.Hide(f.first, 1);
    InterfacePtr<IPMUnknown> item(f.db->Instantiate(f.first, hostid::kInterface_7F07FF));
    ASSERT_TRUE(item);
    // The spread has no hidden flag: drawn as usual.
    InterfacePtr<IPMUnknown> layer(f.db->Instantiate(f.host.driver.LayerOf(f.db), hostid::kInterface_7F07FF));
    struct Case {
        ClassID event;
        IPMUnknown *object;
        bool claimed;
    } cases[] = {{0x291E, item.get(), true},
                 {0x2918, item.get(), false},
                 {0x2920, item.get(), false},
                 {0x291E, layer.get(), false},
                 {0x291E, nullptr, false}};
    InHiddenDrawEventHandler handler(nullptr);
    for (const Case &c : cases) {
        DrawEventData data;
        data.changedByItem = c.object;
        EXPECT_EQ(handler.HandleDrawEvent(c.event, &data) != 0, c.claimed) << std::hex << c.event;
    }
    EXPECT_EQ(handler.HandleDrawEvent(0x291E, nullptr), 0);
}

} // namespace in_hidden_draw_event_handler_test
