// "Component templates": the tree of template groups with their templates above the thumbnails
// of the current group, for the template document of the shared component-template context. The
// palette keeps that context and the selected templates in step with the user's clicks, and
// templates and groups are dragged out of either view.
#pragma once

#include "app/contracts/CompTemplateContext.h"
#include "app/ui/PalBasePalette.h"
#include "base/core/container/LBArray2.h"
#include "data/views/PalCompTemplate.h"
#include "datamodel/kypData.h"
#include "host/values/InPlugInIds.h"
#include "modules/templates/CompTemplatePaletteState.h"

#include <cstdint>

class Document;
class IxUIDRef;
class IxUIDRefList;

class CompTemplateDataProvider;
class CompTemplateTree;
class CompTemplateTreeLoader;
class DataModelFactory;
class IxCheckBox;
class IxImageButton;
class IxImageList;
class IxPopup;
class IxSplitBar;
class IxStaticText;
class IxTreeCtrl;
class ModVgb;
class ZTObjArr;
class ZTObjHashTable;
class thiKeyObj;
class kypKeyObj;

class PalCompTemplate : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalCompTemplate;
    static constexpr int32_t kResourceId = view_pal_comp_template::kView;
    static constexpr int32_t kParentWindowId = 4004;
    static constexpr int32_t kTitleText = 0xD80001;
    static constexpr int32_t kConfigId = 11;

    static constexpr int32_t kButtonCount = 10;
    static constexpr int32_t kTree = view_pal_comp_template::kPanel;
    // Drag payloads: templates (kyp keys), groups (thi keys), one group key of another source.
    static constexpr int32_t kDragTemplates = 27;
    static constexpr int32_t kDragGroups = 28;
    static constexpr int32_t kDragGroupKey = 12;

    // The module reads the article-selection flag; both may be null (no flag, no module).
    PalCompTemplate(IModuleApp &app, ModVgb *module);
    ~PalCompTemplate() override;
    PalCompTemplate(const PalCompTemplate &) = delete;
    PalCompTemplate &operator=(const PalCompTemplate &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    // The button row by the palette set, the controls below it in the rest of the palette.
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    // The window's limits by the views shown (ComputeSizeLimits).
    void GetSizeLimits() override;
    // Applies the context module's context, as the host shows the palette.
    void OnShow();
    void OnActivate() override;
    int32_t IsShown() override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalCompTemplate"); }

    // Drags: templates only or groups only, of the tree or the thumbnails; over a template
    // document always, over a database document templates the user may place there.
    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;
    // Drops onto the tree over a template document (PalCompTemplateDrops.cpp): templates and
    // groups (types 27, 28 and 12) onto a group row, or onto the free area for the top level.
    [[nodiscard]] int32_t CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) override;
    [[nodiscard]] int32_t DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) override;
    void Drop(const ZTRealPoint &point, IxStorageReader &data) override;
    void DragLeave(IxStorageReader &data) override;
    // The drop's moves onto the group (0: the top level of the template document). A group is not
    // moved into itself or one of its children, nor beside a group of its name: the user is told
    // and the other groups still move. The first manager error.
    [[nodiscard]] int32_t DropOnto(int32_t group, IxStorageReader &data);

    // While shown: the new context's variant types, filter and tree, its expanded groups; the
    // context is kept in any case. Nothing while hidden. The first failing step's code.
    [[nodiscard]] int32_t ApplyContext(const CompTemplateContext &context);
    // Nothing while hidden unless forced; the provider applies the context module's context.
    [[nodiscard]] int32_t Reload(int32_t force);
    // While shown: the templates selected in the tree and the thumbnails (none: only the groups
    // stay selected).
    void SelectTemplates(const ZTObjArr &templates);
    void SetThumbnailSize(int16_t size);
    void SetUseArticleSelection(int32_t flag);
    void SaveExpandedGroups();
    void RestoreExpandedGroups();
    // Whether the user may place each template into the database document (its rights per
    // template); 0 for anything else.
    [[nodiscard]] int32_t MayPlaceTemplates(const ZTObjArr &templates);
    void OnLanguageChanged();

    // The buttons' commands on the front document and the tree's selection. Each answers its
    // result code; a refusal told as a message, a No or a cancelled dialog end with 0.
    [[nodiscard]] int32_t RunButton(int32_t widgetId);
    // The editor in its edit mode; on OK the row goes to the template, through the module to
    // every variant row of a template of a variant type.
    [[nodiscard]] int32_t EditTemplate(const kypKeyObj &key);
    [[nodiscard]] int32_t NewTemplateGroup(const ZTObjArr &templates, const ZTObjArr &groups);
    [[nodiscard]] int32_t EditTemplateGroup(const thiKeyObj &group);
    // The group editor over the current template document; a change marks the document.
    [[nodiscard]] int32_t EditTemplateTree();
    [[nodiscard]] int32_t DuplicateTemplate(const kypKeyObj &key);
    // Through the module, one after the other until one fails; those deleted are announced.
    [[nodiscard]] int32_t DeleteTemplate(const ZTObjArr &keys);
    // Its subgroups and templates go to its parent first, after the user agreed.
    [[nodiscard]] int32_t DeleteTemplateGroup(const thiKeyObj &group);
    // Into the template document in front, or for every current element into the database
    // document in front, staggered from the current page's corner.
    [[nodiscard]] int32_t PutTemplatesIntoDocument(const ZTObjArr &templates, const ZTObjArr &groups);
    // The element list's current raw text put into the item's story; done when that ends the put.
    [[nodiscard]] int32_t PutRawTextIntoItem(DataModelFactory *factory, const IxUIDRef &front, Document &document,
                                             const IxUIDRef &item, bool &done);

    // The layout selection's top-level items read again into the template (after the type check
    // and, for a template of a variant type, the choice of variant types) through the module.
    [[nodiscard]] int32_t ReadTemplateFromDocument(const kypKeyObj &key);
    // A new template of the filter's kind from the layout selection's top-level items, into the
    // single selected group.
    [[nodiscard]] int32_t NewTemplateFromDocument(const ZTObjArr &templates, const ZTObjArr &groups);
    // Whether the top-level items may be read into a template of the type (1 to 5 only), and
    // whether a new template of the filter kind may be made of them; an empty list never fits.
    static bool SelectionFitsType(const IxUIDRefList &items, int16_t type);
    static bool SelectionAllowsFilter(const IxUIDRefList &items, int32_t filterKind);

    // The minimum and maximum size of the window by the views shown.
    void ComputeSizeLimits(int32_t &minWidth, int32_t &minHeight, int32_t &maxWidth, int32_t &maxHeight) const;
    void ToggleTree();
    void ToggleThumbnails();

    const CompTemplateContext &GetContext() const { return m_context; }
    CompTemplateDataProvider *GetProvider() const { return m_provider; }
    const LBArray2 &GetFilterEntries() const { return m_filters; }
    const LBArray2 &GetVariantEntries() const { return m_variants; }
    int32_t GetSelectedFilter() const;
    int32_t GetSelectedVariant() const;
    ZTWString GetInfoText() const;
    const CompTemplatePaletteState &GetViewState() const { return m_views; }
    int32_t IsTreeShown() const;
    int32_t IsThumbnailsShown() const;

private:
    DataModelFactory *Factory() const;
    // may 0 after telling the user when a subgroup has the name of one of the group's siblings;
    // a listing that fails gives its code.
    [[nodiscard]] int32_t CanDeleteGroup(const CompTemplateTree &group, int32_t &may);
    // Whether the one template is of a variant type (written through the module only).
    bool IsBoundToVariantType(const ZTObjArr &templates) const;
    void FillFilterPopup();
    [[nodiscard]] int32_t FillVariantPopup(const vgbKeyObj &docTemplate, int32_t edit);
    void SelectVariantEntry(int32_t key);
    void SelectFilterEntry(int32_t key);
    void ShowTemplateInfo(const kypKeyObj &key);
    void TreeSelectionChanged();
    void ThumbnailSelectionChanged();
    void FilterChanged();
    void VariantChanged();
    // The group row under the point (its node out), 0 for the free area of the tree, -1 else.
    [[nodiscard]] int32_t DropTargetAt(const ZTRealPoint &point, int32_t *node) const;
    // The template key of the front document when it is a template document, else 0.
    [[nodiscard]] static int32_t FrontTemplateKey();
    [[nodiscard]] int32_t MoveDroppedGroups(int32_t target, const ZTObjArr &groups);
    // The dragged templates and groups of the view; 0 for another widget.
    [[nodiscard]] int32_t DraggedItems(int32_t source, ZTObjArr &templates, ZTObjArr &groups);
    int32_t InfoHeight() const;
    int32_t TreeTop() const;

    ModVgb *m_module;
    IxImageButton *m_buttons[kButtonCount] = {};
    IxCheckBox *m_useArticleSelection = nullptr;
    IxStaticText *m_filterLabel = nullptr;
    IxPopup *m_filterPopup = nullptr;
    IxStaticText *m_variantLabel = nullptr;
    IxPopup *m_variantPopup = nullptr;
    IxTreeCtrl *m_tree = nullptr;
    IxSplitBar *m_splitBar = nullptr;
    IxImageList *m_thumbnails = nullptr;
    IxStaticText *m_info = nullptr;
    int32_t m_ready = 0;
    // Set while the palette is being shown.
    int32_t m_showing = 0;
    ZTWString m_infoText;

    CompTemplateDataProvider *m_provider = nullptr;
    CompTemplateTreeLoader *m_loader = nullptr;
    ZTObjHashTable *m_nodes = nullptr;
    CompTemplateContext m_context;
    LBArray2 m_filters;
    LBArray2 m_variants;
    kypKeyObj m_lastShown;
    CompTemplatePaletteState m_views;
};

// The palette with the application object as owner, made and opened; null without memory.
PalCompTemplate *MakePalCompTemplate(IModuleApp &app, ModVgb *module);
