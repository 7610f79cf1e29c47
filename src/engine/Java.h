// Both directions between the game and the app's Java side.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

namespace engine {

// std::monostate is void, or a null string. Texts are UTF-8.
using JavaValue = std::variant<std::monostate, bool, int, std::string>;

struct JavaMethod {
    const char* classPath;
    const char* name;
    const char* signature;
};

class Java {
public:
    virtual ~Java() = default;

    // Looks the static method up and calls it. Empty when it can't be found.
    virtual std::optional<JavaValue> CallStatic(const JavaMethod& method, std::span<const JavaValue> arguments) = 0;
};

// The game's handlers for what the player answers. A real Java side reaches them through the exported functions; a
// stand-in for it is given this table.
struct JavaAnswers {
    void (*inputSuccess)(const char* text) = nullptr;
    void (*inputCanceled)() = nullptr;
    void (*dialogClosed)(int button) = nullptr;
    void (*consentResult)() = nullptr;
    void (*privacyOptionsDismissed)() = nullptr;
    void (*termsAndAgeDismissed)(bool ticked) = nullptr;
};

} // namespace engine
