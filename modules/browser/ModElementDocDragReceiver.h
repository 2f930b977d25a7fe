// The element module's receiver of what the element browser drags onto a database or temporary
// document: components of the current element (14), a copy text of it (15) and an element of
// the result list (23). Components are placed by the components UI module; an element is handed
// to the element data module with message 1113 at the drop point.
#pragma once

#include "ix/core/IxDocDragReceiver.h"

#include <cstdint>

class Document;
class IModuleApp;
class ZTObjArr;
class ZTRealRect;

class ModElementDocDragReceiver : public IxDocDragReceiver {
public:
    static constexpr int32_t kComponents = 14, kCopyText = 15, kElement = 23;

    explicit ModElementDocDragReceiver(IModuleApp *app) : m_app(app) {}
    ~ModElementDocDragReceiver() override = default;

    // 1 for the three kinds over a database document or a temporary document.
    [[nodiscard]] int32_t CanAccept(const ZTRealPoint &point, IxStorageReader &reader) override;
    // 1 when the drop is taken; cursor is the host class of the frame made at the point (a
    // graphic frame for components and elements; a text frame for a copy text over the selected text
    // frame, else left as it is).
    [[nodiscard]] int32_t CanDropAt(const ZTRealPoint &point, IxStorageReader &reader, int32_t &cursor) override;
    // 0; an error is shown.
    [[nodiscard]] int32_t OnDrop(const ZTRealPoint &point, IxStorageReader &reader) override;
    // Components and elements only: the drag bounds' size, 100 by 100 when they are empty.
    [[nodiscard]] int32_t GetDropSize(IxStorageReader &reader, ZTRealPoint &size) override;

private:
    // The drag bounds; 1 when they are empty.
    [[nodiscard]] int32_t DragBounds(ZTRealRect &bounds) const;
    // The front document's database object by its document slug (database) or temporary slug.
    Document *FrontDocument(int32_t &database) const;
    [[nodiscard]] int32_t AcceptsComponents(IxStorageReader &reader, int32_t database) const;
    [[nodiscard]] int32_t AcceptsElement(IxStorageReader &reader) const;
    // A copy text over the one selected text frame: the text tool on, the caret at the text's end,
    // and refused over a frame of a component other than a copy text box; cursor a text frame.
    [[nodiscard]] int32_t AcceptsCopyTextFrame(int32_t &cursor) const;
    [[nodiscard]] int32_t Drop(const ZTRealPoint &point, IxStorageReader &reader);

    IModuleApp *m_app;
};

// The top-left corner of a frame of the bounds' size centred on the point.
ZTRealPoint CentredOrigin(const ZTRealPoint &point, const ZTRealRect &bounds);
