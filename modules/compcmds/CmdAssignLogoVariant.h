// Gives a logo component another logo variant: the row takes the variant's keys (and, when the
// user says so, its name) and the placed page items are laid out again from the variant's
// layout. Undo and Redo exchange the component's row with the one kept.
#pragma once

#include "datamodel/komData.h"
#include "datamodel/lvaData.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;

class CmdAssignLogoVariant : public CompCommand {
public:
    // "Do you want to use the logo variant name as the component name too?"
    static constexpr int32_t kTextUseVariantName = 0x602DE;

    explicit CmdAssignLogoVariant(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetComponent(const komKeyObj &component) { m_component = component; }
    void SetLogoVariant(const lvaKeyObj &variant) { m_variant = variant; }

    // The component's row before the change, after Do; the other row after Undo.
    const komData &GetSavedRow() const { return m_saved; }

    // 0xE0040 without document, 0xE0047 without the component, 0xE004D without the variant;
    // on success message 1030.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override { return Undo(); }

private:
    Document *m_document = nullptr; // not owned
    komKeyObj m_component;
    lvaKeyObj m_variant;
    komData m_saved;
};
