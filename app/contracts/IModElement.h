// The element browser's module (id 1020) as the application core calls it.
#pragma once

#include <cstdint>

class Document;
class IxUIDRef;
class LanguageContext;
class ZTObjArr;
class ZTRealPoint;
class ZTRealRect;
class ZTWString;
class komKeyObj;
class ktyKeyObj;
class proData;
class proKeyObj;

class IModElement {
public:
    virtual ~IModElement() = default;

    // The position numbering dialog and commands for the front document.
    [[nodiscard]] virtual int32_t NumberPositions(const IxUIDRef &document) = 0;
    // 1 when the central configuration names the services' address the similar-element search
    // calls.
    virtual int32_t HasSimilarElementService() = 0;
    // The elements the service finds like the element, shown as the element browser's result
    // list; "No similar elements found." when there are none. The service's or the address's code;
    // without the browser palette the answer is dropped.
    [[nodiscard]] virtual int32_t SearchSimilarElements(const proKeyObj &element) = 0;
    // A copy of the source component made for the target element (in all its project variants
    // when copyToAll ends 1) and, when placeAfterwards is set, the first copy placed at the point;
    // the keys made are appended to newComponents. copyToAll and placeInAll are in and out: -1 is
    // not decided yet, and one drop shares them.
    [[nodiscard]] virtual int32_t CopyComponentForElement(const IxUIDRef &document, Document &context,
                                                          const proKeyObj &target, const komKeyObj &source,
                                                          int32_t sourceHasVariant, int32_t placeAfterwards,
                                                          const ZTRealPoint *point, int32_t placement,
                                                          ZTObjArr &newComponents, int32_t &copyToAll,
                                                          int32_t &placeInAll) = 0;

    // The cluster of the element's project-variant type (kvtcltkeyi) when clusters are in use and
    // the row names its project and variant, else 0; the first failing load is the result.
    [[nodiscard]] virtual int32_t GetElementCluster(const proData &element, int32_t &cluster) = 0;
    // Removes the proData rows of clusters the user is no member of (clusters in use only); an
    // element whose cluster cannot be told is removed. A failed cluster-rights query at login
    // empties the rows and is the result.
    [[nodiscard]] virtual int32_t FilterByUserClusters(ZTObjArr &elements) = 0;
    // Keeps the proData rows whose project the user may use within the project type; no type,
    // no allowed project or a failed query keeps none. The rights manager's code.
    [[nodiscard]] virtual int32_t FilterByCatalogTypeRights(const ktyKeyObj &catalogType, ZTObjArr &elements) = 0;
    // The web-preview service's preview of the elements (proKeyObj) under the named template; the
    // addresses it answers are not kept. The manager's code.
    [[nodiscard]] virtual int32_t RequestWebPreview(const ZTWString &templateName, const ZTObjArr &elements) = 0;
    // The element browser palette shown when hidden, listing every element of the front
    // database document's project; 0 without the palette, else its code.
    [[nodiscard]] virtual int32_t ShowProjectElements() = 0;
    // Shows (non-zero) or hides the web-template list palette when it exists; always 0.
    [[nodiscard]] virtual int32_t ShowWebPreviewList(int32_t show) = 0;
    // The bounds of what the element browser drags; the getter answers 1 when they are all 0.
    virtual void SetDragBounds(const ZTRealRect &bounds) = 0;
    [[nodiscard]] virtual int32_t GetDragBounds(ZTRealRect &bounds) const = 0;
    // The current language changed (the context's message 1109): the element browser shows its
    // lists in it.
    virtual void OnLanguageChanged(const LanguageContext &language) = 0;
    // The project variant of the element browser's selected element, whose component order
    // (table gko) components placed from the browser follow; 0 without one.
    virtual int32_t GetBrowserGroupingKey() const { return 0; }
    // The assigned-thumbnails palette, while there is one, shows the element's components.
    virtual void ShowAssignedThumbnails(const proKeyObj &element) { (void)element; }
};
