// The images assigned to the current element or article: collected from the element, its
// sub-elements, its articles and their tags, filtered by media type, visibility and the hidden
// flag, one thumbnail per distinct image, captioned with where the assignment comes from.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTImageListData.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/artData.h"
#include "datamodel/bozData.h"
#include "datamodel/gozData.h"
#include "datamodel/proData.h"
#include "ix/objects/IxRgbColor.h"

#include <cstdint>
#include <memory>
#include <vector>

class IxImageListItem;

namespace vesk::modPict {

// What the list shows of one image, read from the asset store.
struct AssignedImageFacts {
    ZTWString name;
    // The row's hidden flag; -1 when the row is not at hand.
    int32_t hidden = 0;
    int32_t expired = 0;
    int32_t markColour = static_cast<int32_t>(0x80000000u);
    ZTDatum date;
    ZTWStrArr infoLines;
    ZTBitMapRef thumbnail;
};

// The assignments of one object in collection order, and the element's sub-elements.
struct AssignmentCollection {
    ZTObjArr assignments;
    ZTObjArr subElements;
};

// What a load reads of the session, the managers and the asset store.
class AssignedImagesSource {
public:
    virtual ~AssignedImagesSource() = default;
    virtual bool IsLoggedIn() = 0;
    // Customer edition 13: plain captions, newest first, media types filtered.
    virtual bool IsCustomerEdition() = 0;
    // "VESK" / "Image" "VisibleMediaTypes", empty when not set.
    [[nodiscard]] virtual int32_t ReadVisibleMediaTypes(ZTWString &text) = 0;
    virtual bool HasConnector() = 0;
    [[nodiscard]] virtual int32_t Collect(const proKeyObj &element, const artKeyObj &article,
                                          AssignmentCollection &out) = 0;
    // False when the image's row or its type is not at hand.
    virtual bool GetMediaTypeName(int32_t image, ZTWString &name) = 0;
    [[nodiscard]] virtual int32_t FilterVisible(const ZTKeyArr &keys, ZTKeyArr &permitted) = 0;
    [[nodiscard]] virtual int32_t LoadRows(const ZTKeyArr &keys) = 0;
    virtual bool MaySeeAllImages() = 0;
    [[nodiscard]] virtual int32_t ReadImage(int32_t image, AssignedImageFacts &facts) = 0;
    // The assignment's order number; 0 when the manager does not know it.
    virtual int16_t GetAssignmentNumber(const bozKeyObj &assignment) = 0;
};

class CAssignedImage : public ZTHashObj {
public:
    static constexpr int32_t kNoMark = static_cast<int32_t>(0x80000000u);

    // The thumbnail's reference, as the image handed it out, is taken over.
    CAssignedImage(const bozKeyObj &key, const ZTWString &caption, const ZTBitMapRef &thumbnail);
    CAssignedImage(const gozKeyObj &key, const ZTWString &caption, const ZTBitMapRef &thumbnail);
    CAssignedImage(const CAssignedImage &other);
    ~CAssignedImage() override;
    CAssignedImage &operator=(const CAssignedImage &) = delete;
    void Assign(const CAssignedImage &other);

    int32_t Hash() const override { return GetImageKey(); }
    int32_t GetClassId() const;
    int32_t GetImageKey() const;

    const bozKeyObj *GetImageAssignmentKey() const { return m_isImageAssignment ? &m_imageAssignment : nullptr; }
    const gozKeyObj *GetTagAssignmentKey() const { return m_isImageAssignment ? nullptr : &m_tagAssignment; }
    const ZTWString &GetCaption() const { return m_caption; }
    const ZTWStrArr &GetInfoLines() const { return m_infoLines; }
    [[nodiscard]] int32_t SetInfoLines(const ZTWStrArr &lines);
    ZTBitMapRef GetThumbnail() const { return m_thumbnail; }
    int32_t GetExpired() const { return m_expired; }
    void SetExpired(int32_t expired) { m_expired = expired; }
    int32_t GetMarkMode() const { return m_markMode; }
    IxRgbColor GetMarkColour() const { return m_markColour; }
    // kNoMark: no mark, the colour kept; else mark mode 3 in the packed red, green, blue.
    void SetMarkColour(int32_t packed);
    const ZTDatum &GetDate() const { return m_date; }
    void SetDate(const ZTDatum &date) { m_date = date; }

private:
    int32_t m_isImageAssignment;
    bozKeyObj m_imageAssignment;
    gozKeyObj m_tagAssignment;
    ZTWString m_caption;
    ZTWStrArr m_infoLines;
    ZTBitMapRef m_thumbnail;
    int32_t m_expired = 0;
    int32_t m_markMode = 0;
    IxRgbColor m_markColour{0.0, 0.0, 0.0};
    ZTDatum m_date;
};

// Newest date first.
struct AssignedImageComparator {
    [[nodiscard]] static int32_t Compare(const CAssignedImage &a, const CAssignedImage &b) { return b.GetDate().Compare(a.GetDate()); }
};

class AssignImagesImageListData : public ZTImageListData {
public:
    static constexpr int32_t kElementIcon = 23115;
    static constexpr int32_t kArticleIcon = 23185;
    static constexpr int16_t kInfoLineHeight = 12;
    static constexpr int16_t kElementType = 1;
    static constexpr int16_t kArticleType = 2;

    explicit AssignImagesImageListData(AssignedImagesSource &source);
    ~AssignImagesImageListData() override;

    int32_t GetCount() override { return static_cast<int32_t>(m_shown.size()); }
    int32_t GetKeyAt(int32_t index) override { return index; }
    int32_t GetIndexOf(int32_t key) override { return key; }
    ZTDrawPrimitive *GetItem(int32_t index) override;
    uint16_t GetCellWidth() override { return static_cast<uint16_t>(m_itemWidth); }
    uint16_t GetCellHeight() override { return static_cast<uint16_t>(m_itemHeight); }

    // A failing image leaves the others listed; its code is the result.
    [[nodiscard]] int32_t LoadAssignments(const proKeyObj &element, const artKeyObj &article, int32_t reload,
                                          int32_t showAllTypes);
    void ClearAssignments();
    [[nodiscard]] int32_t GetSelectedImageKeys(ZTKeyArr &out);
    [[nodiscard]] int32_t SelectImages(const ZTKeyArr &keys);
    [[nodiscard]] int32_t GetSelectedAssignments(int16_t type, ZTObjArr &out);
    bozKeyObj GetAssignmentKeyAt(int32_t index, int16_t type) const;
    bool HasElementAssignment(const proKeyObj &element) const;
    bool HasArticleAssignment(const artKeyObj &article) const;
    bool IsAssignedAs(const ZTKeyArr &images, int16_t type) const;
    [[nodiscard]] int32_t GetShownImageKeys(ZTKeyArr &out) const { return out.CopyFrom(m_shownImageKeys); }

    void SetItemWidth(int16_t width) { m_itemWidth = width; }
    void SetItemHeight(int16_t height) { m_itemHeight = height; }
    int16_t GetItemWidth() const { return m_itemWidth; }
    int16_t GetItemHeight() const { return m_itemHeight; }
    static int16_t GetInfoLineHeight() { return kInfoLineHeight; }

    const CAssignedImage *GetImageAt(int32_t index) const;
    int32_t IsCustomerEdition() const { return m_customer; }
    const proKeyObj &GetElementKey() const { return m_element; }
    const artKeyObj &GetArticleKey() const { return m_article; }

private:
    ZTWString CaptionOf(const ZTObject &assignment, const ZTWString &name, const ZTObjArr &subElements);
    void EmptyShown();

    AssignedImagesSource &m_source;
    proKeyObj m_element;
    artKeyObj m_article;
    ZTObjArr m_collected;
    ZTObjArr m_shownAssignments;
    ZTKeyArr m_shownImageKeys;
    // Parallel to the shown assignments.
    std::vector<std::unique_ptr<CAssignedImage>> m_shown;
    std::unique_ptr<IxImageListItem> m_item;
    int16_t m_itemWidth = 100;
    int16_t m_itemHeight = 100;
    int32_t m_customer = 0;
};

// The cell of a thumbnail of the given size with its information lines under it.
struct AssignedCellSize {
    int16_t width;
    int16_t height;
};
AssignedCellSize AssignedThumbCell(int32_t size, int32_t infoLines);

} // namespace vesk::modPict
