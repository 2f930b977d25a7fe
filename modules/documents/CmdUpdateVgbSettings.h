// Brings the settings stored with a document template into an open document: the template's
// layers with their colours and order, then its styles.
#pragma once

#include "datamodel/kvtData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class DataModelFactory;

class CmdUpdateVgbSettings : public IxCommand {
public:
    static constexpr int32_t kNumber = 58;
    static constexpr int32_t kTextId = 0x160015;

    explicit CmdUpdateVgbSettings(DataModelFactory *factory);

    void SetTemplate(const vgbKeyObj &docTemplate) { m_template = docTemplate; }
    void SetVariantType(const kvtKeyObj &variantType) { m_variantType = variantType; }
    // 1: the template of the editing template manager, else of the read-only one.
    void SetEditTemplate(int32_t flag) { m_editTemplate = flag; }
    void SetApplySettings(int32_t flag) { m_applySettings = flag; }
    void SetUpdateStyles(int32_t flag) { m_updateStyles = flag; }

    // 0xE005F without the template; else the first failing step's code, or 0.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    DataModelFactory *m_factory;
    vgbKeyObj m_template;
    kvtKeyObj m_variantType;
    int32_t m_editTemplate = 0;
    int32_t m_applySettings = 1;
    int32_t m_updateStyles = 1;
};
