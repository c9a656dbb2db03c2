#include "print/tmeldungsrueckfrage.h"

#include "platform/ansitext.h"
#include "platform/meldung.h"

bool TMeldungsRueckfrage::Frage(const std::string &Text, const std::string &Titel)
{
    unsigned stil = MB_YESNO | MB_ICONQUESTION;
    if (m_art == TArt::Warnung) {
        stil = MB_YESNOCANCEL | MB_ICONHAND;
        MessageBeep(MB_ICONHAND);
    }
    return MessageBox(m_besitzer, AnsiInQString(Text), AnsiInQString(Titel), stil) == IDYES;
}

void TMeldungsRueckfrage::Hinweis(const std::string &Text, const std::string &Titel, unsigned Stil)
{
    MessageBeep(Stil & MB_ICONMASK);
    MessageBox(m_besitzer, AnsiInQString(Text), AnsiInQString(Titel), MB_OK | Stil);
}
