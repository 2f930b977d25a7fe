// Makes new components for an element out of a layout and a thumbnail the creator took from page
// items or from another component; as a new copy the row gets a new identity and a name not yet
// used on the element. The source may be deleted afterwards.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>
#include <memory>

class Document;
class IxLayObj;

class CmdMakeComp : public CompCommand {
public:
    explicit CmdMakeComp(IModuleApp *app);
    ~CmdMakeComp() override;

    void SetDocument(Document *document) { m_document = document; }
    void SetElement(const proKeyObj &element) { m_element = element; }
    void SetSource(const komKeyObj &source) { m_source = source; }
    void SetAllVariants(int32_t flag) { m_allVariants = flag; }
    void SetDeleteSource(int32_t flag) { m_deleteSource = flag; }
    void SetNewCopy(int32_t flag) { m_newCopy = flag; }
    // The layout's article placeholders take the element's articles that match the row's
    // element's on the components module's match column.
    void SetWithArticleData(int32_t flag) { m_withArticleData = flag; }
    void SetRow(const komData &row) { m_row = row; }
    void SetTemplateKey(int32_t key) { m_templateKey = key; }
    [[nodiscard]] int32_t SetLayout(const IxLayObj &layout);
    void SetThumbnail(const ZTBitMapRef &thumbnail) { m_thumbnail = thumbnail; }
    const ZTObjArr &GetCreated() const { return m_created; }
    // Receives a copy of the new keys of the next run that makes them, for creators that hand the
    // command to the command path; not owned, may stay null, forgotten after that run.
    void SetCreatedOut(ZTObjArr *out) { m_createdOut = out; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

    [[nodiscard]] int32_t DeleteSource(const IxUIDRef &target, Document *document, const komKeyObj &key);

private:
    [[nodiscard]] int32_t Make();
    [[nodiscard]] int32_t ApplyArticleData(const proKeyObj &source, IxLayObj &layout);

    Document *m_document = nullptr; // not owned
    proKeyObj m_element{0, 0};
    komKeyObj m_source{0, 0};
    int32_t m_allVariants = 0;
    int32_t m_deleteSource = 0;
    int32_t m_newCopy = 1;
    int32_t m_withArticleData = 0;
    komData m_row;
    int32_t m_templateKey = 0;
    std::unique_ptr<IxLayObj> m_layout;
    ZTBitMapRef m_thumbnail;
    ZTObjArr m_created;
    ZTObjArr *m_createdOut = nullptr;
};
