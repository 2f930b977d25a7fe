// The interactive side of the components module: its receivers, the interactive component
// settings and the placing entry points that palettes and the drag receiver use.
#pragma once

#include "app/contracts/IModCompUI.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/container/ZTKeyArr.h"
#include "modules/compui/ModCompMsgEventReceiverUI.h"

#include <cstdint>
#include <memory>

class DataModelFactory;
class dvfKeyObj;
class proKeyObj;
class IxUIDRefList;
class PalCompArtAssignList;
class PalSpellcheck;
class Rkp2KomMapArr;
class proKeyObj;
class rafKeyObj;
class ZTConfig;
class ZTWConfig;
class ZTWString;

class ModCompUI : public ModVeskLayoutBase, public IModCompUI {
public:
    static constexpr int32_t kModuleId = 1005;
    // The modifier bits of Control (IxUtils::GetModifierKeys).
    static constexpr int16_t kControlKeys = 0x24;
    // Question texts.
    static constexpr int32_t kTextPlaceInOtherVariants = 0x602DF;
    static constexpr int32_t kTextUnplaceInOtherVariants = 0x60784;
    static constexpr int32_t kTextDeleteQuestion = 0x602E0;
    static constexpr int32_t kTextDeleteRefused = 0x607C6;
    static constexpr int32_t kTextMotherAllVariants = 0x602E3;
    static constexpr int32_t kTextSyncQuestion = 0x6079F;
    static constexpr int32_t kTextSyncDone = 0x607A0;
    static constexpr int32_t kTextSyncNoTarget = 0x607A1;
    static constexpr int32_t kTextChangesOtherVariants = 0x602F9;

    // factory: the session to use (null: the application's once logged in).
    explicit ModCompUI(DataModelFactory *factory = nullptr);
    ~ModCompUI() override;

    // Makes the drag, layout-event and message receivers; 0x70019 when one cannot be made.
    [[nodiscard]] int32_t Init() override;
    // The component article assignments palette; none in automation mode.
    [[nodiscard]] int32_t CreatePalettes() override;
    // The palette while the window manager holds it (or the module, without a host window).
    PalCompArtAssignList *GetArticlePalette() const;
    // The spell-check palette while the window manager holds it (or the module, without a host
    // window).
    PalSpellcheck *GetSpellcheckPalette() const override;
    CompListBoxData *MakeComponentListData() override;
    CompImageListData *MakeComponentThumbData() override;
    // The settings of sections Components and Prelayout; the code of reading them.
    [[nodiscard]] int32_t ReadConfiguration() override;
    // The settings from the central configuration's "VESK" section (null reads the defaults).
    [[nodiscard]] int32_t ApplyConfiguration(ZTWConfig *central);
    // Every category of exactly this name, each key once; emptied again on an error.
    [[nodiscard]] int32_t ResolveStickerCategories(const ZTWString &name);

    [[nodiscard]] int32_t PlaceComponents(const IxUIDRef &target, Document &document, const ZTObjArr &components,
                                          const ZTRealPoint *point) override;
    [[nodiscard]] int32_t PlaceComponent(const IxUIDRef &target, Document &document, const komKeyObj &component,
                                         int32_t &allVariants, const ZTRealPoint *position) override;
    [[nodiscard]] int32_t PlaceTextComponents(const IxUIDRef &target, Document &document, const ZTObjArr &components,
                                              const IxUIDRef &textFrame, int32_t (&choices)[kCopyTextChoices],
                                              int32_t textPosition) override;
    [[nodiscard]] int32_t PutLogoVariantIntoDoc(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                                const lvaKeyObj &variant, const ZTRealPoint *position,
                                                int32_t place) override;
    // ModCompUIElementBrowser.cpp: with the application's INI, which keeps the kind defaults and
    // the copy-text choices; PlaceBrowserComponents takes the INI to use (may be null).
    [[nodiscard]] int32_t PlaceElementBrowserComponents(const ZTObjArr &components, const ZTRealPoint *point) override;
    [[nodiscard]] int32_t PlaceBrowserComponents(ZTConfig *ini, const ZTObjArr &components, const ZTRealPoint *point);
    // A copy text whose copy made no single page item, into the one selected item while the text
    // tool is active: a plain frame or copy text box at the insertion point, the text then
    // selected; another component's text frame at the end of its text.
    [[nodiscard]] int32_t PlaceCopyTextInSelectedFrame(const IxUIDRef &front, Document &document, const komKeyObj &key,
                                                       int32_t (&choices)[kCopyTextChoices]);

    [[nodiscard]] int32_t PutTemplateIntoDoc(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                             const kypKeyObj &tmpl, const ZTRealPoint *position,
                                             int32_t (&choices)[kCopyTextChoices], ZTObjArr *created) override;
    [[nodiscard]] int32_t PutTemplateIntoText(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                              const kypKeyObj &tmpl, const IxUIDRef &story, int32_t textIndex,
                                              int32_t (&choices)[kCopyTextChoices], ZTObjArr *created) override;

    [[nodiscard]] int32_t PutImageIntoDoc(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                          int32_t article, int32_t image, const ZTRealPoint *position) override;
    // The new-component dialog belongs to the edit helper module, which answers as absent: the
    // component is made directly.
    [[nodiscard]] int32_t CreateAndPlaceComponent(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                                  int32_t article, const komData &row, int32_t showDialog,
                                                  const ZTRealPoint *position) override;

    [[nodiscard]] int32_t CreateComponent(const IxUIDRef &target, Document *document, const proKeyObj &element,
                                          const artKeyObj &article, const komData &row, int32_t forceDialog,
                                          ZTObjArr *created, const ZTRealRect *rectangle) override;

    [[nodiscard]] int32_t CreateImageComponent(const IxUIDRef &target, Document *document, const proKeyObj &element,
                                               const artKeyObj &article, int32_t image) override;
    [[nodiscard]] int32_t MakeComponentFromLayout(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                                  const komData &row, const IxLayObj *layout,
                                                  const ZTBitMapRef &thumbnail, int32_t placement, ZTObjArr *created,
                                                  int32_t first) override;
    [[nodiscard]] int32_t MakeComponentInDocument(const IxUIDRef &target, const dvfKeyObj &variantFile,
                                                  const proKeyObj &element, const komData &row, const IxLayObj *layout,
                                                  const ZTBitMapRef &thumbnail, int32_t option,
                                                  ZTObjArr *created) override;

    int32_t IsSelectAfterPlacement() const override { return m_selectAfterPlacement; }
    int32_t IsZOrderChecking() const override { return m_zOrderChecking; }
    const ZTKeyArr &GetStickerCategories() const override { return m_stickerCategories; }

    // The edit-component dialog over a stored component, then its command on the host document as
    // one undo step; 0 when element or component are missing, the dialog is cancelled or the
    // user declines making a component with several variant copies global.
    [[nodiscard]] int32_t ModifyComponent(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                          const komKeyObj &component) override;
    // A change between copy text and another text form drops the placement (unless 2) and document.
    static void ApplyTextFormChange(const komData &stored, komData &edited);

    // The component actions: each runs its component command on the host document as one undo
    // step; 0x70019 when the command cannot be made.
    [[nodiscard]] int32_t UnplaceComponent(const IxUIDRef &target, Document &document, const komKeyObj &component);
    [[nodiscard]] int32_t UnplaceTextComponent(const IxUIDRef &target, Document &document, const komKeyObj &component);
    [[nodiscard]] int32_t SelectComponents(const IxUIDRef &target, Document &document,
                                           const ZTObjArr &components) override;
    [[nodiscard]] int32_t AssignLogoVariant(const IxUIDRef &target, Document &document, const komKeyObj &component,
                                            const lvaKeyObj &variant) override;
    // Unplaces the components the front document's variant files hold, asking once per component
    // with copies in other project variants whether those go too.
    [[nodiscard]] int32_t UnplaceComponents(const ZTObjArr &components) override;
    // Deletes the components of a variant document as one undo step, in the scope the user
    // chooses (every project-variant copy or the given keys only); only the keys the user may
    // delete go, the others are named to the user. 0 when cancelled or nothing is left.
    [[nodiscard]] int32_t DeleteComponents(const IxUIDRef &target, Document &document,
                                           const ZTObjArr &components) override;
    // Duplicates the components under new names, asking the scope for local ones with copies in
    // several project variants; created (may be null) receives the new keys. The option goes to
    // the command (0 from the element list, 128 from the element-layout placement).
    [[nodiscard]] int32_t DuplicateComponents(const IxUIDRef &target, Document &document, const ZTObjArr &components,
                                              ZTObjArr *created, int32_t option) override;
    // Moves (move 1) or copies the components to the element, the scope asked when ask is set
    // and the catalogue has several project variants; a move asks first when article
    // placeholders stay or local copies would be deleted.
    [[nodiscard]] int32_t AssignComponentsToElement(const IxUIDRef &target, Document &document,
                                                    const proKeyObj &element, const ZTObjArr &components, int32_t move,
                                                    int32_t ask) override;
    // The components made global (one row for all project variants) or local (a row per
    // variant), as one undo step on the host document (ModCompUIVariants.cpp).
    [[nodiscard]] int32_t GlobalizeComponents(const IxUIDRef &target, Document &document,
                                              const ZTObjArr &components) override;
    [[nodiscard]] int32_t LocalizeComponents(const IxUIDRef &target, Document &document,
                                             const ZTObjArr &components) override;
    // Adapting into the other project variants as one undo step: the local components' other
    // rows, or the global components' counterparts in the split elements (the split key column
    // from Elements / ElementSplitPrimaryKeyFieldName). The user's AdaptComponentFlag bit 1
    // takes every such component of the document instead; Control held adapts the content too.
    [[nodiscard]] int32_t AdaptLocalComponents(const IxUIDRef &target, Document &document,
                                               const ZTObjArr &components) override;
    [[nodiscard]] int32_t AdaptGlobalComponentsForSplit(const IxUIDRef &target, Document &document,
                                                        const ZTObjArr &components) override;
    // Whether a stored layout of the components holds an article placeholder; error receives
    // the code of a step that failed.
    [[nodiscard]] int32_t HasArticlePlaceholders(const ZTObjArr &components, int32_t &error);
    // Each selected child component whose mother changed, in the document's own project variant
    // or (when the user says so) in all of them: the mother/child dialog shows both texts; OK
    // takes the mother's layout (or its core text) over and updates the placements, "Acknowledge"
    // only records the change as seen. The first error.
    [[nodiscard]] int32_t UpdateChildrenFromMother(const IxUIDRef &front, const ZTObjArr &components) override;
    // A global component with a category copied onto the components of that category of the
    // elements the user chooses among those on the document's pages (and, when asked, into new
    // components of elements without one), after the counts were confirmed. The first error.
    [[nodiscard]] int32_t SyncComponentWithElements(const IxUIDRef &target, const komKeyObj &component) override;
    // The given components of non-master variants updated from their master variant's copies, in
    // descending master order, then unplaced, placed or placed again in the document as their
    // master copies are. 0 and nothing done for an empty list, inheritance off or no document.
    [[nodiscard]] int32_t SyncInheritedComponents(const IxUIDRef &target, Document *document,
                                                  const ZTObjArr &components) override;
    // Sorts the copy texts of one copy-text box frame into the database's order, as one undo step
    // on the document; 0 and nothing done for a document without database document.
    [[nodiscard]] int32_t UpdateComponentOrder(const IxUIDRef &target, const IxUIDRef &item) override;
    // 1 when a local copy of one of the components lives in a project variant in which the target
    // element does not exist (moving would delete it there); error receives the failure of
    // listing the copies, which answers 0.
    [[nodiscard]] int32_t HasVariantsWithoutElement(const proKeyObj &target, const ZTObjArr &components,
                                                    int32_t &error);
    // The translation status (0 to 3, the two lowest bits of komflgi) of local text and layout
    // components; status 2 is kept unless Components / TranslationStatusNoRestriction is on.
    // 0xE0047 for a component that is not there.
    [[nodiscard]] int32_t SetTranslationStatus(const ZTObjArr &components, int32_t status) override;

    // The image frames of the placed asset components sized from the current template article's
    // diameter field (Components / TamsirowArtFieldDiameter) and fitted; 0 and nothing done
    // without field, article or document.
    [[nodiscard]] int32_t FitAssetComponentsToArticleSize(const IxUIDRef &target, const ZTObjArr &components) override;
    // The page items selected in the host document, without those of components and of master
    // pages, read into a new component of the row's element ("Place component"): created gets
    // the keys written. checkForeignImages offers to import images without image slug first;
    // update names the row's component to replace. 0 and nothing done without such items.
    [[nodiscard]] int32_t ReadSelectionAsComponent(const IxUIDRef &target, Document &document, const komData &row,
                                                   ZTObjArr *created, int32_t checkForeignImages,
                                                   int32_t update) override;
    [[nodiscard]] int32_t ReadComponentFromItems(const IxUIDRef &target, const IxUIDRefList &items, Document &document,
                                                 const komData &row, ZTObjArr *created, int32_t checkForeignImages,
                                                 int32_t update, int32_t showDialog = -1) override;
    // The frame size in points for a diameter in millimetres at the start of the text, widened by
    // the tolerance on both sides; 0x100037 when the text gives no diameter.
    [[nodiscard]] static int32_t ArticleFrameSize(const ZTWString &value, int32_t tolerancePercent, double &size);

    // The copy-text placement choices asked in the copy-text dialog (mode 0 leaves out its
    // copy-text box options): each choice whose key the INI's section "DlgCreateCopyText" then
    // holds is set; the others keep their value. An error of showing the dialog is returned.
    [[nodiscard]] static int32_t AskCopyTextPlacement(ZTConfig *ini, int32_t mode,
                                                      int32_t (&choices)[kCopyTextChoices]);

    // 1 when the active layer of the document is locked.
    static int32_t IsActiveLayerLocked(const IxUIDRef &document);

    // The session: the one given, else the application's once logged in; null without one.
    DataModelFactory *Factory() const;

    // Placement by element layout (ModCompUIElementLayout.cpp): the element's components matched
    // with the raster components of its layout by category and template, the matched raster
    // components' keys (rkpKeyObj) in reading order. Both lists are emptied first; on an error
    // the match list is empty again.
    [[nodiscard]] int32_t MapComponentsToRaster(const proKeyObj &element, const rafKeyObj &layout,
                                                Rkp2KomMapArr &matches, ZTObjArr &order);

    // The copy chain of the component in the history dialog; errors are shown (ModCompUIHistory.cpp).
    void ShowComponentHistory(const IxUIDRef &document, const proKeyObj &element, const komKeyObj &component) override;
    // The copy origins of the front document's components into their predecessor texts; errors
    // are shown.
    void LoadPredecessorInfo() override;

    // Copies components of the source variant file's document from one project variant into
    // others, or brings copies in line, by the clone dialog's mode; the open documents of the
    // destination variants are brought up to date afterwards (ModCompUICloning.cpp).
    [[nodiscard]] int32_t CloneComponents(const IxUIDRef &front, const dvfKeyObj &sourceFile, int32_t fromVariant,
                                          const ZTKeyArr &components, const ZTKeyArr &toVariants, int16_t mode);
    // The dry run: the (component, destination variant) pairs whose content cannot be matched.
    [[nodiscard]] int32_t CheckCloneMatch(const IxUIDRef &front, const dvfKeyObj &sourceFile, int32_t fromVariant,
                                          const ZTKeyArr &components, const ZTKeyArr &toVariants, int16_t mode,
                                          ZTObjArr &mismatches);
    // The crop dialog over the image components of an element (ModCompUICloning.cpp): nothing
    // when they do not show one image in one way; after OK the component lists are refreshed.
    [[nodiscard]] int32_t EditImageCrops(const proKeyObj &element, const ZTObjArr &components) override;
    // The "No match report." question; goOn is 1 after Yes.
    [[nodiscard]] int32_t AskCloneMismatch(const Document &source, const ZTObjArr &mismatches, int32_t &goOn);
    // The clone dialog over the database document, its copies brought into the open documents
    // of the destination variants; only an error of showing it is returned (ModCompUICloning.cpp).
    [[nodiscard]] int32_t ShowCloneDialog(Document &document) override;

    // The element list's run (ModCompUIPlacementRun.cpp): the elements of toPlace laid out in
    // order on the front document's pages after those of placed, each placed by its layout
    // appended to placed; force takes free-layout elements through their layouts too. The first
    // error ends the run and is shown.
    [[nodiscard]] int32_t PlaceElementsByLayout(ZTKeyArr &placed, const ZTKeyArr &toPlace, int32_t force) override;
    // Makes sure the front document has the page after the 1-based page, appending pages through
    // the documents UI module; cancelled is set, after the alert, when it cannot.
    [[nodiscard]] int32_t EnsureNextPage(int32_t page, int32_t &cancelled);
    // The page layout applied to the front document (ModCompUIPageLayout.cpp).
    [[nodiscard]] int32_t ApplyPageLayout(const IxUIDRef &target, Document &document) override;

    // The article and price the placeholders of a new component from a template are tied to:
    // the context's one picked article and its one picked price, while the template module fills
    // placeholders from the current selection; zeros otherwise. The element is the context's one
    // element, 0 when it shows none or several. Filled anew at each call.
    struct TemplateContext {
        int32_t article = 0;
        int16_t price = 0;
        int32_t element = 0;
    };
    const TemplateContext *GetTemplateContext();
    // Customer 4 of the central configuration: its component lists order names by their parts.
    int32_t IsDunkaEdition() const;

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    [[nodiscard]] int32_t AdaptComponents(const IxUIDRef &target, Document &document, const ZTObjArr &components,
                                          int32_t split);
    // The settings module's General / ShowCompSettingDlg; 1 without the module.
    static int32_t IsSettingsDialogShown();
    // The template command's run for both placing operations (story null: at the position).
    [[nodiscard]] int32_t PutTemplate(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                      const kypKeyObj &tmpl, const ZTRealPoint *position, const IxUIDRef *story,
                                      int32_t textIndex, int32_t (&choices)[kCopyTextChoices], ZTObjArr *created);
    // The table generator's switch of its interactive module, 0 without it.
    [[nodiscard]] static int32_t TableFlag();
    // 1 outside the customer edition 4 when a listed component has copies in more than one
    // project variant.
    int32_t HasVariantCopies(const ZTObjArr &components) const;

    // What the message receiver refreshes: the palettes that exist (ModCompUIViews.cpp).
    class Views : public CompMessageViews {
    public:
        explicit Views(ModCompUI &owner) : m_owner(owner) {}
        bool GetFrontVariant(int32_t &prokavkeyi) override;
        int32_t GetElementOf(const komKeyObj &component) override;
        // The element list palette, through its contract when it is there.
        void UpdateElementListFromFrontDocument(int32_t documentChanged, int32_t componentsChanged) override;
        void SelectElement(int32_t prokeyi, int32_t prokavkeyi) override;
        void SetComponentKeys(const ZTObjArr &components) override;
        void UpdateCompArtAssignments() override;
        void UpdateSpellcheck() override;

    private:
        ModCompUI &m_owner;
    };

    DataModelFactory *m_factory; // not owned
    Views m_views{*this};
    PalCompArtAssignList *m_articlePalette = nullptr;
    // Owned here only when no host window took it.
    std::unique_ptr<PalCompArtAssignList> m_ownArticlePalette;
    PalSpellcheck *m_spellPalette = nullptr;
    std::unique_ptr<PalSpellcheck> m_ownSpellPalette;
    int32_t m_selectAfterPlacement = 0;
    int32_t m_zOrderChecking = 1;
    ZTKeyArr m_stickerCategories;
    TemplateContext m_templateContext;
};

// The module factory table's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModCompUI();
