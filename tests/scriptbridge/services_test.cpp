/*
 * Checks the services offered to scripts: translation, cookies, events and the choice of exported
 * types. The translation tests write settings and tab-separated tables into the package before the
 * first lookup, since a table that was read is kept. The cookie tests follow a value through its
 * setter, the store and its getter.
 */
#include "platform/io/table_file.h"
#include "platform/scene/assets/component_registry.h"
#include "scriptbridge/script_test.h"
#include "scriptbridge/services/cookie.h"
#include "scriptbridge/services/event.h"
#include "scriptbridge/services/i18n.h"
#include "scriptbridge/services/lua_custom_export.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;
using ScriptServices = ScriptTest;

TEST_F(ScriptServices, TranslateByTheTableOfTheFirstLanguage) {
  Configure("[Tolvane.I18N]\nI18NLanguages = fr,de\n");
  // The first row names the columns and the second their types. "Bye" has a row but no text, and
  // counts as untranslated just like the absent "Thanks".
  Write(AssetFile("Setting/I18N/fr.bytes"), "Id\tValue\nstring\tstring\nHello\tBonjour\nBye\t\n");
  EXPECT_EQ(I18N::Str("Hello"), "Bonjour");
  EXPECT_FALSE(I18N::Str("Bye") || I18N::Str("Thanks"));
  // I18N gives nothing for an unknown key, while I18NModule falls back to the key.
  EXPECT_EQ(I18NModule::Str("Thanks").Origin, "Thanks");
  for (const auto& [key, translated] :
       {std::pair{"Hello", true}, std::pair{"Bye", false}, std::pair{"Thanks", false}}) {
    // Starts as the wrong answer, so the check fails if Str leaves it unwritten.
    bool result = !translated;
    I18NModule::Str(key, result);
    EXPECT_EQ(result, translated) << key;
  }

  I18NModule::SetLang("de");
  EXPECT_EQ(I18NModule::Lang(), "de");
  // The language's name has changed, but the French table already loaded still answers.
  EXPECT_EQ(I18NExtensions::ToI18N("Hello"), "Bonjour");

  const TableFile table = TableFile::Parse("Id\tName\nint\tstring\n1\tHello\n2\t\n", "names");
  EXPECT_EQ(I18NExtensions::GetI18N(table, table.rows[0], "Name", "?").Origin, "Hello");
  // The second row's cell is blank, so the default is used.
  EXPECT_EQ(I18NExtensions::GetI18N(table, table.rows[1], "Name", "?").Origin, "?");
}

TEST_F(ScriptServices, AMissingTranslationTableIsTriedAgainUntilItCanBeRead) {
  // The chosen language "it" goes before the list: the table asked for is it.bytes, not fr.bytes.
  Configure("[Tolvane.I18N]\nI18N = it\nI18NLanguages = fr\n");
  EXPECT_FALSE(I18N::Str("Hello"));
  EXPECT_GT(errors.Take("I18N/it.bytes"), 0);

  Write(AssetFile("Setting/I18N/it.bytes"), "Id\tValue\nstring\tstring\nHello\tCiao\n");
  EXPECT_EQ(I18N::Str("Hello"), "Ciao");
  Write(AssetFile("Setting/I18N/it.bytes"), "Id\tValue\nstring\tstring\nHello\tSalve\n");
  // A failed read was tried again, but a successful one is final: the rewritten file goes unseen.
  EXPECT_EQ(I18N::Str("Hello"), "Ciao");
}

TEST_F(ScriptServices, CookiesPassThroughTheirGettersAndSetters) {
  const auto number = [](const std::any& value) { return std::any_cast<int>(value); };
  Cookie::Define(
      "gold", [&](const std::any& stored) { return number(stored) * 2; },
      [&](const auto& key, const auto& value) { Cookie::DefaultSetter(key, number(value) + 1); });
  // The default is returned as it is, not doubled by the getter, and is not stored: the next Get
  // finds nothing.
  EXPECT_EQ(number(Cookie::Get("gold", [] { return 7; })), 7);
  EXPECT_FALSE(Cookie::Get("gold").has_value());

  Cookie::Set("gold", 4);
  Cookie::Set("plain", 4);
  // Setting 4 stores 4 + 1 = 5, and reading doubles it to 10. "plain" has no functions and keeps
  // its 4.
  EXPECT_EQ(number(Cookie::Get("gold", [] { return 7; })), 10);
  EXPECT_EQ(number(Cookie::Get("plain")), 4);
  EXPECT_THAT([] { Cookie::Define("gold", {}, {}); }, ThrowsWith("Duplicated getter of : gold"));
}

TEST_F(ScriptServices, ACookieListenerHearsOnceAndMayLeaveAsItDoes) {
  Cookie::SetListener once;
  once = std::make_shared<std::function<void()>>([&] {
    Journal::Note("once");
    // Leaving from within the call is allowed, so the registration must still exist while the
    // listener runs.
    Cookie::RemoveSetListner("gold", once);
  });
  const auto always = std::make_shared<std::function<void()>>([] { Journal::Note("always"); });
  for (const auto& listener : {once, always, always}) Cookie::AddSetListener("gold", listener);
  Cookie::Set("gold", 1);
  Cookie::Set("gold", 2);
  // Two Sets give three notes: a registration is spent by the first Set. "always" appears twice
  // because it was added twice.
  EXPECT_THAT(Journal::Take(), ElementsAre("once", "always", "always"));
  EXPECT_THAT([&] { Cookie::RemoveSetListner("gold", once); }, ThrowsWith("Not exist listener"));
  EXPECT_THAT([] { Cookie::AddSetListener("gold", nullptr); }, ThrowsWith("cannot be null!"));
}

TEST_F(ScriptServices, AnEventKeepsACallbackOnceForEachName) {
  Tolvane::Event events;
  const auto callback = std::make_shared<Tolvane::Event::Callback::element_type>();
  EXPECT_TRUE(events.Add("hit", callback) && events.Add("miss", callback));
  EXPECT_FALSE(events.Add("hit", callback));
  // Clears one name only; the same callback stays registered under "miss".
  events.RemoveAll("hit");
  EXPECT_TRUE(!events.Remove("hit", callback) && events.Remove("miss", callback));
}

TEST_F(ScriptServices, ExportsPickTypesByTheirNamespace) {
  for (const char* name : {"Core.Eye", "Core.Audio.Ear", "Core.Other.Nose", "CoreLike.Tooth"}) {
    // Each name stands for the same type, so nothing but the name can decide what is exported.
    Runtime::Get<ComponentRegistry>().Register<Camera>(name);
  }
  // The namespace must end at a dot, which keeps CoreLike.Tooth out. The names come back sorted,
  // not in order of registration.
  EXPECT_THAT(LuaCustomExport::AddNameSpaceClass("Core"),
              ElementsAre("Core.Audio.Ear", "Core.Eye", "Core.Other.Nose"));
  EXPECT_THAT(LuaCustomExport::ByProperty(), ElementsAre("Core.Audio.Ear", "Core.Eye"));
  EXPECT_THAT(LuaCustomExport::ReflectedHostTypes(), ElementsAre("UIModule", "VarnelExtensions"));
}

}  // namespace
}  // namespace sweetspot
