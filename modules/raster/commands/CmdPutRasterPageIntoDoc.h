// Places a page layout into a template document: the element layout of every raster field at
// the field's position, the fields of the second page side on the following page. Each field is
// one element-layout placement with its own raster-instance number and the field's slug.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "datamodel/rasData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class DataModelFactory;
class ModRaster;
class IxUIDRef;
class ZTObjArr;
class ZTRealRect;

class CmdPutRasterPageIntoDoc : public IxCommand {
public:
    static constexpr int32_t kNumber = 77;
    static constexpr int32_t kTextId = 0x160050;

    // module: the raster module that runs the command, which measures and places the layouts.
    CmdPutRasterPageIntoDoc(ModRaster &module, DataModelFactory *factory);

    void SetKeys(const vgbKeyObj &docTemplate, const rasKeyObj &layout) {
        m_docTemplate = docTemplate;
        m_layout = layout;
    }
    // The first side's corner at the offset (pasteboard) on the page (number, 1 the first);
    // without, the fields stand at their positions on the front view's page the page type picks.
    void SetTarget(int32_t pageNumber, const ZTRealPoint &offset) {
        m_useTarget = 1;
        m_pageNumber = pageNumber;
        m_offset = offset;
    }

    // 0xE0055 without the page layout, 0xE0056 for a missing field; a field that cannot be
    // placed leaves the others placed and its code is the result (what was placed is the host
    // undo's).
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    // The page the fields go on and the offset of the side's corner.
    [[nodiscard]] int32_t FindPosition(int16_t pageType, int32_t &pageNumber, ZTRealPoint &offset) const;
    // The side's fields placed; a field that cannot be placed leaves its code in placeError (the
    // first one kept) and the others are placed on.
    [[nodiscard]] int32_t PlaceFields(const ZTObjArr &keys, int16_t side, int32_t pageNumber, const ZTRealPoint &offset,
                                      const ZTRealRect &bounds, int32_t &secondSide, int32_t &placeError);

    ModRaster &m_module;
    DataModelFactory *m_factory;
    vgbKeyObj m_docTemplate;
    rasKeyObj m_layout;
    int32_t m_useTarget = 0;
    int32_t m_pageNumber = 0;
    ZTRealPoint m_offset;
};
