// A tab of the job dialog that holds one multi-line text of the job (description or comment):
// shown with CR LF line ends, stored as the field returns it.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class DlgJob;
class IxEdit;
class JobDialogData;

class PalJobTextTab : public IxPallete {
public:
    static constexpr int32_t kMaxLength = 2000;

    // Every line break (CR LF, LF CR, a lone CR or LF) as CR LF.
    static ZTWString WithCrLf(const ZTWString &text);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;

protected:
    PalJobTextTab(int32_t windowId, int32_t resourceId, int32_t titleText, int32_t fieldId, DlgJob *dialog,
                  JobDialogData *data);
    virtual ZTWString Read() const = 0;
    virtual void Write(const ZTWString &text) = 0;

    DlgJob *m_dialog;
    JobDialogData *m_data;
    IxEdit *m_field = nullptr;
    int32_t m_fieldId;
};
