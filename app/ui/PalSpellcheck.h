// "Spellchecking": the text of a placed text component or copy-text box sent to the server's
// spell check, each misspelt word marked in the story, the findings stepped through with their
// suggestions, replaced once or wherever the same word was found, and words added to or deleted
// from the server's word list. What was found for a story comes back when its frame is selected
// again.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "app/ui/SelectSuggestion.h"
#include "app/ui/SpellcheckContext.h"
#include "base/core/container/LBArray2.h"
#include "data/views/PalSpellcheck.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>

class IxEdit;
class IxImageButton;
class IxListBox;
class DataModelFactory;
class IxLayObj;

class PalSpellcheck : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalSpellcheck;
    static constexpr int32_t kResourceId = view_pal_spellcheck::kView;
    static constexpr int32_t kParentWindowId = 4020;
    static constexpr int32_t kConfigId = 82;
    static constexpr int32_t kTitleTextId = (276 << 16) | 1;

    // The slug types a check is offered for: a text component and a copy-text box.
    static constexpr int16_t kTextComponent = 1;
    static constexpr int16_t kCopyTextBox = 4;

    explicit PalSpellcheck(IModuleApp &app);
    ~PalSpellcheck() override;

    void CreateControls() override;
    void InitControls() override;
    void GetSizeLimits() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    // Shown: the list model redraws, then the buttons follow the selection.
    void OnActivate() override;
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalSpellcheck"); }

    // Follows the front document and its one selected text frame; true when the context changed.
    bool UpdateContext(int32_t force);
    // Sends the selected frame's story to the spell check for the component and marks what it
    // found; the first error (the findings and marks made before it stay).
    [[nodiscard]] int32_t CheckComponentText(int32_t komkeyi, int32_t komkavkeyi);
    // Replaces the current finding (with all: every later finding of the same word) in the story.
    [[nodiscard]] int32_t Replace(const ZTWString &replacement, int32_t all);
    // The replacement word added to or deleted from the server's list; FILE_PERM without the
    // dictionary right, whatever the buttons show.
    [[nodiscard]] int32_t AddWord();
    [[nodiscard]] int32_t DeleteWord();
    void ShowSuggestions();
    void ShowCurrentResult();
    // The context emptied with the suggestions and the replacement field.
    void ClearResults();

    const SpellcheckContext &GetContext() const { return m_context; }
    int32_t GetRememberedCount() const { return m_contexts.GetCount(); }
    ZTWString GetReplacement() const;
    void SetReplacement(const ZTWString &text);
    const LBArray2 &GetSuggestionEntries() const { return m_entries; }

private:
    DataModelFactory *Factory() const;
    // The one selected page item when it is a text frame, its story and text range.
    bool SelectedTextFrame(IxUIDRef &frame, IxUIDRef &story, int32_t &length) const;
    // The slug's component key when the one selected text frame carries a text or copy-text slug.
    bool SelectedComponentFrame(int32_t &komkeyi, int32_t &komkavkeyi) const;
    // The context among the remembered ones: replaced, or added when it was checked.
    void StoreContext(bool &stored);
    [[nodiscard]] int32_t ReadLanguage(int32_t komkavkeyi, ZTWString &language);
    [[nodiscard]] int32_t ClearSpellMarks();
    // One story of the component's layout: the frame's story checked and its findings marked.
    [[nodiscard]] int32_t CheckStory(DataModelFactory *factory, const IxLayObj &layout, int32_t index);
    // The frame's document redrawn after its marks or text changed.
    void RefreshDocument() const;
    bool IsSuggestion(const ZTWString &text) const;
    // The dictionary right of the logged-in user.
    bool MayEditDictionary() const;

    IxListBox *m_list = nullptr;
    IxImageButton *m_buttons[7] = {};
    IxEdit *m_replacement = nullptr;
    SelectSuggestion m_model;
    LBArray2 m_entries;
    SpellcheckContextArr m_contexts;
    SpellcheckContext m_context;
};
