// The application's receiver of the framework messages 9, 10 and 11: it keeps the current
// context (the context module, when it is there) in step with the front document and with the
// page items and text the user selects, so that the palettes show what the user works on. A
// facet of the context is written only when it differs, so that its change messages go out only
// on real changes.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class IModContext;
class IxUIDRef;
class IxUIDRefList;
class VeskLayoutAppImpl;

class AppMsgEventReceiverUI : public IxMsgEventReceiver {
public:

    // The application is not owned; the session's message manager owns the receiver.
    explicit AppMsgEventReceiverUI(VeskLayoutAppImpl *application);

    // Slot 1: 9, 10 and 11 read their payloads (an unreadable one counts as empty); always 0.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

    // Logged in: the document file, catalogue variant, language's catalogue type, template
    // document and cluster of the new front document; a temporary document's element becomes
    // the current element.
    void OnFrontDocChanged(const IxUIDRef &document);
    // With a front document: the elements, components, corrections, component templates,
    // overlay links, logo and the raster's page and element-layout contexts of the items; the
    // context's template type stays only while every read template's kind fits it.
    void OnLayoutSelection(const IxUIDRefList &items);
    // With a front document: the component at the text position becomes the current element;
    // the components of the range and the correction at its start; the article of a placeholder
    // there, with its feature field or its price.
    void OnTextSelection(const IxUIDRef &frame, const IxUIDRef &story, int32_t start, int32_t end);

private:
    // The field module's article at the text position becomes the current article, with the
    // placeholder's feature field, else its price.
    void UpdateArticleAtText(IModContext &context, const IxUIDRef &document, const IxUIDRef &frame,
                             const IxUIDRef &story, int32_t start);
    VeskLayoutAppImpl *m_application;
};
