// "Logo to logo assignment": the logo tree of one project type twice, the source on the left and
// the target logo on the right. A logo is linked below the target or moved there, a variant is
// copied to the target or moved there, by the buttons or by a drag from the left tree onto a logo
// of the right one (Alt held copies or links). Every change is stored at once; the logos whose
// content changed are collected for the caller's tree.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "data/views/LogoLogoLink.h"
#include "datamodel/cltData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lgoData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxButton;
class IxTreeCtrl;
class LogoTreeCtrlData;
class LogoTreeLoader;
class IModuleApp;
class ZTObjHashTable;
class lvaKeyObj;

class DlgLogoLogoLink : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgLogoLogoLink;
    static constexpr int32_t kResourceId = view_logo_logo_link::kView;
    static constexpr int32_t kTitleText = 0x9B0001;
    // Drag payloads of the left tree: a logo (its key and its parent's) and a variant.
    static constexpr int32_t kDragLogo = 21;
    static constexpr int32_t kDragVariant = 16;

    explicit DlgLogoLogoLink(IModuleApp *app);
    ~DlgLogoLogoLink() override;
    DlgLogoLogoLink(const DlgLogoLogoLink &) = delete;
    DlgLogoLogoLink &operator=(const DlgLogoLogoLink &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"DlgLogoLogoLink"); }
    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;
    [[nodiscard]] int32_t CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) override;
    [[nodiscard]] int32_t DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) override;
    void Drop(const ZTRealPoint &point, IxStorageReader &data) override;
    void DragLeave(IxStorageReader &data) override;

    // The logo selected in the right tree, else an empty key.
    lgoKeyObj GetTargetLogo();
    // The logo below the target, and when moving no longer below its parent (0: the top level).
    [[nodiscard]] int32_t LinkLogo(const lgoKeyObj &logo, const lgoKeyObj &target, const lgoKeyObj &parent,
                                   int32_t move);
    // The variant moved to the target, or copied there under one new key for each of its types.
    [[nodiscard]] int32_t CopyVariant(const lvaKeyObj &variant, const lgoKeyObj &target, int32_t move);

    ktyKeyObj treeProjectType;
    cltKeyObj cluster{-1};
    kvtKeyObj treeVariantType;
    ZTObjArr variantTypes;
    ZTObjArr changedLogos;

    LogoTreeCtrlData *GetSourceTree() const { return m_sourceData; }
    LogoTreeCtrlData *GetTargetTree() const { return m_targetData; }

private:
    void AddChanged(const lgoKeyObj &logo, ZTObjArr &step);
    [[nodiscard]] int32_t RefreshChanged(const ZTObjArr &step);
    // The logo under the point of the right tree, else an empty key.
    lgoKeyObj TargetAt(const ZTRealPoint &point, int32_t *item);
    [[nodiscard]] int32_t RunButton(int32_t move);

    IModuleApp *m_app;
    IxTreeCtrl *m_source = nullptr;
    IxTreeCtrl *m_target = nullptr;
    IxButton *m_move = nullptr;
    IxButton *m_copy = nullptr;
    ZTObjHashTable *m_sourceNodes = nullptr;
    ZTObjHashTable *m_targetNodes = nullptr;
    LogoTreeLoader *m_sourceLoader = nullptr;
    LogoTreeLoader *m_targetLoader = nullptr;
    LogoTreeCtrlData *m_sourceData = nullptr;
    LogoTreeCtrlData *m_targetData = nullptr;
};
