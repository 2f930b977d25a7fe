// Has the server lay out an element by an element layout (its components moved to the layout's
// raster positions, missing ones added), then lays the element's components out again in the
// document. When the first update leaves text overset (its overflow resolved and counted) and the
// layout relates its components to each other, the layout is applied again, three times in all. With a drop position the element moves there
// first. Undo and Redo have nothing of their own: the host takes the document's changes back.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "datamodel/proData.h"
#include "datamodel/rafData.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;
class ZTNotify;

class CmdApplyElementLayout : public CompCommand {
public:
    static constexpr int32_t kMaxPasses = 3;

    explicit CmdApplyElementLayout(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetElement(const proKeyObj &element) { m_element = element; }
    void SetLayout(const rafKeyObj &layout) { m_layout = layout; }
    void SetApplyGlobal(int32_t flag) { m_applyGlobal = flag; }
    void SetAssetFilter(int32_t filter) { m_assetFilter = filter; }
    // The element moves to the point of the spread before the layout is applied.
    void SetPosition(const ZTRealPoint &position) {
        m_position = position;
        m_positionGiven = 1;
    }
    void SetProgress(ZTNotify *notifier) { m_progress = notifier; }
    void SetResolveOverflow(int32_t flag) { m_resolveOverflow = flag; }
    void SetNoOrderCheck(int32_t flag) { m_noOrderCheck = flag; }
    // How many times the layout was applied in the last run.
    int32_t GetPasses() const { return m_passes; }

    // 0xE003D with a position but no document, the drop position's error; the first error of a
    // pass (the messages are posted all the same).
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

private:
    [[nodiscard]] int32_t MoveToPosition(const IxUIDRef &target);
    [[nodiscard]] int32_t ApplyOnce(int32_t pass, int32_t &overset);
    [[nodiscard]] int32_t UpdateFields(const IxUIDRef &target);

    Document *m_document = nullptr; // not owned
    proKeyObj m_element;
    int32_t m_applyGlobal = 0;
    rafKeyObj m_layout;
    int32_t m_assetFilter = 0;
    ZTRealPoint m_position;
    int32_t m_positionGiven = 0;
    ZTNotify *m_progress = nullptr; // not owned
    int32_t m_resolveOverflow = 0;
    int32_t m_noOrderCheck = 0;
    int32_t m_passes = 0;
};
