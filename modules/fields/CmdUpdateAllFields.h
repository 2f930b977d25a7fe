// Brings every placeholder of a document's text frames on a range of pages up to date: the frames
// are collected and handed to the field module's update, within the user's rights.
#pragma once

#include "ix/core/IxCommand.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/fields/FieldUpdateCounts.h"

#include <cstdint>

class DocTemplate;
class Document;
class ModField;
class ZTNotify;

class CmdUpdateAllFields : public IxCommand {
public:
    static constexpr int32_t kCommandId = 61;

    // fields: the field module (not owned); null: Do does nothing.
    explicit CmdUpdateAllFields(ModField *fields);
    ~CmdUpdateAllFields() override;

    void SetDocument(const IxUIDRef &document, Document *documentObject, DocTemplate *docTemplate);
    // The pages whose frames are updated, first to last (0 to the largest number: all).
    void SetPages(int32_t first, int32_t last) {
        m_firstPage = first;
        m_lastPage = last;
    }
    // option: the report line; second option: the page base of the requests.
    void SetOptions(int32_t option, int32_t secondOption) {
        m_option = option;
        m_secondOption = secondOption;
    }
    // The nested-item pass of the frame scan, on after construction: the items anchored in text
    // and those inside frames are visited too, each story once; off, only the spreads' own items.
    void SetNestedPass(int32_t on) { m_scan = on; }
    // Optional, not owned: the progress display the update of the frames' stories shows.
    void SetProgress(ZTNotify *progress) { m_progress = progress; }
    // Optional: receives the counts of the update.
    void SetCountsOut(FieldUpdateCounts *out) { m_countsOut = out; }
    const IxUIDRefList &GetTextFrames() const { return m_frames; }

    [[nodiscard]] int32_t Do() override;
    // The host's undo records take the story edits back.
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    ModField *m_fields; // not owned
    int32_t m_option = 0;
    Document *m_documentObject = nullptr; // not owned
    DocTemplate *m_template = nullptr;    // not owned
    IxUIDRef m_document;
    IxUIDRefList m_frames;
    int32_t m_firstPage = 0;
    int32_t m_lastPage = 0x7FFFFFFF;
    int32_t m_scan = 1;
    int32_t m_secondOption = 0;
    FieldUpdateCounts *m_countsOut = nullptr;
    ZTNotify *m_progress = nullptr; // not owned
};
