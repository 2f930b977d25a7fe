// The jobs user interface module: it makes the job list palette and its two receivers, reads the
// reload interval and the accept question at login, opens what is attached to a job, asks a
// direct recipient to accept a new job, and makes a job for assets chosen in the image browser.
#pragma once

#include "app/contracts/IModJobUI.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/container/ZTObjArr.h"

#include <cstdint>
#include <memory>

class DataModelFactory;
class DocParam;
class Job;
class PalJobList;
class PalJobListDunka;
class aufKeyObj;

class ModJobUI : public ModVeskLayoutBase, public IModJobUI {
public:
    static constexpr int32_t kModuleId = 1019;
    static constexpr int16_t kDunkaEdition = 4;
    // "Create new job"
    static constexpr int32_t kModeNew = 0x60677;
    // "Do you accept the job?"
    static constexpr int32_t kAskAccept = 0x602FD;
    // "You are not allowed to see the assets attached to this job."
    static constexpr int32_t kAssetsHidden = 0x60750;
    // "Invalid job key"
    static constexpr int32_t kInvalidJobKey = 0x100017;
    static constexpr int32_t kOpenMode = 4;

    ModJobUI();
    ~ModJobUI() override;

    // The message receiver, then the idle receiver; none in automation mode.
    [[nodiscard]] int32_t Init() override;
    [[nodiscard]] int32_t CreatePalettes() override;
    [[nodiscard]] int32_t ReadConfiguration() override;
    void Logout() override;

    // The interval from the settings: 1 to 59 become 60; no settings record keeps it.
    void ReadInterval();
    int16_t GetInterval() const { return m_interval; }
    int32_t GetAskAccept() const { return m_askAccept; }
    PalJobList *GetPalette() const;
    // The customer edition's list, made beside the standard one.
    PalJobListDunka *GetDunkaPalette() const;

    // 1 when the job had exactly one attachment that could be opened at once.
    [[nodiscard]] int32_t OpenSingleAttachment(const aufKeyObj &job, ZTObjArr &changed);
    [[nodiscard]] int32_t OpenJobDocument(const Job &job, DocParam &params, ZTObjArr &changed);
    [[nodiscard]] int32_t OpenJobImages(const Job &job, const ZTObjArr &assets, ZTObjArr &changed);
    [[nodiscard]] int32_t AskAcceptJob(const aufKeyObj &job, ZTObjArr &changed);
    [[nodiscard]] int32_t CreateJobForImages(ZTObjArr assets) override;
    [[nodiscard]] int32_t ChooseRecipients(LBArray2 &users, LBArray2 &groups, int32_t &chosen) override;
    void SetLanguageContext(const LanguageContext &language) override;

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    DataModelFactory *Factory() const;

    int16_t m_interval = 0;
    int32_t m_askAccept = 0;
    int32_t m_dunka = 0;
    PalJobList *m_palette = nullptr;
    std::unique_ptr<PalJobList> m_ownPalette;
    PalJobListDunka *m_dunkaPalette = nullptr;
    std::unique_ptr<PalJobListDunka> m_ownDunkaPalette;
};

ModVeskLayoutBase *MakeModJobUI();
