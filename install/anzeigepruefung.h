#pragma once
// Whether a window can be shown at all. Qt aborts when its platform cannot
// connect (an unreachable DISPLAY), so the setup program asks first: an X
// server or a Wayland compositor must answer. When QT_QPA_PLATFORM is not
// set, it is set to the one that answers.

// Modulordner: Qt's plugin folder.
bool AnzeigeBrauchbar(const char *Modulordner);
