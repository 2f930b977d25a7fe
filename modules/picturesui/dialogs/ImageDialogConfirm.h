// What OK of the image detail dialog runs, in order, over its three tabs. The first failing
// step stops the rest and its code comes back, so that the dialog can show it and stay open;
// viewing an asset the user may not edit saves nothing at all.
#pragma once

#include <cstdint>

namespace vesk::modPict {

class ImageDialogSteps {
public:
    virtual ~ImageDialogSteps() = default;
    // The General tab's controls into the working row.
    [[nodiscard]] virtual int32_t StoreToRow() = 0;
    [[nodiscard]] virtual int32_t StoreUserFields() = 0;
    [[nodiscard]] virtual int32_t SaveAssignments() = 0;
    // The workflow row; for an existing asset also its workflow object and assigned users.
    [[nodiscard]] virtual int32_t SaveWorkflow() = 0;
    // Edit: the asset and its keywords saved; other modes: handed to the connector.
    [[nodiscard]] virtual int32_t Commit() = 0;
    // The connector remembers the row and the workflow row for the next import.
    [[nodiscard]] virtual int32_t RememberDefaults() = 0;
    // The workflow row handed to the connector's image object of the asset.
    [[nodiscard]] virtual int32_t SetImageWorkflow() = 0;
};

// 0 when every step of the mode succeeded, else the first failure.
[[nodiscard]] int32_t ConfirmImageDialog(int32_t mode, int32_t readOnly, ImageDialogSteps &steps);

} // namespace vesk::modPict
