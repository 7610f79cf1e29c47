// Linked into every test program of the sanitizer build.

extern "C" {

// A graphics driver that is unloaded before the leak check leaves its globals looking like leaks.
[[gnu::visibility("default")]] int dlclose(void*)
{
    return 0;
}

[[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1\nleak:libfontconfig\nleak:libpango\n";
}

[[gnu::visibility("default")]] const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

[[gnu::visibility("default")]] const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
}
