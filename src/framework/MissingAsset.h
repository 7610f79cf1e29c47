// A file that the game ships and cannot do without is missing or damaged: the installation is broken. The player
// learns which file on standard error, where the engine's log shows only when asked for.
#pragma once

#include <string>

// `path` as the game opens it; `kind` says what the file is, as in "picture list". Each file, or a missing folder
// that holds it, is told once.
void ReportMissingAsset(const std::string& path, const char* kind);
// Back to the state of a fresh process, in which nothing was told yet. For tests that share a process.
void ForgetReportedAssets();
