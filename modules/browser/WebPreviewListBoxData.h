// The list of the web-preview service's templates, one row per template (the row key is its
// index into the list); the names are shown, the template keys handed out for the selection.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/list/MCData2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class IModuleApp;
class ZTKeyArr;

class WebPreviewListBoxData : public MCData2 {
public:
    static constexpr int32_t kColumn = 1;

    explicit WebPreviewListBoxData(IModuleApp *owner);
    ~WebPreviewListBoxData() override;

    // The one "Web templates" column; the templates are emptied first.
    [[nodiscard]] int32_t BuildColumns();
    // The service's templates as rows; what the service sent before a failure stays listed.
    [[nodiscard]] int32_t Load();
    // The template keys of the selected rows; empty without a list control. Always 0.
    [[nodiscard]] int32_t GetSelectedTemplateKeys(ZTKeyArr &keys);
    const LBArray2 &GetTemplates() const { return m_templates; }

    // The template's name; empty beyond the last template.
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;

private:
    IModuleApp *m_owner;
    LBArray2 m_templates;
};
