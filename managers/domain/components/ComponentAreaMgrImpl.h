// The component-area manager: the page areas of components (srf) and the shares of elements in
// them (spz) as business objects in object caches 4643 and 4644, loaded, unloaded and deleted by
// page range of a catalogue variant; the share weights; the area calculation that turns areas
// and shares into the elements' absolute and relative areas; and the ratings the server derives
// from them. It keeps no state of its own.
#pragma once

#include "managers/impl/IComponentAreaMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class KomToSrfInfoArr;
class ZTHashTable;

class ComponentAreaMgrImpl : public MgrImplBase<IComponentAreaMgr> {
public:
    // context: the object-model factory (or the registry); not owned.
    explicit ComponentAreaMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}

    // A new manager on the same context.
    ZTObject *Clone() const override { return new ComponentAreaMgrImpl(Registry()); }

    // Lookups answer from the caches only; lists handed out hold copies and are empty after an
    // error.
    ComponentArea *FindComponentArea(const srfKeyObj &key) override;
    [[nodiscard]] int32_t FindComponentAreas(const ZTObjArr &keys, ZTObjArr &areas) override;
    ComponentAreaShare *FindComponentAreaShare(const spzKeyObj &key) override;
    [[nodiscard]] int32_t SelectComponentShares(const kavKeyObj &variant, int32_t komkeyi, ZTObjArr &shares) override;
    [[nodiscard]] int32_t SelectAreaShares(const srfKeyObj &area, ZTObjArr &shares) override;

    // The areas (and their shares) of the elements that have an area in the variant on the
    // pages; keys gets the keys of the areas cached.
    [[nodiscard]] int32_t LoadComponentAreas(const kavKeyObj &variant, int32_t firstPage, int32_t lastPage,
                                             ZTObjArr &keys) override;
    [[nodiscard]] int32_t UnloadComponentAreas(const kavKeyObj &variant, int32_t firstPage, int32_t lastPage) override;
    // Weight 0 removes the share; a new share counts as set by hand. The cache follows the
    // database only after the row was written.
    [[nodiscard]] int32_t SetAreaShareWeight(const srfKeyObj &area, const proKeyObj &element, double weight) override;
    // The element areas again from the cached areas of the range and their shares (each counted
    // on the pages of its area), written in one transaction; the cached elements stay as they are.
    [[nodiscard]] int32_t RecalculateElementAreas(const kavKeyObj &variant, const AreaPageRange &range) override;
    // Areas, shares (those whose component has a saved area on their pages) and the element
    // areas, in one transaction; the calculation comes first and writes nothing. The areas keep
    // their rows, the shares take the keys of the stored areas, and the cached elements take
    // their areas over after the commit. log may be null.
    [[nodiscard]] int32_t SaveComponentAreas(const kavKeyObj &variant, const ZTObjArr &areas, const ZTObjArr &shares,
                                             const AreaPageRange &range, ZTWriter *log) override;
    // Areas, shares and the element areas of the range go in one transaction; the caches follow
    // after the commit.
    [[nodiscard]] int32_t DeleteComponentAreas(const kavKeyObj &variant, int32_t firstPage, int32_t lastPage) override;
    // The document's cached elements in its variant lose their ratings, the rating service rates
    // them again, and they take the new ratings over.
    [[nodiscard]] int32_t UpdateElementRatings(const dokKeyObj &document) override;

    // The spread of the areas over the pages of the range: one entry per page, index 0 for the
    // first page. reference must hold lastPage - firstPage + 1 entries (0x70019 when null).
    [[nodiscard]] static int32_t CalculateReferenceAreas(const ZTObjArr &areas, const AreaPageRange &range,
                                                         double *reference, ZTWriter *log);
    // The absolute and relative area of every element that has a share in the areas, into
    // elementAreas (emptied first, and again after an error).
    [[nodiscard]] int32_t CalculateElementAreas(const ZTObjArr &areas, const ZTObjArr &shares, const kavKeyObj &variant,
                                                const AreaPageRange &range, const double *reference,
                                                ZTHashTable &elementAreas, ZTWriter *log);

private:
    [[nodiscard]] int32_t CalculateRelativeAreas(const kavKeyObj &variant, const AreaPageRange &range,
                                                 const double *reference, ZTHashTable &elementAreas, ZTWriter *log);
    // Whether every counted element lies on one page of its own; with the pages from the element
    // cache the page table gets the elements' absolute areas.
    [[nodiscard]] int32_t IsPageBased(const kavKeyObj &variant, const AreaPageRange &range, ZTHashTable &elementAreas,
                                      double *pageTable);
    // The areas of every record into the element rows, or into the cached elements (unchanged).
    [[nodiscard]] int32_t WriteElementAreas(const kavKeyObj &variant, ZTHashTable &elementAreas, bool toCache);
    [[nodiscard]] int32_t InsertAreasAndShares(const ZTObjArr &areas, const ZTObjArr &shares, KomToSrfInfoArr &written);
};
