// The implementation interface behind a layout-object handle: page items, their stories and
// tables, with the slugs on the page items. The host model and the XPress-style model each
// implement it on their own values; handles of the same kind are passed as arguments.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/objects/IIxInlineObj.h"

#include <cstdint>

class IxBox;
class IxLayObj;
class IxStorageData;
class IxStory;
class IxTabObj;
class IxUIDRef;
class IxUIDRefList;
class ZTKeyArr;
class ZTRealPoint;
class ZTRealRect;

class IIxLayObj : public IIxInlineObj {
public:
    // Slots 0-4 are the inline object's.
    // Slot 5: story contents of the other object (same kind); flag bit 1 copies the text.
    [[nodiscard]] virtual int32_t CopyStoriesFrom(const IxLayObj &other, int32_t flags) = 0;
    // Slot 6: the union of the bounds of the items on the lowest page index.
    virtual void GetBounds(ZTRealRect &bounds, int32_t *pageIndex) = 0;
    // Slot 7: the top-left corner of the bounds.
    virtual ZTRealPoint &GetOrigin(ZTRealPoint &origin, int32_t *pageIndex) = 0;
    // Slot 8.
    virtual void SetSize(double width, double height) = 0;
    // Slots 9-13.
    virtual int32_t GetStoryCount() = 0;
    virtual int32_t CountSluggedItems() = 0;
    virtual int32_t CountTableFrames() = 0;
    [[nodiscard]] virtual int32_t CollectSlugIds(ZTKeyArr &ids) = 0;
    virtual int32_t IsTableStory(int32_t storyIndex) = 0;
    // Slots 14-19.
    [[nodiscard]] virtual int32_t GetStory(int32_t storyIndex, IxStory &story) = 0;
    [[nodiscard]] virtual int32_t SetStory(int32_t storyIndex, const IxStory &story) = 0;
    [[nodiscard]] virtual int32_t GetStoryFrames(int32_t storyIndex, IxUIDRefList &frames) = 0;
    [[nodiscard]] virtual int32_t SetSlugOnStoryFrames(int32_t storyIndex, IxStorageData &data) = 0;
    [[nodiscard]] virtual int32_t GetTableOfFrame(int32_t frameIndex, IxTabObj &table) = 0;
    [[nodiscard]] virtual int32_t SetTableOfFrame(int32_t frameIndex, const IxTabObj &table) = 0;
    // Slots 20-22.
    [[nodiscard]] virtual int32_t AddFrame(const IxBox &box, const IxStory &story) = 0;
    [[nodiscard]] virtual int32_t AddBox(const IxBox &box) = 0;
    [[nodiscard]] virtual int32_t AddTableFrame(const IxTabObj &table) = 0;
    // Slots 23-28; item kinds: -1 all, 1 text frames, 2 other frames, 3 groups, 4 table frames.
    virtual int32_t CountPageItems(int32_t itemKind) = 0;
    [[nodiscard]] virtual int32_t GetPageItem(const IxUIDRef &item, IxBox &box) = 0;
    [[nodiscard]] virtual int32_t GetPageItemAt(int32_t index, IxBox &box) = 0;
    [[nodiscard]] virtual int32_t SetPageItem(const IxUIDRef &item, const IxBox &box) = 0;
    [[nodiscard]] virtual int32_t SetPageItemAt(int32_t index, const IxBox &box) = 0;
    [[nodiscard]] virtual int32_t GetPageItemRefs(IxUIDRefList &items, int32_t itemKind) = 0;
    // Slots 29-31.
    [[nodiscard]] virtual int32_t GetSlug(const IxUIDRef &item, IxStorageData &data) = 0;
    [[nodiscard]] virtual int32_t SetSlugOnAll(IxStorageData &data) = 0;
    [[nodiscard]] virtual int32_t SetSlug(const IxUIDRef &item, IxStorageData &data) = 0;
    // Slots 32-34.
    virtual ZTWString GetName(const IxUIDRef &item) = 0;
    [[nodiscard]] virtual int32_t SetName(const IxUIDRef &item, const ZTWString &name) = 0;
    [[nodiscard]] virtual int32_t TakeContentFrom(const IxLayObj &other, int32_t a, int32_t b) = 0;
};
