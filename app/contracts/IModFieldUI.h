// The contract of ModFieldUI: what other subsystems call on it.
#pragma once

#include <cstdint>

class IxUIDRef;
class LanguageContext;
class PlhMark;
class ZTWString;

class IModFieldUI {
public:
    virtual ~IModFieldUI() = default;

    // --- putting a placeholder into text ---
    // The placeholder of the field identity with its keys (key, second value, working page,
    // table text: as the field's kind takes them) at the text selection; 0 or an error code.
    [[nodiscard]] virtual int32_t PutField(const IxUIDRef &document, uint64_t identity, int32_t key,
                                           int32_t secondValue, int32_t page, const ZTWString *tableText) = 0;
    // The mark put at the text selection while the text tool is active, the caret after it;
    // nothing (0) without text tool or selection.
    [[nodiscard]] virtual int32_t InsertMark(const IxUIDRef &document, const PlhMark &mark) = 0;

    // --- core text ---
    // Whether the text selection is core text and may become core text, kept in the context
    // module (which tells the palettes when it changed); the text-selection change asks for it.
    virtual void UpdateCoreTextState() {}

    // The language of the context (message 1109) for the placeholder palette, which lists the
    // fields again in its content language; a module without the palette does nothing.
    virtual void SetLanguageContext(const LanguageContext &language) { (void)language; }
};
