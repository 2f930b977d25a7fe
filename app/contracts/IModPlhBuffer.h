// The contract of ModPlhBuffer: a run of text whose placeholders belong to one article or one
// member of an element group, read at the user's selection and put in again for another one.
#pragma once

#include <cstdint>

class IxUIDRef;

class IModPlhBuffer {
public:
    virtual ~IModPlhBuffer() = default;

    // True when the text selection of the front database document may be read (both edges
    // outside placeholders).
    [[nodiscard]] virtual bool CanReadTablePart() = 0;
    // Reads the selection into the buffer: 0 or an error, the buffer emptied on any failure.
    [[nodiscard]] virtual int32_t ReadTablePart() = 0;
    // True when the buffer may go in at the selection; also takes the article and group member
    // of the context that InsertTablePart then uses.
    [[nodiscard]] virtual bool CanInsertTablePart() = 0;
    // A copy of the buffer for the current article or member at the selection, as one undoable
    // command; 0 or an error. Only after a true CanInsertTablePart.
    [[nodiscard]] virtual int32_t InsertTablePart(const IxUIDRef &document) = 0;
    // The context element's index among the members of the group at the selection; -1 for none.
    [[nodiscard]] virtual int32_t GetCurrentPartIndex() = 0;
    virtual void Clear() = 0;
};
