#include "model/tleihpuffer.h"

namespace {
// A load, a save and the writer under it at the same time.
constexpr int Faecher = 3;

struct TFach
{
    std::unique_ptr<char[]> Daten;
    std::size_t Groesse = 0;
    bool Verliehen = false;
};

TFach *Faecher_()
{
    thread_local TFach faecher[Faecher];
    return faecher;
}
} // namespace

TLeihPuffer::TLeihPuffer(std::size_t Groesse)
{
    TFach *faecher = Faecher_();
    int frei = -1;
    for (int i = 0; i < Faecher; ++i) {
        if (faecher[i].Verliehen)
            continue;
        if (faecher[i].Groesse >= Groesse) {
            frei = i;
            break;
        }
        if (frei < 0)
            frei = i;
    }
    if (frei < 0) {
        m_eigen.reset(new char[Groesse]);
        m_daten = m_eigen.get();
        return;
    }
    TFach &f = faecher[frei];
    if (f.Groesse < Groesse) {
        f.Daten.reset(new char[Groesse]);
        f.Groesse = Groesse;
    }
    f.Verliehen = true;
    m_fach = frei;
    m_daten = f.Daten.get();
}

TLeihPuffer::~TLeihPuffer()
{
    if (m_fach >= 0)
        Faecher_()[m_fach].Verliehen = false;
}
