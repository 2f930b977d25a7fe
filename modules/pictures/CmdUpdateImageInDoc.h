// One asset put into one image box: the box's image slug written, the file placed and fitted,
// and the component the box belongs to (its main image, thumbnail, name and the element's image
// list) brought in step; a box outside any component becomes a new asset component. Undo and
// Redo switch only the slug between the two keys; the placing and the database changes of Do
// stay.
#pragma once

#include "datamodel/bldData.h"
#include "ix/core/IxCommand.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class IModuleApp;

class CmdUpdateImageInDoc : public IxCommand {
public:
    static constexpr int32_t kName = 0x160033;
    // Shared with the command that updates every box; commands are told apart by class.
    static constexpr int32_t kKind = 69;
    static constexpr int32_t kMaxComponentName = 80;

    explicit CmdUpdateImageInDoc(IModuleApp *app);

    [[nodiscard]] int32_t Do() override { return Apply(newKey, true); }
    [[nodiscard]] int32_t Undo() override { return Apply(previousKey, false); }
    [[nodiscard]] int32_t Redo() override { return Apply(newKey, false); }

    // The fit action of the fitting step: an image component's own mode, else the configured
    // default; SCALE_LARGER becomes CENTER_WHOLE_IMAGE while images are centred. -1 fits nothing.
    [[nodiscard]] static int32_t ChooseFitMode(bool imageComponent, int32_t componentMode, int32_t defaultMode, bool centre);

    IModuleApp *application = nullptr;
    IxUIDRef box;
    // Passed to the installation; while set the box is not refitted.
    int32_t installFlag = 1;
    // An asset component takes the name of its new image.
    int32_t renameFlag = 1;
    bldKeyObj newKey;
    bldKeyObj previousKey;

private:
    // The steps throw the code of a failing step; Apply returns it and keeps what was done.
    [[nodiscard]] int32_t Apply(const bldKeyObj &key, bool placing);
    void ApplySteps(const bldKeyObj &key, bool placing);
};
