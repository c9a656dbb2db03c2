#include "print/listentexte.h"

#include <QList>
#include <QString>

#include "model/zeichensatz.h"

std::string DruckName(const QString &Dateiname)
{
    if (Dateiname.isEmpty())
        return OhneNamenText;
    std::string name;
    for (const char32_t c : Dateiname.toUcs4()) {
        const int zeichen = AnsiZeichen(c);
        name += zeichen < 0 ? '?' : static_cast<char>(zeichen);
    }
    return name;
}
