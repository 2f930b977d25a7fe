// The document commands that remove correction marks: all marks of the document's own
// corrections (before a prepared document is saved or exported), or the marks of chosen ones.
// Both run on the document, their target, and cannot be undone.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "ix/core/IxCommand.h"
#include "modules/corrections/CorrectionGeometry.h"

#include <cstdint>

class DataModelFactory;
class Document;
class Correction;
class DocCorrection;
class IxUIDRef;
class IxUIDRefList;
class korKeyObj;
class ZTRealRect;

class CmdDeleteAllCorrFromDoc : public IxCommand {
public:
    static constexpr int32_t kNumber = 46;
    static constexpr int32_t kTextId = 0x16002A;

    CmdDeleteAllCorrFromDoc();

    // Marks of the document variant's corrections (object type 160) only; a document without a
    // document slug is left as it is.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }
};

class CmdDeleteCorrFromDoc : public IxCommand {
public:
    static constexpr int32_t kNumber = 46;
    static constexpr int32_t kTextId = 0x16002A;

    explicit CmdDeleteCorrFromDoc(DataModelFactory *factory);

    // The corrections whose marks go (korKeyObj), in order; copied.
    [[nodiscard]] int32_t SetKeys(const ZTObjArr &keys);

    // A correction gone from the database still loses its box and text marks.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    [[nodiscard]] int32_t DeleteMarks(int32_t korkey, bool textMark);

private:
    DataModelFactory *m_factory;
    ZTObjArr m_keys;
};

// Writes the marks' places back into their corrections: a moved mark box gives its page and
// position, a text mark its page, the bounds and the text of its range. Corrections the user may
// not modify and corrections without marks stay as they are. Posts 1030 after success.
class CmdSaveAllCorr : public IxCommand {
public:
    static constexpr int32_t kNumber = 48;
    static constexpr int32_t kTextId = 0x16002B;

    // The document's database object; not owned.
    CmdSaveAllCorr(DataModelFactory *factory, Document *document);

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    [[nodiscard]] int32_t SaveAll();
    [[nodiscard]] int32_t SaveMarkBox(const korKeyObj &key, const IxUIDRef &item);
    [[nodiscard]] int32_t SaveTextMark(const korKeyObj &key, const IxUIDRef &frame, const IxUIDRef &story, int32_t start,
                                       int32_t length);

private:
    // The correction when it exists and the user may modify it.
    Correction *Modifiable(const korKeyObj &key) const;

    DataModelFactory *m_factory;
    Document *m_document;
};

// Brings a correction's mark to the user: a text mark's frames and its text, or a mark box's
// items; a correction without marks in the document selects nothing.
class CmdSelectCorr : public IxCommand {
public:
    static constexpr int32_t kNumber = 49;
    static constexpr int32_t kTextId = 0x16002D;

    CmdSelectCorr(DataModelFactory *factory, const korKeyObj &key);

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    [[nodiscard]] int32_t SelectCorrection(int32_t korkey, bool textMark);
    // Only the items on the lowest page among them, in their order, with the selection tool.
    [[nodiscard]] int32_t SelectItems(const IxUIDRefList &items);

private:
    DataModelFactory *m_factory;
    int32_t m_korkey;
};

// The item's pasteboard bounds, and a line's ends, made relative to the top-left of its page, and
// the page's index in the document.
[[nodiscard]] int32_t ItemOnPage(const IxUIDRef &item, corrgeo::ItemOnPage &placed, int16_t &pageIndex);
// Pasteboard bounds made relative to the page the item lies on; the page's index.
[[nodiscard]] int32_t BoundsOnPageOf(const IxUIDRef &item, ZTRealRect &bounds, int16_t &pageIndex);

// Removes the text mark over the found range and refreshes its frame's document, or deletes the
// page items of a mark box.
[[nodiscard]] int32_t RemoveFoundMarks(const DocCorrection &found);
