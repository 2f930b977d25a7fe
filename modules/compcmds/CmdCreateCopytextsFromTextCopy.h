// New copy texts made from the marked texts of copied copy-text boxes: each component mark in
// the copies' stories whose element is in the document's project variant gives a new copy text
// of that element, named uniquely, with the marked text as its stored text, in the source's
// project variants. The creator reads the new keys after the run.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;
class IxUIDRef;
class KomMark;

class CmdCreateCopytextsFromTextCopy : public CompCommand {
public:
    explicit CmdCreateCopytextsFromTextCopy(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    // The copied page items (groups are opened).
    [[nodiscard]] int32_t SetFrames(const IxUIDRefList &frames) { return m_frames.CopyFrom(frames); }
    // komKeyObj of every row created.
    const ZTObjArr &GetCreated() const { return m_created; }

    // Without document nothing is made and the result is 0.
    [[nodiscard]] int32_t Do() override;
    // The host refreshes the document; the component palettes are told.
    [[nodiscard]] int32_t Undo() override { return Refreshed(); }
    [[nodiscard]] int32_t Redo() override { return Refreshed(); }

private:
    [[nodiscard]] int32_t Refreshed();
    // The copy text of one marked range; nothing when the source or its element is missing.
    [[nodiscard]] int32_t CreateFromRange(const KomMark &mark, const IxUIDRef &story, int32_t start, int32_t length);

    Document *m_document = nullptr; // not owned
    IxUIDRefList m_frames;
    ZTObjArr m_created;
};
