// Reads selected page items of a template document as an element layout: the raster components
// found among them are settled in the element-layout editor, then stored with their layout objects,
// previews, rules and relations, and the items become an instance of the stored layout. The update
// command rebuilds a stored element layout from them the same way. Undo and redo do nothing: the
// rows stay stored.
#pragma once

#include "base/core/misc/ZTRealRect.h"
#include "datamodel/hirData.h"
#include "datamodel/rafData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxCommand.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>
#include <vector>

class DataModelFactory;
class DocRasterCategory;
class ModRaster;
class RasterElementEdit;
class ZTObjArr;
class ZTPtrArr;

class CmdReadRasterElementFromDoc : public IxCommand {
public:
    static constexpr int32_t kNumber = 78;
    static constexpr int32_t kTextId = 0x16002E;
    static constexpr int32_t kTextBriefingQuestion = 0x602CE;

    // Without the module nothing is read.
    CmdReadRasterElementFromDoc(DataModelFactory *factory, ModRaster *module);

    void SetDocTemplate(const vgbKeyObj &key) { m_template = key; }
    // The folder a new layout is filed in; none: the top level.
    void SetFolder(const hirKeyObj &folder) { m_folder = folder; }
    // A read's layout whose name does not count as taken; the update's layout.
    void SetElementLayoutKey(const rafKeyObj &key) { m_key = key; }
    [[nodiscard]] int32_t SetItems(const IxUIDRefList &items);
    void SetRasterInstance(int32_t number) { m_rasterInstance = number; }
    // Where the first Do writes the stored layout's key (the command belongs to the command path
    // afterwards). Null: nowhere.
    void ReportKeyTo(rafKeyObj *stored) { m_report = stored; }

    // 0 without items, module or complete selection, and after Cancel in the editor; else the
    // first failing step's code. A failing rule or relation store does not end the run: the
    // layout's rows are stored and the items marked first, then its code is returned.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

protected:
    CmdReadRasterElementFromDoc(DataModelFactory *factory, ModRaster *module, int32_t number, int32_t textId,
                                bool update);

private:
    struct Component {
        const DocRasterCategory *scanned = nullptr;
        ZTRealRect bounds;
    };
    // started: past the selection check, so the palettes are told and the document changed.
    [[nodiscard]] int32_t Run(bool &started);
    // The components of the items in stacking order, each with the bounds of its items; the scan's
    // table owns them.
    [[nodiscard]] int32_t ScanComponents(class ZTObjHashTable &table, std::vector<Component> &components);
    // The items replaced by their outermost groups, grouped when asked and there are several, then
    // selected: all, the group, or (updating) only the first.
    [[nodiscard]] int32_t GroupAndSelect(const IxUIDRefList &items, int32_t group);
    // Images and texts taken out of the items and those nested in them, and their field slugs.
    [[nodiscard]] static int32_t EmptyFrames(const IxUIDRefList &items);
    // The emptied items as the component's stored object (its stories emptied too) and its preview.
    [[nodiscard]] static int32_t ReadContent(const DocRasterCategory &component, ZTObjArr &contents,
                                             ZTPtrArr &previews);

    DataModelFactory *m_factory;
    ModRaster *m_module;
    bool m_update;
    vgbKeyObj m_template;
    hirKeyObj m_folder;
    rafKeyObj m_key;
    IxUIDRefList m_items;
    int32_t m_rasterInstance = 0;
    rafKeyObj *m_report = nullptr;
};

// A stored element layout rebuilt from the items; it stays in its folder, and its editor refuses
// no name of the template's other layouts.
class CmdUpdRasterElementFromDoc : public CmdReadRasterElementFromDoc {
public:
    static constexpr int32_t kNumber = 82;
    static constexpr int32_t kTextId = 0x16002F;

    CmdUpdRasterElementFromDoc(DataModelFactory *factory, ModRaster *module);
};
