// Turns every group of page items the layout artist made by hand into a component of the
// document's own element, read back without dialog and marked as read automatically. Runs only
// in documents whose variant matches its template; Undo and Redo change nothing, the host's undo
// takes the page items back.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;
class IxNotify;
class IxUIDRef;
class IxUIDRefList;

class CmdReadAutoComps : public CompCommand {
public:
    explicit CmdReadAutoComps(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetProgress(IxNotify *progress) { m_progress = progress; }
    // Set by the creators, not read here.
    void SetValue(int32_t value) { m_value = value; }
    int32_t GetValue() const { return m_value; }
    // The keys of the components made by the last run (komKeyObj).
    const ZTObjArr &GetCreatedKeys() const { return m_created; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

    // One component of the items; its keys appended to created. 0 and nothing made without the
    // document's element.
    [[nodiscard]] int32_t ReadAutoComp(const IxUIDRefList &items, ZTObjArr &created);
    // The element automatic components belong to: an element document's own, else the first the
    // element manager selects for the document; 0 keys without one.
    [[nodiscard]] static int32_t FirstElementKey(const Document &document, proKeyObj &element);
    // Kind and komlf1i of an automatic component from its items.
    static void DecideAutoKind(const IxUIDRefList &items, komData &row);

private:
    // Items of placed components, of corrections and of database images stay out.
    static bool IsForeignToComponents(const IxUIDRef &item);

    Document *m_document = nullptr; // not owned
    IxNotify *m_progress = nullptr;  // not owned
    int32_t m_value = 0;
    ZTObjArr m_created;
};
