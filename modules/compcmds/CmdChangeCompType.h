// Gives a placed component another type and the columns that go with it, in its row and in the
// component slug of its page item. The command holds the values it replaced after each run, so
// Do, Undo and Redo are one swap.
#pragma once

#include "base/core/string/ZTWString.h"
#include "datamodel/komData.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class CmdChangeCompType : public CompCommand {
public:
    explicit CmdChangeCompType(IModuleApp *app);

    void SetComponent(const komKeyObj &key) { m_key = key; }
    // Cleared (komkeyi 0) when the component could not be found as one top-level page item.
    const komKeyObj &GetComponent() const { return m_key; }
    // The type-defining values: name, type, raster category, template and the four link fields.
    void SetFromRow(const komData &row);
    // The held values laid over a copy of the row.
    komData ApplyTo(const komData &row) const;

    ZTString GetLogDetails() override;
    [[nodiscard]] int32_t Do() override { return ChangeType(); }
    [[nodiscard]] int32_t Undo() override { return ChangeType(); }
    [[nodiscard]] int32_t Redo() override { return ChangeType(); }

    // The slug's type written first; only when that succeeds does the row change.
    [[nodiscard]] int32_t ChangeType();

private:
    komKeyObj m_key{0, 0};
    ZTWString m_name;
    int16_t m_type = 0;
    int32_t m_raster = 0;
    int32_t m_template = 0;
    int32_t m_links[4] = {0, 0, 0, 0};
};
