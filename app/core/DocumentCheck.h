// The check of a database document against the administrators' rules: on demand, before it
// is saved and after it is opened. The central configuration decides whether the open and save
// checks run; the verification service checks the variant file, and every module gets the rule
// ids of the mode to add its own findings.
#pragma once

#include <cstdint>

class DataModelFactory;
class IxUIDRef;
class IModuleApp;
class ZTWConfig;

class DocumentCheck {
public:
    static constexpr int16_t kOnDemand = 0;
    static constexpr int16_t kBeforeSave = 1;
    static constexpr int16_t kAfterOpen = 2;

    // The rule configuration's name of a mode; null for an unknown mode.
    static const char16_t *ModeName(int16_t mode);

    // 1 when the central configuration (the "VESK" section) lets the check of the mode run:
    // before save only on "y" or "s", after open unless "0", "n", "no" or "nein"; on demand
    // always.
    [[nodiscard]] static int32_t IsWanted(ZTWConfig &central, int16_t mode);

    // The whole check of the document; manager errors are not reported, a missing central
    // section skips the open and save checks.
    static void Run(IModuleApp &app, DataModelFactory *factory, const IxUIDRef &document, int16_t mode);
};
