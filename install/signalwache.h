#pragma once
// Interrupts while files are staged: Ctrl+C, a closed terminal, a logout or
// a kill (SIGINT, SIGHUP, SIGTERM) only set a flag, so the run stops at its
// next step, removes what it staged and then ends by that very signal.
// Steps that must not be cut in half (renaming into place, writing the lists)
// hold the signals back with TSignalSperre.

#include <csignal>

class TSignalWache
{
public:
    TSignalWache();
    // Puts the old handlers back; an interrupt that came meanwhile ends the
    // program now, by its own signal, once everything has been cleaned up.
    ~TSignalWache();
    TSignalWache(const TSignalWache &) = delete;
    TSignalWache &operator=(const TSignalWache &) = delete;

private:
    struct sigaction m_alt[3];
};

// Whether an interrupt asks the run to stop.
bool AbbruchVerlangt();

// Holds SIGINT, SIGHUP and SIGTERM back while it lives; one that came meanwhile
// is delivered when it ends.
class TSignalSperre
{
public:
    TSignalSperre();
    ~TSignalSperre();
    TSignalSperre(const TSignalSperre &) = delete;
    TSignalSperre &operator=(const TSignalSperre &) = delete;

private:
    sigset_t m_alt;
};
