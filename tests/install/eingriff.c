/* Preloaded into an installer run to interrupt it at an exact step:
 *   EINGRIFF_BEI=write:3   the third write() raises EINGRIFF_SIGNAL first
 *   EINGRIFF_BEI=rename:8  the same for rename()
 *   EINGRIFF_SIGNAL=15     the signal (9 ends the run on the spot)
 *   EINGRIFF_OHNE_VERWEISE=1  symlink() fails with EPERM, as on FAT
 * The run does not know it is watched; nothing in the programs serves this. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static long zaehler_write;
static long zaehler_rename;

/* Only the installer itself: the tools it runs inherit the preload. */
static int ist_installer(void)
{
    static int antwort = -1;
    if (antwort < 0) {
        char pfad[4096];
        const ssize_t n = readlink("/proc/self/exe", pfad, sizeof pfad - 1);
        pfad[n > 0 ? n : 0] = '\0';
        const char *name = strrchr(pfad, '/');
        antwort = name && strcmp(name + 1, "varelto-install") == 0;
    }
    return antwort;
}

static void vielleicht_anhalten(const char *art, long *zaehler)
{
    const char *bei = getenv("EINGRIFF_BEI");
    if (!bei || !ist_installer())
        return;
    const size_t laenge = strlen(art);
    if (strncmp(bei, art, laenge) != 0 || bei[laenge] != ':')
        return;
    if (++*zaehler != atol(bei + laenge + 1))
        return;
    const char *signal_text = getenv("EINGRIFF_SIGNAL");
    kill(getpid(), signal_text ? atoi(signal_text) : SIGTERM);
}

ssize_t write(int fd, const void *puffer, size_t laenge)
{
    static ssize_t (*echt)(int, const void *, size_t);
    if (!echt)
        echt = (ssize_t(*)(int, const void *, size_t))dlsym(RTLD_NEXT, "write");
    /* The standard streams are the messages, not the installation. */
    if (fd > 2)
        vielleicht_anhalten("write", &zaehler_write);
    return echt(fd, puffer, laenge);
}

int rename(const char *alt, const char *neu)
{
    static int (*echt)(const char *, const char *);
    if (!echt)
        echt = (int (*)(const char *, const char *))dlsym(RTLD_NEXT, "rename");
    vielleicht_anhalten("rename", &zaehler_rename);
    return echt(alt, neu);
}

int symlink(const char *ziel, const char *pfad)
{
    static int (*echt)(const char *, const char *);
    if (!echt)
        echt = (int (*)(const char *, const char *))dlsym(RTLD_NEXT, "symlink");
    if (getenv("EINGRIFF_OHNE_VERWEISE") && ist_installer()) {
        errno = EPERM;
        return -1;
    }
    return echt(ziel, pfad);
}
