// Places one element layout into a template document: every raster component's stored layout
// object at its position from the layout's corner, marked with the raster slugs, the
// component's own layout-instance number and the command's raster-instance number; grouped as
// the module says. The host's undo takes the items away again.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "datamodel/rafData.h"
#include "datamodel/rfpData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxCommand.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

class DataModelFactory;
class ModRaster;

namespace cmd_put_raster_element_into_doc {
// The template module's next layout-instance number, moved on by one; 0 without the module.
[[nodiscard]] int32_t TakeLayoutInstance(const vgbKeyObj &docTemplate, int32_t &rc);
} // namespace cmd_put_raster_element_into_doc

class CmdPutRasterElementIntoDoc : public IxCommand {
public:
    static constexpr int32_t kNumber = 76;
    static constexpr int32_t kTextId = 0x160031;

    // module: the raster module that runs the command, which measures the layout.
    CmdPutRasterElementIntoDoc(ModRaster &module, DataModelFactory *factory, int32_t group);

    void SetKeys(const vgbKeyObj &docTemplate, const rafKeyObj &layout) {
        m_docTemplate = docTemplate;
        m_layout = layout;
    }
    void SetField(const rfpKeyObj &field) { m_field = field; }
    // On the page (number, 1 the first) with the layout's corner at the offset; without, on the
    // front view's page at the layout's stored place.
    void SetTarget(int32_t pageNumber, const ZTRealPoint &offset) {
        m_useTarget = 1;
        m_pageNumber = pageNumber;
        m_offset = offset;
    }
    void SetInstance(int32_t number) { m_instance = number; }
    void SetSelect(int32_t flag) { m_select = flag; }

    // 0xE0054 without the element layout; else the first failing step's code (what was placed
    // before it stays for the host's undo).
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    // What the last run placed: one item or group per component, or the one group of them all.
    const IxUIDRefList &GetPlaced() const { return m_placed; }

private:
    [[nodiscard]] int32_t FindPosition(int32_t &pageNumber, ZTRealPoint &offset);

    ModRaster &m_module;
    DataModelFactory *m_factory;
    int32_t m_group;
    vgbKeyObj m_docTemplate;
    rafKeyObj m_layout;
    rfpKeyObj m_field;
    int32_t m_useTarget = 0;
    int32_t m_pageNumber = 0;
    ZTRealPoint m_offset;
    int32_t m_instance = 0;
    int32_t m_select = 0;
    IxUIDRefList m_placed;
};
