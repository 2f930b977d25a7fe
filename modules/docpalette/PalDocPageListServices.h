// What the pages palette asks of the documents module's interactive side, which lives in a
// library above the palette: the module's maker hands the palette an implementation.
#pragma once

#include <cstdint>

class IxUIDRef;
class dpgData;

class PalDocPageListServices {
public:
    virtual ~PalDocPageListServices() = default;

    // The page layout (raster page key) applied to the page of the document; it may ask whether
    // the layout goes into every project variant. 0 or the error, which the palette shows.
    [[nodiscard]] virtual int32_t ApplyPageLayout(const IxUIDRef &document, int32_t pageLayoutKey,
                                                  const dpgData &page) = 0;
    // The host page shown in the layout window.
    virtual void ShowPage(const IxUIDRef &page) = 0;
};
