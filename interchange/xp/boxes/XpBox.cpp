/*
 * Models one page item as a tree: a box has an outline, attributes, perhaps a table, member boxes,
 * and slugs, which are storage records kept as raw bytes. Copying, comparing, reading and writing
 * run through all these parts and recurse into the members. The outline is stored without angle
 * and skew, which are applied only when GetBounds works out the extent. Searches by ref start at
 * the box itself or its members and go down the tree, with table cells answered by the table.
 * MakeShape and SetLine begin by clearing the box, so everything else must be set after them.
 */
#include "interchange/xp/boxes/XpBox.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/attributes/XpAttributeIds.h"
#include "interchange/xp/records/XpMatrix.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxStorageData.h"
#include "platform/sys/Memory.h"

#include <algorithm>
#include <cmath>

namespace {

// These numbers are the stored format, so an existing one must keep its value. Tag 2 is only read,
// as a 32-bit ref; writing uses tag 18 with 64 bits.
enum : uint16_t {
    kTagRefOld = 2,
    kTagAngle = 3,
    kTagSkew = 4,
    kTagContent = 5,
    kTagShape = 6,
    kTagPage = 7,
    kTagLayer = 8,
    kTagOrder = 9,
    kTagAttributes = 10,
    kTagGeometry = 11,
    kTagRunaround = 12,
    kTagClipping = 13,
    kTagTable = 14,
    kTagMember = 15,
    kTagSlugSize = 16,
    kTagSlug = 17,
    kTagRef = 18,
};

// The box ids a content merge never takes: the geometry-related ones (runaround, flips, origin,
// the insets up to 1011, image scale and offset) and a few of the box's own settings.
constexpr int32_t kXpBoxMergeExcluded[] = {
    1,    3,    4,    7,    10,   11,   12,   26,   27,   28,   29,   30,   31,   32,   33,   34,   35,
    36,   37,   38,   39,   40,   41,   43,   44,   45,   46,   47,   48,   49,   50,   51,   52,   54,
    55,   56,   62,   63,   64,   65,   66,   67,   68,   69,   70,   71,   72,   1001, 1002, 1003, 1004,
    1005, 1006, 1007, 1008, 1009, 1010, 1011, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010,
    2011, 2015, 2016, 2017, 2018, 2019, 2020, 2021, 2022, 2023, 2024, 2025, 2026, 2027, 2028, 2029, 2030,
    2031, 2032, 2033, 2034, 2035, 2036, 2037, 2038, 2039, 2040, 2041, 2042, 2043, 0};
// The closing 0 ends the list for the merge, so a new id goes in before it and the 98 here rises
// with it.
static_assert(sizeof(kXpBoxMergeExcluded) / sizeof(kXpBoxMergeExcluded[0]) == 98 + 1);

constexpr double kXpBoxPi = 3.141592653589793;

double XpBoxRadians(double degrees) {
    return degrees / 180.0 * kXpBoxPi;
}

// The storage type of a slug's bytes, -1 when they hold no record.
int32_t XpBoxSlugType(const ZTBuffer &slug) {
    // A generic storage object parses a copy of the bytes just to learn their type, so a search by
    // type parses every slug it passes.
    IxStorageData data(0);
    data.GetBuffer().Assign(slug);
    return data.Read() == 0 ? data.GetType() : -1;
}

} // namespace

XpBox::XpBox() = default;

// A constructor cannot return a code, so a copy that failed or came out incomplete shows only in
// m_error.
XpBox::XpBox(const XpBox &other) : ZTStruct() {
    m_error = Assign(other);
}

XpBox::~XpBox() {
    DeleteSlugs();
}

// Copies straight into this box, so after a non-zero return it holds a partial copy. A part that
// fails does not stop the attributes, paths and table from being tried, and the first error found
// is the one returned.
int32_t XpBox::Assign(const XpBox &other) {
    if (&other == this)
        return 0;
    m_ref = other.m_ref;
    m_angle = other.m_angle;
    m_skew = other.m_skew;
    m_content = other.m_content;
    m_shape = other.m_shape;
    m_page = other.m_page;
    m_layer = other.m_layer;
    m_order = other.m_order;
    int32_t rc = 0;
    // The parts below leave out what they cannot copy; a copy that differs from its source is
    // reported, so no caller stores a box that silently lost content.
    m_attributes.Assign(other.m_attributes);
    if (m_attributes.GetList().GetCount() != other.m_attributes.GetList().GetCount())
        rc = ZTErr::ALLOCERR;
    m_geometry.Assign(other.m_geometry);
    m_runaround.Assign(other.m_runaround);
    m_clipping.Assign(other.m_clipping);
    if (!m_geometry.IsEqual(other.m_geometry) || !m_runaround.IsEqual(other.m_runaround) ||
        !m_clipping.IsEqual(other.m_clipping))
        rc = ZTErr::ALLOCERR;
    if (const int32_t table = m_table.Assign(other.m_table); table != 0 && rc == 0)
        rc = table;

    m_members.SetSize(0);
    DeleteSlugs();
    int32_t lists = 0;
    // The first member that fails ends the loop, and the slugs are then not copied either.
    for (int32_t i = 0; lists == 0 && i < other.m_members.GetCount(); ++i)
        lists = AddMember(*other.m_members.GetItem(i));
    if (lists == 0)
        lists = CopySlugs(other);
    return rc != 0 ? rc : lists;
}

// Appends a deep copy; the caller keeps its own box. The copy is filled before it is added, and it
// belongs to m_members only once Add has succeeded, so either failure frees it here.
int32_t XpBox::AddMember(const XpBox &member) {
    XpBox *copy = psys::New<XpBox>();
    if (!copy)
        return ZTErr::ALLOCERR;
    int32_t rc = copy->Assign(member);
    if (rc == 0)
        rc = m_members.Add(copy);
    if (rc != 0)
        psys::Delete(copy);
    return rc;
}

// The own slugs go first, so other must be a different box: with itself there would be nothing
// left to copy. A failure midway leaves the slugs copied so far.
int32_t XpBox::CopySlugs(const XpBox &other) {
    DeleteSlugs();
    for (int32_t i = 0; i < other.m_slugs.GetCount(); ++i) {
        ZTBuffer *copy = psys::New<ZTBuffer>(*other.m_slugs.At(i));
        if (!copy)
            return ZTErr::ALLOCERR;
        if (const int32_t rc = m_slugs.Add(copy)) {
            psys::Delete(copy);
            return rc;
        }
    }
    return 0;
}

// The array holds bare pointers and does not free them, so the buffers must be deleted before
// SetSize drops the pointers.
void XpBox::DeleteSlugs() {
    for (int32_t i = 0; i < m_slugs.GetCount(); ++i)
        psys::Delete(m_slugs.At(i));
    m_slugs.SetSize(0);
}

// The ref is left out on purpose of comparison by content: two boxes that differ only in m_ref are
// equal. The counts are compared first, so the loops below can index both lists with the same i.
bool XpBox::IsEqual(const XpBox &other) const {
    if (m_angle != other.m_angle || m_skew != other.m_skew || m_content != other.m_content ||
        m_shape != other.m_shape || m_page != other.m_page || m_layer.Compare(other.m_layer) != 0 ||
        m_order != other.m_order || m_members.GetCount() != other.m_members.GetCount() ||
        m_slugs.GetCount() != other.m_slugs.GetCount())
        return false;
    if (!m_attributes.IsEqual(other.m_attributes) || !m_geometry.IsEqual(other.m_geometry) ||
        !m_runaround.IsEqual(other.m_runaround) || !m_clipping.IsEqual(other.m_clipping) ||
        !m_table.IsEqual(other.m_table))
        return false;
    for (int32_t i = 0; i < m_members.GetCount(); ++i) {
        if (!m_members.GetItem(i)->IsEqual(*other.m_members.GetItem(i)))
            return false;
    }
    for (int32_t i = 0; i < m_slugs.GetCount(); ++i) {
        if (m_slugs.At(i)->Compare(*other.m_slugs.At(i)) != 0)
            return false;
    }
    return true;
}

int32_t XpBox::Clear() {
    m_ref = IxUIDRef();
    m_angle = 0.0;
    m_skew = 0.0;
    m_content = 0;
    m_shape = 0;
    m_page = 0;
    m_layer = ZTWString();
    m_order = 0;
    m_attributes.Clear();
    m_geometry.Clear();
    m_runaround.Clear();
    m_clipping.Clear();
    m_members.SetSize(0);
    DeleteSlugs();
    m_table.Clear();
    return m_error = 0;
}

bool XpBox::IsEmpty() const {
    // Compares with a default box. As IsEqual ignores the ref, a box that has nothing but a ref
    // still counts as empty.
    return IsEqual(XpBox());
}

int32_t XpBox::ReadValues(ZTTagReader &reader) {
    // Lives outside the lambda so that the size from tag 16 is still there when tag 17 arrives. It
    // is not reset after a slug, so each slug needs its own size in front.
    int32_t slugSize = 0;
    return XpRecordReader::ReadMembers(*this, reader, [&](int16_t tag) -> int32_t {
        int32_t rc = 0;
        switch (tag) {
        case kTagRef: {
            // Only the id is stored, so the first part of the ref always comes back as 0.
            int64_t number = 0;
            rc = reader.ReadInt64(number);
            m_ref = IxUIDRef(0, number);
            return rc;
        }
        case kTagRefOld: {
            int32_t number = 0;
            rc = reader.ReadLong(number);
            m_ref = IxUIDRef(0, static_cast<int64_t>(number));
            return rc;
        }
        case kTagAngle:
            return reader.ReadDouble(m_angle);
        case kTagSkew:
            return reader.ReadDouble(m_skew);
        case kTagContent:
            return reader.ReadByteValue(m_content);
        case kTagShape:
            return reader.ReadByteValue(m_shape);
        case kTagPage:
            return reader.ReadLong(m_page);
        case kTagLayer:
            return reader.ReadWString(m_layer);
        case kTagOrder:
            return reader.ReadLong(m_order);
        case kTagAttributes:
            return reader.ReadStruct(m_attributes);
        case kTagGeometry:
            return reader.ReadStruct(m_geometry);
        case kTagRunaround:
            return reader.ReadStruct(m_runaround);
        case kTagClipping:
            return reader.ReadStruct(m_clipping);
        case kTagTable:
            return reader.ReadStruct(m_table);
        case kTagMember:
            // Each member is a whole box again, so nested groups are read by recursion through
            // this same method.
            return XpRecordReader::ReadItem<XpBox>(reader, m_members);
        case kTagSlugSize:
            return reader.ReadLong(slugSize);
        case kTagSlug: {
            // The size comes from the data: it must not make us allocate more than the value holds.
            // Without a size before it the slug is read as an empty one.
            if (slugSize < 0 || static_cast<uint32_t>(slugSize) > reader.GetBinaryLength()) {
                ZTDiscard(reader.SkipValue(),
                          "the error returned already ends the read; the skip only keeps the reader in step");
                return ZTErr::SQL_BLSTRUCT;
            }
            ZTBuffer *slug = psys::New<ZTBuffer>();
            if (!slug) {
                ZTDiscard(reader.SkipValue(),
                          "the error returned already ends the read; the skip only keeps the reader in step");
                return ZTErr::ALLOCERR;
            }
            // From here the list owns the slug, which is why the error returns further down do not
            // delete it. A slug that fails later stays in the list until the slugs are cleared.
            rc = m_slugs.Add(slug);
            if (rc != 0) {
                psys::Delete(slug);
                ZTDiscard(reader.SkipValue(),
                          "the error returned already ends the read; the skip only keeps the reader in step");
                return rc;
            }
            rc = slug->SetSize(slugSize);
            if (rc != 0) {
                ZTDiscard(reader.SkipValue(),
                          "the error returned already ends the read; the skip only keeps the reader in step");
                return rc;
            }
            // A read of no bytes would take the value's whole length; an empty slug holds none.
            if (slugSize == 0)
                return reader.SkipValue();
            return reader.ReadBytes(slug->GetData(), static_cast<uint32_t>(slugSize));
        }
        default:
            return XpRecordReader::kUnknownTag;
        }
    });
}

int32_t XpBox::WriteValues(ZTTagWriter &writer) {
    XpRecordWriter out(writer);
    out.IdInt64(kTagRef, m_ref.GetId());
    out.Double(kTagAngle, m_angle);
    out.Double(kTagSkew, m_skew);
    out.Byte(kTagContent, m_content);
    out.Byte(kTagShape, m_shape);
    out.Long(kTagPage, m_page);
    out.WString(kTagLayer, m_layer, m_layer.GetLength() > 0);
    out.Long(kTagOrder, m_order);
    out.Struct(kTagAttributes, m_attributes, !m_attributes.IsEmpty());
    out.Struct(kTagGeometry, m_geometry, !m_geometry.IsEmpty());
    out.Struct(kTagRunaround, m_runaround, !m_runaround.IsEmpty());
    out.Struct(kTagClipping, m_clipping, !m_clipping.IsEmpty());
    out.Struct(kTagTable, m_table, !m_table.IsEmpty());
    for (int32_t i = 0; i < m_members.GetCount(); ++i)
        out.Struct(kTagMember, *m_members.GetItem(i));
    // The size must go out before the bytes, because ReadValues allocates by it when it meets the
    // slug. An empty slug passes false for both.
    for (int32_t i = 0; i < m_slugs.GetCount(); ++i) {
        const ZTBuffer &slug = *m_slugs.At(i);
        const bool any = slug.GetSize() > 0;
        out.Long(kTagSlugSize, slug.GetSize(), any);
        out.Bytes(kTagSlug, slug.GetData(), static_cast<uint32_t>(slug.GetSize()), any);
    }
    return out.Finish(*this);
}

// Only the size of rect is used: a rect from (10, 20) to (110, 70) gives an outline 100 wide and
// 50 high at the origin, and the caller has to move it into place. Clear also drops the ref, page
// and attributes.
int32_t XpBox::MakeShape(const ZTRealRect &rect, int32_t contentSelector, int32_t shapeSelector) {
    Clear();
    const double width = rect.right - rect.left;
    const double height = rect.bottom - rect.top;
    const ZTRealRect placed(0.0, 0.0, width, height);
    int32_t rc = 0;
    switch (shapeSelector) {
    case 1:
        rc = XpPathGeometry::MakeRectangle(m_geometry, placed);
        m_shape = kShapeRectangle;
        break;
    case 2:
        // An oval keeps its enclosing rectangle as outline; m_shape alone tells it from case 1.
        rc = XpPathGeometry::MakeRectangle(m_geometry, placed);
        m_shape = kShapeOval;
        break;
    case 3:
        // The apex sits in the middle of the top edge: for 100 by 50 the corners are (50, 0),
        // (100, 50) and (0, 50).
        rc = XpPathGeometry::MakeTriangle(m_geometry, ZTRealPoint(width / 2.0, 0.0), ZTRealPoint(width, height),
                                          ZTRealPoint(0.0, height));
        m_shape = kShapeTriangle;
        break;
    // Any other selector leaves the outline empty and still returns 0.
    default:
        m_shape = 0;
        break;
    }
    m_content = contentSelector == 1 ? kContentText : (contentSelector == 2 ? kContentImage : 0);
    return rc;
}

int32_t XpBox::SetLine(const ZTRealPoint &start, const ZTRealPoint &end) {
    Clear();
    m_shape = kShapeLine;
    // The line is stored relative to its start: (10, 10) to (40, 50) becomes (0, 0) to (30, 40),
    // and the start position is not kept.
    return XpPathGeometry::MakeLine(m_geometry, ZTRealPoint(0.0, 0.0), end - start);
}

void XpBox::GetImageScale(double &x, double &y) const {
    ZTDiscard(m_attributes.GetDouble(XpBoxAttr::Picxscale, x), "a missing attribute leaves the caller's value");
    ZTDiscard(m_attributes.GetDouble(XpBoxAttr::Picyscale, y), "a missing attribute leaves the caller's value");
}

void XpBox::SetImageScale(double x, double y) {
    ZTDiscard(m_attributes.SetDouble(XpBoxAttr::Picxscale, x),
              "a void setter: a set that cannot allocate keeps the old value");
    ZTDiscard(m_attributes.SetDouble(XpBoxAttr::Picyscale, y),
              "a void setter: a set that cannot allocate keeps the old value");
}

void XpBox::GetImageOffset(double &x, double &y) const {
    ZTDiscard(m_attributes.GetDouble(XpBoxAttr::Picxscroll, x), "a missing attribute leaves the caller's value");
    ZTDiscard(m_attributes.GetDouble(XpBoxAttr::Picyscroll, y), "a missing attribute leaves the caller's value");
}

void XpBox::SetImageOffset(double x, double y) {
    ZTDiscard(m_attributes.SetDouble(XpBoxAttr::Picxscroll, x),
              "a void setter: a set that cannot allocate keeps the old value");
    ZTDiscard(m_attributes.SetDouble(XpBoxAttr::Picyscroll, y),
              "a void setter: a set that cannot allocate keeps the old value");
}

// Width and height are the image's size. Mode 0 fits the box to the image, 1 and 2 scale the image
// to the box, 3 centres it unscaled, 4 resets scale and offset, and 5 scales and centres. A box
// without image content, or another mode, changes nothing and returns 0.
int32_t XpBox::FitImage(int32_t mode, double width, double height) {
    if (m_content != kContentImage)
        return 0;
    // With no size given the box's own extent stands in. For a turned box that is the turned
    // extent, while bw and bh below come from the unturned outline.
    if (width == 0.0 && height == 0.0) {
        ZTRealRect own;
        GetBounds(own);
        if (own.Width() > 0.0 && own.Height() > 0.0) {
            width = own.Width();
            height = own.Height();
        }
    }
    ZTRealRect outline;
    m_geometry.GetBounds(outline);
    const double bw = outline.Width();
    const double bh = outline.Height();
    // A step that divides by an empty extent would store infinite scales: it is left out.
    const bool byImage = width > 0.0 && height > 0.0;
    const bool byBox = bw > 0.0 && bh > 0.0;
    switch (mode) {
    case 0:
        // byBox is tested first, so the divisions do not run on an empty outline. A 200 by 100
        // image in a 100 by 100 outline gives the factors 2 and 1.
        if (byBox && (width / bw != 1.0 || height / bh != 1.0))
            ScaleOutline(width / bw, height / bh);
        SetImageScale(1.0, 1.0);
        SetImageOffset(0.0, 0.0);
        break;
    case 1:
    case 2: {
        if (!byImage)
            return 0;
        // The smaller ratio shows the whole image, the larger one covers the whole box. For a 200
        // by 100 outline and a 100 by 100 image the ratios are 1 and 2, so mode 1 takes 1 and mode
        // 2 takes 2.
        const double s = mode == 1 ? std::min(bh / height, bw / width) : std::max(bh / height, bw / width);
        SetImageScale(s, s);
        SetImageOffset(0.0, 0.0);
        break;
    }
    case 3:
        SetImageScale(1.0, 1.0);
        // Half the spare room on each axis, negative where the image is larger: a 300 by 50 image
        // in a 200 by 100 outline gets (-50, 25).
        SetImageOffset((bw - width) / 2.0, (bh - height) / 2.0);
        break;
    case 4:
        SetImageScale(1.0, 1.0);
        SetImageOffset(0.0, 0.0);
        break;
    case 5: {
        if (!byImage)
            return 0;
        const double s = std::min(bh / height, bw / width);
        SetImageScale(s, s);
        // Centring uses the scaled size. A 400 by 100 image in a 200 by 100 outline gets s = 0.5,
        // so it measures 200 by 50 and the offset is (0, 25).
        SetImageOffset((bw - width * s) / 2.0, (bh - height * s) / 2.0);
        break;
    }
    default:
        break;
    }
    return 0;
}

// Scales about the centre, then shifts the result so that the left and top edges stay where they
// were. With left 10, right 110 and sx 2 the centre is 60, the scaled edges are -40 and 160, and
// the move by 50 gives 10 and 210. Only the outline changes; runaround, clipping and members are
// left alone.
void XpBox::ScaleOutline(double sx, double sy) {
    ZTRealRect before;
    m_geometry.GetBounds(before);
    const double cx = (before.left + before.right) / 2.0;
    const double cy = (before.top + before.bottom) / 2.0;
    m_geometry.Transform(XpMatrix(sx, 0.0, 0.0, sy, cx - sx * cx, cy - sy * cy));
    ZTRealRect after;
    m_geometry.GetBounds(after);
    m_geometry.Move(before.left - after.left, before.top - after.top);
}

// A group's extent is the union of its members' extents; its own outline, angle and skew play no
// part.
void XpBox::GetBounds(ZTRealRect &bounds, int32_t *page) const {
    if (page)
        *page = GetPage();
    if (IsGroup()) {
        for (int32_t i = 0; i < m_members.GetCount(); ++i) {
            ZTRealRect one;
            m_members.GetItem(i)->GetBounds(one);
            // The first member replaces whatever the caller passed in, so an old rectangle cannot
            // widen the union.
            if (i == 0)
                bounds = one;
            else
                bounds.Union(one);
        }
        return;
    }
    m_geometry.GetBounds(bounds);
    if (m_angle == 0.0 && m_skew == 0.0)
        return;
    const double cx = (bounds.left + bounds.right) / 2.0;
    const double cy = (bounds.top + bounds.bottom) / 2.0;
    // Works on a copy, since the stored outline must stay unturned.
    XpPathGeometry turned(m_geometry);
    // Skew and rotation act about the origin, so the centre is moved there first and back at the
    // end. Skew comes before rotation; swapping them gives another shape. A 100 by 50 outline at
    // the origin with angle 90 ends up with x from 25 to 75 and y from -25 to 75.
    turned.Transform(XpMatrix(1.0, 0.0, 0.0, 1.0, -cx, -cy));
    if (m_skew != 0.0)
        turned.Transform(XpMatrix(1.0, 0.0, std::tan(XpBoxRadians(m_skew)), 1.0, 0.0, 0.0));
    if (m_angle != 0.0) {
        const double a = XpBoxRadians(m_angle);
        turned.Transform(XpMatrix(std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 0.0, 0.0));
    }
    turned.Transform(XpMatrix(1.0, 0.0, 0.0, 1.0, cx, cy));
    turned.GetBounds(bounds);
}

// The size meant is that of the outline before angle and skew. The top left corner stays, as
// ScaleOutline sees to it, and members are not resized.
void XpBox::Resize(double width, double height) {
    ZTRealRect outline;
    m_geometry.GetBounds(outline);
    const double bw = outline.Width();
    const double bh = outline.Height();
    // An outline without extent has no factor to scale by.
    if (bw <= 0.0 || bh <= 0.0)
        return;
    if (width / bw == 1.0 && height / bh == 1.0)
        return;
    ScaleOutline(width / bw, height / bh);
}

// Members get the same offset and page step, so a group keeps its layout. A zero offset leaves the
// outline untouched, but the page step still applies.
void XpBox::Move(const ZTRealPoint &offset, int32_t pageDelta) {
    if (!offset.IsZero())
        m_geometry.Transform(XpMatrix(1.0, 0.0, 0.0, 1.0, offset.x, offset.y));
    for (int32_t i = 0; i < m_members.GetCount(); ++i)
        m_members.GetItem(i)->Move(offset, pageDelta);
    m_page += pageDelta;
}

// A group reports the lowest page among its members, not its own m_page: members on 3, 2 and 5
// give 2. It needs at least one member, as member 0 is the starting value.
int32_t XpBox::GetPage() const {
    if (!IsGroup())
        return m_page;
    int32_t page = m_members.GetItem(0)->GetPage();
    for (int32_t i = 1; i < m_members.GetCount(); ++i)
        page = std::min(page, m_members.GetItem(i)->GetPage());
    return page;
}

// Puts all members on one page. To keep a group spread over pages use Move: members on 2 and 3
// both land on 5 with SetPage(5), but on 5 and 6 with a page step of 3.
void XpBox::SetPage(int32_t page) {
    m_page = page;
    for (int32_t i = 0; i < m_members.GetCount(); ++i)
        m_members.GetItem(i)->SetPage(page);
}

// Returns the first match. Bytes that hold no record have type -1 and so match no other type.
int32_t XpBox::FindSlug(int32_t storageType) const {
    for (int32_t i = 0; i < m_slugs.GetCount(); ++i) {
        if (XpBoxSlugType(*m_slugs.At(i)) == storageType)
            return i;
    }
    return -1;
}

// The type of data selects the slug. When there is none, data stays as it was; when there is one
// the result is true even if its bytes could not be read.
bool XpBox::GetSlug(IxStorageData &data) const {
    const int32_t index = FindSlug(data.GetType());
    if (index < 0)
        return false;
    data.GetBuffer().Assign(*m_slugs.At(index));
    ZTDiscard(data.Read(), "a slug its class cannot read keeps its members; its bytes are what travels");
    return true;
}

// Write comes first because it is the buffer, not the members of data, that gets stored. A default
// value removes the slug, so a missing slug stands for the default. An existing slug is
// overwritten in its place, which keeps the order IsEqual depends on.
int32_t XpBox::SetSlug(IxStorageData &data) {
    if (const int32_t rc = data.Write())
        return rc;
    const int32_t index = FindSlug(data.GetType());
    if (data.IsDefault()) {
        if (index >= 0)
            psys::Delete(static_cast<ZTBuffer *>(m_slugs.RemoveAt(index)));
        return 0;
    }
    if (index >= 0) {
        m_slugs.At(index)->Assign(data.GetBuffer());
        return 0;
    }
    ZTBuffer *slug = psys::New<ZTBuffer>(data.GetBuffer());
    if (!slug)
        return ZTErr::ALLOCERR;
    const int32_t rc = m_slugs.Add(slug);
    if (rc != 0)
        psys::Delete(slug);
    return rc;
}

// When the ref is this box's own, the search ends here even if the box has no such slug.
bool XpBox::GetSlugOf(const IxUIDRef &ref, IxStorageData &data) const {
    if (ref == m_ref)
        return GetSlug(data);
    if (HasTable() && m_table.GetCellSlug(ref, data))
        return true;
    for (int32_t i = 0; i < m_members.GetCount(); ++i) {
        if (m_members.GetItem(i)->GetSlugOf(ref, data))
            return true;
    }
    return false;
}

// A return of 0 with found false means that neither this box, its cells nor its members have the
// ref; an error may come with found either way.
int32_t XpBox::SetSlugOf(const IxUIDRef &ref, IxStorageData &data, bool &found) {
    found = false;
    if (ref == m_ref) {
        found = true;
        return SetSlug(data);
    }
    if (HasTable()) {
        int32_t inCell = 0;
        const int32_t rc = m_table.SetCellSlug(ref, data, inCell);
        found = inCell != 0;
        if (rc != 0 || found)
            return rc;
    }
    for (int32_t i = 0; i < m_members.GetCount(); ++i) {
        const int32_t rc = m_members.GetItem(i)->SetSlugOf(ref, data, found);
        if (rc != 0 || found)
            return rc;
    }
    return 0;
}

ZTWString XpBox::GetBoxName() const {
    IxBoxNameSlug slug;
    return GetSlug(slug) ? slug.GetName() : ZTWString();
}

// Loads the present slug first, so that whatever else it holds survives the new name. If the
// result is a default slug, SetSlug removes it.
int32_t XpBox::SetBoxName(const ZTWString &name) {
    IxBoxNameSlug slug;
    (void)GetSlug(slug);
    slug.SetName(name);
    return SetSlug(slug);
}

// Searches depth first below this box and does not test its own ref. The box returned still
// belongs to its parent's list.
XpBox *XpBox::FindMember(const IxUIDRef &ref) {
    for (int32_t i = 0; i < m_members.GetCount(); ++i) {
        XpBox *member = m_members.GetItem(i);
        if (member->m_ref == ref)
            return member;
        if (XpBox *deeper = member->FindMember(ref))
            return deeper;
    }
    return nullptr;
}

XpBox *XpBox::FindOwner(const IxUIDRef &ref) {
    if (ref == m_ref)
        return this;
    if (HasTable()) {
        IxUIDRefList refs;
        if (CollectRefs(refs) == 0 && refs.Find(ref) >= 0)
            return this;
    }
    for (int32_t i = 0; i < m_members.GetCount(); ++i) {
        if (XpBox *owner = m_members.GetItem(i)->FindOwner(ref))
            return owner;
    }
    return nullptr;
}

// The reset is kept apart from the recursive part, which would otherwise wipe the refs already
// gathered at each member.
int32_t XpBox::CollectRefs(IxUIDRefList &refs) const {
    refs.SetSize(0);
    return AppendCollectedRefs(refs);
}

// The order is the box, its members depth first, then its table cells. After an error refs holds
// what was gathered until then.
int32_t XpBox::AppendCollectedRefs(IxUIDRefList &refs) const {
    int32_t rc = refs.Add(m_ref);
    for (int32_t i = 0; rc == 0 && i < m_members.GetCount(); ++i)
        rc = m_members.GetItem(i)->AppendCollectedRefs(refs);
    if (rc == 0 && HasTable()) {
        IxUIDRefList cells;
        rc = m_table.CollectAllCellRefs(cells);
        if (rc == 0)
            rc = refs.Append(cells);
    }
    return rc;
}

bool XpBox::IsOfKind(int32_t kind) const {
    switch (kind) {
    case kAnyBox:
        return true;
    case kTextBox:
        return IsTextBox();
    case kImageBox:
        return IsImageBox();
    case kGroupBox:
        return IsGroup();
    case kTableBox:
        return HasTable();
    default:
        return false;
    }
}

int32_t XpBox::CollectBoxRefs(IxUIDRefList &refs, int32_t kind) const {
    refs.SetSize(0);
    return AppendBoxRefs(refs, kind);
}

// Members are visited even when the box itself does not match, so images inside a group are found.
// Table cells are not listed, unlike in CollectRefs.
int32_t XpBox::AppendBoxRefs(IxUIDRefList &refs, int32_t kind) const {
    int32_t rc = IsOfKind(kind) ? refs.Add(m_ref) : 0;
    for (int32_t i = 0; rc == 0 && i < m_members.GetCount(); ++i)
        rc = m_members.GetItem(i)->AppendBoxRefs(refs, kind);
    return rc;
}

// Does not empty refs itself, unlike CollectRefs and CollectBoxRefs, because it calls itself for
// the members. Cells come before members here.
int32_t XpBox::CollectRefsIn(const IxUIDRefList &wanted, IxUIDRefList &refs) const {
    int32_t rc = wanted.Find(m_ref) >= 0 ? refs.Add(m_ref) : 0;
    if (rc == 0 && HasTable())
        rc = m_table.CollectCellRefsIn(wanted, refs);
    for (int32_t i = 0; rc == 0 && i < m_members.GetCount(); ++i)
        rc = m_members.GetItem(i)->CollectRefsIn(wanted, refs);
    return rc;
}

// Brings in content and leaves outline, page, layer, members and ref alone. Box attributes need
// flag 4, and ids from 2001 to 2999 need flag 2 as well: id 2 is taken with 4, id 2012 only with
// 6, id 1 not at all, being excluded. An error stops the merge, and what was merged before it
// stays.
int32_t XpBox::MergeFrom(const XpBox &source, int32_t flags) {
    if (source.HasTable()) {
        if (const int32_t rc = m_table.MergeFrom(source.m_table, flags))
            return rc;
    }
    if ((flags & 4) != 0) {
        if (const int32_t rc = m_attributes.MergeFrom(source.m_attributes, kXpBoxMergeExcluded, flags))
            return rc;
    }
    // The slugs are replaced whatever the flags, so a source without slugs leaves this box without
    // any, its name included.
    return CopySlugs(source);
}
