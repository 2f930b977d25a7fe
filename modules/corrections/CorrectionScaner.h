// The scans that find correction marks in a document: page items carrying a correction slug
// (mark boxes and their number boxes) and correction marks in the stories of text frames. Both
// fill a table of korKeyObj to owned DocCorrection that stays the caller's; a filter of 0 takes
// every value.
#pragma once

#include "ix/objects/IxBoxScaner.h"
#include "modules/corrections/DocCorrection.h"

#include <cstdint>

class IxUIDRef;
class ZTObjHashTable;

class CorrectionScanerBase : public IxBoxScaner {
public:
    CorrectionScanerBase(ZTObjHashTable *map, int32_t keyFilter, int32_t objectFilter, int32_t typeFilter)
        : m_map(map), m_keyFilter(keyFilter), m_objectFilter(objectFilter), m_typeFilter(typeFilter) {}
    ~CorrectionScanerBase() override = default;

    [[nodiscard]] int32_t Start() override;
    [[nodiscard]] int32_t Finish(int32_t error) override;

    // The whole document, spreads only, as every caller scans it.
    [[nodiscard]] int32_t ScanDocument(const IxUIDRef &document);

protected:
    bool Passes(int32_t korkey, int32_t objkey, int16_t objtype) const;
    // The table's entry of the key, made when missing; null when it cannot be made.
    DocCorrection *Entry(int32_t korkey, int32_t objkey, int16_t objtype);

private:
    ZTObjHashTable *m_map;
    int32_t m_keyFilter;
    int32_t m_objectFilter;
    int32_t m_typeFilter;
};

class CorrectionScaner : public CorrectionScanerBase {
public:
    using CorrectionScanerBase::CorrectionScanerBase;
    [[nodiscard]] int32_t Visit(const IxUIDRef &item) override;
};

// A story's marks are walked whole from every frame of it, so the entry of a correction tells the
// last mark found, with the last frame visited as its one page item.
class TextCorrectionScaner : public CorrectionScanerBase {
public:
    using CorrectionScanerBase::CorrectionScanerBase;
    [[nodiscard]] int32_t Visit(const IxUIDRef &item) override;
};

// True when the correction's marks of the form asked for are in the document; then found holds
// them. Otherwise found stays as it was.
bool FindDocCorrection(const IxUIDRef &document, int32_t korkey, DocCorrection &found, bool textMark);
