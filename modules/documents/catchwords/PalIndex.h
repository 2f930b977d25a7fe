// The index palette: the catchword tree of the front document's catalogue type in one variant
// type, the names of the selected catchwords beside it, and the buttons that create, edit, assign
// and delete catchwords. Catchwords are dragged out of the tree; element placeholders dropped on
// a catchword assign their element to it.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "data/views/PalIndex.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>
#include <memory>

class DataModelFactory;
class Document;
class IndexData2;
class IndexTreeCtrlData;
class IndexTreeLoader;
class IxImageButton;
class IxListBox;
class IxPopup;
class IxStaticText;
class IxTreeCtrl;
class IModuleApp;
class ZTObjArr;
class ZTObjHashTable;
class cwoKeyObj;

class PalIndex : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalIndex;
    static constexpr int32_t kResourceId = view_pal_index::kView;
    static constexpr int32_t kParentWindowId = 4010;
    static constexpr int32_t kConfigId = 53;
    static constexpr int32_t kTitleTextId = 0xF10001;
    static constexpr int32_t kTree = view_pal_index::kTree;
    static constexpr int32_t kSelectionChanged = 1;
    static constexpr int32_t kDoubleClick = 4;
    // The payloads: catchwords dragged out, placeholders dropped in.
    static constexpr int32_t kCatchwordPayload = 22;
    static constexpr int32_t kPlaceholderPayload = 8;
    static constexpr int32_t kAnyPayload = 1;
    static constexpr int32_t kErrDuplicate = ZTErr::SQL_NOUNIQ, kTextInUse = 0x100012;
    static constexpr int16_t kAssignmentType = 170;

    explicit PalIndex(IModuleApp &app);
    ~PalIndex() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void GetSizeLimits() override;
    void UpdateControls() override;
    // Each time the palette becomes visible: a forced refresh.
    void OnActivate() override { OnShow(); }
    void OnShow();
    // The button bar from the palette configuration; the tree and the list share the width.
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;
    [[nodiscard]] int32_t CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) override;
    [[nodiscard]] int32_t DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) override;
    void Drop(const ZTRealPoint &point, IxStorageReader &data) override;
    void DragLeave(IxStorageReader &data) override;
    ZTWString GetClassName() override { return ZTWString(u"PalIndex"); }

    // The tree, the variant popup and the list of the front document; only while shown unless
    // forced. The first error.
    [[nodiscard]] int32_t Refresh(int32_t force);
    // Replaces the tree's selection by the catchwords of the keys it holds, unless it already
    // selects exactly them.
    void SelectCatchwords(const ZTObjArr &keys);

    [[nodiscard]] int32_t FillVariantPopup(const ktyKeyObj &type, const kvtKeyObj &variantType);
    // The edit dialog with one empty row per variant type below the target catchword; a name in
    // use empties the rows and asks again.
    [[nodiscard]] int32_t CreateCatchword();
    [[nodiscard]] int32_t EditCatchword(const cwoKeyObj &key);
    // The catchwords to every current element that is no kind-two element; 1039 on success.
    [[nodiscard]] int32_t AssignToElements(const ZTKeyArr &catchwords);
    [[nodiscard]] int32_t AssignCatchwords(const ZTKeyArr &catchwords, int32_t project, const ZTKeyArr &elements);
    // After the question: the catchwords with their assignments; 1039 on success.
    [[nodiscard]] int32_t DeleteCatchwords(const ZTObjArr &keys);

    // Which of the four buttons the rules allow (before the front-document test).
    struct Allowed {
        bool create = false, edit = false, assign = false, remove = false;
    };
    Allowed ComputeAllowed();
    // Whether a payload may come in: placeholders of the element letters, and type 1.
    [[nodiscard]] int32_t AcceptsPayload(IxStorageReader &data) const;

    IndexTreeCtrlData *GetTreeData() const { return m_treeData.get(); }
    IndexData2 *GetDetails() const { return m_details.get(); }
    IxTreeCtrl *GetTree() const { return m_tree; }
    const LBArray2 &GetVariantList() const { return m_variantList; }
    // The popup's chosen entry; -1 without one.
    int32_t GetVariantPopupIndex() const;

private:
    DataModelFactory *Factory() const;
    // The numbers of the selected catchwords, each once.
    ZTKeyArr SelectedNumbers() const;
    // The current products that are elements of another kind than two, each once.
    ZTKeyArr CurrentElements() const;
    bool DocumentRight(const Document *document) const;
    bool AssignRight(const Document *document) const;
    // The catchword of the tree node under the point; 0 for none.
    [[nodiscard]] int32_t CatchwordAt(const ZTRealPoint &point, int32_t *item) const;
    [[nodiscard]] int32_t ReloadDetails();

    IModuleApp &m_impl;
    IxTreeCtrl *m_tree = nullptr;
    IxListBox *m_list = nullptr;
    IxImageButton *m_buttons[4] = {};
    IxStaticText *m_label = nullptr;
    IxPopup *m_popup = nullptr;
    LBArray2 m_variantList;
    std::unique_ptr<ZTObjHashTable> m_nodes;
    std::unique_ptr<IndexTreeLoader> m_loader;
    std::unique_ptr<IndexTreeCtrlData> m_treeData;
    std::unique_ptr<IndexData2> m_details;
    int32_t m_dropItem = -1;
};

// The palette's view resource.
const char *IndexPaletteViewResources();
