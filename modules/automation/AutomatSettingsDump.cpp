#include "modules/automation/AutomatSettingsDump.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTString.h"
#include "datamodel/jseData.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/objects/AutomatJobTexts.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/automation/AutoSettings.h"
#include "modules/automation/AutomatJobTypeList.h"

#include <cmath>
#include <iterator>

namespace automat_settings_dump {

constexpr int32_t kDumpCodePage = 0;
constexpr int32_t kTextYes = (6 << 16) | 2;
constexpr int32_t kTextNo = (6 << 16) | 3;
constexpr int32_t kTextParameterSet = (6 << 16) | 1490;
constexpr int32_t kTextSelectedJobTypes = (6 << 16) | 1491;
constexpr int32_t kTextCachePath = (6 << 16) | 1492;
constexpr int32_t kTextCacheConfiguration = (6 << 16) | 1493;
constexpr int32_t kTextPlaceholders = (6 << 16) | 1494;
constexpr int32_t kTextCoreText = (6 << 16) | 1495;
constexpr int32_t kTextColor = (6 << 16) | 1496;
constexpr int32_t kTextDrawMode = (6 << 16) | 1497;
constexpr int32_t kTextName = (6 << 16) | 1498;
constexpr int32_t kTextAllLayoutVariants = 0x50135;
constexpr int32_t kTextProjectVariantsInOneFile = 0x50136;
constexpr int32_t kTextOutputPath = 0x50142;
constexpr int32_t kTextAssetMode = 0x50143;
constexpr int32_t kTextUseFolio = 0x50144;
constexpr int32_t kTextAssignedAssets = 0x50145;
constexpr int32_t kTextContentVariants = 0x50146;
// The export modes for assets, 0 to 4.
constexpr int32_t kAssetModes[] = {0x60269, 0x6026B, 0x6026C, 0x6026D, 0x6026E};
// The job-settings integer whose bits give the variant options, beside the "Local" and "Global"
// folder bits (integer 3, jself4i).
constexpr int32_t kVariantOptionsNumber = 3;
constexpr int32_t kCollectForOutput = 36;

ZTWString Wide(const char *text) {
    ZTWString out;
    out.AssignFromString(ZTString(text), kDumpCodePage);
    return out;
}

ZTWString Wide(const ZTString &text) {
    ZTWString out;
    out.AssignFromString(text, kDumpCodePage);
    return out;
}

ZTWString Number(long value) {
    ZTString text;
    text.Format("%ld", value);
    return Wide(text);
}

ZTWString YesNo(int32_t flag) {
    return GetTextById(flag ? kTextYes : kTextNo);
}

// "  key: value".
ZTWString KeyLine(const char *key, const ZTWString &value) {
    ZTWString line = Wide("  ");
    line += Wide(key);
    line += u": ";
    line += value;
    return line;
}

int32_t Component(double value) {
    return static_cast<uint16_t>(std::lround(value * 255.0));
}

// "Color (RGB:r,g,b), Draw mode: n", or "No" for draw mode 0.
ZTWString Highlight(int16_t mode, double red, double green, double blue) {
    if (mode == 0)
        return GetTextById(kTextNo);
    ZTString rgb;
    rgb.Format(" (RGB:%d,%d,%d), ", Component(red), Component(green), Component(blue));
    ZTWString text = GetTextById(kTextColor);
    text += Wide(rgb);
    text += GetTextById(kTextDrawMode);
    text += u": ";
    text += Number(mode);
    return text;
}

} // namespace automat_settings_dump

using namespace automat_settings_dump;

int32_t AutomatSettingsDump::SettingsLines(const AutoSettings &s, const ConfigLines *config,
                                           int32_t correctionDocJpgResolution, ZTWStrArr &lines,
                                           DataModelFactory *factory) {
    int32_t rc = 0;
    auto add = [&lines, &rc](const ZTWString &line) {
        if (rc == 0)
            rc = lines.Add(line);
    };

    add(GetTextById(kTextParameterSet));
    {
        ZTWString line = Wide("  ");
        line += GetTextById(kTextName);
        line += u": ";
        line += s.Name;
        add(line);
    }
    {
        ZTString text;
        text.Format("  TimeInterval: %ld sec  SleepBetweenJobs: %ld sec  JobsPerPackage: %ld job(s)",
                    static_cast<long>(s.TimeInterval), static_cast<long>(s.SleepBetweenJobs),
                    static_cast<long>(s.JobsPerPackage));
        add(Wide(text));
    }
    {
        ZTWString line = GetTextById(kTextSelectedJobTypes);
        ZTWString types;
        LBArray2 offered;
        // A list cut short by memory names what it holds.
        ZTDiscard(AutomatJobTypeList::Fill(offered, 0, 1, factory, nullptr), "types outside the list are passed over");
        for (int32_t i = 0; i < s.JobTypes.GetCount(); ++i) {
            const int32_t at = offered.FindKey(s.JobTypes.GetAt(i));
            const ZTWString *text = at >= 0 ? offered.GetTextAt(at) : nullptr;
            if (!text || text->GetLength() == 0)
                continue;
            if (types.GetLength())
                types += u", ";
            types += *text;
        }
        line += types.GetLength() ? types : Wide(" --- ");
        add(line);
    }
    add(KeyLine("AutoStart", YesNo(s.AutoStart)));
    if (config) {
        ZTWString line = GetTextById(kTextCachePath);
        line += config->cachePath.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
        add(line);
        line = GetTextById(kTextCacheConfiguration);
        line += config->cacheConfiguration.GetLength() ? config->cacheConfiguration : Wide(" --- ");
        add(line);
    }
    add(KeyLine("PDFRootDir", s.PDFRootDir.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)));
    if (config) {
        ZTWString line = GetTextById(kTextPlaceholders);
        line += Highlight(config->placeholderMode, config->placeholderRed, config->placeholderGreen,
                          config->placeholderBlue);
        add(line);
        line = GetTextById(kTextCoreText);
        line += u": ";
        line += Highlight(config->coreTextMode, config->coreTextRed, config->coreTextGreen, config->coreTextBlue);
        add(line);
    }
    add(KeyLine("SuppressPDFErrors_NoGUI", YesNo(s.SuppressPDFErrors_NoGUI)));
    add(KeyLine("LogDataModel", YesNo(s.LogDataModel)));
    {
        ZTWString keys;
        for (int32_t i = 0; i < s.JobKeys.GetCount(); ++i) {
            if (i)
                keys += u", ";
            keys += Number(s.JobKeys.GetAt(i));
        }
        add(KeyLine("JobKeys_NoGUI", keys));
    }
    add(KeyLine("ReloadPicts", YesNo(s.ReloadPicts)));
    add(KeyLine("ResolutionForProofGeneration", Wide(s.ProofResolutionHigh ? "high" : "low")));
    add(KeyLine("PDFCreationDir", s.PDFCreationDir.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)));
    add(KeyLine("SmtpHost", Wide(s.SmtpHost)));
    add(KeyLine("MailFrom", Wide(s.MailFrom)));
    add(KeyLine("MailURL", Wide(s.MailURL)));
    add(KeyLine("SmtpLogin", Wide(s.SmtpLogin)));
    add(KeyLine("PDFMarkTexts", s.PDFMarkTexts));
    add(KeyLine("PDFMarkHeight", Number(s.PDFMarkHeight)));
    add(KeyLine("PDFMarkLabelWidth", Number(s.PDFMarkLabelWidth)));
    add(KeyLine("PDFMarkTextWidth", Number(s.PDFMarkTextWidth)));
    add(KeyLine("PlaceholderMarksInAllPDFs", YesNo(s.PlaceholderMarksInAllPDFs)));
    {
        ZTWString formats;
        const struct {
            int32_t bit;
            const char16_t *name;
        } kFormats[] = {{1, u"PDF"}, {2, u"SWF"}, {4, u"JPG"}};
        for (const auto &format : kFormats) {
            if ((s.CorrectionDocFormats & format.bit) == 0)
                continue;
            if (formats.GetLength())
                formats += u", ";
            formats += format.name;
        }
        add(KeyLine("CorrectionDocumentFormat", formats));
    }
    add(KeyLine("SWFResolution", Number(s.SWFResolution)));
    add(KeyLine("CorrectionDocJpgResolution", Number(correctionDocJpgResolution)));
    add(KeyLine("VariantPDFMergeCheckInterval", Number(s.VariantPDFMergeCheckInterval)));
    return rc;
}

AutomatSettingsDump::JobVariantOptions AutomatSettingsDump::OptionsOf(int32_t jobType, int32_t optionWord3) {
    JobVariantOptions options;
    if (jobType == 11 || jobType == 15 || jobType == 32)
        options.allDocVariants = (optionWord3 & 0x08) ? 1 : 0;
    if (jobType == 11)
        options.allProjectVariants = (optionWord3 & 0x10) ? 1 : 0;
    return options;
}

int32_t AutomatSettingsDump::OptionLines(const jseData &row, ZTWStrArr &lines) {
    using namespace automat_settings_dump;
    auto add = [&lines](const ZTWString &label, const ZTWString &value) {
        ZTWString line = Wide("     ");
        line += label;
        line += u":  ";
        line += value;
        return lines.Add(line);
    };
    using Listed = int32_t (*)(const jseData &, ZTWString &, LBArray2 &, int32_t &);
    auto listed = [&](Listed option, ZTWString *colour = nullptr) {
        ZTWString label;
        LBArray2 choices;
        int32_t index = -1;
        option(row, label, choices, index);
        const ZTWString *text = index >= 0 && index < choices.GetCount() ? choices.GetTextAt(index) : nullptr;
        ZTWString value = text ? *text : Wide("???");
        if (colour)
            value += *colour;
        return add(label, value);
    };
    using Text = ZTWString (*)(const jseData &, ZTWString *);
    auto text = [&](Text option) {
        ZTWString label;
        const ZTWString value = option(row, &label);
        return add(label, value);
    };
    using Flag = int32_t (*)(const jseData &, ZTWString *);
    auto flag = [&](Flag option) {
        ZTWString label;
        const int32_t value = option(row, &label);
        return add(label, YesNo(value));
    };
    using Count = int32_t (*)(const jseData &, ZTWString *);
    auto number = [&](Count option) {
        ZTWString label;
        const int32_t value = option(row, &label);
        return add(label, Number(value));
    };
    // The highlighting colour only where the placeholders are highlighted at all.
    auto placeholders = [&] {
        ZTWString colour;
        if (GetJobSettingPlaceholderMode(row) != 0) {
            int16_t red = 0, green = 0, blue = 0;
            GetJobSettingPlaceholderColour(row, red, green, blue);
            colour = Wide(" (RGB: ");
            colour += Number(red);
            colour += u", ";
            colour += Number(green);
            colour += u", ";
            colour += Number(blue);
            colour += u")";
        }
        return listed(&GetJobSettingPlaceholderHighlight, &colour);
    };
    const int32_t type = row.jsetyps;
    int32_t rc = 0;
    if (type == 11 || type == 15) {
        const bool pdf = type == 11;
        rc = listed(&GetJobSettingImageLoading);
        if (rc == 0)
            rc = listed(pdf ? &GetJobSettingPdfPages : &GetJobSettingPostscriptPages);
        if (rc == 0)
            rc = text(pdf ? &GetJobSettingPdfSetting : &GetJobSettingPostscriptSetting);
        if (rc == 0)
            rc = text(pdf ? &GetJobSettingPdfPath : &GetJobSettingPostscriptPath);
        if (rc == 0)
            rc = text(&GetJobSettingLayerNames);
        if (rc == 0)
            rc = flag(&GetJobSettingVariantsInOneFolder);
        if (rc == 0)
            rc = flag(&GetJobSettingProjectsInOneFolder);
        if (rc == 0)
            rc = placeholders();
        if (rc == 0) {
            ZTWString label, value;
            GetJobSettingFileName(row, label, value);
            rc = add(label, value);
        }
        if (rc == 0)
            rc = flag(&GetJobSettingRemovePrices);
    } else if (type == 16 || type == 17) {
        // E-proofs and certified documents take only the placeholder highlight of their settings.
        rc = placeholders();
    } else if (type == 12) {
        rc = number(&GetJobSettingMaximalSize);
        if (rc == 0) {
            ZTWString label;
            const int16_t quality = GetJobSettingJpegQuality(row, &label);
            rc = add(label, Number(quality));
        }
        if (rc == 0)
            rc = number(&GetJobSettingBleedAmount);
    }
    return rc;
}

int32_t AutomatSettingsDump::JobSettingsLines(const ZTWString &settingsName, int32_t settingsType,
                                              const JobVariantOptions &options, ZTWStrArr &lines, const jseData *row) {
    ZTWString heading = Wide("   Setting: ");
    heading += settingsName;
    if (const int32_t rc = lines.Add(heading); rc != 0)
        return rc;
    if (row)
        if (const int32_t rc = OptionLines(*row, lines); rc != 0)
            return rc;
    if (settingsType != 11)
        return 0;
    const struct {
        int32_t text;
        int32_t flag;
    } kOptions[] = {{kTextAllLayoutVariants, options.allDocVariants},
                    {kTextProjectVariantsInOneFile, options.allProjectVariants}};
    for (const auto &option : kOptions) {
        ZTWString line = Wide("     ");
        line += GetTextById(option.text);
        line += u": ";
        line += YesNo(option.flag);
        if (const int32_t rc = lines.Add(line); rc != 0)
            return rc;
    }
    return 0;
}

int32_t AutomatSettingsDump::JobSettings(DataModelFactory *factory, int32_t jobType, int32_t settingsKey,
                                         JobVariantOptions &options, ZTWStrArr &lines) {
    options = JobVariantOptions();
    if (!factory)
        return 0;
    AutomatMgr automat(factory);
    const jseKeyObj key(settingsKey);
    AutomatJobSetting *setting = automat.GetJobSetting(key);
    if (!setting) {
        // Not loaded yet: the manager loads every setting (the engine's cluster choice belongs to
        // its own load at login).
        if (const int32_t rc = automat.LoadJobSettings(nullptr); rc != 0)
            return rc;
        setting = automat.GetJobSetting(key);
    }
    if (!setting)
        return 0;
    const jseData &row = setting->GetData();
    options = OptionsOf(jobType, setting->GetFreeNumber(kVariantOptionsNumber));
    if (const int32_t rc = JobSettingsLines(row.jsebezc, row.jsetyps, options, lines, &row); rc != 0)
        return rc;
    if (row.jsetyps != kCollectForOutput)
        return 0;

    auto add = [&lines](int32_t label, const ZTWString &value) {
        ZTWString line = Wide("     ");
        line += GetTextById(label);
        line += u": ";
        line += value;
        return lines.Add(line);
    };
    if (const int32_t rc = add(kTextOutputPath, setting->GetFreeText(1)); rc != 0)
        return rc;
    const int32_t mode = setting->GetFreeNumber(0);
    if (mode >= 0 && mode < static_cast<int32_t>(std::size(kAssetModes)))
        if (const int32_t rc = add(kTextAssetMode, GetTextById(kAssetModes[mode])); rc != 0)
            return rc;
    const int32_t flags = setting->GetFreeNumber(1);
    const struct {
        int32_t label;
        int32_t bit;
    } kFlags[] = {{kTextUseFolio, 0x1}, {kTextAssignedAssets, 0x2}, {kTextContentVariants, 0x4}};
    for (const auto &flag : kFlags)
        if (const int32_t rc = add(flag.label, YesNo(flags & flag.bit)); rc != 0)
            return rc;
    return 0;
}
