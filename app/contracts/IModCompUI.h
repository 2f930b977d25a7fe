// The contract of ModCompUI: the interactive placing of components that palettes, the drag
// receiver and other subsystems call. Keys are ZTObjArr of komKeyObj, points in points.
#pragma once

#include "base/core/object/ZTErrors.h"

#include <cstdint>

class CompImageListData;
class CompListBoxData;
class Document;
class IxLayObj;
class IxUIDRef;
class IxUIDRefList;
class PalSpellcheck;
class ZTBitMapRef;
class ZTKeyArr;
class ZTObjArr;
class ZTRealPoint;
class ZTRealRect;
class artKeyObj;
class dvfKeyObj;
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
    // step. A copy takes the template of the document's template named like the copied
    // component's, none without one. A first copy gets a new identity and a name not yet used on
    // the element; a further local copy (first 0) keeps the row's component key for another
    // variant. placement is the callers'
    // and changes nothing here. The new keys are appended to created (may be null); nothing is
    // made without the element.
    [[nodiscard]] virtual int32_t MakeComponentFromLayout(const IxUIDRef &target, Document &document,
                                                          const proKeyObj &element, const komData &row,
                                                          const IxLayObj *layout, const ZTBitMapRef &thumbnail,
                                                          int32_t placement, ZTObjArr *created, int32_t first) = 0;
    // A new component of the element made from the row, the layout (null: none) and the thumbnail
    // in the open document of the variant file, through the make command as one undo step; global
    // for a row without project variant. The new keys are appended to created (may be null);
    // nothing is made when the document or the element is not there.
    [[nodiscard]] virtual int32_t MakeComponentInDocument(const IxUIDRef &target, const dvfKeyObj &variantFile,
                                                          const proKeyObj &element, const komData &row,
                                                          const IxLayObj *layout, const ZTBitMapRef &thumbnail,
                                                          int32_t option, ZTObjArr *created) = 0;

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

    // --- the element list's and the mobile palette's component views ---
    // The component list and the component thumbnails of the module's components, which the
    // caller owns; null where the module shows none or memory is short.
    virtual CompListBoxData *MakeComponentListData() { return nullptr; }
    virtual CompImageListData *MakeComponentThumbData() { return nullptr; }
    // The element list's operations on the components of its rows; a module without them does
    // nothing and answers 0.
    // The spell-check palette while the window manager holds it (or the module, without a host
    // window).
    virtual PalSpellcheck *GetSpellcheckPalette() const { return nullptr; }
    // Each selected child component whose mother changed, in the document's own project variant
    // or (when the user says so) in all of them: the mother/child dialog shows both texts; OK
    // takes the mother's layout (or its core text) over and updates the placements, "Acknowledge"
    // only records the change as seen. The first error.
    [[nodiscard]] virtual int32_t UpdateChildrenFromMother(const IxUIDRef &front, const ZTObjArr &components) {
        (void)front;
        (void)components;
        return 0;
    }
    // Unplaces the components the front document's variant files hold, asking once per component
    // with copies in other project variants whether those go too.
    [[nodiscard]] virtual int32_t UnplaceComponents(const ZTObjArr &components) {
        (void)components;
        return 0;
    }
    // The given components of non-master variants updated from their master variant's copies, in
    // descending master order, then unplaced, placed or placed again in the document as their
    // master copies are. 0 and nothing done for an empty list, inheritance off or no document.
    [[nodiscard]] virtual int32_t SyncInheritedComponents(const IxUIDRef &target, Document *document,
                                                          const ZTObjArr &components) {
        (void)target;
        (void)document;
        (void)components;
        return 0;
    }
    // A global component with a category copied onto the components of that category of the
    // elements the user chooses among those on the document's pages (and, when asked, into new
    // components of elements without one), after the counts were confirmed. The first error.
    [[nodiscard]] virtual int32_t SyncComponentWithElements(const IxUIDRef &target, const komKeyObj &component) {
        (void)target;
        (void)component;
        return 0;
    }
    // The copy chain of the component in the history dialog; errors are shown.
    virtual void ShowComponentHistory(const IxUIDRef &document, const proKeyObj &element, const komKeyObj &component) {
        (void)document;
        (void)element;
        (void)component;
    }
    // The clone dialog over the database document, its copies brought into the open documents
    // of the destination variants; only an error of showing it is returned.
    [[nodiscard]] virtual int32_t ShowCloneDialog(Document &document) {
        (void)document;
        return 0;
    }
    // The translation status (0 to 3, the two lowest bits of komflgi) of local text and layout
    // components; status 2 is kept unless Components / TranslationStatusNoRestriction is on.
    // 0xE0047 for a component that is not there.
    [[nodiscard]] virtual int32_t SetTranslationStatus(const ZTObjArr &components, int32_t status) {
        (void)components;
        (void)status;
        return 0;
    }
    // The page items selected in the host document, without those of components and of master
    // pages, read into a new component of the row's element ("Place component"): created gets
    // the keys written. checkForeignImages offers to import images without image slug first;
    // update names the row's component to replace. 0 and nothing done without such items.
    // showDialog: the component settings dialog is shown (1) or not (0); -1 shows it for a new
    // component only.
    [[nodiscard]] virtual int32_t ReadSelectionAsComponent(const IxUIDRef &target, Document &document,
                                                           const komData &row, ZTObjArr *created,
                                                           int32_t checkForeignImages, int32_t update) {
        (void)target;
        (void)document;
        (void)row;
        (void)created;
        (void)checkForeignImages;
        (void)update;
        return 0;
    }
    [[nodiscard]] virtual int32_t ReadComponentFromItems(const IxUIDRef &target, const IxUIDRefList &items,
                                                         Document &document, const komData &row, ZTObjArr *created,
                                                         int32_t checkForeignImages, int32_t update,
                                                         int32_t showDialog = -1) {
        (void)target;
        (void)items;
        (void)document;
        (void)row;
        (void)created;
        (void)checkForeignImages;
        (void)update;
        (void)showDialog;
        return 0;
    }
    // The element list's run : the elements of toPlace laid out in
    // order on the front document's pages after those of placed, each placed by its layout
    // appended to placed; force takes free-layout elements through their layouts too. The first
    // error ends the run and is shown.
    [[nodiscard]] virtual int32_t PlaceElementsByLayout(ZTKeyArr &placed, const ZTKeyArr &toPlace, int32_t force) {
        (void)placed;
        (void)toPlace;
        (void)force;
        return 0;
    }
    // The edit-component dialog over a stored component, then its command on the host document as
    // one undo step; 0 when element or component are missing, the dialog is cancelled or the
    // user declines making a component with several variant copies global.
    [[nodiscard]] virtual int32_t ModifyComponent(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                                  const komKeyObj &component) {
        (void)target;
        (void)document;
        (void)element;
        (void)component;
        return 0;
    }
    [[nodiscard]] virtual int32_t LocalizeComponents(const IxUIDRef &target, Document &document,
                                                     const ZTObjArr &components) {
        (void)target;
        (void)document;
        (void)components;
        return 0;
    }
    // The copy origins of the front document's components into their predecessor texts; errors
    // are shown.
    virtual void LoadPredecessorInfo() {}
    // The components made global (one row for all project variants) or local (a row per
    // variant), as one undo step on the host document.
    [[nodiscard]] virtual int32_t GlobalizeComponents(const IxUIDRef &target, Document &document,
                                                      const ZTObjArr &components) {
        (void)target;
        (void)document;
        (void)components;
        return 0;
    }
    // The image frames of the placed asset components sized from the current template article's
    // diameter field (Components / TamsirowArtFieldDiameter) and fitted; 0 and nothing done
    // without field, article or document.
    [[nodiscard]] virtual int32_t FitAssetComponentsToArticleSize(const IxUIDRef &target, const ZTObjArr &components) {
        (void)target;
        (void)components;
        return 0;
    }
    // The crop dialog over the image components of an element : nothing
    // when they do not show one image in one way; after OK the component lists are refreshed.
    [[nodiscard]] virtual int32_t EditImageCrops(const proKeyObj &element, const ZTObjArr &components) {
        (void)element;
        (void)components;
        return 0;
    }
    // Duplicates the components under new names, asking the scope for local ones with copies in
    // several project variants; created (may be null) receives the new keys. The option goes to
    // the command (0 from the element list, 128 from the element-layout placement).
    [[nodiscard]] virtual int32_t DuplicateComponents(const IxUIDRef &target, Document &document,
                                                      const ZTObjArr &components, ZTObjArr *created, int32_t option) {
        (void)target;
        (void)document;
        (void)components;
        (void)created;
        (void)option;
        return 0;
    }
    // Deletes the components of a variant document as one undo step, in the scope the user
    // chooses (every project-variant copy or the given keys only); only the keys the user may
    // delete go, the others are named to the user. 0 when cancelled or nothing is left.
    [[nodiscard]] virtual int32_t DeleteComponents(const IxUIDRef &target, Document &document,
                                                   const ZTObjArr &components) {
        (void)target;
        (void)document;
        (void)components;
        return 0;
    }
    // Adapting into the other project variants as one undo step: the local components' other
    // rows, or the global components' counterparts in the split elements (the split key column
    // from Elements / ElementSplitPrimaryKeyFieldName). The user's AdaptComponentFlag bit 1
    // takes every such component of the document instead; Control held adapts the content too.
    [[nodiscard]] virtual int32_t AdaptLocalComponents(const IxUIDRef &target, Document &document,
                                                       const ZTObjArr &components) {
        (void)target;
        (void)document;
        (void)components;
        return 0;
    }
    [[nodiscard]] virtual int32_t AdaptGlobalComponentsForSplit(const IxUIDRef &target, Document &document,
                                                                const ZTObjArr &components) {
        (void)target;
        (void)document;
        (void)components;
        return 0;
    }
};
