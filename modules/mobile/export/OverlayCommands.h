// The document commands of overlay frames: placing the frames of overlay links, measuring moved
// frames back into their links, selecting them and taking them out again. Each runs on its target
// document through the host's command path, whose undo covers the page-item changes.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class DataModelFactory;
class Document;
class IxBox;
class IxUIDRef;
class OverlayLink;
class ZTWString;
class lovKeyObj;

namespace overlay_frames {

// The database document behind the host document's document slug; null for none.
Document *DocumentContext(DataModelFactory *factory, const IxUIDRef &document);

constexpr int16_t kElementOverlay = 170;
constexpr int16_t kProjectLink = 130;
constexpr int16_t kShopLink = 400;

// The last visible layer that is not locked, else the last visible one; false without either.
bool ChooseLayer(const IxUIDRef &document, ZTWString &name);
// The look every overlay frame has: an empty rectangle of the size with a 2 pt cyan stroke.
[[nodiscard]] int32_t ShapeFrame(IxBox &box, double width, double height);
// The item's bounds on the pasteboard and the number of its page (1 the first).
[[nodiscard]] int32_t ItemOnPage(const IxUIDRef &item, ZTRealRect &bounds, int32_t &pageNumber);
// The corner of the page with the number, clamped to the document's pages.
[[nodiscard]] int32_t PageOrigin(const IxUIDRef &document, int32_t pageNumber, ZTRealPoint &origin,
                                 int32_t *clamped = nullptr);
// The pasteboard bounds of that page.
[[nodiscard]] int32_t PageBounds(const IxUIDRef &document, int32_t pageNumber, ZTRealRect &bounds,
                                 int32_t *clamped = nullptr);
// The pasteboard bounds of the component's first placed page item; false when it is not placed.
bool ComponentBounds(const IxUIDRef &document, int32_t component, int32_t variant, ZTRealRect &bounds);
// 16.16 fixed point, rounded half away from zero, and back.
[[nodiscard]] int32_t ToFixed(double value);
double FromFixed(int32_t value);

} // namespace overlay_frames

class CmdDeleteOverlayFromDoc : public IxCommand {
public:
    static constexpr int32_t kNumber = 100;
    static constexpr int32_t kTextId = 0x160061;
    // Frames are found by their records alone: the factory is not needed.
    explicit CmdDeleteOverlayFromDoc(DataModelFactory *factory);
    // The overlay links (lovKeyObj) whose frames go; copied.
    [[nodiscard]] int32_t SetKeys(const ZTObjArr &keys) { return m_keys.CopyFrom(keys); }
    // Keys without frames are skipped; the first failed deletion ends it.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    ZTObjArr m_keys;
};

class CmdDeleteAllOverlayFromDoc : public IxCommand {
public:
    static constexpr int32_t kNumber = 101;
    static constexpr int32_t kTextId = 0x160061;
    CmdDeleteAllOverlayFromDoc();
    // Goes on through every link whatever a deletion answers; the last deletion's result.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }
};

class CmdPutOverlayIntoDoc : public IxCommand {
public:
    static constexpr int32_t kNumber = 102;
    static constexpr int32_t kTextId = 0x160062;
    explicit CmdPutOverlayIntoDoc(DataModelFactory *factory);
    [[nodiscard]] int32_t SetKeys(const ZTObjArr &keys) { return m_keys.CopyFrom(keys); }
    // A link's old frames go before its new one is placed, so a link never has two.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    // Anchored to its placed component, else to the element's page plus the link's page offset
    // (kept within the document's pages). An element the database lacks gets no frame.
    [[nodiscard]] int32_t PlaceOverlayBox(const IxUIDRef &document, Document &context, const OverlayLink &link);

private:
    DataModelFactory *m_factory;
    ZTObjArr m_keys;
};

class CmdSaveAllOverlay : public IxCommand {
public:
    static constexpr int32_t kNumber = 103;
    static constexpr int32_t kTextId = 0x160063;
    explicit CmdSaveAllOverlay(DataModelFactory *factory);
    void SetAutomaticOverlays(int32_t on) { m_automatic = on; }
    // Every frame's place and size into its link; 1080 posted after success.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    // A frame inside its anchoring component keeps the anchor; moved out of it, the link becomes
    // anchored to its page. The link is marked modified only when its row changed.
    [[nodiscard]] int32_t SaveOverlayBox(const IxUIDRef &document, Document &context, const lovKeyObj &key,
                                         const IxUIDRef &item);
    // Each placed pad or phone picture of a pinboard element that no link is anchored to gets one
    // (a shop link for a shop element, else a project link) and its frame.
    [[nodiscard]] int32_t CreateAutomaticOverlays(const IxUIDRef &document);

private:
    DataModelFactory *m_factory;
    int32_t m_automatic = 0;
};

class CmdSelectOverlay : public IxCommand {
public:
    static constexpr int32_t kNumber = 104;
    static constexpr int32_t kTextId = 0x160064;
    // Frames are found by their records alone: the factory is not needed.
    explicit CmdSelectOverlay(DataModelFactory *factory);
    [[nodiscard]] int32_t SetKeys(const ZTObjArr &keys) { return m_keys.CopyFrom(keys); }
    // Of each link only the frames on the lowest of its spreads, with the selection tool.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    ZTObjArr m_keys;
};
