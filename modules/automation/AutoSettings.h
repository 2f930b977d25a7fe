// The automation's settings record: the "Automat Settings" section of the INI, the central
// configuration under "VESK", and the credentials of the automation's own login. The module owns
// one; dialogs and palettes work on copies and hand them back through Assign.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"

#include <cstdint>

class DataModelFactory;
class ZTConfig;

class AutoSettings {
public:
    // The scrambler's buffer: texts of up to 19 characters can be scrambled.
    static constexpr int32_t kScrambleWidth = 40;

    AutoSettings();
    AutoSettings(const AutoSettings &) = delete;
    AutoSettings &operator=(const AutoSettings &) = delete;
    virtual ~AutoSettings();

    // Copies every field, also the lists and paths; a record assigned to itself stays as it is.
    [[nodiscard]] int32_t Assign(const AutoSettings &other);

    // Fills the INI fields from the section "Automat Settings".
    void Read(ZTConfig &ini);
    // Writes the INI fields back. A secret that cannot be scrambled is never written in clear:
    // its key keeps the stored value and the scrambler's code is returned (the first one) for the
    // caller's log. The login's credentials are written only when they differ from the record's.
    [[nodiscard]] int32_t Write(DataModelFactory *factory, ZTConfig &ini);
    // Fills the central fields; the central configuration's error with nothing changed.
    [[nodiscard]] int32_t ReadCentral(DataModelFactory *factory);

    // The scrambled form of a text, or the text unchanged when the scrambler refuses it.
    static ZTString Scramble(const ZTString &text);
    static ZTString Unscramble(const ZTString &text);
    // The same with the scrambler's code: 0 with out set, otherwise out is empty.
    [[nodiscard]] static int32_t TryScramble(const ZTString &text, ZTString &out);

    ZTString User;
    ZTString Password;
    ZTKeyArr JobKeys;
    int32_t SuppressPDFErrors_NoGUI = 0;
    int32_t LogDataModel = 0;
    ZTWString Name;
    int32_t OnlyNamedJobs = 0;
    int32_t TimeInterval = 5;
    int32_t SleepBetweenJobs = 5;
    // Seconds after which a claim no automaton renewed is a dead automaton's (0: never).
    int32_t ClaimTimeout = 600;
    int32_t JobsPerPackage = 10;
    ZTKeyArr JobTypes;
    int32_t AutoStart = 0;
    int32_t JobDelay = 0;
    int32_t IncrementWaitCount = 0;
    ZTWPath PDFRootDir;
    int32_t ReloadPicts = 0;
    int32_t ProofResolutionHigh = 0;
    int32_t PdfGenerationEnabled = 0;
    ZTWPath PDFCreationDir;
    ZTWString PDFMarkTexts;
    int32_t PDFMarkHeight = 12;
    int32_t PDFMarkLabelWidth = 40;
    int32_t PDFMarkTextWidth = 60;
    int32_t PlaceholderMarksInAllPDFs = 0;
    int32_t SWFResolution = 0;
    int32_t CorrectionDocFormats = 0;
    int32_t VariantPDFMergeCheckInterval = 5;
    int32_t OfflineEnabled = 0;
    ZTWString OfflinePassword;
    int32_t MayEditText = 0;
    int32_t MayLayoutComp = 0;
    int32_t MayDeleteComp = 0;
    int32_t MayGlobalComp = 0;
    int32_t HighlightPlaceholder = 0;
    int32_t HighlightTable = 0;
    int32_t HighlightCoretext = 0;
    ZTWString HighlightPlaceholderRGB;
    ZTWString HighlightTableRGB;
    ZTWString HighlightCoretextRGB;
    int32_t ImportDocumentIntoVFS = 0;
    ZTString SmtpHost;
    ZTString MailFrom;
    ZTString MailURL;
    ZTString SmtpLogin;
    ZTString SmtpPasswd;
};
