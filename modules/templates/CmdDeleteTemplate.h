// Deletes component templates of an open template document: their placed page items go (or, by
// the worker, only lose their template slug) and the templates are marked deleted in the editable
// object graph; Undo restores them, Redo deletes them again.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/kypData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxCommand.h"

#include <cstdint>
#include <functional>

class ClientCompTemplateMgr;
class DataModelFactory;

// The page items of one placed component template deleted from the target document.
class CmdDeleteTemplateFromVgb : public IxCommand {
public:
    static constexpr int32_t kNumber = 91;
    static constexpr int32_t kTextId = 0x160022;

    CmdDeleteTemplateFromVgb();

    void SetTemplate(const kypKeyObj &key) { m_template = key; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override;

private:
    kypKeyObj m_template;
};

class CmdDeleteTemplate : public IxCommand {
public:
    static constexpr int32_t kNumber = 91;
    static constexpr int32_t kTextId = 0x160020;

    explicit CmdDeleteTemplate(DataModelFactory *factory);

    void SetDocTemplate(const vgbKeyObj &key) { m_docTemplate = key; }
    // Copies the keys; 0x70019 when the copy fails.
    [[nodiscard]] int32_t SetTemplates(const ZTObjArr &keys);
    // 1: the placed page items are deleted; 0: they stay as plain page items.
    void SetUnplaceByCommand(int32_t flag) { m_unplaceByCommand = flag; }

    // A failing key restores the ones done before it; the first error is returned.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override;

private:
    [[nodiscard]] int32_t DeleteOne(const kypKeyObj &key, int32_t &done);
    // The step (undelete or delete) on every template of the command, then the palettes told;
    // the first failure ends it.
    [[nodiscard]] int32_t
    ForEachTemplate(const std::function<int32_t(ClientCompTemplateMgr &, const kypKeyObj &)> &step);

    DataModelFactory *m_factory;
    vgbKeyObj m_docTemplate;
    ZTObjArr m_templates;
    int32_t m_unplaceByCommand = 1;
};
