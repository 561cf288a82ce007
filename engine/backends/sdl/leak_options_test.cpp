// Window test programs under LeakSanitizer: Mesa's driver and D-Bus keep allocations until exit
// and Mesa's driver is unloaded before the leak check, so its frames cannot even be named for a
// suppression. Leaks of our own code are checked by the headless test programs, which run the
// same renderer records.
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}
