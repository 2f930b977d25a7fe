// Stores the copy of a page layout that the page-layout editor made, with its raster fields, in
// a folder of the template. Undo and redo do nothing: the copy stays stored.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/hirData.h"
#include "datamodel/rasData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class DataModelFactory;

class CmdDuplicateRasterPage : public IxCommand {
public:
    static constexpr int32_t kNumber = 80;
    static constexpr int32_t kTextId = 0x16004E;

    explicit CmdDuplicateRasterPage(DataModelFactory *factory);

    void SetFolder(const hirKeyObj &folder) { m_folder = folder; }
    // The source page layout; the copy's key after Do.
    void SetRasterPageKey(const rasKeyObj &key) { m_key = key; }
    const rasKeyObj &GetRasterPageKey() const { return m_key; }
    void SetDocTemplate(const vgbKeyObj &key) { m_template = key; }
    // A row with a key is taken as stored already: nothing is stored then.
    void SetRasterPage(const rasData &row) { m_row = row; }
    // Copies of the field rows and the editor's positions (kept, not used); 0x70019.
    [[nodiscard]] int32_t SetFields(const ZTObjArr &fields, const ZTKeyArr &positions);
    // Where Do writes the copy's key, once (see CmdReadRasterPageFromDoc::ReportKeyTo).
    void ReportKeyTo(rasKeyObj *stored) { m_report = stored; }

    // 0xE005F without the document template; else the store's or the post's code.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    DataModelFactory *m_factory;
    hirKeyObj m_folder;
    rasKeyObj m_key;
    vgbKeyObj m_template;
    rasData m_row;
    ZTObjArr m_fields;
    ZTKeyArr m_positions;
    rasKeyObj *m_report = nullptr;
};
