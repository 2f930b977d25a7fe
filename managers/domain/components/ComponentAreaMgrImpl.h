// The component-area manager: the page areas of components (srf) and the shares of elements in
// them (spz) as business objects in object caches 4643 and 4644, loaded, unloaded and deleted by
// page range of a catalogue variant; the share weights; the area calculation that turns areas
// and shares into the elements' absolute and relative areas; and the ratings the server derives
// from them. It keeps no state of its own.
#pragma once

#include "managers/impl/IComponentAreaMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ComponentAreaMgrImpl : public MgrImplBase<IComponentAreaMgr> {
public:
    // context: the object-model factory (or the registry); not owned.
    explicit ComponentAreaMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}

    // A new manager on the same context.
    ZTObject *Clone() const override { return new ComponentAreaMgrImpl(Registry()); }

    // Lookups answer from the caches only; lists handed out hold copies and are empty after an
    // error.
    ComponentArea *FindComponentArea(const srfKeyObj &key) override;
    int32_t FindComponentAreas(const ZTObjArr &keys, ZTObjArr &areas) override;
    ComponentAreaShare *FindComponentAreaShare(const spzKeyObj &key) override;
    int32_t SelectComponentShares(const kavKeyObj &variant, int32_t komkeyi, ZTObjArr &shares) override;
    int32_t SelectAreaShares(const srfKeyObj &area, ZTObjArr &shares) override;

    // The areas (and their shares) of the elements that have an area in the variant on the
    // pages; keys gets the keys of the areas cached.
    int32_t LoadComponentAreas(const kavKeyObj &variant, int32_t firstPage, int32_t lastPage, ZTObjArr &keys) override;
    int32_t UnloadComponentAreas(const kavKeyObj &variant, int32_t firstPage, int32_t lastPage) override;
    // Weight 0 removes the share; a new share counts as set by hand. The cache follows the
    // database only after the row was written.
    int32_t SetAreaShareWeight(const srfKeyObj &area, const proKeyObj &element, double weight) override;
    // Areas, shares and the element areas of the range go in one transaction; the caches follow
    // after the commit.
    int32_t DeleteComponentAreas(const kavKeyObj &variant, int32_t firstPage, int32_t lastPage) override;
    // The document's cached elements in its variant lose their ratings, the rating service rates
    // them again, and they take the new ratings over.
    int32_t UpdateElementRatings(const dokKeyObj &document) override;
};
