// Chooses field types to add to an article as attributes, from the catalogue type's attribute
// tree (categories, then "No category"). The caller fills the keys and, in attributes, the
// article's present field types; after OK attributes holds the chosen ones (a field type chosen
// under two categories twice: the caller adds each once).
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "data/views/SelectAttribute.h"
#include "datamodel/atyData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>
#include <memory>

class AttributeTreeCtrl;
class AttributeTreeCtrlLoader;
class DataModelFactory;
class IxTreeCtrl;

class DlgSelectAttribute : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgSelectAttribute;
    static constexpr int32_t kResourceId = view_select_attribute::kView;
    // "Select attributes" (block 142, text 1).
    static constexpr int32_t kTitleTextId = (142 << 16) | 1;
    static constexpr int32_t kButtonTag = 10;
    static constexpr int32_t kNodeBuckets = 8003;

    DlgSelectAttribute();
    ~DlgSelectAttribute() override;

    DataModelFactory *factory = nullptr;
    lanKeyObj language;
    ktyKeyObj catalogType;
    atyKeyObj articleType;
    // In: the field types to leave out. Out: the chosen field types (ftyKeyObj).
    ZTObjArr attributes;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void GetSizeLimits() override;
    void OnResize(int32_t width, int32_t height) override;
    ZTWString GetClassName() override;

    // The tree's controller once the controls are set up, else null.
    AttributeTreeCtrl *GetTreeController() const { return m_controller.get(); }

private:
    IxTreeCtrl *m_tree = nullptr;
    std::unique_ptr<ZTObjHashTable> m_nodes;
    std::unique_ptr<AttributeTreeCtrlLoader> m_loader;
    std::unique_ptr<AttributeTreeCtrl> m_controller;
};
