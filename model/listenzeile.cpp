#include "model/listenzeile.h"

std::string ListenZeile(std::string_view Titel, std::string_view Interpret)
{
    std::string zeile(Titel);
    zeile += " // ";
    zeile += Interpret;
    return zeile;
}
