#include "print/listentexte.h"

#include <QList>
#include <QString>

#include "model/zeichensatz.h"

std::string DruckName(const QString &Dateiname)
{
    if (Dateiname.isEmpty())
        return OhneNamenText;
    std::string Name;
    for (const char32_t c : Dateiname.toUcs4()) {
        const int Zeichen = AnsiZeichen(c);
        Name += Zeichen < 0 ? '?' : static_cast<char>(Zeichen);
    }
    return Name;
}
