// Records as not placed the components of the document's elements whose stored layout has a box
// on the configured correction layer but which the document does not show. Nothing of them is in
// the document, so no removal runs; Undo and Redo have nothing of their own.
#pragma once

#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;
class IxLayObj;
class ZTWString;

class CmdUpdateCorrectionLayerComps : public CompCommand {
public:
    explicit CmdUpdateCorrectionLayerComps(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }

    // Nothing without a document, its variant file, a variant that matches its template or a
    // configured correction layer.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

    // "CorrectionLayerName" of the central configuration's group "Components"; empty without it.
    [[nodiscard]] int32_t ReadLayerName(ZTWString &name) const;
    // 1 when a box of the layout lies on the layer.
    [[nodiscard]] static int32_t HasBoxOnLayer(const IxLayObj &layout, const ZTWString &layer);

private:
    Document *m_document = nullptr; // not owned
};
