// The corrections module (id 1024) as the application core calls it.
#pragma once

#include <cstdint>

class Document;
class IxUIDRef;
class korKeyObj;

class IModCorr {
public:
    virtual ~IModCorr() = default;

    // The corrections are shown in documents.
    virtual int32_t AreCorrectionsShown() const = 0;
    // Selects the correction's mark in a database document; other documents are left alone.
    [[nodiscard]] virtual int32_t SelectCorrection(const IxUIDRef &document, const korKeyObj &key) = 0;
    // The correction's row chosen alone in the corrections palette, with its description; nothing
    // without the palette.
    virtual void SelectInPalette(const korKeyObj &key) { (void)key; }
    // The document's corrections drawn into it again (after a change of its layout took their
    // marks away); nothing for a document that is no database document.
    [[nodiscard]] virtual int32_t PutCorrectionsIntoDoc(const IxUIDRef &document) {
        (void)document;
        return 0;
    }
    // Before a database document is written: the marks' places go into their corrections and the
    // marks leave the file (they are drawn again after the save).
    [[nodiscard]] virtual int32_t StoreMarksForSave(const IxUIDRef &document, Document *known) {
        (void)document;
        (void)known;
        return 0;
    }
};
