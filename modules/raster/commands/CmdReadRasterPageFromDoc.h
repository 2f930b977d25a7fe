// Stores a page layout assembled from the element layouts placed on a template document's
// spread, with its raster fields, and marks the page items of each placed element layout with
// the raster-position slug of its field. Undo and redo do nothing: the rows stay stored.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/hirData.h"
#include "datamodel/rasData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxCommand.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class DataModelFactory;

class CmdReadRasterPageFromDoc : public IxCommand {
public:
    static constexpr int32_t kNumber = 80;
    static constexpr int32_t kTextId = 0x16004E;

    explicit CmdReadRasterPageFromDoc(DataModelFactory *factory);

    void SetFolder(const hirKeyObj &folder) { m_folder = folder; }
    void SetRasterPageKey(const rasKeyObj &key) { m_key = key; }
    // The stored page layout's key; a new one's after Do.
    const rasKeyObj &GetRasterPageKey() const { return m_key; }
    // Where the first Do also writes the stored key: the command belongs to the command path
    // after the run, so the caller cannot ask it afterwards. Null: nowhere.
    void ReportKeyTo(rasKeyObj *stored) { m_report = stored; }
    void SetDocTemplate(const vgbKeyObj &key) { m_template = key; }
    // raskeyi 0 stores a new page layout.
    void SetRasterPage(const rasData &row) { m_row = row; }
    // Copies of the field rows and, for each, the raster-instance number of the element layout
    // placed as that field; 0x70019 when a copy fails.
    [[nodiscard]] int32_t SetFields(const ZTObjArr &fields, const ZTKeyArr &instances);
    // The spread the page layout was read from.
    void SetSpread(const IxUIDRef &spread) { m_spread = spread; }
    const ZTObjArr &GetFields() const { return m_fields; }

    // 0xE005F without the document template; else the first failing store, scan, slug write or
    // the post's code.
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
    ZTKeyArr m_instances;
    IxUIDRef m_spread;
    rasKeyObj *m_report = nullptr;
};
