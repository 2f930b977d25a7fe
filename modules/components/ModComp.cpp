/*
 * Holds the component settings of a session and turns requests on a document into commands.
 * ReadConfiguration creates the objects of the editions and has ReadSettings fill the fields;
 * Logout drops those objects and puts some of the settings back. The methods that mark, update,
 * place or remove share one path: they take a maker from CompCommandMakersSlot, let it build a
 * command and pass that to IxCmdUtils::ProcessCommand for the target. A maker that is not
 * installed and one that returns no command give the same allocation error. PlaceElement also
 * depends on a setting, so the configuration has to be read before it.
 */
#include "modules/components/ModComp.h"

#include "app/core/CompCommandSeam.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/artData.h"
#include "datamodel/proData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxCommand.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayObj.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/components/CopyTextBoxConverter.h"
#include "modules/components/HWPriceReduction.h"
#include "modules/components/PriceLabelExchanger.h"

#include <charconv>
#include <new>

namespace mod_comp {

const char16_t kDefaultMatchField[] = u"artanrc";

// The leading decimal number of the text (a point as separator); 0 when it does not begin with one.
double LeadingNumber(const ZTWString &text) {
    // The narrow copy has to live as long as the two pointers into it. from_chars ignores the
    // locale and stops at the first character that does not fit: "0.25pt" gives 0.25, "0,5" gives
    // 0, and a leading blank gives 0 as well.
    const ZTString narrow = ZTWideToString(text, 1000);
    const char *begin = narrow.GetText();
    const char *end = begin + narrow.GetLength();
    double value = 0.0;
    if (std::from_chars(begin, end, value).ec != std::errc())
        return 0.0;
    return value;
}

// 1 when the name is one of the columns of table art.
bool IsArticleColumn(const ZTWString &name) {
    if (name.GetLength() == 0)
        return false;
    const ZTString narrow = ZTWideToString(name, 1000);
    // An empty row is enough, as only its column names are asked for. The check thus follows the
    // table's own model and needs no second list of names.
    const artData row;
    for (int32_t i = 0; i < row.ColumnCount(); ++i)
        if (row.ColumnName(i) == narrow)
            return true;
    return false;
}

// The length is tested first so that the three reads stay inside the text. Only lower case
// matches, and what follows the prefix is not looked at.
bool StartsWithArt(const ZTWString &text) {
    return text.GetLength() >= 3 && text.GetText()[0] == u'a' && text.GetText()[1] == u'r' && text.GetText()[2] == u't';
}

} // namespace mod_comp

using namespace mod_comp;

ModComp::ModComp(DataModelFactory *factory) : ModVeskLayoutBase(kModuleId), m_factory(factory) {}

ModComp::~ModComp() {
    DeleteEditionObjects();
}

// The application's factory goes before the one given at construction. The result can be null, so
// callers have to check it.
DataModelFactory *ModComp::Factory() const {
    if (IModuleApp *app = GetApp())
        if (DataModelFactory *factory = app->GetDataModelFactory())
            return factory;
    return m_factory;
}

// Null when the routine is not installed or there is no factory. ComponentLeftDocument takes that
// as a document it has nothing to do for.
Document *ModComp::DocumentOf(const IxUIDRef &target) const {
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    DataModelFactory *factory = Factory();
    return routines.getDocDbContext && factory ? routines.getDocDbContext(factory, target) : nullptr;
}

// Runs at logout and again in the destructor. The second run finds empty pointers and does
// nothing.
void ModComp::DeleteEditionObjects() {
    if (m_reducedPrices)
        m_reducedPrices->ClearList();
    m_reducedPrices.reset();
    m_priceLabels.reset();
    m_copyTextBoxes.reset();
}

// The order matters: ReadSettings has to run before the price label exchange is decided, since it
// reads the switch for it. On an error, objects already made stay until Logout or the destructor
// removes them.
int32_t ModComp::ReadConfiguration() {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    CentralConfig customer(factory);
    if (customer.IsCustomer(kHarnwoldEdition)) {
        // Gets the module's own factory, not the one found above, because the object asks the
        // application itself and needs this one just as its fallback.
        m_reducedPrices.reset(new (std::nothrow) HWPriceReduction(GetApp(), m_factory));
        if (!m_reducedPrices)
            return ZTErr::ALLOCERR;
    }
    if (customer.IsCustomer(kDornafelEdition)) {
        m_copyTextBoxes.reset(new (std::nothrow) CopyTextBoxConverter(GetApp(), m_factory));
        if (!m_copyTextBoxes)
            return ZTErr::ALLOCERR;
    }
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0)
        return rc;
    // Without a central configuration the settings stay as they are and no price label exchange is
    // created.
    if (!central)
        return 0;
    if (const int32_t rc = ReadSettings(*central); rc != 0)
        return rc;
    // Switches the exchange on whatever the configuration says. It has to stand after
    // ReadSettings, which would otherwise overwrite it with the configured value or the default 0.
    if (customer.IsCustomer(kBrastowEdition))
        m_priceLabelExchange = 1;
    if (m_priceLabelExchange) {
        m_priceLabels.reset(new (std::nothrow) PriceLabelExchanger(GetApp(), m_factory));
        if (!m_priceLabels)
            return ZTErr::ALLOCERR;
        // A failed start of the exchange is the user's to see; the login goes on.
        if (const int32_t rc = m_priceLabels->ReadConfiguration(); rc != 0)
            IxErrorAlert(rc);
    }
    return 0;
}

// Leaves a usable column name in every case. An empty value is the normal case of a missing key
// and falls back silently, while an unknown name falls back with a log line.
void ModComp::TakeMatchField(const ZTWString &value) {
    m_matchField = ZTWString();
    if (value.GetLength() == 0) {
        m_matchField = ZTWString(kDefaultMatchField);
        return;
    }
    // The name goes into statements as a column name: only a column of the article table may.
    if (IsArticleColumn(value)) {
        m_matchField = value;
        return;
    }
    m_matchField = ZTWString(kDefaultMatchField);
    // Logging is optional: without an error handler the fallback still applies.
    if (SubErrHand *errors = SubErrHand::GetInstance()) {
        ZTString line("ArticleMap/MatchField is no column of table art: ");
        line += ZTWideToString(value, 1000);
        line += ", artanrc is used";
        ZTDiscard(errors->WriteLogA(line), "a log line that cannot be written changes nothing");
    }
}

// SetSectionA decides where the reads after it look, so a key has to stay below the call for its
// section. Missing keys are no errors, and the result is 0 in all cases.
int32_t ModComp::ReadSettings(ZTWConfig &central) {
    central.SetSectionA("ArticleMap", 0);
    ZTWString match;
    ZTDiscard(central.GetString("MatchField", match, u""), "a missing key reads as empty");
    TakeMatchField(match);

    central.SetSectionA("Components", 0);
    ZTDiscard(central.GetBool("AutomaticComponents", m_automaticComponents, 0), "a missing key keeps the default");
    ZTDiscard(central.GetBool("AllowMultipleCoretexts", m_allowMultipleCoretexts, 1),
              "a missing key keeps the default");
    ZTDiscard(central.GetBool("TranslationStatusNoRestriction", m_translationStatusNoRestriction, 0),
              "a missing key keeps the default");
    ZTDiscard(central.GetBool("SimplifiedZOrderAlignmentForGlobalComps", m_simplifiedZOrderAlignment, 0),
              "a missing key keeps the default");
    ZTWString fontStep;
    ZTDiscard(central.GetString("ResolveOverflow_FontSizeDecrement", fontStep, u"0.1"), "a missing key reads 0.1");
    // A value that does not begin with a number gives 0 here, not the 0.1 that a missing key
    // gives.
    m_fontSizeDecrement = LeadingNumber(fontStep);
    int16_t scaleStep = 1;
    ZTDiscard(central.GetShort("ResolveOverflow_TextScaleDecrement", scaleStep, 1), "a missing key reads 1");
    // The setting is in percent and is kept as a factor: 1 becomes 0.01 and 5 becomes 0.05.
    // Dividing by 100.0 keeps the fraction that an integer division would drop.
    m_textScaleDecrement = scaleStep / 100.0;
    int16_t trackStep = 1;
    ZTDiscard(central.GetShort("ResolveOverflow_TextTrackDecrement", trackStep, 1), "a missing key reads 1");
    m_trackDecrement = trackStep;
    ZTDiscard(central.GetBool("ResolveOverflow_OnDocumentOpen", m_overflowOnOpen, 0),
              "a missing key keeps the default");

    // Stays -1 when the key is missing or holds anything but exactly "None" or "Black", so 0
    // remains an explicit choice of its own.
    m_replaceMissingColors = -1;
    ZTString colours;
    ZTDiscard(central.GetStringA("ReplaceMissingColorsWith", colours, 1000, ""), "a missing key reads as empty");
    if (colours.Compare("None") == 0)
        m_replaceMissingColors = 0;
    else if (colours.Compare("Black") == 0)
        m_replaceMissingColors = 1;

    ZTWString diameter;
    int32_t tolerance = 0;
    ZTDiscard(central.GetString("TamsirowArtFieldDiameter", diameter, u""), "a missing key reads as empty");
    ZTDiscard(central.GetLong("TamsirowDiameterTolerancePercent", tolerance, 0), "a missing key reads 0");
    // The two settings count only together: a field name without the prefix or a negative
    // tolerance means that neither is taken over. A tolerance of 0 is accepted.
    if (StartsWithArt(diameter) && tolerance >= 0) {
        m_diameterField = diameter;
        m_diameterTolerance = tolerance;
    }

    central.SetSectionA("Layout", 0);
    ZTDiscard(central.GetBool("RuleBasedPlacement", m_ruleBasedPlacement, 0), "a missing key keeps the default");
    central.SetSectionA("Features", 0);
    ZTDiscard(central.GetBool("SyncComponentsByCategory", m_syncByCategory, 0), "a missing key keeps the default");
    // ReadConfiguration reads this switch right after this method returns, to decide whether to
    // create the exchanger.
    ZTDiscard(central.GetBool("PriceLabelExchange", m_priceLabelExchange, 0), "a missing key keeps the default");
    central.SetSectionA("Elements", 0);
    ZTDiscard(central.GetBool("PlacePreviouslyPlacedCompsOnly", m_previouslyPlacedOnly, 0),
              "a missing key keeps the default");
    return 0;
}

void ModComp::Logout() {
    DeleteEditionObjects();
    m_matchField = ZTWString();
    m_automaticComponents = 0;
    // Goes back to 1, unlike the switches around it, because 1 is also the default that
    // ReadSettings gives a missing key.
    m_allowMultipleCoretexts = 1;
    m_translationStatusNoRestriction = 0;
    m_ruleBasedPlacement = 0;
}

// Both outputs are cleared first, so false comes with an empty field and 0 percent. An empty
// stored field means that nothing usable was configured.
bool ModComp::GetTamsirowDiameterSettings(ZTWString &field, int32_t &percent) const {
    field = ZTWString();
    percent = 0;
    if (m_diameterField.GetLength() == 0)
        return false;
    field = m_diameterField;
    percent = m_diameterTolerance;
    return true;
}

// A document that is not known, or one whose variant files do not hold the component, needs no
// change and gives 0. Otherwise the component is marked as not placed, with neither global rows
// nor assignments kept.
int32_t ModComp::ComponentLeftDocument(const IxUIDRef &document, const komKeyObj &component) {
    Document *known = DocumentOf(document);
    if (!known || !known->FindInVariantFiles(component, nullptr))
        return 0;
    return MarkComponentPlaced(document, *known, component, 0, 0, 0);
}

// The value of placed decides the direction: ComponentLeftDocument passes 0 to take the mark away.
// The command is not touched here after it has been handed to ProcessCommand.
int32_t ModComp::MarkComponentsPlaced(const IxUIDRef &target, Document &document, const ZTObjArr &components,
                                      int32_t placed, int32_t keepGlobalRows, int32_t keepAssignments) {
    const CompCommandMakers &makers = CompCommandMakersSlot.Get();
    IxCommand *command =
        makers.placeComp ? makers.placeComp(document, components, placed, keepGlobalRows, keepAssignments) : nullptr;
    if (!command)
        return ZTErr::ALLOCERR;
    return IxCmdUtils::ProcessCommand(target, command, 1);
}

// Wraps the one key in a list, so single and multiple marking go through the same command.
int32_t ModComp::MarkComponentPlaced(const IxUIDRef &target, Document &document, const komKeyObj &component,
                                     int32_t placed, int32_t keepGlobalRows, int32_t keepAssignments) {
    ZTObjArr components;
    if (const int32_t rc = components.Add(component))
        return rc;
    return MarkComponentsPlaced(target, document, components, placed, keepGlobalRows, keepAssignments);
}

int32_t ModComp::UpdateComponentInDoc(const IxUIDRef &target, Document *, const komKeyObj &component) {
    const CompCommandMakers &makers = CompCommandMakersSlot.Get();
    DataModelFactory *factory = Factory();
    // Checked before anything is loaded, as without a maker the loaded content could not be used.
    if (!makers.updateComp || !factory)
        return ZTErr::ALLOCERR;
    LComponent *row = ClientComponentMgr(factory).FindComponent(component, 0);
    if (!row)
        return VESKNGERR_KOM_NOTFOUND;
    IxLayObj layout;
    // A layout object without a model (no host kind in the session) cannot be read into.
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    // The layout is required, so a missing one ends the update with its error. The thumbnail below
    // is optional, and there "not found" is let through.
    if (const int32_t rc = row->LoadLayoutBlob(*layout.GetData()); rc != 0)
        return rc;
    ZTBitMapRef thumbnail;
    ZTBinary thumbnailData;
    if (const int32_t rc = row->LoadThumbnailWithBlob(thumbnail, thumbnailData);
        rc != 0 && rc != VESKNGERR_THN_NOTFOUND) {
        return rc;
    }
    IxCommand *command = makers.updateComp(GetApp(), component, layout, thumbnail, thumbnailData);
    // The loaded thumbnail is counted, and the command keeps no reference of its own.
    thumbnail.Release();
    // Both calls stand before the test for a command, so the reference is given back also when
    // none was made.
    thumbnail.Detach();
    if (!command)
        return ZTErr::ALLOCERR;
    return IxCmdUtils::ProcessCommand(target, command, 1);
}

int32_t ModComp::UpdateAllComponents(const IxUIDRef &target, Document &document, int32_t anyVariant) {
    const CompCommandMakers &makers = CompCommandMakersSlot.Get();
    IxCommand *command = makers.updateAllComps ? makers.updateAllComps(GetApp(), document, anyVariant) : nullptr;
    if (!command)
        return ZTErr::ALLOCERR;
    return IxCmdUtils::ProcessCommand(target, command, 1);
}

int32_t ModComp::UpdateElementComponents(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                         int32_t assetFilter, int32_t noOrderCheck, int32_t *count) {
    const CompCommandMakers &makers = CompCommandMakersSlot.Get();
    // The command's count is taken over only when the update succeeded.
    int32_t counted = 0;
    // The command is given the address of a local variable, which is valid only until this method
    // returns. A caller that wants no count passes null, and the command then gets null too.
    IxCommand *command = makers.updateElemComps ? makers.updateElemComps(GetApp(), document, element, assetFilter,
                                                                         noOrderCheck, count ? &counted : nullptr)
                                                : nullptr;
    if (!command)
        return ZTErr::ALLOCERR;
    const int32_t rc = IxCmdUtils::ProcessCommand(target, command, 1);
    if (rc == 0 && count)
        *count = counted;
    return rc;
}

// Without a document there is nothing to place, which counts as success and not as an error.
int32_t ModComp::PlaceElement(const IxUIDRef &target, Document *document, const proKeyObj &element,
                              int32_t updateTables, int32_t placedOnly, int32_t keepInPage) {
    if (!document)
        return 0;
    const CompCommandMakers &makers = CompCommandMakersSlot.Get();
    PlaceElemFields fields;
    fields.updateTables = updateTables;
    fields.placedOnly = placedOnly;
    // Comes from the configuration, not from the caller, and so applies to every placement through
    // this method.
    fields.previouslyPlacedOnly = m_previouslyPlacedOnly;
    fields.keepInPage = keepInPage;
    IxCommand *command = makers.placeElem ? makers.placeElem(GetApp(), *document, element, fields) : nullptr;
    if (!command)
        return ZTErr::ALLOCERR;
    return IxCmdUtils::ProcessCommand(target, command, 1);
}

// The unnamed argument is accepted but not passed on; the maker gets the two keys and the two
// values after it.
int32_t ModComp::RemoveComponentFromDoc(const IxUIDRef &target, Document &document, const komKeyObj &component,
                                        const komKeyObj &placed, int32_t, int32_t valueA, int32_t valueB) {
    const CompCommandMakers &makers = CompCommandMakersSlot.Get();
    IxCommand *command = makers.deleteCompFromDoc
                             ? makers.deleteCompFromDoc(GetApp(), document, component, placed, valueA, valueB)
                             : nullptr;
    if (!command)
        return ZTErr::ALLOCERR;
    return IxCmdUtils::ProcessCommand(target, command, 1);
}

// Creates the module without a factory of its own, so it depends on the application's. The caller
// owns the object and has to expect null when memory is out.
ModVeskLayoutBase *MakeModComp() {
    return new (std::nothrow) ModComp;
}
