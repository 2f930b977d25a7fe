// The pictures module (id 1009) as the application core calls it.
#pragma once

#include <cstdint>

class IxUIDRef;
class ZTPict2;

class IModPict {
public:
    virtual ~IModPict() = default;

    // The asset keys are shown in documents (read and written by the menu).
    virtual int32_t GetAssetKeysShown() const = 0;
    virtual void SetAssetKeysShown(int32_t shown) = 0;
    // The switch "ScaleUsingVFS".
    virtual int32_t GetScaleUsingVFS() const = 0;
    // The configured picture connector is the Dunka one.
    virtual int32_t IsDunkaConnector() const = 0;
    // The asset's image reference, which the caller deletes; 0x80004 for a deleted asset.
    [[nodiscard]] virtual int32_t OpenImage(int32_t key, ZTPict2 *&image) = 0;
    // Show or hide the asset keys of the front document by command.
    [[nodiscard]] virtual int32_t ShowAssetKeys(const IxUIDRef &document) = 0;
    [[nodiscard]] virtual int32_t HideAssetKeys(const IxUIDRef &document) = 0;

    // --- the layout receiver: page items deleted ---
    // Records that the item showing the image of the key left the document; 0 or the error the
    // user is shown.
    [[nodiscard]] virtual int32_t RecordImageDeleted(const IxUIDRef &document, const IxUIDRef &item,
                                                     int32_t imageKey) = 0;
};
