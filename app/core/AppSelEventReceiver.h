// The application's selection receiver: a changed front document, layout selection or text
// selection becomes the framework message 9, 10 or 11, sent at once so that the context follows
// the user before anything else asks for it.
#pragma once

#include "ix/core/IxSelectEventReceiver.h"

#include <cstdint>

class IxUIDRef;
class IxUIDRefList;
class VeskLayoutAppImpl;

class AppSelEventReceiver : public IxSelectEventReceiver {
public:

    // The application is not owned; the session's selection manager owns the receiver.
    explicit AppSelEventReceiver(VeskLayoutAppImpl *application);

    // Slot 1: 9 with the list (current document, previous document).
    void OnFrontDocChanged(const IxUIDRef &previous, const IxUIDRef &current) override;
    // Slot 2: 10 with the selected page items.
    void OnSelectionChanged(const IxUIDRefList &items) override;
    // Slot 3: 11 with the frame, story, start, end and the story's length.
    void OnTextSelectionChanged(const IxUIDRef &frame, const IxUIDRef &story, int32_t start, int32_t end,
                                int32_t length) override;

    VeskLayoutAppImpl *GetApplication() const { return m_application; }

private:
    VeskLayoutAppImpl *m_application;
};
