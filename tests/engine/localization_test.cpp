/*
 * Tests translation from JSON tables written into a temporary asset folder. The fixture lays down
 * English in two files and German in one, so that merging files and falling back to English can
 * both be seen. Terms are looked up directly through Localization or through a Text component,
 * which follows changes of language and may have its own source of parameters.
 */
#include "engine/text/localization.h"

#include <fstream>

#include "engine/storage/assets.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

using testing::ElementsAre;

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest() {
        // The folder must be set before the first Write, which asks Assets where a name belongs.
        Assets::SetFolder(folder.Path());
        Write("texts/en/a.json", R"({"Play": "Play now", "Back": "Go back"})");
        Write("texts/en/b.json", R"({"Goal": "{[TARGET]} of {[VALUE]} in {[TARGET]} {["})");
        Write("texts/de/a.json", R"({"Play": "Spielen"})");
    }

    void Write(std::string_view name, std::string_view contents) {
        std::filesystem::create_directories(Assets::PathOf(name).parent_path());
        // The stream is a temporary and closes at the end of the statement, so the contents are on
        // disk when Write returns.
        std::ofstream(Assets::PathOf(name)) << contents;
    }

    TempFolder folder;
};

TEST_F(LocalizationTest, AnUnknownTermGivesItselfAndIsNoted) {
    EXPECT_EQ(Localization::Translate("Play"), "Play now");
    EXPECT_EQ(Localization::Translate(""), "");
    EXPECT_EQ(Localization::Translate("Nowhere"), "Nowhere");
    // The empty term gives itself back as well but is not noted as missing.
    EXPECT_THAT(Localization::MissingTerms(), ElementsAre("Nowhere"));
}

TEST_F(LocalizationTest, TextsFollowTheLanguageAndFallBackToEnglish) {
    Text& text = Object::Create("Label").Add<Text>();
    text.SetTerm("Play");
    int changes = 0;
    Localization::onLocalize.Subscribe(&text, [&] { ++changes; });

    EXPECT_THAT(Localization::Languages(), ElementsAre("de", "en"));
    // Only the first call changes anything: the second names the current language, and the third
    // one that has no texts.
    for (const char* language : {"de", "de", "xx"}) Localization::SetLanguage(language);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(text.GetText(), "Spielen");
    // German lacks this term, so the English text is given although German is chosen.
    EXPECT_EQ(Localization::Translate("Back"), "Go back");
}

TEST_F(LocalizationTest, OnlyKnownParametersAreFilledIn) {
    Text& text = Object::Create("Label").Add<Text>();
    // The source answers for this Text alone and returns nothing for names it does not know, which
    // leaves their placeholders standing. Translate by itself fills in nothing.
    Localization::AddParameterSource(
        text, [](std::string_view name) { return name == "TARGET" ? std::optional<std::string>("11") : std::nullopt; });
    text.SetTerm("Goal");
    // The opening bracket that is never closed stays in the text as it was written.
    EXPECT_EQ(text.GetText(), "11 of {[VALUE]} in 11 {[");
    EXPECT_THAT(Localization::Translate("Goal"), testing::StartsWith("{[TARGET]}"));
}

TEST_F(LocalizationTest, AMalformedTableIsNamed) {
    Write("texts/en/c.json", R"({"Count": 3})");
    // The table is written after the fixture's own, and the error comes out of the first
    // translation, which must name the file with the number in it.
    EXPECT_THAT([] { Localization::Translate("Play"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("c.json")));
}

}  // namespace
}  // namespace kv
