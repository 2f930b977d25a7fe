// The components module (id 1004) as the application core calls it.
#pragma once

#include "app/contracts/DocComponent.h"

#include <cstdint>

class CopyTextBoxConverter;
class DataModelFactory;
class Document;
class HWPriceReduction;
class IxLayObj;
class IxUIDRef;
class IxUIDRefList;
class LComponent;
class LongKeyObj;
class PriceLabelExchanger;
class ZTKeyArr;
class ZTObjArr;
class ZTObjHashTable;
class ZTRealPoint;
class ZTRealRect;
class ZTKeyValueMap;
class ZTWString;
class komData;
class komKeyObj;
class proKeyObj;
class rafKeyObj;

class IModComp {
public:
    virtual ~IModComp() = default;

    // Writes a document-check log entry for the component with the text when the central key
    // "VESK" | "DocumentCheck" | "ShowWhenOpenOrSave" allows it, and puts the entry's key into key.
    [[nodiscard]] virtual int32_t LogComponentEvent(const IxUIDRef &document, LComponent &component, int32_t textId,
                                                    LongKeyObj &key) = 0;
    // --- the document check: component events and recovered documents ---
    // The same entry without handing its key on.
    [[nodiscard]] virtual int32_t LogComponentEvent(const IxUIDRef &document, LComponent &component,
                                                    int32_t textId) = 0;
    // "VESK" | "Components" | "PredecessorInfo"; 0 when the central configuration cannot be read.
    virtual int32_t IsPredecessorInfoOn() = 0;
    // Sets the document's state flag 8 when no placed component is older than its row; the scans' code.
    [[nodiscard]] virtual int32_t HandleRecoveredDocument(const IxUIDRef &document, Document &documentObject) = 0;

    // Resolves the text overflow of a component's text frame; count, when given, receives the number
    // of components saved (0 or 1).
    [[nodiscard]] virtual int32_t ResolveTextOverflow(const IxUIDRef &document, const IxUIDRef &frame,
                                                      int32_t *count) = 0;

    // --- new components ---
    // Fills a new row (type set) from the kind defaults last confirmed for its kind: channel,
    // category, template and, when they were local, the host document's project variant. The
    // row stays as it is without remembered defaults or outside a document of a project type.
    virtual void ApplyComponentKindDefaults(const IxUIDRef &document, komData &row) = 0;

    // --- the layout receiver: component text deleted ---
    // The component's text left the document: the module takes it out of what the document
    // holds; 0 or the error the user is shown.
    [[nodiscard]] virtual int32_t ComponentLeftDocument(const IxUIDRef &document, const komKeyObj &component) = 0;

    // --- settings of the central configuration, read at login ---
    // ArticleMap / MatchField: a column of table art ("artanrc" when unset or not a column).
    virtual const ZTWString &GetMatchField() const = 0;
    virtual int32_t IsAutomaticComponents() const = 0;
    virtual int32_t IsAllowMultipleCoretexts() const = 0;
    virtual int32_t IsTranslationStatusNoRestriction() const = 0;
    virtual int32_t IsPriceLabelExchange() const = 0;
    virtual int32_t IsRuleBasedPlacement() const = 0;
    virtual int32_t IsSimplifiedZOrderAlignment() const = 0;
    virtual int32_t IsSyncComponentsByCategory() const = 0;
    virtual int32_t IsPlacePreviouslyPlacedCompsOnly() const = 0;
    virtual int32_t IsResolveOverflowOnDocumentOpen() const = 0;
    // -1 not set, 0 "None", 1 "Black".
    virtual int32_t GetReplaceMissingColors() const = 0;
    // Points; a fraction (per cent / 100); tracking units.
    virtual double GetFontSizeDecrement() const = 0;
    virtual double GetTextScaleDecrement() const = 0;
    virtual double GetTrackDecrement() const = 0;
    // Clears both; true with the field name and per cent when a diameter field is kept.
    virtual bool GetTamsirowDiameterSettings(ZTWString &field, int32_t &percent) const = 0;
    // The customer editions' objects; null when the edition does not have them.
    virtual HWPriceReduction *GetPriceReduction() const = 0;
    virtual PriceLabelExchanger *GetPriceLabelExchanger() const = 0;
    virtual CopyTextBoxConverter *GetCopyTextBoxConverter() const = 0;

    // --- one placed component, through the component commands ---
    // Places the component again from its stored layout and thumbnail; the document object is
    // not used.
    [[nodiscard]] virtual int32_t UpdateComponentInDoc(const IxUIDRef &target, Document *document,
                                                       const komKeyObj &component) = 0;
    // Deletes the placed component's page items and records it unplaced; one undo step.
    [[nodiscard]] virtual int32_t RemoveComponentFromDoc(const IxUIDRef &target, Document &document,
                                                         const komKeyObj &component, const komKeyObj &placed,
                                                         int32_t unused, int32_t valueA, int32_t valueB) = 0;
    // --- the update of all placed components, as the component actions run it ---
    // Every component placed in the document brought in step with the database in one undo step,
    // under the application's progress; with anyVariant also in a variant that does not match its
    // template. The update's code.
    [[nodiscard]] virtual int32_t UpdateAllComponents(const IxUIDRef &target, Document &document,
                                                      int32_t anyVariant) = 0;
    // The element's components laid out again after its layout changed, in one undo step; asset
    // components showing an image left out under the filter. With a count, text overflow is
    // resolved and the resolved items are counted into it (set only on success).
    [[nodiscard]] virtual int32_t UpdateElementComponents(const IxUIDRef &target, Document &document,
                                                          const proKeyObj &element, int32_t assetFilter,
                                                          int32_t noOrderCheck, int32_t *count) = 0;

    // The element's placeable components placed, each as a command of its own, and the element
    // recorded placed, in one undo step. placedOnly 1 takes only the components placed now, 0 only
    // the others; the setting PlacePreviouslyPlacedCompsOnly narrows to those taken out again.
    // Nothing and 0 without a document.
    [[nodiscard]] virtual int32_t PlaceElement(const IxUIDRef &target, Document *document, const proKeyObj &element,
                                               int32_t updateTables, int32_t placedOnly, int32_t keepInPage) = 0;
    // The element laid out again by an element layout: asked whether the other project variants
    // take it too (several catalogue documents, a variant document), the element unplaced, its
    // components recorded as no longer placed, a modified document saved, then the layout applied
    // (with area, the element first moved to its top-left). The first failure; what ran stays done.
    [[nodiscard]] virtual int32_t ApplyElementLayout(const IxUIDRef &target, Document &document,
                                                     const proKeyObj &element, const rafKeyObj &layout,
                                                     const ZTRealRect *area) = 0;

    // --- placement; keys are ZTObjArr of komKeyObj, positions in points ---
    // The layout object to place for the component; out is assigned only on success. textPlacement
    // is 1 when the component goes into a story; pictureBox, when given, says whether a fresh
    // picture box was made.
    [[nodiscard]] virtual int32_t GetComponentLayObj(const IxUIDRef &target, const komKeyObj &component, IxLayObj &out,
                                                     int32_t textPlacement, int32_t *pictureBox) = 0;
    // The union of the components' stored layouts at their stored positions; zero when none.
    [[nodiscard]] virtual int32_t GetComponentsBounds(const IxUIDRef &target, const ZTObjArr &components,
                                                      ZTRealRect &bounds) = 0;
    // With a drop point the components keep their arrangement with the union's top-left there.
    [[nodiscard]] virtual int32_t PutComponentsIntoDoc(const IxUIDRef &target, Document &document,
                                                       const ZTObjArr &components, int32_t allVariants,
                                                       const ZTRealPoint *drop, IxUIDRefList *newItems,
                                                       int32_t tables) = 0;
    [[nodiscard]] virtual int32_t PutComponentIntoDoc(const IxUIDRef &target, Document &document,
                                                      const komKeyObj &component, int32_t allVariants,
                                                      const ZTRealPoint *position, IxUIDRefList *newItems,
                                                      int32_t tables) = 0;
    [[nodiscard]] virtual int32_t PutTextComponentIntoDoc(const IxUIDRef &target, Document &document,
                                                          const komKeyObj &component, const IxUIDRef &textTarget,
                                                          int32_t allVariants, int32_t textPosition,
                                                          int32_t tables) = 0;
    [[nodiscard]] virtual int32_t PutTextComponentsIntoDoc(const IxUIDRef &target, Document &document,
                                                           const ZTObjArr &components, const IxUIDRef &textTarget,
                                                           int32_t allVariants, int32_t copyTextBoxLocally,
                                                           int32_t copyTextBoxToAllVariants,
                                                           int32_t placeTextBoxInAllVariants, int32_t textPosition,
                                                           int32_t tables) = 0;

    // --- article placeholders of a layout moved to another element's articles ---
    // Every article placeholder ('3', '4', '9', 'B', 'l') whose key the map holds takes the mapped
    // key; changed is 1 when a story was rewritten. Nothing without stories or an empty map.
    [[nodiscard]] virtual int32_t ReplaceArticleKeysInStories(IxLayObj &layout, const ZTKeyValueMap *map,
                                                              int32_t &changed) = 0;
    // The source element's articles in the layout's placeholders become the element's partners on
    // the match field; one unmatched article goes to the target layout's single article; with
    // convert, what stays unmatched becomes an element-level placeholder ('1', '2', 'A', 'L').
    [[nodiscard]] virtual int32_t RetargetArticlePlaceholders(IxLayObj &layout, const proKeyObj &source,
                                                              const proKeyObj &element, const IxLayObj &target,
                                                              int32_t convert) = 0;

    // --- synchronising a global component by category ---
    // The source's layout as placed, its articles moved onto each target's element, copied over
    // each replaced component (which is then placed where it stood) and, with create, into a new
    // component of each new element. The counts say how far the work got; the first failure.
    [[nodiscard]] virtual int32_t SyncComponents(const IxUIDRef &target, const komKeyObj &source,
                                                 const ZTObjArr &replace, const ZTKeyArr &newElements, int32_t create,
                                                 int32_t &replaced, int32_t &created) = 0;

    // --- the component step of a document update ---
    // Component slugs brought in line with the database, components that no longer belong to the
    // document removed, every component found recorded; message 1030 always posted. The first
    // failure, 0 when none.
    [[nodiscard]] virtual int32_t UpdateComponentsOnDocUpdate(const IxUIDRef &document) = 0;

    // --- translation export ---
    // The out list (owned TranslateComponent objects) receives the document's local components
    // awaiting translation, each with its stories' texts in the project's source variant; it is
    // emptied first and again on an error. A document that is no database document gives 0.
    [[nodiscard]] virtual int32_t CollectTranslateComponents(DataModelFactory *context, const IxUIDRef &document,
                                                             ZTObjArr &out) = 0;

    // --- placed components found by their slugs and marks ---
    // 1 when the layout component with exactly this key (component and variant) is placed; out is
    // reset first and receives a copy of it.
    [[nodiscard]] virtual int32_t FindDocComponent(const IxUIDRef &document, const komKeyObj &component,
                                                   DocComponent &out, int32_t includeOverflowFrames) = 0;
    // The table (komKeyObj to owned DocComponent) receives every placed layout component, overflow
    // frames left out; it is empty after a failed scan.
    [[nodiscard]] virtual int32_t CollectDocComponents(const IxUIDRef &document, ZTObjHashTable &table) = 0;
    [[nodiscard]] virtual int32_t CollectDocComponentsInRange(const IxUIDRef &document, int32_t firstSpread,
                                                              int32_t lastSpread, ZTObjHashTable &table) = 0;
    [[nodiscard]] virtual int32_t FindDocTextComponent(const IxUIDRef &document, const komKeyObj &component,
                                                       DocComponent &out) = 0;
    [[nodiscard]] virtual int32_t FindTextComponentInObject(const IxUIDRefList &items, const komKeyObj &component,
                                                            DocComponent &out) = 0;
    [[nodiscard]] virtual int32_t CollectDocTextComponents(const IxUIDRef &document, ZTObjHashTable &table) = 0;
    // 1 when a component placed above the given one (excluded component keys passed over) is found.
    [[nodiscard]] virtual int32_t FindDocComponentAbove(const IxUIDRef &document, const komKeyObj &component,
                                                        DocComponent &out, const ZTKeyArr *excluded) = 0;

    // --- page items of components ---
    // Takes out of a component's page items what does not belong to it (regrouping as needed).
    [[nodiscard]] virtual int32_t SeparateComponentItems(const komKeyObj &component, int16_t type,
                                                         IxUIDRefList &items) = 0;
    // Keeps the items that belong to no component; 1 when items are left.
    [[nodiscard]] virtual int32_t RemoveComponentItems(IxUIDRefList &items, int32_t allowMasterItems,
                                                       int32_t onlyCopyTextBoxes) = 0;
    // Reads the component's page items into its layout object; items receives the items read and
    // firstPage the smallest page number among them.
    [[nodiscard]] virtual int32_t ReadComponentLayout(DataModelFactory *session, const komKeyObj &component,
                                                      int16_t type, IxUIDRefList &items, IxLayObj &layout,
                                                      int32_t &firstPage, int32_t writeBriefings,
                                                      const IxUIDRef &target, int32_t sectionColours) = 0;
    // Component keys of the items' slugs and of the marks in their copy-text boxes' stories (arrays
    // of komKeyObj, either may be null), each once.
    [[nodiscard]] virtual int32_t CollectComponentKeysOfItems(const IxUIDRefList &items, ZTObjArr *layoutKeys,
                                                              ZTObjArr *textKeys) = 0;
    [[nodiscard]] virtual int32_t CollectComponentKeysOfStory(const IxUIDRef &story, ZTObjArr &keys) = 0;

    // --- text overflow ---
    [[nodiscard]] virtual int32_t ResolveTextOverflowInDocument(const IxUIDRef &document, int32_t *count) = 0;
    // Geometry methods 2, 3, 5, 6; sizes in mm (largest 0: no limit).
    [[nodiscard]] virtual int32_t FitFrameToText(const IxUIDRef &document, const IxUIDRef &frame, int32_t method,
                                                 double smallest, double largest) = 0;
    // Text methods 8, 9, 10 down to the smallest value.
    [[nodiscard]] virtual int32_t FitTextToFrame(const IxUIDRef &document, const IxUIDRef &frame, IxLayObj &layout,
                                                 int32_t method, double smallest) = 0;
};
