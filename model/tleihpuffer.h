#pragma once
// A large working buffer (the reading window of a load, the buffers of a
// save) lent by the thread: when it is given back, the thread keeps it, and
// the next load or save finds its pages in place instead of having fresh ones
// faulted in and zeroed. While the thread's buffers are all lent, a buffer is
// one of its own. Its bytes are not initialised.

#include <cstddef>
#include <memory>

class TLeihPuffer final
{
public:
    explicit TLeihPuffer(std::size_t Groesse);
    ~TLeihPuffer();
    TLeihPuffer(const TLeihPuffer &) = delete;
    TLeihPuffer &operator=(const TLeihPuffer &) = delete;

    char *Daten() const { return m_daten; }

private:
    char *m_daten = nullptr;
    std::unique_ptr<char[]> m_eigen;
    int m_fach = -1; // the thread's buffer lent, or -1
};
