// The members of InLayObjUtils whose bodies need this library: they cannot sit below it.
#pragma once

#include "host/core/InLayObjUtils.h"

class InLayObjDocUtils : public InLayObjUtils {
public:
    // The second pass: what the value holds written onto the items the first pass made.
    [[nodiscard]] static int32_t PutPageItemContent(const ZTRealPoint &position, InPageItem &value,
                                                    IxLayObjReplaceHandler *names, IxLayObjErrHandler *errors);
    // The text wrap: mode -1 nothing, 0 the mode only, else its settings and the contour or offsets.
    [[nodiscard]] static int32_t PutStandOffIntoDoc(const ZTRealPoint &position, const IxUIDRef &item,
                                                    const InStandOff &wrap);

    // Page items read back into values, and moved (InLayObjDocUtilsRead.cpp). Results are codes, 0
    // success; an item without what a reader asks for reads as the member's default with 0.
    // The spread and page of the item and the page number (1 when no page holds it); with the
    // search flag the page that holds the item's centre, else the first its bounds meet.
    [[nodiscard]] static int32_t GetLayObjInfo(const IxUIDRef &item, const IxUIDRef *start, IxLayObjInfo &info,
                                               int32_t search);
    // The item's rotation angle in degrees, 0 without a transform.
    static double GetRotationAngle(const IxUIDRef &item);
    // The item's outline in its own coordinates with the matrix to its parent (inner), else to its
    // spread or, page-relative, to its page's top-left corner.
    [[nodiscard]] static int32_t ReadGraphicItem(const IxUIDRef &item, InPathGeometry &geometry, int32_t inner,
                                                 int32_t pageRelative);
    // The text wrap; left cleared when it equals the object style's (flag 2 compares nothing).
    [[nodiscard]] static int32_t ReadStandOff(const IxUIDRef &item, InStandOff &wrap, int32_t inner,
                                              int32_t pageRelative, int32_t flags);
    // The item and everything nested in it; the value is cleared on failure.
    [[nodiscard]] static int32_t ReadPageItem(const IxUIDRef &item, InPageItem &value, int32_t pageBase, int32_t nested,
                                              int32_t flags, IxUIDRefList *styles, IxLayObjReplaceHandler *translator);
    // Moves the item so that the top-left corner of its bounds lands on (x, y).
    [[nodiscard]] static int32_t MoveItemTo(const IxUIDRef &item, double x, double y);
    // The placed content of a graphic frame: file, bounds, matrix to the frame (its translation
    // counting from the bounds' top-left), clipping with its path, contour wrap, fitting, PDF
    // options and object style. Flag 0x10 resolves the file's own clipping path. 0 and the value
    // untouched for anything but a graphic frame with content.
    [[nodiscard]] static int32_t ReadImageItem(const IxUIDRef &frame, InImageItem &value, int32_t flags,
                                               IxUIDRefList *styles);
    // The file linked to the frame's content; empty without one. Always 0.
    static int32_t GetImagePath(const IxUIDRef &frame, ZTWString &path);
    // Frame and content brought together by the mode (0 frame to content, 1 content to fit, 2 fill,
    // 3 centred, 4 at 100 % at the top-left, 5 fit and centred). 0 and nothing changed for anything
    // but a graphic frame with content, a frame or content without width or height, or another mode.
    [[nodiscard]] static int32_t FitFrameContent(const IxUIDRef &frame, uint32_t mode);

    // Graphic attributes read back, colour usage and recolouring (InLayObjDocUtilsReadAttributes.cpp,
    // InLayObjDocUtilsColorUsage.cpp, InLayObjUtilsImageContent.cpp).
    // The fixed list of graphic attributes into the value, leaving out what equals the applied
    // object style's (flag value 2: everything); colour names through the translator (may be null).
    // 0 (nothing read without graphic attributes or an object-style reference), or the first error,
    // the value cleared.
    [[nodiscard]] static int32_t ReadGraphicAttributes(const IxUIDRef &item, InGraphicAttribute &value, int32_t flags,
                                                       IxLayObjReplaceHandler *translator);
    // The open attribute list of the item's graphic style, on the same terms.
    [[nodiscard]] static int32_t ReadAttributeList(const IxUIDRef &item, InXPGraphicAttribute &value, int32_t flags,
                                                   IxLayObjReplaceHandler *translator);
    // The item's opacity in percent, rounded: its own, else its object style's; 100 when neither
    // sets one. 0, or the error of reading the list (opacity 100).
    [[nodiscard]] static int32_t GetOpacityPercent(const IxUIDRef &item, int16_t &opacity);
    // The name of a colour, gradient or id-and-name attribute through the translator (colours).
    static void MapAttributeName(IxAttribute *value, IxLayObjReplaceHandler *translator);
    // Which colours the item's own graphics use: 0 none, 1 only listed ones (or plain black), 2 some
    // other colour or a transparency effect switched on. Always 0.
    static int32_t GetGraphicColorUsage(const IxUIDRef &item, const LBArray2 &names, int32_t &level);
    // When the level differs from the wanted one: the colours found (the foreign ones, else the
    // listed ones) set to None and the effects found reset; with removePicture a graphic frame's
    // picture and image slug go too. 0, or the failure of removing the picture or the slug.
    [[nodiscard]] static int32_t SetGraphicColorUsage(const IxUIDRef &item, const LBArray2 &names, int32_t wanted,
                                                      int32_t removePicture);
    // Sizes that survive rotation (InLayObjDocUtilsSetSize.cpp).
    // New width and height for the item's bounds: a rotated item is turned upright about a corner of
    // its bounds (top-left below 180 degrees, else bottom-left), resized there and turned back; a
    // rectangle then has corners that differ by rounding put back on common edges. A rotated item
    // whose outline cannot be read is left as it is with the reading's code. The code of the last
    // step made.
    [[nodiscard]] static int32_t SetSize(const IxUIDRef &item, double width, double height);

    // Placing a whole layout object (InLayObjDocUtilsPutLayObj.cpp).
    // Its page items made and filled on the page (0-based, cut to the last page) on the layer the
    // mode chooses, the top-left corner of the items on the lowest page at the point (pasteboard;
    // without one at their place on the page), the others on the pages that follow; then the
    // stories' text into the frames that show them. With a point the page under it is the base
    // page. New items go behind the first item of the behind list (may be null) on their page.
    // With a replacement handler the colours of an item's object style come through it as the
    // item's own. The list (may be null) is emptied first and receives the new items in the
    // object's order. The first error ends the placing.
    [[nodiscard]] static int32_t PutLayObjIntoDoc(const IxUIDRef &document, IxLayObjInImpl &layObj, int32_t layerMode,
                                                  int32_t pageIndex, const ZTRealPoint *point,
                                                  const IxUIDRefList *behind, IxLayObjErrHandler *errors,
                                                  IxUIDRefList *created, IxLayObjReplaceHandler *names);

    // The image inside a graphic frame (InLayObjDocUtilsImageTransform.cpp).
    // The image's scale as seen on the page (its own times the frame's) set to (sx, sy); negative
    // scales and anything but a graphic frame change nothing. 0, or the read's or the write's code.
    [[nodiscard]] static int32_t SetImageScale(const IxUIDRef &frame, double sx, double sy);
    // The image's offset in the frame (counted from its bounds' top-left corner) set to (dx, dy).
    [[nodiscard]] static int32_t SetImageOffset(const IxUIDRef &frame, double dx, double dy);
    // The image's rotation in [0, 360) as the user reads it: counter-clockwise, a flipped image
    // between 180 and 270 turned back by 180. 0 when nothing can be read.
    static double GetImageRotation(const IxUIDRef &frame);

    // Page items read into a layout object (host/document/documents/layobj/InLayObjDocUtilsCollect.cpp).
    // The items (a text on path as the item that carries it), the stories their members show, each
    // once, and the items anchored in those stories read into the emptied target: page items in
    // that order, then the stories whole; options as the story reader takes them, 1 also reads the
    // object styles the items use. The output (may be null) is emptied first and gets the items
    // read on success. 0, 0x70019, or the first reader's error with the target emptied again.
    [[nodiscard]] static int32_t CollectPageItems(const IxUIDRefList &input, IxLayObjInImpl &target, int32_t pageBase,
                                                  int32_t options, IxUIDRefList *output, IxLayObjReplaceHandler *names);

    // One box placed and read (host/document/documents/layobj/InLayObjDocUtilsBox.cpp).
    // The host box's page item placed as a layout object of its own (as PutLayObjIntoDoc); the
    // created item (null reference when none) goes to the out value when given. A box of another
    // kind places nothing and gives 0.
    [[nodiscard]] static int32_t PutBoxIntoDoc(const IxUIDRef &document, IxBoxInImpl &box, int32_t layerMode,
                                               int32_t pageIndex, const ZTRealPoint *point, IxLayObjErrHandler *errors,
                                               IxUIDRef *created, IxLayObjReplaceHandler *names);
    // The page item read into the emptied box, the page index as page base; a failed read leaves
    // the box empty.
    [[nodiscard]] static int32_t ReadBox(const IxUIDRef &item, IxBoxInImpl &box, int32_t pageIndex);

    // Image installation and the frame's link (host/document/documents/layobj/InLayObjDocUtilsImageInstall.cpp).
    // The file placed into the graphic frame, keeping what the frame had as the settings ask; the
    // file the frame already links with a current link changes nothing. 0, 0x7000D for a missing
    // file, 0x90002 for no graphic frame, or the first failing step's code (logged).
    [[nodiscard]] static int32_t InstallImage(const IxUIDRef &frame, const ZTWPath &file,
                                              const IxImageInstallSettings &settings);
    // 0 when the frame's link is current or was brought up to date, else 0x9000F.
    [[nodiscard]] static int32_t CheckImageLink(const IxUIDRef &frame);
    // The link checked when there is one (the text, else the frame's linked file, says so); else 0.
    [[nodiscard]] static int32_t UpdateImageLink(const IxUIDRef &frame, const ZTWString &path);

    // A page item replaced by a layout object (host/document/documents/layobj/InLayObjDocUtilsReplace.cpp).
    // An item anchored in text: deleted and the object anchored at its text position. Else the
    // object placed at the item's top-left corner, behind the item that followed it, its top
    // items named as it was; then the item deleted. The list (may be null) is emptied first and
    // gets the new items. The first error.
    [[nodiscard]] static int32_t ReplaceBoxByLayObj(const IxUIDRef &document, const IxUIDRef &target,
                                                    const IxLayObj &layObj, IxLayObjErrHandler *errors,
                                                    IxUIDRefList *created, IxLayObjReplaceHandler *names);

    // The stories of a layout object whose page items were just placed (InLayObjDocUtilsPutLayObj.cpp):
    // each into the host story of the frames it was placed in, those threaded first when they are
    // two or more. 0, or the first error.
    [[nodiscard]] static int32_t PutPlacedStories(const IxLayObjInImpl &layObj, IxLayObjErrHandler *errors,
                                                  IxLayObjReplaceHandler *names);

    // How the image routines treat out-of-date links, for the whole process
    // (host/document/documents/layobj/InLayObjDocUtilsImageMode.cpp). 1 (the start value, any value but 0):
    // CheckImageLink brings them up to date; 0: it leaves them as they are and answers 0x9000F, so
    // that InstallImage places the file already linked afresh.
    static void SetImageUpdateMode(int32_t mode);
    static int32_t GetImageUpdateMode();

    // Whether an item reads as a value of a kind (host/document/documents/layobj/InLayObjDocUtilsReadItem.cpp):
    // the code of ReadImageItem (kind 0), ReadGraphicItem in inner coordinates (1) or ReadTextFrame
    // (2) into a value that is then dropped; 0x90002 for another kind.
    [[nodiscard]] static int32_t ReadItem(const IxUIDRef &item, int32_t kind);

    // The frame's image linked to another file (host/document/documents/layobj/InLayObjDocUtilsRelink.cpp):
    // the link of its placed graphic takes the file (a platform path) and is brought up to date
    // with it by the host's link utility; the image data stays until the next update. 0; 0x9000F
    // and the link as it was without a link, without the file or when the update fails.
    [[nodiscard]] static int32_t RelinkImage(const IxUIDRef &frame, const ZTWString &path);
    // The path of the file the frame's image is linked to; 0x9000F and an empty path without a link.
    [[nodiscard]] static int32_t GetLinkedFilePath(const IxUIDRef &frame, ZTWString &path);
    // The item's link as the host's link utility keeps it: the linked file's name, the link's
    // status (0 current, 1 out of date, 2 file missing) and the link's id. Option 1 also takes a
    // frame's placed graphic's link, 0 only a link the item is itself. 0 and empty values without
    // a link; 0x9000F for a handle of no document.
    [[nodiscard]] static int32_t GetLinkInfo(const IxUIDRef &item, int32_t option, ZTWString &name, int32_t &status,
                                             int32_t &number);

    // 1 and the frame that holds the item (InLayObjDocUtilsParent.cpp): for a table the table whose
    // cell's text holds its anchor, else the first frame of its story; for content placed in a
    // graphic frame that frame. 0 and the null handle for anything else.
    static int32_t GetHoldingFrame(const IxUIDRef &item, IxUIDRef &parent);
};
