// The raster layout module (module id 1025): outside automation mode it makes the receivers of
// messages, drops and duplicated page items; it keeps each template's next raster-instance
// number and the switch that groups placed element layouts, and measures layouts for the drag
// receiver, the placing commands and the components module.
#pragma once

#include "app/contracts/IModRaster.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/ui/PalBasePalette.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class DataModelFactory;
class IxUIDRef;
class IxUIDRefList;
class dvfKeyObj;
class grdData;
class grdKeyObj;
class kvtKeyObj;
class hirKeyObj;
class ZTRealPoint;
class rfpKeyObj;
class ZTWConfig;
class ZTObjArr;
class ZTKeyArr;
class ZTPtrArr;
class LBArray2;
class PalElementLayouts;
class PalRasterPages;
class RasterElementEdit;
class RasterPageEdit;
class RasterPageRead;
class ZTRealRect;
class rafData;
class rafKeyObj;
class rasKeyObj;
class vgbKeyObj;

class ModRaster : public ModVeskLayoutBase, public IModRaster {
public:
    static constexpr int32_t kModuleId = 1025;
    // Flag bit of a raster component that may be distributed across pages.
    static constexpr int32_t kDistributeAcrossPages = 0x10000;
    static constexpr int32_t kTextDeleteQuestion = 0x6001B, kTextDeleteUsedQuestion = 0x60176;

    ModRaster();
    ~ModRaster() override;

    // The message, drop and layout receivers, in that order; nothing in automation mode. 0x70019
    // when one cannot be made (the later ones are then not tried).
    [[nodiscard]] int32_t Init() override;
    // "VESK" / "Elements" / "GroupElementLayoutsOnReadOut"; a section that cannot be read is
    // returned and the switch keeps its value.
    [[nodiscard]] int32_t ReadConfiguration() override;
    // Nothing in automation mode; else the element-layouts palette, then the page-layouts
    // palette (each once), 0x70019 when one cannot be made (the second is then not tried).
    [[nodiscard]] int32_t CreatePalettes() override;
    // The palette while the window manager still has it; null before its creation.
    PalElementLayouts *GetElementLayoutsPalette() const;
    PalRasterPages *GetRasterPagesPalette() const;
    void ReadSettings(ZTWConfig &central);
    // "VESK" / "Prelayout" / "PreserveRasterFieldInfo", off when missing.
    void ReadFieldSettings(ZTWConfig &central);
    int32_t GetPreserveRasterFieldInfo() const { return m_preserveFields; }
    int32_t GetGroupElementLayouts() const { return m_group; }

    int32_t GetNextInstanceNumber(const vgbKeyObj &docTemplate) const override;
    [[nodiscard]] int32_t SetNextInstanceNumber(const vgbKeyObj &docTemplate, int32_t number) override;
    // n, with n + 1 stored for the next one; 0x70019 in rc when it cannot be stored.
    [[nodiscard]] int32_t TakeInstanceNumber(const vgbKeyObj &docTemplate, int32_t &rc);

    [[nodiscard]] int32_t GetElementLayoutBounds(const rafKeyObj &key, int32_t edit, ZTRealRect &bounds) override;
    [[nodiscard]] int32_t GetElementLayoutBoundsForHeight(const rafKeyObj &key, double height, ZTRealRect &bounds,
                                                          ZTObjArr &excluded) override;
    [[nodiscard]] int32_t GetRasterPageBounds(const rasKeyObj &key, ZTRealRect &bounds, int16_t side) override;

    // The edited rows stored into the element layout's working objects: 0xE0054 when the element
    // layout is not held, 0xE0057 for a missing row or a row whose component is not held (then
    // nothing is stored).
    [[nodiscard]] int32_t SetElementLayoutData(const rafKeyObj &key, const rafData &layout, const ZTObjArr &components);

    // A new document drawing the page layout: a box per raster field and the print head; the
    // document is handed back also when a later step failed. 0 without the template, 0xE0055
    // without the page layout, 0xE0056 for a field that cannot be read.
    [[nodiscard]] int32_t CreateRasterPageOverview(IxUIDRef &document, const vgbKeyObj &docTemplate, int32_t edit,
                                                   const rasKeyObj &key);

    // The selected page items (each replaced by its outermost group) read by command as a new
    // element layout of the template in the folder; the layout of the key keeps its name free.
    // 0 with an empty selection; 0x70019 without memory for the command, else the command path's
    // result. stored (may be null) learns the new layout's key.
    [[nodiscard]] int32_t ReadElementLayoutFromDoc(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                                   const hirKeyObj &folder, const rafKeyObj &layout,
                                                   rafKeyObj *stored = nullptr);
    // The stored element layout rebuilt by command from the selected page items; key 0 reads a
    // new one at the top level instead.
    [[nodiscard]] int32_t UpdateElementLayoutFromDoc(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                                     const rafKeyObj &layout);
    // The element-layout editor shown over the edit, as the page-layout editor below.
    using ElementLayoutDialog =
        std::function<int32_t(RasterElementEdit &edit, const IxUIDRef &document, int32_t &accepted)>;
    void SetElementLayoutDialog(ElementLayoutDialog dialog) { m_elementDialog = std::move(dialog); }
    [[nodiscard]] int32_t ShowElementLayoutDialog(RasterElementEdit &edit, const IxUIDRef &document,
                                                  int32_t &accepted);

    // The element layout placed by command with a new raster-instance number: on the front
    // view's page where it was read; at the top-left point of the spread; or into the raster
    // field at the point. 0x70019 without memory for the command, else the command path's result.
    [[nodiscard]] int32_t PutElementLayoutIntoDoc(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                                  const rafKeyObj &layout);
    [[nodiscard]] int32_t PutElementLayoutAt(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                             const rafKeyObj &layout, const IxUIDRef &spread,
                                             const ZTRealPoint &point);
    [[nodiscard]] int32_t PutElementLayoutIntoRasterField(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                                          const rafKeyObj &layout, const rfpKeyObj &field,
                                                          const IxUIDRef &spread, const ZTRealPoint &point);
    // The raster field's element layout with its corner at the pasteboard point on the page
    // (number, 1 the first), as the page-layout command places each field.
    [[nodiscard]] int32_t PutElementLayoutOnPage(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                                 const rafKeyObj &layout, const rfpKeyObj &field, int32_t pageNumber,
                                                 const ZTRealPoint &point);
    // The page layout placed by command: its fields at their positions on the front view's page
    // that its page type picks, or with its first side's corner at the point of the spread.
    [[nodiscard]] int32_t PutRasterPageIntoDoc(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                               const rasKeyObj &layout);
    [[nodiscard]] int32_t PutRasterPageAt(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                          const rasKeyObj &layout, const IxUIDRef &spread, const ZTRealPoint &point);

    // The page layouts (rasKeyObj) deleted by command with their use by document pages, after
    // the question (the one for used layouts when the first layout met in use is). 0xE005F
    // outside template documents, 0 when the user says no.
    [[nodiscard]] int32_t DeleteRasterPages(const IxUIDRef &document, const ZTObjArr &layouts);

    // The placements of the page layout's raster fields (rfpKeyObj; none for all) selected by
    // command, the selection before kept for undo.
    [[nodiscard]] int32_t SelectRasterPage(const IxUIDRef &document, const ZTObjArr &fields);

    // The element layout deleted by command with its folder assignment and its placements in the
    // document. 0x70019 without memory for the command, else the command path's result.
    [[nodiscard]] int32_t DeleteElementLayout(const IxUIDRef &document, const hirKeyObj &folder,
                                              const rafKeyObj &layout);

    // The guide grid placed by command on the pages of the range (0 the front view's current
    // page, 1 left, 2 right, 3 all); key 0 takes the grids off those pages instead, with the
    // spreads' guides and the pages' assignments, and answers the removal's code.
    [[nodiscard]] int32_t PutGridIntoDoc(const IxUIDRef &document, const grdKeyObj &grid, int16_t range);
    [[nodiscard]] int32_t DeleteAllGridsFromDoc(const IxUIDRef &document) override;
    [[nodiscard]] int32_t PutAllGridsIntoDoc(const IxUIDRef &document, const dvfKeyObj &file) override;
    [[nodiscard]] int32_t ReloadElementLayouts() override;
    [[nodiscard]] int32_t ShowTemplateInElementLayouts(const vgbKeyObj &docTemplate, int32_t edit,
                                                       int32_t force) override;
    // The guides of the range taken off by command: also the spreads' (spreadGuides) and the
    // pages' grid assignments (clearAssignment); every guide, not the plug-in's only.
    [[nodiscard]] int32_t RemoveGridFromDoc(const IxUIDRef &document, const grdKeyObj &grid, int16_t range,
                                            int32_t spreadGuides, int32_t clearAssignment);
    // A new guide grid stored by command from the row, with the front spread's guides as its
    // lines when asked; its key in created.
    [[nodiscard]] int32_t ReadGridFromDoc(const IxUIDRef &document, const grdData &row, int32_t readGuideLines,
                                          grdKeyObj &created);
    [[nodiscard]] int32_t UpdateGridFromDoc(const IxUIDRef &document, const grdKeyObj &grid, const grdData &row,
                                            int32_t readGuideLines);
    // The grid and its uses deleted in one transaction, without command.
    [[nodiscard]] int32_t DeleteGridFromDatabase(const grdKeyObj &grid);

    // The raster fields (rfpData) of the placed element layouts (DocRasterElement, in reading
    // order) for the page layout, with their element layouts (rafKeyObj) in the same order and
    // the page sides met (side = the page's index in its spread less base). With
    // "PreserveRasterFieldInfo" a placement whose raster-position slug names a stored field keeps
    // that field's number and texts (a clash with an earlier one takes the next number above the
    // highest kept, 9999 never being the highest); those fields come first, the others follow
    // unnumbered (-1).
    [[nodiscard]] int32_t CollectRasterFields(const IxUIDRef &document, int32_t base, const rasKeyObj &pageLayout,
                                              const ZTPtrArr &elements, ZTObjArr &fields, ZTObjArr &layouts,
                                              ZTKeyArr &sides, ZTKeyArr *instances = nullptr);

    // The template's page-layout titles (deleted ones too) with their keys, the edited layout's
    // own left out; none left out for a key 0.
    [[nodiscard]] int32_t OtherPageLayoutTitles(const vgbKeyObj &docTemplate, const rasKeyObj &edited,
                                                LBArray2 &titles);
    // The front view's current page: its place in its spread (0 the first, the side its fields
    // have) and its number (1 the first); both -1 without one or while page items are
    // selected. Always 0.
    [[nodiscard]] int32_t GetCurrentPageNumbers(int32_t &position, int32_t &pageNumber);
    // The page-layout editor filled for the stored page layout: its row (for a duplicate without
    // key and title), the titles it must refuse, its fields by number and the page types its
    // stored type allows. 0xE005F outside template documents, 0xE0055 without the layout, 0xE0056
    // for a field that cannot be loaded.
    [[nodiscard]] int32_t PrepareRasterPageEdit(const IxUIDRef &document, const rasKeyObj &key, int32_t duplicate,
                                                RasterPageEdit &edit);
    // The editor's row and fields stored by command into the page layout, with its placements'
    // slugs.
    [[nodiscard]] int32_t UpdateRasterPageFromDialog(RasterPageEdit &edit, const IxUIDRef &document,
                                                     const rasKeyObj &key);

    // The page-layout editor shown over the edit: accepted 1 after OK (the edit then holds the
    // row and fields as the user left them), 0 after Cancel; an error ends the opener. The
    // editor's window installs itself here; without one the openers answer ZTErr::FUNCTION_NOT_IMPLEMENTED.
    using RasterPageDialog = std::function<int32_t(RasterPageEdit &edit, const IxUIDRef &document, int32_t &accepted)>;
    void SetRasterPageDialog(RasterPageDialog dialog) { m_pageDialog = std::move(dialog); }
    // The editor window's title when it makes a copy.
    static constexpr int32_t kTextDuplicateTitle = 0x850006;

    // A new page layout read from the front view's current page (and the other page of its
    // spread) in the folder: the editor numbers its fields, and on OK the read command stores it
    // (separate double pages as two page layouts); key receives the last one stored. Nothing
    // without a current page or after Cancel; 0xE005F outside template documents.
    [[nodiscard]] int32_t ReadRasterPageFromDoc(const IxUIDRef &document, const hirKeyObj &folder, rasKeyObj &key);
    // The stored page layout read again from the current page or spread and rewritten by the read
    // command; 0xE0055 without it.
    [[nodiscard]] int32_t UpdateRasterPageFromDoc(const IxUIDRef &document, const rasKeyObj &key);
    // The stored page layout in the editor; OK updates it by command.
    [[nodiscard]] int32_t EditRasterPage(const IxUIDRef &document, const rasKeyObj &key);
    // A copy of the stored page layout made in the editor and stored by command in the folder.
    [[nodiscard]] int32_t DuplicateRasterPage(const IxUIDRef &document, const hirKeyObj &folder, const rasKeyObj &key);
    // The editor's data for reading the current page or spread (key 0 a new page layout, else the
    // stored one re-read): page types offered and proposed, the fields of the element layouts
    // found with their raster-instance numbers. found 0 without a current page.
    [[nodiscard]] int32_t PrepareRasterPageRead(const IxUIDRef &document, const rasKeyObj &key, RasterPageRead &read,
                                                int32_t &found);
    // After OK: the fields of the chosen type stored by the read command (twice for separate
    // double pages with fields on both sides); key receives the key of the last one stored.
    [[nodiscard]] int32_t StoreRasterPageRead(const IxUIDRef &document, const hirKeyObj &folder, RasterPageRead &read,
                                              rasKeyObj &key);

    // 1 when the page items can be read as an element layout: the raster components are found in
    // them and every placed template's layout instance holds all its stored layout object's items
    // (in the component-template context's catalogue-variant type, else without one); else 0.
    int32_t IsSelectionComplete(const IxUIDRefList &items);
    // Over items placed from component templates (groups passed over) and from raster components.
    int32_t IsTemplateItemsComplete(const IxUIDRefList &items, const kvtKeyObj &variant);
    int32_t IsRasterItemsComplete(const IxUIDRefList &items, const kvtKeyObj &variant);

    DataModelFactory *GetFactory() const;
    int32_t IsAutomation() const;
    // The document's template key: from its template slug, else the template of its database
    // document. 1 when there is one, else 0 (key 0).
    [[nodiscard]] int32_t DocumentTemplate(const IxUIDRef &document, vgbKeyObj &key) const;

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    // The installed page-layout editor over the edit; FUNCTION_NOT_IMPLEMENTED without one.
    [[nodiscard]] int32_t ShowPageDialog(RasterPageEdit &edit, const IxUIDRef &document, int32_t &accepted);
    // pageNumber 0: on the front view's page where the layout was read.
    [[nodiscard]] int32_t PutElementLayout(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                           const rafKeyObj &layout, const rfpKeyObj *field, int32_t pageNumber,
                                           const ZTRealPoint &point);
    // The page under the pasteboard point, by number; 0 without one.
    [[nodiscard]] static int32_t PageNumberAt(const IxUIDRef &document, const ZTRealPoint &point, int32_t &rc);
    // height < 0: no limit.
    [[nodiscard]] int32_t MeasureElementLayout(const rafKeyObj &key, int32_t edit, double height, ZTRealRect &bounds,
                                               ZTObjArr *excluded);

    // Without the host's window manager nobody else owns them.
    PalElementLayouts *m_elementLayouts = nullptr;
    PalRasterPages *m_rasterPages = nullptr;
    std::unique_ptr<PalBasePalette> m_ownElementLayouts, m_ownRasterPages;

    int32_t m_group = 1;
    int32_t m_preserveFields = 0;
    std::map<int32_t, int32_t> m_instances;
    RasterPageDialog m_pageDialog;
    ElementLayoutDialog m_elementDialog;
};

// The start-up's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModRaster();
