#pragma once
// The one way every program here replaces a file (collection, details, PDF,
// export, menu and installed files): the bytes go into a temporary file beside
// the target, every write, the sync and the close are checked, the file takes
// the replaced file's group and mode (and owner when run as root), and only
// then is it renamed over the target and the folder synced. A failure leaves
// the old file as it was and no temporary file behind.
//
// A hard link to the target keeps the old bytes: the rename gives the name a
// new file, which is what makes the replacement atomic.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "model/tleihpuffer.h"

enum class TErsetzungsFehler
{
    Keiner,
    NichtErsetzbar,  // the target is no regular file, its links loop, or it may not be written
    GleicheDatei,    // the target is one of the files the output is made from
    NichtErstellbar, // no temporary file can be made beside the target
    Schreibfehler,   // a write, the sync, the close or the rename failed
};

class TSichereDatei
{
public:
    // Eingaben: files the output is made from; a target that is one of them
    // (the same device and inode, however it is spelt) is refused.
    explicit TSichereDatei(const std::string &Ziel, const std::vector<std::string> &Eingaben = {});
    ~TSichereDatei(); // removes the temporary file unless taken over
    TSichereDatei(const TSichereDatei &) = delete;
    TSichereDatei &operator=(const TSichereDatei &) = delete;

    bool Offen() const { return m_fd >= 0; }
    TErsetzungsFehler Fehler() const { return m_fehler; }
    // errno of the first failure (0 when the refusal had no system cause).
    int Fehlernummer() const { return m_errno; }
    // The file that is replaced: the target with its links followed.
    const std::string &Ziel() const { return m_ziel; }

    // For writers that open a file by name (Kelvorin, Qt): they write the
    // temporary file, close it, and the size check is theirs.
    const std::string &TempPfad() const { return m_temp; }
    // Buffered; the first failure sticks and fails Uebernehmen.
    bool Schreibe(const void *Daten, std::size_t Laenge);
    bool Schreibe(std::string_view Daten) { return Schreibe(Daten.data(), Daten.size()); }
    // Bytes given to Schreibe so far.
    off_t Geschrieben() const { return m_geschrieben; }
    // Puts Laenge bytes over ones given to Schreibe before, from Stelle on (a
    // header whose sizes are known only after its data); the size stays.
    bool Ueberschreibe(off_t Stelle, const void *Daten, std::size_t Laenge);

    // Flushes, syncs, checks that the file on disk holds every byte given to
    // Schreibe (or GroesseVonAussen's size), gives it the old file's owner,
    // group and mode, closes, renames and syncs the folder. A writer by name
    // must write into TempPfad itself, not replace it.
    TErsetzungsFehler Uebernehmen();
    // For a writer by name, now and then while it writes: the disk starts on
    // what is in the file so far, so that the sync at the end waits only for
    // the last part (Schreibe does the same by itself). Only a hint.
    void Anstossen();
    // Bytes written to TempPfad by another writer: Uebernehmen then checks the
    // size against this instead.
    void GroesseVonAussen(off_t Groesse) { m_erwartet = Groesse; }
    // Gives up: the temporary file goes, the target stays as it was.
    void Verwerfen();

    // Whether two names are one file (device and inode); false when either
    // does not exist.
    static bool GleicheDatei(const std::string &A, const std::string &B);

private:
    bool Leeren();
    bool Senden(const char *Daten, std::size_t Laenge);
    void AnstossenBis(off_t Ende);
    void Scheitern(TErsetzungsFehler Fehler, int Nummer);

    std::string m_ziel;
    std::string m_temp;
    int m_fd = -1;
    TErsetzungsFehler m_fehler = TErsetzungsFehler::Keiner;
    int m_errno = 0;
    bool m_altGibtEs = false;
    uid_t m_altUid = 0;
    gid_t m_altGid = 0;
    mode_t m_rechte = 0;
    off_t m_geschrieben = 0;
    off_t m_gesendet = 0;    // of which written to the file
    off_t m_angestossen = 0; // of which the disk was asked to start on
    off_t m_erwartet = -1;
    std::unique_ptr<TLeihPuffer> m_puffer;
    std::size_t m_belegt = 0;
};

// Why a replacement failed, for the message after the file's name
// (Windows-1252, a sentence with its full stop); Nummer is Fehlernummer().
const char *ErsetzungsGrund(TErsetzungsFehler Fehler, int Nummer);
