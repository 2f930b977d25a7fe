// Duplicating components: a new component row per project variant of the source (or only the
// source's own) with the source's layout, thumbnail, article assignments and image keys, under a
// name made unique among the target element's components. Creation is the component manager's;
// when a later step fails, the rows already created are erased again, so that no row is left
// without its layout.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;
class Element;
class LComponent;
class IxLayObj;
class DocComponent;
class ZTBinary;
class ZTKeyArr;

class CmdDuplicateComp : public CompCommand {
public:
    explicit CmdDuplicateComp(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    // Cleared (0): the source's own element in the document's project variant.
    void SetTargetElement(const proKeyObj &element) { m_target = element; }
    void SetSource(const komKeyObj &source) { m_source = source; }
    void SetAllVariants(int32_t flag) { m_allVariants = flag; }
    void SetDeleteSource(int32_t flag) { m_deleteSource = flag; }
    void SetExtraFlags(int32_t flags) { m_extraFlags = flags; }
    const ZTObjArr &GetNewComponents() const { return m_new; }

    // Without document, source or element nothing is created and the result is 0.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

private:
    // Every created row of another variant takes the layout and thumbnail of the source's row
    // of that variant.
    [[nodiscard]] int32_t CopyVariantLayouts(const ZTObjArr &created, int32_t sourceVariant, int16_t type);
    // A copy text's layout as the document shows it: its frame holding only its marked text,
    // without the mark; firstPage the frame's page index.
    [[nodiscard]] int32_t ReadMarkedText(const DocComponent &placed, IxLayObj &object, int32_t &firstPage);
    // The copy placed in the document with its placeholders brought up to date, and the document
    // refreshed; a copy text, which needs a frame to go into, is not placed.
    [[nodiscard]] int32_t PlaceCopy(const komKeyObj &copy, const LComponent &source);
    // The source's frames as the target document shows them: the layout, its images and a
    // thumbnail drawn from them, the new row's place and size; read is 0 when the document
    // does not hold them.
    [[nodiscard]] int32_t ReadFromDocument(const Element &element, LComponent &source, komData &row, ZTBinary &layout,
                                           ZTBinary &thumbnail, ZTKeyArr &images, int32_t &read);

    Document *m_document = nullptr; // not owned
    proKeyObj m_target{0, 0};
    komKeyObj m_source{0, 0};
    int32_t m_allVariants = 0;
    int32_t m_deleteSource = 0;
    int32_t m_extraFlags = 0;
    ZTObjArr m_new;
};

class CmdDuplicateComps : public CompCommand {
public:
    explicit CmdDuplicateComps(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetTargetElement(const proKeyObj &element) { m_target = element; }
    [[nodiscard]] int32_t AddSource(const komKeyObj &source) { return m_sources.Add(source); }
    void SetAllVariants(int32_t flag) { m_allVariants = flag; }
    void SetDeleteSource(int32_t flag) { m_deleteSource = flag; }
    void SetExtraFlags(int32_t flags) { m_extraFlags = flags; }
    // The keys of every row created, each once.
    const ZTObjArr &GetNewComponents() const { return m_new; }
    // Receives the new keys as well (not owned; the caller's array outlives the run, which the
    // host command path may end by deleting the command).
    void SetNewOut(ZTObjArr *out) { m_newOut = out; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return PostComponentsChanged(); }
    [[nodiscard]] int32_t Redo() override { return PostComponentsChanged(); }

private:
    Document *m_document = nullptr; // not owned
    proKeyObj m_target{0, 0};
    ZTObjArr m_sources;
    int32_t m_allVariants = 0;
    int32_t m_deleteSource = 0;
    int32_t m_extraFlags = 0;
    ZTObjArr m_new;
    ZTObjArr *m_newOut = nullptr; // not owned
};
