// The interactive side of the placeholder fields: a placeholder built from a field identity and
// put at the user's text selection as one undoable command.
#pragma once

#include "app/contracts/IModFieldUI.h"
#include "app/core/ModVeskLayoutBase.h"

#include <cstdint>

class IModField;
class PalPlace;
class PlhMark;
class ZTWString;
class plhData;

class ModFieldUI : public ModVeskLayoutBase, public IModFieldUI {
public:
    static constexpr int32_t kModuleId = 1012;

    // fields: the field module to use (null: the registered one).
    explicit ModFieldUI(IModField *fields = nullptr) : ModVeskLayoutBase(kModuleId), m_fields(fields) {}
    ~ModFieldUI() override;

    // The receiver of placeholders dragged into text (the session's drag manager owns it).
    [[nodiscard]] int32_t Init() override;
    // The placeholder palette, outside automation mode.
    [[nodiscard]] int32_t CreatePalettes() override;
    // The palette follows the front document at login.
    [[nodiscard]] int32_t ReadConfiguration() override;
    void Logout() override;
    // The palette while its window lives; null otherwise.
    PalPlace *GetPalette() const;

    [[nodiscard]] int32_t PutField(const IxUIDRef &document, uint64_t identity, int32_t key, int32_t secondValue,
                                   int32_t page, const ZTWString *tableText) override;
    [[nodiscard]] int32_t InsertMark(const IxUIDRef &document, const PlhMark &mark) override;
    void UpdateCoreTextState() override;
    void SetLanguageContext(const LanguageContext &language) override;

    // Every placeholder that begins in [start, end) of the story becomes plain text (its text
    // stays); the document is redrawn and an error shown. 0 or the first error.
    [[nodiscard]] int32_t ConvertToPlainText(const IxUIDRef &document, const IxUIDRef &story, int32_t start,
                                             int32_t end) override;

    // The insert-all sheet of the type (1 template, 2 project type) placed into the document: every
    // field of the element type and article type (0: any), one line each. sheet: the new frame.
    // 0 or the first error; what was put stays.
    [[nodiscard]] int32_t PutAllPlaceholders(const IxUIDRef &document, int16_t sheetType, int32_t elementType,
                                             int32_t articleType, IxUIDRef *sheet = nullptr) override;

    // The placeholder formats of the one selected page item with a placeholder-format slug of a
    // template document, edited in the component-template dialog's format mode with the
    // template's variant type; the document is saved when the user confirms. 0 or the first error.
    [[nodiscard]] int32_t ReadPlaceholdersFromDoc(const IxUIDRef &document) override;

    // The deferred update of message 1110: the frames noted after text edits are updated in the
    // front document once their due time has passed; until then 1110 is posted again. Nothing
    // without a template or frames. 0 or the update's error.
    [[nodiscard]] int32_t RunDeferredUpdate();

    // The mark of a field definition with the keys its kind takes (step 2 and 3 of PutField but the
    // pagination kind, which needs the database): 0, or 0xE0002 for a definition naming no kind.
    [[nodiscard]] static int32_t BuildMark(const plhData &definition, int32_t key, int32_t secondValue,
                                           const ZTWString *tableText, int32_t dunka, PlhMark &mark);

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    IModField *Fields() const;
    // The document whose working pages hold the page: its key and the page's offset in it.
    [[nodiscard]] int32_t FindWorkingPageDocument(const IxUIDRef &document, int32_t page, PlhMark &mark) const;

    IModField *m_fields; // not owned
    PalPlace *m_palette = nullptr; // the window manager's once created
    PalPlace *m_ownPalette = nullptr; // owned while no window manager took the palette
};

// The module factory table's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModFieldUI();
