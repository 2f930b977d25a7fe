// A page layout being read from a template document's current page or spread: the editor's data
// with the fields of the element layouts found, the raster-instance number placed as each field
// (in the order the fields were handed to the editor), the spread and how the pages were read.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "datamodel/vgbData.h"
#include "ix/objects/IxUIDRef.h"
#include "modules/raster/editing/RasterPageEdit.h"

#include <cstdint>

class DataModelFactory;

class RasterPageRead {
public:
    explicit RasterPageRead(DataModelFactory *factory) : m_edit(factory) {}

    RasterPageEdit &GetEdit() { return m_edit; }
    const ZTKeyArr &GetInstances() const { return m_instances; }
    const ZTKeyArr &GetOfferedTypes() const { return m_types; }
    int16_t GetProposedType() const { return m_proposed; }
    int32_t GetPagesRead() const { return m_pagesRead; }
    const IxUIDRef &GetSpread() const { return m_spread; }

private:
    friend class ModRaster;

    RasterPageEdit m_edit;
    vgbKeyObj m_template;
    // The titles a second page layout of separate double pages must not take.
    LBArray2 m_titles;
    ZTKeyArr m_instances;
    ZTKeyArr m_types;
    int16_t m_proposed = 0;
    int32_t m_pagesRead = 0;
    // Whether the current page was the first of the pages read.
    int32_t m_currentFirst = 1;
    int32_t m_updating = 0;
    IxUIDRef m_spread;
};
