// The proof corrections module: the three switches of how marks look (kept in the INI file's
// "PalCorrect" section), the removal of a document's marks through the correction commands, and
// document check rule 100, which reports each open correction of the checked document.
#pragma once

#include "app/contracts/IModCorr.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <memory>

class ConfigW;
class Correction;
class PalCorrect;
class Document;
class DataModelFactory;
class IxCommand;
class IxUIDRef;
class ZTObjArr;
class korData;
class korKeyObj;
class ZTRealPoint;

class ModCorr : public ModVeskLayoutBase, public IModCorr {
public:
    static constexpr int32_t kModuleId = 1024;
    static constexpr int32_t kCheckRule = 100;
    static constexpr const char16_t kCheckCategory[] = u"Correction mark";
    static constexpr const char16_t kCheckMessage[] = u"This correction is not finished yet.";

    // A factory given here is used instead of the application's (null: the application's).
    explicit ModCorr(DataModelFactory *factory = nullptr);
    ~ModCorr() override;
    ModCorr(const ModCorr &) = delete;
    ModCorr &operator=(const ModCorr &) = delete;

    // The document output, message and tool receivers, owned by their managers from then on.
    [[nodiscard]] int32_t Init() override;
    // Made from the module's receiver rows (tools/receivers_gen.py).
    [[nodiscard]] int32_t CreateListedReceivers();
    // The corrections palette, outside automation mode; 0x70019 when it cannot be made.
    [[nodiscard]] int32_t CreatePalettes() override;
    // The palette while the window manager lists it (or this module owns it); else null.
    PalCorrect *GetPalette() const;
    void LoadState(ConfigW &ini) override { LoadWindowSettings(ini); }
    void SaveState(ConfigW &ini) override { SaveWindowSettings(ini); }
    // After a login the switches are read again, at logout written, in the application's INI.
    [[nodiscard]] int32_t ReadConfiguration() override;
    void Logout() override;
    void LoadWindowSettings(ConfigW &ini);
    void SaveWindowSettings(ConfigW &ini);

    int32_t AreCorrectionsShown() const override { return showCorrections; }
    [[nodiscard]] int32_t PutCorrectionsIntoDoc(const IxUIDRef &document) override { return PutMarks(document, 0); }

    // Marks shown: the document's corrections are drawn. Hidden: their moved marks are saved into
    // them first, then every mark goes. Nothing when the switch is already so.
    [[nodiscard]] int32_t ShowCorrections(const IxUIDRef &document);
    [[nodiscard]] int32_t HideCorrections(const IxUIDRef &document);
    // Done corrections shown too, or hidden again: their marks are drawn or removed while marks
    // are shown. Nothing when the switch is already so.
    [[nodiscard]] int32_t ShowCompleted(const IxUIDRef &document);
    [[nodiscard]] int32_t HideCompleted(const IxUIDRef &document);
    // Stores the switch; the marks' places are saved so that the caller's redraw keeps them.
    [[nodiscard]] int32_t SetShowNumbers(const IxUIDRef &document, int32_t show);
    // Draws the marks of the document's corrections, done ones only when they are shown, and none
    // of a correction limited to another project variant. After a save the drawing is not undoable.
    [[nodiscard]] int32_t PutMarks(const IxUIDRef &document, int32_t afterSave);
    [[nodiscard]] int32_t PutMark(const IxUIDRef &document, const korKeyObj &key);
    // Whether PutMarks draws the correction in a document of the variant.
    static bool IsDrawn(const Correction &correction, int32_t showCompleted, int32_t variant);
    // Each correction switches between done and open; its mark is drawn again in the new state's
    // colour, or removed when it became done while done ones are hidden.
    [[nodiscard]] int32_t ToggleDone(const IxUIDRef &document, const ZTObjArr &keys);

    // A correction made from an item drawn with a correction tool of the symbol: its data asked in
    // the correction dialog, stored with the item's page and place, and the document's marks
    // drawn again, which puts the symbol's mark box in the item's place. Cancelled, failed or
    // without a database document, the drawn item is deleted.
    [[nodiscard]] int32_t CreateBoxCorrection(const IxUIDRef &document, const IxUIDRef &item, int16_t symbol);
    // A text correction (symbol 4 highlight, 5 strike) of the selected range widened to whole
    // words: its data asked in the correction dialog, stored with the text and its place, the text
    // marked and the number box put beside it. Nothing for a selection without a significant
    // character, a cancelled dialog or a document without a variant file; 0x100010 when the
    // marked text would be longer than 250 characters.
    [[nodiscard]] int32_t CreateTextCorrection(const IxUIDRef &document, Document *known, const IxUIDRef &frame,
                                               const IxUIDRef &story, int32_t start, int32_t length, int16_t symbol);
    // The number box of the correction beside its text, centred on the position, while numbers
    // are shown.
    [[nodiscard]] int32_t PutNumberBox(const IxUIDRef &document, const IxUIDRef &frame, const korData &row,
                                       const ZTRealPoint &position);
    // Edits one correction in the correction dialog; after OK the row is stored and, with done
    // ones hidden, a change of the done flag draws or removes its mark. Nothing for a document
    // without a variant file.
    [[nodiscard]] int32_t EditCorrection(const IxUIDRef &document, Document *known, const korKeyObj &key);
    // After the user confirmed, each correction loses its marks and is deleted; 1064 follows also
    // after an error. "No" leaves marks and rows untouched.
    [[nodiscard]] int32_t DeleteCorrections(const IxUIDRef &document, const ZTObjArr &keys);
    static constexpr const char16_t kDeleteQuestion[] = u"Are you sure you want to delete the correction mark?";

    // "Correction mark", made unique among the document's correction titles.
    static constexpr const char16_t kNewTitle[] = u"Correction mark";

    // All marks of the document's own corrections go; nothing for a document without a file key.
    [[nodiscard]] int32_t RemoveMarks(const IxUIDRef &document);
    // Whether any correction mark (box or text) lies in the document.
    static bool HasMarks(const IxUIDRef &document);
    // The marks of one correction; 1064 posted after success.
    [[nodiscard]] int32_t RemoveMark(const IxUIDRef &document, const korKeyObj &key);
    [[nodiscard]] int32_t SelectCorrection(const IxUIDRef &document, const korKeyObj &key) override;
    void SelectInPalette(const korKeyObj &key) override;
    [[nodiscard]] int32_t StoreMarksForSave(const IxUIDRef &document, Document *known) override;

    // The document's corrections (done ones with the flag) listed in a new document, threaded over
    // the pages it needs, printed through the host's print dialog (a cancel is no error) and
    // closed. 0 and nothing printed without a database document, its catalogue or corrections.
    [[nodiscard]] int32_t PrintCorrectionList(const IxUIDRef &document, int32_t includeDone);

    // Rule 100: one log entry per open, not deleted correction of the document's variant.
    [[nodiscard]] int32_t CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) override;

    DataModelFactory *GetFactory() const { return Factory(); }

    int32_t showCompletedCorrections = 0;
    int32_t showNumbersOfCorrections = 1;
    int32_t showCorrections = 1;

private:
    DataModelFactory *Factory() const;
    Document *DocumentOf(const IxUIDRef &document) const;
    // The done corrections of the document while corrections are shown; false (nothing to draw or
    // take away) for another document, none shown or a failed read.
    bool ShownDoneCorrections(const IxUIDRef &document, Document *&known, ZTObjArr &done) const;
    [[nodiscard]] static int32_t Run(const IxUIDRef &document, IxCommand *command, int16_t undo = 1);
    // The command given the correction keys and run on the document, then the palettes told that
    // the corrections changed; a command that is missing or cannot take the keys: 0x70019.
    template <class Command>
    [[nodiscard]] static int32_t RunOnKeys(const IxUIDRef &document, Command *command, const ZTObjArr &keys);

    DataModelFactory *m_factory;
    PalCorrect *m_palette = nullptr;
    // Held here only while no host window took the palette over.
    std::unique_ptr<PalCorrect> m_ownPalette;
};

ModVeskLayoutBase *MakeModCorr();
