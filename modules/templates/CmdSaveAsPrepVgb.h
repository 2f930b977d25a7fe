// Makes a template document ready to be written as a plain host file: the system's slugs and
// text marks removed, strike marks kept unless everything is to go.
#pragma once

#include "datamodel/vgbData.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class CmdSaveAsPrepVgb : public IxCommand {
public:
    static constexpr int32_t kNumber = 95;
    static constexpr int32_t kTextId = 0x160012;

    CmdSaveAsPrepVgb();

    void SetTemplate(const vgbKeyObj &key) { m_template = key; }
    const vgbKeyObj &GetTemplate() const { return m_template; }
    // 1: the strike marks go too.
    void SetRemoveAll(int32_t flag) { m_removeAll = flag; }
    int32_t GetRemoveAll() const { return m_removeAll; }

    // The removal's result; 0x70019 when it cannot be made.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    vgbKeyObj m_template;
    int32_t m_removeAll = 0;
};
