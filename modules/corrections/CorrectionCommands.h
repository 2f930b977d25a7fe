// The document commands that remove correction marks: all marks of the document's own
// corrections (before a prepared document is saved or exported), or the marks of chosen ones.
// Both run on the document, their target, and cannot be undone.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class DataModelFactory;
class DocCorrection;
class IxUIDRef;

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

// Removes the text mark over the found range and refreshes its frame's document, or deletes the
// page items of a mark box.
[[nodiscard]] int32_t RemoveFoundMarks(const DocCorrection &found);
