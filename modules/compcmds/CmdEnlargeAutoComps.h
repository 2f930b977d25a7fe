// "Enlarge overset automatic components": the placed text frames of the document's automatic
// components grow until their text fits, when the settings' "Overflow" switch
// EnlargeOversetAutomaticComponents is on. Runs only in documents whose variant matches its
// template; Undo and Redo change nothing, the host's undo takes the sizes back.
#pragma once

#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;
class ZTObjArr;

class CmdEnlargeAutoComps : public CompCommand {
public:
    // A tenth of a point above the smallest height that fits.
    static constexpr double kPrecision = 0.1;

    explicit CmdEnlargeAutoComps(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    // Set by the creators, not read here.
    void SetValue(int32_t value) { m_value = value; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

    // The placed page items of the components (komKeyObj) enlarged in one nested command; nothing
    // with the switch off or when none is placed.
    [[nodiscard]] int32_t EnlargeOverset(const ZTObjArr &components);

private:
    Document *m_document = nullptr; // not owned
    int32_t m_value = 0;
};
