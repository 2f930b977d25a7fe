// What the rest of the system asks of the element list palette (window
// inid::kWindowPalElementList): reloading it for the front document, mirroring a selection made
// elsewhere, and the settings the element and article data module pushes. The palette is found
// through its handle (PalElementListPtr); a missing palette means nothing happens.
#pragma once
#include "host/values/InPlugInIds.h"

#include <cstdint>

class dvfKeyObj;
class kavKeyObj;
class LanguageContext;
class komData;
class proKeyObj;
class ZTObjArr;

class IPalElementList {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalElementList;

    virtual ~IPalElementList() = default;

    // Reloads the lists for the host's front document: a database document by its variant file
    // and project variant, a temporary element document by its element. reload 1 rebuilds the
    // element tree, components 1 reloads the component views only.
    virtual void RefreshPalette(int32_t reload, int32_t components) = 0;
    // The same for a database document given by its keys (messages 1000 and 1001).
    virtual void RefreshForDocument(const dvfKeyObj &documentVariant, const kavKeyObj &projectVariant, int32_t reload,
                                    int32_t components) = 0;
    // A temporary document of one element, alone or with its sub-elements (the element's own key
    // among them).
    virtual void ShowSingleElement(const proKeyObj &element) = 0;
    virtual void ShowElementWithSubElements(const proKeyObj &element, const ZTObjArr &elements) = 0;
    // Makes the element keys the tree's selection and shows their components; force 1 even when
    // they equal the held ones.
    virtual void SelectElements(const ZTObjArr &elements, int32_t force) = 0;
    // Makes the component keys current and selects them in the component list and thumbnails
    // when those are shown; force 1 updates the palette even when neither is shown.
    virtual void SelectComponents(const ZTObjArr &components, int32_t force) = 0;
    // A copy of the one selected component's row while the palette is shown, else an empty row
    // (key columns 0).
    virtual void GetCurrentComponentData(komData &row) const = 0;
    // Lays the palette out for its pending palette-set configuration.
    virtual void ApplyPendingLayout() = 0;
    // Hands the show-scripts switch to the lists, which redraw when it changes.
    virtual void SetShowScripts(int32_t show) = 0;
    // The content language for every list of the palette, which reload when it changed.
    virtual void SetContentLanguage(const LanguageContext &context) = 0;
    // The size of the component thumbnails.
    virtual void SetThumbnailSize(int16_t size) = 0;
    // Adds or removes the "Linked offer" column by "VESK | Elements | SyncLayoutIfSameArticle".
    virtual void UpdateLinkedOfferColumn() = 0;
};
