// The arrangement of one template document's component templates in template groups: the
// template tree shown twice side by side, templates and groups moved from one tree into a group
// of the other by the arrow buttons, a double-click or a drag onto a group row, new groups made
// under the left selection. Every move is stored when it is made; the changed flag tells the
// caller to refresh its views.
#pragma once

#include "app/contracts/CompTemplateContext.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "data/views/EditTemplateTree.h"
#include "datamodel/kypData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class CompTemplateDataProvider;
class CompTemplateTreeLoader;
class DataModelFactory;
class IxCheckBox;
class IxImageView;
class IxTreeCtrl;
class ZTObjArr;
class ZTObjHashTable;
class thiKeyObj;

class DlgEditTemplateTree : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditTemplateTree;
    static constexpr int32_t kResourceId = view_edit_template_tree::kView;
    static constexpr int32_t kTitleTextId = 0xA10001;
    static constexpr int32_t kDragGroupKey = 12;
    static constexpr int32_t kDragTemplates = 27;
    static constexpr int32_t kDragGroups = 28;
    // The side of a preview image.
    static constexpr int32_t kPreviewSize = 100;

    explicit DlgEditTemplateTree(DataModelFactory *factory);
    ~DlgEditTemplateTree() override;
    DlgEditTemplateTree(const DlgEditTemplateTree &) = delete;
    DlgEditTemplateTree &operator=(const DlgEditTemplateTree &) = delete;

    ZTWString GetClassName() override;
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void UpdateControls() override;
    // Only templates or only groups selected in a tree drag: one group as a key message of type
    // 12, several as a list of type 28, templates as a list of type 27.
    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;
    [[nodiscard]] int32_t CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) override;
    [[nodiscard]] int32_t DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) override;
    // Onto a group row (the right tree looked at first): what was dragged moves into it.
    void Drop(const ZTRealPoint &point, IxStorageReader &data) override;
    void DragLeave(IxStorageReader &data) override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;

    // Filled by the caller before the run: names the template document.
    CompTemplateContext &Context() { return m_context; }
    // Set once a template or group was moved or a group made.
    int32_t IsChanged() const { return m_changed; }

    // The size a bitmap of width by height is shown at within the preview's square, the aspect
    // ratio kept; an empty bitmap takes the whole square.
    static void FitPreview(int32_t width, int32_t height, int32_t &outWidth, int32_t &outHeight);

private:
    struct Side {
        IxTreeCtrl *tree = nullptr;
        IxCheckBox *box = nullptr;
        IxImageView *preview = nullptr;
        CompTemplateDataProvider *data = nullptr;
        CompTemplateTreeLoader *loader = nullptr;
        ZTObjHashTable *nodes = nullptr;
        ZTBitMapRef bitmap;
        kypKeyObj shown;
    };
    [[nodiscard]] int32_t MakeSide(Side &side);
    [[nodiscard]] int32_t Reload();
    // The one group selected in the side's tree with no template, else 0.
    [[nodiscard]] int32_t SingleGroup(Side &side) const;
    // The parent group of the side's single selected item (group or template), else -1.
    [[nodiscard]] int32_t ParentOfSingle(Side &side) const;
    [[nodiscard]] int32_t MoveSelection(Side &from, int32_t target);
    [[nodiscard]] int32_t MoveTemplate(const kypKeyObj &key, int32_t target);
    [[nodiscard]] int32_t MoveGroup(const thiKeyObj &group, int32_t target);
    [[nodiscard]] int32_t OnNewGroup();
    [[nodiscard]] int32_t ShowTemplatePreview(const kypKeyObj &key, Side &side);
    void ShowPreview(int32_t show, Side &side);
    void ClearBitmap(Side &side);
    [[nodiscard]] int32_t UpdatePreviewOf(Side &side);
    // The group row of the side's tree under a point of the dialog; -1 for none.
    [[nodiscard]] int32_t GroupAt(Side &side, const ZTRealPoint &point, int32_t *node) const;
    [[nodiscard]] int32_t DropItems(int32_t target, IxStorageReader &data, int32_t &handled);

    DataModelFactory *m_factory;
    CompTemplateContext m_context;
    Side m_source, m_destination;
    int32_t m_changed = 0;
};
