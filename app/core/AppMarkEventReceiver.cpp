/*
 * Answers the host's questions about highlighting the system's marks. One method lists the mark
 * types, and the other two answer per mark or per kind: 1 with the draw data filled in, or 0 for
 * no highlight. Both need the document to be open in one of four document modules. The automation
 * mode, read from the application when needed, then helps decide whether the settings, the automat
 * or nothing supplies style and colour.
 */
#include "app/core/AppMarkEventReceiver.h"

#include "app/contracts/ConfigData.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModCorrPtr.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/ModSectionPtr.h"
#include "app/core/ModTempDocPtr.h"
#include "app/core/ModVgbPtr.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "host/values/records/CorrectionMark.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxMarkDrawData.h"
#include "ix/storage/IxMarkType.h"

namespace app_mark_event_receiver {

constexpr double kHalfOpaque = 0.5;
constexpr int32_t kCorrectionStyle = 5;
constexpr int32_t kSpecialCorrectionStyle = 7;
// Corrections of this type are drawn apart from the others.
constexpr int16_t kSpecialCorrectionType = 5;

bool Lists(const IxUIDRefList &documents, const IxUIDRef &doc) {
    for (int32_t i = 0; i < documents.GetCount(); ++i)
        if (*documents.GetAt(i) == doc)
            return true;
    return false;
}

// The settings' style and colour of the highlight, half opaque.
int32_t FromSettings(ConfigData::Highlight highlight, IxMarkDrawData &data) {
    // The data is touched only once the settings are at hand, so a 0 leaves it as the caller
    // passed it.
    ModConfigPtr config;
    ConfigData *settings = config ? config->GetConfigData() : nullptr;
    if (!settings)
        return 0;
    data.SetStyle(settings->HighlightModes[highlight]);
    data.SetColor(settings->HighlightColors[highlight]);
    data.SetOpacity(kHalfOpaque);
    return 1;
}

} // namespace app_mark_event_receiver

using namespace app_mark_event_receiver;

AppMarkEventReceiver::AppMarkEventReceiver(VeskLayoutAppImpl *application) : m_application(application) {}

int32_t AppMarkEventReceiver::AutomationMode() const {
    return m_application ? m_application->GetAutomationMode() : 0;
}

int32_t AppMarkEventReceiver::CorrectionsShown() const {
    // Automation mode rules corrections out before the module is looked up; without an application
    // the mode is 0 and the module decides.
    if (AutomationMode())
        return 0;
    ModCorrPtr corrections;
    return corrections && corrections->AreCorrectionsShown() ? 1 : 0;
}

// The modules are asked in turn and the first that lists the document ends the search. A module
// that is not there is skipped, so with none present the answer is 0.
int32_t AppMarkEventReceiver::IsSystemDocument(const IxUIDRef &doc) {
    if (ModDokuPtr documents; documents && Lists(documents->GetOpenDocuments(), doc))
        return 1;
    if (ModTempDocPtr temporary; temporary && Lists(temporary->GetOpenDocuments(), doc))
        return 1;
    if (ModVgbPtr templates; templates && Lists(templates->GetOpenDocuments(), doc))
        return 1;
    if (ModSectionPtr sections; sections && Lists(sections->GetOpenDocuments(), doc))
        return 1;
    return 0;
}

void AppMarkEventReceiver::GetDrawMarkTypes(ZTKeyArr &types, ZTKeyArr &modes) {
    // Each row is a mark type with its mode; the two arrays must grow in step, because an index in
    // one belongs to the same index in the other. CorrectionMark stands twice: 1 for per mark, 0
    // for per kind.
    static constexpr int32_t kPairs[][2] = {{IxMarkType::CorrectionMark, 1}, {IxMarkType::CorrectionMark, 0},
                                            {IxMarkType::PlhMark, 0},        {IxMarkType::InternetMark, 0},
                                            {IxMarkType::TableMark, 0},      {IxMarkType::SpellMark, 0}};
    for (const auto &pair : kPairs) {
        if (types.Add(pair[0]) != 0 || modes.Add(pair[1]) != 0)
            return;
    }
}

int32_t AppMarkEventReceiver::CanDrawMark(const IxUIDRef &doc, const IxUIDRef &, const IxUIDRef &, int32_t,
                                          IxStorageReader &reader, int32_t, IxMarkDrawData &data) {
    // The type is checked before the read, since only a correction mark's data belongs in a
    // CorrectionMark.
    if (reader.GetType() != IxMarkType::CorrectionMark || !CorrectionsShown() || !IsSystemDocument(doc))
        return 0;
    CorrectionMark mark;
    if (reader.Read(mark) != 0 || mark.kortype != kSpecialCorrectionType)
        return 0;
    // Opacity is left as it came in, unlike in the highlights per kind.
    data.SetColor(IxRgbColor(0, 0, 0));
    data.SetStyle(kSpecialCorrectionStyle);
    return 1;
}

int32_t AppMarkEventReceiver::CanDrawMarkType(const IxUIDRef &doc, const IxUIDRef &, int32_t type, int32_t output,
                                              IxMarkDrawData &data) {
    if (!IsSystemDocument(doc))
        return 0;
    switch (type) {
    case IxMarkType::PlhMark:
        // Batch printing and output show the text as it will print.
        if (IxSettings().batchPrinting || output)
            return 0;
        {
            ModAutomatOldPtr automat;
            int16_t style = 0;
            IxRgbColor color;
            const int32_t mode = AutomationMode();
            // The automat is asked only in modes 0 and 1. If it declines, mode 0 falls back to the
            // settings, while mode 1 ends with style 0 and a default colour; mode 2 ends there
            // too, without asking.
            const bool fromAutomat =
                (mode == 0 || mode == 1) && automat && automat->GetPlaceholderHighlight(style, color);
            if (mode == 0 && !fromAutomat)
                return FromSettings(ConfigData::kFields, data);
            // In automation the automat's switch decides; off, or in other modes, the plain style.
            data.SetStyle(fromAutomat ? style : 0);
            data.SetColor(fromAutomat ? color : IxRgbColor());
            data.SetOpacity(kHalfOpaque);
            return 1;
        }
    case IxMarkType::CorrectionMark:
        // Output plays no part for this kind; only the corrections switch and the automation mode
        // count.
        if (!CorrectionsShown())
            return 0;
        data.SetColor(IxRgbColor(255, 242, 0));
        data.SetStyle(kCorrectionStyle);
        data.SetOpacity(kHalfOpaque);
        return 1;
    case IxMarkType::TableMark:
    case IxMarkType::InternetMark:
    case IxMarkType::SpellMark:
        if (output || AutomationMode())
            return 0;
        // Three types reach this line, so one that is neither table nor internet is spelling.
        return FromSettings(type == IxMarkType::TableMark      ? ConfigData::kTable
                            : type == IxMarkType::InternetMark ? ConfigData::kInternet
                                                               : ConfigData::kSpell,
                            data);
    default:
        return 0;
    }
}
