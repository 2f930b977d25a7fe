// The automation job types with their display texts, as the configuration dialog, the job
// palettes and the settings dump show them.
#pragma once

#include <cstdint>

class AutoSettings;
class DataModelFactory;
class LBArray2;
class ZTWString;

class AutomatJobTypeList {
public:
    // The customer edition that offers raw proofs.
    static constexpr int16_t kRawProofEdition = 9;

    // Fills the list with the job types whose gate is open, sorted by text ignoring case; with
    // `withCode` each text ends in " (code)". `engineSettings` is the engine's record (null when
    // the engine is absent: no correction formats); the other gates come from the central
    // configuration, all but the customer edition open with `showAll`. The first failing append
    // ends the list with its code (0x70019).
    // Types the engine cannot run (document template, asset list, page range, transfer server
    // job) are not offered: an instance set up for them would only lock every such job.
    [[nodiscard]] static int32_t Fill(LBArray2 &list, int32_t withCode, int32_t showAll, DataModelFactory *factory,
                                      const AutoSettings *engineSettings);

    // The display text of a job type, also of one that is not offered; empty for an unknown code.
    static ZTWString TextOf(int32_t code);
};
