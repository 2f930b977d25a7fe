// Components dragged from the system's palettes onto the front database document: one component
// (storage type 3) or several (type 2) become page items through the components UI module,
// centred on the drop point and keeping their stored arrangement. Images (5, 6) become asset
// components, a logo variant (16) a logo component, component templates (27) new components
// staggered around the drop point, an element layout (17) re-lays the current element around the
// drop point. A component for text (4), and the text components of a type 2
// drag without box components, go into the text frame under the mouse at its text offset.
#pragma once

#include "ix/core/IxDocDragReceiver.h"

#include <cstdint>
#include <vector>

class Document;
class Element;
class IxUIDRef;
class ModCompUI;
class ZTObjArr;
class ZTRealRect;
class ZTRealPoint;
class komKeyObj;
class proKeyObj;

class ModCompDocDragReceiver : public IxDocDragReceiver {
public:
    // The storage types of the payloads taken.
    static constexpr int32_t kComponents = 2;
    static constexpr int32_t kComponent = 3;
    static constexpr int32_t kTextComponent = 4;
    static constexpr int32_t kImage = 5;
    static constexpr int32_t kImages = 6;
    static constexpr int32_t kLogoVariant = 16;
    static constexpr int32_t kElementLayout = 17;
    static constexpr int32_t kTemplates = 27;
    // The corner an image or a component without stored layout is placed at, from the drop point.
    static constexpr double kImageShift = 50.0;
    // The host's box type of the feedback for a box drop.
    static constexpr int32_t kBoxFeedback = 2;
    static constexpr int32_t kTextFeedback = 1;
    // The feedback of an image dropped into the frame under the mouse, with Alt held.
    static constexpr int32_t kFrameFeedback = 3;
    static constexpr int16_t kAltKey = 0x40;
    // The copy-text box component type, whose frame takes text components.
    static constexpr int16_t kCopyTextBox = 4;
    static constexpr int16_t kLogoComponent = 5;
    // The text tool's kind.
    static constexpr int16_t kTextTool = 2;

    explicit ModCompDocDragReceiver(ModCompUI &module) : m_module(module) {}
    ~ModCompDocDragReceiver() override = default;

    [[nodiscard]] int32_t CanAccept(const ZTRealPoint &point, IxStorageReader &reader) override;
    [[nodiscard]] int32_t CanDropAt(const ZTRealPoint &point, IxStorageReader &reader, int32_t &cursor) override;
    // Failures are shown at once; the result is always 0.
    [[nodiscard]] int32_t OnDrop(const ZTRealPoint &point, IxStorageReader &reader) override;
    [[nodiscard]] int32_t GetDropSize(IxStorageReader &reader, ZTRealPoint &size) override;

private:
    // The front document and its database document; null without one.
    Document *FrontDocument(IxUIDRef &target) const;
    // The dragged components that can go into this document as boxes: they exist, no variant
    // file of the document holds them, they are for print and unplaced or placed here.
    [[nodiscard]] int32_t ReadBoxComponents(IxStorageReader &reader, const Document &document, ZTObjArr &boxes) const;
    // The same split into box and text components (those a text takes).
    [[nodiscard]] int32_t ReadComponents(IxStorageReader &reader, const Document &document, ZTObjArr &boxes,
                                         ZTObjArr &texts) const;
    // The text frame under the mouse, its story and text offset, with the text tool made active;
    // false when there is none.
    static bool TextFrameUnderMouse(IxUIDRef &frame, IxUIDRef &story, int32_t &offset);
    // With Alt held, the frame under the mouse that a dropped image goes into; a text frame gets
    // the text tool and its insertion point where its text selection is.
    static bool ImageFrameUnderMouse(IxUIDRef &frame);
    // Whether the text frame under the mouse takes text components, its insertion point then at
    // the offset: a frame of another component than a copy-text box refuses, and so does a
    // story with text outside component marks unless the offset is 0.
    static bool AcceptsTextDrop();
    // The text components into the text frame under the mouse; the insertion point then behind
    // the last one's text.
    // A logo component without variant whose stored layout is missing or has no extent: the
    // layout of the variant the logo module has the user choose is stored as its layout, the
    // variant in its first link.
    [[nodiscard]] int32_t GiveLogoItsLayout(const Document &document, const komKeyObj &key);
    [[nodiscard]] int32_t DropIntoText(const IxUIDRef &target, Document &document, const ZTObjArr &texts);
    // The text components into the story of the frame at the offset, the insertion point behind
    // the last one afterwards.
    [[nodiscard]] int32_t PlaceIntoStory(const IxUIDRef &target, Document &document, const ZTObjArr &texts,
                                         const IxUIDRef &frame, int32_t offset);
    // One template dropped while the element list's current component is a raw text: that
    // component goes into the text under the mouse instead. placed tells whether this took the drop.
    [[nodiscard]] int32_t DropRawTextComponent(const IxUIDRef &target, Document &document, bool &placed);
    // The union of their stored layouts; 0 or the code of reading them.
    [[nodiscard]] static int32_t StoredBounds(const IxUIDRef &target, const ZTObjArr &boxes, ZTRealRect &bounds);
    [[nodiscard]] int32_t Drop(const ZTRealPoint &point, IxStorageReader &reader);

    // The rights a drag of the kind needs, with the current element (empty key: none).
    int32_t MayDrop(int32_t kind, const Document &document, const proKeyObj &element) const;
    // Templates (ModCompDocDragDrops.cpp): the keys in the payload's order with the box templates'
    // sizes; intoText when they are text templates, which go into the text frame under the mouse.
    // A missing template, a text template with no current element or one of kind 2, a copy-text
    // box an element may not take, or text and box templates together refuse (0x70035 for an
    // unreadable payload, 1 for refused).
    [[nodiscard]] int32_t ReadTemplates(IxStorageReader &reader, ZTObjArr &keys, std::vector<ZTRealPoint> &sizes,
                                        bool &intoText) const;
    [[nodiscard]] int32_t DropTemplates(const ZTRealPoint &point, IxStorageReader &reader, const IxUIDRef &target,
                                        Document &document);
    [[nodiscard]] int32_t DropImages(const ZTRealPoint &point, IxStorageReader &reader, const IxUIDRef &target,
                                     Document &document);
    [[nodiscard]] int32_t DropLogoVariant(const ZTRealPoint &point, IxStorageReader &reader, const IxUIDRef &target,
                                          Document &document);
    // An element layout (ModCompDocDragDrops.cpp): the current element when it may take one (exactly
    // one, not of kind 2, its variant file's element right); null otherwise.
    [[nodiscard]] const Element *LayoutElement(const Document &document) const;
    // The dropped layout's key and its bounds; the payload's or the raster module's code.
    [[nodiscard]] int32_t ElementLayoutBounds(IxStorageReader &reader, int32_t &key, ZTRealRect &bounds) const;
    // After the question when the element changes its layout with placed components, its other
    // variants' copies recorded unplaced, then the layout applied centred on the point.
    [[nodiscard]] int32_t DropElementLayout(const ZTRealPoint &point, IxStorageReader &reader, const IxUIDRef &target,
                                            Document &document);
    // Components / PlaceStaggeredOffset: how far apart templates dropped together land.
    double StaggeredOffset() const;
    // The logo variant of a type 16 payload and its stored layout's bounds.
    [[nodiscard]] int32_t LogoVariantBounds(IxStorageReader &reader, ZTRealRect &bounds, int32_t &key,
                                            int32_t &variantType) const;

    ModCompUI &m_module;
};
