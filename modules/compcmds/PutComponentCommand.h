// What the two commands that put a database component into the document share: the document,
// the component and its layout object, the follow-up switches, the placement the component had
// before, and the copy-text box options of section "DlgCreateCopyText" of the application's
// INI, read when the command is made.
#pragma once

#include "datamodel/komData.h"
#include "ix/objects/IxLayObj.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>
#include <memory>

class Document;
class ZTConfig;

class PutComponentCommand : public CompCommand {
public:
    void SetDocument(Document *document) { m_document = document; }
    void SetComponent(const komKeyObj &key) { m_component = key; }
    // The layout object to place, copied.
    [[nodiscard]] int32_t SetLayout(const IxLayObj &layout);
    void SetUpdateFields(int32_t flag) { m_updateFields = flag; }
    void SetUpdateTables(int32_t flag) { m_updateTables = flag; }
    void SetAllVariants(int32_t flag) { m_allVariants = flag; }
    int32_t GetAllVariants() const { return m_allVariants; }
    void SetResolveOverflow(int32_t flag) { m_resolveOverflow = flag; }
    // The copy-text box options read again from an INI.
    void ReadCopyTextOptions(ZTConfig &config);
    int32_t GetCopyTextBoxLocal() const { return m_copyTextBoxLocal; }
    int32_t GetCopyTextBoxAllVariants() const { return m_copyTextBoxAllVariants; }
    int32_t GetPlaceCopyTextBoxAllVariants() const { return m_placeCopyTextBoxAllVariants; }

    // "komkeyi: %d, komkavkeyi: %d", after the command log's start line.
    ZTString GetLogDetails() override;

protected:
    PutComponentCommand(IModuleApp *app, int32_t resolveOverflow);

    Document *m_document = nullptr; // not owned
    komKeyObj m_component;
    std::unique_ptr<IxLayObj> m_layout;
    int32_t m_updateFields = 0;
    int32_t m_updateTables = 0;
    int32_t m_allVariants = 0;
    int32_t m_resolveOverflow;
    int16_t m_oldPlacement = -1;
    int32_t m_copyTextBoxLocal = 0;
    int32_t m_copyTextBoxAllVariants = 0;
    int32_t m_placeCopyTextBoxAllVariants = 0;
};
