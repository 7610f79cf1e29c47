/*
 * Carries device requests to the Java class behind kSink and brings its answers back to the game.
 * A text input or dialog is first noted in sInput or sDialog; the brksink functions at the end
 * later pass the answer to the waiting board or callback. If the Java call fails, the asker is
 * answered at once, so no question is left hanging. InitKSink should run before isTablet is used,
 * as it fills the stored flag.
 */
#include "platform/DeviceBridge.h"

#include "framework/Board.h"
#include "platform/Downloads.h"
#include "platform/JavaClass.h"
#include "platform/Utilities.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr JavaClass kSink("com/brindel/BRKSink");

struct WaitingInput {
    Board* board = nullptr;
    int id = 0;
};

// ShowDialog fills only the callback and ShowSystemDialog only the board. AnswerDialog tries the
// callback first.
struct WaitingDialog {
    void (*callback)(int) = nullptr;
    Board* board = nullptr;
};

bool sIsTablet = false;
WaitingInput sInput;
WaitingDialog sDialog;
char sOsVersion[64]{};

// In both of these the question is forgotten first, so that a handler may ask the next one.
void AnswerInput(const char* text)
{
    const WaitingInput input = std::exchange(sInput, {});
    // The board may have been destroyed while the input was open, so it is looked up before it is
    // used.
    if (Board::BoardExists(input.board))
        input.board->InputEnded(input.id, text);
}

void AnswerDialog(int button)
{
    const WaitingDialog dialog = std::exchange(sDialog, {});
    if (dialog.callback)
        dialog.callback(button);
    else if (Board::BoardExists(dialog.board))
        dialog.board->SystemDialogClosed(button);
}

bool OpenDialog(const char* title, const char* message, const char* button1, const char* button2, const char* button3,
                bool flag)
{
    // The signature names five strings and a boolean, and the arguments must keep that number and
    // order.
    return kSink.Call("showDialog",
                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
                      title, message, button1, button2, button3, flag);
}

// Without an answer from the device, the stored identifier still stands.
bool TakeIdentifier(bool (*set)(const char*))
{
    const auto id = kSink.AskText("getUniqueID");
    // The setter runs in either case, with an empty text if the device gave no answer. The result
    // is true only if the setter accepts and the device did answer, so SetupBoardStatics saves
    // nothing on the setter's word alone.
    return set(id.value_or("").c_str()) && id;
}

} // namespace

void InitKSink()
{
    ClearServerDateAndTime();
    kSink.Call("init", "()V");
    sIsTablet = kSink.AskFlag("isTablet");
}

void ResetDeviceBridge()
{
    sIsTablet = false;
    sInput = {};
    sDialog = {};
    sOsVersion[0] = '\0';
}

void PauseKSink()
{
    kSink.Call("pause", "()V");
}

void ResumeKSink()
{
    kSink.Call("resume", "()V");
}

void SetupBoardStatics()
{
    std::srand(unsigned(Board::GetGlobalTimeMS()));
    const char* writable = engine::Get().GetFiles().WritableFolder().c_str();
    Board::SetDataFolder(writable);
    Board::SetCacheFolder(writable);
    Board::SetResourceFolder("");

    // Both results are taken before they are combined. Written directly into the condition, the
    // second call would be skipped whenever the first returned true, and the unique ID would not
    // be set.
    const bool newDeviceId = TakeIdentifier(Board::SetDeviceID);
    const bool newUniqueId = TakeIdentifier(Board::SetUniqueID);
    if (newDeviceId || newUniqueId)
        Board::SaveID();
    // Without an answer the setter is not called, so Board keeps the country it had; the language
    // works the same way.
    if (const auto country = kSink.AskText("getCountryCode"))
        Board::SetCountryCode(country->c_str());
    if (const auto language = kSink.AskText("getLanguageCode"))
        Board::SetLanguageCode(language->c_str());
}

bool isTablet()
{
    return sIsTablet;
}

bool HasConnection()
{
    return kSink.AskFlag("hasConnection");
}

const char* GetOSVersion()
{
    // A version once found is kept for later calls. An empty answer is stored as "unknown", which
    // also stops further asking, while no answer at all leaves the buffer empty and the next call
    // tries again.
    if (sOsVersion[0] != '\0')
        return sOsVersion;
    if (const auto version = kSink.AskText("osVersion"))
        CopyText(sOsVersion, version->empty() ? "unknown" : *version);
    return sOsVersion;
}

void GetMD5Hash(std::span<char> out, const char* text)
{
    // If the device gives no hash, the caller receives the fixed fallback text and no other sign
    // of failure.
    CopyText(out, kSink.Ask<std::string>("md5", "(Ljava/lang/String;)Ljava/lang/String;", text).value_or("bad_stuff"));
}

void ShowInputDialog(Board* board, int id, const char* title, const char* defaultText)
{
    // The question is noted before the call, because the answer may come while the call is running
    // and the failure path below needs it too.
    sInput = {board, id};
    if (!kSink.Call("showInputDialog", "(Ljava/lang/String;Ljava/lang/String;)V", title, defaultText))
        AnswerInput(nullptr);
}

void ShowDialog(void (*callback)(int), const char* title, const char* message, const char* button1, const char* button2,
                const char* button3)
{
    sDialog = {.callback = callback};
    if (!OpenDialog(title, message, button1, button2, button3, false))
        AnswerDialog(NATIVE_DIALOG_NOT_SHOWN);
}

void ShowSystemDialog(Board* board, const char* title, const char* message, const char* button1, const char* button2,
                      const char* button3, bool flag)
{
    sDialog = {.board = board};
    if (OpenDialog(title, message, button1, button2, button3, flag))
        return;
    // The board is alive, since it has just asked, though the scene may not know it yet.
    sDialog = {};
    // sDialog is cleared before this call, so a dialog opened from within SystemDialogClosed stays
    // noted.
    if (board)
        board->SystemDialogClosed(NATIVE_DIALOG_NOT_SHOWN);
}

void Share(const char* subject, const char* text)
{
    kSink.Call("share", "(Ljava/lang/String;Ljava/lang/String;)V", subject, text);
}

void EMail(const char* address, const char* subject, const char* body)
{
    kSink.Call("eMail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", address, subject, body);
}

void OpenURL_(const char* url)
{
    engine::Get().OpenUrl(url);
}

void brksinkInputSuccess(const char* text)
{
    engine::Log("BRKSINK brksinkInputSuccess");
    AnswerInput(text);
}

void brksinkInputCanceled()
{
    engine::Log("BRKSINK brksinkInputCanceled");
    // A null text tells the board that the input was cancelled, which keeps it apart from an empty
    // text that was confirmed.
    AnswerInput(nullptr);
}

void brksinkDialogClosed(int button)
{
    engine::Log("BRKSINK brksinkDialogClosed");
    AnswerDialog(button);
}
