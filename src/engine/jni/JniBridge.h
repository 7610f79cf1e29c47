// Calls into a real Java VM, from the thread that the VM gave this environment to.
#pragma once

#include "engine/Java.h"

#include <jni.h>

namespace engine {

class JniBridge : public Java {
public:
    explicit JniBridge(JNIEnv* env) : mEnv(env) {}

    // A method that throws counts as unreachable. No exception is ever left pending.
    std::optional<JavaValue> CallStatic(const JavaMethod& method, std::span<const JavaValue> arguments) override;

private:
    std::optional<JavaValue> LookUpAndCall(const JavaMethod& method, std::span<const JavaValue> arguments);
    bool ClearException();

    JNIEnv* mEnv = nullptr;
};

// Standard UTF-8 on this side. JNI's own "modified" form would garble every character beyond U+FFFF.
std::string FromJavaString(JNIEnv* env, jstring text);
jstring ToJavaString(JNIEnv* env, const std::string& text);

} // namespace engine
