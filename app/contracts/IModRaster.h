// The contract of ModRaster (module id 1025): what other subsystems call on it. The components
// module asks for the bounds of element layouts when it places components; the template module
// sets the raster-instance numbers when a template document opens.
#pragma once

#include <cstdint>

class IxUIDRef;
class ZTObjArr;
class dvfKeyObj;
class ZTRealRect;
class rafKeyObj;
class rasKeyObj;
class vgbKeyObj;

class IModRaster {
public:
    virtual ~IModRaster() = default;

    // The template's next free raster-instance number; 0 for a template never seen.
    virtual int32_t GetNextInstanceNumber(const vgbKeyObj &docTemplate) const = 0;
    // 0, or 0x70019 when the entry cannot be made.
    [[nodiscard]] virtual int32_t SetNextInstanceNumber(const vgbKeyObj &docTemplate, int32_t number) = 0;

    // The union of the stored layout objects of the element layout's raster components, in the
    // coordinates of the leftmost page the layout uses; empty and 0 without a front document.
    [[nodiscard]] virtual int32_t GetElementLayoutBounds(const rafKeyObj &key, int32_t edit, ZTRealRect &bounds) = 0;
    // The same over stored objects (edit 0), leaving out the components that may be distributed
    // across pages and are taller than the limit; their raster-component keys are appended.
    [[nodiscard]] virtual int32_t GetElementLayoutBoundsForHeight(const rafKeyObj &key, double height,
                                                                  ZTRealRect &bounds, ZTObjArr &excluded) = 0;
    // The union of the fields of one page side of the page layout.
    [[nodiscard]] virtual int32_t GetRasterPageBounds(const rasKeyObj &key, ZTRealRect &bounds, int16_t side) = 0;

    // Before a save: every page of the document loses the plug-in's own guides, by command (the
    // user's stay). The first error is returned, so that no grid guide is saved unnoticed.
    [[nodiscard]] virtual int32_t DeleteAllGridsFromDoc(const IxUIDRef &document) = 0;
    // After a database document (its file) opened: every page gets the grid its row records, by
    // command; the first error is returned.
    [[nodiscard]] virtual int32_t PutAllGridsIntoDoc(const IxUIDRef &document, const dvfKeyObj &file) = 0;

    // The element-layouts palette, when it is made: its tree loaded again after component
    // templates went into or out of a template; the template shown (edit 1 in a template
    // document). 0 while the palette is hidden.
    [[nodiscard]] virtual int32_t ReloadElementLayouts() { return 0; }
    [[nodiscard]] virtual int32_t ShowTemplateInElementLayouts(const vgbKeyObj &docTemplate, int32_t edit,
                                                               int32_t force) {
        (void)docTemplate;
        (void)edit;
        (void)force;
        return 0;
    }
};
