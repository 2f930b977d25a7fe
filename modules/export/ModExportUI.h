// The export module's interactive side (module id 1017): the export command of the application
// menu, for the front document or for documents chosen from the database. A modified database
// document is saved first when the user wants it, and a newer version stored, since the run
// works on the stored documents.
#pragma once

#include "app/contracts/IModExportUI.h"
#include "app/core/ModVeskLayoutBase.h"

#include <cstdint>

class ModExportUI : public ModVeskLayoutBase, public IModExportUI {
public:
    static constexpr int32_t kModuleId = 1017;
    // The save question's answers.
    static constexpr int32_t kAnswerSave = 4, kAnswerGoOn = 8, kAnswerCancel = 2;

    ModExportUI();

    // The dialog, then the run of its documents (mode 1: their translation jobs); the error is
    // shown once and answered.
    [[nodiscard]] int32_t ExportDocuments(const IxUIDRef &document) override;
    // 8 unless the front database document is modified and the user may save it: then the
    // user's Yes (4), No (8) or Cancel (2).
    [[nodiscard]] int32_t AskSaveModifiedDocument(const IxUIDRef &document);
    // A database document opened in an older version than its variant file names: the newer
    // number goes into its slug and, where the user may store the variant file, the opened
    // version's local file is stored as the newer version (0x7000D when it has none). 0 and
    // nothing done when the versions agree.
    [[nodiscard]] int32_t StoreNewerVersion(const IxUIDRef &document);
};

// The start-up table's maker of the module.
ModVeskLayoutBase *MakeModExportUI();
