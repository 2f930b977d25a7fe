// The template documents module's message receiver: it keeps the component-template context in
// step with the current database document and hands the context, the selected templates and the
// changes of template data to the component-template palette. Every message passes on.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class VeskLayoutAppImpl;
class vgbKeyObj;

class ModVgbMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    static constexpr int32_t kDocumentChanged = 1000, kTemplateDocumentChanged = 1009, kTemplatesSelected = 1043, kTemplatesPlaced = 1045,
                             kTemplatesChanged = 1046, kContextChanged = 1047;

    explicit ModVgbMsgEventReceiver(VeskLayoutAppImpl *app) : IxMsgEventReceiver(kPriority), m_app(app) {}
    ~ModVgbMsgEventReceiver() override = default;

    [[nodiscard]] int32_t SubscribeAll();
    // 0, so that the delivery goes on; errors are shown.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

    // The context of the template: the front database document's variant type (edit mode 0) or
    // the open template's (edit mode 1).
    void ActivateTemplate(const vgbKeyObj &docTemplate, int32_t editMode);

    VeskLayoutAppImpl *GetApp() const { return m_app; }

private:
    void DocumentChanged();
    // The current template document changed: outside a database document its template is
    // shown for editing.
    void TemplateDocumentChanged(IxStorageReader &reader);
    void ContextChanged();
    void TemplatesSelected(IxStorageReader &reader);

    VeskLayoutAppImpl *m_app;
};
