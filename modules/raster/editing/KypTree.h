// The component-template tree of the element-layout editor's rule pages: the template document's
// folders and templates as the component-template tree shows them, narrowed to the templates of
// the selected raster component's category, with the first such template for a rule added while
// none is chosen.
#pragma once

#include "datamodel/kypData.h"
#include "modules/templates/CompTemplateDataProvider.h"
#include "modules/templates/CompTemplateTreeLoader.h"

#include <cstdint>

class DataModelFactory;
class ZTObjArr;
class ZTObjHashTable;

class KypTreeLoader : public CompTemplateTreeLoader {
public:
    // Neither is owned.
    KypTreeLoader(DataModelFactory *factory, ZTObjHashTable *nodes);

    // The current component-template context first (the context module's when it is installed,
    // else the one set); the root also finds the first template of the category.
    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    // 0: no category filter.
    void SetCategory(int32_t rakkeyi) { m_category = rakkeyi; }
    int32_t GetCategory() const { return m_category; }
    const kypKeyObj &GetFirstTemplate() const { return m_first; }
    // The template document's first template (by name, in any folder) that the tree shows; a
    // cleared key without one.
    [[nodiscard]] int32_t FindFirstTemplate();

protected:
    bool Admits(const kypData &row) const override;

private:
    DataModelFactory *m_factory;
    int32_t m_category = 0;
    kypKeyObj m_first;
};

class KypTreeCtrlData : public CompTemplateDataProvider {
public:
    // None is owned.
    KypTreeCtrlData(DataModelFactory *factory, ZTObjHashTable *nodes, KypTreeLoader *loader);

    // The category filter; the caller rebuilds the tree.
    void SetCategory(int32_t rakkeyi);
    void GetFirstTemplateKey(kypKeyObj &out) const;
    // The pictures of the folder and template node kinds, loaded when a node first shows.
    [[nodiscard]] int32_t RegisterIcons();
    // The context the loader reads the tree with; the controller's own without loader.
    const CompTemplateContext &GetLoaderContext() const;
    // The tree's selection cleared, then each template and each folder (thiKeyObj) selected along
    // its folder path, the folders on the way expanded; a template the context's filters hide
    // selects its folder path only. 1 when the last node of a path was found. Unlike the
    // component-template palette's selection it tells the context module nothing.
    [[nodiscard]] int32_t SelectTemplates(const ZTObjArr &templates, const ZTObjArr &folders);

private:
    DataModelFactory *m_factory;
    KypTreeLoader *m_kypLoader;
};
