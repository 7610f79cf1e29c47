/*
 * Answers the game's calls to Java by class path and method name. Plain questions get their value
 * at once, while dialogs become panels in a queue, of which the front one is active. What the
 * player chooses is not told to the game inside the button's action: it goes into mDueAnswers, and
 * DeliverAnswers runs it between frames. Consent requests take the same way without a panel.
 */
#include "engine/desktop/DesktopJava.h"

#include <SDL.h>
#include <random>
#include <sys/utsname.h>
#include <utility>

namespace engine {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
// The same number as the third button's, so the game hears a cancelled dialog as a press of button
// 3.
constexpr int kDismissed = 3;

// An argument that is absent or not a string reads as empty, so callers need not check how many
// they were given.
std::string TextAt(std::span<const JavaValue> arguments, size_t index)
{
    const auto* text = index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
    return text ? *text : "";
}

// 32 hex digits make 128 random bits. The constructor calls this once, so the id stays the same
// for the object's life and differs in the next run.
std::string RandomId()
{
    constexpr size_t kDigits = 32;
    std::random_device random;
    std::string id;
    while (id.size() < kDigits)
        id += kHexDigits[random() % 16];
    return id;
}

// Looks at the first preferred locale only. SDL ends the list with an entry whose language is
// null, and a locale may lack a country, so both cases lead to the fallback, as does a code
// shorter than two characters. "US" comes out as "us".
JavaValue LocaleCode(const char* SDL_Locale::*part, const char* fallback)
{
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), &SDL_free);
    const char* found = locales && locales->language ? (*locales).*part : nullptr;
    std::string code = found && SDL_strlen(found) >= 2 ? found : fallback;
    return std::string(SDL_strlwr(code.data()));
}

JavaValue SystemVersion()
{
    utsname system{};
    return uname(&system) == 0 ? std::string(system.sysname) + ' ' + system.release : "";
}

// Works byte by byte, so a UTF-8 letter of two bytes becomes two escapes, and a space (32) becomes
// %20. The byte must be unsigned: a negative one would index outside kHexDigits.
std::string PercentEncoded(std::string_view text)
{
    std::string encoded;
    for (const unsigned char byte : text) {
        if (SDL_isalnum(byte) || byte == '@' || byte == '.')
            encoded += char(byte);
        else
            encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
    }
    return encoded;
}

} // namespace

DesktopJava::DesktopJava(Engine& engine, const JavaAnswers& answers)
    : mEngine(engine), mAnswers(answers), mUniqueId(RandomId())
{
}

// An empty optional means that the method is not known here; a call that is known but returns
// nothing gives an empty JavaValue instead.
std::optional<JavaValue> DesktopJava::CallStatic(const JavaMethod& method, std::span<const JavaValue> arguments)
{
    const std::string_view classPath = method.classPath;
    if (classPath == "com/brindel/BRKSink")
        return CallDeviceServices(method.name, arguments);
    if (classPath == "com/brindel/BRUMP")
        return CallConsent(method.name, arguments);
    return std::nullopt;
}

std::optional<JavaValue> DesktopJava::CallDeviceServices(std::string_view name, Arguments arguments)
{
    if (name == "isTablet" || name == "hasConnection")
        return true;
    if (name == "getUniqueID")
        return mUniqueId;
    if (name == "getCountryCode")
        return LocaleCode(&SDL_Locale::country, "us");
    if (name == "getLanguageCode")
        return LocaleCode(&SDL_Locale::language, "en");
    if (name == "osVersion")
        return SystemVersion();

    if (name == "showInputDialog")
        ShowInput(arguments);
    else if (name == "showDialog")
        ShowDialog(arguments);
    else if (name == "share")
        Share(arguments);
    else if (name == "eMail")
        EMail(arguments);
    else if (name != "init" && name != "pause" && name != "resume")
        return std::nullopt;
    return JavaValue{};
}

std::optional<JavaValue> DesktopJava::CallConsent(std::string_view name, Arguments arguments)
{
    if (name == "mayRequestAds" || name == "privacyOptionsRequired")
        return false;
    if (name == "consentNotRequired")
        return true;

    // Even the answers that need no panel are queued, so the game never gets its callback while it
    // is still inside this call.
    if (name == "showTOSAndAgeDialog")
        ShowTerms(arguments);
    else if (name == "possiblyRequestConsent")
        Answer(mAnswers.consentResult);
    else if (name == "showPrivacyOptions")
        Answer(mAnswers.privacyOptionsDismissed);
    else if (name != "init" && name != "resetConsentInformation")
        return std::nullopt;
    return JavaValue{};
}

void DesktopJava::ShowInput(Arguments arguments)
{
    // The text is copied out of the panel, because ActivePanel may remove the closed panel before
    // the answer is delivered.
    const auto confirm = [this](const Panel& panel) {
        Answer([this, text = panel.Text()] { mAnswers.inputSuccess(text.c_str()); });
    };
    const auto cancel = [this] { Answer(mAnswers.inputCanceled); };
    Show({.title = TextAt(arguments, 0),
          .textField = TextAt(arguments, 1),
          .buttons = {{"OK", confirm}, {"Cancel", [cancel](const Panel&) { cancel(); }}},
          .cancel = cancel});
}

void DesktopJava::ShowDialog(Arguments arguments)
{
    const auto close = [this](int button) { Answer([this, button] { mAnswers.dialogClosed(button); }); };
    PanelContent content{.title = TextAt(arguments, 0), .message = TextAt(arguments, 1)};
    // Labels follow the title and message, so button 1 reads argument 2. An empty label drops its
    // button without renumbering the others: "Yes", "", "No" give buttons 1 and 3. Button 1 is
    // made even without a label, so that there is one to press.
    for (const int button : {1, 2, 3}) {
        const std::string label = TextAt(arguments, size_t(button) + 1);
        if (!label.empty() || button == 1)
            content.buttons.push_back({label, [close, button](const Panel&) { close(button); }});
    }
    content.cancel = [close] { close(kDismissed); };
    Show(std::move(content));
}

// Terms are accepted or the window is closed: this panel has no cancel.
void DesktopJava::ShowTerms(Arguments arguments)
{
    const auto accept = [this](const Panel& panel) {
        Answer([this, ticked = panel.Ticked()] { mAnswers.termsAndAgeDismissed(ticked); });
    };
    // The address is copied, since the arguments are only a view that may be gone when the button
    // is pressed. This button leaves the panel open, so the terms can be read before they are
    // accepted.
    const auto openTerms = [this, url = TextAt(arguments, 3)](const Panel&) { mEngine.OpenUrl(url); };
    Show({.title = TextAt(arguments, 0),
          .message = TextAt(arguments, 1),
          .checkBox = TextAt(arguments, 2),
          .buttons = {{"Accept", accept}, {.label = "Terms", .action = openTerms, .closes = false}}});
}

void DesktopJava::Share(Arguments arguments)
{
    const std::string text = TextAt(arguments, 1);
    const bool copied = SDL_SetClipboardText(text.c_str()) == 0;
    const char* news =
        copied ? "This is now on your clipboard, ready to paste:\n" : "The clipboard would not take this:\n";
    // The text is shown even when copying failed, so the player can still read it. Closing the
    // panel queues no answer for the game.
    Show({.title = TextAt(arguments, 0), .message = news + text, .buttons = {{"OK"}}, .cancel = [] {}});
}

void DesktopJava::EMail(Arguments arguments)
{
    // Each part is encoded by itself, so that a & or ? in the text can't be taken for the start of
    // another field.
    mEngine.OpenUrl("mailto:" + PercentEncoded(TextAt(arguments, 0)) + "?subject=" +
                    PercentEncoded(TextAt(arguments, 1)) + "&body=" + PercentEncoded(TextAt(arguments, 2)));
}

// The panels share one set of fonts by reference, so mFonts is declared before mPanels and
// outlives them. A new panel waits behind those already open.
void DesktopJava::Show(PanelContent content)
{
    if (!mFonts) {
        const Files& files = mEngine.GetFiles();
        mFonts = std::make_unique<Fonts>(files.FullPath("desktop/regular.ttf"), files.FullPath("desktop/bold.ttf"));
    }
    mPanels.emplace_back(std::move(content), mEngine.WindowSize(), *mFonts);
}

Panel* DesktopJava::ActivePanel()
{
    // Closed panels are removed only here, not in a button's action, which would destroy the panel
    // while it is still handling the event. A pointer from an earlier call may therefore be stale
    // after this one.
    while (!mPanels.empty() && mPanels.front().IsClosed())
        mPanels.pop_front();
    return mPanels.empty() ? nullptr : &mPanels.front();
}

void DesktopJava::DeliverAnswers()
{
    // The list is emptied before the first answer runs, so an answer that leads to another adds it
    // to a fresh list, for the next delivery, and does not disturb this loop.
    for (const auto& answer : std::exchange(mDueAnswers, {}))
        answer();
}

} // namespace engine
