// The documents palette: the project tree on the left; above the document area the folio-version
// and variant popups and the working page with "Go"; the documents of the tree node as a list or
// as thumbnails; below a split bar the layout variants of the one selected document and the line
// that counts the selection; the action buttons at the top. The palette keeps one selection (tree
// node, folio version, variant, documents, layout variant) and hands every change of the database
// to the documents module through its services.
#pragma once

#include "app/contracts/DocParam.h"
#include "app/ui/PalBasePalette.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "data/views/PalDocument.h"
#include "host/values/InPlugInIds.h"
#include "modules/docpalette/PalDocumentLayout.h"
#include "modules/docpalette/PalDocumentRules.h"

#include <cstdint>

class DataModelFactory;
class DocPreviewImageListData;
class DunkaOpenDocTreeCtrlData;
class DunkaOpenDocTreeLoader;
class IxButton;
class IxEdit;
class IxImageButton;
class IxImageList;
class IxListBox;
class IxPopup;
class IxSplitBar;
class IxStaticText;
class IxTreeCtrl;
class OpenDocListBoxData;
class OpenDocTreeCtrlData;
class OpenDocTreeLoader;
class OpenDvaListBoxData;
class PalDocumentServices;
class IModuleApp;
class ZTConfig;
class ZTObjHashTable;

class PalDocument : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalDocument;
    static constexpr int32_t kResourceId = view_pal_document::kView;
    static constexpr int32_t kParentWindowId = 4010;
    static constexpr int32_t kConfigId = 81;
    static constexpr int32_t kTitleText = 0x1120001;
    static constexpr int32_t kSelectionText = 0x1120006;

    // The action buttons, in creation order.
    static constexpr int32_t kTree = view_pal_document::kPanel;
    static constexpr int32_t kButtonCount = 13;
    // The questions before a delete and a recovery.
    static constexpr int32_t kAskDeleteDocument = 0x602EC;
    static constexpr int32_t kAskDeleteLayoutVariant = 0x6072E;
    static constexpr int32_t kAskRecover = 0x602F0;
    // Display flag 16: the out-of-date marks and their button.
    static constexpr int32_t kDisplayOutOfDate = 0x10;

    // The services stay the caller's.
    PalDocument(IModuleApp &app, PalDocumentServices *services);
    ~PalDocument() override;
    PalDocument(const PalDocument &) = delete;
    PalDocument &operator=(const PalDocument &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void GetSizeLimits() override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalDocument"); }
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;

    // After each login: the edition, its VL id and the document list's display flags.
    void ApplyConfiguration(int32_t dunkaMode, int32_t dunkaVlId, int32_t displayFlags);
    void ClearForLogout();
    void SetLanguage(int32_t languageKey);
    // Moves the palette to the opened document and stores that place in the palette's section.
    [[nodiscard]] int32_t ShowDocument(ZTConfig *config, const DocParam &param);
    // Tree, popups, lists and buttons read again; nothing while the palette is hidden, unless
    // the caller knows it was just shown.
    void Refresh(int32_t force);
    // The palette became visible: the shown view and a forced refresh.
    void OnShow();
    // The host showed the panel.
    void OnActivate() override;
    void RefreshDocumentStates();

    // The selection model.
    void ReadTreeSelection();
    void FillPaginationPopup();
    void ReadPaginationSelection();
    [[nodiscard]] int32_t FillVariantPopup();
    [[nodiscard]] int32_t FillVariantList(int32_t catalogueKey, const ZTObjArr &documents, LBArray2 &entries);
    void ReadVariantSelection();
    void ReloadList(int32_t force);
    void ReadListSelection();
    void LoadLayoutVariants(const dokKeyObj &document, int32_t force);
    void ReadLayoutVariantSelection();
    void SelectLayoutVariant(int32_t layoutVariantKey);
    void UpdateSelectionText();
    void SetViewMode(int32_t mode);
    void GoToPage(int32_t page);

    // The actions behind the buttons; each answers 0 or the code the palette shows.
    [[nodiscard]] int32_t NewDocument();
    [[nodiscard]] int32_t OpenDocument();
    [[nodiscard]] int32_t DeleteDocument();
    [[nodiscard]] int32_t NewLayoutVariant();
    [[nodiscard]] int32_t DeleteLayoutVariant();
    [[nodiscard]] int32_t RecoverLayoutVariant();
    [[nodiscard]] int32_t ShowStatistics();
    [[nodiscard]] int32_t CreateSectionDocument();
    [[nodiscard]] int32_t DetermineOutOfDate();
    [[nodiscard]] int32_t CompressDocuments();
    // The selected documents into other project variants of the catalogue, through the
    // synchronisation dialog; 0 when nothing is selected or no other variant exists.
    [[nodiscard]] int32_t SynchronizeDocuments();

    [[nodiscard]] int32_t SectionDocumentAllowed(DataModelFactory *factory, int32_t &error);

    // What the palette holds, for its callers and tests.
    OpenDocListBoxData *GetDocumentListData() const { return m_listData; }
    DocPreviewImageListData *GetThumbnailData() const { return m_thumbnailData; }
    OpenDvaListBoxData *GetLayoutVariantData() const { return m_dvaData; }
    OpenDocTreeCtrlData *GetTreeController() const { return m_treeControl; }
    const ZTObjArr &GetSelectedDocuments() const { return m_selectedDocuments; }
    const LBArray2 &GetVariantEntries() const { return m_variantEntries; }
    const LBArray2 &GetPaginationEntries() const { return m_paginationEntries; }
    const paldocumentrules::ControlStates &GetControlStates() const { return m_states; }
    int32_t GetViewMode() const { return m_viewMode; }
    int32_t GetCatalogueKey() const { return m_katKey; }
    int32_t GetTopVariantKey() const { return m_topVariantKey; }
    int32_t GetSelectedVariantKey() const { return m_selectedVariantKey; }
    int32_t GetSelectedPaginationKey() const { return m_selectedPavKey; }
    int32_t GetLayoutVariantKey() const { return m_dvaKey; }
    int32_t GetLayoutVariantFileKey() const { return m_dvfKey; }
    int32_t GetDunkaMode() const { return m_dunka; }
    const ZTKeyArr &GetCataloguesWithoutEntry() const { return m_cataloguesWithoutEntry; }

private:
    // The threading-tree manager's cached trees dropped (at login and logout).
    void DropThreadingTrees();
    [[nodiscard]] int32_t RunAction(int32_t widgetId);
    // The document refresh after a change: the list forced, the popups, the layout variants.
    void RefreshAfterChange(int32_t layoutForce);
    void LoadSingleLayoutVariants(int32_t force);
    void CheckCompressible(int32_t *error);
    void RememberDocument(const DocParam &param);
    void FillDocParam(DocParam &param, const dokKeyObj &document, int32_t action);
    [[nodiscard]] int32_t Ask(int32_t textId) const;
    [[nodiscard]] paldocumentrules::SelectionFacts ReadFacts(int32_t &error);
    [[nodiscard]] int32_t SelectedLayoutVariantRows() const;
    void SelectEntry(IxPopup *popup, const LBArray2 &entries, int32_t key);
    [[nodiscard]] static int32_t IndexOf(const LBArray2 &entries, int32_t key);
    void ReadFrames(paldocumentlayout::Frames &frames) const;
    void WriteFrames(const paldocumentlayout::Frames &frames);
    [[nodiscard]] int32_t SplitX() const;
    int32_t CompressionOn() const;

    PalDocumentServices *m_services;
    IxImageButton *m_buttons[kButtonCount] = {};
    IxTreeCtrl *m_tree = nullptr;
    IxSplitBar *m_verticalSplit = nullptr;
    IxListBox *m_documentList = nullptr;
    IxImageList *m_thumbnails = nullptr;
    IxStaticText *m_paginationLabel = nullptr;
    IxPopup *m_paginationPopup = nullptr;
    IxStaticText *m_variantLabel = nullptr;
    IxPopup *m_variantPopup = nullptr;
    IxStaticText *m_pageLabel = nullptr;
    IxEdit *m_pageEdit = nullptr;
    IxButton *m_go = nullptr;
    IxSplitBar *m_horizontalSplit = nullptr;
    IxListBox *m_layoutVariants = nullptr;
    IxStaticText *m_selectionLine = nullptr;

    OpenDocTreeCtrlData *m_treeControl = nullptr;
    OpenDocTreeLoader *m_treeLoader = nullptr;
    DunkaOpenDocTreeCtrlData *m_dunkaControl = nullptr;
    DunkaOpenDocTreeLoader *m_dunkaLoader = nullptr;
    ZTObjHashTable *m_nodes = nullptr;
    OpenDocListBoxData *m_listData = nullptr;
    DocPreviewImageListData *m_thumbnailData = nullptr;
    OpenDvaListBoxData *m_dvaData = nullptr;

    LBArray2 m_variantEntries;
    LBArray2 m_paginationEntries;
    int32_t m_language = 0;
    int32_t m_viewMode = 2;
    int32_t m_dunka = 0;
    int32_t m_dunkaVlId = 0;
    int32_t m_displayFlags = 0;
    int32_t m_reattach = 1;
    ZTKeyArr m_cataloguesWithoutEntry;
    int32_t m_compressible = 0;
    int32_t m_ktyKey = 0, m_saiKey = 0, m_katKey = 0, m_strKey = 0, m_hirKey = 0, m_thrKey = 0;
    int32_t m_topVariantKey = 0, m_selectedVariantKey = 0, m_katKavKey = 0, m_katPavKey = 0;
    int32_t m_selectedPavKey = 0, m_dvaKey = 0, m_dvfKey = 0;
    // The tree node last chosen, as the settings keep a path: chosen again after a rebuild.
    ZTString m_chosenPath;
    ZTKeyArr m_topVariantKeys;
    ZTKeyArr m_selectedVariantKeys;
    ZTObjArr m_selectedDocuments;
    paldocumentrules::ControlStates m_states;
    int32_t m_ready = 0;
    int32_t m_showing = 0;
};

// A new documents palette with its services, or null when memory is short.
PalDocument *MakePalDocument(IModuleApp &app, PalDocumentServices *services);
