// "Synchronize open project variant documents": brings the global components placed in one open
// variant file's document into the open document of another variant file of the same document
// variant. The documents module's message receiver runs it on the target document; Undo and
// Redo do nothing.
#pragma once

#include "datamodel/dvfData.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class DataModelFactory;
class IxUIDRef;
class IModuleApp;
class ZTObjArr;
class ZTNotify;

class CmdAlignDoc : public IxCommand {
public:
    static constexpr int32_t kName = 0x160046;
    static constexpr int32_t kKind = 51;
    // The edition whose price bands' categories are never aligned.
    static constexpr int16_t kReducedPriceEdition = 12;
    // The command path's switch for a run of its own on a document.
    static constexpr int16_t kOwnCommand = 0;

    explicit CmdAlignDoc(IModuleApp *application);

    // The variant file whose document was changed, and the one brought in line.
    void SetSource(const dvfKeyObj &source) { m_source = source; }
    void SetTargetFile(const dvfKeyObj &target) { m_targetFile = target; }
    const dvfKeyObj &GetSource() const { return m_source; }
    const dvfKeyObj &GetTargetFile() const { return m_targetFile; }
    // Not owned; may stay null.
    void SetProgress(ZTNotify *progress) { m_progress = progress; }

    // The alignment's result, 0 unless both documents are open; on 0 message 1030 is posted.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

protected:
    // Brings the taken global components (komKeyObj) into the target document through the
    // component commands' synchronisation, the components module's simplified stacking switch
    // choosing the database's stacking order.
    [[nodiscard]] virtual int32_t AlignComponents(const IxUIDRef &targetDocument, const ZTObjArr &components);

private:
    [[nodiscard]] int32_t AlignOpenDocuments(DataModelFactory *factory, const IxUIDRef &sourceDocument,
                                             const IxUIDRef &targetDocument);

    IModuleApp *m_application;
    dvfKeyObj m_source;
    dvfKeyObj m_targetFile;
    ZTNotify *m_progress = nullptr;
};
