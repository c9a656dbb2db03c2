/*
 * Turns SIGINT, SIGHUP and SIGTERM into a flag that a run polls through AbbruchVerlangt. While a
 * TSignalWache lives, the handler notes the signal number; its destructor restores the earlier
 * actions and then raises the noted signal. TSignalSperre blocks the same three signals for its
 * own lifetime.
 */
#include "install/signalwache.h"

#include <signal.h>

namespace {

constexpr int Signale[3] = {SIGINT, SIGHUP, SIGTERM};
volatile std::sig_atomic_t g_signal = 0;

extern "C" void MerkeSignal(int Nummer)
{
    // The first signal wins: SIGINT followed by SIGTERM still ends the run as SIGINT.
    if (g_signal == 0)
        g_signal = Nummer;
}

sigset_t Menge()
{
    sigset_t menge;
    sigemptyset(&menge);
    for (int s : Signale)
        sigaddset(&menge, s);
    return menge;
}

} // namespace

bool AbbruchVerlangt()
{
    return g_signal != 0;
}

TSignalWache::TSignalWache()
{
    struct sigaction neu = {};
    neu.sa_handler = &MerkeSignal;
    sigemptyset(&neu.sa_mask);
    // No SA_RESTART: a blocked call returns at once and the run notices.
    neu.sa_flags = 0;
    for (int i = 0; i < 3; ++i) {
        sigaction(Signale[i], nullptr, &m_alt[i]);
        // A signal the caller ignores (nohup) stays ignored.
        if (m_alt[i].sa_handler != SIG_IGN)
            sigaction(Signale[i], &neu, nullptr);
    }
}

TSignalWache::~TSignalWache()
{
    for (int i = 0; i < 3; ++i)
        sigaction(Signale[i], &m_alt[i], nullptr);
    const int nummer = g_signal;
    if (nummer == 0)
        return;
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(nummer, &standard, nullptr);
    // A blocked signal would only stay pending after raise, so the three are unblocked first.
    const sigset_t menge = Menge();
    sigprocmask(SIG_UNBLOCK, &menge, nullptr);
    raise(nummer);
}

TSignalSperre::TSignalSperre()
{
    const sigset_t menge = Menge();
    sigprocmask(SIG_BLOCK, &menge, &m_alt);
}

TSignalSperre::~TSignalSperre()
{
    sigprocmask(SIG_SETMASK, &m_alt, nullptr);
}
