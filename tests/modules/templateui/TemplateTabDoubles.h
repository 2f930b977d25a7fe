// Doubles shared by the template editor's tab tests: the raster manager's object plumbing, a
// factory that answers only with that manager, and clicks on a tab's lists.
#pragma once

#include "managers/impl/IRasterMgr.h"
#include "tests/app/ui/SelectionUser.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace templatetabdoubles {

// A test's categories come from its own FillRasterCategoryList.
class RasterMgrDouble : public IRasterMgr {
public:
    int32_t GetClassId() const override { return IRasterMgr::kInterfaceId; }
    int32_t HashValue() const override { return IRasterMgr::kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
};

// The session's factory as far as a tab asks it for the raster manager only.
template <class Rasters>
class RasterFactory : public ZTUnknown {
public:
    int32_t GetClassId() const override { return 1; }
    int32_t HashValue() const override { return 1; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override {
        if (id != IRasterMgr::kInterfaceId)
            return nullptr;
        rasters.AddRef();
        return &rasters;
    }
    Rasters rasters;
};

// Clicks on a tab's lists as the host's list widgets report them; the tab made their widgets.
struct ListClicks {
    IWindow *window;
    void ClickRow(WidgetID list, int32_t row) {
        InterfacePtr<IInListBoxDataProvider> p = selectionuser::ListOf(window, list);
        ASSERT_TRUE(p) << list;
        p->ClearSelection(0);
        p->SelectRow(row, 0, 1, 1);
    }
    void CtrlClickRow(WidgetID list, int32_t row) {
        InterfacePtr<IInListBoxDataProvider> p = selectionuser::ListOf(window, list);
        ASSERT_TRUE(p) << list;
        p->SelectRow(row, 0, 1, 1);
    }
};

} // namespace templatetabdoubles
