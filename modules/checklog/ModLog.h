// The document check log module: its palette lists the findings of the front document's checks.
// Its receiver runs the checks after opening and before saving a database document and brings the
// palette forward when a check found something or, when asked for, after a save.
#pragma once

#include "app/contracts/IModLog.h"
#include "app/core/ModVeskLayoutBase.h"

#include <cstdint>
#include <memory>

class DataModelFactory;
class PalLogList;

class ModLog : public ModVeskLayoutBase, public IModLog {
public:
    static constexpr int32_t kModuleId = 1014;

    ModLog();
    ~ModLog() override;

    // The message receiver, also in automation mode.
    [[nodiscard]] int32_t Init() override;
    // The palette outside automation mode.
    [[nodiscard]] int32_t CreatePalettes() override;
    // The login's user name into the palette's print header.
    [[nodiscard]] int32_t ReadConfiguration() override;
    void Logout() override;
    [[nodiscard]] int32_t SelectLogEntry(const IxUIDRef &document, const LongKeyObj &entry) override;
    void ReloadPalette() override;

    // The palette while it is open (the module's own one without the host).
    PalLogList *GetPalette() const;
    DataModelFactory *GetFactory() const;

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    PalLogList *m_palette = nullptr;
    std::unique_ptr<PalLogList> m_ownPalette;
};

// The start-up's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModLog();
