// A queue of HTTP GET requests, one in flight at a time, each answered to a board or to a function.
#pragma once

class Board;

// The data is zero-terminated and valid during the call only; null on failure.
using DownloadCallback = void (*)(const char* data, int length);

// False, with nothing queued, when the device is offline or the address is too long.
bool Download(const char* url, DownloadCallback callback, int id);
bool Download(const char* url, Board* board, int id);

// True when a queued request matched. It then delivers nothing.
bool CancelDownload(Board* board, int id);
bool CancelDownload(DownloadCallback callback, int id);
bool CancelDownload(Board* board);
bool CancelDownload(DownloadCallback callback);

// Back to the state of a fresh process: nothing queued and no server date. For tests that share a process.
void ResetDownloads();

// Once a frame.
void UpdateDownloads();
void beginDownload();

// Of the request at the head of the queue; null and 0 without one.
const char* GetDownloadURL();
int GetDownloadID();

// Requests whose answers nobody reads.
bool SendHTTP_(const char* url, const char* query);
bool SendBetaDataHTTP_(const char* url);

bool FetchServerDateAndTime();
void ClearServerDateAndTime();
int GetServerDate(); // YYYYMMDD; 0 until an answer came
int GetServerTime(); // HHMMSS
