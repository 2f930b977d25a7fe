/*
 * Translates one box, or the picture of a table cell, into page-item calls on the target. ReadBox
 * brackets SendBox with the document calls; SendBox then sends geometry, text frame or image,
 * wrap, slugs, attributes and members in that order, and members go through a nested driver's
 * ReadBox, so groups can nest. Item outlines are sent centred on the origin with a matrix that
 * puts them in place, and image matrices count from the same centre. Absent attributes read as
 * zero or empty, and many branches rest on that.
 */
#include "interchange/xpimport/XpInPageItemReadDriver.h"

#include "base/core/misc/ZTDiscard.h"
#include "interchange/drivers/InNestedDriver.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "host/values/graphics/InPath.h"
#include "host/values/graphics/InPathGeometry.h"
#include "host/values/graphics/InPathPoint.h"
#include "host/values/scheme/InMatrix.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/boxes/XpPath.h"
#include "interchange/xp/boxes/XpPathGeometry.h"
#include "interchange/xp/boxes/XpPathPoint.h"
#include "interchange/xp/tables/XpTableCell.h"
#include "interchange/xpimport/IXpImageResolution.h"
#include "interchange/xpimport/IXpImportReport.h"
#include "interchange/xpimport/XpValueMapping.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxStorageData.h"
#include "platform/sys/Memory.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace xp_in_page_item_read_driver {

// Attribute reads: absent values read as 0, 0.0 or empty.
double Dbl(const XpAttributeStorage &a, int32_t id) {
    double v = 0.0;
    ZTDiscard(a.GetDouble(id, v), "a missing value reads as the default set above");
    return v;
}
int32_t Chr(const XpAttributeStorage &a, int32_t id) {
    uint8_t v = 0;
    ZTDiscard(a.GetChar(id, v), "a missing value reads as the default set above");
    return v;
}
int32_t Shrt(const XpAttributeStorage &a, int32_t id) {
    int16_t v = 0;
    ZTDiscard(a.GetShort(id, v), "a missing value reads as the default set above");
    return v;
}
ZTWString Name(const XpAttributeStorage &a, int32_t id) {
    ZTWString v;
    ZTDiscard(a.GetName(id, v), "a missing value reads as the default set above");
    return v;
}
ZTWString Mapped(const XpAttributeStorage &a, int32_t id) {
    ZTWString name = Name(a, id);
    (void)XpMapColorName(name);
    return name;
}

// Keeps the low 32 bits of the id: 0x100000005 becomes 5. Ids that differ only above those bits
// give the same number.
int32_t UidWord(const IxUIDRef &ref) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ref.GetId()) & 0xFFFFFFFFu));
}

InPathPoint Corner(double x, double y) {
    InPathPoint p;
    p.SetAnchorType(InPathPoint::kStraightAnchor);
    p.SetAnchor(ZTRealPoint(x, y));
    p.SetLeftDirection(ZTRealPoint(x, y));
    p.SetRightDirection(ZTRealPoint(x, y));
    return p;
}

InPathPoint Smooth(ZTRealPoint left, ZTRealPoint anchor, ZTRealPoint right) {
    InPathPoint p;
    p.SetAnchorType(0);
    p.SetLeftDirection(left);
    p.SetAnchor(anchor);
    p.SetRightDirection(right);
    return p;
}

// The rectangle is centred on the origin, so the caller has to place it by a matrix: 100 x 40
// gives corners at (-50, -20), (-50, 20), (50, 20) and (50, -20).
int32_t AddRectangle(InPathGeometry &geometry, double w, double h) {
    InPath path;
    for (const ZTRealPoint &c : {ZTRealPoint(-w / 2, -h / 2), ZTRealPoint(-w / 2, h / 2), ZTRealPoint(w / 2, h / 2),
                                 ZTRealPoint(w / 2, -h / 2)})
        if (int32_t rc = path.AddPoint(Corner(c.x, c.y)))
            return rc;
    return geometry.AddPath(path);
}

// The image's placement inside a frame of w x h from the picture attributes.
InMatrix ImageMatrix(const XpAttributeStorage &a, double w, double h) {
    double x = Dbl(a, 2017);
    double y = Dbl(a, 2018);
    const bool flipX = Chr(a, 47) != 0;
    const bool flipY = Chr(a, 48) != 0;
    // The stored offset counts from one edge of the frame; a flip measures it from the opposite
    // one. With width 200 and offset 30 the translation is -100 + 30 = -70, and flipped -100 + 170
    // = 70.
    if (flipX)
        x = w - x;
    if (flipY)
        y = h - y;
    InMatrix m;
    m.SetXTranslation(-w / 2 + x);
    m.SetYTranslation(-h / 2 + y);
    m.SetXScale(Dbl(a, 2019));
    m.SetYScale(Dbl(a, 2020));
    // One flip mirrors the image and so reverses the sense of its angles; two flips cancel out. An
    // angle of 30 is sent as -30 with no flip or both, and as 30 with just one.
    const double sign = flipX == flipY ? -1.0 : 1.0;
    m.SetSkewAngle(sign * Dbl(a, 2016));
    m.SetRotationAngle(sign * Dbl(a, 2015));
    return m;
}

} // namespace xp_in_page_item_read_driver

using namespace xp_in_page_item_read_driver;

XpInPageItemReadDriver::XpInPageItemReadDriver(IInPageItemDriver *target, int32_t documentFlag)
    : InPageItemDriverForwarder(target), m_documentFlag(documentFlag) {}

XpInPageItemReadDriver::~XpInPageItemReadDriver() {
    psys::Delete(m_member);
}

int32_t XpInPageItemReadDriver::GetPageItemDriver(IInPageItemDriver *&driver) {
    const int32_t rc = InWrapNestedDriver(m_member, driver, m_target, &IInPageItemDriver::GetPageItemDriver, 0);
    if (driver) {
        m_member->SetReport(m_report);
        m_member->SetResolution(m_resolution);
    }
    return rc;
}

int32_t XpInPageItemReadDriver::ReleasePageItemDriver() {
    return InReleaseNestedDriver(m_member, m_target, &IInPageItemDriver::ReleasePageItemDriver);
}

void XpInPageItemReadDriver::Warn(const ZTWString &text) {
    if (m_report)
        m_report->ReportWarning(text);
}

// SendBox stops at its first failing call, but EndDocument is still called, and the first error is
// the one returned.
int32_t XpInPageItemReadDriver::ReadBox(const XpBox &box) {
    int32_t rc = BeginDocument(m_documentFlag);
    if (rc == 0)
        rc = SendBox(box);
    const int32_t end = EndDocument(m_documentFlag);
    return rc ? rc : end;
}

int32_t XpInPageItemReadDriver::SendBox(const XpBox &box) {
    // The first matching test decides the kind: 1 for text boxes, 2 for images, 3 for groups, and
    // 1 again for table boxes, since those go out with a text frame. A box that matches none stays
    // 0.
    int16_t kind = 0;
    if (box.IsTextBox())
        kind = 1;
    else if (box.IsImageBox())
        kind = 2;
    else if (box.IsGroup())
        kind = 3;
    else if (box.HasTable())
        kind = 1;
    if (int32_t rc = BeginPageItem(UidWord(box.GetRef()), kind, box.GetPage(), box.GetLayer()))
        return rc;
    InPathGeometry geometry;
    if (int32_t rc = BuildGeometry(box, geometry))
        return rc;
    if (!geometry.IsEmpty())
        if (int32_t rc = SetPathgeometry(geometry))
            return rc;
    if (int32_t rc = SetObjectstyle(ZTWString(u"[None]")))
        return rc;
    // A table box is finished here: it gets one empty text frame with fixed settings, under the
    // box's own id, and its wrap, slugs, attributes and members are not sent.
    if (box.HasTable()) {
        // The table itself travels as a story of the layout object.
        if (int32_t rc = BeginTextFrame(UidWord(box.GetRef()), 1, 0.0, 0, 0.0, 0))
            return rc;
        if (int32_t rc = EndTextFrame())
            return rc;
        return EndPageItem();
    }
    if (box.IsTextBox())
        if (int32_t rc = SendTextFrame(box))
            return rc;
    if (box.IsImageBox())
        if (int32_t rc = SendImage(box))
            return rc;
    if (int32_t rc = SendWrap(box))
        return rc;
    const ZTBufPtrArr &slugs = box.GetSlugs();
    // Each stored slug is parsed by Read before the target sees it; one that cannot be read ends
    // the whole box with its error.
    for (int32_t i = 0; i < slugs.GetCount(); ++i) {
        IxStorageData slug(0);
        slug.GetBuffer().Assign(*slugs.At(i));
        if (int32_t rc = slug.Read())
            return rc;
        if (int32_t rc = SetSlug(slug))
            return rc;
    }
    if (int32_t rc = SendAttributes(box))
        return rc;
    if (int32_t rc = SendMembers(box))
        return rc;
    return EndPageItem();
}

// The unsupported features found below only cause warnings; the frame is sent all the same.
int32_t XpInPageItemReadDriver::SendTextFrame(const XpBox &box) {
    const XpAttributeStorage &a = box.GetAttributes();
    const int32_t shape = box.GetShape();
    if (shape >= 1 && shape <= 4 && (Chr(a, 1023) != 0 || Chr(a, 1024) != 0))
        Warn(ZTWString(u"Unsupported XPress text on path."));
    if (Dbl(a, 1017) != 0.0)
        Warn(ZTWString(u"Unsupported XPress box text content angle."));
    if (Dbl(a, 1018) != 0.0)
        Warn(ZTWString(u"Unsupported XPress box text content angle."));
    // Attribute 1004 outranks 1005: with 1004 set the value is 2, with 1005 alone 0, and with
    // neither 1.
    const int32_t offset = Chr(a, 1004) ? 2 : Chr(a, 1005) ? 0 : 1;
    if (int32_t rc = BeginTextFrame(UidWord(box.GetRef()), offset, Dbl(a, 1022), Chr(a, 1020), Dbl(a, 1021), 0))
        return rc;
    // An absent count reads as 0; raising it to 1 also keeps the division by n below valid.
    const int32_t n = std::max(Chr(a, 1019), 1);
    const double gutter = Dbl(a, 1012);
    ZTRealRect bounds;
    box.GetBounds(bounds);
    const double w = bounds.right - bounds.left;
    // Kept as the host has always received it, but a wide gutter must not give a negative width.
    const double width = n == 1 ? w : std::max(0.0, w / n - (n - 1) * gutter);
    if (int32_t rc = SetCollumns(n, gutter, 0, width))
        return rc;
    ZTRealRect insets;
    // With attribute 1030 set, 1013 alone serves all four sides; otherwise 1013 to 1016 are top,
    // left, right and bottom. The first argument of SetTextinset is 1013 in both cases.
    if (Chr(a, 1030)) {
        insets = ZTRealRect(Dbl(a, 1013), Dbl(a, 1013), Dbl(a, 1013), Dbl(a, 1013));
    } else {
        insets.top = Dbl(a, 1013);
        insets.left = Dbl(a, 1014);
        insets.right = Dbl(a, 1015);
        insets.bottom = Dbl(a, 1016);
    }
    if (int32_t rc = SetTextinset(Dbl(a, 1013), insets))
        return rc;
    return EndTextFrame();
}

int32_t XpInPageItemReadDriver::SendImage(const XpBox &box) {
    const XpAttributeStorage &a = box.GetAttributes();
    ZTRealRect bounds;
    box.GetBounds(bounds);
    const double w = bounds.Width();
    const double h = bounds.Height();
    const ZTString path = ZTWideToString(Name(a, 2045), ZTCodePageMerged);
    if (int32_t rc = BeginImageItem(path, bounds))
        return rc;
    const InMatrix matrix = ImageMatrix(a, w, h);
    if (!matrix.IsEmpty())
        if (int32_t rc = SetMatrix(matrix))
            return rc;
    const XpPathGeometry &clipping = box.GetClippingGeometry();
    if (!clipping.IsEmpty()) {
        Warn(ZTWString(u"Image box contain image with clipping path."));
        // The clipping path keeps its size unless the box has a slug and a resolution source
        // answers with something other than 0 or 72. A resolution of 300 then gives 144 / 300 =
        // 0.48; leaving out 0 also avoids a division by zero.
        ZTRealPoint scale(1.0, 1.0);
        IxBldSlug slug;
        if (box.GetSlug(slug) && m_resolution) {
            char key[32];
            // Key 17 gives "prev17v"; the closing v keeps it from matching "prev170v". The longest
            // 32-bit number needs 17 bytes in all, so the buffer is large enough.
            std::snprintf(key, sizeof key, "prev%dv", static_cast<int>(slug.GetImageKey()));
            const bool preview = path.Find(key) != ZTString::npos;
            const int32_t r = m_resolution->GetResolution(slug.GetImageKey(), preview);
            if (r != 72 && r != 0)
                scale = ZTRealPoint(144.0 / r, 144.0 / r);
        }
        InPathGeometry clip;
        if (int32_t rc = ConvertPathGeometry(scale, clipping, clip))
            return rc;
        if (int32_t rc = SetImageclippath(clip))
            return rc;
    }
    const int32_t clipType = Chr(a, 2030);
    if (clipType != 0) {
        // 3 stays 3 and 4 becomes 2; other non-zero values become 4 if the box has a clipping path
        // and 0 if not. Attribute 2033 is passed in the slot that fits the type, and an unused
        // slot gets -1: type 2 puts the index first and -1 second.
        const int16_t type = clipType == 3 ? 3 : clipType == 4 ? 2 : !clipping.IsEmpty() ? 4 : 0;
        const int16_t index = static_cast<int16_t>(Chr(a, 2033));
        if (int32_t rc = SetImageclipsettings(type, 0.0, 0.0, 0, Chr(a, 2032), 0, Chr(a, 2031), 0,
                                              type == 2 ? index : int16_t(-1), type == 3 ? index : int16_t(-1)))
            return rc;
    }
    // The tint goes along only with a colour name. It is stored as a fraction and sent as a
    // percentage, so 0.4 becomes 40.
    if (!Name(a, 2012).IsEmpty()) {
        if (int32_t rc = SetPipiccolor(Mapped(a, 2012)))
            return rc;
        if (int32_t rc = SetPipictint(Dbl(a, 2013) * 100))
            return rc;
    }
    return EndImageItem();
}

int32_t XpInPageItemReadDriver::SendWrap(const XpBox &box) {
    const XpAttributeStorage &a = box.GetAttributes();
    // With attribute 27 absent or 0 no stand-off is begun. Otherwise the four distances are sent,
    // and a path follows only if the box has a runaround geometry.
    if (Chr(a, 27) == 0)
        return 0;
    if (int32_t rc = BeginStandOff(3, 0, ZTRealRect(Dbl(a, 32), Dbl(a, 33), Dbl(a, 34), Dbl(a, 35))))
        return rc;
    if (!box.GetRunaroundGeometry().IsEmpty()) {
        InPathGeometry path;
        if (int32_t rc = ConvertPathGeometry(ZTRealPoint(1.0, 1.0), box.GetRunaroundGeometry(), path))
            return rc;
        if (int32_t rc = SetStandoffpath(path))
            return rc;
    }
    return EndStandOff();
}

int32_t XpInPageItemReadDriver::SendAttributes(const XpBox &box) {
    const XpAttributeStorage &a = box.GetAttributes();
    if (int32_t rc = BeginPageItemAttr())
        return rc;
    const double frame = Dbl(a, 12);
    if (int32_t rc = SetPistrokeweight(frame))
        return rc;
    if (frame != 0.0)
        if (int32_t rc = SetPistrokealign(1))
            return rc;
    // The colour is held back for a zero frame or a set attribute 13, but its tint is sent
    // whenever a name exists. Fill and gap below follow the same pattern with attributes 2 and 14,
    // though without the frame test.
    if (!Name(a, 18).IsEmpty()) {
        if (frame != 0.0 && Chr(a, 13) == 0)
            if (int32_t rc = SetPistrokecolor(Mapped(a, 18)))
                return rc;
        if (int32_t rc = SetPistroketint(Dbl(a, 19) * 100))
            return rc;
    }
    if (!Name(a, 58).IsEmpty()) {
        if (Chr(a, 2) == 0)
            if (int32_t rc = SetPifillcolor(Mapped(a, 58)))
                return rc;
        if (int32_t rc = SetPifilltint(Dbl(a, 59) * 100))
            return rc;
    }
    if (Shrt(a, 21) != 0)
        Warn(ZTWString(u"Unsupported blend colors of XPress box."));
    if (int32_t rc = SetPistrokeopacity(Dbl(a, 20) * 100))
        return rc;
    if (Chr(a, 53) == 1)
        if (int32_t rc = SetPioverprintfill(1))
            return rc;
    if (Chr(a, 52) == 1 || Chr(a, 51) == 1)
        if (int32_t rc = SetPioverprintstroke(1))
            return rc;
    if (Chr(a, 54) == 1 || Chr(a, 55) == 1)
        if (int32_t rc = SetPioverprintgap(1))
            return rc;
    int32_t style = 0;
    ZTWString styleName;
    ZTDiscard(a.GetIdName(17, style, styleName), "an item without a frame style keeps style 0");
    int32_t strokeType = 0;
    // A style that has no mapping leaves the target's line type unset, without a warning.
    if (XpMapFrameStyle(style, strokeType))
        if (int32_t rc = SetPilineimpl(ZTWString(), strokeType))
            return rc;
    int32_t start = 0, end = 0;
    const int32_t arrows = Chr(a, 15);
    // Only ends with a non-zero mapped value are sent. A value the mapping does not know is
    // reported and the item goes on.
    if (XpMapArrowEnds(arrows, start, end)) {
        if (start != 0)
            if (int32_t rc = SetPilineendstartimpl(start))
                return rc;
        if (end != 0)
            if (int32_t rc = SetPilineendendimpl(end))
                return rc;
    } else {
        ZTWString text;
        text.Format(u"Unsupported arrow ends %d of XPress box.", static_cast<int>(arrows));
        Warn(text);
    }
    const int32_t shape = box.GetShape();
    const bool rounded = (shape >= 5 && shape <= 9) || shape == 12;
    const double diameter = Dbl(a, 72);
    // Attribute 72 holds a diameter, so 12 is sent as radius 6. A shape without a corner mapping
    // falls back to the rounded corner.
    if (rounded && diameter != 0.0) {
        if (int32_t rc = SetPicornerradius(diameter / 2))
            return rc;
        int32_t corner = 0;
        if (!XpMapCornerShape(static_cast<uint8_t>(shape), corner))
            corner = XpCornerRounded;
        if (int32_t rc = SetPicornerimpl(corner))
            return rc;
    }
    if (int32_t rc = SetPinonprint(static_cast<int16_t>(Chr(a, 6))))
        return rc;
    if (!Name(a, 22).IsEmpty()) {
        if (Chr(a, 14) == 0)
            if (int32_t rc = SetPigapcolor(Mapped(a, 22)))
                return rc;
        if (int32_t rc = SetPigaptint(Dbl(a, 23) * 100))
            return rc;
    }
    return EndPageItemAttr();
}

int32_t XpInPageItemReadDriver::SendMembers(const XpBox &box) {
    const XpBoxArr &members = box.GetMembers();
    std::vector<const XpBox *> order;
    for (int32_t i = 0; i < members.GetCount(); ++i)
        order.push_back(members.GetItem(i));
    std::stable_sort(order.begin(), order.end(),
                     [](const XpBox *x, const XpBox *y) { return x->GetOrder() < y->GetOrder(); });
    for (const XpBox *member : order) {
        IInPageItemDriver *driver = nullptr;
        if (int32_t rc = GetPageItemDriver(driver))
            return rc;
        if (!driver)
            continue;
        // The driver is released before the reading result is looked at, so a failed member does
        // not leave it held.
        const int32_t read = m_member->ReadBox(*member);
        const int32_t released = ReleasePageItemDriver();
        if (read)
            return read;
        if (released)
            return released;
    }
    return 0;
}

// Builds the outline around the origin and stores its position, mirroring and angles in the
// geometry's matrix. Shapes 1 and 2 use their first two points, 5 to 9 their bounds, and 3, 4, 10
// and 11 their own paths. A box without usable points gives an empty geometry and result 0, and
// SendBox then sends no outline.
int32_t XpInPageItemReadDriver::BuildGeometry(const XpBox &box, InPathGeometry &geometry) {
    geometry.Clear();
    const XpPathGeometry &source = box.GetGeometry();
    if (source.IsEmpty())
        return 0;
    // A table counts as a rectangle whatever its own shape number, so it also passes the range
    // check that follows.
    const int32_t shape = box.HasTable() ? 5 : box.GetShape();
    if (shape < 1 || shape > 11)
        return ZTErr::SQL_BLSTRUCT;
    InMatrix matrix;
    if (shape == 1 || shape == 2) {
        if (source.GetPathCount() == 0 || source.GetPath(0).GetPointCount() < 2)
            return 0;
        const ZTRealPoint p0 = source.GetPath(0).GetPoint(0).GetAnchor();
        const ZTRealPoint p1 = source.GetPath(0).GetPoint(1).GetAnchor();
        // From (10, 20) to (110, 60), dx is 100 and dy 40: the matrix moves by (60, 40) and the
        // points become (-50, -20) and (50, 20).
        const double dx = p1.x - p0.x;
        const double dy = p1.y - p0.y;
        matrix.SetXTranslation(p0.x + dx / 2);
        matrix.SetYTranslation(p0.y + dy / 2);
        InPath path;
        if (int32_t rc = path.AddPoint(Corner(-dx / 2, -dy / 2)))
            return rc;
        if (int32_t rc = path.AddPoint(Corner(dx / 2, dy / 2)))
            return rc;
        path.SetOpen(true);
        if (int32_t rc = geometry.AddPath(path))
            return rc;
    } else if (shape >= 5 && shape <= 9) {
        ZTRealRect bounds;
        source.GetBounds(bounds);
        // The table's own totals decide the size, not the stored bounds; just the left and top
        // edges are kept. Totals of 200 x 80 give 201 x 81.
        if (box.HasTable()) {
            bounds.right = bounds.left + box.GetTable().GetTotalWidth() + 1.0;
            bounds.bottom = bounds.top + box.GetTable().GetTotalHeight() + 1.0;
        }
        const double w = bounds.right - bounds.left;
        const double h = bounds.bottom - bounds.top;
        matrix.SetXTranslation(bounds.left + w / 2);
        matrix.SetYTranslation(bounds.top + h / 2);
        // Shape 9 becomes an oval of four smooth points at the middles of the sides. Handles of w
        // / 3.6 are about 0.556 of the half width, close to the 0.552 usual for drawing a circle
        // with four Bezier curves; a width of 72 gives handles of 20.
        if (shape == 9) {
            InPath path;
            const InPathPoint points[] = {
                Smooth({-w / 3.6, h / 2}, {0, h / 2}, {w / 3.6, h / 2}),
                Smooth({w / 2, h / 3.6}, {w / 2, 0}, {w / 2, -h / 3.6}),
                Smooth({w / 3.6, -h / 2}, {0, -h / 2}, {-w / 3.6, -h / 2}),
                Smooth({-w / 2, -h / 3.6}, {-w / 2, 0}, {-w / 2, h / 3.6}),
            };
            for (const InPathPoint &p : points)
                if (int32_t rc = path.AddPoint(p))
                    return rc;
            if (int32_t rc = geometry.AddPath(path))
                return rc;
        } else if (int32_t rc = AddRectangle(geometry, w, h)) {
            return rc;
        }
    } else {
        if (int32_t rc = ConvertPathGeometry(ZTRealPoint(1.0, 1.0), source, geometry))
            return rc;
        // Shapes 3 and 4 stay open, 10 and 11 are closed; ConvertPathGeometry sets no such flag,
        // so each path gets it here.
        const bool open = shape == 3 || shape == 4;
        for (int32_t i = 0; i < geometry.GetPathCount(); ++i)
            geometry.GetPath(i).SetOpen(open);
        // The bounds must be taken before the points are shifted, as they give both the shift and
        // the matrix that undoes it. Bounds from 100 to 300 give a centre of 200, points from -100
        // to 100 and a translation of 200.
        ZTRealRect bounds;
        if (int32_t rc = geometry.GetBounds(bounds))
            return rc;
        const double cx = bounds.left + bounds.Width() / 2;
        const double cy = bounds.top + bounds.Height() / 2;
        InMatrix shift;
        shift.SetXTranslation(-cx);
        shift.SetYTranslation(-cy);
        for (int32_t i = 0; i < geometry.GetPathCount(); ++i)
            geometry.GetPath(i).Transform(shift);
        matrix.SetXTranslation(cx);
        matrix.SetYTranslation(cy);
    }
    const XpAttributeStorage &a = box.GetAttributes();
    // Mirroring is a scale of -1 on its axis. The angles are sent with the opposite sign, so a box
    // angle of 30 becomes -30.
    if (Chr(a, 47))
        matrix.SetXScale(-1.0);
    if (Chr(a, 48))
        matrix.SetYScale(-1.0);
    matrix.SetRotationAngle(-box.GetAngle());
    matrix.SetSkewAngle(-box.GetSkew());
    geometry.SetTransform(matrix);
    return 0;
}

// On failure the result is emptied, so the caller does not get part of a geometry. Anchors and
// direction points are scaled alike, which keeps curves in proportion to their path.
int32_t XpInPageItemReadDriver::ConvertPathGeometry(const ZTRealPoint &scale, const XpPathGeometry &source,
                                                    InPathGeometry &geometry) {
    geometry.Clear();
    auto scaled = [&scale](const ZTRealPoint &p) { return ZTRealPoint(p.x * scale.x, p.y * scale.y); };
    for (int32_t i = 0; i < source.GetPathCount(); ++i) {
        const XpPath &from = source.GetPath(i);
        InPath path;
        for (int32_t j = 0; j < from.GetPointCount(); ++j) {
            const XpPathPoint &p = from.GetPoint(j);
            InPathPoint point;
            const ZTRealPoint anchor = scaled(p.GetAnchor());
            point.SetAnchor(anchor);
            // Without the curve flag the stored direction points are ignored and laid on the
            // anchor, which makes the path a polygon.
            const bool curves = (from.GetFlags() & XpPath::kCurves) != 0;
            point.SetLeftDirection(curves ? scaled(p.GetLeftDirection()) : anchor);
            point.SetRightDirection(curves ? scaled(p.GetRightDirection()) : anchor);
            // No flags give type 0, a bit within 0x6 gives 1, and other flags give 2: flags 3
            // gives 1, as 3 & 6 is 2, while flags 1 gives 2.
            point.SetAnchorType(p.GetFlags() == 0 ? 0 : (p.GetFlags() & 0x6) ? 1 : 2);
            if (int32_t rc = path.AddPoint(point)) {
                geometry.Clear();
                return rc;
            }
        }
        if (int32_t rc = geometry.AddPath(path)) {
            geometry.Clear();
            return rc;
        }
    }
    return 0;
}

int32_t XpInPageItemReadDriver::ReadCellPicture(const XpTableCell &cell, double width, double height) {
    const XpAttributeStorage &a = cell.GetAttributes();
    int32_t rc = BeginDocument(m_documentFlag);
    // Keeps the first error. The call passed to step runs before step can look at rc, so rc has to
    // be tested in front of it; otherwise the target would still get calls after a failure.
    auto step = [&rc](int32_t result) {
        if (rc == 0)
            rc = result;
    };
    if (rc == 0)
        step(BeginPageItem(UidWord(cell.GetRef()), 2, 0, ZTWString()));
    if (rc == 0) {
        InPathGeometry geometry;
        step(AddRectangle(geometry, width, height));
        // The centred rectangle is moved by half its size, so 80 x 30 covers 0 to 80 and 0 to 30,
        // the same area that BeginImageItem gets below.
        InMatrix at;
        at.SetXTranslation(width / 2);
        at.SetYTranslation(height / 2);
        geometry.SetTransform(at);
        if (rc == 0)
            step(SetPathgeometry(geometry));
    }
    if (rc == 0)
        step(BeginImageItem(ZTWideToString(Name(a, 2045), ZTCodePageMerged), ZTRealRect(0, 0, width, height)));
    if (rc == 0) {
        const InMatrix matrix = ImageMatrix(a, width, height);
        if (!matrix.IsEmpty())
            step(SetMatrix(matrix));
    }
    if (rc == 0 && !Name(a, 2012).IsEmpty()) {
        step(SetPipiccolor(Mapped(a, 2012)));
        if (rc == 0)
            step(SetPipictint(Dbl(a, 2013) * 100));
    }
    if (rc == 0)
        step(EndImageItem());
    // The slugs follow the closed image but still come before EndPageItem; a failing one ends the
    // loop through rc.
    for (int32_t i = 0; rc == 0 && i < cell.GetSlugCount(); ++i) {
        IxStorageData slug(0);
        slug.GetBuffer().Assign(*cell.GetSlugAt(i));
        step(slug.Read());
        if (rc == 0)
            step(SetSlug(slug));
    }
    if (rc == 0)
        step(EndPageItem());
    const int32_t end = EndDocument(m_documentFlag);
    return rc ? rc : end;
}
