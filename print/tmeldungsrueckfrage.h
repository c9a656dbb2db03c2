#pragma once
// A printout's questions and notices as message boxes over the window that
// prints.

#include "print/trueckfrage.h"

class QWidget;

class TMeldungsRueckfrage final : public TRueckfrage
{
public:
    explicit TMeldungsRueckfrage(QWidget *Besitzer) : m_besitzer(Besitzer) {}
    // MB_YESNO | MB_ICONQUESTION, no beep.
    bool Frage(const std::string &Text, const std::string &Titel) override;
    // MB_OK | Stil, after the beep of that icon.
    void Hinweis(const std::string &Text, const std::string &Titel, unsigned Stil) override;

private:
    QWidget *m_besitzer;
};
