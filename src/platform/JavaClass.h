// One class of the app's Java side. Every call looks its static method up afresh.
#pragma once

#include "engine/Engine.h"

#include <array>

class JavaClass {
public:
    constexpr explicit JavaClass(const char* classPath) : mClassPath(classPath) {}

    // False when the method can't be reached. A null text stays null.
    template <typename... Arguments>
    bool Call(const char* name, const char* signature, Arguments... arguments) const
    {
        return Invoke(name, signature, arguments...).has_value();
    }

    // Empty when the method can't be reached or answers null.
    template <typename Result, typename... Arguments>
    std::optional<Result> Ask(const char* name, const char* signature, Arguments... arguments) const
    {
        const auto answer = Invoke(name, signature, arguments...);
        const Result* result = answer ? std::get_if<Result>(&*answer) : nullptr;
        return result ? std::optional(*result) : std::nullopt;
    }
    bool AskFlag(const char* name) const { return Ask<bool>(name, "()Z").value_or(false); }
    int AskNumber(const char* name) const { return Ask<int>(name, "()I").value_or(0); }
    std::optional<std::string> AskText(const char* name) const
    {
        return Ask<std::string>(name, "()Ljava/lang/String;");
    }

private:
    static engine::JavaValue ToJava(const char* text)
    {
        return text ? engine::JavaValue(std::string(text)) : engine::JavaValue();
    }
    static engine::JavaValue ToJava(bool flag) { return flag; }
    static engine::JavaValue ToJava(int number) { return number; }

    template <typename... Arguments>
    std::optional<engine::JavaValue> Invoke(const char* name, const char* signature, Arguments... arguments) const
    {
        const std::array<engine::JavaValue, sizeof...(arguments)> values{ToJava(arguments)...};
        return engine::Get().GetJava().CallStatic({mClassPath, name, signature}, values);
    }

    const char* mClassPath;
};
