// Placeholders dragged from the placeholder palette (storage type 8) into the text of the front
// database or template document: the caret goes to the text position under the mouse and the
// placeholder is put there as the palette puts it. A position strictly inside a placed
// placeholder refuses; in a database document the text there must belong to the context's
// current element or to a group it is a member of, where an element field becomes the member's.
#pragma once

#include "ix/core/IxDocDragReceiver.h"

#include <cstdint>

class IModContext;
class IModFieldUI;
class IxUIDRef;
class IModField;
class PlhMessage;
class ZTRealPoint;

class ModFieldDocDragReceiver : public IxDocDragReceiver {
public:
    static constexpr int32_t kPlaceholderDrag = 8;
    static constexpr int16_t kTextTool = 2;
    // The host's feedback box kind of a text drop.
    static constexpr int32_t kTextFeedback = 1;

    // fields, context: the modules asked (null: the registered ones).
    explicit ModFieldDocDragReceiver(IModFieldUI &module, IModField *fields = nullptr, IModContext *context = nullptr)
        : m_module(module), m_fields(fields), m_context(context) {}
    ~ModFieldDocDragReceiver() override = default;

    [[nodiscard]] int32_t CanAccept(const ZTRealPoint &point, IxStorageReader &reader) override;
    [[nodiscard]] int32_t CanDropAt(const ZTRealPoint &point, IxStorageReader &reader, int32_t &cursor) override;
    // Failures are shown; the result is always 0.
    [[nodiscard]] int32_t OnDrop(const ZTRealPoint &point, IxStorageReader &reader) override;
    [[nodiscard]] int32_t GetDropSize(IxStorageReader &, ZTRealPoint &) override { return 0; }

    // The message a palette entry drags: identity, key, second value (the price number's 16 bits)
    // and an empty text; element key and page stay 0.
    static PlhMessage MakeMessage(uint64_t identity, int32_t key, int32_t secondValue);

    // Whether the text at the position belongs to the context's current element or to the group
    // the current element is a member of.
    [[nodiscard]] bool IsContextElementsText(const IxUIDRef &story, int32_t position) const;
    // The element's place among the members of the group whose text is at the position; -1 when
    // it is none of them, or the text is its own.
    [[nodiscard]] int32_t MemberIndexAt(const IxUIDRef &story, int32_t position, int32_t element) const;
    // An element field's identity as its group-member field ("0" becomes "+"); others unchanged.
    [[nodiscard]] static uint64_t MemberIdentity(uint64_t identity);

private:
    IModField *Fields() const;
    // 1 for a database document, 2 for a template document, 0 for neither or no front document.
    [[nodiscard]] int32_t FrontKind(IxUIDRef &document) const;
    // The text position under the mouse where the drop may go, the text tool made active; false
    // when none or refused.
    bool DropPosition(int32_t kind, IxUIDRef &story, int32_t &position) const;

    IModFieldUI &m_module;
    IModField *m_fields;
    IModContext *m_context;
};
