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

    // --- the placeholder palette's buttons ---
    // Every placeholder that begins in [start, end) of the story becomes plain text; 0 or the
    // first error. A module without placeholders converts nothing.
    [[nodiscard]] virtual int32_t ConvertToPlainText(const IxUIDRef &document, const IxUIDRef &story, int32_t start,
                                                     int32_t end) {
        (void)document;
        (void)story;
        (void)start;
        (void)end;
        return 0;
    }
    // The insert-all sheet of the type (1 template, 2 project type) placed into the document;
    // sheet, when given, receives the new frame. A module without sheets places none.
    [[nodiscard]] virtual int32_t PutAllPlaceholders(const IxUIDRef &document, int16_t sheetType, int32_t elementType,
                                                     int32_t articleType, IxUIDRef *sheet) {
        (void)document;
        (void)sheetType;
        (void)elementType;
        (void)articleType;
        (void)sheet;
        return 0;
    }
    // The placeholder formats of the selected page item read into the template; a module
    // without placeholder formats reads none.
    [[nodiscard]] virtual int32_t ReadPlaceholdersFromDoc(const IxUIDRef &document) {
        (void)document;
        return 0;
    }
};
