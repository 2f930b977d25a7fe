// Selects in the document the element layouts a page layout placed (those of its given raster
// fields, or all), on the lowest spread that has any. Undo and redo swap the selection back: the
// text selection and the text tool recorded before, and the state they replaced.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "ix/core/IxCommand.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

class CmdSelectRasterPage : public IxCommand {
public:
    static constexpr int32_t kNumber = 83;
    static constexpr int32_t kTextId = 0x160032;
    static constexpr int16_t kSelectionTool = 1, kTextTool = 2;

    CmdSelectRasterPage();

    // The raster-field keys (rfpKeyObj); none for every field. 0 or 0x70019.
    [[nodiscard]] int32_t SetFields(const ZTObjArr &fields);

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override { return Undo(); }

    // What a run recorded of the selection before it.
    struct Selection {
        IxUIDRefList items;
        IxUIDRef story;
        int32_t start = 0;
        int32_t length = 0;
        int16_t tool = 0;
    };
    const Selection &GetRecorded() const { return m_recorded; }

private:
    // The text selection and the text tool, when a selection or text tool was active; the text
    // tool is made active.
    [[nodiscard]] static int32_t SaveSelection(Selection &into);

    ZTObjArr m_fields;
    Selection m_recorded;
};
