// Stores as an element's size the extent of its components placed in a document: their stored
// positions and sizes, on the spread of the lowest page among them. Undo and Redo have nothing of
// their own.
#pragma once

#include "base/core/misc/ZTRealRect.h"
#include "datamodel/dvfData.h"
#include "datamodel/proData.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;
class Element;

class CmdSetElemSize : public CompCommand {
public:
    explicit CmdSetElemSize(IModuleApp *app);

    void SetElement(const proKeyObj &element) { m_element = element; }
    void SetVariantFile(const dvfKeyObj &file) { m_file = file; }

    // SetElemSize, then message 1026 when it worked.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

    // 0xE0040 without the variant file's document, 0xE0051 without the element.
    [[nodiscard]] int32_t SetElemSize();
    // The extent of the element's components the document's variant files hold, in points from
    // the left edge of the first page of their spread; empty without any.
    [[nodiscard]] static int32_t ComputeElementBounds(const IxUIDRef &target, const Document &document,
                                                      const Element &element, ZTRealRect &bounds);

private:
    proKeyObj m_element;
    dvfKeyObj m_file;
};
