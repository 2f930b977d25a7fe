// The pictures module's receiver of the layout events of image frames (placing, the image slug kept in step with what
// is placed). It registers with its manager when made, which owns it from then on, and keeps the application for the
// handlers.
#pragma once

#include "ix/core/IxLayoutEventReceiver.h"

#include <cstdint>

class ModPict;
class IModuleApp;

class ModPictLayoutEventReceiver : public IxLayoutEventReceiver {
public:
    // The application is not owned and may be null.
    ModPictLayoutEventReceiver(ModPict &module, IModuleApp *app)
        : IxLayoutEventReceiver(), m_module(module), m_app(app) {}
    ~ModPictLayoutEventReceiver() override = default;

    IModuleApp *GetApp() const { return m_app; }

    // The file to place for a slug the interchange puts; its code ends that item's placement.
    [[nodiscard]] int32_t ResolveImageSlug(const IxBldSlug &slug, ZTWString &path, ZTWString &name) override;
    // The state of a frame's database image: 1 current, 2 no database image (or, during output, not
    // fetched), 3 another version or kind is due, 4 its file is gone. During output the frame is
    // brought up to date or its file fetched again.
    [[nodiscard]] int32_t GetImageStatus(const IxUIDRef &doc, const IxUIDRef &frame) override;
    // Loads the frame's image again, or with the update flag brings it up to date; only with a user.
    void ReloadImage(const IxUIDRef &doc, const IxUIDRef &frame, int32_t *update) override;
    // The frames whose graphics the host deleted lose their image slugs.
    void OnDeleteImageItems(const IxUIDRef &doc, const IxUIDRefList &frames) override;
    // A graphic placed into a frame: the slug follows what was placed.
    void OnImagePlaced(const IxUIDRef &doc, const IxUIDRef &frame, const IxUIDRef &source,
                       const ZTWString &path) override;

private:
    ModPict &m_module;
    IModuleApp *m_app;
};
