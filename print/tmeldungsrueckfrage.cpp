#include "print/tmeldungsrueckfrage.h"

#include "platform/ansitext.h"
#include "platform/meldung.h"

bool TMeldungsRueckfrage::Frage(const std::string &Text, const std::string &Titel)
{
    return MessageBox(m_besitzer, AnsiInQString(Text), AnsiInQString(Titel), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void TMeldungsRueckfrage::Hinweis(const std::string &Text, const std::string &Titel, unsigned Stil)
{
    MessageBeep(Stil & MB_ICONMASK);
    MessageBox(m_besitzer, AnsiInQString(Text), AnsiInQString(Titel), MB_OK | Stil);
}
