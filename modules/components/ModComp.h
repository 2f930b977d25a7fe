// The core of the components module: the component settings of the central configuration (read
// at login, partly reset at logout), the customer editions' objects, and the component operations
// other subsystems call: placing components, finding placed ones by their slugs and marks,
// reading their page items back and resolving the overflow of their text.
#pragma once

#include "app/contracts/IModComp.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <memory>

class CopyTextBoxConverter;
class DataModelFactory;
class Element;
class HWPriceReduction;
class PriceLabelExchanger;
class ZTKeyValueMap;
class ZTWConfig;
class proKeyObj;

class ModComp : public ModVeskLayoutBase, public IModComp {
public:
    static constexpr int32_t kModuleId = 1004;
    // The customer editions with objects of their own.
    static constexpr int16_t kHarnwoldEdition = 12;
    static constexpr int16_t kDornafelEdition = 16;
    static constexpr int16_t kBrastowEdition = 5;
    static constexpr int16_t kDunkaEdition = 4;

    // The factory serves until the application is set (null: the login's).
    explicit ModComp(DataModelFactory *factory = nullptr);
    ~ModComp() override;

    // Makes the edition's objects and reads the settings below "VESK".
    [[nodiscard]] int32_t ReadConfiguration() override;
    // Deletes the edition's objects; the match field empties and four switches go back to their
    // defaults, the others keep their values until the next login.
    void Logout() override;

    // --- the contract ---
    [[nodiscard]] int32_t LogComponentEvent(const IxUIDRef &document, LComponent &component, int32_t textId,
                                            LongKeyObj &key) override;
    [[nodiscard]] int32_t ResolveTextOverflow(const IxUIDRef &document, const IxUIDRef &frame, int32_t *count) override;
    [[nodiscard]] int32_t ComponentLeftDocument(const IxUIDRef &document, const komKeyObj &component) override;
    void ApplyComponentKindDefaults(const IxUIDRef &document, komData &row) override;

    const ZTWString &GetMatchField() const override { return m_matchField; }
    int32_t IsAutomaticComponents() const override { return m_automaticComponents; }
    int32_t IsAllowMultipleCoretexts() const override { return m_allowMultipleCoretexts; }
    int32_t IsTranslationStatusNoRestriction() const override { return m_translationStatusNoRestriction; }
    int32_t IsPriceLabelExchange() const override { return m_priceLabelExchange; }
    int32_t IsRuleBasedPlacement() const override { return m_ruleBasedPlacement; }
    int32_t IsSimplifiedZOrderAlignment() const override { return m_simplifiedZOrderAlignment; }
    int32_t IsSyncComponentsByCategory() const override { return m_syncByCategory; }
    int32_t IsPlacePreviouslyPlacedCompsOnly() const override { return m_previouslyPlacedOnly; }
    int32_t IsResolveOverflowOnDocumentOpen() const override { return m_overflowOnOpen; }
    int32_t GetReplaceMissingColors() const override { return m_replaceMissingColors; }
    double GetFontSizeDecrement() const override { return m_fontSizeDecrement; }
    double GetTextScaleDecrement() const override { return m_textScaleDecrement; }
    double GetTrackDecrement() const override { return m_trackDecrement; }
    bool GetTamsirowDiameterSettings(ZTWString &field, int32_t &percent) const override;
    HWPriceReduction *GetPriceReduction() const override { return m_reducedPrices.get(); }
    PriceLabelExchanger *GetPriceLabelExchanger() const override { return m_priceLabels.get(); }
    CopyTextBoxConverter *GetCopyTextBoxConverter() const override { return m_copyTextBoxes.get(); }

    [[nodiscard]] int32_t UpdateComponentInDoc(const IxUIDRef &target, Document *document,
                                               const komKeyObj &component) override;
    // 0x70019 while the update command cannot be made.
    [[nodiscard]] int32_t UpdateAllComponents(const IxUIDRef &target, Document &document, int32_t anyVariant) override;
    [[nodiscard]] int32_t PlaceElement(const IxUIDRef &target, Document *document, const proKeyObj &element,
                                       int32_t updateTables, int32_t placedOnly, int32_t keepInPage) override;
    // Records the components placed (1) or not placed (0) in the document's variant as one undo
    // step; 0x70019 while the command cannot be made.
    [[nodiscard]] int32_t MarkComponentsPlaced(const IxUIDRef &target, Document &document, const ZTObjArr &components,
                                               int32_t placed, int32_t keepGlobalRows, int32_t keepAssignments);
    [[nodiscard]] int32_t MarkComponentPlaced(const IxUIDRef &target, Document &document, const komKeyObj &component,
                                              int32_t placed, int32_t keepGlobalRows, int32_t keepAssignments);
    // 0x70019 while the unplace or apply command cannot be made (ModCompElementLayout.cpp).
    [[nodiscard]] int32_t ApplyElementLayout(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                             const rafKeyObj &layout, const ZTRealRect *area) override;
    // 0x70019 while the update command cannot be made.
    [[nodiscard]] int32_t UpdateElementComponents(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                                  int32_t assetFilter, int32_t noOrderCheck, int32_t *count) override;
    [[nodiscard]] int32_t RemoveComponentFromDoc(const IxUIDRef &target, Document &document, const komKeyObj &component,
                                                 const komKeyObj &placed, int32_t unused, int32_t valueA,
                                                 int32_t valueB) override;

    [[nodiscard]] int32_t GetComponentLayObj(const IxUIDRef &target, const komKeyObj &component, IxLayObj &out,
                                             int32_t textPlacement, int32_t *pictureBox) override;
    [[nodiscard]] int32_t GetComponentsBounds(const IxUIDRef &target, const ZTObjArr &components,
                                              ZTRealRect &bounds) override;
    [[nodiscard]] int32_t PutComponentsIntoDoc(const IxUIDRef &target, Document &document, const ZTObjArr &components,
                                               int32_t allVariants, const ZTRealPoint *drop, IxUIDRefList *newItems,
                                               int32_t tables) override;
    [[nodiscard]] int32_t PutComponentIntoDoc(const IxUIDRef &target, Document &document, const komKeyObj &component,
                                              int32_t allVariants, const ZTRealPoint *position, IxUIDRefList *newItems,
                                              int32_t tables) override;
    [[nodiscard]] int32_t PutTextComponentIntoDoc(const IxUIDRef &target, Document &document,
                                                  const komKeyObj &component, const IxUIDRef &textTarget,
                                                  int32_t allVariants, int32_t textPosition, int32_t tables) override;
    [[nodiscard]] int32_t PutTextComponentsIntoDoc(const IxUIDRef &target, Document &document,
                                                   const ZTObjArr &components, const IxUIDRef &textTarget,
                                                   int32_t allVariants, int32_t copyTextBoxLocally,
                                                   int32_t copyTextBoxToAllVariants, int32_t placeTextBoxInAllVariants,
                                                   int32_t textPosition, int32_t tables) override;

    [[nodiscard]] int32_t FindDocComponent(const IxUIDRef &document, const komKeyObj &component, DocComponent &out,
                                           int32_t includeOverflowFrames) override;
    [[nodiscard]] int32_t CollectDocComponents(const IxUIDRef &document, ZTObjHashTable &table) override;
    [[nodiscard]] int32_t CollectDocComponentsInRange(const IxUIDRef &document, int32_t firstSpread, int32_t lastSpread,
                                                      ZTObjHashTable &table) override;
    [[nodiscard]] int32_t FindDocTextComponent(const IxUIDRef &document, const komKeyObj &component,
                                               DocComponent &out) override;
    [[nodiscard]] int32_t FindTextComponentInObject(const IxUIDRefList &items, const komKeyObj &component,
                                                    DocComponent &out) override;
    [[nodiscard]] int32_t CollectDocTextComponents(const IxUIDRef &document, ZTObjHashTable &table) override;
    [[nodiscard]] int32_t FindDocComponentAbove(const IxUIDRef &document, const komKeyObj &component, DocComponent &out,
                                                const ZTKeyArr *excluded) override;

    [[nodiscard]] int32_t SeparateComponentItems(const komKeyObj &component, int16_t type,
                                                 IxUIDRefList &items) override;
    [[nodiscard]] int32_t RemoveComponentItems(IxUIDRefList &items, int32_t allowMasterItems,
                                               int32_t onlyCopyTextBoxes) override;
    [[nodiscard]] int32_t ReadComponentLayout(DataModelFactory *session, const komKeyObj &component, int16_t type,
                                              IxUIDRefList &items, IxLayObj &layout, int32_t &firstPage,
                                              int32_t writeBriefings, const IxUIDRef &target,
                                              int32_t sectionColours) override;
    [[nodiscard]] int32_t CollectComponentKeysOfItems(const IxUIDRefList &items, ZTObjArr *layoutKeys,
                                                      ZTObjArr *textKeys) override;
    [[nodiscard]] int32_t CollectComponentKeysOfStory(const IxUIDRef &story, ZTObjArr &keys) override;

    [[nodiscard]] int32_t ResolveTextOverflowInDocument(const IxUIDRef &document, int32_t *count) override;
    [[nodiscard]] int32_t FitFrameToText(const IxUIDRef &document, const IxUIDRef &frame, int32_t method,
                                         double smallest, double largest) override;
    [[nodiscard]] int32_t FitTextToFrame(const IxUIDRef &document, const IxUIDRef &frame, IxLayObj &layout,
                                         int32_t method, double smallest) override;

    // --- article placeholders of a layout moved to another element's articles ---
    [[nodiscard]] int32_t ReplaceArticleKeysInStories(IxLayObj &layout, const ZTKeyValueMap *map,
                                                      int32_t &changed) override;
    [[nodiscard]] int32_t RetargetArticlePlaceholders(IxLayObj &layout, const proKeyObj &source,
                                                      const proKeyObj &element, const IxLayObj &target,
                                                      int32_t convert) override;
    // The steps after the map was read: the single-article fallback over the target layout, the
    // conversion of what stays unmatched (convert set), the map applied. The map may grow.
    [[nodiscard]] static int32_t RetargetArticlePlaceholdersWithMap(IxLayObj &layout, ZTKeyValueMap &map,
                                                                    const IxLayObj &target, int32_t convert);

    // --- synchronising a global component by category ---
    [[nodiscard]] int32_t SyncComponents(const IxUIDRef &target, const komKeyObj &source, const ZTObjArr &replace,
                                         const ZTKeyArr &newElements, int32_t create, int32_t &replaced,
                                         int32_t &created) override;
    // The top-left of the element's placed components (copy texts left out) in pasteboard
    // coordinates; found 0 when none is placed.
    [[nodiscard]] int32_t GetElementComponentsOrigin(const IxUIDRef &target, const proKeyObj &element,
                                                     ZTRealPoint &origin, int32_t &found);

    // --- the component step of a document update ---
    [[nodiscard]] int32_t UpdateComponentsOnDocUpdate(const IxUIDRef &document) override;
    // The copy texts marked in the story of a copy text box: marks whose variant or element the
    // database no longer gives are rewritten one version below it, and each copy text is recorded
    // as placed or not in the document's project variant. 0 or the first error.
    [[nodiscard]] int32_t UpdateCopyTextMarks(Document &document, const IxUIDRef &frame, const komKeyObj &box);
    [[nodiscard]] int32_t CollectTranslateComponents(DataModelFactory *context, const IxUIDRef &document,
                                                     ZTObjArr &out) override;
    // --- the document check, component events and recovered documents ---
    [[nodiscard]] int32_t CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) override;
    [[nodiscard]] int32_t LogComponentEvent(const IxUIDRef &document, LComponent &component, int32_t textId) override;
    int32_t IsPredecessorInfoOn() override;
    [[nodiscard]] int32_t HandleRecoveredDocument(const IxUIDRef &document, Document &documentObject) override;
    static ZTWString ComponentNameOrEmpty(const LComponent *component);
    static ZTWString ElementNameOrEmpty(const Element *element);
    // "name (Element 'element' )", the object text of a component of an element.
    static ZTWString ComponentWithElement(const LComponent *component, const Element *element);

    // The settings of the "VESK" section object (the login's read after the edition's objects).
    [[nodiscard]] int32_t ReadSettings(ZTWConfig &central);
    // The image, mirrors and turn that the image components share (ModCompCrops.cpp): 1 when
    // every component found is an image component showing the same image the same way, else 0.
    // A component that is not loaded is passed over.
    [[nodiscard]] static int32_t GetCommonImageSettings(DataModelFactory *factory, const ZTObjArr &components,
                                                        int32_t &imageKey, int32_t &flipHorizontal,
                                                        int32_t &flipVertical, int32_t &rotation);

private:
    // The document update's walk over the placed components of a document with its Document.
    [[nodiscard]] int32_t RepairDocComponents(const IxUIDRef &target, Document &document);
    DataModelFactory *Factory() const;
    Document *DocumentOf(const IxUIDRef &target) const;
    // ArticleMap / MatchField: a column of table art, else "artanrc" with a log line.
    void TakeMatchField(const ZTWString &value);
    void DeleteEditionObjects();
    // The layout of a logo component without variant, from the variant the logo module has the
    // user choose; the variant goes into the component's first link. 0xE003C when none was chosen.
    [[nodiscard]] int32_t LogoLayout(LComponent &component, const Document &document, IxLayObj &layout);
    // The layout of a raw-text component: its template, chosen in the assign dialog, with the
    // component's story in the template's raw-text placeholder. Without the placeholder the
    // template's layout is still given, with 0x10000C.
    [[nodiscard]] int32_t RawTextLayout(LComponent &component, const Document &document, Element &element,
                                        const IxLayObj &stored, int32_t textPlacement, IxLayObj &out);
    // One pass of the placing loop: the layout built and the command run.
    [[nodiscard]] int32_t PlaceOne(const IxUIDRef &target, Document &document, const komKeyObj &component,
                                   int32_t allVariants, const ZTRealPoint *position, IxUIDRefList &placed,
                                   int32_t tables, const IxUIDRefList *behind = nullptr);
    // The synchronised component recorded as placed in the other project variants of the
    // document in which its element exists.
    [[nodiscard]] int32_t RecordPlacedInOtherVariants(Document &document, const komKeyObj &component, int32_t element);

    DataModelFactory *m_factory; // not owned
    std::unique_ptr<HWPriceReduction> m_reducedPrices;
    ZTWString m_matchField;
    int32_t m_automaticComponents = 0;
    int32_t m_allowMultipleCoretexts = 1;
    int32_t m_translationStatusNoRestriction = 0;
    int32_t m_priceLabelExchange = 0;
    std::unique_ptr<PriceLabelExchanger> m_priceLabels;
    int32_t m_replaceMissingColors = -1;
    std::unique_ptr<CopyTextBoxConverter> m_copyTextBoxes;
    ZTWString m_diameterField;
    int32_t m_diameterTolerance = 0;
    int32_t m_ruleBasedPlacement = 0;
    int32_t m_simplifiedZOrderAlignment = 0;
    int32_t m_syncByCategory = 0;
    int32_t m_previouslyPlacedOnly = 0;
    int32_t m_overflowOnOpen = 0;
    double m_fontSizeDecrement = 0.1;
    double m_textScaleDecrement = 0.01;
    double m_trackDecrement = 1.0;
};

ModVeskLayoutBase *MakeModComp();
