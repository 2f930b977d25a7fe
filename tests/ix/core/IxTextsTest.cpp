// The framework's texts, blocks 2 and 10 of the text resources: every code of the constants
// has its text in every language, and the codes address the texts the framework quotes.
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/io/config/TextResources.h"
#include "ix/core/IxTexts.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace ix_texts_test {

// Turns a failed lookup into a visible marker, so a missing text can be told from one that exists
// but is empty, and a failed comparison prints which of the two it was.
std::u16string Text(ZTTextProvider &provider, int32_t language, int32_t code) {
    ZTWString out;
    if (provider.GetText(language, code, out) != 0)
        return u"<missing>";
    return std::u16string(out.GetText(), static_cast<std::size_t>(out.GetLength()));
}

class IxTextsTest : public ::testing::Test {
protected:
    // The order matters: the language list is filled first because both loads take it. Both blocks
    // go into the same provider, so a test looks up message and error codes alike through it. A
    // failed assertion here keeps the test body from running, so no test reports a flood of
    // missing texts after a failed load.
    void SetUp() override {
        ASSERT_EQ(ZTSetDefaultTextLanguages(languages), 0);
        ASSERT_EQ(ZTLoadTextResource(provider, languages, 30001), 0);
        ASSERT_EQ(ZTLoadTextResource(provider, languages, 30009), 0);
    }
    // Declared first, so it is constructed before the provider and destroyed after it.
    testsupport::ErrorRecorder log;
    LBArray2 languages;
    ZTTextProvider provider;
};

TEST_F(IxTextsTest, BothBlocksHaveEveryTextInEveryLanguage) {
    const struct {
        int32_t first, last, count;
    } blocks[] = {{IxMsg::INVALID, IxMsg::ASK_OPENINDESIGNFILECC2015, 70},
                  {IxErr::INVALID, IxErr::NO_LAYOUT_CONTEXT, 48}};
    for (const auto &block : blocks) {
        // Pins the size of each range: 70 codes mean that the last is the first plus 69. A
        // constant inserted or dropped between the two ends shifts the last one and fails here,
        // before the lookups are judged.
        EXPECT_EQ(block.last - block.first + 1, block.count);
        for (int32_t language : {2, 3, 4})
            for (int32_t code = block.first; code <= block.last; ++code) {
                // Both blocks together make 118 codes, so with three languages this runs 354
                // lookups.
                const std::u16string text = Text(provider, language, code);
                EXPECT_NE(text, u"<missing>") << std::hex << code << " " << language;
                EXPECT_FALSE(text.empty()) << std::hex << code;
            }
        // The code after the last constant must have no text, so a text added to the end of a
        // block without its constant is noticed. English alone is asked.
        EXPECT_EQ(Text(provider, 3, block.last + 1), u"<missing>");
    }
}

TEST_F(IxTextsTest, TheCodesAddressTheTextsTheFrameworkQuotesInEachLanguage) {
    // The row with the bare number 0xA0002 repeats the texts of STARTDIALOG. It ties that text to
    // the number itself, so renumbering the constants together with the resource would still fail
    // here, although the named rows would pass.
    const struct {
        int32_t code;
        const char16_t *german, *english, *french;
    } quoted[] = {
        {IxErr::STARTDIALOG, u"Das \u00D6ffnen eines Dialogs ist fehlgeschlagen.", u"Starting a dialog failed.",
         u"L'ouverture d'une bo\u00EEte de dialogue a \u00E9chou\u00E9."},
        {0xA0002, u"Das \u00D6ffnen eines Dialogs ist fehlgeschlagen.", u"Starting a dialog failed.",
         u"L'ouverture d'une bo\u00EEte de dialogue a \u00E9chou\u00E9."},
        {IxErr::COMMAND_SEQUENCE_PENDING, u"Offene Sequenz im flachen R\u00FCckg\u00E4ngigmachen.",
         u"Pending sequence in flat undo.", u"S\u00E9quence en attente dans l'annulation \u00E0 plat."},
        {IxErr::COMMAND_SEQUENCE_FAILED, u"Fehler beim Erstellen der Befehlssequenz.",
         u"Error creating command sequence.", u"Erreur lors de la cr\u00E9ation de la s\u00E9quence de commandes."},
        {IxErr::LOCKED_LAYER, u"Eine gesperrte Ebene kann nicht ge\u00E4ndert werden.",
         u"A locked layer cannot be modified.", u"Un calque verrouill\u00E9 ne peut pas \u00EAtre modifi\u00E9."},
        {IxErr::MISSING_HANDJ, u"Unbekannte Silbentrennung und Ausrichtung.", u"Unknown H&J.",
         u"C\u00E9sure et justification inconnues."},
        {IxErr::AUTO_RUNAROUND,
         u"Die Konturenf\u00FChrung des Bildrahmens ist auf automatisches Bild eingestellt.\r\nDadurch kann sich "
         u"das Layout der Textrahmen \u00E4ndern, die der Bildrahmen \u00FCberlappt!",
         u"The runaround of the picture box is set to auto image.\r\nThis may change the layout of "
         u"text boxes which are overlapped by the picture box!",
         u"L'habillage du bloc image est r\u00E9gl\u00E9 sur image automatique.\r\nCela peut modifier la mise en "
         u"page des blocs de texte que le bloc image chevauche !"},
        {IxErr::PUTINTODOC_CONTINUE,
         u"Beim Platzieren in das Dokument ist ein Fehler aufgetreten:\r\n\"%1\"\r\nFortfahren?",
         u"An error occured while placing into document:\r\n\"%1\"\r\nContinue?",
         u"Une erreur s'est produite lors du placement dans le document :\r\n\"%1\"\r\nContinuer ?"},
        {IxMsg::INVALID, u"Meldung ist nicht definiert.", u"Message is not defined.",
         u"Le message n'est pas d\u00E9fini."},
        {IxMsg::OK, u"OK", u"OK", u"OK"},
        {IxMsg::CANCEL, u"Abbrechen", u"Cancel", u"Annuler"},
        {IxMsg::MOVE_RIGHT, u" >> ", u" >> ", u" >> "},
        {IxMsg::GLIGATUREN, u"Ligaturen", u"Ligatures", u"Ligatures"},
        {IxMsg::ATT_WORDUNDERLINE, u" +Wort unterstr.", u" +Word underl.", u" +Mots soulign\u00E9s"},
        {IxMsg::UNIT_INCHES_DEC, u"Zoll dezimal", u"Inches Decimal", u"Pouces d\u00E9cimaux"},
    };
    // The text resources' languages: 2 German, 3 English, 4 French.
    for (const auto &q : quoted) {
        // The comparison is exact, including line breaks, the "%1" placeholder and the blanks
        // around captions such as " >> ". The code is printed in hex to match the way such codes
        // are written.
        EXPECT_EQ(Text(provider, 2, q.code), q.german) << std::hex << q.code;
        EXPECT_EQ(Text(provider, 3, q.code), q.english) << std::hex << q.code;
        EXPECT_EQ(Text(provider, 4, q.code), q.french) << std::hex << q.code;
    }
}

// Catches a translation that was left as a copy of the English text, which the check for missing
// and empty texts would let through.
TEST_F(IxTextsTest, EveryGermanAndFrenchTextIsItsOwnWhereTheEnglishIsWords) {
    // Captions of symbols, "OK", and words French shares with English stay as they are.
    const int32_t alike[] = {IxMsg::OK,      IxMsg::MOVE_RIGHT, IxMsg::MOVE_LEFT,  IxMsg::DOTS,
                             IxMsg::VISIBLE, IxMsg::GLIGATUREN, IxMsg::UNIT_PICAS, IxMsg::UNIT_POINTS};
    for (int32_t code = IxMsg::INVALID; code <= IxMsg::ASK_OPENINDESIGNFILECC2015; ++code) {
        // An exempt code is skipped for both languages even if only one matches English:
        // GLIGATUREN is "Ligatures" in French and English but "Ligaturen" in German, so its German
        // text is compared only in the table of quoted texts.
        if (std::find(std::begin(alike), std::end(alike), code) != std::end(alike))
            continue;
        // A code missing in both languages yields the same marker twice and therefore fails here
        // as well.
        EXPECT_NE(Text(provider, 2, code), Text(provider, 3, code)) << std::hex << code;
        EXPECT_NE(Text(provider, 4, code), Text(provider, 3, code)) << std::hex << code;
    }
    // Error texts have no exemptions: all 48 must differ from the English in both German and
    // French. A new error whose wording happens to be equal in two languages would need a list
    // like the one above.
    for (int32_t code = IxErr::INVALID; code <= IxErr::NO_LAYOUT_CONTEXT; ++code) {
        EXPECT_NE(Text(provider, 2, code), Text(provider, 3, code)) << std::hex << code;
        EXPECT_NE(Text(provider, 4, code), Text(provider, 3, code)) << std::hex << code;
    }
}

} // namespace ix_texts_test
