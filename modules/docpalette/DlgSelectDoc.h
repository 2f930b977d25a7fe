// The modal dialog in which database documents are picked, and the base of every document
// chooser. It keeps the tree's catalogue selection, the chosen variant and pagination and the
// documents selected in the list; on OK it turns them into one job record per document, which
// derived choosers fill from their own selection lists.
#pragma once

#include "app/contracts/DocParamArr.h"
#include "app/contracts/ISelectDocChooser.h"
#include "app/ui/DlgBaseDialog.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "data/views/SelectDoc.h"
#include "datamodel/lanData.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>
#include <new>

class DataModelFactory;
class DlgSelectDocumentMessage;
class IxListBox;
class IxPallete;
class IxPopup;
class IxRider;
class IxSplitBar;
class IxStaticText;
class IxTreeCtrl;
class IxWindow;
class OpenDocListBoxData;
class DunkaOpenDocTreeCtrlData;
class DunkaOpenDocTreeLoader;
class OpenDocTreeCtrlData;
class OpenDocTreeLoader;
class IModuleApp;
class IxButton;
class ZTConfig;
class ZTObjArr;
class ZTWConfig;
class ZTWString;
class ZTObjHashTable;

class DlgSelectDoc : public DlgBaseDialog, public ISelectDocChooser {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgSelectDoc;
    static constexpr int32_t kResourceId = view_select_doc::kView;
    static constexpr int32_t kTitleSelectDocument = 0x604F7;
    static constexpr int32_t kOkText = 0x60004;
    static constexpr int32_t kDocumentLocked = 0x100011;
    static constexpr int32_t kVariantText = 0x6A0004;
    static constexpr int32_t kPaginationText = 0x6A0002;
    static constexpr int32_t kCountSingular = 0x6029B;
    static constexpr int32_t kCountPlural = 0x6029C;
    static constexpr int32_t kNodeBuckets = 8003;
    // The events the tree and the list report for a changed selection.
    static constexpr int32_t kSelectionChangedEvent = 1;
    // Drag data: documents offered to a selection list, documents dragged back out of it.
    static constexpr int32_t kDragToSelection = 9;
    static constexpr int32_t kDragFromSelection = 10;
    // The chooser kinds.
    static constexpr int32_t kModePlain = 0;
    static constexpr int32_t kModeBatch = 2;
    static constexpr int32_t kModeExport = 3;
    static constexpr int32_t kModePdfJob = 4;
    // The commands that collect the documents.
    static constexpr int32_t kCommandOk = 4;
    static constexpr int32_t kCommandApply = 13;

    DlgSelectDoc(IModuleApp *app, int32_t mode, int32_t titleTextId);
    ~DlgSelectDoc() override;
    DlgSelectDoc(const DlgSelectDoc &) = delete;
    DlgSelectDoc &operator=(const DlgSelectDoc &) = delete;

    // The tab control; the choosers with tabs add their pages to it.
    void CreateControls() override;
    // The tree's and the list's models, then the popups of what the tree shows.
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    // 821 x 540 to 2500 x 1000.
    void GetSizeLimits() override;
    // The popups above the list, the tree, split bar and list down to the rider, and the rider at
    // the bottom; below a width that leaves the list 566 points it keeps that width and the tree
    // gives way.
    void OnResize(int32_t width, int32_t height) override;
    // From the tree every document of the list, from the list the selected ones: the file of
    // each document's current layout variant, as a kind-9 message. 1 with data written.
    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;
    // Documents dragged back from a selection list (kind 10) onto the document list.
    [[nodiscard]] int32_t CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) override;
    [[nodiscard]] int32_t DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) override;
    void Drop(const ZTRealPoint &point, IxStorageReader &data) override;
    void OnOk() override;
    void OnCancel() override;
    // The popups while they have entries, OK while IsActionAllowed (OK) holds.
    void UpdateControls() override;
    // The remembered position in the section "DlgSelectDoc" that every chooser shares.
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    // The same on the section the configuration has chosen: the tree's path, the pagination and
    // the variants, the list's selection. A stored key no longer offered falls back.
    void LoadState(ZTConfig &config);
    void SaveState(ZTConfig &config);
    ZTWString GetClassName() override { return ZTWString(u"DlgSelectDoc"); }

    // The documents selected in the list.
    [[nodiscard]] virtual int32_t GetSelectedCount();
    [[nodiscard]] virtual bool IsActionAllowed(int32_t command);
    // One record per selected document, in order, through FillDocParam; nothing when the command
    // is not allowed. 0 or the first error (the records made before it stay).
    [[nodiscard]] virtual int32_t CollectResults(int32_t command);
    [[nodiscard]] virtual int32_t FillDocParam(int32_t index, DocParam &param, int32_t command);
    // The popups, the tree and the list around a split bar at x of the given width.
    virtual void LayoutSplit(int32_t x, int32_t y, int32_t splitWidth, int32_t splitHeight);
    // The variant popup's entries for the documents (dokKeyObj) of the catalogue: the variants
    // they exist in with their groups, then the catalogue's others. 0 or the first read error.
    [[nodiscard]] virtual int32_t FillVariantList(int32_t catalogKey, const ZTObjArr &documents, LBArray2 &entries);
    // Documents dropped back from a selection list; the plain chooser has none.
    [[nodiscard]] virtual int32_t OnDropDocuments(int32_t kind, const DlgSelectDocumentMessage &message);
    // A chosen file's layout variant, project variant and document keys, read from the file and its
    // layout variant. 0 or the read's error.
    [[nodiscard]] static int32_t ReadFileVariant(DataModelFactory &factory, int32_t fileKey, DocParam &param);
    // The catalogue and page range of the record's document. 0 or the read's error.
    [[nodiscard]] static int32_t ReadDocumentPages(DataModelFactory &factory, DocParam &param);

    // Writes into the configuration's section "DlgSelectDoc" the tree path, list selection and
    // variant keys that make the next chooser open at the parameters' document. Nothing without a
    // configuration, document, project variant or application object. 0 or a database read's error.
    [[nodiscard]] static int32_t PresetSettings(ZTConfig *config, const DocParam &param);

    // Empties the target, then appends a copy of every result. 0, or ALLOCERR with the target empty.
    [[nodiscard]] int32_t GetResults(DocParamArr &target) const;
    // OK enabled exactly while the command is allowed.
    void UpdateOkButton(int32_t command);
    // The OK button's label; the base shows "OK", choosers name their own action.
    void SetOkButtonText(const ZTWString &text);
    int32_t GetMode() const { return m_mode; }
    int32_t GetChooserMode() const override { return m_mode; }
    int32_t GetTitleTextId() const { return m_titleTextId; }
    // 1 once OK closed the dialog with its results.
    int32_t IsConfirmed() const { return m_confirmed; }

    // The tree's selection as its controller reports it.
    void SetTreeSelection(int32_t ktyKey, int32_t katKey, int32_t strKey, int32_t hirKey, int32_t thrKey);
    // The catalogue type and catalogue the tree stands on.
    int32_t GetTreeCatalogType() const { return m_ktyKey; }
    int32_t GetTreeCatalog() const { return m_katKey; }
    // The variant popup's entries and the chosen index (-1 for none): the selected and the top
    // variant follow as the popup reads them.
    void SetVariantEntries(const LBArray2 &entries, int32_t selected);
    // The pagination popup's entries and the chosen index (-1 for none).
    void SetPaginationEntries(const LBArray2 &entries, int32_t selected);
    // The dokkeyi of the documents selected in the list, in list order.
    void SetSelectedDocuments(const ZTKeyArr &documents);
    // The files (dvfkeyi) of the documents' current layout variants, in the documents' order;
    // a document without a file is passed over. 0 or the first read error.
    [[nodiscard]] int32_t CollectDocumentFiles(const ZTObjArr &documents, ZTKeyArr &files);
    OpenDocListBoxData *GetListData() const { return m_listData; }
    OpenDocTreeCtrlData *GetTreeControl() const { return m_treeControl; }
    // The Dunka edition's tree, shown in place of the standard one; null in other editions.
    DunkaOpenDocTreeCtrlData *GetEditionTreeControl() const { return m_dunkaControl; }

    int32_t GetTopVariantKey() const { return m_topVariantKey; }
    int32_t GetSelectedVariantKey() const { return m_selectedVariantKey; }
    int32_t GetSelectedPaginationKey() const { return m_selectedPaginationKey; }
    const ZTKeyArr &GetTopVariantKeys() const { return m_topVariantKeys; }
    const ZTKeyArr &GetSelectedVariantKeys() const { return m_selectedVariantKeys; }

protected:
    IModuleApp *App() const { return m_app; }
    IxRider *GetRider() const { return m_rider; }
    void DeleteResults();

    // The choosers with two tab pages, the list of chosen documents and a page of settings: both
    // made after the base's controls, the list in the session's content language. false without
    // tab control or application, or (after an alert, the dialog ended) when a page is missing.
    template <class List, class Settings> [[nodiscard]] bool CreatePages(List *&documents, Settings *&settings) {
        if (!GetRider() || !App())
            return false;
        documents = new (std::nothrow) List(*App(), ContentLanguage());
        settings = documents ? new (std::nothrow) Settings() : nullptr;
        return KeepPages(documents, settings);
    }
    // The choosers whose one tab page is the list of chosen documents.
    template <class List> [[nodiscard]] bool CreatePage(List *&documents) {
        if (!GetRider() || !App())
            return false;
        documents = new (std::nothrow) List(*App(), ContentLanguage());
        return KeepPages(documents, nullptr, 1);
    }
    // The pages as tabs, the list selected.
    void ShowPages(IxPallete &documents, IxPallete &settings);
    void ShowPage(IxPallete &documents);
    // A page by its window id: the dialog's own, else as the window manager lists it (which
    // deletes it with the dialog's host side); null once it is gone.
    template <class Page> Page *FindPage() const { return dynamic_cast<Page *>(FindPageWindow(Page::kWindowId)); }
    // The rows of the chosen-documents list; 0 without it.
    template <class List> int32_t CountChosen() const {
        const List *documents = FindPage<List>();
        return documents ? documents->GetItemCount() : 0;
    }
    static lanKeyObj ContentLanguage();
    // The variant files of each document selected in the list, in every top variant the document
    // is seen in, appended to the list of chosen documents with the chosen variant and pagination.
    // 0 (also without the list or a session) or the first error. The list lies above this chooser:
    // its type comes from the caller.
    template <class List> [[nodiscard]] int32_t AddSelectedFilesTo(List *documents) {
        if (!documents)
            return 0;
        ZTKeyArr files, variants, paginations;
        if (const int32_t rc = CollectSelectedFiles(files, variants, paginations))
            return rc;
        return files.GetCount() > 0 ? documents->AddDocuments(files, variants, paginations) : 0;
    }

private:
    // Nothing without a session.
    [[nodiscard]] int32_t CollectSelectedFiles(ZTKeyArr &files, ZTKeyArr &variants, ZTKeyArr &paginations);
    void ReadVariantSelection();
    // What the tree, the popups and the list show, read again in the order the user sees them.
    void ReadTreeSelection();
    void FillPaginationPopup();
    void FillVariantPopup();
    // An empty rider makes room: hidden, list and tree reach down to its bottom edge; the close
    // gives them their heights back and shows it again.
    void StretchOverEmptyRider();
    void RestoreHeights();
    void ReadListSelection();
    void ReloadList(int32_t force);
    bool IsOverList(const ZTRealPoint &point) const;
    // The dialog keeps the pages no window manager lists.
    [[nodiscard]] bool KeepPages(IxPallete *documents, IxPallete *settings, int32_t wanted = 2);
    IxWindow *FindPageWindow(int32_t windowId) const;

    IxStaticText *m_paginationLabel = nullptr;
    IxPopup *m_paginationPopup = nullptr;
    IxStaticText *m_variantLabel = nullptr;
    IxPopup *m_variantPopup = nullptr;
    IxListBox *m_list = nullptr;
    IxSplitBar *m_splitBar = nullptr;
    IxTreeCtrl *m_tree = nullptr;
    ZTObjHashTable *m_nodes = nullptr;
    OpenDocTreeLoader *m_treeLoader = nullptr;
    OpenDocTreeCtrlData *m_treeControl = nullptr;
    DunkaOpenDocTreeLoader *m_dunkaLoader = nullptr;
    DunkaOpenDocTreeCtrlData *m_dunkaControl = nullptr;
    OpenDocListBoxData *m_listData = nullptr;
    int32_t m_languageKey = 0;
    int32_t m_katKavKey = 0;
    int32_t m_katPavKey = 0;

    IModuleApp *m_app = nullptr;
    IxRider *m_rider = nullptr;
    IxButton *m_ok = nullptr;
    IxButton *m_cancel = nullptr;
    DocParamArr m_results;
    int32_t m_titleTextId = 0;
    int32_t m_mode = 0;
    LBArray2 m_variantEntries;
    LBArray2 m_paginationEntries;
    int32_t m_variantIndex = -1;
    int32_t m_ktyKey = 0;
    int32_t m_katKey = 0;
    int32_t m_strKey = 0;
    int32_t m_topVariantKey = 0;
    int32_t m_selectedVariantKey = 0;
    int32_t m_selectedPaginationKey = 0;
    int32_t m_hirKey = 0;
    int32_t m_thrKey = 0;
    ZTKeyArr m_topVariantKeys;
    ZTKeyArr m_selectedVariantKeys;
    ZTKeyArr m_selectedDocuments;
    int32_t m_confirmed = 0;
    // The heights of list and tree before they were stretched over an empty rider; 0 when not.
    int32_t m_savedListHeight = 0, m_savedTreeHeight = 0;
    IxPallete *m_ownPages[2] = {nullptr, nullptr};
};
