// Base of the receivers of document events (new, open, save, close, output). A module derives
// from it, overrides what it cares about and creates the receiver with new: the constructor
// registers it by priority with the session's document event manager, which owns it from then
// on; the destructor unregisters it. Asking operations answer 0 to refuse.
//
// Slots without a caller that names them yet keep a placeholder name and take the document and
// 32-bit values; the deliverer that first calls one names it and fixes its arguments.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class IxUIDRef;

class IxDocEventReceiver {
public:
    explicit IxDocEventReceiver(int32_t priority);
    // Slot 0.
    virtual ~IxDocEventReceiver();

    IxDocEventReceiver(const IxDocEventReceiver &) = delete;
    IxDocEventReceiver &operator=(const IxDocEventReceiver &) = delete;

    int32_t GetPriority() const { return m_priority; }

    virtual void OnNewDoc(const IxUIDRef &doc);            // 1
    virtual void OnOpenDoc(const IxUIDRef &doc);           // 2
    [[nodiscard]] virtual int32_t MaySaveDoc(const IxUIDRef &doc); // 3
    virtual void OnBeforeSaveDoc(const IxUIDRef &doc);     // 4
    virtual void OnSaveDoc(const IxUIDRef &doc);           // 5
    [[nodiscard]] virtual int32_t MaySaveDocAs(const IxUIDRef &doc);     // 6
    [[nodiscard]] virtual int32_t ConfirmSaveDocAs(const IxUIDRef &doc); // 7
    virtual void OnBeforeSaveDocAs(const IxUIDRef &doc);   // 8
    virtual void OnSaveDocAs(const IxUIDRef &doc);         // 9
    [[nodiscard]] virtual int32_t MayCloseDoc(const IxUIDRef &doc); // 10
    virtual void OnBeforeCloseDoc(const IxUIDRef &doc);    // 11
    virtual void OnCloseDoc(const IxUIDRef &doc);          // 12
    [[nodiscard]] virtual int32_t MaySaveDocCopy(const IxUIDRef &doc); // 13
    [[nodiscard]] virtual int32_t MayRevertDoc(const IxUIDRef &doc);   // 14
    [[nodiscard]] virtual int32_t MayOutputDoc(const IxUIDRef &doc);   // 15
    // The text is handed in and may be changed by the receiver.
    virtual void OnBeforeOutputDoc(const IxUIDRef &doc, ZTWString &text);            // 16
    virtual void Reserved17(const IxUIDRef &doc, int32_t value);                     // 17
    virtual void OnAfterOutputDoc(const IxUIDRef &doc);                              // 18
    virtual void Reserved19(const IxUIDRef &doc, int32_t value);                     // 19
    [[nodiscard]] virtual int32_t Reserved20(const IxUIDRef &doc, int32_t value1, int32_t value2); // 20
    [[nodiscard]] virtual int32_t Reserved21(const IxUIDRef &doc, int32_t value);                  // 21
    [[nodiscard]] virtual int32_t Reserved22(const IxUIDRef &doc, int32_t value);                  // 22
    [[nodiscard]] virtual int32_t Reserved23(const IxUIDRef &doc, int32_t value);                  // 23
    [[nodiscard]] virtual int32_t Reserved24(const IxUIDRef &doc, int32_t value);                  // 24
    virtual int32_t IsOwnDoc(const IxUIDRef &doc);                                   // 25
    virtual int32_t IsOwnDocOnClose(const IxUIDRef &doc);                            // 26

private:
    int32_t m_priority;
};
