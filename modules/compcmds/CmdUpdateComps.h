// Brings the placed components of a document in step with the database: what may no longer be
// in the document is taken out, duplicates are dropped, changed components are taken out to be
// placed again, the stacking on each spread is repaired against the database order, and the
// given components that are not placed are placed. Undo and Redo have nothing of their own: the
// host takes the document's changes back.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>
#include <string>
#include <vector>

class DataModelFactory;
class IxUIDRefList;
class DocComponent;
class Document;
class LComponent;
class ZTNotify;

class CmdUpdateComps : public CompCommand {
public:
    explicit CmdUpdateComps(IModuleApp *app);
    // A new update of the document's given components, reporting to the notifier; the caller owns
    // it (a nested run takes it over). Fails when out of memory or the keys cannot be copied.
    [[nodiscard]] static int32_t Create(IModuleApp *app, Document *document, const ZTObjArr &keys, ZTNotify *progress,
                                        CmdUpdateComps *&made);

    void SetDocument(Document *document) { m_document = document; }
    [[nodiscard]] int32_t SetComponents(const ZTObjArr &keys) { return m_components.CopyFrom(keys); }
    void SetProgress(ZTNotify *notifier) { m_progress = notifier; }
    void SetForce(int32_t flag) { m_force = flag; }
    void SetUpdateFields(int32_t flag) { m_updateFields = flag; }
    void SetAnyVariant(int32_t flag) { m_anyVariant = flag; }
    void SetChangedOnly(int32_t flag) { m_changedOnly = flag; }
    void SetNoOrderCheck(int32_t flag) { m_noOrderCheck = flag; }
    void SetUnplaceOnly(int32_t flag) { m_unplaceOnly = flag; }
    void SetPages(int32_t first, int32_t last) {
        m_firstPage = first;
        m_lastPage = last;
    }
    void SetPageShift(int32_t shift) { m_pageShift = shift; }
    // Handed to each placement: text overflow resolved, and the resolved items counted into the
    // overflow total.
    void SetResolveOverflow(int32_t flag) { m_resolveOverflow = flag; }
    void SetCountOverflow(int32_t flag) { m_countOverflow = flag; }
    int32_t GetOverflowTotal() const { return m_overflowTotal; }
    // A caller's count (may be null, not owned) that receives the overflow total after Do.
    void SetOverflowTotalOut(int32_t *out) { m_overflowTotalOut = out; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

    // The engine: 0 on success; without a document nothing is done.
    [[nodiscard]] int32_t UpdateComps(const IxUIDRef &target, const ZTObjArr &components);

    // The keys of the components placed in this document, in the stacking order of its variant.
    [[nodiscard]] static int32_t SelectDatabaseOrder(DataModelFactory *factory, const Document *document,
                                                     ZTObjArr &order);

private:
    struct Run;
    [[nodiscard]] int32_t ClassifyPlaced(Run &run, DocComponent &placed, int32_t number, int32_t total);
    // Whether the placed component no longer shows its database component; 0 or an error.
    [[nodiscard]] int32_t IsChanged(const Run &run, const DocComponent &placed, const LComponent &component,
                                    int32_t &changed) const;
    [[nodiscard]] int32_t UnplaceForUpdate(Run &run, const komKeyObj &database, const komKeyObj &placed);
    [[nodiscard]] bool StillPlaced(const Run &run, const komKeyObj &placed) const;
    // A failed removal: a component still standing stays placed; the error is the caller's.
    [[nodiscard]] int32_t Unremoved(Run &run, const DocComponent &placed, int32_t rc);
    // With the placement trace on: a component whose items on its spread lie apart in the
    // stacking is named in the trace.
    void TraceStackingGaps(const DocComponent &kept) const;
    [[nodiscard]] int32_t RepairStacking(Run &run);
    [[nodiscard]] int32_t PlaceMissing(Run &run);
    // The page items a component to be placed goes behind: the lowest item on each spread of the
    // first component after it in the database order that stays placed on its target spread and on
    // the layer its stored layout names. Empty when there is none, or its element or stored layout
    // cannot be read (it is then placed on top).
    void FindBehind(const Run &run, LComponent &component, IxUIDRefList &behind) const;
    void Trace(const std::string &line) const;

    Document *m_document = nullptr; // not owned
    ZTObjArr m_components;
    ZTNotify *m_progress = nullptr; // not owned
    int32_t m_force = 0;
    int32_t m_updateFields = 0;
    int32_t m_anyVariant = 0;
    int32_t m_changedOnly = 0;
    int32_t m_noOrderCheck = 0;
    int32_t m_unplaceOnly = 0;
    int32_t m_firstPage = 0;
    int32_t m_lastPage = 2147483647;
    int32_t m_pageShift = 0;
    int32_t m_resolveOverflow = 0;
    int32_t m_countOverflow = 0;
    int32_t m_overflowTotal = 0;
    int32_t *m_overflowTotalOut = nullptr;
};
