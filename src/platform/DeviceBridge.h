// The device services of the app's Java side (com/brindel/BRKSink). Without that side every call falls back to a
// neutral answer; a question is then answered as cancelled before the asking call returns.
#pragma once

#include <span>

class Board;

// What a native dialog reports. Any other value is the third button or a dismissal too.
enum NativeDialogButton { NATIVE_DIALOG_NOT_SHOWN = 0, NATIVE_DIALOG_FIRST = 1, NATIVE_DIALOG_SECOND = 2 };

void InitKSink();
// Back to the state of a fresh process: nothing asked or remembered of the device. For tests that share a process.
void ResetDeviceBridge();
void PauseKSink();
void ResumeKSink();
// Seeds the random numbers and gives Board its folders, identifiers, country and language.
void SetupBoardStatics();

bool isTablet();
bool HasConnection();
const char* GetOSVersion();
void GetMD5Hash(std::span<char> out, const char* text);

// One text input and one dialog wait at a time; a new one replaces the last. Buttons 2 and 3 may be null.
void ShowInputDialog(Board* board, int id, const char* title, const char* defaultText);
void ShowDialog(void (*callback)(int), const char* title, const char* message, const char* button1, const char* button2,
                const char* button3);
void ShowSystemDialog(Board* board, const char* title, const char* message, const char* button1, const char* button2,
                      const char* button3, bool flag);

void Share(const char* subject, const char* text);
void EMail(const char* address, const char* subject, const char* body);
void OpenURL_(const char* url);

// The Java side's answers.
void brksinkInputSuccess(const char* text);
void brksinkInputCanceled();
void brksinkDialogClosed(int button);

// Positions in the table of flags; whatever is not in it counts as "us".
int FlagIndexFromCC(const char* code);
const char* CCFromFlagIndex(int index);
