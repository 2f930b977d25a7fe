// "Index assignments list": the catchwords assigned to the current element or its articles.
// Catchwords dropped from the index palette onto a row are assigned to the element in every
// project variant; selected rows are deleted after asking; a double click makes their catchwords
// the context's current index entries.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "data/views/IndexAssignmentsList.h"
#include "datamodel/katData.h"
#include "datamodel/proData.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>
#include <memory>

class IndexListBoxData;
class IxImageButton;
class IxListBox;
class IModuleApp;

class PalIndexList : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalIndexList, kResourceId = view_index_assignments_list::kView,
                             kParentWindowId = 4001, kTitleTextId = (242 << 16) | 1, kConfigId = 54;
    static constexpr int32_t kList = view_index_assignments_list::kPanel,
                             kDeleteButton = view_index_assignments_list::kImagebutton;
    static constexpr int32_t kListDoubleClick = 5;
    // A key list of catchwords dragged from the index palette.
    static constexpr int32_t kCatchwordDrag = 22;
    static constexpr int32_t kDropCursor = 370;

    explicit PalIndexList(IModuleApp &app);
    ~PalIndexList() override;
    PalIndexList(const PalIndexList &) = delete;
    PalIndexList &operator=(const PalIndexList &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override { UpdateButtons(); }
    void GetSizeLimits() override { UpdateSizeLimits(); }
    void UpdateSizeLimits() {
        m_minWidth = 207;
        m_minHeight = 112;
        m_maxWidth = 2500;
        m_maxHeight = 1000;
    }
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalIndexList"); }
    [[nodiscard]] int32_t CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) override;
    [[nodiscard]] int32_t DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) override;
    void Drop(const ZTRealPoint &point, IxStorageReader &data) override;
    void DragLeave(IxStorageReader &data) override;
    // Showing reads the element again, also one handed in unchanged while hidden.
    void OnActivate() override { Reload(); }

    // The one current element (an empty key for none or several); loaded while shown.
    [[nodiscard]] int32_t SetElement(const proKeyObj &element);
    // The current element read again; an error is shown.
    void Reload();
    // "Delete index" while a row is selected and the palette shows.
    void UpdateButtons();
    // The selected assignment rows deleted after the user's Yes, then reloaded; the error shown.
    void DeleteSelectedAssignments();
    // The selected rows' catchwords made the context's current index entries.
    void UseSelectedAsIndexEntries();
    // Each catchword assigned to each object in every project variant of the project, in one
    // transaction.
    [[nodiscard]] int32_t AssignCatchwords(const ZTKeyArr &objects, const katKeyObj &project,
                                           const ZTKeyArr &catchwords);

    IndexListBoxData *GetModel() const { return m_model.get(); }
    const proKeyObj &GetElement() const { return m_element; }
    IxListBox *GetList() const { return m_list; }

private:
    // Whether the catchwords may be dropped at the point: a row under it (marked), the user's
    // layout and index rights on the front database document, a current element not of the
    // whole-sequence type (only a key for the drop itself).
    [[nodiscard]] int32_t MayDropAt(const ZTRealPoint &point, IxStorageReader &data, bool forDrop);

    IModuleApp &m_appImpl;
    IxListBox *m_list = nullptr;
    IxImageButton *m_button = nullptr;
    std::unique_ptr<IndexListBoxData> m_model;
    proKeyObj m_element;
};
