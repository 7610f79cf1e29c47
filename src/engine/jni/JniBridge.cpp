/*
 * Converts values between C++ and Java and calls static Java methods by name and signature.
 * CallStatic opens a frame for local references, within which LookUpAndCall finds the method,
 * converts the arguments and copies the result into a C++ value before the frame is closed. A Java
 * exception in the lookup or the call is cleared and told as nullopt.
 */
#include "engine/jni/JniBridge.h"

#include <string_view>
#include <vector>

namespace engine {
namespace {

constexpr jint kSpareReferences = 8;

jvalue ToJava(JNIEnv* env, const JavaValue& value)
{
    // A union without a tag: Java reads the member that the method's signature names, so the
    // arguments' types must agree with it.
    jvalue converted{};
    if (const bool* flag = std::get_if<bool>(&value))
        converted.z = *flag;
    else if (const int* number = std::get_if<int>(&value))
        converted.i = *number;
    else if (const auto* text = std::get_if<std::string>(&value))
        converted.l = ToJavaString(env, *text);
    else
        converted.l = nullptr;
    return converted;
}

} // namespace

std::string FromJavaString(JNIEnv* env, jstring text)
{
    if (!text || env->PushLocalFrame(kSpareReferences) != JNI_OK)
        return "";
    // Java does the encoding because JNI's own string functions use a modified UTF-8, which
    // differs for characters beyond U+FFFF, such as emoji.
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    std::string converted;
    // After an exception there is no array to read, and the result stays empty.
    if (!env->ExceptionCheck()) {
        converted.resize(size_t(env->GetArrayLength(bytes)));
        env->GetByteArrayRegion(bytes, 0, jsize(converted.size()), reinterpret_cast<jbyte*>(converted.data()));
    }
    env->ExceptionClear();
    env->PopLocalFrame(nullptr);
    return converted;
}

jstring ToJavaString(JNIEnv* env, const std::string& text)
{
    if (env->PushLocalFrame(kSpareReferences) != JNI_OK)
        return nullptr;
    jobject converted = nullptr;
    if (jbyteArray bytes = env->NewByteArray(jsize(text.size()))) {
        env->SetByteArrayRegion(bytes, 0, jsize(text.size()), reinterpret_cast<const jbyte*>(text.data()));
        jclass stringClass = env->FindClass("java/lang/String");
        jmethodID construct = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
        // Decoded by Java for the same reason as in FromJavaString. NewStringUTF suffices for the
        // plain ASCII name of the encoding.
        converted = env->NewObject(stringClass, construct, bytes, env->NewStringUTF("UTF-8"));
    }
    env->ExceptionClear();
    // Frees the frame's references but carries this one over to the caller's frame.
    return static_cast<jstring>(env->PopLocalFrame(converted));
}

// Only nullopt means failure: a void method that succeeds gives a default JavaValue.
std::optional<JavaValue> JniBridge::CallStatic(const JavaMethod& method, std::span<const JavaValue> arguments)
{
    // The frame releases every local reference that the call makes.
    if (mEnv->PushLocalFrame(jint(arguments.size()) + kSpareReferences) != JNI_OK) {
        // A frame that can't be made leaves an OutOfMemoryError pending.
        ClearException();
        return std::nullopt;
    }
    auto result = LookUpAndCall(method, arguments);
    mEnv->PopLocalFrame(nullptr);
    return result;
}

std::optional<JavaValue> JniBridge::LookUpAndCall(const JavaMethod& method, std::span<const JavaValue> arguments)
{
    jclass owner = mEnv->FindClass(method.classPath);
    if (ClearException())
        return std::nullopt;
    jmethodID id = mEnv->GetStaticMethodID(owner, method.name, method.signature);
    if (ClearException())
        return std::nullopt;

    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments)
        values.push_back(ToJava(mEnv, argument));

    const std::string_view signature = method.signature;
    JavaValue result;
    jobject text = nullptr;
    if (signature.ends_with(")V"))
        mEnv->CallStaticVoidMethodA(owner, id, values.data());
    else if (signature.ends_with(")Z"))
        result = mEnv->CallStaticBooleanMethodA(owner, id, values.data()) != JNI_FALSE;
    else if (signature.ends_with(")I"))
        result = int(mEnv->CallStaticIntMethodA(owner, id, values.data()));
    else
        text = mEnv->CallStaticObjectMethodA(owner, id, values.data());
    if (ClearException())
        return std::nullopt;
    // A null String leaves the result at its default.
    if (text)
        result = FromJavaString(mEnv, static_cast<jstring>(text));
    return result;
}

bool JniBridge::ClearException()
{
    // Hardly any JNI function may be called while an exception is pending, so this follows each
    // step that can throw.
    const bool pending = mEnv->ExceptionCheck();
    if (pending)
        mEnv->ExceptionClear();
    return pending;
}

} // namespace engine
