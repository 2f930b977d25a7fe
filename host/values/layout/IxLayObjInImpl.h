// The host implementation of the framework's layout object: an in-memory copy of a set of page
// items of a document with the stories their text frames show, the object styles they use and,
// when the object sits anchored in text, its anchoring settings. It never calls the host.
//
// Items are found by reference: each top-level item, then its group members depth first.
// Nested items (content pasted into a frame) are never listed. Items and frames added in
// memory get placeholder references (no database, UID counted from 1) unique in this object.
#pragma once

#include "host/values/layout/InAnchoredObjectData.h"
#include "host/values/layout/InObjectStyleArr.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/layout/InPageItemArr.h"
#include "host/values/layout/InStoryArr.h"
#include "host/values/layout/IxLayObjInStruct.h"
#include "ix/objects/IIxLayObj.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxImplFamily.h"
#include "ix/objects/IxInlineObjFactory.h"

#include <cstdint>

class InBoxNameInfoArr;
class InStory;
class IxUIDRefList;

class IxLayObjInImpl : public IIxLayObj {
public:
    IxLayObjInImpl();
    // Copies stop at the first element that cannot be made.
    IxLayObjInImpl(const IxLayObjInImpl &other);
    ~IxLayObjInImpl() override;
    IxLayObjInImpl &operator=(const IxLayObjInImpl &other);
    // Order matters.
    bool operator==(const IxLayObjInImpl &other) const;
    bool operator!=(const IxLayObjInImpl &other) const { return !(*this == other); }

    // A new empty layout object for the handle; null when memory fails.
    static IxLayObjInImpl *New();

    // The inline object's slots.
    int32_t Clear() override;
    bool IsEmpty() const override;
    ZTStruct *GetData() override { return &value; }
    int32_t GetLibType() const override { return IxHostKind::Host; }

    // The layout object's slots.
    // The content copy below.
    int32_t CopyStoriesFrom(const IxLayObj &other, int32_t flags) override;
    // The union of the items on the lowest page; that page.
    void GetBounds(ZTRealRect &bounds, int32_t *pageIndex) override;
    ZTRealPoint &GetOrigin(ZTRealPoint &origin, int32_t *pageIndex) override;
    // Only a single, simple, unrotated and unscaled item is resized.
    void SetSize(double width, double height) override;
    int32_t GetStoryCount() override { return stories.GetCount(); }
    // Graphic leaves with an image slug.
    int32_t CountSluggedItems() override;
    // The host model has no table frames.
    int32_t CountTableFrames() override { return 0; }
    // Each image key of the graphic leaves' image slugs once.
    int32_t CollectSlugIds(ZTKeyArr &ids) override;
    int32_t IsTableStory(int32_t) override { return 0; }
    // Out of range: the handle is left as it is.
    int32_t GetStory(int32_t storyIndex, IxStory &story) override;
    // The thread only; the story's frames stay.
    int32_t SetStory(int32_t storyIndex, const IxStory &story) override;
    // The items that show the story.
    int32_t GetStoryFrames(int32_t storyIndex, IxUIDRefList &frames) override;
    int32_t SetSlugOnStoryFrames(int32_t storyIndex, IxStorageData &data) override;
    // Not in the host model: 0, the table stays as it is.
    int32_t GetTableOfFrame(int32_t, IxTabObj &) override { return 0; }
    int32_t SetTableOfFrame(int32_t, const IxTabObj &) override { return 0; }
    // A box of the host kind holds its page item as its value; boxes of another kind, and
    // references or positions that name no item, change nothing (0).
    int32_t AddFrame(const IxBox &box, const IxStory &story) override;
    int32_t AddBox(const IxBox &box) override;
    // A text frame as large as the table at the top-left of the bounds, with a story that
    // holds the table.
    int32_t AddTableFrame(const IxTabObj &table) override;
    int32_t CountPageItems(int32_t itemKind) override;
    int32_t GetPageItem(const IxUIDRef &item, IxBox &box) override;
    int32_t GetPageItemAt(int32_t index, IxBox &box) override;
    int32_t SetPageItem(const IxUIDRef &item, const IxBox &box) override;
    int32_t SetPageItemAt(int32_t index, const IxBox &box) override;
    int32_t GetPageItemRefs(IxUIDRefList &items, int32_t itemKind) override;
    // 1 when the item has a slug of the data's type, read into it.
    int32_t GetSlug(const IxUIDRef &item, IxStorageData &data) override;
    int32_t SetSlugOnAll(IxStorageData &data) override;
    // Unknown reference: nothing, 0.
    int32_t SetSlug(const IxUIDRef &item, IxStorageData &data) override;
    // The box name; empty when none.
    ZTWString GetName(const IxUIDRef &item) override;
    // Names the item and the other frames of its story.
    int32_t SetName(const IxUIDRef &item, const ZTWString &name) override;
    // Whether the content copy would match, as a code: 0 when it would, 0xA000B when not, or
    // the code of a failed lookup. The second integer is not used.
    int32_t TakeContentFrom(const IxLayObj &other, int32_t flags, int32_t) override;

    // The content of another layout object: stories by position or by box names, then text
    // leaves and other leaves likewise. Nothing is copied unless everything matches; 0xA000B
    // then.
    [[nodiscard]] int32_t CopyContent(const IxLayObjInImpl &source, int32_t flags);
    // Runs the checks of CopyContent: match 1 or 0; 0 or the code of a failed lookup.
    [[nodiscard]] int32_t CanCopyContent(const IxLayObjInImpl &source, int32_t flags, int32_t &match) const;
    // The box names of the kind, each once.
    [[nodiscard]] int32_t GetBoxNames(InBoxNameInfoArr &names, int32_t kind) const;
    // The first item of the kind with the name, and for a text frame the first story it shows
    // (-1 when none).
    [[nodiscard]] int32_t FindByBoxName(const ZTWString &name, IxUIDRef &ref, int32_t &storyIndex, int32_t kind) const;

    // Items by value.
    InPageItem *FindItem(const IxUIDRef &ref) const;
    [[nodiscard]] int32_t GetItemRefs(IxUIDRefList &refs, int32_t kind) const;
    [[nodiscard]] int32_t GetFrameRefs(IxUIDRefList &refs) const;
    IxUIDRef NewItemRef() const;
    IxUIDRef NewFrameRef() const;
    // A copy of the item under a new reference.
    [[nodiscard]] int32_t AddItem(const InPageItem &item);
    // A copy of the item as a text frame of a copy of the story, both with new references.
    [[nodiscard]] int32_t AddItemWithStory(const InPageItem &item, const InStory &story);
    // For each given frame reference found among the items, the reference paired with it.
    [[nodiscard]] int32_t MapFrameRefs(const IxUIDRefList &frames, IxUIDRefList &paired) const;
    // The first story, in order, that the item shows; -1 when none.
    int32_t FindStoryOfItem(const IxUIDRef &ref) const;

    IxLayObjInStruct value;
    InPageItemArr pageItems;
    InStoryArr stories;
    InAnchoredObjectData anchoredData;
    InObjectStyleArr objectStyles;

private:
    int32_t CopyFrom(const IxLayObjInImpl &other);
    // The walk of both operations; with copy unset nothing changes.
    int32_t MatchContent(const IxLayObjInImpl &source, int32_t flags, bool copy, int32_t &match);
    int32_t MatchStories(const IxLayObjInImpl &source, int32_t flags, bool copy, int32_t &match);
    int32_t MatchItems(const IxLayObjInImpl &source, int32_t flags, int32_t kind, bool copy, int32_t &match);
    IxUIDRef NewRefAvoiding(const IxUIDRefList &taken) const;
};

// What start-up gives the inline-object factory for host layout objects (inline kind 1).
IxInlineObjFactory::Routines IxLayObjInImplInlineRoutines();
// What start-up gives the layout-object handle for the host kind.
IxImplFamily<IIxLayObj> IxLayObjInImplFamily();
