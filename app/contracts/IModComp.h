// The components module (id 1004) as the application core calls it.
#pragma once

#include <cstdint>

class IxUIDRef;
class LComponent;
class LongKeyObj;
class komKeyObj;

class IModComp {
public:
    virtual ~IModComp() = default;

    // Writes a document-check log entry for the component with the text when the central key
    // "VESK" | "DocumentCheck" | "ShowWhenOpenOrSave" allows it, and puts the entry's key into key.
    [[nodiscard]] virtual int32_t LogComponentEvent(const IxUIDRef &document, LComponent &component, int32_t textId,
                                                    LongKeyObj &key) = 0;
    // Resolves the text overflow of a component's text frame; count, when given, receives the number
    // of components saved (0 or 1).
    [[nodiscard]] virtual int32_t ResolveTextOverflow(const IxUIDRef &document, const IxUIDRef &frame,
                                                      int32_t *count) = 0;

    // --- the layout receiver: component text deleted ---
    // The component's text left the document: the module takes it out of what the document
    // holds; 0 or the error the user is shown.
    [[nodiscard]] virtual int32_t ComponentLeftDocument(const IxUIDRef &document, const komKeyObj &component) = 0;
};
