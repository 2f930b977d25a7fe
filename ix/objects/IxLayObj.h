// The handle of a layout object outside the host document: page items with their stories and
// tables. It owns one implementation of the current host kind or of a given kind, made by the
// layout model of that kind (IxLayObjHostSlot, IxLayObjXPressSlot); without implementation
// every operation answers 0, an empty value or does nothing, and IsEmpty gives 1. Operations
// that take a second handle act only when both have implementations of one kind.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IIxLayObj.h"
#include "ix/objects/IxImplFamily.h"

#include <cstdint>

class IxBox;
class IxStorageData;
class IxStory;
class IxTabObj;
class IxUIDRef;
class IxUIDRefList;
class ZTKeyArr;
class ZTRealPoint;
class ZTRealRect;
class ZTStruct;

extern ZTHookSlot<IxImplFamily<IIxLayObj>> IxLayObjHostSlot;   // kind 1
extern ZTHookSlot<IxImplFamily<IIxLayObj>> IxLayObjXPressSlot; // kind 2

class IxLayObj {
public:
    // The current host kind.
    IxLayObj();
    explicit IxLayObj(int32_t kind);
    IxLayObj(const IxLayObj &other);
    IxLayObj &operator=(const IxLayObj &other);
    // Slot 0.
    virtual ~IxLayObj();
    // Slot 1: the implementation's value.
    virtual ZTStruct *GetData() const;

    [[nodiscard]] int32_t SetLibType(int32_t kind);
    int32_t operator!=(const IxLayObj &other) const;
    int32_t GetLibType() const;
    IIxLayObj *GetImpl() const { return m_impl; }

    // When set, an image-less page item of undefined content read from stored data counts as
    // an image frame (central configuration "UndefBoxIsImage").
    static int32_t GetUndefBoxIsImage();
    static void SetUndefBoxIsImage(int32_t on);

    [[nodiscard]] int32_t Clear();
    int32_t IsEmpty() const;
    [[nodiscard]] int32_t CopyStoriesFrom(const IxLayObj &other, int32_t flags);
    // No page index is asked for.
    void GetBounds(ZTRealRect &bounds) const;
    ZTRealPoint &GetOrigin(ZTRealPoint &origin, int32_t *pageIndex = nullptr) const;
    void SetSize(double width, double height);
    int32_t GetStoryCount() const;
    int32_t CountSluggedItems() const;
    int32_t CountTableFrames() const;
    [[nodiscard]] int32_t CollectSlugIds(ZTKeyArr &ids) const;
    int32_t IsTableStory(int32_t storyIndex) const;
    [[nodiscard]] int32_t GetStory(int32_t storyIndex, IxStory &story) const;
    [[nodiscard]] int32_t SetStory(int32_t storyIndex, const IxStory &story);
    // The list is emptied first.
    [[nodiscard]] int32_t GetStoryFrames(int32_t storyIndex, IxUIDRefList &frames) const;
    [[nodiscard]] int32_t SetSlugOnStoryFrames(int32_t storyIndex, IxStorageData &data);
    [[nodiscard]] int32_t GetTableOfFrame(int32_t frameIndex, IxTabObj &table) const;
    [[nodiscard]] int32_t SetTableOfFrame(int32_t frameIndex, const IxTabObj &table);
    [[nodiscard]] int32_t AddFrame(const IxBox &box, const IxStory &story);
    [[nodiscard]] int32_t AddBox(const IxBox &box);
    [[nodiscard]] int32_t AddTableFrame(const IxTabObj &table);
    int32_t CountPageItems(int32_t itemKind) const;
    [[nodiscard]] int32_t GetPageItem(const IxUIDRef &item, IxBox &box) const;
    [[nodiscard]] int32_t GetPageItemAt(int32_t index, IxBox &box) const;
    [[nodiscard]] int32_t SetPageItem(const IxUIDRef &item, const IxBox &box);
    [[nodiscard]] int32_t SetPageItemAt(int32_t index, const IxBox &box);
    // The list is emptied first.
    [[nodiscard]] int32_t GetPageItemRefs(IxUIDRefList &items, int32_t itemKind) const;
    [[nodiscard]] int32_t GetSlug(const IxUIDRef &item, IxStorageData &data) const;
    [[nodiscard]] int32_t SetSlugOnAll(IxStorageData &data);
    [[nodiscard]] int32_t SetSlug(const IxUIDRef &item, IxStorageData &data);
    ZTWString GetName(const IxUIDRef &item) const;
    [[nodiscard]] int32_t SetName(const IxUIDRef &item, const ZTWString &name);
    [[nodiscard]] int32_t TakeContentFrom(const IxLayObj &other, int32_t a, int32_t b);

private:
    IIxLayObj *m_impl = nullptr;
};
