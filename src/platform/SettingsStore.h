// A few integers by name, kept in "ud.bin". Nothing is cached: the file is the state. Keys have at most 9 characters.
#pragma once

// 0 for a key that was never set.
int UDGetInteger(const char* key);
bool UDKeyExists(const char* key);
// False when the file could not be written; it then holds what it held before. The flag is not used.
bool UDSetInteger(const char* key, int value, bool flag = true);
