// One page item of a layout object: a frame, a shape, a group with its members or a frame with
// page items pasted inside it, with its geometry, attributes, text-frame options, image, text
// on path, text wrap, layer, page, object style, content type and the plug-in's slugs.
//
// References are only unique within one layout object; the host side keeps the host's UIDs
// there. The placed reference is what the host side last made from this value and is neither
// streamed nor compared.
#pragma once

#include "base/core/stream/ZTBufPtrArr2.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "host/values/graphics/InImageItem.h"
#include "host/values/graphics/InPathArr.h"
#include "host/values/graphics/InPathGeometry.h"
#include "host/values/graphics/InXPGraphicAttribute.h"
#include "host/values/layout/InPageItemArr.h"
#include "host/values/layout/InStandOff.h"
#include "host/values/layout/InTextFrame.h"
#include "host/values/layout/InTextOnPath.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class InBoxNameInfoArr;
class IxStorageData;
class IxUIDRefList;
class ZTBuffer;
class ZTTagReader;
class ZTTagWriter;

class InPageItem : public ZTStruct {
public:
    // Content-copy bits.
    static constexpr int32_t kCopyText = 0x1;
    static constexpr int32_t kCopyImage = 0x2;
    static constexpr int32_t kCopyAttributes = 0x4;
    // Kinds of CollectRefs.
    static constexpr int32_t kAllItems = -1;
    static constexpr int32_t kTextLeaves = 1;
    static constexpr int32_t kOtherLeaves = 2;
    static constexpr int32_t kGroups = 3;

    InPageItem();
    InPageItem(const InPageItem &other);
    ~InPageItem() override;
    // Copies stop at the first element that cannot be made.
    InPageItem &operator=(const InPageItem &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Neither reference.
    bool operator==(const InPageItem &other) const;
    bool operator!=(const InPageItem &other) const { return !(*this == other); }

    // The content of a matching item of another layout object; this item keeps its geometry,
    // page, layer, members, nested items, text wrap and references.
    [[nodiscard]] int32_t CopyContent(const InPageItem &source, int32_t flags);

    bool IsTextFrame() const;
    bool IsGraphicFrame() const;
    bool IsGroup() const { return members.GetCount() > 0; }
    // 2 image, 3 group, 1 text frame, 0 anything else.
    int32_t GetContentKind() const;

    // The member with the reference, depth first through the members only; null when none.
    InPageItem *FindMember(const IxUIDRef &ref) const;
    // The list is emptied first, here and in the other collectors.
    [[nodiscard]] int32_t CollectRefs(IxUIDRefList &list, int32_t kind) const;
    [[nodiscard]] int32_t CollectRefsOfStory(const IxUIDRefList &frames, IxUIDRefList &list) const;
    [[nodiscard]] int32_t CollectFrameRefs(IxUIDRefList &list) const;
    [[nodiscard]] int32_t CollectFramePairs(const IxUIDRefList &frames, IxUIDRefList &frameList,
                                            IxUIDRefList &secondList) const;
    // The named items of the kind in this item's subtree, with their references.
    [[nodiscard]] int32_t GetBoxNames(InBoxNameInfoArr &entries, int32_t kind) const;

    // Paths in the item's own coordinates (appended).
    [[nodiscard]] int32_t GetPaths(InPathArr &paths) const;
    [[nodiscard]] int32_t GetPathBounds(ZTRealRect &bounds) const;
    [[nodiscard]] int32_t GetBounds(ZTRealRect &bounds, bool exact) const;
    [[nodiscard]] int32_t GetCorners(ZTRealPoint &topLeft, ZTRealPoint &topRight, ZTRealPoint &bottomRight,
                                     ZTRealPoint &bottomLeft, bool exact) const;
    // Scales and moves the paths so that the bounds get the size and keep their top-left
    // corner. Bounds without width or height leave the item as it is.
    [[nodiscard]] int32_t ResizeTo(double width, double height);
    void MoveBy(const ZTRealPoint &offset, int32_t pageOffset);
    int32_t GetPage() const;
    void SetPage(int32_t newPage);
    ZTWString GetLayerName() const;

    // Slugs: one buffer per storage type.
    int32_t FindSlug(int32_t storageType) const;
    bool GetSlug(IxStorageData &data) const;
    // An empty data value removes the slug of its type; any other replaces it or is appended.
    [[nodiscard]] int32_t SetSlug(IxStorageData &data);
    int32_t GetSlugCount() const { return slugs.GetCount(); }
    // Null outside the list.
    ZTBuffer *GetSlugAt(int32_t index) const;
    // Appended without any check; taken on success only.
    [[nodiscard]] int32_t AddSlugBuffer(ZTBuffer *buffer);
    ZTWString GetBoxName() const;
    [[nodiscard]] int32_t SetBoxName(const ZTWString &name);

    IxUIDRef ref;
    IxUIDRef placedRef;
    InGraphicAttribute attributes;
    InXPGraphicAttribute transparencyAttributes;
    InTextFrame textFrame;
    InImageItem imageItem;
    InPathGeometry geometry;
    InTextOnPath textOnPath;
    InStandOff standOff;
    InPageItemArr members;
    int32_t page = 0;
    ZTWString layer;
    ZTBufPtrArr2 slugs;
    InPageItemArr nestedItems;
    ZTWString objectStyleName;
    // -1 not known, 1 graphic frame, 2 text frame.
    int16_t contentType = -1;

private:
    int32_t CopyFrom(const InPageItem &other);
    int32_t AppendRefsOfStory(const IxUIDRefList &frames, IxUIDRefList &list) const;
    int32_t AppendFrameRefs(IxUIDRefList &list) const;
    int32_t AppendFramePairs(const IxUIDRefList &frames, IxUIDRefList &frameList, IxUIDRefList &secondList) const;
    int32_t AppendRefs(IxUIDRefList &list, int32_t kind) const;
};
