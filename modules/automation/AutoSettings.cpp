#include "modules/automation/AutoSettings.h"

#include "base/core/misc/PwCrypt.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "base/io/config/ZTWConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <cstdlib>

namespace auto_settings {

constexpr int32_t kCodePage = 0;
constexpr char kSection[] = "Automat Settings";

// Job types that need PDF generation to be enabled.
bool NeedsPdfGeneration(int32_t code) {
    switch (code) {
    case 11:
    case 13:
    case 14:
    case 15:
    case 18:
    case 32:
    case 34:
        return true;
    default:
        return false;
    }
}

// The comma fields of a text, each read with atol; an empty text has no fields, an empty field
// reads as 0.
template <typename Visit> void ForEachCommaField(const ZTString &text, Visit visit) {
    const char *p = text.GetText();
    if (!p || !*p)
        return;
    for (;;) {
        visit(static_cast<int32_t>(std::atol(p)));
        while (*p && *p != ',')
            ++p;
        if (!*p)
            return;
        ++p;
    }
}

void ReadText(ZTConfig &ini, const char *key, ZTString &out) {
    ZTString value;
    ini.GetString(key, value, "");
    out = value;
}

void ReadCentralText(ZTWConfig &central, const char *key, ZTWString &out) {
    ZTWString value;
    central.GetString(key, value, u"");
    out = value;
}

// A secret for the INI: its scrambled form, or, when the scrambler refuses it, nothing written so
// that the key keeps what it held. The first refusal's code goes to `firstError`.
void WriteSecret(ZTConfig &ini, const char *key, const ZTString &plain, int32_t &firstError) {
    ZTString scrambled;
    const int32_t rc = AutoSettings::TryScramble(plain, scrambled);
    if (rc != 0) {
        if (firstError == 0)
            firstError = rc;
        return;
    }
    ini.SetString(key, scrambled.GetText());
}

} // namespace auto_settings

using namespace auto_settings;

AutoSettings::AutoSettings() : PDFMarkTexts(u"T1,T2,T3,T4,T5") {}

AutoSettings::~AutoSettings() = default;

int32_t AutoSettings::Assign(const AutoSettings &other) {
    if (&other == this)
        return 0;
    User = other.User;
    Password = other.Password;
    if (const int32_t rc = JobKeys.AssignKeys(other.JobKeys); rc != 0)
        return rc;
    SuppressPDFErrors_NoGUI = other.SuppressPDFErrors_NoGUI;
    LogDataModel = other.LogDataModel;
    Name = other.Name;
    OnlyNamedJobs = other.OnlyNamedJobs;
    TimeInterval = other.TimeInterval;
    SleepBetweenJobs = other.SleepBetweenJobs;
    ClaimTimeout = other.ClaimTimeout;
    JobsPerPackage = other.JobsPerPackage;
    if (const int32_t rc = JobTypes.AssignKeys(other.JobTypes); rc != 0)
        return rc;
    AutoStart = other.AutoStart;
    JobDelay = other.JobDelay;
    IncrementWaitCount = other.IncrementWaitCount;
    PDFRootDir = other.PDFRootDir;
    ReloadPicts = other.ReloadPicts;
    ProofResolutionHigh = other.ProofResolutionHigh;
    PdfGenerationEnabled = other.PdfGenerationEnabled;
    PDFCreationDir = other.PDFCreationDir;
    PDFMarkTexts = other.PDFMarkTexts;
    PDFMarkHeight = other.PDFMarkHeight;
    PDFMarkLabelWidth = other.PDFMarkLabelWidth;
    PDFMarkTextWidth = other.PDFMarkTextWidth;
    PlaceholderMarksInAllPDFs = other.PlaceholderMarksInAllPDFs;
    SWFResolution = other.SWFResolution;
    CorrectionDocFormats = other.CorrectionDocFormats;
    VariantPDFMergeCheckInterval = other.VariantPDFMergeCheckInterval;
    OfflineEnabled = other.OfflineEnabled;
    OfflinePassword = other.OfflinePassword;
    MayEditText = other.MayEditText;
    MayLayoutComp = other.MayLayoutComp;
    MayDeleteComp = other.MayDeleteComp;
    MayGlobalComp = other.MayGlobalComp;
    HighlightPlaceholder = other.HighlightPlaceholder;
    HighlightTable = other.HighlightTable;
    HighlightCoretext = other.HighlightCoretext;
    HighlightPlaceholderRGB = other.HighlightPlaceholderRGB;
    HighlightTableRGB = other.HighlightTableRGB;
    HighlightCoretextRGB = other.HighlightCoretextRGB;
    ImportDocumentIntoVFS = other.ImportDocumentIntoVFS;
    SmtpHost = other.SmtpHost;
    MailFrom = other.MailFrom;
    MailURL = other.MailURL;
    SmtpLogin = other.SmtpLogin;
    SmtpPasswd = other.SmtpPasswd;
    return 0;
}

int32_t AutoSettings::TryScramble(const ZTString &text, ZTString &out) {
    out.Empty();
    const int32_t rc = PwCrypt(kScrambleWidth).Encrypt(text, out);
    if (rc != 0)
        out.Empty();
    return rc;
}

ZTString AutoSettings::Scramble(const ZTString &text) {
    ZTString out;
    return TryScramble(text, out) == 0 ? out : text;
}

ZTString AutoSettings::Unscramble(const ZTString &text) {
    ZTString out;
    return PwCrypt(kScrambleWidth).Decrypt(text, out) == 0 ? out : text;
}

void AutoSettings::Read(ZTConfig &ini) {
    ini.m_section = kSection;
    ZTString text;
    ini.GetString("Name", text, "VeskAutomat");
    Name.AssignFromString(text, kCodePage);
    ini.GetBool("OnlyNamedJobs", OnlyNamedJobs, 0);
    ini.GetLong("TimeInterval", TimeInterval, 5);
    ini.GetLong("SleepBetweenJobs", SleepBetweenJobs, 5);
    ini.GetLong("ClaimTimeout", ClaimTimeout, 600);
    ini.GetLong("JobsPerPackage", JobsPerPackage, 10);
    ReadText(ini, "SmtpHost", SmtpHost);
    ReadText(ini, "MailFrom", MailFrom);
    ReadText(ini, "MailURL", MailURL);
    ReadText(ini, "SmtpLogin", SmtpLogin);
    ReadText(ini, "SmtpPasswd", text);
    SmtpPasswd = text.GetLength() ? Unscramble(text) : text;
    AutoStart = 1;
    ini.GetBool("AutoStart", AutoStart, 1);
    ini.GetLong("JobDelay", JobDelay, 0);

    ReadText(ini, "User", text);
    if (text.GetLength())
        User = Unscramble(text);
    ReadText(ini, "Password", text);
    if (text.GetLength())
        Password = Unscramble(text);

    JobTypes.FreeBlock();
    ReadText(ini, "JobType", text);
    ForEachCommaField(text, [this](int32_t code) {
        if (!PdfGenerationEnabled && NeedsPdfGeneration(code))
            return;
        if (code == 1) {
            JobTypes.AddUnique(16);
            JobTypes.AddUnique(17);
        } else {
            JobTypes.AddUnique(code);
        }
    });
    if (JobTypes.GetCount() == 0)
        JobTypes.AddUnique(16);

    ReadText(ini, "PDFRootDir", text);
    PDFRootDir.SetPath(ZTWStringFromUTF8(text), ZTWPath::PLATFORM_PATH_TYPE);

    JobKeys.FreeBlock();
    ReadText(ini, "JobKeys_NoGUI", text);
    ForEachCommaField(text, [this](int32_t key) { JobKeys.AddUnique(key); });

    ini.GetBool("SuppressPDFErrors_NoGUI", SuppressPDFErrors_NoGUI, 0);
    ini.GetBool("LogDataModel", LogDataModel, 0);
}

int32_t AutoSettings::Write(DataModelFactory *factory, ZTConfig &ini) {
    int32_t firstError = 0;
    ini.m_section = kSection;
    ini.SetString("Name", ZTWideToString(Name, kCodePage).GetText());
    ini.SetBool("OnlyNamedJobs", OnlyNamedJobs);
    ini.SetLong("TimeInterval", TimeInterval);
    ini.SetBool("AutoStart", AutoStart);
    ini.SetString("SmtpHost", SmtpHost.GetText());
    ini.SetString("MailFrom", MailFrom.GetText());
    ini.SetString("MailURL", MailURL.GetText());
    ini.SetString("SmtpLogin", SmtpLogin.GetText());
    WriteSecret(ini, "SmtpPasswd", SmtpPasswd, firstError);

    ZTString types;
    for (int32_t i = 0; i < JobTypes.GetCount(); ++i) {
        ZTString code;
        code.Format("%ld,", static_cast<long>(JobTypes.GetAt(i)));
        types += code;
    }
    while (types.GetLength() && types.GetText()[types.GetLength() - 1] == ',')
        types.Delete(types.GetLength() - 1, 1);
    ini.SetString("JobType", types.GetText());

    if (factory) {
        // The login's credentials, scrambled: the next unattended start logs in with them.
        DataBaseMgr session(factory);
        ZTWString wide;
        session.GetUserName(wide);
        User = ZTWideToString(wide, kCodePage);
        WriteSecret(ini, "User", User, firstError);
        wide.Empty();
        session.GetPassword(wide);
        Password = ZTWideToString(wide, kCodePage);
        WriteSecret(ini, "Password", Password, firstError);
    }

    ini.SetString("PDFRootDir", ZTWStringToUTF8(PDFRootDir.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)).GetText());
    return firstError;
}

int32_t AutoSettings::ReadCentral(DataModelFactory *factory) {
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0)
        return rc;
    if (!central)
        return 0;

    ZTWString text;
    int32_t createSwf = 0;
    central->SetSectionA("Automat", kCodePage);
    central->GetBool("ReloadPicts", ReloadPicts, 0);
    central->GetBool("IncrementWaitCount", IncrementWaitCount, 0);
    central->GetBool("CreateSWFfile", createSwf, 0);
    central->GetLong("SWFResolution", SWFResolution, 0);
    ReadCentralText(*central, "PDFCreationDir", text);
    PDFCreationDir.SetPath(text, ZTWPath::PLATFORM_PATH_TYPE);
    ReadCentralText(*central, "CorrectionDocumentFormat", text);
    if (text.GetLength()) {
        const ZTWString upper = text.Upper();
        if (upper.Find(u"PDF") >= 0)
            CorrectionDocFormats |= 1;
        if (upper.Find(u"SWF") >= 0)
            CorrectionDocFormats |= 2;
        if (upper.Find(u"JPG") >= 0)
            CorrectionDocFormats |= 4;
    }
    central->GetLong("VariantPDFMergeCheckInterval", VariantPDFMergeCheckInterval, 5);
    if (VariantPDFMergeCheckInterval < 5)
        VariantPDFMergeCheckInterval = 5;

    central->SetSectionA("PDFGeneration", kCodePage);
    central->GetBool("Enabled", PdfGenerationEnabled, 1);
    central->GetString("PDFMarkTexts", PDFMarkTexts, u"T1,T2,T3,T4,T5");
    central->GetLong("PDFMarkHeight", PDFMarkHeight, 18);
    central->GetLong("PDFMarkLabelWidth", PDFMarkLabelWidth, 60);
    central->GetLong("PDFMarkTextWidth", PDFMarkTextWidth, 90);
    central->GetBool("PlaceholderMarksInAllPDFs", PlaceholderMarksInAllPDFs, 0);

    if (CorrectionDocFormats == 0) {
        if (PdfGenerationEnabled)
            CorrectionDocFormats |= 1;
        if (createSwf)
            CorrectionDocFormats |= 2;
    }

    central->SetSectionA("Offline", kCodePage);
    ReadCentralText(*central, "", text);
    if (text.GetLength()) {
        central->GetBool("Enabled", OfflineEnabled, 0);
        ReadCentralText(*central, "Password", OfflinePassword);
        central->GetBool("MayEditText", MayEditText, 0);
        central->GetBool("MayLayoutComp", MayLayoutComp, 0);
        central->GetBool("MayDeleteComp", MayDeleteComp, 0);
        central->GetBool("MayGlobalComp", MayGlobalComp, 0);
        central->GetBool("HighlightPlaceholder", HighlightPlaceholder, 0);
        ReadCentralText(*central, "HighlightPlaceholderRGB", HighlightPlaceholderRGB);
        central->GetBool("HighlightTable", HighlightTable, 0);
        ReadCentralText(*central, "HighlightTableRGB", HighlightTableRGB);
        central->GetBool("HighlightCoretext", HighlightCoretext, 0);
        ReadCentralText(*central, "HighlightCoretextRGB", HighlightCoretextRGB);
        central->GetBool("ImportDocumentIntoVFS", ImportDocumentIntoVFS, 0);
    } else {
        OfflineEnabled = 0;
        central->SetSectionA("Automat", kCodePage);
        ReadCentralText(*central, "OfflinePassword", OfflinePassword);
        central->GetBool("OfflineMayEditText", MayEditText, 0);
        central->GetBool("OfflineMayLayoutComp", MayLayoutComp, 0);
        central->GetBool("OfflineMayDeleteComp", MayDeleteComp, 0);
        central->GetBool("OfflineMayGlobalComp", MayGlobalComp, 0);
        central->GetBool("OfflineHighlightPlaceholder", HighlightPlaceholder, 0);
        ReadCentralText(*central, "OfflineHighlightPlaceholderRGB", HighlightPlaceholderRGB);
        central->GetBool("OfflineHighlightTable", HighlightTable, 0);
        ReadCentralText(*central, "OfflineHighlightTableRGB", HighlightTableRGB);
        central->GetBool("OfflineHighlightCoretext", HighlightCoretext, 0);
        ReadCentralText(*central, "OfflineHighlightCoretextRGB", HighlightCoretextRGB);
        central->GetBool("ImportOfflineDocumentIntoVFS", ImportDocumentIntoVFS, 0);
    }

    central->SetSectionA("Image", kCodePage);
    ReadCentralText(*central, "ResolutionForProofGeneration", text);
    ProofResolutionHigh = text.GetLength() && text.Upper() == ZTWString(u"HIGH") ? 1 : 0;
    return 0;
}
