// Stores the edited row of a page layout and, when given, its whole list of raster fields; the
// element layouts placed into a replaced field get the slug of the field that takes its place.
// Undo and redo swap the old and new values in the database.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/rasData.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class DataModelFactory;

class CmdUpdRasterPage : public IxCommand {
public:
    static constexpr int32_t kNumber = 81;
    static constexpr int32_t kTextId = 0x16004F;

    explicit CmdUpdRasterPage(DataModelFactory *factory);

    void SetPageLayout(const rasKeyObj &key) { m_key.raskeyi = key.raskeyi; }
    void SetRow(const rasData &row) { ZTDiscard(m_row = row, "a row copy cannot fail"); }
    // The field rows (rfpData) to store and, at each one's position, the index of the old field
    // it replaces, the old fields counted by ascending number from 0. 0 or 0x70019.
    [[nodiscard]] int32_t SetFields(const ZTObjArr &rows, const ZTKeyArr &origins);

    [[nodiscard]] int32_t Do() override { return Apply(1); }
    [[nodiscard]] int32_t Undo() override { return Apply(0); }
    [[nodiscard]] int32_t Redo() override { return Apply(0); }
    // Stores the held values and keeps what they replaced for the next run; renumber rewrites the
    // slugs of the placements first. 0xE0055 without the page layout, 0xE0056 for a missing field.
    [[nodiscard]] virtual int32_t Apply(int32_t renumber);

private:
    [[nodiscard]] int32_t Renumber(const ZTObjArr &currentKeys);

    DataModelFactory *m_factory;
    rasKeyObj m_key;
    rasData m_row;
    ZTObjArr m_fields;
    ZTKeyArr m_origins;
};
