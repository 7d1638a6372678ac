// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the game in the checked build's real-window runs. The system libraries open driver modules
// and close them at shutdown, before the leak check at exit runs; kept mapped, the check can name the module
// behind each of their own leaks, and the suppression file can tell them from ours.
extern "C" int dlclose(void*) { return 0; }
