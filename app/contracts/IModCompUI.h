// The contract of ModCompUI: the interactive placing of components that palettes, the drag
// receiver and other subsystems call. Keys are ZTObjArr of komKeyObj, points in points.
#pragma once

#include "base/core/object/ZTErrors.h"

#include <cstdint>

class Document;
class IxLayObj;
class IxUIDRef;
class ZTBitMapRef;
class ZTKeyArr;
class ZTObjArr;
class ZTRealPoint;
class ZTRealRect;
class artKeyObj;
class komData;
class komKeyObj;
class kypKeyObj;
class lvaKeyObj;
class proKeyObj;

class IModCompUI {
public:
    // The copy-text choices as callers keep them: copy in all variants, place in all variants,
    // copy text box locally, copy text box to all variants, place text box in all variants; -1
    // is not chosen yet.
    static constexpr int32_t kCopyTextChoices = 5;

    virtual ~IModCompUI() = default;

    // Asks once whether to place in the other project variants too when a component has copies
    // there; 0xA002D on a locked active layer, before anything changes.
    [[nodiscard]] virtual int32_t PlaceComponents(const IxUIDRef &target, Document &document,
                                                  const ZTObjArr &components, const ZTRealPoint *point) = 0;
    // allVariants is in and out: -1 asks (Yes preselected) and keeps the answer for a series.
    [[nodiscard]] virtual int32_t PlaceComponent(const IxUIDRef &target, Document &document, const komKeyObj &component,
                                                 int32_t &allVariants, const ZTRealPoint *position) = 0;
    [[nodiscard]] virtual int32_t PlaceTextComponents(const IxUIDRef &target, Document &document,
                                                      const ZTObjArr &components, const IxUIDRef &textFrame,
                                                      int32_t (&choices)[kCopyTextChoices], int32_t textPosition) = 0;

    // Makes a logo component of the element from the logo variant and places it (place 0: made
    // only); 0xA002D on a locked active layer, before anything changes.
    [[nodiscard]] virtual int32_t PutLogoVariantIntoDoc(const IxUIDRef &target, Document &document,
                                                        const proKeyObj &element, const lvaKeyObj &variant,
                                                        const ZTRealPoint *position, int32_t place) = 0;

    // Makes a new component of the element from the component template and places it at the
    // position (null: where the component's placing puts it), or, for a text without frame, at
    // the text position of the story. choices are in and out as for PlaceTextComponents (the
    // first two: create and place in all variants); created, when given, receives the keys made.
    // 0xA002D on a locked active layer, before anything changes.
    [[nodiscard]] virtual int32_t PutTemplateIntoDoc(const IxUIDRef &target, Document &document,
                                                     const proKeyObj &element, const kypKeyObj &tmpl,
                                                     const ZTRealPoint *position, int32_t (&choices)[kCopyTextChoices],
                                                     ZTObjArr *created) = 0;
    // Selects the components (komKeyObj keys) in the host document as one undo step; 0x70019
    // when the command cannot be made.
    [[nodiscard]] virtual int32_t SelectComponents(const IxUIDRef &target, Document &document,
                                                   const ZTObjArr &components) = 0;
    [[nodiscard]] virtual int32_t PutTemplateIntoText(const IxUIDRef &target, Document &document,
                                                      const proKeyObj &element, const kypKeyObj &tmpl,
                                                      const IxUIDRef &story, int32_t textIndex,
                                                      int32_t (&choices)[kCopyTextChoices], ZTObjArr *created) = 0;

    // Makes an asset component of the element from the image and places it at the position
    // (null: made only); 0xA002D on a locked active layer, before anything changes.
    [[nodiscard]] virtual int32_t PutImageIntoDoc(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                                  int32_t article, int32_t image, const ZTRealPoint *position) = 0;
    // Creates the component of the row (its project variant in komkavkeyi, the article assigned
    // when not 0) and places it at the position when the row is marked for placing.
    [[nodiscard]] virtual int32_t CreateAndPlaceComponent(const IxUIDRef &target, Document &document,
                                                          const proKeyObj &element, int32_t article, const komData &row,
                                                          int32_t showDialog, const ZTRealPoint *position) = 0;

    // A new component of the element: an asset row (type 3) from its kind's remembered properties
    // unless Shift is held or they are incomplete, any other request through the edit-component
    // dialog; then created for the project variants the scope and the rights give, placed and
    // selected. created (may be null) receives the new keys. 0 when nothing was asked for or the
    // dialog was cancelled; a refused right is shown.
    [[nodiscard]] virtual int32_t CreateComponent(const IxUIDRef &target, Document *document, const proKeyObj &element,
                                                  const artKeyObj &article, const komData &row, int32_t forceDialog,
                                                  ZTObjArr *created, const ZTRealRect *rectangle) = 0;

    // New components of the element in its project variant (variant 0 for a row without one) made
    // from the row, the layout (null: none) and the thumbnail through the make command, one undo
    // step. A first copy gets a new identity and a name not yet used on the element; a further
    // copy (first 0) keeps the row's component key for another variant. placement is the callers'
    // and changes nothing here. The new keys are appended to created (may be null); nothing is
    // made without the element.
    [[nodiscard]] virtual int32_t MakeComponentFromLayout(const IxUIDRef &target, Document &document,
                                                          const proKeyObj &element, const komData &row,
                                                          const IxLayObj *layout, const ZTBitMapRef &thumbnail,
                                                          int32_t placement, ZTObjArr *created, int32_t first) = 0;

    // A new asset component of the element (and article) showing the image, named after the image
    // (unique among the element's components, at most 80 characters), through CreateComponent.
    // 0 when the element is missing; an error opening the image creates nothing.
    [[nodiscard]] virtual int32_t CreateImageComponent(const IxUIDRef &target, Document *document,
                                                       const proKeyObj &element, const artKeyObj &article,
                                                       int32_t image) = 0;

    // The components shown in the element browser (komKeyObj) taken over for the context's one
    // current element by the element module and placed at the point (null: at their own place);
    // a copy text goes into the text frame its copy makes. Nothing without a front database
    // document or without exactly one current element. The first failure is returned.
    [[nodiscard]] virtual int32_t PlaceElementBrowserComponents(const ZTObjArr &components,
                                                                const ZTRealPoint *point) = 0;

    // The components moved (move 1) or copied to the element, the scope asked when ask is set and
    // the catalogue has several project variants. ZTErr::FILE_PERM without the right to change the
    // components' layout in the document (for a global component, over global ones too).
    [[nodiscard]] virtual int32_t AssignComponentsToElement(const IxUIDRef &target, Document &document,
                                                            const proKeyObj &element, const ZTObjArr &components,
                                                            int32_t move, int32_t ask) = 0;

    // Components / SelectInDocumentAfterPlacement and EnableZOrderChecking, read at login.
    virtual int32_t IsSelectAfterPlacement() const = 0;
    virtual int32_t IsZOrderChecking() const = 0;
    // The keys of the component categories that Prelayout / StickerCategory names.
    virtual const ZTKeyArr &GetStickerCategories() const = 0;

    // The page layouts assigned to the document's pages applied after the questions (all
    // variants with the server's conflict check, all element layouts) and the save of a modified
    // document; 0xA002D on a locked layer.
    [[nodiscard]] virtual int32_t ApplyPageLayout(const IxUIDRef &target, Document &document) = 0;

    // Gives the placed logo component (kind 5) the logo variant: its keys, on request its name,
    // and page items laid out again from the variant's layout, as one undo step. A module
    // without the command answers 0x70019.
    [[nodiscard]] virtual int32_t AssignLogoVariant(const IxUIDRef &target, Document &document,
                                                    const komKeyObj &component, const lvaKeyObj &variant) {
        (void)target;
        (void)document;
        (void)component;
        (void)variant;
        return ZTErr::ALLOCERR;
    }

    // The copy texts of the copy-text box the page item is sorted into the database's order, as
    // one undo step; 0 for a document without database document. A module without the command
    // answers 0x70019.
    [[nodiscard]] virtual int32_t UpdateComponentOrder(const IxUIDRef &target, const IxUIDRef &item) {
        (void)target;
        (void)item;
        return ZTErr::ALLOCERR;
    }
};
