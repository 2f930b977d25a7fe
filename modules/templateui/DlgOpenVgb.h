// The dialog in which a document template is chosen to be opened, created, imported, duplicated,
// activated or deactivated, deleted or recovered. It only fills the job; its caller hands the job
// to the template documents module, except Delete and Recover, which it runs itself.
#pragma once

#include "app/contracts/DocParam.h"
#include "base/core/container/ZTObjArr.h"
#include "data/views/OpenVgb.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "modules/templates/TemplateErrors.h"

#include <cstdint>

class DataModelFactory;
class DocTemplateTreeCtrlData;
class DocTemplateTreeLoader;
class IModVgb;
class IxButton;
class IxCheckBox;
class IxListBox;
class IxStaticText;
class IxTreeCtrl;
class OpenVgbListBoxData;
class ZTObjHashTable;

class DlgOpenVgb : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgOpenVgb;
    static constexpr int32_t kResourceId = view_open_vgb::kView;
    static constexpr int32_t kTitleTextId = 0x6B0001;
    static constexpr int32_t kTree = view_open_vgb::kTemplateStructurePanel;
    // The job's modes.
    static constexpr int32_t kModeNew = 3;
    static constexpr int32_t kModeOpen = 5;
    static constexpr int32_t kModeDuplicate = 15;
    // "The template is locked.": the holder was told already.
    static constexpr int32_t kTemplateLocked = templateerrors::TEMPLATE_LOCKED;

    // Neither is owned; without the module Delete and Recover do nothing.
    DlgOpenVgb(DataModelFactory *factory, IModVgb *templates);
    ~DlgOpenVgb() override;
    DlgOpenVgb(const DlgOpenVgb &) = delete;
    DlgOpenVgb &operator=(const DlgOpenVgb &) = delete;

    // Copied in before the run and out after it.
    DocParam &Job() { return m_job; }

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void UpdateControls() override;
    // 650 by 330 up to 2500 by 1000.
    void GetSizeLimits() override;
    // The side buttons, OK and Cancel keep to the right border, the tree and the list grow.
    void OnResize(int32_t width, int32_t height) override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override;

    // 0 with the job set for the one selected template (or without a job); kTemplateLocked when
    // its holder keeps it.
    [[nodiscard]] int32_t OpenSelected();
    [[nodiscard]] int32_t OnNew();
    [[nodiscard]] int32_t OnImport();
    [[nodiscard]] int32_t OnDuplicate();
    [[nodiscard]] int32_t OnHierarchy();
    [[nodiscard]] int32_t OnToggleActive();
    [[nodiscard]] int32_t OnDelete();
    [[nodiscard]] int32_t OnRecover();

private:
    // The list loaded for the tree's selection and the check box.
    [[nodiscard]] int32_t LoadList(int32_t force);
    // Tells the holder and answers kTemplateLocked when another user holds the template.
    [[nodiscard]] int32_t RefuseOtherHolder(int32_t docTemplate, int32_t &refused);
    // The user's clusters of the catalogue type by name, key in each entry.
    [[nodiscard]] int32_t UserClusterNames(int32_t catalogType, LBArray2 &names, int32_t &clusters);
    // Whether the user may work on templates of the cluster (key 0: none) of the catalogue type.
    [[nodiscard]] int32_t Rights(int32_t catalogType, int32_t cluster, bool &allowed, int32_t &clusters);
    int32_t SelectedTemplate() const;

    DataModelFactory *m_factory;
    IModVgb *m_templates;
    DocParam m_job;
    ZTObjArr m_selected; // vgbKeyObj of the list's selection
    OpenVgbListBoxData *m_listData = nullptr;
    ZTObjHashTable *m_nodes = nullptr;
    DocTemplateTreeLoader *m_loader = nullptr;
    DocTemplateTreeCtrlData *m_treeData = nullptr;
    IxCheckBox *m_showInactive = nullptr;
    IxListBox *m_list = nullptr;
    IxTreeCtrl *m_tree = nullptr;
    IxButton *m_toggle = nullptr;
    int32_t m_activateCaption = 0;
};
