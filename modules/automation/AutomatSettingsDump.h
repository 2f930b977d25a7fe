// The lines with which the automation log records the settings it runs with: the engine's settings
// at start and after a change, and the options that a job's settings hand to the running job.
// Values are written as they are; the SMTP password never is.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"

#include <cstdint>

class AutoSettings;
class DataModelFactory;
class ZTWStrArr;
class jseData;

class AutomatSettingsDump {
public:
    // What the settings module's configuration data contributes; absent, its lines are left out.
    struct ConfigLines {
        ZTWPath cachePath;
        // The selected cache configuration; empty when none is selected.
        ZTWString cacheConfiguration;
        int16_t placeholderMode = 0;
        // Colour components 0 to 1.
        double placeholderRed = 0, placeholderGreen = 0, placeholderBlue = 0;
        int16_t coreTextMode = 0;
        double coreTextRed = 0, coreTextGreen = 0, coreTextBlue = 0;
    };

    // The two options a job's settings give the running job. A job whose type sets neither has
    // both 0: nothing is carried over from an earlier job.
    struct JobVariantOptions {
        int32_t allDocVariants = 0;
        int32_t allProjectVariants = 0;
    };

    // The settings lines in their order; 0 or the first failing append (0x70019). The job types
    // are named as the list of every offered type names them (the raw-proof type only in its
    // customer edition, known through the factory).
    [[nodiscard]] static int32_t SettingsLines(const AutoSettings &settings, const ConfigLines *config,
                                               int32_t correctionDocJpgResolution, ZTWStrArr &lines,
                                               DataModelFactory *factory = nullptr);

    // The options of a job of that type from its settings' option word 3: types 11, 15 and 32 take
    // all layout variants from bit 0x08, type 11 also the project variants in one file from 0x10.
    static JobVariantOptions OptionsOf(int32_t jobType, int32_t optionWord3);

    // The heading line of a job's settings, "   Setting: " and their name, with the row the option
    // lines of its type, and for type 11 the two variant option lines.
    [[nodiscard]] static int32_t JobSettingsLines(const ZTWString &settingsName, int32_t settingsType,
                                                  const JobVariantOptions &options, ZTWStrArr &lines,
                                                  const jseData *row = nullptr);

    // "     label:  value" for each option of a PDF, PostScript or preview setting, a choice by its
    // text ("???" outside the list), a flag as Yes or No; 0 or the first failing append.
    [[nodiscard]] static int32_t OptionLines(const jseData &row, ZTWStrArr &lines);

    // The running job's settings, read through the automation manager: without them no line and
    // both options 0; else the options for this job, the heading and, for a collect-for-output
    // setting, its option lines. 0, the manager's error or the first failing append.
    [[nodiscard]] static int32_t JobSettings(DataModelFactory *factory, int32_t jobType, int32_t settingsKey,
                                             JobVariantOptions &options, ZTWStrArr &lines);
};
