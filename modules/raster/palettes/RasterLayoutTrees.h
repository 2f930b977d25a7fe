// The trees of the element-layouts and page-layouts palettes: loaders that fill a node's children
// from a document template's folders and layouts (folders first, then layouts, each part in
// case-insensitive name order; unfiled layouts at the top level), and the controllers that show
// a template, report the selection and select a layout by its folder path.
#pragma once

#include "base/core/list/ZTNodeTableLoader.h"
#include "base/core/list/ZTObjTreeCtrl.h"
#include "datamodel/hirData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/vgbData.h"

#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "ix/window/BmpStore.h"

#include <cstdint>

class DataModelFactory;
class LBObjArr;
class RasterMgr;
class ZTDataSet2;
class ZTObjArr;
class ZTObjHashTable;
class ZTObject;
class ZTWString;

namespace RasterTreeKinds {
constexpr int32_t kRoot = 2;
constexpr int32_t kFolder = 3140;
constexpr int32_t kElementLayout = 3274;
constexpr int32_t kPageLayout = 3278;
constexpr int16_t kElementLayoutFolders = 4;
constexpr int16_t kPageLayoutFolders = 10;
constexpr int32_t kDeletedState = 4;
constexpr int32_t kNoPageLayoutText = 0xE90002;
// Node pictures: a folder, a page with a blue box, a page with two columns of blue fields.
constexpr int32_t kFolderPicture = 20050;
constexpr int32_t kElementLayoutPicture = 23285;
constexpr int32_t kPageLayoutPicture = 23520;
} // namespace RasterTreeKinds

class ElementLayoutsTreeLoader : public ZTNodeTableLoader {
public:
    // Neither is owned.
    ElementLayoutsTreeLoader(DataModelFactory *factory, ZTObjHashTable *nodes);

    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    // The root always; a folder with child folders or filed objects; nothing else.
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;

    void SetTemplate(const vgbKeyObj &key, int32_t edit) {
        m_template = key;
        m_edit = edit;
    }
    void SetFactory(DataModelFactory *factory) { m_factory = factory; }

protected:
    // What a tree of one layout kind reads: its folders' type, its assignment type, the template's
    // layouts, and the name of an unfiled layout key and of a filed layout's key added to named
    // (a layout that does not show adds nothing); the page layouts' root starts with "no layout".
    struct LayoutRows {
        int16_t folderType;
        int16_t assignment;
        int32_t (*selectAll)(RasterMgr &layouts, const vgbKeyObj &docTemplate, ZTObjArr &all, int32_t edit);
        int32_t (*nameUnfiled)(RasterMgr &layouts, const ZTObject &layout, int32_t edit, LBObjArr &named);
        int32_t (*nameFiled)(RasterMgr &layouts, int32_t layout, int32_t edit, LBObjArr &named);
        bool noLayoutEntry;
    };
    // The root's folders and unfiled layouts, or a folder's child folders and filed layouts.
    [[nodiscard]] int32_t LoadLayoutChildren(ZTObjGroup &group, const LayoutRows &rows);
    // The folder's child folders, each that loads, in name order.
    [[nodiscard]] int32_t AddChildFolders(const hirKeyObj &folder, LBObjArr &children);
    [[nodiscard]] int32_t AddRootFolders(int16_t folderType, LBObjArr &children);
    // The objects filed in the folder (of the assignment type).
    [[nodiscard]] int32_t FiledObjects(const hirKeyObj &folder, int16_t type, ZTObjArr &objects);
    // The template's objects of the assignment type filed in no folder.
    [[nodiscard]] int32_t UnfiledObjects(int16_t type, const ZTObjArr &all, ZTObjArr &unfiled);

    DataModelFactory *m_factory;
    vgbKeyObj m_template;
    int32_t m_edit = 0;
};

class RasterPagesTreeLoader : public ElementLayoutsTreeLoader {
public:
    using ElementLayoutsTreeLoader::ElementLayoutsTreeLoader;

    // The root adds "no page layout" before the page layouts when it shows anything.
    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    // "<L>, ", "<R>, ", "<D>, " or "<A>, " before the title by page type; the title alone else.
    static ZTWString Label(const rasData &row);
};

class ElementLayoutsTreeCtrlData : public ZTObjTreeCtrl {
public:
    ElementLayoutsTreeCtrlData(DataModelFactory *factory, ZTObjHashTable *nodes, ElementLayoutsTreeLoader *loader);
    // The pictures it took from the shared bitmap store are given back.
    ~ElementLayoutsTreeCtrlData() override;

    // The folder and element-layout pictures, as the palette shows them.
    [[nodiscard]] virtual int32_t RegisterIcons();
    // The picture from the shared bitmap store, kept while the tree lives; null when it cannot be had.
    const ZTBitMapRef *LoadIcon(int32_t resourceNumber) override;

    // Rebuilds the tree for the template unless it is shown with that flag already (without force);
    // a failed rebuild leaves the controller without template.
    [[nodiscard]] int32_t SetTemplate(const vgbKeyObj &key, int32_t edit, int32_t force);
    bool GetSelectedElementLayout(rafKeyObj &key);
    bool GetSelectedElementLayoutAndFolder(hirKeyObj &folder, rafKeyObj &key);
    bool GetSelectedFolder(hirKeyObj &folder);
    bool GetFolderOfItem(int32_t item, hirKeyObj &folder);
    // Opens the layout's folder path and selects it; an unfiled layout is selected at the top.
    bool SelectElementLayout(const rafKeyObj &key);

    const vgbKeyObj &GetTemplate() const { return m_template; }
    int32_t GetEditFlag() const { return m_edit; }
    // The loader's too: the session's factory comes and goes with the login.
    void SetFactory(DataModelFactory *factory) {
        m_factory = factory;
        if (m_loader)
            m_loader->SetFactory(factory);
    }

protected:
    bool SelectByPath(int32_t rc, const ZTObjArr &path, const ZTDataSet2 &key);
    // The single selected layout of the node kind; false for none.
    template <class Key> bool SelectedLayout(int32_t kind, Key &key);
    // The single selected layout of the node kind and its folder, or the selected folder.
    template <class Key> bool SelectedLayoutAndFolder(int32_t kind, hirKeyObj &folder, Key &key);

    DataModelFactory *m_factory;
    ElementLayoutsTreeLoader *m_loader;
    vgbKeyObj m_template;
    int32_t m_edit = 0;
    BorrowedBitmaps m_pictures;
};

class RasterPagesTreeCtrlData : public ElementLayoutsTreeCtrlData {
public:
    using ElementLayoutsTreeCtrlData::ElementLayoutsTreeCtrlData;

    // The folder and page-layout pictures.
    [[nodiscard]] int32_t RegisterIcons() override;

    // raskeyi 0 for "no page layout".
    bool GetSelectedPageLayout(rasKeyObj &key);
    bool GetSelectedPageLayoutAndFolder(hirKeyObj &folder, rasKeyObj &key);
    bool SelectPageLayout(const rasKeyObj &key);
};
