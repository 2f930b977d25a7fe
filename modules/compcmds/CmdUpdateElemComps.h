// Updates the components of one element in the document after its layout changed: every one of
// them counts as changed and is placed again from the database, the placeholder fields of the new
// text frames are updated, and overflowing text may be resolved and counted.
#pragma once

#include "datamodel/proData.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class DataModelFactory;
class Document;
class ZTNotify;
class ZTObjArr;

class CmdUpdateElemComps : public CompCommand {
public:
    explicit CmdUpdateElemComps(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetElement(const proKeyObj &element) { m_element = element; }
    // Non-zero: asset components that show an image (komlf1i set) are left out.
    void SetAssetFilter(int32_t filter) { m_assetFilter = filter; }
    void SetProgress(ZTNotify *notifier) { m_progress = notifier; }
    void SetResolveOverflow(int32_t flag) { m_resolveOverflow = flag; }
    void SetCountOverflow(int32_t flag) { m_countOverflow = flag; }
    void SetNoOrderCheck(int32_t flag) { m_noOrderCheck = flag; }
    int32_t GetOverflowTotal() const { return m_overflowTotal; }
    // A caller's count (may be null, not owned) that receives the overflow total after Do.
    void SetOverflowTotalOut(int32_t *out) { m_overflowTotalOut = out; }

    // 0x70019 when the update command cannot be made.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

    // The element's components in the document's stacking order, asset components that show an
    // image left out under the filter.
    [[nodiscard]] static int32_t SelectElementComponents(DataModelFactory *factory, const Document *document,
                                                         const proKeyObj &element, int32_t assetFilter,
                                                         ZTObjArr &keys);

private:
    Document *m_document = nullptr; // not owned
    proKeyObj m_element;
    int32_t m_assetFilter = 0;
    ZTNotify *m_progress = nullptr; // not owned
    int32_t m_resolveOverflow = 0;
    int32_t m_countOverflow = 0;
    int32_t m_overflowTotal = 0;
    int32_t *m_overflowTotalOut = nullptr;
    int32_t m_noOrderCheck = 0;
};
