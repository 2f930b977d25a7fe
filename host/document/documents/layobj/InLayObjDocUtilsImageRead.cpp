// The placed content of a graphic frame read back, and content fitted into its frame.
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"

#include <algorithm>

#include "base/core/string/ZTUtf8.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/graphics/InImageItem.h"
#include "host/values/graphics/InPathGeometry.h"
#include "ix/objects/IxLayObjInfo.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_lay_obj_utils_image_read {

// Returns a raw pointer, possibly null; callers here put it straight into a HostInterfacePtr,
// which takes care of the release.
template <class I> I *Query(const UIDRef &ref) {
    return static_cast<I *>(InstantiateInterface(ref, I::kDefaultIID));
}

// The frame's first child when the frame is a graphic frame with a hierarchy and a child.
UIDRef ContentOf(const UIDRef &frame) {
    // Failures give a default UIDRef, so callers test for kInvalidUID and need not know which
    // condition was missed.
    if (InLayoutUtils::IsGraphicFrame(frame) == 0)
        return UIDRef();
    HostInterfacePtr<IPageItemTree> tree(Query<IPageItemTree>(frame));
    if (!tree || tree->GetChildCount() < 1)
        return UIDRef();
    UID child = kInvalidUID;
    tree->GetChildUID(child, 0);
    return UIDRef(frame.GetDataBase(), child);
}

// The pointer must not be null. The embedded path index is copied as the host has it;
// ReadImageItem adjusts it afterwards.
void ReadClipSettings(IImageClipSettings *clip, InClipSettings &s) {
    s.clipType = clip->GetClipType();
    s.tolerance = clip->GetTolerance();
    s.inset = clip->GetInset();
    s.threshold = clip->GetThreshold();
    s.invert = clip->GetInvert() != 0;
    s.highResolution = clip->GetHighResolution() != 0;
    s.allowHoles = clip->GetAllowHoles() != 0;
    s.restrictToFrame = clip->GetRestrictToFrame() != 0;
    s.alphaIndex = clip->GetAlphaIndex();
    s.embeddedPathIndex = clip->GetEmbeddedPathIndex();
}

// Stops at the first layer that can't be added and leaves the earlier ones in the list;
// ReadImageItem clears them on failure.
int32_t ReadGraphicLayers(IPlacedGraphicLayers *layers, InGraphicLayerInfo &info) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < layers->GetLayerCount(); ++i) {
        InGraphicLayer layer;
        const PMString name = layers->GetLayerName(i);
        layer.SetName(ZTWString(name.GetUTF16().c_str(), name.CharCount()));
        layer.SetLayerId(layers->GetLayerId(i));
        layer.SetVisibility(layers->GetLayerVisibility(i));
        layer.SetLayerValue1(layers->GetLayerFileVisibility(i));
        layer.SetLayerValue2(layers->GetLayerOverridden(i));
        rc = info.AddLayer(layer);
    }
    return rc;
}

// All or nothing: a failure on any point or path empties the geometry, so a caller never gets half
// an outline.
int32_t ReadClipPath(IItemPathPoints *paths, InPathGeometry &geometry) {
    int32_t rc = 0;
    const auto real = [](const PMPoint &p) { return ZTRealPoint(p.X(), p.Y()); };
    for (int32_t i = 0; rc == 0 && i < paths->GetPathCount(); ++i) {
        InPath path;
        path.SetOpen(paths->IsPathOpen(i) != 0);
        for (int32_t j = 0; rc == 0 && j < paths->GetPointCount(i); ++j) {
            const PMPathPoint from = paths->GetPathPoint(i, j);
            InPathPoint point;
            point.SetAnchorType(static_cast<int16_t>(from.GetAnchorType()));
            point.SetLeftDirection(real(from.GetLeftDirPoint()));
            point.SetAnchor(real(from.GetAnchorPoint()));
            point.SetRightDirection(real(from.GetRightDirPoint()));
            rc = path.AddPoint(point);
        }
        // A path is added only when all its points are in.
        if (rc == 0)
            rc = geometry.AddPath(path);
    }
    if (rc != 0)
        geometry.Clear();
    return rc;
}

// The applied object style's escaped name into the output; its handle once into the list.
int32_t ReadObjectStyle(const UIDRef &item, ZTWString &name, IxUIDRefList *styles) {
    HostInterfacePtr<IAppliedObjectStyle> applied(Query<IAppliedObjectStyle>(item));
    const UID style = applied ? applied->GetAppliedStyle() : kInvalidUID;
    if (style == kInvalidUID)
        return 0;
    ZTWString plain;
    InStyleUtils::GetObjectStyleName(plain, UIDRef(item.GetDataBase(), style));
    name = InTextUtils::EscapeText(plain);
    const IxUIDRef handle = UIDRefToIxUIDRef(UIDRef(item.GetDataBase(), style));
    // A null list means the caller wants only the name. Find answers below 0 for a handle not yet
    // listed, which keeps the list free of duplicates over repeated calls.
    return styles && styles->Find(handle) < 0 ? styles->Add(handle) : 0;
}

} // namespace in_lay_obj_utils_image_read

// The result is 0 in every case, so an empty path is the only sign that there is no child or no
// linked file. It does not ask for a graphic frame, as ContentOf does.
int32_t InLayObjDocUtils::GetImagePath(const IxUIDRef &frame, ZTWString &path) {
    using namespace in_lay_obj_utils_image_read;
    path = ZTWString();
    const UIDRef ref = IxUIDRefToUIDRef(frame);
    HostInterfacePtr<IPageItemTree> tree(Query<IPageItemTree>(ref));
    if (!tree || tree->GetChildCount() < 1)
        return 0;
    UID child = kInvalidUID;
    tree->GetChildUID(child, 0);
    HostInterfacePtr<ILinkFileRoutines> links(
        static_cast<ILinkFileRoutines *>(UtilsBoss::QueryUtils(ILinkFileRoutines::kDefaultIID)));
    IDFile file;
    if (links && links->GetLinkedFile(UIDRef(ref.GetDataBase(), child), file) == 0)
        path = ZTWStringFromUTF8(ZTString(file.GetPath().c_str()));
    return 0;
}

// Collects the content's attributes, path, bounds, matrix, clipping, wrap, fitting, layers, PDF
// options and style into the value. Of the flags only 0x10 is looked at, so passing 2 acts like 0
// here.
int32_t InLayObjDocUtils::ReadImageItem(const IxUIDRef &frame, InImageItem &value, int32_t flags,
                                        IxUIDRefList *styles) {
    using namespace in_lay_obj_utils_image_read;
    const UIDRef frameRef = IxUIDRefToUIDRef(frame);
    const UIDRef content = ContentOf(frameRef);
    HostInterfacePtr<IAppliedObjectStyle> frameStyle(Query<IAppliedObjectStyle>(frameRef));
    // A frame without content is not an error: the value stays just as the caller prepared it,
    // which InstallImage relies on for empty frames.
    if (content.GetUID() == kInvalidUID || !frameStyle)
        return 0;
    const IxUIDRef contentHandle = UIDRefToIxUIDRef(content);
    if (const int32_t rc = ReadGraphicAttributes(contentHandle, value.GetGraphicAttributes(), 1, nullptr))
        return rc;
    if (const int32_t rc = ReadAttributeList(contentHandle, value.GetTransparencyAttributes(), 1, nullptr))
        return rc;
    HostInterfacePtr<IPageItemTree> contentTree(Query<IPageItemTree>(content));
    if (!contentTree)
        return 0;

    ZTWString path;
    GetImagePath(frame, path);
    value.SetFilePath(ZTWStringToUTF8(path));
    value.SetBoundsRelative(true);
    value.SetVersion(2);

    // Stays at zero when the content offers no bounds, so the translation below is then taken
    // unchanged.
    ZTRealPoint origin(0, 0);
    if (HostInterfacePtr<IContentBoundsSource> bounds{Query<IContentBoundsSource>(content)}) {
        PMRect r;
        bounds->GetContentBounds(r);
        value.SetBounds(ZTRealRect(r.Left(), r.Top(), r.Right(), r.Bottom()));
        origin = ZTRealPoint(r.Left(), r.Top());
    }
    if (HostInterfacePtr<IItemToParentMapping> transform{Query<IItemToParentMapping>(content)}) {
        const PMMatrix m = transform->GetInnerToParentMatrix();
        InMatrix &matrix = value.GetImageMatrix();
        matrix.SetRotationAngle(m.GetRotationAngle(0));
        matrix.SetSkewAngle(m.GetXSkewAngle());
        matrix.SetXScale(m.GetXScale());
        matrix.SetYScale(m.GetYScale());
        // The content's own corner is added to the matrix translation: a translation of 12 with a
        // left bound of 5 is stored as 17.
        matrix.SetXTranslation(m.GetXTranslation() + origin.x);
        matrix.SetYTranslation(m.GetYTranslation() + origin.y);
    }

    int32_t fileClip = -1;
    const int16_t embedded = InLayoutUtils::GetEmbeddedPathCount(content, &fileClip);
    HostInterfacePtr<IImageClipSettings> clip(Query<IImageClipSettings>(content));
    InClipSettings &settings = value.GetClipSettings();
    // Type 0 together with embedded paths is kept as 0, meaning paths exist but none is applied;
    // with neither clipping nor paths the settings are cleared and the type becomes -1.
    if ((clip && clip->GetClipType() != 0) || embedded > 0) {
        if (clip) {
            ReadClipSettings(clip.Get(), settings);
            // Converts between the file's own path and a fixed index. With fileClip 2, an index of
            // 2 becomes -1 when 0x10 is not set; when it is set, -1 becomes 2. Other indexes pass
            // unchanged.
            if (settings.clipType == 3) {
                int16_t &index = settings.embeddedPathIndex;
                if ((flags & 0x10) == 0 && index >= 0 && index == fileClip)
                    index = -1;
                else if ((flags & 0x10) != 0 && index == -1 && fileClip >= 0)
                    index = static_cast<int16_t>(fileClip);
            }
        }
    } else {
        settings.Clear();
        settings.clipType = -1;
    }
    // Type 3 with index -1 does not count, so the points of the file's own path are not read. With
    // 0x10 the index may have been made definite above, and then they are.
    const bool clipped = settings.clipType > 0 && (settings.clipType != 3 || settings.embeddedPathIndex >= 0);

    if (HostInterfacePtr<IContourWrapOptions> contour{Query<IContourWrapOptions>(content)}) {
        InStandOffContourWrapSettings &wrap = value.GetContourWrap();
        wrap.contourType = contour->GetContourType();
        contour->GetContourValue(wrap.contourValue);
        wrap.contourOption1 = contour->GetContourInsideEdges();
        wrap.contourOption2 = contour->GetContourFrameLimit();
        wrap.alphaIndex = contour->GetContourAlphaIndex();
        wrap.pathIndex = contour->GetContourPathIndex();
    }

    if (HostInterfacePtr<IFrameFitRoutines> fitting{
            static_cast<IFrameFitRoutines *>(UtilsBoss::QueryUtils(IFrameFitRoutines::kDefaultIID))}) {
        UIDList items(content.GetDataBase());
        items.Append(content.GetUID());
        int32_t kind = 0, option = 0;
        // The call needs this last output, but its value is not kept.
        int16_t unused = 0;
        PMRect crop;
        fitting->GetFittingOptions(items, kind, crop, option, unused);
        InFrameFittingOptions &options = value.GetFitting();
        options.fittingType = static_cast<int16_t>(kind);
        options.crop = ZTRealRect(crop.Left(), crop.Top(), crop.Right(), crop.Bottom());
        options.fittingOption1 = static_cast<int16_t>(option);
    }

    // From here a failure is remembered and not returned at once, so that PDF options and object
    // style are still read.
    int32_t rc = 0;
    HostInterfacePtr<IItemPathPoints> paths(clipped ? Query<IItemPathPoints>(content) : nullptr);
    if (paths)
        rc = ReadClipPath(paths.Get(), value.GetClipPath());
    // A failed clipping path leaves the graphic layers out.
    HostInterfacePtr<IPlacedGraphicLayers> layers(rc == 0 ? Query<IPlacedGraphicLayers>(content) : nullptr);
    if (layers)
        rc = ReadGraphicLayers(layers.Get(), value.GetGraphicLayers());
    // Covers both failures: a clipping path that couldn't be read and a layer list that broke off
    // midway.
    if (rc != 0)
        value.GetGraphicLayers().Clear();

    if (content.GetDataBase()->GetClass(content.GetUID()) == 0x2501) {
        if (HostInterfacePtr<IPlacedPdfOptions> pdf{Query<IPlacedPdfOptions>(content)}) {
            InPDFPlacePrefs &prefs = value.GetPDFPlacePrefs();
            prefs.pageNumber = pdf->GetPageNumber();
            prefs.cropTo = pdf->GetCropTo();
            prefs.transparentBackground = pdf->GetTransparentBackground();
        }
    }
    ZTWString style;
    // An empty name does not overwrite one already in the value, and an earlier failure takes
    // precedence over this result.
    const int32_t styled = ReadObjectStyle(content, style, styles);
    if (!style.IsEmpty())
        value.SetObjectStyleName(style);
    return rc != 0 ? rc : styled;
}

// Mode 0 resizes the frame to the content; modes 1 to 5 leave the frame alone and scale or move
// the content. Everything is computed on copies first, and the document is written only at the
// end. An empty frame, a side of zero length or a mode above 5 returns 0 with nothing changed.
int32_t InLayObjDocUtils::FitFrameContent(const IxUIDRef &frame, uint32_t mode) {
    using namespace in_lay_obj_utils_image_read;
    const UIDRef frameRef = IxUIDRefToUIDRef(frame);
    const UIDRef content = ContentOf(frameRef);
    if (content.GetUID() == kInvalidUID)
        return 0;
    InImageItem image;
    if (const int32_t rc = ReadImageItem(frame, image, 2, nullptr))
        return rc;
    InPathGeometry geometry;
    if (const int32_t rc = ReadGraphicItem(frame, geometry, 0, 1))
        return rc;
    // Where the frame lies on its page: the corner a resized frame keeps.
    ZTRealRect placed;
    if (const int32_t rc = geometry.GetBounds(placed))
        return rc;
    // The identity matrix gives the frame's bounds in its own coordinates, which the ratios and
    // translations below work in; placed keeps the position with the geometry's matrix applied.
    ZTRealRect f;
    if (const int32_t rc = geometry.GetBoundsWithMatrix(InMatrix(), f))
        return rc;
    const ZTRealRect c = image.GetBounds();
    const double fw = f.right - f.left, fh = f.bottom - f.top, cw = c.right - c.left, ch = c.bottom - c.top;
    // Nothing to fit with or into: every ratio below divides by these.
    if (cw == 0 || ch == 0 || fw == 0 || fh == 0 || mode > 5)
        return 0;
    const double fx = fw / cw, fy = fh / ch;
    InMatrix &m = image.GetImageMatrix();
    // Dropped in every mode, because the ratios come from upright bounds and would not fit turned
    // or skewed content.
    m.SetRotationAngle(0);
    m.SetSkewAngle(0);
    double s = 1, tx = 0, ty = 0;
    switch (mode) {
    case 0: {
        InMatrix scale;
        // Content over frame, the inverse of fx and fy: a frame 200 wide around content 100 wide
        // is scaled by 0.5. The content's scale s stays 1.
        scale.SetXScale(cw / fw);
        scale.SetYScale(ch / fh);
        for (int32_t i = 0; i < geometry.GetPathCount(); ++i)
            geometry.GetPath(i).Transform(scale);
        ZTRealRect resized;
        // Scaling can move the frame's corner as well, so it is measured again before the content
        // is aligned to it.
        if (const int32_t rc = geometry.GetBoundsWithMatrix(InMatrix(), resized))
            return rc;
        tx = resized.left - c.left;
        ty = resized.top - c.top;
        break;
    }
    case 1:
    case 2:
        // The smaller ratio shows the whole content, the larger fills the frame. A 200 by 100
        // frame with 100 by 100 content has fx 2 and fy 1, so mode 1 scales by 1 and mode 2 by 2.
        // The content's corner is scaled too: with c.left 10, f.left 0 and s 2, tx is -20.
        s = mode == 1 ? std::min(fx, fy) : std::max(fx, fy);
        tx = f.left - c.left * s;
        ty = f.top - c.top * s;
        break;
    case 3:
        // Centres without scaling: widths of 200 and 100 with both left edges at 0 give 50. Larger
        // content gets a negative offset and sticks out equally on both sides.
        tx = (fw - cw) / 2 + f.left - c.left;
        ty = (fh - ch) / 2 + f.top - c.top;
        break;
    case 4:
        // Brings the two top left corners together, unscaled.
        tx = f.left - c.left;
        ty = f.top - c.top;
        break;
    // Only mode 5 gets here. It scales by the smaller ratio as mode 1 does, then centres along the
    // side with room left: a 200 by 100 frame and 100 by 100 content give s 1, dx 50 and dy 0.
    default: {
        double dx = 0, dy = 0;
        if (fy <= fx) {
            s = fy;
            dx = (fw - cw * s) / 2;
        } else {
            s = fx;
            dy = (fh - ch * s) / 2;
        }
        tx = f.left - c.left * s + dx;
        ty = f.top - c.top * s + dy;
    }
    }
    // One scale for both axes replaces what was read, so any earlier uneven stretching is lost.
    m.SetXScale(s);
    m.SetYScale(s);
    m.SetXTranslation(tx);
    m.SetYTranslation(ty);

    IxLayObjInfo info;
    // Asked for in every mode, though only mode 0 uses the page. Nothing has been written yet, so
    // a failure leaves the document as it was.
    if (const int32_t rc = GetLayObjInfo(frame, nullptr, info, 1))
        return rc;
    if (mode == 0) {
        ZTRealPoint position;
        if (const int32_t rc = InLayoutUtils::GetPageOrigin(info.GetPage(), position))
            return rc;
        // Adds the frame's old corner to the page origin so that the resized frame keeps its top
        // left: an origin of 612 and a left of 36 give 648.
        position.x += placed.left;
        position.y += placed.top;
        if (const int32_t rc = ApplyGeometry(&position, frame, geometry))
            return rc;
    }
    // Written last, so that if resizing the frame fails the content keeps its old matrix.
    return SetItemMatrix(content, m);
}
