// The name and the template of a new layout variant of a database document. The caller fills
// the job record with the document, its project variant, catalogue type and catalogue (and a
// template where known) and reads back the name and, unless the template is fixed, the template.
#pragma once

#include "app/contracts/DocParam.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "data/views/NewDocVar.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxEdit;
class IModuleApp;

class DlgNewDocVar : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgNewDocVar;
    static constexpr int32_t kResourceId = view_new_doc_var::kView;
    static constexpr int32_t kTitleText = 0x730001;
    // The template stays the caller's: it cannot be chosen and OK leaves _nVgbKey alone.
    static constexpr int32_t kOptionFixedTemplate = 2;
    static constexpr int32_t kMaxNameLength = 40;

    explicit DlgNewDocVar(IModuleApp *app);

    // flag 1 adds the option, 0 removes it.
    void SetOption(int32_t option, int32_t flag);
    bool HasOption(int32_t option) const { return m_options.Find(option) >= 0; }
    DocParam &GetParams() { return m_params; }
    int32_t GetChosenTemplate() const { return m_template; }
    const LBArray2 &GetTemplates() const { return m_templates; }

    // Not empty, at most 40 characters and none of the document's layout-variant names, which
    // are compared exactly: a name differing only in case is another name.
    static bool IsNameValid(const ZTWString &name, const LBArray2 &existing);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    ZTWString GetClassName() override { return ZTWString(u"DlgNewDocVar"); }

private:
    // The lists and the chosen template from the database; the first error.
    [[nodiscard]] int32_t ReadEntries();
    void ShowTemplate();
    // The template button: the template chooser of the catalogue type and the catalogue's cluster.
    void ChooseTemplate();

    IModuleApp *m_app;
    IxEdit *m_nameEdit = nullptr;
    IxEdit *m_templateEdit = nullptr;
    LBArray2 m_templates;
    LBArray2 m_existing;
    DocParam m_params;
    int32_t m_template = 0;
    ZTKeyArr m_options;
};
