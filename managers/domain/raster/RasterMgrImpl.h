// The raster manager: raster categories, element layouts (raf) with their raster components
// (rkp), the components' relations (rkr) and placement-rule assignments (roz), page layouts (ras)
// with their fields (rfp), and guide grids (grd). Everything but the grids lives in the object
// stores as change states, written later by the object saver; an edit flag picks the editing
// store of a pair. Grids are written to the database at once.
#pragma once

#include "base/core/object/ZTSelector2.h"
#include "managers/impl/IRasterMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ZTBlob;
class rfpData;
class rkpData;

class RasterMgrImpl : public MgrImplBase<IRasterMgr> {
public:
    // Kinds of placement rule (rozmtys).
    static constexpr int16_t kPlacementRule = 410;
    static constexpr int16_t kCopyTextRule = 411;
    static constexpr int16_t kAssetRule = 412;
    static constexpr int16_t kThumbnailType = 7;

    explicit RasterMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~RasterMgrImpl() override = default;

    // Holds nothing but its context.
    ZTObject *Clone() const override { return new RasterMgrImpl(Registry()); }

    // --- categories and element layouts
    RasterCategory *GetRasterCategory(const rakKeyObj &key) override;
    [[nodiscard]] int32_t FillRasterCategoryList(const ktyKeyObj &catalogType, int16_t categoryType,
                                                 LBArray2 &names) override;
    [[nodiscard]] int32_t SelectRasterCategories(const ZTSelector2 &selector, ZTObjArr &keys, int32_t sort) override;
    RasterElement *GetRasterElement(const rafKeyObj &key, int32_t edit) override;
    [[nodiscard]] int32_t FillRasterElementList(const vgbKeyObj &docTemplate, LBArray2 &names, int32_t edit) override;
    [[nodiscard]] int32_t SelectRasterElements(const vgbKeyObj &docTemplate, ZTObjArr &keys, int32_t edit) override;
    [[nodiscard]] int32_t CreateRasterElement(const rafData &row, ZTObjArr &components, const ZTObjArr &contents,
                                              const hirKeyObj &hierarchy, rafKeyObj &key,
                                              const ZTPtrArr &previews) override;
    [[nodiscard]] int32_t CreateUnassignedRasterElement(const rafData &row, ZTObjArr &components,
                                                        const ZTObjArr &contents, rafKeyObj &key,
                                                        const ZTPtrArr &previews) override;
    // A listed row whose component is not held is skipped.
    [[nodiscard]] int32_t UpdateRasterElement(const rafKeyObj &key, const rafData &row,
                                              const ZTObjArr &components) override;
    [[nodiscard]] int32_t RebuildRasterElement(const rafKeyObj &key, const rafData &row, ZTObjArr &components,
                                               const ZTObjArr &contents, const ZTPtrArr &previews) override;
    // A listed key whose component is not held is skipped; its number is used up all the same.
    [[nodiscard]] int32_t SetRasterComponentOrder(const rafKeyObj &key, const ZTObjArr &components) override;
    [[nodiscard]] int32_t DeleteRasterElement(const rafKeyObj &key) override;
    [[nodiscard]] int32_t RestoreRasterElement(const rafKeyObj &key) override;

    // --- raster components, their rules and relations
    RasterComponent *GetRasterComponent(const rkpKeyObj &key, int32_t edit) override;
    RasterComponentRelation *GetRasterComponentRelation(const rkrKeyObj &key, int32_t edit) override;
    [[nodiscard]] int32_t SelectRasterComponents(const ZTSelector2 &selector, ZTObjArr &keys, int32_t edit) override;
    [[nodiscard]] int32_t SelectComponentsOfElement(const rafKeyObj &key, ZTObjArr &keys, int32_t edit) override;
    [[nodiscard]] int32_t GetRuleAssignments(const rkpKeyObj &key, ZTObjArr &rows, int32_t edit) override;
    [[nodiscard]] int32_t SetRuleAssignments(const rkpKeyObj &key, const ZTKeyArr &rules, const ZTKeyArr &objects,
                                             const ZTKeyArr &kinds) override;
    int32_t HasComponentRelations(const rafKeyObj &key, int32_t edit) override;
    [[nodiscard]] int32_t GetComponentRelations(const rkpKeyObj &key, ZTObjArr &rows, int32_t edit,
                                                int32_t includeDeleted) override;
    [[nodiscard]] int32_t SetComponentRelations(const rkpKeyObj &key, const ZTObjArr &rows) override;

    // --- page layouts and their fields
    LRasterPage *GetRasterPage(const rasKeyObj &key, int32_t edit) override;
    [[nodiscard]] int32_t SelectPagesOfTemplate(const vgbKeyObj &docTemplate, ZTObjArr &keys, int32_t edit) override;
    [[nodiscard]] int32_t SelectRasterPages(const ZTSelector2 &selector, ZTObjArr &keys, int32_t edit) override;
    [[nodiscard]] int32_t FillRasterPageList(const vgbKeyObj &docTemplate, LBArray2 &names, int32_t edit,
                                             int32_t includeDeleted) override;
    [[nodiscard]] int32_t CreateRasterPage(const hirKeyObj &hierarchy, const rasData &row, ZTObjArr &fields,
                                           rasKeyObj &key) override;
    [[nodiscard]] int32_t UpdateRasterPage(const rasKeyObj &key, const rasData &row, ZTObjArr &fields) override;
    [[nodiscard]] int32_t DeleteRasterPage(const rasKeyObj &key) override;
    [[nodiscard]] int32_t RestoreRasterPage(const rasKeyObj &key) override;
    LRasterPageField *GetRasterPageField(const rfpKeyObj &key, int32_t edit) override;
    [[nodiscard]] int32_t SelectRasterPageFields(const ZTSelector2 &selector, ZTObjArr &keys, int32_t edit) override;
    [[nodiscard]] int32_t SelectFieldsOfPage(const rasKeyObj &key, ZTObjArr &keys, int32_t edit,
                                             int32_t byNumber) override;
    LRasterPageField *FindRasterPageField(const rfpKeyObj &key, int32_t edit, int32_t includeDeleted) override;

    // --- guide grids, written at once
    [[nodiscard]] int32_t CreateGrid(grdKeyObj &key, const grdData &row) override;
    [[nodiscard]] int32_t UpdateGrid(const grdKeyObj &key, const grdData &row) override;
    [[nodiscard]] int32_t GetPagesUsingGrid(const grdKeyObj &key, ZTObjArr &pages) override;
    // A grid that is not held does not stop the deletion of its row.
    [[nodiscard]] int32_t DeleteGrid(const grdKeyObj &key) override;

private:
    // The new component of the row (its keys set here), its content blob and its picture.
    [[nodiscard]] int32_t CreateComponent(int32_t layout, rkpData &row, const ZTObjArr &contents,
                                          const ZTPtrArr &previews, int32_t index);
    [[nodiscard]] int32_t CreateComponentContent(int32_t component, const ZTObjArr &contents, int32_t index);
    [[nodiscard]] int32_t CreateComponentPreview(int32_t component, const ZTPtrArr &previews, int32_t index);
    // Marks the component's relations deleted (state 4 set directly). strict: a selected relation
    // that cannot be read ends with 0xE0072.
    [[nodiscard]] int32_t DeleteRelationsOf(int32_t component, bool strict);
    // The page field of the row: restored and assigned when held, else made new.
    [[nodiscard]] int32_t PutPageField(rfpData &row);
};
