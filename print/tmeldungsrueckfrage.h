#pragma once
// A printout's questions and notices as message boxes over the window that
// prints.

#include "print/trueckfrage.h"

class QWidget;

class TMeldungsRueckfrage final : public TRueckfrage
{
public:
    // How a question is put: Frage as MB_YESNO | MB_ICONQUESTION without a
    // beep; Warnung (the cover's paper questions) after the beep as
    // MB_YESNOCANCEL | MB_ICONHAND, where only Ja is yes.
    enum class TArt
    {
        Frage,
        Warnung
    };
    explicit TMeldungsRueckfrage(QWidget *Besitzer, TArt Art = TArt::Frage) : m_besitzer(Besitzer), m_art(Art) {}
    bool Frage(const std::string &Text, const std::string &Titel) override;
    // MB_OK | Stil, after the beep of that icon.
    void Hinweis(const std::string &Text, const std::string &Titel, unsigned Stil) override;

private:
    QWidget *m_besitzer;
    TArt m_art;
};
