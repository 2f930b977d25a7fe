// The component-template tab of the copy-from-template dialog: the source template's component
// templates of the destination's variant type in their folder tree, moved into a flat list of
// templates to copy, with an optional thumbnail preview and the option to sort the copies into
// the destination's folders.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTNodeTableLoader.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "data/views/PalTemplCopyCompTempls.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/thnData.h"
#include "datamodel/vgbData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"
#include "modules/templateui/TemplCopyTrees.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

class IxButton;
class IxCheckBox;
class IxImageView;
class IxTreeCtrl;
class LBObjArr;
class ZTObjHashTable;
class ZTTreeLB2;
class ZTUnknown;

// The node kind of a template row in this tab; 0 for a type it does not show.
[[nodiscard]] int32_t CopyTabTemplateKind(const kypData &row);

// Folders first, then the templates not chosen yet, each part by name ignoring case.
class TemplCopyCompTemplsLoader : public ZTNodeTableLoader {
public:
    // None is owned.
    TemplCopyCompTemplsLoader(ZTUnknown *factory, ZTObjHashTable *nodes, const ZTObjArr *exclusions);

    [[nodiscard]] int32_t LoadSource(const vgbKeyObj &source, const kvtKeyObj &variantType);
    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;
    [[nodiscard]] bool IsExcluded(const kypKeyObj &key) const;
    // The templates of the folder (any type, chosen or not) and, recursively, of its sub-folders.
    [[nodiscard]] int32_t CollectFolderTemplates(int32_t folder, ZTObjArr &keys, int32_t recursive) const;
    [[nodiscard]] const kypData *FindTemplate(const kypKeyObj &key) const;
    [[nodiscard]] const ZTObjArr &GetTemplates() const { return m_templates; }
    [[nodiscard]] const ZTObjArr &GetFolders() const { return m_folders; }

private:
    ZTUnknown *m_factory;
    const ZTObjArr *m_exclusions;
    ZTObjArr m_templates;
    ZTObjArr m_folders;
};

class TemplCopyCompTemplsTreeCtrlr : public TemplCopySourceTree {
public:
    TemplCopyCompTemplsTreeCtrlr(ZTObjHashTable *nodes, TemplCopyCompTemplsLoader *loader)
        : TemplCopySourceTree(nodes, loader), m_loader(loader) {}
    // The templates the source tree's selection stands for, folders expanded; 1 for any.
    [[nodiscard]] int32_t GetSelectedTemplates(ZTObjArr &keys);

private:
    TemplCopyCompTemplsLoader *m_loader;
};

// The flat list of chosen templates: the kypkeyi as tag, the kypkvtkeyi as the node's data.
class FlatCompTemplsTreeCtrlr : public TemplCopyFlatList {
public:
    void SetKindIcon(int32_t kind, const ZTBitMapRef *icon);
    [[nodiscard]] int32_t InsertSorted(const kypKeyObj &key, const ZTWString &name, int32_t kind);
    void RemoveByTag(const kypKeyObj &key) { TemplCopyFlatList::RemoveByTag(key.kypkeyi); }
    [[nodiscard]] int32_t GetSelectedKeys(ZTObjArr &keys);

private:
    const ZTBitMapRef *m_icons[6] = {};
};

class PalTemplCopyCompTempls : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalTemplCopyCompTempls;
    static constexpr int32_t kResourceId = view_pal_templ_copy_comp_templs::kView;
    static constexpr int32_t kDialogWindowId = inid::kWindowDlgCopyFromTemplate;
    static constexpr int32_t kSortText = view_pal_templ_copy_comp_templs::kSortCopiedComponentTemplatesIntoTreeAndC;
    static constexpr int32_t kDoubleClick = 4;
    static constexpr int32_t kPreviewSize = 100;

    explicit PalTemplCopyCompTempls(ZTUnknown *factory);
    ~PalTemplCopyCompTempls() override;
    PalTemplCopyCompTempls(const PalTemplCopyCompTempls &) = delete;
    PalTemplCopyCompTempls &operator=(const PalTemplCopyCompTempls &) = delete;

    ZTWString GetClassName() override;
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;

    [[nodiscard]] int32_t SetSourceTemplate(const vgbKeyObj &source, const kvtKeyObj &variantType);
    void Refresh();
    // The template's folder chain, top folder first: (thibezc, thiKeyObj).
    [[nodiscard]] int32_t GetFolderPath(const kypKeyObj &key, LBObjArr &path) const;
    [[nodiscard]] int32_t AddToSelection(const ZTObjArr &keys);
    [[nodiscard]] int32_t RemoveFromSelection(const ZTObjArr &keys);
    [[nodiscard]] int32_t FindInSelection(const kypKeyObj &key) const;
    // None (key 0): no thumbnail; 0xE0033 for a template without one.
    [[nodiscard]] int32_t ShowThumbnail(const kypKeyObj &key);
    void ShowPreview(int32_t on);

    const ZTObjArr &GetSelection() const { return m_selection; }
    int32_t GetSortFlag() const { return m_sort; }
    void SetSortFlag(int32_t on) { m_sort = on ? 1 : 0; }
    int32_t GetPreviewFlag() const { return m_preview; }
    void SetPreviewFlag(int32_t on) { m_preview = on ? 1 : 0; }
    // The notice on the first refresh in a program run; tests put it back.
    static int32_t &NoticeDue();

private:
    void DropChoice();

    ZTUnknown *m_factory;
    vgbKeyObj m_source;
    kvtKeyObj m_variantType;
    int32_t m_sort = 0;
    int32_t m_preview = 0;
    IxTreeCtrl *m_sourceTree = nullptr;
    IxTreeCtrl *m_flatTree = nullptr;
    IxCheckBox *m_sortBox = nullptr;
    IxCheckBox *m_previewBox = nullptr;
    IxImageView *m_image = nullptr;
    IxButton *m_buttons[4] = {};
    ZTObjArr m_selection;
    ZTObjHashTable *m_nodes = nullptr;
    TemplCopyCompTemplsLoader *m_loader = nullptr;
    TemplCopyCompTemplsTreeCtrlr *m_treeCtrlr = nullptr;
    FlatCompTemplsTreeCtrlr *m_flat = nullptr;
    ZTBitMapRef m_bitmap;
    // The flat list's kind icons, in the order of the kinds it shows.
    ZTBitMapRef m_kindIcons[6];
    // Thumbnail rows read for the current source: (kypkeyi, kypkvtkeyi).
    std::map<std::pair<int32_t, int32_t>, std::unique_ptr<thnData>> m_thumbnails;
};
