// The controller of the component-template tree: keeps the context the tree is shown for, and
// the selection of templates and groups across a change of context.
#pragma once

#include "app/contracts/CompTemplateContext.h"
#include "base/core/list/ZTObjTreeCtrl.h"

#include <cstdint>
#include <memory>

class CompTemplateImageListData;
class CompTemplateTreeLoader;
class DataModelFactory;
class ZTKeyArr;
class ZTObjArr;
class ZTObjHashTable;
class thiKeyObj;

class CompTemplateDataProvider : public ZTObjTreeCtrl {
public:
    // None is owned.
    CompTemplateDataProvider(DataModelFactory *factory, ZTObjHashTable *nodes, CompTemplateTreeLoader *loader);
    ~CompTemplateDataProvider() override;
    // The data model for itself and its loader: a palette made before the login has none yet.
    void SetFactory(DataModelFactory *factory);

    // A new, empty thumbnail strip (the old one goes, the context is reset); 0x70019 without
    // memory.
    [[nodiscard]] int32_t CreateThumbnailData();
    CompTemplateImageListData *GetThumbnailData() const { return m_strip.get(); }
    void SetThumbnailSize(int16_t size);
    // The strip gets the templates of the context's group that the context shows, in name order,
    // with their thumbnails; on an error it is emptied. 0 without strip or template document.
    [[nodiscard]] int32_t LoadThumbnails();
    // The keys of the selected thumbnails (emptied first).
    void GetThumbnailSelection(ZTObjArr &keys);

    // The context into the loader and the controller; with reload the strip is loaded again.
    [[nodiscard]] int32_t SetContext(const CompTemplateContext &context, int32_t reload);
    const CompTemplateContext &GetContext() const { return m_context; }
    // With a new context (or force) the tree is rebuilt for it; within the same template
    // document the selected templates and groups stay selected, a template of a variant type
    // in the new context's variant type; then the strip is reloaded. A failed rebuild resets the
    // context; its error.
    [[nodiscard]] int32_t ApplyContext(const CompTemplateContext &context, int32_t force);

    // The selected templates (kypKeyObj) and groups (thiKeyObj); per selected node the key of its
    // parent group (cleared at the top level) into the parent lists. Each output may be null and
    // is emptied first. 1 when anything is selected.
    [[nodiscard]] int32_t GetTreeSelection(ZTObjArr *templates, ZTObjArr *groups, ZTObjArr *templateParents,
                             ZTObjArr *groupParents);
    // 1 and the group's key when the item is a group, else 0 and a cleared key.
    [[nodiscard]] int32_t GetGroupKeyAt(int32_t item, thiKeyObj &out);
    // The key values of the expanded groups, each once.
    void GetExpandedGroups(ZTKeyArr &keys);
    // Expands the groups whose key value is listed, from the top, descending only into those.
    void SetExpandedGroups(const ZTKeyArr &keys);
    // Selects exactly the listed templates and groups, expanding the groups on their way; a
    // selection that differs from the one asked for is reported to the context module. 1 when at
    // least one of them was found.
    [[nodiscard]] int32_t SelectTemplates(const ZTObjArr &templates, const ZTObjArr &groups);

private:
    // The tree key of a template (by the context's visibility) appended to the path; 0 when the
    // context does not show it.
    [[nodiscard]] int32_t AppendTemplateNode(const kypKeyObj &key, ZTObjArr &path);
    void ExpandBelow(int32_t item, const ZTKeyArr &keys);

    DataModelFactory *m_factory;
    CompTemplateTreeLoader *m_treeLoader;
    CompTemplateContext m_context;
    std::unique_ptr<CompTemplateImageListData> m_strip;
};
