// The pictures user-interface module (id 1010) as the application core calls it.
#pragma once

#include <cstdint>

class IModPictUI {
public:
    virtual ~IModPictUI() = default;

    // The switch "ReplaceNonVeskImages".
    virtual int32_t GetReplaceNonVeskImages() const = 0;
    // The central configuration's "Image" switches "EnableHierarchy" and
    // "EnableHierarchyManagement", as read at login.
    virtual int32_t IsHierarchyEnabled() const = 0;
    virtual int32_t IsHierarchyManagementEnabled() const = 0;
    [[nodiscard]] virtual int32_t UpdateAssets() = 0;
    [[nodiscard]] virtual int32_t CreateScalingJobs() = 0;
    [[nodiscard]] virtual int32_t ReplaceLocalAssets() = 0;
};
