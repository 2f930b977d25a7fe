// The choice of one document template out of the folder tree of a catalogue type's templates,
// optionally of one cluster; the caller may name the template to preselect.
#pragma once

#include "data/views/SelectDocTemplate.h"
#include "datamodel/cltData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class DataModelFactory;
class DocTemplateFolderTreeCtrlData;
class DocTemplateFolderTreeLoader;
class IxTreeCtrl;
class ZTObjHashTable;

class DlgSelectDocTemplate : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgSelectDocTemplate;
    // 20095 is the component properties' view in the same plug-in.
    static constexpr int32_t kResourceId = view_select_doc_template::kView;
    static constexpr int32_t kTitleTextId = 0x1030001;
    // Node classes and their icons: folders, templates.
    static constexpr int32_t kFolderClass = 3140, kFolderIcon = 20050, kTemplateClass = 3376, kTemplateIcon = 20105;

    explicit DlgSelectDocTemplate(DataModelFactory *factory);
    ~DlgSelectDocTemplate() override;
    DlgSelectDocTemplate(const DlgSelectDocTemplate &) = delete;
    DlgSelectDocTemplate &operator=(const DlgSelectDocTemplate &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnOk() override;

    // Set before the run (cluster 0: none); the template is preselected when not 0 and, after
    // OK, the one chosen: 0 unless a single template node was selected.
    ktyKeyObj &CatalogType() { return m_catalogType; }
    cltKeyObj &Cluster() { return m_cluster; }
    vgbKeyObj &Template() { return m_template; }

private:
    [[nodiscard]] int32_t BuildTree();

    DataModelFactory *m_factory;
    IxTreeCtrl *m_tree = nullptr;
    DocTemplateFolderTreeCtrlData *m_treeData = nullptr;
    DocTemplateFolderTreeLoader *m_loader = nullptr;
    ZTObjHashTable *m_nodes = nullptr;
    ktyKeyObj m_catalogType;
    cltKeyObj m_cluster;
    vgbKeyObj m_template;
};

// The chooser as the document dialogs run it (the slot of modules/docpalette/dialogs/
// DocTemplateChooser.h): modal, the template preselected; after OK chosen is 1 and templateKey the
// chosen one.
[[nodiscard]] int32_t RunDocTemplateChooser(DataModelFactory *factory, int32_t catalogType, int32_t cluster,
                                            int32_t &templateKey, int32_t &chosen);
