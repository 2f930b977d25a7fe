// The chooser of the documents whose schedule is shown: the documents chooser with the list of
// chosen document files as its one tab page. OK returns one schedule record per chosen file.
#pragma once

#include "modules/docpalette/DlgSelectDoc.h"

#include <cstdint>

class PalSelectDocList;

class DlgSelectDocSchedule : public DlgSelectDoc {
public:
    static constexpr int32_t kTitle = 0x604FD;
    // The job kind of a document in the schedule.
    static constexpr int32_t kScheduleAction = 14;

    explicit DlgSelectDocSchedule(IModuleApp *app);
    ~DlgSelectDocSchedule() override;

    // The base's controls, then the chosen list as the selected tab.
    void CreateControls() override;
    // The rows of the chosen list.
    [[nodiscard]] int32_t GetSelectedCount() override;
    // Any command while a document is chosen.
    [[nodiscard]] bool IsActionAllowed(int32_t command) override;
    // The index-th chosen file with its layout variant, document, catalogue, pages and workflow.
    // ALLOCERR without the chosen list; else 0 or the first read error.
    [[nodiscard]] int32_t FillDocParam(int32_t index, DocParam &param, int32_t command) override;
    // Documents dragged back out of the chosen list leave it.
    [[nodiscard]] int32_t OnDropDocuments(int32_t kind, const DlgSelectDocumentMessage &message) override;

    PalSelectDocList *GetDocumentList() const;
};
