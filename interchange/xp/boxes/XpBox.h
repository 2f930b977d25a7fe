// One page item of the XPress-style model: a text box, an image box, a line, a group or a table
// box, with its outline, runaround and clipping geometries, its typed attributes, its member
// boxes, the table of a table box and its slugs (each the written bytes of one stored record, at most one per storage
// type). The ref is a 64-bit number in the UID word and the word after it; it is left out of
// the checksum and of the comparison, so that two copies of one layout compare equal.
#pragma once

#include "base/core/stream/ZTBufPtrArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "interchange/xp/attributes/XpAttributeStorage.h"
#include "interchange/xp/boxes/XpBoxArr.h"
#include "interchange/xp/boxes/XpPathGeometry.h"
#include "interchange/xp/tables/XpTable.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class IxStorageData;
class IxUIDRefList;
class ZTRealPoint;
class ZTRealRect;
class ZTTagReader;
class ZTTagWriter;

class XpBox : public ZTStruct {
public:
    // Content kinds.
    static constexpr uint8_t kContentText = 3;
    static constexpr uint8_t kContentImage = 4;
    // Shapes as MakeShape and SetLine make them.
    static constexpr uint8_t kShapeLine = 1;
    static constexpr uint8_t kShapeRectangle = 5;
    static constexpr uint8_t kShapeOval = 9;
    static constexpr uint8_t kShapeTriangle = 11;
    // Kinds of CollectBoxRefs.
    static constexpr int32_t kAnyBox = -1;
    static constexpr int32_t kTextBox = 1;
    static constexpr int32_t kImageBox = 2;
    static constexpr int32_t kGroupBox = 3;
    static constexpr int32_t kTableBox = 4;

    XpBox();
    // As Assign; a part that could not be copied shows in GetError.
    XpBox(const XpBox &other);
    XpBox &operator=(const XpBox &) = delete;
    ~XpBox() override;

    // Every member, the ref included. A member box or slug that cannot be copied ends the
    // copying of both lists and gives 0x70019; the attributes, geometries and table are still
    // copied, and a part of them that cannot be copied gives 0x70019 too.
    [[nodiscard]] int32_t Assign(const XpBox &other);
    // Everything but the ref: the values, the attributes, the geometries, the table, then each
    // member box and each slug's bytes.
    bool IsEqual(const XpBox &other) const;

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    const IxUIDRef &GetRef() const { return m_ref; }
    void SetRef(const IxUIDRef &ref) { m_ref = ref; }
    double GetAngle() const { return m_angle; }
    void SetAngle(double angle) { m_angle = angle; }
    double GetSkew() const { return m_skew; }
    void SetSkew(double skew) { m_skew = skew; }
    uint8_t GetContent() const { return m_content; }
    void SetContent(uint8_t content) { m_content = content; }
    uint8_t GetShape() const { return m_shape; }
    void SetShape(uint8_t shape) { m_shape = shape; }
    const ZTWString &GetLayer() const { return m_layer; }
    void SetLayer(const ZTWString &layer) { m_layer = layer; }
    int32_t GetOrder() const { return m_order; }
    void SetOrder(int32_t order) { m_order = order; }
    XpAttributeStorage &GetAttributes() { return m_attributes; }
    const XpAttributeStorage &GetAttributes() const { return m_attributes; }
    XpPathGeometry &GetGeometry() { return m_geometry; }
    const XpPathGeometry &GetGeometry() const { return m_geometry; }
    XpPathGeometry &GetRunaroundGeometry() { return m_runaround; }
    const XpPathGeometry &GetRunaroundGeometry() const { return m_runaround; }
    XpPathGeometry &GetClippingGeometry() { return m_clipping; }
    const XpPathGeometry &GetClippingGeometry() const { return m_clipping; }
    XpBoxArr &GetMembers() { return m_members; }
    const XpBoxArr &GetMembers() const { return m_members; }
    const ZTBufPtrArr &GetSlugs() const { return m_slugs; }
    XpTable &GetTable() { return m_table; }
    const XpTable &GetTable() const { return m_table; }

    // Appends a copy of the box as a member: 0x70019 when it cannot be copied whole.
    [[nodiscard]] int32_t AddMember(const XpBox &member);

    bool IsTextBox() const { return m_content == kContentText; }
    bool IsImageBox() const { return m_content == kContentImage; }
    bool IsGroup() const { return m_members.GetCount() > 0; }
    bool HasTable() const { return !m_table.IsEmpty(); }
    bool IsRectangular() const { return m_shape >= 5 && m_shape <= 8; }

    // A new plain box on the rectangle moved to the origin: shape selector 1 a rectangle, 2 an
    // oval on the rectangle's corners, 3 a triangle, else no outline; content selector 1 text,
    // 2 image, else none.
    int32_t MakeShape(const ZTRealRect &rect, int32_t contentSelector, int32_t shapeSelector);
    // A new line box from the origin to end - start.
    int32_t SetLine(const ZTRealPoint &start, const ZTRealPoint &end);

    // Fits the image of an image box and the box to each other (modes 0 to 5); a zero image
    // size takes the box's own. Always 0.
    int32_t FitImage(int32_t mode, double width, double height);
    void GetImageScale(double &x, double &y) const;
    void SetImageScale(double x, double y);
    void GetImageOffset(double &x, double &y) const;
    void SetImageOffset(double x, double y);

    // The union of the members' bounds for a group, else the outline's, turned by the skew and
    // angle about its centre. page (when given) gets GetPage.
    void GetBounds(ZTRealRect &bounds, int32_t *page = nullptr) const;
    // Scales the outline about its top-left corner to the size.
    void Resize(double width, double height);
    // Moves the outline and every member by the offset and adds the page delta to the pages.
    void Move(const ZTRealPoint &offset, int32_t pageDelta);
    // A group's page is the smallest of its members'.
    int32_t GetPage() const;
    // Puts the box and its members at any depth on the page.
    void SetPage(int32_t page);

    int32_t GetDouble(int32_t id, double &value) const { return m_attributes.GetDouble(id, value); }
    int32_t GetName(int32_t id, ZTWString &name) const { return m_attributes.GetName(id, name); }
    int32_t GetIdName(int32_t id, int32_t &number, ZTWString &name) const {
        return m_attributes.GetIdName(id, number, name);
    }
    int32_t GetShort(int32_t id, int16_t &value) const { return m_attributes.GetShort(id, value); }
    int32_t GetChar(int32_t id, uint8_t &value) const { return m_attributes.GetChar(id, value); }

    // The index of the slug of the storage type, -1 when none.
    int32_t FindSlug(int32_t storageType) const;
    // The slug of the data's storage type read into the data; false (data unchanged) when none.
    bool GetSlug(IxStorageData &data) const;
    // Writes the data; a default record removes the slug of its type, else it replaces or
    // appends one. 0, the record's write error, or 0x70019.
    [[nodiscard]] int32_t SetSlug(IxStorageData &data);
    // GetSlug and SetSlug on the box or cell with the ref: this box, a cell of its table, or a
    // member at any depth.
    bool GetSlugOf(const IxUIDRef &ref, IxStorageData &data) const;
    [[nodiscard]] int32_t SetSlugOf(const IxUIDRef &ref, IxStorageData &data, bool &found);
    // The name of the box-name slug; an empty name removes the slug.
    ZTWString GetBoxName() const;
    [[nodiscard]] int32_t SetBoxName(const ZTWString &name);

    // The member with the ref at any depth (depth first, each before its own members), or null.
    XpBox *FindMember(const IxUIDRef &ref);
    // This box when the ref is its own or, for a table box, among its refs; else the first
    // member whose FindOwner succeeds, or null.
    XpBox *FindOwner(const IxUIDRef &ref);
    // Empties the list, then its own ref, the refs of every member in order and those of the
    // table's cells in cell order.
    [[nodiscard]] int32_t CollectRefs(IxUIDRefList &refs) const;
    // Empties the list, then the refs of this box and its members of the kind.
    [[nodiscard]] int32_t CollectBoxRefs(IxUIDRefList &refs, int32_t kind) const;
    // Appends the refs of this box, its table's cells and its members that are in the list.
    [[nodiscard]] int32_t CollectRefsIn(const IxUIDRefList &wanted, IxUIDRefList &refs) const;

    // Takes over the content of a box of the same structure: the table's cell content, with
    // flag 4 the attributes that are no geometry (the picture ones only with flag 2), then the
    // slugs. 0 or the first error (the slugs stay then).
    [[nodiscard]] int32_t MergeFrom(const XpBox &source, int32_t flags);

private:
    int32_t AppendCollectedRefs(IxUIDRefList &refs) const;
    int32_t AppendBoxRefs(IxUIDRefList &refs, int32_t kind) const;
    bool IsOfKind(int32_t kind) const;
    // Scales the outline by the factors about its centre and puts its top-left corner back.
    void ScaleOutline(double sx, double sy);
    int32_t CopySlugs(const XpBox &other);
    void DeleteSlugs();

    IxUIDRef m_ref;
    double m_angle = 0.0;
    double m_skew = 0.0;
    uint8_t m_content = 0;
    uint8_t m_shape = 0;
    int32_t m_page = 0;
    ZTWString m_layer;
    int32_t m_order = 0;
    XpAttributeStorage m_attributes;
    XpPathGeometry m_geometry;
    XpPathGeometry m_runaround;
    XpPathGeometry m_clipping;
    XpBoxArr m_members;
    ZTBufPtrArr m_slugs;
    XpTable m_table;
};
