// What the commands that carry components into the other project variants share: the error list
// of single variants (a variant that fails is listed, the others go on) and the write of a global
// component's counterpart row under a raised version, so that every variant's document sees it as
// changed at its next update.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/TwoNumbersArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "datamodel/komData.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>


class DataModelFactory;
class Document;
class IxUIDRef;
class LBArray2;
class IModuleApp;
class TwoNumbersArr;
class IxUIDRefList;
class LComponent;

// Appends (variant, code) to the error pairs and moves the error handler's detail text of the
// code, when there is one, into the detail texts under the variant; the handler forgets it.
[[nodiscard]] int32_t RecordVariantError(int32_t variant, int32_t code, TwoNumbersArr &errors, LBArray2 &details);

class ZTNotify;

// Adapts the counterparts of one global component: the components of the split elements of the
// other project variants that are copies of it or carry its name, on the document's pages.
class CmdSpreadGlobalComp : public CompCommand {
public:
    // Without an application: the operations below on the factory only.
    explicit CmdSpreadGlobalComp(DataModelFactory *factory);
    explicit CmdSpreadGlobalComp(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetComponent(const komKeyObj &key) { m_key = key; }
    void SetProgress(ZTNotify *notifier) { m_progress = notifier; }
    void SetAdapt(int16_t flags, int16_t type) {
        m_flags = flags;
        m_type = type;
    }
    // The column of the split key (empty: prospli).
    void SetSplitField(const ZTString &field) { m_splitField = field; }
    // The parent's list the written counterparts are appended to as well (not owned; may be null).
    void SetWrittenSink(ZTObjArr *sink) { m_sink = sink; }
    const TwoNumbersArr &GetVariantErrors() const { return m_errors; }

    // The placed frames' change carried into each counterpart row by the adapt type, or a text
    // component's marked text; a counterpart that fails is recorded and listed afterwards.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

    // Writes the row, global (variant 0), with its version raised by one; a copy-text box first
    // raises the versions of the copy texts assigned to it (each once).
    [[nodiscard]] int32_t SaveCounterpart(const komData &row);

    // What the text spreading runs on: the application its nested save takes, the document context,
    // the target host document, and the adapt flags and type.
    void SetRun(IModuleApp *app, Document *document, const IxUIDRef *target, int16_t flags, int16_t type) {
        m_app = app;
        m_document = document;
        m_target = target;
        m_flags = flags;
        m_type = type;
    }
    // A text component marked in the target document: its range is stored, then each counterpart
    // row (komData) takes its story texts (adapt type 1) or its first story's text (7), gets its
    // layout stored, its version raised and its key listed. A counterpart that fails is recorded;
    // the answer is the last error that was not. Other adapt types do nothing.
    [[nodiscard]] int32_t SpreadTextComponent(const komData &component, const ZTObjArr &counterparts,
                                              TwoNumbersArr &errors, LBArray2 &details);

    // The counterpart keys written so far.
    const ZTObjArr &GetWrittenCounterparts() const { return m_written; }
    // The counterpart's row saved (SaveCounterpart), its raised version kept on the object and its
    // key added to the written ones.
    [[nodiscard]] int32_t WriteCounterpart(LComponent &counterpart);

private:
    [[nodiscard]] int32_t SpreadFrames(LComponent &component, const IxUIDRefList &placed, const ZTObjArr &counterparts);
    // A copy-text box's content is its copy texts: each assigned text reaches its own
    // counterparts, then every box counterpart is saved.
    [[nodiscard]] int32_t SpreadCopyTextBox(const komData &box, const ZTObjArr &counterparts);

    DataModelFactory *m_factory; // not owned
    ZTObjArr m_written;
    komKeyObj m_key{0, 0};
    ZTNotify *m_progress = nullptr; // not owned
    ZTString m_splitField;
    ZTObjArr *m_sink = nullptr; // not owned
    TwoNumbersArr m_errors;
    LBArray2 m_details;
    IModuleApp *m_app = nullptr;        // not owned
    Document *m_document = nullptr;     // not owned
    const IxUIDRef *m_target = nullptr; // not owned
    int16_t m_flags = 0;
    int16_t m_type = 0;
    // The document's pages, where counterparts are looked for.
    int32_t m_firstPage = 0, m_lastPage = 0;
};
